// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/vimo/frm_vimo_regeln.h"

#include "ui_frm_dialog.h"
#include "ui_frm_vimo_regeln.h"

#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/frm_dialog_p.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace
{

// Edits the rules that show or suppress status entries for a client, and the user's own defaults
// for the main form. Choosing a client runs cmbMandant_Click, which offers to save pending
// changes, builds the IK condition and lets RegelnAnzeigen fill the grid from the server. A click
// in the grid changes its cells alone; cmdSpeichernStatus_Click later reads the rules back out of
// the cell texts, writes them and loads the grid again. The defaults take another path: they are
// copied from the flags of the main form into the check boxes and back by cmdSpeichern_Click.
const QString CRLF = QStringLiteral("\r\n");
// The words in the cells are the state of a rule, not just its display: clicking and saving both
// compare the cell text with these constants.
const QString Anzeigen = QStringLiteral("anzeigen");
const QString Unterdrückt = QStringLiteral("unterdrückt");
// Compared with the entries copied from the main form, so it must match the spelling used there,
// or the entry would appear twice.
const QString AlleMandanten = QStringLiteral("<alle Mandanten>");

// Turns values that hold no single text, arrays included, into an empty string, so that they do
// not reach the conversion.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Answers true for a boolean true alone. Another type or an automation error counts as no right,
// and the error is logged.
bool sitzungsRecht(const char* name)
{
    try {
        const Variant v = platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name));
        return v.isBoolean() && v.asBoolean();
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Recht lesen"));
        return false;
    }
}

/// The non-message rows of the grid: caption, status column and rule type with its extra
/// condition.
struct Sonderzeile
{
    // typ is the caption in the grid and is compared again when saving, whereas regelTyp is the
    // name in the rule table. The two can differ in case, as DateilückenKP and DateiLückenKP do,
    // so one cannot stand in for the other.
    const char* typ;
    const char* status;
    const char* regelTyp;
    const char* zusatz;
};
// FEHL has a row for each direction. The first letter of the status, E or S, is the value of
// Richtung in the condition and is what saving writes back.
const Sonderzeile kSonderzeilen[] = {{"DateilückenKP", "", "DateiLückenKP", ""},
    {"DateilückenIP", "", "DateiLückenIP", ""},
    {"FEHL", "Empfangen", "FEHL", " AND Richtung = 'E'"},
    {"FEHL", "Senden", "FEHL", " AND Richtung = 'S'"},
    {"Zertifikat", "", "Zertifikat", ""}};

} // namespace

frmVimoRegeln::frmVimoRegeln(frmDialog& haupt, QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmVimoRegeln>())
    , m_haupt(haupt)
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->cmbMandant, &platform::ui::ComboBox::Click, this, [this] { cmbMandant_Click(); });
    connect(ui->grdStatus, &platform::ui::Grid::Click, this, [this] {
        grdStatus_Click(ui->grdStatus->Row(), ui->grdStatus->Col());
    });
    connect(ui->cmdSpeichernStatus, &platform::ui::CommandButton::Click, this, [this] { cmdSpeichernStatus_Click(); });
    connect(ui->cmdSpeichern, &platform::ui::CommandButton::Click, this, [this] { cmdSpeichern_Click(); });
    connect(ui->cmdErneutLaden, &platform::ui::CommandButton::Click, this, [this] {
        // The check boxes return to the flags of the main form, so ticks not yet saved are
        // dropped. For changed rules cmbMandant_Click asks first.
        BenutzerVorgabenAnzeigen();
        cmbMandant_Click();
    });
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [this] { close(); });
    // This handler and the next make the two boxes exclude each other, though both may be off.
    // chkStatusAlles belongs to chkNurAdmin and is shown with it.
    connect(ui->chkNurAdmin, &platform::ui::CheckBox::Click, this, [this] {
        if (ui->chkNurAdmin->Value() == 1)
            ui->chkNurFachlich->setValue(0);
        ui->chkStatusAlles->setVisible(ui->chkNurAdmin->Value() == 1);
    });
    connect(ui->chkNurFachlich, &platform::ui::CheckBox::Click, this, [this] {
        if (ui->chkNurFachlich->Value() == 1) {
            ui->chkNurAdmin->setValue(0);
            ui->chkStatusAlles->setVisible(false);
        }
    });
    // The right is read anew at each change of tab. Without it the first tab is put back before
    // the message appears, so the rules are not left open behind it.
    connect(ui->sstObjekt, &platform::ui::TabControl::Click, this, [this](int) {
        if (ui->sstObjekt->Tab() == 1 && !sitzungsRecht("BerechtigungServiceAnzeigen")) {
            ui->sstObjekt->setTab(0);
            Meldung(QStringLiteral("Sie haben keine Berechtigung Service anzuzeigen."));
        }
    });
}

frmVimoRegeln::~frmVimoRegeln() = default;

void frmVimoRegeln::Form_Load()
{
    // The user's defaults are shown on the first tab, which stays visible so that they can be
    // changed again.
    mvStatusTexte.clear();
    framework::base::Schluessel status;
    status.setKennung(QStringLiteral("NachrichtStatus"));
    const Variant schlüssel = status.AllKeys();
    if (schlüssel.isArray())
        for (qint32 i = 1; i <= schlüssel.asArray().upperBound(); ++i) {
            const QString k = text(schlüssel.asArray().at(i));
            // The keys S, C and F get no rule row. The others are stored with the key in front,
            // and reading and saving both take the first character as the letter of the rule, so a
            // key has to be one character long.
            if (k != QLatin1String("S") && k != QLatin1String("C") && k != QLatin1String("F") && !k.isEmpty())
                mvStatusTexte << k + QStringLiteral(" :  ") + status.Bezeichnung(k);
        }
    ui->cmbMandant->Clear();
    // The entry for the clients of the user is left out, since a rule belongs to one IK or to all
    // clients.
    for (int i = 0; i < m_haupt.ui->cmbMandant->ListCount(); ++i)
        if (m_haupt.ui->cmbMandant->List(i) != QLatin1String("<alle Mandanten des Benutzers>"))
            ui->cmbMandant->AddItem(m_haupt.ui->cmbMandant->List(i));
    // Makes sure that index 0 is the entry for all clients, which is then selected below.
    if (ui->cmbMandant->ListCount() == 0 || ui->cmbMandant->List(0) != AlleMandanten)
        ui->cmbMandant->AddItem(AlleMandanten, 0);
    BenutzerVorgabenAnzeigen();
    ui->cmbMandant->setListIndex(0);
    cmbMandant_Click();
}

void frmVimoRegeln::Form_Activate()
{
    BenutzerVorgabenAnzeigen();
}

void frmVimoRegeln::Form_QueryUnload(int&, int)
{
    // Enabled before it is activated, because a disabled window would come to the front without
    // taking input.
    m_haupt.setEnabled(true);
    m_haupt.activateWindow();
}

void frmVimoRegeln::BenutzerVorgabenAnzeigen()
{
    const QString login = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    ui->sstObjekt->setTabCaption(0, QStringLiteral("Benutzer  ( ") + login + QStringLiteral(" )"));
    ui->chkNurAdmin->setValue(m_haupt.gbNurAdmin ? 1 : 0);
    ui->chkStatusAlles->setVisible(m_haupt.gbNurAdmin);
    ui->chkStatusAlles->setValue(m_haupt.gbStatusAlles ? 1 : 0);
    ui->chkNurFachlich->setValue(m_haupt.gbNurFachlich ? 1 : 0);
    ui->chkStatusExperte->setValue(m_haupt.auswertung().expertenansicht ? 1 : 0);
    ui->chkVimoAufrufen->setValue(m_haupt.gbVimoAufrufen ? 1 : 0);
    // grdStatus_Click and cmdSpeichern_Click rely on this field, so this method has to run before
    // the user can click; Form_Load calls it before it fills the grid.
    mbDarfÄndern = sitzungsRecht("BerechtigungServiceÄndern");
    ui->chkVimoAufrufen->setEnabled(mbDarfÄndern);
}

void frmVimoRegeln::cmbMandant_Click()
{
    // The list already shows the new client here, while msMandant and the grid still belong to the
    // old one. Saving works from the grid, so the rules go to the right IK. It calls this method
    // again, but with the flag cleared, so the question does not return. Before the form is
    // visible nothing is asked.
    if (isVisible() && mbRegelnGeändert) {
        ui->sstObjekt->setTab(1);
        if (Meldung(QStringLiteral("Sollen die Änderungen an den Regel für") + CRLF + msMandant + CRLF
                    + QStringLiteral("gespeichert werden?"),
                Knöpfe::JaNein)
            == Antwort::Ja)
            cmdSpeichernStatus_Click();
    }
    ui->cmdSpeichernStatus->setEnabled(false);
    const QString t = ui->cmbMandant->Text();
    // The first nine characters of an entry are taken as its IK, so "123456789 Name" leads to a
    // condition on 123456789. Rules for all clients are the ones with an empty IK.
    msIKBedingung
        = t == AlleMandanten ? QStringLiteral(" AND IK = ''") : QStringLiteral(" AND IK = ") + D::SQLText(t.left(9));
    // Cleared after a refusal too: the changes are given up, and the grid is filled again below.
    mbRegelnGeändert = false;
    msMandant = t;
    try {
        RegelnAnzeigen();
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Die Regeln konnten nicht gelesen werden:") + CRLF + f.description(), Knöpfe::Kritisch);
    }
}

void frmVimoRegeln::RegelnAnzeigen()
{
    const QString t = ui->cmbMandant->Text();
    const QString ik = t == AlleMandanten ? QString() : t.left(9);
    auto* g = ui->grdStatus;
    // The number of rows must equal the number of calls of setzen below: six message statuses and
    // the five special rows make eleven.
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("IK"),
            QStringLiteral("Typ"),
            QStringLiteral("Status"),
            QStringLiteral("Regel für ALLE MANDANTEN"),
            ik.isEmpty() ? QStringLiteral("Regel für <alle Mandanten>") : QStringLiteral("Regel für IK ") + ik,
            QStringLiteral("Geändert")},
        int(mvStatusTexte.size() + std::size(kSonderzeilen)));
    // Columns 0 to 4 do not change on a click; the grid keeps only "Nr" fixed so that all show.
    g->setFixedCols(1);
    const platform::automation::ObjectRef status = D::ServerObjektErzeugen(QStringLiteral("VerarbeitungsStatus"));
    auto regeln = [&](const QString& bedingung) {
        return platform::automation::callMethod(status, QStringLiteral("RegelnLesen"), {Variant(bedingung)});
    };
    auto buchstaben = [&](const QString& bedingung) {
        QStringList b;
        const Variant r = regeln(bedingung);
        if (r.isArray())
            for (qint32 i = 1; i <= r.asArray().upperBound(); ++i)
                b << text(r.asArray().at(i).asArray().at(9));
        return b;
    };
    // The upper bound serves as the count, since the rules are numbered from 1. The maximum with 0
    // covers an empty array with a negative bound.
    auto anzahl = [&](const QString& bedingung) {
        const Variant r = regeln(bedingung);
        return r.isArray() ? std::max(0, r.asArray().upperBound()) : 0;
    };
    // A rule with an empty RegelService counts as no rule. Saving relies on this, as it writes the
    // empty text for a row that is to be shown.
    const QString ntv = QStringLiteral("Typ IN ('NTV', 'NTV-FHL') AND RegelService <> ''");
    // msIKBedingung begins with AND and can therefore only follow another condition. With all
    // clients chosen it asks for the empty IK, so both lists hold the same rules.
    const QStringList mandant = buchstaben(QStringLiteral("WHERE ") + ntv + msIKBedingung);
    const QStringList global = buchstaben(QStringLiteral("WHERE IK = '' AND ") + ntv);
    int zeile = 0;
    auto setzen = [&](const QString& typ, const QString& stat, bool globalUnterdrückt, bool mandantUnterdrückt) {
        ++zeile;
        D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
        D::GridZelleSetzen(g, 1, zeile, ik);
        D::GridZelleSetzen(g, 2, zeile, typ);
        D::GridZelleSetzen(g, 3, zeile, stat);
        D::GridZelleSetzen(g, 4, zeile, globalUnterdrückt ? Unterdrückt : Anzeigen);
        // Suppression for all clients outweighs the client's own rule. If the general rule
        // suppresses and the client has none, column 5 still reads "unterdrückt"; it reads
        // "anzeigen" when neither suppresses.
        D::GridZelleSetzen(g, 5, zeile, globalUnterdrückt || mandantUnterdrückt ? Unterdrückt : Anzeigen);
        D::GridZelleSetzen(g, 6, zeile, QString());
    };
    for (const QString& s : mvStatusTexte) {
        const QString b = s.left(1);
        setzen(QStringLiteral("Nachrichten"), s, global.contains(b), mandant.contains(b));
    }
    for (const Sonderzeile& s : kSonderzeilen) {
        const QString kopf = QStringLiteral("Typ IN ('") + QString::fromUtf8(s.regelTyp) + QStringLiteral("')")
            + QString::fromUtf8(s.zusatz) + QStringLiteral(" AND RegelService <> ''");
        const bool g0 = anzahl(QStringLiteral("WHERE IK = '' AND ") + kopf) > 0;
        const bool m0 = anzahl(QStringLiteral("WHERE ") + kopf + msIKBedingung) > 0;
        setzen(QString::fromUtf8(s.typ), QString::fromUtf8(s.status), g0, m0);
    }
    // The IK column is reduced to a width of 1 but not removed, because saving reads the IK of a
    // row from it.
    g->setColWidth(1, 1);
}

void frmVimoRegeln::grdStatus_Click(int zeile, int spalte)
{
    if (!mbDarfÄndern) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung Service zu ändern."));
        return;
    }
    auto* g = ui->grdStatus;
    // Column 5 and the change mark in column 6 react to a click; the title row and the columns
    // before them do not.
    if (spalte < 5 || zeile < 1 || zeile >= g->Rows())
        return;
    // For a single client a row is locked while the rule for all clients suppresses it. With all
    // clients chosen the lock does not apply, as this is where that rule is changed.
    if (ui->cmbMandant->Text() != AlleMandanten && g->TextMatrix(zeile, 4) == Unterdrückt) {
        Meldung(QStringLiteral("Regel Nr.") + QString::number(zeile) + QStringLiteral(" darf nur geändert werden,")
                + CRLF + QStringLiteral("wenn \"Regel für ALLE MANDANTEN\"") + CRLF + QStringLiteral("auf >") + Anzeigen
                + QStringLiteral("< steht!"),
            Knöpfe::Information);
        return;
    }
    g->setTextMatrix(zeile, 5, g->TextMatrix(zeile, 5) == Anzeigen ? Unterdrückt : Anzeigen);
    // A second click takes back both the value and the mark, but the rules still count as changed
    // and can be saved.
    g->setTextMatrix(zeile, 6, g->TextMatrix(zeile, 6).isEmpty() ? QStringLiteral(" x ") : QString());
    mbRegelnGeändert = true;
    g->setCol(spalte);
    ui->cmdSpeichernStatus->setEnabled(true);
}

void frmVimoRegeln::cmdSpeichernStatus_Click()
{
    // Cleared before anything is written, so that cmbMandant_Click at the end does not ask whether
    // to save.
    mbRegelnGeändert = false;
    ui->cmdSpeichernStatus->setEnabled(false);
    // The form takes no input while the rows are written, so the grid cannot change under the
    // loop.
    setEnabled(false);
    auto* g = ui->grdStatus;
    const int zeile = g->Row();
    const int spalte = g->Col();
    try {
        const platform::automation::ObjectRef status = D::ServerObjektErzeugen(QStringLiteral("VerarbeitungsStatus"));
        auto schreiben = [&](const QString& ik,
                             const char* typ,
                             const QString& stand,
                             const QString& richtung,
                             const QString& wert) {
            platform::automation::Args a;
            a.name(QStringLiteral("IK"), Variant(ik))
                .name(QStringLiteral("Typ"), Variant(QString::fromUtf8(typ)))
                .name(QStringLiteral("AusprägungStand"), Variant(stand))
                .name(QStringLiteral("Richtung"), Variant(richtung))
                .name(QStringLiteral("RegelService"), Variant(wert));
            platform::automation::invoke(
                status, QStringLiteral("RegelSchreiben"), platform::automation::InvokeKind::Method, a);
        };
        // Writes each row, not just the marked ones. The IK comes from the row itself and not from
        // the list of clients, which may already show another one.
        for (int r = 1; r < g->Rows(); ++r) {
            const QString ik = g->TextMatrix(r, 1);
            const QString wert = g->TextMatrix(r, 5) == Unterdrückt ? QStringLiteral(";unterdrückt;") : QString();
            const QString typ = g->TextMatrix(r, 2);
            if (typ == QLatin1String("Nachrichten")) {
                // One message row stands for both types, NTV and NTV-FHL, just as RegelnAnzeigen
                // reads the two together. Both are written with the same letter and value, so that
                // they stay in step.
                schreiben(ik, "NTV", g->TextMatrix(r, 3).left(1), QString(), wert);
                schreiben(ik, "NTV-FHL", g->TextMatrix(r, 3).left(1), QString(), wert);
            } else if (typ == QStringLiteral("DateilückenKP")) {
                schreiben(ik, "DateiLückenKP", QString(), QString(), wert);
            } else if (typ == QStringLiteral("DateilückenIP")) {
                schreiben(ik, "DateiLückenIP", QString(), QString(), wert);
            } else if (typ == QLatin1String("FEHL")) {
                // The direction is the first letter of the status text: "Empfangen" gives E and
                // "Senden" gives S.
                schreiben(ik, "FEHL", QString(), g->TextMatrix(r, 3).left(1), wert);
            } else if (typ == QLatin1String("Zertifikat")) {
                schreiben(ik, "Zertifikat", QString(), QString(), wert);
            } else if (!typ.isEmpty()) {
                Meldung(typ + QStringLiteral(" wird nicht gespeichert!"));
            }
        }
        if (zeile < g->Rows())
            g->setRow(zeile);
        g->setCol(spalte);
        Meldung(QStringLiteral("Regeln für den Mandanten") + CRLF + msMandant + CRLF
                + QStringLiteral("wurden gespeichert."),
            Knöpfe::Information,
            QStringLiteral("Vimo Regeln"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Die Regeln konnten nicht gespeichert werden:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Vimo Regeln"));
    }
    setEnabled(true);
    // Runs after an error too, so that the grid is loaded from the server again and shows what has
    // been stored there. The form must be enabled again by then.
    cmbMandant_Click();
}

void frmVimoRegeln::cmdSpeichern_Click()
{
    ui->cmdSpeichern->setEnabled(false);
    setEnabled(false);
    // The flags go into the main form before BenutzerVorgabenSchreiben is called on it, since that
    // call is handed nothing but the expert view.
    m_haupt.gbNurAdmin = ui->chkNurAdmin->Value() == 1;
    m_haupt.gbNurFachlich = ui->chkNurFachlich->Value() == 1;
    m_haupt.gbStatusAlles = ui->chkStatusAlles->Value() == 1;
    const bool experte = ui->chkStatusExperte->Value() == 1;
    // Without the right to change the service the box is disabled, and the flag of the main form
    // keeps its value.
    if (mbDarfÄndern)
        m_haupt.gbVimoAufrufen = ui->chkVimoAufrufen->Value() == 1;
    try {
        m_haupt.BenutzerVorgabenSchreiben(experte);
        m_haupt.Benutzer_Default();
        Meldung(QStringLiteral("Die Einstellungen für den Benutzer wurden gespeichert!"),
            Knöpfe::Information,
            QStringLiteral("Vimo Regeln"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Vimo Regeln"));
    }
    // Reached after success and after a caught error alike, so the form can be used again in both
    // cases.
    ui->cmdSpeichern->setEnabled(true);
    setEnabled(true);
}
