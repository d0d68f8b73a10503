#pragma once

namespace quorin {

class Canvas;
class CanvasGroup;
class Drawable;
class Graphic;
class HitBox;
class SortingGroup;

/// The components of one node that bear on drawing and on taps; a node has at most one of each.
/// They enter themselves, which spares the walk over the scene a cast for every kind on every node.
struct DrawParts {
    Canvas* canvas = nullptr;
    SortingGroup* sortingGroup = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Drawable* drawable = nullptr;
    /// The drawable again, if it is a graphic.
    Graphic* graphic = nullptr;
    HitBox* hitBox = nullptr;
    bool hasRaycaster = false;
    bool clips = false;
};

} // namespace quorin
