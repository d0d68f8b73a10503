#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;
class Text;
class UIDescriptionLines;

/// Buys a city's flagship with diamonds, or with an advert when the diamonds nearly suffice.
class Pop_SubbranchUnlockCity : public PopBase {
public:
    using City = SubbranchCity;

    static Ref<Pop_SubbranchUnlockCity> Open(City city);
    const Ref<PreinstallButton>& GetPurchaseButton() const { return m_PurchaseButton; }

private:
    FIELDS(m_NameText, m_Descriptions, m_PurchaseButton, m_AdsPurchaseButton, m_SignText)

    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshView();
    void OnPurchase();
    void OnAdsPurchase();
    static void AfterPurchase(City city);

    Ref<Text> m_NameText;
    Ref<UIDescriptionLines> m_Descriptions;
    Ref<PreinstallButton> m_PurchaseButton;
    Ref<PreinstallButton> m_AdsPurchaseButton;
    /// The sign on the roof in the picture.
    Ref<Text> m_SignText;
    City m_City = City::ChengDu;
};

} // namespace quorin
