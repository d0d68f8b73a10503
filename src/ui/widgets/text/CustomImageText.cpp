/*
 * Hands the label to the caller's setter; an empty function leaves it as it is.
 */
#include "ui/widgets/text/CustomImageText.h"

#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(CustomImageText)

void CustomImageText::SetTextStyle(const std::function<void(Text&)>& setter) {
    if (setter)
        setter(GetLabel());
}

} // namespace quorin
