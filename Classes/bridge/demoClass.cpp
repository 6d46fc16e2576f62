/*
 * Sends the core's requests to the host as static Java calls, and squeezes the running scene
 * vertically when the host asks for it. The squeeze reads from the settings store which edge to
 * hold, and writes the new ratio back there.
 */
#include "bridge/demoClass.h"

#include <cmath>

#include "bridge/HostMethods.h"
#include "bridge/SettingsKeys.h"
#include "bridge/SnapshotFileName.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/JniServices.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

constexpr float kViewScaleSeconds = 0.5f;
// Added to the ratio, in double precision as the host expects.
constexpr double kViewScaleMargin = 0.01;

void callHost(const engine::JniMethod& method, const std::vector<engine::JniValue>& args = {}) {
    engine::JniServices::instance().callStatic(method, args);
}

}  // namespace

void demoClass::KivPromotion_ShowMoreButton() {
    callHost(bridge::showMoreMethod());
}

void demoClass::KivPromotion_HideMoreButton() {
    callHost(bridge::hideMoreMethod());
}

void demoClass::KivPromotion_ShowHomeScreenPopup(bool home) {
    callHost(home ? bridge::mainScreenTrueMethod() : bridge::mainScreenFalseMethod());
}

void demoClass::ShowFullScreenAd() {
    callHost(bridge::showInterstitialAdMethod());
}

void demoClass::Open_Share_Sheet() {
    // Only the file's name is passed, not its path, so the snapshot must already have been written
    // under that name.
    callHost(bridge::saveImageMethod(), {std::string(kSnapshotFileName)});
}

void demoClass::Back_Key_Request() {
    engine::log("Open Web View......");
    callHost(bridge::getInstanceMethod());
    engine::log("Back Key Click");
}

void demoClass::ScaleMyView_Global(float scalePixels) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Before the first scene there is nothing to squeeze.
    if (!scene) return;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    float ratio;
    if (store.getBool(kAdGravityBottomKey, false)) {
        // Scaling works around the anchor, so the top edge stays put and the room opens at the
        // bottom; the other branch holds the bottom edge.
        scene->setAnchorPoint({0.5f, 1.0f});
        // A request of 90 gives 0.9 + 0.01 = 0.91.
        ratio = float(double(scalePixels / 100.0f) + kViewScaleMargin);
    } else {
        engine::log("Scale :e %f", double(scalePixels));
        scene->setAnchorPoint({0.5f, 0.0f});
        // For positive input this equals the other branch: 90 gives |-0.9 - 0.01| = 0.91.
        ratio = float(std::fabs(-double(scalePixels / 100.0f) - kViewScaleMargin));
    }
    engine::log("Scale : %f", double(ratio));
    // A ratio the scene already has starts no action and writes nothing to the store.
    if (ratio == scene->getScaleY()) return;
    scene->runAction(engine::ScaleTo::create(kViewScaleSeconds, 1.0f, ratio));
    store.setFloat(kScaleRatioKey, ratio);
    store.flush();
    engine::log("Scale : %f", double(store.getFloat(kScaleRatioKey, 0.0f)));
}
