/*
 * Turns engine callbacks into trace lines. The constructor installs them in the engine's services,
 * and each hands its event to a small formatting function or straight to Trace::write, so lines
 * follow the order in which the engine reports events. The callbacks refer to the hooks object or
 * the trace, so the trace must outlive the hooks, and the destructor detaches them before the
 * object goes. Host calls take the same path through a table of methods, which also supplies their
 * answers.
 */
#include "replay/TraceHooks.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RenderTarget.h"
#include "engine/SettingsStore.h"
#include "engine/TeeAudioBackend.h"
#include "engine/TextureCache.h"
#include "replay/FloatText.h"

namespace replay {
namespace {

std::string loopText(bool loop) {
    return loop ? "loop=1" : "loop=0";
}

// A handle ties the start of an effect to its end: `effect play a.wav loop=0 handle=3` is matched
// by a later `effect stop 3`. Music lines carry no handle.
void traceAudio(Trace& trace, const engine::AudioEvent& e) {
    using Kind = engine::AudioEvent::Kind;
    switch (e.kind) {
        case Kind::PlayEffect:
            trace.write("effect", "play " + e.fileName + " " + loopText(e.loop) +
                                      " handle=" + std::to_string(e.handle));
            break;
        case Kind::StopEffect:
            trace.write("effect", "stop " + std::to_string(e.handle));
            break;
        case Kind::StopAllEffects:
            trace.write("effect", "stop-all");
            break;
        case Kind::PreloadEffect:
            trace.write("effect", "preload " + e.fileName);
            break;
        case Kind::PlayMusic:
            trace.write("music", "play " + e.fileName + " " + loopText(e.loop));
            break;
        case Kind::PauseMusic:
            trace.write("music", "pause");
            break;
        case Kind::ResumeMusic:
            trace.write("music", "resume");
            break;
        case Kind::StopMusic:
            trace.write("music", "stop");
            break;
        case Kind::MusicVolume:
            trace.write("volume", "music " + floatText(e.gameVolume));
            break;
        case Kind::EffectsVolume:
            trace.write("volume", "effects " + floatText(e.gameVolume));
            break;
    }
}

// The kind decides which alternative of the value is read, so the two must agree: std::get throws
// on a SetFloat that holds a bool. A flush reads neither key nor value.
void traceSettings(Trace& trace, const engine::SettingsEvent& e) {
    using Kind = engine::SettingsEvent::Kind;
    switch (e.kind) {
        case Kind::SetBool:
            trace.write("store",
                        "set " + e.key + " bool " + (std::get<bool>(e.value) ? "true" : "false"));
            break;
        case Kind::SetFloat:
            trace.write("store", "set " + e.key + " float " + floatText(std::get<float>(e.value)));
            break;
        case Kind::Flush:
            trace.write("store", e.flushOk ? "flush ok" : "flush failed");
            break;
    }
}

// A ready event names the scene it is given and prints `-` for null. A change also names the
// transition and needs a scene that is not null, as it is dereferenced at once.
void traceScene(Trace& trace, engine::Scene* scene, bool ready) {
    if (ready) {
        trace.write("scene", "ready " + sceneClassName(scene));
        return;
    }
    // Without this swap a transition would be named by its own main layer. One with no incoming
    // scene still is.
    const engine::Scene* shown = scene;
    if (scene->isTransition() && scene->incomingScene()) shown = scene->incomingScene().get();
    trace.write("scene", sceneClassName(shown) + " " + scene->transitionName());
}

// Saved pictures by their name in the data folder, which differs from run to run.
std::string dataName(const std::string& path) {
    const std::string& data = engine::FileUtils::instance().writablePath();
    // With a data folder of `/data/`, `/data/a.png` becomes `a.png`, and a path elsewhere stays
    // whole. The prefix is compared as plain text, so a folder without its final slash would leave
    // `/a.png`.
    if (!data.empty() && path.starts_with(data)) return path.substr(data.size());
    return path;
}

void traceSnapshot(Trace& trace, const std::string& path, int width, int height, bool alpha,
                   bool ok) {
    trace.write("snapshot", dataName(path) + " " + std::to_string(width) + "x" +
                                std::to_string(height) + (alpha ? " alpha=1 " : " alpha=0 ") +
                                (ok ? "ok" : "failed"));
}

std::string argumentText(const engine::JniValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return floatText(f); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

std::shared_ptr<engine::JniTableBackend> hostTable(Trace& trace,
                                                   const std::vector<HostMethod>& methods,
                                                   const std::set<std::string>& without) {
    auto table = std::make_shared<engine::JniTableBackend>();
    for (const HostMethod& host : methods) {
        // Calls to a method left out here get neither a trace line nor an answer from this table.
        if (without.count(host.name)) continue;
        // The lambda copies `host`, because the table is used long after the constructor has
        // returned, but it shares the one trace by reference.
        table->add(host.method, [&trace, host](const std::vector<engine::JniValue>& args) {
            std::string details = host.name;
            for (const engine::JniValue& arg : args)
                details += " " + argumentText(arg);
            // Written before the answer is worked out, so the call is on record even if the answer
            // crashes. A host named `ping` called with true and 3 gives `host ping true 3`.
            trace.write("host", details);
            return host.answer ? host.answer(args) : engine::JniValue{};
        });
    }
    return table;
}

}  // namespace

std::string sceneClassName(const engine::Scene* scene) {
    const engine::Layer* layer = scene ? scene->mainLayer() : nullptr;
    return layer ? layer->className() : "-";
}

// From here on the engine holds this object's address, which is why the class cannot be copied: a
// copy's destructor would unhook the original.
TraceHooks::TraceHooks(Trace& trace, const std::vector<HostMethod>& methods,
                       const std::set<std::string>& without,
                       std::shared_ptr<engine::AudioBackend> alsoHearing)
    : trace_(trace) {
    engine::setLogSink([this](const std::string& line) { trace_.write("log", line); });
    engine::setPlatformLogSink([this](const std::string& tag, const std::string& text) {
        trace_.write("plog", tag + " " + text);
    });
    auto traced = std::make_unique<engine::RecordingAudioBackend>(
        [this](const engine::AudioEvent& e) { traceAudio(trace_, e); });
    if (alsoHearing)
        engine::AudioEngine::instance().setBackend(
            std::make_unique<engine::TeeAudioBackend>(std::move(traced), std::move(alsoHearing)));
    else
        engine::AudioEngine::instance().setBackend(std::move(traced));
    engine::SettingsStore::instance().setObserver(
        [this](const engine::SettingsEvent& e) { traceSettings(trace_, e); });
    engine::NotificationCenter::instance().setPostHook(
        [this](const std::string& name) { trace_.write("notify", name); });
    engine::setMessageBoxHandler([this](const std::string& text, const std::string& title) {
        trace_.write("msgbox", title + " | " + text);
    });
    engine::Director::instance().setSceneObserver(
        [this](engine::Scene* scene, bool ready) { traceScene(trace_, scene, ready); });
    engine::TextureCache::instance().setHook(
        [this](const std::string& what) { trace_.write("textures", what); });
    engine::RenderTarget::setSaveHook(
        [this](const std::string& path, int width, int height, bool alpha, bool ok) {
            traceSnapshot(trace_, path, width, height, alpha, ok);
        });
    engine::JniServices::instance().setBackend(hostTable(trace_, methods, without));
}

// Each point goes back to an empty state, not to what was set before the constructor ran, so the
// lives of two TraceHooks must not overlap: the first to end would silence the other.
TraceHooks::~TraceHooks() {
    engine::setLogSink({});
    engine::setPlatformLogSink({});
    // A recorder with no listener replaces the backend whose callback holds this object, so later
    // audio calls still find a backend.
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
    engine::SettingsStore::instance().setObserver({});
    engine::NotificationCenter::instance().setPostHook({});
    engine::setMessageBoxHandler({});
    engine::Director::instance().setSceneObserver({});
    engine::TextureCache::instance().setHook({});
    engine::RenderTarget::setSaveHook({});
    engine::JniServices::instance().setBackend(nullptr);
}

}  // namespace replay
