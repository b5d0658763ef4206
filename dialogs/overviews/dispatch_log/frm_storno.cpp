// SPDX-License-Identifier: GPL-3.0-or-later
// "Storno und Neuberechnung": loading, the determination of a quarter's invoices and the
// editing of the fee grid.
#include "dialogs/overviews/dispatch_log/frm_storno.h"

#include "ui_frm_storno.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QRegularExpression>

namespace versand
{

namespace
{

const QStringList Titel {QString(),
    QStringLiteral("Entgelt"),
    QStringLiteral("Punktzahl"),
    QStringLiteral("Punktwert"),
    QStringLiteral("Betrag"),
    QStringLiteral("Punktzahl neu"),
    QStringLiteral("Betrag neu"),
    QStringLiteral("Punktwert neu"),
    QStringLiteral("Zuordnung"),
    QStringLiteral("Anzahl"),
    QStringLiteral("nur einmal")};

Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

/// Elements 1 … n of a list value as texts.
QStringList werte(const Variant& liste)
{
    QStringList l;
    if (!liste.isArray())
        return l;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        l << text(a.at(i));
    return l;
}

bool wahrOderNicht(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return false;
    try {
        return wahrVon(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Stornowert als Wahrheitswert"));
        return false;
    }
}

/// The point value check of take-over and assignment: the message, or "" when it is right.
QString punktwertFehler(const QString& formatiert)
{
    const storno::Dezimal d = storno::DezimalAusText(formatiert);
    if (!d.gültig)
        return QStringLiteral("Punktwert muss numerisch sein");
    const qsizetype komma = formatiert.indexOf(QLatin1Char(','));
    if (storno::AufCent(d) < 10000 || komma + 1 >= 4)
        return QStringLiteral("Punktwert muss in Cent angegeben werden");
    return {};
}

} // namespace

Storno::Storno(frmDialog& hauptform, const QString& mandant)
    : Form(nullptr)
    , ui(std::make_unique<Ui::Storno>())
    , m_hauptform(hauptform)
    , m_mandant(mandant)
{
    ui->setupUi(this);
    setFixedSize(size());
    verbinden();
}

Storno::~Storno() = default;

QString Storno::MandantIK() const
{
    return m_mandant.section(QLatin1Char(';'), 0, 0).trimmed();
}

void Storno::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdErmitteln, &CommandButton::Click, this, [this] { cmdErmitteln_Click(); });
    connect(ui->cmdÜbernehmen, &CommandButton::Click, this, [this] { cmdÜbernehmen_Click(); });
    connect(ui->cmdZuordnen, &CommandButton::Click, this, [this] { cmdZuordnen_Click(); });
    connect(ui->cmdLöschen, &CommandButton::Click, this, [this] { cmdLöschen_Click(); });
    connect(ui->cmbEBMSuchen, &CommandButton::Click, this, [this] { cmbEBMSuchen_Click(); });
    connect(ui->cmdBerechnen, &CommandButton::Click, this, [this] { cmdBerechnen_Click(); });
    connect(ui->grdEBM, &platform::ui::Grid::DblClick, this, [this] { grdEBM_DblClick(); });
    for (auto* o : {ui->optKKG_0, ui->optKKG_1, ui->optKKG_2})
        connect(
            o, &platform::ui::OptionButton::Click, this, [this] { ui->lstKKG->setEnabled(!ui->optKKG_0->Value()); });
}

void Storno::Form_Load()
{
    sStelle = QStringLiteral("Form_Load");
    setWindowTitle(QStringLiteral("Storno und Neuberechnung ") + m_mandant);
    m_hauptform.setEnabled(false);
    for (auto* t : {ui->txtENT_0, ui->txtENT_1, ui->txtENT_2, ui->txtENT_3, ui->txtENT_4, ui->txtENT_5})
        t->setText(QString());
    for (auto* c : {ui->cmbTeil_0, ui->cmbTeil_1}) {
        c->Clear();
        for (int i = 1; i <= 20; ++i)
            c->AddItem(QString::number(i));
        c->setListIndex(0);
    }
    ui->cmbQuartal->Clear();
    ui->cmbQuartal->AddItem(QStringLiteral("<keine Auswahl>"));
    for (int q = 1; q <= 4; ++q)
        ui->cmbQuartal->AddItem(QString::number(q));
    ui->cmbJahr->Clear();
    ui->cmbJahr->AddItem(QStringLiteral("<keine Auswahl>"));
    for (int j = QDate::currentDate().year(); j >= 2014; --j)
        ui->cmbJahr->AddItem(QString::number(j));
    ui->cmbQuartal->setListIndex(0);
    ui->cmbJahr->setListIndex(0);
    ui->txtRechNr->setText(QStringLiteral("N"));
    ui->Option1_0->setValue(true);
    ui->optPräfix_0->setValue(true);
    ui->optRechNr_0->setValue(true);
    ui->chkNurStorno_0->setValue(true);
    ui->optKKG_0->setValue(true);
    ui->lstKKG->setEnabled(false);
    gridAnlegen();
    mEntgelte.clear();
    mNachrichtenNr.clear();
    mKassen.clear();
    m_änderungen = {};
    for (auto* w :
        std::initializer_list<QWidget*> {ui->cmdÜbernehmen, ui->cmdZuordnen, ui->cmdBerechnen, ui->cmbEBMSuchen})
        w->setEnabled(false);
    for (auto* t : {ui->txtPunktzahl, ui->txtBetrag, ui->txtPunktwert})
        t->setEnabled(false);
    // The mode frame: for users of every client, the maintenance login and users with the
    // setting. The session's login decides, not the user name of the client configuration.
    const QString benutzer = text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
    const bool frei = benutzer.toUpper() == QLatin1String("WARTUNG")
        || platform::automation::MandantenRechtLesen(
            text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))))
               .alle
        || wahrOderNicht(
            D::EinstellungHolen(QStringLiteral("3011_StornoNeuberechnungBenutzerBerechtigung"), Variant(benutzer)));
    ui->frmNurStorno->setVisible(frei);
}

void Storno::Form_Unload(int&)
{
    m_hauptform.setEnabled(true);
    if (m_hauptform.mnuStornoNeuberechnung)
        m_hauptform.mnuStornoNeuberechnung->setEnabled(true);
    mEntgelte.clear();
    mNachrichtenNr.clear();
    mKassen.clear();
    m_änderungen = {};
}

void Storno::gridAnlegen()
{
    framework::dialog::kalVORITesDialog::GridInitialisieren(ui->grdEBM, Titel);
}

void Storno::FormularZurücksetzen()
{
    ui->cmbQuartal->setListIndex(0);
    ui->cmbJahr->setListIndex(0);
    ui->cmdErmitteln->setEnabled(true);
    ui->lstKKG->Clear();
    for (auto* w : std::initializer_list<QWidget*> {ui->frmRechNr,
             ui->frmAlgorithmus,
             ui->frmRechnungsnummer,
             ui->txtTeil,
             ui->cmbTeil_0,
             ui->cmbTeil_1,
             ui->frmKKG})
        w->setEnabled(true);
    ui->chkMitOhne->setValue(0);
    ui->chkMitAbgelehnte->setValue(0);
    ui->optKKG_0->setValue(true);
    ui->lstKKG->setEnabled(false);
    ui->chkNurStorno_0->setValue(true);
    QApplication::restoreOverrideCursor();
}

bool Storno::variantenLesen(const QString& kennung, QList<qint32>& varianten)
{
    varianten.clear();
    const Variant typ = T::NachrichtenTypHolen(Variant(QStringLiteral("§301 Abs 1 SGB V.") + kennung));
    for (const QString& v : werte(element(typ, 7)))
        varianten << v.toInt();
    return !varianten.isEmpty();
}

void Storno::cmdErmitteln_Click()
{
    if (ui->cmbQuartal->ListIndex() <= 0 || ui->cmbJahr->ListIndex() <= 0) {
        Meldung(QStringLiteral("Er wurde kein Quartal/Jahr ausgewählt"), Knöpfe::Information);
        return;
    }
    sStelle = QStringLiteral("EBM_Ermitteln Start");
    bErsteVersendete = ui->Option1_1->Value();
    nRechNrLängeMax = 0;
    mEntgelte.clear();
    m_änderungen = {};
    mKassen.clear();
    mNachrichtenNr.clear();
    ui->lstKKG->Clear();
    gridAnlegen();
    ui->chkMitOhne->setValue(0);
    QCoreApplication::processEvents();
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    try {
        const QString ik = MandantIK();
        const int quartal = ui->cmbQuartal->Text().toInt();
        const int jahr = ui->cmbJahr->Text().left(4).toInt();
        const QDate von(jahr, 3 * quartal - 2, 1);
        const QDate bis = von.addMonths(3).addDays(-1);
        const QString vonText = von.toString(QStringLiteral("yyyyMMdd"));
        const QString bisText = bis.toString(QStringLiteral("yyyyMMdd"));
        variantenLesen(QStringLiteral("AMBO"), m_amboVarianten);
        std::vector<Variant> amboListe {Variant::null()};
        for (qint32 v : m_amboVarianten)
            amboListe.emplace_back(v);
        const QString ambo = listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(amboListe))), true);
        const QString amboIN = QStringLiteral("IN ") + (ambo.isEmpty() ? QStringLiteral("(0)") : ambo);

        // The optional number limit, each item as a whole number; other items are refused.
        const QString nummernText = KlammernMe(ui->txtNachrichtenNummern->Text());
        ui->txtNachrichtenNummern->setText(nummernText);
        QStringList nummern;
        for (const QString& n : QString(nummernText)
                                    .remove(QLatin1Char('('))
                                    .remove(QLatin1Char(')'))
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint32 z = n.trimmed().toInt(&ok);
            if (!ok || z <= 0) {
                Meldung(
                    QStringLiteral("Die Nachrichtennummer '") + n.trimmed() + QStringLiteral("' ist keine ganze Zahl."),
                    Knöpfe::Ausrufezeichen);
                return;
            }
            nummern << D::SQLZahl(z);
        }

        QString bedingung = QStringLiteral("WHERE Nachricht.Herkunft = 'KH' AND Nachricht.NachrichtenTypVariante ")
            + amboIN
            + (nummern.isEmpty() ? QString()
                                 : QStringLiteral(" AND Nachricht.Nummer IN (") + nummern.join(QStringLiteral(", "))
                        + QLatin1Char(')'))
            + QStringLiteral(" AND Nachricht.NachrichtStatus = 'S' AND Nachricht.Empfänger = 'KK' AND NOT "
                             "Nachricht.TestNachricht AND EXISTS (SELECT * FROM SegmentFunktion F WHERE "
                             "F.Nachricht = Nachricht.Nummer AND F.AbsenderIK = ")
            + D::SQLText(ik)
            + QStringLiteral(") AND EXISTS (SELECT * FROM SegmentRechnung R WHERE R.Nachricht = Nachricht.Nummer "
                             "AND (R.RechnungsArt = '02' OR R.RechnungsArt = '52') AND R.ZugangsTag >= ")
            + D::SQLText(vonText) + QStringLiteral(" AND R.ZugangsTag <= ") + D::SQLText(bisText)
            + QStringLiteral(") ORDER BY Nachricht.FallNr ASC, Nachricht.FallNrKK DESC, Nachricht.Nummer ")
            + (bErsteVersendete ? QStringLiteral("ASC") : QStringLiteral("DESC"));
        const Variant spalten(SafeArray::of({Variant::null(),
            spalte("Nachricht", "Nummer"),
            spalte("SegmentEntgeltAmbulanteOP", "*Entgeltart"),
            spalte("SegmentEntgeltAmbulanteOP", "*Punktzahl"),
            spalte("SegmentEntgeltAmbulanteOP", "*Punktwert"),
            spalte("SegmentEntgeltAmbulanteOP", "*Entgeltbetrag"),
            spalte("Nachricht", "FallNrKK"),
            spalte("Nachricht", "FallNr"),
            spalte("FALLKK", "IKKrankenkassenGruppe"),
            spalte("SegmentRechnung", "RechnungsNr"),
            spalte("FALLKK", "IKKK")}));
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(bedingung), spalten});
        const bool auswahlKK = ui->optKKG_2->Value();
        qint32 letzteFallNrKK = 0, letzteFallNr = 0;
        for (const Variant& z : zeilenVon(zeilen)) {
            const qint32 nummer = zahlVon(element(z, 1));
            const qint32 fallNrKK = zahlVon(element(z, 6));
            const qint32 fallNr = zahlVon(element(z, 7));
            // Per hospital case only its first row counts.
            if (fallNrKK == letzteFallNrKK || fallNr == letzteFallNr)
                continue;
            letzteFallNrKK = fallNrKK;
            letzteFallNr = fallNr;
            if (!bErsteVersendete && !letzteErfolgreichePrüfen(nummer, fallNrKK, fallNr, amboIN))
                continue;
            const QString kasse = text(element(z, auswahlKK ? 10 : 8));
            const QStringList arten = werte(element(z, 2)), punkte = werte(element(z, 3)),
                              punktwerte = werte(element(z, 4)), beträge = werte(element(z, 5));
            for (qsizetype j = 0; j < arten.size(); ++j)
                mEntgelte[arten[j]] = {arten[j], punkte.value(j), punktwerte.value(j), beträge.value(j)};
            if (!mKassen.contains(kasse)) {
                mKassen.insert(kasse, kasse);
                ui->lstKKG->AddItem(framework::messagelist::kalVORITesDialogNachrichten::IKMitName(kasse));
            }
            if (nummer > 0)
                mNachrichtenNr.insert(nummer, Rechnung {nummer, fallNrKK, fallNr, kasse});
            nRechNrLängeMax = std::max(nRechNrLängeMax, int(text(element(z, 9)).size()));
        }

        int zeile = 0;
        for (auto it = mEntgelte.cbegin(); it != mEntgelte.cend(); ++it) {
            // The deduction lines count as found fees but get no row.
            if (it.key().mid(1) == QLatin1String("9200000"))
                continue;
            ++zeile;
            if (ui->grdEBM->Rows() <= zeile)
                ui->grdEBM->setRows(zeile + 1);
            framework::dialog::kalVORITesDialog::GridZelleSetzen(ui->grdEBM, 0, zeile, QString::number(zeile));
            for (int c = 1; c <= 4; ++c)
                framework::dialog::kalVORITesDialog::GridZelleSetzen(ui->grdEBM, c, zeile, it.value().value(c - 1));
        }
        m_vergleichErmittelt = storno::VergleichsTabelle(mEntgelte);
        ui->grdEBM->setEnabled(true);
        if (!mEntgelte.isEmpty()) {
            for (auto* w :
                std::initializer_list<QWidget*> {ui->cmdBerechnen, ui->cmbEBMSuchen, ui->frmKKG, ui->cmdZuordnen})
                w->setEnabled(true);
        } else {
            Meldung(QStringLiteral("Keine letzte versendete AMBO-Nachricht gefunden"), Knöpfe::Information);
            ui->cmbQuartal->setListIndex(0);
            ui->cmbJahr->setListIndex(0);
        }
        sStelle = QStringLiteral("EBM_Ermitteln Ende");
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler ermitteln ") + sStelle + QLatin1Char(' ') + e.description() + QLatin1Char(' ')
                + QString::number(e.number()),
            Knöpfe::Kritisch);
    }
}

bool Storno::letzteErfolgreichePrüfen(qint32 nummer, qint32 fallNrKK, qint32 fallNr, const QString& amboIN)
{
    const QString fall = QStringLiteral(" AND FallNrKK = ") + D::SQLZahl(fallNrKK) + QStringLiteral(" AND FallNr = ")
        + D::SQLZahl(fallNr);
    const QList<Variant> später = datensätze(QStringLiteral("Nachricht"),
        feldliste({"NachrichtenTypVariante", "NachrichtStatus", "Nummer"}),
        QStringLiteral("WHERE Nummer > ") + D::SQLZahl(nummer) + fall
            + QStringLiteral(" AND NachrichtStatus <> 'L' AND NachrichtenTypVariante ") + amboIN
            + QStringLiteral(" AND NOT Nachricht.TestNachricht AND Herkunft = 'KH' AND Empfänger = 'KK'"));
    if (!später.isEmpty())
        return false;
    QList<qint32> zahlung;
    variantenLesen(QStringLiteral("ZAAO"), zahlung);
    QStringList z;
    for (qint32 v : zahlung)
        z << QString::number(v);
    const QString bedingung
        = QStringLiteral("WHERE Nachricht.Herkunft = 'KK' AND Nachricht.NachrichtenTypVariante IN (")
        + (z.isEmpty() ? QStringLiteral("0") : z.join(QStringLiteral(", ")))
        + QStringLiteral(") AND Nachricht.NachrichtStatus <> 'L' AND EXISTS (SELECT * FROM SegmentRechnung R WHERE "
                         "R.Nachricht = Nachricht.Nummer AND (R.RechnungsArt = '02' OR R.RechnungsArt = '52')) AND "
                         "Nachricht.Empfänger = 'KH' AND NOT Nachricht.TestNachricht AND Nachricht.Nummer > ")
        + D::SQLZahl(nummer) + QStringLiteral(" AND Nachricht.FallNrKK = ") + D::SQLZahl(fallNrKK)
        + QStringLiteral(" AND Nachricht.FallNr = ") + D::SQLZahl(fallNr)
        + QStringLiteral(" ORDER BY Nachricht.Nummer DESC");
    const Variant antworten = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("ÜbersichtsListe"),
        {Variant(bedingung),
            Variant(SafeArray::of({Variant::null(), spalte("SegmentZahlungPrüfung", "Prüfungsvermerk")}))});
    const QList<Variant> zeilen = zeilenVon(antworten);
    if (zeilen.isEmpty())
        return true;
    const QString vermerk = text(element(zeilen.first(), 1));
    return vermerk != QLatin1String("04") && vermerk != QLatin1String("06");
}

void Storno::zeileMarkieren(int zeile)
{
    platform::ui::Grid* g = ui->grdEBM;
    g->setRow(zeile);
    g->setCol(1);
    g->setRowSel(zeile);
    g->setColSel(6);
    g->setHighLight(true);
}

void Storno::grdEBM_DblClick()
{
    for (auto* t : {ui->txtBetrag, ui->txtPunktzahl, ui->txtPunktwert})
        t->setStyleSheet(QString());
    const int zeile = ui->grdEBM->Row();
    if (zeile < 1)
        return;
    zeileZeigen(zeile);
    zeileMarkieren(zeile);
}

void Storno::zeileZeigen(int zeile)
{
    platform::ui::Grid* g = ui->grdEBM;
    if (g->TextMatrix(zeile, 1).isEmpty())
        return;
    if (!g->TextMatrix(zeile, 8).isEmpty()) {
        nZuordnungsZeile = zeile;
        ui->txtENT_0->setText(g->TextMatrix(zeile, 1));
        ui->txtENT_1->setText(g->TextMatrix(zeile, 2));
        ui->txtENT_2->setText(g->TextMatrix(zeile, 3));
        ui->txtENT_3->setText(g->TextMatrix(zeile, 4));
        ui->txtENT_5->setText(g->TextMatrix(zeile, 8));
        ui->txtENT_4->setText(g->TextMatrix(zeile, 9));
        ui->Check1->setValue(g->TextMatrix(zeile, 10) == QLatin1String("NE") ? 1 : 0);
        ui->cmdZuordnen->setEnabled(true);
        return;
    }
    ui->lblEntgelt->setCaption(g->TextMatrix(zeile, 1));
    ui->lblPunktzahl->setCaption(g->TextMatrix(zeile, 2));
    ui->lblPunktwert->setCaption(g->TextMatrix(zeile, 3));
    ui->lblBetrag->setCaption(g->TextMatrix(zeile, 4));
    ui->txtPunktzahl->setText(g->TextMatrix(zeile, 5));
    ui->txtBetrag->setText(g->TextMatrix(zeile, 6));
    ui->txtPunktwert->setText(g->TextMatrix(zeile, 7));
    // A fee with points is changed through points and point value, one without through its amount.
    const bool mitPunkten = !g->TextMatrix(zeile, 2).isEmpty();
    const QString grau = QStringLiteral("background-color: palette(mid);");
    ui->txtBetrag->setEnabled(!mitPunkten);
    ui->txtBetrag->setStyleSheet(mitPunkten ? grau : QString());
    ui->txtPunktzahl->setEnabled(mitPunkten);
    ui->txtPunktwert->setEnabled(mitPunkten);
    ui->txtPunktzahl->setStyleSheet(mitPunkten ? QString() : grau);
    ui->txtPunktwert->setStyleSheet(mitPunkten ? QString() : grau);
    ui->cmdÜbernehmen->setEnabled(true);
}

void Storno::cmdÜbernehmen_Click()
{
    platform::ui::Grid* g = ui->grdEBM;
    const int zeile = g->Row();
    QString punktwert = ui->txtPunktwert->Text().trimmed();
    if (!punktwert.isEmpty()) {
        punktwert = storno::PunktwertText(punktwert);
        if (const QString f = punktwertFehler(punktwert); !f.isEmpty()) {
            Meldung(f, Knöpfe::Ausrufezeichen);
            return;
        }
    }
    const QString punkte = ui->txtPunktzahl->Text().trimmed();
    if (punkte.contains(QLatin1Char(','))) {
        Meldung(QStringLiteral("Punktzahl muss eine Ganzzahl sein"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (!punkte.isEmpty() && !storno::NurZiffern(punkte)) {
        Meldung(QStringLiteral("Punktzahl muss numerisch sein"), Knöpfe::Ausrufezeichen);
        return;
    }
    QString betrag = ui->txtBetrag->Text().trimmed();
    if (!betrag.isEmpty()) {
        if (!storno::DezimalAusText(betrag).gültig) {
            Meldung(QStringLiteral("Betrag muss numerisch sein"), Knöpfe::Ausrufezeichen);
            return;
        }
        betrag = storno::BetragText(storno::WährungAusText(betrag));
    }
    g->setHighLight(false);
    if (zeile >= 1) {
        g->setTextMatrix(zeile, 5, punkte);
        g->setTextMatrix(zeile, 6, betrag);
        g->setTextMatrix(zeile, 7, punktwert);
    }
    for (auto* l : {ui->lblEntgelt, ui->lblPunktzahl, ui->lblPunktwert, ui->lblBetrag})
        l->setCaption(QString());
    for (auto* t : {ui->txtPunktzahl, ui->txtBetrag, ui->txtPunktwert, ui->txtEBMSuchen}) {
        t->setText(QString());
        t->setStyleSheet(QString());
    }
    ui->cmdÜbernehmen->setEnabled(false);
    for (auto* t : {ui->txtPunktzahl, ui->txtBetrag, ui->txtPunktwert})
        t->setEnabled(false);
}

void Storno::cmdZuordnen_Click()
{
    const QString entgelt = ui->txtENT_0->Text().trimmed();
    const QString punkte = ui->txtENT_1->Text().trimmed();
    QString punktwert = ui->txtENT_2->Text().trimmed();
    QString betrag = ui->txtENT_3->Text().trimmed();
    const QString anzahl = ui->txtENT_4->Text().trimmed();
    const QString zuordnung = ui->txtENT_5->Text().trimmed();
    const auto fehler = [](const QString& t) { Meldung(t, Knöpfe::Ausrufezeichen); };
    if (!storno::EntgeltGültig(entgelt))
        return fehler(QStringLiteral("Entgelt muss 8-stellig und alphanumerisch sein"));
    if (!punkte.isEmpty() && !storno::NurZiffern(punkte))
        return fehler(QStringLiteral("Punktzahl muss numerisch sein"));
    if (!punktwert.isEmpty()) {
        punktwert = storno::PunktwertText(punktwert);
        if (const QString f = punktwertFehler(punktwert); !f.isEmpty())
            return fehler(f);
    }
    if (!betrag.isEmpty() && !storno::DezimalAusText(betrag).gültig)
        return fehler(QStringLiteral("Betrag muss numerisch sein"));
    if (anzahl.isEmpty())
        return fehler(QStringLiteral("Anzahl fehlt"));
    if (anzahl.toUpper() != QLatin1String("X") && !storno::NurZiffern(anzahl))
        return fehler(QStringLiteral("Anzahl muss numerisch sein"));
    if (!storno::EntgeltGültig(zuordnung))
        return fehler(QStringLiteral("Entgelt muss 8-stellig und alphanumerisch sein"));
    if (punkte.isEmpty() != punktwert.isEmpty())
        return fehler(QStringLiteral("Es muss Punktzahl und Punktwert angegeben werden"));
    if (punkte.isEmpty() && punktwert.isEmpty() && betrag.isEmpty())
        return fehler(QStringLiteral("Es muss entweder Punktzahl und Punktwert oder ein Betrag angegeben werden"));
    if (!punkte.isEmpty() && !betrag.isEmpty())
        Meldung(QStringLiteral("Betrag wird ignoriert und aus Punktzahl und Punktwert berechnet"), Knöpfe::Information);
    if (!betrag.isEmpty())
        betrag = storno::BetragText(storno::WährungAusText(betrag));

    platform::ui::Grid* g = ui->grdEBM;
    int zeile = nZuordnungsZeile;
    if (zeile <= 0) {
        zeile = g->Rows();
        g->setRows(zeile + 1);
        g->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    g->setTextMatrix(zeile, 1, entgelt);
    g->setTextMatrix(zeile, 2, punkte);
    g->setTextMatrix(zeile, 3, punktwert);
    g->setTextMatrix(zeile, 4, betrag);
    g->setTextMatrix(zeile, 8, zuordnung);
    g->setTextMatrix(zeile, 9, anzahl);
    g->setTextMatrix(zeile, 10, ui->Check1->Value() == 1 ? QStringLiteral("NE") : QString());
    for (auto* t : {ui->txtENT_0, ui->txtENT_1, ui->txtENT_2, ui->txtENT_3, ui->txtENT_4, ui->txtENT_5})
        t->setText(QString());
    ui->Check1->setValue(0);
    nZuordnungsZeile = 0;
}

void Storno::cmdLöschen_Click()
{
    platform::ui::Grid* g = ui->grdEBM;
    const int zeile = g->Row();
    if (zeile <= 1 || zeile >= g->Rows()) {
        Meldung(QStringLiteral("Keine markierte Zuordnung"), Knöpfe::Information);
        return;
    }
    if (g->TextMatrix(zeile, 8).isEmpty()) {
        Meldung(QStringLiteral("Keine Zuordnung"), Knöpfe::Information);
        return;
    }
    g->RemoveItem(zeile);
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
    nZuordnungsZeile = 0;
}

void Storno::cmbEBMSuchen_Click()
{
    const QString suche = ui->txtEBMSuchen->Text();
    if (suche.size() != 8) {
        Meldung(QStringLiteral("Bitte die komplette 8-stellige Entgeltart eingeben"), Knöpfe::Information);
        return;
    }
    platform::ui::Grid* g = ui->grdEBM;
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 1) == suche) {
            zeileMarkieren(r);
            zeileZeigen(r);
            return;
        }
    }
}

} // namespace versand
