/*
 * Keeps one table of keys and actions and reads it three ways: by key for presses, by action for a
 * key to show, and grouped by action for the help text. The order of the table counts, since the
 * first key of an action is the one keyFor() returns.
 */
#include "desktop/HostKeys.h"

namespace desktop {
namespace {

struct ActionHelp {
    HostAction action;
    const char* what;
};

constexpr ActionHelp kHelp[] = {
    {HostAction::Back, "back"},
    {HostAction::LabelMessage, "label message"},
    {HostAction::ScaleRequest, "view scale 90"},
    {HostAction::AdAvailable, "ad available"},
    {HostAction::VideoShown, "video shown"},
    {HostAction::NewSurface, "new surface"},
};

}  // namespace

const std::vector<KeyBinding>& keyBindings() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<KeyBinding> bindings = {
        {SDLK_ESCAPE, HostAction::Back},    {SDLK_BACKSPACE, HostAction::Back},
        {SDLK_AC_BACK, HostAction::Back},   {SDLK_m, HostAction::LabelMessage},
        {SDLK_s, HostAction::ScaleRequest}, {SDLK_a, HostAction::AdAvailable},
        {SDLK_v, HostAction::VideoShown},   {SDLK_r, HostAction::NewSurface},
    };
    return bindings;
}

bool actionForKey(SDL_Keycode key, HostAction& action) {
    for (const KeyBinding& b : keyBindings())
        if (b.key == key) {
            action = b.action;
            return true;
        }
    return false;
}

SDL_Keycode keyFor(HostAction action) {
    for (const KeyBinding& b : keyBindings())
        if (b.action == action) return b.key;
    return SDLK_UNKNOWN;
}

// Goes through the actions in the order of kHelp and joins each one's keys with a slash. Back has
// three keys, but SDLK_AC_BACK is skipped, which gives "Escape/Backspace back".
std::string keyHelp() {
    std::string help;
    for (const ActionHelp& h : kHelp) {
        std::string keys;
        for (const KeyBinding& b : keyBindings()) {
            if (b.action != h.action || b.key == SDLK_AC_BACK) continue;
            if (!keys.empty()) keys += "/";
            keys += SDL_GetKeyName(b.key);
        }
        if (!help.empty()) help += ", ";
        help += keys + " " + h.what;
    }
    return help;
}

}  // namespace desktop
