#pragma once

#include "hall/decorations/BaseUseableDecorateNode.h"

#include <map>
#include <string>

namespace quorin {

/// A slot of the VIP room. A guest who sits on it when its decoration is replaced sits on the new one.
class VIPRoomDecorateBase : public BaseUseableDecorateNode {
public:
    /// Starts the seated guest's look of using the device.
    virtual void PlayCustomerAnim(const std::string& /*animName*/) {}

protected:
    void OnBeforeUpdatePrefab() override;
    void OnAfterUpdateConfig() override;

    /// Seconds that one guest spends on the device.
    float m_UseTime = kDefaultUseTime;

private:
    static constexpr float kDefaultUseTime = 20;

    void ReplayUseAnim();

    /// The guests of the old template's using slots, by slot.
    std::map<int, Ref<Node>> childDic;
};

} // namespace quorin
