// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/verfahren/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/verfahren/formular_werte.h"
#include "dialogs/administration/verfahren/frm_dialog_p.h"
#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "dialogs/shared/programmbasis/datensatz_fragen.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/hilfe.h"

using verfahren::werte::eingabe;
using verfahren::werte::text;

namespace
{

/// The fields of `VerfahrenLesen`, in order; `VerfahrenSchreiben` takes all but the first.
const char* const kFelder[] = {"Nummer",
    "Name",
    "Typ",
    "HeaderLänge",
    "NachrTypPosZeile",
    "NachrTypPosSpalte",
    "NachrTypPosLänge",
    "NachrTypUmschlüsselung",
    "DateiaufbauErhalten",
    "DirekterTransfer",
    "Zeichencode",
    "SatzendeKennung",
    "VersandeinheitsTypNr",
    "FeldDefinition",
    "AuftragsdateiKommunizieren",
    "HinweisText",
    "AufhebungszeichenBeiTextfeldern",
    "MitZeilenumbruch",
    "DateiTypen",
    "rdoDatasource"};
// Each enumerator is the index of its name in kFelder and of its argument in ObjektLesen, so both
// lists must change together and in the same order. HeaderLänge is 3 in both, for example.
enum Feld {
    Nummer,
    FName,
    Typ,
    HeaderLänge,
    NachrTypPosZeile,
    NachrTypPosSpalte,
    NachrTypPosLänge,
    NachrTypUmschlüsselung,
    DateiaufbauErhalten,
    DirekterTransfer,
    Zeichencode,
    SatzendeKennung,
    VersandeinheitsTypNr,
    FeldDefinition,
    AuftragsdateiKommunizieren,
    HinweisText,
    Aufhebungszeichen,
    MitZeilenumbruch,
    DateiTypen,
    rdoDatasource
};

// Unlike the function of the same name in verfahren::werte, this one does not sort out lists; it
// is meant for single values. The using declarations above leave that other one out, so the calls
// here stay unambiguous.
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : platform::automation::toLong(v);
}
// Null, Empty and Missing count as false and never reach the conversion, so a column without a
// value reads as a switch that is off.
bool wahr(const Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing() && platform::automation::toBoolean(v);
}

// Built at the first call and then shared by both wiring calls in verbinden, which therefore
// search by the same columns.
const QStringList& schnellsuche()
{
    static const QStringList s {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Name")};
    return s;
}

} // namespace

// The wiring reaches through ui to the single controls, so the form has to be set up before
// verbinden runs.
frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    formEinrichten(ui.get());
    verbinden();
}

// Defined here because deleting the unique_ptr needs the complete Ui::frmDialog, which
// ui_frm_dialog.h supplies.
frmDialog::~frmDialog() = default;

// Ties the controls to the methods of the form; it runs once, from the constructor, since a second
// run would make each handler fire twice.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    programmbasis::standardVerbinden(this, ui.get(), msObjekt(), schnellsuche());
    programmbasis::historieVerbinden(this, ui.get(), schnellsuche());
    platform::ui::AktionVerbinden(ui->mnuÜbersetzen, this, [this] { VerfahrenÜbersetzen(); });
    platform::ui::AktionVerbinden(ui->mnuAlleÜbersetzen, this, [this] { AlleVerfahrenÜbersetzen(); });
    // The general options.
    connect(ui->comTyp, &platform::ui::ComboBox::Click, this, [this] { typWechseln(); });
    connect(ui->comGesetz, &platform::ui::ComboBox::Click, this, [this] { gesetzWechseln(); });
    connect(ui->comBasis, &platform::ui::ComboBox::Click, this, [this] { basisWählen(); });
    // The handler gets the key code by reference, so what SatzendeTaste returns replaces the key
    // that was typed.
    connect(ui->txtSatzende, &platform::ui::TextBox::KeyPress, this, [](int& taste) {
        taste = verfahren::SatzendeTaste(taste);
    });
    // File header and layout.
    connect(ui->chkDateikopf, &platform::ui::CheckBox::Click, this, [this] {
        // Unticking empties the line count, while ticking leaves it for the user to fill in.
        // Together with the handler below, the box and the count stay in step.
        if (ui->chkDateikopf->Value() == 0)
            ui->txtZeilenKopf->setText(QString());
    });
    connect(ui->txtZeilenKopf, &platform::ui::TextBox::Change, this, [this] {
        // A value that is no number leaves the check box alone; the save refuses it.
        if (verfahren::IstZahlEingabe(ui->txtZeilenKopf->Text()))
            ui->chkDateikopf->setValue(eingabe(ui->txtZeilenKopf) != 0 ? 1 : 0);
    });
    // The key filter acts on typing alone. Text that gets into a field in another way is caught by
    // zahlenPrüfen, which goes through the same list of fields before a save.
    for (platform::ui::TextBox* feld : zahlenEingaben())
        connect(
            feld, &platform::ui::TextBox::KeyPress, this, [](int& taste) { taste = verfahren::ZiffernTaste(taste); });
    connect(ui->comNachrichtentyp, &platform::ui::ComboBox::Click, this, [this] { nachrichtentypGewählt(); });
    connect(ui->comSegment, &platform::ui::ComboBox::Click, this, [this] { segmentGewählt(); });
    connect(ui->comSegmentTyp, &platform::ui::ComboBox::Click, this, [this] { segmentTypGewählt(); });
    connect(ui->cmdSegHinzufügen, &CommandButton::Click, this, [this] { segmentHinzufügen(); });
    connect(ui->cmdSegÄndern, &CommandButton::Click, this, [this] { segmentÄndern(); });
    connect(ui->cmdSegLöschen, &CommandButton::Click, this, [this] { segmentLöschen(); });
    connect(
        ui->comFelderNachrichtentyp, &platform::ui::ComboBox::Click, this, [this] { felderNachrichtentypGewählt(); });
    connect(ui->comFelderSegment, &platform::ui::ComboBox::Click, this, [this] { felderSegmentGewählt(); });
    connect(ui->comFeld, &platform::ui::ComboBox::Click, this, [this] { feldGewählt(); });
    // Shares the handler of comFeld; the argument false marks the call as coming from the index
    // field.
    connect(ui->txtFeldIndex, &platform::ui::TextBox::Change, this, [this] { feldGewählt(false); });
    connect(ui->cmdFeldHinzufügen, &CommandButton::Click, this, [this] { feldHinzufügen(); });
    connect(ui->cmdFeldÄndern, &CommandButton::Click, this, [this] { feldÄndern(); });
    connect(ui->cmdFeldLöschen, &CommandButton::Click, this, [this] { feldLöschen(); });
    // The signal carries the index of the page being left, which is what tabVerlassen needs to
    // commit that page's entries.
    connect(
        ui->tabVerfahren, &platform::ui::TabControl::Click, this, [this](int verlassen) { tabVerlassen(verlassen); });
    // File types.
    connect(ui->cmdDtHinzufügen, &CommandButton::Click, this, [this] { dateitypÜbernehmen(); });
    connect(ui->cmdDtÄndern, &CommandButton::Click, this, [this] { dateitypÄndern(); });
    connect(ui->cmdDtLöschen, &CommandButton::Click, this, [this] { dateitypLöschen(); });
    // Identifications of field procedures.
    connect(ui->comIkSegment, &platform::ui::ComboBox::Click, this, [this] { kennungSegmentGewählt(); });
    connect(ui->cmdIkHinzufügen, &CommandButton::Click, this, [this] { kennungÜbernehmen(); });
    connect(ui->cmdIkÄndern, &CommandButton::Click, this, [this] { kennungÄndern(); });
    connect(ui->cmdIkLöschen, &CommandButton::Click, this, [this] { kennungLöschen(); });
    // The note.
    connect(ui->lblNotiz, &platform::ui::Label::Click, this, [this] {
        // A second click on the symbol closes the note again. Raising the frame puts it in front
        // of the sibling controls it overlaps.
        ui->fraNotizen->setVisible(!ui->fraNotizen->isVisible());
        ui->fraNotizen->raise();
    });
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] { notizSpeichern(); });
    connect(ui->cmdNotizAbbrechen, &CommandButton::Click, this, [this] { ui->fraNotizen->setVisible(false); });
}

// Rights and start parameter are looked at after DialogLaden has succeeded; if it fails, the form
// is left as it is.
void frmDialog::Form_Load()
{
    if (!V::DialogLaden(*this))
        return;
    rechteAnwenden();
    // "-V:" + name opens the dialog on that procedure.
    const qsizetype v = D::StartParameter.indexOf(QLatin1String("-V:"), 0, Qt::CaseInsensitive);
    // Everything behind the three characters of the switch is taken as the name, blanks inside
    // included, so "-V:" has to be the last switch. "-V: Test A" searches for "Test A".
    if (v >= 0) {
        const QString name = D::StartParameter.mid(v + 3).trimmed();
        // SQLText turns the name into a literal, so a quote inside the name does not end the
        // condition early.
        ui->txtVorgabe->setText(QStringLiteral("Name = ") + D::SQLText(name));
        V::SucheAusführen();
        // The first hit is opened; without a hit nothing is selected, and the dialog stays open
        // for another search.
        if (ui->comKennung->ListCount() > 0)
            ui->comKennung->setListIndex(0);
    }
}

// Hides what the user may not do. It works by hiding alone and never shows a control again, so it
// relies on the form being freshly built.
void frmDialog::rechteAnwenden()
{
    // Reads one right from the session by its name. If the read fails, the error is reported and
    // the right counts as not granted, so the dialog still opens, with fewer entries.
    auto recht = [](const char* name) {
        try {
            return wahr(platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name)));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht lesen"));
            return false;
        }
    };
    // The server checks every write; without the rights the entries are not offered either.
    if (!recht("BerechtigungVerfahrenÄndern")) {
        for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
            a->setVisible(false);
        // The toolbar buttons are addressed by position, so inserting or moving a button in the
        // form means adjusting this list as well. Among the first fourteen, 2, 7 and 10 stay
        // visible.
        for (int i : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            ui->ToolObjekt->Buttons(i)->setVisible(false);
    }
    // The translate entries depend on a different right from the one that VerfahrenÜbersetzen and
    // AlleVerfahrenÜbersetzen test, so a user needs both to translate from the menu.
    if (!recht("BerechtigungTerminÄndern")) {
        ui->mnuÜbersetzen->setVisible(false);
        ui->mnuAlleÜbersetzen->setVisible(false);
    }
}

// Prepares what stays the same for every procedure: grid headings, fixed lists, reference data and
// the server object that later calls read and write through.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Verfahren pflegen.htm"));
    D::VerweiseLesen = true;
    // The first heading is empty in all three grids, so the named columns count from 1.
    D::GridInitialisieren(ui->grdSegmente,
        {QString(),
            QStringLiteral("Segment") + QString(37, QLatin1Char(' ')),
            QStringLiteral("Typ") + QString(8, QLatin1Char(' ')),
            QStringLiteral("Index"),
            QStringLiteral("Zeilen"),
            QStringLiteral("ZZeile"),
            QStringLiteral("Zeilentyp") + QString(11, QLatin1Char(' ')),
            QStringLiteral("ZSpalte"),
            QStringLiteral("ZLänge")});
    D::GridInitialisieren(ui->grdFelder,
        {QString(),
            QStringLiteral("Feld") + QString(46, QLatin1Char(' ')),
            QStringLiteral("Index"),
            QStringLiteral("Zeile"),
            QStringLiteral("Zeilentyp") + QString(14, QLatin1Char(' ')),
            QStringLiteral("Spalte"),
            QStringLiteral("Länge"),
            QStringLiteral("Katalog") + QString(9, QLatin1Char(' '))});
    D::GridInitialisieren(ui->grdKennungen,
        {QString(),
            QStringLiteral("Kennung"),
            QStringLiteral("Segment") + QString(22, QLatin1Char(' ')),
            QStringLiteral("Feld") + QString(39, QLatin1Char(' ')),
            QStringLiteral("Spalte"),
            QStringLiteral("Länge"),
            QStringLiteral("Katalog") + QString(8, QLatin1Char(' ')),
            QStringLiteral("Funktion") + QString(6, QLatin1Char(' ')),
            QStringLiteral("Format") + QString(5, QLatin1Char(' '))});
    // The order of the two entries carries meaning: index 0 counts a line within the file header,
    // index 1 within the message. ObjektLesen and ObjektSchreiben rely on these numbers when they
    // convert line positions.
    for (platform::ui::ComboBox* c : {ui->comZeilentyp, ui->comZählerZeilentyp, ui->comFeldZeilentyp}) {
        c->Clear();
        c->AddItem(QStringLiteral("Im Dateikopf"));
        c->AddItem(QStringLiteral("In der Nachricht"));
    }
    ui->comSegmentTyp->Clear();
    ui->comSegmentTyp->AddItem(QStringLiteral("Statisch"));
    ui->comSegmentTyp->AddItem(QStringLiteral("Dynamisch"));
    ObjektReloadReferenzen();
    // This object holds the record set of the dialog; the list, ObjektLesen and ObjektSchreiben
    // all work on it.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Verfahren"));
}

// Loads the reference data into m_manager and rebuilds the lists from it. The lists must keep the
// order of the manager, because the rest of the form turns a list index into a manager position
// and back by plain arithmetic.
void frmDialog::ObjektReloadReferenzen()
{
    const verfahren::StrukturQuelle quelle = [](const QString& tabelle) {
        return platform::automation::callMethod(
            D::Sitzung, QStringLiteral("StrukturTabellenListe"), {Variant(tabelle)});
    };
    // Reads number and description of all rows of a server class in one go and returns them as
    // pairs, so the manager needs no open record set afterwards.
    const verfahren::ServerTabelle server = [](const QString& klasse) {
        std::vector<std::pair<qint32, QString>> zeilen;
        const auto o = D::ServerObjektErzeugen(klasse);
        // The missing first argument stands where a search condition would go, so all rows come,
        // sorted by number.
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("Nummer")), Variant(true)});
        // Element 0 of the column list is left Empty because the names count from 1; the result
        // has the number in column 1 and the description in column 2.
        const Variant rs = platform::automation::getProperty(o,
            QStringLiteral("RecordSet"),
            {Variant(SafeArray::of(
                {Variant(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Bezeichnung"))}))});
        // Anything but a two-dimensional array gives an empty list instead of an error.
        if (rs.isArray() && rs.asArray().dimensions() == 2)
            for (qint32 r = 1; r <= rs.asArray().upperBound(1); ++r)
                zeilen.emplace_back(zahl(rs.asArray().at(r, 1)), text(rs.asArray().at(r, 2)));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        return zeilen;
    };
    // Has to come before the lists below, which are filled from what it loads.
    m_manager.laden(quelle, server);
    // "Keiner" takes index 0, so for every other entry the list index equals the catalogue's
    // position: the third catalogue stands at index 3.
    ui->comIdKatalog->Clear();
    ui->comIdKatalog->AddItem(QStringLiteral("Keiner"));
    for (qint32 i = 1; i <= m_manager.kataloge.Count(); ++i) {
        m_manager.kataloge.Move(i);
        ui->comIdKatalog->AddItem(m_manager.kataloge.Bezeichnung());
    }
    // The other two catalogue lists are copied entry by entry, so the same index means the same
    // catalogue in all three.
    for (platform::ui::ComboBox* c : {ui->comIkKatalog, ui->comFeldKatalog}) {
        c->Clear();
        for (int i = 0; i < ui->comIdKatalog->ListCount(); ++i)
            c->AddItem(ui->comIdKatalog->List(i));
    }
    // This list has no entry for "none", so its index is one less than the law's position; having
    // no law is shown by index -1.
    ui->comGesetz->Clear();
    for (qint32 i = 1; i <= m_manager.gesetze.Count(); ++i) {
        m_manager.gesetze.Move(i);
        ui->comGesetz->AddItem(m_manager.gesetze.Kennung() + QStringLiteral(": ") + m_manager.gesetze.Bezeichnung());
    }
    // The dispatch units depend on the law chosen, so the list is only emptied here and filled
    // once a law is known.
    ui->comVersandeinheit->Clear();
    ui->comZeichensatz->Clear();
    // As with the catalogues, the fixed entry at index 0 makes list index and position agree for
    // the real codes.
    ui->comZeichensatz->AddItem(QStringLiteral("<kein Zeichencode vorgegeben>"));
    for (qint32 i = 1; i <= m_manager.zeichencodes.Count(); ++i) {
        m_manager.zeichencodes.Move(i);
        ui->comZeichensatz->AddItem(m_manager.zeichencodes.Bezeichnung());
    }
    // No fixed entry here either: index 0 is the type at position 1, which is the offset typ()
    // adds.
    ui->comTyp->Clear();
    for (qint32 i = 1; i <= m_manager.typen.Count(); ++i) {
        m_manager.typen.Move(i);
        ui->comTyp->AddItem(m_manager.typen.Kennung());
    }
}

// Returns the type letter of the selected entry, or an empty text without a selection.
QString frmDialog::typ() const
{
    const int i = ui->comTyp->ListIndex();
    if (i < 0)
        return {};
    // Although the method is const, it moves the shared cursor of the type manager. Code that has
    // positioned m_manager.typen itself must not count on that position after calling typ().
    const_cast<verfahren::VerfahrenTypManager&>(m_manager.typen).Move(i + 1);
    return m_manager.typen.Typ();
}

// Opens the record set by the first rule that applies: a typed condition, then the law filter,
// then everything. A typed condition therefore switches the law filter off.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    if (!sVorgabe.trimmed().isEmpty()) {
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(sVorgabe), Variant(QStringLiteral("Name")), Variant(true)});
        return;
    }
    // Index 0 is "<keine Gesetzesvorlage>" and -1 no selection; both mean no filter.
    const int filter = ui->comGesetzFilter->ListIndex();
    if (filter > 0) {
        // The law's dispatch-unit types select its procedures.
        QStringList nummern;
        const QString name = ui->comGesetzFilter->List(filter);
        // The walk moves the cursor of m_manager.gesetze and leaves it on the last law, so whoever
        // needs a certain law afterwards has to position it again. The whole list is searched, and
        // types of several laws with the same text are gathered together.
        for (qint32 i = 1; i <= m_manager.gesetze.Count(); ++i) {
            m_manager.gesetze.Move(i);
            if (m_manager.gesetze.Kennung() != name || !m_manager.gesetze.VersandeinheitsTypen())
                continue;
            auto ve = m_manager.gesetze.VersandeinheitsTypen();
            for (qint32 k = 1; k <= ve->Count(); ++k) {
                ve->Move(k);
                nummern << QString::number(ve->Nummer());
            }
        }
        // With the types 3 and 7 the condition reads "VersandeinheitsTypNr IN (3, 7)". If no type
        // was found, a 0 is put in, because an empty bracket is not valid SQL.
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("VersandeinheitsTypNr IN (")
                 + (nummern.isEmpty() ? QStringLiteral("0") : nummern.join(QStringLiteral(", "))) + QLatin1Char(')')),
                Variant(QStringLiteral("Name")),
                Variant(true)});
        return;
    }
    platform::automation::callMethod(
        D::DialogObjekt, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant::missing(), Variant(true)});
}

// Returns true for a clear yes alone. The second button, "Nein", is the default, so pressing Enter
// by accident deletes nothing.
bool frmDialog::ObjektLöschenMeldung()
{
    return Meldung(QStringLiteral("Sie haben das Verfahren ") + ui->txtKennung->Text().trimmed()
                   + QStringLiteral(" zu Löschen ausgewählt.") + QStringLiteral("\r\n\n")
                   + QStringLiteral("Wollen Sie dieses Verfahren wirklich löschen?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
               QStringLiteral("Verfahren löschen"))
        == Antwort::Ja;
}

// True means that the changes may be thrown away; here too "Nein" is the default, which keeps
// them.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(QStringLiteral("Sie haben das Verfahren ") + ui->txtKennung->Text().trimmed()
                   + QStringLiteral(" nicht gespeichert.") + QStringLiteral("\r\n\n")
                   + QStringLiteral("Wollen Sie die Änderungen für dieses Verfahren verwerfen?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keine Verfahren ausgewählt!"));
}

// Puts the form into the state of an empty procedure. Fields left out here would still show values
// of the procedure displayed before.
void frmDialog::ObjektInitialisieren()
{
    ui->lstHistorie->Clear();
    ui->fraHistorie->setVisible(false);
    ui->txtKennung->setText(QString());
    if (ui->comTyp->ListCount() > 0)
        ui->comTyp->setListIndex(0);
    // The middle option stands for neither keeping the file layout nor direct transfer;
    // ObjektSchreiben then sends both switches as false.
    ui->optErhalten_1->setValue(true);
    ui->optAuftrag_1->setValue(true);
    for (platform::ui::TextBox* t : {ui->txtZeilenKopf,
             ui->txtIdZeile,
             ui->txtIdSpalte,
             ui->txtIdLänge,
             ui->txtFkSpalte,
             ui->txtFkLänge,
             ui->txtSatzende,
             ui->txtStatischeZeilen,
             ui->txtHinweis})
        t->setText(QString());
    ui->chkDateikopf->setValue(0);
    // Index -1 is written as 0 by ObjektSchreiben, exactly like the fixed entry at index 0.
    ui->comIdKatalog->setListIndex(-1);
    ui->comZeichensatz->setListIndex(-1);
    ui->comGesetz->setListIndex(-1);
    // Called directly, so what hangs on the law is brought up to date even if setting the index
    // raises no click.
    gesetzWechseln();
    layoutTrackerZurücksetzen();
    // One Null element is the form of an empty layout. HatEinträge finds no entries in it, and so
    // ObjektÖffnen leaves the type open for choice.
    m_feldDefinition = SafeArray::of({Variant::null()});
    // Two rows are the heading and one data row. The data row is blanked cell by cell, since
    // shrinking the grid does not by itself clear the row that remains.
    for (platform::ui::Grid* g : {ui->grdSegmente, ui->grdFelder, ui->grdKennungen}) {
        g->setRows(2);
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
    }
    // Filled once and then kept, so the user's filter survives each reset of the form. The texts
    // have to equal the Kennung of the laws letter by letter, because
    // ListeAuswählbarerObjekteÖffnen compares them directly.
    if (ui->comGesetzFilter->ListCount() == 0)
        for (const char* g : {"<keine Gesetzesvorlage>",
                 "§301 Abs 1 SGB V",
                 "PKV 301",
                 "§302 SGB V",
                 "§105 SGB XI",
                 "§300 SGB V",
                 "§295 SGB V",
                 "§21 KHEntgG",
                 "DALE-UV",
                 "LDT",
                 "kalVORI",
                 "Statistik BPflV",
                 "§137 SGB V",
                 "§301 Abs 4 SGB V XML",
                 "EDIKUR"})
            ui->comGesetzFilter->AddItem(QString::fromUtf8(g));
    if (ui->comGesetzFilter->ListIndex() < 0)
        ui->comGesetzFilter->setListIndex(0);
    ui->chkAufhebungszeichen->setValue(0);
    ui->chkZeilenumbruch->setValue(0);
    dateitypenLeeren();
    referenzListeFüllen();
}

// Fetches all fields of the current record in one server call and spreads them over the controls.
// The order matters: the type decides which fields apply, the law which dispatch units can be
// chosen, and the header length how the line positions are to be shown.
void frmDialog::ObjektLesen()
{
    layoutTrackerZurücksetzen();
    dateitypenLeeren();
    Args a;
    // The arguments are added in the order of kFelder with empty values that the call fills in;
    // wert below finds them again by that position.
    for (const char* f : kFelder)
        a.name(QString::fromUtf8(f), Variant(), true);
    platform::automation::invoke(D::DialogObjekt, QStringLiteral("VerfahrenLesen"), InvokeKind::Method, a);
    auto wert = [&a](Feld f) { return a.named[size_t(f)].value; };
    // Kept beside the key field because ObjektÖffnen restores this spelling before editing.
    m_name = text(wert(FName));
    ui->txtKennung->setText(m_name);
    m_manager.typen.MoveTyp(text(wert(Typ)));
    // Positions count from 1 and list indexes from 0, so the type at position 2 is selected with
    // index 1.
    ui->comTyp->setListIndex(m_manager.typen.Position() - 1);
    typWechseln();
    // 0 stands for a procedure without a dispatch unit; law and unit then stay unselected.
    const qint32 ve = zahl(wert(VersandeinheitsTypNr));
    if (ve != 0) {
        const_cast<verfahren::VETypManager&>(m_manager.versandeinheiten).MoveNr(ve);
        // The record stores the unit but not the law, so the law is looked up through the unit.
        m_manager.gesetze.MoveNr(m_manager.versandeinheiten.GesetzesVorlage());
        ui->comGesetz->setListIndex(m_manager.gesetze.Position() - 1);
        // Must run before the dispatch unit is selected below, because the units to choose from
        // belong to the law.
        gesetzWechseln();
        if (auto liste = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.VersandeinheitsTypen() : nullptr) {
            liste->MoveNr(ve);
            ui->comVersandeinheit->setListIndex(liste->Position() - 1);
        }
    } else {
        ui->comGesetz->setListIndex(-1);
        gesetzWechseln();
    }
    // Three options show two stored switches. Direct transfer is tested first, so it wins if both
    // are set.
    if (wahr(wert(DirekterTransfer)))
        ui->optErhalten_2->setValue(true);
    else if (wahr(wert(DateiaufbauErhalten)))
        ui->optErhalten_0->setValue(true);
    else
        ui->optErhalten_1->setValue(true);
    (wahr(wert(AuftragsdateiKommunizieren)) ? ui->optAuftrag_0 : ui->optAuftrag_1)->setValue(true);
    // An unknown character code shows "<kein Zeichencode vorgegeben>" and is written back as 0.
    m_manager.zeichencodes.MoveNr(zahl(wert(Zeichencode)));
    ui->comZeichensatz->setListIndex(m_manager.zeichencodes.Position());
    ui->txtSatzende->setText(text(wert(SatzendeKennung)));
    ui->chkAufhebungszeichen->setValue(wahr(wert(Aufhebungszeichen)) ? 1 : 0);
    ui->chkZeilenumbruch->setValue(wahr(wert(MitZeilenumbruch)) ? 1 : 0);
    // The stored name is kept in m_basis, and ObjektSchreiben writes m_basis and not the list
    // text. A base that is not in the list is therefore not lost by loading and saving.
    m_basis = text(wert(rdoDatasource));
    for (int i = 1; i < ui->comBasis->ListCount(); ++i)
        if (ui->comBasis->List(i).toUpper() == m_basis.toUpper()) {
            // The flag is up just while the index is set, marking the selection as coming from
            // loading and not from the user.
            m_synchron = true;
            ui->comBasis->setListIndex(i);
            m_synchron = false;
        }
    const qint32 kopf = zahl(wert(HeaderLänge));
    m_feldDefinition = wert(FeldDefinition);
    if (typ() == QLatin1String("S")) {
        ui->chkDateikopf->setValue(kopf >= 1 ? 1 : 0);
        ui->txtZeilenKopf->setText(kopf >= 1 ? QString::number(kopf) : QString());
        const qint32 zeile = zahl(wert(NachrTypPosZeile));
        ui->comZeilentyp->setListIndex(kopf < zeile ? 1 : 0);
        ui->txtIdZeile->setText(QString::number(kopf < zeile ? zeile - kopf : zeile));
        ui->txtIdSpalte->setText(QString::number(zahl(wert(NachrTypPosSpalte))));
        ui->txtIdLänge->setText(QString::number(zahl(wert(NachrTypPosLänge))));
        m_manager.kataloge.MoveNr(zahl(wert(NachrTypUmschlüsselung)));
        // Position and list index agree because of the entry "Keiner" at index 0.
        ui->comIdKatalog->setListIndex(m_manager.kataloge.Position());
        // From here on m_feldDefinition holds the line numbers as the form shows them;
        // ObjektSchreiben converts them back with the argument true. Converting twice in the same
        // direction would shift the layout.
        m_feldDefinition = verfahren::LayoutZeilenUmrechnen(m_feldDefinition, kopf, false);
    } else if (typ() == QLatin1String("F")) {
        ui->txtFkSpalte->setText(QString::number(zahl(wert(NachrTypPosSpalte))));
        ui->txtFkLänge->setText(QString::number(zahl(wert(NachrTypPosLänge))));
        kennungenZeigen();
        // Row 0 is the heading, so row 1 is the first identification.
        ui->grdKennungen->setRow(1);
        ui->grdKennungen->setCol(0);
    }
    ui->txtHinweis->setText(verfahren::HinweisAlsText(wert(HinweisText)));
    notizSymbol(verfahren::HatEinträge(wert(HinweisText)));
    dateitypenLesen(wert(DateiTypen));
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
    // A note left open from the procedure shown before is closed, so that it does not cover the
    // new one.
    ui->fraNotizen->setVisible(false);
}

// Collects the controls into named arguments and sends them in one call. The checks have already
// been made by ObjektPrüfen, so nothing is refused here.
void frmDialog::ObjektSchreiben(bool)
{
    const QString t = typ();
    if (t == QLatin1String("S")) {
        // Committing the grids sets the repetition counts back to 0; the index check (passed
        // in ObjektPrüfen) sets them again, so the server gets each "U" segment's count and
        // the segments that repeat once as class "1".
        layoutÜbernehmen();
        indizesPrüfen();
    }
    Args a;
    // The names come from kFelder through the same enumerators used for reading, so a field cannot
    // be read under one name and written under another.
    auto setzen = [&a](Feld f, const Variant& v) { a.name(QString::fromUtf8(kFelder[f]), v); };
    setzen(FName, Variant(ui->txtKennung->Text()));
    setzen(Typ, Variant(t));
    setzen(DateiaufbauErhalten, Variant(ui->optErhalten_0->Value()));
    setzen(DirekterTransfer, Variant(ui->optErhalten_2->Value()));
    setzen(AuftragsdateiKommunizieren, Variant(ui->optAuftrag_0->Value()));
    const int zeichen = ui->comZeichensatz->ListIndex();
    // The index serves directly as the position. Index 0 and -1 stand for no code, and the next
    // line sends 0 for them without using the manager's row.
    m_manager.zeichencodes.Move(zeichen);
    setzen(Zeichencode, Variant(zeichen > 0 ? m_manager.zeichencodes.Nummer() : 0));
    setzen(SatzendeKennung, Variant(ui->txtSatzende->Text()));
    // Stays 0 unless both a law and one of its units are selected; ObjektLesen takes 0 as no
    // dispatch unit. Both indexes need the offset of 1, since neither list has a fixed first
    // entry.
    qint32 ve = 0;
    if (ui->comGesetz->ListIndex() >= 0 && ui->comVersandeinheit->ListIndex() >= 0) {
        m_manager.gesetze.Move(ui->comGesetz->ListIndex() + 1);
        if (auto liste = m_manager.gesetze.VersandeinheitsTypen()) {
            liste->Move(ui->comVersandeinheit->ListIndex() + 1);
            ve = liste->Nummer();
        }
    }
    setzen(VersandeinheitsTypNr, Variant(ve));
    setzen(Aufhebungszeichen, Variant(ui->chkAufhebungszeichen->Value() == 1));
    setzen(MitZeilenumbruch, Variant(ui->chkZeilenumbruch->Value() == 1));
    // These start at 0 so that a type which does not use a value sends 0 and not what a hidden
    // field may still hold.
    qint32 kopf = 0, zeile = 0, spalte = 0, länge = 0, katalog = 0;
    // A separate variable, so the converted layout goes to the server while m_feldDefinition keeps
    // the line numbers of the form.
    Variant layout = m_feldDefinition;
    if (t == QLatin1String("S")) {
        // The check box decides: without the tick the header has 0 lines, whatever the field says.
        kopf = ui->chkDateikopf->Value() == 1 ? eingabe(ui->txtZeilenKopf) : 0;
        zeile = eingabe(ui->txtIdZeile) + (ui->comZeilentyp->ListIndex() == 1 ? kopf : 0);
        spalte = eingabe(ui->txtIdSpalte);
        länge = eingabe(ui->txtIdLänge);
        m_manager.kataloge.Move(ui->comIdKatalog->ListIndex());
        katalog = ui->comIdKatalog->ListIndex() > 0 ? m_manager.kataloge.Nummer() : 0;
        layout = verfahren::LayoutZeilenUmrechnen(m_feldDefinition, kopf, true);
    } else if (t == QLatin1String("F")) {
        spalte = eingabe(ui->txtFkSpalte);
        länge = eingabe(ui->txtFkLänge);
    } else if (t != QLatin1String("V")) {
        // Types other than "S", "F" and "V" send no layout. "F" and "V" send theirs unchanged,
        // because the conversion by header lines applies to "S" alone.
        layout = Variant();
    }
    setzen(HeaderLänge, Variant(kopf));
    setzen(NachrTypPosZeile, Variant(zeile));
    setzen(NachrTypPosSpalte, Variant(spalte));
    setzen(NachrTypPosLänge, Variant(länge));
    setzen(NachrTypUmschlüsselung, Variant(katalog));
    setzen(FeldDefinition, layout);
    setzen(HinweisText, verfahren::HinweisAlsZeilen(ui->txtHinweis->Text()));
    setzen(DateiTypen, dateitypenSchreiben());
    setzen(rdoDatasource, Variant(m_basis));
    platform::automation::invoke(D::DialogObjekt, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, a);
    // Asked after the write, because the translation opens the stored record anew and would
    // otherwise work on the old values.
    if (Meldung(QStringLiteral("Soll das Verfahren jetzt übersetzt werden"), Knöpfe::JaNein) == Antwort::Ja)
        VerfahrenÜbersetzen();
}

// The one list of fields that take a number, used for the key filter as well as for the check
// before saving. A new number field has to be added here to get both.
std::vector<platform::ui::TextBox*> frmDialog::zahlenEingaben() const
{
    return {ui->txtZeilenKopf,
        ui->txtIdZeile,
        ui->txtIdSpalte,
        ui->txtIdLänge,
        ui->txtStatischeZeilen,
        ui->txtSegIndex,
        ui->txtSegZeilen,
        ui->txtZählerZeile,
        ui->txtZählerSpalte,
        ui->txtZählerLänge,
        ui->txtFeldIndex,
        ui->txtFeldZeile,
        ui->txtFeldSpalte,
        ui->txtFeldLänge,
        ui->txtFkSpalte,
        ui->txtFkLänge,
        ui->txtIkSpalte,
        ui->txtIkLänge};
}

// Stops at the first field that is no number. Without this check eingabe would quietly turn such a
// text into 0, and that 0 would be saved.
bool frmDialog::zahlenPrüfen(const std::vector<platform::ui::TextBox*>& eingaben)
{
    for (platform::ui::TextBox* feld : eingaben)
        if (!verfahren::IstZahlEingabe(feld->Text())) {
            Meldung(QStringLiteral("Der Wert \"") + feld->Text().trimmed() + QStringLiteral("\" ist keine Zahl!"),
                Knöpfe::Ausrufezeichen);
            // The field may lie on a page that is not showing; the focus is set only where the
            // user can see it.
            if (feld->isVisible())
                feld->setFocus();
            return false;
        }
    return true;
}

// Gate before a save: name, then numbers, then the layout, each with its own message. The numbers
// come first because committing the layout reads those fields.
bool frmDialog::ObjektPrüfen()
{
    if (ui->txtKennung->Text().trimmed().isEmpty()) {
        Meldung(QStringLiteral("Die Verfahrenkennung muß gefüllt sein!"), Knöpfe::Kritisch);
        return false;
    }
    if (!zahlenPrüfen(zahlenEingaben()))
        return false;
    // The index check concerns the segment layout of type "S"; the other types are done at this
    // point.
    if (typ() != QLatin1String("S"))
        return true;
    // Entries still standing in the grids have to reach m_feldDefinition first, or the index check
    // would judge an outdated layout.
    layoutÜbernehmen();
    const QString fehler = indizesPrüfen();
    if (!fehler.isEmpty()) {
        Meldung(fehler, Knöpfe::Kritisch);
        return false;
    }
    return true;
}

// Returns the message of the first objection or an empty text. The two callbacks turn message and
// segment numbers into names for that message, and the check also sets the repetition counts in
// m_feldDefinition.
QString frmDialog::indizesPrüfen()
{
    // Without a current law there are no names to look up; the callbacks then give empty texts,
    // and the check itself still runs.
    auto nachrichten = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    return verfahren::IndizesPrüfen(
        m_feldDefinition,
        [&](qint32 nt) {
            if (!nachrichten)
                return QString();
            nachrichten->MoveNr(nt);
            return nachrichten->NameAnzeige();
        },
        [&](qint32 nt, qint32 variante) {
            if (!nachrichten)
                return QString();
            nachrichten->MoveNr(nt);
            // A message type may have no segments of its own, so the pointer is tested before the
            // cursor is moved.
            auto segmente = nachrichten->Segmente();
            if (!segmente)
                return QString();
            segmente->MoveNr(variante);
            return segmente->NameAnzeige();
        });
}

// Switches the form between viewing and editing. Buttons, lists and options are disabled, whereas
// text fields are locked.
void frmDialog::eingabenFreigeben(bool frei)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->comGesetz,
             ui->comVersandeinheit,
             ui->comBasis,
             ui->optErhalten_0,
             ui->optErhalten_1,
             ui->optErhalten_2,
             ui->optAuftrag_0,
             ui->optAuftrag_1,
             ui->comZeichensatz,
             ui->chkDateikopf,
             ui->comZeilentyp,
             ui->comIdKatalog,
             ui->chkDtOptional,
             ui->chkDtWiederholbar,
             ui->cmdDtHinzufügen,
             ui->cmdDtÄndern,
             ui->cmdDtLöschen})
        w->setEnabled(frei);
    // A procedure of type "V" takes both switches from its base procedure.
    for (QWidget* w : {ui->chkAufhebungszeichen, ui->chkZeilenumbruch})
        w->setEnabled(frei && typ() != QLatin1String("V"));
    // Locking keeps the text readable and selectable while viewing, which disabling would not.
    for (platform::ui::TextBox* t : {ui->txtSatzende,
             ui->txtZeilenKopf,
             ui->txtIdZeile,
             ui->txtIdSpalte,
             ui->txtIdLänge,
             ui->txtFkSpalte,
             ui->txtFkLänge,
             ui->txtDtKennung,
             ui->txtDtEingabe,
             ui->txtDtAusgabe,
             ui->txtIkKennung,
             ui->txtIkSpalte,
             ui->txtIkLänge,
             ui->txtIkFunktion,
             ui->txtIkFormat})
        t->setLocked(!frei);
    // The identification fields need a dispatch unit to choose their segments from.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->comIkSegment, ui->comIkFeld, ui->comIkKatalog, ui->cmdIkHinzufügen, ui->cmdIkÄndern, ui->cmdIkLöschen})
        w->setEnabled(frei && ui->comVersandeinheit->ListIndex() >= 0);
    // Comes last because it sets the buttons of the identifications and the layout by its own
    // rule, which takes the dispatch unit into account.
    layoutEditorenFreigeben(frei);
}

// Separates looking from changing: lists and grids for browsing need just a dispatch unit, the
// controls that change the layout need editing mode as well.
void frmDialog::layoutEditorenFreigeben(bool frei)
{
    // Without a dispatch-unit type there is no message type to lay out.
    const bool typ = ui->comVersandeinheit->ListIndex() >= 0;
    // These do not depend on frei, so the layout of a procedure can be browsed without opening it
    // for editing.
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->comNachrichtentyp, ui->comFelderNachrichtentyp, ui->grdFelder})
        w->setEnabled(typ);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtStatischeZeilen,
             ui->grdSegmente,
             ui->cmdSegHinzufügen,
             ui->cmdSegÄndern,
             ui->cmdSegLöschen,
             ui->cmdFeldHinzufügen,
             ui->cmdFeldÄndern,
             ui->cmdFeldLöschen})
        w->setEnabled(typ && frei);
    ui->grdKennungen->setEnabled(typ);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdIkHinzufügen, ui->cmdIkÄndern, ui->cmdIkLöschen})
        w->setEnabled(typ && frei);
}

// Receives the page being left, so entries made there are taken over before another page shows
// data that depends on them.
void frmDialog::tabVerlassen(int tab)
{
    // The dispatch unit may have changed on the first page, so the layout controls are released or
    // barred anew, with editing allowed in the modes Anlegen and Ändern.
    if (tab == 0) {
        layoutEditorenFreigeben(V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern);
        return;
    }
    if (typ() != QLatin1String("S"))
        return;
    // The pages are found by their widget and not by a fixed number, so moving them in the form
    // does no harm here.
    if (tab == ui->tabVerfahren->indexOf(ui->tabNachrichtentyp))
        segmenteÜbernehmen();
    else if (tab == ui->tabVerfahren->indexOf(ui->tabFelder))
        felderÜbernehmen();
}

// Opens the controls for editing and then applies two exceptions, which have to come after the
// general release.
void frmDialog::ObjektÖffnen()
{
    eingabenFreigeben(true);
    // The framework puts the upper-cased list key into the key field; a procedure keeps its
    // name as it is written, so that saving does not change it.
    if (V::Bearbeitungsmodus == V::Ändern)
        ui->txtKennung->setText(m_name);
    // The type cannot change once a layout exists.
    ui->comTyp->setEnabled(!verfahren::HatEinträge(m_feldDefinition));
}

// Counterpart of ObjektÖffnen. The type list is barred separately because eingabenFreigeben does
// not touch it.
void frmDialog::ObjektSchließen()
{
    ui->comTyp->setEnabled(false);
    eingabenFreigeben(false);
}

// Schedules the translation of the selected procedure on a server object of its own, so the record
// set of the dialog is neither moved nor closed.
void frmDialog::VerfahrenÜbersetzen()
{
    // The right is tested again here, because this method is also reached from ObjektSchreiben and
    // not just through the menu entry.
    if (!wahr(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungVerfahrenÄndern")))) {
        Meldung(QStringLiteral("Sie sind nicht berechtigt, ein Verfahren zu compilieren!"));
        return;
    }
    // The list keeps the number of each procedure as item data. Without a selection the search
    // goes for number 0, and an empty result ends in KeinObjektMeldung.
    const int i = ui->comKennung->ListIndex();
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Verfahren"));
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + QString::number(i >= 0 ? ui->comKennung->ItemData(i) : 0))});
    if (platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
        KeinObjektMeldung();
        return;
    }
    platform::automation::callMethod(o, QStringLiteral("VerfahrenÜbersetzen"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    // The message speaks of scheduling and not of a result: the translation need not be finished
    // when the call returns.
    Meldung(QStringLiteral("Das Übersetzen des Verfahrens wurde eingeplant"));
}

// Needs no selection and opens no record set; the one call on the dialog's object covers all
// procedures, whatever filter the list shows.
void frmDialog::AlleVerfahrenÜbersetzen()
{
    if (!wahr(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungVerfahrenÄndern")))) {
        Meldung(QStringLiteral("Sie sind nicht berechtigt, alle Verfahren zu compilieren!"));
        return;
    }
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("VerfahrenAlleÜbersetzen"));
    Meldung(QStringLiteral("Das Übersetzen aller Verfahren wurde eingeplant"));
}
