#pragma once

#include "minigames/framework/MiniGameRules.h"
#include "minigames/vip/MiniGameController.h"
#include "ui/root/ScreenNames.h"

#include <string>

namespace quorin {

class Node;
class WindowBase;

/// What the five arcade controllers share: the one window, the one-shot result callback, the open flag and
/// the claim that pays once per play. A game fills in its own opening and closing.
class MiniGameShell : public ISubMiniGameController {
public:
    MiniGameShell(std::string gameID, WindowName window, std::string bundle);

    bool GetViewIsVisible() const override;
    std::string GameID() const override { return m_GameID; }
    /// Refused while this game is open.
    void OpenView(Callback<const MiniGamePlayResultModel&> onComplete) override;
    /// Does nothing unless the game is open. Stops the play's tick and timers before the window goes.
    void CloseView() override;
    Ref<Node> GetMainViewRoot() const;
    bool IsOpen() const { return m_IsOpen; }

protected:
    /// Whatever owns the callbacks handed to the window manager: the controller itself.
    virtual const Object& Owner() const = 0;
    /// The window is open: reset the model and the scene, and start the intro.
    virtual void OnWindowOpened(WindowBase& window) = 0;
    /// Before the window closes: stop the tick and clear the scene.
    virtual void OnWindowClosing() {}

    /// Once per play: calls back with the result and pays the awards; `payFirst` pays before calling back.
    void Claim(const ISubMiniGameModel& model, bool payFirst = false);
    Ref<WindowBase> Window() const { return m_Window; }

private:
    void Opened(WindowBase& window);

    std::string m_GameID;
    WindowName m_WindowName;
    std::string m_Bundle;
    Ref<WindowBase> m_Window;
    Callback<const MiniGamePlayResultModel&> m_OnComplete;
    bool m_IsOpen = false;
    bool m_HasClaimed = false;
};

} // namespace quorin
