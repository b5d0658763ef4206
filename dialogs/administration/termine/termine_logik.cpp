// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/termine/termine_logik.h"

#include "framework/dialog/sql_literale.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/zeitberechnung/zeitberechnung.h"

namespace TermineLogik
{

// Turns stored texts into SQL conditions, display texts, sort ranks and settings for the schedule
// pages, without touching a widget. TerminplanAktualisieren builds its service list and time rule
// column here, and AuswahlEintrag gets its DAV key here. Where a text does not fit the expected
// form, the functions answer with a fallback value instead of an error.
std::optional<QString> MandantenNummern(const QString& berechtigung)
{
    // Only numbers enter the condition: the text comes from the user record.
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return std::nullopt;
    return recht.nummernListe();
}

QString MandantenBedingung(const QStringList& iks)
{
    // A comparison with NULL is never true in SQL, so the condition stays valid and matches no
    // row.
    if (iks.isEmpty())
        return QStringLiteral("IN (NULL)");
    QStringList literale;
    for (const QString& ik : iks)
        literale << framework::dialog::kalVORITesDialog::SQLText(ik);
    return QStringLiteral("IN (") + literale.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString AnzahlZeile(int anzahl, const QString& name)
{
    // For 42 the padded text has seven characters and its last five are "   42".
    return (QStringLiteral("     ") + QString::number(anzahl)).right(5) + QStringLiteral(" -> ") + name;
}

int StatusRang(const QString& status)
{
    if (status == QLatin1String("A"))
        return 1;
    if (status == QLatin1String("B"))
        return 2;
    if (status == QLatin1String("W"))
        return 3;
    return 0;
}

QString DavSchlüssel(const QString& davSpalte)
{
    // "12; Abc" gives "12"; "; Abc" has the separator at 0 and stays whole.
    const qsizetype i = davSpalte.indexOf(QLatin1String("; "));
    return i >= 1 ? davSpalte.left(i) : davSpalte;
}

std::optional<int> StartSeite(const QString& befehlszeile)
{
    const qsizetype i = befehlszeile.indexOf(QLatin1String("-Tab:"));
    if (i < 0)
        return std::nullopt;
    // Only one character counts: "-Tab:23" gives 2. A switch at the very end yields a null QChar,
    // no digit, hence 0.
    const QChar z = i + 5 < befehlszeile.size() ? befehlszeile.at(i + 5) : QChar();
    return z.isDigit() ? z.digitValue() : 0;
}

bool ParameterFest(const QString& kennung)
{
    // The final dot is part of the match: "DAV.SENDEN.X" fits, "DAV.SENDEN" does not.
    for (const char* art : {"IP.ABGRENZEN.KONF",
             "IP.ABGRENZEN.PROT",
             "IP.ABHOLEN",
             "IP.ABGRENZEN",
             "IP.BUCHEN",
             "DAV.SENDEN.",
             "DAV.PROTOKOLL.",
             "KP.ABGRENZEN",
             "TC.SCHLUESSEL.HOLEN"})
        if (kennung.startsWith(QString::fromUtf8(art)))
            return true;
    return false;
}

QString ZeitregelText(const QString& zeitregel)
{
    // A rule that cannot be read shows up as "<Fehler>" within the text, not as an exception.
    const QString text = Zeitberechnung::AusdruckAlsText(zeitregel);
    return text.contains(QLatin1String("<Fehler>")) ? zeitregel : text;
}

} // namespace TermineLogik
