/*
 * Reads, changes and checks amounts of goods from a script. The bag verbs all reach their item
 * through one function, which waits for the saves, rejects unknown ids and sets up the currencies.
 * The floor verb instead adds up the coin drops lying in the hall, and both checks share one
 * comparison.
 */
#include "config/hall/InBagItemCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "hall/floor/DropAwardNode.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"

#include <cstdint>
#include <string>

namespace quorin {

namespace {

/// Waits for the saved game to be loaded.
BagGoodsOperation BagItem(GameDriver& game, const std::string& id) {
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves: start it, or use `load`");
    if (!GameDataManager::InBagItemCfgs().FindConfig(id))
        throw PlayFailure("{} is no bag item", id);
    // A new game gets its starting amounts when a screen first shows them, and a script may be quicker.
    for (const auto currency :
         {GoodsBagUtility::Coin, GoodsBagUtility::VIP, GoodsBagUtility::Exp, GoodsBagUtility::Chip})
        currency();
    return GoodsBagUtility::GetGoods(id);
}

bool CountCompares(std::int64_t count, const std::string& comparison, std::int64_t expected) {
    if (comparison == "==")
        return count == expected;
    if (comparison == ">=")
        return count >= expected;
    if (comparison == "<=")
        return count <= expected;
    // An unknown operator fails loudly, so that a typing mistake cannot pass for a check that
    // held.
    throw PlayFailure("{} is none of ==, >= and <=", comparison);
}

void PrintGoods(GameDriver& game, const Arguments& arguments) {
    const std::string& id = arguments.Word(0);
    // The item is looked up before anything is written, so a failure prints no partial line.
    game.Out() << Format("{} {}\n", id, BagItem(game, id).GetGoodsCount());
}

void GiveGoods(GameDriver& game, const Arguments& arguments) {
    const BagGoodsOperation item = BagItem(game, arguments.Word(0));
    const std::int64_t count = arguments.Integer(1);
    // Zero never reaches the bag, so giving nothing always succeeds once the id is valid. A
    // negative count goes through the same call, and a refusal fails the verb.
    if (count != 0 && !item.Add(count))
        throw PlayFailure("the bag refuses {} on top of {}", count, item.GetGoodsCount());
}

void ExpectGoods(GameDriver& game, const Arguments& arguments) {
    const std::int64_t count = BagItem(game, arguments.Word(0)).GetGoodsCount();
    if (!CountCompares(count, arguments.Word(1), arguments.Integer(2)))
        throw PlayFailure("{} is {}", arguments.Word(0), count);
}

void ExpectFloor(GameDriver&, const Arguments& arguments) {
    std::int64_t coins = 0;
    // Heaps already picked up are left out, even while their nodes still exist, and so are drops
    // of other goods. Three waiting heaps of 100 coins make 300, however many nodes there are.
    for (const Ref<DropAwardNode>& drop : DropAwardNode::AllInstance())
        if (!drop->HasPicked() && drop->GetGoods().goodsID == GoodsIDs::kCoin)
            coins += drop->GetGoods().Count();
    if (!CountCompares(coins, arguments.Word(0), arguments.Integer(1)))
        throw PlayFailure("{} coins lie on the floor", coins);
}

const Verb kGoods("goods ID", "Prints the id and how many of it the bag holds.", PrintGoods);
const Verb kGive("give ID N", "Puts N into the bag, or takes them out when N is negative.", GiveGoods);
const Verb kExpect("expect ID OP N", "Fails unless the bag's count is ==, >= or <= N.", ExpectGoods);
const Verb kFloor("floor OP N",
                  "Fails unless the coins that lie on the hall's floor, to be collected, are ==, >= or <= N.",
                  ExpectFloor);

} // namespace

} // namespace quorin
