#pragma once

#include "screens/buttons/ScreenButtons.h"

#include <string>

namespace quorin {

class Text;

/// Opens the deliveries, and counts down to the next one that arrives.
class FuncButton_Deliver : public PopupButton<FuncButton_Deliver, PopName::Pop_Deliver> {
private:
    FIELDS(TimeRemain_, Visible_, m_Caption)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ShowSeconds(std::int64_t seconds) const;

    Ref<Text> TimeRemain_;
    Ref<Node> Visible_;
    /// The button's word, which the time replaces.
    OptionalRef<Node> m_Caption;
    /// The id of the delivery that was shown last.
    std::string LastObserve_;
    Tween NumberScrollTween_;
};

} // namespace quorin
