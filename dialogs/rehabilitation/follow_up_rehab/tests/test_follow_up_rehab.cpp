// SPDX-License-Identifier: GPL-3.0-or-later
// follow_up_rehab started headless against the stand-in's rehabilitation clinic demo (and the
// insurer's, whose clerk opens the messages he received and sent): each
// message kind read and written back, the layout per kind, the mandatory header fields, the
// grid editors with the operations and their OPS codes, dates, the preview and the attachments.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/follow_up_rehab/frm_dialog.h"
#include "dialogs/rehabilitation/follow_up_rehab/layout_3013.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace D = framework::dialog::kalVORITesDialog;

class FollowUpRehab : public rehatest::RehaDialogTest<anschlussreha::frmDialog, Ui::frmDialog>
{
protected:
    platform::ui::TextBox* text(const char* feld, int index) const
    {
        return qobject_cast<platform::ui::TextBox*>(rehax::intern::steuerelement(form, QString::fromUtf8(feld), index));
    }
    platform::ui::ComboBox* combo(int index) const
    {
        return qobject_cast<platform::ui::ComboBox*>(
            rehax::intern::steuerelement(form, QStringLiteral("cmbAuswahl"), index));
    }
    platform::ui::Grid* grid(const char* tag) const
    {
        return qobject_cast<platform::ui::Grid*>(
            rehax::intern::steuerelement(form, QStringLiteral("grd") + QString::fromUtf8(tag)));
    }
    void drücken(const char* name)
    {
        auto* k
            = qobject_cast<platform::ui::CommandButton*>(rehax::intern::steuerelement(form, QString::fromUtf8(name)));
        ASSERT_TRUE(k) << name;
        k->click();
    }
    void zeileWählen(const char* tag, int zeile)
    {
        grid(tag)->setRow(zeile);
        grid(tag)->setRowSel(zeile);
    }
    /// An opened application, unlocked for editing.
    void antragBearbeiten()
    {
        öffnen(nachricht("ARH"));
        ASSERT_TRUE(form);
        form->ObjektÖffnen();
    }
};

TEST_F(FollowUpRehab, JedeArtUnverändertGespeichert)
{
    for (const char* art : {"ARH", "ARA", "STO"}) {
        öffnen(nachricht(art));
        ASSERT_TRUE(form) << art;
        EXPECT_EQ(form->Art, QString::fromLatin1(art));
        EXPECT_EQ(flach(form->FormfelderAuslesen()), flach(N::Kopf.Segmente)) << art;
        this->schließen();
    }
}

TEST_F(FollowUpRehab, DreiVertreterZeigenDenErstenUndDenLetzten)
{
    // An application from outside with a third representative: the layout holds two, so the
    // form shows and keeps the first and the last.
    öffnen(nachricht("ARH"));
    ASSERT_TRUE(form);
    const platform::automation::SafeArray& gelesen = N::Kopf.Segmente.asArray();
    std::vector<Variant> mitDrittem;
    int vertreter = 0;
    for (qint32 i = gelesen.lowerBound(); i <= gelesen.upperBound(); ++i) {
        mitDrittem.push_back(gelesen.at(i));
        if (gelesen.at(i).isArray() && framework::message::ElementText(gelesen.at(i), 1) == QLatin1String("VTR")
            && ++vertreter == 2) {
            platform::automation::SafeArray dritter = gelesen.at(i).asArray();
            dritter.set(5, Variant(QStringLiteral("Dritter")));
            mitDrittem.push_back(Variant(dritter));
        }
    }
    ASSERT_EQ(vertreter, 2);
    form->FormfelderFüllen(Variant(platform::automation::SafeArray::of(std::move(mitDrittem), gelesen.lowerBound())));
    EXPECT_EQ(text("txtVTR", 5)->Text(), QStringLiteral("Vertreter"));
    EXPECT_EQ(text("txtVTR2", 5)->Text(), QStringLiteral("Dritter"));
    const QStringList geschrieben = flach(form->FormfelderAuslesen()).filter(QStringLiteral("|VTR|"));
    ASSERT_EQ(geschrieben.size(), 2);
    EXPECT_TRUE(geschrieben[1].contains(QStringLiteral("|Dritter|"))) << geschrieben[1].toStdString();
}

TEST_F(FollowUpRehab, GeändertGespeichertZeigtDenNeuenWert)
{
    // The clerk changes the floor of the application in its box, saves it checked and opens it
    // again: the stored application and the form carry the new floor, every other box its value.
    const qint32 nr = nachricht("ARH");
    öffnen(nr);
    ASSERT_TRUE(form);
    ASSERT_TRUE(this->änderbar());
    QMap<QString, QString> gezeigt = inhalt();
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    platform::ui::TextBox* stockwerk = text("txtARH", 9);
    ASSERT_TRUE(stockwerk);
    stockwerk->setFocus();
    QWidget* editor = stockwerk->editor();
    for (const QChar c : QStringLiteral("1")) {
        QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(editor, &drücken);
        QCoreApplication::sendEvent(editor, &lösen);
    }
    // Typed at the caret, which the loaded value leaves at its start.
    const QString neu = QStringLiteral("1") + gezeigt.value(QStringLiteral("txtARH_9"));
    ASSERT_EQ(stockwerk->Text(), neu);
    boxen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
    mitPrüfung = true;
    ui->cmdNeu->click();
    mitPrüfung = false;
    EXPECT_EQ(segment(gelesen(nr, "Segmente"), QStringLiteral("ARH")).value(9), neu) << boxen.join('|').toStdString();
    this->schließen();
    öffnen(nr);
    ASSERT_TRUE(form);
    gezeigt.insert(QStringLiteral("txtARH_9"), neu);
    const QMap<QString, QString> wieder = inhalt();
    for (auto it = gezeigt.constBegin(); it != gezeigt.constEnd(); ++it) {
        if (!vomSpeichern(it.key())) {
            EXPECT_EQ(wieder.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}

TEST_F(FollowUpRehab, AntragMitOperationenVertreternUndAnhängen)
{
    öffnen(nachricht("ARH"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Antrag Anschlussrehabilitation"));
    EXPECT_EQ(grid("OPS")->Rows(), 3);
    EXPECT_EQ(grid("OPC")->TextMatrix(1, 1), QStringLiteral("5-820.00")) << "operation 1 is shown";
    EXPECT_EQ(grid("OPC")->TextMatrix(2, 1), QStringLiteral("5-820.41"));
    EXPECT_EQ(text("txtVTR", 5)->Text(), QStringLiteral("Vertreter"));
    EXPECT_EQ(text("txtVTR2", 5)->Text(), QStringLiteral("Vollmacht"));
    EXPECT_EQ(combo(38)->Text().left(3), QStringLiteral("1; "));
    EXPECT_EQ(text("txtAnzeigeDatum", 10)->Text().size(), 8) << "the creation time as hh:mm:ss";
    // The first application text longer than 40 characters is previewed.
    EXPECT_EQ(form->HervorgehobenesElement, 11);
    EXPECT_EQ(text("txtARHVorschau", -1)->Text(), text("txtARH", 11)->Text());
    auto* anhänge = form->findChild<QMenu*>(QStringLiteral("mnuAnhänge"));
    ASSERT_TRUE(anhänge);
    EXPECT_TRUE(anhänge->menuAction()->isVisible());
    EXPECT_TRUE(anhänge->title().startsWith(QStringLiteral("Anhänge/2/")));
    EXPECT_EQ(anschlussreha::anhang::AnhangName(1, form->Anhänge()), QStringLiteral("Anhang (01-02).pdf"));
    EXPECT_TRUE(anschlussreha::anhang::AusgabeName(QStringLiteral("Antrag"), 2, form->Anhänge())
                    .endsWith(QStringLiteral(".NoPDF.txt")));
    EXPECT_TRUE(anschlussreha::anhang::AusgabeName(QStringLiteral("Antrag"), 1, form->Anhänge())
                    .endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(form->modul.NachrichtenTypSeite(QStringLiteral("ARA")), QStringLiteral("KH"));
    reiterBilder(QStringLiteral("follow_up_rehab_arh"));

    // A segment of an unknown tag is not read and so not written again.
    SafeArray s = N::Kopf.Segmente.asArray();
    s.append(rehax::intern::SegmentForm(QStringLiteral("XYZ"), QStringLiteral("arXYZ"), 4).segment());
    form->ObjektInitialisieren();
    form->FormfelderFüllen(Variant(s));
    EXPECT_FALSE(tags(form->FormfelderAuslesen()).contains(QStringLiteral("XYZ")));
}

// The application's free texts have no length limit: each wraps in a box of several lines and
// goes into its element whole.
TEST_F(FollowUpRehab, LangeFreitexteDesAntragsBleibenGanz)
{
    antragBearbeiten();
    const QString lang = QStringLiteral("Wohnung im zweiten Stock, die Treppe hat kein Geländer. ").repeated(8);
    const int freieTexte[] {6, 8, 11, 14, 29, 31, 33, 34, 35, 37, 43, 44, 46, 48, 52, 57};
    for (const int e : freieTexte) {
        auto* box = text("txtARH", e);
        ASSERT_TRUE(box) << e;
        EXPECT_TRUE(box->property("MultiLine").toBool()) << e;
        EXPECT_GE(box->height(), 40) << e;
        box->setText(lang + QString::number(e));
    }
    const QStringList arh = segment(form->FormfelderAuslesen(), QStringLiteral("ARH"));
    for (const int e : freieTexte)
        EXPECT_EQ(arh.value(e), lang + QString::number(e)) << e;
}

TEST_F(FollowUpRehab, LayoutFolgtJederArt)
{
    öffnen(nachricht("ARA"));
    ASSERT_TRUE(form);
    auto* reiter = ui->sstBenutzer;
    EXPECT_FALSE(reiter->TabVisible(1));
    EXPECT_FALSE(reiter->TabVisible(3));
    EXPECT_FALSE(reiter->TabVisible(4));
    EXPECT_EQ(reiter->TabCaption(2), QStringLiteral("Antwort"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(platform::automation::toText(gelesen(nachricht("ARA"), "Herkunft")), QStringLiteral("KK"));
    EXPECT_TRUE(rehax::intern::steuerelement(form, QStringLiteral("frmHAR"))->isHidden());
    EXPECT_FALSE(rehax::intern::steuerelement(form, QStringLiteral("frmARA"))->isHidden());
    EXPECT_EQ(form->modul.NachrichtenTypSeite(QString()), QStringLiteral("KK")) << "only an answer is the insurer's";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Antwort Antrag Anschlussrehabilitation"));
    reiterBilder(QStringLiteral("follow_up_rehab_ara"));
    // Another application read in the same process gets its tabs back.
    form->ObjektInitialisieren();
    N::Kopf.NachrichtenTypVariante = platform::automation::toLong(gelesen(nachricht("ARH"), "NachrichtenTypVariante"));
    form->FormfelderFüllen(gelesen(nachricht("ARH"), "Segmente"));
    EXPECT_TRUE(reiter->TabVisible(1));
    EXPECT_TRUE(reiter->TabVisible(3));
    EXPECT_EQ(reiter->TabCaption(2), QStringLiteral("Info"));
    EXPECT_EQ(form->modul.NachrichtenTypSeite(QString()), QStringLiteral("KH"));
    this->schließen();

    struct Fall
    {
        const char* art;
        QList<int> sichtbar;
    } const fälle[] {{"STO", {0, 5, 6}}, {"FEH", {0, 4, 5, 6}}};
    for (const Fall& f : fälle) {
        öffnen(nachricht(f.art));
        ASSERT_TRUE(form);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(ui->sstBenutzer->TabVisible(i), f.sichtbar.contains(i)) << f.art << " " << i;
        reiterBilder(QStringLiteral("follow_up_rehab_") + QString::fromLatin1(f.art).toLower());
        this->schließen();
    }
}

TEST_F(FollowUpRehab, PflichtfelderDesKopfes)
{
    öffnen(nachricht("ARH"));
    ASSERT_TRUE(form);
    meldungen.clear();
    EXPECT_TRUE(form->PflichtfelderPrüfen());
    EXPECT_TRUE(meldungen.isEmpty());
    form->ObjektInitialisieren();
    meldungen.clear();
    namespace A = framework::dialog::Antwort;
    antworten = {A::OK, A::OK, A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    const auto leer = [](const char* feld) {
        return QStringLiteral("Das Feld '") + QString::fromUtf8(feld)
            + QStringLiteral("' muss gefüllt sein, damit die Nachricht angelegt werden kann!");
    };
    const QStringList alleLeer {leer("Erstellungsdatum"), leer("IK Kostenträger"), leer("IK Klinik")};
    EXPECT_EQ(meldungen, alleLeer);
    struct Fall
    {
        int kasse, klinik;
    } const fälle[] {{4, 2}, {7, 5}, {4, 5}, {7, 2}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        text("txtHDR", 8)->setText(QStringLiteral("20260301"));
        text("txtHDR", f.kasse)->setText(QStringLiteral("101000015"));
        text("txtHDR", f.klinik)->setText(QStringLiteral("260100013"));
        meldungen.clear();
        EXPECT_TRUE(form->PflichtfelderPrüfen()) << f.kasse << " " << f.klinik;
    }
    // The hidden boxes of structure key and tag do not count.
    form->ObjektInitialisieren();
    text("txtHDR", 0)->setText(QStringLiteral("arHDR"));
    text("txtHDR", 1)->setText(QStringLiteral("HDR"));
    text("txtHDR", 3)->setText(QStringLiteral("KIS"));
    meldungen.clear();
    antworten = {A::OK, A::OK, A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    EXPECT_EQ(meldungen, alleLeer);
}

TEST_F(FollowUpRehab, LeererNeuerAntragUndFehlernachricht)
{
    öffnen(nachricht("ARH"));
    ASSERT_TRUE(form);
    form->ObjektInitialisieren();
    // The diagnosis grid's one empty row is written; nothing else but the header.
    EXPECT_EQ(tags(form->FormfelderAuslesen()), (QStringList {"HDR", "DIA"}));
    EXPECT_EQ(
        segment(form->FormfelderAuslesen(), QStringLiteral("DIA")), (QStringList {"arDIA", "DIA", "", "", "", ""}));
    // A segment read and emptied in every visible field is still written.
    öffnen(nachricht("ARH"));
    form->ObjektÖffnen();
    for (int i = 2; i < 23; ++i)
        text("txtHAR", i)->setText(QString());
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("HAR")).mid(0, 3), (QStringList {"arHAR", "HAR", ""}));
    this->schließen();
    öffnen(nachricht("FEH"));
    form->ObjektÖffnen();
    ASSERT_EQ(grid("FHI")->Rows(), 3);
    zeileWählen("FHI", 1);
    drücken("cmdFHILöschen");
    zeileWählen("FHI", 1);
    drücken("cmdFHILöschen");
    EXPECT_EQ(grid("FHI")->Rows(), 2);
    EXPECT_EQ(grid("FHI")->TextMatrix(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(grid("FHI")->TextMatrix(0, 3), QStringLiteral("XPath"));
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("FHI")), (QStringList {"arFHI", "FHI", "", "", ""}))
        << "an error message carries one empty entry";
}

// A double-click on a pre-check error remembers its position (the position column of the chosen
// row) through the module.
TEST_F(FollowUpRehab, DoppelklickAufPrüffehlerMerktSeinePosition)
{
    öffnen(nachricht("ARH"));
    ASSERT_TRUE(form);
    auto* fehler = grid("Fehler");
    ASSERT_TRUE(fehler);
    fehler->setRows(std::max(fehler->Rows(), 2));
    ASSERT_GE(fehler->Cols(), 3);
    fehler->setTextMatrix(1, 1, QStringLiteral("HAR"));
    fehler->setTextMatrix(1, 2, QStringLiteral("3"));
    fehler->setRow(1);
    ASSERT_EQ(form->modul.FehlerPosition(), 0);
    Q_EMIT fehler->DblClick();
    EXPECT_EQ(form->modul.FehlerPosition(), 3);
}

TEST_F(FollowUpRehab, DiagnosenUndEinzelwertTabellen)
{
    antragBearbeiten();
    auto* dia = grid("DIA");
    ASSERT_EQ(dia->Rows(), 3);
    // Without "Lfd. Nr." nothing is taken over.
    text("txtDIA", 1)->setText(QStringLiteral("Ohne Nummer"));
    drücken("cmdDIAÜbernehmen");
    EXPECT_EQ(dia->Rows(), 3);
    text("txtDIA", 0)->setText(QStringLiteral("3"));
    D::ComboSchlüsselAuswählen(combo(32), QStringLiteral("1"));
    drücken("cmdDIAÜbernehmen");
    ASSERT_EQ(dia->Rows(), 4);
    EXPECT_EQ(dia->TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(dia->TextMatrix(3, 4), QStringLiteral("1"));
    EXPECT_TRUE(text("txtDIA", 1)->Text().isEmpty());
    // "Ändern" then "Übernehmen" replaces the row in place.
    zeileWählen("DIA", 2);
    drücken("cmdDIAÄndern");
    EXPECT_EQ(text("txtDIA", 2)->Text(), QStringLiteral("I10.00"));
    // Deleting is refused while a row is in the entry boxes.
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QStringLiteral("Änderungszugriff"));
    drücken("cmdDIALöschen");
    EXPECT_EQ(platform::ui::testing::pendingBoxes(), 0);
    EXPECT_EQ(boxen.last(), QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"));
    text("txtDIA", 2)->setText(QStringLiteral("I11.9"));
    drücken("cmdDIAÜbernehmen");
    EXPECT_EQ(dia->Rows(), 4);
    EXPECT_EQ(dia->TextMatrix(2, 3), QStringLiteral("I11.9"));
    zeileWählen("DIA", 1);
    drücken("cmdDIALöschen");
    EXPECT_EQ(dia->Rows(), 3);
    EXPECT_EQ(dia->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(dia->TextMatrix(1, 3), QStringLiteral("I11.9"));

    // The single-value grids: the only row deleted leaves the headers and one empty row.
    for (const char* tag : {"KRI", "BEG", "ANF"}) {
        zeileWählen(tag, 1);
        drücken((QByteArray("cmd") + tag + "Löschen").constData());
        EXPECT_EQ(grid(tag)->Rows(), 2) << tag;
        EXPECT_TRUE(grid(tag)->TextMatrix(1, 1).isEmpty()) << tag;
    }
    const QStringList t = tags(form->FormfelderAuslesen());
    EXPECT_FALSE(t.contains(QStringLiteral("KRI")));
    EXPECT_EQ(t.count(QStringLiteral("BEI")), 2);
    EXPECT_EQ(t.count(QStringLiteral("DIA")), 2);
}

TEST_F(FollowUpRehab, OperationenUndIhreCodes)
{
    antragBearbeiten();
    auto* ops = grid("OPS");
    // A third operation: with "Wundheilung" and no date it is taken over; a date alone is not.
    form->AktuelleOperation = 0;
    text("txtAnzeigeDatum", 6)->setText(QStringLiteral("01.03.2026"));
    drücken("cmdOPSÜbernehmen");
    EXPECT_EQ(ops->Rows(), 3);
    text("txtAnzeigeDatum", 6)->setText(QString());
    D::ComboSchlüsselAuswählen(combo(37), QStringLiteral("1"));
    drücken("cmdOPSÜbernehmen");
    ASSERT_EQ(ops->Rows(), 4);
    EXPECT_EQ(ops->TextMatrix(3, 1), QStringLiteral("1"));
    // Deleting a code while no operation is current deletes nothing.
    ASSERT_EQ(form->AktuelleOperation, 0);
    const int codes = grid("OPC")->Rows();
    drücken("cmdOPCLöschen");
    EXPECT_EQ(grid("OPC")->Rows(), codes);
    // The third operation gets a code.
    zeileWählen("OPS", 3);
    form->grdOPS_Click();
    text("txtOPC", 0)->setText(QStringLiteral("5-900.0"));
    drücken("cmdOPCÜbernehmen");
    EXPECT_EQ(grid("OPC")->TextMatrix(1, 1), QStringLiteral("5-900.0"));
    // Deleting the second of three operations keeps the third's codes with it, now row 2.
    zeileWählen("OPS", 2);
    drücken("cmdOPSLöschen");
    ASSERT_EQ(ops->Rows(), 3);
    zeileWählen("OPS", 2);
    form->grdOPS_Click();
    EXPECT_EQ(grid("OPC")->TextMatrix(1, 1), QStringLiteral("5-900.0"));
    // Deleting the first of the two codes of operation 1 keeps the second in the message.
    zeileWählen("OPS", 1);
    form->grdOPS_Click();
    zeileWählen("OPC", 1);
    drücken("cmdOPCLöschen");
    const Variant s = form->FormfelderAuslesen();
    const QStringList f = flach(s);
    const int erste = f.indexOf(QStringLiteral("["));
    ASSERT_GE(erste, 0);
    EXPECT_EQ(f.mid(erste, 4),
        (QStringList {"[",
            QStringLiteral("arOPS|OPS|1|") + QDate::currentDate().addDays(-12).toString("yyyyMMdd"),
            "arOPC|OPC|5-820.41",
            "]"}));
    EXPECT_EQ(f.count(QStringLiteral("[")), 2);
    EXPECT_TRUE(f.contains(QStringLiteral("arOPC|OPC|5-900.0")));
}

TEST_F(FollowUpRehab, DatumUndZeitEingabe)
{
    antragBearbeiten();
    const QString ara8 = text("txtARA", 8)->Text();
    text("txtAnzeigeDatum", 10)->setText(QStringLiteral("09:45:30"));
    EXPECT_EQ(text("txtHDR", 9)->Text(), QStringLiteral("094530"));
    EXPECT_EQ(text("txtARA", 8)->Text(), ara8);
    text("txtAnzeigeDatum", 0)->setText(QStringLiteral("02.03.2026"));
    EXPECT_EQ(text("txtHDR", 8)->Text(), QStringLiteral("20260302"));
    text("txtAnzeigeDatum", 7)->setText(QStringLiteral("kein Datum"));
    EXPECT_EQ(text("txtARZ", 14)->Text(), QStringLiteral("kein Datum")) << "kept as typed, marked";

    // The preview: 40 characters are not previewed, 41 are.
    const QString vierzig(40, QLatin1Char('x'));
    text("txtARH", 14)->setText(vierzig);
    form->txtARH_GotFocus(14);
    EXPECT_NE(form->HervorgehobenesElement, 14);
    text("txtARH", 14)->setText(vierzig + QLatin1Char('y'));
    form->txtARH_GotFocus(14);
    EXPECT_EQ(form->HervorgehobenesElement, 14);
    text("txtARHVorschau", -1)->setText(QStringLiteral("geändert in der Vorschau"));
    EXPECT_EQ(text("txtARH", 14)->Text(), QStringLiteral("geändert in der Vorschau"));
    // Locked after closing, editable while open: the fields, the date display boxes, the date
    // pickers and the document ids.
    const auto datumsKästen = {std::pair {"txtAnzeigeDatum", 0}, {"txtAnzeigeDatum", 10}, {"txtDID", 0}, {"txtDID", 2}};
    EXPECT_FALSE(text("txtVTR", 5)->Locked());
    for (const auto& [feld, index] : datumsKästen)
        EXPECT_FALSE(text(feld, index)->Locked()) << feld << index;
    for (int index : {0, 9})
        EXPECT_TRUE(rehax::intern::steuerelement(form, QStringLiteral("dtpDatumsBox"), index)->isEnabled()) << index;
    form->ObjektSchließen();
    EXPECT_TRUE(text("txtVTR", 5)->Locked());
    for (const auto& [feld, index] : datumsKästen)
        EXPECT_TRUE(text(feld, index)->Locked()) << feld << index;
    for (int index : {0, 9})
        EXPECT_FALSE(rehax::intern::steuerelement(form, QStringLiteral("dtpDatumsBox"), index)->isEnabled()) << index;
    EXPECT_TRUE(rehax::intern::steuerelement(form, QStringLiteral("cmdOPSÜbernehmen"))->isHidden());
}

TEST_F(FollowUpRehab, AnhängeDoppeltGelöschtUndAusgegeben)
{
    antragBearbeiten();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Bericht.TXT"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Pflegebericht\n");
    }
    form->ObjektInitialisieren();
    form->ObjektÖffnen();
    auto* anhänge = form->findChild<QMenu*>(QStringLiteral("mnuAnhänge"));
    EXPECT_FALSE(anhänge->menuAction()->isVisible());
    boxen.clear();
    namespace T = platform::ui::testing;
    namespace MsgBoxResult = platform::ui::MsgBoxResult;
    const QString übernommen = QStringLiteral("Datei \"Bericht.TXT\" als Anhang übernommen!");
    const QString vorhanden = QStringLiteral("Datei \"Bericht.TXT\" bereits als Anhang vorhanden!\r\n\r\nSoll das "
                                             "Speichern des Dokumentes abgebrochen werden?");
    T::expectMsgBox(MsgBoxResult::OK, übernommen);
    form->AnhangAnhängenAufrufen(pfad);
    // The same file again: No to the question adds it once more.
    T::expectMsgBox(MsgBoxResult::No, QStringLiteral("bereits als Anhang vorhanden"));
    T::expectMsgBox(MsgBoxResult::OK, übernommen);
    form->AnhangAnhängenAufrufen(pfad);
    EXPECT_EQ(T::pendingBoxes(), 0);
    EXPECT_EQ(anschlussreha::anhang::Anzahl(form->Anhänge()), 2);
    EXPECT_EQ(boxen, (QStringList {übernommen, vorhanden, übernommen}));
    // Yes stops the third.
    auto vorher = platform::ui::setBoxHandler([](const platform::ui::BoxRequest&) {
        return platform::ui::BoxAnswer {platform::ui::MsgBoxResult::Yes, {}};
    });
    form->AnhangAnhängenAufrufen(pfad);
    platform::ui::setBoxHandler(vorher);
    EXPECT_EQ(anschlussreha::anhang::Anzahl(form->Anhänge()), 2);
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("DOK")),
        (QStringList {"arDOK", "DOK", ".TXT", "Pflegebericht\n"}));
    EXPECT_TRUE(anhänge->title().startsWith(QStringLiteral("Anhänge/2/")));
    EXPECT_EQ(anschlussreha::anhang::AnhangName(2, form->Anhänge()), QStringLiteral("Anhang (02-02).txt"));
    EXPECT_TRUE(anschlussreha::anhang::AusgabeName(QStringLiteral("Antrag"), 1, form->Anhänge())
                    .endsWith(QStringLiteral(".NoPDF.txt")));
    // The viewer of attachment 1: its title, type and size; "Löschen" asks first (No keeps it).
    form->mnuAnhang_Click(0);
    auto* anzeige = form->findChild<anschlussreha::anhang::frmAnhangAnzeige*>();
    ASSERT_TRUE(anzeige);
    EXPECT_EQ(anzeige->Caption(), QStringLiteral("Anhang (01-02).txt"));
    EXPECT_EQ(anzeige->txtDateiArt->Text(), QStringLiteral(".TXT"));
    EXPECT_EQ(anzeige->txtDateiGröße->Text(), QStringLiteral("14"));
    EXPECT_TRUE(anzeige->cmdAnhangLöschen->isEnabled());
    boxen.clear();
    T::expectMsgBox(MsgBoxResult::No, QStringLiteral("gelöscht werden soll?"));
    anzeige->cmdAnhangLöschen->click();
    EXPECT_EQ(T::pendingBoxes(), 0);
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0], QStringLiteral("Sind Sie sicher, dass der Anhang (01-02).txt gelöscht werden soll?"));
    EXPECT_EQ(anschlussreha::anhang::Anzahl(form->Anhänge()), 2);
    form->AnhangLöschen(1);
    EXPECT_EQ(anschlussreha::anhang::Anzahl(form->Anhänge()), 1);
    EXPECT_EQ(anschlussreha::anhang::AnhangName(1, form->Anhänge()), QStringLiteral("Anhang (01-01).txt"));
    EXPECT_TRUE(anhänge->title().startsWith(QStringLiteral("Anhänge/1/"))) << "the count after a deletion";
    auto* zweiter = form->findChild<QAction*>(QStringLiteral("mnuAnhang_1"));
    ASSERT_TRUE(zweiter);
    EXPECT_FALSE(zweiter->isEnabled());
    // A missing file adds nothing and says nothing.
    boxen.clear();
    form->AnhangAnhängenAufrufen(ordner.filePath(QStringLiteral("fehlt.pdf")));
    EXPECT_TRUE(boxen.isEmpty());
    EXPECT_EQ(anschlussreha::anhang::Anzahl(form->Anhänge()), 1);
    form->ObjektInitialisieren();
    boxen.clear();
    T::expectMsgBox(MsgBoxResult::OK, QStringLiteral("Kein Anhang vorhanden"));
    form->mnuAnhangAusgabe_Click();
    EXPECT_EQ(T::pendingBoxes(), 0);
    EXPECT_EQ(boxen, QStringList {QStringLiteral("Kein Anhang vorhanden")});
}

} // namespace

namespace
{

TEST_F(FollowUpRehab, NeueNachrichtIstEinAntrag)
{
    öffnen(0);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Art, QStringLiteral("ARH"));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(4));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(1));
    EXPECT_TRUE(rehax::intern::steuerelement(form, QStringLiteral("frmSTO"))->isHidden());
    EXPECT_EQ(form->modul.NachrichtenTypSeite(QString()), QStringLiteral("KH"));
}

// A new message started for an insurer case takes the number after "-FKK" up to the blank as
// its insurer case, also when further parameters follow.
TEST_F(FollowUpRehab, StartparameterNenntDenKassenfall)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKK123 -FKH7"));
    ASSERT_TRUE(form);
    EXPECT_EQ(N::Kopf.FallNrKK, 123);
    EXPECT_EQ(form->modul.FallNrKK(), 123);
}

TEST_F(FollowUpRehab, StartMitVorabFragenZeigtDasselbe)
{
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nachricht("ARH"), [this] {
        EXPECT_EQ(form->Art, QStringLiteral("ARH"));
        EXPECT_EQ(grid("OPS")->Rows(), 3);
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row, the message, the key directories, the
    // partners the user may see and the previous systems (object and read each), then the names
    // of the header's two IKs that follow from the message, and the search's opening, list and
    // closing with its one hit's opening.
    EXPECT_EQ(mit.beantwortet, 19);
    EXPECT_EQ(mit.übrig, 0);
}

} // namespace

namespace
{

/// The same dialog at an insurer installation, whose demo receives the applications.
class FollowUpRehabKK : public FollowUpRehab
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        FollowUpRehab::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    static QString wert(const QString& sql, qint32 nummer)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, {qlonglong(nummer)});
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(FollowUpRehabKK, DerSachbearbeiterOeffnetJedeArtAufDemFallSeinerKasse)
{
    struct Art
    {
        const char* art;
        const char* herkunft;
        const char* empfänger;
    } const arten[] {{"ARH", "KK", "KH"}, {"ARA", "KH", "KK"}, {"STO", "KK", "KH"}, {"FEH", "KK", "KH"}};
    for (const Art& a : arten) {
        const qint32 nr = nachricht(a.art);
        ASSERT_GT(nr, 0) << a.art;
        // The case is one of the clerk's insurer, the first client.
        const qint32 kk
            = wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), nr).toInt();
        EXPECT_EQ(wert(QStringLiteral("SELECT kk.\"Nummer\" FROM \"FallKK\" k JOIN \"Krankenkasse\" kk ON kk.\"IK\" = "
                                      "k.\"IKKK\" WHERE k.\"Nummer\" = ?"),
                      kk),
            QStringLiteral("1"))
            << a.art;
        öffnen(nr, QStringLiteral("SACHBEARBEITER"));
        ASSERT_TRUE(form) << a.art;
        EXPECT_EQ(form->Art, QString::fromLatin1(a.art));
        EXPECT_EQ(N::Kopf.Herkunft, QString::fromLatin1(a.herkunft)) << a.art;
        EXPECT_EQ(N::Kopf.Empfänger, QString::fromLatin1(a.empfänger)) << a.art;
        const QStringList erwartet = flach(N::Kopf.Segmente);
        EXPECT_EQ(flach(form->FormfelderAuslesen()), erwartet) << a.art;
        meldungen.clear();
        EXPECT_TRUE(form->PflichtfelderPrüfen()) << a.art;
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
        // The header names the case's hospital and insurer.
        const bool vonKlinik = QByteArray(a.art) != "ARA";
        EXPECT_EQ(text("txtHDR", vonKlinik ? 2 : 5)->Text(),
            wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), kk))
            << a.art;
        EXPECT_EQ(text("txtHDR", vonKlinik ? 7 : 4)->Text(),
            wert(QStringLiteral("SELECT \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), kk))
            << a.art;
        if (QByteArray(a.art) == "ARH") {
            EXPECT_EQ(text("txtVRS", 5)->Text(),
                wert(QStringLiteral("SELECT \"NameVersicherter\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), kk));
            EXPECT_EQ(text("txtVRS", 19)->Text(),
                wert(QStringLiteral("SELECT \"KrankenversichertenNr\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), kk));
            reiterBilder(QStringLiteral("follow_up_rehab_kk_arh"));
        }
        // The sides shown follow the message's direction at the insurer's.
        EXPECT_EQ(ui->txtHerkunft->Text(), vonKlinik ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"))
            << a.art;
        EXPECT_EQ(ui->txtEmpfänger->Text(), vonKlinik ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"))
            << a.art;
        // Checked and saved by the clerk: the check's direction is the message's, so it passes.
        if (this->änderbar()) {
            framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
            meldungen.clear();
            antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
            ui->cmdNeu->click();
            ASSERT_EQ(meldungen.size(), 2) << a.art;
            EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
                << a.art << " " << meldungen.join(u'|').toStdString();
            EXPECT_EQ(platform::automation::toText(gelesen(nr, "NachrichtStatus")), QStringLiteral("C")) << a.art;
            EXPECT_EQ(flach(gelesen(nr, "Segmente")).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString())
                << a.art;
        }
        this->schließen();
    }
}

TEST(Beschriftungsmass, GibtDieBreiteVonQFontMetrics)
{
    EXPECT_EQ(anschlussreha::Beschriftungsmaß(QFont()).breitester({}, 4), 0) << "no caption";
    // Every caption of the frames in every family of this system at two sizes and in bold: no
    // caption is wider than its bound, and the widest of a column is Qt's widest, in any order.
    QStringList familien = QFontDatabase::families();
    familien.prepend(QFont().family());
    QStringList titel;
    for (const anschlussreha::Einzelsegment& s : anschlussreha::Einzelsegmente())
        for (const anschlussreha::Feld& f : s.felder)
            titel << f.titel;
    titel << QStringLiteral("----------------------------------------") << QStringLiteral("WWWWWWWWWW AVAVAV Tj Ty");
    for (const QString& familie : familien)
        for (const int größe : {8, 11})
            for (const bool fett : {false, true}) {
                QFont schrift(familie, größe);
                schrift.setBold(fett);
                const QFontMetrics maße(schrift);
                anschlussreha::Beschriftungsmaß maß(schrift);
                int breitesteQt = 0;
                for (const QString& t : titel) {
                    const int grenze = maß.obergrenze(t);
                    if (grenze >= 0) {
                        ASSERT_GE(grenze, maße.horizontalAdvance(t)) << qPrintable(familie) << " " << qPrintable(t);
                    }
                    breitesteQt = std::max(breitesteQt, maße.horizontalAdvance(t) + 4);
                }
                // All captions at once, the same in reverse order.
                EXPECT_EQ(maß.breitester(titel, 4), breitesteQt) << qPrintable(familie) << " " << größe;
                QStringList rückwärts(titel.crbegin(), titel.crend());
                EXPECT_EQ(maß.breitester(rückwärts, 4), breitesteQt) << qPrintable(familie) << " " << größe;
            }
}

} // namespace

namespace
{

class FollowUpRehabDemo : public rehatest::RehaDemoTest<anschlussreha::frmDialog, Ui::frmDialog>
{
protected:
    // The follow-up form asks whether to check first in a message of the framework.
    std::deque<qint32> speichernOhnePrüfung() const override
    {
        return {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
    }
};

// Each kind as the clerk sees it on every tab, with the widest dates and entries: the long texts
// of the application wrap in their boxes, all within the window.
TEST_P(FollowUpRehabDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ARH", "ARA", "STO", "FEH"}, QStringLiteral("follow_up_rehab"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(FollowUpRehabDemo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ARH", "ARA", "STO", "FEH"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(FollowUpRehabDemo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ARH", "ARA", "STO", "FEH"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(FollowUpRehabDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ARH", "ARA", "STO", "FEH"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(FollowUpRehabDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ARH", "ARA", "STO", "FEH"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(FollowUpRehabDemo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ARH", "ARA", "STO", "FEH"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, FollowUpRehabDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

/// The clerk's check and save of every kind on each installation, as the message forms ask it.
class FollowUpRehabPrüfung : public quarzeltest::QuarzelDemoTest<anschlussreha::frmDialog, Ui::frmDialog>
{
};

TEST_P(FollowUpRehabPrüfung, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    for (const char* art : {"ARH", "ARA", "STO"})
        demoNachrichtenBestehenDiePrüfung(art);
}

INSTANTIATE_TEST_SUITE_P(Arten, FollowUpRehabPrüfung, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
