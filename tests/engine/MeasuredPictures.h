#pragma once
// Pictures for draw tests that compare a screen drawn one way against the same drawn another.
#include <cstdint>
#include <memory>
#include <vector>

#include "PictureCoverage.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace measured_pictures {

// Stripes on every row, so that any pixel a draw leaves out or adds shows.
inline engine::Image stripes(int width, int height, uint8_t alpha) {
    engine::Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 0)};
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const size_t pixel = i / 4;
        image.rgba[i] = uint8_t(pixel * 37);
        image.rgba[i + 1] = uint8_t(pixel / size_t(width) * 29);
        image.rgba[i + 2] = 90;
        image.rgba[i + 3] = alpha;
    }
    return image;
}

// A texture of `image` with its coverage measured, as a decode gives it.
inline std::shared_ptr<engine::Texture> measured(const engine::Image& image) {
    auto texture = engine::Texture::fromImage(image, "measured");
    texture->setCoverage(std::make_shared<engine::PictureCoverage>(engine::measureCoverage(image)));
    return texture;
}

}  // namespace measured_pictures
