/*
 * Decides the first turn by one choice on a board: OpenTactics offers three shuffled answers to a
 * random event, and OpenRuneDuel offers four runes that set the player's level against the ladder
 * opponent's. Each stores the callback and returns true, or returns false without keeping it. A
 * click counts only while the model is in Turn1_Tactics. Its result goes to m_OnDecided, at once
 * for an answer and, when the duel view opens, after the animation for a rune.
 */
#include "esports/moba/controller/MOBATacticsBoard.h"

#include "config/moba/NewMOBAEvts.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "esports/moba/widgets/MOBAPKAnim.h"
#include "save/GameDataManager.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

constexpr float kMessageScale = 1.5f;

const char* MessageOf(MOBAGameTacticsResult result) {
    switch (result) {
    case MOBAGameTacticsResult::PlayerWin:
        return "Msg_MOBA_EvtSuc";
    case MOBAGameTacticsResult::Draw:
        return "Msg_MOBA_EvtDraw";
    case MOBAGameTacticsResult::EnemyWin:
        return "Msg_MOBA_EvtFail";
    default:
        return nullptr;
    }
}

// Results other than a win, draw or loss have no text, so nothing is shown for them.
void ShowMessageOf(MOBAGameTacticsResult result) {
    if (const char* message = MessageOf(result))
        UIManager::ShowMessageCenter(message, kMessageScale);
}

} // namespace

bool MOBATacticsBoard::OpenTactics(Ref<Node> slot, Decided onDecided) {
    const std::vector<NewMOBAEvt>& events = GameDataManager::NewMOBAEvts().DesList();
    if (events.empty() || !slot) {
        LLog::i("MOBA", "no tactics to choose from: turn 1 is a draw");
        return false;
    }
    const NewMOBAEvt& event = events[RandomIndex(events.size())];
    // Shuffled, so a button's place says nothing about its outcome; the answer itself is matched
    // later.
    std::array answers{event.WinButton, event.DrawButton, event.DefeatButton};
    RandomSortList(answers);

    const Ref<MOBAEventFirstNormalView> view =
        MOBAFactory::CreateFromTemplate<MOBAEventFirstNormalView>("MOBAEventFirstNormalView", slot);
    if (!view)
        return false;
    m_Slot = slot;
    m_View = view->GetNode();
    m_OnDecided = std::move(onDecided);
    view->SetResetAllButton();
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // A copy for the lambda, which outlives this loop. It holds the untranslated key, since
        // OnTacticChosen compares it with the event's own fields.
        const std::string answer = answers[index];
        view->SetButton(static_cast<int>(index), ToLanguage(answer),
                        {this, [this, answer] { OnTacticChosen(answer); }});
    }
    view->Play(ToLanguage(event.BoradText), SpriteName(event.IllustractionName));
    m_Event = event.ID;
    return true;
}

void MOBATacticsBoard::OnTacticChosen(const std::string& answer) {
    const NewMOBAEvt* event = GameDataManager::NewMOBAEvts().FindConfig(m_Event);
    // A click after the turn has moved on, or without a known event, is dropped before any sound
    // or result.
    if (!event || m_Model.gameTurn.Get() != MOBAGameTurnState::Turn1_Tactics)
        return;
    // If draw and defeat share one answer, both sounds play and the result is EnemyWin; with no
    // match it stays Nil and shows no message.
    MOBAGameTacticsResult result = MOBAGameTacticsResult::Nil;
    // Checked in this order, so that the last of two equal answers decides.
    if (answer == event->WinButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_Victory");
        result = MOBAGameTacticsResult::PlayerWin;
    }
    if (answer == event->DrawButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_GameDraw");
        result = MOBAGameTacticsResult::Draw;
    }
    if (answer == event->DefeatButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_GameFail");
        result = MOBAGameTacticsResult::EnemyWin;
    }
    m_OnDecided(result);
    if (m_View)
        m_View->Destroy();
    ShowMessageOf(result);
}

bool MOBATacticsBoard::OpenRuneDuel(Ref<Node> slot, Decided onDecided) {
    const Ref<MOBAEventFirstNormalView> view =
        slot ? MOBAFactory::CreateFromTemplate<MOBAEventFirstNormalView>("MOBAEventFirstNormalView", slot)
             : Ref<MOBAEventFirstNormalView>();
    if (!view)
        return false;
    m_Slot = slot;
    m_View = view->GetNode();
    m_Event.clear();
    m_OnDecided = std::move(onDecided);
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    view->SetResetAllButton();
    // The order here sets the button numbers, from 0 for operation to 3 for coordination.
    constexpr std::array kRunes{MOBARuneEnum::operation, MOBARuneEnum::support, MOBARuneEnum::consciousness,
                                MOBARuneEnum::coordination};
    for (std::size_t index = 0; index < kRunes.size(); ++index) {
        const MOBARuneEnum rune = kRunes[index];
        // A missing opponent is shown as level 0, as MGetBattleResult counts it, but OnRuneChosen
        // then ignores the click.
        view->SetButton(static_cast<int>(index),
                        RuneAnswer(rune, player->GetAttributeByType(rune),
                                   m_Model.ladderEnemy ? m_Model.ladderEnemy->GetAttributeByType(rune) : 0),
                        {this, [this, rune] { OnRuneChosen(rune); }});
    }
    // Picks only the opening text and picture; the player may still answer with any of the four
    // runes.
    const MOBARuneEnum opening = kRunes[RandomIndex(kRunes.size())];
    view->Play(m_Model.GetLadderFirstEventLan(opening), MOBAFactory::GetIllustractionBig(opening));
    return true;
}

std::string MOBATacticsBoard::RuneAnswer(MOBARuneEnum rune, int level, int rivalLevel) {
    // Both levels, since the duel is one against the other: the higher takes the turn.
    return Format(ToLanguage("UI_MOBALadder_DuelAnswer_Format3"), ToLanguage(EnumName(rune)), level,
                  rivalLevel);
}

// 70 against 65 gives PlayerWin, 70 against 70 Draw, and 60 against 65 EnemyWin.
MOBAGameTacticsResult MOBATacticsBoard::MGetBattleResult(int playerAttribute, MOBARuneEnum runeType) const {
    const int enemy = m_Model.ladderEnemy ? m_Model.ladderEnemy->GetAttributeByType(runeType) : 0;
    if (playerAttribute > enemy)
        return MOBAGameTacticsResult::PlayerWin;
    return playerAttribute == enemy ? MOBAGameTacticsResult::Draw : MOBAGameTacticsResult::EnemyWin;
}

void MOBATacticsBoard::OnRuneChosen(MOBARuneEnum rune) {
    if (m_Model.gameTurn.Get() != MOBAGameTurnState::Turn1_Tactics || !m_Model.ladderEnemy || !m_View)
        return;
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    // The outcome is settled before the animation, which is only told what to play.
    const MOBAGameTacticsResult result = MGetBattleResult(player->GetAttributeByType(rune), rune);
    MOBAPKAnimController& duel = MOBAPKAnimController::Instance();
    duel.model() = {player, m_Model.ladderEnemy, rune};
    duel.OpenView(m_Slot);
    // The duel's rune is not drawn again for the quick-time games.
    std::erase(m_Model.QteTypePool, rune);
    // Without a duel view the result is reported at once, so the turn still gets decided.
    if (!duel.View()) {
        m_OnDecided(result);
        return;
    }
    // Hidden for the length of the duel, so that no second rune is picked meanwhile; the callback
    // below destroys it.
    m_View->SetActive(false);
    duel.View()->PlayAnim(result, {this, [this, result] {
                                       MOBAPKAnimController::Instance().CloseView();
                                       if (m_View)
                                           m_View->Destroy();
                                       ShowMessageOf(result);
                                       m_OnDecided(result);
                                   }});
}

} // namespace quorin
