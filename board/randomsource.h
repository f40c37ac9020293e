// Random values for the draw: one single-precision value in [0, 1) per draw,
// from a generator reseeded from the clock immediately before.
#pragma once

#include <array>
#include <cstdint>

namespace board {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;  // in [0, 1), never 1
};

// xoshiro256** started from the system's true random source; a reseed mixes
// the clock into the running state, so two reseeds in one clock tick still
// lead to different values.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void reseedFromClock() override;
    float next() override;

    // Reseed with a given clock reading (what reseedFromClock() does).
    void mixClock(std::uint64_t clockTicks);
    std::uint64_t nextBits();

private:
    std::array<std::uint64_t, 4> s_{};
};

// 24 random bits as a float: k / 2^24, exactly representable and below 1.
float unitFloat(std::uint64_t bits);

} // namespace board
