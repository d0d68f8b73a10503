#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "core/enums/HallEnums.h"

#include <string>

namespace quorin {

class DisplayObjectGroup;
class Image;
class Text;
class UIButton;
struct OnPCComponentLevelUpArgs;
struct PcComponentCfg;

/// One model of a PC component: its picture, name, year and whether it is in use. A card with a type follows
/// the model that the cafe owns; one without shows the model that it is given. Every part is optional.
class PCComponentRect : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    /// A typed card takes the model of the owned level.
    void SelfUpdate();

    static std::string GetName(const PcComponentCfg& config, bool nameShowPrefix);

    PCComponentTypeEnum GetComponentType() const { return PCComponentType_; }
    const std::string& GetReadID() const { return ReadID_; }
    Ref<UIButton> GetOpenNewPcComponent() const { return OpenNewPcComponent_; }
    Ref<UIButton> GetOpenComponentInfo() const { return OpenComponentInfo_; }
    Ref<UIButton> GetOpenRankList() const { return OpenRankList_; }

    /// As last shown.
    PCComponentUIStateEnum state = PCComponentUIStateEnum::Nil;

private:
    FIELDS(Icon_, Name_, Description_, Year_, m_Level, m_NameShowPrefix, PCComponentType_, PurchaseState_,
           m_LevelUpIcon, OpenNewPcComponent_, OpenComponentInfo_, OpenRankList_)

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelUp(const OnPCComponentLevelUpArgs&) { SelfUpdate(); }
    void UpdateItem();
    void UpdateLevelUpIcon();

    void OpenNewComponents() const;
    void OpenComponentInfo() const;
    static void OpenRankList();

    OptionalRef<Image> Icon_;
    OptionalRef<Text> Name_;
    OptionalRef<Text> Description_;
    OptionalRef<Text> Year_;
    OptionalRef<Text> m_Level;
    bool m_NameShowPrefix = false;
    PCComponentTypeEnum PCComponentType_ = PCComponentTypeEnum::Nil;
    /// Children named after `PCComponentUIStateEnum`.
    OptionalRef<DisplayObjectGroup> PurchaseState_;
    /// Shines now and then while a better model is to be had.
    OptionalRef<Image> m_LevelUpIcon;
    OptionalRef<UIButton> OpenNewPcComponent_;
    OptionalRef<UIButton> OpenComponentInfo_;
    OptionalRef<UIButton> OpenRankList_;

    std::string ReadID_;
};

} // namespace quorin
