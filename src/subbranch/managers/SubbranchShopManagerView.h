#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;
struct ShopManagerCfg;

/// How a manager's rank looks: the frame of his portrait and the colour of his name.
namespace SubbranchShopManagerLooks {
/// Empty outside the four ranks.
std::string RankSprite(int rank);
/// The rank's sprite, or that of the nearest of the four ranks.
std::string NearestRankSprite(int rank);
/// The shard's corner mark; empty outside the four ranks.
std::string DebrisSprite(int rank);
/// Clear outside the four ranks.
Color RankColor(int rank);
/// The glow behind a newly hired manager.
Color RankEffColor(int rank);
/// "Business:12", the value lit, as the player's language writes it.
std::string AttributeText(std::string_view name, int value);
/// "Lv.3", as the player's language writes it.
std::string LevelText(int level);
/// The name's text in the rank's colour.
std::string ColouredName(const std::string& text, int rank);
} // namespace SubbranchShopManagerLooks

/// One manager in a list: owned or not, where he works, and whether his next level is paid for.
struct SubbranchShopManagerViewModel {
    bool isNull = false; ///< An empty place at the end of a row.
    int level = 0;       ///< The owned level; 0 for a manager not owned.
    std::string characterID;
    bool isLocking = false; ///< Not owned.
    std::string name;       ///< Already the language's text.
    int rank = 0;
    std::string iconResName;
    bool isUsing = false;
    bool canLevelUp = false;
    /// The style of the floor the list chooses for, whose trade a suited manager serves.
    std::string storefrontCfgID;

    static SubbranchShopManagerViewModel GetNull() { return {.isNull = true}; }
    static SubbranchShopManagerViewModel Of(const ShopManagerCfg& config, std::string storefrontCfgID = {});
};

namespace SubbranchShopManagerLines {
/// The managers in rows of three: owned ones from the highest rank down, each rank by level, then the
/// others from the highest rank down in the order they came; ranks outside 0..3 are left out and the last
/// row is filled with empty places.
std::vector<SubbranchShopManagerViewModel> Convert(const std::vector<SubbranchShopManagerViewModel>& models);
/// Every manager of the table, as `Convert` orders them.
std::vector<SubbranchShopManagerViewModel> AllManagers(const std::string& storefrontCfgID = {});
} // namespace SubbranchShopManagerLines

/// A manager's card in a list: his face in the frame of his rank, his name and level, and marks for a
/// manager at work, one whose next level is paid for, and one who suits the floor.
class SubbranchShopManagerView : public GameBase {
public:
    void RefreshView(const SubbranchShopManagerViewModel& model);
    const SubbranchShopManagerViewModel& GetModel() const { return m_Model; }
    UIButton& GetButton() const { return *m_Button; }
    /// The bag holds every goods of the manager's next level-up.
    static bool CheckIsFullConsumItem(const std::string& id);

private:
    FIELDS(m_RankIcon, m_CharacterIcon, m_NameText, m_LevelText, m_IsUsing, m_CanLevelUp, m_SuitMark,
           m_Button)

    void SetSuitMark(const SubbranchShopManagerViewModel& model);

    Ref<Image> m_RankIcon;
    Ref<Image> m_CharacterIcon;
    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Node> m_IsUsing;
    Ref<Node> m_CanLevelUp;
    Ref<Node> m_SuitMark;
    Ref<UIButton> m_Button;
    SubbranchShopManagerViewModel m_Model;
};

} // namespace quorin
