// SPDX-License-Identifier: GPL-3.0-or-later
// The error message's own members: the direction of a new message, the segment layout, the
// error-entry editor, the insured person from the hospital case, the creation date of the XML
// document, the bound files and the offer of the source messages.
#include "dialogs/rehabilitation/rehab_msg_feh/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_fehlernachricht.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_viewer.h"

#include <utility>

namespace feh
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace I = rehax::intern;
namespace S = framework::dialog::DialogStrukturTabellen;
using rehax::kalVORITesDialogNachrichtRehaX;

namespace
{

// Column c of the grid shows element c - 1 of an entry, so "Code" in column 1 is element 0 and
// "Feld" in column 7 is element 6. Column 0 holds just the row number and has no counterpart in
// the entry.
const QStringList FHLTitel {QStringLiteral("Nr"),
    QStringLiteral("Code"),
    QStringLiteral("Fehlertext"),
    QStringLiteral("XPath"),
    QStringLiteral("Parser"),
    QStringLiteral("Segment"),
    QStringLiteral("Position"),
    QStringLiteral("Feld")};

/// The number of a binding [Null, object type, number] of the type; 0 for another.
qint32 bindungsNummer(const Variant& bindung, qint32 typ)
{
    // A value that is no array, or that ends before index 2, counts as no binding. The callers
    // test the result for a positive number, so 0 drops out without a further check. With [Null,
    // 8, 512] the type 8 gives 512 and the type 7 gives 0.
    if (!bindung.isArray() || bindung.asArray().upperBound() < 2)
        return 0;
    return I::element(bindung, 1).toInt() == typ ? I::element(bindung, 2).toInt() : 0;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("FEH_KV1"), QStringLiteral("FEH_KV"), rehax::FEHZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The connections below dereference the widget pointers that setupUi creates, so it has to
    // come first.
    ui->setupUi(this);
    rehaEinrichten();
    using platform::ui::CommandButton;
    connect(ui->cmdFHLÜbernehmen, &CommandButton::Click, this, [this] { cmdFHLÜbernehmen_Click(); });
    connect(ui->cmdFHLÄndern, &CommandButton::Click, this, [this] { cmdFHLÄndern_Click(); });
    connect(ui->cmdFHLLöschen, &CommandButton::Click, this, [this] { cmdFHLLöschen_Click(); });
    // A double click on a grid row opens the entry for editing in the same way as the change
    // button.
    connect(ui->grdFHL, &platform::ui::Grid::DblClick, this, [this] { cmdFHLÄndern_Click(); });
    // The long texts and the XML document in the program's own text viewer.
    const std::pair<platform::ui::TextBox*, const char*> texte[] {
        {ui->txtFHL_1, "Fehler Text"}, {ui->txtFHL_2, "Fehler XPath"}, {ui->txtFHL_3, "Fehler Parser"}};
    // The lambda copies the box pointer and the title pointer. The array is gone when the
    // constructor ends, but the boxes belong to the form and the titles are string literals, so
    // both stay valid for later clicks.
    for (const auto& [feld, titel] : texte)
        connect(feld, &platform::ui::TextBox::DblClick, this, [feld, titel] {
            platform::ui::showText(QString::fromUtf8(titel), feld->Text());
        });
    // Mouse events of a scrolling text widget arrive at its viewport, so a filter on rtfFDK itself
    // would not see the double click.
    ui->rtfFDK->viewport()->installEventFilter(this);
}

// The destructor is defined here because the header only forward-declares Ui::frmDialog, and
// unique_ptr needs the complete type to delete it.
frmDialog::~frmDialog() = default;

bool frmDialog::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->rtfFDK->viewport() && e->type() == QEvent::MouseButtonDblClick)
        platform::ui::showText(QStringLiteral("XML Dokument"), ui->rtfFDK->toPlainText());
    // The double click is not consumed here; it goes on to the base class like other events.
    return RehaDialogForm::eventFilter(o, e);
}

// Runs when the form is emptied and again when the last entry is deleted, so both leave the grid
// in the same starting state.
void frmDialog::fhlGridInitialisieren()
{
    D::GridInitialisieren(ui->grdFHL, FHLTitel, 1);
}

void frmDialog::ObjektInitialisieren()
{
    // The type is the clinic's unless the last message read came from the payer.
    formularLeeren({QStringLiteral("txtFHL")}, N::Kopf.Herkunft != QLatin1String("KK"));
    // Grid, Einträge and Bearbeitungszeile are reset together, because row n of the grid stands
    // for Einträge[n - 1] and the edit code relies on that match.
    fhlGridInitialisieren();
    Einträge.clear();
    // 0 means that no row is being edited; the next accepted entry is then added as a new one.
    Bearbeitungszeile = 0;
    ui->rtfFDK->setText(QString());
    // Without this, FormfelderAuslesen would compare the new text with the document of the message
    // shown before.
    m_dokument.clear();
    ui->lblInfoFEH->setCaption(QString());
    ui->lblErstelldatumFDK->setCaption(QString());
    formularBereit();
    // Everything below applies to a new message only; for the other start modes the emptied form
    // is enough at this point.
    if (Startmodus() != V::Anlegen)
        return;
    NachrichtKopfVorbelegen();
    // The first new message of the run takes the case data and asks for the direction; later
    // new messages of the run keep that direction.
    if (!std::exchange(m_richtungGefragt, true)) {
        modul.FalldatenEinfügen();
        m_anKostenträger = platform::ui::MsgBox(
                               QStringLiteral("Soll eine Fehlernachricht an den Kostenträger angelegt werden?\r\n\r\n"
                                              "Bei 'Nein' wird eine Fehlernachricht vom Kostenträger erzeugt!"),
                               platform::ui::MsgBoxStyle::Question | platform::ui::MsgBoxStyle::YesNo)
            == platform::ui::MsgBoxResult::Yes;
        // For a message from the payer, the sender and recipient numbers trade places. The sender
        // is kept in a local copy first, since the next line overwrites its field.
        if (!m_anKostenträger) {
            const QString absender = ui->txtAbsenderIK->Text();
            ui->txtAbsenderIK->setText(ui->txtEmpfängerIK->Text());
            ui->txtEmpfängerIK->setText(absender);
        }
    }
    const bool anKostenträger = m_anKostenträger;
    // "Ja" gives KH to KK with KlinikSendet true, "Nein" gives KK to KH with it false. The pair KK
    // to KH is also what UrsprungsnachrichtenAnzeigen looks for.
    N::Kopf.Herkunft = anKostenträger ? QStringLiteral("KH") : QStringLiteral("KK");
    N::Kopf.Empfänger = anKostenträger ? QStringLiteral("KK") : QStringLiteral("KH");
    modul.KlinikSendet = anKostenträger;
}

void frmDialog::ObjektLesen()
{
    RehaDialogForm::ObjektLesen();
    // A message from the payer to the payer's side counts as the clinic's, else the origin decides.
    const QString herkunft = N::Kopf.Herkunft;
    const QString empfänger = N::Kopf.Empfänger;
    // KK to KH gives false, KK to BS gives true, KH to any recipient gives true, and an origin
    // other than KK or KH gives false.
    modul.KlinikSendet = herkunft == QLatin1String("KK")
        ? (empfänger == QLatin1String("KK") || empfänger == QLatin1String("BS"))
        : herkunft == QLatin1String("KH");
    // The status field is tested first because the pointer can be null.
    if (ui->txtStatusAnzeige_13)
        ui->txtStatusAnzeige_13->setText(N::Kopf.LevelQuittung);
    // The files list: the message's own units and the files the error message is bound to.
    Variant dateien = N::Kopf.VersandEinheiten;
    const Variant gebunden = N::Kopf.GebundenAn;
    // Index 0 of the array is a placeholder, so the bindings start at 1. A message without
    // bindings has no array here and the loop does not run.
    for (qint32 i = 1; gebunden.isArray() && i <= gebunden.asArray().upperBound(); ++i) {
        const Variant& b = gebunden.asArray().at(i);
        // Each binding is tried against both file types. The type in the binding matches at most
        // one of them, so a binding adds at most one row, and the matching class is the table that
        // is read for the unit type.
        for (const auto& [typ, klasse] : {std::pair {7, "DateiInhausPartner"}, std::pair {8, "DateiKomPartner"}}) {
            const qint32 datei = bindungsNummer(b, typ);
            if (datei <= 0)
                continue;
            // A missing or empty list first gets a placeholder at index 0, so that the first file
            // lands at index 1, as in the other lists of this kind.
            if (!dateien.isArray() || dateien.asArray().upperBound() < 0)
                dateien = Variant(SafeArray::of({Variant(QString())}));
            const Variant art = I::feldLesen(
                klasse, QStringLiteral("VersandEinheitsTyp"), QStringLiteral("WHERE Nummer = %1").arg(datei));
            dateien.array().append(Variant(SafeArray::of({Variant(QString()),
                art,
                Variant(datei),
                Variant(0),
                Variant(0),
                Variant(0),
                Variant(0),
                Variant(SafeArray::of({Variant(QString())}))})));
        }
    }
    N::VersandEinheitenKopie = dateien;
}

void frmDialog::RoutingErmitteln()
{
    RehaDialogForm::RoutingErmitteln();
    // The base routing stands as it is when the message has an insurer case or the program runs in
    // the insurer area.
    if (N::Kopf.FallNrKK > 0 || D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
        return;
    qint32 kasse = 0;
    const Variant gebunden = N::Kopf.GebundenAn;
    // The loop stops at the first binding of type 25 with a positive number; bindings of other
    // types give 0 and the search goes on.
    for (qint32 i = 1; kasse <= 0 && gebunden.isArray() && i <= gebunden.asArray().upperBound(); ++i)
        kasse = bindungsNummer(gebunden.asArray().at(i), 25);
    if (kasse <= 0)
        return;
    // The group whose number the insurer names as its XML group.
    const qint32 xmlGruppe = I::alsText(I::feldLesen("Krankenkasse",
                                            QStringLiteral("KrankenkassenGruppe3014XML"),
                                            QStringLiteral("WHERE Nummer = %1").arg(kasse)))
                                 .toInt();
    // The number is read back from the group's own record, so the routing gets it from an existing
    // group and not merely from the reference held by the insurer.
    const qint32 gruppe = I::alsText(
        I::feldLesen(
            "KrankenkassenGruppe", QStringLiteral("Nummer"), QStringLiteral("WHERE Nummer = %1").arg(xmlGruppe)))
                              .toInt();
    Variant code(QStringLiteral("00"));
    // An automation error is reported to the user and ends here, so the message stays open even if
    // this routing fails. Exceptions of other types pass on to the caller.
    try {
        N::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§301 Abs 4 SGB V XML")),
            code,
            ui->txtAbsenderIK->Text(),
            ui->txtEmpfängerIK->Text(),
            Variant::missing(),
            Variant(SafeArray::of(
                {Variant(QStringLiteral("KrankenkassenGruppe")), Variant(QStringLiteral("IK")), Variant(gruppe)})));
    } catch (const platform::automation::AutomationError& fehler) {
        // The labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

void frmDialog::Form_Load()
{
    RehaDialogForm::Form_Load();
    UrsprungsnachrichtenAnzeigen();
}

void frmDialog::UrsprungsnachrichtenAnzeigen()
{
    // The offer applies to messages from the payer to the clinic; for one the clinic sends there
    // is no question.
    if (N::Kopf.Herkunft != QLatin1String("KK") || N::Kopf.Empfänger != QLatin1String("KH"))
        return;
    // The numbers come from two sources of different shape: Bindungen holds plain numbers,
    // GebundenAn holds triples in which type 27 marks a message. Text that is no number converts
    // to 0 and is dropped.
    QList<qint32> nummern;
    const Variant bindungen = N::Kopf.Bindungen;
    for (qint32 i = 1; bindungen.isArray() && i <= bindungen.asArray().upperBound(); ++i)
        if (const qint32 n = I::alsText(bindungen.asArray().at(i)).toInt(); n > 0)
            nummern << n;
    const Variant gebunden = N::Kopf.GebundenAn;
    for (qint32 i = 1; gebunden.isArray() && i <= gebunden.asArray().upperBound(); ++i)
        if (const qint32 n = bindungsNummer(gebunden.asArray().at(i), 27); n > 0)
            nummern << n;
    QList<std::pair<QString, qint32>> quellen;
    for (qint32 n : nummern) {
        // The status condition is part of the query, so a message with status 'V' yields no type
        // and is sorted out by the name check below.
        const Variant typ = I::feldLesen("Nachricht",
            QStringLiteral("NachrichtenTypVariante"),
            QStringLiteral("WHERE NachrichtStatus <> 'V' AND Nummer = %1").arg(n));
        // The name is cut by position: "XYZ_KV1" gives "XYZ" for the program lookup and "_KV" for
        // the procedure check. A name that is empty or too short fails these tests and is skipped.
        const QString name = I::element(S::NachrichtenTypVarianteHolen(typ), 1);
        // Only the procedure's own messages, never another error message; the program comes
        // from the fixed table of the dialogs.
        if (name.startsWith(QLatin1String("FEH_")) || !rehax::RehaDialogVon(name.left(3))
            || !QStringList {QStringLiteral("_KV"), QStringLiteral("_RV"), QStringLiteral("_MV")}.contains(
                name.mid(3, 3)))
            continue;
        quellen << std::pair {name, n};
    }
    if (quellen.isEmpty())
        return;
    // A single source is named in the question, several are only counted.
    const QString frage = quellen.size() == 1
        ? QStringLiteral("Fehlermeldung hat eine Bindung zur Ursprungsnachricht.\r\n\r\nUrsprungsnachricht ")
            + quellen.first().first + QStringLiteral(" anzeigen?")
        : QStringLiteral("Fehlermeldung hat mehere Bindungen zu ") + QString::number(quellen.size())
            + QStringLiteral(" Ursprungsnachrichten.\r\n\r\nUrsprungsnachrichten anzeigen?");
    if (platform::ui::MsgBox(frage, platform::ui::MsgBoxStyle::Exclamation | platform::ui::MsgBoxStyle::YesNo)
        != platform::ui::MsgBoxResult::Yes)
        return;
    // One dialog is opened per source. The number is passed as an argument and again in the start
    // parameter, so 4711 gives " -P:-N4711".
    for (const auto& [name, n] : quellen)
        D::DialogAufrufen(name, n, QStringLiteral(" -P:-N") + QString::number(n));
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    // The design position is stored once, before the first move; -1 means not stored yet. Storing
    // it on later calls would take the moved position for the original, and the frame could not
    // return. The move below asks isHidden and not isVisible, because isVisible is also false for
    // a shown frame as long as the form itself is not on screen.
    if (m_vrsOben < 0)
        m_vrsOben = ui->frmVRS->y();
    // Without the treatment-kind frame the insured person moves up into its place, 4 pixels
    // below its top edge.
    ui->frmVRS->move(ui->frmVRS->x(), ui->frmBehandlungsart->isHidden() ? ui->frmBehandlungsart->y() + 4 : m_vrsOben);
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    // The base fills the form first, so the presets below win over what it wrote into the same
    // fields.
    RehaDialogForm::FalldatenEintragen(werte);
    ui->txtADM_3->setText(I::element(S::NachrichtenTypVarianteHolen(Variant(N::Kopf.NachrichtenKennung)), 11));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_2, QStringLiteral("10"));
    ui->txtADM_1->setText(QStringLiteral("01"));
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    // The selected keys have to reach their text boxes before feldLeer and segmentNachZeilen look
    // at them. The segments are then appended in the order ADM, FHL, FDK.
    felder.schlüsselÜbertragen(*zeilen.segment(QStringLiteral("ADM")));
    if (!felder.feldLeer(QStringLiteral("txtADM")))
        s.append(segmentNachZeilen(QStringLiteral("ADM")));
    int geschrieben = 0;
    // The loop works on references, so padding and unified line breaks also remain in Einträge
    // after the message is written.
    for (QStringList& e : Einträge) {
        while (e.size() < 7)
            e << QString();
        // Elements 1 to 3 are the error text, the XPath and the parser text, the three that come
        // from multi-line boxes.
        for (int i = 1; i <= 3; ++i)
            e[i] = kalVORITesDialogNachrichtRehaX::ZeilenumbrücheVereinheitlichen(e[i]);
        // An entry with seven empty values gets no segment and is not counted, but it keeps its
        // place in the list.
        if (std::all_of(e.begin(), e.end(), [](const QString& t) { return t.isEmpty(); }))
            continue;
        I::SegmentForm fhl(QStringLiteral("FHL"), QStringLiteral("rxFHL"), 13);
        // Elements 0 to 6 go to positions 2 to 8 of the segment; FormfelderFüllen reads them back
        // from the same positions.
        for (int i = 0; i < 7; ++i)
            fhl.setze(i + 2, e[i]);
        s.append(fhl.segment());
        ++geschrieben;
    }
    // A message without an entry still carries one empty error segment.
    if (geschrieben == 0)
        s.append(I::SegmentForm(QStringLiteral("FHL"), QStringLiteral("rxFHL"), 13).segment());
    D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_6, ui->txtADM_4);
    const bool behandlungsart = modul.Version >= 8 && modul.ArtRV;
    // The text box shows line ends as LF; an unchanged document is written as it came.
    QString dokument = ui->rtfFDK->toPlainText();
    QString gelesen = m_dokument;
    // CR LF is replaced before the single CR, otherwise one line end would become two. A document
    // read as "a\r\nb" shows as "a\nb", matches after this step and is written with its original
    // CR LF.
    gelesen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (dokument == gelesen)
        dokument = m_dokument;
    // With a treatment kind to transmit, the segment is written even if the document is empty.
    if (!dokument.isEmpty() || behandlungsart) {
        I::SegmentForm fdk(QStringLiteral("FDK"), QStringLiteral("rxFDK"), 6);
        fdk.setze(2, dokument);
        fdk.setze(3, behandlungsart ? ui->txtADM_4->Text() : QString());
        s.append(fdk.segment());
    }
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    QString geschäftsvorfall;
    // The error message reads no segment groups, and its insured person comes from the case.
    segmenteFüllen(mvSegmente, nullptr, [&](const QString& tag, const Variant& e) {
        // The module gets the segment first; true means it has dealt with it and the branches
        // below are skipped.
        if (modulSegmentFüllen(tag, e, false))
            return;
        if (tag == QLatin1String("ADM")) {
            felder.füllen(*zeilen.segment(tag), e);
            geschäftsvorfall = I::element(e, 5);
        } else if (tag == QLatin1String("FHL")) {
            QStringList eintrag;
            for (int p = 2; p <= 8; ++p)
                eintrag << I::element(e, p);
            Einträge << eintrag;
            const int zeile = int(Einträge.size());
            // Row 0 is the header, so entry n needs n + 1 rows. In a grid of two rows, entry 1
            // fits and entry 2 raises the count to three.
            if (zeile >= ui->grdFHL->Rows())
                ui->grdFHL->setRows(zeile + 1);
            ui->grdFHL->setTextMatrix(zeile, 0, QString::number(zeile));
            for (int c = 1; c <= 7; ++c)
                D::GridZelleSetzen(ui->grdFHL, c, zeile, eintrag[c - 1]);
        } else if (tag == QLatin1String("FDK")) {
            // The text is kept as it came, because the text box changes its line ends and
            // FormfelderAuslesen needs the original to restore them.
            m_dokument = I::element(e, 2);
            ui->rtfFDK->setText(m_dokument);
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_6, I::element(e, 3));
            ui->txtADM_4->setText(I::element(e, 3));
        }
    });
    // Both calls follow the segment loop; the creation date is taken from the text that the FDK
    // segment has just put into rtfFDK.
    VersichertenAusFallAnzeigen();
    FDKErstellungsdatumAnzeigen();
    // The description of the business case from its directory; a missing key has none.
    QString beschreibung;
    // The "; " belongs to the comparison so that key "1" does not match "10; ...". For key "03"
    // and the item "03; Text", cutting 2 + 2 characters leaves "Text".
    for (int i = 0; !geschäftsvorfall.isEmpty() && i < ui->cmbAuswahl_4->count(); ++i) {
        const QString t = ui->cmbAuswahl_4->itemText(i);
        if (t.startsWith(geschäftsvorfall + QStringLiteral("; "))
            && !t.endsWith(QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>")))
            beschreibung = t.mid(geschäftsvorfall.size() + 2);
    }
    ui->lblInfoFEH->setCaption(rehax::FEHInfoText(N::Kopf.LevelQuittung, beschreibung));
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    using framework::message::Steuerelement;
    if (sSegm == QLatin1String("FHL"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(1)})),
            Steuerelement(ui->grdFHL),
            Steuerelement(ui->cmbAuswahl_5),
            Steuerelement(ui->rtbText_1),
            Steuerelement(ui->rtbText_2),
            Steuerelement(ui->rtbText_3)}));
    if (sSegm == QLatin1String("FDK"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(0)})),
            Variant(qint32(2)),
            Steuerelement(ui->cmbAuswahl_6)}));
    // The insured person is read from the hospital case and not from a segment, so the list names
    // no control.
    if (sSegm == QLatin1String("VRS"))
        return Variant(SafeArray::of({Variant::null()}));
    return steuerListeNachZeilen(sSegm, false);
}

void frmDialog::cmdFHLÜbernehmen_Click()
{
    // Clicks that arrive before the form is ready are ignored.
    if (!mitglieder->mbInitialisiert)
        return;
    // The code is the one required value: without a selected key nothing is accepted and the
    // editor keeps its content.
    D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_5, ui->txtFHL_0);
    if (ui->txtFHL_0->Text().isEmpty())
        return;
    // The values are collected from the plain text boxes further down, so the rich text boxes have
    // to be mirrored into them first.
    mitglieder->RichTexteSpiegeln();
    platform::ui::Grid* g = ui->grdFHL;
    int ziel = Bearbeitungszeile;
    if (ziel == 0) {
        // An empty code in row 1 means the grid is still blank, and that row is used. Otherwise a
        // row is added: with a header and one entry, the count goes from 2 to 3 and the target is
        // row 2.
        if (g->TextMatrix(1, 1).isEmpty()) {
            ziel = 1;
        } else {
            g->setRows(g->Rows() + 1);
            ziel = g->Rows() - 1;
        }
        Einträge << QStringList();
        // Keeps the target within the list, which has just grown by one element, so that the index
        // ziel - 1 exists.
        ziel = std::min(ziel, int(Einträge.size()));
    } else if (Einträge.isEmpty() && ziel == 1) {
        // Happens when the blank first row was opened for editing: the row has a number but no
        // entry yet, so one is created to be filled below.
        Einträge << QStringList();
    }
    const QList<platform::ui::TextBox*> felder {
        ui->txtFHL_0, ui->txtFHL_1, ui->txtFHL_2, ui->txtFHL_3, ui->txtFHL_4, ui->txtFHL_5, ui->txtFHL_6};
    QStringList eintrag;
    for (platform::ui::TextBox* t : felder)
        eintrag << t->Text();
    if (ziel >= 1 && ziel <= Einträge.size())
        Einträge[ziel - 1] = eintrag;
    g->setTextMatrix(ziel, 0, QString::number(ziel));
    for (int c = 1; c <= 7; ++c)
        D::GridZelleSetzen(g, c, ziel, eintrag[c - 1]);
    // The text boxes, the key selection and the rich text boxes are emptied together;
    // cmdFHLLöschen_Click refuses to delete while the editor still holds something.
    for (platform::ui::TextBox* t : felder)
        t->setText(QString());
    ui->cmbAuswahl_5->setCurrentIndex(0);
    for (platform::ui::RichTextBox* r : {ui->rtbText_1, ui->rtbText_2, ui->rtbText_3})
        r->setText(QString());
    Bearbeitungszeile = 0;
    D::GridAnsEndeRollen(g);
}

void frmDialog::cmdFHLÄndern_Click()
{
    platform::ui::Grid* g = ui->grdFHL;
    // With the header row current, the first data row is taken instead.
    if (g->Row() == 0)
        g->setRow(1);
    // The row is stored before the range check. For the blank row 1 of an empty list the method
    // ends below, but the next accepted entry still goes to row 1.
    Bearbeitungszeile = g->Row();
    if (Bearbeitungszeile < 1 || Bearbeitungszeile > Einträge.size())
        return;
    // Works on a copy, so opening an entry changes nothing until it is accepted.
    QStringList e = Einträge[Bearbeitungszeile - 1];
    while (e.size() < 7)
        e << QString();
    const QList<platform::ui::TextBox*> felder {
        ui->txtFHL_0, ui->txtFHL_1, ui->txtFHL_2, ui->txtFHL_3, ui->txtFHL_4, ui->txtFHL_5, ui->txtFHL_6};
    for (int i = 0; i < 7; ++i)
        felder[i]->setText(e[i]);
    // The code and the three long texts have a second, visible control besides their text box.
    // Both are filled, because accepting copies the visible control over the text box.
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_5, e[0]);
    ui->rtbText_1->setText(e[1]);
    ui->rtbText_2->setText(e[2]);
    ui->rtbText_3->setText(e[3]);
}

void frmDialog::cmdFHLLöschen_Click()
{
    // Index 0 of the key list is the empty choice. Deleting during an edit would move the later
    // rows up, and Bearbeitungszeile could then point to a different entry.
    const bool belegt = ui->cmbAuswahl_5->currentIndex() > 0 || !ui->rtbText_1->toPlainText().isEmpty()
        || !ui->rtbText_2->toPlainText().isEmpty() || !ui->rtbText_3->toPlainText().isEmpty();
    if (belegt) {
        platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Fehlermeldung im Änderungszugriff!"),
            platform::ui::MsgBoxStyle::Critical,
            QStringLiteral("Eintrag löschen?"));
        return;
    }
    platform::ui::Grid* g = ui->grdFHL;
    // The row is fixed before the grid is reset or renumbered, since either can change the current
    // row and the list entry is removed afterwards.
    const int r = std::max(g->Row(), 1);
    // With the header and at most one entry row, the grid is set up anew rather than renumbered.
    if (g->Rows() <= 2)
        fhlGridInitialisieren();
    else
        kalVORITesDialogNachrichtRehaX::ZeilenNeuNummerieren(g);
    // The blank row of an empty list has no entry, so nothing is removed for it.
    if (r >= 1 && r <= Einträge.size())
        Einträge.removeAt(r - 1);
}

void frmDialog::VersichertenAusFallAnzeigen()
{
    const Variant werte = I::felderLesen("FallKH",
        {QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("NamensZusatz"),
            QStringLiteral("Titel"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("Vorsatzwort")},
        QStringLiteral("WHERE Nummer = %1").arg(N::Kopf.FallNr));
    // The positions start at 1 and follow the order of the field names above: 4 is "Titel", 5
    // "Geburtsdatum" and 6 "Vorsatzwort". A change in that list shifts the numbers used here.
    auto wert = [&](int i) { return I::element(werte, i); };
    ui->txtVRS_0->setText(wert(1));
    ui->txtVRS_1->setText(wert(2));
    ui->txtVRS_3->setText(wert(3));
    ui->txtVRS_4->setText(wert(4));
    ui->txtVRS_5->setText(wert(6));
    // The old state is restored instead of simply set to true, because this can also run while the
    // form is not yet ready.
    const bool bereit = mitglieder->mbInitialisiert;
    // The person is shown only; its date is no field of the message.
    mitglieder->mbInitialisiert = false;
    ui->txtAnzeigeDatum_1->setText(D::DatumAnzeigeFormatieren(wert(5), QStringLiteral("JJJJMMTT")));
    mitglieder->mbInitialisiert = bereit;
}

void frmDialog::FDKErstellungsdatumAnzeigen()
{
    // The second caption line is added in either case, even if the document yields no date.
    ui->lblErstelldatumFDK->setCaption(
        rehax::FDKErstellungsdatum(ui->rtfFDK->toPlainText()) + QStringLiteral("\nErstellungsdatum aus XML-Dokument"));
}

} // namespace feh
