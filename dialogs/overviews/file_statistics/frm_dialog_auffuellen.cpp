// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the gaps of the file-number page with pseudo files, and raising the counters.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QScopedValueRollback>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
using platform::automation::callMethod;

namespace
{

constexpr int HöchstensLücken = 500;

QString feldText(const ObjectRef& o, const QString& feld, const QString& bedingung)
{
    try {
        return text(callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Feld lesen"));
        return {};
    }
}

} // namespace

void frmDialog::seiteAuffüllenAufbauen(QWidget* eltern)
{
    frmLückenAuffüllen = neu<Frame>(eltern, QStringLiteral("frmLückenAuffüllen"), 10, 60, 700, 300);
    frmLückenAuffüllen->setCaption(QStringLiteral("Auffüllen"));
    frmLückenAuffüllen->setAutoFillBackground(true);
    lstLückenAuffüllen = neu<ListBox>(frmLückenAuffüllen, QStringLiteral("lstLückenAuffüllen"), 8, 20, 684, 230);
    lstLückenAuffüllen->setMultiSelect(2);
    cmdLückenAuffüllen = neu<CommandButton>(frmLückenAuffüllen, QStringLiteral("cmdLückenAuffüllen"), 8, 260, 120, 28);
    cmdLückenAuffüllen->setCaption(QStringLiteral("Auffüllen"));
    connect(cmdLückenAuffüllen, &CommandButton::Click, this, [this] {
        for (int i = 0; i < lstLückenAuffüllen->ListCount(); ++i)
            if (lstLückenAuffüllen->Selected(i))
                LückenGruppeAuffüllen(i + 1);
    });
    auto* abbrechen
        = neu<CommandButton>(frmLückenAuffüllen, QStringLiteral("cmdLückenAuffüllenAbbrechen"), 660, 0, 30, 20);
    abbrechen->setCaption(QStringLiteral("X"));
    frmLückenAuffüllen->hide();
    cmdLückenAuffüllenIndividuel[1]
        = neu<CommandButton>(frmLückenAuffüllen, QStringLiteral("cmdLückenAuffüllenIndividuel_1"), 626, 0, 30, 20);
    cmdLückenAuffüllenIndividuel[1]->setCaption(QStringLiteral("+"));
    frmLückenAuffüllenIndividuell
        = neu<Frame>(frmLückenAuffüllen, QStringLiteral("frmLückenAuffüllenIndividuell"), 130, 22, 562, 200);
    frmLückenAuffüllenIndividuell->setCaption(QStringLiteral("Individuell"));
    frmLückenAuffüllenIndividuell->setAutoFillBackground(true);
    frmLückenAuffüllenIndividuell->hide();
    QWidget* f = frmLückenAuffüllenIndividuell;
    cmdLückenAuffüllenIndividuel[0]
        = neu<CommandButton>(f, QStringLiteral("cmdLückenAuffüllenIndividuel_0"), 530, 0, 28, 18);
    cmdLückenAuffüllenIndividuel[0]->setCaption(QStringLiteral("X"));
    for (int i = 0; i < 2; ++i)
        connect(cmdLückenAuffüllenIndividuel[size_t(i)], &CommandButton::Click, this, [this, i] {
            IndividuellAnzeigen(i);
        });
    lblLückenVorsystem = beschriftung(f, QStringLiteral("Vorsystem"), 8, 28, 96);
    cmbLückenVorsystem = neu<ComboBox>(f, QStringLiteral("cmbLückenVorsystem"), 108, 24, 446, 22);
    beschriftung(f, QStringLiteral("IK Absender"), 8, 58, 96);
    cmbIKAbsender = neu<ComboBox>(f, QStringLiteral("cmbIKAbsender"), 108, 54, 446, 22);
    beschriftung(f, QStringLiteral("IK Empfänger"), 8, 88, 96);
    cmbIKEmpfänger = neu<ComboBox>(f, QStringLiteral("cmbIKEmpfänger"), 108, 84, 446, 22);
    beschriftung(f, QStringLiteral("Datei Referenz Nr .   von"), 8, 118, 160);
    beschriftung(f, QStringLiteral("bis"), 240, 118, 30);
    for (int i = 0; i < 2; ++i) {
        auto*& t = txtNummerDateilückeAuffüllen[size_t(i)];
        t = neu<TextBox>(f, QStringLiteral("txtNummerDateilückeAuffüllen_%1").arg(i), i == 0 ? 170 : 274, 114, 60, 22);
        t->setMaxLength(5);
    }
    cmdPseudoDateiAnlegen = neu<CommandButton>(f, QStringLiteral("cmdPseudoDateiAnlegen"), 108, 154, 110, 28);
    cmdPseudoDateiAnlegen->setCaption(QStringLiteral("Anlegen"));
    connect(cmdPseudoDateiAnlegen, &CommandButton::Click, this, [this] { IndividuellAnlegen(); });
    connect(abbrechen, &CommandButton::Click, this, [this] {
        for (TextBox* t : txtNummerDateilückeAuffüllen)
            t->setText(QString());
        frmLückenAuffüllen->hide();
    });
    connect(cmdLückenAuffüllenAnzeigen, &CommandButton::Click, this, [this] {
        if ((mbExternAnzeigen && !mbLückenExtern) || (!mbExternAnzeigen && !mbLückenIntern)) {
            Meldung(QStringLiteral("Es liegen keine Dateilücken vor!"));
            return;
        }
        LückenAuffüllenAnzeigen();
    });
    cmdLückenAuffüllenAnzeigen->setEnabled(true);
}

void frmDialog::LückenAuffüllenAnzeigen()
{
    const QScopedValueRollback bereit(mbBereit, false);
    lstLückenAuffüllen->Clear();
    const auto& gruppen = mbExternAnzeigen ? mvLückenExtern : mvLückenIntern;
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const auto& g = gruppen[i];
        lstLückenAuffüllen->AddItem(QLatin1Char('[') + QString::number(i + 1) + QStringLiteral("]  ")
            + LückenZeileKürzen(g.mandant
                + (g.schlüssel.toUpper().contains(QLatin1String("EMPFANGEN")) ? QStringLiteral("  <---  ")
                                                                              : QStringLiteral("  --->  "))
                + g.schlüssel.mid(2) + QStringLiteral(" - Anzahl: ") + QString::number(g.nummern.size())));
    }
    cmdLückenAuffüllen->setVisible(!gruppen.isEmpty());
    cmbLückenVorsystem->setVisible(!mbExternAnzeigen);
    lblLückenVorsystem->setVisible(!mbExternAnzeigen);
    frmLückenAuffüllen->setCaption(
        QStringLiteral("Auffüllen -- ") + (mbExternAnzeigen ? QStringLiteral("Extern") : QStringLiteral("Intern")));
    frmLückenAuffüllen->show();
    frmLückenAuffüllen->raise();
}

qint32 frmDialog::VorsystemAusZeile(const QString& zeile) const
{
    for (const auto& [nr, beschreibung] : mvVorsysteme)
        if (zeile.contains(QStringLiteral("- Vorsystem: ") + QString::number(nr) + QStringLiteral("; ") + beschreibung
                + QStringLiteral(" -")))
            return nr;
    return 0;
}

void frmDialog::PhysischeSeiten(qint32 ds,
    qint32 dr,
    const QString& s,
    const QString& r,
    QString& richtung,
    QString& physAbsender,
    QString& physEmpfänger) const
{
    // The physical side: the data centre of an in-house partner, else the acceptance office.
    const auto physisch = [&](qint32 d, const QString& ik, QString& richtung, const QString& ohne) {
        QString phys;
        if (d == 0) {
            const qint32 rz = zahlVon(Variant(feldText(D::ServerObjektErzeugen(QStringLiteral("InhausPartner")),
                QStringLiteral("RechenZentrumNr"),
                QStringLiteral("WHERE IK = ") + D::SQLText(ik))));
            phys = feldText(D::ServerObjektErzeugen(QStringLiteral("RechenZentrum")),
                QStringLiteral("IK"),
                QStringLiteral("WHERE Nummer = ") + D::SQLZahl(rz));
            richtung = ohne;
        } else {
            phys = feldText(D::ServerObjektErzeugen(QStringLiteral("DAV")),
                QStringLiteral("Kennung"),
                QStringLiteral("WHERE Nummer = ") + D::SQLZahl(d));
            if (ohne == QLatin1String("S"))
                richtung = QStringLiteral("E");
        }
        return phys.isEmpty() ? ik : phys;
    };
    richtung = QStringLiteral("E");
    physAbsender = physisch(ds, s, richtung, QStringLiteral("S"));
    QString ohneBedeutung;
    physEmpfänger = physisch(dr, r, ohneBedeutung, QString());
}

int frmDialog::LückenGruppeAuffüllen(int position)
{
    const bool extern_ = mbExternAnzeigen;
    const auto& liste = extern_ ? mvLückenExtern : mvLückenIntern;
    if (position < 1 || position > liste.size())
        return 0;
    const BackoFunktionen::LückenGruppe& g = liste[position - 1];
    if (g.nummern.size() > HöchstensLücken) {
        Meldung(QStringLiteral("Die Anzahl der Dateilücken beträgt ") + QString::number(g.nummern.size())
            + QStringLiteral("!") + CRLF + CRLF + QStringLiteral("Bitte wenden Sie sich an den Support.") + CRLF + CRLF
            + QStringLiteral(
                "Hinweis: Die 'Analyse' der Dateilücken biete weitere Optionen zur Bearbeitung von Dateilücken!"));
        return 0;
    }
    const D::Beschäftigt beschäftigt;
    // The external side is the partner files' table at every installation, as the check reads it.
    const bool inhaus = !extern_;
    const ObjectRef tabelle
        = D::ServerObjektErzeugen(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
    const ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"));
    const qint32 vorsystem = extern_ ? 0 : VorsystemAusZeile(lstLückenAuffüllen->List(position - 1));
    const QString partner = g.schlüssel.mid(2, 9);
    const QString mandant = g.mandant.left(9);
    const bool empfangen = g.schlüssel.toUpper().contains(QLatin1String("EMPFANGEN"));
    const QString s = empfangen ? partner : mandant;
    const QString r = empfangen ? mandant : partner;
    const QString verfahren = AktuellesVerfahren();
    QString dav;
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        dav = QStringLiteral("DAV");
    else if (verfahren == QLatin1String("PKV 301"))
        dav = QStringLiteral("DAVPKV");
    else if (verfahren == QStringLiteral("§301 Abs 4 SGB V"))
        dav = QStringLiteral("DAV3014");
    else if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        dav = QStringLiteral("DAV3014XML");
    else {
        Meldung(QStringLiteral("Für die GV wurde kein DAV-Typ(KP) bestimmt!"));
        return 0;
    }
    const ObjectRef kp = D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner"));
    const qint32 ds = zahlVon(Variant(feldText(kp, dav, QStringLiteral("WHERE IK = ") + D::SQLText(s))));
    const qint32 dr = zahlVon(Variant(feldText(kp, dav, QStringLiteral("WHERE IK = ") + D::SQLText(r))));
    if (extern_ && ds == 0 && dr == 0) {
        Meldung(QStringLiteral("Es konnte kein KommunikationsPartner ermittelt werden!"));
        return 0;
    }
    QString richtung, physAbsender, physEmpfänger;
    PhysischeSeiten(ds, dr, s, r, richtung, physAbsender, physEmpfänger);
    QDateTime lauf = QDateTime::currentDateTime();
    int geschrieben = 0;
    for (const QString& n : g.nummern) {
        const QString basis = QStringLiteral("WHERE Bereitstellung IS NOT NULL AND EigentümerIK = ") + D::SQLText(s)
            + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(r) + QStringLiteral(" AND  DateiReferenzNr ");
        auto zeit = framework::dialog::DatumLesen(callMethod(tabelle,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Bereitstellung")),
                Variant(basis + QStringLiteral("< ") + D::SQLZahl(n.toInt())
                    + QStringLiteral(" ORDER BY DateiReferenzNr DESC, Bereitstellung DESC"))}));
        if (!zeit)
            zeit = framework::dialog::DatumLesen(callMethod(tabelle,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Bereitstellung")),
                    Variant(basis + QStringLiteral("> ") + D::SQLZahl(n.toInt())
                        + QStringLiteral(" ORDER BY DateiReferenzNr, Bereitstellung"))}));
        QDateTime bereit;
        if (zeit)
            bereit = zeit->addSecs(1);
        else {
            lauf = lauf.addSecs(1);
            bereit = lauf;
        }
        if (PseudoDateiAnlegen(
                extern_, n.toInt(), bereit, richtung, physAbsender, s, physEmpfänger, r, vorsystem, tabelle, zähler))
            ++geschrieben;
    }
    Meldung(QLatin1Char('[') + QString::number(position) + QStringLiteral("] Dateilücken wurden aufgefüllt -- Anzahl: ")
        + QString::number(geschrieben));
    return geschrieben;
}

bool frmDialog::PseudoDateiAnlegen(bool extern_,
    qint32 nummer,
    const QDateTime& bereitstellung,
    const QString& richtung,
    const QString& physAbsender,
    const QString& absender,
    const QString& physEmpfänger,
    const QString& empfänger,
    qint32 vorsystem,
    const ObjectRef& tabelle,
    const ObjectRef& zähler)
{
    const qint32 typ = extern_ ? Verfahrenseintrag().typExtern : Verfahrenseintrag().typIntern;
    const bool test = chkTestNachrichten->Value() == 1;
    // The counter question comes before the file is written, so that "No" writes nothing.
    callMethod(zähler,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("DateiReferenzNr < ") + D::SQLZahl(nummer)
            + QStringLiteral(" AND DateiReferenzNr > 0 AND IKAbsender = ") + D::SQLText(absender)
            + QStringLiteral(" AND IKEmpfänger = ") + D::SQLText(empfänger)
            + QStringLiteral(" AND VersandEinheitsTypNr = ") + D::SQLZahl(typ) + QStringLiteral(" AND Vorsystem = ")
            + D::SQLZahl(vorsystem) + QStringLiteral(" AND Test = ")
            + (test ? QStringLiteral("True") : QStringLiteral("False")))});
    const bool gefunden = !wahrVon(platform::automation::getProperty(zähler, QStringLiteral("EOF")));
    if (gefunden && richtung == QLatin1String("S")) {
        const QString alt = text(platform::automation::getProperty(
            zähler, QStringLiteral("Feld"), {Variant(QStringLiteral("DateiReferenzNr"))}));
        const QString frage = QStringLiteral("Soll der ")
            + (extern_ ? QStringLiteral("Externe") : QStringLiteral("Interne"))
            + QStringLiteral("-DateiReferenz-Zähler in SENDE-Richtung") + CRLF + CRLF + QStringLiteral("für ")
            + IKMitName(absender) + CRLF + QStringLiteral("an ") + IKMitName(empfänger) + CRLF + CRLF
            + QStringLiteral("von ") + alt + QStringLiteral(" auf ") + QString::number(nummer)
            + QStringLiteral(" geändert werden?");
        if (Meldung(frage, Knöpfe::JaNein | Knöpfe::Kritisch) != Antwort::Ja) {
            callMethod(zähler, QStringLiteral("CloseRecordSet"));
            return false;
        }
    }
    if (!extern_ && mnLückenVerfahrenNr == 0)
        mnLückenVerfahrenNr = zahlVon(Variant(feldText(D::ServerObjektErzeugen(QStringLiteral("Verfahren")),
            QStringLiteral("Nummer"),
            QStringLiteral("WHERE Typ = 'E' AND VersandEinheitsTypNr = ") + D::SQLZahl(Verfahrenseintrag().typIntern)
                + QStringLiteral(" ORDER BY Nummer"))));
    const Variant jetzt = datumWert(QDateTime::currentDateTime());
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(), true);
    a.name(QStringLiteral("Richtung"), Variant(richtung));
    a.name(QStringLiteral("Name"),
        Variant(QStringLiteral("Dateilückenfüller ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    a.name(QStringLiteral("AbsenderIK"), Variant(physAbsender));
    a.name(QStringLiteral("EigentümerIK"), Variant(absender));
    a.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("B")));
    a.name(QStringLiteral("Bereitstellung"), datumWert(bereitstellung));
    for (const char* f : {"EinspielungBeginn", "EinspielungEnde", "PrüfungBeginn", "PrüfungEnde"})
        a.name(QString::fromUtf8(f), jetzt);
    if (extern_) {
        a.name(QStringLiteral("ÜbertragungBeginn"), jetzt);
        a.name(QStringLiteral("ÜbertragungEnde"), jetzt);
    }
    a.name(QStringLiteral("EmpfängerIK"), Variant(empfänger));
    a.name(QStringLiteral("PhysikalischerEmpfängerIK"), Variant(physEmpfänger));
    for (const char* f : {"AnzahlNachrichten", "AnzahlNachrichtenOk", "AnzahlNachrichtenFehler", "AnzahlZeilenDefekt"})
        a.name(QString::fromUtf8(f), Variant(0));
    a.name(QStringLiteral("VerfahrenNr"), Variant(extern_ ? 0 : mnLückenVerfahrenNr));
    a.name(
        QStringLiteral("DateiReferenzNr"), Variant(QStringLiteral("%1").arg(nummer, 5, 10, QLatin1Char('0')).right(5)));
    a.name(QStringLiteral("TestDaten"), Variant(test));
    a.name(QStringLiteral("Gesetzesvorlage"), Variant(Verfahrenseintrag().verfahren));
    a.name(QStringLiteral("VersandEinheitsTyp"), Variant(typ));
    if (!extern_)
        a.name(QStringLiteral("Vorsystem"), Variant(vorsystem));
    const bool inhaus = tabelle->typeName().toUpper() == QLatin1String("DATEIINHAUSPARTNER");
    platform::automation::invoke(tabelle,
        inhaus ? QStringLiteral("DateiInhausPartnerSchreiben") : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
        platform::automation::InvokeKind::Method,
        a);
    protokollieren(
        inhaus ? 7 : 8, zahlVon(a.named[0].value), QStringLiteral("Dateilücke aufgefüllt durch den Benutzer:"));
    if (gefunden) {
        callMethod(zähler, QStringLiteral("Edit"));
        platform::automation::letProperty(
            zähler, QStringLiteral("Feld"), Variant(nummer), {Variant(QStringLiteral("DateiReferenzNr"))});
        callMethod(zähler, QStringLiteral("Update"));
    }
    callMethod(zähler, QStringLiteral("CloseRecordSet"));
    return true;
}

void frmDialog::IndividuellAnzeigen(int index)
{
    const bool zeigen = index == 1 && frmLückenAuffüllenIndividuell->isHidden();
    frmLückenAuffüllenIndividuell->setVisible(zeigen);
    cmdLückenAuffüllenIndividuel[1]->setCaption(zeigen ? QStringLiteral("-") : QStringLiteral("+"));
    if (zeigen) {
        frmLückenAuffüllenIndividuell->raise();
        IndividuellListenFüllen();
    }
}

void frmDialog::IndividuellListenFüllen()
{
    if (mnIndividuellVorlage == mnGesetzesvorlage && cmbIKAbsender->ListCount() > 0)
        return;
    const QScopedValueRollback bereit(mbBereit, false);
    mnIndividuellVorlage = mnGesetzesvorlage;
    cmbIKAbsender->Clear();
    cmbIKEmpfänger->Clear();
    cmbIKAbsender->AddItem(KeineAuswahl);
    cmbIKEmpfänger->AddItem(KeineAuswahl);
    std::vector<Variant> mandanten {Variant()};
    for (int i = cmbMandanten->List(0) == AlleMandanten ? 1 : 0; i < cmbMandanten->ListCount(); ++i) {
        cmbIKAbsender->AddItem(cmbMandanten->List(i));
        cmbIKEmpfänger->AddItem(cmbMandanten->List(i));
        mandanten.emplace_back(cmbMandanten->List(i).left(9));
    }
    // The pseudo IKs under which a client's files go to an acceptance office. The owner is
    // grouped too: a field that is not grouped cannot be selected.
    if (mandanten.size() > 1)
        try {
            for (const Variant& z : datensätze(QStringLiteral("DateiGruppe"),
                     feldliste({"DateiKHfürIK", "Eigentümer"}),
                     QStringLiteral("WHERE Eigentümer ") + D::SQLInListe(Variant(SafeArray::of(std::move(mandanten))))
                         + QStringLiteral(" AND DateiKHfürIK <> '' AND EXISTS (SELECT * FROM Verfahren WHERE "
                                          "Verfahren.Nummer = DateiGruppe.VerfahrenNr AND Typ = 'E') GROUP BY "
                                          "DateiKHfürIK, Eigentümer ORDER BY DateiKHfürIK"))) {
                const QString eintrag = text(element(z, 1)) + QStringLiteral("; PseudoIK(") + text(element(z, 2))
                    + QStringLiteral(") für Annahmestelle");
                cmbIKAbsender->AddItem(eintrag + QLatin1Char(' '));
                cmbIKEmpfänger->AddItem(eintrag);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // An installation without pseudo IKs keeps the clients and the groups.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Pseudo-IKs lesen"));
        }
    for (int i = 1; i < cmbKrankenkassengruppe->ListCount(); ++i) {
        cmbIKEmpfänger->AddItem(cmbKrankenkassengruppe->List(i));
        cmbIKAbsender->AddItem(cmbKrankenkassengruppe->List(i));
    }
    cmbIKAbsender->setListIndex(0);
    cmbIKEmpfänger->setListIndex(0);
    cmbLückenVorsystem->Clear();
    cmbLückenVorsystem->AddItem(KeineAuswahl);
    for (const auto& [nr, beschreibung] : mvVorsysteme) {
        cmbLückenVorsystem->AddItem(QString::number(nr) + QStringLiteral("; ") + beschreibung);
        cmbLückenVorsystem->setItemData(cmbLückenVorsystem->NewIndex(), nr);
    }
    cmbLückenVorsystem->setListIndex(0);
}

std::optional<QDateTime> frmDialog::NachbarZeit(
    const ObjectRef& tabelle, const QString& s, const QString& r, qint32 nummer, bool unten)
{
    const QString bedingung = QStringLiteral("WHERE Bereitstellung IS NOT NULL AND EigentümerIK = ") + D::SQLText(s)
        + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(r) + QStringLiteral(" AND  DateiReferenzNr ")
        + (unten ? QStringLiteral("< ") : QStringLiteral("> ")) + D::SQLZahl(nummer)
        + (unten ? QStringLiteral(" ORDER BY DateiReferenzNr DESC, Bereitstellung DESC")
                 : QStringLiteral(" ORDER BY DateiReferenzNr, Bereitstellung"));
    return framework::dialog::DatumLesen(callMethod(
        tabelle, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Bereitstellung")), Variant(bedingung)}));
}

int frmDialog::IndividuellAnlegen()
{
    const D::Beschäftigt beschäftigt;
    if (cmbIKAbsender->ListIndex() < 1 || cmbIKEmpfänger->ListIndex() < 1)
        return 0;
    const QString s = cmbIKAbsender->Text().section(QStringLiteral("; "), 0, 0);
    const QString r = cmbIKEmpfänger->Text().section(QStringLiteral("; "), 0, 0);
    const QString dav
        = AktuellesVerfahren() == QLatin1String("PKV 301") ? QStringLiteral("DAVPKV") : QStringLiteral("DAV");
    const ObjectRef kp = D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner"));
    const qint32 ds = zahlVon(Variant(feldText(kp, dav, QStringLiteral("WHERE IK = ") + D::SQLText(s))));
    const qint32 dr = zahlVon(Variant(feldText(kp, dav, QStringLiteral("WHERE IK = ") + D::SQLText(r))));
    QString richtung, physAbsender, physEmpfänger;
    PhysischeSeiten(ds, dr, s, r, richtung, physAbsender, physEmpfänger);
    const bool extern_ = mbExternAnzeigen;
    if (Meldung(QStringLiteral("Sollen ") + (extern_ ? QStringLiteral("Externe") : QStringLiteral("Interne"))
                + QStringLiteral("-Dateillücken in ")
                + (richtung == QLatin1String("E") ? QStringLiteral("EMPFANGEN") : QStringLiteral("SENDEN"))
                + QStringLiteral("-Richtung") + CRLF + CRLF + QStringLiteral("für ") + IKMitName(s) + CRLF
                + QStringLiteral("an ") + IKMitName(r) + CRLF + CRLF + QStringLiteral("aufgefüllt werden?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return 0;
    const auto zahl = [](const TextBox* t) { return t->Text().trimmed().toInt(); };
    if (zahl(txtNummerDateilückeAuffüllen[1]) < zahl(txtNummerDateilückeAuffüllen[0])) {
        const QString t = txtNummerDateilückeAuffüllen[0]->Text();
        txtNummerDateilückeAuffüllen[0]->setText(txtNummerDateilückeAuffüllen[1]->Text());
        txtNummerDateilückeAuffüllen[1]->setText(t);
    }
    // The external side is the partner files' table at every installation, as the check reads it.
    const bool inhaus = !extern_;
    const ObjectRef tabelle
        = D::ServerObjektErzeugen(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
    const qint32 vorsystem = inhaus && cmbLückenVorsystem->ListIndex() > 0
        ? cmbLückenVorsystem->ItemData(cmbLückenVorsystem->ListIndex())
        : 0;
    const ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenzNummern"));
    const QString vonText = txtNummerDateilückeAuffüllen[0]->Text().trimmed();
    const QString bisText = txtNummerDateilückeAuffüllen[1]->Text().trimmed();
    if (bisText.isEmpty()) {
        Meldung(QStringLiteral("Es wurde keine Datei angelegt!"));
        return 0;
    }
    const qint32 bis = zahl(txtNummerDateilückeAuffüllen[1]);
    const qint32 von = vonText.isEmpty() ? bis : zahl(txtNummerDateilückeAuffüllen[0]);
    std::optional<QDateTime> basis;
    if (!vonText.isEmpty())
        basis = NachbarZeit(tabelle, s, r, von, true);
    if (!basis)
        basis = NachbarZeit(tabelle, s, r, bis, true);
    if (!basis)
        basis = NachbarZeit(tabelle, s, r, bis, false);
    if (!basis && !vonText.isEmpty())
        basis = NachbarZeit(tabelle, s, r, von, false);
    const QDateTime start = basis.value_or(QDateTime::currentDateTime());
    int geschrieben = 0;
    for (qint32 n = von, k = 1; n <= bis; ++n, ++k)
        if (PseudoDateiAnlegen(
                extern_, n, start.addSecs(k), richtung, physAbsender, s, physEmpfänger, r, vorsystem, tabelle, zähler))
            ++geschrieben;
    Meldung(QStringLiteral("Die Dateien wurden angelegt. (Anzahl: ") + QString::number(geschrieben) + QLatin1Char(')'));
    return geschrieben;
}

} // namespace dateistatistik
