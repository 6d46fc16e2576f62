#pragma once
// Connects the engine's observation points to the trace for the length of a run: logs, audio,
// settings, notifications, message boxes, scene changes, texture purges, picture saves and
// host calls. The destructor takes every hook down again.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "replay/ReplayApp.h"
#include "replay/Trace.h"

namespace replay {

class TraceHooks {
  public:
    // Registers `methods` (less those in `without`) as the in-process host. Every audio call
    // is traced, then passed on to `alsoHearing` when there is one.
    TraceHooks(Trace& trace, const std::vector<HostMethod>& methods,
               const std::set<std::string>& without,
               std::shared_ptr<engine::AudioBackend> alsoHearing = nullptr);
    ~TraceHooks();
    TraceHooks(const TraceHooks&) = delete;
    TraceHooks& operator=(const TraceHooks&) = delete;

  private:
    Trace& trace_;
};

// The layer class a trace or dump names for a scene: its first layer's class, "-" for none.
std::string sceneClassName(const engine::Scene* scene);

}  // namespace replay
