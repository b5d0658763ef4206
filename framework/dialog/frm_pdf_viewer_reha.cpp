// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_pdf_viewer_reha.h"

#include "ui_frm_pdf_viewer_reha.h"

#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/anhang_menue_p.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

namespace framework::dialog::rehabilitation
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace H = framework::base::HelferVerzeichnisDatei;

// Keeps the attachments of the rehabilitation dialogs: their array, the menu listing them and a
// viewer for one at a time. A record holds file type, size, medical flag "J" or "N", content and
// path in elements 1 to 5; element 0 of the array is the total size. `AnhangVerwaltung` owns the
// array and the current number, and passes the array to the viewer's static functions, which
// update the menu in the same call. The viewer reaches the main form through `anhangHauptForm`,
// both to load its attachment and to hand on dropped files. A content may be a reference to the
// server, so it is read through `AnhangInhalt`.
bool frmPDFViewer::AnhängeUnterdrücken = false;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
/// Light yellow (&H00C0FFFF): a stored size that does not match the content.
constexpr platform::ui::OleColor Hellgelb = 0xC0FFFF;

// The result is never below 0, so an array without even an element 0 also counts as having no
// attachments.
qint32 anzahl(const Variant& anhänge)
{
    return anhänge.isArray() ? std::max(0, anhänge.asArray().upperBound()) : 0;
}

// A missing array, an attachment past the end and a record that is too short all give an empty
// value, so callers need no bounds test of their own. Negative indexes are not covered.
Variant element(const Variant& anhänge, qint32 k, qint32 i)
{
    if (!anhänge.isArray() || k > anhänge.asArray().upperBound())
        return {};
    const Variant& satz = anhänge.asArray().at(k);
    return satz.isArray() && i <= satz.asArray().upperBound() ? satz.asArray().at(i) : Variant();
}

// Null, empty values and arrays all read as an empty string; only a single value reaches `toText`.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

/// The stored size of attachment k, 0 when it is no number.
qint64 größe(const Variant& anhänge, qint32 k)
{
    bool zahl = false;
    // Blanks around the number are accepted, so " 1024 " counts as 1024. The 0 for other texts
    // keeps the total computable.
    const qint64 wert = text(element(anhänge, k, 2)).trimmed().toLongLong(&zahl);
    return zahl ? wert : 0;
}

QWidget* hauptFenster()
{
    HauptForm* form = kalVORITesVorgabe::Hauptform();
    return form ? form->fenster() : nullptr;
}

QString präfix()
{
    AnhangHauptForm* form = anhangHauptForm();
    return form ? form->AnhangDateiNamePräfix() : QString();
}

QString eintragText(qint32 k, const Variant& anhänge)
{
    return frmPDFViewer::AnhangName(k, anhänge) + frmPDFViewer::GrößeText(größe(anhänge, k));
}

void kopfBeschriften(anhang::Menü& menü, qint32 n, qint64 summe)
{
    menü.kopfBeschriften(QStringLiteral("Anhänge/") + QString::number(n) + QLatin1Char('/') + anhang::mb(summe, 1)
            + QStringLiteral("MB"),
        QStringLiteral("Ausgabe/Anzeige") + frmPDFViewer::GrößeText(summe));
}

void gesamtSetzen(Variant& anhänge, qint64 summe)
{
    anhänge.array().set(0, Variant(double(summe)));
}

// Gives null when no viewer is among the forms, which both callers test. The cast is to this
// namespace's class, so the form of the same name in `framework::dialog` is passed over.
frmPDFViewer* geladenerViewer()
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* viewer = qobject_cast<frmPDFViewer*>(f))
            return viewer;
    return nullptr;
}

} // namespace

frmPDFViewer::frmPDFViewer(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmPDFViewerReha>())
{
    ui->setupUi(this);
    // Without this Qt would deliver neither `dragEnterEvent` nor `dropEvent` to the window.
    setAcceptDrops(true);
    verbinden();
}

frmPDFViewer::~frmPDFViewer() = default;

void frmPDFViewer::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdAnhangAnzeigen, &CommandButton::Click, this, [this] { cmdAnhangAnzeigen_Click(); });
    connect(ui->cmdAnhangLöschen, &CommandButton::Click, this, [this] { cmdAnhangLöschen_Click(); });
    connect(ui->cmdBeenden, &CommandButton::Click, this, [this] { cmdBeenden_Click(); });
}

platform::ui::TextBox* frmPDFViewer::txtDateiArt() const
{
    return ui->txtDateiArt;
}

platform::ui::TextBox* frmPDFViewer::txtDateiGröße() const
{
    return ui->txtDateiGröße;
}

platform::ui::CheckBox* frmPDFViewer::chkMedizinischeDaten() const
{
    return ui->chkMedizinischeDaten;
}

platform::ui::TextBox* frmPDFViewer::txtPfad() const
{
    return ui->txtPfad;
}

platform::ui::CommandButton* frmPDFViewer::cmdAnhangAnzeigen() const
{
    return ui->cmdAnhangAnzeigen;
}

platform::ui::CommandButton* frmPDFViewer::cmdAnhangLöschen() const
{
    return ui->cmdAnhangLöschen;
}

QString frmPDFViewer::GrößeText(qint64 bytes)
{
    return QStringLiteral(" - ") + anhang::mb(bytes, 3) + QStringLiteral(" MB");
}

// Attachment 1 of 2 with flag "J", type "PDF" and path "C:\Daten\Befund.pdf" is called "(01-02) -
// Anhang (med.) - Befund.pdf". The extension comes from the stored type, the warning at the end
// from the content, so both can appear together. An index outside 1 to n gives the numbers and "
// Falscher Index".
QString frmPDFViewer::AnhangName(qint32 iIndex, const Variant& vAnhänge)
{
    const qint32 n = anzahl(vAnhänge);
    QString name
        = QStringLiteral("(%1-%2) - Anhang").arg(iIndex, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0'));
    if (iIndex < 1 || iIndex > n)
        return name + QStringLiteral(" Falscher Index");
    if (text(element(vAnhänge, iIndex, 3)).toUpper() == QLatin1String("J"))
        name += QStringLiteral(" (med.)");
    const QString pfad = text(element(vAnhänge, iIndex, 5));
    if (!pfad.isEmpty())
        name += QStringLiteral(" - ") + H::OhneEndung(H::DateiNameAusPfad(pfad));
    name += QLatin1Char('.') + text(element(vAnhänge, iIndex, 1)).toLower();
    // The beginning of a content is enough to recognise a PDF document, so the whole text is not
    // asked for here.
    if (!anhang::istPdf(AnhangInhalt::Anfang(element(vAnhänge, iIndex, 4))))
        name += QStringLiteral(" - WARNUNG.txt");
    return name;
}

QString frmPDFViewer::NichtPDFEndung(const QString& inhalt)
{
    return anhang::istPdf(inhalt) ? QString() : QStringLiteral(".NoPDF.txt");
}

QString frmPDFViewer::AnhangDateinameBereinigen(const QString& name)
{
    return framework::dialog::frmPDFViewer::AnhangDateinameBereinigen(name);
}

QString frmPDFViewer::AusgabeDateiName(const QString& name, const QString& inhalt)
{
    // The content alone decides between ".pdf" and ".NoPDF.txt", never the received file type (a
    // PDF document typed "exe" or "sh" would be opened as a program).
    return framework::dialog::frmPDFViewer::AusgabeDateiName(AnhangDateinameBereinigen(name), inhalt);
}

void frmPDFViewer::AnhängeFüllen(Variant& vAnhänge, const Variant& vSegment)
{
    // While `AnhängeUnterdrücken` is set, received segments are dropped and neither array nor menu
    // changes. `AnhangAnhängen` does not look at the flag, so files can still be added by hand.
    if (AnhängeUnterdrücken || !vSegment.isArray())
        return;
    if (!vAnhänge.isArray())
        vAnhänge = Variant(SafeArray::of({Variant(0)}));
    const SafeArray& segment = vSegment.asArray();
    const auto feld = [&segment](qint32 i) { return i <= segment.upperBound() ? segment.at(i) : Variant(); };
    // Segment elements 2 to 6 become record elements 1 to 5. The Null in front keeps the fields at
    // the positions that `element` is asked for.
    kalVORITesDialog::ElementAnhängen(
        vAnhänge, Variant(SafeArray::of({Variant::null(), feld(2), feld(3), feld(4), feld(5), feld(6)})));
    const qint32 n = anzahl(vAnhänge);
    anhang::Menü menü(hauptFenster());
    // The count is 1 just after the first attachment was appended, which is when the menu has to
    // appear.
    if (n == 1)
        menü.sichtbar(true);
    menü.eintragLaden(n - 1);
    menü.eintragFreigeben(n - 1, true);
    qint64 summe = 0;
    // Every entry is captioned again because each caption contains the count: with a third
    // attachment "(01-02)" becomes "(01-03)". The total is added up from the stored sizes, so no
    // content has to be fetched for it.
    for (qint32 k = 1; k <= n; ++k) {
        menü.eintragBeschriften(k - 1, eintragText(k, vAnhänge));
        summe += größe(vAnhänge, k);
    }
    gesamtSetzen(vAnhänge, summe);
    kopfBeschriften(menü, n, summe);
}

void frmPDFViewer::AnhangAnhängen(const QString& sPfad, Variant& vAnhänge, const Variant& bMedizinisch)
{
    const QString pfad = platform::os::nativePath(sPfad);
    const QFileInfo info(pfad);
    // An empty path, a missing file and a folder end the call silently; a file that exists but
    // cannot be opened is reported further down.
    if (sPfad.isEmpty() || !info.exists() || !info.isFile())
        return;
    // Only a value that converts to 1 means medical. The omitted argument, Null and empty are
    // sorted out before the conversion and mean "N".
    const bool medizinisch = !bMedizinisch.isMissing() && !bMedizinisch.isNull() && !bMedizinisch.isEmpty()
        && platform::automation::toLong(bMedizinisch) == 1;
    const QString kennzeichen = medizinisch ? QStringLiteral("J") : QStringLiteral("N");
    const QString name = info.fileName();
    const QString endung = info.suffix();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        platform::ui::MsgBox(QStringLiteral("Die Datei \"") + name + QStringLiteral("\" kann nicht gelesen werden."),
            platform::ui::MsgBoxStyle::Critical);
        return;
    }
    const QString inhalt = platform::automation::bytesToText(datei.readAll());
    // Element 0 has to exist from here on, since the new total is computed from the old one.
    if (!vAnhänge.isArray())
        vAnhänge = Variant(SafeArray::of({Variant(0)}));
    for (qint32 k = 1; k <= anzahl(vAnhänge); ++k) {
        // A content left on the server is read only when its length matches.
        const Variant vorhanden = element(vAnhänge, k, 4);
        if (AnhangInhalt::Länge(vorhanden) != inhalt.size() || AnhangInhalt::Text(vorhanden) != inhalt)
            continue;
        const bool warMedizinisch = text(element(vAnhänge, k, 3)).toUpper() == QLatin1String("J");
        // Yes cancels and leaves the array as it was, No adds the file once more. The text names
        // the medical flag of the attachment already there, which can differ from that of the new
        // file.
        if (platform::ui::MsgBox(QStringLiteral("Datei \"") + name + QStringLiteral("\" bereits als ")
                    + (warMedizinisch ? QString() : QStringLiteral("nicht "))
                    + QStringLiteral("medizinisches Dokument im Anhang vorhanden!") + CRLF + CRLF
                    + QStringLiteral("Soll das Speichern des Dokumentes abgebrochen werden?"),
                platform::ui::MsgBoxStyle::YesNo | platform::ui::MsgBoxStyle::Exclamation)
            == platform::ui::MsgBoxResult::Yes)
            return;
        // The first match settles the matter; further copies raise no further question.
        break;
    }
    const qint64 länge = inhalt.size();
    // The size stored is the length of the content in characters. `Form_Load` later compares the
    // same two numbers, so a file added here shows no mismatch.
    kalVORITesDialog::ElementAnhängen(vAnhänge,
        Variant(SafeArray::of({Variant::null(),
            Variant(endung),
            Variant(double(länge)),
            Variant(kennzeichen),
            Variant(inhalt),
            Variant(platform::os::programPath(info.absoluteFilePath()))})));
    const qint32 n = anzahl(vAnhänge);
    anhang::Menü menü(hauptFenster());
    if (n == 1)
        menü.sichtbar(true);
    menü.eintragLaden(n - 1);
    menü.eintragFreigeben(n - 1, true);
    menü.eintragBeschriften(n - 1, eintragText(n, vAnhänge));
    // The old total is carried on instead of adding up all attachments: 3000 in element 0 and a
    // new content of 500 give 3500.
    const qint64 summe = qint64(platform::automation::toDouble(vAnhänge.asArray().at(0))) + länge;
    gesamtSetzen(vAnhänge, summe);
    kopfBeschriften(menü, n, summe);
    kalVORITesDialog::FensterNachVorne();
    platform::ui::MsgBox(QStringLiteral("Datei \"") + name + QStringLiteral("\" als ")
            + (medizinisch ? QString() : QStringLiteral("nicht ")) + QStringLiteral("medizinisches Dokument") + CRLF
            + QStringLiteral("in den Anhang übernommen!"),
        platform::ui::MsgBoxStyle::Information);
}

void frmPDFViewer::OLEDragDrop(const QStringList& dateien, Variant& vAnhänge, const Variant& bMedizinisch)
{
    if (!dateien.isEmpty())
        AnhangAnhängen(dateien.first(), vAnhänge, bMedizinisch);
}

// Returns a new array and leaves the given one unchanged; the caller has to store the result. The
// kept attachments are numbered anew without a gap, so with 1 of 3 removed the old 2 and 3 become
// 1 and 2.
Variant frmPDFViewer::AnhangLöschenAusführen(qint32 lAnhang, const Variant& vAnhänge)
{
    anhang::Menü menü(hauptFenster());
    const qint32 n = anzahl(vAnhänge);
    // Each entry is reset before the kept ones are released again, so an entry left over at the
    // end does not go on naming an attachment.
    for (qint32 k = n; k >= 1; --k) {
        menü.eintragFreigeben(k - 1, false);
        menü.eintragBeschriften(k - 1, QStringLiteral("Anhang ") + QString::number(k));
    }
    // Element 0 is a placeholder until the sizes of the kept attachments have been added up.
    Variant neu(SafeArray::of({Variant::null()}));
    qint64 summe = 0;
    for (qint32 k = 1; k <= n; ++k) {
        if (k == lAnhang)
            continue;
        kalVORITesDialog::ElementAnhängen(neu, vAnhänge.asArray().at(k));
        const qint32 m = anzahl(neu);
        menü.eintragFreigeben(m - 1, true);
        menü.eintragBeschriften(m - 1, eintragText(m, neu));
        summe += größe(neu, m);
    }
    gesamtSetzen(neu, summe);
    kopfBeschriften(menü, anzahl(neu), summe);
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
    for (qint32 k = 1; k <= n; ++k) {
        // The content is fetched before the name is built because it decides the ending; the same
        // text then goes into the output.
        const QString inhalt = AnhangInhalt::Text(element(vAnhänge, k, 4));
        dokumente.emplace_back(AusgabeDateiName(präfix() + QLatin1Char(' ') + AnhangName(k, vAnhänge), inhalt), inhalt);
    }
    anhang::dokumentAusgabe(anhang::ausgabeListe(dokumente));
}

void frmPDFViewer::Form_Load()
{
    AnhangHauptForm* form = anhangHauptForm();
    if (!form)
        return;
    m_anhang = form->Anhang();
    const Variant anhänge = form->Anhänge();
    // The number 0 makes `cmdAnhangAnzeigen_Click` do nothing, and the method ends before
    // `show()`.
    if (m_anhang < 1 || m_anhang > anzahl(anhänge)) {
        m_anhang = 0;
        return;
    }
    ui->txtDateiArt->setText(text(element(anhänge, m_anhang, 1)));
    // Shown now: a content the message read left on the server is read, once.
    const Variant inhalt = element(anhänge, m_anhang, 4);
    try {
        m_inhalt = AnhangInhalt::Text(inhalt);
    } catch (const platform::automation::AutomationError& fehler) {
        // With the number reset, the output button cannot hand over an empty document after a
        // failed read.
        m_anhang = 0;
        platform::ui::MsgBox(fehler.description(), platform::ui::MsgBoxStyle::Critical);
        return;
    }
    // The main form puts the text in place of the reference; otherwise each opening of this
    // attachment would go to the server again.
    if (AnhangInhalt::IstVerweis(inhalt))
        form->AnhangInhaltÜbernehmen(m_anhang, m_inhalt);
    const QString gespeichert = text(element(anhänge, m_anhang, 2));
    bool zahl = false;
    const qint64 wert = gespeichert.trimmed().toLongLong(&zahl);
    QString anzeige = zahl ? anhang::größeFormatieren(wert) : gespeichert;
    // When the two sizes differ both are shown, the stored one first: 2000 stored and 1990 read
    // appear as a pair on yellow. A stored size that is no number is shown as it stands and not
    // compared.
    if (zahl && wert != m_inhalt.size()) {
        anzeige += QStringLiteral(" / ") + anhang::größeFormatieren(m_inhalt.size());
        platform::ui::setBackColor(ui->txtDateiGröße, Hellgelb);
    } else {
        platform::ui::setBackColor(ui->txtDateiGröße, platform::ui::SystemColor::ButtonFace);
    }
    ui->txtDateiGröße->setText(anzeige);
    ui->chkMedizinischeDaten->setValue(text(element(anhänge, m_anhang, 3)) == QLatin1String("J") ? 1 : 0);
    ui->txtPfad->setText(text(element(anhänge, m_anhang, 5)));
    m_name = AnhangName(m_anhang, anhänge);
    setCaption(m_name);
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect r = bildschirm->availableGeometry();
        // A divisor of 3.5 puts the window above the middle: 700 of spare height leaves 200 above
        // it.
        move(r.x() + (r.width() - width()) / 2, r.y() + int((r.height() - height()) / 3.5));
    }
    show();
    ui->cmdAnhangAnzeigen->SetFocus();
}

void frmPDFViewer::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without URLs is not accepted, and Qt then sends no drop for it.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmPDFViewer::dropEvent(QDropEvent* event)
{
    QStringList dateien;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            dateien << url.toLocalFile();
    event->acceptProposedAction();
    if (!dateien.isEmpty())
        if (AnhangHauptForm* form = anhangHauptForm())
            form->AnhangAnhängenAufrufen(dateien.first());
}

void frmPDFViewer::cmdAnhangAnzeigen_Click()
{
    if (m_anhang < 1)
        return;
    anhang::dokumentAusgabe(
        anhang::ausgabeListe({{AusgabeDateiName(präfix() + QLatin1Char(' ') + m_name, m_inhalt), m_inhalt}}));
    // Unloading comes last because the output still reads `m_name` and `m_inhalt`.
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

// ---- the main form's attachment members --------------------------------------------------------

AnhangVerwaltung::AnhangVerwaltung()
    : m_anhänge(SafeArray::of({Variant(0)}))
{ }

void AnhangVerwaltung::AnhangLöschen(qint32 lAnhang)
{
    m_anhänge = frmPDFViewer::AnhangLöschenAusführen(lAnhang, m_anhänge);
    // The attachments behind the deleted one have moved up, so the remembered number would now
    // mean a different one.
    m_anhang = 0;
}

void AnhangVerwaltung::AnhangAnhängenAufrufen(const QString& sPfad)
{
    frmPDFViewer* viewer = geladenerViewer();
    // The check box of a loaded viewer decides the medical flag; without a viewer the file is
    // added as not medical.
    frmPDFViewer::AnhangAnhängen(sPfad, m_anhänge, Variant(viewer ? viewer->ui->chkMedizinischeDaten->Value() : 0));
}

void AnhangVerwaltung::mnuAnhang_Click(int index)
{
    // Menu entry 0 is attachment 1. The number must be set before the viewer is shown, because its
    // `Form_Load` asks for it.
    m_anhang = index + 1;
    // A viewer still loaded holds the previous attachment in its members; unloading it makes
    // `Form_Load` run again for the new number.
    if (frmPDFViewer* alt = geladenerViewer())
        platform::ui::Unload(alt);
    auto* viewer = platform::ui::formInstance<frmPDFViewer>();
    viewer->ui->cmdAnhangLöschen->setEnabled(AnhangLöschenErlaubt());
    viewer->show();
}

void AnhangVerwaltung::AnhangInhaltÜbernehmen(qint32 lAnhang, const QString& inhalt)
{
    // A number outside the array is ignored, as is a record too short to have a content field.
    if (!m_anhänge.isArray() || lAnhang < 1 || lAnhang > m_anhänge.asArray().upperBound())
        return;
    Variant eintrag = m_anhänge.asArray().at(lAnhang);
    if (!eintrag.isArray() || eintrag.asArray().upperBound() < 4)
        return;
    // Only the content is replaced; the stored size and the total stay, so a size that does not
    // match the text remains visible in the viewer.
    eintrag.array().set(4, Variant(inhalt));
    m_anhänge.array().set(lAnhang, std::move(eintrag));
}

void AnhangVerwaltung::mnuAnhangAusgabe_Click()
{
    try {
        // Contents still on the server are read before any output starts, so a failed read ends
        // with its message and nothing is handed over.
        AnhangInhalt::AnhängeLesen(m_anhänge);
    } catch (const platform::automation::AutomationError& fehler) {
        platform::ui::MsgBox(fehler.description(), platform::ui::MsgBoxStyle::Critical);
        return;
    }
    frmPDFViewer::AnhängeAusgeben(m_anhänge);
}

void AnhangVerwaltung::AnhängeZurücksetzen()
{
    // The old count is taken before the array is replaced, since it tells how many menu entries
    // have to be switched off.
    const qint32 n = anzahl(m_anhänge);
    m_anhänge = Variant(SafeArray::of({Variant(0)}));
    m_anhang = 0;
    anhang::Menü menü(anhangFenster());
    menü.sichtbar(false);
    // The lower limit of 1 means that entry 0 is switched off even when there were no attachments.
    for (qint32 k = std::max(n, 1); k >= 1; --k)
        menü.eintragFreigeben(k - 1, false);
}

} // namespace framework::dialog::rehabilitation
