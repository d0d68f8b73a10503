#pragma once

#include "engine/layout/Layout.h"

namespace quorin {

class Text;

/// The ribbon that carries a popup's title. It widens for a long title, from the width it was made
/// with up to its popup's, so that the words keep the room beside them that they were given and
/// never run into the tails and sparkles at the ends, and its ends stop short of the popup's close button.
/// Past that the title shrinks as any label does.
class TitleRibbon : public LayoutController {
public:
    void Arrange(Axis axis) override;

    /// The width that the title asks for, within the limits.
    float Measure() const;

private:
    FIELDS(Title_)

    /// The widest the ribbon may be beside a close button of its popup named "Close".
    float RoomBesideTheClose(const Node& popup) const;

    Ref<Text> Title_;
    /// The width as made, measured before the first change.
    float m_LeastWidth = -1;
};

} // namespace quorin
