#include "AssetPack.h"

#include <filesystem>
#include <system_error>

#include "PlaceholderArt.h"
#include "PlaceholderSound.h"
#include "PngHeader.h"
#include "engine/AtomicFile.h"
#include "engine/Image.h"

namespace assettools {

namespace {

std::string inFolder(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

MakeResult makePack(const std::vector<AssetRow>& rows, const std::string& folder) {
    MakeResult result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "cannot create " + folder + ": " + error.message(), 0, 0};
    for (const AssetRow& row : rows) {
        std::string path = inFolder(folder, row.file);
        engine::WriteResult written;
        if (row.isSound()) {
            written = engine::writeFileAtomically(path, placeholderSound(row.file));
            ++result.sounds;
        } else {
            engine::Image image = drawPlaceholder(row.file, row.width, row.height, row.look);
            written = engine::savePng(image, path, true);
            ++result.pictures;
        }
        if (!written.ok) return {false, path + ": " + written.error, 0, 0};
    }
    result.ok = true;
    return result;
}

CheckReport checkPack(const std::vector<AssetRow>& rows, const std::string& folder) {
    CheckReport report;
    for (const AssetRow& row : rows) {
        std::string path = inFolder(folder, row.file);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            report.missing.push_back(row.file);
            continue;
        }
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
