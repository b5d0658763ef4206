// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace rehax
{

using platform::automation::Variant;

/// What the shared main-form members differ in between the rehabilitation dialogs, as data.
struct RehaFormDaten
{
    /// The program ("BEW_KV1").
    QString dialog;
    /// The caption text `VersionAnzeigen` takes ("Bewilligung").
    QString titel;
    /// Date display box index → the hidden box (name, index) taking its date as "yyyymmdd";
    /// index 0 always goes to `txtKOP(0)` as "yyyymmddhhnnss".
    std::map<int, std::pair<QString, int>> daten;
    /// Date picker index → the pickers that take its date too.
    std::map<int, QList<int>> datumÜbertrag;
    /// Rich-text box index → its hidden mirror (name, index).
    std::map<int, std::pair<QString, int>> spiegel;
};

/// The rows of BEW_KV1, ENT_KV1, EBE_RV1 and AUF_KV1; a row with only the header's boxes for
/// any other dialog (each dialog adds its own).
RehaFormDaten RehaFormDatenVon(const QString& dialog);

/// The main-form members every rehabilitation XML dialog implements in the same way: the
/// family buttons, the version selector, the header IK boxes, the date boxes with their
/// pickers, the rich-text boxes and their mirrors, the partner buttons and the error grid's
/// double click. The form creates it after its controls exist; the handlers reach the module.
class RehaFormularMitglieder : public QObject
{
    Q_OBJECT

public:
    RehaFormularMitglieder(RehaHauptForm& hauptform, kalVORITesDialogNachrichtRehaX& modul, RehaFormDaten daten);

    /// Connects the handlers of the shared controls found on the form.
    void verbinden();

    /// Type code + "_RV" when the family is RV or MV, else + "_KV".
    QString msObjekt() const;
    /// `Version` := the selector's value, then `VersionAnzeigen` with the dialog's caption.
    void scrVersion_Change();
    /// Enter in a date display box: the shorthand ("T-1") as a date, with the time for box 0.
    void txtAnzeigeDatum_KeyPress(int index, int& taste);
    void txtAnzeigeDatum_Change(int index);
    void dtpDatumsBox_Change(int index);
    /// Every rich-text box into its mirror (before any segment is built).
    void RichTexteSpiegeln();
    void txtAbsenderIK_Change();
    void txtEmpfängerIK_Change();

    /// Reads the message into the form: `initialisieren` clears it, the header (all fields,
    /// `Gedruckt` included, which is written back unchanged) is read, family and version are
    /// applied, the segments filled, the errors and routing shown. False when the stored
    /// version cannot be shown (the dialog is then being closed).
    bool ObjektLesen(qint32 nummer, const std::function<void()>& initialisieren);
    /// Writes the message with the segments, the user and the time of the change, through the
    /// dialog's server object (in a save: its record in Edit, with the stamp the user loaded);
    /// `anlegen` for a record just added.
    void ObjektSchreiben(const Variant& segmente, bool anlegen = false);
    // The shared handlers of the message main form.
    /// The toolbar by its key: changing, checking and the case dialogs first; "Drucken" prints
    /// and keeps the page; in create mode the new message's stamps are set again; "Radieren"
    /// enters the case data afresh; the page is selected again at the end.
    void ToolObjekt_ButtonClick(const QString& schlüssel);
    /// Set by the answer to an extension request: the two case keys, after opening their case,
    /// also go through the framework's key action (which only repaints the form for them).
    bool FallTastenAlsAktion = false;
    /// "Prüfen": the mandatory fields, then the check without skipping it.
    void mnuPrüfen_Click();
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren = false);
    /// The additional information of the last page, once per message.
    void sstBenutzer_Click();
    /// "DateiSuchen": the file search, which hands a chosen file to `AnhangAnhängenAufrufen`.
    void cmdDateiSuchen_Click();
    /// Double click on the error grid: the row's field marked.
    void grdFehler_DblClick();
    /// "&Anlegen": the mandatory fields, then (create mode) the application procedure on the
    /// form as it stands and the question whether to check before saving; Cancel does nothing.
    void cmdNeu_Click();

    /// The dialog's mandatory-field check (each dialog gives its own); none by default.
    std::function<bool()> PflichtfelderPrüfen = [] { return true; };
    /// The form's segments (`FormfelderAuslesen`), for the application procedure of a new message.
    std::function<Variant()> FormfelderAuslesen;
    /// The controls marked for an error.
    Variant MarkierteFelder;

    /// The DOK segments of an attachment array [total, [Null, type, size, flag, content, name] …].
    static QList<Variant> AnhangSegmente(const Variant& anhänge);

    /// False while the form fills itself; the date handlers then do nothing.
    bool mbInitialisiert = false;
    const RehaFormDaten& daten() const { return m_daten; }
    /// The date display boxes whose hidden box holds a text that is no date, each as its
    /// caption and text ("Ende (31.02.2026)").
    QStringList UngültigeDatumsfelder() const;

Q_SIGNALS:
    /// After the version changed: the dialog's `FelderNachVersion` runs here.
    void versionNeu();

private:
    RehaHauptForm& m_hauptform;
    QWidget* m_form;
    kalVORITesDialogNachrichtRehaX& m_modul;
    RehaFormDaten m_daten;
};

} // namespace rehax
