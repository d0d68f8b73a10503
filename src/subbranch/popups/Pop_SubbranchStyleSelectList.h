#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class Image;
class Text;
class UIButton;

NAMED_ENUM(EFloorStatus, Locked = 0, CanBuild = 1, AreadyBuild = 2)

/// A style that a floor may be built in.
struct SubbranchStorefrontStyleSelectViewModel {
    std::string storefrontID;
    int storefrontIndex = 0;
    std::string nameID;
    std::int64_t buildPrice = 0;
    std::string illustractionResName;
    /// The floor's furniture and people, shown small over the backdrop.
    std::string prefabName;
    int buildTime = 0;
    EFloorStatus floorStatus = EFloorStatus::Locked;
    bool isSpecial = false;

    /// The city's five styles and its special one; each stands on one floor of the city at most.
    static std::vector<SubbranchStorefrontStyleSelectViewModel> GetChildModels(SubbranchCity city, int floor);
};

/// One style of the list.
class SubbranchStorefrontStyleSelectView : public GameBase {
public:
    void Refresh(const SubbranchStorefrontStyleSelectViewModel& model);
    const Ref<UIButton>& GetBuildButton() const { return m_BuildButton; }
    const Ref<UIButton>& GetLockedButton() const { return m_LockedButton; }

private:
    FIELDS(m_MainIllustraction, m_BuildButton, m_LockedButton, m_BuildPrice, m_NameText, m_Looks)

    Ref<Image> m_MainIllustraction;
    Ref<UIButton> m_BuildButton;
    Ref<UIButton> m_LockedButton;
    Ref<Text> m_BuildPrice;
    Ref<Text> m_NameText;
    Ref<DisplayObjectGroup> m_Looks;
    std::string m_ShownPrefab;

    void ShowRoom(const std::string& prefabName, bool grey);
};

/// The styles in which a floor can be built, with their one price and build time.
class Pop_SubbranchStyleSelectList : public PopBase {
public:
    static Ref<Pop_SubbranchStyleSelectList> Open(SubbranchCity city, int floor);
    const std::vector<Ref<SubbranchStorefrontStyleSelectView>>& GetCells() const { return m_Storefronts; }

private:
    FIELDS(m_Storefronts)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnBuild(std::size_t cell);

    std::vector<Ref<SubbranchStorefrontStyleSelectView>> m_Storefronts;
    std::vector<SubbranchStorefrontStyleSelectViewModel> m_Shown;
    SubbranchCity m_City = SubbranchCity::ChengDu;
    int m_Floor = 0;
};

} // namespace quorin
