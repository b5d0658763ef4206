// SPDX-License-Identifier: GPL-3.0-or-later
// The billing dialog's start with the local session and the start's first questions asked
// ahead, beside the same start asking them as it goes: the main form and the record form show
// the same message.
#include "abrechnung_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/ui/label.h"

#include <QHash>
#include <QLoggingCategory>

namespace abrtest
{

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

class VorabÖffnen : public Abrechnung
{
protected:
    /// As öffnen(), with the questions asked ahead (on this thread: the stand-in serves here)
    /// or as the start goes.
    void öffnenVorab(qint32 nummer, bool vorab, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        // The answer count and the structure rows live for the process: an earlier start in it
        // must not count here.
        messagetest::NachrichtenSitzung::registrierenWieNeu(benutzer);
        // The partners the user may see are read once per process, by the first start in it.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (vorab)
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
        form = new otherprov::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
};

class AbrechnungVorab : public VorabÖffnen, public ::testing::WithParamInterface<bool>
{
protected:
    void öffnenVorab(qint32 nummer) { VorabÖffnen::öffnenVorab(nummer, GetParam()); }
};

TEST_P(AbrechnungVorab, ZeigtDieNachrichtWieOhneVorabFragen)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14B"));
    ASSERT_GT(nr, 0);
    öffnenVorab(nr);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(form->cNachrichtenKennung, QStringLiteral("SLLA14B"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100023"));
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    // The main form's selection lists hold their key directories, asked ahead or not.
    ASSERT_GT(ui->cmbLKZ->count(), 1);
    EXPECT_EQ(ui->cmbLKZ->itemText(0), QStringLiteral("<keine Auswahl>"));
    auto* b = satz(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->Positionen()->Rows(), 3);
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 3), QStringLiteral("X0501"));
    EXPECT_EQ(ui->txtNameLeistungserbringer->Text(), QStringLiteral("Physiotherapie am Markt"));
    // Asked ahead: the installation values, the configuration object and its switches, the new
    // message object, the rights, its search criteria, the main form's key directories, the row
    // of the form's message type, the message's read, the partners the user may see, the
    // previous systems and the law's row of the routing; after the read, the row of its type
    // variant, the biller's provider row, the provider's name and the names of three
    // institution codes, and the start's search (its record set opened, listed and closed, its
    // one hit's record opened): each handed to its call, nothing left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 26 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

QStringList& vorabBeantwortet()
{
    static QStringList aufrufe;
    return aufrufe;
}

TEST_F(VorabÖffnen, DerWartungsbenutzerBekommtNurDieOeffnungDerSuche)
{
    // The maintenance user's search counts its hits between the opening and the list: the list
    // goes to the server, its closing and the hit's record are not asked ahead, and the form
    // shows the same message.
    // The calls answered ahead as the call log names them.
    vorabBeantwortet().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tessaro.ipc.calls.debug=true"));
    const QtMessageHandler vorher
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
              if (text.endsWith(QLatin1String(" asked ahead")))
                  vorabBeantwortet() << text;
          });
    const qint32 nr = nachricht(QStringLiteral("SLLA14B"));
    ASSERT_GT(nr, 0);
    öffnenVorab(nr, true, QStringLiteral("Wartung"));
    qInstallMessageHandler(vorher);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    EXPECT_TRUE(vorabBeantwortet().contains(QStringLiteral("call OpenRecordSet asked ahead")));
    EXPECT_FALSE(vorabBeantwortet().contains(QStringLiteral("call Liste asked ahead")));
    EXPECT_FALSE(vorabBeantwortet().contains(QStringLiteral("call CloseRecordSet asked ahead")));
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arten, AbrechnungVorab, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

/// Record forms C and R, whose key directories and routing are asked ahead as well once the read
/// has named the record type: the same lists and names as a start that asks them as it goes.
class DatenformularVorab : public VorabÖffnen, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

TEST_P(DatenformularVorab, ZeigtDieNachrichtWieOhneVorabFragen)
{
    const auto [variante, vorab] = GetParam();
    const qint32 nr = nachricht(QString::fromLatin1(variante));
    ASSERT_GT(nr, 0);
    öffnenVorab(nr, vorab);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    auto* f = satz(QString(QLatin1Char(variante[6])));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Variante(), QString::fromLatin1(variante));
    EXPECT_FALSE(ui->txtNameLeistungserbringer->Text().isEmpty());
    for (const char* name : {"cmbAbrechnungsCode", "cmbTarifkennzeichen", "cmbArtGenehmigung"}) {
        auto* liste = f->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_TRUE(liste) << name;
        EXPECT_GT(liste->count(), 1) << name;
        EXPECT_EQ(liste->itemText(0), QStringLiteral("<keine Auswahl>")) << name;
    }
    // The routing's labels as the start without questions asked ahead showed them (it runs first).
    static QHash<QString, QStringList> routingOhneVorab;
    QStringList routing;
    for (int i = 0; i <= 9; ++i)
        if (auto* l = form->findChild<platform::ui::Label*>(QStringLiteral("lblRoutingAnzeige_%1").arg(i)))
            routing << l->Caption();
    ASSERT_FALSE(routing.isEmpty());
    const QString schlüssel = QString::fromLatin1(variante);
    if (!vorab) {
        routingOhneVorab.insert(schlüssel, routing);
    } else if (routingOhneVorab.contains(schlüssel)) {
        EXPECT_EQ(routing, routingOhneVorab.value(schlüssel));
    }
    // The form's own 26, the record form's key directories, and the routing: the hospital names
    // of both IKs and both routings.
    EXPECT_EQ(platform::automation::answersahead::answered(), vorab ? 31 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formulare,
    DatenformularVorab,
    ::testing::Combine(::testing::Values("SLLA14C", "SLLA19R"), ::testing::Values(false, true)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_Vorgezogen" : "_ImStart");
    });

} // namespace

} // namespace abrtest
