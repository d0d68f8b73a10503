/*
 * Brings the game or single templates onto the screen for a playtest. One verb loads the game, one
 * restarts it with another first scene, and two put in copies of a template: on a shared canvas
 * above the game, or in the world without a parent. After placing a copy they step the game.
 */
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

/// A canvas over everything else, for templates that are made to sit on one.
Node& Stage() {
    constexpr const char* kName = "Stage";
    constexpr int kAboveTheGame = 30000;

    // Searched for by name on each call instead of being kept, so repeated shows share one canvas,
    // and a stage that is no longer under the root is made again.
    if (const Ref<Node> stage = Scene::Instance().Root().Find(kName))
        return *stage;
    Node& stage = Node::Create(kName);
    Canvas& canvas = stage.Add<Canvas>();
    canvas.SetFollowsCamera(true);
    // Lower than the 32000 of the contact sheet's page, so that page still comes out above a
    // stage.
    canvas.SetOrder(kAboveTheGame);
    stage.Add<Raycaster>();
    return stage;
}

const Verb kLoad("load",
                 "Loads the bundles and saves and initialises the game, passing over the start window.",
                 [](GameDriver& game, const Arguments&) { game.LoadGame(); });

const Verb kScene("scene TEMPLATE",
                  "Starts again with this template, also one of the tests', as the first scene.",
                  [](GameDriver& game, const Arguments& arguments) {
                      // Both options must be set before the restart, which is what puts them to
                      // use. They stay set in the driver once the verb is done.
                      game.Options().game.contentFolder = ProgramFolder() / "testdata";
                      game.Options().game.firstScene = arguments.Word(0);
                      game.Away(0);
                      game.Step();
                  });

const Verb kShow("show TEMPLATE", "Puts a copy of a screen or widget on a canvas above the game.",
                 [](GameDriver& game, const Arguments& arguments) {
                     App::Get<Assets>().GetTemplate(arguments.Word(0)).Instantiate(Stage(), Activity::Active);
                     game.Step();
                 });

const Verb kPlace("place TEMPLATE [X] [Y]",
                  "Puts a copy of a template into the world, at X and Y world units.",
                  [](GameDriver& game, const Arguments& arguments) {
                      Node& node =
                          App::Get<Assets>().GetTemplate(arguments.Word(0)).Instantiate({}, Activity::Active);
                      // Without coordinates the copy stays where its template puts it. "place Lamp
                      // 3" moves it to (3, 0), "place Lamp 3 2" to (3, 2).
                      if (arguments.Count() > 1)
                          node.SetPosition(
                              Vec2(arguments.Number(1), arguments.Count() > 2 ? arguments.Number(2) : 0));
                      game.Step();
                  });

} // namespace
} // namespace quorin
