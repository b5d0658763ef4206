// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/object_export/frm_drucken_liste.h"

#include "ui_frm_drucken_liste.h"

#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/drucken.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace E = framework::dialog::kalVORITesExportieren;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::ListBox;

namespace
{

// Runs the export window: a type is chosen, its records are searched on the server, moved from the
// selection list to the print list and then exported or printed. Choosing a type goes through
// TypGewählt, which sets the standard options and then has ObjektWechseln fetch the server object
// and compute the file name; both empty or replace what belonged to the previous type. The lists
// carry each record's number as item data, from which bedingungen builds the conditions for export
// and print. State shared by the methods is m_typ, m_objekt, m_kriterien, m_kennungFeld and
// m_datei. Server errors are caught where they occur and reported, so the window stays usable.
QString text(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return {};
    return v.isString() ? v.asString() : platform::automation::toText(v);
}

// The path is kept in Windows form and has to be converted before QFileInfo can look at it. An
// empty path, or one that names a file, counts as no folder.
bool ordnerDa(const QString& windowsPfad)
{
    return !windowsPfad.isEmpty() && QFileInfo(platform::os::nativePath(windowsPfad)).isDir();
}

/// The hourglass while the window works.
struct Sanduhr
{
    // Qt stacks override cursors, so nested instances are allowed as long as each one is restored;
    // the destructor does that on early returns and exceptions too.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmDruckenListe::frmDruckenListe(QWidget* parent)
    : WerkzeugForm(parent)
    , ui(std::make_unique<Ui::frmDruckenListe>())
{
    // The order is fixed: the export menu's boxes need fraMenüExport, and verbinden needs the
    // finished controls.
    ui->setupUi(this);
    menüExportAufbauen();
    verbinden();
}

frmDruckenListe::~frmDruckenListe() = default;

void frmDruckenListe::menüExportAufbauen()
{
    // boxen has to be a member of the form: the click handler keeps a reference to it long after
    // this method has returned. The head box is not added to it, so the vector holds only the real
    // entries.
    auto gruppe = [this](const QString& kopf, const QStringList& namen, int x, int y, std::vector<CheckBox*>& boxen) {
        auto* k = new CheckBox(ui->fraMenüExport);
        k->setCaption(kopf);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
        k->setGeometry(x, y, 170, 18);
        for (const QString& n : namen) {
            auto* b = new CheckBox(ui->fraMenüExport);
            b->setCaption(n);
            // y is the lambda's own copy. It moves down one row before each box, so the first box
            // lies below the head and the next group starts at its own y.
            y += 18;
            b->setGeometry(x + 8, y, 170, 18);
            boxen.push_back(b);
        }
        // The bold head sets every box of its group to its own state.
        connect(k, &QCheckBox::clicked, this, [k, &boxen] {
            for (CheckBox* b : boxen)
                b->setChecked(k->isChecked());
        });
    };
    gruppe(QStringLiteral("System Daten"),
        {QStringLiteral("AdressenPapier"),
            QStringLiteral("Benutzer"),
            QStringLiteral("DateiGruppenTyp"),
            QStringLiteral("Dauerauftrag"),
            QStringLiteral("DauerauftragTyp"),
            QStringLiteral("EinstellungsTyp"),
            QStringLiteral("GesetzesVorlage"),
            QStringLiteral("KatalogDefinition"),
            QStringLiteral("Modul"),
            QStringLiteral("NummernkreisTyp"),
            QStringLiteral("ObjektTyp"),
            QStringLiteral("Pruefverfahren"),
            QStringLiteral("Regelnfachverfahren"),
            QStringLiteral("SchluesselVerzeichnis"),
            QStringLiteral("Service"),
            QStringLiteral("VerarbeitungsRegel"),
            QStringLiteral("Verfahren"),
            QStringLiteral("VerfahrensKennung"),
            QStringLiteral("VerfahrenTyp"),
            QStringLiteral("VersandEinheitsTyp"),
            QStringLiteral("Zeichencode")},
        10,
        22,
        systemDaten);
    gruppe(QStringLiteral("Struktur Daten"),
        {QStringLiteral("105 SGB XI"),
            QStringLiteral("295 SGB V"),
            QStringLiteral("300 SGB V"),
            QStringLiteral("301 Abs 1 SGB V"),
            QStringLiteral("301 Abs 4 SGB V"),
            QStringLiteral("301 Abs 4 SGB V XML"),
            QStringLiteral("302 SGB V"),
            QStringLiteral("ASV_TA2a"),
            QStringLiteral("EDIKUR"),
            QStringLiteral("KVADT"),
            QStringLiteral("LDT"),
            QStringLiteral("PKV 301"),
            QStringLiteral("kalVORI"),
            QStringLiteral("DICM"),
            QStringLiteral("301 Abs 3 SGB V"),
            QStringLiteral("§105 SGB XI XML"),
            QStringLiteral("§115f SGB V")},
        190,
        22,
        strukturDaten);
    gruppe(QStringLiteral("Stamm Daten"),
        {QStringLiteral("TrustCenter"),
            QStringLiteral("DAV"),
            QStringLiteral("KrankenkassenGruppe"),
            QStringLiteral("Krankenkasse")},
        370,
        22,
        stammDaten);
}

void frmDruckenListe::verbinden()
{
    // Selecting from code arrives here as well: TypenFüllen and the separator step in TypGewählt
    // only set the index and count on this handler.
    connect(ui->comObjekte, &platform::ui::ComboBox::Click, this, [this] { TypGewählt(); });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { Suchen(); });
    connect(ui->cmdVorgabeLeeren, &CommandButton::Click, this, [this] { ui->txtVorgabe->setText(QString()); });
    connect(ui->cmdSelektieren, &CommandButton::Click, this, [this] { vorgabeFestlegen(); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::GotFocus, this, [] { V::VorgabeMarkieren(); });
    connect(ui->cmdDateiSuchen, &CommandButton::Click, this, [this] { dateiSuchen(); });
    connect(ui->txtDateiName, &platform::ui::TextBox::Change, this, [this] { dateiNameGeändert(); });
    // The four buttons share verschieben; they differ in direction and in whether the selection
    // matters.
    connect(ui->cmdHinzufügen, &CommandButton::Click, this, [this] {
        verschieben(ui->lstAuswahlliste, ui->lstDruckliste, false);
    });
    connect(ui->cmdAlleHinzufügen, &CommandButton::Click, this, [this] {
        verschieben(ui->lstAuswahlliste, ui->lstDruckliste, true);
    });
    connect(ui->cmdEntfernen, &CommandButton::Click, this, [this] {
        verschieben(ui->lstDruckliste, ui->lstAuswahlliste, false);
    });
    connect(ui->cmdAlleEntfernen, &CommandButton::Click, this, [this] {
        verschieben(ui->lstDruckliste, ui->lstAuswahlliste, true);
    });
    connect(ui->cmdExportieren, &CommandButton::Click, this, [this] { Exportieren(); });
    connect(ui->cmdDrucken, &CommandButton::Click, this, [this] { Drucken(); });
    connect(ui->cmdBlitzExport, &CommandButton::Click, this, [this] { AlleEinträgeExportieren(); });
    connect(ui->cmdAbbrechen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Export"));
    });
    platform::ui::AktionVerbinden(ui->mnuHilfeAnzeigen, this, [] {
        platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Meldungen.htm"));
        V::HilfeAnzeigen();
    });

    // clicked comes from the user only, so code that sets this box has to call TypenFüllen itself.
    connect(ui->chbAnzeigeTSImportdaten, &QCheckBox::clicked, this, [this] { TypenFüllen(); });
    // One file per identification and one collective file exclude each other. Unticking the other
    // box runs its handler too, but that one acts only while its own box is ticked, so the two do
    // not chase each other.
    connect(ui->chbDateiProKennung, &CheckBox::Click, this, [this] {
        const bool an = ui->chbDateiProKennung->isChecked();
        ui->lblDateiName->setText(an ? QStringLiteral("Verzeichnis") : QStringLiteral("Exportdatei"));
        QFont f = ui->lblDateiName->font();
        f.setBold(an);
        ui->lblDateiName->setFont(f);
        if (an && ui->chbKonModus->isChecked())
            ui->chbKonModus->setChecked(false);
    });
    connect(ui->chbKonModus, &CheckBox::Click, this, [this] {
        if (ui->chbKonModus->isChecked() && ui->chbDateiProKennung->isChecked())
            ui->chbDateiProKennung->setChecked(false);
    });
    // A click of the user (not a change by the program) also recomputes the file name.
    connect(ui->chbDateiProKennung, &QCheckBox::clicked, this, [this] { ObjektWechseln(); });
    connect(ui->chbKonModus, &QCheckBox::clicked, this, [this] { ObjektWechseln(); });
    // Switching the standards off still calls StandardOptionenSetzen first, because that brings
    // back the user's own condition. Then the boxes are cleared, and ObjektWechseln computes the
    // file name from their final state.
    connect(ui->chbStandardOptionen, &QCheckBox::clicked, this, [this] {
        StandardOptionenSetzen();
        if (!ui->chbStandardOptionen->isChecked())
            for (CheckBox* b : {ui->chbKonModus,
                     ui->chbDateiProKennung,
                     ui->chbSVNRevision,
                     ui->chbExportNichtAnzeigen,
                     ui->chbOptionStruktur})
                b->setChecked(false);
        ObjektWechseln();
    });

    platform::ui::AktionVerbinden(ui->mnuMenüExportAnzeigen, this, [this](bool an) { MenüExportAnzeigen(an); });
    platform::ui::AktionVerbinden(ui->mnuOptionenExportAnzeigen, this, [this] {
        ui->fraOptionen->show();
        // The whole options frame shows, not a part cut off at the window's edge.
        breiteSetzen(ui->fraOptionen->geometry().right() + 9);
    });
    platform::ui::AktionVerbinden(ui->mnuBlockExport, this, [this] { BlockExportZeigen(); });
    connect(ui->cmdMenüAusführen, &CommandButton::Click, this, [this] { MenüExportAusführen(); });
    connect(ui->cmdExport, &CommandButton::Click, this, [this] { BlockExportStarten(); });
    connect(ui->cmdNachrichtenExportSchließen, &CommandButton::Click, this, [this] { ui->fraBlockExport->hide(); });
}

// The status bar is given the new width by hand along with the window.
void frmDruckenListe::breiteSetzen(int breite)
{
    setFixedWidth(breite);
    QRect leiste = ui->StatusBar->geometry();
    leiste.setWidth(breite);
    ui->StatusBar->setGeometry(leiste);
}

void frmDruckenListe::Form_Load()
{
    ui->cmdBlitzExport->setCaption(QStringLiteral("Exportieren\r\n(Alle Einträge)"));
    ui->cmdMenüAusführen->setCaption(QStringLiteral("MenüExport\r\n\r\nausführen"));
    // Taken out for everybody; Form_Activate puts the menu back for the user WARTUNG.
    ui->menubar->removeAction(ui->mnuWartung->menuAction());
    // The window ends where fraMenüExport begins, which leaves that frame outside the visible
    // part.
    breiteSetzen(ui->fraMenüExport->geometry().left());
    ui->lstAuswahlliste->setSorted(true);
    ui->lstDruckliste->setSorted(true);
    ui->lstAuswahlliste->setHorizontalExtent(ui->lstAuswahlliste->width() * 2);
    ui->lstDruckliste->setHorizontalExtent(ui->lstDruckliste->width() * 5 / 2);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    V::HauptFormSetzen(this);
    // On failure m_geladen stays false and Form_Activate does nothing.
    if (!D::DialogEröffnen(msDialogName(),
            QStringLiteral("Der Dialog ") + msDialogName() + QStringLiteral(" kann nicht gestartet werden!"),
            *this))
        return;
    if (!D::Sitzung) {
        V::StartfehlerMelden(QStringLiteral("Laden"), QStringLiteral("Die lokale Sitzung ist nicht verfügbar."));
        return;
    }
    // Set before TypenFüllen, since choosing the first type ends in show(), and an activation that
    // follows has to find the window loaded.
    m_geladen = true;
    TypenFüllen();
    D::StartAbschließen();
    // The window may be shown before the platform reports it active: the first activation's
    // work must not wait for that.
    if (m_ersteAktivierung)
        Form_Activate();
}

// Runs on each activation: it takes over the result of the file search, does the start-up work
// once, and afterwards refreshes the options while the export menu is shown.
void frmDruckenListe::Form_Activate()
{
    if (!m_geladen)
        return;
    if (!ui->txtObjektName->Text().isEmpty())
        m_typ = ui->txtObjektName->Text();
    // The file search's choice comes back with the activation; the search is done with then.
    if (auto* suche = kommunikation::frmDateiSuchen::geladen()) {
        if (!suche->Suchergebnis().isEmpty())
            dateiNameZeigen(suche->Suchergebnis());
        // Unloaded after use, so the same choice is not applied again at the next activation.
        platform::ui::Unload(suche);
    }
    if (dateiName().isEmpty())
        ExportDateiNameSetzen();
    if (m_ersteAktivierung) {
        // Cleared before the question below: closing a message box can activate this window again,
        // and the start-up work must not run a second time.
        m_ersteAktivierung = false;
        QString benutzer;
        // If the user cannot be read, benutzer stays empty and the maintenance menu stays hidden.
        try {
            benutzer = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung"))).toUpper();
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
        }
        if (benutzer == QLatin1String("WARTUNG")) {
            ui->menubar->addAction(ui->mnuWartung->menuAction());
            QString root;
            D::PfadAbschließen(root, D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
            root += QStringLiteral("TSDaten\\Importdaten\\");
            // The export menu is offered only where the installation has the import data folder.
            if (ordnerDa(root)) {
                m_menüRoot = root;
                ui->txtMenüExportRootDir->setText(root);
                if (framework::dialog::Meldung(
                        QStringLiteral("Soll MenüExport angezeigt werden?"), framework::dialog::Knöpfe::JaNein)
                    == framework::dialog::Antwort::Ja) {
                    ui->mnuMenüExportAnzeigen->setChecked(true);
                    MenüExportAnzeigen(true);
                    ui->chbAnzeigeTSImportdaten->setChecked(true);
                    ui->chbExportNichtAnzeigen->setChecked(true);
                    // Called directly because setChecked does not emit the clicked signal that
                    // normally refills the list.
                    TypenFüllen();
                }
            }
        }
    } else if (ui->mnuMenüExportAnzeigen->isChecked()) {
        StandardOptionenSetzen();
        ObjektWechseln();
    }
}

void frmDruckenListe::Form_QueryUnload(int& cancel, int)
{
    programmbasis::DialogEntladen(cancel);
    // The closing was refused, so the server object and the search window must stay for further
    // use.
    if (cancel)
        return;
    m_objekt.reset();
    if (auto* suche = kommunikation::frmDateiSuchen::geladen())
        platform::ui::Unload(suche);
}

void frmDruckenListe::TypenFüllen()
{
    ui->comObjekte->Clear();
    // The positions in m_typIndex belong to the old list; AlleExportieren builds the index again
    // when it finds it empty.
    m_typIndex.clear();
    QStringList typen;
    if (ui->chbAnzeigeTSImportdaten->isChecked()) {
        typen = objektexport::ImportdatenTypen(
            D::KonfigWert(QStringLiteral("NutzerBereich")).trimmed().toUpper() == QLatin1String("KK"));
    } else {
        try {
            const Variant liste = platform::automation::callMethod(
                D::ServerObjektErzeugen(QStringLiteral("ObjektTyp")), QStringLiteral("ExportListe"));
            if (liste.isArray())
                for (qint32 i = liste.asArray().lowerBound(); i <= liste.asArray().upperBound(); ++i)
                    typen << text(liste.asArray().at(i));
        } catch (const AutomationError& fehler) {
            // A failed call leaves the list empty and shows the reason in the status bar instead
            // of a message box.
            ui->StatusBar->Panels(1)->setText(QStringLiteral("Objekt-Typen nicht lesbar: ") + fehler.description());
        }
    }
    for (const QString& t : typen)
        ui->comObjekte->AddItem(t);
    // Selecting entry 0 starts TypGewählt. An empty list triggers no selection, so ObjektWechseln
    // is called to clear the title, type and object of the previous one.
    if (ui->comObjekte->ListCount() > 0)
        ui->comObjekte->setListIndex(0);
    else
        ObjektWechseln();
}

void frmDruckenListe::TypGewählt()
{
    const int i = ui->comObjekte->ListIndex();
    if (i < 0)
        return;
    // A separator gives way to the entry after it.
    if (ui->comObjekte->List(i).contains(QLatin1Char('-'))) {
        if (i + 1 < ui->comObjekte->ListCount())
            ui->comObjekte->setListIndex(i + 1);
        // The new selection runs this method again for the next entry. In the import list the
        // heading at position 22 hands over to TrustCenter at 23.
        return;
    }
    // Options first: the file name computed by ObjektWechseln depends on the boxes set here. The
    // default condition, in turn, reads the procedure from the file name as it stands before that.
    StandardOptionenSetzen();
    ObjektWechseln();
}

void frmDruckenListe::ObjektWechseln()
{
    Sanduhr sanduhr;
    ui->fraAuswahl->setCaption(QStringLiteral("Auswahl"));
    setWindowTitle(QStringLiteral("Export im Tessaro Server"));
    m_typ = ui->comObjekte->Text();
    // The field has to follow m_typ, because ExportDateiNameSetzen and Form_Activate take the type
    // from it again.
    ui->txtObjektName->setText(m_typ);
    ObjektKlasseSetzen();
    ExportDateiNameSetzen();
}

void frmDruckenListe::ObjektKlasseSetzen()
{
    ui->fraAuswahl->setCaption(QStringLiteral("Auswahl ") + m_typ);
    setWindowTitle(QStringLiteral("Export '") + m_typ + QStringLiteral("' im Tessaro Server"));
    // Dropped before the new object is requested, so after a failure Suchen finds no object
    // instead of searching the previous type.
    m_objekt.reset();
    m_kriterien = Variant::null();
    if (m_typ.isEmpty()) {
        ui->cmdSelektieren->setEnabled(false);
        return;
    }
    try {
        m_objekt = D::ServerObjektErzeugen(m_typ);
        // If only the criteria are missing, m_objekt is already set and the search still works;
        // just the selection button stays off.
        m_kriterien = platform::automation::getProperty(m_objekt, QStringLiteral("ObjektKriterien"));
    } catch (const AutomationError& fehler) {
        // A type the server does not export, or one without criteria, offers no selection.
        if (!framework::dialog::FehlerIstEiner(fehler,
                {platform::automation::RuntimeError::CannotCreateObject,
                    platform::automation::RuntimeError::MemberNotFound}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Exportkriterien lesen ") + m_typ);
        m_kriterien = Variant::null();
    }
    // Needs an array that reaches at least index 1; null criteria leave the button disabled.
    ui->cmdSelektieren->setEnabled(m_kriterien.isArray() && m_kriterien.asArray().upperBound() > 0);
}

void frmDruckenListe::StandardOptionenSetzen()
{
    // The fixed text marks that no condition is stored. An empty text could not serve as the mark,
    // because an empty field is itself a state to bring back. Restoring comes first so that the
    // default of the previous type does not remain in the field.
    if (m_gespeicherteVorgabe != QLatin1String("#L#E#E#R#")) {
        ui->txtVorgabe->setText(m_gespeicherteVorgabe);
        m_gespeicherteVorgabe = QStringLiteral("#L#E#E#R#");
    }
    if (ui->chbStandardOptionen->isChecked()) {
        ui->chbSVNRevision->setChecked(true);
        ui->chbOptionStruktur->setChecked(true);
        const QString typ = ui->comObjekte->Text();
        const objektexport::Optionen o = objektexport::StandardOptionen(typ);
        ui->chbKonModus->setChecked(o.sammelDatei);
        ui->chbDateiProKennung->setChecked(o.proKennung);
        ui->chbOptionStruktur->setChecked(o.struktur);
        if (o.proKennung)
            ui->chbExportNichtAnzeigen->setChecked(true);
        // The number comes from the server by the procedure's name. Anything but an array, or an
        // error, gives 0, whereupon StandardVorgabe tries the name with "§" and finally does
        // without a condition.
        const QString vorgabe = objektexport::StandardVorgabe(typ, dateiName(), [](const QString& name) -> qint32 {
            try {
                const Variant z = platform::automation::callMethod(
                    D::Sitzung, QStringLiteral("dbGesetzesVorlage"), {Variant(name)});
                return z.isArray() ? platform::automation::toLong(z.asArray().at(0)) : 0;
            } catch (const AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen ") + name);
                return 0;
            }
        });
        if (!vorgabe.isEmpty()) {
            // Saved before it is overwritten. Thanks to the restoring above, the field holds the
            // user's condition here and not the default of an earlier type.
            m_gespeicherteVorgabe = ui->txtVorgabe->Text();
            ui->txtVorgabe->setText(vorgabe);
        }
    }
    show();
}

QString frmDruckenListe::exportVerzeichnis() const
{
    QString installation;
    D::PfadAbschließen(installation, D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
    // The folders are tried in this order: import data, "Export", then the user's documents.
    if (ordnerDa(installation + QStringLiteral("TSDaten\\Importdaten\\")))
        return installation + QStringLiteral("TSDaten\\Importdaten\\");
    if (ordnerDa(installation + QStringLiteral("Export\\")))
        return installation + QStringLiteral("Export\\");
    // Without an export folder of the installation the files go to the user's documents folder,
    // never into the program's folder.
    QString dokumente;
    D::PfadAbschließen(
        dokumente, platform::os::toWindowsPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    return dokumente;
}

// The counterpart of dateiNameZeigen: the field holds the displayed form of the path, the rest of
// the code works with the program's form. Reading or setting the field directly would mix the two.
QString frmDruckenListe::dateiName() const
{
    return platform::os::programPath(ui->txtDateiName->Text());
}

void frmDruckenListe::dateiNameZeigen(const QString& name)
{
    ui->txtDateiName->setText(platform::os::displayPath(name));
}

void frmDruckenListe::ExportDateiNameSetzen()
{
    // Looked up once and then kept, so folders created later do not change the suggestion while
    // the window is open.
    if (m_datei.ordner.isEmpty())
        m_datei.ordner = exportVerzeichnis();
    // The field counts, not the last computed name; a folder the user typed is carried over to the
    // next type this way.
    m_datei.name = dateiName();
    const objektexport::Optionen o {
        ui->chbKonModus->isChecked(), ui->chbDateiProKennung->isChecked(), ui->chbOptionStruktur->isChecked()};
    // Kept for Exportieren, which falls back on it when the field has been emptied.
    m_letzterName = objektexport::ExportDateiName(m_datei, m_typ, o, objektexport::Zeitstempel());
    dateiNameZeigen(m_letzterName);
    // The listed records belong to the previous type or file and must not be exported under the
    // new one.
    listenLeeren();
    if (!ui->txtObjektName->Text().isEmpty())
        m_typ = ui->txtObjektName->Text();
    ObjektKlasseSetzen();
}

// Goes through knöpfePrüfen as well, so export and print are disabled together with the emptied
// print list.
void frmDruckenListe::listenLeeren()
{
    ui->lstAuswahlliste->Clear();
    ui->lstDruckliste->Clear();
    knöpfePrüfen();
}

void frmDruckenListe::Suchen()
{
    listenLeeren();
    // Checked only after the lists are emptied: a type without a server object shows no old
    // results.
    if (!m_objekt)
        return;
    Sanduhr sanduhr;
    setEnabled(false);
    ui->lstAuswahlliste->setEnabled(false);
    try {
        // The typed condition goes to the server's condition parser as it is.
        std::vector<Variant> argumente;
        // None, one or two arguments: an empty field opens the record set without a condition, and
        // an "ORDER BY " adds the sort order.
        for (const QString& a : objektexport::SuchArgumente(ui->txtVorgabe->Text()))
            argumente.push_back(Variant(a));
        platform::automation::callMethod(m_objekt, QStringLiteral("OpenRecordSet"), argumente);
        const qint32 anzahl
            = platform::automation::toLong(platform::automation::getProperty(m_objekt, QStringLiteral("RowCount")));
        if (anzahl > 0) {
            ui->gauFortschritt->setMax(anzahl);
            ui->gauFortschritt->setValue(1);
            ui->gauFortschritt->show();
        }
        const Variant liste = platform::automation::getProperty(m_objekt, QStringLiteral("Liste"));
        if (liste.isArray()) {
            const SafeArray& a = liste.asArray();
            // The rows begin at 1.
            for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
                const Variant eintrag = a.at(i);
                if (!eintrag.isArray())
                    continue;
                const SafeArray& zeile = eintrag.asArray();
                ui->lstAuswahlliste->AddItem(text(zeile.at(1)));
                // Column 0 is the record's number, column 1 its text. The list is sorted, so the
                // new entry may land anywhere and NewIndex is needed to attach the number to the
                // right one.
                ui->lstAuswahlliste->setItemData(
                    ui->lstAuswahlliste->NewIndex(), platform::automation::toLong(zeile.at(0)));
                // Keeps the bar within its maximum when the list has more rows than RowCount
                // reported.
                if (i <= ui->gauFortschritt->Max())
                    ui->gauFortschritt->setValue(i);
            }
        }
        const Variant kennung = platform::automation::getProperty(m_objekt, QStringLiteral("ObjektKennung"));
        if (kennung.isArray() && kennung.asArray().upperBound() >= 0)
            m_kennungFeld = text(kennung.asArray().at(kennung.asArray().lowerBound()));
    } catch (const AutomationError& fehler) {
        // A faulty condition leaves the list empty; the window comes back as it was.
        ui->StatusBar->Panels(1)->setText(fehler.description());
    }
    // Reached after success and after a server error alike, so the window does not stay locked.
    setEnabled(true);
    ui->lstAuswahlliste->setEnabled(true);
    ui->gauFortschritt->hide();
}

void frmDruckenListe::verschieben(ListBox* von, ListBox* nach, bool alle)
{
    // Backwards, because RemoveItem moves the later entries up. With 1 and 3 selected, 3 goes
    // first and 1 keeps its place; forwards, the second one would be missed.
    for (int i = von->ListCount() - 1; i >= 0; --i) {
        if (!alle && !von->Selected(i))
            continue;
        nach->AddItem(von->List(i));
        // The number moves along with the text; without it the record could not be addressed in an
        // export.
        nach->setItemData(nach->NewIndex(), von->ItemData(i));
        von->RemoveItem(i);
    }
    knöpfePrüfen();
}

void frmDruckenListe::knöpfePrüfen()
{
    const bool gewählt = ui->lstDruckliste->ListCount() > 0;
    ui->cmdExportieren->setEnabled(gewählt);
    ui->cmdDrucken->setEnabled(gewählt);
}

QStringList frmDruckenListe::bedingungen() const
{
    QStringList b;
    // One condition per entry in list order, such as "Nummer = 42" when m_kennungFeld is "Nummer".
    // Exportieren relies on position i being the same record in both.
    for (int i = 0; i < ui->lstDruckliste->ListCount(); ++i)
        b << m_kennungFeld + QStringLiteral(" = ") + QString::number(ui->lstDruckliste->ItemData(i));
    return b;
}

void frmDruckenListe::exportAusführen(const QStringList& bedingungen, QString datei)
{
    // Bounds are inclusive: three conditions give 0 to 2.
    SafeArray liste(0, qint32(bedingungen.size()) - 1);
    for (qsizetype i = 0; i < bedingungen.size(); ++i)
        liste.set(qint32(i), Variant(bedingungen.at(i)));
    // Without the box the argument is passed as missing, not as an empty text.
    const Variant kopf = ui->chbSVNRevision->isChecked() ? Variant(QStringLiteral("( $Rev: ") + QStringLiteral("0 $ )")
                             + QStringLiteral("\r\n") + QStringLiteral("( $URL: ") + QStringLiteral("X $ )"))
                                                         : Variant::missing();
    E::BedingungenExportieren(m_typ,
        Variant(std::move(liste)),
        datei,
        ui->prgFortschritt,
        ui->lblAktuellesObjekt,
        kopf,
        Variant(!ui->chbExportNichtAnzeigen->isChecked()),
        Variant(ui->chbOptionStruktur->isChecked()));
}

// Either one call for each record, with its own file, or a single call with all conditions for one
// file. The list is hidden and the buttons are off while it runs.
void frmDruckenListe::Exportieren()
{
    // Stays disabled when the list is empty, just as knöpfePrüfen would leave it.
    ui->cmdExportieren->setEnabled(false);
    if (ui->lstDruckliste->ListCount() == 0)
        return;
    ui->lstDruckliste->hide();
    ui->cmdDrucken->setEnabled(false);
    {
        Sanduhr sanduhr;
        if (dateiName().isEmpty())
            dateiNameZeigen(m_letzterName);
        QString name = dateiName();
        try {
            if (ui->chbDateiProKennung->isChecked()) {
                // In this mode the field names a folder. "C:\Exp\Modul" gets its "\" so that the
                // record "A/B; Text" goes to "C:\Exp\Modul\A#B.kon".
                if (!name.endsWith(QLatin1Char('\\')))
                    name += QLatin1Char('\\');
                // Creates missing parent folders as well, and does nothing if the folder is
                // already there.
                QDir().mkpath(platform::os::nativePath(name));
                const QStringList b = bedingungen();
                for (int i = 0; i < ui->lstDruckliste->ListCount(); ++i)
                    exportAusführen({b.at(i)}, name + objektexport::DateiNameAusEintrag(ui->lstDruckliste->List(i)));
            } else {
                exportAusführen(bedingungen(), name);
            }
        } catch (const AutomationError& fehler) {
            // The error leaves the loop: files written before it remain, and the records after it
            // are not exported.
            framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
        }
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Exportdaten in ") + name);
    }
    ui->lstDruckliste->show();
    ui->cmdExportieren->setEnabled(true);
    ui->cmdDrucken->setEnabled(true);
}

void frmDruckenListe::Drucken()
{
    if (ui->lstDruckliste->ListCount() == 0) {
        ui->cmdDrucken->setEnabled(false);
        return;
    }
    ui->cmdExportieren->setEnabled(false);
    ui->cmdDrucken->setEnabled(false);
    {
        Sanduhr sanduhr;
        const QStringList b = bedingungen();
        SafeArray liste(0, qint32(b.size()) - 1);
        for (qsizetype i = 0; i < b.size(); ++i)
            liste.set(qint32(i), Variant(b.at(i)));
        // A copy, so that m_typ keeps its value whatever the call does with its argument.
        QString klasse = m_typ;
        try {
            framework::messagelist::kalVORITesDrucken::ObjekteDrucken(klasse, Variant(std::move(liste)));
        } catch (const AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), framework::dialog::Knöpfe::Kritisch);
        }
    }
    ui->cmdExportieren->setEnabled(true);
    ui->cmdDrucken->setEnabled(true);
}

// Search, move everything, export. If the search fails or finds nothing, the print list is empty
// and Exportieren returns at once.
void frmDruckenListe::AlleEinträgeExportieren()
{
    ui->cmdBlitzExport->setEnabled(false);
    Suchen();
    verschieben(ui->lstAuswahlliste, ui->lstDruckliste, true);
    Exportieren();
    ui->cmdBlitzExport->setEnabled(true);
}

// Selects a type by name without regard to case and exports all its records. The result only says
// whether the type is in the list, not how the export went.
bool frmDruckenListe::AlleExportieren(const QString& typ)
{
    if (m_typIndex.isEmpty())
        for (int i = 0; i < ui->comObjekte->ListCount(); ++i)
            m_typIndex.insert(ui->comObjekte->List(i).toUpper(), i);
    const int i = m_typIndex.value(typ.toUpper(), -1);
    if (i < 0) {
        framework::dialog::Meldung(
            QStringLiteral("Objekt '") + typ + QStringLiteral("' nicht bekannt in der Objekt-Auswahl-Box !"));
        return false;
    }
    // When the type is already selected there is no change of selection to start TypGewählt, so it
    // is called directly to refresh options, file name and object.
    if (ui->comObjekte->ListIndex() == i)
        TypGewählt();
    else
        ui->comObjekte->setListIndex(i);
    AlleEinträgeExportieren();
    return true;
}

void frmDruckenListe::dateiNameGeändert()
{
    // Only the folder part is examined: for "C:\Exp\Modul.kon" it is "C:\Exp\", for a name ending
    // in "\" the whole text.
    const QString ordner = objektexport::OrdnerTeil(dateiName());
    // A missing folder is only shown: the export creates what it needs.
    const bool da = !ordner.isEmpty() && ordnerDa(ordner);
    ui->txtDateiName->setStyleSheet(da ? QString() : QStringLiteral("background-color: #FFC0C0;"));
}

// Only opens the search; the chosen file is collected in Form_Activate when this window becomes
// active again.
void frmDruckenListe::dateiSuchen()
{
    auto* suche = platform::ui::formInstance<kommunikation::frmDateiSuchen>();
    try {
        suche->VerzeichnisSetzen(objektexport::OrdnerTeil(dateiName()));
    } catch (const AutomationError& fehler) {
        // A folder or drive that is not there leaves the search where it was.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
    }
    suche->Show();
}

void frmDruckenListe::vorgabeFestlegen()
{
    // V::Kriterien has to be filled first, as VorgabeBearbeiten is given no arguments and works on
    // that shared state.
    V::Kriterien = framework::dialog::KriterienListe::ausObjektKriterien(m_kriterien);
    V::VorgabeBearbeiten();
}
