#pragma once

#include "core/enums/HallEnums.h"
#include "ui/pages/IScrollViewItem.h"
#include "ui/popups/StackPopBase.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class PCComponentRect;
class RecyclingList;
class Text;
struct PcComponentCfg;
struct PcComponentUserDataArgs;

/// One row of the model list: a component card that plays "Append" when it is new.
class PcComponentDyncScrollViewItem : public GameBase, public IScrollViewItem {
public:
    /// Takes a `PcComponentCfg` row; anything else is passed over.
    void UpdateItem(int index, const std::any& data) override;
    void UpdateItem();
    void PlayAppendAnim();

    const std::string& ReadID() const { return ReadID_; }
    PCComponentRect& GetRect() const { return *Rect_; }

private:
    FIELDS(Rect_, Animator_)

    Ref<PCComponentRect> Rect_;
    OptionalRef<Animator> Animator_;
    std::string ReadID_;
};

/// The models of one component: those owned and outgrown, and the next one to buy.
class StackPop_GetNewPcComponent : public StackPopBase {
public:
    void SetData(PCComponentTypeEnum compType);
    int GetItemCount() const;
    /// Counts the models again and, for a new one, glides to it and lets it appear.
    void UpdateScollView(const std::string& newItemID);

    /// The rows in view, in list order.
    std::vector<Ref<PcComponentDyncScrollViewItem>> GetShownItems() const;
    RecyclingList& GetScrollView() const { return *ScrollView_; }

private:
    FIELDS(Topic_, ScrollView_)

    PopName ParentPop() const override { return PopName::Pop_PCLevelUp; }
    void Opened() override;

    Ref<Text> Topic_;
    Ref<RecyclingList> ScrollView_;
    std::vector<const PcComponentCfg*> m_Comps;
    PCComponentTypeEnum m_Type = PCComponentTypeEnum::Nil;
};

} // namespace quorin
