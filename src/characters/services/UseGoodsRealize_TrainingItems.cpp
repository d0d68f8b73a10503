#include "characters/services/UseGoodsRealizeFilter.h"
#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"

// The five training-time items of the bag: each cuts the running training in the open area short by the
// seconds of its row in the e-sports goods effect table.

namespace quorin {

class UseGoodsRealize_item1001 final : public UseGoodsRealize_ReleaseTrainTime {
public:
    UseGoodsRealize_item1001() : UseGoodsRealize_ReleaseTrainTime("item1001") {}
};
REALIZE_GOODS(UseGoodsRealize_item1001, "item1001")

class UseGoodsRealize_item1002 final : public UseGoodsRealize_ReleaseTrainTime {
public:
    UseGoodsRealize_item1002() : UseGoodsRealize_ReleaseTrainTime("item1002") {}
};
REALIZE_GOODS(UseGoodsRealize_item1002, "item1002")

class UseGoodsRealize_item1003 final : public UseGoodsRealize_ReleaseTrainTime {
public:
    UseGoodsRealize_item1003() : UseGoodsRealize_ReleaseTrainTime("item1003") {}
};
REALIZE_GOODS(UseGoodsRealize_item1003, "item1003")

class UseGoodsRealize_item1004 final : public UseGoodsRealize_ReleaseTrainTime {
public:
    UseGoodsRealize_item1004() : UseGoodsRealize_ReleaseTrainTime("item1004") {}
};
REALIZE_GOODS(UseGoodsRealize_item1004, "item1004")

class UseGoodsRealize_item1005 final : public UseGoodsRealize_ReleaseTrainTime {
public:
    UseGoodsRealize_item1005() : UseGoodsRealize_ReleaseTrainTime("item1005") {}
};
REALIZE_GOODS(UseGoodsRealize_item1005, "item1005")

} // namespace quorin
