#pragma once
// An art folder against the manifest: making the embedded pack, and checking what a real art
// folder lacks or has at another size.
#include <string>
#include <vector>

#include "AssetManifest.h"

namespace assettools {

struct MakeOptions {
    std::string templates = SANTA_TEMPLATES_PATH;  // the SVG templates' folder
    bool labels = false;                           // print each file name on its picture
    std::string only;  // when set, only the rows whose file name or look contains it
};

struct MakeResult {
    bool ok = false;
    std::string error;  // the first file that could not be made or written, and why
    int pictures = 0;
    int sounds = 0;
    int sheets = 0;  // contact sheets written into `folder`/contact/
};

// Writes one PNG per picture row, drawn from its template at its size, and one sound per sound
// row into `folder`, creating it if needed, then a contact sheet per template (all rows only).
// Each file is replaced whole or not at all.
[[nodiscard]] MakeResult makePack(const std::vector<AssetRow>& rows, const std::string& folder,
                                  const MakeOptions& options = {});

struct CheckReport {
    std::vector<std::string> missing;     // file names the folder lacks
    std::vector<std::string> unreadable;  // "file: why", pictures the game could not load
    std::vector<std::string> wrongSize;   // "file is WxH, expected WxH"

    bool complete() const { return missing.empty() && unreadable.empty(); }
};

[[nodiscard]] CheckReport checkPack(const std::vector<AssetRow>& rows, const std::string& folder);

}  // namespace assettools
