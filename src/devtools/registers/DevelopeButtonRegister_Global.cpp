/*
 * Puts the game-wide cheats on the panel's root page: the ad-free switch, a save on demand and a
 * way out of the running guide. Init only stores the handlers; each one looks up its manager when
 * pressed. The switch's label reads the same flag that its button flips, so it needs no state of
 * its own.
 */
#include "core/language/ToLanguage.h"
#include "devtools/panel/DevelopeManager.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/Format.h"
#include "guide/manager/GuideManager.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "ui/root/UIManager.h"

namespace quorin {
namespace {

constexpr float kToastScale = 1.5f;

/// Every record written to its file, and only then the report.
void SaveEverything() {
    GameDataManager& data = GameDataManager::Instance();
    // With no records held, nothing is written and the failure message is shown instead.
    if (!data.HasRecords()) {
        UIManager::ShowMessageCenter("存档失败", kToastScale);
        return;
    }
    data.SaveAllData();
    GameDataSaveBufferHelper::Flush();
    UIManager::ShowMessageCenter("存档成功", kToastScale);
}

class DevelopeButtonRegister_Global final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButtonWithLabel(
            "免广告",
            [] { return Format(ToLanguage("免广告状态 ({0})"), OnOff(AdsPlayManager::Instance().AdFree)); },
            [] { AdsPlayManager::Instance().AdFree = !AdsPlayManager::Instance().AdFree; });
        AddDelegateButton("手动存档", SaveEverything);
        AddDelegateButton("强制跳过引导", [] {
            // Find can come back empty, and a guide manager can exist with no guide running; in
            // both cases the button does nothing.
            if (const Ref<GuideManager> guide = GuideManager::Find(); guide && guide->IsGuiding())
                guide->PassGuide();
        });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return ""; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_Global)

} // namespace quorin
