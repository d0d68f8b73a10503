/*
 * Supplies the effect lines for the two kinds of purchase popup and chooses between them. The
 * plain kind limits how many effects it lists; the other also shows materials and can turn an
 * unmet floor condition into a link that leads to that floor.
 */
#include "screens/purchase/StackPop_BuyFitment.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "economy/rules/AffectHelper.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_BuyFitment)
REGISTER_COMPONENT(StackPop_BuyFitment2)

void StackPop_BuyFitment::DescribeEffects(const HallDecorateCfg& decoration, Lines& lines) {
    constexpr std::size_t kMostVipRoomLines = 4;
    const bool isInVipRoom = decoration.GetDecType() >= HallDecorateTypeEnum::TVGameZone;
    // Outside the VIP room just one effect is added to what is there: after an award line the
    // limit is 2. In the VIP room the limit of 4 includes the award, which leaves room for three
    // effects. Empty texts take up no room, and the unlock line below is added regardless of the
    // limit.
    const std::size_t mostLines = isInVipRoom ? kMostVipRoomLines : lines.size() + 1;
    for (std::string& effect : AffectHelper::ConvertToString(decoration.Affects))
        if (!effect.empty() && lines.size() < mostLines)
            lines.push_back({std::move(effect)});

    if (!GameDataManager::HallDecorationUserData().HasDecoration(decoration.ID))
        lines.push_back(DescribeUnlock(decoration));
}

void StackPop_BuyFitment2::DescribeEffects(const HallDecorateCfg& decoration, Lines& lines) {
    for (const CfgCondition& affect : decoration.Affects)
        if (affect.Type != EnumName(AffectTypeEnum::barCounterWorkInterval))
            lines.push_back({AffectHelper::ConvertToString(affect)});

    // The reference holds only while nothing more is added to the vector, so this has to remain
    // the last line added.
    UIDescriptionLinesInfo& line = lines.emplace_back(DescribeUnlock(decoration));
    if (line.displayStyle != UIDescriptionLineStyle::Style_NotMeetCondition || !App::Find<BranchFloorGuide>())
        return;
    const CfgCondition& unlock = decoration.Unlocks.front();
    // The link needs both a city and a floor. Values of "2" and "5" lead to LeadToFloor(2, 5); any
    // other kind of condition stays plain text.
    if (unlock.Type != EnumName(ConditionTypeEnum::unlcokCityFloorLevel) || unlock.Value.size() < 2)
        return;
    line.textID += ToSpriteText("Add_Button");
    line.onClick = {this, [this, city = ToInt(unlock.Value[0]), floor = ToInt(unlock.Value[1])] {
                        LeadToFloor(city, floor);
                    }};
}

void StackPop_BuyFitment2::ShowMaterials(const HallDecorateCfg& decoration) {
    // The materials matter only until the decoration is owned; this runs on each UpdateItem, so
    // they vanish right after a purchase.
    m_MaterialGo->SetActive(!GameDataManager::HallDecorationUserData().HasDecoration(decoration.ID));
    m_GoodsItem->SetConsume(decoration.GetNoHasGoodsGoldConsumes());
}

void StackPop_BuyFitment2::LeadToFloor(int cityIndex, int floorIndex) {
    App::Find<BranchFloorGuide>()->ShowWayToFloor(cityIndex, floorIndex);
    Close();
    if (PopManager::Instance().IsOpening(PopName::Pop_Menu))
        PopManager::Instance().Close(PopName::Pop_Menu);
}

void BuyFitmentFactory::OpenBuyFitment(const std::string& id, const Ref<HallDecElement>& clickFrom) {
    const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(id);
    // An owned decoration gets the plain popup even if it once cost materials. So does an unknown
    // ID, which UpdateItem then logs.
    const bool asksForMaterials =
        row && row->HasOtherConsumes() && !GameDataManager::HallDecorationUserData().HasDecoration(id);
    const StackPopEnum name =
        asksForMaterials ? StackPopEnum::StackPop_BuyFitment2 : StackPopEnum::StackPop_BuyFitment;
    // The popup has to be open before it can be given its decoration, so until InitData it has
    // none or still the previous one.
    if (const auto popup = StackPopManager::Instance().Open<BuyFitmentPopup>(name))
        popup->InitData(id, clickFrom);
}

} // namespace quorin
