// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/information301_export.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

namespace platform::ui
{
class Grid;
class ScrollBar;
} // namespace platform::ui

namespace information301
{

/// The frame of the hospital's section-301 message forms on the message main-form template: the
/// section-301 module wired to the form, the message read with the version bar following it
/// while the header keeps the message's own type, the case data of the start, and the segments
/// every message begins and ends with (FKT; the partner's errors, DOK, the server's errors).
/// The controls are found by their names, which all these forms share.
class TESSARO_INFORMATION301_EXPORT Nachrichtenformular : public framework::message::hauptform::NachrichtenVorlage,
                                                          public section301::Formular301
{
public:
    /// The form's message module is reset when the form goes.
    ~Nachrichtenformular() override;

    /// Reads the message with `m_lesen` set, also when reading fails.
    void ObjektLesen() override;

    /// The format version shown on the version bar (`ersteVersion` … 16; 16 without a bar).
    int Version() const;
    /// The day the default versions are taken for (today; tests set another day).
    static QDate (*Heute)();

protected:
    /// `ersteVersion`: the first format version the form shows.
    explicit Nachrichtenformular(const QString& programm, QWidget* parent = nullptr, int ersteVersion = 1);

    /// The section-301 module installed with the form's own type code, the template set up, and
    /// the server-error area and the version handlers connected.
    void Einrichten301(const QString& eigeneKennung, section301::Handler301::Optionen optionen);
    /// A change of the version bar gives the header the form's own type (and the dialog's type
    /// too when `dialogTyp`), but not while a message is read: then its own type stands in the
    /// header.
    void VersionsleisteVerbinden(bool dialogTyp = false);
    /// The version onto the bar, the version handler run and the header given the form's own type.
    void VersionAnzeigen(int version);
    /// `VersionAnzeigen` with the version brought into the form's range (`ersteVersion` … 16).
    void VersionEinstellen(int version);
    /// The read message's type as the form's own and the bar at `version` without the header
    /// changed; then the version laid out and the server's errors shown.
    void GeleseneVersionAnzeigen(int version);
    /// The version of the read message's type code: its last two digits, `ersteVersion` for a
    /// code without a version or outside `ersteVersion` to 16.
    static int KopfVersion(int ersteVersion);
    /// The version a set-up shows: the case's from the start parameters when there is one (1 or
    /// above), on the first set-up the one in force (`VersionNachDatum`), else the one `gezeigt`.
    int EinrichtungsVersion(int fallVersion, int gezeigt);
    /// The format version in force on `Heute`: 15 before April 2023, 16 from then on.
    static int VersionNachDatum();

    void FalldatenEinfügen() override;
    /// Locks or unlocks the section-301 controls, with what the module adds on closing or opening.
    void Steuerelemente301Sperren(bool gesperrt);
    /// The partner's error area editable when the form is unlocked (its take-over waits for an
    /// edit).
    void FehlerKKSperren(bool gesperrt);

    /// The start of the segments written: the test flag and an empty error list into the header,
    /// and the FKT segment (stored as `schlüssel`) of the four header boxes when one is filled.
    platform::automation::Variant SegmenteBeginnen(const QString& schlüssel);
    /// The end of the segments written: the partner's errors (`grdFehlerKK`) as FHL segments, the
    /// two document ids as DOK (stored as `dokSchlüssel`) when one is filled, and the server's
    /// errors (`grdFehler`) into the header.
    void SegmenteAbschließen(
        platform::automation::Variant& segmente, const QString& fhlSchlüssel, const QString& dokSchlüssel);
    /// A segment of that frame into the form: FKT into the four header boxes, DOK into the two
    /// document ids, FHL as the next row `fhlZeile` of the partner's errors; false for any other.
    bool RahmenSegmentFüllen(const platform::automation::Variant& segment, int& fhlZeile);
    /// An FKT segment into the four header boxes.
    void KopfSegmentFüllen(const platform::automation::Variant& fkt);
    /// The insured person's INV (PNV when `privat`) and NAD segments of the version, each when
    /// it is filled; `unfallkasseOhneNummer` as `VersichertenSegment` takes it.
    void PersonSegmenteAnhängen(
        platform::automation::Variant& segmente, int version, bool privat, bool unfallkasseOhneNummer = false);
    /// INV or PNV into the insured person, NAD into name and address (the gender key in lower
    /// case when `geschlechtKlein`); false for any other segment.
    bool PersonSegmentFüllen(const platform::automation::Variant& segment, bool geschlechtKlein);

    /// The controls of a segment for error marking, on the page `seite` of the form.
    struct SegmentSteuerung
    {
        const char* tag;
        int seite;
        QStringList namen;
    };
    /// Where the header stands (`kopfSeite`), by whose type code the name-and-address controls
    /// are chosen, and the gender control of the versions 7 and above.
    struct PersonSteuerung
    {
        int kopfSeite = 5;
        bool nachGelesenemTyp = false;
        QString geschlecht = QStringLiteral("cmbGeschlecht3011");
    };
    /// The controls of a segment: FKT, INV, NAD and FHL as all these forms have them, the form's
    /// own segments from `eigene`.
    platform::automation::Variant SegmentSteuerelemente(
        const QString& sSegm, int version, const PersonSteuerung& person, const QList<SegmentSteuerung>& eigene);

    /// The focus pages of a table of control names, with the ten partner-error boxes
    /// (`txtFehlerKK`) on `fehlerKKSeite`.
    static QList<std::pair<QString, int>> Seitenliste(
        std::initializer_list<std::pair<const char*, int>> seiten, int fehlerKKSeite);
    /// Empties the input boxes on the tabs `reiter` (all but the user, the tab's status and
    /// error-edit boxes and the file data) and the ten partner-error boxes.
    void EingabefelderLeeren(const QWidget* reiter);

    bool m_schlüsselGefüllt = false;
    bool m_versionVorbelegt = false;
    /// Set while a stored message is read.
    bool m_lesen = false;

private:
    platform::ui::ScrollBar* versionsleiste() const;
    int m_ersteVersion;
    mutable platform::ui::ScrollBar* m_versionsleiste = nullptr;
};

/// The information forms among them (the information and answer dialogs, the justification and
/// the payment credit): the insured person on pages 0 and 1, the server's errors on page 3 and
/// the partner's on page 4, and the same mandatory fields.
class TESSARO_INFORMATION301_EXPORT Informationsformular : public Nachrichtenformular
{
protected:
    using Nachrichtenformular::Nachrichtenformular;

    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    /// The edit areas of the server's errors (page 3) and of the partner's (page 4).
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    /// The insured person's fields laid out for the version shown.
    void VarianteAnzeigen() override;
    /// The focus pages: the first two tab stoppers, then `eigene`, then the errors (pages 3 and
    /// 4), messages and files (page 5).
    static QList<std::pair<QString, int>> Fokusseiten(const QList<std::pair<QString, int>>& eigene);

    /// The start of the set-up: the shared first steps, the date display boxes shown by the
    /// comfort entry, the key lists filled once and, for a new message, the country "D".
    /// True when a new message is set up (start mode 2).
    bool EinrichtungBeginnen();
    /// The case record into the insured-person fields (`FalldatenEintragen` of the module) at the
    /// version shown, which is applied again once the private flag is known.
    void FalldatenÜbernehmen(const platform::automation::Variant& fall);
    /// The end of the set-up: the shared last steps, the user of a new message, input tracking on.
    void EinrichtungAbschließen(bool anlegen);
    /// The partner's error area as the frame has it, and the previous-system chooser shown when
    /// the form is unlocked and the chooser has entries.
    void FehlerKKUndVorsystemSperren(bool gesperrt);
};

/// Whether an element of the segment array is a group [Null, segment …].
TESSARO_INFORMATION301_EXPORT bool IstGruppe(const platform::automation::Variant& element);
/// Runs over the segments of a message (element 0, when it is no segment, passed over): each
/// single segment to `einzeln`, each segment of a group to `inGruppe`, with the form's input
/// tracking off while a group is filled.
TESSARO_INFORMATION301_EXPORT void SegmenteDurchlaufen(framework::message::hauptform::NachrichtenVorlage* form,
    const platform::automation::Variant& segmente,
    const std::function<void(const platform::automation::Variant&)>& einzeln,
    const std::function<void(const platform::automation::Variant&)>& inGruppe);

/// The FHL segments (stored as `schlüssel`) of the rows of an error grid, without the rows of the
/// message the server generates itself ("Fehlermeldung(en) generiert durch den …").
TESSARO_INFORMATION301_EXPORT QList<platform::automation::Variant> FehlerSegmenteOhneServermeldung(
    const platform::ui::Grid* grid, const QString& schlüssel);

/// The review-procedure row `zeile` of `grdPVV` as a group [Null, PVV] (a cell "0" counts as
/// empty), or Empty when the row is empty.
TESSARO_INFORMATION301_EXPORT platform::automation::Variant PrüfverfahrenGruppe(platform::ui::Grid* grdPVV, int zeile);
/// The review-procedure grid `grdPVV` empty with its headings, and its edit fields (`txtPVV`,
/// `cmbPrüfung`, the invoice date) emptied.
TESSARO_INFORMATION301_EXPORT void PrüfverfahrenGridInitialisieren(QWidget* form);
/// The review-procedure row `zeile` of `grdPVV` selected and into its edit fields.
TESSARO_INFORMATION301_EXPORT void PrüfverfahrenZeileBearbeiten(QWidget* form, int zeile);
/// The review-procedure entry of a form: the shared entry handlers (the invoice date in
/// `txtPVV_2`), the take-over, change and delete buttons and the grid's double click (change).
TESSARO_INFORMATION301_EXPORT void PrüfverfahrenVerbinden(framework::message::hauptform::NachrichtenVorlage* form,
    const std::function<void()>& übernehmen,
    const std::function<void()>& ändern,
    const std::function<void()>& löschen);
/// A PVV segment as the next review-procedure row `zeile` of `grdPVV`; the first fills row 1.
TESSARO_INFORMATION301_EXPORT void PrüfverfahrenZeileFüllen(
    platform::ui::Grid* grdPVV, int& zeile, const platform::automation::Variant& pvv);

} // namespace information301
