/*
 * Defines the verb that walks the main view to a named area by tapping the side arrows. It
 * compares the place of the focused area with that of the wanted one in kAreasLeftToRight, taps
 * towards it, waits and looks again, so the array's order must match the screen.
 */
#include "engine/base/NamedEnum.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Verb.h"
#include "ui/root/ScreenNames.h"
#include "ui/views/GameViewManager.h"

#include <array>

namespace quorin {
namespace {

/// The areas of the main view from left to right.
constexpr std::array kAreasLeftToRight = {GameViewSceneType::ESports, GameViewSceneType::Hall,
                                          GameViewSceneType::VIPRoom};

// Gives nothing when there is no FocusedArea, when no area has the focus, or when the focused one
// isn't in the list.
std::optional<std::size_t> FocusedPlace() {
    const FocusedArea* focus = App::Find<FocusedArea>();
    const std::optional<GameViewSceneType> area = focus ? focus->GetFocusedArea() : std::nullopt;
    for (std::size_t place = 0; place < kAreasLeftToRight.size(); ++place)
        if (area == kAreasLeftToRight[place])
            return place;
    return std::nullopt;
}

const Verb kArea("area NAME", "Walks by the arrows at the screen's sides to the Hall, ESports or VIPRoom.",
                 [](GameDriver& game, const Arguments& arguments) {
                     const std::optional<GameViewSceneType> wanted =
                         ParseEnum<GameViewSceneType>(arguments.Word(0));
                     if (!wanted)
                         throw PlayFailure("{} is no area of the main view", arguments.Word(0));
                     // An area that parses but isn't in the list gets 3, the list's size. No place
                     // equals that, so the walk ends in a failure.
                     const auto target = static_cast<std::size_t>(
                         std::ranges::find(kAreasLeftToRight, *wanted) - kAreasLeftToRight.begin());
                     // From ESports (0) to VIPRoom (2) takes two taps to the right, and the third
                     // turn finds the target and returns.
                     for (std::size_t step = 0; step < kAreasLeftToRight.size(); ++step) {
                         const std::optional<std::size_t> place = FocusedPlace();
                         if (!place)
                             throw PlayFailure("the camera rests on no area of the main view");
                         if (*place == target)
                             return;
                         game.Tap(*place < target ? "Btn_ZoneRight" : "Btn_ZoneLeft");
                         // Gives the camera time to arrive. A place read too early could still be
                         // the old one, or none, which stops the walk with a failure.
                         game.Wait(2);
                     }
                     // Reached when every turn has tapped; the last tap may have arrived, so the
                     // place is read once more.
                     if (FocusedPlace() != target)
                         throw PlayFailure("the arrows lead nowhere near {}", arguments.Word(0));
                 });

} // namespace
} // namespace quorin
