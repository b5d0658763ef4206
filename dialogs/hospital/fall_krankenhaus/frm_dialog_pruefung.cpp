// SPDX-License-Identifier: GPL-3.0-or-later
// The re-check run: every message of the overview checked once more, with the frame "Prüfung"
// counting the messages checked, ok and faulty; an insurer case that lacks the case's
// admission or discharge date gets it before its first message is checked.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/progress_bar.h"

#include <QSet>

namespace fallkh
{

namespace
{

/// The write positions of an insurer case that the run fills.
constexpr qint32 kAufnahmeDatum = 35, kEntlaßDatum = 36, kBenutzer = 64;

// Null, Empty, a missing argument, a date value of 0 and blank text all count as no value. A
// number does not, not even 0, which is why the run tests the case number against "0" separately.
bool leer(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return true;
    // Day zero of an automation date (30.12.1899) is treated as no date, so a case holding it gets
    // its date filled.
    if (v.isDate())
        return v.asDate() == 0.0;
    return v.isString() && v.asString().trimmed().isEmpty();
}

/// A stored "yyyymmdd" as a date value; Empty when it is no date.
Variant datum(const QString& jjjjmmtt)
{
    // Parsing is strict apart from the surrounding blanks: "20240315" becomes 15 March 2024, while
    // "15.03.2024" or "20240230" yields Empty, and the run then writes nothing for that date.
    const QDate d = QDate::fromString(jjjjmmtt.trimmed(), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? Variant::date(platform::automation::toOADate(d)) : Variant();
}

} // namespace

// Builds the frame in code and connects the menu action. The click handler keeps no pointers to
// the bars and labels but finds them again by object name, so this must run before
// mnuNeuPrüfen_Click, and a name changed here must be changed there too.
void frmDialog::prüfungVerbinden()
{
    // The parent is the widget holding the grid, so the geometry below is in the grid's
    // coordinates; the parent also deletes the frame.
    m_frmPrüfung = new platform::ui::Frame(ui->grdNachrichten->parentWidget());
    m_frmPrüfung->setObjectName(QStringLiteral("frmPrüfung"));
    m_frmPrüfung->setCaption(QStringLiteral("Prüfung"));
    m_frmPrüfung->setGeometry(230, 50, 330, 110);
    // A child widget does not paint its own background by default, and the grid would show
    // through.
    m_frmPrüfung->setAutoFillBackground(true);
    const struct
    {
        // One entry is one row of the frame: object name of the bar, the visible text, object name
        // of the counter. The names contain umlauts, hence fromUtf8 wherever they are used.
        const char *balken, *text, *zähler;
    } zeilen[] = {{"prgPrüfungFortschritt", "gesamt", "lblPrüfung"},
        {"prgOK", "ok", "lblOK"},
        {"prgFehler", "fehlerhaft", "lblFehler"}};
    // The rows start at 24, 50 and 76; the last one ends at 94, inside the frame's height of 110.
    // A fourth row would need a taller frame.
    int y = 24;
    for (const auto& z : zeilen) {
        auto* text = new platform::ui::Label(m_frmPrüfung);
        text->setCaption(QString::fromUtf8(z.text));
        text->setGeometry(10, y, 70, 18);
        auto* balken = new platform::ui::ProgressBar(m_frmPrüfung);
        balken->setObjectName(QString::fromUtf8(z.balken));
        balken->setGeometry(84, y + 2, 150, 14);
        auto* zähler = new platform::ui::Label(m_frmPrüfung);
        zähler->setObjectName(QString::fromUtf8(z.zähler));
        zähler->setCaption(QStringLiteral("0(0)"));
        zähler->setGeometry(242, y, 80, 18);
        y += 26;
    }
    // Without this the frame would appear together with its parent; only a run shows it.
    m_frmPrüfung->hide();
    platform::ui::AktionVerbinden(ui->mnuNeuPrüfen, this, [this] { mnuNeuPrüfen_Click(); });
}

// Walks the overview row by row: read the message, fill its insurer case if that was not yet done,
// close the message, check it, count the result. Errors while reading or filling are reported and
// do not stop the run, so the check still takes place for that message.
void frmDialog::mnuNeuPrüfen_Click()
{
    // The run writes statuses and insurer cases: only for users who may change messages.
    if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu prüfen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    // Looks only inside the frame, and the result is used without a null test, so the names must
    // be exactly those set in prüfungVerbinden.
    const auto balken = [this](const char* name) {
        return m_frmPrüfung->findChild<platform::ui::ProgressBar*>(QString::fromUtf8(name));
    };
    const auto zähler
        = [this](const char* name) { return m_frmPrüfung->findChild<platform::ui::Label*>(QString::fromUtf8(name)); };
    auto* gesamt = balken("prgPrüfungFortschritt");
    auto* ok = balken("prgOK");
    auto* fehlerhaft = balken("prgFehler");
    // This bar belongs to the dialog and not to the frame, hence the search from the dialog
    // itself.
    auto* fortschritt = findChild<platform::ui::ProgressBar*>(QStringLiteral("prgFortschritt"));
    // The frame is reused, so captions and bars of the previous run are put back first.
    for (const char* l : {"lblPrüfung", "lblOK", "lblFehler"})
        zähler(l)->setCaption(QStringLiteral("0(0)"));
    for (platform::ui::ProgressBar* b : {gesamt, ok, fehlerhaft, fortschritt})
        b->setValue(b->Min());
    m_frmPrüfung->show();
    m_frmPrüfung->raise();
    D::Beschäftigt beschäftigt;

    // The row count is taken once and serves as the total in all captions. With 0 rows the loop is
    // skipped and the summary reports zeros.
    const int n = m_übersicht->Zeilen();
    int geprüft = 0, anzahlOK = 0, anzahlFehler = 0, ausgenommen = 0, nichtPrüfbar = 0;
    QString nichtPrüfbarTexte;
    // Insurer cases already dealt with in this run; several messages can belong to the same case.
    QSet<QString> geschrieben;
    // Both dates come from the dialog's fields and apply to each insurer case of the run. An Empty
    // one means that this date is never filled.
    const Variant aufnahme = datum(ui->txtAufnahmeDatum->Text());
    const Variant entlassung = datum(ui->txtEntlaßDatum->Text());
    const QString von = QStringLiteral("(") + QString::number(n) + QLatin1Char(')');
    if (n > 0) {
        gesamt->setMin(0);
        // One step more than there are messages, so the bar is not yet full while the last message
        // is being checked.
        gesamt->setMax(n + 1);
        for (const char* l : {"lblPrüfung", "lblOK", "lblFehler"})
            zähler(l)->setCaption(QStringLiteral("0") + von);
        for (int j = 1; j <= n; ++j) {
            gesamt->setValue(j);
            for (platform::ui::ProgressBar* b : {ok, fehlerhaft}) {
                // From 1 to n + 1 there are exactly n steps, one for each message that can turn
                // out ok or faulty.
                b->setMin(1);
                b->setMax(n + 1);
            }
            zähler("lblPrüfung")->setCaption(QString::number(j) + von);
            // Column 17 of the overview holds the message number, the same column from which
            // zeilenSchreiben rebuilds its number list.
            const qint32 nummer = m_übersicht->Element(j, 17).toInt();
            QString fallKK;
            try {
                platform::automation::callMethod(oNachricht,
                    QStringLiteral("OpenRecordSet"),
                    {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
                Args a;
                // FallNrKK goes in Empty and is read back from a.named[0] after the call. If it is
                // still blank then, fallKK stays empty and the case step is skipped.
                a.name(QStringLiteral("FallNrKK"), Variant(), true);
                platform::automation::invoke(
                    oNachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
                if (!leer(a.named[0].value))
                    fallKK = QString::number(platform::automation::toLong(a.named[0].value));
            } catch (const platform::automation::AutomationError& fehler) {
                // A message that cannot be read leaves its insurer case alone.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachricht lesen"));
            }
            if (!fallKK.isEmpty() && fallKK != QLatin1String("0") && !geschrieben.contains(fallKK)) {
                // Entered before the attempt, so a case that fails is reported once and not tried
                // again with its next message.
                geschrieben.insert(fallKK);
                try {
                    // The first array element is a missing one, so AufnahmeDatum comes back at
                    // index 1 and EntlaßDatum at index 2.
                    const Variant daten = platform::automation::callMethod(oFallKK,
                        QStringLiteral("FelderLesen"),
                        {Variant(SafeArray::of({Variant::missing(),
                             Variant(QStringLiteral("AufnahmeDatum")),
                             Variant(QStringLiteral("EntlaßDatum"))})),
                            Variant(QStringLiteral("WHERE Nummer = ") + fallKK)});
                    // A result that does not reach index 2 is turned into an error; the handler
                    // below reports it and the case is left unwritten.
                    if (!daten.isArray() || daten.asArray().upperBound() < 2)
                        throw platform::automation::AutomationError(
                            -90000, QStringLiteral("Die Daten des Falls sind nicht lesbar."));
                    // Only a missing date is written, as a date value; a read failure writes nothing.
                    SafeArray werte(0, kBenutzer);
                    // Every position starts as missing, so only the dates set below and the user
                    // carry a value.
                    for (qint32 i = 0; i <= kBenutzer; ++i)
                        werte(i) = Variant::missing();
                    bool schreiben = false;
                    // A date already stored in the case is never replaced. If the case has an
                    // admission but no discharge date and the dialog shows "20240312", position 35
                    // stays missing and position 36 gets 12 March 2024.
                    if (leer(daten.asArray().at(1)) && !aufnahme.isEmpty()) {
                        werte(kAufnahmeDatum) = aufnahme;
                        schreiben = true;
                    }
                    if (leer(daten.asArray().at(2)) && !entlassung.isEmpty()) {
                        werte(kEntlaßDatum) = entlassung;
                        schreiben = true;
                    }
                    // With nothing to fill, the case is not even opened, and the user is not
                    // entered as its last writer.
                    if (schreiben) {
                        werte(kBenutzer) = Variant(programmbasis::SitzungsText("BenutzerKennung"));
                        platform::automation::callMethod(
                            oFallKK, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + fallKK)});
                        platform::automation::callMethod(oFallKK,
                            QStringLiteral("FallKKSchreiben"),
                            {Variant(platform::automation::toLong(Variant(fallKK))), Variant(werte)});
                        platform::automation::callMethod(oFallKK, QStringLiteral("Update"));
                        platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
                    }
                } catch (const platform::automation::AutomationError& fehler) {
                    framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassenfall schreiben"));
                    try {
                        // The failure may have come between opening and closing, so the record set
                        // is closed here before the next case opens it. This call has its own
                        // handler because it can fail as well, and that is only logged.
                        platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"));
                    } catch (const platform::automation::AutomationError& schließFehler) {
                        // Nothing was open.
                        framework::dialog::FehlerProtokollieren(
                            schließFehler, QStringLiteral("Krankenkassenfall schließen"));
                    }
                }
            }
            // Closed before the check and also after a failed read, so the next row starts without
            // an open record set.
            try {
                platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"));
            } catch (const platform::automation::AutomationError& fehler) {
                // Nothing was open.
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichten schließen"));
            }
            Variant fehler;
            bool raus = false;
            const QString antwort
                = framework::message::DokumentationDialog::NachrichtNeuPrüfen(nummer, fehler, raus, false, true);
            if (!antwort.isEmpty()) {
                // Counted independently of the choice below: a message with an answer text also
                // goes into one of the other counts. Each text starts with its own line break.
                nichtPrüfbarTexte += CRLF + antwort;
                ++nichtPrüfbar;
            }
            // An exempted message is neither ok nor faulty but still raises geprüft. With 10
            // messages, 1 exempted and 2 faulty, the summary says 10 checked, 7 ok, 2 faulty,
            // followed by the hint about 1.
            if (raus) {
                ++ausgenommen;
            } else if (fehler.isEmpty()) {
                ok->setValue(std::min(ok->Value() + 1, ok->Max()));
                zähler("lblOK")->setCaption(QString::number(++anzahlOK) + von);
            } else {
                fehlerhaft->setValue(std::min(fehlerhaft->Value() + 1, fehlerhaft->Max()));
                zähler("lblFehler")->setCaption(QString::number(++anzahlFehler) + von);
            }
            ++geprüft;
        }
        fortschritt->setValue(fortschritt->Max());
    }
    m_frmPrüfung->hide();
    QString t = QStringLiteral("Es wurden ") + QString::number(geprüft)
        + QStringLiteral(" Nachrichten geprüft. Davon waren ") + QString::number(anzahlOK) + QStringLiteral(" ok und ")
        + QString::number(anzahlFehler) + QStringLiteral(" fehlerhaft!");
    if (ausgenommen > 0)
        t += CRLF + CRLF + QStringLiteral("Hinweis: ") + QString::number(ausgenommen)
            + QStringLiteral(" Nachrichten wurden von der Prüfung ausgenommen!");
    Meldung(t);
    if (nichtPrüfbar > 0)
        Meldung(QString::number(nichtPrüfbar) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!") + CRLF
                + nichtPrüfbarTexte,
            Knöpfe::Ausrufezeichen);
}

} // namespace fallkh
