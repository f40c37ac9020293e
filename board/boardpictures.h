// The board program's own pictures, embedded at build time.
#pragma once

#include <QString>

namespace pictures {
inline const QString kDraw = QStringLiteral(":/board/estrai.jpg");
inline const QString kPanel = QStringLiteral(":/board/pannello.jpg");
inline const QString kBoardTitle = QStringLiteral(":/board/copertina.jpg");
inline const QString kExitCloud = QStringLiteral(":/board/nuvola.jpg");
} // namespace pictures
