/*
 * Declares the popup that lists the five members and the row it is built from. The popup gives
 * each row an area and a member ID, and the row passes both on to its train button.
 */
#pragma once

#include "core/enums/ESportsEnums.h"
#include "ui/popups/StackPopBase.h"

#include <array>
#include <string>

namespace quorin {

class CustomImageText;
class Image;
class Text;
class TrainMemberButton;

/// One member in the list: who he is, and whether he can train.
class ESports_Train_SelectMember_MembersItem : public GameBase {
public:
    // An empty or unknown ID is ignored and the row keeps what it shows.
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType);
    Ref<TrainMemberButton> GetButton() const { return Button_; }

private:
    FIELDS(Name_, Level_, Icon_, RankImageText_, Button_)

    Ref<Text> Name_;
    Ref<Text> Level_;
    Ref<Image> Icon_;
    Ref<CustomImageText> RankImageText_;
    Ref<TrainMemberButton> Button_;
    std::string m_MemberID;
};

/// The five members, to pick one for a training.
class StackPop_ESports_Train_SelectMember : public StackPopBase {
public:
    // Sizes the array and bounds the loops, so it must agree with the number of Member_ fields.
    static constexpr int kMembers = 5;

    static Ref<StackPop_ESports_Train_SelectMember> Open(ESportsAreaTypeEnum areaType);

    void SetAreaType(ESportsAreaTypeEnum areaType);
    PopName ParentPop() const override { return PopName::Pop_ESports_Train; }
    // Takes 0 to 4; at() throws std::out_of_range for anything else.
    Ref<ESports_Train_SelectMember_MembersItem> GetMember(int index) const { return m_Members.at(index); }

private:
    FIELDS(Member_1_, Member_2_, Member_3_, Member_4_, Member_5_)

    void OnBuilt() override;
    void OnEnable() override;

    Ref<ESports_Train_SelectMember_MembersItem> Member_1_, Member_2_, Member_3_, Member_4_, Member_5_;
    // The same five rows in list order, empty until OnBuilt has copied them in.
    std::array<Ref<ESports_Train_SelectMember_MembersItem>, kMembers> m_Members;
};

} // namespace quorin
