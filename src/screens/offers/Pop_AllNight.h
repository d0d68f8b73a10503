#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class DisplayObjectGroup;
class Text;

NAMED_ENUM(Pop_AllNight_Style_Enum, Null = 0, Main = 1, Lottery = 2)

/// Asks whether the cafe stays open through the night. Either way, the morning follows.
class Pop_AllNight : public PopBase {
private:
    FIELDS(RemainTimes_, CountdownToPass_, CancelButton_, AllnightButton_, PopStyle_)

    void OnInited() override;
    void Opened() override;
    void Closed() override;
    void Tick();
    void EndChoice();
    void CancelAllNight();
    void OnClickAllNightButton();

    Ref<Text> RemainTimes_;
    Ref<Text> CountdownToPass_;
    Ref<UIButton> CancelButton_;
    Ref<UIButton> AllnightButton_;
    Ref<DisplayObjectGroup> PopStyle_;
    /// Seconds until the offer is declined for the player.
    int PlayerChooseCountDown_ = 0;
};

} // namespace quorin
