#pragma once

#include "engine/scene/Component.h"

namespace quorin {

/// Turns the image on its node into a black silhouette, for what the player has not found yet.
class SolidColor : public Component {
public:
    void SetSolidColor(bool isOpen);
};

} // namespace quorin
