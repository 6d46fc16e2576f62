/*
 * Launches the game, walks it from the splash to the main menu and on to character select, and
 * finds sprites and panel buttons in the running scene. The walks have an order: each taps a
 * picture of the screen before it. The finders start from layer(), so they work only while no
 * transition runs. When a sprite, the panel or a button is not found, they record a failure and
 * return a static empty object, so the test goes on to its end.
 */
#include "MenusFixture.h"

#include <algorithm>

#include "engine/Director.h"

namespace menus_testing {
namespace {

constexpr int kPanelZ = 101;

}  // namespace

void MenusTest::SetUp() {
    GameTest::SetUp();
    // Read only here, so a derived fixture has to set it before it calls this SetUp.
    if (fullSizeSurface)
        launch();
    else
        launchOnSurface(kQuickSurfaceWidth, kQuickSurfaceHeight);
}

void MenusTest::openMainMenu() {
    tap(kSplashPlay);
    frames(1);
    ASSERT_EQ(runningLayer(), "HelloWorld");
}

void MenusTest::openCharacterSelect() {
    tap(kPlay);
    frames(kPageTurnFrames);
    ASSERT_EQ(runningLayer(), "level_sel");
}

engine::Layer& MenusTest::layer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    EXPECT_TRUE(scene && !scene->isTransition() && scene->mainLayer());
    return *scene->mainLayer();
}

engine::Sprite& MenusTest::sprite(const std::string& image, int nth) {
    for (const auto& child : layer().sortedChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(child.get());
        // The count drops only when the picture matches, as && stops at the first false part: for
        // nth 1 the first match lowers it to 0 and the second is returned.
        if (s && s->imageName() == image && nth-- == 0) return *s;
    }
    ADD_FAILURE() << "no sprite showing " << image;
    static engine::Sprite none;
    return none;
}

engine::Menu& MenusTest::panelMenu() {
    for (const auto& child : layer().getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child.get());
            menu && menu->getZOrder() == kPanelZ)
            return *menu;
    ADD_FAILURE() << "no settings panel";
    static engine::Menu none;
    return none;
}

engine::MenuItemImage& MenusTest::panelButton(int tag) {
    auto* button = dynamic_cast<engine::MenuItemImage*>(panelMenu().getChildByTag(tag));
    if (!button) {
        ADD_FAILURE() << "no panel button " << tag;
        static engine::MenuItemImage none("", "", {});
        return none;
    }
    return *button;
}

engine::Vec2 MenusTest::centreOf(const engine::MenuItemImage& button) {
    const engine::Rect box = button.boundingBox();
    // The box is in the menu's own space, and the menu does not sit at the origin, so the centre
    // still has to pass through the menu's transform.
    const engine::Vec2 inMenu{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    return panelMenu().nodeToWorldTransform().apply(inMenu);
}

int MenusTest::hostCallCount(const std::string& call) const {
    return int(std::count(hostCalls.begin(), hostCalls.end(), call));
}

std::vector<engine::AudioEvent> MenusTest::audioOf(engine::AudioEvent::Kind kind) const {
    std::vector<engine::AudioEvent> out;
    std::copy_if(audio.begin(), audio.end(), std::back_inserter(out),
                 [kind](const engine::AudioEvent& e) { return e.kind == kind; });
    return out;
}

}  // namespace menus_testing
