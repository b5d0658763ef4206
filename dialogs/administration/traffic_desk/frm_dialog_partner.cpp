// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: acceptance offices and insurer groups, data centres, hospital groups and
// clients, and the type-ahead search of the partner combos.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

using platform::ui::ComboBox;
using namespace TrafficDesk;

namespace
{

const QString KeineTreffer = QStringLiteral("<keine Treffer>");
const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
const QString CRLF = QStringLiteral("\r\n");

/// Selects an entry as a user would: its click runs also when it was selected already.
void wählen(ComboBox* combo, int index)
{
    if (combo->ListIndex() == index)
        Q_EMIT combo->Click();
    else
        combo->setListIndex(index);
}

/// A row of fields from 1.
Variant zeileAus(const std::vector<Variant>& felder)
{
    std::vector<Variant> v {Variant()};
    v.insert(v.end(), felder.begin(), felder.end());
    return Variant(SafeArray::of(v));
}

/// The row widened to `anzahl` fields, the new ones Empty.
Variant erweitert(const Variant& zeile, int anzahl)
{
    std::vector<Variant> felder;
    for (int i = 1; i <= qMax(anzahl, FeldAnzahl(zeile)); ++i)
        felder.push_back(Feld(zeile, i));
    return zeileAus(felder);
}

QString zahlenListe(const QList<qint32>& zahlen)
{
    QStringList t;
    for (qint32 z : zahlen)
        t << D::SQLZahl(z);
    return QStringLiteral("(") + (t.isEmpty() ? QStringLiteral("0") : t.join(QStringLiteral(", "))) + QLatin1Char(')');
}

} // namespace

void frmDialog::verbindenSuche()
{
    connect(ui->cmbDAV, &ComboBox::Click, this, [this] { cmbDAV_Click(); });
    connect(ui->cmbKKG, &ComboBox::Click, this, [this] { cmbKKG_Click(); });
    connect(ui->cmbMandanten, &ComboBox::Click, this, [this] { cmbMandanten_Click(); });
    connect(ui->cmbRZ, &ComboBox::Click, this, [this] { cmbRZ_Click(); });
    connect(ui->cmbKHG, &ComboBox::Click, this, [this] { cmbKHG_Click(); });
    connect(ui->chkAbgrenzenAktiv, &platform::ui::CheckBox::Click, this, [this] { chkAbgrenzenAktiv_Click(); });
    for (ComboBox* c : {ui->cmbRZ, ui->cmbKHG, ui->cmbKKGIntern, ui->cmbDAV, ui->cmbKKG})
        connect(c, &ComboBox::KeyPress, this, [this, c](int& taste) { ComboTaste(c, taste); });
    connect(ui->cmdDAVAufrufen, &platform::ui::CommandButton::Click, this, [this] {
        AufrufenKnopf(QStringLiteral("DAV"));
    });
    connect(ui->cmdKKGAufrufen, &platform::ui::CommandButton::Click, this, [this] {
        AufrufenKnopf(QStringLiteral("KKG"));
    });
    connect(
        ui->cmdRZAufrufen, &platform::ui::CommandButton::Click, this, [this] { AufrufenKnopf(QStringLiteral("RZ")); });
    connect(ui->cmdKHGAufrufen, &platform::ui::CommandButton::Click, this, [this] {
        AufrufenKnopf(QStringLiteral("KHG"));
    });
}

QString frmDialog::DAVSpalte() const
{
    const Verfahren* v = GewähltesVerfahren();
    return v ? QString::fromUtf8(v->davSpalte) : QStringLiteral("DAV");
}

QString frmDialog::AbgrenzDauerauftragKennung() const
{
    const Verfahren* v = GewähltesVerfahren();
    if (!v)
        return {};
    return QString::fromUtf8(ui->mnuEchtdaten->isChecked() ? v->abgrenzAuftragEcht : v->abgrenzAuftragTest);
}

void frmDialog::DAVListeLaden()
{
    if (DAVListeGeladen)
        return;
    const QString c = DAVSchlüsselJeVerfahren.value(GesetzesvorlageIndex, QStringLiteral("DAV"));
    QStringList kennungen = DAVListenJeVerfahren.value(GesetzesvorlageIndex);
    if (kennungen.isEmpty()) {
        const QString bedingung = Krankenkasse
            ? QStringLiteral(
                  "WHERE IsAnzeige and EXISTS (Select * FROM KommunikationsPartner KP, KrankenhausGruppe KHG "
                  "WHERE KP.")
                + c + QStringLiteral(" = DAV.Nummer AND KP.IK = KHG.IK )")
            : QStringLiteral("WHERE IsAnzeige and EXISTS (Select * FROM KommunikationsPartner KP, KrankenkassenGruppe "
                             "KKG WHERE KP.")
                + c + QStringLiteral(" = DAV.Nummer AND KP.IK = KKG.IK AND KKG.IsAnzeige)");
        for (const Variant& z : ZeilenLesen(QStringLiteral("DAV"), {QStringLiteral("Kennung")}, bedingung))
            kennungen << FeldText(z, 1);
        if (!ZählerFeld.isEmpty())
            DAVListenJeVerfahren.insert(GesetzesvorlageIndex, kennungen);
    }
    DAVListe.clear();
    for (const QString& k : kennungen)
        DAVListe.push_back(DAVDetails.value(k));
    KassengruppenJeDAV.assign(DAVListe.size(), std::nullopt);
    ui->cmbDAV->Clear();
    if (DAVListe.empty()) {
        ui->cmbDAV->AddItem(KeineTreffer);
        ui->cmbKKG->Clear();
        ui->cmbKKG->AddItem(KeineTreffer);
        ui->cmbKKG->setListIndex(0);
    }
    for (const Variant& z : DAVListe)
        ui->cmbDAV->AddItem(FeldText(z, 2) + QStringLiteral("; ") + FeldText(z, 3));
    if (!DAVListe.empty())
        wählen(ui->cmbDAV, 0);
    DAVListeGeladen = true;
}

void frmDialog::cmbDAV_Click()
{
    if (ui->cmbDAV->ListCount() == 0 || ui->cmbDAV->Text() == KeineTreffer || DAVListe.empty())
        return;
    if (!EreignisseAktiv || ui->cmbDAV->ListIndex() < 0) {
        // Filling from code: the first office is shown.
        const bool vorher = EreignisseAktiv;
        EreignisseAktiv = false;
        ui->cmbDAV->setListIndex(0);
        EreignisseAktiv = vorher;
    }
    davZeigen();
}

void frmDialog::davZeigen()
{
    const int index = ui->cmbDAV->ListIndex();
    if (index < 0 || size_t(index) >= DAVListe.size())
        return;
    D::Beschäftigt beschäftigt;
    const Variant& z = DAVListe[size_t(index)];
    ui->txtVorschauKKG->setText(QString());
    QString t = ui->cmbDAV->Text() + CRLF;
    const auto zeile = [&](const char* titel, const QString& wert) { t += QString::fromUtf8(titel) + wert + CRLF; };
    zeile("Nummer:  ", FeldText(z, 1));
    zeile("IK:  ", FeldText(z, 2));
    zeile("Name:  ", FeldText(z, 3));
    zeile("Anschrift:  ", FeldText(z, 4) + QStringLiteral(", ") + FeldText(z, 5) + QLatin1Char(' ') + FeldText(z, 6));
    zeile("Ansprechpartner:  ", FeldText(z, 8) + QStringLiteral(" (") + FeldText(z, 7) + QLatin1Char(')'));
    zeile("ISDN Nummer:  ", FeldText(z, 9));
    zeile("Login-Name:  ", FeldText(z, 10));
    zeile("Transfernummer:  ", FeldText(z, 11));
    zeile("Security-Typ:  ", FeldText(z, 12));
    zeile("P-Selector:  ", FeldText(z, 13));
    zeile("S-Selector:  ", FeldText(z, 14));
    zeile("T-Selector:  ", FeldText(z, 15));
    ui->txtVorschauDAV->setText(t);
    KassengruppenLaden(false);
    ui->optDateiTyp_0->setValue(true);
    cmdSendeAufträge_Click();
}

const Variant* frmDialog::kassengruppe() const
{
    const int d = ui->cmbDAV->ListIndex();
    const int k = ui->cmbKKG->ListIndex();
    if (d < 0 || k < 0 || size_t(d) >= KassengruppenJeDAV.size() || !KassengruppenJeDAV[size_t(d)])
        return nullptr;
    const Zeilen& zeilen = *KassengruppenJeDAV[size_t(d)];
    return size_t(k) < zeilen.size() ? &zeilen[size_t(k)] : nullptr;
}

void frmDialog::cmbKKG_Click()
{
    if (!EreignisseAktiv || ui->cmbKKG->ListIndex() < 0 || ui->cmbKKG->Text() == KeineTreffer)
        return;
    D::Beschäftigt beschäftigt;
    QString t = ui->cmbKKG->Text() + CRLF;
    if (const Variant* z = kassengruppe(); z && FeldAnzahl(*z) > 0) {
        const auto zeile = [&](const char* titel, const QString& wert) { t += QString::fromUtf8(titel) + wert + CRLF; };
        zeile("Nummer:  ", FeldText(*z, 1));
        zeile("IK:  ", FeldText(*z, 2));
        zeile("Name:  ", FeldText(*z, 3));
        zeile("Anschrift:  ",
            FeldText(*z, 4) + QStringLiteral(", ") + FeldText(*z, 5) + QLatin1Char(' ') + FeldText(*z, 6));
        zeile("Telefonnummer:  ", FeldText(*z, 7));
        if (Krankenkasse)
            zeile("Mail:  ", FeldText(*z, 8));
        else {
            zeile("Mail:  ", FeldText(*z, 12));
            zeile("Art:  ", FeldText(*z, 8));
            zeile("Typ:  ", FeldText(*z, 9));
            zeile("Bundesland:  ", FeldText(*z, 10));
            zeile("IK ersetzen:  ", FeldText(*z, 11));
        }
    }
    ui->txtVorschauKKG->setText(t);
    ui->optDateiTyp_1->setValue(true);
    if (ui->sstInfoKP->Tab() == 1)
        cmdReferenznummernAnzeigen_Click();
    else if (ui->sstInfoKP->Tab() == 2)
        cmdSendeAufträge_Click();
}

void frmDialog::chkAbgrenzenAktiv_Click()
{
    const int d = ui->cmbDAV->ListIndex();
    if (d >= 0 && size_t(d) < KassengruppenJeDAV.size())
        KassengruppenJeDAV[size_t(d)].reset();
    cmbDAV_Click();
}

void frmDialog::AufrufenKnopf(const QString& welcher)
{
    if (!EreignisseAktiv)
        return;
    if (welcher == QLatin1String("DAV") || welcher == QLatin1String("KKG")) {
        if (!platform::automation::MandantenRechtLesen(sitzungsText("BerechtigungMandant")).alle)
            return;
        ComboBox* c = welcher == QLatin1String("DAV") ? ui->cmbDAV : ui->cmbKKG;
        if (c->ListCount() == 0)
            return;
        const QString schlüssel = welcher == QLatin1String("DAV")
            ? QStringLiteral("DAV")
            : (Krankenkasse ? QStringLiteral("KrankenHausGruppe") : QStringLiteral("KrankenkassenGruppe"));
        D::DialogAufrufen(schlüssel, 0, QStringLiteral("-N") + c->Text().left(9));
        return;
    }
    ComboBox* c = welcher == QLatin1String("RZ") ? ui->cmbRZ : ui->cmbKHG;
    if (c->ListCount() == 0)
        return;
    D::DialogAufrufen(
        welcher == QLatin1String("RZ") ? QStringLiteral("Rechenzentrum") : QStringLiteral("KrankenHausGruppe"),
        0,
        QStringLiteral("-N") + c->Text().left(9));
}

bool frmDialog::ComboSuchen(ComboBox* combo, const QString& text)
{
    const QString gesucht = text.toUpper();
    const int n = combo->ListCount();
    const int ab = combo->ListIndex();
    const auto treffer = [&](int i) { return combo->List(i).toUpper().contains(gesucht); };
    int gefunden = -1;
    for (int i = ab + 1; i < n && gefunden < 0; ++i)
        if (treffer(i))
            gefunden = i;
    if (gefunden < 0 && ab >= 0)
        for (int i = 0; i < n && gefunden < 0; ++i)
            if (treffer(i))
                gefunden = i;
    EreignisseAktiv = false;
    if (gefunden >= 0)
        combo->setListIndex(gefunden);
    EreignisseAktiv = true;
    return gefunden >= 0;
}

void frmDialog::ComboTaste(ComboBox* combo, int taste)
{
    if (taste != 13 && taste != 23)
        return;
    const QString name = combo->objectName();
    if (taste == 13)
        Suchtexte.insert(name, combo->Text());
    if (!ComboSuchen(combo, Suchtexte.value(name)))
        return;
    if (combo == ui->cmbRZ)
        cmbRZ_Click();
    else if (combo == ui->cmbKHG)
        cmbKHG_Click();
    else if (combo == ui->cmbDAV)
        cmbDAV_Click();
    else if (combo == ui->cmbKKG)
        cmbKKG_Click();
}

void frmDialog::MandantenLaden(const QString& berechtigung)
{
    const QString g = Krankenkasse ? QStringLiteral("KrankenkassenGruppe") : QStringLiteral("KrankenhausGruppe");
    const QString m = Krankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const QStringList felder {QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("Nummer")};
    ui->cmbMandanten->Clear();
    MandantIK.clear();
    Zeilen gruppen;
    if (platform::automation::MandantenRechtLesen(berechtigung).alle) {
        gruppen = ZeilenLesen(g, felder, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
        ui->cmbMandanten->AddItem(AlleMandanten);
    } else {
        QList<qint32> nummern;
        for (const qint32 nummer : platform::automation::MandantenRechtLesen(berechtigung).nummern)
            nummern << nummer;
        if (nummern.size() == 1 && nummern[0] != 0)
            MandantIK = platform::automation::toText(
                FeldLesen(m, QStringLiteral("IK"), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummern[0])));
        const QString sendend
            = Krankenkasse ? QStringLiteral("KrankenkassenGruppePKV") : QStringLiteral("KrankenhausGruppeSendenKH");
        const Zeilen mitglieder = ZeilenLesen(
            m, {sendend}, QStringLiteral("WHERE Nummer IN ") + zahlenListe(nummern) + QStringLiteral(" ORDER BY IK"));
        if (mitglieder.empty())
            return;
        QList<qint32> gruppenNummern;
        for (const Variant& z : mitglieder)
            gruppenNummern << FeldZahl(z, 1);
        gruppen = ZeilenLesen(g,
            felder,
            QStringLiteral("WHERE Nummer IN ") + zahlenListe(gruppenNummern) + QStringLiteral(" ORDER BY IK"));
    }
    for (const Variant& z : gruppen) {
        ui->cmbMandanten->AddItem(FeldText(z, 1) + QStringLiteral("; ") + FeldText(z, 2));
        ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), FeldZahl(z, 3));
    }
    if (ui->cmbMandanten->ListCount() > 0)
        ui->cmbMandanten->setListIndex(0);
}

void frmDialog::cmbMandanten_Click()
{
    if (!EreignisseAktiv)
        return;
    RechenzentrenLaden();
    if (ui->cmbRZ->ListCount() > 0)
        wählen(ui->cmbRZ, 0);
}

void frmDialog::cmbRZ_Click()
{
    const int rz = ui->cmbRZ->ListIndex();
    if (!EreignisseAktiv || rz < 0 || size_t(rz) >= RechenzentrenListe.size())
        return;
    D::Beschäftigt beschäftigt;
    const Variant& z = RechenzentrenListe[size_t(rz)];
    QString t = ui->cmbRZ->Text() + CRLF;
    const auto zeile = [&](const char* titel, const QString& wert) { t += QString::fromUtf8(titel) + wert + CRLF; };
    zeile("Nummer : ", FeldText(z, 1));
    zeile("IK : ", FeldText(z, 2));
    zeile("Name : ", FeldText(z, 3));
    zeile("Anschrift : ", FeldText(z, 4) + QStringLiteral(", ") + FeldText(z, 5) + QLatin1Char(' ') + FeldText(z, 6));
    zeile("Ansprechpartner :", FeldText(z, 8));
    zeile("Telefonnummer :", FeldText(z, 7));
    ui->txtVorschauRZ->setText(t);
    HausgruppenLaden();
}

void frmDialog::HausgruppenLaden()
{
    const int rz = ui->cmbRZ->ListIndex();
    if (!EreignisseAktiv || rz < 0 || size_t(rz) >= HausgruppenJeRZ.size())
        return;
    std::optional<Zeilen>& eintrag = HausgruppenJeRZ[size_t(rz)];
    if (!eintrag) {
        eintrag = Zeilen();
        const QString n = D::SQLText(QString::number(ui->cmbRZ->ItemData(rz)));
        const QString mandant = ui->cmbMandanten->Text();
        const QString klausel = mandant == AlleMandanten || !mandant.contains(QLatin1String("; "))
            ? QString()
            : QStringLiteral(" AND IP.IK = ") + D::SQLText(mandant.section(QStringLiteral("; "), 0, 0));
        const Zeilen gruppen = ZeilenLesen(QStringLiteral("KrankenhausGruppe"),
            {QStringLiteral("Nummer"), QStringLiteral("IK")},
            QStringLiteral("WHERE EXISTS (SELECT * FROM Inhauspartner IP WHERE IP.RechenZentrumNr = ") + n + klausel
                + QStringLiteral(" AND IP.IK = KrankenhausGruppe.IK) ORDER BY IK"));
        for (const Variant& g : gruppen) {
            const Variant details = FelderLesen(QStringLiteral("KrankenhausGruppe"),
                {QStringLiteral("Nummer"),
                    QStringLiteral("IK"),
                    QStringLiteral("Name"),
                    QStringLiteral("Straße"),
                    QStringLiteral("PLZ"),
                    QStringLiteral("Ort"),
                    QStringLiteral("Ansprechpartner"),
                    QStringLiteral("Telefon")},
                QStringLiteral("WHERE IK = ") + D::SQLText(FeldText(g, 2)));
            if (FeldAnzahl(details) > 0)
                eintrag->push_back(details);
        }
    }
    ui->cmbKHG->Clear();
    for (const Variant& z : *eintrag)
        ui->cmbKHG->AddItem(FeldText(z, 2) + QStringLiteral("; ") + FeldText(z, 3));
    if (ui->cmbKHG->ListCount() > 0)
        wählen(ui->cmbKHG, 0);
}

void frmDialog::cmbKHG_Click()
{
    const int rz = ui->cmbRZ->ListIndex();
    const int g = ui->cmbKHG->ListIndex();
    if (!EreignisseAktiv || rz < 0 || g < 0 || size_t(rz) >= HausgruppenJeRZ.size() || !HausgruppenJeRZ[size_t(rz)]
        || size_t(g) >= HausgruppenJeRZ[size_t(rz)]->size())
        return;
    D::Beschäftigt beschäftigt;
    const Variant& z = (*HausgruppenJeRZ[size_t(rz)])[size_t(g)];
    QString t = ui->cmbKHG->Text() + CRLF;
    const auto zeile = [&](const char* titel, const QString& wert) { t += QString::fromUtf8(titel) + wert + CRLF; };
    zeile("Nummer : ", FeldText(z, 1));
    zeile("IK : ", FeldText(z, 2));
    zeile("Name : ", FeldText(z, 3));
    zeile("Anschrift : ", FeldText(z, 4) + QStringLiteral(", ") + FeldText(z, 5) + QLatin1Char(' ') + FeldText(z, 6));
    zeile("Ansprechpartner :", FeldText(z, 7));
    zeile("Telefonnummer :", FeldText(z, 8));
    ui->txtVorschauKHG->setText(t);
}

void frmDialog::KassengruppenLaden(bool intern)
{
    if (ui->cmbDAV->ListCount() == 0)
        return;
    const QString c = DAVSpalte();
    if (intern) {
        const Zeilen gruppen = ZeilenLesen(QStringLiteral("KrankenkassenGruppe"),
            {QStringLiteral("Nummer"), QStringLiteral("IK"), QStringLiteral("Name")},
            QStringLiteral("WHERE IsAnzeige AND EXISTS (SELECT * FROM Kommunikationspartner KP, DAV D WHERE KP.IK = "
                           "KrankenkassenGruppe.IK AND KP.DAV = D.Nummer AND KP.")
                + c + QStringLiteral(" > 0) ORDER BY IK"));
        ui->cmbKKGIntern->Clear();
        ui->cmbKKGIntern->AddItem(QStringLiteral("<keine Auswahl>"));
        for (const Variant& z : gruppen)
            ui->cmbKKGIntern->AddItem(FeldText(z, 2) + QStringLiteral("; ") + FeldText(z, 3));
        ui->cmbKKGIntern->setListIndex(0);
        return;
    }
    const int d = ui->cmbDAV->ListIndex();
    if (d < 0 || size_t(d) >= DAVListe.size())
        return;
    std::optional<Zeilen>& eintrag = KassengruppenJeDAV[size_t(d)];
    if (!eintrag) {
        eintrag = Zeilen();
        const QString davNummer = D::SQLZahl(FeldZahl(DAVListe[size_t(d)], 1));
        if (Krankenkasse) {
            for (const Variant& p : ZeilenLesen(QStringLiteral("KommunikationsPartner"),
                     {QStringLiteral("Nummer"), QStringLiteral("IK"), QStringLiteral("EMailAdresse")},
                     QStringLiteral("WHERE ") + c + QStringLiteral(" = ") + davNummer
                         + QStringLiteral(" ORDER BY IK"))) {
                const Variant g = FelderLesen(QStringLiteral("KrankenhausGruppe"),
                    {QStringLiteral("Nummer"),
                        QStringLiteral("IK"),
                        QStringLiteral("Name"),
                        QStringLiteral("Straße"),
                        QStringLiteral("PLZ"),
                        QStringLiteral("Ort"),
                        QStringLiteral("Telefon")},
                    QStringLiteral("WHERE IK = ") + D::SQLText(FeldText(p, 2)));
                if (FeldAnzahl(g) == 0)
                    continue;
                Variant z = erweitert(g, 8);
                SafeArray a = z.asArray();
                a.set(8, Feld(p, 3));
                eintrag->push_back(Variant(a));
            }
        } else {
            QString bedingung = QStringLiteral("WHERE ") + c + QStringLiteral(" = ") + davNummer
                + QStringLiteral(" AND EXISTS (SELECT * FROM KrankenkassenGruppe KKG WHERE KKG.IK = "
                                 "KommunikationsPartner.IK AND KKG.IsAnzeige)");
            if (ui->chkAbgrenzenAktiv->Value() == 1)
                bedingung += QStringLiteral(" AND EXISTS (SELECT * FROM Dauerauftrag DA WHERE DA.Kennung = ")
                    + D::SQLText(AbgrenzDauerauftragKennung())
                    + QStringLiteral(" AND DA.ObjektNr = KommunikationsPartner.Nummer AND NOT DA.SperrKennzeichen)");
            const Zeilen partner = ZeilenLesen(QStringLiteral("KommunikationsPartner"),
                {QStringLiteral("Nummer"), QStringLiteral("IK"), c},
                bedingung + QStringLiteral(" ORDER BY IK"));
            QList<qint32> typen;
            for (const auto& [gv, nr] :
                ui->SSTab1->Tab() == 0 ? VersandeinheitsTypenPartner : VersandeinheitsTypenInhaus)
                if (gv == Gesetzesvorlagen.value(GesetzesvorlageIndex))
                    typen << nr;
            const QString mandant = ui->cmbMandanten->ListIndex() > 0 ? ui->cmbMandanten->Text().left(9) : QString();
            // Partners in the order of their latest reference number, the greatest first.
            std::map<QString, QStringList, std::greater<>> nachNummer;
            for (const Variant& p : partner) {
                qint32 höchste = 0;
                // Without dispatch-unit types of the procedure no counter can belong to it.
                if (!typen.isEmpty())
                    for (const Variant& r : ZeilenLesen(QStringLiteral("DateiReferenznummern"),
                             {QStringLiteral("DateiReferenzNr")},
                             QStringLiteral("WHERE IKEmpfänger = ") + D::SQLText(FeldText(p, 2))
                                 + (mandant.isEmpty() ? QString()
                                                      : QStringLiteral(" AND IKAbsender = ") + D::SQLText(mandant))
                                 + QStringLiteral(" AND VersandEinheitsTypNr IN ") + zahlenListe(typen)))
                        höchste = qMax(höchste, FeldZahl(r, 1));
                nachNummer[(QStringLiteral("00000") + QString::number(höchste)).right(5)] << FeldText(p, 2);
            }
            for (const auto& [schlüssel, iks] : nachNummer)
                for (const QString& ik : iks) {
                    Variant z = KassengruppenDetails.value(ik);
                    if (FeldAnzahl(z) == 0) {
                        z = FelderLesen(QStringLiteral("KrankenkassenGruppe"),
                            {QStringLiteral("Nummer"),
                                QStringLiteral("IK"),
                                QStringLiteral("Name"),
                                QStringLiteral("Straße"),
                                QStringLiteral("PLZ"),
                                QStringLiteral("Ort"),
                                QStringLiteral("Telefon"),
                                QStringLiteral("KostenträgerArt"),
                                QStringLiteral("KostenträgerTyp"),
                                QStringLiteral("Bundesland"),
                                QStringLiteral("IsKTIKersetzen")},
                            QStringLiteral("WHERE IK = ") + D::SQLText(ik));
                        if (FeldAnzahl(z) == 0)
                            continue;
                    }
                    if (FeldAnzahl(z) < 12) {
                        z = erweitert(z, 12);
                        SafeArray a = z.asArray();
                        a.set(12,
                            FeldLesen(QStringLiteral("KommunikationsPartner"),
                                QStringLiteral("EMailAdresse"),
                                QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
                        z = Variant(a);
                    }
                    KassengruppenDetails.insert(ik, z);
                    eintrag->push_back(z);
                }
        }
    }
    ui->cmbKKG->Clear();
    for (const Variant& z : *eintrag)
        if (FeldAnzahl(z) > 0 && !FeldText(z, 1).isEmpty())
            ui->cmbKKG->AddItem(FeldText(z, 2) + QStringLiteral("; ") + FeldText(z, 3));
    if (ui->cmbKKG->ListCount() == 0)
        ui->cmbKKG->AddItem(KeineTreffer);
    else
        wählen(ui->cmbKKG, 0);
}

void frmDialog::RechenzentrenLaden()
{
    RechenzentrenGeladen = true;
    const QStringList felder {QStringLiteral("Nummer"),
        QStringLiteral("IK"),
        QStringLiteral("Name"),
        QStringLiteral("Straße"),
        QStringLiteral("PLZ"),
        QStringLiteral("Ort"),
        QStringLiteral("Telefon"),
        QStringLiteral("Ansprechpartner")};
    const QString mandant = ui->cmbMandanten->Text();
    if (mandant != AlleMandanten) {
        // Without a client chosen the lists stay as they are, rows and entries alike.
        if (mandant.isEmpty())
            return;
        const Variant nr = FeldLesen(QStringLiteral("InhausPartner"),
            QStringLiteral("RechenZentrumNr"),
            QStringLiteral("WHERE IK = ") + D::SQLText(mandant.section(QStringLiteral("; "), 0, 0)));
        const qint32 n = nr.isEmpty() || nr.isNull() ? 0 : platform::automation::toLong(nr);
        RechenzentrenListe = ZeilenLesen(QStringLiteral("Rechenzentrum"),
            felder,
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n) + QStringLiteral(" ORDER BY IK"));
    } else
        RechenzentrenListe
            = ZeilenLesen(QStringLiteral("Rechenzentrum"), felder, QStringLiteral("WHERE Nummer > 0 ORDER BY IK"));
    HausgruppenJeRZ.assign(RechenzentrenListe.size(), std::nullopt);
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    ui->cmbRZ->Clear();
    ui->cmbRZAbholen->Clear();
    for (const Variant& z : RechenzentrenListe)
        for (ComboBox* c : {ui->cmbRZ, ui->cmbRZAbholen}) {
            c->AddItem(FeldText(z, 2) + QStringLiteral("; ") + FeldText(z, 3));
            c->setItemData(c->NewIndex(), FeldZahl(z, 1));
        }
    if (ui->cmbRZAbholen->ListCount() > 0)
        ui->cmbRZAbholen->setListIndex(0);
    EreignisseAktiv = vorher;
    KassengruppenLaden(true);
}
