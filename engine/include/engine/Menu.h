#pragma once
// Buttons: a menu holds image items placed by offset from the menu, which sits at the window
// centre. A touch that begins on an enabled, visible item of a visible, enabled menu belongs to
// the menu until it ends; the item fires when that touch ends over it.
#include <functional>
#include <memory>
#include <string>

#include "engine/Bound.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {

class MenuItemImage;
using MenuCallback = std::function<void(MenuItemImage* sender)>;

class MenuItemImage : public Node {
  public:
    MenuItemImage(const std::string& normalImage, const std::string& selectedImage,
                  MenuCallback callback);
    static std::shared_ptr<MenuItemImage> create(const std::string& normalImage,
                                                 const std::string& selectedImage,
                                                 MenuCallback callback = {});
    // With a callback that belongs to `owner` (the layer whose code it runs): once the owner is
    // released the item does nothing.
    static std::shared_ptr<MenuItemImage> create(const std::string& normalImage,
                                                 const std::string& selectedImage,
                                                 const Node* owner, MenuCallback callback);
    const char* kind() const override { return "item"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setCallback(MenuCallback callback) {
        callback_ = Bound<void(MenuItemImage*)>::ofHolder(std::move(callback));
    }
    void setCallback(const Node* owner, MenuCallback callback) {
        callback_ = Bound<void(MenuItemImage*)>(owner, std::move(callback));
    }
    void setNormalImage(const std::string& fileName);
    void setSelectedImage(const std::string& fileName);
    // The picture shown now: the selected one while pressed.
    const std::string& imageName() const;
    Sprite* normalSprite() const { return normal_.get(); }
    Sprite* selectedSprite() const { return selectedSprite_.get(); }

    void setOpacity(uint8_t o) override;
    void selected();
    void unselected();
    void activate();

  private:
    void showSelected(bool on);
    std::shared_ptr<Sprite> normal_, selectedSprite_;
    Bound<void(MenuItemImage*)> callback_;
    bool enabled_ = true, selected_ = false;
};

class Menu : public Node {
  public:
    Menu();
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }
    template <class... Items>
    static std::shared_ptr<Menu> create(std::shared_ptr<Items>... items) {
        auto menu = create();
        (menu->addChild(items), ...);
        return menu;
    }
    const char* kind() const override { return "menu"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void onEnter() override;
    void onExit() override;
    ~Menu() override;

    // From the touch dispatcher. Began returns true when the menu takes the touch.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

  private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool isShown() const;
    bool enabled_ = true;
    std::weak_ptr<Node> active_;  // the item under the claimed touch
};

}  // namespace engine
