/*
 * Brings on special customers and solves the find-the-pupil game. The first verb asks the customer
 * factory directly; the second reads the answer from the open popup, but gives it as a tap on the
 * screen.
 */
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/popups/FindStudentGame.h"
#include "characters/special/popups/Pop_FindStudent.h"
#include "playtest/PlayFailure.h"
#include "ui/popups/PopManager.h"

#include <algorithm>

namespace quorin {
namespace {

const Verb kSpecial("special ID", "Sends that special customer in now, outside today's count of visits.",
                    [](GameDriver&, const Arguments& arguments) {
                        const std::string& id = arguments.Word(0);
                        // The factory may refuse; the refusal becomes a failure, so a script does
                        // not go on without its customer.
                        if (!GameFactoryManager::CustomerFactory().SpawnSpecialCustom(id))
                            throw PlayFailure("no special customer " + id + " can come in now");
                    });

const Verb kPupil("pupil", "Taps the face of the customer whom the pupil is dressed as.",
                  [](GameDriver& game, const Arguments&) {
                      const auto pop =
                          PopManager::Instance().GetActive<Pop_FindStudent>(PopName::Pop_FindStudent);
                      // The pointer is tested first, since there may be no active popup to ask.
                      if (!pop || !pop->IsOpening())
                          throw PlayFailure("the find-the-pupil game is not open");
                      const auto& faces = pop->GetGame().GetIDs();
                      const auto right = std::ranges::find(faces, pop->GetGame().GetRightID());
                      // The nodes count from 1 and the list from 0: if the right ID is third, the
                      // difference is 2 and the tap goes to Game/Faces/Face3.
                      game.Tap(Format("Game/Faces/Face{}", right - faces.begin() + 1));
                  });

} // namespace
} // namespace quorin
