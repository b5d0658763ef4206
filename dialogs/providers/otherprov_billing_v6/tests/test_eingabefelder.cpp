// SPDX-License-Identifier: GPL-3.0-or-later
// The entry details of the record forms: date pickers, the Enter key of date and time boxes,
// the billing-code list that widens while open, the marked tariff and the texts of blanks.
#include "abrechnung_fixture.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/screen.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace abrtest
{

// Each date box of the billing, typed key by key: the whole date is stored and shown again; a
// day the calendar does not have is refused before saving.
class AbrechnungDatum : public messagetest::GetipptesDatum<Abrechnung>
{
protected:
    qint32 datumsNachricht(const char* variante) override { return nachricht(QString::fromUtf8(variante)); }
};

GETIPPTES_DATUM_TESTS(AbrechnungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    AbrechnungDatum,
    ::testing::Values(messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtREC_2", "SLLA16"},
        messagetest::Datumsbox {"txtGeburtsDatumAnzeige", "txtNAD_2", "SLLA16"}),
    messagetest::datumsboxName);

class Eingabefelder : public Abrechnung
{
protected:
    /// A new message of the variant.
    otherprov::SatzFormular* neu(const QString& variante)
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100089 -NT:") + variante);
        return satz(variante.back().isDigit() ? QStringLiteral("GN") : QString(variante.back()));
    }
    static QStringList segmentText(otherprov::SatzFormular* f) { return alsText(f->FormfelderAuslesen()); }
};

/// A date chosen in a picker goes into its display box and from there into the stored field;
/// before the form is set up a picker writes nothing.
TEST_F(Eingabefelder, KalenderSchreibenIhrAnzeigefeld)
{
    struct Fall
    {
        const char* variante;
        const char* kalender;
        const char* anzeige;
        const char* gespeichert;
    };
    for (const Fall& fall : {Fall {"SLLA14A", "dtpDatumsBox_4", "txtVerordnungszeitraumAnzeige", "txtZHI_2"},
             Fall {"SLLA14B", "dtpDatumsBox_3", "txtBehandlungsbeginAnzeige", "txtZHE_9"},
             Fall {"SLLA14C", "dtpDatumsBox_0", "txtDatumHausbesuchAnzeige", "txtESK_0"},
             Fall {"SLLA14D", "dtpDatumsBox_1", "txtBescheinigungsdatumAnzeige", "txtZHH_2"},
             Fall {"SLLA16E", "dtpDatumsBox_0", "txtLeistungsdatumAnzeige", "txtEKT_5"},
             Fall {"SLLA18F", "dtpDatumsBox_3", "txtAnordnungsDatumAnzeige", "txtZHB_7"},
             Fall {"SLLA16", "dtpDatumsBox_3", "txtVerordnungsDatumAnzeige", "txtZUV_1"},
             Fall {"SLLA14O", "dtpDatumsBox_6", "txtBeginnDatumAnzeige", "txtERS_0"},
             Fall {"SLLA16P", "dtpDatumsBox_2", "txtBeginnDatumAnzeigeIBP", "txtIBP_1"},
             Fall {"SLLA14Q", "dtpDatumsBox_1", "txtEHPDatumEndeAnzeige", "txtEHP_6"},
             Fall {"SLLA19R", "dtpDatumsBox_2", "txtGenehmigungsDatumAnzeige", "txtSKZ_1"},
             Fall {"SLLA19S", "dtpDatumsBox_1", "txtDatumBisAnzeigeEMP", "txtEMP_8"}}) {
        SCOPED_TRACE(fall.variante);
        otherprov::SatzFormular* f = neu(QString::fromUtf8(fall.variante));
        ASSERT_TRUE(f);
        auto* kalender = f->findChild<platform::ui::DatePicker*>(QString::fromUtf8(fall.kalender));
        ASSERT_TRUE(kalender);
        EXPECT_FALSE(kalender->isHidden());
        f->Initialisiert = false;
        kalender->setDate(QDate(2024, 3, 4));
        EXPECT_EQ(f->text(QString::fromUtf8(fall.anzeige)), QString());
        f->Initialisiert = true;
        kalender->setDate(QDate(2024, 3, 5));
        EXPECT_EQ(f->text(QString::fromUtf8(fall.anzeige)), QStringLiteral("05.03.2024"));
        EXPECT_EQ(f->text(QString::fromUtf8(fall.gespeichert)), QStringLiteral("20240305"));
        // A date loaded into the box is where the picker opens.
        f->setzen(QString::fromUtf8(fall.anzeige), QStringLiteral("17.11.2023"));
        EXPECT_EQ(kalender->date(), QDate(2023, 11, 17));
        EXPECT_EQ(f->text(QString::fromUtf8(fall.anzeige)), QStringLiteral("17.11.2023"));
        this->schließen();
    }
}

/// A picker is shown and hidden with its display box (the start of treatment of form B only
/// from version 10).
TEST_F(Eingabefelder, KalenderFolgtSeinemAnzeigefeld)
{
    for (const auto& [variante, sichtbar] : {std::pair {"SLLA08B", false}, std::pair {"SLLA14B", true}}) {
        otherprov::SatzFormular* b = neu(QString::fromUtf8(variante));
        ASSERT_TRUE(b);
        auto* box = b->findChild<QWidget*>(QStringLiteral("txtBehandlungsbeginAnzeige"));
        auto* kalender = b->findChild<QWidget*>(QStringLiteral("dtpDatumsBox_3"));
        ASSERT_TRUE(box && kalender);
        EXPECT_EQ(!box->isHidden(), sichtbar) << variante;
        EXPECT_EQ(!kalender->isHidden(), sichtbar) << variante;
        this->schließen();
    }
}

/// Enter in a date box expands the shorthand; in a time box it writes the current time, except
/// where a form says otherwise ("Uhrzeit Beginn" of O reads the shorthand as a time, S's times
/// and B's start of treatment keep what was typed).
TEST_F(Eingabefelder, EingabetasteJeFeld)
{
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd. MM. yyyy"));
    const QString jetzt = QStringLiteral("jetzt");
    struct Fall
    {
        const char* variante;
        const char* box;
        const char* eingabe;
        QString erwartet;
    };
    for (const Fall& fall : {Fall {"SLLA14A", "txtLeistungsDatumAnzeige", "T", heute},
             Fall {"SLLA14A", "txtUhrzeitAnzeige", "8:5", jetzt},
             Fall {"SLLA14B", "txtLeistungsDatumAnzeige", "T", heute},
             Fall {"SLLA14B", "txtBehandlungsbeginAnzeige", "T", QStringLiteral("T")},
             Fall {"SLLA14O", "txtBginnLeistungAnzeige", "T", heute},
             Fall {"SLLA14O", "txtUhrzeitBeginnAnzeige", "8:05", QStringLiteral("08:05")},
             Fall {"SLLA14O", "txtUhrzeitEndeAnzeige", "8:5", jetzt},
             Fall {"SLLA19S", "txtDatumVonAnzeigeEMP", "T", heute},
             Fall {"SLLA19S", "txtUhrzeitVon", "8:5", QStringLiteral("8:5")},
             Fall {"SLLA19S", "txtUhrzeitBis", "8:5", QStringLiteral("8:5")}}) {
        SCOPED_TRACE(std::string(fall.variante) + " " + fall.box);
        otherprov::SatzFormular* f = neu(QString::fromUtf8(fall.variante));
        ASSERT_TRUE(f);
        platform::ui::TextBox* box = f->feld(QString::fromUtf8(fall.box));
        ASSERT_TRUE(box);
        box->setText(QString::fromUtf8(fall.eingabe));
        const QString vorher = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        int enter = platform::ui::KeyCode::Return;
        box->raiseKeyPress(enter);
        const QString nachher = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        if (fall.erwartet == jetzt)
            EXPECT_TRUE(box->Text() == vorher || box->Text() == nachher) << box->Text().toStdString();
        else
            EXPECT_EQ(box->Text(), fall.erwartet);
        this->schließen();
    }
}

/// The billing-code list of E and GN is 5000 twips wide while open and gets its width back
/// when the combo loses the focus.
TEST_F(Eingabefelder, AbrechnungscodeBreiterWährendOffen)
{
    for (const char* variante : {"SLLA16E", "SLLA16"}) {
        SCOPED_TRACE(variante);
        otherprov::SatzFormular* f = neu(QString::fromUtf8(variante));
        ASSERT_TRUE(f);
        platform::ui::ComboBox* code = f->liste(QStringLiteral("cmbAbrechnungsCode"));
        ASSERT_TRUE(code);
        const int breite = code->Width();
        ASSERT_LT(breite, 5000);
        code->showPopup();
        code->hidePopup();
        EXPECT_EQ(code->width(), platform::ui::twipsToPixelsX(5000));
        // Opened again, the remembered width stays the one from before.
        code->showPopup();
        code->hidePopup();
        Q_EMIT code->LostFocus();
        EXPECT_EQ(code->Width(), breite);
        this->schließen();
    }
}

/// Form GN: a tariff combo marked for an error passes its colour to the special tariff when it
/// gets the focus; an unmarked one leaves it alone.
TEST_F(Eingabefelder, MarkierterTarifMarktDenSondertarif)
{
    namespace D = framework::dialog::kalVORITesDialog;
    otherprov::SatzFormular* gn = neu(QStringLiteral("SLLA16"));
    ASSERT_TRUE(gn);
    platform::ui::ComboBox* tarif = gn->liste(QStringLiteral("cmbTarifKennzeichen"));
    platform::ui::TextBox* sonder = gn->feld(QStringLiteral("txtSonderTarif"));
    ASSERT_TRUE(tarif && sonder);
    const platform::ui::OleColor normal = sonder->BackColor();
    tarif->setBackColor(0xC0FFC0);
    Q_EMIT tarif->GotFocus();
    EXPECT_EQ(sonder->BackColor(), normal);
    tarif->setBackColor(D::FarbeFehlerhaft);
    Q_EMIT tarif->GotFocus();
    EXPECT_EQ(sonder->BackColor(), D::FarbeFehlerhaft);
}

/// Form GN opened for a change marks the message changed and starts with empty entry fields.
TEST_F(Eingabefelder, SonstigeÖffnenMarktDieNachrichtVerändert)
{
    öffnen(nachricht(QStringLiteral("SLLA16")));
    otherprov::SatzFormular* gn = satz(QStringLiteral("GN"));
    ASSERT_TRUE(gn);
    EXPECT_FALSE(gn->findChild<QWidget*>(QStringLiteral("fraENF"))->isEnabled());
    N::Kopf.NachrichtStatus = QStringLiteral("F");
    gn->setzen(QStringLiteral("txtENF_3"), QStringLiteral("0815"));
    gn->setzen(QStringLiteral("txtZUZ_1"), QStringLiteral("12,00"));
    gn->ObjektÖffnen();
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    EXPECT_EQ(gn->text(QStringLiteral("txtENF_3")), QString());
    EXPECT_EQ(gn->text(QStringLiteral("txtZUZ_1")), QString());
    EXPECT_TRUE(gn->findChild<QWidget*>(QStringLiteral("fraENF"))->isEnabled());
}

/// A text of blanks only goes out as typed in R and S; the other forms count a text once
/// trimmed.
TEST_F(Eingabefelder, TexteAusLeerzeichen)
{
    for (const auto& [variante, spalte, geschrieben] :
        {std::tuple {"SLLA19R", 8, true}, std::tuple {"SLLA19S", 12, true}, std::tuple {"SLLA14Q", 8, false}}) {
        SCOPED_TRACE(variante);
        const QString v = QString::fromUtf8(variante);
        öffnen(nachricht(v));
        otherprov::SatzFormular* f = satz(QString(v.back()));
        ASSERT_TRUE(f);
        f->Positionen()->setTextMatrix(1, spalte, QStringLiteral("  "));
        const QStringList text = segmentText(f);
        EXPECT_EQ(text.contains(QStringLiteral("6TXT|TXT|  ")), geschrieben) << text.join('\n').toStdString();
        this->schließen();
    }
}

} // namespace abrtest
