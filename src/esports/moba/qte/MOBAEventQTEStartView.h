#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"
#include "engine/base/NamedEnum.h"

namespace quorin {

NAMED_ENUM(MOBAQTEStartAnimState, ReadyToTurn = 0, EnterQTE = 1, CountdownFinish = 2)
/// The board's animator states.
NAMED_ENUM(MOBAQTEStartAnimClip, MOBA_QTEevent_Idle = 0, MOBA_QTEevent_Start = 1, MOBA_QTEevent_WordLoop = 2,
           MOBA_QTEevent_QTEstart = 3)

class Animator;
class Image;
class Text;

/// The board of the match window that introduces a quick-time game: the rune's picture slides in, the
/// game's title and start line show, and a tap starts the countdown. The games and the turn-1 board are
/// placed under its `GameSlot`.
class MOBAEventQTEStartView : public GameBase {
public:
    using AnimState = MOBAQTEStartAnimState;
    using AnimClip = MOBAQTEStartAnimClip;

    /// Ignored while an intro plays.
    void Play(MOBARuneEnum runeType, Callback<AnimState> onChangeState);
    /// An empty name keeps the picture.
    void SetBorad(const SpriteName& illustraction);
    void Hide();
    Ref<Node> GameSlot() const { return m_GameSlot; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    FIELDS(m_HandleView, m_Illustraction, m_GameSlot, m_Animator, m_Words, m_Words2)

    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool isDown);
    Routine Intro();
    void MPlayAnim(AnimClip clip);
    void Report(AnimState state);

    Ref<Node> m_HandleView;
    Ref<Image> m_Illustraction;
    Ref<Node> m_GameSlot;
    Ref<Animator> m_Animator;
    Ref<Image> m_Words;
    Ref<Text> m_Words2;

    Callback<AnimState> m_OnChangeState;
    bool m_IsPlaying = false;
    bool m_WaitsForPress = false;
    bool m_Pressed = false;
    RoutineHandle c;
};

} // namespace quorin
