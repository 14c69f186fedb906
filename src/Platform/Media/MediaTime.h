#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vistrel {

// A rational media time: value / timescale seconds. Arithmetic is exact while the result fits;
// otherwise it is rounded to the larger timescale and marked HasBeenRounded.
struct MediaTime {
    enum Flags : std::uint32_t {
        Valid = 1u << 0,
        HasBeenRounded = 1u << 1,
        PositiveInfinity = 1u << 2,
        NegativeInfinity = 1u << 3,
        Indefinite = 1u << 4,
    };
    enum class Rounding { HalfAwayFromZero, TowardZero, AwayFromZero, TowardPositiveInfinity, TowardNegativeInfinity };

    std::int64_t value = 0;
    std::int32_t timescale = 0;
    std::uint32_t flags = 0;
    std::int64_t epoch = 0;

    static MediaTime make(std::int64_t value, std::int32_t timescale);
    static MediaTime makeWithSeconds(double seconds, std::int32_t preferredTimescale);
    static MediaTime invalid() { return {}; }
    static MediaTime zero() { return make(0, 1); }
    static MediaTime positiveInfinity();
    static MediaTime negativeInfinity();
    static MediaTime indefinite();

    bool isValid() const { return (flags & Valid) != 0; }
    bool isNumeric() const { return isValid() && (flags & (PositiveInfinity | NegativeInfinity | Indefinite)) == 0; }
    bool isPositiveInfinity() const { return isValid() && (flags & PositiveInfinity) != 0; }
    bool isNegativeInfinity() const { return isValid() && (flags & NegativeInfinity) != 0; }
    bool isIndefinite() const { return isValid() && (flags & Indefinite) != 0; }

    // NaN for a non-numeric time, ±infinity for the infinities.
    double seconds() const;
    // The same instant in another timescale, rounded as asked.
    MediaTime convertScale(std::int32_t newTimescale, Rounding rounding = Rounding::HalfAwayFromZero) const;
    std::string description() const;

    friend MediaTime operator+(const MediaTime& a, const MediaTime& b);
    friend MediaTime operator-(const MediaTime& a, const MediaTime& b);
    // Orders as the media framework does: invalid < -inf < numbers < +inf < indefinite.
    friend std::strong_ordering operator<=>(const MediaTime& a, const MediaTime& b);
    friend bool operator==(const MediaTime& a, const MediaTime& b) { return (a <=> b) == 0; }
};

MediaTime maximum(const MediaTime& a, const MediaTime& b);
MediaTime minimum(const MediaTime& a, const MediaTime& b);

} // namespace vistrel
