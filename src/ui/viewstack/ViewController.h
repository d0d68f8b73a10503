#pragma once

#include "core/base/Singleton.h"
#include "ui/viewstack/ViewBaseController.h"

namespace quorin {

/// A light popup system for screens that build their own content. It wraps the content in a host and
/// keeps a dim mask under the topmost view.
class ViewController : public Singleton<ViewController> {
public:
    /// Waits its turn behind other queued views.
    static Ref<ViewBaseController> AddPop(Node& content, const Ref<UIButton>& closeButton);
    /// Shown at once; a tap on the mask closes it.
    static Ref<ViewBaseController> AddStackPop(Node& content);
    /// Shown at once, without an effect.
    static Ref<ViewBaseController> AddWindow(Node& content);

    /// Destroys every view, shown or waiting. For a restart.
    void RemoveAll();

private:
    using Controllers = std::vector<std::shared_ptr<ViewBaseController>>;

    Ref<ViewBaseController> Add(ViewBaseModel model);
    void Tick(float seconds);
    void MHanding(const std::shared_ptr<ViewBaseController>& controller);
    void UpdateMask();
    Node& GetMask();
    void OnMaskClicked();

    Controllers m_Request;
    /// The last is on top.
    Controllers m_Handing;
    Ref<Node> m_MaskInstance;
};

} // namespace quorin
