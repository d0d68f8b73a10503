#pragma once

#include "core/base/BaseMonoClass.h"
#include "engine/base/App.h"
#include "hall/observers/AnimFadeWithInGameTimeSetting.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;

/// Holds an animation at the point that belongs to the in-game time of day. Of overlapping windows the first
/// counts; outside all of them the animator is left alone.
class AnimFadeWithInGameTime : public BaseMonoClass {
public:
    void UpdateAnim();

private:
    FIELDS(Animator_, Settings_)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> Animator_;
    std::vector<AnimFadeWithInGameTimeSetting> Settings_;
    std::string m_Timer = std::to_string(App::NextInstanceId()) + "UpdateAnim";
};

} // namespace quorin
