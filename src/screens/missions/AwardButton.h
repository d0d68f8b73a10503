#pragma once

#include "core/base/GameBase.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"

#include <string_view>

namespace quorin {

class DisplayObjectGroup;
class Text;
class UIButton;

NAMED_ENUM(AwardButtonStyleEnum, Null = 0, Disable = 100, Able = 110, Hide = 120)

/// The claim button of a row: not yet (`Disable`), ready (`Able`) or paid (`Hide`).
class AwardButton : public GameBase {
public:
    /// Does nothing, also to the text, if it has that style already.
    void SetButton(AwardButtonStyleEnum style, std::string_view textID);
    AwardButtonStyleEnum GetStyle() const { return CurrentStyle_; }

    /// Raised in the style `Able` only.
    Signal<> onClick;

private:
    FIELDS(Text_, Button_, ButtonStyles_)

    void OnCreate() override;

    Ref<Text> Text_;
    Ref<UIButton> Button_;
    Ref<DisplayObjectGroup> ButtonStyles_;
    AwardButtonStyleEnum CurrentStyle_ = AwardButtonStyleEnum::Null;
};

} // namespace quorin
