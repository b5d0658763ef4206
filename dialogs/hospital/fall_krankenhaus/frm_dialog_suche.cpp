// SPDX-License-Identifier: GPL-3.0-or-later
// The case search: the hospital list, the two queries on the hospital and insurer cases joined
// into one condition for the framework search, the search fields' own keys and the history.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace fallkh
{

namespace
{

// Upper limit for the hospital cases taken from the first query; their numbers are written out one
// by one in later conditions.
constexpr qint32 kHöchstensFälleKH = 10000;
// Upper limit for the cases of the finished condition. The message text in SuchbedingungBilden
// spells out the same number.
constexpr qint32 kHöchstensFälle = 30000;

// Starts with a missing element so that the field names stand from index 1, in line with the rows,
// whose fields also count from 1.
Variant felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> v {Variant::missing()};
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(v)));
}

/// The rows of RecordSetLesen, element 1 … n each an array of the fields from 1.
QList<QList<Variant>> zeilenLesen(
    const platform::automation::ObjectRef& objekt, std::initializer_list<const char*> namen, const QString& bedingung)
{
    // Reading goes through the object's own method; its errors are not caught here but reach the
    // caller's handler.
    const Variant z = platform::automation::callMethod(
        objekt, QStringLiteral("RecordSetLesen"), {felder(namen), Variant(bedingung)});
    QList<QList<Variant>> ergebnis;
    // No array means no rows; the callers treat that as nothing found.
    if (!z.isArray())
        return ergebnis;
    const SafeArray& a = z.asArray();
    // Begins at 1 even if the array has an element 0, which is not a row.
    for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r) {
        if (!a.at(r).isArray())
            continue;
        const SafeArray& zeile = a.at(r).asArray();
        QList<Variant> werte;
        // The fields move down by one: for Nummer and FallNr, Nummer is at 0 and FallNr at 1 in
        // the returned list.
        for (qint32 i = 1; i <= zeile.upperBound(1); ++i)
            werte << zeile.at(i);
        ergebnis << werte;
    }
    return ergebnis;
}

// Takes one column as numbers. Rows that are too short or hold Null there are skipped, so the
// result can be shorter than the input; order and duplicates are kept.
QList<qint32> nummern(const QList<QList<Variant>>& zeilen, int spalte = 0)
{
    QList<qint32> n;
    for (const auto& z : zeilen)
        if (spalte < z.size() && !z[spalte].isNull())
            n << platform::automation::toLong(z[spalte]);
    return n;
}

/// The variant numbers of the named variants followed by the variant list of the message type.
QList<qint32> varianten(std::initializer_list<const char*> namen, const QString& typ)
{
    namespace T = framework::dialog::DialogStrukturTabellen;
    // Names the table does not know are skipped, and numbers from both sources are simply
    // appended, so a variant can occur twice.
    QList<qint32> n;
    for (const char* name : namen) {
        const Variant zeile = T::NachrichtenTypVarianteHolen(Variant(QString::fromUtf8(name)));
        if (zeile.isArray() && !zeile.asArray().at(zeile.asArray().lowerBound(1)).isNull())
            n << platform::automation::toLong(zeile.asArray().at(zeile.asArray().lowerBound(1)));
    }
    const Variant typZeile = T::NachrichtenTypHolen(Variant(typ));
    // Field 7 of the type's row is itself an array, the list of variants; a type without it adds
    // nothing.
    if (typZeile.isArray() && typZeile.asArray().upperBound(1) >= 7 && typZeile.asArray().at(7).isArray()) {
        const SafeArray& liste = typZeile.asArray().at(7).asArray();
        for (qint32 i = liste.lowerBound(1); i <= liste.upperBound(1); ++i)
            if (!liste.at(i).isNull() && !liste.at(i).isEmpty())
                n << platform::automation::toLong(liste.at(i));
    }
    return n;
}

/// The variants of approvals and of discharge reports, read once per program run.
const std::pair<QList<qint32>, QList<qint32>>& entlassberichtVarianten()
{
    // A local static is initialised at the first call, so a search that never needs the variants
    // does not look them up. The order of the pair matters: suchfelder unpacks approvals first,
    // discharge reports second.
    static const std::pair<QList<qint32>, QList<qint32>> v {
        varianten({"MEDR01-11", "MEDR01-11a", "MEDR01-118A"}, QStringLiteral("§301 Abs 4 SGB V XML.BEW")),
        varianten({"MEDR03-21", "MEDR03-21a", "MEDR03-218A", "MEDR03-20", "MEDR03-20a", "MEDR03-208A"},
            QStringLiteral("§301 Abs 4 SGB V XML.EBE"))};
    return v;
}

/// The insurer view's restriction for a user without the permission for all clients; empty else.
QString kassenSicht()
{
    namespace N = framework::messagelist::kalVORITesDialogNachrichten;
    if (platform::automation::MandantenRechtLesen(programmbasis::SitzungsText("BerechtigungMandant")).alle)
        return {};
    // The loading has to come before MandantenIKListe is read in the next line.
    N::MandantenBerechtigungLaden();
    return KassenSichtBedingung(N::MandantenIKListe);
}

// A blank condition drops the WHERE and leaves only the sorting, which reads all rows; callers
// that do not want that must test first. The descending order also decides which cases survive the
// limits: those with the highest numbers. The sorting text needs its leading blank.
QString mitWhere(const QString& bedingung, const QString& sortierung = QStringLiteral(" ORDER BY Nummer DESC"))
{
    return (bedingung.trimmed().isEmpty() ? QString() : QStringLiteral("WHERE ") + bedingung) + sortierung;
}

} // namespace

// Connects the search fields. The captions of the operator labels are not mere display: suchfelder
// reads them as the operators of the search, so the texts set here must match those compared there
// and in the condition building.
void frmDialog::suchfeldVerbinden()
{
    using platform::ui::TextBox;
    connect(ui->cmdSuchen, &platform::ui::CommandButton::Click, this, [this] { cmdSuchen_Click(); });
    for (TextBox* t : {ui->txtVorgabeName,
             ui->txtVorgabeVorname,
             ui->txtVorgabeFallNummer,
             ui->txtSucheRechnungsNr,
             ui->txtVorgabeAufnahmeDatum})
        connect(t, &TextBox::KeyPress, this, [this, t](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            // The date has to be put into its final form before the search, because the search
            // reads the field's text.
            if (t == ui->txtVorgabeAufnahmeDatum)
                t->setText(DatumsKurzform(t->Text()));
            cmdSuchen_Click();
        });
    connect(ui->txtVorgabeFallNummer, &TextBox::Change, this, [this] {
        const QString t = ui->txtVorgabeFallNummer->Text();
        // Emptying the field also raises Change, for example from the clearing buttons; the menu
        // ticks must not alter then.
        if (t.trimmed().isEmpty())
            return;
        // A search by case number is meant to reach deleted and undeleted cases alike.
        ui->mnuGelöschteFälle->setChecked(true);
        ui->mnuNichtGelöschteFälle->setChecked(true);
        // From three characters on, the admission date is emptied and no longer narrows the
        // search: "12" leaves it, "123" removes it.
        if (t.size() >= 3)
            ui->txtVorgabeAufnahmeDatum->setText(QString());
    });
    // Each click moves on one step: Beginnt mit, Enthält, Gleich and back to Beginnt mit.
    connect(ui->lblNameEnthält, &platform::ui::Label::Click, this, [this] {
        const QString c = ui->lblNameEnthält->Caption();
        if (c == QLatin1String("Beginnt mit"))
            ui->lblNameEnthält->setCaption(QStringLiteral("Enthält"));
        else if (c == QStringLiteral("Enthält"))
            ui->lblNameEnthält->setCaption(QStringLiteral("Gleich"));
        else if (c == QLatin1String("Gleich"))
            ui->lblNameEnthält->setCaption(QStringLiteral("Beginnt mit"));
    });
    // Same cycle with a fourth step, Vorläufig, which also sets the check box. The last branch
    // takes any other caption back to the start and clears the box, so caption and box change
    // together.
    connect(ui->lblAufnahmeNummerEnthält, &platform::ui::Label::Click, this, [this] {
        const QString c = ui->lblAufnahmeNummerEnthält->Caption();
        if (c == QLatin1String("Beginnt mit"))
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Enthält"));
        else if (c == QStringLiteral("Enthält"))
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
        else if (c == QLatin1String("Gleich")) {
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Vorläufig"));
            ui->chkVorläufig->setValue(1);
        } else {
            ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Beginnt mit"));
            ui->chkVorläufig->setValue(0);
        }
    });
    connect(ui->lblVorgabeAufnahmedatum, &platform::ui::Label::Click, this, [this] {
        // An empty field or one without a date starts the week before today, the search with it.
        const QString datum = ui->txtVorgabeAufnahmeDatum->Text();
        if (datum.trimmed().isEmpty() || !framework::base::kalVORITesKonvertierung::IstDatum(Variant(datum))) {
            const QDate vorWoche = QDate::currentDate().addDays(-7);
            ui->txtVorgabeAufnahmeDatum->setText(vorWoche.toString(QStringLiteral("dd.MM.yyyy")));
            // Lasts only until the next search, since cmdSuchen_Click clears the condition and
            // builds it from the fields.
            sSuchbedingung = QStringLiteral("Aufnahmedatum >= ") + D::SQLDatum(QDateTime(vorWoche, QTime(0, 0)));
        }
        // Until bFormLoad is set, a click leaves the operator as it is. The caption with the
        // equals sign is the one suchfelder takes for an exact date.
        if (bFormLoad)
            ui->lblVorgabeAufnahmedatum->setCaption(
                ui->lblVorgabeAufnahmedatum->Caption() == QLatin1String("Aufnahmedatum >")
                    ? QStringLiteral("Aufnahmedatum =")
                    : QStringLiteral("Aufnahmedatum >"));
    });
    // With false the fields are only emptied; with true the defaults follow: a date one week back,
    // the hospital, and the captions of both operators.
    const auto leeren = [this](bool zurücksetzen) {
        sSuchbedingung.clear();
        for (TextBox* t : {ui->txtVorgabeVorname,
                 ui->txtVorgabeName,
                 ui->txtVorgabeFallNummer,
                 ui->txtVorgabeAufnahmeDatum,
                 ui->txtSucheRechnungsNr})
            t->setText(QString());
        // Entry 0 stands for no department, as suchfelder counts only indexes above 0.
        if (ui->cmbFachabteilungSuche->ListCount() > 0)
            ui->cmbFachabteilungSuche->setListIndex(0);
        if (!zurücksetzen)
            return;
        ui->txtVorgabeAufnahmeDatum->setText(QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM.yyyy")));
        // Two entries mean the placeholder and a single hospital, which is then selected straight
        // away; otherwise the placeholder is.
        ui->comKrankenhaus->setListIndex(ui->comKrankenhaus->ListCount() == 2 ? 1 : 0);
        ui->mnuSucheFallKK->setChecked(false);
        ui->lblVorgabeAufnahmedatum->setCaption(QStringLiteral("Aufnahmedatum >"));
        ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Enthält"));
    };
    // The lambda is captured by value because the slots outlive this method, in which leeren is a
    // local variable.
    connect(ui->cmdSelektionLöschen_0, &platform::ui::CommandButton::Click, this, [leeren] { leeren(false); });
    connect(ui->cmdSelektionLöschen_1, &platform::ui::CommandButton::Click, this, [leeren] { leeren(true); });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->comKrankenhaus, &platform::ui::ComboBox::Click, this, [this] {
        // While the dialog is loading, comKrankenhausFüllen selects entries itself and sets the
        // two globals on its own.
        if (!bFormLoad)
            return;
        const int i = ui->comKrankenhaus->ListIndex();
        // Entry 0 is the placeholder and a negative index means no entry; both withdraw the
        // hospital and empty the hit list.
        if (i <= 0) {
            gFallKH_IKKH.clear();
            gFallKH_KHNr = 0;
            ui->fraObjekt->setCaption(QStringLiteral("Auswahl aus 0 Treffern"));
            ui->comKennung->Clear();
            return;
        }
        gFallKH_IKKH = ui->comKrankenhaus->List(i).left(9);
        // The placeholder shifts the combo by one against gvKH1. With three hospitals, index 3
        // passes the test 3 < 4 and reads element 2; an index beyond that gives 0.
        gFallKH_KHNr = size_t(i) < gvKH1.size() + 1 ? gvKH1[size_t(i - 1)].first : 0;
        // In delete mode the choice of a hospital starts the search without a further click.
        if (V::Bearbeitungsmodus == V::Löschen)
            cmdSuchen_Click();
    });
    // Only a checkable action can be checked, and the handlers above and suchfelder rely on that
    // state.
    for (QAction* a : {ui->mnuGelöschteFälle,
             ui->mnuNichtGelöschteFälle,
             ui->mnuSucheFallKK,
             ui->mnuNurDGUV,
             ui->mnuAbgeschlosseneAus,
             ui->mnuEinstellungSpeichern})
        a->setCheckable(true);
}

// Reads the hospitals the user may see and rebuilds everything derived from them: the combo,
// gvKH1, the names by IK and the bracketed IK list. Then it selects the hospital given by ik, or
// the only one, or the placeholder, and in the last case narrows the search condition.
void frmDialog::comKrankenhausFüllen(const QString& ik)
{
    const auto krankenhaus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    ui->comKrankenhaus->Clear();
    D::Beschäftigt busy(nullptr);
    try {
        const QString mandant = programmbasis::SitzungsText("BerechtigungMandant");
        QString bedingung;
        // The restriction to permitted hospitals applies outside the insurer view only; that view
        // is restricted through kassenSicht instead.
        if (!bKassenSicht && !platform::automation::MandantenRechtLesen(mandant).alle) {
            QStringList n;
            n << platform::automation::MandantenRechtLesen(mandant).nummernTexte();
            // An empty IN list is not valid SQL, so a user without any client number gets the list
            // (0).
            bedingung = QStringLiteral("Nummer IN (")
                + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "))) + QLatin1Char(')');
        }
        platform::automation::callMethod(krankenhaus,
            QStringLiteral("OpenRecordSet"),
            {bedingung.isEmpty() ? Variant::missing() : Variant(bedingung),
                Variant(QStringLiteral("IK")),
                Variant(true)});
        // The list is fetched while the record set is still open.
        const Variant liste = platform::automation::getProperty(krankenhaus, QStringLiteral("Liste"));
        platform::automation::callMethod(krankenhaus, QStringLiteral("CloseRecordSet"));
        // Must be the first entry: the other methods take index 0 for no selection and index i for
        // gvKH1[i - 1].
        ui->comKrankenhaus->AddItem(QStringLiteral("<keine Auswahl>"));
        gvKH1.clear();
        V::KrankenhausNamen.clear();
        QStringList iks;
        int gefunden = -1;
        if (liste.isArray()) {
            const SafeArray& a = liste.asArray();
            for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r) {
                // The list may be one two-dimensional array or an array of row arrays; both are
                // read the same way. Fields count from 0 here: 0 is the number, 1 the text.
                const auto feld = [&a, r](qint32 i) -> const Variant& {
                    return a.dimensions() == 2 ? a.at(r, i) : a.at(r).asArray().at(i);
                };
                const QString text = platform::automation::toText(feld(1));
                gvKH1.emplace_back(platform::automation::toLong(feld(0)), text);
                ui->comKrankenhaus->AddItem(text);
                // The text is split at the first semicolon into IK and name. An entry without one
                // can still be selected but adds nothing to the IK list.
                if (!text.contains(QLatin1Char(';')))
                    continue;
                const QString eintragIK = text.section(QLatin1Char(';'), 0, 0).trimmed();
                iks << D::SQLText(eintragIK);
                V::KrankenhausNamen.insert(eintragIK, text.section(QLatin1Char(';'), 1).trimmed());
                // A nine-digit IK fits into a 32-bit integer, whose limit is 2,147,483,647.
                ui->comKrankenhaus->setItemData(ui->comKrankenhaus->NewIndex(), eintragIK.toInt());
                if (!ik.trimmed().isEmpty() && eintragIK == ik.trimmed())
                    gefunden = ui->comKrankenhaus->NewIndex();
            }
        }
        // Stays empty without any IK, which ObjektVorgabeUnsichtbar tests before using it.
        sKrankenhausIKListe
            = iks.isEmpty() ? QString() : QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (ui->comKrankenhaus->ListCount() == 2) {
            ui->comKrankenhaus->setListIndex(1);
        } else if (gefunden < 0) {
            ui->comKrankenhaus->setListIndex(0);
            // Without a single hospital there is nothing to work with: after the message the
            // dialog is closed and the rest skipped.
            if (gvKH1.empty()) {
                Meldung(QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"));
                V::DialogSchließen();
                return;
            }
            if (bKassenSicht)
                sSuchbedingung += kassenSicht();
            else
                sSuchbedingung += QStringLiteral(" AND IKKH in ") + sKrankenhausIKListe;
        }
        // A hospital asked for by its IK takes precedence over the selections made above.
        if (gefunden >= 0)
            ui->comKrankenhaus->setListIndex(gefunden);
        // A long entry shows from its IK on, not from its end.
        if (QLineEdit* feld = ui->comKrankenhaus->lineEdit())
            feld->setCursorPosition(0);
        // Set here directly because the combo's click handler does nothing before bFormLoad is
        // set.
        if (const int i = ui->comKrankenhaus->ListIndex(); i > 0) {
            gFallKH_IKKH = ui->comKrankenhaus->List(i).left(9);
            gFallKH_KHNr = gvKH1[size_t(i - 1)].first;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKH:comKrankenhausFüllen\r\nFehler:\t") + QString::number(fehler.number())
            + QStringLiteral("\r\n\t") + fehler.description());
        // Without the insurers' restriction the insurer view lists nothing rather than every case.
        if (bKassenSicht)
            sSuchbedingung = QStringLiteral("Nummer = 0");
    }
}

// Gives the restriction that applies without being shown in a search field. A chosen hospital
// comes first; otherwise the insurer view, users with the right for all clients and an empty IK
// list get none, and everyone else is held to the permitted hospitals.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    if (!gFallKH_IKKH.trimmed().isEmpty())
        return QStringLiteral("IKKH = ") + D::SQLText(gFallKH_IKKH.trimmed());
    if (bKassenSicht
        || platform::automation::MandantenRechtLesen(programmbasis::SitzungsText("BerechtigungMandant")).alle
        || sKrankenhausIKListe.isEmpty())
        return {};
    return QStringLiteral("IKKH in ") + sKrankenhausIKListe;
}

// A blank condition is handed over as a missing argument and not as empty text. The sorting is the
// same descending one as in the searches.
void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    platform::automation::callMethod(D::Sitzung, QStringLiteral("SessionFreigabe"));
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(sVorgabe),
            Variant(QStringLiteral("Nummer DESC")),
            Variant(true)});
}

void frmDialog::cmdSuchen_Click()
{
    sSuchbedingung.clear();
    // When this returns false, the user has already seen a message, so the click just ends here.
    if (!SuchbedingungBilden())
        return;
    nachrichtTypZurücksetzen();
    V::SucheAusführen(Variant(sSuchbedingung));
}

void frmDialog::nachrichtTypZurücksetzen()
{
    // On an empty list there is no entry 0 to select.
    if (ui->comNachrichtTyp->ListCount() > 0)
        ui->comNachrichtTyp->setListIndex(0);
}

void frmDialog::FallNummerFokussieren()
{
    // The selection list's editor counts as the list itself.
    QWidget* aktiv = focusWidget();
    // The focus moves only if some widget of the dialog has it and the user is not working in the
    // selection list.
    if (ui->txtVorgabeFallNummer->isVisible() && aktiv && aktiv != ui->comKennung
        && !ui->comKennung->isAncestorOf(aktiv))
        ui->txtVorgabeFallNummer->setFocus();
}

// Takes one snapshot of all search inputs, so that the rules building the conditions need no
// access to the widgets.
Suchfelder frmDialog::suchfelder() const
{
    Suchfelder f;
    f.name = ui->txtVorgabeName->Text();
    f.vorname = ui->txtVorgabeVorname->Text();
    f.nameOperator = ui->lblNameEnthält->Caption();
    f.fallNummer = ui->txtVorgabeFallNummer->Text();
    f.fallOperator = ui->lblAufnahmeNummerEnthält->Caption();
    f.datum = ui->txtVorgabeAufnahmeDatum->Text();
    f.datumGleich = ui->lblVorgabeAufnahmedatum->Caption() == QLatin1String("Aufnahmedatum =");
    // An edited hospital text counts only as the IK of a listed hospital: nothing typed into
    // the combo reaches the condition.
    const int i = ui->comKrankenhaus->ListIndex();
    if (i > 0 && ui->comKrankenhaus->Text() == ui->comKrankenhaus->List(i)) {
        const QString ik = ui->comKrankenhaus->List(i).section(QStringLiteral("; "), 0, 0).trimmed();
        // Compiled once and reused. Text that is not exactly nine digits leaves f.ik empty, and
        // the search is then not narrowed to a hospital.
        static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
        if (neunZiffern.match(ik).hasMatch())
            f.ik = ik;
    }
    // The department counts only in the extended search; from "A; B" the part "A" is taken.
    if (const int a = ui->cmbFachabteilungSuche->ListIndex(); bErweiterteSuche && a > 0)
        f.fachabteilung = ui->cmbFachabteilungSuche->List(a).section(QStringLiteral("; "), 0, 0);
    if (const int v = ui->cmbVorsystemSuche->ListIndex(); v > 0)
        f.vorsystem = ui->cmbVorsystemSuche->ItemData(v);
    f.alleVorsysteme = programmbasis::SitzungsRecht("BerechtigungAlleVorsysteme");
    // Starts at 1 because entry 0 is not a system; the same holds for the selection above.
    for (int i = 1; i < ui->cmbVorsystemSuche->ListCount(); ++i)
        f.erlaubteVorsysteme << ui->cmbVorsystemSuche->ItemData(i);
    f.vorläufig = ui->chkVorläufig->Value() == 1;
    f.versicherungsNummer = ui->chkVersicherungsNummer->Value() == 1;
    f.mdk = ui->chkFalldialog->Value() == 1;
    f.gelöschte = ui->mnuGelöschteFälle->isChecked();
    f.nichtGelöschte = ui->mnuNichtGelöschteFälle->isChecked();
    f.abgeschlossenAusblenden = ui->mnuAbgeschlosseneAus->isChecked();
    f.überFallKK = ui->mnuSucheFallKK->isChecked();
    f.nurDGUV = ui->mnuNurDGUV->isChecked();
    if (bErweiterteSuche)
        f.rechnungsNr = ui->txtSucheRechnungsNr->Text();
    // isVisibleTo asks whether the box would be visible within the dialog, so a tick left in a
    // hidden box has no effect, while the dialog itself need not be on screen.
    f.ohneEntlassbericht = ui->chkFallSuche_0->Value() == 1 && ui->chkFallSuche_0->isVisibleTo(this);
    // The variants are looked up only if this search needs them; the order of the tie follows the
    // pair.
    if (f.ohneEntlassbericht)
        std::tie(f.zulassungsVarianten, f.entlassberichtVarianten) = entlassberichtVarianten();
    // These two restrictions exist only in the insurer view, so ticks outside it are ignored.
    f.ohneKostenübernahme = bKassenSicht && ui->chkFallSuche_1->Value() == 1;
    f.ohneZahlungssatz = bKassenSicht && ui->chkFallSuche_2->Value() == 1;
    return f;
}

// Turns the fields into sSuchbedingung in stages: query the hospital cases, query the insurer
// cases, add the insurer cases belonging to the hospital cases, then join both lists. Returns
// false only after a message, and the hit list and the chosen IK have been cleared by then.
bool frmDialog::SuchbedingungBilden()
{
    ui->comKennung->Clear();
    gFallKH_IKKH.clear();
    sSuchbedingung.clear();
    Suchfelder f = suchfelder();
    // Works on the local copy, so the text in the name fields stays as typed.
    NameTeilen(f);
    try {
        QString fehler;
        // Taken once, so both passes work with the same day even across midnight.
        const QDate heute = QDate::currentDate();
        QString khBedingung = FallKHBedingung(f, true, fehler, heute);
        if (!fehler.isEmpty()) {
            Meldung(fehler);
            return false;
        }
        QList<qint32> fälleKH = nummern(zeilenLesen(oFallKH, {"Nummer"}, mitWhere(khBedingung)));
        // The second pass runs only if the first found nothing and the fields allow it. It
        // replaces khBedingung, so the text shown at the end is the condition last used.
        if (fälleKH.isEmpty() && ZweiterDurchgang(f)) {
            khBedingung = FallKHBedingung(f, false, fehler, heute);
            fälleKH = nummern(zeilenLesen(oFallKH, {"Nummer"}, mitWhere(khBedingung)));
        }
        // The rows arrive in descending order, so the cases with the highest numbers are kept.
        if (fälleKH.size() > kHöchstensFälleKH)
            fälleKH = fälleKH.mid(0, kHöchstensFälleKH);
        QString kkBedingung;
        QList<qint32> fälleKK;
        // An entered invoice number rules out the separate query on insurer cases. The field is
        // read directly here, as f.rechnungsNr is filled only in the extended search.
        if (FallKKSuche(f) && ui->txtSucheRechnungsNr->Text().trimmed().isEmpty()) {
            kkBedingung = FallKKBedingung(f);
            // An empty condition would make mitWhere read all insurer cases.
            if (!kkBedingung.isEmpty())
                fälleKK = nummern(zeilenLesen(oFallKK, {"Nummer"}, mitWhere(kkBedingung)));
        }
        if (fälleKH.isEmpty() && fälleKK.isEmpty()) {
            // Nothing found: the list stays empty.
            sSuchbedingung = QStringLiteral("Nummer = 0");
        } else {
            // Hospital cases without any insurer case, kept apart because no insurer case number
            // can stand for them. If 7, 5 and 3 were found and the insurer rows are (21, 7) and
            // (20, 3), fälleKK gains 21 and 20 and ohneKK becomes 5.
            QList<qint32> ohneKK;
            // With hits only among the insurer cases the IN list would be empty, so the lookup is
            // left out.
            if (!fälleKH.isEmpty()) {
                const auto zeilen = zeilenLesen(
                    oFallKK, {"Nummer", "FallNr"}, QStringLiteral("WHERE Fallnr IN ") + KlammerListe(fälleKH));
                fälleKK << nummern(zeilen);
                const QList<qint32> mitKK = nummern(zeilen, 1);
                for (qint32 n : fälleKH)
                    if (!mitKK.contains(n))
                        ohneKK << n;
            }
            sSuchbedingung = SuchbedingungVerbinden(fälleKK, ohneKK, f.mdk);
            if (bKassenSicht)
                sSuchbedingung += kassenSicht();
            // Runs the finished condition once to learn the number of cases; the limit above
            // applied to the first query only.
            const QList<qint32> gezählt = nummern(zeilenLesen(oFallKH, {"Nummer"}, mitWhere(sSuchbedingung)));
            if (gezählt.size() > kHöchstensFälle) {
                Meldung(QStringLiteral("mehr als 30.000 Fälle gefunden. Anzeige wird auf 30.000 beschränkt."));
                // The condition is replaced by the plain list of the first 30000 numbers, again
                // the highest ones.
                sSuchbedingung = QStringLiteral("Nummer IN ") + KlammerListe(gezählt.mid(0, kHöchstensFälle));
            }
        }
        ui->txtWHERE->setText(QStringLiteral("WHERE ") + khBedingung + QStringLiteral(" ### ") + kkBedingung);
        // Set only after a successful search, since it was cleared at the start;
        // ObjektVorgabeUnsichtbar then restricts to this hospital.
        if (!f.ik.isEmpty())
            gFallKH_IKKH = f.ik;
        return true;
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(fehler.description());
        return false;
    }
}

void frmDialog::comKennung_Click()
{
    // Selections made while the dialog is loading load no case; the message type is reset in
    // either case.
    if (bFormLoad) {
        ui->frmTreffer->setVisible(false);
        V::ObjektLaden();
    }
    nachrichtTypZurücksetzen();
}

void frmDialog::FallHistorieErgänzen(const QString& text)
{
    if (text.isEmpty())
        return;
    // The qualified name is needed: inside the class the plain name would find this method, which
    // takes a single argument.
    gvFallHistorie = fallkh::FallHistorieErgänzen(gvFallHistorie, text);
    // The list is rebuilt from the returned history rather than appended to, so it matches
    // gvFallHistorie entry by entry.
    ui->lstFallHistorie->Clear();
    for (const QString& t : gvFallHistorie)
        ui->lstFallHistorie->AddItem(t);
    // The shape's colour tells at a glance whether there is a history: the first value is for an
    // empty one, the second for at least one entry.
    ui->shpHistory->setFillColor(gvFallHistorie.isEmpty() ? 14737632 : 16711680);
}

} // namespace fallkh
