// SPDX-License-Identifier: GPL-3.0-or-later
// Pages 2 to 5: the messages not cut off yet, the message quota per partner, the received
// error messages and the server's files directory.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "dialogs/overviews/file_statistics/start_schalter.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <cmath>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
using framework::dialog::Meldung;

namespace
{

/// Which extra table links a message to its insurer group or client, by procedure.
struct Zusatz
{
    const char* verfahren;
    const char* tabelle;
    const char* gruppenFeld;
};
const Zusatz Zusätze[] = {{"§302 SGB V", "NachrichtenZusatz302", "IKKKG"},
    {"§105 SGB XI", "NachrichtenZusatz105", "IKKKG"},
    {"§300 SGB V", "NachrichtenZusatz300", "IKKKG"},
    {"ASV_TA2a", "NachrichtenZusatzASV", "KKGIK"},
    {"§115f SGB V", "NachrichtenZusatz115f", "KKGIK"},
    {"DICM", "NachrichtenZusatzDICM", "KKGIK"}};

bool ist301(const QString& v)
{
    return v == QStringLiteral("§301 Abs 1 SGB V") || v == QLatin1String("PKV 301")
        || v == QStringLiteral("§301 Abs 4 SGB V") || v == QStringLiteral("§301 Abs 4 SGB V XML");
}

qint64 rundenGerade(double x)
{
    return qint64(std::nearbyint(x));
}

} // namespace

void frmDialog::seiteNachrichtenAufbauen(QWidget* seite)
{
    auto* frmNachricht = neu<Frame>(seite, QStringLiteral("frmNachricht"), 6, 4, 1074, 530);
    lblNachricht = neu<Label>(frmNachricht, QStringLiteral("lblNachricht"), 10, 14, 300, 18);
    lblNachricht->setCaption(QStringLiteral("Anzahl nicht abgegrenzte Nachrichten"));
    txtNachricht = neu<TextBox>(frmNachricht, QStringLiteral("txtNachricht"), 320, 12, 80, 22);
    txtNachricht->setLocked(true);
    const auto box = [&](const char* name, const char* titel, int y) {
        auto* c = neu<CheckBox>(frmNachricht, QString::fromUtf8(name), 10, y, 150, 20);
        c->setCaption(QString::fromUtf8(titel));
        return c;
    };
    chkC = box("chkC", "C - geprüft", 44);
    chkH = box("chkH", "H - angehalten", 68);
    chkR = box("chkR", "R - gelesen", 92);
    chkE = box("chkE", "E - fehlerhaft", 116);
    chkEmpfang = box("chkEmpfang", "Empfangen", 150);
    beschriftung(frmNachricht, QStringLiteral("Senden"), 180, 44, 80);
    auto* empfangen = beschriftung(frmNachricht, QStringLiteral("Empfangen"), 280, 44, 80);
    for (int i = 0; i < 4; ++i) {
        lblS[size_t(i)]
            = neu<Label>(frmNachricht, QStringLiteral("lblS%1").arg(QLatin1Char("CHRE"[i])), 180, 68 + 24 * i, 90, 18);
        lblE[size_t(i)]
            = neu<Label>(frmNachricht, QStringLiteral("lblE%1").arg(QLatin1Char("CHRE"[i])), 280, 68 + 24 * i, 90, 18);
    }
    txtNegativNachrichtNr = neu<TextBox>(frmNachricht, QStringLiteral("txtNegativNachrichtNr"), 400, 44, 440, 60);
    txtNegativNachrichtNr->setMultiLine(true);
    txtNegativNachrichtNrEmpfang
        = neu<TextBox>(frmNachricht, QStringLiteral("txtNegativNachrichtNrEmpfang"), 400, 110, 440, 60);
    txtNegativNachrichtNrEmpfang->setMultiLine(true);
    auto* anzeigen
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtenNegativAnzeigen"), 850, 44, 100, 26);
    anzeigen->setCaption(QStringLiteral("Anzeigen"));
    connect(anzeigen, &CommandButton::Click, this, [this] { NegativListeAnzeigen(txtNegativNachrichtNr->Text()); });
    auto* anzeigenE
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtenNegativAnzeigenEmpfang"), 850, 110, 100, 26);
    anzeigenE->setCaption(QStringLiteral("Anzeigen"));
    connect(
        anzeigenE, &CommandButton::Click, this, [this] { NegativListeAnzeigen(txtNegativNachrichtNrEmpfang->Text()); });
    connect(chkEmpfang, &CheckBox::Click, this, [this, anzeigenE, empfangen] {
        const bool an = chkEmpfang->Value() == 1;
        for (QWidget* w : {static_cast<QWidget*>(anzeigenE),
                 static_cast<QWidget*>(txtNegativNachrichtNrEmpfang),
                 static_cast<QWidget*>(empfangen)})
            w->setVisible(an);
        for (Label* l : lblE)
            l->setVisible(an);
    });
    cmdNachrichtAktualisieren
        = neu<CommandButton>(frmNachricht, QStringLiteral("cmdNachrichtAktualisieren"), 960, 10, 104, 28);
    cmdNachrichtAktualisieren->setCaption(QStringLiteral("Aktualisieren"));
    connect(cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] {
        if (!mbBereit)
            return;
        cmdNachrichtAktualisieren->setEnabled(false);
        mbSeiteGeladen[2] = true;
        NachrichtenStatusZählen();
        cmdNachrichtAktualisieren->setEnabled(true);
    });
}

QString frmDialog::txtNegativNachrichtNr_text() const
{
    return txtNegativNachrichtNr->Text();
}

QString frmDialog::NegativListeEmpfangen() const
{
    return txtNegativNachrichtNrEmpfang->Text();
}

void frmDialog::NachrichtenStatusZählen()
{
    shpStatusNachricht->setFillColor(Grün);
    for (Label* l : lblS)
        l->setCaption(QString());
    for (Label* l : lblE)
        l->setCaption(QString());
    txtNachricht->setText(QStringLiteral("0"));
    txtNegativNachrichtNr->setText(QString());
    txtNegativNachrichtNrEmpfang->setText(QString());
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis)
        return;
    // Messages read in during the last 1.9 days are not counted yet.
    const QDateTime grenze = bis->addSecs(-qint64(1.9 * 86400));
    QString b = QStringLiteral("WHERE (Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ")
        + D::SQLDatum(grenze) + QLatin1Char(')');
    b += chkTestNachrichten->Value() == 1 ? QStringLiteral(" AND Testnachricht")
                                          : QStringLiteral(" AND NOT Testnachricht");
    if (chkEmpfang->Value() != 1)
        b += QStringLiteral(" AND Herkunft = 'KH'");
    QStringList status;
    const std::pair<CheckBox*, const char*> boxen[] = {{chkC, "'C'"}, {chkH, "'H'"}, {chkR, "'R'"}, {chkE, "'E'"}};
    for (const auto& [c, s] : boxen)
        if (c->Value() == 1)
            status << QString::fromUtf8(s);
    if (!status.isEmpty())
        b += QStringLiteral(" AND NachrichtStatus IN (") + status.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList typen;
    for (const Variant& z : datensätze(QStringLiteral("NachrichtenTypVariante"),
             feldliste({"Nummer"}),
             QStringLiteral("WHERE Gesetzesvorlage = ") + D::SQLZahl(Verfahrenseintrag().verfahren)))
        typen << D::SQLZahl(zahlVon(element(z, 1)));
    if (!typen.isEmpty())
        b += QStringLiteral(" AND NachrichtenTypVariante IN (") + typen.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString verfahren = AktuellesVerfahren();
    if (cmbKrankenkassengruppe->ListIndex() > 0 && !gruppeIK().isEmpty()) {
        const QString g = D::SQLText(gruppeIK());
        if (ist301(verfahren))
            b += QStringLiteral(" AND (EXISTS (SELECT * FROM FallKK WHERE FallKK.IKKrankenkassenGruppe = ") + g
                + QStringLiteral(" AND Nachricht.FallNrKK = FallKK.Nummer))");
        for (const Zusatz& z : Zusätze)
            if (verfahren == QString::fromUtf8(z.verfahren))
                b += QStringLiteral(" AND (EXISTS (SELECT * FROM ") + QString::fromUtf8(z.tabelle)
                    + QStringLiteral(" WHERE ") + QString::fromUtf8(z.tabelle) + QLatin1Char('.')
                    + QString::fromUtf8(z.gruppenFeld) + QStringLiteral(" = ") + g
                    + QStringLiteral(" AND Nachricht.Nummer = ") + QString::fromUtf8(z.tabelle)
                    + QStringLiteral(".NachrichtNr))");
    }
    QStringList l;
    if (cmbMandanten->ListIndex() != 0 || mvMandanten.isEmpty())
        l << D::SQLText(cmbMandanten->Text().left(9));
    else
        for (const auto& m : std::as_const(mvMandanten))
            l << D::SQLText(m.ik);
    const QString liste = l.join(QStringLiteral(", "));
    if (ist301(verfahren))
        b += QStringLiteral(" AND (EXISTS (SELECT * FROM FallKH WHERE FallKH.IKKH IN (") + liste
            + QStringLiteral(") AND Nachricht.FallNr = FallKH.Nummer) OR EXISTS (SELECT * FROM SegmentFunktion WHERE "
                             "SegmentFunktion.Nachricht = Nachricht.Nummer AND ( AbsenderIK IN (")
            + liste + QStringLiteral(") OR EmpfängerIK IN (") + liste + QStringLiteral("))))");
    for (const Zusatz& z : Zusätze)
        if (verfahren == QString::fromUtf8(z.verfahren))
            b += QStringLiteral(" AND EXISTS (SELECT * FROM ") + QString::fromUtf8(z.tabelle)
                + QStringLiteral(" NZ WHERE  Nachricht.Nummer = NZ.NachrichtNr AND NZ.IKKHG IN (") + liste
                + QStringLiteral("))");
    QList<Variant> zeilen;
    try {
        zeilen = datensätze(QStringLiteral("Nachricht"), feldliste({"Nummer", "Herkunft", "NachrichtStatus"}), b);
    } catch (const platform::automation::AutomationError& e) {
        // A table the installation does not keep makes the count impossible, not the dialog.
        StatusBar->Panels(1)->setText(e.description());
        return;
    }
    if (zeilen.isEmpty())
        return;
    shpStatusNachricht->setFillColor(Gelb);
    txtNachricht->setText(QString::number(zeilen.size()));
    QString gesendet = QStringLiteral("("), empfangen = QStringLiteral("(");
    std::array<int, 4> s {}, e {};
    for (const Variant& z : zeilen) {
        const bool kh = text(element(z, 2)) == QLatin1String("KH");
        (kh ? gesendet : empfangen) += QLatin1Char(' ') + QString::number(zahlVon(element(z, 1))) + QLatin1Char(',');
        const int i = int(QStringLiteral("CHRE").indexOf(text(element(z, 3))));
        if (i >= 0)
            ++(kh ? s : e)[size_t(i)];
    }
    gesendet.chop(1);
    empfangen.chop(1);
    txtNegativNachrichtNr->setText(gesendet + QStringLiteral(" )"));
    txtNegativNachrichtNrEmpfang->setText(empfangen + QStringLiteral(" )"));
    for (int i = 0; i < 4; ++i) {
        lblS[size_t(i)]->setCaption(QString::number(s[size_t(i)]) + QStringLiteral("  ") + QLatin1Char("CHRE"[i]));
        lblE[size_t(i)]->setCaption(QLatin1Char("CHRE"[i]) + QStringLiteral("  ") + QString::number(e[size_t(i)]));
    }
}

void frmDialog::NegativListeAnzeigen(const QString& liste)
{
    if (liste.size() < 3 || !liste.contains(QRegularExpression(QStringLiteral("\\d")))) {
        Meldung(QStringLiteral("Es wurden keine Nachrichten gefunden!"));
        return;
    }
    D::DialogAufrufen(QStringLiteral("dispatch_log"),
        0,
        QStringLiteral(" -P:-N") + liste + QStringLiteral("-GV") + QString::number(Verfahrenseintrag().verfahren));
}

void frmDialog::seiteQuoteAufbauen(QWidget* seite)
{
    auto* frm = neu<Frame>(seite, QStringLiteral("frmNAchrichtenquote"), 6, 4, 1074, 530);
    lblQuote = neu<Label>(frm, QStringLiteral("lblQuote"), 10, 14, 800, 18);
    txtQuote = neu<RichTextBox>(frm, QStringLiteral("txtQuote"), 10, 44, 1054, 476);
    txtQuote->setReadOnly(true);
    cmdQuoteAktualisieren = neu<CommandButton>(frm, QStringLiteral("cmdQuoteAktualisieren"), 960, 10, 104, 28);
    cmdQuoteAktualisieren->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdQuoteAktualisieren, &CommandButton::Click, this, [this] {
        QuoteAktualisieren();
        mbSeiteGeladen[3] = true;
    });
}

void frmDialog::QuoteAktualisieren()
{
    if (cmbMandanten->ListIndex() < 0)
        return;
    shpNachrichtenquote->setFillColor(Grün);
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis)
        return;
    const QDateTime vorher = von->addDays(-100);
    lblQuote->setCaption(QStringLiteral("Zeitraum für \"QuoteVorher\"  von   ")
        + vorher.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral("  bis  ")
        + von->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    QString t = QStringLiteral(
                    "-------------  Nachrichtenquoten die um über 50% abweichen  ----------------------------------")
        + CRLF + CRLF;
    const qint64 d = rundenGerade(double(von->secsTo(*bis)) / 86400.0);
    if (d <= 0) {
        txtQuote->setText(t + QStringLiteral("Der Zeitraum ist kürzer als ein halber Tag."));
        return;
    }
    const auto [g, a] = BackoFunktionen::QuoteSkalieren(d);
    QStringList l;
    if (cmbMandanten->ListIndex() != 0 || mvMandantenGruppen.isEmpty())
        l << D::SQLText(cmbMandanten->Text().left(9));
    else
        for (const auto& m : std::as_const(mvMandantenGruppen))
            l << D::SQLText(m.ik);
    const QString liste = l.join(QStringLiteral(", "));
    const QString typ = D::SQLZahl(Verfahrenseintrag().typExtern);
    const auto bedingung = [&](const QDateTime& a1, const QDateTime& b1, const char* lücke) {
        return QStringLiteral("Where VersandEinheitsTyp = ") + typ + QStringLiteral(" AND Bereitstellung BETWEEN ")
            + D::SQLDatum(a1) + QStringLiteral(" AND ") + D::SQLDatum(b1) + QStringLiteral(" AND ( EigentümerIK IN (")
            + liste + QStringLiteral(") OR EmpfängerIK IN (") + liste + QStringLiteral("))") + QString::fromUtf8(lücke)
            + QStringLiteral("GROUP BY RICHTUNG ,  EigentümerIK, EmpfängerIK ");
    };
    QList<Variant> aktuell, früher;
    const Variant felder = feldliste({"SUM(AnzahlNachrichten)", "Richtung", "EigentümerIK", "EmpfängerIK"});
    try {
        aktuell = datensätze(QStringLiteral("DateiKomPartner"), felder, bedingung(*von, *bis, "  "));
        früher = datensätze(QStringLiteral("DateiKomPartner"), felder, bedingung(vorher, *von, "   "));
    } catch (const platform::automation::AutomationError&) {
        shpNachrichtenquote->setFillColor(SystemColor::ButtonFace);
        return;
    }
    const auto schlüssel = [](const Variant& z) {
        return text(element(z, 2)) + QLatin1Char('|') + text(element(z, 3)) + QLatin1Char('|') + text(element(z, 4));
    };
    const auto summe
        = [](const Variant& z) { return qint64(std::llround(platform::automation::toDouble(element(z, 1)))); };
    if (aktuell.isEmpty()) {
        txtQuote->setText(t + QStringLiteral("Es liegen keine Nachrichten im angegebenen Zeitraum vor!"));
        return;
    }
    if (früher.isEmpty())
        t += QStringLiteral("Es liegen keine Nachrichten vor dem angegebenen Zeitraum vor!");
    else {
        QHash<QString, qint64> jetzt;
        for (const Variant& z : std::as_const(aktuell))
            jetzt.insert(schlüssel(z), summe(z));
        for (const Variant& p : std::as_const(früher)) {
            const qint64 ps = summe(p);
            if (ps <= 20)
                continue;
            const auto it = jetzt.constFind(schlüssel(p));
            const qint64 cs = it == jetzt.cend() ? 0 : *it;
            if (it != jetzt.cend() && !(double(g * cs) < 0.5 * double(a * ps)))
                continue;
            shpNachrichtenquote->setFillColor(Gelb);
            t += IKMitName(text(element(p, 3))).left(35) + QStringLiteral("  -->  ")
                + IKMitName(text(element(p, 4))).left(35) + QLatin1Char('\t') + QStringLiteral(" QuoteAktuell: ")
                + QString::number(g * cs) + QStringLiteral(" (Anz.") + QString::number(cs)
                + QStringLiteral(")    QuoteVorher: ") + QString::number(a * ps) + QStringLiteral(" (Anz.")
                + QString::number(ps) + QStringLiteral(")") + CRLF;
        }
    }
    const qint32 nr = Verfahrenseintrag().verfahren;
    if (nr == 3 || nr == 4) {
        t += CRLF + CRLF
            + QStringLiteral("-------------  Kein aktueller Rücklauf bei   "
                             "----------------------------------------------------------------")
            + CRLF + CRLF;
        for (const Variant& x : std::as_const(aktuell)) {
            if (summe(x) <= 4)
                continue;
            bool rücklauf = false;
            for (const Variant& y : std::as_const(aktuell))
                rücklauf = rücklauf
                    || (text(element(y, 3)) == text(element(x, 4)) && text(element(y, 4)) == text(element(x, 3)));
            if (rücklauf)
                continue;
            shpNachrichtenquote->setFillColor(Gelb);
            const QString o = IKMitName(text(element(x, 3)));
            const QString r = IKMitName(text(element(x, 4)));
            t += o + QStringLiteral("\t -->   ") + r + QStringLiteral("\t Aktuell-Nachrichtenanzahl: ")
                + QString::number(summe(x)) + CRLF;
            t += r + QStringLiteral("\t -->   ") + o + QStringLiteral("\t Aktuell-Nachrichtenanzahl: 0      ! ! !")
                + CRLF + CRLF;
        }
    }
    txtQuote->setText(t);
}

void frmDialog::seiteFehlnachrichtenAufbauen(QWidget* seite)
{
    auto* frm = neu<Frame>(seite, QStringLiteral("frmFEHLNachrichten"), 6, 4, 1074, 530);
    chkKHKK = neu<CheckBox>(frm, QStringLiteral("chkKHKK"), 10, 14, 120, 20);
    chkKHKK->setCaption(QStringLiteral("Gesendete"));
    chkKHKK->setValue(1);
    chkKKKH = neu<CheckBox>(frm, QStringLiteral("chkKKKH"), 10, 36, 120, 20);
    chkKKKH->setCaption(QStringLiteral("Empfangene"));
    chkKKKH->setValue(1);
    const char* optionen[]
        = {"Alle Fehlnachrichten", "Nicht bearbeitete Fehlnachrichten", "Nur Fehlnachrichten zur Wiedervorlage"};
    for (int i = 0; i < 3; ++i) {
        optFehl[size_t(i)] = neu<OptionButton>(
            frm, QStringLiteral("optFehlNachrichtenKennzeichnen_%1").arg(i), 150, 12 + 20 * i, 280, 18);
        optFehl[size_t(i)]->setCaption(QString::fromUtf8(optionen[i]));
    }
    optFehl[1]->setValue(true);
    txtSuchVorgabeFEHL = neu<TextBox>(frm, QStringLiteral("txtSuchVorgabeFEHL"), 450, 14, 400, 22);
    txtSuchVorgabeFEHL->hide();
    cmdFehlnachrichtenSuchen = neu<CommandButton>(frm, QStringLiteral("cmdFehlnachrichtenSuchen"), 960, 10, 104, 28);
    cmdFehlnachrichtenSuchen->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdFehlnachrichtenSuchen, &CommandButton::Click, this, [this] {
        FehlnachrichtenSuchen();
        mbSeiteGeladen[4] = true;
    });
    grdNachrichten = neu<Grid>(frm, QStringLiteral("grdNachrichten"), 10, 80, 1054, 300);
    connect(grdNachrichten, &Grid::DblClick, this, [this] {
        const int zeile = grdNachrichten->Row();
        const qint32 nr = grdNachrichten->TextMatrix(zeile, 1).toInt();
        if (nr > 0)
            D::DialogAufrufen(QStringLiteral("FEHL04"), 1, QStringLiteral("-P:-N") + QString::number(nr));
    });
}

void frmDialog::FehlnachrichtenSuchen()
{
    D::GridInitialisieren(grdNachrichten,
        {QStringLiteral("Nr"),
            QStringLiteral("Nummer"),
            QStringLiteral("Nachricht"),
            QStringLiteral("Eingelesen"),
            QStringLiteral("Herkunft"),
            QStringLiteral("Status")},
        1);
    m_fehlNummern.clear();
    const auto von = tagDatum(0);
    const auto bis = tagDatum(1);
    if (!von || !bis)
        return;
    QString filter;
    if (optFehl[1]->Value())
        filter = QStringLiteral(" AND (BearbeitungsStatus = 0 OR BearbeitungsStatus is null) ");
    else if (optFehl[2]->Value())
        filter = QStringLiteral(" AND BearbeitungsStatus = 1 ");
    shpStatusFehlnachrichten->setFillColor(Grün);
    const QString verfahren = AktuellesVerfahren();
    if (verfahren != QStringLiteral("§301 Abs 1 SGB V") && verfahren != QLatin1String("PKV 301"))
        return;
    const QString vorgabe = txtSuchVorgabeFEHL->Text();
    // The preset stands in the condition as it is: only a bracketed list of numbers may.
    if (!vorgabe.trimmed().isEmpty() && !NummernlisteGültig(vorgabe)) {
        Meldung(QStringLiteral("Die Suchvorgabe ") + vorgabe.trimmed()
                + QStringLiteral(" ist keine Liste von Nachrichtennummern und wird nicht verwendet."),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return;
    }
    const Variant typ = T::NachrichtenTypHolen(Variant(text(element(T::GesetzesVorlageHolen(Variant(verfahren)), 1))
        + (Verfahrenseintrag().verfahren == 9 ? QStringLiteral(".PFEH") : QStringLiteral(".FEHL"))));
    QStringList varianten;
    const Variant v = element(typ, 7);
    if (v.isArray())
        for (qint32 i = std::max(1, v.asArray().lowerBound()); i <= v.asArray().upperBound(); ++i)
            varianten << D::SQLZahl(zahlVon(v.asArray().at(i)));
    const QString variantenListe = varianten.isEmpty()
        ? QStringLiteral("IN (0)")
        : QStringLiteral("IN (") + varianten.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString b = vorgabe.trimmed().isEmpty()
        ? QStringLiteral("WHERE Eingelesen BETWEEN ") + D::SQLDatum(*von) + QStringLiteral(" AND ") + D::SQLDatum(*bis)
            + QStringLiteral(" AND NachrichtenTypVariante ") + variantenListe + filter
        : QStringLiteral("WHERE Nummer IN ") + vorgabe.trimmed() + filter;
    if ((chkKHKK->Value() == 1) == (chkKKKH->Value() == 1))
        b += QStringLiteral(" AND NachrichtStatus <> 'V'");
    else
        b += chkKHKK->Value() == 1 ? QStringLiteral(" AND Herkunft = 'KH'") : QStringLiteral(" AND Herkunft = 'KK'");
    if (cmbMandanten->Text().contains(QLatin1String("; "))) {
        const QString ik = D::SQLText(cmbMandanten->Text().section(QStringLiteral("; "), 0, 0));
        b += QStringLiteral(" AND EXISTS ( SELECT * FROM SegmentFunktion SF WHERE (SF.AbsenderIK = ") + ik
            + QStringLiteral(" or SF.EmpfängerIK = ") + ik + QStringLiteral(") AND SF.Nachricht = Nachricht.Nummer)");
    }
    if (cmbKrankenkassengruppe->ListIndex() > 0 && !gruppeIK().isEmpty())
        b += QStringLiteral(
                 " AND EXISTS (SELECT * FROM NachrichtenBindung NB, KrankenKasse KK WHERE NB.NachrichtenNr = "
                 "Nachricht.Nummer AND NB.ObjektTyp = 25 AND KK.Nummer = NB.ObjektNr AND KK.IK = ")
            + D::SQLText(gruppeIK()) + QLatin1Char(')');
    b += filter.isEmpty() ? QStringLiteral(" AND NachrichtStatus NOT IN ('L')")
                          : QStringLiteral(" AND NachrichtStatus NOT IN ('L', 'H')");
    b += QStringLiteral(" ORDER BY Nummer DESC");
    QList<Variant> zeilen;
    try {
        zeilen = datensätze(QStringLiteral("Nachricht"),
            feldliste({"Nummer", "NachrichtenKennung", "Eingelesen", "Herkunft", "NachrichtStatus"}),
            b);
    } catch (const platform::automation::AutomationError& e) {
        StatusBar->Panels(1)->setText(e.description());
        return;
    }
    if (zeilen.isEmpty())
        return;
    if (mbBereit)
        shpStatusFehlnachrichten->setFillColor(Rot);
    grdNachrichten->setRows(int(zeilen.size()) + 1);
    QList<QStringList> zellen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const Variant& z = zeilen[i];
        m_fehlNummern << zahlVon(element(z, 1));
        const auto d = framework::dialog::DatumLesen(element(z, 3));
        zellen << QStringList {QString::number(i + 1),
            QString::number(zahlVon(element(z, 1))),
            text(element(z, 2)),
            d ? d->toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(),
            text(element(z, 4)),
            text(element(z, 5))};
    }
    D::GridZeilenSetzen(grdNachrichten, 1, zellen);
}

void frmDialog::seiteVerzeichnisAufbauen(QWidget* seite)
{
    frmDateiverzeichnis = neu<Frame>(seite, QStringLiteral("frmDateiverzeichnis"), 6, 4, 1074, 530);
    txtVerzeichnis = neu<TextBox>(frmDateiverzeichnis, QStringLiteral("txtVerzeichnis"), 10, 44, 1054, 476);
    txtVerzeichnis->setMultiLine(true);
    txtVerzeichnis->setLocked(true);
    cmdDateienVerzeichnis
        = neu<CommandButton>(frmDateiverzeichnis, QStringLiteral("cmdDateienVerzeichnis"), 960, 10, 104, 28);
    cmdDateienVerzeichnis->setCaption(QStringLiteral("&Aktualisieren"));
    connect(cmdDateienVerzeichnis, &CommandButton::Click, this, [this] { VerzeichnisAktualisieren(); });
}

void frmDialog::VerzeichnisAktualisieren()
{
    shpVerzeichnisse->setFillColor(Grün);
    txtVerzeichnis->setText(QStringLiteral("Dateienverzeichnis: ") + msDateienVerzeichnis);
}

} // namespace dateistatistik
