/*
 * Parses JSON text into a tree of `Value` by recursive descent. `Parse` runs one `Reader` over the
 * text: `ReadValue` picks a method by the next byte, and lists and maps call it again for their
 * items. These methods share `m_Position`, the first byte not yet read, so each must start on its
 * own token and leave the position just behind it. Malformed text throws `DataError`, which
 * `TryParse` turns into an empty result.
 */
#include "core/io/JsonUtil.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/io/Utf8Lead.h"

namespace quorin::JsonUtil {
namespace {

/// Far beyond any record, and far short of the stack.
constexpr int kMaxJsonDepth = 64;

/// Reads JSON text (RFC 8259, in UTF-8) straight into values, in one pass over the text. A map that
/// repeats a key keeps the later value in the first one's place, as the usual readers do.
class Reader {
public:
    /// A zero byte ends the text, as in the readers that came before: files padded with zeros still read.
    explicit Reader(std::string_view text) : m_Text(text.substr(0, text.find('\0'))) {}

    Value ReadDocument() {
        if (m_Text.starts_with("\xEF\xBB\xBF")) {
            m_Position = 3;
        }
        Value value = ReadValue(0);
        SkipSpace();
        // One value is the whole document, so "1 2" fails at the second number.
        if (m_Position != m_Text.size()) {
            Fail();
        }
        return value;
    }

private:
    [[noreturn]] void Fail() const {
        // Never the text itself, which may hold a secret.
        throw DataError(Value(), Format("malformed JSON at byte {0}", m_Position));
    }

    bool AtEnd() const { return m_Position >= m_Text.size(); }
    /// The next byte, or 0 at the end: a 0 inside the text is malformed wherever it stands.
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(m_Text[m_Position]); }

    void Expect(unsigned char byte) {
        // `Peek` gives 0 at the end, so `AtEnd` is needed to tell the end from a byte.
        if (Peek() != byte || AtEnd()) {
            Fail();
        }
        ++m_Position;
    }

    void SkipSpace() {
        while (!AtEnd()) {
            const char byte = m_Text[m_Position];
            if (byte != ' ' && byte != '\t' && byte != '\n' && byte != '\r') {
                return;
            }
            ++m_Position;
        }
    }

    Value ReadValue(int depth) {
        SkipSpace();
        switch (Peek()) {
        case '{':
            return ReadMap(depth + 1);
        case '[':
            return ReadList(depth + 1);
        case '"':
            return Value(ReadString());
        case 't':
            return ReadWord("true", Value(true));
        case 'f':
            return ReadWord("false", Value(false));
        case 'n':
            return ReadWord("null", Value());
        // Anything else is tried as a number, so a stray byte or the end of the text fails there
        // for want of a digit.
        default:
            return ReadNumber();
        }
    }

    Value ReadWord(std::string_view word, Value value) {
        // Near the end `substr` gives a shorter piece, which can't equal the word. In "truely" the
        // word matches, and the caller then fails on the "l".
        if (m_Text.substr(m_Position, word.size()) != word) {
            Fail();
        }
        m_Position += word.size();
        return value;
    }

    static void CheckDepth(int depth) {
        // The outermost list or map has depth 1, so 64 levels pass and the 65th throws. This
        // bounds the recursion, since each level adds calls to the stack.
        if (depth > kMaxJsonDepth) {
            throw DataError(Value(), "the JSON is nested too deeply");
        }
    }

    Value ReadList(int depth) {
        CheckDepth(depth);
        ++m_Position;
        Value::List list;
        SkipSpace();
        // Only an empty list may close here. After a comma a value must follow, so "[1,]" fails
        // when `ReadValue` meets the bracket.
        if (Peek() == ']') {
            ++m_Position;
            return list;
        }
        while (true) {
            list.push_back(ReadValue(depth));
            SkipSpace();
            if (Peek() == ']') {
                ++m_Position;
                return list;
            }
            Expect(',');
        }
    }

    Value ReadMap(int depth) {
        CheckDepth(depth);
        ++m_Position;
        Value::Map map;
        // Where each key stands, kept only once a map is too large to search.
        std::unordered_map<std::string, std::size_t> places;
        SkipSpace();
        if (Peek() == '}') {
            ++m_Position;
            return map;
        }
        while (true) {
            SkipSpace();
            // This also refuses a comma before the closing brace, as in {"a":1,}.
            if (Peek() != '"') {
                Fail();
            }
            std::string key = ReadString();
            SkipSpace();
            Expect(':');
            Value item = ReadValue(depth);
            Put(map, places, std::move(key), std::move(item));
            SkipSpace();
            if (Peek() == '}') {
                ++m_Position;
                return map;
            }
            Expect(',');
        }
    }

    /// Small maps are searched in place; a large one keeps an index of its keys.
    static void Put(Value::Map& map, std::unordered_map<std::string, std::size_t>& places, std::string key,
                    Value item) {
        constexpr std::size_t kSearchedInPlace = 16;
        // The first 16 distinct keys are compared one by one, which needs no index. A repeated key
        // overwrites the value and keeps its slot, so the map doesn't grow.
        if (map.size() < kSearchedInPlace) {
            for (auto& [name, earlier] : map) {
                if (name == key) {
                    earlier = std::move(item);
                    return;
                }
            }
            map.emplace_back(std::move(key), std::move(item));
            return;
        }
        // The index is filled once, when a key arrives at a map that already has 16 entries. From
        // then on each new key must be entered in both, or a later repeat would be missed.
        if (places.empty()) {
            for (std::size_t i = 0; i < map.size(); ++i) {
                places.emplace(map[i].first, i);
            }
        }
        // The size before the append is the slot the new entry will get: with 16 entries, the next
        // key is noted at 16. The key is copied here, because it is moved into the map below.
        if (const auto [place, isNew] = places.try_emplace(key, map.size()); !isNew) {
            map[place->second].second = std::move(item);
            return;
        }
        map.emplace_back(std::move(key), std::move(item));
    }

    std::string ReadString() {
        // Steps over the opening quote, which the caller has already seen.
        ++m_Position;
        std::string text;
        while (true) {
            const std::size_t start = m_Position;
            // Plain ASCII is gathered as a run and appended in one go. The run stops at a quote, a
            // backslash, a control byte, or a byte that starts a longer character.
            while (!AtEnd()) {
                const auto byte = static_cast<unsigned char>(m_Text[m_Position]);
                if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) {
                    break;
                }
                ++m_Position;
            }
            text.append(m_Text.substr(start, m_Position - start));
            const unsigned char byte = Peek();
            // A string may neither run off the end nor hold a raw control byte; a line break has
            // to be written as an escape.
            if (AtEnd() || byte < 0x20) {
                Fail();
            }
            if (byte == '"') {
                ++m_Position;
                return text;
            }
            if (byte == '\\') {
                ReadEscape(text);
            } else {
                ReadCharacter(text);
            }
        }
    }

    /// One character of more than one byte, which must be well-formed UTF-8.
    void ReadCharacter(std::string& text) {
        const std::optional<Utf8Lead> lead = FindUtf8Lead(Peek());
        if (!lead) {
            Fail();
        }
        const std::size_t start = m_Position++;
        unsigned char low = lead->low;
        unsigned char high = lead->high;
        // The lead byte sets the range of the first following byte only; after that the range
        // widens to 0x80 to 0xBF for the rest.
        for (std::size_t i = 0; i < lead->following; ++i, low = 0x80, high = 0xBF) {
            const unsigned char next = Peek();
            if (AtEnd() || next < low || next > high) {
                Fail();
            }
            ++m_Position;
        }
        // The bytes are copied as they stand, once the whole character has been checked.
        text.append(m_Text.substr(start, m_Position - start));
    }

    unsigned ReadHexQuad() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char digit = Peek();
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (AtEnd() || value < 0) {
                Fail();
            }
            // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 0xE and then
            // 0xE9.
            code = code << 4 | static_cast<unsigned>(value);
            ++m_Position;
        }
        return code;
    }

    void ReadEscape(std::string& text) {
        ++m_Position;
        const unsigned char kind = Peek();
        ++m_Position;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            text += static_cast<char>(kind);
            return;
        case 'b':
            text += '\b';
            return;
        case 'f':
            text += '\f';
            return;
        case 'n':
            text += '\n';
            return;
        case 'r':
            text += '\r';
            return;
        case 't':
            text += '\t';
            return;
        case 'u':
            return AppendUtf8(text, ReadCodePoint());
        default:
            // Steps back so that the error names the byte after the backslash, which is also where
            // the text ends if nothing follows it.
            --m_Position;
            Fail();
        }
    }

    /// After "\u": a character, or a pair of surrogates that stands for one.
    unsigned ReadCodePoint() {
        constexpr unsigned kHighFirst = 0xD800;
        constexpr unsigned kLowFirst = 0xDC00;
        constexpr unsigned kLowLast = 0xDFFF;
        const unsigned code = ReadHexQuad();
        // The second half of a pair can't come first.
        if (code >= kLowFirst && code <= kLowLast) {
            Fail();
        }
        if (code < kHighFirst || code >= kLowFirst) {
            return code;
        }
        // The first half alone is no character, so another escape must follow directly.
        if (m_Text.substr(m_Position, 2) != "\\u") {
            Fail();
        }
        m_Position += 2;
        const unsigned low = ReadHexQuad();
        if (low < kLowFirst || low > kLowLast) {
            Fail();
        }
        // Each half carries ten bits. For D83D and DE00 this is 0x10000 + (0x3D << 10) + 0x200,
        // which is 0x1F600.
        return 0x10000 + ((code - kHighFirst) << 10) + (low - kLowFirst);
    }

    static void AppendUtf8(std::string& text, unsigned code) {
        // The lead byte takes the top bits and each later byte the next six. 0xE9 becomes C3 A9:
        // 0xC0 | 3, then 0x80 | 0x29.
        const auto byte = [&text](unsigned value) { text += static_cast<char>(value); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | code >> 6);
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | code >> 12);
            byte(0x80 | (code >> 6 & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | code >> 18);
            byte(0x80 | (code >> 12 & 0x3F));
            byte(0x80 | (code >> 6 & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    void SkipDigits() {
        while (Peek() >= '0' && Peek() <= '9' && !AtEnd()) {
            ++m_Position;
        }
    }

    void ExpectDigits() {
        if (Peek() < '0' || Peek() > '9' || AtEnd()) {
            Fail();
        }
        SkipDigits();
    }

    Value ReadNumber() {
        const std::size_t start = m_Position;
        if (Peek() == '-') {
            ++m_Position;
        }
        // A leading zero stands alone: "01" ends after the 0, and the caller fails on the 1.
        if (Peek() == '0' && !AtEnd()) {
            ++m_Position;
        } else {
            ExpectDigits();
        }
        bool isWhole = true;
        if (Peek() == '.') {
            ++m_Position;
            // At least one digit must follow the point, so "1." fails; the same goes for the
            // exponent.
            ExpectDigits();
            isWhole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_Position;
            if (Peek() == '+' || Peek() == '-') {
                ++m_Position;
            }
            ExpectDigits();
            isWhole = false;
        }
        const char* first = m_Text.data() + start;
        const char* last = m_Text.data() + m_Position;
        // A whole number that doesn't fit 64 bits falls through and is read as a double, as
        // 9223372036854775808 is. One with a point or an exponent is a double from the start, even
        // "1.0".
        if (isWhole) {
            std::int64_t whole = 0;
            if (std::from_chars(first, last, whole).ec == std::errc()) {
                return Value(whole);
            }
        }
        double real = 0;
        if (std::from_chars(first, last, real).ec == std::errc()) {
            return Value(real);
        }
        // Out of range: one too small rounds to zero, as in other readers; one too large cannot be held.
        if (!IsTiny(m_Text.substr(start, m_Position - start))) {
            throw DataError(Value(), "a number is out of range");
        }
        // The sign is kept, so "-1e-400" becomes negative zero.
        return Value(m_Text[start] == '-' ? -0.0 : 0.0);
    }

    /// Whether a well-formed number is below 1 in size: the power of ten of its first significant digit,
    /// with its exponent added, is negative.
    static bool IsTiny(std::string_view number) {
        // A cap for the exponent, so that a long row of digits can't overflow the sum.
        constexpr std::int64_t kFarEnough = 1'000'000'000;
        const auto isDigit = [](char byte) { return byte >= '0' && byte <= '9'; };
        std::size_t i = number.starts_with('-') ? 1 : 0;
        // Starts at -1, the power of the first place after the point. Each whole digit from the
        // first nonzero one on adds 1, so "123" ends at 2.
        std::int64_t power = -1;
        bool isSignificant = false;
        for (; i < number.size() && isDigit(number[i]); ++i) {
            isSignificant |= number[i] != '0';
            power += isSignificant ? 1 : 0;
        }
        if (i < number.size() && number[i] == '.') {
            for (++i; i < number.size() && isDigit(number[i]); ++i) {
                if (!isSignificant && number[i] != '0') {
                    isSignificant = true;
                } else if (!isSignificant) {
                    // Each zero between the point and the first nonzero digit lowers the power:
                    // "0.001" goes from -1 to -3.
                    --power;
                }
            }
        }
        std::int64_t exponent = 0;
        if (i < number.size()) {
            // Only the "e" can be left here. `ReadNumber` has made sure that a digit follows it,
            // so these reads stay inside the text.
            const bool isNegative = number[++i] == '-';
            i += number[i] == '-' || number[i] == '+' ? 1 : 0;
            for (; i < number.size(); ++i) {
                // Capped after each digit, so the product stays near ten times the cap and fits
                // easily.
                exponent = std::min(exponent * 10 + (number[i] - '0'), kFarEnough);
            }
            exponent = isNegative ? -exponent : exponent;
        }
        // "1e-400" gives 0 - 400 and is tiny; "1e400" gives 400 and is not. For "0.001e2" the sum
        // is -3 + 2, still below 1 in size.
        return power + exponent < 0;
    }

    // A view, not a copy: the caller's text must outlive the reader, as it does in `Parse`.
    std::string_view m_Text;
    std::size_t m_Position = 0;
};

} // namespace

Value Parse(std::string_view json) {
    return Reader(json).ReadDocument();
}

std::optional<Value> TryParse(std::string_view json) {
    try {
        return Parse(json);
    } catch (const DataError&) {
        // Only `DataError` becomes an empty result; other exceptions, such as a lack of memory,
        // pass through. A JSON null is a result too, and not the same as nothing.
        return std::nullopt;
    }
}

} // namespace quorin::JsonUtil
