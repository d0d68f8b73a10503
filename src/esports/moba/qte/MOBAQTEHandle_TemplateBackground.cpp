/*
 * Fills the strip over a quick-time game from the arguments it was opened with. The difficulty
 * text is set for every game; the two rune lines are filled only in the ladder, otherwise their
 * shared node is hidden.
 */
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"

#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/moba/qte/IMOBAQteController.h"

namespace quorin {

REGISTER_COMPONENT(MOBAQTEHandle_TemplateBackground)

int MOBAQTEHandle_TemplateBackground::HardPercent(float releaseDegree01) {
    constexpr float kBase = 100;
    // Degree 0.25 gives 100 + 0.75 * 100 = 175, while 0.995 gives 100.5 and is cut to 100, so it
    // already counts as the easiest.
    return SaturatingCast<int>(kBase + (1.0f - releaseDegree01) * kBase);
}

void MOBAQTEHandle_TemplateBackground::InitBackground(const MOBAQTEInitArgs& args) {
    // At the floor the strip says so in words, rather than set "100 %" beside "the easiest is 100 %".
    const int hard = HardPercent(args.releaseDegree01);
    m_HardText->SetText(hard <= kEasiestPercent ? ToLanguage("UI_MOBAQTE_Hard_Easiest")
                                                : Format(ToLanguage("UI_MOBAQTE_Hard_Format1"), hard));
    if (!args.isLadder) {
        m_LadderPropery->SetActive(false);
        return;
    }
    m_LadderPropery->SetActive(true);
    // A missing person shows as 0 rather than being dereferenced.
    const int ours = args.player ? args.player->GetAttributeByType(args.runeType) : 0;
    const int theirs = args.enemy ? args.enemy->GetAttributeByType(args.runeType) : 0;
    m_PlayerProperty->SetText(GetPropery(args.runeType, true, ours));
    m_EnemyProperty->SetText(GetPropery(args.runeType, false, theirs));
}

std::string MOBAQTEHandle_TemplateBackground::GetPropery(MOBARuneEnum runeType, bool isPlayer, int count) {
    const char* format =
        isPlayer ? "UI_MOBALadderQTEProperty_Player_Format1" : "UI_MOBALadderQTEProperty_Enemy_Format1";
    // Two passes: the inner one joins the rune's translated name and its value, the outer one sets
    // that into the sentence for the side.
    return Format(ToLanguage(format), Format(ToLanguage("UI_MOBALadderQTEProperty_Rune_Format2"),
                                             ToLanguage(EnumName(runeType)), count));
}

} // namespace quorin
