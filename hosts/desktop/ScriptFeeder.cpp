/*
 * Expands a script into a flat list of steps when built, then feeds them to SDL's queue as frames
 * pass. feed() pushes steps until it meets a wait, and frameDone() counts that wait down, so the
 * caller runs feed() before each frame and frameDone() after it. Mouse points stay in design space
 * until they are pushed. Host events carry pointers into `commands_`, so the feeder must live
 * until those events have been handled.
 */
#include "desktop/ScriptFeeder.h"

#include "desktop/HostKeys.h"

namespace desktop {
namespace {

// The commands that are keys of the window, and those that are the host's own events.
struct KeyCommand {
    replay::CommandKind command;
    HostAction action;
};
// A command listed here is sent as a press and release of the key that keyFor() gives for its
// action. A new command kind needs a row here, a row in kHostCommands or a case in expand();
// otherwise it expands to nothing.
constexpr KeyCommand kKeyCommands[] = {
    {replay::CommandKind::Back, HostAction::Back},
    {replay::CommandKind::AdAvailable, HostAction::AdAvailable},
    {replay::CommandKind::VideoShown, HostAction::VideoShown},
    {replay::CommandKind::Surface, HostAction::NewSurface},
};
struct HostCommand {
    replay::CommandKind command;
    HostEventCode code;
};
constexpr HostCommand kHostCommands[] = {
    {replay::CommandKind::Message, HostEventCode::Message},
    {replay::CommandKind::Scale, HostEventCode::Scale},
    {replay::CommandKind::ShareDone, HostEventCode::ShareDone},
    {replay::CommandKind::Shot, HostEventCode::Shot},
    {replay::CommandKind::Dump, HostEventCode::Dump},
};

}  // namespace

ScriptFeeder::ScriptFeeder(std::vector<replay::ScriptCommand> commands, Target target)
    : commands_(std::move(commands)), target_(std::move(target)) {
    // Goes over the member, not the moved-from parameter, because the steps keep the address of
    // each command's text. `commands_` must not change after this.
    for (const replay::ScriptCommand& command : commands_)
        expand(command);
}

void ScriptFeeder::expand(const replay::ScriptCommand& c) {
    using replay::CommandKind;
    using Kind = Step::Kind;
    // The numbers are read by index with no check on their count, so the parser must have supplied
    // them; only a drag's fifth, the number of moves, may be absent.
    const std::vector<float>& n = c.numbers;
    auto mouse = [&](Uint32 type, engine::Vec2 at) {
        steps_.push_back({.kind = Kind::Mouse, .type = type, .at = at});
    };
    // A count of 0 holds nothing back: feed() goes straight on to the next step.
    auto frames = [&](long count) { steps_.push_back({.kind = Kind::Frames, .frames = count}); };
    auto window = [&](Uint8 event) { steps_.push_back({.kind = Kind::Window, .type = event}); };
    for (const KeyCommand& k : kKeyCommands)
        if (k.command == c.kind)
            return steps_.push_back({.kind = Kind::Key, .key = keyFor(k.action)});
    for (const HostCommand& h : kHostCommands)
        if (h.command == c.kind)
            return steps_.push_back({.kind = Kind::Host, .code = h.code, .text = &c.text});
    switch (c.kind) {
        case CommandKind::Down:
            return mouse(SDL_MOUSEBUTTONDOWN, {n[0], n[1]});
        case CommandKind::Move:
            return mouse(SDL_MOUSEMOTION, {n[0], n[1]});
        case CommandKind::Up:
            return mouse(SDL_MOUSEBUTTONUP, {n[0], n[1]});
        case CommandKind::Tap:
            // No frame lies between press and release, so one feed() pushes both.
            mouse(SDL_MOUSEBUTTONDOWN, {n[0], n[1]});
            return mouse(SDL_MOUSEBUTTONUP, {n[0], n[1]});
        case CommandKind::Drag: {
            const engine::Vec2 from{n[0], n[1]}, to{n[2], n[3]};
            const int moves = n.size() > 4 ? int(n[4]) : replay::kDefaultDragMoves;
            mouse(SDL_MOUSEBUTTONDOWN, from);
            frames(1);
            for (int i = 1; i <= moves; ++i) {
                // From x 0 to 100 in 4 moves gives 25, 50, 75 and 100, and 5 frames in all with
                // the one after the press. The last move uses `to` itself, so rounding cannot miss
                // the end. With 0 moves the loop is skipped and the release alone lands on `to`.
                const float t = float(i) / float(moves);
                mouse(SDL_MOUSEMOTION, i == moves ? to : from + (to - from) * t);
                frames(1);
            }
            return mouse(SDL_MOUSEBUTTONUP, to);
        }
        case CommandKind::Wait:
            return frames(replay::framesForSeconds(n[0]));
        case CommandKind::Frames:
            return frames(long(n[0]));
        case CommandKind::Background:
            return window(SDL_WINDOWEVENT_MINIMIZED);
        case CommandKind::Foreground:
            return window(SDL_WINDOWEVENT_RESTORED);
        default:
            return;  // a key or a host event, above
    }
}

void ScriptFeeder::feed() {
    // For a press, `frames 2` and a release, the first call pushes the press and sets the wait to
    // 2. The next call does nothing, as one frame is still owed, and the third pushes the release.
    while (framesToWait_ == 0 && next_ < steps_.size()) {
        const Step& step = steps_[next_++];
        if (step.kind == Step::Kind::Frames)
            framesToWait_ = step.frames;
        else
            push(step);
    }
}

void ScriptFeeder::frameDone() {
    // Frames also run when nothing waits; a count below zero would stop feed() for good, since it
    // tests for exactly 0.
    if (framesToWait_ > 0) --framesToWait_;
}

void ScriptFeeder::push(const Step& step) {
    SDL_Event e{};
    switch (step.kind) {
        case Step::Kind::Mouse: {
            const SDL_Point p = designToWindow(step.at, target_.sizes());
            if (step.type == SDL_MOUSEMOTION) {
                e.type = SDL_MOUSEMOTION;
                e.motion.windowID = target_.windowId;
                // Every scripted motion reports the left button as held, whether or not a press
                // came before.
                e.motion.state = SDL_BUTTON_LMASK;
                e.motion.x = p.x;
                e.motion.y = p.y;
            } else {
                e.type = step.type;
                e.button.windowID = target_.windowId;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = step.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = p.x;
                e.button.y = p.y;
            }
            SDL_PushEvent(&e);
            return;
        }
        case Step::Kind::Key:
            for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
                // SDL_PushEvent copies the event, so `e` can be used again; clearing it keeps the
                // key-down's fields out of the key-up.
                e = SDL_Event{};
                e.type = type;
                e.key.windowID = target_.windowId;
                e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = step.key;
                e.key.keysym.scancode = SDL_GetScancodeFromKey(step.key);
                SDL_PushEvent(&e);
            }
            return;
        case Step::Kind::Window:
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = target_.windowId;
            e.window.event = Uint8(step.type);
            SDL_PushEvent(&e);
            return;
        case Step::Kind::Host:
            e.type = target_.hostEventType;
            e.user.windowID = target_.windowId;
            e.user.code = Sint32(step.code);
            // `data1` is a plain void pointer, hence the cast; whoever handles the event must only
            // read the text and must not free it.
            e.user.data1 = const_cast<std::string*>(step.text);
            SDL_PushEvent(&e);
            return;
        // feed() keeps waits to itself, so this case only completes the switch.
        case Step::Kind::Frames:
            return;
    }
}

}  // namespace desktop
