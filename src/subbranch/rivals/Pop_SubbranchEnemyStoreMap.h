#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rivals/SubbranchPKDuel.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class Image;
class Text;
class UIButton;

/// One rival store on the city's map, in its state: locked, to challenge, to buy, or bought.
class SubbranchEnemyStoreMapItemView : public GameBase {
public:
    void Refresh(SubbranchCity city, int index);
    const Ref<UIButton>& GetButton() const { return m_Button; }

private:
    FIELDS(m_NameText, m_StateText, m_Button, m_Looks)

    Ref<Text> m_NameText;
    Ref<Text> m_StateText;
    Ref<UIButton> m_Button;
    Ref<DisplayObjectGroup> m_Looks;
};

/// The rival stores of the city whose flagship is open. A store is challenged, its duel fought, and the
/// beaten store bought for its price.
class Pop_SubbranchEnemyStoreMap : public PopBase {
public:
    static void OpenFor(SubbranchCity city);

private:
    FIELDS(m_Title, m_Income, m_HireButton, m_Stores)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnStore(int index);
    void Challenge(int index);

    Ref<Text> m_Title;
    Ref<Text> m_Income;
    Ref<UIButton> m_HireButton;
    std::vector<Ref<SubbranchEnemyStoreMapItemView>> m_Stores;
    SubbranchCity m_City = SubbranchCity::ChengDu;
};

/// Where a rival-store duel ends: the store is beaten, or the player tries again.
void OnEnemyStoreDuelEnd(SubbranchCity city, int index, PKResultClickBtn button);

} // namespace quorin
