#include "playtest/ChainPlayer.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConsumeHelper.h"
#include "engine/base/Format.h"
#include "guide/manager/GuideManager.h"
#include "playtest/GameDriver.h"
#include "playtest/LineUp.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/SubbranchPKModel.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchAssets.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quorin {
namespace {

/// How often he looks in on the chain, how long he looks before each move, and a popup's slide.
constexpr double kChainEvery = 180;
constexpr double kChainGlance = 0.5;
constexpr double kChainSlide = 2;
/// A duel's rounds on Auto, and the banner after them.
constexpr double kLongestDuel = 90;
/// He hires a manager now and then, when a duel asks for more than he has.
constexpr double kHireEvery = 900;
/// The most rivals that he takes on in one visit.
constexpr int kRivalsPerVisit = 3;
/// The most floor levels that he buys in one visit.
constexpr int kFloorLevelsPerVisit = 4;
/// The most manager levels that he buys in one visit, and the managers in a row of a duel's list.
constexpr int kLevelsPerVisit = 6;
constexpr int kPerLineUpRow = 2;
/// A duel's list shows the managers by business first.
constexpr int kListByBusiness = 1;
constexpr const char* kRivalPrefix = "SubbranchEnemyStoreMapItemView_";
constexpr const char* kSpecialRival = "SubbranchEnemyStoreMapItemView_SpecialPlace";

/// What takes him off a chain screen that has no close button, tried before the back key.
constexpr const char* kChainWaysOut[] = {"Pop_SubbranchDebrisCardChoice/Table/C1",
                                         "StackPop_SubbranchNewShopManagerUnlock/Normal",
                                         "StackPop_SubbranchNewShopManagerUnlock/Hint"};

using City = SubbranchCityOrderInMapEnum;

bool IsShownInChain(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

/// The newest city whose flagship he owns.
std::optional<City> NewestCity() {
    std::optional<City> newest;
    for (const City city : EnumValues<City>())
        if (const SubbranchUserData_City* data = Subbranch::GetCityUserData(city);
            data && data->hasBuyFlagShip)
            newest = city;
    return newest;
}

bool HasBoughtEveryRival(City city) {
    const int rivals = Subbranch::GetEnemyStoreConfigCount(city);
    return rivals > 0 && Subbranch::GetEnemyStoreHasBuyCount(city) >= rivals;
}

bool HasManagerOn(City city, int floor) {
    return !Subbranch::GetUsingPlacingShopManager(city, floor).IsNull;
}

/// His managers as a duel's list shows them, row by row.
std::vector<PKShopMemberInfo> ListedManagers(SubbranchPKViewModel& model) {
    std::vector<PKShopMemberInfo> listed;
    for (const auto& row : model.GetUnLockShopMember(kListByBusiness))
        for (const PKFighter& fighter : {row.m_model1, row.m_model2})
            if (fighter)
                listed.push_back(*fighter);
    return listed;
}

std::vector<PKShopMemberInfo> Rivals(const SubbranchPKViewModel& model, int shift) {
    std::vector<PKShopMemberInfo> rivals;
    for (const PKFighter& rival : model.enemyShopMemberList) {
        PKShopMemberInfo shifted = rival ? *rival : PKShopMemberInfo{};
        shifted.Business += shift;
        shifted.Negotiate += shift;
        shifted.Management += shift;
        rivals.push_back(shifted);
    }
    return rivals;
}

/// How his managers, as he would send them, should fare in the duel of a rival store.
LineUpOdds OddsAgainst(City city, int index) {
    SubbranchPKViewModel model;
    model.RefreshModels(city, index);
    return BestLineUp(model.RoundTypes(), Rivals(model, 0), ListedManagers(model));
}

/// The rounds in tenths, as "2.3".
std::string Tenths(float rounds) {
    const long tenths = std::lround(rounds * 10);
    return Format("{0}.{1}", tenths / 10, tenths % 10);
}

/// The index of the rival store whose map spot has this name.
std::optional<int> RivalIndex(City city, std::string_view spot) {
    for (int index = 0; index < Subbranch::GetEnemyStoreConfigCount(city); ++index)
        if (const SubbranchCfg_EnemyCfgs* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
            row && spot == std::string(kRivalPrefix) + row->Name)
            return index;
    return std::nullopt;
}

/// The diamonds that he keeps for the rival store that he has beaten and not yet bought.
std::int64_t DiamondsToKeep(City city) {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!record)
        return 0;
    // The records run one past the last store once every store is bought.
    const auto stores = std::min<std::size_t>(
        record->beatEnemys.size(),
        static_cast<std::size_t>(std::max(0, Subbranch::GetEnemyStoreConfigCount(city))));
    for (std::size_t index = 0; index < stores; ++index)
        if (!record->beatEnemys[index].hasBuy)
            if (const auto* row =
                    GameDataManager::SubbranchCfgs().GetEnemyStore(city, static_cast<int>(index)))
                return row->Price;
    return 0;
}

/// Whether the manager's next level is paid for, with the diamonds to keep left over.
bool CanRaise(const std::string& id, std::int64_t keep) {
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    if (!owned)
        return false;
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level);
    if (!row || !SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level + 1))
        return false;
    return GoodsBagUtility::Diamond().GetGoodsCount() >= row->LvUpDiamondPrice + keep &&
           ConsumeHelper::CheckConsume(
               DefaultGoods::Parse({row->RankupGoodsID1, row->RankupGoodsCount1, row->RankupGoodsID2,
                                    row->RankupGoodsCount2, row->RankupGoodsID3, row->RankupGoodsCount3}));
}

} // namespace

std::string ChainPlayer::Holdings() {
    std::string holdings;
    for (const City city : EnumValues<City>()) {
        if (!Subbranch::GetCityUserData(city))
            continue;
        holdings += Format("{0}:{1};", EnumName(city), Subbranch::GetEnemyStoreHasBuyCount(city));
        for (int floor = 0; floor < kFlagshipFloors; ++floor)
            if (const auto* front = Subbranch::GetCityStorefrontUserData(city, floor))
                holdings += Format("{0}:{1}:{2};", floor, front->hasBuild, front->level);
    }
    for (const auto& manager : GameDataManager::SubbranchShopManagerUserData().mgrs)
        holdings += Format("{0}:{1};", manager.id, manager.level);
    return holdings;
}

std::string ChainPlayer::Summary() {
    int floors = 0;
    int levels = 0;
    int rivals = 0;
    for (const City city : EnumValues<City>()) {
        if (!Subbranch::GetCityUserData(city))
            continue;
        rivals += Subbranch::GetEnemyStoreHasBuyCount(city);
        for (int floor = 0; floor < kFlagshipFloors; ++floor)
            if (const auto* front = Subbranch::GetCityStorefrontUserData(city, floor);
                front && front->hasBuild) {
                ++floors;
                levels += front->level;
            }
    }
    const auto& managers = GameDataManager::SubbranchShopManagerUserData().mgrs;
    int managerLevels = 0;
    for (const auto& manager : managers)
        managerLevels += manager.level;
    return Format("{0} floors built at {1} levels in all, {2} rivals bought, {3} managers at {4} levels",
                  floors, levels, rivals, managers.size(), managerLevels);
}

bool ChainPlayer::Visit(double now) {
    const std::optional<City> city = NewestCity();
    if (!city || now < m_NextVisit || !GuideManager::Instance().IsIdle())
        return false;
    m_NextVisit = now + kChainEvery;
    if (!TapIfShown(m_Game, "Btn_Subbranch"))
        return false;
    m_Game.Wait(kChainSlide * 2);
    CloseAll();
    // With every rival of his newest city bought, the next city's flagship is his next step.
    const bool bought = HasBoughtEveryRival(*city) && BuyNextCity(*city);
    const City grown = bought ? NewestCity().value_or(*city) : *city;
    if (GuideManager::Instance().IsIdle() && GoToCity(grown)) {
        GrowFloors(grown);
        HireFree();
        RaiseManagers(grown);
        BuyAssets(grown);
        PlaceManagers(grown);
        if (GuideManager::Instance().IsIdle())
            TakeOnRivals(grown);
    }
    if (GuideManager::Instance().IsIdle())
        Leave();
    return true;
}

bool ChainPlayer::BuyNextCity(City city) {
    const auto next = static_cast<City>(static_cast<int>(city) + 1);
    const SubbranchCfg* row = Subbranch::GetCityConfig(next);
    if (!row || Subbranch::GetCityUserData(next) || !TapIfShown(m_Game, Format("City_{0}", EnumName(next))))
        return false;
    m_Game.Wait(kChainSlide);
    // The city's card shows the flagship's price; he buys once his diamonds cover it.
    const bool canPay = GoodsBagUtility::Diamond().GetGoodsCount() >= row->UnlockPrice;
    const bool bought = canPay && TapIfShown(m_Game, "BuyFlagship", kChainSlide);
    m_Game.Wait(kChainSlide);
    CloseAll();
    return bought && Subbranch::GetCityUserData(next);
}

bool ChainPlayer::GoToCity(City city) {
    if (!IsShownInChain("SubbranchMapView") && !TapIfShown(m_Game, "Btn_Map", kChainSlide))
        return false;
    m_Game.Wait(kChainSlide);
    if (!TapIfShown(m_Game, Format("City_{0}", EnumName(city)), kChainSlide))
        return false;
    m_Game.Wait(kChainSlide * 1.5);
    CloseAll();
    return IsShownInChain("StorefrontsView_0");
}

void ChainPlayer::GrowFloors(City city) {
    for (int index = 0; index < kFlagshipFloors && GuideManager::Instance().IsIdle(); ++index) {
        const std::string floor = Format("StorefrontsView_{0}", index);
        const auto* row = Subbranch::GetCityStorefrontConfig(city, index);
        const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
        if (!row)
            continue;
        // A shut floor shows the reputation that opens it.
        if (!record) {
            if (GoodsBagUtility::Reputation().GetGoodsCount() >= row->NeedReputation &&
                TapIfShown(m_Game, floor + "/Shut"))
                m_Game.Wait(kChainGlance);
            record = Subbranch::GetCityStorefrontUserData(city, index);
        }
        if (record && !record->hasBuild) {
            if (!StorefrontFloor(city, index).CanStartBuild() && TapIfShown(m_Game, floor + "/Build")) {
                m_Game.Wait(kChainGlance);
                // The styles come cheapest first; he takes the first that he can build.
                for (int style = 0; style < kFlagshipFloors && IsShownInChain("Pop_SubbranchStyleSelectList");
                     ++style)
                    if (TapIfShown(m_Game, Format("Style_{0}/Build", style)))
                        m_Game.Wait(kChainGlance);
                CloseAll();
            }
            continue;
        }
        if (!record)
            continue;
        if (IsShownInChain(floor + "/ClaimHint") && TapIfShown(m_Game, floor + "/ClickStore"))
            m_Game.Wait(kChainGlance);
    }
    // He raises the cheapest floors that his diamonds pay for, keeping what a beaten rival's store costs. The
    // price button pays for the next level, but while the works go on it offers an advert.
    const std::int64_t keep = DiamondsToKeep(city);
    for (int raised = 0; raised < kFloorLevelsPerVisit && GuideManager::Instance().IsIdle(); ++raised) {
        const std::int64_t now = GameDataManager::NowTimeStamp();
        std::optional<int> cheapest;
        std::int64_t cheapestPrice = 0;
        for (int index = 0; index < kFlagshipFloors; ++index) {
            const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
            if (!record || !record->hasBuild)
                continue;
            StorefrontFloor rules(city, index);
            if (rules.BuildLeft(now) <= 0 && !rules.CanLevelUp() &&
                GoodsBagUtility::Diamond().GetGoodsCount() >= rules.LevelUpPrice() + keep &&
                (!cheapest || rules.LevelUpPrice() < cheapestPrice)) {
                cheapest = index;
                cheapestPrice = rules.LevelUpPrice();
            }
        }
        if (!cheapest || !TapIfShown(m_Game, Format("StorefrontsView_{0}/Price", *cheapest)))
            break;
        m_Game.Wait(kChainGlance);
    }
}

void ChainPlayer::PlaceManagers(City city) {
    const auto& data = GameDataManager::SubbranchShopManagerUserData();
    for (int index = 0; index < kFlagshipFloors && GuideManager::Instance().IsIdle(); ++index) {
        const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
        if (data.placing.size() >= data.mgrs.size())
            return;
        if (!record || !record->hasBuild || HasManagerOn(city, index) ||
            !TapIfShown(m_Game, Format("StorefrontsView_{0}/ManagerSlot/ClickShopManager", index)))
            continue;
        m_Game.Wait(kChainGlance);
        // The list shows the idle managers first.
        if (TapIfShown(m_Game, "Manager_0", kChainSlide)) {
            m_Game.Wait(kChainGlance);
            TapIfShown(m_Game, "Assign", kChainSlide);
            m_Game.Wait(kChainGlance);
        }
        CloseAll();
    }
}

void ChainPlayer::RaiseManagers(City city) {
    const std::int64_t keep = DiamondsToKeep(city);
    const auto raisable = [keep] {
        const std::vector<SubbranchShopManagerViewModel> lines = SubbranchShopManagerLines::AllManagers();
        for (std::size_t index = 0; index < lines.size(); ++index)
            if (!lines[index].isNull && !lines[index].isLocking && CanRaise(lines[index].characterID, keep))
                return std::optional<std::size_t>(index);
        return std::optional<std::size_t>();
    };
    if (!raisable() || !TapIfShown(m_Game, "Btn_Managers", kChainSlide))
        return;
    m_Game.Wait(kChainSlide);
    // The list shows the highest ranks first; he raises the first manager whose level he can pay.
    for (int level = 0; level < kLevelsPerVisit && GuideManager::Instance().IsIdle(); ++level) {
        const std::optional<std::size_t> next = raisable();
        if (!next || !TapIfShown(m_Game, Format("Manager_{0}", *next), kChainSlide))
            break;
        m_Game.Wait(kChainSlide);
        const bool raised =
            TapIfShown(m_Game, "StackPop_SubbranchShopManagerLevelUp/Body/LevelUp", kChainSlide);
        m_Game.Wait(kChainSlide);
        TapIfShown(m_Game, "StackPop_SubbranchShopManagerLevelUp/Close");
        m_Game.Wait(kChainGlance);
        if (!raised)
            break;
    }
    CloseAll();
}

void ChainPlayer::BuyAssets(City city) {
    // The market's luxuries turn diamonds into reputation, which opens the upper floors; each page shows
    // those on sale first.
    const std::int64_t keep = DiamondsToKeep(city);
    const auto onSale = [keep](int page) {
        const std::vector<SubbranchAssetsViewModel> cells = SubbranchAssetsUtility::GetPage(page);
        return !cells.empty() && !cells.front().hasBuy && !cells.front().isLocking &&
               GoodsBagUtility::Diamond().GetGoodsCount() >= cells.front().itemPrice + keep;
    };
    bool any = false;
    for (int page = 0; page < SubbranchAssetsUtility::kPages; ++page)
        any = any || onSale(page);
    if (!any || GoodsBagUtility::Reputation().GetGoodsCount() < Subbranch::Setting().ReputionUnlockMaket ||
        !TapIfShown(m_Game, "Btn_Assets", kChainSlide))
        return;
    m_Game.Wait(kChainSlide);
    for (int page = 0; page < SubbranchAssetsUtility::kPages && GuideManager::Instance().IsIdle(); ++page) {
        if (!onSale(page) || !TapIfShown(m_Game, Format("Pop_SubbranchAssetsList/Tab_{0}", page)))
            continue;
        m_Game.Wait(kChainGlance);
        if (TapIfShown(m_Game, "Asset_0/Buy"))
            m_Game.Wait(kChainGlance);
    }
    CloseAll();
}

void ChainPlayer::HireFree() {
    const auto& daily = GameDataManager::DailyUserData().DailySubbranch_;
    const auto& managers = GameDataManager::SubbranchShopManagerUserData();
    // Hires beyond the free ones are paid by adverts, which he never watches.
    const bool free = daily.freetimesRemain > 0 && daily.daytimesRemain > 0;
    const bool boss = managers.spClaimNeedNormal <= 0;
    if ((!free && !boss) || !TapIfShown(m_Game, "Btn_Hire", kChainSlide))
        return;
    m_Game.Wait(kChainSlide);
    const auto collect = [this] {
        m_Game.Wait(kChainSlide * 2);
        for (const char* button :
             {"StackPop_SubbranchNewShopManagerUnlock/Normal", "StackPop_SubbranchNewShopManagerUnlock/Hint"})
            if (TapIfShown(m_Game, button, kChainSlide))
                break;
        m_Game.Wait(kChainGlance);
    };
    for (int hire = 0; hire < Subbranch::Setting().FreeHire && daily.freetimesRemain > 0 &&
                       daily.daytimesRemain > 0 && TapIfShown(m_Game, "Normal", kChainSlide);
         ++hire)
        collect();
    if (managers.spClaimNeedNormal <= 0 && TapIfShown(m_Game, "Boss", kChainSlide))
        collect();
    CloseAll();
}

void ChainPlayer::TakeOnRivals(City city) {
    if (!TapIfShown(m_Game, "Btn_Rivals"))
        return;
    m_Waiting.clear();
    m_Game.Wait(kChainSlide);
    CloseAll();
    // The stores that he bought have gathered diamonds for him.
    if (Subbranch::GetEnemyStoreHasBuyCount(city) > 0 && TapIfShown(m_Game, "Income/Collect"))
        m_Game.Wait(kChainGlance);
    const std::string prefix = Format("{0}{1}_", kRivalPrefix, EnumName(city));
    for (int rival = 0; rival < kRivalsPerVisit && GuideManager::Instance().IsIdle(); ++rival) {
        // The stores stand on the map in the order in which they are taken on: the first that is not his.
        // A flag marks a store that is his, a padlock one that cannot be taken on yet.
        // A spot where no store stands is scenery.
        std::optional<std::string> next;
        std::optional<int> index;
        for (const Sight::TapTarget& target : Sight::FindTapTargets()) {
            const std::string& name = target.node->GetName();
            if (name.starts_with(prefix) && !IsShownInChain(name + "/Body/Flag") &&
                !IsShownInChain(name + "/Padlock") && (index = RivalIndex(city, name))) {
                next = name;
                break;
            }
        }
        if (!next || !index)
            break;
        const EnemyStoreState state = SubbranchEnemyStoreRules::DisplayedState(city, *index);
        const auto* row = GameDataManager::SubbranchCfgs().GetEnemyStore(city, *index);
        // He buys what he has beaten once his diamonds cover it, and challenges only a rival whose managers
        // his own can beat, as the challenge shows them.
        bool worthIt = state == EnemyStoreState::NeedBuy && row &&
                       GoodsBagUtility::Diamond().GetGoodsCount() >= row->Price;
        if (state != EnemyStoreState::NeedBuy) {
            const LineUpOdds odds = OddsAgainst(city, *index);
            worthIt = odds.TakesTheDuel();
            if (!worthIt)
                m_Waiting = odds.order.empty() ? Format("rival {0} waits for more managers", *index + 1)
                                               : Format("rival {0} waits, {1} of its {2} rounds in reach",
                                                        *index + 1, Tenths(odds.wins), odds.order.size());
        }
        if (!worthIt || !TapIfShown(m_Game, *next))
            break;
        m_Game.Wait(kChainSlide);
        if (TapIfShown(m_Game, "Body/Buy"))
            m_Game.Wait(kChainSlide);
        else if (TapIfShown(m_Game, "Body/Challenge"))
            Duel(false);
        CloseAll();
    }
    CloseAll();
    PlayFair(city);
    CloseAll();
    // The rivals' map has no way out but back to the flagship.
    TapIfShown(m_Game, "Btn_Flagship", kChainSlide);
    m_Game.Wait(kChainSlide);
}

bool ChainPlayer::WouldPlayFair(City city) {
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    if (!record || !row || row->PkDebrisCfgs.empty() || !SubbranchEnemyStoreRules::IsDebrisStoreOpen(city))
        return false;
    // He counts the attempts as the fair's screen shows them, with those that have come back since he last
    // looked (the count refills only where it is shown).
    record->RecoverTimeRemain();
    if (record->PkSurplusNum <= 0 || SubbranchHp::Count() < row->PkDebrisCfgs.front().HPPrice)
        return false;
    // The fair's rivals are those of the last store that he can take on, each attribute shifted by a draw
    // that the fair's row bounds; he counts on the worst.
    const std::vector<std::string>& shifts = row->PkDebrisCfgs.front().RandomValue;
    const int worst = shifts.size() == 2 ? ToInt(shifts[1], 0) - 1 : 0;
    SubbranchPKViewModel model;
    model.RefreshModels(city, record->GetLastUnlockEnemyIndex());
    const std::vector<PKShopMemberInfo> listed = ListedManagers(model);
    if (listed.size() < model.enemyShopMemberList.size())
        return false;
    // With every attempt in hand, one more would not come back: he spends one on the draw, whose rivals the
    // duel then shows and his line-up answers.
    const bool isFull = record->PkSurplusNum >= static_cast<int>(record->GetRecoverMax());
    return isFull || BestLineUp(model.RoundTypes(), Rivals(model, worst), listed).TakesTheDuel();
}

void ChainPlayer::PlayFair(City city) {
    if (!WouldPlayFair(city) || !TapIfShown(m_Game, kSpecialRival))
        return;
    m_Game.Wait(kChainSlide);
    if (TapIfShown(m_Game, "Body/Start", kChainSlide))
        Duel(true);
}

void ChainPlayer::Duel(bool fair) {
    m_Game.Wait(kChainSlide);
    if (IsShownInChain("Pop_SubbranchFindShopManager")) {
        Hire();
        return;
    }
    if (!m_Game.WaitFor([] { return IsShownInChain("Pop_SubbranchPK"); }, kChainSlide))
        return;
    // The line-up comes in with the rival's; he sends the managers who beat them, and lets the rounds play
    // themselves.
    m_Game.Wait(kChainSlide * 3);
    SendLineUp();
    m_Game.Wait(kChainGlance);
    TapIfShown(m_Game, "Auto");
    // A won fair goes straight to its shard cards, of which he keeps one.
    m_Game.WaitFor(
        [fair] {
            return IsShownInChain("End/Claim") || IsShownInChain("End/Leave") ||
                   (fair && IsShownInChain("Pop_SubbranchDebrisCardChoice"));
        },
        kLongestDuel);
    m_Game.Wait(kChainSlide);
    if (fair && IsShownInChain("Pop_SubbranchDebrisCardChoice")) {
        m_Game.Wait(kChainSlide * 2);
        TapIfShown(m_Game, "Table/C1", kChainSlide * 3);
        m_Game.Wait(kChainSlide * 2);
        CloseAll();
        return;
    }
    if (!TapIfShown(m_Game, "End/Claim"))
        TapIfShown(m_Game, "End/Leave");
    m_Game.Wait(kChainSlide);
}

void ChainPlayer::SendLineUp() {
    const Ref<Pop_SubbranchPK> pop =
        PopManager::Instance().GetActive<Pop_SubbranchPK>(PopName::Pop_SubbranchPK);
    const std::shared_ptr<SubbranchPKDuel> duel = pop ? pop->Duel() : nullptr;
    if (!duel)
        return;
    const auto tap = [this](int listed) {
        TapIfShown(m_Game, Format("Row_{0}/Item{1}/TeamList_Panel", listed / kPerLineUpRow,
                                  listed % kPerLineUpRow + 1));
    };
    for (const int listed :
         BestLineUp(duel->RoundTypes(), Rivals(duel->Model(), 0), ListedManagers(duel->Model())).order)
        tap(listed);
    // Where the list hides a manager he wants, he fills the line-up from the top of the list; a tap on one
    // already chosen would take him out again.
    const std::vector<PKShopMemberInfo> listed = ListedManagers(duel->Model());
    for (int each = 0;
         each < std::ssize(listed) && std::ssize(duel->LineUp()) < std::ssize(duel->RoundTypes()); ++each)
        if (!listed[static_cast<std::size_t>(each)].isSlect)
            tap(each);
}

void ChainPlayer::Hire() {
    // He hires now and then, not at every refusal, and only while a free hire is left: the others play an
    // advert.
    const auto& daily = GameDataManager::DailyUserData().DailySubbranch_;
    if (TimePlayed() >= m_NextHire && daily.freetimesRemain > 0 && daily.daytimesRemain > 0 &&
        TapIfShown(m_Game, "Normal", kChainSlide)) {
        m_NextHire = TimePlayed() + kHireEvery;
        m_Game.Wait(kChainSlide * 2);
        TapIfShown(m_Game, "StackPop_SubbranchNewShopManagerUnlock/Hint", kChainSlide * 2);
        m_Game.Wait(kChainGlance);
    }
    CloseAll();
}

void ChainPlayer::Leave() {
    CloseAll();
    for (int step = 0; step < 3 && !TapIfShown(m_Game, "Btn_Hall", kChainSlide); ++step) {
        TapIfShown(m_Game, "Btn_Flagship");
        m_Game.Wait(kChainSlide);
    }
    m_Game.Wait(kChainSlide);
}

bool ChainPlayer::TakeWayOut(GameDriver& game) {
    return std::ranges::any_of(kChainWaysOut, [&game](const char* way) { return TapIfShown(game, way); });
}

void ChainPlayer::CloseAll() {
    constexpr int kMostSteps = 6;
    for (int step = 0; step < kMostSteps; ++step) {
        if (!GuideManager::Instance().IsIdle())
            return;
        if (!PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll())
            return;
        if (!TakeWayOut(m_Game) && !TapIfShown(m_Game, "Close"))
            m_Game.Send({.kind = InputEvent::Kind::BackKey});
        m_Game.Wait(kChainGlance);
    }
}

} // namespace quorin
