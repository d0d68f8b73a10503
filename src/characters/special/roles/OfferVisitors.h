#pragma once

#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "economy/goods/Goods.h"
#include "engine/base/Callback.h"

namespace quorin {

class Pop_SpCus_BringGoods;
class Pop_SpCus_Salesman;

/// Comes to the visitors' spot, waits under an exclamation mark, and makes an offer for an advert. Nobody
/// can tap him away.
class SpecialCustomer_OfferVisitor : public SpecialCustomer_Overwrite_Template {
protected:
    /// Leaves by his own way, without counting as sent off.
    void Exit(bool sayGoodbye = true);
};

/// Brings a group of customers in for an advert.
class SpecialCustomer_Overwrite_DaoYou : public SpecialCustomer_OfferVisitor {
public:
    static constexpr const char* TARGER_ID = "special_cus_2002";
    std::string ID() const override { return TARGER_ID; }

private:
    void OnBorn() override { Run(IGuiderEnter()); }
    Routine IGuiderEnter();
    Routine IGuideAction();
};

/// A live-stream seller: tapped, he offers his goods for an advert, and is seen off whatever comes of it.
class SpecialCustomer_LiveStreamSeller : public SpecialCustomer_OfferVisitor {
protected:
    /// Queues his popup with his offer.
    virtual Ref<Pop_SpCus_BringGoods> OpenOffer(Callback<> onClosed) const = 0;

private:
    void OnBorn() override { Run(ILoop()); }
    Routine ILoop();
};

/// The live-stream seller of the cafe's own goods: coins by the hall's income, and members.
class SpecialCustomer_Overwrite_DaiHuo : public SpecialCustomer_LiveStreamSeller {
public:
    static constexpr const char* TARGER_ID = "special_cus_2003";
    std::string ID() const override { return TARGER_ID; }
    static std::vector<DefaultGoods> GetAward();
    static Ref<Pop_SpCus_BringGoods> OpenPopup(Callback<> onClosed);

private:
    Ref<Pop_SpCus_BringGoods> OpenOffer(Callback<> onClosed) const override {
        return OpenPopup(std::move(onClosed));
    }
};

/// The live-stream seller of gear, whose goods follow the team's progress in e-sports.
class SpecialCustomer_Overwrite_DaiHuo2 : public SpecialCustomer_LiveStreamSeller {
public:
    static constexpr const char* TARGER_ID = "special_cus_2008";
    std::string ID() const override { return TARGER_ID; }
    static std::vector<DefaultGoods> GetAward();
    static Ref<Pop_SpCus_BringGoods> OpenPopup(Callback<> onClosed);

private:
    Ref<Pop_SpCus_BringGoods> OpenOffer(Callback<> onClosed) const override {
        return OpenPopup(std::move(onClosed));
    }
};

/// Brings a parcel of coins, which he hands over for an advert.
class SpecialCustomer_Overwrite_SongHuoYuan : public SpecialCustomer_OfferVisitor {
public:
    static constexpr const char* TARGER_ID = "special_cus_2005";
    std::string ID() const override { return TARGER_ID; }
    static std::vector<DefaultGoods> GetAward();
    static Ref<Pop_SpCus_Salesman> OpenPopup(Callback<> onClosed);

private:
    void OnBorn() override { Run(ILoop()); }
    Routine ILoop();
};

} // namespace quorin
