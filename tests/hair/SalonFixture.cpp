#include "SalonFixture.h"

#include "bath/GirlBath.h"
#include "bath/ManBath.h"
#include "engine/Director.h"
#include "hair/GirlSalon.h"
#include "hair/ManSalon.h"

namespace salon_testing {

const Character kGirl{
    "Girl",         Level3_Dog_Bath::scene, santa_female::scene, "Level3_Dog_Bath",
    "santa_female", "Velmora_santa_female", "Level3_Dog_DressUp"};
const Character kMan{"Man",
                     Level4_Cat_Bath::scene,
                     Level4_Cat_HairCut::scene,
                     "Level4_Cat_Bath",
                     "Level4_Cat_HairCut",
                     "Velmora_Level4_Cat_HairCut",
                     "Level4_Cat_DressUp"};

std::string characterName(const ::testing::TestParamInfo<Character>& info) {
    return info.param.name;
}

void SalonTest::SetUp() {
    GameTest::SetUp();
    launchOnSurface(kSalonSurfaceWidth, kSalonSurfaceHeight);
    enterFromBath();
    audio.clear();
    hostCalls.clear();
}

void SalonTest::enterFromBath() {
    engine::Director::instance().replaceScene(GetParam().bath());
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().bathClass);
    touch(kBathSalonButton);
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().salonClass);
}

void SalonTest::enterFresh() {
    engine::Director::instance().replaceScene(GetParam().salon());
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().salonClass);
}

SalonScene& SalonTest::salon() {
    auto* layer =
        dynamic_cast<SalonScene*>(engine::Director::instance().getRunningScene()->mainLayer());
    EXPECT_NE(layer, nullptr);
    return *layer;
}

INSTANTIATE_TEST_SUITE_P(Characters, SalonTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace salon_testing
