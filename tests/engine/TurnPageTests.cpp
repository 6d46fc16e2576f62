// A page of the page turn holds its scene's picture wherever it was asked to, whatever else it
// has left for later; and what of the flat page a curl shows is all that a page must hold.
#include "TurnPage.h"

#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "PageCurl.h"
#include "engine/Renderer.h"

using namespace engine;
using namespace offscreen_test;

namespace {

// Blocks of colours that no tile edge lines up with.
std::shared_ptr<Scene> patchworkScene() {
    constexpr int kColumns = 7, kRows = 5;
    auto scene = Scene::create();
    const Size s = Director::kDesignSize;
    const float w = s.width / kColumns, h = s.height / kRows;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            scene->addChild(solidSprite(
                int(w), int(h), {uint8_t(30 + 30 * column), uint8_t(50 + 40 * row), 90, 255},
                {w * (float(column) + 0.5f), h * (float(row) + 0.5f)}));
    return scene;
}

class TurnPageTest : public OffscreenFixture {
  protected:
    // What the screen shows of `draw`, drawn alone in a frame.
    template <typename Draw>
    Image frameOf(Draw draw) {
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame(Director::kDesignSize);
        draw(renderer);
        renderer.endFrame();
        return renderer.readPixels(0, 0, kSurfaceWidth, kSurfaceHeight);
    }
};

TEST_F(TurnPageTest, APageHoldsItsSceneWhereverAFrameAskedIt) {
    const Size s = Director::kDesignSize;
    const Rect kAsked[] = {{0, 0, s.width, s.height},
                           {1003, 0, 21, 24},  // the first corner the curl lifts
                           {0, 500, 9, 268},   // a sliver along the left edge
                           {300, 200, 250, 300},
                           {511.5f, 383.5f, 1, 1}};
    auto scene = patchworkScene();
    const Image whole = frameOf([&](Renderer& r) { scene->visit(r, Affine{}); });
    for (const Rect& asked : kAsked) {
        SCOPED_TRACE(testing::Message() << asked.minX() << "," << asked.minY() << " "
                                        << asked.size.width << "x" << asked.size.height);
        TurnPage page;
        const Image shown = frameOf([&](Renderer& r) {
            ASSERT_TRUE(page.prepare(r));
            // Its own share of the fill is far off: only what is asked.
            page.record(r, scene.get(), 100);
            page.fill(r, asked, 1);
            r.addRect(page.texture(), BlendFunc::copy(), Affine{}, {0, 0, s.width, s.height},
                      kOpaqueWhite);
        });
        EXPECT_FALSE(page.whole() && asked.size.width < s.width);
        const float sx = float(kSurfaceWidth) / s.width, sy = float(kSurfaceHeight) / s.height;
        int wrong = 0, looked = 0;
        for (int y = 0; y < kSurfaceHeight; ++y)
            for (int x = 0; x < kSurfaceWidth; ++x) {
                // Pixels from the bottom, as the page's units run.
                const Vec2 centre{(float(x) + 0.5f) / sx, (float(y) + 0.5f) / sy};
                if (!asked.containsPoint(centre)) continue;
                const int row = kSurfaceHeight - 1 - y;
                ++looked;
                wrong += pixelAt(shown, x, row) == pixelAt(whole, x, row) ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << "of " << looked;
    }
}

// Shown flat before it is whole, a page shows its rows filled so far and draws the rest.
TEST_F(TurnPageTest, AFlatPageShowsItsSceneHoweverMuchIsFilled) {
    const Size s = Director::kDesignSize;
    const Rect kFilled[] = {{},
                            {0, 0, s.width, 1},
                            {0, 0, s.width, 400},
                            {200, 300, 100, 100},
                            {0, 0, s.width, s.height}};
    auto scene = patchworkScene();
    const Image whole = frameOf([&](Renderer& r) { scene->visit(r, Affine{}); });
    for (const Rect& filled : kFilled) {
        SCOPED_TRACE(testing::Message() << "filled up to " << filled.maxY());
        TurnPage page;
        const Image shown = frameOf([&](Renderer& r) {
            ASSERT_TRUE(page.prepare(r));
            page.record(r, scene.get(), 100);
            page.fill(r, filled, 1);
            page.drawFlat(r);
        });
        EXPECT_EQ(shown.rgba, whole.rgba);
    }
}

TEST(PageCurlSource, HoldsEveryFlatCornerOfWhatOverlapsTheArea) {
    const Size page{1024, 768};
    const Rect screen{0, 0, page.width, page.height};
    for (int frame = 0; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        PageCurlMesh mesh;
        buildPageCurl(page, float(frame) / 30, {0, 0, 1, 1}, mesh);
        const Rect source = meshSourceOverlapping(page, mesh, screen);
        EXPECT_EQ(meshOverlaps(mesh, screen), source.size.width > 0);
        PageCurlMesh one{mesh.vertices, {}};
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            one.indices.assign(mesh.indices.begin() + long(i), mesh.indices.begin() + long(i) + 3);
            if (!meshOverlaps(one, screen)) continue;
            for (size_t k = i; k < i + 3; ++k) {
                // The texture coordinates give the corner's flat place.
                const MeshVertex& v = mesh.vertices[mesh.indices[k]];
                const Vec2 flat{v.u * page.width, v.v * page.height};
                EXPECT_TRUE(source.containsPoint(flat)) << flat.x << "," << flat.y;
            }
        }
    }
}

}  // namespace
