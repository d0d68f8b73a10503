#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class Text;
class UIButton;
class UITeamMemberInfo;
struct OnESportsAreaLevelUpArgs;

/// An area in the list: its name and level, grey until it is built. A tap opens its build page.
class ESports_AreaSelect_Page1_Item : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType);
    ESportsAreaTypeEnum GetAreaType() const { return _AreaType; }
    Ref<UIButton> GetButton() const { return _Button; }

private:
    FIELDS(_Button, _AreaType, _Lv, _Name, m_Grey)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnAreaLevelUp(const OnESportsAreaLevelUpArgs& args);
    void OnClick();

    Ref<UIButton> _Button;
    ESportsAreaTypeEnum _AreaType = ESportsAreaTypeEnum::Nil;
    Ref<Text> _Lv;
    Ref<Text> _Name;
    Ref<Node> m_Grey;
};

/// A member in the list, as a card. A tap opens his page.
class AreaSelect_Page2_MemberItem : public GameBase {
public:
    void SetID(const std::string& memberID);
    const std::string& GetID() const { return _ReadID; }
    Ref<UIButton> GetButton() const { return _Button; }

private:
    FIELDS(_InfoCard, _Button)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<UITeamMemberInfo> _InfoCard;
    Ref<UIButton> _Button;
    std::string _ReadID;
};

/// The team: its areas on one page and its five members, with their battle points, on the other.
class Pop_ESports_AreaAndTeamMember : public PopBase {
public:
    enum class Page { Areas, Members };

    static Ref<Pop_ESports_AreaAndTeamMember> OpenPop(Page page);

    void Focus(Page page);
    void UpdateMembers();
    /// The first row of that area, if any.
    Ref<ESports_AreaSelect_Page1_Item> Find(ESportsAreaTypeEnum areaType) const;
    Ref<AreaSelect_Page2_MemberItem> GetMemberItem(const std::string& memberID) const;
    const std::vector<Ref<AreaSelect_Page2_MemberItem>>& GetMembers() const { return _Members; }
    Ref<UIButton> GetPageButton(Page page) const { return page == Page::Areas ? m_AreaTab : m_MemberTab; }

private:
    FIELDS(_Areas, _Members, m_Text, m_Pages, m_AreaTab, m_MemberTab)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;

    std::vector<Ref<ESports_AreaSelect_Page1_Item>> _Areas;
    std::vector<Ref<AreaSelect_Page2_MemberItem>> _Members;
    Ref<Text> m_Text;
    Ref<DisplayObjectGroup> m_Pages;
    Ref<UIButton> m_AreaTab;
    Ref<UIButton> m_MemberTab;
};

} // namespace quorin
