/*
 * Decides, frame by frame, what a first-time player does next, and logs and pictures what he
 * meets. Look first does the timed watching, then, once the hand is free and the reaction time has
 * passed, gives one move to Leave, PassTheStart or PlayHall. These look at what is on the screen
 * at that moment, and mostly make one click and return, so the following move sees its result. The
 * `Since` fields hold when a state began, with -1 for a state he is not in. A handler that returns
 * true has used up the move, even if he merely waited.
 */
#include "firsthour/Newcomer.h"

#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/INavCharacterBridge.h"
#include "characters/street/Agent_OutsideChar.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/NamedEnum.h"
#include "engine/draw/Camera.h"
#include "engine/host/Device.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "hall/decorations/HallCounterNode.h"
#include "hall/decorations/HallDecController.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "playtest/Sight.h"
#include "screens/offers/FuncButton_Accel.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

/// How long he looks before each move.
constexpr double kReactionSeconds = 0.6;
constexpr double kShotEverySeconds = 20;
/// The opening story's skip button is for the impatient: he uses it only when the story stands still.
constexpr double kStoryPatienceSeconds = 90;
// After half of this he presses Esc even if something still stands in the way; after all of it he
// asks the device to quit.
constexpr double kLeavePatienceSeconds = 120;
/// A guest at the counter is seated within this while a PC is free and the hall is clean.
constexpr double kLongestWaitForAFreePC = 60;
constexpr double kCensusEverySeconds = 60;

} // namespace

// The waits of this class are counted on this clock, while the sleeps inside an xdotool command
// run in real time.
double Newcomer::Now() {
    return App::Get<FrameClock>().Time();
}

bool Newcomer::IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

// A shown node that has no tap point is passed over for the next one of the same name.
std::optional<Vec2> Newcomer::TapPoint(std::string_view name) {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (std::optional<Vec2> point = Sight::FindTapPoint(*node))
            return point;
    return std::nullopt;
}

// The options are kept by reference and have to outlive the newcomer. The log is opened for
// appending, so a second launch into the same folder goes on below the first.
Newcomer::Newcomer(const WalkOptions& options, float scale) : m_Options(options), m_Hands(scale) {
    std::filesystem::create_directories(options.shots);
    m_Log.open(options.shots / "walk.log", std::ios::app);
    m_Log << "== launch in " << options.launch.language << '\n';
}

// Called every frame, it mostly returns early. The order matters: the counter and the coins are
// read even while the hand is busy, and a move starts only when no command is running.
void Newcomer::Look() {
    if (!m_Hands.FindWindow())
        return;
    const double now = Now();
    // One pass a second, since WatchTheCounter counts its passes as seconds of waiting.
    if (now >= m_NextWatch) {
        m_NextWatch = now + 1;
        WatchTheCounter();
    }
    if (m_CoinsDue > 0 && now >= m_CoinsDue) {
        m_CoinsDue = 0;
        Note(Format("now {} coins", GoodsBagUtility::Coin().GetGoodsCount()));
    }
    if (m_Hands.IsBusy())
        return;
    if (now >= m_NextShot) {
        m_NextShot = now + kShotEverySeconds;
        Shot("look");
    }
    if (now < m_NextMove)
        return;
    m_NextMove = now + kReactionSeconds;
    // Note sets m_LastMove, so this line is written after 15 seconds in which nothing was logged.
    if (now - m_LastMove > 15) {
        m_LastMove = now;
        Note(DescribeState());
    }
    // Once m_Leaving is set, it holds for the rest of the run. With 45 minutes, leaving begins at
    // second 2700.
    if (m_Leaving || now >= m_Options.minutes * 60)
        Leave();
    else if (IsAtTheStart())
        PassTheStart();
    else
        PlayHall();
}

bool Newcomer::IsAtTheStart() {
    const Ref<WindowBase> start = WindowManager::Instance().GetActive(WindowName::Window_Start);
    return !GameLifecycle::IsGameInied() || (start && start->IsOpen());
}

// The bare hall: no tutorial, popup or dialog is in front, so an Esc is meant for the hall itself.
bool Newcomer::IsHome() {
    return GameLifecycle::HasEnteredHall() && GuideManager::Instance().IsIdle() &&
           !PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll() &&
           !IsShown("SystemDialog");
}

std::string Newcomer::DescribeState() {
    const GuideManager& guide = GuideManager::Instance();
    const Ref<AnimCharacterTips> speaker = guide.GetCharacterTips();
    const Ref<GuideTextTips> hint = guide.GetTextTips();
    return Format("idle: start {}, in hall {}, tutorial {}{}, speaking {}, prompt {}, next page {}, hint {}, "
                  "popups {}",
                  IsAtTheStart(), GameLifecycle::HasEnteredHall(), EnumName(guide.GetCurrentGuideID()),
                  guide.IsIdle() ? " (idle)" : "", speaker && speaker->IsSpeaking(), IsShown("Speech/Prompt"),
                  TapPoint("NextPage").has_value(), hint && hint->GetNode().IsActive(),
                  PopManager::Instance().HasOpenedPop() || !StackPopManager::Instance().IsCloseAll());
}

// Flushed line by line, so that the log is complete up to the last note even if the game ends
// abruptly.
void Newcomer::Note(std::string_view what) {
    m_LastMove = Now();
    m_Log << Format("{:7.1f} {}\n", Now(), what) << std::flush;
}

// At 125.7 seconds, the third picture of a run in "en" labelled "look" is en-02m05s-0003-look.png.
// The running number keeps two pictures of the same second apart.
void Newcomer::Shot(std::string_view label) {
    const int minute = static_cast<int>(Now() / 60);
    const int second = static_cast<int>(Now()) % 60;
    m_Hands.Shoot(m_Options.shots / Format("{}-{:02}m{:02}s-{:04}-{}.png", m_Options.launch.language, minute,
                                           second, ++m_Shots, label));
}

// Returns false, with nothing logged, when there is nothing to click, so callers can chain several
// names with || and stop at the first that works.
bool Newcomer::ClickOn(std::string_view name, std::string_view why) {
    const std::optional<Vec2> point = TapPoint(name);
    if (!point)
        return false;
    Note(Format("click {}{}", name, why.empty() ? "" : Format(" ({})", why)));
    m_Hands.Click(*point);
    return true;
}

void Newcomer::WatchTheCounter() {
    if (!GameLifecycle::HasEnteredHall() || IsAtTheStart())
        return;
    int atCounter = 0;
    int playing = 0;
    std::map<std::string, int> kinds;
    const bool isAPCFree = static_cast<bool>(HallPCController::Instance().GetUseablePC(false));
    const bool smells = HallDecController::Instance().IsSmelly();
    // Each guest is followed on his own: in a busy hall someone is always walking up to the counter.
    std::map<int, int> waiting;
    // Set by the one pass in which a guest reaches the limit, not by the passes after it.
    bool hasOneWaitedTooLong = false;
    const auto guests = GameFactoryManager::CustomerFactory().HallCustoms();
    for (const auto& guest : guests) {
        const std::string state(guest->BehaviorState().GetStateName());
        atCounter += state == "GotoBarCounter" ? 1 : 0;
        playing += state == "UsePc" ? 1 : 0;
        ++kinds[guest->GetID()];
        if (state == "GotoBarCounter" && isAPCFree && !smells) {
            // A guest not in the map starts at 0, so his first pass counts 1 and the sixtieth
            // makes 60.
            const int seconds = m_WaitingWithAFreePC[guest->GetInstanceId()] + 1;
            waiting[guest->GetInstanceId()] = seconds;
            // Equality rather than "at least" reports a stall once for each wait: the pass that
            // counts 61 stays silent.
            hasOneWaitedTooLong = hasOneWaitedTooLong || seconds == kLongestWaitForAFreePC;
        }
    }
    // Replacing the whole map drops whoever did not wait in this pass. A guest who leaves the
    // line, a hall that turns smelly or a PC that is taken makes the count begin again at 1.
    m_WaitingWithAFreePC = std::move(waiting);
    if (hasOneWaitedTooLong) {
        Note("STALL: a guest has waited at the counter for a minute while a PC is free");
        Note(DescribeTheCounter());
        Shot("stall");
    }
    if (Now() < m_NextCensus)
        return;
    m_NextCensus = Now() + kCensusEverySeconds;
    // Guests beyond the first of their kind: two of one kind, three of another and one of a third
    // make 1 + 2 + 0 = 3.
    int twins = 0;
    for (const auto& [kind, count] : kinds)
        twins += count - 1;
    Note(Format("census: {} coins, {} guests, {} at the counter, {} playing, a PC {}, {}, {} of a kind "
                "already in",
                GoodsBagUtility::Coin().GetGoodsCount(), guests.size(), atCounter, playing,
                isAPCFree ? "free" : "not free", smells ? "smelly" : "clean", twins));
}

// Lists the hall's guests with state and place, whether or not they are in the line, and then the
// visitors on errands, as either may be what blocks the counter.
std::string Newcomer::DescribeTheCounter() {
    const auto counter = HallSceneNode::GetNode<HallCounterNode>(HallDecorateTypeEnum::Counter);
    if (!counter)
        return "no counter";
    std::string words =
        Format("counter {}, {} in its line", counter->GetIsUseableSiteNow() ? "free" : "serving",
               counter->GetInQueueCount());
    for (const auto& guest : GameFactoryManager::CustomerFactory().HallCustoms()) {
        const Vec3 at = guest->GetNode().GetPosition();
        words +=
            Format("; {} {} at ({:.2f}, {:.2f}){}", guest->GetID(), guest->BehaviorState().GetStateName(),
                   at.x, at.y, guest->GetNav().IsMoving() ? " walking" : "");
    }
    for (const auto& visitor : GameFactoryManager::Expatriates().GetExpatriates()) {
        const Vec3 at = visitor->GetNode().GetPosition();
        words += Format("; errand {} at ({:.2f}, {:.2f})", visitor->GetID(), at.x, at.y);
    }
    return words;
}

void Newcomer::PassTheStart() {
    const double now = Now();
    // Set on the first move here and moved forward whenever the story or the title is clicked on,
    // so it measures how long the start has stood still rather than how long it has taken.
    if (m_StartSince < 0)
        m_StartSince = now;
    if (IsShown("SystemDialog")) {
        Shot("dialog-at-start");
        ClickOn("Buttons/First", "a dialog at the start");
        return;
    }
    if (const std::optional<Vec2> foil = TapPoint("Card/Foil")) {
        // Three strokes over the ticket, one a move.
        constexpr Vec2 kHalfStroke{170, 0};
        // The rows lie at -70, 0 and 70 from the middle of the foil, then start over. With the
        // foil at (360, 500), the first stroke goes from (190, 430) to (530, 430).
        const Vec2 row{0, -70.0F + 70.0F * static_cast<float>(m_Strokes++ % 3)};
        Shot("scratch");
        Note("scratch the ticket");
        m_Hands.Drag(*foil + row - kHalfStroke, *foil + row + kHalfStroke);
        return;
    }
    // A page stays for more than three seconds before he turns it, counted from the click before.
    if (IsShown("Comic/Btn_Next") && now - m_StartSince > 3) {
        Shot("story");
        ClickOn("Comic/Btn_Next", "the story");
        m_StartSince = now;
        return;
    }
    if (ClickOn("Btn_Guest") || ClickOn("Btn_EnterGame")) {
        Shot("title");
        m_StartSince = now;
        return;
    }
    if (now - m_StartSince > kStoryPatienceSeconds && ClickOn("Btn_Skip", "the story stands still"))
        m_StartSince = now;
}

// The order is the rule of precedence: dialog, tutorial, errand under way, waiting tutorial,
// popup, new errand, street, other screen, and last the hall's own pickings. Each step relies on
// those above having found nothing to do.
void Newcomer::PlayHall() {
    if (IsShown("SystemDialog")) {
        // Asked to leave before the end, he stays.
        Shot("asked-to-leave");
        ClickOn("Buttons/First", "stay");
        return;
    }
    // The first tutorial plays before the hall counts as entered.
    if (FollowTutorial() || !GameLifecycle::HasEnteredHall())
        return;
    // Stands before the check of the guide, so an errand already begun goes on to its end even if
    // the guide is no longer idle.
    if (!m_Errand.empty()) {
        StepErrand();
        return;
    }
    if (!GuideManager::Instance().IsIdle()) {
        WatchStall();
        return;
    }
    m_TutorialSince = -1;
    if (HandlePopup())
        return;
    // No popup is open at this point, so the next one gets its full time to be looked at.
    m_PopupSince = -1;
    if (DoErrand())
        return;
    if (IsShown("Btn_BackInside")) {
        GiveFlyers();
        return;
    }
    m_StreetSince = -1;
    // Without the menu button he takes himself to be on a screen other than the hall.
    if (!IsShown("Btn_Menu")) {
        PlayScreen();
        return;
    }
    Collect();
}

// Answers, in this order, a speech, the name popup, the pointing hand and a text hint. False means
// that the tutorial asks for nothing now and PlayHall may go on.
bool Newcomer::FollowTutorial() {
    const GuideManager& guide = GuideManager::Instance();
    const Ref<AnimCharacterTips> speaker = guide.GetCharacterTips();
    if (speaker && speaker->IsSpeaking()) {
        // The speech is still running: true holds him back from clicking elsewhere until the
        // prompt appears.
        if (!IsShown("Speech/Prompt"))
            return true;
        Shot("speech");
        return ClickOn("NextPage", "the guide speaks");
    }
    if (IsShown("Pop_SetName"))
        return NameTheCafe();
    const std::optional<Vec2> target = guide.GetHandTips()->GetTapPoint();
    if (target && guide.IsGuiding()) {
        const Vec2 point = Sight::FlipY(Camera::WorldToScreen(*target));
        // A picture of each new place that the hand points at.
        const std::string hand =
            Format("{}-{:.0f}-{:.0f}", EnumName(guide.GetCurrentGuideID()), point.x, point.y);
        // The exchange stores the new place and compares it with the last, so a hand that stays
        // over several moves is pictured once.
        if (hand != std::exchange(m_LastHand, hand))
            Shot(Format("hand-{}", EnumName(guide.GetCurrentGuideID())));
        const auto speedButton = FuncButton_Accel::Instance();
        Note(Format("follow the hand in {} to {:.0f},{:.0f}", EnumName(guide.GetCurrentGuideID()), point.x,
                    point.y));
        // The speed button is held down for two seconds; anything else under the hand gets a plain
        // click.
        if (speedButton && Sight::Reaches(point, speedButton->GetNode()))
            m_Hands.Hold(point, 2);
        else
            m_Hands.Click(point);
        m_TutorialSince = -1;
        return true;
    }
    const Ref<GuideTextTips> hint = guide.GetTextTips();
    if (!hint || !hint->GetNode().IsActive())
        return ClickOn("Pop_NewCusEnter/Body/Buttons/Welcome", "a new guest") ||
               ClickOn("Pop_PopupEvent/Body/Cheer");
    // A hint is up. Passers-by without an emoji are tried first, and a click anywhere is left for
    // hints that ask for it.
    for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
        if (passerBy->GetEmoji() == PasserByEmoji::Nil &&
            ClickOn(passerBy->GetNode().GetName(), "a flyer, as the hint asks"))
            return true;
    if (hint->AsksForAnyTap()) {
        Shot("hint");
        Note("click anywhere, as the hint asks");
        m_Hands.Click(Sight::FlipY(Camera::WorldToScreen(Camera::VisibleArea().Center())));
        return true;
    }
    return false;
}

bool Newcomer::NameTheCafe() {
    // Four moves make a round. The first round types firstName, and all later ones type name: the
    // fifth move finds m_Naming at 4, which gives step 0 again and isFirst false.
    const int step = m_Naming++ % 4;
    const bool isFirst = m_Naming <= 4;
    switch (step) {
    case 0:
        Shot(isFirst ? "name-popup" : "name-refused");
        // Taking the count back makes the next move try the field again, instead of typing with no
        // field chosen.
        if (!ClickOn("Pop_SetName/Body/NameField", "the name field"))
            m_Naming--;
        return true;
    // End goes first because BackSpace takes what stands before the cursor; sixteen presses take
    // up to sixteen characters.
    case 1:
        // What the field held goes first.
        m_Hands.Key("End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace "
                    "BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
        return true;
    case 2: {
        const std::string& name = isFirst ? m_Options.firstName : m_Options.name;
        Note(Format("type '{}'", name));
        m_Hands.Type(name);
        return true;
    }
    default:
        Shot("name-typed");
        ClickOn("Pop_SetName/Body/Confirm", "the name");
        // The answer to the name is not on the screen yet; HandlePopup takes this picture when it
        // is next called.
        m_NamingShotDue = true;
        return true;
    }
}

void Newcomer::WatchStall() {
    const double now = Now();
    if (m_TutorialSince < 0)
        m_TutorialSince = now;
    if (now - m_TutorialSince > 60) {
        Shot(Format("tutorial-waits-{}", EnumName(GuideManager::Instance().GetCurrentGuideID())));
        Note(Format("the tutorial {} has shown nothing to do for a minute",
                    EnumName(GuideManager::Instance().GetCurrentGuideID())));
        // Starting the minute anew gives one report a minute for as long as the tutorial waits,
        // not one a move.
        m_TutorialSince = now;
        // A popup that came up by itself may stand in its way.
        HandlePopup(true);
    }
}

// Works through whatever is in front, one move at a time, until the leave dialog can be brought up
// and confirmed. The time is counted from the first call.
void Newcomer::Leave() {
    const double now = Now();
    if (!m_Leaving) {
        m_Leaving = true;
        m_LeaveSince = now;
        Note("time to leave");
    }
    if (now - m_LeaveSince > kLeavePatienceSeconds) {
        Note("could not leave through the popup");
        Shot("cannot-leave");
        App::Get<Device>().RequestQuit();
        return;
    }
    if (IsShown("SystemDialog")) {
        Shot("leave-popup");
        // The second button leaves; PlayHall presses the first one of the same dialog to stay.
        ClickOn("Buttons/Second", "leave");
        return;
    }
    // With a patience of 120 seconds, Esc is pressed from second 60 on even if he is not in the
    // bare hall, in case a tutorial or popup never clears.
    if (IsAtTheStart() || IsHome() || now - m_LeaveSince > kLeavePatienceSeconds / 2) {
        Note("Esc in the hall");
        m_Hands.Key("Escape");
        return;
    }
    if (!FollowTutorial())
        HandlePopup(true);
}

} // namespace quorin
