#include "PictureBatch.h"

#include <algorithm>
#include <utility>

#include "AtlasCompaction.h"
#include "AtlasPacker.h"
#include "AtlasPages.h"
#include "PictureReports.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

void PictureBatch::add(const std::shared_ptr<Texture>& pending, std::string path) {
    ++pending_;
    const size_t pixels = size_t(pending->width()) * size_t(pending->height());
    waiting_.push_back({pending, pool_.decode(std::move(path), pixels)});
}

void PictureBatch::hit(const std::shared_ptr<Texture>& texture) {
    // Own textures, placeholders and pictures still pending stay as they are.
    if (!texture->isRegion() || texture->filePath().empty()) return;
    auto [at, fresh] = hitAt_.try_emplace(texture.get(), waiting_.size());
    // Recorded already, unless a dead texture had its address.
    if (!fresh && !waiting_[at->second].texture.expired()) return;
    at->second = waiting_.size();
    // Copied from its old page at the commit, if the commit makes a page.
    waiting_.push_back({texture, nullptr, true});
}

void PictureBatch::reportFailure(const DecodePool::Job& job) {
    if (!firstReportOf(job.path)) return;
    log("texture cache: cannot decode '%s' (%s); showing a placeholder", job.path.c_str(),
        job.result.ok ? "its size differs from its header's" : job.result.error.c_str());
}

void PictureBatch::showPlaceholder(Texture& texture) {
    const Image placeholder = placeholderImage();
    texture.settleAlone(placeholder);
    texture.retainImage(placeholder);
    // Nothing for a reload to read again, nor for a hit to move onto a page.
    texture.setFilePath("");
}

void PictureBatch::commit(bool forFrame) {
    retired_.clear();
    commitWaiting(forFrame);
    if (!forFrame) return;
    // Before a frame no quad is queued yet: the pages that pictures left can go at once, and
    // those that lost many are laid out again.
    retired_.clear();
    compactAtlasPages(pool_);
}

void PictureBatch::commitWaiting(bool forFrame) {
    // Taken first: what the commit does may ask for GL names again.
    std::vector<Waiting> batch = std::move(waiting_);
    waiting_.clear();
    hitAt_.clear();
    const size_t pending = std::exchange(pending_, 0);
    const bool sameScene = !std::exchange(sceneChanged_, false) && forFrame;
    if (pending == 0) return;  // hits alone stay where they are
    if (sameScene) takeSceneAlong(batch);
    std::vector<Entry> entries = gather(batch);
    const bool anyPending =
        std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.moving; });
    if (!anyPending) return;  // the scene let go of its new pictures: nothing to gather around
    scenePictures_.clear();   // all of them are here now, or stay where they were
    const std::vector<std::shared_ptr<Texture>> pages = pack(entries);
    place(entries, pages);
    settle(entries, pages);
}

void PictureBatch::takeSceneAlong(std::vector<Waiting>& batch) const {
    // The scene's earlier pictures first, in their order, unless hit again.
    std::vector<Waiting> earlier;
    for (const std::weak_ptr<Texture>& picture : scenePictures_)
        if (auto texture = picture.lock())
            if (!std::any_of(batch.begin(), batch.end(), [&](const Waiting& w) {
                    return w.moving && w.texture.lock() == texture;
                }))
                earlier.push_back({texture, nullptr, true});
    batch.insert(batch.begin(), std::make_move_iterator(earlier.begin()),
                 std::make_move_iterator(earlier.end()));
}

std::vector<PictureBatch::Entry> PictureBatch::gather(std::vector<Waiting>& batch) {
    std::vector<Entry> entries;
    for (Waiting& w : batch) {
        auto texture = w.texture.lock();
        if (!texture) continue;
        if (w.moving && !isAtlasMember(*texture->page(), texture->filePath(), texture->pageX(),
                                       texture->pageY()))
            continue;
        Entry entry;
        entry.size = {texture->width(), texture->height()};
        entry.path = w.moving ? texture->filePath() : w.job->path;
        entry.texture = std::move(texture);
        entry.job = std::move(w.job);
        entry.moving = w.moving;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::shared_ptr<Texture>> PictureBatch::pack(std::vector<Entry>& entries) {
    std::vector<PictureSize> sizes;
    for (const Entry& entry : entries)
        sizes.push_back(entry.size);
    const AtlasLayout layout =
        packAtlas(sizes, std::min(kAtlasPageEdge, Texture::maxEdge()), kAtlasPadding);
    std::vector<std::shared_ptr<Texture>> pages;
    for (const PictureSize& size : layout.pages)
        pages.push_back(Texture::storage(size.width, size.height, "atlas page"));
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].slot = layout.slots[i];
    return pages;
}

void PictureBatch::place(std::vector<Entry>& entries,
                         const std::vector<std::shared_ptr<Texture>>& pages) {
    std::vector<PagePlacement> placements;
    std::vector<Entry*> placed;
    for (Entry& entry : entries) {
        if (!entry.hasSlot()) continue;
        PagePlacement placement{pages[size_t(entry.slot.page)].get(),
                                {entry.path, entry.slot.x, entry.slot.y, entry.size, entry.texture},
                                entry.job};
        if (entry.moving) {
            placement.from = entry.texture->page().get();
            placement.fromX = entry.texture->pageX();
            placement.fromY = entry.texture->pageY();
        }
        placements.push_back(std::move(placement));
        placed.push_back(&entry);
    }
    std::set<const DecodePool::Job*> failed;
    const std::set<size_t> notCopied = placeAsDecoded(
        pool_, std::move(placements),
        [&](const PagePlacement&, const DecodePool::Job& job) { failed.insert(&job); });
    // Copied from its old page, or uploaded as decoded.
    for (size_t p = 0; p < placed.size(); ++p) {
        Entry& entry = *placed[p];
        entry.onPage = entry.moving ? notCopied.count(p) == 0 : failed.count(entry.job.get()) == 0;
    }
}

void PictureBatch::settle(const std::vector<Entry>& entries,
                          const std::vector<std::shared_ptr<Texture>>& pages) {
    std::vector<AtlasPageRecipe> recipes(pages.size());
    for (size_t p = 0; p < pages.size(); ++p)
        recipes[p].size = {pages[p]->width(), pages[p]->height()};
    for (const Entry& entry : entries) {
        if (!entry.onPage) continue;
        recipes[size_t(entry.slot.page)].members.push_back(
            {entry.path, entry.slot.x, entry.slot.y, entry.size, entry.texture});
        if (entry.moving) leaveOldPage(*entry.texture);
    }
    for (size_t p = 0; p < pages.size(); ++p)
        rememberAtlasPage(pages[p], std::move(recipes[p]));
    for (const Entry& entry : entries)
        settleOne(entry, pages);
}

void PictureBatch::leaveOldPage(const Texture& texture) {
    const std::shared_ptr<Texture>& old = texture.page();
    leaveAtlasPage(*old, texture.filePath(), texture.pageX(), texture.pageY());
    retired_.push_back(old);
}

// Where a picture ends: on a new page, a texture of its own (too big for a page, or the
// placeholder), or (a moving picture too big for a page now, or that could not be copied)
// still where it was.
void PictureBatch::settleOne(const Entry& entry,
                             const std::vector<std::shared_ptr<Texture>>& pages) {
    if (entry.onPage) {
        if (entry.job) entry.texture->setCoverage(entry.job->coverage);
        entry.texture->settleOnPage(pages[size_t(entry.slot.page)], entry.slot.x, entry.slot.y);
        scenePictures_.push_back(entry.texture);
        return;
    }
    if (entry.moving) return;
    pool_.wait(*entry.job);
    if (decodedAsHeader(entry.size, entry.job->result)) {
        entry.texture->settleAlone(entry.job->result.image);
        return;
    }
    reportFailure(*entry.job);
    showPlaceholder(*entry.texture);
}

}  // namespace engine
