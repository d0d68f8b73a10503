#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class GameDriver;
class Node;

/// How to open a screen that needs data or a state to show. Define a constant in any file of samples/:
///
///     const ScreenSample kBuyGameSample("StackPop_BuyGame", [](GameDriver&) {
///         StackPop_BuyGame::Open("pcgame_1002");
///     });
///
/// A screen without one is simply opened by its manager, after the popup that it lives in.
class ScreenSample {
public:
    using Opener = void (*)(GameDriver& game);

    ScreenSample(std::string_view screen, Opener open);

    /// The enum names of the screens that have a template.
    static std::vector<std::string> BuiltScreens();
    /// Waits until the screen is open and has come to rest.
    static void Open(GameDriver& game, const std::string& screen);
    /// Closes a popup, stacked popup, window or game view the way its own close button does.
    static void Close(const Node& screen);

private:
    /// Filled before main runs and only read afterwards.
    static std::map<std::string_view, Opener>& All();
};

} // namespace quorin
