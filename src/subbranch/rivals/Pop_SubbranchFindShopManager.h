#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class Text;
class UIButton;

/// Hires shop managers: ordinary hires, free a few times a day and by advert after that, and a boss pick
/// after every few ordinary ones.
class Pop_SubbranchFindShopManager : public PopBase {
public:
    static Ref<Pop_SubbranchFindShopManager> Open();
    Ref<UIButton> GetNormalButton() const { return m_NormalButton; }
    void Refresh();

private:
    FIELDS(m_NormalButton, m_BossButton, m_NormalNumText, m_BossText, m_Owned, m_NormalPool, m_BossPool)

    void OnEnable() override;
    void OnDisable() override;
    void OnNormal();
    void OnBoss();

    Ref<UIButton> m_NormalButton;
    Ref<UIButton> m_BossButton;
    Ref<Text> m_NormalNumText;
    Ref<Text> m_BossText;
    Ref<Text> m_Owned;
    Ref<UIButton> m_NormalPool;
    Ref<UIButton> m_BossPool;
};

} // namespace quorin
