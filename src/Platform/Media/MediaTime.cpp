/*
 * Does rational arithmetic on media times, using 128-bit intermediates so that a 64-bit value
 * times a 32-bit timescale cannot overflow. The operators settle invalid, indefinite and infinite
 * operands first, so combine() sees only numeric times. Results too large for 64 bits become an
 * infinity, and inexact ones carry HasBeenRounded, which later sums and conversions pass on. Sums
 * and differences of numbers leave epoch at 0, and comparison ignores it.
 */
#include "Platform/Media/MediaTime.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace vistrel {

namespace {

using Wide = __int128;

constexpr std::uint32_t kSpecial = MediaTime::PositiveInfinity | MediaTime::NegativeInfinity | MediaTime::Indefinite;

// Division truncates toward zero, so each mode only decides whether to step one unit away from
// zero: -7/2 starts at -3, and TowardNegativeInfinity makes it -4 while TowardPositiveInfinity
// keeps -3. The denominator must not be zero.
Wide roundedQuotient(Wide numerator, Wide denominator, MediaTime::Rounding rounding)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (remainder == 0)
        return quotient;
    const bool negative = numerator < 0;
    switch (rounding) {
    case MediaTime::Rounding::TowardZero:
        break;
    case MediaTime::Rounding::AwayFromZero:
        quotient += negative ? -1 : 1;
        break;
    case MediaTime::Rounding::TowardPositiveInfinity:
        if (!negative)
            quotient += 1;
        break;
    case MediaTime::Rounding::TowardNegativeInfinity:
        if (negative)
            quotient -= 1;
        break;
    case MediaTime::Rounding::HalfAwayFromZero: {
        // Doubling the remainder tests for a half without fractions: 5/2 leaves 1, twice that
        // reaches 2, so the quotient 2 becomes 3.
        const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
        if (twice >= denominator)
            quotient += negative ? -1 : 1;
        break;
    }
    }
    return quotient;
}

bool fitsInt64(Wide v)
{
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// The timescale stays 0 here, so code that divides by it must rule these times out first.
MediaTime special(std::uint32_t flag)
{
    MediaTime t;
    t.value = 0;
    t.timescale = 0;
    t.flags = MediaTime::Valid | flag;
    return t;
}

// The sum or difference of two numeric times, exact in their least common timescale when it fits.
MediaTime combine(const MediaTime& a, const MediaTime& b, int sign)
{
    // 1/600 + 1/1000 meets at 3000 and gives 5 + 3 = 8/3000, with no rounding.
    const std::int64_t lcm = std::lcm(static_cast<std::int64_t>(a.timescale), static_cast<std::int64_t>(b.timescale));
    if (lcm <= std::numeric_limits<std::int32_t>::max()) {
        const Wide sum = Wide(a.value) * (lcm / a.timescale) + sign * Wide(b.value) * (lcm / b.timescale);
        if (fitsInt64(sum)) {
            MediaTime t = MediaTime::make(static_cast<std::int64_t>(sum), static_cast<std::int32_t>(lcm));
            t.flags |= (a.flags | b.flags) & MediaTime::HasBeenRounded;
            return t;
        }
    }
    // Timescales 1000000000 and 44100 have a least common multiple of 441000000000, beyond 32
    // bits, so both sides are rounded to the finer scale before adding. An exact sum that
    // overflows 64 bits also ends up here.
    const std::int32_t scale = std::max(a.timescale, b.timescale);
    const Wide av = roundedQuotient(Wide(a.value) * scale, a.timescale, MediaTime::Rounding::HalfAwayFromZero);
    const Wide bv = roundedQuotient(Wide(b.value) * scale, b.timescale, MediaTime::Rounding::HalfAwayFromZero);
    const Wide sum = av + sign * bv;
    if (!fitsInt64(sum))
        return special(sum > 0 ? MediaTime::PositiveInfinity : MediaTime::NegativeInfinity);
    MediaTime t = MediaTime::make(static_cast<std::int64_t>(sum), scale);
    t.flags |= MediaTime::HasBeenRounded;
    return t;
}

// Gives each kind of time its place in the ordering. Validity is tested first because the other
// predicates are false for an invalid time, which would then rank as a number.
int rank(const MediaTime& t)
{
    if (!t.isValid())
        return 0;
    if (t.isNegativeInfinity())
        return 1;
    if (t.isPositiveInfinity())
        return 3;
    if (t.isIndefinite())
        return 4;
    return 2;
}

} // namespace

MediaTime MediaTime::make(std::int64_t value, std::int32_t timescale)
{
    if (timescale <= 0)
        return invalid();
    MediaTime t;
    t.value = value;
    t.timescale = timescale;
    t.flags = Valid;
    return t;
}

MediaTime MediaTime::makeWithSeconds(double seconds, std::int32_t preferredTimescale)
{
    if (std::isnan(seconds))
        return invalid();
    if (std::isinf(seconds))
        return seconds > 0 ? positiveInfinity() : negativeInfinity();
    if (preferredTimescale <= 0)
        return invalid();
    const long double scaled = static_cast<long double>(seconds) * preferredTimescale;
    // The bound sits just under the 64-bit limit of about 9.22e18, so llround() below cannot
    // overflow.
    if (scaled >= 9.2e18L || scaled <= -9.2e18L)
        return seconds > 0 ? positiveInfinity() : negativeInfinity();
    MediaTime t = make(static_cast<std::int64_t>(std::llround(scaled)), preferredTimescale);
    if (static_cast<long double>(t.value) != scaled)
        t.flags |= HasBeenRounded;
    return t;
}

MediaTime MediaTime::positiveInfinity()
{
    return special(PositiveInfinity);
}

MediaTime MediaTime::negativeInfinity()
{
    return special(NegativeInfinity);
}

MediaTime MediaTime::indefinite()
{
    return special(Indefinite);
}

double MediaTime::seconds() const
{
    if (isPositiveInfinity())
        return std::numeric_limits<double>::infinity();
    if (isNegativeInfinity())
        return -std::numeric_limits<double>::infinity();
    if (!isNumeric())
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(value) / static_cast<double>(timescale);
}

MediaTime MediaTime::convertScale(std::int32_t newTimescale, Rounding rounding) const
{
    // A bad timescale gives invalid even for infinities; otherwise non-numeric times pass through
    // unchanged.
    if (!isNumeric() || newTimescale <= 0)
        return newTimescale <= 0 ? invalid() : *this;
    if (newTimescale == timescale)
        return *this;
    const Wide numerator = Wide(value) * newTimescale;
    const Wide converted = roundedQuotient(numerator, timescale, rounding);
    if (!fitsInt64(converted))
        return special(converted > 0 ? PositiveInfinity : NegativeInfinity);
    MediaTime t = make(static_cast<std::int64_t>(converted), newTimescale);
    t.epoch = epoch;
    t.flags |= flags & HasBeenRounded;
    // 1001/30000 at timescale 600 is 600600/30000, which leaves a remainder: by default the result
    // is 20/600, marked as rounded.
    if (numerator % timescale != 0)
        t.flags |= HasBeenRounded;
    return t;
}

std::string MediaTime::description() const
{
    if (!isValid())
        return "INVALID";
    if (isPositiveInfinity())
        return "+INFINITY";
    if (isNegativeInfinity())
        return "-INFINITY";
    if (isIndefinite())
        return "INDEFINITE";
    char text[96];
    std::snprintf(text, sizeof text, "{%lld/%d = %.3f}", static_cast<long long>(value), timescale, seconds());
    return text;
}

MediaTime operator+(const MediaTime& a, const MediaTime& b)
{
    if (!a.isValid() || !b.isValid())
        return MediaTime::invalid();
    if (a.isIndefinite() || b.isIndefinite())
        return MediaTime::indefinite();
    if (a.isPositiveInfinity() || b.isPositiveInfinity()) {
        if (a.isNegativeInfinity() || b.isNegativeInfinity())
            return MediaTime::indefinite();
        return MediaTime::positiveInfinity();
    }
    if (a.isNegativeInfinity() || b.isNegativeInfinity())
        return MediaTime::negativeInfinity();
    return combine(a, b, +1);
}

MediaTime operator-(const MediaTime& a, const MediaTime& b)
{
    if (!a.isValid() || !b.isValid())
        return MediaTime::invalid();
    if (a.isIndefinite() || b.isIndefinite())
        return MediaTime::indefinite();
    // Subtracting an infinity adds the opposite one, so +infinity minus +infinity comes out
    // indefinite through operator+.
    if (b.isPositiveInfinity() || b.isNegativeInfinity()) {
        const MediaTime negated
            = b.isPositiveInfinity() ? MediaTime::negativeInfinity() : MediaTime::positiveInfinity();
        return a + negated;
    }
    if ((a.flags & kSpecial) != 0)
        return a;
    return combine(a, b, -1);
}

std::strong_ordering operator<=>(const MediaTime& a, const MediaTime& b)
{
    const int ra = rank(a);
    const int rb = rank(b);
    // Only two numbers need their values compared; two times of any other equal rank, such as two
    // invalid ones, count as equal.
    if (ra != rb || ra != 2)
        return ra <=> rb;
    // Cross-multiplying avoids division: 1/2 against 300/600 compares 600 with 600, so they are
    // equal despite different fields.
    return Wide(a.value) * b.timescale <=> Wide(b.value) * a.timescale;
}

MediaTime maximum(const MediaTime& a, const MediaTime& b)
{
    // Equal times return a, here and in minimum(), which shows when their timescales differ.
    return a < b ? b : a;
}

MediaTime minimum(const MediaTime& a, const MediaTime& b)
{
    return b < a ? b : a;
}

} // namespace vistrel
