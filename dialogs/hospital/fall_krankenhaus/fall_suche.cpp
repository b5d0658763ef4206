// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/fall_suche.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/werte.h"
#include "platform/automation/coerce.h"
#include "platform/automation/variant.h"

#include <cmath>

namespace fallkh
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::Variant;

namespace
{

const QStringList kKKSpalten {QStringLiteral("FallKK.KrankenversichertenNr"),
    QStringLiteral("FallKK.VersicherungsnummerAnspruchsberechtigter"),
    QStringLiteral("FallKK.AktenzeichenKK"),
    QStringLiteral("FallKK.FallNrKK"),
    QStringLiteral("FallKK.CIFallnummer"),
    QStringLiteral("FallKK.PseudoKVNummer"),
    QStringLiteral("FallKK.KVNR")};

/// The date of a search field as an automation date; none for a text that is no date.
std::optional<double> datum(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !K::IstDatum(Variant(t)))
        return std::nullopt;
    return K::DatumAusWert(Variant(t)).asDate();
}

QString und(const QStringList& teile)
{
    return teile.join(QStringLiteral(" AND "));
}

/// The deleted-case condition of the two menu checks; empty when both agree. A case whose status
/// was never set is not deleted: compared with IS NULL, since "<> 'L'" is never true for it.
QString gelöschtBedingung(const Suchfelder& f)
{
    if (f.gelöschte == f.nichtGelöschte)
        return {};
    return f.gelöschte ? QStringLiteral("Status = 'L'") : QStringLiteral("(Status IS NULL OR Status <> 'L')");
}

bool siehtAusWieAufnahmeNummer(const QString& v)
{
    if (v.size() < 12 || !v.at(0).isDigit())
        return false;
    const QChar zwölftes = v.at(11);
    return zwölftes == QLatin1Char(' ') || zwölftes.isDigit();
}

} // namespace

StartVorgabe StartParameterAuswerten(const QString& parameter)
{
    StartVorgabe s;
    const QString p = parameter;
    if (p.trimmed().isEmpty())
        return s;
    if (const qsizetype n = p.indexOf(QLatin1Char('N')); n >= 0)
        s.ik = p.mid(n + 1, 9);
    if (const qsizetype f = p.indexOf(QLatin1Char('F')); f >= 0) {
        const Variant zahl = K::ZahlAusText(p.mid(f + 1));
        s.bedingung = QStringLiteral("Nummer = ") + D::SQLZahl(qint32(platform::automation::toLong(zahl)));
    }
    if (p.startsWith(QLatin1Char('A'))) {
        const QString rest = p.mid(1).trimmed();
        const qsizetype komma = rest.indexOf(QLatin1Char(','));
        if (komma >= 1) {
            s.ik = rest.left(komma).trimmed();
            s.bedingung = QStringLiteral("IKKH = ") + D::SQLText(s.ik) + QStringLiteral(" AND FallNrKH = ")
                + D::SQLText(rest.mid(komma + 1).trimmed());
        } else {
            s.bedingung = QStringLiteral("FallNrKH = ") + D::SQLText(rest);
        }
    }
    return s;
}

QString DatumsKurzform(const QString& text, const QDate& heute)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || K::IstDatum(Variant(t)))
        return text;
    return D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), t, heute);
}

QString Vergleich(const QString& spalte, const QString& operatorText, const QString& wert)
{
    const QString v = wert.trimmed();
    const QString op = operatorText.trimmed();
    if (op == QLatin1String("Gleich"))
        return spalte + QStringLiteral(" = ") + D::SQLText(v);
    if (op.startsWith(QLatin1Char('B')))
        return spalte + QStringLiteral(" LIKE ") + D::SQLLikeMuster(v, {}, QStringLiteral("%"));
    return spalte + QStringLiteral(" LIKE ") + D::SQLLikeMuster(v, QStringLiteral("%"), QStringLiteral("%"));
}

void NameTeilen(Suchfelder& f)
{
    if (f.name.trimmed().isEmpty() || !f.vorname.trimmed().isEmpty())
        return;
    for (const QChar trenner : {QLatin1Char(','), QLatin1Char(';')}) {
        const qsizetype i = f.name.indexOf(trenner);
        if (i < 0)
            continue;
        f.vorname = f.name.mid(i + 1).trimmed();
        f.name = f.name.left(i).trimmed();
        return;
    }
}

QString FallKHBedingung(const Suchfelder& f, bool ersterDurchgang, QString& fehler, const QDate& heute)
{
    fehler.clear();
    QStringList teile;
    const QString name = f.name.trimmed(), vorname = f.vorname.trimmed(), nummer = f.fallNummer.trimmed();
    if (!name.isEmpty())
        teile << Vergleich(QStringLiteral("Name"), f.nameOperator, name);
    if (!vorname.isEmpty())
        teile << Vergleich(QStringLiteral("Vorname"), f.nameOperator, vorname);
    bool eigeneGelöschtRegel = false;
    if (f.vorläufig) {
        QString c = QStringLiteral("VorläufugeID AND FallNrKH LIKE 'FALL%' ");
        if (!f.datum.trimmed().isEmpty()) {
            const auto d = datum(f.datum);
            if (!d) {
                fehler = QStringLiteral("kein gültiges Datumsformat angegeben. Suche wird abgebrochen.");
                return {};
            }
            c += QStringLiteral(" AND ZeitHinzugefügt >= ") + D::SQLDatum(*d);
        }
        if (const QString g = gelöschtBedingung(f); !g.isEmpty())
            c += QStringLiteral(" AND ") + g;
        teile << c;
        eigeneGelöschtRegel = true;
    } else {
        teile << QStringLiteral("VorläufugeID = False ");
    }
    if (!nummer.isEmpty()) {
        QString gruppe = Vergleich(QStringLiteral("FallNrKH"), f.fallOperator, nummer);
        if (f.versicherungsNummer) {
            QStringList kk;
            for (const QString& s : kKKSpalten)
                kk << Vergleich(s, f.fallOperator, nummer);
            gruppe += QStringLiteral(" OR EXISTS (SELECT * FROM FallKK WHERE FallKH.Nummer = FallKK.FallNr AND (")
                + kk.join(QStringLiteral(" OR ")) + QStringLiteral("))");
        }
        teile << QLatin1Char('(') + gruppe + QLatin1Char(')');
    } else if (f.fallOperator.trimmed() == QStringLiteral("Vorläufig")) {
        QString e = QStringLiteral(
            "EXISTS (SELECT * FROM FallKK FKK WHERE FKK.FallNr = FallKH.Nummer AND FKK.KostenübernahmeBis > ");
        if (f.datum.trimmed().isEmpty()) {
            e += D::SQLDatum(QDateTime(heute, QTime(0, 0)));
        } else {
            const auto d = datum(f.datum);
            if (!d) {
                fehler = QStringLiteral("Kein gültiges Aufnahmedatum. Suche wird abgebrochen.");
                return {};
            }
            e += D::SQLDatum(*d) + QStringLiteral(" AND VorläufugeID");
        }
        if (const QString g = gelöschtBedingung(f); !g.isEmpty())
            e += QStringLiteral(" AND ") + g;
        teile << e + QLatin1Char(')');
        eigeneGelöschtRegel = true;
    }
    if (!f.ik.trimmed().isEmpty())
        teile << QStringLiteral("IKKH = ") + D::SQLText(f.ik.trimmed());
    if (f.fallNummer.isEmpty() && !f.datum.trimmed().isEmpty() && !eigeneGelöschtRegel) {
        const auto d = datum(f.datum);
        if (!d) {
            fehler = QStringLiteral("Kein gültiges Aufnahmedatum. Suche wird abgebrochen.");
            return {};
        }
        if (*d != std::floor(*d)) {
            fehler = QStringLiteral("Aufnahmedatum darf keine Uhrzeit enthalten. Suche wird abgebrochen.");
            return {};
        }
        teile << QStringLiteral("AufnahmeDatum ") + (f.datumGleich ? QStringLiteral("= ") : QStringLiteral(">= "))
                + D::SQLDatum(*d);
    }
    if (const QString rechnung = f.rechnungsNr.trimmed(); !rechnung.isEmpty())
        teile << QStringLiteral("EXISTS (SELECT * FROM SegmentRechnung SR WHERE SR.RechnungsNr LIKE ")
                + D::SQLLikeMuster(rechnung, QStringLiteral("%"), QStringLiteral("%"))
                + QStringLiteral(" AND SR.Nachricht IN (SELECT N.Nummer FROM Nachricht N WHERE N.FallNr = "
                                 "FallKH.Nummer))");
    if (!f.fachabteilung.trimmed().isEmpty())
        teile << QStringLiteral("Fachabteilung LIKE ")
                + D::SQLLikeMuster(f.fachabteilung.trimmed(), QStringLiteral("%"), QStringLiteral("%"));
    if (f.vorsystem > 0)
        teile << QStringLiteral("Vorsystem = ") + D::SQLZahl(f.vorsystem);
    if (f.vorsystem <= 0 && !f.alleVorsysteme) {
        QStringList n;
        for (qint32 v : f.erlaubteVorsysteme)
            n << QString::number(v);
        teile << QStringLiteral("Vorsystem IN (") + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", ")))
                + QLatin1Char(')');
    }
    if (!eigeneGelöschtRegel)
        if (const QString g = gelöschtBedingung(f); !g.isEmpty())
            teile << g;
    if (f.ohneEntlassbericht) {
        const QString rest = QStringLiteral(" AND N.FallNr = FallKH.Nummer AND N.NachrichtStatus IN ('C', 'S'))");
        teile << QStringLiteral("EXISTS(SELECT * FROM Nachricht N WHERE N.NachrichtenTypVariante IN ")
                + KlammerListe(f.zulassungsVarianten) + rest
                + QStringLiteral(" AND NOT EXISTS(SELECT * FROM Nachricht N WHERE N.NachrichtenTypVariante IN ")
                + KlammerListe(f.entlassberichtVarianten) + rest;
    }
    if (f.ohneKostenübernahme)
        teile << QStringLiteral(
            "EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND AnzahlKostenübernahmen = 0)");
    if (f.ohneZahlungssatz)
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND "
                                "AnzahlRechnungssätze > 0 AND AnzahlZahlungen = 0)");
    if (f.abgeschlossenAusblenden)
        teile << QStringLiteral(
            "EXISTS (SELECT * FROM FallKK FKK WHERE FKK.FallNr = FallKH.Nummer AND NOT FKK.IstAbgeschlossen)");
    // Cases without an admission date count as recent: compared with IS NULL, since "= NULL"
    // is never true.
    if (ersterDurchgang && f.nameOperator.trimmed() == QLatin1String("Beginnt mit") && f.datum.isEmpty())
        teile << QStringLiteral("(AufnahmeDatum >= ")
                + D::SQLDatum(QDateTime(QDate(heute.year() - 4, 1, 1), QTime(0, 0)))
                + QStringLiteral(" OR AufnahmeDatum IS NULL)");
    if (f.nurDGUV)
        teile << QStringLiteral("EXISTS (Select * From FallKK FKK WHERE FKK.FallNr = FallKH.Nummer AND "
                                "(FKK.IKKK LIKE '12%' OR FKK.IKKARTE LIKE '12%'))");
    return und(teile);
}

bool ZweiterDurchgang(const Suchfelder& f)
{
    return f.nameOperator.trimmed() == QLatin1String("Beginnt mit") && f.datum.isEmpty();
}

bool FallKKSuche(const Suchfelder& f)
{
    const QString nummer = f.fallNummer.trimmed();
    if (f.name.trimmed().isEmpty() && f.vorname.trimmed().isEmpty() && nummer.isEmpty() && !f.mdk)
        return false;
    return f.überFallKK || !siehtAusWieAufnahmeNummer(nummer);
}

QString FallKKBedingung(const Suchfelder& f)
{
    QStringList teile;
    const QString name = f.name.trimmed(), vorname = f.vorname.trimmed(), v = f.fallNummer.trimmed();
    if (!name.isEmpty())
        teile << Vergleich(QStringLiteral("NameVersicherter"), f.nameOperator, name);
    if (!vorname.isEmpty())
        teile << Vergleich(QStringLiteral("VornameVersicherter"), f.nameOperator, vorname);
    if (f.abgeschlossenAusblenden)
        teile << QStringLiteral("NOT IstAbgeschlossen");
    if (const auto d = datum(f.datum))
        teile << QStringLiteral("AufnahmeDatum >= ") + D::SQLDatum(*d);
    if (!v.isEmpty()) {
        const QString op = f.fallOperator.trimmed();
        if (!v.at(0).isDigit() && v.size() == 10) {
            teile << Vergleich(QStringLiteral("KrankenversichertenNr"),
                op == QLatin1String("Gleich") ? op : QStringLiteral("Enthält"),
                v);
        } else {
            // The insurer's case number is matched from its end: "Beginnt mit" finds it only
            // when it equals the typed text, any other like operator when it ends with it.
            const QString kk = op == QLatin1String("Gleich") ? Vergleich(QStringLiteral("FallNrKK"), op, v)
                : op.startsWith(QLatin1Char('B'))            ? QStringLiteral("FallNrKK LIKE ") + D::SQLText(v)
                                                  : QStringLiteral("FallNrKK LIKE ") + D::SQLText(QLatin1Char('%') + v);
            teile << QLatin1Char('(') + Vergleich(QStringLiteral("FallNrKH"), op, v) + QStringLiteral(" OR ") + kk
                    + QStringLiteral(" OR ") + Vergleich(QStringLiteral("AktenzeichenKK"), op, v) + QLatin1Char(')');
        }
    }
    if (!f.ik.trimmed().isEmpty())
        teile << QStringLiteral("IKKH = ") + D::SQLText(f.ik.trimmed());
    if (f.mdk)
        teile << QStringLiteral("(AnzahlINKA > 0 OR AnzahlKAIN > 0 OR StatusFalldialog <> '')");
    return und(teile);
}

QString KlammerListe(const QList<qint32>& nummern)
{
    QStringList t;
    for (qint32 n : nummern)
        t << QLatin1Char('\'') + QString::number(n) + QLatin1Char('\'');
    return QLatin1Char('(') + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString KassenSichtBedingung(const QString& ikListe)
{
    return QStringLiteral(" AND EXISTS (SELECT * FROM FallKK WHERE FallKK.FallNr = FallKH.Nummer AND IKKK IN ")
        + (ikListe.trimmed().isEmpty() ? QStringLiteral("('KeineBerechtigung')") : ikListe) + QStringLiteral(") ");
}

QString SuchbedingungVerbinden(const QList<qint32>& fallKKNummern, const QList<qint32>& fallNummernOhneKK, bool mdk)
{
    QStringList teile;
    if (!fallKKNummern.isEmpty())
        teile << QStringLiteral(" EXISTS( SELECT * FROM FallKK FKK WHERE FKK.Nummer IN ") + KlammerListe(fallKKNummern)
                + QStringLiteral(" AND FKK.FallNr = FallKH.Nummer")
                + (mdk ? QStringLiteral(" AND (AnzahlINKA > 0 OR AnzahlKAIN > 0 OR StatusFalldialog <> '')")
                       : QString())
                + QLatin1Char(')');
    if (!fallNummernOhneKK.isEmpty() && !mdk) {
        QStringList n;
        for (qint32 nr : fallNummernOhneKK)
            n << QString::number(nr);
        teile << QStringLiteral("Nummer IN (") + n.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (teile.isEmpty())
        return QStringLiteral("Nummer = 0");
    if (teile.size() < 2)
        return teile.value(0);
    return QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QStringList FallHistorieErgänzen(const QStringList& alt, const QString& neu)
{
    QStringList h;
    for (const QString& t : alt)
        if (!t.trimmed().isEmpty() && !h.contains(t))
            h << t;
    if (!neu.trimmed().isEmpty() && !h.contains(neu))
        h << neu;
    while (h.size() > 30)
        h.removeLast();
    return h;
}

qint32 Nachrichtengrenze(const QString& text)
{
    // The stored value was read by a rule of its own (15 and less than 1 became 30), so that a
    // limit of 15, or the 15 that "0" sets, was lost at the next start.
    const qint32 n = qint32(platform::automation::toLong(K::ZahlAusText(text)));
    return n <= 0 ? 15 : n;
}

} // namespace fallkh
