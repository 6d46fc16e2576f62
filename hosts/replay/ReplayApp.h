#pragma once
// What the replay host drives: the core's launch and the host's calls into it. The game's
// launch implements this; tests implement it with their own scenes.
#include <jansson.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/JniServices.h"

namespace replay {

// A static method of the host application that the core may look up and call.
struct HostMethod {
    std::string name;          // as the trace shows it and as `--without` names it
    engine::JniMethod method;  // how the core looks it up
    // What the host answers; unset means nothing (a void method).
    std::function<engine::JniValue(const std::vector<engine::JniValue>& args)> answer;
};

class ReplayApp {
  public:
    virtual ~ReplayApp() = default;

    // The host methods the replay host offers, registered in the in-process JNI table before
    // start() (less those named by `--without`).
    virtual std::vector<HostMethod> hostMethods() const { return {}; }

    // The host's renderer initialisation with the surface size, the screen's framebuffer
    // already named to the director: at the start, and again after each surface re-creation.
    // By default it initialises the director and, the first time, calls start(). False means
    // a failed start (exit status 1).
    virtual bool initRenderer(int width, int height);

    // Launches the core once the renderer is initialised: runs the first scene.
    virtual bool start() { return true; }

    // The run is over: the app lets go of what it launched (scenes go with the director).
    virtual void finish() {}

    // The host's calls into the core, as the script commands of the same names ask.
    virtual void message(const std::string& text) { (void)text; }
    virtual void scale(const std::string& text) { (void)text; }
    virtual void adAvailable() {}
    virtual void videoShown() {}
    virtual void shareDone() {}
    virtual void background() {}
    virtual void foreground() {}

    // Every process-wide variable by its name, for dumps: a new reference to a JSON object.
    virtual json_t* globals() const { return json_object(); }
};

}  // namespace replay
