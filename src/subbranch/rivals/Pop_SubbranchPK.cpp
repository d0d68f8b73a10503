/*
 * Plays a duel on screen: SubbranchPKDuel keeps the phase and the results, and the popup turns
 * taps, clip ends and deadlines into calls on it and draws what it then reports. Control runs from
 * the choice of the line-up through Btn_PreparePK and Prepare to StartRound, then round by round
 * through OnRoundShown and OnTitleShown, until the phase is Result and OnPKEnd shows the outcome.
 * The duel comes in through a slot that Open fills and OnEnable empties, and leaves through
 * Finish. Line-up indices and screen columns are not the same numbers, and SlotOf maps the one to
 * the other.
 */
#include "subbranch/rivals/Pop_SubbranchPK.h"

#include "core/audio/MAudioManager.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "subbranch/rivals/SubbranchPKViewScrollView.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchPK)

namespace {

// Carries the duel from Open to OnEnable, since the popup is opened by name alone. It holds one
// duel at a time.
struct PendingDuel {
    std::shared_ptr<SubbranchPKDuel> duel;
};

/// Touches wait for the frame's entry, and the first round for the line-up to settle.
constexpr float kIntroSeconds = 5;
constexpr float kFirstPrepareSeconds = 2;
/// The stamina's sprite, as the challenge's own price shows it.
constexpr const char* kRetryStaminaIcon = "stamina";

// The result is empty when the slot has no Face child or the child has no image, so callers test
// it before use.
Ref<Image> FaceOf(const Ref<Image>& slot) {
    const Ref<Node> face = slot->GetNode().FindDescendant("Face");
    return face ? face->Get<Image>() : Ref<Image>();
}

void ShowChild(const Ref<Image>& slot, std::string_view name, bool shown) {
    if (const Ref<Node> child = slot->GetNode().FindDescendant(name))
        child->SetActive(shown);
}

} // namespace

// Centres short line-ups: one round gives column 2, and three rounds turn 0, 1, 2 into 1, 2, 3.
// Other counts keep the index, so five rounds fill 0 to 4. The result is not checked against the
// slots there are; ShowLines does that.
int Pop_SubbranchPK::SlotOf(int rounds, int lineUpIndex) {
    if (rounds == 1)
        return 2;
    if (rounds == 3)
        return lineUpIndex + 1;
    return lineUpIndex;
}

Ref<Pop_SubbranchPK> Pop_SubbranchPK::Open(std::shared_ptr<SubbranchPKDuel> duel) {
    // The duel must be in place before OpenFirst, because OnEnable takes it from here.
    App::Get<PendingDuel>().duel = std::move(duel);
    MEventCentre::Broadcast(MEventType::OnSubbranchPK);
    // A duel is the player's own doing: it comes up at once, and other popups wait until it is over.
    return PopManager::Instance().OpenFirst(PopName::Pop_SubbranchPK).As<Pop_SubbranchPK>();
}

void Pop_SubbranchPK::OnEnable() {
    PopBase::OnEnable();
    // The exchange empties the slot, so the duel is not kept alive there and a later enabling
    // cannot pick it up again. Without a duel m_Duel is null, and each handler tests for that
    // before it uses it.
    m_Duel = std::exchange(App::Get<PendingDuel>().duel, nullptr);
    m_PreparePKBtn->onClick.Add(this, &Pop_SubbranchPK::Btn_PreparePK);
    m_StartButton->onClick.Add(this, &Pop_SubbranchPK::Btn_StartPK);
    m_AutoButton->onClick.Add(this, &Pop_SubbranchPK::Btn_SkipSelectShopManager);
    m_SortButton->onClick.Add(this, &Pop_SubbranchPK::Btn_Sort);
    m_ClaimButton->onClick.Add(this, [this] {
        EventCenter::SendEvent("PKIsWin");
        Finish(PKResultClickBtn::Succ);
    });
    m_RetryButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::FailGo2); });
    m_LeaveButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::Fail); });
    m_StrengthenButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::FailGo1); });
    // Each tap carries its column, not a line-up index; OnTopItemClick finds the index through
    // SlotOf, since the mapping depends on the number of rounds.
    for (int slot = 0; slot < std::ssize(m_UserSlots); ++slot)
        if (const Ref<Node> button =
                m_UserSlots[static_cast<std::size_t>(slot)]->GetNode().FindDescendant("Btn"))
            if (const Ref<UIButton> tap = button->Get<UIButton>())
                tap->onClick.Add(this, [this, slot] { OnTopItemClick(slot); });
    m_EndPanel->SetActive(false);
    m_RoundResultAnim->GetNode().SetActive(false);
    m_NextRoundAnim->GetNode().SetActive(false);
    // The screen is made once: a retry opens it again as the last duel left it.
    m_PreparePKBtn->GetNode().SetActive(true);
    m_StartButton->GetNode().SetActive(false);
    m_AutoButton->GetNode().SetActive(true);
    if (!m_Duel)
        return;
    MAudioManager::Instance().PlayBGM("BGM_EsportsPK");
    MAudioManager::Instance().PlaySound("SoundEffect_StartFight");
    const SubbranchPKViewModel& model = m_Duel->Model();
    m_StartEnemyName->SetText(model.enemyQuorinName);
    m_StartSelfName->SetText(model.userQuorinName);
    m_StartSelfCity->SetText(model.userSubbranchName);
    if (App::Get<Assets>().Has(AssetKind::Sprite, model.IconName))
        m_SelfIcon->SetSprite(model.IconName);
    if (App::Get<Assets>().Has(AssetKind::Sprite, model.enemyIconName))
        m_EnemyIcon->SetSprite(model.enemyIconName);
    m_TeamList->SetActive(true);
    m_PickHint->SetActive(false);
    ScorllViewDataSort = 1;
    SetScorllViewData(ScorllViewDataSort);
    ShowLines();
    m_Enemy->Clear();
    m_Self->Clear();
    // Active means that taps are held off, whatever the name suggests. OnEnable, Btn_PreparePK and
    // StartRound put it up; the intro routine, Prepare, OnTitleShown and OnPKEnd take it down.
    canTouchObj->SetActive(true);
    m_StartAnimEnd = false;
    // The popup is a parameter and not a capture: a coroutine copies its parameters into its own
    // frame, while captures live in the lambda object, which is gone once this statement ends.
    // After the wait the reference is tested, as the popup may have gone.
    StartRoutine([](Ref<Pop_SubbranchPK> self) -> Routine {
        co_await WaitSeconds(kIntroSeconds);
        if (!self)
            co_return;
        self->canTouchObj->SetActive(false);
        self->m_StartAnimEnd = true;
    }(Ref<Pop_SubbranchPK>(this)));
}

void Pop_SubbranchPK::OnDisable() {
    PopBase::OnDisable();
    for (const Ref<UIButton>& button : {m_PreparePKBtn, m_StartButton, m_AutoButton, m_ClaimButton,
                                        m_RetryButton, m_LeaveButton, m_StrengthenButton, m_SortButton})
        button->onClick.RemoveAllOf(this);
    // The taps are found by the same path as in OnEnable, so a renamed child has to be changed in
    // both places.
    for (const Ref<Image>& slot : m_UserSlots)
        if (const Ref<Node> button = slot->GetNode().FindDescendant("Btn"))
            if (const Ref<UIButton> tap = button->Get<UIButton>())
                tap->onClick.RemoveAllOf(this);
}

void Pop_SubbranchPK::Closed() {
    MAudioManager::Instance().PlayBGM("BGM_InGame");
}

void Pop_SubbranchPK::Btn_Sort() {
    // Starting from 1, the order goes 1, 2, 0 and back to 1.
    ScorllViewDataSort = (ScorllViewDataSort + 1) % 3;
    SetScorllViewData(ScorllViewDataSort);
}

void Pop_SubbranchPK::SetScorllViewData(int sort) {
    if (!m_Duel)
        return;
    m_SortText->SetText(ToLanguage(sort == 2 ? "谈判" : sort == 1 ? "业务" : "管理"));
    // The rows are kept in a member because the list's callbacks read them when they run, not now.
    // They must be filled before SetSource, and an index beyond them leaves its cell as it was.
    m_Rows = m_Duel->Model().GetUnLockShopMember(sort);
    m_LineUpCount->SetText(
        Format(ToLanguage("UI_PK_LineUp_Format2"), std::ssize(m_Duel->LineUp()), m_Duel->Rounds()));
    const Ref<Pop_SubbranchPK> self(this);
    scrollView->SetSource(
        self, [self] { return self ? static_cast<int>(self->m_Rows.size()) : 0; },
        [self](int index, Node& cell) {
            if (!self || index < 0 || index >= std::ssize(self->m_Rows))
                return;
            const SubbranchPKViewModel::ShopMembers& row = self->m_Rows[static_cast<std::size_t>(index)];
            if (const Ref<SubbranchPKViewScrollViewCell> view = cell.Get<SubbranchPKViewScrollViewCell>())
                view->UpdateContent(row.m_model1, row.m_model2,
                                    Callback<const PKFighter&>::Unowned([self](const PKFighter& fighter) {
                                        if (self)
                                            self->RevSelectShopMember(fighter);
                                    }));
        });
    scrollView->Refresh();
}

// One call works both ways: a fighter marked isSlect is taken out, and another is offered to
// Select, which may refuse with a text for the player. Taps in the list and on filled slots both
// end here. Outside the Choosing phase it does nothing, so the line-up stays fixed once the rounds
// begin.
void Pop_SubbranchPK::RevSelectShopMember(const PKFighter& fighter) {
    if (!m_Duel || !fighter || m_Duel->CurrentPhase() != SubbranchPKDuel::Phase::Choosing)
        return;
    if (fighter->isSlect) {
        m_Duel->UnSelect(fighter);
    } else if (const auto refusal = m_Duel->Select(fighter)) {
        TellPlayer(*refusal);
        return;
    }
    // The same fighters come back in the same order: only their marks change.
    SetScorllViewData(ScorllViewDataSort);
    ShowLines();
}

// Empty when the list has no first row yet, or once Btn_PreparePK has hidden the team list.
Ref<Node> Pop_SubbranchPK::FirstCandidate() const {
    const Ref<Node> row = scrollView ? scrollView->FindCell(0) : Ref<Node>();
    return row && m_TeamList->IsActiveInTree() ? row->FindDescendant("Item1/TeamList_Panel") : Ref<Node>();
}

// Draws the whole board anew from the duel, so it can follow any change of state. It uses m_Duel
// untested: callers make sure that there is one.
void Pop_SubbranchPK::ShowLines() {
    const int rounds = m_Duel->Rounds();
    const auto& types = m_Duel->RoundTypes();
    const auto& results = m_Duel->Results();
    const auto& rivals = m_Duel->Model().enemyShopMemberList;
    const auto& lineUp = m_Duel->LineUp();
    const PKScore score = m_Duel->Score();
    m_StartSelfWins->SetText(std::to_string(score.won));
    m_StartEnemyWins->SetText(std::to_string(score.lost));
    // The inverse of SlotOf, with -1 for a column that is not used. Three rounds over five slots
    // give -1, 0, 1, 2, -1.
    std::vector<int> slotOf(m_UserSlots.size(), -1);
    for (int index = 0; index < rounds; ++index)
        if (const int slot = SlotOf(rounds, index); slot >= 0 && slot < std::ssize(slotOf))
            slotOf[static_cast<std::size_t>(slot)] = index;
    // Each round keeps one column, as the line-ups below and above it do.
    for (std::size_t column = 0; column < m_Events.size(); ++column) {
        const int round = column < slotOf.size() ? slotOf[column] : -1;
        const bool used = round >= 0 && round < std::ssize(types);
        m_Events[column]->GetNode().SetActive(used);
        // One index walks three lists, so m_Lights and m_RivalSlots need at least as many entries
        // as m_Events.
        m_Lights[column]->GetNode().SetActive(used);
        m_RivalSlots[column]->GetNode().SetActive(used);
        if (!used)
            continue;
        const auto i = static_cast<std::size_t>(round);
        // A fought round shows the attribute drawn, and its light says how it went; the rivals stay hidden
        // until they fight.
        const bool fought = i < results.size();
        m_Events[column]->SetSprite(PKEventIcon(fought ? results[i].type : types[i]));
        // With two results in, rounds 0 and 1 are coloured by their outcome, round 2 equals
        // results.size() and is marked as the next, and later rounds get the last colour.
        m_Lights[column]->SetColor(
            fought                ? (results[i].ret ? Color::FromRgb(0x9ee77a) : Color::FromRgb(0xff8a65))
            : i == results.size() ? Color::FromRgb(0xffd76a)
                                  : Color::FromRgb(0x3a3a6a));
        ShowChild(m_Events[column], "Won", fought && results[i].ret);
        ShowChild(m_Events[column], "Lost", fought && !results[i].ret);
        if (const Ref<Image> face = FaceOf(m_RivalSlots[column]))
            face->SetSprite(fought && i < rivals.size() ? rivals[i]->iconResName : "mystery");
    }
    for (std::size_t slot = 0; slot < m_UserSlots.size(); ++slot) {
        const int index = slotOf[slot];
        const Ref<Image>& view = m_UserSlots[slot];
        view->GetNode().SetActive(index >= 0);
        if (index < 0)
            continue;
        // The line-up fills from the front: with two fighters chosen for three rounds, index 2
        // shows the picture for adding one.
        const bool hasFighter = index < std::ssize(lineUp);
        const bool usedUp = m_Duel->IsUsed(index);
        // An empty optional equals no index, so no slot is gold while nothing is chosen.
        const bool chosen = m_Duel->Chosen() == index;
        view->SetSprite(chosen ? "slot_gold" : "slot_blue");
        if (const Ref<Image> face = FaceOf(view))
            face->SetSprite(hasFighter ? lineUp[static_cast<std::size_t>(index)]->iconResName
                                       : "portrait_add");
        ShowChild(view, "Used", usedUp);
        ShowChild(view, "Pointer", chosen);
    }
}

// The rival is picked by the round and the player's fighter by the chosen slot. The reveal flag
// concerns the rival alone. With no choice made m_Self is left as it was, which is why Prepare and
// OnRoundShown clear it beforehand.
void Pop_SubbranchPK::ShowFighters(bool reveal) {
    const int round = m_Duel->RoundIndex();
    const auto& rivals = m_Duel->Model().enemyShopMemberList;
    if (round < std::ssize(rivals))
        m_Enemy->ShowCharacter(*rivals[static_cast<std::size_t>(round)], reveal, true);
    const auto& lineUp = m_Duel->LineUp();
    if (const auto chosen = m_Duel->Chosen(); chosen && *chosen < std::ssize(lineUp))
        m_Self->ShowCharacter(*lineUp[static_cast<std::size_t>(*chosen)], true, false);
}

void Pop_SubbranchPK::OnTopItemClick(int slot) {
    if (!m_Duel)
        return;
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Choosing) {
        // A tap on a filled slot takes its manager out of the line-up.
        for (int index = 0; index < std::ssize(m_Duel->LineUp()); ++index)
            if (SlotOf(m_Duel->Rounds(), index) == slot) {
                RevSelectShopMember(m_Duel->LineUp()[static_cast<std::size_t>(index)]);
                // The call above may have changed the line-up, so the loop must not go on over it.
                return;
            }
        return;
    }
    if (m_Duel->CurrentPhase() != SubbranchPKDuel::Phase::AwaitingChoice || m_Duel->IsAuto())
        return;
    // With three rounds a tap on column 2 finds index 1. A manager who has fought is passed over,
    // so the tap does nothing; a choice already made does not stop a new one before the round
    // starts.
    for (int index = 0; index < m_Duel->Rounds(); ++index) {
        if (SlotOf(m_Duel->Rounds(), index) != slot || m_Duel->IsUsed(index))
            continue;
        m_Duel->ChooseSlot(index);
        m_PickHint->SetActive(false);
        ShowFighters(false);
        ShowLines();
        return;
    }
}

void Pop_SubbranchPK::Btn_PreparePK() {
    if (!m_Duel || m_Duel->CurrentPhase() != SubbranchPKDuel::Phase::Choosing)
        return;
    if (const auto refusal = m_Duel->PreparePK()) {
        TellPlayer(*refusal);
        return;
    }
    m_TeamList->SetActive(false);
    m_PreparePKBtn->GetNode().SetActive(false);
    m_StartButton->GetNode().SetActive(true);
    // The start button is already visible, so taps are held off until Prepare has moved the duel
    // on.
    canTouchObj->SetActive(true);
    StartRoutine([](Ref<Pop_SubbranchPK> self) -> Routine {
        co_await WaitSeconds(kFirstPrepareSeconds);
        if (self)
            self->Prepare();
    }(Ref<Pop_SubbranchPK>(this)));
}

// A tap without a chosen fighter brings up the hint instead of starting the round.
void Pop_SubbranchPK::Btn_StartPK() {
    if (!m_Duel || m_Duel->CurrentPhase() != SubbranchPKDuel::Phase::AwaitingChoice || m_Duel->IsAuto())
        return;
    if (!m_Duel->Chosen()) {
        m_PickHint->SetActive(true);
        return;
    }
    StartRound();
}

void Pop_SubbranchPK::Btn_SkipSelectShopManager() {
    if (!m_Duel || m_Duel->IsAuto())
        return;
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Choosing) {
        // Automatic choice starts with the duel, once the line-up is full.
        if (std::ssize(m_Duel->LineUp()) < m_Duel->Rounds()) {
            TellPlayer(ToLanguage("PK人员还不足"));
            return;
        }
        // The duel is set to automatic before it is prepared, so the first round can already start
        // without a tap.
        m_Duel->SkipSelectShopManager();
        Btn_PreparePK();
        return;
    }
    m_PickHint->SetActive(false);
    m_Duel->SkipSelectShopManager();
    // In the middle of a duel the switch may itself have started the round that was waiting for a
    // choice; StartRound then only has to show it.
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Fighting)
        StartRound();
}

// The order matters: the old card goes first, since ShowFighters does not clear it, and Prepared
// moves the duel on before anything is drawn from it.
void Pop_SubbranchPK::Prepare() {
    canTouchObj->SetActive(false);
    m_Self->Clear();
    m_Duel->Prepared();
    ShowFighters(false);
    ShowLines();
    // Automatic choice has already started the round.
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Fighting)
        StartRound();
    AskForAFighter();
}

// This sets the hint on or off from the duel's state, so it is also right after a StartRound, when
// the phase is no longer AwaitingChoice.
void Pop_SubbranchPK::AskForAFighter() {
    // The stage waits for a tap on one of the player's managers: say so, rather than let it stand empty.
    m_PickHint->SetActive(m_Duel && m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::AwaitingChoice &&
                          !m_Duel->IsAuto() && !m_Duel->Chosen());
}

// There are two ways in. From the player's button the phase is AwaitingChoice, and StartPK fights
// the round here. In an automatic duel the phase is already Fighting and the result is in. From
// there on both ways are one: the outcome is settled, and the clip only shows it.
void Pop_SubbranchPK::StartRound() {
    m_PickHint->SetActive(false);
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::AwaitingChoice) {
        // The slot's fighter goes up before the round is fought.
        ShowFighters(false);
        if (const auto refusal = m_Duel->StartPK()) {
            TellPlayer(*refusal);
            // A refusal leaves before the taps are held off, so the player can still choose again.
            return;
        }
    }
    canTouchObj->SetActive(true);
    // Kept by value for the clip's callback and the deadline, because RoundIndex may have moved on
    // by the time the later of them runs.
    const int round = m_Duel->RoundIndex();
    const PKRoundResult& result = m_Duel->Results().back();
    const auto& lineUp = m_Duel->LineUp();
    // An automatic round skips the branch above, so both cards are set here for either way in, the
    // rival's now revealed.
    if (const auto fighter = m_Duel->LastFighter(); fighter && *fighter < std::ssize(lineUp))
        m_Self->ShowCharacter(*lineUp[static_cast<std::size_t>(*fighter)], true, false);
    const auto& rivals = m_Duel->Model().enemyShopMemberList;
    if (round < std::ssize(rivals))
        m_Enemy->ShowCharacter(*rivals[static_cast<std::size_t>(round)], true, true);
    m_Self->Highlight(result.type);
    m_Enemy->Highlight(result.type);
    ShowLines();
    // This copy holds the duel, and the result that refers into it, through the call below, even
    // if Finish were to empty m_Duel meanwhile.
    const std::shared_ptr<SubbranchPKDuel> duel = m_Duel;
    const Ref<Pop_SubbranchPK> self(this);
    m_RoundResultAnim->ShowBattelResult(duel->Model().userQuorinName, duel->Model().enemyQuorinName, result,
                                        Callback<>::Unowned([self, round] {
                                            if (self)
                                                self->OnRoundShown(round);
                                        }));
    // The clip's event moves the duel on; should it never come, the deadline does, and only once.
    StartRoutine([](Ref<Pop_SubbranchPK> screen, int fought) -> Routine {
        co_await WaitSeconds(SubbranchPKDuel::kClipDeadlineSeconds);
        if (screen)
            screen->OnRoundShown(fought);
    }(self, round));
}

// Called by the clip and again by its deadline. If the clip of round 1 ends in time, the deadline
// still comes with 1 while the duel has moved on, and RoundShown turns it away.
void Pop_SubbranchPK::OnRoundShown(int round) {
    if (!m_Duel || !m_Duel->RoundShown(round))
        return;
    m_RoundResultAnim->GetNode().SetActive(false);
    ShowLines();
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Result) {
        OnPKEnd();
        return;
    }
    m_Enemy->Clear();
    m_Self->Clear();
    // Read after RoundShown, so it is the coming round, and OnTitleShown gets the same number from
    // the title's clip and from its deadline.
    const int next = m_Duel->RoundIndex();
    const Ref<Pop_SubbranchPK> self(this);
    m_NextRoundAnim->ShowNextRoundAnim(next, m_Duel->NextIsMatchPoint(), Callback<>::Unowned([self, next] {
                                           if (self)
                                               self->OnTitleShown(next);
                                       }));
    StartRoutine([](Ref<Pop_SubbranchPK> screen, int title) -> Routine {
        co_await WaitSeconds(SubbranchPKDuel::kClipDeadlineSeconds);
        if (screen)
            screen->OnTitleShown(title);
    }(self, next));
}

// Does for later rounds what Prepare does for the first; the player's card was already cleared in
// OnRoundShown.
void Pop_SubbranchPK::OnTitleShown(int round) {
    if (!m_Duel || !m_Duel->TitleShown(round))
        return;
    m_NextRoundAnim->GetNode().SetActive(false);
    // TitleShown has prepared the round already.
    canTouchObj->SetActive(false);
    ShowFighters(false);
    ShowLines();
    // In an automatic duel this closes the circle: StartRound, OnRoundShown and OnTitleShown
    // follow one another without a tap until the phase is Result.
    if (m_Duel->CurrentPhase() == SubbranchPKDuel::Phase::Fighting)
        StartRound();
    AskForAFighter();
}

void Pop_SubbranchPK::OnPKEnd() {
    canTouchObj->SetActive(false);
    const bool win = m_Duel->IsWin();
    // A won debris duel goes straight on to its cards.
    if (win && m_Duel->Model().isDebris) {
        Finish(PKResultClickBtn::Succ);
        return;
    }
    // Both buttons stay hidden until OnEnable sets them up for the next duel.
    m_StartButton->GetNode().SetActive(false);
    m_AutoButton->GetNode().SetActive(false);
    m_EndPanel->SetActive(true);
    m_EndTitle->SetText(ToLanguage(win ? "UI_PK_Win" : "UI_PK_Lose"));
    m_EndStamp->SetSprite(win ? "result_win" : "result_lose");
    m_EndAnimator->PlayFromStart(win ? "Subbranch_Manager_PK_Successed_Enter"
                                     : "Subbranch_Manager_PK_Defeated_Enter");
    // A win shows the claim, with the prize if there is one; a loss shows retry, leave and
    // strengthen. Each is set for both outcomes, because the screen is used again and would
    // otherwise keep the last duel's buttons.
    m_ClaimButton->GetNode().SetActive(win);
    m_EndPrize->GetNode().SetActive(win && !m_Duel->Prize().empty());
    if (win)
        m_EndPrize->SetGoodsNoCheck(m_Duel->Prize());
    m_RetryButton->GetNode().SetActive(!win);
    if (!win)
        m_RetryPrice->SetPrice(m_Duel->RetryStamina(), "UI_PK_Retry", kRetryStaminaIcon);
    m_LeaveButton->GetNode().SetActive(!win);
    m_StrengthenButton->GetNode().SetActive(!win);
}

// The order matters. Moving the duel out leaves m_Duel null, so a second tap or a late deadline
// finds nothing to act on. The popup closes before the duel's end call, which may open this screen
// again for a retry. The local pointer keeps the duel alive until that call returns.
void Pop_SubbranchPK::Finish(PKResultClickBtn button) {
    const std::shared_ptr<SubbranchPKDuel> duel = std::move(m_Duel);
    Close();
    if (duel)
        duel->Finish(button);
}

} // namespace quorin
