/*
 * Queues and stacks views over one shared mask. Add wraps the content in a hidden host; a queued
 * view then waits in m_Request until Tick takes it, while others go to MHanding at once. MHanding
 * lists the view in m_Handing, shows it and moves the mask. When a view closes, its onClose
 * handler takes it off that list and the mask moves to the new top view.
 */
#include "ui/viewstack/ViewController.h"

#include "core/timers/CoroutineManager.h"
#include "engine/controls/Button.h"
#include "ui/root/ScreenCache.h"
#include "ui/root/UIManager.h"

#include <algorithm>

namespace quorin {

Ref<ViewBaseController> ViewController::AddPop(Node& content, const Ref<UIButton>& closeButton) {
    return Instance().Add(
        {.showOpenScaleEffect = true, .isQueuePop = true, .content = content, .closeButton = closeButton});
}

Ref<ViewBaseController> ViewController::AddStackPop(Node& content) {
    return Instance().Add({.showOpenScaleEffect = true, .closeByMask = true, .content = content});
}

Ref<ViewBaseController> ViewController::AddWindow(Node& content) {
    return Instance().Add({.content = content});
}

void ViewController::RemoveAll() {
    // Each list is emptied before its hosts are destroyed. The controllers are not closed, so
    // onClose does not fire and the mask is updated by hand below.
    for (Controllers* controllers : {&m_Request, &m_Handing})
        for (const auto& controller : std::exchange(*controllers, {}))
            if (controller->View)
                controller->View->GetNode().Destroy();
    UpdateMask();
}

Ref<ViewBaseController> ViewController::Add(ViewBaseModel model) {
    Node& host = Node::Create("[ViewBase]", UIManager::Instance().GetPopParent());
    host.SetActive(false);
    host.SetAnchors({{0, 0}, {1, 1}});
    // Waiting content is kept out of sight, and goes with its host.
    model.content->SetParent(host, Keep::Local);

    const auto controller = ViewBaseController::Get(std::move(model), host.Add<ViewBase>());
    controller->onClose.Add(this, [this] {
        std::erase_if(m_Handing, [](const auto& shown) { return shown->Model.isDestroyed; });
        UpdateMask();
    });
    if (controller->IsQueuePop()) {
        m_Request.push_back(controller);
        // Started with each request, because a restart stops every named routine.
        CoroutineManager::Instance().AddUpdate("ViewControllerTick", {this, &ViewController::Tick});
    } else {
        MHanding(controller);
    }
    return *controller;
}

void ViewController::Tick(float) {
    // One queued view is shown at a time: after two AddPop calls the first comes up on a tick, and
    // the second stays in m_Request until the first has closed. Views that were not queued do not
    // hold it back.
    if (m_Request.empty() || std::ranges::any_of(m_Handing, &ViewBaseController::IsQueuePop))
        return;
    // Copied out, not referenced, since the erase would leave a reference to the front pointing at
    // another entry or none.
    const auto next = m_Request.front();
    m_Request.erase(m_Request.begin());
    MHanding(next);
}

void ViewController::MHanding(const std::shared_ptr<ViewBaseController>& controller) {
    m_Handing.push_back(controller);
    controller->Show();
    UpdateMask();
}

void ViewController::UpdateMask() {
    // Entries whose host is gone must leave first, because the View of the last one is
    // dereferenced below.
    std::erase_if(m_Handing, [](const auto& shown) { return !shown->View; });
    Node& mask = GetMask();
    // With no view left it waits in the layer, where it outlives the closing host.
    mask.SetParent(m_Handing.empty() ? UIManager::Instance().GetPopParent()
                                     : m_Handing.back()->View->GetNode(),
                   Keep::Local);
    // As first sibling in the host, the mask is drawn behind the content and over the views below.
    mask.SetAsFirstSibling();
    mask.SetActive(!m_Handing.empty());
}

Node& ViewController::GetMask() {
    // Created on first use, and the tap handler is added just once for each instance.
    if (!m_MaskInstance) {
        m_MaskInstance = InstantiateScreen("ViewMask", "global", UIManager::Instance().GetPopParent());
        m_MaskInstance->Get<Button>()->onClick.Add(this, &ViewController::OnMaskClicked);
    }
    return *m_MaskInstance;
}

void ViewController::OnMaskClicked() {
    // Only the top view is asked, so a tap never reaches through to one below. Close itself still
    // refuses while the open effect is running.
    if (!m_Handing.empty() && m_Handing.back()->Model.closeByMask)
        m_Handing.back()->Close();
}

} // namespace quorin
