#include "picture/ScreenSnapshot.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"

std::string snapshotPath() {
    return engine::FileUtils::instance().writablePath() + kSnapshotFileName;
}

bool takeScreenSnapshot(engine::Node& layer, bool keepAlpha) {
    return startScreenSnapshot(layer, keepAlpha).finish();
}

engine::PendingSave startScreenSnapshot(engine::Node& layer, bool keepAlpha) {
    engine::Node* scene = layer.getParent();
    if (!scene) return {};
    const engine::Size window = engine::Director::instance().getWinSize();
    auto target = engine::RenderTarget::create(int(window.width), int(window.height));
    if (!target) return {};
    target->begin();
    scene->visit(engine::Renderer::instance(), engine::Affine{});
    target->end();
    return target->saveToFileInBackground(snapshotPath(), keepAlpha);
}
