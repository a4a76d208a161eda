/*
 * Maps voice ids to SDL_mixer channels and keeps both directions in step. Ids only count up while
 * channels are reused, so a start on a channel drops the voice that held it before. Loaded chunks
 * stay in chunks_ by file name until the destructor, and volume and pause are remembered here so
 * that voices started later follow them too.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace eng {

std::unique_ptr<MixerAudio> MixerAudio::open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("No audio device; the game runs silent (") + SDL_GetError() + ")");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.info(std::string("No audio device; the game runs silent (") + Mix_GetError() + ")");
        // Undoes the steps already taken, as no object exists yet whose destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> a(new MixerAudio(log));
    Mix_AllocateChannels(a->channels_);
    // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's very first
    // millisecond would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return a;
}

MixerAudio::~MixerAudio() {
    // Channels are halted first, so no chunk is freed while in use. Null entries are clips that
    // failed to load.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::applyVolume(int channel, float volume) const {
    // The product is clamped, then scaled: a volume of 0.5 under a master of 0.5 is 0.25, which
    // gives 32 of MIX_MAX_VOLUME's 128.
    Mix_Volume(channel, int(std::lround(std::clamp(volume * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
    const std::string file = clip.file.string();
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) log_.error("Audio clip could not be read: " + clip.path + " (" + Mix_GetError() + ")");
        // A failed load is stored as null too, so the file is not tried again and its error is
        // logged once.
        it = chunks_.emplace(file, chunk).first;
    }
    if (!it->second) return 0;
    int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: one-shots may overlap without limit, so grow.
        channels_ *= 2;
        Mix_AllocateChannels(channels_);
        channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    applyVolume(channel, volume);
    // Mix_Pause(-1) acted on the channels in use when the pause began, so a voice started later
    // must be paused by itself.
    if (paused_) Mix_Pause(channel);
    const int voice = next_++;
    // Otherwise the old id would still lead to this channel, and stopping the finished sound would
    // cut off the new one.
    if (auto old = channelVoice_.find(channel); old != channelVoice_.end()) voices_.erase(old->second);
    voices_[voice] = {channel, volume};
    channelVoice_[channel] = voice;
    return voice;
}

int MixerAudio::channelOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.channel;
}

void MixerAudio::stop(int voice) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    voices_.erase(voice);
    channelVoice_.erase(ch);
}

bool MixerAudio::playing(int voice) const {
    const int ch = channelOf(voice);
    // SDL_mixer counts a paused channel as playing, so a pause does not end a voice.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudio::setVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    applyVolume(it->second.channel, volume);
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void MixerAudio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // Each voice keeps its own volume unscaled, so the master can drop to 0 and come back without
    // losing it.
    for (const auto& [voice, v] : voices_) applyVolume(v.channel, v.volume);
}

void MixerAudio::advance(float) {
    // Finished voices leave the account, so their channels can be reused without confusion.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!Mix_Playing(it->second.channel)) {
            channelVoice_.erase(it->second.channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
