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
    void SetID(const std::string& memberID);
    void SetAreaType(ESportsAreaTypeEnum areaType);
    Ref<TrainMemberButton> GetButton() const { return _Button; }

private:
    FIELDS(_Name, _Level, _Icon, _RankImageText, _Button)

    Ref<Text> _Name;
    Ref<Text> _Level;
    Ref<Image> _Icon;
    Ref<CustomImageText> _RankImageText;
    Ref<TrainMemberButton> _Button;
    std::string m_MemberID;
};

/// The five members, to pick one for a training.
class StackPop_ESports_Train_SelectMember : public StackPopBase {
public:
    static constexpr int kMembers = 5;

    static Ref<StackPop_ESports_Train_SelectMember> OpenFor(ESportsAreaTypeEnum areaType);

    void SetAreaType(ESportsAreaTypeEnum areaType);
    PopName ParentPop() const override { return PopName::Pop_ESports_Train; }
    Ref<ESports_Train_SelectMember_MembersItem> GetMember(int index) const { return m_Members.at(index); }

private:
    FIELDS(_Member_1, _Member_2, _Member_3, _Member_4, _Member_5)

    void OnBuilt() override;
    void OnEnable() override;

    Ref<ESports_Train_SelectMember_MembersItem> _Member_1, _Member_2, _Member_3, _Member_4, _Member_5;
    std::array<Ref<ESports_Train_SelectMember_MembersItem>, kMembers> m_Members;
};

} // namespace quorin
