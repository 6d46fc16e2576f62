#include "AssetPack.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "PlaceholderArt.h"
#include "PlaceholderSound.h"
#include "PngHeader.h"
#include "engine/AtomicFile.h"
#include "engine/Image.h"

namespace assettools {

namespace {

constexpr unsigned kMaxWorkers = 4;  // beyond this the disk, not the drawing, sets the pace

std::string inFolder(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

MakeResult makePack(const std::vector<AssetRow>& rows, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "cannot create " + folder + ": " + error.message(), 0, 0};

    // Files are independent, so workers take rows in turn; the bytes do not depend on which
    // worker wrote them.
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto work = [&] {
        for (size_t i = next++; i < rows.size(); i = next++) {
            const AssetRow& row = rows[i];
            std::string path = inFolder(folder, row.file);
            engine::WriteResult written =
                row.isSound()
                    ? engine::writeFileAtomically(path, placeholderSound(row.file))
                    : engine::savePng(drawPlaceholder(row.file, row.width, row.height, row.look),
                                      path, true);
            if (!written.ok) {
                std::lock_guard lock(failureLock);
                if (failure.empty()) failure = path + ": " + written.error;
            }
        }
    };
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    std::vector<std::thread> threads;
    for (unsigned n = 1; n < workers; ++n)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    if (!failure.empty()) return {false, failure, 0, 0};

    MakeResult result;
    result.ok = true;
    for (const AssetRow& row : rows)
        ++(row.isSound() ? result.sounds : result.pictures);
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
