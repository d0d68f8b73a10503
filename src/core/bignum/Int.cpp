#include "core/bignum/Int.h"

#include "core/bignum/Float.h"
#include "core/bignum/Numeral.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>

#include <memory>

namespace quorin::Decimal {
namespace {

using Binary = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

Binary ToBinary(const Int& value) {
    BIGNUM* number = nullptr;
    if (BN_dec2bn(&number, value.Body().c_str()) == 0) {
        throw std::bad_alloc();
    }
    return {number, &BN_free};
}

/// Runs `operation(result, left, right, scratch)`, one of OpenSSL's, on two decimal values.
Int Compute(const Int& left, const Int& right, auto operation) {
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> scratch(BN_CTX_new(), &BN_CTX_free);
    const Binary result = ToBinary(0);
    if (!scratch ||
        operation(result.get(), ToBinary(left).get(), ToBinary(right).get(), scratch.get()) != 1) {
        throw std::bad_alloc();
    }
    const auto release = [](char* text) { OPENSSL_free(text); };
    const std::unique_ptr<char, decltype(release)> text(BN_bn2dec(result.get()));
    if (!text) {
        throw std::bad_alloc();
    }
    return Int(text.get());
}

} // namespace

std::string Int::Trim(std::string_view text) {
    const Numeral numeral = Numeral::Read(text);
    if (numeral.hasPoint) {
        throw std::invalid_argument("Not an integer: " + std::string(text));
    }
    const size_t first = numeral.whole.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return "0";
    }
    return (numeral.isNegative ? "-" : "") + std::string(numeral.whole.substr(first));
}

Float Int::ToFloat() const {
    return *this;
}

int Int::CompareTo(const Int& other) const {
    return BN_cmp(ToBinary(*this).get(), ToBinary(other).get());
}

Int operator+(const Int& left, const Int& right) {
    return Compute(left, right, [](auto sum, auto a, auto b, auto) { return BN_add(sum, a, b); });
}

Int operator-(const Int& left, const Int& right) {
    return Compute(left, right,
                   [](auto difference, auto a, auto b, auto) { return BN_sub(difference, a, b); });
}

Int operator*(const Int& left, const Int& right) {
    return Compute(left, right, &BN_mul);
}

Int operator/(const Int& left, const Int& right) {
    if (right == 0) {
        throw std::domain_error("除零错误！");
    }
    return Compute(left, right, [](auto quotient, auto a, auto b, auto scratch) {
        return BN_div(quotient, nullptr, a, b, scratch);
    });
}

Int operator%(const Int& left, const Int& right) {
    return left - left / right * right;
}

} // namespace quorin::Decimal
