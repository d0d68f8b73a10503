/*
 * Gives a playtest direct control over screens: it lists the built ones, opens one by name, or
 * clears the popups through the manager they share.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "playtest/Verb.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

const Verb kScreens("screens", "Prints the name of every screen that is built.",
                    [](GameDriver& game, const Arguments&) {
                        // One name to a line, with nothing printed when no screen is built.
                        for (const std::string& screen : ScreenSample::BuiltScreens())
                            game.Out() << screen << '\n';
                    });

const Verb kOpen("open NAME", "Opens a screen with fitting sample data.",
                 [](GameDriver& game, const Arguments& arguments) {
                     ScreenSample::Open(game, arguments.Word(0));
                 });

// Goes straight to the popup manager, without a tap and without stepping the game.
const Verb kDismiss("dismiss", "Closes the popup that has come up by itself, and drops those that wait.",
                    [](GameDriver&, const Arguments&) { PopManager::Instance().ClearProcess(true); });

} // namespace
} // namespace quorin
