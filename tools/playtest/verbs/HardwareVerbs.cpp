/*
 * Breaks a chosen PC seat on demand by marking its damage record and then having the seat's damage
 * component update itself.
 */
#include "hall/seats/HallPCController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

namespace quorin {

namespace {

const Verb kBreak("break N", "Breaks down the Nth PC seat of the hall, counted from 1, as wear would.",
                  [](GameDriver& game, const Arguments& arguments) {
                      const Ref<Hall_PC_Site> seat = HallPCController::Instance().GetPC(arguments.Integer(0));
                      // An empty reference means there is no such seat, and must be caught before
                      // the seat is dereferenced.
                      if (!seat)
                          throw PlayFailure(Format("the hall has no PC seat {}", arguments.Integer(0)));
                      Hall_PC_Site_Damaged& damage = seat->GetRepareDamage();
                      damage.GetDamagedInfo().SetDamaged();
                      // Comes after SetDamaged, so that the update works from the new state.
                      damage.UpdateState();
                      game.Step();
                  });

} // namespace

} // namespace quorin
