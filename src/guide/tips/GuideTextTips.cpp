#include "guide/tips/GuideTextTips.h"

#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Pressable.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Register.h"
#include "engine/text/CodePoints.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Text.h"
#include "guide/tips/GuideHandTips.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/StackPopBase.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

REGISTER_COMPONENT(GuideTextTips)

namespace {

/// Beside the words, within the tip's panel, and the tip's width either way.
constexpr float kPadding = 72;
constexpr float kNarrowest = 180;
constexpr float kWidest = 600;
/// Where the tip usually stands from the point it names, below or above, clear of the hand.
constexpr float kDistance = 160;
/// The steps farther off from there.
constexpr float kFarther = 40;
/// The steps of a search for the nearest place.
constexpr float kNearer = 4;
/// Kept from the screen's edges, and within a panel's border.
constexpr float kEdgeGap = 16;
constexpr float kPanelBorder = 8;
/// Kept beside what the tip must not cover, and above and below a line of words.
constexpr float kGap = 8;
constexpr float kWordsAir = 6;

Ref<Node> PopupOf(Node& node) {
    for (Ref<Node> up = node; up; up = up->GetParent())
        if (up->Get<PopBase>() || up->Get<StackPopBase>())
            return up;
    return {};
}

/// Where a label's words lie in its rectangle, which is often much wider than they are, and taller: across,
/// as wide as its lines; up and down, its lines less the leading above the first and below the last.
Rect WordsOf(const Text& label) {
    const Node& node = label.GetNode();
    const Rect box = node.GetWorldRect();
    const Vec2 size = node.GetSize();
    if (size.x <= 0 || size.y <= 0)
        return box;
    const Vec2 scale = box.Size() / size;
    const float leading = label.GetFontSize() * (Paragraph::kLineHeight - 1);
    const Vec2 words = Vec2(std::min(size.x, label.GetPreferredWidth()),
                            std::max(0.0f, std::min(size.y, label.GetPreferredHeight()) - leading)) *
                       scale;
    // As the label aligns them: a column from the left, a row from the top.
    const auto [row, column] = std::div(static_cast<int>(label.GetAlign()), 3);
    const Vec2 fraction = Vec2(static_cast<float>(column), static_cast<float>(2 - row)) / 2.0f;
    const Vec2 corner = box.min + (box.Size() - words) * fraction;
    return {corner, corner + words};
}

/// The width of the longer of the two lines that the text breaks into most evenly: at a blank, or between
/// any two characters of a text that has none.
float WidthOnTwoLines(const Text& label) {
    const std::u32string letters = ToCodePoints(label.GetShownText());
    std::vector<float> pen{0};
    for (const char32_t letter : letters)
        pen.push_back(pen.back() + label.GetAdvance(letter).value_or(label.GetFontSize()));
    const bool hasBlanks = letters.find(U' ') != std::u32string::npos;
    float longer = pen.back();
    for (std::size_t at = 1; at < letters.size(); ++at)
        if (!hasBlanks || letters[at] == U' ')
            longer = std::min(longer, std::max(pen[at], pen.back() - pen[hasBlanks ? at + 1 : at]));
    return longer;
}

Rect ToLocal(const Node& node, const Rect& world) {
    const Vec2 corner = node.ToLocal(world.min);
    const Vec2 opposite = node.ToLocal(world.max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// Whether the player sees something of a node: it draws, and no group above it fades it out. A control
/// that shows nothing, such as an arrow hidden in this area, is not in the way.
bool IsSeen(const Node& node) {
    if (node.GetAllInChildren<Graphic>().empty())
        return false;
    for (const Node* up = &node; up; up = up->GetParent().Get())
        if (const Ref<CanvasGroup> group = up->Get<CanvasGroup>();
            group && group->IsEnabled() && group->GetAlpha() <= 0)
            return false;
    return true;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

} // namespace

void GuideTextTips::OnBuilt() {
    m_Home = GetNode().GetAnchoredPosition();
    m_OneLine = m_TwoLines = GetNode().GetSize();
    m_OneLineHeight = m_OneLine.y;
}

void GuideTextTips::SetText(std::string newText) {
    Node& node = GetNode();
    m_Target.Reset();
    m_ClearOf.Reset();
    m_Place = TipPlace::Usual;
    node.SetActive(true);
    GuideText_->SetText(std::move(newText));
    m_OneLine = {std::clamp(GuideText_->GetPreferredWidth() + kPadding, kNarrowest, kWidest),
                 m_OneLineHeight};
    m_TwoLines = {std::clamp(WidthOnTwoLines(*GuideText_) + kPadding, kNarrowest, kWidest),
                  m_OneLineHeight + GuideText_->GetFontSize() * Paragraph::kLineHeight};
    m_Wrapped = true;
    Wrap(false);
    node.SetAnchoredPosition(m_Home);
    GuideTextAnim_->PlayFromStart("Play");
}

void GuideTextTips::AskForAnyTap() {
    SetText(ToLanguage(m_AnyTapText.name));
}

bool GuideTextTips::AsksForAnyTap() const {
    return GuideText_->GetText() == ToLanguage(m_AnyTapText.name);
}

void GuideTextTips::HideText() {
    m_Target.Reset();
    m_ClearOf.Reset();
    m_Place = TipPlace::Usual;
    GetNode().SetActive(false);
    GuideText_->SetText({});
    GuideTextAnim_->PlayFromStart("Idle");
}

void GuideTextTips::Wrap(bool wrapped) {
    if (std::exchange(m_Wrapped, wrapped) == wrapped)
        return;
    GuideText_->SetWrap(wrapped);
    GetNode().SetSize(wrapped ? m_TwoLines : m_OneLine);
}

Rect GuideTextTips::OwnRect(bool wrapped) const {
    const Rect now = GetNode().GetRect();
    const Vec2 size = wrapped ? m_TwoLines : m_OneLine;
    const Vec2 pivot = now.Size().x > 0 && now.Size().y > 0 ? -now.min / now.Size() : Vec2(0.5f);
    return {-pivot * size, (Vec2(1) - pivot) * size};
}

void GuideTextTips::MoveBeside(Vec2 worldPoint) {
    const Node& screen = *GetNode().GetParent();
    const Rect layer = screen.GetRect();
    const Rect onScreen{layer.min + kEdgeGap, layer.max - kEdgeGap};
    const Vec2 point = screen.ToLocal(worldPoint);
    if (const std::optional<std::pair<Vec2, bool>> place =
            m_ClearOf ? PlaceOnPopup(worldPoint, onScreen) : std::nullopt) {
        Wrap(place->second);
        GetNode().SetLocalPosition(place->first);
        return;
    }
    // Below, or above where the screen has no room below.
    const Rect own = OwnRect(false);
    const float x = std::clamp(point.x, onScreen.min.x - own.min.x, onScreen.max.x - own.max.x);
    const float below = point.y - kDistance;
    Wrap(false);
    GetNode().SetLocalPosition(Vec2(x, below + own.min.y > onScreen.min.y ? below : point.y + kDistance));
}

std::optional<std::pair<Vec2, bool>> GuideTextTips::PlaceOnPopup(Vec2 worldPoint,
                                                                 const Rect& onScreen) const {
    // On the popup's panel, unless what the tip names lies beside it, as a strip under the panel does.
    const Node& screen = *GetNode().GetParent();
    const Vec2 point = screen.ToLocal(worldPoint);
    const Rect popup = ToLocal(screen, m_ClearOf->GetWorldRect());
    Rect panel = Rect{popup.min + kPanelBorder, popup.max - kPanelBorder}.Intersection(onScreen);
    if (!panel.Contains(point))
        panel = onScreen;
    const std::vector<Rect> all = CoveredByTheTip(worldPoint, true, popup);
    const std::vector<Rect> controls = CoveredByTheTip(worldPoint, false, popup);
    const float tall = panel.Size().y;
    // Each place, in order, covers none of what it lists: the usual places near the point, on the panel or
    // beside it; the nearest on the panel, on one line and on two; there over words only where no place on
    // the panel leaves them; and farther off the panel only where it has no room for the tip at all, at
    // worst clear of the controls alone.
    // A tip asked to stand nearest looks first as near as the screen allows, on the panel or off it.
    if (m_Place == TipPlace::Nearest)
        if (const std::optional<Vec2> at = Find({all, onScreen, true, onScreen.Size().y}, point))
            return std::pair(*at, false);
    const Search searches[] = {
        {all, onScreen, false, 2 * kFarther},
        {all, panel, true, tall},
        {all, panel, true, tall, m_TwoLines.x < m_OneLine.x},
        {controls, panel, false, tall},
        {all, onScreen, false, onScreen.Size().y},
        {controls, onScreen, false, 0},
    };
    for (const Search& search : searches)
        if (const std::optional<Vec2> at = Find(search, point))
            return std::pair(*at, search.wrapped);
    return std::nullopt;
}

std::optional<Vec2> GuideTextTips::Find(const Search& search, Vec2 point) const {
    const Rect own = OwnRect(search.wrapped);
    const Vec2 least = search.region.min - own.min;
    const Vec2 most = search.region.max - own.max;
    if (least.x > most.x || least.y > most.y)
        return std::nullopt;
    const float x = std::clamp(point.x, least.x, most.x);
    const float from = search.nearestFirst ? 0 : kDistance;
    for (float away = 0; away <= search.farthest; away += search.nearestFirst ? kNearer : kFarther)
        for (const float y : {point.y - from - away, point.y + from + away})
            if (y >= least.y && y <= most.y)
                if (const std::optional<float> clear =
                        ClearOf(search.covered, own, Vec2(x, y), least.x, most.x))
                    return Vec2(*clear, y);
    return std::nullopt;
}

std::vector<Rect> GuideTextTips::CoveredByTheTip(Vec2 worldPoint, bool andWords, const Rect& popup) const {
    const Node& screen = *GetNode().GetParent();
    std::vector<Rect> covered;
    const auto add = [&](const Rect& world, float air = 0) {
        const Rect rect = ToLocal(screen, world);
        covered.push_back({rect.min - Vec2(0, air), rect.max + Vec2(0, air)});
    };
    // What holds the point, the target and any list or panel round it, is left out, and the target comes
    // after. Of the screen beneath, such as the HUD, what the popup leaves in sight is as much in the way.
    const auto addControls = [&](const Node& root, bool beneath) {
        for (const Ref<Pressable>& control : root.GetAllInChildren<Pressable>())
            if (const Rect rect = control->GetNode().GetWorldRect();
                !rect.Contains(worldPoint) && IsSeen(control->GetNode()))
                if (!beneath || !IsWithin(ToLocal(screen, rect), popup))
                    add(rect);
        // A label beside the target, such as the next row's name or the list's heading, is too.
        if (andWords)
            for (const Ref<Text>& label : root.GetAllInChildren<Text>())
                if (!label->GetShownText().empty() && IsSeen(label->GetNode()))
                    if (const Rect words = WordsOf(*label);
                        !beneath || !IsWithin(ToLocal(screen, words), popup))
                        add(words, kWordsAir);
    };
    addControls(*m_ClearOf, false);
    addControls(UIManager::Instance().GetWindowParent(), true);
    // The hand stands on the target, and both stay in sight.
    if (m_Target)
        add(m_Target->GetWorldRect());
    covered.push_back(GuideHandTips::FootprintAt(screen.ToLocal(worldPoint), screen.GetRect()));
    return covered;
}

std::optional<float> GuideTextTips::ClearOf(const std::vector<Rect>& covered, const Rect& own, Vec2 at,
                                            float left, float right) {
    const auto covers = [&](float x) {
        const Rect tip{Vec2(x, at.y) + own.min, Vec2(x, at.y) + own.max};
        return std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Overlaps(tip); });
    };
    if (!covers(at.x))
        return at.x;
    // The clear places nearest the point are just past the edge of something it would cover.
    std::optional<float> nearest;
    for (const Rect& rect : covered)
        for (const float x : {rect.min.x - own.max.x - kGap, rect.max.x - own.min.x + kGap})
            if (x >= left && x <= right && !covers(x) &&
                (!nearest || std::abs(x - at.x) < std::abs(*nearest - at.x)))
                nearest = x;
    return nearest;
}

void GuideTextTips::StayBeside(Node& target, TipPlace place) {
    m_Target = target;
    m_Place = place;
    m_ClearOf = PopupOf(target);
    MoveBeside(GuideHandTips::MiddleOf(target));
}

void GuideTextTips::OnLateUpdate() {
    if (m_Target)
        MoveBeside(GuideHandTips::MiddleOf(*m_Target));
}

} // namespace quorin
