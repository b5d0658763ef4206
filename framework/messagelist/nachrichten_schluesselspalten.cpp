// SPDX-License-Identifier: GPL-3.0-or-later
// The key columns per procedure and kind, read from the data files auswahl.tsv and spalten.tsv
// (checked when the program is built).
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <optional>
#include <vector>

namespace framework::messagelist::intern
{
extern const char* const schlüsselspaltenAuswahl;
extern const char* const schlüsselspaltenTabellen;
}

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
namespace T = framework::dialog::DialogStrukturTabellen;
using namespace framework::messagelist::intern;

namespace
{

struct Auswahlzeile
{
    QStringList gesetze;
    QString art;
    QStringList werte;
    QString tabelle;
    QString richtung;
    qint32 fehler = 0;
    qint32 vorsystem = 0;
    QStringList merkmale;
};

struct Spalte
{
    QString quelle;
    QString feld;
    QString auswahl;
};

struct Tabellen
{
    QList<Auswahlzeile> auswahl;
    QHash<QString, QList<Spalte>> spalten;
};

QList<QStringList> datenZeilen(const char* text)
{
    QList<QStringList> zeilen;
    bool kopf = true;
    for (const QString& z : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (z.isEmpty() || z.startsWith(QLatin1Char('#')))
            continue;
        if (kopf) {
            kopf = false;
            continue;
        }
        zeilen << z.split(QLatin1Char('\t'));
    }
    return zeilen;
}

const Tabellen& tabellen()
{
    static const Tabellen t = [] {
        Tabellen t;
        for (const QStringList& f : datenZeilen(schlüsselspaltenAuswahl)) {
            Auswahlzeile a;
            a.gesetze = f[0].split(QLatin1Char('|'));
            a.art = f[1];
            a.werte = f[2].split(QLatin1Char(','), Qt::SkipEmptyParts);
            a.tabelle = f[3];
            a.richtung = f[5] == QLatin1String("-") ? QString() : f[5];
            a.fehler = f[6].toInt();
            a.vorsystem = f[7].toInt();
            if (f[8] != QLatin1String("-"))
                a.merkmale = f[8].split(QLatin1Char(','));
            t.auswahl << a;
        }
        for (const QStringList& f : datenZeilen(schlüsselspaltenTabellen))
            t.spalten[f[0]] << Spalte {f[2], f[3], f[4]};
        return t;
    }();
    return t;
}

/// "X?a:b": a when the condition holds, else b; any other text as it is.
QString gewählt(const QString& text, const QString& kurzTyp)
{
    const qsizetype frage = text.indexOf(QLatin1Char('?'));
    const qsizetype doppelpunkt = text.indexOf(QLatin1Char(':'), frage + 1);
    if (frage <= 0 || doppelpunkt < 0 || text.startsWith(QLatin1Char('[')))
        return text;
    const QString bedingung = text.left(frage);
    const bool gilt = bedingung == QLatin1String("KK") ? nutzerKK() : kurzTyp == bedingung;
    return gilt ? text.mid(frage + 1, doppelpunkt - frage - 1) : text.mid(doppelpunkt + 1);
}

/// Field 0 (the number) of a structure-table row; 0 for a row that is missing.
qint32 nummerDerZeile(const Variant& zeile)
{
    return zahl(element(zeile, 0));
}

qint32 variantenNummer(const QString& name)
{
    try {
        return nummerDerZeile(T::NachrichtenTypVarianteHolen(Variant(name)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentyp-Variante lesen ") + name);
        return 0;
    }
}

qint32 segmentVariantenNummer(const QString& name)
{
    try {
        return nummerDerZeile(T::SegmentTypVarianteHolen(Variant(name)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttyp-Variante lesen ") + name);
        return 0;
    }
}

/// The numbers of the variants of the XML rehabilitation error type, joined by ", " ("0" for none,
/// also when the type cannot be read).
QString fehlerVarianten()
{
    Variant typ;
    try {
        typ = T::NachrichtenTypHolen(Variant(QStringLiteral("§301 Abs 4 SGB V XML.FEH")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fehlervarianten lesen"));
    }
    QStringList n;
    const Variant liste = element(typ, 7);
    if (liste.isArray())
        for (const Variant& v : liste.asArray())
            if (zahl(v) > 0)
                n << QString::number(zahl(v));
    return n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "));
}

QString platzhalterErsetzen(QString text)
{
    // Most fields hold no placeholder: they are asked for at every fill, per column.
    if (!text.contains(QLatin1Char('{')))
        return text;
    if (text.contains(QLatin1String("{FEHLERVARIANTEN}")))
        text.replace(QLatin1String("{FEHLERVARIANTEN}"), fehlerVarianten());
    for (const char* v : {"MEDR05", "DFISA01"}) {
        const QString marke = QLatin1Char('{') + QLatin1String(v) + QLatin1Char('}');
        if (text.contains(marke))
            text.replace(marke, QString::number(variantenNummer(QString::fromLatin1(v))));
    }
    if (text == QLatin1String("{VRS_ALL_BEW}"))
        text = QStringLiteral("SEGMENTTYPVARIANTE IN(")
            + QString::number(segmentVariantenNummer(QStringLiteral("rxVRS_ALL"))) + QStringLiteral(", ")
            + QString::number(segmentVariantenNummer(QStringLiteral("rxVRS_BEW"))) + QLatin1Char(')');
    return text;
}

/// The procedure's name of a variant (field 1 of its law's row).
QString gesetzDerVariante(const QString& variante)
{
    const Variant zeile = T::NachrichtenTypVarianteHolen(Variant(variante));
    const qint32 gesetz = zahl(element(zeile, 2));
    if (gesetz == 0)
        return {};
    return text(element(T::GesetzesVorlageHolen(Variant(gesetz)), 1));
}

bool passt(const Auswahlzeile& a, const QString& variante, const QString& kurzTyp)
{
    if (a.art == QLatin1String("alle"))
        return true;
    if (a.art == QLatin1String("typ"))
        return a.werte.contains(kurzTyp);
    if (a.art == QLatin1String("variante"))
        return a.werte.contains(variante);
    for (const QString& anfang : a.werte)
        if (variante.startsWith(anfang))
            return true;
    return false;
}

Variant spalte(const QString& tabelle, const QString& feld, const QString& auswahl = {})
{
    if (auswahl.isEmpty())
        return Variant(SafeArray::of({Variant(tabelle), Variant(feld)}));
    return Variant(SafeArray::of({Variant(tabelle), Variant(feld), Variant(auswahl)}));
}

} // namespace

Variant GemeinsameSpalten()
{
    // The same six columns at every query of every list: made once, handed out as copies (an
    // array copies its elements only when the copy is changed).
    static const Variant gemeinsam = [] {
        SafeArray s(1, 0);
        for (const char* feld :
            {"Nummer", "Eingelesen", "NachrichtenTypVariante", "NachrichtDatum", "NachrichtStatus", "TestNachricht"})
            s.append(spalte(QStringLiteral("Nachricht"), QString::fromUtf8(feld)));
        return Variant(s);
    }();
    return gemeinsam;
}

void SchlüsselspaltenVorbereiten()
{
    tabellen();
}

namespace
{

/// What a kind's row of the selection table gives, with its columns made: the same for every
/// list of that procedure, kind and user area, as long as no column names a variant number
/// the server holds (a placeholder), which is looked up at each choice.
struct Wahl
{
    bool gefunden = false; ///< a row applies (and names a table of columns)
    std::vector<Variant> spalten; ///< the columns after the common six
    QString richtung;
    qint32 fehler = 0;
    qint32 vorsystem = 0;
    bool personenNamen = false;
    bool unfall = false;
    bool abrechnungsListe = false;
};

/// The choice for a procedure, variant and kind; `beständig` is false where a column held a
/// placeholder.
Wahl wahlMachen(const QString& gesetz, const QString& variante, const QString& kurzTyp, bool& beständig)
{
    Wahl w;
    beständig = true;
    const Tabellen& t = tabellen();
    for (const Auswahlzeile& a : t.auswahl) {
        if (!a.gesetze.contains(gesetz) || !passt(a, variante, kurzTyp))
            continue;
        if (a.tabelle == QLatin1String("-"))
            return w;
        w.gefunden = true;
        for (const Spalte& sp : t.spalten.value(a.tabelle)) {
            const QString quelle = gewählt(sp.quelle, kurzTyp);
            if (quelle.contains(QLatin1Char('{')) || sp.auswahl.contains(QLatin1Char('{')))
                beständig = false;
            w.spalten.push_back(
                spalte(platzhalterErsetzen(quelle), gewählt(sp.feld, kurzTyp), platzhalterErsetzen(sp.auswahl)));
        }
        w.richtung = gewählt(a.richtung, kurzTyp);
        w.fehler = a.fehler;
        w.vorsystem = a.vorsystem;
        w.personenNamen = a.merkmale.contains(QStringLiteral("Personennamen"));
        w.unfall = a.merkmale.contains(QStringLiteral("Unfall"));
        w.abrechnungsListe = a.merkmale.contains(QStringLiteral("Abrechnungsliste"));
        return w;
    }
    return w;
}

} // namespace

void SchlüsselspaltenJeVerfahren(const QString& variante,
    const QString& kurzTyp,
    Variant& spalten,
    bool& personenNamen,
    bool& abrechnungsListe,
    QString& richtung,
    qint32& fehlerSpalte,
    bool& unfall,
    qint32& vorsystemSpalte)
{
    personenNamen = unfall = false;
    // Every result belongs to this kind alone: nothing of the previous kind stays.
    richtung.clear();
    fehlerSpalte = vorsystemSpalte = 0;
    const QString gesetz = gesetzDerVariante(variante);
    // Each list asks once per kind it shows: the table rows are matched and the columns made
    // once per procedure, variant, kind and user area ("KK?…" columns) in the process.
    const QString schlüssel = gesetz + QChar(0x1f) + variante + QChar(0x1f) + kurzTyp
        + (nutzerKK() ? QLatin1String("\x1fKK") : QLatin1String("\x1f"));
    static QMutex sperre;
    static QHash<QString, Wahl> gemacht;
    std::optional<Wahl> w;
    {
        const QMutexLocker gesperrt(&sperre);
        const auto da = gemacht.constFind(schlüssel);
        if (da != gemacht.constEnd())
            w = *da;
    }
    if (!w) {
        bool beständig = true;
        w = wahlMachen(gesetz, variante, kurzTyp, beständig);
        if (beständig) {
            const QMutexLocker gesperrt(&sperre);
            gemacht.insert(schlüssel, *w);
        }
    }
    if (!w->gefunden)
        return;
    SafeArray s = spalten.isArray() ? spalten.asArray() : GemeinsameSpalten().asArray();
    if (s.upperBound() > 6)
        s.redimPreserve(6);
    for (const Variant& sp : w->spalten)
        s.append(sp);
    spalten = Variant(s);
    richtung = w->richtung;
    fehlerSpalte = w->fehler;
    vorsystemSpalte = w->vorsystem;
    personenNamen = w->personenNamen;
    unfall = w->unfall;
    if (w->abrechnungsListe)
        abrechnungsListe = true;
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
