#include "PictureBatch.h"

#include <algorithm>

#include "AtlasPacker.h"
#include "AtlasPages.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

void PictureBatch::add(const std::shared_ptr<Texture>& pending, std::string path) {
    const size_t pixels = size_t(pending->width()) * size_t(pending->height());
    waiting_.push_back({pending, pool_.decode(std::move(path), pixels)});
}

void PictureBatch::reportFailure(const DecodePool::Job& job) {
    if (!reported_.insert(job.path).second) return;
    log("texture cache: cannot decode '%s' (%s); showing a placeholder", job.path.c_str(),
        job.result.ok ? "its size differs from its header's" : job.result.error.c_str());
}

void PictureBatch::commit() {
    if (waiting_.empty()) return;
    // Taken first: what the commit does may ask for GL names again.
    std::vector<Waiting> batch = std::move(waiting_);
    waiting_.clear();
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<DecodePool::Job>> jobs;
    std::vector<PictureSize> sizes;
    for (Waiting& w : batch)
        if (auto texture = w.texture.lock()) {
            sizes.push_back({texture->width(), texture->height()});
            textures.push_back(std::move(texture));
            jobs.push_back(std::move(w.job));
        }
    const AtlasLayout layout =
        packAtlas(sizes, std::min(kAtlasPageEdge, Texture::maxEdge()), kAtlasPadding);

    std::vector<AtlasPageRecipe> recipes(layout.pages.size());
    std::vector<std::shared_ptr<Texture>> pages;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        recipes[p].size = layout.pages[p];
        pages.push_back(
            Texture::storage(layout.pages[p].width, layout.pages[p].height, "atlas page"));
    }
    std::vector<PagePlacement> placements;
    for (size_t i = 0; i < textures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        if (slot.page == AtlasSlot::kOwnTexture) continue;
        const AtlasMember member{jobs[i]->path, slot.x, slot.y, sizes[i]};
        recipes[size_t(slot.page)].members.push_back(member);
        placements.push_back({pages[size_t(slot.page)].get(), member, jobs[i]});
    }
    placeAsDecoded(pool_, std::move(placements),
                   [this](const DecodePool::Job& job) { reportFailure(job); });
    for (size_t p = 0; p < pages.size(); ++p)
        rememberAtlasPage(pages[p], std::move(recipes[p]));

    for (size_t i = 0; i < textures.size(); ++i) {
        const AtlasSlot& slot = layout.slots[i];
        if (slot.page != AtlasSlot::kOwnTexture) {
            textures[i]->settleOnPage(pages[size_t(slot.page)], slot.x, slot.y);
            continue;
        }
        pool_.wait(*jobs[i]);
        const AtlasMember alone{jobs[i]->path, 0, 0, sizes[i]};
        Image spare;
        const Image& picture = memberPicture(alone, jobs[i]->result, spare);
        textures[i]->settleAlone(picture);
        if (&picture == &spare) {
            reportFailure(*jobs[i]);
            textures[i]->retainImage(spare);  // no file gives it back
        }
    }
}

}  // namespace engine
