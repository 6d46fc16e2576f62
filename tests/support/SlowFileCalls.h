#pragma once
// Whole-file writes that take their time: each write call waits first, so a reader that does not
// wait for a background write finds the old file (or none) instead of the new one.
#include <chrono>
#include <thread>

#include "engine/FileCalls.h"

namespace testing_support {

inline constexpr std::chrono::milliseconds kSlowWriteDelay{150};

inline engine::FileCalls slowFileCalls(engine::FileCalls calls = engine::systemFileCalls()) {
    calls.write = [](int fd, const void* bytes, size_t size) {
        std::this_thread::sleep_for(kSlowWriteDelay);
        return engine::systemFileCalls().write(fd, bytes, size);
    };
    return calls;
}

}  // namespace testing_support
