#pragma once
// Runs a call that should return at once on a thread of its own and waits a generous while for
// it, so that a call that regresses into blocking fails its test instead of hanging the run.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace testing_support {

constexpr std::chrono::seconds kGenerousWait{20};

// True when `call` returned within the wait. Otherwise `fifo` (when given) gets a writer, which
// frees a reader stuck opening it, and the call is waited for again; a call still stuck then
// ends the program, as the call's state cannot be left to a thread that may wake later.
template <typename Call>
bool returnsPromptly(Call call, const std::string& fifo = {}) {
    std::packaged_task<void()> task(std::move(call));
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    const bool prompt = done.wait_for(kGenerousWait) == std::future_status::ready;
    if (!prompt && !fifo.empty()) {
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    if (!prompt && done.wait_for(kGenerousWait) != std::future_status::ready) {
        std::fprintf(stderr, "a call that should return at once is still blocked\n");
        std::abort();
    }
    runner.join();
    done.get();  // what it threw, if anything
    return prompt;
}

}  // namespace testing_support
