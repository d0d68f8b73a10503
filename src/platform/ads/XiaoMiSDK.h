#pragma once

#include "platform/ads/networks/AdBase.h"

namespace quorin {

/// The store channel's own ad network, and the only one in this build.
class XiaoMiSDK final : public AdBase {
public:
    /// Registers the adapter, with or without its settings.
    static void OnBeforeFirstScene();

    void Init() override;
    void RegisterInit() override;
};

} // namespace quorin
