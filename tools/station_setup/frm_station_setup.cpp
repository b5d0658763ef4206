// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/station_setup/frm_station_setup.h"

#include "ui_frm_station_setup.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/fehlernummern.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/event_log.h"

namespace tools::station_setup
{

using namespace platform::automation;
using framework::base::KonfigVarRef;

namespace
{

// Reads a setting without letting a failure stop the form: a missing reference and a failed read
// both give an empty Variant, and the failed read is also logged.
Variant wert(const KonfigVarRef& v)
{
    try {
        return v ? v->Value() : Variant();
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Wert der Konfiguration"), fehler);
        return Variant();
    }
}

} // namespace

// The position in this list is also the row in the combo box, and row 0 stands for no protocol.
// Reordering the entries changes which one protokollEintrag finds first for a shortened code.
const QStringList& protokollListe()
{
    static const QStringList liste {QStringLiteral("<keine Zuordnung>"),
        QStringLiteral("ncacn_ip_tcp; TCP/IP"),
        QStringLiteral("ncacn_spx; SPX"),
        QStringLiteral("ncacn_np; Named Pipes"),
        QStringLiteral("ncacn_nb_nb; NetBIOS/NetBEUI"),
        QStringLiteral("ncacn_nb_tcp; NetBIOSTCP"),
        QStringLiteral("ncacn_nb_ipx; NetBIOS / IPX"),
        QStringLiteral("ncadg_ipx; Datagrams IPX"),
        QStringLiteral("ncadg_udp; Datagrams UDP"),
        QStringLiteral("DCOM; Distributed COM"),
        QStringLiteral("CORBA; CORBA über VBOrb")};
    return liste;
}

int protokollEintrag(const QString& gespeichert)
{
    // Without this test an empty value would match entry 1, since the first zero characters of any
    // text equal the empty string.
    if (gespeichert.isEmpty())
        return 0;
    const QStringList& liste = protokollListe();
    // The entry is cut to the length of the stored value, so a shortened code matches too:
    // "ncacn_nb" fits entries 4, 5 and 6, and 4 wins. "CORBASSL" is compared with "CORBA; C" and
    // finds nothing.
    for (int i = 1; i < liste.size(); ++i)
        if (liste.at(i).left(gespeichert.size()) == gespeichert)
            return i;
    return 0;
}

frmStationSetup::frmStationSetup(framework::base::ClntKonfig& konfig, QWidget* parent)
    : QWidget(parent)
    , m_konfig(konfig)
    , m_ui(std::make_unique<Ui::frmStationSetup>())
{
    m_ui->setupUi(this);
    // CustomizeWindowHint drops the default title bar buttons, so just closing and minimizing
    // remain; there is no maximize button, in keeping with the fixed size set in Form_Load.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    m_leiste = workstation::logoLeisteAnlegen(this, 0);
    connect(m_ui->cmdSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
}

// Defaulted here and not in the header, where Ui::frmStationSetup is only declared: the unique_ptr
// needs the complete type to delete it.
frmStationSetup::~frmStationSetup() = default;

void frmStationSetup::Form_Load()
{
    m_ui->txtProgrammVerzeichnis->setText(framework::base::KonfigText(m_konfig.ProgrammVerzeichnisClient));
    const Variant automatisch = wert(m_konfig.DialogArbeitsplatzAutomatischUpdaten);
    // The box stays unchecked when the setting is empty or its conversion fails.
    bool an = false;
    try {
        an = !automatisch.isEmpty() && toBoolean(automatisch);
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Automatisch updaten"));
    }
    m_ui->chkAutomatischUpdaten->setChecked(an);
    // The last update as text; empty when it cannot be shown.
    const Variant stand = wert(m_konfig.DialogArbeitsplatzLetzterUpdate);
    QString standText;
    try {
        // The zero date means that no update has been recorded yet.
        if (!stand.isEmpty() && !stand.isNull() && !(stand.isDate() && stand.asDate() == 0))
            standText = toText(stand);
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Letzter Update"));
    }
    m_ui->txtLetzterUpdate->setText(standText);
    m_ui->txtInstallationsVerzeichnis->setText(framework::base::KonfigText(m_konfig.InstallationsVerzeichnis));
    m_ui->txtServerName->setText(framework::base::KonfigText(m_konfig.ServerName));

    // Clearing first keeps a second load from listing the protocols twice.
    m_ui->cmbServerProtokoll->clear();
    m_ui->cmbServerProtokoll->addItems(protokollListe());
    const QString protokoll = framework::base::KonfigText(m_konfig.ServerProtokoll);
    const int eintrag = protokollEintrag(protokoll);
    m_ui->cmbServerProtokoll->setCurrentIndex(eintrag);
    // Remembers the stored text only when no entry fits it; for a listed protocol it is emptied,
    // so that choosing row 0 later really clears the setting.
    m_ungelistetesProtokoll = eintrag == 0 ? protokoll : QString();
    // The size is fixed after the fields are filled and never falls below the current one; the
    // logo strip is then laid out to the final height.
    setFixedSize(sizeHint().expandedTo(size()));
    workstation::LogoLeisteAnordnen(m_leiste, height());
}

// Writes three settings; the folders and the last update are display only. Form_Load must have run
// before, because it fills the widgets and m_ungelistetesProtokoll that are written back here.
void frmStationSetup::Speichern()
{
    m_konfig.DialogArbeitsplatzAutomatischUpdaten->setValue(
        Variant(qint32(m_ui->chkAutomatischUpdaten->isChecked() ? 1 : 0)));
    m_konfig.ServerName->setValue(Variant(m_ui->txtServerName->text()));
    const int eintrag = m_ui->cmbServerProtokoll->currentIndex();
    QString protokoll;
    // Just the code before the semicolon is stored: entry 1, "ncacn_ip_tcp; TCP/IP", gives
    // "ncacn_ip_tcp". Row 0 and an empty selection (-1) take the other branch.
    if (eintrag > 0)
        protokoll = protokollListe().at(eintrag).section(QLatin1Char(';'), 0, 0);
    else
        // The list has no entry for CORBASSL, HTTP or HTTPS: such a stored protocol is kept
        // instead of being cleared.
        protokoll = m_ungelistetesProtokoll;
    m_konfig.ServerProtokoll->setValue(Variant(protokoll));
}

void frmStationSetup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    workstation::LogoLeisteAnordnen(m_leiste, height());
}

} // namespace tools::station_setup
