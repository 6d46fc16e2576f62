#include "PictureBatch.h"

#include <algorithm>
#include <utility>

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
    // Taken first: what the commit does may ask for GL names again.
    std::vector<Waiting> batch = std::move(waiting_);
    waiting_.clear();
    hitAt_.clear();
    const size_t pending = std::exchange(pending_, 0);
    const bool sameScene = !std::exchange(sceneChanged_, false) && forFrame;
    if (pending == 0) return;  // hits alone stay where they are
    if (sameScene) {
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
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<DecodePool::Job>> jobs;
    std::vector<PictureSize> sizes;
    std::vector<bool> moving;
    bool anyPending = false;
    for (Waiting& w : batch) {
        auto texture = w.texture.lock();
        if (!texture) continue;
        if (w.moving && !isAtlasMember(*texture->page(), texture->filePath(), texture->pageX(),
                                       texture->pageY()))
            continue;
        anyPending = anyPending || !w.moving;
        sizes.push_back({texture->width(), texture->height()});
        textures.push_back(std::move(texture));
        jobs.push_back(std::move(w.job));
        moving.push_back(w.moving);
    }
    if (!anyPending) return;  // the scene let go of its new pictures: nothing to gather around
    scenePictures_.clear();   // all of them are here now, or stay where they were
    const AtlasLayout layout =
        packAtlas(sizes, std::min(kAtlasPageEdge, Texture::maxEdge()), kAtlasPadding);

    std::vector<std::shared_ptr<Texture>> pages;
    for (const PictureSize& size : layout.pages)
        pages.push_back(Texture::storage(size.width, size.height, "atlas page"));
    std::vector<std::string> paths;
    for (size_t i = 0; i < textures.size(); ++i)
        paths.push_back(moving[i] ? textures[i]->filePath() : jobs[i]->path);
    std::vector<PagePlacement> placements;
    std::vector<size_t> placementOf(textures.size());
    for (size_t i = 0; i < textures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        if (slot.page == AtlasSlot::kOwnTexture) continue;
        placementOf[i] = placements.size();
        PagePlacement placement{
            pages[size_t(slot.page)].get(), {paths[i], slot.x, slot.y, sizes[i]}, jobs[i]};
        if (moving[i]) {
            placement.from = textures[i]->page().get();
            placement.fromX = textures[i]->pageX();
            placement.fromY = textures[i]->pageY();
        }
        placements.push_back(std::move(placement));
    }
    std::set<const DecodePool::Job*> failed;
    const std::set<size_t> notCopied = placeAsDecoded(
        pool_, std::move(placements),
        [&](const PagePlacement&, const DecodePool::Job& job) { failed.insert(&job); });

    // Where each picture ends: on a new page, a texture of its own (too big for a page, or the
    // placeholder), or (a moving picture too big for a page now, or that could not be copied)
    // still where it was.
    std::vector<bool> onPage(textures.size());
    std::vector<AtlasPageRecipe> recipes(layout.pages.size());
    for (size_t p = 0; p < layout.pages.size(); ++p)
        recipes[p].size = layout.pages[p];
    for (size_t i = 0; i < textures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        const bool placed = slot.page != AtlasSlot::kOwnTexture;
        const bool copied = moving[i] && notCopied.count(placementOf[i]) == 0;
        const bool uploaded = !moving[i] && failed.count(jobs[i].get()) == 0;
        onPage[i] = placed && (copied || uploaded);
        if (!onPage[i]) continue;
        recipes[size_t(slot.page)].members.push_back({paths[i], slot.x, slot.y, sizes[i]});
        if (!moving[i]) continue;
        const std::shared_ptr<Texture>& old = textures[i]->page();
        leaveAtlasPage(*old, textures[i]->filePath(), textures[i]->pageX(), textures[i]->pageY());
        retired_.push_back(old);
    }
    for (size_t p = 0; p < pages.size(); ++p)
        rememberAtlasPage(pages[p], std::move(recipes[p]));

    for (size_t i = 0; i < textures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        if (onPage[i]) {
            textures[i]->settleOnPage(pages[size_t(slot.page)], slot.x, slot.y);
            scenePictures_.push_back(textures[i]);
            continue;
        }
        if (moving[i]) continue;
        pool_.wait(*jobs[i]);
        if (decodedAsHeader(sizes[i], jobs[i]->result)) {
            textures[i]->settleAlone(jobs[i]->result.image);
            continue;
        }
        reportFailure(*jobs[i]);
        showPlaceholder(*textures[i]);
    }
}

}  // namespace engine
