/*
 * Packs in two passes. packAtlas decides which page each picture goes on by fitting padded boxes
 * under a Skyline, then tighten repacks the boxes of each page and overwrites their places,
 * without moving a picture to another page. Boxes include the padding throughout; slots point
 * inside it.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "TightPacking.h"

namespace engine {
namespace {

// The page's top outline: from x on, `width` columns are taken down to row `y`.
struct Segment {
    int x, y, width;
};

// The segments run left to right without gaps from 0 to the edge, and only the space below them
// counts as free: a hole that a box covers is lost to this pass.
class Skyline {
  public:
    explicit Skyline(int edge) : edge_(edge), segments_{{0, 0, edge}} {}

    // The top-left corner of the highest free spot for a w x h box, or nothing.
    std::optional<std::pair<int, int>> find(int w, int h) const {
        // A box rests below the lowest outline it spans. With edge 10 and a 4 x 3 box already at
        // the left, a 5 x 2 box gets y 3 at x 0 but y 0 at x 4, so (4, 0) wins. Ties keep the
        // leftmost spot.
        int bestX = 0, bestY = std::numeric_limits<int>::max();
        for (size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > edge_) break;
            int y = 0;
            for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j)
                y = std::max(y, segments_[j].y);
            if (y + h <= edge_ && y < bestY) {
                bestX = x;
                bestY = y;
            }
        }
        if (bestY == std::numeric_limits<int>::max()) return std::nullopt;
        return std::pair{bestX, bestY};
    }

    void take(int x, int y, int w, int h) {
        // Taking that 5 x 2 box at (4, 0) cuts the segment of width 6 into one of width 5 at y 2
        // and a rest of width 1 at y 0.
        std::vector<Segment> next;
        bool placed = false;
        for (const Segment& s : segments_) {
            const int end = s.x + s.width;
            if (end <= x) {
                next.push_back(s);
                continue;
            }
            if (!placed) {
                if (s.x < x) next.push_back({s.x, s.y, x - s.x});
                next.push_back({x, y + h, w});
                placed = true;
            }
            const int from = std::max(s.x, x + w);
            if (end > from) next.push_back({from, s.y, end - from});
        }
        segments_.clear();
        for (const Segment& s : next) {
            if (!segments_.empty() && segments_.back().y == s.y)
                segments_.back().width += s.width;
            else
                segments_.push_back(s);
        }
        used_.width = std::max(used_.width, x + w);
        used_.height = std::max(used_.height, y + h);
    }

    PictureSize used() const { return used_; }

  private:
    int edge_;
    std::vector<Segment> segments_;
    PictureSize used_;
};

}  // namespace

namespace {

// Each page's pictures laid again as tightly as they go, where that fits the page.
void tighten(AtlasLayout& layout, const std::vector<PictureSize>& pictures, int pageEdge,
             int padding) {
    // Slots without a page hold -1 and so match no page here. Where the tight packing fails, the
    // page keeps its skyline places and size.
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        std::vector<size_t> members;
        std::vector<PictureSize> boxes;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (layout.slots[i].page == int(page)) {
                members.push_back(i);
                boxes.push_back(
                    {pictures[i].width + 2 * padding, pictures[i].height + 2 * padding});
            }
        const std::optional<TightLayout> tight = packTightly(boxes, pageEdge);
        if (!tight) continue;
        layout.pages[page] = tight->page;
        for (size_t m = 0; m < members.size(); ++m)
            layout.slots[members[m]] = {int(page), tight->places[m].x + padding,
                                        tight->places[m].y + padding};
    }
}

}  // namespace

AtlasLayout packAtlas(const std::vector<PictureSize>& pictures, int pageEdge, int padding) {
    AtlasLayout layout;
    std::optional<Skyline> page;
    for (const PictureSize& picture : pictures) {
        const int w = picture.width + 2 * padding, h = picture.height + 2 * padding;
        AtlasSlot slot;
        if (w <= pageEdge && h <= pageEdge) {
            auto spot = page ? page->find(w, h) : std::nullopt;
            if (!spot) {
                if (page) layout.pages.push_back(page->used());
                page.emplace(pageEdge);
                // What fits a page fits an empty one at its top-left corner.
                spot = std::pair{0, 0};
            }
            page->take(spot->first, spot->second, w, h);
            // The open page joins `pages` only when it closes, so the current count is its index:
            // 0 while the first is being filled.
            slot = {int(layout.pages.size()), spot->first + padding, spot->second + padding};
        }
        layout.slots.push_back(slot);
    }
    // The last page must be closed before tighten, which walks `pages`.
    if (page) layout.pages.push_back(page->used());
    tighten(layout, pictures, pageEdge, padding);
    return layout;
}

}  // namespace engine
