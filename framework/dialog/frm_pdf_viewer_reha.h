// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class frmPDFViewerReha;
}

class QDragEnterEvent;
class QDropEvent;

namespace platform::ui
{
class CheckBox;
class CommandButton;
class TextBox;
} // namespace platform::ui

/// The attachment viewer of the rehabilitation message dialogs and the attachment members their
/// main forms share.
namespace framework::dialog::rehabilitation
{

/// The attachment viewer "Dokument Anzeige" of the rehabilitation message dialogs, and the
/// upkeep of the main form's attachment menu (`mnuAnhänge`, the menu array `mnuAnhang`, item
/// i - 1 for attachment i, and `mnuAnhangAusgabe`, found by name below the main form's window).
///
/// The attachment array: element 0 the total size in bytes (a number), elements 1 … n the
/// attachments [Null, file type, size in bytes, medical flag "J"/"N", content (one character per
/// byte, or a reference to a content left on the server, framework/dialog/anhang_inhalt.h), path or
/// stored file name]. A message keeps an attachment in a segment "4DKX"/"DKX"
/// whose elements 2 to 6 are the entry's elements 1 to 5.
///
/// The main form (an `AnhangHauptForm`, usually through `AnhangVerwaltung`) opens the viewer for
/// attachment k by remembering k as its `Anhang`, unloading the viewer and showing it again
/// (`Show` loads it); output, removal and "Beenden" unload it.
class TESSARO_DIALOG_EXPORT frmPDFViewer : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmPDFViewer(QWidget* parent = nullptr);
    ~frmPDFViewer() override;
    Q_DISABLE_COPY_MOVE(frmPDFViewer)

    /// Set while a dialog refills its form from a converted message: attachment segments are
    /// then not taken into the array. Program-wide.
    static bool AnhängeUnterdrücken;

    /// Appends [Null, segment elements 2 to 6] to the array and recaptions the menu. Needs no
    /// viewer window: a message is read without building it.
    static void AnhängeFüllen(platform::automation::Variant& vAnhänge, const platform::automation::Variant& vSegment);
    /// Adds a file as attachment [Null, extension, length, flag, content, full path], after a
    /// question when an attachment has the same content; the flag is "J" for the check-box value
    /// 1, else "N". A missing file adds nothing.
    static void AnhangAnhängen(const QString& sPfad,
        platform::automation::Variant& vAnhänge,
        const platform::automation::Variant& bMedizinisch = platform::automation::Variant(0));
    /// Adds the first of the dropped files with AnhangAnhängen.
    static void OLEDragDrop(const QStringList& dateien,
        platform::automation::Variant& vAnhänge,
        const platform::automation::Variant& bMedizinisch = platform::automation::Variant(0));
    /// The attachments without number `lAnhang`, renumbered; the menu follows.
    static platform::automation::Variant AnhangLöschenAusführen(
        qint32 lAnhang, const platform::automation::Variant& vAnhänge);
    /// Outputs all attachments at once; "Kein Anhang vorhanden" without any.
    static void AnhängeAusgeben(const platform::automation::Variant& vAnhänge);
    /// "(ii-nn) - Anhang[ (med.)][ - name].type[ - WARNUNG.txt]"; " Falscher Index" for a number
    /// outside the array.
    static QString AnhangName(qint32 iIndex, const platform::automation::Variant& vAnhänge);
    /// ".NoPDF.txt" when the content does not begin with "%PDF" (any case), else "".
    static QString NichtPDFEndung(const QString& inhalt);
    /// The name with "#", "&" and the characters file names may not hold replaced by "_", then
    /// the umlauts spelt out.
    static QString AnhangDateinameBereinigen(const QString& name);
    /// The name of an output file: the cleaned name, then ".NoPDF.txt" for a content that is no
    /// PDF document, ".pdf" for one that is, so that an attachment is only ever opened as a PDF
    /// document or as text, whatever file type it was received with.
    static QString AusgabeDateiName(const QString& name, const QString& inhalt);
    /// A size in megabytes with three decimals: " - 0.000 MB".
    static QString GrößeText(qint64 bytes);

    void cmdAnhangAnzeigen_Click();
    void cmdAnhangLöschen_Click();
    void cmdBeenden_Click();

    /// The attachment on display, 0 when none.
    qint32 AngezeigterAnhang() const { return m_anhang; }

    /// The controls the dialogs enable or mark.
    platform::ui::TextBox* txtDateiArt() const;
    platform::ui::TextBox* txtDateiGröße() const;
    platform::ui::CheckBox* chkMedizinischeDaten() const;
    platform::ui::TextBox* txtPfad() const;
    platform::ui::CommandButton* cmdAnhangAnzeigen() const;
    platform::ui::CommandButton* cmdAnhangLöschen() const;

    std::unique_ptr<Ui::frmPDFViewerReha> ui;

protected:
    /// Fills the viewer for the main form's `Anhang`, places and shows it.
    void Form_Load() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void verbinden();

    qint32 m_anhang = 0;
    QString m_inhalt;
    QString m_name;
};

/// The attachment members of a rehabilitation main form: the array, the chosen attachment, the
/// menu handlers and the removal. The form derives from it and gives the name prefix.
class TESSARO_DIALOG_EXPORT AnhangVerwaltung : public framework::dialog::AnhangHauptForm
{
public:
    AnhangVerwaltung();
    qint32 Anhang() const override { return m_anhang; }
    platform::automation::Variant Anhänge() const override { return m_anhänge; }
    /// The array without that attachment (the viewer's AnhangLöschenAusführen).
    void AnhangLöschen(qint32 lAnhang) override;
    /// A file from the file search or a drop, with the viewer's medical check box when the
    /// viewer is loaded.
    void AnhangAnhängenAufrufen(const QString& sPfad) override;
    /// The content of attachment `lAnhang`, read from the server for the viewer, kept in the array.
    void AnhangInhaltÜbernehmen(qint32 lAnhang, const QString& inhalt) override;

    /// The chosen attachment := index + 1; the viewer is loaded afresh for it.
    void mnuAnhang_Click(int index);
    /// All attachments written out.
    void mnuAnhangAusgabe_Click();
    /// [0]: no attachment; the menu hidden and its items disabled (form initialisation).
    void AnhängeZurücksetzen();
    /// The reference to the array, for the segment routines.
    platform::automation::Variant& AnhängeFeld() { return m_anhänge; }

protected:
    /// The window whose menu carries the attachment entries (the main form's window).
    virtual QWidget* anhangFenster() = 0;
    /// Whether the viewer's "Löschen" is enabled: while the form is not locked.
    virtual bool AnhangLöschenErlaubt() const { return true; }

    platform::automation::Variant m_anhänge;
    qint32 m_anhang = 0;
};

} // namespace framework::dialog::rehabilitation
