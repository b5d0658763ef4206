// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/nummernkreis/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/shared/programmbasis/datensatz_fragen.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/historie.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

#include <QRegularExpression>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

void prüfMeldung(const QString& t)
{
    Meldung(t, Knöpfe::Kritisch, QStringLiteral("Nummernkreis prüfen"));
}

bool vorhanden(const QString& bedingung)
{
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("NummernkreisTyp"));
    platform::automation::callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(bedingung), Variant::missing(), Variant(true)});
    return platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("RowCount"))) > 0;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    m_historie = std::make_unique<programmbasis::Historie>(ui->lstHistorie, ui->shpHistorie);
    setFixedSize(size());
    ui->lblHistory->raise();
    programmbasis::standardVerbinden(
        this, ui.get(), msObjekt(), {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Kennung")});
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->setVisible(!ui->fraHistorie->isVisible());
        ui->fraHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &platform::ui::CommandButton::Click, this, [this] {
        ui->fraHistorie->setVisible(false);
    });
    connect(ui->lstHistorie, &platform::ui::ListBox::Click, this, [this] {
        const int i = ui->lstHistorie->ListIndex();
        ui->fraHistorie->setVisible(false);
        if (i < 0)
            return;
        ui->txtVorgabe->setText(ui->lstHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        qint16 taste = 13;
        V::SchnellsucheAusführen(taste,
            Variant(SafeArray::of({Variant(QStringLiteral("N")),
                Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("Kennung"))})));
    });
}

frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    V::DialogLaden(*this);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    programmbasis::DialogEntladen(cancel);
}

std::optional<qint32> frmDialog::Zähler(const QString& t)
{
    const QString s = t.trimmed();
    // The locale-free reader stops at the first other character; a text that is no number fails.
    if (!QRegularExpression(QStringLiteral("^[-+]?[0-9][0-9.,]*$")).match(s).hasMatch())
        return std::nullopt;
    const double wert = platform::automation::toDouble(framework::base::kalVORITesKonvertierung::ZahlAusText(s));
    if (wert < 0 || wert > 2147483647.0)
        return std::nullopt;
    return qint32(wert);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Nummernkreis pflegen.htm"));
    D::VerweiseLesen = false;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("NummernkreisTyp"));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe), Variant::missing(), Variant(true)});
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Nummernkreis ") + ui->txtTabellenName->Text().trimmed() + CRLF
        + QStringLiteral("mit der Nummernkreiskennung ") + ui->txtKennung->Text().trimmed().toUpper();
}

bool frmDialog::ObjektLöschenMeldung()
{
    return programmbasis::DatensatzFrage(meldungsKopf(),
        QStringLiteral(" zu Löschen ausgewählt."),
        QStringLiteral("Wollen Sie diesen Nummernkreis wirklich löschen?"),
        QStringLiteral("Nummernkreis löschen"));
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return programmbasis::DatensatzFrage(meldungsKopf(),
        QStringLiteral(" nicht gespeichert."),
        QStringLiteral("Wollen Sie die Änderungen für diesen Nummernkreis verwerfen?"),
        QStringLiteral("Nummernkreis pflegen"));
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Nummernkreis ausgewählt!"));
}

void frmDialog::ObjektInitialisieren()
{
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtTabellenName})
        f->setText(QString());
    ui->txtZähler->setText(QStringLiteral("0"));
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* f : {ui->txtKennung, ui->txtNummer, ui->txtTabellenName, ui->txtZähler})
        f->setLocked(gesperrt);
}

void frmDialog::ObjektÖffnen()
{
    sperren(false);
}

void frmDialog::ObjektSchließen()
{
    sperren(true);
}

void frmDialog::ObjektLesen()
{
    platform::automation::Args a {Variant(), Variant(), Variant(), Variant()};
    for (size_t i = 0; i < 4; ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("NummernkreisLesen"), platform::automation::InvokeKind::Method, a);
    ui->txtNummer->setText(text(a.positional[0]));
    ui->txtKennung->setText(text(a.positional[1]));
    ui->txtTabellenName->setText(text(a.positional[2]));
    ui->txtZähler->setText(
        QString::number(a.positional[3].isNull() ? 0 : platform::automation::toLong(a.positional[3])));
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

void frmDialog::ObjektSchreiben(bool)
{
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("NummernkreisSchreiben"),
        {Variant(ui->txtKennung->Text().trimmed().toUpper()),
            Variant(ui->txtTabellenName->Text()),
            Variant(Zähler(ui->txtZähler->Text()).value_or(0))});
}

bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Nummernkreiskennung muß gefüllt sein!"));
        return false;
    }
    if (ui->txtTabellenName->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Der Tabellenname muß gefüllt sein!"));
        return false;
    }
    if (!Zähler(ui->txtZähler->Text())) {
        prüfMeldung(QStringLiteral("Der Zähler muß zwischen 0 und 2147483647 liegen!"));
        return false;
    }
    const bool anlegen = V::Bearbeitungsmodus == V::Anlegen;
    const int gewählt = ui->comKennung->ListIndex();
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    if ((anlegen || (V::Bearbeitungsmodus == V::Ändern && kennung != bisher))
        && vorhanden(QStringLiteral("Kennung = ") + D::SQLText(kennung))) {
        prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
            + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
        return false;
    }
    // One number range per table, checked here before the framework begins creating the record.
    if (anlegen && vorhanden(QStringLiteral("TabellenName = ") + D::SQLText(ui->txtTabellenName->Text().trimmed()))) {
        Meldung(QStringLiteral("Es existiert bereits ein Nummernkreis zu dieser Tabelle !"));
        return false;
    }
    return true;
}

platform::automation::Variant frmDialog::AppIni() const
{
    return m_historie->alsEinstellung(QStringLiteral("Nummernkreis"));
}

void frmDialog::setAppIni(const platform::automation::Variant& wert)
{
    m_historie->ausEinstellung(wert);
}

void frmDialog::historieErgänzen(const QString& eintrag)
{
    m_historie->ergänzen(eintrag);
}
