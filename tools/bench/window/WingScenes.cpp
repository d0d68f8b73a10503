#include "WingScenes.h"

#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "playtest/GameDriver.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/popups/PopManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quorin {
// Named, since the folder's sources may be compiled as one unit.
namespace wing_steps {

constexpr int kFramesPerSecond = 60;
/// Longer than any screen of the walk takes to come up, even on a machine loaded far past its cores.
constexpr int kPatienceFrames = 60 * kFramesPerSecond;
/// A control that has just come up may still be sliding in; it is tapped once it has stood this long.
constexpr int kSteadyFrames = 20;

constexpr std::array<std::string_view, 5> kWingSubjects = {"team_base", "match", "flagship", "archer", "dig"};

/// The taps of each walk, in the play scripts' words, from the open hall of the rich game. Two words are the
/// bench's own: `answer` takes the first answer of the tactics board once it can be answered, and `turn 2`
/// waits for a match's second turn.
const std::map<std::string_view, std::string_view, std::less<>> kWalks = {
    // The team base with every area at its best look, two members sent to their drills.
    {"team_base", R"(dismiss
tap Btn_ZoneLeft
wait 2
dismiss
tap Tactic/Handle/Visible/Offer
until Pop_ESports_Train
tap Handle/Send
until StackPop_ESports_Train_SelectMember
tap M1/Train/Go
gone StackPop_ESports_Train_SelectMember
tap Close
gone Pop_ESports_Train
tap Team/Handle/Visible/Offer
until Pop_ESports_Train
tap Handle/Send
until StackPop_ESports_Train_SelectMember
tap M4/Train/Go
gone StackPop_ESports_Train_SelectMember
tap Close
gone Pop_ESports_Train
wait 3
dismiss
)"},
    // The next tournament, entered from the base's match button, in its second turn: the quick-time game that
    // opens the turn waits for the player's hold.
    {"match", R"(dismiss
tap Btn_ZoneLeft
wait 2
dismiss
tap Btn_Match
until Pop_ESportsSelectMatch
tap Enter
until Pop_ESportsInMatch
tap Start
until Window_MOBA
answer
turn 2
wait 3
)"},
    // The Chengdu flagship with its six floors, each in a style of its own, from the chain's map.
    {"flagship", R"(dismiss
tap Btn_Subbranch
until SubbranchMapView
wait 3
dismiss
tap City_ChengDu
until SubbranchFlagshipStoreView
wait 3
dismiss
)"},
    // The paper archer, the day's game of the VIP room, at its aim after the intro.
    {"archer", R"(dismiss
tap Btn_ZoneRight
wait 2
dismiss
tap Btn_VipChallengeGame
until Pop_VipRoomStartGame
tap StartGameButton
until Window_ArcherGame
wait 4
)"},
    // The street in front of the cafe, with its loop of traffic and sparrows; measured by hand only.
    {"street", R"(dismiss
tap Btn_Outside
until GameView_Outside
wait 3
)"},
    // The dig board from the PC upgrade popup, before the first dig.
    {"dig", R"(dismiss
tap Btn_PCLevelUp
until Pop_PCLevelUp
tap Dig
until GameView_HardwareGame
wait 3
)"},
};

bool IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

void TapAt(Vec2 point) {
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
        App::Get<Input>().Push({.kind = kind, .position = Sight::FlipY(point)});
}

std::optional<Vec2> TapPointOf(std::string_view name) {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (const std::optional<Vec2> point = Sight::FindTapPoint(*node))
            return point;
    return std::nullopt;
}

/// The first answer of the first turn's tactics board, once the board takes answers.
std::optional<Vec2> TacticsAnswer() {
    const Ref<Node> view = MOBAController::Instance().TacticsBoard().CurrentView();
    const Ref<MOBAEventFirstNormalView> board = view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
    if (!board || !board->IsReadyForClick())
        return std::nullopt;
    const Ref<Node> answer = view->FindDescendant("Answer1");
    return answer ? Sight::FindTapPoint(*answer) : std::nullopt;
}

} // namespace wing_steps

using namespace wing_steps;

std::span<const std::string_view> WingSubjects() {
    return kWingSubjects;
}

bool HasWalk(std::string_view subject) {
    return kWalks.contains(subject);
}

void FurnishWings(const std::filesystem::path& data) {
    std::ifstream rich(QUORIN_SOURCE_DIR "/tests/monkey/rich_game.play");
    if (!rich)
        throw std::runtime_error("the rich game's script is not in the source tree");
    std::stringstream setup;
    for (std::string line; std::getline(rich, line);)
        if (!line.starts_with("monkey "))
            setup << line << '\n';
    // The script begins with a new player.
    if (std::filesystem::exists(data) && !std::filesystem::is_empty(data))
        throw std::runtime_error(data.string() + " is not empty");
    GameDriver game;
    game.Options().game.dataFolder = data;
    // The script plays some minutes of game time within seconds; begun an hour ago, its saves lie in the past
    // of the windows that load them, as a returning player's do.
    constexpr std::int64_t kHourAgo = 3600;
    game.Options().now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() -
        kHourAgo;
    game.Options().out = std::make_shared<std::ofstream>();
    game.Launch();
    PlayScript(game, setup, "rich_game.play");
    // The game of the day, as drawn by the VIP room's start popup: one that stands at its aim untouched.
    VipRoomUserData& room = GameDataManager::VipRoomUserData();
    room.ResetGameID();
    room.VipGameID = "Game1001";
    room.SaveData();
    game.Wait(1);
    game.Quit();
}

WingWalk::WingWalk(std::string_view subject) : m_Subject(subject) {
    const auto walk = kWalks.find(subject);
    if (walk == kWalks.end())
        throw std::runtime_error(Format("no walk to {}", subject));
    m_Lines = walk->second;
}

bool WingWalk::Step() {
    while (m_Line < m_Lines.size()) {
        const std::size_t end = m_Lines.find('\n', m_Line);
        const std::string_view line = std::string_view(m_Lines).substr(m_Line, end - m_Line);
        const std::size_t blank = line.find(' ');
        const std::string_view verb = line.substr(0, blank);
        const std::string_view argument = blank == std::string_view::npos ? "" : line.substr(blank + 1);
        if (!StepLine(verb, argument)) {
            if (++m_Frames > kPatienceFrames)
                throw std::runtime_error(Format("the walk to {} waits too long at \"{}\"", m_Subject, line));
            return false;
        }
        m_Line = end == std::string::npos ? m_Lines.size() : end + 1;
        m_Frames = 0;
        m_FramesShown = 0;
        // A tap or a wait gives the game its frame before the next line.
        if (verb == "tap" || verb == "answer" || verb == "wait")
            return false;
    }
    return true;
}

bool WingWalk::StepLine(std::string_view verb, std::string_view argument) {
    if (verb.empty())
        return true;
    if (verb == "dismiss") {
        PopManager::Instance().ClearProcess(true);
        return true;
    }
    if (verb == "wait")
        return m_Frames >= static_cast<int>(std::stod(std::string(argument)) * kFramesPerSecond);
    if (verb == "until")
        return IsShown(argument);
    if (verb == "gone")
        return !IsShown(argument);
    if (verb == "turn") {
        const MOBAModel& match = MOBAController::Instance().model();
        return !match.isGameRunning.Get() || match.gameTurn.Get() >= MOBAGameTurnState::Turn2_Tactics;
    }
    if (verb == "tap" || verb == "answer") {
        const std::optional<Vec2> point = verb == "tap" ? TapPointOf(argument) : TacticsAnswer();
        m_FramesShown = point ? m_FramesShown + 1 : 0;
        if (m_FramesShown < kSteadyFrames)
            return false;
        TapAt(*point);
        return true;
    }
    throw std::runtime_error(Format("the walk to {} has no step {}", m_Subject, verb));
}

} // namespace quorin
