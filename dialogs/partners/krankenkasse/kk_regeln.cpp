// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkasse/kk_regeln.h"

#include "dialogs/partners/common/partner_datensatz.h"

namespace krankenkasse
{

// Turns plain texts and numbers into the insurer dialog's search conditions, link matches, list
// keys and export cells. The conditions come back as bare expressions without WHERE.
// VerknüpfungTrifft compares its filter with whole trimmed cells, so a filter must hold the bare
// key that Schlüssel cuts from a list entry, not the entry itself. The cell numbers it uses follow
// the column order in VerknüpfungsTitel, so the two must change together.
QString GruppenBedingung(qint32 nummer)
{
    static const char* const felder[] = {"Krankenkassengruppe",
        "Krankenkassengruppe302",
        "Krankenkassengruppe3014",
        "KrankenkassengruppePKV",
        "KrankenkassengruppeL4L5",
        "Krankenkassengruppe105",
        "Krankenkassengruppe295",
        "KrankenkassengruppeEDIKUR",
        "KrankenkassengruppeLDT",
        "KrankenkassengruppeDALE",
        "Krankenkassengruppe3014XML",
        "KrankenkassengruppeASV"};
    QStringList teile;
    for (const char* f : felder)
        teile << QString::fromUtf8(f) + QStringLiteral(" = ") + QString::number(nummer);
    // AND binds tighter than OR, so without the parentheses a further condition joined by AND
    // would restrict the last field alone.
    return QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString TypBedingung(const QString& schlüssel)
{
    QString s = schlüssel;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("KostenträgerTyp = '") + s + QLatin1Char('\'');
}

QString StartBedingung(const QString& parameter)
{
    return partnerform::IKStartBedingung(parameter);
}

QString CsvZelle(const QString& zelle)
{
    QString z = zelle;
    // Goes before the check of the first character: ";=1" becomes "=1" here and is then prefixed
    // below.
    z.remove(QLatin1Char(';'));
    // Line breaks in a cell become blanks, so the file's lines stay whole, and a leading formula
    // sign is kept as text in a spreadsheet.
    z.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // The pair "\r\n" is already one blank by now; replacing single characters first would turn it
    // into two.
    z.replace(QLatin1Char('\r'), QLatin1Char(' '));
    z.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!z.isEmpty()
        && (z.front() == QLatin1Char('=') || z.front() == QLatin1Char('+') || z.front() == QLatin1Char('-')
            || z.front() == QLatin1Char('@')))
        z.prepend(QLatin1Char('\''));
    return z;
}

QString RoutingArt(const QString& verfahrensEintrag)
{
    // Takes everything after the first "; ", so "2; §302 SGB V" gives "§302 SGB V". An entry
    // without a separator gives "" and ends as "08".
    const QString name = verfahrensEintrag.section(QStringLiteral("; "), 1);
    return name == QStringLiteral("§302 SGB V") || name == QStringLiteral("§105 SGB XI") ? QStringLiteral("07")
                                                                                         : QStringLiteral("08");
}

QString Priorität(const QString& eingabe)
{
    const QString t = eingabe.trimmed();
    bool zahl = false;
    const int wert = t.toInt(&zahl);
    // Compared as a number, so "050" becomes "51" too. Text that is no number leaves zahl false
    // and is returned trimmed.
    if (t.isEmpty() || (zahl && wert == 50))
        return QStringLiteral("51");
    return t;
}

bool VerknüpfungTrifft(const QStringList& zeile, const VerknüpfungsFilter& f)
{
    // A row shorter than expected reads as empty cells instead of running past its end.
    const auto zelle = [&zeile](int i) { return i < zeile.size() ? zeile[i].trimmed() : QString(); };
    if (!f.gesetzesVorlage.isEmpty() && zelle(4) != f.gesetzesVorlage)
        return false;
    if (!f.bundesland.isEmpty() && zelle(8) != f.bundesland && zelle(8) != QLatin1String("99"))
        return false;
    if (!f.art.isEmpty() && zelle(2) != f.art)
        return false;
    if (!f.abrechnungsCode.isEmpty()) {
        const QString c = zelle(10);
        // For the chosen code "21" a row with "20" is a hit, one with "12" is not.
        const bool gruppe = c.endsWith(QLatin1Char('0')) && !c.isEmpty() && c.front() == f.abrechnungsCode.front();
        if (c != f.abrechnungsCode && c != QLatin1String("00") && !gruppe)
            return false;
    }
    return true;
}

const QStringList& VerknüpfungsTitel()
{
    // Entry i is the title of grid column i + 1: "BundeslandLE" at index 7 belongs to cell 8.
    static const QStringList t {QStringLiteral("IKvon"),
        QStringLiteral("ArtDerVerknüpfung"),
        QStringLiteral("IKnach"),
        QStringLiteral("GesetzesVorlage"),
        QStringLiteral("IKAbrechnungsstelle"),
        QStringLiteral("ArtDerDatenlieferung"),
        QStringLiteral("ArtDerÜbermittlung"),
        QStringLiteral("BundeslandLE"),
        QStringLiteral("KVBezirkLE"),
        QStringLiteral("AbrechnungsCode"),
        QStringLiteral("DatenKomprimierenTest"),
        QStringLiteral("DatenVerschlüsselnTest"),
        QStringLiteral("DatenElektronischUnterschreibenTest"),
        QStringLiteral("DatenKomprimierenEcht"),
        QStringLiteral("DatenVerschlüsselnEcht"),
        QStringLiteral("DatenElektronischUnterschreibenEcht"),
        QStringLiteral("Priorität"),
        QStringLiteral("IK gültig bis"),
        QStringLiteral("vomPLZ"),
        QStringLiteral("bisPLZ")};
    return t;
}

QString Schlüssel(const QString& eintrag)
{
    if (eintrag.startsWith(QLatin1Char('<')))
        return {};
    const qsizetype i = eintrag.indexOf(QStringLiteral("; "));
    // An entry without "; " is its own key.
    return (i >= 0 ? eintrag.left(i) : eintrag).trimmed();
}

} // namespace krankenkasse
