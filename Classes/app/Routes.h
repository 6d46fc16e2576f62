#pragma once
// The game's map: every screen by its layer class and analytics name, each character's three
// rooms, and where each screen's ways out lead. Screens open one another only through it, so no
// screen includes another's header.
#include <memory>
#include <optional>

#include "engine/Scene.h"

enum class ScreenId {
    Splash,
    MainMenu,
    CharacterSelect,
    Picture,
    ManBath,
    ManSalon,
    ManDressUp,
    GirlBath,
    GirlSalon,
    GirlDressUp,
};

// The two characters.
enum class Santa { Man, Girl };

// A way out of a screen: its buttons, the back key and the host's message (Home), and the way
// the game goes on when the screen could not be set up.
enum class Way { Play, Home, SantaMan, SantaGirl, Bath, Salon, DressUp, Paint, InsteadOfFailed };

struct ScreenNames {
    const char* className;
    const char* analyticsName;  // null: the screen reports none
};
const ScreenNames& namesOf(ScreenId screen);

struct CharacterRooms {
    ScreenId bath, salon, dressUp;
};
const CharacterRooms& roomsOf(Santa santa);

// Where the way leads from the screen; none where the screen has no such way.
std::optional<ScreenId> destination(ScreenId from, Way way);

// A new scene holding the screen. Defined with every screen's maker in
// screens/ScreenMakers.cpp, the one file that knows every screen's header.
std::shared_ptr<engine::Scene> sceneOf(ScreenId screen);
