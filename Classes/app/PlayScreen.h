#pragma once
// A screen of play (the baths, the salons, the dress-up rooms, the picture scene): the back key
// and the host's "ChangeLabelSelector" message lead to character select at once.
#include "app/Screen.h"
#include "hostmsg/HostMessages.h"

class PlayScreen : public Screen {
  public:
    // Logs "Open Web View......", leaves for character select, and logs "Back Key Click".
    void keyBackClicked() override;
    // The host's message: character select at once.
    void ChangeLabelSelector(engine::Node* node, const hostmsg::Data& data);

  protected:
    // Binds the host's message to this screen (the group then holds this screen's alone).
    void listenToTheHost();
    // Character select at once, unless the screen has already left; false then.
    bool leaveForCharacterSelect();
};
