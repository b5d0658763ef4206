// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the message list: one overview query for all numbers, one per message-type variant
// with its key columns, then one grid row and one row record per message.
#include "framework/base/gemerkte_zahl_texte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/bearbeitung_fragen_p.h"
#include "framework/messagelist/gebundene_antworten_p.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zeilentexte_p.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/calls_together.h"
#include "platform/ui/grid.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/spalten_schaetzung.h"
#include "platform/ui/texte_vorzeichnen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace K = framework::base::kalVORITesKonvertierung;
using namespace framework::messagelist::intern;

namespace
{

/// Rows of the last piece of the variants' queries at most: the rows of the last piece are filled
/// after the last answer, the others while the server answers the next. Each piece costs the
/// server a query per variant more.
constexpr qint32 ZeilenJeTeil = 600;

/// The last row of each piece of a list of `anzahl` rows: half of the rows left, until at most
/// ZeilenJeTeil are, which make the last piece.
std::vector<qint32> teilEnden(qint32 anzahl)
{
    std::vector<qint32> enden;
    qint32 ende = 0;
    while (anzahl - ende > ZeilenJeTeil) {
        ende += (anzahl - ende) / 2;
        enden.push_back(ende);
    }
    if (anzahl > ende)
        enden.push_back(anzahl);
    return enden;
}

const char* const Verfahren[] = {"§302 SGB V",
    "LDT",
    "ASV_TA2a",
    "§301 Abs 4 SGB V XML",
    "DICM",
    "EDIKUR",
    "§105 SGB XI XML",
    "§105 SGB XI",
    "§301 Abs 3 SGB V",
    "§115f SGB V"};

Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

/// The fixed columns of the queries, made once: every group's query of every filling names
/// them, and an array copies its elements only when the copy is changed.
struct FesteSpalten
{
    Variant dateiName = spalte("DateiZusatz", "*NameDV");
    Variant versandeinheitstyp = spalte("NachrichtenZuordnung", "*Versandeinheitstyp");
    Variant dateiNummer = spalte("NachrichtenZuordnung", "*DateiNr");
    Variant herkunft = spalte("Nachricht", "Herkunft");
    Variant empfänger = spalte("Nachricht", "Empfänger");
    Variant bearbeitungsStatus = spalte("Nachricht", "BearbeitungsStatus");
    Variant hinweisText = spalte("Nachricht", "HnweisText");
    Variant systemHinweis = spalte("Nachricht", "SystemHinweis");
    Variant nummer = spalte("Nachricht", "Nummer");
    Variant variante = spalte("Nachricht", "NachrichtenTypVariante");
};

const FesteSpalten& festeSpalten()
{
    static const FesteSpalten f;
    return f;
}

/// The trailing columns of a query: with the file names for a variant's group, without for a
/// single message, and the processing columns when the caller asks for them.
void nachlaufAnhängen(SafeArray& s, bool mitDateinamen, bool mitBearbeitung)
{
    const FesteSpalten& f = festeSpalten();
    if (mitDateinamen)
        s.append(f.dateiName);
    s.append(f.versandeinheitstyp);
    s.append(f.dateiNummer);
    s.append(f.herkunft);
    s.append(f.empfänger);
    if (mitBearbeitung) {
        s.append(f.bearbeitungsStatus);
        s.append(f.hinweisText);
        s.append(f.systemHinweis);
    }
}

/// The columns of the common query over all numbers a filling begins with.
SafeArray gemeinsameSpalten()
{
    static const SafeArray gemeinsam = [] {
        const FesteSpalten& f = festeSpalten();
        SafeArray s(1, 0);
        s.append(f.nummer);
        s.append(f.variante);
        s.append(f.hinweisText);
        s.append(f.bearbeitungsStatus);
        return s;
    }();
    return gemeinsam;
}

Variant übersicht(const ObjectRef& nachricht, const Variant& auswahl, const SafeArray& spalten)
{
    return platform::automation::callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl, Variant(spalten)});
}

/// The date of a value; Empty for an empty value or the date of 0.
Variant datumOderLeer(const Variant& wert)
{
    // A date is taken as it is: its text, made only to be tested for being empty, cost a
    // formatting per cell.
    if (wert.isDate())
        return wert.asDate() == 0.0 ? Variant() : wert;
    if (text(wert).isEmpty())
        return {};
    const Variant d = K::DatumAusWert(wert);
    if (d.isDate() && d.asDate() == 0.0)
        return {};
    return d;
}

/// A stamp as the list shows it: in the user's date format, as the other date fields show dates.
QString datumsText(const Variant& d)
{
    return d.isDate() ? K::TextWandeln(d) : QString();
}

struct Variantenwissen
{
    QString name;
    QString kurzTyp;
    QString bezeichnung; ///< field 5
    QString verfahren;
    bool bindungen = false; ///< its messages have bindings of their own
    bool gebunden = false; ///< its messages may be bound to another
    QString zellenText; ///< the kind's text in the list
};

/// Kinds whose messages have bindings of their own, and kinds that may be bound to another.
bool hatBindungen(const QString& name, const QString& kurzTyp)
{
    return einer(kurzTyp, {"AUF", "ENT", "REC", "VER"}) || name.startsWith(QLatin1String("MEDR0"));
}

bool istGebunden(const QString& name, const QString& kurzTyp)
{
    return einer(kurzTyp, {"AUFN", "ENTL", "AMBO", "ZAHL", "SAMU", "SLLA"})
        || name.startsWith(QLatin1String("MEDR03-21"));
}

Variantenwissen varianteLesen(const Variant& nummer);

/// The variant of a structure-table number, looked up once per filling.
std::map<qint32, Variantenwissen>& variantenDerFüllung()
{
    static std::map<qint32, Variantenwissen> v;
    return v;
}

Variantenwissen variante(const Variant& nummer)
{
    if (!nummer.isNumeric())
        return varianteLesen(nummer);
    const qint32 n = zahl(nummer);
    auto& cache = variantenDerFüllung();
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.emplace(n, varianteLesen(nummer)).first;
    return it->second;
}

Variantenwissen varianteLesen(const Variant& nummer)
{
    const Variant zeile = T::NachrichtenTypVarianteHolen(nummer);
    Variantenwissen v;
    v.name = text(element(zeile, 1));
    v.kurzTyp = text(element(zeile, 15));
    v.bezeichnung = text(element(zeile, 5));
    const qint32 gesetz = zahl(element(zeile, 2));
    if (gesetz != 0)
        v.verfahren = text(element(T::GesetzesVorlageHolen(Variant(gesetz)), 1));
    v.bindungen = hatBindungen(v.name, v.kurzTyp);
    v.gebunden = istGebunden(v.name, v.kurzTyp);
    v.zellenText = v.verfahren == QLatin1String("EDIKUR") ? v.name : v.name + QStringLiteral("; ") + v.bezeichnung;
    return v;
}

Variantenwissen varianteNachName(const QString& name)
{
    return variante(Variant(name));
}

/// The column layout of a kind with its key columns and the results of the choice.
struct Spaltenwahl
{
    SafeArray spalten;
    Zeilenart art;
    qint32 fehlerSpalte = 0;
    qint32 vorsystemSpalte = 0;
};

Spaltenwahl spaltenWählen(const Variantenwissen& v)
{
    Spaltenwahl w;
    Variant s = GemeinsameSpalten();
    w.art.variante = v.name;
    w.art.kurzTyp = v.kurzTyp;
    w.art.verfahren = v.verfahren;
    w.art.abrechnungsListe = v.verfahren == QStringLiteral("§302 SGB V");
    SchlüsselspaltenJeVerfahren(v.name,
        v.kurzTyp,
        s,
        w.art.personenNamen,
        w.art.abrechnungsListe,
        w.art.richtung,
        w.fehlerSpalte,
        w.art.unfall,
        w.vorsystemSpalte);
    w.spalten = s.asArray();
    return w;
}

Variant neuerDatensatz()
{
    SafeArray r(0, 20);
    for (qint32 i = 0; i <= 20; ++i)
        r(i) = Variant(QString());
    r(14) = Variant(0);
    r(19) = Variant(qint16(0));
    return Variant(r);
}

/// A record with a bound message's number in front (position -1).
Variant gebundenerDatensatz(const SafeArray& satz, qint32 gebundenAn)
{
    SafeArray r(-1, 20);
    r(-1) = Variant(gebundenAn);
    for (qint32 i = 0; i <= 20; ++i)
        r(i) = satz.at(i);
    return Variant(r);
}

void fehlerTextAnhängen(Variant& sammlung, const Variant& wert)
{
    if (!sammlung.isArray())
        sammlung = Variant(SafeArray(1, 0));
    sammlung.array().append(wert);
}

/// The text of a grid row's number, shared by the cells of every list (GUI thread only).
QString zeilennummerText(int zeile)
{
    static framework::base::GemerkteZahlTexte texte;
    return texte.text(zeile);
}

template <class T> T* hauptformElement(const char* name)
{
    return formElement<T>(QString::fromUtf8(name));
}

} // namespace

void ListeVorabLesen(const ObjectRef& sitzung, const std::vector<qint32>& nummern)
{
    if (nummern.empty())
        return;
    const ObjectRef nachricht = D::GemeinsamesObjektVorabFragen(sitzung, QStringLiteral("Nachricht"));
    if (!nachricht)
        return;
    SafeArray liste(1, 0);
    for (qint32 n : nummern)
        liste.append(Variant(n));
    const Variant antwort = platform::automation::answersahead::ask(
        nachricht, QStringLiteral("ÜbersichtsListe"), {Variant(liste), Variant(gemeinsameSpalten())});
    // The rows' variants, each read once in the order of the rows, as the filling reads them.
    std::vector<Variant> varianten;
    for (qint32 j = 1; j <= obergrenze(antwort); ++j) {
        const Variant v = element(element(antwort, j), 2);
        if (!v.isNumeric()
            || std::any_of(varianten.begin(), varianten.end(), [&](const Variant& w) { return w.identical(v); }))
            continue;
        varianten.push_back(v);
        platform::automation::answersahead::ask(sitzung, QStringLiteral("dbNachrichtenTypVariante"), {v});
    }
    // The rows' state texts read the directory of the states on the first row, once per process
    // (schlüsselText's read of one directory).
    if (obergrenze(antwort) >= 1)
        schlüsselTabellenVorabLesen(sitzung, {QStringLiteral("NachrichtStatus")});
}

Variant NachrichtenListeFüllen(platform::ui::Grid* grid,
    const Variant& nachrichtenListe,
    bool versendet,
    qint32 listenIndex,
    const ListenFüllung& o)
{
    if (listenIndex == -1)
        listenIndex = 0;
    auto* fortschritt = hauptformElement<platform::ui::ProgressBar>("prgFortschritt");
    auto* statusleiste = hauptformElement<QStatusBar>("StatusBar");
    Variant leererSpeicher;
    Variant& speicher = o.listenSpeicher ? *o.listenSpeicher : leererSpeicher;
    SafeArray sätze(1, 0);
    qint32 basis = 0;
    bool fertig = false;
    QString fehlerText;
    const Variant leererSatz = neuerDatensatz();
    qint32 ersterNeuerSatz = sätze.upperBound() + 1;
    // The grid rows in use: grown once for all messages and cut back to those filled at the end
    // (a row at a time re-laid the grid out over all its rows, per message).
    int zeilenVorher = -1, belegteZeilen = 0;
    std::vector<Variant> nummern, krankenhäuser, berechtigungen;
    const bool kk = nutzerKK();
    // Cells are written as GridZelleSetzen writes them (cut to 1500 characters, the column
    // widened to its widest text), with each distinct text measured once and the widths set
    // after the rows.
    QHash<QString, int> breiten;
    std::optional<platform::ui::SpaltenSchätzung> schätzung;
    std::vector<int> breitesteSpalte;
    std::vector<std::optional<QString>> letzterText; ///< per column: the text before is not looked up again
    // The rows' texts are written to the grid in blocks, which tell the view once: each cell
    // written on its own told it of every cell, and each row number in the fixed column laid the
    // row header out again. A row starts with the texts its cells hold (none for a new row).
    int letzteZeile = -1;
    bool ersteSpalte = false;
    int blockAnfang = -1;
    QList<QStringList> block;
    std::vector<std::pair<int, QStringList>> vorhandeneZeilen; ///< rows that held texts before, with them
    const auto blockSchreiben = [&] {
        if (!block.isEmpty())
            grid->setTextBlock(blockAnfang, 0, std::move(block));
        block.clear();
        blockAnfang = -1;
    };
    const auto zeileBeginnen = [&](int zeile) {
        if (blockAnfang < 0)
            blockAnfang = zeile;
        if (zeile >= zeilenVorher) {
            block.append(QStringList(grid->Cols()));
            return;
        }
        QStringList texte;
        texte.reserve(grid->Cols());
        for (int c = 0; c < grid->Cols(); ++c)
            texte.append(grid->TextMatrix(zeile, c));
        vorhandeneZeilen.emplace_back(zeile, texte);
        block.append(std::move(texte));
    };
    // While the server answers, the window's texts and then the texts of the rows the grid shows
    // first are drawn ahead for its first paint, a text at a time in the waits: the rows' cells
    // as they are filled (the first dispatched row asks for its bound messages, a wait of its
    // own), so that their glyphs are rendered before the paint that follows the filling.
    struct Vorzeichnen
    {
        Vorzeichnen(std::function<bool()> texteDesFensters, const QFont& schrift)
            : fenster(std::move(texteDesFensters))
            , zellen(schrift)
        { }
        std::function<bool()> fenster; ///< the window's texts' steps, until none is left
        platform::ui::ZellenTexteVorzeichner zellen;
        bool eingereiht = false; ///< its step waits for the next wait
    };
    std::shared_ptr<Vorzeichnen> vorzeichnen;
    // The rows the grid shows before it is scrolled: as many as its height holds.
    const int ersteGezeigteZeile = grid->FixedRows();
    const int gezeigteZeilenEnde = ersteGezeigteZeile + grid->height() / (grid->fontMetrics().height() + 4) + 1;
    // A step that found nothing left ends its turn: the next text noted hands it to the waits again.
    const auto vorzeichnenEinreihen = [&vorzeichnen] {
        if (!vorzeichnen || vorzeichnen->eingereiht)
            return;
        vorzeichnen->eingereiht = true;
        platform::ipc::WartenNutzenSchrittweise([v = vorzeichnen] {
            if (v->fenster) {
                if (v->fenster())
                    return true;
                v->fenster = nullptr;
            }
            if (v->zellen.nächster())
                return true;
            v->eingereiht = false;
            return false;
        });
    };
    // A text that appears once (the row number) comes with its width, not kept for another cell.
    auto zelleIn = [&](int spalte, int zeile, const QString& text, int breite = -1) {
        if (spalte < 0 || spalte >= grid->Cols())
            return;
        QString gekürzt;
        const QString& kurz = text.size() > 1500 ? (gekürzt = text.left(1500)) : text;
        if (vorzeichnen && zeile >= ersteGezeigteZeile && zeile < gezeigteZeilenEnde && spalte >= grid->FixedCols()) {
            vorzeichnen->zellen.vormerken(kurz, grid->ZellenAusrichtung(spalte));
            vorzeichnenEinreihen();
        }
        if (size_t(spalte) >= breitesteSpalte.size()) {
            breitesteSpalte.resize(size_t(spalte) + 1, 0);
            letzterText.resize(size_t(spalte) + 1);
        }
        std::optional<QString>& letzter = letzterText[size_t(spalte)];
        if (breite >= 0) {
            breitesteSpalte[size_t(spalte)] = std::max(breitesteSpalte[size_t(spalte)], breite);
        } else if (!letzter || kurz != *letzter) {
            // A text that surely is no wider than the column's widest so far is not measured.
            int& breiteste = breitesteSpalte[size_t(spalte)];
            auto it = breiten.constFind(kurz);
            if (it == breiten.constEnd()) {
                if (!schätzung)
                    schätzung.emplace(*grid, grid->ZellenRand());
                if (schätzung->könnteBreiterSein(kurz, breiteste))
                    it = breiten.insert(kurz, grid->TextWidth(kurz) + grid->ZellenRand());
            }
            if (it != breiten.constEnd())
                breiteste = std::max(breiteste, *it);
            letzter = kurz;
        }
        block[zeile - blockAnfang][spalte] = kurz;
    };

    // The message loop runs now and then while the rows come in, not after each row: each run
    // laid the grid out anew, which cost far more than the rows themselves. Five runs a second
    // keep the progress bar moving; each run repaints the whole grid.
    QElapsedTimer seitEreignissen;
    seitEreignissen.start();
    bool inDenAbfragen = false; ///< while the variants' queries are answered
    // The progress bar moves by ten rows; it is drawn only when the message loop runs, so the
    // value is handed to it then (setting it cost a text of the bar's and a signal each time).
    std::optional<int> fortschrittWert;
    const auto ereignisse = [&seitEreignissen, &blockSchreiben, &fortschrittWert, fortschritt] {
        if (seitEreignissen.elapsed() < 200)
            return;
        blockSchreiben();
        if (fortschritt && fortschrittWert)
            fortschritt->WertVormerken(*fortschrittWert);
        fortschrittWert.reset();
        QCoreApplication::processEvents();
        seitEreignissen.restart();
    };
    try {
        const ObjectRef nachricht = objekt(QStringLiteral("Nachricht"));
        Modulzustand& m = zustand();
        // The processing data read ahead for bound messages serve this filling only.
        // The key texts the rows take are kept while the list is filled, and only then.
        struct VorabVerwerfen
        {
            Modulzustand& m;
            ~VorabVerwerfen()
            {
                m.vorabBearbeitung.clear();
                m.füllungLäuft = false;
                m.schlüsselTexteDerFüllung.clear();
            }
        } vorabVerwerfen {m};
        m.füllungLäuft = true;
        variantenDerFüllung().clear();
        if (!o.fortsetzung) {
            m.inhausDateien.clear();
            m.partnerDateien.clear();
        }
        const qint32 versatz = o.fortsetzung ? obergrenze(nachrichtenListe) : 0;
        if (!speicher.isArray())
            speicher = Variant(SafeArray(0, listenIndex));
        if (speicher.asArray().upperBound() < listenIndex)
            speicher.array().redimPreserve(listenIndex);
        if (speicher.asArray().at(listenIndex).isArray())
            sätze = speicher.asArray().at(listenIndex).asArray();
        basis = sätze.upperBound() >= 1 ? sätze.upperBound() : 0;
        const bool ohneSätze = basis == 0;
        if (!nachrichtenListe.isArray())
            throw AutomationError(0, QString());
        const qint32 anzahlGegeben = obergrenze(nachrichtenListe);
        if (fortschritt) {
            // With the list's next paint as well: drawn at once, the range, the first and the
            // last value painted the whole window, not painted yet, in the middle of its load.
            fortschritt->BereichVormerken(0, versatz + std::max(anzahlGegeben, 0) + 1);
            fortschritt->WertVormerken(versatz);
        }
        if (o.beschäftigt)
            D::BeschäftigtAnzeigen(true, statusleiste);
        if (ohneSätze)
            ListenKopfSetzen(grid, Variant(listenIndex), o.mandantenSpalte);

        // The common query over all numbers.
        const Variant liste = nummernDerListe(nachrichtenListe);
        // The common query asks only what the rows are grouped and ordered by, and the processing
        // data (elements 3 and 4; a query of their own named every number once more as a bound
        // value): the variants' queries bring the common columns again.
        const Variant antwort = übersicht(nachricht, liste, gemeinsameSpalten());
        const qint32 anzahl = std::max(obergrenze(antwort), 0);
        // Each message's record starts empty; the rows' own records are put in place, and only
        // the rows left unfilled get the empty record, after the filling.
        ersterNeuerSatz = sätze.upperBound() + 1;
        if (anzahl > 0)
            sätze.redimPreserve(sätze.upperBound() + anzahl);
        if (o.bearbeitungsInfo)
            *o.bearbeitungsInfo = Variant(SafeArray(1, anzahl));

        // One query per variant with its key columns, for the rows of one piece of the list at a
        // time. The pieces' queries go to the server together, and the rows of a piece are
        // filled as soon as its last answer comes, while the server answers the next piece: what
        // is left after the last answer is one small piece.
        // Each group's rows are found by their message number: a row shown under the variant of
        // the message it is bound to leaves its own group's row unread, which a running cursor
        // took for the next message's (and so marked every later row as deleted).
        /// What a row's texts are, made as its answer comes.
        struct Vorberechnet
        {
            bool gemacht = false;
            Zeilenart art;
            Zeilentexte texte;
            QString eingelesenText, datumText, herkunft, empfänger, versandText;
        };
        struct Stück
        {
            Variant antwort;
            std::vector<Vorberechnet> vorberechnet; ///< by row of the answer, for the rows it came with
        };
        struct Fundstelle
        {
            const Variant* zeile = nullptr;
            const Vorberechnet* vor = nullptr; ///< null where the texts are made in the row's turn
        };
        struct Gruppe
        {
            std::deque<Stück> stücke; ///< the answers of its pieces and single rows, kept in place
            QHash<qint32, Fundstelle> zeileVon; ///< message number → its row
        };
        std::map<QString, Gruppe> gruppen; ///< variant name → its rows
        const auto zeilenAufnehmen = [](Gruppe& g, Variant teilAntwort) -> Stück& {
            Stück& s = g.stücke.emplace_back();
            s.antwort = std::move(teilAntwort);
            return s;
        };
        const auto zeilenFinden = [](Gruppe& g, const Stück& s) {
            for (qint32 k = 1; k <= obergrenze(s.antwort); ++k) {
                const Variant& zeile = element(s.antwort, k);
                const qint32 nummer = zahl(element(zeile, 1));
                if (g.zeileVon.contains(nummer))
                    continue; // the first row of a number wins
                const Vorberechnet* vor = size_t(k) < s.vorberechnet.size() && s.vorberechnet[size_t(k)].gemacht
                    ? &s.vorberechnet[size_t(k)]
                    : nullptr;
                g.zeileVon.insert(nummer, {&zeile, vor});
            }
        };
        const SafeArray zeilenNummern = [&antwort, anzahl] {
            std::vector<Variant> n;
            n.reserve(size_t(anzahl));
            for (qint32 j = 1; j <= anzahl; ++j)
                n.push_back(element(element(antwort, j), 1));
            return SafeArray::of(std::move(n), 1);
        }();
        // Each row's variant is looked up once for all groups; the rows of the variants this
        // filling has not met yet are read in one call.
        {
            // Each variant number once: a list has a few variants for thousands of rows, and the
            // cache looks each key up and makes its text.
            QList<Variant> neu;
            QSet<qint32> genannt;
            for (qint32 j = 1; j <= anzahl; ++j) {
                const Variant& n = element(element(antwort, j), 2);
                if (!n.isNumeric() || variantenDerFüllung().count(zahl(n)))
                    continue;
                if (n.type() == platform::automation::VarType::Long) {
                    if (genannt.contains(n.asLong()))
                        continue;
                    genannt.insert(n.asLong());
                }
                neu << n;
            }
            T::NachrichtenTypVariantenVorladen(neu);
        }
        // The rows point to their variant, kept once per variant for this filling: a copy a row
        // cost the copies and frees of its texts.
        std::map<qint32, Variantenwissen> variantenDerListe;
        std::deque<Variantenwissen> variantenOhneNummer;
        const Variantenwissen keineVariante;
        std::vector<const Variantenwissen*> variantenDerZeilen(size_t(anzahl) + 1, &keineVariante);
        for (qint32 j = 1; j <= anzahl; ++j) {
            const Variant& n = element(element(antwort, j), 2);
            if (!n.isNumeric()) {
                variantenDerZeilen[size_t(j)] = &variantenOhneNummer.emplace_back(variante(n));
                continue;
            }
            auto bekannt = variantenDerListe.find(zahl(n));
            if (bekannt == variantenDerListe.end())
                bekannt = variantenDerListe.emplace(zahl(n), variante(n)).first;
            variantenDerZeilen[size_t(j)] = &bekannt->second;
        }

        // The rows' bindings are asked for first, for the rows of the kinds that look them up
        // before the first row without a variant (where the filling stops): a message's binding
        // rows are its own, whatever else the list holds.
        std::vector<platform::ipc::MethodCall> abfragen;
        QString inListeAller;
        const auto inListe = [&] {
            if (inListeAller.isEmpty())
                inListeAller = D::SQLInListeSpalte(1, antwort);
            return inListeAller;
        };
        m.bindungenGeladen = m.gebundenAnGeladen = false;
        // The rows' message numbers: the queries name them alone.
        SafeArray mitBindungen(1, 0), mitGebundenAn(1, 0);
        for (qint32 j = 1; j <= anzahl && !o.bindungenÜberspringen; ++j) {
            const Variantenwissen& v = *variantenDerZeilen[size_t(j)];
            if (v.bindungen)
                mitBindungen.append(zeilenNummern.at(j));
            else if (v.gebunden)
                mitGebundenAn.append(zeilenNummern.at(j));
            if (v.name.isEmpty())
                break;
        }
        constexpr std::size_t keinAufruf = std::size_t(-1);
        std::vector<platform::ipc::MethodCall> bindungsAbfragen;
        if (mitBindungen.upperBound() >= 1)
            bindungsAbfragen.push_back({nachricht,
                QStringLiteral("NachrichtenBindungenAnzeigen"),
                BindungsArgumente(D::SQLInListe(Variant(std::move(mitBindungen))))});
        const bool mitBindungsAbfrage = !bindungsAbfragen.empty();
        if (mitGebundenAn.upperBound() >= 1)
            bindungsAbfragen.push_back({nachricht,
                QStringLiteral("NachrichtenGebundenAnAnzeigen"),
                BindungsArgumente(D::SQLInListe(Variant(std::move(mitGebundenAn))))});
        std::size_t bindungenStelle = keinAufruf, gebundenAnStelle = keinAufruf;

        // The pieces: their queries by variant in the order the variants first come in the piece.
        // The bindings follow the first piece's queries: its rows are filled when they have come,
        // and the server answers them while the list makes the texts of the piece's rows.
        struct Gruppenabfrage
        {
            QString name;
            Zeilenart art;
            std::size_t teil;
        };
        std::vector<std::optional<Gruppenabfrage>> gruppeDesAufrufs; ///< by call; none for the bindings
        struct Teil
        {
            qint32 letzteZeile = 0;
            std::size_t letzterAufruf = keinAufruf; ///< after which answer its rows can be filled
            std::vector<Stück*> stücke = {}; ///< its answers
        };
        std::vector<Teil> teile;
        // The key columns of a variant are the same for all its rows: chosen once per filling,
        // with the trailing columns of a group's query or of a single message added to a copy.
        std::map<QString, Spaltenwahl> grundWahl;
        const auto wahlMit = [&grundWahl](const Variantenwissen& v, bool mitDateinamen, bool mitBearbeitung) {
            auto it = grundWahl.find(v.name);
            if (it == grundWahl.end())
                it = grundWahl.emplace(v.name, spaltenWählen(v)).first;
            Spaltenwahl w = it->second;
            nachlaufAnhängen(w.spalten, mitDateinamen, mitBearbeitung);
            return w;
        };
        const auto bindungenFragen = [&] {
            for (std::size_t k = 0; k < bindungsAbfragen.size(); ++k) {
                (k == 0 && mitBindungsAbfrage ? bindungenStelle : gebundenAnStelle) = abfragen.size();
                abfragen.push_back(std::move(bindungsAbfragen[k]));
                gruppeDesAufrufs.emplace_back();
            }
            bindungsAbfragen.clear();
        };
        {
            std::map<QString, Spaltenwahl> wahl; ///< a variant's columns for its groups' queries
            qint32 anfang = 1;
            for (const qint32 ende : teilEnden(anzahl)) {
                std::vector<QString> namen;
                std::map<QString, std::pair<SafeArray, qint32>> nummernJeVariante; ///< and the first row of each
                for (qint32 j = anfang; j <= ende; ++j) {
                    const Variantenwissen& v = *variantenDerZeilen[size_t(j)];
                    if (v.name.isEmpty())
                        continue;
                    auto [gruppe, neu] = nummernJeVariante.try_emplace(v.name, SafeArray(1, 0), j);
                    if (neu)
                        namen.push_back(v.name);
                    gruppe->second.first.append(zeilenNummern.at(j));
                }
                anfang = ende + 1;
                for (const QString& name : namen) {
                    auto& [nummernDerGruppe, ersteZeile] = nummernJeVariante[name];
                    auto gewählt = wahl.find(name);
                    if (gewählt == wahl.end()) {
                        gewählt
                            = wahl.emplace(name,
                                      wahlMit(
                                          *variantenDerZeilen[size_t(ersteZeile)], true, o.bearbeitungsInfo != nullptr))
                                  .first;
                    }
                    gruppeDesAufrufs.push_back(Gruppenabfrage {name, gewählt->second.art, teile.size()});
                    abfragen.push_back({nachricht,
                        QStringLiteral("ÜbersichtsListe"),
                        {Variant(std::move(nummernDerGruppe)), Variant(gewählt->second.spalten)}});
                }
                if (teile.empty())
                    bindungenFragen();
                const std::size_t vorher = teile.empty() ? keinAufruf : teile.back().letzterAufruf;
                teile.push_back({ende, abfragen.empty() ? vorher : abfragen.size() - 1});
            }
            bindungenFragen();
        }

        // Made with the first answer: the processing data and the row numbers the rows will get,
        // with their widths.
        const int ersteGridZeile = ohneSätze ? grid->Rows() - 1 : grid->Rows();
        struct Zeilennummer
        {
            QString text;
            int breite = 0;
        };
        std::vector<Zeilennummer> zeilennummern;
        bool vorausGemacht = false;
        // A piece's answers go once its rows are filled, while the server answers the next piece;
        // a list that names a message twice reads its row again and keeps them.
        bool stückeFreigeben = false;
        const auto vorausMachen = [&] {
            if (vorausGemacht)
                return;
            vorausGemacht = true;
            BearbeitungsDatenÜbernehmen(antwort, 3, 4);
            QSet<qint32> einmal;
            einmal.reserve(anzahl);
            for (qint32 j = 1; j <= anzahl; ++j)
                einmal.insert(zahl(zeilenNummern.at(j)));
            stückeFreigeben = einmal.size() == anzahl;
            zeilennummern.reserve(size_t(anzahl));
            // The cells' margin is the grid's, the same for every row: asked of its style once.
            const int rand = grid->ZellenRand();
            for (qint32 j = 0; j < anzahl; ++j) {
                QString nummer = zeilennummerText(ersteGridZeile + j);
                const int breite = grid->TextWidth(nummer) + rand;
                zeilennummern.push_back({std::move(nummer), breite});
            }
        };
        const auto zeilennummer = [&](int gridZeile) -> Zeilennummer {
            const int i = gridZeile - ersteGridZeile;
            if (i >= 0 && size_t(i) < zeilennummern.size())
                return zeilennummern[size_t(i)];
            QString nummer = zeilennummerText(gridZeile);
            const int breite = grid->TextWidth(nummer) + grid->ZellenRand();
            return {std::move(nummer), breite};
        };
        // The messages of a list share their stamps often (read in or made together): the text
        // of the stamp before is made once, in this filling's date format.
        std::optional<std::pair<double, QString>> letzterStempel;
        const auto stempelText = [&letzterStempel](const Variant& d) -> QString {
            if (!d.isDate())
                return datumsText(d);
            if (!letzterStempel || letzterStempel->first != d.asDate())
                letzterStempel.emplace(d.asDate(), datumsText(d));
            return letzterStempel->second;
        };
        // The rows of a list share their partners: each partner's text ("IK; name") and its cell
        // (the first 25 characters) are made once a filling, not a text and a cut copy a row.
        struct Partner
        {
            QString text, zelle;
        };
        QHash<QString, Partner> partnerTexte; ///< by IK
        const auto partnerMitName = [&partnerTexte](const QString& ik) -> Partner {
            auto it = partnerTexte.constFind(ik);
            if (it == partnerTexte.constEnd()) {
                Partner p {IKMitName(ik), {}};
                p.zelle = p.text.left(25);
                it = partnerTexte.insert(ik, std::move(p));
            }
            return *it;
        };
        // The rows' texts depend on their row and kind alone. A row whose texts cannot be made
        // now gets them in its turn, where an error stops the list. The piece's partners' names
        // are read in one call before its rows take them.
        const auto texteMachen = [&](Stück& s, const Zeilenart& art) {
            s.vorberechnet.resize(size_t(std::max(obergrenze(s.antwort), 0)) + 1);
            std::vector<bool> mitTexten(s.vorberechnet.size(), false);
            QStringList partner;
            for (qint32 k = 1; k <= obergrenze(s.antwort); ++k) {
                Vorberechnet& vor = s.vorberechnet[size_t(k)];
                try {
                    vor.art = art;
                    vor.texte = zeilenTexte(element(s.antwort, k), vor.art);
                    mitTexten[size_t(k)] = true;
                    partner << vor.texte.partner;
                } catch (const AutomationError&) {
                    vor = Vorberechnet();
                }
            }
            IKNamenVorladen(partner);
            for (qint32 k = 1; k <= obergrenze(s.antwort); ++k) {
                Vorberechnet& vor = s.vorberechnet[size_t(k)];
                if (!mitTexten[size_t(k)])
                    continue;
                try {
                    const Variant& zeile = element(s.antwort, k);
                    partnerMitName(vor.texte.partner); // made while the server answers the next piece
                    vor.eingelesenText = stempelText(datumOderLeer(element(zeile, 2)));
                    vor.datumText = stempelText(datumOderLeer(element(zeile, 4)));
                    const qint32 n = obergrenze(zeile);
                    const qint32 seiten = o.bearbeitungsInfo ? n - 3 : n;
                    vor.herkunft = text(element(zeile, seiten - 1));
                    vor.empfänger = text(element(zeile, seiten));
                    vor.versandText = VersandText(zeile, text(element(zeile, 5)));
                    vor.gemacht = true;
                } catch (const AutomationError&) {
                    vor = Vorberechnet();
                }
            }
        };

        const bool vorsystemeFiltern
            = !o.erlaubteVorsysteme.isMissing() && !sitzungsRecht(QStringLiteral("BerechtigungAlleVorsysteme"));
        const QString erlaubteVorsysteme = vorsystemeFiltern ? QuotierteListe(o.erlaubteVorsysteme) : QString();
        const bool rehaklinik = D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL");
        // A deleted first row keeps its grid row too: every message gets a row of its own. A new
        // list's first message takes its one empty body row. The grid grows with the first row
        // filled.
        const auto zeilenEinrichten = [&] {
            if (zeilenVorher >= 0)
                return;
            zeilenVorher = grid->Rows();
            belegteZeilen = ohneSätze ? zeilenVorher - 1 : zeilenVorher;
            if (anzahl > 0)
                grid->setRows(std::max(zeilenVorher, belegteZeilen + anzahl));
        };
        // The key columns of a variant are the same for all its rows: chosen once per filling.
        std::map<QString, Spaltenwahl> wahlJeVariante;
        // Both maps by variant name are asked for every row: a variant of the list finds its
        // entries by where it is kept, its name compared only the first time (a row shown under
        // another variant looks that one up by its name).
        QHash<const Variantenwissen*, std::map<QString, Spaltenwahl>::iterator> wahlDerVariante;
        QHash<const Variantenwissen*, std::map<QString, Gruppe>::iterator> gruppeDerVariante;
        bool kopfUmbenannt = false;
        // The header is renamed after the queries: a failed one leaves the list as it was.
        std::optional<std::pair<Zeilenart, bool>> kopfNachDenAbfragen;
        int versatzSpalte = o.mandantenSpalte ? 1 : 0;
        const Variant fehlerTexteVorher = o.fehlerTexte ? *o.fehlerTexte : Variant();

        // The bound messages of the dispatched rows whose texts are at hand, from row `ab` on,
        // asked together when the first of them asks; a row not foreseen here asks in its turn.
        GebundeneAntworten gebundeneAntworten(nachricht);
        const auto gebundeneVorausFragen = [&](qint32 ab) {
            if (o.bindungenÜberspringen)
                return;
            std::vector<qint32> nummern;
            for (qint32 k = ab; k <= anzahl; ++k) {
                try {
                    const qint32 nr = zahl(element(element(antwort, k), 1));
                    const Variantenwissen& vk = *variantenDerZeilen[size_t(k)];
                    const auto g = gruppen.find(vk.name);
                    if (gebundeneAntworten.gefragt(nr) || g == gruppen.end())
                        continue;
                    const Fundstelle f = g->second.zeileVon.value(nr);
                    if (!f.zeile || text(element(*f.zeile, 5)) != QLatin1String("V"))
                        continue;
                    if (vk.bindungen) {
                        if (!m.bindungenGeladen)
                            continue;
                        const Variant b = NachrichtenBindung(nr);
                        if (b.isArray() && platform::automation::toBoolean(element(b, 0)))
                            continue;
                    }
                    nummern.push_back(nr);
                } catch (const AutomationError&) {
                    // the row meets the same error in its turn
                }
            }
            gebundeneAntworten.fragen(nummern);
        };

        // The rows of the messages the dispatched rows are bound to, by variant and number: when
        // the first of them is read, those of the later rows of the same variant whose bound
        // numbers are at hand are read with it, together (one round trip instead of one per row).
        // A row whose answer is not here, or was an error, reads its own in its turn.
        std::map<std::pair<QString, qint32>, Variant> gebundeneZeilen;
        const auto gebundeneZeile = [&](qint32 j, const QString& variante, qint32 an, const SafeArray& spalten) {
            if (const auto da = gebundeneZeilen.find({variante, an}); da != gebundeneZeilen.end()) {
                Variant zeile = std::move(da->second);
                gebundeneZeilen.erase(da);
                return zeile;
            }
            std::vector<qint32> nummern {an};
            for (qint32 k = j + 1; k <= anzahl; ++k) {
                try {
                    // Rows shown under another variant (a bound-to one) key theirs by that name
                    // and so read their own.
                    const Variantenwissen& vk = *variantenDerZeilen[size_t(k)];
                    if (vk.name != variante)
                        continue;
                    const auto g = gruppen.find(vk.name);
                    if (g == gruppen.end())
                        continue;
                    const Fundstelle f = g->second.zeileVon.value(zahl(element(element(antwort, k), 1)));
                    if (!f.zeile || text(element(*f.zeile, 5)) != QLatin1String("V"))
                        continue;
                    const std::optional<Variant> gebunden
                        = gebundeneAntworten.nummerSehen(zahl(element(element(antwort, k), 1)));
                    if (!gebunden)
                        continue;
                    const qint32 ank = zahl(K::ZahlAusText(text(*gebunden)));
                    if (ank > 0 && !gebundeneZeilen.count({variante, ank})
                        && std::find(nummern.begin(), nummern.end(), ank) == nummern.end())
                        nummern.push_back(ank);
                } catch (const AutomationError&) {
                    // the row meets the same error in its turn
                }
            }
            if (nummern.size() < 2)
                return übersicht(nachricht, Variant(QStringLiteral("WHERE Nummer = ") + QString::number(an)), spalten);
            // Their rows show the bound messages' processing data: asked in the same round trip,
            // after the rows.
            const BearbeitungsFragen bearbeitung = BearbeitungsDatenFragen(nummern);
            std::vector<platform::ipc::MethodCall> aufrufe;
            aufrufe.reserve(nummern.size() + bearbeitung.aufrufe.size());
            for (const qint32 n : nummern)
                aufrufe.push_back({nachricht,
                    QStringLiteral("ÜbersichtsListe"),
                    {Variant(QStringLiteral("WHERE Nummer = ") + QString::number(n)), Variant(spalten)}});
            aufrufe.insert(aufrufe.end(), bearbeitung.aufrufe.begin(), bearbeitung.aufrufe.end());
            Variant eigene;
            std::optional<AutomationError> eigenerFehler;
            platform::ipc::callMethodsTogether(
                aufrufe, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
                    if (i >= nummern.size()) {
                        BearbeitungsDatenAntwort(bearbeitung, i - nummern.size(), std::move(ergebnis), fehler);
                    } else if (i == 0) {
                        if (fehler)
                            eigenerFehler = *fehler;
                        else
                            eigene = std::move(ergebnis);
                    } else if (!fehler) {
                        gebundeneZeilen.emplace(std::pair {variante, nummern[i]}, std::move(ergebnis));
                    }
                });
            if (eigenerFehler)
                throw *eigenerFehler;
            return eigene;
        };

        // One row of the list; false where the filling stops.
        const auto zeileFüllen = [&](qint32 j) -> bool {
            // Drawn with the list's next paint, not with all the rows filled so far each time.
            if (j % 10 == 0)
                fortschrittWert = versatz + j;
            const Variant& antwortZeile = element(antwort, j);
            // The row's variant; a row shown under the variant of the message it is bound to takes
            // that one's.
            const Variantenwissen* v = variantenDerZeilen[size_t(j)];
            Variantenwissen variantenwissenDerBindung;
            const qint32 eigeneNummer = zahl(element(antwortZeile, 1));
            // Everything read for a row belongs to that row alone.
            bool gebunden = o.alleGebunden;
            Variant bindung;
            if (!o.bindungenÜberspringen) {
                gebunden = false;
                if (v->bindungen) {
                    if (!m.bindungenGeladen) {
                        NachrichtenBindungenLaden(inListe());
                        m.bindungenGeladen = true;
                    }
                    bindung = NachrichtenBindung(eigeneNummer);
                    gebunden = obergrenze(bindung) >= 1 && platform::automation::toBoolean(element(bindung, 0));
                } else if (v->gebunden) {
                    if (!m.gebundenAnGeladen) {
                        GebundenAnLaden(inListe());
                        m.gebundenAnGeladen = true;
                    }
                    const Variant an = GebundenAn(eigeneNummer, v->name);
                    gebunden = platform::automation::toBoolean(element(an, 0));
                    const QString name = text(element(an, 2));
                    if (name != v->name && !name.isEmpty()) {
                        variantenwissenDerBindung = varianteNachName(name);
                        v = &variantenwissenDerBindung;
                    }
                }
            }
            if (v->name.isEmpty())
                return false;
            const bool eigeneVariante = v == variantenDerZeilen[size_t(j)];
            auto gewählt = eigeneVariante ? wahlDerVariante.value(v, wahlJeVariante.end()) : wahlJeVariante.end();
            if (gewählt == wahlJeVariante.end()) {
                gewählt = wahlJeVariante.find(v->name);
                if (gewählt == wahlJeVariante.end())
                    gewählt = wahlJeVariante.emplace(v->name, wahlMit(*v, false, o.bearbeitungsInfo != nullptr)).first;
                if (eigeneVariante)
                    wahlDerVariante.insert(v, gewählt);
            }
            const Spaltenwahl& w = gewählt->second;
            if (!kopfUmbenannt) {
                const bool abrechnung = v->verfahren == QStringLiteral("§302 SGB V");
                if (inDenAbfragen)
                    kopfNachDenAbfragen.emplace(w.art, abrechnung);
                else
                    kopfUmbenennen(grid, w.art, abrechnung, o.mandantenSpalte);
                kopfUmbenannt = true;
            }

            // The grid row of this message: the first body row of a new list, else a new one.
            zeilenEinrichten();
            const int gridZeile = belegteZeilen++;
            letzteZeile = gridZeile;
            zeileBeginnen(gridZeile);
            for (int c = 1; c <= 6 && c < grid->Cols(); ++c)
                block.back()[c].clear();

            const bool umgeleitet = v->name != variantenDerZeilen[size_t(j)]->name;
            auto gruppeDa = eigeneVariante ? gruppeDerVariante.value(v, gruppen.end()) : gruppen.end();
            if (gruppeDa == gruppen.end()) {
                gruppeDa = gruppen.find(v->name);
                if (eigeneVariante && gruppeDa != gruppen.end())
                    gruppeDerVariante.insert(v, gruppeDa);
            }
            if (gruppeDa == gruppen.end() || (umgeleitet && !gruppeDa->second.zeileVon.contains(eigeneNummer))) {
                // Shown under a bound-to variant: this message is asked for with that variant's
                // columns now.
                SafeArray gruppe = SafeArray::of({Variant(eigeneNummer)}, 1);
                const Spaltenwahl g = wahlMit(*v, true, o.bearbeitungsInfo != nullptr);
                Variant einzeln = übersicht(nachricht, Variant(gruppe), g.spalten);
                if (gruppeDa == gruppen.end()) {
                    gruppeDa = gruppen.try_emplace(v->name).first;
                    zeilenFinden(gruppeDa->second, zeilenAufnehmen(gruppeDa->second, std::move(einzeln)));
                } else if (obergrenze(einzeln) >= 1) {
                    Gruppe& vorhandene = gruppeDa->second;
                    const Stück& s = zeilenAufnehmen(vorhandene, Variant(SafeArray::of({element(einzeln, 1)}, 1)));
                    vorhandene.zeileVon.insert(eigeneNummer, {&element(s.antwort, 1), nullptr});
                }
            }
            const Fundstelle fund = gruppeDa->second.zeileVon.value(eigeneNummer);
            if (!fund.zeile) {
                // Deleted meanwhile: the row says so, and the filling goes on.
                const Zeilennummer nummer = zeilennummer(gridZeile);
                zelleIn(0, gridZeile, nummer.text, nummer.breite);
                zelleIn(4, gridZeile, QStringLiteral("<gelöscht>"));
                if (o.bearbeitungsInfo)
                    o.bearbeitungsInfo->array()(j)
                        = Variant(SafeArray::of({Variant::null(), Variant(0), Variant(0), Variant(0)}));
                nummern.push_back(Variant(0));
                krankenhäuser.push_back(Variant(0));
                berechtigungen.push_back(Variant(false));
                if (o.fehlerTexte)
                    fehlerTextAnhängen(*o.fehlerTexte, Variant(QString()));
                ereignisse();
                return true;
            }
            // The row is read in place; a row read anew is kept here.
            const Variant* zeile = fund.zeile;
            Variant neuGelesen;
            const Vorberechnet* vor = fund.vor;
            qint32 nummer = eigeneNummer;
            bool erlaubt = platform::automation::toBoolean(element(antwortZeile, 0));
            Variant eingelesen, datum;
            QString status;
            bool test = false;
            for (int lesen = 0; lesen < 2; ++lesen) {
                const qint32 n = obergrenze(*zeile);
                if (o.bearbeitungsInfo)
                    o.bearbeitungsInfo->array()(j) = Variant(SafeArray::of({Variant::null(),
                        K::ZahlAusText(text(element(*zeile, n - 2))),
                        K::ZahlAusText(text(element(*zeile, n - 1))),
                        K::ZahlAusText(text(element(*zeile, n)))}));
                eingelesen = datumOderLeer(element(*zeile, 2));
                datum = datumOderLeer(element(*zeile, 4));
                status = text(element(*zeile, 5));
                test = !text(element(*zeile, 6)).isEmpty() && platform::automation::toBoolean(element(*zeile, 6));
                if (lesen == 1 || status != QLatin1String("V") || o.bindungenÜberspringen)
                    break;
                if (bindung.isArray() && platform::automation::toBoolean(element(bindung, 0))) {
                    const qint32 an = zahl(element(bindung, 1));
                    SafeArray z = element(
                        übersicht(
                            nachricht, Variant(QStringLiteral("WHERE Nummer = ") + QString::number(an)), w.spalten),
                        1)
                                      .asArray();
                    z(0) = Variant(eigeneNummer);
                    neuGelesen = Variant(std::move(z));
                    zeile = &neuGelesen;
                    vor = nullptr;
                    break;
                }
                if (!gebundeneAntworten.gefragt(eigeneNummer))
                    gebundeneVorausFragen(j);
                const qint32 an = zahl(K::ZahlAusText(text(gebundeneAntworten.nummer(eigeneNummer))));
                if (an <= 0)
                    break;
                nummer = an;
                Variant neu = element(gebundeneZeile(j, v->name, an, w.spalten), 1);
                if (!neu.isArray())
                    break;
                neuGelesen = std::move(neu);
                zeile = &neuGelesen;
                vor = nullptr;
            }
            if (erlaubt && vorsystemeFiltern && w.vorsystemSpalte > 0) {
                const qint32 vorsystem = zahl(element(*zeile, w.vorsystemSpalte));
                // A list the caller passes is the whole permission: an empty one permits none.
                if (vorsystem > 0
                    && !erlaubteVorsysteme.contains(QLatin1Char('\'') + QString::number(vorsystem) + QLatin1Char('\'')))
                    erlaubt = false;
            }
            // The texts made ahead are read where they are kept; a row read anew makes its own.
            Zeilenart eigeneArt;
            Zeilentexte eigeneTexte;
            if (!vor) {
                eigeneArt = w.art;
                eigeneTexte = zeilenTexte(*zeile, eigeneArt);
            }
            const Zeilenart& art = vor ? vor->art : eigeneArt;
            const Zeilentexte& texte = vor ? vor->texte : eigeneTexte;
            nummern.push_back(Variant(nummer));
            krankenhäuser.push_back(Variant(0));
            berechtigungen.push_back(Variant(erlaubt));
            const QString testText = test ? QStringLiteral("X") : QString();
            const qint32 n = obergrenze(*zeile);
            const qint32 seiten = o.bearbeitungsInfo ? n - 3 : n;
            QString herkunft = vor ? vor->herkunft : text(element(*zeile, seiten - 1));
            QString empfänger = vor ? vor->empfänger : text(element(*zeile, seiten));

            // The row record: its 21 values are worked out first and the record made from them
            // at once (a record of empty values, each then replaced, made and freed 21 values
            // more a row).
            const Partner partner = partnerMitName(texte.partner);
            const QString& partnerText = partner.text;
            const QString eingelesenText = vor ? vor->eingelesenText : stempelText(eingelesen);
            const QString datumText = vor ? vor->datumText : stempelText(datum);
            const qint32 satzNummer = zahl(element(*zeile, 1));
            QString gebundenerStatus;
            if (!o.bindungenÜberspringen && status == QLatin1String("V")) {
                gebundenerStatus = text(gebundeneAntworten.status(nummer));
            }
            // The dispatch text is the row's own; an empty one is not taken over from the row before.
            QString statusText = vor ? vor->versandText : VersandText(*zeile, status);
            if (statusText == QLatin1String("0"))
                statusText.clear();
            QString statusBuchstabe = status;
            const qint32 zustand
                = StatusText(statusBuchstabe, statusText, versendet, herkunft, empfänger, gebundenerStatus);
            Variant bearbeitung = BearbeitungsDaten(nummer);
            const bool doppelt = gebunden || o.alleGebunden;
            // The arrow goes into this row's record alone, before the record is stored.
            const Richtung pfeil
                = RichtungsPfeilUndFarbe(herkunft, empfänger, art.richtung, kk, status, doppelt, v->name);
            std::vector<Variant> werte;
            werte.reserve(21);
            werte.emplace_back(j);
            werte.emplace_back(partnerText);
            werte.emplace_back(texte.fallNummer);
            werte.emplace_back(eingelesenText);
            werte.emplace_back(v->name);
            werte.emplace_back(texte.laufendeNummer);
            werte.emplace_back(texte.vkz);
            werte.emplace_back(texte.info);
            werte.emplace_back(datumText);
            werte.emplace_back(statusText);
            werte.emplace_back(testText);
            werte.emplace_back(herkunft);
            werte.emplace_back(empfänger);
            werte.emplace_back(QString());
            werte.emplace_back(status);
            werte.emplace_back(pfeil.pfeil);
            werte.emplace_back(pfeil.farbe);
            werte.emplace_back(satzNummer);
            werte.emplace_back(zustand);
            werte.push_back(std::move(bearbeitung));
            werte.emplace_back(QString());
            SafeArray satz = SafeArray::of(std::move(werte), 0);
            if (doppelt) {
                const qint32 an
                    = bindung.isArray() && zahl(element(bindung, 1)) != eigeneNummer && status != QLatin1String("V")
                    ? zahl(element(bindung, 1))
                    : eigeneNummer;
                sätze(basis + j) = gebundenerDatensatz(satz, an);
            } else {
                sätze(basis + j) = Variant(std::move(satz));
            }

            if (rehaklinik && herkunft != QLatin1String("BS")
                && (empfänger == QLatin1String("KH") || empfänger == QLatin1String("KK")
                    || empfänger == QLatin1String("BS"))) {
                if (herkunft == QLatin1String("KH"))
                    herkunft = QStringLiteral("KL");
                if (empfänger == QLatin1String("KH"))
                    empfänger = QStringLiteral("KL");
            }

            // The cells.
            if (o.mandantenSpalte && versatzSpalte == 1 && texte.mandant.isEmpty()
                && (art.abrechnungsListe || v->verfahren == QStringLiteral("§302 SGB V")))
                versatzSpalte = 0;
            const int s = versatzSpalte;
            const Zeilennummer zeilenNr = zeilennummer(gridZeile);
            zelleIn(0, gridZeile, zeilenNr.text, zeilenNr.breite);
            zelleIn(1, gridZeile, partner.zelle);
            zelleIn(2, gridZeile, erlaubt ? texte.fallNummer : QStringLiteral("keine Berechtigung"));
            zelleIn(3, gridZeile, texte.eingelesen.isEmpty() ? eingelesenText : texte.eingelesen);
            zelleIn(4, gridZeile, v->zellenText);
            if (s == 1 && !texte.mandant.isEmpty())
                zelleIn(5, gridZeile, partnerMitName(texte.mandant).zelle);
            zelleIn(5 + s, gridZeile, texte.laufendeNummer);
            zelleIn(6 + s, gridZeile, texte.vkz);
            zelleIn(7 + s,
                gridZeile,
                erlaubt ? ZeilenumbrücheEntfernen(QString(), texte.info) : QStringLiteral("keine Berechtigung"));
            zelleIn(8 + s, gridZeile, datumText);
            zelleIn(9 + s, gridZeile, statusText);
            zelleIn(10 + s,
                gridZeile,
                v->verfahren == QLatin1String("ASV_TA2a") || v->verfahren == QLatin1String("DICM")
                    ? text(element(*zeile, 15))
                    : testText);
            zelleIn(11 + s, gridZeile, herkunft);
            zelleIn(12 + s, gridZeile, empfänger);
            ersteSpalte = true;
            if (o.fehlerTexte)
                fehlerTextAnhängen(
                    *o.fehlerTexte, w.fehlerSpalte > 0 ? element(*zeile, w.fehlerSpalte) : Variant(QString()));
            ereignisse();
            if (j == anzahl)
                fertig = true;
            return true;
        };

        // The rows are filled piece by piece as the answers come; a row's error stops the filling.
        qint32 nächsteZeile = 1;
        bool angehalten = false;
        std::optional<AutomationError> gruppenFehler, zeilenFehler;
        const auto zeilenFüllenBis = [&](qint32 letzte) {
            try {
                for (; !angehalten && nächsteZeile <= letzte; ++nächsteZeile)
                    if (!zeileFüllen(nächsteZeile))
                        angehalten = true;
            } catch (const AutomationError& e) {
                zeilenFehler = e;
                angehalten = true;
            }
        };
        std::size_t gefüllteTeile = 0;
        const auto fertigeTeileFüllen = [&](std::size_t beantwortet) {
            for (; gefüllteTeile < teile.size(); ++gefüllteTeile) {
                Teil& t = teile[gefüllteTeile];
                if (t.letzterAufruf != keinAufruf && (beantwortet == keinAufruf || t.letzterAufruf > beantwortet))
                    break;
                vorausMachen();
                zeilenFüllenBis(t.letzteZeile);
                blockSchreiben();
                for (Stück* st : t.stücke)
                    if (stückeFreigeben) {
                        Stück weg = std::move(*st);
                        *st = Stück();
                    }
            }
        };
        inDenAbfragen = true;
        fertigeTeileFüllen(keinAufruf);
        // While the server answers, the window's texts are drawn ahead for its first paint, a
        // text at a time in this wait and the waits of the bound rows' calls after it: drawn at
        // once, they took longer than the first answer's wait. The rows' cells follow them.
        vorzeichnen
            = std::make_shared<Vorzeichnen>(platform::ui::TexteVorzeichnenSchritte(grid->window()), grid->font());
        vorzeichnenEinreihen();
        const auto wartenAufheben = qScopeGuard([&vorzeichnen] {
            vorzeichnen.reset();
            platform::ipc::WartenNutzenAufheben();
        });
        platform::ipc::callMethodsTogether(
            abfragen, [&](std::size_t i, Variant&& ergebnis, const AutomationError* fehler) {
                vorausMachen();
                // A server without a binding member keeps no bindings: its rows have none.
                if (fehler && !(!gruppeDesAufrufs[i] && fehler->number() == 438)) {
                    if (!gruppenFehler)
                        gruppenFehler = *fehler;
                    return;
                }
                if (gruppeDesAufrufs[i]) {
                    const Gruppenabfrage& a = *gruppeDesAufrufs[i];
                    Gruppe& g = gruppen[a.name];
                    Stück& s = zeilenAufnehmen(g, std::move(ergebnis));
                    texteMachen(s, a.art);
                    zeilenFinden(g, s);
                    teile[a.teil].stücke.push_back(&s);
                } else if (i == bindungenStelle && !fehler) {
                    NachrichtenBindungenÜbernehmen(ergebnis);
                    m.bindungenGeladen = true;
                } else if (i == gebundenAnStelle && !fehler) {
                    GebundenAnÜbernehmen(ergebnis);
                    m.gebundenAnGeladen = true;
                }
                if (!gruppenFehler)
                    fertigeTeileFüllen(i);
            });
        inDenAbfragen = false;
        if (gruppenFehler) {
            // A failed query leaves the list as it was before it: no row is kept.
            for (qint32 j = 1; j < nächsteZeile; ++j)
                sätze(basis + j) = Variant();
            nummern.clear();
            krankenhäuser.clear();
            berechtigungen.clear();
            if (o.fehlerTexte)
                *o.fehlerTexte = fehlerTexteVorher;
            if (o.bearbeitungsInfo)
                *o.bearbeitungsInfo = Variant(SafeArray(1, anzahl));
            // The rows already in the grid are taken back; rows added go with the grid's old size.
            for (const auto& [zeile, texte] : vorhandeneZeilen)
                grid->setTextBlock(zeile, 0, {texte});
            block.clear();
            blockAnfang = letzteZeile = -1;
            ersteSpalte = false;
            breitesteSpalte.clear();
            letzterText.clear();
            if (zeilenVorher >= 0)
                belegteZeilen = ohneSätze ? zeilenVorher - 1 : zeilenVorher;
            throw *gruppenFehler;
        }
        if (kopfNachDenAbfragen)
            kopfUmbenennen(grid, kopfNachDenAbfragen->first, kopfNachDenAbfragen->second, o.mandantenSpalte);
        if (zeilenFehler)
            throw *zeilenFehler;
        zeilenFüllenBis(anzahl);
        if (zeilenFehler)
            throw *zeilenFehler;
        if (anzahl == 0)
            fertig = true;
    } catch (const AutomationError& e) {
        fehlerText = e.description();
        if (e.number() == 0 && fehlerText.isEmpty())
            fehlerText.clear();
    }
    blockSchreiben();
    // The current cell moves once, to the last row filled (and its first column), as a row at a
    // time left it: moving it per row told the view and raised RowColChange for every message.
    if (letzteZeile >= 0) {
        grid->setRow(letzteZeile);
        if (ersteSpalte)
            grid->setCol(0);
    }

    if (zeilenVorher >= 0 && grid->Rows() > std::max(belegteZeilen, zeilenVorher))
        grid->setRows(std::max(belegteZeilen, zeilenVorher));
    for (size_t c = 0; c < breitesteSpalte.size() && int(c) < grid->Cols(); ++c)
        if (breitesteSpalte[c] >= grid->ColWidth(int(c)))
            grid->setColWidth(int(c), breitesteSpalte[c]);
    if (fertig) {
        for (auto [speicherListe, werte] : {std::pair {&ListenNummern, &nummern},
                 std::pair {&ListenKrankenhäuser, &krankenhäuser},
                 std::pair {&ListenBerechtigungen, &berechtigungen}}) {
            if (!speicherListe->isArray())
                *speicherListe = Variant(SafeArray(0, listenIndex));
            if (speicherListe->asArray().upperBound() < listenIndex)
                speicherListe->array().redimPreserve(listenIndex);
            speicherListe->array()(listenIndex) = Variant(SafeArray::of(std::move(*werte), 1));
        }
    }
    for (qint32 i = ersterNeuerSatz; i <= sätze.upperBound(); ++i)
        if (sätze.at(i).isEmpty())
            sätze(i) = leererSatz;
    if (o.beschäftigt)
        D::BeschäftigtAnzeigen(false, hauptformElement<QStatusBar>("StatusBar"));
    if (!speicher.isArray())
        speicher = Variant(SafeArray(0, listenIndex));
    if (speicher.asArray().upperBound() < listenIndex)
        speicher.array().redimPreserve(listenIndex);
    speicher.array()(listenIndex) = Variant(sätze);
    if (fortschritt)
        fortschritt->WertVormerken(fortschritt->Max());
    if (!fehlerText.isEmpty())
        framework::dialog::Meldung(QStringLiteral("Fehler beim Eintragen* der Nachrichten:\r\n\r\n") + fehlerText,
            framework::dialog::Knöpfe::Kritisch);
    return Variant(sätze);
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
