// SPDX-License-Identifier: GPL-3.0-or-later
// The single voucher: its head, the pop-up frames, loading a case, building the case and the
// FKT segment on saving, leaving; the position lines are in erfassung_slla_positionen.cpp.
#include "dialogs/providers/otherprov_billing/erfassung_slla.h"

#include "dialogs/providers/otherprov_billing/beleg_ziel.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/formular_bau.h"
#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"
#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "dialogs/providers/otherprov_billing/frm_positionsnummern.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>

namespace otherprovbilling
{

using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace S = section302::Segmente;

namespace
{

// The voucher form created last. The QPointer turns null by itself when the form is deleted, so
// instanz() and neu() cannot reach a deleted form.
QPointer<ErfassungSLLA> g_beleg;

/// The placeholder of a voucher number not handed out yet; it is never stored.
const QString kPlatzhalter = QStringLiteral("<wird bei Abgrenzung ermittelt>");

// The change handlers run while the user is still typing. This test keeps them from asking the
// server before an IK is complete: "12345678" does nothing, "123456789" starts the lookup.
bool neunZiffern(const QString& ik)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]{9}$"));
    return muster.match(ik).hasMatch();
}

/// A field of a server class by a condition; "" when it has none or the read fails.
QString feldLesen(const char* klasse, const char* feld, const QString& bedingung)
{
    try {
        const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(klasse)),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)), Variant(bedingung)});
        // Empty and Null both become "", so callers need only one test for a missing value.
        return v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v).trimmed();
    } catch (const platform::automation::AutomationError& fehler) {
        // The error is shown here and then becomes "", so a caller cannot tell a failed read from
        // an empty field and carries on as if nothing were stored.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld lesen"));
        return {};
    }
}

/// The flag boxes and their partners (empty: a flag of its own).
const std::pair<const char*, const char*> kKennzeichen[] = {{"txtUnfall", "txtArbeitsUnfall"},
    {"txtArbeitsUnfall", "txtUnfall"},
    {"txtBVG", "txtSonstige"},
    {"txtSonstige", "txtBVG"},
    {"txtGebührenpflichtig", "txtGebührenfrei"},
    {"txtGebührenfrei", "txtGebührenpflichtig"},
    {"txtKennzeichenWiedereinsatz", ""}};

} // namespace

// Builds the controls and their connections but loads no data; that is left to Form_Load, so the
// owner can set the segments, ObjektOffen and oForm in between.
ErfassungSLLA::ErfassungSLLA()
{
    setObjectName(QStringLiteral("ErfassungSLLA"));
    const QString titel = QStringLiteral("Einzelbeleg \"Sonstige Leistungserbringer\" (§ 302 SGB V)");
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Positionen = S::Gruppe({});
    aufbauen();
    g_beleg = this;
}

ErfassungSLLA::~ErfassungSLLA() = default;

// Null also for a form that exists but is not loaded, unlike the bare pointer neu() looks at.
ErfassungSLLA* ErfassungSLLA::instanz()
{
    return g_beleg && g_beleg->isLoaded() ? g_beleg.data() : nullptr;
}

// Keeps the voucher single: a former one is unloaded first, even if it was created and never
// loaded. The caller gets a form that is not yet shown, and sets its data before showing it.
ErfassungSLLA* ErfassungSLLA::neu()
{
    if (ErfassungSLLA* alt = g_beleg.data())
        platform::ui::Unload(alt);
    return new ErfassungSLLA();
}

// Finds a control by name, or by name and index for a control array, and remembers it. Null when
// there is no such control.
QWidget* ErfassungSLLA::steuer(const QString& name, int index) const
{
    // The form's controls live as long as the form: each is looked up by its name once.
    QList<QWidget*>& plätze = m_steuer[name];
    // Slot 0 is the control without an index, and array element i lies in slot i + 1: index -1
    // gives slot 0, index 3 gives slot 4 and a list of at least five.
    const qsizetype platz = index < 0 ? 0 : qsizetype(index) + 1;
    if (platz < plätze.size() && plätze.at(platz))
        return plätze.at(platz);
    QWidget* w = qobject_cast<QWidget*>(
        platform::ui::findControl(this, index < 0 ? name : platform::ui::arrayElementName(name, index)));
    // Only a hit is remembered. A name asked for before its control is built is searched again the
    // next time instead of staying null.
    if (w) {
        if (plätze.size() <= platz)
            plätze.resize(platz + 1);
        plätze[platz] = w;
    }
    return w;
}

// Null also when the control exists but is no text box, because the cast fails.
TextBox* ErfassungSLLA::feld(const QString& name, int index) const
{
    return qobject_cast<TextBox*>(steuer(name, index));
}

platform::ui::ComboBox* ErfassungSLLA::combo(const QString& name) const
{
    return qobject_cast<platform::ui::ComboBox*>(steuer(name));
}

// A missing box reads as "", just like an empty one, so a misspelt name does not show itself here.
QString ErfassungSLLA::text(const QString& name, int index) const
{
    const TextBox* t = feld(name, index);
    return t ? t->Text() : QString();
}

// The one way the loading code writes a box. It writes at once, or only notes the value while
// m_seitenWerte is set.
void ErfassungSLLA::setzen(const QString& name, int index, const QString& wert)
{
    // In this mode the boxes keep their old text for now, so text() does not yet return a value
    // set here.
    if (m_seitenWerte) {
        // A name without a box sets nothing, now or when the page's texts are set.
        TextBox* t = feld(name, index);
        if (!t)
            return;
        // A box is noted once, at the place of its first value, and a later value replaces the
        // earlier one: A=1, B=2, A=3 leaves A=3, B=2.
        if (const auto it = m_seitenWerte->stelle.constFind(t); it != m_seitenWerte->stelle.constEnd()) {
            m_seitenWerte->boxen[it.value()].second = wert;
        } else {
            m_seitenWerte->stelle.insert(t, m_seitenWerte->boxen.size());
            m_seitenWerte->boxen.append({t, wert});
        }
        return;
    }
    // A box that already shows the value is left alone: its change handlers have run for it.
    if (TextBox* t = feld(name, index); t && t->Text() != wert)
        t->setText(wert);
}

// Creates the whole surface in code, at fixed positions. The names given here are the keys by
// which steuer(), feld() and combo() find the controls, so a renamed control must be renamed in
// each lookup and list of names too.
void ErfassungSLLA::aufbauen()
{
    using namespace bau;
    QWidget* f = fläche(this, 1100, 690);
    // The voucher's own colour, as the paper form has it.
    f->setAutoFillBackground(true);
    QPalette farbe = f->palette();
    farbe.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x80));
    f->setPalette(farbe);
    auto* info = label(f,
        QStringLiteral("lblInfo"),
        QStringLiteral("Einzelbeleg \"Sonstige Leistungserbringer\" (§ 302 SGB V)"),
        10,
        6,
        600,
        24);
    QFont fett = info->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    info->setFont(fett);

    // Each head box with its caption above it: box width, caption width.
    auto kopf = [f](const char* name, const char* beschriftung, int x, int y, int w, int lw, int länge = 0) {
        // The caption's name is the box's name with its first three letters replaced: txtBVG gets
        // lblBVG.
        label(f,
            QStringLiteral("lbl") + QString::fromUtf8(name).mid(3),
            QString::fromUtf8(beschriftung),
            x,
            y - 32,
            lw,
            32);
        return bau::text(f, QString::fromUtf8(name), x, y, w, 22, länge);
    };
    // A date is two boxes in the same place: the hidden one keeps the yyyymmdd text that goes into
    // the segments, the visible one with "Anzeige" in its name is what the user edits. A change of
    // the visible box is carried over to the hidden one, not the other way round.
    auto datum = [&](const char* name, const char* beschriftung, int x, int y, int lw) {
        TextBox* gespeichert = kopf(name, beschriftung, x, y, 90, lw);
        gespeichert->setVisible(false);
        TextBox* anzeige = bau::text(f, QString::fromUtf8(name) + QStringLiteral("Anzeige"), x, y, 90);
        connect(anzeige, &TextBox::Change, this, [gespeichert, anzeige] {
            D::DatumEingabeÜbernehmen(gespeichert, anzeige, QStringLiteral("yyyymmdd"));
        });
    };
    kopf("txtBelegTyp", "Belegtyp", 10, 74, 30, 56)->setLocked(true);
    const std::tuple<const char*, const char*, int> flags[] = {{"txtUnfall", "Unfall", 70},
        {"txtArbeitsUnfall", "Arbeits- unfall", 134},
        {"txtBVG", "BVG", 198},
        {"txtSonstige", "sonstige", 262},
        {"txtGebührenpflichtig", "Gebühren pflichtig", 326},
        {"txtGebührenfrei", "Gebühren frei", 390},
        {"txtKennzeichenWiedereinsatz", "Kennzeichen Wiedereins.", 454}};
    for (const auto& [name, beschriftung, x] : flags) {
        TextBox* t
            = kopf(name, beschriftung, x, 74, 24, QByteArray(name) == "txtKennzeichenWiedereinsatz" ? 90 : 62, 1);
        // Locked against typing: the mark is set and removed by KennzeichenUmschalten(), on a
        // click or a key.
        t->setLocked(true);
        t->setAlignment(2);
        QFont ff = t->font();
        ff.setBold(true);
        t->setFont(ff);
    }
    kopf("txtRechnungsNummer", "Rechnungsnummer", 560, 74, 130, 130);
    kopf("txtFortlaufendeBelegNummer", "Fortlaufende Belegnr.", 700, 74, 230, 200);
    datum("txtRechnungsDatum", "Rechnungsdatum", 940, 74, 140);

    kopf("txtNameVersicherter", "Name des Versicherten", 10, 136, 200, 200);
    kopf("txtVornameVersicherter", "Vorname des Versicherten", 220, 136, 180, 180);
    datum("txtGeburtsDatum", "Geburtsdatum", 410, 136, 95);
    knopf(f, QStringLiteral("cmdAdresseVersicherter"), QStringLiteral("Adresse"), 506, 135, 70);
    kopf("txtKVNummer", "Krankenversichertennummer", 600, 136, 130, 185);
    kopf("txtVersichertenStatus", "Versichertenstatus", 800, 136, 60, 130, 5);
    knopf(f, QStringLiteral("cmdVersichertenStatus"), QStringLiteral("->"), 864, 135, 28);

    kopf("txtIKLeistungserbringer", "Institutionskennzeichen des Leistungserbringers", 10, 198, 90, 400, 9);
    // The boxes for looked-up names are disabled. FelderFreigeben() enables widgets wholesale and
    // therefore has to disable these again.
    bau::text(f, QStringLiteral("txtNameLeistungsErbringer"), 104, 198, 220)->setEnabled(false);
    knopf(f, QStringLiteral("cmdLeistungserbringerAnzeigen"), QStringLiteral("->"), 328, 197, 28);
    knopf(f, QStringLiteral("cmdLeistungsErbringer"), QStringLiteral("-> AC"), 360, 197, 50);
    kopf("txtIKKrankenkasse", "Institutionskennzeichen der Krankenkasse", 430, 198, 90, 400, 9);
    bau::text(f, QStringLiteral("txtNameKrankenkasse"), 524, 198, 260)->setEnabled(false);
    knopf(f, QStringLiteral("cmdKrankenkasseAnzeigen"), QStringLiteral("->"), 788, 197, 28);

    kopf("txtLeistungserbringerGruppe", "Leistungserbringergruppe", 10, 260, 90, 200, 9);
    bau::text(f, QStringLiteral("txtNameLeistungsErbringerGruppe"), 104, 260, 220)->setEnabled(false);
    knopf(f, QStringLiteral("cmdKrankenhausGruppeAnzeigen"), QStringLiteral("->"), 328, 259, 28);
    kopf("txtVertragsArzt", "Verstragsarztnummer", 430, 260, 90, 135, 9);
    datum("txtVerordnungsDatum", "Versordnungsdatum *", 570, 260, 135);
    kopf("txtGenehmigungsNummer", "Genehmugungsnummer     und/oder ", 710, 260, 120, 145);
    datum("txtGenehmigungsDatum", "Genehmigungsdatum", 865, 260, 135);
    kopf("txtFolgeBeleg", "Folgebeleg", 1010, 260, 24, 80)->setEnabled(false);

    zeilenAufbauen(f);

    // The amounts of the message are euros: the totals are labelled "EUR", not with the "DM" and
    // "Pf" of the old paper voucher, which would name a wrong currency.
    label(f, QStringLiteral("lblGesamtSumme"), QStringLiteral("Gesamtsumme Brutto: EUR"), 600, 590, 190);
    bau::text(f, QStringLiteral("txtGesamtSumme"), 790, 588, 100);
    label(f, QStringLiteral("lblZuzahlung"), QStringLiteral("Zuzahlung/Eigenanteil: EUR"), 600, 620, 190);
    bau::text(f, QStringLiteral("txtZuzahlung"), 790, 618, 100, 22, 14);
    label(f,
        QStringLiteral("lblLegende"),
        QStringLiteral("* Verordnungsdatum: Ausstellungsdatum/ Einsatzdatum/ Geburtsdatum des Kindes\n"
                       "** Faktor: Anzahl/ Kilometer/ Flugzeit in Minuten"),
        10,
        584,
        440,
        56);
    knopf(f, QStringLiteral("cmdKartenLeser"), QStringLiteral("&Karte lesen"), 10, 654, 100, 26);
    knopf(f, QStringLiteral("cmdAnsicht"), QStringLiteral("=====>"), 120, 654, 80, 26);
    knopf(f, QStringLiteral("cmdSLLAübernehmen"), QStringLiteral("&Speichern"), 940, 588, 150, 26);
    knopf(f, QStringLiteral("cmdSLLAVerwerfen"), QStringLiteral("&verwerfen"), 940, 620, 150, 26);

    // The frames come after the page's controls and the connections after both, because the
    // connecting looks controls up by name: a button not built yet would be skipped without a
    // word, and a missing text box would give connect a null sender.
    rahmenAufbauen(f);
    verbinden();
    zeilenVerbinden();
}

// Builds the pop-up frames as hidden children of the page. Their boxes exist all the time, so
// values can be loaded and read while the frame is closed.
void ErfassungSLLA::rahmenAufbauen(QWidget* f)
{
    using namespace bau;
    auto popup = [f](const char* name, const char* titel, int x, int y, int w, int h) {
        auto* r = rahmen(f, QString::fromUtf8(name), QString::fromUtf8(titel), x, y, w, h);
        // The frame lies over other controls; without its own background they would show through.
        r->setAutoFillBackground(true);
        r->setVisible(false);
        return r;
    };
    auto* adresse = popup("frmAdresse", "Adresse des Versicherten", 190, 155, 330, 100);
    label(adresse, QStringLiteral("lblStrasse"), QStringLiteral("Strasse"), 8, 24, 70);
    bau::text(adresse, QStringLiteral("txtStrasseVersicherter"), 80, 22, 240);
    label(adresse, QStringLiteral("lblPLZOrt"), QStringLiteral("PLZ, Ort"), 8, 54, 70);
    bau::text(adresse, QStringLiteral("txtPLZVersicherter"), 80, 52, 60);
    bau::text(adresse, QStringLiteral("txtOrtVersicherter"), 144, 52, 176);

    auto* le = popup("frmLeistungserbringer", "Leistungserbringer", 295, 215, 420, 200);
    label(le, QStringLiteral("lblAbrechnungsCode"), QStringLiteral("AbrechnungsCode"), 8, 24, 110);
    bau::combo(le, QStringLiteral("cmbAbrechnungsCode"), 120, 22, 290);
    label(le, QStringLiteral("lblTarifBereich"), QStringLiteral("Tarifbereich"), 8, 54, 110);
    bau::combo(le, QStringLiteral("cmbTarifBereich"), 120, 52, 220);
    label(le, QStringLiteral("lblSonderTarif"), QStringLiteral("Sondertarif"), 8, 84, 110);
    bau::text(le, QStringLiteral("txtSonderTarif"), 120, 82, 50, 22, 3);
    label(le, QStringLiteral("lblRechnungsArt"), QStringLiteral("Rechnungsart"), 8, 114, 110);
    bau::combo(le, QStringLiteral("cmbRechnungsArt"), 120, 112, 290);
    label(le,
        QStringLiteral("lblHinweisLE"),
        QStringLiteral("Mit diesen Angaben können die Einstellungen am Leistungserbringer übersteuert werden. "
                       "Bleiben die Felder leer werden die Angaben vom Leistungserbringer angenommen."),
        8,
        142,
        404,
        50);

    auto* status = popup("frmVersichertenStatus", "Versichertenstatus", 470, 160, 330, 120);
    bau::combo(status, QStringLiteral("cmbVersichertenStatus12"), 8, 22, 314);
    bau::combo(status, QStringLiteral("cmbVersichertenStatus34"), 8, 52, 314);
    bau::combo(status, QStringLiteral("cmbVersichertenStatus5"), 8, 82, 314);

    auto* mwst = popup("frmMWSTBetrag", "Mehrwertsteuer Betrag", 830, 300, 160, 270);
    for (int i = 0; i < 8; ++i) {
        bau::text(mwst, name("txtMWSTBetrag", i), 8, 22 + i * 30, 100)->setLocked(true);
        label(mwst, name("lblMWSTBetrag", i), QStringLiteral("EUR"), 112, 24 + i * 30, 40);
    }

    auto* faktor = popup("frmFaktor", "Faktor", 410, 245, 300, 200);
    label(faktor, QStringLiteral("lblTyp"), QStringLiteral("Typ"), 8, 22, 40);
    // The place in this list becomes the index of optTypFaktor: 0 is "Anzahl", 3 is "Dauer". A
    // text inserted in the middle would shift the indexes behind it.
    const char* const optionen[] = {"Anzahl", "gefahrene KM", "Uhrzeit von - bis", "Dauer (z.B. '2 Stunden')"};
    for (int i = 0; i < 4; ++i)
        option(faktor, name("optTypFaktor", i), QString::fromUtf8(optionen[i]), 50, 20 + i * 22, 240);
    bau::text(faktor, name("txtFaktorAuswahl", 0), 8, 112, 90);
    label(faktor, name("lblFaktorAuswahl", 0), QString(), 102, 114, 40);
    bau::text(faktor, name("txtFaktorAuswahl", 1), 150, 112, 90);
    label(faktor, name("lblFaktorAuswahl", 1), QString(), 244, 114, 40);
    label(faktor, QStringLiteral("lblAnzahlFaktor"), QStringLiteral("Anzahl"), 8, 144, 50);
    bau::text(faktor, QStringLiteral("txtAnzahlFaktor"), 60, 142, 40, 22, 3);
    knopf(faktor, QStringLiteral("cmdFaktorÜbernehmen"), QStringLiteral("&Übernehmen"), 8, 170, 130);
    knopf(faktor, QStringLiteral("cmdFaktorVerwerfen"), QStringLiteral("&verwefen"), 150, 170, 130);

    // Has no button of its own: cmdKartenLeser_Click shows it during the reading and hides it
    // afterwards.
    auto* karte = popup("frmKartenleser", "", 225, 270, 560, 60);
    auto* l = label(karte,
        QStringLiteral("lblKartenleser"),
        QStringLiteral("Krankenversichertenkarte wird ausgelesen ..."),
        10,
        14,
        540,
        36);
    QFont gross = l->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    l->setFont(gross);
}

// Connects the head and the frames. The change handlers also run when code sets a text, so those
// that must stay quiet during loading test Bereit.
void ErfassungSLLA::verbinden()
{
    using platform::ui::CommandButton;
    // A name without a button is skipped silently, so a button that does nothing may simply be
    // misspelt here.
    auto klick = [this](const char* name, auto handler) {
        if (auto* k = qobject_cast<CommandButton*>(steuer(QString::fromUtf8(name))))
            connect(k, &CommandButton::Click, this, handler);
    };
    klick("cmdAdresseVersicherter", [this] { RahmenUmschalten(steuer(QStringLiteral("frmAdresse"))); });
    klick("cmdLeistungsErbringer", [this] { RahmenUmschalten(steuer(QStringLiteral("frmLeistungserbringer"))); });
    klick("cmdVersichertenStatus", [this] { cmdVersichertenStatus_Click(); });
    klick("cmdMWST", [this] { RahmenUmschalten(steuer(QStringLiteral("frmMWSTBetrag"))); });
    klick("cmdKartenLeser", [this] { cmdKartenLeser_Click(); });
    klick("cmdSLLAübernehmen", [this] { cmdSLLAübernehmen_Click(); });
    klick("cmdSLLAVerwerfen", [this] { cmdSLLAVerwerfen_Click(); });
    // The list of cases needs the main form; without a loaded one the button does nothing.
    klick("cmdAnsicht", [this] {
        if (frmDialog* haupt = frmDialog::instanz())
            frmAbrechnungsfälle::öffnen(haupt);
    });
    klick("cmdLeistungserbringerAnzeigen", [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Leistungserbringer"), text(QStringLiteral("txtIKLeistungserbringer")));
    });
    klick("cmdKrankenkasseAnzeigen",
        [this] { L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), text(QStringLiteral("txtIKKrankenkasse"))); });
    klick("cmdKrankenhausGruppeAnzeigen", [this] {
        // The chosen kind of invoice decides which reference dialog opens: key "2" the hospital
        // group, any other key, or no choice, the provider.
        const QString art = D::ComboSchlüsselLesen(combo(QStringLiteral("cmbRechnungsArt"))) == QLatin1String("2")
            ? QStringLiteral("KrankenhausGruppe")
            : QStringLiteral("Leistungserbringer");
        L::ReferenzDialogÖffnen(art, text(QStringLiteral("txtLeistungserbringerGruppe")));
    });
    connect(feld(QStringLiteral("txtIKKrankenkasse")), &TextBox::Change, this, [this] { KrankenkasseGeändert(); });
    // Not held back by Bereit: loading a voucher also reads the provider's name and defaults
    // through this handler. FKTEintragen() therefore selects the voucher's own codes after setting
    // the IK, so that they win over the defaults.
    connect(feld(QStringLiteral("txtIKLeistungserbringer")), &TextBox::Change, this, [this] {
        if (neunZiffern(text(QStringLiteral("txtIKLeistungserbringer"))))
            LeistungserbringerVorgabenLesen();
    });
    connect(feld(QStringLiteral("txtLeistungserbringerGruppe")), &TextBox::Change, this, [this] { GruppeGeändert(); });
    connect(feld(QStringLiteral("txtVersichertenStatus")), &TextBox::Change, this, [this] {
        VersichertenStatusGeändert();
    });
    // The lists are also selected by code, in cmdVersichertenStatus_Click and
    // VersichertenStatusGeändert. Bereit is false then, so the selection does not write the status
    // back while it is being taken apart.
    for (const char* name : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"})
        connect(combo(QString::fromUtf8(name)), &platform::ui::ComboBox::Click, this, [this] {
            if (Bereit)
                StatusAusListenSetzen();
        });
    connect(feld(QStringLiteral("txtZuzahlung")), &TextBox::Change, this, [this] { Gesamtbetrag(); });
    for (const auto& [name, partner] : kKennzeichen) {
        TextBox* t = feld(QString::fromUtf8(name));
        const QString n = QString::fromUtf8(name);
        connect(t, &TextBox::Click, this, [this, n] { KennzeichenUmschalten(n); });
        // The key is swallowed and only toggles the mark, so no typed character ends up in the
        // box.
        connect(t, &TextBox::KeyPress, this, [this, n](int& taste) {
            taste = 0;
            KennzeichenUmschalten(n);
        });
    }
    // Selects the whole text on entering the box, so that typing replaces the placeholder for a
    // number not handed out yet instead of adding to it.
    connect(feld(QStringLiteral("txtFortlaufendeBelegNummer")), &TextBox::GotFocus, this, [this] {
        TextBox* t = feld(QStringLiteral("txtFortlaufendeBelegNummer"));
        t->setSelStart(0);
        t->setSelLength(int(t->Text().size()));
    });
}

// A press that no control takes for itself arrives here, so a click on a free area closes the open
// frame.
void ErfassungSLLA::mousePressEvent(QMouseEvent* event)
{
    RahmenSchließen();
    Form::mousePressEvent(event);
}

// Fills the voucher in a fixed order: empty everything, lock or free the fields, then the head
// from the FKT segment, then the case. OrginalFKT, OrginalSegmente, ObjektOffen and oForm must be
// set before the form loads.
void ErfassungSLLA::Form_Load()
{
    // Keeps the handlers that test it from reacting to the loaded texts. Otherwise the insurer's
    // IK would fetch billing codes and overwrite those of the voucher.
    Bereit = false;
    FelderInitialisieren();
    // Viewing mode and a voucher that is not open for editing both lock the fields; either one is
    // enough.
    if (V::Bearbeitungsmodus == V::Anzeigen || !ObjektOffen)
        FelderSperren();
    else
        FelderFreigeben();
    if (!OrginalFKT.isEmpty())
        FKTEintragen();
    if (OrginalSegmente.isArray())
        SegmenteEintragen();
    Bereit = true;
    // Undone by verlassen(), or after saving by cmdSLLAübernehmen_Click. A new way out of the form
    // has to go through one of them, or the window stays disabled.
    if (oForm)
        oForm->zielFenster()->setEnabled(false);
}

// Takes the voucher back to an empty first page. It can also be used on an open form to put
// another case into it, followed by SegmenteEintragen(), which does not empty the head by itself.
void ErfassungSLLA::FelderInitialisieren()
{
    AktuelleSeite = 1;
    ErstePosition = 1;
    Positionen = S::Gruppe({});
    if (auto* l = qobject_cast<platform::ui::Label*>(steuer(QStringLiteral("lblSeite"))))
        l->setCaption(QStringLiteral("1"));
    // The open frame is forgotten and all frames are hidden, so the next RahmenUmschalten() starts
    // from a closed state.
    OffeneRahmen = nullptr;
    for (const char* r : {"frmAdresse",
             "frmLeistungserbringer",
             "frmVersichertenStatus",
             "frmMWSTBetrag",
             "frmFaktor",
             "frmKartenleser"})
        steuer(QString::fromUtf8(r))->setVisible(false);
    FaktorTypWählen(0);
    // Pairs each catalogue with the list it fills, so that all six go to the server code in one
    // call.
    QList<std::pair<QString, QList<QComboBox*>>> kataloge;
    for (const auto& [c, k] : {std::pair {"cmbAbrechnungsCode", "KTS_302_AbrechnungsCode"},
             std::pair {"cmbRechnungsArt", "KTS_302_Rechnungsart"},
             std::pair {"cmbTarifBereich", "KTS_302_Tarifbereich"},
             std::pair {"cmbVersichertenStatus12", "KTS_3011_VersichertenStatus12"},
             std::pair {"cmbVersichertenStatus34", "KTS_3011_VersichertenStatus34"},
             std::pair {"cmbVersichertenStatus5", "KTS_3011_VersichertenStatus5"}})
        kataloge.append({QString::fromUtf8(k), {combo(QString::fromUtf8(c))}});
    // The catalogue lists are read once per voucher; a case opened later starts them at
    // "<keine Auswahl>" again, as a fresh fill leaves them.
    if (!m_katalogeGelesen) {
        D::KatalogListenFüllen(kataloge);
        m_katalogeGelesen = true;
    } else {
        for (const auto& [katalog, listen] : std::as_const(kataloge))
            D::AuswahlListenZurücksetzen(listen);
    }
    setzen(QStringLiteral("txtBelegTyp"), -1, QStringLiteral("02"));
    // Emptying a box runs its change handler. An empty IK fails the nine-digit test and an empty
    // status is no number, so no lookup starts. Hidden and visible date boxes are both listed, as
    // each keeps its own text.
    for (const char* n : {"txtUnfall",
             "txtArbeitsUnfall",
             "txtBVG",
             "txtSonstige",
             "txtGebührenpflichtig",
             "txtGebührenfrei",
             "txtKennzeichenWiedereinsatz",
             "txtNameVersicherter",
             "txtVornameVersicherter",
             "txtGeburtsDatum",
             "txtGeburtsDatumAnzeige",
             "txtStrasseVersicherter",
             "txtPLZVersicherter",
             "txtOrtVersicherter",
             "txtIKLeistungserbringer",
             "txtNameLeistungsErbringer",
             "txtIKKrankenkasse",
             "txtNameKrankenkasse",
             "txtKVNummer",
             "txtVersichertenStatus",
             "txtLeistungserbringerGruppe",
             "txtNameLeistungsErbringerGruppe",
             "txtVertragsArzt",
             "txtVerordnungsDatum",
             "txtVerordnungsDatumAnzeige",
             "txtRechnungsNummer",
             "txtFortlaufendeBelegNummer",
             "txtRechnungsDatum",
             "txtRechnungsDatumAnzeige",
             "txtGenehmigungsNummer",
             "txtGenehmigungsDatum",
             "txtGenehmigungsDatumAnzeige",
             "txtGesamtSumme",
             "txtZuzahlung",
             "txtSonderTarif",
             "txtFolgeBeleg"})
        setzen(QString::fromUtf8(n), -1, QString());
    PositionsZeilenLeeren();
    setzen(QStringLiteral("txtAnzahlFaktor"), -1, QStringLiteral("1"));
    // Only the visible date is set here; its change handler carries the date over to
    // txtRechnungsDatum.
    if (D::StartModus == 2) {
        // Only the invoice date, which is not stored, starts with today: an approval date
        // given by default wrote an approval record the user never entered.
        setzen(QStringLiteral("txtRechnungsDatumAnzeige"),
            -1,
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// Enables every named control first and then takes back the exceptions. In the other order the
// sweep would undo them.
void ErfassungSLLA::FelderFreigeben()
{
    const QList<QWidget*> alle = findChildren<QWidget*>();
    for (QWidget* w : alle) {
        // Widgets without a name and the central widget are not the form's own controls and keep
        // their state.
        if (w->objectName().isEmpty() || w->objectName() == QLatin1String("centralwidget"))
            continue;
        w->setEnabled(true);
    }
    for (const char* n :
        {"txtNameLeistungsErbringer", "txtNameKrankenkasse", "txtNameLeistungsErbringerGruppe", "txtFolgeBeleg"})
        steuer(QString::fromUtf8(n))->setEnabled(false);
    // Factor, count and VAT amount are shown in the lines but not typed there. The lookups are
    // unchecked here, so these names must exist for all eight lines.
    for (int i = 0; i < 8; ++i)
        for (const char* n : {"txtFaktor", "txtAnzFaktor", "txtMWSTBetrag"})
            steuer(QString::fromUtf8(n), i)->setEnabled(false);
}

// Locks by an explicit list. What is not listed stays usable, such as the address frame, the
// reference dialogs, the list of cases and the discard button, so a locked voucher can still be
// read and left. A new input field must be added here.
void ErfassungSLLA::FelderSperren()
{
    for (const char* n : {"cmdKartenLeser",
             "txtBelegTyp",
             "txtUnfall",
             "txtArbeitsUnfall",
             "txtBVG",
             "txtSonstige",
             "txtGebührenpflichtig",
             "txtGebührenfrei",
             "txtKennzeichenWiedereinsatz",
             "txtRechnungsNummer",
             "txtFortlaufendeBelegNummer",
             "txtRechnungsDatumAnzeige",
             "txtNameVersicherter",
             "txtVornameVersicherter",
             "txtGeburtsDatumAnzeige",
             "txtStrasseVersicherter",
             "txtPLZVersicherter",
             "txtOrtVersicherter",
             "txtIKLeistungserbringer",
             "txtIKKrankenkasse",
             "txtKVNummer",
             "txtVersichertenStatus",
             "txtLeistungserbringerGruppe",
             "txtVertragsArzt",
             "txtVerordnungsDatumAnzeige",
             "cmbVersichertenStatus12",
             "cmbVersichertenStatus34",
             "cmbVersichertenStatus5",
             "txtGenehmigungsNummer",
             "txtGenehmigungsDatumAnzeige",
             "txtGesamtSumme",
             "txtZuzahlung",
             "cmdSLLAübernehmen",
             "txtSonderTarif",
             "frmFaktor",
             "frmLeistungserbringer",
             "txtNameLeistungsErbringer",
             "txtNameKrankenkasse",
             "txtNameLeistungsErbringerGruppe",
             "txtFolgeBeleg"})
        if (QWidget* w = steuer(QString::fromUtf8(n)))
            w->setEnabled(false);
    // The lines are control arrays with indexes 0 to 7. A name without a control is passed over.
    for (int i = 0; i < 8; ++i)
        for (const char* n : {"cmdPositionLöschen",
                 "txtAbrechnungsPositionsNummer",
                 "cmdAbrechnungsPositionsNummer",
                 "txtKommentarPositionsnummer",
                 "txtAnzFaktor",
                 "txtFaktor",
                 "txtEinzelBetrag",
                 "txtMWST",
                 "txtDauerAnzeige",
                 "txtMWSTBetrag"})
            if (QWidget* w = steuer(QString::fromUtf8(n), i))
                w->setEnabled(false);
}

// The counterpart of FKTSchreiben(): elements 4, 5 and 6 are the IKs of group, provider and
// insurer, 7 to 9 the billing codes.
void ErfassungSLLA::FKTEintragen()
{
    const QString ikKK = S::Text(OrginalFKT, 6);
    const QString ikLE = S::Text(OrginalFKT, 5);
    const QString ikGruppe = S::Text(OrginalFKT, 4);
    setzen(QStringLiteral("txtIKKrankenkasse"), -1, ikKK);
    setzen(QStringLiteral("txtIKLeistungserbringer"), -1, ikLE);
    setzen(QStringLiteral("txtLeistungserbringerGruppe"), -1, ikGruppe);
    // Without a provider there are neither codes to show nor defaults to read.
    if (ikLE.isEmpty())
        return;
    const int elemente = OrginalFKT.isArray() ? int(OrginalFKT.asArray().size()) : 0;
    // A segment written by FKTSchreiben() reaches element 9 and brings its own codes. A shorter
    // one has none, and the provider's settings are used.
    if (elemente > 7) {
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbAbrechnungsCode")), S::Text(OrginalFKT, 7));
        const QString tarif = S::Text(OrginalFKT, 8);
        // The first two characters are the tariff area, the rest the special tariff: "12345"
        // selects "12" and writes "345".
        if (tarif.size() >= 2) {
            D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbTarifBereich")), tarif.left(2));
            setzen(QStringLiteral("txtSonderTarif"), -1, tarif.mid(2));
        }
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbRechnungsArt")), S::Text(OrginalFKT, 9));
    } else {
        // Without the name, as setting the provider's IK above has already read it through the
        // change handler.
        LeistungserbringerVorgabenLesen(false);
    }
}

// Sorts the case by kind: a nested group is a position and goes into Positionen in its order, any
// other element is a head segment whose tag decides which boxes it fills. An unknown tag is
// ignored.
void ErfassungSLLA::SegmenteEintragen()
{
    // Starts from an empty group, so loading a second time does not append to the positions of the
    // first.
    Positionen = S::Gruppe({});
    int gruppen = 0;
    for (const Variant& e : S::Elemente(OrginalSegmente)) {
        if (S::IstGruppe(e)) {
            S::Anhängen(Positionen, e);
            ++gruppen;
            continue;
        }
        const QString tag = S::Tag(e);
        auto t = [&e](int i) { return S::Text(e, i); };
        if (tag == QLatin1String("INV")) {
            setzen(QStringLiteral("txtKVNummer"), -1, t(2));
            setzen(QStringLiteral("txtVersichertenStatus"), -1, t(3));
            // Elements 8 and 9 come first, and 5 and 6 stand in when those are empty. With 5 =
            // "A1" and 8 empty the box shows "A1".
            setzen(QStringLiteral("txtRechnungsNummer"), -1, t(8).isEmpty() ? t(5) : t(8));
            QString beleg = t(9).isEmpty() ? t(6) : t(9);
            setzen(QStringLiteral("txtFortlaufendeBelegNummer"), -1, beleg.isEmpty() ? kPlatzhalter : beleg);
        } else if (tag == QLatin1String("NAD")) {
            setzen(QStringLiteral("txtNameVersicherter"), -1, t(2));
            setzen(QStringLiteral("txtVornameVersicherter"), -1, t(3));
            // The visible date goes first: its change handler writes the hidden box, and the next
            // line then puts the segment's own text there, so a date that is not edited is saved
            // exactly as it was read.
            setzen(QStringLiteral("txtGeburtsDatumAnzeige"), -1, S::Anzeigedatum(t(4)));
            setzen(QStringLiteral("txtGeburtsDatum"), -1, t(4));
            setzen(QStringLiteral("txtStrasseVersicherter"), -1, t(5));
            setzen(QStringLiteral("txtPLZVersicherter"), -1, t(6));
            setzen(QStringLiteral("txtOrtVersicherter"), -1, t(7));
        } else if (tag == QLatin1String("ZUV")) {
            setzen(QStringLiteral("txtVertragsArzt"), -1, t(2));
            setzen(QStringLiteral("txtVerordnungsDatumAnzeige"), -1, S::Anzeigedatum(t(4)));
            setzen(QStringLiteral("txtVerordnungsDatum"), -1, t(4));
            // Only "1" means liable to charges; any other value, even an empty one, marks the case
            // as free. A case without a ZUV segment leaves both boxes empty.
            const bool pflichtig = t(5) == QLatin1String("1");
            setzen(QStringLiteral("txtGebührenpflichtig"), -1, pflichtig ? QStringLiteral("X") : QString());
            setzen(QStringLiteral("txtGebührenfrei"), -1, pflichtig ? QString() : QStringLiteral("X"));
            // "1" marks the accident at work, "2" the other accident. Both boxes are written
            // because setzen() does not clear the partner as a click does. Any other value leaves
            // them as they are, which is empty after FelderInitialisieren().
            if (t(6) == QLatin1String("1") || t(6) == QLatin1String("2")) {
                setzen(QStringLiteral("txtArbeitsUnfall"),
                    -1,
                    t(6) == QLatin1String("1") ? QStringLiteral("X") : QString());
                setzen(QStringLiteral("txtUnfall"), -1, t(6) == QLatin1String("2") ? QStringLiteral("X") : QString());
            }
            // "3" marks txtSonstige and "6" txtBVG, with the partner emptied in the same way.
            if (t(7) == QLatin1String("3") || t(7) == QLatin1String("6")) {
                setzen(QStringLiteral("txtSonstige"), -1, t(7) == QLatin1String("3") ? QStringLiteral("X") : QString());
                setzen(QStringLiteral("txtBVG"), -1, t(7) == QLatin1String("6") ? QStringLiteral("X") : QString());
            }
        } else if (tag == QLatin1String("SKZ")) {
            setzen(QStringLiteral("txtGenehmigungsNummer"), -1, t(2));
            setzen(QStringLiteral("txtGenehmigungsDatumAnzeige"), -1, S::Anzeigedatum(t(3)));
            setzen(QStringLiteral("txtGenehmigungsDatum"), -1, t(3));
        } else if (tag == QLatin1String("BES")) {
            setzen(QStringLiteral("txtGesamtSumme"), -1, Betrag(t(2)));
            // Setting this box runs Gesamtbetrag() through its change handler.
            setzen(QStringLiteral("txtZuzahlung"), -1, Betrag(t(3)));
        }
    }
    // A page holds eight positions: the mark stays empty with 8 groups and is set with 9.
    if (gruppen > 8)
        setzen(QStringLiteral("txtFolgeBeleg"), -1, QStringLiteral("X"));
    // Comes last, as the page can only be shown when all groups are in Positionen.
    SeiteZeigen();
}

// Builds the case in the order INV, NAD, positions, ZUV, SKZ, BES, with the element numbers
// SegmenteEintragen() reads. The positions come from Positionen and not from the boxes, so
// AllePositionenSchreiben() must have run before, as it does on saving.
Variant ErfassungSLLA::FormFelderSchreiben() const
{
    // The callers give the number of elements, S::Segment takes the last index: INV with 10
    // elements has the indexes 0 to 9.
    auto seg = [](const char* tag, const char* schlüssel, int elemente, const QList<std::pair<int, QString>>& werte) {
        return S::Segment(QString::fromUtf8(tag), QString::fromUtf8(schlüssel), elemente - 1, werte);
    };
    auto x = [this](const char* name) { return text(QString::fromUtf8(name)) == QLatin1String("X"); };
    const QString rechnung = text(QStringLiteral("txtRechnungsNummer"));
    QString beleg = text(QStringLiteral("txtFortlaufendeBelegNummer"));
    // The placeholder of a number still to be handed out is no voucher number.
    if (beleg == kPlatzhalter)
        beleg.clear();
    Variant fall = S::Gruppe({});
    // Invoice and voucher number are each written twice, to 5 and 8 and to 6 and 9, so either
    // place gives the same number on reading.
    S::Anhängen(fall,
        seg("INV",
            "6INV",
            10,
            {{2, text(QStringLiteral("txtKVNummer"))},
                {3, text(QStringLiteral("txtVersichertenStatus"))},
                {5, rechnung},
                {6, beleg},
                {8, rechnung},
                {9, beleg}}));
    // The birth date is taken from the hidden box, which holds it as yyyymmdd, not from the
    // visible one.
    S::Anhängen(fall,
        seg("NAD",
            "6NAD",
            8,
            {{2, text(QStringLiteral("txtNameVersicherter"))},
                {3, text(QStringLiteral("txtVornameVersicherter"))},
                {4, text(QStringLiteral("txtGeburtsDatum"))},
                {5, text(QStringLiteral("txtStrasseVersicherter"))},
                {6, text(QStringLiteral("txtPLZVersicherter"))},
                {7, text(QStringLiteral("txtOrtVersicherter"))}}));
    for (const Variant& g : S::Elemente(Positionen))
        if (g.isArray())
            S::Anhängen(fall, g);
    const QString arzt = text(QStringLiteral("txtVertragsArzt"));
    const QString verordnung = text(QStringLiteral("txtVerordnungsDatum"));
    // Only the mark for liable to charges has a value. The mark for free of charges is not
    // written, as reading takes everything except "1" for free.
    const QString zuzahlung = x("txtGebührenpflichtig") ? QStringLiteral("1") : QString();
    // Should both boxes be marked, the accident at work wins. A click cannot bring that about,
    // because setting one mark clears the other.
    const QString unfall = x("txtArbeitsUnfall") ? QStringLiteral("1")
        : x("txtUnfall")                         ? QStringLiteral("2")
                                                 : QString();
    const QString sonstige = x("txtSonstige") ? QStringLiteral("3") : x("txtBVG") ? QStringLiteral("6") : QString();
    // The segment is written only when at least one of its values is there, so an untouched
    // voucher gets no empty ZUV. SKZ below follows the same rule, while INV, NAD and BES are
    // written in any case.
    if (!arzt.isEmpty() || !verordnung.isEmpty() || !zuzahlung.isEmpty() || !unfall.isEmpty() || !sonstige.isEmpty())
        S::Anhängen(
            fall, seg("ZUV", "6ZUV", 12, {{2, arzt}, {4, verordnung}, {5, zuzahlung}, {6, unfall}, {7, sonstige}}));
    const QString genehmigung = text(QStringLiteral("txtGenehmigungsNummer"));
    const QString genehmigt = text(QStringLiteral("txtGenehmigungsDatum"));
    if (!genehmigung.isEmpty() || !genehmigt.isEmpty())
        S::Anhängen(fall, seg("SKZ", "6SKZ", 4, {{2, genehmigung}, {3, genehmigt}}));
    S::Anhängen(fall,
        seg("BES",
            "6BES",
            4,
            {{2, text(QStringLiteral("txtGesamtSumme"))}, {3, text(QStringLiteral("txtZuzahlung"))}}));
    return fall;
}

// Builds the head segment that goes to the target form. It reads the form's boxes and lists, so it
// has to be called before the voucher is unloaded.
Variant ErfassungSLLA::FKTSchreiben() const
{
    // Brings the special tariff to exactly three characters, filled with zeros on the right: ""
    // becomes "000", "5" becomes "500", "1234" becomes "123". Behind the area "12" this gives
    // "12500", which FKTEintragen() splits after the second character.
    const QString sonder = (text(QStringLiteral("txtSonderTarif")).left(3) + QStringLiteral("000")).left(3);
    return S::Segment(QStringLiteral("FKT"),
        QStringLiteral("6FKT2"),
        9,
        {{2, QStringLiteral("01")},
            {4, text(QStringLiteral("txtLeistungserbringerGruppe"))},
            {5, text(QStringLiteral("txtIKLeistungserbringer"))},
            {6, text(QStringLiteral("txtIKKrankenkasse"))},
            {7, D::ComboSchlüsselLesen(combo(QStringLiteral("cmbAbrechnungsCode")))},
            {8, D::ComboSchlüsselLesen(combo(QStringLiteral("cmbTarifBereich"))) + sonder},
            {9, D::ComboSchlüsselLesen(combo(QStringLiteral("cmbRechnungsArt")))}});
}

// Goes through all fields and shows a box for each missing one instead of stopping at the first.
// It tests only for empty texts; whether an IK has nine digits is not looked at.
bool ErfassungSLLA::PflichtangabenPrüfen()
{
    bool vollständig = true;
    for (const auto& [name, beschriftung] : {std::pair {"txtIKLeistungserbringer", "Die IK des Leistungserbringers"},
             std::pair {"txtNameVersicherter", "Der Name des Versicherten "},
             std::pair {"txtVornameVersicherter", "Der Vorname des Versicherten "},
             std::pair {"txtRechnungsNummer", "Die Rechnungsnummer"},
             std::pair {"txtIKKrankenkasse", "Die IK der Krankenkasse "}}) {
        if (!text(QString::fromUtf8(name)).isEmpty())
            continue;
        vollständig = false;
        framework::dialog::Meldung(QString::fromUtf8(beschriftung) + QStringLiteral(" muss angegeben werden!"),
            framework::dialog::Knöpfe::Kritisch);
    }
    return vollständig;
}

// Saves in two halves: while the voucher still exists its data is handed to the target form, and
// after the unloading the target stores the case and is enabled again.
void ErfassungSLLA::cmdSLLAübernehmen_Click()
{
    if (!PflichtangabenPrüfen())
        return;
    // Puts the lines into Positionen, from which FormFelderSchreiben() takes them; without it the
    // last entries on the page would be missing from the case.
    AllePositionenSchreiben();
    // A copy, because the members of this form must not be read after the Unload below.
    BelegZiel* ziel = oForm;
    if (ziel) {
        ziel->setVFKT(FKTSchreiben());
        ziel->FormularSchliessen();
    }
    // The voucher's helper windows are closed before the voucher itself, so none is left open
    // without it.
    if (frmPositionsNummern* b = frmPositionsNummern::instanz())
        platform::ui::Unload(b);
    if (frmAbrechnungsfälle* f = frmAbrechnungsfälle::instanz())
        platform::ui::Unload(f);
    // Tells verlassen(), which runs during the Unload, not to enable the target yet: that happens
    // only after the case is stored.
    m_verlassen = true;
    platform::ui::Unload(this);
    // From here on only the local pointer is used. Storing comes before enabling, so the user
    // cannot work in the target form while the case is still unsaved.
    if (ziel) {
        ziel->AbrechnubgsFallSpeichern();
        ziel->zielFenster()->setEnabled(true);
        ziel->zielFenster()->show();
    }
}

// Asks only when the voucher is open for editing; a locked one has no changes to lose and closes
// at once. "Nein" keeps the form open. m_verlassen stays false, so verlassen() gives the target
// form back.
void ErfassungSLLA::cmdSLLAVerwerfen_Click()
{
    if (ObjektOffen
        && framework::dialog::Meldung(
               QStringLiteral("Wollen Sie die Änderungen verwerfen?"), framework::dialog::Knöpfe::JaNein)
            == framework::dialog::Antwort::Nein)
        return;
    platform::ui::Unload(this);
}

// Leaves the argument untouched, so the unloading is not refused here, whichever way it was
// started.
void ErfassungSLLA::Form_Unload(int&)
{
    verlassen();
}

// The cleaning up common to all ways out, run from Form_Unload. After saving it leaves the target
// form alone, because cmdSLLAübernehmen_Click enables it later itself.
void ErfassungSLLA::verlassen()
{
    if (frmPositionsNummern* b = frmPositionsNummern::instanz())
        platform::ui::Unload(b);
    if (oForm && !m_verlassen) {
        oForm->zielFenster()->setEnabled(true);
        oForm->zielFenster()->show();
    }
}

// Opens a closed frame and closes an open one, with at most one of the toggled frames open:
// another one still open is hidden first.
void ErfassungSLLA::RahmenUmschalten(QWidget* rahmen)
{
    if (!rahmen)
        return;
    if (OffeneRahmen && OffeneRahmen != rahmen)
        OffeneRahmen->setVisible(false);
    rahmen->setVisible(!rahmen->isVisible());
    rahmen->raise();
    // Also remembered when this click has just closed the frame. That does no harm, as hiding it
    // once more changes nothing.
    OffeneRahmen = rahmen;
}

void ErfassungSLLA::RahmenSchließen()
{
    if (OffeneRahmen)
        OffeneRahmen->setVisible(false);
    OffeneRahmen = nullptr;
}

// Takes the billing codes from the provider's record, one server read for each field. It serves as
// the fallback when neither the voucher nor the insurer's group brings codes, and runs when a
// complete provider IK is entered.
void ErfassungSLLA::LeistungserbringerVorgabenLesen(bool mitName)
{
    const QString ik = text(QStringLiteral("txtIKLeistungserbringer"));
    if (!neunZiffern(ik))
        return;
    // The IK reaches the condition as the text it is: as a number it lost its leading zeros.
    const QString bedingung = QStringLiteral("WHERE IK = ") + D::SQLText(ik);
    const QString code = feldLesen("Leistungserbringer", "AbrechnungsCode", bedingung);
    // A provider without a code leaves the present selection as it is. The kind of invoice below
    // is selected even when the field comes back empty.
    if (!code.isEmpty())
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbAbrechnungsCode")), code);
    const QString tarif = feldLesen("Leistungserbringer", "Tarifkennzeichen", bedingung);
    // The two parts are taken separately: "12" selects the area and leaves the special tariff
    // alone, "12345" selects "12" and writes "345".
    if (tarif.size() > 1)
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbTarifBereich")), tarif.left(2));
    if (tarif.size() > 2)
        setzen(QStringLiteral("txtSonderTarif"), -1, tarif.mid(2));
    D::ComboSchlüsselAuswählen(
        combo(QStringLiteral("cmbRechnungsArt")), feldLesen("Leistungserbringer", "Rechnungsart", bedingung));
    if (mitName)
        setzen(QStringLiteral("txtNameLeistungsErbringer"), -1, feldLesen("Leistungserbringer", "Name", bedingung));
}

// Follows a chain: the insurer's IK gives its group's number, that gives the group's IK, and that
// gives the billing keys agreed with the group. Where a link is missing or a read fails, the
// provider's own settings are taken instead.
void ErfassungSLLA::KrankenkasseGeändert()
{
    TextBox* box = feld(QStringLiteral("txtIKKrankenkasse"));
    if (!Bereit || !neunZiffern(box->Text()))
        return;
    // Closed to input while the server is asked, so the IK cannot change under the running lookup.
    // There is no return between here and the last line, which opens it again.
    box->setEnabled(false);
    // The insurer is looked up by the IK converted here, while the box keeps the one entered.
    const QString ik = L::KassenIKZuKartenIK(box->Text());
    const QString bedingung = QStringLiteral("WHERE IK = ") + D::SQLText(ik);
    setzen(QStringLiteral("txtNameKrankenkasse"), -1, feldLesen("Krankenkasse", "Name", bedingung));
    const QString gruppe = feldLesen("Krankenkasse", "Krankenkassengruppe302", bedingung);
    bool gefunden = false;
    if (!gruppe.isEmpty()) {
        // A group that is no number gives an empty IK and so ends in the provider's settings.
        bool ok = false;
        const qint32 nummer = gruppe.toInt(&ok);
        const QString gruppenIK = ok
            ? feldLesen("Krankenkassengruppe", "IK", QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))
            : QString();
        if (!gruppenIK.isEmpty()) {
            try {
                // Element 0 of the field list stays empty and the names start at 1; the answers
                // are read at the same places, 1 to 3.
                const Variant werte
                    = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("LEAbrSchluessel")),
                        QStringLiteral("FelderLesen"),
                        {Variant(SafeArray::of({Variant(),
                             Variant(QStringLiteral("Abrechnungscode")),
                             Variant(QStringLiteral("TarifKennzeichen")),
                             Variant(QStringLiteral("RechnungsArt"))})),
                            Variant(QStringLiteral("WHERE KrankenkassengruppenIK = ") + D::SQLText(gruppenIK)
                                + QStringLiteral(" AND Is105 = FALSE"))});
                // An answer without an element 1 means that no record matched, so gefunden stays
                // false.
                if (werte.isArray() && werte.asArray().upperBound() >= 1) {
                    gefunden = true;
                    auto wert = [&werte](int i) { return S::Text(werte, i); };
                    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbAbrechnungsCode")), wert(1));
                    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbTarifBereich")), wert(2).left(2));
                    // At most three characters after the area: "12345" gives "345".
                    setzen(QStringLiteral("txtSonderTarif"), -1, wert(2).mid(2, 3));
                    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbRechnungsArt")), wert(3));
                }
            } catch (const platform::automation::AutomationError& fehler) {
                // No billing keys of the group: the provider's own settings count.
                framework::dialog::UnerwartetenFehlerMelden(
                    fehler, QStringLiteral("Abrechnungsschlüssel der Gruppe lesen"));
            }
        }
    }
    if (!gefunden)
        LeistungserbringerVorgabenLesen();
    // Opened only under the condition by which Form_Load frees the fields, so that a lookup does
    // not unlock the box of a locked voucher.
    box->setEnabled(ObjektOffen && V::Bearbeitungsmodus != V::Anzeigen);
}

// Does not test Bereit, so it also fetches the group's name when a voucher is loaded. The loaded
// segment has only the IK.
void ErfassungSLLA::GruppeGeändert()
{
    const QString ik = text(QStringLiteral("txtLeistungserbringerGruppe"));
    if (!neunZiffern(ik))
        return;
    setzen(QStringLiteral("txtNameLeistungsErbringerGruppe"),
        -1,
        feldLesen("KrankenhausGruppe", "Name", QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
}

// Takes a typed status apart into the three lists and writes the text back when the conversion
// changes it. Text that is not a number is left alone.
void ErfassungSLLA::VersichertenStatusGeändert()
{
    TextBox* t = feld(QStringLiteral("txtVersichertenStatus"));
    bool zahl = false;
    t->Text().toLongLong(&zahl);
    if (!Bereit || !zahl)
        return;
    // Both the selecting in the lists and the setText below run handlers that would come back to
    // the status. With Bereit false they return at once.
    Bereit = false;
    const QString neu = section302::frmDialog302::VersichertenStatusInCombos(t->Text(),
        combo(QStringLiteral("cmbVersichertenStatus12")),
        combo(QStringLiteral("cmbVersichertenStatus34")),
        combo(QStringLiteral("cmbVersichertenStatus5")));
    if (neu != t->Text()) {
        t->setText(neu);
        // Replacing the text moves the cursor, so it is put behind the last digit for the user to
        // type on.
        t->setSelStart(int(neu.size()));
    }
    Bereit = true;
}

// The way back from the lists to the text: the keys are joined in the order of the lists, so "10",
// "00" and "1" give "10001".
void ErfassungSLLA::StatusAusListenSetzen()
{
    // Setting the text runs VersichertenStatusGeändert(), which would otherwise select the lists
    // again from within their own click.
    Bereit = false;
    QString status;
    for (const char* c : {"cmbVersichertenStatus12", "cmbVersichertenStatus34", "cmbVersichertenStatus5"}) {
        platform::ui::ComboBox* liste = combo(QString::fromUtf8(c));
        // Entry 0 is "<keine Auswahl>" and -1 is no entry at all; neither adds a key.
        if (liste->ListIndex() > 0)
            status += D::ComboSchlüsselLesen(liste);
    }
    setzen(QStringLiteral("txtVersichertenStatus"), -1, status);
    Bereit = true;
}

// Toggles the frame and brings its lists in line with the text. A status still being typed selects
// only the parts it already has: "1000" sets the first two lists, and the last one waits for the
// fifth digit.
void ErfassungSLLA::cmdVersichertenStatus_Click()
{
    RahmenUmschalten(steuer(QStringLiteral("frmVersichertenStatus")));
    Bereit = false;
    const QString t = text(QStringLiteral("txtVersichertenStatus"));
    if (t.size() > 1)
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus12")), t.left(2));
    if (t.size() > 3)
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus34")), t.mid(2, 2));
    if (t.size() == 5)
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbVersichertenStatus5")), t.right(1));
    Bereit = true;
}

// Switches a mark between "X" and empty. Pairs exclude each other, but both may be empty.
void ErfassungSLLA::KennzeichenUmschalten(const QString& name)
{
    TextBox* t = feld(name);
    // A locked voucher has these boxes disabled, and then nothing is toggled.
    if (!t || !t->isEnabled())
        return;
    const QString wert = t->Text();
    // A box with any other content is left alone rather than overwritten.
    if (wert != QLatin1String("X") && !wert.isEmpty())
        return;
    const bool an = wert.isEmpty();
    t->setText(an ? QStringLiteral("X") : QString());
    // The partner is cleared only when a mark is set: an X in txtUnfall empties txtArbeitsUnfall,
    // while removing it leaves the partner as it is. txtKennzeichenWiedereinsatz has an empty
    // partner name and touches no other box.
    for (const auto& [n, partner] : kKennzeichen)
        if (name == QString::fromUtf8(n) && *partner && an)
            setzen(QString::fromUtf8(partner), -1, QString());
}

// Reads the insured person's card and fills the head from it. Only the boxes set below change;
// positions, provider and invoice data stay.
void ErfassungSLLA::cmdKartenLeser_Click()
{
    QWidget* rahmen = steuer(QStringLiteral("frmKartenleser"));
    rahmen->setVisible(true);
    rahmen->raise();
    // One element more than the reader fills, so that the indexes 1 to 16 match its arguments;
    // f[0] is not used.
    QString f[17];
    framework::base::Kartenleser::KarteLesen(
        f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15], f[16]);
    rahmen->setVisible(false);
    // A failed read has told the user and hands back nothing: the head stays as it was.
    bool gelesen = false;
    // A single filled field is enough to count as a read card.
    for (int i = 1; i <= 16; ++i)
        gelesen = gelesen || !f[i].isEmpty();
    if (!gelesen)
        return;
    // A seven-digit number from the card becomes a nine-digit IK here. With that the change
    // handler looks up the insurer and its billing codes, as if the IK had been typed.
    setzen(QStringLiteral("txtIKKrankenkasse"), -1, QStringLiteral("10") + f[2]);
    setzen(QStringLiteral("txtKVNummer"), -1, f[3]);
    setzen(
        QStringLiteral("txtVersichertenStatus"), -1, section302::frmDialog302::VersichertenStatusAusKarte(f[5], f[6]));
    setzen(QStringLiteral("txtVornameVersicherter"), -1, f[8]);
    // The space is needed only between two filled parts; trimmed() removes it when f[9] is empty.
    setzen(QStringLiteral("txtNameVersicherter"), -1, (f[9] + QLatin1Char(' ') + f[10]).trimmed());
    setzen(QStringLiteral("txtStrasseVersicherter"), -1, f[12]);
    setzen(QStringLiteral("txtPLZVersicherter"), -1, f[14]);
    setzen(QStringLiteral("txtOrtVersicherter"), -1, f[15]);
    // The card gives the day first: "14031950" is put together as "1950" + "03" + "14", so
    // "19500314". A text of any other length leaves the birth date in the form as it was.
    if (f[11].size() == 8) {
        const QString datum = f[11].mid(4, 4) + f[11].mid(2, 2) + f[11].left(2);
        // The visible box goes first, as in SegmenteEintragen(), so that the hidden one ends with
        // the date built here.
        setzen(QStringLiteral("txtGeburtsDatumAnzeige"), -1, S::Anzeigedatum(datum));
        setzen(QStringLiteral("txtGeburtsDatum"), -1, datum);
    }
}

} // namespace otherprovbilling
