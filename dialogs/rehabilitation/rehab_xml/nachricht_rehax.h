// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_tabellen.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace platform::ui
{
class Grid;
}

namespace rehax
{

using platform::automation::Variant;

/// What the rehabilitation message module needs of its main form `frmDialog`.
class RehaHauptForm
{
public:
    virtual ~RehaHauptForm();
    /// The form whose named controls (`txtKOP_1`, `optNachrichtArt_0` …) the module reads.
    virtual QWidget* rehaFormular() = 0;
    /// `Version` := the selector, `VersionAnzeigen`, `FelderNachVersion`.
    virtual void scrVersion_Change() = 0;
    virtual void FormfelderFüllen(const Variant& segmente) = 0;
    /// The change handling of a header IK box (`EmpfängerGruppeErmitteln` of the index).
    virtual void txtKOP_Change(int index) = 0;
    /// The dialog's own part of the case data (the 35 values, 1-based).
    virtual void FalldatenEintragen(const Variant& werte) = 0;
    /// The catalogue combos (locked with the form).
    virtual QList<QList<QWidget*>> mvKataloge() const { return {}; }
    /// The dialog's start mode (2 create, 4 display); the framework's processing mode by default.
    virtual int Startmodus() const;
    /// The start parameter text (after "-P:" of the command line) by default.
    virtual QString StartParameter() const;
    /// Ends the dialog in order after a message that cannot be shown (no save prompt).
    virtual void DialogBeenden();
};

/// The message module every rehabilitation XML dialog program carries: the message type, its
/// family (KV, RV, MV) and format version, the header, insured-person and document-id segments,
/// the case data and approval take-over, the error grid and FHL segments, routing, partners,
/// attachments and the small text routines the dialogs share. One instance per program; its
/// state lives as long as the program.
class kalVORITesDialogNachrichtRehaX final : public framework::message::NachrichtenModul
{
public:
    explicit kalVORITesDialogNachrichtRehaX(RehaHauptForm& form);

    // Type, family, format version and header layout.
    void NachrichtenTypVersionSetzen(const QString& typPräfix);
    void NachrichtenTypInitialisieren(bool klinikSendet);
    /// The version of the newest approval (else of the newest message not an error message) of
    /// the insurer case; empty when there is none. Sets the test flag from that message.
    QString FallNachrichtenVersion(qint32 fallNrKK);
    /// Family and version from the variant read; false when the version cannot be shown (the
    /// dialog is then being closed and the caller stops).
    bool NachrichtenVarianteAnwenden();
    /// The version of the variant raised to its family's minimum; -1 after the message for a
    /// version outside the dialog's range (the dialog is then being closed).
    int NachrichtenVersionErmitteln(const QString& variante);
    void NachrichtArtSetzen(bool rvGewünscht, bool mvGewünscht);
    void NachrichtArtWechseln();
    void VersionAnzeigen(const QString& titel);
    void KopfFelderAnordnen();
    void SteuerelementeSperren(bool gesperrt);
    void FallNrKKAnzeigen();

    // Header, insured person and document ids.
    void KOPSegmentFüllen(const Variant& segment);
    Variant KOPSegmentAuslesen();
    void VRSSegmentFüllen(const Variant& segment);
    Variant VRSSegmentAuslesen();
    void DIDSegmentFüllen(const Variant& segment);
    Variant DIDSegmentAuslesen();
    Variant KOPSteuerelemente();
    Variant VRSSteuerelemente();
    void VRSFelderNachVersion();

    // Case data and approval take-over.
    void FalldatenEinfügen();
    void FalldatenKOPEintragen(const Variant& werte);
    void BewilligungÜbernehmen();
    /// The 35 names of the case values, in order (element 1 … 35 of the list).
    static const QStringList& FalldatenFelder();

    // The message-module contract and the error grid.
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    QString NachrichtenTypSeite(const QString& kennung) override;
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    Variant FehlerPositionKKLesen() override;
    Variant FHLSegmenteAuslesen();
    void FehlerRahmenBeschriften();
    void FehlerZeileGewählt();
    void ServerFehlerReferenzLeeren();
    void FehlerGridSpaltenErgänzen() { }

    // Routing, partners, attachments.
    void EmpfängerGruppeErmitteln(int index);
    void RoutingAnzeigen();
    QString KassenGruppeErmitteln();
    void PartnerAnzeigen(const QString& ik);
    void PartnerGruppeAnzeigen(const QString& ik);
    void FallKKÖffnen();
    QString AnhangNamensPräfixBilden();
    Variant AnhangSteuerelemente();
    QString RichTextLesen(int index);
    void RichTextLängeAnpassen(int index, int tastenCode);
    static QString ZeilenumbrücheVereinheitlichen(const QString& text);
    static QString InListe(const Variant& werte);
    static QString BetragFormatieren(const QString& text);
    static void ZeilenNeuNummerieren(platform::ui::Grid* grid);

    // The module's state.
    bool KlinikSendet = false;
    bool DRVKlinik = false;
    bool ArtRV = false;
    bool ArtMV = false;
    bool MVErlaubt = false;
    bool MitteilungsempfängerVorhanden = false;
    bool MitteilungDurchServer = false;
    bool PseudonymErlaubt = false;
    /// The pseudonymised build of the occupancy dialogs (ANB, AAB, AZB): no named insured person
    /// (its segment, controls and version fields are the dialog's own), no name in the caption,
    /// the case data and the attachment prefix.
    bool Pseudonymisiert = false;
    qint16 Version = 0;
    QString ModulVariante;
    qint32 ModulVariantenNummer = 0;
    bool Gesperrt = false;
    QString KrankenhausGruppeIK;
    qint32 FehlerPosition = 0;
    bool BewilligungLädt = false;
    bool BewilligungAngeboten = false;
    QString GemerkterMitteilungsempfänger;
    QHash<int, int> RichTextGrenzen;
    /// The dialog's hospital-case and insurer-case numbers.
    qint32 FallNrKH = 0;
    qint32 FallNrKK = 0;
    /// The dialog's type prefix ("ENT_KV") and its lowest version.
    QString TypPräfix;
    int NiedrigsteVersion = 0;

private:
    QWidget* f() const;
    /// The control of the form by name (and index), found once and then kept.
    QWidget* st(const QString& name, int index = -1) const;
    void varianteSetzen(const QString& name);
    bool varianteVorhanden(const QString& name) const;
    bool familieVorhanden(const QString& familie, int version) const;
    QString text(const char* name, int index = -1) const;
    void setzen(const char* name, int index, const QString& wert) const;
    void setzen(const char* name, const QString& wert) const { setzen(name, -1, wert); }
    void comboWählen(int index, const QString& schlüssel) const;
    void familienAnzeigen() const;
    qint32 neuesterFallKK(qint32 fallNrKH) const;
    bool gruppenRouting() const { return !ArtRV && !DRVKlinik; }

    RehaHauptForm& m_form;
    mutable QHash<QString, QPointer<QWidget>> m_steuerelemente;
};

} // namespace rehax
