#pragma once

#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

#include <string>
#include <string_view>

namespace quorin {

class Image;
class PreinstallButton;
class Text;
class UIButton;

/// One entrant's card: portrait, name, battle points, the four runes and the rank, with a medal for the
/// first three. An opponent's card carries the challenge button.
class MOBALadderTargetEnemyRectView : public GameBase {
public:
    enum class Style { Enemy = 0, Player = 1, Top10 = 2 };

    void Init(const SpriteName& headIcon, const MOBALadderPersonModel& model);
    /// Everything but the name and the portrait: the rank, its level, the battle points and the runes.
    void Renumber(const MOBALadderPersonModel& model);
    void SetStyle(Style style);
    void SetButton(std::string_view text, Callback<> onClick);
    /// The award multiplier of a challenge from this card; hidden when `mul` is 0.
    void SetAwardMul(float mul);
    Ref<UIButton> TheButton() const;

private:
    FIELDS(m_Icon, m_PlayerRect, m_PlayerWell, m_Rank1, m_Rank2, m_Rank3, m_Button, m_NameText,
           m_BattlePointText, m_Attr1Text, m_Attr2Text, m_Attr3Text, m_Attr4Text, m_RankText, m_MulText,
           m_LevelText, m_BestText)

    Ref<Image> m_Icon;
    OptionalRef<Node> m_PlayerRect;
    /// The player's own portrait stands on the header's lit well, the others' on the plain one.
    OptionalRef<Node> m_PlayerWell;
    Ref<Node> m_Rank1;
    Ref<Node> m_Rank2;
    Ref<Node> m_Rank3;
    OptionalRef<PreinstallButton> m_Button;
    Ref<Text> m_NameText;
    Ref<Text> m_BattlePointText;
    Ref<Text> m_Attr1Text;
    Ref<Text> m_Attr2Text;
    Ref<Text> m_Attr3Text;
    Ref<Text> m_Attr4Text;
    Ref<Text> m_RankText;
    OptionalRef<Text> m_MulText;
    /// The name of the rank's level, and the player's best rank, where the card has room for them.
    OptionalRef<Text> m_LevelText;
    OptionalRef<Text> m_BestText;
    Callback<> m_OnClick;
};

/// The card of one opponent who challenged the player while he was away, and how that ended.
class MOBALadderOfflineAttackerRectView : public GameBase {
public:
    void Init(bool isEnemyWin, const MOBALadderPersonModel& model);
    /// The rank, the battle points and the runes, in the language now chosen.
    void Renumber(const MOBALadderPersonModel& model);

private:
    FIELDS(m_Icon, m_NameText, m_BattlePointText, m_Attr1Text, m_Attr2Text, m_Attr3Text, m_Attr4Text,
           m_RankText, m_Result, m_ResultWin, m_ResultLose)

    Ref<Image> m_Icon;
    Ref<Text> m_NameText;
    Ref<Text> m_BattlePointText;
    Ref<Text> m_Attr1Text;
    Ref<Text> m_Attr2Text;
    Ref<Text> m_Attr3Text;
    Ref<Text> m_Attr4Text;
    Ref<Text> m_RankText;
    Ref<Text> m_Result;
    OptionalRef<Node> m_ResultWin;
    OptionalRef<Node> m_ResultLose;
};

/// One rune on the rune page: its picture, name and level; a tap opens its level-up.
class MOBARuneRectView : public GameBase {
public:
    void SetRect(const std::string& name, int level, const SpriteName& illustraction, Callback<> onClick);
    Ref<UIButton> Button() const { return m_Button; }
    /// A red point while the shards for the next level are at hand.
    void SetCanLevelUp(bool canLevelUp);

private:
    FIELDS(m_Button, m_Icon, m_NameText, m_LevelText, m_RedPoint)

    void OnEnable() override;
    void OnDisable() override;

    Ref<UIButton> m_Button;
    Ref<Image> m_Icon;
    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    OptionalRef<Node> m_RedPoint;
    Callback<> m_OnClick;
};

} // namespace quorin
