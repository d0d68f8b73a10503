/*
 * Defines samples for the dig minigame's board, its two result popups and the two popups that
 * offer more taps or plays. The result samples play nothing: DigSomething takes the shared
 * HardwareGameController through a whole game by calls, and the popups are then opened without
 * arguments.
 */
#include "minigames/dig/HardwareGameController.h"
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {
namespace {

/// A game whose board gave up three chip pieces and an item, without a screen.
void DigSomething() {
    HardwareGameController& dig = HardwareGameController::Instance();
    std::vector<DigSpot> spots;
    // Lists the 25 spots of a five by five board row by row: (0, 0) to (4, 0), then (0, 1), and so
    // on to (4, 4).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            spots.push_back({x, y});
    // The controller is shared and outlives a sample, so it is reset before a new board starts.
    dig.Reset();
    dig.StartBoard(HardwareDigBoard(std::move(spots)), 0,
                   {DefaultGoods("item2001", 3), DefaultGoods("item2004", 5), DefaultGoods("item2002", 7),
                    DefaultGoods("item1001", 2)});
    // The index runs over the four goods given to StartBoard: 0 to 2 are the pieces and 3 is the
    // item.
    for (int treasure = 0; treasure < 4; ++treasure)
        dig.AddGoods(4, treasure);
    // No play leads to the end of this game, so the state is set by hand, after the goods are in.
    dig.SetState(HardwareGameStateEnum::GameFinish);
}

/// The board a moment after its start, with the taps counting.
const ScreenSample kBoardSample("GameView_HardwareGame", [](GameDriver& game) {
    HardwareGameController::Instance().OpenView();
    game.Wait(3);
});

const ScreenSample kItemsSample("Pop_HardwareGameResultItems", [](GameDriver&) {
    DigSomething();
    PopManager::Instance().Open(PopName::Pop_HardwareGameResultItems);
});

const ScreenSample kPiecesSample("Pop_HardwareGameResultMaterial", [](GameDriver&) {
    DigSomething();
    PopManager::Instance().Open(PopName::Pop_HardwareGameResultMaterial);
});

const ScreenSample kMoreTapsSample("StackPop_HardwareAddInGameHandleTimes", [](GameDriver&) {
    StackPopManager::Instance().Open(StackPopEnum::StackPop_HardwareAddInGameHandleTimes);
});

const ScreenSample kMorePlaysSample("StackPop_HardwareAddGameTimes", [](GameDriver&) {
    StackPopManager::Instance().Open(StackPopEnum::StackPop_HardwareAddGameTimes);
});

} // namespace
} // namespace quorin
