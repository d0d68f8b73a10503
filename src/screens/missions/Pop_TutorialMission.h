#pragma once

#include "core/base/ISetData.h"
#include "ui/popups/PopBase.h"

#include <string>

namespace quorin {

class DisplayObjectGroup;
class GoodsItemsGroup;
class MissionIcon;
class Text;
class UIDescriptionLines;
struct TutorialMissionCfg;

/// The current mission of the chain. Its one button leads to where the mission is done, and later claims it.
class Pop_TutorialMission : public PopBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    UIButton& GetButton() const { return *Button_; }

private:
    FIELDS(Name_, Description_, GoodsAward_, Button_, ButtonText_, m_ButtonLooks, m_Icon)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;

    void UpdateData();
    void OnClickButton();
    void Claim();
    void Go();
    void GoDo() const;

    Ref<Text> Name_;
    Ref<UIDescriptionLines> Description_;
    Ref<GoodsItemsGroup> GoodsAward_;
    Ref<UIButton> Button_;
    Ref<Text> ButtonText_;
    /// "Go" and "Claim".
    Ref<DisplayObjectGroup> m_ButtonLooks;
    Ref<MissionIcon> m_Icon;

    std::string ReadID_;
    const TutorialMissionCfg* MissionCfg_ = nullptr;
    int MissionOrder_ = 0;
    bool CanClaim_ = false;
};

} // namespace quorin
