#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

/// Opens the PC upgrades, and warns while the parts are too weak for the cafe.
class FuncButton_PCLevelUp : public FuncButton<FuncButton_PCLevelUp> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_ShowIfDebuff, m_LockedIcon)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    Ref<Node> m_ShowIfDebuff;
    Ref<Node> m_LockedIcon;
};

} // namespace quorin
