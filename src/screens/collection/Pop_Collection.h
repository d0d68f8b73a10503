#pragma once

#include "core/base/ISetData.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/popups/PopBase.h"
#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class CollectionInfoBoard;
class Text;

/// The album: every kind of customer, and every trophy won. Its pages are its sub pages, trophies second.
class Pop_Collection : public PopBase {};

/// Every kind of customer, three to a row in album order; the ones who have never come are shapes.
class Collection_SubPage_1 : public BaseSubPage {
private:
    FIELDS(m_TextCusTag)

    ItemDatas ProvideDatas() override;
    void OnPageSelected() override;
    void TogglePageEnable(bool isOn) override;

    Ref<Text> m_TextCusTag;
};

/// The trophies of the tournaments won, two to a row, with the day of the first win.
class Collection_SubPage_2 : public BaseSubPage {
private:
    FIELDS(m_TextTrophyTag, m_ShowIfEmpty)

    ItemDatas ProvideDatas() override;
    void OnPageSelected() override;
    void TogglePageEnable(bool isOn) override;

    Ref<Text> m_TextTrophyTag;
    Ref<Node> m_ShowIfEmpty;
};

/// One customer's card, over the album.
class StackPop_Collection : public StackPopBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(m_CollectionInfoBoard)

    Ref<CollectionInfoBoard> m_CollectionInfoBoard;
};

} // namespace quorin
