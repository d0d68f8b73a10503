/*
 * Walks the JSON files of the table folder as plain data and tests cells by the name of their
 * column, without using the typed row of each table. CheckReferences gives the files to one
 * ReferenceCheck, which goes down through rows and the rows nested in them. For a text cell, the
 * matching Reference supplies the function that tells whether the named row, text, asset or enum
 * value exists. Negative numbers are reported in columns that hold amounts. Lookups go through App
 * and LanguageManager, so tables, texts and assets must be ready first.
 */
#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/loading/JsonTableLoader.h"
#include "config/moba/MOBARuneEnum.h"
#include "config/people/CustomerCfgs.h"
#include "config/rules/RuleEnums.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "core/io/JsonUtil.h"
#include "core/language/LanguageManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "pack/PackFiles.h"
#include "pack/tables/TableChecks.h"

#include <regex>
#include <unordered_map>

namespace quorin {

namespace {

/// What the cells of some columns name.
struct Reference {
    /// Matches "List.Column" in a nested row and ".Column" in a row of the table itself.
    std::regex columns;
    // The noun for the fault message, as in: there is no sprite named "x".
    std::string_view what;
    // Gets the text of the cell. The templates below make one such function for each table, enum
    // or kind of asset.
    bool (*exists)(const std::string& name);
    // Lets a run that allows missing art skip this entry while the others stay in force.
    bool isArt = false;
};

template <class Table>
bool IsRowOf(const std::string& id) {
    return App::Get<Table>().FindConfig(id) != nullptr;
}

template <class Enum>
bool IsNameOf(const std::string& name) {
    return ParseEnum<Enum>(name).has_value();
}

template <AssetKind kKind>
bool IsAsset(const std::string& name) {
    return App::Get<Assets>().Has(kKind, name);
}

bool IsText(const std::string& id) {
    return LanguageManager::Instance().HasText(id);
}

// The order of the entries matters where two patterns fit one column: Affects.Type matches both
// the effect entry and the bare Type further down, and must be tested as an effect.
std::vector<Reference> MakeReferences() {
    // The pattern must match the whole column, and the dot pins the start of the name. Type
    // therefore fits ".Type" and "Conditions.Type" but not ".ActionType", which has an entry of
    // its own.
    const auto named = [](std::string_view columns) { return std::regex(Format(".*\\.({0})", columns)); };
    return {
        {named(".*NameID|.*DescriptionID|.*LanIDs?|.*LanguageID|.*TextID|.*ChatIDs.*|.*Description|"
               "DescriptionCurrent|DetailedDes|ExitTalk.|TagIDs|Topic|Title|Content1?|PopName|ButtonLanguage|"
               "Name|Des|GameStartIntroID|.*Text|.*Button|Button.Name|MOBATextBorad.*|.*InLadderGame|"
               "CafeNames|TargetsBarName|UnlockHint|ItemName|Introduce"),
         "text", IsText},
        {named("ItemIcon|Icon|IconName|.*ResName|PosterName|Illustrac?tion.*Name|GameStartTitleWordsPic"),
         "sprite", IsAsset<AssetKind::Sprite>, true},
        {named(".*Prefab|PrefabName"), "template", IsAsset<AssetKind::Template>, true},
        {named(".*GoodsID.?|Goodsid|MayGetGoods|NeedConsumeID.|DebrisID|AwardType.?|DefaultShopManager"),
         "bag item", IsRowOf<InBagItemCfgs>},
        {named("LikeGameIDs|DefaultGameIDs"), "PC game", IsRowOf<PcGameCfgs>},
        {named("DefaultDecorationsIDs|HallDecFind"), "decoration", IsRowOf<HallDecoratCfgs>},
        {named("DefaultESportsAreaIDs|NextStateID"), "area state", IsRowOf<ESportsAreaCfgs>},
        {named("UnlockBranchCondition"), "tournament", IsRowOf<ESportsMatchCfgs>},
        {named("LotteryIDs"), "prize", IsRowOf<VipGameLotteryCfgs>},
        {named("CharacterID|PersonID"), "customer", IsRowOf<CustomerCfgs>},
        {named("AllowStorefrontID|SpecialStorefrontID"), "floor style", IsRowOf<StorefrontCfgs>},
        {named("EnemyIds"), "rival manager", IsRowOf<EnemyShopMgrCfgs>},
        {std::regex(R"(EnemyCfgs\.PKID|.*\.PkDebrisEnemyID)"), "duel", IsRowOf<BranchPKCfgs>},
        {std::regex(R"(Affects\.Type)"), "effect", IsNameOf<AffectTypeEnum>},
        {named("Type|.*ConditionType.?|CondType.?|LevelUpType|UpConditions|LevelUpcondition"), "condition",
         IsNameOf<ConditionTypeEnum>},
        {named("ActionType"), "action", IsNameOf<ActionConditionTypeEnum>},
        {named("DecType|HallDecTagEnumsOrder"), "slot", IsNameOf<HallDecorateTypeEnum>},
        {named("AreaType|TargetAreaType"), "area", IsNameOf<ESportsAreaTypeEnum>},
        {named("SponsorType"), "kind of sponsor", IsNameOf<ESportsSponsorType>},
        {named("RuneType"), "rune", IsNameOf<MOBARuneEnum>},
    };
}

class ReferenceCheck {
public:
    ReferenceCheck(TableFaults& faults, bool allowMissingArt)
        : m_Faults(faults), m_AllowMissingArt(allowMissingArt) {}

    void CheckTable(const std::filesystem::path& file) {
        const std::string table = file.stem();
        // Kept in a local because the loop below reads its rows by reference.
        const Value document = JsonUtil::Parse(ReadWholeFile(file));
        for (const Value& row : document.At(JsonTableLoader::RowsKey(table)).AsList()) {
            // A row without an ID is still checked; its faults then carry only the name of the
            // table.
            const Value* id = row.Find("ID");
            CheckRow({table, id ? std::string_view(id->AsString()) : ""}, "", row);
        }
    }

private:
    // Calls itself for nested rows with the key of the list that holds them, not the full path. An
    // Awards list with a GoodsID cell gives the column "Awards.GoodsID" at whatever depth it lies,
    // while place stays the outermost row.
    void CheckRow(TableFaults::Row place, const std::string& list, const Value& row) {
        for (const auto& [key, cell] : row.AsMap()) {
            // A single cell is viewed as a list of one, so the loop below serves both shapes.
            const std::span values = cell.IsList() ? std::span(cell.AsList()) : std::span(&cell, 1);
            for (const Value& value : values) {
                if (value.IsMap())
                    CheckRow(place, key, value);
                else
                    CheckNumber(place, key, value);
                // An empty text names nothing and passes as an unused cell.
                if (value.IsString() && !value.AsString().empty())
                    CheckCell(place, list + "." + key, value.AsString());
            }
        }
    }

    /// A count or price below zero is a slip of the keyboard: the bag takes a negative count for its size,
    /// and a negative price lets a player who lacks the money buy.
    void CheckNumber(TableFaults::Row place, const std::string& column, const Value& value) {
        // The plain search for a dash spares the regex for nearly all texts. The whole text must
        // then be a number: "-5" and "-1.5" count as negative, "3-5" and an id with a dash do not.
        const bool isNegative = (value.IsNumber() && value.AsDouble() < 0) ||
                                (value.IsString() && value.AsString().find('-') != std::string::npos &&
                                 std::regex_match(value.AsString(), m_NegativeNumber));
        if (isNegative)
            m_Faults.Expect(!std::regex_match(column, m_Amount), place,
                            "{0} is an amount and must not be negative", column);
    }

    void CheckCell(TableFaults::Row place, const std::string& column, const std::string& name) {
        const Reference* reference = ReferenceOf(column);
        if (reference && !(reference->isArt && m_AllowMissingArt))
            m_Faults.Expect(reference->exists(name), place, "there is no {0} named \"{1}\"", reference->what,
                            name);
    }

    const Reference* ReferenceOf(const std::string& column) {
        // try_emplace stores null for a new column. A column without a reference keeps that null,
        // so it is not matched against the patterns again either.
        const auto [known, isNew] = m_ByColumn.try_emplace(column);
        if (isNew) {
            const auto matches = [&](const Reference& each) {
                return std::regex_match(column, each.columns);
            };
            known->second = FirstRow(m_References, matches);
        }
        return known->second;
    }

    TableFaults& m_Faults;
    bool m_AllowMissingArt;
    // m_ByColumn holds pointers into this vector, so it must not grow or be reordered once the
    // checks have begun.
    std::vector<Reference> m_References = MakeReferences();
    std::regex m_NegativeNumber{R"(\s*-\d+(\.\d*)?\s*)"};
    // Finds the word anywhere in the column name, with case: GoodsCount and BuyConsumes both
    // match.
    std::regex m_Amount{".*(Count|Coin|Price|Cost|Consume|Award|Num|Exp|Members).*"};
    std::unordered_map<std::string, const Reference*> m_ByColumn;
};

} // namespace

void CheckReferences(TableFaults& faults, bool allowMissingArt) {
    // One object serves the whole folder, so the patterns are compiled once and the columns found
    // in one file are known in the next.
    ReferenceCheck check(faults, allowMissingArt);
    for (const std::filesystem::path& file : ListFiles(faults.GetFolder(), ".json"))
        check.CheckTable(file);
}

} // namespace quorin
