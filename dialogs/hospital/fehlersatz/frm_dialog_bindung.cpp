// SPDX-License-Identifier: GPL-3.0-or-later
// The error record's references: the partner bindings of `GebundenAn`, the bound texts and the
// bound transfer file with its lights, the import of the bound text as a transfer file, the
// routing, and reading and writing the message.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fehlersatz/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_typen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/shape.h"

#include <QDateTime>
#include <QRegularExpression>

namespace fehlersatz
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using namespace information301::kurznamen;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

/// The partner classes a typed IK is searched in, in this order, with their key field.
struct Partnerklasse
{
    const char* klasse;
    // The field compared with the typed number; it is not called IK in every class.
    const char* schlüssel;
    // The number stored as the type in a `GebundenAn` entry, by which partnerklasse finds the row
    // again.
    qint32 objektTyp;
};
// The order decides when a number exists in more than one class: txtObjektIK_Change stops at the
// first hit.
constexpr Partnerklasse Partnerklassen[] = {{"Krankenhaus", "IK", 23},
    {"KrankenhausGruppe", "IK", 24},
    {"Krankenkasse", "IK", 25},
    {"KrankenkassenGruppe", "IK", 26},
    {"DAV", "Kennung", 13},
    {"RechenZentrum", "IK", 44}};

// Returns nullptr for types that are no partners, such as the long text (85) or the files (7 and
// 8) that also appear in `GebundenAn`. Callers use this to skip such entries.
const Partnerklasse* partnerklasse(qint32 objektTyp)
{
    for (const Partnerklasse& p : Partnerklassen)
        if (p.objektTyp == objektTyp)
            return &p;
    return nullptr;
}

// Turns a value without content, or an array, into an empty string instead of attempting a
// conversion.
QString text(const Variant& v)
{
    return v.isEmpty() || v.isNull() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Reading outside the bounds, or from something that is no array, gives an empty value. Calls can
// therefore be nested, as in element(element(antwort, 0), 2), without checking each level of a
// server answer.
Variant element(const Variant& feld, qint32 i)
{
    if (!feld.isArray())
        return {};
    const SafeArray& a = feld.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

// Anything that is not a whole number becomes 0: " 12 " gives 12, "12a" and a null value give 0.
// Callers therefore read 0 as "no number".
qint32 zahl(const Variant& v)
{
    bool ok = false;
    const qint32 n = text(v).trimmed().toInt(&ok);
    return ok ? n : 0;
}

/// The values of the fields of the one record the condition selects; empty when none.
QList<Variant> felderLesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    // Position 0 stays unused, so the field names start at 1, and the values are read back from 1
    // as well.
    std::vector<Variant> namen {Variant::missing()};
    for (const QString& f : felder)
        namen.emplace_back(f);
    const ObjectRef o = D::ServerObjektErzeugen(klasse, Variant(true));
    const Variant w = platform::automation::callMethod(
        o, QStringLiteral("FelderLesen"), {Variant(SafeArray::of(std::move(namen))), Variant(bedingung)});
    QList<Variant> r;
    // No array, or one without position 1, means that no record was found.
    if (!w.isArray() || w.asArray().upperBound() < 1)
        return r;
    for (qint32 i = 1; i <= qint32(felder.size()); ++i)
        r << element(w, i);
    // A record whose requested fields are all blank counts as not found, so callers need to test
    // only for an empty list.
    if (std::all_of(r.begin(), r.end(), [](const Variant& v) { return text(v).isEmpty(); }))
        r.clear();
    return r;
}

// Reads one field of the record with this number. It does not catch server errors; callers do so
// themselves or, like routingGruppe, leave it to the method that called them.
Variant feldLesen(const QString& klasse, const QString& feld, qint32 nummer)
{
    const ObjectRef o = D::ServerObjektErzeugen(klasse, Variant(true));
    return platform::automation::callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
}

/// The entries of `GebundenAn` from position 1 as (position, object type, number).
struct Bindung
{
    // The index in `GebundenAn`, not in the list returned by bindungen(). The two differ once
    // entries are skipped, and saving needs the real index.
    qint32 position;
    qint32 typ;
    qint32 nummer;
};
QList<Bindung> bindungen()
{
    QList<Bindung> r;
    const Variant& g = N::Kopf.GebundenAn;
    if (!g.isArray())
        return r;
    // Starts at 1 even if the array begins at 0, because position 0 holds a placeholder.
    for (qint32 i = std::max(1, g.asArray().lowerBound()); i <= g.asArray().upperBound(); ++i) {
        const Variant& e = g.asArray().at(i);
        if (!e.isArray())
            continue;
        // Type and number are the second and third element, counted from the entry's own lower
        // bound. With entries at 1 and 3 and a null at 2, the result holds positions 1 and 3.
        const qint32 unten = e.asArray().lowerBound();
        r.append({i, zahl(element(e, unten + 1)), zahl(element(e, unten + 2))});
    }
    return r;
}

/// The lines of a long text as read: an array of lines or one text.
QStringList textZeilen(const Variant& t)
{
    QStringList zeilen;
    if (t.isArray()) {
        const SafeArray& a = t.asArray();
        // Missing, null and empty entries are dropped and do not show up as blank lines.
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            if (!a.at(i).isMissing() && !a.at(i).isNull() && !a.at(i).isEmpty())
                zeilen << text(a.at(i));
        return zeilen;
    }
    QString s = text(t);
    // One closing line break is removed, so that "A" and "B", each ended by a break, give two
    // lines and not a third empty one.
    if (s.endsWith(CRLF))
        s.chop(2);
    // Splitting an empty string would yield one empty line; no lines are wanted.
    return s.isEmpty() ? QStringList() : s.split(CRLF);
}

} // namespace

// --- Bindings --------------------------------------------------------------------------------

void frmDialog::mnuNachrichtenbindung_Click()
{
    // The frame covers the lowest 71 pixels of the tab control. QRect::bottom() is the last row
    // inside, hence the + 1: with top 100 and height 400 it is 499, and the frame starts at 429.
    const QRect r = ui->sstBenutzer->geometry();
    const int höhe = 71;
    ui->fraNachrichtenbindung->setGeometry(r.left(), r.bottom() + 1 - höhe, r.width(), höhe);
    // Filled afresh at every opening, while still hidden; rows left over from a cancelled edit
    // disappear this way.
    BindungenAnzeigen();
    ui->fraNachrichtenbindung->setVisible(true);
    // Frame and tab control overlap, so the frame has to be brought to the front.
    ui->fraNachrichtenbindung->raise();
}

void frmDialog::BindungenAnzeigen()
{
    // The previous state is restored at the end rather than set to true, as the caller may have
    // switched events off itself. With events on, filling an IK box would start the search of
    // txtObjektIK_Change.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    for (int i = 0; i < 2; ++i) {
        // Both rows are reset before any is filled. The index "0" marks a row without an entry,
        // for which saving appends a new one.
        steuer<platform::ui::Label>(QStringLiteral("lblBindungsIndex"), i)->setCaption(QStringLiteral("0"));
        steuer<TextBox>(QStringLiteral("txtObjektIK"), i)->setText(QString());
        steuer<platform::ui::Label>(QStringLiteral("lblObjektTyp"), i)->setCaption(QString());
        steuer<platform::ui::Label>(QStringLiteral("lblObjektNr"), i)->setCaption(QStringLiteral("0"));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektName"), i)->setCaption(QString());
    }
    int zeile = 0;
    // Rows are filled in the order of `GebundenAn`, skipping entries that are no partners. With a
    // long text at position 1 and an insurer at position 2, the insurer appears in the first row
    // with index 2.
    for (const Bindung& b : bindungen()) {
        const Partnerklasse* p = partnerklasse(b.typ);
        if (!p)
            continue;
        steuer<platform::ui::Label>(QStringLiteral("lblBindungsIndex"), zeile)->setCaption(QString::number(b.position));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektTyp"), zeile)
            ->setCaption(framework::dialog::ObjektTypen::ObjektTypName(b.typ));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektNr"), zeile)->setCaption(QString::number(b.nummer));
        QList<Variant> w;
        try {
            // The class of the bound object decides which field is read as its key.
            w = felderLesen(QString::fromUtf8(p->klasse),
                {QString::fromUtf8(p->schlüssel), QStringLiteral("Name")},
                QStringLiteral("WHERE Nummer = ") + D::SQLZahl(b.nummer));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gebundenes Objekt lesen"));
            // After a failed read the row is shown as an unknown object. Type, number and index
            // are already set, so saving still writes the same binding back.
            w.clear();
        }
        steuer<TextBox>(QStringLiteral("txtObjektIK"), zeile)->setText(w.isEmpty() ? QString() : text(w[0]));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektName"), zeile)
            ->setCaption(w.isEmpty()
                    ? QStringLiteral("--  < Objekt ") + QString::number(b.nummer) + QStringLiteral(" unbekannt >")
                    : QStringLiteral("--  ") + text(w[1]));
        // The frame has two rows. Further partner bindings are not shown, and since saving touches
        // only the positions of the rows, they stay as they are.
        if (++zeile == 2)
            break;
    }
    EreignisseAktiv = aktiv;
}

void frmDialog::txtObjektIK_Change(int index)
{
    // Only what the user types starts a search, never a row filled by the program.
    if (!EreignisseAktiv)
        return;
    auto* box = steuer<TextBox>(QStringLiteral("txtObjektIK"), index);
    // The old partner is removed before the search, so an incomplete or unknown IK cannot be saved
    // with the previous partner's number. The binding index is kept: a new hit then replaces the
    // same entry of `GebundenAn`.
    steuer<platform::ui::Label>(QStringLiteral("lblObjektTyp"), index)->setCaption(QString());
    steuer<platform::ui::Label>(QStringLiteral("lblObjektNr"), index)->setCaption(QStringLiteral("0"));
    steuer<platform::ui::Label>(QStringLiteral("lblObjektName"), index)->setCaption(QString());
    // The handler runs on each change of the text; the server is asked only when exactly nine
    // digits are there.
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    const QString ik = box->Text();
    if (!neunZiffern.match(ik).hasMatch())
        return;
    for (const Partnerklasse& p : Partnerklassen) {
        QList<Variant> w;
        try {
            // The typed value goes through SQLText to become a literal of the condition. The key
            // field differs by class: for "DAV" it is Kennung.
            w = felderLesen(QString::fromUtf8(p.klasse),
                {QStringLiteral("Nummer"), QStringLiteral("Name")},
                QStringLiteral("WHERE ") + QString::fromUtf8(p.schlüssel) + QStringLiteral(" = ") + D::SQLText(ik));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Partner zur IK lesen"));
            // A class that cannot be read does not end the search; the remaining ones are still
            // tried.
            continue;
        }
        // No hit in this class, or a record without a usable number: go on with the next.
        if (w.isEmpty() || zahl(w[0]) <= 0)
            continue;
        steuer<platform::ui::Label>(QStringLiteral("lblObjektTyp"), index)
            ->setCaption(framework::dialog::ObjektTypen::ObjektTypName(p.objektTyp));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektNr"), index)->setCaption(QString::number(zahl(w[0])));
        steuer<platform::ui::Label>(QStringLiteral("lblObjektName"), index)
            ->setCaption(QStringLiteral("--  ") + text(w[1]));
        // First hit wins. A number found as a hospital is not looked up among the insurers any
        // more.
        return;
    }
}

void frmDialog::cmdNachrichtenbindungSpeichern_Click()
{
    // The placeholder takes the first position, so that the first appended entry does not land on
    // position 0, which bindungen() ignores and the index label uses for "none".
    if (!N::Kopf.GebundenAn.isArray())
        N::Kopf.GebundenAn = Variant(SafeArray::of({Variant::null()}));
    for (int i = 0; i < 2; ++i) {
        const qint32 nummer = steuer<platform::ui::Label>(QStringLiteral("lblObjektNr"), i)->Caption().toInt();
        // A row without a partner is skipped; its entry in `GebundenAn`, if it has one, stays
        // unchanged.
        if (nummer == 0)
            continue;
        auto* index = steuer<platform::ui::Label>(QStringLiteral("lblBindungsIndex"), i);
        qint32 position = index->Caption().toInt();
        SafeArray& g = N::Kopf.GebundenAn.array();
        // A new row has index 0; an index beyond the end no longer fits the array. In both cases a
        // fresh entry is appended.
        if (position <= 0 || position > g.upperBound()) {
            g.append(Variant(SafeArray::of({Variant(QString()), Variant(0), Variant(0)})));
            position = g.upperBound();
            // The new position is written back to the label, so saving a second time updates this
            // entry instead of appending another.
            index->setCaption(QString::number(position));
        }
        // The row keeps its type only as the displayed name, so the name is turned back into the
        // number here, the reverse of ObjektTypName.
        const qint32 typ = framework::dialog::ObjektTypen::ObjektTypNummer(
            steuer<platform::ui::Label>(QStringLiteral("lblObjektTyp"), i)->Caption());
        Variant eintrag = g.at(position);
        // An entry at this position that is no array is replaced by a complete one, as the type
        // and number need their places.
        if (!eintrag.isArray())
            eintrag = Variant(SafeArray::of({Variant(QString()), Variant(0), Variant(0)}));
        const qint32 unten = eintrag.asArray().lowerBound();
        // Just the type and the number are overwritten; the first element of an existing entry is
        // kept.
        eintrag.array().set(unten + 1, Variant(typ));
        eintrag.array().set(unten + 2, Variant(nummer));
        g.set(position, eintrag);
    }
}

// --- Bound texts and files -------------------------------------------------------------------

void frmDialog::gebundeneObjekteAnzeigen()
{
    // Collects the lines of all bound long texts into one text. Along the way the name of the
    // import procedure is picked up from a bound transfer file.
    QStringList zeilen;
    for (const Bindung& b : bindungen()) {
        // The try block lies inside the loop, so one unreadable object does not keep the others
        // from being shown.
        try {
            if (b.typ == 85) {
                zeilen << textZeilen(D::LangtextLesen(Variant(b.nummer)));
            } else if (b.typ == 8) {
                // Two steps lead to the name: the file record gives the procedure's number, and
                // the procedure record its name. If several transfer files are bound, the last one
                // read decides.
                const qint32 verfahren
                    = zahl(feldLesen(QStringLiteral("DateiKomPartner"), QStringLiteral("VerfahrenNr"), b.nummer));
                BindungsdateiVerfahren
                    = text(feldLesen(QStringLiteral("Verfahren"), QStringLiteral("Name"), verfahren));
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A bound object that cannot be read shows nothing.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gebundenes Objekt lesen"));
        }
    }
    // Set in any case, so a message without bound texts empties the box.
    ui->txtTexte->setText(zeilen.join(CRLF));
}

void frmDialog::txtTexte_DblClick()
{
    // The program's own viewer: the text never goes to a file others could read.
    framework::base::kalVORITesDebug::WertAnzeigen(
        Variant(ui->txtTexte->Text()), Variant(QStringLiteral("Gebundenertext")));
}

void frmDialog::dateienMitBindungen()
{
    const Variant& einheiten = N::Kopf.VersandEinheiten;
    // Starts from the message's own shipping units or, if there are none, from a single
    // placeholder. Bound files are then appended behind them and never take the first position.
    Variant liste = einheiten.isArray() && einheiten.asArray().upperBound() >= einheiten.asArray().lowerBound()
        ? einheiten
        : Variant(SafeArray::of({Variant(QString())}));
    for (const Bindung& b : bindungen()) {
        // Type 7 is read from DateiInhausPartner and type 8 from DateiKomPartner; other bindings
        // are no files.
        if (b.typ != 7 && b.typ != 8)
            continue;
        qint32 typ = 0;
        try {
            typ = zahl(feldLesen(b.typ == 7 ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"),
                QStringLiteral("VersandEinheitsTyp"),
                b.nummer));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstyp lesen"));
            // A file whose unit type cannot be read is left out of the list.
            continue;
        }
        // Element 1 carries the unit type and element 2 the file's number; the remaining elements
        // only fill the entry up to its eight places.
        liste.array().append(Variant(SafeArray::of({Variant(QString()),
            Variant(typ),
            Variant(b.nummer),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(0),
            Variant(SafeArray::of({Variant(QString())}))})));
    }
    N::VersandEinheitenKopie = liste;
}

std::array<qint32, 4> frmDialog::BindungsdateiAmpel(const QString& s, const QString& richtung)
{
    // Red is in the low byte, so 255 is red and 65535, red plus green, is yellow. X is the colour
    // VersendeStatusEintragen_FürBindungsdateien uses for a row without a file number.
    constexpr qint32 G = 65280, Y = 65535, R = 255, X = qint32(0x8000000F);
    struct Zeile
    {
        std::initializer_list<const char*> status;
        std::array<qint32, 4> farben;
    };
    // One row per light pattern. The comparison is exact and distinguishes upper and lower case:
    // "P" gives green, green, yellow, red, while "p" is not listed.
    static const Zeile tabelle[] = {{{"O", "B", "I", "G"}, {G, G, G, G}},
        {{"P", "n"}, {G, G, Y, R}},
        {{"U"}, {G, G, Y, Y}},
        {{"Q", "k"}, {G, G, G, Y}},
        {{"S", "E"}, {G, G, R, R}},
        {{"v", "V", "f", "F"}, {G, Y, R, R}},
        {{"A", "C", "R", "W"}, {G, R, R, R}},
        {{"m", "M", "y", "Y", "T", "´j", "ß", "z", "H"}, {Y, R, R, R}},
        {{"L"}, {X, X, X, X}}};
    // The one status that also depends on the direction, so it is handled before the table: "X"
    // with direction "S" looks like "P", with another direction like "M".
    if (s == QLatin1String("X"))
        return richtung == QLatin1String("S") ? std::array<qint32, 4> {G, G, Y, R} : std::array<qint32, 4> {Y, R, R, R};
    for (const Zeile& z : tabelle)
        for (const char* st : z.status)
            if (s == QString::fromUtf8(st))
                return z.farben;
    // An unknown or empty status shows four red lights.
    return {R, R, R, R};
}

void frmDialog::VersendeStatusEintragen_FürBindungsdateien()
{
    platform::ui::Shape* lichter[4];
    for (int i = 0; i < 4; ++i)
        lichter[i] = steuer<platform::ui::Shape>(QStringLiteral("shpVerarbeitung"), i);
    bool ok = false;
    // Column 0 of the selected row holds the file number. If it is no number, no server call is
    // made and the lights get the neutral colour.
    const qint32 nummer = ui->grdDateien->TextMatrix(ui->grdDateien->Row(), 0).trimmed().toInt(&ok);
    std::array<qint32, 4> farben {qint32(0x8000000F), qint32(0x8000000F), qint32(0x8000000F), qint32(0x8000000F)};
    if (ok) {
        QString status;
        QString richtung;
        try {
            status = text(feldLesen(QStringLiteral("DateiKomPartner"), QStringLiteral("StatusVerarbeitung"), nummer));
            richtung = text(feldLesen(QStringLiteral("DateiKomPartner"), QStringLiteral("Richtung"), nummer));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Status der Bindungsdatei lesen"));
            // An empty status leads to four red lights, so a failed read looks different from a
            // row without a file.
            status.clear();
        }
        farben = BindungsdateiAmpel(status, richtung);
    }
    for (int i = 0; i < 4; ++i)
        if (lichter[i])
            lichter[i]->setFillColor(farben[size_t(i)]);
}

void frmDialog::grdDateien_Click()
{
    // Selecting a row while the program fills the grid must not start server calls.
    if (!EreignisseAktiv)
        return;
    const int zeile = ui->grdDateien->Row();
    // Without a list the limit is 0, and the row goes to the lookup by file number.
    const int letzte = N::VersandEinheitenKopie.isArray() ? N::VersandEinheitenKopie.asArray().upperBound() : 0;
    // Rows before the last index take their lights from the list; the last index and anything
    // beyond read the status by file number. With an upper bound of 3, rows 1 and 2 use the list
    // and row 3 the lookup.
    if (zeile < letzte)
        L::VerarbeitungsAmpel(N::VersandEinheitenKopie,
            zeile,
            ui->shpVerarbeitung_0,
            ui->shpVerarbeitung_1,
            ui->shpVerarbeitung_2,
            ui->shpVerarbeitung_3);
    else
        VersendeStatusEintragen_FürBindungsdateien();
}

// --- Import of the bound text ----------------------------------------------------------------

void frmDialog::cmdFehlerEinlesen_Click()
{
    // One try block spans the import, the update of the messages and the closing question; a
    // server error at any point ends in the abort message below.
    try {
        const QString mandant = L::PartnerIKPrüfen(ui->txtAbsenderIK->Text(), ui->txtEmpfängerIK->Text());
        // The server reads the whole file and stores it, with its messages, in one step once its
        // last message is read: a refused or broken file leaves nothing behind.
        // A text that begins with a byte-order mark is read without it.
        const QString datei = framework::base::DateiAusgabe::OhneBom(ui->txtTexte->Text());
        Args a {Variant(ui->chkTestnachricht->Value() == 1), Variant(true), Variant(datei), Variant(0)};
        // Argument 3, counted from 0, is the file number. The server returns it through this
        // argument, so it is read from `a` after the call and not from the answer.
        a.markByRef(3);
        a.name(QStringLiteral("Verfahren"), Variant(BindungsdateiVerfahren));
        a.name(QStringLiteral("MandantenIK"), Variant(mandant));
        Variant antwort = platform::automation::invoke(D::Sitzung, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        qint32 dateiNr = zahl(a.positional[3]);
        // Row 0 of the answer describes the file as a whole. Its element 2 is the count of
        // messages or, when refused, a negative code; the first value is kept, as `antwort` is
        // overwritten in the loop.
        const qint32 anzahl = zahl(element(element(antwort, 0), 2));
        QStringList fehlerTexte;
        // Rows from 1 on can carry an error text in element 5. The same text from several messages
        // or rounds is listed once.
        auto fehlerSammeln = [&fehlerTexte](const Variant& ant) {
            if (!ant.isArray())
                return;
            for (qint32 i = 1; i <= ant.asArray().upperBound(); ++i)
                if (const QString t = text(element(ant.asArray().at(i), 5)); !t.isEmpty() && !fehlerTexte.contains(t))
                    fehlerTexte << t;
        };
        fehlerSammeln(antwort);
        // Calls again as long as element 1 of row 0 is true. The round limit ends the loop even if
        // that never changes: with 3 messages, at most 4 further calls are made. A refusal or an
        // empty file has no positive count and skips the loop.
        for (int runde = 0;
             anzahl > 0 && platform::automation::toBoolean(element(element(antwort, 0), 1)) && runde <= anzahl;
             ++runde) {
            // Follow-up calls send no text; the file number from the previous answer says which
            // import goes on.
            Args weiter {
                Variant(ui->chkTestnachricht->Value() == 1), Variant(true), Variant(QString()), Variant(dateiNr)};
            weiter.markByRef(3);
            weiter.name(QStringLiteral("Verfahren"), Variant(BindungsdateiVerfahren));
            weiter.name(QStringLiteral("MandantenIK"), Variant(mandant));
            antwort = platform::automation::invoke(D::Sitzung, QStringLiteral("Einlesen"), InvokeKind::Method, weiter);
            // The number may change with each answer, so the latest one is passed to the next
            // round and used afterwards.
            dateiNr = zahl(weiter.positional[3]);
            fehlerSammeln(antwort);
        }
        // A stored file answers its last number negative; a number without it was not kept.
        if (zahl(element(element(antwort, 0), 2)) >= 0)
            dateiNr = 0;
        // zahl() gives 0 for an answer without a number, so an answer that says nothing also
        // counts as not stored.
        if (dateiNr == 0) {
            // The refusal names its cause: the answer's code alone told the user nothing.
            // A foreign sender and an unreadable file are worded as what they are, not as a missing
            // right.
            QString ursache;
            // Tested first, because with an empty text the server's code would describe the
            // consequence and not the cause.
            if (datei.trimmed().isEmpty())
                ursache = QStringLiteral("Es ist kein Text zum Einlesen vorhanden.");
            else if (anzahl == -1)
                ursache = QStringLiteral("Keine Berechtigung zum Einlesen dieser Datei.");
            else if (anzahl == -2)
                ursache = QStringLiteral("Zu der Datei ist kein Verfahren ermittelbar.");
            else if (anzahl == -3)
                ursache = QStringLiteral("Der Absender der Datei ist nicht der Mandant ") + mandant + QLatin1Char('.');
            else if (anzahl == 0 && !fehlerTexte.isEmpty())
                ursache = QStringLiteral("Die Datei ist nicht lesbar.");
            else if (anzahl == 0)
                ursache = QStringLiteral("Die Datei enthält keine Nachricht.");
            else
                ursache = QStringLiteral("Die Datei wurde nicht gespeichert.");
            // The server's own error texts follow the general cause, each on its own line.
            if (!fehlerTexte.isEmpty())
                ursache += CRLF + fehlerTexte.join(CRLF);
            framework::dialog::Meldung(QStringLiteral("Einlesen war nicht möglich!") + CRLF + CRLF
                    + QStringLiteral("Fehlermeldung: ") + ursache,
                K::NurOK | K::Kritisch);
            // Nothing was stored, so there are no assignments to read and no messages to update.
            return;
        }
        // The messages of the new file, from its assignments.
        const Variant nachrichten = platform::automation::callMethod(
            D::ServerObjektErzeugen(QStringLiteral("NachrichtenZuordnung"), Variant(true)),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nachricht"))})),
                Variant(QStringLiteral("WHERE DateiNr = ") + D::SQLZahl(dateiNr))});
        // One server object serves all messages of the loop; each call names its message by
        // number.
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        if (nachrichten.isArray())
            for (qint32 i = std::max(1, nachrichten.asArray().lowerBound()); i <= nachrichten.asArray().upperBound();
                 ++i) {
                // Column 1 is the message number, as position 0 of the requested fields is left
                // out.
                const qint32 nr = zahl(element(nachrichten.asArray().at(i), 1));
                if (nr <= 0)
                    continue;
                Args lesen;
                lesen.name(QStringLiteral("Nummer"), Variant(nr));
                // Passed by reference so that the server can return the error list. It is the
                // second named argument and is read below as named[1]; a name inserted before it
                // would shift that index.
                lesen.name(QStringLiteral("Fehler"), Variant(), true);
                platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
                const Variant& fehler = lesen.named[1].value;
                // An array that holds nothing from position 1 on counts as free of errors.
                const bool mitFehlern = fehler.isArray() && fehler.asArray().upperBound() >= 1;
                Args schreiben;
                schreiben.name(QStringLiteral("Nummer"), Variant(nr));
                // A message without errors is addressed to the hospital; one with errors gets an
                // empty recipient. The origin is the insurer in both cases.
                schreiben.name(QStringLiteral("Empfänger"), Variant(mitFehlern ? QString() : QStringLiteral("KH")));
                schreiben.name(QStringLiteral("Herkunft"), Variant(QStringLiteral("KK")));
                platform::automation::invoke(
                    nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
            }
        const qint32 antwortJa = framework::dialog::Meldung(
            QStringLiteral("Einlesen war erfolgreich!") + CRLF + CRLF + QStringLiteral("Datei anzeigen?"),
            K::JaNein | K::Frage);
        // The dialog depends on whose installation this is: an insurer's user area opens
        // "DateiKH", others open "DateiKK". The new file's number goes along as start parameter.
        if (antwortJa == framework::dialog::Antwort::Ja)
            D::DialogAufrufen(D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")
                    ? QStringLiteral("DateiKH")
                    : QStringLiteral("DateiKK"),
                0,
                QStringLiteral(" -P:") + QString::number(dateiNr));
    } catch (const platform::automation::AutomationError& e) {
        framework::dialog::Meldung(QStringLiteral("Einlesen wurde abgebrochen!") + CRLF + CRLF
                + QStringLiteral("Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description()
                + CRLF + CRLF + QStringLiteral("Hinweis:") + CRLF
                + QStringLiteral("Zurzeit ist das Einlesen über CORBA unter der KTSProxy.net nicht möglich!"),
            K::NurOK | K::Kritisch);
    }
}

// --- Routing ---------------------------------------------------------------------------------

qint32 frmDialog::routingGruppe(bool& gefunden) const
{
    // Reports through `gefunden` whether a usable group exists, so the caller need not interpret
    // the returned number.
    gefunden = false;
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
    // The partner sought is the opposite side: an insurer installation looks for a bound hospital
    // (23), others for an insurer (25).
    const qint32 gesucht = kk ? 23 : 25;
    for (const Bindung& b : bindungen()) {
        if (b.typ != gesucht)
            continue;
        // The group's field depends on the side and, for insurers, on the payer kind: private
        // messages read "KrankenkassengruppePKV".
        const QString feld = kk
            ? QStringLiteral("KrankenhausGruppeSendenKH")
            : QStringLiteral("Krankenkassengruppe") + (S301::PKVNachricht ? QStringLiteral("PKV") : QString());
        const qint32 gruppe
            = zahl(feldLesen(kk ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"), feld, b.nummer));
        // The first partner of the sought type decides. If it has no group, later bindings are not
        // tried.
        gefunden = gruppe > 0;
        return gruppe;
    }
    return 0;
}

void frmDialog::RoutingErmitteln()
{
    // Private or not is judged by the type code in the header, and this selects the legal basis
    // for the routing.
    const bool privat = S301::PrivaterTyp(N::Kopf.NachrichtenKennung);
    const qint32 gesetz
        = N::GesetzesVorlageNummer(privat ? QStringLiteral("PKV 301") : QStringLiteral("§301 Abs 1 SGB V"));
    try {
        Variant bezug;
        // An insurer case takes precedence: the routing then refers to the group stored with the
        // case. Only without one is the group derived from the bound partner.
        if (N::Kopf.FallNrKK > 0) {
            bezug = Variant(SafeArray::of({Variant(QStringLiteral("FallKK")),
                Variant(QStringLiteral("IKKrankenkassenGruppe")),
                Variant(N::Kopf.FallNrKK)}));
        } else {
            bool gefunden = false;
            const qint32 gruppe = routingGruppe(gefunden);
            // Without a case and without a group there is nothing to route by; the display stays
            // as it was.
            if (!gefunden)
                return;
            const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
            // Same three-part form as for the case: class, field and record number.
            bezug = Variant(SafeArray::of(
                {Variant(kk ? QStringLiteral("KrankenhausGruppe") : QStringLiteral("KrankenkassenGruppe")),
                    Variant(QStringLiteral("IK")),
                    Variant(gruppe)}));
        }
        Variant code(QStringLiteral("00"));
        N::RoutingErmitteln(
            gesetz, code, ui->txtAbsenderIK->Text(), ui->txtEmpfängerIK->Text(), Variant::missing(), bezug);
    } catch (const platform::automation::AutomationError& fehler) {
        // The labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

// --- Read and write --------------------------------------------------------------------------

void frmDialog::ObjektLesen()
{
    // Reads the message into the header first; everything below takes its values from there.
    Nachrichtenformular::ObjektLesen();
    ui->cmdFallKH->setEnabled(N::Kopf.FallNr > 0);
    ui->cmdFallKK->setEnabled(N::Kopf.FallNrKK > 0);
    // Type code, variant, recipient and origin are remembered because the header is overwritten
    // for a new message; nachrichtKopfVorbelegen takes the variant, recipient and origin from
    // here.
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    GelesenerEmpfänger = N::Kopf.Empfänger;
    GeleseneHerkunft = N::Kopf.Herkunft;
    S301::PKVAnzeigeEinstellen();
    // Runs after the header is read, as it combines its shipping units with the files in
    // `GebundenAn`; grdDateien_Click later works on the resulting list.
    dateienMitBindungen();
    BindungenAnzeigen();
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // The message date is set once, on creation; saving an existing message keeps its date.
    if (anlegen)
        N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    // Calls the template's version directly, whereas ObjektLesen goes through the section 301
    // form.
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

} // namespace fehlersatz
