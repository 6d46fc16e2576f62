#pragma once
// Whole-file writes that wait until the test lets them go: while `writesHeld` is set, each
// write call waits, so a test sees what the game does while a background write is under way.
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/FileCalls.h"

namespace testing_support {

inline std::atomic<bool> writesHeld{false};

inline engine::FileCalls heldFileCalls() {
    engine::FileCalls calls = engine::systemFileCalls();
    calls.write = [](int fd, const void* bytes, size_t size) {
        while (writesHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return engine::systemFileCalls().write(fd, bytes, size);
    };
    return calls;
}

}  // namespace testing_support
