/*
 * Takes a game view through opening and closing. The Open overloads end in OpenView, at once or as
 * the action of a transition; it shows the window and the node, then calls the view's hook and
 * GameViewManager. Close hides both again and tells the same two, but does nothing to a view that
 * is not open.
 */
#include "ui/views/GameViewBase.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Register.h"
#include "ui/root/GuideState.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"

namespace quorin {

REGISTER_COMPONENT(GameViewBase)

void GameViewBase::Init(GameViewName name) {
    gameViewName_ = name;
    Inited();
}

void GameViewBase::Open(Callback<> onOpened, bool isNeedPreload) {
    const Callback<> open{this, [this, onOpened] {
                              OpenView();
                              onOpened();
                          }};
    if (isNeedPreload)
        TransitionTool::Instance().Play(EnterStyle(), open);
    else
        open();
}

void GameViewBase::Open(TransitionType orderStyle, Callback<> onOpened) {
    enterStyle_ = orderStyle;
    Open(std::move(onOpened));
}

void GameViewBase::Open(GameViewName from) {
    if (!m_IsOpen)
        Open({this, [from] { GameViewManager::Instance().Close(from); }});
}

void GameViewBase::Close() {
    if (!m_IsOpen)
        return;
    HideGuideHand();
    if (m_GameViewUI != WindowName::Null)
        WindowManager::Instance().Close(m_GameViewUI);
    SetGameViewEnable(false);
    // The flag falls before the hook and the manager are told, so a Close called from either
    // returns at once.
    m_IsOpen = false;
    Closed();
    GameViewManager::Instance().OnViewClosed(*this);
}

void GameViewBase::OpenMyWindow() {
    if (m_GameViewUI != WindowName::Null)
        WindowManager::Instance().Open(m_GameViewUI);
}

void GameViewBase::SetGameViewEnable(bool enable) {
    GetNode().SetActive(enable);
}

void GameViewBase::OpenView() {
    OpenMyWindow();
    SetGameViewEnable(true);
    m_IsOpen = true;
    GetNode().SetAsLastSibling();
    ++m_OpenTimes;
    if (autoSyncCameraPos_)
        GetNode().SetPosition(Vec2(UIManager::Instance().uiCamera->GetNode().GetPosition()));
    // When a closed view opens, the manager does not list it yet during this hook; that follows on
    // the next line.
    Opened();
    GameViewManager::Instance().OnViewOpened(*this);
}

} // namespace quorin
