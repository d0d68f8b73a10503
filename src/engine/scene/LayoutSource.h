#pragma once

namespace quorin {

/// A component that knows how large its node would like to be. Layout asks for the width, sets it, and
/// then asks for the height, every frame: keep the answers cheap. A negative one means no opinion.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual float GetPreferredWidth() const = 0;
    /// At the node's present width.
    virtual float GetPreferredHeight() const = 0;
};

} // namespace quorin
