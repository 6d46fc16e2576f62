/*
 * Sets up the main menu and answers its touches. `init` lays out the background, the drifting
 * sprites, the play picture and the more button, then starts the music and the drift, and adds the
 * settings panel last. After that a touch on the play picture leads through `call_play` to the
 * page turn.
 */
#include "menus/HelloWorld.h"

#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "engine/Log.h"

namespace {

const SpriteLayout kBackground{"Bg.png", {512, 384}};
const SpriteLayout kPlay{"Play.png", {508, 280}, 0.8f, 1};

// Drawn between the background and the play picture, in this order.
const DriftRow kDrifts[] = {
    {{"Wire.png", {512, 384}}, {512, 384}, {-600, 384}},
    {{"Wire.png", {1500, 384}}, {1500, 384}, {500, 384}},
    {{"Snow.png", {512, 384}}, {512, 384}, {512, -200}},
    {{"Snow.png", {512, 1500}}, {512, 1100}, {512, 384}},
    {{"Snowflare.png", {212, 700}}, {212, 692}, {212, 1}},
    {{"Snowflare.png", {908, 583}}, {908, 583}, {908, 1}},
};
constexpr float kDriftSeconds = 10;
// Equal to the move time, so a batch ends at about the moment the next one is due.
constexpr float kDriftInterval = 10;

constexpr const char* kMorePicture = "more.png";
constexpr engine::Vec2 kMoreOffset{-250, -130};  // from the menu at the window centre

}  // namespace

bool HelloWorld::init() {
    initScreen();

    background_ = addLayoutSprite(*this, space_, kBackground);
    buildDrift(kDrifts, kDriftSeconds);
    play_ = addLayoutSprite(*this, space_, kPlay);

    moreButton_ = engine::MenuItemImage::create(
        kMorePicture, kMorePicture, this, [this](engine::MenuItemImage* item) { call_more(item); });
    moreButton_->setScale(space_.sx, space_.sy);
    moreButton_->setPosition(space_.point(kMoreOffset));
    moreMenu_ = engine::Menu::create(moreButton_);
    addChild(moreMenu_);

    if (sound_On_Off == 1) engine::AudioEngine::instance().playBackgroundMusic(kMusic, true);

    // Runs the first batch at once, so `buildDrift` must already have made the sprites.
    startDrift(kDriftInterval);

    demoClass::KivPromotion_ShowHomeScreenPopup(true);
    showMore();
    GoogleAnalytics::sendScreen(namesOf(screenId()).analyticsName);

    create_SettingPanel();
    return true;
}

// `share` moves the play picture away for its snapshot and puts it back here, so this must stay
// the point `init` used.
engine::Vec2 HelloWorld::playPoint() const {
    return space_.point(kPlay.point);
}

void HelloWorld::touchesBegan(const engine::TouchSet& touches) {
    // A touch that `beginTouch` turns down never reaches the hit test.
    if (!beginTouch(touches)) return;
    if (play_->boundingBox().containsPoint(touchPoint_)) call_play();
}

void HelloWorld::call_play() {
    leaveWithPageTurn(Way::Play);
}

void HelloWorld::call_more(engine::MenuItemImage*) {
    engine::log("hi");
}

void HelloWorld::keyBackClicked() {
    demoClass::Back_Key_Request();
}
