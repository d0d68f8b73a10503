/*
 * Lays a drop of coins or members under the main view and, on a crowded floor, merges it into an
 * earlier one. The new drop is placed, filled and announced before the merge is tried, because
 * merging works on a finished drop.
 */
#include "characters/factories/GoodsFactory.h"

#include "config/settings/GameSettings.h"
#include "core/base/GameRootManager.h"
#include "core/events/MEventCentre.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/App.h"
#include "hall/floor/DropAwardNode.h"
#include "ui/root/ScreenNames.h"
#include "ui/tools/GameResources.h"

#include <ranges>

namespace quorin {

namespace {

/// Adds a new drop's goods to the latest of its kind that still lies on a crowded floor.
bool MergeIntoEarlierDrop(DropAwardNode& drop) {
    const std::vector<Ref<DropAwardNode>> drops = DropAwardNode::AllInstance();
    // With a limit of 10, nine drops stay apart and ten trigger a merge. The new drop can be among
    // them, hence the check against itself below.
    if (std::ssize(drops) < App::Get<GameSettings>().Setting().DropNodeMergeAfterCount)
        return false;
    // Walks from the newest to the oldest. A drop that declines the goods passes the turn to the
    // next, and if none accepts, the new one stays on the floor.
    for (const Ref<DropAwardNode>& earlier : drops | std::views::reverse)
        if (earlier != &drop && earlier->AppendGoods(drop))
            return true;
    return false;
}

} // namespace

Ref<DropAwardNode> GoodsFactory::CreateDropAwardInstance(DropAbleAwardType goodsType, std::int64_t goodsCount,
                                                         Vec2 position) {
    if (goodsCount < 1)
        return {};
    // Any type other than Coins gets the VIP prefab and goods.
    const bool isCoins = goodsType == DropAbleAwardType::Coins;
    const Ref<Node> floor = GameRootManager::Instance().GetChild(GameViewName::GameView_Main, kDropsNode);
    const auto drop =
        GameResources::CreateSceneObject<DropAwardNode>(isCoins ? "Drop_coins" : "Drop_vip", floor);
    if (!drop)
        return {};

    drop->GetNode().SetPosition(position);
    drop->Init(goodsType, DefaultGoods(isCoins ? GoodsIDs::kCoin : GoodsIDs::kVIP, goodsCount));
    drop->SyncDeep();
    // Sent before the merge, so listeners hear of the new goods alone, and also when the drop
    // itself is about to go.
    MEventCentre::Broadcast(MEventType::OnDropNodeLaid, OnPickUpDropNodeArgs{ToGoods(drop->GetGoods())});
    if (MergeIntoEarlierDrop(*drop))
        drop->GetNode().Destroy();
    return drop;
}

} // namespace quorin
