/*
 * Sleeps until a deadline kept in performance-counter ticks, then moves it on by one period from
 * the old deadline and not from now, so small delays don't add up.
 */
#include "desktop/FramePacer.h"

namespace desktop {
namespace {

// Frames behind after which the schedule restarts from now.
constexpr Uint64 kMostFramesBehind = 4;

}  // namespace

FramePacer::FramePacer(int framesPerSecond)
    : period_(SDL_GetPerformanceFrequency() / Uint64(framesPerSecond)),
      next_(SDL_GetPerformanceCounter() + period_) {}

void FramePacer::waitForNextFrame() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < next_) {
        SDL_Delay(Uint32((next_ - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    next_ += period_;
    // next_ has already moved on, so the restart comes when the old deadline is more than five
    // periods past.
    if (now > next_ + kMostFramesBehind * period_) next_ = now + period_;
}

}  // namespace desktop
