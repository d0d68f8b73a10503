/*
 * Fills three ladder popups with values handed in by their callers and passes taps back through
 * callbacks. The rune and advert popups hook their buttons while enabled and unhook them when
 * disabled, so reopening does not stack handlers. The advert popup remembers whether the reward
 * came and reports it once, at the close. The offline popup keeps its attackers and ranks after
 * drawing them, because a change of language has to write the numbers again.
 */
#include "esports/moba/ladder/MOBALadderStackPops.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/ladder/MOBALadderCards.h"
#include "platform/ads/AdsPlayManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <cstdlib>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(StackPop_MOBARune)
REGISTER_COMPONENT(StackPop_MOBALadderAddTimes)
REGISTER_COMPONENT(StackPop_MOBALadderOffline)

namespace {

constexpr const char* kAttackerTemplate = "MOBALadderOfflineAttackerRectView";
constexpr const char* kLevelUpClip = "EsportsFacilityLevelUP_Animation";

} // namespace

void StackPop_MOBARune::OnEnable() {
    StackPopBase::OnEnable();
    // The handler looks up m_OnClick at the tap, so SetLevelUpButton can swap the action without
    // binding the button again.
    m_PurchaseButton->onClick.Add(this, [this] {
        if (m_OnClick)
            m_OnClick();
    });
}

void StackPop_MOBARune::OnDisable() {
    m_PurchaseButton->onClick.RemoveAllOf(this);
    StackPopBase::OnDisable();
}

void StackPop_MOBARune::SetText(MOBARuneEnum type, int level, bool isLevelMax, const std::string& desc,
                                std::int64_t /*ownCount*/, const std::vector<DefaultGoods>& needs) {
    m_Rune = type;
    m_NameText->SetText(ToLanguage(EnumName(type)));
    m_LevelText->SetText(Format(ToLanguage("UI_PopMOBARuneRect_Lv_Format1"), level));
    m_DescText->SetText(desc);
    m_Icon->SetSprite(MOBAFactory::GetIllustractionSmall(type));
    m_Costs->SetGoods(needs);
    m_Costs->GetNode().SetActive(!needs.empty());
    m_PurchaseButton->GetNode().SetActive(!isLevelMax);
    // A rune below its top level with nothing to pay keeps its button but hides the cost area; at
    // the top level the button and the cost area both give way to the max area.
    m_CostArea->SetActive(!isLevelMax && !needs.empty());
    m_MaxArea->SetActive(isLevelMax);
}

void StackPop_MOBARune::SetLevelUpButton(int price, const std::string& priceText, Callback<> onClick) {
    m_PurchaseButton->SetPriceWithFix_Debris(price, priceText);
    m_OnClick = std::move(onClick);
}

void StackPop_MOBARune::PlayLevelUp() {
    if (!m_LevelUpEffect)
        return;
    // The effect is optional in the layout, and its node is switched on before the clip starts
    // from its first frame.
    m_LevelUpEffect->GetNode().SetActive(true);
    m_LevelUpEffect->PlayFromStart(kLevelUpClip);
}

void StackPop_MOBALadderAddTimes::OnEnable() {
    StackPopBase::OnEnable();
    m_AdButton->onClick.Add(this, &StackPop_MOBALadderAddTimes::OnClickAd);
}

void StackPop_MOBALadderAddTimes::OnDisable() {
    m_AdButton->onClick.RemoveAllOf(this);
    StackPopBase::OnDisable();
}

// The counts are adverts left today and the day's total. With 2 of 5 the normal text shows 2 and
// 5; at 0 or below the other text takes over and shows 0, so a negative count is not displayed.
void StackPop_MOBALadderAddTimes::SetTimes(int curTimes, int maxTimes) {
    const bool zero = curTimes <= 0;
    // Used up, the button looks refused, and says so when tapped.
    if (zero)
        m_AdButton->SetDisableText("UI_MOBALadderAddTimes_Button");
    else
        m_AdButton->SetRewardText("UI_MOBALadderAddTimes_Button");
    // This mark is also the state OnClickAd reads to decide whether an advert may play, so
    // SetTimes has to run before the button is tapped.
    m_ZeroMark->SetActive(zero);
    const std::string text =
        Format(ToLanguage("UI_MOBALadderRemainTimes_Format2"), zero ? 0 : curTimes, maxTimes);
    m_ZeroText->GetNode().SetActive(zero);
    m_Text->GetNode().SetActive(!zero);
    (zero ? m_ZeroText : m_Text)->SetText(text);
}

void StackPop_MOBALadderAddTimes::OnClickAd() {
    // The day's adverts are counted: none is played once they are used up.
    if (m_ZeroMark->IsActive()) {
        UIManager::ShowMessageCenter("Msg_MOBALadderAdsTimesOut");
        return;
    }
    AdsPlayManager::Reward().Play({this, &StackPop_MOBALadderAddTimes::OnRewarded}, kAdName);
}

void StackPop_MOBALadderAddTimes::OnRewarded() {
    // The flag has to be set before Close, because Closed reads it to tell the caller.
    m_IsWatched = true;
    Close();
}

void StackPop_MOBALadderAddTimes::Closed() {
    // Both members are emptied before the call, so the caller hears of each close once, and a
    // callback that opens this popup again can set a new one without it being wiped afterwards.
    const Callback<bool> onClose = std::exchange(m_OnClose, {});
    const bool watched = std::exchange(m_IsWatched, false);
    if (onClose)
        onClose(watched);
}

void StackPop_MOBALadderOffline::ClearCards() {
    for (const Ref<Node>& card : m_CreateInstance)
        if (card)
            card->Destroy();
    m_CreateInstance.clear();
    // The two lists are filled and cleared together: the card at an index shows the attacker at
    // the same index, which OnLanguageChanged relies on.
    m_Attackers.clear();
}

void StackPop_MOBALadderOffline::SetPersons(
    const std::vector<MOBAOfflineModel::AttackPlayerPerson>& attacks) {
    ClearCards();
    for (const MOBAOfflineModel::AttackPlayerPerson& attack : attacks) {
        // An attack without an opponent, or one whose card could not be made, is left out of both
        // lists, which keeps their indexes matched.
        if (!attack.enemy)
            continue;
        const auto card = MOBAFactory::CreateFromTemplate<MOBALadderOfflineAttackerRectView>(
            kAttackerTemplate, m_EnemyLayout);
        if (!card)
            continue;
        card->Init(attack.isEnemyWin, *attack.enemy);
        m_CreateInstance.emplace_back(&card->GetNode());
        m_Attackers.push_back(attack.enemy);
    }
}

void StackPop_MOBALadderOffline::SetRank(int prev, int current) {
    m_PrevRank = prev;
    m_Rank = current;
    ShowRank();
}

void StackPop_MOBALadderOffline::ShowRank() {
    m_RankChangeText->SetText(Format(ToLanguage("UI_MOBAOffline_RankChange_Format1"), ShownCount(m_Rank)));
    // The size of the move is shown without its direction: from 120 to 135 gives 15. Widening to
    // long long first keeps the subtraction from overflowing, and an unchanged rank hides this
    // second line.
    const long long change = std::llabs(static_cast<long long>(m_PrevRank) - m_Rank);
    m_RankChangeText2->GetNode().SetActive(change > 0);
    m_RankChangeText2->SetText(Format(ToLanguage("UI_MOBAOffline_RankChange2_Format1"), ShownCount(change)));
}

void StackPop_MOBALadderOffline::OnLanguageChanged() {
    StackPopBase::OnLanguageChanged();
    ShowRank();
    // Cards are renumbered in place instead of rebuilt, so whatever else they show stays.
    for (std::size_t at = 0; at < m_CreateInstance.size() && at < m_Attackers.size(); ++at)
        if (m_CreateInstance[at])
            if (const auto card = m_CreateInstance[at]->Get<MOBALadderOfflineAttackerRectView>())
                card->Renumber(*m_Attackers[at]);
}

void StackPop_MOBALadderOffline::Closed() {
    ClearCards();
}

} // namespace quorin
