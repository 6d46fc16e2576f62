/*
 * Shows the splash picture with a play button and leaves for the main menu when a touch ends on
 * the button. The button exists only in a window wider than it is tall, so the touch code tests
 * for it first.
 */
#include "app/SplashActivity.h"

#include "bridge/demoClass.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

const SpriteLayout kSplashPicture{"splash_tolvaro_landscape.png", {512, 384}};
const SpriteLayout kPlayPicture{"play_portrait.png", {538, 203}};

}  // namespace

bool SplashActivity::init() {
    initScreen();
    demoClass::KivPromotion_HideMoreButton();
    // Only a landscape window has a layout; the launch configuration always gives one.
    if (space_.W > space_.H) {
        splash_ = addLayoutSprite(*this, space_, kSplashPicture);
        play_ = addLayoutSprite(*this, space_, kPlayPicture);
    }
    return true;
}

void SplashActivity::touchesBegan(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
}

void SplashActivity::touchesEnded(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
    // The hit test comes before leaveAtOnce(), which would otherwise leave on a touch anywhere.
    if (play_ && play_->boundingBox().containsPoint(touchPoint_) && leaveAtOnce(Way::Play))
        engine::log("method called");
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", double(touchPoint_.x), double(touchPoint_.y));
}

void SplashActivity::keyBackClicked() {
    demoClass::Back_Key_Request();
}
