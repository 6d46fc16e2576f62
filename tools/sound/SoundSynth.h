#pragma once
// The pack's sounds, synthesised by kind (the manifest's look column for a sound): the same
// bytes on every run and machine. Each is a mono 16-bit PCM WAV at 22050 Hz, whatever the
// file's extension.
#include <string>
#include <vector>

namespace assettools {

struct SynthResult {
    bool ok;
    std::string error;
    std::string wav;
};

SynthResult synthesizeSound(const std::string& kind);

// Every kind synthesizeSound knows, in a fixed order.
const std::vector<std::string>& soundKinds();

}  // namespace assettools
