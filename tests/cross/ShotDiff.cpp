// shot-diff A B MAX: every PNG in folder A has a twin of the same size in B (and B has no other)
// whose channels differ from it by at most MAX. One line per picture; exit status 1 otherwise.
// ./dev cross compares a target's shots with this machine's with it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> picturesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

// Whether the twins are within `most`; prints how far apart they are.
bool compare(const fs::path& a, const fs::path& b, int most) {
    const engine::ImageResult left = engine::loadPng(a.string());
    const engine::ImageResult right = engine::loadPng(b.string());
    if (!left.ok || !right.ok) {
        std::printf("%s: unreadable: %s\n", a.filename().c_str(),
                    (left.ok ? right.error : left.error).c_str());
        return false;
    }
    if (left.image.width != right.image.width || left.image.height != right.image.height) {
        std::printf("%s: %dx%d against %dx%d\n", a.filename().c_str(), left.image.width,
                    left.image.height, right.image.width, right.image.height);
        return false;
    }
    int largest = 0;
    size_t differing = 0;
    const std::vector<uint8_t>& p = left.image.rgba;
    const std::vector<uint8_t>& q = right.image.rgba;
    for (size_t pixel = 0; pixel < p.size(); pixel += 4) {
        int here = 0;
        for (size_t channel = pixel; channel < pixel + 4; ++channel)
            here = std::max(here, std::abs(int(p[channel]) - int(q[channel])));
        largest = std::max(largest, here);
        if (here > 0) ++differing;
    }
    std::printf("%s: %zu of %zu pixels differ, by at most %d\n", a.filename().c_str(), differing,
                p.size() / 4, largest);
    return largest <= most;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: shot-diff A B MAX\n", stderr);
        return 2;
    }
    const fs::path a = argv[1], b = argv[2];
    for (const fs::path& folder : {a, b}) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            std::fprintf(stderr, "shot-diff: %s is not a folder\n", folder.c_str());
            return 2;
        }
    }
    char* end = nullptr;
    const long most = std::strtol(argv[3], &end, 10);
    if (end == argv[3] || *end != '\0' || most < 0 || most > 255) {
        std::fprintf(stderr, "shot-diff: MAX must be a whole number from 0 to 255, not %s\n",
                     argv[3]);
        return 2;
    }
    const std::set<std::string> left = picturesIn(a), right = picturesIn(b);
    bool same = !left.empty() && left == right;
    if (left != right) std::printf("the folders hold different pictures\n");
    for (const std::string& name : left)
        if (right.count(name) && !compare(a / name, b / name, int(most))) same = false;
    std::printf("%s: %zu pictures, every channel within %ld: %s\n", argv[0], left.size(), most,
                same ? "yes" : "no");
    return same ? 0 : 1;
}
