#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/GameBase.h"
#include "core/base/Singleton.h"
#include "esports/moba/model/MOBAEnums.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

namespace quorin {

class Animator;
class Image;
class Text;

/// The two sides of a ladder match's opening duel, and the rune it is fought with.
struct MOBAPKAnimModel {
    MOBALadderPerson player;
    MOBALadderPerson enemy;
    MOBARuneEnum currentType = MOBARuneEnum::operation;
};

/// One side of the duel: portrait, name, battle points and the rune's value.
class MOBAPKAnimPerson : public GameBase {
public:
    void SetData(const MOBALadderPersonModel& model, MOBARuneEnum type);

private:
    FIELDS(headIcon, name, battlePoint, attirbute)

    Ref<Image> headIcon;
    Ref<Text> name;
    Ref<Text> battlePoint;
    Ref<Text> attirbute;
};

/// The duel of runes that opens a ladder match: both sides' values clash, and the higher wins the turn.
class MOBAPKAnimView : public GameBase {
public:
    static constexpr float kDecidedSeconds = 6;
    static constexpr float kDrawSeconds = 4.5f;

    void InitModel(MOBARuneEnum type, const MOBALadderPersonModel& player,
                   const MOBALadderPersonModel& enemy);
    /// A result other than the three never calls back.
    void PlayAnim(MOBAGameTacticsResult result, Callback<> callback);

private:
    FIELDS(m_Animator, m_Player, m_Enemy)

    Routine Play(MOBAGameTacticsResult result, Callback<> callback);

    Ref<Animator> m_Animator;
    Ref<MOBAPKAnimPerson> m_Player;
    Ref<MOBAPKAnimPerson> m_Enemy;
};

class MOBAPKAnimController : public Singleton<MOBAPKAnimController> {
public:
    MOBAPKAnimModel& model() { return m_Model; }
    Ref<MOBAPKAnimView> View() const { return m_View; }
    void OpenView(const Ref<Node>& parent);
    /// Nothing when no duel is shown.
    void CloseView();

private:
    MOBAPKAnimModel m_Model;
    Ref<MOBAPKAnimView> m_View;
};

} // namespace quorin
