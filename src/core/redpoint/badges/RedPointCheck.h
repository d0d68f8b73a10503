#pragma once

#include "core/redpoint/RedPointGroup.h"
#include "engine/scene/Node.h"

namespace quorin {

/// A dot that looks for itself, about every two seconds and also while it is hidden, whether it should show.
class PollingRedPoint : public Component {
public:
    void CheckRedPoint() { m_RedPoint->SetActive(Poll()); }

private:
    FIELDS(m_RedPoint)

    virtual bool Poll() = 0;
    void OnStart() override;

    Ref<Node> m_RedPoint;
};

/// Shows while any of its groups has a lit dot, and can keep that among the player's flags.
class RedPointCheck : public PollingRedPoint {
private:
    FIELDS(m_SaveName, m_Groups)

    bool Poll() override;

    std::string m_SaveName;
    std::vector<RedPointGroup> m_Groups;
};

/// Shows while any of the flags that `RedPointCheck`s keep is set: a menu's button for the dots behind it.
class RedPointTempMenuCheck : public PollingRedPoint {
private:
    FIELDS(m_Names)

    bool Poll() override;

    std::vector<std::string> m_Names;
};

} // namespace quorin
