// Layout units: positions and sizes are given in twips, 15 to a pixel.
#pragma once

#include <QRect>

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}
inline QPoint twipsPoint(int x, int y) { return {px(x), px(y)}; }

} // namespace forms
