/*
 * Tints the image on its own node opaque black, or gives it the default colour.
 */
#include "ui/widgets/small/SolidColor.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(SolidColor)

void SolidColor::SetSolidColor(bool isOpen) {
    GetNode().Get<Image>()->SetColor(isOpen ? Color{0, 0, 0, 1} : Color());
}

} // namespace quorin
