// SPDX-License-Identifier: GPL-3.0-or-later
// Notes and information of the overview's messages: the note frame, hover notes, the message
// numbers, the dispatch information and the message forms.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"

#include <QClipboard>
#include <QGuiApplication>

namespace
{

using fallkh::test::FallDialog;
namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;
namespace A = framework::dialog::Antwort;

// Works on the dialog and its database together: SetUp loads a long case, a test selects an
// overview row, calls the form's handler and compares the stored columns with the state behind
// form->Übersicht() and with the widgets. A note is split in two: "Nachricht" holds the status and
// the numbers of the texts, "Texte" the texts, so a check reads the number with spalte and passes
// it to text. Answers to message boxes go into antworten before the action that asks, and the
// shown texts collect in meldungen. Overview rows count from 1, like the grid's rows.
class Notizen : public FallDialog
{
protected:
    void SetUp() override
    {
        FallDialog::SetUp();
        öffnen();
        // Every message of the long demo case without the hit-limit frame.
        ui->mnuTrefferGrenze->trigger();
        // The limit is raised before the case is opened, so that the case loads with its full
        // list.
        rahmen(QStringLiteral("frmÜbersicht"))
            ->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"))
            ->setText(QStringLiteral("99"));
        rahmen(QStringLiteral("frmÜbersicht"))
            ->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))
            ->click();
        ui->sstObjekt->setTab(2);
        fallÖffnen(QStringLiteral("A2029990"));
        // The tests step through rows and use neighbours in the middle of the list. A fatal
        // failure here keeps the test body from running on a short one.
        ASSERT_GT(form->Übersicht().Zeilen(), 20);
    }
    // Looks the frame up by its exact object name, umlauts included. A wrong name yields a null
    // pointer, which the chained calls in SetUp would dereference.
    platform::ui::Frame* rahmen(const QString& name) { return form->findChild<platform::ui::Frame*>(name); }
    template <class T> T* element(const QString& name) { return form->findChild<T*>(name); }
    // Reads the column from the database and not from the form's state, so a check sees what was
    // really saved. The column name goes into the statement unchanged and has to be a literal from
    // the test.
    QString spalte(const char* feld, qint32 nummer)
    {
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(feld)
            + QStringLiteral("\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nummer));
    }
    QString text(const QString& nummer)
    {
        return wert(QStringLiteral("SELECT \"Text\" FROM \"Texte\" WHERE \"Nummer\" = ") + nummer);
    }
};

TEST_F(Notizen, StatusUndNotiztextSpeichernUndLoeschen)
{
    // A reference to the form's live state: the checks after a save see the new values without
    // fetching it again.
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    int r = 1;
    // Looks for a row whose status is still 0, so that saving status 2 is a real change. If there
    // is none, the loop ends on the last row.
    while (r < z.Zeilen() && z.Notiz(r).bearbeitungsStatus != 0)
        ++r;
    // NachrichtHinweisÖffnen takes no row; the grid's current row decides which message the frame
    // shows, so it is set first.
    ui->grdNachrichten->setRow(r);
    const qint32 nummer = z.Nummer(r);
    form->NachrichtHinweisÖffnen();
    auto* frame = rahmen(QStringLiteral("frmBearbeitungsStatus"));
    ASSERT_TRUE(frame->isVisibleTo(form));
    auto* status = element<platform::ui::ComboBox>(QStringLiteral("cmbBearbeitungsStatus"));
    ASSERT_EQ(status->ListCount(), 3);
    EXPECT_EQ(status->List(2), QStringLiteral("2; Nachricht bearbeitet"));
    bild(QStringLiteral("fall_krankenhaus_notiz"));

    // Only the status: no signature line, the system note names the new status.
    status->setListIndex(2);
    // The argument is the button of the frame: 0 saves, 1 deletes, 2 leaves it.
    form->BearbeitungsStatusKnopf(0);
    EXPECT_FALSE(frame->isVisibleTo(form));
    EXPECT_EQ(spalte("BearbeitungsStatus", nummer), QStringLiteral("2"));
    // A change of status alone creates no note text. Its trace goes to the system note, which has
    // its own column and its own text.
    EXPECT_EQ(spalte("HinweisText", nummer).toInt(), 0);
    EXPECT_TRUE(text(spalte("SystemHinweis", nummer))
                    .contains(QStringLiteral("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'.")));
    EXPECT_EQ(z.Notiz(r).bearbeitungsStatus, 2);
    // A status is enough for this mark; notizText below needs a written note.
    EXPECT_TRUE(z.Markierung(r).notiz);

    // A note text gets the signature line once.
    form->NachrichtHinweisÖffnen();
    element<platform::ui::TextBox>(QStringLiteral("txtBearbeitungsStatus"))->setText(QStringLiteral("Kasse anrufen"));
    form->BearbeitungsStatusKnopf(0);
    const QString notiz = spalte("HinweisText", nummer);
    ASSERT_GT(notiz.toInt(), 0);
    EXPECT_TRUE(text(notiz).startsWith(QStringLiteral("Kasse anrufen\r\n-- ")));
    EXPECT_TRUE(text(notiz).contains(QStringLiteral(" Benutzer ADMIN --")));
    EXPECT_EQ(z.Notiz(r).hinweisText, notiz.toInt());
    EXPECT_TRUE(z.Markierung(r).notizText);
    form->NachrichtHinweisÖffnen();
    const QString vorher = text(notiz);
    // Saving an unchanged note must leave it byte for byte the same, or each save would add
    // another signature line.
    form->BearbeitungsStatusKnopf(0);
    EXPECT_EQ(text(notiz), vorher);

    // Deleting asks first; No keeps the note.
    form->NachrichtHinweisÖffnen();
    antworten = {A::Nein};
    form->BearbeitungsStatusKnopf(1);
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Soll der Hinweis zu dieser Nachricht gelöscht werden?")));
    EXPECT_EQ(spalte("HinweisText", nummer), notiz);
    antworten = {A::Ja};
    form->BearbeitungsStatusKnopf(1);
    // Deleting resets the reference in the message to 0, and the loaded row follows without a
    // reload.
    EXPECT_EQ(spalte("HinweisText", nummer).toInt(), 0);
    EXPECT_EQ(z.Notiz(r).hinweisText, 0);
}

/// Each row of the overview shows the processing status, the note text and the system note
/// stored with its message, and a row's notes are its own message's.
TEST_F(Notizen, JedeZeileZeigtIhreGespeichertenNotizen)
{
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    // The middle row has a successor because SetUp guarantees more than 20 rows.
    const int r = z.Zeilen() / 2;
    const qint32 erste = z.Nummer(r), zweite = z.Nummer(r + 1);
    const auto setzen = [](qint32 nummer, int status, int hinweis, int system) {
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = ") + QString::number(status)
            + QStringLiteral(", \"HinweisText\" = ") + QString::number(hinweis)
            + QStringLiteral(", \"SystemHinweis\" = ") + QString::number(system)
            + QStringLiteral(" WHERE \"Nummer\" = ") + QString::number(nummer));
    };
    // The values are crossed: one row gets a status and a system note, the next just a note text.
    // If notes slipped by one row, every field would differ. The test compares the numbers and
    // does not read texts for 9001 and 9002.
    setzen(erste, 2, 0, 9001);
    setzen(zweite, 0, 9002, 0);
    // The rows were read before the updates, so the case is loaded again. The two assertions that
    // follow make sure the reload kept the order, otherwise r would point to another message.
    form->comKennung_Click();
    ASSERT_EQ(z.Nummer(r), erste);
    ASSERT_EQ(z.Nummer(r + 1), zweite);
    EXPECT_EQ(z.Notiz(r).bearbeitungsStatus, 2);
    EXPECT_EQ(z.Notiz(r).hinweisText, 0);
    EXPECT_EQ(z.Notiz(r).systemHinweis, 9001);
    EXPECT_TRUE(z.Markierung(r).notiz);
    EXPECT_EQ(z.Notiz(r + 1).bearbeitungsStatus, 0);
    EXPECT_EQ(z.Notiz(r + 1).hinweisText, 9002);
    EXPECT_EQ(z.Notiz(r + 1).systemHinweis, 0);
    EXPECT_TRUE(z.Markierung(r + 1).notizText);
}

/// A note another user saved since the frame showed it is not written over: the save is refused
/// in a box and the frame keeps the typed note; so is a note he added to a message without one.
TEST_F(Notizen, NotizEinesAnderenWirdNichtÜberschrieben)
{
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    int r = 1;
    while (r < z.Zeilen() && z.Notiz(r).hinweisText != 0)
        ++r;
    ui->grdNachrichten->setRow(r);
    const qint32 nummer = z.Nummer(r);
    auto* eingabe = element<platform::ui::TextBox>(QStringLiteral("txtBearbeitungsStatus"));
    // Writes a note past the form, as a second session would. The first argument goes in as the
    // current text number and comes back as the number of the written text, hence markByRef(0);
    // the update then stores that number in the message.
    const auto andererSchreibt = [&](const QString& neu) {
        const auto texte = D::ServerObjektErzeugen(QStringLiteral("Texte"));
        platform::automation::Args a {Variant(spalte("HinweisText", nummer).toInt()), Variant(neu)};
        a.markByRef(0);
        platform::automation::invoke(
            texte, QStringLiteral("TextSchreiben"), platform::automation::InvokeKind::Method, a);
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = ? WHERE \"Nummer\" = ?"),
            {qlonglong(platform::automation::toLong(a.positional[0])), qlonglong(nummer)});
    };
    const QString veraltet = QStringLiteral(
        "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
    // A message without a note: the other user adds one while the frame is open.
    form->NachrichtHinweisÖffnen();
    // The order matters: the frame is already open and holds the state without a note when the
    // other note arrives.
    andererSchreibt(QStringLiteral("Vom anderen"));
    eingabe->setText(QStringLiteral("Meine Notiz"));
    meldungen.clear();
    // Answers the box that refuses the save.
    antworten = {A::OK};
    form->BearbeitungsStatusKnopf(0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(veraltet)) << meldungen.first().toStdString();
    EXPECT_EQ(text(spalte("HinweisText", nummer)), QStringLiteral("Vom anderen"));
    EXPECT_TRUE(rahmen(QStringLiteral("frmBearbeitungsStatus"))->isVisibleTo(form));
    EXPECT_EQ(eingabe->Text(), QStringLiteral("Meine Notiz"));
    // Opened anew, the frame shows his note; he changes it while the other user changes it again.
    form->BearbeitungsStatusKnopf(2);
    form->NachrichtHinweisÖffnen();
    EXPECT_EQ(eingabe->Text(), QStringLiteral("Vom anderen"));
    // The second way to be out of date: the message had a note when the frame opened, and that
    // note has changed since.
    andererSchreibt(QStringLiteral("Wieder vom anderen"));
    eingabe->setText(QStringLiteral("Meine Änderung"));
    meldungen.clear();
    antworten = {A::OK};
    form->BearbeitungsStatusKnopf(0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(veraltet)) << meldungen.first().toStdString();
    EXPECT_EQ(text(spalte("HinweisText", nummer)), QStringLiteral("Wieder vom anderen"));
    // Shown anew, his change lands.
    form->NachrichtHinweisÖffnen();
    eingabe->setText(QStringLiteral("Meine Änderung"));
    meldungen.clear();
    // No answer is prepared, because a save from the current state shows no box.
    form->BearbeitungsStatusKnopf(0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(text(spalte("HinweisText", nummer)).startsWith(QStringLiteral("Meine Änderung\r\n-- ")));
}

TEST_F(Notizen, HoverNotizZeigtTextUndKopfDerZeile)
{
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    // The page from the first message with a note, wherever the case's list puts it.
    for (int r = 1; r <= z.Zeilen(); ++r)
        if (z.Notiz(r).vorhanden()) {
            ui->grdNachrichten->setTopRow(r);
            break;
        }
    // Lets queued events run before TopRow is read back; the tests below count from the row the
    // grid reports, not from r.
    QCoreApplication::processEvents();
    const int oben = ui->grdNachrichten->TopRow();
    int mitNotiz = -1, ohneNotiz = -1;
    // i is the position on the visible page from 0, and oben + i the overview row: with oben 5,
    // position 2 is row 7. The last position of each kind wins.
    for (int i = 0; i < form->SichtbareZeilen() && oben + i <= z.Zeilen(); ++i)
        (z.Notiz(oben + i).vorhanden() ? mitNotiz : ohneNotiz) = i;
    // Still -1 if the page has no note at all, which NotizZeigen must not receive.
    ASSERT_GE(mitNotiz, 0);
    form->NotizZeigen(mitNotiz);
    auto* hover = rahmen(QStringLiteral("frmNotizNachricht"));
    EXPECT_TRUE(hover->isVisibleTo(form));
    // The caption shows the row in the overview, not the message's number in the database.
    EXPECT_EQ(hover->Caption(), QStringLiteral("Notiz zu Nachricht ") + QString::number(oben + mitNotiz));
    const QString hinweis = element<platform::ui::Label>(QStringLiteral("lblHinweisNachricht"))->Caption();
    EXPECT_TRUE(hinweis.startsWith(QStringLiteral("====================\r\nStatus: "))) << hinweis.toStdString();
    bild(QStringLiteral("fall_krankenhaus_hover_notiz"));
    form->NotizVerbergen();
    EXPECT_FALSE(hover->isVisibleTo(form));
    // Hiding also clears the label, so no text of the previous row is left over.
    EXPECT_TRUE(element<platform::ui::Label>(QStringLiteral("lblHinweisNachricht"))->Caption().isEmpty());
}

TEST_F(Notizen, NachrichtennummernVersandinformationUndFormulare)
{
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    ui->mnuNachrichtenNummern->trigger();
    EXPECT_TRUE(ui->txtNachrichtenNummern->isVisibleTo(form));
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), z.NummernText());
    // The §301 procedure of the first message names the law for the dispatch log.
    EXPECT_EQ(form->VersandprotokollParameter(), QStringLiteral(" -P:-N") + z.NummernText() + QStringLiteral(" -GV1"));
    // The same menu entry switches the number field on and off.
    ui->mnuNachrichtenNummern->trigger();
    EXPECT_FALSE(ui->txtNachrichtenNummern->isVisibleTo(form));

    // The dispatch information of an insurer's message and of a hospital's message.
    for (const auto& [von, anfang] : {std::pair {QStringLiteral("KK"), QStringLiteral("empfangen mit Dateinummer ")},
             std::pair {QStringLiteral("KH"), QStringLiteral("übermittelt mit Dateinummer ")}}) {
        int r = 1;
        // Column 11 holds the sender. Without a match r ends one past the last row, which the
        // assertion after the loop catches.
        while (r <= z.Zeilen() && z.Element(r, 11) != von)
            ++r;
        ASSERT_LE(r, z.Zeilen());
        ui->grdNachrichten->setRow(r);
        ui->mnuVersandInfo->trigger();
        const QStringList zeilen = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        ASSERT_GE(zeilen.size(), 3);
        EXPECT_EQ(zeilen[0], ui->comKennung->List(ui->comKennung->ListIndex()));
        EXPECT_TRUE(zeilen[1].startsWith(anfang)) << zeilen[1].toStdString();
        EXPECT_EQ(zeilen.last(), QStringLiteral("MeldungsTyp : ") + z.Element(r, 4));
    }

    // The forms of every listed message go to the document output.
    meldungen.clear();
    antworten = {A::OK};
    // An empty list of numbers is answered with a box; the menu entry below passes the listed
    // messages.
    form->NachrichtenFormulareDrucken({});
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Einträge in der Nachrichtenübersicht!")});
    ui->mnuNachrichtenFormulare->trigger();
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->protokoll.contains(QStringLiteral("DokumentAusgabe")));
}

TEST_F(Notizen, VersandinformationNenntDieKassendateiUndNurBeiKhKkEineRichtung)
{
    using platform::automation::SafeArray;
    // Not const, because the test writes files and directions straight into the loaded rows.
    fallkh::ÜbersichtsZustand& z = form->Übersicht();
    const int r = 1;
    ui->grdNachrichten->setRow(r);
    // Two bound files: an in-house file first, then the insurer's file that gives the number.
    const auto datei = [](const char* referenz, const char* zeit, const char* tabelle) {
        return Variant(SafeArray::of({Variant::null(),
            Variant(1),
            Variant(QStringLiteral("D.001")),
            Variant(QStringLiteral("Senden")),
            Variant(QStringLiteral("S")),
            Variant(QString::fromUtf8(zeit)),
            Variant(QString::fromUtf8(referenz)),
            Variant(QStringLiteral("260100013")),
            Variant(QStringLiteral("101000015")),
            Variant(QString::fromUtf8(tabelle))}));
    };
    // Replaces the files bound to row r. The order is deliberate: taking simply the first file
    // would give R11 and not the expected R22.
    z.dateien.array()(r) = Variant(SafeArray::of({Variant::null(),
        datei("R11", "01.01.2026", "DateiInhausPartner"),
        datei("R22", "02.02.2026 10:00", "DateiKommunikationsPartner")}));
    const QString kennung = ui->comKennung->List(ui->comKennung->ListIndex());
    const QString kasse = ui->grdNachrichten->TextMatrix(r, 1);
    // Begins with a line break so that it can follow the case text directly. Where the line before
    // already ends in one, mid(2) removes these two characters.
    const QString typ = QStringLiteral("\r\nMeldungsTyp : ") + z.Element(r, 4);
    struct Fall
    {
        const char* von;
        const char* nach;
        QString erwartet;
    };
    const Fall fälle[] = {
        {"KH",
            "KK",
            kennung + QStringLiteral("\r\nübermittelt mit Dateinummer R22 am 02.02.2026 10:00\r\nan Kostenträger : ")
                + kasse + QStringLiteral("\r\n") + typ.mid(2)},
        {"KK",
            "KH",
            kennung + QStringLiteral("\r\nempfangen mit Dateinummer R22 am 02.02.2026 10:00\r\nvon Kostenträger : ")
                + kasse + QStringLiteral("\r\n") + typ.mid(2)},
        {"KK", "KK", kennung + typ},
        {"KH", "KH", kennung + typ},
    };
    for (const Fall& f : fälle) {
        // Changed in the loaded state alone; reloading the case would bring the stored directions
        // back.
        z.zeilen.array()(r).array()(11) = Variant(QString::fromUtf8(f.von));
        z.zeilen.array()(r).array()(12) = Variant(QString::fromUtf8(f.nach));
        // The last two cases expect the same text. Without this reset, the final one would pass on
        // what the round before left in the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        ui->mnuVersandInfo->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), f.erwartet) << f.von << f.nach;
    }
}

TEST_F(Notizen, NachrichtenformulareGehenMitTitelUndAllenNummernDerAbfrageAnDieAusgabe)
{
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    // More than one number is needed for the order check at the end to mean anything.
    ASSERT_GT(z.Abfragen(), 1);
    auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    // Emptied so that the single entry expected below comes from this trigger.
    ausgaben.clear();
    ui->mnuNachrichtenFormulare->trigger();
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, QStringLiteral("Nachrichtenformulare"));
    ASSERT_TRUE(ausgaben[0].second.isArray());
    const auto& p = ausgaben[0].second.asArray();
    // One element for the title comes before the numbers, so the distance between the bounds
    // equals their count: three numbers fill bounds such as 0 to 3.
    ASSERT_EQ(p.upperBound() - p.lowerBound(), z.Abfragen());
    ASSERT_TRUE(p.at(p.lowerBound()).isArray());
    EXPECT_EQ(p.at(p.lowerBound()).asArray().at(0).asString(), form->windowTitle());
    // AbfrageNummer counts from 1, which matches the offset from the lower bound because the title
    // occupies offset 0.
    for (int i = 1; i <= z.Abfragen(); ++i)
        EXPECT_EQ(platform::automation::toLong(p.at(p.lowerBound() + i)), z.AbfrageNummer(i)) << i;
}

} // namespace
