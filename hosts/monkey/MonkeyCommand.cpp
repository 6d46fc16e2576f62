/*
 * Turns command-line arguments into a monkey run, and its result into text, files and an exit
 * code. After parsing and checking the art folder, runMonkeyCommand takes one of three ways:
 * replay a given script under the checks, split the work over child processes, or play in this
 * process. The last way prints the tally, and writes it if asked, before it looks at a fault, so
 * the counts of a failing run are kept too. A fault then leaves its full script and, if shrinking
 * helped, a shorter one.
 */
#include "monkey/MonkeyCommand.h"

#include <charconv>
#include <filesystem>

#include "cli/CommandLine.h"
#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "monkey/HotSpots.h"
#include "monkey/MonkeyShards.h"
#include "monkey/ScriptShrink.h"
#include "monkey/TallyFile.h"
#include "replay/ReplayOptions.h"
#include "replay/ReplayRunner.h"

namespace fs = std::filesystem;

namespace monkey {
namespace {

// The initial values here are the defaults that the option table shows in the help. An empty
// optional means that the option was not given.
struct MonkeyOptions {
    MonkeyConfig config;
    std::string out = kDefaultOut;
    std::optional<std::string> check;  // a script to replay under the checks instead
    int jobs = 1;
    std::optional<std::string> tally;  // where the counts go as text, for shards to add up
};

// This program, for the shards to run again.
constexpr const char* kThisProgram = "/proc/self/exe";

const cli::Verb& monkeyVerb() {
    static const cli::Verb verb{
        "monkey", "", "", "Plays random events on every screen, checking the tree each frame."};
    return verb;
}

// The whole text must be a number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for the type. The test for >= 0 matters for
// signed types, where "-5" parses; for an unsigned one the minus sign already fails. A refused
// text may still have changed the target, as "12x" leaves 12 in it.
template <class Number>
cli::Problem readWhole(const std::string& option, const std::string& text, Number& into) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), into);
    if (ec == std::errc() && end == text.data() + text.size() && into >= 0) return std::nullopt;
    return option + " takes a whole number, got '" + text + "'";
}

// Each row pairs an option's help text with the function that stores its value, which returns a
// problem or nothing. The defaults are printed from a default-built MonkeyOptions, so the help
// follows a change of the struct's initial values.
const std::vector<cli::Option<MonkeyOptions>>& monkeyOptionTable() {
    static const MonkeyOptions defaults;
    static const std::vector<cli::Option<MonkeyOptions>> table{
        {"--seed", "S", "the random seed", std::to_string(defaults.config.seed), false,
         [](MonkeyOptions& o, const std::string& v) {
             return readWhole("--seed", v, o.config.seed);
         }},
        {"--events", "N", "how many events", std::to_string(defaults.config.events), false,
         [](MonkeyOptions& o, const std::string& v) {
             // Zero is accepted: such a run still starts the game and checks the first frame, but
             // plays no event.
             return readWhole("--events", v, o.config.events);
         }},
        {"--assets", "DIR", "the art folder", defaults.config.assets, false,
         [](MonkeyOptions& o, const std::string& v) -> cli::Problem {
             o.config.assets = v;
             return std::nullopt;
         }},
        {"--surface", "WxH", "the drawing surface in pixels",
         replay::surfaceSizeText(defaults.config.surfaceWidth, defaults.config.surfaceHeight),
         false,
         [](MonkeyOptions& o, const std::string& v) -> cli::Problem {
             if (replay::parseSurfaceSize(v, o.config.surfaceWidth, o.config.surfaceHeight))
                 return std::nullopt;
             return replay::surfaceSizeError("--surface", v);
         }},
        {"--out", "DIR", "where a fault's replay scripts go", defaults.out, false,
         cli::into(&MonkeyOptions::out)},
        {"--jobs", "K", "seeds S to S+K-1 side by side, one process each, sharing the events",
         std::to_string(defaults.jobs), false,
         [](MonkeyOptions& o, const std::string& v) -> cli::Problem {
             // readWhole lets zero through, so it needs its own test; dividing the events among
             // the jobs requires at least one.
             if (cli::Problem p = readWhole("--jobs", v, o.jobs)) return p;
             if (o.jobs == 0) return std::string("--jobs takes at least 1");
             return std::nullopt;
         }},
        {"--tally", "FILE", "also write the counts to FILE, as text", "", false,
         cli::into(&MonkeyOptions::tally)},
        {"--check", "SCRIPT", "replay a script under the monkey's checks instead", "", false,
         cli::into(&MonkeyOptions::check)},
    };
    return table;
}

// With the folder "build/monkey", seed 7 and the suffix "-short" this gives
// build/monkey/monkey-seed-7-short.replay. The seed in the name keeps shards that share a folder
// from overwriting each other's scripts; a second run of the same seed replaces the first one's.
std::string scriptPath(const std::string& out, const MonkeyConfig& config, const char* suffix) {
    return (fs::path(out) / ("monkey-seed-" + std::to_string(config.seed) + suffix + ".replay"))
        .string();
}

// An error in making the folder can be ignored because the write that follows then fails and is
// reported with its path. A failed write is only reported: the caller's exit code does not depend
// on it.
void writeScript(const std::string& path, const std::string& text, std::ostream& out,
                 std::ostream& errors) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    engine::WriteResult written = engine::writeFileAtomically(path, text);
    if (written.ok)
        out << "replay script: " << path << '\n';
    else
        errors << "monkey: cannot write '" << path << "': " << written.error << '\n';
}

// The full script is written before shrinking starts, so the reproduction is already on disk while
// shorter lists are sought. The short script is written only when it has fewer events than the
// full one. The result is the failure code in either case.
int reportFault(const MonkeyOptions& options, const MonkeyFault& fault, std::ostream& out,
                std::ostream& errors) {
    const MonkeyConfig& config = options.config;
    errors << "monkey: seed " << config.seed << ", event " << fault.event << ": " << fault.problem
           << '\n';
    const FrameCheck check = treeCheck();
    writeScript(scriptPath(options.out, config, ""), faultScript(config, fault, fault.events), out,
                errors);
    std::vector<std::string> shorter = shrinkEvents(fault.events, fault.problem, config, check);
    if (shorter.size() < fault.events.size())
        writeScript(scriptPath(options.out, config, "-short"), faultScript(config, fault, shorter),
                    out, errors);
    return replay::kExitFailed;
}

// Needs options.check to be set. The starting surface size and the art folder come from the
// options, not from the script's comment, so a fault found at another size needs the same
// --surface here. An unreadable script exits with kExitBadInput, which keeps it apart from a
// script that shows a fault.
int checkScript(const MonkeyOptions& options, std::ostream& out, std::ostream& errors) {
    std::optional<std::string> script = engine::FileUtils::instance().readFile(*options.check);
    if (!script) {
        errors << "monkey: cannot read the script '" << *options.check << "'\n";
        return replay::kExitBadInput;
    }
    if (std::optional<std::string> problem = scriptProblem(*script, options.config, treeCheck())) {
        errors << "monkey: " << *options.check << ": " << *problem << '\n';
        return replay::kExitFailed;
    }
    out << "no fault\n";
    return replay::kExitOk;
}

}  // namespace

std::string monkeySynopsis(const std::string& lead) {
    return cli::synopsis(monkeyVerb(), cli::textsOf(monkeyOptionTable()), lead);
}

// Walks the hot-spot table, not the tally, so that screens never reached and spots never pressed
// appear with a 0. A screen counted in the tally but absent from the table is not printed.
void printTally(const MonkeyTally& tally, std::ostream& out) {
    out << "scenes reached:\n";
    for (const ScreenHotSpots& row : screenHotSpots()) {
        auto visits = tally.visits.find(row.layer);
        out << "  " << row.layer << ": " << (visits == tally.visits.end() ? 0 : visits->second)
            << " visits\n";
        auto presses = tally.presses.find(row.layer);
        for (const HotSpot& spot : row.spots) {
            // Stays 0 when either the screen or the spot is missing from the counts; the lookups
            // use find because the tally is const and must not gain entries.
            long count = 0;
            if (presses != tally.presses.end()) {
                auto found = presses->second.find(spot.name);
                if (found != presses->second.end()) count = found->second;
            }
            out << "    " << spot.name << ": " << count << '\n';
        }
    }
}

// The event number is the fault's place in the original run, while the count is that of the list
// passed in. A fault after event 812 shrunk to 5 events therefore says "after event 812" and "5
// events". The problem text has to be a single line, since a newline in it would end the comment
// and leave the rest among the script's commands.
std::string faultScript(const MonkeyConfig& config, const MonkeyFault& fault,
                        const std::vector<std::string>& events) {
    return "# santa-salon monkey --seed " + std::to_string(config.seed) + " --surface " +
           replay::surfaceSizeText(config.surfaceWidth, config.surfaceHeight) + ": after event " +
           std::to_string(fault.event) + ", " + fault.problem + "\n# " +
           std::to_string(events.size()) + " events; replay with --surface " +
           replay::surfaceSizeText(config.surfaceWidth, config.surfaceHeight) + "\n" +
           monkeyScript(events);
}

int runMonkeyCommand(const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& errors) {
    cli::Parsed<MonkeyOptions> parsed =
        cli::parseArguments<MonkeyOptions>(monkeyVerb(), monkeyOptionTable(), args, {});
    if (parsed.help) {
        out << cli::usage(monkeyVerb(), cli::textsOf(monkeyOptionTable()));
        return replay::kExitOk;
    }
    if (!parsed.options) {
        errors << "monkey: " << parsed.error << '\n';
        return replay::kExitBadInput;
    }
    const MonkeyOptions& options = *parsed.options;
    // Checked ahead of all three ways, so a bad art folder gives one message here instead of one
    // from each shard.
    if (std::optional<std::string> problem = replay::artFolderProblem(options.config.assets)) {
        errors << "monkey: " << *problem << '\n';
        return replay::kExitBadInput;
    }
    // A script to check takes precedence over --jobs: with both given, it is replayed once in this
    // process.
    if (options.check) return checkScript(options, out, errors);
    if (options.jobs > 1)
        return runShards({kThisProgram, options.config, options.out, options.jobs}, out, errors);
    // std::endl flushes, so progress shows up at once even when the output goes to a shard's log.
    MonkeyResult result = runMonkey(options.config, treeCheck(), [&](long eventsRun) {
        out << "event " << eventsRun << " of " << options.config.events << std::endl;
    });
    out << "seed " << options.config.seed << ", " << result.eventsRun << " events\n";
    printTally(result.tally, out);
    // A parent that adds up shards reads this file after a successful exit, so a failed write must
    // not end with kExitOk.
    if (options.tally) {
        engine::WriteResult written =
            engine::writeFileAtomically(*options.tally, tallyText(result.tally));
        if (!written.ok) {
            errors << "monkey: cannot write '" << *options.tally << "': " << written.error << '\n';
            return replay::kExitFailed;
        }
    }
    if (result.fault) return reportFault(options, *result.fault, out, errors);
    out << "no fault\n";
    return replay::kExitOk;
}

}  // namespace monkey
