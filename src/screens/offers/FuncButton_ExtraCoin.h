#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

class UITimerTraceInfo;

/// Opens the offer of double coins, and shows how long they last. Its node has a `FuncButtonUnlockByVIP`.
class FuncButton_ExtraCoin : public FuncButton<FuncButton_ExtraCoin> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_Duration)

    void OnEnable() override;
    void OnStart() override;

    Ref<UITimerTraceInfo> m_Duration;
};

} // namespace quorin
