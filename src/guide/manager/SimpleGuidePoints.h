#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

class Button;

/// A step that lifts one button and ends when it is clicked.
class GuidePoint_Click : public BaseGuidePoint {
private:
    FIELDS(Button_)

    Routine OnStartGuide_Loop() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> Button_;
};

/// A step in which the guide only speaks.
class CGuide_Speak : public BaseGuidePoint {
private:
    FIELDS(m_ConfigID)

    Routine OnStartGuide_Loop() override;

    std::string m_ConfigID = "cguide_1104";
};

} // namespace quorin
