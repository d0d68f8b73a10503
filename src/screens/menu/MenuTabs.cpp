#include "screens/menu/MenuTabs.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(MenuTableBtn)
REGISTER_ACTION(MenuTableBtn, Btn_OnClick)
REGISTER_COMPONENT(MenuPageBase)
REGISTER_COMPONENT(SubMenuPage_1)

void MenuTableBtn::Btn_OnClick() {
    if (!OnClick)
        return;
    Select();
    OnClick(m_Index);
}

void MenuTableBtn::SetSelected(bool selected) {
    m_OnImg->GetNode().SetActive(selected);
    if (m_OffImg)
        m_OffImg->GetNode().SetActive(!selected);
}

void MenuPageBase::Open(int) {
    isOpen = true;
    GetNode().SetActive(true);
}

void MenuPageBase::Close() {
    isOpen = false;
    GetNode().SetActive(false);
}

void SwitchMenuTab(const std::vector<Ref<MenuTableBtn>>& tabs, const std::vector<Ref<MenuPageBase>>& pages,
                   int index, int subIndex) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->GetIndex() == index) {
            tabs[i]->Select();
            pages.at(i)->Open(subIndex);
        } else {
            tabs[i]->UnSelect();
            pages.at(i)->Close();
        }
    }
}

void SubMenuPage_1::Open(int subIndex) {
    MenuPageBase::Open(subIndex);
    m_TableBtns.at(static_cast<std::size_t>(subIndex))->Btn_OnClick();
}

void SubMenuPage_1::OnTableClick(int index) {
    SwitchMenuTab(m_TableBtns, m_MenuPages, index, 0);
    if (onSubPageChosen)
        onSubPageChosen(index);
}

void SubMenuPage_1::OnBuilt() {
    for (const Ref<MenuTableBtn>& tab : m_TableBtns)
        tab->OnClick = {this, &SubMenuPage_1::OnTableClick};
}

} // namespace quorin
