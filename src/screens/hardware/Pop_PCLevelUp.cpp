/*
 * Shows the cafe's benchmark scores, the state that follows from them, and how many plays of the
 * hardware game are left. Opening the popup redraws everything, and so does each score update
 * while it is enabled. The plays label is also kept current by the countdown, whose source renews
 * the record and rewrites the label when the numbers change. The entry button spends one play and
 * leaves for the game, or offers more plays when none are left.
 */
#include "screens/hardware/Pop_PCLevelUp.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/hardware/PCComponentController.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "save/records/progress/HardwareGameUserData.h"
#include "screens/hardware/PCComponentRect.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopBase.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/wings/WingLinks.h"

#include <array>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(Pop_PCLevelUp)

void Pop_PCLevelUp::OnEnable() {
    PopBase::OnEnable();
    // Score updates run the same redraw as opening, so UpdateItem has to bear being called
    // repeatedly. Each run also sets up the countdown again.
    PCRunScoreController::Instance().onScoreUpdate.Add(this, &Pop_PCLevelUp::UpdateItem);
    RunScoreButton_->onClick.Add(this, &Pop_PCLevelUp::OnClick_RunScoreButton);
    m_HardwareButtonEntry->onClick.Add(this, &Pop_PCLevelUp::OnClick_HardwareButtonEntry);
}

void Pop_PCLevelUp::OnDisable() {
    PopBase::OnDisable();
    PCRunScoreController::Instance().onScoreUpdate.RemoveAllOf(this);
    RunScoreButton_->onClick.RemoveAllOf(this);
    m_HardwareButtonEntry->onClick.RemoveAllOf(this);
}

void Pop_PCLevelUp::UpdateItem() {
    UpdateRunScore();
    CheckScoreToDisplay();
    SetHardwareButton();
}

void Pop_PCLevelUp::UpdateRunScore() const {
    const PCRunScoreController& benchmark = PCRunScoreController::Instance();
    m_RunScoreText1->SetText(Format(ToLanguage("UI_PCComponentLevelUp_OtherScore_Format1"),
                                    std::int64_t{benchmark.GetAverageScore()}));
    m_RunScoreText2->SetText(
        Format(ToLanguage("UI_PCComponentLevelUp_YourScore_Format1"), benchmark.GetMyScore()));
}

// Reads the buff that the controller holds at this moment. The state picks the child and the main
// text, while both dropdown texts are filled in either case.
void Pop_PCLevelUp::CheckScoreToDisplay() const {
    const PcComponentBuff& buff = PCComponentController::Instance().CurrentBuffState;
    RunState_->Display(buff.isDebuff ? PCRunStateUIEnum::Error : PCRunStateUIEnum::Safe);
    DisplayMainText_->SetText(Format(ToLanguage(buff.isDebuff ? ERROR_TEXT_ID : SAFE_TEXT_ID),
                                     ShownDecimal(Format("{0}", buff.buffMul))));
    DropdownText1_->SetTextId(TextId(DROP_DOWN_1_ID));
    DropdownText2_->SetTextId(TextId(DROP_DOWN_2_ID));
}

void Pop_PCLevelUp::SetHardwareButton() {
    HardwareGameUserData& plays = GameDataManager::HardwareGameUserData();
    // Plays come back with time, so the record is brought up to date before its values are read.
    plays.UpdateInfo();
    WriteHardwarePlays(static_cast<int>(plays.GetCurrentValue()), static_cast<int>(plays.GetRecoverMax()));
    // Forgetting the written pair makes the first poll write the label again. With 3 of 5 plays,
    // the poll compares 3 with 0, writes the label and remembers 3 and 5.
    m_WrittenPlaysLeft = m_WrittenPlaysMax = 0;
    GameTimesCD_->Init([this] { return HardwareSecondsLeft(); },
                       ToLanguage("UI_PopHardwareAddGameTimes_CD_Format1"));
}

// Serves the countdown and watches the plays as well. If 2 of 5 was written and a play comes back,
// the next poll finds 3, rewrites the label and then returns the seconds to the next one.
// Unchanged numbers leave the text alone.
float Pop_PCLevelUp::HardwareSecondsLeft() {
    HardwareGameUserData& plays = GameDataManager::HardwareGameUserData();
    plays.UpdateInfo();
    const auto left = static_cast<int>(plays.GetCurrentValue());
    const auto most = static_cast<int>(plays.GetRecoverMax());
    if (left != m_WrittenPlaysLeft || most != m_WrittenPlaysMax)
        WriteHardwarePlays(left, most);
    return static_cast<float>(plays.RecoverTimeRemain());
}

void Pop_PCLevelUp::WriteHardwarePlays(int left, int most) {
    m_WrittenPlaysLeft = left;
    m_WrittenPlaysMax = most;
    m_HardwareGameButtonEntryText->SetText(
        Format(ToLanguage("UI_PopPCLevelUp_FindNewComponent_Button_Format2"), left, most));
}

PCComponentRect& Pop_PCLevelUp::GetRect(PCComponentTypeEnum type) const {
    switch (type) {
    case PCComponentTypeEnum::GPU:
        return *gpu_;
    case PCComponentTypeEnum::Memory:
        return *memory_;
    case PCComponentTypeEnum::Disk:
        return *disk_;
    // CPU and any type without a card of its own end here, so the caller gets a card for every
    // value.
    default:
        return *cpu_;
    }
}

PCComponentRect& Pop_PCLevelUp::GetLowerLevelRect() const {
    using enum PCComponentTypeEnum;
    const PCComponentController& parts = PCComponentController::Instance();
    PCComponentTypeEnum lowest = CPU;
    // The comparison lets a later equal replace an earlier one. With CPU 3, GPU 2, disk 2 and
    // memory 4, the GPU replaces the CPU, the disk replaces the GPU, and the disk's card is
    // returned.
    for (const PCComponentTypeEnum type : std::array{CPU, GPU, Disk, Memory})
        if (parts.GetLevel(type) <= parts.GetLevel(lowest))
            lowest = type;
    return GetRect(lowest);
}

void Pop_PCLevelUp::OnClick_RunScoreButton() {
    StackPopManager::Instance().Open<StackPopBase>(StackPopEnum::StackPop_RunScore);
}

void Pop_PCLevelUp::OnClick_HardwareButtonEntry() {
    HardwareGameUserData& plays = GameDataManager::HardwareGameUserData();
    // Without this, a play that has just come back could be missed and the popup for more plays
    // opened needlessly.
    plays.UpdateInfo();
    if (plays.GetCurrentValue() <= 0) {
        if (const auto more =
                StackPopManager::Instance().Open<StackPopBase>(StackPopEnum::StackPop_HardwareAddGameTimes))
            more->SetOnCloseCallback({this, &Pop_PCLevelUp::SetHardwareButton});
        return;
    }
    // The play is spent before the link is followed. If it cannot be spent, the popup stays open.
    if (!plays.ReleasePoint(1))
        return;
    WingLinks::Follow(WingLink::HardwareGame);
    Close();
}

} // namespace quorin
