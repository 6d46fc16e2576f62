#pragma once
// A box of a picture's pixels as it is shown: x from its left, y from its top.

namespace engine {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelBox&) const = default;
    long long area() const { return (long long)width * height; }
};

}  // namespace engine
