#include "sdl/MusicTrack.h"

namespace engine {
namespace {

constexpr int kForever = -1;
constexpr int kOnce = 0;

}  // namespace

MusicTrack::~MusicTrack() {
    stop();
}

void MusicTrack::play(const std::string& path, bool loop) {
    stop();
    MusicPtr music = loadMusic(path);
    if (!music) {
        failures_.report(path, Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(music.get(), loop ? kForever : kOnce) != 0) {
        failures_.report(path, Mix_GetError());
        return;
    }
    music_ = std::move(music);
}

void MusicTrack::pause() {
    if (music_) Mix_PauseMusic();
}

void MusicTrack::resume() {
    if (music_) Mix_ResumeMusic();
}

void MusicTrack::stop() {
    Mix_HaltMusic();
    music_.reset();
}

bool MusicTrack::isPlaying() const {
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool MusicTrack::isPaused() const {
    return music_ && Mix_PlayingMusic() && Mix_PausedMusic();
}

}  // namespace engine
