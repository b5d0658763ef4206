// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/leistungserbringer/combit_satz.h"

namespace LeistungserbringerAllg
{

// Builds the provider's copy text for the address manager from a CombitFelder: CombitText sets a
// line of column names above a line of values, and CombitZeile forms both. CombitSpalten is the
// shared measure, since CombitWerte takes its length and column order from it.
const QStringList& CombitSpalten()
{
    // The list is split at blanks, so the one name that holds a blank is written with an
    // underscore first and gets its blank after the split; otherwise it would count as two
    // columns.
    static const QStringList s = QStringLiteral(
        "KUNDENNR PROJEKTNR FIRMA IK BRANCHE_SGB_V OEM RZSTATUS EHEALTH VERSION PATCH_MAJ PATCH_MIN PATCH_HOT IKKDAV "
        "GROESSE ART KIS SOFTWARE SUPPORT UPDATE BUNDESLAND REGBEZIRK TRAEGER NAME VORNAME FUNKTION ABTEILUNG ANREDE "
        "BRIEFANRED STRASSE PLZ ORT POBOXPLZ POBOX TELEFON1 TELEFON2 MOBIL FAX EMAIL ASP_VERW ASP_TECH ASP_INHA "
        "ASP_UPDATE ASP_LIZENZ WWW SONSTIGES FWARTUNG BETR_EXT PROVISION KOMM_IK SGB_INAKT IK_INAKT UPRELKONST "
        "PENDE_LOG PENDE_DAT KOMM_S KOMM_V KOMM_B KOMMENTARE KOMM_AMW KNR_EXTERN INAKT_BAKO LBAKO_BAKO LKOM1_BAKO "
        "VERS_BAKO ZERT_BAKO VIA_BAKO DB_BAKO KOMM_BAKO IK_BAKO ERFDAT ERFUSER L_DAT L_USER RECORDID GROUPID")
                                     .split(QLatin1Char(' '))
                                     .replaceInStrings(
                                         QStringLiteral("BRANCHE_SGB_V"), QStringLiteral("BRANCHE SGB_V"));
    return s;
}

QStringList CombitWerte(const CombitFelder& f)
{
    // Starts with an empty text for each column, so both lines have the same number of items and
    // columns without a source stay empty. Column 4 (IK), for example, is w[3].
    QStringList w;
    for (int i = 0; i < CombitSpalten().size(); ++i)
        w << QString();
    // Column numbers from 1 as the address manager counts them.
    const auto setzen = [&w](int spalte, const QString& wert) { w[spalte - 1] = wert; };
    setzen(3, f.hinweis);
    setzen(4, f.kennung.left(9));
    setzen(5, QStringLiteral("105/302"));
    setzen(7, QStringLiteral("via RZ"));
    setzen(16, f.hinweis);
    setzen(17, f.hinweis);
    setzen(20, f.bundesland);
    setzen(21, f.kvBezirk);
    setzen(23, f.ansprechpartner302);
    setzen(25, QStringLiteral("Abrechnung"));
    setzen(29, f.straße);
    setzen(30, f.plz);
    setzen(31, f.ort);
    setzen(34, f.telefon);
    setzen(37, f.ansprechpartnerFax302);
    return w;
}

QString CombitZeile(const QStringList& einträge)
{
    QString z;
    // An item IK becomes "IK""; with a blank behind it, which the last item has too.
    for (const QString& e : einträge)
        z += QLatin1Char('"') + e + QStringLiteral("\"\"; ");
    return z;
}

QString CombitText(const CombitFelder& f)
{
    return CombitZeile(CombitSpalten()) + QStringLiteral("\r\n") + CombitZeile(CombitWerte(f));
}

} // namespace LeistungserbringerAllg
