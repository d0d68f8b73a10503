#include "screens/missions/AwardButton.h"

#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(AwardButton)

void AwardButton::SetButton(AwardButtonStyleEnum style, std::string_view textID) {
    if (std::exchange(CurrentStyle_, style) == style)
        return;
    ButtonStyles_->Display(style);
    Text_->SetTextId(TextId(std::string(textID)));
    Button_->SetEnabled(style == AwardButtonStyleEnum::Able);
}

void AwardButton::OnCreate() {
    Button_->onClick.Add(this, [this] {
        if (CurrentStyle_ == AwardButtonStyleEnum::Able)
            onClick();
    });
}

} // namespace quorin
