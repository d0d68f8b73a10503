/*
 * Shows one team member and raises his level, with experience and items or with adverts that clear
 * the wait or make up for missing experience. The page hands the member's ID to its card and its
 * battle point counter, which look up the member's data again at each update, so a redraw after a
 * purchase picks up the new level. A successful purchase goes through `UpdateRank`, which plays
 * the badge animation if the rank rose, and then `OnLevelUp`, which plays the level effects and
 * redraws. The page redraws as well when the bag changes or the wait begins or ends.
 */
#include "esports/popups/StackPop_ESports_MemberInfo.h"

#include "config/esports/TeamMemberCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/operations/ESportsMemberLevelUpPurchaseOperation.h"
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"
#include "esports/wing/ESportsFactory.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UIProgressBar.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(UITeamMemberInfo)
REGISTER_COMPONENT(TeamMemberRankUpAnim)
REGISTER_ACTION(TeamMemberRankUpAnim, Complete)
REGISTER_COMPONENT(TeamMemberBattlePointUI)
REGISTER_COMPONENT(StackPop_ESports_MemberInfo)

namespace {

// Gives an empty list when there is no config for the current level, so callers can pass the
// result on without a test.
std::vector<DefaultGoods> ItemCosts(const TeamMemberDataGroup& member) {
    return member.configCurLv ? ToGoods(member.configCurLv->GetLvUpConsumes()) : std::vector<DefaultGoods>{};
}

std::int64_t BattlePointOf(const TeamMemberDataGroup& member) {
    return member.configCurLv ? ToLong(member.configCurLv->Combat) : 0;
}

} // namespace

void UITeamMemberInfo::SetID(const std::string& memberID) {
    ReadID_ = memberID;
    // The countdown is set up once per card, however often the card gets a new member; a second
    // pass would add the redraw handler again. Its time function reads `ReadID_` through
    // `WaitLeft` at each call, so it follows a change of member without being set up again.
    if (Countdown_ && !m_CountdownBegun) {
        m_CountdownBegun = true;
        Countdown_->onRedraw.Add(this, &UITeamMemberInfo::ShowWaitFill);
        Countdown_->InitById([this] { return static_cast<float>(WaitLeft()); },
                             "UI_MemberInfo_CDText_Format1", "UI_MemberInfo_NoCDText");
    }
    UpdateInfo();
}

void UITeamMemberInfo::ShowRankBadge(bool visible) {
    if (RankImage_)
        RankImage_->GetNode().SetActive(visible);
}

// Fills whichever widgets this card has. The same class serves the small cards of the team list
// and the large one on the member page, so the widgets are tested before use. A member that is not
// enabled leaves the card untouched.
void UITeamMemberInfo::UpdateInfo() {
    const TeamMemberDataGroup member(ReadID_);
    if (!member.IsEnable())
        return;
    const TeamMemberUserDataArgs& saved = *member.userData;
    const bool isMax = saved.Level >= member.config->MaxLevel();
    const bool isCD = saved.LevelUpInfo.GetCDTimeRemain() > 0;
    // A rank-up counts as such only once the wait is over, so the item costs stay hidden during a
    // wait and the nodes of `HideIfNeedItem_` are shown instead.
    const bool isRankUp = !isMax && member.configNextLv && !member.configNextLv->RankUp.empty() && !isCD;
    if (Name_)
        Name_->SetTextId(TextId(member.config->NameID));
    if (Introduce_)
        Introduce_->SetTextId(TextId(member.config->DescriptionID));
    if (Icon_)
        Icon_->SetSprite(GameResources::LoadIcon(member.config->ItemIcon));
    if (Level_)
        Level_->SetText(Format(ToLanguage("UI_Level_Format"), saved.Level));
    if (RankImage_)
        RankImage_->SetSprite(GameResources::LoadMemberRankIcon_Small(saved.Rank));
    if (RankName_)
        RankName_->SetTextId(TextId(EnumName(saved.Rank)));
    // The rank picture takes two numbers from `ShowStars`; a row with fewer keeps the previous
    // picture.
    if (RankCustomImageText_ && member.configCurLv && member.configCurLv->ShowStars.size() >= 2)
        RankCustomImageText_->SetText(ESportsFactory::GetRankImageText(
            ToInt(member.configCurLv->ShowStars[0]), ToInt(member.configCurLv->ShowStars[1])));
    if (BattlePoint_)
        BattlePoint_->SetText(
            Format(ToLanguage("UI_PopESPortsMemberBattlePoint_Format1"), BattlePointOf(member)));
    if (PriceCustomImageText_)
        PriceCustomImageText_->SetText(
            isMax ? ToLanguage("UI_MemberInfo_LevelUpButton_Max")
                  : ToSpriteText(GoodsResNameString::RES_ICON_EXP) + " " +
                        (member.configCurLv ? ShownCount(ToLong(member.configCurLv->LevelNeedExp)) : ""));
    const std::int64_t owned = GoodsBagUtility::Exp().GetGoodsCount();
    const std::int64_t need = member.configCurLv ? ToLong(member.configCurLv->LevelNeedExp) : 0;
    // At the top level nothing is short, whatever the experience held.
    const bool short_ = !isMax && owned < need;
    // The share of the price that the player must exceed before an advert covers the rest. With a
    // price of 1000 and `VideoFixCoin` at 80 the share is 0.8: 900 owned is enough, as 900 > 800,
    // and 700 is not. The test needs a shortfall too, so 1000 owned offers no advert.
    const float fix =
        member.configCurLv ? static_cast<float>(member.configCurLv->VideoFixCoin) * 0.01f : 1.0f;
    const bool canFix = short_ && static_cast<float>(owned) > fix * static_cast<float>(need);
    if (VideoFixCoinText_) {
        VideoFixCoinText_->SetText(
            short_ ? Format(ToLanguage("UI_MemberInfo_NeedCoins_Format1"), ShownCount(need - owned)) : "");
        VideoFixCoinText_->GetNode().SetActive(!isCD);
    }
    for (const Ref<Node>& node : ShowOnVideoFixCoin_)
        node->SetActive(canFix);
    if (NeedItemGroup_) {
        NeedItemGroup_->GetNode().SetActive(isRankUp);
        NeedItemGroup_->SetGoods(isRankUp ? ItemCosts(member) : std::vector<DefaultGoods>{});
    }
    for (const Ref<Node>& node : ShowIfNeedItem_)
        node->SetActive(isRankUp);
    for (const Ref<Node>& node : HideIfNeedItem_)
        node->SetActive(!isRankUp);
    // Redraws the countdown now, since the member, his level or his wait may have changed since it
    // was last drawn.
    if (Countdown_)
        Countdown_->ForceUpdate();
}

// Zero for a member that is not enabled, the same as for one with no wait.
int UITeamMemberInfo::WaitLeft() const {
    const TeamMemberDataGroup member(ReadID_);
    return member.IsEnable() ? member.userData->LevelUpInfo.GetCDTimeRemain() : 0;
}

void UITeamMemberInfo::ShowWaitFill() {
    const TeamMemberDataGroup member(ReadID_);
    if (!Progress_ || !member.IsEnable())
        return;
    // At the top level there is nothing to wait for, and the label says nothing.
    if (member.userData->Level >= member.config->MaxLevel())
        return Progress_->SetProgress(1, "");
    // The bar shows the time already waited. With a cycle of 600 and 150 left it stands at 450 of
    // 600. The cycle is raised to at least 1 so that the bar never gets a whole of zero, and a
    // negative remainder counts as 0, which keeps the bar from passing its end.
    const int left = WaitLeft();
    const auto whole =
        static_cast<float>(std::max<std::int64_t>(1, member.userData->LevelUpInfo.CDRecoverCycle));
    Progress_->SetProgress_(whole - static_cast<float>(std::max(0, left)), whole);
}

// A new member's points appear at once. The running roll is stopped first, or it would go on
// writing the previous member's numbers over them.
void TeamMemberBattlePointUI::SetID(const std::string& memberID) {
    m_ReadID = memberID;
    m_Roll.Kill();
    m_ReadedBattleP = BattlePointOf(TeamMemberDataGroup(memberID));
    Show(m_ReadedBattleP);
}

// Rolls the number from the value last read to the current one: after a rise from 1200 to 1350 it
// counts through that range in one second. With no change the value is simply written.
void TeamMemberBattlePointUI::UpdateInfo() {
    constexpr float kRollSeconds = 1;
    const std::int64_t now = BattlePointOf(TeamMemberDataGroup(m_ReadID));
    if (now == m_ReadedBattleP)
        return Show(now);
    m_Roll.Kill();
    m_Roll =
        Tweens::Integer(*this, m_ReadedBattleP, now, kRollSeconds, {this, &TeamMemberBattlePointUI::Show});
    // Holds the roll's target, not the number on screen, so the next update compares against the
    // member's last known points even if the roll is still running.
    m_ReadedBattleP = now;
}

void TeamMemberBattlePointUI::LevelUP() {
    UpdateInfo();
    if (m_LevelUPEffecet) {
        m_LevelUPEffecet->GetNode().SetActive(true);
        m_LevelUPEffecet->Play("BattleScoreLevelUP_Animation", 0, 0);
    }
}

void TeamMemberBattlePointUI::Show(std::int64_t value) {
    m_BattlePoint->SetText(Format(ToLanguage("UI_PopESPortsMemberBattlePoint_Format1"), value));
}

// Each rank has three pictures, which are loaded together and set on the matching layers, first
// for the old rank and then for the new one.
void TeamMemberRankUpAnim::Play(TeamMemberRankEnum from, TeamMemberRankEnum to) {
    const auto [fromMain, fromLight, fromWhite] = GameResources::LoadMemberRankIcon_Big(from);
    RankFrom_->SetSprite(fromMain);
    RankFrom_Light_->SetSprite(fromLight);
    RankFrom_White_->SetSprite(fromWhite);
    const auto [toMain, toLight, toWhite] = GameResources::LoadMemberRankIcon_Big(to);
    RankTo_->SetSprite(toMain);
    RankTo_Light_->SetSprite(toLight);
    RankTo_White_->SetSprite(toWhite);
    Animator_->GetNode().SetActive(true);
    // Its clip's end calls `Complete`.
    Animator_->Play("LevelupAnimation", 0, 0);
}

void TeamMemberRankUpAnim::Complete() {
    // Taken into a local first, so that the callback may set `onComplete` for another rise without
    // its being lost when this one ends.
    Callback<> complete = std::move(onComplete);
    Animator_->GetNode().SetActive(false);
    if (complete)
        complete();
}

// Ends the animation without its callback, for a page that is closing. What the callback would
// have done is then up to the caller, as in the page's `OnDisable`.
void TeamMemberRankUpAnim::Cut() {
    onComplete = {};
    Animator_->GetNode().SetActive(false);
}

Ref<StackPop_ESports_MemberInfo> StackPop_ESports_MemberInfo::Open(const std::string& memberID) {
    const auto popup = StackPopManager::Instance().Open<StackPop_ESports_MemberInfo>(
        StackPopEnum::StackPop_ESports_MemberInfo);
    if (popup)
        popup->SetID(memberID);
    return popup;
}

void StackPop_ESports_MemberInfo::SetID(const std::string& memberID) {
    ReadID_ = memberID;
    // The card and the counter must have the new ID before `UpdateInfo`, which redraws the card by
    // the ID that the card itself holds.
    MemberInfo_->SetID(memberID);
    m_TeamMemberBattlePointUI->SetID(memberID);
    UpdateInfo();
}

// Redraws the page, and the team page's members if that popup is open, so that both show the same
// level. The battle point counter is left out: `SetID` sets it and `LevelUP` rolls it, so a redraw
// from the bag or the wait does not disturb a roll.
void StackPop_ESports_MemberInfo::UpdateInfo() {
    const TeamMemberDataGroup member(ReadID_);
    if (!member.IsEnable())
        return;
    ESportsMemberLevelUpPurchaseOperation step(ReadID_);
    // A redraw merely asks the operation for its state and price, so it must stay silent.
    step.showMessage = false;
    if (const auto team = PopManager::Instance().GetActive<Pop_ESports_AreaAndTeamMember>(
            PopName::Pop_ESports_AreaAndTeamMember);
        team && team->IsOpening())
        team->UpdateMembers();
    MemberInfo_->UpdateInfo();
    m_ConsumeText->SetTextId(
        TextId(step.IsRankUp() ? "UI_PopESPortsMemberRankUp" : "UI_PopESPortsMemberLevelUp"));
    const std::vector<DefaultGoods> costs = ItemCosts(member);
    m_LevelUpConsume->SetGoods(costs);
    // The page is as tall as its content, so a level that costs only experience has no empty cost area.
    m_LevelUpConsume->GetNode().GetParent()->SetActive(!costs.empty());

    // The conditions belong to the level to be reached, while the costs above come from the
    // current level's row. At the top level `next` may be null, and the condition area is hidden.
    const TeamMemberCfg_Lvs* next = member.configNextLv;
    const bool hasCondition = next && !next->UpConditions.empty();
    m_ConditionArea->SetActive(hasCondition);
    if (hasCondition)
        m_ConditionLines->SetText(std::vector{DefaultConditioin(next->UpConditions, next->Value)});

    // Kept for two readers: `OnClickButton1` uses it to do what the button last showed, and
    // `PerSecond` compares against it to notice that the wait has begun or ended.
    m_IsInCd = ESportsTeamMemberTrainModel::GetIfLevelUpCD(ReadID_);
    const bool isMax = step.IsLevelMax();
    if (m_IsInCd) {
        m_Button1->SetRewardText("UI_PopESportsMember_CleanLvupCD");
    } else {
        m_Button1->SetPriceWithFix_Exp(step.GetExpPrice(), "UI_PopESportsMember_LevelUp", 1);
    }
    m_ProgressBar->SetActive(m_IsInCd);
    // The second button makes up for missing experience, as the card's shortfall offers.
    const std::int64_t owned = GoodsBagUtility::Exp().GetGoodsCount();
    const std::int64_t need = step.GetExpPrice();
    const float fix =
        member.configCurLv ? static_cast<float>(member.configCurLv->VideoFixCoin) * 0.01f : 1.0f;
    // The same share as on the card, but the button also needs the wait to be over: the first
    // button is then clearing the wait, and no level can be bought yet.
    const bool canFix =
        !isMax && !m_IsInCd && owned<need&& static_cast<float>(owned)> fix * static_cast<float>(need);
    m_Button2->GetNode().SetActive(canFix);
    m_Button2->SetRewardText("UI_PopESportsMember_LevelUpAds");
    m_LevelMaxDis->Display(isMax ? "LevelMax" : "NotMax");
}

// The first button has two jobs. During a wait it plays an advert that clears the wait; otherwise
// it buys the level with the experience held.
void StackPop_ESports_MemberInfo::OnClickButton1() {
    if (m_IsInCd) {
        // The ID is copied, so the wait that is cleared is that of the member on show at the
        // click. Clearing does not depend on the page being open; just the redraw does.
        const std::string id = ReadID_;
        AdsPlayManager::Reward().Play({this,
                                       [this, id] {
                                           ESportsTeamMemberTrainController::SetClearLevelUpCD(id);
                                           if (IsOpen())
                                               UpdateInfo();
                                       }},
                                      "Ads_Reward_ESportsMatch_MemberLvUpCD");
        return;
    }
    ESportsMemberLevelUpPurchaseOperation step(ReadID_);
    if (!step.Purchase())
        return;
    // The ranks are read from the operation after the purchase. This call comes before
    // `OnLevelUp`, so on a rank-up the old badge is hidden before the redraw there gives it the
    // new picture.
    UpdateRank(step.prevRank(), step.newRank());
    OnLevelUp();
}

void StackPop_ESports_MemberInfo::OnClickButton2() {
    // Tested before the advert, so the player does not watch one for a level that he cannot claim.
    ESportsMemberLevelUpPurchaseOperation check(ReadID_);
    if (!check.GetCanClaim())
        return;
    const std::string id = ReadID_;
    AdsPlayManager::Reward().Play({this,
                                   [this, id] {
                                       // A new operation, since experience, level or wait may have
                                       // changed while the advert played. If the purchase is
                                       // refused now, that is logged and the page is not redrawn
                                       // from here.
                                       ESportsMemberLevelUpPurchaseOperation step(id);
                                       if (!step.PurchaseWithAllExp()) {
                                           LLog::w("电竞", "购买条件满足 但是购买失败");
                                           return;
                                       }
                                       // The level is bought by this point; the check skips just
                                       // the effects and the redraw on a closed page.
                                       if (!IsOpen())
                                           return;
                                       UpdateRank(step.prevRank(), step.newRank());
                                       OnLevelUp();
                                   }},
                                  "Ads_Reward_ESportsMatch_MemberLvUpCD");
}

void StackPop_ESports_MemberInfo::UpdateRank(TeamMemberRankEnum prevRank, TeamMemberRankEnum newRank) {
    // No new rank, or the same one, needs a redraw but no badge animation.
    if (newRank == TeamMemberRankEnum::Nil || newRank == prevRank) {
        UpdateInfo();
        return;
    }
    MAudioManager::Instance().PlaySound("SoundEffect_RankUP");
    MemberInfo_->ShowRankBadge(false);
    // Set before `Play`, so it is in place when the clip ends. The badge returns only after the
    // redraw, so it comes back with the new rank's picture.
    RankUpAnim_->onComplete = {this, [this] {
                                   UpdateInfo();
                                   MemberInfo_->ShowRankBadge(true);
                               }};
    RankUpAnim_->Play(prevRank, newRank);
}

void StackPop_ESports_MemberInfo::OnLevelUp() {
    if (m_LevelUpAnim) {
        m_LevelUpAnim->GetNode().SetActive(true);
        m_LevelUpAnim->Play("StarLevelUP_Animation", 0, 0);
    }
    // Rolls the battle points up to the new level's value, which is why the purchase must come
    // first.
    m_TeamMemberBattlePointUI->LevelUP();
    UpdateInfo();
}

// The wait ends by the clock, with no event heard here, so the page looks once a second. It
// redraws only when the state differs from the last drawn one; the countdown's own text and bar
// are the card's work.
Routine StackPop_ESports_MemberInfo::PerSecond() {
    while (true) {
        co_await WaitSeconds(1);
        if (ESportsTeamMemberTrainModel::GetIfLevelUpCD(ReadID_) != m_IsInCd)
            UpdateInfo();
    }
}

void StackPop_ESports_MemberInfo::OnEnable() {
    StackPopBase::OnEnable();
    m_Button1->onClick.Add(this, &StackPop_ESports_MemberInfo::OnClickButton1);
    m_Button2->onClick.Add(this, &StackPop_ESports_MemberInfo::OnClickButton2);
    // Experience that arrives behind the page, from a training or a sponsor, may bring either button in
    // reach.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) { UpdateInfo(); });
    StartRoutine(PerSecond());
}

void StackPop_ESports_MemberInfo::OnDisable() {
    m_Button1->onClick.RemoveAllOf(this);
    m_Button2->onClick.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
    // A rise cut short by the close leaves the new badge, which the next visit shows.
    RankUpAnim_->Cut();
    // `Cut` has dropped the callback that would have shown the badge again, so it is shown here;
    // otherwise the next visit could open without it.
    MemberInfo_->ShowRankBadge(true);
    StackPopBase::OnDisable();
}

} // namespace quorin
