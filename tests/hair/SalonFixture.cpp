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

INSTANTIATE_TEST_SUITE_P(Characters, SalonTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace salon_testing
