/*
 * Declares the popup whose public calls choose a tournament and redraw it, while the private ones
 * handle the button, the wait and the statistics.
 */
#pragma once

#include "engine/scene/Routine.h"
#include "ui/popups/PopBase.h"

#include <array>
#include <string>

namespace quorin {

class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UITimerTraceInfo;

/// The tournament under way: the stage reached, what the next pays, both sides' strength, and the button
/// that starts the next stage once its wait is over.
class Pop_ESportsInMatch : public PopBase {
public:
    // The layout must bind exactly this many nodes to m_Circles, or the circles are not drawn.
    static constexpr int kCircles = 3;

    static Ref<Pop_ESportsInMatch> Open(const std::string& matchID);
    // Redraws at once, so the bound widgets must be in place before the call.
    void SetID(const std::string& targetID);
    void UpdateData();
    Ref<PreinstallButton> GetButton() const { return m_PreButton; }

private:
    FIELDS(m_TopicText1, m_TopicText2, m_Circles, m_TotalBattleText, m_SuggestBattleText, m_PreButton,
           m_CDText, m_NormalObj, m_ItemsGroup, m_PassObj, m_PassItemsGroup, m_Emblem, m_RivalName)

    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateImage();
    void UpdateButton();
    void UpdateAwards();
    void OnClickButton();
    Routine WatchWait();
    // Reads the save record on each call; m_IsInCD holds only what the button last showed.
    static bool IsWaiting();
    static void SendStatistic(const std::string& matchID);

    Ref<Text> m_TopicText1;
    Ref<Text> m_TopicText2;
    std::vector<Ref<Node>> m_Circles;
    Ref<Text> m_TotalBattleText;
    Ref<Text> m_SuggestBattleText;
    Ref<PreinstallButton> m_PreButton;
    Ref<UITimerTraceInfo> m_CDText;
    Ref<Node> m_NormalObj;
    Ref<GoodsItemsGroup> m_ItemsGroup;
    Ref<Node> m_PassObj;
    Ref<GoodsItemsGroup> m_PassItemsGroup;
    Ref<Image> m_Emblem;
    Ref<Text> m_RivalName;
    // While empty, Opened replaces it with the running tournament's id.
    std::string m_ID;
    bool m_IsInCD = false;
};

} // namespace quorin
