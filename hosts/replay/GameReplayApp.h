#pragma once
// The game itself under the replay host: launched through the same entries a phone's host
// calls, with the host methods the core looks up.
#include "replay/ReplayApp.h"

namespace replay {

class GameReplayApp : public ReplayApp {
  public:
    std::vector<HostMethod> hostMethods() const override;
    bool initRenderer(int width, int height) override;
    bool start() override { return true; }
    void finish() override;

    void message(const std::string& text) override;
    void scale(const std::string& text) override;
    void adAvailable() override;
    void videoShown() override;
    void shareDone() override;
    void background() override;
    void foreground() override;

    json_t* globals() const override;

  private:
    bool loaded_ = false;
};

}  // namespace replay
