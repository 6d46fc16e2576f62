#pragma once
// A verb's command line as a table of options: the one parser and help text that play, replay
// and tour share. `--help` or `-h` anywhere an option may stand asks for the usage; anything
// else that starts with '-' and is not in the table is an unknown option.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// What is wrong with a value, or nothing.
using Problem = std::optional<std::string>;

// One row of a verb's table.
template <class Options>
struct Option {
    std::string name;          // "--assets"
    std::string value;         // what follows it in the usage ("DIR"); empty for a switch
    std::string help;          // one line
    std::string shownDefault;  // said after the help; empty for none
    bool repeats = false;      // may be given more than once
    // Takes the value into the options (a switch gets an empty one).
    std::function<Problem(Options&, const std::string& value)> take;
};

// A row's `take` that stores the value as it stands into a text field.
template <class Options, class Field>
std::function<Problem(Options&, const std::string&)> into(Field Options::*field) {
    return [field](Options& options, const std::string& value) -> Problem {
        options.*field = value;
        return std::nullopt;
    };
}

// A switch's `take`: the flag becomes true.
template <class Options>
std::function<Problem(Options&, const std::string&)> turnOn(bool Options::*flag) {
    return [flag](Options& options, const std::string&) -> Problem {
        options.*flag = true;
        return std::nullopt;
    };
}

// The words of the usage that do not depend on the options' type.
struct OptionText {
    const std::string& name;
    const std::string& value;
    const std::string& help;
    const std::string& shownDefault;
    bool repeats;
};

struct Verb {
    std::string name;     // "replay"
    std::string operand;  // the one argument it takes ("SCRIPT"), or empty for none
    std::string noun;     // that argument in a message ("script")
    std::string summary;  // what the verb does, one line
};

// Where each word of the command line goes, or what is wrong with it.
struct Scan {
    bool help = false;
    std::vector<std::pair<size_t, std::string>> given;  // table row, value; in order
    std::optional<std::string> operand;
    std::optional<std::string> error;
};

Scan scanArguments(const Verb& verb, const std::vector<OptionText>& options,
                   const std::vector<std::string>& args);

// `lead` then "replay SCRIPT [--assets DIR] ...", wrapped to fit a terminal.
std::string synopsis(const Verb& verb, const std::vector<OptionText>& options,
                     const std::string& lead);
// The synopsis, the summary, and one line per option with its default.
std::string usage(const Verb& verb, const std::vector<OptionText>& options);

template <class Options>
std::vector<OptionText> textsOf(const std::vector<Option<Options>>& table) {
    std::vector<OptionText> texts;
    for (const Option<Options>& o : table)
        texts.push_back({o.name, o.value, o.help, o.shownDefault, o.repeats});
    return texts;
}

template <class Options>
struct Parsed {
    std::optional<Options> options;  // unset on help or an error
    bool help = false;
    std::string error;  // set on a wrong command line
};

// The options from their defaults in `options`, the operand handed to `takeOperand`.
template <class Options>
Parsed<Options> parseArguments(
    const Verb& verb, const std::vector<Option<Options>>& table,
    const std::vector<std::string>& args, Options options,
    const std::function<void(Options&, const std::string&)>& takeOperand = {}) {
    Scan scan = scanArguments(verb, textsOf(table), args);
    if (scan.error) return {std::nullopt, false, *scan.error};
    if (scan.help) return {std::nullopt, true, {}};
    for (const auto& [row, value] : scan.given)
        if (Problem wrong = table[row].take(options, value)) return {std::nullopt, false, *wrong};
    if (scan.operand && takeOperand) takeOperand(options, *scan.operand);
    return {std::move(options), false, {}};
}

}  // namespace cli
