#pragma once

#include "core/enums/GoodsEnums.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class BagGrid_4;

/// The player's goods, a tab for each kind. A banner advert shows while it is open.
class Pop_Bag : public PopBase {
private:
    void Opened() override;
    void Closed() override;
};

/// One kind of goods that the bag holds, in the order in which they came, and empty slots up to its size.
class BagSubPage : public BaseSubPage {
public:
    BagSubPage() = default;

protected:
    explicit BagSubPage(InBagItemTypeEnum kind) : m_Kind(kind) {}

private:
    FIELDS(Bag_)

    ItemDatas ProvideDatas() override { return {}; }
    void OnPageSelected() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<BagGrid_4> Bag_;
    InBagItemTypeEnum m_Kind = InBagItemTypeEnum::Consumables;
};

class Bag_SubPage_1 : public BagSubPage {
public:
    Bag_SubPage_1() : BagSubPage(InBagItemTypeEnum::Consumables) {}
};

class Bag_SubPage_2 : public BagSubPage {
public:
    Bag_SubPage_2() : BagSubPage(InBagItemTypeEnum::Materials) {}
};

} // namespace quorin
