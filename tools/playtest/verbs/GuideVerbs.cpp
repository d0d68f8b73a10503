#include "playtest/Follower.h"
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

} // namespace
} // namespace quorin
