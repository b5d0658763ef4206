// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's main form: start-up, the procedures and their category trees, the
// statistics run with its case fetch, the case list, the text result and the CSV export.
#include "dialogs/overviews/cost_management/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/maus_filter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QUrl>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace K = framework::base::kalVORITesKonvertierung;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::SafeArray;

namespace
{

QAction* schalter(QMenu* menü, const char* name, const char* text, bool an)
{
    QAction* a = menü->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(true);
    a->setChecked(an);
    return a;
}

/// A whole number written digit by digit: the locale's number routine costs more than the cell.
QString zahlText(qint64 z)
{
    char puffer[24];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    quint64 rest = z < 0 ? 0 - quint64(z) : quint64(z);
    do {
        *--p = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (z < 0)
        *--p = '-';
    return QString::fromLatin1(p, ende - p);
}

/// A day as "dd.mm.yyyy", digit by digit: the calendar's format routine costs more than the cell.
QString datumText(const QDate& tag)
{
    if (!tag.isValid() || tag.year() < 1)
        return tag.toString(QStringLiteral("dd.MM.yyyy"));
    const int j = tag.year(), m = tag.month(), t = tag.day();
    const char text[] = {char('0' + t / 10),
        char('0' + t % 10),
        '.',
        char('0' + m / 10),
        char('0' + m % 10),
        '.',
        char('0' + j / 1000 % 10),
        char('0' + j / 100 % 10),
        char('0' + j / 10 % 10),
        char('0' + j % 10)};
    return QString::fromLatin1(text, sizeof text);
}

/// A cell of the case list: dates as "dd.mm.yyyy", truth values as "Ja"/"Nein".
QString zelle(const Variant& v)
{
    if (v.isString())
        return v.asString();
    if (v.isDate())
        return v.asDate() == 0.0 ? QString() : datumText(platform::automation::splitOADate(v.asDate()).date);
    if (v.isBoolean())
        return v.asBoolean() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    // Whole numbers straight: the general conversion costs more than the grid cell itself.
    if (!v.isArray() && v.type() == platform::automation::VarType::Long)
        return zahlText(v.asLong());
    return text(v);
}

bool leer(const Variant& v)
{
    return text(v).isEmpty();
}

/// The text of a value, a text taken as it is (the general conversion for each of thousands).
QString alsText(const Variant& v)
{
    return v.isString() ? v.asString() : text(v);
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : ListenForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // The activity frame paints its own background: painting its label and progress bar during
    // a run then leaves the form behind it (with the case grid) unpainted.
    ui->frmAktivität->setAutoFillBackground(true);
    ui->frmAktivität->hide();
    ui->StatusBar->setPanels({QStringLiteral("|10500|0|0|0")});
    menüsBauen();
    verbinden();
    vorschauVerbinden();
    mahnenVerbinden();
    druckenVerbinden();
    einstellungenVerbinden();
    partnerVerbinden();
    rechnungenVerbinden();
    dateienVerbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::menüsBauen()
{
    auto* leiste = menuBar();
    // The menu's caption is the one the users know, spelling included.
    QMenu* haupt = leiste->addMenu(QStringLiteral("&Kostenmanegement"));
    mnuEinstellungSpeichern = schalter(haupt, "mnuEinstellungSpeichern", "Einstellung speichern", true);
    haupt->addSeparator();
    QAction* beenden = haupt->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    platform::ui::AktionVerbinden(beenden, this, [] { V::DialogSchließen(); });

    // The edit menu of the framework's forms has nothing to offer here.
    QMenu* bearbeiten = leiste->addMenu(QStringLiteral("Bea&rbeiten"));
    bearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    bearbeiten->menuAction()->setVisible(false);

    QMenu* gv = leiste->addMenu(QStringLiteral("&Gesetzesbereich"));
    gv->setObjectName(QStringLiteral("mnuGesetzesbereich"));
    for (const Verfahren& v : AlleVerfahren()) {
        QAction* a = gv->addAction(v.menütext);
        a->setObjectName(v.menü);
        a->setCheckable(true);
        a->setVisible(false);
        m_menü.insert(v.schlüssel, a);
        platform::ui::AktionVerbinden(a, this, [this, s = v.schlüssel] { VerfahrenWählen(s); });
    }

    mnuOptionen = leiste->addMenu(QStringLiteral("Optionen"));
    mnuOptionen->setObjectName(QStringLiteral("mnuOptionen"));
    mnuAbgeschlossen = schalter(mnuOptionen, "mnuAbgeschlossen", "Keine als abgeschlossen markierten Fälle", false);
    mnuDetailSuche = schalter(mnuOptionen, "mnuDetailSuche", "Detail Suche", false);
    mnuZwischenspeicher = schalter(mnuOptionen, "mnuZwischenspeicher", "Zwischenspeicher", false);
    mnuOptionen->addSeparator();
    mnuWHERE = mnuOptionen->addAction(QStringLiteral("WHERE Bedingung anzeigen"));
    mnuWHERE->setObjectName(QStringLiteral("mnuWHERE"));
    platform::ui::AktionVerbinden(mnuWHERE, this, [this] {
        ui->txtWHERE->setVisible(true);
        ui->txtWHERE->raise();
    });
    connect(mnuDetailSuche, &QAction::toggled, this, [this](bool an) { DetailSucheUmschalten(an); });

    // The data-kind marker: kept only as an element of the user settings.
    QMenu* typ = leiste->addMenu(QStringLiteral("&Typ"));
    typ->setObjectName(QStringLiteral("mnuTyp"));
    typ->menuAction()->setVisible(false);
    mnuEchtdaten = schalter(typ, "mnuEchtdaten", "Echtdaten", false);
    mnuTestdaten = schalter(typ, "mnuTestdaten", "Testdaten", false);
    for (QAction* a : {mnuEchtdaten, mnuTestdaten})
        platform::ui::AktionVerbinden(a, this, [this] { DatenartAnzeigen(); });

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    QAction* info = hilfe->addAction(QStringLiteral("Info..."));
    info->setObjectName(QStringLiteral("mnuHilfeInfo"));
    platform::ui::AktionVerbinden(info, this, [] { V::InfoAnzeigen(); });
}

void frmDialog::verbinden()
{
    speicherVerbinden();
    connect(ui->cmdSchließen, &QPushButton::clicked, this, [] { V::DialogSchließen(); });
    connect(ui->cmdStatistikVorbereiten, &QPushButton::clicked, this, [this] { Statistiklauf(); });
    connect(ui->cmdWartungseintrag, &QPushButton::clicked, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Kostenmanagement"));
    });
    connect(ui->cmdExportStarten, &QPushButton::clicked, this, [this] {
        // An empty result is not exported; the user confirms the export first.
        if (ui->grdStatistik->Rows() < 2 || ui->grdStatistik->TextMatrix(1, 1).trimmed().isEmpty()
            || framework::dialog::Meldung(
                   QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
                   framework::dialog::Knöpfe::JaNein)
                != framework::dialog::Antwort::Ja)
            return;
        // The grid is written as it stands: its rows take no clicks meanwhile.
        D::BeschäftigtAnzeigen(true);
        m_bereit = false;
        const QString pfad = ListeInCsvExportieren(ui->lblPfad->Caption(), ui->txtExportCSV->Text());
        m_bereit = true;
        if (!pfad.isEmpty()
            && framework::dialog::Meldung(QStringLiteral("Export abgeschlossen ! Soll EXCEL jetzt geöffnet werden?"),
                   framework::dialog::Knöpfe::JaNein)
                == framework::dialog::Antwort::Ja)
            QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
        D::BeschäftigtAnzeigen(false);
    });
    connect(ui->treStatistiken, &platform::ui::TreeView::DblClick, this, [this] { Statistiklauf(); });
    // Enter takes the node under the cursor as the category, as its click does, and runs.
    connect(ui->treStatistiken, &platform::ui::TreeView::KeyPress, this, [this](int& taste) {
        if (taste != 13)
            return;
        taste = 0;
        KategorieGeklickt();
        Statistiklauf();
    });
    ui->lblGestzesVorlage->installEventFilter(
        new platform::ui::MausFilter(ui->lblGestzesVorlage, [this](QMouseEvent* e) {
            if (e->type() != QEvent::MouseButtonPress)
                return;
            if (e->button() == Qt::RightButton) {
                ui->lstGV->setVisible(!ui->lstGV->isVisible());
                ui->lstGV->raise();
            } else {
                NächsteGesetzesvorlage();
            }
        }));
    connect(ui->lstGV, &platform::ui::ListBox::Click, this, [this] {
        if (!m_bereit || ui->lstGV->ListIndex() < 0)
            return;
        VerfahrenWählen(ui->lstGV->Text());
        ui->lstGV->setVisible(false);
    });
    for (platform::ui::TextBox* feld : {ui->txtDatumVon, ui->txtDatumBis}) {
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this, feld](int& taste) {
            if (taste == 13) {
                taste = 0;
                DatumEingabe(feld);
            }
        });
        // Entering a date field selects its whole text, to be typed over.
        connect(feld, &platform::ui::TextBox::GotFocus, this, [feld] {
            feld->setSelStart(0);
            feld->setSelLength(int(feld->Text().size()));
        });
    }
    connect(ui->txtWHERE, &platform::ui::TextBox::DblClick, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(ui->txtWHERE->Text()), Variant(QStringLiteral("WHERE")));
    });
    ui->txtWHERE->installEventFilter(new platform::ui::MausFilter(ui->txtWHERE, [this](QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
            ui->txtWHERE->setVisible(false);
    }));
}

void frmDialog::Form_Load()
{
    V::DialogLaden(*this);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Kostenmanagement.htm"));
    D::VerweiseLesen = true;
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    if (!sVorgabe.trimmed().isEmpty())
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(sVorgabe), Variant(QStringLiteral("IK")), Variant(true)});
    else
        platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(true)});
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keine Gruppe ausgewählt!"));
}

void frmDialog::ObjektInitialisieren()
{
    m_bereit = false;
    // The source systems the user may see.
    if (ui->cmbVorsystem->ListCount() == 0) {
        const bool alle = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
        QString bedingung = QStringLiteral("WHERE Nummer > 0");
        if (!alle) {
            QString liste;
            try {
                liste = listenvorlage::KlammerListe(
                    D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme")), true);
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
            }
            bedingung = QStringLiteral("WHERE Nummer IN ") + (liste.isEmpty() ? QStringLiteral("(0)") : liste);
        }
        ui->cmbVorsystem->AddItem(QStringLiteral("<keine Auswahl>"));
        QStringList nummern;
        m_vorsystemNummern.clear();
        for (const Variant& z : datensätze(
                 QStringLiteral("Vorsystem"), {QStringLiteral("Nummer"), QStringLiteral("Beschreibung")}, bedingung)) {
            ui->cmbVorsystem->AddItem(text(element(z, 2)));
            ui->cmbVorsystem->setItemData(ui->cmbVorsystem->NewIndex(), zahlVon(element(z, 1)));
            nummern << QString::number(zahlVon(element(z, 1)));
            m_vorsystemNummern << zahlVon(element(z, 1));
        }
        if (alle)
            nummern << QStringLiteral("0");
        if (!alle && m_vorsystemNummern.isEmpty())
            m_vorsystemNummern << 0;
        m_vorsysteme = alle ? QString()
                            : QLatin1Char('(')
                + (nummern.isEmpty() ? QStringLiteral("0") : nummern.join(QStringLiteral(", "))) + QLatin1Char(')');
        ui->cmbVorsystem->setListIndex(0);
    }
    if (ui->cmbAnzeigeTyp->ListCount() == 0) {
        // Each label names its selection: by case conditions, by the transfer files, by the
        // messages' read-in date, in the order of the selection modes.
        ui->cmbAnzeigeTyp->AddItem(QStringLiteral("nach Falldatum"));
        ui->cmbAnzeigeTyp->AddItem(QStringLiteral("Auswahl über Dateien"));
        ui->cmbAnzeigeTyp->AddItem(QStringLiteral("nach Verarbeitungsdatum"));
        ui->cmbAnzeigeTyp->setListIndex(0);
    }
    m_fälle.clear();
    speicherZurücksetzen();
    vorschauZurücksetzen();
    ui->sstErgebnis->setTabVisible(3, false);
    ui->txtExportCSV->setText(
        QStringLiteral("VP") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy hh.mm.ss")));
    // The export folder: the installation's working folder; never the shared temporary folder,
    // where others could read or replace the file (the user's home stands in for it).
    QString ordner = framework::base::WindowsPfade::ArbeitsVerzeichnis(
        framework::dialog::kalVORITesDialog::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
    if (ordner.isEmpty() || QDir(ordner) == QDir(QDir::tempPath()))
        ordner = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    if (!ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    ui->lblPfad->setCaption(ordner);
    // The printers are set up when first needed (druckerEinrichten).
    m_druckerBereit = false;
    ui->cmdVerprobung->hide();
    m_verprobungAnzeigen = false;
    // The data kind starts as "Echtdaten" at the first set-up.
    if (!m_datenartGesetzt) {
        m_datenartGesetzt = true;
        mnuEchtdaten->setChecked(true);
        DatenartAnzeigen();
    }
    ui->txtErgebnis->setText({});
    ui->lstDateien->Clear();
    ui->txtIKSuchen->setText(QString());
    const QDate heute = QDate::currentDate();
    ui->txtDatumVon->setText(heute.addDays(-14).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
    ui->txtDatumBis->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59:59"));
    if (ui->cmbStatistikZeitraum->ListCount() == 0) {
        for (const char* z : {"letzte Woche", "letzter Monat", "letztes Quartal", "letztes Jahr"})
            ui->cmbStatistikZeitraum->AddItem(QString::fromUtf8(z));
        ui->cmbStatistikZeitraum->setListIndex(0);
    }
    MandantenListeFüllen();
    LeistungserbringerListeFüllen();

    // The procedures offered: the default one becomes current, else the first.
    m_standard = D::StandardGesetzesvorlageNummer();
    m_angeboten.clear();
    ui->lstGV->Clear();
    for (QAction* a : m_menü) {
        a->setChecked(false);
        a->setVisible(false);
    }
    QString wahl;
    bool standardGewählt = false;
    for (const Verfahren& v : AlleVerfahren()) {
        Variant zeile;
        try {
            zeile = T::GesetzesVorlageHolen(Variant(v.schlüssel));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
            continue;
        }
        if (!zeile.isArray() || !D::GesetzesVorlageSichtbar(Variant(v.schlüssel), Variant(m_standard)))
            continue;
        const qint32 nummer = zahlVon(element(zeile, 0));
        m_menü.value(v.schlüssel)->setVisible(true);
        m_angeboten << v.schlüssel;
        ui->lstGV->AddItem(v.schlüssel);
        ui->lstGV->setItemData(ui->lstGV->NewIndex(), nummer);
        // The first offered procedure of the default number stays chosen: "§301 Abs 1 SGB V
        // DGUV" shares the number of §301 and comes after it.
        if (wahl.isEmpty() || (nummer == m_standard && !standardGewählt)) {
            wahl = v.schlüssel;
            standardGewählt = nummer == m_standard;
        }
    }
    ui->lstGV->resize(ui->lstGV->width(), std::max<int>(1, int(m_angeboten.size()) - 1) * 17 + 4);
    m_bereit = true;
    if (!wahl.isEmpty())
        VerfahrenWählen(wahl);
    if (!wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern"))))
        mnuAbgeschlossen->setEnabled(true);
    // "Fall ist bearbeitet" writes the case: only for users who may change messages.
    ui->lblAuswahl_1->setVisible(wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern"))));
}

bool frmDialog::VerfahrenWählen(const QString& schlüssel)
{
    const Verfahren* v = VerfahrenZu(schlüssel);
    if (!v || !m_angeboten.contains(schlüssel))
        return false;
    for (QAction* a : m_menü)
        a->setChecked(false);
    m_menü.value(schlüssel)->setChecked(true);
    ui->chkCSV->setVisible(v->nurCsv);
    m_verfahren = schlüssel;
    LeistungserbringerAnzeigen();
    if (schlüssel == QStringLiteral("ASV_TA2a") || schlüssel == QStringLiteral("§115f SGB V")) {
        TagArtAnzeigen();
        ui->chkVersendete->show();
        mnuOptionen->menuAction()->setVisible(false);
        mnuOptionen->setEnabled(false);
    }
    ÜbersichtsrahmenUmschalten(schlüssel != QStringLiteral("§295 SGB V") && schlüssel != QStringLiteral("ASV_TA2a")
        && schlüssel != QStringLiteral("§115f SGB V") && schlüssel != QStringLiteral("Statistik BPflV"));
    m_verfahren = schlüssel;
    m_fallErgebnis = v->fallErgebnis;
    m_ausgeblendet = v->ausgeblendet;
    ui->lblGestzesVorlage->setCaption(schlüssel);
    if (!v->statusspalte.isEmpty())
        m_statusspalte = v->statusspalte;
    bool amboAsv = false;
    const Variant e = D::EinstellungHolen(QStringLiteral("AMBO_ASV_Statistik"));
    try {
        amboAsv = !leer(e) && platform::automation::toBoolean(e);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung AMBO_ASV_Statistik"));
    }
    m_kategorien = Katalog(schlüssel, amboAsv);
    const QStringList spalten = Ergebnisspalten(schlüssel, m_statusspalte);
    if (!spalten.isEmpty())
        m_ergebnisspalten = spalten;
    kategorienbaumAufbauen();
    return true;
}

void frmDialog::NächsteGesetzesvorlage()
{
    if (m_angeboten.isEmpty())
        return;
    const qsizetype i = m_angeboten.indexOf(m_verfahren);
    VerfahrenWählen(m_angeboten.value((i + 1) % m_angeboten.size()));
}

void frmDialog::gridEinrichten()
{
    D::GridInitialisieren(ui->grdStatistik, QStringList {QString()} + m_ergebnisspalten, 1);
}

void frmDialog::kategorienbaumAufbauen()
{
    const bool xml = m_verfahren == QStringLiteral("§301 Abs 4 SGB V XML");
    m_kategorien = KategorienSortieren(m_kategorien, xml);
    gridEinrichten();
    auto* baum = ui->treStatistiken;
    baum->Clear();
    int n = 0;
    for (const Kategoriegruppe& g : Kategorienbaum(m_kategorien)) {
        const QString gKey = QStringLiteral("G%1").arg(++n);
        baum->Add(Variant::missing(), platform::ui::TreeView::Last, gKey, QStringLiteral(" ") + g.gruppe);
        int m = 0;
        for (const QString& b : g.bezeichnungen)
            baum->Add(Variant(gKey), platform::ui::TreeView::Child, gKey + QStringLiteral("_%1").arg(++m), b);
    }
}

bool frmDialog::KategorieWählen(const QString& bezeichnung, const QString& gruppe)
{
    auto* baum = ui->treStatistiken;
    for (int i = 1; i <= baum->NodeCount(); ++i) {
        platform::ui::TreeNode k = baum->Nodes(i);
        if (k.Text() != bezeichnung || k.Parent().isNull())
            continue;
        if (!gruppe.isEmpty() && k.Parent().Text().trimmed() != gruppe)
            continue;
        k.Parent().setExpanded(true);
        k.setSelected(true);
        baum->setCurrentItem(k.item());
        KategorieGeklickt();
        return true;
    }
    return false;
}

void frmDialog::DatumEingabe(platform::ui::TextBox* feld)
{
    if (!K::IstDatum(Variant(feld->Text())))
        feld->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy 00:00"), feld->Text()));
    Statistiklauf();
}

void frmDialog::aktivität(const QString& text)
{
    ui->lblAktivität->setCaption(text);
    // Only the label is painted at once, and not more often than ten times a second: a run of
    // the whole message loop repainted the form with its full case grid at every step.
    if (!ui->frmAktivität->isHidden() && (!m_aktivitätGemalt.isValid() || m_aktivitätGemalt.elapsed() >= 100)) {
        ui->lblAktivität->repaint();
        m_aktivitätGemalt.start();
    }
}

Engine frmDialog::engineDesFormulars()
{
    Engine e;
    e.fortschritt = [this](qint32 wert, qint32 max) { fortschritt(wert, max); };
    e.status = [this](const QString& text) { ui->StatusBar->setSimpleText(text); };
    return e;
}

void frmDialog::summenspaltenAnlegen()
{
    auto* g = ui->grdStatistik;
    const int summenSpalte = int(m_ergebnisspalten.size()) + 1;
    g->setCols(summenSpalte + 3);
    D::GridZelleSetzen(g, summenSpalte, 0, QStringLiteral("Rechnungsnummer"));
    D::GridZelleSetzen(g, summenSpalte + 1, 0, QStringLiteral("Betrag"));
    D::GridZelleSetzen(g, summenSpalte + 2, 0, QStringLiteral("Datum"));
}

void frmDialog::fortschritt(qint32 wert, qint32 max)
{
    auto* p = ui->prgFortschritt;
    // An empty range would turn the bar into a busy indicator.
    max = std::max<qint32>(max, 1);
    wert = std::clamp<qint32>(wert, 0, max);
    if (p->Max() != max || p->Min() != 0) {
        p->setMin(0);
        p->setMax(max);
    }
    // The bar paints itself at once on every change it can show; it does so at most ten times a
    // second. In between it moves only at the start and the end of a step, painted with the window.
    // The clock is read at every 64th step only: read per case it cost more than the step.
    const bool rand = wert == 0 || wert == max;
    if (m_fortschrittGemalt.isValid() && (rand || wert % 64 == 0) && m_fortschrittGemalt.elapsed() >= 100)
        m_fortschrittGemalt.invalidate();
    if (m_fortschrittGemalt.isValid()) {
        if (rand && p->Value() != wert) {
            p->setUpdatesEnabled(false);
            p->setValue(wert);
            p->setUpdatesEnabled(true);
        }
        return;
    }
    m_fortschrittGemalt.start();
    p->setValue(wert);
}

QString frmDialog::typVarianten(const QString& verfahren, const QString& typ)
{
    const QString schlüssel = verfahren + QLatin1Char('.') + typ;
    if (m_varianten.contains(schlüssel))
        return m_varianten.value(schlüssel);
    QString liste;
    try {
        liste = listenvorlage::KlammerListe(element(T::NachrichtenTypHolen(Variant(schlüssel)), 7));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentyp lesen"));
    }
    // A type without variants matches no message rather than leaving the list open.
    if (liste.isEmpty())
        liste = QStringLiteral("(NULL)");
    m_varianten.insert(schlüssel, liste);
    return liste;
}

QString frmDialog::name(const QString& klasse, const QString& ik, QHash<QString, QString>& cache)
{
    if (ik.isEmpty())
        return {};
    QString& eintrag = cache[ik];
    // An IK without a name is asked once per fetch, not once per case.
    if (eintrag.isEmpty() && !m_ohneNamen.contains(klasse + ik)) {
        m_ohneNamen.insert(klasse + ik);
        const QString n
            = text(feldLesen(klasse, QStringLiteral("Name"), QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
        if (!n.isEmpty())
            eintrag = ik + QStringLiteral(" -> ") + n;
    }
    return eintrag.isEmpty() ? ik : eintrag;
}

void frmDialog::namenVorlesen(const QString& klasse, const QStringList& iks, QHash<QString, QString>& cache)
{
    // The IKs of a fetch whose name is not known yet, asked in a few lists instead of one call
    // each; an IK of several entries takes the first, as the single look-up did.
    QStringList offen;
    QHash<QString, QString> gefaltet;
    for (const QString& ik : iks)
        if (!ik.isEmpty() && cache.value(ik).isEmpty() && !m_ohneNamen.contains(klasse + ik)
            && !gefaltet.contains(ik.toCaseFolded())) {
            gefaltet.insert(ik.toCaseFolded(), ik);
            offen << ik;
        }
    for (qsizetype a = 0; a < offen.size(); a += 500) {
        QStringList liste;
        for (const QString& ik : offen.mid(a, 500))
            liste << D::SQLText(ik);
        QSet<QString> gefunden;
        for (const Variant& z : datensätze(klasse,
                 {QStringLiteral("IK"), QStringLiteral("Name")},
                 QStringLiteral("WHERE IK IN (") + liste.join(QStringLiteral(", ")) + QLatin1Char(')'))) {
            const QString ik = gefaltet.value(text(element(z, 1)).toCaseFolded());
            if (ik.isEmpty() || gefunden.contains(ik))
                continue;
            gefunden.insert(ik);
            if (const QString n = text(element(z, 2)); !n.isEmpty())
                cache.insert(ik, ik + QStringLiteral(" -> ") + n);
        }
    }
    for (const QString& ik : offen)
        m_ohneNamen.insert(klasse + ik);
}

QList<Fallzeile> frmDialog::FälleErmitteln(const QString& bedingungIn, const QString& bezeichnung, const QString& typ)
{
    aktivität(QStringLiteral("Fälle ermitteln"));
    m_ohneNamen.clear();
    // The private insurers are read on first use and kept while the dialog runs.
    if (!m_pkvListe
        && (m_verfahren == QStringLiteral("§301 Abs 1 SGB V") || m_verfahren == QStringLiteral("PKV 301"))) {
        QStringList iks;
        for (const Variant& z :
            datensätze(
                QStringLiteral("Krankenkasse"), {QStringLiteral("IK")}, QStringLiteral("WHERE KostenträgerArt = 'PK'")))
            if (!leer(element(z, 1)))
                iks << D::SQLText(text(element(z, 1)));
        m_pkvListe = iks.isEmpty() ? QString() : QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    const QString pkv = m_pkvListe.value_or(QString());
    const QString bedingung = WhereStattAnd(bedingungIn) + Fallzusatz(m_verfahren, m_kostenträger, pkv, m_vorsysteme);
    const QStringList spalten = Fallspalten(m_statusspalte);
    QList<Fallzeile> fälle;
    QList<Variant> gelesen = FallzeilenNachModus(Auswahlmodus(), spalten, bedingung, typ);
    fälle.reserve(gelesen.size());
    const qint32 breite = qint32(spalten.size());
    for (Variant& z : gelesen) {
        Fallzeile f;
        f.reserve(breite + 1);
        // The values are moved out of the server's rows, which are not used again; the emptied
        // row goes at once.
        if (z.isArray() && z.asArray().dimensions() == 1) {
            platform::automation::SafeArray& a = z.array();
            const qint32 von = std::max(1, a.lowerBound()), bis = std::min(breite, a.upperBound());
            f.resize(von);
            if (von <= bis) {
                Variant* werte = &a(von);
                for (qint32 i = von; i <= bis; ++i)
                    f.emplace_back(std::move(werte[i - von]));
            }
        }
        f.resize(breite + 1);
        fälle << std::move(f);
        z = Variant();
    }
    {
        QSet<QString> häuser, kassen;
        for (const Fallzeile& f : fälle) {
            häuser.insert(alsText(f[2]));
            kassen.insert(alsText(f[12]));
        }
        namenVorlesen(QStringLiteral("Krankenhaus"), häuser.values(), m_krankenhäuser);
        namenVorlesen(QStringLiteral("Krankenkasse"), kassen.values(), m_kassen);
    }
    aktivität(QStringLiteral("Fälle eintragen (%1)").arg(fälle.size()));
    const qint32 anzahl = qint32(fälle.size());
    fortschritt(0, anzahl);
    qint32 zeile = 0;
    // The shown text of an IK, made once per fetch and shared by its rows.
    QHash<QString, Variant> häuser, kassen;
    const auto benennen =
        [this](Variant& wert, const QString& klasse, QHash<QString, QString>& namen, QHash<QString, Variant>& gezeigt) {
            const QString ik = alsText(wert);
            auto it = gezeigt.constFind(ik);
            if (it == gezeigt.constEnd())
                it = gezeigt.insert(ik, Variant(name(klasse, ik, namen)));
            wert = *it;
        };
    for (Fallzeile& f : fälle) {
        fortschritt(++zeile, anzahl);
        benennen(f[2], QStringLiteral("Krankenhaus"), m_krankenhäuser, häuser);
        if (const qint32 fallNr = zahlVon(f[11]); fallNr > 0) {
            const QString fallKH = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fallNr);
            const auto ergänzen = [&](int spalte, const char* feld) {
                if (leer(f[spalte]))
                    f[spalte] = feldLesen(QStringLiteral("FallKH"), QString::fromUtf8(feld), fallKH);
            };
            ergänzen(3, "FallNrKH");
            ergänzen(4, "Name");
            ergänzen(5, "Vorname");
            ergänzen(15, "Geburtsdatum");
            ergänzen(17, "Postleitzahl");
            ergänzen(18, "Wohnort");
        }
        const QString geb = alsText(f[15]);
        if (geb.size() == 8
            && K::IstDatum(Variant(geb.left(4) + QLatin1Char('.') + geb.mid(4, 2) + QLatin1Char('.') + geb.mid(6))))
            f[15] = Variant(D::DatumAnzeigeFormatieren(geb, QStringLiteral("JJJJMMTT")));
        benennen(f[12], QStringLiteral("Krankenkasse"), m_kassen, kassen);
    }
    const QString präfix
        = m_verfahren == QStringLiteral("§301 Abs 4 SGB V XML") ? m_kostenträger + QLatin1Char(' ') : QString();
    // A selection by files or read-in dates that ended before any case was read keeps the caption.
    if (!m_keinFallGelesen)
        ui->frmStatistik->setCaption(
            präfix + bezeichnung + QStringLiteral("  --  Anzahl Fälle: ") + QString::number(fälle.size()));
    // The previous selection is freed here, on the dialog's thread: freed on a worker it took
    // the allocator's lock from under the filling of the grid, which then waited at every cell.
    m_fälle = std::move(fälle);
    return m_fälle;
}

void frmDialog::FälleAnzeigen(const QList<Fallzeile>& fälle)
{
    auto* g = ui->grdStatistik;
    const qint32 n = std::min<qint32>(qint32(fälle.size()), MaxZeilen);
    // The grid shows at most 15000 rows; the selection and its distributions keep all of them.
    if (qint32(fälle.size()) > MaxZeilen)
        framework::dialog::Meldung(QStringLiteral("Die Anzeige kann nur maximal %1 Fälle darstellen").arg(MaxZeilen));
    D::GridInitialisieren(g, QStringList {QString()} + m_ergebnisspalten, std::max(1, n));
    fortschritt(0, n);
    // The cells as one block, written straight into the grid: one change of the grid instead of
    // one per cell, and no row of texts made first.
    const int spalten = int(m_ergebnisspalten.size());
    // A date is written once per day: the cases of a period share few days.
    QHash<double, QString> daten;
    g->setTextBlock(1, 1, n, spalten, [&](int r, int c) {
        if (c == 0)
            fortschritt(r + 1, n);
        const Fallzeile& f = fälle[r];
        if (c + 1 >= f.size())
            return QString();
        const Variant& v = f[c + 1];
        if (!v.isDate())
            return zelle(v);
        auto it = daten.constFind(v.asDate());
        if (it == daten.constEnd())
            it = daten.insert(v.asDate(), zelle(v));
        return *it;
    });
    // Each column as wide as its texts: the title widths cut the IKs with their names, the case
    // numbers and the addresses.
    D::GridSpaltenAnpassen(g);
    fortschritt(n, n);
}

bool frmDialog::Statistiklauf()
{
    // One run at a time: a start while a run works is refused.
    if (m_läuft)
        return false;
    m_läuft = true;
    QString schritt = QStringLiteral("Suche initialisieren");
    bool ok = true;
    D::BeschäftigtAnzeigen(true);
    // The activity frame stands from the start of the run to its end, the engine included.
    aktivität({});
    fortschritt(0, 0);
    ui->frmAktivität->show();
    // The result grid is painted once the run has ended, the old list standing behind the
    // activity frame until then: the activity label's paints would otherwise paint the list
    // half built along with it each time.
    ui->grdStatistik->setUpdatesEnabled(false);
    try {
        aktivität(schritt);
        ui->txtErgebnis->setText({});
        m_letzteFallzeile = 0;
        // The tab widget lays itself out and repaints whole at every call, changed or not.
        if (ui->sstErgebnis->TabVisible(3))
            ui->sstErgebnis->setTabVisible(3, false);
        gridEinrichten();
        const platform::ui::TreeNode knoten = ui->treStatistiken->SelectedItem();
        const QString bezeichnung = knoten.isNull() ? QString() : knoten.Text();
        QString gruppe, katalog;
        if (!knoten.isNull() && !knoten.Parent().isNull()) {
            gruppe = knoten.Parent().Text().trimmed();
            if (m_verfahren == QStringLiteral("§301 Abs 4 SGB V XML")) {
                m_kostenträger = gruppe.startsWith(QLatin1String("RV ")) ? QStringLiteral("RV") : QStringLiteral("KV");
                for (const Fallkategorie& k : m_kategorien)
                    if (k.gruppe == gruppe && k.bezeichnung == bezeichnung) {
                        katalog = k.bedingung;
                        break;
                    }
                const double jetzt = platform::automation::toOADate(QDateTime::currentDateTime());
                katalog.replace(QStringLiteral("{N7}"), D::SQLDatum(jetzt + 7));
                katalog.replace(QStringLiteral("{N}"), D::SQLDatum(jetzt));
                katalog.replace(QStringLiteral("{EBE}"), typVarianten(m_verfahren, QStringLiteral("EBE")));
            }
        }
        const bool xml = m_verfahren == QStringLiteral("§301 Abs 4 SGB V XML");
        if (!xml && !knoten.isNull() && !knoten.Parent().isNull() && IstRechnungsliste(bezeichnung)) {
            schritt = QStringLiteral("Rechnungen lesen");
            aktivität(schritt);
            m_kategorie = bezeichnung;
            RechnungslisteAuswerten(bezeichnung);
        } else if (!xml && !knoten.isNull() && IstAmboStatistik(bezeichnung)) {
            schritt = QStringLiteral("Rechnungen lesen");
            aktivität(schritt);
            m_kategorie = bezeichnung;
            if (bezeichnung == QLatin1String("ASV Rechnungsliste"))
                ASVRechnungslisteAnzeigen();
            else
                AmboSummenAnzeigen(bezeichnung == QLatin1String("ASV Sachkosten Statistik 2b"));
            // The rows are sums and invoices, no cases: the first row shows no details.
            m_letzteFallzeile = 1;
        } else if (!xml && !knoten.isNull() && !knoten.Parent().isNull() && IstRechnungsstatistik302(bezeichnung)) {
            schritt = QStringLiteral("Rechnungen lesen");
            aktivität(schritt);
            m_kategorie = bezeichnung;
            Rechnungsstatistik302Auswerten(bezeichnung);
            if (!m_fälle.isEmpty()) {
                schritt = QStringLiteral("Statistik aufbereiten");
                aktivität(schritt);
                m_bereit = false;
                // The collective invoices carry the sum columns; no entry of theirs fills them.
                if (bezeichnung == QStringLiteral("Rechnungsstatistik SLGA §302"))
                    summenspaltenAnlegen();
                const QStringList zeilen = StatistikAufbereiten(m_fälle, m_definition, engineDesFormulars());
                ui->txtErgebnis->setText(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
                ui->StatusBar->setSimpleText(QStringLiteral("Modus - Berechnungen abgeschlossen"));
            }
        } else if (!knoten.isNull() && !knoten.Parent().isNull() && (xml || HatAuswertung(m_verfahren, bezeichnung))) {
            const bool o = mnuAbgeschlossen->isChecked();
            const Rezept r = xml ? Rezept::A : RezeptZu(bezeichnung);
            const QString partner = Partnerbedingung(false, QStringLiteral("FallKK."));
            const QString lauf = Laufbedingung(r, partner, ui->txtDatumVon->Text(), ui->txtDatumBis->Text(), o);
            Auswertungsumgebung u;
            u.verfahren = m_verfahren;
            u.fallModus = Auswahlmodus() == 0;
            u.abgeschlossenAus = o && mnuAbgeschlossen->isEnabled();
            u.von = ui->txtDatumVon->Text();
            u.bis = ui->txtDatumBis->Text();
            u.typVarianten = [this](const QString& p, const QString& t) { return typVarianten(p, t); };
            u.variantenNummer = [](const QString& v) {
                return QString::number(zahlVon(element(T::NachrichtenTypVarianteHolen(Variant(v)), 0)));
            };
            const auto k = KategorieAuswerten(bezeichnung, lauf, u, gruppe, katalog);
            if (k) {
                m_definition = k->definition;
                if (ui->sstErgebnis->TabVisible(3) != k->mahnen)
                    ui->sstErgebnis->setTabVisible(3, k->mahnen);
                // The maintained reminder texts are read when the reminder tab is first offered.
                if (k->mahnen)
                    MahntexteLesen();
                m_verprobungAnzeigen = k->verprobung;
                ui->cmdVerprobung->setVisible(m_verprobungAnzeigen);
                schritt = QStringLiteral("Fälle ermitteln");
                // The fetch keeps its rows as the case selection; no second copy is held, so that
                // the engine's date conversion changes the rows in place instead of copying them.
                FälleErmitteln(k->bedingung, bezeichnung, k->fetchTyp);
                FälleAnzeigen(m_fälle);
                schritt = QStringLiteral("Statistik aufbereiten");
                aktivität(schritt);
                auto* g = ui->grdStatistik;
                const int summenSpalte = int(m_ergebnisspalten.size()) + 1;
                if (k->mitSummen && !m_fälle.isEmpty())
                    summenspaltenAnlegen();
                Engine e = engineDesFormulars();
                e.übersicht = [this](const QList<qint32>& nummern,
                                  const QString& typ,
                                  const QList<std::pair<QString, QString>>& spalten) {
                    QStringList zahlen;
                    for (const qint32 n : nummern)
                        zahlen << D::SQLZahl(n);
                    return übersichtsZeilen(QStringLiteral("WHERE FallNrKK IN(") + zahlen.join(QLatin1Char(','))
                            + QLatin1Char(')') + QStringLiteral(" AND NachrichtenTypVariante IN")
                            + typVarianten(m_verfahren, typ) + QStringLiteral(" ORDER BY Eingelesen"),
                        spalten);
                };
                if (k->mitSummen)
                    e.summenZeile
                        = [g, summenSpalte](
                              qint32 zeile, const QString& nummern, const QString& betrag, const QString& datum) {
                              D::GridZelleSetzen(g, summenSpalte, zeile + 1, nummern);
                              D::GridZelleSetzen(g, summenSpalte + 1, zeile + 1, betrag);
                              D::GridZelleSetzen(g, summenSpalte + 2, zeile + 1, datum);
                          };
                e.hatVarianten
                    = [this](const QString& t) { return typVarianten(m_verfahren, t) != QStringLiteral("(NULL)"); };
                e.eingelesen = [this](qint32 fall, const QString& t) -> std::optional<double> {
                    const Variant v = feldLesen(QStringLiteral("Nachricht"),
                        QStringLiteral("Eingelesen"),
                        QStringLiteral("WHERE FallNrKK = ") + D::SQLZahl(fall)
                            + QStringLiteral(" AND NachrichtenTypVariante IN ") + typVarianten(m_verfahren, t)
                            + QStringLiteral(" ORDER BY Nummer DESC"));
                    if (!K::IstDatum(v))
                        return std::nullopt;
                    return K::DatumAusWert(v).asDate();
                };
                if (!m_fälle.isEmpty()) {
                    m_bereit = false;
                    const QStringList zeilen = StatistikAufbereiten(m_fälle, k->definition, e);
                    ui->txtErgebnis->setText(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
                    ui->StatusBar->setSimpleText(QStringLiteral("Modus - Berechnungen abgeschlossen"));
                }
            }
        }
    } catch (const platform::automation::AutomationError& f) {
        // A server error ends the run with the step it stopped in; the dialog is ready again.
        framework::dialog::Meldung(QStringLiteral("Fehler beim Schritt \"%1\":\n%2").arg(schritt, f.description()),
            framework::dialog::Knöpfe::Kritisch);
        ok = false;
    }
    ui->grdStatistik->setUpdatesEnabled(true);
    ui->frmAktivität->hide();
    aktivität({});
    D::BeschäftigtAnzeigen(false);
    // Every run ends ready, also one whose definition holds its head only (the invoice lists):
    // a form left not ready ignored the clicks on the rows it had just listed.
    m_bereit = true;
    m_läuft = false;
    // The first result row shows its details.
    if (ok && ui->grdStatistik->Rows() > 1 && !ui->grdStatistik->TextMatrix(1, 1).isEmpty()) {
        ui->grdStatistik->setRow(1);
        StatistikzeileGeklickt();
    }
    ui->treStatistiken->setFocus();
    return ok;
}

QString frmDialog::ListeInCsvExportieren(const QString& ordner, const QString& name)
{
    const auto* g = ui->grdStatistik;
    // The row numbers under "Nr" lead every line; the sum columns after the case columns carry
    // their own captions.
    QStringList köpfe {g->TextMatrix(0, 0).isEmpty() ? QStringLiteral("Nr") : g->TextMatrix(0, 0)};
    köpfe << m_ergebnisspalten;
    for (int c = int(köpfe.size()); c < g->Cols(); ++c)
        köpfe << g->TextMatrix(0, c);
    QList<QStringList> zeilen;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < g->Cols(); ++c)
            z << g->TextMatrix(r, c);
        zeilen << z;
    }
    return CsvDateiSchreiben(ordner, name, köpfe, zeilen);
}

QString frmDialog::CsvDateiSchreiben(const QString& ordner,
    const QString& name,
    const QStringList& titel,
    const QList<QStringList>& zeilen,
    QChar vorgabe)
{
    const QString pfad = framework::base::DateiAusgabe::ExportPfad(ordner, name, QStringLiteral(".csv"));
    if (pfad.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Bitte geben Sie einen gültigen Dateinamen an."));
        return {};
    }
    if (QFile::exists(pfad)
        && framework::dialog::Meldung(
               QStringLiteral("Die Datei %1 existiert bereits. Soll sie überschrieben werden?").arg(pfad),
               framework::dialog::Knöpfe::JaNein)
            != framework::dialog::Antwort::Ja)
        return {};
    // The separator is the user's own setting; an installation-wide one stands for users without.
    QString einstellung = text(D::EinstellungHolen(
        QStringLiteral("CVS_Trennzeichen"), D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")), Variant(0)));
    if (einstellung.isEmpty() && vorgabe.isNull())
        einstellung = text(D::EinstellungHolen(QStringLiteral("CVS_Trennzeichen")));
    const QChar trenner = !vorgabe.isNull() ? vorgabe : einstellung.isEmpty() ? QLatin1Char(';') : einstellung.at(0);
    QStringList text {framework::base::CsvText::Zeile(titel, trenner)};
    for (const QStringList& z : zeilen)
        text << framework::base::CsvText::Zeile(z, trenner);
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(
            pfad, text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), &fehler)) {
        framework::dialog::Meldung(fehler, framework::dialog::Knöpfe::Kritisch);
        return {};
    }
    return pfad;
}

} // namespace kosten
