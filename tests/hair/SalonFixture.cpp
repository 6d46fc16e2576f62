/*
 * Moves the tests between scenes: from the bath into its salon, and from a paint press to the
 * picture scene. A scene change asked for in one frame shows only after a later one, hence the
 * counted frames between steps.
 */
#include "SalonFixture.h"

#include "engine/Director.h"

namespace salon_testing {

void SalonBase::enterFromBath() {
    engine::Director::instance().replaceScene(who().bath());
    frames(1);
    ASSERT_EQ(runningLayer(), who().bathClass);
    touch(kBathSalonButton);
    frames(1);
    ASSERT_EQ(runningLayer(), who().salonClass);
}

void SalonBase::expectThePageTurnToThePicture() {
    frames(1);
    EXPECT_FALSE(engine::Director::instance().isInTransition()) << "asked for in this frame";
    frames(1);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    seconds(0.6f);
    EXPECT_EQ(runningLayer(), "Design");
}

INSTANTIATE_TEST_SUITE_P(Characters, SalonTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace salon_testing
