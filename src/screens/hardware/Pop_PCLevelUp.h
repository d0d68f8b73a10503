#pragma once

#include "core/enums/HallEnums.h"
#include "engine/base/NamedEnum.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class DisplayObjectGroup;
class PCComponentRect;
class Text;
class UIButton;
class UITimerTraceInfo;

NAMED_ENUM(PCRunStateUIEnum, Safe = 0, Error = 1)

/// The four components of the cafe's PCs, the benchmark against the cafes of its size, and the way to the
/// dig for new parts.
class Pop_PCLevelUp : public PopBase {
public:
    static constexpr const char* SAFE_TEXT_ID = "UI_PopPCLevelUp_RunScoreState_Safe_Format1";
    static constexpr const char* ERROR_TEXT_ID = "UI_PopPCLevelUp_RunScoreState_Error_Format2";
    static constexpr const char* DROP_DOWN_1_ID = "UI_PopPCLevelUp_RunScoreState_Safe_Dropdown";
    static constexpr const char* DROP_DOWN_2_ID = "UI_PopPCLevelUp_RunScoreState_Error_Dropdown";

    void UpdateItem();
    /// The card of the weakest component; of equals, the last in the order CPU, GPU, disk, memory.
    PCComponentRect& GetLowerLevelRect() const;
    PCComponentRect& GetRect(PCComponentTypeEnum type) const;

    UIButton& GetRunScoreButton() const { return *RunScoreButton_; }
    Ref<UIButton> _hardwareButtonEntry() const { return m_HardwareButtonEntry; }

private:
    FIELDS(RunState_, DisplayMainText_, DropdownText1_, DropdownText2_, RunScoreButton_, cpu_, gpu_, disk_,
           memory_, m_RunScoreText1, m_RunScoreText2, m_HardwareButtonEntry, m_HardwareGameButtonEntryText,
           GameTimesCD_)

    void Opened() override { UpdateItem(); }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateRunScore() const;
    void CheckScoreToDisplay() const;
    void SetHardwareButton();
    float HardwareSecondsLeft();
    void WriteHardwarePlays(int left, int most);

    void OnClick_RunScoreButton();
    void OnClick_HardwareButtonEntry();

    /// Children named after `PCRunStateUIEnum`.
    Ref<DisplayObjectGroup> RunState_;
    Ref<Text> DisplayMainText_;
    Ref<Text> DropdownText1_;
    Ref<Text> DropdownText2_;
    Ref<UIButton> RunScoreButton_;
    Ref<PCComponentRect> cpu_;
    Ref<PCComponentRect> gpu_;
    Ref<PCComponentRect> disk_;
    Ref<PCComponentRect> memory_;
    /// The average of the cafes of this size, and the cafe's own.
    Ref<Text> m_RunScoreText1;
    Ref<Text> m_RunScoreText2;
    /// Shown only once the dig game is in the game.
    Ref<UIButton> m_HardwareButtonEntry;
    Ref<Text> m_HardwareGameButtonEntryText;
    Ref<UITimerTraceInfo> GameTimesCD_;

    int m_WrittenPlaysLeft = 0;
    int m_WrittenPlaysMax = 0;
};

} // namespace quorin
