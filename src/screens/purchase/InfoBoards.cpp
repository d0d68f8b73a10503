/*
 * Fills the head of a purchase popup from a config row. Each board looks up its own kind of row by
 * ID and passes it to the shared Describe, which writes the texts and reports whether there was a
 * row to go on with.
 */
#include "screens/purchase/InfoBoards.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "core/effects/ImageEffects.h"
#include "core/log/LLog.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "screens/menu/DecorationPicture.h"

namespace quorin {

REGISTER_COMPONENT(InfoBoard)
REGISTER_COMPONENT(HalldecInfoBorad)
REGISTER_COMPONENT(PCGameInfoBorad)

bool InfoBoard::Describe(const IGoodsConfig* row) {
    if (!row) {
        LLog::e("", "Stack pop Null Data");
        return false;
    }
    // A board may lack either text, so each is written on its own.
    if (IconName_)
        IconName_->SetText(row->GetGoodsName());
    if (IconIntroduce_)
        IconIntroduce_->SetText(row->GetGoodsDescription());
    return true;
}

void HalldecInfoBorad::SetID(const std::string& targetID) {
    const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(targetID);
    // Describe has to come first: its result guards the dereference of the row.
    if (Describe(row) && Icon_)
        Icon_->Show(*row);
}

void PCGameInfoBorad::SetID(const std::string& targetID) {
    const PcGameCfg* row = GameDataManager::PcGameCfgs().FindConfig(targetID);
    if (Describe(row))
        SetSprite(Icon_, row->ItemIcon);
}

} // namespace quorin
