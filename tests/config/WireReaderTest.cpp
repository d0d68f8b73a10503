/*
 * Holds WireReader, which fills rows straight from the encoded bytes, to the results of
 * TableMessage::Decode, the schema's own parse. ReadBoth runs both on the same bytes and turns a
 * std::runtime_error into an absent result, so refusals can be compared too. One test does this
 * for the packed tables, picking the row type by table name, and the other for small messages
 * assembled with Varint, Tag, Number, Bytes and Table.
 */
#include "config/schema/WireReader.h"
#include "config/loading/PackedTables.h"
#include "config/loading/TableFiles.h"
#include "config/schema/TableMessage.h"
#include "engine/assets/Assets.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorin {

namespace {

/// The rows that each reader gives of the same bytes, or none where it refuses them.
template <class Row>
struct Readings {
    // Absent means refused; a present but empty vector means a valid table without rows.
    std::optional<std::vector<Row>> straight;
    std::optional<std::vector<Row>> parsed;
};

template <class Row>
Readings<Row> ReadBoth(std::string_view table, const std::string& bytes) {
    Readings<Row> readings;
    try {
        // The vector is created first and filled in place, so a failure midway leaves some rows
        // behind. The reset in the handler drops them; otherwise a refusal would not equal the
        // other reader's refusal.
        WireReader(bytes).Read(TableMessage::kRowsField, readings.straight.emplace());
    } catch (const std::runtime_error&) {
        readings.straight.reset();
    }
    try {
        readings.parsed = TableMessage::Decode(table, bytes).Rows<Row>();
    } catch (const std::runtime_error&) {
        readings.parsed.reset();
    }
    return readings;
}

using Comparison = bool (*)(std::string_view table, const std::string& bytes);

template <class Row>
bool ReadAlike(std::string_view table, const std::string& bytes) {
    const Readings<Row> readings = ReadBoth<Row>(table, bytes);
    // Two refusals would compare equal, so the parse must also have succeeded: a packed table that
    // neither reader accepts is a failure.
    return readings.parsed && readings.straight == readings.parsed;
}

/// Each table of the schema by the rows that the game reads of it.
std::map<std::string, Comparison> Comparisons() {
    std::map<std::string, Comparison> comparisons;
    // The visitor gives the row type at compile time. Storing the matching instance as a plain
    // function pointer lets a test choose it by name at run time.
    VisitPackedTables([&]<class Row>(const std::string& table) { comparisons[table] = &ReadAlike<Row>; });
    return comparisons;
}

// Writes seven bits per byte, lowest first, with the high bit set on each byte but the last. 300
// becomes AC 02, and 0 still takes one byte.
std::string Varint(std::uint64_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7U)
        bytes += static_cast<char>((value & 0x7FU) | 0x80U);
    return bytes + static_cast<char>(value);
}

// The field number sits above the three bits of the wire type, so field 1 with type 2 is 0A, and
// field 16 with type 5 is 133, written 85 01.
std::string Tag(int field, int wireType) {
    return Varint((static_cast<std::uint64_t>(field) << 3U) | static_cast<std::uint64_t>(wireType));
}

// A negative value has to be widened to 64 bits by the caller, and then takes ten bytes.
std::string Number(int field, std::uint64_t value) {
    return Tag(field, 0) + Varint(value);
}

// Serves for texts, nested rows and packed numbers alike. The length always fits the content, so
// cases with a wrong length put Tag and Varint together by hand.
std::string Bytes(int field, std::string_view bytes) {
    return Tag(field, 2) + Varint(bytes.size()) + std::string(bytes);
}

/// A table of one row.
std::string Table(std::string_view row) {
    return Bytes(TableMessage::kRowsField, row);
}

/// Whether the schema's parse refuses the bytes, and that the reader agrees with it either way.
template <class Row>
bool IsRefusedAlike(std::string_view table, const std::string& bytes) {
    const Readings<Row> readings = ReadBoth<Row>(table, bytes);
    // Agreement is checked here and the schema's verdict is returned, so a disagreement is
    // reported even when that verdict is the expected one.
    EXPECT_TRUE(readings.straight == readings.parsed);
    return !readings.parsed;
}

class WireReaderTest : public AppTest {};

TEST_F(WireReaderTest, EveryPackedTableIsReadStraightFromItsBytesAsTheSchemaParsesIt) {
    const std::map<std::string, Comparison> comparisons = Comparisons();
    int tables = 0;
    for (const std::string& name : App::Get<Assets>().GetNames(AssetKind::Data)) {
        if (!TableMessage::IsInSchema(name))
            continue;
        ++tables;
        const std::optional<std::string> bytes = App::Get<TableFiles>().ReadEncoded(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        // at() would throw for a table that VisitPackedTables does not visit; this names the table
        // instead.
        ASSERT_TRUE(comparisons.contains(name)) << name;
        EXPECT_TRUE(comparisons.at(name)(name, *bytes)) << name;
    }
    EXPECT_EQ(tables, 37);
}

TEST_F(WireReaderTest, ReadsAndRefusesWhatTheSchemasParseReadsAndRefuses) {
    // A customer's ID (1), Order (2), LikeGameIDs (7), TipProbWeightRange (9) and Come (12), whose rows
    // have an ID (1) and a Value (3); a daily mission's ActionValue (7); an arcade game's CoinValue (16).
    const std::string group = Tag(40, 3) + Number(1, 1) + Tag(41, 3) + Tag(41, 4) + Tag(40, 4);
    using Reading = bool (*)(const std::string& bytes);
    // A lambda without captures converts to a function pointer, so cases with different row types
    // fit in one array.
    const Reading customers = [](const std::string& bytes) {
        return IsRefusedAlike<CustomerCfg>("CustomerCfgs", bytes);
    };
    const Reading missions = [](const std::string& bytes) {
        return IsRefusedAlike<DailyMissionCfg>("DailyMissionCfgs", bytes);
    };
    const Reading games = [](const std::string& bytes) {
        return IsRefusedAlike<VipGameCfg>("VipGameCfgs", bytes);
    };
    // Some cases by their numbers: the tag 90 80 80 80 10 adds up to 16 plus 2^32, and dropping
    // the bits past 32 leaves 16, which is field 2 as a number. The length 81 80 80 80 00 is 1 in
    // five bytes and is accepted, while the same value in six bytes is refused. The row cut short
    // announces 50 bytes and has 3. A broken text is refused even where a later value of the same
    // field replaces it, so a reader has to check each text it passes and not only the one it
    // keeps.
    const struct {
        const char* what;
        Reading read;
        std::string bytes;
        // What the schema's parse is expected to do; the straight reader is then measured against
        // the parse.
        bool isRefused;
    } cases[] = {
        {"fields of every kind", customers,
         Table(Bytes(1, "c") + Number(2, 7) + Bytes(7, "g1") + Bytes(7, "g2") + Number(9, 3) + Number(9, 4) +
               Bytes(12, Bytes(1, "k") + Bytes(3, "v1") + Bytes(3, "v2"))),
         false},
        {"no rows", customers, "", false},
        {"an empty row", customers, Table(""), false},
        {"numbers packed, and some not", customers,
         Table(Number(9, 1) + Bytes(9, Varint(2) + Varint(300)) + Number(9, 4)), false},
        {"a negative number in ten bytes", customers, Table(Number(2, static_cast<std::uint64_t>(-5))),
         false},
        {"a number past 32 bits", customers, Table(Number(2, 0x1'0000'0007U)), false},
        {"the last of a single field wins", customers,
         Table(Bytes(1, "a") + Bytes(1, "b") + Number(2, 1) + Number(2, 2)), false},
        {"fields out of order", customers,
         Table(Number(2, 3) + Bytes(7, "b") + Bytes(1, "x") + Bytes(7, "a") + Number(2, 4)), false},
        {"unknown fields of every encoding", customers,
         Table(Number(99, 1) + Tag(98, 1) + "12345678" + Tag(97, 5) + "1234" + Bytes(96, "zz") + group +
               Bytes(1, "c")) +
             Number(5, 1) + group,
         false},
        {"fields in another field's encoding", customers,
         Table(Number(1, 5) + Bytes(2, "x") + Number(12, 1) + Tag(7, 5) + "1234"), false},
        {"texts in four scripts", customers, Table(Bytes(1, "中文 Русский 한국어 \xF0\x9F\x8E\xAE")), false},
        {"a large count", missions, Table(Number(7, 1ULL << 40U)), false},
        // Of a tag's fifth byte, the bits past 32 are dropped: this one is the Order's.
        {"a tag of five bytes past 32 bits", customers,
         Table(std::string("\x90\x80\x80\x80\x10") + Varint(5)), false},
        {"a length of five bytes", customers, Table(Tag(1, 2) + std::string("\x81\x80\x80\x80\x00", 5) + "c"),
         false},
        {"a fraction", games, Table(Tag(16, 5) + std::string("\x00\x00\x00\x3F", 4)), false},
        {"a row cut short", customers, Tag(1, 2) + Varint(50) + Bytes(1, "c"), true},
        {"a number cut short", customers, Table(Tag(2, 0) + "\x80"), true},
        {"a number of eleven bytes", customers, Table(Tag(2, 0) + std::string(10, '\xFF') + "\x01"), true},
        {"packed numbers cut short", customers, Table(Bytes(9, "\x80")), true},
        {"a fraction cut short", games, Table(Tag(16, 5) + "12"), true},
        {"field number zero", customers, Table(Tag(0, 0) + Varint(1)), true},
        {"a tag of six bytes", customers, Table(std::string("\x90\x80\x80\x80\x80\x00", 6) + Varint(5)),
         true},
        {"a length of six bytes", customers,
         Table(Tag(1, 2) + std::string("\x81\x80\x80\x80\x80\x00", 6) + "c"), true},
        {"an encoding that does not exist", customers, Table(Tag(5, 6) + Varint(1)), true},
        {"the end of a group that never began", customers, Table(Tag(5, 4)), true},
        {"a group that never ends", customers, Table(Tag(5, 3) + Number(1, 1)), true},
        {"a group ended by another's end", customers, Table(Tag(5, 3) + Tag(6, 4)), true},
        {"an overlong character", customers, Table(Bytes(1, "\xC0\x80")), true},
        {"an overlong character of three bytes", customers, Table(Bytes(1, "\xE0\x80\x80")), true},
        {"a character that ends in a plain one", customers, Table(Bytes(1, "\xE4\xB8\x41")), true},
        {"a surrogate", customers, Table(Bytes(1, "\xED\xA0\x80")), true},
        {"a character past U+10FFFF", customers, Table(Bytes(1, "\xF4\x90\x80\x80")), true},
        {"a character cut short", customers, Table(Bytes(7, "ok") + Bytes(7, "\xE4\xB8")), true},
        {"a broken text under the last of a single field", customers, Table(Bytes(1, "\xFF") + Bytes(1, "c")),
         true},
        {"a broken text deep in a row", customers, Table(Bytes(12, Bytes(3, "\xFF"))), true},
    };
    for (const auto& example : cases) {
        // Names the case in failures raised inside IsRefusedAlike, whose own line is the same for
        // all of them.
        SCOPED_TRACE(example.what);
        EXPECT_EQ(example.read(example.bytes), example.isRefused);
    }
}

} // namespace

} // namespace quorin
