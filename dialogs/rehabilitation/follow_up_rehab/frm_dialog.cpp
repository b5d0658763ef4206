// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up rehabilitation main form: kind and layout, reading and writing the segments
// through the layout tables, locking, dates, the preview of long application texts, the grid
// editors of the repeating segments and the attachments.
#include "dialogs/rehabilitation/follow_up_rehab/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/follow_up_rehab/layout_3013.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anhang_menue_verbinden.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/frm_datei_suchen.h"
#include "framework/dialog/grid_zellen_puffer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace anschlussreha
{

using namespace rehax::intern;
using platform::automation::SafeArray;
using platform::ui::Grid;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
using framework::message::hauptform::Pflichtfeld;

namespace
{

// The control arrays that ObjektInitialisieren empties and FormularSperren locks. An array left
// out here would keep the text of the previous message; txtDID is absent because it is emptied by
// a call of its own.
const QStringList& segmentFelder()
{
    static const QStringList l {QStringLiteral("txtARH"),
        QStringLiteral("txtHDR"),
        QStringLiteral("txtKRI"),
        QStringLiteral("txtVRS"),
        QStringLiteral("txtDIA"),
        QStringLiteral("txtOPC"),
        QStringLiteral("txtOPS"),
        QStringLiteral("txtARA"),
        QStringLiteral("txtREH"),
        QStringLiteral("txtABW"),
        QStringLiteral("txtVTR"),
        QStringLiteral("txtVTR2"),
        QStringLiteral("txtASP"),
        QStringLiteral("txtHAR"),
        QStringLiteral("txtBEI"),
        QStringLiteral("txtBEG"),
        QStringLiteral("txtANF"),
        QStringLiteral("txtARZ"),
        QStringLiteral("txtSTO"),
        QStringLiteral("txtFEH"),
        QStringLiteral("txtFHI")};
    return l;
}

/// Date display box → (text-box array, element).
const std::map<int, std::pair<const char*, int>>& datumsZiele()
{
    // Box 10 shows a time and is handled apart in txtAnzeigeDatum_Change, so it has no entry. Box
    // 6 leads to an entry box of the OPS grid editor and not directly to a segment; its date
    // reaches the grid through Übernehmen.
    static const std::map<int, std::pair<const char*, int>> m {{0, {"txtHDR", 8}},
        {1, {"txtVRS", 20}},
        {2, {"txtARH", 22}},
        {3, {"txtARH", 23}},
        {4, {"txtARH", 24}},
        {5, {"txtARH", 28}},
        {6, {"txtOPS", 1}},
        {7, {"txtARZ", 14}},
        {8, {"txtARA", 8}},
        {9, {"txtARA", 9}}};
    return m;
}

/// A display text ("05. März 2026", "5.3.2026" or what the conversion reads) as a date.
std::optional<QDate> anzeigeDatum(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The default locale is tried first and German second, so German month names are read under
    // another default too. Within a locale the formats with a month name come before the numeric
    // ones, and the first valid date wins.
    for (const QLocale& l : {QLocale(), QLocale(QLocale::German, QLocale::Germany)})
        for (const char* format : {"dd. MMMM yyyy", "d. MMMM yyyy", "dd.MM.yyyy", "d.M.yyyy"}) {
            const QDate d = l.toDate(t, QString::fromLatin1(format));
            if (d.isValid())
                return d;
        }
    // What no format matched goes to the program's general conversion. Its result is an automation
    // date number, of which just the day part is kept.
    if (K::IstDatum(Variant(t)))
        return platform::automation::fromOADate(K::DatumAusWert(Variant(t)).asDate()).date();
    return std::nullopt;
}

QString zeitAnzeige(const QString& hhmmss)
{
    // Six digits become a clock time, "101500" gives "10:15:00". Any other length or a non-digit
    // is returned unchanged, so that an odd value stays visible to the user.
    if (hhmmss.size() != 6)
        return hhmmss;
    for (QChar c : hhmmss)
        if (!c.isDigit())
            return hhmmss;
    return hhmmss.left(2) + QLatin1Char(':') + hhmmss.mid(2, 2) + QLatin1Char(':') + hhmmss.mid(4);
}

// Values start at element 2, behind key and tag. Missing values become empty texts and surplus
// ones are dropped: four values with höchster 5 fill elements 2 to 5, and an empty list with
// höchster 4 leaves elements 2 to 4 empty.
Variant segment(const char* schlüssel, const char* tag, const QStringList& werte, int höchster)
{
    SafeArray s(0, höchster);
    s.set(0, Variant(QString::fromLatin1(schlüssel)));
    s.set(1, Variant(QString::fromLatin1(tag)));
    for (int i = 2; i <= höchster; ++i)
        s.set(i, Variant(werte.value(i - 2)));
    return Variant(std::move(s));
}

/// The grid's entry box counts and the selection box over an entry.
struct Editor
{
    // Number of entry boxes, numbered from 0; entry box i belongs to grid column i + 1, as column
    // 0 holds the row number.
    int eingaben;
    // Number of the cmbAuswahl selection box, or -1 for an editor without one.
    int combo;
    // The entry box that receives the key chosen in the selection box; it has no meaning while
    // combo is -1.
    int comboEingabe;
};

// The tag is also part of the control names: "DIA" stands for grdDIA, txtDIA and cmdDIAÜbernehmen,
// so a new entry works with controls named this way. For DIA the key of selection box 32 goes to
// entry box 3, its fourth.
const std::map<QString, Editor>& editoren()
{
    static const std::map<QString, Editor> m {{QStringLiteral("DIA"), {4, 32, 3}},
        {QStringLiteral("BEI"), {2, 33, 0}},
        {QStringLiteral("KRI"), {1, 34, 0}},
        {QStringLiteral("BEG"), {1, 35, 0}},
        {QStringLiteral("ANF"), {1, 36, 0}},
        {QStringLiteral("OPS"), {2, 37, 0}},
        {QStringLiteral("OPC"), {1, -1, 0}},
        {QStringLiteral("FHI"), {3, -1, 0}}};
    return m;
}

/// The key directories of the selection lists in the order of their registration, read by the
/// form's first initialisation.
QStringList schlüsselKennungen()
{
    QStringList kennungen;
    for (const auto& [verzeichnis, nummern] : SchlüsselTabellen())
        kennungen << verzeichnis;
    return kennungen;
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories, the partners the
// user may see and the previous systems.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("follow_up_rehab")), true);
// The comma expression runs the call while the program's statics are initialised, before main. The
// constant is merely its carrier and is true whatever the call does.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselKennungen()), true);
[[maybe_unused]] const bool ladeVorab = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(), true);
// The start's search for the message, asked ahead too.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

/// The names of the header's IKs (txtHDR 2, 4, 5 and 7, each box the element of its number), which
/// the boxes' change handlers read as the load fills them, asked on the start's thread right
/// after the message's read.
void NachDemKopfFragen(const D::VorabStart& start, const platform::automation::Args& gelesen)
{
    if (!start.sitzung)
        return;
    for (const auto& n : gelesen.named) {
        if (n.name != QLatin1String("Segmente") || !n.value.isArray())
            continue;
        const SafeArray& a = n.value.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            // Groups, whose element 0 is null or empty, and entries without a tag are skipped
            // before the tag is compared.
            if (!e.isArray() || e.asArray().upperBound() < 1 || e.asArray().at(0).isNull()
                || e.asArray().at(0).isEmpty() || element(e, 1) != QLatin1String("HDR"))
                continue;
            // These four numbers have to match the boxes connected in verbinden, since a box added
            // there alone would have its name read without a question ahead. Blank IKs are not
            // asked for.
            for (const int stelle : {2, 4, 5, 7})
                if (const QString ik = element(e, stelle); !ik.trimmed().isEmpty())
                    platform::automation::answersahead::ask(start.sitzung,
                        QStringLiteral("IKInfo"),
                        {Variant(SafeArray::of({Variant::null(), Variant(ik)}))});
            // The first HDR segment ends the search, as the remaining segments add nothing to the
            // questions.
            return;
        }
    }
}

[[maybe_unused]] const bool kopfFolgen = (N::NachKopfVorabFragen(NachDemKopfFragen), true);

} // namespace

// The order of the steps matters: the controls are built first, then indexed by name, and the
// selection lists, base positions and signal connections after that find their controls through
// this index.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("follow_up_rehab"), parent)
    , modul(*this)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The version selector only remembers the number of the message's type identifier.
    ui->scrVersion->setMin(0);
    ui->scrVersion->setMax(99);
    // The application with its preview is taller than a small screen leaves the tabs: its page
    // scrolls then.
    auto* rollen = new QScrollArea(ui->tabAntrag);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->viewport()->setAutoFillBackground(false);
    auto* antrag = new QWidget;
    antrag->setAutoFillBackground(false);
    rollen->setWidget(antrag);
    auto* seitenLayout = new QVBoxLayout(ui->tabAntrag);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->addWidget(rollen);
    SteuerelementeAufbauen({ui->tabHeader, antrag, ui->tabInfo, ui->tabDiagnose, ui->tabFehlermeldung});
    // The minimum size comes from the built controls plus a margin of 5 pixels. Without it the
    // resizable scroll area would shrink the page to the view instead of scrolling it.
    const QRect inhalt = antrag->childrenRect();
    antrag->setMinimumSize(inhalt.right() + 5, inhalt.bottom() + 5);
    // Each named control is kept under its full name. A name with a number after its last
    // underscore is also filed as a control array: "txtHDR_8" becomes box 8 of "txtHDR", while a
    // suffix that is no number leaves just the full name.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        m_steuer.insert(name, w);
        const qsizetype strich = name.lastIndexOf(QLatin1Char('_'));
        bool zahl = false;
        const int index = strich > 0 ? QStringView(name).mid(strich + 1).toInt(&zahl) : 0;
        if (zahl)
            m_felder[name.left(strich)].insert(index, w);
    }
    // Selection boxes that do not exist are skipped. The same boxes are gathered in m_kataloge,
    // which FormularSperren hands over for locking, and per directory in m_registrierungen for
    // filling and resetting.
    for (const auto& [verzeichnis, nummern] : SchlüsselTabellen()) {
        QList<QComboBox*> combos;
        for (int n : nummern)
            if (auto* c = combo(n)) {
                combos << c;
                m_kataloge << c;
            }
        m_registrierungen.push_back({verzeichnis, combos});
    }
    // NachrichtenTypAnzeige pairs these positions with its own list of frames by index, so both
    // lists must name the same frames in the same order. They are taken here, before any kind has
    // moved a frame.
    for (const char* rahmen : {"frmHAR", "frmVTR", "frmVTR2", "frmASP", "frmREH", "frmARA", "frmABW"})
        if (QWidget* w = box(QString::fromUtf8(rahmen), -1))
            m_grundPositionen << w->pos();
    modul.Steuerelementfelder = [this](const QString& feld) { return boxen(feld); };
    // The module is a member of this form but registered globally, so the destructor has to
    // withdraw it.
    framework::message::NachrichtenModulSetzen(&modul);
    vorlageEinrichten();
    verbinden();
    // The frames and tabs no kind shows until a message is read or created.
    NachrichtenTypAnzeige();
}

frmDialog::~frmDialog()
{
    // Withdrawn before the members are destroyed, otherwise the registration would point to a
    // module that no longer exists.
    framework::message::NachrichtenModulSetzen(nullptr);
}

QList<QWidget*> frmDialog::boxen(const QString& feld) const
{
    return m_felder.value(feld).values();
}

// A negative index looks the control up by its full name, any other one by array and number. A
// missing control gives null, which the callers here either test for or pass on to the text and
// visibility helpers.
QWidget* frmDialog::box(const QString& feld, int index) const
{
    if (index < 0)
        return m_steuer.value(feld);
    return m_felder.value(feld).value(index);
}

platform::ui::ComboBox* frmDialog::combo(int index) const
{
    return qobject_cast<platform::ui::ComboBox*>(box(QStringLiteral("cmbAuswahl"), index));
}

Grid* frmDialog::grid(const QString& tag) const
{
    return qobject_cast<Grid*>(box(QStringLiteral("grd") + tag, -1));
}

void frmDialog::resizeEvent(QResizeEvent* ereignis)
{
    NachrichtenVorlage::resizeEvent(ereignis);
    // With the routing frame open the routing switch arranges the window.
    if (!ui || !ui->frmRouting || !ui->frmRouting->isHidden())
        return;
    QWidget* innen = ui->sstBenutzer->parentWidget();
    // The height left for the tabs and the button beneath them: with an inner height of 800, a
    // status bar of 22 and a button of 26 the tabs end at 746, and with their top at 100 they
    // become 646 high.
    const int unten = innen->height() - ui->StatusBar->height() - ui->cmdWartungseintrag->height() - 6;
    // The lower limit of 200 keeps the tabs usable in a very low window; the button is then placed
    // from the real height and may lie further down than the window reaches.
    ui->sstBenutzer->resize(ui->sstBenutzer->width(), std::max(200, unten - ui->sstBenutzer->y()));
    ui->cmdWartungseintrag->move(ui->cmdWartungseintrag->x(), ui->sstBenutzer->y() + ui->sstBenutzer->height() + 2);
}

void frmDialog::verbinden()
{
    // A double-click on a pre-check error: the marking reset, the chosen row's position
    // remembered (an attachment error opens that attachment), then the new marking.
    disconnect(ui->grdFehler, &Grid::DblClick, this, nullptr);
    // The form's earlier connections to this signal are removed first, so that a double-click runs
    // this sequence once and nothing beside it.
    connect(ui->grdFehler, &Grid::DblClick, this, [this] {
        N::FehlerMarkierungAufheben(MarkierteFelder);
        modul.FehlerZeileGewählt();
        if (N::GridHatEintrag(ui->grdFehler))
            N::FehlerMarkieren(MarkierteFelder, register_());
    });
    // Missing numbers drop out through the cast, so the loop may run over the whole range,
    // including box 10 for the time.
    for (int i = 0; i <= 10; ++i) {
        if (auto* t = qobject_cast<platform::ui::TextBox*>(box(QStringLiteral("txtAnzeigeDatum"), i)))
            connect(t, &platform::ui::TextBox::Change, this, [this, i] { txtAnzeigeDatum_Change(i); });
        if (auto* p = qobject_cast<platform::ui::DatePicker*>(box(QStringLiteral("dtpDatumsBox"), i)))
            connect(p, &platform::ui::DatePicker::Change, this, [this, i] { dtpDatumsBox_Change(i); });
    }
    for (int i : {2, 4, 5, 7}) {
        // This handler has no test of mbFormularBereit, because the names have to appear while a
        // message is being loaded too. Each change therefore asks for a name, and
        // NachDemKopfFragen has put these questions ahead.
        if (auto* t = qobject_cast<platform::ui::TextBox*>(box(QStringLiteral("txtHDR"), i)))
            connect(t, &platform::ui::TextBox::Change, this, [this, t, i] {
                textSetzen(box(QStringLiteral("lblIKName"), i), L::IKName(t->Text()));
            });
        if (auto* k = qobject_cast<platform::ui::CommandButton*>(box(QStringLiteral("cmdIKAnzeigen"), i)))
            connect(k, &platform::ui::CommandButton::Click, this, [this, i] {
                modul.PartnerAnzeigen(textVon(box(QStringLiteral("txtHDR"), i)));
            });
    }
    const QList<QWidget*> arh = boxen(QStringLiteral("txtARH"));
    // The handlers use the list position as box number as well, so the txtARH boxes have to be
    // numbered from 0 without gaps.
    for (int i = 0; i < arh.size(); ++i)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(arh[i])) {
            connect(t, &platform::ui::TextBox::GotFocus, this, [this, i] { txtARH_GotFocus(i); });
            connect(t, &platform::ui::TextBox::Change, this, [this, i] { txtARH_Change(i); });
            connect(t, &platform::ui::TextBox::DblClick, this, [this, i] { txtARH_DblClick(i); });
        }
    if (auto* v = qobject_cast<platform::ui::TextBox*>(box(QStringLiteral("txtARHVorschau"), -1)))
        connect(v, &platform::ui::TextBox::Change, this, [this] { txtARHVorschau_Change(); });
    for (int i = 0; i <= 40; ++i)
        if (auto* c = combo(i)) {
            connect(c, &platform::ui::ComboBox::GotFocus, this, [this, i] { cmbAuswahl_GotFocus(i); });
            connect(c, &platform::ui::ComboBox::Click, this, [this, i] { cmbAuswahl_Click(i); });
        }
    for (const auto& [tag, e] : editoren()) {
        // The tag is copied into a plain variable because a lambda cannot capture a structured
        // binding before C++20.
        const QString t = tag;
        if (auto* k = qobject_cast<platform::ui::CommandButton*>(
                box(QStringLiteral("cmd") + t + QStringLiteral("Übernehmen"), -1)))
            connect(k, &platform::ui::CommandButton::Click, this, [this, t] { Übernehmen(t); });
        if (auto* k
            = qobject_cast<platform::ui::CommandButton*>(box(QStringLiteral("cmd") + t + QStringLiteral("Ändern"), -1)))
            connect(k, &platform::ui::CommandButton::Click, this, [this, t] { Ändern(t); });
        if (auto* k = qobject_cast<platform::ui::CommandButton*>(
                box(QStringLiteral("cmd") + t + QStringLiteral("Löschen"), -1)))
            connect(k, &platform::ui::CommandButton::Click, this, [this, t] { Löschen(t); });
        if (Grid* g = grid(t))
            connect(g, &Grid::DblClick, this, [this, t] { Ändern(t); });
    }
    // OPS reacts to a single click too, since choosing an operation changes which codes the OPC
    // grid shows. The double-click connected above still opens the row for editing.
    if (Grid* g = grid(QStringLiteral("OPS")))
        connect(g, &Grid::Click, this, [this] { grdOPS_Click(); });
    framework::dialog::AnhangMenüVerbinden(
        ui->mnuAnhänge, this, [this](int i) { mnuAnhang_Click(i); }, [this] { mnuAnhangAusgabe_Click(); });
    // A file dropped onto the document list becomes an attachment.
    if (QWidget* liste = box(QStringLiteral("docDBList"))) {
        liste->setAcceptDrops(true);
        // The list control does not handle drops itself; this form does so in eventFilter, which
        // recognises the control by its object name.
        liste->installEventFilter(this);
    }
    if (QAction* a = ui->mnuFalldatenEinfügen)
        platform::ui::AktionVerbinden(a, this, [this] { modul.FalldatenEinfügen(); });
    if (auto* scr = ui->scrVersion)
        connect(scr, &platform::ui::ScrollBar::Change, this, [this] { scrVersion_Change(); });
    if (auto* k = qobject_cast<platform::ui::CommandButton*>(box(QStringLiteral("cmdDateiSuchen"), -1)))
        connect(k, &platform::ui::CommandButton::Click, this, [this] {
            platform::ui::formInstance<framework::dialog::frmDateiSuchen>()->show();
        });
}

// --- Kind and layout ------------------------------------------------------------------------

void frmDialog::NachrichtenArtErmitteln()
{
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
        Variant(N::Kopf.NachrichtenTypVariante));
    // Element 15 of the variant's row is the kind, such as ARH, ARA, STO or FEH, on which layout,
    // reading and writing depend.
    Art = element(zeile, 15);
    // Of the kinds just ARA is taken as a message to the clinic; each other one counts as sent by
    // it. ObjektÖffnen applies the same rule to a new message.
    modul.KlinikSendet = Art != QLatin1String("ARA");
    NachrichtenTypAnzeige();
}

void frmDialog::NachrichtenTypAnzeige()
{
    // The layout follows the kind of every message read, so that a later application of the process
    // has its tabs.
    auto* reiter = ui->sstBenutzer;
    // The common layout is restored completely before a kind changes it, because the form may have
    // shown another kind before. What a branch below hides or moves therefore has to be reset in
    // this part.
    for (int i = 0; i <= 3; ++i)
        reiter->setTabVisible(i, true);
    reiter->setTabVisible(4, false);
    reiter->setTabCaption(2, QStringLiteral("Info"));
    const char* rahmen[] {"frmHAR", "frmVTR", "frmVTR2", "frmASP", "frmREH", "frmARA", "frmABW"};
    // The first five frames are visible by default and frmARA and frmABW, the last two, are
    // hidden. Every frame goes back to its base position, since an ARA message moves some of them.
    for (int i = 0; i < 7 && i < m_grundPositionen.size(); ++i)
        if (QWidget* w = box(QString::fromUtf8(rahmen[i]), -1)) {
            w->move(m_grundPositionen[i]);
            w->setVisible(i < 5);
        }
    for (const char* r : {"frmVRS", "frmSTO"})
        sichtbarSetzen(box(QString::fromUtf8(r), -1), false);
    // Without a matching entry Titel keeps its former value, and the window title is set just when
    // it is not empty.
    for (const NachrichtenArt& a : NachrichtenArten())
        if (a.art == Art)
            Titel = a.titel;
    if (Art == QLatin1String("ARH")) {
        sichtbarSetzen(box(QStringLiteral("frmVRS")), true);
    } else if (Art == QLatin1String("ARA")) {
        // An answer keeps tabs 0 and 2. Its frames ARA, ABW and ASP are stacked from the place of
        // the hidden frmHAR downwards with gaps of 4 pixels.
        for (int i : {1, 3, 4})
            reiter->setTabVisible(i, false);
        reiter->setTabCaption(2, QStringLiteral("Antwort"));
        for (const char* r : {"frmHAR", "frmVTR", "frmVTR2", "frmREH"})
            sichtbarSetzen(box(QString::fromUtf8(r), -1), false);
        QWidget* har = box(QStringLiteral("frmHAR"));
        QWidget* ara = box(QStringLiteral("frmARA"));
        QWidget* abw = box(QStringLiteral("frmABW"));
        QWidget* asp = box(QStringLiteral("frmASP"));
        if (har && ara && abw && asp) {
            ara->move(har->pos());
            abw->move(har->x(), ara->y() + ara->height() + 4);
            asp->move(har->x(), abw->y() + abw->height() + 4);
            ara->setVisible(true);
            abw->setVisible(true);
        }
    } else if (Art == QLatin1String("STO")) {
        sichtbarSetzen(box(QStringLiteral("frmSTO")), true);
        // A cancellation of this kind is left with tab 0 alone, while FEH below keeps tab 0 and
        // adds tab 4 for its entries.
        for (int i = 1; i <= 4; ++i)
            reiter->setTabVisible(i, false);
    } else if (Art == QLatin1String("FEH")) {
        for (int i = 1; i <= 3; ++i)
            reiter->setTabVisible(i, false);
        reiter->setTabVisible(4, true);
    }
    if (!Titel.isEmpty())
        setWindowTitle(Titel);
}

// --- Initialise, read, write ----------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    // Both flags stay off while the controls are emptied. Otherwise the change handlers would take
    // the emptying for input and write into the segment boxes.
    mbFormularBereit = false;
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    // Element 0 must exist from the start as the place of the total content length; attachments
    // are appended behind it.
    m_anhänge = Variant(SafeArray::of({Variant(0)}));
    m_anhang = 0;
    // Every message takes its own prefix of output names.
    modul.AnhangNamensPräfixVergessen();
    anhang::MenüBeschriften(m_anhänge, this);
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    // The key directories are loaded into the selection boxes once per form. For later messages
    // the entries stay and just the boxes are reset.
    if (!m_kataloggefüllt) {
        D::SchlüsselListenFüllen(m_registrierungen);
        m_kataloggefüllt = true;
    } else {
        QList<QComboBox*> alle;
        for (const auto& [verzeichnis, combos] : m_registrierungen)
            alle << combos;
        D::AuswahlListenZurücksetzen(alle);
    }
    for (const GridSegment& g : GridSegmente())
        gridLeeren(g.tag);
    Operationen.clear();
    AktuelleOperation = 0;
    OperationÄndern = false;
    Fehlereinträge.clear();
    Bearbeitungszeile.clear();
    modul.KopfInitialisieren();
    // Cleared before the preview is emptied further down. With the old number still set,
    // txtARHVorschau_Change would carry the empty text into the field that was highlighted.
    HervorgehobenesElement = 0;
    QList<QWidget*> leeren;
    for (const QString& f : segmentFelder())
        leeren << boxen(f);
    leeren << boxen(QStringLiteral("txtAnzeigeDatum"));
    D::SteuerelementeLeeren(leeren);
    // Emptying the boxes leaves their colours alone, so the highlight that vorschauZeigen sets is
    // taken back here.
    for (QWidget* w : boxen(QStringLiteral("txtARH")))
        w->setPalette(palette());
    textSetzen(box(QStringLiteral("lblARHVorschau"), -1), QString());
    textSetzen(box(QStringLiteral("txtARHVorschau"), -1), QString());
    modul.FehlerGridInitialisieren(ui->grdFehler);
    D::SteuerelementeLeeren(boxen(QStringLiteral("txtDID")));
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(steuer<Grid>(QStringLiteral("grdDateien")));
    // The flags go on before the case data is entered, so that the change handlers turn prefilled
    // display values into segment values.
    mbFormularBereit = true;
    EreignisseAktiv = true;
    // An existing message gets its content through FormfelderFüllen; just a new one is prefilled
    // here.
    if (Startmodus() == V::Anlegen) {
        NachrichtKopfVorbelegen();
        modul.FalldatenEinfügen();
    }
}

void frmDialog::ObjektÖffnen()
{
    // A new message is one of the program's type, the application: its kind and layout.
    if (V::Bearbeitungsmodus == V::Anlegen && N::Kopf.Nummer <= 0) {
        // No message has been read that could tell the kind, so it comes from the program's own
        // values. It has to be set before the base class opens the object, for the layout to be in
        // place by then.
        Art = werte().nachrichtenTyp;
        modul.KlinikSendet = Art != QLatin1String("ARA");
        NachrichtenTypAnzeige();
    }
    NachrichtenVorlage::ObjektÖffnen();
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // A message without a number has no stored case numbers, so those the module already holds are
    // not overwritten with the header's values.
    if (N::Kopf.Nummer > 0) {
        modul.FallNrKH() = N::Kopf.FallNr;
        modul.FallNrKK() = N::Kopf.FallNrKK;
    }
    modul.FallNrKKAnzeigen();
    sichtbarSetzen(box(QStringLiteral("cmdAbsenderAnzeigen")), false);
    sichtbarSetzen(box(QStringLiteral("cmdEmpfängerAnzeigen")), false);
}

void frmDialog::cmdRoutingÖffnen_Click()
{
    N::RoutingRahmenUmschalten();
    modul.RoutingAnzeigen();
}

void frmDialog::scrVersion_Change()
{
    m_version = ui->scrVersion->Value();
}

// The selection boxes are separate from the text boxes from which a segment is read. This copies
// each chosen key into its text box and must run before the segment is built, as
// FormfelderAuslesen does for each single segment.
void frmDialog::schlüsselÜbertragen(const QString& feld)
{
    const Einzelsegment* s = SegmentVon(feld);
    if (!s)
        return;
    for (const Feld& f : s->felder)
        if (f.art == FeldArt::Schlüssel)
            if (auto* c = combo(f.box))
                D::ComboSchlüsselÜbertragen(c, box(feld, f.element));
}

// The raw values go into the text boxes first; then the fields with a visible counterpart are
// shown in it. During a load the display boxes' handlers do not write back, so the raw values stay
// as they were received.
void frmDialog::segmentFüllen(const QString& feld, const Variant& s)
{
    kalVORITesDialogNachricht3013::SegmentInSteuerelemente(boxen(feld), s);
    const Einzelsegment* seg = SegmentVon(feld);
    if (!seg)
        return;
    // The meaning of f.box depends on the field's kind: for a key it is the number of a selection
    // box, for a date or time the number of a txtAnzeigeDatum box.
    for (const Feld& f : seg->felder) {
        const QString wert = element(s, f.element);
        if (f.art == FeldArt::Schlüssel) {
            if (auto* c = combo(f.box))
                D::ComboSchlüsselAuswählen(c, wert);
        } else if (f.art == FeldArt::Datum) {
            textSetzen(box(QStringLiteral("txtAnzeigeDatum"), f.box),
                D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        } else if (f.art == FeldArt::Zeit) {
            textSetzen(box(QStringLiteral("txtAnzeigeDatum"), f.box), zeitAnzeige(wert));
        }
    }
}

// The order of the calls is the order of the segments in the message. The reverse path is
// FormfelderFüllen, so a segment added here needs a branch there, or it is lost when the message
// is read and saved again.
Variant frmDialog::FormfelderAuslesen()
{
    using M = kalVORITesDialogNachricht3013;
    // Element 0 stays null and the segments follow from 1 on, which is where FormfelderFüllen
    // starts reading.
    SafeArray s(0, 0);
    s.set(0, Variant::null());
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    auto einzeln = [&](const char* feld, const char* schlüssel, const char* tag, bool immer = false) {
        const QString f = QString::fromLatin1(feld);
        schlüsselÜbertragen(f);
        M::SteuerelementeInSegment(QString::fromLatin1(tag), QString::fromLatin1(schlüssel), boxen(f), s, immer);
    };
    // Row 0 holds the titles and column 0 the row number, so values are read from row 1 and column
    // 1 on. Unless jedeZeile is set, a row with an empty first column is left out, as the
    // placeholder row of an emptied grid is.
    auto zeilen = [&](const char* tag, const char* schlüssel, int spalten, int höchster, bool jedeZeile) {
        Grid* g = grid(QString::fromLatin1(tag));
        for (int r = 1; g && r < g->Rows(); ++r) {
            QStringList werte;
            for (int c = 1; c <= spalten; ++c)
                werte << g->TextMatrix(r, c);
            if (!jedeZeile && werte.value(0).isEmpty())
                continue;
            s.append(segment(schlüssel, tag, werte, höchster));
        }
    };
    einzeln("txtHDR", "arHDR", "HDR", true);
    if (Art == QLatin1String("ARH")) {
        einzeln("txtARH", "arARH", "ARH");
        einzeln("txtVRS", "arVRS", "VRS");
        einzeln("txtHAR", "arHAR", "HAR");
        einzeln("txtVTR", "arVTR", "VTR");
        // Both representatives carry the same key and tag. When read back they are told apart by
        // their order alone, so the first frame has to be written before the second.
        einzeln("txtVTR2", "arVTR", "VTR");
        einzeln("txtASP", "arASP", "ASP");
        einzeln("txtREH", "arREH", "REH");
        // Every diagnosis row, the empty one of a new application too.
        zeilen("DIA", "arDIA", 4, 5, true);
        Grid* ops = grid(QStringLiteral("OPS"));
        for (int r = 1; ops && r < ops->Rows(); ++r) {
            const QString wundheilung = ops->TextMatrix(r, 1);
            const QString datum = ops->TextMatrix(r, 2);
            // An operation without healing and date is left out with its codes.
            if (wundheilung.isEmpty() && datum.isEmpty())
                continue;
            // An operation is a group: null in element 0, then the OPS segment, then its OPC
            // segments. With two codes the group has the elements 0 to 3, and the null is how
            // FormfelderFüllen recognises it.
            SafeArray gruppe = SafeArray::of({Variant::null(), segment("arOPS", "OPS", {wundheilung, datum}, 3)});
            // Grid row r belongs to entry r - 1 of Operationen. The value call yields an empty
            // list for a row without an entry, so such an operation is written without codes.
            for (const Variant& opc : Operationen.value(r - 1))
                gruppe.append(opc);
            s.append(Variant(std::move(gruppe)));
        }
        zeilen("BEI", "arBEI", 2, 3, false);
        zeilen("KRI", "arKRI", 1, 2, false);
        zeilen("BEG", "arBEG", 1, 2, false);
        zeilen("ANF", "arANF", 1, 2, false);
        einzeln("txtARZ", "arARZ", "ARZ");
    } else if (Art == QLatin1String("ARA")) {
        einzeln("txtARA", "arARA", "ARA");
        einzeln("txtASP", "arASP", "ASP");
        einzeln("txtABW", "arABW", "ABW");
    } else if (Art == QLatin1String("STO")) {
        einzeln("txtSTO", "arSTO", "STO");
    } else if (Art == QLatin1String("FEH")) {
        einzeln("txtFEH", "arFEH", "FEH");
        bool eins = false;
        // The entries come from Fehlereinträge and not from the grid. One whose three texts are
        // all empty is left out.
        for (const QStringList& e : Fehlereinträge)
            if (!e.join(QString()).isEmpty()) {
                s.append(segment("arFHI", "FHI", e, 4));
                eins = true;
            }
        // An error message carries at least one error entry, empty when none was entered.
        if (!eins)
            s.append(segment("arFHI", "FHI", {}, 4));
    }
    // The attachments are stored as complete DOK segments and go into the message unchanged,
    // whatever its kind. Element 0 is skipped, being the total.
    for (qint32 i = 1; i <= anhang::Anzahl(m_anhänge); ++i)
        s.append(m_anhänge.asArray().at(i));
    M::SteuerelementeInSegment(
        QStringLiteral("DID"), QStringLiteral("arDID"), boxen(QStringLiteral("txtDID")), s, false);
    N::Kopf.Fehler = modul.FHLSegmenteAuslesen();
    return Variant(std::move(s));
}

namespace
{

/// A grid's row after its last one; the first row replaces the empty row an emptied grid has.
/// `G` is the grid or a GridZellenPuffer over it, `setzen` writes a cell as GridZelleSetzen does.
template <class G, class Setzen> void zeileAnhängen(G& g, const QStringList& zellen, Setzen&& setzen)
{
    int zeile = 1;
    // An emptied grid has two rows, the titles and one empty row, so the first entry goes to row 1
    // and the next makes row 2. The second column is looked at as well because an operation may
    // have a date but no first value; its row must not be overwritten.
    if (g.Rows() > 2 || !g.TextMatrix(1, 1).isEmpty()
        || (g.Rows() == 2 && g.Cols() > 2 && !g.TextMatrix(1, 2).isEmpty())) {
        g.setRows(g.Rows() + 1);
        zeile = g.Rows() - 1;
    }
    setzen(0, zeile, QString::number(zeile));
    for (int c = 0; c < zellen.size(); ++c)
        setzen(c + 1, zeile, zellen[c]);
}

} // namespace

// Writes straight into the grid, which suits the few codes of one operation. A whole message is
// loaded through the buffers in FormfelderFüllen.
void frmDialog::gridZeileAnhängen(const QString& tag, const QStringList& zellen)
{
    Grid* g = grid(tag);
    if (!g)
        return;
    zeileAnhängen(
        *g, zellen, [g](int spalte, int zeile, const QString& text) { D::GridZelleSetzen(g, spalte, zeile, text); });
}

void frmDialog::gridLeeren(const QString& tag)
{
    // The empty text in front of the titles belongs to column 0 with the row numbers. A tag that
    // is not among the grid segments changes nothing.
    for (const GridSegment& g : GridSegmente())
        if (g.tag == tag)
            D::GridInitialisieren(grid(tag), QStringList {QString()} + g.titel, 1);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The kind comes first, since it decides which tabs and frames are there to receive the
    // segments.
    NachrichtenArtErmitteln();
    // The former state is remembered and put back at the end, so that a call made while the flag
    // was already off does not switch it on too early.
    const bool bereit = mbFormularBereit;
    mbFormularBereit = false;
    bool ersterVertreter = true;
    // The repeating segments' rows are written into their grids in one step, before any other
    // segment (whose handlers may read the grids) and at the end.
    std::map<QString, D::GridZellenPuffer> puffer;
    auto gridZeile = [this, &puffer](const QString& tag, const QStringList& zellen) {
        Grid* g = grid(tag);
        if (!g)
            return;
        // One buffer per tag is created at its first row and used again for the later ones.
        // Entries of a std::map keep their place, so the reference stays valid while other buffers
        // are added.
        D::GridZellenPuffer& p = puffer.try_emplace(tag, g).first->second;
        zeileAnhängen(
            p, zellen, [&p](int spalte, int zeile, const QString& text) { p.ZelleSetzen(spalte, zeile, text); });
    };
    auto gridsSchreiben = [&puffer] {
        for (auto& [tag, p] : puffer)
            p.schreiben();
    };
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        // A null or empty element 0 marks a group, whose segments sit in the elements from 1 on.
        // Any other value is the key of a single segment.
        const Variant kopf = e.asArray().at(0);
        static const QStringList gridSegmente {QStringLiteral("DIA"),
            QStringLiteral("BEI"),
            QStringLiteral("KRI"),
            QStringLiteral("BEG"),
            QStringLiteral("ANF"),
            QStringLiteral("FHI")};
        if (!kopf.isNull() && !kopf.isEmpty() && !gridSegmente.contains(element(e, 1)))
            gridsSchreiben();
        if (kopf.isNull() || kopf.isEmpty()) {
            const SafeArray& g = e.asArray();
            for (qint32 k = 1; k <= g.upperBound(); ++k) {
                const Variant& t = g.at(k);
                const QString tag = element(t, 1);
                if (tag == QLatin1String("OPS")) {
                    gridZeile(QStringLiteral("OPS"), {element(t, 2), element(t, 3)});
                    // Each OPS segment adds a grid row and an empty code list together, which
                    // keeps row r and entry r - 1 in step.
                    Operationen.append(QList<Variant>());
                } else if (tag == QLatin1String("OPC") && !Operationen.isEmpty()) {
                    // A code belongs to the operation read last, so the order inside the message
                    // decides. A code before the first operation has nothing to belong to and is
                    // dropped.
                    Operationen.last().append(t);
                }
            }
            continue;
        }
        const QString tag = element(e, 1);
        if (tag == QLatin1String("HDR") || tag == QLatin1String("VRS") || tag == QLatin1String("ARH")
            || tag == QLatin1String("HAR") || tag == QLatin1String("ASP") || tag == QLatin1String("ABW")
            || tag == QLatin1String("REH") || tag == QLatin1String("ARA") || tag == QLatin1String("ARZ")
            || tag == QLatin1String("STO") || tag == QLatin1String("FEH") || tag == QLatin1String("DID")) {
            // The tag names the control array directly, as in txtHDR for HDR; segmentFüllen relies
            // on these names.
            segmentFüllen(QStringLiteral("txt") + tag, e);
        } else if (tag == QLatin1String("VTR")) {
            // The first representative, then every later one into the second frame.
            segmentFüllen(ersterVertreter ? QStringLiteral("txtVTR") : QStringLiteral("txtVTR2"), e);
            ersterVertreter = false;
        } else if (tag == QLatin1String("DIA")) {
            gridZeile(tag, {element(e, 2), element(e, 3), element(e, 4), element(e, 5)});
        } else if (tag == QLatin1String("BEI")) {
            gridZeile(tag, {element(e, 2), element(e, 3)});
        } else if (tag == QLatin1String("KRI") || tag == QLatin1String("BEG") || tag == QLatin1String("ANF")) {
            gridZeile(tag, {element(e, 2)});
        } else if (tag == QLatin1String("FHI")) {
            const QStringList eintrag {element(e, 2), element(e, 3), element(e, 4)};
            gridZeile(tag, eintrag);
            // The list holds the same entries as the grid in the same order. It is what
            // FormfelderAuslesen writes and Ändern reads, so both have to be filled.
            Fehlereinträge.append(eintrag);
        } else if (tag == QLatin1String("DOK")) {
            anhang::AnhängeFüllen(m_anhänge, e, this);
        }
    }
    gridsSchreiben();
    mbFormularBereit = bereit;
    const QList<QWidget*> arh = boxen(QStringLiteral("txtARH"));
    // The search begins at position 6 and stops at the first text of more than 40 characters,
    // because the preview can show just one field.
    for (int i = 6; i < arh.size(); ++i)
        if (textVon(arh[i]).size() > 40) {
            vorschauZeigen(i);
            break;
        }
    // The first operation is made current so that the OPC grid shows codes from the start and a
    // code entered next goes to it.
    if (!Operationen.isEmpty()) {
        AktuelleOperation = 1;
        OPCAnzeigen(1);
    }
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    {
        // Setting the value would call scrVersion_Change just when it differs from the old one.
        // The signal is blocked and the handler called once below, so that m_version is set in
        // either case.
        const QSignalBlocker sperre(ui->scrVersion);
        ui->scrVersion->setValue(modul.NachrichtenVersionErmitteln());
    }
    scrVersion_Change();
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // No control of this dialog is marked for an error.
    return Variant(SafeArray::of({Variant::null()}));
}

QList<Pflichtfeld> frmDialog::Pflichtfelder() const
{
    // The creation date, an insurer IK (sending or receiving) and a clinic IK (sending or
    // receiving) of the header; the boxes of structure key and tag say nothing.
    const auto wahl = [this](int erste, int zweite) {
        // The first box is checked if it is filled, otherwise the second. With box 4 empty and 7
        // filled the check looks at 7 and is satisfied; with both empty it reports box 7.
        return textVon(box(QStringLiteral("txtHDR"), erste)).trimmed().isEmpty() ? zweite : erste;
    };
    return {{QStringLiteral("txtHDR"), 8, QStringLiteral("Erstellungsdatum")},
        {QStringLiteral("txtHDR"), wahl(4, 7), QStringLiteral("IK Kostenträger")},
        {QStringLiteral("txtHDR"), wahl(2, 5), QStringLiteral("IK Klinik")}};
}

void frmDialog::FormularSperren(bool gesperrt)
{
    modul.SteuerelementeSperren(gesperrt, m_kataloge);
    QList<QWidget*> felder;
    for (const QString& f : segmentFelder())
        felder << boxen(f);
    felder << box(QStringLiteral("txtARHVorschau"), -1);
    D::SteuerelementeSperren(felder, gesperrt);
    // The editing buttons are hidden rather than disabled, so the rows of a locked message can be
    // looked at without a way to change them.
    for (const auto& [tag, e] : editoren())
        for (const char* knopf : {"Übernehmen", "Ändern", "Löschen"})
            sichtbarSetzen(box(QStringLiteral("cmd") + tag + QString::fromUtf8(knopf), -1), !gesperrt);
    if (QWidget* ablage = box(QStringLiteral("docFrame")))
        ablage->setEnabled(!gesperrt);
}

// --- Dates ----------------------------------------------------------------------------------

void frmDialog::txtAnzeigeDatum_Change(int index)
{
    QWidget* anzeige = box(QStringLiteral("txtAnzeigeDatum"), index);
    const QString text = textVon(anzeige);
    if (index == 10) {
        // The reverse of zeitAnzeige: "10:15:00" becomes "101500" in txtHDR 9. Dots are removed as
        // well, so "10.15.00" gives the same. No check of the digits takes place.
        if (mbFormularBereit)
            textSetzen(
                box(QStringLiteral("txtHDR"), 9), QString(text).remove(QLatin1Char(':')).remove(QLatin1Char('.')));
        return;
    }
    const std::optional<QDate> datum = anzeigeDatum(text);
    if (datum)
        if (auto* p = qobject_cast<platform::ui::DatePicker*>(box(QStringLiteral("dtpDatumsBox"), index))) {
            // The date picker follows the typed date even during a load. Its signals are blocked,
            // as dtpDatumsBox_Change would otherwise replace the text while the user is still
            // typing it.
            const QSignalBlocker sperre(p);
            p->setValue(Variant::date(platform::automation::toOADate(QDateTime(*datum, QTime(0, 0)))));
        }
    // From here on the segment's own value is written, which a load has already filled, so the
    // handler stops while the form is not ready.
    if (!mbFormularBereit)
        return;
    const auto ziel = datumsZiele().find(index);
    if (ziel == datumsZiele().end())
        return;
    QWidget* feld = box(QString::fromLatin1(ziel->second.first), ziel->second.second);
    if (datum) {
        // The segment holds year, month and day without separators: "5.3.2026" in the display
        // becomes "20260305".
        textSetzen(feld, datum->toString(QStringLiteral("yyyyMMdd")));
        D::FeldKorrektMarkieren(anzeige);
    } else {
        // Reached for text that is no date and for an emptied box alike. The shared routine takes
        // over field and display box together.
        D::DatumEingabeÜbernehmen(feld, anzeige, QStringLiteral("yyyymmdd"));
    }
}

void frmDialog::dtpDatumsBox_Change(int index)
{
    if (!mbFormularBereit)
        return;
    auto* p = qobject_cast<platform::ui::DatePicker*>(box(QStringLiteral("dtpDatumsBox"), index));
    // A picker without a date leaves the text alone, so it cannot be used to empty the field.
    if (!p || p->Value().isNull() || p->Value().isEmpty())
        return;
    const QDate datum = platform::automation::fromOADate(platform::automation::toDouble(p->Value())).date();
    // Just the display text is set here. Its own change handler then writes the segment value, so
    // there is a single place that stores dates.
    textSetzen(box(QStringLiteral("txtAnzeigeDatum"), index),
        D::DatumAnzeigeFormatieren(datum.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("JJJJMMTT")));
}

// --- Preview --------------------------------------------------------------------------------

void frmDialog::vorschauZeigen(int element)
{
    const QList<QWidget*> arh = boxen(QStringLiteral("txtARH"));
    // The highlight of the former field is taken back before the new number replaces it; later
    // there would be no record of which box was coloured.
    if (HervorgehobenesElement > 0 && HervorgehobenesElement < arh.size())
        arh[HervorgehobenesElement]->setPalette(palette());
    // This has to precede the change of the preview text. txtARHVorschau_Change copies that text
    // into the field named here, and with the old number it would overwrite the former field with
    // the new field's text.
    HervorgehobenesElement = element;
    if (element > 0 && element < arh.size()) {
        QPalette p = arh[element]->palette();
        p.setColor(QPalette::Base, QColor(192, 255, 255));
        arh[element]->setPalette(p);
    }
    textSetzen(box(QStringLiteral("lblARHVorschau"), -1), textVon(box(QStringLiteral("lblARH"), element)));
    QWidget* vorschau = box(QStringLiteral("txtARHVorschau"), -1);
    const QString text = textVon(arh.value(element));
    // Setting the text just when it differs ends the exchange between field and preview, whose
    // change handlers each write to the other.
    if (textVon(vorschau) != text)
        textSetzen(vorschau, text);
}

void frmDialog::txtARH_GotFocus(int index)
{
    // Texts of up to 40 characters get no preview of their own, so the preview keeps showing the
    // field or selection it had before.
    if (textVon(box(QStringLiteral("txtARH"), index)).size() > 40)
        vorschauZeigen(index);
}

void frmDialog::txtARH_Change(int index)
{
    // Positions 0 and 1 stand for key and tag and are not previewed. Of the others, just the
    // highlighted field passes its changes on.
    if (index <= 1 || index != HervorgehobenesElement)
        return;
    QWidget* vorschau = box(QStringLiteral("txtARHVorschau"), -1);
    const QString text = textVon(box(QStringLiteral("txtARH"), index));
    if (textVon(vorschau) != text)
        textSetzen(vorschau, text);
}

void frmDialog::txtARH_DblClick(int index)
{
    if (textVon(box(QStringLiteral("txtARH"), index)).size() > 40)
        if (QWidget* v = box(QStringLiteral("txtARHVorschau"), -1))
            v->setFocus();
}

void frmDialog::txtARHVorschau_Change()
{
    // No field is highlighted while the preview shows the text of a selection box or nothing, so
    // edits in the preview go nowhere then.
    if (HervorgehobenesElement < 2)
        return;
    QWidget* feld = box(QStringLiteral("txtARH"), HervorgehobenesElement);
    const QString text = textVon(box(QStringLiteral("txtARHVorschau"), -1));
    if (textVon(feld) != text)
        textSetzen(feld, text);
}

void frmDialog::cmbAuswahl_GotFocus(int index)
{
    const QList<QWidget*> arh = boxen(QStringLiteral("txtARH"));
    if (HervorgehobenesElement > 0 && HervorgehobenesElement < arh.size())
        arh[HervorgehobenesElement]->setPalette(palette());
    // Set to 0 before the selection's text enters the preview, so that txtARHVorschau_Change does
    // not write this text into the field shown before.
    HervorgehobenesElement = 0;
    textSetzen(box(QStringLiteral("lblARHVorschau"), -1), QString());
    QWidget* vorschau = box(QStringLiteral("txtARHVorschau"), -1);
    if (auto* c = combo(index); c && textVon(vorschau) != c->Text())
        textSetzen(vorschau, c->Text());
}

void frmDialog::cmbAuswahl_Click(int index)
{
    // The range leaves out the selection boxes of the grid editors, 32 to 37, whose choice
    // therefore does not replace the preview on a click.
    if (!mbFormularBereit || index < 3 || index > 28)
        return;
    QWidget* vorschau = box(QStringLiteral("txtARHVorschau"), -1);
    if (auto* c = combo(index); c && textVon(vorschau) != c->Text())
        textSetzen(vorschau, c->Text());
}

// --- Grid editors ---------------------------------------------------------------------------

bool frmDialog::eingabenLeer(const QString& tag, int bis) const
{
    // The end is inclusive, so a bis of 0 looks at the first box alone.
    for (int i = 0; i <= bis; ++i)
        if (!textVon(box(QStringLiteral("txt") + tag, i)).isEmpty())
            return false;
    return true;
}

void frmDialog::Übernehmen(const QString& tag)
{
    if (!mbFormularBereit)
        return;
    const auto e = editoren().find(tag);
    Grid* g = grid(tag);
    if (e == editoren().end() || !g)
        return;
    const QString feld = QStringLiteral("txt") + tag;
    // The chosen key has to be in its entry box before the mandatory entry is checked. For most
    // editors it goes into box 0, which is the very box checked below.
    if (e->second.combo >= 0)
        if (auto* c = combo(e->second.combo))
            D::ComboSchlüsselÜbertragen(c, box(feld, e->second.comboEingabe));
    // The mandatory entry: the first box (for FHI the code, for DIA the sequence number).
    if (textVon(box(feld, 0)).isEmpty())
        return;
    // A row above 0 was set by Ändern and is overwritten; 0 means a new row. OPS keeps this state
    // in OperationÄndern, because AktuelleOperation is also set by merely clicking a row, which
    // must not turn a new entry into a change.
    int zeile = Bearbeitungszeile.value(tag);
    if (tag == QLatin1String("OPS"))
        zeile = OperationÄndern ? AktuelleOperation : 0;
    if (tag == QLatin1String("OPC") || tag == QLatin1String("FHI") || tag == QLatin1String("OPS") || zeile <= 0) {
        if (zeile <= 0) {
            // The empty row that an emptied grid keeps is used for the first entry; any further
            // one makes the grid a row longer.
            if (g->TextMatrix(1, 1).isEmpty() && g->Rows() == 2) {
                zeile = 1;
            } else {
                g->setRows(g->Rows() + 1);
                zeile = g->Rows() - 1;
            }
        }
    }
    QStringList werte;
    // The values are collected before the boxes are emptied below, since the grid is written from
    // this list.
    for (int i = 0; i < e->second.eingaben; ++i)
        werte << textVon(box(feld, i));
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    for (int i = 0; i < werte.size(); ++i)
        D::GridZelleSetzen(g, i + 1, zeile, werte[i]);
    D::SteuerelementeLeeren(boxen(feld));
    if (e->second.combo >= 0)
        if (auto* c = combo(e->second.combo); c && c->count() > 0)
            c->setListIndex(0);
    // The next use of the button adds a new row again, unless Ändern chooses one first.
    Bearbeitungszeile.insert(tag, 0);
    if (tag == QLatin1String("OPS")) {
        textSetzen(box(QStringLiteral("txtAnzeigeDatum"), 6), QString());
        // The code lists are extended up to the new row. A changed operation already has its list,
        // so its codes are kept.
        while (Operationen.size() < zeile)
            Operationen.append(QList<Variant>());
        OperationÄndern = false;
        AktuelleOperation = 0;
    } else if (tag == QLatin1String("OPC")) {
        // The codes go to the current operation, or to the OPS grid's selected row if none is
        // current; the lower limit of 1 keeps the title row out.
        int operation = AktuelleOperation > 0 ? AktuelleOperation : std::max(grid(QStringLiteral("OPS"))->Row(), 1);
        while (Operationen.size() < operation)
            Operationen.append(QList<Variant>());
        QList<Variant>& codes = Operationen[operation - 1];
        // The operation's list is rebuilt from the whole grid rather than patched, so it follows
        // the rows shown and leaves out those without a code.
        codes.clear();
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 1).isEmpty())
                codes.append(segment("arOPC", "OPC", {g->TextMatrix(r, 1)}, 2));
    } else if (tag == QLatin1String("FHI")) {
        // A row beyond the list is a new entry, a row within it replaces its entry: with two
        // entries, row 3 is appended and row 2 overwrites index 1.
        if (zeile > Fehlereinträge.size())
            Fehlereinträge.append(werte);
        else
            Fehlereinträge[zeile - 1] = werte;
    }
    D::GridAnsEndeRollen(g);
}

void frmDialog::Ändern(const QString& tag)
{
    const auto e = editoren().find(tag);
    Grid* g = grid(tag);
    if (e == editoren().end() || !g)
        return;
    // The limit keeps the title row, row 0, from being opened for editing.
    const int zeile = std::max(g->Row(), 1);
    const QString feld = QStringLiteral("txt") + tag;
    // The row is just noted here and the grid stays as it is. Übernehmen overwrites the row later
    // and then resets the note.
    if (tag == QLatin1String("OPS")) {
        AktuelleOperation = zeile;
        OperationÄndern = true;
    } else {
        Bearbeitungszeile.insert(tag, zeile);
    }
    if (tag == QLatin1String("FHI")) {
        // The three texts come from the stored entry, which is also what is written into the
        // message, and not from the grid's cells.
        if (zeile <= Fehlereinträge.size())
            for (int i = 0; i < 3; ++i)
                textSetzen(box(feld, i), Fehlereinträge[zeile - 1].value(i));
        return;
    }
    for (int i = 0; i < e->second.eingaben; ++i)
        textSetzen(box(feld, i), g->TextMatrix(zeile, i + 1));
    // The selection box is set from the key now in its entry box. Without this Übernehmen would
    // copy the box's former choice over the key of the edited row.
    if (e->second.combo >= 0)
        if (auto* c = combo(e->second.combo))
            D::ComboSchlüsselAuswählen(c, textVon(box(feld, e->second.comboEingabe)));
    // Grid column 2 holds the raw date of entry box 1. Display box 6 shows it in readable form and
    // leads back to the same entry box through datumsZiele.
    if (tag == QLatin1String("OPS"))
        textSetzen(box(QStringLiteral("txtAnzeigeDatum"), 6),
            D::DatumAnzeigeFormatieren(g->TextMatrix(zeile, 2), QStringLiteral("JJJJMMTT")));
}

void frmDialog::Löschen(const QString& tag)
{
    const auto e = editoren().find(tag);
    Grid* g = grid(tag);
    if (e == editoren().end() || !g)
        return;
    const QString feld = QStringLiteral("txt") + tag;
    // The choice in selection box 37 is copied into the first entry box before the check, so a
    // selection not yet taken over counts as an open entry too.
    if (tag == QLatin1String("OPS"))
        if (auto* c = combo(37))
            D::ComboSchlüsselÜbertragen(c, box(feld, 0));
    // DIA refuses while any of its entries holds text, the others while their first does.
    const int prüfen = tag == QLatin1String("DIA") || tag == QLatin1String("OPS") || tag == QLatin1String("FHI")
        ? e->second.eingaben - 1
        : 0;
    if (!eingabenLeer(tag, prüfen)) {
        if (tag == QLatin1String("FHI"))
            platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Fehlermeldung im Änderungszugriff!"),
                platform::ui::MsgBoxStyle::Critical,
                QStringLiteral("Eintrag löschen?"));
        else
            platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
                platform::ui::MsgBoxStyle::Critical,
                QStringLiteral("Tabellenzeile löschen"));
        return;
    }
    if (tag == QLatin1String("OPC") && AktuelleOperation <= 0) {
        // With no operation current there is no group entry to delete the code from, so nothing is
        // deleted (the grid would lose a row its operation still carries).
        return;
    }
    // The row is read before the grid changes, because the lists below have to lose the entry of
    // that same row.
    const int zeile = std::max(g->Row(), 1);
    // The last remaining row is emptied instead of removed, which keeps the one empty row that
    // zeileAnhängen and Übernehmen expect in an empty grid.
    if (g->Rows() <= 2)
        gridLeeren(tag);
    else
        kalVORITesDialogNachricht3013::ZeilenNeuNummerieren(g);
    // Removing the list entry removes the operation's codes with it and moves the later operations
    // down by one, as in the grid. No operation is current afterwards, so the OPC grid is emptied.
    if (tag == QLatin1String("OPS")) {
        if (zeile <= Operationen.size())
            Operationen.removeAt(zeile - 1);
        AktuelleOperation = 0;
        OperationÄndern = false;
        OPCAnzeigen(0);
    } else if (tag == QLatin1String("OPC")) {
        QList<Variant>& codes = Operationen[AktuelleOperation - 1];
        if (zeile <= codes.size())
            codes.removeAt(zeile - 1);
    } else if (tag == QLatin1String("FHI")) {
        if (zeile <= Fehlereinträge.size())
            Fehlereinträge.removeAt(zeile - 1);
    }
}

void frmDialog::grdOPS_Click()
{
    // Rows and operations both count from 1, so the selected row is the operation's number; the
    // title row counts as 1.
    AktuelleOperation = std::max(ui->sstBenutzer ? grid(QStringLiteral("OPS"))->Row() : 1, 1);
    OPCAnzeigen(AktuelleOperation);
}

// The grid is emptied first in any case, so calling this with 0 or a number without an entry
// clears the codes on show.
void frmDialog::OPCAnzeigen(int operation)
{
    gridLeeren(QStringLiteral("OPC"));
    if (operation < 1 || operation > Operationen.size())
        return;
    for (const Variant& opc : Operationen[operation - 1])
        gridZeileAnhängen(QStringLiteral("OPC"), {element(opc, 2)});
}

// --- Attachments ----------------------------------------------------------------------------

bool frmDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt->objectName() == QLatin1String("docDBList")) {
        if (ereignis->type() == QEvent::DragEnter) {
            auto* e = static_cast<QDragEnterEvent*>(ereignis);
            // A locked message or a drag without file addresses is not accepted here and goes on
            // to the base class.
            if (e->mimeData()->hasUrls() && !modul.Gesperrt) {
                e->acceptProposedAction();
                return true;
            }
        } else if (ereignis->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(ereignis);
            // The first local file is taken and the rest of the drop ignored; addresses that are
            // not local are passed over.
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile()) {
                    AnhangAnhängenAufrufen(url.toLocalFile());
                    break;
                }
            e->acceptProposedAction();
            return true;
        }
    }
    return NachrichtenVorlage::eventFilter(objekt, ereignis);
}

void frmDialog::AnhangLöschen(qint32 lAnhang)
{
    // The attachments behind the deleted one have new numbers now, so the remembered selection is
    // cleared afterwards.
    anhang::AnhangLöschen(lAnhang, m_anhänge, this);
    m_anhang = 0;
}

QString frmDialog::AnhangDateiNamePräfix() const
{
    // Forming the prefix is a changing call on the module, while this method is const for its
    // callers; the cast bridges the two.
    return const_cast<frmDialog*>(this)->modul.AnhangNamensPräfixBilden();
}

void frmDialog::AnhangAnhängenAufrufen(const QString& sPfad)
{
    // The result is not needed, since the called function reports a success itself and updates
    // both list and menu.
    anhang::AnhangAnhängen(sPfad, m_anhänge, this);
}

void frmDialog::mnuAnhang_Click(int index)
{
    // Menu item 0 is attachment 1. The number is set before the viewer is shown, because the
    // viewer asks the form for the selected attachment while it loads.
    m_anhang = index + 1;
    if (m_anzeige)
        m_anzeige->close();
    m_anzeige = new anhang::frmAnhangAnzeige(*this, this);
    // The viewer deletes itself on closing, so each click creates a new one, and a viewer still
    // open is closed beforehand.
    m_anzeige->setAttribute(Qt::WA_DeleteOnClose);
    m_anzeige->Show();
}

void frmDialog::mnuAnhangAusgabe_Click()
{
    anhang::AnhängeAusgeben(m_anhänge, modul.AnhangNamensPräfixBilden());
}

} // namespace anschlussreha
