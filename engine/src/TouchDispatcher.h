#pragma once
// Delivers touches and the back key. Menus may claim a touch when it begins; a claimed touch
// belongs to its menu until it ends and never reaches a layer. Unclaimed touches go to the
// touch-enabled layers in the order they were enabled.
#include <map>
#include <vector>

#include "engine/Touch.h"

namespace engine {

class Layer;
class Menu;

class TouchDispatcher {
  public:
    static TouchDispatcher& instance();

    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    void addKeypad(Layer* layer);
    void removeKeypad(Layer* layer);
    void addMenu(Menu* menu);
    void removeMenu(Menu* menu);

    void dispatch(TouchPhase phase, const TouchSet& touches);
    // True when some layer took the back key.
    bool dispatchBack();
    void clear();

  private:
    std::vector<Layer*> layers_, keypads_;
    std::vector<Menu*> menus_;
    std::map<int, Menu*> claims_;  // touch id -> the menu that owns it (nullptr: removed since)
};

}  // namespace engine
