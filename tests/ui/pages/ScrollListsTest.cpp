/*
 * Checks paging by buttons and the filling of rows in scrolling lists. The pager tests build a
 * five-page list, press its Left or Right button, let time run, then compare the pages reported
 * through onSelectPage with the offset at which the list came to rest. The row test needs no
 * template: it fills a hand-built row directly and reads back what its cells were told.
 */
#include "engine/assets/Assets.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/pages/ScrollViewRows.h"
#include "ui/pages/ScrollViewSelectablePage.h"

namespace quorin {
namespace {

class ScrollListsTest : public AppTest {
protected:
    /// A pager on page `start` of five.
    ScrollViewSelectablePage& MakePager(const char* name, int start) {
        Node& node = App::Get<Assets>().GetTemplate(name).Instantiate();
        ScrollViewSelectablePage& pager = *node.Get<ScrollViewSelectablePage>();
        // The cells are left blank on purpose: only the count of five matters for paging.
        List(pager).SetSource(node, [] { return 5; }, [](int, Node&) {});
        List(pager).Refresh();
        RunFrames();
        pager.onSelectPage.Add(&node, [this](int page) { m_Reported.push_back(page); });
        pager.FocusAt(start);
        // Whatever was reported while moving to the start page is dropped, so a test sees only
        // what its own presses cause.
        m_Reported.clear();
        return pager;
    }

    static RecyclingList& List(const ScrollViewSelectablePage& pager) {
        return *pager.GetNode().Find("List")->Get<RecyclingList>();
    }

    static void Press(const ScrollViewSelectablePage& pager, const char* button) {
        pager.GetNode().Find(button)->Get<UIButton>()->Click();
    }

    std::vector<int> m_Reported;
};

TEST_F(ScrollListsTest, TurnsPagesAndWrapsAroundOnlyIfItRepeats) {
    struct Case {
        const char* pager;
        int start;
        const char* button;
        std::vector<int> reported;
        int shownPage;
    };
    // At an end, the plain pager reports nothing and stays, while the repeating one goes from 0 to
    // 4 and from 4 to 0.
    for (const Case& turn :
         {Case{"PagerOfFive", 0, "Left", {}, 0}, Case{"PagerOfFive", 4, "Right", {}, 4},
          Case{"PagerOfFive", 2, "Right", {3}, 3}, Case{"RepeatingPagerOfFive", 0, "Left", {4}, 4},
          Case{"RepeatingPagerOfFive", 4, "Right", {0}, 0}}) {
        SCOPED_TRACE(testing::Message() << turn.pager << " " << turn.start << " " << turn.button);
        ScrollViewSelectablePage& pager = MakePager(turn.pager, turn.start);
        Press(pager, turn.button);
        RunSeconds(0.3);
        EXPECT_EQ(m_Reported, turn.reported);
        EXPECT_FLOAT_EQ(List(pager).GetOffset(), List(pager).OffsetOf(turn.shownPage));
        pager.GetNode().DestroyNow();
    }
}

TEST_F(ScrollListsTest, ASecondTapBeforeThePageHasComeToRestPagesOn) {
    ScrollViewSelectablePage& pager = MakePager("PagerOfFive", 0);
    Press(pager, "Right");
    RunSeconds(0.1);
    Press(pager, "Right");
    RunSeconds(0.3);
    // The second press comes 0.1 s after the first, so page 1 is passed without a report and only
    // the page where the list rests is heard.
    EXPECT_EQ(m_Reported, std::vector{2});
    EXPECT_FLOAT_EQ(List(pager).GetOffset(), List(pager).OffsetOf(2));
}

TEST_F(ScrollListsTest, ACellBeyondItsRowsDataIsToldItHasNone) {
    struct Cell : Component, IScrollViewItem {
        void UpdateItem(int index, const std::any& data) override {
            shown = data.has_value() ? Format("{0}:{1}", index, std::any_cast<int>(data))
                                     : Format("{0}:-", index);
        }
        std::string shown;
    };
    Node& row = Node::Create("Row");
    ScrollViewSubGroup& group = row.Add<ScrollViewSubGroup>();
    std::vector<Ref<Cell>> cells;
    for (int index = 0; index < 4; ++index)
        cells.emplace_back(Node::Create("Cell", row).Add<Cell>());

    // The 7 is the row's own index. The cells are told their place within the row, 0 to 3, and the
    // fourth, with three items of data, gets an empty value.
    group.UpdateItem(7, ItemDatas{10, 11, 12});
    std::string shown;
    for (const Ref<Cell>& cell : cells)
        shown += cell->shown + " ";
    EXPECT_EQ(shown, "0:10 1:11 2:12 3:- ");
    EXPECT_EQ(group.CurrentRenderingDataIndex(), 7);
}

} // namespace
} // namespace quorin
