/*
 * Records a scene as a list of quads, then draws them into a texture tile by tile, so the cost is
 * spread over several frames. prepare comes first because it sets the size that record and the
 * tiles use; after record, each fill draws the tiles needed now and enough others to keep to the
 * schedule. filled_ marks the tiles whose pixels are in the texture. drawFlat can show the page
 * before all are, replaying the quads for the unfinished rows.
 */
#include "TurnPage.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "gl/TextureFramebuffer.h"

namespace engine {
namespace {

constexpr const char* kSource = "page-turn";
// Linear filtering reads a pixel beyond what it shows.
constexpr float kFilterReach = 1;

struct PixelBounds {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// How far a tile's centre lies from `box`, along both axes.
float distance(const PixelRect& tile, const PixelBounds& box) {
    const float cx = float(tile.x) + float(tile.width) / 2;
    const float cy = float(tile.y) + float(tile.height) / 2;
    // An axis on which the centre lies within the box adds nothing: 10 pixels off along x alone
    // gives 10, and 5 more along y gives 15.
    return std::max({box.x0 - cx, cx - box.x1, 0.0f}) + std::max({box.y0 - cy, cy - box.y1, 0.0f});
}

bool overlaps(const PixelRect& tile, const PixelBounds& box) {
    return float(tile.x) < box.x1 && box.x0 < float(tile.x + tile.width) &&
           float(tile.y) < box.y1 && box.y0 < float(tile.y + tile.height);
}

}  // namespace

TurnPage::TurnPage() : surface_(std::make_unique<TextureFramebuffer>()) {}

TurnPage::~TurnPage() = default;

const std::shared_ptr<Texture>& TurnPage::texture() const {
    return surface_->texture();
}

bool TurnPage::prepare(Renderer& renderer) {
    width_ = renderer.surfaceWidth();
    height_ = renderer.surfaceHeight();
    bool fresh = false;
    if (!surface_->ensure(width_, height_, kSource, &fresh)) return false;
    // A fresh surface has none of the pixels drawn so far. The recorded quads remain, so the tiles
    // can be drawn again without another visit to the scene.
    if (fresh) filled_.fill(false);
    return true;
}

void TurnPage::record(Renderer& renderer, Scene* scene, int fillFrom) {
    quads_.clear();
    // Every quad is recorded, no pixel drawn: the tiles draw them.
    renderer.pushTarget(surface_->framebuffer(), width_, height_, Director::kDesignSize, &quads_,
                        PixelRect{0, 0, 0, 0});
    // Without a scene the page still counts as recorded, and its tiles show only the black that
    // drawArea clears to.
    if (scene) scene->visit(renderer, Affine{});
    renderer.popTarget();
    recorded_ = true;
    fillFrom_ = fillFrom;
}

PixelRect TurnPage::tile(int index) const {
    const int column = index % kTileColumns, row = index / kTileColumns;
    // A tile's end and its neighbour's start come from the same division, so tiles meet without
    // gap or overlap even when the size does not divide evenly: 10 pixels in 4 columns give edges
    // at 0, 2, 5, 7 and 10.
    const int x0 = width_ * column / kTileColumns, x1 = width_ * (column + 1) / kTileColumns;
    const int y0 = height_ * row / kTileRows, y1 = height_ * (row + 1) / kTileRows;
    return {x0, y0, x1 - x0, y1 - y0};
}

int TurnPage::filledCount() const {
    return int(std::count(filled_.begin(), filled_.end(), true));
}

int TurnPage::filledHeight() const {
    // Counts full rows from row 0 up to the first gap: with rows 0 and 2 full but row 1 not, the
    // result is the height of one row.
    int rows = 0;
    while (rows < kTileRows && std::all_of(filled_.begin() + rows * kTileColumns,
                                           filled_.begin() + (rows + 1) * kTileColumns,
                                           [](bool filled) { return filled; }))
        ++rows;
    return height_ * rows / kTileRows;
}

void TurnPage::drawFlat(Renderer& renderer) const {
    const Size design = Director::kDesignSize;
    const int filled = filledHeight();
    if (filled > 0) {
        // Copied pixel for pixel: the rows' edge falls on a pixel edge.
        const float top = design.height * float(filled) / float(height_);
        const Texture& t = *texture();
        const float v = t.v0() + (t.v1() - t.v0()) * float(filled) / float(height_);
        const QuadVertex quad[4] = {{0, 0, t.u0(), t.v0(), kOpaqueWhite},
                                    {design.width, 0, t.u1(), t.v0(), kOpaqueWhite},
                                    {0, top, t.u0(), v, kOpaqueWhite},
                                    {design.width, top, t.u1(), v, kOpaqueWhite}};
        renderer.addQuad(texture(), BlendFunc::copy(), quad);
    }
    if (filled >= height_) return;
    // Tiles already filled in these rows are drawn from the quads too, since the texture is used
    // only for the full rows before them.
    renderer.pushScissor({0, filled, width_, height_ - filled});
    quads_.draw(renderer);
    renderer.popTarget();
}

void TurnPage::fill(Renderer& renderer, Rect needed, int frame) {
    std::array<bool, kTiles> pick{};
    pickScheduled(needed, frame, pick);
    drawTiles(renderer, pick);
}

void TurnPage::pickScheduled(Rect needed, int frame, std::array<bool, kTiles>& pick) const {
    const Size design = Director::kDesignSize;
    const float sx = float(width_) / design.width, sy = float(height_) / design.height;
    const PixelBounds box{needed.minX() * sx - kFilterReach, needed.minY() * sy - kFilterReach,
                          needed.maxX() * sx + kFilterReach, needed.maxY() * sy + kFilterReach};
    const bool anyNeeded = needed.size.width > 0 && needed.size.height > 0;
    // Starts from the tiles already filled, so needed tiles use up the schedule's share. They are
    // picked even when that goes past it; the others only make up a shortfall.
    int picked = filledCount();
    std::vector<int> others;
    for (int i = 0; i < kTiles; ++i) {
        if (filled_[size_t(i)]) continue;
        if (anyNeeded && overlaps(tile(i), box)) {
            pick[size_t(i)] = true;
            ++picked;
        } else {
            others.push_back(i);
        }
    }
    // Where the fill should stand by the end of this frame.
    const int due = std::clamp(kTiles * (frame - fillFrom_ + 1), 0, kTiles * kFillFrames);
    // Rounded up, so some tiles are due from the first frame: 12 tiles over 5 frames would stand
    // at 3, 5, 8, 10 and 12. Before fillFrom_ the clamp gives 0, and only needed tiles are drawn.
    const int scheduled = (due + kFillFrames - 1) / kFillFrames;
    // The nearest tiles go first, ties in index order. With nothing needed the order stays row by
    // row from row 0, which is how filledHeight grows.
    if (anyNeeded)
        std::stable_sort(others.begin(), others.end(), [&](int a, int b) {
            return distance(tile(a), box) < distance(tile(b), box);
        });
    for (size_t k = 0; k < others.size() && picked < scheduled; ++k, ++picked)
        pick[size_t(others[k])] = true;
}

void TurnPage::drawTiles(Renderer& renderer, const std::array<bool, kTiles>& pick) {
    // Runs of picked tiles along a row, and the same run in the rows above, are one draw of the
    // quads under one scissor.
    std::array<bool, kTiles> left = pick;
    for (int first = 0; first < kTiles; ++first) {
        if (!left[size_t(first)]) continue;
        const int row = first / kTileColumns, column = first % kTileColumns;
        int columns = 1, rows = 1;
        while (column + columns < kTileColumns && left[size_t(first + columns)])
            ++columns;
        const auto runAbove = [&](int r) {
            for (int c = column; c < column + columns; ++c)
                if (!left[size_t(r * kTileColumns + c)]) return false;
            return true;
        };
        // The run's width is fixed by now. A row with more picked tiles still joins, and its extra
        // ones stay in left for a later pass.
        while (row + rows < kTileRows && runAbove(row + rows))
            ++rows;
        for (int r = row; r < row + rows; ++r)
            for (int c = column; c < column + columns; ++c) {
                left[size_t(r * kTileColumns + c)] = false;
                filled_[size_t(r * kTileColumns + c)] = true;
            }
        // The area spans from the first tile's corner to the far corner of the last, so it keeps
        // the uneven tile sizes that rounding gives.
        const PixelRect a = tile(first);
        const PixelRect b = tile((row + rows - 1) * kTileColumns + column + columns - 1);
        drawArea(renderer, {a.x, a.y, b.x + b.width - a.x, b.y + b.height - a.y});
    }
}

// Both the clear and the quads have to stay within the area, or tiles filled in earlier frames
// would be wiped while filled_ still counts them.
void TurnPage::drawArea(Renderer& renderer, PixelRect area) {
    renderer.pushTarget(surface_->framebuffer(), width_, height_, Director::kDesignSize, nullptr,
                        area);
    // Opaque black under the scene, as the screen has.
    renderer.clear(0, 0, 0, 1);
    quads_.draw(renderer);
    renderer.popTarget();
}

}  // namespace engine
