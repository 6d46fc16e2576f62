// Replay scripts: any text parses to commands or to one "line N: ..." error, never both, and
// the commands hold only what their lines may ask for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzExpect.h"
#include "replay/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string source(reinterpret_cast<const char*>(data), size);
    const replay::ParsedScript parsed = replay::parseScript(source);
    if (parsed.error) {
        fuzz::expect(parsed.commands.empty(), "a bad script runs nothing");
        fuzz::expect(parsed.error->rfind("line ", 0) == 0, "an error names its line");
        return 0;
    }
    int lastLine = 0;
    for (const replay::ScriptCommand& command : parsed.commands) {
        // Strictly greater, so a line yields at most one command; lines that yield none merely
        // leave gaps, as in 1, 4, 5.
        fuzz::expect(command.line > lastLine, "commands keep their lines' order");
        lastLine = command.line;
        // Infinities and NaN are both refused here, before the wait below turns its number into
        // frames.
        for (float number : command.numbers)
            fuzz::expect(std::isfinite(number), "every number is finite");
        // at() throws when a wait carries no number, so a missing argument ends the run as well.
        if (command.kind == replay::CommandKind::Wait)
            fuzz::expect(replay::framesForSeconds(command.numbers.at(0)) >= 0,
                         "a wait runs no negative frames");
        if (command.kind == replay::CommandKind::Message ||
            command.kind == replay::CommandKind::Scale || command.kind == replay::CommandKind::Shot)
            fuzz::expect(!command.text.empty(), "a text command holds its text");
    }
    return 0;
}
