#include "AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The page's top outline: from x on, `width` columns are taken down to row `y`.
struct Segment {
    int x, y, width;
};

class Skyline {
  public:
    explicit Skyline(int edge) : edge_(edge), segments_{{0, 0, edge}} {}

    // The top-left corner of the highest free spot for a w x h box, or nothing.
    std::optional<std::pair<int, int>> find(int w, int h) const {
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
            slot = {int(layout.pages.size()), spot->first + padding, spot->second + padding};
        }
        layout.slots.push_back(slot);
    }
    if (page) layout.pages.push_back(page->used());
    return layout;
}

}  // namespace engine
