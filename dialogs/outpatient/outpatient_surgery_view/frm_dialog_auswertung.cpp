// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_surgery_view: the controls' handlers, the statistics tree and the export.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/outpatient_surgery_view/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/maus_filter.h"

#include <QAction>
#include <QDate>
#include <QMouseEvent>

#include <stdexcept>
#include <vector>

namespace ambosuche
{

using listenvorlage::element;
using listenvorlage::text;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// A query result that is no array gives 0, so the loops over rows and values are skipped.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// A query column is a pair of table and field. The names are read as UTF-8 because some hold
// umlauts, such as EmpfängerIK.
Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

/// A value of a "*" column: the list from 1, or the single value as a list of one.
QStringList werte(const Variant& v)
{
    // An empty single value gives an empty list, so a message without fees adds nothing to the
    // statistics.
    QStringList w;
    if (v.isArray()) {
        for (qint32 i = 1; i <= obergrenze(v); ++i)
            w << text(element(v, i));
    } else if (!text(v).isEmpty()) {
        w << text(v);
    }
    return w;
}

// A fee without a stated count counts once. A text that is no number is reported and then counts
// once too, so one bad value does not end the evaluation of the other messages.
double anzahlVon(const QString& t)
{
    if (t.trimmed().isEmpty())
        return 1;
    try {
        return platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(t));
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Faktor als Zahl"));
        return 1;
    }
}

// At most 12 significant digits are shown, without trailing zeros: 3.0 becomes "3" and 2.5 stays
// "2.5". Tiny rounding errors of the sums thus stay hidden.
QString zahlText(double n)
{
    return QString::number(n, 'g', 12);
}

} // namespace

// The constructor calls this once, after the controls and m_marker exist; a second call would make
// each handler run twice. Most grid and scroll handlers first test m_ereignisse, which is false
// while the program itself changes the grid.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* knopf) {
        const QString schlüssel = knopf->Key();
        // A new case needs a hospital. The check stands before AktionNachSchlüssel, so without a
        // choice the action is not started at all.
        if (schlüssel.compare(QLatin1String("Anlegen"), Qt::CaseInsensitive) == 0
            && ui->comKrankenhaus->ListIndex() <= 0) {
            framework::dialog::Meldung(QStringLiteral("Sie haben kein ")
                + (D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL")
                        ? QStringLiteral("Rehaklinik")
                        : QStringLiteral("Krankenhaus"))
                + QStringLiteral(" ausgewählt!"));
            return;
        }
        V::AktionNachSchlüssel(schlüssel);
        // Changing and deleting show cmdNeu, displaying hides it; any other key leaves it as it
        // was.
        if (schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Löschen"))
            ui->cmdNeu->show();
        else if (schlüssel == QLatin1String("Anzeigen"))
            ui->cmdNeu->hide();
        // Both buttons are enabled after the action has run, whatever state it left them in.
        ui->cmdSelektionLöschen_0->setEnabled(true);
        ui->cmdSelektionLöschen_1->setEnabled(true);
    });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    // The combo boxes are already filled at this point, so this empties the message list but keeps
    // period and ticks.
    platform::ui::AktionVerbinden(ui->mnuFelderLöschen, this, [this] { ObjektInitialisieren(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("outpatient_surgery_view"));
    });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] {
        ui->txtVorgabe->setText(QString());
        AmboNachrichtenSuchen();
    });
    // Both buttons do the same. The label goes back to "enthält" because its caption decides how
    // the admission number is compared.
    for (CommandButton* b : {ui->cmdSelektionLöschen_0, ui->cmdSelektionLöschen_1})
        connect(b, &CommandButton::Click, this, [this] {
            ui->txtSucheRechnungsNr->setText(QString());
            ui->txtVorgabe->setText(QString());
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
        });
    connect(ui->lblAufnahmeNummerEnthält, &platform::ui::Label::Click, this, [this] {
        suchliste::SchalterUmschalten(ui->lblAufnahmeNummerEnthält);
    });
    connect(ui->txtVorgabeFallNummer, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        // 13 is the Enter key. The handler gets the key by reference, and setting it to 0 keeps
        // the box from handling it further.
        if (taste == 13) {
            taste = 0;
            AmboNachrichtenSuchen();
        }
    });
    for (platform::ui::TextBox* t : {ui->txtVon, ui->txtBis})
        connect(t, &platform::ui::TextBox::KeyPress, this, [this, t](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            // Enter searches if the box holds a readable date. Otherwise the short entry is
            // completed in the box first, and the next Enter can start the search.
            if (suchliste::DatumLesen(t->Text()))
                AmboNachrichtenSuchen();
            else
                t->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy 00:00"), t->Text()));
        });
    connect(ui->cmbQuartal, &platform::ui::ComboBox::Click, this, [this] {
        if (ui->cmbQuartal->ListIndex() >= 0) {
            // The list index counts from 0 and the quarters from 1, so index 1 is the second
            // quarter. The boxes get day and month without a year; the search takes that from
            // txtJahrQuartal.
            const auto [von, bis] = suchliste::QuartalsTage(ui->cmbQuartal->ListIndex() + 1);
            ui->txtVon->setText(von);
            ui->txtBis->setText(bis);
        }
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::RowColChange, this, [this] {
        if (!m_ereignisse)
            return;
        const int r = ui->grdNachrichten->Row();
        // Row 0 is the heading, and rows beyond m_nummern have no message.
        if (r < 1 || r > m_nummern.size())
            return;
        // The flag is off while the text and the marker change, so events raised by this do not
        // lead back into the handlers.
        m_ereignisse = false;
        ui->txtFehlerZeile->setText(NachrichtHinweisText(r));
        m_marker->update();
        m_ereignisse = true;
    });
    // AmboNachrichtenSuchen emits this signal too, so the first hit is shown in the same way as a
    // clicked row. The info line takes its text from column 7.
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] {
        if (!m_ereignisse)
            return;
        const int r = ui->grdNachrichten->Row();
        if (r >= 1 && r <= m_nummern.size()) {
            ui->lblInfo->setCaption(ui->grdNachrichten->TextMatrix(r, 7));
            ui->txtFehlerZeile->setText(NachrichtHinweisText(r));
        }
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        if (!m_ereignisse)
            return;
        // The opened dialog may fail with a server error. It is caught here because exceptions
        // must not leave a Qt slot.
        try {
            grdNachrichten_DblClick();
        } catch (const AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
        }
    });
    // The right mouse button makes the row under the pointer current, the whole row selected;
    // below the last row the last one.
    new platform::ui::MausFilter(ui->grdNachrichten->viewport(), [this](QMouseEvent* e) {
        // In a move event button() names no button, so a drag has to be recognised by buttons().
        // The selection thus follows the pointer while the right button is held.
        const bool rechts = (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
            || (e->type() == QEvent::MouseMove && (e->buttons() & Qt::RightButton));
        // The filter sits on the viewport, so y already counts from the top of the visible rows,
        // as rowAt expects.
        if (rechts && m_ereignisse)
            ZeileBeiPunktWählen(int(e->position().y()));
    });
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this] {
        if (!m_ereignisse)
            return;
        const int v = ui->scrNachrichten->Value();
        // The value of the scroll bar is the row to stand at the top. Values that are no message
        // row are ignored.
        if (v >= 1 && v < ui->grdNachrichten->Rows())
            ui->grdNachrichten->setTopRow(v);
        // The marks stand beside the visible rows and must be redrawn after each scroll.
        m_marker->update();
    });
    // The note appears while the pointer is on the mark of a row that has one, and disappears on a
    // row without one or when the pointer leaves the strip.
    connect(m_marker, &suchliste::ZeilenMarker::NotizBewegt, this, [this](int zeile, bool vorhanden) {
        if (vorhanden)
            NotizZeigen(zeile);
        else
            ui->frmNotizNachricht->hide();
    });
    connect(m_marker, &suchliste::ZeilenMarker::Verlassen, this, [this] { ui->frmNotizNachricht->hide(); });
    connect(m_marker, &suchliste::ZeilenMarker::NotizDoppelklick, this, [this](int zeile, bool vorhanden) {
        if (!vorhanden)
            return;
        // NotizZeigen has to run first, because it fills the two captions that WertAnzeigen then
        // shows. Afterwards the small frame is closed again.
        NotizZeigen(zeile);
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(ui->lblHinweisNachricht->Caption()), Variant(ui->frmNotizNachricht->Caption()));
        ui->frmNotizNachricht->hide();
    });
    // The server is asked only here. The tree is built from the stored counts, and the frame is
    // shown once it is filled.
    connect(ui->cmdAuswerung, &CommandButton::Click, this, [this] {
        StatistikErmitteln();
        StatistikBaumFüllen();
        ui->frmAuswertung->show();
        ui->frmAuswertung->raise();
    });
    // Each box stands for one part of the statistics key, in the order sender, receiver, date, fee
    // type, amount. A click only regroups the counts in m_statistik and needs no new query.
    for (int i = 0; i < 5; ++i)
        connect(findChild<platform::ui::CheckBox*>(QStringLiteral("chkKK_") + QString::number(i)),
            &platform::ui::CheckBox::Click,
            this,
            [this] { StatistikBaumFüllen(); });
    connect(ui->cmdStatistikScliessen, &CommandButton::Click, this, [this] { ui->frmAuswertung->hide(); });
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] { Exportieren(true); });
    connect(ui->cmdPfadSuchen, &CommandButton::Click, this, [this] {
        // Each click puts the valid path into the box again, so a text that was typed and then
        // cancelled does not come back.
        ui->txtOrdner->setText(ui->lblPfad->Caption());
        ui->frmExport->setVisible(!ui->frmExport->isVisible());
        ui->frmExport->raise();
    });
    connect(ui->cmdPfadÜbernehmen, &CommandButton::Click, this, [this] {
        QString ordner = ui->txtOrdner->Text().trimmed();
        // The path needs a closing "/", so "/tmp/liste" becomes "/tmp/liste/". An empty box leaves
        // the previous path in place.
        if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/')))
            ordner += QLatin1Char('/');
        if (!ordner.isEmpty())
            ui->lblPfad->setCaption(ordner);
        ui->frmExport->hide();
    });
    connect(ui->cmdPfadAbbrechen, &CommandButton::Click, this, [this] { ui->frmExport->hide(); });
}

void frmDialog::ZeileBeiPunktWählen(int y)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // Without a message row there is nothing to select, and the heading must not become current.
    if (g->Rows() < 2 || m_nummern.isEmpty())
        return;
    const int modell = g->rowAt(y);
    // rowAt gives -1 below the last row, which selects the last one. Otherwise the heading rows
    // are added, as rowAt does not count them: with one heading row, result 0 is grid row 1.
    const int zeile = modell < 0 ? g->Rows() - 1 : std::min(modell + g->FixedRows(), g->Rows() - 1);
    g->setRow(std::max(zeile, 1));
    g->setCol(1);
    // The end of the selection is taken from the current row, so setRow and setCol must come
    // first. The selection then runs from column 1 to the last column of this one row.
    g->setRowSel(g->Row());
    g->setColSel(g->Cols() - 1);
}

void frmDialog::StatistikErmitteln()
{
    // The old counts are removed before the test for an empty list, so an empty list also gives an
    // empty tree.
    m_statistik.clear();
    if (m_nummern.isEmpty())
        return;
    // The null in front takes place 0 and makes the columns count from 1: date 1, fee type 2,
    // count 3, amount 4, sender 5, receiver 6. The reads below depend on this order. A field with
    // "*" can bring several values per message.
    const Variant spalten(SafeArray::of({Variant::null(),
        spalte("SegmentRechnung", "RechnungsDatum"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltart"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltanzahl"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltbetrag"),
        spalte("SegmentFunktion", "AbsenderIK"),
        spalte("SegmentFunktion", "EmpfängerIK")}));
    // The message numbers likewise start at place 1, behind a null.
    std::vector<Variant> auswahl {Variant::null()};
    for (qint32 nr : m_nummern)
        auswahl.emplace_back(nr);
    D::BeschäftigtAnzeigen(true);
    try {
        // One overview query for all listed messages.
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(SafeArray::of(std::move(auswahl))), spalten});
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
            const Variant z = element(zeilen, r);
            const QString datum = text(element(z, 1));
            const QStringList arten = werte(element(z, 2));
            const QStringList anzahlen = werte(element(z, 3));
            const QStringList beträge = werte(element(z, 4));
            // Fee types, counts and amounts belong together by position, and the fee types set the
            // length. A missing amount leaves an empty part in the key, a missing count becomes 1.
            // Types A and B with the single count 2 add 2 for A and 1 for B.
            for (qsizetype j = 0; j < arten.size(); ++j)
                m_statistik[StatistikSchlüssel(
                    text(element(z, 5)), text(element(z, 6)), datum, arten[j], beträge.value(j))]
                    += anzahlVon(anzahlen.value(j));
        }
    } catch (const AutomationError& fehler) {
        // The error is reported and not passed on, so the busy display is ended below in this case
        // too. Counts added before the error stay in m_statistik.
        framework::dialog::Meldung(QStringLiteral("Modul:\tFallKH:StatistikErmitteln\r\nFehler:\t")
                + QString::number(fehler.number()) + QStringLiteral("\r\n\t") + fehler.description(),
            framework::dialog::Knöpfe::Kritisch);
    }
    D::BeschäftigtAnzeigen(false);
}

// The groups are turned into a tree with one level per ticked box. Each group runs down its path,
// creates the nodes that are missing and adds its count to every node on the way.
void frmDialog::StatistikBaumFüllen()
{
    platform::ui::TreeView* baum = ui->treStatistik;
    baum->Clear();
    QList<bool> ebenen;
    for (int i = 0; i < 5; ++i)
        ebenen << (findChild<platform::ui::CheckBox*>(QStringLiteral("chkKK_") + QString::number(i))->Value() == 1);
    const auto gruppen = StatistikGruppen(m_statistik, ebenen);
    std::map<QString, double> summen; // node key → value shown
    std::map<QString, platform::ui::TreeNode> knoten;
    for (const auto& [gruppe, anzahl] : gruppen) {
        QString rest = gruppe;
        QString pfad;
        // A group has only as many parts as boxes are ticked, so the loop ends when rest is used
        // up. "Gesamt-" gives a single node at the top.
        for (int ebene = 0; ebene < 5 && !rest.isEmpty(); ++ebene) {
            const QString teil = suchliste::TextBisTrenner(rest, QStringLiteral("-"));
            const QString oben = pfad;
            pfad += (pfad.isEmpty() ? QString() : QStringLiteral("-")) + teil;
            // The key holds the whole path and not just the last part, so the same fee type under
            // two senders gets two nodes. For "A-X-" the keys are "KA" and "KA-X".
            const QString schlüssel = QStringLiteral("K") + pfad;
            auto k = knoten.find(schlüssel);
            if (k == knoten.end()) {
                // The parent is found by its key. It exists already, because the previous pass of
                // this loop has created or found it.
                const platform::ui::TreeNode neu = oben.isEmpty()
                    ? baum->Add(
                        Variant::missing(), platform::ui::TreeView::Last, schlüssel, teil + QStringLiteral(": 0"))
                    : baum->Add(Variant(QStringLiteral("K") + oben),
                        platform::ui::TreeView::Child,
                        schlüssel,
                        teil + QStringLiteral(": 0"));
                k = knoten.emplace(schlüssel, neu).first;
            }
            // The groups "A-X-" with 3 and "A-Y-" with 2 raise node A from 3 to 5, while X shows 3
            // and Y shows 2. The text is written anew after each addition, which replaces the 0
            // the node began with.
            summen[schlüssel] += anzahl;
            k->second.setText(teil + QStringLiteral(": ") + zahlText(summen[schlüssel]));
            k->second.setExpanded(true);
        }
    }
}

void frmDialog::Exportieren(bool fragen)
{
    // Without listed messages nothing is asked and no file is written.
    if (m_nummern.isEmpty())
        return;
    // The question is put only if fragen is true; any answer but Yes ends the export.
    if (fragen
        && framework::dialog::Meldung(
               QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
               framework::dialog::Knöpfe::JaNein)
            != framework::dialog::Antwort::Ja)
        return;
    D::BeschäftigtAnzeigen(true);
    // The export works on the visible grid, and its handlers must not react meanwhile. Both ways
    // out below turn them on again.
    m_ereignisse = false;
    try {
        // If the export throws, the assignment does not take place, and LetzterExport still names
        // the previous file.
        m_exportPfad = suchliste::GridExportieren(ui->grdNachrichten, ui->lblPfad->Caption(), ui->txtExportCSV->Text());
        // Events and busy display are reset before the message opens, because the message waits
        // for the user.
        m_ereignisse = true;
        D::BeschäftigtAnzeigen(false);
        framework::dialog::Meldung(QStringLiteral("Export abgeschlossen"));
    } catch (const std::runtime_error& e) {
        // The same reset as after success; without it the grid would stay without reaction and the
        // busy display would remain.
        m_ereignisse = true;
        D::BeschäftigtAnzeigen(false);
        framework::dialog::Meldung(QString::fromStdString(e.what()), framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace ambosuche
