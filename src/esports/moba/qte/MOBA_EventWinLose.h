#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/GameBase.h"
#include "engine/base/NamedEnum.h"

namespace quorin {

/// Bool parameters of the banner's animator.
NAMED_ENUM(MOBAEventWinLoseParams, Win = 0, Lose = 1, Winpress = 2, Losepress = 3)
NAMED_ENUM(MOBAEventWinLoseState, MakeSure = 0, Complete = 1)

class Animator;
class Text;

/// The banner over a finished quick-time game: won or lost, confirmed by a tap once it has been up a
/// second. The match controller makes it under the game's root and destroys it at `Complete`.
class MOBA_EventWinLose : public GameBase {
public:
    using AinmParams = MOBAEventWinLoseParams;
    using AnimState = MOBAEventWinLoseState;

    static constexpr float kReadySeconds = 1;
    static constexpr float kAfterWinSeconds = 4;
    static constexpr float kAfterLoseSeconds = 1;

    void PlayResultAnim(bool isWin, MOBARuneEnum runeType, Callback<AnimState> onStateChanged);
    bool IsWin() const { return m_IsWin; }
    bool IsReadyToClick() const { return m_IsReadyToClick; }

private:
    FIELDS(m_Animaotr, m_Text)

    void OnEnable() override;
    void OnDisable() override;
    void OnPressAnywhere();
    void MSetState(AinmParams parameter);
    Routine Banner();

    Ref<Animator> m_Animaotr;
    Ref<Text> m_Text;
    bool m_HasClick = false;
    bool m_IsReadyToClick = false;
    bool m_IsWin = false;
    Callback<AnimState> onStateChanged;
    RoutineHandle m_Banner;
};

} // namespace quorin
