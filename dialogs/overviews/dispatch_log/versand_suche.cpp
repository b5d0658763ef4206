// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/versand_suche.h"

#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/mandanten_recht.h"

#include <QRegularExpression>
#include <QSet>

#include <charconv>
#include <iterator>

namespace versand
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::AutomationError;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString Ordnung = QStringLiteral(" ORDER BY Nummer DESC");

QString liste(const QList<qint32>& zahlen)
{
    // Written into one text: a number search lists thousands of numbers.
    QString t;
    t.reserve(2 + zahlen.size() * 13);
    t += QLatin1Char('(');
    for (qsizetype i = 0; i < zahlen.size(); ++i) {
        if (i > 0)
            t += QLatin1String(", ");
        char ziffern[16];
        const auto ende = std::to_chars(std::begin(ziffern), std::end(ziffern), zahlen[i]).ptr;
        t += QLatin1String(ziffern, ende - ziffern);
    }
    t += QLatin1Char(')');
    return t;
}

QString versandtTeil(const QString& von)
{
    return QStringLiteral(" AND (EXISTS (SELECT * FROM NachrichtenZuordnung NZ, Dateikommunikationspartner DKP WHERE "
                          "NZ.Nachricht = Nachricht.Nummer AND DKP.StatusVerarbeitung IN ('O', 'P', 'B', 'I') AND "
                          "DKP.ÜbertragungEnde > ")
        + von
        + QStringLiteral(" AND DKP.Nummer = NZ.DateiNr AND DKP.Richtung = 'S' AND DKP.VersandEinheitsTyp = "
                         "NZ.VersandEinheitsTyp)  OR EXISTS (SELECT * FROM NachrichtenZuordnung NZ, DateiInhauspartner "
                         "DIP WHERE NZ.Nachricht = Nachricht.Nummer AND DIP.StatusVerarbeitung IN ('S', 'O', 'P', "
                         "'B')AND DIP.Nummer = NZ.DateiNr AND DIP.Richtung = 'E' AND DIP.VersandEinheitsTyp = "
                         "NZ.VersandEinheitsTyp)) ");
}

QString nichtVersandtTeil(const QString& von)
{
    return QStringLiteral(
               " AND NOT EXISTS (SELECT * FROM NachrichtenZuordnung NZ, Dateikommunikationspartner DKP WHERE "
               "NZ.Nachricht = Nachricht.Nummer AND DKP.StatusVerarbeitung IN ('O', 'P', 'B', 'I') AND "
               "DKP.ÜbertragungEnde > ")
        + von
        + QStringLiteral(" AND DKP.Richtung = 'S' AND DKP.Nummer = NZ.DateiNr AND DKP.VersandEinheitsTyp = "
                         "NZ.VersandEinheitsTyp)  AND NOT EXISTS (SELECT * FROM NachrichtenZuordnung NZ, "
                         "DateiInhauspartner DIP WHERE NZ.Nachricht = Nachricht.Nummer AND DIP.StatusVerarbeitung IN "
                         "('S', 'O', 'P', 'B') AND DIP.Nummer = NZ.DateiNr AND DIP.Richtung = 'E' AND "
                         "DIP.VersandEinheitsTyp = NZ.VersandEinheitsTyp) ");
}

QString statusTeil(const Suchauswahl& a, const QString& von)
{
    if (a.positiv == a.fehlerhaft) {
        if (a.versendet)
            return versandtTeil(von);
        if (a.nichtVersendet)
            return nichtVersandtTeil(von);
        return {};
    }
    const bool xml = a.verfahren == QStringLiteral("§301 Abs 4 SGB V XML");
    if (a.positiv) {
        QString kopf = xml ? QStringLiteral(" AND (Herkunft <> Empfänger AND ")
                           : QStringLiteral(" AND (NOT EXISTS (Select * FROM ") + a.fehlerSegmentTabelle
                + QStringLiteral(" FS WHERE FS.Nachricht = Nachricht.Nummer) AND ");
        if (a.alle)
            return kopf + QLatin1Char('(')
                + (a.verdichtungenAusblenden ? QStringLiteral("NachrichtStatus <> 'V' AND ") : QString())
                + QStringLiteral("NachrichtStatus <> 'R' AND NachrichtStatus <> 'M' AND NachrichtStatus <> 'E'))");
        if (a.abgegrenzt)
            return kopf + QStringLiteral("NachrichtStatus = 'S')");
        return kopf
            + QStringLiteral("(NachrichtStatus <> 'S' AND NachrichtStatus <> 'R' AND NachrichtStatus <> 'M' AND "
                             "NachrichtStatus <> 'E'))");
    }
    // Only faulty messages.
    const QString undOder = a.abgegrenzt ? QStringLiteral("AND ") : QStringLiteral("OR ");
    QString kopf;
    QString liste = QStringLiteral("(NachrichtStatus IN ('E', 'D', 'F', 'M'");
    bool qualifiziert = false;
    if (a.verfahren == QLatin1String("DALE-UV")) {
        kopf = QStringLiteral(" AND (EXISTS (Select * FROM ") + a.fehlerSegmentTabelle
            + QStringLiteral(" FS , NachrichtenBindung NB WHERE NB.Objekttyp = 27 and NB.ObjektNr = Nachricht.Nummer "
                             "and  NB.NachrichtenNr = FS.Nachricht ) AND ");
        liste = QStringLiteral("(NachrichtStatus IN('E', 'D', 'F', 'M', 'R'");
    } else if (a.verfahren == QStringLiteral("§301 Abs 4 SGB V")) {
        kopf = QStringLiteral(" AND ((Empfänger = Herkunft OR Empfänger IS NULL) ") + undOder;
        liste = QStringLiteral("(NachrichtStatus IN('E', 'D', 'F', 'M', 'R'");
    } else if (xml) {
        kopf = QStringLiteral(" AND ((Herkunft = Empfänger) OR (Herkunft <> Empfänger AND Herkunft <> '' AND Empfänger "
                              "<> '' AND LevelQuittung = '' AND NachrichtenTypVariante IN ")
            + a.fehlerVariantenListe + QStringLiteral(")") + undOder;
        qualifiziert = true;
    } else {
        kopf = QStringLiteral(" AND (EXISTS (Select * FROM ") + a.fehlerSegmentTabelle
            + QStringLiteral(" FS WHERE FS.Nachricht = Nachricht.Nummer) ") + undOder;
        qualifiziert = true;
    }
    if (a.abgegrenzt)
        return kopf
            + (qualifiziert ? QStringLiteral("Nachricht.NachrichtStatus = 'S')")
                            : QStringLiteral("NachrichtStatus = 'S')"));
    return kopf + liste + QStringLiteral(")))");
}

QString suchfeldTeil(const Suchauswahl& a, const QString& von)
{
    const BesonderesSuchfeld& f = *a.suchfeld;
    const QString& op = f.operation;
    const bool leerTest = op == QLatin1String("ist leer") || op == QLatin1String("ist nicht leer");
    if (!leerTest && f.wert1.trimmed().isEmpty())
        return {};
    if (f.orte.isEmpty())
        return {};
    // "%" and "_" in the typed value are found as typed, not taken as wildcards.
    const QString überall = QStringLiteral("%");
    QString k;
    if (op == QStringLiteral("enthält"))
        k = QStringLiteral("  LIKE ") + D::SQLLikeMuster(f.wert1, überall, überall);
    else if (op == QStringLiteral("enthält nicht"))
        k = QStringLiteral(" NOT LIKE ") + D::SQLLikeMuster(f.wert1, überall, überall);
    else if (op == QLatin1String("ist gleich"))
        k = QStringLiteral(" = ") + D::SQLText(f.wert1);
    else if (op == QLatin1String("ist nicht leer"))
        k = QStringLiteral(" <> ''");
    else if (op == QLatin1String("ist leer"))
        k = QStringLiteral(" = ''");
    else if (op == QLatin1String("beginnt mit"))
        k = QStringLiteral(" LIKE ") + D::SQLLikeMuster(f.wert1, {}, überall);
    else if (op == QLatin1String("zwischen"))
        k = QStringLiteral(" BETWEEN ") + D::SQLText(f.wert1) + QStringLiteral(" AND ") + D::SQLText(f.wert2);
    else
        return {};
    const auto exists = [&](const BesonderesSuchfeld::Ort& o) {
        return QStringLiteral("EXISTS (SELECT * FROM ") + o.tabelle + QStringLiteral(" SUCH WHERE SUCH.") + o.feld + k
            + QStringLiteral(" AND SUCH.Nachricht = Nachricht.Nummer ") + o.bedingung + QLatin1Char(')');
    };
    if (f.orte.size() > 1) {
        QStringList t;
        for (const auto& o : f.orte)
            t << exists(o);
        return QStringLiteral(" AND (") + t.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    const auto& o = f.orte.front();
    if (o.tabelle.compare(QLatin1String("DateiKommunikationsPartner"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(" AND (EXISTS (SELECT * FROM NachrichtenZuordnung NZ, Dateikommunikationspartner DKP "
                              "WHERE NZ.Nachricht = Nachricht.Nummer  AND DKP.")
            + o.feld + k
            + QStringLiteral(" AND DKP.StatusVerarbeitung IN ('O', 'P', 'B', 'I') AND DKP.ÜbertragungEnde > ") + von
            + QStringLiteral(" AND DKP.Nummer = NZ.DateiNr AND DKP.Richtung = 'S' AND DKP.VersandEinheitsTyp = "
                             "NZ.VersandEinheitsTyp)) ");
    return QStringLiteral(" AND ") + exists(o);
}

/// The common tail: source system, insurer rights, the accident-insurance split.
QString schluss(const Suchauswahl& a, QString c)
{
    if (a.kassenSicht && !a.kassenINListe.isEmpty())
        c += QStringLiteral(" AND EXISTS (SELECT * FROM FallKK WHERE FallKK.Nummer = Nachricht.FallNrKK AND IKKK ")
            + a.kassenINListe + QStringLiteral(") ");
    const QString dguv = QStringLiteral(" EXISTS (SELECT * FROM SegmentFunktion SF WHERE (SF.AbsenderIK LIKE '12%' OR "
                                        "SF.EmpfängerIK LIKE '12%') AND Nachricht.Nummer = SF.Nachricht)");
    if (a.verfahren == QStringLiteral("§301 Abs 1 SGB V DGUV"))
        c += QStringLiteral(" AND") + dguv;
    else if (a.verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        c += QStringLiteral(" AND NOT") + dguv;
    return c;
}

QString vorsystemTeil(const Suchauswahl& a)
{
    if (a.vorsystem)
        return QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(*a.vorsystem);
    // A message that names no source system counts as system 0, which a user who may see every
    // system has in his list.
    if (!a.vorsystemListe.isEmpty())
        return a.vorsystemListe.contains(0)
            ? QStringLiteral(" AND (Vorsystem IN ") + liste(a.vorsystemListe) + QStringLiteral(" OR Vorsystem IS NULL)")
            : QStringLiteral(" AND Vorsystem IN ") + liste(a.vorsystemListe);
    return {};
}

} // namespace

QString VariantenTeil(const QList<qint32>& varianten)
{
    return varianten.isEmpty() ? QStringLiteral("NachrichtenTypVariante IN (0)")
                               : QStringLiteral("NachrichtenTypVariante IN ") + liste(varianten);
}

QList<QString> Suchbedingung::lesungen() const
{
    if (!fallTeil.isEmpty() || !bindungsTeil.isEmpty())
        return {C + QStringLiteral(" AND Nachricht.FallNr > 0") + fallTeil + Ordnung,
            C + QStringLiteral(" AND Nachricht.FallNr = 0") + bindungsTeil + Ordnung};
    return {C + Ordnung};
}

QString Suchbedingung::zählBedingung() const
{
    QString c = C;
    c.replace(QStringLiteral(" AND Bearbeitungsstatus = 0"), QStringLiteral(" AND BearbeitungsStatus > 0"));
    return c;
}

Suchbedingung FormSuche(const Suchauswahl& a)
{
    Suchbedingung s;
    const QString von = D::SQLDatum(a.von);
    QString b;
    if (a.senden != a.empfangen)
        b += a.senden ? QStringLiteral(" AND (Herkunft = 'KH')")
                      : QStringLiteral(" AND (Herkunft = 'KK' OR Herkunft = 'BS')");
    if (a.echtdaten != a.testdaten)
        b += a.testdaten ? QStringLiteral(" AND Testnachricht") : QStringLiteral(" AND NOT Testnachricht");
    b += statusTeil(a, von);
    if (!a.versendet && !a.nichtVersendet && !a.alle)
        b += a.abgegrenzt ? QStringLiteral(" AND (NachrichtStatus = 'S')")
                          : QStringLiteral(" AND (NachrichtStatus <> 'S')");
    b += (a.datumDerVerarbeitung ? QStringLiteral(" AND (Eingelesen BETWEEN ")
                                 : QStringLiteral(" AND (NachrichtDatum BETWEEN "))
        + von + QStringLiteral(" AND ") + D::SQLDatum(a.bis) + QLatin1Char(')');

    if (a.fallverfahren) {
        const QString fallKopf = QStringLiteral(" AND EXISTS (SELECT * FROM Krankenhaus KH, FallKH FKH WHERE KH.IK ");
        const QString fallFuß = QStringLiteral(" AND FKH.KHNr = KH.Nummer AND FKH.Nummer = Nachricht.FallNr)");
        const QString bindKopf
            = QStringLiteral(" AND EXISTS (SELECT * FROM Krankenhaus KH, NachrichtenBindung NB WHERE KH.IK ");
        const QString bindFuß = QStringLiteral(
            " AND NB.ObjektTyp = 23 AND KH.Nummer = NB.ObjektNr AND NB.NachrichtenNr = Nachricht.Nummer)");
        if (a.mandant == Suchauswahl::Mandant::Einzeln) {
            const QString ik = QStringLiteral("= ") + D::SQLText(a.mandantIK);
            s.fallTeil += fallKopf + ik + fallFuß;
            s.bindungsTeil += bindKopf + ik + bindFuß;
        } else if (a.mandant == Suchauswahl::Mandant::AlleDesBenutzers && !a.mandantenIKListe.isEmpty()) {
            s.fallTeil += fallKopf + a.mandantenIKListe + fallFuß;
            s.bindungsTeil += bindKopf + a.mandantenIKListe + bindFuß;
        }
        if (!a.kkgIK.isEmpty()) {
            s.fallTeil += QStringLiteral(" AND EXISTS (SELECT * FROM FallKK WHERE FallKK.IKKrankenkassenGruppe = ")
                + D::SQLText(a.kkgIK) + QStringLiteral(" AND Nachricht.FallNrKK = FallKK.Nummer)");
            s.bindungsTeil += QStringLiteral(" AND EXISTS (SELECT * FROM NachrichtenBindung NB WHERE NB.ObjektTyp = 26 "
                                             "AND NB.NachrichtenNr = Nachricht.Nummer AND ObjektNr = ")
                + D::SQLZahl(a.kkgNummer) + QLatin1Char(')');
        }
    } else {
        const QString t = QStringLiteral("NachrichtenZusatz") + a.zusatz;
        const QString e
            = QStringLiteral(" AND Nachricht.Nummer = Nachrichtenzusatz") + a.zusatz + QStringLiteral(".NachrichtNr))");
        const bool ohneLE = a.verfahren == QLatin1String("ASV_TA2a") || a.verfahren == QStringLiteral("§115f SGB V")
            || a.verfahren == QLatin1String("DICM");
        if (a.leSichtbar) {
            if (!a.leIK.isEmpty())
                b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + t + QStringLiteral(" WHERE ") + t
                    + QStringLiteral(".LeistungsErbringerIK = ") + D::SQLText(a.leIK) + e;
            else if (a.mehrereMandanten && a.mandant == Suchauswahl::Mandant::Einzeln) {
                if (!a.leINListe.isEmpty())
                    b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + t + QStringLiteral(" WHERE ") + t
                        + QStringLiteral(".LeistungsErbringerIK IN ") + a.leINListe + e;
            } else if (a.leNamenVorhanden && a.leINListe.size() > 4 && !ohneLE)
                b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + t + QStringLiteral(" WHERE ") + t
                    + QStringLiteral(".LeistungsErbringerIK IN ") + a.leINListe + e;
        }
        if (!a.kkgIK.isEmpty() && !a.kkgSpalte.isEmpty())
            b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + t + QStringLiteral(" WHERE ") + t + QLatin1Char('.')
                + a.kkgSpalte + QStringLiteral(" = ") + D::SQLText(a.kkgIK) + e;
    }

    if (!a.bearbeitet && !a.wiedervorlage && !a.bearbeiteteAnzeigen) {
        b += QStringLiteral(" AND Bearbeitungsstatus = 0");
        s.zählen = true;
    } else if (!a.bearbeitet && a.wiedervorlage)
        b += QStringLiteral(" AND BearbeitungsStatus = 1");
    else if (a.bearbeitet && !a.wiedervorlage)
        b += QStringLiteral(" AND BearbeitungsStatus = 2");
    else if (a.bearbeitet && a.wiedervorlage)
        b += QStringLiteral(" AND BearbeitungsStatus > 0");

    if (a.erweitert) {
        if (a.dguvGewählt)
            b += QStringLiteral(" AND EXISTS (SELECT * From SegmentFunktion FKT WHERE FKT.Nachricht = Nachricht.Nummer "
                                "AND (FKT.EmpfängerIK like '12%' OR FKT.AbsenderIK LIKE '12%'))");
        if (a.fallverfahren && !a.fachabteilung.isEmpty()) {
            // For a user who may see all clients there is no client list, and the hospital is not
            // restricted.
            const QString khIK = a.mandantenIKListe.isEmpty()
                ? QString()
                : QStringLiteral("KH.IK ") + a.mandantenIKListe + QStringLiteral(" AND ");
            b += QStringLiteral(" AND (EXISTS (SELECT * FROM Krankenhaus KH WHERE ") + khIK
                + QStringLiteral("(EXISTS (SELECT * FROM NachrichtenBindung NB WHERE NB.ObjektTyp = 23 AND KH.Nummer = "
                                 "NB.ObjektNr AND NB.NachrichtenNr = Nachricht.Nummer  AND Nachricht.FallNr > 0 AND "
                                 "Nachricht.FallNrKK > 0) OR EXISTS (SELECT * FROM FallKH FKH WHERE FKH.Nummer = "
                                 "Nachricht.FallNr AND FKH.KHNr = KH.Nummer AND FKH.Fachabteilung = ")
                + D::SQLText(a.fachabteilung) + QStringLiteral("))))");
        }
        if (!a.benutzer.isEmpty())
            b += QStringLiteral(" AND (Benutzer = ") + D::SQLText(a.benutzer) + QLatin1Char(')');
        if (a.suchfeld)
            b += suchfeldTeil(a, von);
        if (!a.nachrichtStatus.isEmpty())
            b += QStringLiteral(" AND NachrichtStatus ") + (a.statusNicht ? QStringLiteral("<>") : QStringLiteral("="))
                + QLatin1Char(' ') + D::SQLText(a.nachrichtStatus.left(1));
    }
    if (a.nurLetzte)
        b += QStringLiteral(
            " AND NOT EXISTS (Select * FROM Nachricht N2 WHERE N2.Nummer > Nachricht.Nummer AND "
            "N2.NachrichtenTypVariante = Nachricht.NachrichtenTypVariante AND N2.FallNr = Nachricht.FallNr "
            "AND N2.FallNrKK = Nachricht.FallNrKK)");
    if (a.gelöschte != a.nichtGelöschte)
        b += a.gelöschte ? QStringLiteral(" AND Nachrichtstatus = 'L'") : QStringLiteral(" AND Nachrichtstatus <> 'L'");
    if (a.verdichtungenAusblenden)
        b += QStringLiteral(" AND NachrichtStatus <> 'V'");
    if (!a.nummern.isEmpty()) {
        if (!NummernZeichenGültig(a.nummern))
            throw AutomationError(-90000, NichtNummerischMeldung(a.nummern));
        b += QStringLiteral(" AND Nummer in ") + liste(NummernGruppieren(a.nummern, 1 << 30).value(0));
    }
    b += vorsystemTeil(a);
    s.C = schluss(a, QStringLiteral("WHERE ") + VariantenTeil(a.varianten) + b);
    return s;
}

namespace
{

/// " AND ( Nummer IN (…)OR Nummer IN (…))", one IN list per group.
QString nummernTeil(const QList<QList<qint32>>& gruppen)
{
    if (gruppen.isEmpty())
        return QStringLiteral(" AND (Nummer IN (0))");
    QString b = QStringLiteral(" AND (");
    for (qsizetype g = 0; g < gruppen.size(); ++g)
        b += (g > 0 ? QStringLiteral("OR") : QString()) + QStringLiteral(" Nummer IN ") + liste(gruppen[g]);
    return b + QLatin1Char(')');
}

} // namespace

QString Nummernsuche::prüfungOhne(const QList<qint32>& gefunden) const
{
    if (prüfung.isEmpty())
        return {};
    const QSet<qint32> bekannt(gefunden.cbegin(), gefunden.cend());
    QList<QList<qint32>> rest;
    for (const QList<qint32>& g : gruppen)
        for (qint32 nummer : g)
            if (!bekannt.contains(nummer)) {
                if (rest.isEmpty() || rest.back().size() >= 1000)
                    rest.push_back({});
                rest.back() << nummer;
            }
    return rest.isEmpty() ? QString() : QStringLiteral("WHERE NOT ") + variantenTeil + nummernTeil(rest);
}

Nummernsuche NummernSuche(const Suchauswahl& a, const QString& text, bool aufnahmenummern)
{
    Nummernsuche n;
    QString b;
    const QString t = VariantenTeil(a.varianten);
    if (!aufnahmenummern) {
        if (!NummernZeichenGültig(text))
            throw AutomationError(-90000, NichtNummerischMeldung(text));
        n.variantenTeil = t;
        n.gruppen = NummernGruppieren(text);
        b = nummernTeil(n.gruppen);
        n.prüfung = QStringLiteral("WHERE NOT ") + t + b;
    } else {
        QString rest = text;
        while (rest.endsWith(QLatin1Char('\'')))
            rest.chop(1);
        QStringList stücke;
        for (const QString& s : rest.split(QLatin1Char(','))) {
            QString x = s;
            x.remove(QRegularExpression(QStringLiteral("[()' ]")));
            stücke << x;
        }
        QStringList literale;
        for (const QString& s : stücke)
            literale << D::SQLText(s);
        b = QStringLiteral(" AND EXISTS (SELECT * FROM FallKH FKH WHERE FKH.FallNrKH IN (")
            + literale.join(QStringLiteral(", ")) + QStringLiteral(") AND FKH.Nummer = Nachricht.FallNr)");
    }
    b += vorsystemTeil(a);
    n.C = schluss(a, QStringLiteral("WHERE ") + t + b);
    return n;
}

QString KlammernMe(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    t.replace(QLatin1Char(':'), QLatin1Char(',')).replace(QLatin1Char(';'), QLatin1Char(','));
    // One pass: each pair of blanks becomes one blank, then the line breaks go.
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    t = t.trimmed();
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t.isEmpty() ? QString() : QLatin1Char('(') + t + QLatin1Char(')');
}

QString MandantenNummernListe(const QString& rechte)
{
    return QLatin1Char('(') + platform::automation::MandantenRechtLesen(rechte).nummernListe() + QLatin1Char(')');
}

QString HistorieTeilNehmen(QString& text)
{
    const int trenner = text.indexOf(QLatin1String(")("));
    if (trenner < 0)
        return {};
    QString teil = text.left(trenner + 1);
    text = text.mid(trenner + 2);
    if (teil.startsWith(QLatin1Char('(')))
        teil.remove(0, 1);
    if (teil.endsWith(QLatin1Char(')')))
        teil.chop(1);
    return teil;
}

bool NummernZeichenGültig(const QString& text)
{
    for (QChar c : text)
        if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('(') && c != QLatin1Char(')')
            && c != QLatin1Char(','))
            return false;
    // Only ASCII digits count: other scripts' digits are no message numbers.
    for (QChar c : text)
        if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    return true;
}

QString NichtNummerischMeldung(const QString& text)
{
    return QStringLiteral("Die Suchvorgabe ist nicht Nummerisch.") + CRLF
        + QStringLiteral("Abfrage wird nicht ausgeführt.") + CRLF + text;
}

QList<QList<qint32>> NummernGruppieren(const QString& text, qsizetype gruppe)
{
    QList<QList<qint32>> r;
    QString t = text;
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    // Each piece is read where it lies; only one with blanks inside is copied to drop them.
    for (const QStringView stück : QStringView(t).tokenize(QLatin1Char(','))) {
        QStringView z = stück.trimmed();
        QString ohneBlanks;
        if (z.contains(QLatin1Char(' '))) {
            ohneBlanks = z.toString();
            ohneBlanks.remove(QLatin1Char(' '));
            z = ohneBlanks;
        }
        if (z.isEmpty())
            continue;
        bool ok = false;
        const qint32 n = z.toInt(&ok);
        if (!ok)
            throw AutomationError(-90000, NichtNummerischMeldung(text));
        if (r.isEmpty() || r.back().size() >= gruppe)
            r.push_back({});
        r.back() << n;
    }
    return r;
}

QList<qint32> AbsteigendMischen(const QList<qint32>& a, const QList<qint32>& b)
{
    QList<qint32> r;
    r.reserve(a.size() + b.size());
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size())
        r << (a[i] > b[j] ? a[i++] : b[j++]);
    while (i < a.size())
        r << a[i++];
    while (j < b.size())
        r << b[j++];
    return r;
}

} // namespace versand
