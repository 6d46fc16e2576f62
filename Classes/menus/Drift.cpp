/*
 * Moves a table of sprites to their end points and puts them back; `sprites_[i]` belongs to
 * `rows_[i]`, a pairing `build` sets up and the other methods rely on.
 */
#include "menus/Drift.h"

#include "engine/Actions.h"

void Drift::build(engine::Node& parent, const DesignSpace& space, std::span<const DriftRow> rows) {
    owner_ = &parent;
    space_ = space;
    rows_ = rows;
    sprites_.clear();
    for (const DriftRow& row : rows_)
        sprites_.push_back(addLayoutSprite(parent, space_, row.layout));
}

void Drift::start(float seconds, const std::function<void()>& whenDone) {
    // `whenDone` runs once per sprite, so six rows give six calls a batch.
    for (size_t i = 0; i < sprites_.size(); ++i)
        sprites_[i]->runAction(
            engine::Sequence::create(engine::MoveTo::create(seconds, space_.point(rows_[i].end)),
                                     engine::CallFunc::create(owner_, whenDone)));
}

void Drift::reset() {
    for (size_t i = 0; i < sprites_.size(); ++i)
        sprites_[i]->setPosition(space_.point(rows_[i].cycleStart));
}
