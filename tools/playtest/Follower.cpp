/*
 * Plays through the title, the tutorials and the matches by looking at the screen and answering
 * what it shows. Follow repeats MakeMove until nothing asks for a move; MakeMove pauses, then lets
 * TryMove go through its handlers in a fixed order. A handler returns false when its situation is
 * not there, and the first that returns true ends the attempt. If time runs out first, a
 * PlayFailure says where he is stuck.
 */
#include "playtest/Follower.h"

#include "characters/street/Agent_OutsideChar.h"
#include "config/moba/NewMOBAEvts.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/draw/Camera.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "playtest/GameDriver.h"
#include "playtest/PlayFailure.h"
#include "playtest/QtePlayer.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "screens/offers/FuncButton_Accel.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

/// How long he looks before each move, and how long nothing must happen before he counts himself free.
constexpr double kReactionSeconds = 0.4;
constexpr double kCalmSeconds = 1;

// Tried in this order, so a skip button is tapped before the ways into the game.
constexpr std::string_view kWayIn[] = {"Btn_Skip", "Btn_Guest", "Btn_EnterGame"};
/// Popups that come up by themselves and hold back a tutorial that waits for a calm hall, with the
/// button that a player taps to get on.
constexpr std::string_view kInterruptions[] = {"Pop_NewCusEnter/Body/Buttons/Welcome",
                                               "Pop_PopupEvent/Body/Cheer",
                                               "StackPop_SubbranchNewShopManagerUnlock/Hint"};

// Deadlines follow the game's frame clock, not the wall clock.
double PlayedSeconds() {
    return App::Get<FrameClock>().Time();
}

/// Also after a restart, which brings the title back to a game that has been in the hall before.
bool IsAtTheStart() {
    const Ref<WindowBase> start = WindowManager::Instance().GetActive(WindowName::Window_Start);
    return !GameLifecycle::IsGameInied() || (start && start->IsOpen());
}

} // namespace

// The end is fixed once and each move gets what is left of it. With nothing left MakeMove throws,
// so a normal return means that he got free in time.
void Follower::Follow(double seconds) {
    const double end = PlayedSeconds() + seconds;
    while (MakeMove(end - PlayedSeconds())) {
    }
}

bool Follower::MakeMove(double seconds) {
    const double end = PlayedSeconds() + seconds;
    while (PlayedSeconds() < end) {
        // Being free has to last for the whole calm second. If a tutorial starts 0.3 seconds in,
        // the wait succeeds and he goes on to make a move instead of returning.
        if (IsFree() && !m_Game.WaitFor([this] { return !IsFree(); }, kCalmSeconds))
            return false;
        m_Game.Wait(kReactionSeconds);
        // A failed attempt is no error: the loop looks again after the next pause, until the time
        // is up.
        if (TryMove())
            return true;
    }
    throw PlayFailure(DescribePlight());
}

// A listed popup makes him count as busy even while no tutorial runs; otherwise MakeMove would
// return and leave it open.
bool Follower::IsFree() const {
    const auto isShown = [this](std::string_view name) { return m_Game.FindTapPoint(name).has_value(); };
    return !IsAtTheStart() && GameLifecycle::HasEnteredHall() && GuideManager::Instance().IsIdle() &&
           std::ranges::none_of(kInterruptions, isShown);
}

bool Follower::TryMove() {
    // Before the hall only the title's buttons and the scratch card are tried, and the handlers
    // below wait until the start is over.
    if (IsAtTheStart())
        return std::ranges::any_of(kWayIn, [this](auto name) { return TapIfThere(name); }) || ScratchCard();
    // The order decides when several things are shown at once: speech is read before the hand is
    // followed, and popups come last.
    return ReadSpeech() || NameTheCafe() || FollowHand() || HandOutFlyer() || TapToGoOn() || PlayMatch() ||
           std::ranges::any_of(kInterruptions, [this](auto name) { return TapIfThere(name); });
}

bool Follower::TapIfThere(std::string_view name) {
    const std::optional<Vec2> point = m_Game.FindTapPoint(name);
    if (point) {
        // The picture is taken before the tap, so it shows the screen that he reacted to.
        Film();
        m_Game.Tap(*point);
    }
    return point.has_value();
}

bool Follower::ScratchCard() {
    constexpr Vec2 kHalfStroke{170, 0};
    const std::optional<Vec2> middle = m_Game.FindTapPoint("Card/Foil");
    if (!middle)
        return false;
    // Three level strokes, each 340 long and 70 apart, cover the foil around its middle. With the
    // middle at (400, 300), the first runs from (230, 230) to (570, 230).
    for (const Vec2 row : {Vec2(0, -70), Vec2(0, 0), Vec2(0, 70)})
        m_Game.Drag(*middle + row - kHalfStroke, *middle + row + kHalfStroke);
    m_Game.Gone("Card/Foil");
    return true;
}

bool Follower::ReadSpeech() {
    const Ref<AnimCharacterTips> guide = GuideManager::Instance().GetCharacterTips();
    if (!guide || !guide->IsSpeaking())
        return false;
    // The page is turned only after the prompt has appeared, followed by the usual pause.
    m_Game.Until("Speech/Prompt");
    m_Game.Wait(kReactionSeconds);
    return TapIfThere("NextPage");
}

bool Follower::NameTheCafe() {
    return TapIfThere("Pop_SetName/Body/Confirm");
}

bool Follower::FollowHand() {
    constexpr double kHoldSeconds = 2;
    const GuideManager& guide = GuideManager::Instance();
    const std::optional<Vec2> target = guide.GetHandTips()->GetTapPoint();
    // A hand counts only while a tutorial is running.
    if (!target || !guide.IsGuiding())
        return false;
    Film();
    // The hand points at a place in the world, while taps use screen coordinates with the vertical
    // axis the other way up.
    const Vec2 point = Sight::FlipY(Camera::WorldToScreen(*target));
    const auto speedButton = FuncButton_Accel::Instance();
    // When the hand points at the speed button, the press is held for two seconds; anywhere else a
    // tap is made.
    if (speedButton && Sight::Reaches(point, speedButton->GetNode()))
        m_Game.Hold(point, kHoldSeconds);
    else
        m_Game.Tap(point);
    return true;
}

bool Follower::HandOutFlyer() {
    if (!IsHintShown())
        return false;
    // Passers-by who already show an emoji are skipped, and one without a tap point fails
    // TapIfThere, so the search moves on to the next.
    for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
        if (passerBy->GetEmoji() == PasserByEmoji::Nil && TapIfThere(passerBy->GetNode().GetName()))
            return true;
    return false;
}

bool Follower::TapToGoOn() {
    // A visible hint is not enough, as it may ask for something particular; the middle of the view
    // is tapped only if any tap will do.
    if (!IsHintShown() || !GuideManager::Instance().GetTextTips()->AsksForAnyTap())
        return false;
    Film();
    m_Game.Tap(Sight::FlipY(Camera::WorldToScreen(Camera::VisibleArea().Center())));
    return true;
}

bool Follower::PlayMatch() {
    MOBAController& match = MOBAController::Instance();
    if (!match.IsPlaying())
        return false;
    if (QtePlayer::IsIntroWaiting()) {
        Film();
        QtePlayer::PlayInMatch(m_Game, true);
        return true;
    }
    const Ref<Node> view = match.TacticsBoard().CurrentView();
    const Ref<MOBAEventFirstNormalView> board = view ? view->Get<MOBAEventFirstNormalView>() : nullptr;
    const NewMOBAEvt* event = GameDataManager::NewMOBAEvts().FindConfig(match.TacticsBoard().CurrentEvent());
    // An event without a config row, or a board not yet ready, skips the answers and leaves the
    // checks below to run.
    if (board && board->IsReadyForClick() && event) {
        for (const char* name : {"Answer1", "Answer2", "Answer3"}) {
            const Ref<Node> label = view->FindDescendant(std::string(name) + "/Text");
            // The winning answer is found by its translated text, so its place among the three
            // buttons does not matter.
            if (label && label->Get<Text>()->GetText() == ToLanguage(event->WinButton))
                return TapIfThere(name);
        }
    }
    if (m_Game.FindTapPoint("Trophy/Show/Hint")) {
        Film();
        m_Game.Tap(Sight::FlipY(Camera::WorldToScreen(Camera::VisibleArea().Center())));
        return true;
    }
    return TapIfThere("Win/Buttons/Claim") || TapIfThere("Lose/Buttons/Leave");
}

bool Follower::IsHintShown() {
    const Ref<GuideTextTips> hint = GuideManager::Instance().GetTextTips();
    return hint && hint->GetNode().IsActive();
}

void Follower::Film() {
    // Without a film folder no picture is taken. Padding to three digits keeps the files in order
    // by name: frame 7 is 007.png.
    if (!m_Film.empty())
        m_Game.Shot(m_Film / Format("{0:03}.png", ++m_Frames));
}

// Tells apart the same stages that IsFree checks, from the title to the running tutorial.
std::string Follower::DescribePlight() const {
    if (IsAtTheStart())
        return "stuck before the hall";
    const GuideManager& guide = GuideManager::Instance();
    if (!guide.IsGuiding())
        return "the hall does not open";
    return Format("stuck in the tutorial {0}, with the hand {1}", EnumName(guide.GetCurrentGuideID()),
                  guide.GetHandTips()->GetTapPoint() ? "shown" : "hidden");
}

} // namespace quorin
