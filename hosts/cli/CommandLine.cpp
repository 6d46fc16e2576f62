/*
 * Sorts a verb's words by its option table and prints the same table as help. scanArguments() only
 * records row numbers and raw values, in order; judging the values is left to each row's `take`.
 * The row numbers are positions in the table passed in, so the caller must look them up in a table
 * of the same order. usage() puts synopsis() above one aligned row per option.
 */
#include "cli/CommandLine.h"

#include <algorithm>

namespace cli {
namespace {

// Usage lines wrap before this column, as a terminal shows them.
constexpr size_t kLineWidth = 80;
// Option rows: the indent before the option, the gap before its help.
constexpr size_t kRowIndent = 2, kHelpGap = 2;
constexpr const char* kHelpName = "--help";
constexpr const char* kHelpShortName = "-h";
constexpr const char* kHelpText = "this text";

bool isHelp(const std::string& arg) {
    return arg == kHelpName || arg == kHelpShortName;
}

// A lone "-" is an operand, while "-5" is taken for an option.
bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

std::string withValue(const OptionText& option) {
    return option.value.empty() ? option.name : option.name + " " + option.value;
}

}  // namespace

Scan scanArguments(const Verb& verb, const std::vector<OptionText>& options,
                   const std::vector<std::string>& args) {
    Scan scan;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Ends the scan, so mistakes after it go unreported, but an earlier one has already
        // returned. As the value of an option "--help" never gets here, since that option has
        // consumed it.
        if (isHelp(arg)) {
            scan.help = true;
            return scan;
        }
        if (!looksLikeOption(arg)) {
            if (verb.operand.empty())
                scan.error = "unexpected argument '" + arg + "'";
            else if (scan.operand)
                scan.error = "more than one " + verb.noun + ": '" + arg + "'";
            else
                scan.operand = arg;
            if (scan.error) return scan;
            continue;
        }
        // The whole word must equal the name, so "--assets=DIR" is unknown and the value has to be
        // the next word.
        auto row = std::find_if(options.begin(), options.end(),
                                [&](const OptionText& o) { return o.name == arg; });
        if (row == options.end()) {
            scan.error = "unknown option " + arg;
            return scan;
        }
        std::string value;
        if (!row->value.empty()) {
            if (i + 1 >= args.size()) {
                scan.error = arg + " needs a value";
                return scan;
            }
            // Takes the next word even if it starts with '-', and steps over it so that it is not
            // scanned again.
            value = args[++i];
        }
        // Each occurrence gets its own entry, so a repeated option is taken once per occurrence,
        // in command-line order.
        scan.given.emplace_back(size_t(row - options.begin()), value);
    }
    // Checked only after every word, so a request for help works without the operand.
    if (!verb.operand.empty() && !scan.operand) scan.error = "no " + verb.noun + " given";
    return scan;
}

std::string synopsis(const Verb& verb, const std::vector<OptionText>& options,
                     const std::string& lead) {
    // With the lead "usage: santa-salon " the head for "replay SCRIPT" is 19 + 13 = 32 characters,
    // and continuation lines are indented by as much.
    std::string head = lead + verb.name + (verb.operand.empty() ? "" : " " + verb.operand);
    const std::string indent(head.size(), ' ');
    std::string text, line = head;
    for (const OptionText& option : options) {
        const std::string word = "[" + withValue(option) + "]" + (option.repeats ? "..." : "");
        // The 1 is the space before the word, and a line may fill all 80 columns. A first option
        // too wide for the head's line stays there, so the head never stands alone.
        if (line.size() + 1 + word.size() > kLineWidth && line != head) {
            text += line + "\n";
            line = indent;
        }
        line += " " + word;
    }
    return text + line + "\n";
}

std::string usage(const Verb& verb, const std::vector<OptionText>& options) {
    std::string text = synopsis(verb, options, "usage: santa-salon ") + verb.summary + "\n\n";
    const std::string helpRow = std::string(kHelpShortName) + ", " + kHelpName;
    size_t column = helpRow.size();
    // The widest left side sets the column, counting the help row too; the padding below subtracts
    // each left side's size from it and must not go below zero.
    for (const OptionText& option : options)
        column = std::max(column, withValue(option).size());
    const std::string helpIndent(kRowIndent + column + kHelpGap, ' ');
    auto row = [&](const std::string& left, const std::string& help, const std::string& shown) {
        text += std::string(kRowIndent, ' ') + left +
                std::string(column - left.size() + kHelpGap, ' ') + help;
        if (shown.empty()) {
            text += "\n";
            return;
        }
        // A long default goes on a line of its own, under the help.
        const std::string said = "(default " + shown + ")";
        // Measures only the row being written. A row of 68 characters plus a space and "(default
        // x)", 11 long, makes 80 and stays on one line; a row of 69 moves the default down.
        const size_t lineStart = text.rfind('\n') + 1;
        if (text.size() - lineStart + 1 + said.size() > kLineWidth)
            text += "\n" + helpIndent + said + "\n";
        else
            text += " " + said + "\n";
    };
    for (const OptionText& option : options)
        row(withValue(option), option.help, option.shownDefault);
    // Help is no row of the table, because scanArguments() recognises it by itself, so it is added
    // here by hand.
    row(helpRow, kHelpText, "");
    return text;
}

}  // namespace cli
