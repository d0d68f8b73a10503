/*
 * Runs one view from showing to destruction. Show moves the content into the host and marks the
 * view open and, after any effect, ready; Close works only from that state, destroys the host and
 * then fires onClose. A controller serves once, as a destroyed view cannot be shown again.
 */
#include "ui/viewstack/ViewBaseController.h"

#include "core/log/LLog.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/PopEffectHelper.h"

namespace quorin {

void ViewBase::PlayAppearEffect(Node& content, Callback<> onComplete) {
    PopEffectHelper::SetPopTweeningFast(content, std::move(onComplete));
}

std::shared_ptr<ViewBaseController> ViewBaseController::Get(ViewBaseModel model, ViewBase& view) {
    auto controller = std::make_shared<ViewBaseController>();
    controller->Model = std::move(model);
    controller->View = view;
    return controller;
}

void ViewBaseController::Show() {
    if (Model.isDestroyed || !View || !Model.content) {
        LLog::e("", "try show destroyed view");
        return;
    }
    if (std::exchange(Model.isOpen, true))
        return;
    Node& host = View->GetNode();
    Model.content->SetParent(host, Keep::Local);
    if (Model.closeButton)
        Model.closeButton->onClick.Add(this, &ViewBaseController::Close);
    host.SetAsLastSibling();
    host.SetActive(true);

    Model.isReady = !Model.showOpenScaleEffect;
    if (Model.showOpenScaleEffect)
        ViewBase::PlayAppearEffect(*Model.content, {this, [this] { Model.isReady = true; }});
}

void ViewBaseController::Close() {
    // Readiness is tested first, so a Close during the open effect leaves isOpen untouched and a
    // later one still works.
    if (!Model.isReady || !std::exchange(Model.isOpen, false))
        return;
    // A listener of onClose may drop the list's hold on this controller, as ViewController does,
    // so it is pinned until the method ends.
    const auto self = Pin();
    // Set before onClose fires, because ViewController picks the entries to erase by this flag.
    Model.isDestroyed = true;
    if (const Ref<ViewBase> host = std::exchange(View, {})) {
        host->GetNode().SetActive(false);
        host->GetNode().Destroy();
    }
    onClose();
}

} // namespace quorin
