/*
 * Exercises two event hubs, one keyed by event type and one by name. Listeners append what they
 * receive to a string, so its content shows who was called, in which order and with what. The hubs
 * differ when listeners change during a send: the first walks the list as it stood, the second
 * works on the live list.
 */
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

// Each handler writes its own word, which tells the typed calls from the plain ones.
struct Ear : Object {
    void OnPlain() { heard += "plain;"; }
    void OnLevelUp(const OnLevelUpSucArgs& args) { heard += "level " + args.ID + ";"; }
    void OnCustomer(const OnReceivingCustomerArgs& args) { heard += "customer " + args.CustomerID + ";"; }
    void OnPayload(const std::any& payload) { heard += std::any_cast<std::string>(payload) + ";"; }

    std::string heard;
};

class EventsTest : public AppTest {
protected:
    static constexpr MEventType kPlain = MEventType::OnGameInited_NoArgs;

    Ear m_First;
    Ear m_Second;
};

TEST_F(EventsTest, EventsThatShareAnIdAreKeptApartByTheirRecords) {
    MEventCentre::AddListener(MEventType::OnLevelUpSuc, &m_First, &Ear::OnLevelUp);
    MEventCentre::AddListener(MEventType::OnReceivingCustomer, &m_Second, &Ear::OnCustomer);
    MEventCentre::AddListener(MEventType::OnLevelUpSuc, {&m_Second, &Ear::OnPlain});

    // Reaches the typed listener but not the plain one on the same event; the broadcast without a
    // record further down does the reverse.
    MEventCentre::Broadcast(MEventType::OnLevelUpSuc, OnLevelUpSucArgs{"chess"});
    MEventCentre::Broadcast(MEventType::OnReceivingCustomer, OnReceivingCustomerArgs{"kid", "chess"});
    MEventCentre::Broadcast(MEventType::OnLevelUpSuc);

    EXPECT_EQ(m_First.heard, "level chess;");
    EXPECT_EQ(m_Second.heard, "customer kid;plain;");
}

TEST_F(EventsTest, DuplicatesAreRefused) {
    MEventCentre::AddListener(kPlain, &m_First, &Ear::OnPlain);
    // Refused although the function differs, because this owner already listens to the event. The
    // next line repeats the same owner and method in the other form and is refused too, each with
    // its own message.
    MEventCentre::AddListener(kPlain, &m_First, [] { ADD_FAILURE(); });
    MEventCentre::AddListener(kPlain, {&m_First, &Ear::OnPlain});
    MEventCentre::Broadcast(kPlain);

    EXPECT_EQ(m_First.heard, "plain;");
    EXPECT_EQ(m_Log->Count("添加了重复监听OnGameInited_NoArgs"), 1);
    EXPECT_EQ(m_Log->Count("add same delegate"), 1);
}

TEST_F(EventsTest, RemovingAnOwnerLeavesWhatWasAddedInNobodysName) {
    const auto levelUp = [] { MEventCentre::Broadcast(MEventType::OnLevelUpSuc, OnLevelUpSucArgs{"go"}); };
    MEventCentre::AddListener(kPlain, &m_First, &Ear::OnPlain);
    // The braced form records no owner, so removing m_First as an owner leaves it in place. It
    // goes only when the same delegate is named again: the first levelUp() is heard, the second is
    // not.
    MEventCentre::AddListener<OnLevelUpSucArgs>(MEventType::OnLevelUpSuc, {&m_First, &Ear::OnLevelUp});

    MEventCentre::RemoveListener(&m_First);
    MEventCentre::Broadcast(kPlain);
    levelUp();
    MEventCentre::RemoveListener<OnLevelUpSucArgs>(MEventType::OnLevelUpSuc, {&m_First, &Ear::OnLevelUp});
    levelUp();

    EXPECT_EQ(m_First.heard, "level go;");
}

TEST_F(EventsTest, AfterARestartEveryoneCanSubscribeAgain) {
    MEventCentre::AddListener(kPlain, &m_First, &Ear::OnPlain);
    MEventCentre::AddListener(kPlain, &m_Second, &Ear::OnPlain);
    MEventCentre::RemoveAll();
    // Would be refused as a duplicate if RemoveAll() left the record of owners behind.
    MEventCentre::AddListener(kPlain, &m_First, &Ear::OnPlain);
    MEventCentre::Broadcast(kPlain);

    EXPECT_EQ(m_First.heard, "plain;");
    EXPECT_EQ(m_Second.heard, "");
}

TEST_F(EventsTest, ABroadcastWalksTheListAsItWasButSkipsTheDead) {
    auto mortal = std::make_unique<Ear>();
    Ear late;
    // Changes the list from inside the broadcast. m_Second is still called though just removed,
    // `late` has to wait for the next broadcast, and `mortal` is skipped because its owner is
    // gone.
    MEventCentre::AddListener(kPlain, &m_First, [&] {
        MEventCentre::RemoveListener(&m_Second);
        MEventCentre::AddListener(kPlain, &late, &Ear::OnPlain);
        mortal.reset();
    });
    MEventCentre::AddListener(kPlain, &m_Second, &Ear::OnPlain);
    MEventCentre::AddListener(kPlain, mortal.get(), [] { ADD_FAILURE(); });
    MEventCentre::Broadcast(kPlain);

    EXPECT_EQ(m_Second.heard, "plain;");
    EXPECT_EQ(late.heard, "");
}

TEST_F(EventsTest, AThrowingListenerEndsTheBroadcast) {
    MEventCentre::AddListener(kPlain, &m_First, [] { throw std::runtime_error("broken"); });
    MEventCentre::AddListener(kPlain, &m_Second, &Ear::OnPlain);

    // The exception reaches the sender, and listeners after the thrower are not called.
    EXPECT_THROW(MEventCentre::Broadcast(kPlain), std::runtime_error);
    EXPECT_EQ(m_Second.heard, "");
}

TEST_F(EventsTest, NamedEventsAllowDuplicatesAndCanBeTakenOver) {
    // The constant and the text "IDFA" name the same event. The first send gives "abc" to the
    // payload handler and calls the plain one twice, once per registration.
    EventCenter::AddEvent(&m_First, EventCenterName::IDFA, &Ear::OnPayload);
    EventCenter::AddEvent(&m_First, "IDFA", &Ear::OnPlain);
    EventCenter::AddEvent(&m_First, "IDFA", &Ear::OnPlain);
    EventCenter::SendEvent("IDFA", std::string("abc"));
    // Replaces all three listeners of m_First, so the next send reaches m_Second alone.
    EventCenter::SetEvent(&m_Second, "IDFA", &Ear::OnPlain);
    EventCenter::SendEvent(EventCenterName::IDFA);

    EXPECT_EQ(m_First.heard, "abc;plain;plain;");
    EXPECT_EQ(m_Second.heard, "plain;");
}

TEST_F(EventsTest, ANamedSendReachesNewcomersAndSkipsNobodyWhenAListenerLeaves) {
    // The running listener removes both entries of m_First, its own included, and appends one for
    // m_Second. The send goes on with the entry that was there and then the new one, hence two
    // "plain;" and nothing for m_First.
    EventCenter::AddEvent(&m_First, "BuySkin", [&] {
        EventCenter::RemoveEvent(&m_First);
        EventCenter::AddEvent(&m_Second, "BuySkin", &Ear::OnPlain);
    });
    EventCenter::AddEvent(&m_Second, "BuySkin", &Ear::OnPlain);
    EventCenter::AddEvent(&m_First, "BuySkin", &Ear::OnPlain);
    EventCenter::SendEvent("BuySkin");

    EXPECT_EQ(m_First.heard, "");
    EXPECT_EQ(m_Second.heard, "plain;plain;");
}

} // namespace
} // namespace quorin
