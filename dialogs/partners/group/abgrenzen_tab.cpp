// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/abgrenzen_tab.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/common/dauerauftrag_liste.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/group/gruppe_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QApplication>

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace DA = kalVORITesDialogDauerauftrag;
using gruppenwerte::text;
using gruppenwerte::wahr;
using gruppenwerte::zahl;

namespace
{

// Entry 0 of each service list and the grid text for an order without a service. The selection
// helpers rely on it standing at index 0 with number 0.
const QString KeinService = QStringLiteral("<kein Service>");
// Shown for a time that is not set. zeitWert recognises the same text when the field is read back,
// so an untouched field stays unset.
const QString Unbekannt = QStringLiteral("<unbekannt>");

/// The procedure codes of the cut-off keys: the transfer partner's and the in-house code, and
/// the code of the service that serves them.
struct Code
{
    // Part of an order key on the partner side, between "KP.ABGRENZEN" and ".TEST" or ".PROD".
    const char* partner;
    // The same part of an in-house key, after "IP.ABGRENZEN".
    const char* inhaus;
    // Appended to the service key. It brings its own underscore, so ServiceKennung joins the parts
    // without a separator.
    const char* service;
};
// ServiceKennung and IstAbgrenzung both walk this table, so a new procedure needs one row here.
// GEKID is the one row whose partner and in-house codes differ: both sides end at a service named
// "_EDIKUR".
constexpr Code Codes[] = {{"", "", ""},
    {"L4L5", "L4L5", "_L4L5"},
    {"302", "302", "_302"},
    {"PKV", "PKV", "_PKV"},
    {"3014", "3014", "_3014"},
    {"105", "105", "_105"},
    {"300", "300", "_300"},
    {"21", "21", "_21"},
    {"LDT", "LDT", "_LDT"},
    {"295", "295", "_295"},
    {"GEKID", "EDIKUR", "_EDIKUR"},
    {"3014XML", "3014XML", "_3014XML"}};

// Reads one field of an order row without failing: a value that is no array, or an index outside
// its bounds, gives an empty Variant. That is why rahmenFüllen can be called with Variant() to
// blank a frame.
Variant element(const Variant& zeile, int i)
{
    if (!zeile.isArray())
        return Variant();
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

/// A point in time as the fields show it, in German form whatever the desktop's language; or
/// "<unbekannt>" when it is none.
QString zeitText(const Variant& v)
{
    // Empty values are sorted out before the date test, so the conversion below only sees
    // something that passes as a date.
    if (gruppenwerte::leer(v) || !K::IstDatum(v))
        return Unbekannt;
    try {
        // A value already held as a date is used directly; other values, such as text, are
        // converted first. An OLE date counts days, with the time as the fraction: 45292.5 is
        // shown as "01.01.2024 12:00:00".
        const double oa = platform::automation::toDouble(v.isDate() ? v : K::DatumAusWert(v));
        // Zero is the origin of the OLE date scale, 30.12.1899, and is treated here as no time at
        // all.
        if (oa == 0.0)
            return Unbekannt;
        return platform::automation::fromOADate(oa).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    } catch (const platform::automation::AutomationError& fehler) {
        // A failed conversion is reported but does not stop the display; the field then reads
        // "<unbekannt>" and the remaining fields are still filled.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Abgrenzungsdatum"));
        return Unbekannt;
    }
}

/// A typed point in time for the order: the date when the field holds one; an empty field or
/// "<unbekannt>" leaves the time unset; a text that is no date keeps the stored value.
Variant zeitWert(const QString& feld, const Variant& bisher)
{
    const QString t = feld.trimmed();
    // Returns Null and not the stored value, so clearing the field really removes the time from
    // the order.
    if (t.isEmpty() || t == Unbekannt)
        return Variant::null();
    if (K::IstDatum(Variant(t)))
        return K::DatumAusWert(Variant(t));
    // Text that cannot be read as a date changes nothing: the order keeps the time it had, and the
    // next display shows that time again.
    return bisher;
}

// The number of the chosen service. Index 0 ("<kein Service>") and -1 (nothing selected) both give
// 0, the number that stands for no service throughout this tab.
qint32 gewählt(const platform::ui::ComboBox* box)
{
    const int i = box->ListIndex();
    return i > 0 ? box->ItemData(i) : 0;
}

// Selects the entry with the given service number. The fallback is set first, so a number that is
// 0 or not in the list ends on "<kein Service>", which gewählt reads back as 0. An empty list gets
// -1.
void wählen(platform::ui::ComboBox* box, qint32 nummer)
{
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 1; i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            return;
        }
}

} // namespace

// Binds one class to either half of the form. After this the methods work on the members and ask
// for m_seite only where the two sides differ. The four text fields have the same order on both
// sides: 0 area, 1 start time, 2 last time, 3 time expression.
AbgrenzenTab::AbgrenzenTab(Ui::frmGruppe* ui, Seite seite)
    : ui(ui)
    , m_seite(seite)
{
    if (seite == Partner) {
        m_grid = ui->grdKPAbgrenzen;
        m_text[0] = ui->txtAbgrenzenKP_0;
        m_text[1] = ui->txtAbgrenzenKP_1;
        m_text[2] = ui->txtAbgrenzenKP_2;
        m_text[3] = ui->txtAbgrenzenKP_3;
        m_aktiv = ui->chkSperrKennzeichenKP;
        m_eingeplant = ui->optEingeplantKP;
        m_service = ui->comAbgrenzenServiceKP;
        m_jetzt = ui->cmdJetztAusführenKP;
        m_ändern = ui->cmdKPAbgrenzenÄndern;
        m_übernehmen = ui->cmdKPAbgrenzenÜbernehmen;
    } else {
        m_grid = ui->grdIPAbgrenzen;
        m_text[0] = ui->txtAbgrenzenIP_0;
        m_text[1] = ui->txtAbgrenzenIP_1;
        m_text[2] = ui->txtAbgrenzenIP_2;
        m_text[3] = ui->txtAbgrenzenIP_3;
        m_aktiv = ui->chkSperrKennzeichenIP;
        m_eingeplant = ui->optEingeplantIP;
        m_service = ui->comAbgrenzenServiceIP;
        m_jetzt = ui->cmdJetztAusführenIP;
        m_ändern = ui->cmdAbgrenzenIPÄndern;
        m_übernehmen = ui->cmdAbgrenzenIPÜbernehmen;
        // Only the in-house side gets frames, for its two compiling orders. The loops over
        // m_rahmen elsewhere therefore need no test for the side. The key in each frame is what
        // ties it to its order in the list.
        m_rahmen = {{"IP.ABGRENZEN.PROT",
                        ui->chkProtokollSperrKennzeichen,
                        ui->txtProtokollStartZeitpunkt,
                        ui->txtProtokollLetzterZeitpunkt,
                        ui->txtProtokollZeitBerechnung,
                        ui->comServiceProtokoll,
                        ui->optProtokollEingeplant,
                        ui->cmdProtokollJetztAusführen},
            {"IP.ABGRENZEN.KONF",
                ui->chkKonfigurationSperrKennzeichen,
                ui->txtKonfigurationStartZeitpunkt,
                ui->txtKonfigurationLetzterZeitpunkt,
                ui->txtKonfigurationZeitBerechnung,
                ui->comServiceKonfiguration,
                ui->optKonfigurationEingeplant,
                ui->cmdKonfigurationJetztAusführen}};
    }
}

// Builds every key a table row can stand for and compares it with the order's key. On the partner
// side "KP.ABGRENZENGEKID.TEST" gives "KP_NACHRICHTEN_ABGRENZEN_EDIKUR"; the .PROD key gives the
// same service. An empty result means that no service is prescribed, and EintragBearbeiten then
// leaves the stored one alone.
QString AbgrenzenTab::ServiceKennung(Seite seite, const QString& kennung)
{
    const QString präfix = seite == Partner ? QStringLiteral("KP") : QStringLiteral("IP");
    for (const Code& c : Codes) {
        const QString code = QString::fromUtf8(seite == Partner ? c.partner : c.inhaus);
        if (seite == Inhaus && code == QLatin1String("21"))
            continue;
        for (const char* art : {".TEST", ".PROD"})
            if (kennung == präfix + QStringLiteral(".ABGRENZEN") + code + QString::fromUtf8(art))
                return präfix + QStringLiteral("_NACHRICHTEN_ABGRENZEN") + QString::fromUtf8(c.service);
    }
    return {};
}

// Tests only whether the key is a cut-off key. Unlike ServiceKennung it does not pass over code 21
// on the in-house side: "IP.ABGRENZEN21.PROD" is true here but has no prescribed service there.
// EintragFreigeben needs that difference to keep the service of these orders locked.
bool AbgrenzenTab::IstAbgrenzung(Seite seite, const QString& kennung)
{
    const QString präfix = seite == Partner ? QStringLiteral("KP") : QStringLiteral("IP");
    for (const Code& c : Codes)
        for (const char* art : {".TEST", ".PROD"})
            if (kennung
                == präfix + QStringLiteral(".ABGRENZEN") + QString::fromUtf8(seite == Partner ? c.partner : c.inhaus)
                    + QString::fromUtf8(art))
                return true;
    return false;
}

void AbgrenzenTab::serviceListeFüllen(platform::ui::ComboBox* box) const
{
    // The entries in one go: the list has them in the services' order, with their numbers.
    QStringList texte {KeinService};
    // Runs parallel to the texts: position n holds the number of text n. Both lists start with the
    // entry for no service, so the first real service is at index 1.
    QList<qint32> nummern {0};
    texte.reserve(qsizetype(m_services.size()) + 1);
    nummern.reserve(qsizetype(m_services.size()) + 1);
    for (const auto& [nummer, eintrag] : m_services) {
        texte << eintrag;
        nummern << nummer;
    }
    box->Clear();
    box->AddItems(texte, nummern);
    box->setListIndex(0);
}

// The order matters: the services are read first, then the combo boxes are filled from them, and
// only then are the entry and the grid set up, because these select services by number in the
// filled boxes.
void AbgrenzenTab::DialogStarten()
{
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Service"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(true)});
    // The rows are copied into m_services before the record set is closed; later lookups of
    // service texts need no server call.
    m_services = partnerform::ListenZeilen(platform::automation::callMethod(o, QStringLiteral("Liste")));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    serviceListeFüllen(m_service);
    for (const Rahmen& r : m_rahmen)
        serviceListeFüllen(r.service);
    EintragLeeren();
    Schließen();
    GridFüllen();
}

// Takes over a new list of orders and rebuilds everything derived from it. m_zeilen holds
// positions in m_liste, so the list must not be exchanged without GridFüllen.
void AbgrenzenTab::Füllen(const Variant& liste)
{
    m_liste = liste;
    GridFüllen();
}

// A number missing from m_services shows the same text as 0, "<kein Service>".
QString AbgrenzenTab::serviceText(qint32 nummer) const
{
    for (const auto& [n, eintrag] : m_services)
        if (n == nummer && nummer != 0)
            return eintrag;
    return KeinService;
}

// Translates a grid row, counted from 1, into the order's place in m_liste. If list row 2 went to
// a frame, m_zeilen is {1, 3} and grid row 2 leads to list row 3. It returns a reference, so
// changes go straight into the list. It checks nothing: callers must make sure that zeile lies
// between 1 and the size of m_zeilen.
Variant& AbgrenzenTab::auftrag(int zeile)
{
    return m_liste.array()(m_zeilen[size_t(zeile - 1)]);
}

void AbgrenzenTab::GridFüllen()
{
    platform::ui::Grid* g = m_grid;
    // One heading and one row, which is blanked below. The grid thus shows an empty row when there
    // are no orders, and rows of a longer earlier list are gone.
    g->setRows(2);
    g->setCols(7);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const char* köpfe[]
        = {"Bereich", "Startzeitpunkt", "letzter Zeitpunkt", "Abgrenzung", "Service", "Zeitberechnung", "Terminplan"};
    const int breiten[] = {4100, 2150, 2150, 1300, 3700, 4100, 1500};
    for (int c = 0; c < 7; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(köpfe[c]));
        g->setTextMatrix(1, c, QString());
        g->setColWidth(c, breiten[c]);
        if (c == 1 || c == 2 || c == 3 || c == 6) {
            g->setColAlignment(c, 4);
            g->setFixedAlignment(c, 4);
        }
    }
    m_zeilen.clear();
    // The frames show the orders of this list only: a partner without them shows empty frames.
    for (const Rahmen& r : m_rahmen)
        rahmenFüllen(r, Variant());
    if (m_liste.isArray()) {
        const SafeArray& a = m_liste.asArray();
        const ObjectRef typen = D::ServerObjektErzeugen(QStringLiteral("DauerauftragTyp"));
        const Variant felder = Variant(SafeArray::of({Variant(),
            Variant(QStringLiteral("GesetzesVorlage")),
            Variant(QStringLiteral("TestDaten")),
            Variant(QStringLiteral("AnzeigeText"))}));
        // The element at the lower bound is passed over; orders begin one after it.
        for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
            const QString kennung = text(element(a.at(i), DA::Kennung));
            const Variant typ = platform::automation::callMethod(typen,
                QStringLiteral("FelderLesen"),
                {felder, Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
            // The field list starts with an empty slot, so the answer is read by the same
            // positions: 1 is the procedure, 3 the display text. Anything shorter counts as an
            // unknown type.
            const bool gefunden = typ.isArray() && typ.asArray().upperBound() >= 3;
            const qint32 verfahren = gefunden ? zahl(typ.asArray().at(1)) : 0;
            const QString anzeige = gefunden ? text(typ.asArray().at(3)) : QString();
            // An unknown type also ends up here with 0. Such an order gets no grid row, but stays
            // in m_liste and is handed back by Auslesen.
            if (verfahren == 0) {
                // The in-house partner's two compiling orders fill their frames.
                for (const Rahmen& r : m_rahmen)
                    if (kennung == QLatin1String(r.kennung))
                        rahmenFüllen(r, a.at(i));
                continue;
            }
            if (m_seite == Partner && !kennung.startsWith(QLatin1String("KP.ABGRENZEN")))
                continue;
            // Must come before ZeileAnzeigen, which finds the order through m_zeilen.
            m_zeilen.push_back(i);
            const int zeile = int(m_zeilen.size());
            // Row 1 exists from the start. The second order needs setRows(3): the heading and two
            // rows.
            if (zeile > 1)
                g->setRows(zeile + 1);
            g->setTextMatrix(zeile, 0, anzeige);
            ZeileAnzeigen(zeile);
        }
    }
    // The rows may now stand for other orders, so an entry that was still open is dropped.
    EintragLeeren();
}

// Redraws columns 1 to 6 from the list. Column 0 is left alone, as its text comes from the order
// type that only GridFüllen reads.
void AbgrenzenTab::ZeileAnzeigen(int zeile)
{
    const Variant& z = auftrag(zeile);
    m_grid->setTextMatrix(zeile, 1, zeitText(element(z, DA::StartZeitpunkt)));
    m_grid->setTextMatrix(zeile, 2, zeitText(element(z, DA::TatsächlicherLetzterZeitpunkt)));
    m_grid->setTextMatrix(
        zeile, 3, wahr(element(z, DA::SperrKennzeichen)) ? QStringLiteral("nicht aktiv") : QStringLiteral("aktiv"));
    m_grid->setTextMatrix(zeile, 4, serviceText(zahl(element(z, DA::Service))));
    m_grid->setTextMatrix(zeile, 5, text(element(z, DA::ZeitBerechnung)));
    m_grid->setTextMatrix(
        zeile, 6, wahr(element(z, DA::Eingeplant)) ? QStringLiteral("eingeplant") : QStringLiteral("nicht eingeplant"));
}

// The check box means "active" while the order stores a lock flag, so the value is turned round:
// locked gives 0, not locked gives 1.
void AbgrenzenTab::rahmenFüllen(const Rahmen& r, const Variant& z)
{
    r.aktiv->setValue(wahr(element(z, DA::SperrKennzeichen)) ? 0 : 1);
    r.start->setText(zeitText(element(z, DA::StartZeitpunkt)));
    r.letzter->setText(zeitText(element(z, DA::TatsächlicherLetzterZeitpunkt)));
    r.eingeplant->setValue(wahr(element(z, DA::Eingeplant)));
    r.zeit->setText(text(element(z, DA::ZeitBerechnung)));
    wählen(r.service, zahl(element(z, DA::Service)));
    // Comes after the service is selected, because it asks for that selection. Running at once is
    // offered in display mode only.
    r.jetzt->setEnabled(V::Bearbeitungsmodus == V::Anzeigen && r.service->ListIndex() > 0);
}

void AbgrenzenTab::EintragLeeren()
{
    m_text[0]->setText(QString());
    m_aktiv->setValue(0);
    m_eingeplant->setValue(false);
    m_text[1]->setText(Unbekannt);
    m_text[2]->setText(Unbekannt);
    m_text[3]->setText(QString());
    m_service->setListIndex(m_service->ListCount() > 0 ? 0 : -1);
    // Zero means that no entry is open. EintragÜbernehmen and JetztAusführen do nothing in that
    // state.
    m_zeile = 0;
    m_jetzt->setEnabled(false);
    m_ändern->setEnabled(true);
    m_übernehmen->setEnabled(false);
    // The fields stay locked until an order is opened by EintragBearbeiten or the tab by Öffnen,
    // also while the form is in a change mode.
    EintragSperren();
}

void AbgrenzenTab::EintragFreigeben()
{
    for (QWidget* w : std::initializer_list<QWidget*> {m_text[0], m_aktiv, m_text[1], m_text[3]})
        w->setEnabled(true);
    // The last run, the planning state and running at once are not for the clerk to change here.
    // The service is locked as well and opened again below for the in-house side alone. There the
    // test for m_zeile == 0 has to come first, since auftrag must not be called without an open
    // entry.
    for (QWidget* w : std::initializer_list<QWidget*> {m_eingeplant, m_jetzt, m_text[2], m_service})
        w->setEnabled(false);
    // The in-house side's service is chosen only for an order that is no cut-off: each cut-off
    // key has its service, and the §21 orders keep theirs.
    if (m_seite == Inhaus)
        m_service->setEnabled(m_zeile == 0 || !IstAbgrenzung(Inhaus, text(element(auftrag(m_zeile), DA::Kennung))));
}

void AbgrenzenTab::EintragSperren()
{
    for (QWidget* w :
        std::initializer_list<QWidget*> {m_text[0], m_text[1], m_text[2], m_text[3], m_aktiv, m_eingeplant, m_service})
        w->setEnabled(false);
    // Judged by the service currently selected, so EintragBearbeiten selects it before locking the
    // fields.
    m_jetzt->setEnabled(m_service->ListIndex() > 0);
}

// Opens the order of the current grid row. Clearing first means that an invalid row leaves an
// empty, locked entry and not the previous order.
void AbgrenzenTab::EintragBearbeiten()
{
    EintragLeeren();
    // The blank row of an empty grid can be selected too: row 1 with no entries in m_zeilen is
    // caught by the range check.
    const int r = m_grid->Row();
    if (!m_liste.isArray() || r < 1 || r > int(m_zeilen.size()))
        return;
    m_zeile = r;
    Variant& z = auftrag(r);
    m_text[0]->setText(m_grid->TextMatrix(r, 0));
    m_aktiv->setValue(wahr(element(z, DA::SperrKennzeichen)) ? 0 : 1);
    m_eingeplant->setValue(wahr(element(z, DA::Eingeplant)));
    m_text[1]->setText(zeitText(element(z, DA::StartZeitpunkt)));
    m_text[2]->setText(zeitText(element(z, DA::TatsächlicherLetzterZeitpunkt)));
    m_text[3]->setText(text(element(z, DA::ZeitBerechnung)));
    // A cut-off order runs through the service of its key.
    const QString dienst = ServiceKennung(m_seite, text(element(z, DA::Kennung)));
    if (!dienst.isEmpty() && z.isArray() && z.asArray().upperBound() >= DA::Service) {
        const Variant nr = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(dienst))});
        // Written into the list itself, so the order carries the service of its key even when the
        // entry is not taken over afterwards. If the server finds no such service, the stored
        // number stays.
        if (!gruppenwerte::leer(nr))
            z.array()(DA::Service) = Variant(zahl(nr));
    }
    wählen(m_service, zahl(element(z, DA::Service)));
    if (V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern)
        EintragFreigeben();
    else
        EintragSperren();
    m_ändern->setEnabled(true);
    // In display mode this button reads "&Verwerfen" and closes the entry, so it is needed in both
    // modes.
    m_übernehmen->setEnabled(true);
}

// Moves the open entry into m_liste and redraws its row. Nothing is sent to the server here; the
// changed list leaves the tab through Auslesen.
void AbgrenzenTab::EintragÜbernehmen()
{
    if (!m_liste.isArray() || m_zeile < 1 || m_zeile > int(m_zeilen.size()))
        return;
    // "&Verwerfen" in display mode only closes the entry: nothing shown is written back.
    if (V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern) {
        Variant& z = auftrag(m_zeile);
        // A row too short to hold the last run is left as it is, so no write goes past its end.
        if (z.isArray() && z.asArray().upperBound() >= DA::TatsächlicherLetzterZeitpunkt) {
            SafeArray& a = z.array();
            // Turned round again, as in the display: a ticked box (1) stores the lock flag as
            // false.
            a(DA::SperrKennzeichen) = Variant(m_aktiv->Value() != 1);
            a(DA::StartZeitpunkt) = zeitWert(m_text[1]->Text(), a.at(DA::StartZeitpunkt));
            a(DA::TatsächlicherLetzterZeitpunkt) = zeitWert(m_text[2]->Text(), a.at(DA::TatsächlicherLetzterZeitpunkt));
            a(DA::ZeitBerechnung) = Variant(m_text[3]->Text());
            // For a cut-off order the box is locked, and what is read here is the service
            // EintragBearbeiten selected for its key.
            a(DA::Service) = Variant(gewählt(m_service));
        }
        ZeileAnzeigen(m_zeile);
    }
    EintragLeeren();
}

// Needs display mode, a chosen partner, an open entry and a service. The server object starts the
// order as it is stored there, found by the partner's IK and the order's key.
void AbgrenzenTab::JetztAusführen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen || ui->comKennung->ListIndex() < 0 || m_service->ListIndex() <= 0
        || m_zeile < 1 || m_zeile > int(m_zeilen.size()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The list entry is cut at the first semicolon: "ab12 ; Nord" gives "AB12".
    const QString ik
        = ui->comKennung->List(ui->comKennung->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
    const QString kennung = text(element(auftrag(m_zeile), DA::Kennung));
    try {
        const ObjectRef o = D::ServerObjektErzeugen(
            m_seite == Partner ? QStringLiteral("KommunikationsPartner") : QStringLiteral("InhausPartner"));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = ") + D::SQLText(ik))});
        platform::automation::callMethod(o, QStringLiteral("DauerauftragSofortStarten"), {Variant(kennung)});
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    } catch (...) {
        // Qt stacks override cursors, so the one set above must also be taken off when a server
        // call fails. The error itself is passed on.
        QApplication::restoreOverrideCursor();
        throw;
    }
    // Taken off before the message, so that it does not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    framework::dialog::Meldung(QStringLiteral("Der Auftrag wurde in den Terminplan eingetragen!"));
}

// Switches the tab to editing. In the frames the service can be chosen freely; planning state,
// last run and running at once stay locked.
void AbgrenzenTab::Öffnen()
{
    m_ändern->setCaption(QStringLiteral("&Ändern"));
    m_übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    EintragFreigeben();
    for (const Rahmen& r : m_rahmen) {
        for (QWidget* w : std::initializer_list<QWidget*> {r.aktiv, r.start, r.zeit, r.service})
            w->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*> {r.eingeplant, r.letzter, r.jetzt})
            w->setEnabled(false);
    }
}

// Switches back to display. An entry still open is closed without being written to the list.
void AbgrenzenTab::Schließen()
{
    m_ändern->setCaption(QStringLiteral("&Anzeigen"));
    m_übernehmen->setCaption(QStringLiteral("&Verwerfen"));
    EintragLeeren();
    // Each compiling order can be run at once once it has a service: the configuration's as the
    // protocol's.
    for (const Rahmen& r : m_rahmen) {
        for (QWidget* w :
            std::initializer_list<QWidget*> {r.aktiv, r.start, r.letzter, r.zeit, r.service, r.eingeplant, r.jetzt})
            w->setEnabled(false);
        // Set after the loop above has locked everything. A partner must be chosen too, as a
        // service alone does not say whose order is to run.
        r.jetzt->setEnabled(r.service->ListIndex() > 0 && ui->comKennung->ListIndex() >= 0);
    }
}

// Works on the row fetched by its key and enters it again at the end; without that last step the
// changes would not reach m_liste. If the list has no such order, nothing is added. The last run
// is not read back, as its field is locked.
void AbgrenzenTab::rahmenAuslesen(const Rahmen& r)
{
    Variant zeile = DA::DauerauftragHolen(m_liste, QString::fromUtf8(r.kennung));
    if (!zeile.isArray() || zeile.asArray().upperBound() < DA::TatsächlicherLetzterZeitpunkt)
        return;
    SafeArray& a = zeile.array();
    a(DA::SperrKennzeichen) = Variant(r.aktiv->Value() != 1);
    // The start time as a point in time, not as the field's text; unset stays unset.
    a(DA::StartZeitpunkt) = zeitWert(r.start->Text(), a.at(DA::StartZeitpunkt));
    a(DA::ZeitBerechnung) = Variant(r.zeit->Text());
    a(DA::Service) = Variant(gewählt(r.service));
    DA::DauerauftragEintragen(m_liste, zeile);
}

// Gathers the frames and returns the whole list, including orders shown nowhere. Grid entries are
// in it only once EintragÜbernehmen has run; text still standing in an open entry is not
// collected.
Variant AbgrenzenTab::Auslesen()
{
    for (const Rahmen& r : m_rahmen)
        rahmenAuslesen(r);
    return m_liste;
}
