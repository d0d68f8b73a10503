/*
 * Checks how the game agrees on a time from several sources, how it parses their replies, and how
 * days and durations follow from the result. Some tests feed readings in directly, while others
 * run real HTTP and UDP servers on the loopback address, point the host settings at them and then
 * start the search. Replies from real sockets arrive in real time, so those tests run frames until
 * a condition holds instead of counting frames. Once a time is agreed, Tools reads from it and no
 * longer from the device clock.
 */
#include "core/time/TrustedTime.h"

#include "core/net/Url.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"
#include "core/time/TimeReplies.h"
#include "core/time/TimeSources.h"
#include "engine/data/Settings.h"
#include "engine/storage/Preferences.h"
#include "standins/StandIns.h"
#include "standins/net/StandInTransport.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorin {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kDeviceTime = SteppedClock::kDefaultStart;
// Differs from the device's time, so a test can tell an agreed time from the fallback.
constexpr std::int64_t kTrueTime = 1'800'000'000;
// This and the next value no longer fit in a signed 32-bit second count, and both lie in NTP's
// second era.
constexpr std::int64_t k2040 = 2'208'988'800;
constexpr std::int64_t k2100 = 4'102'444'800;

// Builds the 48 bytes of an NTP reply: 40 bytes of header and older timestamps, then the transmit
// time as big-endian seconds since 1900 and a fraction in units of 1/2^32 s. The defaults describe
// a usable server reply; tests change mode or stratum to get one that must be refused.
std::string NtpReply(std::int64_t unixSeconds, std::uint32_t fraction = 0, char mode = 4, char stratum = 2) {
    std::string datagram(40, '\0');
    // The low three bits hold the mode and the next three the version, so mode 4 gives 0x1C: a
    // version 3 server reply.
    datagram[0] = static_cast<char>(0x18 | mode);
    datagram[1] = stratum;
    // The cast keeps the low 32 bits, which is how NTP seconds wrap: 2085978496 + 2208988800 is
    // exactly 2^32 and becomes 0.
    for (const std::uint32_t word : {static_cast<std::uint32_t>(unixSeconds + 2'208'988'800), fraction})
        for (int shift = 24; shift >= 0; shift -= 8)
            datagram += static_cast<char>(word >> shift);
    return datagram;
}

/// A real UDP socket that answers when the test tells it to.
class LoopbackNtp {
public:
    /// On 127.0.0.1, or on ::1.
    explicit LoopbackNtp(int family = AF_INET) : m_Socket(socket(family, SOCK_DGRAM, 0)) {
        // Large enough and suitably aligned for an address of either family, so one buffer serves
        // both branches.
        sockaddr_storage address{};
        socklen_t size = 0;
        if (family == AF_INET6) {
            auto& own = reinterpret_cast<sockaddr_in6&>(address);
            // The port stays zero, which asks the system for any free one, so servers in one test
            // do not collide.
            own = {.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
            size = sizeof own;
        } else {
            auto& own = reinterpret_cast<sockaddr_in&>(address);
            own = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
            size = sizeof own;
        }
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Reads back the port that the system chose. The call also overwrites size, which must
        // hold the buffer's length beforehand.
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        // The port arrives in network byte order, but tests write it into host settings as a plain
        // number.
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                        : reinterpret_cast<sockaddr_in&>(address).sin_port);
    }
    ~LoopbackNtp() { close(m_Socket); }

    // Meant to be called once per frame: it takes at most one waiting request, answers its sender
    // and counts it, and returns at once if there is none.
    void AnswerIfAsked(const std::string& reply) {
        // Longer than the 48 bytes expected, so a request with extra bytes fails the comparison
        // instead of being cut to fit.
        std::string request(64, '\0');
        sockaddr_storage client{};
        socklen_t size = sizeof client;
        // MSG_DONTWAIT keeps the frame loop going: with nothing waiting, the call returns a
        // negative length.
        const ssize_t length = recvfrom(m_Socket, request.data(), request.size(), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&client), &size);
        if (length < 0)
            return;
        // 0x1B is version 3 in client mode; the other 47 bytes of a request are zero.
        EXPECT_EQ(request.substr(0, static_cast<size_t>(length)), '\x1B' + std::string(47, '\0'));
        sendto(m_Socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), size);
        ++answered;
    }

    int port = 0;
    // Tests use this to change the reply after the first request and to notice that a new round
    // has come.
    int answered = 0;

private:
    int m_Socket;
};

class TrustedTimeTest : public AppTest {
protected:
    // Begins the search for a time. Tests set their hosts before calling this, so the first round
    // already goes to the loopback servers.
    static void Start() {
        InstallStandIns();
        GetServerTime::DataStandardTime();
    }

    static void SetHost(const std::string& name, std::string host) {
        App::Get<Settings>().Set("hosts." + name, std::move(host));
    }
};

TEST_F(TrustedTimeTest, IsAgreedThroughTheStandInsOnceOnlineAndThenIgnoresTheDeviceClock) {
    InstallStandIns();
    App::Get<StandInTransport>().SetOffline(true);
    GetServerTime::DataStandardTime();
    RunSeconds(2.1);
    EXPECT_FALSE(Tools::IsGetServerTime());
    // Without agreement the device clock is used, so the 2.1 s that passed show as two whole
    // seconds.
    EXPECT_EQ(Tools::GetNowTimeStamp(), kDeviceTime + 2);

    App::Get<StandInTransport>().SetOffline(false);
    RunFrames(6);
    ASSERT_TRUE(Tools::IsGetServerTime());
    // Sets the device's date nine days ahead without any time passing; the next line lets two days
    // really pass. Only those two may count, in the timestamp and in InstallDay alike.
    m_Clock->SetUnixSeconds(kDeviceTime + 9 * kDay);
    m_Clock->Advance(2 * kDay);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kDeviceTime + 2 + 2 * kDay);
    EXPECT_EQ(Tools::InstallDay(), 2);
}

TEST_F(TrustedTimeTest, AdoptsTheEarliestSourceThatHasAPartner) {
    // The two readings from "a" are a second apart but cannot vouch for each other, as they share
    // a source. "b" and "c" are 100 s apart, which is just too far.
    for (const auto& [source, offset] : {std::pair{"a", -5000}, {"a", -5001}, {"b", 0}, {"c", 100}})
        ServerTimeUtil::AddTime(source, kTrueTime + offset);
    EXPECT_FALSE(Tools::IsGetServerTime());

    // At 99 s apart "b" and "c" agree, and the earlier of the two is taken. "d" then matches a
    // reading of "a" exactly but comes too late to change the result.
    ServerTimeUtil::AddTime("c", kTrueTime + 99);
    ServerTimeUtil::AddTime("d", kTrueTime - 5000);
    EXPECT_TRUE(Tools::IsGetServerTime());
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);
}

TEST_F(TrustedTimeTest, PassesOverGarbageAndErrorsFromRealServers) {
    const LoopbackServer server([](const HttpRequest& request) {
        // Only two of the four paths give a time: /video in whole seconds and /cdn in
        // milliseconds, five seconds later. The others send garbage, one with status 200, so a
        // good status alone must not be enough.
        if (request.url.ends_with("/video"))
            return NetworkReply{.status = 200, .body = Format("<root><t>{0}</t></root>", kTrueTime)};
        if (request.url.ends_with("/cdn"))
            return NetworkReply{.status = 200, .body = Format("{0}123", kTrueTime + 5)};
        return NetworkReply{.status = request.url.ends_with("/shop") ? 200 : 500, .body = "\xff{{<garbage"};
    });
    for (const std::string name : {"shop", "video", "retailer", "cdn"})
        SetHost("time-" + name, server.Url("/" + name));
    Start();
    ASSERT_TRUE(SpinUntil(&Tools::IsGetServerTime, [this] { RunFrames(); }));
    // The two good sources agree within the tolerance, and the earlier time wins over the one five
    // seconds later.
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(TrustedTimeTest, SweepsTheNtpServersUntilTheirRepliesAreUsable) {
    LoopbackNtp first;
    LoopbackNtp second;
    SetHost("ntp-pool", Format("127.0.0.1:{0}", first.port));
    SetHost("ntp-cdn", Format("127.0.0.1:{0}", second.port));
    Start();
    ASSERT_TRUE(SpinUntil(&Tools::IsGetServerTime, [&] {
        // The first reply to each server's request has the full 48 bytes but is all zeros, so it
        // is refused for its content and not its length. A later round must ask again to get the
        // real time.
        for (LoopbackNtp* server : {&first, &second})
            server->AnswerIfAsked(server->answered == 0 ? std::string(48, '\0') : NtpReply(kTrueTime));
        RunFrames();
    }));
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);
    // One refusal for each server.
    EXPECT_EQ(m_Log->Count("Unusable reply"), 2);
}

TEST_F(TrustedTimeTest, AnNtpServerMayBeGivenByItsIPv6Address) {
    LoopbackNtp first(AF_INET6);
    LoopbackNtp second(AF_INET6);
    SetHost("ntp-pool", Format("[::1]:{0}", first.port));
    SetHost("ntp-cdn", Format("[::1]:{0}", second.port));
    Start();
    ASSERT_TRUE(SpinUntil(&Tools::IsGetServerTime, [&] {
        for (LoopbackNtp* server : {&first, &second})
            server->AnswerIfAsked(NtpReply(kTrueTime));
        RunFrames();
    }));
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTrueTime);

    // A port that is missing, not a number or above 65535 falls back to 123. An IPv6 address needs
    // brackets to carry a port, since the bare "::1" is taken whole as the host.
    const struct {
        const char* address;
        HostAndPort parts;
    } cases[] = {{"pool.example", {"pool.example", 123}},
                 {"pool.example:1123", {"pool.example", 1123}},
                 {"10.0.0.1:99", {"10.0.0.1", 99}},
                 {"::1", {"::1", 123}},
                 {"[::1]", {"::1", 123}},
                 {"[::1]:1123", {"::1", 1123}},
                 {"[2001:db8::5]:70000", {"2001:db8::5", 123}},
                 {"pool.example:port", {"pool.example", 123}}};
    for (const auto& [address, parts] : cases)
        EXPECT_EQ(SplitHostPort(address, 123), parts) << address;
}

TEST_F(TrustedTimeTest, SourcesThatAnswerGarbageAreAskedLessAndLessOften) {
    const LoopbackServer server(
        [](const HttpRequest&) { return NetworkReply{.status = 200, .body = "<html>Be right back</html>"}; });
    LoopbackNtp ntp;
    SetHost("time-shop", server.Url("/shop"));
    SetHost("time-cdn", server.Url("/cdn"));
    SetHost("ntp-pool", Format("127.0.0.1:{0}", ntp.port));
    Start();

    // When each request came, in game seconds.
    std::vector<double> httpTimes;
    std::vector<double> ntpTimes;
    // The replies come from threads, and the frames run on meanwhile, so a busy machine may leave fewer
    // rounds in a given span of game time: watch until enough rounds were asked, however much game time
    // that takes, and judge the pauses between them.
    ASSERT_TRUE(SpinUntil([&] { return httpTimes.size() >= 8 && ntpTimes.size() >= 4; },
                          [&] {
                              // The first byte looks like a server reply, but nine bytes are far
                              // too few for one.
                              ntp.AnswerIfAsked("\x1c garbage");
                              // Adds at most one time per pass, stamped in the frame in which the
                              // request was noticed. The HTTP list below works the same way, so
                              // two requests seen together are stamped one pass apart.
                              if (ntpTimes.size() < static_cast<std::size_t>(ntp.answered))
                                  ntpTimes.push_back(m_Clock->MonotonicSeconds());
                              if (httpTimes.size() < server.Requests().size())
                                  httpTimes.push_back(m_Clock->MonotonicSeconds());
                              RunFrames();
                          }));
    EXPECT_FALSE(Tools::IsGetServerTime());

    // A round asks both HTTP sources, one after the other; the NTP server is asked once a round. Rounds
    // begin at 0, 1, 3, 7, 15 and 31 s at the soonest.
    ASSERT_GE(httpTimes.size(), 8u);
    // Round r starts at index 2r, and the round before it ended at 2r - 1, so the difference is
    // the pause between them. Eight requests give rounds 1 to 3, with pauses of at least 1, 2 and
    // 4 s.
    for (std::size_t round = 1; 2 * round + 1 < httpTimes.size(); ++round)
        EXPECT_GE(httpTimes[2 * round] - httpTimes[2 * round - 1],
                  static_cast<double>(TimeSources::PauseBeforeRound(static_cast<int>(round)).count()))
            << "HTTP round " << round;
    ASSERT_GE(ntpTimes.size(), 4u);
    // With one request per round, neighbouring times are a whole round apart.
    for (std::size_t round = 1; round < ntpTimes.size(); ++round)
        EXPECT_GE(ntpTimes[round] - ntpTimes[round - 1],
                  static_cast<double>(TimeSources::PauseBeforeRound(static_cast<int>(round)).count()))
            << "NTP round " << round;
    // The doubling stops at a minute, so even a very high round number gives a usable pause.
    EXPECT_EQ(TimeSources::PauseBeforeRound(100), std::chrono::seconds(60));
}

TEST_F(TrustedTimeTest, ASilentNtpServerTimesOut) {
    // The socket is bound but nobody reads it, so the request is delivered without an answer and
    // only the time limit can end the exchange.
    const LoopbackNtp silent;
    const auto exchange =
        SystemTransport().SendDatagram({"127.0.0.1", silent.port, "?", std::chrono::milliseconds(50)});
    std::optional<NetworkReply> reply;
    // Poll gives an empty result until the exchange is over, so it is called again on each pass.
    ASSERT_TRUE(SpinUntil([&] { return reply.has_value(); }, [&] { reply = exchange->Poll(); }));
    EXPECT_EQ(reply->error, "Timeout was reached");
}

TEST(TimeRepliesTest, ReadsATimeOrNothing) {
    using namespace TimeReplies;
    // Zero means that no time could be read. Milliseconds are cut off, but NTP fractions are
    // rounded: 0xC0000000 is 0.75 s and goes up, while 0x80000000 is exactly half and goes to the
    // even second, so kTrueTime stays and kTrueTime + 1 becomes + 2. A transmit time of all zero
    // bits counts as missing, which is why the first second of the new era is tested with a small
    // fraction.
    const struct {
        std::int64_t (*parse)(std::string_view);
        std::string reply;
        std::int64_t seconds;
    } cases[] = {
        {Taobao_Parse, R"({"data":{"t":"1800000000999"}})", kTrueTime},
        {Taobao_Parse, R"({"data":[1800000000]})", 0},
        {Suning_Parse, R"({"currentTime":1800000000999})", kTrueTime},
        {Morvane_Parse, R"({"time":180000000})", 0},
        {Morvane_Parse, R"([{"time":1800000000}])", 0},
        {QQVideo_Parse, "<root><s>1</s><t>1800000000</t></root>", kTrueTime},
        {QQVideo_Parse, "<root><t>1800000000</root>", 0},
        {Google_Parse, "18000000x0", 0},
        {Akamai_Parse, "9999999999", 9'999'999'999},
        // Past 2038 a second no longer fits in 32 bits.
        {Morvane_Parse, R"({"time":2147483648})", 2'147'483'648},
        {Morvane_Parse, R"({"time":4102444800})", k2100},
        {Taobao_Parse, R"({"data":{"t":"4102444800123"}})", k2100},
        {QQVideo_Parse, "<root><t>2208988800</t></root>", k2040},
        // NTP's seconds wrap on 2036-02-07, and count on from 0 in the next era.
        {Ntp_Parse, NtpReply(k2040), k2040},
        {Ntp_Parse, NtpReply(k2100, 0xC000'0000), k2100 + 1},
        {Ntp_Parse, NtpReply(2'085'978'495), 2'085'978'495},
        {Ntp_Parse, NtpReply(2'085'978'496, 0x1000'0000), 2'085'978'496},
        {Ntp_Parse, NtpReply(0), 0},
        {Ntp_Parse, NtpReply(kTrueTime, 0xC000'0000), kTrueTime + 1},
        {Ntp_Parse, NtpReply(kTrueTime, 0x8000'0000), kTrueTime},
        {Ntp_Parse, NtpReply(kTrueTime + 1, 0x8000'0000), kTrueTime + 2},
        {Ntp_Parse, NtpReply(kTrueTime).substr(0, 47), 0},
        {Ntp_Parse, NtpReply(kTrueTime, 0, 3), 0},
        {Ntp_Parse, NtpReply(kTrueTime, 0, 4, 0), 0},
        {Ntp_Parse, NtpReply(-2'208'988'800), 0},
    };
    // The loop must take each case by reference, since its address gives the index shown on
    // failure.
    for (const auto& each : cases)
        EXPECT_EQ(each.parse(each.reply), each.seconds) << "case " << &each - cases;
}

TEST_F(TrustedTimeTest, DaysAndWeeksTurnInTheStoredZoneWhereverTheDeviceIs) {
    // The stored zone is UTC+8 and the device is at UTC+13. The expected values below fit only the
    // stored one.
    App::Get<Preferences>().SetInt("utcOffset", 8 * kHour);
    m_Clock->SetUtcOffset(13 * kHour);
    GetServerTime::DataStandardTime();
    // Monday 00:00 in the stored zone, which is still Sunday 16:00 in UTC.
    constexpr std::int64_t kMonday = kDeviceTime - 10 * kHour;

    GetServerTime::SetGetTime(kMonday - 1);
    const int sunday = Tools::GetTotalDay(true);
    // The day's end is given as one second past midnight, hence the + 1.
    EXPECT_EQ(Tools::GetNow24TimeStamp(true), kMonday + 1);
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), kMonday);
    EXPECT_EQ(Tools::GetStringTime(0), "2026-01-04 23:59:59");

    GetServerTime::SetGetTime(kMonday);
    EXPECT_EQ(Tools::GetTotalDay(true), sunday + 1);
    // Without the zone the day is counted in UTC, where Monday has not yet begun.
    EXPECT_EQ(Tools::GetTotalDay(false), sunday);
    EXPECT_EQ(Tools::GetNow24TimeStamp(true), kMonday + kDay + 1);
    // On the very second that Monday starts, the next Monday is a full week away, not zero
    // seconds.
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), kMonday + 7 * kDay);
}

TEST_F(TrustedTimeTest, AZoneWestOfUtcIsTakenAfreshInWholeHours) {
    App::Get<Preferences>().SetInt("utcOffset", -8 * kHour);
    m_Clock->SetUtcOffset(-3 * kHour - 1800);
    GetServerTime::DataStandardTime();
    // A stored zone west of UTC is not kept, unlike the eastern one in the test above: the
    // device's is taken instead. Its half hour is cut toward zero, so -3:30 becomes -3 hours.
    EXPECT_EQ(GetServerTime::UTC_Offset(), -3 * kHour);
}

TEST(ClockTextTest, KeepsMinutesUnderHoursAndCountsDaysIn) {
    // The flag matters only below an hour, where it adds the hours as 00. Negative times read as
    // zero, and 90000 s stays at 25 hours.
    const std::tuple<int, const char*, const char*> cases[] = {{-4, "00:00", "00:00:00"},
                                                               {65, "01:05", "00:01:05"},
                                                               {3605, "1:00:05", "1:00:05"},
                                                               {90'000, "25:00:00", "25:00:00"}};
    for (const auto& [seconds, brief, full] : cases) {
        EXPECT_EQ(Tools::FormatTime1(seconds, false), brief);
        EXPECT_EQ(Tools::FormatTime1(seconds, true), full);
    }
    // 90061 s is one day, one hour, one minute and one second; here the day is split off.
    EXPECT_EQ(Tools::FormatTime(90'061), "1.01:01:01");
}

} // namespace
} // namespace quorin
