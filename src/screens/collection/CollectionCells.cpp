/*
 * Fills the two kinds of album cell from the item each is handed. A customer cell keeps the id it
 * receives, draws itself from the config row and the save record behind that id, and opens the
 * customer's card with the same id when tapped. A trophy cell keeps nothing and draws straight
 * from the match history it is given.
 */
#include "screens/collection/CollectionCells.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "core/dates/DateTimeExtension.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/base/Format.h"
#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "screens/collection/Pop_Collection.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {

REGISTER_COMPONENT(Collection_Page_1_Element)
REGISTER_COMPONENT(Collection_Page_2_Element)

void Collection_Page_1_Element::UpdateItem(int, const std::any& data) {
    // The pointer form of `any_cast` gives null for another type instead of throwing, so a cell
    // without a customer is hidden and its id cleared.
    const auto* id = std::any_cast<std::string>(&data);
    ReadID_ = id ? *id : std::string();
    GetNode().SetActive(id != nullptr);
    UpdateItem();
}

void Collection_Page_1_Element::UpdateItem() {
    const CustomerCfg* row = GameDataManager::CustomerCfgs().FindConfig(ReadID_);
    if (!row) {
        Name_->SetText({});
        return;
    }
    const CustomerUserDataArgs* record = GameDataManager::CustomerUserData().GetOrNewCustomer(ReadID_);
    // A missing record counts as never having come.
    const bool hasCome = record && record->IsCome;
    // A store's reviewer sees every guest in colour.
    const bool isShape = !hasCome && !GameLifecycle::isTapTapCheck();
    Icon_->SetSprite(GameFactoryManager::StaffFactory().LoadItemIcon(ReadID_));
    // Effect and colour are set in both cases, since the same cell may show another customer next
    // and would otherwise keep his shape.
    Icon_->SetEffect(isShape ? ImageEffect::Silhouette : ImageEffect::None);
    Icon_->SetColor(isShape ? Color{0.2f, 0.13f, 0.29f, 1} : Color{1, 1, 1, 1});
    Name_->SetText(hasCome ? ToLanguage(row->NameID) : "???");
}

void Collection_Page_1_Element::OnEnable() {
    // Paired with the removal in `OnDisable`, so that switching the cell off and on does not leave
    // two handlers for one tap.
    Button_->onClick.Add(this, &Collection_Page_1_Element::OnClicked);
}

void Collection_Page_1_Element::OnDisable() {
    Button_->onClick.Remove(this, &Collection_Page_1_Element::OnClicked);
}

void Collection_Page_1_Element::OnClicked() {
    if (!GameDataManager::CustomerCfgs().FindConfig(ReadID_))
        return;
    if (const auto card =
            StackPopManager::Instance().Open<StackPop_Collection>(StackPopEnum::StackPop_Collection))
        card->SetID(ReadID_);
}

void Collection_Page_2_Element::UpdateItem(int, const std::any& data) {
    const auto* history = std::any_cast<ESportsMatchUserDataHistoryArgs>(&data);
    RenderRect_->SetActive(history != nullptr);
    if (!history)
        return;
    // Cleared before the lookup, so a match that has no config row shows no name or day left from
    // an earlier one.
    Name_->SetText({});
    GetDay_->SetText({});
    const ESportsMatchCfg* match = GameDataManager::ESportsMatchCfgs().FindConfig(history->ID);
    if (!match)
        return;
    Icon_->SetSprite(SpriteName(match->TrophyIconResName));
    Name_->SetTextId(TextId(match->TrophyNameID));
    // A time that cannot be converted falls back to the default `DateTime` instead of stopping the
    // drawing.
    const std::chrono::year_month_day day =
        ToDateTime(history->FirstCompleteTime).value_or(DateTime{}).Date();
    // The parts are passed as plain numbers without padding, so 5 March 2024 reads 2024-3-5.
    GetDay_->SetText(Format("{0}-{1}-{2}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                            static_cast<unsigned>(day.day())));
}

} // namespace quorin
