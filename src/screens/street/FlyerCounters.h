#pragma once

#include "screens/hud/FuncButton.h"

#include <optional>

namespace quorin {

class Shine;
class Text;
class UITimerTraceInfo;

/// The flyers in hand and the wait for the next, as the street shows them.
class OutSideFlyer : public Component {
public:
    void ForceUpdate() const;

private:
    FIELDS(RemainTimes_, RecoverSecond_, TweenValueTool_)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI() const;

    Ref<Text> RemainTimes_;
    /// Empty, that is hidden, while the flyers are full.
    Ref<Text> RecoverSecond_;
    /// Writes the wait for the next flyer into `RecoverSecond_`.
    Ref<UITimerTraceInfo> TweenValueTool_;
};

/// The flyers in hand, as the HUD shows them: it bounces at each new one, and turns red when no more fit.
class OutsideButtonTimeRemainText : public Component {
private:
    FIELDS(m_Text)

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimes();

    Ref<Text> m_Text;
    std::optional<int> m_LastCount;
};

/// Leads out into the street, and shines while there are flyers to hand out.
class FuncButton_Outside : public FuncButton<FuncButton_Outside> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_Shine)

    void OnUpdate() override;

    Ref<Shine> m_Shine;
};

} // namespace quorin
