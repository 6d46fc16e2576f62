#include "menus/level_sel.h"

#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/HostSelectors.h"
#include "bridge/demoClass.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"

namespace {

const SpriteLayout kBackground{"Bg_level.png", {512, 384}};
const SpriteLayout kSantaMan{"santamale.png", {255, 392}};
const SpriteLayout kSantaGirl{"santagirl.png", {761, 392}};
// Drawn over the characters, under the back button.
const DriftRow kDrifts[] = {
    {{"Snow.png", {512, 384}}, {512, 384}, {512, -200}},
    {{"Snow.png", {512, 1500}}, {512, 1100}, {512, 384}},
};
const SpriteLayout kBack{"back.png", {70, 90}, 0.8f, 1};

constexpr float kDriftSeconds = 10;
// Shorter than a move, so about ten run on each snow sprite at once.
constexpr float kDriftInterval = 1;

}  // namespace

bool level_sel::init() {
    // Asked for before anything is drawn.
    demoClass::ShowFullScreenAd();
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    initScreen();

    background_ = addLayoutSprite(*this, space_, kBackground);
    santaMan_ = addLayoutSprite(*this, space_, kSantaMan);
    santaGirl_ = addLayoutSprite(*this, space_, kSantaGirl);
    buildDrift(kDrifts, kDriftSeconds);
    back_ = addLayoutSprite(*this, space_, kBack);

    // The main menu's music carries on; nothing new starts here.
    if (sound_On_Off == 1) engine::AudioEngine::instance().resumeBackgroundMusic();

    startDrift(kDriftInterval);

    showMore();
    GoogleAnalytics::sendScreen(namesOf(screenId()).analyticsName);
    registerChangeLabelSelector(this);
    return true;
}

void level_sel::touchesBegan(const engine::TouchSet& touches) {
    if (!beginTouch(touches)) return;
    if (back_->boundingBox().containsPoint(touchPoint_)) call_home();
    // The snow goes on while the page turns to a bath; only going home stops its timer.
    if (santaMan_->boundingBox().containsPoint(touchPoint_)) {
        hideMore();
        leaveWithPageTurn(Way::SantaMan, Timers::Keep);
    }
    if (santaGirl_->boundingBox().containsPoint(touchPoint_)) {
        hideMore();
        leaveWithPageTurn(Way::SantaGirl, Timers::Keep);
    }
}

void level_sel::call_home() {
    leaveWithPageTurn(Way::Home);
}

void level_sel::keyBackClicked() {
    if (leaveAtOnce(Way::Home)) engine::log("Back Key Click");
}

void level_sel::ChangeLabelSelector(engine::Node*, const hostmsg::Data&) {
    leaveAtOnce(Way::Home);
}

void level_sel::hideMore() {
    demoClass::KivPromotion_HideMoreButton();
}
