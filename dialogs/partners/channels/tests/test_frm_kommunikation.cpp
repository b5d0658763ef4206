// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor docked on a test host named "frmDialog" with one tab, driven through its
// controls; message boxes are answered by the test.
#include "ui_frm_kommunikation.h"

#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using platform::automation::SafeArray;
using platform::automation::Variant;
using K = Kommunikation::Schlüssel;

namespace
{

// The position in this list is the procedure's number minus one: "§301 Abs 1 SGB V" is number 1
// and "§302 SGB V" number 2. Reordering the entries renumbers them for verfahren().
const QStringList kVerfahren {QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("§302 SGB V")};

// Stands in for the procedure table and resolves in both directions: a name or a number goes in,
// the pair of number and name comes out. "§302 SGB V" is found at index 1 and gives {2, "§302 SGB
// V"}, as does the number 2.
Variant verfahren(const Variant& s)
{
    const qint32 n
        = s.isString() ? qint32(kVerfahren.indexOf(s.asString()) + 1) : qint32(platform::automation::toLong(s));
    // An unknown name ends up here as well, because indexOf returns -1 and the added 1 makes it 0.
    // So 0, negative numbers, numbers above 2 and unknown names all give an empty Variant.
    if (n < 1 || n > kVerfahren.size())
        return Variant();
    return Variant(SafeArray::of({Variant(n), Variant(kVerfahren.at(n - 1))}));
}

/// The demo office's channels: FTAM for production, FTP for test data, e-mail over the data
/// centre 661430046.
Variant demoTabelle()
{
    Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
    // A key consists of data centre, office, procedure and test flag. "*" and procedure 0 stand
    // for all, so the grid shows this key as "* / *" and the next one, with the test flag set, as
    // "* / Test".
    const K amt {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    const K test {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), true};
    const K rz {QStringLiteral("661430046"), QStringLiteral("109900019"), Variant(0), false};
    k.setKommunikationsweg(amt, QStringLiteral("FTAM"));
    k.setAktivesAbholen(amt, 2);
    k.setParameterFTAMISDNNummer(amt, QStringLiteral("04319876543"));
    k.setParameterFTAMLoginName(amt, QStringLiteral("KH$IKRZ$"));
    k.setParameterFTAMLoginPasswort(amt, QStringLiteral("geheim"));
    // The host belongs to FTP although this key transmits by FTAM. It is stored here so that the
    // test key, which sets an FTP user but no host, has a value to inherit.
    k.setParameterFTPHost(amt, QStringLiteral("ftp.dav-nord.example"));
    k.setKommunikationsweg(test, QStringLiteral("FTP"));
    k.setParameterFTPUser(test, QStringLiteral("test"));
    // The channel of this key is active for one data centre and has just an IMAP host, which is
    // why its grid row reads "e-mail/IMAP" and not plain e-mail.
    k.setKommunikationsweg(rz, QStringLiteral("MAIL"));
    k.setParameterEmailIMAPHost(rz, QStringLiteral("imap.rz-nord.example"));
    return k.asVariant();
}

// Qt's parent chain owns the widgets created here: the tab widget becomes the central widget, the
// page belongs to the tabs and the docking area to the page. The public pointers are therefore
// borrowed and end with the host.
class Host : public platform::ui::Form
{
public:
    Host()
    {
        setObjectName(QStringLiteral("frmDialog"));
        setCaption(QStringLiteral("Datenannahmestellen"));
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("sstBenutzer"));
        seite = new QWidget(tabs);
        ziel = new QWidget(seite);
        // The docking area has no layout, so its size must be set by hand. 870 by 620 fits into
        // the window of 890 by 680 and leaves room for the tab bar and the borders.
        ziel->setGeometry(0, 0, 870, 620);
        tabs->addTab(seite, QStringLiteral("Kommunikation"));
        kennung = new platform::ui::ComboBox(this);
        kennung->setObjectName(QStringLiteral("comKennung"));
        kennung->AddItem(QStringLiteral("109900019; Datenannahmestelle Nord"));
        kennung->setListIndex(0);
        // A hidden box still exists as a named child of the form but is not drawn, so it stays out
        // of the screenshots.
        kennung->hide();
        setCentralWidget(tabs);
        resize(890, 680);
    }
    QWidget* seite = nullptr;
    QWidget* ziel = nullptr;
    platform::ui::ComboBox* kennung = nullptr;
};

// Each test gets a new host and a new editor, already docked and filled with reference lists but
// without a channel table. A test first calls Lesen() with a table and then Öffnen() to edit or
// Schließen() to look at it locked.
class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler is installed before any form is loaded, so that a message box raised during
        // the set-up is recorded too and does not wait for a user. Answers are taken from the
        // front of the queue; with an empty queue the box counts as answered with OK.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (antworten.empty())
                return framework::dialog::Antwort::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
        host = new Host();
        platform::ui::Load(host);
        editor = new frmKommunikation();
        platform::ui::Load(editor);
        editor->setVerfahrenstabelle(verfahren);
        editor->DialogStarten(QStringLiteral("DAV"));
        // The lists are arrays that count from 1: slot 0 of the outer array and slot 0 of each row
        // stay empty. An entry is the key, a semicolon and a description, and BisSemikolon cuts
        // the key out of such a text.
        const Variant liste = Variant(SafeArray::of({Variant(),
            Variant(SafeArray::of({Variant(), Variant(QStringLiteral("§301 Abs 1 SGB V; Krankenhaus"))})),
            Variant(SafeArray::of({Variant(), Variant(QStringLiteral("§302 SGB V; Sonstige"))}))}));
        const Variant ämter = Variant(SafeArray::of({Variant(),
            Variant(SafeArray::of({Variant(), Variant(QStringLiteral("109900019; Datenannahmestelle Nord"))}))}));
        const Variant zentren = Variant(SafeArray::of({Variant(),
            Variant(SafeArray::of({Variant(), Variant(QStringLiteral("661430046; Rechenzentrum Nord"))}))}));
        // The arguments run data centres, offices, procedures, which differs from the order in
        // which the lists are built above.
        editor->ReloadReferenzen(zentren, ämter, liste);
        editor->Initialisieren();
        editor->FormEinhängen(host->ziel);
        // The host has to be shown because isVisible() is true for a widget only when all its
        // parents are visible. Without this the frame checks in the tests would fail.
        host->show();
        // Borrowed from the editor, which keeps ownership through its ui member; the pointer must
        // not be used after the editor has ended.
        u = editor->ui.get();
    }
    void TearDown() override
    {
        // The editing mode is a static value that outlives the forms. It is set back here so that
        // the next test does not start in the mode this one left behind.
        framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus = 0;
        // The editor is ended while the host it is docked on still exists; the host is unloaded
        // afterwards.
        editor->DialogBeenden();
        platform::ui::Unload(host);
        // The installed handler holds a pointer to this fixture, so it must be removed before the
        // fixture is destroyed. It goes last, which still records a box that comes up while the
        // forms close.
        framework::dialog::MeldungsFunktionSetzen({});
    }
    /// The grid row that shows the key, 0 when none does.
    int zeile(const QString& rz, const QString& gv)
    {
        // Row 0 is the header, so the search starts at 1 and 0 is free to mean "not found". Column
        // 0 holds the data centre and column 2 the procedure with the test flag; the office is not
        // compared.
        for (int r = 1; r < u->grdKommunikation->Rows(); ++r)
            if (u->grdKommunikation->TextMatrix(r, 0) == rz && u->grdKommunikation->TextMatrix(r, 2) == gv)
                return r;
        return 0;
    }
    // Chooses a key as a double click in the grid does: the handler works on the current cell, so
    // row and column are set before it is called. Pass a row found by zeile() and make sure it is
    // not 0, which would be the header.
    void wählen(int r)
    {
        u->grdKommunikation->setRow(r);
        u->grdKommunikation->setCol(0);
        editor->grdKommunikation_DblClick();
    }
    // Shows the entry frame of a channel given by its code, such as "SFTP". The code is first
    // turned into the list index, then the click handler is called directly. This alone neither
    // stores anything nor makes the channel active.
    void kanal(const char* c)
    {
        u->comKommunikationsweg->setListIndex(frmKommunikation::KommunikationswegIndex(QString::fromUtf8(c)));
        editor->comKommunikationsweg_Click();
    }

    Host* host = nullptr;
    frmKommunikation* editor = nullptr;
    Ui::frmKommunikation* u = nullptr;
    QStringList meldungen;
    // Answers for the coming message boxes, first in, first out. They must be filled before the
    // click that raises the box, because the handler runs within that click.
    std::deque<qint32> antworten;
};

// Covers the static helpers, which need no loaded form. The index lookup takes codes as well as
// display names ("DAV", "Datei"), and "-", the value stored for a key that is switched off, has no
// list entry and gives -1.
TEST(KommunikationEditor, Hilfsfunktionen)
{
    EXPECT_EQ(frmKommunikation::KommunikationswegIndex(QStringLiteral("DAV")), 10);
    EXPECT_EQ(frmKommunikation::KommunikationswegIndex(QStringLiteral("Datei")), 5);
    EXPECT_EQ(frmKommunikation::KommunikationswegIndex(QStringLiteral("-")), -1);
    EXPECT_EQ(frmKommunikation::KommunikationswegAnzeige(Variant(QStringLiteral("-"))), QStringLiteral("inaktiv"));
    EXPECT_EQ(frmKommunikation::KommunikationswegAnzeige(Variant(16)), QStringLiteral("UNBEKANNT"));
    EXPECT_EQ(frmKommunikation::KommunikationswegAnzeige(Variant(QStringLiteral("FTIP"))), QStringLiteral("FTAM/TCP"));
    EXPECT_EQ(frmKommunikation::BisSemikolon(QStringLiteral("109900019; Nord")), QStringLiteral("109900019"));
    EXPECT_EQ(frmKommunikation::BisSemikolon(QStringLiteral("ohne")), QStringLiteral("ohne"));
    // An address with a port after a space gets a colon instead, one that already has the colon or
    // has no port comes back unchanged, and a host name, an incomplete address or an empty text
    // gives an empty result.
    const struct
    {
        const char* hinweis;
        const char* adresse;
    } fälle[] = {{"10.1.2.3 4000", "10.1.2.3:4000"},
        {"10.1.2.3:4000", "10.1.2.3:4000"},
        {"10.1.2.3", "10.1.2.3"},
        {"server 4000", ""},
        {"10.1.2.", ""},
        {"", ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(frmKommunikation::TCPPortAusHinweis(QString::fromUtf8(f.hinweis)), QString::fromUtf8(f.adresse))
            << f.hinweis;
}

TEST_F(Editor, LiestSchattiertUndUebernimmtNurDenGewaehltenSchluessel)
{
    const Variant vorher = demoTabelle();
    // The flag false opens the table from the office's side, where the office is fixed; true opens
    // it from the data centre's side.
    editor->Lesen(vorher, false);
    editor->Öffnen();
    // Locked to the record's own office; the grid lists its keys.
    EXPECT_FALSE(u->comAuswahl_1->isEnabled());
    const int prod = zeile(QStringLiteral("*"), QStringLiteral("* / *"));
    const int test = zeile(QStringLiteral("*"), QStringLiteral("* / Test"));
    const int rz = zeile(QStringLiteral("661430046"), QStringLiteral("* / *"));
    ASSERT_GT(prod, 0);
    ASSERT_GT(test, 0);
    ASSERT_GT(rz, 0);
    // The base key shows "(Default)" because its channel is the one other keys fall back on. The
    // other two keys have a channel of their own that differs from it and are marked "#".
    EXPECT_EQ(u->grdKommunikation->TextMatrix(prod, 3), QStringLiteral("FTAMlink  (Default)"));
    EXPECT_EQ(u->grdKommunikation->TextMatrix(test, 3), QStringLiteral("FTP  #"));
    EXPECT_EQ(u->grdKommunikation->TextMatrix(rz, 3), QStringLiteral("e-mail/IMAP  #"));

    // The test key inherits the FTP host of the office's base key: shaded there, not on the base key.
    wählen(test);
    EXPECT_EQ(u->fraKommunikation_1->Caption(), QStringLiteral("RZ: *    DAV: 109900019    GV: * / Test"));
    EXPECT_EQ(u->comKommunikationsweg->ListIndex(), frmKommunikation::KommunikationswegIndex(QStringLiteral("FTP")));
    EXPECT_TRUE(u->comKommunikationsweg->Text().contains(QStringLiteral("  (Aktiv)")));
    EXPECT_EQ(u->chkAktiv->Value(), 1);
    // The test key stores no host itself; the text comes from the base key. The grey background
    // tells the user that the value is inherited, while the login name "test" is the key's own and
    // stays on the normal background.
    EXPECT_EQ(u->txtServer->Text(), QStringLiteral("ftp.dav-nord.example"));
    EXPECT_EQ(u->txtServer->BackColor(), 0xF0F0F0);
    EXPECT_EQ(u->txtLoginName->BackColor(), platform::ui::SystemColor::WindowBackground);
    EXPECT_TRUE(u->fraKommunikation_8->isVisible());
    EXPECT_TRUE(u->fraKommunikation_7->isVisible());
    EXPECT_TRUE(u->fraKommunikation_3->isVisible());
    EXPECT_FALSE(u->fraKommunikation_2->isVisible());
    // Passwords are masked.
    EXPECT_EQ(u->txtLoginPasswort->PasswordChar(), QStringLiteral("*"));
    wählen(prod);
    // The base key's active channel is FTAM, so FTP has to be picked by hand to see its server
    // box. Here the same host is the key's own value and is not shaded.
    kanal("FTP");
    EXPECT_EQ(u->txtServer->BackColor(), platform::ui::SystemColor::WindowBackground);

    // Take over a new receive path for the test key: only that key changes.
    wählen(zeile(QStringLiteral("*"), QStringLiteral("* / Test")));
    u->txtPfad_1->setText(QStringLiteral("/neu"));
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // Two tables are compared: one read back from what the editor writes, the other from the
    // Variant it was given. Both need the procedure resolver to interpret their keys.
    Kommunikation nachher {Kommunikation::Verfahrenstabelle(verfahren)};
    nachher.setAsVariant(editor->Schreiben());
    Kommunikation alt {Kommunikation::Verfahrenstabelle(verfahren)};
    alt.setAsVariant(vorher);
    const K t {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), true};
    const K p {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    EXPECT_EQ(nachher.ParameterFTPPfadEmpfangen(t), QStringLiteral("/neu"));
    EXPECT_TRUE(nachher.ParameterFTPHostIsDefault(t)); // the unchanged inherited host stays inherited
    // The base key must not pick up the new path. If the take-over wrote to the key that supplies
    // the defaults, all keys inheriting from it would change too.
    EXPECT_EQ(nachher.ParameterFTPPfadEmpfangen(p), QString());
    EXPECT_EQ(nachher.Kommunikationsweg(p), alt.Kommunikationsweg(p));
    EXPECT_EQ(nachher.ParameterFTAMLoginPasswort(p), QStringLiteral("geheim"));
    // A take-over clears the chosen channel. A further change therefore starts again with
    // wählen(), as the later tests do for each round.
    EXPECT_EQ(u->comKommunikationsweg->ListIndex(), -1);
}

// Making another channel active asks for confirmation. The test refuses first and agrees on the
// second click, and so shows that a refusal stores nothing and yet keeps what was entered.
TEST_F(Editor, NeuerAktiverWegMitBestaetigung)
{
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    wählen(zeile(QStringLiteral("*"), QStringLiteral("* / *")));
    kanal("SFTP");
    // SFTP is not the key's active channel, FTAM is, so the box starts unchecked. Checking it is
    // what turns the take-over into a change of the active channel.
    EXPECT_EQ(u->chkAktiv->Value(), 0);
    u->chkAktiv->setValue(1);
    u->txtServer->setText(QStringLiteral("sftp.example"));
    // The new active channel takes the transfer number and the active fetching shown with it.
    u->txtTransfernummer->setText(QStringLiteral("7"));
    u->chkAktivesAbholen->setValue(1);
    antworten = {framework::dialog::Antwort::Nein};
    editor->btnKommunikationÜbernehmen_Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.at(0),
        QStringLiteral("DAV: 109900019; Datenannahmestelle Nord\r\n\r\nNeuer aktiver Kommunikationsweg: SFTP\r\n\r\n"
                       "Änderung bestätigen?"));
    Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
    k.setAsVariant(editor->Schreiben());
    const K p {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    EXPECT_EQ(k.Kommunikationsweg(p), QStringLiteral("FTAM"));
    antworten = {framework::dialog::Antwort::Ja};
    // Nothing is typed again between the two clicks: host, transfer number and check boxes must
    // have survived the refusal for the values below to arrive.
    editor->btnKommunikationÜbernehmen_Click();
    k.setAsVariant(editor->Schreiben());
    EXPECT_EQ(k.Kommunikationsweg(p), QStringLiteral("SFTP"));
    EXPECT_EQ(k.ParameterSFTPHost(p), QStringLiteral("sftp.example"));
    EXPECT_EQ(k.TransferNummer(p), 7);
    // The demo table stores 2 for active fetching on this key; the checked box replaces it with 1.
    EXPECT_EQ(k.AktivesAbholen(p), 1);
    // Without a chosen channel nothing is taken over.
    meldungen.clear();
    // The take-over just made has cleared the channel selection, so this click meets an editor
    // without a chosen channel.
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Kommunikationsweg auswählen!")});
}

// In the data centre's view the roles are swapped: the data centre is fixed and the office is
// selectable. Parameters can be edited there, but the active channel can't be switched.
TEST_F(Editor, RechenzentrumAendertDenAktivenStatusNicht)
{
    editor->Lesen(demoTabelle(), true);
    editor->Öffnen();
    EXPECT_EQ(u->grdKommunikation->Cols(), 4);
    EXPECT_FALSE(u->comAuswahl_0->isEnabled());
    // The data centre's rows of one office are listed once that office is chosen.
    EXPECT_EQ(zeile(QStringLiteral("661430046"), QStringLiteral("* / *")), 0);
    u->comAuswahl_1->setListIndex(2);
    // The signal is emitted by hand after the index is set, so that the editor reacts as it does
    // to a user's choice and fills the grid for that office.
    Q_EMIT u->comAuswahl_1->Click();
    const int r = zeile(QStringLiteral("661430046"), QStringLiteral("* / *"));
    ASSERT_GT(r, 0);
    wählen(r);
    kanal("FTP");
    u->chkAktiv->setValue(1);
    // Taken after the check box was set but before the click, so the comparison at the end shows
    // that the refused take-over leaves the whole table as it was.
    const Variant vorher = editor->Schreiben();
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Status Aktiv darf im Dialog Rechenzentrum nicht geändert werden!")});
    EXPECT_EQ(u->chkAktiv->Value(), 0);
    EXPECT_EQ(editor->Schreiben(), vorher);
}

// Schließen() on the editor locks it for viewing; it does not end the form. The input boxes become
// read-only and the take-over button disappears.
TEST_F(Editor, AnzeigeModusSperrtUndWartungsansichtOhneKennwoerter)
{
    editor->Lesen(demoTabelle(), false);
    editor->Schließen();
    EXPECT_TRUE(u->txtServer->Locked());
    // isVisibleTo() asks whether the button would show if its frame were visible. A plain
    // isVisible() would also be false when merely a parent is hidden and would prove less.
    EXPECT_FALSE(u->btnKommunikationÜbernehmen->isVisibleTo(u->picKommunikation));
    const QString ansicht = editor->GVGeladenAnzeigen();
    EXPECT_TRUE(ansicht.startsWith(QStringLiteral("01  RZ:     *      GV:      *     / *\tWeg: FTAM\tTNr: 0\r\n")))
        << ansicht.toStdString();
    // The FTAM key listed in this view has "geheim" as its login password, so the table really
    // holds a password that the text must leave out.
    EXPECT_FALSE(ansicht.contains(QStringLiteral("geheim")));
}

// Each selection list shows its widest entry whole: a box of 170 pixels cut the demo's
// acceptance office "105830016; Datenannahmestelle der Ersatzkassen".
TEST_F(Editor, AuswahllistenZeigenIhreBreitestenEintraegeGanz)
{
    const Variant liste = Variant(SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(), Variant(QStringLiteral("§301 Abs 4 SGB V XML; Rehabilitation"))}))}));
    const Variant ämter = Variant(SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(), Variant(QStringLiteral("109900019; Datenannahmestelle Nord"))})),
        Variant(
            SafeArray::of({Variant(), Variant(QStringLiteral("105830016; Datenannahmestelle der Ersatzkassen"))}))}));
    const Variant zentren = Variant(SafeArray::of(
        {Variant(), Variant(SafeArray::of({Variant(), Variant(QStringLiteral("661430046; Rechenzentrum Nord"))}))}));
    // Replaces the lists from SetUp after the editor has been docked, so the boxes must adapt to
    // longer entries at run time and not just when the form is first laid out.
    editor->ReloadReferenzen(zentren, ämter, liste);
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    // Pending layout and resize events have to be handled before the widths are measured,
    // otherwise old geometry would be judged.
    QCoreApplication::processEvents();
    const QStringList befund = programmbasis::test::längsteInhalteBefund(host);
    // The findings cover the whole host. Filtering by name limits the check to the selection lists
    // and, further down, to controls reported as lying outside.
    EXPECT_TRUE(befund.filter(QStringLiteral("comAuswahl")).isEmpty()) << befund.join('\n').toStdString();
    // The wider editor lies wholly on the partner dialogs' tab.
    EXPECT_TRUE(befund.filter(QStringLiteral("außerhalb")).isEmpty()) << befund.join('\n').toStdString();
    EXPECT_GE(u->picKommunikation->x(), 0);
}

// Writes one picture per listed channel into a fixed folder below the temp directory; a later run
// overwrites them. The check is that each picture can be saved, the look is left to the person
// viewing them.
TEST_F(Editor, BildschirmfotoJeEingaberahmen)
{
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    wählen(zeile(QStringLiteral("*"), QStringLiteral("* / *")));
    const QString ordner = QDir::tempPath() + QStringLiteral("/kanal_editor");
    QDir().mkpath(ordner);
    for (const char* c : {"FTIP", "MAIL", "XTRA", "FILE", "SFTP", "FTAM", "KVSN", "O365"}) {
        kanal(c);
        QCoreApplication::processEvents();
        EXPECT_TRUE(host->grab().save(ordner + QStringLiteral("/") + QString::fromUtf8(c) + QStringLiteral(".png")));
    }
}

} // namespace

namespace
{

// The transfer number belongs to the entry for all data centres. On a key for a single data centre
// the edit is refused with a message and the old number, 0 here, returns to the box.
TEST_F(Editor, TransfernummerNurBeimAktivenWegUndRZStern)
{
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    host->activateWindow();
    QApplication::setActiveWindow(host);
    const int r = zeile(QStringLiteral("661430046"), QStringLiteral("* / *"));
    ASSERT_GT(r, 0);
    wählen(r);
    ASSERT_EQ(u->chkAktiv->Value(), 1);
    u->txtTransfernummer->SetFocus();
    QCoreApplication::processEvents();
    // The focus may sit on the inner editor of the box, so a child counts as well as the box
    // itself. Without any focus focusWidget() is null, both conditions hold and the test is
    // skipped, not failed, since this depends on the window system.
    if (!u->txtTransfernummer->isAncestorOf(QApplication::focusWidget())
        && QApplication::focusWidget() != u->txtTransfernummer)
        GTEST_SKIP() << "kein Tastaturfokus auf dieser Plattform";
    u->txtTransfernummer->setText(QStringLiteral("9"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Änderung der Transfernummer nur möglich, wenn RZ: *!")});
    EXPECT_EQ(u->txtTransfernummer->Text(), QStringLiteral("0"));
}

} // namespace

// The X.25 data boxes open only for "freie Benutzerdaten"; the types are stored as their codes.
TEST_F(Editor, X25DatenNurBeiFreienBenutzerdatenUndTypenAlsKuerzel)
{
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    wählen(zeile(QStringLiteral("*"), QStringLiteral("* / *")));
    kanal("FTAM");
    // FTAM is already the active channel of this key, so the take-over below switches nothing and
    // must pass without a message.
    ASSERT_EQ(u->chkAktiv->Value(), 1);
    ASSERT_EQ(u->comX25EmpfängerTyp->ListCount(), 4);
    EXPECT_EQ(u->comX25EmpfängerTyp->List(3), QStringLiteral("freie Benutzerdaten"));
    // Sets the entry and raises the signal a user's choice would raise, so that the data box
    // belonging to the type is enabled or disabled.
    const auto typWählen = [](platform::ui::ComboBox* c, int i) {
        c->setListIndex(i);
        Q_EMIT c->Click();
    };
    typWählen(u->comX25EmpfängerTyp, 3);
    EXPECT_TRUE(u->txtX25EmpfängerDaten->isEnabled());
    u->txtX25EmpfängerDaten->setText(QStringLiteral("4711"));
    // The sender goes to type 3 and then back to type 1, which shows that the data box is also
    // closed again and not merely opened.
    typWählen(u->comX25AbsenderTyp, 3);
    EXPECT_TRUE(u->txtX25AbsenderDaten->isEnabled());
    typWählen(u->comX25AbsenderTyp, 1);
    EXPECT_FALSE(u->txtX25AbsenderDaten->isEnabled());
    meldungen.clear();
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
    k.setAsVariant(editor->Schreiben());
    const K p {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    // Index 3 is stored as "U" and index 1 as "T". The table keeps the codes, so the order of the
    // list entries must match the mapping in the editor.
    EXPECT_EQ(k.ParameterFTAMX25EmpfängerTyp(p), QStringLiteral("U"));
    EXPECT_EQ(k.ParameterFTAMX25EmpfängerDaten(p), QStringLiteral("4711"));
    EXPECT_EQ(k.ParameterFTAMX25AbsenderTyp(p), QStringLiteral("T"));
}

namespace
{

/// The editor with every message box scripted: a box the test did not expect fails it.
class EditorStreng : public Editor
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it installs its own lenient handler; the strict one
        // below has to replace it, not the other way round.
        Editor::SetUp();
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (antworten.empty()) {
                // ADD_FAILURE marks the test as failed but lets it run on. The box still needs an
                // answer, and Abbrechen is returned so that the editor's handler can finish.
                ADD_FAILURE() << "unerwartete Meldung: " << text.toStdString();
                return framework::dialog::Antwort::Abbrechen;
            }
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        // A test's viewer may hold references to its local variables, which are gone by now. It is
        // therefore removed before the forms are taken down.
        platform::os::setTextViewer({});
        Editor::TearDown();
    }
    /// Types the text into the box as a user does: the old text selected and typed over.
    static void tippen(platform::ui::TextBox* box, const QString& text)
    {
        // Key events must go to the inner input widget, since that is what processes them. Sending
        // them directly makes the typing synchronous and independent of the keyboard focus.
        QWidget* eingabe = box->editor();
        box->setFocus();
        // Selecting the old text makes the first character replace it. If the input is not a
        // QLineEdit nothing is selected, and an empty text sends no keys and so leaves the old
        // content standing.
        if (auto* zeile = qobject_cast<QLineEdit*>(eingabe))
            zeile->selectAll();
        for (const QChar c : text) {
            // The key code is 0 because the input takes the character from the event's text. Signs
            // such as "@" or capitals thus need neither a key code nor a modifier.
            QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(eingabe, &drücken);
            QCoreApplication::sendEvent(eingabe, &lösen);
        }
    }
};

/// A box of an entry frame and the parameter of the channel table that keeps its value.
struct Eingabe
{
    // A pointer to a member, not to a widget: the table can be built without a form and the same
    // row applied to two editors, as u->*box for the first and f->*box for the second.
    platform::ui::TextBox* Ui::frmKommunikation::*box;
    const char* parameter;
    const char* wert;
};

struct KanalEingaben
{
    // The channel's code as kanal() and KommunikationswegIndex take it, for example "KVSN".
    const char* weg;
    std::vector<Eingabe> felder;
};

using F = Ui::frmKommunikation;

/// The channels in the order the test takes them over. FTAM/TCP and FTAMlink share the FTAM
/// parameters (login, initiator, selectors, options): the later take-over's values hold.
const std::vector<KanalEingaben>& kanalEingaben()
{
    // Boxes are reused between channels: txtServer, for instance, holds the SFTP, FTP, Corba,
    // WebDAV or FTAM host, depending on the chosen channel. A row therefore means something only
    // together with its channel.
    static const std::vector<KanalEingaben> t {{"MAIL",
                                                   {{&F::txtEMail_0, "EmailEmail", "dav@nord.example"},
                                                       {&F::txtEMail_7, "EmailAbsender", "kh@nord.example"},
                                                       {&F::txtEMail_1, "EmailHost", "smtp.nord.example"},
                                                       {&F::txtEMail_2, "EmailUser", "smtpuser"},
                                                       {&F::txtEMail_3, "EmailPassword", "smtp-pw"},
                                                       {&F::txtEMail_4, "EmailIMAPHost", "imap.nord.example"},
                                                       {&F::txtEMail_5, "EmailIMAPUser", "imapuser"},
                                                       {&F::txtEMail_6, "EmailIMAPPassword", "imap-pw"},
                                                       {&F::txtEMail_8, "EmailMailFolder", "INBOX/dta"}}},
        {"XTRA",
            {{&F::txtExtra_0, "ExtraVersion", "1.3"},
                {&F::txtExtra_1, "ExtraProfil", "profil-a"},
                {&F::txtExtra_2, "ExtraTargetURL", "https://extra.example/in"},
                {&F::txtExtra_3, "ExtraTransport", "SOAP"},
                {&F::txtExtra_4, "ExtraTransportVersion", "1.2"},
                {&F::txtExtra_5, "ExtraTransportAction", "send"},
                {&F::txtExtra_6, "ExtraProcedure", "DTA"},
                {&F::txtExtra_7, "ExtraAbholNummer", "42"}}},
        {"FILE",
            {{&F::txtPfad_0, "FilePfadSenden", "/daten/aus"},
                {&F::txtPfad_1, "FilePfadEmpfangen", "/daten/ein"},
                {&F::txtPfad_2, "FileMuster", "*.dat"}}},
        {"SFTP",
            {{&F::txtServer, "SFTPHost", "sftp.nord.example"},
                {&F::txtLoginName, "SFTPUser", "sftpuser"},
                {&F::txtLoginPasswort, "SFTPPassword", "sftp-pw"},
                {&F::txtLoginAccount, "SFTPPrivateKey", "/keys/id_nord"},
                {&F::txtPfad_0, "SFTPPfadSenden", "/up"},
                {&F::txtPfad_1, "SFTPPfadEmpfangen", "/down"},
                {&F::txtPfad_2, "SFTPMuster", "*.xml"}}},
        {"FTP",
            {{&F::txtServer, "FTPHost", "ftp2.nord.example"},
                {&F::txtLoginName, "FTPUser", "ftpuser"},
                {&F::txtLoginPasswort, "FTPPassword", "ftp-pw"},
                {&F::txtLoginAccount, "FTPAccount", "ftpacct"},
                {&F::txtPfad_0, "FTPPfadSenden", "/ftp/aus"},
                {&F::txtPfad_1, "FTPPfadEmpfangen", "/ftp/ein"},
                {&F::txtPfad_2, "FTPMuster", "*.txt"}}},
        {"KVSN",
            {{&F::txtEMail_0, "KVConnectEmail", "kv@nord.example"},
                {&F::txtEMail_1, "KVConnectHost", "kv.nord.example"},
                {&F::txtEMail_2, "KVConnectUser", "kvuser"},
                {&F::txtEMail_3, "KVConnectPassword", "kv-pw"}}},
        {"CSSL",
            {{&F::txtServer, "CorbaHost", "corba.nord.example"},
                {&F::txtLoginName, "CorbaUser", "corbauser"},
                {&F::txtLoginPasswort, "CorbaPassword", "corba-pw"}}},
        {"DAV",
            {{&F::txtServer, "WebDAVHost", "dav.nord.example"},
                {&F::txtLoginName, "WebDAVUser", "davuser"},
                {&F::txtLoginPasswort, "WebDAVPassword", "dav-pw"}}},
        {"FTAM",
            {{&F::txtKonfigurationTelefon, "FTAMISDNNummer", "04311234"},
                {&F::txtInitiatorISDN, "FTAMInitiator", "init-isdn"},
                {&F::txtX25EmpfängerDaten, "FTAMX25EmpfängerDaten", "E4711"},
                {&F::txtX25AbsenderDaten, "FTAMX25AbsenderDaten", "A0815"},
                {&F::txtX25CallUserData, "FTAMX25CallUserData", "CUD1"},
                {&F::txtSelectorTransport, "FTAMSelectorTransport", "T2"},
                {&F::txtSelectorSession, "FTAMSelectorSession", "S2"},
                {&F::txtSelectorPresentation, "FTAMSelectorPresentation", "P2"},
                {&F::txtFTAMOptionen, "FTAMOptionen", "-x"},
                {&F::txtLoginName, "FTAMLoginName", "isdnuser"},
                {&F::txtLoginPasswort, "FTAMLoginPasswort", "isdn-pw"},
                {&F::txtLoginAccount, "FTAMLoginAccount", "isdnacct"}}},
        {"FTIP",
            {{&F::txtServer, "FTAMHostPort", "10.1.2.3:4000"},
                {&F::txtInitiator, "FTAMInitiator", "init-tcp"},
                {&F::txtSelectorTransport, "FTAMSelectorTransport", "TSEL"},
                {&F::txtSelectorSession, "FTAMSelectorSession", "SSEL"},
                {&F::txtSelectorPresentation, "FTAMSelectorPresentation", "PSEL"},
                {&F::txtFTAMOptionen, "FTAMOptionen", "-v"},
                {&F::txtLoginName, "FTAMLoginName", "tcpuser"},
                {&F::txtLoginPasswort, "FTAMLoginPasswort", "tcp-pw"},
                {&F::txtLoginAccount, "FTAMLoginAccount", "tcpacct"}}}};
    return t;
}

} // namespace

// Every box of every entry frame typed for the office's test key and taken over: the channel
// table keeps each value under its parameter, and a freshly opened editor that reads the table
// shows each value in its box again.
TEST_F(EditorStreng, JedesEingabefeldUeberlebtUebernahmeUndNeuesLesen)
{
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    for (const KanalEingaben& kanalFall : kanalEingaben()) {
        SCOPED_TRACE(kanalFall.weg);
        // The key is chosen anew in each round because the preceding take-over has cleared the
        // selection.
        wählen(zeile(QStringLiteral("*"), QStringLiteral("* / Test")));
        kanal(kanalFall.weg);
        // The two X.25 data boxes are enabled only for type 3. Without this step the isEnabled()
        // check below would fail for the FTAM rows.
        if (QLatin1String(kanalFall.weg) == QLatin1String("FTAM"))
            for (auto* typ : {u->comX25EmpfängerTyp, u->comX25AbsenderTyp}) {
                typ->setListIndex(3);
                Q_EMIT typ->Click();
            }
        for (const Eingabe& e : kanalFall.felder) {
            auto* box = u->*(e.box);
            ASSERT_TRUE(box->isEnabled()) << e.parameter;
            tippen(box, QString::fromUtf8(e.wert));
            // Compared right after typing, so a box that shortens or rejects characters is
            // reported here and is not mistaken for a fault in storing.
            ASSERT_EQ(box->Text(), QString::fromUtf8(e.wert)) << e.parameter;
        }
        editor->btnKommunikationÜbernehmen_Click();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();

    const Variant geschrieben = editor->Schreiben();
    Kommunikation tabelle {Kommunikation::Verfahrenstabelle(verfahren)};
    tabelle.setAsVariant(geschrieben);
    const K test {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), true};
    const K prod {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    // Inserting an existing name replaces its value, which mirrors the table:
    // FTAMSelectorTransport is first "T2" from FTAM and then "TSEL" from FTIP, and "TSEL" is
    // expected.
    QHash<QString, QString> erwartet;
    for (const KanalEingaben& kanalFall : kanalEingaben())
        for (const Eingabe& e : kanalFall.felder)
            erwartet.insert(QString::fromUtf8(e.parameter), QString::fromUtf8(e.wert));
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        EXPECT_EQ(tabelle.Parameter(it.key(), test), it.value()) << it.key().toStdString();
    EXPECT_EQ(tabelle.ParameterFTAMX25EmpfängerTyp(test), QStringLiteral("U"));
    EXPECT_EQ(tabelle.ParameterFTAMX25AbsenderTyp(test), QStringLiteral("U"));
    // The test key's active channel stays FTP; the production key keeps its own values.
    EXPECT_EQ(tabelle.Kommunikationsweg(test), QStringLiteral("FTP"));
    EXPECT_EQ(tabelle.ParameterFTAMLoginPasswort(prod), QStringLiteral("geheim"));
    EXPECT_EQ(tabelle.ParameterFTPHost(prod), QStringLiteral("ftp.dav-nord.example"));

    // A second editor that has seen none of the typing, so whatever it shows must come from the
    // written table. It runs without a host and gets just the list of offices.
    frmKommunikation* frisch = frmKommunikation::Öffnen(QStringLiteral("DAV"));
    frisch->setVerfahrenstabelle(verfahren);
    const Variant ämter = Variant(SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(), Variant(QStringLiteral("109900019; Datenannahmestelle Nord"))}))}));
    frisch->ReloadReferenzen(Variant(), ämter, Variant());
    frisch->Lesen(geschrieben, false);
    Ui::frmKommunikation* f = frisch->ui.get();
    // The helper zeile() searches the grid of the fixture's editor, so the search is repeated here
    // for the second one.
    int r = 0;
    for (int i = 1; i < f->grdKommunikation->Rows(); ++i)
        if (f->grdKommunikation->TextMatrix(i, 0) == QLatin1String("*")
            && f->grdKommunikation->TextMatrix(i, 2) == QLatin1String("* / Test"))
            r = i;
    ASSERT_GT(r, 0);
    for (const KanalEingaben& kanalFall : kanalEingaben()) {
        SCOPED_TRACE(kanalFall.weg);
        f->grdKommunikation->setRow(r);
        f->grdKommunikation->setCol(0);
        frisch->grdKommunikation_DblClick();
        f->comKommunikationsweg->setListIndex(
            frmKommunikation::KommunikationswegIndex(QString::fromUtf8(kanalFall.weg)));
        frisch->comKommunikationsweg_Click();
        // The expected text is looked up by parameter and not taken from e.wert: the FTAM frame
        // now shows the shared values that FTIP stored later, such as "TSEL" and not "T2".
        for (const Eingabe& e : kanalFall.felder)
            EXPECT_EQ((f->*(e.box))->Text(), erwartet.value(QString::fromUtf8(e.parameter))) << e.parameter;
    }
    // The way back from code to list: "U" in the table selects index 3 again.
    EXPECT_EQ(f->comX25EmpfängerTyp->ListIndex(), 3);
    EXPECT_EQ(f->comX25AbsenderTyp->ListIndex(), 3);
    frmKommunikation::Schließen(frisch);
}

// A right-button click in the key list shows both maintenance views, the loaded table's first.
TEST_F(EditorStreng, RechteMaustasteZeigtBeideWartungsansichten)
{
    QStringList titel;
    QStringList texte;
    platform::os::setTextViewer([&](const QString& t, const QString& text) {
        titel << t;
        texte << text;
    });
    editor->Lesen(demoTabelle(), false);
    // The click goes to the viewport because the grid is a scroll area, whose visible surface is
    // what receives mouse events.
    QTest::mouseClick(u->grdKommunikation->viewport(), Qt::RightButton, {}, QPoint(20, 30));
    ASSERT_EQ(titel.size(), 2);
    EXPECT_TRUE(titel.at(0).startsWith(QStringLiteral("GV Geladen  "))) << titel.at(0).toStdString();
    EXPECT_TRUE(titel.at(1).startsWith(QStringLiteral("GV Aktuell  "))) << titel.at(1).toStdString();
    // The viewer must get exactly the texts the two functions return, so the right-button path
    // adds nothing and leaves nothing out.
    EXPECT_EQ(texte.at(0), editor->GVGeladenAnzeigen());
    EXPECT_EQ(texte.at(1), editor->GVAktuellAnzeigen());
    EXPECT_TRUE(texte.at(0).contains(QStringLiteral("Weg: FTAM")));
    EXPECT_TRUE(meldungen.isEmpty());
}

// Unchecking "Aktiv" for the active channel: on a key whose own channel is not its default the
// user is asked (Yes switches the key off with "-", No lets it inherit its default again); on
// the default channel itself the key is switched off without a question. Transfer number and
// active fetching stay as stored.
TEST_F(EditorStreng, AktivAbwaehlenSchaltetAbOderErbtDenDefaultWeg)
{
    const K test {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), true};
    const K prod {QStringLiteral("*"), QStringLiteral("109900019"), Variant(0), false};
    // The message is compared character by character, so its wording has to match the editor's
    // text exactly, odd phrasing included. It uses the display name "FTAMlink", not the code
    // "FTAM".
    const QString frage = QStringLiteral("Soll der aktive Kommunikationsweg 'FTP' deaktiviert werden?\r\n\r\nAnsonsten "
                                         "wird der Deaktivierung wird der default Kommunikationsweg 'FTAMlink' "
                                         "aktiviert!");
    // Each case names the answer, what the key then stores itself and what its grid row shows.
    // With No the key stores an empty channel and so falls back on the base key.
    const struct
    {
        qint32 antwort;
        const char* gespeichert;
        const char* zeile;
    } fälle[] = {{framework::dialog::Antwort::Ja, "-", "inaktiv"},
        {framework::dialog::Antwort::Nein, "", "FTAMlink  (Default)"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.gespeichert);
        meldungen.clear();
        // The demo table is read anew in each round, because the first round has switched the test
        // key off.
        editor->Lesen(demoTabelle(), false);
        editor->Öffnen();
        wählen(zeile(QStringLiteral("*"), QStringLiteral("* / Test")));
        ASSERT_EQ(u->chkAktiv->Value(), 1);
        // click() toggles the box as the user does, with its signals; the check before it makes
        // sure that this unchecks it.
        u->chkAktiv->click();
        ASSERT_EQ(u->chkAktiv->Value(), 0);
        antworten = {f.antwort};
        editor->btnKommunikationÜbernehmen_Click();
        EXPECT_EQ(meldungen, QStringList {frage});
        Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
        k.setAsVariant(editor->Schreiben());
        Kommunikation alt {Kommunikation::Verfahrenstabelle(verfahren)};
        alt.setAsVariant(demoTabelle());
        // Kommunikationsweg() returns the effective channel: after No the key's own entry is
        // empty, but the result is "FTAM" from the base key. KommunikationswegIsDefault() tells
        // the two situations apart.
        EXPECT_EQ(k.Kommunikationsweg(test),
            f.antwort == framework::dialog::Antwort::Ja ? QStringLiteral("-") : QStringLiteral("FTAM"));
        EXPECT_EQ(k.KommunikationswegIsDefault(test), f.antwort != framework::dialog::Antwort::Ja);
        EXPECT_EQ(k.TransferNummer(test), alt.TransferNummer(test));
        EXPECT_EQ(k.AktivesAbholen(test), alt.AktivesAbholen(test));
        // A key that inherits its channel again has nothing of its own for it: only the view
        // of all entries lists it.
        EXPECT_EQ(
            zeile(QStringLiteral("*"), QStringLiteral("* / Test")) > 0, f.antwort == framework::dialog::Antwort::Ja);
        editor->AlleEinträgeAnzeigen();
        const int r = zeile(QStringLiteral("*"), QStringLiteral("* / Test"));
        ASSERT_GT(r, 0);
        EXPECT_EQ(u->grdKommunikation->TextMatrix(r, 3), QString::fromUtf8(f.zeile));
    }

    // The base key's active channel is its default: switched off without a question.
    meldungen.clear();
    editor->Lesen(demoTabelle(), false);
    editor->Öffnen();
    wählen(zeile(QStringLiteral("*"), QStringLiteral("* / *")));
    ASSERT_EQ(u->chkAktiv->Value(), 1);
    u->chkAktiv->click();
    // The answer queue is empty at this point, since each round used up its one answer. A question
    // here would therefore be reported by the strict handler.
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
    k.setAsVariant(editor->Schreiben());
    EXPECT_EQ(k.Kommunikationsweg(prod), QStringLiteral("-"));
    // Unlike the test key after No, this key stays in the normal list, because the stored "-" is
    // an entry of its own. The comparison covers the beginning of the text and leaves open whether
    // a marker follows.
    const int r = zeile(QStringLiteral("*"), QStringLiteral("* / *"));
    ASSERT_GT(r, 0);
    EXPECT_TRUE(u->grdKommunikation->TextMatrix(r, 3).startsWith(QStringLiteral("inaktiv")))
        << u->grdKommunikation->TextMatrix(r, 3).toStdString();
}
