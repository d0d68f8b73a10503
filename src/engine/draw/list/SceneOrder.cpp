/*
 * Walks the node tree once, recording for each find an entry and a rank that points to it, then
 * sorts the ranks within their scopes and writes the items out in one flat list. What a node
 * inherits travels down in a context, which canvases, groups and clips change on the way. A nested
 * scope is a single entry in the scope around it, replaced by its members at the end. The same
 * walk serves drawing and taps, and whether a tap point is set decides which is gathered. The
 * buffers are shared by all searches, so a new one overwrites the previous result.
 */
#include "engine/draw/list/SceneOrder.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/HitBox.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace quorin {
namespace {

constexpr int kSceneScope = 0;
/// Wider than any scene, yet safe to multiply.
constexpr Rect kUnclipped{{-1e6f, -1e6f}, {1e6f, 1e6f}};

} // namespace

std::span<const SceneOrder::Item> SceneOrder::FindDrawables(Node& root) {
    m_TapPoint.reset();
    m_IsAnyPoint = false;
    return Find(root);
}

std::span<const SceneOrder::Item> SceneOrder::FindTapTakers(Node& root, Vec2 point) {
    m_TapPoint = point;
    m_IsAnyPoint = false;
    return Find(root);
}

std::span<const SceneOrder::Item> SceneOrder::FindAllTapTakers(Node& root) {
    // Any value does: it only has to be set, so that Visit gathers tap takers, and the tests
    // against it are skipped.
    m_TapPoint = Vec2{0, 0};
    m_IsAnyPoint = true;
    return Find(root);
}

bool SceneOrder::TakesTapAt(const Item& item, Vec2 point) {
    if (!item.clip.Contains(point))
        return false;
    return item.hitBox ? item.hitBox->Contains(point) : Covers(*item.node, item.node->GetRect(), point);
}

std::span<const SceneOrder::Item> SceneOrder::Find(Node& root) {
    m_Entries.clear();
    m_Ranks.clear();
    m_Items.clear();
    // Number 0 is the scene's own, so the scopes opened on the way count from 1.
    m_ScopeCount = kSceneScope + 1;
    Visit(root, {.clip = kUnclipped});
    SortRanks();
    Flatten(kSceneScope);
    return m_Items;
}

// Sorting the whole scene took a fifth of a frame. Ranks are first grouped by scope, each group in the order
// in which its members arrived: a canvas's members arrive in the order of the tree, which is their order,
// so that only the scopes sorted by layer, order and depth are left to sort.
void SceneOrder::SortRanks() {
    // Counts are put one place late, so that summing them gives the starts: scopes of 2, 3 and 1
    // ranks give 0, 2, 3, 1 and then 0, 2, 5, 6.
    m_ScopeStarts.assign(static_cast<std::size_t>(m_ScopeCount) + 1, 0);
    for (const Rank& rank : m_Ranks)
        ++m_ScopeStarts[static_cast<std::size_t>(rank.scope) + 1];
    for (std::size_t scope = 1; scope < m_ScopeStarts.size(); ++scope)
        m_ScopeStarts[scope] += m_ScopeStarts[scope - 1];

    m_SortedRanks.resize(m_Ranks.size());
    // These begin as the starts, and each moves on as a rank is placed, ending where its scope
    // does. Ranks of one scope thus stay in the order of arrival.
    m_ScopeEnds.assign(m_ScopeStarts.begin(), m_ScopeStarts.end() - 1);
    for (const Rank& rank : m_Ranks)
        m_SortedRanks[static_cast<std::size_t>(m_ScopeEnds[static_cast<std::size_t>(rank.scope)]++)] = rank;
    std::swap(m_Ranks, m_SortedRanks);

    for (std::size_t scope = 0; scope + 1 < m_ScopeStarts.size(); ++scope) {
        const auto begin = m_Ranks.begin() + m_ScopeStarts[scope];
        const auto end = m_Ranks.begin() + m_ScopeStarts[scope + 1];
        // On a canvas ranks differ in their index alone and arrive with it rising, so this one
        // pass is all they cost.
        if (!std::is_sorted(begin, end))
            std::sort(begin, end);
    }
}

// The context is a copy: what a node changes in it reaches its descendants, but not its siblings.
void SceneOrder::Visit(Node& node, Context context) {
    const DrawParts& parts = node.GetDrawParts();
    // Canvas and sorting group come before the canvas group and the clip, because they may lift
    // the node out of its canvas, which resets clip and taps. Done later, that would wipe out what
    // this node itself sets.
    if (parts.canvas)
        EnterCanvas(node, parts, context);
    if (parts.sortingGroup) {
        LeaveCanvasIfLayered(parts.sortingGroup, context);
        OpenScope(node, *parts.sortingGroup, context);
        context.keepsTreeOrder = false;
    }
    if (parts.canvasGroup) {
        context.alpha *= parts.canvasGroup->GetAlpha();
        context.takesTaps &= parts.canvasGroup->TakesTaps();
    }
    if (parts.clips)
        context.clip = context.clip.Intersection(node.GetWorldRect());

    // Alpha plays no part in finding tap takers. For drawing, a faded-out group ends the walk
    // here, children included.
    if (m_TapPoint)
        AddTapTakers(node, parts, context);
    else if (context.alpha <= 0)
        return;
    else if (parts.drawable)
        AddDrawable(node, *parts.drawable, context);

    const std::span<Node* const> children = node.ActiveChildren();
    // The children lie apart in memory: asking for all of them at once has their loads overlap.
    for (const Node* child : children)
        child->PrefetchForWalk();
    // A pose struck on the way, as a child's place is read, may switch a later child off.
    for (Node* child : children)
        if (child->IsActive())
            Visit(*child, context);
}

void SceneOrder::EnterCanvas(Node& node, const DrawParts& parts, Context& context) {
    Canvas& canvas = *parts.canvas;
    // The camera may have been moved after the canvas's own late call.
    canvas.FitToCamera();
    // A canvas within another that has no order of its own opens no scope: its members join the
    // one around it, and a raycaster on either canvas serves them.
    if (context.isOnCanvas && !canvas.HasOwnOrder()) {
        context.hasRaycaster |= parts.hasRaycaster;
        return;
    }
    // Lifting comes first, so that the canvas takes its place among the scene's scopes and not
    // within the one it was found in.
    if (canvas.HasOwnOrder() || canvas.GetLayer() != SortingLayer::Default)
        Lift(context);
    OpenScope(node, canvas, context);
    context.keepsTreeOrder = true;
    context.isOnCanvas = true;
    context.hasRaycaster = parts.hasRaycaster;
}

void SceneOrder::OpenScope(Node& node, const Sortable& owner, Context& context) {
    // The entry is ranked in the surrounding scope before the context moves into the new one. A
    // scope's number is therefore higher than that of the scope holding it, and Flatten cannot go
    // round in a circle.
    Add({{&node}, m_ScopeCount}, &owner, context);
    context.scope = m_ScopeCount++;
}

// Taken by value, so that a drawable on a layer of its own leaves the canvas alone, while its
// children stay. Its own alpha likewise hides only itself.
void SceneOrder::AddDrawable(Node& node, Drawable& drawable, Context context) {
    if (drawable.GetAlpha() <= 0)
        return;
    LeaveCanvasIfLayered(&drawable, context);
    Add({{&node, &drawable, context.clip, context.alpha}}, &drawable, context);
}

void SceneOrder::AddTapTakers(Node& node, const DrawParts& parts, Context context) {
    // This has to precede the tests, since lifting replaces the clip and the flag that they read.
    LeaveCanvasIfLayered(parts.drawable, context);
    if (!context.takesTaps || (!m_IsAnyPoint && !context.clip.Contains(*m_TapPoint)))
        return;
    // A graphic needs a raycaster on its canvas, a hit box does not. A node with both can give two
    // items.
    if (parts.graphic && parts.graphic->TakesTaps() && context.hasRaycaster &&
        (m_IsAnyPoint || Covers(node, node.GetRect(), *m_TapPoint)))
        Add({{.node = &node, .drawable = parts.graphic, .clip = context.clip}}, parts.graphic, context);
    if (parts.hitBox && (m_IsAnyPoint || parts.hitBox->Contains(*m_TapPoint)))
        Add({{.node = &node, .clip = context.clip, .hitBox = parts.hitBox}}, parts.drawable, context);
}

void SceneOrder::Add(const Entry& entry, const Sortable* sortable, const Context& context) {
    // The index is the place the entry is about to take, so both lists must grow together.
    Rank rank{.scope = context.scope, .index = static_cast<int>(m_Entries.size())};
    // In tree order the other fields keep their defaults and the index alone decides. Elsewhere z
    // is negated to put larger values first: 5 becomes -5 and sorts before -2, so it is drawn
    // behind.
    if (!context.keepsTreeOrder) {
        rank.nearness = -entry.item.node->GetPosition().z;
        rank.layer = sortable ? sortable->GetLayer() : SortingLayer::Default;
        rank.order = sortable ? sortable->GetOrder() : 0;
    }
    m_Ranks.push_back(rank);
    m_Entries.push_back(entry);
}

// Needs the sorted ranks and scope starts. A scope without members adds nothing.
void SceneOrder::Flatten(int scope) {
    const auto first = m_Ranks.begin() + m_ScopeStarts[static_cast<std::size_t>(scope)];
    const auto last = m_Ranks.begin() + m_ScopeStarts[static_cast<std::size_t>(scope) + 1];
    for (auto rank = first; rank != last; ++rank) {
        const Entry& entry = m_Entries[static_cast<std::size_t>(rank->index)];
        if (entry.opensScope == kNoScope)
            m_Items.push_back(entry.item);
        else
            Flatten(entry.opensScope);
    }
}

// Alpha stays, so a faded group still fades what has been lifted out of it. The raycaster and
// being on a canvas are kept too.
void SceneOrder::Lift(Context& context) {
    context.scope = kSceneScope;
    context.keepsTreeOrder = false;
    context.takesTaps = true;
    context.clip = kUnclipped;
}

void SceneOrder::LeaveCanvasIfLayered(const Sortable* sortable, Context& context) {
    // Outside tree order the rank already compares layers, so nothing has to move, and a second
    // call after lifting does nothing.
    if (context.keepsTreeOrder && sortable && sortable->GetLayer() != SortingLayer::Default)
        Lift(context);
}

} // namespace quorin
