/*
 * Shows the bag as pages that differ only in the kind of goods they pass on to a grid. A page
 * rebuilds its whole grid from the saved items when it is selected or when a count changes in
 * view. The popup itself only switches the banner.
 */
#include "screens/bag/Pop_Bag.h"

#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"
#include "ui/widgets/goods/BagGrid.h"

namespace quorin {

REGISTER_COMPONENT(Pop_Bag)
REGISTER_COMPONENT(BagSubPage)
REGISTER_COMPONENT(Bag_SubPage_1)
REGISTER_COMPONENT(Bag_SubPage_2)

void Pop_Bag::Opened() {
    AdsPlayManager::Banner().ShowBanner_H5();
}

void Pop_Bag::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

void BagSubPage::OnEnable() {
    BaseSubPage::OnEnable();
    // Pages out of view skip the rebuild. They catch up when they are selected, since that
    // refreshes too.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) {
                                  if (GetPageView().IsActiveInTree())
                                      Refresh();
                              });
}

void BagSubPage::OnDisable() {
    BaseSubPage::OnDisable();
    MEventCentre::RemoveListener(this);
}

// Items whose count has dropped to 0 are left out, so the goods behind them move up a slot. The
// capacity is passed along to give the grid its size.
void BagSubPage::Refresh() {
    ItemDatas goods;
    for (const InBagItemUserDataArgs* item : GameDataManager::InBagItemUserData().GetList())
        if (item->GetItemType() == m_Kind && item->Count > 0)
            goods.emplace_back(DefaultGoods(item->ID, item->Count));
    Bag_->SetData(std::move(goods), static_cast<int>(InBagItemUserData::Capacity));
}

} // namespace quorin
