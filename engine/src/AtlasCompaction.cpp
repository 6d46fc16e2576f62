#include "AtlasCompaction.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "AtlasPages.h"
#include "TightPacking.h"
#include "engine/Texture.h"

namespace engine {
namespace {

size_t area(const PictureSize& size) {
    return size_t(size.width) * size_t(size.height);
}

// The held pictures' new places, when packing them afresh saves enough of the page.
std::optional<TightLayout> smallerLayout(const AtlasPageRecipe& recipe) {
    std::vector<PictureSize> boxes;
    for (const AtlasMember& m : recipe.members)
        boxes.push_back({m.size.width + 2 * kAtlasPadding, m.size.height + 2 * kAtlasPadding});
    std::optional<TightLayout> layout =
        packTightly(boxes, std::min(kAtlasPageEdge, Texture::maxEdge()));
    if (!layout || double(area(layout->page)) > kCompactedPageShare * double(area(recipe.size)))
        return std::nullopt;
    return layout;
}

// The page's held pictures copied onto a new one in their new places; nothing when a copy
// cannot be made (the old page then stays as it is).
std::shared_ptr<Texture> copyOnto(DecodePool& pool, const std::shared_ptr<Texture>& old,
                                  const AtlasPageRecipe& recipe, const TightLayout& layout,
                                  AtlasPageRecipe& moved) {
    std::shared_ptr<Texture> page =
        Texture::storage(layout.page.width, layout.page.height, "atlas page");
    moved.size = layout.page;
    std::vector<PagePlacement> placements;
    for (size_t i = 0; i < recipe.members.size(); ++i) {
        const AtlasMember& from = recipe.members[i];
        AtlasMember to = from;
        to.x = layout.places[i].x + kAtlasPadding;
        to.y = layout.places[i].y + kAtlasPadding;
        moved.members.push_back(to);
        placements.push_back({page.get(), to, nullptr, old.get(), from.x, from.y});
    }
    const bool copied = placeAsDecoded(pool, std::move(placements), {}).empty();
    return copied ? page : nullptr;
}

}  // namespace

void compactAtlasPages(DecodePool& pool) {
    // Remembered after the walk, which points into the list of pages.
    std::vector<std::pair<std::shared_ptr<Texture>, AtlasPageRecipe>> made;
    for (const HeldAtlasPage& held : heldAtlasPages()) {
        AtlasPageRecipe& recipe = *held.recipe;
        if (recipe.members.size() >= recipe.laidOut) continue;
        recipe.laidOut = recipe.members.size();
        if (recipe.members.empty()) continue;
        const std::optional<TightLayout> layout = smallerLayout(recipe);
        if (!layout) continue;
        AtlasPageRecipe moved;
        const std::shared_ptr<Texture> page = copyOnto(pool, held.page, recipe, *layout, moved);
        if (!page) continue;
        for (const AtlasMember& m : moved.members)
            m.region.lock()->settleOnPage(page, m.x, m.y);
        recipe.members.clear();
        made.emplace_back(page, std::move(moved));
    }
    for (auto& [page, recipe] : made)
        rememberAtlasPage(page, std::move(recipe));
}

}  // namespace engine
