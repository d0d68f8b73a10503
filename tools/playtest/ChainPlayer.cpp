#include "playtest/ChainPlayer.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "guide/manager/GuideManager.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayerHands.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>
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
/// The most rivals that he takes on in one visit, and the most line-up slots of a duel.
constexpr int kRivalsPerVisit = 3;
constexpr int kLineUpRows = 5;
constexpr const char* kRivalPrefix = "SubbranchEnemyStoreMapItemView_";
constexpr const char* kSpecialRival = "SubbranchEnemyStoreMapItemView_SpecialPlace";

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
    return Format("{0} floors built at {1} levels in all, {2} rivals bought, {3} managers", floors, levels,
                  rivals, GameDataManager::SubbranchShopManagerUserData().mgrs.size());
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
    const std::int64_t now = GameDataManager::NowTimeStamp();
    std::optional<int> cheapest;
    std::int64_t cheapestPrice = 0;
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
        // The price button pays for the next level, but while the works go on it offers an advert.
        StorefrontFloor rules(city, index);
        if (rules.BuildLeft(now) <= 0 && !rules.CanLevelUp() &&
            (!cheapest || rules.LevelUpPrice() < cheapestPrice)) {
            cheapest = index;
            cheapestPrice = rules.LevelUpPrice();
        }
    }
    if (cheapest && GuideManager::Instance().IsIdle() &&
        TapIfShown(m_Game, Format("StorefrontsView_{0}/Price", *cheapest)))
        m_Game.Wait(kChainGlance);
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

void ChainPlayer::TakeOnRivals(City city) {
    if (HasBoughtEveryRival(city) || !TapIfShown(m_Game, "Btn_Rivals"))
        return;
    m_Game.Wait(kChainSlide);
    CloseAll();
    const std::string prefix = Format("{0}{1}_", kRivalPrefix, EnumName(city));
    for (int rival = 0; rival < kRivalsPerVisit && GuideManager::Instance().IsIdle(); ++rival) {
        // The stores stand on the map in the order in which they are taken on: the first that is not his.
        // A flag marks a store that is his, a padlock one that cannot be taken on yet.
        std::optional<std::string> next;
        for (const Sight::TapTarget& target : Sight::FindTapTargets()) {
            const std::string& name = target.node->GetName();
            if ((name.starts_with(prefix) || name == kSpecialRival) && !IsShownInChain(name + "/Body/Flag") &&
                !IsShownInChain(name + "/Padlock")) {
                next = name;
                break;
            }
        }
        if (!next || !TapIfShown(m_Game, *next))
            break;
        m_Game.Wait(kChainSlide);
        if (TapIfShown(m_Game, "Body/Buy"))
            m_Game.Wait(kChainSlide);
        else if (TapIfShown(m_Game, "Body/Challenge"))
            Duel();
        CloseAll();
    }
    CloseAll();
    // The rivals' map has no way out but back to the flagship.
    TapIfShown(m_Game, "Btn_Flagship", kChainSlide);
    m_Game.Wait(kChainSlide);
}

void ChainPlayer::Duel() {
    m_Game.Wait(kChainSlide);
    if (IsShownInChain("Pop_SubbranchFindShopManager")) {
        Hire();
        return;
    }
    if (!m_Game.WaitFor([] { return IsShownInChain("Pop_SubbranchPK"); }, kChainSlide))
        return;
    // The line-up comes in with the rival's; he sends his managers in the order of the list, and lets the
    // rounds play themselves.
    m_Game.Wait(kChainSlide * 3);
    for (int row = 0; row < kLineUpRows; ++row)
        for (int item = 1; item <= 2; ++item)
            TapIfShown(m_Game, Format("Row_{0}/Item{1}/TeamList_Panel", row, item));
    m_Game.Wait(kChainGlance);
    TapIfShown(m_Game, "Auto");
    m_Game.WaitFor([] { return IsShownInChain("End/Claim") || IsShownInChain("End/Leave"); }, kLongestDuel);
    m_Game.Wait(kChainSlide);
    if (!TapIfShown(m_Game, "End/Claim"))
        TapIfShown(m_Game, "End/Leave");
    m_Game.Wait(kChainSlide);
}

void ChainPlayer::Hire() {
    // A hire from the ordinary pool costs diamonds; he hires now and then, not at every refusal.
    if (TimePlayed() >= m_NextHire && TapIfShown(m_Game, "Normal", kChainSlide)) {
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

void ChainPlayer::CloseAll() {
    constexpr int kMostSteps = 6;
    for (int step = 0; step < kMostSteps; ++step) {
        if (!GuideManager::Instance().IsIdle())
            return;
        if (!PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll())
            return;
        if (!TapIfShown(m_Game, "Close"))
            m_Game.Send({.kind = InputEvent::Kind::BackKey});
        m_Game.Wait(kChainGlance);
    }
}

} // namespace quorin
