#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

class Animator;
class Button;
class Text;

/// Something in the fold-out panel that wants to refresh before the panel opens.
class IFloatPanelListener {
public:
    virtual ~IFloatPanelListener() = default;
    virtual void BeforeTurnOn() = 0;
};

/// The fold-out panel of the buttons that are seldom needed.
class FloatPannel : public GameBase {
public:
    /// For when the permission for notifications may have changed.
    static void UpdateAllButtonVisible();

    void Turn() { Turn(!IsOn_); }
    void Turn(bool isOn);
    bool IsOn() const { return IsOn_; }
    void CheckButtonVisible() const;

private:
    FIELDS(Animator_, MaskButton_, m_LocalNotificationButton, m_VerText)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> Animator_;
    /// Covers the screen behind the open panel.
    Ref<Button> MaskButton_;
    Ref<Node> m_LocalNotificationButton;
    Ref<Text> m_VerText;
    bool IsOn_ = false;
};

class FuncButton_FloatPannelTurn : public FuncButton<FuncButton_FloatPannelTurn> {
public:
    void OnClickButton() override { FloatPannel_->Turn(); }

private:
    FIELDS(FloatPannel_)

    Ref<FloatPannel> FloatPannel_;
};

} // namespace quorin
