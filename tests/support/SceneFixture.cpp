/*
 * Holds the two rows of character data that the play screens' fixtures run on, with the helpers
 * that name a test and a screen.
 */
#include "SceneFixture.h"

#include "bath/GirlBath.h"
#include "bath/ManBath.h"
#include "dressup/GirlDressUp.h"
#include "dressup/ManDressUp.h"
#include "hair/GirlSalon.h"
#include "hair/ManSalon.h"

namespace testing_support {

// The class strings must equal the className() of the layers these makers build, since
// SceneTest::enter compares them with the running layer.
const Character kGirl{.name = "Girl",
                      .bath = Level3_Dog_Bath::scene,
                      .salon = santa_female::scene,
                      .dressUp = Level3_Dog_DressUp::scene,
                      .bathClass = "Level3_Dog_Bath",
                      .salonClass = "santa_female",
                      .dressUpClass = "Level3_Dog_DressUp",
                      .onCharacterSelect = {761, 392},
                      .bandPoint = {512, 500}};
const Character kMan{.name = "Man",
                     .bath = Level4_Cat_Bath::scene,
                     .salon = Level4_Cat_HairCut::scene,
                     .dressUp = Level4_Cat_DressUp::scene,
                     .bathClass = "Level4_Cat_Bath",
                     .salonClass = "Level4_Cat_HairCut",
                     .dressUpClass = "Level4_Cat_DressUp",
                     .onCharacterSelect = {255, 392},
                     .bandPoint = {512, 400}};

// GoogleTest builds the test's name from this, so it must differ between rows and hold only
// letters, digits or underscores.
std::string characterName(const ::testing::TestParamInfo<Character>& info) {
    return info.param.name;
}

std::string screenName(const char* layerClass) {
    return std::string("Velmora_") + layerClass;
}

}  // namespace testing_support
