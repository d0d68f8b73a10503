/*
 * Fills the popup that compares the street's storefront with its next level, and runs the sale.
 * Opening reads the street's data once, then hands the current and next configs to the two
 * pictures, the effect texts and the price zone. At the top level there is no next config, so the
 * next picture and the price zone are left unfilled.
 */
#include "screens/street/Pop_OutsideLevelUp.h"

#include "characters/street/OutsideLevelupPurchaseOperation.h"
#include "config/hall/HallOutsideCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "save/models/DataGroups.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/DoubleEffects.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(OutsideLevelUp_Illusion)
REGISTER_COMPONENT(OutsideLevelUp_ButtonZone)
REGISTER_COMPONENT(Pop_OutsideLevelUp)

void OutsideLevelUp_Illusion::UpdateItem(const HallOutsideCfg& level) {
    // The sprite has to be set before ShowSign runs, because the sign is scaled and placed by the
    // size and pivot of the sprite that m_Picture holds.
    m_Picture->SetSprite(SpriteName(level.ItemIcon));
    m_Name->SetTextId(TextId(level.NameID));
    ShowSign(level.ItemPrefab);
}

void OutsideLevelUp_Illusion::ShowSign(const std::string& storefront) {
    // The sign of an earlier call goes first, or a refill would stack a second one on the picture.
    // Clearing the reference before the early return also leaves no old sign on a level whose
    // template or sprite is not found.
    if (m_Sign)
        m_Sign->DestroyNow();
    m_Sign = {};
    const Template* front = App::Get<Assets>().FindTemplate(storefront);
    const Sprite* picture = m_Picture->GetSprite();
    if (!front || !picture || picture->width <= 0 || picture->height <= 0)
        return;

    // The street's storefront is built aside, unseen, only to copy its sign.
    Node& street = front->Instantiate({}, Activity::Inactive);
    const Ref<Node> building = street.Find("Building");
    const Ref<Node> sign = building ? building->Find("Sign") : Ref<Node>();
    if (sign) {
        // The sign stands in the building's units, from the foot of its door; the picture is the
        // building's sprite shrunk to fit, centred.
        const Vec2 room = m_Picture->GetNode().GetSize();
        // The smaller ratio lets the whole picture fit: a 600 by 500 sprite in a room of 300 by
        // 200 gives 0.5 and 0.4, so 0.4 is used.
        const float shrink = std::min(room.x / picture->width, room.y / picture->height);
        // The pivot as an offset from the picture's centre: for that sprite with its pivot at
        // (300, 450) this is (0, -200), which shrinks to (0, -80).
        const Vec2 door(picture->pivotX - picture->width / 2, picture->height / 2 - picture->pivotY);
        const Vec3 at = sign->GetLocalPosition();
        m_Sign = Clone(*sign, m_Picture->GetNode(), Activity::Active);
        m_Sign->SetScale(sign->GetScale() * kPixelsPerUnit * shrink);
        m_Sign->SetLocalPosition((door + Vec2(at.x, at.y) * kPixelsPerUnit) * shrink);
        // A copy keeps the sign's text id, which is looked up when the id is set.
        if (const Ref<Text> words = m_Sign->Get<Text>())
            words->SetTextId(words->GetTextId());
    }
    // The copy hangs under the picture's node, so it outlives the storefront it was taken from.
    street.DestroyNow();
}

void OutsideLevelUp_ButtonZone::UpdateItem(const HallOutsideCfg& level) const {
    // Price and VIP level come from the level being left, so Opened passes the current config here
    // and not the next.
    LevelUpButton_->SetPrice(level.ConsumeCoin, "UI_OutsideLevelUpButton", GoodsResNameString::RES_ICON_COIN);
    NeedVip_->SetText(
        Format(ToLanguage("需要 {0} {1}"), ToSpriteText(GoodsResNameString::RES_ICON_VIP), level.NeedVIP));
}

void Pop_OutsideLevelUp::OnInited() {
    GetLevelUpButton().onClick.Add(this, &Pop_OutsideLevelUp::OnClickLevelUpButton);
}

void Pop_OutsideLevelUp::Opened() {
    constexpr int kFlexibleRows = 3;
    const HallOutsideDataGroup street;
    if (!street.configLv)
        return Close();

    const HallOutsideCfg* next = street.configLvNext;
    DiffStyle_->Display(next ? OutsideLevelUp_UIStyle::CanLevelUp : OutsideLevelUp_UIStyle::LevelMax);
    CurrentLevel_->UpdateItem(*street.configLv);
    Effects_->SetTexts(street.configLv->DescriptionCurrent,
                       next ? next->DescriptionCurrent : std::vector<std::string>(), kFlexibleRows);
    if (!next)
        return;
    NextLevel_->UpdateItem(*next);
    ButtonZone_->UpdateItem(*street.configLv);
}

void Pop_OutsideLevelUp::OnClickLevelUpButton() {
    // A purchase that does not go through leaves the popup open.
    if (OutsideLevelupPurchaseOperation().Purchase())
        Close();
}

} // namespace quorin
