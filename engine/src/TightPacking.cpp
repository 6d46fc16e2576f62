/*
 * Tries the same sorted boxes at a series of page widths and keeps the smallest result. Each trial
 * in packAtWidth starts with a new FreeSpace; for each box, find chooses a corner without changing
 * anything and take then cuts the box out of the free list. A trial places every box or yields
 * nothing.
 */
#include "TightPacking.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// The page widths tried: every step from the widest box to the edge, and the edge itself.
constexpr int kWidthStep = 16;

struct Rect {
    int x, y, w, h;
    bool contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
    // Strict comparisons: rectangles that only share an edge do not overlap, so boxes can sit
    // flush against each other.
    bool overlaps(const Rect& o) const {
        return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h;
    }
};

// The free space as maximal rectangles, which may overlap each other.
class FreeSpace {
  public:
    FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

    // The free rectangle a w x h box fills best, or nothing.
    std::optional<BoxPlace> find(int w, int h) const {
        std::optional<BoxPlace> best;
        int bestShort = std::numeric_limits<int>::max(), bestLong = bestShort;
        for (const Rect& r : free_) {
            if (w > r.w || h > r.h) continue;
            // A 30 x 20 box leaves 20 and 4 in a 50 x 24 rectangle, so its short side is 4; that
            // beats a 36 x 40 one, which leaves 6 and 20.
            const int shortSide = std::min(r.w - w, r.h - h), longSide = std::max(r.w - w, r.h - h);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = BoxPlace{r.x, r.y};
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        return best;
    }

    // The strips kept run the full height or width of the old rectangle and so overlap: a 30 x 20
    // box in the corner of a 100 x 100 space leaves one of 70 x 100 and one of 100 x 80.
    void take(const Rect& box) {
        std::vector<Rect> next;
        for (const Rect& r : free_) {
            if (!r.overlaps(box)) {
                next.push_back(r);
                continue;
            }
            // What is left of r on each side of the box.
            if (box.x > r.x) next.push_back({r.x, r.y, box.x - r.x, r.h});
            if (box.x + box.w < r.x + r.w)
                next.push_back({box.x + box.w, r.y, r.x + r.w - box.x - box.w, r.h});
            if (box.y > r.y) next.push_back({r.x, r.y, r.w, box.y - r.y});
            if (box.y + box.h < r.y + r.h)
                next.push_back({r.x, box.y + box.h, r.w, r.y + r.h - box.y - box.h});
        }
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            // Two equal rectangles contain each other; j < i drops only the later one, where
            // dropping both would lose the space.
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside =
                    j != i && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
            if (!inside) free_.push_back(next[i]);
        }
    }

  private:
    std::vector<Rect> free_;
};

std::optional<TightLayout> packAtWidth(const std::vector<PictureSize>& boxes,
                                       const std::vector<size_t>& order, int width, int height) {
    FreeSpace space(width, height);
    TightLayout layout;
    layout.places.resize(boxes.size());
    for (size_t i : order) {
        const PictureSize& box = boxes[i];
        const std::optional<BoxPlace> place = space.find(box.width, box.height);
        if (!place) return std::nullopt;
        space.take({place->x, place->y, box.width, box.height});
        // Stored under the box's own index, not its turn in the sort, so places match the input.
        layout.places[i] = *place;
        layout.page.width = std::max(layout.page.width, place->x + box.width);
        layout.page.height = std::max(layout.page.height, place->y + box.height);
    }
    return layout;
}

size_t area(const PictureSize& size) {
    return size_t(size.width) * size_t(size.height);
}

}  // namespace

std::optional<TightLayout> packTightly(const std::vector<PictureSize>& boxes, int pageEdge) {
    int widest = 0;
    for (const PictureSize& box : boxes) {
        if (box.width > pageEdge || box.height > pageEdge) return std::nullopt;
        widest = std::max(widest, box.width);
    }
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return boxes[a].height > boxes[b].height ||
               (boxes[a].height == boxes[b].height && boxes[a].width > boxes[b].width);
    });
    std::optional<TightLayout> best;
    // The last step is cut to the edge: from 100 with an edge of 120 the widths are 100, 116 and
    // 120, then 121 ends the loop. With min alone the width would stay at 120 for ever.
    for (int width = widest; width <= pageEdge;
         width = width == pageEdge ? pageEdge + 1 : std::min(width + kWidthStep, pageEdge)) {
        std::optional<TightLayout> layout = packAtWidth(boxes, order, width, pageEdge);
        if (layout && (!best || area(layout->page) < area(best->page))) best = std::move(layout);
    }
    return best;
}

}  // namespace engine
