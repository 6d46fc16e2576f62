/*
 * Plays a parsed script against the core without a window. runReplay() refuses bad input before
 * anything is started, then ReplayRunner takes over: begin() builds the run, step() passes one
 * command to execute(), and finish() takes everything down. The wait, frames and drag commands
 * advance the game through runFrames(), where the audio output and the frame check get their turn.
 * Failures travel up as false, with the text already written to errors_ or, for a frame check,
 * held in frameProblem_.
 */
#include "replay/ReplayRunner.h"

#include <exception>

#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PendingSave.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "replay/ArtFolder.h"
#include "replay/ScreenShot.h"
#include "replay/TraceHooks.h"
#include "replay/TreeDump.h"

namespace replay {
namespace {

// Commands that a phone could only deliver to a running scene.
bool isInput(CommandKind kind) {
    switch (kind) {
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up:
        case CommandKind::Tap:
        case CommandKind::Drag:
        case CommandKind::Back:
            return true;
        default:
            return false;
    }
}

}  // namespace

int runReplay(const ReplayOptions& options, ReplayApp& app, std::ostream& trace,
              std::ostream& errors) {
    // A folder is refused there too: it would pass for an empty script.
    std::optional<std::string> source = engine::FileUtils::instance().readFile(options.script);
    if (!source) {
        errors << "replay: cannot read the script '" << options.script << "'\n";
        return kExitBadInput;
    }
    ParsedScript script = parseScript(*source);
    if (script.error) {
        errors << *script.error << '\n';
        return kExitBadInput;
    }
    std::vector<HostMethod> methods = app.hostMethods();
    // Each name must match an offered method exactly, so a misspelled --without ends with the
    // bad-input status instead of a run in which the method is still present.
    for (const std::string& name : options.without) {
        bool known = false;
        for (const HostMethod& m : methods)
            known = known || m.name == name;
        if (!known) {
            errors << "replay: --without " << name << ": no such host method\n";
            return kExitBadInput;
        }
    }
    if (std::optional<std::string> problem = artFolderProblem(options.assets)) {
        errors << "replay: " << *problem << '\n';
        return kExitBadInput;
    }
    ReplayRunner runner(options, app, trace, errors);
    return runner.run(script.commands);
}

ReplayRunner::ReplayRunner(const ReplayOptions& options, ReplayApp& app, std::ostream& trace,
                           std::ostream& errors)
    : options_(options),
      app_(app),
      trace_(trace),
      errors_(errors),
      surfaceWidth_(options.surfaceWidth),
      surfaceHeight_(options.surfaceHeight) {}

// After a completed run() this is the second finish(). The owned pointers are empty by then, but
// app_.finish() and core::resetProcessState() run again, so both must bear repetition. When
// begin() or a step failed, this is the only tear-down.
ReplayRunner::~ReplayRunner() {
    finish();
    // begin() switched this on through a static call, so it would outlive the runner if left on.
    engine::PendingSave::setPollsWait(false);
}

int ReplayRunner::run(const std::vector<ScriptCommand>& commands) {
    if (!begin()) return kExitFailed;
    for (const ScriptCommand& command : commands)
        if (!step(command)) return kExitFailed;
    // Must come before finish(), which destroys audioOut_. It is reached only when every step
    // succeeded; a failed run returns above and leaves tear-down to the destructor.
    const bool written = writeAudio();
    finish();
    return written ? kExitOk : kExitFailed;
}

bool ReplayRunner::begin() {
    try {
        // What follows a save lands in the same frame on every run.
        engine::PendingSave::setPollsWait(true);
        startOver();
        // Made before the hooks, which are given its backend.
        if (options_.audioOut) audioOut_ = std::make_unique<AudioOut>(*options_.audioOut, errors_);
        // The hooks live for the run only; tear-down is not traced, nor heard.
        hooks_ = std::make_unique<TraceHooks>(trace_, app_.hostMethods(), options_.without,
                                              audioOut_ ? audioOut_->backend() : nullptr);
        return start();
    } catch (const std::exception& e) {
        return crashed(e);
    }
}

bool ReplayRunner::step(const ScriptCommand& command) {
    try {
        // frameProblem_ is not cleared between steps, so once a frame check has reported
        // something, every later step returns false as well.
        return execute(command) && !frameProblem_;
    } catch (const std::exception& e) {
        return crashed(e);
    }
}

bool ReplayRunner::crashed(const std::exception& e) {
    errors_ << "replay: crashed: " << e.what() << '\n';
    return false;
}

void ReplayRunner::warn(int line, const std::string& message) {
    errors_ << "replay: line " << line << ": " << message << '\n';
}

bool ReplayRunner::fail(const std::string& message) {
    errors_ << "replay: " << message << '\n';
    return false;
}

void ReplayRunner::startOver() {
    core::resetProcessState();
}

// The order follows what each step needs: paths are set before the app can launch, the GL context
// exists before its framebuffer is named to the director, and initRenderer() comes last because it
// may run the first scene. A fresh folder is made only without --data, and freshData_ owns it
// until finish().
bool ReplayRunner::start() {
    std::string data = options_.data.value_or("");
    if (!options_.data) {
        freshData_ = FreshFolder::make(options_.keep);
        if (!freshData_) return fail("cannot make a data folder");
        data = freshData_->path();
    }
    if (!core::setPaths(data, options_.assets))
        return fail("cannot use the data folder '" + data + "'");

    gl_ = engine::HeadlessGL::create(surfaceWidth_, surfaceHeight_);
    if (!gl_) return fail("no headless GL context");
    engine::Director::instance().setScreenFramebuffer(gl_->framebuffer());
    if (!app_.initRenderer(surfaceWidth_, surfaceHeight_)) return fail("the app did not start");
    return true;
}

// Scripts speak in design points while the core takes surface pixels. Converting with the current
// size keeps a script's coordinates valid after `surface W H` has changed it.
void ReplayRunner::touch(engine::TouchPhase phase, engine::Vec2 designPoint) {
    const engine::Vec2 pixel =
        core::designToSurface(designPoint, float(surfaceWidth_), float(surfaceHeight_));
    core::touch(phase, 0, pixel.x, pixel.y);
}

// Stopping at the first problem keeps a later frame's result from overwriting it. The audio output
// hears of the frame before the check runs, so the frame that fails the check is counted too. A
// count of 0 runs nothing.
void ReplayRunner::runFrames(long count) {
    for (long i = 0; i < count && !frameProblem_; ++i) {
        core::frame();
        if (audioOut_) audioOut_->frameDone();
        if (frameCheck_) frameProblem_ = frameCheck_();
    }
}

// Spends one frame on the press and one on each move; the release is sent after them without a
// frame of its own. `drag 0 0 100 0 4` presses at x 0, moves to 25, 50, 75 and 100, and takes five
// frames. A frame problem cuts the moves short, but the release is still sent.
void ReplayRunner::drag(const ScriptCommand& command) {
    const std::vector<float>& n = command.numbers;
    const engine::Vec2 from{n[0], n[1]}, to{n[2], n[3]};
    const int moves = n.size() > 4 ? int(n[4]) : kDefaultDragMoves;
    touch(engine::TouchPhase::Began, from);
    runFrames(1);
    for (int i = 1; i <= moves && !frameProblem_; ++i) {
        // The last move lands exactly on the end point.
        float t = float(i) / float(moves);
        engine::Vec2 at = i == moves ? to : from + (to - from) * t;
        touch(engine::TouchPhase::Moved, at);
        runFrames(1);
    }
    touch(engine::TouchPhase::Ended, to);
}

// An empty list keeps the current size. The old context is destroyed and the director told of the
// loss before a new one is made, because GL objects belong to their context. The new framebuffer
// must then be named to the director before the renderer is initialised again.
bool ReplayRunner::recreateSurface(const std::vector<float>& size) {
    if (!size.empty()) {
        surfaceWidth_ = int(size[0]);
        surfaceHeight_ = int(size[1]);
    }
    gl_.reset();
    engine::Director& director = engine::Director::instance();
    director.loseContext();
    gl_ = engine::HeadlessGL::create(surfaceWidth_, surfaceHeight_);
    if (!gl_) return fail("no headless GL context for the new surface");
    director.setScreenFramebuffer(gl_->framebuffer());
    if (!app_.initRenderer(surfaceWidth_, surfaceHeight_))
        return fail("renderer initialisation failed on the new surface");
    return true;
}

bool ReplayRunner::shot(const std::string& name) {
    ShotResult saved = saveScreenShot(options_.shots, name, surfaceWidth_, surfaceHeight_);
    return saved.ok || fail(saved.error);
}

bool ReplayRunner::execute(const ScriptCommand& command) {
    using engine::TouchPhase;
    // The cases below index n without checking its size. parseScript() has enforced the counts, so
    // a host that builds commands for step() itself must supply as many numbers.
    const std::vector<float>& n = command.numbers;
    engine::Director& director = engine::Director::instance();
    // Only a warning: the input is still passed on and the run continues.
    if (isInput(command.kind) && !director.getRunningScene())
        warn(command.line, "no scene runs before the first frame; this input is lost");
    switch (command.kind) {
        case CommandKind::Down:
            touch(TouchPhase::Began, {n[0], n[1]});
            break;
        case CommandKind::Move:
            touch(TouchPhase::Moved, {n[0], n[1]});
            break;
        case CommandKind::Up:
            touch(TouchPhase::Ended, {n[0], n[1]});
            break;
        case CommandKind::Tap:
            touch(TouchPhase::Began, {n[0], n[1]});
            touch(TouchPhase::Ended, {n[0], n[1]});
            break;
        case CommandKind::Drag:
            drag(command);
            break;
        case CommandKind::Wait:
            runFrames(framesForSeconds(n[0]));
            break;
        case CommandKind::Frames:
            runFrames(long(n[0]));
            break;
        case CommandKind::Back:
            core::backKey();
            break;
        case CommandKind::Message:
            app_.message(command.text);
            break;
        case CommandKind::Scale:
            app_.scale(command.text);
            break;
        case CommandKind::AdAvailable:
            app_.adAvailable();
            break;
        case CommandKind::VideoShown:
            app_.videoShown();
            break;
        case CommandKind::ShareDone:
            app_.shareDone();
            break;
        case CommandKind::Background:
            app_.background();
            break;
        case CommandKind::Foreground:
            app_.foreground();
            break;
        case CommandKind::Surface:
            return recreateSurface(n);
        case CommandKind::Shot:
            return shot(command.text);
        case CommandKind::Dump:
            trace_.write("dump", dumpText(app_));
            break;
    }
    // A problem found by a frame check during the command is not reported here; step() looks at
    // frameProblem_ afterwards.
    return true;
}

bool ReplayRunner::writeAudio() {
    // Without --audio-out there is nothing to write, which counts as success.
    if (!audioOut_) return true;
    engine::WriteResult written = audioOut_->write();
    return written.ok ||
           fail("cannot write the audio '" + audioOut_->path() + "': " + written.error);
}

// Has to cope with a begin() that stopped halfway, so any of the owned pointers may be empty.
// hooks_ goes before audioOut_, whose backend it was given, and the folder message is written
// while freshData_ can still tell its path.
void ReplayRunner::finish() {
    hooks_.reset();
    audioOut_.reset();
    // Scenes and textures go while their GL context still exists.
    app_.finish();
    core::resetProcessState();
    gl_.reset();
    if (freshData_ && freshData_->kept())
        errors_ << kKeptFolderMessage << freshData_->path() << '\n';
    freshData_.reset();
}

}  // namespace replay
