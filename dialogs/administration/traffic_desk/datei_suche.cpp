// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/traffic_desk/datei_suche.h"

#include "framework/dialog/sql_literale.h"

#include <QRegularExpression>
#include <QStringList>

namespace TrafficDesk
{

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

// Turns the state of the search frame into two WHERE conditions with sorting, one with the period
// and one without. The clauses gather in a list that is joined with AND at the end; the second
// list is split off just before the period, and every later clause that is not about the period
// must go into both. An input that allows no search sets the error text and returns early with
// both conditions empty.
QString gleich(const char* feld, const QString& ik)
{
    return QString::fromUtf8(feld) + QStringLiteral(" = ") + D::SQLText(ik);
}

// The brackets hold the alternatives together once the clauses are joined, because AND binds
// tighter than OR in SQL.
QString oder(std::initializer_list<QString> teile)
{
    return QStringLiteral("(") + QStringList(teile).join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// 3 and 7 give "(3, 7)". An empty list would give "()", so callers must rule that out first.
QString zahlenListe(const QList<qint32>& zahlen)
{
    QStringList t;
    for (qint32 z : zahlen)
        t << D::SQLZahl(z);
    return QStringLiteral("(") + t.join(QStringLiteral(", ")) + QStringLiteral(")");
}

} // namespace

// Accepts " +12 " and "-5", refuses an empty text, "1.000" and "12a". It checks the form only, not
// the range, so the conversion can still fail afterwards.
bool IstGanzeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return zahl.match(text).hasMatch();
}

DateiSuchBedingung DateiSuchBedingungBauen(const DateiSuche& s)
{
    DateiSuchBedingung ergebnis;
    // A procedure without dispatch-unit types for the file table, or a user without any
    // pre-system, would give an empty IN list, which no server reads.
    if (s.typen.isEmpty()) {
        ergebnis.fehler = QStringLiteral(
            "Für das gewählte Verfahren ist kein Versandeinheitstyp dieser Dateien eingerichtet. Es ist keine Suche "
            "möglich!");
        return ergebnis;
    }
    // The permitted pre-systems are needed only when none is chosen, and only on the in-house tab.
    if (s.inhaus && !s.vorsystem && s.vorsysteme.isEmpty()) {
        ergebnis.fehler = QStringLiteral("Sie haben keine Berechtigung für ein Vorsystem. Es ist keine Suche möglich!");
        return ergebnis;
    }
    const QString t = zahlenListe(s.typen);
    QStringList w {QStringLiteral("WHERE Versandeinheitstyp IN ") + t};
    const QString& p = s.physisch;
    const QString& l = s.logisch;
    const QString& k = s.kasseIntern;
    // Equal flags mean no limit on the direction, also when both are off.
    const bool beide = s.senden == s.empfangen;
    const QString partnerKlausel = s.optionDAV ? oder({gleich("PhysikalischerEmpfängerIK", p), gleich("AbsenderIK", p)})
                                               : oder({gleich("EmpfängerIK", l), gleich("EigentümerIK", l)});
    if (!s.inhaus) {
        if (!beide)
            w << (s.senden ? QStringLiteral("Richtung = 'S'") : QStringLiteral("Richtung = 'E'"));
        w << partnerKlausel;
    } else if (beide) {
        // The partner may stand in any of the four roles. A chosen insurer group adds a second
        // bracket, so a file must then involve both.
        w << oder({gleich("EmpfängerIK", l),
            gleich("PhysikalischerEmpfängerIK", p),
            gleich("EigentümerIK", l),
            gleich("AbsenderIK", p)});
        if (!k.isEmpty())
            w << oder({gleich("EmpfängerIK", k),
                gleich("PhysikalischerEmpfängerIK", k),
                gleich("EigentümerIK", k),
                gleich("AbsenderIK", k)});
    } else if (s.senden) {
        // When sending, the partner is owner and sender and the insurer group the recipient; the
        // receiving branch swaps the roles. An empty AbsenderIK is accepted here as well.
        w << QStringLiteral("Richtung = 'S'") << gleich("EigentümerIK", l)
          << oder({gleich("AbsenderIK", p), QStringLiteral("AbsenderIK = ''")});
        if (!k.isEmpty())
            w << gleich("EmpfängerIK", k) << gleich("PhysikalischerEmpfängerIK", k);
    } else {
        w << QStringLiteral("Richtung = 'E'") << gleich("EmpfängerIK", l) << gleich("PhysikalischerEmpfängerIK", p);
        if (!k.isEmpty())
            w << gleich("EigentümerIK", k) << gleich("AbsenderIK", k);
    }
    if (s.testdaten != s.echtdaten)
        w << (s.testdaten ? QStringLiteral("Testdaten") : QStringLiteral("NOT Testdaten"));
    if (!s.mandant.isEmpty())
        w << oder({gleich("EmpfängerIK", s.mandant), gleich("EigentümerIK", s.mandant)});
    // Joined as it stands, so it must arrive as one complete clause.
    if (!s.mandantBedingung.isEmpty())
        w << s.mandantBedingung;
    // A reference number takes precedence over the file name, which counts only when refNr is no
    // whole number.
    if (IstGanzeZahl(s.refNr)) {
        bool ok = false;
        const qint32 von = s.refNr.trimmed().toInt(&ok);
        bool okBis = false;
        const qint32 bis = IstGanzeZahl(s.refNrBis) ? s.refNrBis.trimmed().toInt(&okBis) : 0;
        // A number such as 3000000000 has the right form but does not fit 32 bits; toInt then
        // yields 0, and the search would look for the wrong file.
        if (!ok || (IstGanzeZahl(s.refNrBis) && !okBis)) {
            ergebnis.fehler = QStringLiteral("Die Referenznummer ist zu groß. Es ist keine Suche möglich!");
            return ergebnis;
        }
        // 100 and 200 give BETWEEN 100 AND 200. An upper field that is blank or no number leaves
        // the search for exactly 100.
        w << (okBis ? QStringLiteral("DateiReferenzNr BETWEEN ") + D::SQLZahl(von) + QStringLiteral(" AND ")
                    + D::SQLZahl(bis)
                    : QStringLiteral("DateiReferenzNr = ") + D::SQLZahl(von));
    } else if (!s.dateiname.trimmed().isEmpty()) {
        // The name only ever stands inside a quoted literal, its quotes doubled.
        const QString muster = D::SQLLikeMuster(s.dateiname, QStringLiteral("%"), QStringLiteral("%"));
        w << oder({QStringLiteral("PhysischerDateiName LIKE ") + muster, QStringLiteral("Name LIKE ") + muster});
    }
    // From here on w and w0 differ by the period clauses alone.
    QStringList w0 = w;
    const bool zeitraum = s.von && s.bis;
    if (zeitraum) {
        const QString zwischen
            = QStringLiteral(" BETWEEN ") + D::SQLDatum(*s.von) + QStringLiteral(" AND ") + D::SQLDatum(*s.bis);
        const QString bereitstellung = QStringLiteral("Bereitstellung") + zwischen;
        // Each direction is measured by its own date column, and the tabs assign them the other
        // way round: Bereitstellung goes with 'S' on the partner tab and with 'E' in-house.
        if (!s.inhaus)
            w << oder({QStringLiteral("(") + bereitstellung + QStringLiteral(" AND Richtung = 'S')"),
                QStringLiteral("(ÜbertragungBeginn") + zwischen + QStringLiteral(" AND Richtung = 'E')")});
        else
            w << oder({QStringLiteral("(") + bereitstellung + QStringLiteral(" AND Richtung = 'E')"),
                QStringLiteral("(EinspielungBeginn") + zwischen + QStringLiteral(" AND Richtung = 'S')")});
    }
    if (s.nichtVersendete) {
        const QString offen = s.inhaus
            ? QStringLiteral("Richtung = 'E' AND StatusVerarbeitung NOT IN ('P', 'p', 'S', 's')")
            : QStringLiteral("((Richtung = 'S' AND ÜbertragungEnde IS NULL AND StatusVerarbeitung <> 'B') OR "
                             "(StatusVerarbeitung <> 'B' AND StatusVerarbeitung IN ('E', 'e', 'H', 'h', 'W', 'w')))");
        // Added to both lists, so the repeated search without the period is still limited to files
        // not yet sent.
        for (QStringList* b : {&w, &w0})
            *b << offen << QStringLiteral("VersandeinheitsTyp IN ") + t;
        // Without dates in the period fields the search runs without the provision period.
        if (zeitraum)
            w << QStringLiteral("Bereitstellung BETWEEN ") + D::SQLDatum(*s.von) + QStringLiteral(" AND ")
                    + D::SQLDatum(*s.bis);
    }
    if (!s.gelöschte)
        for (QStringList* b : {&w, &w0})
            *b << QStringLiteral("StatusVerarbeitung <> 'L'");
    // The IN list cannot be empty here, since that case returned with an error at the start.
    if (s.inhaus)
        for (QStringList* b : {&w, &w0})
            *b << (s.vorsystem ? QStringLiteral("Vorsystem = ") + D::SQLZahl(*s.vorsystem)
                               : QStringLiteral("Vorsystem IN ") + zahlenListe(s.vorsysteme));
    const QString sortierung = s.sortierungReferenzNummer ? QStringLiteral(" ORDER BY DateiReferenzNr DESC")
                                                          : QStringLiteral(" ORDER BY Nummer DESC");
    // The sorting ends the text, so a caller cannot append further clauses.
    ergebnis.mitZeitraum = w.join(QStringLiteral(" AND ")) + sortierung;
    ergebnis.ohneZeitraum = w0.join(QStringLiteral(" AND ")) + sortierung;
    return ergebnis;
}

} // namespace TrafficDesk
