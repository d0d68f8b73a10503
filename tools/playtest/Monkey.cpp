#include "playtest/Monkey.h"

#include "config/hall/InBagItemCfgs.h"
#include "core/lifecycle/GameLifecycle.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "devtools/panel/DevelopeManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Saturate.h"
#include "engine/draw/Screen.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/manager/GuideManager.h"
#include "playtest/EnterGame.h"
#include "playtest/Follower.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/PlayerHands.h"
#include "playtest/QtePlayer.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/ScreenNames.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/WindowBase.h"
#include "ui/views/WindowManager.h"

#include <array>
#include <map>
#include <sstream>
#include <utility>

namespace quorin {
namespace {

/// How often, in moves, it makes sure that it could still get home, and that the counts hold.
constexpr std::int64_t kWayHomeEvery = 250;
/// How often, in moves, it makes sure that the screen on top lets it out.
constexpr std::int64_t kLeaveEvery = 50;
/// How many random taps it makes, before the back key, for the screen on top to change.
constexpr int kTapsToLeave = 30;
constexpr double kGlimpseSeconds = 0.3;
/// Where the developer's log viewer has its close button.
constexpr Vec2 kLogViewerClose(90, 45);
constexpr std::int64_t kCountsEvery = 20;
/// Rounds of the checks due at the end, each of which a quit may break off.
constexpr int kMostRoundsOfChecks = 5;
/// How many taps it takes at most to get from wherever it is back to the bare hall.
constexpr int kMostTapsHome = 60;
/// How long a tutorial may take to the end, when it is the way home; a match too.
constexpr double kTutorialPatience = 600;
constexpr double kMatchPatience = 600;
constexpr double kLookAroundSeconds = 0.6;
/// How long it watches a control's own run at most, on the way home: the prize wheel's spin takes five.
constexpr double kLongestRunSeconds = 8;
/// How long before midnight it sets the clock, and how long it then plays on.
constexpr std::int64_t kSecondsBeforeMidnight = 5;
constexpr double kSecondsAfterMidnight = 10;
constexpr std::int64_t kSecondsADay = 24 * 3600;
/// Longest time away after a quit: long enough to cross days and fill idle income.
constexpr double kLongestAbsence = 2 * kSecondsADay;

/// What a button that leads out of a screen is called.
constexpr std::array<std::string_view, 6> kWaysOut = {"close", "back", "return", "cancel", "mask", "ok"};

bool LeadsOut(const Node& node) {
    std::string name = node.GetName();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The wings' own way home is named for the hall alone: a part of a name would also find "challenge".
    return name == "btn_hall" || std::ranges::any_of(kWaysOut, [&](std::string_view word) {
               return name.find(word) != std::string::npos;
           });
}

/// The windows that the hall itself shows, under whatever else is open.
bool IsHallWindow(WindowName name) {
    return name == WindowName::Null || name == WindowName::Window_Start || name == WindowName::Window_Main;
}

/// The windows of the wings that are open, and the views other than the hall's.
std::string OpenWingScreens() {
    std::string open;
    for (const WindowName name : EnumValues<WindowName>())
        if (const Ref<WindowBase> window = WindowManager::Instance().GetActive<WindowBase>(name);
            !IsHallWindow(name) && window && window->IsOpen())
            open += Format(" {}", EnumName(name));
    for (const Ref<GameViewBase>& view : GameViewManager::Instance().GetOpenViews())
        if (view && view->GetGameViewName() != GameViewName::GameView_Main &&
            view->GetGameViewName() != GameViewName::GameView_Outside)
            open += Format(" {}", EnumName(view->GetGameViewName()));
    return open;
}

bool IsDeveloperToolOpen() {
    const Ref<DevelopeManager> tools = DevelopeManager::Find();
    return tools && (tools->IsOpen() || tools->IsLogViewerOpen());
}

/// A match runs, or its window still shows what it paid.
bool IsMatchOpen() {
    return MOBAController::Instance().IsPlaying() || !Sight::FindShown("Window_MOBA").empty();
}

/// The controls that taps reach now, by their paths.
std::set<std::string> ReachedControls() {
    std::set<std::string> paths;
    for (const Sight::TapTarget& target : Sight::FindTapTargets())
        paths.insert(target.node->GetPath());
    return paths;
}

bool IsQuitAsked(const GameDriver& game) {
    return game.IsRunning() && App::Get<Device>().IsQuitRequested();
}

} // namespace

void Monkey::Play(std::int64_t moves) {
    for (std::int64_t move = 0; move < moves; ++move) {
        const bool isMoveMade = SurviveQuit([this] { MakeMove(); });
        ++m_Tally.moves;
        m_Due.counts = m_Due.counts || move % kCountsEvery == 0;
        m_Due.screenLeft = m_Due.screenLeft || (move + 1) % kLeaveEvery == 0;
        m_Due.wayHome = m_Due.wayHome || (move + 1) % kWayHomeEvery == 0 || move + 1 == moves;
        // A quit on the move brought the player back to the title: what fell due looks at the next move's
        // screen instead.
        if (isMoveMade)
            RunDueChecks();
    }
    // A quit on the last move, or in the middle of a check, leaves them to run in the game started again.
    for (int round = 0; round < kMostRoundsOfChecks && m_Due.IsAny(); ++round)
        RunDueChecks();
    if (m_Due.IsAny())
        throw PlayFailure("every round of the checks due at the end ended in a quit");
    CheckCounts();
}

bool Monkey::SurviveQuit(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const PlayFailure&) {
        // The player found the button that quits: he starts the game again.
        if (!IsQuitAsked(m_Game))
            throw;
        ++m_Tally.quits;
        m_Game.Away(Between(0, kLongestAbsence));
        ComeBackIn();
        return false;
    }
}

void Monkey::RunDueChecks() {
    // Each runs to its end or stays due, and one that a quit broke off leaves the rest for later.
    const auto run = [this](bool& isDue, const std::function<void()>& check) {
        if (isDue && SurviveQuit(check))
            isDue = false;
        return !isDue;
    };
    if (run(m_Due.counts, [this] { CheckCounts(); }) &&
        run(m_Due.screenLeft, [this] { CheckTheScreenCanBeLeft(); }))
        run(m_Due.wayHome, [this] { FindTheWayHome(); });
}

std::string Monkey::Summary() const {
    const Tally& t = m_Tally;
    return Format("{} moves: {} taps, {} drags, {} waits, {} back keys, {} pauses, {} midnights, {} quits, "
                  "{} panel keys; {} screens left by random taps, {} times back in the bare hall",
                  t.moves, t.taps, t.drags, t.waits, t.backs, t.pauses, t.midnights, t.quits, t.keys,
                  t.screensLeft, t.wayHomes);
}

void Monkey::MakeMove() {
    // Out of a thousand.
    const int roll = Below(1000);
    if (roll < 450)
        TapAControl();
    else if (roll < 600)
        TapAnywhere();
    else if (roll < 680)
        Drag();
    else if (roll < 850)
        Wait();
    else if (roll < 920)
        PressBack();
    else if (roll < 955)
        Pause();
    else if (roll < 960)
        PressPanelKey();
    else if (roll < 985)
        LetMidnightPass();
    else
        QuitAndReturn();
}

void Monkey::TapAControl() {
    const std::vector<Sight::TapTarget> targets = Sight::FindTapTargets();
    if (targets.empty())
        return TapAnywhere();
    m_Game.Tap(targets.at(static_cast<std::size_t>(Below(static_cast<int>(targets.size())))).point);
    ++m_Tally.taps;
}

void Monkey::TapAnywhere() {
    const Vec2 size = App::Get<Screen>().GetSize();
    m_Game.Tap(Vec2(Between(0, size.x), Between(0, size.y)));
    ++m_Tally.taps;
}

void Monkey::Drag() {
    const Vec2 size = App::Get<Screen>().GetSize();
    const Vec2 from(Between(0, size.x), Between(0, size.y));
    const Vec2 to(Between(0, size.x), Between(0, size.y));
    m_Game.Drag(from, to);
    ++m_Tally.drags;
}

void Monkey::Wait() {
    // Mostly a glance, now and then long enough for customers to come and go.
    m_Game.Wait(Below(10) == 0 ? Between(5, 60) : Between(0.05, 2));
    ++m_Tally.waits;
}

void Monkey::PressBack() {
    m_Game.Send({.kind = InputEvent::Kind::BackKey});
    ++m_Tally.backs;
}

void Monkey::Pause() {
    m_Game.Pause(Below(4) == 0 ? Between(600, 4 * 3600) : Between(1, 30));
    ++m_Tally.pauses;
}

void Monkey::LetMidnightPass() {
    const Clock& clock = App::Get<Clock>();
    const std::int64_t local = clock.UnixSeconds() + clock.UtcOffsetSeconds();
    const std::int64_t untilMidnight = kSecondsADay - local % kSecondsADay;
    m_Game.SetWallClock(SaturatingAdd(clock.UnixSeconds(), untilMidnight - kSecondsBeforeMidnight));
    m_Game.Wait(kSecondsAfterMidnight);
    ++m_Tally.midnights;
}

void Monkey::QuitAndReturn() {
    ++m_Tally.quits;
    m_Game.Away(Below(3) == 0 ? Between(3600, kLongestAbsence) : Between(0, 120));
    ComeBackIn();
}

void Monkey::PressPanelKey() {
    // Only a developer build opens its panel with it; a player's build does nothing.
    App::Get<Input>().Push({.kind = InputEvent::Kind::Key, .text = "F12"});
    m_Game.Wait(kGlimpseSeconds);
    ++m_Tally.keys;
}

bool Monkey::LeaveDeveloperTool() {
    // The log viewer closes by its button at the top left, the panel by its key.
    const Ref<DevelopeManager> tools = DevelopeManager::Find();
    if (tools && tools->IsLogViewerOpen()) {
        m_Game.Tap(kLogViewerClose);
        return true;
    }
    if (!IsDeveloperToolOpen())
        return false;
    PressPanelKey();
    return true;
}

void Monkey::ComeBackIn() {
    EnterGameAsNewcomer(m_Game);
}

void Monkey::FindTheWayHome() {
    // The controls tapped on each screen that closed nothing. None of them is tried there again, so that
    // neither a false friend among the names nor a control that opens what was just closed can hold it; once
    // all have been tried on a screen, the back key comes before a second round. A control that opened
    // nothing over the screen but changed what it offers (a wheel's spin, with its close hidden until the
    // free spins are spent) moved it on, and may be tapped again.
    std::map<std::string, std::set<std::string>> tried;
    struct Tried {
        std::string screen;
        std::string control;
        int depth = 0;
        std::set<std::string> controls;
    };
    std::optional<Tried> last;
    const double matchEnd = TimePlayed() + kMatchPatience;
    for (int tap = 0; tap < kMostTapsHome; ++tap) {
        m_Game.Wait(kLookAroundSeconds);
        if (last &&
            (Depth() > last->depth || (Depth() == last->depth && ReachedControls() == last->controls)))
            tried[last->screen].insert(last->control);
        last.reset();
        if (IsHome()) {
            ++m_Tally.wayHomes;
            return;
        }
        // The developer's tools lie over everything, the phone's own dialog too; that dialog, such as the one
        // that asks before the game is left, comes next.
        if (LeaveDeveloperTool())
            continue;
        if (!Sight::FindShown("SystemDialog").empty()) {
            m_Game.Tap("SystemDialog/Panel/Body/Buttons/First");
            continue;
        }
        // An advert takes every tap until it ends; a player in a hurry skips it.
        if (!Sight::FindShown("HouseAdvert").empty()) {
            TapIfShown(m_Game, "HouseAdvert/Skip");
            continue;
        }
        if (GameLifecycle::IsGameInied() && !GuideManager::Instance().IsIdle()) {
            // A tutorial is the way out: do what it asks, to its end.
            Follower(m_Game).Follow(kTutorialPatience);
            continue;
        }
        // A match has no way out but its end, longer off than the taps home take: he plays it out.
        if (GameLifecycle::IsGameInied() && IsMatchOpen() && Depth() == 0 && TimePlayed() < matchEnd) {
            PlayMatchOut(matchEnd);
            continue;
        }
        const std::string screen = Format("{} {}", DescribeScreen(), Depth());
        std::set<std::string>& triedHere = tried[screen];
        const std::optional<Sight::TapTarget> target = PickWayOut(triedHere);
        if (!target) {
            triedHere.clear();
            PressBack();
            continue;
        }
        last = Tried{screen, target->node->GetPath(), Depth(), ReachedControls()};
        m_Game.Tap(target->point);
        WaitWhileItRuns(screen, last->control);
    }
    std::ostringstream screen;
    Sight::Dump(screen);
    throw PlayFailure("no {} taps lead from {} back to the hall; the screen holds:\n{}", kMostTapsHome,
                      DescribeScreen(), screen.str());
}

void Monkey::WaitWhileItRuns(const std::string& screen, const std::string& control) {
    // A control that hid itself and opened nothing (a wheel's spin) runs something: a player watches it to
    // its end, when the control or a way out shows, rather than spend taps on a screen on the move.
    const auto runs = [&] {
        if (Format("{} {}", DescribeScreen(), Depth()) != screen)
            return false;
        return std::ranges::none_of(Sight::FindTapTargets(), [&](const Sight::TapTarget& target) {
            return target.node->GetPath() == control || LeadsOut(*target.node);
        });
    };
    const double end = TimePlayed() + kLongestRunSeconds;
    do
        m_Game.Wait(kGlimpseSeconds);
    while (m_Game.IsRunning() && runs() && TimePlayed() < end);
}

void Monkey::PlayMatchOut(double end) {
    // As one in a hurry: any answer, the quick-time games left to their clocks, each banner tapped away and
    // what the match pays taken. Whatever comes up over it is left to the way home.
    const Vec2 middle = App::Get<Screen>().GetSize() / 2.0f;
    while (IsMatchOpen() && Depth() == 0 && Sight::FindShown("HouseAdvert").empty() && TimePlayed() < end) {
        if (QtePlayer::IsIntroWaiting())
            m_Game.Hold(middle, kGlimpseSeconds);
        else if (!Sight::FindShown("MOBA_EventWinLose").empty() ||
                 !Sight::FindShown("Trophy/Show/Hint").empty())
            m_Game.Tap(middle);
        else if (!TapIfShown(m_Game, "Answer1") && !TapIfShown(m_Game, "Win/Buttons/Claim") &&
                 !TapIfShown(m_Game, "Lose/Buttons/Leave"))
            m_Game.Wait(kLookAroundSeconds);
        m_Game.Wait(kGlimpseSeconds);
    }
}

void Monkey::CheckTheScreenCanBeLeft() {
    if (!m_Game.IsRunning() || IsHome())
        return;
    const std::string before = TopScreen();
    const auto left = [&] { return !m_Game.IsRunning() || IsHome() || TopScreen() != before; };
    for (int tap = 0; tap < kTapsToLeave; ++tap) {
        if (Below(4) == 0)
            TapAnywhere();
        else
            TapAControl();
        m_Game.Wait(kGlimpseSeconds);
        if (left()) {
            ++m_Tally.screensLeft;
            return;
        }
    }
    // The developer's tools take the keyboard, the back key too: they are left their own way.
    if (!LeaveDeveloperTool())
        PressBack();
    m_Game.Wait(kLookAroundSeconds);
    if (left()) {
        ++m_Tally.screensLeft;
        return;
    }
    std::ostringstream screen;
    Sight::Dump(screen);
    throw PlayFailure("neither {} random taps nor the back key leave {}; the screen holds:\n{}", kTapsToLeave,
                      before, screen.str());
}

void Monkey::CheckCounts() const {
    if (!m_Game.IsRunning() || !GameLifecycle::IsGameInied())
        return;
    for (const InBagItemCfg& row : GameDataManager::InBagItemCfgs().DesList())
        if (const std::int64_t count = GoodsBagUtility::GetGoods(row.ID).GetGoodsCount(); count < 0)
            throw PlayFailure("the bag holds {} of {}", count, row.ID);
}

std::optional<Sight::TapTarget> Monkey::PickWayOut(const std::set<std::string>& tried) {
    std::vector<Sight::TapTarget> untried = Sight::FindTapTargets();
    std::erase_if(untried,
                  [&](const Sight::TapTarget& target) { return tried.contains(target.node->GetPath()); });
    std::vector<Sight::TapTarget> waysOut;
    std::ranges::copy_if(untried, std::back_inserter(waysOut),
                         [](const Sight::TapTarget& target) { return LeadsOut(*target.node); });
    const std::vector<Sight::TapTarget>& choice = waysOut.empty() ? untried : waysOut;
    if (choice.empty())
        return std::nullopt;
    return choice.at(static_cast<std::size_t>(Below(static_cast<int>(choice.size()))));
}

int Monkey::Depth() {
    return StackPopManager::Instance().HanddingCount() + (PopManager::Instance().HasPopOpenning() ? 1 : 0);
}

bool Monkey::IsHome() const {
    return GameLifecycle::HasEnteredHall() && GuideManager::Instance().IsIdle() &&
           !PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll() &&
           OpenWingScreens().empty() && !IsDeveloperToolOpen();
}

std::string Monkey::DescribeScreen() const {
    std::string open;
    const auto add = [&open](std::string_view what) {
        open += open.empty() ? what : Format(" and {}", what);
    };
    if (const Ref<PopBase> pop = PopManager::Instance().GetShownPop())
        add(EnumName(pop->GetPopName()));
    if (const Ref<StackPopBase> pop = StackPopManager::Instance().HandingStackPop())
        add(EnumName(pop->GetStackPopName()));
    if (!GuideManager::Instance().IsIdle())
        add("a tutorial");
    if (const std::string wings = OpenWingScreens(); !wings.empty())
        add(wings.substr(1));
    if (const Ref<DevelopeManager> tools = DevelopeManager::Find(); tools && tools->IsLogViewerOpen())
        add("the log viewer");
    else if (tools && tools->IsOpen())
        add("the developer panel");
    return open.empty() ? "the hall" : open;
}

std::string Monkey::TopScreen() const {
    std::string top = Format("{} {}", DescribeScreen(), Depth());
    // Queued popups of one kind follow each other (a rich save brings a new guest after each), so the popup
    // that has its turn is told by what it says too.
    if (const Ref<PopBase> pop = PopManager::Instance().GetShownPop())
        for (const Ref<Text>& label : pop->GetNode().GetAllInChildren<Text>())
            top += Format(" \"{}\"", label->GetShownText());
    if (const Ref<BaseGuidePoint> step = GuideManager::Instance().GetCurrentGuide())
        top += Format(" step {}", step->GetNode().GetPath());
    // The panel draws its pages itself, out of sight of the scene: its taps lead from page to page.
    if (const Ref<DevelopeManager> tools = DevelopeManager::Find(); tools && tools->IsOpen())
        if (const auto& page = Develope::DevGUIRenderer::Instance().m_CurrentContainer)
            top += Format(" on the panel's page {}", page->NameID());
    if (!Sight::FindShown("SystemDialog").empty())
        top += " under the phone's dialog";
    // An advert covers everything until it is watched or skipped.
    if (!Sight::FindShown("HouseAdvert").empty())
        top += " under an advert";
    return top;
}

} // namespace quorin
