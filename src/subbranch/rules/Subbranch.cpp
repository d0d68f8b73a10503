/*
 * Answers questions about a city or floor from the config tables and the saved records, and works
 * out what a placed manager adds to income. Most lookups hand on pointers, with null for something
 * locked, missing or out of range, so callers test them first. A caller that changes a record
 * through such a pointer has to call the matching save itself. For a manager's bonus,
 * GetUsingPlacingShopManager finds the placement, SubbranchShopManagerSkillLevelModel::Get turns
 * it into a skill, and that skill gives the factor.
 */
#include "subbranch/rules/Subbranch.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchStoreFrontAwardUserData.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "ui/views/WindowManager.h"

#include <array>

namespace quorin {

namespace {

// Indexed by manager rank from 0: the gain for each skill level when the table sets no benefit of
// its own.
constexpr float kRankSteps[] = {0.1f, 0.2f, 0.3f, 0.5f};
constexpr float kPerMille = 0.001f;

} // namespace

// A configured benefit wins: 0.5 gives a factor of 1.5. Without one, the factor is 2 plus the
// rank's step for each skill level, so rank 2 at level 3 gives 2 + 0.3 * 3 = 2.9. A rank outside
// the steps gives a flat 2, whatever the level.
float SubbranchShopManagerSkillLevelModel::GetSkillDiamondBenefitMultiple() const {
    if (m_BenefitMul != 0)
        return 1 + m_BenefitMul;
    const bool known = shopManagerRank >= 0 && shopManagerRank < std::ssize(kRankSteps);
    return 2 + (known ? kRankSteps[shopManagerRank] : 0.0f) * static_cast<float>(SkillLevel);
}

// Joins the player's record of the manager, which knows the level reached, with the table row,
// which knows what each level does.
std::optional<SubbranchShopManagerSkillLevelModel>
SubbranchShopManagerSkillLevelModel::Get(const SubbranchShopManagerPlacingModel& placing) {
    if (placing.IsNull)
        return std::nullopt;
    const auto* owned = GameDataManager::SubbranchShopManagerUserData().GetShopManagerByID(placing.id);
    const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().FindConfig(placing.id);
    if (!owned || !manager)
        return std::nullopt;
    // Rows are matched by their Level value, not by position. A level without a row ends in
    // nullopt, as if nobody worked there.
    for (const ShopManagerCfg_Lv& level : manager->Lv) {
        if (level.Level != owned->level)
            continue;
        // The table gives the benefit in thousandths: 500 becomes 0.5. A table value of 0 stays
        // exactly 0, which is what sends GetSkillDiamondBenefitMultiple to the rank steps.
        return SubbranchShopManagerSkillLevelModel{
            .skillBenefit = level.SkillBenefitType,
            .SkillLevel = level.Level,
            .shopManagerRank = manager->Rank,
            .m_BenefitMul = static_cast<float>(level.SkillBenefitValue) * kPerMille,
        };
    }
    return std::nullopt;
}

const SubbranchSettingsCfg& Subbranch::Setting() {
    return GameDataManager::SubbranchSettingsCfgs().Setting();
}

SubbranchSession& Subbranch::Session() {
    return App::Get<SubbranchSession>();
}

bool Subbranch::IsSubbranchOpen() {
    const SubbranchSession& session = Session();
    return session.mapIsOpen || session.flagshipIsOpen;
}

// Empty until a server time is known, so anything that stamps a record must be ready to refuse;
// StorefrontFloor does so when building and levelling up.
std::optional<std::int64_t> Subbranch::Now() {
    return GameDataManager::GetServerTimeStamp();
}

const SubbranchCfg* Subbranch::GetCityConfig(City city) {
    return GameDataManager::SubbranchCfgs().GetCityConfig(city);
}

const SubbranchCfg* Subbranch::GetCityConfigByID(std::string_view cityID) {
    return GameDataManager::SubbranchCfgs().FindConfig(cityID);
}

const SubbranchCfg_FlagshipCfgs* Subbranch::GetCityStorefrontConfig(City city, int index) {
    const SubbranchCfg* row = GetCityConfig(city);
    // The missing city is tested first, since the bounds check reads its row. Both cases share one
    // log line and one null.
    if (!row || index < 0 || index >= std::ssize(row->FlagshipCfgs)) {
        LLog::e("分店", Format("GetCityStorefrontConfig {0} {1} Fail", EnumName(city), index));
        return nullptr;
    }
    return &row->FlagshipCfgs[index];
}

const SubbranchCfg_StorefrontLvCfgs* Subbranch::GetLevelUpLimitConfig(City city, int index,
                                                                      std::int64_t level) {
    // A city without a row has no gate to ask for; null means that no level limit applies.
    if (!GetCityConfig(city))
        return nullptr;
    return GameDataManager::SubbranchCfgs().GetLevelUpLimitConfig(city, index, level);
}

const StorefrontCfg* Subbranch::GetStorefonrtConfig(std::string_view id) {
    // An empty id means no style is set, which is no error, so the table is not searched.
    return id.empty() ? nullptr : GameDataManager::StorefrontCfgs().FindConfig(id);
}

SubbranchUserData_City* Subbranch::GetCityUserData(City city) {
    return GameDataManager::SubbranchUserData().GetCityUserData(city);
}

// Reads NowTimeStamp, which always yields a number, rather than the optional time of Now, so there
// is something to show even before a server time is known.
float Subbranch::GetDoubleIncomeSecondsLeft(City city) {
    const SubbranchUserData_City* record = GetCityUserData(city);
    const std::int64_t left =
        record ? std::max<std::int64_t>(0, record->doubleAwardEndTimeStamps - GameDataManager::NowTimeStamp())
               : 0;
    // The cap of 1073741824 seconds is a power of two, so the float holds it exactly, and it still
    // fits an int if a caller converts it back.
    return static_cast<float>(std::min<std::int64_t>(left, 1 << 30));
}

std::string Subbranch::GetFlagshipName(City city) {
    const SubbranchCfg* row = GetCityConfig(city);
    // Built in the language now shown. A city without a table row falls back to its translated
    // enum name plus the word for flagship.
    const std::string own =
        row ? ToLanguage(row->SubbranchNameID) : ToLanguage(EnumName(city)) + ToLanguage("旗舰店");
    const SubbranchUserData_City* record = GetCityUserData(city);
    if (!record || record->flagshipName.empty())
        return own;
    // Earlier games kept the name a flagship opened with in the language of that day; that name reads in
    // the language shown, as a name the player gave it stays as it was typed.
    const bool opening = row && (record->flagshipName == ToLanguageChinese(row->SubbranchNameID) ||
                                 record->flagshipName == own);
    // A player who typed exactly the Chinese default name is treated as having kept it, so it
    // changes with the language. Without a table row the saved name is returned as stored.
    return opening ? own : record->flagshipName;
}

SubbranchUserData_City_Storefront* Subbranch::GetCityStorefrontUserData(City city, int index) {
    // A negative index is logged here as a caller's mistake; the award lookup below returns null
    // for it silently.
    if (index < 0) {
        LLog::e("分店", "GetCityUserData index<0");
        return nullptr;
    }
    return GameDataManager::SubbranchUserData().GetCityStorefrontUserData(city, index);
}

SubbranchStoreFrontAward* Subbranch::GetStoreFrontAwardUserData(City city, int index) {
    if (index < 0)
        return nullptr;
    return GameDataManager::SubbranchStoreFrontAwardUserData().GetStoreFrontAwardUserData(city, index);
}

int Subbranch::GetEnemyStoreConfigCount(City city) {
    return GameDataManager::SubbranchCfgs().GetEnemyStoreConfigCount(city);
}

int Subbranch::GetEnemyStoreHasBuyCount(City city) {
    return GameDataManager::SubbranchUserData().GetEnemyStoreHasBuyCount(city);
}

// The first placement that matches city and floor wins. With no match the default model is
// returned, whose IsNull is true, and the skill lookup takes that as nobody.
SubbranchShopManagerPlacingModel Subbranch::GetUsingPlacingShopManager(City city, int floor) {
    const std::string cityName = EnumName(city);
    for (const SubbranchPlacingShopManagerUserDataArgs& placed :
         GameDataManager::SubbranchShopManagerUserData().placing) {
        if (placed.city == cityName && placed.floor == floor)
            return {.IsNull = false, .city = city, .floor = floor, .id = placed.id};
    }
    return {};
}

void Subbranch::SaveMainUserData() {
    GameDataManager::SubbranchUserData().SaveData();
}

void Subbranch::SaveStorenFrontAwardUserData() {
    GameDataManager::SubbranchStoreFrontAwardUserData().SaveData();
}

void Subbranch::SaveShopManagerUserData() {
    GameDataManager::SubbranchShopManagerUserData().SaveData();
}

void Subbranch::ShowHallHud(bool visible) {
    // Only a main window that is active is touched, and only its node is shown or hidden; the
    // window is not closed. Without one the call does nothing.
    if (const Ref<WindowBase> hud = WindowManager::Instance().GetActive(WindowName::Window_Main))
        hud->GetNode().SetActive(visible);
}

// Each flagship step completes the mission before it and starts its own, so steps have to be
// reported in order. Step 3, for instance, is position 1: it completes the mission at position 0
// and starts the one at position 1.
void Subbranch::Statistics(int step) {
    using Main = MStatisticsEnum::Main;
    constexpr std::array kFlagships{Main::开启成都旗舰店, Main::开启西安旗舰店, Main::武汉旗舰店开启,
                                    Main::深圳旗舰店开启, Main::广州旗舰店开启, Main::上海旗舰店开启,
                                    Main::北京旗舰店开启};
    constexpr int kFirstFlagshipStep = 2;
    if (step == 1) {
        MStatistics::OnMission_Main_Start(Main::进入分店);
        return;
    }
    // Step 2 maps to position 0 of the list and step 8 to position 6; any other step reaching this
    // point is ignored.
    const int flagship = step - kFirstFlagshipStep;
    if (flagship < 0 || flagship >= std::ssize(kFlagships))
        return;
    MStatistics::OnMission_Main_Complete(flagship == 0 ? Main::进入分店 : kFlagships[flagship - 1]);
    MStatistics::OnMission_Main_Start(kFlagships[flagship]);
    // No later step exists to complete the last mission, so it is completed as soon as it has
    // started.
    if (flagship == std::ssize(kFlagships) - 1)
        MStatistics::OnMission_Main_Complete(kFlagships[flagship]);
}

} // namespace quorin
