/*
 * Keeps a list of live pages with the recipe of each, and fills pages from decodes or from other
 * pages. A page enters through rememberAtlasPage, loses members as they move or are let go, and
 * drops out of the list after its texture dies. placeAsDecoded does the pixel work both for
 * placing pictures and for rebuildAtlasPages, which goes back to the files named in the recipes.
 */
#include "AtlasPages.h"

#include <algorithm>
#include <cstring>

#include "PictureReports.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

constexpr size_t kChannels = 4;

// The weak pointer lets a page die while it is still listed; dead entries are swept out later by
// forgetDeadPages.
struct LivePage {
    std::weak_ptr<Texture> texture;
    AtlasPageRecipe recipe;
};

std::vector<LivePage>& livePages() {
    static std::vector<LivePage> pages;
    return pages;
}

// An expired entry locks to null and so never matches. The pointer returned is into the list and
// holds only until a page is added or erased.
LivePage* livePage(const Texture& page) {
    for (LivePage& live : livePages())
        if (live.texture.lock().get() == &page) return &live;
    return nullptr;
}

std::vector<AtlasMember>::iterator findMember(std::vector<AtlasMember>& members,
                                              const std::string& path, int x, int y) {
    return std::find_if(members.begin(), members.end(), [&](const AtlasMember& m) {
        return m.path == path && m.x == x && m.y == y;
    });
}

void forgetDeadPages() {
    std::erase_if(livePages(), [](const LivePage& p) { return p.texture.expired(); });
}

// Nothing shows a picture that was let go: its place is free, and a rebuild skips it.
void forgetReleasedMembers(AtlasPageRecipe& recipe) {
    std::erase_if(recipe.members, [](const AtlasMember& m) { return m.region.expired(); });
}

// Does no bounds check: the coordinates must lie inside the picture, which strip ensures by
// clamping.
const uint8_t* pixel(const Image& image, int x, int y) {
    return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * kChannels];
}

// A border strip: `length` pixels read from `from` onwards in steps of `step` pixels, each
// repeated across the border's thickness (rows for a top or bottom strip, columns for a side).
Image strip(const Image& picture, int fromX, int fromY, int stepX, int stepY, int length,
            bool across) {
    Image s;
    s.width = across ? length : kAtlasPadding;
    s.height = across ? kAtlasPadding : length;
    s.rgba.resize(size_t(s.width) * size_t(s.height) * kChannels);
    for (int i = 0; i < length; ++i) {
        // Clamping is what fills the corners: for a picture 3 pixels wide, a top strip of length 5
        // starting at -1 reads columns 0, 0, 1, 2, 2.
        const int x = std::clamp(fromX + i * stepX, 0, picture.width - 1);
        const int y = std::clamp(fromY + i * stepY, 0, picture.height - 1);
        for (int t = 0; t < kAtlasPadding; ++t) {
            const int sx = across ? i : t, sy = across ? t : i;
            std::memcpy(&s.rgba[(size_t(sy) * size_t(s.width) + size_t(sx)) * kChannels],
                        pixel(picture, x, y), kChannels);
        }
    }
    return s;
}

// The picture and its border, extruded from its edge pixels (corners from its corners).
void upload(Texture& page, const AtlasMember& member, const Image& picture) {
    // The top and bottom strips carry the corners, so the side strips are only as tall as the
    // picture. A 10 x 6 picture at (1, 1) gets 12 x 1 strips at (0, 0) and (0, 7), and 1 x 6
    // strips at (0, 1) and (11, 1). The picture must have its member's size, or it would write
    // over its neighbours.
    const int x = member.x, y = member.y, w = picture.width, h = picture.height;
    const int p = kAtlasPadding;
    page.uploadPart(picture, x, y);
    page.uploadPart(strip(picture, -p, 0, 1, 0, w + 2 * p, true), x - p, y - p);
    page.uploadPart(strip(picture, -p, h - 1, 1, 0, w + 2 * p, true), x - p, y + h);
    page.uploadPart(strip(picture, 0, 0, 0, 1, h, false), x - p, y);
    page.uploadPart(strip(picture, w - 1, 0, 0, 1, h, false), x + w, y);
}

}  // namespace

bool decodedAsHeader(const PictureSize& header, const ImageResult& decoded) {
    return decoded.ok && decoded.image.width == header.width &&
           decoded.image.height == header.height;
}

std::set<size_t> placeAsDecoded(
    DecodePool& pool, std::vector<PagePlacement> placements,
    const std::function<void(const PagePlacement&, const DecodePool::Job&)>& failed) {
    std::set<size_t> notCopied;
    std::vector<std::shared_ptr<DecodePool::Job>> unfinished;
    for (size_t i = 0; i < placements.size(); ++i) {
        const PagePlacement& placement = placements[i];
        // A placement without a job must have `from` set, as it is dereferenced below.
        if (placement.job) {
            unfinished.push_back(placement.job);
            continue;
        }
        const int p = kAtlasPadding;
        const AtlasMember& m = placement.member;
        // The rectangle is grown by the border on both pages, so the border comes along without
        // being extruded again: a 10 x 6 picture at (1, 1) is copied as 12 x 8 from (0, 0).
        if (!placement.page->copyPart(*placement.from, placement.fromX - p, placement.fromY - p,
                                      m.size.width + 2 * p, m.size.height + 2 * p, m.x - p,
                                      m.y - p))
            notCopied.insert(i);
    }
    while (!unfinished.empty()) {
        std::shared_ptr<DecodePool::Job> job = pool.next(unfinished);
        // The first placement with this job is taken, so each decoded picture needs a job of its
        // own.
        auto placement = std::find_if(placements.begin(), placements.end(),
                                      [&](const PagePlacement& p) { return p.job == job; });
        // The size is checked before uploading because the place was reserved from the header.
        // `failed` may be empty only when no placement has a job, as in compaction; calling an
        // empty function throws.
        if (decodedAsHeader(placement->member.size, job->result))
            upload(*placement->page, placement->member, job->result.image);
        else
            failed(*placement, *job);
        // Its pixels are on the GPU now, or of no use: no need to hold them until the last.
        job->result.image = Image{};
    }
    return notCopied;
}

// Both the sweep and the push can move list entries, which breaks recipe pointers handed out by
// heldAtlasPages. Don't call this while walking that result.
void rememberAtlasPage(const std::shared_ptr<Texture>& page, AtlasPageRecipe recipe) {
    forgetDeadPages();
    // Compaction passes over a page until its member count falls below this: with 8 laid out, it
    // looks again once 7 are left.
    recipe.laidOut = recipe.members.size();
    livePages().push_back({page, std::move(recipe)});
}

bool isAtlasMember(const Texture& page, const std::string& path, int x, int y) {
    LivePage* live = livePage(page);
    return live && findMember(live->recipe.members, path, x, y) != live->recipe.members.end();
}

void leaveAtlasPage(const Texture& page, const std::string& path, int x, int y) {
    // `laidOut` stays as it was, so compaction notices that the page lost a picture. An unknown
    // page or member is ignored.
    if (LivePage* live = livePage(page)) {
        auto member = findMember(live->recipe.members, path, x, y);
        if (member != live->recipe.members.end()) live->recipe.members.erase(member);
    }
}

std::vector<HeldAtlasPage> heldAtlasPages() {
    forgetDeadPages();
    std::vector<HeldAtlasPage> held;
    // The shared pointers keep the pages alive for as long as the caller holds the result, but the
    // recipes still belong to the list.
    for (LivePage& live : livePages()) {
        forgetReleasedMembers(live.recipe);
        held.push_back({live.texture.lock(), &live.recipe});
    }
    return held;
}

bool isAtlasPage(const Texture& texture) {
    return livePage(texture) != nullptr;
}

size_t heldAtlasPictureBytes() {
    // Counted by region, so a picture listed in two recipes adds its bytes once. Borders and free
    // space are left out: a 10 x 6 picture counts 240 bytes.
    std::set<const Texture*> counted;
    size_t bytes = 0;
    for (const HeldAtlasPage& held : heldAtlasPages())
        for (const AtlasMember& m : held.recipe->members)
            if (counted.insert(m.region.lock().get()).second)
                bytes += size_t(m.size.width) * size_t(m.size.height) * kChannels;
    return bytes;
}

void rebuildAtlasPages(DecodePool& pool) {
    forgetDeadPages();
    // Every page's decodes queued first, so that the pool works on all of them at once.
    std::vector<PagePlacement> placements;
    // Placements hold raw page pointers, so these references keep the pages alive until the last
    // upload.
    std::vector<std::shared_ptr<Texture>> held;
    for (LivePage& live : livePages()) {
        forgetReleasedMembers(live.recipe);
        std::shared_ptr<Texture>& page = held.emplace_back(live.texture.lock());
        // Storage of the recipe's size has to exist before any upload, and it keeps the members'
        // old places valid.
        page->allocate(live.recipe.size.width, live.recipe.size.height);
        for (const AtlasMember& member : live.recipe.members)
            placements.push_back(
                {page.get(), member,
                 pool.decode(member.path, size_t(member.size.width) * size_t(member.size.height))});
    }
    // A file that broke since its first load: its place shows the placeholder, and it is
    // logged at the first reload only.
    placeAsDecoded(pool, std::move(placements),
                   [](const PagePlacement& placement, const DecodePool::Job& job) {
                       // The placeholder is made at the member's size, so it fills exactly the
                       // place and border of the picture it stands in for.
                       const AtlasMember& m = placement.member;
                       upload(*placement.page, m, placeholderImage(m.size.width, m.size.height));
                       if (firstReportOf(job.path))
                           log("texture cache: cannot reload '%s'", job.path.c_str());
                   });
}

}  // namespace engine
