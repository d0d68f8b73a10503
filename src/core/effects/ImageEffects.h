#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"

#include <string_view>

namespace quorin {

class Animator;
class Drawable;
class Image;
class Node;

/// Does nothing for a missing image or an empty name. A sprite that does not exist is an error, and the
/// image keeps the one it has. Sprite names are unique, so no bundle needs naming.
void SetSprite(const Ref<Image>& image, std::string_view name);

/// From 0 to 255; what lies outside is clamped.
void SetAlpha255(Drawable& drawable, int alpha);
void SetColor255(Drawable& drawable, int r, int g, int b, int a = 255);
/// A text like "#ff8a00". One that cannot be read makes the drawable clear.
void SetColorHex(Drawable& drawable, std::string_view html);

/// Jumps to the end of the state that is playing.
void PlayLastFrame(const Ref<Animator>& animator);

/// Gives the image a random light colour, and returns it.
Color SetRandomColor(Image& image);

/// Sends a copy of the image flying to `flyTo`, above all that is drawn under `traceLayer` (or under `flyTo`
/// without one). It grows, flies and shrinks away. Without a target it is an error, and never completes.
void CopyFlyToTarget(const Image& image, const Ref<Node>& flyTo, const Ref<Node>& traceLayer,
                     float duration = 1, Callback<> onComplete = {});

} // namespace quorin
