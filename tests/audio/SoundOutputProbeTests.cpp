// Whether the machine could play sound, judged from its device nodes, the kernel's card list
// and the sound servers' sockets, over folders made for each case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "sdl/SoundOutputProbe.h"

namespace {

namespace fs = std::filesystem;

// The card list can exist and still name no card, so finding the file is not enough for a yes.
constexpr const char* kNoCards = "--- no soundcards ---\n";
constexpr const char* kOneCard =
    " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
    "                      HDA Intel PCH at 0xf7f10000 irq 32\n";

// One imagined machine, described by what its folders contain, and whether sound output should be
// found on it.
struct ProbeCase {
    const char* name;
    std::vector<std::string> deviceNodes;  // in the device folder
    const char* cardList;                  // null: no such file
    std::vector<std::string> runtimeFiles;
    bool serverNamed;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundOutputProbe : public ::testing::TestWithParam<ProbeCase> {
  protected:
    void TearDown() override { fs::remove_all(root); }
    std::string root = testing_support::makeTempDir("sound-probe");
};

// Lays the case out as real files under its own root, then asks the probe once.
TEST_P(SoundOutputProbe, SeesACardOrAServer) {
    const ProbeCase& c = GetParam();
    engine::SoundPlaces places{root + "snd", root + "cards", root + "run", c.serverNamed};
    fs::create_directories(places.runtimeFolder);
    // Made only when there are nodes to put in it, so the other cases also cover a device folder
    // that does not exist.
    if (!c.deviceNodes.empty()) fs::create_directories(places.cardDevices);
    for (const std::string& node : c.deviceNodes)
        std::ofstream(places.cardDevices + "/" + node) << "";
    // Null writes no list at all, which is a different case from a list that says there are no
    // cards.
    if (c.cardList) std::ofstream(places.cardList) << c.cardList;
    for (const std::string& file : c.runtimeFiles) {
        fs::path path = fs::path(places.runtimeFolder) / file;
        // A name such as "pulse/native" needs its "pulse" folder made first, or the stream could
        // not create the file.
        fs::create_directories(path.parent_path());
        // Empty regular files stand in for the sockets, so the cases that expect a yes need the
        // probe to go by presence, without connecting.
        std::ofstream(path) << "";
    }
    EXPECT_EQ(engine::anySoundOutput(places), c.expected);
}

// The nodes "timer" and "seq" belong to ALSA itself and not to a card, so they must not count;
// "pcmC0D0p" is device 0 of card 0, its final p meaning playback. In the positive cases one kind
// of evidence is enough, even beside a list without cards.
INSTANTIATE_TEST_SUITE_P(
    Machines, SoundOutputProbe,
    ::testing::Values(
        ProbeCase{"NothingAtAll", {}, nullptr, {}, false, false},
        ProbeCase{"KernelListsNoCards", {}, kNoCards, {}, false, false},
        ProbeCase{"OnlyTheTimerAndControlNodes", {"timer", "seq"}, kNoCards, {}, false, false},
        ProbeCase{"APlaybackNode", {"controlC0", "pcmC0D0p"}, nullptr, {}, false, true},
        ProbeCase{"KernelListsACard", {}, kOneCard, {}, false, true},
        ProbeCase{"PulseSocket", {}, kNoCards, {"pulse/native"}, false, true},
        ProbeCase{"PipewireSocket", {}, nullptr, {"pipewire-0"}, false, true},
        ProbeCase{"ServerNamedByTheUser", {}, nullptr, {}, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
