#pragma once
// An off-screen picture that nodes can be drawn into.
#include <memory>

#include "engine/Node.h"

namespace engine {

class RenderTarget : public Node {
  public:
    // Every live render target gets its content back in a new GL context.
    static void restoreAll();
};

}  // namespace engine
