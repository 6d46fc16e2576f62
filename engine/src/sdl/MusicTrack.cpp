/*
 * Owns the loaded music and drives the mixer's single music stream. The track is kept only once it
 * has started, so without one pausing does nothing and both state queries answer false.
 */
#include "sdl/MusicTrack.h"

#include "sdl/MixerArguments.h"

namespace engine {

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
    if (Mix_PlayMusic(music.get(), mixerLoops(loop)) != 0) {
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
    // Halted before the music is freed, so the mixer is not left reading it.
    Mix_HaltMusic();
    music_.reset();
}

void MusicTrack::setVolume(int volume) {
    Mix_VolumeMusic(volume);
}

int MusicTrack::volume() const {
    return Mix_VolumeMusic(kQueryVolume);
}

bool MusicTrack::isPlaying() const {
    // Mix_PlayingMusic() stays true during a pause.
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool MusicTrack::isPaused() const {
    return music_ && Mix_PlayingMusic() && Mix_PausedMusic();
}

}  // namespace engine
