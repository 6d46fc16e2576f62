#pragma once
// The picture scene: the salon's snapshot full-screen (or a default picture before the first
// one), and a back button to character select. Nothing here draws.
#include <memory>

#include "app/Screen.h"
#include "engine/Sprite.h"
#include "hostmsg/HostMessages.h"

class Design : public ScreenClass<Design> {
  public:
    bool init();

    const char* className() const override { return "Design"; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    // The host's message: character select at once.
    void ChangeLabelSelector(engine::Node* node, const hostmsg::Data& data);

    std::shared_ptr<engine::Sprite> picture, back;
};
