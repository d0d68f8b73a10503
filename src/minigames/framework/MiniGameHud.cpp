/*
 * Puts a mini game's numbers and texts into the shared frame and passes a press of the quit button
 * on as onQuit. It keeps no game state: the game pushes new values in whenever they change.
 */
#include "minigames/framework/MiniGameHud.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(MiniGameHud)

void MiniGameHud::OnEnable() {
    GameBase::OnEnable();
    m_QuitButton->onClick.Add(this, &MiniGameHud::Quit);
}

void MiniGameHud::OnDisable() {
    GameBase::OnDisable();
    m_QuitButton->onClick.Remove(this, &MiniGameHud::Quit);
}

void MiniGameHud::SetTitle(const std::string& nameTextID) {
    // Takes a text ID, unlike SetGoal, SetProgress and SetHint, which take finished text.
    m_TitleText->SetTextId(TextId(nameTextID));
}

void MiniGameHud::Show(std::int64_t score, int coins, int spins) {
    m_ScoreText->SetText(std::to_string(score));
    m_CoinsText->SetText(ShownCount(coins));
    m_SpinsText->SetText(Format("x{0}", spins));
}

void MiniGameHud::SetGoal(const std::string& text) {
    m_GoalText->SetText(text);
}

void MiniGameHud::SetProgress(const std::string& text) {
    // The parent is switched, not the label, so whatever surrounds the text vanishes with it when
    // the text is empty.
    m_ProgressText->GetNode().GetParent()->SetActive(!text.empty());
    m_ProgressText->SetText(text);
}

void MiniGameHud::SetHint(const std::string& text) {
    m_HintText->GetNode().GetParent()->SetActive(!text.empty());
    m_HintText->SetText(text);
}

void MiniGameHud::SetQuitVisible(bool visible) {
    m_QuitButton->GetNode().SetActive(visible);
}

} // namespace quorin
