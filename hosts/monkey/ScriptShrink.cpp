/*
 * Greedy search: each candidate is the kept list minus one run of events, and it replaces the kept
 * list only when its replay still fails with the same kind of problem.
 */
#include "monkey/ScriptShrink.h"

#include "monkey/TreeCheck.h"

namespace monkey {

std::vector<std::string> shrinkEvents(const std::vector<std::string>& events,
                                      const std::string& problem, const MonkeyConfig& config,
                                      const FrameCheck& check) {
    const std::string kind = problemKind(problem);
    std::vector<std::string> kept = events;
    int replays = 0;
    auto stillFails = [&](const std::vector<std::string>& candidate) {
        ++replays;
        std::optional<std::string> found = replayProblem(candidate, config, check);
        return found && problemKind(*found) == kind;
    };
    // Eight events are tried in runs of 4, 2 and 1; a list of fewer than two starts with a chunk
    // of 0 and is returned without a replay.
    for (size_t chunk = kept.size() / 2; chunk >= 1 && replays < kMostShrinkReplays; chunk /= 2) {
        // The last event stays: it is the one after which the check failed.
        for (size_t start = 0; start + chunk < kept.size() && replays < kMostShrinkReplays;) {
            std::vector<std::string> candidate(kept.begin(), kept.begin() + long(start));
            candidate.insert(candidate.end(), kept.begin() + long(start + chunk), kept.end());
            // After a cut `start` stays put, since the events behind the removed run have moved
            // down to it.
            if (stillFails(candidate))
                kept = std::move(candidate);
            else
                start += chunk;
        }
    }
    return kept;
}

}  // namespace monkey
