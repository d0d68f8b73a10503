#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "esports/moba/model/MOBAEnums.h"

#include <string>

namespace quorin {

class MOBAModel;
class Node;

/// The first turn's board, where the player decides the turn himself: a tournament's tactics question, or
/// a ladder match's duel of runes. It reports the result once, after its own sound, animation and message.
class MOBATacticsBoard : public Object {
public:
    using Decided = Callback<MOBAGameTacticsResult>;

    explicit MOBATacticsBoard(MOBAModel& model) : m_Model(model) {}

    /// A random question of the tactics table, its three answers in a random order under `slot`. False,
    /// with nothing shown, when it cannot come up.
    bool OpenTactics(Ref<Node> slot, Decided onDecided);
    /// The four runes, each with both sides' levels, under `slot`; the chosen one is fought out in the
    /// duel's animation and is not drawn again for the quick-time games. False when it cannot come up.
    bool OpenRuneDuel(Ref<Node> slot, Decided onDecided);

    /// The question on the board while it is up; empty otherwise.
    std::string CurrentEvent() const { return m_View ? m_Event : std::string(); }
    Ref<Node> CurrentView() const { return m_View; }

    /// The rune duel's answer for a rune: its name, the player's level of it and the opponent's, with
    /// blanks between where a narrow button may break the line.
    static std::string RuneAnswer(MOBARuneEnum rune, int level, int rivalLevel);

private:
    void OnTacticChosen(const std::string& answer);
    void OnRuneChosen(MOBARuneEnum rune);
    /// The higher of the two levels of the rune takes the turn.
    MOBAGameTacticsResult MGetBattleResult(int playerAttribute, MOBARuneEnum runeType) const;

    MOBAModel& m_Model;
    Ref<Node> m_Slot;
    Ref<Node> m_View;
    std::string m_Event;
    Decided m_OnDecided;
};

} // namespace quorin
