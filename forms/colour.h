// A colour from red, green and blue. Two colours are the same only when all
// three parts are equal.
#pragma once

#include <cstdint>

namespace forms {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour rgb(int red, int green, int blue)
{
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

} // namespace forms
