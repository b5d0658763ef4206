// SPDX-License-Identifier: GPL-3.0-or-later
// Record form P: care planning ("gesundheitliche Versorgungsplanung").
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace otherprov
{

namespace S = section302::Segmente;
using Art = Positionsspalte::Art;
using platform::ui::Frame;

namespace
{

// Builds the entry form for EGV positions, each with its own list of texts, and for IBP records on
// a second page. merkmaleP gives the base class its columns and keys, and FrmSLLA06P adds the two
// extra frames and overrides the hooks. Loading sorts TXT segments into m_texte by position row
// and IBP segments into their grid; FormfelderAuslesen turns both back into segments. m_texte runs
// parallel to the position grid, row n at index n - 1, so PositionGenommen and PositionEntfernt
// have to follow the rows. Texts entered before a position exists wait in m_offeneTexte.
Formularmerkmale merkmaleP()
{
    Formularmerkmale m;
    m.buchstabe = QStringLiteral("P");
    m.beschriftung = QStringLiteral("Daten gesundheitliche Versorgungsplanung (");
    m.tag = QStringLiteral("EGV");
    m.schlüssel = QStringLiteral("6EGV13");
    // Seven grid columns go to fields 2 to 8, so 8 is the highest field. FormfelderAuslesen
    // repeats the tag, the key and this number as literals; change them together.
    m.höchster = 8;
    m.rahmenTitel = QStringLiteral("Einzelfallnachweis (EGV)");
    m.spalten = Grundspalten();
    m.spalten << QList<Positionsspalte> {{QStringLiteral("Datum LE von"),
                                             QStringLiteral("Datum LE von"),
                                             8,
                                             Art::Datum,
                                             QStringLiteral("txtDatumVonAnzeigeEGV")},
        {QStringLiteral("Datum LE bis"),
            QStringLiteral("Datum LE bis"),
            8,
            Art::Datum,
            QStringLiteral("txtDatumBisAnzeigeEGV")}};
    // The texts are a list of their own per position.
    m.text = false;
    m.codeTabelle = QStringLiteral("302_ABRECHNUNGSCODE_P");
    m.diagnosen = false;
    m.kostenzusagen = false;
    // These are grid columns counted from 1: count and quantity share column 4, and 6 is "Datum LE
    // von", the first column added behind the base ones.
    m.rollen.anzahl = 4;
    m.rollen.menge = 4;
    m.rollen.datum = 6;
    return m;
}

/// Care planning: positions (EGV) with any number of texts each, counselling records (IBP).
class FrmSLLA06P final : public ZeilenFormular
{
public:
    FrmSLLA06P()
        : ZeilenFormular(merkmaleP())
    {
        Frame* txt = rahmen(ersteSeite(), QStringLiteral("frmTXT"), QStringLiteral("Text(TXT)"), 0, 2);
        m_txt.grid = gitter(txt, QStringLiteral("grdTXT"), 0, 0, 3);
        eingabe(txt, QStringLiteral("txtTXT_0"), QStringLiteral("Text"), 70, 1, 0);
        knopf(txt, QStringLiteral("cmdTXTÜbernehmen"), QStringLiteral("&Übernehmen"), 4, 0);
        knopf(txt, QStringLiteral("cmdTXTÄndern"), QStringLiteral("&Ändern"), 4, 1);
        knopf(txt, QStringLiteral("cmdTXTLöschen"), QStringLiteral("L&öschen"), 4, 2);
        // The text buttons are wired by hand instead of through untergitterKnöpfe, because each
        // action has to change the list of the shown position along with the grid. steuer finds
        // controls by name, so they must be created first.
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdTXTÜbernehmen")),
            &platform::ui::CommandButton::Click,
            this,
            [this] { textÜbernehmen(); });
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdTXTÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            [this] { textÄndern(); });
        connect(m_txt.grid, &platform::ui::Grid::DblClick, this, [this] { textÄndern(); });
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdTXTLöschen")),
            &platform::ui::CommandButton::Click,
            this,
            [this] { textLöschen(); });
        // Row 0 is the header; a click there counts as row 1.
        connect(m_positionen, &platform::ui::Grid::Click, this, [this] {
            TXTAnzeigen(m_positionen->Row() >= 1 ? m_positionen->Row() : 1);
        });

        Frame* ibp = rahmen(
            zweiteSeite(), QStringLiteral("frmIBP"), QStringLiteral("Information Beratungsprozess (IBP)"), 0, 0, 1, 2);
        m_ibp.grid = gitter(ibp, QStringLiteral("grdIBP"), 0, 0, 4);
        versteckt(ibp, QStringLiteral("txtIBP_0"), 9);
        auswahl(ibp, QStringLiteral("cmbArtBeratung"), QStringLiteral("Art Beratungsprozess"), 1, 0);
        datumsfeld(ibp,
            QStringLiteral("txtBeginnDatumAnzeigeIBP"),
            QStringLiteral("txtIBP_1"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Beginn Beratung"),
            1,
            1);
        datumsfeld(ibp,
            QStringLiteral("txtEndeDatumAnzeigeIBP"),
            QStringLiteral("txtIBP_2"),
            QStringLiteral("yyyymmdd"),
            QStringLiteral("Ende Beratung"),
            1,
            2);
        eingabe(ibp, QStringLiteral("txtIBP_3"), QStringLiteral("Anzahl Gespräche"), 6, 1, 3);
        eingabe(ibp, QStringLiteral("txtIBP_4"), QStringLiteral("Name des Beraters"), 70, 2, 0);
        // Ties txtIBP_0 to txtIBP_4 to columns 1 to 5. FormfelderAuslesen shifts once more, so
        // txtIBP_3 sits in column 4 and ends up in field 5.
        for (int i = 0; i <= 4; ++i)
            m_ibp.spalten.append({i + 1, Feldname("txtIBP", i)});
        untergitterKnöpfe(ibp, m_ibp, QStringLiteral("IBP"), 7);
        // "&Ändern" also sets the kind's combo and the two date displays and names the row.
        auto ibpLaden = [this, ibp] {
            if (!Initialisiert || m_ibp.zeile < 1)
                return;
            auswählen(QStringLiteral("cmbArtBeratung"), text(QStringLiteral("txtIBP_0")));
            setzen(QStringLiteral("txtBeginnDatumAnzeigeIBP"), S::Anzeigedatum(text(QStringLiteral("txtIBP_1"))));
            setzen(QStringLiteral("txtEndeDatumAnzeigeIBP"), S::Anzeigedatum(text(QStringLiteral("txtIBP_2"))));
            ibp->setCaption(QStringLiteral("Information Beratung (IBP) Zeile:") + QString::number(m_ibp.zeile));
        };
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdIBPÄndern")),
            &platform::ui::CommandButton::Click,
            this,
            ibpLaden);
        connect(m_ibp.grid, &platform::ui::Grid::DblClick, this, ibpLaden);
    }

    void FormfelderFüllen(Variant& mvSegmente) override
    {
        // While this is set, PositionGenommen only makes room for the texts. Loaded positions thus
        // neither use up the open texts nor redraw the text grid row by row; NachFüllen shows the
        // result once.
        m_füllen = true;
        ZeilenFormular::FormfelderFüllen(mvSegmente);
        m_füllen = false;
    }

    Variant FormfelderAuslesen() override
    {
        Variant liste = S::Gruppe({});
        // No position taken: no position group.
        const int positionen = belegt(m_positionen) ? m_positionen->Rows() - 1 : 0;
        for (int r = 1; r <= positionen; ++r) {
            QList<std::pair<int, QString>> w;
            bool werte = false;
            for (int c = 1; c <= 7; ++c) {
                w.append({c + 1, zelle(m_positionen, r, c)});
                // Only columns 1 to 5 decide whether a row has content; the two dates in columns 6
                // and 7 are written along but do not count.
                werte = werte || (c <= 5 && !zelle(m_positionen, r, c).isEmpty());
            }
            Variant gruppe = S::Gruppe({});
            // The first position gets its EGV even without values. A later row with columns 1 to 5
            // empty gets none, though its texts are still written.
            if (r == 1 || werte)
                S::Anhängen(gruppe, S::Segment(QStringLiteral("EGV"), QStringLiteral("6EGV13"), 8, w));
            // value() gives an empty list for an index out of range, so a row without a text list
            // needs no check of its own.
            for (const QString& t : m_texte.value(r - 1))
                S::Anhängen(gruppe, S::Segment(QStringLiteral("TXT"), QStringLiteral("6TXT"), 2, {{2, t}}));
            S::Anhängen(liste, gruppe);
        }
        for (int r = 1; r < m_ibp.grid->Rows(); ++r) {
            QList<std::pair<int, QString>> w;
            bool werte = false;
            for (int c = 1; c <= 5; ++c) {
                w.append({c + 1, zelle(m_ibp.grid, r, c)});
                // The kind in column 1 does not count: a row holding nothing else produces no IBP
                // segment.
                werte = werte || (c >= 2 && !zelle(m_ibp.grid, r, c).isEmpty());
            }
            if (werte)
                S::Anhängen(liste, S::Segment(QStringLiteral("IBP"), QStringLiteral("6IBP13"), 6, w));
        }
        // BES is written exactly once and last, even when there are no positions or IBP rows.
        S::Anhängen(liste,
            S::Segment(QStringLiteral("BES"), QStringLiteral("6BES6A"), 7, {{2, text(QStringLiteral("txtBES_0"))}}));
        return liste;
    }

    /// The texts of a position in `grdTXT`; 0 or a row beyond the positions shows none.
    void TXTAnzeigen(int position)
    {
        gitterAnlegen(m_txt.grid, {QStringLiteral("Text")});
        // Dropping the row also cancels a pending change, since textÜbernehmen replaces a text
        // only when m_textÄndern is set and the row is at least 1.
        m_txt.zeile = 0;
        if (position < 1 || position > m_texte.size()) {
            // With 0, gezeigteTexte falls back to m_offeneTexte, so texts entered from here on
            // wait for the next new position.
            m_textPosition = 0;
            return;
        }
        m_textPosition = position;
        for (const QString& t : m_texte[position - 1])
            zelle(m_txt.grid, nächsteZeile(m_txt.grid), 1, t);
        setzen(QStringLiteral("txtTXT_0"), QString());
    }

    /// The texts of the positions, one list per position row.
    QList<QStringList> m_texte;
    /// The texts entered before a position exists, for the next new position.
    QStringList m_offeneTexte;
    /// The position whose texts `grdTXT` shows (0: the open texts).
    int m_textPosition = 0;

protected:
    // Appends to the list of the position row, which keeps the texts in segment order. The list
    // must already exist through PositionGenommen; a TXT for a row without one is dropped.
    void GruppenSegmentLesen(const Variant& s, int zeile) override
    {
        if (S::Tag(s) == QLatin1String("TXT") && zeile >= 1 && zeile <= m_texte.size())
            m_texte[zeile - 1] << S::Text(s, 2);
    }
    void SegmentLesen(const Variant& s) override
    {
        if (S::Tag(s) != QLatin1String("IBP"))
            return;
        // Reverses the shift of FormfelderAuslesen: fields 2 to 6 go to columns 1 to 5.
        const int r = nächsteZeile(m_ibp.grid);
        for (int c = 1; c <= 5; ++c)
            zelle(m_ibp.grid, r, c, S::Text(s, c + 1));
    }
    // Expects a row number from 1 up, as the row is used as index zeile - 1.
    void PositionGenommen(int zeile, bool neu) override
    {
        // Fills gaps with empty lists: with one list present and row 3 taken, two are appended. An
        // existing row keeps its texts.
        while (m_texte.size() < zeile)
            m_texte.append(QStringList {});
        // A new position takes the texts entered for it, not those of the position shown.
        if (neu && !m_füllen && m_textPosition == 0) {
            m_texte[zeile - 1] = m_offeneTexte;
            m_offeneTexte.clear();
            TXTAnzeigen(zeile);
        }
    }
    // Removing the list at the same index moves the later ones up with their rows; otherwise each
    // following position would show and save the texts of its predecessor.
    void PositionEntfernt(int zeile) override
    {
        if (zeile >= 1 && zeile <= m_texte.size())
            m_texte.removeAt(zeile - 1);
        // Without a taken position no text list may remain, or the next new position would inherit
        // it.
        if (!belegt(m_positionen))
            m_texte.clear();
        TXTAnzeigen(m_texte.isEmpty() ? 0 : 1);
    }
    void NachFüllen() override { TXTAnzeigen(m_texte.isEmpty() ? 0 : 1); }
    void NachInitialisieren() override
    {
        // The markers of another message's rows do not survive.
        m_texte.clear();
        // Open texts go too, so that they cannot slip into the first new position of the next
        // message.
        m_offeneTexte.clear();
        m_textPosition = 0;
        m_textÄndern = false;
        m_ibp.zeile = 0;
        m_txt.zeile = 0;
    }
    void GitterEinrichten() override
    {
        ZeilenFormular::GitterEinrichten();
        gitterAnlegen(m_txt.grid, {QStringLiteral("Text")});
        gitterAnlegen(m_ibp.grid,
            {QStringLiteral("Art Beratungsprozess"),
                QStringLiteral("Beginn Beratung"),
                QStringLiteral("Ende Beratung"),
                QStringLiteral("Anzahl Gespräche"),
                QStringLiteral("Name Berater")});
        // The combo is not among LeereFelder, so its selection is reset here.
        auswählen(QStringLiteral("cmbArtBeratung"), QString());
    }
    QList<std::pair<QString, QString>> Schlüssellisten() const override
    {
        auto l = ZeilenFormular::Schlüssellisten();
        l.prepend({QStringLiteral("ART_DER_BERATUNG"), QStringLiteral("cmbArtBeratung")});
        return l;
    }
    QStringList LeereFelder() const override
    {
        QStringList l = ZeilenFormular::LeereFelder();
        for (int i = 0; i <= 4; ++i)
            l << Feldname("txtIBP", i);
        l << QStringLiteral("txtBeginnDatumAnzeigeIBP") << QStringLiteral("txtEndeDatumAnzeigeIBP");
        return l;
    }
    // Checks and prepares an IBP row before it is taken; other grids pass unchecked.
    bool VorUntergitter(Eingabegitter& g) override
    {
        if (&g != &m_ibp)
            return true;
        if (!Initialisiert)
            return false;
        if (schlüssel(QStringLiteral("cmbArtBeratung")).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Art der Beratung ist zu füllen!"));
            return false;
        }
        // Column 1 is fed from the hidden txtIBP_0, not from the combo, so the selected key has to
        // be copied before the row is written.
        setzen(QStringLiteral("txtIBP_0"), schlüssel(QStringLiteral("cmbArtBeratung")));
        return true;
    }
    // Clears the three controls that are not tied to a grid column and would otherwise still show
    // the values of the row just handled.
    void NachUntergitter(Eingabegitter& g) override
    {
        if (&g != &m_ibp)
            return;
        auswählen(QStringLiteral("cmbArtBeratung"), QString());
        setzen(QStringLiteral("txtBeginnDatumAnzeigeIBP"), QString());
        setzen(QStringLiteral("txtEndeDatumAnzeigeIBP"), QString());
    }
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override
    {
        auto k = ZeilenFormular::Fehlerkarte(version);
        // The number is the page holding the controls: 0 for the first with the texts, 1 for the
        // second with IBP.
        k.insert(QStringLiteral("TXT"), {0, {QStringLiteral("grdTXT"), QStringLiteral("txtTXT_0")}});
        k.insert(QStringLiteral("IBP"),
            {1,
                {QStringLiteral("grdIBP"),
                    QStringLiteral("cmbArtBeratung"),
                    QStringLiteral("txtBeginnDatumAnzeigeIBP"),
                    QStringLiteral("txtEndeDatumAnzeigeIBP"),
                    QStringLiteral("txtIBP_3"),
                    QStringLiteral("txtIBP_4")}});
        return k;
    }
    QStringList rahmenNamen() const override { return ZeilenFormular::rahmenNamen() << QStringLiteral("frmIBP"); }

private:
    // Returns the live list, so changes reach m_texte or m_offeneTexte directly. Use the reference
    // at once: adding or removing positions can invalidate it.
    QStringList& gezeigteTexte()
    {
        return m_textPosition >= 1 && m_textPosition <= m_texte.size() ? m_texte[m_textPosition - 1] : m_offeneTexte;
    }
    void textÜbernehmen()
    {
        const QString t = text(QStringLiteral("txtTXT_0"));
        QStringList& liste = gezeigteTexte();
        // A change writes to grid and list alike: grid row 2 is liste[1]. Without a pending change
        // the text is appended to both.
        if (m_textÄndern && m_txt.zeile >= 1) {
            zelle(m_txt.grid, m_txt.zeile, 1, t);
            if (m_txt.zeile <= liste.size())
                liste[m_txt.zeile - 1] = t;
        } else {
            liste << t;
            const int r = zielZeile(m_txt.grid, 0);
            // Column 0 carries the visible row number.
            zelle(m_txt.grid, r, 0, QString::number(r));
            zelle(m_txt.grid, r, 1, t);
        }
        m_textÄndern = false;
        m_txt.zeile = 0;
        setzen(QStringLiteral("txtTXT_0"), QString());
    }
    // Only copies the text into the entry field and remembers its row; grid and list stay as they
    // are until textÜbernehmen runs.
    void textÄndern()
    {
        if (!Initialisiert)
            return;
        m_txt.zeile = m_txt.grid->Row() >= 1 ? m_txt.grid->Row() : 1;
        m_textÄndern = true;
        setzen(QStringLiteral("txtTXT_0"), zelle(m_txt.grid, m_txt.zeile, 1));
    }
    // Removes the text from list and grid together so that row r keeps matching index r - 1.
    void textLöschen()
    {
        const int r = m_txt.grid->Row() >= 1 ? m_txt.grid->Row() : 1;
        QStringList& liste = gezeigteTexte();
        if (r <= liste.size())
            liste.removeAt(r - 1);
        zeileEntfernen(m_txt.grid, r);
        // A row remembered for a change could point to a different text after the removal, so the
        // change is dropped.
        m_textÄndern = false;
        m_txt.zeile = 0;
    }

    Eingabegitter m_txt;
    Eingabegitter m_ibp;
    // Takes effect only together with an m_txt.zeile of at least 1.
    bool m_textÄndern = false;
    bool m_füllen = false;
};

} // namespace

// Returns a new form without setting an owner; its lifetime is up to the caller.
SatzFormular* FormularP()
{
    return new FrmSLLA06P();
}

} // namespace otherprov
