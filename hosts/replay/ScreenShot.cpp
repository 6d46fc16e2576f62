#include "replay/ScreenShot.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace replay {

ShotResult saveScreenShot(const std::string& folder, const std::string& name, int surfaceWidth,
                          int surfaceHeight) {
    ShotResult result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.error = "cannot make the shots folder '" + folder + "'";
        return result;
    }
    result.path = (std::filesystem::path(folder) / (name + ".png")).string();
    engine::Director::instance().drawScene();
    engine::Image picture =
        engine::Renderer::instance().readPixels(0, 0, surfaceWidth, surfaceHeight);
    engine::WriteResult written = engine::savePng(picture, result.path, false);
    if (!written.ok) {
        result.error = "cannot write " + result.path + ": " + written.error;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace replay
