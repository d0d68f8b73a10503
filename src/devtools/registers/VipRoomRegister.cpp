#include "characters/customers/CustomerBehaviorCondition.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "save/records/vip/VipGameRankUserData.h"

namespace quorin {
namespace {

constexpr std::int64_t kVipUnlockCoins = 100000;
/// Winning it opens the VIP room.
constexpr const char* kVipRoomMatch = "match_1003";

class DevelopeButtonRegister_Vip_Cus final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButton("创建顾客", [] {
            CustomerFactory& customers = GameFactoryManager::CustomerFactory();
            const std::string id = customers.GetRandCustomer_FromCanCome();
            if (id.empty())
                return;
            if (const Ref<CustomerNode> customer = customers.SpawnCustom(id))
                customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::WantVIPRoom, true);
        });
        AddDelegateButton("一键添加解锁资源", [] {
            GoodsBagUtility::Coin().Add(kVipUnlockCoins);
            ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
            matches.SetEnroll(kVipRoomMatch);
            matches.SetCompleteAllMatch();
        });
        for (int game = 1; game <= 5; ++game) {
            const std::string id = "Game100" + std::to_string(game);
            AddDelegateButton("游戏" + std::to_string(game) + "抽奖", [id] {
                if (const Ref<Pop_VipGameLottery> wheel = Pop_VipGameLottery::OpenPop())
                    wheel->GenerateItem(id, 1);
            });
        }
        AddDelegateButton("重置抽奖当日限制",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().ResetNum(); });
        AddDelegateButton("抽奖时间回退1天",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().Dev_ResetGetTime(); });
        AddDelegateButton("重置抽奖总上限",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().Dev_ClearGetTotalCount(); });
        AddDelegateButton("删除排行数据", [] { GameDataManager::VipGameRankUserData().DevResetData(); });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "包间"; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Vip_Cus)

} // namespace quorin
