// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's rules: working mode, settings, the search condition with its
// variants, status and protocol texts, and the actions a file offers.
#include "dialogs/overviews/files/dateien_regeln.h"

#include "dialogs/overviews/files/partner_dialog_art.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <cmath>

namespace dateien
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::SafeArray;

namespace
{

// SuchbedingungBilden puts this behind each clause it adds, and abschließen removes the last one.
// The spaces are part of the text and are needed on both sides.
const QString UND = QStringLiteral(" AND ");

// Missing, empty and null values all become an empty text, so callers need no check of their own
// before comparing or converting.
QString text(const Variant& v)
{
    return v.isMissing() || v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v);
}

/// A box's date, when it holds one.
std::optional<QDateTime> datum(const QString& box)
{
    // Blank boxes and texts that are no date both yield nullopt. The result of the conversion is
    // tested once more, because asDate is only meaningful on a value that is a date.
    const Variant v(box.trimmed());
    if (box.trimmed().isEmpty() || !K::IstDatum(v))
        return std::nullopt;
    const Variant d = K::DatumAusWert(v);
    if (!d.isDate())
        return std::nullopt;
    return platform::automation::fromOADate(d.asDate());
}

/// The IK before "; " of a combo entry; "" for the first entries, which have none.
QString ikDesEintrags(const QString& eintrag)
{
    // "260100013; Klinik" gives "260100013".
    const qsizetype p = eintrag.indexOf(QStringLiteral("; "));
    return p < 0 ? QString() : eintrag.left(p).trimmed();
}

// The procedures that keep the provider's IK in a supplementary table of the message. The answer
// decides both which combo box is read and which table the clause searches.
bool abrechnung(const QString& p)
{
    return p == QStringLiteral("§302 SGB V") || p == QStringLiteral("§295 SGB V") || p == QStringLiteral("§105 SGB XI")
        || p == QStringLiteral("§300 SGB V");
}

// The procedures whose hospital is found through the message's case and not through a
// supplementary table.
bool verfahren301(const QString& p)
{
    return p == QStringLiteral("§301 Abs 1 SGB V") || p == QStringLiteral("§301 Abs 4 SGB V")
        || p == QLatin1String("PKV 301") || p == QStringLiteral("§301 Abs 1 SGB V DGUV")
        || p == QStringLiteral("§301 Abs 4 SGB V XML");
}

// Called only for procedures that abrechnung accepts, so the fall-through at the end stands for
// "§302 SGB V".
QString zusatzTabelle(const QString& p)
{
    if (p == QStringLiteral("§295 SGB V"))
        return QStringLiteral("NachrichtenZusatz295");
    if (p == QStringLiteral("§105 SGB XI"))
        return QStringLiteral("NachrichtenZusatz105");
    if (p == QStringLiteral("§300 SGB V"))
        return QStringLiteral("NachrichtenZusatz300");
    return QStringLiteral("NachrichtenZusatz302");
}

/// The clause of step 15: files holding a message of the hospital or provider.
QString leistungserbringerKlausel(const Suchfelder& f)
{
    // The procedure belonging to the selection wins; the general one serves only when that is
    // empty.
    const QString p = f.verfahrenDerAuswahl.isEmpty() ? f.verfahren : f.verfahrenDerAuswahl;
    const QString ik = ikDesEintrags(abrechnung(p) ? f.leistungserbringerEintrag : f.krankenhausEintrag);
    const QString tabelle
        = f.inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKommunikationsPartner");
    // This opening leaves one parenthesis open and each branch below opens a second one, hence the
    // "))" at the end of each returned clause. The table name is repeated in the text because the
    // subquery refers to the row of the outer query.
    const QString a = QStringLiteral("EXISTS (SELECT * FROM NachrichtenZuordnung NZU WHERE NZU.VersandeinheitsTyp = ")
        + tabelle + QStringLiteral(".VersandEinheitsTyp AND NZU.DateiNr = ") + tabelle + QStringLiteral(".Nummer AND ");
    const bool qs = p == QLatin1String("TS-FFX") || p == QLatin1String("TS-MMR");
    // Holds the operator together with its operand, such as "= '260100013'" or "IN (...)", so the
    // branches can place it directly behind their own column name.
    QString vergleich;
    // A chosen hospital or provider comes before the user's rights list. The list is used only
    // when nothing is chosen, and a user with all clients then gets no clause at all.
    if (!ik.isEmpty()) {
        vergleich = QStringLiteral("= ") + D::SQLText(ik);
    } else if (!f.alleMandanten) {
        // A restricted user whose clients name no hospital finds no file, never every file.
        vergleich
            = f.hausINListe.trimmed().isEmpty() ? QStringLiteral("IN ('KeineBerechtigung')") : f.hausINListe.trimmed();
    } else {
        return {};
    }
    // For "§295 SGB V" the search runs in NachrichtenZusatz295, joined to the file through the
    // assigned message.
    if (abrechnung(p))
        return a + QStringLiteral("EXISTS (SELECT * FROM ") + zusatzTabelle(p)
            + QStringLiteral(" NZ WHERE NZ.LeistungsErbringerIK ") + vergleich
            + QStringLiteral(" AND NZ.NachrichtNr = NZU.Nachricht))");
    if (qs)
        return a + QStringLiteral("EXISTS (SELECT * FROM NachrichtenZusatzQS NZ WHERE NZ.AbsenderIK ") + vergleich
            + QStringLiteral(" AND NZ.NachrichtNr = NZU.Nachricht))");
    // The path goes from the assigned message to its case and from there to the hospital entry,
    // whose IKKH is compared.
    if (verfahren301(p))
        return a + QStringLiteral("EXISTS (SELECT * FROM FallKH FKH , Nachricht N WHERE FKH.IKKH ") + vergleich
            + QStringLiteral(" AND N.FallNr = FKH.Nummer AND N.Nummer = NZU.Nachricht))");
    return {};
}

/// The number list of the source systems: digits only.
QString zahlenListe(const QList<qint32>& zahlen)
{
    // The array is indexed from 1 while the list counts from 0, hence the shift by one below. Both
    // callers check that their list is not empty before they put the result behind "IN".
    SafeArray a(1, qint32(zahlen.size()));
    for (qsizetype i = 0; i < zahlen.size(); ++i)
        a(qint32(i + 1)) = Variant(int(zahlen[i]));
    return listenvorlage::KlammerListe(Variant(a), true);
}

/// The closing steps: client rights, the empty condition and the accident-insurance partners.
QString abschließen(QString b, const Suchfelder& f)
{
    // The separator is not there in every case: the clause for the source systems is added without
    // one.
    if (b.endsWith(UND))
        b.chop(UND.size());
    if (f.mandantenIKListe.size() > 2 && !b.contains(QStringLiteral("EmpfängerIK"))
        && !b.contains(QStringLiteral("EigentümerIK"))) {
        const QString& l = f.mandantenIKListe;
        b += QStringLiteral(" AND (EigentümerIK IN ") + l + QStringLiteral(" OR AbsenderIK IN ") + l
            + QStringLiteral(" OR EmpfängerIK IN ") + l + QStringLiteral(" OR PhysikalischerEmpfängerIK IN ") + l
            + QLatin1Char(')');
    }
    // The accident-insurance clause below starts with "AND" and needs something in front of it,
    // and the caller gets a usable condition even when no field was filled.
    if (b.trimmed().isEmpty())
        b = QStringLiteral("Nummer > 0");
    // Keeps only files with a message whose function segment has a sender or receiver IK beginning
    // with "12".
    if (f.verfahren == QStringLiteral("§301 Abs 1 SGB V DGUV") && f.inhaus)
        b += QStringLiteral(" AND EXISTS (SELECT * From SegmentFunktion FKT, NachrichtenZuordnung NZ "
                            "WHERE NZ.DateiNr = DateiInhauspartner.Nummer AND DateiInhausPartner.VersandeinheitsTyp = "
                            "NZ.VersandeinheitsTyp AND NZ.Nachricht = FKT.Nachricht AND (FKT.EmpfängerIK like '12%' OR "
                            "FKT.AbsenderIK LIKE '12%'))");
    return b;
}

// Nine characters count as a complete IK and are compared exactly. Any other length is taken as a
// fragment: "2601" is found anywhere in the column. Only the length is looked at, not whether the
// characters are digits. Callers pass boxes that are not blank.
QString ikKlausel(const QString& feld, const QString& box)
{
    const QString t = box.trimmed();
    if (t.size() == 9)
        return feld + QStringLiteral(" = ") + D::SQLText(t);
    // "%" and "_" typed into the box are found as typed, not taken as wildcards.
    return feld + QStringLiteral(" LIKE ") + D::SQLLikeMuster(t, QStringLiteral("%"), QStringLiteral("%"));
}

} // namespace

// In-house mode applies when the user's area belongs to the build: "KK" for "Krankenkasse" and
// "KH" for any other build word. The usage kind "T" switches it off even then.
bool InhausModusErmitteln(const QString& bauwort, const QString& nutzerBereich, const QString& nutzArt)
{
    const QString bereich = bauwort == QLatin1String("Krankenkasse") ? QStringLiteral("KK") : QStringLiteral("KH");
    return nutzerBereich == bereich && nutzArt != QLatin1String("T");
}

// Outside in-house mode the user's area plays no part. Within it, any area other than "KH" gets
// the rehabilitation clinic's settings.
QString EinstellungsName(bool inhaus, const QString& nutzerBereich)
{
    if (!inhaus)
        return QStringLiteral("DateienKrankenkasse");
    return nutzerBereich == QLatin1String("KH") ? QStringLiteral("DateienKrankenhaus")
                                                : QStringLiteral("DateienRehaklinik");
}

// Values that are not numeric, zero or negative give 100, and so does a stored 15. A stored 50
// stays 50.
qint32 NachrichtengrenzeAusEinstellung(const Variant& wert)
{
    const Variant z = K::ZahlAusText(text(wert));
    const qint32 g = z.isNumeric() ? qint32(platform::automation::toDouble(z)) : 0;
    return g <= 0 || g == 15 ? 100 : g;
}

// Returns nothing when there is no start date or when the condition already names the second date
// column, so the range is not applied twice.
QString Zeitraum(const Suchfelder& f, const QString& bedingung)
{
    std::optional<QDateTime> von = datum(f.von);
    if (!von)
        return {};
    // Earlier years are raised, so the year of the lower bound has at least four digits.
    if (von->date().year() < 1000)
        von = QDateTime(QDate(1000, 1, 1), QTime(0, 0));
    // An empty or unreadable end date means up to now; the caller supplies that moment in jetzt,
    // which keeps the function independent of the clock.
    const QDateTime bis = datum(f.bis).value_or(f.jetzt);
    const QString r = QStringLiteral(" BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ") + D::SQLDatum(bis)
        + QLatin1Char(' ');
    if (f.abgrenzung)
        return QStringLiteral("Bereitstellung ") + r;
    // Upper case makes the search for the column names below independent of their spelling.
    const QString groß = bedingung.toUpper();
    // Which date counts depends on the file's direction, and the two modes mirror each other:
    // in-house, received files go by Bereitstellung and sent ones by EinspielungBeginn; otherwise
    // sent files go by Bereitstellung and received ones by ÜbertragungBeginn. The outer
    // parentheses hold the OR together when further clauses are joined with AND.
    if (f.inhaus) {
        if (groß.contains(QStringLiteral("EINSPIELUNGBEGINN")))
            return {};
        return QStringLiteral("(( Bereitstellung") + r + QStringLiteral("AND Richtung = 'E') OR ( EinspielungBeginn ")
            + r + QStringLiteral("AND Richtung = 'S'))");
    }
    if (groß.contains(QStringLiteral("ÜBERTRAGUNGBEGINN")))
        return {};
    return QStringLiteral("(( Bereitstellung") + r + QStringLiteral("AND Richtung = 'S')  OR ( ÜbertragungBeginn ") + r
        + QStringLiteral("AND Richtung = 'E'))");
}

// Collects one clause for each filled field and lets abschließen finish the text. The order
// matters at the start, where a file number ends the search early and the identifying fields
// decide whether the date range applies.
QString SuchbedingungBilden(const Suchfelder& f)
{
    QString b;
    const auto klausel = [&b](const QString& k) { b += k + UND; };
    // Tells whether the date range is added further down.
    bool zeitraum = true;
    if (f.nichtVersendet) {
        const QString nummer = D::SQLSuchbedingung(QStringLiteral("Nummer"), f.name, QStringLiteral("N"));
        zeitraum = nummer.isEmpty();
        if (!nummer.isEmpty())
            klausel(nummer);
    } else {
        const QString referenz
            = D::SQLSuchbedingung(QStringLiteral("DateiReferenzNr"), f.referenz, QStringLiteral("N"));
        // A reference number identifies a file whatever its age, so the date range is dropped; the
        // transfer number below does the same.
        zeitraum = referenz.isEmpty();
        if (!referenz.isEmpty())
            klausel(referenz);
        const QString transfer = D::SQLSuchbedingung(QStringLiteral("Transfernummer"), f.transfer, QStringLiteral("N"));
        if (!transfer.isEmpty()) {
            klausel(transfer);
            zeitraum = false;
        }
        const QString nummer = D::SQLSuchbedingung(QStringLiteral("Nummer"), f.name, QStringLiteral("N"));
        if (!nummer.isEmpty()) {
            // A file number overrides every other field.
            klausel(nummer);
            // Leaves before the remaining filters, yet still through abschließen, so the separator
            // is cut and the closing clauses are applied.
            return abschließen(b, f);
        }
        // The same box serves for number and name. This point is reached only when its text gave
        // no number condition.
        const QString name = D::SQLSuchbedingung(QStringLiteral("Name"), f.name, QStringLiteral("A"));
        if (!name.isEmpty()) {
            klausel(QLatin1Char('(') + name + QStringLiteral(" OR ")
                + D::SQLSuchbedingung(QStringLiteral("PhysischerDateiName"), f.name, QStringLiteral("A"))
                + QLatin1Char(')'));
            // A name can match many files, so the date range applies again, even if a reference or
            // transfer number had dropped it.
            zeitraum = true;
        }
    }
    // Client.
    const bool keinLE
        = ikDesEintrags(f.krankenhausEintrag).isEmpty() && ikDesEintrags(f.leistungserbringerEintrag).isEmpty();
    // In the extended search a chosen hospital or provider takes the place of the client filter;
    // in the simple search the client filter is used regardless.
    if (keinLE || !f.erweitert) {
        switch (f.mandant) {
        case MandantAuswahl::AlleDesBenutzers: {
            // An empty rights list must not widen the search. The substitute compares with a word
            // that is no IK, so no file is found.
            const QString l = f.mandantenINListe.trimmed().isEmpty() ? QStringLiteral("IN ('KeineBerechtigung')")
                                                                     : f.mandantenINListe.trimmed();
            klausel(QStringLiteral("(EmpfängerIK ") + l + QStringLiteral(" OR EigentümerIK ") + l + QLatin1Char(')'));
            break;
        }
        case MandantAuswahl::Gruppe: {
            // The entry starts with the nine-digit IK: "260100013; Name" gives '260100013'.
            const QString g = D::SQLText(f.mandantEintrag.left(9));
            klausel(
                QStringLiteral("(EmpfängerIK = ") + g + QStringLiteral(" OR EigentümerIK = ") + g + QLatin1Char(')'));
            break;
        }
        case MandantAuswahl::Leer:
            // No IK reads "x", so this selection deliberately finds nothing.
            klausel(QStringLiteral("(EmpfängerIK = 'x' OR EigentümerIK = 'x')"));
            break;
        case MandantAuswahl::KeineAuswahl:
            break;
        }
    }
    // Both directions ticked or neither means no restriction. The search for unsent files sets its
    // own direction further down.
    if (!f.nichtVersendet && f.senden != f.empfangen)
        klausel(f.senden ? QStringLiteral("Richtung = 'S'") : QStringLiteral("Richtung = 'E'"));
    if (f.bearbeitet && f.erweitert)
        klausel(QStringLiteral(" StatusVerarbeitung = 'B'"));
    if (f.dateiZusatz)
        klausel(QStringLiteral(" EXISTS (SELECT * FROM DateiZusatz b WHERE Nummer = b.DateiNr AND VersandEinheitsTyp = "
                               "b.VersandEinheitsTyp)"));
    // As with the directions, only a difference between the two boxes restricts the search.
    if (f.gelöschte != f.nichtGelöschte)
        klausel(
            f.gelöschte ? QStringLiteral(" StatusVerarbeitung = 'L'") : QStringLiteral(" StatusVerarbeitung <> 'L'"));
    if (f.leer && f.erweitert)
        klausel(QStringLiteral(" AnzahlNachrichten = 0"));
    if (!f.typen.isEmpty())
        klausel(QStringLiteral("VersandEinheitsTyp IN ") + zahlenListe(f.typen));
    if (f.erweitert && !f.eigentümer.trimmed().isEmpty())
        klausel(ikKlausel(QStringLiteral("EigentümerIK"), f.eigentümer));
    if (f.erweitert && !f.empfänger.trimmed().isEmpty())
        klausel(ikKlausel(QStringLiteral("EmpfängerIK"), f.empfänger));
    if (f.nichtVersendet) {
        // What counts as unsent depends on the mode: received files in-house, sent files
        // otherwise, each with its own set of states.
        klausel(f.inhaus ? QStringLiteral(" Richtung = 'E' AND StatusVerarbeitung IN  ('S', 'U', 'E')")
                         : QStringLiteral(" Richtung = 'S' AND StatusVerarbeitung IN ('X', 'U', 'E')"));
        zeitraum = true;
    }
    if (zeitraum) {
        const QString z = Zeitraum(f);
        if (!z.isEmpty())
            klausel(z);
    }
    if (f.vorsystemSichtbar) {
        // Index 0 adds nothing, index 1 means the default source system if one is set, and from 2
        // on the entry carries its own number. "7; Labor" gives "Vorsystem = 7"; an entry without
        // a leading number adds no clause.
        if (f.vorsystemIndex == 1 && f.standardVorsystem > 0)
            klausel(QStringLiteral("Vorsystem = ") + QString::number(f.standardVorsystem));
        else if (f.vorsystemIndex >= 2) {
            bool ok = false;
            const qint32 nr = f.vorsystemEintrag.section(QStringLiteral("; "), 0, 0).trimmed().toInt(&ok);
            if (ok)
                klausel(QStringLiteral("Vorsystem = ") + QString::number(nr));
        }
    }
    // The combo boxes are evaluated only once the form is loaded, and not for users of the area
    // "KK".
    if (f.formGeladen && f.nutzerBereich != QLatin1String("KK")) {
        const QString k = leistungserbringerKlausel(f);
        if (!k.isEmpty())
            klausel(k);
    }
    // A restriction by rights, applied in addition to a source system chosen above. It is the last
    // clause and therefore has no separator behind it.
    if (!f.alleVorsysteme && f.inhaus && !f.vorsysteme.isEmpty())
        b += QStringLiteral(" Vorsystem IN ") + zahlenListe(f.vorsysteme);
    return abschließen(b, f);
}

// Reworks an existing search condition into one for unfinished files: the old delivery clause is
// cut off, the parentheses are evened out, and a fresh date range and the excluded states are
// appended. The condition is returned even when zuviele is set, so the caller has to look at that
// flag.
QString UnfertigeDateienBedingung(QString c, const Suchfelder& f, bool& zuviele)
{
    zuviele = false;
    // Everything from this clause to the end goes, not just the clause itself.
    const qsizetype schnitt = c.indexOf(QStringLiteral("AND (BEREITSTELLUNG)"), 0, Qt::CaseInsensitive);
    if (schnitt >= 0)
        c.truncate(schnitt);
    // Removes the outer pair of parentheses: "((Nummer) = 5)" becomes "(Nummer) = 5".
    if (c.toUpper().startsWith(QStringLiteral("((NUMMER) = ")) && c.endsWith(QLatin1Char(')')))
        c = c.mid(1, c.size() - 2);
    // Asked after the cut, so that a date column named only in the removed part does not suppress
    // the new range.
    const QString p = Zeitraum(f, c);
    const qsizetype auf = c.count(QLatin1Char('('));
    const qsizetype zu = c.count(QLatin1Char(')'));
    // The cut can leave an opening parenthesis without its partner. "((A = 1) " has two opening
    // and one closing, and dropping the first character evens them out. A surplus of closing ones
    // is not repaired but reported.
    if (zu < auf)
        c.remove(0, 1);
    else if (zu > auf)
        zuviele = true;
    if (!p.isEmpty())
        c += UND + p;
    c += f.inhaus ? QStringLiteral(" AND StatusVerarbeitung NOT IN ('L', 'B', 'O', 'U', 'S', 'P', 'I')")
                  : QStringLiteral(" AND StatusVerarbeitung NOT IN ('L', 'B', 'O', 'U', 'E', 'G', 'I' )");
    return c;
}

// The subquery names DateiInhauspartner, so the condition fits only queries on that table.
QString VersionsBedingung(const QString& version)
{
    return QStringLiteral(" EXISTS (SELECT * FROM SegmentNachrichtKopf SNK WHERE SNK.Version = ") + D::SQLText(version)
        + QStringLiteral(" AND SNK.VersandEinheitsTyp = DateiInhauspartner.VersandeinheitsTyp AND SNK.DateiNr = "
                         "DateiInhauspartner.Nummer)");
}

// Limits a search to the newest files by number and adds the client and direction filters. The
// given condition must not be empty, since the text continues with "AND".
QString LetzteDateienBedingung(const QString& bedingung, qint32 zähler, const Suchfelder& f)
{
    // A counter of 1234 gives "Nummer > 1184", the last 50 numbers. Below 50 the bound stays at 0
    // and does not turn negative.
    QString b = bedingung + UND + QStringLiteral("Nummer > ") + QString::number(zähler < 50 ? 0 : zähler - 50);
    if (f.mandant == MandantAuswahl::AlleDesBenutzers) {
        const QString l = f.mandantenINListe.trimmed().isEmpty() ? QStringLiteral("IN ('KeineBerechtigung')")
                                                                 : f.mandantenINListe.trimmed();
        // Four columns are compared here, sender and physical receiver included, while
        // SuchbedingungBilden looks only at receiver and owner.
        b += QStringLiteral(" AND (EigentümerIK ") + l + QStringLiteral(" OR AbsenderIK ") + l
            + QStringLiteral(" OR EmpfängerIK ") + l + QStringLiteral(" OR PhysikalischerEmpfängerIK ") + l
            + QLatin1Char(')');
    } else if (f.mandant == MandantAuswahl::Gruppe) {
        // Takes the IK before "; " and falls back on the first nine characters when the entry has
        // no such separator.
        const QString g = D::SQLText(
            ikDesEintrags(f.mandantEintrag).isEmpty() ? f.mandantEintrag.left(9) : ikDesEintrags(f.mandantEintrag));
        b += QStringLiteral(" AND (EigentümerIK = ") + g + QStringLiteral(" OR AbsenderIK = ") + g
            + QStringLiteral(" OR EmpfängerIK = ") + g + QStringLiteral(" OR PhysikalischerEmpfängerIK = ") + g
            + QLatin1Char(')');
    }
    if (f.empfangen && !f.senden)
        b += QStringLiteral(" AND Richtung = 'E'");
    else if (f.senden && !f.empfangen)
        b += QStringLiteral(" AND Richtung = 'S'");
    return b;
}

// Joins letter and key text as "x :  text". A lower-case letter with a valid time-out marks a
// running step, whose text is completed by comparing the time-out with the current time.
QString StatusText(
    const QString& buchstabe, const QString& schlüsselText, const QDateTime& timeOut, const QDateTime& jetzt)
{
    QString t = schlüsselText.isEmpty() ? buchstabe : buchstabe + QStringLiteral(" :  ") + schlüsselText;
    if (!buchstabe.isEmpty() && buchstabe.at(0).isLower() && timeOut.isValid()) {
        // " - ABGEBROCHEN" has 14 characters. It is removed so that "Einspielung - abgebrochen"
        // does not go on to read as both aborted and running.
        if (t.toUpper().endsWith(QStringLiteral(" - ABGEBROCHEN")))
            t.chop(14);
        // A time-out equal to the current moment already counts as not finished.
        t += timeOut > jetzt ? QStringLiteral(" - wird ausgeführt") : QStringLiteral(" - nicht beendet");
    }
    return t;
}

// Turns an array of rows, each an array itself, into display lines built from the elements 1, 6
// and 3. Anything that is not an array gives an empty list.
QStringList ProtokollZeilen(const Variant& protokoll, bool vollständig)
{
    QStringList zeilen;
    if (!protokoll.isArray())
        return zeilen;
    const SafeArray& a = protokoll.asArray();
    // Rows are read from index 1 even if the array starts at 0.
    const qint32 erste = std::max(a.lowerBound(), 1);
    const qint32 anzahl = a.upperBound() - erste + 1;
    const auto zeile = [&](qint32 i) {
        const Variant& r = a.at(i);
        if (!r.isArray())
            return;
        const SafeArray& z = r.asArray();
        // An index outside the row gives an empty text, so rows with fewer elements do no harm.
        const auto element
            = [&z](qint32 e) { return e >= z.lowerBound() && e <= z.upperBound() ? text(z.at(e)) : QString(); };
        QString t = element(1) + QStringLiteral("  ");
        const QString service = element(6);
        // "Service: " has nine characters, which are cut from the front. The short form also trims
        // the rest, while the full one keeps its spacing.
        if (service.contains(QStringLiteral("Service: ")))
            t += (vollständig ? service.mid(9) : service.mid(9).trimmed()) + QStringLiteral(" - ");
        t += element(3);
        zeilen << t;
        // A line of 62 equals signs closes the block of a successful transmission and sets it
        // apart from the next attempt.
        if (element(3).startsWith(QStringLiteral("Datei wurde ohne Fehler verschickt")))
            zeilen << QString(62, QLatin1Char('='));
    };
    // With 300 rows the short form shows rows 1 to 100, the marker and rows 200 to 300. The
    // threshold of 250 is larger than the 201 rows shown, so the two parts cannot overlap.
    if (anzahl > 250 && !vollständig) {
        for (qint32 i = erste; i < erste + 100; ++i)
            zeile(i);
        zeilen << QStringLiteral("[Protokoll verkürzt]") << QStringLiteral("...")
               << QStringLiteral("[Protokoll verkürzt]");
        for (qint32 i = a.upperBound() - 100; i <= a.upperBound(); ++i)
            zeile(i);
    } else {
        for (qint32 i = erste; i <= a.upperBound(); ++i)
            zeile(i);
    }
    return zeilen;
}

// The comparison ignores case, but a type returned as it is keeps its spelling: "pem" stays "pem".
// Unknown types remain visible with a note.
QString SecurityTypText(const QString& typ)
{
    const QString g = typ.toUpper();
    if (g == QLatin1String("SEC-2019") || g == QLatin1String("PEM"))
        return typ;
    if (g == QLatin1String("SECON2.0"))
        return QStringLiteral("PKCS#7 (SECON2.0/SHA-256)");
    if (g == QLatin1String("PKCS#7"))
        return QStringLiteral("PKCS#7 (SHA-1)");
    return typ + QStringLiteral(" (unbekannt)");
}

QString DatumText(const Variant& datum)
{
    // The date value 0 is the zero point of OLE dates, 30 December 1899, and is treated as not
    // set.
    if (!datum.isDate() || datum.asDate() == 0)
        return QStringLiteral("<unbekannt>");
    return platform::automation::fromOADate(datum.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The direction "S" is tested exactly; any other value is treated as received.
// einspielungEndeUnbekannt matters only in-house for "S", and status only outside in-house mode
// for received files.
Freigaben FreigabenErmitteln(bool inhaus, const QString& richtung, bool einspielungEndeUnbekannt, const QString& status)
{
    Freigaben f;
    const bool s = richtung == QLatin1String("S");
    if (inhaus) {
        if (s) {
            // Reading in and the later steps exclude each other: as long as the end of the import
            // is unknown the file can be read in, and afterwards it can be checked and handed on.
            f.einlesen = einspielungEndeUnbekannt;
            f.vorprüfung = f.fachverfahren = !einspielungEndeUnbekannt;
        } else {
            f.versenden = true;
        }
        return f;
    }
    f.fachverfahrenUnverändert = true;
    if (s) {
        f.versenden = f.verschlüsseln = true;
    } else {
        f.einlesen = f.vorprüfung = f.fehlnachrichtenEinlesen = true;
        f.lücken = status == QLatin1String("W");
    }
    return f;
}

// The procedure name must match exactly. "PKV 301" gives "KP_NACHRICHTEN_ABGRENZEN_PKV"; a name
// not in the table gives an empty text, which callers have to take as no service.
QString AbgrenzDienst(const QString& verfahren)
{
    static const std::pair<const char*, const char*> Dienste[] = {{"§301 Abs 1 SGB V", ""},
        {"PKV 301", "_PKV"},
        {"§301 Abs 4 SGB V", "_3014"},
        {"§301 Abs 4 SGB V XML", "_3014XML"},
        {"§301 Abs 3 SGB V", "_3013"},
        {"§302 SGB V", "_302"},
        {"§300 SGB V", "_300"},
        {"§295 SGB V", "_295"},
        {"§105 SGB XI", "_105"},
        {"§105 SGB XI XML", "_105XML"},
        {"§115f SGB V", "_115F"},
        {"DALE-UV", "_DALE"},
        {"§137 SGB V", "_QS"},
        {"LDT", "_LDT"},
        {"EDIKUR", "_EDIKUR"},
        {"ASV_TA2a", "_ASV"},
        {"DICM", "_DICM"}};
    for (const auto& [name, zusatz] : Dienste)
        if (verfahren == QString::fromUtf8(name))
            return QStringLiteral("KP_NACHRICHTEN_ABGRENZEN") + QString::fromUtf8(zusatz);
    return {};
}

// Tells where the insurer of a message is found: either through the case, with fall set and no
// class named, or in a supplementary class with its column. For an unlisted procedure the result
// keeps its default values.
AbgrenzQuelle AbgrenzQuelleFür(const QString& verfahren, bool kasse)
{
    const auto ist = [&verfahren](std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            if (verfahren == QString::fromUtf8(n))
                return true;
        return false;
    };
    AbgrenzQuelle q;
    if (ist({"§301 Abs 1 SGB V",
            "PKV 301",
            "§301 Abs 4 SGB V",
            "DALE-UV",
            "§137 SGB V",
            "EDIKUR",
            "§301 Abs 4 SGB V XML"})) {
        q.fall = true;
        return q;
    }
    // The insurer side can differ in two ways: for "ASV_TA2a" and "§115f SGB V" it gets an
    // additional column, while for "TS-MMR" and "TS-FFX" the main column itself changes to
    // EmpfängerIK.
    const auto setzen = [&q](const char* klasse, const char* feld, const char* kassenFeld = "") {
        q.klasse = QString::fromUtf8(klasse);
        q.feld = QString::fromUtf8(feld);
        q.kassenFeld = QString::fromUtf8(kassenFeld);
    };
    if (ist({"§302 SGB V"}))
        setzen("NachrichtenZusatz302", "IKKKG");
    else if (ist({"§300 SGB V"}))
        setzen("Nachrichtenzusatz300", "IKKKG");
    else if (ist({"§295 SGB V"}))
        setzen("NachrichtenZusatz295", "IKKrankenkassengruppe");
    else if (ist({"§105 SGB XI", "§105 SGB XI XML"}))
        setzen("NachrichtenZusatz105", "IKKKG");
    else if (ist({"ASV_TA2a"}))
        setzen("NachrichtenZusatzASV", "KKGIK", kasse ? "KrankenkassenIK" : "");
    else if (ist({"DICM"}))
        setzen("NachrichtenZusatzDICM", "KKGIK");
    else if (ist({"TS-MMR", "TS-FFX"}))
        setzen("NachrichtenZusatzQS", kasse ? "EmpfängerIK" : "KKGIK");
    else if (ist({"§115f SGB V"}))
        setzen("NachrichtenZusatz115f", "KKGIK", kasse ? "KrankenkassenIK" : "");
    return q;
}

// Refuses a copy only if all conditions meet: there are error lines, the type is not one of the
// two exceptions, and the copy goes from the insurer to the hospital side.
bool KopieVerweigert(const QString& typ, const QString& von, const QString& nach, const QString& fehlerZeilen)
{
    // "KL" counts as the hospital side; case and surrounding spaces are ignored.
    const auto seite = [](const QString& t) {
        const QString s = t.trimmed().toUpper();
        return s == QLatin1String("KL") ? QStringLiteral("KH") : s;
    };
    // The fourth to sixth characters: "ABC_KV1" gives "_KV".
    const QString art = typ.mid(3, 3);
    return !fehlerZeilen.trimmed().isEmpty() && art != QLatin1String("_KV") && art != QLatin1String("_RV")
        && seite(nach) == QLatin1String("KH") && seite(von) == QLatin1String("KK");
}

// Unlike SecurityTypText this compares the type exactly, so "pem" gives an empty result.
QString VerschlüsselungsVerfahren(const QString& typ, const QDate& heute, const QDate& stichtag)
{
    if (typ == QLatin1String("SEC-2019"))
        return QStringLiteral("AES256-CBC");
    if (typ == QLatin1String("PKCS#7"))
        return QStringLiteral("DES-EDE3-CBC");
    if (typ == QLatin1String("PEM"))
        return QStringLiteral("DES-CBC");
    if (typ == QLatin1String("SECON2.0")) {
        // Without a valid cut-off date 1 January 2016 applies. The day itself already counts as
        // new: 31 December 2015 gives DES-EDE3-CBC, the next day AES256-CBC.
        const QDate ab = stichtag.isValid() ? stichtag : QDate(2016, 1, 1);
        return heute >= ab ? QStringLiteral("AES256-CBC") : QStringLiteral("DES-EDE3-CBC");
    }
    return {};
}

// With a grid height of 3000, a row height of 240 and a line width of 15 the divisor is 285; 3000
// / 285 rounds to 11, and 3 less gives 8 rows. höchstens must be at least 1, as std::clamp
// requires ordered bounds.
int SeitenZeilen(int gridHöhe, int zeilenHöhe, int linienBreite, int höchstens)
{
    // The lower limit of 1 prevents a division by zero when the heights are not known yet.
    const int teiler = std::max(1, zeilenHöhe + 3 * linienBreite);
    const int zeilen = int(std::lround(double(gridHöhe) / teiler)) - 3;
    return std::clamp(zeilen, 1, höchstens);
}

// Replaces the fifth character with "1": "ABCD0XYZ" becomes "ABCD1XYZ". A name shorter than five
// characters gets the "1" appended.
QString StornoName(const QString& name)
{
    return name.left(4) + QLatin1Char('1') + name.mid(5);
}

// The logical partners are groups, chosen by whether the user's own side is meant: for an insurer
// that sends, the sender is a KrankenkassenGruppe and the receiver a KrankenhausGruppe. The
// physical partners depend on the direction alone.
QString PartnerDialogArt(Partner partner, bool senden, const QString& nutzerBereich)
{
    const bool kasse = nutzerBereich == QLatin1String("KK");
    const QString eigeneGruppe = kasse ? QStringLiteral("KrankenkassenGruppe") : QStringLiteral("KrankenhausGruppe");
    const QString andereGruppe = kasse ? QStringLiteral("KrankenhausGruppe") : QStringLiteral("KrankenkassenGruppe");
    switch (partner) {
    case Partner::LogischerAbsender:
        return senden ? eigeneGruppe : andereGruppe;
    case Partner::LogischerEmpfänger:
        return senden ? andereGruppe : eigeneGruppe;
    case Partner::PhysikalischerAbsender:
        return senden ? QStringLiteral("Rechenzentrum") : QStringLiteral("DAV");
    case Partner::PhysikalischerEmpfänger:
        return senden ? QStringLiteral("DAV") : QStringLiteral("Rechenzentrum");
    }
    return {};
}

} // namespace dateien
