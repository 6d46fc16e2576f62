// An art folder checked against the manifest; apart from the maker, so that a build without
// librsvg checks too.
#include <filesystem>
#include <system_error>

#include "AssetPack.h"
#include "PngHeader.h"

namespace assettools {

namespace {

// Written width first, the order the manifest columns use: 64 and 32 give "64x32".
std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

CheckReport checkPack(const std::vector<AssetRow>& rows, const std::string& folder) {
    CheckReport report;
    for (const AssetRow& row : rows) {
        std::string path = (std::filesystem::path(folder) / row.file).string();
        std::error_code error;
        // The error_code overload reports failure by returning false instead of throwing, so a
        // folder bearing the file's name, or a path that cannot be examined, is listed as missing
        // too.
        if (!std::filesystem::is_regular_file(path, error)) {
            report.missing.push_back(row.file);
            continue;
        }
        // Presence is the whole check for a sound, since its row carries no size to compare.
        if (row.isSound()) continue;
        PngSize size = readPngSize(path);
        if (!size.ok) {
            report.unreadable.push_back(row.file + ": " + size.error);
        } else if (size.width != row.width || size.height != row.height) {
            report.wrongSize.push_back(row.file + " is " + sizeText(size.width, size.height) +
                                       ", expected " + sizeText(row.width, row.height));
        }
    }
    return report;
}

}  // namespace assettools
