#pragma once

#include "core/base/GameBase.h"
#include "engine/scene/Node.h"

namespace quorin {

class UIButton;

struct ViewBaseModel {
    bool showOpenScaleEffect = false;
    /// Waits until no other queued view is shown.
    bool isQueuePop = false;
    bool closeByMask = false;
    /// The open effect is over. A view closes only when it is ready.
    bool isReady = false;
    bool isOpen = false;
    bool isDestroyed = false;
    Ref<Node> content;
    Ref<UIButton> closeButton;
};

/// The screen-filling host of one view's content.
class ViewBase : public GameBase {
public:
    static void PlayAppearEffect(Node& content, Callback<> onComplete);
};

/// One view of the view stack, from its request to its close, which destroys host and content.
class ViewBaseController : public Object {
public:
    static std::shared_ptr<ViewBaseController> Get(ViewBaseModel model, ViewBase& view);

    bool IsQueuePop() const { return Model.isQueuePop; }
    void Show();
    void Close();

    ViewBaseModel Model;
    Ref<ViewBase> View;
    Signal<> onClose;
};

} // namespace quorin
