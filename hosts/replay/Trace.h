#pragma once
// The replay trace: one line per event, `<frame> <kind> <details>`, where frame is the number
// of frames run so far. Each line is flushed at once, so a crash keeps everything before it.
#include <ostream>
#include <string_view>

namespace replay {

class Trace {
  public:
    explicit Trace(std::ostream& out) : out_(out) {}
    // Line breaks inside details are written as `\n` so that an event stays one line.
    void write(std::string_view kind, std::string_view details);

  private:
    std::ostream& out_;
};

}  // namespace replay
