// The dump line: one JSON object with the scene, transition, globals, store and node tree.
#include <gtest/gtest.h>
#include <jansson.h>

#include <limits>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"

namespace {

using replay_testing::linesOfKind;

// A run's dump line is parsed back with jansson and checked field by field. Dump::SetUp builds a
// small scene, fills the settings store through a message, runs the script and keeps the parsed
// object in dump. The tests then walk it through field and child, whose results are borrowed from
// dump and must not be released. The last test stands apart from that fixture and looks at the
// line's raw text, because it checks how a value is spelled.
struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

class DumpApp : public replay_testing::TestApp {
  public:
    // Builds {"gLevel":3,"gHair":[1,2]}, one plain number and one array. json_pack returns a new
    // reference, and nothing here holds on to it.
    json_t* globals() const override {
        return json_pack("{s:i,s:[i,i]}", "gLevel", 3, "gHair", 1, 2);
    }
};

class Dump : public testing::Test {
  protected:
    void SetUp() override {
        app.build = [](replay_testing::TestLayer& layer) {
            // The picture does not exist on purpose: the sprite still has a size and its name must
            // still be dumped.
            auto sprite = engine::Sprite::create("missing-picture.png");
            sprite->setPosition(10, 20);
            sprite->setScale(2, 0.5f);
            sprite->setRotation(0.1f);
            sprite->setOpacity(128);
            sprite->setVisible(false);
            // A move to where it already is: running, yet it leaves the position alone.
            sprite->runAction(engine::MoveTo::create(10, {10, 20}));
            // Added in the order sprite, snow, menu with z 2, 3 and 1, so the drawing order is
            // menu, sprite, snow. The tests rely on this when they ask for children 0, 1 and 2.
            layer.addChild(sprite, 2, 7);
            layer.addChild(engine::ParticleSystem::createSnow(4), 3);
            auto item = engine::MenuItemImage::create("missing-button.png", "");
            // Only the item is disabled; the menu stays enabled, so the dump must report the two
            // separately.
            item->setEnabled(false);
            layer.addChild(engine::Menu::create(item), 1);
        };
        // "message set" comes before "dump" in the script, so both values are stored by the time
        // the line is written.
        app.onMessage = [](const std::string&) {
            engine::SettingsStore::instance().setBool("sound", true);
            engine::SettingsStore::instance().setFloat("speed", 0.3f);
        };
        auto out = replay_testing::runInProcess("message set\nframes 1\ndump\n", app);
        ASSERT_EQ(out.status, 0) << out.errors;
        auto lines = linesOfKind(out.trace, "dump");
        // A fatal failure in SetUp keeps the test body from running, so the tests never index an
        // empty list or follow a null layerJson.
        ASSERT_EQ(lines.size(), 1u);
        json_error_t error;
        // Cuts off "dump " so that the text handed to the parser starts at the object.
        dump.reset(json_loads(lines[0].substr(std::string("dump ").size()).c_str(), 0, &error));
        ASSERT_TRUE(dump) << error.text;
        // Follows tree, children, first child. jansson returns null for a lookup in null, so a
        // break anywhere along the way is caught by the assertion below.
        layerJson =
            json_array_get(json_object_get(json_object_get(dump.get(), "tree"), "children"), 0);
        ASSERT_TRUE(layerJson);
    }
    json_t* field(json_t* object, const char* name) { return json_object_get(object, name); }
    json_t* child(json_t* node, size_t i) { return json_array_get(field(node, "children"), i); }
    // Narrowed to float because the engine's values are floats: the double read from the text need
    // not equal the widened float, yet rounds to it.
    float number(json_t* array, size_t i) {
        return float(json_number_value(json_array_get(array, i)));
    }

    DumpApp app;
    Json dump;
    // Points into dump, which owns it, and is valid only as long as dump is.
    json_t* layerJson = nullptr;
};

TEST_F(Dump, NamesTheSceneTransitionGlobalsAndStore) {
    EXPECT_STREQ(json_string_value(field(dump.get(), "scene")), "TestLayer");
    EXPECT_TRUE(json_is_false(field(dump.get(), "transition")));
    json_t* globals = field(dump.get(), "globals");
    EXPECT_EQ(json_integer_value(field(globals, "gLevel")), 3);
    EXPECT_EQ(json_array_size(field(globals, "gHair")), 2u);
    json_t* store = field(dump.get(), "store");
    EXPECT_TRUE(json_is_true(field(store, "sound")));
    // Without the cast this would compare 0.3 as a double with 0.3f widened to one, and those two
    // differ.
    EXPECT_EQ(float(json_number_value(field(store, "speed"))), 0.3f);
}

TEST_F(Dump, TreeHasEveryNodeFieldAndChildrenInDrawingOrder) {
    EXPECT_STREQ(json_string_value(field(field(dump.get(), "tree"), "kind")), "scene");
    EXPECT_STREQ(json_string_value(field(layerJson, "kind")), "layer");
    EXPECT_STREQ(json_string_value(field(layerJson, "class")), "TestLayer");
    // Tests presence only: a key holding false, 0 or an empty array still gives a non-null
    // pointer.
    for (const char* name : {"kind", "tag", "z", "pos", "anchor", "scale", "rot", "opacity",
                             "visible", "box", "actions", "children"})
        EXPECT_TRUE(field(layerJson, name)) << name;

    // The menu (z 1) draws before the sprite (z 2), though added after it.
    json_t* menu = child(layerJson, 0);
    json_t* sprite = child(layerJson, 1);
    EXPECT_STREQ(json_string_value(field(menu, "kind")), "menu");
    EXPECT_TRUE(json_is_true(field(menu, "enabled")));
    json_t* item = child(menu, 0);
    EXPECT_STREQ(json_string_value(field(item, "kind")), "item");
    EXPECT_STREQ(json_string_value(field(item, "image")), "missing-button.png");
    EXPECT_TRUE(json_is_false(field(item, "enabled")));

    EXPECT_STREQ(json_string_value(field(sprite, "kind")), "sprite");
    EXPECT_STREQ(json_string_value(field(sprite, "image")), "missing-picture.png");
    EXPECT_EQ(json_integer_value(field(sprite, "tag")), 7);
    EXPECT_EQ(json_integer_value(field(sprite, "z")), 2);
    EXPECT_EQ(number(field(sprite, "pos"), 0), 10);
    EXPECT_EQ(number(field(sprite, "pos"), 1), 20);
    EXPECT_EQ(number(field(sprite, "scale"), 1), 0.5f);
    EXPECT_EQ(json_integer_value(field(sprite, "opacity")), 128);
    EXPECT_TRUE(json_is_false(field(sprite, "visible")));
    // Counts the MoveTo from SetUp, which is still running after one frame.
    EXPECT_EQ(json_integer_value(field(sprite, "actions")), 1);
    EXPECT_EQ(json_integer_value(field(menu, "actions")), 0);
    EXPECT_STREQ(json_string_value(field(child(layerJson, 2), "kind")), "particles");
    EXPECT_EQ(json_array_size(field(sprite, "box")), 4u);
    // Null means the key is absent, not that it is false: a sprite has no enabled state, and
    // "class" is not written for it.
    EXPECT_FALSE(field(sprite, "enabled"));
    EXPECT_FALSE(field(sprite, "class"));
}

TEST_F(Dump, FloatsReadBackAsTheSameFloat) {
    json_t* sprite = child(layerJson, 1);
    EXPECT_EQ(float(json_number_value(field(sprite, "rot"))), 0.1f);
    // The bounding box as the engine computes it, exactly.
    engine::Sprite probe;
    // The probe repeats the sprite from SetUp, with 32 by 32 as the size it has when its picture
    // is missing. Changing position, scale or rotation there means changing it here too. Before
    // rotation the scale makes this 64 by 16.
    probe.setContentSize({32, 32});
    probe.setPosition(10, 20);
    probe.setScale(2, 0.5f);
    probe.setRotation(0.1f);
    engine::Rect box = probe.boundingBox();
    json_t* dumped = field(sprite, "box");
    // Compared without tolerance, so a digit lost in writing the dump shows up as a failure.
    EXPECT_EQ(number(dumped, 0), box.origin.x);
    EXPECT_EQ(number(dumped, 1), box.origin.y);
    EXPECT_EQ(number(dumped, 2), box.size.width);
    EXPECT_EQ(number(dumped, 3), box.size.height);
}

// JSON has no infinities or NaN: such a float shows as the text the trace gives it, rather
// than leaving its key out.
TEST(DumpStore, KeepsKeysWhoseFloatIsNotFinite) {
    // Uses its own app and not the Dump fixture, so the store holds exactly the two keys set here.
    replay_testing::TestApp app;
    app.onMessage = [](const std::string&) {
        engine::SettingsStore::instance().setFloat("far", std::numeric_limits<float>::infinity());
        engine::SettingsStore::instance().setFloat("near", 1);
    };
    auto out = replay_testing::runInProcess("message set\ndump\n", app);
    ASSERT_EQ(out.status, 0) << out.errors;
    auto lines = linesOfKind(out.trace, "dump");
    ASSERT_EQ(lines.size(), 1u);
    // The raw text tells the string "inf" from a number and shows 1 written as 1.0. The closing
    // brace proves that nothing else is in the store.
    EXPECT_NE(lines[0].find("\"store\":{\"far\":\"inf\",\"near\":1.0}"), std::string::npos)
        << lines[0];
}

}  // namespace
