// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/versand_daten.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <map>
#include <set>

namespace versand
{

namespace
{

/// A data table: lines not beginning with "#", the first of them the header. A row's cell is
/// looked up by its column's name; a missing cell reads "".
class Datentabelle
{
public:
    explicit Datentabelle(const char* datei)
    {
        QFile f(QStringLiteral(":/dispatch_log/") + QString::fromUtf8(datei));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("Die Datentabelle %s des Versendeprotokolls fehlt.", datei);
        bool kopf = true;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            if (kopf) {
                const QStringList namen = zeile.split(QLatin1Char('\t'));
                for (qsizetype i = 0; i < namen.size(); ++i)
                    m_spalten.insert(namen[i], i);
                kopf = false;
                continue;
            }
            m_zeilen.push_back(zeile);
        }
    }

    /// The row texts, not yet cut into cells.
    const QStringList& zeilen() const { return m_zeilen; }

    /// A row cut into cells, with its look-up by column name.
    class Zeile
    {
    public:
        Zeile(const Datentabelle& t, const QString& zeile)
            : m_spalten(t.m_spalten)
            , m_zellen(zeile.split(QLatin1Char('\t')))
        { }
        QString operator[](const QString& spalte) const { return m_zellen.value(m_spalten.value(spalte, -1)); }

    private:
        // The header's look-up is shared, so a row outlives its table.
        QHash<QString, qsizetype> m_spalten;
        QStringList m_zellen;
    };

    /// Every row cut into cells, in the order of the table.
    std::vector<Zeile> alleZeilen() const
    {
        std::vector<Zeile> r;
        r.reserve(size_t(m_zeilen.size()));
        for (const QString& z : m_zeilen)
            r.emplace_back(*this, z);
        return r;
    }

private:
    QHash<QString, qsizetype> m_spalten;
    QStringList m_zeilen;
};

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
    for (const auto& z : Datentabelle("verfahren.tsv").alleZeilen()) {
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

/// The column sets. Each set's columns are cut from the column table the first time the set is
/// asked for: a start needs the columns of its default procedure alone.
class SpaltensatzTabelle
{
public:
    SpaltensatzTabelle()
        : m_spalten("spalten.tsv")
    {
        for (const auto& z : Datentabelle("spaltensaetze.tsv").alleZeilen()) {
            Spaltensatz& s = m_sätze[z[QStringLiteral("Satz")]];
            s.name = z[QStringLiteral("Satz")];
            s.FehlertextSpalte = z[QStringLiteral("Fehlertext")].toInt();
            s.BearbeitungsstatusSpalte = z[QStringLiteral("Bearbeitungsstatus")].toInt();
            s.FehlSegmentSpalte = z[QStringLiteral("FehlSegment")].toInt();
        }
    }

    QStringList namen() const
    {
        QStringList l;
        for (const auto& [n, _] : m_sätze)
            l << n;
        return l;
    }

    /// The set of that name with its columns; nullptr for a name without one.
    const Spaltensatz* satz(const QString& name)
    {
        const QMutexLocker sperre(&m_sperre);
        const auto it = m_sätze.find(name);
        if (it == m_sätze.end())
            return nullptr;
        if (m_gelesen.insert(name).second) {
            // A row belongs to the set whose name is its first cell.
            const QString anfang = name + QLatin1Char('\t');
            for (const QString& zeile : m_spalten.zeilen()) {
                if (!zeile.startsWith(anfang))
                    continue;
                const Datentabelle::Zeile z(m_spalten, zeile);
                it->second.spalten.push_back({z[QStringLiteral("Tabelle")],
                    z[QStringLiteral("Feld")],
                    z[QStringLiteral("Ueberschrift")],
                    z[QStringLiteral("Bedingung")],
                    z[QStringLiteral("Marke")] == QLatin1String("IK")});
            }
        }
        return &it->second;
    }

private:
    Datentabelle m_spalten;
    std::map<QString, Spaltensatz> m_sätze;
    std::set<QString> m_gelesen;
    QMutex m_sperre;
};

SpaltensatzTabelle& sätze()
{
    static SpaltensatzTabelle s;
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

const std::vector<Suchfeld>& BesondereSuchfelder(const QString& verfahren)
{
    static const std::map<QString, std::vector<Suchfeld>> listen = [] {
        std::map<QString, std::vector<Suchfeld>> l;
        QString letzteStelle;
        for (const auto& z : Datentabelle("suchfelder.tsv").alleZeilen()) {
            std::vector<Suchfeld>& felder = l[z[QStringLiteral("Verfahren")]];
            const QString stelle = z[QStringLiteral("Verfahren")] + QLatin1Char('\t') + z[QStringLiteral("Pos")];
            // A row of the same entry as the row before it is one more alternative of that field.
            if (felder.empty() || stelle != letzteStelle)
                felder.push_back({z[QStringLiteral("Ueberschrift")], {}});
            felder.back().Orte.push_back(
                {z[QStringLiteral("Tabelle")], z[QStringLiteral("Feld")], z[QStringLiteral("Bedingung")]});
            letzteStelle = stelle;
        }
        return l;
    }();
    static const std::vector<Suchfeld> keine;
    const auto it = listen.find(verfahren);
    return it == listen.end() ? keine : it->second;
}

const Spaltensatz& SpaltensatzNamens(const QString& name)
{
    static const Spaltensatz leer;
    const Spaltensatz* s = sätze().satz(name);
    return s ? *s : leer;
}

QStringList Spaltensätze()
{
    return sätze().namen();
}

Spaltensatz SpaltensatzAufbauen(const QString& name, const QString& nachrichtenTyp, const Nachschlagen& n)
{
    Spaltensatz s = SpaltensatzNamens(name);
    static const QRegularExpression präfix(QStringLiteral("^\\[([=?#])([^\\]]*)\\](.*)$"));
    static const QRegularExpression varianten(QStringLiteral("\\{VARIANTEN ([^}]*)\\}"));
    // Most columns carry neither form: the patterns are tried only where their opening stands.
    for (Spalte& sp : s.spalten) {
        const auto m = sp.Tabelle.startsWith(QLatin1Char('[')) ? präfix.match(sp.Tabelle) : QRegularExpressionMatch();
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
        const auto v = sp.Bedingung.contains(QLatin1String("{VARIANTEN ")) ? varianten.match(sp.Bedingung)
                                                                           : QRegularExpressionMatch();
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
        for (const auto& z : Datentabelle("abgrenzen.tsv").alleZeilen()) {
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
        for (const auto& z : Datentabelle("zeilenmenue.tsv").alleZeilen()) {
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
