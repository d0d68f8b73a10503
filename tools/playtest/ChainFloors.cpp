/*
 * Spends the player's diamonds and reputation on one flagship: what to buy is decided from the
 * save records and the rules, but the buying itself goes through taps on the screen. Growing the
 * floors ends in raising them, and the number of levels raised is kept in m_FloorLevels across
 * calls, so a second round in the same visit goes on from the first one's count. The buying loops
 * stop once the guide is no longer idle, and diamond purchases leave DiamondsToKeep untouched.
 */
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
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rules/StorefrontFloor.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchAssets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The steady player on a flagship: its floors, the managers on them and their levels, and the market.
namespace quorin {

using namespace chainplay;

// Takes the floors from the bottom index up, and a floor can pass from shut to open to built
// within one turn of the loop. Levels come last, so building has first call on the diamonds.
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
            // The record was null before the tap, so it is looked up again; it stays null if the
            // floor did not open, and the floor is then passed over below.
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
            // A floor that was unbuilt at this point is done for this pass, even if a style was
            // just built; claiming waits for a later one.
            continue;
        }
        if (!record)
            continue;
        // The hint only tells that there is something to claim; the tap goes to the store itself.
        if (IsShownInChain(floor + "/ClaimHint") && TapIfShown(m_Game, floor + "/ClickStore"))
            m_Game.Wait(kChainGlance);
    }
    RaiseFloors(city);
}

// Buys one level per turn and then compares all the floors again, since each purchase changes both
// the diamonds and that floor's price. The count is not reset here but in Tend.
void ChainPlayer::RaiseFloors(City city) {
    // He raises the cheapest floors that his diamonds pay for, keeping what a beaten rival's store costs, the
    // visit's first few whatever he holds and then while he holds more than his reserve. The price button
    // pays for the next level, but while the works go on it offers an advert.
    const std::int64_t keep = DiamondsToKeep(city);
    // The reserve is never below what is kept. With 200 to keep and 500 in reserve, a level priced
    // 300 needs 500 diamonds during the first kFloorLevelsPerVisit levels and 800 after them.
    const std::int64_t reserve = std::max(keep, DiamondsInReserve(city));
    for (; m_FloorLevels < kMostFloorLevelsPerVisit && GuideManager::Instance().IsIdle(); ++m_FloorLevels) {
        const std::int64_t kept = m_FloorLevels < kFloorLevelsPerVisit ? keep : reserve;
        const std::int64_t now = GameDataManager::NowTimeStamp();
        std::optional<int> cheapest;
        std::int64_t cheapestPrice = 0;
        for (int index = 0; index < kFlagshipFloors; ++index) {
            const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
            if (!record || !record->hasBuild)
                continue;
            StorefrontFloor rules(city, index);
            // A floor still under works is left out, as its button would not sell a level. On
            // equal prices the lower floor stays chosen.
            if (rules.BuildLeft(now) <= 0 && !rules.CanLevelUp() &&
                GoodsBagUtility::Diamond().GetGoodsCount() >= rules.LevelUpPrice() + kept &&
                (!cheapest || rules.LevelUpPrice() < cheapestPrice)) {
                cheapest = index;
                cheapestPrice = rules.LevelUpPrice();
            }
        }
        // Leaving by break skips the increment, so a tap that found no button does not use up one
        // of the visit's levels.
        if (!cheapest || !TapIfShown(m_Game, Format("StorefrontsView_{0}/Price", *cheapest)))
            break;
        m_Game.Wait(kChainGlance);
    }
}

// Measures against the larger of the two sums from the start, unlike the first levels in
// RaiseFloors. With 1000 diamonds, 300 to keep and 600 in reserve, 400 are over: a floor priced
// 400 counts, one at 401 does not. It looks at works and price alone, so true does not promise
// that a level will be bought.
bool ChainPlayer::HasSurplus(City city) {
    const std::int64_t over =
        GoodsBagUtility::Diamond().GetGoodsCount() - std::max(DiamondsToKeep(city), DiamondsInReserve(city));
    const std::int64_t now = GameDataManager::NowTimeStamp();
    for (int index = 0; index < kFlagshipFloors; ++index) {
        const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
        if (!record || !record->hasBuild)
            continue;
        StorefrontFloor rules(city, index);
        if (rules.BuildLeft(now) <= 0 && rules.LevelUpPrice() <= over)
            return true;
    }
    return false;
}

void ChainPlayer::PlaceManagers(City city) {
    const auto& data = GameDataManager::SubbranchShopManagerUserData();
    for (int index = 0; index < kFlagshipFloors && GuideManager::Instance().IsIdle(); ++index) {
        const auto* record = Subbranch::GetCityStorefrontUserData(city, index);
        // Asked again for each floor, because the placings made in this loop use up the idle
        // managers; with none left, the remaining slots need no tap.
        if (data.placing.size() >= data.mgrs.size())
            return;
        // The tap stands last so that the slot is touched only on a built floor without a manager.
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
        // Also clears the list when it had no manager to show or the assignment did not go
        // through, so that the next floor's slot can be reached.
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
    // Asking first spares opening the list when there is nobody to raise.
    if (!raisable() || !TapIfShown(m_Game, "Btn_Managers", kChainSlide))
        return;
    m_Game.Wait(kChainSlide);
    // The list shows the highest ranks first; he raises the first manager whose level he can pay.
    for (int level = 0; level < kLevelsPerVisit && GuideManager::Instance().IsIdle(); ++level) {
        const std::optional<std::size_t> next = raisable();
        if (!next || !TapIfShown(m_Game, Format("Manager_{0}", *next), kChainSlide))
            break;
        m_Game.Wait(kChainSlide);
        // The outcome is kept until the level-up popup has been closed; a failed tap then ends the
        // loop instead of trying the same manager again.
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
    // Looks at the first cell alone, relying on the page's order: if that one is bought, locked or
    // too dear, the whole page counts as having nothing for him.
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
        // Checked again per page, as an earlier page may have spent the diamonds. With 500
        // diamonds, 100 to keep and two pages led by items at 300, the first passes (500 against
        // 400) and the second does not (200 against 400). At most one item is bought from each
        // page.
        if (!onSale(page) || !TapIfShown(m_Game, Format("Pop_SubbranchAssetsList/Tab_{0}", page)))
            continue;
        m_Game.Wait(kChainGlance);
        if (TapIfShown(m_Game, "Asset_0/Buy"))
            m_Game.Wait(kChainGlance);
    }
    CloseAll();
}

} // namespace quorin
