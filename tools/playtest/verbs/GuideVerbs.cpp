#include "core/lifecycle/GameLifecycle.h"
#include "guide/manager/GuideManager.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"

#include <filesystem>

namespace quorin {
namespace {

constexpr double kFollowPatience = 600;

const Verb kFollow("follow [S]",
                   "Does what a new player is asked to, until the hall is open and no tutorial runs.",
                   [](GameDriver& game, const Arguments& arguments) {
                       Follower(game).Follow(arguments.Seconds(0, kFollowPatience));
                   });

const Verb kFilm("film FOLDER", "Like follow, with a screenshot before each tap.",
                 [](GameDriver& game, const Arguments& arguments) {
                     Follower follower(game);
                     std::filesystem::create_directories(arguments.Word(0));
                     follower.FilmTo(arguments.Word(0));
                     follower.Follow(kFollowPatience);
                 });

void ExpectTutorial(GameDriver& game, const Arguments& arguments, bool isFinished) {
    const auto group = ParseEnum<GuideGroupType>(arguments.Word(0));
    if (!group)
        throw PlayFailure("{} is no tutorial", arguments.Word(0));
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves");
    if (GuideManager::Instance().HasGuide(*group) != isFinished)
        throw PlayFailure("the tutorial {} is {}", arguments.Word(0),
                          isFinished ? "not finished" : "finished");
}

const Verb kDone("done TUTORIAL", "Fails unless that tutorial is finished.",
                 [](GameDriver& game, const Arguments& arguments) { ExpectTutorial(game, arguments, true); });

const Verb kAhead("ahead TUTORIAL", "Fails unless that tutorial is still to come.",
                  [](GameDriver& game, const Arguments& arguments) {
                      ExpectTutorial(game, arguments, false);
                  });

} // namespace
} // namespace quorin
