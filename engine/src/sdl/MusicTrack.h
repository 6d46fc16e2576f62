#pragma once
// The one background track. A new track replaces the old one, which is freed; so does a track
// that cannot be loaded, which leaves the music silent.
#include <string>

#include "sdl/SoundFailureLog.h"
#include "sdl/SoundFiles.h"

namespace engine {

class MusicTrack {
  public:
    explicit MusicTrack(SoundFailureLog& failures) : failures_(failures) {}
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    void play(const std::string& path, bool loop);
    void pause();
    void resume();
    void stop();
    bool isPlaying() const;  // and not paused
    bool isPaused() const;
    // On the mixer's range; it holds for the tracks that follow.
    void setVolume(int volume);
    int volume() const;

  private:
    SoundFailureLog& failures_;
    MusicPtr music_;
};

}  // namespace engine
