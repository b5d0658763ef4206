// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_pdf_viewer.h"

#include "ui_frm_pdf_viewer.h"

#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/anhang_menue_p.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace framework::dialog
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace H = framework::base::HelferVerzeichnisDatei;

namespace
{

// Shows one attachment of the main form and keeps the attachment array and the attachment menu in
// step. Functions that change the attachments take the array as a `Variant` and alter it or return
// a new one, while the viewer itself holds only the number, content, kind and name of the
// attachment on display. `Form_Load` copies these from the main form, and the buttons work from
// the copies. Attachments count from 1 and menu entries from 0, so attachment k belongs to entry k
// - 1. Output names are built from `AnhangName`, cleaned, and given their ending by
// `AusgabeDateiName`.
const QString CRLF = QStringLiteral("\r\n");

// The upper bound is the number of attachments because element 0 holds the total: (total, a, b)
// gives 2. A value that is no array, as before the first attachment, counts as 0.
qint32 anzahl(const Variant& anhänge)
{
    return anhänge.isArray() ? anhänge.asArray().upperBound() : 0;
}

// A record too short for field `i` gives an empty value instead of an index error. `k` is not
// checked, so callers keep it between 1 and `anzahl`.
Variant element(const Variant& anhänge, qint32 k, qint32 i)
{
    const Variant& satz = anhänge.asArray().at(k);
    return satz.isArray() && i <= satz.asArray().upperBound() ? satz.asArray().at(i) : Variant();
}

// Null and missing fields both read as an empty string, so callers can test with `isEmpty` alone.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v);
}

QString präfix()
{
    AnhangHauptForm* form = anhangHauptForm();
    return form ? form->AnhangDateiNamePräfix() : QString();
}

} // namespace

AnhangHauptForm* anhangHauptForm()
{
    // The cast gives null both without a main form and for a main form without attachment support,
    // so callers test the result.
    return dynamic_cast<AnhangHauptForm*>(kalVORITesVorgabe::Hauptform());
}

frmPDFViewer::frmPDFViewer(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmPDFViewer>())
{
    ui->setupUi(this);
    verbinden();
}

void frmPDFViewer::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdAnhangAnzeigen, &CommandButton::Click, this, [this] { cmdAnhangAnzeigen_Click(); });
    connect(ui->cmdAnhangLöschen, &CommandButton::Click, this, [this] { cmdAnhangLöschen_Click(); });
    connect(ui->cmdBeenden, &CommandButton::Click, this, [this] { cmdBeenden_Click(); });
}

frmPDFViewer::~frmPDFViewer() = default;

void frmPDFViewer::Form_Load()
{
    const platform::ui::ControlArray<platform::ui::ComboBox> cmbABU(this, QStringLiteral("cmbABU"));
    try {
        kalVORITesDialog::SchlüsselListenFüllen(
            {{QStringLiteral("105_Inhaltstyp"), {cmbABU(0)}}, {QStringLiteral("105_Dateityp"), {cmbABU(1)}}});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüssellisten des PDF-Viewers"));
        // An unreadable key directory leaves the lists with their first entry; the viewer opens
        // all the same and unknown keys are added when an attachment names them.
        for (int i = 0; i <= 1; ++i) {
            cmbABU(i)->clear();
            cmbABU(i)->addItem(QStringLiteral("<keine Auswahl>"));
            cmbABU(i)->setCurrentIndex(0);
        }
    }
    AnhangHauptForm* form = anhangHauptForm();
    if (!form)
        return;
    m_anhang = form->Anhang();
    const Variant anhänge = form->Anhänge();
    // A number outside the array becomes 0, which `cmdAnhangAnzeigen_Click` takes as nothing to
    // output. The method then ends before `show()`.
    if (m_anhang < 1 || m_anhang > anzahl(anhänge)) {
        m_anhang = 0;
        return;
    }
    const Variant inhalt = element(anhänge, m_anhang, 2);
    m_inhalt = text(inhalt);
    bool zahl = false;
    const qint64 wert = m_inhalt.toLongLong(&zahl);
    ui->txtDateiGröße->setText(zahl ? anhang::größeFormatieren(wert) : QString::number(m_inhalt.size()));
    m_pdf = anhang::istPdf(m_inhalt);
    ui->txtDateiArt->setText(m_pdf ? QStringLiteral("PDF") : QStringLiteral("XML"));
    kalVORITesDialog::ComboSchlüsselAuswählen(cmbABU(0), text(element(anhänge, m_anhang, 3)));
    kalVORITesDialog::ComboSchlüsselAuswählen(cmbABU(1), text(element(anhänge, m_anhang, 4)));
    m_name = AnhangName(m_anhang, anhänge);
    setCaption(m_name);
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect r = bildschirm->availableGeometry();
        // Dividing by 3.5 instead of 2 places the window above the middle: with 700 of height left
        // over it sits 200 below the top.
        move(r.x() + (r.width() - width()) / 2, r.y() + int((r.height() - height()) / 3.5));
    }
    show();
    ui->cmdAnhangAnzeigen->SetFocus();
}

// The extension shown comes from the stored type but the warning from the content, so a text
// stored as "PDF" ends in ".pdf - WARNUNG.txt". An index outside 1 to n gives the two numbers and
// " Falscher Index" instead of an error.
QString frmPDFViewer::AnhangName(qint32 iIndex, const Variant& vAnhänge)
{
    const qint32 n = anzahl(vAnhänge);
    QString name
        = QStringLiteral("(%1) (%2) - Anhang").arg(iIndex, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0'));
    if (iIndex < 1 || iIndex > n)
        return name + QStringLiteral(" Falscher Index");
    const QString dokument = text(element(vAnhänge, iIndex, 1));
    if (!dokument.isEmpty())
        name += QStringLiteral(" - ") + H::OhneEndung(H::DateiNameAusPfad(dokument));
    name += QLatin1Char('.') + text(element(vAnhänge, iIndex, 4)).toLower();
    if (!anhang::istPdf(text(element(vAnhänge, iIndex, 2))))
        name += QStringLiteral(" - WARNUNG.txt");
    return name;
}

QString frmPDFViewer::AnhangDateinameBereinigen(const QString& name)
{
    return H::UmlauteErsetzen(H::DateiNameBereinigen(name, Variant("#&")));
}

QString frmPDFViewer::AusgabeDateiName(const QString& name, const QString& inhalt)
{
    // The content alone decides the name's ending, never the stored file type (an attachment typed
    // "EXE" would go out as a program).
    if (!anhang::istPdf(inhalt))
        return name + QStringLiteral(".NoPDF.txt");
    // Ignoring case avoids a doubled ending: "Befund.PDF" stays as it is, while "Befund.exe" with
    // PDF content becomes "Befund.exe.pdf".
    return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".pdf");
}

void frmPDFViewer::menüBeschriften(const Variant& vAnhänge)
{
    anhang::Menü menü(kalVORITesVorgabe::Hauptform() ? kalVORITesVorgabe::Hauptform()->fenster() : nullptr);
    menüBeschriften(vAnhänge, menü);
}

void frmPDFViewer::menüBeschriften(const Variant& vAnhänge, anhang::Menü& menü)
{
    const qint32 n = anzahl(vAnhänge);
    for (qint32 k = 1; k <= n; ++k)
        menü.eintragBeschriften(k - 1,
            AnhangName(k, vAnhänge) + QStringLiteral("   (") + anhang::mb(text(element(vAnhänge, k, 2)).size(), 3)
                + QStringLiteral(" MB)"));
    // The total is read from element 0, not added up here, so `summeSetzen` has to run before the
    // captions are written. Without an array the total is 0.
    const qint64 summe = n > 0 || vAnhänge.isArray() ? platform::automation::toLongLong(vAnhänge.asArray().at(0)) : 0;
    menü.kopfBeschriften(QStringLiteral("Anhänge (") + QString::number(n) + QStringLiteral(")") + QStringLiteral(" (")
            + anhang::mb(summe, 1) + QStringLiteral(" MB)"),
        QStringLiteral("Ausgabe/Anzeige") + QStringLiteral("   (") + anhang::mb(summe, 3) + QStringLiteral(" MB)"));
}

void frmPDFViewer::AnhängeFüllen(Variant& vAnhänge, const Variant& vSegment)
{
    AnhängeFüllen(vAnhänge, QList<Variant> {vSegment});
}

void frmPDFViewer::AnhängeFüllen(Variant& vAnhänge, const QList<Variant>& segmente)
{
    // Without segments nothing changes: `vAnhänge` does not even become an array and the menu is
    // not touched.
    if (segmente.isEmpty())
        return;
    // Element 0 is reserved for the total from the start, so that the first attachment gets index
    // 1.
    if (!vAnhänge.isArray())
        vAnhänge = Variant(SafeArray::of({Variant(0)}));
    // Taken before appending, because it is also the index of the first new menu entry. With 2
    // attachments present and 3 segments added, `vorher` is 2 and `n` is 5, so entries 2 to 4 are
    // loaded.
    const qint32 vorher = anzahl(vAnhänge);
    for (const Variant& vSegment : segmente) {
        const SafeArray& segment = vSegment.asArray();
        // A segment may end before element 5; the missing fields become empty values and the
        // record still gets its full length.
        const auto feld = [&segment](qint32 i) { return i <= segment.upperBound() ? segment.at(i) : Variant(); };
        kalVORITesDialog::ElementAnhängen(
            vAnhänge, Variant(SafeArray::of({Variant::null(), feld(2), feld(3), feld(4), feld(5)})));
    }
    anhang::summeSetzen(vAnhänge);
    const qint32 n = anzahl(vAnhänge);
    anhang::Menü menü(kalVORITesVorgabe::Hauptform() ? kalVORITesVorgabe::Hauptform()->fenster() : nullptr);
    if (vorher == 0)
        menü.sichtbar(true);
    menü.einträgeLaden(vorher, n - 1);
    for (qint32 k = vorher; k < n; ++k)
        menü.eintragFreigeben(k, true);
    menüBeschriften(vAnhänge, menü);
}

// Builds a new array and leaves the given one unchanged, so the caller must store the result.
// Later attachments move up: deleting 2 of 3 makes the old 3 the new 2. A number outside 1 to n
// removes nothing.
Variant frmPDFViewer::AnhangLöschenAusführen(qint32 lAnhang, const Variant& vAnhänge)
{
    anhang::Menü menü(kalVORITesVorgabe::Hauptform() ? kalVORITesVorgabe::Hauptform()->fenster() : nullptr);
    const qint32 n = anzahl(vAnhänge);
    // All entries are reset first because the list gets shorter. With one of three attachments
    // deleted, entry 2 belongs to none any more and keeps the neutral text "Anhang 3".
    for (qint32 k = n; k >= 1; --k) {
        menü.eintragFreigeben(k - 1, false);
        menü.eintragBeschriften(k - 1, QStringLiteral("Anhang ") + QString::number(k));
    }
    // Element 0 is a placeholder until `summeSetzen` writes the new total.
    Variant neu(SafeArray::of({Variant::null()}));
    for (qint32 k = 1; k <= n; ++k)
        if (k != lAnhang)
            kalVORITesDialog::ElementAnhängen(neu, vAnhänge.asArray().at(k));
    anhang::summeSetzen(neu);
    for (qint32 k = 1; k <= anzahl(neu); ++k)
        menü.eintragFreigeben(k - 1, true);
    menüBeschriften(neu);
    return neu;
}

void frmPDFViewer::AnhängeAusgeben(const Variant& vAnhänge)
{
    const qint32 n = anzahl(vAnhänge);
    if (n == 0) {
        platform::ui::MsgBox(QStringLiteral("Kein Anhang vorhanden"));
        return;
    }
    std::vector<std::pair<QString, QString>> dokumente;
    // `AnhangName` puts the running number into each name, so two attachments with the same
    // document name stay apart within one output.
    for (qint32 k = 1; k <= n; ++k)
        dokumente.emplace_back(
            AusgabeDateiName(AnhangDateinameBereinigen(präfix() + QLatin1Char(' ') + AnhangName(k, vAnhänge)),
                text(element(vAnhänge, k, 2))),
            text(element(vAnhänge, k, 2)));
    anhang::dokumentAusgabe(anhang::ausgabeListe(dokumente));
}

void frmPDFViewer::AnhangAnhängen(const QString& sPfad, Variant& vAnhänge, const Variant&)
{
    QFile datei(platform::os::nativePath(sPfad));
    // An empty path, a missing file or one that cannot be opened ends the call without a message
    // and leaves the array alone.
    if (sPfad.isEmpty() || !datei.exists() || !datei.open(QIODevice::ReadOnly))
        return;
    const QString name = QFileInfo(datei.fileName()).fileName();
    const QString inhalt = platform::automation::bytesToText(datei.readAll());
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // The type is what follows the last dot: "Befund.v2.pdf" gives "PDF", a name without a dot
    // gives an empty type.
    const QString typ = punkt >= 0 ? name.mid(punkt + 1).toUpper() : QString();
    for (qint32 k = 1; k <= anzahl(vAnhänge); ++k) {
        // Whole contents are compared, so a copy under another file name is found as well.
        if (text(element(vAnhänge, k, 2)) == inhalt) {
            // The question is whether to cancel: Yes leaves the array as it was, No adds the file
            // a second time.
            if (platform::ui::MsgBox(QStringLiteral("Datei \"") + name
                        + QStringLiteral("\" bereits als Anhang vorhanden!") + CRLF + CRLF
                        + QStringLiteral("Soll das Speichern des Dokumentes abgebrochen werden?"),
                    platform::ui::MsgBoxStyle::YesNo | platform::ui::MsgBoxStyle::Exclamation)
                == platform::ui::MsgBoxResult::Yes)
                return;
            // One question is enough, however many attachments share the content.
            break;
        }
    }
    // The file is presented as an "ABU" segment so that `AnhängeFüllen` does all the work on array
    // and menu. Elements 0 and 1 are not read there; 2 to 5 become name, content, an empty
    // content-type key and the file type.
    AnhängeFüllen(vAnhänge,
        Variant(SafeArray::of(
            {Variant::null(), Variant("ABU"), Variant(sPfad), Variant(inhalt), Variant(""), Variant(typ)})));
    kalVORITesDialog::FensterNachVorne();
    platform::ui::MsgBox(QStringLiteral("Datei \"") + name + QStringLiteral("\" als Anhang übernommen!"),
        platform::ui::MsgBoxStyle::Information);
}

void frmPDFViewer::OLEDragDrop(const QStringList& dateien, Variant& vAnhänge, const Variant& bMedizinisch)
{
    if (!dateien.isEmpty())
        AnhangAnhängen(dateien.first(), vAnhänge, bMedizinisch);
}

void frmPDFViewer::cmdAnhangAnzeigen_Click()
{
    if (m_anhang < 1)
        return;
    QString dateiName;
    // A PDF document gets its name the same way as in `AnhängeAusgeben`. Any other document is
    // named after the open message, with variant and number in front, and skips the step that
    // spells out umlauts.
    if (m_pdf) {
        dateiName = AnhangDateinameBereinigen(präfix() + QLatin1Char(' ') + m_name);
    } else {
        QString variante;
        QString nummer;
        try {
            const auto& objekt = kalVORITesDialog::DialogObjekt;
            // The number is read before the variant, so it still reaches the name when the variant
            // lookup fails.
            nummer = text(platform::automation::getProperty(objekt, QStringLiteral("Feld"), {Variant("Nummer")}));
            const Variant zeile = DialogStrukturTabellen::NachrichtenTypVarianteHolen(
                platform::automation::getProperty(objekt, QStringLiteral("Feld"), {Variant("NachrichtenTypVariante")}));
            if (zeile.isArray() && zeile.asArray().upperBound() >= 1)
                variante = text(zeile.asArray().at(1));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Name der Anlage"));
            // Without an open message the name carries the attachment alone.
        }
        dateiName = H::DateiNameBereinigen(variante + QStringLiteral(" (") + nummer + QStringLiteral(") ") + m_name);
    }
    anhang::dokumentAusgabe(anhang::ausgabeListe({{AusgabeDateiName(dateiName, m_inhalt), m_inhalt}}));
    // Unloading comes last because the output still reads the viewer's members.
    platform::ui::Unload(this);
}

void frmPDFViewer::cmdAnhangLöschen_Click()
{
    anhang::löschenNachFrage(this, m_anhang);
}

void frmPDFViewer::cmdBeenden_Click()
{
    platform::ui::Unload(this);
}

} // namespace framework::dialog
