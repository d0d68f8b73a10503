/*
 * Keeps one furniture slot's instance in step with the decoration in use. The saved choice at
 * start and later use events both go through SetID, which looks up the config row and has the
 * template swapped between two hooks. A skin change goes through UpdateSkinPrefab instead, which
 * keeps the id and row and moves the staff over. Both paths share m_PrefabName, so an instance is
 * rebuilt only when its template's name changes.
 */
#include "hall/decorations/BaseDecorateNode.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/hall/HallSkinUserData.h"
#include "ui/tools/GameResources.h"

namespace quorin {

REGISTER_COMPONENT(BaseDecorateNode)
REGISTER_COMPONENT(HallSimpleDecorateNode)
REGISTER_COMPONENT(HallEntranceNode)

namespace {

/// The hall skin's template for the slot while a skin is worn, and otherwise the decoration's own.
std::string TemplateNameOf(const HallDecorateCfg& row) {
    const HallSkinItem* skin = GameDataManager::HallSkinUserData().GetBuySkin();
    // Each miss falls back to the decoration's own template: a worn, open skin with no entry for
    // this DecType changes other slots and leaves this one as it was.
    if (!skin || !skin->IsWorn())
        return row.ItemPrefab;
    const HallSkinCfgItem* skinRow = GameDataManager::HallSkinCfg().FindConfig(skin->ID);
    if (!skinRow || !skinRow->IsSkinOpen())
        return row.ItemPrefab;
    return skinRow->GetItemPrefabByDecType(row.DecType).value_or(row.ItemPrefab);
}

} // namespace

void BaseDecorateNode::OnEnable() {
    MEventCentre::AddListener<OnUseDecoratSucArgs>(MEventType::OnUseDecoratSuc,
                                                   {this, &BaseDecorateNode::OnUseDecorat});
}

void BaseDecorateNode::OnDisable() {
    MEventCentre::RemoveListener<OnUseDecoratSucArgs>(MEventType::OnUseDecoratSuc,
                                                      {this, &BaseDecorateNode::OnUseDecorat});
}

void BaseDecorateNode::OnStart() {
    if (const auto id = GameDataManager::HallDecorationUserData().GetUsedDecoration(cultivateType))
        SetID(*id);
}

void BaseDecorateNode::OnUseDecorat(const OnUseDecoratSucArgs& args) {
    if (args.HallDecorateType_ == cultivateType)
        SetID(args.ID);
}

void BaseDecorateNode::SetID(const std::string& targetID) {
    // Set before the event, so that a listener reading the slot already gets the new id; the row
    // and instance are still the old ones then. OnStart comes through here too, so the event also
    // goes out on loading.
    ReadID_ = targetID;
    EventCenter::SendEvent("BuyHallItem", targetID);
    m_Config = GameDataManager::HallDecoratCfgs().FindConfig(targetID);
    if (!m_Config)
        return;
    OnBeforeUpdatePrefab();
    UpdatePrefab();
    OnAfterUpdateConfig();
}

void BaseDecorateNode::UpdatePrefab() {
    const std::string name = TemplateNameOf(*m_Config);
    // The same name keeps the instance, and with it the staff parented under it.
    if (name == m_PrefabName)
        return;
    const Template* prefab = GameResources::LoadHallDecoratePrefab(name);
    if (!prefab)
        return;
    // Noted only after a successful load, so a failed one keeps the old instance and the next call
    // tries again.
    m_PrefabName = name;
    if (InstancePrefab_)
        InstancePrefab_->Destroy();
    InstancePrefab_ = prefab->Instantiate(InstancePrefabParent());
}

void BaseDecorateNode::UpdateSkinPrefab() {
    if (!m_Config)
        return;
    // Must be looked up before the swap, since afterwards the search goes through the new
    // instance.
    const Ref<Node> oldWorkPos = FindStaffWorkPos();
    UpdatePrefab();
    OnAfterUpdateConfig();

    // The old instance lasts to the end of the frame: time enough for whoever works at it to move over.
    const Ref<Node> workPos = FindStaffWorkPos();
    if (!oldWorkPos || oldWorkPos == workPos)
        return;
    // At a new work place the staff keep their local offset; without one they stay where they
    // stand in the world, under the slot's parent.
    for (const Ref<Node>& staff : oldWorkPos->GetChildren())
        staff->SetParent(workPos ? *workPos : InstancePrefabParent(), workPos ? Keep::Local : Keep::World);
}

Ref<Node> BaseDecorateNode::FindStaffWorkPos() const {
    const auto descriptor = FindPrefabDefine();
    return descriptor ? descriptor->GetStaffWorkTrans() : nullptr;
}

Ref<HallAndVIPRoom_DecPrefab> BaseDecorateNode::FindPrefabDefine() const {
    return InstancePrefab_ ? InstancePrefab_->GetInChildren<HallAndVIPRoom_DecPrefab>() : nullptr;
}

} // namespace quorin
