/*
 * Puts a randomly picked tip from the game settings into the text on each call, or blanks the text
 * if the settings hold none; a tip may repeat.
 */
#include "characters/street/RandomTips.h"

#include "config/settings/GameSettings.h"
#include "core/math/RandomPicks.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(RandomTips)

void RandomTips::NextTips() {
    const std::vector<std::string>& tips = GameDataManager::GameSetting().RandomTipsLanguageID;
    if (tips.empty()) {
        LogError("未能正确读取 随机提示");
        return Text_->SetText("");
    }
    Text_->SetTextId(GetRandElement(tips));
}

} // namespace quorin
