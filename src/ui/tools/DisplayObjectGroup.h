#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

namespace quorin {

/// Shows one of several prepared looks by name, and hides the others.
///
/// A template lists them as `groups: {Locked: [Padlock, Price], Owned: [Tick]}`. Without that, each
/// child is a look of its own, under its name.
class DisplayObjectGroup : public Component {
public:
    using ObjectGroup = std::vector<Ref<Node>>;

    /// A key without a group leaves everything as it is.
    void Display(std::string_view key);
    template <NamedEnum E>
    void Display(E key) {
        Display(EnumName(key));
    }

    const std::string& CurrentShownKey() const { return CurrentShownKey_; }
    /// Null if there is none.
    const ObjectGroup* FindGroupWithKey(std::string_view key) const { return m_Groups.Find(key); }

private:
    FIELDS(m_Groups, WillDisplayNodeKey_)

    void OnBuilt() override;

    OrderedMap<std::string, ObjectGroup> m_Groups;
    /// The key last asked for; in a template, the look to begin with.
    std::string WillDisplayNodeKey_;
    std::string CurrentShownKey_;
};

class SortingGroup;

/// Shows exactly one child, by index. The sorting groups below it sort only while it is enabled.
class DisplayChildSwitchTool : public Component {
public:
    /// An index past the last child shows none.
    void Display(int index);
    bool CheckIgnore(int index) const;
    /// Looked up once, hidden children included.
    const std::vector<Ref<SortingGroup>>& SortingGroups();

private:
    FIELDS(displayNodeIndex, ignoreIndex, showRandChildOnEnable)

    void OnEnable() override;
    void OnDisable() override;
    void EnableSortingGroups(bool enabled);

    int displayNodeIndex = 0;
    /// Children that are never touched.
    std::vector<int> ignoreIndex;
    bool showRandChildOnEnable = false;
    int m_CurrentDisplayNodeIndex = -1;
    std::optional<std::vector<Ref<SortingGroup>>> sortingGroups;
};

/// A child of a `GridLayout2D` that wants to know its place.
class GridLayoutCell {
public:
    virtual ~GridLayoutCell() = default;
    virtual void OnLayoutChanged(int column, int row) = 0;
};

/// Sets its children out on a grid when the template is built, tells each its column and row, and can
/// name them by column and row.
class GridLayout2D : public Component {
public:
    void SetChildsLayout();
    /// Without a name format, keeps the names.
    void SetNameWithSibling();
    /// Tells every `GridLayoutCell` on the node its place.
    static void SendMessageWithTarget(const Node& target, int column, int row);

private:
    FIELDS(m_StartPos, m_Spacing, m_FixColumnCount, m_NameFormat)

    void OnBuilt() override { SetChildsLayout(); }

    Vec2 m_StartPos{0, 0};
    Vec2 m_Spacing{1, -1};
    int m_FixColumnCount = 1;
    std::string m_NameFormat;
};

} // namespace quorin
