/*
 * Runs a popup with two tabbed pages, one for the areas of the wing and one for its team members.
 * Open hands the wanted page to Focus, which switches the display, sets both tabs and refills the
 * members when their page is chosen. Rows hold just the key of their area or member and open the
 * matching detail popup when clicked. Area rows redraw themselves on a level-up event, while
 * member rows are filled by the popup.
 */
#include "esports/popups/Pop_ESports_AreaAndTeamMember.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/operations/ESportsControllers.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "esports/popups/StackPop_ESports_MemberInfo.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "screens/hud/HudCounters.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

REGISTER_COMPONENT(ESports_AreaSelect_Page1_Item)
REGISTER_COMPONENT(AreaSelect_Page2_MemberItem)
REGISTER_COMPONENT(Pop_ESports_AreaAndTeamMember)

void ESports_AreaSelect_Page1_Item::SetAreaType(ESportsAreaTypeEnum areaType) {
    AreaType_ = areaType;
    Refresh();
}

void ESports_AreaSelect_Page1_Item::Refresh() {
    const ESportsAreaDataGroup area(AreaType_);
    // Without user data the row keeps its present look.
    if (!area.UserDataArgs_)
        return;
    if (area.Intensify_)
        Lv_->SetText(Format(ToLanguage("UI_Level_Format"), area.Intensify_->TotalLevel));
    // The level text may already be written for an unbuilt area; it is hidden here and the grey
    // cover shown in its place.
    const bool unbuilt = ESportsAreaController::GetIsDefaultArea(area.UserDataArgs_->ID);
    m_Grey->SetActive(unbuilt);
    Lv_->GetNode().SetActive(!unbuilt);
    if (area.Config_)
        Name_->SetTextId(TextId(area.Config_->NameID));
}

void ESports_AreaSelect_Page1_Item::OnEnable() {
    // Level-ups are heard only between OnEnable and OnDisable, so the row catches up here on what
    // happened while it was off.
    Refresh();
    Button_->onClick.Add(this, &ESports_AreaSelect_Page1_Item::OnClick);
    MEventCentre::AddListener(MEventType::OnESportsAreaLevelUp, this,
                              &ESports_AreaSelect_Page1_Item::OnAreaLevelUp);
}

void ESports_AreaSelect_Page1_Item::OnDisable() {
    Button_->onClick.RemoveAllOf(this);
    MEventCentre::RemoveListener(this);
}

void ESports_AreaSelect_Page1_Item::OnAreaLevelUp(const OnESportsAreaLevelUpArgs& args) {
    // The event is shared by the area rows, and each redraws for its own area only.
    if (args.DecType_ == AreaType_)
        Refresh();
}

void ESports_AreaSelect_Page1_Item::OnClick() {
    StackPop_ESports_AreaBuild::Open(AreaType_);
}

void AreaSelect_Page2_MemberItem::SetID(const std::string& memberID) {
    ReadID_ = memberID;
    InfoCard_->SetID(memberID);
}

void AreaSelect_Page2_MemberItem::OnEnable() {
    Button_->onClick.Add(this, &AreaSelect_Page2_MemberItem::OnClick);
}

void AreaSelect_Page2_MemberItem::OnDisable() {
    Button_->onClick.RemoveAllOf(this);
}

void AreaSelect_Page2_MemberItem::OnClick() {
    StackPop_ESports_MemberInfo::Open(ReadID_);
}

Ref<Pop_ESports_AreaAndTeamMember> Pop_ESports_AreaAndTeamMember::Open(Page page) {
    return PopManager::Instance().Open<Pop_ESports_AreaAndTeamMember>(
        PopName::Pop_ESports_AreaAndTeamMember,
        {Callback<Pop_ESports_AreaAndTeamMember&>::Unowned(
            [page](Pop_ESports_AreaAndTeamMember& team) { team.Focus(page); })});
}

void Pop_ESports_AreaAndTeamMember::Focus(Page page) {
    m_Pages->Display(page == Page::Areas ? "Areas" : "Members");
    // Set silently because onChanged leads back into Focus.
    m_AreaTab->SetOnSilently(page == Page::Areas);
    m_MemberTab->SetOnSilently(page == Page::Members);
    if (page == Page::Members)
        UpdateMembers();
}

// Pairs saved members with rows by index, which is why the two counts must agree. On a mismatch it
// logs and leaves the rows and the total untouched. The total adds up the Combat of each member's
// current level: 120 and 80 show as 200, and a member without a level row adds nothing.
void Pop_ESports_AreaAndTeamMember::UpdateMembers() {
    const std::vector<TeamMemberUserDataArgs*> list = GameDataManager::TeamMemberUserData().GetList();
    if (list.size() != Members_.size()) {
        LLog::e("电竞", "队员数据 和 UI数量 不匹配，请检查");
        return;
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Members_[i]->SetID(list[i]->ID);
        const TeamMemberDataGroup member(list[i]->ID);
        if (member.configCurLv)
            total += ToLong(member.configCurLv->Combat);
    }
    m_Text->SetText(Format(ToLanguage("UI_MemberInfo_Battle_Format1"), total));
}

// Gives an empty reference when no row stands for the area, so the result needs a test before use.
Ref<ESports_AreaSelect_Page1_Item> Pop_ESports_AreaAndTeamMember::Find(ESportsAreaTypeEnum areaType) const {
    for (const auto& row : Areas_)
        if (row->GetAreaType() == areaType)
            return row;
    return {};
}

// Rows get their member in UpdateMembers, so a search finds someone only after that has run;
// otherwise the reference is empty.
Ref<AreaSelect_Page2_MemberItem>
Pop_ESports_AreaAndTeamMember::GetMemberItem(const std::string& memberID) const {
    for (const auto& row : Members_)
        if (row->GetID() == memberID)
            return row;
    return {};
}

void Pop_ESports_AreaAndTeamMember::OnEnable() {
    PopBase::OnEnable();
    m_AreaTab->onChanged.Add(this, [this](bool on) {
        // The handler is also told when a tab goes off. Acting on that would bring back the page
        // being left: switching to the members turns the area tab off, which must not focus the
        // areas.
        if (on)
            Focus(Page::Areas);
    });
    m_MemberTab->onChanged.Add(this, [this](bool on) {
        if (on)
            Focus(Page::Members);
    });
    // Done on enabling whichever page is shown, so the rows have their members before the tab is
    // first used.
    UpdateMembers();
}

void Pop_ESports_AreaAndTeamMember::OnDisable() {
    m_AreaTab->onChanged.RemoveAllOf(this);
    m_MemberTab->onChanged.RemoveAllOf(this);
    PopBase::OnDisable();
}

// Closed takes this back, so the two calls have to stay paired or the counter would remain raised
// after the popup is gone.
void Pop_ESports_AreaAndTeamMember::Opened() {
    FuncButton_Exp::SetFloatTop(true);
}

void Pop_ESports_AreaAndTeamMember::Closed() {
    FuncButton_Exp::SetFloatTop(false);
}

} // namespace quorin
