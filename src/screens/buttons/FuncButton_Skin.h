#pragma once

#include "screens/buttons/ScreenButtons.h"

#include <string>

namespace quorin {

class Text;
struct HallSkinCfgItem;

/// Offers the hall's skin while that is on sale, and counts down the time for which the player has it. It
/// looks locked, and says what opens it, until the cafe has members enough.
class FuncButton_Skin : public FuncButton<FuncButton_Skin> {
public:
    void OnClickButton() override;

private:
    FIELDS(TimeRemain_, m_ButtonText, skinID)

    void OnStart() override;
    void OnDestroy() override;
    void StartCountdown();
    void Refresh();
    const HallSkinCfgItem* FindSkin() const;

    Ref<Text> TimeRemain_;
    Ref<Text> m_ButtonText;
    std::string skinID = "Skin1001";
};

} // namespace quorin
