#pragma once

#include "save/records/vip/VipGameRankUserData.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class RankingItem;
class Text;
class VipRoomRankingTableBtn;

/// Today's leaderboards of the VIP room's arcade games, one tab to a game.
class Pop_VipRoomRanking : public PopBase {
public:
    static Ref<Pop_VipRoomRanking> Open();
    static Ref<Pop_VipRoomRanking> OpenPop() { return Open(); }

    /// Shows that game's tab, a frame later.
    void OpenSubPageByName(const std::string& gameID);
    void TableBtnClick(int index);

private:
    FIELDS(m_TableBtns, m_LockObj, m_RankInfoObj, m_RankingItem, m_RankText1, m_RankText2, m_RankText3,
           m_GameNameText)

    void OnInited() override;
    void Opened() override;
    void ReloadBoards();
    void ShowPlayerLine(const VipGameInfoModel& board, const VipGameInfoItem& self) const;

    std::vector<Ref<VipRoomRankingTableBtn>> m_TableBtns;
    /// Stands in for a board that has no lines.
    Ref<Node> m_LockObj;
    Ref<Node> m_RankInfoObj;
    std::vector<Ref<RankingItem>> m_RankingItem;
    /// The player's best score, his place, and what unlocks a game that he cannot play yet.
    Ref<Text> m_RankText1;
    Ref<Text> m_RankText2;
    Ref<Text> m_RankText3;
    Ref<Text> m_GameNameText;

    /// Copies: the record makes its boards anew at the day's end.
    std::vector<VipGameInfoModel> gameList;
    int nowOpenIndex = -1;
};

} // namespace quorin
