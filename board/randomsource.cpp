/*
 * Produces the random floats of the draw from four words of state, seeded by random_device and
 * stirred with the clock at each reseed. nextBits() advances the state and next() turns its upper
 * 24 bits into a float. An all-zero state would yield zeros for good, so both the constructor and
 * mixClock() rule it out.
 */
#include "board/randomsource.h"

#include <chrono>
#include <random>

namespace board {

namespace {

// Moves x on at each call, so one clock reading gives four different words.
std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

ClockRandom::ClockRandom()
{
    std::random_device device;
    for (auto& word : s_)
        word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
}

void ClockRandom::mixClock(std::uint64_t clockTicks)
{
    std::uint64_t x = clockTicks;
    for (auto& word : s_)
        word ^= splitmix64(x);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
    // An output depends on s_[1] alone; this discarded step first mixes s_[0] and s_[2] into it.
    nextBits();
}

void ClockRandom::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    mixClock(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::uint64_t ClockRandom::nextBits()
{
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

float ClockRandom::next() { return unitFloat(nextBits()); }

float unitFloat(std::uint64_t bits)
{
    return static_cast<float>(bits >> 40) * 0x1.0p-24f;
}

} // namespace board
