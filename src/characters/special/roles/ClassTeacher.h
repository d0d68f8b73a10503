#pragma once

#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "engine/base/Callback.h"

namespace quorin {

class CharacterNode;
class Pop_FindStudent;

/// Looks for a pupil who hides among the customers, and opens the find-the-pupil game when tapped.
class SpecialCustomer_Overwrite_BanZhuRen : public SpecialCustomer_Overwrite_Template {
public:
    std::string ID() const override { return "special_cus_2009"; }
    /// VIP coins, by the VIP room's income per minute.
    static std::int64_t GetAwardCount(std::int64_t vipIncomePerMinute);
    /// Queues the game: `ids` holds the right customer first, then two wrong ones.
    static Ref<Pop_FindStudent> OpenGame(const std::vector<std::string>& ids, Callback<bool> onCompleteAll);

private:
    /// How the game came out, told by the popup.
    enum class GameResult { Open, Won, Lost };

    void OnBorn() override { Run(IBehaviour()); }
    Routine IBehaviour();
    Routine IRevealPupil(std::string rightID);
    void Exit();

    GameResult m_Result = GameResult::Open;
};

/// Dresses a pupil in another skin, and waits until it is on.
Routine IReplaceSkin(std::string studentSkinFakerName, Ref<CharacterNode> student);

/// Walks to a random spot when born; the teacher does all the rest to them.
class SpecialCustomer_Overwrite_XiaoXueSheng_Nan : public SpecialCustomer_Overwrite_Template {
public:
    std::string ID() const override { return "special_cus_2010"; }

private:
    void OnBorn() override;
};

class SpecialCustomer_Overwrite_XiaoXueSheng_Nv : public SpecialCustomer_Overwrite_XiaoXueSheng_Nan {
public:
    std::string ID() const override { return "special_cus_2011"; }
};

} // namespace quorin
