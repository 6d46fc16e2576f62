#pragma once
// Blend factors and colour masks, as GL enum values so the game can name GL's own factors.
#include <cstdint>

namespace engine {

namespace gl {
constexpr uint32_t kZero = 0;
constexpr uint32_t kOne = 1;
constexpr uint32_t kSrcAlpha = 0x0302;
constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
constexpr uint32_t kDstAlpha = 0x0304;
constexpr uint32_t kOneMinusDstAlpha = 0x0305;
}  // namespace gl

struct BlendFunc {
    uint32_t src = gl::kSrcAlpha;
    uint32_t dst = gl::kOneMinusSrcAlpha;
    static constexpr BlendFunc alphaBlend() { return {gl::kSrcAlpha, gl::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc premultiplied() { return {gl::kOne, gl::kOneMinusSrcAlpha}; }
    // Replaces what is below, alpha included.
    static constexpr BlendFunc copy() { return {gl::kOne, gl::kZero}; }
    bool operator==(const BlendFunc&) const = default;
    // A source of zero in all four channels leaves the destination as it was.
    constexpr bool keepsUnderBlank() const {
        return dst == gl::kOne || dst == gl::kOneMinusSrcAlpha;
    }
    // A source of alpha zero, whatever its colour, leaves the destination as it was.
    constexpr bool keepsUnderClear() const {
        return (src == gl::kSrcAlpha || src == gl::kZero) && keepsUnderBlank();
    }
    // A source of alpha one gives what copy() gives.
    constexpr bool copiesUnderOpaque() const {
        return (src == gl::kSrcAlpha || src == gl::kOne) && dst == gl::kOneMinusSrcAlpha;
    }
};

// Which channels a draw may write.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    static constexpr ColorMask all() { return {}; }
    static constexpr ColorMask alphaOnly() { return {false, false, false, true}; }
    bool operator==(const ColorMask&) const = default;
};

}  // namespace engine
