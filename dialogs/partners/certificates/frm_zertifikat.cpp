// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/certificates/frm_zertifikat.h"

#include "ui_frm_zertifikat.h"

#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <map>

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

// Shown for a missing time and also used as a mark: cmdDrucken_Click stores a print time only
// while the field holds this text.
const QString Unbekannt = QStringLiteral("<unbekannt>");

// Null, empty, missing and array values give an empty text and never reach toText.
QString alsText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// A date of the row as the user reads it in every locale; the zero time stays "00:00:00".
QString datumText(const Variant& v)
{
    if (!v.isDate())
        return alsText(v);
    // Must come before the day is split up: the zero of the date count is itself a valid day,
    // 30.12.1899, and would be shown as one. Callers compare with this text to recognise a date
    // that is not set.
    if (v.asDate() == 0.0)
        return QStringLiteral("00:00:00");
    // A day without time, as the list's dates mostly are, is written by its digits: a format
    // text is parsed anew at each call.
    if (const auto teile = platform::automation::splitOADate(v.asDate());
        teile.date.isValid() && teile.time == QTime(0, 0)) {
        // Exactly the ten places of dd.MM.yyyy. The helper writes two digits and needs a number
        // from 0 to 99, so the year goes in two halves: 5 March 2024 gives 05 at 0, 03 at 3, 20 at
        // 6 and 24 at 8, which is 05.03.2024.
        QChar ziffern[10];
        const auto zwei = [&ziffern](int stelle, int zahl) {
            ziffern[stelle] = QChar(u'0' + zahl / 10);
            ziffern[stelle + 1] = QChar(u'0' + zahl % 10);
        };
        zwei(0, teile.date.day());
        ziffern[2] = QLatin1Char('.');
        zwei(3, teile.date.month());
        ziffern[5] = QLatin1Char('.');
        zwei(6, teile.date.year() / 100);
        zwei(8, teile.date.year() % 100);
        return QString(ziffern, 10);
    }
    // Reached by dates with a time of day and by values that could not be split into a valid day.
    const QDateTime d = platform::automation::fromOADate(v.asDate());
    return d.toString(d.time() == QTime(0, 0) ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The zero time becomes the mark for unknown. A null or empty value does not: it stays an empty
// text.
QString zeitText(const Variant& v)
{
    const QString t = datumText(v);
    return t == QLatin1String("00:00:00") ? Unbekannt : t;
}

// Rows count from 1, so the upper bound is their number. Anything but a two-dimensional array
// counts as no rows, which lets the callers pass an empty Variant.
int zeilenZahl(const Variant& liste)
{
    return liste.isArray() && liste.asArray().dimensions() == 2 ? liste.asArray().upperBound(1) : 0;
}

// A column the list does not have reads as empty. The row is not checked and the value must be an
// array, so callers first compare the row with zeilenZahl.
Variant e(const Variant& liste, int zeile, int spalte)
{
    const SafeArray& a = liste.asArray();
    return spalte <= a.upperBound(2) ? a.at(zeile, spalte) : Variant();
}

// A document is stored as a one-dimensional array with its text at index 1. Any other shape gives
// an empty result, which the display takes as no document. Latin-1 turns each character into one
// byte.
QByteArray dokument(const Variant& v)
{
    if (!v.isArray() || v.asArray().dimensions() != 1 || v.asArray().upperBound() < 1)
        return {};
    return alsText(v.asArray().at(1)).toLatin1();
}

/// The trust centre's number of row `zeile` (0 where the row names none).
qint32 trustCenterNummer(const Variant& liste, int zeile)
{
    // Column 9 names the trust centre. Anything not numeric becomes 0 and is looked up under that
    // number like the others.
    const Variant nr = e(liste, zeile, 9);
    return nr.isNumeric() ? platform::automation::toLong(nr) : 0;
}

// Gives the identifier out of a text such as the one in txtKennung, where the name follows the
// semicolon. A text without a semicolon is returned whole.
QString bisSemikolon(const QString& t)
{
    const qsizetype i = t.indexOf(QLatin1Char(';'));
    return i >= 0 ? t.left(i) : t;
}

void hilfe()
{
    // The page is chosen before the help is opened, which takes no page of its own.
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Allgemeine Dialogsteuerung.htm"));
    V::HilfeAnzeigen();
}

} // namespace

// Only connects the controls. The list is not known yet: Zeigen sets it after construction, and
// Form_Load fills the form.
frmZertifikat::frmZertifikat(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmZertifikat>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmZertifikat"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    using platform::ui::CommandButton;
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] {
        // The box counts from 0 and the rows from 1. Without a selection the index is -1, which
        // gives row 0, and ZertifikatAnzeigen then leaves the fields cleared.
        ZertifikatAnzeigen(m_liste, ui->comKennung->ListIndex() + 1);
    });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [this] { platform::ui::Unload(this); });
    platform::ui::AktionVerbinden(ui->mnuSchließen, this, [this] { platform::ui::Unload(this); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { hilfe(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { hilfe(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdTrustCenterAnzeigen, &CommandButton::Click, this, [this] {
        // The first nine characters of the shown entry are the key handed to the reference dialog.
        framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(
            QStringLiteral("TrustCenter"), ui->txtTrustCenter->Text().left(9));
    });
    // Every key-pair format asks for a password: the private key is never written unprotected.
    connect(ui->cmbExportFormat, &platform::ui::ComboBox::Click, this, [this] {
        ui->txtExportPwd->setVisible(ui->cmbExportFormat->ListIndex() >= 1);
    });
    connect(ui->cmdDrucken, &CommandButton::Click, this, [this] { cmdDrucken_Click(); });
    connect(ui->cmdSenden, &CommandButton::Click, this, [this] { cmdSenden_Click(); });
    connect(ui->cmdErstellen, &CommandButton::Click, this, [this] { cmdErstellen_Click(); });
    connect(ui->cmdZertifikatsrequestLöschen, &CommandButton::Click, this, [this] {
        cmdZertifikatsrequestLöschen_Click();
    });
    connect(ui->cmdAufgehobenZumLöschen, &CommandButton::Click, this, [this] { cmdAufgehobenZumLöschen_Click(); });
    connect(ui->cmdAufhebenAusführen, &CommandButton::Click, this, [this] { cmdAufhebenAusführen_Click(); });
    connect(ui->cmdExportieren, &CommandButton::Click, this, [this] { cmdExportieren_Click(); });
    ui->txtExportPwd->setPasswordChar(QStringLiteral("*"));
}

// Defined here and not in the header, because the unique_ptr needs the complete Ui class to delete
// it.
frmZertifikat::~frmZertifikat() = default;

// List and host are set before Load, as Form_Load reads both: the list for the entries and the
// host to disable it. The form is created without a parent widget.
frmZertifikat* frmZertifikat::Zeigen(QWidget* host, const Variant& liste)
{
    auto* f = new frmZertifikat();
    f->m_host = host;
    f->m_liste = liste;
    platform::ui::Load(f);
    f->Show();
    return f;
}

// Only names the folder and does not create it; the export does that before it writes. Without a
// writable data location the home folder is used.
QString frmZertifikat::ExportOrdner()
{
    QString basis = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (basis.isEmpty())
        basis = QDir::homePath() + QStringLiteral("/.tessaro");
    return basis + QStringLiteral("/Export");
}

void frmZertifikat::Form_Load()
{
    // The calling window stays disabled while this form is open, and Form_Unload enables it again.
    // Both check for a call without a host.
    if (m_host)
        m_host->setEnabled(false);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    ui->comKennung->Clear();
    const int n = zeilenZahl(m_liste);
    // The certificates of a partner mostly share their trust centre: each code is read once. The
    // trust centre of the certificate shown first is opened for its entry, which the display
    // then shows, and gives its code with it.
    std::map<qint32, QString> tcKennung;
    m_geladen.reset();
    if (n > 0) {
        // This entry is kept for the first display alone. It is put into the map as well, so that
        // the loop does not read the first trust centre a second time.
        m_geladen = trustCenterLesen(trustCenterNummer(m_liste, 1));
        tcKennung.emplace(m_geladen->nummer, m_geladen->kennung);
    }
    QStringList texte;
    QList<qint32> nummern;
    for (int i = 1; i <= n; ++i) {
        const qint32 tcNr = trustCenterNummer(m_liste, i);
        // Asks the server once for each different number. Ten certificates from two trust centres
        // need one full read above and one read of a single field here. Rows without a trust
        // centre share the number 0.
        auto it = tcKennung.find(tcNr);
        if (it == tcKennung.end())
            it = tcKennung
                     .emplace(tcNr,
                         alsText(platform::automation::callMethod(trustCenter(),
                             QStringLiteral("FeldLesen"),
                             {Variant(QStringLiteral("Kennung")),
                                 Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(tcNr))})))
                     .first;
        // An entry looks like TC.123 vom 05.03.2024: code, serial number and start date.
        // cmdSenden_Click passes this text on to SendenParameter, so a change here reaches the job
        // too.
        texte << it->second + QLatin1Char('.') + alsText(e(m_liste, i, 8)) + QStringLiteral(" vom ")
                + datumText(e(m_liste, i, 6));
        // The certificate's number travels with its entry and is read back by gewählteNummer, so
        // no one has to work it out from the text.
        nummern << platform::automation::toLong(e(m_liste, i, 1));
    }
    // The entries go into the list at once: one by one, each would be announced to the box.
    ui->comKennung->AddItems(texte, nummern);
    if (n == 0) {
        // With no row nothing gets selected and displayed, so the fields are cleared here
        // directly.
        ZertifikatInitialisieren();
        ui->cmdDrucken->setEnabled(false);
    } else {
        // Selecting the first entry displays it through the Click handler. The list must be
        // complete by now and the trust centre read above still held.
        ui->comKennung->setListIndex(0);
    }
    // Dropped in any case, so a later selection cannot show an entry kept from the load.
    m_geladen.reset();
    QString benutzer;
    try {
        // A failed read is reported and the form still opens. The name then stays empty and the
        // choice of format hidden.
        benutzer = alsText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
    }
    // The name decides only what is shown: the server checks the right of the export itself.
    if (benutzer.toUpper() == QLatin1String("WARTUNG")) {
        ui->cmbExportFormat->Clear();
        // The order counts: cmdExportieren_Click takes index 0 as the export of the certificate
        // object and all others as key pairs, and hands the text of the entry to the server as the
        // format.
        for (const char* f : {"TS-Exportformat", "RSA", "PKCS12", "XML"})
            ui->cmbExportFormat->AddItem(QString::fromUtf8(f));
        ui->cmbExportFormat->setListIndex(0);
        ui->cmbExportFormat->setVisible(true);
    } else {
        ui->cmbExportFormat->setVisible(false);
    }
}

void frmZertifikat::Form_Unload(int&)
{
    if (m_host)
        m_host->setEnabled(true);
}

void frmZertifikat::ZertifikatInitialisieren()
{
    // Goes through all text boxes of the form, so a box added later is cleared too. The export
    // password is left out and survives the change to another certificate.
    for (platform::ui::TextBox* t : findChildren<platform::ui::TextBox*>())
        if (t != ui->txtExportPwd)
            t->setText(QString());
    ui->txtTrustCenter->setText(QStringLiteral("<keine Zuordnung>"));
    // The tab for revoking stays hidden until ZertifikatAnzeigen finds a certificate request in
    // the row.
    ui->sstBenutzer->setTabVisible(4, false);
}

void frmZertifikat::ZertifikatAnzeigen(const Variant& liste, int n)
{
    // Cleared first, so that a row out of range leaves no values of the certificate shown before.
    ZertifikatInitialisieren();
    if (zeilenZahl(liste) < n || n < 1)
        return;
    ui->txtNummer->setText(alsText(e(liste, n, 1)));
    // Identifier and name are joined by a semicolon; the export cuts there to get the identifier
    // back.
    ui->txtKennung->setText(alsText(e(liste, n, 2)) + QStringLiteral("; ") + alsText(e(liste, n, 3)));
    // Puts the cursor at the start, so that a long text shows its beginning.
    ui->txtKennung->setSelStart(0);
    ui->txtName_1->setText(alsText(e(liste, n, 3)));
    ui->txtDateiKennung->setText(alsText(e(liste, n, 2)).left(8));
    ui->txtAnsprechpartner->setText(alsText(e(liste, n, 5)));
    ui->txtGültigAb->setText(datumText(e(liste, n, 6)));
    ui->txtGültigBis->setText(datumText(e(liste, n, 7)));
    ui->txtSeriennummer->setText(alsText(e(liste, n, 8)));
    ui->txtVerschlüsselungsart->setText(zertifikat::VerschlüsselungsartText(alsText(e(liste, n, 21))));
    const QString aussteller = alsText(e(liste, n, 10)).trimmed();
    // Empty and 0 both mean that no issuing certificate is assigned, and the server is not asked.
    if (aussteller.isEmpty() || aussteller == QLatin1String("0")) {
        ui->txtZertifiziererZertifikat->setText(QStringLiteral("<keine Zuweisung>"));
    } else {
        // The first element of the field list is left empty and the name follows at index 1. The
        // value is read from index 1 of the answer in the same way.
        const Variant r = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Zertifikat")),
            QStringLiteral("FelderLesen"),
            {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Seriennummer"))})),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(aussteller.toInt()))});
        QString serie;
        if (r.isArray() && r.asArray().upperBound() >= 1)
            serie = alsText(r.asArray().at(r.asArray().upperBound() >= 1 ? 1 : 0));
        // An issuer is named but its serial number was not found, which is shown differently from
        // no issuer at all.
        ui->txtZertifiziererZertifikat->setText(serie.isEmpty() ? QStringLiteral("<Zuweisung unbekannt>") : serie);
    }
    // The zero date stands for not revoked. The comparison relies on the fixed text that datumText
    // gives for it.
    const QString aufgehoben = datumText(e(liste, n, 19));
    ui->txtAufgehobenZum->setText(
        aufgehoben == QLatin1String("00:00:00") ? QStringLiteral("<nicht aufgehoben>") : aufgehoben);
    // Shown during the load, the entry the load read just before; afterwards read anew.
    const qint32 tcNr = trustCenterNummer(liste, n);
    // The held entry is used only if it belongs to this row's trust centre. It is dropped right
    // after, so choosing the same certificate again reads the current state.
    const TrustCenterEintrag tc = m_geladen && m_geladen->nummer == tcNr ? *m_geladen : trustCenterLesen(tcNr);
    m_geladen.reset();
    ui->txtTrustCenter->setText(tc.gefunden ? tc.eintrag : QStringLiteral("<keine Zuordnung>"));
    ui->txtTrustCenter->setSelStart(0);

    const QByteArray request = dokument(e(liste, n, 11));
    const QByteArray zert = dokument(e(liste, n, 12));
    if (request.isEmpty()) {
        ui->txtZertifikatsRequest->setText(zertifikat::PEMBrief({}));
        ui->cmdDrucken->setEnabled(false);
        ui->sstBenutzer->setTabVisible(4, false);
    } else {
        ui->txtZertifikatsRequest->setText(zertifikat::PEMBrief(request));
        ui->sstBenutzer->setTabVisible(4, true);
        // Revoking needs an issued certificate without a revocation date. With a request alone the
        // tab is visible, but its field and button are disabled.
        const bool aufhebbar = !zert.isEmpty() && !zertifikat::DatumAusWert(e(liste, n, 19));
        ui->cmdAufhebenAusführen->setEnabled(aufhebbar);
        ui->txtZertifikatAufhebenZum->setEnabled(aufhebbar);
    }
    // Until a certificate has arrived, the request can be deleted or created again. Afterwards
    // both ways are closed, since the certificate belongs to the stored request.
    if (zert.isEmpty()) {
        ui->txtZertifikat->setText(zertifikat::PEMBrief({}));
        ui->cmdDrucken->setEnabled(true);
        ui->cmdZertifikatsrequestLöschen->setVisible(true);
        ui->cmdErstellen->setEnabled(true);
    } else {
        ui->txtZertifikat->setText(zertifikat::PEMBrief(zert));
        ui->cmdZertifikatsrequestLöschen->setVisible(false);
        ui->cmdErstellen->setEnabled(false);
    }
    // Hex view and fingerprint come from the same key in column 14. The fingerprint text is more
    // than display: printing writes it into the request.
    const QByteArray schlüssel = dokument(e(liste, n, 14));
    ui->txtPublicKey->setText(zertifikat::HexDarstellung(schlüssel));
    ui->txtFingerpringMD5->setText(zertifikat::Fingerprint(schlüssel));
    ui->txtSchlüsselGenerierung->setText(zeitText(e(liste, n, 15)));
    // cmdDrucken_Click reads this field back to see whether the request was printed before.
    ui->txtDruckZertifikatsRequest->setText(zeitText(e(liste, n, 16)));
    ui->txtSendenZertifikatsRequest->setText(zeitText(e(liste, n, 17)));
    ui->txtAbholenZertifikat->setText(zeitText(e(liste, n, 18)));
}

// Created at the first use and then kept, so all lookups of the form share one server object.
const ObjectRef& frmZertifikat::trustCenter()
{
    if (!m_trustCenter)
        m_trustCenter = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
    return m_trustCenter;
}

// Opens the trust centre's record, takes its list entry and its code, and closes it again. With no
// such record gefunden stays as constructed and the texts are empty; the caller chooses what to
// show.
frmZertifikat::TrustCenterEintrag frmZertifikat::trustCenterLesen(qint32 nummer)
{
    TrustCenterEintrag tc;
    tc.nummer = nummer;
    const ObjectRef& o = trustCenter();
    platform::automation::callMethod(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer)), Variant::missing(), Variant(true)});
    const auto zeilen = partnerform::ListenZeilen(platform::automation::callMethod(o, QStringLiteral("Liste")));
    if (!zeilen.empty()) {
        tc.gefunden = true;
        tc.eintrag = zeilen.front().second;
        // Read from the record that is still open, so it must come before CloseRecordSet, and only
        // after a row was found.
        tc.kennung = alsText(platform::automation::getProperty(o, QStringLiteral("Kennung")));
    }
    // The object is shared and the next lookup opens it again, so it is not left open.
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    return tc;
}

// The number stored with the selected entry, or 0 when none is selected.
qint32 frmZertifikat::gewählteNummer() const
{
    const int i = ui->comKennung->ListIndex();
    return i >= 0 ? ui->comKennung->ItemData(i) : 0;
}

// Prints the request and then records the time of the first print in the certificate. The two are
// separate records with the same number, each opened and closed on its own.
void frmZertifikat::cmdDrucken_Click()
{
    const qint32 nr = ui->txtNummer->Text().toInt();
    const ObjectRef request = D::ServerObjektErzeugen(QStringLiteral("ZertifikatRequest"));
    platform::automation::callMethod(
        request, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nr))});
    if (!platform::automation::toBoolean(platform::automation::callMethod(request, QStringLiteral("EOF")))) {
        platform::automation::callMethod(request, QStringLiteral("Edit"));
        // The fingerprint is shown on several lines. The stored text has two blanks in place of
        // each line break, so it stands on one line.
        platform::automation::letProperty(request,
            QStringLiteral("SchlüsselPrüfsumme"),
            Variant(ui->txtFingerpringMD5->Text().replace(QStringLiteral("\r\n"), QStringLiteral("  "))));
        // Saved before printing, because the record itself is handed to the printing and should
        // already hold the checksum.
        platform::automation::callMethod(request, QStringLiteral("Update"));
        framework::messagelist::kalVORITesDrucken::DatensatzDrucken(request);
    }
    platform::automation::callMethod(request, QStringLiteral("CloseRecordSet"));
    // The time of the first print is kept: a later print ends here.
    if (ui->txtDruckZertifikatsRequest->Text() != Unbekannt)
        return;
    const ObjectRef z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    platform::automation::callMethod(
        z, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nr))});
    if (!platform::automation::toBoolean(platform::automation::callMethod(z, QStringLiteral("EOF")))) {
        // The record is written back whole: checked against the stamp read with it, so that a
        // change another user saved in between is not overwritten.
        const Variant stand = platform::automation::getProperty(z, QStringLiteral("Änderungsstand"));
        platform::automation::Args lesen;
        // ZertifikatLesen gives its 19 values back through its arguments, so all of them are
        // marked as passed by reference. Index 15 is the print time, column 16 of the list.
        lesen.positional.assign(19, Variant());
        for (size_t i = 0; i < 19; ++i)
            lesen.markByRef(i);
        platform::automation::invoke(
            z, QStringLiteral("ZertifikatLesen"), platform::automation::InvokeKind::Method, lesen);
        const Variant gedruckt = lesen.positional[15];
        // Asked again from the record, as the shown list may be older: if a time has been stored
        // meanwhile, it is left as it is.
        if (!gedruckt.isDate() || gedruckt.asDate() == 0.0) {
            const QDateTime jetzt = QDateTime::currentDateTime();
            ui->txtDruckZertifikatsRequest->setText(jetzt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
            platform::automation::callMethod(z, QStringLiteral("Edit"));
            if (stand.isNumeric())
                platform::automation::letProperty(z, QStringLiteral("Änderungsstand"), stand);
            platform::automation::Args schreiben;
            // Writing takes the same values without the first, so all indexes move down by one:
            // the print time read at 15 is written at 14. The other 17 go back as they were read.
            schreiben.positional.assign(lesen.positional.begin() + 1, lesen.positional.end());
            schreiben.positional[14] = Variant::date(platform::automation::toOADate(jetzt));
            platform::automation::invoke(
                z, QStringLiteral("ZertifikatSchreiben"), platform::automation::InvokeKind::Method, schreiben);
            try {
                platform::automation::callMethod(z, QStringLiteral("Update"));
            } catch (const platform::automation::AutomationError& f) {
                // The started change is dropped and the field returns to the unknown mark. Without
                // that the next print would take the time as stored and not try again.
                platform::automation::callMethod(z, QStringLiteral("CancelUpdate"));
                ui->txtDruckZertifikatsRequest->setText(Unbekannt);
                Meldung(QStringLiteral("Der Druckzeitpunkt konnte nicht gespeichert werden:") + QStringLiteral("\r\n")
                        + f.description(),
                    K::Kritisch);
            }
        }
    }
    platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
}

void frmZertifikat::cmdSenden_Click()
{
    if (ui->comKennung->ListIndex() < 0)
        return;
    // The parameter list begins with a null element, and the values follow from index 1.
    // cmdErstellen_Click builds its list the same way.
    std::vector<Variant> p {Variant::null()};
    for (const QString& t : zertifikat::SendenParameter(
             ui->txtTrustCenter->Text(), ui->txtKennung->Text(), ui->comKennung->List(ui->comKennung->ListIndex())))
        p.emplace_back(t);
    Variant parameter = SafeArray::of(p);
    // This plans a job; the message below confirms the planning and not the sending.
    V::AuftragEinplanen(QStringLiteral("TC_ZERTIFIKATSREQUEST_SENDEN"), parameter);
    Meldung(QStringLiteral("Das erneute versenden des Zertifikatsrequests wurde erfolgreich eingeplant!"));
}

void frmZertifikat::cmdErstellen_Click()
{
    if (ui->comKennung->ListIndex() < 0)
        return;
    // The job gets the number of the selected entry, not its text, so the selection is checked
    // first: without one the number would be 0.
    Variant parameter = SafeArray::of({Variant::null(), Variant(gewählteNummer())});
    V::AuftragEinplanen(QStringLiteral("IP_CRQ_ERZEUGEN"), parameter);
    Meldung(QStringLiteral("Das erneute erstellen des Zertifikatsrequests wurde erfolgreich eingeplant!"));
}

// Deletes the whole certificate record that holds the request. ZertifikatAnzeigen shows the button
// only while no certificate has arrived.
void frmZertifikat::cmdZertifikatsrequestLöschen_Click()
{
    if (Meldung(QStringLiteral("Soll dieses Zertifiaktsrequest wirklich gelöscht werden?"), K::JaNein)
        != framework::dialog::Antwort::Ja)
        return;
    const ObjectRef z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    platform::automation::callMethod(
        z, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(gewählteNummer()))});
    platform::automation::callMethod(z, QStringLiteral("Delete"));
    platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
    // The form's list still holds the deleted record, so the form is closed before the object is
    // loaded again. Nothing of the form is used after this.
    platform::ui::Unload(this);
    V::ObjektLaden();
}

void frmZertifikat::cmdAufgehobenZumLöschen_Click()
{
    if (Meldung(QStringLiteral("Soll das 'Aufgehoben zum' Datum für dieses Zertifikat gelöscht werden?"), K::JaNein)
        != framework::dialog::Antwort::Ja)
        return;
    const ObjectRef z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    platform::automation::callMethod(z,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt()))});
    platform::automation::Args a;
    a.positional.assign(18, Variant::missing());
    // Index 17 is the revocation date: column 19 of the list, index 18 when read, one less when
    // written. All other arguments are passed as missing.
    a.positional[17] = Variant(QString());
    platform::automation::invoke(z, QStringLiteral("ZertifikatSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(z, QStringLiteral("Update"));
    platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
}

void frmZertifikat::cmdAufhebenAusführen_Click()
{
    // The dates are taken from the text fields, so the check works on what the user sees. The date
    // to revoke to may be absent here.
    const auto datum = zertifikat::DatumAusWert(Variant(ui->txtZertifikatAufhebenZum->Text()));
    const auto aufgehoben = zertifikat::DatumAusWert(Variant(ui->txtAufgehobenZum->Text()));
    const QString fehler = zertifikat::AufhebenPrüfen(datum,
        zertifikat::DatumAusWert(Variant(ui->txtGültigAb->Text())),
        zertifikat::DatumAusWert(Variant(ui->txtGültigBis->Text())),
        ui->txtAufgehobenZum->Text(),
        aufgehoben.has_value(),
        QDate::currentDate());
    // The date is used below without another check, so AufhebenPrüfen has to return a text
    // whenever none was entered.
    if (!fehler.isEmpty()) {
        Meldung(fehler, K::NurOK, QStringLiteral("Zertifikat prüfen"));
        return;
    }
    // Revoking cannot be undone by the partner: ask first.
    if (Meldung(QStringLiteral("Soll das Zertifikat wirklich zum ") + datum->toString(QStringLiteral("dd.MM.yyyy"))
                + QStringLiteral(" aufgehoben werden?"),
            K::JaNein | K::Frage | K::ZweiterStandard,
            QStringLiteral("Zertifikat prüfen"))
        != framework::dialog::Antwort::Ja)
        return;
    const ObjectRef z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    platform::automation::callMethod(z,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt())),
            Variant::missing(),
            Variant(true)});
    // The form's own revocation moves the record's stamp: its next save is checked against that.
    V::StandNachFeldern(QStringLiteral("Zertifikat"),
        ui->txtNummer->Text().toInt(),
        platform::automation::callMethod(
            z, QStringLiteral("ZertifikatAufheben"), {Variant::date(platform::automation::toOADate(*datum))}));
    platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
}

// Exports in one of three ways: a chosen key format writes password-protected key files, a
// certificate without private key is exported as a single object, and one with a private key goes
// out together with the certificates of its issuers.
void frmZertifikat::cmdExportieren_Click()
{
    const qint32 nr = gewählteNummer();
    const ObjectRef z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    platform::automation::callMethod(
        z, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nr))});
    // The value may come as an array, where an upper bound above 0 means a key, or as a number,
    // where anything but 0 does. Null and empty mean none.
    const Variant pk = platform::automation::getProperty(z, QStringLiteral("PrivateKey"));
    // The server hands out only whether a private key exists.
    const bool privat = !(pk.isEmpty() || pk.isNull())
        && (pk.isArray() ? pk.asArray().upperBound() > 0 : platform::automation::toDouble(pk) != 0);
    const int format = ui->cmbExportFormat->ListIndex();
    const QString kennung = bisSemikolon(ui->txtKennung->Text());
    // Looks for a hospital whose IK is the first nine characters of the identifier. The server is
    // asked only on the ways that call this, so an export without private key does without it.
    const auto istKrankenhaus = [&] {
        const Variant h = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(kennung.left(9)))});
        return !(h.isEmpty() || h.isNull()) && platform::automation::toDouble(h) != 0;
    };
    if (format >= 1) {
        // A key pair may leave the system only for a hospital that exists here. This way and the
        // one for a missing password close the record before they return.
        if (!istKrankenhaus()) {
            Meldung(QStringLiteral("es existiert kein Krankenhaus ") + ui->txtKennung->Text()
                + QStringLiteral(". Somit darf der private Schlüssel nicht exportiert werden!"));
            platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
            return;
        }
        const QString passwort = ui->txtExportPwd->Text();
        if (passwort.isEmpty()) {
            Meldung(QStringLiteral("Für den Export eines Schlüsselpaares muß ein Passwort angegeben werden!"));
            platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
            return;
        }
        const Variant teile = platform::automation::callMethod(
            z, QStringLiteral("KeyExportieren"), {Variant(ui->cmbExportFormat->List(format)), Variant(passwort)});
        // All the server gives is in teile now. The record is closed before any file is written,
        // so the return inside the loop needs no close.
        platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
        const QString ordner = ExportOrdner();
        QDir().mkpath(ordner);
        // Set on each export, so a folder that existed before is also limited to its owner.
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString basis = ordner + QStringLiteral("/KeyExport ") + kennung;
        if (teile.isArray()) {
            const SafeArray& a = teile.asArray();
            // The answer holds pairs from index 1: the ending of a file name, then its content.
            // The condition asks for both, so an upper bound of 4 or of 5 gives the pairs at 1 and
            // 3 and a single last element is ignored.
            for (qint32 i = 1; i + 1 <= a.upperBound(); i += 2) {
                // The identifier is checked as a file name before it joins the path, and each key
                // file is readable by its owner only from its first byte on.
                const QString name = QStringLiteral("KeyExport ") + kennung + alsText(a.at(i));
                const QString pfad = framework::base::DateiAusgabe::ExportPfad(ordner, name, {});
                QString fehler;
                if (pfad.isEmpty())
                    fehler = framework::base::DateiAusgabe::NameUnzulässigText(name);
                else
                    framework::base::DateiAusgabe::DateiErsetzen(pfad, alsText(a.at(i + 1)).toLatin1(), &fehler, 0600);
                // The first failure ends the export without the final message. Files already
                // written stay in the folder.
                if (!fehler.isEmpty()) {
                    Meldung(fehler, framework::dialog::Knöpfe::Kritisch);
                    return;
                }
            }
        }
        Meldung(QStringLiteral("Das Schlüsselpaar wurde in die Dateien ") + basis + QStringLiteral("* exportiert."));
        return;
    }
    QString pfad;
    if (!privat) {
        framework::dialog::kalVORITesExportieren::ExportierenObjekt(z, pfad);
        platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
        return;
    }
    // Tells the user only; the export below goes on.
    if (!istKrankenhaus())
        Meldung(QStringLiteral("es existiert kein Krankenhaus ") + ui->txtKennung->Text()
            + QStringLiteral(". Somit wird nur der öffentliche Schlüssel exportiert!"));
    // Begins with the chosen certificate and adds its issuer, then the issuer's issuer, and so on,
    // each as an opened record.
    std::vector<ObjectRef> kette {z};
    // The limit ends the search where certificates name each other, or themselves, as issuer. At
    // most 17 records are collected.
    for (int tiefe = 0; tiefe < 16; ++tiefe) {
        const QString weiter
            = alsText(platform::automation::getProperty(kette.back(), QStringLiteral("ZertifiziererZertifikat")));
        if (weiter.isEmpty() || weiter == QLatin1String("0"))
            break;
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(weiter.toInt()))});
        // The issuer is named but has no record, so the chain ends with the last certificate
        // found.
        if (platform::automation::toBoolean(platform::automation::callMethod(o, QStringLiteral("EOF"))))
            break;
        kette.push_back(o);
    }
    std::vector<Variant> objekte;
    // Turned round, so that the topmost issuer comes first: a certificate A issued by B, which was
    // issued by C, is handed over as C, B, A.
    for (auto it = kette.rbegin(); it != kette.rend(); ++it)
        objekte.emplace_back(Variant(*it));
    framework::dialog::kalVORITesExportieren::ObjekteExportieren(SafeArray::of(objekte), pfad);
    // Closed only now, because the export is given the open records themselves.
    for (const ObjectRef& o : kette)
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
}
