/*
 * Keeps the room's decoration slots and runs its unlocking. Once built, the room gathers its slots
 * and stores itself in the app, where the static lookups find it; before that they come back
 * empty. The sign is redrawn when the room is enabled, when the language changes and when an
 * esports match completes, so that price, veil and hint follow the saved data. A press on the
 * button buys the room while it is locked, then claims the first bar and puts it to use.
 */
#include "hall/viproom/VIPRoomSceneNode.h"

#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/math/RandomPicks.h"
#include "core/text/RichText.h"
#include "economy/operations/HallDecPurchaseOperation.h"
#include "economy/operations/UnlockVipRoomPurchaseOperation.h"
#include "economy/operations/UseHallDecOperation.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/decorations/BaseUseableDecorateNode.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(VIPRoomSceneNode)

namespace {

constexpr const char* kFirstBar = "VIPDec_Bar_1001";

// The one room that the static lookups go through; a room built later takes the place of the
// earlier one.
struct LoadedVipRoom {
    Ref<VIPRoomSceneNode> node;
};

} // namespace

Ref<VIPRoomSceneNode> VIPRoomSceneNode::GetInstance() {
    return App::Get<LoadedVipRoom>().node;
}

Ref<BaseUseableDecorateNode> VIPRoomSceneNode::GetUnUseDevice() {
    const Ref<VIPRoomSceneNode> room = GetInstance();
    if (!room)
        return {};
    std::vector<Ref<BaseUseableDecorateNode>> free;
    for (const Ref<BaseDecorateNode>& slot : room->VipRoomNodes_) {
        // The cast drops slots that hold no usable decoration. The bar is left out by its type,
        // since it passes guests on to the devices and is not one of them.
        const auto device = slot.As<BaseUseableDecorateNode>();
        if (device && !device->IsPersonUse && device->cultivateType != HallDecorateTypeEnum::BarcounterZone &&
            device->IsPurchased())
            free.push_back(device);
    }
    // The random pick needs at least one element, so an empty list is answered first.
    return free.empty() ? nullptr : GetRandElement(free);
}

void VIPRoomSceneNode::OnBuilt() {
    BaseSceneNode::OnBuilt();
    // The slots are gathered before the room is stored, so whoever gets the instance finds the
    // list filled. Their order here is the order in which Find searches.
    VipRoomNodes_ = GetNode().GetAllInChildren<BaseDecorateNode>(Search::All);
    App::Get<LoadedVipRoom>().node = this;
}

void VIPRoomSceneNode::OnEnable() {
    // Catches up with whatever changed while the node was disabled and heard no events.
    UpdateUnlockNeeds();
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs,
                              Callback<>{this, &VIPRoomSceneNode::UpdateUnlockNeeds});
    MEventCentre::AddListener(MEventType::OnESportsMatchComplete, this,
                              [this](const OnESportsMatchCompleteArgs&) { UpdateUnlockNeeds(); });
}

void VIPRoomSceneNode::OnStart() {
    UnlockButton_->onClick.Add(this, &VIPRoomSceneNode::Btn_UnlockESports);
}

void VIPRoomSceneNode::OnDisable() {
    MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs,
                                 Callback<>{this, &VIPRoomSceneNode::UpdateUnlockNeeds});
    // The match listener is a lambda, which cannot be named again, so it is removed by its owner
    // instead of by an equal callback.
    MEventCentre::RemoveListener(this);
}

void VIPRoomSceneNode::UpdateUnlockNeeds() {
    // The coin sprite and the price are joined first, then set into the translated phrase. The
    // finished text does not follow the language by itself, hence the listener in OnEnable.
    UnlockNeedCoinText_->SetText(Format(ToLanguage("UI_ESportsUnlock_Button_Format1"),
                                        Format("{0} {1}", ToSpriteText(GoodsResNameString::RES_ICON_COIN),
                                               ShownCount(GameDataManager::GameSetting().UnlockVIPRoom))));
    LockTrans_->SetActive(!GameDataManager::VipRoomUserData().IsUnlock);
    // Until the cup is won the button looks refused, and a tap says what it waits for.
    const bool cupWon = GameDataManager::ESportsMatchUserData().MatchIsWin(kProvincialFinal);
    UnlockButton_->SetInteractable(cupWon);
    m_UnlockHint->SetTextId(TextId(cupWon ? "VipRoom_Unlocked_Hint" : "VipRoom_Locked_Hint"));
}

void VIPRoomSceneNode::Btn_UnlockESports() {
    // A room that is already open skips the purchase and goes straight on to the bar.
    if (!GameDataManager::VipRoomUserData().IsUnlock) {
        if (!GameDataManager::ESportsMatchUserData().FindHistory(kProvincialFinal)) {
            UIManager::ShowMessageCenter("需要电竞省级比赛夺冠");
            return;
        }
        // The command tells everyone that the room is open.
        if (!UnlockVipRoomPurchaseOperation().Purchase())
            return;
        m_PlayOnUnlock->GetNode().SetActive(true);
        m_PlayOnUnlock->Play();
    }
    LockTrans_->SetActive(false);

    HallDecPurchaseOperation bar(kFirstBar);
    bar.showMessage = false;
    if (!bar.Claim())
        return;
    // The delivery cooldown is zeroed before Use is called, so the order of these two steps
    // matters. A missing record just skips it.
    if (HallDecorationUserDataArgs* owned = GameDataManager::HallDecorationUserData().FindDec(kFirstBar)) {
        owned->DeliverCD.CompleteTimestamp = 0;
        owned->DeliverCD.CDRecoverCycle = 0;
    }
    UseHallDecOperation(kFirstBar).Use();
}

} // namespace quorin
