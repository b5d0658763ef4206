// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/anzeige301/anzeigeart.h"
#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

namespace anzeige301
{

using platform::automation::Variant;

/// The shared frame of the notice forms on the message main-form template: version and type
/// code, the header segments FKT, INV/PNV and NAD, the insurer's errors (FHL) and the document
/// ids (DOK) in both directions, the check of the mandatory fields, the window caption and the
/// card reader. The forms add their own segments around these.
class Anzeigeform : public information301::Nachrichtenformular
{
    Q_OBJECT

public:
    Anzeigeform(const QString& programm, Kennwerte kennwerte, QWidget* parent = nullptr);

    const Kennwerte& kennwerte() const { return m_kennwerte; }

    /// The type code of a version: the bare type for 1; private types "…05" for 2 to 5; else
    /// the type and two digits.
    static QString VariantenKennung(const QString& typ, const QString& privatTyp, int version, bool privat);
    /// The dialog's current type code.
    QString Typ() const;
    /// The number in the last two characters of the type code; 0 for a bare type.
    int VariantenNummer() const;

    /// The cost-coverage and discharge check of the header fields; the first failure is
    /// reported.
    bool ObjektPrüfen_Teil2();

    /// Before saving: sender and recipient IK filled, and a message read with more than the
    /// form writes back is saved only when the user agrees.
    bool ObjektPrüfen() override;
    /// What the form shows that the message in the chosen version cannot hold (the sex below
    /// version 7, a sex code the notice drops); named for the question before saving.
    QStringList FormatFremdeWerte() const;

    /// Reads the insurance card into the insured person's fields. A read that gives no field
    /// at all changes nothing.
    void cmdKartenLeser_Click();

    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;
    /// The case record (53 values) into the form's fields.
    void FalldatenEintragen(const Variant& vFallKKDaten) override;

    /// The date and time fields of the four notices: the stored box, its message format, the
    /// Enter shorthand's format, whether the zero date counts, the caption, and per dialog
    /// (admission, discharge, extension, cost coverage) the index of the date picker
    /// `dtpDatumsBox` that fills the display box ("…Anzeige"), `OhnePicker`, or `Fehlt` where the
    /// dialog has no such field.
    struct Datumsfeld
    {
        static constexpr int OhnePicker = -1;
        static constexpr int Fehlt = -2;
        const char* gespeichert;
        const char* format;
        const char* kurzFormat;
        bool nullDatum;
        const char* bezeichnung;
        std::array<int, 4> picker;
        QString anzeige() const;
    };
    static const QList<Datumsfeld>& Datumsfelder();

protected:
    /// The key tables of the form's combos (table, combo names).
    virtual QList<std::pair<QString, QStringList>> Schlüsseltabellen() const = 0;

    /// The names as texts.
    static QStringList Namen(std::initializer_list<const char*> namen);
    /// The controls of the header segments FKT, INV, PNV and NAD for the control map, by the
    /// version shown (the admission record's NAD by its type's number); empty for other tags.
    QStringList KopfSteuerelemente(const QString& tag) const;
    /// The control map: [Null, tab], then the controls of the names, then `weitere` entries.
    Variant Steuerelementliste(int seite, const QStringList& namen, const QList<Variant>& weitere = {}) const;
    /// The controls of a header segment: FKT on the page `fktSeite`, INV or PNV on page 1, NAD
    /// on page 0; Empty for any other segment.
    Variant KopfSteuerelementliste(const QString& sSegm, int fktSeite) const;

    // Segments: the header ones first, the errors and document ids last.
    using Segmentliste = platform::automation::Variant;
    Segmentliste neueSegmente();
    static void anhängen(Segmentliste& liste, const Variant& segment);
    void kopfSegmenteAuslesen(Segmentliste& liste);
    void schlussSegmenteAuslesen(Segmentliste& liste);
    /// The structure key of the statutory or private form.
    static QString schlüssel(const QString& gesetzlich, const QString& privat);
    /// Fills the header segments' fields; false for a tag that is not one of them.
    bool kopfSegmentFüllen(const Variant& segment);
    /// Each segment of a message from the second on: the frame's into the form
    /// (`kopfSegmentFüllen`), any other to `eigenes` with its tag.
    void SegmenteFüllen(
        const Variant& segmente, const std::function<void(const Variant& segment, const QString& tag)>& eigenes);
    /// Before the walk: input tracking off (its state before is returned), the test flag and the
    /// private flag from the type code.
    bool füllenBeginnen();
    /// After the walk: private fields, version from the type code, the variant, the checked
    /// errors in `grdFehler`.
    void füllenAbschließen();
    void fensterTitelSetzen();
    /// A grid cell of a read message; a text the cell cuts (over 1500 characters) is noted.
    void zelleSetzen(platform::ui::Grid* grid, int spalte, int zeile, const QString& text);

    /// The header of a new message; the sides follow the user area (an insurer's user sends
    /// to the hospital), for the cost coverage also the hospital's error records.
    void kopfVorbelegen();
    /// Empties the shared fields, presets the header values and the version.
    void gemeinsamInitialisieren();
    void versionSetzen(int version);
    void FormularSperren(bool gesperrt) override;
    /// The dialog's own text boxes and arrays locked with the shared ones.
    virtual QStringList GesperrteFelder() const { return {}; }
    /// The dialog's buttons shown only while the form is open.
    virtual QStringList OffeneKnöpfe() const { return {}; }
    /// The tab stoppers of the form.
    virtual QList<int> Tabstopper() const = 0;

    /// The admission form's switch of key tables for the recipient, run by the case intake.
    virtual void EmpfängerArtAnwenden() { }
    /// The cost coverage keeps the marks of an insurer's or pre-check error on the toolbar.
    bool WerkzeugHebtMarkierungAuf() const override { return m_kennwerte.art != Anzeigeart::Kostenuebernahme; }
    bool PrüfenOhneVorprüfungsfragen() const override { return m_kennwerte.art == Anzeigeart::Kostenuebernahme; }
    bool FachPrüfenWiePrüfen() const override { return m_kennwerte.art == Anzeigeart::Aufnahme; }
    bool PrivatNachricht() const override { return section301::KALVORITesDialogNachricht301::PKVNachricht; }
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;

    /// Connects the date pairs of the table that the dialog has.
    void datumsfelderVerbinden();
    /// The date picker `dtpDatumsBox`(index) writes the day it is set to into the display box.
    void datumsPickerVerbinden(int index, platform::ui::TextBox* anzeige);

    /// A key typed into the combo whose length the key has (digits only) steps on to the first
    /// entry it begins ("{DOWN}"), while input tracking is on.
    void schlüsselSprungVerbinden(const QString& combo, int länge);

    void txtVerarbeitungsKennzeichen_GotFocus();
    /// Origin and recipient after the insurer's errors: the admission record by the user area
    /// too, the cost coverage also by the checked errors (`mitPrüffehlern`).
    void richtungNachFehlernSetzen(bool mitPrüffehlern = false);
    /// Connects the shared field handlers (after the form is set up).
    void rahmenVerbinden();

    /// What a read message held beyond what the form writes back ("" for nothing); said before
    /// the message is saved.
    QStringList m_überzählig;

private:
    Kennwerte m_kennwerte;
};

} // namespace anzeige301
