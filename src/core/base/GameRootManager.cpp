#include "core/base/GameRootManager.h"

#include "core/log/LLog.h"
#include "core/nodes/NodeEdits.h"
#include "core/nodes/NodeSearch.h"
#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Register.h"

namespace quorin {
namespace {

constexpr float kParkedCameraY = -50;

struct CurrentGameRoot {
    Ref<GameRootManager> manager;
};

} // namespace

REGISTER_COMPONENT(GameRootManager)

GameRootManager& GameRootManager::Instance() {
    return *App::Get<CurrentGameRoot>().manager;
}

void GameRootManager::Init() {
    App::Get<CurrentGameRoot>().manager = this;
    m_FullPath = GetFullPath(GetNode(), true);
}

Node& GameRootManager::GetChild(std::string_view pathName) {
    if (pathName.starts_with(m_FullPath))
        pathName.remove_prefix(m_FullPath.size());
    Ref<Node>& node = m_Roots[std::string(pathName)];
    // A closed view takes its nodes with it; they are looked for afresh when it is opened again.
    if (!node) {
        node = pathName.empty() ? Ref(GetNode()) : quorin::GetChild(GetNode(), pathName, true);
        node->SetAsLastSibling();
    }
    return *node;
}

Ref<Node> GameRootManager::GetChild(GameViewName viewName, std::string_view pathAppendView) {
    auto* views = App::Find<GameViewNodes>();
    const Ref<Node> view = views ? views->FindActive(viewName) : nullptr;
    if (!view) {
        LLog::e("获得GameRoot子节点", "大厅未初始化 无法获得大厅下的 Root节点");
        return {};
    }
    return GetChild(GetFullPath(*view, true).append(pathAppendView));
}

void GameRootManager::MainViewMoveCameraOutside() const {
    SetPositionY(Camera::Main()->GetNode(), kParkedCameraY);
}

void GameRootManager::ResetMainView() const {
    SetPositionY(Camera::Main()->GetNode(), 0);
}

void GameRootManager::RemoveAll() {
    RemoveAllChild(GetNode());
    m_Roots.clear();
}

} // namespace quorin
