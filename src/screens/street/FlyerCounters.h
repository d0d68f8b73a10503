#pragma once

#include "screens/hud/FuncButton.h"

#include <memory>
#include <optional>

namespace quorin {

class CountdownValueBufferTool;
class Shine;
class Text;

/// The flyers in hand and the wait for the next, as the street shows them.
class OutSideFlyer : public Component {
public:
    void ForceUpdate() const;

private:
    FIELDS(RemainTimes_, RecoverSecond_)

    void OnEnable() override;
    void OnDisable() override { TweenValueTool_.reset(); }
    void UpdateUI(CountdownValueBufferTool& tool) const;

    Ref<Text> RemainTimes_;
    Ref<Text> RecoverSecond_;
    std::shared_ptr<CountdownValueBufferTool> TweenValueTool_;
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
