// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/termine/frm_dauerauftrag.h"

#include "ui_frm_dauerauftrag.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ui/form.h"

namespace
{

/// Opens the order of the editor's number; no record when it is gone.
ObjectRef öffnen(const QString& nummerText, bool& gefunden)
{
    // The object is returned even when no record matched; callers look at gefunden first and close
    // the record set in both cases.
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    // The condition is built from a converted whole number and not from the raw text, so "12"
    // gives "Nummer = 12".
    const qint32 nummer = qint32(platform::automation::toDouble(K::ZahlAusText(nummerText)));
    platform::automation::callMethod(
        da, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    gefunden = !platform::automation::toBoolean(platform::automation::getProperty(da, QStringLiteral("EOF")));
    return da;
}

} // namespace

// The form has no Qt parent and keeps only a reference to the main form, which therefore has to
// outlive it. The main form is blocked by disabling it in anzeigen, not by a modal window.
frmDauerauftrag::frmDauerauftrag(frmDialog& hauptform)
    : Form(nullptr)
    , ui(std::make_unique<Ui::frmDauerauftrag>())
    , m_hauptform(hauptform)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [this] { schließen(); });
    connect(ui->cmdSpeichern, &platform::ui::CommandButton::Click, this, [this] { speichern(); });
    connect(ui->cmdJetztStarten, &platform::ui::CommandButton::Click, this, [this] { jetztStarten(); });
}

frmDauerauftrag::~frmDauerauftrag() = default;

// Loads the order and fills the boxes before anything is shown. On an error or an unknown number
// it returns early, with the main form still enabled and the editor not opened. Empty einrichtung
// or bezeichnung are replaced by texts from the order itself.
void frmDauerauftrag::anzeigen(qint32 nummer, const QString& einrichtung, const QString& bezeichnung)
{
    // The call writes its results into these arguments, and they are read from the same object
    // afterwards. Only the number carries a value on the way in.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(nummer), true);
    for (const char* f : {"Kennung",
             "Bezeichnung",
             "Parameter",
             "SperrKennzeichen",
             "StartZeitpunkt",
             "LetzterZeitpunkt",
             "Zeitberechnung"})
        a.name(QString::fromUtf8(f), Variant(), true);
    try {
        const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        platform::automation::invoke(da, QStringLiteral("DauerauftragLesen"), InvokeKind::Method, a);
        m_stand = platform::automation::getProperty(da, QStringLiteral("Änderungsstand"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    // An empty identification is the sign that no order with this number was found.
    const QString kennung = feldwert::text(Dauerauftrag::Wert(a, "Kennung"));
    if (kennung.isEmpty()) {
        Meldung(QStringLiteral("Der Dauerauftrag Nummer ") + QString::number(nummer)
            + QStringLiteral(" konnte nicht gefunden werden!"));
        return;
    }
    // For these identifications the parameters are locked and the captions change. speichern looks
    // at the lock again to decide where the parameters come from.
    const bool fest = TermineLogik::ParameterFest(kennung);
    ui->txtParameter->setLocked(fest);
    ui->lblKennung_0->setCaption(fest ? QStringLiteral("Einrichtung") : QStringLiteral("Kennung"));
    ui->lblKennung_1->setCaption(fest ? QStringLiteral("Dauerauftrag") : QStringLiteral("Bezeichnung"));
    ui->txtNummer->setText(QString::number(nummer));
    ui->txtEinrichtung->setText(einrichtung.isEmpty() ? QStringLiteral("Dauerauftrag ") + kennung : einrichtung);
    ui->txtBezeichnung->setText(
        bezeichnung.isEmpty() ? feldwert::text(Dauerauftrag::Wert(a, "Bezeichnung")) : bezeichnung);
    const Variant gesperrt = Dauerauftrag::Wert(a, "SperrKennzeichen");
    // The box shows the opposite of the stored mark: locked gives 0, not locked gives 1. A value
    // that is no boolean, such as an empty field, counts as active.
    ui->chkAktiv->setValue(gesperrt.isBoolean() && gesperrt.asBoolean() ? 0 : 1);
    ui->txtStartZeitpunkt->setText(Dauerauftrag::ZeitpunktText(Dauerauftrag::Wert(a, "StartZeitpunkt")));
    ui->txtLetzterZeitpunkt->setText(Dauerauftrag::ZeitpunktText(Dauerauftrag::Wert(a, "LetzterZeitpunkt")));
    ui->txtZeitberechnung->setText(feldwert::text(Dauerauftrag::Wert(a, "Zeitberechnung")));
    ui->txtParameter->setText(Dauerauftrag::ZeilenAlsText(Dauerauftrag::Wert(a, "Parameter")));
    // Comes last, because only schließen enables the main form again; disabling it before the
    // early returns above would leave it blocked with no editor open.
    m_hauptform.setEnabled(false);
    Show();
}

// Writes the boxes back into a freshly opened record. An error keeps the editor open with its
// input, while success and a vanished order both close it.
void frmDauerauftrag::speichern()
{
    try {
        bool gefunden = false;
        const ObjectRef da = öffnen(ui->txtNummer->Text(), gefunden);
        if (!gefunden) {
            Meldung(QStringLiteral("Der Dauerauftrag konnte nicht gespeichert werden!"));
        } else {
            // The values are read before Edit, since the server method gets a full set and the
            // editor has no boxes for some of them.
            const Args a = Dauerauftrag::DatensatzLesen(da, {"TatsächlicherLetzterZeitpunkt"});
            platform::automation::callMethod(da, QStringLiteral("Edit"));
            // The server checks the stamp read for the editor, so that a change another user saved
            // while the editor was open is not overwritten unseen.
            if (m_stand.isNumeric())
                platform::automation::letProperty(da, QStringLiteral("Änderungsstand"), m_stand);
            // These seven go back as they were read. Leaving one out would mean that the call no
            // longer receives its stored value.
            Args s;
            for (const char* f : {"Typ",
                     "Kennung",
                     "ObjektNr",
                     "Bezeichnung",
                     "LetzterZeitpunkt",
                     "Service",
                     "TatsächlicherLetzterZeitpunkt"})
                s.name(QString::fromUtf8(f), Dauerauftrag::Wert(a, f));
            // Reverses the display in anzeigen: ticked (1) becomes False, and every other state is
            // stored as locked.
            s.name(QStringLiteral("SperrKennzeichen"), Variant(ui->chkAktiv->Value() != 1));
            // A start box without a valid date keeps the stored start time.
            const Variant start(ui->txtStartZeitpunkt->Text());
            s.name(QStringLiteral("StartZeitpunkt"),
                K::IstDatum(start) ? K::DatumAusWert(start) : Dauerauftrag::Wert(a, "StartZeitpunkt"));
            s.name(QStringLiteral("Zeitberechnung"), Variant(ui->txtZeitberechnung->Text()));
            // Locked parameters are taken from the record and not rebuilt from the text, so
            // converting them to lines and back cannot alter them.
            s.name(QStringLiteral("Parameter"),
                ui->txtParameter->Locked() ? Dauerauftrag::Wert(a, "Parameter")
                                           : Dauerauftrag::ZeilenAusText(ui->txtParameter->Text()));
            platform::automation::invoke(da, QStringLiteral("DauerauftragSchreiben"), InvokeKind::Method, s);
            platform::automation::callMethod(da, QStringLiteral("Update"));
            Meldung(QStringLiteral("Der Dauerauftrag wurde gespeichert!"));
        }
        platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    schließen();
}

// Schedules the order at once with the values in the boxes; it calls neither Edit nor Update, so
// the input is not saved through this path.
void frmDauerauftrag::jetztStarten()
{
    try {
        bool gefunden = false;
        const ObjectRef da = öffnen(ui->txtNummer->Text(), gefunden);
        if (gefunden) {
            // Text that is no date is passed as date value 0, unlike in speichern, where the
            // stored start time takes its place.
            auto datum = [](const QString& text) {
                return K::IstDatum(Variant(text)) ? K::DatumAusWert(Variant(text)) : Variant::date(0);
            };
            platform::automation::callMethod(da,
                QStringLiteral("JetztStarten"),
                {Dauerauftrag::ZeilenAusText(ui->txtParameter->Text()),
                    datum(ui->txtStartZeitpunkt->Text()),
                    datum(ui->txtLetzterZeitpunkt->Text())});
        }
        platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
        // An order that vanished meanwhile was not scheduled: say so instead of reporting success.
        Meldung(gefunden ? QStringLiteral("Der Auftrag wurde eingeplant!")
                         : QStringLiteral("Der Dauerauftrag Nummer ") + ui->txtNummer->Text()
                    + QStringLiteral(" konnte nicht gefunden werden!"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    schließen();
}

// The common way out for the buttons and the close box. It only hides the form, then enables the
// main form and reloads its list so that a saved change appears there.
void frmDauerauftrag::schließen()
{
    hide();
    // Enabled before activateWindow, because a disabled window cannot take the input focus.
    m_hauptform.setEnabled(true);
    m_hauptform.DauerauftragslisteLaden();
    m_hauptform.activateWindow();
}

void frmDauerauftrag::Form_Load()
{
    qint32 links = 0, oben = 0, breite = 0, höhe = 0;
    framework::dialog::kalVORITesDialog::ArbeitsbereichLesen(links, oben, breite, höhe, false);
    // Centres the form in the work area: with links 100, breite 1000 and a form 400 wide, the left
    // edge is 100 + 300 = 400. A form larger than the area gets a negative offset.
    move(links + (breite - frameGeometry().width()) / 2, oben + (höhe - frameGeometry().height()) / 2);
}

void frmDauerauftrag::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box hides the editor; it stays loaded for the next order.
    if (unloadMode == platform::ui::UnloadMode::FormControlMenu) {
        // Cancels the unload; schließen must still run, or the main form would stay disabled
        // behind a hidden editor. Other reasons for unloading pass through untouched.
        cancel = 1;
        schließen();
    }
}
