// The colours of both programs, as red, green, blue. Cells and ovals are
// compared with these by exact equality.
#pragma once

#include <QColor>

namespace colours {

inline const QColor kMarked{255, 0, 0};          // marked cell, drawn number's oval
inline const QColor kCellNumber{255, 192, 255};  // card cell with a number, unmarked
inline const QColor kCellEmpty{255, 255, 255};   // empty card cell
inline const QColor kCardGrey{224, 224, 224};    // card frames
inline const QColor kBoardOval{192, 192, 255};   // number not drawn yet
inline const QColor kNumberLit{255, 255, 0};
inline const QColor kNumberUnlit{0, 0, 255};
inline const QColor kTextLit{0, 0, 0};
inline const QColor kTextUnlit{0, 0, 255};
inline const QColor kWhite{255, 255, 255};

// Exact equality of the whole colour value.
inline bool same(const QColor& a, const QColor& b) { return a.rgba() == b.rgba(); }

} // namespace colours
