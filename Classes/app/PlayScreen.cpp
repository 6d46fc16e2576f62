#include "app/PlayScreen.h"

#include "bridge/HostSelectors.h"
#include "engine/Log.h"

void PlayScreen::keyBackClicked() {
    engine::log("Open Web View......");
    if (leaveForCharacterSelect()) engine::log("Back Key Click");
}

void PlayScreen::ChangeLabelSelector(engine::Node*, const hostmsg::Data&) {
    leaveForCharacterSelect();
}

void PlayScreen::listenToTheHost() {
    registerChangeLabelSelector(this);
}

bool PlayScreen::leaveForCharacterSelect() {
    return leaveAtOnce(Way::Home);
}
