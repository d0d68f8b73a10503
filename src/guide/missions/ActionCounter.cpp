#include "guide/missions/ActionCounter.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/rules/EnumCell.h"
#include "config/rules/RuleEnums.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/log/LLogUtility.h"
#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "guide/missions/ActionCondition.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/progress/PcComponentUserData.h"
#include "save/records/progress/PcGameUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/records/vip/VipRoomUserData.h"

#include <algorithm>
#include <optional>

namespace quorin {

namespace {

/// The city of the first flagship store, where the mission chain plays.
constexpr auto kFirstCity = SubbranchCityOrderInMapEnum::ChengDu;

bool OwnsDecoration(const std::string& id) {
    return GameDataManager::HallDecorationUserData().HasDecoration(id);
}

std::optional<int> LevelOfGame(const std::string& id) {
    const PcGameUserData& games = GameDataManager::PcGameUserData();
    return games.IsPurchased(id) ? std::optional(games.GetBuyLv(id)) : std::nullopt;
}

std::optional<int> LevelOfStaff(const std::string& id) {
    const StaffUserDataArgs* staff = GameDataManager::StaffUserData().Find(id);
    return staff && staff->IsPurchased ? std::optional(staff->Level) : std::nullopt;
}

std::optional<int> LevelOfTeamMember(const std::string& id) {
    const TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(id);
    return member ? std::optional(member->Level) : std::nullopt;
}

/// Ties a counter to the events of its action. The listeners outlive this object, so they capture values and
/// the counter, which owns them, but never `this`.
class ActionSubscription {
public:
    ActionSubscription(ActionCounter& counter, const std::vector<std::string>& values)
        : m_Counter(&counter), m_Target(values.front()), m_HasTwoValues(values.size() == 2) {}

    /// False for an action that nothing counts.
    bool Subscribe(ActionConditionTypeEnum action) const;

private:
    template <class... Record>
    void CountEach(MEventType event) const {
        Listen(event, [counter = m_Counter](const Record&...) { counter->AdProgress(1); });
    }

    template <class... Record, class Test>
    void CountEachIf(MEventType event, Test test) const {
        Listen(event, [counter = m_Counter, test](const Record&... record) {
            if (test(record...))
                counter->AdProgress(1);
        });
    }

    /// For a state that the player may have reached before the counting began.
    template <class... Record, class Test>
    void CountWhileTrue(MEventType event, Test test) const {
        CountOnceIf(test());
        CountEachIf<Record...>(event, [test](const Record&...) { return test(); });
    }

    template <class Record>
    void SumValues(MEventType event) const {
        Listen(event, [counter = m_Counter](const Record& record) { counter->AdProgress(record.Value); });
    }

    /// Progress is the target's level, not the number of purchases.
    template <class Record>
    void FollowLevel(MEventType event, std::string Record::* id,
                     std::optional<int> (*levelOf)(const std::string&)) const {
        const auto update = [counter = m_Counter, target = m_Target, levelOf] {
            if (const std::optional<int> level = levelOf(target))
                counter->SetProgress(*level);
        };
        update();
        Listen(event, [update, id, target = m_Target](const Record& record) {
            if (record.*id == target)
                update();
        });
    }

    template <class Handler>
    void Listen(MEventType event, Handler handler) const {
        MEventCentre::AddListener(event, m_Counter, std::move(handler));
    }

    void CountOnceIf(bool isReached) const {
        if (isReached)
            m_Counter->AdProgress(1);
    }

    void SumGains(std::string goodsID) const;
    void WatchGoods() const;
    void WatchDecoration() const;
    void WatchDecorationSet() const;
    void WatchHardware() const;
    void WatchVipGameRank(int worstRank) const;
    /// The first place in one named game, whatever the row's target says.
    void WatchVipGameRank(int worstRank, std::string game) const;
    void WatchChampionship() const;
    void WatchLadderRank() const;
    bool WatchESportsArea() const;
    bool WatchFlagship() const;
    void WatchShopManagers() const;
    void WatchStorefront() const;
    void WatchEnemyStore() const;

    ActionCounter* m_Counter;
    std::string m_Target;
    /// True for achievements and daily missions, the only goals that can name an arcade game or a set.
    bool m_HasTwoValues;
};

bool ActionSubscription::Subscribe(ActionConditionTypeEnum action) const {
    using enum ActionConditionTypeEnum;
    using Event = MEventType;
    // clang-format off
    switch (action) {
    case CompleteDailyMission:   CountEach<OnMissionClaimAwardArgs>(Event::OnMissionClaimAward); break;

    case EarnGold:               SumGains(GoodsIDs::kCoin); break;
    case EarnVip:                SumGains(GoodsIDs::kVIP); break;
    case EarnVipGold:            SumGains(GoodsIDs::kVipGold); break;
    case DayGetDiamond:          SumGains(GoodsIDs::kDiamond); break;
    case GetGoodse:              WatchGoods(); break;
    case EarnHallPlaceAwardGold: SumValues<EarnHallPlaceAwardGoldArgs>(Event::EarnHallPlaceAwardGold); break;
    case EarnPrivateRoom:        SumValues<OnEarnPrivateRoomArgs>(Event::OnEarnPrivateRoom); break;

    case ReceivingCustomer:      CountEach<OnReceivingCustomerArgs>(Event::OnReceivingCustomer); break;
    case SoldCoffee:             CountEach<OnSoldCoffeeArgs>(Event::OnSoldCoffee); break;
    case SoldFoodcourt:          CountEach<OnSoldFoodcourtArgs>(Event::OnSoldFoodcourt); break;
    case Publicity:              CountEach<OnPublicitySucArgs>(Event::OnPublicitySuc); break;
    case Expatriates:            CountEach<OnExpatriatesAcceptArgs>(Event::OnExpatriatesAccept); break;
    case PlayHardwareGame:       CountEach(Event::OnPlayHardwareGame_NoArgs); break;
    case PurchaseHardware:       WatchHardware(); break;
    case PurchaseDec:            WatchDecoration(); break;
    case BuyAllMidAutumn:
    case BuyAllCthulhu:          WatchDecorationSet(); break;
    case PurchaseGame:
        FollowLevel(Event::OnPurchaseGameLvUp, &OnPurchaseGameLvUpArgs::goodsID, LevelOfGame);
        break;
    case PurchaseStaff:
        FollowLevel(Event::OnStaffLevelUp, &OnStaffLevelUpArgs::id, LevelOfStaff);
        break;

    case UnlockVIPRoom:
        CountOnceIf(GameDataManager::VipRoomUserData().IsUnlock);
        CountEach(Event::OnVipRoomUnlock_NoArgs);
        break;
    case PlayVIPGame:            CountEach(Event::OnVipRoomPlayGame); break;
    case GetVipGameTop:          WatchVipGameRank(1); break;
    case GetVipGameTop5:         WatchVipGameRank(5); break;
    case GetVipGame1002Top:      WatchVipGameRank(1, "Game1002"); break;
    case GetVipGame1003Top:      WatchVipGameRank(1, "Game1003"); break;

    case UnlockESports:
        CountOnceIf(GameDataManager::ESportsUserData().GetIsUnlock());
        CountEach(Event::OnESportsUnlock_NoArgs);
        break;
    case PurchaseTeamMember:
        FollowLevel(Event::OnESportsMemberLvUp, &OnESportsMemberLvUpArgs::id, LevelOfTeamMember);
        break;
    case PurchaseESportsArea:    return WatchESportsArea();
    case Train:                  CountEach<OnESportsMemberTrainStartArgs>(Event::OnESportsMemberTrainStart); break;
    case Competition:            CountEach<OnESportsMatchCompleteArgs>(Event::OnESportsMatchComplete); break;
    case GetChampion:            WatchChampionship(); break;
    case LadderComplete_Any:     CountEach(Event::OnMOBALadderComplete_NoArgs); break;
    case LadderRankGreater:      WatchLadderRank(); break;

    case OpenFlagship:           return WatchFlagship();
    case ShopMgrNum:             WatchShopManagers(); break;
    case SubbranchPK:            CountEach(Event::OnSubbranchPK); break;
    case SubbranchLvUpFloor:     CountEach(Event::OnSubbranchLvUpFloor); break;
    case BuyChengDuStoreFront:   WatchStorefront(); break;
    case BuyChengDuEnemyStore:   WatchEnemyStore(); break;
    case PKDebrisEnemyStore:     CountEach(Event::OnSubbranckPKDebris); break;
    case LvUpShopMgr:            CountEach(Event::OnLvUpShopMgr); break;
    case InviteShopMgr:          CountEach(Event::OnInviteShopMgr); break;

    default:                     return false;
    }
    // clang-format on
    return true;
}

void ActionSubscription::SumGains(std::string goodsID) const {
    Listen(MEventType::OnBagGoodsItemCountChanged,
           [counter = m_Counter, goodsID = std::move(goodsID)](const OnBagGoodsItemCountChangedArgs& change) {
               if (change.goodsID == goodsID && change.currentCount > change.prevCount)
                   counter->AdProgress(change.currentCount - change.prevCount);
           });
}

void ActionSubscription::WatchGoods() const {
    CountOnceIf(GoodsBagUtility::GetGoods(m_Target).GetGoodsCount() > 0);
    CountEachIf<OnBagGoodsItemCountChangedArgs>(
        MEventType::OnBagGoodsItemCountChanged, [id = m_Target](const auto& change) {
            return change.goodsID == id && change.currentCount >= change.prevCount;
        });
}

void ActionSubscription::WatchDecoration() const {
    CountOnceIf(OwnsDecoration(m_Target));
    CountEachIf<OnAddDecoratSucArgs>(MEventType::OnAddDecoratSuc,
                                     [id = m_Target](const auto& bought) { return bought.ID == id; });
}

void ActionSubscription::WatchDecorationSet() const {
    if (!m_HasTwoValues)
        return;
    CountEachIf<OnAddDecoratSucArgs>(MEventType::OnAddDecoratSuc, [ids = Split(m_Target, ',')](const auto&) {
        return std::ranges::all_of(ids, OwnsDecoration);
    });
}

void ActionSubscription::WatchHardware() const {
    const auto type = ParseEnumCell<PCComponentTypeEnum>(m_Target).value_or(PCComponentTypeEnum::Nil);
    if (const PcComponentUserDataArgs* owned = GameDataManager::PcComponentUserData().Find(type))
        m_Counter->SetProgress(owned->Level);
    Listen(MEventType::OnPCComponentLevelUp,
           [counter = m_Counter, type](const OnPCComponentLevelUpArgs& bought) {
               if (bought.type == type)
                   counter->SetProgress(bought.level);
           });
}

void ActionSubscription::WatchVipGameRank(int worstRank) const {
    WatchVipGameRank(worstRank, m_HasTwoValues ? m_Target : "");
}

void ActionSubscription::WatchVipGameRank(int worstRank, std::string game) const {
    CountEachIf<OnVipGameTopArgs>(
        MEventType::VipGameRankingTop, [worstRank, game = std::move(game)](const auto& result) {
            return result.id == game && result.rank >= 1 && result.rank <= worstRank;
        });
}

void ActionSubscription::WatchChampionship() const {
    CountEachIf<OnESportsMatchCompleteArgs>(
        MEventType::OnESportsMatchComplete,
        [id = m_Target](const auto& match) { return match.IsCompleteAll && match.MatchID == id; });
}

void ActionSubscription::WatchLadderRank() const {
    CountWhileTrue(MEventType::OnMOBALadderComplete_NoArgs,
                   [rank = ToInt(m_Target)] { return GameDataManager::MOBAUserData().bestRanking <= rank; });
}

bool ActionSubscription::WatchESportsArea() const {
    const auto area = ParseEnumCell<ESportsAreaTypeEnum>(m_Target);
    if (!area || !GameDataManager::ESportsUserData().FindDataByType(*area))
        return false;
    const auto update = [counter = m_Counter, area = *area](ESportsAreaTypeEnum changed) {
        if (changed != area)
            return;
        if (const auto* level = ESportsAreaDataGroup(area).Intensify_)
            counter->SetProgress(level->TotalLevel);
    };
    update(*area);
    Listen(MEventType::OnESportsAreaChanged,
           [update](const OnESportsAreaChangedArgs& args) { update(args.DecType_); });
    Listen(MEventType::OnESportsAreaLevelUp,
           [update](const OnESportsAreaLevelUpArgs& args) { update(args.DecType_); });
    return true;
}

bool ActionSubscription::WatchFlagship() const {
    const auto city = ParseEnumCell<SubbranchCityOrderInMapEnum>(m_Target);
    if (!city)
        return false;
    CountWhileTrue(MEventType::OnOpenFlagship, [city = *city] {
        return GameDataManager::SubbranchUserData().GetCityUserData(city) != nullptr;
    });
    return true;
}

void ActionSubscription::WatchShopManagers() const {
    const auto update = [counter = m_Counter] {
        counter->SetProgress(std::ssize(GameDataManager::SubbranchShopManagerUserData().mgrs));
    };
    update();
    Listen(MEventType::OnAddShopManager, update);
}

void ActionSubscription::WatchStorefront() const {
    const int floor = ToInt(m_Target) - 1;
    const auto isBuilt = [floor] {
        return GameDataManager::SubbranchUserData().IsForntBuy(kFirstCity, floor);
    };
    CountOnceIf(isBuilt());
    CountEachIf<OnBuySubbranchFloorArgs>(
        MEventType::OnSubbranchBuyFloor,
        [floor, isBuilt](const auto& bought) { return bought.index == floor && isBuilt(); });
}

void ActionSubscription::WatchEnemyStore() const {
    CountWhileTrue<OnSubbranchBuyEnemyStoreArgs>(
        MEventType::OnSubbranchBuyEnemyStore, [store = ToInt(m_Target) - 1] {
            SubbranchUserData& chain = GameDataManager::SubbranchUserData();
            return chain.GetCityUserData(kFirstCity) && chain.IsEnemyBuy(kFirstCity, store);
        });
}

} // namespace

void ActionCounter::DisInit() {
    MEventCentre::RemoveListener(this);
}

void ActionCounter::InitObsever(const IActionCondition& condition) {
    const std::string typeText = condition.GetActionType();
    const auto action = ParseEnumCell<ActionConditionTypeEnum>(typeText);
    if (!action) {
        LLog::e(kConfigLogTag, Format("在转化 ActionType 时遇到错误，填写的配置 = {0} ,call:{1}", typeText,
                                      LLogUtility::GetStackTracePath("\n")));
        return;
    }
    if (!ActionSubscription(*this, condition.GetActionValues()).Subscribe(*action))
        LLog::e("BaseActionConditionObsever", "没有对应的行为条件" + typeText);
}

} // namespace quorin
