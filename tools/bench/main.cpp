// Sets up each busy scene of the game (the busiest hall, the arcade games, the dig board, the whole team
// base, a match in its second turn, the city map, a six-floor flagship and a duel) and prints one "name
// value" line per figure. A benchmark, not a test: it judges nothing, and its figures are read against the
// targets in docs/MEASURES.md.
#include "bench/JsonBench.h"
#include "bench/PeakMemory.h"
#include "bench/SaveBench.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "characters/movement/INavCharacterBridge.h"
#include "config/people/CustomerCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/draw/Camera.h"
#include "engine/draw/list/ScenePainter.h"
#include "engine/host/desktop/Window.h"
#include "engine/host/render/Renderer.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBAEnums.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "minigames/dig/GameView_HardwareGame.h"
#include "minigames/dig/HardwareGameController.h"
#include "minigames/vip/MiniGameController.h"
#include "playtest/ArcadePilots.h"
#include "playtest/EnterGame.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/views/GameViewManager.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr glm::ivec2 kWindowSize{640, 1138};
constexpr int kMeasuredFrames = 600;
constexpr double kHeadlessGameSeconds = 120;
constexpr int kFewCustomers = 20;
constexpr int kManyCustomers = 200;
/// Before the crowd has thinned out.
constexpr int kCrowdFrames = 120;
constexpr int kDrops = 30;
/// A large save: many small objects, as in a long-played bag.
constexpr std::size_t kLargeSaveBytes = 3'400'000;
/// A record of many keys, as a damaged, edited or restored save can hold: timed written, and at a quit.
constexpr int kManyKeys = 160'000;
constexpr int kManyKeysToQuitWith = 400'000;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void Print(std::string_view name, double value) {
    std::cout << name << ' ' << Format("{:.3f}", value) << '\n' << std::flush;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// The floor: a window of the same size that shows one cleared picture, and nothing else.
struct BareWindow {
    double firstFrameMs = 0;
    double memoryMib = 0;
};

BareWindow MeasureBareWindow() {
    const auto start = Stopwatch::now();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Quorin", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWindowSize.x, kWindowSize.y, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer)
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const BareWindow bare{.firstFrameMs = MillisecondsSince(start), .memoryMib = PeakMemoryMib()};
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return bare;
}

/// Lines of the play scripts' language, one after another, as the scenarios write them.
void RunAll(GameDriver& game, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        PlayLine(game, line);
}

/// All in one frame. Those who find the line full leave again, so a crowd lasts only a while.
void SendCustomers(GameDriver& game, int count) {
    const std::vector<const CustomerCfg*> kinds = GameDataManager::CustomerCfgs().GetSimpleCustomerCfgsList();
    for (int customer = 0; customer < count; ++customer)
        GameFactoryManager::CustomerFactory().SpawnCustom_ByPublicity(
            kinds.at(static_cast<std::size_t>(customer) % kinds.size())->ID);
    game.Step();
}

/// A full hall turns newcomers away at the door, so a crowd of two hundred can only be had by sending
/// them walking across the floor.
void SendStrollers(GameDriver& game, int count) {
    const std::vector<const CustomerCfg*> kinds = GameDataManager::CustomerCfgs().GetSimpleCustomerCfgsList();
    const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
    for (int customer = 0; customer < count; ++customer) {
        const Ref<CustomerNode> stroller = GameFactoryManager::CustomerFactory().SpawnCustom(
            kinds.at(static_cast<std::size_t>(customer) % kinds.size())->ID);
        if (stroller)
            stroller->GetNav().AddDestination(hall->GetWanderPoint_Rand(), Callback<>::Unowned([] {}), false);
    }
    game.Step();
}

/// Far enough apart that none joins another.
void DropCoins(GameDriver& game) {
    constexpr int kColumns = 6;
    const Rect area = Camera::VisibleArea();
    for (int drop = 0; drop < kDrops; ++drop) {
        const Vec2 share(0.12f + 0.15f * static_cast<float>(drop % kColumns),
                         0.3f + 0.1f * static_cast<float>(drop / kColumns));
        GameFactoryManager::GoodsFactory().CreateDropAwardInstance(DropAbleAwardType::Coins, 10,
                                                                   area.PointAt(share));
    }
    game.Step();
}

double CountCustomers() {
    return static_cast<double>(GameFactoryManager::CustomerFactory().HallCustoms().size());
}

struct FrameFigures {
    std::vector<double> milliseconds;
    std::size_t mostBatches = 0;
};

/// A frame as the player's device runs it: the game's step, and the draw list that the renderer takes.
/// `player`, when given, looks at the last frame and may queue a tap before the next one.
FrameFigures MeasureFrames(GameDriver& game, int frames = kMeasuredFrames,
                           const std::function<void()>& player = {}) {
    ScenePainter painter;
    FrameFigures figures;
    for (int frame = 0; frame < frames; ++frame) {
        if (player)
            player();
        const auto start = Stopwatch::now();
        game.Step();
        const DrawList& list = painter.Paint(Vec2(kWindowSize), Pace::Running);
        figures.milliseconds.push_back(MillisecondsSince(start));
        figures.mostBatches = std::max(figures.mostBatches, list.GetBatches().size());
    }
    return figures;
}

/// A scene's three figures, each named after the scene.
void PrintScene(std::string_view scene, const FrameFigures& figures) {
    Print(Format("{0}_frame_median_ms", scene), Percentile(figures.milliseconds, 0.5));
    Print(Format("{0}_frame_p99_ms", scene), Percentile(figures.milliseconds, 0.99));
    Print(Format("{0}_draw_calls", scene), static_cast<double>(figures.mostBatches));
}

/// The longest frame of each screen's first opening, in a game that has just started.
double MeasureWorstFirstOpening(GameDriver& game) {
    double worst = 0;
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        game.Away(0);
        game.TakeLongestFrame();
        ScreenSample::Open(game, name);
        worst = std::max(worst, game.TakeLongestFrame());
        ScreenSample::Close(game.Until(name));
        game.Wait(0.2);
    }
    return worst * 1000;
}

/// A tap within the coming frame, down and up together, as a quick finger makes it.
void QueueTap() {
    for (const InputEvent::Kind kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
        App::Get<Input>().Push({.kind = kind, .position = Sight::FlipY(kArcadeTapPoint)});
}

/// Someone at the game who keeps it going: the games that end by themselves when left alone get a player by
/// eye; the others are in play while nobody taps.
std::function<void()> ArcadePlayer(std::string_view id) {
    constexpr double kFrameSeconds = 1.0 / 60;
    constexpr double kPerfectLead = 0.2;
    if (id == "Game1004")
        return [pilot = std::make_shared<FlyingPilot>()] {
            if (pilot->Watch(kFrameSeconds).tap)
                QueueTap();
        };
    if (id == "Game1005")
        return [pilot = std::make_shared<HopPilot>(kPerfectLead)] {
            if (pilot->Watch())
                QueueTap();
        };
    return {};
}

/// Each arcade game that is in, in play after its intro, over the busy hall. The share of frames in play
/// says whether the figures are those of a game or of its result panel.
void MeasureArcadeGames(GameDriver& game) {
    constexpr double kIntroSeconds = 4.5;
    constexpr int kArcadeFrames = 300;
    for (const char* id : {"Game1001", "Game1002", "Game1003", "Game1004", "Game1005"}) {
        MiniGameController& games = MiniGameController::Instance();
        if (!games.HasGame(id))
            continue;
        games.StartGame(id, Callback<const MiniGamePlayResultModel&>::Unowned([](const auto&) {}));
        game.Wait(kIntroSeconds);
        const ISubMiniGameController* controller = games.GetController(id);
        int inPlay = 0;
        const std::function<void()> player = ArcadePlayer(id);
        const FrameFigures play = MeasureFrames(game, kArcadeFrames, [&] {
            inPlay += controller && controller->IsPlaying() &&
                      Sight::FindShown("MiniGameCommonResultPanel").empty();
            if (player)
                player();
        });
        PrintScene(Format("arcade_{0}", id), play);
        Print(Format("arcade_{0}_frames_in_play_percent", id), 100.0 * inPlay / kArcadeFrames);
        games.CloseGame(id);
        game.Wait(0.5);
    }
}

/// The dig board in play over the busy hall, a cell dug every few frames while the treasures fly.
void MeasureDigBoard(GameDriver& game) {
    constexpr int kDigFrames = 300;
    constexpr int kFramesPerTap = 12;
    HardwareGameController& dig = HardwareGameController::Instance();
    dig.OpenView();
    game.Wait(3.5);
    FrameFigures play;
    for (int frame = 0; frame < kDigFrames; frame += kFramesPerTap) {
        dig.AddHandleCount(1);
        const int cells = static_cast<int>(dig.Board().Cells().size());
        for (int cell = 0; cell < cells; ++cell)
            if (dig.Board().Cells()[cell].CurHP() > 0) {
                const auto view = GameViewManager::Instance().GetActive<GameView_HardwareGame>(
                    GameViewName::GameView_HardwareGame);
                if (const Ref<Node> node = view ? view->GetCell(cell) : Ref<Node>())
                    node->Get<UIButton>()->Click();
                break;
            }
        const FrameFigures some = MeasureFrames(game, kFramesPerTap);
        play.milliseconds.insert(play.milliseconds.end(), some.milliseconds.begin(), some.milliseconds.end());
        play.mostBatches = std::max(play.mostBatches, some.mostBatches);
    }
    PrintScene("dig_board", play);
    dig.SetState(HardwareGameStateEnum::GameFinish);
    dig.CloseView();
    game.Wait(1);
}

/// An area of the team base: where its build button sits, its entry in the team's list of areas, and how
/// many purchases take it from its first look to its best.
struct BaseArea {
    std::string_view place;
    std::string_view entry;
    int upgrades;
    bool comesWithTheWing = false;
};

/// The team base opened from the hall, every area built and raised to its best look, and two members at
/// their drills, by the player's taps.
void BuildWholeWing(GameDriver& game) {
    RunAll(game, {"dismiss", "give goods_vip 9000", "give goods_gold 900000000", "give item3002 40", "wait 1",
                  "drag 100 600 600 600", "wait 2"});
    RunAll(game, {"tap Btn_UnlockESports", "wait 2", "dismiss"});
    constexpr BaseArea kAreas[] = {
        {"Replay", "A1", 5}, {"Tactic", "A2", 5},      {"Reaction", "A3", 5},
        {"Gym", "A4", 5},    {"Sponsor", "A7", 3},     {"Screen", "A8", 3},
        {"Trophy", "A9", 3}, {"Coach", "A5", 5, true}, {"Desks", "A6", 3, true},
    };
    const auto shown = [](std::string_view name) { return !Sight::FindShown(name).empty(); };
    for (const BaseArea& area : kAreas) {
        if (!area.comesWithTheWing) {
            PlayLine(game, Format("tap {0}/Build/Visible", area.place));
            RunAll(game, {"until StackPop_ESports_AreaBuild", "tap Buttons/Buy",
                          "gone StackPop_ESports_AreaBuild", "wait 0.5", "dismiss"});
        }
        RunAll(game, {"tap Btn_Team", "until Pop_ESports_AreaAndTeamMember", "tap Tabs/Areas"});
        PlayLine(game, Format("tap Areas/{0}", area.entry));
        PlayLine(game, "until StackPop_ESports_AreaBuild");
        // The popup closes by itself at the area's best look.
        for (int upgrade = 0; upgrade < area.upgrades && shown("StackPop_ESports_AreaBuild"); ++upgrade)
            RunAll(game, {"tap Buttons/Buy", "wait 0.5"});
        if (shown("StackPop_ESports_AreaBuild"))
            throw PlayFailure("the area {} is not at its best look", area.place);
        RunAll(game, {"wait 0.5", "dismiss"});
    }
    for (const auto& [place, member] : {std::pair{"Tactic", "M1"}, std::pair{"Team", "M4"}}) {
        PlayLine(game, Format("tap {0}/Handle/Visible/Offer", place));
        RunAll(game,
               {"until Pop_ESports_Train", "tap Handle/Send", "until StackPop_ESports_Train_SelectMember"});
        PlayLine(game, Format("tap {0}/Train/Go", member));
        RunAll(game, {"gone StackPop_ESports_Train_SelectMember", "tap Close", "gone Pop_ESports_Train"});
    }
    // The cafe's news of games that it can now afford runs out after a while.
    RunAll(game, {"wait 20", "dismiss", "wait 1", "dismiss", "wait 1"});
}

bool InSecondTurn() {
    const MOBAGameTurnState turn = MOBAController::Instance().model().gameTurn.Get();
    return turn == MOBAGameTurnState::Turn2_Tactics || turn == MOBAGameTurnState::Turn2_Running;
}

/// The team's first tournament entered from the base's match button, measured in its second turn, after the
/// quick-time game that opens it; then played to its end. The share of frames in that turn says whether the
/// figures are those of the second turn.
void MeasureMatchInSecondTurn(GameDriver& game) {
    constexpr int kMatchFrames = 300;
    RunAll(game, {"dismiss", "tap Btn_Match", "until Pop_ESportsSelectMatch", "tap Enter",
                  "until Pop_ESportsInMatch", "tap Start", "until Window_MOBA", "tactic win", "quicktime win",
                  "wait 1"});
    int inSecondTurn = 0;
    const FrameFigures match = MeasureFrames(game, kMatchFrames, [&] { inSecondTurn += InSecondTurn(); });
    PrintScene("match", match);
    Print("match_frames_in_turn2_percent", 100.0 * inSecondTurn / kMatchFrames);
    RunAll(game, {"quicktime win", "until Claim 120", "tap Claim", "gone Window_MOBA 10", "dismiss"});
}

/// The chain's scenes, reached as a player reaches them: the city map, a duel with a rival in Chengdu fought
/// on Auto, and the flagship with all six floors built and raised a level.
void MeasureChain(GameDriver& game) {
    RunAll(game, {"dismiss", "won match_1004", "tap Btn_Subbranch", "until SubbranchMapView", "wait 3",
                  "dismiss", "wait 1"});
    PrintScene("city_map", MeasureFrames(game));

    RunAll(game, {"dismiss", "tap City_ChengDu", "until Pop_SubbranchUnlockCity", "tap BuyFlagship", "wait 2",
                  "dismiss", "tap City_ChengDu", "until SubbranchFlagshipStoreView", "wait 3", "dismiss",
                  "beaten ChengDu 7", "shards itemShopMgr3001 1", "shards itemShopMgr3002 1",
                  "shards itemShopMgr3003 1", "shards itemShopMgr3004 1", "shards itemShopMgr3005 1"});
    // Each new manager is shown in a popup of its own, which the player taps away.
    for (int manager = 0; manager < 5; ++manager)
        RunAll(game, {"until StackPop_SubbranchNewShopManagerUnlock/Hint",
                      "tap StackPop_SubbranchNewShopManagerUnlock/Hint"});
    RunAll(game, {"wait 1",
                  "dismiss",
                  "tap Btn_Rivals",
                  "until Window_SubbranchEnemyStoreMapView",
                  "wait 2",
                  "dismiss",
                  "wait 0.5",
                  "dismiss",
                  "tap SubbranchEnemyStoreMapItemView_ChengDu_TianFuGuangChang",
                  "until SubbranchEnemyStoreChallengeView",
                  "tap Body/Challenge",
                  "until Pop_SubbranchPK",
                  "wait 5.5",
                  "tap Row_0/Item1/TeamList_Panel",
                  "tap Row_0/Item2/TeamList_Panel",
                  "tap Row_1/Item1/TeamList_Panel",
                  "tap Row_1/Item2/TeamList_Panel",
                  "tap Row_2/Item1/TeamList_Panel",
                  "tap Auto",
                  "wait 0.5"});
    // The duel's rounds, fought on Auto against stronger rivals, last about sixteen seconds.
    PrintScene("duel", MeasureFrames(game));
    RunAll(game, {"until Leave 30", "tap Leave", "until Window_SubbranchEnemyStoreMapView",
                  "gone Pop_SubbranchPK", "dismiss", "tap Btn_Flagship", "until SubbranchFlagshipStoreView",
                  "wait 3", "dismiss", "rivals ChengDu", "give goods_reputation 400",
                  "give goods_diamond 1000000", "wait 1", "dismiss"});
    for (int floor = 0; floor < 6; ++floor) {
        PlayLine(game, Format("tap StorefrontsView_{0}/Build", floor));
        PlayLine(game, "until Pop_SubbranchStyleSelectList");
        PlayLine(game, Format("tap Style_{0}/Build", 5 - floor));
        RunAll(game, {"wait 1", "dismiss"});
    }
    RunAll(game, {"wait 200", "dismiss"});
    for (int floor = 0; floor < 6; ++floor)
        PlayLine(game, Format("tap StorefrontsView_{0}/Price", floor));
    RunAll(game, {"wait 30", "dismiss", "wait 1", "dismiss", "wait 1"});
    PrintScene("flagship", MeasureFrames(game));
    RunAll(game, {"dismiss", "tap Btn_Hall", "until Btn_Subbranch"});
}

void Bench() {
    const BareWindow bare = MeasureBareWindow();
    Print("bare_first_frame_ms", bare.firstFrameMs);
    Print("bare_rss_mib", bare.memoryMib);

    GameDriver game;
    game.Options().game.screenSize = kWindowSize;
    auto start = Stopwatch::now();
    game.Launch();
    game.Step();
    {
        Window window(Window::Mode::Offscreen, kWindowSize);
        Renderer renderer(window.Handle(), /*waitsForDisplay=*/false);
        renderer.Draw();
        Print("first_frame_ratio", MillisecondsSince(start) / bare.firstFrameMs);
    }

    // Each from a game that has just started, as the player first meets it.
    Print("popup_open_worst_ms", MeasureWorstFirstOpening(game));

    game.Away(0);
    EnterGame(game);
    BuyEverything(game);
    game.Away(60);
    game.Until("Btn_EnterGame");
    game.Wait(1);
    start = Stopwatch::now();
    EnterGameAsNewcomer(game);
    Print("load_to_hall_ms", MillisecondsSince(start));

    PlayLine(game, "dismiss");
    SendCustomers(game, kFewCustomers);
    game.Wait(40);
    SendCustomers(game, kFewCustomers - static_cast<int>(CountCustomers()));
    game.Wait(1);
    DropCoins(game);
    const FrameFigures busy = MeasureFrames(game);
    Print("customers_busy", CountCustomers());
    Print("frame_median_ms", Percentile(busy.milliseconds, 0.5));
    Print("frame_p99_ms", Percentile(busy.milliseconds, 0.99));
    Print("draw_calls", static_cast<double>(busy.mostBatches));
    MeasureArcadeGames(game);
    MeasureDigBoard(game);

    start = Stopwatch::now();
    game.Wait(kHeadlessGameSeconds);
    Print("headless_speed", kHeadlessGameSeconds * 1000 / MillisecondsSince(start));

    SendStrollers(game, kManyCustomers - static_cast<int>(CountCustomers()));
    game.Wait(0.5);
    Print("customers_crowded", CountCustomers());
    const FrameFigures crowded = MeasureFrames(game, kCrowdFrames);
    Print("scale_ratio", Percentile(crowded.milliseconds, 0.5) / Percentile(busy.milliseconds, 0.5));

    Print("rss_over_bare_mib", PeakMemoryMib() - bare.memoryMib);
    game.Quit();

    // The wings' scenes, one after the other in a new game of their own: the goods and the won cups that
    // open each are given (`give`, `won`, `beaten`), and the screens are reached by taps.
    {
        GameDriver wings;
        wings.Options().game.screenSize = kWindowSize;
        // What the verbs say of the matches they play would come between the figures.
        wings.Options().out = std::make_shared<std::ofstream>();
        wings.Launch();
        PlayLine(wings, "enter");
        BuildWholeWing(wings);
        PrintScene("whole_wing", MeasureFrames(wings));
        MeasureMatchInSecondTurn(wings);
        MeasureChain(wings);
        wings.Quit();
    }

    Print("json_mb_per_s", MeasureJsonMegabytesPerSecond(kLargeSaveBytes));
    Print("json_write_mb_per_s", MeasureJsonWriteMegabytesPerSecond(kManyKeys));
    Print("quit_with_large_record_ms", MeasureQuitWithLargeRecordMilliseconds(kManyKeysToQuitWith));
}

} // namespace
} // namespace quorin

int main() {
    try {
        quorin::Bench();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
