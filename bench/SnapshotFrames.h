#pragma once
// Two 1024 x 768 screen-like frames for image benchmarks: flat cartoon art (sky gradient,
// flat ground, outlined shapes with soft edges) and the same art with fine per-pixel noise,
// which is what a photo-like or dithered scene costs an encoder.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Image.h"

namespace snapshot_frames {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;
inline constexpr int kHorizon = 480;
inline constexpr int kNoiseAmplitude = 3;  // each channel moves by -3..+3
inline constexpr float kOutlineWidth = 3.0f;

struct Rgb {
    float r, g, b;
};

inline constexpr Rgb kSkyTop{70, 130, 220};
inline constexpr Rgb kSkyHorizon{190, 225, 250};
inline constexpr Rgb kGround{90, 170, 70};
inline constexpr Rgb kOutline{30, 25, 40};

struct Disc {
    float x, y, radius;
    Rgb fill;
};

// Sun, bushes, a ball, snowman-ish heads: the round things of a cartoon scene.
inline constexpr Disc kDiscs[] = {
    {860, 110, 70, {250, 215, 60}},   {150, 500, 90, {40, 130, 50}},
    {260, 520, 70, {50, 145, 60}},    {640, 640, 60, {220, 50, 60}},
    {480, 330, 110, {245, 245, 250}}, {480, 200, 65, {245, 245, 250}},
};

struct Box {
    float left, top, right, bottom;
    Rgb fill;
};

inline constexpr Box kBoxes[] = {
    {700, 300, 950, 560, {200, 120, 80}},   // house
    {790, 440, 850, 560, {110, 70, 40}},    // door
    {720, 330, 780, 390, {170, 210, 240}},  // window
    {60, 640, 420, 720, {150, 100, 200}},   // bench
};

inline Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Paints a shape given the signed distance of the pixel centre to its edge (negative inside):
// soft one-pixel edge, dark outline band, flat fill.
inline Rgb paint(Rgb under, float distance, Rgb fill) {
    auto coverage = [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); };
    Rgb inner = mix(kOutline, fill, coverage(distance + kOutlineWidth));
    return mix(under, inner, coverage(distance));
}

inline float discDistance(const Disc& d, float x, float y) {
    return std::hypot(x - d.x, y - d.y) - d.radius;
}

inline float boxDistance(const Box& b, float x, float y) {
    float dx = std::max(b.left - x, x - b.right);
    float dy = std::max(b.top - y, y - b.bottom);
    return std::max(dx, dy);
}

inline Rgb background(int y) {
    if (y >= kHorizon) return kGround;
    return mix(kSkyTop, kSkyHorizon, static_cast<float>(y) / kHorizon);
}

inline uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

inline engine::Image flatCartoonFrame() {
    engine::Image image{kWidth, kHeight, std::vector<uint8_t>(kWidth * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            float px = x + 0.5f;
            float py = y + 0.5f;
            Rgb c = background(y);
            for (const Box& b : kBoxes)
                c = paint(c, boxDistance(b, px, py), b.fill);
            for (const Disc& d : kDiscs)
                c = paint(c, discDistance(d, px, py), d.fill);
            uint8_t* out = &image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            out[0] = toByte(c.r);
            out[1] = toByte(c.g);
            out[2] = toByte(c.b);
            out[3] = 255;
        }
    }
    return image;
}

// The flat frame with -3..+3 added to every colour channel, from a fixed seed.
inline engine::Image noisyCartoonFrame() {
    engine::Image image = flatCartoonFrame();
    uint32_t state = 0x9e3779b9u;
    for (size_t i = 0; i < image.rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int delta = static_cast<int>(state % (2 * kNoiseAmplitude + 1)) - kNoiseAmplitude;
        image.rgba[i] = static_cast<uint8_t>(std::clamp(image.rgba[i] + delta, 0, 255));
    }
    return image;
}

}  // namespace snapshot_frames
