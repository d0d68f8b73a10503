#pragma once

#include "subbranch/rivals/Pop_SubbranchPK.h"
#include "subbranch/rivals/SubbranchPKDebrisDraw.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

class AnimationEventCall;
class Image;
class Text;
class UIButton;
class UITimerTraceInfo;
struct CustomerCfg;

/// One debris store's challenge: its attempts, its price, the faces of its rivals and its cards. The popup
/// and the duel's end call hold it, so that a retry from the defeat screen and the cards after a win work
/// on this store alone, whether or not its popup is still open.
class SubbranchDebrisStoreSession {
public:
    explicit SubbranchDebrisStoreSession(SubbranchCity city);

    SubbranchCity City() const { return m_City; }
    const std::vector<const CustomerCfg*>& Rivals() const { return m_Rivals; }
    SubbranchPKDebrisSession& Cards() { return m_Cards; }
    int HpPrice() const { return m_HpPrice; }

    /// The checks, one attempt and the stamina, and the duel. False when refused; the player was told.
    bool Start(const std::shared_ptr<SubbranchDebrisStoreSession>& self);
    /// The duel's result button.
    void OnDuelEnd(const std::shared_ptr<SubbranchDebrisStoreSession>& self, PKResultClickBtn button);

private:
    SubbranchCity m_City;
    std::string m_EnemyName;
    std::vector<std::string> m_RandomValue;
    std::vector<const CustomerCfg*> m_Rivals;
    SubbranchPKDebrisSession m_Cards;
    int m_HpPrice = 0;
};

/// A debris store: its rivals, the shards it can give, the attempts left and the challenge.
class Pop_SubbranchEnemyPKDebris : public PopBase {
public:
    static Ref<Pop_SubbranchEnemyPKDebris> Open(SubbranchCity city);
    /// Set from the developer panel: in a developer build every start finds one attempt left.
    static inline bool DebugFreePK = false;

private:
    FIELDS(m_NameText, m_GoodsAwards, m_MoreAwardGo, m_Button, m_PriceText, m_AttemptsText, m_RecoverText,
           shopmgrGp, m_RecoverCountdown)

    void OnEnable() override;
    void OnDisable() override;
    /// The attempts left, drawn with the wait for the next.
    void UpdateUI();
    void Btn_OnStart();
    void OpenMore();

    Ref<Text> m_NameText;
    std::vector<Ref<Image>> m_GoodsAwards;
    /// Opens every shard of the pool when it holds more than the preview.
    Ref<UIButton> m_MoreAwardGo;
    Ref<UIButton> m_Button;
    Ref<Text> m_PriceText;
    Ref<Text> m_AttemptsText;
    Ref<Text> m_RecoverText;
    std::vector<Ref<Image>> shopmgrGp;
    /// Writes the wait for the next attempt into `m_RecoverText`, once a second.
    Ref<UITimerTraceInfo> m_RecoverCountdown;
    std::shared_ptr<SubbranchDebrisStoreSession> m_Session;
};

/// One of the three shard cards.
class PKDebrisAwardItem : public GameBase {
public:
    void SetData(int index, const PKDebrisPoolCfg& row);
    void PlayChose();
    void PlayExit();
    const Ref<UIButton>& GetButton() const { return m_Button; }

private:
    FIELDS(m_Icon, m_NameText, m_RankImg, m_DebrisIcon, m_CountText, m_Button, m_Animator)

    Ref<Image> m_Icon;
    /// In the colour of the manager's rank, as his name is everywhere.
    Ref<Text> m_NameText;
    Ref<Image> m_RankImg;
    /// The shard's corner, in the colour of the rank.
    Ref<Image> m_DebrisIcon;
    Ref<Text> m_CountText;
    Ref<UIButton> m_Button;
    Ref<Animator> m_Animator;
};

/// After a won debris duel: three cards turn over one by one, and the player keeps one. It has no way out
/// but the pick.
class PKDebrisAwardChose : public PopBase {
public:
    static Ref<PKDebrisAwardChose> Open(std::shared_ptr<SubbranchDebrisStoreSession> session);
    PKClipNeed Need() const;

private:
    FIELDS(m_BgEventCall, m_BgAnimator, items, m_NoTouchGo, m_RefreshButton)

    void OnEnable() override;
    void OnDisable() override;
    void ShowItemAnim();
    void OnChose(int index);
    /// New cards for an advert, drawn with this game's weights.
    void Btn_Refresh();
    void Deal();

    Ref<AnimationEventCall> m_BgEventCall;
    Ref<Animator> m_BgAnimator;
    std::vector<Ref<PKDebrisAwardItem>> items;
    Ref<Node> m_NoTouchGo;
    Ref<UIButton> m_RefreshButton;
    std::shared_ptr<SubbranchDebrisStoreSession> m_Session;
    bool m_Revealed = false;
};

} // namespace quorin
