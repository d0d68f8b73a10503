/*
 * Lets the player page through the tournaments and enter one, or practise one already won. Opening
 * the popup clones one page per config entry, fills each with its id, and selects the first
 * tournament not yet complete. From then on the arrows and the swipe both go through SlideTo,
 * which moves two pages side by side, while OnUpdate scales them by their distance from the
 * middle. Each page draws itself from the config and the save record, and its button pays first
 * and only then closes the popup and opens what follows.
 */
#include "esports/moba/popups/Pop_ESportsSelectMatch.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"
#include "core/time/TrustedTime.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/popups/Pop_ESportsInMatch.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/UIDescriptionLines.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(ESportsSelectMatch_PagePrefab)
REGISTER_COMPONENT(Pop_ESportsSelectMatch)

namespace {

constexpr std::size_t kPagePracticeGoods = 6;

const ESportsMatchCfg* PageTournament(const std::string& id) {
    return GameDataManager::ESportsMatchCfgs().FindConfig(id);
}

} // namespace

void ESportsSelectMatch_PagePrefab::OnEnable() {
    m_PreButton->onClick.Add(this, &ESportsSelectMatch_PagePrefab::OnClickButton);
    // Listening is tied to being enabled, so a page hidden by the pager does not redraw on an
    // enrolment.
    MEventCentre::AddListener(MEventType::OnESportsMatchEnroll, this,
                              [this](const OnESportsMatchEnrollArgs&) { UpdateItem(); });
}

void ESportsSelectMatch_PagePrefab::OnDisable() {
    m_PreButton->onClick.Remove(this, &ESportsSelectMatch_PagePrefab::OnClickButton);
    MEventCentre::RemoveListener(this);
}

void ESportsSelectMatch_PagePrefab::UpdateContent(const std::string& matchID) {
    // The id must be stored first, as every update step below looks up its tournament by it.
    m_ReadID = matchID;
    UpdateItem();
}

void ESportsSelectMatch_PagePrefab::UpdateItem() {
    UpdateImage();
    UpdateAwards();
    UpdateButton();
    UpdateConditions();
}

void ESportsSelectMatch_PagePrefab::UpdateImage() {
    const ESportsMatchCfg* tournament = PageTournament(m_ReadID);
    if (!tournament)
        return;
    m_Icon->SetSprite(SpriteName(tournament->TrophyIconResName));
    m_NameText->SetTextId(TextId(tournament->NameID));
    m_ShowIfWinner->SetActive(MOBAModel::GetIfMatchComlete(m_ReadID));
}

void ESportsSelectMatch_PagePrefab::UpdateAwards() {
    const ESportsMatchCfg* tournament = PageTournament(m_ReadID);
    // Cleared before the lookup, so a page whose tournament is not found shows no goods from an
    // earlier one.
    m_AwardsItems->SetGoods({});
    if (!tournament)
        return;
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    // Only the stage under way pays what the row shows; elsewhere the row lists what may come, one of each.
    const bool underWay = !MOBAModel::GetIfMatchComlete(m_ReadID) && record.ExcutingMatcheID_ == m_ReadID;
    // The title follows the same three cases as the goods below: under way, already won, or
    // neither.
    if (m_AwardsTopic)
        m_AwardsTopic->SetTextId(TextId(underWay ? "UI_ESportsInMatch_AwardsTopic"
                                        : MOBAModel::GetIfMatchComlete(m_ReadID)
                                            ? "UI_PopESporstSponsor_AwardsGrid_Topc"
                                            : "UI_ESportsSelectMatch_AwardsTopic"));
    std::vector<DefaultGoods> goods;
    if (MOBAModel::GetIfMatchComlete(m_ReadID)) {
        for (const ESportsMatchCfg_Practice& entry : tournament->Practice)
            if (entry.IsShow >= 1 && goods.size() < kPagePracticeGoods)
                goods.emplace_back(entry.MayGetGoods, std::int64_t{1});
    } else if (record.ExcutingMatcheID_ == m_ReadID) {
        // With no such stage in the table, the list stays empty.
        if (const ESportsMatchCfg_Matches* stage = tournament->FindMatch(record.GetOrderTimes()))
            goods = ToGoods(stage->GetAwards);
    } else {
        // What all its stages pay together, coins too, each goods once with its sum.
        for (const ESportsMatchCfg_Matches& stage : tournament->Matches)
            for (const DefaultGoods& award : ToGoods(stage.GetAwards)) {
                // Goods are merged by id: a stage paying 100 of one goods and a later one paying
                // 200 of it give a single entry of 300. A goods seen for the first time keeps its
                // place in stage order.
                const auto same = std::ranges::find_if(
                    goods, [&](const DefaultGoods& g) { return g.GetGoodsID() == award.GetGoodsID(); });
                if (same == goods.end())
                    goods.push_back(award);
                else
                    *same = DefaultGoods(same->GetGoodsID(), same->Count() + award.Count());
            }
    }
    m_AwardsItems->SetGoods(goods);
}

void ESportsSelectMatch_PagePrefab::UpdateConditions() {
    const ESportsMatchCfg* tournament = PageTournament(m_ReadID);
    if (!tournament)
        return;
    // A history entry means the tournament was won before, so the date of the first win takes the
    // place of the entry conditions. Both branches set both nodes, since a page is reused and may
    // have shown the other one.
    if (const ESportsMatchUserDataHistoryArgs* history =
            GameDataManager::ESportsMatchUserData().FindHistory(m_ReadID)) {
        m_Descriptions->GetNode().SetActive(false);
        m_CompletionTiemText->GetNode().SetActive(true);
        const std::string date = Tools::GetDateTime(history->FirstCompleteTime, false).ToString("yyyy-MM-dd");
        m_CompletionTiemText->SetText(ToLanguage("UI_GotChampionship") + "\n" + date);
        return;
    }
    m_CompletionTiemText->GetNode().SetActive(false);
    m_Descriptions->GetNode().SetActive(true);
    std::vector<UIDescriptionLinesInfo> lines;
    // Conditions that Convert gives no line for are left out of the list.
    for (const DefaultConditioin& condition : tournament->GetEnrollCondition())
        if (std::optional<UIDescriptionLinesInfo> line = UIDescriptionLines::Convert(condition))
            lines.push_back(std::move(*line));
    // The suggested strength is advice: falling short only changes the line's style here, and the
    // button is not held back by it.
    UIDescriptionLinesInfo suggest;
    suggest.textID = Format(ToLanguage("UI_MobaSelect_SuggestCombat_Format1"), tournament->SuggestCombat);
    if (MOBAModel::GetBattlePointTotal() < tournament->SuggestCombat)
        suggest.displayStyle = UIDescriptionLineStyle::Style_NotMeetCondition;
    lines.push_back(std::move(suggest));
    m_Descriptions->SetText(lines);
}

void ESportsSelectMatch_PagePrefab::UpdateButton() {
    const ESportsMatchCfg* tournament = PageTournament(m_ReadID);
    if (!tournament)
        return;
    m_ShowIfComplete->SetActive(false);
    // The button's price follows the same completion test as OnClickButton, so the coins shown
    // belong to the action that a press starts.
    if (MOBAModel::GetIfMatchComlete(m_ReadID))
        m_PreButton->SetPriceWithFix_Coin(ToLong(tournament->PracticeNeedCoin), "UI_TrainingMatch");
    else
        m_PreButton->SetPriceWithFix_Coin(ToLong(tournament->EnrollNeedCoin), "UI_Pop_ESportsMatch_Button");
}

void ESportsSelectMatch_PagePrefab::OnClickButton() {
    // While a match is being played, a press does nothing, whether for entry or for practice.
    if (GameDataManager::ESportsMatchUserData().IsMatching())
        return;
    // A copy, because the id is still needed after the popup that holds this page has been closed.
    const std::string id = m_ReadID;
    if (MOBAModel::GetIfMatchComlete(id)) {
        // Each step must succeed before the next: a failed purchase or a refused practice leaves
        // the popup open, with the player still on this page.
        if (!ESportsMOBAGamePracticePurchaseOperation(id).Purchase())
            return;
        if (!ESportsMOBAGamePracticePurchaseOperation::SetPractice(id))
            return;
        PopManager::Instance().Close(PopName::Pop_ESportsSelectMatch);
        MOBAController::Instance().OpenView(id, {});
        return;
    }
    // Entry leads to the popup of the tournament under way, and not straight into the match as
    // practice does.
    if (!ESportsMOBAGameEnrollPurchaseOperation(id).Purchase())
        return;
    PopManager::Instance().Close(PopName::Pop_ESportsSelectMatch);
    Pop_ESportsInMatch::Open(id);
}

void Pop_ESportsSelectMatch::OnInited() {
    // The page bound in the layout serves only as the pattern for clones, so it stays hidden.
    m_PagePrefab->GetNode().SetActive(false);
}

void Pop_ESportsSelectMatch::OnEnable() {
    PopBase::OnEnable();
    m_PrevCellButton->onClick.Add(this, &Pop_ESportsSelectMatch::OnPrev);
    m_NextCellButton->onClick.Add(this, &Pop_ESportsSelectMatch::OnNext);
}

void Pop_ESportsSelectMatch::OnDisable() {
    PopBase::OnDisable();
    m_PrevCellButton->onClick.Remove(this, &Pop_ESportsSelectMatch::OnPrev);
    m_NextCellButton->onClick.Remove(this, &Pop_ESportsSelectMatch::OnNext);
}

void Pop_ESportsSelectMatch::Opened() {
    InitScrollView();
    m_TotalBattleText->SetText(
        Format(ToLanguage("UI_BattleScore_Format1"), MOBAModel::GetBattlePointTotal()));
}

void Pop_ESportsSelectMatch::InitScrollView() {
    const std::vector<ESportsMatchCfg>& tournaments = GameDataManager::ESportsMatchCfgs().DesList();
    // Pages are made once and kept; a table does not change while the game runs.
    while (m_PageList.size() < tournaments.size()) {
        // Clones start inactive; Select later turns on the one page to be seen.
        Node& copy = Clone(m_PagePrefab->GetNode(), m_Pages, Activity::Inactive);
        m_PageList.push_back(copy.Get<ESportsSelectMatch_PagePrefab>());
    }
    // Worked out anew on each opening, since a tournament may have been won in between. It stays
    // -1 when all are complete, and the first page is then selected.
    m_FocusIndex = -1;
    for (std::size_t index = 0; index < tournaments.size(); ++index) {
        m_PageList[index]->UpdateContent(tournaments[index].ID);
        if (m_FocusIndex < 0 && !MOBAModel::GetIfMatchComlete(tournaments[index].ID))
            m_FocusIndex = static_cast<int>(index);
    }
    Select(m_FocusIndex < 0 ? 0 : m_FocusIndex);
}

// An index out of range changes nothing, which also covers an empty table.
void Pop_ESportsSelectMatch::Select(int index) {
    const int count = static_cast<int>(m_PageList.size());
    if (index < 0 || index >= count)
        return;
    m_Selected = index;
    // Slides under way are stopped first; otherwise a tween could go on moving a page after it has
    // been placed.
    SettleAll();
    for (int page = 0; page < count; ++page)
        PageNode(page).SetActive(page == index);
    RefreshArrow();
}

void Pop_ESportsSelectMatch::SettleAll() {
    for (int page = 0; page < static_cast<int>(m_PageList.size()); ++page) {
        Node& node = PageNode(page);
        Tweens::KillAll(node);
        // Only x goes back to the middle; the height set by the layout is kept.
        node.SetAnchoredPosition({0, node.GetAnchoredPosition().y});
    }
}

// Also the way back for a short swipe: asked for the page already selected, or for one past either
// end, it returns the current page to the middle.
void Pop_ESportsSelectMatch::SlideTo(int index) {
    const int count = static_cast<int>(m_PageList.size());
    if (m_Selected < 0 || m_Selected >= count)
        return;
    Node& current = PageNode(m_Selected);
    if (index < 0 || index >= count || index == m_Selected) {
        // Nothing on that side: the page springs back.
        Tweens::KillAll(current);
        Tweens::MoveAnchoredX(current, 0, kSlideSeconds).SetEase(Ease::OutCubic);
        return;
    }
    const float width = m_Pages->GetSize().x;
    const float side = index > m_Selected ? 1.0f : -1.0f;
    // Taken before the tweens are set up, so a page let go in mid-drag carries on from where the
    // finger left it.
    const float from = current.GetAnchoredPosition().x;
    // A slide still under way ends where it was going before the next one starts.
    for (int page = 0; page < count; ++page)
        if (page != m_Selected) {
            Tweens::KillAll(PageNode(page));
            PageNode(page).SetActive(false);
        }
    // The current page may itself still be sliding in; without this, two tweens would pull it
    // different ways.
    Tweens::KillAll(current);
    Node& next = PageNode(index);
    next.SetActive(true);
    // The new page starts edge to edge with the current one. With a width of 600 and the current
    // page dragged to -120, the next starts at 480. Both then travel 480 to the left with the same
    // time and ease, so no gap opens between them.
    next.SetAnchoredPosition({from + side * width, next.GetAnchoredPosition().y});
    Tweens::MoveAnchoredX(next, 0, kSlideSeconds).SetEase(Ease::OutCubic);
    // Once out of sight, the old page is hidden and put back at x = 0, ready to be shown again.
    Tweens::MoveAnchoredX(current, -side * width, kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete({this, [page = Ref<Node>(&current)] {
                         page->SetActive(false);
                         page->SetAnchoredPosition({0, page->GetAnchoredPosition().y});
                     }});
    // Changed at once and not when the slide ends, so a quick second press counts on from the page
    // coming in.
    m_Selected = index;
    RefreshArrow();
}

void Pop_ESportsSelectMatch::OnUpdate() {
    // A page shrinks a little as it moves off the middle, so that the one coming in stands out.
    const float width = m_Pages->GetSize().x;
    // Before the layout has a width there is nothing to divide by.
    if (width <= 0)
        return;
    for (const Ref<ESportsSelectMatch_PagePrefab>& page : m_PageList) {
        Node& node = page->GetNode();
        if (!node.IsActive())
            continue;
        // The share is capped at 1, so a page dragged beyond its own width shrinks no further.
        // Half a width off, the scale is 1 - 0.15 * 0.5 = 0.925.
        const float away = std::min(1.0f, std::abs(node.GetAnchoredPosition().x) / width);
        node.SetScale(Vec2(1 - kAwayShrink * away));
    }
}

// Takes only drags that are more sideways than upright, and none when there is no second page to
// go to.
bool Pop_ESportsSelectMatch::AcceptsDrag(Vec2 direction) const {
    return m_PageList.size() > 1 && std::abs(direction.x) > std::abs(direction.y);
}

float Pop_ESportsSelectMatch::DragDistance(const PointerEvent& event) const {
    // Both points are converted before subtracting, so the distance is in the same units as the
    // page positions it is added to.
    return m_Pages->ToLocal(event.position).x - m_Pages->ToLocal(event.pressPosition).x;
}

void Pop_ESportsSelectMatch::OnBeginDrag(const PointerEvent&) {
    if (m_Selected < 0 || m_Selected >= static_cast<int>(m_PageList.size()))
        return;
    // The finger takes over from a slide in progress; a running tween would fight with OnDrag over
    // the position.
    Tweens::KillAll(PageNode(m_Selected));
    m_DragStart = PageNode(m_Selected).GetAnchoredPosition().x;
}

void Pop_ESportsSelectMatch::OnDrag(const PointerEvent& event) {
    if (m_Selected < 0 || m_Selected >= static_cast<int>(m_PageList.size()))
        return;
    Node& current = PageNode(m_Selected);
    // Start plus whole distance, not a step per event, so no error builds up and a page caught in
    // mid-slide does not jump.
    current.SetAnchoredPosition({m_DragStart + DragDistance(event), current.GetAnchoredPosition().y});
}

void Pop_ESportsSelectMatch::OnEndDrag(const PointerEvent& event) {
    const float distance = DragDistance(event);
    // With a page 600 wide the limit is 120: a distance of -150 goes to the next page, while -80
    // springs back. At the last page even a long swipe to the left springs back, since SlideTo
    // refuses the index.
    const bool far = std::abs(distance) > kSwipeShare * m_Pages->GetSize().x;
    // A swipe to the left brings the next page, as the arrow on the right does.
    SlideTo(far ? m_Selected + (distance < 0 ? 1 : -1) : m_Selected);
}

void Pop_ESportsSelectMatch::RefreshArrow() {
    const int count = static_cast<int>(m_PageList.size());
    // Counts from 1 for the reader. The upper bound is kept at 1 or more because std::clamp needs
    // its bounds in order, even with no pages.
    const int position = std::clamp(m_Selected + 1, 1, std::max(count, 1));
    m_TopicText->SetText(Format(ToLanguage("选择比赛 ({0}/{1})"), position, count));
    // An arrow is hidden where there is no page on its side: on page 1 of 5 only the next arrow
    // shows.
    m_PrevCellButton->GetNode().SetActive(position > 1);
    m_NextCellButton->GetNode().SetActive(position < count);
    // Marks the first tournament not yet complete; with all complete, m_FocusIndex is -1 and no
    // page carries the tag.
    m_PracticeTag->SetActive(m_FocusIndex == m_Selected);
}

// Pages get their ids in InitScrollView, so before the first opening there is nothing to find and
// the result is empty.
Ref<ESportsSelectMatch_PagePrefab> Pop_ESportsSelectMatch::Find(const std::string& id) const {
    for (const Ref<ESportsSelectMatch_PagePrefab>& page : m_PageList)
        if (page && page->ReadID() == id)
            return page;
    return {};
}

} // namespace quorin
