/*
 * Makes the pack in three stages: load the templates the wanted rows need, let pool workers draw
 * or synthesise and write the files, then lay out the contact sheets. Workers share a row counter
 * and one failure message, and leave each picture in the slot of its row so that writeSheets can
 * reuse it. A failing row does not stop the others, but any failure makes the call fail before the
 * sheets.
 */
#include "AssetPack.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "art/LabelStamp.h"
#include "art/PackSheet.h"
#include "art/TemplateLibrary.h"
#include "engine/AtomicFile.h"
#include "engine/Image.h"
#include "engine/WorkerPool.h"
#include "sound/SoundSynth.h"

namespace assettools {

namespace {

constexpr int kMaxHelpers = 3;  // beyond this the disk, not the drawing, sets the pace
constexpr const char* kSheetFolder = "contact";

std::string inFolder(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

}  // namespace

namespace {

// An empty `only` picks every row; otherwise it is a case-sensitive substring. Template loading,
// drawing and counting all ask this function, so they agree on the selection.
bool wanted(const AssetRow& row, const std::string& only) {
    return only.empty() || row.file.find(only) != std::string::npos ||
           row.look.find(only) != std::string::npos;
}

// One sheet per template, its pictures in manifest order.
MakeResult writeSheets(const std::vector<AssetRow>& rows,
                       const std::vector<engine::Image>& pictures, const std::string& folder) {
    // Entries point into `pictures`, which must stay in place until the sheets are drawn. The map
    // also gives the sheets a fixed order, by template name.
    std::map<std::string, std::vector<SheetEntry>> families;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].isSound())
            families[rows[i].picture.name].push_back({rows[i].file, &pictures[i]});
    std::string sheets = inFolder(folder, kSheetFolder);
    std::error_code error;
    std::filesystem::create_directories(sheets, error);
    // The error is tested rather than the return value, which is false as well when the folder
    // already exists.
    if (error) return {false, "cannot create " + sheets + ": " + error.message(), 0, 0, 0};
    MakeResult result{true, {}, 0, 0, 0};
    for (const auto& [name, entries] : families) {
        std::string path = inFolder(sheets, name + ".png");
        engine::WriteResult written = engine::savePng(drawPackSheet(entries), path, true);
        if (!written.ok) return {false, path + ": " + written.error, 0, 0, 0};
        ++result.sheets;
    }
    return result;
}

}  // namespace

MakeResult makePack(const std::vector<AssetRow>& rows, const std::string& folder,
                    const MakeOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "cannot create " + folder + ": " + error.message(), 0, 0, 0};
    std::vector<AssetRow> wantedRows;
    for (const AssetRow& row : rows)
        if (wanted(row, options.only)) wantedRows.push_back(row);
    // Loaded before the workers start, because they all draw from this one library.
    TemplateLibrary::LoadResult templates = TemplateLibrary::load(options.templates, wantedRows);
    if (!templates.ok) return {false, templates.error, 0, 0, 0};

    // Sized up front with a slot per manifest row, so each worker writes to its own index without
    // a lock. Slots of sounds and of skipped rows stay empty.
    std::vector<engine::Image> pictures(rows.size());
    // Files are independent, so workers take rows in turn; the bytes do not depend on which
    // worker made them.
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto fail = [&](const std::string& what) {
        std::lock_guard lock(failureLock);
        // The first failure in time is kept, so with several bad rows the one reported can differ
        // between runs.
        if (failure.empty()) failure = what;
    };
    auto work = [&] {
        // next++ hands out each index once. With three rows and two workers, 0, 1 and 2 are shared
        // out, then each worker draws a number past the end and stops.
        for (size_t i = next++; i < rows.size(); i = next++) {
            const AssetRow& row = rows[i];
            if (!wanted(row, options.only)) continue;
            std::string path = inFolder(folder, row.file);
            if (row.isSound()) {
                SynthResult sound = synthesizeSound(row.look);
                if (!sound.ok) {
                    fail(row.file + ": " + sound.error);
                    continue;
                }
                engine::WriteResult written = engine::writeFileAtomically(path, sound.wav);
                if (!written.ok) fail(path + ": " + written.error);
                continue;
            }
            SvgRenderResult drawn = templates.library.draw(row);
            if (!drawn.ok) {
                fail(drawn.error);
                continue;
            }
            // Stamped before saving and before the move below, so both the file and the contact
            // sheet show the name.
            if (options.labels) stampLabel(drawn.image, row.file);
            engine::WriteResult written = engine::savePng(drawn.image, path, true);
            if (!written.ok) fail(path + ": " + written.error);
            pictures[i] = std::move(drawn.image);
        }
    };
    // `work` holds references to locals, and `failure` is read below without the lock, so run must
    // not return before every worker has finished.
    engine::WorkerPool::shared().run(kMaxHelpers, work);
    if (!failure.empty()) return {false, failure, 0, 0, 0};

    MakeResult result{true, {}, 0, 0, 0};
    if (options.only.empty()) {
        // This assignment replaces the whole result, so the picture and sound counts have to be
        // added afterwards. With `only` set, some slots are empty and sheets are left out.
        result = writeSheets(rows, pictures, folder);
        if (!result.ok) return result;
    }
    for (const AssetRow& row : rows)
        if (wanted(row, options.only)) ++(row.isSound() ? result.sounds : result.pictures);
    return result;
}

}  // namespace assettools
