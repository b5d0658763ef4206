// SPDX-License-Identifier: GPL-3.0-or-later
// The basic-data segments of the billing message and the controls of a reported error.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/status_bar.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QScopeGuard>

namespace otherprov
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = section302::Segmente;
using section302::Modul302;

namespace
{
// Row 0 is the header and a fresh grid already has an empty row 1, so the first call fills that
// row instead of adding one. With Rows() at 2 the first call writes "1" into column 0 of row 1;
// the next call raises Rows() to 3 and writes "2" into row 2. The flag is passed by reference, so
// one variable has to live through the whole loop of a caller.
void gridZeileAnhängen(platform::ui::Grid* grid, bool& erste)
{
    if (!erste)
        grid->setRows(grid->Rows() + 1);
    erste = false;
    grid->setTextMatrix(grid->Rows() - 1, 0, QString::number(grid->Rows() - 1));
}
} // namespace

// Appends one FHL segment that stands at the top level of the message to the insurer error grid.
// FormfelderVormerken reads the same columns back, so the shift of one between column and element
// must stay equal in both.
void frmDialog::fehlerKKFüllen(const Variant& segment)
{
    // There is no flag that lasts between calls, so row 1 counts as unused when the grid has just
    // two rows and columns 1 and 4 of row 1 are empty. A new row is added otherwise.
    const bool erste = ui->grdFehlerKK->Rows() == 2 && ui->grdFehlerKK->TextMatrix(1, 1).isEmpty()
        && ui->grdFehlerKK->TextMatrix(1, 4).isEmpty();
    bool e = erste;
    gridZeileAnhängen(ui->grdFehlerKK, e);
    const int zeile = ui->grdFehlerKK->Rows() - 1;
    // One column per element both ways: columns 1 to 12 hold elements 2 to 13.
    for (int spalte = 1; spalte <= 12 && spalte < ui->grdFehlerKK->Cols(); ++spalte)
        D::GridZelleSetzen(ui->grdFehlerKK, spalte, zeile, S::Text(segment, spalte + 1));
}

// Reads the title from the invoice fields, so it has to run after REC has been put into them.
void frmDialog::titelSetzen()
{
    setWindowTitle(QStringLiteral("Abrechnungsdaten im Tessaro Server ; RechnungsNr.:") + ui->txtREC_0->Text()
        + QStringLiteral(" - ") + ui->txtREC_1->Text());
}

// Spreads the message over the controls in two steps: this dialog takes the top-level segments and
// those of the insured person's group, then the record form gets the whole message and picks out
// its services. SatzartAbleiten runs early because the record form and the URI frame are chosen by
// SART further down.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    auto& m = Modul302();
    m.LeistungserbringerNummerGemerkt
        = section302::KALVORITesDialogNachricht302::LeistungserbringerNummer(N::Kopf.GebundenAn);
    m.RechnungsstellerErmitteln();
    SatzartAbleiten();
    // The flag is off while the boxes are filled, so that handlers which test it do not take the
    // fill for user input. The former value comes back before the record form is filled.
    const bool aktiv = Initialisiert;
    Initialisiert = false;
    m_füllt = true;
    m_gelesenerName.reset();
    // Covers an exit by exception, too: without it m_füllt would stay set and the remembered
    // provider name would outlive this message.
    const auto gefüllt = qScopeGuard([this] {
        m_füllt = false;
        m_gelesenerName.reset();
    });
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    for (const Variant& element : S::Elemente(mvSegmente)) {
        if (S::IstGruppe(element)) {
            for (const Variant& s : S::Elemente(element)) {
                // Groups inside the insured person's group hold the services. They are skipped
                // here and read by the record form.
                if (S::IstGruppe(s))
                    continue;
                const QString tag = S::Tag(s);
                if (tag == QLatin1String("INV")) {
                    ui->txtINV_0->setText(S::Text(s, 2));
                    ui->txtINV_1->setText(S::Text(s, 3));
                    const QString status = S::Text(s, 3);
                    const QList<QComboBox*> combos {
                        ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5};
                    // One character goes to each combo, in order. A status of two characters
                    // leaves the third combo as it was.
                    for (int i = 0; i < 3 && i < status.size(); ++i)
                        D::ComboSchlüsselAuswählen(combos[i], status.mid(i, 1));
                    ui->txtINV_2->setText(S::Text(s, 6));
                    ui->txtINV_3->setText(S::Text(s, 7));
                    // The index of an INV box is not its element number: boxes 2 and 3 hold
                    // elements 6 and 7, and box 4 holds element 4. FormfelderVormerken uses the
                    // same assignment.
                    ui->txtINV_4->setText(S::Text(s, 4));
                    D::ComboSchlüsselAuswählen(ui->cmbBeleginformation, S::Text(s, 4));
                } else if (tag == QLatin1String("URI")) {
                    ui->txtURI_0->setText(S::Text(s, 2));
                    ui->txtURI_1->setText(S::Text(s, 3));
                    ui->txtURI_2->setText(S::Text(s, 4));
                    ui->txtURI_3->setText(S::Text(s, 5));
                    ui->txtUrRechnungsdatumAnzeige->setText(S::Anzeigedatum(S::Text(s, 5)));
                    // The raw date is set again after its display box, so the element as it was
                    // read is what stands in the field last, even if a change of the display box
                    // writes to it. The dates of NAD and REC are handled in the same way.
                    ui->txtURI_3->setText(S::Text(s, 5));
                    ui->txtURI_4->setText(S::Text(s, 6));
                } else if (tag == QLatin1String("NAD")) {
                    const QList<platform::ui::TextBox*> nad {ui->txtNAD_0,
                        ui->txtNAD_1,
                        ui->txtNAD_2,
                        ui->txtNAD_3,
                        ui->txtNAD_4,
                        ui->txtNAD_5,
                        ui->txtNAD_6};
                    // Box i takes element i + 2, so txtNAD_2 is element 4, the date of birth, and
                    // txtNAD_6 is element 8, the country that also selects cmbLKZ.
                    for (int i = 0; i < nad.size(); ++i)
                        nad[i]->setText(S::Text(s, i + 2));
                    ui->txtGeburtsDatumAnzeige->setText(S::Anzeigedatum(S::Text(s, 4)));
                    ui->txtNAD_2->setText(S::Text(s, 4));
                    D::ComboSchlüsselAuswählen(ui->cmbLKZ, S::Text(s, 8));
                } else if (tag == QLatin1String("IMG")) {
                    ui->txtIMG_0->setText(S::Text(s, 2));
                    ui->txtIMG_1->setText(S::Text(s, 3));
                    ui->txtIMG_2->setText(S::Text(s, 4));
                } else if (tag == QLatin1String("EVO")) {
                    ui->txtEVO_0->setText(S::Text(s, 2));
                }
            }
            continue;
        }
        const QString tag = S::Tag(element);
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(S::Text(element, 2));
            D::ComboSchlüsselAuswählen(ui->cmbVKZ, S::Text(element, 2));
            ui->txtLeistungserbringerIK->setText(S::Text(element, 6));
            ui->txtKostenträgerIK->setText(S::Text(element, 7));
            ui->txtRechnungsstellerIK->setText(S::Text(element, 5));
            ui->txtIKKarte->setText(S::Text(element, 8));
        } else if (tag == QLatin1String("REC")) {
            ui->txtREC_0->setText(S::Text(element, 2));
            ui->txtREC_1->setText(S::Text(element, 5));
            // Boxes and elements cross over here: txtREC_1 holds element 5 and txtREC_2 element 4,
            // the invoice date. The reading side has to cross them the same way.
            ui->txtREC_2->setText(S::Text(element, 4));
            ui->txtRechnungsDatumAnzeige->setText(S::Anzeigedatum(S::Text(element, 4)));
            ui->txtREC_2->setText(S::Text(element, 4));
            ui->txtREC_3->setText(S::Text(element, 6));
            D::ComboSchlüsselAuswählen(ui->cmbRechnungsArt, S::Text(element, 6));
        } else if (tag == QLatin1String("FHL")) {
            fehlerKKFüllen(element);
        }
    }
    // The server-check errors, each element in the column it is written from.
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(N::Kopf.Fehler);
    // Starts as true for every fill, so the first server error goes into row 1 and overwrites what
    // stands there. The error array is read from index 1.
    bool erste = true;
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& f = N::Kopf.Fehler.asArray().at(i);
        gridZeileAnhängen(ui->grdFehler, erste);
        const int zeile = ui->grdFehler->Rows() - 1;
        for (int spalte = 1; spalte <= 12; ++spalte)
            D::GridZelleSetzen(ui->grdFehler, spalte, zeile, S::Text(f, spalte + 1));
    }
    titelSetzen();
    // Read once: the IK box's change above has named the provider of this IK already.
    ui->txtNameLeistungserbringer->setText(LeistungserbringerNameLesen(ui->txtLeistungserbringerIK->Text()));
    // Ended here rather than left to the guard, because the rest of the method shows windows and
    // processes events, and a change of the IK box in that time must be treated as a normal one.
    m_füllt = false;
    m_gelesenerName.reset();
    ui->frmURI->setVisible(false);
    Initialisiert = aktiv;

    section302::Datenformular302* form = Satzformular();
    // The original invoice is shown for the record types B and F only; SART was derived at the
    // start of this method.
    ui->frmURI->setVisible(SART == QLatin1String("B") || SART == QLatin1String("F"));
    if (!form) {
        // The services stay as they were read: the message is only shown (ObjektÖffnen).
        NurAnzeigen = true;
        if (auto* leiste = findChild<platform::ui::StatusBar*>(QStringLiteral("StatusBar")))
            if (auto* feld = leiste->Panels(1))
                feld->setText(
                    QStringLiteral("Für den Satztyp ") + SART + QStringLiteral(" ist kein Datenformular vorhanden."));
        // Without a record form neither the fill of the services nor the show() at the end is
        // reached. Initialisiert has been restored by then.
        return;
    }
    // The record form takes the segments by non-const reference, so it is given a local variable
    // and not the caller's const argument.
    Variant segmente = mvSegmente;
    form->Initialisieren(cNachrichtenKennung);
    // Comes before the fill, since a record form may write info fields itself: form A puts the
    // gross total and the co-payment from BES into txtInfo 4 and 5.
    form->InfoEintragen(infoFelder());
    {
        // The record form's grids are told of the cells the fill writes once each, at its end.
        QList<QPointer<platform::ui::Grid>> gitter;
        // The grids are held by QPointer, which turns null when its object is deleted, so a grid
        // replaced during the fill is passed over when collecting ends.
        for (auto* g : form->fenster()->findChildren<platform::ui::Grid*>()) {
            g->ÄnderungenSammeln(true);
            gitter << g;
        }
        // The inner block ends collecting before the form is locked and shown, and it does so on
        // an exception as well.
        const auto gesammelt = qScopeGuard([&gitter] {
            for (const auto& g : gitter)
                if (g)
                    g->ÄnderungenSammeln(false);
        });
        form->FormfelderFüllen(segmente);
    }
    // A message that has been read starts locked; the form's ObjektÖffnen unlocks it for editing.
    form->ObjektSchließen();
    form->fenster()->show();
    QCoreApplication::processEvents();
    show();
    QCoreApplication::processEvents();
    // The record form is shown first and this dialog after it, then raised, so that the basic data
    // end up in front.
    D::FensterNachVorne(this);
}

// Takes the snapshot and builds the segments from it at once.
Variant frmDialog::FormfelderAuslesen()
{
    return FormfelderVormerken()();
}

// Reads the controls now and returns a function that puts the segments together later. The call
// itself has effects: it copies combo keys into their text boxes, may preset the invoice date and
// writes the test flag and the server errors into N::Kopf. It is therefore not a pure read, even
// if the returned function is never run.
std::function<Variant()> frmDialog::FormfelderVormerken()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    D::ComboSchlüsselÜbertragen(ui->cmbVKZ, ui->txtVerarbeitungsKennzeichen);
    const Variant fkt = S::Segment(QStringLiteral("FKT"),
        QStringLiteral("6FKT5"),
        12,
        {{2, ui->txtVerarbeitungsKennzeichen->Text()},
            {5, ui->txtRechnungsstellerIK->Text()},
            {6, ui->txtLeistungserbringerIK->Text()},
            {7, ui->txtKostenträgerIK->Text()},
            {8, ui->txtIKKarte->Text()}});
    // Index 0 and "nothing selected" (-1) both give an empty invoice type; a key is read from
    // index 1 on.
    ui->txtREC_3->setText(
        ui->cmbRechnungsArt->ListIndex() > 0 ? D::ComboSchlüsselLesen(ui->cmbRechnungsArt) : QString());
    // Today's date is filled in for a new message only. An existing message without an invoice
    // date keeps the empty element, so reading it does not change it.
    if (ui->txtREC_2->Text().isEmpty() && V::Bearbeitungsmodus == V::Anlegen)
        ui->txtREC_2->setText(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const Variant rec = S::Segment(QStringLiteral("REC"),
        QStringLiteral("6REC3"),
        7,
        {{2, ui->txtREC_0->Text()}, {4, ui->txtREC_2->Text()}, {5, ui->txtREC_1->Text()}, {6, ui->txtREC_3->Text()}});
    D::ComboSchlüsselÜbertragen(ui->cmbBeleginformation, ui->txtINV_4);
    Variant gruppe = S::Gruppe({S::Segment(QStringLiteral("INV"),
        QStringLiteral("6INV06"),
        9,
        {{2, ui->txtINV_0->Text()},
            {3, ui->txtINV_1->Text()},
            {4, ui->txtINV_4->Text()},
            {6, ui->txtINV_2->Text()},
            {7, ui->txtINV_3->Text()}})});
    // URI is left out when its fields are empty, whereas INV and NAD are written in every case.
    if (!D::SteuerelementeLeer({ui->txtURI_0, ui->txtURI_1, ui->txtURI_2, ui->txtURI_3, ui->txtURI_4, ui->txtURI_5}))
        S::Anhängen(gruppe,
            S::Segment(QStringLiteral("URI"),
                QStringLiteral("6URI12"),
                7,
                {{2, ui->txtURI_0->Text()},
                    {3, ui->txtURI_1->Text()},
                    {4, ui->txtURI_2->Text()},
                    {5, ui->txtURI_3->Text()},
                    {6, ui->txtURI_4->Text()}}));
    // The key has to be in txtNAD_6 before NAD is built, as the segment is read from the text
    // boxes and not from the combo.
    D::ComboSchlüsselÜbertragen(ui->cmbLKZ, ui->txtNAD_6);
    S::Anhängen(gruppe,
        S::Segment(QStringLiteral("NAD"),
            QStringLiteral("6NAD06"),
            8,
            {{2, ui->txtNAD_0->Text()},
                {3, ui->txtNAD_1->Text().trimmed()},
                {4, ui->txtNAD_2->Text().trimmed()},
                {5, ui->txtNAD_3->Text().trimmed()},
                {6, ui->txtNAD_4->Text().trimmed()},
                {7, ui->txtNAD_5->Text().trimmed()},
                {8, ui->txtNAD_6->Text().trimmed()}}));
    // Box 0 or box 1 decides whether IMG is written; box 2 only goes along with them.
    if (!ui->txtIMG_0->Text().isEmpty() || !ui->txtIMG_1->Text().isEmpty())
        S::Anhängen(gruppe,
            S::Segment(QStringLiteral("IMG"),
                QStringLiteral("6IMG"),
                4,
                {{2, ui->txtIMG_0->Text()}, {3, ui->txtIMG_1->Text()}, {4, ui->txtIMG_2->Text()}}));
    // Derived again so that Satzformular() below returns the form of the current variant.
    SatzartAbleiten();
    if (!ui->txtEVO_0->Text().isEmpty())
        S::Anhängen(
            gruppe, S::Segment(QStringLiteral("EVO"), QStringLiteral("6EVO20"), 2, {{2, ui->txtEVO_0->Text()}}));
    // The record form's part is read now; a form of hundreds of positions builds its segments
    // only when the snapshot is compared against.
    std::function<Variant()> satzteil;
    // A SatzFormular can postpone building its segments. Other record forms are read at once and
    // the finished result is wrapped, so both look the same to the returned function. With no
    // form, satzteil stays empty and no services are added.
    if (section302::Datenformular302* form = Satzformular()) {
        if (auto* satz = dynamic_cast<SatzFormular*>(form))
            satzteil = satz->FormfelderVormerken();
        else
            satzteil = [segmente = form->FormfelderAuslesen()] { return segmente; };
    }
    // Every insurer error is kept, after the group of the insured person.
    QList<Variant> fehlerKK;
    for (int zeile = 1; zeile < ui->grdFehlerKK->Rows(); ++zeile) {
        QList<std::pair<int, QString>> werte;
        bool gefüllt = false;
        for (int spalte = 1; spalte <= 12 && spalte < ui->grdFehlerKK->Cols(); ++spalte) {
            const QString zelle = ui->grdFehlerKK->TextMatrix(zeile, spalte);
            gefüllt = gefüllt || !zelle.isEmpty();
            werte.append({spalte + 1, zelle});
        }
        // A row with twelve empty cells gives no segment, which also drops the blank row 1 of an
        // empty grid.
        if (gefüllt)
            fehlerKK.append(S::Segment(QStringLiteral("FHL"), QStringLiteral("6FHL"), 13, werte));
    }
    Variant fehler = S::Gruppe({});
    for (int zeile = 1; zeile < ui->grdFehler->Rows(); ++zeile) {
        // Only "0" stands for no value: a position "1" and the text "'" were lost when blanked too.
        auto zelle = [&](int spalte) {
            // A column the grid does not have reads as empty instead of being asked for.
            const QString z = spalte < ui->grdFehler->Cols() ? ui->grdFehler->TextMatrix(zeile, spalte) : QString();
            return z == QLatin1String("0") ? QString() : z;
        };
        // A server error counts when column 4 and at least one of columns 1, 2, 3 and 5 are
        // filled. A row with "12" in column 4 alone is dropped, and so is one with "0" in column
        // 4, because "0" has been blanked before the test.
        if (zelle(4).isEmpty()
            || (zelle(1).isEmpty() && zelle(2).isEmpty() && zelle(3).isEmpty() && zelle(5).isEmpty()))
            continue;
        QList<std::pair<int, QString>> werte;
        for (int spalte = 1; spalte <= 12; ++spalte)
            werte.append({spalte + 1, zelle(spalte)});
        S::Anhängen(fehler, S::Segment(QStringLiteral("FHL"), QStringLiteral("6FHL"), 13, werte));
    }
    // The server errors go to the message header at the time of the snapshot; they are not part of
    // the segments returned below.
    N::Kopf.Fehler = fehler;
    // Gives FKT, REC, the insured person's group with the services appended to it, then the
    // insurer errors. The captured group is const in this lambda, so the services are appended to
    // mitSatz and not to the group itself.
    return [fkt, rec, gruppe, satzteil = std::move(satzteil), fehlerKK = std::move(fehlerKK)] {
        Variant mitSatz = gruppe;
        if (satzteil)
            for (const Variant& e : S::Elemente(satzteil()))
                S::Anhängen(mitSatz, e);
        Variant segmente = S::Gruppe({fkt, rec, mitSatz});
        for (const Variant& e : fehlerKK)
            S::Anhängen(segmente, e);
        return segmente;
    };
}

// Finds the controls for a segment in which an error was reported. The result starts with the pair
// of null and page number, followed by the controls; a segment nobody knows gives an array with a
// single null.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The record form's answer depends on type and version, so both are derived here if no fill
    // has done it yet.
    if (SART.isEmpty() || iVersion == 0)
        SatzartAbleiten();
    auto ergebnis = [](int seite, const QList<QObject*>& elemente) {
        std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (QObject* o : elemente)
            a.emplace_back(framework::message::Steuerelement(qobject_cast<QWidget*>(o)));
        return Variant(SafeArray::of(std::move(a)));
    };
    const QString tag = sSegm.trimmed().toUpper();
    if (tag == QLatin1String("FKT"))
        return ergebnis(1,
            {ui->cmbVKZ,
                ui->txtLeistungserbringerIK,
                ui->txtLeistungserbringerIK,
                ui->txtKostenträgerIK,
                ui->txtIKKarte});
    // Dates are represented by their display boxes and coded values by their combos, not by the
    // raw boxes such as txtREC_2 and txtREC_3.
    if (tag == QLatin1String("REC"))
        return ergebnis(0, {ui->txtREC_0, ui->txtREC_1, ui->txtRechnungsDatumAnzeige, ui->cmbRechnungsArt});
    if (tag == QLatin1String("INV"))
        return ergebnis(0, {ui->txtINV_0, ui->txtINV_1, ui->cmbBeleginformation, ui->txtINV_2, ui->txtINV_3});
    if (tag == QLatin1String("URI"))
        return ergebnis(
            0, {ui->txtURI_0, ui->txtURI_1, ui->txtURI_2, ui->txtUrRechnungsdatumAnzeige, ui->txtURI_4, ui->txtURI_5});
    if (tag == QLatin1String("NAD"))
        return ergebnis(0,
            {ui->txtNAD_0,
                ui->txtNAD_1,
                ui->txtGeburtsDatumAnzeige,
                ui->txtNAD_3,
                ui->txtNAD_4,
                ui->txtNAD_5,
                ui->cmbLKZ});
    if (tag == QLatin1String("IMG"))
        return ergebnis(0, {ui->txtIMG_0, ui->txtIMG_1, ui->txtIMG_2});
    // EVO is known but has no control to point at, so the result carries the page alone and
    // differs from that of an unknown segment.
    if (tag == QLatin1String("EVO"))
        return ergebnis(0, {});
    if (tag == QLatin1String("FHL"))
        return ergebnis(2, {ui->grdFehlerKK});
    // Asked last, for segments this dialog does not hold. A hit has a visible effect: the record
    // form comes to the front and turns to the page named in s.seite, while the page returned for
    // this dialog is the fixed 1.
    if (auto* form = dynamic_cast<SatzFormular*>(Satzformular())) {
        const SatzFormular::Steuerelemente s = form->SteuerElementeSegment(tag, iVersion);
        if (s.gefunden) {
            D::FensterNachVorne(form);
            form->SeiteZeigen(s.seite);
            return ergebnis(1, s.elemente);
        }
    }
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace otherprov
