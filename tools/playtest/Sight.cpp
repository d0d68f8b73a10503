#include "playtest/Sight.h"

#include "core/input/InputManager.h"
#include "core/text/Strings.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/DrawParts.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/HitTest.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/list/SceneOrder.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <ranges>
#include <set>

namespace quorin::Sight {
namespace {

/// Where in a box a tap is tried, as fractions of it.
constexpr Vec2 kAimPoints[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                               {0.15f, 0.85f}, {0.85f, 0.85f}, {0.15f, 0.15f}, {0.85f, 0.15f}};

bool IsShown(const Node& node) {
    if (!node.IsActive())
        return false;
    // Asked of every node in each frame that the player looks: a component that names itself for drawing is
    // found sooner than by a cast.
    for (const auto& component : node.Components()) {
        DrawParts parts;
        component->Enlist(parts);
        if (const CanvasGroup* group = parts.canvasGroup)
            return !(group->IsEnabled() && group->GetAlpha() <= 0);
    }
    return true;
}

std::string_view LastName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// Whether the names of the node and its parents, upwards, are those of the path from its end.
bool HasPathEnd(const Node& node, std::string_view name) {
    const Node* at = &node;
    for (;;) {
        const std::size_t slash = name.rfind('/');
        if (!at || at->GetName() != LastName(name))
            return false;
        if (slash == std::string_view::npos)
            return true;
        name = name.substr(0, slash);
        at = at->GetParent().Get();
    }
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

/// A node's name in few bits: its length and its first and last letters. Nodes whose names differ mostly
/// differ in these, and comparing them is cheaper than comparing the names.
std::uint64_t KeyOf(std::string_view name) {
    if (name.empty())
        return 0;
    const std::size_t part = std::min<std::size_t>(name.size(), 3);
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, name.data(), part);
    std::memcpy(&tail, name.data() + name.size() - part, part);
    return static_cast<std::uint64_t>(name.size()) << 48 ^ static_cast<std::uint64_t>(tail) << 24 ^ head;
}

struct ShownNode {
    Node* node;
    std::uint64_t key;
};

void CollectShown(Node& node, std::vector<ShownNode>& nodes) {
    if (!IsShown(node))
        return;
    nodes.push_back({&node, KeyOf(node.GetName())});
    for (const auto& child : node.Children())
        CollectShown(*child, nodes);
}

/// What a player who keeps his frame's reading has read in it. The nodes are safe to follow until the next
/// frame: a node destroyed in a frame keeps its memory until the end of it.
struct Glance {
    int keepers = 0;
    std::int64_t shownFrame = -1;
    std::vector<ShownNode> shown;
    std::int64_t tapFrame = -1;
    SceneOrder tapOrder;
    std::span<const SceneOrder::Item> tapTakers;

    static Glance* Kept() {
        Glance& glance = App::Get<Glance>();
        return glance.keepers > 0 ? &glance : nullptr;
    }
    static std::int64_t Frame() { return App::Get<FrameClock>().FrameCount(); }

    std::span<const ShownNode> Shown() {
        if (std::exchange(shownFrame, Frame()) != shownFrame) {
            shown.clear();
            CollectShown(Scene::Instance().Root(), shown);
        }
        return shown;
    }

    std::span<const SceneOrder::Item> TapTakers() {
        if (std::exchange(tapFrame, Frame()) != tapFrame)
            tapTakers = tapOrder.FindAllTapTakers(Scene::Instance().Root());
        return tapTakers;
    }
};

std::vector<Ref<Node>> ShownNodes() {
    std::vector<Ref<Node>> nodes;
    CollectShown(Scene::Instance().Root(), nodes);
    return nodes;
}

/// Front to back, as `HitTest` gives them.
std::vector<Hit> HitsAt(Vec2 screenPoint) {
    Glance* const glance = Glance::Kept();
    if (!glance)
        return HitTest(screenPoint);
    if (!Rect::FromCorner({0, 0}, App::Get<Screen>().GetSize()).Contains(screenPoint))
        return {};
    const Vec2 worldPoint = Camera::ScreenToWorld(screenPoint);
    std::vector<Hit> hits;
    for (const SceneOrder::Item& item : glance->TapTakers() | std::views::reverse)
        if (SceneOrder::TakesTapAt(item, worldPoint))
            hits.push_back({item.node, item.drawable ? HitKind::Graphic : HitKind::HitBox});
    return hits;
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
    const std::vector<Hit> hits = HitsAt(screenPoint);
    if (hits.empty())
        return {};
    const auto sprite =
        hits.front().kind == HitKind::HitBox ? InputManager::GetClickTargetAmong(hits) : nullptr;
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
    Glance* const glance = Glance::Kept();
    if (!glance) {
        CollectShown(Scene::Instance().Root(), nodes, name);
        return nodes;
    }
    const std::uint64_t key = KeyOf(LastName(name));
    for (const ShownNode& shown : glance->Shown())
        if (shown.key == key && HasPathEnd(*shown.node, name))
            nodes.emplace_back(*shown.node);
    return nodes;
}

FrameMemory::FrameMemory() {
    ++App::Get<Glance>().keepers;
}

FrameMemory::~FrameMemory() {
    // The App may have been replaced meanwhile by a relaunch; its own reading starts afresh.
    if (Glance* const glance = App::Find<Glance>(); glance && glance->keepers > 0)
        --glance->keepers;
}

namespace {

/// The words as a player reads them: the blank that keeps a number on the line of its unit is a blank.
std::string AsRead(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    std::string read(text);
    for (std::size_t at = read.find(kNoBreakSpace); at != std::string::npos;
         at = read.find(kNoBreakSpace, at))
        read.replace(at, kNoBreakSpace.size(), " ");
    return read;
}

} // namespace

bool ShowsText(std::string_view text) {
    const std::string wanted = AsRead(text);
    return std::ranges::any_of(DrawnNodes(), [&wanted](const Node* node) {
        const auto label = node->Get<Text>();
        return label && AsRead(label->GetShownText()).find(wanted) != std::string::npos;
    });
}

std::vector<std::string> ShownTextsIn(const Node& root) {
    std::vector<std::string> texts;
    for (const Node* node : DrawnNodes())
        if (const auto label = node->Get<Text>(); label && node->IsWithin(root))
            texts.push_back(label->GetShownText());
    return texts;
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
