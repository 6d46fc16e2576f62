#include "replay/GameReplayApp.h"

#include "app/CoreEntries.h"
#include "app/GameState.h"
#include "app/ViewScaling.h"
#include "bridge/HostCallbacks.h"
#include "bridge/HostMethods.h"
#include "engine/Application.h"
#include "hostmsg/HostMessages.h"

namespace replay {

std::vector<HostMethod> GameReplayApp::hostMethods() const {
    std::vector<HostMethod> methods;
    for (const engine::JniMethod& m : bridge::allHostMethods())
        methods.push_back({m.name, m, {}});
    return methods;
}

bool GameReplayApp::initRenderer(int width, int height) {
    if (!loaded_) {
        native_entry::onLoad(nullptr);
        loaded_ = true;
    }
    return native_entry::nativeInit(width, height);
}

void GameReplayApp::finish() {
    native_entry::shutdown();
    loaded_ = false;
}

void GameReplayApp::message(const std::string& text) {
    hostmsg::handleMessage(text);
}

void GameReplayApp::scale(const std::string& text) {
    ScaleMyView(text);
}

void GameReplayApp::adAvailable() {
    isAdColonyAdAvailable();
}

void GameReplayApp::videoShown() {
    AdColonyVideoShown();
}

void GameReplayApp::shareDone() {
    saveShareCallback();
}

void GameReplayApp::background() {
    if (auto* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void GameReplayApp::foreground() {
    if (auto* app = engine::Application::sharedApplication()) app->applicationWillEnterForeground();
}

json_t* GameReplayApp::globals() const {
    return gameStateJson();
}

}  // namespace replay
