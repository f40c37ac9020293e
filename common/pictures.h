// The pictures both main windows show, embedded at build time.
#pragma once

#include <QString>

namespace pictures {
inline const QString kNewGame = QStringLiteral(":/common/nuovapartita.jpg");
inline const QString kBanner = QStringLiteral(":/common/festone.jpg");
inline const QString kTree = QStringLiteral(":/common/albero.jpg");
} // namespace pictures
