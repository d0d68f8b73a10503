#pragma once

#include "core/base/ISetData.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class Expatriates_Item;
class GoodsItems;
class Image;
class Text;
class UIButton;
struct ExpatriatesCfg;

/// A visitor offers to run an errand: where, how long, and what he brings back. Closing it declines.
class Pop_Expatriates : public PopBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    /// Told whether the offer was taken.
    void SetOnCloseCallBack(Callback<bool> callback) { OnClose_ = std::move(callback); }

private:
    FIELDS(BonusItems_, Topic_, Content_, Time_, YesBtn_, m_Portrait)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override { IsYes_ = false; }
    void Closed() override;
    void OnClickYes();

    std::vector<Ref<GoodsItems>> BonusItems_;
    Ref<Text> Topic_;
    Ref<Text> Content_;
    Ref<Text> Time_;
    Ref<UIButton> YesBtn_;
    /// The visitor himself.
    OptionalRef<Image> m_Portrait;

    Callback<bool> OnClose_;
    bool IsYes_ = false;
    std::string ReadID_;
};

/// The visitor is back: the first errand that is due, with its awards to claim.
class Pop_ExpatriatesGet : public PopBase {
private:
    FIELDS(m_Item)

    void Opened() override;

    Ref<Expatriates_Item> m_Item;
};

} // namespace quorin
