#pragma once
// Writes what happens in the window as a replay script, so that a fault met by hand replays
// headless, frame for frame: each event the core receives becomes its script command, and the
// frames run between two events become one `frames N`. Every line is flushed as it is written,
// so a crash keeps what came before.
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "replay/ScriptParser.h"

namespace desktop {

class Recorder {
  public:
    // Writes into `out`, which outlives it.
    explicit Recorder(std::ostream& out);
    // Into a new file at `path`; nothing, and what is wrong in `error`, when it cannot.
    static std::unique_ptr<Recorder> toFile(const std::string& path, std::string& error);
    // The frames run since the last event stand at the end.
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // A touch the core received, at a design point.
    void touch(engine::TouchPhase phase, engine::Vec2 design);
    // Any other command; `text` for those that take one (message, scale, shot).
    void command(replay::CommandKind kind, const std::string& text = {});
    // A `#` line for the reader, after the frames run before it.
    void comment(const std::string& text);
    // One frame has run.
    void frameDone();

  private:
    Recorder(std::unique_ptr<std::ofstream> file);
    void writeFrames();
    void line(const std::string& text);

    std::unique_ptr<std::ofstream> file_;
    std::ostream& out_;
    long framesSinceEvent_ = 0;
};

}  // namespace desktop
