#include "playtest/Sight.h"

#include "core/input/InputManager.h"
#include "core/text/Strings.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/HitTest.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/list/SceneOrder.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

#include <ostream>
#include <set>

namespace quorin::Sight {
namespace {

/// Where in a box a tap is tried, as fractions of it.
constexpr Vec2 kAimPoints[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                               {0.15f, 0.85f}, {0.85f, 0.85f}, {0.15f, 0.15f}, {0.85f, 0.15f}};

bool IsShown(const Node& node) {
    if (!node.IsActive())
        return false;
    const auto group = node.Get<CanvasGroup>();
    return !(group && group->IsEnabled() && group->GetAlpha() <= 0);
}

bool HasPathEnd(const Node& node, std::string_view name) {
    return name.ends_with(node.GetName()) && ("/" + node.GetPath()).ends_with("/" + std::string(name));
}

/// The node and what is shown below it, parents first; with a name, only the nodes that it names. A player
/// looks for one thing at a time, so the walk keeps nothing else.
void CollectShown(Node& node, std::vector<Ref<Node>>& nodes, std::optional<std::string_view> name = {}) {
    if (!IsShown(node))
        return;
    if (!name || HasPathEnd(node, *name))
        nodes.emplace_back(node);
    for (const auto& child : node.Children())
        CollectShown(*child, nodes, name);
}

std::vector<Ref<Node>> ShownNodes() {
    std::vector<Ref<Node>> nodes;
    CollectShown(Scene::Instance().Root(), nodes);
    return nodes;
}

/// In the world.
Rect BoundsOf(const Node& node) {
    if (const auto box = node.Get<HitBox>())
        return node.GetWorld().Apply(box->GetBox());
    if (const auto sprite = node.Get<SpriteRenderer>())
        return node.GetWorld().Apply(sprite->GetBounds());
    return node.GetWorldRect();
}

/// The nodes, from this one down, that offer themselves to taps.
std::vector<const Node*> TapTakersIn(const Node& node) {
    std::vector<const Node*> takers;
    for (const auto& box : node.GetAllInChildren<HitBox>())
        takers.push_back(&box->GetNode());
    for (const auto& graphic : node.GetAllInChildren<Graphic>())
        if (graphic->TakesTaps())
            takers.push_back(&graphic->GetNode());
    return takers;
}

/// Sprites have rules of their own for who gets a tap; for all else it is the one in front.
Ref<Node> ReceiverAt(Vec2 screenPoint) {
    const std::vector<Hit> hits = HitTest(screenPoint);
    if (hits.empty())
        return {};
    const auto sprite =
        hits.front().kind == HitKind::HitBox ? InputManager::GetClickTargetAt(screenPoint) : nullptr;
    return sprite ? Ref<Node>(sprite.As<Component>()->GetNode()) : hits.front().node;
}

template <class Predicate>
std::optional<Vec2> FindPointIn(const Node& area, Predicate isGoodReceiver) {
    const Rect bounds = BoundsOf(area).Intersection(Camera::VisibleArea());
    if (bounds.IsEmpty())
        return std::nullopt;
    for (const Vec2 fraction : kAimPoints) {
        const Vec2 point = Camera::WorldToScreen(bounds.PointAt(fraction));
        if (const Ref<Node> receiver = ReceiverAt(point); receiver && isGoodReceiver(*receiver))
            return FlipY(point);
    }
    return std::nullopt;
}

/// The nodes that put something on the screen.
std::set<const Node*> DrawnNodes() {
    std::set<const Node*> nodes;
    SceneOrder order;
    for (const SceneOrder::Item& item : order.FindDrawables(Scene::Instance().Root())) {
        const Rect window = item.clip.Intersection(Camera::VisibleArea());
        if (item.alpha * item.drawable->GetAlpha() > 0 && !window.IsEmpty() &&
            BoundsOf(*item.node).Overlaps(window))
            nodes.insert(item.node);
    }
    return nodes;
}

std::string DescribeBounds(const Node& node) {
    const Rect bounds = BoundsOf(node);
    const Vec2 topLeft = FlipY(Camera::WorldToScreen({bounds.min.x, bounds.max.y}));
    const Vec2 size = FlipY(Camera::WorldToScreen({bounds.max.x, bounds.min.y})) - topLeft;
    return Format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", topLeft.x, topLeft.y, size.x, size.y);
}

} // namespace

std::vector<Ref<Node>> FindShown(std::string_view name) {
    std::vector<Ref<Node>> nodes;
    CollectShown(Scene::Instance().Root(), nodes, name);
    return nodes;
}

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(DrawnNodes(), [text](const Node* node) {
        const auto label = node->Get<Text>();
        return label && label->GetShownText().find(text) != std::string::npos;
    });
}

std::optional<Vec2> FindTapPoint(const Node& node) {
    std::vector<const Node*> areas = TapTakersIn(node);
    // A label or an icon takes no taps itself, and stands for the control that it lies on.
    if (areas.empty())
        return FindPointIn(node, [&](const Node& receiver) { return node.IsWithin(receiver); });

    areas.insert(areas.begin(), &node);
    for (const Node* area : areas)
        if (const auto point =
                FindPointIn(*area, [&](const Node& receiver) { return receiver.IsWithin(node); }))
            return point;
    return std::nullopt;
}

bool Reaches(Vec2 point, const Node& node) {
    const Ref<Node> receiver = ReceiverAt(FlipY(point));
    return receiver && receiver->IsWithin(node);
}

std::string DescribeObstacle(const Node& node) {
    const Vec2 middle = BoundsOf(node).Center();
    if (!Camera::VisibleArea().Contains(middle))
        return "it is off the screen";
    const Ref<Node> receiver = ReceiverAt(Camera::WorldToScreen(middle));
    return receiver ? Format("{} takes the tap", receiver->GetPath()) : "nothing there takes taps";
}

std::vector<TapTarget> FindTapTargets() {
    std::vector<TapTarget> targets;
    std::set<const Node*> seen;
    for (const Node* node : TapTakersIn(Scene::Instance().Root())) {
        if (!seen.insert(node).second || !IsShown(*node) || !node->IsActiveInTree())
            continue;
        if (const auto point = FindTapPoint(*node))
            targets.push_back({Ref<const Node>(node), *point});
    }
    return targets;
}

Vec2 FlipY(Vec2 point) {
    return {point.x, App::Get<Screen>().GetSize().y - point.y};
}

void Dump(std::ostream& out) {
    const std::set<const Node*> drawn = DrawnNodes();
    const std::vector<const Node*> takers = TapTakersIn(Scene::Instance().Root());
    for (const Ref<Node>& node : ShownNodes()) {
        const bool takesTaps = std::ranges::count(takers, node.Get()) > 0;
        const bool isReached = takesTaps && FindTapPoint(*node);
        if (!isReached && !drawn.contains(node.Get()))
            continue;
        out << node->GetPath() << ' ' << DescribeBounds(*node);
        if (const auto label = node->Get<Text>())
            out << " \"" << ReplaceAll(label->GetShownText(), "\n", "\\n") << '"';
        out << (isReached ? " tap" : takesTaps ? " blocked" : "") << '\n';
    }
}

} // namespace quorin::Sight
