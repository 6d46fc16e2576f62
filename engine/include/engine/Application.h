#pragma once
// The application object: one per process, told of the launch and of the two life events.
// The host starts it once the renderer exists; the life events arrive from the host too.

namespace engine {

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live application, or null.
    static Application* sharedApplication();

    // Runs the launch: configures nothing itself, calls applicationDidFinishLaunching.
    bool run();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

  private:
    static Application* shared_;
};

}  // namespace engine
