/*
 * Drops one piece of rubbish at a given point of the hall and turns a refusal by the floor into a
 * failure of the playtest.
 */
#include "hall/floor/RubbishNode.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

namespace quorin {

namespace {

const Verb kLitterAt("litter X Y", "Drops a piece of rubbish on the hall's floor at X and Y world units.",
                     [](GameDriver& game, const Arguments& arguments) {
                         if (!RubbishNode::CreateRubbish({arguments.Number(0), arguments.Number(1)}))
                             throw PlayFailure("the floor takes no more rubbish");
                         // Reached only after a successful drop.
                         game.Step();
                     });

} // namespace

} // namespace quorin
