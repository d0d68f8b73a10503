/*
 * Looks up an item's config row by id and spreads it over the labels and images of a description
 * panel. Shards get their own frame, badge and title suffix. Whether the hall can still need the
 * item decides between the note that all are owned and the daily count.
 */
#include "screens/bag/GoodsIntroduce.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/effects/ImageEffects.h"
#include "core/language/ToLanguage.h"
#include "core/nodes/NodeEdits.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/vip/VipGameLotteryGetItemUserData.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(GoodsIntroduce)

namespace {

// The label may be absent from a layout. A text id that translates to nothing shows the "UI_Null"
// text, so the line is never left blank by an empty translation.
void SetTextOrNull(const OptionalRef<Text>& label, const std::string& textId) {
    if (!label)
        return;
    const std::string text = ToLanguage(textId);
    label->SetText(text.empty() ? ToLanguage("UI_Null") : text);
}

} // namespace

// The id and the row are both set before the update, which reads the row for texts and the id for
// the shard's rank, the need and the daily count.
void GoodsIntroduce::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    m_Config = GameDataManager::InBagItemCfgs().FindConfig(targetID);
    UpdateItem();
}

void GoodsIntroduce::UpdateItem() {
    if (!m_Config)
        return;
    const InBagItemCfg& row = *m_Config;
    SetSprite(m_Icon, row.IconResName);
    m_Content->SetTextId(TextId(row.DescriptionID));

    // The shard's name is followed by a small grey suffix, so it is built as finished text, while
    // an ordinary name is set by its text id.
    const bool isShard = row.IsShopMgrDebris();
    SetActiveTry<Image>(m_DebrisIcon, isShard);
    if (isShard) {
        m_Topic->SetText(Format("{0}<color=grey><size=20> {1}</size></color>", ToLanguage(row.NameID),
                                ToLanguage("UI_PopInBagItem_Shard")));
        SetBackground("Subbranch_Debris_Frame");
        SetSprite(m_DebrisIcon,
                  GoodsItems::DebrisBadgeOf(GameDataManager::ShopManagerCfgs().GetRankOfDebris(m_ReadID)));
    } else {
        m_Topic->SetTextId(TextId(row.NameID));
        SetBackground("Reward_panel");
    }
    SetTextOrNull(m_Text1, row.AffectDescriptionID);
    SetTextOrNull(m_Text2, row.AccessDescriptionID);

    const bool isWanted = IsStillWanted();
    SetActiveTry<Node>(m_AllGetTextGo, !isWanted);
    // The daily count shows only for an item that has a limit and is still wanted. With a limit of
    // 5 and 2 already received it reads "2/5".
    const bool showsDayLimit = row.DayLimit > 0 && isWanted;
    m_Description3->SetActive(showsDayLimit);
    if (showsDayLimit && m_Text3) {
        const int got = GameDataManager::VipGameLotteryGetItemUserData().GetAlreadyNum(m_ReadID);
        m_Text3->SetText(Format("{0}/{1}", got, row.DayLimit));
    }
}

// An item tied to no facility type counts as wanted without asking the decoration config. The row
// must be present, which UpdateItem checks first.
bool GoodsIntroduce::IsStillWanted() const {
    return m_Config->FacilityType.empty() ||
           GameDataManager::HallDecoratCfgs().HallDecCanNeedGoods(m_Config->FacilityType, m_ReadID) > 0;
}

// The last name is remembered, so going from one shard to another leaves the frame alone. It
// starts empty, so the first frame is always set.
void GoodsIntroduce::SetBackground(const std::string& sprite) {
    if (sprite == bgImgName)
        return;
    bgImgName = sprite;
    m_BgImg->SetSprite(SpriteName(sprite));
}

} // namespace quorin
