#pragma once
// What a fuzz target checks besides the sanitizers: a broken property stops the run with the
// property's text, so that libFuzzer keeps the input as a crash and a corpus test fails.
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace fuzz {

inline void expect(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", property);
    std::abort();
}

// The engine's log lines go nowhere: millions of runs would otherwise write millions of lines.
inline void silenceLog() {
    static const bool silenced = [] {
        engine::setLogSink([](const std::string&) {});
        engine::setPlatformLogSink([](const std::string&, const std::string&) {});
        return true;
    }();
    (void)silenced;
}

}  // namespace fuzz
