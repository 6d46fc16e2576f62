#include "picture/ScreenSnapshot.h"

#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RenderTarget.h"

std::string snapshotPath() {
    return engine::FileUtils::instance().writablePath() + kSnapshotFileName;
}

bool takeScreenSnapshot(engine::Node& layer, bool keepAlpha) {
    return startScreenSnapshot(layer, keepAlpha).finish();
}

namespace {

// Making a window-sized target waits for the frame before: it is made once and kept.
engine::RenderTarget* snapshotTarget() {
    // Never destroyed: it may outlive the GL context and the list of live targets.
    static auto& target = *new std::shared_ptr<engine::RenderTarget>();
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Size made = target ? target->getContentSize() : engine::Size{};
    if (made.width != window.width || made.height != window.height)
        target = engine::RenderTarget::create(int(window.width), int(window.height));
    return target.get();
}

}  // namespace

engine::PendingSave startScreenSnapshot(engine::Node& layer, bool keepAlpha) {
    engine::Node* scene = layer.getParent();
    if (!scene) return {};
    engine::RenderTarget* target = snapshotTarget();
    if (!target) return {};
    // Drawn and read a band of rows at each poll of the handle: no frame waits for the whole.
    return target->captureToFileInBackground(*scene, snapshotPath(), keepAlpha);
}

void whenSnapshotWritten(engine::Node& owner, const std::string& key, engine::PendingSave& save,
                         std::function<void(bool saved)> then) {
    owner.schedule(key, [&owner, &save, key, then](float) {
        if (!save.ready()) return;
        // Copied: unscheduling lets go of this callback.
        const auto next = then;
        owner.unschedule(key);
        next(save.finish());
    });
}
