#pragma once
// Sound through SDL_mixer: every voice is a mixer channel; clips are decoded once and kept.
// A voice's loudness is its own volume times the global one; the global pause holds every
// channel, and voices started during it wait with the rest.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class Log;

class MixerAudio : public AudioBackend {
public:
    // Opens the default audio device; without one, logs one information line and returns null
    // (the engine then stays silent).
    static std::unique_ptr<MixerAudio> open(Log& log);
    ~MixerAudio() override;

    int play(const AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void setVolume(int voice, float volume) override;
    void setPaused(bool paused) override;
    void setMasterVolume(float volume) override;
    void advance(float realSeconds) override;

private:
    explicit MixerAudio(Log& log) : log_(log) {}
    struct Voice {
        int channel;
        float volume;
    };
    int channelOf(int voice) const;
    void applyVolume(int channel, float volume) const;

    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;
    std::map<int, int> channelVoice_;  // channel -> the voice that last started on it
    int next_ = 1;
    int channels_ = 32;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace eng
