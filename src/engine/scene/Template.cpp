/*
 * Turns template data, or a live subtree, into a new subtree of nodes and components. Both ways
 * work under an inactive root and in two passes: first the structure, then the component fields,
 * because a field may refer to a node or component that comes later. Launch ends both: it calls
 * OnBuilt on the components and only then sets the root's active state. TemplateBuilder collects
 * data errors instead of stopping at the first; Instantiate throws the first of them, while Check
 * returns them all and never launches its copy.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/data/Codec.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace quorin {
namespace {

// Anchors are the low and high corner as fractions of the parent, with y pointing up. FillTop, {0,
// 1} to {1, 1}, spans the full width and has no height at the top edge.
struct AnchorWord {
    std::string_view word;
    Rect anchors;
};

constexpr float kMiddle = 0.5f;
constexpr AnchorWord kAnchorWords[] = {
    {"Center", {{kMiddle, kMiddle}, {kMiddle, kMiddle}}},
    {"Top", {{kMiddle, 1}, {kMiddle, 1}}},
    {"Bottom", {{kMiddle, 0}, {kMiddle, 0}}},
    {"Left", {{0, kMiddle}, {0, kMiddle}}},
    {"Right", {{1, kMiddle}, {1, kMiddle}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillX", {{0, kMiddle}, {1, kMiddle}}},
    {"FillY", {{kMiddle, 0}, {kMiddle, 1}}},
};

// Only a word sets the pivot, to the centre of its anchors: (0, 1) for TopLeft, (0.5, 1) for
// FillTop. Two numbers give a single point, four give both corners, and both forms leave the pivot
// alone.
void ApplyAnchor(Node& node, const Value& value) {
    if (value.IsString()) {
        const auto* known = std::ranges::find(kAnchorWords, value.AsString(), &AnchorWord::word);
        if (known == std::end(kAnchorWords))
            throw DataError(value, Format("unknown anchor \"{}\"", value.AsString()));
        node.SetAnchors(known->anchors);
        node.SetPivot(known->anchors.Center());
    } else if (value.AsList().size() == 2) {
        node.SetAnchors(Rect::FromCorner(FromValue<Vec2>(value), {0, 0}));
    } else {
        const auto [left, bottom, right, top] = FromValue<std::array<float, 4>>(value);
        node.SetAnchors({{left, bottom}, {right, top}});
    }
}

// Turns distances from the anchors' edges into a size and a position. With left 10, right 30 and
// pivot 0.5, the width becomes 40 less than the span and x becomes 10 - 40 * 0.5 = -10.
void ApplyMargin(Node& node, const Value& value) {
    Vec2 low(value.IsNumber() ? value.AsFloat() : 0);
    Vec2 high = low;
    if (!value.IsNumber()) {
        // Margins list top before bottom, anchors bottom before top.
        const auto [left, top, right, bottom] = FromValue<std::array<float, 4>>(value);
        low = {left, bottom};
        high = {right, top};
    }
    // Chosen for each axis by itself: where the anchors have no extent, `at` and `size` stay in
    // force. This is why the anchors must be set first.
    const auto stretches = glm::greaterThan(node.GetAnchors().Size(), Vec2(0));
    node.SetSizeDelta(glm::mix(node.GetSizeDelta(), -low - high, stretches));
    node.SetAnchoredPosition(
        glm::mix(node.GetAnchoredPosition(), low - (low + high) * node.GetPivot(), stretches));
}

struct NodeKey {
    std::string_view key;
    void (*apply)(Node&, const Value&);
};

/// In the order in which they take effect: a pivot overrides an anchor word's, and a margin needs both.
constexpr NodeKey kNodeKeys[] = {
    {"name", [](Node& node, const Value& value) { node.SetName(value.ToText()); }},
    {"tag", [](Node& node, const Value& value) { node.SetTag(value.ToText()); }},
    {"z",
     [](Node& node, const Value& value) {
         node.SetLocalPosition(Vec3(Vec2(node.GetLocalPosition()), value.AsFloat()));
     }},
    {"anchor", ApplyAnchor},
    {"pivot", [](Node& node, const Value& value) { node.SetPivot(FromValue<Vec2>(value)); }},
    {"at", [](Node& node, const Value& value) { node.SetAnchoredPosition(FromValue<Vec2>(value)); }},
    {"size", [](Node& node, const Value& value) { node.SetSizeDelta(FromValue<Vec2>(value)); }},
    {"margin", ApplyMargin},
    {"scale", [](Node& node, const Value& value) { node.SetScale(FromValue<Vec2>(value)); }},
    {"rotation", [](Node& node, const Value& value) { node.SetRotation(value.AsFloat()); }},
};

/// Builds an inactive subtree: first all nodes and components, then the fields, which may refer to any.
class TemplateBuilder final : public ContentContext {
public:
    explicit TemplateBuilder(Template::AssetListener onAsset = {}) : m_OnAsset(std::move(onAsset)) {}

    // `data` must stay alive and unmoved during the call, since m_Components points into it
    // between the two passes.
    Node& Build(const std::string& name, const Value& data, const Ref<Node>& parent) {
        m_Root = &Node::Create(name, parent);
        // Comes before any component is attached, so that none goes live with its fields unread.
        m_Root->SetActive(false);
        Attempt([&] { Fill(*m_Root, data); });
        for (const auto& [component, fields] : m_Components)
            Attempt([&] { ReadFields(*component, *fields); });
        return *m_Root;
    }

    bool IsRootActive() const { return m_RootActive; }
    const std::vector<DataError>& Errors() const { return m_Errors; }

private:
    // Confines a DataError to one step, so that the steps after it still run and report their own.
    // Other exceptions pass through.
    template <class Step>
    void Attempt(Step step) {
        try {
            step();
        } catch (const DataError& error) {
            m_Errors.push_back(error);
        }
    }

    // The table's keys are applied in table order, whatever their order in the data; the second
    // loop handles the rest. Null data makes a plain node.
    void Fill(Node& node, const Value& data) {
        if (data.IsNull())
            return;
        for (const auto& [key, apply] : kNodeKeys)
            if (const Value* value = data.Find(key))
                Attempt([&] { apply(node, *value); });
        for (const auto& [key, value] : data.AsMap())
            Attempt([&] { FillKey(node, key, value); });
    }

    void FillKey(Node& node, const std::string& key, const Value& value) {
        if (key == "children") {
            for (const auto& [name, child] : value.AsMap())
                Attempt([&] { Fill(Node::Create(name, node), child); });
        } else if (key == "active") {
            // The root must stay inactive until Launch, so its own flag is only noted here. Other
            // nodes can take theirs at once, being below an inactive root.
            if (&node == m_Root)
                m_RootActive = value.AsBool();
            else
                node.SetActive(value.AsBool());
        } else if (std::ranges::find(kNodeKeys, key, &NodeKey::key) == std::end(kNodeKeys)) {
            // "Image#2" is looked up as "Image". Without a '#', find returns npos and substr keeps
            // the whole key.
            const ComponentClass* known =
                ComponentRegistry::Find(std::string_view(key).substr(0, key.find('#')));
            if (!known || !known->create)
                throw DataError(value, Format("unknown component or key \"{}\"", key));
            const auto component = known->create();
            node.Attach(component, *known->type);
            m_Components.emplace_back(component.get(), &value);
        }
    }

    // Sets m_Scope first, because the field readers get this builder as their context and
    // ResolveNode starts its search from there.
    void ReadFields(Component& component, const Value& data) {
        m_Scope = &component.GetNode();
        const std::string_view className = ComponentRegistry::Find(component.GetType())->name;
        const std::vector<BoundField> fields = ComponentRegistry::FieldsOf(component);
        const std::size_t errorsBefore = m_Errors.size();
        if (!data.IsNull()) {
            for (const auto& [key, value] : data.AsMap()) {
                // Fields are tried first, so a class with a field that matches "enabled" gets the
                // value there.
                if (const BoundField* field = FindField(fields, key))
                    Attempt([&] { field->type->read(value, field->address, *this); });
                else if (key == "enabled")
                    component.SetEnabled(value.AsBool());
                else
                    m_Errors.emplace_back(value, Format("{} has no field \"{}\"", className, key));
            }
        }
        // A field whose value could not be read may also count as missing; stopping here keeps one
        // mistake from being reported twice.
        if (m_Errors.size() > errorsBefore)
            return;
        for (const BoundField& field : fields)
            if (field.type->isMissing(field.address))
                m_Errors.emplace_back(data,
                                      Format("{} needs its field \"{}\"", className, field.name->member));
    }

    /// The exact spelling wins, for classes that have both `icon` and `m_Icon`.
    static const BoundField* FindField(const std::vector<BoundField>& fields, std::string_view key) {
        auto field = std::ranges::find(fields, key, [](const BoundField& each) { return each.name->member; });
        if (field == fields.end())
            field = std::ranges::find_if(fields,
                                         [key](const BoundField& each) { return each.name->Matches(key); });
        return field == fields.end() ? nullptr : &*field;
    }

    void NoteAsset(AssetKind kind, const Value& name) override {
        if (m_OnAsset)
            m_OnAsset(kind, name);
    }

    // Climbs from the component's node to the template's root, trying at each level the
    // descendants and then the node itself. ".." is taken one level above the start, which is the
    // parent. The climb never leaves the template, so a reference to a node outside it is an
    // error, as is ".." on the root.
    Node& ResolveNode(const Value& reference) override {
        const std::string path = reference.ToText();
        if (path == ".")
            return *m_Scope;
        for (Node* scope = m_Scope;; scope = scope->GetParent().Get()) {
            if (const Ref<Node> found = scope->FindDescendant(path))
                return *found;
            if (scope->GetName() == path || (path == ".." && scope != m_Scope))
                return *scope;
            if (scope == m_Root)
                throw DataError(reference, Format("no node \"{}\"", path));
        }
    }

    Template::AssetListener m_OnAsset;
    Node* m_Root = nullptr;
    // The node of the component whose fields are being read.
    Node* m_Scope = nullptr;
    bool m_RootActive = true;
    // Components awaiting their fields, each with its data, in the order of creation.
    std::vector<std::pair<Component*, const Value*>> m_Components;
    std::vector<DataError> m_Errors;
};

/// Brings a finished, still inactive subtree to life.
void Launch(Node& root, bool authoredActive, Activity activity) {
    // The list is made before the first call, and an OnBuilt may destroy a component further on,
    // hence the test.
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::All))
        if (component)
            Guarded(root.GetName(), [&] { component->OnBuilt(); });
    root.SetActive(activity == Activity::AsAuthored ? authoredActive : activity == Activity::Active);
}

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// Copies nodes and creates blank twins of the components, parents first. `clones` maps each
// original to its copy, and `pairs` keeps the components whose fields Clone copies afterwards.
void CopyStructure(const Node& source, Node& copy, const Node& copyRoot, CloneMap& clones,
                   ComponentPairs& pairs) {
    clones[&source] = &copy;
    copy.SetTag(source.GetTag());
    copy.SetLocalPosition(source.GetLocalPosition());
    copy.SetAnchors(source.GetAnchors());
    copy.SetPivot(source.GetPivot());
    copy.SetAnchoredPosition(source.GetAnchoredPosition());
    copy.SetSizeDelta(source.GetSizeDelta());
    copy.SetScale(source.GetScale());
    copy.SetRotation(source.GetRotation());

    for (const auto& component : source.Components()) {
        const ComponentClass* known = ComponentRegistry::Find(component->GetType());
        // A component that the registry cannot create is left out of the copy and gets no entry in
        // `clones`.
        if (!known || !known->create)
            continue;
        const auto twin = known->create();
        twin->SetEnabled(component->IsEnabled());
        copy.Attach(twin, *known->type);
        clones[component.get()] = twin.get();
        pairs.emplace_back(component.get(), twin.get());
    }
    for (const Ref<Node>& child : source.GetChildren()) {
        // A node may be cloned into itself.
        if (child == &copyRoot)
            continue;
        Node& childCopy = Node::Create(child->GetName(), copy);
        childCopy.SetActive(child->IsActive());
        CopyStructure(*child, childCopy, copyRoot, clones, pairs);
    }
}

} // namespace

// All or nothing: on any error the partly built copy is destroyed before the throw, without having
// been launched.
Node& Template::Instantiate(const Ref<Node>& parent, Activity activity) const {
    TemplateBuilder builder;
    Node& root = builder.Build(m_Name, m_Root, parent);
    if (!builder.Errors().empty()) {
        root.DestroyNow();
        throw DataError(m_Root, Format("Template {}: {}", m_Name, builder.Errors().front().what()));
    }
    Launch(root, builder.IsRootActive(), activity);
    return root;
}

std::vector<DataError> Template::Check(const AssetListener& onAsset,
                                       const std::function<void(Node&)>& inspect) const {
    TemplateBuilder builder(onAsset);
    Node& root = builder.Build(m_Name, m_Root, {});
    // `inspect` sees only a copy without errors. The copy is destroyed in either case.
    if (inspect && builder.Errors().empty())
        inspect(root);
    root.DestroyNow();
    return builder.Errors();
}

// Fields are copied only once `clones` is complete; otherwise a reference to a node copied later
// would not be found there.
Node& Clone(const Node& source, const Ref<Node>& parent, Activity activity) {
    Node& root = Node::Create(source.GetName(), parent);
    root.SetActive(false);
    CloneMap clones;
    ComponentPairs pairs;
    CopyStructure(source, root, root, clones, pairs);
    for (const auto& [component, twin] : pairs) {
        const auto from = ComponentRegistry::FieldsOf(*component);
        const auto to = ComponentRegistry::FieldsOf(*twin);
        // Both lists come from components of one class, so the same index means the same field.
        for (std::size_t i = 0; i < from.size(); ++i)
            to[i].type->copy(from[i].address, to[i].address, clones);
    }
    Launch(root, source.IsActive(), activity);
    return root;
}

} // namespace quorin
