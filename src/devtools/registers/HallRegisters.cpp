/*
 * Adds the hall's people cheats to the panel: tutorial missions, customers, expatriates, the
 * outside level, rubbish and special customers. Buttons for customers are built from the config
 * tables in Init, each with its own copy of the id, while records, factories and observers are
 * looked up at the press. Spawning goes through the factories, and progress is changed directly in
 * the save records. Handlers that depend on something that may be absent test for it and otherwise
 * do nothing.
 */
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/expatriates/ExpatriateController.h"
#include "characters/expatriates/ExpatriatesFactory.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/RubbishFactory.h"
#include "characters/special/HallSpecialCustomerObserver.h"
#include "config/people/CustomerCfgs.h"
#include "core/language/ToLanguage.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "guide/missions/MissionHolders.h"
#include "guide/observers/GameObserverManager.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"

namespace quorin {
namespace {

// Keeps a page of customers short: with 23 rows there are three groups, the last holding three.
constexpr int kCustomersPerGroup = 10;
constexpr std::int64_t kMissionDone = 100000;

class HallRegister : public DevelopeButtonRegister {
public:
    int index() const override { return 10; }
};

class DevelopeButtonRegister_TutorialMission final : public HallRegister {
public:
    void Init() override {
        AddLabel("当前引导ID", [] {
            return Format(ToLanguage("当前引导ID {0}"),
                          GameDataManager::TutorialMissionUserData().CurrentMissionOrder);
        });
        // Raises the progress number and leaves the mission current, so the reward still has to be
        // claimed by the usual way.
        AddDelegateButton("完成并要领取",
                          [] { GameDataManager::TutorialMissionUserData().ActionProgress = kMissionDone; });
        AddDelegateButton("直接下一个", [] {
            // The record is saved here just when NextMission reports false. The observer is called
            // in both cases and must come last, so that it looks at the mission that is current
            // after the step.
            if (!GameDataManager::TutorialMissionUserData().NextMission())
                GameDataManager::TutorialMissionUserData().SaveData();
            GameObserverManager::TutorialMission().ObserveCurrentMission();
        });
    }

protected:
    std::string foldRoot() const override { return "引导任务"; }
};

class DevelopeButtonRegister_Hall_Customer final : public HallRegister {
public:
    void Init() override {
        const std::vector<const CustomerCfg*> rows = App::Get<CustomerCfgs>().GetListCopy();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string id = rows[i]->ID;
            // Integer division makes the group number: rows 0 to 9 give group 1 and row 10 gives
            // group 2.
            const std::string group = Format("顾客组 {0}", i / kCustomersPerGroup + 1);
            // The id is part of the entry, so two customers with the same translated name still
            // get separate entries.
            const std::string entry = ToLanguage(rows[i]->NameID) + "-" + id;
            AddDelegateButton("生成顾客(宣传）/" + group + "/" + entry,
                              [id] { GameFactoryManager::CustomerFactory().SpawnCustom_ByPublicity(id); });
            // Unlike the other two spawns, this one has to set the AutoEnter condition on the new
            // customer itself. The factory may hand back no customer, and then there is nothing to
            // set.
            AddDelegateButton("生成顾客(自动）/" + group + "/" + entry, [id] {
                if (const Ref<CustomerNode> customer = GameFactoryManager::CustomerFactory().SpawnCustom(id))
                    customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::AutoEnter, true);
            });
            AddDelegateButton("生成顾客(VIP）/" + group + "/" + entry,
                              [id] { GameFactoryManager::CustomerFactory().SpawnCustom_ToVIPRoom(id); });
            // The record is looked up each time the text is asked for, so the line follows later
            // visits and unlocks. Both flags set give "已解锁" and "已到访" with one blank between them;
            // neither gives an empty line.
            AddLabel("顾客信息/" + group + "/" + entry, [id] {
                const CustomerUserDataArgs* record = GameDataManager::CustomerUserData().GetOrNewCustomer(id);
                if (!record)
                    return std::string();
                std::string states;
                for (const auto& [isSo, state] :
                     {std::pair{record->IsUnlock, "已解锁"}, {record->IsCome, "已到访"}})
                    if (isSo)
                        states += (states.empty() ? "" : " ") + ToLanguage(state);
                return states;
            });
        }
        // Marks each customer of the table as having come, and leaves IsUnlock as it was. A
        // customer for whom no record is returned is skipped.
        AddDelegateButton("全图鉴", [] {
            for (const CustomerCfg* row : App::Get<CustomerCfgs>().GetListCopy())
                if (CustomerUserDataArgs* record =
                        GameDataManager::CustomerUserData().GetOrNewCustomer(row->ID))
                    record->IsCome = true;
        });
    }

protected:
    std::string foldRoot() const override { return "大厅/顾客"; }
};

class DevelopeButtonRegister_Hall_Expatriates final : public HallRegister {
public:
    void Init() override {
        AddDelegateButton("创建一个外派人员", [] {
            // The candidates are worked out at the press, because the conditions can change while
            // the panel is open. With none ready the press does nothing, and the random index is
            // not drawn from an empty list.
            const std::vector<std::string> ready =
                ExpatriateController::Instance().GetAllMeetConditionExpatriate();
            if (!ready.empty())
                GameFactoryManager::Expatriates().SpawnExpatriates(
                    ready[App::Get<Random>().Range(0, static_cast<int>(ready.size()))]);
        });
        AddDelegateButton("外派时间加速", [] {
            // The loop variable must stay a reference, or the stamps would be changed on copies.
            // An end stamp of 1 lies far before the present, so an errand measured against the
            // clock is due.
            for (auto& errand : GameDataManager::ExpatriatesUserData().Expatriates)
                errand.EndStamp = 1;
        });
    }

protected:
    std::string foldRoot() const override { return "大厅/外派"; }
};

class DevelopeButtonRegister_Hall_Outside final : public HallRegister {
public:
    void Init() override {
        // Writes the level straight into the record, with no upgrade or downgrade step run for it.
        AddDelegateButton("店外等级=1", [] { GameDataManager::HallOutSideUserData().Level = 1; });
    }

protected:
    std::string foldRoot() const override { return "大厅/店外"; }
};

class DevelopeButtonRegister_Hall_Rubbish final : public HallRegister {
public:
    void Init() override {
        AddDelegateButton("创建一个新的垃圾", [] { GameFactoryManager::RubbishFactory().CreateRubbish(1); });
    }

protected:
    std::string foldRoot() const override { return "大厅/垃圾"; }
};

class DevelopeButtonRegister_Hall_SpCus final : public HallRegister {
public:
    void Init() override {
        // These buttons show the raw NameID, where the ordinary customers above show the
        // translated name with the id. The id is what the handler spawns by.
        for (const CustomerCfg* row : App::Get<CustomerCfgs>().GetSpecialCustomerCfgsList()) {
            const std::string id = row->ID;
            AddDelegateButton(row->NameID,
                              [id] { GameFactoryManager::CustomerFactory().SpawnSpecialCustom(id); });
        }
        // Resets just the count of today's automatic visits; the rest of the daily record stays.
        AddDelegateButton("重置特殊顾客到访次数", [] {
            GameDataManager::DailyUserData().DailySpecialCustomer_.todayAutoApearCount = 0;
        });
        AddDelegateButton("随机到访特殊顾客", [] {
            // Find is used because the observer may not exist at the time of the press; the button
            // then has no effect.
            if (auto* observer = App::Find<HallSpecialCustomerObserver>())
                observer->GenericSpCustomer();
        });
    }

protected:
    std::string foldRoot() const override { return "大厅/特殊客人"; }
};

} // namespace

// The order of these lines has no effect on the panel. All six share index 10, so the class name
// decides, and the Hall registers come before TutorialMission.
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_TutorialMission)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Customer)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Expatriates)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Outside)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Rubbish)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_SpCus)

} // namespace quorin
