/*
 * Answers where a way out of a screen leads, from constant tables and one switch. destination()
 * first looks for the screen among the characters' rooms, which share one set of rules, and
 * searches the menu table for the others. An empty result means the screen has no such way, so
 * callers test it before use. namesOf() and roomsOf() index their tables by enum value, which ties
 * the row order to the enums.
 */
#include "app/Routes.h"

#include <algorithm>
#include <iterator>

namespace {

// In ScreenId's order.
const ScreenNames kNames[] = {
    {"SplashActivity", nullptr},
    {"HelloWorld", "Velmora_HelloWorld"},
    {"level_sel", "Velmora_level_sel"},
    {"Design", "GameName_Design"},
    {"Level4_Cat_Bath", "Velmora_Level4_Cat_Bath"},
    {"Level4_Cat_HairCut", "Velmora_Level4_Cat_HairCut"},
    {"Level4_Cat_DressUp", "Velmora_Level4_Cat_DressUp"},
    {"Level3_Dog_Bath", "Velmora_Level3_Dog_Bath"},
    {"santa_female", "Velmora_santa_female"},
    {"Level3_Dog_DressUp", "Velmora_Level3_Dog_DressUp"},
};
// GirlDressUp has to stay the last ScreenId: its value 9 plus 1 matches the ten rows. This catches
// a missing row, but not two rows swapped.
static_assert(std::size(kNames) == size_t(ScreenId::GirlDressUp) + 1);

// In Santa's order.
const CharacterRooms kRooms[] = {
    {ScreenId::ManBath, ScreenId::ManSalon, ScreenId::ManDressUp},
    {ScreenId::GirlBath, ScreenId::GirlSalon, ScreenId::GirlDressUp},
};

struct Route {
    ScreenId from;
    Way way;
    ScreenId to;
};
// The menus' and the picture's ways. A failed screen goes on from character select to the main
// menu and from there to the splash; nothing stands behind the splash.
const Route kMenuRoutes[] = {
    {ScreenId::Splash, Way::Play, ScreenId::MainMenu},
    {ScreenId::MainMenu, Way::Play, ScreenId::CharacterSelect},
    {ScreenId::MainMenu, Way::InsteadOfFailed, ScreenId::Splash},
    {ScreenId::CharacterSelect, Way::Home, ScreenId::MainMenu},
    {ScreenId::CharacterSelect, Way::SantaMan, ScreenId::ManBath},
    {ScreenId::CharacterSelect, Way::SantaGirl, ScreenId::GirlBath},
    {ScreenId::CharacterSelect, Way::InsteadOfFailed, ScreenId::MainMenu},
    {ScreenId::Picture, Way::Home, ScreenId::CharacterSelect},
    {ScreenId::Picture, Way::InsteadOfFailed, ScreenId::CharacterSelect},
};

// A room's ways: home to character select, the salon's paint to the picture, and the rest to
// the character's own rooms.
std::optional<ScreenId> roomDestination(const CharacterRooms& rooms, ScreenId from, Way way) {
    switch (way) {
        case Way::Home:
        case Way::InsteadOfFailed:
            return ScreenId::CharacterSelect;
        case Way::Bath:
            // A room has no way to itself: ManBath with Bath gives nothing, ManSalon with Bath
            // gives ManBath.
            return from == rooms.bath ? std::nullopt : std::optional(rooms.bath);
        case Way::Salon:
            return from == rooms.salon ? std::nullopt : std::optional(rooms.salon);
        case Way::DressUp:
            return from == rooms.dressUp ? std::nullopt : std::optional(rooms.dressUp);
        case Way::Paint:
            return from == rooms.salon ? std::optional(ScreenId::Picture) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

const ScreenNames& namesOf(ScreenId screen) {
    return kNames[size_t(screen)];
}

const CharacterRooms& roomsOf(Santa santa) {
    return kRooms[size_t(santa)];
}

std::optional<ScreenId> destination(ScreenId from, Way way) {
    // No room belongs to both characters, so at most one row matches. GirlSalon with DressUp
    // matches the second and gives GirlDressUp.
    for (const CharacterRooms& rooms : kRooms)
        if (from == rooms.bath || from == rooms.salon || from == rooms.dressUp)
            return roomDestination(rooms, from, way);
    // The first match wins, so a second row with the same screen and way would never be reached.
    const auto* route =
        std::find_if(std::begin(kMenuRoutes), std::end(kMenuRoutes),
                     [&](const Route& r) { return r.from == from && r.way == way; });
    if (route == std::end(kMenuRoutes)) return std::nullopt;
    return route->to;
}
