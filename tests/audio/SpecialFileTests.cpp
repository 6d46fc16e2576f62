// A FIFO, a folder or a device in a sound file's place is refused unopened, with one log line
// that says what it is: opening a FIFO would wait for a writer, reading a device may not end,
// and a folder is no sound.
#include <gtest/gtest.h>

#include <string>

#include "MixerFixture.h"
#include "SpecialFiles.h"

namespace {

using testing_support::SpecialCase;

class SpecialSoundFile : public audio_testing::MixerTest,
                         public ::testing::WithParamInterface<SpecialCase> {
  protected:
    engine::SoundFile make() const {
        const engine::SoundFile file = missing("Shower.mp3");
        EXPECT_TRUE(testing_support::makeSpecialFile(GetParam().kind, file.path));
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
                         ::testing::ValuesIn(testing_support::kSpecialCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
