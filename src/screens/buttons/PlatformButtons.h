#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

class DisplayObjectGroup;

/// Switches all sound on or off.
class FuncButton_Audio : public FuncButton<FuncButton_Audio> {
public:
    void OnClickButton() override;

private:
    FIELDS(UIDisplay_)

    void OnEnable() override;
    void Refresh() const;

    /// Has the looks "IsOn" and "IsOff".
    Ref<DisplayObjectGroup> UIDisplay_;
};

/// Leads to the cloud backup, by way of signing in for a guest.
class FuncButton_CloudData : public FuncButton<FuncButton_CloudData> {
public:
    void OnClickButton() override;

private:
    void OnStart() override;
};

/// Offers to turn notifications on. The fold-out panel decides when it is shown.
class FuncButton_LocalNotification : public FuncButton<FuncButton_LocalNotification> {
public:
    void OnClickButton() override;
};

class FuncButton_MoreGame : public FuncButton<FuncButton_MoreGame> {
public:
    void OnClickButton() override;
};

class FuncButton_RateUs : public FuncButton<FuncButton_RateUs> {
public:
    void OnClickButton() override;
};

/// Shows the cafe to friends, through the `ShareButton` beside it, which also hides both where the
/// phone cannot share.
class FuncButton_Share : public FuncButton<FuncButton_Share> {
public:
    void OnClickButton() override;
};

} // namespace quorin
