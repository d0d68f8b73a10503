/*
 * Adds a developer page for the VIP room: customers who want the room, the resources to unlock it,
 * its mini games, and the lottery wheel with its limits. A game started here runs from StartGame
 * through a transition into MiniGameController, which is given OnGameFinished as the callback for
 * the result. That function plays a second transition, closes the game and opens the wheel with
 * the spins earned. Other buttons open the wheel directly or reset the lottery and ranking
 * records.
 */
#include "characters/customers/CustomerBehaviorCondition.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "core/audio/MAudioManager.h"
#include "core/events/MEventCentre.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "minigames/vip/MiniGameController.h"
#include "minigames/vip/Pop_VipGameLottery.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "save/records/vip/VipGameRankUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/views/TransitionTool.h"

#include <array>
#include <utility>

namespace quorin {
namespace {

// Added to the balance at every press of the unlock button, not set as a total.
constexpr std::int64_t kVipUnlockCoins = 100000;
/// Winning it opens the VIP room.
constexpr const char* kVipRoomMatch = "match_1003";
/// The games that the page starts straight away, caption and id.
constexpr std::array<std::pair<const char*, const char*>, 5> kGameStarts{{
    {"开始_飞机游戏", "Game1001"},
    {"开始_棍子游戏", "Game1002"},
    {"开始_钓鱼游戏", "Game1003"},
    {"开始_飞跃游戏", "Game1004"},
    {"开始_跳跃游戏", "Game1005"},
}};

/// Back from a game started here: its wheel with the spins it earned. The hall stays as it was.
void OnGameFinished(const MiniGamePlayResultModel& result) {
    // The result is captured by copy, since the reference may no longer be valid when the
    // transition runs the callback. The work is done inside the transition, so the game gives way
    // to the wheel behind it.
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>::Unowned([result] {
                                        MAudioManager::Instance().PlayBGM("BGM_InGame");
                                        MiniGameController::Instance().CloseGame(result.gameID);
                                        // Without a wheel there is nothing to fill, but the game
                                        // ID below is still reset, because that step stands
                                        // outside the condition.
                                        if (const Ref<Pop_VipGameLottery> wheel = Pop_VipGameLottery::Open())
                                            wheel->GenerateItem(result.gameID, result.lotteryBonus);
                                        GameDataManager::VipRoomUserData().ResetGameID();
                                    }));
}

/// A game without a VIP play spent on it, for trying a game out.
void StartGame(const std::string& gameID) {
    // An ID that the controller does not have ends the call before any game is closed or a
    // transition starts.
    MiniGameController& games = MiniGameController::Instance();
    if (!games.HasGame(gameID))
        return;
    // Goes through the whole start list, including the game about to start, so pressing the button
    // of a game that is already open begins it anew instead of stacking a second one on it.
    for (const auto& [caption, id] : kGameStarts)
        if (games.HasGame(id))
            games.CloseGame(id);
    // The ID is copied into the callback because the parameter is only a reference to the caller's
    // string. The broadcast comes before the start, so listeners hear of the play before the game
    // exists.
    TransitionTool::Instance().Play(
        TransitionType::Music, Callback<>::Unowned([gameID] {
            MEventCentre::Broadcast(MEventType::OnVipRoomPlayGame);
            MiniGameController::Instance().StartGame(
                gameID, Callback<const MiniGamePlayResultModel&>::Unowned(OnGameFinished));
        }));
}

// Handlers capture nothing but game IDs, held as their own strings, and reach the managers and the
// save at the moment of the press.
class DevelopeButtonRegister_Vip_Cus final : public DevelopeButtonRegister {
public:
    void Init() override {
        // Picks a random customer from those who can come now. An empty ID means there is nobody
        // to pick, and a failed spawn gives null; in both cases the press does nothing. The flag
        // is set on the new customer only.
        AddDelegateButton("创建顾客", [] {
            CustomerFactory& customers = GameFactoryManager::CustomerFactory();
            const std::string id = customers.GetRandCustomer_FromCanCome();
            if (id.empty())
                return;
            if (const Ref<CustomerNode> customer = customers.SpawnCustom(id))
                customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::WantVIPRoom, true);
        });
        // Supplies both coins and the match that opens the room. Enrolment comes before
        // completion, as the match has to be entered first.
        AddDelegateButton("一键添加解锁资源", [] {
            GoodsBagUtility::Coin().Add(kVipUnlockCoins);
            ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
            matches.SetEnroll(kVipRoomMatch);
            matches.SetCompleteAllMatch();
        });
        // Builds the IDs from the digit: game 3 gives "Game1003" and the caption "游戏3抽奖". The
        // prefix leaves room for a single digit, so this scheme ends at 9.
        for (int game = 1; game <= 5; ++game) {
            const std::string id = "Game100" + std::to_string(game);
            AddDelegateButton("游戏" + std::to_string(game) + "抽奖", [id] {
                // Opens the wheel without playing, with a bonus of 1 where a finished game would
                // pass its own lotteryBonus.
                if (const Ref<Pop_VipGameLottery> wheel = Pop_VipGameLottery::Open())
                    wheel->GenerateItem(id, 1);
            });
        }
        AddDelegateButton("重置抽奖当日限制",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().ResetNum(); });
        AddDelegateButton("抽奖时间回退1天",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().Dev_ResetGetTime(); });
        AddDelegateButton("重置抽奖总上限",
                          [] { GameDataManager::VipGameLotteryGetItemUserData().Dev_ClearGetTotalCount(); });
        // The table holds C strings, while StartGame takes a std::string; converting once in the
        // capture gives each button its own ID to keep.
        for (const auto& [caption, id] : kGameStarts)
            AddDelegateButton(caption, [gameID = std::string(id)] { StartGame(gameID); });
        AddDelegateButton("删除排行数据", [] { GameDataManager::VipGameRankUserData().DevResetData(); });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "包间"; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Vip_Cus)

} // namespace quorin
