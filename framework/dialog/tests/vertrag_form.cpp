// SPDX-License-Identifier: GPL-3.0-or-later
#include "vertrag_form.h"

#include "ui_vertrag_form.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <QAction>
#include <QRegularExpression>

namespace dialogtest
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

// Form for a hospital record that leaves the dialog logic to the framework. The constructor
// connects buttons, menus and the toolbar to framework functions. The methods below supply what is
// particular to this record: creating the object, moving its values to and from the fields,
// locking the fields and asking the user. They share the global D::DialogObjekt, so
// ObjektDialogStarten has to run before anything that lists, reads or writes a record.
VertragForm::VertragForm(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Has to come first: it creates the widgets that the connections below dereference.
    ui->setupUi(this);
    // Passing this as context ends the connection with the form. The lambda captures nothing,
    // because the framework function is called without reference to a particular form.
    connect(ui->cmdSuchen, &platform::ui::CommandButton::Click, this, [] { V::SucheAusführen(); });
    connect(ui->cmdSelektionLöschen, &platform::ui::CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    connect(ui->cmdSelektieren, &platform::ui::CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, this, [] { V::VorgabeMarkieren(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [](int& taste) {
        // The signal hands over the key as an int reference, the quick search works with 16 bits.
        // The copy is written back afterwards so that a changed key code reaches the text box.
        qint16 code = qint16(taste);
        // Quick search: a plain number searches the IK, a text the name.
        V::SchnellsucheAusführen(code,
            Variant(platform::automation::SafeArray::of(
                {Variant(QStringLiteral("N")), Variant(QStringLiteral("IK")), Variant(QStringLiteral("Name"))})));
        taste = code;
    });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdNeu, &platform::ui::CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [] { V::DialogSchließen(); });
    // One connection serves the whole toolbar; the button's key selects the action, so a key in
    // the form must be one that AktionNachSchlüssel knows.
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    connect(ui->mnuObjektAnlegen, &QAction::triggered, this, [] { V::ModusAnlegenSetzen(); });
    connect(ui->mnuObjektAnzeigen, &QAction::triggered, this, [] { V::ModusAnzeigenSetzen(); });
    connect(ui->mnuObjektÄndern, &QAction::triggered, this, [] { V::ModusÄndernSetzen(); });
    connect(ui->mnuObjektLöschen, &QAction::triggered, this, [] { V::ModusLöschenSetzen(); });
    connect(ui->mnuObjektDrucken, &QAction::triggered, this, [] { V::ObjektDrucken(); });
    connect(ui->mnuObjektExportieren, &QAction::triggered, this, [] { V::ObjektExportieren(); });
    connect(ui->mnuFelderLöschen, &QAction::triggered, this, [] { V::FelderLeeren(); });
    connect(ui->mnuBearbeitenRückgängig, &QAction::triggered, this, [] { V::ÄnderungenVerwerfen(); });
    connect(ui->mnuBeenden, &QAction::triggered, this, [] { V::DialogVerlassen(); });
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui::frmDialog to
// delete it, and that type comes from ui_vertrag_form.h.
VertragForm::~VertragForm() = default;

void VertragForm::Form_Load()
{
    V::DialogLaden(*this);
}

void VertragForm::Form_Activate()
{
    // A session without this setting must not keep the form from being activated, so an automation
    // error is absorbed.
    try {
        m_appIni = platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(D::ProgrammName)});
    } catch (const platform::automation::AutomationError&) {
        // Clears the value of an earlier activation, which would otherwise live on after a failed
        // read.
        m_appIni = Variant();
    }
}

void VertragForm::Form_QueryUnload(int& cancel, int)
{
    // DialogEntladen takes a 16-bit flag while the event carries an int, hence the detour.
    // Starting at 0 means that closing is not cancelled unless the framework says so.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

void VertragForm::ObjektDialogStarten()
{
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    // Takes a single digit after -M in either case: "-m2" gives mode 2, and "-M12" gives 1.
    const QRegularExpressionMatch modus
        = QRegularExpression(QStringLiteral("-M([0-9])"), QRegularExpression::CaseInsensitiveOption)
              .match(D::StartParameter);
    // Without such a switch the dialog starts in mode 4.
    D::StartModus = modus.hasMatch() ? qint16(modus.captured(1).toShort()) : qint16(4);
}

void VertragForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // The method is looked up by name at run time, so a misspelt name or a wrong argument order
    // shows up only when the list is opened.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(sVorgabe), Variant(QStringLiteral("IK")), Variant(true)});
}

bool VertragForm::ObjektLöschenMeldung()
{
    // Only an explicit yes returns true; any other answer keeps the record.
    return Meldung(QStringLiteral("Möchten Sie das Krankenhaus ") + ui->txtName->Text() + QStringLiteral(" löschen?"),
               Knöpfe::Frage | Knöpfe::JaNein)
        == Antwort::Ja;
}

bool VertragForm::ObjektNichtSpeichernMeldung()
{
    // True means that the changes are to be thrown away, not that they are to be saved.
    return Meldung(QStringLiteral("Möchten Sie die Änderungen verwerfen?"), Knöpfe::Frage | Knöpfe::JaNein)
        == Antwort::Ja;
}

void VertragForm::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben kein Krankenhaus ausgewählt!"));
}

void VertragForm::ObjektInitialisieren()
{
    // Empties the contents but leaves the locking as it is; that is the business of ObjektÖffnen
    // and ObjektSchließen.
    for (platform::ui::TextBox* feld : {ui->txtIK, ui->txtName, ui->txtOrt})
        feld->setText(QString());
}

void VertragForm::ObjektÖffnen()
{
    for (platform::ui::TextBox* feld : {ui->txtIK, ui->txtName, ui->txtOrt})
        feld->setLocked(false);
}

void VertragForm::ObjektSchließen()
{
    // Locks the same three fields that ObjektÖffnen releases; a new field has to be added to both
    // lists and to the clearing, reading and writing.
    for (platform::ui::TextBox* feld : {ui->txtIK, ui->txtName, ui->txtOrt})
        feld->setLocked(true);
}

void VertragForm::ObjektLesen()
{
    auto text = [](const char* feld) {
        const Variant wert = platform::automation::getProperty(D::DialogObjekt, QString::fromUtf8(feld));
        // Null and empty properties both appear as an empty field, so the user cannot tell them
        // apart, and writing back stores an empty text.
        return wert.isNull() || wert.isEmpty() ? QString() : platform::automation::toText(wert);
    };
    ui->txtIK->setText(text("IK"));
    ui->txtName->setText(text("Name"));
    ui->txtOrt->setText(text("Ort"));
}

void VertragForm::ObjektSchreiben(bool)
{
    // Blanks at the ends are dropped here and not in the fields. The values are not checked at
    // this point; that is left to ObjektPrüfen.
    platform::automation::letProperty(D::DialogObjekt, QStringLiteral("IK"), Variant(ui->txtIK->Text().trimmed()));
    platform::automation::letProperty(D::DialogObjekt, QStringLiteral("Name"), Variant(ui->txtName->Text().trimmed()));
    platform::automation::letProperty(D::DialogObjekt, QStringLiteral("Ort"), Variant(ui->txtOrt->Text().trimmed()));
}

bool VertragForm::ObjektPrüfen()
{
    // Trimmed just as in ObjektSchreiben, so a name of blanks, which would be stored as empty, is
    // refused. IK and Ort may stay empty.
    if (ui->txtName->Text().trimmed().isEmpty()) {
        Meldung(QStringLiteral("Bitte geben Sie den Namen des Krankenhauses an!"), Knöpfe::Ausrufezeichen);
        return false;
    }
    return true;
}

} // namespace dialogtest
