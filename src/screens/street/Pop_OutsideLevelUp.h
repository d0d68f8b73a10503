#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class DisplayObjectGroup;
class DoubleEffects;
class Image;
class PreinstallButton;
class Text;
struct HallOutsideCfg;

NAMED_ENUM(OutsideLevelUp_UIStyle, CanLevelUp = 0, LevelMax = 1)

/// The picture of one level of the storefront, and its name. The picture carries the sign of the
/// storefront in the street, the cafe's name, laid where the street lays it.
class OutsideLevelUp_Illusion : public Component {
public:
    void UpdateItem(const HallOutsideCfg& level);

private:
    FIELDS(m_Picture, m_Name)

    void ShowSign(const std::string& storefront);

    Ref<Image> m_Picture;
    Ref<Text> m_Name;
    Ref<Node> m_Sign;
};

/// The price of leaving a level behind, and the members that it needs.
class OutsideLevelUp_ButtonZone : public Component {
public:
    void UpdateItem(const HallOutsideCfg& level) const;

    Ref<PreinstallButton> LevelUpButton_;

private:
    FIELDS(LevelUpButton_, NeedVip_)

    Ref<Text> NeedVip_;
};

/// Compares the storefront with the next one, and sells that.
class Pop_OutsideLevelUp : public PopBase {
public:
    PreinstallButton& GetLevelUpButton() const { return *ButtonZone_->LevelUpButton_; }

private:
    FIELDS(DiffStyle_, CurrentLevel_, NextLevel_, Effects_, ButtonZone_)

    void OnInited() override;
    void Opened() override;
    void OnClickLevelUpButton();

    Ref<DisplayObjectGroup> DiffStyle_;
    Ref<OutsideLevelUp_Illusion> CurrentLevel_;
    Ref<OutsideLevelUp_Illusion> NextLevel_;
    Ref<DoubleEffects> Effects_;
    Ref<OutsideLevelUp_ButtonZone> ButtonZone_;
};

} // namespace quorin
