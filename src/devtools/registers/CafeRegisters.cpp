/*
 * Adds the cafe's developer buttons and labels: currencies, statistics, missions, languages, the
 * game clock, the guide and hall acceleration. Each register only describes its entries in Init;
 * the callbacks fetch the save data or the manager when they run, so they work on current values.
 * Buttons change the game's state directly, while labels only read it.
 */
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/Format.h"
#include "guide/clock/InGameTimeController.h"
#include "guide/manager/GuideManager.h"
#include "guide/missions/MissionHolders.h"
#include "guide/missions/MissionObsevers.h"
#include "guide/observers/GameObserverManager.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/hall/GameAccelUserData.h"
#include "save/records/profile/InGameStatistics.h"
#include "save/records/profile/UserDataModel.h"

#include <array>
#include <cmath>
#include <limits>

namespace quorin {
namespace {

/// A register of index 10 in a fixed folder; the cafe's registers differ only in what `Init` adds.
class CafeRegister : public DevelopeButtonRegister {
public:
    int index() const override { return 10; }
};

/// The six currencies, nine buttons each.
class DevelopeButtonRegister_Res final : public CafeRegister {
public:
    // Each currency gets one button to clear it, seven fixed amounts and one huge amount, which
    // makes 54 buttons for the six.
    void Init() override {
        // The word goes into the button's name; goods is the ID by which the bag is asked.
        struct Currency {
            const char* word;
            const char* goods;
        };
        static constexpr std::array kCurrencies{
            Currency{"金币", "goods_gold"},    Currency{"会员", "goods_vip"},
            Currency{"Exp", "goods_exp"},      Currency{"电路板", "goods_chip"},
            Currency{"Vip金币", "goods_coin"}, Currency{"符文碎片", "goods_mobadebris"},
        };
        static constexpr std::array<std::int64_t, 7> kAmounts{1, 10, 100, 1000, 10000, 100000, 1000000};
        for (const Currency& currency : kCurrencies) {
            // A string of its own, which each callback then copies, so no callback depends on the
            // loop's variables.
            const std::string goods = currency.goods;
            // SetValue makes the 0 replace the count; the buttons below add to it instead.
            AddDelegateButton(std::string("清空") + currency.word,
                              [goods] { GoodsBagUtility::GetGoods(goods).Set(0, MathOperator::SetValue); });
            for (const std::int64_t amount : kAmounts)
                AddDelegateButton(std::string("增加") + currency.word + " " + std::to_string(amount),
                                  [goods, amount] { GoodsBagUtility::GetGoods(goods).Add(amount); });
            // The amount is finite: a press adds 2147483647 to what the player has, and a second
            // press adds it again.
            AddDelegateButton(std::string("无限") + currency.word, [goods] {
                GoodsBagUtility::GetGoods(goods).Add(std::numeric_limits<std::int32_t>::max());
            });
        }
    }

protected:
    std::string foldRoot() const override { return "资源"; }
};

class DevelopeButtonRegister_Statistics final : public CafeRegister {
public:
    // The first argument names the element and the function makes its text. The figures are read
    // inside the function, so they are those of the moment the text is asked for, not of the
    // moment the panel was built.
    void Init() override {
        AddLabel("累计游戏时长", [] {
            // The cast drops any fraction of the total before it is split into days, hours and
            // minutes.
            return ToLanguage("累计游戏时长:") + ToDayHourMin(static_cast<std::int64_t>(
                                                     GameDataManager::InGameStatistics().onLineTimeTotal));
        });
        AddLabel("大厅内拾取的总会员数", [] {
            return ToLanguage("大厅内拾取的总会员数") +
                   std::to_string(GameDataManager::InGameStatistics().pickVipInHall);
        });
        AddLabel("主播带货的会员", [] {
            return ToLanguage("主播带货的会员") +
                   std::to_string(GameDataManager::InGameStatistics().claimVipBySpCus);
        });
        AddLabel("电竞比赛获得的会员", [] {
            return ToLanguage("电竞比赛获得的会员") + "\n" +
                   std::to_string(GameDataManager::InGameStatistics().claimVipByESportsMatch);
        });
        AddLabel("看广告的数量", [] {
            return ToLanguage("看广告的数量") +
                   std::to_string(GameDataManager::InGameStatistics().watchAdsCount);
        });
        AddLabel("登陆天数", [] {
            return ToLanguage("登陆天数") + std::to_string(GameDataManager::UserDataModel().LoginTimes);
        });
        // The name and the text differ here: a lookup by path needs the short name, not the words
        // shown. The sum is asked of AffectHelper for the placeAward type, where the labels above
        // read a saved field.
        AddLabel("收益", [] {
            return ToLanguage("大厅装饰放置收益总和：") +
                   std::to_string(AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAward));
        });
    }

protected:
    std::string foldRoot() const override { return "==统计=="; }
};

class DevelopeButtonRegister_Mission final : public CafeRegister {
public:
    void Init() override {
        AddDelegateButton("重置每日任务",
                          [] { GameDataManager::DailyUserData().DailyMission_.Dev_GenNewMissions(); });
        // Declaring the amount as 64-bit converts the plain int literals, and the callback
        // captures that type. The name is built from the same number, as in 全成就进度+100.
        for (const std::int64_t amount : {1, 10, 100, 1000, 10000, 100000, 1000000})
            AddDelegateButton(Format("全成就进度+{0}", amount), [amount] {
                // The list is fetched at the press, so it holds the observers of that moment. Each
                // of them is given the full amount; it is not shared out among them.
                for (const auto& observer : GameObserverManager::Achievement().GetObservers())
                    observer->AdProgress(amount);
            });
    }

protected:
    std::string foldRoot() const override { return "任务成就"; }
};

class DevelopeButtonRegister_Lan final : public CafeRegister {
public:
    void Init() override {
        // Chinese keeps the button it always had; every other language is named by its code.
        for (const auto& [language, code] : kLanguageCodes) {
            // A plain copy is captured because a structured binding cannot be captured by a lambda
            // before C++20, and it also frees the callback from the loop's variables.
            const MultiLanguageType chosen = language;
            // Chinese is named "ch" whatever code the table holds for it.
            AddDelegateButton(chosen == MultiLanguageType::Chinese ? std::string("ch") : std::string(code),
                              [chosen] { LanguageManager::Instance().ChangeLanguage(chosen); });
        }
    }

protected:
    std::string foldRoot() const override { return "lan"; }
};

class DevelopeButtonRegister_InGameTime final : public CafeRegister {
public:
    void Init() override {
        AddLabel("当前", [] {
            const InGameTime& now = InGameTimeController::Instance().Now();
            // The placeholders are filled in the order day, hour, minute, second, so a translation
            // has to keep {0} to {3} in those meanings. With the text as written here, day 3 at
            // 14:05:09 has the values 3, 14, 5 and 9.
            return Format(ToLanguage("{0}天/{1}时/{2}分/{3}秒"), now.Day, now.Hour, now.Minus, now.Second);
        });
        // Moves the clock by one hour's worth of seconds through the controller, rather than
        // writing the hour field itself.
        AddDelegateButton("增加一小时", [] {
            InGameTimeController::Instance().AddInGameSecond(InGameTime::kSecondsPerHour);
        });
    }

protected:
    std::string foldRoot() const override { return "游戏虚拟时间"; }
};

class DevelopeButtonRegister_Guide final : public CafeRegister {
public:
    void Init() override {
        AddDelegateButton("Deliver引导", [] {
            // Without a guide manager in the scene the press does nothing.
            if (const Ref<GuideManager> guide = GuideManager::Find())
                guide->StartGuide(GuideGroupType::Deliver);
        });
    }

protected:
    std::string foldRoot() const override { return "引导"; }
};

class DevelopeButtonRegister_Hall_Accel final : public CafeRegister {
public:
    void Init() override {
        // Adds straight to the field of the saved record, with no upper limit applied here.
        AddDelegateButton("加速剩余可用时间+1",
                          [] { GameDataManager::GameAccelUserData().CurrentValue += 1; });
    }

protected:
    // A '/' separates pages in the panel's paths, so this names the page 加速 within 大厅.
    std::string foldRoot() const override { return "大厅/加速"; }
};

} // namespace

// The classes sit in an unnamed namespace, so they can be registered only from this file; a new
// register needs its own line here.
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Res)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Statistics)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Mission)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Lan)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_InGameTime)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Guide)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Accel)

} // namespace quorin
