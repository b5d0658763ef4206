// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>

#include <array>
#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace fehlersatz
{

/// The error record of section 301 (message type "FEHL", private "PFEH", format versions 1 to
/// 16): the FKT header, one FHL segment per error the partner is told about, and an optional
/// DOK segment with a document id. The record is bound to the file and messages it reports on
/// and to the partner it goes to (`GebundenAn`); a bound text can be imported as a transfer
/// file. Everything generic comes from the message main-form template and the section-301
/// module.
class frmDialog final : public information301::Nachrichtenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override { }
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    /// The type code of the version: "FEHL", "FEHL02" … "FEHL16"; private "PFEH", "PFEH05" for
    /// versions 2 to 5, "PFEH06" … "PFEH16".
    static QString VariantenKennung(int version, bool privat);

    // The error records of this message (`grdFehlerKK`) with the ten error fields.
    void FehlerÄndern_Click_301_ME();
    void FehlerÜbernehmen_Click_301_ME();
    void FehlerLöschen_Click_301_ME();
    /// F4: takes over the record under edit and steps to the next server error.
    void F4Drücken();

    // Message binding.
    /// The first two partner bindings of `GebundenAn` into the two rows of the binding frame.
    void BindungenAnzeigen();
    void mnuNachrichtenbindung_Click();
    /// A typed IK of nine digits looked up in the partner classes, hospitals first.
    void txtObjektIK_Change(int index);
    /// The rows' partners into `GebundenAn` (stored with the message when it is saved).
    void cmdNachrichtenbindungSpeichern_Click();

    /// Imports the bound text as a transfer file of the bound file's procedure.
    void cmdFehlerEinlesen_Click();
    /// A click on the files list: its bound texts and its lights.
    void grdDateien_Click();
    /// The lights of a bound transfer file by its processing status.
    void VersendeStatusEintragen_FürBindungsdateien();
    /// The four light colours of a bound transfer file's status letter.
    static std::array<qint32, 4> BindungsdateiAmpel(const QString& status, const QString& richtung);
    /// The bound texts in the program's text viewer.
    void txtTexte_DblClick();

    /// The procedure of the bound transfer file (the import's procedure).
    QString BindungsdateiVerfahren;
    /// The document id last read or written.
    QString DokumentID;
    QString GeleseneHerkunft;
    QString GelesenerEmpfänger;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    void RoutingErmitteln() override;
    bool PrivatNachricht() const override { return section301::KALVORITesDialogNachricht301::PKVNachricht; }
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;

private:
    void verbinden();
    void versionSetzen(int version);
    void nachrichtKopfVorbelegen();
    void gebundeneObjekteAnzeigen();
    void dateienMitBindungen();
    qint32 routingGruppe(bool& gefunden) const;

    bool m_f4Gedrückt = false;
};

} // namespace fehlersatz
