// Runs the CPU part of FRAMES frames of N sprites; under callgrind with collection toggled on
// buildFrame only, the instruction count is exact. `./dev bench` runs it for N and 2N.
#include <cstdio>
#include <cstdlib>

#include "SpriteField.h"
#include "engine/HeadlessGL.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SPRITES FRAMES\n", argv[0]);
        return 2;
    }
    const int sprites = std::atoi(argv[1]), frames = std::atoi(argv[2]);
    auto gl = engine::HeadlessGL::create(1024, 768);
    if (!gl) return 1;
    engine::Director::instance().initRenderer(gl->width(), gl->height(), gl->framebuffer());
    auto scene = sprite_field::makeScene(sprites, sprite_field::makeTexture());
    for (int i = 0; i < frames; ++i) {
        sprite_field::buildFrame(*scene);
        engine::Renderer::instance().discardBatch();
    }
    scene->onExit();
    return 0;
}
