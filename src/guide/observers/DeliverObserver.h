#pragma once

#include "core/base/BaseObserver.h"
#include "engine/base/App.h"
#include "engine/base/Signal.h"
#include "save/models/DeliverObserveInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

struct OnAddDecoratSucArgs;
struct OnDeliverCompleteArgs;

/// Follows every decoration that is on its way, frame by frame, and shows a banner when one arrives.
class DeliverObserver final : public BaseObserver {
public:
    void Init();
    void Clear() override;

    /// The deliveries under way, as of the last refresh. Those that have arrived are forgotten.
    std::vector<DeliverObserveInfo> GetNotComplete();
    /// The delivery that arrives next, as of the last refresh; null if none is under way.
    const DeliverObserveInfo* GetClosestInfo() const { return ObserverClosestInfo_.get(); }
    /// Seconds; nothing for a decoration that the player does not own.
    static std::optional<int> TryGetDeliverTimeRemain(std::string_view id);

    /// Hears the id of each watched decoration at every refresh,
    Signal<const std::string&> onUpdateDeliverInfo;
    /// and this the end of the refresh.
    Signal<> onUpdateClosestDeliverInfo;

private:
    void Watch(const std::string& id);
    void TraceDeliever();
    void OnAddDecoratSuc(const OnAddDecoratSucArgs& args);
    void OnDeliverComplete(const OnDeliverCompleteArgs& args) const;

    /// Shared, so that a refresh can go on when one of its listeners drops a watcher.
    std::vector<std::shared_ptr<DeliverObserveInfo>> ObserveInfos_;
    std::shared_ptr<DeliverObserveInfo> ObserverClosestInfo_;
    std::string m_Timer = std::to_string(App::NextInstanceId()) + "TraceDeliver";
};

} // namespace quorin
