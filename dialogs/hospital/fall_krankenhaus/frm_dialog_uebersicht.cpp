// SPDX-License-Identifier: GPL-3.0-or-later
// The message overview of the case: the query of the case's messages, the hit limit, the grid
// filled by the shared message list, the markers beside it, scrolling and the selection of a
// row with its files, errors and info text.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenhaus/markierungs_leiste.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/gemerkte_zahl_texte.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_error.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/screen.h"

#include <QHeaderView>

#include <cmath>

namespace fallkh
{

namespace
{

/// A row's label "Nr: " + its row, shared by the rows of every case (GUI thread only).
QString zeilenBeschriftung(int zeile)
{
    // The static cache is built on the first call and kept, so filling the list again reuses the
    // texts. Row 5 gives "Nr: 5".
    static framework::base::GemerkteZahlTexte texte(QStringLiteral("Nr: "));
    return texte.text(zeile);
}

// Names a column of the overview query as a pair of table and column: spalte("Nummer") gives
// {"Nachricht", "Nummer"}.
Variant spalte(const char* feld)
{
    return Variant(SafeArray::of({Variant(QStringLiteral("Nachricht")), Variant(QString::fromUtf8(feld))}));
}

/// The numbers of a message type's variants as a quoted SQL list member each.
QStringList variantenDesTyps(const QString& verfahren, const QString& typ)
{
    QStringList l;
    // The key with the procedure in front is tried first, the bare type second: "PKV 301.PMEL",
    // then "PMEL".
    for (const QString& schlüssel : {verfahren + QLatin1Char('.') + typ, typ}) {
        try {
            const Variant zeile = T::NachrichtenTypHolen(Variant(schlüssel));
            // The variants sit in element 7. A row too short to have it counts as no answer, and
            // the next key gets its turn.
            if (!zeile.isArray() || zeile.asArray().upperBound() < 7)
                continue;
            const Variant v = zeile.asArray().at(7);
            // Index 0 is skipped even if the array starts there, and entries that are not numeric
            // are left out.
            if (v.isArray())
                for (qint32 i = std::max(1, v.asArray().lowerBound()); i <= v.asArray().upperBound(); ++i)
                    if (v.asArray().at(i).isNumeric())
                        l << D::SQLText(QString::number(platform::automation::toLong(v.asArray().at(i))));
            // The first key that yields a number wins; the lists of both keys are not merged.
            if (!l.isEmpty())
                return l;
        } catch (const platform::automation::AutomationError& fehler) {
            // An unknown type excludes nothing.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentyp lesen"));
        }
    }
    // Reached with an empty list when neither key gave a number. The caller must then drop its NOT
    // IN condition, as there would be nothing to put in the brackets.
    return l;
}

} // namespace

// Creates the overview state, the marker strip and the limit frame, and connects the events of the
// tab. It has to run before the other overview methods, because they use m_übersicht and
// m_markierungen without checking them.
void frmDialog::übersichtVerbinden()
{
    using platform::ui::CommandButton;
    m_übersicht = std::make_unique<ÜbersichtsZustand>();
    m_übersicht->aktualisieren = [this] { NachrichtenUebersicht(); };
    NachrichtNummerDerZeile = [this](int zeile) { return m_übersicht->Nummer(zeile); };
    // The form's progress bar, which the message list drives while it fills.
    if (!findChild<platform::ui::ProgressBar*>(QStringLiteral("prgFortschritt"))) {
        // NachrichtenEintragen looks this bar up by its object name and uses it unchecked, so a
        // bar of that name must exist before the first fill.
        auto* p = new platform::ui::ProgressBar(ui->centralwidget);
        p->setObjectName(QStringLiteral("prgFortschritt"));
        p->setGeometry(340, 584, 300, 12);
        p->hide();
    }
    m_markierungen = new MarkierungsLeiste(ui->grdNachrichten, ui->grdNachrichten->parentWidget());
    m_markierungen->setObjectName(QStringLiteral("picMarkierungen"));
    m_markierungen->setGeometry(4, ui->grdNachrichten->y(), 44, ui->grdNachrichten->height());
    // While the list is being filled the strip gets empty marks, so a repaint in between does not
    // read rows that are only half there.
    m_markierungen->markierung
        = [this](int zeile) { return m_übersicht->listeBereit ? m_übersicht->Markierung(zeile) : ZeilenMarkierung {}; };

    // The frame of the hit-limit setting, outside the tabs.
    m_frmÜbersicht = new platform::ui::Frame(ui->centralwidget);
    m_frmÜbersicht->setObjectName(QStringLiteral("frmÜbersicht"));
    m_frmÜbersicht->setCaption(QStringLiteral("Nachrichtenübersicht"));
    m_frmÜbersicht->setGeometry(250, 230, 330, 150);
    auto* erklärung = new platform::ui::Label(m_frmÜbersicht);
    erklärung->setObjectName(QStringLiteral("lblÜbersicht"));
    erklärung->setWordWrap(true);
    erklärung->setCaption(QStringLiteral(
        "Dieser Wert gibt an, bis zu wievielen Nachrichten, die Nachrichtenübersicht ohne Nachfrage angezeigt wird. "
        "Sind mehr Nachrichten vorhanden, erfolgt eine Fragebox, welcher Bereich angezeigt werden soll."));
    erklärung->setGeometry(10, 20, 310, 76);
    auto* eingabe = new platform::ui::TextBox(m_frmÜbersicht);
    // trefferKnopf and grenzeÜbernehmen find the field by this name; changing it here alone would
    // leave them with a null pointer.
    eingabe->setObjectName(QStringLiteral("txtÜbersicht"));
    // Three characters keep the typed limit at 999 or below.
    eingabe->setMaxLength(3);
    eingabe->setGeometry(10, 112, 60, 22);
    auto* übernehmen = new CommandButton(m_frmÜbersicht);
    übernehmen->setObjectName(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"));
    übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    übernehmen->setGeometry(160, 110, 110, 24);
    auto* verwerfen = new CommandButton(m_frmÜbersicht);
    verwerfen->setObjectName(QStringLiteral("cmdNachrichtenÜbersichtVerwerfen"));
    verwerfen->setCaption(QStringLiteral("X"));
    verwerfen->setGeometry(280, 110, 30, 24);
    // A Qt child widget does not paint its own background by default. These two frames lie over
    // other controls, which would otherwise show through.
    m_frmÜbersicht->setAutoFillBackground(true);
    m_frmÜbersicht->hide();
    ui->frmTreffer->setAutoFillBackground(true);
    connect(übernehmen, &CommandButton::Click, this, [this] { grenzeÜbernehmen(); });
    connect(verwerfen, &CommandButton::Click, this, [this] { m_frmÜbersicht->hide(); });
    // Enter takes the limit, Escape leaves it; every other key is typing.
    connect(eingabe, &platform::ui::TextBox::KeyDown, this, [this](int& taste, int) {
        if (taste == platform::ui::KeyCode::Return)
            grenzeÜbernehmen();
        else if (taste == platform::ui::KeyCode::Escape)
            m_frmÜbersicht->hide();
    });
    // The menu entry takes the same path as the fourth button of the hit-limit frame, which opens
    // the limit setting.
    platform::ui::AktionVerbinden(ui->mnuTrefferGrenze, this, [this] { trefferKnopf(3); });

    // The hit-limit frame.
    const std::array<CommandButton*, 4> treffer {
        ui->cmdTreffer_0, ui->cmdTreffer_1, ui->cmdTreffer_2, ui->cmdTreffer_3};
    for (int i = 0; i < 4; ++i)
        connect(treffer[size_t(i)], &CommandButton::Click, this, [this, i] { trefferKnopf(i); });
    for (platform::ui::TextBox* t : {ui->txtTrefferVon, ui->txtTrefferBis})
        connect(t, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            // Enter in either range field acts like button 1 and shows the range from "von" to
            // "bis".
            if (taste == platform::ui::KeyCode::Return)
                trefferKnopf(1);
        });

    connect(ui->cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] {
        NachrichtenUebersicht();
        MarkierungenEintragen(ui->grdNachrichten->TopRow());
        // The refresh disables its own button, which costs it the keyboard focus, so the focus is
        // given back here. If the hit-limit frame is open, its first button has been given the
        // focus and keeps it.
        if (ui->cmdNachrichtAktualisieren->isEnabled() && !ui->frmTreffer->isVisible())
            ui->cmdNachrichtAktualisieren->setFocus();
    });
    platform::ui::AktionVerbinden(ui->mnuGelöschteNachrichten, this, [this] {
        // The menu entry changes the condition of the query, so the list has to be read again.
        // Without a chosen case, or while the button is locked, nothing is read.
        if (ui->cmdNachrichtAktualisieren->isEnabled() && gFallKH_Nummer > 0)
            NachrichtenUebersicht();
    });
    connect(ui->sstObjekt, &platform::ui::TabControl::Click, this, [this](int) {
        // The messages are read only when their tab is opened. Once NachrichtenEintragen has set
        // geladen, coming back to the tab does not query again.
        if (ui->sstObjekt->Tab() != 2 || m_übersicht->geladen)
            return;
        const int k = ui->comKennung->ListIndex();
        if (k >= 0 && ui->comKennung->ItemData(k) != 0 && gFallKH_Nummer != 0)
            NachrichtenUebersicht();
    });

    platform::ui::Grid* g = ui->grdNachrichten;
    // Both events lead to the same method. Only the click passes true, which also records the
    // clicked row and runs the beiKlick callbacks.
    connect(g, &platform::ui::Grid::RowColChange, this, [this] { nachrichtZeileGewählt(false); });
    connect(g, &platform::ui::Grid::Click, this, [this] { nachrichtZeileGewählt(true); });
    connect(g, &platform::ui::Grid::KeyUp, this, [this, g](int& taste, int) {
        if (taste != platform::ui::KeyCode::Down || !m_übersicht->listeBereit)
            return;
        const int sichtbar = SichtbareZeilen();
        // Moves the list back one row when it has scrolled past its last full page. With 21 rows
        // including the header and 10 visible, a top row of 12 becomes 11, so that rows 11 to 20
        // fill the page.
        if (g->TopRow() > g->Rows() - sichtbar && g->Rows() > sichtbar)
            g->setTopRow(g->TopRow() - 1);
    });
    connect(g, &platform::ui::Grid::Scroll, this, [this] { m_markierungen->update(); });
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this, g] {
        // MarkierungenEintragen clears listeBereit while it sets the scroll bar, so its own
        // changes end here instead of scrolling the grid. With 21 rows and 10 visible, values up
        // to 11 move the list.
        if (!m_übersicht->listeBereit || ui->scrNachrichten->Value() >= g->Rows() - SichtbareZeilen() + 1)
            return;
        try {
            g->setTopRow(ui->scrNachrichten->Value());
        } catch (const platform::automation::AutomationError& fehler) {
            // A top row beyond the rows is left as it is.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichtenliste blättern"));
        }
        MarkierungenEintragen(g->TopRow());
    });
}

// Brings the grid back to its header and one blank row and hides the scroll bar. Both the query
// and the fill start from this state.
void frmDialog::NachrichtenKopfSetzen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // The third column names the other party: the hospital in the view of the payers, the payer
    // otherwise.
    const QStringList kopf = QStringList {QStringLiteral("Nr"),
                                 QStringLiteral("Nr."),
                                 bKassenSicht ? QStringLiteral("Krankenhaus") : QStringLiteral("Kostenträger"),
                                 QStringLiteral("angelegt/verändert")}
        + listenvorlage::NachrichtenSpalten();
    g->setRows(2);
    g->setCols(int(kopf.size()));
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Changed titles go to the header as one row: each title on its own had the header laid
    // out and every column measured once more.
    for (int c = 0; c < kopf.size(); ++c)
        if (g->TextMatrix(0, c) != kopf[c]) {
            g->setTextBlock(0, 0, {kopf});
            // One differing title is enough, since the block just written holds the whole header.
            break;
        }
    for (int c = 0; c < kopf.size(); ++c) {
        g->setTextMatrix(1, c, QString());
        // Each column is made as wide as its title plus a margin of 100, so no title is cut off
        // before data arrives.
        g->setColWidth(c, g->TextWidth(kopf[c]) + 100);
    }
    g->setTextMatrix(1, 0, QStringLiteral("1"));
    ui->scrNachrichten->hide();
    m_markierungen->update();
}

// Only ever shrinks the grid. The scroll bar and the marker strip take the same height, so that
// they stay level with the rows.
void frmDialog::NachrichtenGridHöheAnpassen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeile = g->RowHeight(g->Rows() > 1 ? 1 : 0);
    // Room for the visible rows, three more and a third of a row, reckoned in twips and then
    // turned into pixels. With 10 visible rows of 240 twips that is 13 * 240 + 79.2, rounded to
    // 3199 twips.
    const int höhe = platform::ui::twipsToPixelsY(int(std::lround((SichtbareZeilen() + 3) * zeile + 0.33 * zeile)));
    if (g->height() <= höhe)
        return;
    g->resize(g->width(), höhe);
    ui->scrNachrichten->resize(ui->scrNachrichten->width(), höhe);
    m_markierungen->resize(m_markierungen->width(), höhe);
}

namespace
{

/// The message controls of the tab: the buttons, the grid and the type list.
void nachrichtenBedienungFreigeben(Ui::frmDialog& ui, bool frei)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui.cmdNachrichtAnzeigen,
             ui.cmdNachrichtLöschen,
             ui.cmdNachrichtNeu,
             ui.cmdNachrichtAktualisieren,
             ui.grdNachrichten,
             ui.comNachrichtTyp})
        w->setEnabled(frei);
}

} // namespace

void frmDialog::NachrichtenBedienungFreigeben()
{
    nachrichtenBedienungFreigeben(*ui, true);
}

void frmDialog::NachrichtenBedienungSperren()
{
    nachrichtenBedienungFreigeben(*ui, false);
}

// Builds the condition from the case, the menu options and the user's rights, then runs the query.
// The result is either entered at once or held back behind the hit-limit frame, where trefferKnopf
// goes on with it. An automation error ends in a message box, after which the button and the list
// are released all the same.
void frmDialog::NachrichtenUebersicht()
{
    ÜbersichtsZustand& z = *m_übersicht;
    D::Beschäftigt beschäftigt;
    // Emptied, set up and filled anew: the grid's view takes the list once.
    const platform::ui::GridUmbau umbau(ui->grdNachrichten);
    NachrichtenKopfSetzen();
    ui->cmdNachrichtAktualisieren->setEnabled(false);
    z.notizen = Variant();
    ui->StatusBar->Panels(1)->setText(QString());
    try {
        QString bedingung = QStringLiteral("WHERE FallNr = ") + D::SQLZahl(gFallKH_Nummer)
            + QStringLiteral(" AND NachrichtenTypVariante > 0");
        if (!ui->mnuGelöschteNachrichten->isChecked())
            bedingung += QStringLiteral(" AND NachrichtStatus <> 'L'");
        if (!programmbasis::SitzungsRecht("BerechtigungAlleVorsysteme")) {
            // The previous systems the case record read: those the user may see.
            QStringList n;
            // Entry 0 of the combo is passed over. Entries with the numbers 3 and 7 give "IN (3,
            // 7)"; with no entry the list becomes "IN (0)", which keeps the statement valid.
            for (int i = 1; i < ui->cmbVorsystem->ListCount(); ++i)
                n << QString::number(ui->cmbVorsystem->ItemData(i));
            bedingung += QStringLiteral(" AND Vorsystem IN (") + (n.isEmpty() ? QStringLiteral("0") : n.join(", "))
                + QLatin1Char(')');
        }
        // The null in slot 0 makes the columns count from 1, so the message number is element 1 of
        // a row, where NachrichtenEintragen reads it.
        const Variant spalten(SafeArray::of({Variant::null(),
            spalte("Nummer"),
            spalte("NachrichtenTypVariante"),
            spalte("BearbeitungsStatus"),
            spalte("HnweisText"),
            spalte("SystemHinweis")}));
        const auto* quittungen = findChild<QAction*>(QStringLiteral("mnuQuittungen"));
        // If the menu entry does not exist, it counts as not checked and the report messages are
        // left out.
        if (quittungen && quittungen->isChecked()) {
            bedingung += QStringLiteral(" ORDER BY Nummer");
        } else {
            // Without "Quittungen" the report messages of both §301 procedures stay out.
            const QStringList meldungen = variantenDesTyps(QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("MELD"))
                + variantenDesTyps(QStringLiteral("PKV 301"), QStringLiteral("PMEL"));
            if (!meldungen.isEmpty())
                bedingung += QStringLiteral(" AND NachrichtenTypVariante NOT IN (")
                    + meldungen.join(QStringLiteral(", ")) + QLatin1Char(')');
            bedingung += QStringLiteral(" ORDER BY  Nummer");
        }
        // The result is kept in the state, so that the buttons of the hit-limit frame can enter
        // all or part of it without a second query.
        z.abfrage = platform::automation::callMethod(
            oNachricht, QStringLiteral("ÜbersichtsListe"), {Variant(bedingung), spalten});
        const int anzahl = z.Abfragen();
        // The question appears only above the limit: with a limit of 50, 50 messages are entered
        // at once and 51 open the frame. A type chosen in the type list, at an index above 0, also
        // skips the question.
        if (anzahl > mlNachrichtengrenze && ui->comNachrichtTyp->ListIndex() <= 0) {
            ui->txtTrefferVon->setText(QStringLiteral("1"));
            ui->txtTrefferBis->setText(QString::number(anzahl));
            ui->lblTreffer->setCaption(QString::number(anzahl) + QStringLiteral(" Nachrichten gefunden"));
            ui->frmTreffer->show();
            ui->frmTreffer->raise();
            ui->cmdTreffer_0->setFocus();
        } else if (anzahl == 0) {
            ui->frmTreffer->hide();
        } else {
            NachrichtenEintragen(z.abfrage);
        }
        z.KopieNehmen();
        gelöschteNachrichtenZählen();
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("NachrichtenUebersicht Fehler:") + fehler.description(), Knöpfe::Kritisch);
    }
    ui->cmdNachrichtAktualisieren->setEnabled(true);
    // Set after an error as well, otherwise row selection and scrolling would stay switched off.
    z.listeBereit = true;
}

// Marks the options menu when the case has deleted messages that the list is not showing. With
// four of them the entry reads "Gelöschte Nachrichten anzeigen / 4 *" and the menu title gets a
// star. If they are shown already, nothing is counted and the plain texts are set.
void frmDialog::gelöschteNachrichtenZählen()
{
    // The texts are set once, when they are known: each change of a menu's title lays the menu
    // bar out again.
    QString titel = QStringLiteral("&Optionen");
    QString eintrag = QStringLiteral("Gelöschte Nachrichten anzeigen");
    const auto setzen = [&] {
        ui->mnuOptionen->setTitle(titel);
        ui->mnuGelöschteNachrichten->setText(eintrag);
    };
    if (gFallKH_Nummer > 0 && !ui->mnuGelöschteNachrichten->isChecked()) {
        Variant gelöscht;
        try {
            gelöscht = platform::automation::callMethod(oNachricht,
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))})),
                    Variant(QStringLiteral("WHERE FallNr = ") + D::SQLZahl(gFallKH_Nummer)
                        + QStringLiteral(" AND NachrichtStatus = 'L'"))});
        } catch (...) {
            // The plain texts are set before the error goes on to NachrichtenUebersicht, which
            // reports it. Otherwise the count of the case shown before would stay in the menu.
            setzen();
            throw;
        }
        // A result that is not an array, or an empty one with a negative upper bound, counts as no
        // deleted messages.
        const int n = gelöscht.isArray() ? std::max(gelöscht.asArray().upperBound(1), 0) : 0;
        if (n > 0) {
            titel = QStringLiteral("&Optionen*");
            eintrag = QStringLiteral("Gelöschte Nachrichten anzeigen / ") + QString::number(n) + QStringLiteral(" *");
        }
    }
    setzen();
}

// Fills state and grid from a query result, in numbered steps. The number in abschnitt goes into
// the error message, so a report tells how far the fill got. Errors are caught here and do not
// reach the callers.
void frmDialog::NachrichtenEintragen(const Variant& liste)
{
    ÜbersichtsZustand& z = *m_übersicht;
    platform::ui::Grid* g = ui->grdNachrichten;
    auto* fortschritt = findChild<platform::ui::ProgressBar*>(QStringLiteral("prgFortschritt"));
    int abschnitt = 1;
    const platform::ui::GridUmbau umbau(g);
    try {
        fortschritt->setValue(0);
        fortschritt->show();
        D::BeschäftigtAnzeigen(true);
        // Grid events raised during the fill find the list not ready, so nachrichtZeileGewählt
        // does not touch rows and files that are still being built.
        z.listeBereit = false;
        g->setEnabled(false);
        z.Leeren();
        ui->scrNachrichten->setValue(ui->scrNachrichten->Min());
        NachrichtenKopfSetzen();

        abschnitt = 2;
        N::NachrichtenListeEinrichten(g, 1);
        const int anzahl = liste.isArray() ? std::max(liste.asArray().upperBound(), 0) : 0;
        for (int i = 1; i <= anzahl; ++i) {
            const Variant& e = liste.asArray().at(i);
            // An entry is either a row with the message number in element 1 or the bare number
            // itself.
            z.nummern.push_back(platform::automation::toLong(e.isArray() ? e.asArray().at(1) : e));
        }
        m_markierungen->update();
        ui->txtNachrichtenNummern->setText(z.NummernText());

        abschnitt = 3;
        // The upper bound of this list later decides which rows nachrichtZeileGewählt accepts.
        z.dateien = N::DateiNachrichtenListe(liste);

        abschnitt = 4;
        N::ListenFüllung f;
        // The fill writes error texts and notes straight into the state through these pointers, so
        // they are at hand when a row is selected.
        f.fehlerTexte = &z.fehler;
        f.bearbeitungsInfo = &z.notizen;
        f.beschäftigt = false;
        if (!programmbasis::SitzungsRecht("BerechtigungAlleVorsysteme")) {
            // The same previous systems as in the query's condition. The empty first element makes
            // the list count from 1.
            std::vector<Variant> erlaubt {Variant()};
            for (int i = 1; i < ui->cmbVorsystem->ListCount(); ++i)
                erlaubt.emplace_back(ui->cmbVorsystem->ItemData(i));
            f.erlaubteVorsysteme = Variant(SafeArray::of(std::move(erlaubt)));
        }
        z.zeilen = N::NachrichtenListeFüllen(g, liste, false, 0, f);

        abschnitt = 5;
        for (int r = 1; r <= z.Zeilen(); ++r) {
            SafeArray& zeile = z.zeilen.array()(r).array();
            // Element 0 becomes the row's label, which nachrichtZeileGewählt puts in front of the
            // info text, as in "Nr: 5 -> ...".
            zeile(0) = Variant(zeilenBeschriftung(r));
        }
        D::BeschäftigtAnzeigen(false);
        fortschritt->setValue(fortschritt->Max());
        if (g->Rows() < 2)
            g->setRows(2);
        z.geladen = true;
        // Has to be set before the last row is selected below; nachrichtZeileGewählt would
        // otherwise stop after the error text and show no files.
        z.listeBereit = true;

        // The last page stays full: the newest message is the last row.
        try {
            // With 21 rows and 10 visible the top row is 11, so the last page shows rows 11 to 20.
            // A list shorter than a page starts at row 1.
            const int oben = std::max(g->Rows() - SichtbareZeilen(), 1);
            g->setTopRow(oben);
            MarkierungenEintragen(g->TopRow());
        } catch (const platform::automation::AutomationError& fehler) {
            // Scrolling to the end is a convenience only.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichtenliste ans Ende blättern"));
        }
        g->setEnabled(true);
        if (g->Rows() > 1) {
            g->setRow(g->Rows() - 1);
            // The newest message is treated as if it had been clicked, so its files, its info text
            // and the beiKlick callbacks follow without the user's doing.
            nachrichtZeileGewählt(true);
            // Sends the Down key to the KeyUp handler, which corrects a top row beyond the last
            // full page. The signal takes the key by reference, hence the variable.
            int unten = platform::ui::KeyCode::Down;
            Q_EMIT g->KeyUp(unten, 0);
        }
        fortschritt->hide();
        D::BeschäftigtAnzeigen(false);
    } catch (const std::exception& e) {
        // Automation errors bring their own description; for other exceptions the pointer is null
        // and what() is shown.
        const auto* a = dynamic_cast<const platform::automation::AutomationError*>(&e);
        Meldung(QStringLiteral("Fehler beim Eintragen der Nachrichten im Abschnitt: ") + QString::number(abschnitt)
                + CRLF + CRLF + QStringLiteral("Fehler: ") + (a ? a->description() : QString::fromUtf8(e.what())),
            Knöpfe::Kritisch);
        z.listeBereit = true;
        g->setEnabled(true);
        fortschritt->hide();
        D::BeschäftigtAnzeigen(false);
    }
}

// Lays the marker strip beside the grid and fits the scroll bar to the number of rows and to the
// given top row. A top row below 1 is raised to 1, as row 0 is the header.
void frmDialog::MarkierungenEintragen(int oben)
{
    ÜbersichtsZustand& z = *m_übersicht;
    platform::ui::Grid* g = ui->grdNachrichten;
    m_markierungen->setGeometry(m_markierungen->x(), g->y(), m_markierungen->width(), g->height());
    if (z.Zeilen() == 0) {
        m_markierungen->update();
        return;
    }
    oben = std::max(oben, 1);
    const int sichtbar = SichtbareZeilen();
    platform::ui::ScrollBar* scr = ui->scrNachrichten;
    const int maximum = g->Rows() - sichtbar + 1;
    // The header is not counted: 11 rows with 10 visible all fit, so the bar goes. With 21 rows it
    // runs from 1 to 12.
    if (g->Rows() - 1 <= sichtbar) {
        scr->hide();
    } else {
        const bool vorher = z.listeBereit;
        // Setting the bar raises its Change event, whose handler would scroll the grid and call
        // this method again. The flag gets its former value back afterwards, not simply true, so a
        // caller in the middle of a fill is not disturbed.
        z.listeBereit = false;
        scr->setMin(1);
        scr->setMax(maximum);
        scr->setValue(std::min(oben, maximum));
        scr->show();
        z.listeBereit = vorher;
    }
    m_markierungen->update();
}

// Shows the files, the info text and the error text of the grid's current row. The parameter tells
// a real click from a mere move of the cell; only a click changes the clicked rows and runs the
// callbacks.
void frmDialog::nachrichtZeileGewählt(bool geklickt)
{
    ÜbersichtsZustand& z = *m_übersicht;
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r = g->Row();
    if (!z.listeBereit) {
        if (geklickt)
            ui->txtFehlerZeile->setText(z.FehlerZeileText(r));
        return;
    }
    const int mitDateien = z.dateien.isArray() ? z.dateien.asArray().upperBound() : 0;
    // Leaves out the header and rows without an entry in the file list, such as the blank row of
    // an empty overview.
    if (g->Rows() < 2 || r < 1 || r > mitDateien)
        return;
    z.aktuelleZeile = r;
    if (geklickt) {
        z.vorherigeGeklickteZeile = z.geklickteZeile;
        z.geklickteZeile = r;
        // The row is remembered for the comparison only while the maintenance menu is visible.
        if (ui->mnuWartung->menuAction()->isVisible())
            AbgleichZeileMerken(r);
    }

    // The files of the row; the file type replaces the table name in the state.
    platform::ui::Grid* dateien = ui->grdDateien;
    const platform::ui::GridUmbau dateienUmbau(dateien);
    D::GridInitialisieren(dateien,
        {QString(),
            QStringLiteral("Dateiname"),
            QStringLiteral("Richtung"),
            QStringLiteral("Status"),
            QStringLiteral("Übertragung"),
            QStringLiteral("ReferenzNr."),
            QStringLiteral("Datei Typ"),
            QStringLiteral("Absender"),
            QStringLiteral("Empfänger"),
            QStringLiteral("DateiNr.")});
    // The setting "KL" takes precedence over the view; without it the payers' view gives "KK" and
    // the other one "KH".
    const QString bereich = D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL")
        ? QStringLiteral("KL")
        : bKassenSicht ? QStringLiteral("KK")
                       : QStringLiteral("KH");
    int zeile = 0;
    for (int i = 1; i <= z.DateiAnzahl(r); ++i) {
        // Entries with file number 0 are not shown, yet column 0 keeps the original position. If
        // the second of three is 0, the grid has two rows, labelled 1 and 3.
        if (z.DateiElement(r, i, 1).toInt() == 0)
            continue;
        z.DateiElementSetzen(r, i, 9, DateiTypText(z.DateiElement(r, i, 9), bereich));
        ++zeile;
        if (dateien->Rows() <= zeile)
            dateien->setRows(zeile + 1);
        D::GridZelleSetzen(dateien, 0, zeile, QString::number(i));
        // Maps grid columns 1 to 9 to elements of the file entry: column 6, "Datei Typ", takes
        // element 9 and column 9, "DateiNr.", takes element 1. A change to the headings above has
        // to be matched here.
        static constexpr int kElement[] = {2, 3, 4, 5, 6, 9, 7, 8, 1};
        for (int c = 1; c <= 9; ++c)
            D::GridZelleSetzen(dateien, c, zeile, z.DateiElement(r, i, kElement[c - 1]));
    }

    ui->lblInfotext->setCaption(r <= z.Zeilen() ? z.Element(r, 0) + QStringLiteral(" -> ") + z.Element(r, 7)
                                                : QStringLiteral("Warnung: Index Fehler!"));
    ui->txtFehlerZeile->setText(z.FehlerZeileText(r));
    const int sichtbar = SichtbareZeilen();
    if (g->TopRow() > g->Rows() - sichtbar && g->Rows() > sichtbar)
        g->setTopRow(g->TopRow() - 1);
    MarkierungenEintragen(g->TopRow());
    g->setSelStartRow(r);
    g->setSelEndRow(r);
    // The selection starts behind the label column; the minimum keeps it valid for a grid with a
    // single column.
    g->setSelStartCol(std::min(1, g->Cols() - 1));
    g->setSelEndCol(g->Cols() - 1);
    // The callbacks come last, so they find the state, the file grid and the selection already set
    // to the new row.
    if (geklickt)
        for (const auto& f : z.beiKlick)
            f(r);
}

// Handles the buttons of the hit-limit frame by index: 0 enters all messages, 1 the typed range, 2
// closes the frame without entering any, 3 opens the limit setting. It works on the result that
// NachrichtenUebersicht left in the state.
void frmDialog::trefferKnopf(int index)
{
    ÜbersichtsZustand& z = *m_übersicht;
    const std::array<platform::ui::CommandButton*, 4> knopf {
        ui->cmdTreffer_0, ui->cmdTreffer_1, ui->cmdTreffer_2, ui->cmdTreffer_3};
    // The button stays locked until the work is done, so a second click cannot start the same fill
    // again.
    knopf[size_t(index)]->setEnabled(false);
    const auto zurück = [this] { FallNummerFokussieren(); };
    switch (index) {
    case 0:
        NachrichtenEintragen(z.abfrage);
        z.KopieNehmen();
        ui->frmTreffer->hide();
        MarkierungenEintragen(ui->grdNachrichten->TopRow());
        zurück();
        break;
    case 1: {
        const auto bereich = TrefferBereich(ui->txtTrefferVon->Text(), ui->txtTrefferBis->Text(), z.Abfragen());
        if (bereich) {
            // Starts as an empty array that counts from 1. The range 5 to 8 is copied to elements
            // 1 to 4, the form that NachrichtenEintragen expects.
            SafeArray teil(1, 0);
            for (int i = bereich->first; i <= bereich->second; ++i)
                teil.append(z.abfrage.asArray().at(i));
            // The part replaces the full result, so the state counts only these messages until the
            // next query.
            z.abfrage = Variant(std::move(teil));
            NachrichtenEintragen(z.abfrage);
        } else if (Meldung(QStringLiteral("Ungültige Angabe 'von bis'. Sollen alle Nachrichten angezeigt werden?"),
                       Knöpfe::JaNein)
            == Antwort::Ja) {
            NachrichtenEintragen(z.abfrage);
        }
        ui->frmTreffer->hide();
        zurück();
        break;
    }
    case 2:
        ui->frmTreffer->hide();
        zurück();
        break;
    default: {
        auto* eingabe = m_frmÜbersicht->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"));
        // Only an empty field is filled with the current limit; a value typed earlier is still
        // there when the frame opens again.
        if (eingabe->Text().isEmpty())
            eingabe->setText(QString::number(mlNachrichtengrenze));
        m_frmÜbersicht->show();
        m_frmÜbersicht->raise();
        eingabe->setFocus();
        break;
    }
    }
    knopf[size_t(index)]->setEnabled(true);
}

// Takes over the typed limit and closes the frame. The list is not read again, so the new limit
// counts from the next NachrichtenUebersicht on.
void frmDialog::grenzeÜbernehmen()
{
    auto* eingabe = m_frmÜbersicht->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"));
    mlNachrichtengrenze = fallkh::Nachrichtengrenze(eingabe->Text());
    grenzeAnzeigen();
    m_frmÜbersicht->hide();
}

} // namespace fallkh
