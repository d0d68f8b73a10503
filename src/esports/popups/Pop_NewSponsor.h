#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "economy/goods/Goods.h"
#include "engine/scene/Routine.h"
#include "ui/popups/PopBase.h"

#include <vector>

namespace quorin {

class Animator;
class GoodsItemsGroup;
class PreinstallButton;
class UIButton;
class UITimerTraceInfo;

/// The red dot on the HUD's sponsor button: a free sponsor is there to be had, with no wait before it.
class SponsorReadyDot : public GameBase {
private:
    FIELDS(m_Dot)

    void OnEnable() override;
    Routine Watch();

    Ref<Node> m_Dot;
};

/// Lists every goods that a kind of sponsor can give.
class Sponsor_MagnifyingGlass : public GameBase {
private:
    FIELDS(Button_, SponsorType_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<UIButton> Button_;
    ESportsSponsorType SponsorType_ = ESportsSponsorType::Null;
};

/// One offer of the sponsor page: its button, its glass and, for the ordinary one, the wait.
class NewSponsor_Item : public GameBase {
public:
    PreinstallButton& GetMainButton() const { return *MainButton_; }
    UITimerTraceInfo& GetItemCD() const { return *ItemCD_; }

private:
    FIELDS(MainButton_, Glass_, ItemCD_)

    Ref<PreinstallButton> MainButton_;
    Ref<Sponsor_MagnifyingGlass> Glass_;
    Ref<UITimerTraceInfo> ItemCD_;
};

/// The reveal of three sponsor gifts, granted already. They are shown when the player taps it away.
struct ESportsSponsorAnimationPlayInfo {
    ESportsSponsorType sponsorType = ESportsSponsorType::Null;
    /// Runs when the player taps the reveal away.
    Callback<> callBack;
};

class ESportsSponsorAnimation : public GameBase {
public:
    using PlayInfo = ESportsSponsorAnimationPlayInfo;
    static constexpr const char* AnimParam_Bool_ShowSponsor = "ShowSponsor";
    static constexpr const char* AnimParam_Int_SponsorType = "SponsorType";

    void PlaySponsorAnim(PlayInfo playInfo);
    /// Takes the gifts as a tap would: the reveal goes, and its close action runs once.
    void Accept();
    void ToggleVisible(bool visible);
    GoodsItemsGroup& GetGoodsItems() const { return *GoodsItems_; }
    Ref<UIButton> GetCloseRange() const { return CloseSponsorClickRange_; }

private:
    FIELDS(MainAnimator_, CloseSponsorClickRange_, GoodsItems_)

    void OnEnable() override;
    void OnDisable() override;
    Routine IShow();

    Ref<Animator> MainAnimator_;
    Ref<UIButton> CloseSponsorClickRange_;
    Ref<GoodsItemsGroup> GoodsItems_;
    PlayInfo Info_;
};

/// The sponsors: an ordinary one, free a few times a day and then for an advert, with a wait after each; and
/// an exclusive one that every few ordinary ones unlock.
class Pop_NewSponsor : public PopBase {
public:
    static Ref<Pop_NewSponsor> Open();

    void UpdateItem();
    NewSponsor_Item& GetNormalSponsor() const { return *NormalSponsor_; }

private:
    FIELDS(NormalSponsor_, SpecialSponsor_, ESportsSponsorAnimation_, m_ShowIfFreeTimes0)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;
    void UpdateNormal();
    void UpdateSpecial();
    void OnClickNormal();
    void OnClickSpecial();
    void ClaimNormal();
    void Claim(const std::vector<DefaultGoods>& goods, ESportsSponsorType type);

    Ref<NewSponsor_Item> NormalSponsor_;
    Ref<NewSponsor_Item> SpecialSponsor_;
    Ref<ESportsSponsorAnimation> ESportsSponsorAnimation_;
    Ref<Node> m_ShowIfFreeTimes0;
};

} // namespace quorin
