#include "subbranch/rivals/Pop_SubbranchPK.h"

#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchPK)

namespace {

struct PendingDuel {
    std::shared_ptr<SubbranchPKDuel> duel;
};

constexpr const char* kEventIcons[] = {"event_business", "event_negotiate", "event_manage", "event_unknown"};
constexpr const char* kEventNames[] = {"Business", "Negotiate", "Management", "UI_PK_Random"};
constexpr const char* kRoundTitles[] = {"UI_PK_Round1", "UI_PK_Round2", "UI_PK_Round3", "UI_PK_Round4",
                                        "UI_PK_Round5"};

const char* EventIcon(int type) {
    return type >= 1 && type <= 4 ? kEventIcons[type - 1] : kEventIcons[3];
}
const char* EventName(int type) {
    return type >= 1 && type <= 4 ? kEventNames[type - 1] : kEventNames[3];
}

Ref<Image> FaceOf(const Ref<Image>& slot) {
    const Ref<Node> face = slot->GetNode().Find("Face");
    return face ? face->Get<Image>() : Ref<Image>();
}

int Total(const PKShopMemberInfo& fighter) {
    return fighter.Business + fighter.Negotiate + fighter.Management;
}

} // namespace

void Pop_SubbranchPK::OpenFor(std::shared_ptr<SubbranchPKDuel> duel) {
    App::Get<PendingDuel>().duel = std::move(duel);
    MEventCentre::Broadcast(MEventType::OnSubbranchPK);
    PopManager::Instance().Open(PopName::Pop_SubbranchPK);
}

void Pop_SubbranchPK::OnEnable() {
    PopBase::OnEnable();
    m_Duel = std::exchange(App::Get<PendingDuel>().duel, nullptr);
    m_FightButton->onClick.Add(this, &Pop_SubbranchPK::OnFight);
    m_ClaimButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::Succ); });
    m_RetryButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::FailGo2); });
    m_LeaveButton->onClick.Add(this, [this] { Finish(PKResultClickBtn::Fail); });
    m_EndPanel->SetActive(false);
    m_FightButton->GetNode().SetActive(true);
    if (!m_Duel)
        return;
    const SubbranchPKViewModel& model = m_Duel->Model();
    m_StoreNames->SetText(Format("{0}  VS  {1}", model.userQuorinName, model.enemyQuorinName));
    m_RoundTitle->SetText(Format(ToLanguage("UI_PK_Rounds_Format1"), m_Duel->Rounds()));
    m_Score->SetText("0 : 0");
    m_RoundResult->SetText("");
    m_ResultBurst->GetNode().SetActive(false);
    ChooseLineUp();
    ShowFighters(false);
    ShowLines();
}

void Pop_SubbranchPK::ShowLines() {
    const auto& types = m_Duel->RoundTypes();
    const auto& results = m_Duel->Results();
    const auto& rivals = m_Duel->Model().enemyShopMemberList;
    const auto& lineUp = m_Duel->LineUp();
    for (std::size_t i = 0; i < m_Events.size(); ++i) {
        const bool used = i < types.size();
        m_Events[i]->GetNode().SetActive(used);
        m_RivalSlots[i]->GetNode().SetActive(used);
        m_UserSlots[i]->GetNode().SetActive(used);
        if (!used)
            continue;
        // A fought round shows the attribute drawn; the rivals stay hidden until they fight.
        const bool fought = i < results.size();
        m_Events[i]->SetSprite(EventIcon(fought ? results[i].type : types[i]));
        m_Events[i]->SetColor(fought && !results[i].ret ? Color::FromRgb(0x9a9ab0)
                                                        : Color::FromRgb(0xffffff));
        if (const Ref<Image> face = FaceOf(m_RivalSlots[i]))
            face->SetSprite(fought && i < rivals.size() ? rivals[i]->iconResName : "mystery");
        if (const Ref<Image> face = FaceOf(m_UserSlots[i]))
            face->SetSprite(i < lineUp.size() ? lineUp[i]->iconResName : "portrait_add");
        m_UserSlots[i]->SetSprite(i == results.size() ? "slot_gold" : "slot_blue");
    }
}

void Pop_SubbranchPK::OnDisable() {
    PopBase::OnDisable();
    m_FightButton->onClick.RemoveAllOf(this);
    m_ClaimButton->onClick.RemoveAllOf(this);
    m_RetryButton->onClick.RemoveAllOf(this);
    m_LeaveButton->onClick.RemoveAllOf(this);
}

void Pop_SubbranchPK::ChooseLineUp() {
    // The strongest managers go first; the duel then sends them in order.
    std::vector<PKFighter> candidates = m_Duel->Model().GetUnLockList();
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const PKFighter& fighter) { return Total(*fighter); });
    for (const PKFighter& fighter : candidates)
        if (m_Duel->Select(fighter).has_value())
            break;
}

void Pop_SubbranchPK::ShowFighters(bool reveal) {
    const int round = m_Duel->RoundIndex();
    const auto& rivals = m_Duel->Model().enemyShopMemberList;
    const auto& lineUp = m_Duel->LineUp();
    const int type = round < m_Duel->Rounds() ? m_Duel->RoundTypes()[static_cast<std::size_t>(round)] : 0;
    const PKRoundResult* result = reveal && !m_Duel->Results().empty() ? &m_Duel->Results().back() : nullptr;
    const int shownType = result ? result->type : type;
    m_EventIcon->SetSprite(EventIcon(shownType));
    if (round < std::ssize(lineUp)) {
        const PKShopMemberInfo& mine = *lineUp[static_cast<std::size_t>(round)];
        m_UserName->SetText(mine.name);
        m_UserLevel->SetText(Format(ToLanguage("UI_Manager_Level_Format1"), mine.lv));
        m_UserIcon->SetSprite(mine.iconResName);
        m_UserValue->SetText(result ? std::to_string(result->userScore) : ToLanguage(EventName(shownType)));
    }
    if (round < std::ssize(rivals)) {
        const PKShopMemberInfo& rival = *rivals[static_cast<std::size_t>(round)];
        m_EnemyName->SetText(reveal ? rival.name : "???");
        m_EnemyLevel->SetText(
            Format(ToLanguage("UI_Manager_Level_Format1"), reveal ? rival.lv : std::string("???")));
        m_EnemyIcon->SetSprite(reveal ? rival.iconResName : "mystery");
        m_EnemyValue->SetText(result ? std::to_string(result->enemyScore) : "???");
    }
}

void Pop_SubbranchPK::OnFight() {
    if (!m_Duel)
        return;
    if (const auto refusal = m_Duel->PreparePK()) {
        TellPlayer(*refusal);
        return;
    }
    m_FightButton->GetNode().SetActive(false);
    StartRoutine(PlayRounds());
}

Routine Pop_SubbranchPK::PlayRounds() {
    // Held by the routine too: the duel outlives a popup that closes under it, and nothing acts on it after.
    const std::shared_ptr<SubbranchPKDuel> duel = m_Duel;
    duel->Prepared();
    while (duel->CurrentPhase() == SubbranchPKDuel::Phase::AwaitingChoice) {
        const int round = duel->RoundIndex();
        const bool matchPoint = duel->NextIsMatchPoint();
        m_RoundTitle->SetText(ToLanguage(matchPoint ? "UI_PK_MatchPoint" : kRoundTitles[std::min(round, 4)]));
        m_RoundResult->SetText("");
        m_ResultBurst->GetNode().SetActive(false);
        ShowFighters(false);
        ShowLines();
        co_await WaitSeconds(kTitleSeconds);
        duel->ChooseSlot(round);
        duel->StartPK();
        ShowFighters(true);
        const PKRoundResult& result = duel->Results().back();
        m_RoundResult->SetText(ToLanguage(result.ret ? "UI_PK_RoundWin" : "UI_PK_RoundLose"));
        m_ResultBurst->SetSprite(result.ret ? "result_win" : "result_lose");
        m_ResultBurst->GetNode().SetActive(true);
        ShowLines();
        const PKScore score = duel->Score();
        m_Score->SetText(Format("{0} : {1}", score.won, score.lost));
        co_await WaitSeconds(kResultSeconds);
        duel->RoundShown(round);
        duel->TitleShown(duel->RoundIndex());
    }
    const bool win = duel->IsWin();
    m_EndPanel->SetActive(true);
    m_EndTitle->SetText(ToLanguage(win ? "UI_PK_Win" : "UI_PK_Lose"));
    m_ClaimButton->GetNode().SetActive(win);
    m_RetryButton->GetNode().SetActive(!win);
    m_LeaveButton->GetNode().SetActive(!win);
}

void Pop_SubbranchPK::Finish(PKResultClickBtn button) {
    const std::shared_ptr<SubbranchPKDuel> duel = std::move(m_Duel);
    Close();
    if (duel)
        duel->Finish(button);
}

} // namespace quorin
