#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "engine/base/Callback.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rules/Subbranch.h"

#include <map>
#include <string>
#include <vector>

namespace quorin {

struct EnemyShopMgrCfg;

/// What a button of the map stands for.
struct SubbranchEnemyStoreMapItemViewModel {
    SubbranchCity city = SubbranchCity::ChengDu;
    /// The store's index, or the debris store's.
    int index = 0;
    EnemyStoreState State = EnemyStoreState::Lock;
    std::string nameID;
    std::string resSpriteName;
    std::string lockMessageID;
    SubbranchCityPlace cityPlace = SubbranchCityPlace::Null;
};

/// Opens a city's rival-store map and keeps its buttons in step with wins and purchases. One per game.
class SubbranchEnemyStoreMapViewController {
public:
    static SubbranchEnemyStoreMapViewController& Instance();

    /// `onReadyClosePrev` closes the screen that the map replaces; `showCall` runs once the map shows.
    void OpenView(SubbranchCity city, Callback<> onReadyClosePrev = {}, Callback<> showCall = {});
    void CloseView();
    /// Back to the flagship; `call` runs as it starts to load.
    void GoToFlagship(Callback<> call = {});
    /// Shows a button's new state after a win or a purchase; the records are the caller's.
    void RefreshEnemyStore(SubbranchCity city, int index, EnemyStoreState state);
    void RefreshTheCityEnemyTotalAward();
    /// Shows every store of an open map, and the income, as the records stand now.
    void RefreshAll();
    /// The rivals' faces of the debris store, in a new order.
    void ReSortCus();
    const std::vector<const EnemyShopMgrCfg*>& CusList();
    SubbranchCity City() const { return m_city; }

private:
    void CreateAllEnemyStore();
    void CreateEnemyStore(int index);
    void CreateSpecialPlace(int unlockIndex);
    void OnClick(const SubbranchEnemyStoreMapItemViewModel& model);
    void Show(const std::string& key);

    SubbranchCity m_city = SubbranchCity::ChengDu;
    std::map<std::string, SubbranchEnemyStoreMapItemViewModel> m_EnemyStoreDic;
    std::vector<const EnemyShopMgrCfg*> cusList;
    bool m_Shuffled = false;
};

} // namespace quorin
