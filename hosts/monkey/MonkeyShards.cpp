/*
 * Divides a monkey run among child processes and adds up their results. Each shard has its own
 * seed, share of the events, log and tally file; all are started before the first is waited for,
 * so they run side by side. The parent then goes through them in seed order, judging each by its
 * exit status, adding the tally of a successful one and showing the end of a failed one's log. The
 * overall result is clean only if each shard started, succeeded and left a readable tally.
 */
#include "monkey/MonkeyShards.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

#include "engine/FileUtils.h"
#include "monkey/MonkeyCommand.h"
#include "monkey/TallyFile.h"
#include "replay/ReplayOptions.h"
#include "replay/ReplayRunner.h"

extern char** environ;

namespace fs = std::filesystem;

namespace monkey {
namespace {

constexpr size_t kLogLinesShown = 30;

// A pid of -1 means not started, and the later loops skip such a shard. The status is the raw word
// from waitpid, to be read only through the W macros.
struct Shard {
    unsigned seed;
    long events;
    std::string log, tally;
    pid_t pid = -1;
    int status = 0;
};

// The program comes first because it becomes argv[0]. --jobs is left out, so the child falls back
// to one job and does not start shards of its own.
std::vector<std::string> shardArguments(const ShardPlan& plan, const Shard& shard) {
    const MonkeyConfig& c = plan.config;
    return {plan.program, "monkey",
            "--seed",     std::to_string(shard.seed),
            "--events",   std::to_string(shard.events),
            "--assets",   c.assets,
            "--surface",  replay::surfaceSizeText(c.surfaceWidth, c.surfaceHeight),
            "--out",      plan.out,
            "--tally",    shard.tally};
}

// Starts the shard with its output in its log; false (and why) when it cannot start.
bool start(const ShardPlan& plan, Shard& shard, std::ostream& errors) {
    // argv points into these strings, so they must stay alive and unchanged until posix_spawn
    // returns.
    std::vector<std::string> args = shardArguments(plan, shard);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, shard.log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: stderr then becomes a copy of the log, not of the parent's own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The error number is the return value and not errno, hence strerror(failed) below.
    const int failed =
        posix_spawn(&shard.pid, plan.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed == 0) return true;
    errors << "monkey: cannot start the run of seed " << shard.seed << ": " << std::strerror(failed)
           << '\n';
    // After a failure the pid is unspecified, so the mark for "not started" is put back.
    shard.pid = -1;
    return false;
}

std::string outcome(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == replay::kExitOk
                   ? "no fault"
                   : "fault, exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "ended oddly";
}

// Keeps a sliding window of lines: of a log of 100 lines, 71 to 100 are shown. A final newline
// adds no empty line, as the loop ends once it reaches the size. An unreadable log shows nothing.
void showLogTail(const Shard& shard, std::ostream& out) {
    std::optional<std::string> log = engine::FileUtils::instance().readFile(shard.log);
    if (!log) return;
    std::deque<std::string> tail;
    size_t from = 0;
    while (from < log->size()) {
        size_t end = log->find('\n', from);
        if (end == std::string::npos) end = log->size();
        tail.push_back(log->substr(from, end - from));
        if (tail.size() > kLogLinesShown) tail.pop_front();
        from = end + 1;
    }
    for (const std::string& line : tail)
        out << "    | " << line << '\n';
}

}  // namespace

// The remainder goes to the first shards, one event each: 10 events over 4 jobs give 3, 3, 2 and
// 2. jobs must not be 0; with more jobs than events, the last shards get 0.
long shardEvents(long events, int jobs, int index) {
    return events / jobs + (index < events % jobs ? 1 : 0);
}

int runShards(const ShardPlan& plan, std::ostream& out, std::ostream& errors) {
    std::error_code ignored;
    fs::create_directories(plan.out, ignored);
    std::vector<Shard> shards;
    for (int i = 0; i < plan.jobs; ++i) {
        const unsigned seed = plan.config.seed + unsigned(i);
        const std::string stem = (fs::path(plan.out) / ("seed-" + std::to_string(seed))).string();
        shards.push_back(
            {seed, shardEvents(plan.config.events, plan.jobs, i), stem + ".log", stem + ".tally"});
    }
    bool allStarted = true;
    // start stands left of the && so that it runs for the remaining shards even after one has
    // failed to start.
    for (Shard& shard : shards)
        allStarted = start(plan, shard, errors) && allStarted;
    // The pid test also matters to waitpid, for which -1 would mean any child.
    for (Shard& shard : shards)
        if (shard.pid > 0) waitpid(shard.pid, &shard.status, 0);

    MonkeyTally total;
    long events = 0;
    bool clean = allStarted;
    for (const Shard& shard : shards) {
        if (shard.pid <= 0) continue;
        const bool ok = WIFEXITED(shard.status) && WEXITSTATUS(shard.status) == replay::kExitOk;
        out << "seed " << shard.seed << ", " << shard.events << " events: " << outcome(shard.status)
            << " (" << shard.log << ")\n";
        std::optional<std::string> tally = engine::FileUtils::instance().readFile(shard.tally);
        // Only a successful shard's tally is added, so the printed counts and the event total
        // leave out the runs that failed.
        if (ok && !(tally && addTallyText(*tally, total))) {
            errors << "monkey: the tally of seed " << shard.seed << " is missing or unreadable\n";
            clean = false;
        }
        if (ok) events += shard.events;
        if (!ok) showLogTail(shard, out);
        clean = clean && ok;
    }
    // The last seed is the first plus jobs minus 1: from seed 5, 3 jobs cover 5 to 7.
    out << "seeds " << plan.config.seed << " to " << plan.config.seed + unsigned(plan.jobs) - 1
        << ", " << events << " events without a fault\n";
    printTally(total, out);
    out << (clean ? "no fault\n" : "fault\n");
    return clean ? replay::kExitOk : replay::kExitFailed;
}

}  // namespace monkey
