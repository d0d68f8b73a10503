#pragma once

#include "hall/scene/ScenesNavigation.h"
#include "screens/hud/FuncButton.h"

namespace quorin {

struct OnSceneNodeFocusedArgs;

/// An arrow at the edge of the screen, shown while there is an area on that side.
class ZoneShiftButton : public BaseFuncButton {
public:
    void OnClickButton() override;

protected:
    using Direction = ScenesNavHelper::Direction;

    virtual Direction GetSide() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(m_Visible)

    void OnSceneNodeFocused(const OnSceneNodeFocusedArgs& args);

    Ref<Node> m_Visible;
};

class FuncButton_ZoneShiftLeft : public FuncButton<FuncButton_ZoneShiftLeft, ZoneShiftButton> {
    Direction GetSide() const override { return Direction::Left; }
};

class FuncButton_ZoneShiftRight : public FuncButton<FuncButton_ZoneShiftRight, ZoneShiftButton> {
    Direction GetSide() const override { return Direction::Right; }
};

} // namespace quorin
