// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the prescription billing dialog: start, clearing, reading, writing,
// deleting, opening and locking, version, save button, toolbar and the header handlers. The
// segments are in frm_dialog_felder.cpp, the entry areas in frm_dialog_bereiche.cpp.
#include "dialogs/prescription/prescription_300/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/prescription/prescription_300/nachricht_300.h"
#include "dialogs/prescription/prescription_300/steuersummen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/key_codes.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace rezept300
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Grid;
using platform::ui::TextBox;

namespace
{

/// A fixed list: its entries, entry 0 selected.
void fest(ComboBox* c, const QStringList& einträge)
{
    // Emptied first, so that filling the same list again does not double its entries.
    c->Clear();
    for (const QString& e : einträge)
        c->AddItem(e);
    c->setListIndex(0);
}

// The current local time as an automation date: whole days since 30 December 1899, with the time
// of day as the fraction, so noon ends in .5.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

// Reads a setting as yes or no, whatever type it comes in. Empty, null and arrays are no; a
// Boolean counts as it is; of the texts, "true", "wahr" and "J" in either case, "1" and "-1" are
// yes. Anything else, such as "0" or "2", is no.
bool wahr(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isArray())
        return false;
    if (v.isBoolean())
        return v.asBoolean();
    const QString t = platform::automation::toText(v).trimmed();
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
        || t == QLatin1String("-1") || t.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0;
}

/// The key directories of the main form's selection lists, in the order listenEinrichten
/// registers them.
const QStringList& schlüsselTabellen()
{
    // listenEinrichten takes the entries by position, k[0] to k[6]. A new one belongs at the end;
    // one put in between would move the following directories to the wrong lists.
    static const QStringList kennungen {QStringLiteral("300_STATUS"),
        QStringLiteral("300_RECHNUNGSART"),
        QStringLiteral("300_TYPNUMMER"),
        QStringLiteral("3011_Währungskennzeichen"),
        QStringLiteral("300_FUNKTION"),
        QStringLiteral("300_LEISTUNGSERBRINGERTYP"),
        QStringLiteral("300_Laendercode")};
    return kennungen;
}

/// The start's first reads of the dialog's own message type, asked on the start's thread while
/// the form is built, as NachrichtenTypVorgeben asks them: the procedure's row and the number
/// of its format-8 variant.
void typFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    // Object, method and arguments repeat the requests of NachrichtenTypVorgeben. Whoever changes
    // a request there has to change it here too, or the answer fetched ahead no longer belongs to
    // the question asked.
    ask(start.sitzung, QStringLiteral("dbNachrichtenTypVariante"), {Variant(QStringLiteral("RECP"))});
    const Variant varianten = ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(QStringLiteral("NachrichtenTypVariante"), false));
    // The second question goes to the object the first one returned; without an object it is left
    // to NachrichtenTypVorgeben.
    if (varianten.isObject() && varianten.asObject())
        ask(varianten.asObject(),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Name = 'RECP08'"))});
}
// The comma expression makes the registration during static initialisation, before the dialog
// starts, and yields true so that a constant can hold it. The constant itself is not read; the
// same form serves the registrations below.
[[maybe_unused]] const bool typVorab = (D::StartFrageEintragen(typFragen), true);
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselTabellen()), true);
// The message of up to thousands of single invoices is read while the form is built.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("prescription_300")), true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§300 SGB V")), true);
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

} // namespace

// setupUi comes first because the steps after it work on the controls. The module is given the
// form before it is set as the current message module, and verbinden comes last, when the controls
// exist and the template is set up.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("prescription_300"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    Modul300().setForm(this);
    framework::message::NachrichtenModulSetzen(&Modul300());
    vorlageEinrichten();
    verbinden();
}

// Takes back what the constructor registered, so that neither the message module nor Modul300
// keeps a pointer to a form that is gone. The tax sums form goes first, while this form's members
// still exist; if it was never needed, the pointer is null and delete does nothing.
frmDialog::~frmDialog()
{
    delete m_steuersummenForm;
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul300().setForm(nullptr);
}

// The colours are set before the base class loads, so its load already finds both properties on
// the pickers.
void frmDialog::Form_Load()
{
    // The date pickers: white and grey, as the entry boxes beside them.
    for (platform::ui::DatePicker* p : {ui->dtpREC1, ui->dtpREC2}) {
        p->setProperty("FarbeAktiv", QColor(0xFF, 0xFF, 0xFF));
        p->setProperty("FarbeInaktiv", QColor(152, 152, 152));
    }
    NachrichtenVorlage::Form_Load();
}

// Connects the handlers once, from the constructor. Code that fills the controls can trigger them
// too, so those meant for the user's input return early while mbEingabeBereit is false. Elements
// of control arrays are fetched with steuer by name and index.
void frmDialog::verbinden()
{
    // Header.
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        ui->txtNameEmpfänger->setText(L::IKName(ui->txtEmpfängerIK->Text()));
    });
    connect(ui->txtNameEmpfänger, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste != platform::ui::KeyCode::Return)
            return;
        D::Beschäftigt b;
        D::KrankenkasseNachschlagen(ui->txtNameEmpfänger, ui->txtEmpfängerIK);
    });
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] { scrVersion_Change(); });
    connect(ui->txtVerarbeitungsKennzeichen, &TextBox::Change, this, [this] {
        // The early return means that ObjektInitialisieren has to select the list entry itself
        // during the first start.
        if (!mbEingabeBereit)
            return;
        // The second call settles the choice: it looks for the entry whose code before the
        // semicolon equals the text exactly, and leaves the first call's selection alone if there
        // is none.
        D::ComboSchlüsselAuswählen(ui->cmbVKZ, ui->txtVerarbeitungsKennzeichen->Text());
        ComboBoxPos(ui->cmbVKZ, ui->txtVerarbeitungsKennzeichen->Text());
    });

    // Invoice: the code fields select their lists, the lists write their codes back.
    const QList<std::pair<TextBox*, ComboBox*>> codes {{ui->txtREC_2, ui->cmbREC_Rechnungsart},
        {ui->txtREC_4, ui->cmbREC_Währungskennz},
        {ui->txtREC_5, ui->cmbREC_Leistungserbringertyp_0}};
    // Field and list drive each other: a change of the field selects the entry, and leaving the
    // list writes the entry's code into the field. These Change handlers have no mbEingabeBereit
    // check, so the lists also follow a message being read.
    for (const auto& [feld, liste] : codes) {
        connect(feld, &TextBox::Change, this, [feld, liste] {
            D::ComboSchlüsselAuswählen(liste, feld->Text());
            ComboBoxPos(liste, feld->Text());
        });
        connect(liste, &ComboBox::LostFocus, this, [feld, liste] {
            // Entry 0 and no selection (-1) write nothing back, so the field keeps the code it
            // has.
            if (liste->ListIndex() <= 0)
                return;
            // The code is the part before the first semicolon: an entry "01; Text" gives "01".
            const QString code = liste->Text().section(QLatin1Char(';'), 0, 0);
            feld->setText(code);
            ComboBoxPos(liste, code);
        });
    }
    // Ties the date shown to the date kept for the message; in the second format, 5 March 2024 is
    // 20240305.
    DatumPaarVerbinden(QStringLiteral("txtREC_Anzeige_1"),
        QStringLiteral("txtREC_1"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(QStringLiteral("txtREC_Anzeige_3"),
        QStringLiteral("txtREC_3"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    for (const auto& [picker, anzeige] :
        {std::pair {ui->dtpREC1, ui->txtREC_Anzeige_1}, std::pair {ui->dtpREC2, ui->txtREC_Anzeige_3}})
        connect(picker, &platform::ui::DatePicker::Change, this, [this, p = picker, a = anzeige] {
            // A picker without a date leaves the field as it is. The handler writes just the
            // display field; the kept date hangs on it through the pair connected above.
            if (!mbEingabeBereit || !p->Value().isDate())
                return;
            a->setText(
                platform::automation::fromOADate(p->Value().asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
        });
    // Elements 6 and 7 are left out, so their text is not completed to an amount. An element the
    // form does not have is skipped.
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
        if (auto* t = steuer<TextBox>(QStringLiteral("txtRES"), i))
            connect(t, &TextBox::LostFocus, this, [t] { t->setText(BetragErgänzen(t->Text())); });

    // References.
    connect(ui->cmdRFPändern, &CommandButton::Click, this, [this] { cmdRFPändern_Click(); });
    connect(ui->cmdRFPübernehmen, &CommandButton::Click, this, [this] { cmdRFPübernehmen_Click(); });
    connect(ui->cmdRFPlöschen, &CommandButton::Click, this, [this] { cmdRFPlöschen_Click(); });
    // The double click obeys the button's state. ObjektOffen disables the button when the message
    // is locked, which closes this way in as well.
    connect(ui->grdRFP, &Grid::DblClick, this, [this] {
        if (ui->cmdRFPändern->isEnabled())
            cmdRFPändern_Click();
    });
    connect(ui->grdRFP, &Grid::Click, this, [this] {
        // The reference side shows the totals of the reference chosen.
        if (!mbEingabeBereit)
            return;
        // A click with no data row chosen counts as row 1, the same default ObjektInitialisieren
        // sets.
        const int zeile = ui->grdRFP->Row() >= 1 ? ui->grdRFP->Row() : 1;
        if (zeile == miReferenzGEP)
            return;
        miReferenzGEP = zeile;
        // Set 0 is about to show the totals of another reference, so a remembered row of that set
        // no longer fits. A remembered row of set 1 does not depend on the reference and stays.
        if (miSatzGEP == 0)
            miZeileGEP = 0;
        SummenAnzeigen(0);
        ZuAbschlägeAnzeigen(0);
    });
    // The row can be taken over when a type is chosen and the identifier is filled. Entry 0 of the
    // list does not count as a choice. This runs from the identifier's Change and the list's Click
    // and can turn the button off again.
    auto rfpKnopf = [this] {
        if (mbEingabeBereit)
            ui->cmdRFPübernehmen->setEnabled(ui->cmbRFP_TypNummer->ListIndex() > 0 && !ui->txtRFP_1->Text().isEmpty());
    };
    connect(ui->txtRFP_0, &TextBox::Change, this, [this] {
        D::ComboSchlüsselAuswählen(ui->cmbRFP_TypNummer, ui->txtRFP_0->Text());
        ComboBoxPos(ui->cmbRFP_TypNummer, ui->txtRFP_0->Text());
    });
    connect(ui->txtRFP_1, &TextBox::Change, this, rfpKnopf);
    connect(ui->cmbRFP_TypNummer, &ComboBox::Click, this, rfpKnopf);

    // Totals and reductions of both sets.
    for (int satz : {0, 1}) {
        // Set 0 is the reference's side and set 1 the invoice's; satz is captured by value, so
        // each handler keeps its own set after the loop has gone on.
        connect(steuer<CommandButton>(QStringLiteral("cmdGEPändern"), satz), &CommandButton::Click, this, [this, satz] {
            cmdGEPändern_Click(satz);
        });
        connect(
            steuer<CommandButton>(QStringLiteral("cmdGEPübernehmen"), satz), &CommandButton::Click, this, [this, satz] {
                cmdGEPübernehmen_Click(satz);
            });
        connect(
            steuer<CommandButton>(QStringLiteral("cmdGEPlöschen"), satz), &CommandButton::Click, this, [this, satz] {
                cmdGEPlöschen_Click(satz);
            });
        connect(gepGrid(satz), &Grid::DblClick, this, [this, satz] {
            if (steuer<CommandButton>(QStringLiteral("cmdGEPändern"), satz)->isEnabled())
                cmdGEPändern_Click(satz);
        });
        connect(gepGrid(satz), &Grid::Click, this, [this, satz] {
            if (mbEingabeBereit)
                ZuAbschlägeAnzeigen(satz);
        });
        connect(nprGrid(satz), &Grid::DblClick, this, [this, satz] {
            // Button 1 belongs to set 0 and button 5 to set 1. Both conditions are needed, because
            // ObjektOffen hides these buttons on a locked message instead of disabling them.
            auto* k = steuer<CommandButton>(QStringLiteral("cmdNPR"), satz == 0 ? 1 : 5);
            if (k->isEnabled() && !k->isHidden())
                cmdNPR_Click(satz == 0 ? 1 : 5);
        });
        // Turns the button on once a status is chosen and the fields from 1 on are filled; an
        // incomplete set leaves the button as it is. Field 0 is not checked, since it holds the
        // status code and the list stands for it.
        auto statusKnopf = [this, satz] {
            if (!mbEingabeBereit)
                return;
            const auto felder = gepFelder(satz);
            auto* status = steuer<ComboBox>(QStringLiteral("cmbGEP_Status"), satz);
            bool voll = status->ListIndex() > 0;
            for (int i = 1; i < felder.size(); ++i)
                voll = voll && !felder[i]->Text().isEmpty();
            if (voll)
                steuer<CommandButton>(QStringLiteral("cmdGEPübernehmen"), satz)->setEnabled(true);
        };
        connect(steuer<ComboBox>(QStringLiteral("cmbGEP_Status"), satz), &ComboBox::Click, this, statusKnopf);
        const auto felder = gepFelder(satz);
        // Field 0 is the status code and also moves the status list. Field 5, the number of
        // prescriptions, is a count, so like field 0 it gets no decimals when it is left.
        for (int i = 0; i < felder.size(); ++i) {
            TextBox* f = felder[i];
            connect(f, &TextBox::Change, this, [this, satz, i, f, statusKnopf] {
                if (i == 0 && mbEingabeBereit) {
                    auto* status = steuer<ComboBox>(QStringLiteral("cmbGEP_Status"), satz);
                    D::ComboSchlüsselAuswählen(status, f->Text());
                    ComboBoxPos(status, f->Text());
                }
                statusKnopf();
            });
            // Gross, discount, co-payment, net and own contribution are amounts.
            if (i != 0 && i != 5)
                connect(f, &TextBox::LostFocus, this, [f] { f->setText(BetragErgänzen(f->Text())); });
        }
    }
    // One handler serves the six buttons of both sets and tells them apart by the index.
    for (int i = 0; i <= 5; ++i)
        connect(steuer<CommandButton>(QStringLiteral("cmdNPR"), i), &CommandButton::Click, this, [this, i] {
            cmdNPR_Click(i);
        });

    // Import drugs.
    connect(ui->cmdIMPändern, &CommandButton::Click, this, [this] { cmdIMPändern_Click(); });
    connect(ui->cmdIMPübernehmen, &CommandButton::Click, this, [this] { cmdIMPübernehmen_Click(); });
    connect(ui->cmdIMPlöschen, &CommandButton::Click, this, [this] { cmdIMPlöschen_Click(); });
    connect(ui->grdIMP, &Grid::DblClick, this, [this] {
        if (ui->cmdIMPändern->isEnabled())
            cmdIMPändern_Click();
    });
    // Ten fields report a change, but the button needs just 0 to 8 filled; field 9 may stay blank.
    // A single empty field among those nine turns the button off again.
    for (int i = 0; i <= 9; ++i) {
        auto* t = steuer<TextBox>(QStringLiteral("txtIMP"), i);
        connect(t, &TextBox::Change, this, [this] {
            bool voll = true;
            for (int k = 0; k <= 8; ++k)
                voll = voll && !steuer<TextBox>(QStringLiteral("txtIMP"), k)->Text().isEmpty();
            ui->cmdIMPübernehmen->setEnabled(voll);
        });
        // Field 0 is no amount, so it is not completed when it is left.
        if (i > 0)
            connect(t, &TextBox::LostFocus, this, [t] { t->setText(BetragErgänzen(t->Text())); });
    }

    // Single invoices and the tax sums.
    for (int i = 0; i <= 2; ++i) {
        // The index says which button was pressed; cmdSER_Click and cmbSteuersummen_Click sort out
        // the action.
        connect(steuer<CommandButton>(QStringLiteral("cmdSER"), i), &CommandButton::Click, this, [this, i] {
            cmdSER_Click(i);
        });
        connect(steuer<CommandButton>(QStringLiteral("cmbSteuersummen"), i), &CommandButton::Click, this, [this, i] {
            cmbSteuersummen_Click(i);
        });
    }
}

// --- Version -------------------------------------------------------------------------------

void frmDialog::NachrichtenTypVorgeben()
{
    // Settles which variant the dialog treats as its own. The number is looked up for RECP first;
    // if that gives 0, the row named RECP08 is asked for on the server. The identifier is RECP08
    // in either case.
    msNachrichtenTyp = QStringLiteral("RECP");
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(msNachrichtenTyp);
    if (N::EigeneNachrichtenTypVariante == 0 && msNachrichtenTyp.toUpper() == QLatin1String("RECP")) {
        // The procedure's kind has variants only: the format-8 one is the dialog's.
        try {
            const Variant nummer
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("NachrichtenTypVariante")),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Name = 'RECP08'"))});
            // An empty or null answer means that there is no such row; the variant then stays 0.
            if (!nummer.isEmpty() && !nummer.isNull())
                N::EigeneNachrichtenTypVariante = platform::automation::toLong(nummer);
        } catch (const platform::automation::AutomationError& fehler) {
            // The general error is expected here and passes without a report; another error is
            // reported. Both then take the number from the lookup by name, so the start goes on.
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(
                    fehler, QStringLiteral("Eigene Nachrichtentypvariante lesen"));
            N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(QStringLiteral("RECP08"));
        }
    }
    N::EigeneNachrichtenKennung = QStringLiteral("RECP08");
    N::GeprüfteVariante = N::EigeneNachrichtenKennung;
}

// The base class's start comes second, so it already runs with the message type and the own
// variant set.
void frmDialog::ObjektDialogStarten()
{
    NachrichtenTypVorgeben();
    NachrichtenVorlage::ObjektDialogStarten();
}

// Finds the version in three steps: the last two characters of the variant's name, then the start
// parameter, then "08". The name goes through a number, so "RECP08" gives "8", while the start
// parameter's digits are returned as they stand.
QString frmDialog::VersionText(const QString& variantenName, const QString& startParameter)
{
    if (!variantenName.isEmpty()) {
        bool ok = false;
        const int nummer = variantenName.right(2).toInt(&ok);
        // A name that does not end in a number, such as "RECP", falls through to the start
        // parameter.
        if (ok)
            return QString::number(nummer);
    }
    const qsizetype nt = startParameter.indexOf(QLatin1String("NT:"), 0, Qt::CaseInsensitive);
    if (nt >= 0) {
        // Seven characters are skipped: the three of "NT:" and a type of four letters. In
        // "NT:RECP08" the two characters from position 7 are "08". A type of another length would
        // shift the digits, and the check below then goes on to the default unless two digits
        // happen to stand there.
        const QString ziffern = startParameter.mid(nt + 7, 2);
        static const QRegularExpression zwei(QStringLiteral("^[0-9]{2}$"));
        if (zwei.match(ziffern).hasMatch())
            return ziffern;
    }
    return QStringLiteral("08");
}

// Reads the sender IK after the first "L:", with a capital L. "L:123456789" gives 123456789. Eight
// digits do not match, and ten are refused by the lookahead instead of being cut to nine. Without
// a match the result is an empty string.
QString frmDialog::AbsenderAusStart(const QString& startParameter)
{
    // Only nine digits are an IK: the sender IK goes into the message and the routing.
    const qsizetype l = startParameter.indexOf(QLatin1String("L:"));
    if (l < 0)
        return {};
    static const QRegularExpression ik(QStringLiteral("^[0-9]{9}(?![0-9])"));
    const QRegularExpressionMatch m = ik.match(QStringView(startParameter).mid(l + 2));
    return m.hasMatch() ? m.captured(0) : QString();
}

void frmDialog::versionAnzeigen()
{
    // The variant's row holds its number at index 0 and its name at index 1. Without such a row
    // the name stays empty, and VersionText goes on to the start parameter.
    QString name;
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
        Variant(N::Kopf.NachrichtenTypVariante));
    if (zeile.isArray() && zeile.asArray().upperBound() >= 1)
        name = platform::automation::toText(zeile.asArray().at(1));
    ui->txtNachrichtenVersion->setText(VersionText(name, D::StartParameter));
}

void frmDialog::VarianteAnzeigen()
{
    versionAnzeigen();
}

void frmDialog::scrVersion_Change()
{
    // Pads to two digits: 8 becomes "008" and then "08", 12 becomes "0012" and then "12". The
    // value affects this text alone; the header gets RECP08 whatever it is.
    ui->txtNachrichtenVersion->setText((QStringLiteral("00") + QString::number(ui->scrVersion->Value())).right(2));
    N::Kopf.NachrichtenKennung = QStringLiteral("RECP08");
    const Variant zeile
        = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(QStringLiteral("RECP08")));
    // If the row is not found, the header keeps the variant it had.
    if (zeile.isArray() && zeile.asArray().upperBound() >= 0)
        N::Kopf.NachrichtenTypVariante = platform::automation::toLong(zeile.asArray().at(0));
    msNachrichtenTyp = QStringLiteral("RECP08");
    // Copied after the header was updated, so that dialog and header name the same variant.
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
}

void frmDialog::NachrichtenVerionErmitteln()
{
    // The setting is asked for the sender IK now in the form. ObjektSchreiben calls this before
    // the header is written.
    const Variant wandeln = D::EinstellungHolen(
        QStringLiteral("300VersionWandeln"), Variant(ui->txtAbsenderIK->Text()), Variant(QStringLiteral("0")));
    const QString tag = ui->txtREC_Anzeige_3->Text().trimmed();
    // Without the setting, or with no valid date in the field, the version stays as it was read.
    if (!wahr(wandeln) || tag.isEmpty() || !framework::base::kalVORITesKonvertierung::IstDatum(Variant(tag)))
        return;
    ui->scrVersion->setValue(8);
    // Called directly as well, so the header is set even if the bar already stood at 8 and has no
    // change to report.
    scrVersion_Change();
}

// --- Life cycle ----------------------------------------------------------------------------

void frmDialog::listenEinrichten()
{
    // One directory can fill several lists: k[0] serves the status lists of both sets, and k[6]
    // two country lists. The two lists below have fixed entries instead of a directory.
    const QStringList& k = schlüsselTabellen();
    D::SchlüsselListenFüllen({{k[0], {ui->cmbGEP_Status_0, ui->cmbGEP_Status_1}},
        {k[1], {ui->cmbREC_Rechnungsart}},
        {k[2], {ui->cmbRFP_TypNummer}},
        {k[3], {ui->cmbREC_Währungskennz}},
        {k[4], {ui->cmbVKZ}},
        {k[5], {ui->cmbREC_Leistungserbringertyp_0}},
        {k[6], {ui->cmbSER_0, ui->cmbSRR}}});
    fest(ui->cmbREC_Leistungserbringertyp_1,
        {QStringLiteral("1; LE mit Sitz im Inland"), QStringLiteral("2; LE mit Sitz im Ausland")});
    fest(ui->cmbSER_1, {QStringLiteral("0; kein Irrläufer"), QStringLiteral("1; Irrläufer")});
}

Steuersummen* frmDialog::steuersummenForm()
{
    // The tax sums form is made when it is first needed: most messages are read and saved
    // without it, and the start of the dialog stays short.
    if (!m_steuersummenForm) {
        // Later calls return this same form. Its lists are filled here, once, because
        // listenEinrichten runs without it; its two directories are therefore not in
        // schlüsselTabellen either.
        m_steuersummenForm = new Steuersummen(this);
        Steuersummen* st = m_steuersummenForm;
        D::SchlüsselListenFüllen({{QStringLiteral("300_Produktart"), {st->combo(QStringLiteral("cmbSGA_0"))}},
            {QStringLiteral("300_ZuAbschlag_dritte_Seite"), {st->combo(QStringLiteral("cmbSGB_0"))}}});
        fest(st->combo(QStringLiteral("cmbSEU_0")),
            {QStringLiteral("0; bei Steuersatz 0%"),
                QStringLiteral("1; ja Umsatzsteuer abgeführt"),
                QStringLiteral("2; nein Umsatzsteuer abgeführt")});
    }
    return m_steuersummenForm;
}

void frmDialog::gridsEinrichten()
{
    // The empty title in front is for column 0, so the named columns start at 1. The names hold
    // umlauts and are read as UTF-8.
    auto titel = [](std::initializer_list<const char*> namen) {
        QStringList t {QString()};
        for (const char* n : namen)
            t << QString::fromUtf8(n);
        return t;
    };
    D::GridInitialisieren(ui->grdRFP, titel({"Typ", "Identifikationsmerkmal", "IK Irrläuferrezept"}), 1);
    // Both sets get the same columns; their order is that of the fields 0 to 6 of a set.
    for (int satz : {0, 1})
        D::GridInitialisieren(gepGrid(satz),
            titel({"Status", "G.Brutto", "G.Rabatt", "G.Zuzahl.", "G.Netto", "Anz.Verord.", "G.Eigenbeteil."}),
            1);
    D::GridInitialisieren(ui->grdIMP,
        titel({"IK Apo.",
            "Um.ab.Fertiga.",
            "Um.ab.Importa.",
            "Um.im.Fertiga.",
            "Quote",
            "Kürz./Gutsch.",
            "Kontost.Vor.",
            "Kontost.akt.",
            "Er.Wirtschaft.",
            "Abge.Kürzung"}),
        1);
    for (int satz : {0, 1})
        D::GridInitialisieren(nprGrid(satz), titel({"ZuAbschlag", "Betrag"}), 1);
    D::GridInitialisieren(ui->grdSER,
        titel({"IK",
            "Name",
            "Inhaber",
            "LKZ",
            "PLZ",
            "Ort",
            "Straße",
            "USt-IdNr. Apo",
            "Ust-IdNr. KK",
            "Einzelrechnungsnr.",
            "Anzahl AVB",
            "Betrag netto",
            "Betrag brutto",
            "Zahlbetrag",
            "Irrläufer"}),
        1);
}

// Collects the boxes ObjektInitialisieren has to clear for a new message. It runs once, at the
// first start, and the result is kept in m_leereFelder, so a box added to the form later would not
// be in it.
QList<QWidget*> frmDialog::leereFelderSuchen() const
{
    // The elements 0 … 16 of the eight arrays, found in one search: most arrays have fewer.
    QStringList namen;
    // Eight arrays with 17 possible elements make 136 names; one search for them together replaces
    // 136 searches through the form.
    for (const char* name : {"txtREC", "txtRES", "txtRFP", "txtGEP", "txtIMP", "txtSER", "txtSRR", "txtSSA"})
        for (int i = 0; i <= 16; ++i)
            namen << platform::ui::arrayElementName(QString::fromUtf8(name), i);
    QList<QWidget*> felder;
    for (QObject* o : platform::ui::findControls(this, namen))
        if (auto* t = qobject_cast<TextBox*>(o))
            felder << t;
    // The name pattern does not reach these: the txtNPR array is not in the list above, and the
    // display dates have "Anzeige" in their names.
    felder << ui->txtNPR_0 << ui->txtNPR_1 << ui->txtNPR_2 << ui->txtNPR_3 << ui->txtREC_Anzeige_1
           << ui->txtREC_Anzeige_3;
    return felder;
}

// Brings the form back to an empty message. One-time work is done at the first call; after that,
// state left from the previous message is dropped, the controls are cleared and the header is
// prefilled. The mappings must be created before they are cleared, so the first-time block stands
// in front.
void frmDialog::ObjektInitialisieren()
{
    D::Beschäftigt beschäftigt;
    // An array with a single null stands for a list without entries, as in ObjektSchreiben.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    ui->cmdKartenLeser->setVisible(N::Kartenleser);
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant::null()}));
    N::VersandEinheitenKopie = Variant();
    versionAnzeigen();
    if (m_erstesMal) {
        listenEinrichten();
        m_leereFelder = leereFelderSuchen();
        m_steuersummen = framework::base::Mapping::create();
        m_resGruppe = framework::base::Mapping::create();
        m_rfpGruppen = framework::base::Mapping::create();
        // The default is an array with bounds 0 to -1, so without an element. A loop up to its
        // upper bound does not run, and a group that is missing needs no case of its own.
        for (auto* m : {m_steuersummen.get(), m_resGruppe.get(), m_rfpGruppen.get()})
            m->setDefault(Variant(SafeArray(0, -1)));
        // Keeps the guarded handlers still while the first start fills the controls; the flag is
        // raised at the end of this method.
        mbEingabeBereit = false;
        m_erstesMal = false;
    }
    // The groups of a message read before must not reach the next one.
    m_steuersummen->Clear();
    m_resGruppe->Clear();
    m_rfpGruppen->Clear();
    m_übrige.clear();
    // Row 0 means that no row is being edited. The reference starts at 1, the first data row of
    // its grid.
    miZeileRFP = miZeileIMP = miZeileGEP = miSatzGEP = 0;
    miReferenzGEP = 1;
    ComboBoxPos(ui->cmbREC_Währungskennz, QStringLiteral("EUR"));
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (TextBox* t : {ui->txtNameEmpfänger, ui->txtAbsenderIK, ui->txtEmpfängerIK, ui->txtBearbeitungsStatus})
        t->setText(QString());
    // Start mode 2 is a new message: it gets "01" as processing flag and running number, where
    // another start leaves both blank until the message is read.
    const bool neu = D::StartModus == 2;
    ui->txtVerarbeitungsKennzeichen->setText(neu ? QStringLiteral("01") : QString());
    ui->txtLaufendeNummer->setText(neu ? QStringLiteral("01") : QString());
    // The list follows the box from the start on, so that the first new message has its processing
    // flag.
    D::ComboSchlüsselAuswählen(ui->cmbVKZ, ui->txtVerarbeitungsKennzeichen->Text());
    // Must follow the loop above, which blanks the same box. Without a valid IK in the start
    // parameter it stays blank.
    ui->txtAbsenderIK->setText(AbsenderAusStart(D::StartParameter));
    gridsEinrichten();
    D::SteuerelementeLeeren(m_leereFelder);
    D::AuswahlListenZurücksetzen({ui->cmbREC_Rechnungsart,
        ui->cmbRFP_TypNummer,
        ui->cmbREC_Leistungserbringertyp_0,
        ui->cmbREC_Leistungserbringertyp_1,
        ui->cmbGEP_Status_0,
        ui->cmbGEP_Status_1,
        ui->cmbSER_0,
        ui->cmbSER_1,
        ui->cmbSRR});
    // Selected again after the clearing: emptying txtREC_4 can move this list through its Change
    // handler, which has no check for mbEingabeBereit.
    ComboBoxPos(ui->cmbREC_Währungskennz, QStringLiteral("EUR"));
    ui->chkIrrläufer->setValue(0);
    for (auto* f : {ui->fraRFP, ui->fraGEP_0, ui->fraGEP_1, ui->fraIMP})
        f->setCaption(f == ui->fraRFP ? QStringLiteral("Referenz   RFP")
                : f == ui->fraIMP     ? QStringLiteral("Importarzneimittel   IMP")
                : f == ui->fraGEP_0   ? QStringLiteral("Rechnungssummen   GEP")
                                      : QStringLiteral("Rechnungssummen   GEP/RES"));
    ui->cmdNPR_2->setCaption(QStringLiteral("übernehmen"));
    ui->cmdNPR_3->setCaption(QStringLiteral("übernehmen"));
    Modul300().FehlerGridInitialisieren(ui->grdFehlerKK);
    Modul300().FehlerGridInitialisieren(ui->grdFehler);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    ui->txtNameBenutzer->setText(neu ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                     : QString());
    NachrichtKopfVorbelegen();
    // The last steps: from here on, changes count as the user's input. Raised earlier, the
    // handlers would react to the values set above.
    mbEingabeBereit = true;
    EreignisseAktiv = true;
}

void frmDialog::ObjektLesen()
{
    // The base class reads first, because the lines below take the shipping units, the variant and
    // the bound messages from what it has read.
    NachrichtenVorlage::ObjektLesen();
    N::Dateiliste = N::Kopf.VersandEinheiten;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    L::NachrichtenListeFüllen(ui->grdNachrichten, N::GebundeneNachrichten, false, 0);
    N::DateienGridFüllen(ui->grdDateien, N::Kopf.VersandEinheiten);
    N::ZusatzinformationenGeladen = false;
}

void frmDialog::RoutingErmitteln()
{
    // A server error ends here: it is reported and the caller goes on, so a message can still be
    // worked on without a routing.
    try {
        Variant text(QStringLiteral("00"));
        N::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§300 SGB V")),
            text,
            ui->txtAbsenderIK->Text(),
            ui->txtEmpfängerIK->Text(),
            Variant::missing(),
            Variant::missing(),
            Variant::missing(),
            Variant(QStringLiteral("RECP")));
    } catch (const platform::automation::AutomationError& fehler) {
        // The labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

QString frmDialog::AbgrenzDienst(bool inhauspartner) const
{
    return inhauspartner ? QStringLiteral("IP_NACHRICHTEN_ABGRENZEN_300")
                         : QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_300");
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // Comes before the base class writes, since it can change the version and variant in the
    // header that is about to be saved.
    NachrichtenVerionErmitteln();
    // A list that was never filled becomes an array with a single null, so the header goes out
    // with an array in these three fields.
    for (Variant* feld : {&N::Kopf.VersandEinheiten, &N::Kopf.Bindungen, &N::Kopf.GebundenAn})
        if (feld->isNull() || feld->isEmpty())
            *feld = Variant(SafeArray::of({Variant::null()}));
    N::Kopf.NachrichtDatum = jetzt();
    NachrichtenVorlage::ObjektSchreiben(anlegen);
    // Reached only if the base class's write did not throw. nachSpeichern and
    // ToolObjekt_ButtonClick rely on the flag to tell a real save from a declined one.
    m_gespeichert = true;
}

bool frmDialog::ObjektLöschen()
{
    // Kept before the deletion, so that the rows below are found whatever the base class does to
    // the header.
    const qint32 nummer = N::Kopf.Nummer;
    // If the message was not deleted, its supplement rows stay too.
    if (!NachrichtenVorlage::ObjektLöschen())
        return false;
    // Every supplement row of the message goes, not only the first.
    const platform::automation::ObjectRef zusatz = D::ServerObjektErzeugen(QStringLiteral("NachrichtenZusatz300"));
    platform::automation::callMethod(
        zusatz, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("NachrichtNr = ") + QString::number(nummer))});
    // Nothing here moves the record set on: the loop counts on Delete making the next row current.
    // The end is checked first, so a message without rows deletes nothing, and 10000 rounds are
    // the limit if the end is never reported.
    for (int runde = 0; runde < 10000; ++runde) {
        if (platform::automation::toBoolean(platform::automation::getProperty(zusatz, QStringLiteral("EOF"))))
            break;
        platform::automation::callMethod(zusatz, QStringLiteral("Delete"));
    }
    platform::automation::callMethod(zusatz, QStringLiteral("CloseRecordSet"));
    return true;
}

void frmDialog::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
    N::SteuerungsinformationenUmschalten();
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
}

// Locking is opening with the value turned round, so both go through the one list of controls in
// ObjektOffen.
void frmDialog::FormularSperren(bool gesperrt)
{
    ObjektOffen(!gesperrt);
}

void frmDialog::ObjektOffen(bool bWert)
{
    // A menu entry that the form does not have is skipped.
    for (const char* name : {"mnuPrüfungÜbergehen", "mnuFachverfahren", "mnuFalldatenEinfügen"})
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name)))
            a->setEnabled(bWert);
    // The buttons stand here beside the frames for a reason: in Qt a widget disabled by itself
    // stays disabled when its parent is enabled, and the handlers in verbinden do switch some of
    // them singly. A new input control outside these frames has to be added here, or it stays
    // usable on a locked message.
    for (QWidget* w : QList<QWidget*> {ui->cmdKartenLeser,
             ui->cmdAbsenderAnzeigen,
             ui->cmdEmpfängerAnzeigen,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtAbsenderIK,
             ui->txtEmpfängerIK,
             ui->txtLaufendeNummer,
             ui->txtNameEmpfänger,
             ui->chkIrrläufer,
             ui->fraREC,
             ui->fraRFP,
             ui->fraRES,
             ui->fraGEP_0,
             ui->fraGEP_1,
             ui->Frame2_0,
             ui->Frame2_1,
             ui->fraIMP,
             ui->fraFehlerfelder,
             ui->cmdRFPändern,
             ui->cmdRFPlöschen,
             ui->cmdRFPübernehmen,
             ui->cmdGEPändern_0,
             ui->cmdGEPlöschen_0,
             ui->cmdGEPübernehmen_0,
             ui->cmdGEPändern_1,
             ui->cmdGEPlöschen_1,
             ui->cmdGEPübernehmen_1,
             ui->cmdNPR_2,
             ui->cmdNPR_3,
             ui->cmdIMPändern,
             ui->cmdIMPlöschen,
             ui->cmdIMPübernehmen,
             ui->cmbSteuersummen_0,
             ui->cmbSteuersummen_1,
             ui->cmbSteuersummen_2,
             ui->cmdFehlerÄndern,
             ui->cmdFehlerLöschen,
             ui->cmdFehlerÜbernehmen,
             ui->chkTestnachricht,
             ui->txtStatus,
             ui->txtEmpfänger,
             ui->txtHerkunft})
        w->setEnabled(bWert);
    // The reductions can be changed and deleted while the message is open.
    for (int i : {0, 1, 4, 5})
        steuer<CommandButton>(QStringLiteral("cmdNPR"), i)->setVisible(bWert);
    // Without entries the list's visibility is not touched, so opening a message does not bring up
    // an empty list.
    if (ui->cmbVorsystem->ListCount() > 0)
        ui->cmbVorsystem->setVisible(bWert);
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    // The recipient IK is the one required field; the last text is the name it has for the user.
    return {{QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")}};
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Tells on which page a control lies, by its name, so that the page can be brought up before
    // the focus is set. A control moved to another page must be changed here too.
    QList<std::pair<QString, int>> seiten {{QStringLiteral("txtRES"), 0},
        {QStringLiteral("grdRFP"), 2},
        {QStringLiteral("txtRFP_2"), 2},
        {QStringLiteral("grdGEP_0"), 2},
        {QStringLiteral("grdGEP_1"), 1},
        {QStringLiteral("grdIMP"), 3},
        {QStringLiteral("txtIMP"), 3}};
    // The 14 elements are two sets of seven: 0 to 6 belong to set 0 on page 2, 7 to 13 to set 1 on
    // page 1, the same pages as the two grids above.
    for (int i = 0; i <= 13; ++i)
        seiten.append({platform::ui::arrayElementName(QStringLiteral("txtGEP"), i), i < 7 ? 2 : 1});
    return seiten;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // The buttons are given by name, page by page, so a button renamed in the form has to be
    // renamed here as well.
    return {{2, QStringLiteral("cmdRFPändern"), QStringLiteral("cmdRFPübernehmen"), QStringLiteral("cmdRFPlöschen")},
        {3, QStringLiteral("cmdIMPändern"), QStringLiteral("cmdIMPübernehmen"), QStringLiteral("cmdIMPlöschen")}};
}

// --- Saving, the toolbar and the cut-off ---------------------------------------------------

bool frmDialog::direktAbgrenzen() const
{
    // A setting that reads 0 is no for wahr, so the direct cut-off has to be switched on.
    return wahr(D::EinstellungHolen(QStringLiteral("300_direktAbgrenzen"), Variant(0), Variant(0)));
}

void frmDialog::nachSpeichern()
{
    // The application procedure and the direct cut-off follow a save that happened, never Cancel or
    // a declined save, and only a saved message without errors is cut off.
    if (!m_gespeichert)
        return;
    // Taken back at once, so that one save is followed by one run, even if this is called again.
    m_gespeichert = false;
    // The application procedure works on the message and could leave another status in the header.
    // The saved one is put back afterwards, also when the procedure failed, since the error is
    // caught here.
    const QString status = N::Kopf.NachrichtStatus;
    bool still = true;
    try {
        N::FachverfahrenAusführen(N::Kopf.Segmente, still);
    } catch (const platform::automation::AutomationError& e) {
        framework::dialog::Meldung(e.description(), K::Ausrufezeichen, QStringLiteral("Fachverfahren"));
    }
    N::Kopf.NachrichtStatus = status;
    ui->txtStatus->setText(D::NachrichtStatusText(status));
    // An entry in the error grid holds the message back. The number must be above 0, which means
    // the message exists on the server.
    if (N::Kopf.Nummer > 0 && direktAbgrenzen() && !N::GridHatEintrag(ui->grdFehler))
        cmdRouting_Click(1);
}

void frmDialog::NachSpeichernAusgeführt()
{
    nachSpeichern();
}

void frmDialog::SteuersummenSpeichern()
{
    // Takes the same way as the main form's own button, so the steps that follow a save are not
    // repeated here.
    cmdNeu_Click();
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // A flag left from an earlier save must not count for this button.
    m_gespeichert = false;
    NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
    // If the flag is still set here, the check has saved the message but nachSpeichern has not
    // run. The cut-off is then made here under the same conditions, without the application
    // procedure.
    if (schlüssel == QStringLiteral("Prüfen") && m_gespeichert) {
        m_gespeichert = false;
        if (N::Kopf.Nummer > 0 && direktAbgrenzen() && !N::GridHatEintrag(ui->grdFehler))
            cmdRouting_Click(1);
    }
    // Cleared for the other buttons too, so that the next click starts without a save on record.
    m_gespeichert = false;
}

// Selects the first entry whose code before the semicolon equals the value exactly: "EUR" finds an
// entry starting "EUR;", "EU" does not. The search starts at 1, so entry 0 is never chosen, and
// without a match the selection stays. A null list is ignored.
void frmDialog::ComboBoxPos(ComboBox* oCombo, const QString& strWert)
{
    if (!oCombo)
        return;
    for (int i = 1; i < oCombo->ListCount(); ++i)
        if (oCombo->List(i).section(QLatin1Char(';'), 0, 0) == strWert) {
            oCombo->setListIndex(i);
            return;
        }
}

// Completes an amount to two decimals when a field is left: "12" and "12," become "12,00", and
// "12,5" becomes "12,50". Two or more decimals stay as typed, so "12,345" is neither cut nor
// rounded.
QString frmDialog::BetragErgänzen(const QString& text)
{
    // A blank field stays blank: it holds no amount.
    if (text.trimmed().isEmpty())
        return text;
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    if (komma < 0)
        return text + QStringLiteral(",00");
    // The characters after the first comma: "12,5" has 4 characters with the comma at 2, which
    // leaves 1.
    const qsizetype danach = text.size() - komma - 1;
    if (danach == 0)
        return text + QStringLiteral("00");
    if (danach == 1)
        return text + QStringLiteral("0");
    return text;
}

// Tells whether the amount of this code is a deduction. Blanks at the ends and the case do not
// matter: " r001 " is found. A code outside the list, such as R007, gives false.
bool frmDialog::AbschlagNegativ(const QString& code)
{
    // The code is compared whole, so that an empty code or a part of a code ("R00") does not negate
    // the amount.
    static const QStringList abzüge {QStringLiteral("EBK"),
        QStringLiteral("R001"),
        QStringLiteral("R002"),
        QStringLiteral("R003"),
        QStringLiteral("R004"),
        QStringLiteral("R005"),
        QStringLiteral("R006"),
        QStringLiteral("R008"),
        QStringLiteral("R009")};
    return abzüge.contains(code.trimmed().toUpper());
}

} // namespace rezept300
