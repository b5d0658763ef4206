// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's message grid: the column set of the procedure, the rows of a stretch of
// the result from the server's overview list, cell texts, markers, sort and the CSV text.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/bindung_fhl.h"
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/positiv_richtung.h"
#include "framework/base/csv_text.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/colors.h"
#include "platform/ui/text_viewer.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::AutomationError;

namespace
{

/// Rows per ÜbersichtsListe call: up to 3900 numbers in one call, else chunks of 3000.
constexpr qsizetype EinAufruf = 3900;
constexpr qsizetype Stück = 3000;
constexpr int GridGrenze = 16000;

QString listenText(const Variant& v, bool leerText)
{
    QStringList t;
    if (v.isArray())
        for (qint32 i = std::max(1, v.asArray().lowerBound()); i <= v.asArray().upperBound(); ++i) {
            const QString s = text(v.asArray().at(i));
            if (!s.isEmpty())
                t << s;
        }
    if (t.isEmpty() && leerText)
        return QStringLiteral("keine Fehler vorhanden");
    return t.join(QStringLiteral(" /// "));
}

QString zellText(const Variant& v)
{
    if (v.isArray())
        return listenText(v, false);
    if (v.isDate()) {
        // Day and time straight from the stored value: a local date-time per cell would ask
        // the time-zone rules each time.
        const double d = v.asDate();
        if (!std::isfinite(d))
            return {};
        const double ganz = std::trunc(d);
        qint64 ms = std::llround(std::fabs(d - ganz) * 86400000.0);
        qint64 tage = qint64(ganz);
        if (ms >= 86400000) {
            ms -= 86400000;
            tage += 1;
        }
        const QDate tag = QDate(1899, 12, 30).addDays(tage);
        const QTime zeit = QTime::fromMSecsSinceStartOfDay(int(ms));
        // Written digit by digit: the format routine of the calendar costs more than the read.
        int j = 0, m = 0, t = 0;
        tag.getDate(&j, &m, &t);
        QString s;
        s.reserve(19);
        const auto zwei = [&s](int z) {
            s += QLatin1Char(char('0' + z / 10 % 10));
            s += QLatin1Char(char('0' + z % 10));
        };
        zwei(t);
        s += QLatin1Char('.');
        zwei(m);
        s += QLatin1Char('.');
        if (j >= 0 && j <= 9999) {
            zwei(j / 100);
            zwei(j % 100);
        } else {
            s += QString::number(j).rightJustified(4, QLatin1Char('0'));
        }
        if (zeit != QTime(0, 0)) {
            s += QLatin1Char(' ');
            zwei(zeit.hour());
            s += QLatin1Char(':');
            zwei(zeit.minute());
            s += QLatin1Char(':');
            zwei(zeit.second());
        }
        return s;
    }
    // Most cells are texts already: taken as they are unless they break lines.
    QString t = v.isString() ? v.asString() : text(v);
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }))
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

double zahl(const QString& t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

void frmDialog::spaltenAufbauen()
{
    GridBereit = false;
    m_versandSpaltenAngezeigt = false;
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    Nachschlagen n;
    n.variante = [](const QString& name) {
        QList<qint32> l;
        try {
            const Variant z = T::NachrichtenTypVarianteHolen(Variant(name));
            if (z.isArray())
                l << zahlVon(element(z, 0));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvariante lesen"));
        }
        return l;
    };
    n.typVarianten = [](const QString& name) {
        QList<qint32> l;
        try {
            const Variant liste = element(T::NachrichtenTypHolen(Variant(name)), 7);
            if (liste.isArray())
                for (qint32 i = std::max(1, liste.asArray().lowerBound()); i <= liste.asArray().upperBound(); ++i)
                    l << zahlVon(liste.asArray().at(i));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentyp lesen"));
        }
        return l;
    };
    n.segmentVariante = [](const QString& name) {
        QList<qint32> l;
        try {
            const Variant z = T::SegmentTypVarianteHolen(Variant(name));
            if (z.isArray())
                l << zahlVon(element(z, 0));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttypvariante lesen"));
        }
        return l;
    };
    m_spalten = m_verfahren ? SpaltensatzAufbauen(m_verfahren->Satz, ui->cmbNT->Text(), n) : Spaltensatz {};
    QStringList titel {QString()}; // element 0 stands for the number column
    for (const Spalte& s : m_spalten.spalten)
        titel << s.Überschrift;
    m_zeilenwerte.clear();
    m_notizen.clear();
    // The number column carries the direction arrow and the note mark beside the position.
    framework::dialog::kalVORITesDialog::GridInitialisieren(ui->grdNachrichten, titel, -1, 900);
    // The statement box is hidden until "Where Klausel anzeigen": its text is made and goes in
    // when it is shown, so a hidden box costs nothing at each switch or fill.
    m_selectTextOffen = ui->txtSelect->isHidden();
    if (!m_selectTextOffen)
        ui->txtSelect->setText(SelectText(m_spalten.spalten));
    ui->lstFelder->Clear();
    FilterFelderFüllen();
    EreignisseAktiv = vorher;
    GridBereit = true;
}

int frmDialog::NummerSpalte() const
{
    const platform::ui::Grid* g = ui->grdNachrichten;
    for (int c = 1; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c).toUpper() == QLatin1String("NUMMER TS"))
            return c;
    return 0;
}

int frmDialog::ZeilenNummerSpalte() const
{
    const int spalte = NummerSpalte();
    return spalte > 0 ? spalte : ui->grdNachrichten->Cols() - 1;
}

void frmDialog::NachrichtenEintragen(qint32 von, qint32 bis)
{
    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    QElapsedTimer uhr;
    uhr.start();
    const auto dauer = [&] {
        const qint64 s = uhr.elapsed() / 1000;
        return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    };
    // The maintenance user sees the row fetch and each file read timed on their own: every
    // lap goes in front of the lap text, which closes every later status text, and the clock
    // starts again. For everybody else the clock runs from the start and the lap text is empty.
    const bool runden = mnuWartung->menuAction()->isVisible();
    QString rundenText;
    const auto runde = [&] {
        if (!runden)
            return;
        rundenText.prepend(QStringLiteral(" / ") + dauer());
        uhr.restart();
    };
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Nachrichten eintragen -- Vorbereitung"));
    // Every fill after the first waits until the server answers again (the workstation shows
    // its wait window meanwhile), so that a connection lost since the last fill is taken back.
    if (m_eingetragen && D::Sitzung)
        platform::automation::callMethod(D::Sitzung, QStringLiteral("SessionFreigabe"));
    m_eingetragen = true;
    const bool csv = mnuAusgabeCSV->isChecked();
    spaltenAufbauen();
    m_übersichtsAufrufe = 0;
    m_csv.clear();
    const qint32 anzahl = qint32(m_suchergebnis.size());
    if (von < 1)
        von = 1;
    if (bis < 0 || bis > anzahl)
        bis = anzahl;
    if (!m_verfahren || von > bis)
        return;
    m_anzeigeVon = von;
    m_anzeigeBis = bis;
    const qint32 n = qint32(m_spalten.spalten.size());

    // The columns: those of the set but the last (the grid shows the number there) and five more.
    std::vector<Variant> spalten;
    for (qint32 k = 0; k + 1 < n; ++k) {
        const Spalte& s = m_spalten.spalten[size_t(k)];
        spalten.emplace_back(s.Bedingung.isEmpty()
                ? SafeArray::of({Variant(s.Tabelle), Variant(s.Feld)})
                : SafeArray::of({Variant(s.Tabelle), Variant(s.Feld), Variant(s.Bedingung)}));
    }
    for (auto [t, f] : {std::pair {"Nachricht", "BearbeitungsStatus"},
             std::pair {"Nachricht", "HinweisText"},
             std::pair {"Nachricht", "SystemHinweis"},
             std::pair {"NachrichtenZuordnung", "*Versandeinheitstyp"},
             std::pair {"NachrichtenZuordnung", "*DateiNr"}})
        spalten.emplace_back(SafeArray::of({Variant(QString::fromUtf8(t)), Variant(QString::fromUtf8(f))}));
    // The message number closes every row, so that each row finds its result position.
    spalten.emplace_back(SafeArray::of({Variant(QStringLiteral("Nachricht")), Variant(QStringLiteral("Nummer"))}));
    const qint32 nummernElement = qint32(spalten.size());
    const Variant spaltenListe(SafeArray::of(std::move(spalten), 1));

    // The rows, in the order of the numbers; a number the server answers no row for keeps an
    // empty row, so that grid row r stays result position AnzeigeVon + r - 1.
    const QList<qint32> nummern = m_suchergebnis.mid(von - 1, bis - von + 1);
    QHash<qint32, Variant> zeileVon;
    const qsizetype stück = nummern.size() <= EinAufruf ? nummern.size() : Stück;
    for (qsizetype start = 0; start < nummern.size(); start += stück) {
        std::vector<Variant> auswahl;
        for (qsizetype i = start; i < std::min(nummern.size(), start + stück); ++i)
            auswahl.emplace_back(nummern[i]);
        const Variant antwort = platform::automation::callMethod(nachrichtObjekt(),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(SafeArray::of(std::move(auswahl), 1)), spaltenListe});
        ++m_übersichtsAufrufe;
        // The answer leaves out the messages the user may not see or that were deleted meanwhile;
        // each row goes to its number, and a number without a row keeps an empty one.
        for (const Variant& zeile : zeilenVon(antwort))
            zeileVon.insert(zahlVon(zeilenFeld(zeile, nummernElement)), zeile);
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Nachrichten eintragen -- Vorbereitung: ") + dauer());
    }

    runde();
    dateiSätzeLesen(zeileVon.values(), n, runde);
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Nachrichten eintragen -- Vorbereitung: ") + dauer() + rundenText);

    const int fehler = m_spalten.FehlertextSpalte;
    const bool edikur = m_verfahren->Name == QLatin1String("EDIKUR");
    const int status = m_verfahren->StatusSpalte;
    const int bearbeitung = m_spalten.BearbeitungsstatusSpalte;
    const int von_ = m_verfahren->VonSpalte, nach = m_verfahren->NachSpalte;
    std::vector<bool> datumSpalte(size_t(n + 1), false), ikSpalte(size_t(n + 1), false);
    for (int k = 1; k <= n; ++k) {
        const QString t = m_spalten.spalten[size_t(k - 1)].Überschrift.toUpper();
        if (k == m_verfahren->PartnerSpalte1 || k == m_verfahren->PartnerSpalte2)
            ikSpalte[size_t(k)] = true;
        else if (t.contains(QLatin1String("DATUM")))
            datumSpalte[size_t(k)] = true;
        else if (t.contains(QStringLiteral("KOSTENTRÄGER")) || t.contains(QLatin1String("KRANKENKASSE"))
            || t.contains(QLatin1String("LEISTUNGSERBRINGER")) || t.contains(QLatin1String("STELLE")))
            ikSpalte[size_t(k)] = true;
    }

    QStringList csvZeilen;
    if (csv && von == 1) {
        QStringList kopf {QStringLiteral("Nr")};
        for (const Spalte& s : m_spalten.spalten)
            kopf << s.Überschrift;
        csvZeilen << framework::base::CsvText::Zeile(kopf);
    }
    // The note texts of the rows whose processing state shows them, read in one call.
    QHash<qint32, QString> hinweise;
    if (bearbeitung > 0) {
        QList<qint32> mitHinweis;
        QList<Variant> daten;
        for (qint32 nummer : nummern) {
            const Variant roh = zeileVon.value(nummer);
            const QString b = text(zeilenFeld(roh, bearbeitung));
            if (b == QLatin1String("1") || b == QLatin1String("2")) {
                mitHinweis << nummer;
                daten << Variant(
                    SafeArray::of({Variant(), zeilenFeld(roh, n), zeilenFeld(roh, n + 1), zeilenFeld(roh, n + 2)}));
            }
        }
        const QStringList texte = N::BearbeitungsHinweisTexte(daten);
        for (qsizetype i = 0; i < mitHinweis.size(); ++i)
            hinweise.insert(mitHinweis[i], texte.value(i));
    }
    platform::ui::Grid* g = ui->grdNachrichten;
    QList<QStringList> gridZeilen;
    gridZeilen.reserve(bis - von + 1);
    // Each row's direction, worked out once for its arrow and again for its colour before.
    std::vector<N::Richtung> richtungen;
    if (!csv)
        richtungen.reserve(size_t(bis - von + 1));
    // The dates of a fill repeat (days of admission, of dispatch): each text is read once.
    QHash<QString, QString> datumTexte;
    QHash<double, QString> datumsWerte;
    QHash<QString, QString> typTexte;
    int j = 0;
    for (qint32 i = von; i <= bis; ++i, ++j) {
        const qint32 nummer = nummern[i - von];
        const Variant roh = zeileVon.value(nummer);
        QString vonText = zellText(zeilenFeld(roh, von_)), nachText = zellText(zeilenFeld(roh, nach));
        // Element 0 is the number column; the cells of the set follow.
        const QString notiz = text(zeilenFeld(roh, n + 1));
        QStringList zellen;
        zellen.reserve(n + 1);
        if (!csv)
            richtungen.push_back(zeilenRichtung(roh));
        zellen << (csv ? QString::number(i)
                       : richtungen.back().pfeil + QLatin1Char(' ') + QString::number(i)
                    + (notiz.toInt() > 0 ? QStringLiteral(" ✎") : QString()));
        const platform::automation::SafeArray* felder = roh.isArray() ? &roh.asArray() : nullptr;
        static const Variant leer;
        // The row's bounds are asked once; a one-dimensional row's cells are read in place.
        const qint32 unten = felder ? felder->lowerBound() : 1, oben = felder ? felder->upperBound() : 0;
        const Variant* flach = felder && felder->dimensions() == 1 ? felder->begin() : nullptr;
        QString roherText;
        for (int k = 1; k <= n; ++k) {
            const Variant& v = k < unten || k > oben ? leer : flach ? flach[k - unten] : felder->at(k);
            QString t;
            if (k == n) {
                t = QString::number(nummer);
            } else if (ikSpalte[size_t(k)] && !v.isArray()) {
                t = m_ikAnzeige.IKAnzeigeText(text(v), csv);
            } else if (datumSpalte[size_t(k)] && !v.isArray() && !v.isDate()
                && !(roherText = text(v)).trimmed().isEmpty()) {
                auto gelesen = v.isString() ? datumTexte.constFind(roherText) : datumTexte.constEnd();
                if (gelesen != datumTexte.constEnd()) {
                    t = *gelesen;
                } else {
                    t = listenvorlage::DatumAusZiffern(roherText);
                    if (t == roherText && listenvorlage::TextAlsDatum(roherText).isNull()
                        && !framework::base::kalVORITesKonvertierung::IstDatum(v))
                        t = roherText.trimmed().size() >= 8 && roherText.trimmed().at(0).isDigit() ? QString()
                                                                                                   : roherText;
                    if (v.isString())
                        datumTexte.insert(roherText, t);
                }
            } else if (k == 1 && !(roherText = text(v)).isEmpty()) {
                // The rows of a fill share a few message types: each one's text is made once
                // (EDIKUR's depends on the row).
                const bool jeZeile = edikur && fehler > 0;
                auto bekannt = jeZeile ? typTexte.constEnd() : typTexte.constFind(roherText);
                if (bekannt != typTexte.constEnd()) {
                    t = *bekannt;
                } else {
                    try {
                        const Variant var = T::NachrichtenTypVarianteHolen(v);
                        if (!var.isArray())
                            t = roherText;
                        else if (jeZeile) {
                            // EDIKUR names the message kind of the column after the errors.
                            const QString art = text(zeilenFeld(roh, fehler + 1));
                            t = text(element(var, 1)) + QStringLiteral("; ") + art + QStringLiteral(" - ")
                                + N::EdikurMeldungsartText(art);
                        } else
                            t = text(element(var, 1)) + QStringLiteral("; ") + text(element(var, 5));
                    } catch (const AutomationError& fehler) {
                        framework::dialog::UnerwartetenFehlerMelden(
                            fehler, QStringLiteral("Nachrichtentypvariante lesen"));
                        t = roherText;
                    }
                    if (!jeZeile)
                        typTexte.insert(roherText, t);
                }
            } else if (k == fehler) {
                t = listenText(v, true);
                // An error message without error lines of its own shows the FHL segments of
                // its bound hospital file.
                if (t == QLatin1String("keine Fehler vorhanden") && !csv) {
                    const QString typ = zellen.value(1).section(QStringLiteral("; "), 0, 0);
                    if (typ.startsWith(QLatin1String("FEHL")) || typ.startsWith(QLatin1String("PFEH")))
                        t = listenText(FehlerSegmenteDerBindung(nummer), true);
                }
            } else if (k == status && !text(v).isEmpty()) {
                const QString letter = text(v);
                t = D::NachrichtStatusText(letter);
                if (t.contains(QLatin1String("<unbekannt>")))
                    t = letter;
                else {
                    if (t == QLatin1String("versendet")
                        && ui->lblStatus->Caption() == QLatin1String("nicht versendete Nachrichten"))
                        t = QStringLiteral("versendet (abgebrochen)");
                    if (nachText == QLatin1String("KH")
                        && (vonText == QLatin1String("KK") || vonText == QLatin1String("BS")))
                        t = QStringLiteral("Empfangen/") + t;
                }
                // The partner files tell whether the message went out or came in.
                t = dateiStatusÜberschreiben(nummer, t);
            } else if (k == bearbeitung && !text(v).isEmpty()) {
                const QString b = text(v);
                // The note texts are read only for the rows whose state shows them.
                QString h = hinweise.value(nummer);
                h.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
                t = b == QLatin1String("0")   ? QStringLiteral("kein Bearbeitungsstatus")
                    : b == QLatin1String("1") ? QStringLiteral("zur Wiedervorlage : ") + h
                    : b == QLatin1String("2") ? QStringLiteral("Bearbeitungsstatus : ") + h
                                              : b;
            } else if (k == m_spalten.FehlSegmentSpalte && m_verfahren->FehlSegmentMöglich
                && !mnuFEHLSegment->isChecked()) {
                t = QString();
            } else if (v.isDate()) {
                auto gelesen = datumsWerte.constFind(v.asDate());
                if (gelesen == datumsWerte.constEnd())
                    gelesen = datumsWerte.insert(v.asDate(), zellText(v));
                t = *gelesen;
            } else {
                t = zellText(v);
            }
            zellen << std::move(t);
        }
        if (m_verfahren->FehlerErsatzSpalte > 0 && fehler > 0
            && zellen.value(fehler) == QLatin1String("keine Fehler vorhanden")) {
            const QString ersatz = listenText(zeilenFeld(roh, m_verfahren->FehlerErsatzSpalte), false);
            if (!ersatz.isEmpty())
                zellen[fehler] = ersatz;
        }
        m_zeilenwerte << roh;
        m_notizen << notiz;
        if (csv) {
            csvZeilen << framework::base::CsvText::Zeile(zellen);
            continue;
        }
        const int zeile = j + 1;
        if (zeile >= GridGrenze) {
            Meldung(
                QStringLiteral("Maximal darstellbare Datenmenge von 16.000 Nachrichten erreicht!"), Knöpfe::Kritisch);
            break;
        }
        // The number column carries the direction arrow and the note mark beside the position.
        gridZeilen << std::move(zellen);
        if (j > 0 && j % 100 == 0)
            ui->StatusBar->Panels(1)->setText(QStringLiteral("Nachrichten eintragen ") + QString::number(j)
                + QStringLiteral(" von ") + QString::number(bis - von + 1) + QStringLiteral(" -- Dauer: ") + dauer()
                + rundenText);
    }
    if (csv) {
        m_csv = csvZeilen.join(CRLF) + CRLF;
        // The text goes to the program's own viewer: no file in a shared folder.
        platform::ui::showText(m_csvStamm + QStringLiteral(".csv"), m_csv);
    } else {
        // All rows in one pass: the column widths are measured once per distinct text.
        g->setRows(std::max<int>(2, int(gridZeilen.size()) + 1));
        // The row colours before the texts (which carry their arrows): the grid lays itself out
        // once, not twice.
        zeilenMarkieren(false, &richtungen);
        framework::dialog::kalVORITesDialog::GridZeilenSetzen(g, 1, gridZeilen);
        vorzeichenAnwenden();
        if (m_sortierSpalte > 0)
            SpalteSortieren(m_sortierSpalte, m_sortierungAufsteigend);
        if (g->Rows() > 1 && g->Cols() > 1) {
            g->setRow(1);
            g->setCol(1);
        }
        zeileDetails(1);
        if (grdPrüfen)
            MarkierungenZurücksetzen();
    }
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Nachrichten eingetragen ") + QString::number(j)
        + (j < anzahl ? QStringLiteral(" von ") + QString::number(anzahl) : QString()) + QStringLiteral(" -- Dauer: ")
        + dauer() + rundenText);
}

Variant frmDialog::FehlerSegmenteDerBindung(qint32 nummer)
{
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    a.name(QStringLiteral("Bindungen"), Variant(), true);
    try {
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtLesen"),
            platform::automation::InvokeKind::Method,
            a);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachricht lesen"));
        return FhlSegmenteDerBindungen(Variant());
    }
    for (const auto& n : a.named)
        if (n.name == QLatin1String("Bindungen"))
            return FhlSegmenteDerBindungen(n.value);
    return FhlSegmenteDerBindungen(Variant());
}

N::Richtung frmDialog::zeilenRichtung(const Variant& roh)
{
    if (!m_verfahren)
        return {};
    QString herkunft = text(zeilenFeld(roh, m_verfahren->VonSpalte));
    QString empfänger = text(zeilenFeld(roh, m_verfahren->NachSpalte));
    static const QStringList seiten {
        QStringLiteral("KH"), QStringLiteral("KL"), QStringLiteral("KK"), QStringLiteral("BS")};
    if (!seiten.contains(herkunft) && roh.isArray()) {
        const qint32 oben = roh.asArray().upperBound();
        herkunft = text(zeilenFeld(roh, oben - 6));
        empfänger = text(zeilenFeld(roh, oben - 5));
    }
    const QString status = text(zeilenFeld(roh, m_verfahren->StatusSpalte)).left(1);
    const Variant& typ = zeilenFeld(roh, 1);
    QString schlüssel = text(typ);
    try {
        if (const Variant var = T::NachrichtenTypVarianteHolen(typ); var.isArray())
            schlüssel = text(element(var, 1));
    } catch (const AutomationError& fehler) {
        // An unknown variant keeps its own text as the key.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvariante lesen"));
    }
    schlüssel = schlüssel.section(QStringLiteral("; "), 0, 0);
    const qint32 nummer = zahlVon(zeilenFeld(roh, qint32(m_spalten.spalten.size())));
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString positiv = PositivRichtung(schlüssel, bereich, [this, nummer] {
        auto bekannt = m_levelQuittungen.constFind(nummer);
        if (bekannt == m_levelQuittungen.constEnd())
            bekannt = m_levelQuittungen.insert(nummer,
                text(platform::automation::callMethod(nachrichtObjekt(),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("LevelQuittung")),
                        Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))})));
        return *bekannt;
    });
    return N::RichtungsPfeilUndFarbe(
        herkunft, empfänger, positiv, bereich == QLatin1String("KK"), status, false, schlüssel);
}

void frmDialog::zeilenMarkieren(bool mitPfeil, const std::vector<N::Richtung>* bekannt)
{
    // The number column is the marker of each row: its arrow tells the direction, its colour
    // whether the message travels its type's positive direction in its state.
    platform::ui::Grid* g = ui->grdNachrichten;
    if (g->Rows() < 2 || g->Cols() < 1)
        return;
    QList<platform::ui::OleColor> farben;
    farben.reserve(g->Rows() - 1);
    // Directions given for exactly the rows kept, one each.
    const bool gegeben = bekannt && bekannt->size() == size_t(m_zeilenwerte.size());
    for (int r = 1; r < g->Rows(); ++r) {
        const N::Richtung richtung = gegeben && size_t(r - 1) < bekannt->size()
            ? (*bekannt)[size_t(r - 1)]
            : zeilenRichtung(m_zeilenwerte.value(r - 1));
        // The light colours of the lights, so that the number stays readable.
        platform::ui::OleColor farbe = 0xFFFFFF;
        if (richtung.farbe == 255)
            farbe = 0x8080FF;
        else if (richtung.farbe == 65280)
            farbe = 0x80FF80;
        else if (richtung.farbe == 65535)
            farbe = 0x80FFFF;
        farben << farbe;
        if (!mitPfeil)
            continue;
        const QString nr = g->TextMatrix(r, 0);
        if (!richtung.pfeil.isEmpty() && !nr.startsWith(richtung.pfeil))
            g->setTextMatrix(r,
                0,
                richtung.pfeil + QLatin1Char(' ') + nr
                    + (m_notizen.value(r - 1).toInt() > 0 ? QStringLiteral(" ✎") : QString()));
    }
    // All colours at once: the current cell stays where it is.
    g->setCellBackColors(1, 0, farben);
}

void frmDialog::vorzeichenAnwenden()
{
    if (!m_verfahren || mnuAusgabeCSV->isChecked())
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    for (const Vorzeichenregel& r : m_verfahren->VorzeichenRegeln)
        for (int z = 1; z < g->Rows(); ++z) {
            if (g->TextMatrix(z, r.artSpalte).trimmed() != r.artWert)
                continue;
            const QString betrag = g->TextMatrix(z, r.betragSpalte).trimmed();
            // Applied once: a refresh or a sort does not put a second "-" in front.
            if (!betrag.isEmpty() && !betrag.startsWith(QLatin1Char('-')))
                g->setTextMatrix(z, r.betragSpalte, QLatin1Char('-') + betrag);
        }
}

void frmDialog::SpalteSortieren(int spalte, bool aufsteigend)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (spalte < 1 || spalte >= g->Cols() || g->Rows() <= 2)
        return;
    const bool betrag = g->TextMatrix(0, spalte).contains(QLatin1String("betrag"), Qt::CaseInsensitive);
    const int zeilen = g->Rows() - 1;
    std::vector<int> ordnung(static_cast<size_t>(zeilen));
    std::iota(ordnung.begin(), ordnung.end(), 1);
    std::vector<QStringList> inhalt(size_t(zeilen + 1));
    for (int r = 1; r <= zeilen; ++r)
        for (int c = 0; c < g->Cols(); ++c)
            inhalt[size_t(r)] << g->TextMatrix(r, c);
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
        const QString& x = inhalt[size_t(a)][spalte];
        const QString& y = inhalt[size_t(b)][spalte];
        return betrag ? zahl(x) < zahl(y) : x.localeAwareCompare(y) < 0;
    });
    // Descending is the ascending order turned round, rows with equal keys too.
    if (!aufsteigend)
        std::reverse(ordnung.begin(), ordnung.end());
    QList<Variant> werte;
    QStringList notizen;
    QList<qint32> ergebnis = m_suchergebnis;
    for (int r = 1; r <= zeilen; ++r) {
        const int alt = ordnung[size_t(r - 1)];
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(r, c, inhalt[size_t(alt)][c]);
        werte << m_zeilenwerte.value(alt - 1);
        notizen << m_notizen.value(alt - 1);
        if (m_anzeigeVon + alt - 2 < m_suchergebnis.size())
            ergebnis[m_anzeigeVon + r - 2] = m_suchergebnis[m_anzeigeVon + alt - 2];
    }
    m_zeilenwerte = werte;
    m_notizen = notizen;
    m_suchergebnis = ergebnis;
    m_sortierSpalte = spalte;
    m_sortierungAufsteigend = aufsteigend;
    vorzeichenAnwenden();
}

void frmDialog::zeilenTexteBauen()
{
    // The field list gives up its right part to the row's errors and text segment.
    QWidget* seite = ui->lstFelder->parentWidget();
    const QRect r = ui->lstFelder->geometry();
    const int links = r.width() * 5 / 9;
    ui->lstFelder->resize(links - 4, r.height());
    txtFehlertext = new platform::ui::TextBox(seite);
    txtFehlertext->setObjectName(QStringLiteral("txtFehlertext"));
    txtNachrichtenText = new platform::ui::TextBox(seite);
    txtNachrichtenText->setObjectName(QStringLiteral("txtNachrichtenText"));
    const int hälfte = r.height() / 2;
    txtFehlertext->setGeometry(r.x() + links, r.y(), r.width() - links, hälfte - 2);
    txtNachrichtenText->setGeometry(r.x() + links, r.y() + hälfte, r.width() - links, r.height() - hälfte);
    for (platform::ui::TextBox* t : {txtFehlertext, txtNachrichtenText}) {
        t->setMultiLine(true);
        t->setLocked(true);
        t->setScrollBars(2);
    }
}

void frmDialog::zeileDetails(int zeile)
{
    if (!GridBereit)
        return;
    GridBereit = false;
    ui->lblPrüfung_4->setCaption(QStringLiteral("Nr:") + QString::number(zeile));
    ui->StatusBar->Panels(1)->setText(
        QStringLiteral("Modus Versendeprotokoll anzeigen : Nachricht Nummer ") + QString::number(zeile));
    ui->lstFelder->Clear();
    platform::ui::Grid* g = ui->grdNachrichten;
    // The errors of the row, each trimmed and run together, and its text segment.
    if (txtFehlertext && m_verfahren) {
        // The box is written once: a multi-line box lays its text out at each change.
        QString fehlerText;
        const Variant fehlerListe = element(m_zeilenwerte.value(zeile - 1), m_verfahren->FehlerSpalte);
        if (zeile >= 1 && zeile <= m_zeilenwerte.size() && m_verfahren->FehlerSpalte > 0 && fehlerListe.isArray()) {
            QString t;
            for (qint32 i = std::max(1, fehlerListe.asArray().lowerBound()); i <= fehlerListe.asArray().upperBound();
                 ++i)
                t += text(fehlerListe.asArray().at(i)).trimmed();
            fehlerText = t.trimmed().isEmpty() ? QStringLiteral("<keine Fehler vorhanden>") : t;
        }
        txtFehlertext->setText(fehlerText);
        const int textSpalte = m_verfahren->TextSpalte;
        const QString segment = textSpalte >= 1 && zeile >= 1 && zeile < g->Rows() && textSpalte < g->Cols()
            ? g->TextMatrix(zeile, textSpalte)
            : QString();
        txtNachrichtenText->setText(segment.isEmpty() ? QStringLiteral("<kein Text-Segment vorhanden>") : segment);
    }
    dateienAnzeigen(zeile >= 1 && zeile < g->Rows() ? g->TextMatrix(zeile, g->Cols() - 1).toInt() : 0);
    // The fields of the row: columns 1 to the column count − 4, each with its caption.
    if (zeile >= 1 && zeile < g->Rows())
        for (int c = 1; c <= g->Cols() - 4; ++c)
            ui->lstFelder->AddItem((size_t(c) <= m_spalten.spalten.size() ? m_spalten.spalten[size_t(c - 1)].Überschrift
                                                                          : g->TextMatrix(0, c))
                + QStringLiteral("; ") + g->TextMatrix(zeile, c));
    GridBereit = true;
    if (sstInfo && sstInfo->currentIndex() == 2)
        FallAnsichtFüllen();
}

} // namespace versand
