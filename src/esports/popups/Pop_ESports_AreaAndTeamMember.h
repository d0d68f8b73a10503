#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class Text;
class Toggle;
class UIButton;
class UITeamMemberInfo;
struct OnESportsAreaLevelUpArgs;

/// An area in the list: its name and level, grey until it is built. A tap opens its build page.
class ESports_AreaSelect_Page1_Item : public GameBase {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType);
    ESportsAreaTypeEnum GetAreaType() const { return AreaType_; }
    Ref<UIButton> GetButton() const { return Button_; }

private:
    FIELDS(Button_, AreaType_, Lv_, Name_, m_Grey)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnAreaLevelUp(const OnESportsAreaLevelUpArgs& args);
    void OnClick();

    Ref<UIButton> Button_;
    ESportsAreaTypeEnum AreaType_ = ESportsAreaTypeEnum::Nil;
    Ref<Text> Lv_;
    Ref<Text> Name_;
    Ref<Node> m_Grey;
};

/// A member in the list, as a card. A tap opens his page.
class AreaSelect_Page2_MemberItem : public GameBase {
public:
    void SetID(const std::string& memberID);
    const std::string& GetID() const { return ReadID_; }
    Ref<UIButton> GetButton() const { return Button_; }

private:
    FIELDS(InfoCard_, Button_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<UITeamMemberInfo> InfoCard_;
    Ref<UIButton> Button_;
    std::string ReadID_;
};

/// The team: its areas on one page and its five members, with their battle points, on the other.
class Pop_ESports_AreaAndTeamMember : public PopBase {
public:
    enum class Page { Areas, Members };

    static Ref<Pop_ESports_AreaAndTeamMember> Open(Page page);

    void Focus(Page page);
    void UpdateMembers();
    /// The first row of that area, if any.
    Ref<ESports_AreaSelect_Page1_Item> Find(ESportsAreaTypeEnum areaType) const;
    Ref<AreaSelect_Page2_MemberItem> GetMemberItem(const std::string& memberID) const;
    const std::vector<Ref<AreaSelect_Page2_MemberItem>>& GetMembers() const { return Members_; }
    Ref<Toggle> GetPageButton(Page page) const { return page == Page::Areas ? m_AreaTab : m_MemberTab; }

private:
    FIELDS(Areas_, Members_, m_Text, m_Pages, m_AreaTab, m_MemberTab)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;

    std::vector<Ref<ESports_AreaSelect_Page1_Item>> Areas_;
    std::vector<Ref<AreaSelect_Page2_MemberItem>> Members_;
    Ref<Text> m_Text;
    Ref<DisplayObjectGroup> m_Pages;
    /// The page's tab, which shows which page is open.
    Ref<Toggle> m_AreaTab;
    Ref<Toggle> m_MemberTab;
};

} // namespace quorin
