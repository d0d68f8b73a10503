/*
 * Carries a mini game's window from opening to closing and settles its result. OpenView starts a
 * load that ends in Opened, CloseView undoes it, and Claim reports and pays once until the next
 * OpenView.
 */
#include "minigames/framework/MiniGameShell.h"

#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "ui/views/WindowManager.h"

namespace quorin {

MiniGameShell::MiniGameShell(std::string gameID, WindowName window, std::string bundle)
    : m_GameID(std::move(gameID)), m_WindowName(window), m_Bundle(std::move(bundle)) {}

bool MiniGameShell::GetViewIsVisible() const {
    return m_Window && m_Window->IsOpen();
}

Ref<Node> MiniGameShell::GetMainViewRoot() const {
    return m_Window ? Ref<Node>(m_Window->GetNode()) : Ref<Node>();
}

void MiniGameShell::OpenView(Callback<const MiniGamePlayResultModel&> onComplete) {
    if (m_IsOpen) {
        LLog::w("mini游戏", m_GameID + " is open already");
        return;
    }
    m_IsOpen = true;
    m_HasClaimed = false;
    m_OnComplete = std::move(onComplete);
    // The load may finish after CloseView, so Opened checks the flag again.
    WindowManager::Instance().LoadAndOpen<WindowBase>(
        m_WindowName, m_Bundle,
        Callback<WindowBase&>(Ref<const Object>(Owner()), [this](WindowBase& window) { Opened(window); }));
}

void MiniGameShell::Opened(WindowBase& window) {
    // Closed again before the bundle came in.
    if (!m_IsOpen)
        return WindowManager::Instance().Close(m_WindowName);
    m_Window = window;
    OnWindowOpened(window);
}

void MiniGameShell::CloseView() {
    if (!m_IsOpen)
        return;
    // Cleared before the closing steps, so a CloseView that they trigger returns at the guard.
    m_IsOpen = false;
    OnWindowClosing();
    m_Window = {};
    WindowManager::Instance().CloseAndUnload(m_WindowName, m_Bundle);
}

void MiniGameShell::Claim(const ISubMiniGameModel& model, bool payFirst) {
    if (m_HasClaimed)
        return;
    // Set before paying and calling back, so a claim made from inside the callback does nothing.
    m_HasClaimed = true;
    const auto pay = [&model] { GetGoodsAwardsOperation::PutInBag(model.GetAwards()); };
    if (payFirst)
        pay();
    // The result is copied before the callback, but without `payFirst` the awards are read after
    // it, so the model must still hold them then.
    const MiniGamePlayResultModel result{.gameID = model.GetGameID(),
                                         .isWin = model.GetIsWin(),
                                         .lotteryBonus = model.GetLotteryCount(),
                                         .score = model.GetScore()};
    std::exchange(m_OnComplete, {})(result);
    if (!payFirst)
        pay();
}

} // namespace quorin
