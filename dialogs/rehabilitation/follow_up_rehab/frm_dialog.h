// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/follow_up_rehab/anhaenge_3013.h"
#include "dialogs/rehabilitation/follow_up_rehab/nachricht_3013.h"
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class ComboBox;
} // namespace platform::ui

namespace anschlussreha
{

/// The main form of the follow-up rehabilitation dialog: the four message kinds of "§301 Abs 3
/// SGB V" (application ARH, answer ARA, cancellation STO, error message FEH) on the message
/// main-form template, their segments read and written through the text-box arrays of the
/// layout tables, the grids of the repeating segments and the attachments.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage,
                        public rehax::RehaHauptForm,
                        public framework::dialog::AnhangHauptForm,
                        public anhang::AnhangForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // The main-form contract.
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const Variant&) override { }
    void cmdRoutingÖffnen_Click() override;

    // The module's view of the form.
    QWidget* rehaFormular() override { return this; }
    void scrVersion_Change() override;
    void txtKOP_Change(int) override { }

    // Attachments.
    qint32 Anhang() const override { return m_anhang; }
    Variant Anhänge() const override { return m_anhänge; }
    void AnhangLöschen(qint32 lAnhang) override;
    QString AnhangDateiNamePräfix() const override;
    void AnhangAnhängenAufrufen(const QString& sPfad) override;
    qint32 GewählterAnhang() const override { return m_anhang; }
    const Variant& AnhangListe() const override { return m_anhänge; }
    void AnhangEntfernen(qint32 nummer) override { AnhangLöschen(nummer); }
    QString AusgabePräfix() override { return modul.AnhangNamensPräfixBilden(); }
    bool Gesperrt() const override { return modul.Gesperrt; }
    void mnuAnhang_Click(int index);
    void mnuAnhangAusgabe_Click();

    /// The kind of the message read (the short type of its variant), the sending side, then
    /// its layout.
    void NachrichtenArtErmitteln();
    /// Title, tabs and frames of the kind.
    void NachrichtenTypAnzeige();
    void txtAnzeigeDatum_Change(int index);
    void dtpDatumsBox_Change(int index);

    // The preview of long application texts.
    void txtARH_GotFocus(int index);
    void txtARH_Change(int index);
    void txtARH_DblClick(int index);
    void txtARHVorschau_Change();
    void cmbAuswahl_GotFocus(int index);
    void cmbAuswahl_Click(int index);

    // The repeating-segment editors.
    void Übernehmen(const QString& tag);
    void Ändern(const QString& tag);
    void Löschen(const QString& tag);
    void grdOPS_Click();
    void OPCAnzeigen(int operation);

    kalVORITesDialogNachricht3013 modul;
    std::unique_ptr<Ui::frmDialog> ui;

    /// The kind shown ("ARH", "ARA", "STO", "FEH", or another short type).
    QString Art;
    QString Titel;
    bool mbFormularBereit = false;
    int HervorgehobenesElement = 0;
    /// The OPS codes of each operation (entry i - 1 for row i of `grdOPS`).
    QList<QList<Variant>> Operationen;
    int AktuelleOperation = 0;
    bool OperationÄndern = false;
    /// The error entries (code, text, XPath) of `grdFHI`, entry i - 1 for row i.
    QList<QStringList> Fehlereinträge;
    /// The row "Ändern" loaded per grid.
    QHash<QString, int> Bearbeitungszeile;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    /// The tabs take the height the window leaves them (a small screen makes it lower than
    /// designed); the maintenance button stays below them.
    void resizeEvent(QResizeEvent* ereignis) override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override { modul.FalldatenEinfügen(); }
    void RoutingErmitteln() override { modul.RoutingAnzeigen(); }

private:
    QList<QWidget*> boxen(const QString& feld) const;
    QWidget* box(const QString& feld, int index = -1) const;
    platform::ui::ComboBox* combo(int index) const;
    platform::ui::Grid* grid(const QString& tag) const;
    void schlüsselÜbertragen(const QString& feld);
    void segmentFüllen(const QString& feld, const Variant& segment);
    void gridZeileAnhängen(const QString& tag, const QStringList& zellen);
    void gridLeeren(const QString& tag);
    bool eingabenLeer(const QString& tag, int bis) const;
    void vorschauZeigen(int element);
    void verbinden();

    /// The form's named controls and control arrays, taken once after the form was built: the
    /// handlers ask for them by name, and a search over the whole form per call made the start slow.
    QHash<QString, QWidget*> m_steuer;
    QHash<QString, QMap<int, QWidget*>> m_felder;
    QList<QWidget*> m_kataloge;
    QList<std::pair<QString, QList<QComboBox*>>> m_registrierungen;
    bool m_kataloggefüllt = false;
    Variant m_anhänge;
    qint32 m_anhang = 0;
    int m_version = 0;
    QPointer<anhang::frmAnhangAnzeige> m_anzeige;
    QList<QPoint> m_grundPositionen;
};

} // namespace anschlussreha
