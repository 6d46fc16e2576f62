// The host's view-scale text: its leading whole number is the C library's, saturated at 32
// bits, and any text squeezes the running scene by a percent from 0 to 100.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "FuzzExpect.h"
#include "app/GameState.h"
#include "app/ViewScaling.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace {

// strtol saturates at the range of long, which holds 32 bits; clamping it gives the same
// saturation at 32 bits. It stops at the first NUL as the text's own reading stops there.
int32_t referenceNumber(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    return int32_t(std::clamp<long>(value, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()));
}

constexpr int kFramesOfSqueeze = 2;
// Far above any squeeze a percent asks for, far below a scene blown off the screen.
constexpr float kMostSqueeze = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::expect(leadingWholeNumber(text) == referenceNumber(text),
                 "the leading whole number is the C library's, saturated at 32 bits");

    engine::Director& director = engine::Director::instance();
    director.reset();
    auto scene = engine::Scene::create();
    scene->addChild(engine::Node::make<engine::Layer>());
    director.replaceScene(scene);
    director.mainLoop();
    ScaleMyView(text);
    fuzz::expect(ScalePixels >= float(kLeastViewScale) && ScalePixels <= float(kMostViewScale),
                 "the stored scale is a percent from 0 to 100");
    for (int i = 0; i < kFramesOfSqueeze; ++i)
        director.mainLoop();
    const float squeeze = scene->getScaleY();
    fuzz::expect(squeeze >= 0 && squeeze <= kMostSqueeze,
                 "the scene is squeezed, never flipped or blown up");
    director.reset();
    return 0;
}
