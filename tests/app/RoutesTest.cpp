// The game's map: where each screen's ways lead, each character's rooms, and the names the
// trace and the host see.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Routes.h"

namespace {

// One question to the map: starting at `from` and taking `way`, which screen comes next? An empty
// `to` means that the screen has no such way. The name becomes the test's name, so it must be
// unique and made of letters, digits and underscores.
struct RouteCase {
    const char* name;
    ScreenId from;
    Way way;
    std::optional<ScreenId> to;
};

// A selection, not every pair of screen and way: a pair that is not listed is not tested. The
// InsteadOfFailed rows form a chain that must come to an end: GirlDressUp goes to CharacterSelect,
// that to MainMenu, that to Splash, and Splash to nothing. A way back from the splash would let
// failing screens replace one another forever.
const RouteCase kRouteCases[] = {
    {"SplashPlaysToTheMainMenu", ScreenId::Splash, Way::Play, ScreenId::MainMenu},
    {"AFailedSplashHasNoWayOn", ScreenId::Splash, Way::InsteadOfFailed, std::nullopt},
    {"MainMenuPlaysToCharacterSelect", ScreenId::MainMenu, Way::Play, ScreenId::CharacterSelect},
    {"AFailedMainMenuGoesToTheSplash", ScreenId::MainMenu, Way::InsteadOfFailed, ScreenId::Splash},
    {"CharacterSelectGoesHomeToTheMainMenu", ScreenId::CharacterSelect, Way::Home,
     ScreenId::MainMenu},
    {"TheSantaManLeadsToHisBath", ScreenId::CharacterSelect, Way::SantaMan, ScreenId::ManBath},
    {"TheSantaGirlLeadsToHerBath", ScreenId::CharacterSelect, Way::SantaGirl, ScreenId::GirlBath},
    {"AFailedCharacterSelectGoesToTheMainMenu", ScreenId::CharacterSelect, Way::InsteadOfFailed,
     ScreenId::MainMenu},
    {"ThePictureGoesHomeToCharacterSelect", ScreenId::Picture, Way::Home,
     ScreenId::CharacterSelect},
    {"HisBathGoesHomeToCharacterSelect", ScreenId::ManBath, Way::Home, ScreenId::CharacterSelect},
    {"HisBathLeadsToHisSalon", ScreenId::ManBath, Way::Salon, ScreenId::ManSalon},
    {"HisBathLeadsToHisDressUpRoom", ScreenId::ManBath, Way::DressUp, ScreenId::ManDressUp},
    {"HisBathHasNoWayToItself", ScreenId::ManBath, Way::Bath, std::nullopt},
    {"HisSalonLeadsBackToHisBath", ScreenId::ManSalon, Way::Bath, ScreenId::ManBath},
    {"HisSalonPaintsToThePicture", ScreenId::ManSalon, Way::Paint, ScreenId::Picture},
    {"HisDressUpRoomLeadsToHisSalon", ScreenId::ManDressUp, Way::Salon, ScreenId::ManSalon},
    {"HerBathLeadsToHerSalon", ScreenId::GirlBath, Way::Salon, ScreenId::GirlSalon},
    {"HerBathCannotPaint", ScreenId::GirlBath, Way::Paint, std::nullopt},
    {"HerSalonLeadsToHerDressUpRoom", ScreenId::GirlSalon, Way::DressUp, ScreenId::GirlDressUp},
    {"HerSalonPaintsToThePicture", ScreenId::GirlSalon, Way::Paint, ScreenId::Picture},
    {"HerDressUpRoomLeadsBackToHerBath", ScreenId::GirlDressUp, Way::Bath, ScreenId::GirlBath},
    {"AFailedRoomGoesToCharacterSelect", ScreenId::GirlDressUp, Way::InsteadOfFailed,
     ScreenId::CharacterSelect},
    {"CharacterSelectHasNoPaint", ScreenId::CharacterSelect, Way::Paint, std::nullopt},
};

class Routes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routes, LeadWhereTheGameGoes) {
    const RouteCase& c = GetParam();
    // Compares optionals, so a missing way matches only an expected nullopt, and a screen returned
    // where none is expected fails.
    EXPECT_EQ(destination(c.from, c.way), c.to);
}

INSTANTIATE_TEST_SUITE_P(Ways, Routes, ::testing::ValuesIn(kRouteCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The two names a screen goes by. The class name is also what runningLayer() and the tour's rows
// are compared with, so renaming one here alone is not enough. A null analyticsName means the
// screen must have none.
struct NamesCase {
    ScreenId screen;
    const char* className;
    const char* analyticsName;
};

// All ten screens are spelled out in full instead of building the analytics name from the class
// name, because the rule has exceptions: the splash has no analytics name, and the picture scene's
// starts with a different prefix from the others.
const NamesCase kNamesCases[] = {
    {ScreenId::Splash, "SplashActivity", nullptr},
    {ScreenId::MainMenu, "HelloWorld", "Velmora_HelloWorld"},
    {ScreenId::CharacterSelect, "level_sel", "Velmora_level_sel"},
    {ScreenId::Picture, "Design", "GameName_Design"},
    {ScreenId::ManBath, "Level4_Cat_Bath", "Velmora_Level4_Cat_Bath"},
    {ScreenId::ManSalon, "Level4_Cat_HairCut", "Velmora_Level4_Cat_HairCut"},
    {ScreenId::ManDressUp, "Level4_Cat_DressUp", "Velmora_Level4_Cat_DressUp"},
    {ScreenId::GirlBath, "Level3_Dog_Bath", "Velmora_Level3_Dog_Bath"},
    {ScreenId::GirlSalon, "santa_female", "Velmora_santa_female"},
    {ScreenId::GirlDressUp, "Level3_Dog_DressUp", "Velmora_Level3_Dog_DressUp"},
};

class ScreenNamesOf : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ScreenNamesOf, AreTheGamesClassAndAnalyticsNames) {
    const NamesCase& c = GetParam();
    const ScreenNames& names = namesOf(c.screen);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(names.className, c.className);
    if (c.analyticsName)
        EXPECT_STREQ(names.analyticsName, c.analyticsName);
    else
        EXPECT_EQ(names.analyticsName, nullptr);
}

// The class names are distinct, so they serve as test names as well.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenNamesOf, ::testing::ValuesIn(kNamesCases),
                         [](const auto& param) { return std::string(param.param.className); });

// Checks both characters field by field, so a room swapped between the two, or between two fields
// of one character, is caught. The routes above rely on the same grouping: Way::Salon from ManBath
// must give ManSalon, from GirlBath GirlSalon.
TEST(CharacterRooms, AreEachCharactersBathSalonAndDressUpRoom) {
    const CharacterRooms& his = roomsOf(Santa::Man);
    EXPECT_EQ(his.bath, ScreenId::ManBath);
    EXPECT_EQ(his.salon, ScreenId::ManSalon);
    EXPECT_EQ(his.dressUp, ScreenId::ManDressUp);
    const CharacterRooms& hers = roomsOf(Santa::Girl);
    EXPECT_EQ(hers.bath, ScreenId::GirlBath);
    EXPECT_EQ(hers.salon, ScreenId::GirlSalon);
    EXPECT_EQ(hers.dressUp, ScreenId::GirlDressUp);
}

}  // namespace
