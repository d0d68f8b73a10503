/*
 * Puts things to collect on the hall's floor through the game's own factories, then steps the game
 * once. The hall must already be up, as the coin verb places its heaps relative to the hall's
 * carpet.
 */
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/factories/RubbishFactory.h"
#include "engine/scene/Node.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"

namespace quorin {
namespace {

const Verb kDrop("drop N COINS", "Drops N heaps of that many coins in a row across the hall's carpet.",
                 [](GameDriver& game, const Arguments& arguments) {
                     // Apart enough that a tap collects one heap only.
                     constexpr float kGap = 1.1f;
                     // The first heap lies at a fixed offset from the carpet's position and the
                     // others follow to its right: three heaps stand at x offsets of -0.74, 0.36
                     // and 1.46. All share one y.
                     const Vec2 start =
                         Vec2(HallSceneNode::GetInstance()->GetNode().Find("Carpet")->GetPosition()) +
                         Vec2(-0.74f, -0.84f);
                     for (int heap = 0; heap < arguments.Integer(0); ++heap)
                         GameFactoryManager::GoodsFactory().CreateDropAwardInstance(
                             DropAbleAwardType::Coins, arguments.Integer(1), start + Vec2(kGap * heap, 0));
                     game.Step();
                 });

const Verb kLitter("litter N", "Drops N pieces of rubbish at the hall's rubbish points.",
                   [](GameDriver& game, const Arguments& arguments) {
                       // Only the number is given here; the places are left to the factory.
                       GameFactoryManager::RubbishFactory().CreateRubbish(arguments.Integer(0));
                       game.Step();
                   });

} // namespace
} // namespace quorin
