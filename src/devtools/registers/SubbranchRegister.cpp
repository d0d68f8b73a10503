#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"

namespace quorin {
namespace {

/// 2^61 - 1: as much as a test could want, far from overflowing a sum.
constexpr std::int64_t kEndless = (std::int64_t{1} << 61) - 1;
constexpr float kFullStamina = 5;

class DevelopeButtonRegister_Subbranch final : public DevelopeButtonRegister {
public:
    void Init() override {
        for (const std::int64_t amount : {10, 100, 1000, 10000, 100000})
            AddDelegateButton("钻石" + std::to_string(amount),
                              [amount] { GoodsBagUtility::Diamond().Add(amount); });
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
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "分店"; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Subbranch)

} // namespace quorin
