// SPDX-License-Identifier: GPL-3.0-or-later
// The record forms of one position segment per grid row, laid out from their members.
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"

#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <cmath>

namespace otherprov
{

namespace S = section302::Segmente;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
using Modul = section302::KALVORITesDialogNachricht302;
using platform::ui::Frame;
using platform::ui::TextBox;
using Art = Positionsspalte::Art;

// The leading columns of a position: billing code, tariff, position number, quantity, unit price.
// Callers vary just the length of the position number. Elsewhere columns count from 1, so the
// quantity is column 4 and the unit price column 5 if nothing is put in front of them.
QList<Positionsspalte> Grundspalten(int positionsLänge)
{
    return {{QStringLiteral("Abrechnungscode"), QStringLiteral("Abrechnungscode"), 2, Art::Code},
        {QStringLiteral("Tarifkennzeichen"), QStringLiteral("Tarifkennzeichen"), 5, Art::Tarif},
        {QStringLiteral("Positionsnummer"), QStringLiteral("Positionsnummer"), positionsLänge, Art::Text},
        {QStringLiteral("Anzahl"), QStringLiteral("Anzahl / Menge"), 7, Art::Betrag},
        {QStringLiteral("Einzelbetrag"), QStringLiteral("Einzelbetrag"), 14, Art::Betrag}};
}

// Builds the controls from the members. The base class reads buchstabe and beschriftung before
// m_merkmale is moved from the parameter, since bases are initialised first. In the body merkmale
// is already moved from, so the code there has to use m_merkmale.
ZeilenFormular::ZeilenFormular(Formularmerkmale merkmale)
    : SatzFormular(merkmale.buchstabe, merkmale.beschriftung)
    , m_merkmale(std::move(merkmale))
{
    const Formularmerkmale& m = m_merkmale;
    m_seite0 = seite(QStringLiteral("&Positionsnummern"));
    Frame* pos = rahmen(m_seite0, QStringLiteral("frmPositionen"), QStringLiteral("Positionen"), 0, 0, 1, 2);
    positionenEinrichten(pos, 0, 0);
    m_rahmen = rahmen(m_seite0, QStringLiteral("frm") + m.tag, m.rahmenTitel, 1, 0, 1, 2);
    // Running cell number in a frame four cells wide; stelle() hands out the next cell as row and
    // column. With Grundspalten the code takes cell 0, the tariff 1 and 2, the position number 3,
    // and the quantity cell 4, which is row 1, column 0.
    int platz = 0;
    auto stelle = [&platz](int breite = 1) {
        const int p = platz;
        platz += breite;
        return std::pair {p / 4, p % 4};
    };
    // c is the grid column, counted from 1 because column 0 holds the row number; the member list
    // is indexed with c - 1.
    for (int c = 1; c <= int(m.spalten.size()); ++c) {
        const Positionsspalte& sp = m.spalten[c - 1];
        const QString name = spaltenFeld(c);
        switch (sp.art) {
        // The hidden field carries the value that goes into the grid, while the user works with
        // the combo box. PositionÜbernehmen copies the chosen key across.
        case Art::Code: {
            versteckt(m_rahmen, name, sp.länge);
            const auto [z, s] = stelle();
            auswahl(m_rahmen, QStringLiteral("cmbAbrechnungsCode"), sp.beschriftung, z, s);
            break;
        }
        // Takes two cells: the list and the box for a special tariff. The hidden field receives
        // the one value that tarifkennzeichen() forms from both.
        case Art::Tarif: {
            versteckt(m_rahmen, name, sp.länge);
            const auto [z, s] = stelle();
            auswahl(m_rahmen, m_merkmale.tarifListe, sp.beschriftung, z, s);
            const auto [z2, s2] = stelle();
            eingabe(m_rahmen, QStringLiteral("txtSonderTarif"), QStringLiteral("Sondertarif"), 3, z2, s2);
            break;
        }
        // Two fields again: a hidden one under the column's name for the stored form (yyyymmdd or
        // hhmm) and a visible one under sp.anzeige. PositionÄndern fills both.
        case Art::Datum:
        case Art::Zeit: {
            const auto [z, s] = stelle();
            versteckt(m_rahmen, name, sp.länge);
            TextBox* box = datumsfeld(m_rahmen,
                sp.anzeige,
                name,
                sp.art == Art::Datum ? QStringLiteral("yyyymmdd") : QStringLiteral("hhmm"),
                sp.beschriftung,
                z,
                s);
            // Five characters leave room for a separator between hours and minutes.
            if (sp.art == Art::Zeit)
                box->setMaxLength(5);
            break;
        }
        case Art::Auswahl: {
            versteckt(m_rahmen, name, sp.länge);
            const auto [z, s] = stelle();
            auswahl(m_rahmen, sp.anzeige, sp.beschriftung, z, s);
            break;
        }
        case Art::Betrag:
        case Art::Text: {
            const auto [z, s] = stelle();
            eingabe(m_rahmen, name, sp.beschriftung, sp.länge, z, s);
            if (sp.art == Art::Betrag)
                betragsfeld(name);
            break;
        }
        }
    }
    // The handler runs long after the constructor has returned, so it captures this and reads
    // m_merkmale afresh instead of using the local reference or the lambda's surroundings.
    if (TextBox* nummer = feld(spaltenFeld(m.positionsSpalte))) {
        connect(nummer, &TextBox::LostFocus, this, [this] {
            const Formularmerkmale& mm = m_merkmale;
            if (!mm.vorschlagText && !mm.vorschlagBetrag)
                return;
            // An empty field name stands for a suggestion that this form does not want; with
            // neither wanted the lookup is skipped above.
            nachschlagen(liste(QStringLiteral("cmbAbrechnungsCode"))
                    ? liste(QStringLiteral("cmbAbrechnungsCode"))->Text()
                    : QString(),
                text(spaltenFeld(mm.positionsSpalte)),
                mm.vorschlagText ? QStringLiteral("txtTXT_0") : QString(),
                mm.vorschlagBetrag ? spaltenFeld(mm.betragsSpalte) : QString());
        });
    }
    if (m.text) {
        Frame* txt = rahmen(m_seite0, QStringLiteral("frmTXT"), QStringLiteral("Text (TXT)"), 2, 0, 1, 2);
        eingabe(txt, QStringLiteral("txtTXT_0"), QStringLiteral("Text"), 70, 0, 0);
    }

    m_seite1 = seite(QLatin1Char('&') + m.zweiteSeite);
    // Diagnoses and approvals are given the same row, in columns 0 and 1, so the row advances once
    // if either exists. The totals then land in row 1, or in row 0 if the form has neither.
    int zeile = 0;
    if (m.diagnosen)
        diagnosenAufbauen(m_seite1, m_dia, zeile, 0, 1);
    if (m.kostenzusagen)
        kostenzusagenAufbauen(m_seite1, m_skz, zeile, 1);
    if (m.diagnosen || m.kostenzusagen)
        ++zeile;
    betragssummeAufbauen(m_seite1, zeile, 0);
    // The field is hidden and not left out, so AnlegenWerte and FormfelderFüllen can go on setting
    // txtInfo_5 by name.
    if (m.ohneZuzahlung)
        sichtbar({QStringLiteral("txtInfo_5"), QStringLiteral("lblInfo_5")}, false);
}

// Name of the field behind a grid column counted from 1. An explicit feld wins; otherwise the name
// is built with an index from 0, so column 3 of a tag ABC gives txtABC_2. A column out of range is
// not rejected but gets a built name too: 0 gives txtABC_-1.
QString ZeilenFormular::spaltenFeld(int spalte) const
{
    if (spalte >= 1 && spalte <= int(m_merkmale.spalten.size()) && !m_merkmale.spalten[spalte - 1].feld.isEmpty())
        return m_merkmale.spalten[spalte - 1].feld;
    return QStringLiteral("txt") + m_merkmale.tag + QLatin1Char('_') + QString::number(spalte - 1);
}

// Finds the control to show for a segment element. Element c + 1 carries column c, so element 2 is
// the first column; element 1 and numbers past the last column give an empty name. Where the value
// sits in a hidden field, the visible control is returned instead.
QString ZeilenFormular::elementSteuer(int element) const
{
    const int c = element - 1;
    if (c < 1 || c > int(m_merkmale.spalten.size()))
        return QString();
    const Positionsspalte& sp = m_merkmale.spalten[c - 1];
    switch (sp.art) {
    case Art::Code:
        return QStringLiteral("cmbAbrechnungsCode");
    case Art::Tarif:
        return m_merkmale.tarifListe;
    case Art::Datum:
    case Art::Zeit:
    case Art::Auswahl:
        return sp.anzeige;
    default:
        return spaltenFeld(c);
    }
}

// Start values of a new record. The total is preset with a readable zero because
// FormfelderAuslesen writes the BES segment from txtBES_0 in every case.
void ZeilenFormular::AnlegenWerte(const QString& sLE)
{
    setzen(QStringLiteral("txtBES_0"), QStringLiteral("0,00"));
    for (int i = 0; i <= 5; ++i)
        setzen(QStringLiteral("txtInfo_%1").arg(i), QString());
    anbieterVorgaben(sLE, m_merkmale.tarifListe, QStringLiteral("txtSonderTarif"));
}

// Spreads a stored message over the form. Depth 2 holds the segments of a position group, and
// smaller depths those of the message itself. What the form does not know goes to
// GruppenSegmentLesen or SegmentLesen, where derived forms can pick it up.
void ZeilenFormular::FormfelderFüllen(Variant& mvSegmente)
{
    const Formularmerkmale& m = m_merkmale;
    const int n = int(m.spalten.size());
    // Lives outside the callback on purpose: it remembers the row of the latest position, so that
    // the TXT and other segments following it reach the same row. It stays 0 until the first
    // position has been read.
    int zeile = 0;
    durchlaufen(mvSegmente, [&](const Variant& s, int tiefe) {
        const QString tag = S::Tag(s);
        if (tiefe >= 2) {
            if (tiefe == 2 && tag == m.tag) {
                zeile = nächsteZeile(m_positionen);
                for (int c = 1; c <= n; ++c)
                    zelle(m_positionen, zeile, c, S::Text(s, c + 1));
                // Shared beyond this form, and filled just while empty, so the first position read
                // sets it and later ones leave it alone.
                if (section302::ErsterAbrechnungsCode.isEmpty())
                    section302::ErsterAbrechnungsCode = S::Text(s, 2);
                PositionGenommen(zeile, true);
            } else if (tiefe == 2 && tag == QLatin1String("TXT") && m.text && zeile > 0) {
                // Needs a row to write to, hence the test for zeile > 0; a TXT ahead of any
                // position falls through to GruppenSegmentLesen with row 0.
                zelle(m_positionen, zeile, textSpalte(), S::Text(s, 2));
            } else {
                GruppenSegmentLesen(s, zeile);
            }
            return;
        }
        if (tag == QLatin1String("DIA") && m.diagnosen) {
            const int r = nächsteZeile(m_dia.grid);
            for (int c = 1; c <= 2; ++c)
                zelle(m_dia.grid, r, c, S::Text(s, c + 1));
        } else if (tag == QLatin1String("SKZ") && m.kostenzusagen) {
            const int r = nächsteZeile(m_skz.grid);
            for (int c = 1; c <= 3; ++c)
                zelle(m_skz.grid, r, c, S::Text(s, c + 1));
        } else if (tag == QLatin1String("BES")) {
            // The stored total is shown in two places, the input field and txtInfo_4. txtInfo_5 is
            // emptied so that no value of an earlier record remains.
            setzen(QStringLiteral("txtBES_0"), S::Text(s, 2));
            setzen(QStringLiteral("txtInfo_4"), S::Text(s, 2));
            setzen(QStringLiteral("txtInfo_5"), QString());
        } else {
            SegmentLesen(s);
        }
    });
    m_positionen->setTextMatrix(0, 0, QStringLiteral("Nr"));
    // Selects the first data row, as row 0 holds the titles.
    m_positionen->setRow(1);
    NachFüllen();
    // Comes last because the sum is taken from the grid cells, which have to be complete by then.
    GesamtsummeBerechnen();
}

// Counterpart of FormfelderFüllen: one group per grid row, then whatever NachPositionenAuslesen
// adds, then DIA, SKZ and finally BES. The order of the calls is the order of the segments in the
// message.
Variant ZeilenFormular::FormfelderAuslesen()
{
    const Formularmerkmale& m = m_merkmale;
    const int n = int(m.spalten.size());
    // Number of leading columns that decide whether a row counts as filled; 0 or less means all of
    // them. With 3, a row holding nothing but a unit price in column 5 is dropped, unless
    // leereZeilenSchreiben is set.
    const int zählend = m.zählendeSpalten > 0 ? m.zählendeSpalten : n;
    Variant liste = S::Gruppe({});
    for (int r = 1; r < m_positionen->Rows(); ++r) {
        QList<std::pair<int, QString>> w;
        bool gefüllt = false;
        for (int c = 1; c <= n; ++c) {
            // Column c becomes element c + 1, the same shift that FormfelderFüllen undoes when
            // reading.
            w.append({c + 1, zelle(m_positionen, r, c)});
            gefüllt = gefüllt || (c <= zählend && !zelle(m_positionen, r, c).isEmpty());
        }
        if (!gefüllt && !m.leereZeilenSchreiben)
            continue;
        Variant gruppe = S::Gruppe({S::Segment(m.tag, m.schlüssel, m.höchster, w)});
        // The additional segments of the group go either before or after its TXT; exactly one of
        // the two calls runs.
        if (m.textNachKindern)
            GruppeErgänzen(gruppe, r);
        const QString txt = zelle(m_positionen, r, textSpalte());
        // With blankeTexte a text of spaces alone is written; without it such a text counts as
        // empty. Trimming serves the test only: the text itself is written with its spaces.
        if (m.text && !(m.blankeTexte ? txt : txt.trimmed()).isEmpty())
            S::Anhängen(gruppe, S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, txt}}));
        if (!m.textNachKindern)
            GruppeErgänzen(gruppe, r);
        S::Anhängen(liste, gruppe);
    }
    NachPositionenAuslesen(liste);
    if (m.diagnosen)
        diagnosenAnhängen(liste, m_dia);
    // An approval row without its Genehmigungskennzeichen is left out, even if date or kind are
    // filled.
    if (m.kostenzusagen)
        for (int r = 1; r < m_skz.grid->Rows(); ++r)
            if (!zelle(m_skz.grid, r, 1).isEmpty())
                S::Anhängen(liste,
                    S::Segment(QStringLiteral("SKZ"),
                        QStringLiteral("6SKZ"),
                        4,
                        {{2, zelle(m_skz.grid, r, 1)}, {3, zelle(m_skz.grid, r, 2)}, {4, zelle(m_skz.grid, r, 3)}}));
    S::Anhängen(liste, S::Segment(QStringLiteral("BES"), m.besSchlüssel, 7, {{2, text(QStringLiteral("txtBES_0"))}}));
    return liste;
}

// The position number is the one mandatory entry checked here. PositionÜbernehmen asks before it
// changes anything, so a refusal leaves input and grid as they were.
bool ZeilenFormular::PositionPrüfen()
{
    if (!text(spaltenFeld(m_merkmale.positionsSpalte)).isEmpty())
        return true;
    framework::dialog::Meldung(m_merkmale.pflichtMeldung);
    return false;
}

// Moves the input fields into the grid, either over the row loaded by PositionÄndern or into a new
// one, and clears them for the next position.
void ZeilenFormular::PositionÜbernehmen()
{
    const Formularmerkmale& m = m_merkmale;
    if (!PositionPrüfen())
        return;
    QString code;
    // First brings the combo box choices into the hidden fields, so that the loop further down can
    // treat all columns alike and read spaltenFeld(c).
    for (int c = 1; c <= int(m.spalten.size()); ++c) {
        if (m.spalten[c - 1].art == Art::Code) {
            code = schlüssel(QStringLiteral("cmbAbrechnungsCode"));
            setzen(spaltenFeld(c), code);
        } else if (m.spalten[c - 1].art == Art::Tarif) {
            setzen(spaltenFeld(c), tarifkennzeichen(m_merkmale.tarifListe, QStringLiteral("txtSonderTarif")));
        } else if (m.spalten[c - 1].art == Art::Auswahl) {
            setzen(spaltenFeld(c), schlüssel(m.spalten[c - 1].anzeige));
        }
    }
    // Decided before zielZeile(), as an added row would raise Rows() and distort the comparison.
    // With Rows() at 4, including the title row, PositionZeile 3 overwrites a position, while 0 or
    // 4 means a new one.
    const bool neu = PositionZeile < 1 || PositionZeile >= m_positionen->Rows();
    const int zeile = zielZeile(m_positionen, PositionZeile);
    zelle(m_positionen, zeile, 0, QString::number(zeile));
    // Has to run before the next loop, which empties the fields read here.
    if (m.lernen)
        lernen(code,
            text(spaltenFeld(m.positionsSpalte)),
            text(spaltenFeld(m.betragsSpalte)),
            QString(),
            text(QStringLiteral("txtTXT_0")));
    for (int c = 1; c <= int(m.spalten.size()); ++c) {
        D::GridZelleSetzen(m_positionen, c, zeile, text(spaltenFeld(c)));
        setzen(spaltenFeld(c), QString());
        // A combo box is reset by selecting the empty key, other visible fields by clearing their
        // text.
        if (m.spalten[c - 1].art == Art::Auswahl)
            auswählen(m.spalten[c - 1].anzeige, QString());
        else if (!m.spalten[c - 1].anzeige.isEmpty())
            setzen(m.spalten[c - 1].anzeige, QString());
    }
    // An emptied text empties the position's text; it used to keep the earlier one.
    if (m.text) {
        D::GridZelleSetzen(m_positionen, textSpalte(), zeile, text(QStringLiteral("txtTXT_0")));
        setzen(QStringLiteral("txtTXT_0"), QString());
    }
    // With codesBehalten both lists keep their choice for the next position. Their hidden fields
    // are empty by now, but are filled from the lists again at the next call.
    if (!m.codesBehalten) {
        auswählen(QStringLiteral("cmbAbrechnungsCode"), QString());
        auswählen(m_merkmale.tarifListe, QString());
    }
    // Called once the row's cells are complete, so an override can read them.
    PositionGenommen(zeile, neu);
    // Back to 0, so that the next position gets a new row and does not overwrite this one.
    PositionZeile = 0;
    GesamtsummeBerechnen();
}

// Loads the selected row back into the input fields. The grid keeps its row; it is replaced when
// PositionÜbernehmen runs with PositionZeile set.
void ZeilenFormular::PositionÄndern()
{
    const Formularmerkmale& m = m_merkmale;
    // Without a selected data row the first one is taken.
    const int zeile = m_positionen->Row() >= 1 ? m_positionen->Row() : 1;
    for (int c = 1; c <= int(m.spalten.size()); ++c) {
        const Positionsspalte& sp = m.spalten[c - 1];
        const QString wert = zelle(m_positionen, zeile, c);
        // The stored value goes into the column's field unchanged; the branches below derive what
        // the visible control shows from it.
        setzen(spaltenFeld(c), wert);
        if (sp.art == Art::Code)
            auswählen(QStringLiteral("cmbAbrechnungsCode"), wert);
        else if (sp.art == Art::Tarif)
            tarifLaden(m_merkmale.tarifListe, QStringLiteral("txtSonderTarif"), wert);
        else if (sp.art == Art::Datum)
            setzen(sp.anzeige, S::Anzeigedatum(wert));
        else if (sp.art == Art::Zeit)
            setzen(sp.anzeige, D::DatumAnzeigeFormatieren(wert, QStringLiteral("HHMM")));
        else if (sp.art == Art::Auswahl)
            auswählen(sp.anzeige, wert);
    }
    if (m.text)
        setzen(QStringLiteral("txtTXT_0"), zelle(m_positionen, zeile, textSpalte()));
    m_rahmen->setCaption(m.rahmenTitel + QStringLiteral(" Zeile:") + QString::number(zeile));
    PositionZeile = zeile;
}

// Adds quantity times unit price over all rows, each product rounded before it is added, so the
// total matches the sum of the rounded rows.
void ZeilenFormular::GesamtsummeBerechnen()
{
    double summe = 0;
    for (int r = 1; r < m_positionen->Rows(); ++r) {
        bool ok = false;
        double anzahl = zahl(zelle(m_positionen, r, m_merkmale.anzahlSpalte), &ok);
        // A quantity that cannot be read counts as 1: a row with just a unit price of 12.50 adds
        // 12.50. A row without a readable price adds nothing.
        if (!ok)
            anzahl = 1;
        bool b = false;
        const double einzel = zahl(zelle(m_positionen, r, m_merkmale.betragsSpalte), &b);
        if (!b)
            continue;
        // Without centRunden four decimals are kept: 1.25 times 1.3333 is 1.666625 and adds
        // 1.6666.
        summe += m_merkmale.centRunden ? platform::automation::toDouble(Modul::AufCentRunden(einzel * anzahl))
                                       : std::round(einzel * anzahl * 10000.0) / 10000.0;
    }
    setzen(QStringLiteral("txtGesamtsummeGrid"), betrag(summe));
}

// Pairs each key table with the combo box it fills. The table of approval kinds is added only for
// forms with approvals.
QList<std::pair<QString, QString>> ZeilenFormular::Schlüssellisten() const
{
    QList<std::pair<QString, QString>> l {{m_merkmale.codeTabelle, QStringLiteral("cmbAbrechnungsCode")},
        {QStringLiteral("302_TARIFBEREICH"), m_merkmale.tarifListe}};
    if (m_merkmale.kostenzusagen)
        l.append({QStringLiteral("302_ART_GENEHMIGUNG"), QStringLiteral("cmbArtGenehmigung")});
    return l;
}

// Setting the plain title removes the row number that PositionÄndern appended. The variant passed
// in is not used here.
void ZeilenFormular::VarianteEinrichten(const QString&)
{
    m_rahmen->setCaption(m_merkmale.rahmenTitel);
    setzen(QStringLiteral("txtSonderTarif"), QString());
    NachInitialisieren();
}

// Titles follow the order of the member columns, with the text last, because cells are addressed
// by that column number throughout.
void ZeilenFormular::GitterEinrichten()
{
    QStringList titel;
    for (const Positionsspalte& sp : m_merkmale.spalten)
        titel << sp.titel;
    if (m_merkmale.text)
        titel << QStringLiteral("Text");
    gitterAnlegen(m_positionen, titel);
    if (m_merkmale.diagnosen)
        gitterAnlegen(m_dia.grid, {QStringLiteral("Schlüssel"), QStringLiteral("Text")});
    if (m_merkmale.kostenzusagen) {
        gitterAnlegen(m_skz.grid,
            {QStringLiteral("Genehmigungskennzeichen"),
                QStringLiteral("Datum der Genehmigung"),
                QStringLiteral("Art der Genehmigung")});
        // A new message starts with the first kind of approval of the group.
        if (N::StartNachrichtNummer == 0)
            if (auto* c = liste(QStringLiteral("cmbArtGenehmigung")); c && c->ListCount() > 1)
                c->setListIndex(1);
    }
    m_dia.zeile = 0;
    m_skz.zeile = 0;
    auswählen(QStringLiteral("cmbAbrechnungsCode"), QString());
    auswählen(m_merkmale.tarifListe, QString());
}

// Names of the text fields to be emptied. The visible control of an Auswahl column is a combo box
// and therefore left out; its hidden field is included.
QStringList ZeilenFormular::LeereFelder() const
{
    QStringList l;
    for (int c = 1; c <= int(m_merkmale.spalten.size()); ++c) {
        l << spaltenFeld(c);
        if (!m_merkmale.spalten[c - 1].anzeige.isEmpty() && m_merkmale.spalten[c - 1].art != Art::Auswahl)
            l << m_merkmale.spalten[c - 1].anzeige;
    }
    l << QStringLiteral("txtTXT_0") << QStringLiteral("txtBES_0") << QStringLiteral("txtGesamtsummeGrid");
    if (m_merkmale.diagnosen)
        l << QStringLiteral("txtDIA_0") << QStringLiteral("txtDIA_1");
    if (m_merkmale.kostenzusagen)
        l << QStringLiteral("txtSKZ_0") << QStringLiteral("txtSKZ_1") << QStringLiteral("txtSKZ_2")
          << QStringLiteral("txtGenehmigungsDatumAnzeige");
    return l;
}

// Maps a segment tag to its page (0 positions, 1 second page) and its controls. The list is
// ordered by element: the grid stands for element 1, and element e is at index e - 1. With
// Grundspalten, element 4 finds the position number at index 3.
QHash<QString, std::pair<int, QStringList>> ZeilenFormular::Fehlerkarte(int) const
{
    QStringList position {QStringLiteral("grdPositionsnummern")};
    for (int e = 2; e <= int(m_merkmale.spalten.size()) + 1; ++e)
        position << elementSteuer(e);
    QHash<QString, std::pair<int, QStringList>> k {
        {m_merkmale.tag, {0, position}}, {QStringLiteral("BES"), {1, {QStringLiteral("txtBES_0")}}}};
    if (m_merkmale.text)
        k.insert(QStringLiteral("TXT"), {0, {QStringLiteral("grdPositionsnummern"), QStringLiteral("txtTXT_0")}});
    if (m_merkmale.diagnosen)
        k.insert(QStringLiteral("DIA"),
            {1, {QStringLiteral("grdDIA"), QStringLiteral("txtDIA_0"), QStringLiteral("txtDIA_1")}});
    // Names the visible date box and the combo box in place of the hidden txtSKZ_1 and txtSKZ_2.
    if (m_merkmale.kostenzusagen)
        k.insert(QStringLiteral("SKZ"),
            {1,
                {QStringLiteral("grdSKZ"),
                    QStringLiteral("txtSKZ_0"),
                    QStringLiteral("txtGenehmigungsDatumAnzeige"),
                    QStringLiteral("cmbArtGenehmigung")}});
    return k;
}

// The kind of approval is chosen in a combo box, so its key is copied to the hidden field behind
// the third column. Other grids need no preparation, and no entry is refused.
bool ZeilenFormular::VorUntergitter(Eingabegitter& g)
{
    if (&g == &m_skz)
        setzen(QStringLiteral("txtSKZ_2"), schlüssel(QStringLiteral("cmbArtGenehmigung")));
    return true;
}

void ZeilenFormular::NachUntergitter(Eingabegitter& g)
{
    if (&g != &m_skz)
        return;
    setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), QString());
    auto* c = liste(QStringLiteral("cmbArtGenehmigung"));
    // Restores the preset of GitterEinrichten: the second entry for a new message if there is one,
    // otherwise the first.
    if (c)
        c->setListIndex(N::StartNachrichtNummer == 0 && c->ListCount() > 1 ? 1 : 0);
}

// The first name has to match the frame created in the constructor. Names are listed whether or
// not this form has the frame; frmTXT, for one, exists only with text.
QStringList ZeilenFormular::rahmenNamen() const
{
    QStringList l {QStringLiteral("frm") + m_merkmale.tag,
        QStringLiteral("frmTXT"),
        QStringLiteral("frmBES"),
        QStringLiteral("frmDIA"),
        QStringLiteral("frmSKZ"),
        QStringLiteral("cmdPOSÜbernehmen"),
        QStringLiteral("cmdPOSÄndern"),
        QStringLiteral("cmdPOSLöschen"),
        QStringLiteral("cmdGesamtsummeÜbernehmen")};
    return l;
}

// Builds the VAT frame for derived forms. The typed rate is mirrored into the hidden txtMWS_0 on
// each change.
void ZeilenFormular::mehrwertsteuerAufbauen(
    QWidget* seite, const QString& name, int zeile, const QString& kennzeichen, const QString& betrag)
{
    Frame* mws = rahmen(seite, name, QStringLiteral("Mehrwertsteuer (MWS)"), zeile, 0);
    versteckt(mws, QStringLiteral("txtMWS_0"), 5);
    auswahl(mws, QStringLiteral("cmbMWST"), kennzeichen, 0, 0);
    auto* satz = eingabe(mws, QStringLiteral("txtMWSSatz"), QStringLiteral("Mehrwertsteuersatz"), 5, 0, 1);
    eingabe(mws, QStringLiteral("txtMWS_1"), betrag, 14, 0, 2);
    betragsfeld(QStringLiteral("txtMWS_1"));
    betragsfeld(QStringLiteral("txtMWSSatz"));
    connect(satz, &TextBox::Change, this, [this, satz] { setzen(QStringLiteral("txtMWS_0"), satz->Text()); });
    // Pads with one zero and keeps the last five characters: 7,00 becomes 07,00, while 19,00 stays
    // as it is. An empty rate is left empty, as it would otherwise turn into 0.
    connect(satz, &TextBox::LostFocus, this, [satz] {
        if (!satz->Text().isEmpty())
            satz->setText((QStringLiteral("0") + satz->Text()).right(5));
    });
}

// The element order depends on the format version: from 16 on the amount is element 3 and the rate
// element 4, before that the rate is element 2 and the amount element 3. Code reading the segment
// has to make the same distinction.
Variant ZeilenFormular::mwsSegment(const QString& satz, const QString& betrag) const
{
    return Formatversion >= 16
        ? S::Segment(QStringLiteral("MWS"), QStringLiteral("6MWS16"), 4, {{3, betrag}, {4, satz}})
        : S::Segment(QStringLiteral("MWS"), QStringLiteral("6MWS"), 4, {{2, satz}, {3, betrag}});
}

// Input for a single approval held in fields, in contrast to the approval grid m_skz. The last two
// numbers place the combo box inside the frame; länge is the size of its hidden key.
void ZeilenFormular::kostenzusageAufbauen(QWidget* seite,
    const QString& name,
    const QString& datum,
    int länge,
    int zeile,
    int spalte,
    int artZeile,
    int artSpalte)
{
    Frame* skz = rahmen(seite, name, QStringLiteral("Kostenzusage (SKZ)"), zeile, spalte, 1, 2);
    eingabe(skz, QStringLiteral("txtSKZ_0"), QStringLiteral("Genehmigungskennzeichen"), 20, 0, 0);
    datumsfeld(skz,
        QStringLiteral("txtGenehmigungsDatumAnzeige"),
        QStringLiteral("txtSKZ_1"),
        QStringLiteral("yyyymmdd"),
        datum,
        0,
        1);
    versteckt(skz, QStringLiteral("txtSKZ_2"), länge);
    auswahl(skz, QStringLiteral("cmbArtGenehmigung"), QStringLiteral("Art der Genehmigung"), artZeile, artSpalte);
}

// Fills the fields of kostenzusageAufbauen. Date and kind are set twice, once as the stored value
// and once in the control the user sees.
void ZeilenFormular::kostenzusageLesen(const Variant& s)
{
    setzen(QStringLiteral("txtSKZ_0"), S::Text(s, 2));
    setzen(QStringLiteral("txtSKZ_1"), S::Text(s, 3));
    setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), S::Anzeigedatum(S::Text(s, 3)));
    setzen(QStringLiteral("txtSKZ_2"), S::Text(s, 4));
    auswählen(QStringLiteral("cmbArtGenehmigung"), S::Text(s, 4));
}

// Adds one row to the diagnosis grid per call, with the same mapping as the DIA branch of
// FormfelderFüllen but without testing the diagnosen member.
void ZeilenFormular::diagnoseLesen(const Variant& s)
{
    const int r = nächsteZeile(m_dia.grid);
    zelle(m_dia.grid, r, 1, S::Text(s, 2));
    zelle(m_dia.grid, r, 2, S::Text(s, 3));
}

// Proposes a key from the sum in the given field: 10.00 selects "3", exactly 0 selects "0". A
// negative or unreadable sum proposes nothing.
void ZeilenFormular::zuzahlungskennzeichenVorschlagen(const QString& summenFeld)
{
    if (!Initialisiert)
        return;
    auto* c = liste(QStringLiteral("cmbZuzahlungskennzeichen"));
    // An index above 0 is a choice already made, which the proposal must not overwrite.
    if (!c || c->ListIndex() > 0)
        return;
    bool ok = false;
    const double summe = zahl(text(summenFeld), &ok);
    if (!ok || summe < 0)
        return;
    auswählen(QStringLiteral("cmbZuzahlungskennzeichen"), summe > 0 ? QStringLiteral("3") : QStringLiteral("0"));
}

} // namespace otherprov
