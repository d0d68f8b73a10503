#include "core/io/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "core/io/Utf8Lead.h"

namespace quorin::JsonUtil {
namespace {

constexpr int kIndentWidth = 2;

/// Writes values as JSON text in one pass, appending to one string: the time is that of the text, however
/// many keys a map holds. Maps are written in their own order, and a value's keys are distinct already.
class Writer {
public:
    explicit Writer(bool isIndented) : m_IsIndented(isIndented) {}

    std::string Take(const Value& value) {
        WriteValue(value, 0);
        return std::move(m_Text);
    }

private:
    void WriteValue(const Value& value, int depth) {
        if (value.IsMap()) {
            WriteMap(value.AsMap(), depth);
        } else if (value.IsList()) {
            WriteList(value.AsList(), depth);
        } else if (value.IsInteger()) {
            char digits[24];
            m_Text.append(digits, std::to_chars(digits, std::end(digits), value.AsInteger()).ptr);
        } else if (value.IsNumber()) {
            WriteReal(value);
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsBool()) {
            m_Text += value.AsBool() ? "true" : "false";
        } else {
            m_Text += "null";
        }
    }

    /// Before an item of a list or a map: a line of its own when indented.
    void StartItem(bool isFirst, int depth) {
        if (!isFirst) {
            m_Text += ',';
        }
        if (m_IsIndented) {
            m_Text += '\n';
            m_Text.append(static_cast<std::size_t>(depth * kIndentWidth), ' ');
        }
    }

    void Close(char bracket, int depth) {
        if (m_IsIndented) {
            m_Text += '\n';
            m_Text.append(static_cast<std::size_t>(depth * kIndentWidth), ' ');
        }
        m_Text += bracket;
    }

    void WriteMap(const Value::Map& map, int depth) {
        m_Text += '{';
        if (map.empty()) {
            m_Text += '}';
            return;
        }
        bool isFirst = true;
        for (const auto& [key, item] : map) {
            StartItem(std::exchange(isFirst, false), depth + 1);
            WriteString(key);
            m_Text += m_IsIndented ? ": " : ":";
            WriteValue(item, depth + 1);
        }
        Close('}', depth);
    }

    void WriteList(const Value::List& list, int depth) {
        m_Text += '[';
        if (list.empty()) {
            m_Text += ']';
            return;
        }
        bool isFirst = true;
        for (const Value& item : list) {
            StartItem(std::exchange(isFirst, false), depth + 1);
            WriteValue(item, depth + 1);
        }
        Close(']', depth);
    }

    /// The shortest digits that read back as the same double, always with a point or an exponent, so
    /// that it reads back as a real: plain from 0.0001 to 10^15, and as 1.5e+20 or 1e-05 beyond.
    void WriteReal(const Value& value) {
        const double real = value.AsDouble();
        // It would be written as null, and the whole record would then fail to load.
        if (!std::isfinite(real)) {
            throw DataError(value, "a number is not finite");
        }
        if (real == 0) {
            m_Text += std::signbit(real) ? "-0.0" : "0.0";
            return;
        }
        char buffer[40];
        const char* end = std::to_chars(buffer, std::end(buffer), real, std::chars_format::scientific).ptr;
        std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
        if (scientific.starts_with('-')) {
            m_Text += '-';
            scientific.remove_prefix(1);
        }
        const std::size_t mark = scientific.find('e');
        std::string digits(scientific.substr(0, mark));
        if (digits.size() > 1) {
            digits.erase(1, 1);
        }
        int exponent = 0;
        std::from_chars(scientific.data() + mark + (scientific[mark + 1] == '+' ? 2 : 1),
                        scientific.data() + scientific.size(), exponent);
        WriteDigits(digits, exponent + 1);
    }

    /// `digits` times 10 to the power of (`point` less their count).
    void WriteDigits(const std::string& digits, int point) {
        constexpr int kLeastPlain = -4;
        constexpr int kMostPlain = 15;
        const int count = static_cast<int>(digits.size());
        if (count <= point && point <= kMostPlain) {
            m_Text += digits;
            m_Text.append(static_cast<std::size_t>(point - count), '0');
            m_Text += ".0";
        } else if (0 < point && point <= kMostPlain) {
            m_Text.append(digits, 0, static_cast<std::size_t>(point));
            m_Text += '.';
            m_Text.append(digits, static_cast<std::size_t>(point));
        } else if (kLeastPlain < point && point <= 0) {
            m_Text += "0.";
            m_Text.append(static_cast<std::size_t>(-point), '0');
            m_Text += digits;
        } else {
            m_Text += digits[0];
            if (count > 1) {
                m_Text += '.';
                m_Text.append(digits, 1);
            }
            const int exponent = point - 1;
            m_Text += exponent < 0 ? "e-" : "e+";
            const std::string written = std::to_string(std::abs(exponent));
            m_Text.append(written.size() < 2 ? 2 - written.size() : 0, '0');
            m_Text += written;
        }
    }

    /// Escapes what JSON must, and passes other characters as they are. A byte that is no part of
    /// well-formed UTF-8 becomes U+FFFD, and so does a character cut short.
    void WriteString(std::string_view text) {
        m_Text += '"';
        std::size_t i = 0;
        while (i < text.size()) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x80) {
                i += WriteCharacter(text.substr(i));
                continue;
            }
            WriteAscii(byte);
            ++i;
        }
        m_Text += '"';
    }

    void WriteAscii(unsigned char byte) {
        switch (byte) {
        case '"':
            m_Text += "\\\"";
            return;
        case '\\':
            m_Text += "\\\\";
            return;
        case '\b':
            m_Text += "\\b";
            return;
        case '\f':
            m_Text += "\\f";
            return;
        case '\n':
            m_Text += "\\n";
            return;
        case '\r':
            m_Text += "\\r";
            return;
        case '\t':
            m_Text += "\\t";
            return;
        default:
            break;
        }
        if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            m_Text += "\\u00";
            m_Text += kHex[byte >> 4];
            m_Text += kHex[byte & 0xF];
            return;
        }
        m_Text += static_cast<char>(byte);
    }

    /// One character that begins with a byte of 0x80 or more; how many bytes were used.
    std::size_t WriteCharacter(std::string_view rest) {
        constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
        const std::optional<Utf8Lead> lead = FindUtf8Lead(static_cast<unsigned char>(rest[0]));
        if (!lead) {
            m_Text += kReplacement;
            return 1;
        }
        // The bytes that follow, as the reader takes them.
        const std::size_t following = lead->following;
        unsigned char low = lead->low;
        unsigned char high = lead->high;
        for (std::size_t i = 1; i <= following; ++i, low = 0x80, high = 0xBF) {
            const auto next = i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0;
            if (i >= rest.size() || next < low || next > high) {
                // The byte that breaks the character may begin the next one.
                m_Text += kReplacement;
                return i;
            }
        }
        m_Text += rest.substr(0, following + 1);
        return following + 1;
    }

    bool m_IsIndented;
    std::string m_Text;
};

} // namespace

std::string Write(const Value& value, bool indented) {
    return Writer(indented).Take(value);
}

} // namespace quorin::JsonUtil
