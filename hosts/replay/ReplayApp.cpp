/*
 * Asks hasRenderer() before initialising, because afterwards a first launch could not be told from
 * a re-created surface.
 */
#include "replay/ReplayApp.h"

#include "engine/Director.h"

namespace replay {

bool ReplayApp::initRenderer(int width, int height) {
    engine::Director& director = engine::Director::instance();
    const bool first = !director.hasRenderer();
    if (!director.initRenderer(width, height)) return false;
    return !first || start();
}

}  // namespace replay
