#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "ui/views/GameViewBase.h"

#include <vector>

namespace quorin {

class Agent_OutsideChar;
class OutSideFlyer;
class PreinstallButton;
class RandomTips;
class UIButton;

/// The street in front of the cafe, where the player hands out flyers. It lies over the hall and its HUD.
class GameView_Outside : public GameViewBase {
public:
    /// Oldest first.
    const std::vector<Ref<Agent_OutsideChar>>& GetPassersBy() const { return goes; }
    const TemplateName& GetPasserByTemplate() const { return CharPrefab_; }
    /// Where the passers-by walk.
    Node& GetPassersByParent() const { return *CharGroupParent_; }

    Ref<UIButton> Close3DButton_;
    Ref<UIButton> LevelUp3DButton_;

private:
    FIELDS(CharPrefab_, CharGroupParent_, Left_, Right_, Entrance_, Close3DButton_, LevelUp3DButton_,
           AddPublicityTimesAds_, InstanceParent_, Flyer_, RandomTips_)

    TransitionType EnterStyle() const override { return TransitionType::Null; }
    void Inited() override;
    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;

    void UpdateView();
    void UpdateUI() const;
    void OnLevelChanged();
    void OnClickInside();
    static void OnClickLevelUp();
    void OnClickAds();

    Routine IGameSchedule();
    Routine ISorting();
    void AddPasserBy(int number);
    void WalkIn(const Ref<Agent_OutsideChar>& passerBy);
    void RemovePasserBy(const Ref<Agent_OutsideChar>& passerBy);
    void DisposeGoes();
    static float GetCreatedelay();

    TemplateName CharPrefab_;
    Ref<Node> CharGroupParent_;
    /// The two ends of the street: rectangles in which passers-by appear and vanish.
    Ref<Node> Left_;
    Ref<Node> Right_;
    Ref<Node> Entrance_;
    Ref<PreinstallButton> AddPublicityTimesAds_;
    Ref<Node> InstanceParent_;
    Ref<OutSideFlyer> Flyer_;
    Ref<RandomTips> RandomTips_;

    /// The storefront.
    Ref<Node> InstanceNode_;
    std::vector<Ref<Agent_OutsideChar>> goes;
};

} // namespace quorin
