#pragma once
// Holds the frame loop to a steady rate in real time. A loop that fell far behind (a slow
// machine, the window dragged) starts afresh instead of rushing to catch up.
#include <SDL.h>

namespace desktop {

class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond);
    // Sleeps until the next frame is due.
    void waitForNextFrame();

  private:
    Uint64 period_, next_;
};

}  // namespace desktop
