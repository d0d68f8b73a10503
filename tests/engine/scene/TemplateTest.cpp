/*
 * Builds a small dial from a template and checks how its data becomes nodes, fields and
 * references, how a clone's references are redirected and which errors Check reports. The last
 * test takes plain records through the same kind of field lists, to a value and back.
 */
#include "engine/scene/Template.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Register.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using Map = Value::Map;
using List = Value::List;

// Asleep follows Angry and so has the value 11, which differs from its position in the list.
NAMED_ENUM(GaugeMood, Calm, Angry = 10, Asleep)

class GaugeBase : public Component {
public:
    virtual void Measure() = 0;

    FIELDS(m_Mood)
    GaugeMood m_Mood = GaugeMood::Calm;
};

class Gauge : public GaugeBase {
public:
    void Measure() override {}

    // The data must name this node, while marks, twin and the inherited mood may be left out.
    Ref<Node> Needle_;
    std::vector<Ref<Node>> marks;
    OptionalRef<Gauge> twin;

private:
    FIELDS(Needle_, marks, twin)
};

REGISTER_COMPONENT(GaugeBase)
REGISTER_COMPONENT(Gauge)

Template GaugeTemplate(Map fields) {
    // The margins run left, top, right, bottom. In a dial of 200 by 100 centred on the origin, the
    // needle spans x from -100 + 10 to 100 - 30 and y from -50 to 50 - 20. As it fills the dial, a
    // width of 300 makes it 260 wide.
    const Map needle{{"anchor", "Fill"}, {"margin", List{10, 20, 30, 0}}};
    return {
        "Dial",
        Map{{"size", List{200, 100}}, {"Gauge", std::move(fields)}, {"children", Map{{"Needle", needle}}}}};
}

using TemplateTest = AppTest;

TEST_F(TemplateTest, BuildsNodesAndSetsOwnAndInheritedFields) {
    Node& dial = GaugeTemplate({{"Needle_", "Needle"}, {"mood", "Asleep"}}).Instantiate();
    const Ref<Gauge> gauge = dial.Get<Gauge>();
    EXPECT_EQ(static_cast<int>(gauge->m_Mood), 11);
    EXPECT_EQ(gauge->Needle_->GetWorldRect(), (Rect{{-90, -50}, {70, 30}}));
    dial.SetSize({300, 100});
    EXPECT_EQ(gauge->Needle_->GetSize(), Vec2(260, 80));
}

TEST_F(TemplateTest, ACloneRefersToItsOwnNodesAndStillToOutsideOnes) {
    Node& outside = Node::Create("Outside");
    Node& dial =
        GaugeTemplate({{"Needle_", "Needle"}, {"marks", List{"Needle"}}, {"twin", "."}}).Instantiate();
    // This node lies outside the dial, so the clone must keep pointing at it, while "Needle" and
    // "." turn to the copy's own node and gauge.
    dial.Get<Gauge>()->marks.emplace_back(outside);

    Node& copy = Clone(dial);
    const Ref<Gauge> gauge = copy.Get<Gauge>();
    EXPECT_EQ(gauge->Needle_, copy.Find("Needle"));
    EXPECT_EQ(gauge->marks, (std::vector<Ref<Node>>{copy.Find("Needle"), outside}));
    EXPECT_EQ(gauge->twin, gauge);
}

TEST_F(TemplateTest, CheckNamesWhatIsWrong) {
    const std::pair<Map, std::string> cases[] = {
        {{}, "Gauge needs its field \"Needle_\""},
        {{{"Needle_", "Noodle"}}, "no node \"Noodle\""},
        {{{"Noodle_", "Needle"}}, "Gauge has no field \"Noodle_\""},
        {{{"Needle_", "Needle"}, {"twin", "Needle"}}, "\"Needle\" has no Gauge"},
        {{{"Needle_", "Needle"}, {"mood", "calm"}}, "unknown choice \"calm\""},
    };
    for (const auto& [fields, message] : cases) {
        const auto errors = GaugeTemplate(fields).Check({});
        ASSERT_EQ(errors.size(), 1u) << message;
        EXPECT_EQ(errors[0].what(), message);
    }
    // Check finds the faults without leaving a node in the scene.
    EXPECT_EQ(Scene::Instance().Root().ChildCount(), 0);
}

struct LedgerHead {
    FIELDS(Owner_)
    std::string Owner_;
};

struct Ledger : LedgerHead {
    FIELDS_AFTER(LedgerHead, rate, counts)
    float rate = 0;
    // Keeps the order of the data, here Asleep (11) before Calm (0), which a map sorted by value
    // would reverse.
    OrderedMap<GaugeMood, int> counts;
};

TEST(CodecTest, ARecordKeepsItsKeysAndTheirOrder) {
    const Value stored = Map{{"_Owner", "Mia"}, {"rate", 0.1}, {"counts", Map{{"Asleep", 2}, {"Calm", 1}}}};
    // The rate passes through a float, yet must come back equal to 0.1 and not as the nearest
    // float's longer value.
    EXPECT_EQ(ToValue(FromValue<Ledger>(stored)), stored);
    EXPECT_THROW(FromValue<Ledger>(Map{{"rate", "fast"}}), DataError);
    // A key that no field claims is ignored, unlike a value of the wrong type.
    EXPECT_NO_THROW(FromValue<Ledger>(Map{{"retired", 1}}));
}

} // namespace
} // namespace quorin
