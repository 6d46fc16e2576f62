/*
 * Finds design points by applying one parent's transform, none when the parent is the room itself,
 * and runs each DressUpTest for both characters.
 */
#include "DressUpFixture.h"

namespace dressup_testing {

engine::Vec2 DressUpBase::at(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    if (parent == &room()) return node.getPosition();
    return parent->nodeToParentTransform().apply(node.getPosition());
}

engine::Node* DressUpBase::band(int32_t tag) {
    return room().getChildByTag(tag);
}

INSTANTIATE_TEST_SUITE_P(Characters, DressUpTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace dressup_testing
