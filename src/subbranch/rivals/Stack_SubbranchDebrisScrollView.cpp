#include "subbranch/rivals/Stack_SubbranchDebrisScrollView.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "ui/popups/StackPopManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Stack_SubbranchDebrisScrollView)

Ref<Stack_SubbranchDebrisScrollView>
Stack_SubbranchDebrisScrollView::Open(const std::vector<PKDebrisPoolCfg>& list) {
    const auto grid = StackPopManager::Instance().Open<Stack_SubbranchDebrisScrollView>(
        StackPopEnum::Stack_SubbranchDebrisScrollView);
    if (grid)
        grid->SetData(list);
    return grid;
}

void Stack_SubbranchDebrisScrollView::SetData(const std::vector<PKDebrisPoolCfg>& list) {
    for (std::size_t cell = 0; cell < m_ScrollView.size(); ++cell) {
        const Ref<Image>& view = m_ScrollView[cell];
        view->GetNode().SetActive(cell < list.size());
        if (cell >= list.size())
            continue;
        const std::string& debris = list[cell].DebrisID;
        const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(debris);
        const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(debris);
        view->SetSprite(SubbranchShopManagerLooks::NearestRankSprite(manager ? manager->Rank : 0));
        if (const Ref<Node> face = view->GetNode().FindDescendant("Face"))
            face->Get<Image>()->SetSprite(manager ? manager->IconResName
                                          : item  ? item->IconResName
                                                  : "mystery");
        if (const Ref<Node> name = view->GetNode().FindDescendant("Name"))
            name->Get<Text>()->SetText(manager ? ToLanguage(manager->Name)
                                       : item  ? ToLanguage(item->NameID)
                                               : debris);
    }
}

} // namespace quorin
