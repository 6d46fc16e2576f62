// What the host shows over the game and how long: the more button, the advertisement card,
// notices, and the share sheet that closes for the host to report the share done.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestPaths.h"
#include "bridge/HostMethods.h"
#include "desktop/HostOverlay.h"
#include "desktop/HostRoles.h"
#include "engine/FileUtils.h"

using desktop::HostOverlay;

namespace {

// Drives the overlay through HostRoles, as the host does: roles gets references to overlay and
// console, so both must be declared before it to be built first and destroyed last.
class HostOverlayTest : public testing_support::GLTest {
  protected:
    // How often the share sheet closed.
    int ticks(int n) {
        int closed = 0;
        // Each tick adds one if the share sheet closed in it, so the sum over n ticks also reveals
        // a sheet that closes twice.
        for (int i = 0; i < n; ++i)
            closed += roles.tick();
        return closed;
    }
    HostOverlay overlay;
    std::ostringstream console;
    desktop::HostRoles roles{overlay, console};
};

// The middle of a box, as a point surely inside it: origin (100, 50) and size 40 by 20 give (120,
// 60).
engine::Vec2 centre(engine::Rect r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

}  // namespace

// The same point is pressed before, during and after the button is shown, so only its visibility
// can change the answer. The press at (512, 384) shows that a visible button does not take clicks
// outside its box.
TEST_F(HostOverlayTest, TheMoreButtonTakesAClickOnlyWhileShown) {
    const engine::Vec2 onButton = centre(desktop::moreButtonBox());
    EXPECT_EQ(overlay.press(onButton), HostOverlay::Hit::Nothing);
    overlay.setMoreButtonShown(true);
    EXPECT_EQ(overlay.press(onButton), HostOverlay::Hit::MoreButton);
    EXPECT_EQ(overlay.press({512, 384}), HostOverlay::Hit::Nothing);
    overlay.setMoreButtonShown(false);
    EXPECT_EQ(overlay.press(onButton), HostOverlay::Hit::Nothing);
}

TEST_F(HostOverlayTest, TheAdvertisementGoesOnAClickAnywhereOrAfterTwoSeconds) {
    overlay.showAdvertisement();
    EXPECT_EQ(overlay.press({10, 10}), HostOverlay::Hit::Advertisement);
    EXPECT_FALSE(overlay.advertisementShown());

    // Shown afresh, the card gets its full time: it is still up after one tick less than
    // kAdvertisementFrames and gone on the next.
    overlay.showAdvertisement();
    ticks(desktop::kAdvertisementFrames - 1);
    EXPECT_TRUE(overlay.advertisementShown());
    ticks(1);
    EXPECT_FALSE(overlay.advertisementShown());
}

TEST_F(HostOverlayTest, NoticesLastThreeSecondsAndTheOldestMakeWay) {
    overlay.notice("first");
    // Ages "first" by half its life, so that it is the oldest when the list overflows.
    ticks(desktop::kNoticeFrames / 2);
    // Together with "first" this makes one notice more than the list holds, so exactly one has to
    // go.
    for (size_t i = 0; i < desktop::kMostNotices; ++i)
        overlay.notice("n" + std::to_string(i));
    EXPECT_EQ(overlay.notices().size(), desktop::kMostNotices);
    EXPECT_EQ(overlay.notices().front(), "n0");  // "first" made way
    // The remaining notices were all added between the same two ticks, so they have the same age:
    // all survive kNoticeFrames - 1 ticks and all go on the next one.
    ticks(desktop::kNoticeFrames - 1);
    EXPECT_EQ(overlay.notices().size(), desktop::kMostNotices);
    ticks(1);
    EXPECT_TRUE(overlay.notices().empty());
}

TEST_F(HostOverlayTest, HostMethodsShowWhatTheCoreAsks) {
    const std::string data = testing_support::makeTempDir("santa-overlay");
    // Has to be set before the image is shared, because the share notice names the file inside the
    // writable folder.
    ASSERT_TRUE(engine::FileUtils::instance().setWritablePath(data));
    std::shared_ptr<engine::JniTableBackend> table = roles.methodTable();
    // Looks up each method the bridge lists, so one added there without a desktop counterpart
    // fails here by name.
    for (const engine::JniMethod& m : bridge::allHostMethods())
        EXPECT_TRUE(table->hasStaticMethod(m)) << m.name;
    bool ok = false;
    table->callStatic(bridge::showMoreMethod(), {}, ok);
    EXPECT_TRUE(overlay.moreButtonShown());
    table->callStatic(bridge::hideMoreMethod(), {}, ok);
    EXPECT_FALSE(overlay.moreButtonShown());
    table->callStatic(bridge::showInterstitialAdMethod(), {}, ok);
    EXPECT_TRUE(overlay.advertisementShown());
    table->callStatic(bridge::sendScreenMethod(), {std::string("Velmora_level_sel")}, ok);
    EXPECT_EQ(overlay.notices().back(), "Screen: Velmora_level_sel");
    // A screen report goes to two places: a notice over the game and a line on the console.
    EXPECT_NE(console.str().find("host: sendScreen Velmora_level_sel\n"), std::string::npos);

    table->callStatic(bridge::saveImageMethod(), {std::string("Image_Save.png")}, ok);
    // The share sheet names the file where it is.
    EXPECT_EQ(overlay.notices().back(), "Share sheet: " + data + "Image_Save.png");
    EXPECT_TRUE(roles.shareSheetOpen());
    // It closes once, for the host to report the share done.
    EXPECT_EQ(ticks(desktop::kNoticeFrames), 1);
    EXPECT_FALSE(roles.shareSheetOpen());
}

TEST_F(HostOverlayTest, MessageBoxesAreNoticesAndConsoleLines) {
    roles.messageBox("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(overlay.notices().back(), "AdColony ad Available: AdColony ad Available");
    EXPECT_EQ(console.str(), "message box: AdColony ad Available | AdColony ad Available\n");
}
