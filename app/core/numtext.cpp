/*
 * Converts between doubles and the calculator's number text, and truncates doubles to integers.
 * floatToText writes at most 15 significant digits, in plain form for exponents -4 to 14 and in E
 * form outside that. textToFloat reads only a strict sign, digits, point and exponent form back.
 * It maps text that rounds just past the largest double to DBL_MAX, so any finite value
 * floatToText writes reads back.
 */
#include "app/core/numtext.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// A tenth of the upper end of what rounds to DBL_MAX at 15 digits (1.79769313486232E308).
constexpr double kLargestTextTenth = 1.797693134862325e307;
}  // namespace

QString floatToText(double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    // 15 significant digits, rounded once; the exponent is the rounded value's.
    char sci[32];
    // Scientific with 14 fraction digits rounds once to 15 significant digits, so the exponent
    // already includes any carry, e.g. 9.999999999999999 becomes 1.00000000000000e+01.
    const char* const sciEnd = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const bool negative = sci[0] == '-';
    const char* const lead = sci + negative;
    const char* const e = static_cast<const char*>(std::memchr(lead, 'e', size_t(sciEnd - lead)));
    int exponent = 0;
    // from_chars on an int rejects a leading '+', so it is skipped here; a '-' is read as part of
    // the number.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), sciEnd, exponent);
    char digits[16];
    int count = 0;
    digits[count++] = lead[0];
    // Starts at lead + 2 to skip the point after the first digit, collecting up to 15 digits
    // before the trailing zeros are cut.
    for (const char* d = lead + 2; d < e; ++d) digits[count++] = *d;
    while (count > 1 && digits[count - 1] == '0') --count;

    // Built in place: the readout and the tape ask for this on every key.
    char out[40];
    int len = 0;
    const auto put = [&](const char* from, int n) {
        std::memcpy(out + len, from, size_t(n));
        len += n;
    };
    const auto zeros = [&](int n) {
        std::memset(out + len, '0', size_t(n));
        len += n;
    };
    if (negative) out[len++] = '-';
    // E form, e.g. 1e20 gives digits "1", exponent 20, written as "1E20"; 2.5e-7 gives "2.5E-7".
    if (exponent >= 15 || exponent < -4) {
        out[len++] = digits[0];
        if (count > 1) {
            out[len++] = '.';
            put(digits + 1, count - 1);
        }
        out[len++] = 'E';
        len = int(std::to_chars(out + len, out + sizeof out, exponent).ptr - out);
    } else if (exponent < 0) {
        put("0.", 2);
        zeros(-exponent - 1);
        put(digits, count);
    } else {
        const int intLen = exponent + 1;
        // When the digits end inside the integer part, pad with zeros, e.g. 12000 gives digits
        // "12", exponent 4, intLen 5, then three zeros.
        if (count <= intLen) {
            put(digits, count);
            zeros(intLen - count);
        } else {
            put(digits, intLen);
            out[len++] = '.';
            put(digits + intLen, count - intLen);
        }
    }
    return QString::fromLatin1(out, len);
}

// Returns nullopt unless the whole trimmed text matches the form, so "." (no digits), "1e" (no
// exponent digits) and "1x" fail.
std::optional<double> textToFloat(const QString& text)
{
    const QString t = text.trimmed();
    std::string s;
    s.reserve(t.size());
    size_t i = 0;
    auto at = [&](size_t k) -> QChar { return k < size_t(t.size()) ? t[int(k)] : QChar(); };
    auto digit = [&](size_t k) { return at(k) >= '0' && at(k) <= '9'; };
    if (at(i) == '+' || at(i) == '-') s += char(t[int(i++)].unicode());
    int mantissaDigits = 0;
    while (digit(i)) { s += char(t[int(i++)].unicode()); ++mantissaDigits; }
    if (at(i) == '.') {
        s += '.';
        ++i;
        while (digit(i)) { s += char(t[int(i++)].unicode()); ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (at(i) == 'E' || at(i) == 'e') {
        s += 'e';
        ++i;
        if (at(i) == '+' || at(i) == '-') s += char(t[int(i++)].unicode());
        int expDigits = 0;
        while (digit(i)) { s += char(t[int(i++)].unicode()); ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != size_t(t.size())) return std::nullopt;

    const char* begin = s.c_str();
    // from_chars for floating point does not accept a leading '+'.
    if (*begin == '+') ++begin;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, s.c_str() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; a tiny value reads as zero.
        const double probe = std::strtod(s.c_str(), nullptr);
        if (!std::isinf(probe)) return probe;
        // The 15-digit text of the largest doubles rounds up past them ("1.79769313486232E308"):
        // a text within that rounding still reads, as the largest double, so every number
        // written comes back. Compared one power of ten lower, where the value is finite.
        const size_t ePos = s.find('e');
        long long exponent = 0;
        if (ePos != std::string::npos) {
            const char* x = s.c_str() + ePos + 1;
            const bool minus = *x == '-';
            if (*x == '+' || *x == '-') ++x;
            // Caps the exponent at 100000 so a very long exponent cannot overflow the accumulator.
            for (; *x; ++x) exponent = std::min(exponent * 10 + (*x - '0'), 100000LL);
            if (minus) exponent = -exponent;
        }
        const std::string tenth = s.substr(0, ePos) + "e" + std::to_string(exponent - 1);
        const double scaled = std::strtod(tenth.c_str(), nullptr);
        // E.g. "1.79769313486232e308" scales to 1.79769313486232e307, below the bound, and gives
        // DBL_MAX; "2e308" scales to 2e307 and fails.
        if (std::fabs(scaled) < kLargestTextTenth) return std::copysign(DBL_MAX, scaled);
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != s.c_str() + s.size()) return std::nullopt;
    return v;
}

QString notAFloatMessage(const QString& text) { return "'" + text + "' is not a valid floating point value"; }

// Truncates toward zero (-2.7 gives -2); NaN, infinities and values outside int give nullopt.
std::optional<int> truncToInt(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    if (t < double(INT_MIN) || t > double(INT_MAX)) return std::nullopt;
    return int(t);
}

int truncClamped(double value, int lo, int hi)
{
    // NaN gives lo, while infinities fall into the clamps below, e.g. truncClamped(7.9, 0, 5) is
    // 5.
    if (std::isnan(value)) return lo;
    const double t = std::trunc(value);
    if (t <= lo) return lo;
    if (t >= hi) return hi;
    return int(t);
}
