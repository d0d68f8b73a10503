#pragma once

#include "economy/operations/DoubledClaim.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace quorin {

class Image;
class PreinstallButton;
class ShareButton;
class SubbranchShopManagerFigure;
class Text;
class UIButton;

/// What a grant of a manager's shards brings to the reveal.
struct SubbranchFindShopManagerInfo {
    std::string goodsId;
    std::int64_t count = 0;
    bool isDebris = false;       ///< The manager was owned already and the shards went to the bag.
    bool isNormal = false;       ///< They came from elsewhere than the hiring screen.
    bool isDoubleDebris = false; ///< An advert may double them.
};

/// A new manager's résumé, or the shards of one already on the staff. It takes no tap until it has been
/// shown; then any tap closes it, and a new manager's résumé may be shared. Shards granted together are shown
/// one after the other.
class StackPop_SubbranchNewShopManagerUnlock : public StackPopBase {
public:
    /// Shows a manager after those already waiting to be shown.
    static Ref<StackPop_SubbranchNewShopManagerUnlock> Open(const std::string& shopManagerID,
                                                            const SubbranchFindShopManagerInfo& info);
    static Ref<StackPop_SubbranchNewShopManagerUnlock>
    ShowUnlockView(const std::string& shopManagerID, const SubbranchFindShopManagerInfo& info) {
        return Open(shopManagerID, info);
    }
    bool IsWaitingForTap() const { return m_CanClose; }

private:
    FIELDS(m_Topic, m_Card, m_Face, m_RankIcon, m_TextName, m_TextDes, m_Business, m_Negotiate, m_Management,
           m_SkillText, m_DebrisCard, m_DebrisFace, m_DebrisRank, m_CountText, m_Halo, m_CloseHintText,
           m_HintButton, m_Backdrop, m_DoubleBtn, m_NormalBtn, m_Figure, m_ShareButton)

    struct Pending {
        std::string id;
        SubbranchFindShopManagerInfo info;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Closed() override;
    void Play(const Pending& shown);
    Routine RevealManager();
    Routine RevealDebris(float wait, bool offerDouble);
    void ShowCloseHintText(std::string_view textID);
    void OnBackdrop();
    void OnNormalGet();
    void OnDoubleGet();

    Ref<Text> m_Topic;
    Ref<Node> m_Card;
    Ref<Image> m_Face;
    Ref<Image> m_RankIcon;
    Ref<Text> m_TextName;
    Ref<Text> m_TextDes;
    Ref<Text> m_Business;
    Ref<Text> m_Negotiate;
    Ref<Text> m_Management;
    Ref<Text> m_SkillText;
    Ref<Node> m_DebrisCard;
    Ref<Image> m_DebrisFace;
    Ref<Image> m_DebrisRank;
    Ref<Text> m_CountText;
    Ref<Image> m_Halo;
    Ref<Text> m_CloseHintText;
    Ref<UIButton> m_HintButton;
    Ref<UIButton> m_Backdrop;
    Ref<PreinstallButton> m_DoubleBtn;
    Ref<UIButton> m_NormalBtn;
    Ref<SubbranchShopManagerFigure> m_Figure;
    /// Shows once a new manager's card is told, and never with shards.
    Ref<ShareButton> m_ShareButton;
    Pending m_Shown;
    /// The shards shown, already in the bag, for the advert to give once more.
    std::shared_ptr<DoubledClaim<ClaimedGoods>> m_Claim;
    bool m_CanClose = false;
    Tween m_Pulse;
};

} // namespace quorin
