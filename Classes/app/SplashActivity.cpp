#include "app/SplashActivity.h"

#include "app/SceneFactory.h"
#include "app/TouchPoint.h"
#include "bridge/demoClass.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "menus/HelloWorld.h"

namespace {

const SpriteLayout kSplashPicture{"splash_tolvaro_landscape.png", {512, 384}};
const SpriteLayout kPlayPicture{"play_portrait.png", {538, 203}};

}  // namespace

std::shared_ptr<engine::Scene> SplashActivity::scene() {
    return sceneWithLayer<SplashActivity>();
}

std::shared_ptr<SplashActivity> SplashActivity::create() {
    return createLayer<SplashActivity>();
}

bool SplashActivity::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    space_ = DesignSpace::fromDirector();
    demoClass::KivPromotion_HideMoreButton();
    // Only a landscape window has a layout; the launch configuration always gives one.
    if (space_.W > space_.H) {
        splash_ = addLayoutSprite(*this, space_, kSplashPicture);
        play_ = addLayoutSprite(*this, space_, kPlayPicture);
    }
    return true;
}

void SplashActivity::storeTouchPoint(const engine::TouchSet& touches) {
    if (auto point = touchPointIn(*this, touches)) touchPoint_ = *point;
}

void SplashActivity::touchesBegan(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
}

void SplashActivity::touchesMoved(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
}

void SplashActivity::touchesEnded(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
    if (play_ && play_->boundingBox().containsPoint(touchPoint_)) {
        engine::Director::instance().replaceScene(HelloWorld::scene());
        engine::log("method called");
    }
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", double(touchPoint_.x), double(touchPoint_.y));
}

void SplashActivity::keyBackClicked() {
    demoClass::Back_Key_Request();
}
