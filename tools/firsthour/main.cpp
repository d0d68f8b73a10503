// A newcomer's first hour, played with the real mouse and keyboard in the game's real window.
//
// The game runs as the shipped program runs it, in a window on an X display, on the machine's clock, a frame
// at a time. After each frame the player looks at the screen through the game's own test hooks (where a named
// control or the tutorial's hand is, and whether a click would reach it) and, like a newcomer, acts with
// xdotool: clicks, holds, drags, typing and Esc go through the X server and the window system, as a person's
// would. The game never waits for him: his commands run beside it, one at a time.
//
// He watches the opening story, does whatever the tutorials ask, names the cafe (first with a blank, which is
// refused), serves guests, picks up drops and rubbish, follows the missions to what they want bought, claims
// what popups offer, opens the settings and the menu and closes them with Esc, and at the end leaves through
// the leave popup. A screenshot of the window goes to the shot folder before each tutorial move, at each new
// popup, at each errand and every 20 seconds; every move is a line of the log.
//
// tools/firsthour/walk.sh runs two launches on one data folder, in two languages; see docs/FIRST_HOUR.md.
#include "app/Game.h"
#include "app/options/LaunchOptions.h"
#include "characters/base/BubblesNode.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/expatriates/ExpatriatesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/movement/INavCharacterBridge.h"
#include "characters/street/Agent_OutsideChar.h"
#include "core/input/SpriteButton.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/base/NamedEnum.h"
#include "engine/draw/Camera.h"
#include "engine/host/Device.h"
#include "engine/host/FileLog.h"
#include "engine/host/SystemClock.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/Window.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Text.h"
#include "firsthour/Hands.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "hall/decorations/HallCounterNode.h"
#include "hall/decorations/HallDecController.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "hall/scene/HallSceneNode.h"
#include "hall/seats/HallPCController.h"
#include "playtest/Sight.h"
#include "screens/offers/FuncButton_Accel.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/WindowManager.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>

extern char** environ;

namespace quorin {
namespace {

namespace fs = std::filesystem;

/// How long he looks before each move, and how long a popup may stand before he looks for a way out.
constexpr double kReactionSeconds = 0.6;
constexpr double kPopupPatienceSeconds = 3;
constexpr double kShotEverySeconds = 20;
/// Errands of the free hall, by how often he does them.
constexpr double kMissionEverySeconds = 25;
constexpr double kStreetSeconds = 45;
constexpr double kErrandRetrySeconds = 30;
/// The opening story's skip button is for the impatient: he uses it only when the story stands still.
constexpr double kStoryPatienceSeconds = 90;
constexpr double kLeavePatienceSeconds = 120;
/// A guest at the counter is seated within this while a PC is free and the hall is clean.
constexpr double kLongestWaitForAFreePC = 60;
constexpr double kCensusEverySeconds = 60;

struct WalkOptions {
    LaunchOptions launch;
    fs::path shots;
    double minutes = 45;
    /// Frames of the game a frame of the window: 2 plays the hour in half an hour, in the same window.
    int speed = 1;
    /// The first name that he types, which holds a blank, and the one he types after the refusal.
    std::string firstName = "Pixel Den";
    std::string name = "PixelDen";
};

double Now() {
    return App::Get<FrameClock>().Time();
}

bool IsShown(std::string_view name) {
    return !Sight::FindShown(name).empty();
}

std::optional<Vec2> TapPoint(std::string_view name) {
    for (const Ref<Node>& node : Sight::FindShown(name))
        if (std::optional<Vec2> point = Sight::FindTapPoint(*node))
            return point;
    return std::nullopt;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool NameHolds(const Node& node, std::initializer_list<std::string_view> words) {
    const std::string name = Lower(node.GetName());
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

/// The newcomer. `Look` is called after every frame of the game.
class Newcomer {
public:
    Newcomer(const WalkOptions& options, float scale) : m_Options(options), m_Hands(scale) {
        fs::create_directories(options.shots);
        m_Log.open(options.shots / "walk.log", std::ios::app);
        m_Log << "== launch in " << options.launch.language << '\n';
    }

    void Look() {
        if (!m_Hands.FindWindow())
            return;
        const double now = Now();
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
        if (now - m_LastMove > 15) {
            m_LastMove = now;
            Note(DescribeState());
        }
        if (m_Leaving || now >= m_Options.minutes * 60)
            Leave();
        else if (IsAtTheStart())
            PassTheStart();
        else
            PlayHall();
    }

private:
    /// Also after a restart, which brings the title back to a game that has been in the hall before.
    static bool IsAtTheStart() {
        const Ref<WindowBase> start = WindowManager::Instance().GetActive(WindowName::Window_Start);
        return !GameLifecycle::IsGameInied() || (start && start->IsOpen());
    }

    static bool IsHome() {
        return GameLifecycle::HasEnteredHall() && GuideManager::Instance().IsIdle() &&
               !PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll() &&
               !IsShown("SystemDialog");
    }

    /// What he sees when he finds nothing to do, for the log.
    static std::string DescribeState() {
        const GuideManager& guide = GuideManager::Instance();
        const Ref<AnimCharacterTips> speaker = guide.GetCharacterTips();
        const Ref<GuideTextTips> hint = guide.GetTextTips();
        return Format(
            "idle: start {}, in hall {}, tutorial {}{}, speaking {}, prompt {}, next page {}, hint {}, "
            "popups {}",
            IsAtTheStart(), GameLifecycle::HasEnteredHall(), EnumName(guide.GetCurrentGuideID()),
            guide.IsIdle() ? " (idle)" : "", speaker && speaker->IsSpeaking(), IsShown("Speech/Prompt"),
            TapPoint("NextPage").has_value(), hint && hint->GetNode().IsActive(),
            PopManager::Instance().HasOpenedPop() || !StackPopManager::Instance().IsCloseAll());
    }

    void Note(std::string_view what) {
        m_LastMove = Now();
        m_Log << Format("{:7.1f} {}\n", Now(), what) << std::flush;
    }

    void Shot(std::string_view label) {
        const int minute = static_cast<int>(Now() / 60);
        const int second = static_cast<int>(Now()) % 60;
        m_Hands.Shoot(m_Options.shots / Format("{}-{:02}m{:02}s-{:04}-{}.png", m_Options.launch.language,
                                               minute, second, ++m_Shots, label));
    }

    bool ClickOn(std::string_view name, std::string_view why = {}) {
        const std::optional<Vec2> point = TapPoint(name);
        if (!point)
            return false;
        Note(Format("click {}{}", name, why.empty() ? "" : Format(" ({})", why)));
        m_Hands.Click(*point);
        return true;
    }

    /// Once a second: whether a guest waits at the counter while a PC is free; once a minute, who is in.
    void WatchTheCounter() {
        if (!GameLifecycle::HasEnteredHall() || IsAtTheStart())
            return;
        int atCounter = 0;
        int playing = 0;
        std::map<std::string, int> kinds;
        const bool isAPCFree = static_cast<bool>(HallPCController::Instance().GetUseablePC(false));
        const bool smells = HallDecController::Instance().IsSmelly();
        // Each guest is followed on his own: in a busy hall someone is always walking up to the counter.
        std::map<int, int> waiting;
        bool hasOneWaitedTooLong = false;
        const auto guests = GameFactoryManager::CustomerFactory().HallCustoms();
        for (const auto& guest : guests) {
            const std::string state(guest->BehaviorState().GetStateName());
            atCounter += state == "GotoBarCounter" ? 1 : 0;
            playing += state == "UsePc" ? 1 : 0;
            ++kinds[guest->GetID()];
            if (state == "GotoBarCounter" && isAPCFree && !smells) {
                const int seconds = m_WaitingWithAFreePC[guest->GetInstanceId()] + 1;
                waiting[guest->GetInstanceId()] = seconds;
                hasOneWaitedTooLong = hasOneWaitedTooLong || seconds == kLongestWaitForAFreePC;
            }
        }
        m_WaitingWithAFreePC = std::move(waiting);
        if (hasOneWaitedTooLong) {
            Note("STALL: a guest has waited at the counter for a minute while a PC is free");
            Note(DescribeTheCounter());
            Shot("stall");
        }
        if (Now() < m_NextCensus)
            return;
        m_NextCensus = Now() + kCensusEverySeconds;
        int twins = 0;
        for (const auto& [kind, count] : kinds)
            twins += count - 1;
        Note(Format("census: {} coins, {} guests, {} at the counter, {} playing, a PC {}, {}, {} of a kind "
                    "already in",
                    GoodsBagUtility::Coin().GetGoodsCount(), guests.size(), atCounter, playing,
                    isAPCFree ? "free" : "not free", smells ? "smelly" : "clean", twins));
    }

    /// Who stands where at the counter, for a stall to be understood from the log.
    static std::string DescribeTheCounter() {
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

    void PassTheStart() {
        const double now = Now();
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
            const Vec2 row{0, -70.0F + 70.0F * static_cast<float>(m_Strokes++ % 3)};
            Shot("scratch");
            Note("scratch the ticket");
            m_Hands.Drag(*foil + row - kHalfStroke, *foil + row + kHalfStroke);
            return;
        }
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

    void PlayHall() {
        if (IsShown("SystemDialog")) {
            // Asked to leave before the end, he stays.
            Shot("asked-to-leave");
            ClickOn("Buttons/First", "stay");
            return;
        }
        // The first tutorial plays before the hall counts as entered.
        if (FollowTutorial() || !GameLifecycle::HasEnteredHall())
            return;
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
        m_PopupSince = -1;
        if (DoErrand())
            return;
        if (IsShown("Btn_BackInside")) {
            GiveFlyers();
            return;
        }
        m_StreetSince = -1;
        if (!IsShown("Btn_Menu")) {
            PlayScreen();
            return;
        }
        Collect();
    }

    bool FollowTutorial() {
        const GuideManager& guide = GuideManager::Instance();
        const Ref<AnimCharacterTips> speaker = guide.GetCharacterTips();
        if (speaker && speaker->IsSpeaking()) {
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
            if (hand != std::exchange(m_LastHand, hand))
                Shot(Format("hand-{}", EnumName(guide.GetCurrentGuideID())));
            const auto speedButton = FuncButton_Accel::Instance();
            Note(Format("follow the hand in {} to {:.0f},{:.0f}", EnumName(guide.GetCurrentGuideID()),
                        point.x, point.y));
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

    /// Field, clearing, typing and the button, one a move: first the name with a blank, then, after the
    /// refusal, the one without.
    bool NameTheCafe() {
        const int step = m_Naming++ % 4;
        const bool isFirst = m_Naming <= 4;
        switch (step) {
        case 0:
            Shot(isFirst ? "name-popup" : "name-refused");
            if (!ClickOn("Pop_SetName/Body/NameField", "the name field"))
                m_Naming--;
            return true;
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
            m_NamingShotDue = true;
            return true;
        }
    }

    void WatchStall() {
        const double now = Now();
        if (m_TutorialSince < 0)
            m_TutorialSince = now;
        if (now - m_TutorialSince > 60) {
            Shot(Format("tutorial-waits-{}", EnumName(GuideManager::Instance().GetCurrentGuideID())));
            Note(Format("the tutorial {} has shown nothing to do for a minute",
                        EnumName(GuideManager::Instance().GetCurrentGuideID())));
            m_TutorialSince = now;
            // A popup that came up by itself may stand in its way.
            HandlePopup(true);
        }
    }

    /// Takes what a popup offers, or finds its way out.
    bool HandlePopup(bool isForced = false) {
        if (m_NamingShotDue) {
            m_NamingShotDue = false;
            Shot("after-naming");
        }
        if (!isForced && !PopManager::Instance().HasOpenedPop() && StackPopManager::Instance().IsCloseAll())
            return false;
        const double now = Now();
        if (m_PopupSince < 0 && !isForced) {
            m_PopupSince = now;
            Shot("popup");
            return true;
        }
        if (!isForced && now - m_PopupSince < kPopupPatienceSeconds)
            return true;
        std::vector<Sight::TapTarget> targets = Sight::FindTapTargets();
        const auto pick = [&](std::initializer_list<std::string_view> words) -> const Sight::TapTarget* {
            for (const Sight::TapTarget& target : targets)
                if (NameHolds(*target.node, words) && !m_Tried.contains(target.node->GetPath()))
                    return &target;
            return nullptr;
        };
        const Sight::TapTarget* choice = pick({"claim", "collect", "receive", "welcome", "cheer", "confirm"});
        if (!choice)
            choice = pick({"close", "back", "cancel", "return", "mask", "ok"});
        if (!choice) {
            Note("no way out of the popup: Esc");
            m_Hands.Key("Escape");
            m_Tried.clear();
            return true;
        }
        m_Tried.insert(choice->node->GetPath());
        if (m_Tried.size() > 12)
            m_Tried.clear();
        // What a claim pays is read in the log against the figure that the popup shows as it is tapped.
        Note(Format("click {} in a popup, with {} coins{}", choice->node->GetPath(),
                    GoodsBagUtility::Coin().GetGoodsCount(), FiguresAround(*choice->node)));
        m_CoinsDue = Now() + 2;
        m_Hands.Click(choice->point);
        m_PopupSince = -1;
        return true;
    }

    /// The figures such as "x59" that the popup around a button shows.
    static std::string FiguresAround(const Node& button) {
        const Node* popup = &button;
        while (popup->GetParent() && !popup->GetName().starts_with("Pop"))
            popup = popup->GetParent().Get();
        std::string figures;
        if (!popup->GetName().starts_with("Pop"))
            return figures;
        for (const Ref<Text>& label : popup->GetAllInChildren<Text>()) {
            const std::string& text = label->GetText();
            if (text.size() > 1 && text[0] == 'x' && std::isdigit(static_cast<unsigned char>(text[1])))
                figures += " " + text;
        }
        return figures.empty() ? "" : ", showing" + figures;
    }

    /// The errands of a newcomer who has the hall to himself: each one a few steps, one step a move.
    bool DoErrand() {
        const double now = Now();
        // The street has neither the gear nor the shop.
        if (IsShown("Btn_BackInside"))
            return false;
        if (now < m_NextErrand)
            return false;
        const double minutes = now / 60;
        for (const auto& [at, errand] : std::initializer_list<std::pair<double, const char*>>{
                 {3, "settings"}, {5, "menu-esc"}, {12, "settings"}, {30, "menu-esc"}, {40, "settings"}}) {
            if (minutes >= at && !m_Done.contains(Format("{}@{}", errand, at))) {
                m_ErrandKey = Format("{}@{}", errand, at);
                m_Done.insert(m_ErrandKey);
                m_Errand = errand;
                m_ErrandStep = 0;
                return StepErrand();
            }
        }
        if (now >= m_NextMission) {
            m_NextMission = now + kMissionEverySeconds;
            m_Errand = "mission";
            m_ErrandStep = 0;
            return StepErrand();
        }
        return false;
    }

    bool StepErrand() {
        const int step = m_ErrandStep++;
        const auto finish = [this, step] {
            // One that could not start is tried again later.
            if (step == 0) {
                Note(Format("cannot start the errand {} now", m_Errand));
                m_Done.erase(m_ErrandKey);
                m_NextErrand = Now() + kErrandRetrySeconds;
            }
            m_Errand.clear();
            return true;
        };
        if (m_Errand == "settings") {
            switch (step) {
            case 0:
                return ClickOn("Btn_FoldOut", "the gear") || finish();
            case 1:
                Shot("gear-panel");
                return ClickOn("Btn_Settings", "the settings") || finish();
            case 2:
                Shot("settings");
                return true;
            case 3:
                Note("Esc closes the settings");
                m_Hands.Key("Escape");
                return true;
            default:
                Shot("after-esc");
                return finish();
            }
        }
        if (m_Errand == "menu-esc") {
            switch (step) {
            case 0:
                return ClickOn("Btn_Menu", "the shop") || finish();
            case 1:
                Shot("menu");
                return true;
            case 2:
                Note("Esc closes the shop");
                m_Hands.Key("Escape");
                return true;
            default:
                Shot("after-esc");
                return finish();
            }
        }
        // The mission: its card, its button that leads to what it asks, and what that screen offers.
        switch (step) {
        case 0:
            return ClickOn("Btn_TutorialMission", "the mission") || finish();
        case 1:
            Shot("mission");
            return ClickOn("Pop_TutorialMission/Body/Action", "go") || finish();
        case 2:
            return true;
        case 3:
            Shot("mission-led-to");
            if (GuideManager::Instance().IsIdle() &&
                (ClickOn("Buy", "the mission") || ClickOn("Hire", "the mission")))
                return true;
            return finish();
        default:
            Shot("bought");
            return finish();
        }
    }

    /// A screen of its own, such as the hardware dig: he plays it as it asks, or finds his way out.
    void PlayScreen() {
        for (const Ref<Node>& board : Sight::FindShown("Board/Grids")) {
            for (const Ref<Node>& cell : board->GetChildren()) {
                const Ref<Node> soil = cell->Find("Soil");
                if (soil && soil->GetScale().x > 0.5f && Sight::FindTapPoint(*cell)) {
                    if (m_Digs++ % 5 == 0)
                        Shot("dig");
                    Note(Format("dig at {}", cell->GetName()));
                    m_Hands.Click(*Sight::FindTapPoint(*cell));
                    return;
                }
            }
        }
        if (m_ScreenSince < 0) {
            m_ScreenSince = Now();
            Shot("screen");
            return;
        }
        if (Now() - m_ScreenSince > kPopupPatienceSeconds) {
            HandlePopup(true);
            m_ScreenSince = -1;
        }
    }

    void GiveFlyers() {
        const double now = Now();
        if (m_StreetSince < 0)
            m_StreetSince = now;
        if (now - m_StreetSince > kStreetSeconds) {
            ClickOn("Btn_BackInside", "back inside");
            return;
        }
        for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
            if (passerBy->GetEmoji() == PasserByEmoji::Nil &&
                ClickOn(passerBy->GetNode().GetName(), "a flyer"))
                return;
    }

    void Collect() {
        m_Tried.clear();
        const auto clickNode = [this](const Node& node, std::string_view what) {
            const std::optional<Vec2> point = Sight::FindTapPoint(node);
            if (point) {
                Note(Format("click {}", what));
                m_Hands.Click(*point);
            }
            return point.has_value();
        };
        // A guest with a "!" over his head waits to be greeted, and holds up the line behind him.
        if (ClickOn("ExclamationBubble", "a guest who waits to be greeted"))
            return;
        for (const auto& bubble : Scene::Instance().Root().GetAllInChildren<BubblesNode>())
            if (bubble->isGameBubble() && clickNode(bubble->GetGameButton().GetNode(), "a guest's game"))
                return;
        for (const auto& drop : DropAwardNode::AllInstance())
            if (drop->GetClickButton() && clickNode(drop->GetClickButton()->GetNode(), "a drop"))
                return;
        for (const auto& rubbish : RubbishNode::RubbishInstance())
            if (clickNode(rubbish->GetNode(), "rubbish"))
                return;
        if (ClickOn("Btn_PlaceAward", "the place award"))
            return;
    }

    /// Closes what is open, presses Esc in the bare hall and leaves through the popup that asks.
    void Leave() {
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
            ClickOn("Buttons/Second", "leave");
            return;
        }
        if (IsAtTheStart() || IsHome() || now - m_LeaveSince > kLeavePatienceSeconds / 2) {
            Note("Esc in the hall");
            m_Hands.Key("Escape");
            return;
        }
        if (!FollowTutorial())
            HandlePopup(true);
    }

    const WalkOptions& m_Options;
    Hands m_Hands;
    std::ofstream m_Log;
    double m_NextShot = 0;
    double m_LastMove = 0;
    double m_NextWatch = 0;
    double m_CoinsDue = 0;
    double m_NextCensus = 0;
    /// Seconds that each guest at the counter has waited while a PC was free, by his instance.
    std::map<int, int> m_WaitingWithAFreePC;
    double m_NextMove = 0;
    double m_NextMission = 0;
    double m_NextErrand = 0;
    double m_ScreenSince = -1;
    double m_StartSince = -1;
    double m_TutorialSince = -1;
    double m_PopupSince = -1;
    double m_StreetSince = -1;
    double m_LeaveSince = -1;
    bool m_Leaving = false;
    bool m_NamingShotDue = false;
    int m_Naming = 0;
    int m_Strokes = 0;
    int m_Digs = 0;
    int m_Shots = 0;
    std::string m_LastHand;
    std::string m_Errand;
    std::string m_ErrandKey;
    int m_ErrandStep = 0;
    std::set<std::string> m_Done;
    std::set<std::string> m_Tried;
};

void Walk(const WalkOptions& options) {
    GameSetup setup = GameSetup::From(options.launch);
    const auto log = std::make_shared<FileLog>();
    setup.app = {.clock = std::make_shared<SystemClock>(), .log = log, .seed = std::random_device()()};
    const glm::ivec2 size = options.launch.size.value_or(glm::ivec2(450, 800));

    Window window(Window::Mode::OnDisplay, size);
    Game game(setup);
    log->Open(App::Get<DataFolder>().Private() / "game.log");
    DesktopHost host(window);
    game.Start();
    Newcomer newcomer(options, static_cast<float>(size.x) / kReferenceSize.x);
    host.Run([&] {
        for (int frame = 0; frame < options.speed; ++frame)
            game.Step();
        newcomer.Look();
    });
    game.Quit();
}

} // namespace
} // namespace quorin

int main(int argc, char** argv) {
    try {
        quorin::WalkOptions options;
        CLI::App parser("A newcomer's first hour by the real mouse, in the game's window on $DISPLAY.",
                        "first_hour");
        quorin::AddLaunchOptions(parser, options.launch);
        parser.add_option("--shots", options.shots, "Where the screenshots and the log of moves go")
            ->required();
        parser.add_option("--minutes", options.minutes, "How long he plays before he leaves");
        parser.add_option("--speed", options.speed, "Frames of the game to each frame of the window")
            ->check(CLI::Range(1, 4));
        parser.add_option("--first-name", options.firstName, "The name that he types first, to be refused");
        parser.add_option("--name", options.name, "The name that he gives the cafe");
        if (!quorin::ParseCommandLine(parser, argc, argv))
            return EXIT_SUCCESS;
        quorin::Walk(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "first_hour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
