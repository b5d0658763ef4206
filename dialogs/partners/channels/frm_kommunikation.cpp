// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/channels/frm_kommunikation.h"

#include "ui_frm_kommunikation.h"

#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <array>
#include <cmath>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace ui = platform::ui;
namespace M = framework::dialog;

namespace
{

// Shows and edits which transmission channel applies to each combination of data centre, partner,
// procedure and test flag, and the parameters of that channel. Lesen fills m_tabelle from a
// record, auswahl lists its keys in the grid, and grdKommunikation_DblClick makes a row the
// current key m_key and loads its channel through comKommunikationsweg_Click. Edits stay in the
// boxes until btnKommunikationÜbernehmen_Click writes them to m_tabelle, whose content Schreiben
// hands back. The working panel can be moved out of this form into a host dialog and has to come
// back before the form is unloaded.
const std::array<const char*, 16> kCodes {"FTIP",
    "MAIL",
    "MPOP",
    "O365",
    "XTRA",
    "FILE",
    "SFTP",
    "FTP",
    "KVSN",
    "CSSL",
    "DAV",
    "ELDA",
    "MQS",
    "FTAM",
    "X400",
    "D2D"};
// Runs parallel to kCodes: the position in both arrays is also the list index in
// comKommunikationsweg. Index 6 is "SFTP" in both, index 1 is "MAIL" here shown as "e-mail/IMAP".
// A new channel needs an entry at the same place in both, and the literal 16 in the loops and
// range checks has to follow.
const std::array<const char*, 16> kNamen {"FTAM/TCP",
    "e-mail/IMAP",
    "e-mail/POP3",
    "e-mail/Office365",
    "eXTra",
    "Datei",
    "SFTP",
    "FTP",
    "KV-Connect",
    "CORBA/SSL",
    "WebDAV",
    "ELDA",
    "MQSeries",
    "FTAMlink",
    "Telebox X.400",
    "D2D"};

// OLE colours keep red in the lowest byte, so 255 is pure red and 65280 (0xFF00) pure green; grey
// reads the same in either byte order.
constexpr ui::OleColor kGeerbt = 0xF0F0F0; // light grey
constexpr ui::OleColor kGrün = 65280;
constexpr ui::OleColor kRot = 255;
// These suffixes are more than decoration. grdKommunikation_DblClick cuts kDefault and kEigen from
// the grid text to get the channel's name back, and btnKommunikationÜbernehmen_Click looks for
// kAktiv in the combo text, so the texts shown must be built from these same constants.
const QString kDefault = QStringLiteral("  (Default)");
const QString kAktiv = QStringLiteral("  (Aktiv)");
const QString kEigen = QStringLiteral("  #");

// Turns a combo index into the channel's code. With nothing selected the index is -1, which gives
// an empty string; the callers then match no channel and clear or show nothing.
QString code(int index)
{
    return index >= 0 && index < 16 ? QString::fromUtf8(kCodes[size_t(index)]) : QString();
}

/// The channels whose active fetching the editor offers.
bool mitAbholen(const QString& c)
{
    // Decides only whether the box for active fetching is visible, once for the selected key in
    // auswahl and once for the chosen channel in comKommunikationsweg_Click.
    static const QStringList codes {QStringLiteral("MAIL"),
        QStringLiteral("MPOP"),
        QStringLiteral("O365"),
        QStringLiteral("XTRA"),
        QStringLiteral("SFTP"),
        QStringLiteral("FTP"),
        QStringLiteral("ELDA"),
        QStringLiteral("KVSN")};
    return codes.contains(c);
}

/// The parameters that count as a key's own for a channel.
QStringList eigeneParameter(const QString& c)
{
    // Puts the channel's prefix before each short name, so "FTAM" and "HostPort" give
    // "FTAMHostPort". The result has to match the parameter names in felderDes letter for letter,
    // or a value edited there would not count here.
    const auto mit = [](const char* präfix, std::initializer_list<const char*> namen) {
        QStringList l;
        for (const char* n : namen)
            l << QString::fromUtf8(präfix) + QString::fromUtf8(n);
        return l;
    };
    if (c == QLatin1String("FTIP"))
        return mit("FTAM", {"LoginName", "LoginPasswort", "LoginAccount", "HostPort", "Initiator", "Optionen"});
    if (c == QLatin1String("MAIL") || c == QLatin1String("MPOP"))
        return mit("Email", {"Email", "Absender", "Host", "User", "Password", "IMAPHost", "IMAPUser", "IMAPPassword"});
    if (c == QLatin1String("XTRA"))
        return mit("Extra",
            {"Version",
                "Profil",
                "TargetURL",
                "Transport",
                "TransportVersion",
                "TransportAction",
                "Procedure",
                "AbholNummer"});
    if (c == QLatin1String("FILE"))
        return mit("File", {"PfadSenden", "PfadEmpfangen", "Muster"});
    if (c == QLatin1String("SFTP"))
        return mit("SFTP", {"Host", "User", "Password", "PrivateKey", "PfadSenden", "PfadEmpfangen", "Muster"});
    if (c == QLatin1String("FTP") || c == QLatin1String("ELDA"))
        return mit("FTP", {"Host", "User", "Password", "Account", "PfadSenden", "PfadEmpfangen", "Muster"});
    if (c == QLatin1String("KVSN"))
        return mit("KVConnect", {"Email", "Host", "User", "Password"});
    if (c == QLatin1String("CSSL"))
        return mit("Corba", {"Host", "User", "Password"});
    if (c == QLatin1String("DAV"))
        return mit("WebDAV", {"Host", "User", "Password"});
    if (c == QLatin1String("FTAM"))
        return mit("FTAM",
            {"LoginName",
                "LoginPasswort",
                "LoginAccount",
                "ISDNNummer",
                "Initiator",
                "X25EmpfängerTyp",
                "X25EmpfängerDaten",
                "X25AbsenderTyp",
                "X25AbsenderDaten",
                "X25CallUserData",
                "Optionen"});
    return {};
}

// The index is the place in the list that DialogStarten fills: 0 "Leer", 1 "Telefonnummer", 2
// "Institutskennung", 3 "freie Benutzerdaten". Reordering that list would change the codes that
// are stored.
QString x25Code(int index)
{
    return index == 1 ? QStringLiteral("T")
        : index == 2  ? QStringLiteral("I")
        : index == 3  ? QStringLiteral("U")
                      : QString();
}

// The inverse of x25Code: "T" gives 1, "I" gives 2, "U" gives 3. An empty or unknown code falls
// back to 0, the entry "Leer".
int x25Index(const QString& c)
{
    return c == QLatin1String("T") ? 1 : c == QLatin1String("I") ? 2 : c == QLatin1String("U") ? 3 : 0;
}

// Goes through a floating-point value and rounds to the nearest whole number, halves away from
// zero, so a parsed 12.5 becomes 13 and not 12.
qint32 zahl(const QString& text)
{
    return qint32(
        std::llround(platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(text))));
}

} // namespace

// The procedure table starts as the dialog framework's own lookup; setVerfahrenstabelle can
// replace it. The form begins closed, with locked boxes, and has no Kommunikation table until
// Initialisieren or Lesen makes one, which is why most methods test m_tabelle first.
frmKommunikation::frmKommunikation(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmKommunikation>())
    , m_verfahren(framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen)
{
    setObjectName(QStringLiteral("frmKommunikation"));
    ui->setupUi(this);
    ui->grdKommunikation->setCols(7);
    ui->grdKommunikation->setRows(2);
    ui->grdKommunikation->setFixedRows(1);
    ui->grdKommunikation->setFixedCols(0);
    const std::array<int, 7> breiten {1550, 1100, 2460, 1900, 880, 1900, 1900};
    for (int c = 0; c < 7; ++c)
        ui->grdKommunikation->setColWidth(c, breiten[size_t(c)]);
    // Frames 2 to 9 hold the entry boxes of the channels. They stay hidden until
    // comKommunikationsweg_Click shows those which rahmenDes names for the chosen channel; frame 1
    // is left visible.
    for (int i = 2; i <= 9; ++i)
        if (auto* f
            = ui->picKommunikation->findChild<QWidget*>(QStringLiteral("fraKommunikation_") + QString::number(i)))
            f->hide();
    for (int i = 0; i < 3; ++i) {
        auto* c = ui->picKommunikation->findChild<ui::ComboBox*>(QStringLiteral("comAuswahl_") + QString::number(i));
        connect(c, &ui::ComboBox::Click, this, [this] { auswahlHandler(); });
        auto* b
            = ui->picKommunikation->findChild<ui::CommandButton*>(QStringLiteral("btnAuswahl_") + QString::number(i));
        connect(b, &ui::CommandButton::Click, this, [this, i] { btnAuswahl_Click(i); });
    }
    // Called with empty lists so that each selection box already has its "alle" entry at index 0
    // and its star entries. auswahl relies on index 0 meaning "no filter".
    ReloadReferenzen(Variant(), Variant(), Variant());
    connect(ui->comKommunikationsweg, &ui::ComboBox::Click, this, &frmKommunikation::comKommunikationsweg_Click);
    connect(ui->grdKommunikation, &ui::Grid::DblClick, this, &frmKommunikation::grdKommunikation_DblClick);
    // Mouse presses on a scrolling widget arrive at its viewport, not at the widget itself, so the
    // filter has to sit there for eventFilter to see the right button.
    ui->grdKommunikation->viewport()->installEventFilter(this);
    connect(ui->btnKommunikationÜbernehmen,
        &ui::CommandButton::Click,
        this,
        &frmKommunikation::btnKommunikationÜbernehmen_Click);
    connect(ui->btnKommunikationEintragLeeren, &ui::CommandButton::Click, this, &frmKommunikation::eintragLeeren);
    connect(ui->chkAktiv, &ui::CheckBox::Click, this, &frmKommunikation::lampe);
    connect(ui->chkAktivesAbholen, &ui::CheckBox::Click, this, &frmKommunikation::aktivesAbholenPrüfen);
    connect(ui->txtTransfernummer, &ui::TextBox::Change, this, &frmKommunikation::transfernummerPrüfen);
    for (auto [typ, daten] : {std::pair {ui->comX25EmpfängerTyp, ui->txtX25EmpfängerDaten},
             std::pair {ui->comX25AbsenderTyp, ui->txtX25AbsenderDaten}})
        connect(typ, &ui::ComboBox::Click, this, [typ, daten] { daten->setEnabled(typ->ListIndex() == 3); });
    for (auto* c : ui->picKommunikation->findChildren<ui::ComboBox*>())
        c->setStyle(2);
    ui->shpAktiv->setShape(3);
    ui->shpAktiv->setFillStyle(0);
    ui->shpAktiv->setFillColor(ui::SystemColor::ButtonFace);
    // Starts locked; the member Öffnen() releases the boxes for editing.
    Schließen();
}

// Defined here and not in the class, because the unique_ptr to Ui::frmKommunikation can only be
// destroyed where that generated type is complete.
frmKommunikation::~frmKommunikation() = default;

// Takes the key out of a "key; name" entry: "4711; Name" gives "4711". Text without a semicolon
// comes back whole, and nothing is trimmed.
QString frmKommunikation::BisSemikolon(const QString& txt)
{
    const qsizetype i = txt.indexOf(QLatin1Char(';'));
    return i < 0 ? txt : txt.left(i);
}

// Finds a host and port in a free note by counting dots. With exactly three dots the text is
// accepted, otherwise the result is empty. "a.b.c.d 102" has a blank and no colon, so the last
// blank found becomes a colon and the result is "a.b.c.d:102"; "a.b.c.d:102" comes back as it is.
// The loop stops before the last character, so a blank at the very end is not turned into a colon.
QString frmKommunikation::TCPPortAusHinweis(const QString& sHinweis)
{
    if (sHinweis.isEmpty())
        return QString();
    int punkte = 0;
    qsizetype blank = -1;
    bool doppelpunkt = false;
    for (qsizetype i = 0; i + 1 < sHinweis.size(); ++i) {
        const QChar c = sHinweis.at(i);
        if (c == QLatin1Char('.'))
            ++punkte;
        else if (c == QLatin1Char(' '))
            blank = i;
        else if (c == QLatin1Char(':'))
            doppelpunkt = true;
    }
    if (punkte != 3)
        return QString();
    if (!doppelpunkt && blank >= 0) {
        QString t = sHinweis;
        t[blank] = QLatin1Char(':');
        return t;
    }
    return sHinweis;
}

// Accepts the stored code as well as the displayed name, so "MAIL" and "e-mail/IMAP" both give 1.
// The comparison is case-sensitive, and text that matches neither gives -1, which the callers
// treat as no channel.
int frmKommunikation::KommunikationswegIndex(const QString& KW)
{
    for (int i = 0; i < 16; ++i)
        if (KW == QLatin1String(kCodes[size_t(i)]) || KW == QString::fromUtf8(kNamen[size_t(i)]))
            return i;
    return -1;
}

// Takes either an index or a code or name. -1 reads "inaktiv", and so does any text that
// KommunikationswegIndex does not find; a number outside the list, such as 16, reads "UNBEKANNT".
QString frmKommunikation::KommunikationswegAnzeige(const Variant& iIndex)
{
    int i = -1;
    if (iIndex.isNumeric())
        i = int(platform::automation::toLong(iIndex));
    else
        i = KommunikationswegIndex(iIndex.isString() ? iIndex.asString() : QString());
    if (i == -1)
        return QStringLiteral("inaktiv");
    if (i < 0 || i > 15)
        return QStringLiteral("UNBEKANNT");
    return QString::fromUtf8(kNamen[size_t(i)]);
}

// Set it before ReloadReferenzen, Initialisieren or Lesen: they work with the lookup that is in
// place when they run, and numbers already learned from an earlier one stay in m_gvNummern.
void frmKommunikation::setVerfahrenstabelle(Kommunikation::Verfahrenstabelle tabelle)
{
    m_verfahren = std::move(tabelle);
}

// Looked up by name at each call rather than kept, so no stale pointer survives when the host
// closes. The result can be null, and callers have to check it.
QWidget* frmKommunikation::host() const
{
    return ui::findForm(QStringLiteral("frmDialog"));
}

void frmKommunikation::hostFormLoad(bool an)
{
    if (QWidget* h = host())
        h->setProperty("bFormLoad", an);
}

// Moves only the panel picKommunikation, not the form, beside the host's placeholder as its
// sibling. Its top and height are taken from the placeholder and its own width is kept. Without a
// placeholder, or one that has no parent, nothing happens.
void frmKommunikation::FormEinhängen(QWidget* picZiel)
{
    if (!picZiel || !picZiel->parentWidget())
        return;
    m_ziel = picZiel;
    QWidget* p = ui->picKommunikation;
    // Qt hides a widget when its parent changes, so the show() at the end is needed, and raise()
    // puts the panel above the placeholder it covers.
    p->setParent(picZiel->parentWidget());
    // Centred over the target, the difference rounded to whole twips first.
    const int differenz = int(std::lround(double(ui::Width(picZiel) - ui::Width(p))));
    ui::setTop(p, ui::Top(picZiel));
    ui::setHeight(p, ui::Height(picZiel));
    // Half of the width difference goes to the left. A target 9000 wide and a panel 8000 wide give
    // 1000, so the panel starts 500 right of the target's edge; a wider panel sticks out by the
    // same amount on both sides.
    ui::setLeft(p, ui::Left(picZiel) + differenz / 2);
    p->show();
    p->raise();
}

// Takes the panel back from the host. This must happen before the host is destroyed, since Qt
// deletes child widgets with their parent and this form would be left with dangling pointers into
// the panel. The early return makes repeated calls harmless, as Schließen(editor) and
// DialogBeenden both call it.
void frmKommunikation::FormAushängen()
{
    QWidget* p = ui->picKommunikation;
    if (p->parentWidget() == this)
        return;
    p->setParent(this);
    p->move(0, 0);
    p->show();
    m_ziel = nullptr;
}

// The type given is used as the heading of the second column, in the frame's caption and as a
// condition in ftipVorbelegen. Call it before Lesen, since the channel combo is filled here and
// selecting an index needs its entries.
void frmKommunikation::DialogStarten(const QString& sDAVTyp)
{
    m_typ = sDAVTyp;
    for (auto* c : {ui->comX25EmpfängerTyp, ui->comX25AbsenderTyp}) {
        c->Clear();
        for (const char* t : {"Leer", "Telefonnummer", "Institutskennung", "freie Benutzerdaten"})
            c->AddItem(QString::fromUtf8(t));
    }
    // Blocked because clearing and resetting the combo could otherwise run
    // comKommunikationsweg_Click in the middle of the refill.
    const QSignalBlocker stumm(ui->comKommunikationsweg);
    ui->comKommunikationsweg->Clear();
    for (const char* n : kNamen)
        ui->comKommunikationsweg->AddItem(QString::fromUtf8(n));
    ui->comKommunikationsweg->setListIndex(-1);
    ui->grdKommunikation->setTextMatrix(0, 1, m_typ);
}

// Creates an editor without a parent, so the caller holds the only pointer and gives it back
// through Schließen(editor).
frmKommunikation* frmKommunikation::Öffnen(const QString& sDAVTyp)
{
    auto* editor = new frmKommunikation();
    platform::ui::Load(editor);
    editor->DialogStarten(sDAVTyp);
    return editor;
}

// Takes the pointer by reference and sets it to null, so a second call with the same variable does
// nothing. The panel is taken back from the host before the form is unloaded.
void frmKommunikation::Schließen(frmKommunikation*& editor)
{
    if (!editor)
        return;
    editor->FormAushängen();
    editor->DialogBeenden();
    platform::ui::Unload(editor);
    editor = nullptr;
}

void frmKommunikation::DialogBeenden()
{
    FormAushängen();
    ui::Unload(this);
}

// Resets the editor to an empty state. These five channels are enough to clear the boxes of all of
// them, because the others reuse the same ones: SFTP and FTP, for example, share the path boxes
// cleared for FILE and the server and login boxes cleared for FTIP.
void frmKommunikation::Initialisieren()
{
    for (const QString& c : {QStringLiteral("FTIP"),
             QStringLiteral("MAIL"),
             QStringLiteral("XTRA"),
             QStringLiteral("FILE"),
             QStringLiteral("FTAM")})
        felderLeeren(c);
    ui->txtTransfernummer->setText(QStringLiteral("0"));
    {
        // The index is changed silently and the handler is then called directly, so it runs
        // exactly once, even if the index was already -1.
        const QSignalBlocker stumm(ui->comKommunikationsweg);
        ui->comKommunikationsweg->setListIndex(-1);
    }
    comKommunikationsweg_Click();
    m_tabelle = std::make_unique<Kommunikation>(m_verfahren);
}

// Refills the three filter boxes. Index 0 is the "alle" entry without a filter, index 1 the star
// itself; the reference rows follow. Each procedure gives two entries, one ending in " / *" and
// one in " / Test", the form that auswahl takes apart again.
void frmKommunikation::ReloadReferenzen(
    const Variant& vRechenzentrum, const Variant& vDAV, const Variant& vGesetzesvorlage)
{
    const auto füllen = [](ui::ComboBox* c, const QString& erster, const QStringList& einträge) {
        const QSignalBlocker stumm(c);
        c->Clear();
        c->AddItem(erster);
        for (const QString& e : einträge)
            c->AddItem(e);
        c->setListIndex(0);
    };
    // Reads the list from element 1 on. A row can be an array, whose element 1 is then the text,
    // or plain text itself; a value that is no array gives no entries.
    const auto texte = [](const Variant& liste) {
        QStringList t;
        if (liste.isArray())
            for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
                const Variant& z = liste.asArray().at(i);
                t << (z.isArray() ? platform::automation::toText(z.asArray().at(1)) : platform::automation::toText(z));
            }
        return t;
    };
    füllen(ui->comAuswahl_0,
        QStringLiteral("<alle Rechenzentren>"),
        QStringList {QStringLiteral("*")} + texte(vRechenzentrum));
    füllen(ui->comAuswahl_1, QStringLiteral("<alle DAV'n>"), QStringList {QStringLiteral("*")} + texte(vDAV));
    QStringList gv {QStringLiteral("* / *"), QStringLiteral("* / Test")};
    for (const QString& t : texte(vGesetzesvorlage)) {
        gv << BisSemikolon(t) + QStringLiteral(" / *") << BisSemikolon(t) + QStringLiteral(" / Test");
        // Remembers the number for each procedure name in upper case, because schlüssel later has
        // only the name from the grid. Names which the lookup does not know are left out.
        const Variant z = m_verfahren ? m_verfahren(Variant(BisSemikolon(t))) : Variant();
        if (z.isArray() && z.asArray().upperBound() >= 0 && z.asArray().at(0).isNumeric())
            m_gvNummern.insert(BisSemikolon(t).toUpper(), qint32(platform::automation::toLong(z.asArray().at(0))));
    }
    füllen(ui->comAuswahl_2, QStringLiteral("<alle Gesetzesvorlagen>"), gv);
}

// Unlocks the entry boxes and shows the two buttons. The filter boxes and the channel combo are
// not touched here or in Schließen(), so a closed editor can still be browsed.
void frmKommunikation::Öffnen()
{
    m_offen = true;
    for (auto* t : ui->picKommunikation->findChildren<ui::TextBox*>())
        t->setLocked(false);
    for (auto* c : {ui->comX25EmpfängerTyp, ui->comX25AbsenderTyp})
        c->setEnabled(true);
    ui->chkAktiv->setEnabled(true);
    ui->chkAktivesAbholen->setEnabled(true);
    ui->btnKommunikationEintragLeeren->show();
    ui->btnKommunikationÜbernehmen->show();
}

void frmKommunikation::Schließen()
{
    m_offen = false;
    for (auto* t : ui->picKommunikation->findChildren<ui::TextBox*>())
        t->setLocked(true);
    for (auto* c : {ui->comX25EmpfängerTyp, ui->comX25AbsenderTyp})
        c->setEnabled(false);
    ui->chkAktiv->setEnabled(false);
    ui->chkAktivesAbholen->setEnabled(false);
    ui->btnKommunikationEintragLeeren->hide();
    ui->btnKommunikationÜbernehmen->hide();
}

// Loads a record and shows its keys. With bRZ the editor serves the data-centre dialog: the grid
// has four columns instead of seven, and the active channel, transfer number and fetching cannot
// be changed. The record's own partner or data centre is then selected in its filter box and fixed
// there.
void frmKommunikation::Lesen(const Variant& vKommunikation, bool bRZ)
{
    m_tabelle = std::make_unique<Kommunikation>(m_verfahren);
    m_tabelle->setAsVariant(vKommunikation);
    ui->fraKommunikation_1->setCaption(QStringLiteral("Kommunikation Auswahl"));
    m_key = Aktuell {QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), false};
    m_basis = true;
    // Kept as loaded for the diagnostic view; auswahl refreshes mvGVAktuell from the table, so the
    // two views show what has changed since.
    mvGVGeladen = m_tabelle->Gesetzesvorlagen();
    mvGVAktuell = Variant(SafeArray(0, 0));
    m_alle = false;
    m_rz = bRZ;
    ui->grdKommunikation->setCols(bRZ ? 4 : 7);
    const SafeArray& liste = mvGVGeladen.asArray();
    ui::ComboBox* wahl = bRZ ? ui->comAuswahl_0 : ui->comAuswahl_1;
    if (!bRZ) {
        // These values are set by the program, so the change handlers must not take them for
        // input, check them or colour the lamp red.
        const QSignalBlocker a(ui->chkAktiv);
        const QSignalBlocker b(ui->txtTransfernummer);
        const QSignalBlocker c(ui->chkAktivesAbholen);
        ui->chkAktiv->setValue(0);
        ui->shpAktiv->setFillColor(ui::SystemColor::ButtonFace);
        ui->txtTransfernummer->setText(QStringLiteral("0"));
        ui->chkAktivesAbholen->setValue(0);
    }
    // The record's own key is the first one in the list that is not "*", taken from element 0 in
    // data-centre mode and element 1 otherwise. If all are "*", nothing is preselected.
    QString eigener;
    for (qint32 i = 1; i <= liste.upperBound() && eigener.isEmpty(); ++i) {
        const QString teil = platform::automation::toText(liste.at(i).asArray().at(bRZ ? 0 : 1));
        if (teil != QLatin1String("*"))
            eigener = teil;
    }
    // The match includes the semicolon, so the key "12" finds "12; Name" but not "123; Name".
    // Whichever way the search ends, auswahl is called once.
    bool gefunden = false;
    if (!eigener.isEmpty())
        for (int i = 0; i < wahl->ListCount(); ++i)
            if (wahl->List(i).startsWith(eigener + QLatin1Char(';'))) {
                gefunden = true;
                if (wahl->ListIndex() == i) {
                    auswahl();
                } else {
                    const QSignalBlocker stumm(wahl);
                    wahl->setListIndex(i);
                    auswahl();
                }
                // The record decides this part of the key, so the user may not pick another entry
                // here. btnAuswahl_Click uses this disabled state to tell the record's own box
                // from the free filters.
                wahl->setEnabled(false);
                break;
            }
    if (!gefunden)
        auswahl();
}

// Before Initialisieren or Lesen there is no table; the result is then an array with a single
// Null, so callers get an array or the table's own form.
Variant frmKommunikation::Schreiben() const
{
    return m_tabelle ? m_tabelle->asVariant() : Variant(SafeArray::of({Variant::null()}));
}

// Builds the table's key from m_key. "*" or an empty procedure becomes the number 0; a name
// without a known number is passed on as text.
Kommunikation::Schlüssel frmKommunikation::schlüssel() const
{
    if (m_key.gv.isEmpty() || m_key.gv == QLatin1String("*"))
        return {m_key.rz, m_key.dav, Variant(0), m_key.test};
    // The key holds the procedure's name in upper case; the table is asked by its number.
    const auto it = m_gvNummern.constFind(m_key.gv);
    return {m_key.rz, m_key.dav, it != m_gvNummern.constEnd() ? Variant(*it) : Variant(m_key.gv), m_key.test};
}

// A base key is one with no test flag, no special procedure and a star for the data centre or the
// partner. {"*", "4711", "*", false} is a base key; the same with a data centre "0815", or with
// the test flag set, is not. Values of a base key are shown as its own and not as inherited.
bool frmKommunikation::istBasis() const
{
    return !m_key.test && (m_key.gv == QLatin1String("*") || m_key.gv.isEmpty())
        && (m_key.rz == QLatin1String("*") || m_key.dav == QLatin1String("*"));
}

// Turns a procedure number into its name in upper case and notes the pair in m_gvNummern, so that
// schlüssel can find the way back. Number 0 and numbers the lookup does not know both give "*".
QString frmKommunikation::gvName(qint32 nummer) const
{
    if (nummer == 0)
        return QStringLiteral("*");
    const Variant z = m_verfahren ? m_verfahren(Variant(nummer)) : Variant();
    if (!z.isArray() || z.asArray().upperBound() < 1)
        return QStringLiteral("*");
    const QString name = platform::automation::toText(z.asArray().at(1)).toUpper();
    m_gvNummern.insert(name, nummer);
    return name;
}

void frmKommunikation::auswahlHandler()
{
    auswahl();
}

// Rebuilds the grid from the three filters and then loads its first row. It ends by calling
// grdKommunikation_DblClick, so m_key, the channel combo and all entry boxes change too, and
// values typed but not yet taken over are lost.
void frmKommunikation::auswahl()
{
    ui::Grid* g = ui->grdKommunikation;
    g->setRows(2);
    const QStringList kopf {QStringLiteral("Rechenzentrum"),
        m_typ,
        QStringLiteral("Gesetzesvorlage"),
        QStringLiteral("Kommunikationsweg"),
        QStringLiteral("TransferNr."),
        QStringLiteral("Postfach"),
        QStringLiteral("Empfänger")};
    for (int c = 0; c < g->Cols(); ++c) {
        g->setTextMatrix(0, c, kopf.at(c));
        g->setTextMatrix(1, c, QString());
    }
    if (!m_tabelle)
        return;
    Aktuell wahl;
    bool rzFilter = false;
    if (ui->comAuswahl_0->ListIndex() > 0) {
        wahl.rz = BisSemikolon(ui->comAuswahl_0->Text());
        rzFilter = true;
    }
    if (ui->comAuswahl_1->ListIndex() > 0)
        wahl.dav = BisSemikolon(ui->comAuswahl_1->Text());
    bool gvFilter = false;
    wahl.gv = QStringLiteral("*");
    if (ui->comAuswahl_2->ListIndex() > 0) {
        const QString t = ui->comAuswahl_2->Text();
        // Splits at the last " / ", so a procedure whose own name contains this separator stays
        // whole. "X / Test" gives the name "X" and the test flag; "X / *" gives "X" without it.
        const qsizetype s = t.lastIndexOf(QStringLiteral(" / "));
        wahl.gv = (s < 0 ? t : t.left(s)).toUpper();
        wahl.test = s >= 0 && t.mid(s + 3) == QLatin1String("Test");
        gvFilter = true;
    }
    mvGVAktuell = m_tabelle->Gesetzesvorlagen();
    const bool amt = wahl.dav != QLatin1String("*");
    ui->chkAktiv->setVisible(!m_rz && amt);
    ui->shpAktiv->setVisible(!m_rz && amt);
    ui->txtTransfernummer->setVisible(!m_rz && amt && wahl.rz == QLatin1String("*"));
    // isVisibleTo tells whether the box would show inside its frame. Plain isVisible would be
    // false whenever the host or the panel is hidden at this moment, and the label would vanish
    // with it.
    ui->lblTransfernummer->setVisible(ui->txtTransfernummer->isVisibleTo(ui->fraKommunikation_1));
    const Kommunikation::Schlüssel gewählt {wahl.rz, wahl.dav, Variant(wahl.gv), wahl.test};
    ui->chkAktivesAbholen->setVisible(!m_rz && amt && mitAbholen(m_tabelle->Kommunikationsweg(gewählt)));

    m_zeilen.clear();
    int zeile = 0;
    const SafeArray liste = mvGVAktuell.asArray();
    // Room for every key at once; the rows left over are cut off behind the listed ones.
    g->setRows(std::max(2, int(liste.upperBound()) + 1));
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        const SafeArray& r = liste.at(i).asArray();
        const QString rz = platform::automation::toText(r.at(0));
        const QString dav = platform::automation::toText(r.at(1));
        // Null and Empty count as procedure 0, as the test flag below counts them as false.
        const qint32 nr = r.at(2).isEmpty() || r.at(2).isNull() ? 0 : qint32(platform::automation::toLong(r.at(2)));
        const bool test = !r.at(3).isEmpty() && !r.at(3).isNull() && platform::automation::toBoolean(r.at(3));
        const QString name = gvName(nr);
        // Rows of the star partner always pass this check, so general settings are listed beside
        // those of the selected partner. The procedure filter compares both name and test flag.
        if ((rzFilter && rz != wahl.rz) || (dav != QLatin1String("*") && dav != wahl.dav)
            || (gvFilter && (test != wahl.test || name != wahl.gv)))
            continue;
        const Kommunikation::Schlüssel k {rz, dav, Variant(nr), test};
        // istBasis and ohneEigeneParameter read m_key and take no key as argument. It is therefore
        // set to the row's key for these calls and put back before the row is skipped or written;
        // a return or continue in between would leave the wrong key behind.
        const Aktuell vorher = m_key;
        m_key = Aktuell {rz, dav, name, test};
        const bool basis = istBasis();
        const QString weg = m_tabelle->Kommunikationsweg(k);
        const bool wegGeerbt = basis || m_tabelle->KommunikationswegIsDefault(k);
        const bool ohneEigene = ohneEigeneParameter(weg);
        const qint32 tnr = m_tabelle->TransferNummer(k);
        const bool tnrGeerbt = m_tabelle->TransfernummerIsDefault(k);
        const bool abholGeerbt = m_tabelle->AktivesAbholenIsDefault(k);
        m_key = vorher;
        // The row that fits the filter is listed even if all its values are inherited, so that
        // there is a line on which to give it values of its own.
        const bool selbst = rz == wahl.rz && name == wahl.gv && test == wahl.test;
        // Without m_alle a row appears only if it has its own transfer number or fetching setting,
        // if it is no base key and has its own channel or parameters, or if it is the selected
        // one. Purely inherited rows would otherwise fill the grid.
        if (!(m_alle || !tnrGeerbt || !abholGeerbt || (!basis && (!wegGeerbt || !ohneEigene)) || selbst))
            continue;
        ++zeile;
        if (zeile >= g->Rows())
            g->setRows(zeile + 1);
        g->setTextMatrix(zeile, 0, rz);
        g->setTextMatrix(zeile, 1, dav);
        g->setTextMatrix(
            zeile, 2, name + QStringLiteral(" / ") + (test ? QStringLiteral("Test") : QStringLiteral("*")));
        g->setTextMatrix(zeile,
            3,
            KommunikationswegAnzeige(Variant(KommunikationswegIndex(weg))) + (wegGeerbt ? kDefault : QString())
                + (ohneEigene ? QString() : kEigen));
        if (g->Cols() > 4) {
            // Drops the part before the first tab and joins the rest: "A", "B" and "C" parted by
            // tabs become "B ; C". A text without a tab gives an empty cell.
            const auto teile = [](const QString& t) {
                const QStringList l = t.split(QLatin1Char('\t'));
                return l.size() < 2 ? QString() : l.mid(1).join(QStringLiteral(" ; "));
            };
            g->setTextMatrix(zeile, 4, QString::number(tnr));
            g->setTextMatrix(zeile, 5, teile(m_tabelle->Postfach(k)));
            g->setTextMatrix(zeile,
                6,
                teile(m_tabelle->Empfänger(k))
                    + (m_tabelle->AktivesAbholen(k) == 1 ? QStringLiteral(" (abholen)") : QString()));
        }
        m_zeilen.insert(rz + QLatin1Char('+') + dav + QLatin1Char('+') + name + QLatin1Char('+')
                + (test ? QLatin1Char('1') : QLatin1Char('0')),
            zeile);
    }
    // Set before the grid's first row is loaded. If no row was listed, grdKommunikation_DblClick
    // returns at once and the filter's key stays current.
    m_key = wahl;
    m_basis = istBasis();
    beschriftungSetzen();
    g->setRows(std::max(2, zeile + 1));
    // The IKs, mailboxes and receivers listed are wider than the columns' first widths.
    framework::dialog::kalVORITesDialog::GridSpaltenAnpassen(g, zeile);
    g->setRow(1);
    g->setCol(0);
    grdKommunikation_DblClick();
}

void frmKommunikation::beschriftungSetzen()
{
    if (m_key.gv.isEmpty())
        ui->fraKommunikation_1->setCaption(QStringLiteral("Auswahl"));
    else
        ui->fraKommunikation_1->setCaption(QStringLiteral("RZ: ") + m_key.rz + QStringLiteral("    ") + m_typ
            + QStringLiteral(": ") + m_key.dav + QStringLiteral("    GV: ") + m_key.gv + QStringLiteral(" / ")
            + (m_key.test ? QStringLiteral("Test") : QStringLiteral("*")));
    kanalListeAuffrischen();
}

// Rewrites the combo's texts for the current key, for example "SFTP  (Default)  (Aktiv)  #": the
// channel inherited, the one in use, and the sign for parameters of its own. For a base key there
// is nothing above it to inherit from, so its active channel is the default as well.
void frmKommunikation::kanalListeAuffrischen()
{
    if (!m_tabelle || m_key.gv.isEmpty())
        return;
    const Kommunikation::Schlüssel k = schlüssel();
    const int aktiv = KommunikationswegIndex(m_tabelle->Kommunikationsweg(k));
    m_default = m_basis ? aktiv : KommunikationswegIndex(m_tabelle->KommunikationswegVorgabe(k));
    const QSignalBlocker stumm(ui->comKommunikationsweg);
    for (int i = 0; i < 16 && i < ui->comKommunikationsweg->ListCount(); ++i)
        ui->comKommunikationsweg->setList(i,
            QString::fromUtf8(kNamen[size_t(i)]) + (i == m_default ? kDefault : QString())
                + (i == aktiv ? kAktiv : QString()) + (ohneEigeneParameter(code(i)) ? QString() : kEigen));
}

// True if the key inherits all counted parameters of the channel. It works on m_key, which auswahl
// swaps for each row. A base key always gives true, so it never gets the "#" mark.
bool frmKommunikation::ohneEigeneParameter(const QString& weg)
{
    if (istBasis())
        return true;
    const Kommunikation::Schlüssel k = schlüssel();
    int eigene = 0;
    for (const QString& p : eigeneParameter(weg))
        if (!m_tabelle->ParameterIsDefault(p, k))
            ++eigene;
    // The three selectors are filled with "FTAM" when left empty on saving, so this standard value
    // does not count as an own setting even though it is stored.
    if (weg == QLatin1String("FTIP") || weg == QLatin1String("FTAM"))
        for (const char* s : {"FTAMSelectorTransport", "FTAMSelectorSession", "FTAMSelectorPresentation"})
            if (m_tabelle->Parameter(QString::fromUtf8(s), k) != QLatin1String("FTAM")
                && !m_tabelle->ParameterIsDefault(QString::fromUtf8(s), k))
                ++eigene;
    return eigene == 0;
}

// Makes the grid's current row the current key by reading it back from the cells, so the cell
// texts have to keep the form auswahl writes. It runs on a double click and at the end of auswahl.
void frmKommunikation::grdKommunikation_DblClick()
{
    ui::Grid* g = ui->grdKommunikation;
    if (m_zeilen.isEmpty())
        return;
    const int zeile = g->Row();
    const int spalte = g->Col();
    const QString gv = g->TextMatrix(zeile, 2);
    if (gv.isEmpty()) {
        g->setCol(spalte);
        return;
    }
    // The host's tab control is hidden while the frames are rearranged and shown again at the end;
    // the return for an empty row comes before this, so it cannot stay hidden.
    QWidget* reiter = host() ? host()->findChild<QWidget*>(QStringLiteral("sstBenutzer")) : nullptr;
    if (reiter)
        reiter->hide();
    const qsizetype s = gv.lastIndexOf(QStringLiteral(" / "));
    m_key = Aktuell {
        g->TextMatrix(zeile, 0), g->TextMatrix(zeile, 1), gv.left(s), gv.mid(s + 3) == QLatin1String("Test")};
    m_basis = istBasis();
    beschriftungSetzen();
    QString weg = g->TextMatrix(zeile, 3);
    // Once the marks are gone the bare name is left, so "SFTP  (Default)  #" becomes "SFTP" and
    // index 6. "inaktiv" is not found, gives -1 and so empties the combo.
    weg.remove(kDefault);
    weg.remove(kEigen);
    const int index = KommunikationswegIndex(weg);
    if (index == ui->comKommunikationsweg->ListIndex()) {
        comKommunikationsweg_Click();
    } else {
        {
            const QSignalBlocker stumm(ui->comKommunikationsweg);
            ui->comKommunikationsweg->setListIndex(index);
        }
        comKommunikationsweg_Click();
    }
    {
        // Values from the table must not be checked like user input. In data-centre mode the grid
        // has no transfer number column, and the box keeps its text.
        const QSignalBlocker a(ui->txtTransfernummer);
        const QSignalBlocker b(ui->chkAktivesAbholen);
        if (g->Cols() > 4)
            ui->txtTransfernummer->setText(g->TextMatrix(zeile, 4));
        ui->chkAktivesAbholen->setValue(m_tabelle->AktivesAbholen(schlüssel()) == 1 ? 1 : 0);
    }
    g->setRow(zeile);
    g->setCol(0);
    g->setColSel(g->Cols() - 1);
    g->setCol(spalte);
    if (reiter)
        reiter->show();
}

// Green for active and red for inactive. It hangs on the box's Click signal, so code that sets the
// box with signals blocked has to call it or set the neutral colour itself.
void frmKommunikation::lampe()
{
    ui->shpAktiv->setFillColor(ui->chkAktiv->Value() ? kGrün : kRot);
}

// Empties the boxes on screen only; m_tabelle keeps its values. An unknown or empty code clears
// nothing.
void frmKommunikation::felderLeeren(const QString& weg)
{
    const auto leeren = [](std::initializer_list<ui::TextBox*> boxen) {
        for (ui::TextBox* t : boxen)
            t->setText(QString());
    };
    if (weg == QLatin1String("FTIP")) {
        leeren({ui->txtLoginName,
            ui->txtLoginPasswort,
            ui->txtLoginAccount,
            ui->txtServer,
            ui->txtInitiator,
            ui->txtSelectorTransport,
            ui->txtSelectorSession,
            ui->txtSelectorPresentation,
            ui->txtFTAMOptionen});
    } else if (weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP") || weg == QLatin1String("KVSN")
        || weg == QLatin1String("O365")) {
        for (int i = 0; i <= 8; ++i)
            ui->picKommunikation->findChild<ui::TextBox*>(QStringLiteral("txtEMail_") + QString::number(i))
                ->setText(QString());
    } else if (weg == QLatin1String("XTRA")) {
        for (int i = 0; i <= 7; ++i)
            ui->picKommunikation->findChild<ui::TextBox*>(QStringLiteral("txtExtra_") + QString::number(i))
                ->setText(QString());
    } else if (weg == QLatin1String("FILE") || weg == QLatin1String("SFTP") || weg == QLatin1String("FTP")
        || weg == QLatin1String("ELDA") || weg == QLatin1String("CSSL") || weg == QLatin1String("DAV")) {
        leeren({ui->txtPfad_0,
            ui->txtPfad_1,
            ui->txtPfad_2,
            ui->txtServer,
            ui->txtInitiator,
            ui->txtLoginName,
            ui->txtLoginPasswort,
            ui->txtLoginAccount});
    } else if (weg == QLatin1String("FTAM")) {
        leeren({ui->txtLoginName,
            ui->txtLoginPasswort,
            ui->txtLoginAccount,
            ui->txtKonfigurationTelefon,
            ui->txtInitiatorISDN,
            ui->txtX25EmpfängerDaten,
            ui->txtX25AbsenderDaten,
            ui->txtX25CallUserData,
            ui->txtSelectorTransport,
            ui->txtSelectorSession,
            ui->txtSelectorPresentation,
            ui->txtFTAMOptionen});
        // Back to "Leer"; -1 is for the time before DialogStarten has filled the lists.
        for (auto* c : {ui->comX25EmpfängerTyp, ui->comX25AbsenderTyp})
            c->setListIndex(c->ListCount() > 0 ? 0 : -1);
    }
}

namespace
{

/// A box of an entry frame and the parameter it shows.
struct Feld
{
    QWidget* box;
    const char* parameter;
};

} // namespace

// The single mapping between boxes and parameter names, used both for showing and for saving, so
// the two cannot drift apart. Boxes are shared between channels: txtServer is "SFTPHost" for SFTP
// but "FTAMHostPort" for FTIP. That is why the chosen channel must be known before a box is read.
static std::vector<Feld> felderDes(Ui::frmKommunikation& u, const QString& weg)
{
    std::vector<Feld> f;
    if (weg == QLatin1String("FTIP") || weg == QLatin1String("FTAM")) {
        // FTIP and FTAM both store "FTAMInitiator" but have a box of their own for it, since they
        // show different frames.
        if (weg == QLatin1String("FTIP"))
            f = {{u.txtServer, "FTAMHostPort"}, {u.txtInitiator, "FTAMInitiator"}};
        else
            f = {{u.txtKonfigurationTelefon, "FTAMISDNNummer"},
                {u.txtInitiatorISDN, "FTAMInitiator"},
                {u.comX25EmpfängerTyp, "FTAMX25EmpfängerTyp"},
                {u.txtX25EmpfängerDaten, "FTAMX25EmpfängerDaten"},
                {u.comX25AbsenderTyp, "FTAMX25AbsenderTyp"},
                {u.txtX25AbsenderDaten, "FTAMX25AbsenderDaten"},
                {u.txtX25CallUserData, "FTAMX25CallUserData"}};
        f.insert(f.end(),
            {{u.txtSelectorTransport, "FTAMSelectorTransport"},
                {u.txtSelectorSession, "FTAMSelectorSession"},
                {u.txtSelectorPresentation, "FTAMSelectorPresentation"},
                {u.txtFTAMOptionen, "FTAMOptionen"},
                {u.txtLoginName, "FTAMLoginName"},
                {u.txtLoginPasswort, "FTAMLoginPasswort"},
                {u.txtLoginAccount, "FTAMLoginAccount"}});
    } else if (weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP") || weg == QLatin1String("O365")) {
        f = {{u.txtEMail_0, "EmailEmail"},
            {u.txtEMail_7, "EmailAbsender"},
            {u.txtEMail_1, "EmailHost"},
            {u.txtEMail_2, "EmailUser"},
            {u.txtEMail_3, "EmailPassword"},
            {u.txtEMail_4, "EmailIMAPHost"},
            {u.txtEMail_5, "EmailIMAPUser"},
            {u.txtEMail_6, "EmailIMAPPassword"},
            {u.txtEMail_8, "EmailMailFolder"}};
    } else if (weg == QLatin1String("XTRA")) {
        f = {{u.txtExtra_0, "ExtraVersion"},
            {u.txtExtra_1, "ExtraProfil"},
            {u.txtExtra_2, "ExtraTargetURL"},
            {u.txtExtra_3, "ExtraTransport"},
            {u.txtExtra_4, "ExtraTransportVersion"},
            {u.txtExtra_5, "ExtraTransportAction"},
            {u.txtExtra_6, "ExtraProcedure"},
            {u.txtExtra_7, "ExtraAbholNummer"}};
    } else if (weg == QLatin1String("FILE")) {
        f = {{u.txtPfad_0, "FilePfadSenden"}, {u.txtPfad_1, "FilePfadEmpfangen"}, {u.txtPfad_2, "FileMuster"}};
    } else if (weg == QLatin1String("SFTP")) {
        f = {{u.txtServer, "SFTPHost"},
            {u.txtLoginName, "SFTPUser"},
            {u.txtLoginPasswort, "SFTPPassword"},
            {u.txtLoginAccount, "SFTPPrivateKey"},
            {u.txtPfad_0, "SFTPPfadSenden"},
            {u.txtPfad_1, "SFTPPfadEmpfangen"},
            {u.txtPfad_2, "SFTPMuster"}};
    } else if (weg == QLatin1String("FTP") || weg == QLatin1String("ELDA")) {
        f = {{u.txtServer, "FTPHost"},
            {u.txtLoginName, "FTPUser"},
            {u.txtLoginPasswort, "FTPPassword"},
            {u.txtLoginAccount, "FTPAccount"},
            {u.txtPfad_0, "FTPPfadSenden"},
            {u.txtPfad_1, "FTPPfadEmpfangen"},
            {u.txtPfad_2, "FTPMuster"}};
    } else if (weg == QLatin1String("KVSN")) {
        f = {{u.txtEMail_0, "KVConnectEmail"},
            {u.txtEMail_1, "KVConnectHost"},
            {u.txtEMail_2, "KVConnectUser"},
            {u.txtEMail_3, "KVConnectPassword"}};
    } else if (weg == QLatin1String("CSSL")) {
        f = {{u.txtServer, "CorbaHost"}, {u.txtLoginName, "CorbaUser"}, {u.txtLoginPasswort, "CorbaPassword"}};
    } else if (weg == QLatin1String("DAV")) {
        f = {{u.txtServer, "WebDAVHost"}, {u.txtLoginName, "WebDAVUser"}, {u.txtLoginPasswort, "WebDAVPassword"}};
    }
    return f;
}

// The numbers are the suffixes of the frames fraKommunikation_2 to _9, listed from top to bottom
// as they are to appear. An empty list leaves only frame 1.
static std::vector<int> rahmenDes(const QString& weg)
{
    if (weg == QLatin1String("FTIP"))
        return {8, 6, 3};
    if (weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP") || weg == QLatin1String("O365")
        || weg == QLatin1String("KVSN"))
        return {2};
    if (weg == QLatin1String("XTRA"))
        return {9};
    if (weg == QLatin1String("FILE"))
        return {7};
    if (weg == QLatin1String("SFTP") || weg == QLatin1String("FTP") || weg == QLatin1String("ELDA"))
        return {8, 7, 3};
    if (weg == QLatin1String("CSSL") || weg == QLatin1String("DAV"))
        return {8, 3};
    if (weg == QLatin1String("FTAM"))
        return {5, 6, 3};
    return {};
}

// Shows the entry boxes of the chosen channel with the values for m_key. All frames are hidden
// first and only the needed ones come back. Without a channel, table or key it stops there, with
// the lamp neutral. It reads the table and never writes to it.
void frmKommunikation::comKommunikationsweg_Click()
{
    ui->txtInitiator->hide();
    ui->lblInitiator->hide();
    for (int i = 2; i <= 9; ++i)
        if (auto* f
            = ui->picKommunikation->findChild<QWidget*>(QStringLiteral("fraKommunikation_") + QString::number(i)))
            f->hide();
    const int index = ui->comKommunikationsweg->ListIndex();
    if (index < 0 || !m_tabelle || m_key.gv.isEmpty()) {
        const QSignalBlocker stumm(ui->chkAktiv);
        ui->chkAktiv->setValue(0);
        ui->shpAktiv->setFillColor(ui::SystemColor::ButtonFace);
        return;
    }
    const QString weg = code(index);
    const Kommunikation::Schlüssel k = schlüssel();
    {
        const QSignalBlocker stumm(ui->chkAktiv);
        ui->chkAktiv->setValue(index == KommunikationswegIndex(m_tabelle->Kommunikationsweg(k)) ? 1 : 0);
    }
    lampe();
    // Inherited values get a grey background, own ones white. A base key inherits nothing, so its
    // boxes are white throughout.
    const ui::OleColor geerbt = m_basis ? ui::SystemColor::WindowBackground : kGeerbt;
    // Clears boxes the channel shares but has no parameter for. KVSN, for instance, fills only the
    // first four mail boxes, and the other five would keep the text of the channel shown before.
    felderLeeren(weg);
    for (const Feld& f : felderDes(*ui, weg)) {
        const QString name = QString::fromUtf8(f.parameter);
        const QString wert = m_tabelle->Parameter(name, k);
        const bool eigen = !m_tabelle->ParameterIsDefault(name, k);
        if (auto* c = qobject_cast<ui::ComboBox*>(f.box)) {
            c->setListIndex(x25Index(wert));
            c->setBackColor(eigen ? ui::SystemColor::WindowBackground : geerbt);
        } else if (auto* t = qobject_cast<ui::TextBox*>(f.box)) {
            t->setText(wert);
            t->setBackColor(eigen ? ui::SystemColor::WindowBackground : geerbt);
        }
    }
    if (weg == QLatin1String("XTRA"))
        ui->txtExtra_7->setBackColor(ui::SystemColor::WindowBackground);
    if (weg == QLatin1String("FTIP") || weg == QLatin1String("FTAM"))
        for (ui::TextBox* s : {ui->txtSelectorTransport, ui->txtSelectorSession, ui->txtSelectorPresentation})
            if (s->Text() == QLatin1String("FTAM"))
                s->setBackColor(geerbt);
    // Set here as well as in the Click handlers, so the data boxes fit the type just loaded. Only
    // entry 3, "freie Benutzerdaten", takes data.
    for (auto [typ, daten] : {std::pair {ui->comX25EmpfängerTyp, ui->txtX25EmpfängerDaten},
             std::pair {ui->comX25AbsenderTyp, ui->txtX25AbsenderDaten}})
        daten->setEnabled(typ->ListIndex() == 3);
    // Visibility within the frames.
    ui->txtInitiator->setVisible(weg == QLatin1String("FTIP"));
    ui->lblInitiator->setVisible(weg == QLatin1String("FTIP"));
    const bool konto = weg != QLatin1String("CSSL") && weg != QLatin1String("DAV");
    ui->txtLoginAccount->setVisible(konto);
    ui->lblLoginAccount->setVisible(konto);
    ui->lblLoginAccount->setCaption(
        weg == QLatin1String("SFTP") ? QStringLiteral("Private Key Datei") : QStringLiteral("Login Account"));
    const bool o365 = weg == QLatin1String("O365");
    const bool kvsn = weg == QLatin1String("KVSN");
    ui->lblEMailSpalte_0->setCaption(o365 ? QStringLiteral("User-Daten") : QStringLiteral("SMTP"));
    ui->lblEMailSpalte_1->setCaption(o365 ? QStringLiteral("App-Daten") : QStringLiteral("POP/IMAP"));
    ui->lblEMailZeile_0->setCaption(o365 ? QStringLiteral("Tenant-Id") : QStringLiteral("Server"));
    ui->lblEMailZeile_1->setCaption(o365 ? QStringLiteral("Id") : QStringLiteral("User"));
    ui->lblEMailZeile_2->setCaption(o365 ? QStringLiteral("Secret") : QStringLiteral("Passwort"));
    ui->txtEMail_4->setVisible(!o365 && !kvsn);
    ui->txtEMail_5->setVisible(!kvsn);
    ui->txtEMail_6->setVisible(!kvsn);
    ui->lblEMailSpalte_1->setVisible(!kvsn);
    ui->txtEMail_7->setVisible(!kvsn);
    ui->lblEMail_7->setVisible(!kvsn);
    const bool ordner = weg == QLatin1String("MAIL") || o365;
    ui->txtEMail_8->setVisible(ordner);
    ui->lblEMail_8->setVisible(ordner);
    if (weg == QLatin1String("FTIP"))
        ftipVorbelegen();
    ui->chkAktivesAbholen->setVisible(!m_rz && mitAbholen(weg));
    // Stacks the frames under frame 1 with a gap of one pixel. If frame 1 ends at 100, the first
    // starts at 101; with a height of 50 the next one starts at 152.
    int oben = ui->fraKommunikation_1->y() + ui->fraKommunikation_1->height() + 1;
    for (int i : rahmenDes(weg)) {
        QWidget* f
            = ui->picKommunikation->findChild<QWidget*>(QStringLiteral("fraKommunikation_") + QString::number(i));
        f->move(f->x(), oben);
        f->show();
        oben += f->height() + 1;
    }
    if (ui->grdKommunikation->isVisible())
        ui->grdKommunikation->setFocus();
}

// Suggests values for an FTIP channel whose server box is still blank, taken from a text field of
// the partner's record. The suggestions stand only in the boxes and reach the table when the user
// takes the entry over. The star partner is left out, as it has no record of its own to read.
void frmKommunikation::ftipVorbelegen()
{
    if (m_typ != QLatin1String("DAV") || M::kalVORITesVorgabe::Bearbeitungsmodus != 3
        || !ui->txtServer->Text().trimmed().isEmpty() || m_key.dav == QLatin1String("*"))
        return;
    const platform::automation::ObjectRef dav = M::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("DAV"));
    const QString feld = m_key.dav == QLatin1String("590533311") ? QStringLiteral("AnsprechpartnerVertreter")
                                                                 : QStringLiteral("Hinweis");
    const Variant hinweis = platform::automation::callMethod(dav,
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Kennung = ") + M::kalVORITesDialog::SQLText(m_key.dav))});
    // A note that is no text, or that TCPPortAusHinweis does not recognise, leaves the server box
    // empty.
    ui->txtServer->setText(TCPPortAusHinweis(hinweis.isString() ? hinweis.asString() : QString()));
    // The standard login password of this office is an installation setting, never a constant here.
    if (m_key.dav == QLatin1String("660510336") && ui->txtLoginPasswort->Text().isEmpty()) {
        const Variant kennwort = M::kalVORITesDialog::EinstellungHolen(
            QStringLiteral("FTAM_STANDARD_PASSWORT"), Variant(m_key.dav), Variant(0));
        ui->txtLoginPasswort->setText(kennwort.isString() ? kennwort.asString() : QString());
    }
    if (ui->chkAktivesAbholen->Value()) {
        {
            const QSignalBlocker stumm(ui->chkAktivesAbholen);
            ui->chkAktivesAbholen->setValue(0);
        }
        M::Meldung(QStringLiteral("Warnung: 'Aktives Abholen der Daten' wurde deaktiviert!\r\n\r\nBitte prüfen, ob das "
                                  "'Aktives Abholen' bei einer anderen DAV erforderlich ist!"),
            M::Knöpfe::Ausrufezeichen);
    }
}

// Clears the boxes of the chosen channel and switches the active mark off, but sets the transfer
// number and fetching back to the stored values. The table is not changed, so the entry is emptied
// for good only when it is taken over afterwards.
void frmKommunikation::eintragLeeren()
{
    hostFormLoad(false);
    {
        const QSignalBlocker a(ui->chkAktiv);
        const QSignalBlocker b(ui->txtTransfernummer);
        const QSignalBlocker c(ui->chkAktivesAbholen);
        ui->chkAktiv->setValue(0);
        ui->shpAktiv->setFillColor(ui::SystemColor::ButtonFace);
        if (m_tabelle && !m_key.gv.isEmpty()) {
            ui->txtTransfernummer->setText(QString::number(m_tabelle->TransferNummer(schlüssel())));
            ui->chkAktivesAbholen->setValue(m_tabelle->AktivesAbholen(schlüssel()) == 1 ? 1 : 0);
        }
    }
    hostFormLoad(true);
    felderLeeren(code(ui->comKommunikationsweg->ListIndex()));
}

// Tells user input from values set by the program: true only if the host dialog is visible and the
// focus is in the control or in one of its children. The two checks below use it to stay silent
// while a record is loaded.
static bool eigeneEingabe(QWidget* control)
{
    QWidget* h = platform::ui::findForm(QStringLiteral("frmDialog"));
    QWidget* fokus = QApplication::focusWidget();
    return h && h->isVisible() && fokus && (fokus == control || control->isAncestorOf(fokus));
}

void frmKommunikation::aktivesAbholenPrüfen()
{
    if (!m_tabelle || !eigeneEingabe(ui->chkAktivesAbholen))
        return;
    // Compared with the stored value, so switching the box back to it raises no message. With the
    // channel not marked active, a change is reported and undone, with signals blocked so that the
    // check does not run again.
    const int gespeichert = m_tabelle->AktivesAbholen(schlüssel()) == 1 ? 1 : 0;
    if (!ui->chkAktiv->Value() && ui->chkAktivesAbholen->Value() != gespeichert) {
        M::Meldung(QStringLiteral("Änderung '") + ui->chkAktivesAbholen->Caption()
                + QStringLiteral("' nur beim aktiven Kommunikationsweg möglich!"),
            M::Knöpfe::Information);
        const QSignalBlocker stumm(ui->chkAktivesAbholen);
        ui->chkAktivesAbholen->setValue(gespeichert);
    }
}

// A changed number is accepted only for the active channel and the data centre "*". Otherwise a
// message names the condition that is missing and the stored number returns. It runs on each
// change of the text, so the refusal comes with the first key typed.
void frmKommunikation::transfernummerPrüfen()
{
    if (!m_tabelle || !eigeneEingabe(ui->txtTransfernummer))
        return;
    const QString gespeichert = QString::number(m_tabelle->TransferNummer(schlüssel()));
    if (ui->txtTransfernummer->Text() == gespeichert)
        return;
    if (ui->chkAktiv->Value() && m_key.rz == QLatin1String("*"))
        return;
    M::Meldung(ui->chkAktiv->Value()
            ? QStringLiteral("Änderung der Transfernummer nur möglich, wenn RZ: *!")
            : QStringLiteral("Änderung der Transfernummer nur beim aktiven Kommunikationsweg möglich!"),
        M::Knöpfe::Information);
    const QSignalBlocker stumm(ui->txtTransfernummer);
    ui->txtTransfernummer->setText(gespeichert);
}

// Resets one filter to its "alle" entry and rebuilds the list. This also works on the box that
// Lesen has fixed to the record; pressing the button again, when that box is disabled and already
// at 0, loads the object instead.
void frmKommunikation::btnAuswahl_Click(int index)
{
    auto* c = ui->picKommunikation->findChild<ui::ComboBox*>(QStringLiteral("comAuswahl_") + QString::number(index));
    if (c->ListIndex() == 0 && !c->isEnabled()) {
        M::kalVORITesVorgabe::ObjektLaden();
        if (M::kalVORITesVorgabe::Bearbeitungsmodus == 3)
            M::kalVORITesVorgabe::ModusÄndernSetzen();
        return;
    }
    {
        const QSignalBlocker stumm(c);
        c->setListIndex(0);
    }
    auswahl();
}

// Writes the boxes to m_tabelle in two steps: first the channel's active state, with the transfer
// number and fetching, then its parameters. Each refusal returns before the table is touched, so a
// declined question leaves nothing half stored. The parameters are saved for an inactive channel
// too.
void frmKommunikation::btnKommunikationÜbernehmen_Click()
{
    const int index = ui->comKommunikationsweg->ListIndex();
    if (index < 0 || !m_tabelle || m_key.gv.isEmpty()) {
        M::Meldung(QStringLiteral("Kommunikationsweg auswählen!"), M::Knöpfe::NurOK);
        return;
    }
    const QString weg = code(index);
    const Kommunikation::Schlüssel k = schlüssel();
    const int aktiv = KommunikationswegIndex(m_tabelle->Kommunikationsweg(k));
    const QString rzMeldung = QStringLiteral("Status Aktiv darf im Dialog Rechenzentrum nicht geändert werden!");
    if (ui->chkAktiv->Value()) {
        if (index != aktiv) {
            if (m_rz) {
                M::Meldung(rzMeldung, M::Knöpfe::Information);
                const QSignalBlocker stumm(ui->chkAktiv);
                ui->chkAktiv->setValue(0);
                lampe();
                return;
            }
            if ((weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP")) && ui->txtEMail_1->Text().isEmpty()) {
                // Asks the server's configuration anew at each call. It is called a second time
                // after the message, so a mail server entered while the message was open is found
                // and the change goes on; only if it is still empty does the method stop.
                const auto relay = [] {
                    const platform::automation::ObjectRef konfig
                        = M::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Konfiguration"));
                    platform::automation::callMethod(konfig, QStringLiteral("KonfigurationLesen"));
                    const Variant r = platform::automation::getProperty(konfig, QStringLiteral("SMTPRelay"));
                    return r.isString() ? r.asString() : QString();
                };
                if (relay().isEmpty()) {
                    M::Meldung(QStringLiteral("Der Versand von Emails durch den KTS Server\r\nerfordert einen "
                                              "SMTP-Server!\r\n\r\nBitte hinterlegen Sie den SMTP-Server im Dialog "
                                              "Konfiguration!"),
                        M::Knöpfe::Kritisch);
                    if (relay().isEmpty())
                        return;
                }
            }
            QWidget* h = host();
            auto* kennung = h ? h->findChild<ui::ComboBox*>(QStringLiteral("comKennung")) : nullptr;
            if (M::Meldung(QStringLiteral("DAV: ") + (kennung ? kennung->Text() : QString())
                        + QStringLiteral("\r\n\r\nNeuer aktiver Kommunikationsweg: ")
                        + KommunikationswegAnzeige(Variant(index)) + QStringLiteral("\r\n\r\nÄnderung bestätigen?"),
                    M::Knöpfe::JaNein | M::Knöpfe::ZweiterStandard | M::Knöpfe::Ausrufezeichen)
                != M::Antwort::Ja)
                return;
        }
        // Runs for a channel that was already active too, so that a new transfer number or
        // fetching setting is stored without a question. Fetching is stored as 1 for on and 2 for
        // off; the readers here test for 1 only.
        if (!m_rz) {
            m_tabelle->setKommunikationsweg(k, weg);
            m_tabelle->setTransferNummer(k, zahl(ui->txtTransfernummer->Text()));
            m_tabelle->setAktivesAbholen(k, ui->chkAktivesAbholen->Value() ? 1 : 2);
        }
    } else if (ui->comKommunikationsweg->Text().contains(kAktiv) || index == aktiv) {
        if (m_rz) {
            M::Meldung(rzMeldung, M::Knöpfe::Information);
            const QSignalBlocker stumm(ui->chkAktiv);
            ui->chkAktiv->setValue(1);
            lampe();
            return;
        }
        // Asked only if another channel would be inherited. "Ja" stores "-" for no channel at all;
        // "Nein" stores an empty text, with which, as the message says, the default channel takes
        // over. If the channel is itself the default, "-" is stored without asking.
        if (index != m_default && m_default >= 0) {
            const qint32 a = M::Meldung(QStringLiteral("Soll der aktive Kommunikationsweg '")
                    + KommunikationswegAnzeige(Variant(index))
                    + QStringLiteral("' deaktiviert werden?\r\n\r\nAnsonsten wird der Deaktivierung wird der default "
                                     "Kommunikationsweg '")
                    + KommunikationswegAnzeige(Variant(m_default)) + QStringLiteral("' aktiviert!"),
                M::Knöpfe::JaNein | M::Knöpfe::ZweiterStandard | M::Knöpfe::Ausrufezeichen);
            m_tabelle->setKommunikationsweg(k, a == M::Antwort::Ja ? QStringLiteral("-") : QString());
        } else {
            m_tabelle->setKommunikationsweg(k, QStringLiteral("-"));
        }
    }
    // The parameters of the chosen channel.
    if (weg == QLatin1String("FTIP"))
        for (ui::TextBox* t : {ui->txtSelectorTransport,
                 ui->txtSelectorSession,
                 ui->txtSelectorPresentation,
                 ui->txtServer,
                 ui->txtInitiator})
            t->setText(t->Text().trimmed());
    if (weg == QLatin1String("FTIP") || weg == QLatin1String("FTAM"))
        for (ui::TextBox* t : {ui->txtSelectorTransport, ui->txtSelectorSession, ui->txtSelectorPresentation})
            if (t->Text().isEmpty())
                t->setText(QStringLiteral("FTAM"));
    // Covers all boxes of the channel, changed or not. The type lists are stored as their letter
    // and "ExtraAbholNummer" as a number; everything else goes in as text.
    for (const Feld& f : felderDes(*ui, weg)) {
        const QString name = QString::fromUtf8(f.parameter);
        if (auto* c = qobject_cast<ui::ComboBox*>(f.box))
            m_tabelle->setParameter(name, k, Variant(x25Code(c->ListIndex())));
        else if (auto* t = qobject_cast<ui::TextBox*>(f.box))
            m_tabelle->setParameter(
                name, k, name == QLatin1String("ExtraAbholNummer") ? Variant(zahl(t->Text())) : Variant(t->Text()));
    }
    // Rebuild the list, keep its scroll position and current row.
    const int oben = ui->grdKommunikation->TopRow();
    // Read before auswahl, which rebuilds the grid and puts the current row back to 1. The list
    // can be shorter afterwards, so the row is restored only if it still exists.
    const int zeile = ui->grdKommunikation->Row();
    auswahl();
    if (zeile < ui->grdKommunikation->Rows()) {
        ui->grdKommunikation->setTopRow(std::min(oben, ui->grdKommunikation->Rows() - 1));
        ui->grdKommunikation->setRow(zeile);
    }
    // Has to come before the index is set to -1, because it takes the channel to clear from the
    // combo.
    eintragLeeren();
    {
        const QSignalBlocker stumm(ui->comKommunikationsweg);
        ui->comKommunikationsweg->setListIndex(-1);
    }
    comKommunikationsweg_Click();
}

// The switch holds for one rebuild only. The next change of a filter or a saved entry brings back
// the list without purely inherited rows.
void frmKommunikation::AlleEinträgeAnzeigen()
{
    m_alle = true;
    auswahl();
    m_alle = false;
}

// Writes one line per key for the diagnostic view, numbered with two digits: "01  RZ: ...". The
// channel and transfer number come from the current table for both lists, so for the loaded list
// only the keys are as they were read, not the values beside them.
QString frmKommunikation::ansicht(const Variant& liste) const
{
    QString text;
    if (!liste.isArray() || !m_tabelle)
        return text;
    const SafeArray& l = liste.asArray();
    for (qint32 i = 1; i <= l.upperBound(); ++i) {
        const SafeArray& r = l.at(i).asArray();
        const QString rz = platform::automation::toText(r.at(0));
        const qint32 nr = r.at(2).isEmpty() || r.at(2).isNull() ? 0 : qint32(platform::automation::toLong(r.at(2)));
        const bool test = !r.at(3).isEmpty() && !r.at(3).isNull() && platform::automation::toBoolean(r.at(3));
        const Kommunikation::Schlüssel k {rz, platform::automation::toText(r.at(1)), Variant(nr), test};
        text += QStringLiteral("%1  RZ: ").arg(i, 2, 10, QLatin1Char('0'))
            + (rz == QLatin1String("*") ? QStringLiteral("    *    ") : rz) + QStringLiteral("  GV: ")
            + (nr == 0 ? QStringLiteral("     *     ") : gvName(nr))
            + (test ? QStringLiteral("/Test") : QStringLiteral("/ *")) + QStringLiteral("\tWeg: ")
            + m_tabelle->Kommunikationsweg(k) + QStringLiteral("\tTNr: ")
            + QString::number(m_tabelle->TransferNummer(k)) + QStringLiteral("\r\n");
    }
    return text;
}

QString frmKommunikation::GVGeladenAnzeigen() const
{
    return ansicht(mvGVGeladen);
}

QString frmKommunikation::GVAktuellAnzeigen() const
{
    return ansicht(mvGVAktuell);
}

void frmKommunikation::GVAnsichtenZeigen() const
{
    namespace Debug = framework::base::kalVORITesDebug;
    Debug::WertAnzeigen(Variant(GVGeladenAnzeigen()), Variant(QStringLiteral("GV Geladen")));
    Debug::WertAnzeigen(Variant(GVAktuellAnzeigen()), Variant(QStringLiteral("GV Aktuell")));
}

// A right click in the grid opens the two diagnostic views of the keys. Returning true keeps the
// press from the grid, so its current row does not change; all other events take the normal way.
bool frmKommunikation::eventFilter(QObject* watched, QEvent* event)
{
    if (ui && watched == ui->grdKommunikation->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        GVAnsichtenZeigen();
        return true;
    }
    return Form::eventFilter(watched, event);
}
