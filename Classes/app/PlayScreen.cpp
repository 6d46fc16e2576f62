/*
 * Runs a play screen's opening in a fixed order around the hooks of the derived class, and sends
 * both the back key and the host's message through one exit. A failed build ends the opening
 * before the message is bound.
 */
#include "app/PlayScreen.h"

#include "bridge/GoogleAnalytics.h"
#include "bridge/HostSelectors.h"
#include "bridge/demoClass.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"

bool PlayScreen::init() {
    if (asksForFullScreenAd()) demoClass::ShowFullScreenAd();
    initScreen();
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    if (!build()) return false;
    for (const char* sound : preloadedSounds())
        engine::AudioEngine::instance().preloadEffect(sound);
    startState();
    GoogleAnalytics::sendScreen(namesOf(screenId()).analyticsName);
    // The group then holds this screen's alone.
    registerChangeLabelSelector(this);
    return true;
}

void PlayScreen::keyBackClicked() {
    engine::log("Open Web View......");
    // Logged only by the press that really left; a repeated one stops at the first line.
    if (leaveForCharacterSelect()) engine::log("Back Key Click");
}

void PlayScreen::ChangeLabelSelector(engine::Node*, const hostmsg::Data&) {
    leaveForCharacterSelect();
}

bool PlayScreen::leaveForCharacterSelect() {
    return leaveAtOnce(Way::Home);
}
