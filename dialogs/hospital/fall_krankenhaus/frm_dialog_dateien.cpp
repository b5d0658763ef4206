// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer files of the chosen message (files grid, processing lights, file dialog) and
// the interface texts of the overview's messages side by side.
#include "ui_frm_dialog.h"
#include "ui_frm_schnittstellen.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenhaus/schnittstellen_texte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"

#include <QMenu>

namespace fallkh
{

namespace
{

/// The column of a header title in row 0; `sonst` when no column has it.
int spalteMitTitel(const platform::ui::Grid* g, const QString& titel, int sonst)
{
    for (int c = 0; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c) == titel)
            return c;
    return sonst;
}

// Turns everything unusable into an empty string: no array, an index outside its bounds, a Null or
// Empty value, a nested array. The callers can therefore pass in the result of a type lookup
// without checking it first.
QString elementText(const Variant& zeile, qint32 i)
{
    if (!zeile.isArray() || i < zeile.asArray().lowerBound() || i > zeile.asArray().upperBound())
        return {};
    const Variant& v = zeile.asArray().at(i);
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

} // namespace

// Builds the lights, the frame for the interface texts and its menu entry, then connects the grids
// to their handlers. Must run once per form, because a second call would narrow the files grid
// again and connect the handlers twice.
void frmDialog::dateienVerbinden()
{
    using platform::ui::CommandButton;
    // The processing lights stand in a column right of the files grid, the grid giving up
    // their width.
    platform::ui::Grid* dateien = ui->grdDateien;
    const QStringList titel {
        QStringLiteral("Einlesen"), QStringLiteral("Prüfen"), QStringLiteral("Versenden"), QStringLiteral("Status")};
    int textBreite = 0;
    for (const QString& t : titel)
        textBreite = std::max(textBreite, dateien->fontMetrics().horizontalAdvance(t) + 6);
    // 22 is the gap of 6 before the light plus the 16 from the light's left edge to its caption.
    // With a text width of 60 and a grid 600 wide, the grid shrinks by 82 to 518, the light stands
    // at 524, and the caption runs from 540 to the old right edge at 600.
    const int breite = textBreite + 22;
    dateien->resize(dateien->width() - breite, dateien->height());
    // A quarter of the grid's height per light, but at least 14, which is the 2 above a light plus
    // its height of 12, so that the lights do not overlap. A height of 100 gives 25, one of 40
    // gives 14 rather than 10.
    const int zeile = std::max(14, dateien->height() / 4);
    for (int i = 0; i < 4; ++i) {
        auto* licht = new platform::ui::Shape(ui->tabNachrichten);
        licht->setObjectName(QStringLiteral("shpVerarbeitung_") + QString::number(i));
        licht->setShape(3);
        licht->setFillStyle(0);
        licht->setGeometry(dateien->x() + dateien->width() + 6, dateien->y() + i * zeile + 2, 12, 12);
        auto* beschriftung = new platform::ui::Label(ui->tabNachrichten);
        beschriftung->setObjectName(QStringLiteral("lblVerarbeitung_") + QString::number(i));
        beschriftung->setCaption(titel[i]);
        beschriftung->setGeometry(licht->x() + 16, dateien->y() + i * zeile, textBreite, 16);
        // The index follows the order of the titles, and grdDateien_Click passes the lights on in
        // that same order.
        m_verarbeitung[size_t(i)] = licht;
    }

    // setupUi needs a widget to fill, so a temporary one holds the design. The frame must move to
    // the central widget before the holder is deleted, since Qt deletes children with their
    // parent.
    auto* halter = new QWidget(this);
    uiSchnittstellen = std::make_unique<Ui::Schnittstellen>();
    uiSchnittstellen->setupUi(halter);
    uiSchnittstellen->frmNachrichtenTexte->setParent(ui->centralwidget);
    uiSchnittstellen->frmNachrichtenTexte->setVisible(false);
    delete halter;

    auto* menü = new QAction(QStringLiteral("Schnittstelle ausgeben"), this);
    menü->setObjectName(QStringLiteral("mnuSchnittstelle"));
    ui->mnuOptionen->insertAction(nullptr, menü);
    platform::ui::AktionVerbinden(menü, this, [this] { mnuSchnittstelle_Click(); });
    connect(uiSchnittstellen->cmdSchnittstelleAktualisieren, &CommandButton::Click, this, [this] {
        mnuSchnittstelle_Click();
    });
    connect(uiSchnittstellen->cmdSchnittstellenformateSchliessen, &CommandButton::Click, this, [this] {
        uiSchnittstellen->frmNachrichtenTexte->setVisible(false);
    });

    // After the overview filled the files of a chosen row, the first file's lights.
    for (auto signal : {&platform::ui::Grid::Click, &platform::ui::Grid::RowColChange})
        connect(ui->grdNachrichten, signal, this, [this] {
            // grdDateien_Click looks up the file type through aktuelleZeile, so it may run only
            // once the overview has taken the grid's row as its current one; otherwise the file
            // would be looked up under another message.
            if (Übersicht().listeBereit && ui->grdNachrichten->Row() == Übersicht().aktuelleZeile)
                grdDateien_Click();
        });
    connect(dateien, &platform::ui::Grid::Click, this, [this] { grdDateien_Click(); });
    connect(dateien, &platform::ui::Grid::DblClick, this, [this] { grdDateien_DblClick(); });
    connect(dateien, &platform::ui::Grid::RowColChange, this, [this] {
        // Reacts only while the focus is in the files grid; row changes made by code with the
        // focus elsewhere are ignored.
        if (!isVisible() || focusWidget() != ui->grdDateien)
            return;
        try {
            grdDateien_Click();
        } catch (const platform::automation::AutomationError& fehler) {
            // Moving through the files by keyboard never stops at an error.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Datei anzeigen"));
        }
    });
}

// "Datei Typ" and "DateiNr." are also search keys: the click handlers find their columns by these
// exact titles. If a title were changed only here, they would fall back to column 6 or the last
// column.
void frmDialog::DateienKopfSetzen()
{
    D::GridInitialisieren(ui->grdDateien,
        {QStringLiteral("Dateiname"),
            QStringLiteral("Richtung"),
            QStringLiteral("Status"),
            QStringLiteral("Übertragung"),
            QStringLiteral("ReferenzNr."),
            QStringLiteral("Absender"),
            QStringLiteral("Empfänger"),
            QStringLiteral("Datei Typ"),
            QStringLiteral("DateiNr.")},
        1);
}

// Shows the processing state of the selected file in the four lights and marks its row. While
// bFormLoad is false the call returns at once, as it does for the heading row 0.
void frmDialog::grdDateien_Click()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int zeile = g->Row();
    if (!bFormLoad || zeile <= 0)
        return;
    // The handler moves the grid's cursor itself, which can lead back here through RowColChange;
    // the cleared flag makes such a nested call return at once.
    bFormLoad = false;
    const int spalte = g->Col();
    const int letzte = g->Cols() - 1;
    g->setCol(letzte);
    const QString datei = g->TextMatrix(zeile, spalteMitTitel(g, QStringLiteral("DateiNr."), letzte)).trimmed();
    if (datei.isEmpty()) {
        bFormLoad = true;
        return;
    }
    // The file entry in the overview's list of the current message: its index stands in column 0.
    const int nachricht = Übersicht().aktuelleZeile;
    bool zahl = false;
    const int index = g->TextMatrix(zeile, 0).toInt(&zahl);
    // A text in column 0 that is not a number falls back to the grid row: "3" in row 2 picks entry
    // 3, an empty cell there picks entry 2.
    const int eintrag = zahl ? index : zeile;
    const QString typText = Übersicht().DateiElement(nachricht, eintrag, 10);
    const Variant typ = typText.isEmpty() ? Variant(0) : Variant(typText.toInt());
    // The null in front puts the single file, made of type text, type and file number, at position
    // 1, which the call below names.
    const Variant liste(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant(elementText(T::VersandEinheitsTypHolen(typ), 1)),
            typ,
            Variant(platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(datei)))}))}));
    framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
        liste, 1, m_verarbeitung[0], m_verarbeitung[1], m_verarbeitung[2], m_verarbeitung[3]);
    // For number 0 the lights have been refreshed, but the row is not highlighted.
    if (datei != QLatin1String("0")) {
        g->setRow(zeile);
        g->setCol(1);
        g->setRowSel(zeile);
        g->setColSel(letzte);
        g->setCol(spalte);
    }
    bFormLoad = true;
}

void frmDialog::grdDateien_DblClick()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int zeile = g->Row(), spalte = g->Col();
    if (zeile <= 0)
        return;
    const QString typ = g->TextMatrix(zeile, spalteMitTitel(g, QStringLiteral("Datei Typ"), 6));
    const QString datei = g->TextMatrix(zeile, spalteMitTitel(g, QStringLiteral("DateiNr."), g->Cols() - 1)).trimmed();
    // A row without a file (number empty or 0) has no file dialog to open.
    if (!datei.isEmpty() && datei != QLatin1String("0"))
        D::DialogAufrufen(DateiDialogSchlüssel(typ), 0, QStringLiteral(" -P:") + datei);
    g->setRow(zeile);
    g->setCol(spalte);
}

// Reads the messages of the overview one by one, gathers their interface texts for the internal
// and the external side and shows both in one frame. While bFormLoad is false or the overview is
// empty nothing is gathered, and the method ends without touching the frame.
void frmDialog::mnuSchnittstelle_Click()
{
    SchnittstellenTexte texte;
    const int zeilen = Übersicht().Zeilen();
    if (bFormLoad && zeilen > 0) {
        auto* fortschritt = findChild<platform::ui::ProgressBar*>(QStringLiteral("prgFortschritt"));
        D::Beschäftigt busy(nullptr);
        if (fortschritt)
            fortschritt->setMax(zeilen);
        const auto tabelleZuTyp = [](const Variant& typ) { return elementText(T::VersandEinheitsTypHolen(typ), 3); };
        try {
            for (int i = 1; i <= zeilen; ++i) {
                if (fortschritt)
                    fortschritt->setValue(i);
                const qint32 nummer = Übersicht().Nummer(i);
                if (nummer <= 0)
                    continue;
                Args a;
                // NachrichtLesen hands back its result through the second argument, which starts
                // as missing and is read below as named[1]. Another argument must therefore not be
                // put in front of it.
                a.name(QStringLiteral("Nummer"), Variant(nummer))
                    .name(QStringLiteral("VersandEinheiten"), Variant::missing(), true);
                platform::automation::invoke(
                    oNachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
                SchnittstellenTexteErgänzen(texte, a.named[1].value, nummer, tabelleZuTyp);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // An error on one message ends the whole run: the texts gathered so far are dropped
            // and the frame keeps its earlier content.
            if (fortschritt)
                fortschritt->setValue(fortschritt->Max());
            Meldung(QStringLiteral("Die Schnittstellenformate konnten nicht gelesen werden:") + CRLF + CRLF
                    + fehler.description(),
                Knöpfe::Kritisch);
            return;
        }
        if (fortschritt)
            fortschritt->setValue(fortschritt->Max());
    }
    if (texte.leer())
        return;
    uiSchnittstellen->txtDateiInhauspartner->setText(SchnittstellenTexte::alsText(texte.intern));
    uiSchnittstellen->txtDateiKommunikationsPartner->setText(SchnittstellenTexte::alsText(texte.extern_));
    uiSchnittstellen->frmNachrichtenTexte->setGeometry(ui->sstObjekt->geometry());
    uiSchnittstellen->frmNachrichtenTexte->setVisible(true);
    uiSchnittstellen->frmNachrichtenTexte->raise();
}

} // namespace fallkh
