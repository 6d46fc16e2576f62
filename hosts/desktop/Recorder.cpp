/*
 * Turns events into script lines and counts the frames between them. A frame writes nothing by
 * itself: the next event, comment or the destructor first writes the count, which keeps the lines
 * in the order things happened. The replay's timing therefore rests on one frameDone() for each
 * frame run.
 */
#include "desktop/Recorder.h"

#include <cerrno>
#include <cstring>

#include "replay/FloatText.h"

namespace desktop {
namespace {

struct TouchCommand {
    engine::TouchPhase phase;
    replay::CommandKind command;
};
// A phase not listed here is left out of the recording without a word.
constexpr TouchCommand kTouchCommands[] = {
    {engine::TouchPhase::Began, replay::CommandKind::Down},
    {engine::TouchPhase::Moved, replay::CommandKind::Move},
    {engine::TouchPhase::Ended, replay::CommandKind::Up},
};

}  // namespace

Recorder::Recorder(std::ostream& out) : out_(out) {}

// `file_` is declared before `out_` and so is set first; the other way round, `out_` would be
// bound through a null pointer.
Recorder::Recorder(std::unique_ptr<std::ofstream> file) : file_(std::move(file)), out_(*file_) {}

std::unique_ptr<Recorder> Recorder::toFile(const std::string& path, std::string& error) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        error = "cannot write the recording '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Recorder>(new Recorder(std::move(file)));
}

Recorder::~Recorder() {
    writeFrames();
}

void Recorder::touch(engine::TouchPhase phase, engine::Vec2 design) {
    for (const TouchCommand& t : kTouchCommands)
        if (t.phase == phase)
            return command(t.command,
                           replay::floatText(design.x) + " " + replay::floatText(design.y));
}

void Recorder::command(replay::CommandKind kind, const std::string& text) {
    writeFrames();
    line(std::string(replay::commandName(kind)) + (text.empty() ? "" : " ") + text);
}

void Recorder::comment(const std::string& text) {
    writeFrames();
    line("# " + text);
}

void Recorder::frameDone() {
    ++framesSinceEvent_;
}

void Recorder::writeFrames() {
    // Events within one frame get no `frames 0` between them. A touch, three frames and another
    // touch give `frames 3` between the two touch lines.
    if (framesSinceEvent_ == 0) return;
    line(std::string(replay::commandName(replay::CommandKind::Frames)) + " " +
         std::to_string(framesSinceEvent_));
    framesSinceEvent_ = 0;
}

void Recorder::line(const std::string& text) {
    out_ << text << '\n' << std::flush;
}

}  // namespace desktop
