#pragma once

#include <string>

namespace quorin {

/// The bundle that holds every sound.
inline constexpr const char* kSoundBundle = "sounds";
/// As a loop's duration: until it is stopped.
inline constexpr float kLoopUntilStopped = -1;

/// Music, one ambient loop and any number of effects, each named by its clip and that clip's bundle.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    /// The player's saved switch.
    virtual bool SoundIsOpen() const = 0;
    virtual void SetSoundIsOpen(bool isOpen) = 0;
    virtual void Init() = 0;

    virtual void PlayBGM(const std::string& resName, const std::string& abName) = 0;
    /// Without `reset` the track is only muted, and plays on.
    virtual void StopBGM(bool reset) = 0;
    virtual void PlayAmbient(const std::string& resName, const std::string& abName) = 0;
    virtual void StopAmbient(bool reset) = 0;

    virtual void PlaySound(const std::string& soundName, const std::string& abName) = 0;
    /// One loop per name, until `StopSoundLoop` frees the name.
    virtual void PlaySoundLoop(const std::string& soundName, float duration, const std::string& abName) = 0;
    virtual void StopSoundLoop(const std::string& soundName) = 0;
};

} // namespace quorin
