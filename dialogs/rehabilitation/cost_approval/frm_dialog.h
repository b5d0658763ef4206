// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"
#include "framework/message/feld_karte.h"
#include "platform/automation/variant.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace quarzel01
{

using platform::automation::Variant;

/// The cost approval the payer sends to the clinic (MEDR01): the header with the reason, the
/// participants, the patient, the clinic, the approval data, the payer and the free text, the
/// attachments ("4DKX"), the document reference ("4DOK") and the errors ("FHL"). Everything the
/// family shares comes from the rehabilitation main form.
class frmDialog final : public Quarzel::QuarzelHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The values of the cost-approval dialog for the shared main form.
    static Quarzel::RehaDialogWerte Werte();

    QString msObjekt() const override;
    QString msDialogName() const override;
    void KeinObjektMeldung() override;

    void ObjektInitialisieren() override;
    /// The controls and page of an error position ("BGM01", "PNA37(ANSPRUCHSBERECHTIGTER)",
    /// "RCS02" …; without case): [[Empty, page], controls …], a grid with its editors after it, an
    /// address row as [grid index, the address grids, row] and its editor field; a dropped or
    /// unknown position is told ("Segm  " + name + …) and gives page 9 with the numbers 1 to 5.
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;

    /// The key of the chosen entry into the combo's field: entry 0 gives "", an entry without
    /// "; " its first character. The identifier of a requirement first switches the key table
    /// of the requirement combo.
    void cmbAuswahl_Click(int index);
    void txtAnlassNachricht_Change();

    /// The field groups G1 to G18 and the pages shown by the reason.
    void AnsichtAlleFelder();
    void AnsichtAnlass11();
    void AnsichtAnlass18();
    void AnsichtAnlass50();
    /// The key table of the requirement combo for an identifier ("A01" …); "" for one the
    /// table does not list.
    static QString AnforderungsTabelle(const QString& kennzeichner);

    /// The row editors of the requirements and the diagnoses.
    void cmdAnfBed_Click();
    void grdAnfBed_DblClick();
    void cmdDiagnose_Click();
    void grdDiagnose_DblClick();

    /// The document reference of the message read ("4DOK"), written back unchanged.
    QString Dokumentverweis() const { return m_dokument; }

    /// The children's segment groups by child row (element 0 stays empty): element k holds
    /// [Null, the child's "4KND", its "4CIDI" …]; [Null, [Null], …] for diagnoses taken over
    /// before their child.
    const Variant& KinderSegmente() const { return m_kinder; }
    /// Empties the companion editor and shows the diagnoses of child `kind` in `grdDIAKND`.
    void KinderDiagnosenAnzeigen(int kind);
    void cmdKNDÄndern_Click();
    void cmdKNDÜbernehmen_Click();
    void cmdDIAKNDÄndern_Click();
    void cmdDIAKNDÜbernehmen_Click();

    /// Both address grids laid out: persons (kinds 1 to 5) and institutions (kinds 6 to 9).
    void AdressGridsInitialisieren();
    /// The nine values of person kind `art` (1 to 9) in elements 1 to 9: first name (line 1),
    /// surname (line 2), name addition, title, street, address addition, town, postcode, country
    /// key.
    Variant AdressZeileLesen(int art) const;
    /// A received "PNA" (names) or "ADR" (address) segment into the row of person kind `art`.
    void AdresseAusSegment(int art, const QString& tag, const Variant& segment);
    /// The person kind (1 to 9) of a person group's structure key ("4PNBR" …), 0 for others.
    static int PersonenArt(const QString& schlüssel);
    void grdAdressinformationen_Click(int index);
    void grdAdressinformationen_DblClick(int index);
    void cmdAdressinformationen_Click();
    void cmdAdressInfoLöschen_Click();

    /// The companions: 0 loads the chosen row, 1 deletes it, 2 takes the editor over.
    void cmdVRSB_Click(int index);
    void cmdLZEÄndern_Click();
    void cmdLZEÜbernehmen_Click();

    std::unique_ptr<Ui::frmDialog> ui;
    framework::message::Feldkarte karte;

protected:
    void AnlassGeändert() override { txtAnlassNachricht_Change(); }
    /// F3 takes the row of the requirements (page 1), the diagnoses (page 2) or the addresses
    /// (page 3) over.
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override
    {
        return {{1, {}, QStringLiteral("cmdAnfBed"), {}},
            {2, {}, QStringLiteral("cmdDiagnose"), {}},
            {3, {}, QStringLiteral("cmdAdressinformationen"), {}}};
    }

private:
    void verbinden();
    /// The grids of the pages laid out empty, the diagnosis-key kinds offered anew.
    void gridsEinrichten();
    /// The requirements group [Null, "4RCS" …] of the rows with a key; nothing when none.
    platform::automation::Variant Anforderungsgruppe() const;
    /// The service group's members besides the free text: the kind of care, indication group,
    /// diagnoses, admission dates and occupational group (reason 11/50).
    QList<platform::automation::Variant> Leistungssegmente() const;
    /// The insurer group [Null, "4PNKK", "4ADR1", "4CTBE", "4RFFI"] (reason 11/50) when its IK,
    /// a name, the clerk or the file reference is filled; "4PNKK" always first.
    platform::automation::Variant Krankenkassengruppe() const;
    /// The insurer's fields from its group.
    void KrankenkassengruppeFüllen(const platform::automation::Variant& gruppe);
    /// The "4M179" of the maximum amount (reason 11/50), when filled.
    platform::automation::Variant Höchstbetrag() const;
    /// A segment read into the grids of the requirements or the diagnoses, or into the
    /// service page; false for keys of other parts of the form.
    bool GruppenSegmentFüllen(const platform::automation::Variant& segment);
    bool istAnlass1150() const;
    QList<QWidget*> fehlerFelder() const;
    framework::message::FeldKontext kontext() const;

    /// The grids and editors of the addresses, companions, periods and children laid out empty.
    void weitereGridsEinrichten();
    void weitereVerbinden();
    /// The nine person groups ["4PN" + kind, "4ADR1"] of the filled address rows (reason 11/50).
    QList<Variant> Personengruppen() const;
    /// The co-payment group [Null, "4PRZU", "4Q107", "4MZUT"] and the travel-cost group
    /// [Null, "4PRFR", "4IMH4", "4IMR4", "4MZUF", "4M293"] (reason 11/50), when filled.
    Variant Zuzahlungsgruppe() const;
    Variant Fahrtkostengruppe() const;
    /// The companion group of the rows with an entry in columns 1 to 6.
    Variant Begleitpersonengruppe() const;
    /// The children's groups to write, in child-row order.
    QList<Variant> Kindergruppen() const;
    /// One "4LZE" per period row and the two "4THE" of the therapies.
    QList<Variant> ZeiträumeUndTherapien() const;
    /// A member of a group of addresses, companions, children or costs shown on the form; the
    /// group kind and the current child are kept by the caller across members.
    bool WeiteresSegmentFüllen(const Variant& segment, QString& gruppenArt);
    /// A companion, period or therapy segment outside a group.
    bool EinzelSegmentFüllen(const Variant& segment);
    /// The row the companion editor writes: the row in change, the one after those read, or the
    /// first row without an entry in columns 1 to 6 (a row added when all are taken).
    int BegleitpersonZielzeile();

    QString m_dokument;
    Variant m_kinder;
    int m_kindAktuell = 0;
    bool m_kindGesehen = false;
    int m_kindZeile = 0;
    int m_kindDiagnoseZeile = 0;
    int m_adressGrid = 0;
    int m_begleitpersonZeile = 0;
    int m_begleitpersonÄnderung = 0;
    int m_zeitraumZeile = 0;
    int m_zeitraumGelesen = 0;
    int m_therapienGelesen = 0;
    bool m_schlüsselGefüllt = false;
    bool m_formularBereit = false;
};

} // namespace quarzel01
