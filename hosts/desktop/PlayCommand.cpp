/*
 * Runs the play verb from arguments to exit code. Options and script are checked in full before
 * the DesktopHost is built, so bad input ends with a message and kExitBadInput without one.
 */
#include "desktop/PlayCommand.h"

#include <iostream>

#include "desktop/DesktopHost.h"
#include "desktop/PlayOptions.h"
#include "engine/FileUtils.h"
#include "replay/ScriptParser.h"

int runPlayCommand(const std::vector<std::string>& args) {
    desktop::PlayOptionsResult parsed = desktop::parsePlayOptions(args);
    if (parsed.help) {
        std::cout << desktop::playUsage();
        return desktop::kExitOk;
    }
    if (!parsed.options) {
        std::cerr << "play: " << parsed.error << '\n';
        return desktop::kExitBadInput;
    }
    std::vector<replay::ScriptCommand> commands;
    if (parsed.options->script) {
        const std::string& file = *parsed.options->script;
        // Unlike the other paths, the script's is not made absolute by the option parser; it is
        // read here, once.
        std::optional<std::string> source = engine::FileUtils::instance().readFile(file);
        if (!source) {
            std::cerr << "play: cannot read the script '" << file << "'\n";
            return desktop::kExitBadInput;
        }
        replay::ParsedScript script = replay::parseScript(*source);
        if (script.error) {
            std::cerr << *script.error << '\n';
            return desktop::kExitBadInput;
        }
        commands = std::move(script.commands);
    }
    // Without a script the host gets an empty command list.
    desktop::DesktopHost host(*parsed.options, std::cout, std::cerr);
    return host.run(std::move(commands));
}
