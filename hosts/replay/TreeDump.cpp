/*
 * Builds a dump as a tree of jansson values, prints it compactly and frees it. Ownership moves
 * upwards: each helper returns a new reference, which the `_new` setters and the `o` pack format
 * take over, so dumpText releases everything with one decref on the root. nodeJson calls itself
 * for the children, and floats go through one helper so that coordinates and settings print alike.
 */
#include "replay/TreeDump.h"

#include <cmath>
#include <memory>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "replay/FloatText.h"
#include "replay/TraceHooks.h"

namespace replay {
namespace {

// Nine significant digits print every float's short form unchanged (see floatAsShortDouble).
constexpr size_t kFlags = JSON_COMPACT | JSON_REAL_PRECISION(9);

// JSON has no infinities or NaN (json_real refuses them, and the field would vanish), so those
// print as the trace prints them.
json_t* number(float value) {
    if (!std::isfinite(value)) return json_string(floatText(value).c_str());
    return json_real(floatAsShortDouble(value));
}

json_t* pair(float x, float y) {
    return json_pack("[oo]", number(x), number(y));
}

json_t* storeJson() {
    json_t* store = json_object();
    for (const engine::SettingsEntry& entry : engine::SettingsStore::instance().entries()) {
        // A value that is not a bool is read as a float, and std::get throws on anything else, so
        // a further setting type would need its own branch.
        json_t* value = std::holds_alternative<bool>(entry.value)
                            ? json_boolean(std::get<bool>(entry.value))
                            : number(std::get<float>(entry.value));
        json_object_set_new(store, entry.key.c_str(), value);
    }
    return store;
}

// The scene a dump names: while a transition runs, the one it brings in.
const engine::Scene* namedScene(const engine::Scene* running) {
    if (running && running->isTransition() && running->incomingScene())
        return running->incomingScene().get();
    return running;
}

}  // namespace

// The keys shared by all nodes are set without a test, while the casts add those of particular
// types, such as a layer's class or a menu's enabled state. A reader of the dump cannot expect
// these in every node.
json_t* nodeJson(engine::Node& node) {
    json_t* out = json_object();
    json_object_set_new(out, "kind", json_string(node.kind()));
    if (auto* layer = dynamic_cast<engine::Layer*>(&node))
        json_object_set_new(out, "class", json_string(layer->className()));
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node))
        json_object_set_new(out, "image", json_string(sprite->imageName().c_str()));
    auto* item = dynamic_cast<engine::MenuItemImage*>(&node);
    if (item) json_object_set_new(out, "image", json_string(item->imageName().c_str()));
    json_object_set_new(out, "tag", json_integer(node.getTag()));
    json_object_set_new(out, "z", json_integer(node.getZOrder()));
    json_object_set_new(out, "pos", pair(node.getPosition().x, node.getPosition().y));
    json_object_set_new(out, "anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y));
    json_object_set_new(out, "scale", pair(node.getScaleX(), node.getScaleY()));
    json_object_set_new(out, "rot", number(node.getRotation()));
    json_object_set_new(out, "opacity", json_integer(node.getOpacity()));
    json_object_set_new(out, "visible", json_boolean(node.isVisible()));
    if (auto* menu = dynamic_cast<engine::Menu*>(&node))
        json_object_set_new(out, "enabled", json_boolean(menu->isEnabled()));
    if (item) json_object_set_new(out, "enabled", json_boolean(item->isEnabled()));
    engine::Rect box = node.boundingBox();
    json_object_set_new(out, "box",
                        json_pack("[oooo]", number(box.origin.x), number(box.origin.y),
                                  number(box.size.width), number(box.size.height)));
    json_object_set_new(out, "actions", json_integer(node.numberOfRunningActions()));
    json_t* children = json_array();
    for (const auto& child : node.sortedChildren())
        json_array_append_new(children, nodeJson(*child));
    json_object_set_new(out, "children", children);
    return out;
}

std::string dumpText(const ReplayApp& app) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* running = director.getRunningScene();
    const engine::Scene* named = namedScene(running);
    json_t* dump = json_object();
    // During a transition this names the incoming scene, but the tree below is walked from the
    // running scene, which is the transition itself.
    json_object_set_new(dump, "scene",
                        named ? json_string(sceneClassName(named).c_str()) : json_null());
    json_object_set_new(dump, "transition", json_boolean(director.isInTransition()));
    json_t* globals = app.globals();
    // The dump takes over the app's reference when it is an object. Null or another type is
    // replaced by an empty object, so `globals` has one type for readers, and the unused value is
    // released on the next line.
    json_object_set_new(dump, "globals", json_is_object(globals) ? globals : json_object());
    if (globals && !json_is_object(globals)) json_decref(globals);
    json_object_set_new(dump, "store", storeJson());
    json_object_set_new(dump, "tree", running ? nodeJson(*running) : json_null());
    // json_dumps returns a malloc'd string, or null when it fails, and the pointer frees it on
    // return. The text does not depend on the tree, which can therefore go first; a failure gives
    // `{}`, so the result is still valid JSON.
    std::unique_ptr<char, void (*)(void*)> text(json_dumps(dump, kFlags), std::free);
    json_decref(dump);
    return text ? std::string(text.get()) : std::string("{}");
}

}  // namespace replay
