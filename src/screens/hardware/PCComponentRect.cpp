/*
 * Fills a card with one hardware model and keeps it in step with what the cafe owns. A typed card
 * looks up the owned level, turns it into a model id and passes that to SetID, which stores the id
 * and redraws. This happens whenever the card is enabled and at each level-up event, so an id set
 * from outside on a typed card lasts only until then. A card without a type skips the lookup and
 * waits for SetID. The upgrade icon has its own delayed shine, filed under the card's instance id
 * so that it can be cancelled.
 */
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/StackPop_GetNewPcComponent.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/effects/ImageEffects.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/timers/CoroutineManager.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shine.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/hardware/PCComponentController.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/DisplayObjectGroup.h"

namespace quorin {

namespace {

// Gives the text id of the prefix, not the text itself. Other types yield an empty view, which
// GetName takes as no prefix.
std::string_view PrefixOf(PCComponentTypeEnum type) {
    switch (type) {
    case PCComponentTypeEnum::CPU:
        return "UI_CPU_Prefix";
    case PCComponentTypeEnum::GPU:
        return "UI_GPU_Prefix";
    case PCComponentTypeEnum::Memory:
        return "UI_RAM_Prefix";
    case PCComponentTypeEnum::Disk:
        return "UI_Drive_Prefix";
    default:
        return {};
    }
}

/// Cards in these frames are only pictures of a model, with no upgrade to advertise.
bool IsInPlainFrame(const Node& node) {
    const Ref<Node> parent = node.GetParent();
    return parent && (parent->GetName() == "Rectangle" || parent->GetName() == "Circle");
}

} // namespace

REGISTER_COMPONENT(PCComponentRect)

void PCComponentRect::OnStart() {
    // These listeners stay attached while the card is disabled. Only the level-up listener comes
    // and goes with OnEnable and OnDisable.
    if (OpenNewPcComponent_)
        OpenNewPcComponent_->onClick.Add(this, &PCComponentRect::OpenNewComponents);
    if (OpenComponentInfo_)
        OpenComponentInfo_->onClick.Add(this, &PCComponentRect::OpenComponentInfo);
    if (OpenRankList_)
        OpenRankList_->onClick.Add(this, &PCComponentRect::OpenRankList);
}

void PCComponentRect::OnEnable() {
    GameBase::OnEnable();
    // A disabled card hears no level-up events, so it has to read the owned level again here.
    SelfUpdate();
    MEventCentre::AddListener(MEventType::OnPCComponentLevelUp, this, &PCComponentRect::OnLevelUp);
}

void PCComponentRect::OnDisable() {
    GameBase::OnDisable();
    MEventCentre::RemoveListener(this);
    // Cancels a shine that is still waiting for its delay. The name must match the one built in
    // UpdateLevelUpIcon, or the shine would start on a disabled card.
    CoroutineManager::Instance().RemoveCoroutine(Format("{0}LevelUpShine", GetInstanceId()));
}

void PCComponentRect::SetID(const std::string& targetID) {
    ReadID_ = targetID;
    UpdateItem();
}

void PCComponentRect::SelfUpdate() {
    if (PCComponentType_ == PCComponentTypeEnum::Nil)
        return;
    const int level = PCComponentController::Instance().GetLevel(PCComponentType_);
    const PcComponentCfg* owned = GameDataManager::PcComponentCfgs().Find(PCComponentType_, level);
    // The card keeps its last picture if the owned level has no config.
    if (!owned) {
        LLog::e("", Format("未能找到{0} 的配置", EnumName(PCComponentType_)));
        return;
    }
    SetID(owned->ID);
}

// The two translated texts are joined with nothing between them, so any space has to be part of
// the prefix. A GPU gives the text of UI_GPU_Prefix followed by its name. Without the flag only
// the name is returned.
std::string PCComponentRect::GetName(const PcComponentCfg& config, bool nameShowPrefix) {
    const std::string_view prefix = nameShowPrefix ? PrefixOf(config.GetItemType()) : std::string_view();
    return (prefix.empty() ? std::string() : ToLanguage(prefix)) + ToLanguage(config.NameID);
}

void PCComponentRect::UpdateItem() {
    const PcComponentCfg* config = GameDataManager::PcComponentCfgs().FindConfig(ReadID_);
    if (!config) {
        LLog::e("", "Null pc component cfg " + ReadID_);
        return;
    }
    SetSprite(Icon_, config->IconResName);
    if (Name_)
        Name_->SetText(GetName(*config, m_NameShowPrefix));
    if (Description_)
        Description_->SetTextId(TextId(config->DescriptionID));
    if (Year_)
        Year_->SetText(Format(ToLanguage("{0} 年"), config->Year));
    state = PCComponentController::Instance().GetState(ReadID_);
    if (PurchaseState_)
        PurchaseState_->Display(state);
    // This is the owned level of the card's type, not a level taken from ReadID_.
    if (m_Level)
        m_Level->SetText(Format(ToLanguage("UI_PCComponent_Level_Format1"),
                                PCComponentController::Instance().GetLevel(PCComponentType_)));
    UpdateLevelUpIcon();
}

void PCComponentRect::UpdateLevelUpIcon() {
    if (!m_LevelUpIcon)
        return;
    const Ref<Shine> shine = m_LevelUpIcon->GetNode().Get<Shine>();
    const int owned = PCComponentController::Instance().GetLevel(PCComponentType_);
    const auto models = static_cast<int>(GameDataManager::PcComponentCfgs().Find(PCComponentType_).size());
    const std::string delayName = Format("{0}LevelUpShine", GetInstanceId());
    // The icon shows while the type has more models than the owned level. With 5 models, level 4
    // shows it and level 5 hides it.
    if (owned >= models || IsInPlainFrame(GetNode())) {
        m_LevelUpIcon->GetNode().SetActive(false);
        // Stopping the shine is not enough: a delayed start could still be pending and would play
        // it after the icon is hidden.
        CoroutineManager::Instance().RemoveCoroutine(delayName);
        if (shine)
            shine->Stop();
        return;
    }
    m_LevelUpIcon->GetNode().SetActive(true);
    if (!shine)
        return;
    // The cards shine out of step, so that the screen does not blink all at once.
    const auto delay = static_cast<float>(RandomRange(0, 2));
    CoroutineManager::Instance().DelayStart(delayName, delay, {shine, [shine] { shine->Play(); }});
}

void PCComponentRect::OpenNewComponents() const {
    // The list is told only the type, and works out from the owned level how many models to show.
    if (const auto models = StackPopManager::Instance().Open<StackPop_GetNewPcComponent>(
            StackPopEnum::StackPop_GetNewPcComponent))
        models->SetData(PCComponentType_);
}

void PCComponentRect::OpenComponentInfo() const {
    // Opened as ISetData, so the card needs to know nothing of the popup except that it takes an
    // id.
    if (const auto info = StackPopManager::Instance().Open<ISetData>(StackPopEnum::StackPop_PcComponentInfo))
        info->SetID(ReadID_);
}

void PCComponentRect::OpenRankList() {
    StackPopManager::Instance().Open<StackPopBase>(StackPopEnum::StackPop_RankingList);
}

} // namespace quorin
