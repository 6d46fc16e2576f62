/*
 * Forwards the replay's calls to the game core's own entry points. Its own logic is the `loaded_`
 * flag, which puts onLoad ahead of the first nativeInit and again ahead of the first one after a
 * shutdown.
 */
#include "replay/GameReplayApp.h"

#include "app/CoreEntries.h"
#include "app/GameState.h"
#include "bridge/HostMethods.h"

namespace replay {

std::vector<HostMethod> GameReplayApp::hostMethods() const {
    std::vector<HostMethod> methods;
    for (const engine::JniMethod& m : bridge::allHostMethods())
        methods.push_back({m.name, m, {}});
    return methods;
}

// A repeated call while the core is loaded goes straight to nativeInit, whose result is the
// answer.
bool GameReplayApp::initRenderer(int width, int height) {
    if (!loaded_) {
        core::onLoad(nullptr);
        loaded_ = true;
    }
    return core::nativeInit(width, height);
}

void GameReplayApp::finish() {
    core::shutdown();
    // Without this the next initRenderer would skip onLoad on a core that has been shut down.
    loaded_ = false;
}

void GameReplayApp::message(const std::string& text) {
    core::message(text);
}

void GameReplayApp::scale(const std::string& text) {
    core::scale(text);
}

void GameReplayApp::adAvailable() {
    core::adAvailable();
}

void GameReplayApp::videoShown() {
    core::videoShown();
}

void GameReplayApp::shareDone() {
    core::shareDone();
}

void GameReplayApp::background() {
    core::pause();
}

void GameReplayApp::foreground() {
    core::resume();
}

json_t* GameReplayApp::globals() const {
    return gameStateJson();
}

}  // namespace replay
