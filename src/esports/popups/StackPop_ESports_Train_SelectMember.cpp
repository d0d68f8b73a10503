/*
 * Fills a fixed list of five member rows, from which one is picked to train in an area. Open sets
 * the area on the popup, which hands it to each row's train button and then fills the rows again.
 * A row copies its texts and pictures from config and save data when it gets its ID, so a later
 * change shows only after another SetID.
 */
#include "esports/popups/StackPop_ESports_Train_SelectMember.h"

#include "config/esports/TeamMemberCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/popups/ESportsTrainWidgets.h"
#include "esports/wing/ESportsFactory.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(ESports_Train_SelectMember_MembersItem)
REGISTER_COMPONENT(StackPop_ESports_Train_SelectMember)

namespace {

// Index 0 gives esports_teamMember_1001 and index 4 gives esports_teamMember_1005, so the five IDs
// have to follow one another without a gap.
std::string MemberIdOf(int index) {
    return Format("esports_teamMember_{0}", 1001 + index);
}

} // namespace

void ESports_Train_SelectMember_MembersItem::SetID(const std::string& memberID) {
    if (memberID.empty())
        return;
    const TeamMemberDataGroup member(memberID);
    // An unknown ID leaves the whole row as it was, because nothing has been written up to here.
    if (!member.config)
        return;
    m_MemberID = memberID;
    Name_->SetTextId(TextId(member.config->NameID));
    if (member.userData)
        Level_->SetText(Format(ToLanguage("UI_Level_Format"), member.userData->Level));
    Icon_->SetSprite(GameResources::LoadIcon(member.config->ItemIcon));
    // Both entries are read below, so a shorter list keeps the old rank picture.
    if (member.configCurLv && member.configCurLv->ShowStars.size() >= 2)
        RankImageText_->SetText(ESportsFactory::GetRankImageText(ToInt(member.configCurLv->ShowStars[0]),
                                                                 ToInt(member.configCurLv->ShowStars[1])));
    Button_->SetID(memberID);
}

void ESports_Train_SelectMember_MembersItem::SetAreaType(ESportsAreaTypeEnum areaType) {
    Button_->SetAreaType(areaType);
}

Ref<StackPop_ESports_Train_SelectMember>
StackPop_ESports_Train_SelectMember::Open(ESportsAreaTypeEnum areaType) {
    const auto list = StackPopManager::Instance().Open<StackPop_ESports_Train_SelectMember>(
        StackPopEnum::StackPop_ESports_Train_SelectMember);
    if (list)
        list->SetAreaType(areaType);
    return list;
}

void StackPop_ESports_Train_SelectMember::OnBuilt() {
    StackPopBase::OnBuilt();
    // OnEnable and SetAreaType reach the rows through this array, so it has to be filled before
    // either runs.
    m_Members = {Member_1_, Member_2_, Member_3_, Member_4_, Member_5_};
}

void StackPop_ESports_Train_SelectMember::OnEnable() {
    StackPopBase::OnEnable();
    for (int i = 0; i < kMembers; ++i)
        m_Members[i]->SetID(MemberIdOf(i));
}

void StackPop_ESports_Train_SelectMember::SetAreaType(ESportsAreaTypeEnum areaType) {
    // Each row keeps its own member: the list shows the whole team in its order, whoever trains here.
    for (int i = 0; i < kMembers; ++i) {
        // The area goes first, so the train button already has it when SetID gives it the member.
        m_Members[i]->SetAreaType(areaType);
        m_Members[i]->SetID(MemberIdOf(i));
    }
}

} // namespace quorin
