#include "config/settings/GameSettings.h"
#include "devtools/registers/DevUtility.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/App.h"

namespace quorin {
namespace {

/// The global tuning, one page a value: what it holds now, and a field that changes it in memory at each
/// edit that reads as a value of its kind (nothing is saved, and a rejected edit leaves it as it was).
class DevelopeButtonRegister_GameSetting final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddField("AllNightCountdown", &GameSetting::AllNightCountdown);
        AddField("DropNodeMergeAfterCount", &GameSetting::DropNodeMergeAfterCount);
        AddField("MoreGameUrl_Android", &GameSetting::MoreGameUrl_Android);
        AddField("StartGuideExtraCoinsNeedVIP", &GameSetting::StartGuideExtraCoinsNeedVIP);
        AddField("Cus1021OnlyPlayPcgame1001_WhenVIPLessThan",
                 &GameSetting::Cus1021OnlyPlayPcgame1001_WhenVIPLessThan);
        AddField("lotterygold", &GameSetting::lotterygold);
        AddField("lotteryVIP", &GameSetting::lotteryVIP);
        AddField("lotterycoin", &GameSetting::lotterycoin);
        AddField("dayShareMaxCount", &GameSetting::dayShareMaxCount);
        AddField("everyXTimeShowShareBtn", &GameSetting::everyXTimeShowShareBtn);
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "游戏配置"; }

private:
    static GameSetting& Setting() { return App::Get<GameSettings>().Setting(); }

    template <class T>
    void AddField(const std::string& name, T GameSetting::* field) const {
        AddLabel(name + "/label", [field] { return DevUtility::GetFieldShowString(Setting().*field); });
        AddInput(name + "/input", [field](const std::string& input) {
            T converted{};
            if (DevUtility::GetFieldObject(Setting().*field, input, converted))
                Setting().*field = std::move(converted);
        });
    }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_GameSetting)

} // namespace quorin
