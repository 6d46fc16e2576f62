// Draws FRAMES frames of N sprites. `./dev bench` runs it under callgrind for N and 2N twice:
// collection toggled on sprite_field::buildFrame counts the engine's own work, on
// sprite_field::drawFrame the whole frame on the game thread, the GL driver's calls included.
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
    for (int i = 0; i < frames; ++i)
        sprite_field::drawFrame(*scene);
    scene->onExit();
    return 0;
}
