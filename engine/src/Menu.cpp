/*
 * Shows image buttons and turns touches on them into callbacks. A menu is registered with the
 * TouchDispatcher while on stage: touchBegan presses the topmost item under the finger, touchMoved
 * shifts the press as the finger moves, and touchEnded activates the pressed item only if the
 * finger is still over it. The pressed item is held weakly, so one destroyed during a touch simply
 * drops out. An item shows its state by swapping the visibility of two child sprites.
 */
#include "engine/Menu.h"

#include "TouchDispatcher.h"
#include "engine/Director.h"

namespace engine {

MenuItemImage::MenuItemImage(const std::string& normalImage, const std::string& selectedImage,
                             MenuCallback callback)
    : callback_(Bound<void(MenuItemImage*)>::ofHolder(std::move(callback))) {
    setAnchorPoint({0.5f, 0.5f});
    normal_ = Sprite::create(normalImage);
    // Both sprites have their corner at the item's origin, so they overlie each other. The item
    // takes the normal image's size, which is also the area itemAt tests.
    normal_->setAnchorPoint({0, 0});
    addChild(normal_);
    setContentSize(normal_->getContentSize());
    if (!selectedImage.empty()) {
        selectedSprite_ = Sprite::create(selectedImage);
        selectedSprite_->setAnchorPoint({0, 0});
        selectedSprite_->setVisible(false);
        addChild(selectedSprite_);
    }
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                                     const std::string& selectedImage,
                                                     MenuCallback callback) {
    return std::make_shared<MenuItemImage>(normalImage, selectedImage, std::move(callback));
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                                     const std::string& selectedImage,
                                                     const Node* owner, MenuCallback callback) {
    auto item = create(normalImage, selectedImage);
    item->setCallback(owner, std::move(callback));
    return item;
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A disabled item must not keep showing its pressed image.
    if (!enabled) unselected();
}

void MenuItemImage::setNormalImage(const std::string& fileName) {
    normal_->setTexture(fileName);
    setContentSize(normal_->getContentSize());
}

void MenuItemImage::setSelectedImage(const std::string& fileName) {
    if (!selectedSprite_) {
        selectedSprite_ = Sprite::create(fileName);
        selectedSprite_->setAnchorPoint({0, 0});
        addChild(selectedSprite_);
        // Brings both sprites in line with the current state; on an item that is not pressed this
        // hides the new one.
        showSelected(selected_);
        return;
    }
    selectedSprite_->setTexture(fileName);
}

const std::string& MenuItemImage::imageName() const {
    if (selected_ && selectedSprite_) return selectedSprite_->imageName();
    return normal_->imageName();
}

void MenuItemImage::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    normal_->setOpacity(o);
    if (selectedSprite_) selectedSprite_->setOpacity(o);
}

void MenuItemImage::showSelected(bool on) {
    selected_ = on;
    // Without a selected image the normal one stays visible during a press.
    if (!selectedSprite_) return;
    selectedSprite_->setVisible(on);
    normal_->setVisible(!on);
}

void MenuItemImage::selected() {
    showSelected(true);
}
void MenuItemImage::unselected() {
    showSelected(false);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_.isLive()) return;
    // The callback may release this item (a scene change); keep it alive until it returns.
    auto self = shared_from_this();
    // A copy, so that the callable survives if the callback gives this item a new one.
    Bound<void(MenuItemImage*)> callback = callback_;
    callback(this);
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    Size win = Director::instance().getWinSize();
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
}

Menu::~Menu() {
    // The dispatcher was handed a raw pointer, which must not outlive the menu.
    TouchDispatcher::instance().removeMenu(this);
}

void Menu::onEnter() {
    Node::onEnter();
    TouchDispatcher::instance().addMenu(this);
}

void Menu::onExit() {
    TouchDispatcher::instance().removeMenu(this);
    // A touch it owned ends here for it: the item must not stay pressed.
    touchCancelled(Touch{});
    Node::onExit();
}

// Visibility is set per node, so a hidden ancestor has to be looked for along the whole parent
// chain.
bool Menu::isShown() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Topmost first: the last in drawing order.
    const auto& children = const_cast<Menu*>(this)->sortedChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        // Other kinds of node and hidden or disabled items are passed over, so an item beneath
        // them can still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(worldPoint);
        Size s = item->getContentSize();
        if (Rect{0, 0, s.width, s.height}.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (!enabled_ || !isRunning() || !isShown()) return false;
    MenuItemImage* item = itemAt(touch.location);
    if (!item) return false;
    item->selected();
    active_ = item->shared_from_this();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    MenuItemImage* now = itemAt(touch.location);
    auto before = active_.lock();
    // Still the same item, or still none. When the finger has left all items, now is null and the
    // press just ends; sliding back onto one presses it again.
    if (before.get() == now) return;
    if (auto* item = dynamic_cast<MenuItemImage*>(before.get())) item->unselected();
    active_.reset();
    if (now) {
        now->selected();
        active_ = now->shared_from_this();
    }
}

void Menu::touchEnded(const Touch& touch) {
    auto active = active_.lock();
    // Cleared before activate, whose callback may destroy this menu; no member is used after that
    // call.
    active_.reset();
    auto* item = dynamic_cast<MenuItemImage*>(active.get());
    if (!item) return;
    item->unselected();
    if (itemAt(touch.location) == item) item->activate();
}

void Menu::touchCancelled(const Touch&) {
    auto active = active_.lock();
    active_.reset();
    if (auto* item = dynamic_cast<MenuItemImage*>(active.get())) item->unselected();
}

}  // namespace engine
