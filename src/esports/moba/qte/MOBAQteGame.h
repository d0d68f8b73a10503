#pragma once

#include "core/timers/CoroutineManager.h"
#include "engine/scene/Node.h"
#include "esports/moba/qte/IMOBAQteController.h"

#include <string>
#include <utility>

namespace quorin {

/// What the four quick-time games share: the view that `OpenView` made, and the end that takes it down and
/// reports the result once.
template <class View>
class MOBAQteGame : public IMOBAQteController {
public:
    Ref<Node> GetRoot() const override { return m_View ? Ref<Node>(m_View->GetNode()) : Ref<Node>(); }

protected:
    /// Stops the game's tick, destroys its view and reports `win` to whoever opened it. The report is moved
    /// out first: its handler may open the next game at once, and with it this one again.
    void CloseAndReport(const std::string& tickKey, bool win) {
        auto complete = std::move(onComplete);
        onComplete = {};
        CoroutineManager::Instance().RemoveCoroutine(tickKey);
        const Ref<View> view = std::exchange(m_View, Ref<View>());
        if (view) {
            if constexpr (requires { view->DisInit(); })
                view->DisInit();
            view->GetNode().Destroy();
        }
        if (complete)
            complete(win);
    }

    Ref<View> m_View;
    Callback<bool> onComplete;
};

} // namespace quorin
