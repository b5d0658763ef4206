// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, checking and writing the user record (BenutzerLesen / BenutzerSchreiben by name).
#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/benutzer_regeln.h"
#include "dialogs/administration/benutzer/frm_dialog.h"
#include "dialogs/administration/benutzer/frm_dialog_p.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"

namespace
{

// Moves one user record between the server object and the dialog's controls and checks the entries
// before a save. ObjektLesen resets the dialog, lets BenutzerLesen fill a list of named arguments
// and spreads the values by field name; printers, settings and the three grids are left to
// SteuerungLesen, MandantenLesen, VorsystemeLesen and ModuleLesen. ObjektSchreiben goes the
// opposite way: it gathers everything in one map and hands that to BenutzerSchreiben. Both
// directions share the textfelder table and m_tage, which takes part in working out how long the
// password is valid.
const QString CRLF = QStringLiteral("\r\n");

/// The text boxes of the record and their fields.
struct Textfeld
{
    // Some names contain umlauts or ß, so they have to be decoded with QString::fromUtf8 before
    // they are used as keys.
    const char* feld;
    platform::ui::TextBox* Ui::frmDialog::*box;
};
// Drives reading and writing alike. A field added here must also be listed in ObjektLesen;
// otherwise its box is filled with an empty text there, and the next save writes that empty text.
const Textfeld textfelder[] = {{"Name", &Ui::frmDialog::txtName},
    {"Vorname", &Ui::frmDialog::txtVorname},
    {"Straße", &Ui::frmDialog::txtStraße},
    {"PLZ", &Ui::frmDialog::txtPLZ},
    {"Ort", &Ui::frmDialog::txtOrt},
    {"TelefonPrivat", &Ui::frmDialog::txtTelefonPrivat},
    {"Hinweis", &Ui::frmDialog::txtHinweis},
    {"Arbeitsplatz", &Ui::frmDialog::txtArbeitsplatz},
    {"Direktruf", &Ui::frmDialog::txtDirektruf},
    {"TelefonDienst", &Ui::frmDialog::txtTelefonDienst},
    {"Fax", &Ui::frmDialog::txtFax},
    {"Vertreter", &Ui::frmDialog::txtVertreter},
    {"SperrGrund", &Ui::frmDialog::txtSperrGrund}};

using feldwert::text;

// Gives an empty text for a value that is no date and for date 0, which stands for "no date" here.
// Otherwise the day count is turned into a text with seconds: 1.5 becomes "31.12.1899 12:00:00".
QString datumText(const Variant& v)
{
    if (!v.isDate() || v.asDate() == 0.0)
        return {};
    return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace

void frmDialog::ObjektLesen()
{
    // The reset has to come first, because some readers below change a control only when the
    // record holds a usable value. SteuerungLesen, for example, leaves cmbAnzeigeTyp alone when
    // AnzeigeTyp is outside 1 to 4.
    ObjektInitialisieren();
    platform::automation::Args args;
    // The names the server method is asked for. A name that is looked up further down but missing
    // here raises no error; the lookup just yields an empty value.
    const QStringList felder = {QStringLiteral("Nummer"),
        QStringLiteral("Kennung"),
        QStringLiteral("Name"),
        QStringLiteral("Vorname"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("TelefonPrivat"),
        QStringLiteral("Hinweis"),
        QStringLiteral("Arbeitsplatz"),
        QStringLiteral("Direktruf"),
        QStringLiteral("TelefonDienst"),
        QStringLiteral("Fax"),
        QStringLiteral("Vertreter"),
        QStringLiteral("BerechtigungBenutzer"),
        QStringLiteral("BerechtigungKrankenhaus"),
        QStringLiteral("BerechtigungKrankenkasse"),
        QStringLiteral("BerechtigungKatalog"),
        QStringLiteral("BerechtigungTermin"),
        QStringLiteral("BerechtigungService"),
        QStringLiteral("BerechtigungNachricht"),
        QStringLiteral("BerechtigungVerfahren"),
        QStringLiteral("BerechtigungProtokoll"),
        QStringLiteral("BerechtigungMandant"),
        QStringLiteral("EMail"),
        QStringLiteral("SystemInfo"),
        QStringLiteral("DefaultPrinter"),
        QStringLiteral("mnukalVORI"),
        QStringLiteral("mnuKKSKH"),
        QStringLiteral("mnuEDialog"),
        QStringLiteral("mnuTolvGate"),
        QStringLiteral("mnuAnzeige"),
        QStringLiteral("ModulZuordnung"),
        QStringLiteral("Etiketten"),
        QStringLiteral("EtikettDrucker"),
        QStringLiteral("FormularDrucker3011"),
        QStringLiteral("FormularDrucker3014"),
        QStringLiteral("FormularDrucker302"),
        QStringLiteral("DefaultGesetzesVorlage"),
        QStringLiteral("AnzeigeTyp"),
        QStringLiteral("ÜbermeldungenInformieren"),
        QStringLiteral("ProzessAnzeige"),
        QStringLiteral("InfoListenAnzeigen"),
        QStringLiteral("SperrGrund"),
        QStringLiteral("LetztesLogin"),
        QStringLiteral("HinweisText"),
        QStringLiteral("AnzeigeAMD"),
        QStringLiteral("BenutzerVorsystemZuordnung"),
        QStringLiteral("VersandQuittung"),
        QStringLiteral("MailsPGPVerschlüsseln"),
        QStringLiteral("KennwortGültigBis"),
        QStringLiteral("StartModul")};
    // The arguments go in empty and, unlike those in ObjektSchreiben, with the third parameter set
    // to true; their values are taken from args.named after the call.
    for (const QString& f : felder)
        args.name(f, Variant(), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("BenutzerLesen"), platform::automation::InvokeKind::Method, args);
    QMap<QString, Variant> w;
    for (const platform::automation::NamedArgument& n : args.named)
        w.insert(n.name, n.value);

    ui->txtNummer->setText(text(w.value(QStringLiteral("Nummer"))));
    // Trimmed and in upper case, the same form ObjektPrüfen compares and ObjektSchreiben sends.
    ui->txtKennung->setText(text(w.value(QStringLiteral("Kennung"))).trimmed().toUpper());
    for (const Textfeld& t : textfelder)
        (ui.get()->*t.box)->setText(text(w.value(QString::fromUtf8(t.feld))));
    ui->txtEMail->setText(text(w.value(QStringLiteral("EMail"))));
    // The password is not among the fields read, so both boxes start empty, and a save without a
    // new entry sends an empty text.
    ui->txtKennwort->setText(QString());
    ui->txtBestätigung->setText(QString());
    ui->txtLetztesLogin->setText(datumText(w.value(QStringLiteral("LetztesLogin"))));

    const Variant gültigBis = w.value(QStringLiteral("KennwortGültigBis"));
    const int eintrag = benutzer::GültigkeitLesen(gültigBis, m_tage, QDateTime::currentDateTime());
    // Limits the entry to the end of the list: with four entries a result of 5 selects index 3,
    // and an empty list gives -1, no selection.
    ui->cmbGültigkeit->setListIndex(std::min(eintrag, ui->cmbGültigkeit->ListCount() - 1));
    // The hidden date box only keeps the date; its change no longer replaces the days entry
    // chosen for a date in the future by "unbegrenzt".
    ui->txtGültigBis->setText(datumText(gültigBis));

    // The index ties three lists together: Bereiche(), leseBoxen() and änderBoxen() must name the
    // nine areas in the same order, here and in ObjektSchreiben.
    for (int i = 0; i < 9; ++i) {
        const qint32 stufe = platform::automation::toLong(w.value(
            QStringLiteral("Berechtigung") + QString::fromUtf8(benutzer::Bereiche()[size_t(i)].feld), Variant(0)));
        // Level 0 ticks neither box, level 1 only the read box, and every other level both, so 2
        // gives read and change.
        leseBoxen()[i]->setValue(stufe != 0 ? 1 : 0);
        änderBoxen()[i]->setValue(stufe != 0 && stufe != 1 ? 1 : 0);
    }
    SteuerungLesen(w);
    MandantenLesen(text(w.value(QStringLiteral("BerechtigungMandant"))));
    VorsystemeLesen(w.value(QStringLiteral("BenutzerVorsystemZuordnung")));
    ModuleLesen(w.value(QStringLiteral("ModulZuordnung")));

    const Variant hinweis = w.value(QStringLiteral("HinweisText"));
    ui->txtNotizen->setText(benutzer::HinweisText(hinweis));
    notizBilder(benutzer::HatHinweis(hinweis));
    ui->fraNotizen->setVisible(false);
    // Without a selected entry in comKennung there is no text to record, so the history stays as
    // it is.
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

// The flag for a new record is not used: creating and changing send the same fields to the same
// server method.
void frmDialog::ObjektSchreiben(bool)
{
    QMap<QString, Variant> w;
    w[QStringLiteral("Kennung")] = Variant(ui->txtKennung->Text().trimmed().toUpper());
    // Written only when password and confirmation are exactly equal (the check refuses any
    // other entry); an empty text keeps the stored password.
    const QString kennwort = ui->txtKennwort->Text().trimmed();
    w[QStringLiteral("Kennwort")] = Variant(kennwort == ui->txtBestätigung->Text().trimmed() ? kennwort : QString());
    for (const Textfeld& t : textfelder)
        w[QString::fromUtf8(t.feld)] = Variant((ui.get()->*t.box)->Text());
    // The last login is only shown: the save leaves it to the login, so a login made while the
    // record is open is kept.
    const Variant gültigBis
        = benutzer::GültigkeitSchreiben(ui->cmbGültigkeit->ListIndex(), m_tage, QDateTime::currentDateTime());
    w[QStringLiteral("KennwortGültigBis")] = gültigBis;
    // Keeps the hidden date box in step with the date being sent, without reading the record
    // again.
    ui->txtGültigBis->setText(datumText(gültigBis));
    // Reverse of the loop in ObjektLesen: the two ticks of an area become one level, sent as a
    // byte.
    for (int i = 0; i < 9; ++i)
        w[QStringLiteral("Berechtigung") + QString::fromUtf8(benutzer::Bereiche()[size_t(i)].feld)]
            = Variant::byte(benutzer::Stufe(leseBoxen()[i]->Value() == 1, änderBoxen()[i]->Value() == 1));
    w[QStringLiteral("HinweisText")] = benutzer::HinweisZeilen(ui->txtNotizen->Text());
    w[QStringLiteral("BerechtigungMandant")] = Variant(MandantenSchreiben());
    w[QStringLiteral("BenutzerVorsystemZuordnung")] = VorsystemeSchreiben();
    w[QStringLiteral("ModulZuordnung")] = ModuleSchreiben();
    SteuerungSchreiben(w);

    platform::automation::Args args;
    // The map yields its entries sorted by key and not in the order of the assignments above. That
    // does no harm, since the arguments are matched by name.
    for (auto it = w.cbegin(); it != w.cend(); ++it)
        args.name(it.key(), it.value());
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("BenutzerSchreiben"), platform::automation::InvokeKind::Method, args);
}

// The checks run from top to bottom, and the first one that fails reports and returns false. The
// server is asked for a duplicate only after the checks on the form's own entries have passed.
bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Benutzerkennung muß gefüllt sein!"));
        return false;
    }
    // An empty result means the password is acceptable. The first argument tells the rule whether
    // a new user is being created.
    const QString kennwortFehler = benutzer::KennwortFehler(
        V::Bearbeitungsmodus == V::Anlegen, ui->txtKennwort->Text(), ui->txtBestätigung->Text());
    if (!kennwortFehler.isEmpty()) {
        prüfMeldung(kennwortFehler);
        return false;
    }
    if (ui->txtName->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Der Benutzername muß gefüllt sein!"));
        return false;
    }
    // Indexes 2 and 3 are the two entries of SystemInfoFüllen that use e-mail. Moving entries
    // there changes the meaning of this limit.
    if (ui->txtEMail->Text().isEmpty() && ui->cmbSystemInfo->ListIndex() >= 2) {
        prüfMeldung(QStringLiteral("Es muß eine e-mail-Adresse angegeben werden, wenn Systeminfos als e-mails "
                                   "bereitgestellt werden!"));
        return false;
    }
    bool einRecht = false;
    for (platform::ui::CheckBox* box : leseBoxen() + änderBoxen())
        einRecht = einRecht || box->Value() == 1;
    // Only a hint: there is no return, so a user without any right can still be saved.
    if (!einRecht)
        Meldung(QStringLiteral("Mindestens eine Berechtigung sollte gesetzt werden!"));
    // Row 1 of the client grid is "<alle Mandanten>" and column 3 its mark. Unlike the hint above,
    // this message stops the save. The comparison holds for any spelling, because kennung is
    // already in upper case.
    if (ui->grdMandant->TextMatrix(1, 3) != QLatin1String("X") && kennung == QLatin1String("WARTUNG")) {
        Meldung(QStringLiteral("Der Wartungsbenutzer mit Berechtigungen auf allen Mandanten sollte erhalten bleiben!"));
        return false;
    }
    if (imBearbeiten() && ui->comKennung->ListCount() > 0) {
        const int gewählt = ui->comKennung->ListIndex();
        // List entries begin with the Kennung up to the first semicolon: "abc; Text" gives "ABC".
        // Without a selection the text is empty, so the lookup below is always made.
        const QString bisher = gewählt >= 0
            ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper()
            : QString();
        // An existing record that keeps its Kennung must skip the lookup, since it would find
        // itself and be refused as a duplicate.
        if (V::Bearbeitungsmodus == V::Anlegen || kennung != bisher) {
            const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
            platform::automation::callMethod(objekt,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung)), Variant::missing(), Variant(true)});
            if (platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("RowCount")))
                > 0) {
                prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                    + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
                return false;
            }
        }
    }
    const QString login = ui->txtLetztesLogin->Text().trimmed();
    // An empty text, which datumText gives when there is no login date, is accepted.
    if (!login.isEmpty() && !K::IstDatum(Variant(login))) {
        prüfMeldung(QStringLiteral("kein gültiges Datum im Feld 'letztes Login' angegeben. ") + CRLF
            + QStringLiteral("Bitte geben Sie ein gültiges Datum ein."));
        return false;
    }
    return true;
}
