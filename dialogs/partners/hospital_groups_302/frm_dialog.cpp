// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/hospital_groups_302/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/hospital_groups_302/gesamtabrechnung_regeln.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QHash>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

const QString Programm = QStringLiteral("hospital_groups_302");
// Names, not numbers: NachrichtenUebersicht resolves them through the structure table on each
// listing and skips a name that has no number there.
const char* const Varianten[] = {"SLGA-L", "SLGA-R", "SLGA-L03", "SLGA-R03", "SLGA-L05", "SLGA-R05"};
/// The columns the overview hands out, 1 … 14, and 15 the message's number, so that a row
/// the overview leaves out does not shift the numbers kept for the grid.
const std::pair<const char*, const char*> Spalten[] = {{"Nachricht", "Empfänger"},
    {"Nachricht", "NachrichtenTypVariante"},
    {"Nachricht", "NachrichtStatus"},
    {"Nachricht", "Eingelesen"},
    {"Nachricht", "Manipuliert"},
    {"Nachricht", "TestNachricht"},
    {"Nachricht", "Herkunft"},
    {"SegmentFunktion302", "VerarbeitungsKennzeichen"},
    {"SegmentFunktion302", "KostenträgerIK"},
    {"SegmentRechnung302", "RechnungsNr"},
    {"SegmentRechnung302", "RechnungsDatum"},
    {"SegmentRechnung302", "RechnungsArt"},
    {"SegmentZahlungszuordnung", "Prüfvermerk"},
    {"SegmentRechnung302", "SammelRechnungsnummer"},
    {"Nachricht", "Nummer"}};

// Arrays and objects count as empty as well, so the converters below treat them as no value
// instead of trying to convert them.
bool leer(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() || v.isObject();
}

// A value that cannot be converted is reported and becomes an empty text. One bad cell therefore
// does not end a whole listing, as an error passed on from here would.
QString text(const Variant& v)
{
    if (leer(v))
        return {};
    try {
        return platform::automation::toText(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gruppenwert als Text"));
        return {};
    }
}

// Gives 0 for an empty value and for one that cannot be converted. Callers therefore read 0 as "no
// number" and check for values above 0 where that matters.
qint32 zahl(const Variant& v)
{
    try {
        return leer(v) ? 0 : platform::automation::toLong(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gruppenwert als Zahl"));
        return 0;
    }
}

// Yields an empty Variant for anything that is not a one-dimensional array or for an index outside
// its bounds. Rows that are too short thus show blank cells instead of raising an error.
Variant element(const Variant& a, qint32 i)
{
    if (!a.isArray())
        return {};
    const SafeArray& s = a.asArray();
    return s.dimensions() == 1 && i >= s.lowerBound() && i <= s.upperBound() ? s.at(i) : Variant();
}

// Returns 0 for anything but a one-dimensional array, so a loop from 1 up to the result does not
// run at all.
qint32 obergrenze(const Variant& a)
{
    return a.isArray() && a.asArray().dimensions() == 1 ? a.asArray().upperBound() : 0;
}

/// A stamp as the grid shows it, "dd.MM.yyyy  hh:mm:ss"; empty for no stamp or the zero date.
QString stempel(const Variant& v)
{
    if (!v.isDate() || v.asDate() == 0.0)
        return {};
    // The value counts days, with the time of day as the fraction: 45292.5 is shown as "01.01.2024
    // 12:00:00".
    return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy  HH:mm:ss"));
}

// Applies the same test as stempel, so a stamp chosen by this check does not come out as an empty
// text.
bool stempelGesetzt(const Variant& v)
{
    return v.isDate() && v.asDate() != 0.0;
}

bool wahr(const Variant& v)
{
    try {
        return !leer(v) && platform::automation::toBoolean(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Gruppenwert als Kennzeichen"));
        return false;
    }
}

/// The first field of each row `RecordSetLesen` hands out.
std::vector<Variant> ersteFelder(const ObjectRef& o, const QString& feld, const QString& bedingung)
{
    // The field list starts with a placeholder, which puts the requested field at position 1,
    // where the code below also looks for it in the rows.
    const Variant t = platform::automation::callMethod(o,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant(feld)})), Variant(bedingung)});
    std::vector<Variant> werte;
    if (!t.isArray())
        return werte;
    const SafeArray& a = t.asArray();
    // The answer is accepted in two shapes: a table with two dimensions, read at column 1, or a
    // list whose elements are themselves row arrays.
    if (a.dimensions() == 2) {
        for (qint32 r = 1; r <= a.upperBound(1); ++r)
            werte.push_back(a.at(r, 1));
        return werte;
    }
    // Starts at 1 even if the list begins at 0, so bounds 0 to 3 give rows 1, 2 and 3. A malformed
    // row adds an empty Variant, which callers turn into 0 with zahl.
    for (qint32 r = std::max(1, a.lowerBound()); r <= a.upperBound(); ++r)
        werte.push_back(element(a.at(r), 1));
    return werte;
}

// Shows the wait cursor for the lifetime of the object, including early returns and exceptions. Qt
// stacks override cursors, so each set needs exactly one restore; a copy would restore twice,
// which is why copying is ruled out.
class Sanduhr
{
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDialog"));
    // Display only: no search controls, no creating, changing or deleting.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtVorgabe, ui->cmdSelektieren, ui->cmdSelektionLöschen, ui->cmdSuchen, ui->lblVorgabe, ui->cmdNeu})
        w->setVisible(false);
    for (QAction* a : {ui->mnuObjektAnlegen, ui->mnuObjektAnzeigen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
        a->setVisible(false);
    // Hiding the menu's action takes the whole menu out of the menu bar; hiding its entries alone
    // would leave an empty menu there.
    ui->mnuBearbeiten->menuAction()->setVisible(false);
    for (int i = 1; i <= 5; ++i)
        ui->ToolObjekt->Buttons(i)->setVisible(false);
    // Comes after setupUi, since the connections need the widgets to exist.
    verbinden();
}

// Defined here because the unique_ptr needs the complete Ui::frmDialog to delete it, and
// ui_frm_dialog.h supplies it in this file.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });
    connect(ui->cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] { NachrichtenUebersicht(); });
    connect(ui->cmdNachrichtÄndern, &CommandButton::Click, this, [this] { cmdNachrichtÄndern_Click(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] { grdNachrichten_DblClick(); });
    // Enter in either period field lists the messages again. The key arrives by reference and is
    // set to 0 first, so the sender finds no Enter left to process.
    for (platform::ui::TextBox* feld : {ui->txtAbrechnungVon, ui->txtAbrechnungBis})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste == 13) {
                taste = 0;
                NachrichtenUebersicht();
            }
        });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuDruckerauswahl, this, [] { V::DruckerAuswahlÖffnen(); });
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, this, [] { V::ObjektDrucken(); });
    platform::ui::AktionVerbinden(ui->mnuObjektExportieren, this, [] { V::ObjektExportieren(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
}

void frmDialog::Form_Load()
{
    V::DialogLaden(*this);
}

// Activation can happen many times, but the user's settings are read once. The flag is set before
// the attempt, so a failed read is reported a single time and not repeated on each later
// activation.
void frmDialog::Form_Activate()
{
    if (m_einstellungGeladen)
        return;
    m_einstellungGeladen = true;
    try {
        setAppIni(
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(Programm)}));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // DialogEntladen works on a qint16, so its answer passes through a local variable. That
    // variable starts at 0, and whatever the caller had in cancel is overwritten.
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

// The counterpart of setAppIni: position 0 is a placeholder and the check mark sits at position 1.
// Both methods have to agree on these positions.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(), Variant(ui->mnuEinstellungSpeichern->isChecked())}));
}

// Anything but a one-dimensional array is ignored. An array that ends at 0 holds no setting and
// disables the menu entry; otherwise position 1 sets the check mark, unless its text is empty, in
// which case the mark stays as it was.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().dimensions() != 1)
        return;
    const SafeArray& a = wert.asArray();
    if (a.upperBound() == 0) {
        ui->mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    if (a.upperBound() >= 1 && a.lowerBound() <= 1 && !text(a.at(1)).isEmpty())
        ui->mnuEinstellungSpeichern->setChecked(wahr(a.at(1)));
}

// Builds the group condition first and then creates the server object that
// ListeAuswählbarerObjekteÖffnen and ObjektLesen call, so this method has to run before either of
// them.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenhausgruppe für § 302.htm"));
    D::VerweiseLesen = false;
    ObjektReloadReferenzen();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("KrankenhausGruppe302"));
}

void frmDialog::ObjektReloadReferenzen()
{
    ui->txtVorgabe->setText(QString());
    QString berechtigung;
    try {
        berechtigung = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    } catch (const AutomationError& fehler) {
        // No permission text is no client.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungMandant lesen"));
    }
    // Two outcomes must be kept apart: no result clears the condition altogether, while an empty
    // list of clients goes on and leads to a condition that matches no group. After a failed read
    // the empty text is evaluated here like any other.
    const auto mandanten = gesamtabrechnung::MandantenNummern(berechtigung);
    if (!mandanten) {
        m_gruppenBedingung.clear();
        return;
    }
    // The groups that send for the hospitals of the user's clients; none selects nothing.
    std::vector<qint32> gruppen;
    // Without clients the server is not asked. Hospitals with no sending group give 0 and are
    // dropped, and repeated groups are kept once: 7, 0, 7, 3 leaves 7 and 3.
    if (!mandanten->empty())
        for (const Variant& g : ersteFelder(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
                 QStringLiteral("KrankenhausGruppeSendenKH"),
                 QStringLiteral("WHERE Nummer IN ") + gesamtabrechnung::NummernListe(*mandanten)))
            if (const qint32 n = zahl(g); n > 0 && std::find(gruppen.begin(), gruppen.end(), n) == gruppen.end())
                gruppen.push_back(n);
    m_gruppenBedingung = QStringLiteral("Nummer IN ") + gesamtabrechnung::NummernListe(gruppen);
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A blank condition is passed as a missing argument, not as an empty string. The sort order
    // puts the highest numbers first.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe),
            Variant(QStringLiteral("Nummer DESC")),
            Variant(true)});
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben noch keine Krankenhausgruppe ausgewählt!"), Knöpfe::Ausrufezeichen);
}

void frmDialog::gridAnlegen()
{
    // Twelve columns, in the same order as the cells NachrichtenUebersicht builds; change both
    // together. The double-click handler also relies on the running number in column 0 and the
    // type in column 1.
    D::GridInitialisieren(ui->grdNachrichten,
        {QString(),
            QStringLiteral("Typ"),
            QStringLiteral("erstellt/verändert"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("Von"),
            QStringLiteral("Nach"),
            QStringLiteral("VKz"),
            QStringLiteral("Kostenträger"),
            QStringLiteral("RechnungsNr"),
            QStringLiteral("RechnungsDatum"),
            QStringLiteral("RechnungsArt")});
}

// Resets the period to its default as well, so a period typed by the user does not survive the
// reading of another group.
void frmDialog::ObjektInitialisieren()
{
    gNachrichten.clear();
    const auto [von, bis] = gesamtabrechnung::StandardZeitraum(QDate::currentDate());
    ui->txtAbrechnungVon->setText(von);
    ui->txtAbrechnungBis->setText(bis);
    gridAnlegen();
}

void frmDialog::ObjektLesen()
{
    {
        Sanduhr warten;
        ObjektInitialisieren();
        platform::automation::Args a;
        a.positional.emplace_back(0);
        for (int i = 0; i < 12; ++i)
            a.positional.emplace_back(QString());
        // The server method returns its values through its arguments. All thirteen are marked as
        // by reference; without the mark, the number read from the first one below could not come
        // back.
        for (size_t i = 0; i < a.positional.size(); ++i)
            a.markByRef(i);
        platform::automation::invoke(
            D::DialogObjekt, QStringLiteral("KrankenhausGruppe302Lesen"), platform::automation::InvokeKind::Method, a);
        // Must be set before the listing starts, because the listing takes its hospitals from this
        // number.
        gKrankenhausGruppe_Nummer = zahl(a.positional[0]);
    }
    // Runs after the block has restored the cursor, since the listing sets its own. If the call
    // above fails, the error leaves this method and nothing is listed.
    NachrichtenUebersicht();
}

QString frmDialog::krankenhäuserDerGruppe() const
{
    std::vector<qint32> häuser;
    // With no group chosen the server is not asked, and the list is built from no hospitals at
    // all.
    if (gKrankenhausGruppe_Nummer > 0)
        for (const Variant& h : ersteFelder(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
                 QStringLiteral("Nummer"),
                 QStringLiteral("WHERE KrankenhausGruppeSendenKH = ") + D::SQLZahl(gKrankenhausGruppe_Nummer)))
            häuser.push_back(zahl(h));
    return gesamtabrechnung::NummernListe(häuser);
}

// Lists in two steps: the first call finds the numbers of the matching messages, the second
// fetches the display columns for just those. Grid and numbers are reset before anything can fail,
// so an invalid period, an empty result or an error leaves no numbers of the previous listing
// behind.
void frmDialog::NachrichtenUebersicht()
{
    gridAnlegen();
    // The numbers of an earlier listing go with its rows, so that the empty row of a listing
    // without messages opens nothing.
    gNachrichten.clear();
    Sanduhr warten;
    // Declared outside the try block so that the error handler can still close its record set.
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    try {
        const auto von = gesamtabrechnung::ZeitpunktLesen(ui->txtAbrechnungVon->Text());
        const auto bis = gesamtabrechnung::ZeitpunktLesen(ui->txtAbrechnungBis->Text());
        if (!von || !bis) {
            Meldung(QStringLiteral("Kein gültiger Zeitraum angegeben!"));
            return;
        }
        QStringList nummern;
        for (const char* name : Varianten) {
            // The structure table's entry holds the number at position 0 and the name at position
            // 1; the name is used further down for the type column.
            const qint32 n = zahl(element(T::NachrichtenTypVarianteHolen(Variant(QString::fromUtf8(name))), 0));
            if (n > 0)
                nummern << QString::number(n);
        }
        // Keeps the IN list from being empty, which would be invalid in standard SQL. The loop
        // above accepts only numbers above 0, so 0 does not stand for one of the wanted variants.
        if (nummern.isEmpty())
            nummern << QStringLiteral("0");
        // The list holds the chosen group's hospitals' messages (the server leaves out those of
        // clients the user may not see).
        const QString bedingung = QStringLiteral("WHERE NachrichtenTypVariante IN (")
            + nummern.join(QStringLiteral(", ")) + QStringLiteral(") AND NachrichtDatum BETWEEN ") + D::SQLDatum(*von)
            + QStringLiteral(" AND ") + D::SQLDatum(*bis) + QStringLiteral(" AND Mandant IN ")
            + krankenhäuserDerGruppe() + QStringLiteral(" ORDER BY NachrichtDatum");
        const std::vector<Variant> gefunden = ersteFelder(nachricht, QStringLiteral("Nummer"), bedingung);
        platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        if (gefunden.empty())
            return;
        std::vector<Variant> auswahl {Variant::missing()};
        auswahl.insert(auswahl.end(), gefunden.begin(), gefunden.end());
        std::vector<Variant> spalten {Variant::missing()};
        // The leading placeholder makes the positions start at 1, so the first entry of Spalten is
        // read as feld(1) below. Inserting a column in the middle shifts all later positions,
        // including the message number at 15.
        for (const auto& [tabelle, feld] : Spalten)
            spalten.emplace_back(
                SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
        const Variant zeilen = platform::automation::callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {Variant(SafeArray::of(std::move(auswahl))), Variant(SafeArray::of(std::move(spalten)))});
        // Taken from the overview and not from the numbers found before, because the overview may
        // return fewer rows.
        const qint32 anzahl = obergrenze(zeilen);
        auto* g = ui->grdNachrichten;
        g->setRows(int(anzahl) + 1);
        QList<QStringList> zeilenTexte;
        zeilenTexte.reserve(anzahl);
        // The name of each variant, looked up once per listing.
        QHash<qint32, QString> typen;
        for (qint32 i = 1; i <= anzahl; ++i) {
            const Variant z = element(zeilen, i);
            const auto feld = [&z](int k) { return element(z, k); };
            // The invoice number comes from column 10; if that is blank, the collective invoice
            // number in column 14 is shown instead.
            QString rechnungsNr = text(feld(10)).trimmed();
            if (rechnungsNr.isEmpty())
                rechnungsNr = text(feld(14)).trimmed();
            const qint32 variante = zahl(feld(2));
            auto bekannt = typen.constFind(variante);
            if (bekannt == typen.constEnd()) {
                QString name = text(element(T::NachrichtenTypVarianteHolen(feld(2)), 1));
                // The shortened name goes into the grid and is also compared below and passed to
                // DialogSchlüssel on a double-click, so all of these depend on "FEHL".
                bekannt = typen.insert(variante, name == QLatin1String("FEHL302") ? QStringLiteral("FEHL") : name);
            }
            // The reference points into the hash and is used within this pass only. A later insert
            // could move the entries, but it comes with the next row at the earliest.
            const QString& typ = *bekannt;
            // Shows the time of the last change if there is one, otherwise the time the message
            // was read in.
            const QString datum = stempelGesetzt(feld(5)) ? stempel(feld(5)) : stempel(feld(4));
            QString rechnungsDatum = gesamtabrechnung::RechnungsDatumAnzeige(text(feld(11)).trimmed());
            QString art = gesamtabrechnung::RechnungsArtAnzeige(text(feld(12)).trimmed());
            if (typ == QLatin1String("FEHL"))
                rechnungsNr = rechnungsDatum = art = QStringLiteral("-----");
            // One number is added for every row, even if it is 0, so grid row r belongs to index r
            // - 1. Skipping a row here would make a double-click open the wrong message.
            gNachrichten.push_back(zahl(element(z, 15)));
            const QString zellen[] = {QString::number(i),
                typ,
                datum,
                D::NachrichtStatusText(text(feld(3))),
                wahr(feld(6)) ? QStringLiteral("X") : QString(),
                text(feld(7)),
                text(feld(1)),
                text(feld(8)),
                text(feld(9)),
                rechnungsNr,
                rechnungsDatum,
                art};
            zeilenTexte << QStringList(std::begin(zellen), std::end(zellen));
        }
        // All rows at once: each distinct text is measured once for the column widths.
        D::GridZeilenSetzen(g, 1, zeilenTexte);
        // Keeps one row below the heading even when the overview returned none. Its first cell is
        // empty, and the double-click handler ignores such a row.
        if (g->Rows() < 2)
            g->setRows(2);
    } catch (const AutomationError& e) {
        // The error may have occurred before the record set was closed, so closing is tried again.
        // It has its own handler, so a failure here is only logged and the original error is still
        // shown below.
        try {
            platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        } catch (const AutomationError& fehler) {
            // The record set was not open.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichten schließen"));
        }
        Meldung(QStringLiteral("Modul:\tTorvesan302:NachrichtenUebersicht\r\nFehler:\t") + QString::number(e.number())
            + QStringLiteral("\r\n\t") + e.description());
    }
}

void frmDialog::grdNachrichten_DblClick()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    auto* g = ui->grdNachrichten;
    const int r = g->Row();
    // Rejects the heading, an empty row and a row without a stored number; only then is r - 1 a
    // valid index. Row 3, for example, reads gNachrichten[2].
    if (r < 1 || g->TextMatrix(r, 0).isEmpty() || r > int(gNachrichten.size()))
        return;
    const qint32 nummer = gNachrichten[size_t(r - 1)];
    if (nummer == 0)
        return;
    // The type shown in column 1 decides which dialog opens. The number is passed twice, on its
    // own and in the argument text: 1234 gives "-P:-N1234".
    D::DialogAufrufen(gesamtabrechnung::DialogSchlüssel(g->TextMatrix(r, 1)),
        nummer,
        QStringLiteral("-P:-N") + QString::number(nummer));
}

// Opens the message in the grid's current row, just as a double-click does. The hint about a
// missing group appears only when the list of groups is empty or starts with a blank entry; with a
// group but no usable row, nothing happens.
void frmDialog::cmdNachrichtÄndern_Click()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (ui->comKennung->ListCount() > 0 && !ui->comKennung->List(0).isEmpty())
        grdNachrichten_DblClick();
    else
        KeinObjektMeldung();
}
