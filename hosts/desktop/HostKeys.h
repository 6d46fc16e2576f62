#pragma once
// The keys that play the host's roles, and what the window title says of them.
#include <SDL.h>

#include <string>
#include <vector>

namespace desktop {

enum class HostAction { Back, LabelMessage, ScaleRequest, AdAvailable, VideoShown, NewSurface };

struct KeyBinding {
    SDL_Keycode key;
    HostAction action;
};

// What the keys send: the host's label-change message and a view-scale request.
inline constexpr const char* kLabelMessage = R"({"calling_method_name":"ChangeLabelSelector"})";
inline constexpr const char* kScaleRequest = "90";

const std::vector<KeyBinding>& keyBindings();
// The action of a key, or false when the key plays none.
bool actionForKey(SDL_Keycode key, HostAction& action);
// The first key bound to the action.
SDL_Keycode keyFor(HostAction action);
// "Esc/Backspace back, M label message, ..." for the title and the console.
std::string keyHelp();

}  // namespace desktop
