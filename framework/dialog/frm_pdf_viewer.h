// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class frmPDFViewer;
}

namespace framework::dialog
{

class AnhangHauptForm;
namespace anhang
{
class Menü;
}

/// The attachment viewer "Dokument Anzeige" of the message dialogs with attachments, and the
/// upkeep of the main form's attachment menu (`mnuAnhänge`, the menu array `mnuAnhang`, element
/// k - 1 for attachment k, and `mnuAnhangAusgabe`, found by name below the main form's window).
///
/// The attachment array: element 0 the total size of all contents in characters, elements 1 … n
/// (Null, name, content, content-type key, file-type key). A content beginning with "%PDF" (in
/// any case) is a PDF document, any other an XML document. The viewer hands documents to the
/// local session's `DokumentAusgabe`; it does not render them itself.
///
/// The main form opens the viewer for attachment k by remembering k as its `Anhang`, unloading
/// the viewer and showing it again (`Show` loads it); output and deletion unload it.
class TESSARO_DIALOG_EXPORT frmPDFViewer : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmPDFViewer(QWidget* parent = nullptr);
    ~frmPDFViewer() override;
    Q_DISABLE_COPY_MOVE(frmPDFViewer)

    /// Appends the "ABU" segment's elements 2 to 5 as a new attachment and recaptions the menu.
    void AnhängeFüllen(platform::automation::Variant& vAnhänge, const platform::automation::Variant& vSegment);
    /// The same for several "ABU" segments at once, in their order, with the menu captioned
    /// once at the end (a message with many attachments is read without a menu walk per entry).
    /// Needs no viewer: a message is read without building the viewer's window.
    static void AnhängeFüllen(
        platform::automation::Variant& vAnhänge, const QList<platform::automation::Variant>& segmente);
    /// "(kk) (nn) - Anhang - name.ext", with " - WARNUNG.txt" for contents that are no PDF.
    static QString AnhangName(qint32 iIndex, const platform::automation::Variant& vAnhänge);
    /// The attachments without number `lAnhang`; the menu follows.
    platform::automation::Variant AnhangLöschenAusführen(qint32 lAnhang, const platform::automation::Variant& vAnhänge);
    /// Outputs all attachments at once; "Kein Anhang vorhanden" without any.
    void AnhängeAusgeben(const platform::automation::Variant& vAnhänge);
    /// Adds a file as attachment (name, content, file type from the extension), after a question
    /// when an attachment has the same content. The medical flag has no place in this layout.
    void AnhangAnhängen(const QString& sPfad,
        platform::automation::Variant& vAnhänge,
        const platform::automation::Variant& bMedizinisch = platform::automation::Variant::missing());
    /// Adds the first of the dropped files with AnhangAnhängen.
    void OLEDragDrop(const QStringList& dateien,
        platform::automation::Variant& vAnhänge,
        const platform::automation::Variant& bMedizinisch = platform::automation::Variant::missing());
    /// The name with "#", "&" and the characters file names may not hold replaced by "_", then
    /// the umlauts spelt out.
    static QString AnhangDateinameBereinigen(const QString& name);
    /// The name of an output file by its checked content, never by the type stored with the
    /// attachment: a PDF document (it begins with "%PDF", any case) ends in ".pdf", anything else
    /// gets ".NoPDF.txt", so an attachment is only ever opened as a PDF document or as text.
    static QString AusgabeDateiName(const QString& name, const QString& inhalt);

    void cmdAnhangAnzeigen_Click();
    void cmdAnhangLöschen_Click();
    void cmdBeenden_Click();

    std::unique_ptr<Ui::frmPDFViewer> ui;

protected:
    /// Fills the viewer for the main form's `Anhang`, places and shows it.
    void Form_Load() override;

private:
    void verbinden();
    static void menüBeschriften(const platform::automation::Variant& vAnhänge);
    static void menüBeschriften(const platform::automation::Variant& vAnhänge, anhang::Menü& menü);

    qint32 m_anhang = 0;
    QString m_inhalt;
    bool m_pdf = false;
    QString m_name;
};

/// The main form behind the viewer: the controller's main form, when it carries attachments.
TESSARO_DIALOG_EXPORT AnhangHauptForm* anhangHauptForm();

} // namespace framework::dialog
