#include "playtest/ChainPlayer.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "guide/manager/GuideManager.h"
#include "playtest/ChainSight.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayerHands.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>
#include <string>

namespace quorin {

using namespace chainplay;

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
        Tend(grown);
        // The city's last rival store, just bought, opens the next city on the map: with his diamonds
        // covering its flagship he buys it there and then, and looks after it at once.
        if (!bought && HasBoughtEveryRival(grown) && GuideManager::Instance().IsIdle() &&
            TapIfShown(m_Game, "Btn_Map", kChainSlide)) {
            m_Game.Wait(kChainSlide);
            CloseAll();
            if (BuyNextCity(grown))
                if (const std::optional<City> next = NewestCity(); next && GoToCity(*next))
                    Tend(*next);
        }
    }
    if (GuideManager::Instance().IsIdle())
        Leave();
    return true;
}

void ChainPlayer::Tend(City city) {
    m_FloorLevels = 0;
    GrowFloors(city);
    HireFree();
    RaiseManagers(city);
    BuyAssets(city);
    PlaceManagers(city);
    if (GuideManager::Instance().IsIdle())
        TakeOnRivals(city);
    // The rivals' map leaves him on the flagship with what its stores gathered and its duels paid: what he
    // holds over his reserve goes on floors too.
    if (GuideManager::Instance().IsIdle() && HasSurplus(city) && IsShownInChain("StorefrontsView_0"))
        RaiseFloors(city);
}

bool ChainPlayer::BuyNextCity(City city) {
    const auto next = static_cast<City>(static_cast<int>(city) + 1);
    const SubbranchCfg* row = Subbranch::GetCityConfig(next);
    // The city opens on the map with the last rival of the one before; its flagship is still to buy.
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(next);
    if (!row || !record || record->hasBuyFlagShip || !TapIfShown(m_Game, Format("City_{0}", EnumName(next))))
        return false;
    m_Game.Wait(kChainSlide);
    // The city's card shows the flagship's price; he buys once his diamonds cover it.
    const bool canPay = GoodsBagUtility::Diamond().GetGoodsCount() >= row->UnlockPrice;
    const bool bought = canPay && TapIfShown(m_Game, "BuyFlagship", kChainSlide);
    m_Game.Wait(kChainSlide);
    CloseAll();
    const SubbranchUserData_City* after = Subbranch::GetCityUserData(next);
    return bought && after && after->hasBuyFlagShip;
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
