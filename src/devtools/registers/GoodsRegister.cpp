/*
 * Lets a tester fill or empty the goods bag and scatter awards on the hall floor. Init builds the
 * pages from the item table: one for all items, one for each name id and one for each wing that
 * has items. The handlers keep copies of the ids and look the goods up at each press. The floor
 * drops take another way, through the goods factory, and need the hall to be present.
 */
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "config/hall/InBagItemCfgs.h"
#include "core/language/ToLanguage.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/App.h"
#include "engine/base/Random.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/scene/HallSceneNode.h"
#include "ui/popups/PopManager.h"
#include "ui/root/ScreenNames.h"

#include <array>
#include <utility>

namespace quorin {
namespace {

constexpr int kDropsPerPress = 10;
constexpr std::int64_t kDropSize = 100;

/// Ten drops of the award on the hall floor, each at a rubbish place and a little off it.
void DropAwards(DropAbleAwardType type) {
    const Ref<HallSceneNode> hall = HallSceneNode::GetInstance();
    // Outside the hall there is no node and so no floor; the press then does nothing.
    if (!hall)
        return;
    const std::vector<Vec3> places = hall->GetRubbishPos();
    // An empty list must be caught here, because the draw below would have no valid index to
    // return.
    if (places.empty())
        return;
    Random& random = App::Get<Random>();
    for (int i = 0; i < kDropsPerPress; ++i) {
        // The size is passed as the upper bound, so this relies on the integer Range leaving that
        // bound out. Places may repeat among the ten draws; the offset of up to 1 on each axis
        // keeps such drops from lying exactly on each other.
        const Vec3 place = places[static_cast<std::size_t>(random.Range(0, static_cast<int>(places.size())))];
        GameFactoryManager::GoodsFactory().CreateDropAwardInstance(
            type, kDropSize, Vec2(place.x + random.Range(0.0f, 1.0f), place.y + random.Range(0.0f, 1.0f)));
    }
}

class DevelopeButtonRegister_Goods final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButton("打开背包", [] { PopManager::Instance().Open(PopName::Pop_Bag); });
        MAnyClaim();
        MDirClaim();
        MCreateDrop();
        MClassClaim();
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "物品"; }

private:
    /// Four buttons that empty or add to every goods of the list, one bag operation each.
    void AddButton(std::vector<std::string> ids, const std::string& name) const {
        // Each handler owns a copy of the id list, since the parameter is gone once Init has
        // finished. Emptying sets the amount to 0, so it needs no knowledge of what the bag holds.
        AddDelegateButton(name + "/归0", [ids] {
            for (const std::string& id : ids)
                GoodsBagUtility::GetGoods(id).Set(0, MathOperator::SetValue);
        });
        for (const std::int64_t amount : {99, 999, 9999})
            AddDelegateButton(name + "/x" + std::to_string(amount), [ids, amount] {
                for (const std::string& id : ids)
                    GoodsBagUtility::GetGoods(id).Add(amount);
            });
    }

    // Takes the table unfiltered, so currency rows are included here, unlike in the wing groups.
    // "归0" on this page therefore empties those as well.
    void MAnyClaim() const {
        std::vector<std::string> ids;
        for (const InBagItemCfg* row : App::Get<InBagItemCfgs>().GetListCopy())
            ids.push_back(row->ID);
        AddButton(std::move(ids), "任何物品");
    }

    void MDirClaim() const {
        for (const InBagItemCfg* row : App::Get<InBagItemCfgs>().GetListCopy()) {
            const std::string id = row->ID;
            // The name is translated once, in Init, and becomes part of the captions. A '/' in it
            // would be read by SplitPath as the start of another page. The page uses the
            // untranslated NameID, so rows that share one also share a page.
            const std::string name = ToLanguage(row->NameID);
            AddDelegateButton("具体物品/" + row->NameID + "/获得 " + name,
                              [id] { GoodsBagUtility::GetGoods(id).Add(1); });
            for (const std::int64_t amount : {100, 10000, 1000000})
                AddDelegateButton("具体物品/" + row->NameID + "/获得 " + std::to_string(amount) + name,
                                  [id, amount] { GoodsBagUtility::GetGoods(id).Add(amount); });
        }
    }

    void MCreateDrop() const {
        AddDelegateButton("创建掉落物/金币", [] { DropAwards(DropAbleAwardType::Coins); });
        AddDelegateButton("创建掉落物/VIP", [] { DropAwards(DropAbleAwardType::VIP); });
    }

    /// The items of each wing, found by where the table says they come from: the cafe's own items
    /// differ from wing to wing, so a group follows the rows rather than a fixed list of ids.
    void MClassClaim() const {
        static constexpr std::array<std::pair<const char*, const char*>, 4> kGroups{{
            {"电竞", "Goods_From_ESports"},
            {"包间", "Goods_From_VipRoom"},
            {"大厅", "Goods_From_Missions"},
            {"淘硬件", "Goods_From_Dig"},
        }};
        for (const auto& [page, source] : kGroups) {
            std::vector<std::string> ids;
            for (const InBagItemCfg* row : App::Get<InBagItemCfgs>().GetListCopy())
                if (row->ItemType != "Currency" && row->AccessDescriptionID == source)
                    ids.push_back(row->ID);
            // A source that matches no row gets no page, which avoids four buttons that act on
            // nothing.
            if (!ids.empty())
                AddButton(std::move(ids), page);
        }
    }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Goods)

} // namespace quorin
