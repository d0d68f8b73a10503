/*
 * Declares a board whose single routine shares its text, callback and flags with the calls that
 * start it and the buttons that answer it.
 */
#pragma once

#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class Image;
class Text;
class UIButton;

/// The tactics board of turn 1: a situation typed out over a picture, then the answers to choose from.
class MOBAEventFirstNormalView : public GameBase {
public:
    static constexpr float kEnterSeconds = 2;
    static constexpr float kSecondsPerLetter = 0.1f;
    // Time for the buttons to enter before clicks count.
    static constexpr float kButtonsSeconds = 0.5f;

    void Play(const std::string& text, const SpriteName& sprite, Callback<> onComplete = {});
    void SetButton(int index, const std::string& name, Callback<> onClick);
    void SetResetAllButton();
    bool IsReadyForClick() const { return m_IsReadyForClick; }

private:
    FIELDS(m_Animator, m_BoardText, m_Buttons, m_Illustraction)

    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool isDown);
    Routine Board();
    Ref<UIButton> MGetButtno(int index) const;
    void PlayState(std::string_view state);

    Ref<Animator> m_Animator;
    Ref<Text> m_BoardText;
    std::vector<Ref<UIButton>> m_Buttons;
    Ref<Image> m_Illustraction;
    // A member because the routine reads it long after Play has returned.
    std::string m_BoradTextToshow;
    Callback<> onComplete;
    // False from Play until the buttons have entered.
    bool m_IsReadyForClick = false;
    // Raised by a press and consumed by the typing loop.
    bool m_Pressed = false;
    RoutineHandle m_Board;
};

} // namespace quorin
