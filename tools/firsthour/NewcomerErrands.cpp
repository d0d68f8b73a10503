/*
 * Plays the time between tutorials: answers popups, runs short errands, gives out flyers, digs,
 * and picks up what lies in the hall. PlayHall calls these methods in order of precedence. An
 * errand is spread over several moves, with m_Errand and m_ErrandStep carrying it from one to the
 * next. m_Tried remembers the popup buttons already tapped, so that one which does not help is not
 * tapped again and again.
 */
#include "firsthour/Newcomer.h"

#include "characters/base/BubblesNode.h"
#include "characters/street/Agent_OutsideChar.h"
#include "core/input/SpriteButton.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "guide/manager/GuideManager.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "playtest/Sight.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>

namespace quorin {
namespace {

/// How long a popup may stand before he looks for a way out.
constexpr double kPopupPatienceSeconds = 3;
/// Errands of the free hall, by how often he does them.
constexpr double kMissionEverySeconds = 25;
constexpr double kStreetSeconds = 45;
constexpr double kErrandRetrySeconds = 30;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// A word counts anywhere in the name and in any case: "Btn_Close" holds "close". The words
// themselves have to be given in lower case.
bool NameHolds(const Node& node, std::initializer_list<std::string_view> words) {
    const std::string name = Lower(node.GetName());
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

} // namespace

// The first call that sees a popup takes its picture, the calls of the next three seconds wait,
// and then one button is clicked. isForced skips the check for an open popup and the wait, for
// callers who know that something stands in the way.
bool Newcomer::HandlePopup(bool isForced) {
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
    // The order of the targets decides, not that of the words: the first untried target that holds
    // any of the words is taken. The pointer leads into `targets`, which must not change while it
    // is in use.
    const auto pick = [&](std::initializer_list<std::string_view> words) -> const Sight::TapTarget* {
        for (const Sight::TapTarget& target : targets)
            if (NameHolds(*target.node, words) && !m_Tried.contains(target.node->GetPath()))
                return &target;
        return nullptr;
    };
    // What gives something goes before what merely closes, so a reward is not closed away while
    // its button can still be tapped.
    const Sight::TapTarget* choice = pick({"claim", "collect", "receive", "welcome", "cheer", "confirm"});
    if (!choice)
        choice = pick({"close", "back", "cancel", "return", "mask", "ok"});
    if (!choice) {
        Note("no way out of the popup: Esc");
        m_Hands.Key("Escape");
        // With nothing left to try, Esc is pressed and the tried buttons are allowed again for the
        // next attempt.
        m_Tried.clear();
        return true;
    }
    m_Tried.insert(choice->node->GetPath());
    // Past twelve paths the memory is emptied, so buttons tapped long ago can be tapped again.
    if (m_Tried.size() > 12)
        m_Tried.clear();
    // What a claim pays is read in the log against the figure that the popup shows as it is tapped.
    Note(Format("click {} in a popup, with {} coins{}", choice->node->GetPath(),
                GoodsBagUtility::Coin().GetGoodsCount(), FiguresAround(*choice->node)));
    // Look logs the coins two seconds after the click, to be compared with the sum in the line
    // above.
    m_CoinsDue = Now() + 2;
    m_Hands.Click(choice->point);
    // Whatever is open after the click, the same popup or another, gets a picture and a wait of
    // its own.
    m_PopupSince = -1;
    return true;
}

// Climbs from the button to the nearest node whose name begins with "Pop" and gathers the labels
// that are an "x" followed by a digit. Labels "x59", "x3" and "Claim" give ", showing x59 x3";
// with no such popup or label the result is empty.
std::string Newcomer::FiguresAround(const Node& button) {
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

// Starts an errand when one is due and takes its first step; the later steps come from PlayHall,
// which calls StepErrand while m_Errand is set.
bool Newcomer::DoErrand() {
    const double now = Now();
    // The street has neither the gear nor the shop.
    if (IsShown("Btn_BackInside"))
        return false;
    if (now < m_NextErrand)
        return false;
    const double minutes = now / 60;
    // Each entry gives the minute from which an errand is due. The minute is part of the key, so
    // the settings of 3, 12 and 40 count as three errands. At minute 13 with the first one done,
    // the shop of minute 5 still goes before the settings of 12.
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
    // Timed errands go first. The 25 seconds run from the start of a mission, not from its end.
    if (now >= m_NextMission) {
        m_NextMission = now + kMissionEverySeconds;
        m_Errand = "mission";
        m_ErrandStep = 0;
        return StepErrand();
    }
    return false;
}

bool Newcomer::StepErrand() {
    // The count goes up before the step is taken, so a step is not repeated: a click that finds
    // nothing ends the errand through `finish`.
    const int step = m_ErrandStep++;
    // Returns true, as a click does, so an errand that ends still uses up its move. After a failed
    // step 0, m_NextErrand holds back all errands for 30 seconds, not just this one.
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
    // A move without a click gives the screen that the mission leads to time to come up before it
    // is pictured and searched.
    case 2:
        return true;
    case 3:
        Shot("mission-led-to");
        // If the guide has begun to speak or point, he buys nothing and the errand ends, leaving
        // the next moves to the tutorial.
        if (GuideManager::Instance().IsIdle() &&
            (ClickOn("Buy", "the mission") || ClickOn("Hire", "the mission")))
            return true;
        return finish();
    default:
        Shot("bought");
        return finish();
    }
}

// Digs one cell a move while a board has soil left, and otherwise looks for a way out.
void Newcomer::PlayScreen() {
    for (const Ref<Node>& board : Sight::FindShown("Board/Grids")) {
        for (const Ref<Node>& cell : board->GetChildren()) {
            const Ref<Node> soil = cell->Find("Soil");
            // Soil scaled to half or less counts as dug away, and a cell without a tap point is
            // passed over.
            if (soil && soil->GetScale().x > 0.5f && Sight::FindTapPoint(*cell)) {
                // Pictures the first dig and then each fifth one: the counts 0, 5, 10 and so on.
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
        // Forced, because PlayHall comes here when no popup is open, and an unforced call would
        // return without a click.
        HandlePopup(true);
        m_ScreenSince = -1;
    }
}

void Newcomer::GiveFlyers() {
    const double now = Now();
    if (m_StreetSince < 0)
        m_StreetSince = now;
    // Once the time is up he clicks the way back on each move until its button is gone; PlayHall
    // then resets m_StreetSince for the next visit.
    if (now - m_StreetSince > kStreetSeconds) {
        ClickOn("Btn_BackInside", "back inside");
        return;
    }
    for (const auto& passerBy : Scene::Instance().Root().GetAllInChildren<Agent_OutsideChar>())
        if (passerBy->GetEmoji() == PasserByEmoji::Nil && ClickOn(passerBy->GetNode().GetName(), "a flyer"))
            return;
}

// Takes one thing a move, in the order of the checks below. With no popup open, the tried buttons
// are forgotten, so the next popup may use the same ones.
void Newcomer::Collect() {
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
    // A drop may have no button to click, and is then left lying.
    for (const auto& drop : DropAwardNode::AllInstance())
        if (drop->GetClickButton() && clickNode(drop->GetClickButton()->GetNode(), "a drop"))
            return;
    for (const auto& rubbish : RubbishNode::RubbishInstance())
        if (clickNode(rubbish->GetNode(), "rubbish"))
            return;
    if (ClickOn("Btn_PlaceAward", "the place award"))
        return;
}

} // namespace quorin
