/*
 * Lets the player pick the style in which a flagship's floor is built. Open leaves the city and
 * floor in the App's PendingFloor, OnEnable copies them, and Refresh has GetChildModels work out
 * the styles and their status before drawing them into the cells. m_Shown keeps the models by
 * cell, so that a tap builds the style that the cell shows. OnBuild makes the checks and leaves
 * the building itself to the floor's view in the open flagship.
 */
#include "subbranch/popups/Pop_SubbranchStyleSelectList.h"

#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/DisplayObjectGroup.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(SubbranchStorefrontStyleSelectView)
REGISTER_COMPONENT(Pop_SubbranchStyleSelectList)

namespace {

struct PendingFloor {
    SubbranchCity city = SubbranchCity::ChengDu;
    int floor = 0;
};

} // namespace

// Joins two sources: the name and pictures come from the style's row, the price and build time
// from the floor's, so these last are the same for every style of the list. The result is empty if
// the city's row, the floor's row or the player's record is missing.
std::vector<SubbranchStorefrontStyleSelectViewModel>
SubbranchStorefrontStyleSelectViewModel::GetChildModels(SubbranchCity city, int floor) {
    std::vector<SubbranchStorefrontStyleSelectViewModel> models;
    const SubbranchCfg* row = Subbranch::GetCityConfig(city);
    const SubbranchCfg_FlagshipCfgs* floorRow = Subbranch::GetCityStorefrontConfig(city, floor);
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!row || !floorRow || !record)
        return models;
    // A copy, so that the special style can be added without touching the config. It goes last,
    // and Refresh of the popup relies on that.
    std::vector<std::string> ids = row->AllowStorefrontID;
    ids.push_back(row->SpecialStorefrontID);
    const int bought = Subbranch::GetEnemyStoreHasBuyCount(city);
    for (const std::string& id : ids) {
        const StorefrontCfg* style = Subbranch::GetStorefonrtConfig(id);
        // An unknown id is logged and left out, so the list can be shorter than the config's.
        if (!style) {
            LLog::w("分店", Format("{0} {1} 在获取 “允许建造建筑配置时” 遇到异常配置 id={2}", EnumName(city),
                                   floor, id));
            continue;
        }
        // Looks through all the city's floors, not just this one: a style that stands on one floor
        // is taken for the others too.
        const bool used =
            std::ranges::any_of(record->storefronts, [&](const auto& each) { return each.id == id; });
        const bool special = id == row->SpecialStorefrontID;
        EFloorStatus status = EFloorStatus::CanBuild;
        // Used is tested first, so a built special style is never shown as locked. With three
        // rivals in EnemyCfgs, the special style is locked at two bought and can be built at
        // three.
        if (used)
            status = EFloorStatus::AreadyBuild;
        else if (special && bought < std::ssize(row->EnemyCfgs))
            status = EFloorStatus::Locked;
        models.push_back({.storefrontID = id,
                          .storefrontIndex = floor,
                          .nameID = style->NameID,
                          .buildPrice = floorRow->BuildPrice,
                          .illustractionResName = style->IllustractionName,
                          .prefabName = style->PrefabName,
                          .buildTime = floorRow->BuildTime,
                          .floorStatus = status,
                          .isSpecial = special});
    }
    return models;
}

void SubbranchStorefrontStyleSelectView::Refresh(const SubbranchStorefrontStyleSelectViewModel& model) {
    m_NameText->SetText(ToLanguage(model.nameID));
    m_MainIllustraction->SetSprite(model.illustractionResName);
    // Grey covers both a style already built and a locked one.
    const bool grey = model.floorStatus != EFloorStatus::CanBuild;
    m_MainIllustraction->SetEffect(grey ? ImageEffect::Grey : ImageEffect::None);
    ShowRoom(model.prefabName, grey);
    m_BuildPrice->SetText(model.buildPrice <= 0 ? ToLanguage("免费") : ToBigNumStr(model.buildPrice));
    if (model.floorStatus == EFloorStatus::Locked)
        m_Looks->Display(model.isSpecial ? "SpecialLocked" : "Locked");
    else
        m_Looks->Display(model.floorStatus);
}

namespace {

/// The width of a floor's room, for which its furniture is laid out.
constexpr float kFloorRoomWidth = 480;

// An effect reaches only its own image, so the whole subtree is walked; nodes without an image are
// passed through to their children.
void GreyAll(Node& node, bool grey) {
    if (const Ref<Image> image = node.Get<Image>())
        image->SetEffect(grey ? ImageEffect::Grey : ImageEffect::None);
    for (const Ref<Node>& child : node.GetChildren())
        GreyAll(*child, grey);
}

} // namespace

void SubbranchStorefrontStyleSelectView::ShowRoom(const std::string& prefabName, bool grey) {
    Node& picture = m_MainIllustraction->GetNode();
    // The room is made anew only when the style changes, so that drawing the same cell again keeps
    // its nodes.
    if (prefabName != m_ShownPrefab) {
        for (const Ref<Node>& child : picture.GetChildren())
            child->Destroy();
        // Noted even if no template is found, so that the search isn't repeated until the name
        // changes.
        m_ShownPrefab = prefabName;
        // The floor as the flagship shows it, brought down to the picture's width.
        if (const Template* room =
                prefabName.empty() ? nullptr : App::Get<Assets>().FindTemplate(prefabName)) {
            Node& shown = room->Instantiate(&picture);
            // A picture 240 wide gives a scale of 0.5.
            shown.SetScale(picture.GetSize().x / kFloorRoomWidth);
        }
    }
    // Done on each call, since a style's status can change while its room stays the same.
    for (const Ref<Node>& child : picture.GetChildren())
        GreyAll(*child, grey);
}

Ref<Pop_SubbranchStyleSelectList> Pop_SubbranchStyleSelectList::Open(SubbranchCity city, int floor) {
    App::Get<PendingFloor>() = {city, floor};
    return PopManager::Instance().Open<Pop_SubbranchStyleSelectList>(PopName::Pop_SubbranchStyleSelectList);
}

void Pop_SubbranchStyleSelectList::OnEnable() {
    PopBase::OnEnable();
    m_City = App::Get<PendingFloor>().city;
    m_Floor = App::Get<PendingFloor>().floor;
    for (std::size_t cell = 0; cell < m_Storefronts.size(); ++cell) {
        m_Storefronts[cell]->GetBuildButton()->onClick.Add(this, [this, cell] { OnBuild(cell); });
        // The locked button only tells how to unlock the style and doesn't go through OnBuild.
        m_Storefronts[cell]->GetLockedButton()->onClick.Add(this,
                                                            [] { TellPlayer("UI_MessageGetAllBranches"); });
    }
    Refresh();
}

void Pop_SubbranchStyleSelectList::OnDisable() {
    PopBase::OnDisable();
    for (const auto& cell : m_Storefronts) {
        cell->GetBuildButton()->onClick.RemoveAllOf(this);
        cell->GetLockedButton()->onClick.RemoveAllOf(this);
    }
}

void Pop_SubbranchStyleSelectList::Refresh() {
    const auto models = SubbranchStorefrontStyleSelectViewModel::GetChildModels(m_City, m_Floor);
    // Sized by the cells rather than the models, because OnBuild looks models up by cell. A cell
    // without a model keeps the default one, whose status is Locked.
    m_Shown.assign(m_Storefronts.size(), {});
    // The first cell shows the last style, so that the special one leads the list.
    for (std::size_t cell = 0; cell < m_Storefronts.size(); ++cell) {
        // With six cells and six models, cell 0 takes model 5 and cell 5 takes model 0. With five
        // models, cell 0 is hidden and cell 1 takes model 4.
        const std::size_t model = m_Storefronts.size() - 1 - cell;
        const bool has = model < models.size();
        m_Storefronts[cell]->GetNode().SetActive(has);
        if (!has)
            continue;
        m_Shown[cell] = models[model];
        m_Storefronts[cell]->Refresh(models[model]);
    }
}

void Pop_SubbranchStyleSelectList::OnBuild(std::size_t cell) {
    if (cell >= m_Shown.size())
        return;
    const SubbranchStorefrontStyleSelectViewModel& model = m_Shown[cell];
    if (model.floorStatus == EFloorStatus::AreadyBuild)
        return;
    if (model.floorStatus == EFloorStatus::Locked) {
        TellPlayer("Msg_StorefrontBuildFail");
        return;
    }
    // Checked here to tell the player why nothing is built; a price equal to the diamonds held is
    // enough.
    if (GoodsBagUtility::Diamond().GetGoodsCount() < model.buildPrice) {
        TellPlayer("建造费用不足");
        return;
    }
    // Without a current time no building is started, and the popup stays open.
    if (!Subbranch::Now())
        return;
    const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
    const Ref<SubbranchStorefrontView> floor =
        flagship ? flagship->GetStorefrontCtrl(model.storefrontIndex) : nullptr;
    // A missing flagship or floor, or a refusal by BuildStore, leaves the popup open; the sound
    // and the closing are kept for a building that has begun.
    if (!floor || !floor->BuildStore(model.storefrontID, model.buildTime, model.buildPrice))
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_Build");
    Close();
}

} // namespace quorin
