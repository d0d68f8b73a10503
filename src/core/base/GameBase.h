#pragma once

#include "core/base/BaseMonoClass.h"
#include "engine/base/Signal.h"

namespace quorin {

/// Base of screens and of the things in the hall: adds a pause flag, a notice of destruction, and depth
/// sorting by position.
class GameBase : public BaseMonoClass {
public:
    /// Lower on the screen is nearer; at equal height, further left is.
    static Vec3 GetSyncDeepPos(Vec3 position);
    /// Sets the node's depth from where it stands in the world.
    void SyncDeep();

    bool IsPause() const { return m_IsPause; }
    void SetPause(bool pause);

    /// Sorts the node once, when its template is built, if every `GameBase` above it asks for that too.
    bool AutoSyncPos = false;
    Signal<> onDestroy;

protected:
    virtual void OnPauseToggle() {}

    // An override of either calls it.
    void OnBuilt() override;
    void OnDestroy() override { onDestroy(); }

private:
    FIELDS(AutoSyncPos)

    bool m_IsPause = false;
};

} // namespace quorin
