/*
 * Instantiates view templates by name and answers questions about a rune from one constant table.
 * The rune getters go through LooksOf, which turns the enum value into a table index and gives
 * null outside the table, so they fall back to an empty name or string. The mini-game lookup
 * applies a developer override first, then replaces a value outside the table, and then asks the
 * registry. Nothing is kept between calls.
 */
#include "esports/moba/factory/MOBAFactory.h"

#include "core/device/DevelopeGameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "esports/moba/qte/MOBAQteRegistry.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

// One row of art names and text ids. The start, win and lose lines go through ToLanguage before
// they are returned, while name leaves as the bare id, which the caller has to translate.
struct RuneLooks {
    const char* name;
    const char* titleWords;
    const char* startLine;
    const char* winLine;
    const char* loseLine;
    const char* small;
    const char* big;
};

// By rune, in the order of the enum.
constexpr std::array kRuneLooks{
    RuneLooks{"UI_MOBA_Game_Operation", "MOBA_QTEevent_UltTitleword", "UI_Qperation_QTEWords_Start",
              "UI_Qperation_QTEWords_End", "Msg_HintFail_MOBAQTE_Ult", "MOBA_Rune_Operation",
              "MOBA_QTE_Operation_Illustration"},
    RuneLooks{"UI_MOBA_Game_Support", "MOBA_QTEevent_TurretTitleword", "UI_Support_QTEWords_Start",
              "UI_Support_QTEWords_End", "Msg_HintFail_MOBAQTE_Turret", "MOBA_Rune_Support",
              "MOBA_QTE_Support_Illustration"},
    RuneLooks{"UI_MOBA_Game_Consciousness", "MOBA_QTEevent_GrassTitleword", "UI_Consciousness_QTEWords_Start",
              "UI_Consciousness_QTEWords_End", "Msg_HintFail_MOBAQTE_Grass", "MOBA_Rune_Consciousness",
              "MOBA_QTE_Consciousness_Illustration"},
    RuneLooks{"UI_MOBA_Game_Coordination", "MOBA_QTEevent_BaronTitleword", "UI_Coordination_QTEWords_Start",
              "UI_Coordination_QTEWords_End", "Msg_HintFail_MOBAQTE_Baron", "MOBA_Rune_Coordination",
              "MOBA_QTE_Coordination_Illustration"},
};

// The cast to an unsigned index makes a negative value huge, so one comparison rejects both ends:
// with four rows, 0 to 3 pass and -1 or 4 give null.
const RuneLooks* LooksOf(MOBARuneEnum type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kRuneLooks.size() ? &kRuneLooks[index] : nullptr;
}

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 10;

} // namespace

Ref<Node> MOBAFactory::CreateFromTemplate(std::string_view resName, const Ref<Node>& parent) {
    const Template* found = App::Get<Assets>().FindTemplate(resName);
    if (!found) {
        LLog::e("MOBAFactory", "没有模板 " + std::string(resName));
        return {};
    }
    return found->Instantiate(parent);
}

IMOBAQteController* MOBAFactory::GetQteByRuneType(MOBARuneEnum type) {
    const int forced = DevelopeGameSettings::InEffect().MOBAForceQTE_;
    // The override is taken before the table check, so a forced number outside the table also ends
    // at coordination.
    if (forced != DevelopeGameSettings::kNoOverride)
        type = static_cast<MOBARuneEnum>(forced);
    if (!LooksOf(type)) {
        LLog::e("GetQteByRuneType", "NullRef type==" + EnumName(type));
        type = MOBARuneEnum::coordination;
    }
    return MOBAQteRegistry::Find(type);
}

SpriteName MOBAFactory::GetQTEWords(MOBARuneEnum type) {
    const RuneLooks* looks = LooksOf(type);
    return SpriteName(looks ? looks->titleWords : "");
}

std::string MOBAFactory::GetQTEWords2(MOBARuneEnum type) {
    const RuneLooks* looks = LooksOf(type);
    return looks ? ToLanguage(looks->startLine) : std::string();
}

std::string MOBAFactory::GetQTEWords3(MOBARuneEnum type, bool isWin) {
    const RuneLooks* looks = LooksOf(type);
    if (!looks)
        return {};
    return ToLanguage(isWin ? looks->winLine : looks->loseLine);
}

std::string MOBAFactory::GetQteName(MOBARuneEnum type) {
    const RuneLooks* looks = LooksOf(type);
    return looks ? looks->name : std::string();
}

SpriteName MOBAFactory::GetIllustractionSmall(MOBARuneEnum type) {
    const RuneLooks* looks = LooksOf(type);
    return SpriteName(looks ? looks->small : "");
}

SpriteName MOBAFactory::GetIllustractionBig(MOBARuneEnum type) {
    const RuneLooks* looks = LooksOf(type);
    return SpriteName(looks ? looks->big : "");
}

// The number is appended without padding: 7 gives MOBA_Potrait_Level7, and 14 is clamped to
// MOBA_Potrait_Level10.
SpriteName MOBAFactory::GetMOBALadderLevel(int level) {
    return SpriteName("MOBA_Potrait_Level" + std::to_string(std::clamp(level, kLowestLevel, kHighestLevel)));
}

} // namespace quorin
