/*
 * Turns script text into a list of commands, with the checks done before any of them runs.
 * parseScript() goes line by line, looks the first word up in kCommands and lets readArguments()
 * check the rest against that entry's shape, counts and limit. The error messages and
 * commandName() draw on the same table, so a new command is described in one place. ReplayRunner
 * relies on these checks when it indexes a command's numbers.
 */
#include "replay/ScriptParser.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/Director.h"
#include "replay/DecimalText.h"
#include "replay/FloatText.h"
#include "replay/ReplayOptions.h"
#include "replay/ScreenShot.h"

namespace replay {
namespace {

// Longest runs a script may ask for, so that a typo cannot hang a run for days.
constexpr float kMostSeconds = 3600;
// Derived from the seconds limit, so `frames` and `wait` allow equally long runs.
constexpr float kMostFrames = kMostSeconds * engine::Director::kFramesPerSecond;
constexpr float kMostDragMoves = 10000;

// Selects how readArguments() treats the rest of the line; only Numbers uses the counts and the
// limit.
enum class Shape { None, Numbers, Text, ShotName };

// A bound on numeric arguments.
struct Limit {
    int arg = -1;  // the first argument it bounds (it bounds those after too); -1 for none
    bool whole = false;
    float least = 0, most = 0;
};

struct CommandSpec {
    std::string_view name;
    CommandKind kind;
    Shape shape;
    std::string_view usage;
    int fewest = 0, most = 0;  // argument counts for Numbers
    Limit limit = {};
    int every = 1;  // counts go from fewest in steps of this (a pair of numbers: 2)
};

// Names and kinds must each be unique, since both findCommand() and commandName() return the first
// match. For Numbers, usage needs one blank-separated word per possible argument, because limit
// messages take the argument's name from it by position.
constexpr std::array kCommands{
    CommandSpec{"down", CommandKind::Down, Shape::Numbers, "X Y", 2, 2},
    CommandSpec{"move", CommandKind::Move, Shape::Numbers, "X Y", 2, 2},
    CommandSpec{"up", CommandKind::Up, Shape::Numbers, "X Y", 2, 2},
    CommandSpec{"tap", CommandKind::Tap, Shape::Numbers, "X Y", 2, 2},
    CommandSpec{"drag", CommandKind::Drag, Shape::Numbers, "X1 Y1 X2 Y2 [N]", 4, 5,
                Limit{4, true, 1, kMostDragMoves}},
    CommandSpec{"wait", CommandKind::Wait, Shape::Numbers, "S", 1, 1,
                Limit{0, false, 0, kMostSeconds}},
    CommandSpec{"frames", CommandKind::Frames, Shape::Numbers, "N", 1, 1,
                Limit{0, true, 0, kMostFrames}},
    CommandSpec{"back", CommandKind::Back, Shape::None, ""},
    CommandSpec{"message", CommandKind::Message, Shape::Text, "TEXT"},
    CommandSpec{"scale", CommandKind::Scale, Shape::Text, "TEXT"},
    CommandSpec{"ad-available", CommandKind::AdAvailable, Shape::None, ""},
    CommandSpec{"video-shown", CommandKind::VideoShown, Shape::None, ""},
    CommandSpec{"share-done", CommandKind::ShareDone, Shape::None, ""},
    CommandSpec{"background", CommandKind::Background, Shape::None, ""},
    CommandSpec{"foreground", CommandKind::Foreground, Shape::None, ""},
    CommandSpec{"surface", CommandKind::Surface, Shape::Numbers, "[W H]", 0, 2,
                Limit{0, true, 1, float(kLargestSurface)}, 2},
    CommandSpec{"shot", CommandKind::Shot, Shape::ShotName, "NAME"},
    CommandSpec{"dump", CommandKind::Dump, Shape::None, ""},
};

const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec& spec : kCommands)
        if (spec.name == name) return &spec;
    return nullptr;
}

// The carriage return is included so that scripts with CRLF line ends parse the same; getline()
// removes only the newline.
constexpr std::string_view kBlanks = " \t\r";

// The result is a view into s and lives no longer than the text behind it. Text made only of
// blanks gives an empty view.
std::string_view trim(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Runs of blanks count as one separator and yield no empty words: " 10  20 " gives "10" and "20".
// The words are views into s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while ((at = s.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
        size_t end = s.find_first_of(kBlanks, at);
        if (end == std::string_view::npos) end = s.size();
        out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// Plain decimal numbers only: no hex, no inf or nan.
std::optional<float> parseNumber(std::string_view word) {
    std::optional<float> value = readFloat(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string plural(int n, std::string_view what) {
    return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
}

// The arguments a numeric command takes, for messages: "2 numbers" or "4 or 5 numbers".
std::string countText(const CommandSpec& spec) {
    // Takes fewest and most as the only two choices, which fits the table: drag reads "4 or 5
    // numbers" and surface "0 or 2 numbers". A command with a wider range would need other
    // wording.
    if (spec.fewest == spec.most) return plural(spec.most, "number");
    return std::to_string(spec.fewest) + " or " + plural(spec.most, "number");
}

// Checks the arguments of one command; returns what is wrong, or nothing.
std::optional<std::string> readArguments(const CommandSpec& spec, std::string_view rest,
                                         ScriptCommand& command) {
    const std::string name(spec.name);
    // Handled before comments are cut off, so a '#' inside the text is kept as part of it.
    if (spec.shape == Shape::Text) {
        std::string_view text = trim(rest);
        if (text.empty()) return name + " takes a text (" + std::string(spec.usage) + ")";
        command.text = text;
        return std::nullopt;
    }
    // Other commands may end with a comment.
    std::vector<std::string_view> args = words(rest.substr(0, rest.find('#')));
    const int count = int(args.size());
    if (spec.shape == Shape::None) {
        if (count != 0) return name + " takes no arguments, got " + std::to_string(count);
        return std::nullopt;
    }
    if (spec.shape == Shape::ShotName) {
        if (count != 1)
            return name + " takes 1 name (" + std::string(spec.usage) + "), got " +
                   std::to_string(count);
        if (std::optional<std::string> problem = shotNameProblem(args[0]))
            return name + ": " + *problem;
        command.text = args[0];
        return std::nullopt;
    }
    // The remainder test refuses counts between the steps: surface has fewest 0 and every 2, so
    // one number leaves a remainder of 1 and fails, while none or two pass.
    if (count < spec.fewest || count > spec.most || (count - spec.fewest) % spec.every != 0)
        return name + " takes " + countText(spec) + " (" + std::string(spec.usage) + "), got " +
               std::to_string(count);
    for (std::string_view word : args) {
        std::optional<float> value = parseNumber(word);
        if (!value) return name + ": '" + std::string(word) + "' is not a number";
        command.numbers.push_back(*value);
    }
    const Limit& limit = spec.limit;
    // Starts at the first bounded argument and covers those after it. A limit of -1 skips the
    // loop, and so does an optional argument left out: `drag` with four numbers has count 4 and
    // its limit starts at index 4.
    for (int arg = limit.arg; arg >= 0 && arg < count; ++arg) {
        float value = command.numbers[size_t(arg)];
        std::string_view usage = spec.usage;
        std::string argName(words(usage)[size_t(arg)]);
        // Strips the brackets that mark optional arguments, so "[W H]" yields the names W and H
        // and "[N]" yields N.
        if (argName.front() == '[') argName.erase(0, 1);
        if (argName.back() == ']') argName.pop_back();
        if (limit.whole && value != std::floor(value))
            return name + ": " + argName + " must be a whole number, got " + floatText(value);
        if (value < limit.least || value > limit.most)
            return name + ": " + argName + " must be from " + floatText(limit.least) + " to " +
                   floatText(limit.most) + ", got " + floatText(value);
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(const std::string& source) {
    ParsedScript parsed;
    std::istringstream lines(source);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string_view line = trim(raw);
        // Skipped lines have already been counted, so line numbers in messages match the script
        // file.
        if (line.empty() || line.front() == '#') continue;
        size_t nameEnd = line.find_first_of(kBlanks);
        std::string_view name = line.substr(0, nameEnd);
        // The rest keeps its leading blank; trim() or words() drops it later.
        std::string_view rest = nameEnd == std::string_view::npos ? "" : line.substr(nameEnd);
        const CommandSpec* spec = findCommand(name);
        std::optional<std::string> wrong;
        // For an unknown name the Dump kind is only a filler: wrong is set just below, and the
        // command is dropped before it could be stored.
        ScriptCommand command{spec ? spec->kind : CommandKind::Dump, lineNumber, {}, {}};
        if (!spec)
            wrong = "unknown command '" + std::string(name) + "'";
        else
            wrong = readArguments(*spec, rest, command);
        if (wrong) {
            // The commands read so far are dropped, so a script with an error is refused as a
            // whole instead of played up to the bad line.
            parsed.commands.clear();
            parsed.error = "line " + std::to_string(lineNumber) + ": " + *wrong;
            return parsed;
        }
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

// The view points at a string literal in the table, so it stays valid for the whole program. A
// kind missing from the table gives an empty view.
std::string_view commandName(CommandKind kind) {
    for (const CommandSpec& spec : kCommands)
        if (spec.kind == kind) return spec.name;
    return {};
}

// Rounds to the nearest frame, halves upwards for the non-negative times scripts may give. At 60
// frames per second, 0.51 s is 30.6 frames and becomes 31, while 0.001 s becomes 0 and runs none.
long framesForSeconds(float seconds) {
    return std::lround(double(seconds) * engine::Director::kFramesPerSecond);
}

}  // namespace replay
