// The strand model on its own, as any hair-showing scene uses it: the tables, the creation of
// the natural head over a parent node, the save into the shared arrays and the restore.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssetManifest.h"
#include "GameFixture.h"
#include "TestPaths.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "hair/StrandModel.h"

namespace {

using testing_support::sourceDir;

constexpr engine::Vec2 kHeadArea{512, 459};  // both salons' head area
constexpr const char* kHeadAreaPicture = "Cat_Head_Crop.png";

// Returns a pointer into the manifest's own rows, valid only while that manifest lives and its
// rows stay unchanged, or null when no row has this file name.
const assettools::AssetRow* manifestRow(const assettools::ManifestResult& manifest,
                                        const std::string& file) {
    for (const assettools::AssetRow& row : manifest.rows)
        if (row.file == file) return &row;
    return nullptr;
}

TEST(StrandTables, EveryRootLiesInsideTheHeadAreasBox) {
    const auto manifest = assettools::loadManifest(sourceDir() + "/assets/manifest.tsv");
    ASSERT_TRUE(manifest.ok) << manifest.error;
    const assettools::AssetRow* head = manifestRow(manifest, kHeadAreaPicture);
    ASSERT_NE(head, nullptr);
    // The picture is centred on kHeadArea, so its box reaches half the width and height to each
    // side. The comparisons are strict: a root exactly on the edge fails.
    const float halfW = float(head->width) / 2, halfH = float(head->height) / 2;
    // The loop reads the table by strand number, so its length has to be settled first.
    ASSERT_EQ(std::size(kStrandRoots), size_t(95));
    for (int i = 0; i < kHairStrandCount; ++i) {
        const engine::Vec2 root = kStrandRoots[i];
        EXPECT_GT(root.x, kHeadArea.x - halfW) << i;
        EXPECT_LT(root.x, kHeadArea.x + halfW) << i;
        EXPECT_GT(root.y, kHeadArea.y - halfH) << i;
        EXPECT_LT(root.y, kHeadArea.y + halfH) << i;
    }
}

TEST(StrandTables, EveryPictureIsNamedInTheManifestOnce) {
    const auto manifest = assettools::loadManifest(sourceDir() + "/assets/manifest.tsv");
    ASSERT_TRUE(manifest.ok) << manifest.error;
    std::set<std::string> names;
    // Makes two separate checks on each name: that the manifest has a row for it, and, as insert
    // reports false for a name already in the set, that no table entry repeats another.
    auto expectListed = [&](const char* name) {
        EXPECT_NE(manifestRow(manifest, name), nullptr) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " stands twice";
    };
    for (int n = 0; n < kStrandPictureCount; ++n) {
        expectListed(kLongStraightPictures[n]);
        expectListed(kLongCurlyPictures[n]);
        expectListed(kShortPictures[n]);
        for (const char* frame : kBlowFrames[n])
            expectListed(frame);
    }
    // 54 still pictures and 72 blow frames make 126 distinct names.
    EXPECT_EQ(names.size(), size_t(18 * 3 + 18 * 4));
}

struct PictureCase {
    int32_t style, colour;
    const char *longPicture, *shortPicture, *firstBlowFrame;
};

TEST(StrandPictures, FollowStyleAndColourWithNaturalLookingLikeColourTwo) {
    // The rows differ in style and colour by turns. The first two show that curls change the long
    // picture but not the short one, and that a natural strand's blow frame is its straight still
    // picture.
    const PictureCase cases[] = {
        {0, 0, "Character_Hair2_ipad.png", "Short_Hair2_ipad.png", "Character_Hair2_ipad.png"},
        {1, 0, "Character_CurlyHair2_ipad.png", "Short_Hair2_ipad.png", "Character_Hair2_ipad.png"},
        {0, 1, "Character_Hair1_ipad.png", "Short_Hair1_ipad.png",
         "Color1_Blow_Animation1_ipad.png"},
        {1, 15, "Character_CurlyHair15_ipad.png", "Short_Hair15_ipad.png",
         "Color15_Blow_Animation1_ipad.png"},
        {0, 18, "Character_Hair18_ipad.png", "Short_Hair18_ipad.png",
         "Color18_Blow_Animation1_ipad.png"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " colour " << c.colour);
        EXPECT_STREQ(longStrandPicture(c.style, c.colour), c.longPicture);
        EXPECT_STREQ(shortStrandPicture(c.colour), c.shortPicture);
        EXPECT_STREQ(blowFramePictures(c.colour)[0], c.firstBlowFrame);
    }
    // Index 3 is the last of the four frames. A coloured strand has a separate picture there,
    // while the natural one still shows the same still picture as in frame 0.
    EXPECT_STREQ(blowFramePictures(7)[3], "Color7_Blow_Animation4_ipad.png");
    EXPECT_STREQ(blowFramePictures(0)[3], "Character_Hair2_ipad.png");
}

TEST(StrandOrder, CreatesEightySixToNinetyFourThenZeroToEightyFive) {
    EXPECT_EQ(kStrandCreationOrder.front(), 86);
    EXPECT_EQ(kStrandCreationOrder[8], 94);
    EXPECT_EQ(kStrandCreationOrder[9], 0);
    EXPECT_EQ(kStrandCreationOrder.back(), 85);
    // A set drops repeats, so a size of 95 shows that no strand is created twice: 9 from 86 to 94,
    // then 86 from 0 to 85.
    std::set<int> all(kStrandCreationOrder.begin(), kStrandCreationOrder.end());
    EXPECT_EQ(all.size(), size_t(kHairStrandCount));
}

// A scene that is not a salon: a plain layer, strands added at its default z-order.
class StrandSetTest : public testing_support::GameTest {
  protected:
    // The order matters: the surface is set before the design space is read from the director, and
    // the short strands are added before the long ones, which the child order checked below
    // depends on. The placement holds a bare pointer to the layer, so the layer member has to stay
    // alive as long as it is used.
    void SetUp() override {
        GameTest::SetUp();
        launchOnSurface(256, 192);
        layer = engine::Node::make<engine::Layer>();
        placement = {layer.get(), DesignSpace::fromDirector()};
        strands.setCharacterShortHair(placement);
        strands.setCharacterHair(placement);
    }
    std::shared_ptr<engine::Layer> layer;
    StrandPlacement placement;
    StrandSet strands;
};

TEST_F(StrandSetTest, ANewHeadIsNaturalStraightUprightAtDesignScaleShortStrandsFirst) {
    const auto& children = layer->getChildren();
    // One layer holds both kinds: children 0 to 94 are the short strands and 95 to 189 the long
    // ones, each run starting with strand 86 and ending with 85.
    ASSERT_EQ(children.size(), size_t(2 * kHairStrandCount));
    EXPECT_EQ(children.front(), strands.ShortHair_Sprite[86]);
    EXPECT_EQ(children[kHairStrandCount - 1], strands.ShortHair_Sprite[85]);
    EXPECT_EQ(children[kHairStrandCount], strands.Hair_Sprite[86]);
    EXPECT_EQ(children.back(), strands.Hair_Sprite[85]);
    for (int i = 0; i < kHairStrandCount; ++i) {
        const engine::Sprite& hair = *strands.Hair_Sprite[size_t(i)];
        const engine::Sprite& hairShort = *strands.ShortHair_Sprite[size_t(i)];
        EXPECT_EQ(hair.imageName(), "Character_Hair2_ipad.png");
        EXPECT_EQ(hairShort.imageName(), "Short_Hair2_ipad.png");
        EXPECT_EQ(hair.getRotation(), 0);
        // The anchor is the middle of the bottom edge, so a strand turns and stretches about its
        // root and the root stays where it is.
        EXPECT_EQ(hair.getAnchorPoint().y, 0);
        EXPECT_EQ(hair.getAnchorPoint().x, 0.5f);
        EXPECT_EQ(hair.getScaleX(), placement.space.sx);
        EXPECT_EQ(hair.getScaleY(), placement.space.sy);
        EXPECT_EQ(hair.getPosition().x, placement.space.point(kStrandRoots[i]).x);
        EXPECT_EQ(hairShort.getPosition().y, placement.space.point(kStrandRoots[i]).y);
        EXPECT_EQ(hair.getZOrder(), 0);
    }
}

TEST_F(StrandSetTest, ResetHairDoesNothingWhileNoHairstyleIsSaved) {
    // The flag alone decides. The arrays are filled with a curl and a turn on purpose, and
    // Reset_Hair must still return false and leave the strand as it was.
    Level_Maintain = false;
    Character_HairStyle[3] = kCurly;
    Character_HairRotate[3] = 45;
    EXPECT_FALSE(strands.Reset_Hair());
    EXPECT_EQ(strands.Hair_Sprite[3]->imageName(), "Character_Hair2_ipad.png");
    EXPECT_EQ(strands.Hair_Sprite[3]->getRotation(), 0);
}

TEST_F(StrandSetTest, ASavedHairstyleComesBackOnTheLongStrandsAndOnlyAsPicturesOnTheShort) {
    std::array<StrandLook, kHairStrandCount> looks{};
    // Gives the strands varied values so that mixed-up indices show. Strand 20, for example, gets
    // colour 20 % 16 = 4, rotation 20 - 47.5 = -27.5 and a vertical scale of 0.1 * 5 = 0.5.
    for (int i = 0; i < kHairStrandCount; ++i)
        looks[size_t(i)] = {kStraight, int32_t(i % 16), float(i) - 47.5f, 0.75f, 0.1f * (i % 15)};
    // The loop makes only straight strands, so this one stands for curly hair in the natural
    // colour.
    looks[7] = {kCurly, kNaturalColour, -135.0f, 1.0f, 0.4f};
    saveHairstyle(looks);
    EXPECT_TRUE(Level_Maintain);

    // A second set that shares nothing with the first but the layer, so what it shows after
    // Reset_Hair can only come from the shared arrays.
    StrandSet fresh;
    fresh.setCharacterShortHair(placement);
    fresh.setCharacterHair(placement);
    ASSERT_TRUE(fresh.Reset_Hair());
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook& saved = looks[size_t(i)];
        // The style and colour are passed in here, so comparing them would prove nothing; they are
        // checked through the picture names instead. Rotation and scale are the values read back.
        const StrandLook back = fresh.look(i, saved.style, saved.colour);
        EXPECT_EQ(back.rotation, saved.rotation) << i;
        EXPECT_EQ(back.scaleX, saved.scaleX) << i;
        EXPECT_EQ(back.scaleY, saved.scaleY) << i;
        EXPECT_EQ(fresh.Hair_Sprite[size_t(i)]->imageName(),
                  longStrandPicture(saved.style, saved.colour));
        const engine::Sprite& hairShort = *fresh.ShortHair_Sprite[size_t(i)];
        EXPECT_EQ(hairShort.imageName(), shortStrandPicture(saved.colour));
        // The saved turn and stretch belong to the long strand only, so the short one stays
        // upright at its design scale.
        EXPECT_EQ(hairShort.getRotation(), 0);
        EXPECT_EQ(hairShort.getScaleY(), placement.space.sy);
    }
    EXPECT_EQ(fresh.Hair_Sprite[7]->imageName(), "Character_CurlyHair2_ipad.png");
    EXPECT_EQ(fresh.ShortHair_Sprite[7]->imageName(), "Short_Hair2_ipad.png");
}

TEST_F(StrandSetTest, ABathsResetGivesTheNaturalHeadAtItsDesignScale) {
    // Dirties strand 0 first, so that the reset has a style, a colour and a turn to undo.
    Character_HairStyle[0] = kCurly;
    Character_HairColor[0] = 9;
    Character_HairRotate[0] = 90;
    resetSharedHair(placement.space);
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook saved = savedStrand(i);
        EXPECT_EQ(saved.style, kStraight);
        EXPECT_EQ(saved.colour, kNaturalColour);
        EXPECT_EQ(saved.rotation, 0);
        // The natural scale is that of the design space passed in, not 1, so a later restore gives
        // strands of the right size on this surface.
        EXPECT_EQ(saved.scaleX, placement.space.sx);
        EXPECT_EQ(saved.scaleY, placement.space.sy);
    }
}

}  // namespace
