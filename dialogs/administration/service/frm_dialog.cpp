// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/service/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/datensatz_fragen.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/historie.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QRegularExpression>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::Meldung;

namespace
{

const QString KeinService = QStringLiteral("<kein Service>");

const char* const kTypen[] = {"", "B", "P", "K"};

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->lblHistory->raise();
    ui->mnuBearbeitenTrenner->setSeparator(true);
    ui->mnuBearbeitenTrenner->setVisible(false);
    ui->mnuBearbeitenPrüfen->setVisible(false);
    ui->mnuBearbeitenPrüfen->setEnabled(false);
    ui->mnuBearbeitenRückgängig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui->mnuAnleitung->setShortcut(QKeySequence(Qt::Key_F1));
    ui->mnuObjektAnlegen->setChecked(true);
    ui->mnuEinstellungSpeichern->setChecked(true);
    const QStringList schnellsuche {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Kennung")};
    programmbasis::standardVerbinden(this, ui.get(), msObjekt(), schnellsuche);
    // The history frame opens centred above the tabs.
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->sstBenutzer->y());
    });
    programmbasis::historieVerbinden(this, ui.get(), schnellsuche);
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [] {});
}

frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    if (!V::DialogLaden(*this))
        return;
    bool darf = false;
    try {
        const Variant r = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungServiceÄndern"));
        darf = r.isBoolean() && r.asBoolean();
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungServiceÄndern lesen"));
    }
    if (!darf) {
        for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
            a->setVisible(false);
        for (int nr : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            ui->ToolObjekt->Buttons(nr)->setVisible(false);
        ui->cmdNeu->setVisible(false);
    }
    ui->sstBenutzer->setTab(0);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar, QStringLiteral("Service"));
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Service pflegen.htm"));
    D::VerweiseLesen = true;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Service"));
    const qsizetype n = D::StartParameter.indexOf(QStringLiteral("-N"));
    if (n >= 0) {
        // Only a number passes into the search condition.
        const QString nummer = D::StartParameter.mid(n + 2).trimmed();
        if (QRegularExpression(QStringLiteral("^[0-9]+$")).match(nummer).hasMatch())
            ui->txtVorgabe->setText(QStringLiteral("Nummer = ") + nummer);
    }
    ui->comTyp->Clear();
    for (const char* t : {"<keine Zuordnung>", "Benutzer", "Tessaro Server", "Krankenhausanwendung"})
        ui->comTyp->AddItem(QString::fromUtf8(t));
    ui->comPriorität->Clear();
    for (int i = 0; i <= 9; ++i)
        ui->comPriorität->AddItem(QString::number(i));
    ui->comSystemInfo->Clear();
    for (const char* t : {"nicht informieren", "über Fehler informieren", "immer informieren"})
        ui->comSystemInfo->AddItem(QString::fromUtf8(t));
}

void frmDialog::ObjektReloadReferenzen()
{
    const ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"));
    for (platform::ui::ComboBox* c : {ui->comServiceOk, ui->comServiceFehler}) {
        c->Clear();
        c->AddItem(KeinService);
        c->setItemData(0, 0);
    }
    platform::automation::callMethod(
        service, QStringLiteral("OpenRecordSet"), {Variant(), Variant(QStringLiteral("Kennung")), Variant()});
    const Variant felder = platform::automation::getProperty(service, QStringLiteral("ObjektKennung"));
    const Variant zeilen = platform::automation::getProperty(service, QStringLiteral("RecordSet"), {felder});
    platform::automation::callMethod(service, QStringLiteral("CloseRecordSet"));
    if (zeilen.isArray() && zeilen.asArray().dimensions() == 2) {
        const SafeArray& a = zeilen.asArray();
        for (qint32 r = 1; r <= a.upperBound(1); ++r) {
            QString eintrag = feldwert::einzelText(a.at(r, 2)).trimmed().toUpper();
            for (qint32 c = 3; c <= a.upperBound(2); ++c)
                eintrag += (c == 3 ? QStringLiteral("; ") : QStringLiteral(", "))
                    + feldwert::einzelText(a.at(r, c)).trimmed();
            for (platform::ui::ComboBox* box : {ui->comServiceOk, ui->comServiceFehler}) {
                box->AddItem(eintrag);
                box->setItemData(box->NewIndex(), feldwert::zahl(a.at(r, 1)));
            }
        }
    }
    try {
        m_programmVerzeichnis = feldwert::einzelText(
            platform::automation::getProperty(D::ServerObjektErzeugen(QStringLiteral("Konfiguration")),
                QStringLiteral("Feld"),
                {Variant(QStringLiteral("ProgrammVerzeichnisServer"))}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Programmverzeichnis des Servers lesen"));
        m_programmVerzeichnis.clear();
    }
}

QString frmDialog::meldungsKopf(const QString& vor, const QString& nach) const
{
    return QStringLiteral("Sie haben den Service ") + vor + ui->txtBezeichnung->Text().trimmed() + nach + CRLF
        + QStringLiteral("mit der Kennung ") + vor + ui->txtKennung->Text().trimmed().toUpper() + nach;
}

bool frmDialog::ObjektLöschenMeldung()
{
    return programmbasis::DatensatzFrage(meldungsKopf(QStringLiteral("'"), QStringLiteral("'")),
        QStringLiteral(" zum Löschen ausgewählt."),
        QStringLiteral("Wollen Sie diesen Service wirklich löschen?"),
        QStringLiteral("Service löschen"));
}

bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return programmbasis::DatensatzFrage(meldungsKopf(QString(), QString()),
        QStringLiteral(" nicht gespeichert."),
        QStringLiteral("Wollen Sie die Änderungen für diesen Service verwerfen?"),
        QStringLiteral("Service pflegen"));
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keinen Service ausgewählt!"));
}

void frmDialog::ObjektInitialisieren()
{
    ui->lstHistorie->Clear();
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* f : {ui->txtKennung,
             ui->txtBezeichnung,
             ui->txtProgramm,
             ui->txtZeitberechnung,
             ui->txtAuftragRestarten,
             ui->txtParameter})
        f->setText(QString());
    ui->comTyp->setListIndex(0);
    ui->txtVerzeichnis->setText(m_programmVerzeichnis);
    ui->comPriorität->setListIndex(0);
    ui->txtZeitregel->setText(QStringLiteral("immer"));
    ui->txtTimeOut->setText(QStringLiteral("60"));
    ui->comServiceOk->setListIndex(0);
    ui->comServiceFehler->setListIndex(0);
    ui->chkParallelProcessing->setValue(0);
    ui->chkMultipleProcessing->setValue(0);
    ui->comSystemInfo->setListIndex(0);
}

void frmDialog::sperren(bool gesperrt)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtKennung,
             ui->comTyp,
             ui->txtBezeichnung,
             ui->txtVerzeichnis,
             ui->txtProgramm,
             ui->comPriorität,
             ui->txtZeitberechnung,
             ui->txtZeitregel,
             ui->txtTimeOut,
             ui->comServiceOk,
             ui->comServiceFehler,
             ui->txtAuftragRestarten,
             ui->chkParallelProcessing,
             ui->chkMultipleProcessing,
             ui->cmdVerzeichnis,
             ui->cmdProgramm,
             ui->comSystemInfo})
        w->setEnabled(!gesperrt);
    ui->txtParameter->setLocked(gesperrt);
}

void frmDialog::ObjektLesen()
{
    platform::automation::Args a;
    a.positional.assign(18, Variant());
    for (size_t i = 0; i < 18; ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("ServiceLesen"), platform::automation::InvokeKind::Method, a);
    const auto& v = a.positional;
    m_nummer = feldwert::zahl(v[0]);
    ui->txtNummer->setText(QString::number(m_nummer));
    ui->txtKennung->setText(feldwert::einzelText(v[1]));
    const QString typ = feldwert::einzelText(v[2]);
    int typIndex = 0;
    for (int i = 1; i < 4; ++i)
        if (typ == QLatin1String(kTypen[i]))
            typIndex = i;
    ui->comTyp->setListIndex(typIndex);
    ui->txtBezeichnung->setText(feldwert::einzelText(v[3]));
    ui->txtVerzeichnis->setText(feldwert::einzelText(v[4]));
    ui->txtProgramm->setText(feldwert::einzelText(v[5]));
    ui->comPriorität->setListIndex(std::clamp(feldwert::zahl(v[6]), 0, 9));
    ui->txtZeitberechnung->setText(feldwert::einzelText(v[7]));
    ui->txtZeitregel->setText(feldwert::einzelText(v[8]));
    ui->txtTimeOut->setText(QString::number(feldwert::zahl(v[9])));
    for (auto [box, wert] : {std::pair {ui->comServiceOk, v[10]}, std::pair {ui->comServiceFehler, v[11]}}) {
        box->setListIndex(0);
        for (int i = 1; i < box->ListCount(); ++i)
            if (box->ItemData(i) == feldwert::zahl(wert)) {
                box->setListIndex(i);
                break;
            }
    }
    ui->txtAuftragRestarten->setText(QString::number(feldwert::zahl(v[12])));
    ui->chkParallelProcessing->setValue(v[13].isBoolean() && v[13].asBoolean() ? 1 : 0);
    ui->chkMultipleProcessing->setValue(v[14].isBoolean() && v[14].asBoolean() ? 1 : 0);
    ui->comSystemInfo->setListIndex(std::clamp(feldwert::zahl(v[15]), 0, 2));
    m_zusatz = v[16].isEmpty() || v[16].isNull() ? Variant(0) : v[16];
    QStringList parameter;
    if (v[17].isArray())
        for (qint32 i = 1; i <= v[17].asArray().upperBound(); ++i)
            parameter << feldwert::einzelText(v[17].asArray().at(i));
    ui->txtParameter->setText(parameter.join(CRLF));
    // A service saved as new gets its entry in the follow-up lists once it has its number.
    if (m_neuEintragen) {
        m_neuEintragen = false;
        folgeEintragSetzen(m_nummer, objektEintrag());
    }
    if (ui->comKennung->ListIndex() >= 0)
        historieErgänzen(ui->comKennung->List(ui->comKennung->ListIndex()));
}

std::optional<qint16> frmDialog::TimeOut(const QString& t)
{
    const QString s = t.trimmed();
    if (!QRegularExpression(QStringLiteral("^[0-9]{1,5}$")).match(s).hasMatch())
        return std::nullopt;
    const int wert = s.toInt();
    if (wert > 32767)
        return std::nullopt;
    return qint16(wert);
}

QStringList frmDialog::Parameter(const QString& t)
{
    QStringList teile = t.split(CRLF);
    if (!teile.isEmpty() && teile.back().trimmed().isEmpty())
        teile.removeLast();
    return teile;
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    std::vector<Variant> parameter {Variant()};
    for (const QString& p : Parameter(ui->txtParameter->Text()))
        parameter.emplace_back(p);
    const int typ = std::clamp(ui->comTyp->ListIndex(), 0, 3);
    const double restart = platform::automation::toDouble(
        framework::base::kalVORITesKonvertierung::ZahlAusText(ui->txtAuftragRestarten->Text()));
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("ServiceSchreiben"),
        {Variant(ui->txtKennung->Text()),
            Variant(QString::fromLatin1(kTypen[typ])),
            Variant(ui->txtBezeichnung->Text()),
            Variant(ui->txtVerzeichnis->Text()),
            Variant(ui->txtProgramm->Text()),
            Variant(std::max(0, ui->comPriorität->ListIndex())),
            Variant(ui->txtZeitberechnung->Text()),
            Variant(ui->txtZeitregel->Text()),
            Variant(qint32(TimeOut(ui->txtTimeOut->Text()).value_or(0))),
            Variant(ui->comServiceOk->ListIndex() > 0 ? ui->comServiceOk->ItemData(ui->comServiceOk->ListIndex()) : 0),
            Variant(ui->comServiceFehler->ListIndex() > 0
                    ? ui->comServiceFehler->ItemData(ui->comServiceFehler->ListIndex())
                    : 0),
            Variant(qint32(restart)),
            Variant(ui->chkParallelProcessing->Value() == 1),
            Variant(ui->chkMultipleProcessing->Value() == 1),
            Variant(std::max(0, ui->comSystemInfo->ListIndex())),
            m_zusatz,
            Variant(SafeArray::of(parameter))});
    if (anlegen)
        m_neuEintragen = true;
    else
        folgeEintragSetzen(m_nummer, objektEintrag());
    kriterienLesen();
}

QString frmDialog::objektEintrag() const
{
    return feldwert::einzelText(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("ObjektEintrag")));
}

void frmDialog::kriterienLesen()
{
    V::Kriterien = framework::dialog::KriterienListe::ausObjektKriterien(
        platform::automation::getProperty(D::DialogObjekt, QStringLiteral("ObjektKriterien")));
}

void frmDialog::folgeEintragSetzen(qint32 nummer, const QString& eintrag)
{
    // The entry is found by the service's number, whatever the last search showed.
    for (platform::ui::ComboBox* box : {ui->comServiceOk, ui->comServiceFehler}) {
        bool gefunden = false;
        for (int i = 1; i < box->ListCount(); ++i)
            if (box->ItemData(i) == nummer) {
                box->setList(i, eintrag);
                gefunden = true;
            }
        if (!gefunden && nummer > 0) {
            box->AddItem(eintrag);
            box->setItemData(box->NewIndex(), nummer);
        }
    }
}

bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Servicekennung muß gefüllt sein!"));
        return false;
    }
    if (ui->txtBezeichnung->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
        return false;
    }
    // The record keeps the time-out as a 16-bit number: a larger one would be cut off.
    if (!TimeOut(ui->txtTimeOut->Text())) {
        prüfMeldung(QStringLiteral("Der Time Out muß eine Zahl zwischen 0 und 32767 sein!"));
        return false;
    }
    const bool anlegen = V::Bearbeitungsmodus == V::Anlegen;
    const int gewählt = ui->comKennung->ListIndex();
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    if (anlegen || (V::Bearbeitungsmodus == V::Ändern && ui->comKennung->ListCount() > 0 && kennung != bisher)) {
        const Variant n = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
        if (feldwert::zahl(n) > 0) {
            prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
            return false;
        }
    }
    return true;
}

bool frmDialog::ObjektLöschen()
{
    for (platform::ui::ComboBox* box : {ui->comServiceOk, ui->comServiceFehler})
        for (int i = box->ListCount() - 1; i >= 1; --i)
            if (box->ItemData(i) == m_nummer)
                box->RemoveItem(i);
    kriterienLesen();
    return true;
}

Variant frmDialog::AppIni() const
{
    SafeArray a(0, qint32(m_historie.size()));
    a(0) = Variant(QStringLiteral("Service"));
    for (qsizetype i = 0; i < m_historie.size(); ++i)
        a(qint32(i + 1)) = Variant(m_historie[i]);
    return a;
}

void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        historieErgänzen(feldwert::einzelText(a.at(i)));
}

void frmDialog::historieErgänzen(const QString& eintrag)
{
    if (!programmbasis::HistorieAufnehmen(m_historie, eintrag))
        return;
    ui->lstHistorie->Clear();
    for (const QString& e : m_historie)
        ui->lstHistorie->AddItem(e);
    ui->shpHistorie->setFillColor(m_historie.isEmpty() ? 14737632 : 0xFF0000);
}
