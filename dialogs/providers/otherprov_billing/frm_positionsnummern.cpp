// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing/frm_positionsnummern.h"

#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/formular_bau.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QDate>
#include <QPointer>

namespace otherprovbilling
{

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace S = section302::Segmente;

namespace
{

// Points to the builder created last. Being a QPointer it turns null by itself when that form is
// destroyed, so instanz and neu never touch a dangling pointer.
QPointer<frmPositionsNummern> g_bauer;

// Indexed by the factor type 0 to 3 that FaktorTyp returns, so the order of the letters must
// follow the optTypFaktor buttons: type 2 is written as U. KatalogEintragLesen maps the letters
// back to the same types.
const char* const kTypBuchstaben = "AKUD";

// Builds the field list passed to the server objects. The names count from 1, so the result rows,
// also read from column 1, line up with them.
Variant feldListe(std::initializer_list<const char*> namen)
{
    // The empty first element fills index 0; without it every name would move down by one place.
    std::vector<Variant> l {Variant()};
    for (const char* n : namen)
        l.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(l)));
}

// Reads one field of one record as trimmed text. A null or empty value and a failed call all give
// an empty string; the failure is also reported to the user. Callers that need a number turn the
// empty text into 0 with toInt.
QString feldLesen(const char* klasse, const char* feld, const QString& bedingung)
{
    try {
        const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)), Variant(bedingung)});
        return v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v).trimmed();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld lesen"));
        return {};
    }
}

/// The entries of a catalogue by number: rows of the fields.
QList<QStringList> katalogEinträge(qint32 nummer, std::initializer_list<const char*> felder)
{
    QList<QStringList> zeilen;
    try {
        const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag")),
            QStringLiteral("RecordSetLesen"),
            {feldListe(felder), Variant(QStringLiteral("WHERE KatalogNummer = ") + D::SQLZahl(nummer))});
        // A result that is no array leaves the list empty. Rows and columns count from 1 here,
        // while the lists handed back count from 0: the first field asked for is value(0) of a
        // row.
        if (v.isArray())
            for (qint32 r = 1; r <= v.asArray().upperBound(); ++r) {
                QStringList z;
                const Variant& zeile = v.asArray().at(r);
                for (qint32 c = 1; c <= qint32(felder.size()); ++c)
                    z << S::Text(zeile, c);
                zeilen << z;
            }
    } catch (const platform::automation::AutomationError& fehler) {
        // An unreadable catalogue gives no entries.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalog lesen"));
    }
    return zeilen;
}

} // namespace

// Creates the controls and registers this form as the current builder. No voucher data is read
// yet; that happens in Form_Load, when the controls exist and can be found by name.
frmPositionsNummern::frmPositionsNummern(ErfassungSLLA* beleg)
    : m_beleg(beleg)
{
    setObjectName(QStringLiteral("frmAbrechnungsPositionsNummern"));
    setWindowTitle(QStringLiteral("Abrechnungspositionsnummern"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    aufbauen();
    g_bauer = this;
}

frmPositionsNummern::~frmPositionsNummern() = default;

// Gives the builder only while it is loaded. One that exists but has been unloaded counts as none
// and gives nullptr.
frmPositionsNummern* frmPositionsNummern::instanz()
{
    return g_bauer && g_bauer->isLoaded() ? g_bauer.data() : nullptr;
}

// Replaces the current builder with a new one for the given voucher. The old one is looked up
// without asking whether it is loaded, and is unloaded before the constructor overwrites g_bauer,
// which would lose the only pointer to it held here.
frmPositionsNummern* frmPositionsNummern::neu(ErfassungSLLA* beleg)
{
    if (frmPositionsNummern* alt = g_bauer.data())
        platform::ui::Unload(alt);
    return new frmPositionsNummern(beleg);
}

// Finds a control by its name, which is how all methods here reach their controls. A negative
// index means a single control; from 0 on it picks an element of a control array. The result is
// nullptr when the name is unknown, and many callers use it unchecked, so renaming a control means
// changing its name in all these places.
QWidget* frmPositionsNummern::steuer(const QString& name, int index) const
{
    return qobject_cast<QWidget*>(
        platform::ui::findControl(this, index < 0 ? name : platform::ui::arrayElementName(name, index)));
}

TextBox* frmPositionsNummern::feld(const QString& name, int index) const
{
    return qobject_cast<TextBox*>(steuer(name, index));
}

platform::ui::ComboBox* frmPositionsNummern::combo(const QString& name) const
{
    return qobject_cast<platform::ui::ComboBox*>(steuer(name));
}

// Lays out the whole form in code. The frames and lists for the kinds of service come from the
// table LeistungsArten, so a new kind or number part is added there. The fixed names used for the
// connections below must exist in that table or in this method, because connecting needs the
// finished control.
void frmPositionsNummern::aufbauen()
{
    using namespace bau;
    QWidget* f = fläche(this, 1080, 500);
    auto* arten = rahmen(f, QStringLiteral("frmArtLE"), QStringLiteral("Art der Leistungserbringung"), 8, 8, 640, 250);
    // The position in LeistungsArten is at once the index of the option button, the argument of
    // LeistungserbringerArtWählen and the value stored in LeistungserbringerArt and in the
    // voucher. Reordering the table would therefore change the meaning of stored positions.
    for (int a = 0; a < LeistungsArten().size(); ++a) {
        auto* o = option(
            arten, name("optLEArt", a), QString::fromUtf8(LeistungsArten().at(a).option), 10, 22 + a * 28, 622);
        o->setMinimumHeight(26);
        o->resize(622, 26);
        connect(o, &platform::ui::OptionButton::Click, this, [this, a] { LeistungserbringerArtWählen(a); });
    }
    for (const LeistungsArt& art : LeistungsArten()) {
        // The frames of all kinds lie at the same place and start hidden;
        // LeistungserbringerArtWählen shows the one that is chosen.
        auto* r = rahmen(f, QString::fromUtf8(art.rahmen), QString::fromUtf8(art.rahmenTitel), 656, 8, 416, 250);
        r->setVisible(false);
        int y = 24;
        for (const NummernTeil& t : art.teile) {
            // An empty caption gives no label, but the row keeps its height, so the lists stay at
            // y = 44, 98, 152 and so on. A label takes its name from its list: cmbHeilmLeistung
            // gets lblHeilmLeistung.
            if (*t.beschriftung)
                label(r,
                    QStringLiteral("lbl") + QString::fromUtf8(t.combo).mid(3),
                    QString::fromUtf8(t.beschriftung),
                    10,
                    y,
                    396);
            bau::combo(r, QString::fromUtf8(t.combo), 10, y + 20, 396);
            y += 54;
        }
    }
    // These three lists depend on each other: a click in the first fills the second, a click in
    // the second fills the third, and a click in the third looks up the finished number in the
    // catalogue.
    connect(combo(QStringLiteral("cmbHeilmArtLeistungsErbringer")), &platform::ui::ComboBox::Click, this, [this] {
        HeilmArtGeklickt();
    });
    connect(combo(QStringLiteral("cmbHeilmLeistungsArt")), &platform::ui::ComboBox::Click, this, [this] {
        HeilmLeistungsArtGeklickt();
    });
    connect(combo(QStringLiteral("cmbHeilmLeistung")), &platform::ui::ComboBox::Click, this, [this] {
        HeilmLeistungGeklickt();
    });

    label(f, QStringLiteral("lblZusatzText"), QStringLiteral("Beschreibung der Leistung"), 8, 268, 300);
    bau::text(f, QStringLiteral("txtZusatzText"), 8, 288, 1064, 22, 70);

    auto* faktor = rahmen(f, QStringLiteral("frmFaktor"), QStringLiteral("Anzahl"), 8, 320, 420, 130);
    label(faktor, QStringLiteral("lblTyp"), QStringLiteral("Typ"), 10, 22, 30);
    // The position in this array is the factor type used throughout: 0 count, 1 kilometres, 2 time
    // from and to, 3 duration. It is also the value stored in txtTypFaktor of the voucher.
    const char* const optionen[] = {"Anzahl", "gefahrene KM", "Uhrzeit von - bis", "Dauer (z.B. '2 Stunden')"};
    for (int i = 0; i < 4; ++i) {
        auto* o = option(faktor, name("optTypFaktor", i), QString::fromUtf8(optionen[i]), 44, 20 + i * 22, 200);
        connect(o, &platform::ui::OptionButton::Click, this, [this, i] { FaktorTypWählen(i); });
    }
    bau::text(faktor, name("txtFaktorAuswahl", 0), 250, 20, 80);
    label(faktor, name("lblFaktorAuswahl", 0), QString(), 334, 22, 40);
    bau::text(faktor, name("txtFaktorAuswahl", 1), 250, 50, 80);
    label(faktor, name("lblFaktorAuswahl", 1), QString(), 334, 52, 40);
    label(faktor, QStringLiteral("lblAnzahlFaktor"), QStringLiteral("Anzahl"), 250, 84, 50);
    bau::text(faktor, QStringLiteral("txtAnzahlFaktor"), 304, 82, 40, 22, 3);

    auto* betrag
        = rahmen(f, QStringLiteral("frmBetrag"), QStringLiteral("Betrag pro Einzelleistung"), 436, 320, 220, 90);
    bau::text(betrag, QStringLiteral("txtBetrag"), 10, 22, 90)->setAlignment(1);
    label(betrag, QStringLiteral("lblKomma"), QStringLiteral(","), 104, 24, 8);
    bau::text(betrag, QStringLiteral("txtBetragPfennig"), 114, 22, 30, 22, 2);
    label(betrag, QStringLiteral("lblEUR"), QStringLiteral("EUR"), 150, 24, 40);
    check(betrag, QStringLiteral("chkMehrwertsteuer"), QStringLiteral("zzgl. Mehrwertsteuer"), 10, 56, 200);

    auto* datum = rahmen(f,
        QStringLiteral("frmLeistungserbringung"),
        QStringLiteral("Datum der Leistungserbringung"),
        664,
        320,
        228,
        90);
    // The date is held twice: this hidden field takes the form yyyymmdd, such as 20240305, and the
    // visible field next to it takes what the user types. Each change of the visible field updates
    // the hidden one, and both are handed to the voucher.
    bau::text(datum, QStringLiteral("txtDatumderLeistungsErbringung"), 10, 22, 100)->setVisible(false);
    TextBox* anzeige = bau::text(datum, QStringLiteral("txtDatumderLeistungsErbringungAnzeige"), 10, 22, 100);
    connect(anzeige, &TextBox::Change, this, [this, anzeige] {
        D::DatumEingabeÜbernehmen(
            feld(QStringLiteral("txtDatumderLeistungsErbringung")), anzeige, QStringLiteral("yyyymmdd"));
    });
    label(f,
        QStringLiteral("lblDatumPositionsnummer"),
        QStringLiteral("letzter Eintrag dieser Positionsnummer"),
        436,
        420,
        250);
    bau::text(f, QStringLiteral("txtDatumPositionsnummer"), 690, 418, 202)->setEnabled(false);

    knopf(f, QStringLiteral("cmdÜbernehmen"), QStringLiteral("&Übernehmen"), 8, 462, 130, 28);
    knopf(f, QStringLiteral("cmdVerwerfen"), QStringLiteral("&verwerfen"), 146, 462, 130, 28);
    connect(qobject_cast<platform::ui::CommandButton*>(steuer(QStringLiteral("cmdÜbernehmen"))),
        &platform::ui::CommandButton::Click,
        this,
        [this] { PositionÜbernehmen(); });
    connect(qobject_cast<platform::ui::CommandButton*>(steuer(QStringLiteral("cmdVerwerfen"))),
        &platform::ui::CommandButton::Click,
        this,
        [this] { FormularVerlassen(); });
    TextBox* einheiten = feld(QStringLiteral("txtBetrag"));
    // Digits, the comma and key code 8 go through. Any other key is swallowed by setting the code
    // to 0 and moves the focus to the cents, whose text is selected so that the next key replaces
    // it. After 12, a full stop thus leads straight on to the cents.
    connect(einheiten, &TextBox::KeyPress, this, [this](int& taste) {
        const bool erlaubt = (taste >= '0' && taste <= '9') || taste == ',' || taste == 8;
        if (erlaubt)
            return;
        taste = 0;
        TextBox* cent = feld(QStringLiteral("txtBetragPfennig"));
        cent->setFocus();
        cent->setSelStart(0);
        cent->setSelLength(int(cent->Text().size()));
    });
}

// Fills the controls from the voucher row on loading; the constructor has already created them,
// which the lookups by name rely on.
void frmPositionsNummern::Form_Load()
{
    PositionsNummernInitialisieren();
}

void frmPositionsNummern::Form_Unload(int&)
{
    // However the builder is left, the voucher can be used again.
    if (m_beleg) {
        m_beleg->setEnabled(true);
        m_beleg->show();
    }
}

// Switches the input fields to a factor type: none for 0, one for 1 and 3, two for 2. Both texts
// are cleared on the way, so a caller that restores values must call this first and set the texts
// afterwards.
void frmPositionsNummern::FaktorTypWählen(int typ)
{
    if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optTypFaktor"), typ)))
        o->setValue(true);
    TextBox* e0 = feld(QStringLiteral("txtFaktorAuswahl"), 0);
    TextBox* e1 = feld(QStringLiteral("txtFaktorAuswahl"), 1);
    auto* l0 = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblFaktorAuswahl"), 0));
    auto* l1 = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblFaktorAuswahl"), 1));
    e0->setText(QString());
    e1->setText(QString());
    e0->setVisible(typ != 0);
    l0->setVisible(typ != 0);
    e1->setVisible(typ == 2);
    l1->setVisible(typ == 2);
    // Kilometres get at most 6 characters, a time 4, as in 0800, and a free duration 20.
    e0->setMaxLength(typ == 1 ? 6 : typ == 2 ? 4 : 20);
    l0->setCaption(typ == 1 ? QStringLiteral("KM") : typ == 2 ? QStringLiteral("Uhr") : QString());
    l1->setCaption(QStringLiteral("Uhr"));
}

// Gives the first factor type whose button is set, or 0 when none is. The result is always 0 to 3,
// which KatalogEintragSchreiben relies on when it indexes the letters.
int frmPositionsNummern::FaktorTyp() const
{
    for (int t = 0; t < 4; ++t)
        if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optTypFaktor"), t));
            o && o->Value())
            return t;
    return 0;
}

// Sets all fields to their defaults and then loads the voucher row lTextbox. If the row already
// has a kind of service, its number is split back into the lists and its values are restored.
// Otherwise only the kind is preselected, from the billing code of the voucher. At the end the
// fields are opened or locked to match the state of the voucher.
void frmPositionsNummern::PositionsNummernInitialisieren()
{
    KatalogSatz = 0;
    OffeneRahmen = nullptr;
    // LeistungserbringerArtWählen and the handlers of the remedy lists return at once while Bereit
    // is false, so it must be true before the kind is chosen below.
    Bereit = true;
    feld(QStringLiteral("txtAnzahlFaktor"))->setText(QStringLiteral("1"));
    for (const char* n : {"txtBetrag",
             "txtBetragPfennig",
             "txtZusatzText",
             "txtDatumderLeistungsErbringung",
             "txtDatumderLeistungsErbringungAnzeige"})
        feld(QString::fromUtf8(n))->setText(QString());
    FaktorTypWählen(0);
    // Today's date is the default; KatalogEintragLesen replaces it with the time of the last
    // change when the number is found in the catalogue.
    feld(QStringLiteral("txtDatumPositionsnummer"))
        ->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const int z = lTextbox;
    const QString art = m_beleg->text(QStringLiteral("txtArtLeistungsErbringung"), z);
    if (!art.isEmpty()) {
        LeistungserbringerArt = art.toInt();
        // Fills the lists of this kind. It must come before NummerZerlegen, which can select a
        // part only in a list that already has its entries.
        LeistungserbringerArtWählen(LeistungserbringerArt);
        KatalogSatz
            = NummerZerlegen(LeistungserbringerArt, m_beleg->text(QStringLiteral("txtAbrechnungsPositionsNummer"), z));
        Bereit = false;
        const QString typ = m_beleg->text(QStringLiteral("txtTypFaktor"), z);
        // Any text other than 1, 2 or 3, an empty one included, counts as type 0.
        const int t = typ == QLatin1String("1") ? 1 : typ == QLatin1String("2") ? 2 : typ == QLatin1String("3") ? 3 : 0;
        FaktorTypWählen(t);
        const QString faktor = m_beleg->text(QStringLiteral("txtFaktor"), z);
        // Takes apart the text that PositionÜbernehmen puts together, so both places must use the
        // same wording: "12 KM" gives 12, and "0800 bis 0930" gives 0800 and 0930.
        if (t == 1)
            feld(QStringLiteral("txtFaktorAuswahl"), 0)->setText(faktor.section(QStringLiteral("KM"), 0, 0).trimmed());
        else if (t == 2) {
            feld(QStringLiteral("txtFaktorAuswahl"), 0)
                ->setText(faktor.section(QStringLiteral(" bis "), 0, 0).trimmed());
            feld(QStringLiteral("txtFaktorAuswahl"), 1)->setText(faktor.section(QStringLiteral(" bis "), 1).trimmed());
        } else if (t == 3)
            feld(QStringLiteral("txtFaktorAuswahl"), 0)->setText(faktor);
        feld(QStringLiteral("txtAnzahlFaktor"))->setText(m_beleg->text(QStringLiteral("txtAnzFaktor"), z));
        feld(QStringLiteral("txtZusatzText"))->setText(m_beleg->text(QStringLiteral("txtKommentarPositionsnummer"), z));
        const QString datum = m_beleg->text(QStringLiteral("txtDauer"), z);
        feld(QStringLiteral("txtDatumderLeistungsErbringungAnzeige"))->setText(S::Anzeigedatum(datum));
        // Set after the visible field, whose change handler also writes to this one. In this order
        // the date stored in the voucher is what remains.
        feld(QStringLiteral("txtDatumderLeistungsErbringung"))->setText(datum);
        const QString betrag = m_beleg->text(QStringLiteral("txtEinzelBetrag"), z);
        // The amount is split at its last two characters and at the comma: "12,50" gives 12 and
        // 50. A text of fewer than three characters goes to the cents as a whole.
        if (betrag.size() < 3) {
            feld(QStringLiteral("txtBetragPfennig"))->setText(betrag);
        } else {
            feld(QStringLiteral("txtBetragPfennig"))->setText(betrag.right(2));
            feld(QStringLiteral("txtBetrag"))->setText(betrag.section(QLatin1Char(','), 0, 0));
        }
        qobject_cast<platform::ui::CheckBox*>(steuer(QStringLiteral("chkMehrwertsteuer")))
            ->setValue(m_beleg->text(QStringLiteral("txtMWST"), z) == QLatin1String("X") ? 1 : 0);
    } else {
        const auto* code = m_beleg->combo(QStringLiteral("cmbAbrechnungsCode"));
        // The first list entry stands for no selection, so only an index above 0 supplies a key.
        const QString schlüssel = code && code->ListIndex() > 0 ? D::ComboSchlüsselLesen(code) : QString();
        // The first digit of the key counts from 1 and the kinds count from 0: a key starting with
        // 2 gives kind 1. With no key, or a key that does not start with a digit, kind 0 is taken.
        LeistungserbringerArt
            = !schlüssel.isEmpty() && schlüssel.at(0).isDigit() ? schlüssel.at(0).digitValue() - 1 : 0;
        LeistungserbringerArtWählen(LeistungserbringerArt);
    }
    Bereit = true;
    if (m_beleg->ObjektOffen)
        FelderFreigeben();
    else
        FelderSperren();
}

void frmPositionsNummern::FelderFreigeben()
{
    FelderSchalten(true);
}

void frmPositionsNummern::FelderSperren()
{
    FelderSchalten(false);
}

// Opens or locks the form through its frames, because in Qt disabling a parent disables its
// children too. The frames of all kinds are switched, the hidden ones included, so a kind shown
// later has the right state. Each name must exist, as the lookup is not checked.
void frmPositionsNummern::FelderSchalten(bool offen)
{
    for (const LeistungsArt& a : LeistungsArten())
        steuer(QString::fromUtf8(a.rahmen))->setEnabled(offen);
    for (const char* n : {"frmArtLE",
             "frmBetrag",
             "frmLeistungserbringung",
             "frmFaktor",
             "txtZusatzText",
             "txtBetragPfennig",
             "cmdÜbernehmen"})
        steuer(QString::fromUtf8(n))->setEnabled(offen);
    // Discarding stays possible and the date of the position is never typed.
    steuer(QStringLiteral("cmdVerwerfen"))->setEnabled(true);
    steuer(QStringLiteral("txtDatumPositionsnummer"))->setEnabled(false);
}

// Makes one kind of service current: it sets the option button, fills the lists and exchanges the
// visible frame. It serves both the click on a button and the loading of a row. The index is
// remembered before the range check, so LeistungserbringerArt can hold a value outside the table;
// NummerZusammensetzen checks the range again for that reason.
void frmPositionsNummern::LeistungserbringerArtWählen(int art)
{
    if (!Bereit)
        return;
    LeistungserbringerArt = art;
    if (art < 0 || art >= LeistungsArten().size())
        return;
    const LeistungsArt& a = LeistungsArten().at(art);
    if (auto* o = qobject_cast<platform::ui::OptionButton*>(steuer(QStringLiteral("optLEArt"), art)))
        o->setValue(true);
    QList<std::pair<QString, QList<QComboBox*>>> kataloge;
    // Parts without a catalogue of their own are left out here; for the remedies, the handlers of
    // the lists above fill the dependent ones.
    for (const NummernTeil& t : a.teile)
        if (*t.katalog)
            kataloge.append({QString::fromUtf8(t.katalog), {combo(QString::fromUtf8(t.combo))}});
    D::KatalogListenFüllen(kataloge);
    QWidget* rahmen = steuer(QString::fromUtf8(a.rahmen));
    // The frames cover the same area, so the previous one has to go. Choosing the same kind again
    // must not hide its own frame.
    if (OffeneRahmen && OffeneRahmen != rahmen)
        OffeneRahmen->setVisible(false);
    rahmen->setVisible(true);
    OffeneRahmen = rahmen;
}

// Splits a position number into its parts, selects each part in its list, and returns the Nummer
// of the catalogue record, or 0 when the number is empty, not found or cannot be read. A failed
// lookup does not stop the splitting. The lists of the kind must already be filled.
int frmPositionsNummern::NummerZerlegen(int art, const QString& nummer)
{
    if (nummer.isEmpty())
        return 0;
    int satz = 0;
    // Notes the change stamp now, so that a later KatalogEintragSchreiben for the same number can
    // be checked against it.
    KatalogStandLesen(nummer);
    try {
        const Variant v
            = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302")),
                QStringLiteral("FelderLesen"),
                {feldListe({"Nummer"}), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(nummer))});
        if (v.isArray() && v.asArray().upperBound() >= 1)
            satz = S::Text(v, 1).toInt();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Leistungsart im Katalog lesen"));
        satz = 0;
    }
    if (art < 0 || art >= LeistungsArten().size())
        return satz;
    // The qualified name is needed: the method of the same name hides the free function, which
    // does the actual splitting.
    const QStringList teile = otherprovbilling::NummerZerlegen(art, nummer);
    const LeistungsArt& a = LeistungsArten().at(art);
    for (int i = 0; i < teile.size(); ++i) {
        const bool bereit = Bereit;
        // Selecting an entry in code must not start the click handlers. The earlier value is put
        // back afterwards instead of true, since the handlers called below do their work only when
        // Bereit was true on entry.
        Bereit = false;
        D::ComboSchlüsselAuswählen(combo(QString::fromUtf8(a.teile.at(i).combo)), teile.at(i));
        Bereit = bereit;
        // The remedies fill the list below the part chosen as a click does.
        if (art == 1 && i == 0)
            HeilmArtGeklickt();
        else if (art == 1 && i == 1)
            HeilmLeistungsArtGeklickt();
        // The click handler just run has refilled the list below and set it to "<keine Auswahl>",
        // so the next part is selected right away. The next pass selects it again and then fills
        // the list after it. HeilmLeistungGeklickt is not called, so no catalogue values are
        // loaded into the fields here.
        if (art == 1 && i < teile.size() - 1) {
            Bereit = false;
            D::ComboSchlüsselAuswählen(combo(QString::fromUtf8(a.teile.at(i + 1).combo)), teile.at(i + 1));
            Bereit = bereit;
        }
    }
    return satz;
}

// Joins the keys of all lists of a kind in table order, so that 12 and 345 give 12345. If one list
// has no selection the result is empty and vollständig stays false; a partial number is never
// returned.
QString frmPositionsNummern::NummerZusammensetzen(int art, bool& vollständig) const
{
    vollständig = false;
    if (art < 0 || art >= LeistungsArten().size())
        return {};
    QString nummer;
    for (const NummernTeil& t : LeistungsArten().at(art).teile) {
        const auto* c = combo(QString::fromUtf8(t.combo));
        // Index 0 is the entry "<keine Auswahl>" and -1 means nothing is selected; both make the
        // number incomplete.
        if (!c || c->ListIndex() <= 0)
            return {};
        nummer += D::ComboSchlüsselLesen(c);
    }
    vollständig = true;
    return nummer;
}

// Fills the list of service types for the chosen kind of provider, in two steps. The key names a
// catalogue, and each entry of that catalogue names another catalogue definition, whose title
// becomes the text shown.
void frmPositionsNummern::HeilmArtGeklickt()
{
    auto* art = combo(QStringLiteral("cmbHeilmArtLeistungsErbringer"));
    if (!Bereit || !art || art->ListIndex() <= 0)
        return;
    // Clearing, filling and selecting below can raise clicks of their own; while Bereit is false
    // these are ignored.
    Bereit = false;
    // The key is appended to a fixed prefix: key 1 looks for the definition KTS_302_Zuordnung_H1.
    const QString kennung = QStringLiteral("KTS_302_Zuordnung_H") + D::ComboSchlüsselLesen(art);
    const qint32 n
        = feldLesen("KatalogDefinition", "Nummer", QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung)).toInt();
    auto* liste = combo(QStringLiteral("cmbHeilmLeistungsArt"));
    liste->Clear();
    liste->AddItem(QStringLiteral("<keine Auswahl>"));
    liste->setItemData(0, n);
    for (const QStringList& e : katalogEinträge(n, {"Bezeichnung", "KatalogNummer", "Schlüssel"})) {
        // The Bezeichnung of the entry is not a text for the user but the Kennung of a definition,
        // so the readable name needs a second lookup, one for each entry.
        const QString name = feldLesen(
            "KatalogDefinition", "Bezeichnung", QStringLiteral("WHERE Kennung = ") + D::SQLText(e.value(0)));
        liste->AddItem(e.value(2) + QStringLiteral("; ") + name);
        // Every entry carries the number of the catalogue it came from. HeilmLeistungsArtGeklickt
        // needs it to find the entry again, because the key is looked up together with the
        // catalogue number.
        liste->setItemData(liste->NewIndex(), n);
    }
    liste->setListIndex(0);
    Bereit = true;
}

// Fills the list of single services for the chosen service type. It follows the same link as the
// list above: key and catalogue number lead to the entry, its Bezeichnung to the definition, and
// that one's Nummer to the entries shown.
void frmPositionsNummern::HeilmLeistungsArtGeklickt()
{
    auto* art = combo(QStringLiteral("cmbHeilmLeistungsArt"));
    if (!Bereit || !art || art->ListIndex() <= 0)
        return;
    Bereit = false;
    const qint32 n = art->ItemData(art->ListIndex());
    const QString unter = feldLesen("KatalogEintrag",
        "Bezeichnung",
        QStringLiteral("WHERE Schlüssel = ") + D::SQLText(D::ComboSchlüsselLesen(art))
            + QStringLiteral(" AND KatalogNummer = ") + D::SQLZahl(n));
    const QString m = feldLesen("KatalogDefinition", "Nummer", QStringLiteral("WHERE Kennung = ") + D::SQLText(unter));
    if (!m.isEmpty()) {
        auto* liste = combo(QStringLiteral("cmbHeilmLeistung"));
        liste->Clear();
        liste->AddItem(QStringLiteral("<keine Auswahl>"));
        // The text has the form "key; name". HeilmLeistungGeklickt cuts the name out at the same
        // separator, so the two must be changed together.
        for (const QStringList& e : katalogEinträge(m.toInt(), {"Bezeichnung", "Schlüssel"}))
            liste->AddItem(e.value(1) + QStringLiteral("; ") + e.value(0));
        liste->setListIndex(0);
    }
    Bereit = true;
}

// Runs when the last remedy list is clicked. A complete number is looked up in the catalogue and
// its values go into the fields; an incomplete one only resets KatalogSatz.
void frmPositionsNummern::HeilmLeistungGeklickt()
{
    if (!Bereit)
        return;
    bool vollständig = false;
    const QString nummer = NummerZusammensetzen(1, vollständig);
    if (!vollständig) {
        KatalogSatz = 0;
        return;
    }
    KatalogSatz = KatalogEintragLesen(nummer);
    // The name of the service is only a suggestion and never replaces a description that is
    // already there. Everything after the first separator is taken, so "01; Massage; lang" gives
    // "Massage; lang".
    if (feld(QStringLiteral("txtZusatzText"))->Text().isEmpty()) {
        const QString eintrag = combo(QStringLiteral("cmbHeilmLeistung"))->Text();
        feld(QStringLiteral("txtZusatzText"))->setText(eintrag.section(QStringLiteral("; "), 1));
    }
}

// Reads the change stamp of a catalogue record and keeps it with the number it belongs to. For a
// missing record or a failed read the stamp stays empty, and KatalogEintragSchreiben then sends
// none.
void frmPositionsNummern::KatalogStandLesen(const QString& nummer)
{
    KatalogStand = Variant();
    KatalogStandNummer = nummer;
    try {
        const ObjectRef k = D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302"));
        platform::automation::callMethod(
            k, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(nummer))});
        if (!platform::automation::toBoolean(platform::automation::getProperty(k, QStringLiteral("EOF"))))
            KatalogStand = platform::automation::getProperty(k, QStringLiteral("Änderungsstand"));
        platform::automation::callMethod(k, QStringLiteral("CloseRecordSet"), {});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalogstand lesen"));
        KatalogStand = Variant();
    }
}

// Loads the catalogue values of a number into the fields and returns the Nummer of the record, or
// 0 if there is none. It overwrites the factor, the tax box and the date of the last entry, so it
// suits a number newly chosen by the user.
int frmPositionsNummern::KatalogEintragLesen(const QString& nummer)
{
    // The stamp is read before the values. If another user changes the entry between the two
    // reads, the older stamp stays noted and the check on writing can still notice the change.
    KatalogStandLesen(nummer);
    Variant v;
    try {
        v = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302")),
            QStringLiteral("FelderLesen"),
            {feldListe({"Nummer",
                 "Typ",
                 "Anzahl",
                 "UhrzeitVon",
                 "UhrzeitBis",
                 "Betrag",
                 "IsMwSt",
                 "DatumLE",
                 "Zusatz",
                 "ZeitModifiziert"}),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(nummer))});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Position im Katalog lesen"));
        v = Variant();
    }
    // No entry found: the fields keep their values, and the description is focused and selected so
    // that the user can type over it.
    if (!v.isArray() || v.asArray().upperBound() < 1 || S::Text(v, 1).isEmpty()) {
        TextBox* z = feld(QStringLiteral("txtZusatzText"));
        z->setFocus();
        z->setSelStart(0);
        z->setSelLength(int(z->Text().size()));
        return 0;
    }
    // The index follows the field list above, counted from 1: 1 is Nummer, 6 Betrag and 10
    // ZeitModifiziert. A field inserted in the middle shifts every index after it.
    auto wert = [&v](int i) { return S::Text(v, i); };
    const Variant mwst = v.asArray().at(7);
    qobject_cast<platform::ui::CheckBox*>(steuer(QStringLiteral("chkMehrwertsteuer")))
        ->setValue(!mwst.isNull() && !mwst.isEmpty() && platform::automation::toBoolean(mwst) ? 1 : 0);
    const QString betrag = wert(6);
    // The catalogue holds the amount in cents without a comma: 1250 gives 12 and 50.
    if (betrag.size() >= 2) {
        feld(QStringLiteral("txtBetrag"))->setText(betrag.left(betrag.size() - 2));
        feld(QStringLiteral("txtBetragPfennig"))->setText(betrag.right(2));
    }
    const Variant zeit = v.asArray().at(10);
    feld(QStringLiteral("txtDatumPositionsnummer"))
        ->setText(zeit.isDate() ? platform::automation::toText(zeit) : wert(10));
    const QString typ = wert(2);
    if (typ == QLatin1String("A") || typ == QLatin1String("K") || typ == QLatin1String("U")) {
        // This call empties the two time fields, so it comes before they are filled.
        FaktorTypWählen(typ == QLatin1String("A") ? 0 : typ == QLatin1String("K") ? 1 : 2);
        feld(QStringLiteral("txtAnzahlFaktor"))->setText(wert(3));
        if (typ == QLatin1String("U")) {
            feld(QStringLiteral("txtFaktorAuswahl"), 0)->setText(wert(4));
            feld(QStringLiteral("txtFaktorAuswahl"), 1)->setText(wert(5));
        }
    } else if (typ == QLatin1String("D")) {
        FaktorTypWählen(3);
        // For a duration the text in field 8 takes the place of the count, just as
        // KatalogEintragSchreiben stores it.
        feld(QStringLiteral("txtAnzahlFaktor"))->setText(wert(8));
    }
    return wert(1).toInt();
}

// Saves the current fields as the catalogue entry of a number, changing the existing record or
// adding a new one. Failures end inside this method, so PositionÜbernehmen goes on filling the
// voucher whether or not the catalogue could be changed.
void frmPositionsNummern::KatalogEintragSchreiben(const QString& nummer)
{
    const int typ = FaktorTyp();
    const QString buchstabe = QString(QLatin1Char(kTypBuchstaben[typ]));
    const QString anzahl = feld(QStringLiteral("txtAnzahlFaktor"))->Text();
    QString cent = feld(QStringLiteral("txtBetragPfennig"))->Text();
    // The amount is built by joining two texts, so empty cents need their two zeros: 12 becomes
    // 1200, where a plain 12 would mean 12 cents.
    if (cent.isEmpty())
        cent = QStringLiteral("00");
    const QString einheiten = feld(QStringLiteral("txtBetrag"))->Text().remove(QLatin1Char(','));
    try {
        const ObjectRef k = D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302"));
        // The one record of the number is written: found by its number, never by a record
        // number the user could not see.
        platform::automation::callMethod(
            k, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(nummer))});
        const bool vorhanden
            = !platform::automation::toBoolean(platform::automation::getProperty(k, QStringLiteral("EOF")));
        // The record set was opened for this one number, so reaching EOF at once means the number
        // is new.
        platform::automation::callMethod(k, vorhanden ? QStringLiteral("Edit") : QStringLiteral("AddNew"), {});
        // The entry is written only while it is the one read: the write is checked against the
        // stamp read with the entry.
        if (vorhanden && KatalogStandNummer == nummer && KatalogStand.isNumeric())
            platform::automation::letProperty(k, QStringLiteral("Änderungsstand"), KatalogStand);
        // The arguments go by position, and the first nine match the fields from Typ to Zusatz
        // with the number in front. A value that does not belong to the factor type is sent as 0
        // or as empty text. The amount is joined to cents: 12 and 50 give 1250.
        platform::automation::Args args {Variant(nummer),
            Variant(buchstabe),
            Variant(qint32(typ == 3 ? 0 : anzahl.toInt())),
            Variant(qint32(typ == 2 ? feld(QStringLiteral("txtFaktorAuswahl"), 0)->Text().toInt() : 0)),
            Variant(qint32(typ == 2 ? feld(QStringLiteral("txtFaktorAuswahl"), 1)->Text().toInt() : 0)),
            Variant(qint32((einheiten + cent).toInt())),
            Variant(qobject_cast<platform::ui::CheckBox*>(steuer(QStringLiteral("chkMehrwertsteuer")))->Value() == 1),
            Variant(typ == 3 ? anzahl : QString()),
            Variant(feld(QStringLiteral("txtZusatzText"))->Text()),
            Variant(QString::number(LeistungserbringerArt))};
        for (size_t i = 0; i < args.positional.size(); ++i)
            args.markByRef(i);
        platform::automation::invoke(
            k, QStringLiteral("LeistungsKatalog302Schreiben"), platform::automation::InvokeKind::Method, args);
        KatalogSatz = platform::automation::toLong(platform::automation::getProperty(k, QStringLiteral("Nummer")));
        try {
            platform::automation::callMethod(k, QStringLiteral("Update"), {});
        } catch (const platform::automation::AutomationError& f) {
            // The pending change is dropped and the record set closed before the message appears,
            // so neither stays open while the user reads it.
            platform::automation::callMethod(k, QStringLiteral("CancelUpdate"), {});
            platform::automation::callMethod(k, QStringLiteral("CloseRecordSet"), {});
            // Another user's entry is kept; the position is taken over all the same.
            if (f.description().contains(QStringLiteral("inzwischen von einem anderen Benutzer geändert")))
                framework::dialog::Meldung(QStringLiteral("Der Katalogeintrag ") + nummer
                        + QStringLiteral(" wurde nicht gespeichert:") + QStringLiteral("\r\n") + f.description(),
                    framework::dialog::Knöpfe::Ausrufezeichen);
            // Passed on to the outer handler, which decides whether the failure is reported as
            // unexpected. This also skips the lines below, so the stamp noted earlier is kept.
            throw;
        }
        // Read again after the update, so that the stamp noted here is that of the record as
        // saved.
        KatalogStand = platform::automation::getProperty(k, QStringLiteral("Änderungsstand"));
        KatalogStandNummer = nummer;
        platform::automation::callMethod(k, QStringLiteral("CloseRecordSet"), {});
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the right to change the shared catalogue the position is taken over all the
        // same; the catalogue stays as it was.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Position in den Katalog übernehmen"));
    }
}

// Writes the fields back to the voucher row lTextbox, saves the position in the catalogue, closes
// the builder and lets the voucher store its positions and add up the total. Without a count
// nothing is written and the form stays open.
void frmPositionsNummern::PositionÜbernehmen()
{
    const QString anzahl = feld(QStringLiteral("txtAnzahlFaktor"))->Text();
    if (anzahl.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Es muss eine Anzahl angegeben werden"));
        return;
    }
    const int z = lTextbox;
    // Row and voucher are copied to local variables because they are still needed after the form
    // has been unloaded.
    ErfassungSLLA* b = m_beleg;
    const int typ = FaktorTyp();
    const QString e0 = feld(QStringLiteral("txtFaktorAuswahl"), 0)->Text();
    const QString e1 = feld(QStringLiteral("txtFaktorAuswahl"), 1)->Text();
    // PositionsNummernInitialisieren takes these texts apart again when the row is reopened, so "
    // KM" and " bis " must stay the same in both.
    b->setzen(QStringLiteral("txtFaktor"),
        z,
        typ == 0       ? QStringLiteral("Stück")
            : typ == 1 ? e0 + QStringLiteral(" KM")
            : typ == 2 ? e0 + QStringLiteral(" bis ") + e1
                       : e0);
    b->setzen(QStringLiteral("txtTypFaktor"), z, QString::number(typ));
    // Pads the count with zeros to three characters: 5 gives 0005, of which the last three are
    // 005.
    b->setzen(QStringLiteral("txtAnzFaktor"), z, (QStringLiteral("000") + anzahl).right(3));
    bool vollständig = false;
    const QString nummer = NummerZusammensetzen(LeistungserbringerArt, vollständig);
    // With an incomplete number the catalogue is left alone and the row keeps its previous number
    // and kind; the other fields are still taken over.
    if (vollständig) {
        KatalogEintragSchreiben(nummer);
        b->ArtenVergessen();
        b->setzen(QStringLiteral("txtAbrechnungsPositionsNummer"), z, nummer);
        b->setzen(QStringLiteral("txtArtLeistungsErbringung"), z, QString::number(LeistungserbringerArt));
    }
    b->setzen(QStringLiteral("txtEinzelBetrag"),
        z,
        feld(QStringLiteral("txtBetrag"))->Text() + QLatin1Char(',')
            + feld(QStringLiteral("txtBetragPfennig"))->Text());
    b->setzen(QStringLiteral("txtKommentarPositionsnummer"), z, feld(QStringLiteral("txtZusatzText"))->Text());
    b->setzen(QStringLiteral("txtDauer"), z, feld(QStringLiteral("txtDatumderLeistungsErbringung"))->Text());
    b->setzen(
        QStringLiteral("txtDauerAnzeige"), z, feld(QStringLiteral("txtDatumderLeistungsErbringungAnzeige"))->Text());
    const bool mwst = qobject_cast<platform::ui::CheckBox*>(steuer(QStringLiteral("chkMehrwertsteuer")))->Value() == 1;
    b->setzen(QStringLiteral("txtMWST"), z, mwst ? QString() : QStringLiteral("X"));
    b->MWST(z);
    b->setEnabled(true);
    m_übernommen = true;
    // From here on only local variables are used, so the steps that follow do not depend on the
    // builder still existing.
    platform::ui::Unload(this);
    b->AllePositionenSchreiben();
    b->Gesamtbetrag();
    b->show();
    // Puts the cursor on the date of the row just filled, with its text selected so that it can be
    // typed over.
    if (TextBox* d = b->feld(QStringLiteral("txtDauerAnzeige"), z)) {
        d->setFocus();
        d->setSelStart(0);
        d->setSelLength(int(d->Text().size()));
    }
}

// Leaves without writing to the voucher or the catalogue. Form_Unload then enables the voucher
// again and shows it.
void frmPositionsNummern::FormularVerlassen()
{
    platform::ui::Unload(this);
}

} // namespace otherprovbilling
