#pragma once

#include "save/files/BaseUserData.h"

namespace quorin {

/// Three switches, each true while it is on. The sound that is heard follows `TempUserData`'s "Sound".
class SettingModel final : public BaseUserData<SettingModel> {
public:
    bool GetSoundState() const { return !soundIsMute; }
    bool GetMusicState() const { return !musicIsMute; }
    bool GetShakeState() const { return !shakeIsStop; }
    void SetSoundState(bool state) { Switch(soundIsMute, state); }
    void SetMusicState(bool state) { Switch(musicIsMute, state); }
    void SetShakeState(bool state) { Switch(shakeIsStop, state); }

private:
    FIELDS(soundIsMute, musicIsMute, shakeIsStop)

    void Switch(bool& isOff, bool state) {
        isOff = !state;
        SaveData();
    }

    bool soundIsMute = false;
    bool musicIsMute = false;
    bool shakeIsStop = false;
};

} // namespace quorin
