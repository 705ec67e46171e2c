// Music and sound effects by resource name. The director owns the player; the host gives it its output.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// Where sounds go. This base is silence.
class AudioOutput {
public:
    /// `path` is empty when the resource is missing.
    struct Sound {
        const std::string& name;
        const std::string& path;
    };

    virtual ~AudioOutput() = default;

    virtual void preloadEffect(Sound) {}
    virtual void playEffect(Sound) {}
    virtual void stopEffects() {}
    virtual void playMusic(Sound) {}
    virtual void stopMusic() {}
    virtual void pauseMusic(bool) {}
    virtual void setVolumes(float /*effects*/, float /*music*/) {}
};

/// The system's sound device, or silence when there is none.
std::unique_ptr<AudioOutput> openSoundDevice();

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioOutput> output) : m_output(std::move(output)) {}

    /// Decodes now what the first `playEffect` otherwise would.
    void preloadEffect(const std::string& name);
    void playEffect(const std::string& name);
    void stopAllEffects() { m_output->stopEffects(); }

    /// Music loops until it is stopped or replaced.
    void playBackgroundMusic(const std::string& name);
    void stopBackgroundMusic() { m_output->stopMusic(); }
    void pauseBackgroundMusic() { m_output->pauseMusic(true); }
    void resumeBackgroundMusic() { m_output->pauseMusic(false); }

    /// Volumes go from 0 to 1.
    void setEffectsVolume(float volume);
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    float getBackgroundMusicVolume() const { return m_musicVolume; }

private:
    std::unique_ptr<AudioOutput> m_output;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

Audio& audio();

} // namespace engine
