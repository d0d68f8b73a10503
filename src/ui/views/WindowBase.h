#pragma once

#include "core/base/GameBase.h"
#include "ui/root/ScreenNames.h"

namespace quorin {

/// Base of the full-screen layers that stay open while the player is in a place, under all popups.
class WindowBase : public GameBase {
public:
    virtual void Init(WindowName name) { WindowName_ = name; }
    /// Does nothing to an open window, not even to its order.
    virtual void Open();
    virtual void Close();

    WindowName GetWindowName() const { return WindowName_; }
    bool IsOpen() const { return m_IsOpen; }
    int OpenTimes() const { return m_OpenTimes; }

private:
    WindowName WindowName_ = WindowName::Null;
    bool m_IsOpen = false;
    int m_OpenTimes = 0;
};

} // namespace quorin
