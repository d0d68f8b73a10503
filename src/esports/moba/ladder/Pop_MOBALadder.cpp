/*
 * Draws the ladder's two pages, one of opponents to challenge and one of standings, and hands
 * clicks to callbacks set by the caller. Both build their cards through MakeCard, which stores the
 * card's node on the person; the opponents page relies on that link to destroy, renumber and find
 * its cards. Button subscriptions are made in OnEnable and removed in OnDisable, while the stored
 * callbacks can be replaced at any time. Each page switches to the other through the
 * Pop_MOBALadder above it.
 */
#include "esports/moba/ladder/Pop_MOBALadder.h"

#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "esports/moba/model/MOBAModel.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(MOBARuneView)
REGISTER_COMPONENT(MOBALadderChooseView)
REGISTER_COMPONENT(MOBALadderTop10)
REGISTER_COMPONENT(MOBARunePage)
REGISTER_COMPONENT(Pop_MOBALadder)

namespace {

constexpr const char* kCardTemplate = "MOBALadderTargetEnemyRectView";

// The node is destroyed through the link on the person, and the link is then emptied so that no
// later walk reaches a destroyed card.
void DestroyCards(std::vector<MOBALadderPerson>& shown) {
    for (const MOBALadderPerson& person : shown) {
        if (person && person->popRectInstance)
            person->popRectInstance->Destroy();
        if (person)
            person->popRectInstance = {};
    }
    shown.clear();
}

// The person must not be null. The link to the new card overwrites an earlier one, so old cards
// have to be destroyed before the same person is drawn again. When the template yields no card,
// the person is left unchanged.
Ref<MOBALadderTargetEnemyRectView> MakeCard(const MOBALadderPerson& person, const Ref<Node>& layout,
                                            MOBALadderTargetEnemyRectView::Style style) {
    const Ref<MOBALadderTargetEnemyRectView> card =
        MOBAFactory::CreateFromTemplate<MOBALadderTargetEnemyRectView>(kCardTemplate, layout);
    if (!card)
        return card;
    card->Init(person->headIcon, *person);
    card->SetStyle(style);
    // Starts each card without a multiplier; ShowEnemys sets the real one afterwards for the cards
    // that can be challenged.
    card->SetAwardMul(0);
    person->popRectInstance = Ref<Node>(&card->GetNode());
    return card;
}

/// The first place whose rank is not smaller than the player's; the end when he is below them all.
std::ptrdiff_t PlayerSlot(const std::vector<MOBALadderPerson>& offers, int rank) {
    if (offers.empty()) {
        LLog::e("MOBA", "ShowEnemys: no offers to place the player among");
        return -1;
    }
    if (rank < offers.front()->rank)
        return 0;
    if (rank > offers.back()->rank)
        return std::ssize(offers);
    // The offers must be in ascending order of rank. Among ranks 12, 18 and 25, a player at 20
    // gets slot 2, between 18 and 25. At 18 he gets slot 1, ahead of the offer with the same rank,
    // and at 30 he gets slot 3, the end.
    return std::ranges::find_if(offers,
                                [rank](const MOBALadderPerson& offer) { return offer->rank >= rank; }) -
           offers.begin();
}

} // namespace

void MOBALadderChooseView::OnEnable() {
    BaseSubPage::OnEnable();
    // The stored callback is looked up at the click, so SetPlusButton can exchange it without
    // subscribing again.
    m_PlusButton->onClick.Add(this, [this] {
        if (m_OnPlus)
            m_OnPlus();
    });
    // The season and top ten buttons may be absent from a layout, while the plus button has to be
    // there.
    if (m_SeasonButton)
        m_SeasonButton->onClick.Add(this, [this] {
            if (m_OnSeason)
                m_OnSeason();
        });
    if (m_Top10Button)
        m_Top10Button->onClick.Add(this, &MOBALadderChooseView::OnClickTop10Button);
}

void MOBALadderChooseView::OnDisable() {
    m_PlusButton->onClick.RemoveAllOf(this);
    if (m_SeasonButton)
        m_SeasonButton->onClick.RemoveAllOf(this);
    if (m_Top10Button)
        m_Top10Button->onClick.RemoveAllOf(this);
    BaseSubPage::OnDisable();
}

void MOBALadderChooseView::SetPlayerInfo() {
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    m_PlayerCard->Init(player->headIcon, *player);
    m_PlayerCard->SetStyle(MOBALadderTargetEnemyRectView::Style::Player);
}

void MOBALadderChooseView::ShowEnemys(const std::vector<MOBALadderPerson>& enemyModels,
                                      const MOBALadderPerson& playerModel, OnChallenge onClick) {
    // The old cards must go before new ones are made: the same player is drawn each time, and a
    // new card would overwrite the link needed to destroy his old one.
    DestroyCards(m_Shown);
    std::vector<MOBALadderPerson> list = enemyModels;
    const std::ptrdiff_t slot = PlayerSlot(list, playerModel->rank);
    // The player is inserted into a copy, so the caller's list stays as it was. With no offers the
    // slot is -1 and his card is left out too.
    if (slot >= 0)
        list.insert(list.begin() + slot, playerModel);
    int order = 0;
    for (const MOBALadderPerson& person : list) {
        // This compares the handles and not the ranks, so an opponent with the player's own rank
        // still gets a challenge button.
        if (person == playerModel) {
            MakeCard(person, m_Layout, MOBALadderTargetEnemyRectView::Style::Player);
        } else {
            // Numbers count opponents only, starting at 1. With the player in slot 2 among three
            // offers, the cards read 1, 2, player, 3, and the last opponent gets the multiplier
            // for 3.
            const int itemOrder = ++order;
            const Ref<MOBALadderTargetEnemyRectView> card =
                MakeCard(person, m_Layout, MOBALadderTargetEnemyRectView::Style::Enemy);
            if (card) {
                const MOBALadderPerson enemy = person;
                card->SetButton(
                    "UI_MOBALadder_RectMatchButton",
                    Callback<>::Unowned([onClick, itemOrder, enemy] { onClick(itemOrder, enemy); }));
                card->SetAwardMul(MOBALadderController::LadderAwardMul(itemOrder));
            }
        }
        // The person is recorded even when no card could be made, which is why later walks test
        // popRectInstance first.
        m_Shown.push_back(person);
    }
}

// Updates the existing cards from their persons' present data without rebuilding them. The cards
// keep their places, so a change in the order of ranks needs ShowEnemys instead.
void MOBALadderChooseView::RenumberCards() {
    for (const MOBALadderPerson& person : m_Shown)
        if (person->popRectInstance)
            if (const auto card = person->popRectInstance->Get<MOBALadderTargetEnemyRectView>())
                card->Renumber(*person);
}

void MOBALadderChooseView::SetSeasonEndTime(const std::string& text) {
    m_SeasonEndText->SetText(text);
}

void MOBALadderChooseView::SetTextTimeRemain(int times) {
    m_TimeRemainText->SetText(std::to_string(times));
}

void MOBALadderChooseView::SetChallengeTerms(int timesPerDay, std::int64_t winPays) {
    if (m_TimesPerDayText)
        m_TimesPerDayText->SetText(Format("/{0}", timesPerDay));
    if (m_WinPaysText)
        m_WinPaysText->SetText(Format(ToLanguage("UI_MOBALadder_WinPays_Format1"), winPays));
}

void MOBALadderChooseView::SetPlusButton(bool visible, Callback<> onClick) {
    m_PlusButton->GetNode().SetActive(visible);
    m_OnPlus = std::move(onClick);
}

void MOBALadderChooseView::SetSeasonButton(const std::string& lanID, Callback<> onClick) {
    if (m_SeasonButtonText)
        m_SeasonButtonText->SetText(ToLanguage(lanID));
    m_OnSeason = std::move(onClick);
}

// Gives the first opponent's button in display order, passing over the player and persons without
// a card. If the player stands first, the second card's button is returned; with no opponent card
// the result is null.
Ref<UIButton> MOBALadderChooseView::GetFirstChallengeButton() const {
    for (const MOBALadderPerson& person : m_Shown) {
        if (person->isPlayer || !person->popRectInstance)
            continue;
        if (const auto card = person->popRectInstance->Get<MOBALadderTargetEnemyRectView>())
            return card->TheButton();
    }
    return {};
}

void MOBALadderChooseView::OnClickTop10Button() {
    if (const auto pop = GetNode().GetInParents<Pop_MOBALadder>())
        pop->MOBALadderTop10()->Focus();
}

void MOBALadderTop10::OnEnable() {
    BaseSubPage::OnEnable();
    m_SeasonButton->onClick.Add(this, [this] {
        if (m_OnSeason)
            m_OnSeason();
    });
    if (m_ChooseButton)
        m_ChooseButton->onClick.Add(this, &MOBALadderTop10::OnClickLadderChooseButton);
    SetRedPointActiveWhenNewBonusCreate();
}

void MOBALadderTop10::OnDisable() {
    m_SeasonButton->onClick.RemoveAllOf(this);
    if (m_ChooseButton)
        m_ChooseButton->onClick.RemoveAllOf(this);
    BaseSubPage::OnDisable();
}

void MOBALadderTop10::OnPageSelected() {
    if (m_RedPoint)
        m_RedPoint->SetActive(false);
}

// Works from the nodes kept by this page and not from the links on the persons, which another card
// for the same person may have overwritten.
void MOBALadderTop10::Clear() {
    for (const Ref<Node>& card : m_Shown)
        if (card)
            card->Destroy();
    m_Shown.clear();
}

void MOBALadderTop10::SetPersons(const std::vector<MOBALadderPerson>& persons) {
    Clear();
    m_Preparing->SetActive(false);
    for (const MOBALadderPerson& person : persons) {
        // Null entries are passed over here because MakeCard reads the person without a check.
        if (!person)
            continue;
        const auto style = person->isPlayer ? MOBALadderTargetEnemyRectView::Style::Player
                                            : MOBALadderTargetEnemyRectView::Style::Top10;
        if (const auto card = MakeCard(person, m_Layout, style))
            m_Shown.emplace_back(&card->GetNode());
    }
}

// Empties the list and shows the preparing notice until SetPersons hides it again.
void MOBALadderTop10::SetPersonEmpty() {
    Clear();
    m_Preparing->SetActive(true);
}

void MOBALadderTop10::SetSeasonEndTime(const std::string& text) {
    m_SeasonEndText->SetText(text);
}

void MOBALadderTop10::SetSeasonButton(const std::string& lanID, Callback<> onClick) {
    m_SeasonButtonText->SetText(ToLanguage(lanID));
    m_OnSeason = std::move(onClick);
}

void MOBALadderTop10::OnClickLadderChooseButton() {
    if (const auto pop = GetNode().GetInParents<Pop_MOBALadder>())
        pop->LadderChoose()->Focus();
}

void MOBALadderTop10::SetRedPointActiveWhenNewBonusCreate() {
    MOBAModel& model = MOBAController::Instance().model();
    // The mark appears at most once for each page object. A flag raised after that is left
    // standing in the model, because it is cleared only when the mark is shown.
    if (m_HasShownRedPoint || !model.popTop10ShowRedPointFlag)
        return;
    m_HasShownRedPoint = true;
    model.popTop10ShowRedPointFlag = false;
    if (m_RedPoint)
        m_RedPoint->SetActive(true);
    if (m_RedPoint2)
        m_RedPoint2->SetActive(true);
}

void Pop_MOBALadder::OnLanguageChanged() {
    PopBase::OnLanguageChanged();
    if (m_OnLanguageChanged)
        m_OnLanguageChanged();
}

void Pop_MOBALadder::Closed() {
    m_OnLanguageChanged = {};
    // The list is moved out before the calls, so a callback that registers another one does not
    // disturb the loop, and a second close does not repeat the old ones.
    const std::vector<Callback<>> closed = std::exchange(m_OnClosed, {});
    for (const Callback<>& callback : closed)
        if (callback)
            callback();
}

} // namespace quorin
