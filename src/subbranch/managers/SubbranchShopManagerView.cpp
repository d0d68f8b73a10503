/*
 * Turns the manager configs and the player's records into cards for the lists. AllManagers builds
 * a model from each config, Convert orders the models and fills up the last line, and
 * SubbranchShopManagerView draws one model. A model is a snapshot of level and work taken when it
 * is built, while the check of the level-up cost reads the records and the bag when the card is
 * drawn. SubbranchShopManagerLooks holds the sprites, colours and text formats that belong to
 * ranks and levels.
 */
#include "subbranch/managers/SubbranchShopManagerView.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/Goods.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace quorin {

REGISTER_COMPONENT(SubbranchShopManagerView)

namespace {

// Ranks run from 0 to 3 and index the tables below, so a new rank needs an entry in each of them,
// in DebrisSprite too.
constexpr int kRanks = 4;
constexpr std::size_t kPerLine = 3;
constexpr Color kUnhiredShadow = Color::FromRgb(0x4a5580);
constexpr std::array<Color, kRanks> kRankColors{Color{1.0f, 1.0f, 1.0f, 1}, Color{0.31f, 0.65f, 1.0f, 1},
                                                Color{0.97f, 0.4f, 0.64f, 1}, Color{1.0f, 0.55f, 0.27f, 1}};
constexpr std::array<std::uint32_t, kRanks> kRankEffects{0xffffff, 0x00a2ff, 0xff58ec, 0xff6600};

bool IsRank(int rank) {
    return rank >= 0 && rank < kRanks;
}

// Rounds each channel to two hex digits and drops alpha: 0.31, 0.65, 1.0 becomes 79, 166, 255 and
// so 4FA6FF. Channels must lie between 0 and 1, as the buffer has room for six digits and the
// terminator.
std::string Hex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return text.data();
}

} // namespace

std::string SubbranchShopManagerLooks::RankSprite(int rank) {
    return IsRank(rank) ? "rank_" + std::to_string(rank) : std::string();
}

// Clamps where RankSprite would give an empty name: rank 7 becomes rank_3 and rank -1 becomes
// rank_0.
std::string SubbranchShopManagerLooks::NearestRankSprite(int rank) {
    return RankSprite(std::clamp(rank, 0, kRanks - 1));
}

std::string SubbranchShopManagerLooks::DebrisSprite(int rank) {
    constexpr std::array<const char*, kRanks> kSprites{
        "Subbranch_Manager_Debris_icon_White", "Subbranch_Manager_Debris_icon_Blue",
        "Subbranch_Manager_Debris_icon_Pink", "Subbranch_Manager_Debris_icon_Orange"};
    return IsRank(rank) ? kSprites[static_cast<std::size_t>(rank)] : std::string();
}

Color SubbranchShopManagerLooks::RankColor(int rank) {
    // A rank out of range gets a fully transparent colour, not an error.
    return IsRank(rank) ? kRankColors[static_cast<std::size_t>(rank)] : Color{0, 0, 0, 0};
}

Color SubbranchShopManagerLooks::RankEffColor(int rank) {
    return IsRank(rank) ? Color::FromRgb(kRankEffects[static_cast<std::size_t>(rank)]) : Color{0, 0, 0, 0};
}

std::string SubbranchShopManagerLooks::AttributeText(std::string_view name, int value) {
    return Format(ToLanguage("UI_Manager_Attribute_Format2"), ToLanguage(name), value);
}

std::string SubbranchShopManagerLooks::LevelText(int level) {
    return Format(ToLanguage("UI_Manager_Level_Format1"), level);
}

std::string SubbranchShopManagerLooks::ColouredName(const std::string& text, int rank) {
    // Hex leaves out alpha, so a rank out of range gives 000000: the name turns black and does not
    // vanish.
    return "<color=#" + Hex(RankColor(rank)) + ">" + text + "</color>";
}

// A manager not owned is locked at level 0. canLevelUp says only that the table has a next level;
// whether the cost can be paid is left to CheckIsFullConsumItem.
SubbranchShopManagerViewModel SubbranchShopManagerViewModel::Of(const ShopManagerCfg& config,
                                                                std::string storefrontCfgID) {
    const SubbranchShopManagerUserDataArgs* owned =
        SubbranchShopManagerUtility::GetShopManagerUserData(config.ID);
    return {.level = owned ? owned->level : 0,
            .characterID = config.ID,
            .isLocking = !owned,
            .name = ToLanguage(config.Name),
            .rank = config.Rank,
            .iconResName = config.IconResName,
            .isUsing = !SubbranchShopManagerUtility::GetUsing(config.ID).IsNull,
            .canLevelUp =
                owned && SubbranchShopManagerUtility::GetShopManagerConfigLevel(config.ID, owned->level + 1),
            .storefrontCfgID = std::move(storefrontCfgID)};
}

std::vector<SubbranchShopManagerViewModel>
SubbranchShopManagerLines::Convert(const std::vector<SubbranchShopManagerViewModel>& models) {
    std::vector<SubbranchShopManagerViewModel> lines;
    if (models.empty())
        return lines;
    // Owned managers come first, then the others, each half from rank 3 down to 0. A model whose
    // rank lies outside that range fits no group and is left out.
    for (const bool owned : {true, false}) {
        for (int rank = kRanks - 1; rank >= 0; --rank) {
            std::vector<SubbranchShopManagerViewModel> group;
            for (const SubbranchShopManagerViewModel& model : models)
                if (!model.isNull && model.isLocking != owned && model.rank == rank)
                    group.push_back(model);
            // Highest level first; the stable sort keeps managers of equal level in the order they
            // came in. Those not owned are not sorted within their rank.
            if (owned)
                std::ranges::stable_sort(group, std::greater{}, &SubbranchShopManagerViewModel::level);
            lines.insert(lines.end(), group.begin(), group.end());
        }
    }
    // Fills the last line with null models: seven cards get two more to make nine. RefreshView
    // hides such a card.
    while (lines.size() % kPerLine != 0)
        lines.push_back(SubbranchShopManagerViewModel::GetNull());
    return lines;
}

std::vector<SubbranchShopManagerViewModel>
SubbranchShopManagerLines::AllManagers(const std::string& storefrontCfgID) {
    std::vector<SubbranchShopManagerViewModel> models;
    for (const ShopManagerCfg& config : GameDataManager::ShopManagerCfgs().DesList())
        models.push_back(SubbranchShopManagerViewModel::Of(config, storefrontCfgID));
    return Convert(models);
}

// Tells whether the bag covers the next level. The cost stands in the row of the current level,
// and one kind of goods falling short is enough for false. A manager not owned gives true, so
// callers test ownership themselves.
bool SubbranchShopManagerView::CheckIsFullConsumItem(const std::string& id) {
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    if (!owned)
        return true;
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(id, owned->level);
    if (!row)
        return false;
    for (const DefaultGoods& goods :
         DefaultGoods::Parse({row->RankupGoodsID1, row->RankupGoodsCount1, row->RankupGoodsID2,
                              row->RankupGoodsCount2, row->RankupGoodsID3, row->RankupGoodsCount3}))
        if (GoodsBagUtility::GetGoods(goods.goodsID).GetGoodsCount() < goods.Count())
            return false;
    return true;
}

void SubbranchShopManagerView::RefreshView(const SubbranchShopManagerViewModel& model) {
    // Also switches the node back on, since a card hidden for a null model may later be given a
    // real one.
    GetNode().SetActive(!model.isNull);
    if (model.isNull)
        return;
    m_Model = model;
    const bool owned = !model.isLocking;
    m_RankIcon->SetSprite(SubbranchShopManagerLooks::RankSprite(model.rank));
    m_CharacterIcon->SetSprite(model.iconResName);
    m_CharacterIcon->SetEffect(owned ? ImageEffect::None : ImageEffect::Silhouette);
    // A manager not hired yet is a shadow of himself.
    m_CharacterIcon->SetColor(owned ? Color{} : kUnhiredShadow);
    // The level's pill goes with its text: a manager not hired has no level.
    if (const Ref<Node> pill = m_LevelText->GetNode().GetParent())
        pill->SetActive(owned);
    m_LevelText->SetText(SubbranchShopManagerLooks::LevelText(model.level));
    m_NameText->SetText(owned ? SubbranchShopManagerLooks::ColouredName(model.name, model.rank) : "？？？");
    SetSuitMark(model);
    m_IsUsing->SetActive(model.isUsing && owned);
    // Ownership and a next level are tested first: the cost check alone would pass a manager who
    // is not owned.
    m_CanLevelUp->SetActive(owned && model.canLevelUp && CheckIsFullConsumItem(model.characterID));
}

// Marks a manager whose skill at the model's level benefits the trade of the given storefront. A
// model without a storefront id never gets the mark.
void SubbranchShopManagerView::SetSuitMark(const SubbranchShopManagerViewModel& model) {
    const StorefrontCfg* style =
        model.storefrontCfgID.empty() ? nullptr : Subbranch::GetStorefonrtConfig(model.storefrontCfgID);
    const ShopManagerCfg_Lv* row =
        style ? SubbranchShopManagerUtility::GetShopManagerConfigLevel(model.characterID, model.level)
              : nullptr;
    // The row is looked up only when a style was found, so testing the row also guards the use of
    // `style`.
    m_SuitMark->SetActive(row && row->SkillBenefitType == style->StoreType);
}

} // namespace quorin
