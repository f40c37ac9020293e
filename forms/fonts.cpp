#include "forms/fonts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include <cstdio>

namespace forms {

namespace {

// The script is condensed so that every smorfia text lies whole in its label.
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans", 100},
    {"MS Sans Serif", "Liberation Sans", 100},
    {"Kunstler Script", "Dancing Script", 71},
};

void complain(const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
    std::fflush(stderr);
}

} // namespace

const StandIn* standInFor(const QString& requested)
{
    for (const StandIn& s : kStandIns)
        if (requested == QLatin1String(s.requested))
            return &s;
    return nullptr;
}

bool installFonts()
{
    bool ok = true;
    QSet<QString> loaded;
    QDirIterator files(QStringLiteral(":/fonts"), QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            complain(QStringLiteral("cannot load the font %1").arg(file));
            ok = false;
            continue;
        }
        // One file can hold several families, so the names come from the database, not from the
        // file name.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            loaded.insert(family);
    }
    for (const StandIn& s : kStandIns) {
        const QString family = QString::fromLatin1(s.family);
        if (!loaded.contains(family)) {
            complain(QStringLiteral("the font %1 for \"%2\" is missing; its texts will not show")
                         .arg(family, QLatin1String(s.requested)));
            ok = false;
        }
        // Registered even when the family is missing, after the complaint.
        QFont::insertSubstitution(QString::fromLatin1(s.requested), family);
    }
    return ok;
}

} // namespace forms
