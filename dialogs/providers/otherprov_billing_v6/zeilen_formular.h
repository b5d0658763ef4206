// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"

namespace otherprov
{

/// A column of the position grid and its entry control: column c is element c + 1 of the
/// position segment.
struct Positionsspalte
{
    enum class Art {
        Text,
        Betrag,
        /// The billing code from `cmbAbrechnungsCode`.
        Code,
        /// The tariff area from `cmbTarifkennzeichen` followed by `txtSonderTarif`.
        Tarif,
        /// A date shown in the display box `anzeige`, stored "yyyymmdd".
        Datum,
        /// A time shown in the display box `anzeige`, stored "hhmm".
        Zeit,
        /// The key chosen in the combo `anzeige`.
        Auswahl,
    };
    Positionsspalte(
        QString titel_, QString beschriftung_, int länge_, Art art_, QString anzeige_ = {}, QString feld_ = {})
        : titel(std::move(titel_))
        , beschriftung(std::move(beschriftung_))
        , länge(länge_)
        , art(art_)
        , anzeige(std::move(anzeige_))
        , feld(std::move(feld_))
    { }
    QString titel;
    QString beschriftung;
    int länge = 0;
    Art art = Art::Text;
    QString anzeige;
    /// The entry field, when it is not "txt" + tag + "_" + (column - 1).
    QString feld;
};

/// The first five columns most position segments share: billing code, tariff code, position
/// number, count and unit amount.
QList<Positionsspalte> Grundspalten(int positionsLänge = 10);

/// What a record form of one position segment per grid row is made of: one row of the member
/// table of the record forms.
struct Formularmerkmale
{
    QString buchstabe;
    /// The caption's beginning up to the variant ("Daten Kurzzeitpflege(").
    QString beschriftung;
    /// Tag, structure key and highest element of the position segment; its entry fields are
    /// "txt" + tag + "_0" …
    QString tag;
    QString schlüssel;
    int höchster = 0;
    QString rahmenTitel;
    QList<Positionsspalte> spalten;
    /// The text (TXT) of a position as the column after the segment's columns; written after
    /// the position's child records instead of before them.
    bool text = true;
    bool textNachKindern = false;
    /// A text of blanks only is written as well (else a text counts once trimmed; it is
    /// written as typed either way).
    bool blankeTexte = false;
    /// The message of a position without position number.
    QString pflichtMeldung = QStringLiteral("Positionsnummer ist zu füllen!");
    /// Whether "&Übernehmen" learns the position; what leaving the position number proposes.
    bool lernen = true;
    bool vorschlagText = true;
    bool vorschlagBetrag = false;
    /// Rounding of a position's amount: to the cent, or the currency type's four decimals.
    bool centRunden = false;
    /// The key table of the billing codes; the structure key of the amount totals.
    QString codeTabelle;
    QString besSchlüssel = QStringLiteral("6BES6A");
    /// The second page: its title, whether it holds diagnoses and cost approvals.
    QString zweiteSeite = QStringLiteral("Zuzahlung");
    bool diagnosen = true;
    bool kostenzusagen = true;
    /// Also an empty grid row is written as a position; else a row counts as filled by its
    /// columns 1 to `zählendeSpalten` (0: all).
    bool leereZeilenSchreiben = true;
    int zählendeSpalten = 0;
    /// The name of the tariff-area combo.
    QString tarifListe = QStringLiteral("cmbTarifkennzeichen");
    /// The billing code and the tariff stay chosen for the next position.
    bool codesBehalten = false;
    /// The grid columns of the position number, the count and the unit amount.
    int positionsSpalte = 3;
    int anzahlSpalte = 4;
    int betragsSpalte = 5;
    /// The header has no co-payment box.
    bool ohneZuzahlung = false;
    Spaltenrollen rollen;
};

/// A record form whose positions are one segment each, with an optional text, beside the
/// diagnoses, cost approvals and amount totals of the message: the position grid and its
/// entry fields are laid out from the form's `Formularmerkmale`. Forms with child records of a
/// position derive and add them through the hooks.
class ZeilenFormular : public SatzFormular
{
public:
    explicit ZeilenFormular(Formularmerkmale merkmale);

    void AnlegenWerte(const QString& sLE) override;
    void FormfelderFüllen(Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void ObjektÖffnen() override { rahmenSperren(rahmenNamen(), false); }
    void ObjektSchließen() override { rahmenSperren(rahmenNamen(), true); }
    void PositionÜbernehmen() override;
    void PositionÄndern() override;
    void GesamtsummeBerechnen() override;

    /// The name of the entry field of grid column c ("txtEHP_0" for column 1).
    QString spaltenFeld(int spalte) const;
    int textSpalte() const { return int(m_merkmale.spalten.size()) + 1; }

protected:
    /// The page the position frame lies on; its grid row under the frame.
    QWidget* ersteSeite() const { return m_seite0; }
    QWidget* zweiteSeite() const { return m_seite1; }
    platform::ui::Frame* positionsRahmen() const { return m_rahmen; }

    /// The checks of a position before it is taken; false: nothing is taken.
    virtual bool PositionPrüfen();

    // Hooks for the child records of a position.
    /// A segment of a nested group other than the position and its text; `zeile` the row of
    /// the last position read (0: none yet).
    virtual void GruppenSegmentLesen(const Variant&, int) { }
    /// A segment inside a top-level group that the form itself does not read.
    virtual void SegmentLesen(const Variant&) { }
    /// The child segments of the position in row `zeile`, appended to its group.
    virtual void GruppeErgänzen(Variant&, int) { }
    /// Items after the positions, before the diagnoses.
    virtual void NachPositionenAuslesen(Variant&) { }
    /// A position row was taken (new: appended) or deleted.
    virtual void PositionGenommen(int, bool) { }
    void NachPositionLöschen(int zeile) override
    {
        PositionEntfernt(zeile);
        GesamtsummeBerechnen();
    }
    virtual void PositionEntfernt(int) { }
    virtual void NachFüllen() { }
    virtual void NachInitialisieren() { }

    QList<std::pair<QString, QString>> Schlüssellisten() const override;
    void VarianteEinrichten(const QString& variante) override;
    void GitterEinrichten() override;
    QStringList LeereFelder() const override;
    Spaltenrollen Rollen() const override { return m_merkmale.rollen; }
    QHash<QString, std::pair<int, QStringList>> Fehlerkarte(int version) const override;
    bool VorUntergitter(Eingabegitter& g) override;
    void NachUntergitter(Eingabegitter& g) override;
    virtual QStringList rahmenNamen() const;

    /// The frame of a position's tax: the indicator `cmbMWST` over `txtMWS_0` before version 16,
    /// the rate `txtMWSSatz` (typed 7 becomes 07,00) from it, the amount `txtMWS_1`.
    void mehrwertsteuerAufbauen(
        QWidget* seite, const QString& name, int zeile, const QString& kennzeichen, const QString& betrag);
    /// The tax segment of a position: "6MWS" with the indicator, or "6MWS16" with the rate.
    Variant mwsSegment(const QString& satz, const QString& betrag) const;
    /// The single cost approval of the forms with one (its frame, and reading it).
    void kostenzusageAufbauen(QWidget* seite,
        const QString& name,
        const QString& datum,
        int länge,
        int zeile,
        int spalte,
        int artZeile,
        int artSpalte);
    void kostenzusageLesen(const Variant& segment);
    /// A diagnosis segment into the next row of `grdDIA`.
    void diagnoseLesen(const Variant& segment);
    /// A co-payment total in `summenFeld` selects the co-payment indicator while none is chosen:
    /// "3" above 0, "0" at 0.
    void zuzahlungskennzeichenVorschlagen(const QString& summenFeld);

    /// The control of element e of the position segment (the display box of a date, the combo
    /// of a code).
    QString elementSteuer(int element) const;

    Formularmerkmale m_merkmale;
    QWidget* m_seite0 = nullptr;
    QWidget* m_seite1 = nullptr;
    platform::ui::Frame* m_rahmen = nullptr;
    Eingabegitter m_dia;
    Eingabegitter m_skz;
};

SatzFormular* FormularE();
SatzFormular* FormularF();
SatzFormular* FormularGN();
SatzFormular* FormularO();
SatzFormular* FormularP();
SatzFormular* FormularQ();
SatzFormular* FormularR();
SatzFormular* FormularS();

} // namespace otherprov
