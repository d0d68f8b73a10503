/*
 * Plays through the tutorials and checks how their hints and hand are shown. Following is left to
 * a `Follower`, while the checks read the guide manager for progress and for the tips on show, and
 * compare these with the nodes in sight. The pointing check waits for its condition; those for
 * covered controls and lines judge the current frame, so a script must first wait until the tip is
 * up.
 */
#include "core/lifecycle/GameLifecycle.h"
#include "engine/controls/Pressable.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <algorithm>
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
                     // The folder must exist and be set before following starts, or the first taps
                     // would go unfilmed. A folder that is already there is no error.
                     follower.FilmTo(arguments.Word(0));
                     follower.Follow(kFollowPatience);
                 });

// Serves both checks, with `isFinished` as the wanted state. A wrong name fails at once, before
// any wait for the saves.
void ExpectTutorial(GameDriver& game, const Arguments& arguments, bool isFinished) {
    const auto group = ParseEnum<GuideGroupType>(arguments.Word(0));
    if (!group)
        throw PlayFailure("{} is no tutorial", arguments.Word(0));
    if (!game.WaitFor(GameLifecycle::IsGameInied))
        throw PlayFailure("the game has not loaded its saves");
    // The message gives the actual state, the opposite of the wanted one: if `done` finds no
    // record of the tutorial, it reports "not finished".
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

constexpr double kPointPatience = 30;

/// A tutorial runs and its hand taps a shown node of that name.
bool HandIsOn(std::string_view name) {
    const GuideManager& guide = GuideManager::Instance();
    // The hand may be missing, or present without a tap point; both leave this empty.
    const std::optional<Vec2> target =
        guide.GetHandTips() ? guide.GetHandTips()->GetTapPoint() : std::nullopt;
    if (!target || !guide.IsGuiding())
        return false;
    // The hand's point is in the world, so it goes through the camera and has its y axis flipped
    // before it is tested against the nodes on the screen.
    const Vec2 point = Sight::FlipY(Camera::WorldToScreen(*target));
    return std::ranges::any_of(Sight::FindShown(name),
                               [&](const Ref<Node>& node) { return node && Sight::Reaches(point, *node); });
}

const Verb
    kPointed("pointed NAME [S]",
             "Waits until a tutorial's hand points at the node, as it does at what it asks to tap; 30 s "
             "unless given.",
             [](GameDriver& game, const Arguments& arguments) {
                 const std::string& name = arguments.Word(0);
                 // The nodes and the hand are looked up anew at each try, so either may appear
                 // during the wait.
                 if (!game.WaitFor([&] { return HandIsOn(name); }, arguments.Seconds(1, kPointPatience)))
                     throw PlayFailure("no tutorial's hand points at {}", name);
             });

/// The controls inside the shown nodes of that name that the tutorial's hint lies over, but for the one that
/// its hand taps.
std::vector<std::string> ControlsUnderTheHint(std::string_view name) {
    const GuideManager& guide = GuideManager::Instance();
    const Ref<GuideTextTips> tip = guide.GetTextTips();
    // Without a visible hint the check would pass for nothing, so this is a failure and not an
    // empty list.
    if (!tip || !tip->GetNode().IsActiveInTree())
        throw PlayFailure("no tutorial's hint is shown");
    const Rect hint = tip->GetNode().GetWorldRect();
    const std::optional<Vec2> tapped =
        guide.GetHandTips() ? guide.GetHandTips()->GetTapPoint() : std::nullopt;
    std::vector<std::string> covered;
    for (const Ref<Node>& root : Sight::FindShown(name))
        for (const Ref<Pressable>& control : root->GetAllInChildren<Pressable>()) {
            const Rect rect = control->GetNode().GetWorldRect();
            // The exception goes by position: whatever control contains the hand's tap point is
            // spared, even under the hint. With no tap point, every overlapped control is
            // reported.
            if (rect.Overlaps(hint) && !(tapped && rect.Contains(*tapped)))
                covered.push_back(control->GetNode().GetPath());
        }
    return covered;
}

const Verb kClear("clear NAME",
                  "Fails if the tutorial's hint lies over a control inside NAME other than the one "
                  "its hand taps.",
                  [](GameDriver&, const Arguments& arguments) {
                      const std::vector<std::string> covered = ControlsUnderTheHint(arguments.Word(0));
                      if (!covered.empty())
                          throw PlayFailure("the hint lies over {}", covered.front());
                  });

/// What the tutorial's hand covers on the screen, in the world: its glove and its ripple.
std::vector<Rect> HandRects() {
    const Ref<GuideHandTips> hand = GuideManager::Instance().GetHandTips();
    // A hand without a tap point counts as not shown, so a check made too early fails instead of
    // passing.
    if (!hand || !hand->GetTapPoint())
        throw PlayFailure("no tutorial's hand is shown");
    std::vector<Rect> rects;
    // The hand may be built from world sprites and from UI images, and these give their extent
    // differently: a sprite's bounds must be carried into the world by its node's transform,
    // whereas an image's node already has a world rectangle. Inactive parts cover nothing and are
    // left out.
    for (const Ref<SpriteRenderer>& part : hand->GetNode().GetAllInChildren<SpriteRenderer>())
        if (part->GetNode().IsActiveInTree())
            rects.push_back(part->GetNode().GetWorld().Apply(part->GetBounds()));
    for (const Ref<Image>& part : hand->GetNode().GetAllInChildren<Image>())
        if (part->GetNode().IsActiveInTree())
            rects.push_back(part->GetNode().GetWorldRect());
    return rects;
}

const Verb kUncovered("uncovered NAME",
                      "Fails if the tutorial's hand lies over a shown node of that name, such as a line it "
                      "must leave readable.",
                      [](GameDriver&, const Arguments& arguments) {
                          // Each part is tested by itself, so a node lying between the glove and
                          // the ripple does not count as covered. If no node of that name is
                          // shown, the check passes.
                          for (const Rect& hand : HandRects())
                              for (const Ref<Node>& node : Sight::FindShown(arguments.Word(0)))
                                  if (node->GetWorldRect().Overlaps(hand))
                                      throw PlayFailure("the hand lies over {}", node->GetPath());
                      });

} // namespace
} // namespace quorin
