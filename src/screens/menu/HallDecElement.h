#pragma once

#include "core/base/GameBase.h"
#include "core/enums/HallEnums.h"
#include "ui/pages/IScrollViewItem.h"

#include <string>

namespace quorin {

class CustomImageText;
class DecorationPicture;
class DisplayObjectGroup;
class Text;
class UIButton;
class UITimerTraceInfo;
struct HallDecorateCfg;

/// The visible parts of a decoration's card.
class DecElement : public Component {
public:
    Ref<UIButton> Button_;
    /// A look for each `HallDecStateEnum`.
    Ref<DisplayObjectGroup> Group_;
    Ref<DecorationPicture> Icon_;
    Ref<Text> Name_;
    Ref<CustomImageText> Info_;
    Ref<CustomImageText> Price_;
    Ref<Text> LockCaption_;
    /// Shown while the decoration is on its way.
    Ref<UITimerTraceInfo> TimeLeft_;

private:
    FIELDS(Button_, Group_, Icon_, Name_, Info_, Price_, LockCaption_, TimeLeft_)
};

/// A decoration's card in the menu. Its node takes the decoration's id as its name.
class HallDecElement : public GameBase {
public:
    void UpdateItem(int index, const HallDecorateCfg* data);
    void UpdateItem();
    void UpdateStyle();
    void UpdateRedPoints();

    const std::string& GetReadID() const { return ReadID_; }
    HallDecStateEnum GetStyle() const { return Style_; }
    UIButton& GetButton() const;

private:
    FIELDS(DecElement_)

    void OnCreate() override;
    void OnEnable() override { UpdateItem(); }
    void OnClickButton();
    std::string GetPriceText() const;

    Ref<DecElement> DecElement_;
    HallDecStateEnum Style_ = HallDecStateEnum::Null;
    const HallDecorateCfg* Config_ = nullptr;
    std::string ReadID_;
};

/// The cell of a row that holds such a card.
class MenuItemHallDec : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    HallDecElement& GetElement() const { return *HallDecElement_; }

private:
    FIELDS(HallDecElement_)

    Ref<HallDecElement> HallDecElement_;
};

} // namespace quorin
