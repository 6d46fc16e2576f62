/*
 * Runs the game in a window: run() checks the folders and the display, opens the recording, starts
 * SDL, the window, the audio and the core, then loops over script feeding, SDL events, one frame
 * and a wait. Mouse, keys, window events and host events end in small methods that write to the
 * recorder before they call the core, so the recording keeps the order in which the core was
 * called. Errors met while running go through fail(), which ends the loop and sets the exit
 * status. finish() undoes whatever was started and may be called repeatedly.
 */
#include "desktop/DesktopHost.h"

#include <cstdlib>
#include <filesystem>

#include "app/CoreEntries.h"
#include "desktop/DesktopAudio.h"
#include "desktop/FramePacer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JniServices.h"
#include "engine/MessageBox.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "replay/ArtFolder.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayOptions.h"
#include "replay/ScreenShot.h"
#include "replay/TreeDump.h"

namespace desktop {
namespace {

constexpr const char* kTitle = "Santa Salon";

}  // namespace

DesktopHost::DesktopHost(PlayOptions options, std::ostream& console, std::ostream& errors)
    : options_(std::move(options)), console_(console), errors_(errors) {}

DesktopHost::~DesktopHost() {
    // Covers the ways out that skip finish() in run(), such as an exception. After a normal run
    // the flags are cleared and the pointers empty, so little is left to do.
    finish();
}

int DesktopHost::run(std::vector<replay::ScriptCommand> script) {
    if (!checkFolders()) return kExitBadInput;
    // Before the data folder is made, a recording truncated or SDL speaks.
    if (std::optional<std::string> missing = GameWindow::missingDisplay()) {
        errors_ << "play: " << *missing << '\n';
        return kExitBadInput;
    }
    if (!makeDataFolder() || !startRecording()) {
        finish();
        return kExitBadInput;
    }
    // start() can fail halfway, for example with a window but no core; finish() looks at what
    // exists and takes down just that.
    if (!start()) {
        finish();
        return kExitFailed;
    }
    if (!script.empty()) {
        // Made after start(), because the target needs the window's id and the registered event
        // type.
        ScriptFeeder::Target target{window_->id(), hostEventType_, [this] { return sizes(); }};
        feeder_ = std::make_unique<ScriptFeeder>(std::move(script), std::move(target));
    }
    FramePacer pacer(engine::Director::kFramesPerSecond);
    const Uint64 started = SDL_GetPerformanceCounter();
    while (!quit_) {
        if (feeder_) feeder_->feed();
        SDL_Event event;
        // quit_ is tested before each poll, so events queued behind a quit or a failure are left
        // unhandled.
        while (!quit_ && SDL_PollEvent(&event))
            handle(event);
        // An event that ended the run also cancels this pass's frame, so the core isn't run again
        // after it.
        if (quit_) break;
        frame();
        pacer.waitForNextFrame();
    }
    const double seconds =
        double(SDL_GetPerformanceCounter() - started) / double(SDL_GetPerformanceFrequency());
    console_ << "frames: " << frames_ << " in " << seconds << " s" << std::endl;
    // Has to come before finish(), which drops audioOut_. It can itself call fail(), which is why
    // failed_ is read again for the exit status.
    if (!failed_) writeAudio();
    finish();
    return failed_ ? kExitFailed : kExitOk;
}

// Returns false so that a bool method can report and leave in one statement, as in `return
// fail(error)`. Setting quit_ as well stops the main loop at its next test.
bool DesktopHost::fail(const std::string& message) {
    errors_ << "play: " << message << '\n';
    failed_ = quit_ = true;
    return false;
}

// Touches nothing on disk: it settles data_, which makeDataFolder() then creates. A folder given
// in the options wins over the one worked out from the environment.
bool DesktopHost::checkFolders() {
    if (std::optional<std::string> problem = replay::artFolderProblem(options_.assets)) {
        errors_ << "play: " << *problem << '\n';
        return false;
    }
    data_ = options_.data.value_or(defaultDataFolder(std::getenv));
    if (data_.empty()) {
        errors_ << "play: no data folder: set XDG_DATA_HOME or HOME, or give --data DIR\n";
        return false;
    }
    return true;
}

bool DesktopHost::makeDataFolder() {
    std::error_code error;
    std::filesystem::create_directories(data_, error);
    // The error code is tested and not the return value, since create_directories() also returns
    // false when the folder already exists.
    if (error || !core::setPaths(data_, options_.assets)) {
        errors_ << "play: cannot use the data folder '" << data_ << "'\n";
        return false;
    }
    console_ << "data folder: " << engine::FileUtils::instance().writablePath() << std::endl;
    return true;
}

// Without a recording asked for, this succeeds and leaves recorder_ null, which the other methods
// take as "don't record".
bool DesktopHost::startRecording() {
    if (!options_.record) return true;
    std::string error;
    recorder_ = Recorder::toFile(*options_.record, error);
    if (!recorder_) errors_ << "play: " << error << '\n';
    return recorder_ != nullptr;
}

// Writes the whole mix once, after the loop. With no audio output there is nothing to write, and
// that counts as success.
bool DesktopHost::writeAudio() {
    if (!audioOut_) return true;
    engine::WriteResult written = audioOut_->write();
    return written.ok ||
           fail("cannot write the audio '" + audioOut_->path() + "': " + written.error);
}

bool DesktopHost::start() {
    // Only events are started here. The video subsystem belongs to GameWindow, which starts it in
    // open() and gives it back in its destructor.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return fail(std::string("SDL: ") + SDL_GetError());
    sdlStarted_ = true;
    std::string error;
    window_ = GameWindow::open(kTitle, options_.width, options_.height, error);
    if (!window_) return fail(error);
    window_->setTitle(std::string(kTitle) + "  -  " + keyHelp());
    hostEventType_ = SDL_RegisterEvents(1);
    if (options_.audioOut)
        audioOut_ = std::make_unique<replay::AudioOut>(*options_.audioOut, errors_);
    startAudio(console_, audioOut_ ? audioOut_->backend() : nullptr);

    // The overlay builds its textures in its constructor, so it comes after the window and its GL
    // context. The roles are given the overlay and therefore follow it.
    overlay_ = std::make_unique<HostOverlay>();
    roles_ = std::make_unique<HostRoles>(*overlay_, console_);
    // The method table and the message box handler are in place before the core starts, so calls
    // it makes during its start already reach the roles.
    engine::JniServices::instance().setBackend(roles_->methodTable());
    engine::setMessageBoxHandler([this](const std::string& text, const std::string& title) {
        roles_->messageBox(text, title);
    });
    console_ << "keys: " << keyHelp() << std::endl;

    core::onLoad(nullptr);
    // Set before nativeInit(), so that a failed initialisation still gets its core::shutdown()
    // from finish().
    coreStarted_ = true;
    const WindowSizes now = sizes();
    if (!core::nativeInit(now.pixelWidth, now.pixelHeight)) return fail("the core did not start");
    engine::Director::instance().setOverlay(overlay_->node());
    if (recorder_)
        recorder_->comment("played in the window on a " +
                           replay::surfaceSizeText(now.pixelWidth, now.pixelHeight) +
                           " surface; replay it with --surface of that size");
    return true;
}

// Runs one step of the game and then tells everyone who counts frames. The order matters to the
// recording: the frame is closed first, and a share sheet that closed in this frame is recorded
// after it.
void DesktopHost::frame() {
    engine::Director& director = engine::Director::instance();
    // A stopped director draws nothing: the window keeps its last picture.
    const bool drawing = director.isAnimating();
    core::frame();
    if (audioOut_) audioOut_->frameDone();
    const bool shareSheetClosed = roles_->tick();
    if (drawing) window_->present();
    // Counted even when nothing was drawn, so a frame limit also ends a run whose director has
    // stopped. With a limit of 3, the third call sets quit_.
    ++frames_;
    if (recorder_) recorder_->frameDone();
    // Between this frame and the next, as a replay's `share-done`.
    if (shareSheetClosed) shareDone();
    if (feeder_) feeder_->frameDone();
    if (options_.frames && frames_ >= *options_.frames) quit_ = true;
}

WindowSizes DesktopHost::sizes() const {
    return window_->sizes();
}

engine::Vec2 DesktopHost::surfacePoint(int x, int y) const {
    return windowToSurface(x, y, sizes());
}

// The recorder gets design coordinates while the core gets surface coordinates. The mouse is one
// finger, so the id is 0 each time.
void DesktopHost::touch(engine::TouchPhase phase, engine::Vec2 surface) {
    if (recorder_) recorder_->touch(phase, surfaceToDesign(surface, sizes()));
    core::touch(phase, 0, surface.x, surface.y);
}

void DesktopHost::record(replay::CommandKind kind, const std::string& text) {
    if (recorder_) recorder_->command(kind, text);
}

void DesktopHost::shareDone() {
    record(replay::CommandKind::ShareDone);
    core::shareDone();
}

// Events not named here are dropped, except the host's own, whose type is registered at run time
// and so can't be a case label.
void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return mouseButton(event.button);
        case SDL_MOUSEMOTION:
            return mouseMotion(event.motion);
        case SDL_KEYDOWN:
            return key(event.key);
        default:
            if (event.type == hostEventType_) hostEvent(event.user);
    }
}

// Turns the left button into one finger. A press goes either to the overlay or to the core, and
// the matching release follows it there, so the core gets an Ended only after a Began.
void DesktopHost::mouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    engine::Director& director = engine::Director::instance();
    const engine::Vec2 at = surfacePoint(button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // The overlay's pictures are placed in the director's GL coordinates, so the surface point
        // is converted before the hit test.
        const HostOverlay::Hit hit = overlay_->press(director.convertToGL(at));
        if (hit != HostOverlay::Hit::Nothing) {
            // The host's own picture takes the whole click.
            clickTaken_ = true;
            if (hit == HostOverlay::Hit::MoreButton)
                roles_->tell("host: more button pressed",
                             "More games: the host's cross-promotion would open here");
            return;
        }
        fingerDown_ = true;
        touch(engine::TouchPhase::Began, at);
        return;
    }
    // This release belongs to a click the overlay took. For a click on the more button, the press
    // sets clickTaken_, the release clears it, and the core hears of neither.
    if (clickTaken_) {
        clickTaken_ = false;
        return;
    }
    // A release without a press of ours, such as a button pressed outside the window, is no touch.
    if (!fingerDown_) return;
    fingerDown_ = false;
    touch(engine::TouchPhase::Ended, at);
}

void DesktopHost::mouseMotion(const SDL_MouseMotionEvent& motion) {
    // Moves count only between Began and Ended. The button state in the event is checked too, so a
    // release that never arrived doesn't turn hovering into dragging.
    if (!fingerDown_ || !(motion.state & SDL_BUTTON_LMASK)) return;
    const engine::Vec2 at = surfacePoint(motion.x, motion.y);
    touch(engine::TouchPhase::Moved, at);
}

void DesktopHost::key(const SDL_KeyboardEvent& key) {
    HostAction action;
    // Auto-repeat is dropped, so a held key acts once. `action` has no value until actionForKey()
    // returns true, and is read only then.
    if (key.repeat == 0 && actionForKey(key.keysym.sym, action)) perform(action);
}

// Each case prints, records and then calls the core. The message and scale cases leave that to the
// methods host events use too, so both sources are recorded alike.
void DesktopHost::perform(HostAction action) {
    switch (action) {
        case HostAction::Back:
            console_ << "you: back key" << std::endl;
            record(replay::CommandKind::Back);
            core::backKey();
            return;
        case HostAction::LabelMessage:
            return sendMessage(kLabelMessage);
        case HostAction::ScaleRequest:
            return requestScale(kScaleRequest);
        case HostAction::AdAvailable:
            console_ << "you: a video advertisement is available" << std::endl;
            record(replay::CommandKind::AdAvailable);
            core::adAvailable();
            return;
        case HostAction::VideoShown:
            console_ << "you: the video advertisement was shown" << std::endl;
            record(replay::CommandKind::VideoShown);
            core::videoShown();
            return;
        case HostAction::NewSurface:
            console_ << "you: new drawing surface" << std::endl;
            record(replay::CommandKind::Surface);
            newSurface();
            return;
    }
}

void DesktopHost::sendMessage(const std::string& text) {
    console_ << "you: message " << text << std::endl;
    record(replay::CommandKind::Message, text);
    core::message(text);
}

void DesktopHost::requestScale(const std::string& text) {
    console_ << "you: view scale " << text << std::endl;
    record(replay::CommandKind::Scale, text);
    core::scale(text);
}

bool DesktopHost::newSurface() {
    // The director is told while the old context still exists; afterwards the context is replaced
    // and the core initialised again with the current pixel size, as at the start.
    engine::Director::instance().loseContext();
    std::string error;
    if (!window_->recreateContext(error)) return fail(error);
    const WindowSizes now = sizes();
    if (!core::nativeInit(now.pixelWidth, now.pixelHeight))
        return fail("renderer initialisation failed on the new surface");
    return true;
}

// Minimising and restoring become the life events. A new size goes straight to the director,
// without a new context or another nativeInit().
void DesktopHost::windowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            return background();
        case SDL_WINDOWEVENT_RESTORED:
            return foreground();
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const WindowSizes now = sizes();
            engine::Director::instance().setSurfaceSize(now.pixelWidth, now.pixelHeight);
            // No script command resizes a replay's surface; the reader is told.
            if (recorder_)
                recorder_->comment("the surface became " +
                                   replay::surfaceSizeText(now.pixelWidth, now.pixelHeight));
            return;
        }
        default:
            return;
    }
}

void DesktopHost::background() {
    // A repeated minimise event is ignored, so that core::pause() and core::resume() strictly
    // alternate.
    if (inBackground_) return;
    inBackground_ = true;
    console_ << "you: background" << std::endl;
    record(replay::CommandKind::Background);
    core::pause();
}

void DesktopHost::foreground() {
    // Restoring from maximised is no return from the background.
    if (!inBackground_) return;
    inBackground_ = false;
    console_ << "you: foreground" << std::endl;
    record(replay::CommandKind::Foreground);
    core::resume();
}

void DesktopHost::hostEvent(const SDL_UserEvent& user) {
    // The string is borrowed: whoever pushes the event keeps it alive until this returns. data1
    // has to point to a string for every code, even for ShareDone and Dump, which don't use it.
    const std::string& text = *static_cast<const std::string*>(user.data1);
    switch (HostEventCode(user.code)) {
        case HostEventCode::Message:
            return sendMessage(text);
        case HostEventCode::Scale:
            return requestScale(text);
        case HostEventCode::ShareDone:
            return shareDone();
        case HostEventCode::Shot:
            record(replay::CommandKind::Shot, text);
            return shot(text);
        case HostEventCode::Dump:
            record(replay::CommandKind::Dump);
            console_ << "dump " << replay::dumpText(replay::GameReplayApp{}) << std::endl;
            return;
    }
}

void DesktopHost::shot(const std::string& name) {
    // What the window shows: the game and the host's pictures over it.
    const WindowSizes now = sizes();
    replay::ShotResult saved =
        replay::saveScreenShot(options_.shots, name, now.pixelWidth, now.pixelHeight);
    if (!saved.ok) {
        // A picture that can't be saved ends the run with kExitFailed, instead of only being
        // reported.
        fail(saved.error);
        return;
    }
    console_ << "shot: " << saved.path << std::endl;
}

// Takes things down roughly in reverse order of their start: the core first, while the roles,
// audio and GL context are still there, and SDL last. Each part is guarded by a flag or pointer,
// or can be repeated.
void DesktopHost::finish() {
    if (coreStarted_) {
        core::shutdown();
        coreStarted_ = false;
    }
    feeder_.reset();
    recorder_.reset();
    audioOut_.reset();
    // The host's pictures and the core's textures go while their context lives.
    overlay_.reset();
    roles_.reset();
    engine::TextureCache::instance().removeAllTextures();
    // The engine's services outlive this host, and the message box handler captures `this`, so
    // both are cleared here.
    engine::JniServices::instance().setBackend(nullptr);
    engine::setMessageBoxHandler({});
    stopAudio();
    if (window_) {
        window_.reset();
        // Follows the window, whose destructor deletes the GL context; after that the renderer
        // must not rely on it.
        engine::Renderer::instance().forgetContext();
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

}  // namespace desktop
