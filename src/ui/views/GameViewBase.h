#pragma once

#include "core/base/GameBase.h"
#include "ui/views/TransitionType.h"
#include "ui/views/WindowManager.h"

namespace quorin {

/// Base of the whole scenes that the player can be in. A view lives in the world, may own a window, and
/// is entered behind a transition.
class GameViewBase : public GameBase {
public:
    void Init(GameViewName name);
    GameViewName GetGameViewName() const { return gameViewName_; }
    bool IsOpen() const { return m_IsOpen; }
    int OpenTimes() const { return m_OpenTimes; }

    /// With preload the view opens once its transition covers the screen; without, at once.
    void Open(Callback<> onOpened = {}, bool isNeedPreload = true);
    /// Uses this style from now on.
    void Open(TransitionType orderStyle, Callback<> onOpened = {});
    /// Closes `from` once this view is open. Does nothing if it is open already.
    void Open(GameViewName from);
    void Close();

    template <class T>
    Ref<T> GetWindow() const {
        return WindowManager::Instance().GetActive<T>(m_GameViewUI);
    }

protected:
    virtual TransitionType EnterStyle() const { return enterStyle_; }
    virtual void Inited() {}
    virtual void OpenMyWindow();
    virtual void SetGameViewEnable(bool enable);
    virtual void Opened() = 0;
    virtual void Closed() = 0;

private:
    FIELDS(autoSyncCameraPos_, m_GameViewUI, enterStyle_)

    void OpenView();

    /// Whether the view moves in front of the camera when it opens.
    bool autoSyncCameraPos_ = true;
    WindowName m_GameViewUI = WindowName::Null;
    TransitionType enterStyle_ = TransitionType::Music;
    GameViewName gameViewName_{};
    bool m_IsOpen = false;
    int m_OpenTimes = 0;
};

} // namespace quorin
