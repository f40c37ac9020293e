// The card program's own pictures, embedded at build time.
#pragma once

#include <QString>

namespace pictures {
inline const QString kCardTitle = QStringLiteral(":/cards/copertina.jpg");
inline const QString kFigure = QStringLiteral(":/cards/pulcinella.gif");
} // namespace pictures
