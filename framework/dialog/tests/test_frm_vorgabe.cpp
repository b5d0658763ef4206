// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_vorgabe.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "tabellen_attrappe.h"
#include "test_form.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using framework::dialog::frmVorgabe;
using framework::dialog::KriterienListe;
using framework::dialog::Kriterium;
namespace V = framework::dialog::kalVORITesVorgabe;

template <class T> T* element(const QObject* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromUtf8(name));
    if (!w)
        throw std::runtime_error(name);
    return w;
}

/// The builder opened from a main form with four criteria of different kinds.
class Vorgabe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        V::SteuerungZurücksetzen();
        V::Kriterien = KriterienListe(
            {Kriterium {QStringLiteral("NAME_FELD"), QStringLiteral("String"), {}, QStringLiteral("Name")},
                Kriterium {QStringLiteral("ANLAGE"), QStringLiteral("Date"), {}, QStringLiteral("Datum")},
                Kriterium {QStringLiteral("AKTIV"), QStringLiteral("Boolean"), {}, QStringLiteral("Aktiv")},
                Kriterium {QStringLiteral("ART"),
                    QStringLiteral("ListeString"),
                    {{QStringLiteral("K"), QStringLiteral("Krankenhaus")},
                        {QStringLiteral("P"), QStringLiteral("Praxis")}},
                    QStringLiteral("Art")}});
        haupt = std::make_unique<dialogtest::TestForm>(std::make_shared<QStringList>(), nullptr);
        V::HauptFormSetzen(haupt.get());
        haupt->txtVorgabe->setText(QStringLiteral("Name = \"Alt\""));
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return framework::dialog::Antwort::OK;
        });
        V::VorgabeBearbeiten();
        form = framework::dialog::VorgabeForm();
        ASSERT_TRUE(form);
        text = element<platform::ui::TextBox>(form, "txtVorgabe");
        grid = element<platform::ui::Grid>(form, "grdVorgabe");
    }
    void TearDown() override
    {
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        V::SteuerungZurücksetzen();
    }
    void klick(const char* knopf)
    {
        QTest::mouseClick(element<platform::ui::CommandButton>(form, knopf), Qt::LeftButton);
    }
    void zelleKlicken(int zeile, int spalte)
    {
        QTest::mouseClick(grid->viewport(),
            Qt::LeftButton,
            {},
            grid->visualRect(grid->model()->index(zeile - grid->FixedRows(), spalte)).center());
    }
    void doppelklick(const char* liste, int index)
    {
        auto* l = element<platform::ui::ListBox>(form, liste);
        l->setListIndex(index);
        const QPoint p = l->visualRect(l->model()->index(index, 0)).center();
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    }
    /// The builder was unloaded (its deletion is due once control is back in the event loop).
    bool gelöscht()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull() && !framework::dialog::VorgabeForm();
    }
    QStringList einträge(const char* liste) const
    {
        auto* l = element<platform::ui::ListBox>(form, liste);
        QStringList e;
        for (int i = 0; i < l->ListCount(); ++i)
            e << l->List(i);
        return e;
    }
    QStringList zeile(int z) const
    {
        return {QString::number(form->Klammern(z, 0)),
            grid->TextMatrix(z, 1),
            grid->TextMatrix(z, 2),
            grid->TextMatrix(z, 3),
            QString::number(form->Klammern(z, 4)),
            grid->TextMatrix(z, 5)};
    }

    std::unique_ptr<dialogtest::TestForm> haupt;
    QPointer<frmVorgabe> form;
    platform::ui::TextBox* text = nullptr;
    platform::ui::Grid* grid = nullptr;
    QStringList meldungen;
};

TEST_F(Vorgabe, OeffnetMitDemSuchtextUndSperrtDieHauptform)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorgabe festlegen"));
    EXPECT_EQ(text->Text(), QStringLiteral("Name = \"Alt\""));
    EXPECT_FALSE(haupt->isEnabled());
    EXPECT_EQ(einträge("lstKriterien"), (QStringList {"Name", "Datum", "Aktiv", "Art"}));
    EXPECT_EQ(einträge("lstFunktionen"), (QStringList {"<=", "<>", ">=", "=", "<", ">", "Zwischen", "Wie", "In"}));
    EXPECT_EQ(einträge("lstVerknüpfung"), (QStringList {"Und", "ExOder", "Oder", "Nicht", "Imp", "Äqv"}));
    EXPECT_EQ(grid->Rows(), frmVorgabe::Zeilen + 1);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Suchkriterien"));
}

TEST_F(Vorgabe, WerteHinweiseNachDemTypDesKriteriums)
{
    const std::pair<int, QStringList> fälle[] = {{0, {"Zeichenfolge"}},
        {1, {"Datums- und/oder Zeitvorgabe"}},
        {2, {"Wahr", "Falsch"}},
        {3, {"Krankenhaus", "Praxis"}}};
    auto* kriterien = element<platform::ui::ListBox>(form, "lstKriterien");
    for (const auto& [index, werte] : fälle) {
        kriterien->setListIndex(index);
        EXPECT_EQ(einträge("lstKriterienWerte"), werte) << index;
    }
}

TEST_F(Vorgabe, AbgleichenStelltDieElementeFreiUndFuelltDasGitter)
{
    text->setText(QStringLiteral("((name=\"A\"))oder aktiv = \"Wahr\""));
    klick("cmdAbgleichen");
    EXPECT_EQ(text->Text(), QStringLiteral("(( Name = \"A\" )) Oder Aktiv = \"Wahr\""));
    EXPECT_EQ(zeile(1), (QStringList {"2", "Name", "=", "A", "2", "Oder"}));
    EXPECT_EQ(zeile(2), (QStringList {"0", "Aktiv", "=", "Wahr", "0", ""}));
    EXPECT_EQ(V::VorgabeÜbersetzen(platform::automation::Variant(text->Text()), V::Kriterien).toStdString(),
        "((((NAME_FELD) = 'A')) Or (AKTIV) = True)");
}

TEST_F(Vorgabe, KlammerzelleZaehltBisDreiUndZurueck)
{
    klick("cmdAbgleichen");
    for (int erwartet : {1, 2, 3, 0}) {
        zelleKlicken(1, 0);
        EXPECT_EQ(form->Klammern(1, 0), erwartet);
    }
    zelleKlicken(1, 0);
    EXPECT_TRUE(text->Text().startsWith(QStringLiteral("( Name"))) << text->Text().toStdString();
}

TEST_F(Vorgabe, DoppelklickFuegtDieElementeEinUndZwischenGibtEinenBereich)
{
    text->setText(QString());
    doppelklick("lstKriterien", 1);
    doppelklick("lstFunktionen", 6);
    EXPECT_EQ(zeile(1), (QStringList {"0", "Datum", "Zwischen", "", "0", ""}));
    // Typed into the grid's value cell: both bounds, written back as a range.
    zelleKlicken(1, 3);
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("01.01.2020,31.12.2020"));
    form->GitterInText();
    EXPECT_EQ(text->Text(), QStringLiteral("Datum Zwischen [ \"01.01.2020\" ; \"31.12.2020\" ]"));
    EXPECT_EQ(V::VorgabeÜbersetzen(platform::automation::Variant(text->Text()), V::Kriterien),
        QStringLiteral("((ANLAGE) Between {ts '2020-01-01 00:00:00'} AND {ts '2020-12-31 00:00:00'})"));
}

TEST_F(Vorgabe, UebernehmenSchreibtInDieHauptformAbbrechenNicht)
{
    text->setText(QStringLiteral("Art = \"Praxis\""));
    klick("cmdAbbrechen");
    EXPECT_TRUE(gelöscht());
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(haupt->txtVorgabe->text(), QStringLiteral("Name = \"Alt\""));

    V::VorgabeBearbeiten();
    form = framework::dialog::VorgabeForm();
    element<platform::ui::TextBox>(form, "txtVorgabe")->setText(QStringLiteral("Art = \"Praxis\""));
    klick("cmdHilfe");
    EXPECT_EQ(meldungen, (QStringList {"Das Hilfesystem des Tessaro Servers ist nicht verfügbar."}));
    klick("cmdÜbernehmen");
    EXPECT_TRUE(gelöscht());
    EXPECT_TRUE(haupt->isEnabled());
    EXPECT_EQ(haupt->txtVorgabe->text(), QStringLiteral("Art = \"Praxis\""));
}

} // namespace
