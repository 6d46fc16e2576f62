#pragma once
// Character select: the Santa man and the Santa girl under falling snow, and a back button to
// the main menu.
#include <memory>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hostmsg/HostMessages.h"
#include "menus/MenuScreen.h"

class level_sel : public ScreenClass<level_sel, MenuScreen> {
  public:
    bool init();

    ScreenId screenId() const override { return ScreenId::CharacterSelect; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

    void call_home();
    void hideMore();
    // The host's message: back to the main menu at once.
    void ChangeLabelSelector(engine::Node* node, const hostmsg::Data& data);

  private:
    std::shared_ptr<engine::Sprite> background_, santaMan_, santaGirl_, back_;
};
