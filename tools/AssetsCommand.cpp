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
constexpr int kIncomplete = 1;  // check: something missing or unreadable; make: a write failed
constexpr int kUsage = 2;       // bad arguments or a bad manifest

const char* const kUsageText =
    "usage: santa-salon assets make DIR [--manifest FILE]   write the placeholder art pack\n"
    "       santa-salon assets check DIR [--manifest FILE]  list what an art folder lacks\n"
    "The manifest defaults to " SANTA_MANIFEST_PATH ".\n";

struct Arguments {
    std::string verb;
    std::string folder;
    std::string manifest = SANTA_MANIFEST_PATH;
    bool help = false;
};

int usageError(const std::string& what) {
    std::fprintf(stderr, "assets: %s\n%s", what.c_str(), kUsageText);
    return kUsage;
}

// Fills `out`, or returns the message of what is wrong.
std::optional<std::string> parseArguments(const std::vector<std::string>& args, Arguments& out) {
    bool haveFolder = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--manifest") {
            if (i + 1 == args.size()) return "--manifest needs a file";
            out.manifest = args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown option '" + arg + "'";
        } else if (out.verb.empty()) {
            out.verb = arg;
        } else if (!haveFolder) {
            out.folder = arg;
            haveFolder = true;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    if (out.help) return std::nullopt;
    if (out.verb.empty()) return "missing verb (make or check)";
    if (out.verb != "make" && out.verb != "check") return "unknown verb '" + out.verb + "'";
    if (!haveFolder || out.folder.empty()) return "missing folder";
    return std::nullopt;
}

int make(const std::vector<assettools::AssetRow>& rows, const std::string& folder) {
    assettools::MakeResult made = assettools::makePack(rows, folder);
    if (!made.ok) {
        std::fprintf(stderr, "assets make: %s\n", made.error.c_str());
        return kIncomplete;
    }
    std::printf("wrote %d pictures and %d sounds to %s\n", made.pictures, made.sounds,
                folder.c_str());
    return kOk;
}

int check(const std::vector<assettools::AssetRow>& rows, const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "assets check: %s is not a folder\n", folder.c_str());
        return kIncomplete;
    }
    assettools::CheckReport report = assettools::checkPack(rows, folder);
    for (const std::string& file : report.missing)
        std::printf("missing: %s\n", file.c_str());
    for (const std::string& line : report.unreadable)
        std::printf("unreadable: %s\n", line.c_str());
    for (const std::string& line : report.wrongSize)
        std::printf("warning: %s\n", line.c_str());
    std::printf("%zu files checked: %zu missing, %zu unreadable, %zu of unexpected size\n",
                rows.size(), report.missing.size(), report.unreadable.size(),
                report.wrongSize.size());
    return report.complete() ? kOk : kIncomplete;
}

}  // namespace

int runAssetsCommand(const std::vector<std::string>& args) {
    Arguments arguments;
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
    if (arguments.verb == "make") return make(manifest.rows, arguments.folder);
    return check(manifest.rows, arguments.folder);
}
