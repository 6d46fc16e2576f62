#pragma once
// The application object: launch, the two life events, and the full-screen advertisement.
#include "engine/Application.h"

class GameApp : public engine::Application {
  public:
    ~GameApp() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Asks the host's base activity for a full-screen advertisement.
    static void ShowFullScreenAd();
};
