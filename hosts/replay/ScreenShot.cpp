/*
 * Checks shot names and saves the current scene as a PNG. saveScreenShot() makes the folder, draws
 * the scene again, reads the pixels back and writes them, so it needs a live GL context and the
 * size of the current surface. It does not check the name itself; the script parser does that
 * through shotNameProblem().
 */
#include "replay/ScreenShot.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace replay {

std::optional<std::string> shotNameProblem(std::string_view name) {
    if (name.find('/') != std::string_view::npos)
        return "the name '" + std::string(name) + "' must not contain '/'";
    if (name.find('\0') != std::string_view::npos) return "the name must not contain a NUL byte";
    // The limit counts bytes, not characters, so a name in multi-byte UTF-8 reaches it with fewer
    // letters.
    if (name.size() > kLongestShotName)
        return "the name is " + std::to_string(name.size()) + " bytes, more than " +
               std::to_string(kLongestShotName) + " (NAME" + std::string(kShotExtension) +
               " and the temporary file written beside it must fit a file name of " +
               std::to_string(NAME_MAX) + " bytes)";
    return std::nullopt;
}

ShotResult saveScreenShot(const std::string& folder, const std::string& name, int surfaceWidth,
                          int surfaceHeight) {
    ShotResult result;
    std::error_code error;
    // An existing folder is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.error = "cannot make the shots folder '" + folder + "'";
        return result;
    }
    result.path = (std::filesystem::path(folder) / (name + std::string(kShotExtension))).string();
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
