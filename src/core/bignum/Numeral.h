#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorin::Decimal {

/// A number as it was written, split at its sign and its point. It views the text it was read from.
struct Numeral {
    bool isNegative = false;
    bool hasPoint = false;
    std::string_view whole;
    std::string_view fraction;

    static Numeral Read(std::string_view text) {
        constexpr std::string_view kBlanks = " \t\r\n";
        text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
        text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));

        Numeral numeral;
        numeral.isNegative = text.starts_with('-');
        if (numeral.isNegative || text.starts_with('+')) {
            text.remove_prefix(1);
        }
        numeral.whole = text.substr(0, text.find('.'));
        numeral.hasPoint = numeral.whole.size() < text.size();
        numeral.fraction = numeral.hasPoint ? text.substr(numeral.whole.size() + 1) : "";
        for (const std::string_view digits : {numeral.whole, numeral.fraction}) {
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
                throw std::invalid_argument("Not a decimal number: " + std::string(text));
            }
        }
        return numeral;
    }
};

} // namespace quorin::Decimal
