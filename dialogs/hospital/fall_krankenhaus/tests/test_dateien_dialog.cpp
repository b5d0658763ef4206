// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer files of the chosen message and the interface texts of the overview, against the
// stand-in's demo cases and their files.
#include "ui_frm_dialog.h"
#include "ui_frm_schnittstellen.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/shape.h"

namespace
{

using namespace fallkh::test;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Adds to the case fixture what both tests need: a case whose messages have files, the choice of a
// row as a user would make it, and a look at the programs the dialog has started.
class Dateien : public FallDialog
{
protected:
    // Returns a copy of the program number and command line pairs of the latest session. A test
    // that wants to see a new start has to call it again.
    static std::vector<std::pair<qint32, QString>> gestartet() { return dialogtest::LocalSession::zuletzt->gestartet; }
    /// Opens a demo case whose messages have transfer files on the message tab; answers the
    /// overview row of a message with files (0 when none).
    int fallMitDateienÖffnen()
    {
        // The IS NULL branch is needed because in SQL a comparison of NULL with 'L' is not true,
        // which would drop cases without a status. The ordering keeps the choice the same from run
        // to run.
        const QString fallNr = wert(QStringLiteral(
            "SELECT k.\"FallNrKH\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR k.\"Status\" <> 'L') AND "
            "EXISTS (SELECT 1 FROM \"Nachricht\" n JOIN \"NachrichtenZuordnung\" z ON z.\"Nachricht\" = "
            "n.\"Nummer\" WHERE n.\"FallNr\" = k.\"Nummer\") ORDER BY k.\"Nummer\""));
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns int.
        EXPECT_FALSE(fallNr.isEmpty());
        ui->sstObjekt->setCurrentWidget(ui->tabNachrichten);
        fallÖffnen(fallNr);
        // The query only promises that some message of the case has a file, so the rows are
        // searched for it. Rows count from 1, which leaves 0 free to say that none was found.
        for (int r = 1; r <= form->Übersicht().Zeilen(); ++r)
            if (form->Übersicht().DateiAnzahl(r) > 0 && form->Übersicht().DateiElement(r, 1, 1).toInt() > 0)
                return r;
        return 0;
    }
    void zeileWählen(int r)
    {
        // The Click signal is emitted by hand after the row is set, because the handler has to
        // find the new row already in place.
        ui->grdNachrichten->setFocus();
        ui->grdNachrichten->setRow(r);
        Q_EMIT ui->grdNachrichten->Click();
    }
};

TEST_F(Dateien, ZeileZeigtLichterUndOeffnetDenDateiDialog)
{
    öffnen();
    const int r = fallMitDateienÖffnen();
    ASSERT_GT(r, 0) << meldungen.join('|').toStdString();
    auto* licht = form->findChild<platform::ui::Shape*>(QStringLiteral("shpVerarbeitung_0"));
    ASSERT_TRUE(licht);
    // The colour before any choice serves as the unlit state for the comparisons below.
    const auto vorher = licht->FillColor();
    // Choosing the row shows its files and lights the first one.
    zeileWählen(r);
    platform::ui::Grid* g = ui->grdDateien;
    ASSERT_GE(g->Rows(), 2);
    // The number is expected in the last column. The heading is checked first, so that a changed
    // column layout fails there and not with a puzzling value later.
    const int nummer = g->Cols() - 1;
    ASSERT_EQ(g->TextMatrix(0, nummer), QStringLiteral("DateiNr."));
    ASSERT_FALSE(g->TextMatrix(1, nummer).isEmpty());

    EXPECT_NE(licht->FillColor(), vorher);
    // A file row without a number lights nothing.
    const QString datei = g->TextMatrix(1, nummer);
    // The light is put back by hand first; otherwise it would still be lit from the row choice and
    // an ignored click could not be told from a handled one.
    licht->setFillColor(vorher);
    g->setTextMatrix(1, nummer, QString());
    g->setRow(1);
    Q_EMIT g->Click();
    EXPECT_EQ(licht->FillColor(), vorher);
    g->setTextMatrix(1, nummer, datei);
    Q_EMIT g->Click();
    EXPECT_NE(licht->FillColor(), vorher);
    ui->sstObjekt->setCurrentWidget(ui->tabNachrichten);
    bild(QStringLiteral("fall_krankenhaus_dateien"));

    // A double click opens the file dialog of its side; a rehabilitation clinic's file is an
    // in-house file.
    const int typ = 6;
    ASSERT_EQ(g->TextMatrix(0, typ), QStringLiteral("Datei Typ"));
    // Clinic and hospital files both open program 9, insurer files program 11. The type is written
    // into the grid cell, so one file row serves for all three cases.
    const struct
    {
        const char* dateiTyp;
        qint32 programm;
    } fälle[] = {{"Datei Rehaklinik", 9}, {"Datei Krankenhaus", 9}, {"Datei Krankenkasse", 11}};
    for (const auto& f : fälle) {
        g->setTextMatrix(1, typ, QString::fromUtf8(f.dateiTyp));
        g->setRow(1);
        Q_EMIT g->DblClick();
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // started.
        ASSERT_FALSE(gestartet().empty());
        // The file number is passed on the command line as " -P:" followed by the number,
        // including the leading blank.
        EXPECT_EQ(gestartet().back(), (std::pair {f.programm, QStringLiteral(" -P:") + g->TextMatrix(1, nummer)}))
            << f.dateiTyp;
    }
    // A row without a file opens nothing.
    const size_t gestartetVorher = gestartet().size();
    // A "0" counts as no file here, just as the empty number did for the single click.
    g->setTextMatrix(1, nummer, QStringLiteral("0"));
    Q_EMIT g->DblClick();
    EXPECT_EQ(gestartet().size(), gestartetVorher);
}

TEST_F(Dateien, SchnittstellentexteNennenDieNachrichtennummer)
{
    öffnen();
    // With an empty overview the menu does nothing.
    auto* menü = form->findChild<QAction*>(QStringLiteral("mnuSchnittstelle"));
    ASSERT_TRUE(menü);
    EXPECT_EQ(menü->text(), QStringLiteral("Schnittstelle ausgeben"));
    menü->trigger();
    // isVisibleTo asks whether the frame would be seen if the form were shown, so the check does
    // not depend on a window on the screen.
    EXPECT_FALSE(form->uiSchnittstellen->frmNachrichtenTexte->isVisibleTo(form));

    const int r = fallMitDateienÖffnen();
    ASSERT_GT(r, 0);
    const qint32 nachricht = form->Übersicht().Nummer(r);
    // The demo's files hold the segments of their messages.
    menü->trigger();
    ASSERT_TRUE(form->uiSchnittstellen->frmNachrichtenTexte->isVisibleTo(form)) << meldungen.join('|').toStdString();
    // Both sides are joined because the demo data alone does not settle which partner's box
    // receives this message's file.
    const QString beide = form->uiSchnittstellen->txtDateiInhauspartner->Text()
        + form->uiSchnittstellen->txtDateiKommunikationsPartner->Text();
    EXPECT_TRUE(
        beide.contains(QStringLiteral("----- NachrichtNr:") + QString::number(nachricht) + QStringLiteral("\r\nUNH+")))
        << beide.toStdString();
    // Closed again so that the later visibility check can only be met by the second output.
    form->uiSchnittstellen->cmdSchnittstellenformateSchliessen->click();

    // A unit that names its side: an in-house file with two text lines.
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // VersandEinheiten goes in empty and comes back filled. It is read from named[1] because it
    // was added second, so the order of the names must stay.
    platform::automation::Args lesen;
    lesen.name(QStringLiteral("Nummer"), Variant(nachricht)).name(QStringLiteral("VersandEinheiten"), Variant(), true);
    platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, lesen);
    ASSERT_TRUE(lesen.named[1].value.isArray());
    SafeArray einheiten = lesen.named[1].value.asArray();
    ASSERT_GE(einheiten.upperBound(), 1);
    SafeArray einheit = einheiten.at(1).asArray();
    // Element 0 decides the side: with "DateiKH-301" the text is expected in the in-house box and
    // not in the communication partner's.
    einheit(0) = Variant(QStringLiteral("DateiKH-301"));
    // The text lines begin at element 1, with element 0 left null, as in the other lists.
    einheit(7) = Variant(
        SafeArray::of({Variant::null(), Variant(QStringLiteral("UNH+1")), Variant(QStringLiteral("UNT+2+1"))}));
    // The changed unit has to be put back into the list before the list is written.
    einheiten.set(1, Variant(einheit));
    platform::automation::Args schreiben;
    schreiben.name(QStringLiteral("Nummer"), Variant(nachricht))
        .name(QStringLiteral("VersandEinheiten"), Variant(einheiten));
    platform::automation::invoke(
        o, QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, schreiben);

    // The case is not opened again: the menu must fetch the units that were just written through
    // the server object.
    menü->trigger();
    ASSERT_TRUE(form->uiSchnittstellen->frmNachrichtenTexte->isVisibleTo(form)) << meldungen.join('|').toStdString();
    // The text frame takes exactly the place of the tabs.
    EXPECT_EQ(form->uiSchnittstellen->frmNachrichtenTexte->geometry(), ui->sstObjekt->geometry());
    // The heading and the two lines each end in CR LF, the last line included.
    EXPECT_TRUE(form->uiSchnittstellen->txtDateiInhauspartner->Text().contains(
        QStringLiteral("----- NachrichtNr:") + QString::number(nachricht) + QStringLiteral("\r\nUNH+1\r\nUNT+2+1\r\n")))
        << form->uiSchnittstellen->txtDateiInhauspartner->Text().toStdString();
    EXPECT_FALSE(form->uiSchnittstellen->txtDateiKommunikationsPartner->Text().contains(QStringLiteral("UNH+1")));
    bild(QStringLiteral("fall_krankenhaus_schnittstellen"));
    form->uiSchnittstellen->cmdSchnittstellenformateSchliessen->click();
    EXPECT_FALSE(form->uiSchnittstellen->frmNachrichtenTexte->isVisibleTo(form));
}

} // namespace
