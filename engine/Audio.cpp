/*
 * Plays sounds by resource name through SDL_mixer. `Audio` looks up the path, holds the two
 * volumes and passes both on to its output. `MixerOutput` keeps each decoded effect until it is
 * destroyed, but loads music anew at each play. When no device opens, the silent base class takes
 * its place, so callers need no check of their own.
 */
#include "engine/Audio.h"

#include "base/Log.h"
#include "engine/Files.h"
#include "engine/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// The number of effects that can sound at once; with all channels busy, a further effect is not
// played.
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kLoopForever = -1;

class MixerOutput : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(kEffectChannels); }

    // Members would by themselves be destroyed after this body, when the mixer is already closed,
    // so the sounds are freed here first.
    ~MixerOutput() override {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(Sound sound) override { load(sound); }

    void playEffect(Sound sound) override {
        if (Mix_Chunk* effect = load(sound))
            Mix_PlayChannel(kAnyFreeChannel, effect, 0);
    }

    void playMusic(Sound sound) override {
        // A failed load leaves null here, so the earlier track is let go even when the new one
        // cannot be played.
        m_music.reset(Mix_LoadMUS(sound.path.c_str()));
        if (m_music)
            Mix_PlayMusic(m_music.get(), kLoopForever);
        else
            files().reportMissing(sound.name, "damaged");
    }

    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    // Scales to the mixer's whole numbers, where 128 is full volume: 0.5 becomes 64.
    void setVolumes(float effects, float music) override {
        Mix_Volume(kEveryChannel, static_cast<int>(effects * MIX_MAX_VOLUME));
        Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    }

private:
    Mix_Chunk* load(Sound sound) {
        // A file that fails to load keeps its null entry, so it is not read again, though each
        // further use reports it.
        const auto [entry, isNew] = m_effects.try_emplace(sound.name);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(sound.path.c_str()));
        if (!entry->second)
            files().reportMissing(sound.name, "damaged");
        return entry->second.get();
    }

    std::map<std::string, SdlPtr<Mix_Chunk>> m_effects;
    SdlPtr<Mix_Music> m_music;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundDevice() {
    // The audio subsystem must be up before the mixer opens. `MixerOutput` is made only when both
    // succeeded, and its destructor closes both.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return std::make_unique<MixerOutput>();
    base::logWarning("No sound device, so the program is silent: {}", SDL_GetError());
    return std::make_unique<AudioOutput>();
}

void Audio::preloadEffect(const std::string& name) {
    // `Sound` holds references, and the path is a temporary that ends with this statement, so an
    // output must copy what it wants to keep.
    m_output->preloadEffect({name, files().fullPath(name).value_or("")});
}

void Audio::playEffect(const std::string& name) {
    m_output->playEffect({name, files().fullPath(name).value_or("")});
}

void Audio::playBackgroundMusic(const std::string& name) {
    m_output->playMusic({name, files().fullPath(name).value_or("")});
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    m_output->setVolumes(m_effectsVolume, m_musicVolume);
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    m_output->setVolumes(m_effectsVolume, m_musicVolume);
}

} // namespace engine
