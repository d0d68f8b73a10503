/*
 * Runs one floor of the flagship. Init binds the floor to a city and index, tries to unlock it,
 * draws it and starts Tick, which compares the records with the clock each frame. RefreshView
 * works out the floor's state afresh from those records, while taps change the records through
 * StorefrontFloor or the award rules and then redraw. The shown level, the shown prefab and the
 * two flags remember what is on the screen, which is how Tick and RefreshView notice that
 * something has changed. DisInit ends the routines and listeners that Init began.
 */
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "core/language/NumberForms.h"
#include "subbranch/managers/SubbranchShopManagerDetails.h"
#include "subbranch/managers/SubbranchShopManagerPlacing.h"
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"

#include "characters/looks/CharacterLook.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "screens/hud/HudCounters.h"
#include "subbranch/popups/Pop_SubbranchStyleSelectList.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <array>
#include <cstdio>

namespace quorin {

REGISTER_COMPONENT(SubbranchStorefrontView)

namespace {

using State = SubbranchStorefrontViewStateEnum;
constexpr float kLevelUpShowSeconds = 1;
/// The bar fills in gold while the works run, and in blue while the floor earns.
constexpr const char* kBuildBar = "bar_fill_gold";
constexpr const char* kIncomeBar = "bar_fill_blue";

} // namespace

void SubbranchStorefrontView::Init(City city, int index) {
    m_City = city;
    m_Index = index;
    m_Inited = true;
    // 0 means nothing drawn yet, so the first draw of a floor already at level 7 does not play the
    // level-up.
    m_ShownLevel = 0;
    m_ProgressCountdown->Init([this] { return m_ShownSeconds; });
    // Init may run again on the same floor, so its earlier handlers come off before the new ones
    // go on.
    m_UnlockButton->onClick.RemoveAllOf(this);
    m_BuildButton->onClick.RemoveAllOf(this);
    m_StoreContentButton->onClick.RemoveAllOf(this);
    m_Button->onClick.RemoveAllOf(this);
    m_UnlockButton->onClick.Add(this, [this] { CheckUnlock(true); });
    m_BuildButton->onClick.Add(this, &SubbranchStorefrontView::OnClickBuild);
    m_StoreContentButton->onClick.Add(this, &SubbranchStorefrontView::OnClickStore);
    m_Button->onClick.Add(this, &SubbranchStorefrontView::OnClickPrice);
    if (const Ref<UIButton> managers = m_ShopManagertButton->Get<UIButton>()) {
        managers->onClick.RemoveAllOf(this);
        managers->onClick.Add(this, &SubbranchStorefrontView::OnClickShopManager);
    }
    // Takes off both events added below, so a repeated Init does not hear each of them twice.
    MEventCentre::RemoveListener(this);
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &SubbranchStorefrontView::OnReputationChanged);
    // A level-up from any of the managers' screens changes what the manager adds here.
    MEventCentre::AddListener(MEventType::OnLvUpShopMgr, this, [this] { RefreshManager(); });
    // Silent, since opening the building should not tell the player why each shut floor stays
    // shut. If the unlock succeeds it draws the floor itself; the refresh after it covers the
    // other cases.
    CheckUnlock(false);
    RefreshView(true);
    // Stopping first leaves a single Tick running, however often Init is called.
    StopAllRoutines();
    StartRoutine(Tick());
}

void SubbranchStorefrontView::DisInit() {
    // Tick loops on this flag, so lowering it ends the loop as well as the stop on the next line
    // does.
    m_Inited = false;
    StopAllRoutines();
    MEventCentre::RemoveListener(this);
}

void SubbranchStorefrontView::OnDisable() {
    GameBase::OnDisable();
    // Init is what adds the listeners again.
    MEventCentre::RemoveListener(this);
}

void SubbranchStorefrontView::OnReputationChanged(const OnBagGoodsItemCountChangedArgs& args) {
    // Other goods do not matter to the unlock, and a floor that has a record already leaves
    // CheckUnlock at once.
    if (args.goodsID == GoodsIDs::kReputation)
        CheckUnlock(true);
}

void SubbranchStorefrontView::CheckUnlock(bool showMsg) {
    // Having a record is what makes a floor unlocked.
    if (Subbranch::GetCityStorefrontUserData(m_City, m_Index))
        return;
    // The answer has three cases: no value means the floor was unlocked, a text is the reason to
    // tell the player, and an empty text is a refusal without a message.
    const auto refusal = StorefrontFloor(m_City, m_Index).TryUnlock();
    if (!refusal) {
        RefreshView(true);
        return;
    }
    if (showMsg && !refusal->empty())
        TellPlayer(*refusal);
}

void SubbranchStorefrontView::RefreshView(bool) {
    // Without a configuration for this floor the look stays as it was.
    const auto* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
    const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    if (!floor)
        return;
    // The state climbs as far as the records allow: no record is Lock, a record without a build is
    // Build, a finished build is Normal, and Normal turns into Building further down while the
    // works have time left.
    State state = State::Lock;
    if (!record) {
        m_UnlockPriceText->SetText("<color=#FF579C>" + ToBigNumStr(floor->NeedReputation) + "</color> " +
                                   ToLanguage("解锁"));
    } else if (!record->hasBuild) {
        state = State::Build;
        // Floors count from 0 in the records and from 1 for the player, so index 2 reads as 3.
        m_BuildTitle->SetText(Format(ToLanguage("UI_Floor_PickStyle_Format1"), m_Index + 1));
    } else {
        state = State::Normal;
    }

    const StorefrontCfg* style = record ? Subbranch::GetStorefonrtConfig(record->id) : nullptr;
    const std::string name = style ? ToLanguage(style->NameID) : std::string();
    // A shut floor has no record and reads as level 1 with an empty name.
    m_LvNameText->SetText(Format(ToLanguage("Lv.{0} {1}"), record ? record->level : 1, name));

    const auto now = GameDataManager::NowTimeStamp();
    const std::int64_t left = StorefrontFloor(m_City, m_Index).BuildLeft(now);
    // Normal is reached only with a record, which is why `record` is used without a test in both
    // branches.
    if (state == State::Normal && left >= 1) {
        state = State::Building;
        m_Button->SetRewardText("加速");
        SetProgressBuild(static_cast<float>(left), static_cast<float>(record->buildTimeMax));
    } else if (state == State::Normal) {
        // At the top level there is no next price to ask for, so the button shows its disabled
        // text instead.
        if (record->level >= kFloorMaxLevel)
            m_Button->SetDisableText("已满级");
        else
            m_Button->SetPriceWithFix_Diamond(SubbranchFormula::GetlevelupPrice(*floor, record->level),
                                              "升级");
        RefreshPlaceAward();
    }
    // Comes before SetState, which shows or hides the people inside the slot: furniture put in
    // afterwards would keep its guests as the template has them.
    ShowFurniture(style ? style->PrefabName : std::string());
    SetState(state);
    RefreshManager();
    // Plays only on a rise seen since the last draw: level 3 shown and level 4 recorded plays it,
    // while a redraw at the same level does not. The shown level is updated after this test, or
    // the rise would never be seen.
    if (record && state == State::Normal && m_ShownLevel != 0 && record->level > m_ShownLevel)
        StartRoutine(PlayLevelUp());
    m_ShownLevel = record ? record->level : 0;
    // A redraw can find a full cycle on a manned floor, which is then collected at once.
    TryAutoClaim();
    // The double income opens with this floor, and its tutorial waits for it.
    if (m_City == City::ChengDu && m_Index == 1 && record && record->hasBuild)
        EventCenter::SendEvent("GuideDoubleGet");
}

void SubbranchStorefrontView::OnClickShopManager() {
    // The refresh also runs TryAutoClaim, so a manager put on a floor with a full bar collects it
    // straight away.
    const Callback<> refresh{this, [this] { RefreshView(false); }};
    // An empty post opens the list to choose from; a taken one opens the manager who is there.
    if (Subbranch::GetUsingPlacingShopManager(m_City, m_Index).IsNull)
        Pop_SubbranchShopManagerSelectList::Open(m_City, m_Index, SelectListMode::Select, refresh);
    else
        StackPop_SubbranchPlacingShopManager::Open(m_City, m_Index, refresh);
}

void SubbranchStorefrontView::RefreshManager() {
    const SubbranchShopManagerPlacingModel placed = Subbranch::GetUsingPlacingShopManager(m_City, m_Index);
    // A placed manager whose id has no configuration is drawn as an empty post.
    const ShopManagerCfg* manager =
        placed.IsNull ? nullptr : GameDataManager::ShopManagerCfgs().FindConfig(placed.id);
    m_ManagerFace->GetNode().SetActive(manager != nullptr);
    m_ManagerEmpty->SetActive(manager == nullptr);
    // Hidden first, so both early returns below leave no pill from an earlier manager.
    m_ManagerBonus->GetNode().SetActive(false);
    if (!manager)
        return;
    m_ManagerFace->SetSprite(manager->IconResName);
    const auto skill = SubbranchShopManagerSkillLevelModel::Get(placed);
    // The pill says what the manager adds to this floor's income; a manager of another trade adds nothing,
    // and shows no pill.
    if (!skill || skill->skillBenefit != StoreTypeOfFloor(m_City, m_Index))
        return;
    // The multiple includes the floor's own income, so 1 comes off: 1.25 leaves 0.25, which is
    // printed as "25.0" before ShownPercent makes the shown text.
    const float share = skill->GetSkillDiamondBenefitMultiple() - 1;
    m_ManagerBonusText->SetText("+" + ShownPercent(fmt::format("{:.1f}", share * 100.0f)));
    m_ManagerBonus->GetNode().SetActive(true);
}

void SubbranchStorefrontView::SetState(State state) {
    m_CurrentState = state;
    m_Looks->Display(state);
    m_BuildingAnim->SetActive(state == State::Building);
    // Tick reads this flag to know whether the bar on the screen counts the works or the income.
    m_IsBuilding = state == State::Building;
    // Guests and staff come once the works are over.
    for (const Ref<CharacterLook>& person : m_ContentSlot->GetAllInChildren<CharacterLook>(Search::All))
        person->GetNode().SetActive(state == State::Normal);
}

void SubbranchStorefrontView::ShowFurniture(const std::string& prefabName) {
    // RefreshView comes here often, and the same style must not rebuild the furniture each time.
    // The remembered name starts empty, so a floor without a style has nothing to do on its first
    // draw.
    if (prefabName == m_ShownPrefab)
        return;
    for (const Ref<Node>& child : m_ContentSlot->GetChildren())
        child->Destroy();
    // Remembered before the lookup, so a name without a template is not looked up again until the
    // style changes. An empty name just clears the slot.
    m_ShownPrefab = prefabName;
    if (const Template* furniture =
            prefabName.empty() ? nullptr : App::Get<Assets>().FindTemplate(prefabName))
        furniture->Instantiate(m_ContentSlot);
}

void SubbranchStorefrontView::SetProgressBuild(float remain, float need) {
    // Testing `need` as well keeps the division below away from 0; a bar that is not running is
    // drawn full.
    const bool running = remain > 0 && need > 0;
    m_ProgressHammerIcon->SetActive(running);
    m_ProgressTimeIcon->SetActive(running);
    m_ProgressDiamondIcon->SetActive(false);
    // This text holds the income per cycle while the floor earns, which has no place beside the
    // works.
    m_ProgressLeftText->SetText("");
    m_FillAmount->SetSprite(kBuildBar);
    // With 30 of 120 seconds left the bar stands at 0.75.
    m_FillAmount->SetFill(running ? 1 - remain / need : 1);
    m_ShownSeconds = running ? remain : 0;
}

void SubbranchStorefrontView::SetProgressCD(float remain, float need) {
    const bool running = remain > 0 && need > 0;
    m_ProgressHammerIcon->SetActive(false);
    m_ProgressTimeIcon->SetActive(running);
    m_ProgressDiamondIcon->SetActive(true);
    // Unlike the works' bar, this one leaves the text on the left alone, because RefreshPlaceAward
    // writes the amount there.
    m_FillAmount->SetSprite(kIncomeBar);
    // With 45 of 60 seconds left the bar stands at 0.25; with 0 left it is full and the time icon
    // is gone.
    m_FillAmount->SetFill(running ? 1 - remain / need : 1);
    m_ShownSeconds = running ? remain : 0;
}

void SubbranchStorefrontView::RefreshPlaceAward() {
    const auto* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
    const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
    const auto* award = record ? Subbranch::GetStoreFrontAwardUserData(m_City, m_Index) : nullptr;
    const auto now = Subbranch::Now();
    bool full = false;
    // Full needs a built floor, an award record and a known time. A last claim of 0 is no start to
    // count from: measured from 0, any cycle would look long finished. With a cycle of 60 seconds,
    // 59 since the last claim is not full and 60 is.
    if (floor && record && record->hasBuild && award && now && award->lastGetAwardTime != 0)
        full = *now - award->lastGetAwardTime >= SubbranchFormula::GetSecondDelay(*floor, record->level);
    m_ProgressLeftText->SetText(ToBigNumStr(SubbranchFormula::GetPerAwardWithBuff(m_City, m_Index)));
    // Tick and TryAutoClaim act on this flag, and the claim hint always agrees with it.
    m_IsPlaceAwardFull = full;
    m_HintClaim->SetActive(full);
}

void SubbranchStorefrontView::TryAutoClaim() {
    // Only a manned floor collects by itself; without a manager the full bar waits for a tap.
    if (m_IsPlaceAwardFull && !Subbranch::GetUsingPlacingShopManager(m_City, m_Index).IsNull)
        if (const auto now = Subbranch::Now())
            ClaimStorePlaceAward(*now, false);
}

void SubbranchStorefrontView::ClaimStorePlaceAward(std::int64_t targetTime, bool rewardClaim) {
    // A refused claim changes nothing on the screen.
    if (!SubbranchPlaceAwardUtility::ClaimAward(m_City, m_Index, rewardClaim, targetTime))
        return;
    // A manager goes on claiming behind a popup, where the diamonds would fly over it: they go to the
    // purse unseen.
    if (const Ref<FuncButton_Diamond> counter = FuncButton_Diamond::Instance(); counter && !IsAnyPopupOpen())
        counter->FlyDiamondToUI(m_HintClaim);
    // Comes after the flight, which takes the hint that this call may hide. The flag has to be
    // worked out again here, since Tick handles a finished cycle only while the flag is down and
    // draws the bar full while it is up.
    RefreshPlaceAward();
}

void SubbranchStorefrontView::OnClickStore() {
    // The tap is not held against the full flag; ClaimAward decides whether there is something to
    // pay.
    if (const auto now = Subbranch::Now())
        ClaimStorePlaceAward(*now, false);
}

void SubbranchStorefrontView::OnClickBuild() {
    // Asked before the list opens, so the player does not choose a style for a floor that cannot
    // be built now.
    if (const auto refusal = StorefrontFloor(m_City, m_Index).CanStartBuild()) {
        TellPlayer(*refusal);
        return;
    }
    Pop_SubbranchStyleSelectList::Open(m_City, m_Index);
}

bool SubbranchStorefrontView::BuildStore(const std::string& storeID, int buildTime, std::int64_t price) {
    // On false the floor stays as drawn, and the style list learns that the purchase failed.
    if (!StorefrontFloor(m_City, m_Index).PurchaseStore(storeID, buildTime, price))
        return false;
    RefreshView(true);
    return true;
}

void SubbranchStorefrontView::OnClickPrice() {
    // One button does two jobs: during the works it offers an advert to end them, otherwise it
    // buys a level.
    if (m_CurrentState == State::Building) {
        // The advert may pay after the window closed: it needs only the floor.
        AdsPlayManager::Reward().Play(Callback<>::Unowned([city = m_City, index = m_Index] {
                                          StorefrontFloor(city, index).ClearBuildCD();
                                      }),
                                      "看广告清除建造时间");
        // No redraw is asked for here: once the end of the works is no longer ahead, Tick sees it
        // and calls RefreshView.
        return;
    }
    StorefrontFloor floor(m_City, m_Index);
    // As with the unlock, an empty text is a refusal that the player is not told about.
    if (const auto refusal = floor.CanLevelUp()) {
        if (!refusal->empty())
            TellPlayer(*refusal);
        return;
    }
    // RefreshView finds the recorded level above the shown one and plays the level-up from there.
    if (floor.LevelUp())
        RefreshView(true);
}

Routine SubbranchStorefrontView::PlayLevelUp() {
    MAudioManager::Instance().PlaySound("SoundEffect_LevelUp");
    m_LevelUpAnim->SetActive(true);
    co_await WaitSeconds(kLevelUpShowSeconds);
    m_LevelUpAnim->SetActive(false);
}

Routine SubbranchStorefrontView::Tick() {
    while (m_Inited) {
        // The wait stands at the top so that each `continue` below still gives up the frame; at
        // the bottom it would be skipped, and the loop would spin without end.
        co_await WaitFrame();
        // Looked up again each frame, so no pointer to a record is kept across the wait.
        const auto* floor = Subbranch::GetCityStorefrontConfig(m_City, m_Index);
        const auto* record = Subbranch::GetCityStorefrontUserData(m_City, m_Index);
        if (!floor || !record || !record->hasBuild)
            continue;
        const std::int64_t now = GameDataManager::NowTimeStamp();
        const std::int64_t left = std::max<std::int64_t>(0, record->buildEndTime - now);
        // The works' bar moves with the clock, and the first frame without time left redraws the
        // floor as producing.
        if (m_IsBuilding) {
            if (left > 0)
                SetProgressBuild(static_cast<float>(left), static_cast<float>(record->buildTimeMax));
            else
                RefreshView(true);
            continue;
        }
        // Works are running but the screen does not show them yet; the redraw puts the floor into
        // Building, and the next frame takes the branch above.
        if (left > 0) {
            RefreshView(true);
            continue;
        }
        const auto* award = Subbranch::GetStoreFrontAwardUserData(m_City, m_Index);
        const std::int64_t cycle = SubbranchFormula::GetSecondDelay(*floor, record->level);
        // A cycle of 0 or less would count as finished on each frame.
        if (!award || cycle <= 0)
            continue;
        // A last claim ahead of the clock counts as no time passed, not as a negative one.
        const std::int64_t elapsed = std::max<std::int64_t>(0, now - award->lastGetAwardTime);
        // The flag keeps this to the moment the cycle fills. Without a manager it then stays up,
        // and the following frames only draw the bar.
        if (elapsed >= cycle && !m_IsPlaceAwardFull) {
            RefreshPlaceAward();
            TryAutoClaim();
        }
        // With a cycle of 60 and 45 seconds gone, 15 remain. `elapsed` was measured before any
        // claim just made, so the cap holds the remainder at 0 for this frame instead of letting
        // it go below.
        const float remain = m_IsPlaceAwardFull ? 0 : static_cast<float>(cycle - std::min(elapsed, cycle));
        SetProgressCD(remain, static_cast<float>(cycle));
    }
}

} // namespace quorin
