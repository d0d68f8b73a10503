/*
 * Shows one leaderboard at a time, chosen by tab, with the player's own result beside it. Opened
 * copies the boards out of the record and gives each tab the index of its board along with
 * TableBtnClick as its callback. TableBtnClick fills the rows for an index and passes the player's
 * entry to ShowPlayerLine. Tabs and boards are matched by position alone, so the order of gameList
 * has to agree with the tabs.
 */
#include "minigames/vip/Pop_VipRoomRanking.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/timers/DelayCallAction.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "minigames/vip/VipRoomRankingTableBtn.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/profile/UserDataModel.h"
#include "screens/hardware/StackPop_RankingList.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_VipRoomRanking)

namespace {

constexpr int kLastPlaceOnTheBoard = 5;
constexpr Color kOnTheBoard = Color::FromRgb(0x69d9ff);
constexpr Color kOffTheBoard = Color::FromRgb(0xff6ba8);

/// The decoration whose purchase opens the game; empty for a game that opens otherwise.
std::string UnlockingDecoration(const VipGameCfg* game) {
    // A null config gives the empty string too.
    return game && game->UnlockType == "unlockHallDec" ? game->UnlockValue : std::string();
}

/// The board keeps the name that the player had when it was drawn up; he reads the one he has now.
std::string SelfName(const VipGameInfoItem& entry) {
    const std::string name = GameDataManager::UserDataModel().GetShownName();
    return name.empty() ? entry.UserName : name;
}

} // namespace

Ref<Pop_VipRoomRanking> Pop_VipRoomRanking::Open() {
    return PopManager::Instance().Open<Pop_VipRoomRanking>(PopName::Pop_VipRoomRanking);
}

void Pop_VipRoomRanking::OnInited() {
    m_GameNameText->SetTextId(TextId("UI_ScoreList"));
}

void Pop_VipRoomRanking::Opened() {
    ReloadBoards();
    for (const Ref<VipRoomRankingTableBtn>& tab : m_TableBtns)
        tab->GetNode().SetActive(false);
    // Stops at the shorter list: with six boards and four tabs the last two boards get no tab, and
    // with fewer boards the spare tabs stay hidden.
    for (std::size_t i = 0; i < gameList.size() && i < m_TableBtns.size(); ++i) {
        const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(gameList[i].ID);
        m_TableBtns[i]->GetNode().SetActive(true);
        m_TableBtns[i]->SetInfo(ToLanguage(gameList[i].Name), static_cast<int>(i),
                                game ? game->Icon : std::string(),
                                {this, &Pop_VipRoomRanking::TableBtnClick});
    }
    if (!gameList.empty() && !m_TableBtns.empty()) {
        m_TableBtns.front()->Btn_OnClick();
        return;
    }
    // No game is switched on: the board stays shut.
    m_LockObj->SetActive(true);
    m_RankInfoObj->SetActive(false);
}

void Pop_VipRoomRanking::ReloadBoards() {
    gameList.clear();
    for (const VipGameInfoModel* board : GameDataManager::VipGameRankUserData().GetRankDatas())
        gameList.push_back(*board);
    nowOpenIndex = -1;
}

void Pop_VipRoomRanking::OpenSubPageByName(const std::string& gameID) {
    // The boards are copied afresh, then the tab is clicked as if by hand. An id without a board,
    // or a board past the last tab, leaves the selection as it is.
    DelayCallAction::Instance().NextFrame({this, [this, gameID] {
                                               ReloadBoards();
                                               for (std::size_t i = 0; i < gameList.size(); ++i)
                                                   if (gameList[i].ID == gameID && i < m_TableBtns.size())
                                                       return m_TableBtns[i]->Btn_OnClick();
                                           }});
}

void Pop_VipRoomRanking::TableBtnClick(int index) {
    nowOpenIndex = index;
    for (const Ref<VipRoomRankingTableBtn>& tab : m_TableBtns)
        tab->CancelSelect();
    // An index outside the list returns before the panels are touched, so the last board stays up.
    if (index < 0 || index >= static_cast<int>(gameList.size()))
        return;
    const VipGameInfoModel& board = gameList[index];
    m_LockObj->SetActive(board.list.empty());
    m_RankInfoObj->SetActive(!board.list.empty());
    for (std::size_t i = 0; i < board.list.size(); ++i) {
        const VipGameInfoItem& entry = board.list[i];
        const bool isSelf = entry.isSelf == 1;
        // Checked before the row limit, so a player at index 7 with only five row widgets still
        // gets his own line.
        if (isSelf)
            ShowPlayerLine(board, entry);
        // The printed place is the entry's Rank, not its index in the list.
        if (i < m_RankingItem.size())
            m_RankingItem[i]->SetItem(Format("{0}. {1}: {2}", entry.Rank,
                                             isSelf ? SelfName(entry) : ToLanguage(entry.UserName),
                                             entry.Score),
                                      entry.Rank, isSelf);
    }
}

void Pop_VipRoomRanking::ShowPlayerLine(const VipGameInfoModel& board, const VipGameInfoItem& self) const {
    m_RankText1->SetText(Format(ToLanguage("UI_UserHighness_Format1"), self.Score));
    const std::string decoration = UnlockingDecoration(GameDataManager::VipGameCfgs().FindConfig(board.ID));
    const bool isPlayable =
        !decoration.empty() && GameDataManager::HallDecorationUserData().HasDecoration(decoration);
    // The first two texts and the third exclude each other, so all three are switched at each
    // call; a tab change would otherwise leave the former game's text showing.
    m_RankText1->GetNode().SetActive(isPlayable);
    m_RankText2->GetNode().SetActive(isPlayable);
    m_RankText3->GetNode().SetActive(!isPlayable);
    if (!isPlayable) {
        const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(decoration);
        // A decoration without a config row is named by its id.
        m_RankText3->SetText(Format(ToLanguage("UI_ScoreListNeedUnlockGame_Format1"),
                                    row ? ToLanguage(row->NameID) : decoration));
        return;
    }
    // The limit is inclusive: place 5 shows its number in the first colour, place 6 the other text
    // and colour.
    const bool isOnTheBoard = self.Rank <= kLastPlaceOnTheBoard;
    m_RankText2->SetText(isOnTheBoard ? Format(ToLanguage("第{0}名"), self.Rank) : ToLanguage("(名落孙山)"));
    m_RankText2->SetColor(isOnTheBoard ? kOnTheBoard : kOffTheBoard);
}

} // namespace quorin
