// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs "&Nachrichten", "&Dateien" and "Abholen": the message search with its hit list,
// the file search, the fetch lists and the fetching into folders.
#include "ui_frm_dialog.h"

#include "framework/base/datei_ausgabe.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "workstation/core/satz_zeilen.h"

#include <QDateTime>
#include <QFile>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
namespace L = DateiTransferLogik;
using framework::dialog::Meldung;

namespace
{

// Turns typed text into a date, or nullopt when IstDatum rejects it, so a blank or mistyped field
// reaches the callers as "no date" and not as an error. The two searches react differently:
// NachrichtenBedingung then drops its period condition, DateienSuchen does not search at all.
std::optional<QDateTime> datum(const QString& text)
{
    if (!K::IstDatum(Variant(text)))
        return std::nullopt;
    return platform::automation::fromOADate(K::DatumAusWert(Variant(text)).asDate());
}

// Null and empty database values become an empty text before any conversion is tried.
// DateienSuchen relies on this, because it tests the result with isEmpty() to choose a fallback
// field.
QString zellText(const Variant& wert)
{
    return wert.isNull() || wert.isEmpty() ? QString() : K::TextWandeln(wert);
}

} // namespace

// Wires the controls of the three tabs to the methods below. The buttons and the Enter key share
// the same methods, so a search behaves alike whichever way it is started.
void frmDialog::verbindenSuche()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    connect(ui->cmdRechnungenSuchen, &CommandButton::Click, this, [this] { NachrichtenUebersicht(); });
    for (TextBox* feld : {ui->txtRechnungsNummerSuchen,
             ui->txtRechnungsNummerSuchenBis,
             ui->txtVerarbeitungVon_0,
             ui->txtVerarbeitungBis_0})
        connect(feld, &TextBox::KeyPress, this, [this](int& taste) {
            // Key code 13 is Enter; other keys pass through unchanged.
            if (taste == 13)
                NachrichtenUebersicht();
        });
    // Enter in the period of the file tab searches files there.
    for (TextBox* feld : {ui->txtVerarbeitungVon_1, ui->txtVerarbeitungBis_1})
        connect(feld, &TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13)
                DateienSuchen();
        });
    // The caption of this label is itself the stored search mode: NachrichtenBedingung reads it
    // back and compares the same words. Each click moves on one step, enthält to gleich to von/bis
    // and round again. A changed wording must be changed in both places, or the condition falls
    // through to its LIKE form.
    connect(ui->lblAufnahmeNummerEnthält, &platform::ui::Label::Click, this, [this] {
        const QString c = ui->lblAufnahmeNummerEnthält->Caption();
        if (c == QStringLiteral("enthält"))
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("gleich"));
        else if (c == QLatin1String("gleich"))
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("von/bis"));
        else if (c == QLatin1String("von/bis"))
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("enthält"));
    });
    // Typing an upper number switches the mode to von/bis, as the second field counts in that mode
    // alone. Emptying the field again leaves the mode as it is; a click on the label changes it
    // back.
    connect(ui->txtRechnungsNummerSuchenBis, &TextBox::Change, this, [this] {
        if (!ui->txtRechnungsNummerSuchenBis->Text().trimmed().isEmpty())
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("von/bis"));
    });
    // m_bereit is true once a search has found hits and no list is being built, so a click outside
    // that state does nothing.
    connect(ui->cmdAlleTrefferAnzeigen, &CommandButton::Click, this, [this] {
        if (m_bereit)
            NachrichtenAnzeigen();
    });
    // The info line of the current row: its number and its Info text.
    const auto zeileKlick = [this] {
        ui->grdNachrichten_0->setCol(7);
        ui->lblInfotext->setCaption(QStringLiteral("Nr.: ") + QString::number(ui->grdNachrichten_0->Row())
            + QStringLiteral(" -> ") + ui->grdNachrichten_0->TextMatrix(ui->grdNachrichten_0->Row(), 7));
    };
    // Cuts the hits down to a range of positions and shows them. The positions count from 1 within
    // the current m_treffer, which is replaced by the part. With 120 hits, from 11 to 500, the
    // upper end becomes 120 and 110 hits remain; a later range then counts within those 110.
    const auto bereich = [this, zeileKlick] {
        if (!m_bereit)
            return;
        const qint32 anzahl = qint32(m_treffer.size());
        qint32 bis = platform::automation::toLong(K::ZahlAusText(ui->txtTrefferBis->Text()));
        // The upper end is limited to the number of hits and written back to the field, so the
        // user sees the range that was really used. Without the limit the loop below would read
        // past the end of m_treffer.
        if (bis > anzahl) {
            bis = anzahl;
            ui->txtTrefferBis->setText(QString::number(bis));
        }
        if (anzahl == 0)
            return;
        // A lower end of 0, a negative one or one that converts to 0 counts as 1, which keeps the
        // index i - 1 from going below zero. If it lies above the upper end, the loop does not run
        // and the list is shown empty.
        const qint32 von = std::max<qint32>(1, platform::automation::toLong(K::ZahlAusText(ui->txtTrefferVon->Text())));
        std::vector<qint32> teil;
        for (qint32 i = von; i <= bis; ++i)
            teil.push_back(m_treffer[size_t(i - 1)]);
        m_treffer = teil;
        NachrichtenAnzeigen();
        zeileKlick();
    };
    connect(ui->cmdVonBisAnzeigen, &CommandButton::Click, this, bereich);
    for (TextBox* feld : {ui->txtTrefferVon, ui->txtTrefferBis})
        connect(feld, &TextBox::KeyPress, this, [bereich](int& taste) {
            if (taste == 13)
                bereich();
        });
    connect(ui->cmdTrefferVerwerfen, &CommandButton::Click, this, [this] { ui->frmTreffer->setVisible(false); });
    connect(ui->grdNachrichten_0, &platform::ui::Grid::Click, this, zeileKlick);
    connect(ui->grdNachrichten_0, &platform::ui::Grid::DblClick, this, [this] { NachrichtÖffnen(); });
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this] {
        const int wert = ui->scrNachrichten->Value();
        // Rows() includes the heading row, so the bound equals the Max set for the scroll bar.
        // With 30 messages there are 31 rows and values up to 18 pass; row 18 is the last top row
        // that still fills all 13 visible lines. The grid and the markers beside it must move
        // together, hence both calls.
        if (m_bereit && wert < ui->grdNachrichten_0->Rows() - 13 + 1) {
            ui->grdNachrichten_0->setTopRow(wert);
            NachrichtenZeilenAnzeigen(wert);
        }
    });
    connect(ui->cmdDateienSuchen, &CommandButton::Click, this, [this] { DateienSuchen(); });
    // Changing the kind of file alters columns, table and server class at once. If the user
    // answers no, the old result stays on show until the next search.
    for (platform::ui::OptionButton* opt : {ui->optArt_0, ui->optArt_1})
        connect(opt, &platform::ui::OptionButton::Click, this, [this] {
            if (Meldung(QStringLiteral("Soll das Suchergebnis aktualisiert werden?"), Knöpfe::JaNein) == A::Ja)
                DateienSuchen();
        });
    connect(ui->grdDateien, &platform::ui::Grid::DblClick, this, [this] {
        const int zeile = ui->grdDateien->Row();
        const int spalte = ui->grdDateien->Col();
        // The number of the file is read from the last column, whatever the layout: index 9 for
        // the internal files, 10 for the others. DateienGridEinrichten therefore has to keep
        // "Nummer" last. A row without a number opens nothing.
        const QString nummer = ui->grdDateien->TextMatrix(zeile, ui->grdDateien->Cols() - 1);
        if (!nummer.isEmpty())
            D::DialogAufrufen(ui->optArt_0->Value() ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"),
                0,
                QStringLiteral(" -P:") + nummer);
        // Puts the cursor back on the cell that was double-clicked, using the position noted
        // before the dialog was called.
        ui->grdDateien->setCol(spalte);
        ui->grdDateien->setRow(zeile);
    });
    connect(ui->cmdDateienAktualisieren, &CommandButton::Click, this, [this] { AbholListeAktualisieren(); });
    connect(ui->cmdPositiveDateien, &CommandButton::Click, this, [this] { DateienAbholen(true); });
    connect(ui->cmdFehlerhafteDateien, &CommandButton::Click, this, [this] { DateienAbholen(false); });
    // Both folder buttons share one handler; feld is captured by value, so each button keeps its
    // own text field.
    for (auto [knopf, feld] : {std::pair {ui->cmdVerzeichnisPositiveDateien, ui->txtPositiveDateien},
             std::pair {ui->cmdAuswahlFehlerhafteDateien, ui->txtFehlerhafteDateien}})
        connect(knopf, &CommandButton::Click, this, [this, feld] {
            ordnerWählen(feld, QStringLiteral("Bitte wählen Sie den Ordner aus."));
            feld->setText(L::MitBackslash(feld->Text()));
            if (feld->Text().isEmpty())
                feld->setText(QStringLiteral("\\"));
        });
}

// Single point where the searches get their server object, so they all pass the same second
// argument.
ObjectRef frmDialog::suchObjekt(const QString& klasse)
{
    return D::ServerObjektErzeugen(klasse, Variant(true));
}

// Puts the message grid back to its headings and hides the direction labels and status shapes,
// which are separate controls lying outside the grid's own contents and would otherwise still show
// the previous result. The configured EinrichtungsTyp appears in the two number headings.
void frmDialog::NachrichtenGridEinrichten()
{
    const QString typ = D::KonfigWert(QStringLiteral("EinrichtungsTyp"));
    D::GridInitialisieren(ui->grdNachrichten_0,
        {QString(),
            QStringLiteral("Typ"),
            QStringLiteral("erstellt/verändert"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("Von"),
            QStringLiteral("Nach"),
            QStringLiteral("VKZ"),
            QStringLiteral("Kostenträger"),
            QStringLiteral("KV-Nr"),
            QStringLiteral("RechnungsNr(") + typ + QLatin1Char(')'),
            QStringLiteral("BelegnNr(") + typ + QLatin1Char(')'),
            QStringLiteral("Name"),
            QStringLiteral("Vorname")});
    // There are 13 such controls, numbered 0 to 12, one for each visible line. The same 13 recurs
    // in the scroll bar limits and in NachrichtenZeilenAnzeigen and has to change everywhere
    // together.
    for (int i = 0; i < 13; ++i) {
        static_cast<QWidget*>(platform::ui::controlAt(this, QStringLiteral("lblNachrichtRichtung"), i))
            ->setVisible(false);
        static_cast<QWidget*>(platform::ui::controlAt(this, QStringLiteral("shpNachricht"), i))->setVisible(false);
    }
    ui->lblInfotext->setCaption(QString());
}

// Builds the WHERE and ORDER BY text from the search fields. An empty result means that no
// procedure or no client is selected, and the caller must then not search at all, since an empty
// condition would carry no restriction to the client. Typed values go through SQLText,
// SQLLikeMuster or SQLDatum before they enter the text.
QString frmDialog::NachrichtenBedingung()
{
    const auto* v = aktuellesVerfahren();
    if (!v)
        return {};
    const bool kh = v->krankenhaus();
    const QString ik = gewählterMandantIK(0);
    if (ik.isEmpty()) {
        // A typed text is no client: the search runs for a client the user may see only.
        Meldung(QStringLiteral("Bitte wählen Sie einen Mandanten aus der Liste aus."), Knöpfe::Ausrufezeichen);
        return {};
    }
    QStringList teile;
    const QString nummer = ui->txtRechnungsNummerSuchen->Text().trimmed();
    const QString modus = ui->lblAufnahmeNummerEnthält->Caption();
    // Compares one column with the typed number in the mode shown by the label. For 123, gleich
    // finds exactly 123, enthält builds a pattern with % on both sides and so also finds 41235,
    // and von/bis uses the second field as the upper end.
    const auto vergleich = [&](const QString& feld) {
        if (modus == QLatin1String("gleich"))
            return feld + QStringLiteral(" = ") + D::SQLText(nummer);
        if (modus == QLatin1String("von/bis"))
            return feld + QStringLiteral(" BETWEEN ") + D::SQLText(nummer) + QStringLiteral(" AND ")
                + D::SQLText(ui->txtRechnungsNummerSuchenBis->Text().trimmed());
        return feld + QStringLiteral(" LIKE ") + D::SQLLikeMuster(nummer, QStringLiteral("%"), QStringLiteral("%"));
    };
    // For a hospital the number and the client belong to the case, not to the message, so both are
    // tested in a subquery on FallKH. The client condition is added even when no number was typed.
    if (kh) {
        QString fall = QStringLiteral("FallKH.Nummer = Nachricht.FallNr");
        if (!nummer.isEmpty())
            fall += QStringLiteral(" AND ") + vergleich(QStringLiteral("FallKH.FallNrKH"));
        fall += QStringLiteral(" AND FallKH.IKKH = ") + D::SQLText(ik);
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKH WHERE ") + fall + QLatin1Char(')');
    } else {
        // The typed number may stand in any of four columns. The brackets around the OR chain are
        // needed: without them the AND with the client would bind to the last column alone, and
        // the other three would find messages of other clients.
        if (!nummer.isEmpty()) {
            QStringList spalten;
            for (const char* s :
                {"RechnungsNrIntern", "RechnungsNrExtern", "EinzelRechnungsNrExtern", "EinzelRechnungsNrIntern"})
                spalten << vergleich(QString::fromUtf8(s));
            teile << QLatin1Char('(') + spalten.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        teile << QStringLiteral("LeistungsErbringerIK = ") + D::SQLText(ik);
    }
    const auto von = datum(ui->txtVerarbeitungVon_0->Text());
    const auto bis = datum(ui->txtVerarbeitungBis_0->Text());
    // The period applies when both dates are valid; with one of them missing the search runs
    // without any period.
    if (von && bis) {
        QString zeitraum = QStringLiteral("Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
            + D::SQLDatum(*bis) + QStringLiteral(" AND NachrichtStatus = 'S'");
        if (kh)
            teile << zeitraum;
        else
            teile << QStringLiteral("EXISTS (SELECT * FROM Nachricht WHERE Nachricht.Nummer = ")
                    + QString::fromUtf8(v->zusatzTabelle) + QStringLiteral(".NachrichtNr AND Nachricht.")
                    + zeitraum.replace(
                        QStringLiteral(" AND NachrichtStatus"), QStringLiteral(" AND Nachricht.NachrichtStatus"))
                    + QLatin1Char(')');
    }
    // teile holds at least the client condition at this point, so WHERE is always followed by
    // something. Hospital messages come in descending order of Eingelesen, the others by client
    // and then descending message number.
    return QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "))
        + (kh ? QStringLiteral(" ORDER BY Eingelesen DESC")
              : QStringLiteral(" ORDER BY LeistungsErbringerIK, NachrichtNr DESC"));
}

// Runs the message search. Without a list the condition comes from the search fields; with a list
// of numbers exactly those messages are read and the fields for number and period are ignored. The
// numbers found go to m_treffer, from which NachrichtenAnzeigen later builds the grid.
void frmDialog::NachrichtenUebersicht(const Variant& liste)
{
    if (ui->cmbMandant_0->Text() == QLatin1String("<alle Mandanten>")) {
        Meldung(QStringLiteral("Nachrichtenübersicht für <all Mandaten> nicht zulässig!"));
        return;
    }
    try {
        // Stays false until hits exist. The early returns, an empty result and an error all leave
        // it so, and the scroll bar and the range buttons then do nothing with the emptied list.
        m_bereit = false;
        NachrichtenGridEinrichten();
        D::BeschäftigtAnzeigen(true);
        m_treffer.clear();
        m_zeilen = Variant();
        const auto* v = aktuellesVerfahren();
        if (!v) {
            // Each way out of this block has to switch the busy display off again, including the
            // early returns and the handler below.
            D::BeschäftigtAnzeigen(false);
            return;
        }
        const bool kh = v->krankenhaus();
        if (kh)
            ui->lblRechnungsnummer->setCaption(QStringLiteral("Fallnummer"));
        const ObjectRef objekt = suchObjekt(kh ? QStringLiteral("Nachricht") : QString::fromUtf8(v->zusatzKlasse));
        // The order of the fields matters: the loop below takes the message number from position 0
        // and, outside hospitals, the client from position 1.
        const Variant felder
            = kh ? workstation::feldListe({"Nummer"}) : workstation::feldListe({"NachrichtNr", "LeistungsErbringerIK"});
        QString bedingung;
        if (liste.isMissing() || liste.isEmpty()) {
            bedingung = NachrichtenBedingung();
            if (bedingung.isEmpty()) {
                D::BeschäftigtAnzeigen(false);
                return;
            }
        } else {
            bedingung = (kh ? QStringLiteral("WHERE Nummer IN ") : QStringLiteral("WHERE NachrichtNr IN "))
                + L::Werteliste(liste);
        }
        const auto zeilen = workstation::satzZeilen(
            platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
        const QString ik = gewählterMandantIK(0);
        for (const auto& zeile : zeilen) {
            if (zeile.empty())
                continue;
            // Outside hospitals a row counts when its client equals the selected one. This matters
            // above all for a list passed in, whose condition names message numbers but no client.
            // The text is trimmed first, so padding from the database does not make equal values
            // differ.
            if (!kh && (zeile.size() < 2 || platform::automation::toText(zeile[1]).trimmed() != ik))
                continue;
            m_treffer.push_back(platform::automation::toLong(zeile[0]));
        }
        ui->frmNachrichten->setCaption(QString::number(zeilen.size()) + QStringLiteral(" Nachrichten gefunden"));
        if (!m_treffer.empty()) {
            ui->txtTrefferVon->setText(QStringLiteral("1"));
            ui->txtTrefferBis->setText(QString::number(m_treffer.size()));
            ui->lblTreffer->setCaption(QString::number(m_treffer.size()) + QStringLiteral(" Nachrichten"));
            // Up to 50 hits are listed at once. From 51 on the panel appears first and the user
            // chooses all of them, a range or none, because filling the grid is the costly part.
            if (m_treffer.size() > 50) {
                ui->frmTreffer->setVisible(true);
                ui->frmTreffer->raise();
                ui->cmdAlleTrefferAnzeigen->setFocus();
            } else {
                NachrichtenAnzeigen();
            }
            // Set in the panel case too, since the buttons of the panel check it before they act.
            m_bereit = true;
        } else {
            ui->lblTreffer->setCaption(QStringLiteral("0 Nachrichten"));
        }
        D::BeschäftigtAnzeigen(false);
    } catch (const AutomationError& f) {
        D::BeschäftigtAnzeigen(false);
        Meldung(QStringLiteral("Modul:\tNachrichtenUebersicht\r\nFehler:\t") + QString::number(f.number())
            + QStringLiteral("\r\n\t") + f.description());
    }
}

// Fills the grid from m_treffer and keeps the rows and their notes in m_zeilen and m_notizen for
// scrolling and opening. It can be called again at any time with a shortened m_treffer, as the
// range selection does.
void frmDialog::NachrichtenAnzeigen()
{
    namespace N = framework::messagelist::kalVORITesDialogNachrichten;
    // While the grid is being filled, scroll events must not draw markers from rows that belong to
    // the previous list.
    m_bereit = false;
    D::BeschäftigtAnzeigen(true);
    ui->frmTreffer->setVisible(false);
    platform::ui::Grid* grid = ui->grdNachrichten_0;
    N::NachrichtenListeEinrichten(grid, 1);
    const int n = int(m_treffer.size());
    ui->scrNachrichten->setVisible(n > 13);
    if (n > 13) {
        ui->scrNachrichten->setMin(1);
        // The highest top row that still fills the 13 lines: with 20 hits it is 8, which shows the
        // rows 8 to 20.
        ui->scrNachrichten->setMax(n - 13 + 1);
    }
    ui->prgFortschritt->setVisible(true);
    Variant liste(SafeArray(0, 0));
    for (qint32 nr : m_treffer)
        D::ElementAnhängen(liste, Variant(nr));
    if (n == 0)
        D::ElementAnhängen(liste, Variant());
    N::DateiNachrichtenListe(liste);
    N::ListenFüllung f;
    Variant notizen;
    // The filling writes the notes through this pointer to the local variable, so they can be
    // taken over into m_notizen only after the call. With no hits the call is skipped and
    // m_notizen becomes empty, which drops the notes of the list before.
    f.bearbeitungsInfo = &notizen;
    m_zeilen = n > 0 ? N::NachrichtenListeFüllen(grid, liste, false, 0, f) : Variant();
    m_notizen = notizen;
    // The rows are counted from 1, so the upper bound is also their number; a result that is no
    // array counts as 0.
    const int zeilen = m_zeilen.isArray() ? m_zeilen.asArray().upperBound() : 0;
    ui->frmNachrichten->setCaption(QStringLiteral("Es")
        + (zeilen == 1 ? QStringLiteral(" wurde ") : QStringLiteral(" wurden ")) + QString::number(zeilen)
        + (zeilen == 1 ? QStringLiteral(" Nachricht gefunden.") : QStringLiteral(" Nachrichten gefunden ")));
    // Done before m_bereit is set again, so that a Change event from this line is ignored. The
    // markers are drawn once, further down, when the grid stands on its first row.
    ui->scrNachrichten->setValue(1);
    m_bereit = true;
    if (grid->Rows() > 1)
        grid->setRow(1);
    NachrichtenZeilenAnzeigen(grid->TopRow());
    ui->prgFortschritt->setVisible(false);
    D::BeschäftigtAnzeigen(false);
}

// Redraws the 13 marker lines beside the grid for the data rows starting at oben. The controls
// stay in place and merely get new contents, so each scroll step has to call this. Without rows it
// returns at once and touches nothing.
void frmDialog::NachrichtenZeilenAnzeigen(int oben)
{
    if (!m_zeilen.isArray() || m_zeilen.asArray().upperBound() < 1)
        return;
    const SafeArray& zeilen = m_zeilen.asArray();
    const int anzahl = zeilen.upperBound();
    ui->scrNachrichten->setVisible(anzahl >= 13);
    if (anzahl >= 13) {
        ui->scrNachrichten->setMin(1);
        ui->scrNachrichten->setMax(anzahl - 13 + 1);
        // When the call comes from the scroll bar itself, this writes back the value it already
        // has.
        ui->scrNachrichten->setValue(std::max(1, oben));
    }
    // Reads one element of a row and gives an empty value if the row is no array or is too short,
    // so rows of different lengths need no further checks below.
    const auto feld = [](const Variant& satz, qint32 i) {
        return satz.isArray() && i <= satz.asArray().upperBound() ? satz.asArray().at(i) : Variant();
    };
    for (int i = 0; i < 13; ++i) {
        auto* richtung = static_cast<platform::ui::Label*>(
            platform::ui::controlAt(this, QStringLiteral("lblNachrichtRichtung"), i));
        auto* status
            = static_cast<platform::ui::Shape*>(platform::ui::controlAt(this, QStringLiteral("shpNachricht"), i));
        auto* mit
            = static_cast<QWidget*>(platform::ui::controlAt(this, QStringLiteral("imgNotizNachrichtVorhanden"), i));
        auto* ohne = static_cast<QWidget*>(
            platform::ui::controlAt(this, QStringLiteral("imgNotizNachrichtNichtVorhanden"), i));
        // All four markers are hidden first, so a line past the end of the list stays blank when
        // the loop continues early.
        richtung->setVisible(false);
        status->setVisible(false);
        mit->setVisible(false);
        ohne->setVisible(false);
        const int d = std::max(1, oben) + i;
        if (d > anzahl)
            continue;
        const Variant& satz = zeilen.at(d);
        richtung->setVisible(true);
        status->setVisible(true);
        if (const Variant farbe = feld(satz, 16); !farbe.isEmpty() && !farbe.isNull())
            status->setFillColor(platform::automation::toLong(farbe));
        richtung->setCaption(platform::automation::toText(feld(satz, 15)));
        if (const Variant farbe = feld(satz, 18); !farbe.isEmpty() && !farbe.isNull())
            richtung->setForeColor(quint32(platform::automation::toLong(farbe)));
        // Notes and rows are matched by the same index d, so both arrays must stay in the order in
        // which they were filled together.
        const Variant notiz
            = m_notizen.isArray() && d <= m_notizen.asArray().upperBound() ? m_notizen.asArray().at(d) : Variant();
        // A note exists if the entry reaches element 2 and that element is neither blank nor "0".
        // Missing, short or unset entries show the symbol for "no note".
        const bool mitNotiz = notiz.isArray() && notiz.asArray().upperBound() >= 2
            && !platform::automation::toText(notiz.asArray().at(2)).isEmpty()
            && platform::automation::toText(notiz.asArray().at(2)) != QLatin1String("0");
        (mitNotiz ? mit : ohne)->setVisible(true);
    }
}

// Opens the message of the current row in the dialog that its type calls for. It works in display
// mode only; in other modes the double click has no effect.
void frmDialog::NachrichtÖffnen()
{
    if (framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus != framework::dialog::kalVORITesVorgabe::Anzeigen)
        return;
    platform::ui::Grid* grid = ui->grdNachrichten_0;
    grid->setCol(0);
    const int zeile = grid->Row();
    // Excludes the heading row, unfilled lines and rows that have no counterpart in m_zeilen. The
    // grid row serves directly as index there, so grid and array must keep the same order.
    if (grid->TextMatrix(zeile, 0).isEmpty() || !m_zeilen.isArray() || zeile > m_zeilen.asArray().upperBound()
        || zeile < 1)
        return;
    const Variant& satz = m_zeilen.asArray().at(zeile);
    // Element 17 holds the message number and element 4 the key of the dialog, so a shorter row
    // cannot be opened.
    if (!satz.isArray() || satz.asArray().upperBound() < 17)
        return;
    const qint32 nummer
        = platform::automation::toLong(K::ZahlAusText(platform::automation::toText(satz.asArray().at(17))));
    if (nummer == 0)
        return;
    QString schlüssel = platform::automation::toText(satz.asArray().at(4));
    // The key FEHL is not used as it stands but is replaced by FEHL302 before the dialog is
    // called; all other keys go through unchanged.
    if (schlüssel == QLatin1String("FEHL"))
        schlüssel = QStringLiteral("FEHL302");
    // The number is passed twice, as an argument and in the parameter text; for 4711 that text is
    // "-P:-N4711".
    D::DialogAufrufen(schlüssel, nummer, QStringLiteral("-P:-N") + QString::number(nummer));
}

// Sets the headings for the chosen kind of file. They must follow the field order in
// DateienSuchen, moved one column to the right, because column 0 takes the running number.
void frmDialog::DateienGridEinrichten()
{
    const bool intern = ui->optArt_0->Value();
    const QStringList titel = intern ? QStringList {QString(),
                                  QStringLiteral("Absender IK"),
                                  QStringLiteral("Nachrichten"),
                                  QStringLiteral("Fehler"),
                                  QStringLiteral("Ok"),
                                  QStringLiteral("Name"),
                                  QStringLiteral("Verzeichnis"),
                                  QStringLiteral("Bereitstellung"),
                                  QStringLiteral("Eingelesen"),
                                  QStringLiteral("Nummer")}
                                     : QStringList {QString(),
                                         QStringLiteral("EmpfängerIK"),
                                         QStringLiteral("gesamt"),
                                         QStringLiteral("Fehler"),
                                         QStringLiteral("Ok"),
                                         QStringLiteral("Dateiname"),
                                         QStringLiteral("Richtung"),
                                         QStringLiteral("Übertragung"),
                                         QStringLiteral("Verzeichnis"),
                                         QStringLiteral("Bereitstellung"),
                                         QStringLiteral("Nummer")};
    D::GridInitialisieren(ui->grdDateien, titel);
}

// Lists the files of the period for the chosen kind and client. Both dates are required; if one is
// missing or invalid the method returns before the grid is reset, so the earlier result stays
// visible.
void frmDialog::DateienSuchen()
{
    const auto von = datum(ui->txtVerarbeitungVon_1->Text());
    const auto bis = datum(ui->txtVerarbeitungBis_1->Text());
    if (!von || !bis)
        return;
    const bool intern = ui->optArt_0->Value();
    DateienGridEinrichten();
    // With the first entry or none selected, m_leistungserbringerIK keeps its earlier value, and
    // the search uses that.
    if (ui->cmbMandant_1->ListIndex() > 0) {
        const QString ik = gewählterMandantIK(1);
        if (!ik.isEmpty())
            m_leistungserbringerIK = ik;
    }
    const auto* v = aktuellesVerfahren();
    if (!v)
        return;
    const QString tabelle
        = intern ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKommunikationsPartner");
    const QString enthält = L::LeistungserbringerBedingung(*v, D::SQLText(m_leistungserbringerIK), tabelle);
    const QString bedingung = QStringLiteral("WHERE Bereitstellung BETWEEN ") + D::SQLDatum(*von)
        + QStringLiteral(" AND ") + D::SQLDatum(*bis) + QStringLiteral(" AND ") + enthält;
    try {
        // The server class and the table have different names for the external files,
        // DateiKomPartner against DateiKommunikationsPartner, so tabelle cannot be reused here.
        const ObjectRef objekt
            = suchObjekt(intern ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
        // The first 9 or 10 fields are shown in this order. The external list reads two more, Name
        // and EinspielungBeginn, at positions 10 and 11; they get no column and serve as fallbacks
        // in the loop below. Inserting a field moves all the positions tested there.
        const Variant felder = intern ? workstation::feldListe({"EigentümerIK",
                                   "AnzahlNachrichten",
                                   "AnzahlNachrichtenFehler",
                                   "AnzahlNachrichtenOk",
                                   "Name",
                                   "Verzeichnis",
                                   "Bereitstellung",
                                   "EinspielungBeginn",
                                   "Nummer"})
                                      : workstation::feldListe({"EmpfängerIK",
                                          "AnzahlNachrichten",
                                          "AnzahlNachrichtenFehler",
                                          "AnzahlNachrichtenOk",
                                          "PhysischerDateiName",
                                          "Richtung",
                                          "ÜbertragungBeginn",
                                          "Verzeichnis",
                                          "Bereitstellung",
                                          "Nummer",
                                          "Name",
                                          "EinspielungBeginn"});
        const auto zeilen = workstation::satzZeilen(
            platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
        int r = 0;
        for (const auto& zeile : zeilen) {
            ++r;
            // The grid grows one row at a time as needed; row 0 holds the headings, so data row r
            // needs r + 1 rows.
            if (ui->grdDateien->Rows() <= r)
                ui->grdDateien->setRows(r + 1);
            D::GridZelleSetzen(ui->grdDateien, 0, r, QString::number(r));
            const int spalten = intern ? 9 : 10;
            for (int s = 0; s < spalten && s < int(zeile.size()); ++s) {
                QString text = zellText(zeile[size_t(s)]);
                // Only the external list is reworked: the partner's name is added to the IK, an
                // empty physical file name gives way to Name, E and S are written out while other
                // directions stay as read, and an empty start of transmission gives way to
                // EinspielungBeginn.
                if (!intern) {
                    if (s == 0)
                        text = text + QStringLiteral("; ") + partnerName(text);
                    else if (s == 4 && text.isEmpty() && zeile.size() > 10)
                        text = zellText(zeile[10]);
                    else if (s == 5)
                        text = text == QLatin1String("E") ? QStringLiteral("Empfangen")
                            : text == QLatin1String("S")  ? QStringLiteral("Senden")
                                                          : text;
                    else if (s == 6 && text.isEmpty() && zeile.size() > 11)
                        text = zellText(zeile[11]);
                }
                D::GridZelleSetzen(ui->grdDateien, s + 1, r, text);
            }
        }
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
    }
}

// Reads the files waiting to be fetched and spreads them over the two lists. A user with rights
// for several clients gets a notice instead, and the lists are left as they are.
void frmDialog::AbholListeAktualisieren()
{
    if (MehrereMandanten()) {
        HinweisEinblenden(
            QStringLiteral("Achtung, Benutzer hat Berechtigungen für mehr als einen Mandanten. Abholen von "
                           "Daten nicht möglich!"),
            6);
        return;
    }
    // Each refresh shows the server's list anew instead of adding it to the shown one.
    ui->lstPositiveDateien->Clear();
    ui->lstFehlerhafteDateien->Clear();
    try {
        const Variant nummern
            = platform::automation::callMethod(D::Sitzung, QStringLiteral("AbholListe"), {Variant(QString())});
        const QString liste = L::Werteliste(nummern, true);
        // Nothing to fetch: returning here also avoids a query with an IN that has no values. Both
        // lists are already cleared and stay empty.
        if (liste.isEmpty())
            return;
        const ObjectRef datei = suchObjekt(QStringLiteral("DateiAnIP"));
        const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(datei,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"Nummer", "Typ", "NameKHV"}),
                Variant(QStringLiteral("WHERE Nummer IN ") + liste)}));
        for (const auto& zeile : zeilen) {
            if (zeile.size() < 3)
                continue;
            // Type "O" goes to the positive files and every other type to the faulty ones, so an
            // unknown type still shows up somewhere.
            platform::ui::ListBox* ziel = platform::automation::toText(zeile[1]) == QLatin1String("O")
                ? ui->lstPositiveDateien
                : ui->lstFehlerhafteDateien;
            ziel->AddItem(platform::automation::toText(zeile[2]));
            // The file number is attached to the entry because DateienAbholen asks the server by
            // number, not by name. NewIndex refers to the entry just added, so it has to be read
            // before the next AddItem.
            ziel->setItemData(ziel->NewIndex(), platform::automation::toLong(zeile[0]));
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateilisten lesen"));
        // After an error both lists are emptied, so that a partly read list is not taken for the
        // complete one.
        ui->lstPositiveDateien->Clear();
        ui->lstFehlerhafteDateien->Clear();
    }
}

// Fetches every file of one list into its folder. For each file the order is check the name,
// fetch, write, confirm; a failure is noted in abgewiesen and the loop goes on with the next file.
// The messages appear together at the end.
void frmDialog::DateienAbholen(bool positiv)
{
    if (MehrereMandanten()) {
        HinweisEinblenden(
            QStringLiteral("Achtung, Benutzer hat Berechtigungen für mehr als einen Mandanten. Abholen von "
                           "Daten nicht möglich!"),
            6);
        return;
    }
    platform::ui::TextBox* ordnerFeld = positiv ? ui->txtPositiveDateien : ui->txtFehlerhafteDateien;
    platform::ui::TextBox* endungFeld = positiv ? ui->txtDateiEndungPositiv : ui->txtDateiEndungFehlerhaft;
    platform::ui::ListBox* liste = positiv ? ui->lstPositiveDateien : ui->lstFehlerhafteDateien;
    if (ordnerFeld->Text().trimmed().isEmpty())
        ordnerFeld->setText(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")));
    // File names are appended to the folder directly, so the separator has to be in place before
    // ordner is read.
    ordnerFeld->setText(L::MitBackslash(ordnerFeld->Text()));
    const QString ordner = ordnerFeld->Text();
    QString endung = endungFeld->Text().trimmed();
    // The dot is added when the file name is put together, so a typed ".txt" is reduced to "txt";
    // otherwise the result would have two dots.
    if (endung.startsWith(QLatin1Char('.'))) {
        endung = endung.mid(1);
        endungFeld->setText(endung);
    }
    // The extension is tested by the same rules as a server name, by way of the made-up name "x."
    // plus the extension. It is part of the final file name, so checking the server's name alone
    // would not cover it. An error here refuses each file in the loop.
    const QString endungFehler = endung.isEmpty() ? QString() : L::ServerNameFehler(QStringLiteral("x.") + endung);
    // The folder is checked first, before the server hands out any file.
    if (const QString fehler = framework::base::DateiAusgabe::OrdnerFehler(platform::os::nativePath(ordner));
        !fehler.isEmpty() && liste->ListCount() > 0) {
        Meldung(QStringLiteral("Nicht alle Dateien konnten abgeholt werden:\r\n\r\n") + fehler, Knöpfe::Ausrufezeichen);
        return;
    }
    QStringList abgewiesen;
    // Each file stays unconfirmed until written, so a dialog that dies before loses none.
    const auto mitBestätigung = [](bool ein) {
        platform::automation::letProperty(D::Sitzung, QStringLiteral("AbholenMitBestätigung"), Variant(ein));
    };
    // Has to be set before the first fetch. If that fails, nothing has been fetched yet and the
    // method stops. With an empty list the server's setting is left alone here and at the end.
    if (liste->ListCount() > 0)
        try {
            mitBestätigung(true);
        } catch (const AutomationError& f) {
            Meldung(QStringLiteral("Nicht alle Dateien konnten abgeholt werden:\r\n\r\n") + f.description(),
                Knöpfe::Ausrufezeichen);
            return;
        }
    for (int i = 0; i < liste->ListCount(); ++i) {
        const QString name = liste->List(i);
        // Names come from the server: a name that leaves the folder or names a program is refused.
        QString fehler = L::ServerNameFehler(name);
        if (fehler.isEmpty() && !endungFehler.isEmpty())
            fehler = endungFehler;
        if (!fehler.isEmpty()) {
            abgewiesen << fehler;
            // A refused file is not requested at all, so it is neither written nor confirmed.
            continue;
        }
        const Variant nummer = liste->ItemData(i);
        platform::automation::Args args {nummer, Variant(name), Variant(QString())};
        // Arguments 1 and 2 can be changed by the server. The order text comes back in argument 2.
        // A name changed in argument 1 is not read: the file is written under the name that was
        // checked above.
        args.markByRef(1);
        args.markByRef(2);
        QString inhalt;
        try {
            inhalt = platform::automation::toText(platform::automation::invoke(
                D::Sitzung, QStringLiteral("DateiAbholen"), platform::automation::InvokeKind::Method, args));
        } catch (const AutomationError& f) {
            abgewiesen << f.description();
            continue;
        }
        const QString auftragsText = platform::automation::toText(args.positional[2]);
        try {
            // With an extension, one file is written as name.extension and the order text is not
            // stored. Without one, the file keeps its name and a non-empty order text goes beside
            // it as name.AUF, written first.
            if (!endung.isEmpty()) {
                dateiSchreiben(ordner + name + QLatin1Char('.') + endung, inhalt);
            } else {
                if (!auftragsText.isEmpty())
                    dateiSchreiben(ordner + name + QStringLiteral(".AUF"), auftragsText);
                try {
                    dateiSchreiben(ordner + name, inhalt);
                } catch (const AutomationError&) {
                    // An order file without its file would be taken up alone.
                    if (!auftragsText.isEmpty())
                        QFile::remove(platform::os::nativePath(ordner + name + QStringLiteral(".AUF")));
                    // Passed on to the outer handler, which hands the file back to the server and
                    // notes the error.
                    throw;
                }
            }
        } catch (const AutomationError& f) {
            // A file that cannot be written is handed back, not counted as fetched (a full disk
            // would lose it).
            abgewiesen << framework::base::DateiAusgabe::AbgeholteDateiZurückgeben(f.description(), name, [&] {
                platform::automation::callMethod(D::Sitzung, QStringLiteral("DateiZurückgeben"), {nummer});
            });
            continue;
        }
        // Confirmed only now, after all writing has succeeded. An error in confirming is reported
        // like the others, though the file is already in the folder.
        if (const QString fehler = framework::base::DateiAusgabe::AbgeholteDateiBestätigen(name,
                [&] {
                    platform::automation::callMethod(D::Sitzung, QStringLiteral("DateiAbholenBestätigen"), {nummer});
                });
            !fehler.isEmpty())
            abgewiesen << fehler;
    }
    if (liste->ListCount() > 0)
        try {
            mitBestätigung(false);
        } catch (const AutomationError& fehler) {
            // Only the fetches of this object follow its setting; the next fetch sets it again.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Bestätigung zurücksetzen"));
        }
    if (!abgewiesen.isEmpty())
        Meldung(QStringLiteral("Nicht alle Dateien konnten abgeholt werden:\r\n\r\n")
                + abgewiesen.join(QStringLiteral("\r\n")),
            Knöpfe::Ausrufezeichen);
    // Reads the lists again from the server, so they show what is still waiting after this run,
    // including files that were refused above.
    AbholListeAktualisieren();
}
