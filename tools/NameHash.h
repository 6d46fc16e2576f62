#pragma once
// A stable 32-bit hash of a file name (FNV-1a): seeds what varies between placeholders.
#include <cstdint>
#include <string>

namespace assettools {

inline uint32_t nameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace assettools
