#pragma once
// Monkeys side by side: one process per seed (S, S+1, ...), the events shared among them, so a
// long soak uses the machine's cores; each keeps its own log, tally and fault scripts, and the
// tallies are added up.
#include <ostream>
#include <string>

#include "monkey/MonkeyRun.h"

namespace monkey {

struct ShardPlan {
    std::string program;  // this program, run once per seed as `program monkey ...`
    MonkeyConfig config;  // the first seed and all the events
    std::string out;      // logs, tallies and fault scripts
    int jobs = 1;
};

// The events of shard `index`: an equal share, the first shards taking the remainder.
long shardEvents(long events, int jobs, int index);

// Runs the shards, waits for all, prints each one's outcome and the summed tally; the exit code
// of the worst of them.
int runShards(const ShardPlan& plan, std::ostream& out, std::ostream& errors);

}  // namespace monkey
