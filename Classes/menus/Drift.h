#pragma once
// Sprites that drift in a straight line towards an end point, one batch of moves at a time; the
// screen's fix_wire puts them back at their cycle start. The main menu's wires and snow and
// character select's snow are such tables.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/DesignSpace.h"
#include "engine/Sprite.h"

struct DriftRow {
    SpriteLayout layout;      // the picture and where it is created
    engine::Vec2 cycleStart;  // where fix_wire puts it
    engine::Vec2 end;         // where each move ends
};

class Drift {
  public:
    // Adds one sprite per row to `parent`, in the table's order. The table must outlive this.
    // `parent` owns the calls made when moves end: they never run once it is gone.
    void build(engine::Node& parent, const DesignSpace& space, std::span<const DriftRow> rows);

    // Starts on every sprite a linear move of `seconds` to its end point, then `whenDone`.
    // Moves already under way keep running.
    void start(float seconds, const std::function<void()>& whenDone);

    // Every sprite at its cycle start.
    void reset();

    const std::vector<std::shared_ptr<engine::Sprite>>& sprites() const { return sprites_; }

  private:
    const engine::Node* owner_ = nullptr;
    DesignSpace space_;
    std::span<const DriftRow> rows_;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
};
