/*
 * Runs the assets command: parse the arguments, load the manifest, then hand its rows to make or
 * check. Both verbs need a valid manifest, and it is read before the folder is looked at. Each
 * step turns its own failure into a message on stderr and an exit status, while help and the
 * check's findings go to stdout.
 */
#include "AssetsCommand.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "AssetManifest.h"
#include "AssetPack.h"

namespace {

constexpr int kOk = 0;
// Also the status when the folder given to check is not a folder.
constexpr int kIncomplete = 1;  // check: something missing or unreadable; make: a write failed
constexpr int kUsage = 2;       // bad arguments or a bad manifest

const char* const kUsageText =
    "usage: santa-salon assets make DIR [--manifest FILE] [--templates DIR] [--labels]\n"
    "                                   [--only TEXT]   write the embedded art pack\n"
    "       santa-salon assets check DIR [--manifest FILE]  list what an art folder lacks\n"
    "make draws every picture from its SVG template and synthesises every sound, then writes\n"
    "a contact sheet per template into DIR/contact/. --labels prints each file name on its\n"
    "picture; --only redraws just the files whose name or look contains TEXT (no sheets).\n"
    "The manifest defaults to " SANTA_MANIFEST_PATH
    ",\n"
    "the templates to " SANTA_TEMPLATES_PATH ".\n";

struct Arguments {
    std::string verb;
    std::string folder;
    std::string manifest = SANTA_MANIFEST_PATH;
    assettools::MakeOptions make;
    bool help = false;
};

int usageError(const std::string& what) {
    std::fprintf(stderr, "assets: %s\n%s", what.c_str(), kUsageText);
    return kUsage;
}

// Fills `out`, or returns the message of what is wrong.
std::optional<std::string> parseArguments(const std::vector<std::string>& args, Arguments& out) {
    // Kept apart from the folder's text so that an empty argument still takes the folder's place.
    // It is then refused as a missing folder, and a further argument counts as unexpected.
    bool haveFolder = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still wins over the
            // help text.
            out.help = true;
        } else if (arg == "--manifest") {
            if (i + 1 == args.size()) return "--manifest needs a file";
            // ++i steps over the value so that the loop does not read it as a verb or folder. The
            // value is taken whatever it looks like, even with leading dashes.
            out.manifest = args[++i];
        } else if (arg == "--templates") {
            if (i + 1 == args.size()) return "--templates needs a folder";
            out.make.templates = args[++i];
        } else if (arg == "--only") {
            // An empty text is refused because makePack reads an empty `only` as every row.
            if (i + 1 == args.size() || args[i + 1].empty()) return "--only needs a text";
            out.make.only = args[++i];
        } else if (arg == "--labels") {
            out.make.labels = true;
        } else if (arg.rfind("--", 0) == 0) {
            // Comes after the known options and tests for the "--" prefix. A single dash is no
            // option here: "-x" in first place is taken as the verb and refused as unknown.
            return "unknown option '" + arg + "'";
        } else if (out.verb.empty()) {
            // The first plain argument is the verb and the second the folder, with options allowed
            // anywhere between: "make --labels out" gives verb "make" and folder "out".
            out.verb = arg;
        } else if (!haveFolder) {
            out.folder = arg;
            haveFolder = true;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    // Must precede the checks below, or "--help" on its own would be reported as a missing verb.
    if (out.help) return std::nullopt;
    if (out.verb.empty()) return "missing verb (make or check)";
    // Settled here so that runAssetsCommand can treat any verb other than "make" as check.
    if (out.verb != "make" && out.verb != "check") return "unknown verb '" + out.verb + "'";
    if (!haveFolder || out.folder.empty()) return "missing folder";
    return std::nullopt;
}

#if SANTA_ART
int make(const std::vector<assettools::AssetRow>& rows, const std::string& folder,
         const assettools::MakeOptions& options) {
    assettools::MakeResult made = assettools::makePack(rows, folder, options);
    if (!made.ok) {
        std::fprintf(stderr, "assets make: %s\n", made.error.c_str());
        // Files that other rows wrote before or after the failure stay in the folder.
        return kIncomplete;
    }
    std::printf("wrote %d pictures, %d sounds and %d contact sheets to %s\n", made.pictures,
                made.sounds, made.sheets, folder.c_str());
    return kOk;
}
#else
// A build without librsvg takes the pack that one with it made: the same bytes on any machine.
int make(const std::vector<assettools::AssetRow>&, const std::string&,
         const assettools::MakeOptions&) {
    std::fputs(
        "assets make: this build has no art maker (SANTA_ART is off); make the pack with "
        "a build that has one\n",
        stderr);
    // The manifest has been loaded by this point, so an error in it is reported ahead of this
    // message.
    return kUsage;
}
#endif

int check(const std::vector<assettools::AssetRow>& rows, const std::string& folder) {
    std::error_code error;
    // Without this test a mistyped folder would list every row as missing. The error_code form
    // returns false for a path that cannot be examined, instead of throwing.
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "assets check: %s is not a folder\n", folder.c_str());
        return kIncomplete;
    }
    assettools::CheckReport report = assettools::checkPack(rows, folder);
    for (const std::string& file : report.missing)
        std::printf("missing: %s\n", file.c_str());
    for (const std::string& line : report.unreadable)
        std::printf("unreadable: %s\n", line.c_str());
    // A wrong size is a warning: it is printed and counted, but complete() ignores it.
    for (const std::string& line : report.wrongSize)
        std::printf("warning: %s\n", line.c_str());
    std::printf("%zu files checked: %zu missing, %zu unreadable, %zu of unexpected size\n",
                rows.size(), report.missing.size(), report.unreadable.size(),
                report.wrongSize.size());
    // Ten rows with two wrong sizes and nothing else amiss return 0; one missing or unreadable
    // file makes it 1.
    return report.complete() ? kOk : kIncomplete;
}

}  // namespace

int runAssetsCommand(const std::vector<std::string>& args) {
    Arguments arguments;
    // A returned message means failure; an empty optional means `arguments` is usable or help was
    // asked for, so help is tested next, before the verb and folder are relied on.
    if (std::optional<std::string> wrong = parseArguments(args, arguments)) {
        return usageError(*wrong);
    }
    if (arguments.help) {
        std::fputs(kUsageText, stdout);
        return kOk;
    }
    assettools::ManifestResult manifest = assettools::loadManifest(arguments.manifest);
    if (!manifest.ok) {
        std::fprintf(stderr, "assets: %s: %s\n", arguments.manifest.c_str(),
                     manifest.error.c_str());
        return kUsage;
    }
    if (arguments.verb == "make") return make(manifest.rows, arguments.folder, arguments.make);
    // check gets the rows and the folder alone, so --templates, --labels and --only are accepted
    // with it but have no effect.
    return check(manifest.rows, arguments.folder);
}
