// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/versand_daten.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <map>

namespace versand
{

namespace
{

/// The rows of a data table: lines not beginning with "#", the first of them the header.
std::vector<QHash<QString, QString>> zeilen(const char* datei)
{
    QFile f(QStringLiteral(":/dispatch_log/") + QString::fromUtf8(datei));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Die Datentabelle %s des Versendeprotokolls fehlt.", datei);
    std::vector<QHash<QString, QString>> r;
    QStringList kopf;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList zellen = zeile.split(QLatin1Char('\t'));
        if (kopf.isEmpty()) {
            kopf = zellen;
            continue;
        }
        QHash<QString, QString> z;
        for (qsizetype i = 0; i < kopf.size(); ++i)
            z.insert(kopf[i], i < zellen.size() ? zellen[i] : QString());
        r.push_back(std::move(z));
    }
    return r;
}

QList<qint32> zahlen(const QString& text)
{
    QList<qint32> l;
    if (text == QLatin1String("-"))
        return l;
    for (const QString& t : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << t.trimmed().toInt();
    return l;
}

QString ohneStrich(const QString& t)
{
    return t == QLatin1String("-") ? QString() : t;
}

std::vector<Verfahren> verfahrenLaden()
{
    std::vector<Verfahren> l;
    for (const auto& z : zeilen("verfahren.tsv")) {
        Verfahren v;
        v.Name = z[QStringLiteral("Name")];
        v.Menü = z[QStringLiteral("Menue")];
        v.Eintrag = z[QStringLiteral("Eintrag")];
        v.DAVSpalte = z[QStringLiteral("DAV")];
        v.Satz = z[QStringLiteral("Satz")];
        v.FehlerSegmentTabelle = ohneStrich(z[QStringLiteral("Fehlertabelle")]);
        v.Fallverfahren = z[QStringLiteral("Fall")] == QLatin1String("1");
        v.StandardTage = z[QStringLiteral("Tage")].toInt();
        v.Leistungserbringer = z[QStringLiteral("LE")];
        v.Richtung = z[QStringLiteral("Richtung")];
        v.NachrichtenTypVorwahl = ohneStrich(z[QStringLiteral("Typ")]);
        v.SuchfelderNeu = z[QStringLiteral("Erweitert")] == QLatin1String("neu");
        v.FallKHKK = z[QStringLiteral("Fall_KH_KK")];
        v.Kopierspalten = zahlen(z[QStringLiteral("Kopie")]);
        const QList<qint32> p = zahlen(z[QStringLiteral("Partner")]);
        v.PartnerSpalte1 = p.value(0);
        v.PartnerSpalte2 = p.value(1);
        v.StatusSpalte = p.value(2);
        v.TextSpalte = z[QStringLiteral("Text")].toInt();
        const QList<qint32> f = zahlen(z[QStringLiteral("Fehler")]);
        v.FehlerSpalte = f.value(0);
        v.FehlerErsatzSpalte = f.value(1);
        const QList<qint32> vn = zahlen(z[QStringLiteral("VonNach")]);
        v.VonSpalte = vn.value(0);
        v.NachSpalte = vn.value(1);
        v.FehlSegmentMöglich = z[QStringLiteral("FEHL")] == QLatin1String("1");
        const QStringList r = z[QStringLiteral("Vorzeichen")].split(QLatin1Char(','));
        if (r.size() == 3)
            v.VorzeichenRegeln << Vorzeichenregel {r[0].toInt(), r[1].toInt(), r[2]};
        v.Zusatz = z[QStringLiteral("Zusatz")];
        v.KKGSpalte = ohneStrich(z[QStringLiteral("KKG")]);
        v.AnfangsSichtbar = z[QStringLiteral("Sichtbar")] == QLatin1String("1");
        l.push_back(std::move(v));
    }
    return l;
}

std::map<QString, Spaltensatz> sätzeLaden()
{
    std::map<QString, Spaltensatz> m;
    for (const auto& z : zeilen("spaltensaetze.tsv")) {
        Spaltensatz& s = m[z[QStringLiteral("Satz")]];
        s.name = z[QStringLiteral("Satz")];
        s.FehlertextSpalte = z[QStringLiteral("Fehlertext")].toInt();
        s.BearbeitungsstatusSpalte = z[QStringLiteral("Bearbeitungsstatus")].toInt();
        s.FehlSegmentSpalte = z[QStringLiteral("FehlSegment")].toInt();
    }
    for (const auto& z : zeilen("spalten.tsv")) {
        Spaltensatz& s = m[z[QStringLiteral("Satz")]];
        s.spalten.push_back({z[QStringLiteral("Tabelle")],
            z[QStringLiteral("Feld")],
            z[QStringLiteral("Ueberschrift")],
            z[QStringLiteral("Bedingung")],
            z[QStringLiteral("Marke")] == QLatin1String("IK")});
    }
    return m;
}

const std::map<QString, Spaltensatz>& sätze()
{
    static const std::map<QString, Spaltensatz> s = sätzeLaden();
    return s;
}

QString nummernText(const QList<qint32>& l)
{
    QStringList t;
    for (qint32 n : l)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

} // namespace

const std::vector<Verfahren>& Verfahrensliste()
{
    static const std::vector<Verfahren> l = verfahrenLaden();
    return l;
}

const Verfahren* VerfahrenNamens(const QString& name)
{
    for (const Verfahren& v : Verfahrensliste())
        if (v.Name == name)
            return &v;
    return nullptr;
}

const Spaltensatz& SpaltensatzNamens(const QString& name)
{
    static const Spaltensatz leer;
    const auto it = sätze().find(name);
    return it == sätze().end() ? leer : it->second;
}

QStringList Spaltensätze()
{
    QStringList l;
    for (const auto& [n, _] : sätze())
        l << n;
    return l;
}

Spaltensatz SpaltensatzAufbauen(const QString& name, const QString& nachrichtenTyp, const Nachschlagen& n)
{
    Spaltensatz s = SpaltensatzNamens(name);
    static const QRegularExpression präfix(QStringLiteral("^\\[([=?#])([^\\]]*)\\](.*)$"));
    static const QRegularExpression varianten(QStringLiteral("\\{VARIANTEN ([^}]*)\\}"));
    for (Spalte& sp : s.spalten) {
        const auto m = präfix.match(sp.Tabelle);
        if (m.hasMatch()) {
            const QString art = m.captured(1);
            const QString schlüssel = m.captured(2);
            const QString tabelle = m.captured(3);
            QList<qint32> nummern;
            if (art == QLatin1String("#"))
                nummern = n.typVarianten ? n.typVarianten(schlüssel) : QList<qint32>();
            else if (art == QLatin1String("?") && nachrichtenTyp.startsWith(schlüssel))
                sp.Tabelle = tabelle;
            else
                nummern = n.variante ? n.variante(schlüssel) : QList<qint32>();
            if (sp.Tabelle != tabelle)
                sp.Tabelle = QLatin1Char('[') + nummernText(nummern) + QLatin1Char(']') + tabelle;
        }
        const auto v = varianten.match(sp.Bedingung);
        if (v.hasMatch()) {
            QList<qint32> nummern;
            for (const QString& t : v.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                nummern << (n.segmentVariante ? n.segmentVariante(t.trimmed()) : QList<qint32>()).value(0);
            sp.Bedingung = sp.Bedingung.left(v.capturedStart()) + QStringLiteral("SEGMENTTYPVARIANTE IN(")
                + nummernText(nummern) + QLatin1Char(')') + sp.Bedingung.mid(v.capturedEnd());
        }
    }
    return s;
}

QString SelectText(const std::vector<Spalte>& spalten)
{
    QStringList teile;
    for (const Spalte& s : spalten) {
        const QString feld = s.Feld.startsWith(QLatin1Char('*')) ? s.Feld.mid(1) : s.Feld;
        const QString tabelle
            = s.Tabelle.compare(QLatin1String("Fall"), Qt::CaseInsensitive) == 0 ? QStringLiteral("FallKH") : s.Tabelle;
        teile << QLatin1Char(' ') + tabelle + QLatin1Char('.') + feld + QStringLiteral(" AS \"") + s.Überschrift
                + QLatin1Char('"');
    }
    QString t = QStringLiteral("SELECT") + teile.join(QLatin1Char(',')) + QStringLiteral(" FROM Nachricht");
    QStringList gesehen;
    for (const Spalte& s : spalten) {
        const QString schlüssel = s.Tabelle.toUpper();
        if (gesehen.contains(schlüssel))
            continue;
        gesehen << schlüssel;
        if (schlüssel == QLatin1String("NACHRICHT"))
            continue;
        if (schlüssel == QLatin1String("FALL"))
            t += QStringLiteral(" LEFT OUTER JOIN FallKH ON FallKH.Nummer = Nachricht.FallNr");
        else if (schlüssel == QLatin1String("FALLKK"))
            t += QStringLiteral(" LEFT OUTER JOIN FallKK ON FallKK.Nummer = Nachricht.FallNrKK");
        else
            t += QStringLiteral(" LEFT OUTER JOIN ") + s.Tabelle + QStringLiteral(" ON ") + s.Tabelle
                + QStringLiteral(".Nachricht = Nachricht.Nummer");
    }
    return t;
}

const Abgrenzregel* AbgrenzregelNamens(const QString& name)
{
    static const std::vector<Abgrenzregel> regeln = [] {
        std::vector<Abgrenzregel> l;
        const auto feld = [](const QString& w) { return w == QLatin1String("-") ? QString() : w; };
        for (const auto& z : zeilen("abgrenzen.tsv")) {
            Abgrenzregel r;
            r.Name = z[QStringLiteral("Name")];
            r.KP = feld(z[QStringLiteral("KP")]);
            r.IP = feld(z[QStringLiteral("IP")]);
            r.Familie = z[QStringLiteral("Familie")];
            r.Tabelle = feld(z[QStringLiteral("Tabelle")]);
            r.Gruppe = feld(z[QStringLiteral("Gruppe")]);
            r.Kasse = feld(z[QStringLiteral("Kasse")]);
            r.Haus = feld(z[QStringLiteral("Haus")]);
            r.HausEins = feld(z[QStringLiteral("HausEins")]);
            if (r.HausEins.isEmpty())
                r.HausEins = r.Haus;
            l.push_back(std::move(r));
        }
        return l;
    }();
    for (const Abgrenzregel& r : regeln)
        if (r.Name == name)
            return &r;
    return nullptr;
}

const std::vector<Menülabel>& Zeilenmenü()
{
    static const std::vector<Menülabel> menü = [] {
        std::vector<Menülabel> l;
        for (const auto& z : zeilen("zeilenmenue.tsv")) {
            Menülabel m;
            const QString index = z[QStringLiteral("Index")];
            m.Index = index == QLatin1String("-") ? -1 : index.toInt();
            m.Rahmen = z[QStringLiteral("Rahmen")];
            m.Zeile = z[QStringLiteral("Zeile")].toInt();
            m.Spalte = z[QStringLiteral("Spalte")].toInt();
            m.Farbe = z[QStringLiteral("Farbe")] == QLatin1String("-") ? QString() : z[QStringLiteral("Farbe")];
            m.Text = z[QStringLiteral("Text")];
            l.push_back(std::move(m));
        }
        return l;
    }();
    return menü;
}

} // namespace versand
