#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "core/base/GameBase.h"
#include "engine/base/Callback.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rivals/SubbranchPKModel.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/views/WindowBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class DisplayObjectGroup;
class Image;
class Text;
class UIButton;
struct EnemyShopMgrCfg;

/// One store's button on its spot of the city picture: its front, its name plate and its state.
class SubbranchEnemyStoreMapItemView : public GameBase {
public:
    SubbranchCityPlace PlaceType() const { return m_Place; }
    void SetPlace(SubbranchCityPlace place) { m_Place = place; }
    const Ref<UIButton>& GetButton() const { return m_Button; }

    void SetInit(std::string_view name, std::string_view icon, Callback<> onClick);
    /// Shows the state at once; `UpdateAnimState` plays the change to it a moment later.
    void SetState(EnemyStoreState state, bool isSpecialPlace);
    void UpdateAnimState(EnemyStoreState state, bool isSpecialPlace);
    /// What the state chip says: the price, the income, or nothing.
    void SetNote(std::string_view note);

private:
    FIELDS(m_Place, m_NameText, m_NoteText, m_Button, m_CityIcon, m_Looks, m_Animator)

    SubbranchCityPlace m_Place = SubbranchCityPlace::Null;
    Ref<Text> m_NameText;
    Ref<Text> m_NoteText;
    Ref<UIButton> m_Button;
    Ref<Image> m_CityIcon;
    Ref<DisplayObjectGroup> m_Looks;
    Ref<Animator> m_Animator;
};

/// A city's spots: the buttons of its template, in the order they stand.
class EnemyStoreMapCities : public GameBase {
public:
    const std::vector<Ref<SubbranchEnemyStoreMapItemView>>& Views() const {
        return m_SubbranchEnemyStoreMapItemViews;
    }

private:
    void OnBuilt() override;
    std::vector<Ref<SubbranchEnemyStoreMapItemView>> m_SubbranchEnemyStoreMapItemViews;
};

/// The rival stores of one city on its picture, the debris store among them, and what the bought ones
/// have earned.
class Window_SubbranchEnemyStoreMapView : public WindowBase {
public:
    static Ref<Window_SubbranchEnemyStoreMapView> Find();

    void Open() override;
    void InitCity(Node& cityGroup);
    void SetBackButton(Callback<> onClick);
    void SetAwardInfo(std::int64_t cur, std::int64_t max);
    void SetMap(SubbranchCity city);
    Ref<SubbranchEnemyStoreMapItemView> GetView(std::string_view placeNameStr);
    Ref<SubbranchEnemyStoreMapItemView> GetViewByIndex(int index) const;

private:
    FIELDS(m_Background, m_Landmark, m_Title, m_BackFlagship, m_GetAward, m_GetAwardUIEff, m_EnemyAewardInfo,
           m_CityGroupCotent)

    void OnEnable() override;
    void OnDisable() override;
    void OnCollect();
    Routine Tick();

    Ref<Image> m_Background;
    Ref<Image> m_Landmark;
    Ref<Text> m_Title;
    Ref<UIButton> m_BackFlagship;
    Ref<UIButton> m_GetAward;
    /// Shown while nothing has been earned.
    Ref<Node> m_GetAwardUIEff;
    Ref<Text> m_EnemyAewardInfo;
    Ref<Node> m_CityGroupCotent;
    Ref<Node> m_CityGroupInstance;
    std::vector<Ref<SubbranchEnemyStoreMapItemView>> m_SubbranchEnemyStoreMapItemViews;
    std::map<SubbranchCityPlace, Ref<SubbranchEnemyStoreMapItemView>> m_PlaceDic;
};

} // namespace quorin
