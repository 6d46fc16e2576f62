#pragma once
// An art folder against the manifest: making the placeholder pack, and checking what a real
// art folder lacks or has at another size.
#include <string>
#include <vector>

#include "AssetManifest.h"

namespace assettools {

struct MakeResult {
    bool ok = false;
    std::string error;  // the first file that could not be written, and why
    int pictures = 0;
    int sounds = 0;
};

// Writes one placeholder PNG per picture row at its size and one placeholder sound per sound
// row into `folder`, creating it if needed. Each file is replaced whole or not at all.
[[nodiscard]] MakeResult makePack(const std::vector<AssetRow>& rows, const std::string& folder);

struct CheckReport {
    std::vector<std::string> missing;     // file names the folder lacks
    std::vector<std::string> unreadable;  // "file: why", pictures the game could not load
    std::vector<std::string> wrongSize;   // "file is WxH, expected WxH"

    bool complete() const { return missing.empty() && unreadable.empty(); }
};

[[nodiscard]] CheckReport checkPack(const std::vector<AssetRow>& rows, const std::string& folder);

}  // namespace assettools
