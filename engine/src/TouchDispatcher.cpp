/*
 * Routes touches to menus or layers and the back key to the keypad layers. dispatch first settles
 * each touch through claims_, then hands all those without a claim to the layers as one set. The
 * lists hold raw pointers and keep nothing alive, so an object must be removed before it dies.
 * Handlers may change the lists during a dispatch, so the loops walk copies and look in the live
 * list before calling.
 */
#include "TouchDispatcher.h"

#include <algorithm>

#include "engine/Layer.h"
#include "engine/Menu.h"

namespace engine {
namespace {

template <class T>
bool contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Adding an item again leaves it at its old place in the order.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (!contains(list, item)) list.push_back(item);
}

template <class T>
void removeFrom(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

}  // namespace

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::addLayer(Layer* layer) {
    addOnce(layers_, layer);
}
void TouchDispatcher::removeLayer(Layer* layer) {
    removeFrom(layers_, layer);
}
void TouchDispatcher::addKeypad(Layer* layer) {
    addOnce(keypads_, layer);
}
void TouchDispatcher::removeKeypad(Layer* layer) {
    removeFrom(keypads_, layer);
}
void TouchDispatcher::addMenu(Menu* menu) {
    addOnce(menus_, menu);
}

void TouchDispatcher::removeMenu(Menu* menu) {
    removeFrom(menus_, menu);
    // Its touches stay claimed, by nobody, until they end: layers never see them.
    for (auto& claim : claims_)
        if (claim.second == menu) claim.second = nullptr;
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    TouchSet unclaimed;
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Began) {
            // An id may come back for a new touch; a claim left under it would send the later
            // phases to the old owner.
            claims_.erase(touch.id);
            // The menu added last sits on top.
            std::vector<Menu*> menus = menus_;
            Menu* owner = nullptr;
            for (auto it = menus.rbegin(); it != menus.rend() && !owner; ++it)
                if (contains(menus_, *it) && (*it)->touchBegan(touch)) owner = *it;
            if (owner)
                claims_[touch.id] = owner;
            else
                unclaimed.push_back(touch);
            continue;
        }
        auto claim = claims_.find(touch.id);
        if (claim == claims_.end()) {
            unclaimed.push_back(touch);
            continue;
        }
        Menu* menu = claim->second;
        // Erased before the callback runs, since a callback that clears the map would leave this
        // iterator invalid.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claims_.erase(claim);
        if (!menu) continue;
        // A callback may release the menu; it unregisters itself then.
        if (phase == TouchPhase::Moved) menu->touchMoved(touch);
        if (phase == TouchPhase::Ended) menu->touchEnded(touch);
        if (phase == TouchPhase::Cancelled) menu->touchCancelled(touch);
    }
    if (unclaimed.empty()) return;
    std::vector<Layer*> layers = layers_;
    for (Layer* layer : layers) {
        if (!contains(layers_, layer)) continue;  // released or disabled by an earlier handler
        switch (phase) {
            case TouchPhase::Began:
                layer->touchesBegan(unclaimed);
                break;
            case TouchPhase::Moved:
                layer->touchesMoved(unclaimed);
                break;
            case TouchPhase::Ended:
                layer->touchesEnded(unclaimed);
                break;
            case TouchPhase::Cancelled:
                layer->touchesCancelled(unclaimed);
                break;
        }
    }
}

bool TouchDispatcher::dispatchBack() {
    std::vector<Layer*> keypads = keypads_;
    bool taken = false;
    // The key does not stop at the first taker: each layer still registered gets it.
    for (Layer* layer : keypads) {
        if (!contains(keypads_, layer)) continue;  // released or disabled by an earlier one
        layer->keyBackClicked();
        taken = true;
    }
    return taken;
}

void TouchDispatcher::clear() {
    layers_.clear();
    keypads_.clear();
    menus_.clear();
    // Unlike removeMenu, this forgets the claims altogether, so later phases of a touch still down
    // count as unclaimed and go to the layers registered by then.
    claims_.clear();
}

}  // namespace engine
