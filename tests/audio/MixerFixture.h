#pragma once
// The SDL_mixer backend on SDL's silent driver, so that the tests pass on machines without
// sound, with the engine's log captured and a fresh folder for the sound files a test writes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "engine/SdlMixerAudioBackend.h"

namespace audio_testing {

void useSilentDriver();

// Waits, within a generous bound, for what must happen while the mixer plays on; false if it
// never did.
bool eventually(const std::function<bool()>& condition);

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // `bytes` written as `name` into the test's folder.
    engine::SoundFile writeSound(const std::string& name, const std::string& bytes) const;
    // The pack's click (a short WAV), written into the test's folder as `name`.
    engine::SoundFile shortSound(const std::string& name) const;
    // A file of the test's folder that is not there.
    engine::SoundFile missing(const std::string& name) const;

    testing_support::LogCapture logs;
    std::unique_ptr<engine::SdlMixerAudioBackend> audio;
    std::string dir;
};

}  // namespace audio_testing
