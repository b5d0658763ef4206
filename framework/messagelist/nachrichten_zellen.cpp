// SPDX-License-Identifier: GPL-3.0-or-later
// Status and direction cells, dispatch texts and processing lights of the message list.
#include "framework/messagelist/nachrichten_zellen.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/bearbeitung_fragen_p.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/calls_together.h"
#include "platform/ui/colors.h"
#include "platform/ui/shape.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <vector>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
namespace T = framework::dialog::DialogStrukturTabellen;
using namespace framework::messagelist::intern;

namespace
{

/// The file table of a dispatch-unit type (field 3 of its structure row).
QString dateiTabelle(qint32 typ)
{
    return text(element(T::VersandEinheitsTypHolen(Variant(typ)), 3));
}

/// The server class of a file table: partner files are read through "DateiKomPartner".
QString dateiKlasse(const QString& tabelle)
{
    return tabelle == QLatin1String("DateiKommunikationsPartner") ? QStringLiteral("DateiKomPartner") : tabelle;
}

} // namespace

qint32 StatusText(QString& status,
    QString& statusText,
    bool versendet,
    const QString& herkunft,
    const QString& empfänger,
    const QString& gebundenerStatus)
{
    bool verdichtet = false;
    if (status == QLatin1String("V") && !gebundenerStatus.isEmpty()) {
        status = gebundenerStatus;
        verdichtet = true;
    }
    QString text = schlüsselText(QStringLiteral("NachrichtStatus"), status);
    // The status is one letter, in either case: tested as one, without a text made for it.
    const char16_t s = status.size() == 1 ? char16_t(QChar::toUpper(status.front().unicode())) : u'\0';
    const auto istEiner = [s](std::u16string_view zeichenListe) {
        return s != u'\0' && zeichenListe.find(s) != std::u16string_view::npos;
    };
    qint32 farbe = 0;
    if (s == u'S') {
        if (!statusText.contains(QLatin1String("versendet"))) {
            if (herkunft == empfänger)
                text = versendet ? QStringLiteral("retour") : QStringLiteral("abgeg.fehlerhaft");
            else
                text = versendet ? QStringLiteral("versendet") : QStringLiteral("abgegrenzt");
        } else {
            text = statusText;
        }
        if (auto* feld = statusFeld())
            platform::ui::setBackColor(feld, Hellgrün);
    } else if (istEiner(u"COMRE")) {
        farbe = Grün;
    } else if (istEiner(u"LDG")) {
        farbe = Gelb;
    }
    if (text.isEmpty())
        text = status;
    statusText = verdichtet ? QStringLiteral("verd.") + text : text;
    return farbe;
}

int BreitesterPfeil(const QFontMetrics& schrift)
{
    int breite = 0;
    for (const char* pfeil : {"==|",
             "---|",
             "==D",
             "---D",
             "==>",
             "--->",
             "|==",
             "|---",
             "D==",
             "D---",
             "<==",
             "<---",
             "|==|",
             "|---|",
             "D=D",
             "D--D",
             "<=>",
             "<-->"})
        breite = std::max(breite, schrift.horizontalAdvance(QLatin1Char('!') + QString::fromLatin1(pfeil)));
    return breite;
}

Richtung RichtungsPfeilUndFarbe(const QString& herkunft,
    const QString& empfänger,
    const QString& richtung,
    bool nutzerIstKasse,
    const QString& status,
    bool doppelt,
    const QString& variante)
{
    // Asked for every row of a list: the status is one letter, tested as one, and the arrows are
    // literals, not texts made anew.
    const char16_t zeichen = status.size() == 1 ? status.front().unicode() : u'\0';
    const auto istEiner = [zeichen](std::u16string_view zeichenListe) {
        return zeichen != u'\0' && zeichenListe.find(zeichen) != std::u16string_view::npos;
    };
    const QLatin1String eigene = nutzerIstKasse ? QLatin1String("KK") : QLatin1String("KH");
    const bool halt = istEiner(u"NPHG");
    const bool druck = zeichen == u'D';
    const bool verd = zeichen == u'V';
    qint32 farbe = 0;
    QString pfeil;
    const auto wahl = [&](QString h2, QString h1, QString d2, QString d1, QString v, QString o2, QString o1) {
        if (halt)
            pfeil = doppelt ? std::move(h2) : std::move(h1);
        else if (druck)
            pfeil = doppelt ? std::move(d2) : std::move(d1);
        else if (verd)
            pfeil = std::move(v);
        else
            pfeil = doppelt ? std::move(o2) : std::move(o1);
    };
    if (herkunft != empfänger && herkunft == eigene) {
        farbe = richtung.contains(nutzerIstKasse ? QLatin1String("KKKH") : QLatin1String("KHKK")) ? Grün : Rot;
        wahl(QStringLiteral("==|"),
            QStringLiteral("---|"),
            QStringLiteral("==D"),
            QStringLiteral("---D"),
            QStringLiteral("==>"),
            QStringLiteral("==>"),
            QStringLiteral("--->"));
    } else if (herkunft != empfänger) {
        farbe = richtung.contains(nutzerIstKasse ? QLatin1String("KHKK") : QLatin1String("KKKH")) ? Grün : Rot;
        wahl(QStringLiteral("|=="),
            QStringLiteral("|---"),
            QStringLiteral("D=="),
            QStringLiteral("D---"),
            QStringLiteral("<=="),
            QStringLiteral("<=="),
            QStringLiteral("<---"));
    } else if (!(herkunft == QLatin1String("KH") && richtung == QLatin1String("KHKH"))) {
        farbe = herkunft == QLatin1String("KH") || richtung == QLatin1String("KKKH") ? Rot : Gelb;
        wahl(QStringLiteral("|==|"),
            QStringLiteral("|---|"),
            QStringLiteral("D=D"),
            QStringLiteral("D--D"),
            QStringLiteral("<=>"),
            QStringLiteral("<=>"),
            QStringLiteral("<-->"));
    } else {
        farbe = Grün;
        pfeil = doppelt ? QStringLiteral("<=>") : QStringLiteral("<-->");
    }
    if (istEiner(u"SOCNPHG"))
        farbe = farbe == Rot ? Rot : Grün;
    else if (istEiner(u"RM"))
        farbe = Gelb;
    else if (zeichen == u'V')
        farbe = Grün;
    else if (zeichen == u'L')
        farbe = Schaltfläche;
    else
        farbe = Rot;
    const bool fehlerNachricht = variante.startsWith(QLatin1String("FEHL"))
        || variante.startsWith(QLatin1String("PFEH")) || variante.startsWith(QLatin1String("FEH_"))
        || variante.startsWith(QLatin1String("EDIKFHL"));
    if (farbe == Grün && fehlerNachricht)
        farbe = Rot;
    else if (farbe == Rot && variante.startsWith(QLatin1String("FEH_")) && richtung == QLatin1String("KHKH"))
        farbe = Grün;
    return {pfeil, farbe};
}

Variant RichtungsPfeil(Variant datensätze,
    const QString& herkunft,
    const QString& empfänger,
    const QString& richtung,
    bool nutzerIstKasse,
    qint32 zeile,
    qint32 basis,
    const QString& status,
    bool doppelt,
    qint32 pfeilElement,
    qint32 farbElement,
    const QString& variante)
{
    const Richtung r = RichtungsPfeilUndFarbe(herkunft, empfänger, richtung, nutzerIstKasse, status, doppelt, variante);
    const qint32 stelle = basis + zeile;
    if (datensätze.isArray() && stelle >= datensätze.asArray().lowerBound()
        && stelle <= datensätze.asArray().upperBound()) {
        Variant& satz = datensätze.array()(stelle);
        if (satz.isArray() && pfeilElement <= satz.asArray().upperBound()
            && farbElement <= satz.asArray().upperBound()) {
            satz.array()(pfeilElement) = Variant(r.pfeil);
            satz.array()(farbElement) = Variant(r.farbe);
        }
    }
    return datensätze;
}

QString VersandText(const Variant& zeile, const QString& status)
{
    if (status != QLatin1String("S") || !zeile.isArray())
        return {};
    const SafeArray& z = zeile.asArray();
    qint32 dateienAn = z.upperBound();
    while (dateienAn >= z.lowerBound() && !z.at(dateienAn).isArray())
        --dateienAn;
    if (dateienAn - 1 < z.lowerBound() || !z.at(dateienAn - 1).isArray())
        return {};
    const Variant& typen = z.at(dateienAn - 1);
    const Variant& dateien = z.at(dateienAn);
    Modulzustand& m = zustand();
    QString ergebnis;
    try {
        for (qint32 k = 1; k <= obergrenze(dateien); ++k) {
            const qint32 datei = zahl(element(dateien, k));
            const bool inhaus = dateiTabelle(zahl(element(typen, k))) == QLatin1String("DateiInhausPartner");
            const QString schlüssel = (inhaus ? QStringLiteral("DIP") : QStringLiteral("DKP")) + QString::number(datei);
            auto it = m.versandTexte.constFind(schlüssel);
            if (it == m.versandTexte.constEnd() || *it == QLatin1String("nicht versendet")) {
                auto& cache = inhaus ? m.inhausDateien : m.partnerDateien;
                Variant satz = cache.value(datei);
                if (!satz.isArray()) {
                    satz = felderLesen(
                        objekt(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner")),
                        {QStringLiteral("Nummer"),
                            QStringLiteral("Name"),
                            QStringLiteral("Richtung"),
                            QStringLiteral("StatusVerarbeitung"),
                            inhaus ? QStringLiteral("Bereitstellung") : QStringLiteral("ÜbertragungBeginn")},
                        QStringLiteral("WHERE Nummer = ") + QString::number(datei));
                    if (!inhaus && obergrenze(satz) >= 1)
                        cache.insert(datei, satz);
                }
                QString t;
                const QString richtung = text(element(satz, 3));
                if (obergrenze(satz) >= 1 && richtung == (inhaus ? QLatin1String("E") : QLatin1String("S"))) {
                    t = QStringLiteral("nicht versendet");
                    // The date is always day.month.year, with the time when it has one, whatever
                    // the process locale.
                    const Variant stempel = element(satz, 5);
                    QString datum = text(stempel);
                    if (stempel.isDate()) {
                        const QDateTime zeit = platform::automation::fromOADate(stempel.asDate());
                        datum = zeit.toString(zeit.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy")
                                                                         : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
                    }
                    const QString sv = text(element(satz, 4));
                    if (!datum.isEmpty() && (sv == QLatin1String("O") || sv == QLatin1String("I")))
                        t = QStringLiteral("versendet am ") + datum;
                }
                m.versandTexte.insert(schlüssel, t);
                if (!t.isEmpty())
                    ergebnis = t;
            } else if (!it->isEmpty()) {
                ergebnis = *it;
            }
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // The dispatch text is a hint only: a file that cannot be read ends it, and the error is
        // told (a lost connection) or logged.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandtext lesen"));
    }
    return ergebnis;
}

std::array<qint32, 4> AmpelFarben(const QString& s, bool partnerDatei, bool ausgehend)
{
    const qint32 G = Grün, R = Rot, Y = Gelb;
    if (einer(s, {"O", "B", "I"}))
        return {G, G, G, G};
    if (s == QLatin1String("G"))
        return {G, G, partnerDatei ? G : Y, partnerDatei ? G : R};
    if (s == QLatin1String("P"))
        return {G, G, partnerDatei ? Y : G, partnerDatei ? R : G};
    if (einer(s, {"m", "M", "y", "Y", "T", "ß", "z", "W"}))
        return {Y, R, R, R};
    if (einer(s, {"A", "C", "R", "H"}))
        return {G, R, R, R};
    if (einer(s, {"v", "V", "f", "F"}))
        return {G, Y, R, R};
    if (s == QLatin1String("n"))
        return {G, G, Y, R};
    if (einer(s, {"S", "E"}))
        return {G, G, partnerDatei ? R : Y, partnerDatei ? R : Y};
    if (s == QLatin1String("U"))
        return {G, G, Y, Y};
    if (einer(s, {"Q", "k"}))
        return {G, G, G, Y};
    if (s == QLatin1String("X"))
        return ausgehend ? std::array<qint32, 4> {G, G, Y, R} : std::array<qint32, 4> {Y, R, R, R};
    if (s == QLatin1String("L"))
        return {Schaltfläche, Schaltfläche, Schaltfläche, Schaltfläche};
    return {R, R, R, R};
}

void VerarbeitungsAmpel(const Variant& versandEinheiten,
    qint32 index,
    platform::ui::Shape* licht1,
    platform::ui::Shape* licht2,
    platform::ui::Shape* licht3,
    platform::ui::Shape* licht4)
{
    platform::ui::Shape* lichter[] = {licht1, licht2, licht3, licht4};
    auto färben = [&](const std::array<qint32, 4>& f) {
        for (int i = 0; i < 4; ++i)
            if (lichter[i])
                lichter[i]->setFillColor(f[size_t(i)]);
    };
    const Variant eintrag = element(versandEinheiten, index);
    const QString tabelle = obergrenze(versandEinheiten) > 0 ? dateiTabelle(zahl(element(eintrag, 1))) : QString();
    if (tabelle.isEmpty()) {
        färben({Schaltfläche, Schaltfläche, Schaltfläche, Schaltfläche});
        return;
    }
    const QString klasse = dateiKlasse(tabelle);
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(zahl(element(eintrag, 2)));
    const QString status = text(feldLesen(klasse, QStringLiteral("StatusVerarbeitung"), bedingung));
    const bool ausgehend = status == QLatin1String("X")
        && text(feldLesen(klasse, QStringLiteral("Richtung"), bedingung)) == QLatin1String("S");
    färben(AmpelFarben(status, klasse == QLatin1String("DateiKomPartner"), ausgehend));
}

void BearbeitungsDatenLaden(const QString& inListe)
{
    BearbeitungsDatenÜbernehmen(
        recordSetLesen(objekt(QStringLiteral("Nachricht")),
            {QStringLiteral("Nummer"), QStringLiteral("HnweisText"), QStringLiteral("BearbeitungsStatus")},
            QStringLiteral("WHERE Nummer ") + inListe),
        2,
        3);
}

void BearbeitungsDatenÜbernehmen(const Variant& zeilen, qint32 hinweisElement, qint32 statusElement)
{
    Modulzustand& m = zustand();
    m.bearbeitungsDaten.clear();
    m.bearbeitungsDaten.reserve(std::max(obergrenze(zeilen), 0));
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        // Read in place: a copy of each row was made and freed again.
        const Variant& z = element(zeilen, i);
        // The first row of a number wins: an empty slot is the one just made for it.
        Variant& daten = m.bearbeitungsDaten[zahl(element(z, 1))];
        if (daten.isEmpty())
            daten = Variant(SafeArray::of({Variant::null(), element(z, hinweisElement), element(z, statusElement)}));
    }
}

namespace
{

const QStringList& bearbeitungsFelder()
{
    static const QStringList felder {QStringLiteral("HnweisText"), QStringLiteral("BearbeitungsStatus")};
    return felder;
}

QString nummerBedingung(qint32 nummer)
{
    return QStringLiteral("WHERE Nummer = ") + QString::number(nummer);
}

} // namespace

Variant BearbeitungsDaten(qint32 nummer)
{
    Modulzustand& m = zustand();
    const auto it = m.bearbeitungsDaten.constFind(nummer);
    if (it != m.bearbeitungsDaten.constEnd())
        return *it;
    // An answer the filling asked ahead is taken once; else it is read now.
    if (const auto vorab = m.vorabBearbeitung.find(nummer); vorab != m.vorabBearbeitung.end()) {
        Variant w = std::move(vorab.value());
        m.vorabBearbeitung.erase(vorab);
        return w;
    }
    const Variant w = felderLesen(objekt(QStringLiteral("Nachricht")), bearbeitungsFelder(), nummerBedingung(nummer));
    return Variant(SafeArray::of({Variant::null(), element(w, 1), element(w, 2)}));
}

BearbeitungsFragen BearbeitungsDatenFragen(const std::vector<qint32>& nummern)
{
    Modulzustand& m = zustand();
    BearbeitungsFragen f;
    for (const qint32 n : nummern)
        if (!m.bearbeitungsDaten.contains(n) && !m.vorabBearbeitung.contains(n)
            && std::find(f.nummern.begin(), f.nummern.end(), n) == f.nummern.end())
            f.nummern.push_back(n);
    if (f.nummern.size() < 2) {
        f.nummern.clear();
        return f;
    }
    // One read of the messages' rows: the server serves a connection's calls one after another,
    // and a read per message cost each its own turn there.
    QStringList liste;
    liste.reserve(qsizetype(f.nummern.size()));
    for (const qint32 n : f.nummern)
        liste << QString::number(n);
    // The arguments as recordSetLesen gives them: the field list from 1.
    SafeArray felder = SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))});
    for (const QString& feld : bearbeitungsFelder())
        felder.append(Variant(feld));
    f.aufrufe.push_back({objekt(QStringLiteral("Nachricht")),
        QStringLiteral("RecordSetLesen"),
        {Variant(std::move(felder)),
            Variant(QStringLiteral("WHERE Nummer IN (") + liste.join(QStringLiteral(", ")) + QLatin1Char(')'))}});
    return f;
}

void BearbeitungsDatenAntwort(const BearbeitungsFragen& fragen,
    std::size_t index,
    Variant&& antwort,
    const platform::automation::AutomationError* fehler)
{
    if (fehler || index >= fragen.aufrufe.size())
        return;
    // Each asked message's row, as `BearbeitungsDaten` gives it; a message without a row is left
    // to that read.
    Modulzustand& m = zustand();
    for (qint32 i = 1; i <= obergrenze(antwort); ++i) {
        const Variant& z = element(antwort, i);
        const qint32 nr = zahl(element(z, 1));
        if (std::find(fragen.nummern.begin(), fragen.nummern.end(), nr) != fragen.nummern.end()
            && !m.vorabBearbeitung.contains(nr))
            m.vorabBearbeitung.insert(nr, Variant(SafeArray::of({Variant::null(), element(z, 2), element(z, 3)})));
    }
}

void BearbeitungsDatenVorabLesen(const std::vector<qint32>& nummern)
{
    const BearbeitungsFragen fragen = BearbeitungsDatenFragen(nummern);
    if (fragen.aufrufe.empty())
        return;
    platform::ipc::callMethodsTogether(
        fragen.aufrufe, [&](std::size_t i, Variant&& w, const platform::automation::AutomationError* fehler) {
            BearbeitungsDatenAntwort(fragen, i, std::move(w), fehler);
        });
}

namespace
{

/// The rows of a binding member of the message class, by message number; none when the server
/// keeps no bindings (a server without the member).
QHash<qint32, Variant> zeilenNachNummer(const Variant& zeilen)
{
    QHash<qint32, Variant> h;
    if (zeilen.isArray())
        for (const Variant& z : zeilen.asArray()) {
            const qint32 nr = zahl(element(z, 1));
            if (z.isArray() && !h.contains(nr))
                h.insert(nr, z);
        }
    return h;
}

QHash<qint32, Variant> bindungsZeilen(const QString& member, const QString& inListe)
{
    Variant zeilen;
    try {
        zeilen
            = platform::automation::callMethod(objekt(QStringLiteral("Nachricht")), member, BindungsArgumente(inListe));
    } catch (const platform::automation::AutomationError& e) {
        if (e.number() != 438)
            throw;
        return {};
    }
    return zeilenNachNummer(zeilen);
}

} // namespace

std::vector<Variant> BindungsArgumente(const QString& inListe)
{
    return {Variant(true), Variant(inListe)};
}

void NachrichtenBindungenLaden(const QString& inListe)
{
    zustand().bindungen = bindungsZeilen(QStringLiteral("NachrichtenBindungenAnzeigen"), inListe);
}

void NachrichtenBindungenÜbernehmen(const Variant& zeilen)
{
    zustand().bindungen = zeilenNachNummer(zeilen);
}

void GebundenAnÜbernehmen(const Variant& zeilen)
{
    zustand().gebundenAn = zeilenNachNummer(zeilen);
}

Variant NachrichtenBindung(qint32 nummer)
{
    const auto& b = zustand().bindungen;
    const auto it = b.constFind(nummer);
    if (it == b.constEnd())
        return Variant(SafeArray::of({Variant(false), Variant(nummer)}));
    return Variant(SafeArray::of({element(*it, 0), element(*it, 2)}));
}

void GebundenAnLaden(const QString& inListe)
{
    zustand().gebundenAn = bindungsZeilen(QStringLiteral("NachrichtenGebundenAnAnzeigen"), inListe);
}

Variant GebundenAn(qint32 nummer, const QString& variante)
{
    const auto& b = zustand().gebundenAn;
    const auto it = b.constFind(nummer);
    if (it == b.constEnd())
        return Variant(SafeArray::of({Variant(false), Variant(nummer), Variant(variante)}));
    return Variant(SafeArray::of({element(*it, 0), element(*it, 2), element(*it, 4)}));
}

QString TextUmbrechen(const QString& text)
{
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); i += 100)
        ergebnis += text.mid(i, 100) + QStringLiteral("\r\n");
    return ergebnis;
}

QString ZeilenumbrücheEntfernen(const QString& zeichen, const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (!zeichen.isEmpty())
        t.remove(zeichen);
    return t;
}

QString FallKHKurztext(const QString& fallNummer)
{
    const Variant w = felderLesen(objekt(QStringLiteral("FallKH")),
        {QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("AufnahmeDatum"),
            QStringLiteral("EntlaßDatum")},
        QStringLiteral("WHERE FallNrKH = ") + framework::dialog::kalVORITesDialog::SQLText(fallNummer));
    if (obergrenze(w) < 4)
        return {};
    return text(element(w, 1)) + QStringLiteral(", ") + text(element(w, 2)) + QStringLiteral(" - Aufenthalt : ")
        + text(element(w, 3)) + QStringLiteral(" bis ") + text(element(w, 4));
}

QString QuotierteListe(const Variant& liste)
{
    QString t;
    if (liste.isArray())
        for (const Variant& e : liste.asArray())
            t += QLatin1Char('\'') + platform::automation::toText(e.isArray() ? element(e, 1) : e)
                + QStringLiteral("', ");
    return t;
}

QString EdikurMeldungsartText(const QString& code)
{
    return schlüsselText(QStringLiteral("EDIKUR_MELDUNGSART"), code);
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
