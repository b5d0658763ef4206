// SPDX-License-Identifier: GPL-3.0-or-later
// The case printout: the page head, then per overview row the message's key data, insurer,
// status, info text, bound transfer files and errors, line by line through the form printer.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/messagelist/drucken.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"

namespace fallkh
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace P = framework::messagelist::kalVORITesDrucken;

namespace
{

/// One cell of a print line: the text between `links` and `rechts` percent of the page width.
Variant zelle(const QString& text, double links, double rechts, double größe = 8, bool fett = false)
{
    return Variant(SafeArray::of({Variant::null(),
        Variant(text),
        Variant(fett),
        Variant(false),
        Variant(größe),
        Variant(links),
        Variant(rechts - links),
        Variant(false)}));
}

void zeile(std::initializer_list<Variant> zellen)
{
    P::ZeileDrucken(Variant(SafeArray::of(zellen, 1)));
}

/// The print text of a file's status letter.
QString dateiStatusText(const QString& status)
{
    const QString s = status.toUpper();
    if (s == QLatin1String("S"))
        return QStringLiteral("versendet");
    if (s == QLatin1String("O"))
        return QStringLiteral("ok");
    if (s == QLatin1String("P"))
        return QStringLiteral("geprüft");
    if (status == QLatin1String("fachlich geprüft"))
        return QStringLiteral("fach gepr.");
    return status;
}

} // namespace

void frmDialog::druckVerbinden()
{
    connect(ui->mnuObjektDrucken, &QAction::triggered, this, [this] { FallDrucken(); });
    Seitenkopf = [this] { FallinfoKopfDrucken(); };
}

void frmDialog::FallDrucken()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int alteZeile = g->Row(), alteSpalte = g->Col();
    if (g->Rows() < 2 || g->Cols() < 2 || g->TextMatrix(1, 1).isEmpty())
        return;
    // The printout works on a copy: the overview keeps its own file states.
    const ÜbersichtsZustand z = *m_übersicht;
    try {
        platform::print::Printer& p = platform::print::currentPrinter();
        P::RandLinks = 100;
        P::RandRechts = p.ScaleWidth() - 100;
        P::RandOben = 250;
        P::RandUnten = p.ScaleHeight() - 250;
        P::ErsteSeiteBegonnen = false;
        D::Beschäftigt beschäftigt;
        const auto seite = [&p, this] {
            P::SeiteBeginnen();
            P::TrennlinieDrucken();
            if (Seitenkopf)
                Seitenkopf();
            P::ZeilenPosition += 10;
            p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
            P::ZeilenPosition += 10;
        };
        seite();
        const QString nameEnde
            = QStringLiteral("; ") + ui->txtName->Text() + QStringLiteral(", ") + ui->txtVorname->Text();
        for (int r = 1; r < g->Rows(); ++r) {
            if (P::ZeilenPosition > P::RandUnten - 15 * p.TextHeight(QStringLiteral("XXXX")))
                seite();
            zeile({zelle(QStringLiteral("Nr"), 5, 7),
                zelle(QStringLiteral("IK Kostenträger"), 8, 17),
                zelle(QStringLiteral("Datum der Nachricht"), 18, 36),
                zelle(QStringLiteral("Typ"), 36, 44),
                zelle(QStringLiteral("lfndNr"), 45, 51),
                zelle(QStringLiteral("VKZ"), 52, 55),
                zelle(QStringLiteral("Status"), 56, 66),
                zelle(QStringLiteral("Test"), 67, 70),
                zelle(QStringLiteral("Von"), 71, 73),
                zelle(QStringLiteral("Nach"), 74, 77)});
            const auto wert = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
            QString ik = wert(1), kasse;
            if (const int t = ik.indexOf(QStringLiteral("; ")); t >= 0) {
                kasse = ik.mid(t + 2);
                ik = ik.left(t);
            }
            QString info = wert(7);
            if (info.endsWith(nameEnde))
                info.chop(nameEnde.size());
            // The date under "Datum der Nachricht" is the message's date, and the status is
            // printed for every message, not only beside an insurer's name.
            zeile({zelle(wert(0), 5, 7),
                zelle(ik, 8, 17, 8, true),
                zelle(wert(8), 18, 36),
                zelle(wert(4).section(QStringLiteral("; "), 0, 0), 36, 44, 8, true),
                zelle(wert(5), 45, 51),
                zelle(wert(6), 52, 55),
                zelle(wert(9), 56, 66, 8, true),
                zelle(wert(10), 67, 70),
                zelle(wert(11), 71, 73),
                zelle(wert(12), 74, 77)});
            if (!kasse.isEmpty())
                zeile({zelle(QStringLiteral("Krankenkasse : ") + kasse, 5, 55, 9)});
            zeile({zelle(QStringLiteral(" "), 5, 100, 10)});
            zeile({zelle(QStringLiteral("Info : ") + info, 5, 98, 10)});
            P::ZeilenPosition += 10;
            // The files' heading names the message they belong to.
            zeile({zelle(QStringLiteral("Bindung an Dateien der Nachricht ") + QString::number(z.Nummer(r))
                    + QStringLiteral(":"),
                5,
                100,
                8,
                true)});
            zeile({zelle(QStringLiteral("Nr"), 5, 9),
                zelle(QStringLiteral("Dateiname"), 10, 25),
                zelle(QStringLiteral("Richtung"), 26, 35),
                zelle(QStringLiteral("Status"), 36, 42),
                zelle(QStringLiteral("Übertragung"), 43, 57),
                zelle(QStringLiteral("ReferenzNr"), 58, 66),
                zelle(QStringLiteral("Absender"), 67, 79),
                zelle(QStringLiteral("Empfänger"), 80, 95)});
            // A single error text is printed as well as a list of them.
            QStringList fehler = z.FehlerListe(r);
            if (const Variant f = z.Fehler(r); f.isString())
                fehler = QStringList {f.asString()};
            fehler.removeAll(QString());
            if (!fehler.isEmpty()) {
                zeile({zelle(QStringLiteral("Fehlermeldung(en) :"), 5, 100, 8, true)});
                for (const QString& f : fehler)
                    zeile({zelle(f, 15, 100)});
                zeile({zelle(QString(), 15, 100)});
            }
            for (int i = 1; i <= z.DateiAnzahl(r); ++i)
                zeile({zelle(z.DateiElement(r, i, 1), 5, 9),
                    zelle(z.DateiElement(r, i, 2), 10, 25, 8, true),
                    zelle(z.DateiElement(r, i, 3), 26, 35),
                    zelle(dateiStatusText(z.DateiElement(r, i, 4)), 36, 42, 8, true),
                    zelle(z.DateiElement(r, i, 5), 43, 57),
                    zelle(z.DateiElement(r, i, 6), 58, 66),
                    zelle(z.DateiElement(r, i, 7), 67, 79),
                    zelle(z.DateiElement(r, i, 8), 80, 95, 8, true)});
            P::ZeilenPosition += 10;
            p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
            P::ZeilenPosition += 20;
        }
        p.EndDoc();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::Meldung(
            QStringLiteral("Fall drucken - Fehler: ") + fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
    g->setRow(alteZeile);
    g->setCol(alteSpalte);
}

} // namespace fallkh
