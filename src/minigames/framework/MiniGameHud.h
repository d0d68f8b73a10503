#pragma once

#include "core/base/GameBase.h"

#include <string>

namespace quorin {

class Text;
class UIButton;

/// The frame over every arcade game: its name, the score, the coins and spins won so far, the game's own
/// goal, a hint at the bottom, and the button that ends the play early.
class MiniGameHud : public GameBase {
public:
    void SetTitle(const std::string& nameTextID);
    void Show(std::int64_t score, int coins, int spins);
    void SetGoal(const std::string& text);
    void SetProgress(const std::string& text);
    void SetHint(const std::string& text);
    /// While it is up, the player may end the play early.
    void SetQuitVisible(bool visible);

    Signal<> onQuit;

private:
    FIELDS(m_TitleText, m_ScoreText, m_CoinsText, m_SpinsText, m_GoalText, m_ProgressText, m_HintText,
           m_QuitButton)

    void OnEnable() override;
    void OnDisable() override;
    void Quit() { onQuit(); }

    Ref<Text> m_TitleText;
    Ref<Text> m_ScoreText;
    Ref<Text> m_CoinsText;
    Ref<Text> m_SpinsText;
    Ref<Text> m_GoalText;
    Ref<Text> m_ProgressText;
    Ref<Text> m_HintText;
    Ref<UIButton> m_QuitButton;
};

} // namespace quorin
