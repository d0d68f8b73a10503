#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

struct SubbranchAssetsCfg;

/// One cell of the assets market.
struct SubbranchAssetsViewModel {
    std::string itemID;
    std::string itemNameID;
    std::string itemIntroduceID;
    std::int64_t itemAward = 0;
    std::int64_t itemPrice = 0;
    std::string resIconName;
    std::string conditionType;
    std::vector<std::string> conditionValues;
    bool isLocking = false;
    bool hasBuy = false;
};

/// Luxuries that turn diamonds into reputation, each bought once.
class SubbranchAssetsUtility {
public:
    static constexpr int kPages = 3;

    static std::vector<const SubbranchAssetsCfg*> GetAssetsConfigByPageType(int page);
    static bool IsOwned(const std::string& id);
    /// The page's cells: those on sale first, then the locked, then the owned, each in table order.
    static std::vector<SubbranchAssetsViewModel> GetPage(int page);

    enum class Purchase { Bought, Locked, AlreadyOwned, DiamondsShort };
    static Purchase Buy(const SubbranchAssetsViewModel& cell);
    /// The lock's words on a cell: which city opens it.
    static std::string LockText(const SubbranchAssetsViewModel& cell);
};

} // namespace quorin
