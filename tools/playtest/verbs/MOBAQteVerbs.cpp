#include "config/moba/MOBARuneEnum.h"
#include "core/assets/AssetBundleManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/map/MOBALittleMapView.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/Sight.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"

#include <glm/geometric.hpp>

#include <optional>

namespace quorin {
namespace {

// A quick-time game on its own, started as the match starts it once its intro is over, and the visible cues
// that a player waits for before tapping. None of these plays a game: the taps are the script's.

/// What the game last reported, kept by the App so that a new game forgets it.
struct QteBenchResult {
    std::optional<bool> won;
};

constexpr const char* kStage = "QteStage";
constexpr double kIntroSeconds = 1;

Node& QteStage() {
    constexpr int kAboveTheGame = 30000;
    if (const Ref<Node> stage = Scene::Instance().Root().Find(kStage))
        return stage->GetChild(0);
    Node& stage = Node::Create(kStage);
    Canvas& canvas = stage.Add<Canvas>();
    canvas.SetFollowsCamera(true);
    canvas.SetOrder(kAboveTheGame);
    stage.Add<Raycaster>();
    // The board's panel that the game sits on in a match.
    Node& panel = Node::Create("Panel", Ref<Node>(stage));
    panel.SetSize({620, 380});
    panel.Add<Image>().SetSprite(SpriteName("panel"));
    return panel;
}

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
                    if (!controller)
                        throw PlayFailure("the rune {} has no game", arguments.Word(0));
                    for (const Ref<Node>& left : QteStage().GetChildren())
                        left->Destroy();
                    const float degree = arguments.Count() > 1 ? arguments.Number(1) : 0.5f;
                    auto& result = App::Provide<QteBenchResult>(std::make_shared<QteBenchResult>());
                    result.won.reset();
                    controller->OpenView(
                        Ref<Node>(QteStage()),
                        MOBAQTEInitArgs(degree, false, controller->RuneTyoe(), nullptr, nullptr),
                        Callback<bool>::Unowned([](bool won) {
                            if (QteBenchResult* bench = App::Find<QteBenchResult>())
                                bench->won = won;
                        }));
                    game.Wait(kIntroSeconds);
                    controller->StartGame();
                    game.Step();
                });

const Verb kQteResult("qte-result RESULT [S]",
                      "Waits up to S seconds (30) for the game to report; RESULT is won or lost.",
                      [](GameDriver& game, const Arguments& arguments) {
                          const std::string& expected = arguments.Word(0);
                          if (expected != "won" && expected != "lost")
                              throw PlayFailure("say won or lost, not {}", expected);
                          const auto reported = [] {
                              const QteBenchResult* bench = App::Find<QteBenchResult>();
                              return bench && bench->won.has_value();
                          };
                          if (!game.WaitFor(reported, arguments.Seconds(1, GameDriver::kDefaultPatience)))
                              throw PlayFailure("the game reported nothing");
                          const bool won = *App::Find<QteBenchResult>()->won;
                          if (won != (expected == "won"))
                              throw PlayFailure("the game was {}", won ? "won" : "lost");
                      });

Ref<Node> FirstShown(std::string_view name) {
    const auto shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

/// The baron's health, as its bar shows it, has come down to the smite's mark.
bool SmiteCue() {
    const Ref<Node> bar = FirstShown("HPBar");
    const Ref<Node> fill = FirstShown("HPBar/Fill");
    const Ref<Node> mark = FirstShown("HPBar/Mark");
    if (!bar || !fill || !mark)
        return false;
    const float width = bar->GetWorldRect().Size().x;
    const float markAt = (mark->GetWorld().origin.x - bar->GetWorldRect().min.x) / width;
    return fill->Get<Image>()->GetFill() <= markAt;
}

/// The tower's crystal shows this colour: blue is safe, red fires.
bool TowerCue(bool blue) {
    const Ref<Node> crystal = FirstShown("Turret/Crystal");
    if (!crystal)
        return false;
    const Color colour = crystal->Get<Image>()->GetColor();
    return blue ? colour.b > colour.r : colour.r > colour.b;
}

/// The arrow's tip is this close to the hero, in reference pixels.
bool ArrowCue(float distance) {
    const Ref<Node> arrow = FirstShown("ArrowRand/Arrow");
    const Ref<Node> holder = FirstShown("ArrowRand");
    if (!arrow || !holder)
        return false;
    return glm::length(arrow->GetWorld().origin - holder->GetWorld().origin) <= distance / 100;
}

const Verb
    kCue("cue CUE [S]",
         "Waits up to S seconds (30) for what a player of a quick-time game waits for: smite (the baron's "
         "health at the smite's mark), blue or red (the tower's colour), arrow (the arrow close to the "
         "hero), far (the arrow just launched).",
         [](GameDriver& game, const Arguments& arguments) {
             const std::string& cue = arguments.Word(0);
             const double seconds = arguments.Seconds(1, GameDriver::kDefaultPatience);
             std::function<bool()> seen;
             if (cue == "smite")
                 seen = SmiteCue;
             else if (cue == "blue" || cue == "red")
                 seen = [blue = cue == "blue"] { return TowerCue(blue); };
             else if (cue == "arrow")
                 seen = [] { return ArrowCue(72); };
             else if (cue == "far")
                 seen = [] { return FirstShown("ArrowRand/Arrow") && !FirstShown("Field/Warning"); };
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
                 const auto shakingBush = []() -> Ref<Node> {
                     const Ref<Node> marks = FirstShown("MOBAHandle_GrassGame_Grass/Marks");
                     return marks ? marks->GetParent() : Ref<Node>();
                 };
                 if (!game.WaitFor([&] { return static_cast<bool>(shakingBush()); },
                                   arguments.Seconds(1, GameDriver::kDefaultPatience)))
                     throw PlayFailure("no bush shook");
                 const Ref<Node> shaking = shakingBush();
                 Ref<Node> target = shaking;
                 if (which == "still")
                     for (const Ref<Node>& bush : Sight::FindShown("MOBAHandle_GrassGame_Grass"))
                         if (bush.Get() != shaking.Get())
                             target = bush;
                 const auto point = Sight::FindTapPoint(*target);
                 if (!point)
                     throw PlayFailure("the bush cannot be reached");
                 game.Tap(*point);
             });

const Verb kQteMatch(
    "qte-match MATCH",
    "Opens a match of a tournament as its screen does, to watch the little map and, with qte-board, "
    "the quick-time games in the match window.",
    [](GameDriver& game, const Arguments& arguments) {
        AssetBundleManager& bundles = AssetBundleManager::Instance();
        if (!bundles.HasAb(MOBAController::MOBAAssetbundle)) {
            bundles.LoadAssetbundleAsync(MOBAController::MOBAAssetbundle);
            game.WaitFor([&] { return bundles.HasAb(MOBAController::MOBAAssetbundle); });
        }
        MOBAController::Instance().OpenView(arguments.Word(0), {});
        game.Step();
    });

const Verb
    kQteBoard("qte-board",
              "In an open match window, starts the next quick-time game as a turn of the match does: the "
              "intro board, the game, and the result banner.",
              [](GameDriver& game, const Arguments&) {
                  if (!MOBAController::Instance().GetWindow())
                      throw PlayFailure("no match window is open: use qte-match first");
                  App::Provide<QteBenchResult>(std::make_shared<QteBenchResult>());
                  MOBAController::Instance().MGenRandNextQTE(Callback<bool>::Unowned([](bool won) {
                      if (QteBenchResult* bench = App::Find<QteBenchResult>())
                          bench->won = won;
                  }));
                  game.Step();
              });

const Verb kLittleMap("littlemap",
                      "Shows the little map of a match and starts its members, as the match window does.",
                      [](GameDriver& game, const Arguments&) {
                          Node& map = App::Get<Assets>()
                                          .GetTemplate("MOBALittleMapView")
                                          .Instantiate(Ref<Node>(QteStage()), Activity::Active);
                          const Ref<MOBALittleMapView> view = map.Get<MOBALittleMapView>();
                          view->Init();
                          view->StartSimulate();
                          game.Step();
                      });

} // namespace
} // namespace quorin
