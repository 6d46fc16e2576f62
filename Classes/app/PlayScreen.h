#pragma once
// A screen of play (the baths, the salons, the dress-up rooms, the picture scene): it opens in
// one sequence around the scene's own build step, and the back key and the host's
// "ChangeLabelSelector" message lead to character select at once.
#include <span>

#include "app/Screen.h"
#include "hostmsg/HostMessages.h"

class PlayScreen : public Screen {
  public:
    // The opening: the full-screen advertisement when the scene asks for one, the home popup
    // off, the scene's build, its sounds preloaded, its first state, the analytics screen and
    // the host's message bound. False (and nothing after) when the build failed.
    bool init();

    // Logs "Open Web View......", leaves for character select, and logs "Back Key Click".
    void keyBackClicked() override;
    // The host's message: character select at once.
    void ChangeLabelSelector(engine::Node* node, const hostmsg::Data& data);

  protected:
    // The scene's nodes; false (through setUpFailed) when one could not be made.
    virtual bool build() = 0;
    virtual bool asksForFullScreenAd() const { return false; }
    virtual std::span<const char* const> preloadedSounds() const { return {}; }
    // What the scene does once its sounds are loaded, before it reports itself.
    virtual void startState() {}

    // Character select at once, unless the screen has already left; false then.
    bool leaveForCharacterSelect();
};
