#pragma once

#include "engine/scene/Routine.h"
#include "screens/hud/FuncButton.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;
class Text;
class UITimerTraceInfo;

/// Refills stamina for an advert, a few times a day.
class Pop_SubbranchAddPKHP : public PopBase {
public:
    static Ref<Pop_SubbranchAddPKHP> Open();

private:
    FIELDS(m_AddHpBtnAds, m_Content2Txt, m_Txt_RemainCount)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClickAds();

    Ref<PreinstallButton> m_AddHpBtnAds;
    Ref<Text> m_Content2Txt;
    Ref<Text> m_Txt_RemainCount;
};

/// The stamina on the chain's screens: points out of the limit, and the time to the next one.
class FuncButton_SubbranchHp : public FuncButton<FuncButton_SubbranchHp> {
public:
    void OnClickButton() override { Pop_SubbranchAddPKHP::Open(); }

private:
    FIELDS(m_ValueText, m_TimeRemainText, m_CountDown, m_Watch)

    void OnCreate() override;
    void ShowStamina() const;

    Ref<Text> m_ValueText;
    Ref<Text> m_TimeRemainText;
    Ref<Node> m_CountDown;
    /// Takes in the stamina that has come due and writes the wait for the next point into
    /// `m_TimeRemainText`, once a second while shown.
    Ref<UITimerTraceInfo> m_Watch;
};

} // namespace quorin
