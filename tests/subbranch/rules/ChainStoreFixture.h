#pragma once

#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "support/SavedGameTest.h"

namespace quorin {

/// A game whose chain has opened: ChengDu unlocked and its flagship bought.
class ChainStoreTest : public SavedGameTest {
protected:
    static constexpr SubbranchCity kChengDu = SubbranchCity::ChengDu;
    /// ChengDu's ground floor at level 1 makes 11 diamonds every 5 seconds.
    static constexpr const char* kCafe = "storefront_cafe";
    /// Serves internet bars, and adds a tenth at level 1.
    static constexpr const char* kManager = "shopMgr3001";

    ChainStoreTest() {
        SubbranchCityUnlock::CheckDeafultUnlock();
        SubbranchCityUnlock::PurchaseFlagShip(kChengDu);
    }

    static SubbranchUserData_City& City() { return *Subbranch::GetCityUserData(kChengDu); }
    static std::int64_t Diamonds() { return GoodsBagUtility::Diamond().GetGoodsCount(); }

    /// A built floor whose production began `since` seconds ago.
    void BuiltFloor(int index, std::int64_t since, bool manned) {
        auto& floors = City().storefronts;
        while (std::ssize(floors) <= index)
            floors.push_back({.level = 1, .index = static_cast<int>(floors.size())});
        floors[index].hasBuild = true;
        floors[index].id = kCafe;
        Subbranch::GetStoreFrontAwardUserData(kChengDu, index)->lastGetAwardTime = Now() - since;
        if (manned) {
            auto& managers = GameDataManager::SubbranchShopManagerUserData();
            if (!managers.HasShopManagerByID(kManager))
                managers.mgrs.push_back({.id = kManager});
            managers.placing.push_back({.city = "ChengDu", .floor = index, .id = kManager});
        }
        SaveAll();
    }

    static void SaveAll() {
        Subbranch::SaveMainUserData();
        Subbranch::SaveStorenFrontAwardUserData();
        Subbranch::SaveShopManagerUserData();
    }
};

} // namespace quorin
