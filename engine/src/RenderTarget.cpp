#include "engine/RenderTarget.h"

namespace engine {

void RenderTarget::restoreAll() {}

}  // namespace engine
