#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UIDescriptionLines;
struct MiniGamePlayResultModel;
struct VipGameCfg;

/// The arcade game of the day: drawn with a spin of pictures, redrawn for an advert, and started for a play.
class Pop_VipRoomStartGame : public PopBase {
public:
    static constexpr float kDrawSeconds = 2;

    static Ref<Pop_VipRoomStartGame> Open();
    static Ref<Pop_VipRoomStartGame> OpenPop() { return Open(); }

    void Btn_StartGame();
    void Btn_LockAdRefresh();
    /// Back in the hall after a play: the prize wheel follows, and tomorrow's game is drawn anew.
    static void GameCallBack(const MiniGamePlayResultModel& result);

    /// From a play's start until its result is back.
    static bool IsMiniGameRun();

private:
    FIELDS(m_SelectGameObj, m_GameInfoObj, m_BtnGruop, m_GameIllusionImg, m_SelectGameText, m_AdBtnGo,
           m_GameNameText, m_UIDescriptionLines, m_GoodsItems, m_GetItemText, m_StartButton, m_AdButton)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Opened() override { UpdateUI(); }

    void UpdateUI();
    void DrawGame();
    Routine RandomIllusion();
    void EndDraw();
    void ShowSelectGame();
    void ShowIllusion(const VipGameCfg& game) const;
    static bool IsPlayable(const VipGameCfg* game);
    static std::vector<const VipGameCfg*> PlayableGames();

    Ref<Node> m_SelectGameObj;
    Ref<Node> m_GameInfoObj;
    Ref<Node> m_BtnGruop;
    Ref<Image> m_GameIllusionImg;
    Ref<Text> m_SelectGameText;
    Ref<Node> m_AdBtnGo;
    Ref<Text> m_GameNameText;
    Ref<UIDescriptionLines> m_UIDescriptionLines;
    Ref<GoodsItemsGroup> m_GoodsItems;
    Ref<Node> m_GetItemText;
    Ref<UIButton> m_StartButton;
    Ref<PreinstallButton> m_AdButton;

    const VipGameCfg* m_Lastcfg = nullptr;
    bool isStartRandom = false;
    Tween m_Dots;
    RoutineHandle m_Draw;
};

} // namespace quorin
