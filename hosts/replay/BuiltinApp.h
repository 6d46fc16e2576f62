#pragma once
// The app the replay command drives until the game's own launch is there: one layer that logs
// the touches and host calls it receives.
#include "ReplayApp.h"

namespace replay {

class BuiltinApp : public ReplayApp {
  public:
    bool start() override;
    void message(const std::string& text) override;
    void scale(const std::string& text) override;
    void adAvailable() override;
    void videoShown() override;
    void shareDone() override;
    void background() override;
    void foreground() override;
};

}  // namespace replay
