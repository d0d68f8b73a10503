/*
 * Adds a developer page of buttons that change the branch-store part of the save: currencies,
 * stamina, rival stores, duels, managers and offline time. Init hands each button a lambda that
 * looks up its records when pressed. City buttons go through CurrentCityRecord, which needs a
 * flagship to have been opened in the session and shows a toast otherwise. Rival buttons build
 * their records with RivalRecord and then refresh the store map, while some others refresh the
 * flagship view. A handler that saves changes the record first, then saves, then redraws or
 * broadcasts.
 */
#include "config/settings/GameSettings.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "devtools/popups/StackPop_AddItemsGrid.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "save/time/TimeHelper.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rivals/Pop_SubbranchEnemyPKDebris.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchPKDuel.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "ui/root/UIManager.h"

#include <memory>

namespace quorin {
namespace {

/// 2^61 - 1: as much as a test could want, far from overflowing a sum.
constexpr std::int64_t kEndless = (std::int64_t{1} << 61) - 1;
// Written straight into hp.current by the full-stamina button.
constexpr float kFullStamina = 5;
// Shared by the toasts of this page so that they appear at one size.
constexpr float kChainToastScale = 1.5f;
constexpr std::int64_t kOneHour = 3600;
// Counted in the unit of GetServerTime_Now and added to it, so a double award still runs for a
// short moment after the press and then ends by itself.
constexpr std::int64_t kDoubleEndsIn = 10;

using City = SubbranchCity;

/// The city of the flagship opened last; a toast says so when there is none yet.
SubbranchUserData_City* CurrentCityRecord(City* city = nullptr) {
    // There are two ways to end up null: no current city in the session, or a city without a
    // record. Both lead to the same toast, so callers only test the pointer and stay silent
    // themselves.
    const std::optional<City> current = Subbranch::Session().currentCity;
    SubbranchUserData_City* record = current ? Subbranch::GetCityUserData(*current) : nullptr;
    if (!record) {
        UIManager::ShowMessageCenter("先打开一个旗舰店", kChainToastScale);
        return nullptr;
    }
    // The out parameter is written only on success. A caller that gets null still holds its own
    // City{} and must not use it.
    if (city)
        *city = *current;
    return record;
}

// Builds a rival's record from its state alone: hasBuy is derived, so NeedPK gives false and Buy
// gives true, and the two fields cannot disagree. PKID comes from the store configured at this
// index, or stays empty when there is none.
SubbranchUserData_City_EnemyStore RivalRecord(City city, int index, EnemyStoreState state) {
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    return {
        .State = state, .PKID = store ? store->PKID : std::string(), .hasBuy = state == EnemyStoreState::Buy};
}

/// A rival button changes the records under an open store map: the map shows them at once.
void RefreshRivalMap() {
    SubbranchEnemyStoreMapViewController::Instance().RefreshAll();
}

// Does nothing when no flagship view is found, so handlers may call it without checking what is on
// screen.
void RefreshFlagship() {
    if (const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find())
        flagship->RefreshView(true);
}

// The lambdas capture at most an amount and fetch user data anew at each press, so no reference
// taken during Init can go stale when the save is replaced.
class DevelopeButtonRegister_Subbranch final : public DevelopeButtonRegister {
public:
    void Init() override {
        // The match is the one that the settings name as the unlock condition. Enrolment comes
        // before completion, and the broadcast comes last with the same ID and a win, so listeners
        // find the match record already changed.
        AddDelegateButton("解锁分店", [] {
            const std::string& matchID = GameDataManager::GameSetting().UnlockBranchCondition;
            ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
            matches.SetEnroll(matchID);
            matches.SetCompleteAllMatch();
            MEventCentre::Broadcast(MEventType::OnESportsMatchComplete,
                                    OnESportsMatchCompleteArgs{
                                        .MatchID = matchID, .IsCompleteAll = true, .PlayerIsWinner = true});
        });
        // The amount makes the caption and is captured by value, since the loop variable is gone
        // by the time the button is pressed: 100 gives "钻石100" and adds 100.
        for (const std::int64_t amount : {10, 100, 1000, 10000, 100000})
            AddDelegateButton("钻石" + std::to_string(amount),
                              [amount] { GoodsBagUtility::Diamond().Add(amount); });
        // Goes through Add like the fixed amounts, so it raises the balance instead of replacing
        // it; the clear button below uses Set with SetValue for that.
        AddDelegateButton("钻石无限", [] { GoodsBagUtility::Diamond().Add(kEndless); });
        AddDelegateButton("清空钻石", [] { GoodsBagUtility::Diamond().Set(0, MathOperator::SetValue); });
        for (const std::int64_t amount : {10, 100, 1000, 10000})
            AddDelegateButton("声望" + std::to_string(amount),
                              [amount] { GoodsBagUtility::Reputation().Add(amount); });
        AddDelegateButton("无限声望", [] { GoodsBagUtility::Reputation().Add(kEndless); });
        AddDelegateButton("清空声望", [] { GoodsBagUtility::Reputation().Set(0, MathOperator::SetValue); });
        AddDelegateButton("体力满", [] { GameDataManager::SubbranchUserData().hp.current = kFullStamina; });
        AddDelegateButton("清空体力", [] {
            SubbranchUserData& chain = GameDataManager::SubbranchUserData();
            chain.hp.current = 0;
            chain.SaveData();
        });
        AddRivalButtons();
        // The forced result is a static of the duel: 1 for a win here, -1 for a loss in the next
        // button. Pressing one overwrites the other, and the value outlasts the press.
        AddDelegateButton("PK当前结果胜利", [] {
            SubbranchPKDuel::debugWinOrLose = 1;
            UIManager::ShowMessageCenter("Debug设置当前结果胜利", kChainToastScale);
        });
        AddDelegateButton("PK当前结果失败", [] {
            SubbranchPKDuel::debugWinOrLose = -1;
            UIManager::ShowMessageCenter("Debug设置当前结果失败", kChainToastScale);
        });
        // Restores the daily count from the configured total instead of a fixed number, so the
        // button follows a change of the setting.
        AddDelegateButton("重置招聘店长次数", [] {
            DailyUserData& daily = GameDataManager::DailyUserData();
            daily.DailySubbranch_.daytimesRemain = Subbranch::Setting().TotalHireCount;
            daily.SaveData();
        });
        AddDelegateButton("碎片分店无限挑战", [] { Pop_SubbranchEnemyPKDebris::DebugFreePK = true; });
        // Takes the city from the flagship view itself, not from the session as CurrentCityRecord
        // does, so the view must be found at the moment of the press. No view and no record for
        // its city end in the same toast.
        AddDelegateButton("碎片分店挑战+1", [] {
            const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
            SubbranchUserData_City* record =
                flagship ? Subbranch::GetCityUserData(flagship->GetCity()) : nullptr;
            if (!record)
                return UIManager::ShowMessageCenter("先打开一个旗舰店", kChainToastScale);
            ++record->PkSurplusNum;
            Subbranch::SaveMainUserData();
        });
        AddDelegateButton("添加店长碎片", [] { StackPop_AddItemsGrid::Open(); });
        // Moves the end of the double award to shortly after now, whether it lay later or had
        // already passed. A running award is therefore cut short, and one that has lapsed runs
        // again for that moment.
        AddDelegateButton("清除双倍", [] {
            if (SubbranchUserData_City* record = CurrentCityRecord()) {
                record->doubleAwardEndTimeStamps = TimeHelper::GetServerTime_Now() + kDoubleEndsIn;
                Subbranch::SaveMainUserData();
            }
        });
        // Makes time away longer by moving the stored times back, leaving the clock alone. A stamp
        // of 10000 becomes 6400, so at time 10000 the elapsed time reads 3600 instead of 0.
        // Presses add up.
        AddDelegateButton("离线时长+1H", [] {
            SubbranchStoreFrontAwardUserData& floors = GameDataManager::SubbranchStoreFrontAwardUserData();
            for (SubbranchStoreFrontAward& floor : floors.SubbranchStoreFrontAwards)
                floor.lastGetAwardTime -= kOneHour;
            floors.SaveData();
            // Floors and cities keep their times in two separate records. Both are shifted by the
            // same hour and each needs its own save.
            SubbranchUserData& chain = GameDataManager::SubbranchUserData();
            for (SubbranchUserData_City& city : chain.cities)
                city.offlineTime -= kOneHour;
            chain.SaveData();
            UIManager::ShowMessageCenter("离线时长+1小时", kChainToastScale);
        });
        // Only the city is needed here; the record pointer just tells whether there is one.
        AddDelegateButton("直接碎片分店奖励", [] {
            City city{};
            if (!CurrentCityRecord(&city))
                return;
            // The session draws from the city's debris pool, highest rank first, as a won duel would.
            auto session = std::make_shared<SubbranchDebrisStoreSession>(city);
            // The pool can only be asked through a session, so the session is built first. With
            // fewer entries than the choice has cards it is dropped here and the popup never
            // opens. std::ssize keeps the comparison signed.
            if (std::ssize(session->Cards().Pool()) < SubbranchPKDebrisSession::kCards)
                return UIManager::ShowMessageCenter("这座城市没有碎片奖励", kChainToastScale);
            // Ownership of the session moves to the popup, so it must not be touched after this
            // call.
            PKDebrisAwardChose::Open(std::move(session));
        });
        // Needs no open flagship: the cities are listed by hand, so a city added to the enum has
        // to be added here too.
        AddDelegateButton("解锁所有地区", [] {
            for (const City city : {City::ChengDu, City::XiAn, City::WuHan, City::ShenZhen, City::GuangZhou,
                                    City::ShangHai, City::BeiJing})
                SubbranchCityUnlock::SetUnlockCity(city);
        });
        // Affects the storefronts of the current city only. The view is refreshed after the levels
        // are written, because it would otherwise go on showing the old ones.
        AddDelegateButton("当前楼层全1级", [] {
            if (SubbranchUserData_City* record = CurrentCityRecord()) {
                for (auto& floor : record->storefronts)
                    floor.level = 1;
                Subbranch::SaveMainUserData();
                RefreshFlagship();
            }
        });
        AddDelegateButton("解锁所以店长", [] {
            SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
            // Those hired already keep their levels.
            for (const ShopManagerCfg* manager : GameDataManager::ShopManagerCfgs().GetListCopy())
                if (!managers.HasShopManagerByID(manager->ID))
                    managers.AddShopManager(manager->ID);
            UIManager::ShowMessageCenter("解锁成功", kChainToastScale);
        });
        // The refresh follows the clearing so that an open flagship no longer draws managers that
        // are gone.
        AddDelegateButton("删除所有店长", [] {
            GameDataManager::SubbranchShopManagerUserData().ClearAllShopManager();
            RefreshFlagship();
        });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "分店"; }

private:
    /// The rival stores of the current city: record i belongs to configured store i.
    void AddRivalButtons() const {
        AddDelegateButton("下一个分店可PK", [] {
            City city{};
            SubbranchUserData_City* record = CurrentCityRecord(&city);
            if (!record)
                return;
            const int recorded = static_cast<int>(record->beatEnemys.size());
            if (recorded + 2 >= Subbranch::GetEnemyStoreConfigCount(city))
                return;
            for (int i = 0; i < 2; ++i)
                record->AddBeatEnemys(RivalRecord(city, recorded, EnemyStoreState::NeedPK));
            RefreshRivalMap();
        });
        // With Lock as the limit, records that compare greater than Lock keep their progress; the
        // others, and stores with no record yet, become open to a duel.
        AddDelegateButton("所有分店可PK", [] {
            City city{};
            if (SubbranchUserData_City* record = CurrentCityRecord(&city))
                SetEveryRival(city, *record, EnemyStoreState::NeedPK, EnemyStoreState::Lock);
            RefreshRivalMap();
        });
        // The limit is NeedBuy here, so records up to and including that state are turned into
        // bought ones. RivalRecord sets hasBuy along with the state.
        AddDelegateButton("购买所有分店", [] {
            City city{};
            if (SubbranchUserData_City* record = CurrentCityRecord(&city)) {
                SetEveryRival(city, *record, EnemyStoreState::Buy, EnemyStoreState::NeedBuy);
                GameDataManager::SubbranchUserData().SaveData();
            }
            RefreshRivalMap();
        });
        // Buys one store per press. If the last record is not bought yet, it is changed in place;
        // otherwise a bought record for the next configured store is added.
        AddDelegateButton("直接购买当前分店", [] {
            City city{};
            SubbranchUserData_City* record = CurrentCityRecord(&city);
            if (!record)
                return;
            SubbranchUserData_City_EnemyStore* last = record->GetLastUserEnemyStore();
            if (!last || last->hasBuy) {
                // Records and stores share their index, so the number of records is the index of
                // the next store: 3 records lead to store 3, the fourth. With no record at all it
                // is store 0. Once the number reaches the configured count, nothing is left to
                // buy.
                const int next = static_cast<int>(record->beatEnemys.size());
                if (next >= Subbranch::GetEnemyStoreConfigCount(city))
                    return UIManager::ShowMessageCenter("已全部购买", kChainToastScale);
                // A bought record tells the game as it is added.
                record->AddBeatEnemys(RivalRecord(city, next, EnemyStoreState::Buy));
                Subbranch::SaveMainUserData();
                return RefreshRivalMap();
            }
            // Both fields change together, keeping the rule of RivalRecord that hasBuy goes with
            // the Buy state.
            last->hasBuy = true;
            last->State = EnemyStoreState::Buy;
            Subbranch::SaveMainUserData();
            // No record is added on this path, so the purchase has to be announced by hand. The
            // argument is the number of records, one more than the index of the store: with 3
            // records it is 3 for store 2.
            MEventCentre::Broadcast(
                MEventType::OnSubbranchBuyEnemyStore,
                OnSubbranchBuyEnemyStoreArgs{static_cast<int>(record->beatEnemys.size())});
            RefreshRivalMap();
        });
    }

    /// Every configured store becomes `state`, except records already past `upTo`.
    static void SetEveryRival(City city, SubbranchUserData_City& record, EnemyStoreState state,
                              EnemyStoreState upTo) {
        const int count = Subbranch::GetEnemyStoreConfigCount(city);
        // With 2 records and 5 stores, i = 0 and 1 are checked against upTo, and 2 to 4 are added
        // in order, which keeps record i with store i. Records beyond the configured count are
        // left alone.
        for (int i = 0; i < count; ++i) {
            if (i >= static_cast<int>(record.beatEnemys.size())) {
                record.AddBeatEnemys(RivalRecord(city, i, state));
                continue;
            }
            SubbranchUserData_City_EnemyStore& rival = record.beatEnemys[static_cast<std::size_t>(i)];
            // Compares enumerators by value, so the result depends on the order in which
            // EnemyStoreState declares them.
            if (rival.State > upTo)
                continue;
            // Replaces the whole record, not just its state: PKID is read from the configuration
            // again, and fields that RivalRecord does not name fall back to their defaults.
            rival = RivalRecord(city, i, state);
        }
    }
};

} // namespace

// Stands outside the unnamed namespace but in the same source file, where the class is still
// visible.
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Subbranch)

} // namespace quorin
