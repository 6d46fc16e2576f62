// A FIFO, a folder or a device in a sound file's place is refused unopened, with one log line
// that says what it is: opening a FIFO would wait for a writer, reading a device may not end,
// and a folder is no sound.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MixerFixture.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Fifo, Folder, Device };

struct SpecialCase {
    const char* name;
    Kind kind;
    const char* said;  // what the log line calls it
};

// Read as a sound, it never ends: the decoders would read on for ever.
constexpr const char* kDevice = "/dev/zero";

void PrintTo(const SpecialCase& c, std::ostream* out) {
    *out << c.name;
}

class SpecialSoundFile : public audio_testing::MixerTest,
                         public ::testing::WithParamInterface<SpecialCase> {
  protected:
    engine::SoundFile make() const {
        const engine::SoundFile file = missing("Shower.mp3");
        switch (GetParam().kind) {
            case Kind::Fifo:
                EXPECT_EQ(::mkfifo(file.path.c_str(), 0600), 0);
                break;
            case Kind::Folder:
                fs::create_directory(file.path);
                break;
            case Kind::Device:
                fs::create_symlink(kDevice, file.path);
                break;
        }
        return file;
    }
};

TEST_P(SpecialSoundFile, IsRefusedAsEffectAndMusicWithOneLineSayingWhatItIs) {
    const engine::SoundFile special = make();
    audio->preloadEffect(special);
    audio->playEffect(special, true, 1);
    audio->playMusic(special, true);
    EXPECT_FALSE(audio->isEffectPlaying(1));
    EXPECT_FALSE(audio->isMusicPlaying());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(special.path), std::string::npos) << logs.lines[0];
    EXPECT_NE(logs.lines[0].find(std::string(GetParam().said) + ", not a regular file"),
              std::string::npos)
        << logs.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSoundFile,
                         ::testing::Values(SpecialCase{"Fifo", Kind::Fifo, "a FIFO"},
                                           SpecialCase{"Folder", Kind::Folder, "a folder"},
                                           SpecialCase{"Device", Kind::Device, "a device"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
