/*
 * Fills the esports pages of the panel with cheats for areas, sponsors, training and matches. Each
 * register adds its entries in Init, and the handlers reach the saved records, models or scene
 * when pressed. The match register also works on DevelopeGameSettings, where kNoOverride stands
 * for a value left to the game. Its labels read the fields that the neighbouring buttons write, so
 * the two must stay on the same field.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Scene.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/operations/NewSponsorController.h"
#include "esports/wing/ESportsAreaNodes.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/wings/WingLinks.h"

namespace quorin {
namespace {

constexpr std::int64_t kUnlockCoins = 30000;
constexpr std::int64_t kUnlockMembers = 350;
constexpr std::int64_t kSecondsPerHour = 3600;

/// Enrols the match, completes it, and tells the game that the player won it all.
void CompleteMatch(const std::string& matchID) {
    ESportsMatchUserData& matches = GameDataManager::ESportsMatchUserData();
    // SetCompleteAllMatch is given no id, so the enrolment before it is the one step on the record
    // that names the match. The event goes out last, so that a listener reading the record finds
    // the match already completed.
    matches.SetEnroll(matchID);
    matches.SetCompleteAllMatch();
    MEventCentre::Broadcast(
        MEventType::OnESportsMatchComplete,
        OnESportsMatchCompleteArgs{.MatchID = matchID, .IsCompleteAll = true, .PlayerIsWinner = true});
}

// Gives the esports registers one index. Since they tie, they come out of CreateAll by class name:
// Area, MOBAGame, Sponsor, Train.
class ESportsRegister : public DevelopeButtonRegister {
public:
    int index() const override { return 10; }
};

class DevelopeButtonRegister_ESports_Area final : public ESportsRegister {
public:
    void Init() override {
        AddDelegateButton("一键添加解锁资源", [] {
            GoodsBagUtility::Coin().Add(kUnlockCoins);
            GoodsBagUtility::VIP().Add(kUnlockMembers);
        });
        // Each area runs its own purchase, with its conditions and its price.
        AddDelegateButton("升级全部区域设备", [] {
            // The areas are collected at the press and not in Init, so the button acts on the
            // nodes that are in the scene at that moment.
            for (const Ref<BaseESportsAreaNode>& area :
                 App::Get<Scene>().Root().GetAllInChildren<BaseESportsAreaNode>(Search::All))
                area->LevelUp();
        });
    }

protected:
    std::string foldRoot() const override { return "电竞/电竞区域"; }
};

class DevelopeButtonRegister_ESports_Sponsor final : public ESportsRegister {
public:
    void Init() override {
        AddDelegateButton("赞助+1", [] { NewSponsorController::AddFreeSponsorTimes(); });
    }

protected:
    std::string foldRoot() const override { return "电竞/赞助"; }
};

class DevelopeButtonRegister_ESports_Train final : public ESportsRegister {
public:
    void Init() override {
        // One button per amount, with the amount captured by value because the loop variable is
        // gone when the button is pressed. The first caption reads "全队员训练时间-60s", and its handler
        // passes 60 for each area type.
        for (const int seconds : {60, 9999})
            AddDelegateButton(Format("全队员训练时间-{0}s", seconds), [seconds] {
                for (const ESportsAreaTypeEnum area : EnumValues<ESportsAreaTypeEnum>())
                    ESportsTeamMemberTrainModel::ReleaseTrainTime(area, seconds);
            });
        for (const int seconds : {60, 600})
            AddDelegateButton(Format("训练冷却时间-{0}s", seconds), [seconds] {
                // The ids are copied out before any cooldown is released, so the second loop does
                // not depend on the list or its member pointers staying unchanged during the
                // calls.
                std::vector<std::string> members;
                for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList())
                    members.push_back(member->ID);
                for (const std::string& member : members)
                    ESportsTeamMemberTrainModel::ReleaseTrainCD(member, seconds);
            });
    }

protected:
    std::string foldRoot() const override { return "电竞/训练"; }
};

class DevelopeButtonRegister_ESports_MOBAGame final : public ESportsRegister {
public:
    void Init() override {
        AddDelegateButton("打开比赛界面", [] { WingLinks::Follow(WingLink::ESportsMatch); });
        AddDelegateButton("清除下场冷却",
                          [] { GameDataManager::ESportsMatchUserData().NextMatchCD_.SetClearnCD(); });
        AddDelegateButton("进入游戏时直接是第6场比赛",
                          [] { GameDataManager::ESportsMatchUserData().SetOrderTimes(kSixthGame); });
        // Each match gets a page of its own: id "X" ends up as the entry "直接完成" on "电竞/比赛/具体比赛/X".
        // The id is copied into the handler, which therefore holds no pointer to the config row.
        for (const ESportsMatchCfg* match : App::Get<ESportsMatchCfgs>().GetListCopy()) {
            const std::string id = match->ID;
            AddDelegateButton("具体比赛/" + id + "/直接完成", [id] { CompleteMatch(id); });
        }
        // This is a reference to the shared settings object, so the handlers that capture it by
        // reference reach that object and not a local of Init. Copying the settings here would cut
        // the buttons off from the game.
        DevelopeGameSettings& flags = DevelopeGameSettings::Instance();
        // Shows the unmodified text for kNoOverride and otherwise the number in force, which the
        // buttons below set to 1 or 0. Zero is a real override, so it must not be used to mean
        // "none".
        AddLabel("天梯赛QTELabel", [&flags] {
            return flags._overwriteMOBALadderDegreeRelease == DevelopeGameSettings::kNoOverride
                       ? ToLanguage("天梯赛QTE难度未修改")
                       : Format(ToLanguage("天梯赛QTE难度减少:{0}"), flags._overwriteMOBALadderDegreeRelease);
        });
        AddDelegateButton("天梯赛QTE变最简单", [&flags] { flags._overwriteMOBALadderDegreeRelease = 1; });
        AddDelegateButton("天梯赛QTE变最难", [&flags] { flags._overwriteMOBALadderDegreeRelease = 0; });
        AddDelegateButton("天梯赛QTE重置难度", [&flags] {
            flags._overwriteMOBALadderDegreeRelease = DevelopeGameSettings::kNoOverride;
        });
        AddLabel("排名/天梯排名", [] {
            return Format(ToLanguage("排名/天梯排名 {0}"), GameDataManager::MOBAUserData().ranking);
        });
        // Four buttons share one handler and differ in the signed step: 1, -1, 1000 or -1000. The
        // slash in the captions puts them on the page "排名", beside the label above.
        for (const auto& [caption, step] :
             {std::pair{"排名/天梯排名+", 1}, std::pair{"排名/天梯排名-", -1},
              std::pair{"排名/天梯排名+1000", 1000}, std::pair{"排名/天梯排名-1000", -1000}})
            AddDelegateButton(caption,
                              [step] { Step(MOBAController::Instance().model().MOBALadderRank, step); });
        AddDelegateButtonWithLabel(
            "玩家超速", [&flags] { return FlagLine("玩家超速", flags._isMOBAGameGod); },
            [&flags] { flags._isMOBAGameGod = !flags._isMOBAGameGod; });
        AddDelegateButtonWithLabel(
            "战术必胜", [&flags] { return FlagLine("战术必胜", flags._isMOBAGameTacticsGod); },
            [&flags] { flags._isMOBAGameTacticsGod = !flags._isMOBAGameTacticsGod; });
        // Tests kNoOverride before asking QteName, which knows just the runes 0 to 3. With rune 3
        // forced, the label shows the text for "coordination".
        AddLabel("天梯QTE强制指定", [&flags] {
            return flags.MOBAForceQTE_ == DevelopeGameSettings::kNoOverride
                       ? ToLanguage("默认")
                       : ToLanguage(QteName(flags.MOBAForceQTE_));
        });
        AddDelegateButton("天梯QTE取消强制指定",
                          [&flags] { flags.MOBAForceQTE_ = DevelopeGameSettings::kNoOverride; });
        // The values of the runes: operation 0, support 1, consciousness 2, coordination 3.
        for (const auto& [caption, rune] :
             {std::pair{"天梯QTE强制指定\n大龙", 3}, std::pair{"天梯QTE强制指定\n防御塔", 1},
              std::pair{"天梯QTE强制指定\n草丛", 2}, std::pair{"天梯QTE强制指定\n大招", 0}})
            AddDelegateButton(caption, [&flags, rune] { flags.MOBAForceQTE_ = rune; });
        AddLabel("MOBALadderOffline", [] {
            return ToLanguage("天梯离线时间") +
                   std::to_string(GameDataManager::MOBAUserData().ladderOfflineTimestamp);
        });
        AddDelegateButton("天梯离线时间+1h（可触发被攻击）", [] {
            MOBAUserData& ladder = GameDataManager::MOBAUserData();
            // Moving the stamp back makes the time since it longer: a stamp 600 seconds old
            // becomes 4200 seconds old. Presses add up, and each result is saved.
            ladder.ladderOfflineTimestamp -= kSecondsPerHour;
            ladder.SaveData();
        });
        AddDelegateButton("天梯赛次数--",
                          [] { Step(MOBAController::Instance().model().MOBALadderRremainTimes, -1); });
        AddDelegateButton("天梯赛次数++",
                          [] { Step(MOBAController::Instance().model().MOBALadderRremainTimes, 1); });
        AddDelegateButton("重置天梯赛奖励", [] {
            // Two places are emptied: the award list in the saved record and the dictionary held
            // by NewMOBASeasonBonusCfg. The dictionary is no member of the record, so clearing the
            // record alone would leave it filled.
            MOBAUserData& ladder = GameDataManager::MOBAUserData();
            ladder.fixedRankAward.clear();
            NewMOBASeasonBonusCfg::needDic().clear();
            ladder.SaveData();
        });
        AddDelegateButton("天梯赛奖励可领取", [] {
            MOBAUserData& ladder = GameDataManager::MOBAUserData();
            // State, rank and season end are changed together and saved once. The end moves back
            // by 604800 seconds, so a season with less than a week to run has its end in the past
            // after one press.
            ladder.ladderSeasonState = 1;
            ladder.ranking = 1;
            ladder.seasonEndTime -= kSecondsPerWeek;
            ladder.SaveData();
        });
    }

protected:
    std::string foldRoot() const override { return "电竞/比赛"; }

private:
    static constexpr int kSixthGame = 6;
    static constexpr std::int64_t kSecondsPerWeek = 604800;

    // Reads, adds and writes back through Set, so the change passes through the property and not
    // around it. The addition saturates, so a step of 1000 near the top of int stops at the limit
    // and does not wrap. Step adds no floor of its own: from 0, a step of -1 hands -1 to Set.
    static void Step(ModelProperty<int>& value, int step) { value.Set(SaturatingAdd(value.Get(), step)); }

    static const char* QteName(int rune) {
        static constexpr std::array<const char*, 4> kNames{"operation", "support", "consciousness",
                                                           "coordination"};
        // The names stand in the order of the rune values, so the array must not be reordered. The
        // range is checked before the cast, since a negative rune would turn into a huge index; a
        // value outside 0 to 3 gives an empty name.
        return rune >= 0 && rune < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(rune)]
                                                                   : "";
    }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_ESports_Area)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_ESports_Sponsor)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_ESports_Train)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_ESports_MOBAGame)

} // namespace quorin
