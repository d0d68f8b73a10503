/*
 * Adds the hall's shop and equipment cheats to the panel: decorations, PC games, seat damage, skin
 * time and staff skills. Most handlers change a save record or run one operation and are done.
 * Granting a row of decorations is spread over timer ticks: DevUnlockDec collects the ids, and
 * GrantNext takes one id per tick and then schedules itself again. The shared DecorationRun
 * carries the state from tick to tick, and a single message closes the run.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/enums/HallDecExtends.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/HallPCGamePurchaseOperation.h"
#include "economy/operations/UseHallDecOperation.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"
#include "save/models/StaffModel.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallPCDamagedUserData.h"
#include "save/records/hall/HallSkinUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/time/TimeHelper.h"
#include "ui/root/UIManager.h"

#include <deque>
#include <memory>

namespace quorin {
namespace {

constexpr float kGrantStep = 0.01f;
constexpr float kGrantToastScale = 1.5f;
// Each step of a run is scheduled under this one name, whichever row is being granted.
constexpr const char* kGrantTimer = "全设备作弊";

/// A run of decoration grants, one per timer tick, so that the hall can follow each one.
struct DecorationRun {
    std::deque<std::string> queue;
    std::vector<std::string> useList;
    int granted = 0;
};

void UseDecs(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        UseHallDecOperation use(id);
        // Silences the message of the single item, so that a long run does not bury the player in
        // toasts.
        use.showMessage = false;
        use.Use();
    }
}

void GrantNext(const std::shared_ptr<DecorationRun>& run) {
    // Notes the queue's size at scheduling time, plus one. Each tick removes one id, so the size
    // has to be below this bound when the callback runs; a queue that grew ends the run. With
    // three ids the bounds are 4, 3, 2 and 1, and the fourth tick finds the queue empty and
    // finishes. A run with no ids finishes on its first tick and reports 0.
    const std::size_t bound = run->queue.size() + 1;
    TimerManager::Instance().AddTimer(
        kGrantTimer, kGrantStep, Callback<>::Unowned([run, bound] {
            HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
            if (run->queue.empty() || run->queue.size() >= bound) {
                // The closing pass puts the whole row in place once more, including ids whose
                // claim failed and which were therefore not placed during the run.
                UseDecs(run->useList);
                UIManager::ShowMessageCenter(Format(ToLanguage("购买完成,购买{0}个"), run->granted),
                                             kGrantToastScale);
                decorations.SaveData();
                return;
            }
            // The id must be copied, not bound by reference, because the next line destroys the
            // front element.
            const std::string id = run->queue.front();
            run->queue.pop_front();
            HallDecPurchaseOperation grant(id);
            grant.showMessage = false;
            // Claim grants the item without the purchase step, which makes the run free. If it
            // returns false, the id is dropped without being counted, and the run goes on with the
            // next.
            if (grant.Claim()) {
                // The delivery wait is cleared before Use, so the new decoration is already
                // delivered when it is put in place. Saving at each grant keeps what was granted
                // if the run is cut short.
                if (HallDecorationUserDataArgs* owned = decorations.FindDec(id))
                    owned->DeliverCD.SetClearnCD();
                decorations.SaveData();
                UseHallDecOperation use(id);
                use.showMessage = false;
                use.Use();
                ++run->granted;
            }
            GrantNext(run);
        }));
}

/// Grants every hall or VIP-room decoration of one row of the shop, free, and puts them in place.
void DevUnlockDec(int index, bool isVipRoom) {
    auto run = std::make_shared<DecorationRun>();
    const std::string row = "Type" + std::to_string(index);
    for (const HallDecorateCfg* decoration : GameDataManager::HallDecoratCfgs().GetListCopy()) {
        // This depends on the order of the enum: TVGameZone and all values after it count as
        // VIP-room types. A new hall type must therefore stand before TVGameZone.
        const bool inVipRoom = decoration->GetDecType() >= HallDecorateTypeEnum::TVGameZone;
        if (decoration->VerticalType == row && inVipRoom == isVipRoom)
            run->queue.push_back(decoration->ID);
    }
    // The copy has to be made before the run starts, because GrantNext drains the queue. The queue
    // must also be complete by then, since its size sets the first bound.
    run->useList.assign(run->queue.begin(), run->queue.end());
    GrantNext(run);
}

class HallShopRegister : public DevelopeButtonRegister {
public:
    int index() const override { return 10; }
};

class DevelopeButtonRegister_Hall_Dec final : public HallShopRegister {
public:
    void Init() override {
        AddDelegateButton("大厅全设备第一项", [] { DevUnlockDec(1, false); });
        for (int index = 2; index <= 7; ++index)
            AddDelegateButton(Format("大厅全设备第{0}项", index), [index] { DevUnlockDec(index, false); });
        // The position in this array decides which row is granted, so a new theme goes at the end
        // and the order must not change. Index 0 is row 8, following the numbered hall rows 1 to
        // 7, and index 14 is row 22.
        static constexpr std::array<const char*, 15> kThemes{
            "大厅奢华主题", "大厅中秋主题", "大厅不可名状主题", "大厅赛博朋克主题", "大厅蒸汽朋克主题",
            "大厅双旦主题", "大厅像素主题", "大厅春节主题",     "大厅成都主题",     "大厅西安主题",
            "大厅武汉主题", "大厅深圳主题", "大厅广州主题",     "大厅上海主题",     "大厅北京主题"};
        for (std::size_t i = 0; i < kThemes.size(); ++i) {
            const int index = static_cast<int>(i) + 8;
            AddDelegateButton(kThemes[i], [index] { DevUnlockDec(index, false); });
        }
        // VIP rows are numbered from 1 again. "Type8" thus names both the first hall theme and the
        // last VIP row, and the isVipRoom argument tells them apart.
        AddDelegateButton("vip全设备第一项", [] { DevUnlockDec(1, true); });
        for (int index = 2; index <= 8; ++index)
            AddDelegateButton(Format("vip全设备第{0}项", index), [index] { DevUnlockDec(index, true); });
    }

protected:
    std::string foldRoot() const override { return "大厅/设备"; }
};

class DevelopeButtonRegister_Hall_Game final : public HallShopRegister {
public:
    void Init() override {
        AddDelegateButton("购买所有游戏", [] {
            // Runs the purchase operation for each game in the table. The result is not looked at,
            // so one refused purchase does not stop the others.
            for (const PcGameCfg* game : GameDataManager::PcGameCfgs().GetListCopy()) {
                HallPCGamePurchaseOperation purchase(game->ID);
                purchase.showMessage = false;
                purchase.Purchase();
            }
        });
    }

protected:
    std::string foldRoot() const override { return "大厅/游戏"; }
};

class DevelopeButtonRegister_Hall_PC final : public HallShopRegister {
public:
    void Init() override {
        // Each PC type gets a page named after its enum value, with a damage and a wear button for
        // either side.
        for (const HallDecorateTypeEnum pc :
             {HallDecorateTypeEnum::PC1, HallDecorateTypeEnum::PC2, HallDecorateTypeEnum::PC3,
              HallDecorateTypeEnum::PC4, HallDecorateTypeEnum::PC5, HallDecorateTypeEnum::PC6}) {
            const std::string page = EnumName(pc) + "/";
            AddDelegateButton(page + "损坏 上", [pc] { Damage(pc, HallPCOrientationEnum::Top); });
            AddDelegateButton(page + "损坏 下", [pc] { Damage(pc, HallPCOrientationEnum::Bottom); });
            AddDelegateButton(page + "使用次数9999 上", [pc] { WearOut(pc, HallPCOrientationEnum::Top); });
            AddDelegateButton(page + "使用次数9999 下", [pc] { WearOut(pc, HallPCOrientationEnum::Bottom); });
        }
        AddDelegateButton("补充修理次数", [] { StaffModel::SetAddepareManCount(kRepairRefill); });
    }

protected:
    std::string foldRoot() const override { return "大厅/电脑"; }

private:
    static constexpr int kRepairRefill = 6;
    static constexpr int kWornOut = 9999;

    // Changes the record first and then refreshes the markers, because UpdateState is given no
    // seat and has to find the new state for itself. The use count restarts at 0 along with the
    // damage. Markers that are not yet initialised are passed over.
    static void Damage(HallDecorateTypeEnum pc, HallPCOrientationEnum side) {
        HallPCDamagedUserDataArgs& seat = GameDataManager::HallPCDamagedUserData().GetOrNew(pc, side);
        seat.isDamaged = true;
        seat.useTimes = 0;
        for (const Ref<Hall_PC_Site_Damaged>& marker :
             App::Get<Scene>().Root().GetAllInChildren<Hall_PC_Site_Damaged>(Search::All))
            if (marker->IsInited())
                marker->UpdateState();
    }
    // Sets both fields, so a seat broken with the damage button becomes whole again and carries
    // 9999 uses.
    static void WearOut(HallDecorateTypeEnum pc, HallPCOrientationEnum side) {
        HallPCDamagedUserDataArgs& seat = GameDataManager::HallPCDamagedUserData().GetOrNew(pc, side);
        seat.isDamaged = false;
        seat.useTimes = kWornOut;
    }
};

class DevelopeButtonRegister_Hall_Skin final : public HallShopRegister {
public:
    void Init() override {
        AddLabel("剩余时间", [] {
            // Without a bought skin the label shows "---". Otherwise it shows the expiry minus the
            // server time: 1000 at a time of 940 gives 60, and after the expiry the number is
            // negative.
            const HallSkinItem* skin = GameDataManager::HallSkinUserData().GetBuySkin();
            return Format(ToLanguage("皮肤使用剩余时间:{0}"),
                          skin ? std::to_string(Expiry(*skin) - TimeHelper::GetServerTime_Now()) : "---");
        });
        AddDelegateButton("+使用时间", [] { Shift(kShift); });
        AddDelegateButton("-使用时间", [] { Shift(-kShift); });
    }

protected:
    std::string foldRoot() const override { return "皮肤"; }

private:
    static constexpr std::int64_t kShift = 30;

    // The expiry is stored as text, and stoll throws on text that does not start with a number or
    // on one too large. Both cases count as 0, so the label does not fail while the panel is
    // drawn.
    static std::int64_t Expiry(const HallSkinItem& skin) {
        try {
            return std::stoll(skin.ExpirationTime);
        } catch (const std::exception&) {
            return 0;
        }
    }
    // Reads the text, moves it by the given seconds and writes it back as text: "1000" with 30
    // becomes "1030". Unreadable text counts as 0 and so becomes "30". Nothing happens without a
    // bought skin.
    static void Shift(std::int64_t seconds) {
        if (HallSkinItem* skin = GameDataManager::HallSkinUserData().GetBuySkin())
            skin->ExpirationTime = std::to_string(Expiry(*skin) + seconds);
    }
};

class DevelopeButtonRegister_Hall_Staff final : public HallShopRegister {
public:
    void Init() override {
        for (const StaffCfg* staff : GameDataManager::StaffCfgs().GetListCopy()) {
            const std::string id = staff->ID;
            // The id in the page name keeps two staff members with the same translated name on
            // separate pages.
            const std::string page = ToLanguage(staff->NameID) + "-" + id + "/";
            // The handlers keep the id and not the record, so the label picks up a staff record
            // that appears after Init. Until there is one it shows "---".
            AddLabel(page + "技能冷却", [id] {
                const StaffUserDataArgs* record = GameDataManager::StaffUserData().Find(id);
                return Format(ToLanguage("技能冷却时间:{0}"),
                              record ? std::to_string(record->Skill.GetCDTimeRemain()) : "---");
            });
            AddLabel(page + "技能持续", [id] {
                StaffUserDataArgs* record = GameDataManager::StaffUserData().Find(id);
                return Format(ToLanguage("技能持续时间:{0}"),
                              record ? std::to_string(record->Skill.GetDuration()) : "---");
            });
            AddDelegateButton(page + "清除冷却", [id] { ClearSkillCooldown(id); });
        }
    }

protected:
    std::string foldRoot() const override { return "大厅/员工"; }

private:
    /// Says what it did: a staff member not hired has no skill, and a skill at rest has nothing to clear.
    static void ClearSkillCooldown(const std::string& id) {
        const StaffUserDataArgs* record = GameDataManager::StaffUserData().Find(id);
        // The null test has to come first, as the second test reads the record. A record can exist
        // for someone not hired, so its presence alone is not enough.
        if (!record || !record->IsPurchased)
            return UIManager::ShowMessageCenter("未雇佣该员工", kGrantToastScale);
        // Zero or less means the skill is at rest, and StaffModel is then not called.
        if (record->Skill.GetCDTimeRemain() <= 0)
            return UIManager::ShowMessageCenter("技能不在冷却中", kGrantToastScale);
        StaffModel::SetStaffClearSkillCD(id);
        UIManager::ShowMessageCenter("冷却已清除", kGrantToastScale);
    }
};

} // namespace

// The five registers tie on index 10, so their order on the panel comes from the class names and
// not from these lines.
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Dec)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Game)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_PC)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Skin)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Hall_Staff)

} // namespace quorin
