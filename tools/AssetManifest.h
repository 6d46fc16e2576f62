#pragma once
// The asset manifest (assets/manifest.tsv): one row per picture or sound the game loads, with
// the size the layout expects and how the embedded pack draws or makes it. Tab-separated columns:
// file, width, height (`-` for sounds), look, used by. Lines starting with '#' and blank lines are
// skipped.
#include <string>
#include <vector>

#include "art/TemplateLook.h"

namespace assettools {

struct AssetRow {
    std::string file;
    int width = 0;  // 0 for a sound
    int height = 0;
    std::string look;                 // as written: a template and its parameters, or a sound kind
    TemplateLook picture;             // pictures only: `look` read
    std::vector<std::string> usedBy;  // scene names
    int line = 0;                     // where it stands in the manifest, for messages

    bool isSound() const { return width == 0; }
};

struct ManifestResult {
    bool ok = false;
    std::string error;  // "line N: what is wrong"
    std::vector<AssetRow> rows;
};

[[nodiscard]] ManifestResult parseManifest(const std::string& text);
// Reads and parses the file; an unreadable file is an error too.
[[nodiscard]] ManifestResult loadManifest(const std::string& path);

// True for the file names the audio engine plays rather than the texture cache loads.
bool isSoundFile(const std::string& file);

}  // namespace assettools
