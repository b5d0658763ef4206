// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/drucker/drucker_regeln.h"

namespace drucker
{

// Answers questions about output targets, passwords and remark texts from the arguments alone,
// without any state. The target names are compared as literal texts here and in the form, so
// renaming one means changing it in all those places.
const QStringList& SonderZiele()
{
    static const QStringList z {QStringLiteral("<Standard Drucker>"),
        QStringLiteral("<Druck inaktiv>"),
        QStringLiteral("<Druck als EMail>"),
        QStringLiteral("<Druck aus open Office>"),
        QStringLiteral("<Ablage in Verzeichnis>"),
        QStringLiteral("<Ablage in Dokumentarchiv>")};
    return z;
}

QString ZielAnzeige(const QString& gespeichert)
{
    if (gespeichert == QLatin1String("<Pdf aus open Office ablegen>"))
        return QStringLiteral("<Ablage in Verzeichnis>");
    return gespeichert;
}

QString OhneMarke(const QString& text)
{
    return text.endsWith(UnbekanntMarke()) ? text.chopped(UnbekanntMarke().size()) : text;
}

bool ZielMitEingabe(const QString& ziel)
{
    return ziel == QLatin1String("<Druck als EMail>") || ziel == QLatin1String("<Ablage in Verzeichnis>");
}

bool PasswortGültig(const QString& passwort, const QString& gelesen, const QString& bestätigung)
{
    // An unchanged password passes with an empty confirmation, because it still equals the value
    // read.
    return passwort == gelesen || passwort == bestätigung;
}

QString HinweisKurz(const QStringList& zeilen)
{
    QString t;
    for (const QString& z : zeilen) {
        t += z + QStringLiteral(" + ");
        // The separator counts: a single line of 148 characters reaches 151 with " + " and is
        // returned as those 148 characters and "...".
        if (t.size() > 150) {
            t = t.left(148) + QStringLiteral("...");
            return t;
        }
    }
    if (t.endsWith(QLatin1String(" + ")))
        t.chop(3);
    return t;
}

QString VerfahrenGewicht(bool ausschliessen)
{
    return ausschliessen ? QStringLiteral("x10") : QStringLiteral("x1");
}

} // namespace drucker
