/*
 * Runs a debris store's challenge from its popup through the duel to the choice of a card. The
 * popup's button starts a shared session, which checks and pays for the attempt and opens the
 * duel; the duel's end call holds that session and leads to the cards, a retry or nothing more.
 * Each popup takes its session from a pending slot in OnEnable, so its Open fills the slot first.
 * The card popup deals, reveals on its clip's event or after a deadline, and closes after one
 * pick.
 */
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/animation/AnimationEventCall.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/time/TrustedTime.h"
#include "core/tools/Tools.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatisticsHelper.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/popups/Pop_SubbranchAddPKHP.h"
#include "subbranch/rivals/Stack_SubbranchDebrisScrollView.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchEnemyPKDebris)
REGISTER_COMPONENT(PKDebrisAwardItem)
REGISTER_COMPONENT(PKDebrisAwardChose)

namespace {

// The store and the cards have separate slots, so two popups waiting to open cannot take each
// other's session.
struct PendingDebrisStore {
    std::shared_ptr<SubbranchDebrisStoreSession> session;
};
struct PendingDebrisCards {
    std::shared_ptr<SubbranchDebrisStoreSession> session;
};

constexpr const char* kRevealClip = "Subbranch_Manager_PK_Reward_ChooseCard_Enter";
constexpr const char* kCardsRelayEvent = "EventCall";
/// The cards turn over one after another; the last one frees the touches.
constexpr float kCardGap = 1.2f;
// Leaves the chosen and rejected cards' clips a second to play before the popup closes.
constexpr float kCloseAfterPick = 1;
/// The card choice goes on without its clip's event after this long.
constexpr float kRevealDeadline = 4;
constexpr std::size_t kPreviewCards = 4;

// Only the first debris row of a city counts. Null when the city has no row or its debris list is
// empty.
const PkDebrisCfgs* DebrisRow(SubbranchCity city) {
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    return row && !row->PkDebrisCfgs.empty() ? &row->PkDebrisCfgs.front() : nullptr;
}

// Goods are tried as a manager's shard first and as a bag item second; an id known to neither
// gives an empty sprite name.
std::string IconOf(const std::string& debrisID) {
    const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(debrisID);
    if (manager)
        return manager->IconResName;
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(debrisID);
    return item ? item->IconResName : "";
}

} // namespace

// ---- the session

SubbranchDebrisStoreSession::SubbranchDebrisStoreSession(SubbranchCity city) : m_City(city), m_Cards(city) {
    // Without a debris row the enemy's name and random values stay empty and the price stays 0.
    if (const PkDebrisCfgs* row = DebrisRow(city)) {
        m_EnemyName = row->Name;
        m_RandomValue = row->RandomValue;
        m_HpPrice = row->HPPrice;
    }
    // The rivals' faces come from the shuffled list, their strength from the last store bought. Many rows
    // share a face, and the rivals stand side by side: each face comes once.
    for (const EnemyShopMgrCfg* rival : SubbranchEnemyStoreMapViewController::Instance().CusList())
        if (const CustomerCfg* look = GameDataManager::CustomerCfgs().FindConfig(rival->CharacterID);
            look && std::ranges::none_of(m_Rivals, [look](const CustomerCfg* taken) {
                return taken->ItemPrefab == look->ItemPrefab;
            }))
            m_Rivals.push_back(look);
}

// The checks come before anything is paid, so a refused start costs no attempt and no stamina. The
// caller passes the session's own shared pointer, which the duel's end call copies to keep the
// session alive after the popup has closed.
bool SubbranchDebrisStoreSession::Start(const std::shared_ptr<SubbranchDebrisStoreSession>& self) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
    if (!record)
        return false;
    SubbranchPKViewModel model;
    model.city = m_City;
    model.RefreshModels(m_EnemyName, BranchPKCfg{}, m_RandomValue, m_Rivals);
    // The player needs at least one manager and no fewer than the rivals' line-up: against 3
    // rivals, 2 managers are refused and 3 may go on; against none, 1 is still required.
    const int owned = static_cast<int>(GameDataManager::SubbranchShopManagerUserData().mgrs.size());
    if (owned <= 0 || owned < std::ssize(model.enemyShopMemberList)) {
        TellPlayer("店长不足");
        return false;
    }
    // Writes the count into the city's record itself, so the check below passes. The flag has no
    // effect unless Tools::IsDev() holds.
    if (Pop_SubbranchEnemyPKDebris::DebugFreePK && Tools::IsDev())
        record->PkSurplusNum = 1;
    if (record->PkSurplusNum <= 0) {
        TellPlayer(ToLanguage("UI_MessageWaitForChallengeRecover"));
        return false;
    }
    // Kept as the last check because a successful release spends the stamina, and nothing after it
    // can refuse the duel. When it fails, the attempt has not been touched yet.
    if (!SubbranchHp::Release(static_cast<float>(m_HpPrice))) {
        TellPlayer("体力不足!");
        Pop_SubbranchAddPKHP::Open();
        return false;
    }
    record->SubPKNum();
    MEventCentre::Broadcast(MEventType::OnSubbranckPKDebris);
    MStatisticsHelper::TD_Event("分店挑战", "分店类型", "挑战了一次碎片分店");
    // The model is moved into the duel, so it must not be read after this line.
    auto duel = std::make_shared<SubbranchPKDuel>(std::move(model));
    // A won debris duel goes straight on to its cards, so only the retry's price is shown.
    duel->SetStakes({}, m_HpPrice);
    duel->SetEndCall(Callback<PKResultClickBtn>::Unowned(
        [self](PKResultClickBtn button) { self->OnDuelEnd(self, button); }));
    Pop_SubbranchPK::Open(std::move(duel));
    return true;
}

void SubbranchDebrisStoreSession::OnDuelEnd(const std::shared_ptr<SubbranchDebrisStoreSession>& self,
                                            PKResultClickBtn button) {
    // Every debris duel ends with new faces for the next.
    SubbranchEnemyStoreMapViewController::Instance().ReSortCus();
    switch (button) {
    case PKResultClickBtn::Succ:
        PKDebrisAwardChose::Open(self);
        break;
    case PKResultClickBtn::FailGo1:
        Pop_SubbranchShopManagerList::Open();
        break;
    case PKResultClickBtn::FailGo2:
        // A retry goes through the same checks and costs again. The session gathered its rivals
        // when it was built, so the faces stay the same here and the new order shows in the next
        // session. The result is ignored because a refusal has already been told to the player.
        Start(self);
        break;
    case PKResultClickBtn::Fail:
        break;
    }
}

// ---- the store's popup

Ref<Pop_SubbranchEnemyPKDebris> Pop_SubbranchEnemyPKDebris::Open(SubbranchCity city) {
    // Each opening builds a new session, which collects the rivals' faces afresh.
    App::Get<PendingDebrisStore>().session = std::make_shared<SubbranchDebrisStoreSession>(city);
    return PopManager::Instance()
        .OpenFirst(PopName::Pop_SubbranchEnemyPKDebris)
        .As<Pop_SubbranchEnemyPKDebris>();
}

void Pop_SubbranchEnemyPKDebris::OnEnable() {
    PopBase::OnEnable();
    // Taking the session empties the slot, so it is used once. If the popup is enabled again with
    // nothing pending, it keeps the session it had.
    if (auto pending = std::exchange(App::Get<PendingDebrisStore>().session, nullptr))
        m_Session = std::move(pending);
    m_Button->onClick.Add(this, &Pop_SubbranchEnemyPKDebris::Btn_OnStart);
    m_MoreAwardGo->onClick.Add(this, &Pop_SubbranchEnemyPKDebris::OpenMore);
    // The attempts text is written by UpdateUI on the countdown's redraw, so a changed count asks
    // the countdown to update at once.
    EventCenter::AddEvent(this, SubbranchUserData_City::kAttemptsChanged,
                          [this] { m_RecoverCountdown->ForceUpdate(); });
    // The buttons are already wired at this point, but their handlers also test the session and do
    // nothing without one.
    if (!m_Session)
        return;
    const SubbranchCity city = m_Session->City();
    if (const PkDebrisCfgs* row = DebrisRow(city))
        m_NameText->SetText(ToLanguage(row->Name));
    // The line-up shown is that of the last store bought, with the faces this store will send.
    SubbranchPKViewModel preview;
    preview.city = city;
    // Only the line-up is read from this preview, so the name and random values that Start passes
    // are left empty.
    preview.RefreshModels("", BranchPKCfg{}, {}, m_Session->Rivals());
    // The rivals shown stand in the middle of the row.
    const std::size_t rivals = std::min(preview.enemyShopMemberList.size(), shopmgrGp.size());
    // With 5 views and 3 rivals this gives 1, so views 1 to 3 are used. With 2 rivals, 3 / 2
    // rounds down to 1 and views 1 and 2 are used, one place nearer the start.
    const std::size_t first = (shopmgrGp.size() - rivals) / 2;
    // All views are hidden first, so those outside the middle do not keep a rival from an earlier
    // enabling.
    for (std::size_t view = 0; view < shopmgrGp.size(); ++view)
        shopmgrGp[view]->GetNode().SetActive(false);
    for (std::size_t slot = 0; slot < rivals; ++slot) {
        const Ref<Image>& view = shopmgrGp[first + slot];
        view->GetNode().SetActive(true);
        const PKShopMemberInfo& rival = *preview.enemyShopMemberList[slot];
        view->SetSprite(SubbranchShopManagerLooks::NearestRankSprite(rival.rank));
        if (const Ref<Node> face = view->GetNode().FindDescendant("Face"))
            face->Get<Image>()->SetSprite(rival.iconResName);
        if (const Ref<Node> level = view->GetNode().FindDescendant("Level"))
            level->Get<Text>()->SetText(Format(ToLanguage("UI_Manager_Level_Format1"), rival.lv));
    }
    const auto& pool = m_Session->Cards().Pool();
    for (std::size_t cell = 0; cell < m_GoodsAwards.size(); ++cell) {
        // A cell needs both a pool entry and a place among the first four: a pool of 6 fills cells
        // 0 to 3 and brings up the button for the rest, while a pool of 2 hides the cells from 2
        // on.
        const bool shown = cell < pool.size() && cell < kPreviewCards;
        m_GoodsAwards[cell]->GetNode().SetActive(shown);
        if (!shown)
            continue;
        if (const Ref<Node> face = m_GoodsAwards[cell]->GetNode().FindDescendant("Face"))
            face->Get<Image>()->SetSprite(IconOf(pool[cell].DebrisID));
        // A shard tells its manager's rank by its corner, as it does in the bag.
        if (const Ref<Node> mark = m_GoodsAwards[cell]->GetNode().FindDescendant("Mark")) {
            const ShopManagerCfg* manager =
                GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(pool[cell].DebrisID);
            // Goods that belong to no manager have no rank, so their corner is hidden.
            mark->SetActive(manager != nullptr);
            if (manager)
                mark->Get<Image>()->SetSprite(SubbranchShopManagerLooks::DebrisSprite(manager->Rank));
        }
    }
    m_MoreAwardGo->GetNode().SetActive(pool.size() > kPreviewCards);
    m_PriceText->SetText(ShownCount(m_Session->HpPrice()));
    m_RecoverCountdown->onRedraw.Add(this, &Pop_SubbranchEnemyPKDebris::UpdateUI);
    // The session and the record are looked up on each call, so the wait follows the current data;
    // without either it is 0.
    m_RecoverCountdown->InitById(
        [this] {
            SubbranchUserData_City* record =
                m_Session ? Subbranch::GetCityUserData(m_Session->City()) : nullptr;
            return static_cast<float>(record ? record->RecoverTimeRemain() : 0);
        },
        "UI_ChallengeAddAfterTime_Format1");
}

void Pop_SubbranchEnemyPKDebris::OnDisable() {
    PopBase::OnDisable();
    // Undoes the wiring of OnEnable, so that enabling the popup again does not leave two listeners
    // on a button.
    m_Button->onClick.RemoveAllOf(this);
    m_MoreAwardGo->onClick.RemoveAllOf(this);
    EventCenter::RemoveEvent(this);
}

// Draws the attempts left against the maximum, such as 2 and 5; the cast drops any fraction of the
// maximum.
void Pop_SubbranchEnemyPKDebris::UpdateUI() {
    if (!m_Session)
        return;
    SubbranchUserData_City* record = Subbranch::GetCityUserData(m_Session->City());
    if (!record)
        return;
    m_AttemptsText->SetText(
        Format(ToLanguage("挑战({0}/{1})"), record->PkSurplusNum, static_cast<int>(record->GetRecoverMax())));
}

void Pop_SubbranchEnemyPKDebris::OpenMore() {
    if (m_Session)
        Stack_SubbranchDebrisScrollView::Open(m_Session->Cards().Pool());
}

void Pop_SubbranchEnemyPKDebris::Btn_OnStart() {
    if (!m_Session)
        return;
    // The session, not the popup, carries the challenge: the popup closes as it starts.
    const std::shared_ptr<SubbranchDebrisStoreSession> session = m_Session;
    // A refused start leaves the popup open, so the player can try again from here.
    if (session->Start(session))
        Close();
}

// ---- the cards

void PKDebrisAwardItem::SetData(int, const PKDebrisPoolCfg& row) {
    GetNode().SetActive(true);
    const ShopManagerCfg* manager =
        GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(row.DebrisID);
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(row.DebrisID);
    m_Icon->SetSprite(IconOf(row.DebrisID));
    // A manager's name comes first, then the bag item's, and the bare id when neither is found, so
    // the card is not left without a label.
    m_NameText->SetText(
        manager ? SubbranchShopManagerLooks::ColouredName(ToLanguage(manager->Name), manager->Rank)
        : item  ? ToLanguage(item->NameID)
                : row.DebrisID);
    // Cards without a manager ask for the frame of rank 0.
    m_RankImg->SetSprite(SubbranchShopManagerLooks::NearestRankSprite(manager ? manager->Rank : 0));
    m_DebrisIcon->GetNode().SetActive(manager != nullptr);
    if (manager)
        m_DebrisIcon->SetSprite(SubbranchShopManagerLooks::DebrisSprite(manager->Rank));
    m_CountText->SetText("x" + row.Value);
    m_Animator->PlayFromStart("Subbranch_Manager_PK_Reward_ChooseCard_Show");
}

void PKDebrisAwardItem::PlayChose() {
    m_Animator->PlayFromStart("Subbranch_Manager_PK_Reward_ChooseCard_ChosenOne");
}

void PKDebrisAwardItem::PlayExit() {
    m_Animator->PlayFromStart("Subbranch_Manager_PK_Reward_ChooseCard_NonChosen");
}

Ref<PKDebrisAwardChose> PKDebrisAwardChose::Open(std::shared_ptr<SubbranchDebrisStoreSession> session) {
    App::Get<PendingDebrisCards>().session = std::move(session);
    // Straight after the duel, before any popup that waited for it.
    return PopManager::Instance().OpenFirst(PopName::Pop_SubbranchDebrisCardChoice).As<PKDebrisAwardChose>();
}

// Names the animator, clip and event on which the reveal depends. OnEnable connects m_BgEventCall
// to ShowItemAnim, and the deadline in Deal covers an event that does not come.
PKClipNeed PKDebrisAwardChose::Need() const {
    return {m_BgAnimator, {kRevealClip}, kCardsRelayEvent};
}

void PKDebrisAwardChose::OnEnable() {
    PopBase::OnEnable();
    if (auto pending = std::exchange(App::Get<PendingDebrisCards>().session, nullptr))
        m_Session = std::move(pending);
    m_Revealed = false;
    // Touches stay blocked until the last card has turned, so no card can be picked during the
    // reveal.
    m_NoTouchGo->SetActive(true);
    for (const Ref<PKDebrisAwardItem>& card : items)
        card->GetNode().SetActive(false);
    if (!m_Session)
        return;
    for (int index = 0; index < std::ssize(items); ++index) {
        // The index is captured by value, so each button reports its own card.
        const Ref<UIButton>& button = items[static_cast<std::size_t>(index)]->GetButton();
        button->onClick.Add(this, [this, index] { OnChose(index); });
    }
    m_RefreshButton->onClick.Add(this, &PKDebrisAwardChose::Btn_Refresh);
    // Set before Deal, which starts the clip whose event arrives through this call.
    m_BgEventCall->OnCall = Callback<>(this, &PKDebrisAwardChose::ShowItemAnim);
    Deal();
}

// Serves both the first deal and the one after an advert, so it puts the popup back to its
// unrevealed state: flag cleared, touches blocked, cards and refresh button hidden. It needs a
// session, which both ways in test beforehand.
void PKDebrisAwardChose::Deal() {
    m_Revealed = false;
    m_NoTouchGo->SetActive(true);
    m_RefreshButton->GetNode().SetActive(false);
    for (const Ref<PKDebrisAwardItem>& card : items)
        card->GetNode().SetActive(false);
    // The cards are drawn before the clip starts; ShowItemAnim later reads them from the session.
    if (m_Session->Cards().RandomData().empty()) {
        // A pool too small to deal from: nothing to pick, so the choice does not keep the player.
        m_NoTouchGo->SetActive(false);
        Close();
        return;
    }
    m_BgAnimator->PlayFromStart(kRevealClip);
    // The popup is handed over as a parameter, not a capture: a coroutine keeps its parameters in
    // its frame, while the temporary lambda is gone after this statement. It is tested after the
    // wait because the popup may have disappeared. If the event has already revealed this deal,
    // m_Revealed makes the late call return.
    StartRoutine([](Ref<PKDebrisAwardChose> self) -> Routine {
        co_await WaitSeconds(kRevealDeadline);
        if (self)
            self->ShowItemAnim();
    }(Ref<PKDebrisAwardChose>(this)));
}

void PKDebrisAwardChose::Btn_Refresh() {
    // Once a card is chosen no new deal is offered, as it would replace the cards the pick was
    // made from.
    if (!m_Session || m_Session->Cards().Chosen())
        return;
    AdsPlayManager::Reward().Play(Callback<>(this, &PKDebrisAwardChose::Deal), "看广告刷新碎片分店碎片");
}

void PKDebrisAwardChose::OnDisable() {
    PopBase::OnDisable();
    for (const Ref<PKDebrisAwardItem>& card : items)
        card->GetButton()->onClick.RemoveAllOf(this);
    m_RefreshButton->onClick.RemoveAllOf(this);
}

// Both the clip's event and the deadline lead here, and m_Revealed lets only the first of them
// through for a deal.
void PKDebrisAwardChose::ShowItemAnim() {
    if (m_Revealed || !m_Session)
        return;
    m_Revealed = true;
    StartRoutine(
        [](Ref<PKDebrisAwardChose> self, std::shared_ptr<SubbranchDebrisStoreSession> session) -> Routine {
            // Works on a copy, so the list being walked does not change during the waits between
            // cards.
            const std::vector<PKDebrisPoolCfg> cards = session->Cards().Cards();
            for (std::size_t index = 0; self && index < self->items.size(); ++index) {
                // The gap precedes every card but the first: three cards start at 0, 1.2 and 2.4
                // seconds.
                if (index > 0)
                    co_await WaitSeconds(kCardGap);
                if (!self)
                    co_return;
                // With fewer cards than places, the remaining places stay hidden, though their
                // gaps are still waited for.
                if (index < cards.size())
                    self->items[index]->SetData(static_cast<int>(index), cards[index]);
            }
            if (!self)
                co_return;
            // Picking and refreshing become possible together, once the loop has passed the last
            // place.
            self->m_NoTouchGo->SetActive(false);
            self->m_RefreshButton->GetNode().SetActive(true);
        }(Ref<PKDebrisAwardChose>(this), m_Session));
}

void PKDebrisAwardChose::OnChose(int index) {
    // The session decides whether the pick counts. If it refuses the index, nothing on the screen
    // changes.
    if (!m_Session || !m_Session->Cards().OnChose(index))
        return;
    // Blocks further touches while the clips play and the popup waits to close.
    m_NoTouchGo->SetActive(true);
    m_RefreshButton->GetNode().SetActive(false);
    for (int each = 0; each < std::ssize(items); ++each) {
        const Ref<PKDebrisAwardItem>& card = items[static_cast<std::size_t>(each)];
        if (each == index)
            card->PlayChose();
        else
            card->PlayExit();
    }
    StartRoutine([](Ref<PKDebrisAwardChose> self) -> Routine {
        co_await WaitSeconds(kCloseAfterPick);
        if (self)
            self->Close();
    }(Ref<PKDebrisAwardChose>(this)));
}

} // namespace quorin
