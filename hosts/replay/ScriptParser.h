#pragma once
// Replay scripts: one command per line, `#` comments, blank lines. A `#` starts a comment at
// the start of a line or after a command's arguments, except for `message` and `scale`, whose
// text is the rest of the line as it stands (JSON may hold a `#`). The whole script is read
// before anything runs, so a bad line stops the run before its first frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

enum class CommandKind {
    Down,
    Move,
    Up,
    Tap,
    Drag,
    Wait,
    Frames,
    Back,
    Message,
    Scale,
    AdAvailable,
    VideoShown,
    ShareDone,
    Background,
    Foreground,
    Surface,
    Shot,
    Dump
};

struct ScriptCommand {
    CommandKind kind;
    int line;                    // 1-based, for messages
    std::vector<float> numbers;  // coordinates, seconds or counts
    std::string text;            // message and scale text, shot name
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // "line N: <what is wrong>"
};

ParsedScript parseScript(const std::string& source);

// The word that names the command in a script ("down", "ad-available").
std::string_view commandName(CommandKind kind);

// The whole frames that `wait S` runs.
long framesForSeconds(float seconds);

// The moves a drag makes when the script gives no count.
inline constexpr int kDefaultDragMoves = 10;

}  // namespace replay
