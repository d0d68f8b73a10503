#pragma once

#include "core/redpoint/badges/BaseRedPointReceiver.h"

namespace quorin {

class Button;
class Toggle;

/// Shows its state and never clears it.
class RedPointReceiverSimple : public BaseRedPointReceiver {};

/// Has no state of its own. At the top of a mutex group it shows that of the others.
class RedPointReceiverPass : public BaseRedPointReceiver {
public:
    std::string GetCondition() const override { return RedPointManager::CONDITION_DEFALUT; }
};

/// Clears its state as soon as it comes into view.
class RedPointReceiverMeet : public BaseRedPointReceiver {
private:
    void OnEnable() override;
};

/// Clears its state when its button is tapped or its toggle is switched on.
class RedPointReceiverClick : public BaseRedPointReceiver {
private:
    FIELDS(Button_, Toggle_)

    void OnEnable() override;
    void OnDisable() override;
    void Clear() { SetRedPointActive(false); }
    void OnToggled(bool isOn);

    OptionalRef<Button> Button_;
    OptionalRef<Toggle> Toggle_;
};

} // namespace quorin
