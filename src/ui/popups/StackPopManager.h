#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "ui/popups/StackPopBase.h"
#include "ui/root/ScreenCache.h"

namespace quorin {

class CanvasGroup;

/// Piles stacked popups up, newest on top, and keeps one mask directly under the top one.
class StackPopManager : public MonoSingleton<StackPopManager>, public IManager {
public:
    void Init() override;

    /// Empty, and opens nothing, while the popup's parent popup is not open.
    template <class T = StackPopBase>
    Ref<T> Open(StackPopEnum name, const std::string& bundle = {}) {
        const Ref<StackPopBase> pop = LoadAndInitIfNeed(name, bundle);
        if (!pop || !pop->CanOpen())
            return {};
        pop->Open();
        return pop.As<T>();
    }

    Ref<StackPopBase> LoadAndInitIfNeed(StackPopEnum name, const std::string& bundle = {});

    /// The popup of that name, if it is open.
    template <class T = StackPopBase>
    Ref<T> GetInstance(StackPopEnum name) const {
        const Ref<StackPopBase> pop = m_StackPopDic.Find(name);
        return pop && pop->IsOpen() ? pop.As<T>() : Ref<T>();
    }

    /// The top popup, if any is open.
    Ref<StackPopBase> HandingStackPop() const;
    int HanddingCount() const { return static_cast<int>(HandingStackPops_.size()); }
    bool IsCloseAll() const { return HandingStackPops_.empty(); }
    /// Also destroys every stacked popup.
    void CloseAll();

    // Called by the popups themselves.
    void OnPopOpened(StackPopBase& pop);
    void OnPopClosed(const StackPopBase& pop);

private:
    void OnUpdate() override;
    void OnMaskClicked();
    void OrderMask();
    /// Leaves one shade behind the top popup, whichever kind lies beneath it.
    void DimOnce();

    ScreenCache<StackPopEnum, StackPopBase> m_StackPopDic;
    std::vector<Ref<StackPopBase>> HandingStackPops_;
    Ref<Node> StackPopMask_;
    /// The queue's shade, lifted while this one lies over a queued popup.
    Ref<CanvasGroup> QueueMask_;
};

} // namespace quorin
