/*
 * Runs quick-time games outside a match and plays them by what is visible. `qte` opens a game on a
 * panel that QteStage builds on first use and then shares with `littlemap`. The game's verdict
 * travels through a QteBenchResult held by the App: the callback given to the game writes it and
 * `qte-result` reads it. In between, `cue` and `tap-bush` wait for something to appear, and a wait
 * that runs out throws PlayFailure.
 */
#include "config/moba/MOBARuneEnum.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "esports/moba/map/MOBALittleMapView.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/QtePlayer.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"

#include <optional>

namespace quorin {
namespace {

// A quick-time game on its own, started as the match starts it once its intro is over, and the visible cues
// that a player waits for before tapping; `quicktime` plays the games of a match by the same cues. Every tap
// goes through the hit test, and none of these asks a game's model for more than a player sees.

/// What the game last reported, kept by the App so that a new game forgets it.
struct QteBenchResult {
    // Empty until the game reports, so that a loss (false) can be told from no report yet.
    std::optional<bool> won;
};

constexpr const char* kStage = "QteStage";
constexpr double kBenchIntroSeconds = 1;

// Returns the panel, not the stage around it. The first call builds both; later calls find the
// stage by name and take its child 0, so the panel has to stay the first child.
Node& QteStage() {
    constexpr int kAboveTheGame = 30000;
    if (const Ref<Node> stage = Scene::Instance().Root().Find(kStage))
        return stage->GetChild(0);
    Node& stage = Node::Create(kStage);
    Canvas& canvas = stage.Add<Canvas>();
    canvas.SetFollowsCamera(true);
    canvas.SetOrder(kAboveTheGame);
    // Taps go through the hit test, so the stage needs a raycaster beside its canvas for the game
    // on it to receive them.
    stage.Add<Raycaster>();
    // The board's panel that the game sits on in a match.
    Node& panel = Node::Create("Panel", Ref<Node>(stage));
    panel.SetSize({620, 380});
    panel.Add<Image>().SetSprite(SpriteName("panel"));
    return panel;
}

// Matches the word against the enum's names and throws on an unknown one, so callers get a valid
// rune without checking.
MOBARuneEnum RuneOf(const std::string& word) {
    const auto rune = ParseEnum<MOBARuneEnum>(word);
    if (!rune)
        throw PlayFailure("{} is no rune: operation, support, consciousness or coordination", word);
    return *rune;
}

const Verb kQte("qte RUNE [DEGREE]",
                "Opens the quick-time game of a rune at a release degree (default 0.5) and starts it after a "
                "second, as a match does after its intro.",
                [](GameDriver& game, const Arguments& arguments) {
                    IMOBAQteController* controller = MOBAQteRegistry::Find(RuneOf(arguments.Word(0)));
                    // A valid rune can still have no controller in the registry, which is a
                    // different failure from a misspelt one.
                    if (!controller)
                        throw PlayFailure("the rune {} has no game", arguments.Word(0));
                    // The panel outlives each run, so whatever an earlier `qte` or `littlemap` put
                    // there is removed before the new game opens.
                    for (const Ref<Node>& left : QteStage().GetChildren())
                        left->Destroy();
                    const float degree = arguments.Count() > 1 ? arguments.Number(1) : 0.5f;
                    // Provided before the view opens, so that an earlier game's verdict cannot be
                    // taken for this one's.
                    auto& result = App::Provide<QteBenchResult>(std::make_shared<QteBenchResult>());
                    result.won.reset();
                    controller->OpenView(
                        Ref<Node>(QteStage()),
                        MOBAQTEInitArgs(degree, false, controller->RuneTyoe(), nullptr, nullptr),
                        Callback<bool>::Unowned([](bool won) {
                            // Looks the result up when the report arrives instead of capturing it,
                            // and drops the report if the App no longer holds one.
                            if (QteBenchResult* bench = App::Find<QteBenchResult>())
                                bench->won = won;
                        }));
                    game.Wait(kBenchIntroSeconds);
                    // Opening the view does not start play; the game begins here, after the wait
                    // that takes the place of the intro.
                    controller->StartGame();
                    game.Step();
                });

const Verb kQteResult("qte-result RESULT [S]",
                      "Waits up to S seconds (30) for the game to report; RESULT is won or lost.",
                      [](GameDriver& game, const Arguments& arguments) {
                          const std::string& expected = arguments.Word(0);
                          if (expected != "won" && expected != "lost")
                              throw PlayFailure("say won or lost, not {}", expected);
                          // Asks whether there is a report, not what it says, so a lost game ends
                          // the wait as well.
                          const auto reported = [] {
                              const QteBenchResult* bench = App::Find<QteBenchResult>();
                              return bench && bench->won.has_value();
                          };
                          if (!game.WaitFor(reported, arguments.Seconds(1, GameDriver::kDefaultPatience)))
                              throw PlayFailure("the game reported nothing");
                          // The wait has succeeded, so both the result and its value are present
                          // and can be dereferenced.
                          const bool won = *App::Find<QteBenchResult>()->won;
                          if (won != (expected == "won"))
                              throw PlayFailure("the game was {}", won ? "won" : "lost");
                      });

const Verb
    kCue("cue CUE [S]",
         "Waits up to S seconds (30) for what a player of a quick-time game waits for: smite (the baron's "
         "health at the smite's mark), blue or red (the tower's colour), arrow (the arrow close to the "
         "hero), far (the arrow just launched).",
         [](GameDriver& game, const Arguments& arguments) {
             const std::string& cue = arguments.Word(0);
             const double seconds = arguments.Seconds(1, GameDriver::kDefaultPatience);
             // Settled once before the wait, so an unknown cue fails at once instead of after the
             // timeout. Blue and red share one check: the captured flag is true for blue and false
             // for red.
             std::function<bool()> seen;
             if (cue == "smite")
                 seen = QtePlayer::SmiteCue;
             else if (cue == "blue" || cue == "red")
                 seen = [blue = cue == "blue"] { return QtePlayer::TowerCue(blue); };
             else if (cue == "arrow")
                 seen = [] { return QtePlayer::ArrowCue(72); };
             else if (cue == "far")
                 seen = QtePlayer::ArrowLaunched;
             else
                 throw PlayFailure("{} is no cue", cue);
             if (!game.WaitFor(seen, seconds))
                 throw PlayFailure("the cue {} never came", cue);
         });

const Verb
    kTapBush("tap-bush WHICH [S]",
             "Waits up to S seconds (30) for a bush to shake, then taps it (WHICH is shaking) or another "
             "one (still), through the hit test.",
             [](GameDriver& game, const Arguments& arguments) {
                 const std::string& which = arguments.Word(0);
                 if (which != "shaking" && which != "still")
                     throw PlayFailure("say shaking or still, not {}", which);
                 const auto shakingBush = QtePlayer::ShakingBush;
                 if (!game.WaitFor([&] { return static_cast<bool>(shakingBush()); },
                                   arguments.Seconds(1, GameDriver::kDefaultPatience)))
                     throw PlayFailure("no bush shook");
                 // The wait answers only yes or no, so the bush itself is fetched again here; both
                 // choices start from it.
                 const Ref<Node> shaking = shakingBush();
                 Ref<Node> target = shaking;
                 // The loop does not stop at the first match: of the shown bushes other than the
                 // shaking one, the last is taken.
                 if (which == "still")
                     for (const Ref<Node>& bush : Sight::FindShown("MOBAHandle_GrassGame_Grass"))
                         if (bush.Get() != shaking.Get())
                             target = bush;
                 // The tap goes to a point, not to a name, so a spot where the bush can be reached
                 // has to be found first.
                 const auto point = Sight::FindTapPoint(*target);
                 if (!point)
                     throw PlayFailure("the bush cannot be reached");
                 game.Tap(*point);
             });

const Verb kLittleMap("littlemap",
                      "Shows the little map of a match and starts its members, as the match window does.",
                      [](GameDriver& game, const Arguments&) {
                          // Goes on the same panel as the quick-time games without clearing it;
                          // the next `qte` removes the map.
                          Node& map = App::Get<Assets>()
                                          .GetTemplate("MOBALittleMapView")
                                          .Instantiate(Ref<Node>(QteStage()), Activity::Active);
                          const Ref<MOBALittleMapView> view = map.Get<MOBALittleMapView>();
                          // The view is initialised before its simulation starts, and the step
                          // afterwards lets the game run once with it.
                          view->Init();
                          view->StartSimulate();
                          game.Step();
                      });

} // namespace
} // namespace quorin
