// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkassengruppe/kkg_modul.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/gruppe_werte.h"
#include "dialogs/partners/krankenkassengruppe/kkg_regeln.h"
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

#include <QEvent>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::ComboBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = Krankenkassengruppen;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;
using gruppenwerte::text;
using gruppenwerte::wahr;
using gruppenwerte::zahl;

namespace
{

// Joins the note lines on reading, and also splits the text of the duplicate message in Prüfen.
const QString CRLF = QStringLiteral("\r\n");
// Entry 0 of the three catalogue lists. The code relies on that place: an index of 0 or below
// means that no key is chosen.
const QString KeineZuordnung = QStringLiteral("<keine Zuordnung>");

/// The entries of a catalogue, each its key in upper case + "; " + its text, ordered by key.
QStringList katalog(const QString& name)
{
    QStringList e;
    try {
        // The entries hang on a catalogue number, so the name is first turned into that number.
        // SQLText makes the name a literal for the condition.
        const Variant nr
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition")),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(name))});
        // Number 0 means that no catalogue was found under this name. The second query is then
        // skipped and the caller gets an empty list.
        if (zahl(nr) == 0)
            return e;
        // The field list leaves slot 0 empty, so the key comes back in column 1 and the text in
        // column 2 of each row.
        const Variant zeilen
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag")),
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of(
                     {Variant(), Variant(QStringLiteral("Schlüssel")), Variant(QStringLiteral("Bezeichnung"))})),
                    Variant(QStringLiteral("WHERE KatalogNummer = ") + QString::number(zahl(nr))
                        + QStringLiteral(" ORDER BY Schlüssel"))});
        if (!zeilen.isArray())
            return e;
        // Rows count from 1, so an upper bound of 0 gives no pass. A row "a1", "Nord" becomes "A1;
        // Nord"; a row that is no array or has fewer than two columns is left out.
        for (qint32 r = 1; r <= zeilen.asArray().upperBound(); ++r) {
            const Variant z = zeilen.asArray().at(r);
            if (z.isArray() && z.asArray().upperBound() >= 2)
                e << text(z.asArray().at(1)).toUpper() + QStringLiteral("; ") + text(z.asArray().at(2));
        }
    } catch (const AutomationError& fehler) {
        // A catalogue the server does not know leaves the list with "<keine Zuordnung>".
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalog lesen"));
    }
    // After an error that was caught here, this holds the entries gathered before it, often none.
    return e;
}

/// Selects "<keine Zuordnung>", then the first later entry that begins with the key + ";".
int schlüsselWählen(ComboBox* box, const QString& schlüssel)
{
    box->setListIndex(0);
    // Catalogue keys are stored in upper case, so the wanted key is brought to the same form. The
    // ";" added to it keeps "AB" from matching "ABC; ...".
    const QString k = schlüssel.trimmed().toUpper();
    if (!k.isEmpty())
        for (int i = 1; i < box->ListCount(); ++i)
            if (box->List(i).toUpper().startsWith(k + QLatin1Char(';'))) {
                box->setListIndex(i);
                break;
            }
    // The result is the index really selected. It is 0 for an empty or unknown key, and Lesen
    // keeps it so that Schreiben can tell whether the user changed the choice.
    return box->ListIndex();
}

// Reverse of the entry format: "A1; Nord" gives "A1". Without a selection (-1) or with "<keine
// Zuordnung>" (0) the key is empty.
QString gewählterSchlüssel(const ComboBox* box)
{
    const int i = box->ListIndex();
    return i > 0 ? box->List(i).section(QLatin1Char(';'), 0, 0).trimmed() : QString();
}

void setzen(CheckBox* k, bool an)
{
    if (k)
        k->setValue(an ? 1 : 0);
}

// A missing box counts as not ticked, as does any value other than 1.
bool an(const CheckBox* k)
{
    return k && k->Value() == 1;
}

} // namespace

KrankenkassengruppenModul::KrankenkassengruppenModul(frmGruppe& form)
    : m_form(form)
{
    aufbauen();
}

KrankenkassengruppenModul::~KrankenkassengruppenModul() = default;

// Builds the frame in code on the form's tab. Each control gets a parent widget, so Qt deletes it
// with that parent and this class deletes nothing itself.
void KrankenkassengruppenModul::aufbauen()
{
    using platform::ui::Label;
    QWidget* seite = m_form.ui->tabVerwaltung;
    fraKostenträger = new platform::ui::Frame(seite);
    fraKostenträger->setObjectName(QStringLiteral("fraKostenträger"));
    fraKostenträger->setCaption(QStringLiteral("Krankenkassengruppe"));
    fraKostenträger->setGeometry(6, 430, 1148, 70);
    const auto liste = [&](const char* name, const char* beschriftung, int x, int breite) {
        auto* l = new Label(fraKostenträger);
        l->setCaption(QString::fromUtf8(beschriftung));
        l->setGeometry(x, 20, breite, 16);
        auto* c = new ComboBox(fraKostenträger);
        c->setObjectName(QString::fromUtf8(name));
        c->setStyle(2);
        // The list is 10 narrower than its column, which leaves the gap to the next one: x 10 and
        // width 240 give a list that ends at 240, and the next starts at 250.
        c->setGeometry(x, 37, breite - 10, 22);
        return c;
    };
    comKostenträgerArt = liste("comKostenträgerArt", "Kostenträger Art", 10, 240);
    comKostenträgerTyp = liste("comKostenträgerTyp", "Kostenträger Typ", 250, 240);
    comBundesland = liste("comBundesland", "Hauptsitz im Bundesland", 490, 250);
    const auto kasten = [&](const char* name, const char* beschriftung, int y) {
        auto* k = new CheckBox(fraKostenträger);
        k->setObjectName(QString::fromUtf8(name));
        k->setCaption(QString::fromUtf8(beschriftung));
        k->setGeometry(750, y, 290, 18);
        return k;
    };
    chkIsAnzeige = kasten("chkIsAnzeige", "in Auswahllisten anzeigen", 14);
    chkKeinePrüfungAufKVDaten = kasten("chkKeinePrüfungAufKVDaten", "Keine Prüfung auf KV-Daten (§301)", 32);
    chkNur1OPS301 = kasten("chkNur1OPS301", "Nur erste OPS aus FAB (§301)", 50);
    fraKostenträger->show();
    // The filter sees only later moves and resizes of the settings frame, so the position is also
    // worked out once right below. That replaces the top value 430 given above.
    m_form.ui->AnzeigeFrame_26->installEventFilter(this);
    rahmenAnordnen();
    // The fields start locked; Öffnen(true) releases them.
    felderAktiv(false);
}

void KrankenkassengruppenModul::felderAktiv(bool ein)
{
    for (QWidget* w : std::initializer_list<QWidget*> {comKostenträgerArt,
             comKostenträgerTyp,
             comBundesland,
             chkIsAnzeige,
             chkKeinePrüfungAufKVDaten,
             chkNur1OPS301})
        w->setEnabled(ein);
}

// Keeps the frame 4 below the settings frame and leaves its x as it is. With a settings frame at y
// 200 and height 150 it goes to y 354.
void KrankenkassengruppenModul::rahmenAnordnen()
{
    const QWidget* einstellungen = m_form.ui->AnzeigeFrame_26;
    fraKostenträger->move(fraKostenträger->x(), einstellungen->y() + einstellungen->height() + 4);
}

bool KrankenkassengruppenModul::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_form.ui->AnzeigeFrame_26
        && (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize))
        rahmenAnordnen();
    // The base class returns false, so the settings frame still receives the event after the frame
    // here has been moved.
    return QObject::eventFilter(objekt, ereignis);
}

// The order art, type, federal state is shared by the catalogue names in DialogStarten, the
// argument positions in Lesen and Schreiben, and the arrays m_schlüssel and m_schlüsselIndex. A
// change here needs the same change in all of them.
std::array<ComboBox*, 3> KrankenkassengruppenModul::kataloge() const
{
    return {comKostenträgerArt, comKostenträgerTyp, comBundesland};
}

kalVORITesGruppe::PartnerFlags KrankenkassengruppenModul::Flags(const QString& nb, const QString& na) const
{
    return K::Flags(nb, na);
}

bool KrankenkassengruppenModul::PartnerArtWählbar() const
{
    return K::PartnerArtSichtbar(
        D::KonfigWert(QStringLiteral("NutzerBereich")), D::KonfigWert(QStringLiteral("NutzArt")));
}

// The result can be null, which is why the callers test it before they touch a control.
dialogs::partners::ProduktionsaufnahmeFenster* KrankenkassengruppenModul::fenster(const char* name)
{
    return m_form.Aufnahmefenster().fenster(QString::fromUtf8(name));
}

// Collects the windows that exist, in the order of Fensternamen(); names without a window are
// skipped, so callers need no null test.
std::vector<dialogs::partners::ProduktionsaufnahmeFenster*> KrankenkassengruppenModul::alleFenster()
{
    std::vector<dialogs::partners::ProduktionsaufnahmeFenster*> f;
    for (const char* n : gruppenaufnahme::Fensternamen())
        if (auto* w = fenster(n))
            f.push_back(w);
    return f;
}

void KrankenkassengruppenModul::DialogStarten()
{
    // Marks that the hospital lists are being filled. It stays set until the default rows exist.
    m_form.m_einrichtungenLaden = true;
    auto* ui = m_form.ui.get();
    // The partner kind is offered from the start until the first group is read.
    ui->comExtern->setVisible(PartnerArtWählbar());
    ui->comExtern->setEnabled(PartnerArtWählbar());
    const std::array<const char*, 3> namen {"KTS_KOSTENTRÄGERART", "KTS_KOSTENTRÄGERTYP", "KTS_BUNDESLÄNDER"};
    for (size_t i = 0; i < namen.size(); ++i) {
        ComboBox* box = kataloge()[i];
        box->Clear();
        box->AddItem(KeineZuordnung);
        for (const QString& e : katalog(QString::fromUtf8(namen[i])))
            box->AddItem(e);
        box->setListIndex(0);
    }
    // The hospitals of every intake window, with their record numbers.
    try {
        gruppenaufnahme::EinrichtungenFüllen(m_form.Aufnahmefenster());
    } catch (const AutomationError&) {
        // The flag must not stay set when the filling fails, so it is cleared before the error
        // goes on to the caller.
        m_form.m_einrichtungenLaden = false;
        throw;
    }
    for (auto* f : alleFenster())
        f->Bearbeitbar(false);
    // Comes after the filling of the hospital lists, because the default rows are built from the
    // hospitals found in those windows.
    ProduktionsaufnahmeVorbelegen();
    m_form.m_einrichtungenLaden = false;
}

// Replaces the whole intake table with default rows for the Kennung on the screen at this moment
// and the hospitals of the windows. A caller that wants rows for a certain group must have set
// txtKennung before.
void KrankenkassengruppenModul::ProduktionsaufnahmeVorbelegen()
{
    const QStringList häuser = gruppenaufnahme::EinrichtungsIKs(m_form.Aufnahmefenster());
    m_form.ProduktionsaufnahmeTabelle() = K::Vorbelegung(
        m_form.ui->txtKennung->Text(), häuser, [this](const QString& g) { return m_form.GesetzesVorlageNummer(g); });
}

// Puts each window back to its first hospital. With merken false the Tag of the list is emptied
// first, before the index changes; with true it stays, which Schreiben uses so that the values on
// show are stored.
void KrankenkassengruppenModul::einrichtungenZurücksetzen(bool merken)
{
    for (auto* f : alleFenster()) {
        if (!merken)
            f->comEinrichtung->setTag(Variant(QString()));
        if (f->comEinrichtung->ListCount() > 0)
            f->comEinrichtung->setListIndex(0);
    }
}

void KrankenkassengruppenModul::Initialisieren()
{
    for (ComboBox* box : kataloge())
        if (box->ListCount() > 0)
            box->setListIndex(0);
    // Index 0 with an empty key matches the lists just reset. If the user chooses nothing,
    // Schreiben finds the index unchanged and sends the empty key.
    m_schlüssel = {};
    m_schlüsselIndex = {};
    chkIsAnzeige->setValue(1);
    // A new group starts with no flag of the group shown before.
    setzen(chkKeinePrüfungAufKVDaten, false);
    setzen(chkNur1OPS301, false);
    // The flag is set around the reset, as in DialogStarten, so that this change of the lists
    // counts as loading and not as a choice of the user.
    m_form.m_einrichtungenLaden = true;
    einrichtungenZurücksetzen(false);
    m_form.m_einrichtungenLaden = false;
    for (auto* f : alleFenster()) {
        setzen(f->chkDruckverfahren, false);
        setzen(f->chkProduktion, false);
        setzen(f->chkTestverfahren, false);
        f->txtProduktionAb->setText(QString());
        for (CheckBox* k :
            {f->chkKTIKErsetzen, f->chkKTIKErsetzenGV, f->chkIKZentrale, f->chkKOUBAbwarten, f->chkLEInUNB302})
            setzen(k, false);
    }
    // No answer mode has been read for a new group. Lesen treats values below 0 as outside the
    // list.
    m_rückmeldung = -1;
    ProduktionsaufnahmeVorbelegen();
}

void KrankenkassengruppenModul::Öffnen(bool ein)
{
    felderAktiv(ein);
    for (auto* f : alleFenster())
        f->Bearbeitbar(ein);
}

// Fetches the group through one server call that returns its values in the argument list, then
// spreads them over the form, the intake table, the frame here and the intake windows. Schreiben
// sends the same values back at other positions: from the catalogue keys on, each stands three
// places lower, for example 18 here and 15 there.
void KrankenkassengruppenModul::Lesen()
{
    auto* ui = m_form.ui.get();
    // Done before the intake table is replaced further down, so the switch of the lists takes
    // place while the table still belongs to the group shown before.
    einrichtungenZurücksetzen(false);
    platform::automation::Args a;
    // All 33 slots go in empty and by reference, because the results come back in them; the return
    // value of the call is not used.
    a.positional.assign(33, Variant());
    for (size_t i = 0; i < a.positional.size(); ++i)
        a.markByRef(i);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenkassenGruppeLesen"), platform::automation::InvokeKind::Method, a);
    const auto& p = a.positional;
    const auto felder = m_form.gruppenFelder();
    // Slot 0 is not a field: field 0 comes from p[1], field 1 from p[2]. The messages start at
    // p[13], so there is room for 12 fields.
    for (size_t i = 0; i < felder.size(); ++i)
        felder[i]->setText(text(p[i + 1]));
    if (ui->sstObjekt->currentWidget() == ui->tabNachrichten && p[13].isArray())
        framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
            ui->grdNachrichten, p[13], false, 0);
    // The stored intake rows of the group; hospitals and procedures without a row get the
    // default row, so that the windows can set them (they showed empty controls that stored
    // nothing).
    ProduktionsaufnahmeVorbelegen();
    // The defaults are set aside before the table is overwritten. If the server sends no rows, an
    // empty array (0 to -1) is completed, and the defaults alone supply the rows.
    const SafeArray vorgabe = m_form.ProduktionsaufnahmeTabelle();
    m_form.ProduktionsaufnahmeTabelle() = K::Ergänzen(p[23].isArray() ? p[23].asArray() : SafeArray(0, -1), vorgabe);
    ui->comExtern->setVisible(false);
    const std::array<size_t, 3> positionen {18, 19, 20};
    for (size_t i = 0; i < 3; ++i) {
        m_schlüssel[i] = text(p[positionen[i]]).trimmed();
        // A key that the catalogue lacks, say "99", selects index 0 while m_schlüssel still holds
        // "99". Schreiben needs both values to send it back unchanged.
        m_schlüsselIndex[i] = schlüsselWählen(kataloge()[i], m_schlüssel[i]);
    }
    // The notes.
    QStringList zeilen;
    // Note lines are numbered from 1; slot 0 is not read. Without an array the text is emptied and
    // the notes are hidden.
    if (p[32].isArray())
        for (qint32 i = 1; i <= p[32].asArray().upperBound(); ++i)
            zeilen << text(p[32].asArray().at(i));
    ui->txtHinweisText->setText(zeilen.join(CRLF));
    m_form.notizenZeigen(!zeilen.isEmpty());
    // The box shows the stored flag itself: the search lists the groups whose flag is set, and
    // "in Auswahllisten anzeigen" must mean just that (it was shown and stored negated).
    chkIsAnzeige->setValue(wahr(p[21]) ? 1 : 0);
    setzen(chkKeinePrüfungAufKVDaten, wahr(p[30]));
    setzen(chkNur1OPS301, wahr(p[31]));
    // The number itself is kept besides the check box, since the box only shows whether the mode
    // is 2 and cannot tell the other modes apart.
    m_rückmeldung = zahl(p[26]);
    if (auto* f = fenster("frm3011")) {
        setzen(f->chkKTIKErsetzen, wahr(p[22]));
        setzen(f->chkKOUBAbwarten, wahr(p[24]));
        setzen(f->chkIKZentrale, m_rückmeldung == 2);
    }
    if (auto* f = fenster("frmPKV"))
        setzen(f->chkKOUBAbwarten, wahr(p[24]));
    if (auto* f = fenster("frm302")) {
        setzen(f->chkLEInUNB302, wahr(p[25]));
        setzen(f->chkKTIKErsetzen, wahr(p[27]));
    }
    if (auto* f = fenster("frm105"))
        setzen(f->chkKTIKErsetzenGV, wahr(p[28]));
    if (auto* f = fenster("frm295"))
        setzen(f->chkKTIKErsetzenGV, wahr(p[29]));
    // The answer mode also goes to the in-house partner's list.
    if (m_form.flags.inhaus) {
        // With three list entries, 0 to 2 are accepted. A 5 brings the message, clears the
        // selection and is kept in the property "gespeichert"; a valid value empties that property
        // again, so no old number remains from another group.
        if (m_rückmeldung < 0 || m_rückmeldung >= ui->comKostenträgerRückmeldung->ListCount()) {
            Meldung(QStringLiteral("Falscher Wert für KostenträgerRückmeldung (") + QString::number(m_rückmeldung)
                + QStringLiteral(") in Tabelle Krankenkassengruppe!"));
            ui->comKostenträgerRückmeldung->setListIndex(-1);
            ui->comKostenträgerRückmeldung->setProperty("gespeichert", m_rückmeldung);
        } else {
            ui->comKostenträgerRückmeldung->setListIndex(m_rückmeldung);
            ui->comKostenträgerRückmeldung->setProperty("gespeichert", QVariant());
        }
    }
}

// Gathers the form, the frame here and the intake windows into one server call. The hospital lists
// are reset first, then the table is taken, and only after that are the arguments filled.
void KrankenkassengruppenModul::Schreiben()
{
    auto* ui = m_form.ui.get();
    // Each window stores the values shown for its hospital.
    einrichtungenZurücksetzen(true);
    const QString ik = ui->txtKennung->Text().trimmed();
    // Must be taken after the reset above, otherwise the values still on show in the windows would
    // be missing from it.
    SafeArray tabelle = m_form.ProduktionsaufnahmeTabelle();
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")) {
        // An insurer installation keeps no intake rows: it sends none and the stored rows stay.
        SafeArray leer(0, 0);
        // The array sent has only slot 0, copied from the present table if there is one. Rows
        // after slot 0 are therefore left out.
        leer(0) = tabelle.upperBound() >= 0 ? tabelle.at(0) : Variant();
        tabelle = leer;
    } else {
        // The Kennung may have been edited since the rows were made, so they are keyed to the
        // trimmed one now on the screen.
        K::NeuVerschlüsseln(tabelle, ik);
    }
    m_form.ProduktionsaufnahmeTabelle() = tabelle;
    auto* f3011 = fenster("frm3011");
    auto* f302 = fenster("frm302");
    auto* f105 = fenster("frm105");
    auto* f295 = fenster("frm295");
    // The new mode depends on the check box and on the mode read before, because the box alone
    // cannot express every mode. A missing window counts as not ticked.
    const qint32 rückmeldung = K::Rückmeldung(f3011 && an(f3011->chkIKZentrale), m_rückmeldung);
    if (m_form.flags.inhaus && rückmeldung < ui->comKostenträgerRückmeldung->ListCount())
        ui->comKostenträgerRückmeldung->setListIndex(rückmeldung);

    platform::automation::Args a;
    a.positional.assign(29, Variant());
    // Slot 0 is passed as an omitted argument, which differs from the empty values that fill the
    // other slots at first.
    a.positional[0] = Variant::missing();
    const auto felder = m_form.gruppenFelder();
    // Same shift as in Lesen: field 0 goes to slot 1. Slot 13 is set right after, so more than 12
    // fields would collide with it.
    for (size_t i = 0; i < felder.size(); ++i)
        a.positional[i + 1] = Variant(felder[i]->Text());
    a.positional[13] = Variant(QStringLiteral("KK"));
    // Only the second entry of comExtern gives true; the first entry and an empty selection give
    // false.
    a.positional[14] = Variant(ui->comExtern->ListIndex() == 1);
    const std::array<size_t, 3> positionen {15, 16, 17};
    for (size_t i = 0; i < 3; ++i) {
        ComboBox* box = kataloge()[i];
        // The key as read stays unless the user chose another entry, also a key the catalogue
        // no longer has.
        a.positional[positionen[i]]
            = Variant(box->ListIndex() == m_schlüsselIndex[i] ? m_schlüssel[i] : gewählterSchlüssel(box));
    }
    a.positional[18] = Variant(an(chkIsAnzeige));
    a.positional[19] = Variant(f3011 && an(f3011->chkKTIKErsetzen));
    a.positional[20] = Variant(tabelle);
    a.positional[21] = Variant(f3011 && an(f3011->chkKOUBAbwarten));
    a.positional[22] = Variant(f302 && an(f302->chkLEInUNB302));
    a.positional[23] = Variant(rückmeldung);
    a.positional[24] = Variant(f302 && an(f302->chkKTIKErsetzen));
    a.positional[25] = Variant(f105 && an(f105->chkKTIKErsetzenGV));
    a.positional[26] = Variant(f295 && an(f295->chkKTIKErsetzenGV));
    a.positional[27] = Variant(an(chkKeinePrüfungAufKVDaten));
    a.positional[28] = Variant(an(chkNur1OPS301));
    const QStringList zeilen = K::HinweisZeilen(ui->txtHinweisText->Text());
    if (zeilen.isEmpty()) {
        // The argument is named even without notes, so the server gets an explicit empty value.
        a.name(QStringLiteral("HinweisText"), Variant());
    } else {
        // Slot 0 stays unused to match the numbering in Lesen: two lines give bounds 0 to 2 with
        // the text in 1 and 2.
        SafeArray h(0, qint32(zeilen.size()));
        for (qint32 i = 0; i < qint32(zeilen.size()); ++i)
            h(i + 1) = Variant(zeilen[i]);
        a.name(QStringLiteral("HinweisText"), Variant(h));
    }
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenkassenGruppeSchreiben"), platform::automation::InvokeKind::Method, a);
    // Taken over only after the call has returned. If it throws, the mode as read stays the base
    // for the next attempt.
    m_rückmeldung = rückmeldung;
}

// Returns true only if the name fields, the production dates and the Kennung pass, in this order.
// The server is asked last, and only if the Kennung can be new.
bool KrankenkassengruppenModul::Prüfen()
{
    auto* ui = m_form.ui.get();
    const QString titel = QStringLiteral("Krankenkassengruppe prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString ik = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Institutkennung muß gefüllt sein!"),
        QStringLiteral("Der Krankenkassengruppenname muß gefüllt sein!"),
        titel);
    if (ik.isEmpty())
        return false;
    // A production date that is no date would not be stored: the save waits for it.
    for (auto* f : alleFenster())
        if (!f->EingabenGültig())
            return fehler(QStringLiteral("Im Fenster \"") + f->Caption()
                + QStringLiteral("\" ist \"Produktion ab Zeitpunkt\" kein gültiges Datum."));
    // A new group is looked up in any case, a changed one only if its Kennung differs from the
    // selected list entry. An unchanged Kennung would find the group's own record and block the
    // save.
    bool suchen = V::Bearbeitungsmodus == V::Anlegen;
    if (V::Bearbeitungsmodus == V::Ändern && ui->comKennung->ListIndex() >= 0)
        suchen = ui->comKennung->List(ui->comKennung->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed().toUpper()
            != ik;
    if (suchen) {
        const ObjectRef o = D::ServerObjektErzeugen(Klasse());
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = ") + D::SQLText(ik))});
        // EOF directly after opening means that no record has this IK; anything else means it is
        // taken.
        const bool vorhanden = !wahr(platform::automation::getProperty(o, QStringLiteral("EOF")));
        // The record set is closed before the result is judged, so it is closed on both ways out.
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        if (vorhanden)
            return fehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
    }
    return true;
}

// Gives the field name only if the communication flag is set and chkIsInaktive is not ticked;
// otherwise the string is empty.
QString KrankenkassengruppenModul::VorgabeUnsichtbar()
{
    if (!m_form.flags.kommunikation || m_form.ui->chkIsInaktive->Value() == 1)
        return {};
    return QStringLiteral("IsAnzeige");
}

// Adds the argument to a call that the caller has prepared. The test includes the ";" so that only
// the exact key "AOK" counts, not a longer one, and index 0 or no selection gives false.
void KrankenkassengruppenModul::PartnerErgänzen(platform::automation::Args& schreiben)
{
    // An AOK group's transfer partner is marked as such.
    schreiben.name(QStringLiteral("IsAOK"),
        Variant(comKostenträgerTyp->ListIndex() >= 1
            && comKostenträgerTyp->List(comKostenträgerTyp->ListIndex()).startsWith(QLatin1String("AOK;"))));
}
