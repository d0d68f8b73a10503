/*
 * Fills the ladder's cards from a person's model: an entrant's card, the card of an attacker met
 * while the player was away, and a rune's card. The first two split the work into Init, which sets
 * portrait and name and then calls Renumber, and Renumber, which rewrites what depends on numbers
 * and language and can be called again alone. Both use FillPerson for the battle points and the
 * four runes. Click actions are stored in the card and looked up at the tap.
 */
#include "esports/moba/ladder/MOBALadderCards.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/moba/model/MOBAModel.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>
#include <string>

namespace quorin {

REGISTER_COMPONENT(MOBALadderTargetEnemyRectView)
REGISTER_COMPONENT(MOBALadderOfflineAttackerRectView)
REGISTER_COMPONENT(MOBARuneRectView)

namespace {

constexpr int kMedalRanks = 3;

// References to the five texts that both person cards have, so that one function can fill either
// class. They are bound for the length of a call, and each text must exist because the callers
// dereference it.
struct PersonTexts {
    Text& battlePoint;
    Text& attr1;
    Text& attr2;
    Text& attr3;
    Text& attr4;
};

void FillPerson(const PersonTexts& texts, const MOBALadderPersonModel& model) {
    texts.battlePoint.SetText(
        Format(ToLanguage("UI_MOBALadder_RectBattlePoint_Format1"), ShownCount(model.battlePoint)));
    texts.attr1.SetText(Format(ToLanguage("UI_Operation_Format1"), model.operation));
    texts.attr2.SetText(Format(ToLanguage("UI_Support_Format1"), model.support));
    texts.attr3.SetText(Format(ToLanguage("UI_Consciousness_Format1"), model.consciousness));
    texts.attr4.SetText(Format(ToLanguage("UI_Coordination_Format1"), model.coordination));
}

} // namespace

void MOBALadderTargetEnemyRectView::Init(const SpriteName& headIcon, const MOBALadderPersonModel& model) {
    // An empty icon name leaves the sprite that the card already shows.
    if (!headIcon.IsEmpty())
        m_Icon->SetSprite(headIcon);
    m_NameText->SetText(model.name);
    Renumber(model);
}

void MOBALadderTargetEnemyRectView::Renumber(const MOBALadderPersonModel& model) {
    FillPerson({*m_BattlePointText, *m_Attr1Text, *m_Attr2Text, *m_Attr3Text, *m_Attr4Text}, model);
    // Opponents count as ranked; the player's own card does so while the save's isRanking is set,
    // and otherwise shows the no-rank text and no medal.
    const bool ranked = !model.isPlayer || GameDataManager::MOBAUserData().isRanking;
    const bool medal = ranked && model.rank >= 1 && model.rank <= kMedalRanks;
    // Each medal is set on every call, so one left from an earlier rank goes out. Rank 2 lights
    // the second and blanks the text; rank 57 lights none and writes the number.
    m_Rank1->SetActive(medal && model.rank == 1);
    m_Rank2->SetActive(medal && model.rank == 2);
    m_Rank3->SetActive(medal && model.rank == 3);
    if (!ranked)
        m_RankText->SetText(ToLanguage("UI_MOBALadderranking_NoRank"));
    else if (medal)
        m_RankText->SetText("");
    else
        m_RankText->SetText(Format(ToLanguage("UI_MOBALadder_RankFormat1"), ShownCount(model.rank)));
    if (m_LevelText)
        m_LevelText->SetText(ToLanguage(
            "UI_MOBALadder_Level" + std::to_string(std::clamp(MOBAModel::GetRankLevel(model.rank), 1, 10))));
    if (m_BestText) {
        const int best = GameDataManager::MOBAUserData().bestRanking;
        // The best rank is shown on the player's card, and there once it differs from kUnranked.
        m_BestText->GetNode().SetActive(model.isPlayer && best != MOBAUserData::kUnranked);
        m_BestText->SetText(Format(ToLanguage("UI_MOBALadder_Best_Format1"), ShownCount(best)));
    }
}

// Optional parts are tested one by one, since a card may lack them. For the styles other than
// Enemy the multiplier's holder is hidden; for Enemy it is left as it is, and SetAwardMul decides.
void MOBALadderTargetEnemyRectView::SetStyle(Style style) {
    if (m_Button)
        m_Button->GetNode().SetActive(style == Style::Enemy);
    if (m_PlayerRect)
        m_PlayerRect->SetActive(style == Style::Player);
    if (m_PlayerWell)
        m_PlayerWell->SetActive(style == Style::Player);
    if (m_MulText && style != Style::Enemy)
        m_MulText->GetNode().GetParent()->SetActive(false);
}

void MOBALadderTargetEnemyRectView::SetButton(std::string_view text, Callback<> onClick) {
    if (!m_Button)
        return;
    m_Button->SetNormalText(text);
    // Earlier listeners are cleared first, so a card that is given a new opponent does not run the
    // old action as well. The new listener reads m_OnClick at the click, and an empty action does
    // nothing.
    m_Button->onClick.Clear();
    m_OnClick = std::move(onClick);
    m_Button->onClick.Add(this, [this] {
        if (m_OnClick)
            m_OnClick();
    });
}

void MOBALadderTargetEnemyRectView::SetAwardMul(float mul) {
    if (!m_MulText)
        return;
    // The text's parent is switched rather than the text, so the holder around the number goes
    // with it.
    m_MulText->GetNode().GetParent()->SetActive(mul > 0);
    std::string number = Format("{0}", mul);
    // A whole factor still shows its tenths, as "1.0" beside "1.05".
    if (number.find('.') == std::string::npos)
        number += ".0";
    m_MulText->SetText(Format(ToLanguage("UI_MOBALadder_AwardMul_Format1"), ShownDecimal(number)));
}

Ref<UIButton> MOBALadderTargetEnemyRectView::TheButton() const {
    return m_Button ? Ref<UIButton>(&m_Button->GetButton()) : Ref<UIButton>();
}

void MOBALadderOfflineAttackerRectView::Init(bool isEnemyWin, const MOBALadderPersonModel& model) {
    if (!model.headIcon.IsEmpty())
        m_Icon->SetSprite(model.headIcon);
    m_NameText->SetText(model.name);
    Renumber(model);
    // The result is told from the player's side: an enemy's win shows the Fail text and the lose
    // node.
    m_Result->SetText(ToLanguage(isEnemyWin ? "UI_MOBABeAttacked_Fail" : "UI_MOBABeAttacked_Win"));
    if (m_ResultWin)
        m_ResultWin->SetActive(!isEnemyWin);
    if (m_ResultLose)
        m_ResultLose->SetActive(isEnemyWin);
}

// Ranks 1 to 3 are written as numbers here like the rest, as this card has no medals.
void MOBALadderOfflineAttackerRectView::Renumber(const MOBALadderPersonModel& model) {
    FillPerson({*m_BattlePointText, *m_Attr1Text, *m_Attr2Text, *m_Attr3Text, *m_Attr4Text}, model);
    m_RankText->SetText(Format(ToLanguage("UI_MOBALadder_RankFormat1"), ShownCount(model.rank)));
}

void MOBARuneRectView::SetRect(const std::string& name, int level, const SpriteName& illustraction,
                               Callback<> onClick) {
    m_NameText->SetText(name);
    m_Icon->SetSprite(illustraction);
    m_LevelText->SetText(Format(ToLanguage("UI_PopMOBARuneRect_Lv_Format1"), level));
    m_OnClick = std::move(onClick);
}

void MOBARuneRectView::SetCanLevelUp(bool canLevelUp) {
    if (m_RedPoint)
        m_RedPoint->SetActive(canLevelUp);
}

// Added on enable and removed on disable, so a card that is switched off and on again keeps one
// listener. SetRect replaces m_OnClick without touching the button, so it may be called before or
// after the card is enabled.
void MOBARuneRectView::OnEnable() {
    m_Button->onClick.Add(this, [this] {
        if (m_OnClick)
            m_OnClick();
    });
}

void MOBARuneRectView::OnDisable() {
    m_Button->onClick.RemoveAllOf(this);
}

} // namespace quorin
