#include "screens/collection/CollectionInfoBoard.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "config/people/CustomerCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/models/DataGroups.h"
#include "save/records/people/CustomerUserData.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(CollectionInfoBoard)

void CollectionInfoBoard::SetID(const std::string& targetID) {
    const CusDataGroup customer(targetID);
    // An unknown id leaves the card as it was.
    if (!customer.IsEnable())
        return;
    const CustomerCfg& row = *customer.config;
    const bool hasCome = customer.userData && customer.userData->IsCome;

    Icon_->SetSprite(GameFactoryManager::StaffFactory().LoadItemIcon(targetID));
    Icon_->SetEffect(hasCome ? ImageEffect::None : ImageEffect::Silhouette);
    Icon_->SetColor(hasCome ? Color{1, 1, 1, 1} : Color{0.2f, 0.13f, 0.29f, 1});
    m_NameText->SetText(hasCome ? ToLanguage(row.NameID) : "???");
    m_DesContent->SetText(hasCome ? ToLanguage(row.DescriptionID) : "???");

    Description_->SetClearTexts();
    // A special customer has his own written text; for the others the conditions in `Come` are put
    // into words.
    Description_->SetText(row.isSpecialCustomer ? row.DetailedDes
                                                : ConditionHelper::ConvertToString(row.Come));
}

} // namespace quorin
