#pragma once
// The picture scene: the salon's snapshot full-screen (or a default picture before the first
// one), and a back button to character select. Nothing here draws.
#include <memory>

#include "app/PlayScreen.h"
#include "engine/Sprite.h"
#include "hostmsg/HostMessages.h"

class Design : public ScreenClass<Design, PlayScreen> {
  public:
    ScreenId screenId() const override { return ScreenId::Picture; }
    void touchesBegan(const engine::TouchSet& touches) override;

  protected:
    bool build() override;
    // Asked for before anything is drawn.
    bool asksForFullScreenAd() const override { return true; }

  public:
    std::shared_ptr<engine::Sprite> picture, back;
};
