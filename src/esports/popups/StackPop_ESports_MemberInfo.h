#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class CustomImageText;
class DisplayObjectGroup;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UIDescriptionLines;
class UIProgressBar;

/// A member's card: portrait, name, level, rank and stars, and what his next level takes. Every part is
/// optional, so the list and the member page share it.
class UITeamMemberInfo : public GameBase {
public:
    void SetID(const std::string& memberID);
    void UpdateInfo();
    void ShowRankBadge(bool visible);
    const std::string& GetID() const { return _ReadID; }

private:
    FIELDS(_Icon, _Level, _Name, _Introduce, _RankCustomImageText, _RankImage, _RankName,
           _PriceCustomImageText, _Progress, _VideoFixCoinText, _ShowOnVideoFixCoin, _NeedItemGroup,
           _ShowIfNeedItem, _HideIfNeedItem, _BattlePoint)

    void OnEnable() override;
    Routine Tick();
    void UpdateCountdown();

    OptionalRef<Image> _Icon;
    OptionalRef<Text> _Level;
    OptionalRef<Text> _Name;
    OptionalRef<Text> _Introduce;
    OptionalRef<CustomImageText> _RankCustomImageText;
    OptionalRef<Image> _RankImage;
    OptionalRef<Text> _RankName;
    OptionalRef<CustomImageText> _PriceCustomImageText;
    OptionalRef<UIProgressBar> _Progress;
    OptionalRef<Text> _VideoFixCoinText;
    std::vector<Ref<Node>> _ShowOnVideoFixCoin;
    OptionalRef<GoodsItemsGroup> _NeedItemGroup;
    std::vector<Ref<Node>> _ShowIfNeedItem;
    std::vector<Ref<Node>> _HideIfNeedItem;
    OptionalRef<Text> _BattlePoint;
    std::string _ReadID;
};

/// The member's battle points, which roll up to their new value after a level-up.
class TeamMemberBattlePointUI : public GameBase {
public:
    void SetID(const std::string& memberID);
    void UpdateInfo();
    /// Rolls the number up and flashes it.
    void LevelUP();

private:
    FIELDS(m_BattlePoint, m_LevelUPEffecet)

    void Show(std::int64_t value);

    Ref<Text> m_BattlePoint;
    OptionalRef<Animator> m_LevelUPEffecet;
    std::int64_t m_ReadedBattleP = 0;
    std::string m_ReadID;
    Tween m_Roll;
};

/// The rank badge that grows from the old rank into the new one: the old badge lights up and flashes white,
/// and the new one springs out of the flash and glows.
class TeamMemberRankUpAnim : public GameBase {
public:
    void Play(TeamMemberRankEnum from, TeamMemberRankEnum to);
    /// Run by the clip's end.
    void Complete();

    Callback<> onComplete;

private:
    FIELDS(_Animator, _RankFrom, _RankFrom_Light, _RankFrom_White, _RankTo, _RankTo_Light, _RankTo_White)

    Routine IPlay();

    Ref<Animator> _Animator;
    /// Each badge is its picture, its lit picture and its white one, stacked.
    Ref<Image> _RankFrom;
    Ref<Image> _RankFrom_Light;
    Ref<Image> _RankFrom_White;
    Ref<Image> _RankTo;
    Ref<Image> _RankTo_Light;
    Ref<Image> _RankTo_White;
};

/// The page of one team member, with his level-up.
class StackPop_ESports_MemberInfo : public StackPopBase {
public:
    static Ref<StackPop_ESports_MemberInfo> OpenFor(const std::string& memberID);

    void SetID(const std::string& memberID);
    void UpdateInfo();
    void OnLevelUp();
    PopName ParentPop() const override { return PopName::Pop_ESports_AreaAndTeamMember; }
    Ref<PreinstallButton> GetLevelUpButton() const { return m_Button1; }

private:
    FIELDS(_MemberInfo, m_Button1, m_Button2, _RankUpAnim, m_LevelUpAnim, m_LevelUpConsume, m_ConsumeText,
           m_LevelMaxDis, m_ProgressBar, m_ConditionArea, m_ConditionLines, m_TeamMemberBattlePointUI)

    void OnEnable() override;
    void OnDisable() override;
    Routine PerSecond();
    void OnClickButton1();
    void OnClickButton2();
    void UpdateRank(TeamMemberRankEnum prevRank, TeamMemberRankEnum newRank);

    Ref<UITeamMemberInfo> _MemberInfo;
    Ref<PreinstallButton> m_Button1;
    Ref<PreinstallButton> m_Button2;
    Ref<TeamMemberRankUpAnim> _RankUpAnim;
    OptionalRef<Animator> m_LevelUpAnim;
    Ref<GoodsItemsGroup> m_LevelUpConsume;
    Ref<Text> m_ConsumeText;
    Ref<DisplayObjectGroup> m_LevelMaxDis;
    Ref<Node> m_ProgressBar;
    Ref<Node> m_ConditionArea;
    Ref<UIDescriptionLines> m_ConditionLines;
    Ref<TeamMemberBattlePointUI> m_TeamMemberBattlePointUI;
    std::string _ReadID;
    bool m_IsInCd = false;
};

} // namespace quorin
