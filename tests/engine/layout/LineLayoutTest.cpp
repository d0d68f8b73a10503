#include "engine/layout/LayoutElement.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class LineLayoutTest : public AppTest {
protected:
    /// Where each member begins, from the row's left edge, and how wide it is.
    std::pair<float, float> Span(std::string_view name) const {
        const Node& member = *m_Row.Find(name);
        return {member.GetWorldRect().min.x - m_Row.GetWorldRect().min.x, member.GetSize().x};
    }

    void ExpectSpans(const std::vector<std::tuple<std::string_view, float, float>>& spans) const {
        for (const auto& [name, left, width] : spans) {
            SCOPED_TRACE(name);
            EXPECT_FLOAT_EQ(Span(name).first, left);
            EXPECT_FLOAT_EQ(Span(name).second, width);
        }
    }

    Node& m_Row = App::Get<Assets>().GetTemplate("LayoutRow").Instantiate();
};

// The spare room is 450 - 204 = 246 at first: a quarter to Wide, three to Wider, from the right end.
TEST_F(LineLayoutTest, ARowSharesWhatIsLeftOverAndFollowsEveryChangeOfItsMembers) {
    RunFrames();
    ExpectSpans({{"Nest", 20, 44},
                 {"Asked", 74, 70},
                 {"Wider", 154, 184.5f},
                 {"Wide", 348.5f, 61.5f},
                 {"Fixed", 420, 50}});
    EXPECT_FLOAT_EQ(Span("Loose").first, 420);

    // A member that asks for less and one that leaves give the flexible ones more, in the next frame.
    m_Row.Find("Asked")->Get<LayoutElement>()->SetPreferredSize({20, -1});
    m_Row.Find("Fixed")->SetActive(false);
    RunFrames();
    ExpectSpans({{"Nest", 20, 44}, {"Asked", 74, 20}, {"Wider", 104, 267}, {"Wide", 381, 89}});

    // So does a member of the nested row, which the nest measures again.
    m_Row.Find("Nest/B")->SetSize({4, 10});
    RunFrames();
    ExpectSpans({{"Nest", 20, 24}, {"Asked", 54, 20}, {"Wider", 84, 282}, {"Wide", 376, 94}});
}

} // namespace
} // namespace quorin
