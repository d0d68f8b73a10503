/*
 * Draws goods cells and keeps the goods shown, so that later taps and bag changes can refer to
 * them. SetGoods stores the goods first and then calls the virtual SetIcon and SetCountText, of
 * which the consume cell replaces the latter. The tappable cells attach their listeners in
 * OnEnable and detach them in OnDisable; the consume cell calls its base in both, or it would lose
 * the tap.
 */
#include "ui/widgets/goods/GoodsItems.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/effects/ImageEffects.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/nodes/NodeEdits.h"
#include "core/text/BigNumTool.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "ui/popups/StackPopManager.h"

#include <array>

namespace quorin {

REGISTER_COMPONENT(GoodsItems)
REGISTER_COMPONENT(GoodsItems_Award)
REGISTER_COMPONENT(GoodsItems_Consume)

void GoodsItems::SetGoods(const IGoods& goods, bool showByBigNum) {
    m_Goods = ToGoods(goods);
    // Set before SetCountText, which picks the form of the number by it.
    m_showByBigNum = showByBigNum;
    SetIcon(*m_Goods);
    SetCountText(*m_Goods);
}

void GoodsItems::ShowIntroduce(const std::string& goodsID) {
    const Ref<StackPopBase> pop = StackPopManager::Instance().Open(StackPopEnum::StackPop_InBagItem);
    if (!pop)
        return;
    // The cast is to a reference, so a popup that is no GoodsIntroduction throws std::bad_cast
    // here.
    auto& introduction = dynamic_cast<GoodsIntroduction&>(*pop);
    introduction.SetID(goodsID);
    introduction.SetUseButton(false);
}

std::string GoodsItems::DebrisBadgeOf(int rank) {
    constexpr std::array kColours{"White", "Blue", "Pink", "Orange"};
    // Rank 0 gives the White badge and 3 the Orange one; -1 or 4 gives an empty name.
    if (rank < 0 || rank >= std::ssize(kColours))
        return {};
    return Format("Subbranch_Manager_Debris_icon_{0}", kColours.at(static_cast<std::size_t>(rank)));
}

void GoodsItems::SetIcon(const IGoods& goods) {
    const std::string id = goods.GetGoodsID();
    const auto* item = dynamic_cast<const InBagItemCfg*>(GetGoodsConfig(id));
    // A shard gets its own frame only in a cell that also has the badge image; elsewhere it is
    // framed like other goods.
    const bool showsShard = m_DebrisIcon && item && item->IsShopMgrDebris();
    m_BgImg->SetSprite(SpriteName(showsShard ? "Subbranch_Debris_Frame" : "Reward_panel"));
    SetActiveTry<Image>(m_DebrisIcon, showsShard);
    if (showsShard)
        SetSprite(m_DebrisIcon, DebrisBadgeOf(GameDataManager::ShopManagerCfgs().GetRankOfDebris(id)));
    SetSprite(m_Icon, goods.GetIconResName());
}

void GoodsItems::SetCountText(const IGoods& goods) {
    if (!m_Value)
        return;
    const std::string count = goods.GetGoodsCount();
    // A negative count leaves the label blank, while 0 is still written.
    if (ToLong(count) < 0)
        m_Value->SetText({});
    else
        m_Value->SetText(m_showByBigNum ? ToBigNumStr(count) : ShownCount(ToLong(count)));
}

void GoodsItems_Award::OnEnable() {
    m_Button->onClick.Add(this, &GoodsItems_Award::OnClicked);
}

void GoodsItems_Award::OnDisable() {
    // Unlike in OnEnable, the button is allowed to be gone here.
    if (m_Button)
        m_Button->onClick.Remove(this, &GoodsItems_Award::OnClicked);
}

void GoodsItems_Award::OnClicked() {
    if (GetGoods())
        ShowIntroduce(GetGoods()->goodsID);
}

void GoodsItems_Consume::OnEnable() {
    GoodsItems_Award::OnEnable();
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &GoodsItems_Consume::OnBagChanged);
    // The bag may have changed while the cell was hidden.
    if (GetGoods())
        SetCountText(*GetGoods());
}

void GoodsItems_Consume::OnDisable() {
    GoodsItems_Award::OnDisable();
    MEventCentre::RemoveListener(this);
}

void GoodsItems_Consume::SetCountText(const IGoods& goods) {
    constexpr std::string_view kShortColour = "FF1D72";
    if (!m_Value)
        return;
    const std::string need = goods.GetGoodsCount();
    // The held count is read from the bag at each call; the goods themselves carry only the needed
    // count.
    const std::int64_t count = GoodsBagUtility::GetGoods(goods.GetGoodsID()).GetGoodsCount();
    const std::string held = ShownCount(count);
    // Only the held part is coloured, and only below the need: 3 of 5 gives a coloured 3 followed
    // by /5, while 5 of 5 stays plain.
    m_Value->SetText((count < ToLong(need) ? SurroundWithRichTextColor(held, kShortColour) : held) + "/" +
                     ShownCount(ToLong(need)));
}

void GoodsItems_Consume::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
    // Changes to other goods are ignored, and a cell that was never filled has nothing to redraw.
    if (GetGoods() && GetGoods()->goodsID == change.goodsID)
        SetCountText(*GetGoods());
}

} // namespace quorin
