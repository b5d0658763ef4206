// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench at the provider's installation, as its clerk works with it: each procedure's
// demo messages of his client are listed under a provider of his facility, with their columns.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/demo_300.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/option_button.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <set>

namespace
{

using otherprov302::frmDialog;

/// The cells of the grid's body whose text the cell cannot show whole, as "row/column: text": a
/// cell draws its text between the style's text margins, inside the grid line.
QStringList abgeschnitteneZellen(const platform::ui::Grid* g)
{
    QStringList befund;
    const QFontMetrics maß(g->font());
    const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const int spalte = g->horizontalHeader()->sectionSize(c - g->FixedCols());
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            if (const QString t = g->TextMatrix(r, c); !t.isEmpty() && maß.horizontalAdvance(t) + rand > spalte)
                befund << QStringLiteral("%1/%2: %3").arg(r).arg(c).arg(t);
    }
    return befund;
}

class WerkbankLE : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
    void öffnen()
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(QStringLiteral("SACHBEARBEITER"));
        form = new frmDialog();
        platform::ui::Load(form);
    }
    /// The messages the workbench finds for the procedure of option `index` under each provider
    /// of the clerk's facility, without a date window.
    std::set<qint32> gefunden(int index)
    {
        form->optGesetz[std::size_t(index)]->setValue(true);
        form->optGesetz_Click(index);
        form->comKennung->setListIndex(0);
        form->comKennung_Click();
        std::set<qint32> treffer;
        for (int i = 1; i < form->comLeistungserbringer->ListCount(); ++i) {
            form->comLeistungserbringer->setListIndex(i);
            form->comLeistungserbringer_Click();
            form->txtAbrechnungVon->setText(QString());
            form->txtAbrechnungBis->setText(QString());
            form->cmdNachrichtAktualisieren->click();
            treffer.insert(form->Treffer().begin(), form->Treffer().end());
        }
        return treffer;
    }
    /// The messages of the clerk's client 1 whose variant's name begins with `präfix`.
    static std::set<qint32> nachrichtenDesMandanten(const char* präfix)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" "
                           "= n.\"NachrichtenTypVariante\" WHERE n.\"Mandant\" = 1 AND n.\"NachrichtStatus\" <> 'L' "
                           "AND v.\"Name\" "
                           "LIKE ?"),
            {QString::fromUtf8(präfix) + QLatin1Char('%')});
        std::set<qint32> n;
        while (q.next())
            n.insert(q.value(0).toInt());
        return n;
    }
    /// The messages of client 1 whose supplement names the pharmacies' data centre.
    static std::set<qint32> nachrichtenDesRechenzentrums()
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT DISTINCT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenZusatz300\" z ON "
                           "z.\"NachrichtNr\" = n.\"Nummer\" WHERE n.\"Mandant\" = 1 AND n.\"NachrichtStatus\" <> 'L' "
                           "AND z.\"LeistungsErbringerIK\" = ?"),
            {QString::fromUtf8(platform::server::Rezept300AbsenderIK)});
        std::set<qint32> n;
        while (q.next())
            n.insert(q.value(0).toInt());
        return n;
    }
    /// A message's variant name and the number of the invoice its segments name.
    static std::pair<QString, QString> varianteUndRechnungsnummer(qint32 nummer)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral(
                "SELECT v.\"Name\", r.\"Rechnungsnummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" "
                "v ON v.\"Nummer\" = n.\"NachrichtenTypVariante\" LEFT JOIN \"SegmentRechnungZahlung300\" r ON "
                "r.\"Nachricht\" = n.\"Nummer\" WHERE n.\"Nummer\" = ?"),
            {nummer});
        return q.next() ? std::pair {q.value(0).toString(), q.value(1).toString()} : std::pair<QString, QString> {};
    }
};

TEST_F(WerkbankLE, PflegeUndRezeptabrechnungenDesMandantenStehenInDerListe)
{
    öffnen();
    ASSERT_TRUE(form);
    // The options in order: §105, §300. (The §302 providers of the other groups are no partners
    // of the installation's houses; the clerk's own provider's invoices are listed.)
    const struct
    {
        int index;
        const char* präfix;
    } fälle[] = {{0, "PLAA0"}, {1, "RECP08"}};
    for (const auto& f : fälle) {
        const std::set<qint32> soll = nachrichtenDesMandanten(f.präfix);
        ASSERT_FALSE(soll.empty()) << f.präfix;
        const std::set<qint32> ist = gefunden(f.index);
        for (qint32 n : soll)
            EXPECT_TRUE(ist.count(n)) << f.präfix << ' ' << n << " fehlt in der Liste";
    }
}

TEST_F(WerkbankLE, RezeptabrechnungenDesRechenzentrumsMitKostenträgerUndRechnungsnummer)
{
    öffnen();
    ASSERT_TRUE(form);
    form->optGesetz[1]->setValue(true);
    form->optGesetz_Click(1);
    form->comKennung->setListIndex(0);
    form->comKennung_Click();
    int rz = -1;
    for (int i = 1; i < form->comLeistungserbringer->ListCount(); ++i)
        if (form->comLeistungserbringer->List(i).startsWith(QLatin1String("308800017")))
            rz = i;
    ASSERT_GT(rz, 0);
    form->comLeistungserbringer->setListIndex(rz);
    form->comLeistungserbringer_Click();
    form->txtAbrechnungVon->setText(QString());
    form->txtAbrechnungBis->setText(QString());
    form->cmdNachrichtAktualisieren->click();
    // Each invoice, prescription data and correction of the data centre once, each row with its
    // type, insurer and invoice number: a message listed twice left the whole list empty, and
    // the prescription data and corrections listed no insurer, number or kind.
    const std::set<qint32> soll = nachrichtenDesRechenzentrums();
    ASSERT_FALSE(soll.empty());
    EXPECT_EQ(std::set<qint32>(form->Treffer().begin(), form->Treffer().end()), soll);
    EXPECT_EQ(form->Treffer().size(), soll.size());
    ASSERT_EQ(form->Zeilenzahl(), int(soll.size()));
    ASSERT_GT(form->grdNachrichten->Rows(), 1);
    std::set<QString> varianten;
    for (int r = 1; r < form->grdNachrichten->Rows(); ++r) {
        const qint32 nummer = form->Treffer()[std::size_t(r - 1)];
        const auto [variante, rechnungsNr] = varianteUndRechnungsnummer(nummer);
        varianten.insert(variante);
        EXPECT_TRUE(form->grdNachrichten->TextMatrix(r, 4).startsWith(variante)) << r;
        EXPECT_TRUE(form->grdNachrichten->TextMatrix(r, 1).startsWith(QLatin1String("101000015; Musterkasse"))) << r;
        EXPECT_EQ(form->grdNachrichten->TextMatrix(r, 2), rechnungsNr) << r;
        // Every listed column shows a value: the sequence number, the sender and the invoice kind
        // among them (the test mark only for a test message).
        for (int c = 1; c < form->grdNachrichten->Cols(); ++c)
            if (form->grdNachrichten->TextMatrix(0, c) != QLatin1String("Test")) {
                EXPECT_FALSE(form->grdNachrichten->TextMatrix(r, c).trimmed().isEmpty())
                    << variante.toStdString() << " " << nummer << " Spalte " << c << " "
                    << form->grdNachrichten->TextMatrix(0, c).toStdString();
            }
    }
    EXPECT_EQ(
        varianten, (std::set<QString> {QStringLiteral("ABRP"), QStringLiteral("KKOR"), QStringLiteral("RECP08")}));
    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
        bild(QStringLiteral("werkbank_le_300"));

    // The invoice number the list shows finds its invoice.
    const QString nr = form->grdNachrichten->TextMatrix(1, 2);
    const qint32 erste = form->Treffer().front();
    form->txtRechnungsNummerSuchen->setText(nr);
    form->cmdNachrichtAktualisieren->click();
    EXPECT_EQ(form->Treffer(), std::vector<qint32> {erste}) << nr.toStdString();
}

TEST_F(WerkbankLE, StatuszeileNenntDasGewählteVerfahren)
{
    // The mode line said "Abrechnung §302" under every procedure.
    öffnen();
    ASSERT_TRUE(form);
    const QString start = form->StatusBar->Panels(1)->Text();
    EXPECT_EQ(start, QStringLiteral("Modus: ") + form->msObjekt() + QStringLiteral(" anzeigen"));
    for (const auto& [index, name] : {std::pair {1, "§300"}, {0, "§105"}, {4, "ASV"}, {5, "§115f"}, {2, "§302"}}) {
        form->optGesetz[std::size_t(index)]->setValue(true);
        form->optGesetz_Click(index);
        EXPECT_EQ(form->msObjekt(), QStringLiteral("Abrechnung ") + QString::fromUtf8(name));
        EXPECT_EQ(form->StatusBar->Panels(1)->Text(),
            QStringLiteral("Modus: Abrechnung ") + QString::fromUtf8(name) + QStringLiteral(" anzeigen"));
    }
    // A report in the line stays until the next mode is set.
    form->StatusBar->Panels(1)->setText(QStringLiteral("Vorsysteme: keine"));
    form->optGesetz[1]->setValue(true);
    form->optGesetz_Click(1);
    EXPECT_EQ(form->StatusBar->Panels(1)->Text(), QStringLiteral("Vorsysteme: keine"));
}

TEST_F(WerkbankLE, RechnungMitZweiZusatzzeilenStehtZweimalInDerListe)
{
    // An invoice with two supplement rows is found twice: the list shows it in both rows, and
    // every other invoice in its own; the list stayed empty.
    const qint32 doppelt = platform::server::rezept300NachrichtAnlegen(
        platform::server::Server::instanz().db(), QStringLiteral("M"), 3, 1, 2);
    // Of the clerk's pre-system, as the demo's invoices.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Vorsystem\" = 1 WHERE \"Nummer\" = ?"), {doppelt});
    öffnen();
    ASSERT_TRUE(form);
    form->optGesetz[1]->setValue(true);
    form->optGesetz_Click(1);
    form->comKennung->setListIndex(0);
    form->comKennung_Click();
    for (int i = 1; i < form->comLeistungserbringer->ListCount(); ++i)
        if (form->comLeistungserbringer->List(i).startsWith(QLatin1String("308800017")))
            form->comLeistungserbringer->setListIndex(i);
    form->comLeistungserbringer_Click();
    form->txtAbrechnungVon->setText(QString());
    form->txtAbrechnungBis->setText(QString());
    form->cmdNachrichtAktualisieren->click();
    const std::vector<qint32> treffer = form->Treffer();
    ASSERT_EQ(std::count(treffer.begin(), treffer.end(), doppelt), 2);
    ASSERT_EQ(form->grdNachrichten->Rows(), int(treffer.size()) + 1) << meldungen.join('|').toStdString();
    for (int r = 1; r < form->grdNachrichten->Rows(); ++r) {
        const qint32 nummer = treffer[std::size_t(r - 1)];
        EXPECT_TRUE(form->grdNachrichten->TextMatrix(r, 4).startsWith(varianteUndRechnungsnummer(nummer).first)) << r;
    }
}

TEST_F(WerkbankLE, JedeSpalteZeigtIhreLängstenTexteGanz)
{
    // Each procedure's list under each provider of the facility: the widest insurer, type and
    // status ("abgegrenzt") of a column stood a pixel short of their cells and were elided.
    öffnen();
    ASSERT_TRUE(form);
    int zeilen = 0;
    for (int index = 0; index < int(form->optGesetz.size()); ++index) {
        if (!form->optGesetz[std::size_t(index)] || !form->optGesetz[std::size_t(index)]->isEnabled())
            continue;
        form->optGesetz[std::size_t(index)]->setValue(true);
        form->optGesetz_Click(index);
        form->comKennung->setListIndex(0);
        form->comKennung_Click();
        for (int i = 1; i < form->comLeistungserbringer->ListCount(); ++i) {
            form->comLeistungserbringer->setListIndex(i);
            form->comLeistungserbringer_Click();
            form->txtAbrechnungVon->setText(QString());
            form->txtAbrechnungBis->setText(QString());
            form->cmdNachrichtAktualisieren->click();
            zeilen += form->Zeilenzahl();
            EXPECT_EQ(abgeschnitteneZellen(form->grdNachrichten).join(QStringLiteral(" | ")).toStdString(), "")
                << index << " " << form->comLeistungserbringer->List(i).toStdString();
            // So do the files of each row (the transfer's time and the IKs lost characters).
            for (int r = 1; r <= form->Zeilenzahl(); ++r) {
                form->DateienZeigen(r);
                EXPECT_EQ(abgeschnitteneZellen(form->grdDateien).join(QStringLiteral(" | ")).toStdString(), "")
                    << index << " " << r;
            }
            // Columns past the grid's right edge are reached by its horizontal scroll bar.
            QCoreApplication::processEvents();
            const platform::ui::Grid* g = form->grdNachrichten;
            if (g->horizontalHeader()->length() > g->viewport()->width()) {
                EXPECT_GT(g->horizontalScrollBar()->maximum(), 0) << index;
            }
        }
    }
    EXPECT_GT(zeilen, 0);
}

} // namespace
