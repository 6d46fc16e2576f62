#pragma once
// Scales a node to absolute factors from those at its start.
#include <memory>

#include "engine/Action.h"

namespace engine {

class ScaleTo : public FiniteTimeAction {
  public:
    ScaleTo(float duration, float sx, float sy)
        : FiniteTimeAction(duration), endX_(sx), endY_(sy) {}
    static std::unique_ptr<ScaleTo> create(float duration, float scale);
    static std::unique_ptr<ScaleTo> create(float duration, float sx, float sy);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

}  // namespace engine
