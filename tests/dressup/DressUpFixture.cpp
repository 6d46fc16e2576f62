#include "DressUpFixture.h"

#include "dressup/GirlDressUp.h"
#include "dressup/ManDressUp.h"
#include "engine/Director.h"

namespace dressup_testing {

const Character kGirl{"Girl",
                      Level3_Dog_DressUp::scene,
                      "Level3_Dog_DressUp",
                      "Velmora_Level3_Dog_DressUp",
                      "Level3_Dog_Bath",
                      "santa_female",
                      {512, 500}};
const Character kMan{"Man",
                     Level4_Cat_DressUp::scene,
                     "Level4_Cat_DressUp",
                     "Velmora_Level4_Cat_DressUp",
                     "Level4_Cat_Bath",
                     "Level4_Cat_HairCut",
                     {512, 400}};

std::string characterName(const ::testing::TestParamInfo<Character>& info) {
    return info.param.name;
}

void DressUpBase::SetUp() {
    GameTest::SetUp();
    launchOnSurface(kSurfaceWidth, kSurfaceHeight);
    enter(who());
    audio.clear();
    hostCalls.clear();
}

void DressUpBase::enter(const Character& character) {
    engine::Director::instance().replaceScene(character.scene());
    frames(1);
    ASSERT_EQ(runningLayer(), character.layerClass);
}

DressUpScene& DressUpBase::room() {
    auto* layer =
        dynamic_cast<DressUpScene*>(engine::Director::instance().getRunningScene()->mainLayer());
    EXPECT_NE(layer, nullptr);
    return *layer;
}

engine::Vec2 DressUpBase::at(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    if (parent == &room()) return node.getPosition();
    return parent->nodeToParentTransform().apply(node.getPosition());
}

engine::Node* DressUpBase::band(int32_t tag) {
    return room().getChildByTag(tag);
}

std::vector<std::string> DressUpBase::effectsPlayed() const {
    std::vector<std::string> files;
    for (const engine::AudioEvent& e : audio)
        if (e.kind == engine::AudioEvent::Kind::PlayEffect) files.push_back(e.fileName);
    return files;
}

INSTANTIATE_TEST_SUITE_P(Characters, DressUpTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace dressup_testing
