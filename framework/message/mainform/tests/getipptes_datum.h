// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A date typed into a date box of a message form, key by key as the clerk types it: a whole
// date is kept whole, stored in the message's format and shown again when the message is opened
// anew; a day the calendar does not have is refused with the form's German question before
// saving, and nothing of it is stored.

#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/werte.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/mainform/tests/schluessel_namen.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace messagetest
{

/// One date box of a form: the box the clerk types into and the box whose text the message
/// stores ("JJJJMMTT"); both the same box where the form stores what it shows.
struct Datumsbox
{
    const char* anzeige;
    const char* gespeichert;
    /// The message to open: the form fixture's demo message of this type code.
    const char* kennung;
    /// The tab the box lies on (-1: the form has no tabs or the box lies outside them).
    int reiter = -1;
    /// A box of a list entry: the list whose first entry a double click opens into the entry's
    /// boxes, and the button that takes the entry into its list again (the message stores an
    /// entry only once it is taken into its list).
    const char* liste = nullptr;
    const char* übernehmen = nullptr;
};

/// A row as the test's output names it: display box and type code.
inline void PrintTo(const Datumsbox& d, std::ostream* os)
{
    *os << d.anzeige << " " << d.kennung;
}

/// The case's name in the test's output: the display box with every character that is no ASCII
/// letter or digit as "_".
inline std::string datumsboxName(const ::testing::TestParamInfo<Datumsbox>& info)
{
    std::string n;
    for (const char c : std::string(info.param.anzeige) + "_" + info.param.kennung)
        n += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return n;
}

/// How often `wert` stands as a whole value of the stored segments (as alsZeilen lists them).
inline int wertAnzahl(const platform::automation::Variant& segmente, const std::string& wert)
{
    std::vector<std::string> zeilen;
    alsZeilen(segmente, zeilen);
    return int(std::count(zeilen.begin(), zeilen.end(), wert));
}

template <class Basis> class GetipptesDatum : public Basis, public ::testing::WithParamInterface<Datumsbox>
{
protected:
    /// The demo message of the type code that the form fixture opens.
    virtual qint32 datumsNachricht(const char* kennung) = 0;
    /// The question before saving a date that is no date, as the form asks it.
    virtual QString ungültigesDatumFrage() const { return QStringLiteral("Kein gültiges Datum: "); }

    platform::ui::TextBox* box(const char* name) const
    {
        return this->form ? this->form->template findChild<platform::ui::TextBox*>(QString::fromUtf8(name)) : nullptr;
    }
    /// Opens the message of the row in mode Ändern with the row's tab shown.
    qint32 zumÄndernÖffnen()
    {
        const qint32 nummer = datumsNachricht(GetParam().kennung);
        EXPECT_GT(nummer, 0) << GetParam().kennung;
        if (nummer <= 0)
            return 0;
        this->öffnen(nummer);
        if (!this->form)
            return 0;
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        if (GetParam().reiter >= 0)
            if (auto* r = this->form->template findChild<platform::ui::TabControl*>())
                r->setTab(GetParam().reiter);
        QCoreApplication::processEvents();
        eintragÖffnen();
        return nummer;
    }
    /// For a box of a list entry: the list's first entry opened into its boxes.
    void eintragÖffnen()
    {
        if (!GetParam().liste)
            return;
        auto* liste = this->form->template findChild<platform::ui::Grid*>(QString::fromUtf8(GetParam().liste));
        ASSERT_TRUE(liste && liste->Rows() > liste->FixedRows()) << GetParam().liste;
        liste->setRow(liste->FixedRows());
        liste->setCol(liste->FixedCols());
        Q_EMIT liste->DblClick();
        QCoreApplication::processEvents();
    }
    /// The answer to a question a form asks of its own when an entry is taken into its list
    /// (the invoice: whether to take the new total); none by default.
    virtual std::optional<qint32> übernehmenAntwort(const QString&) const { return std::nullopt; }
    /// For a box of a list entry: the entry taken into its list by its button; the questions
    /// `übernehmenAntwort` answers are not kept among the boxes seen.
    void eintragÜbernehmen()
    {
        if (!GetParam().übernehmen)
            return;
        auto* knopf
            = this->form->template findChild<platform::ui::CommandButton*>(QString::fromUtf8(GetParam().übernehmen));
        ASSERT_TRUE(knopf && knopf->isEnabled() && aufDerFormGezeigt(this->form, knopf)) << GetParam().übernehmen;
        const auto vorher = this->vorabAntwort;
        QStringList beantwortet;
        this->vorabAntwort = [this, vorher, &beantwortet](const QString& text) -> std::optional<qint32> {
            if (const auto a = übernehmenAntwort(text)) {
                beantwortet << text;
                return a;
            }
            return vorher ? vorher(text) : std::nullopt;
        };
        knopf->click();
        QCoreApplication::processEvents();
        this->vorabAntwort = vorher;
        for (const QString& text : beantwortet)
            this->meldungen.removeOne(text);
    }
    /// "29.12.2026" typed key by key into the row's box, saved without the check and opened
    /// again: the box kept all ten characters, the message stores 20261229, and the form opened
    /// anew shows that day.
    void ganzesDatumBleibt()
    {
        const qint32 nummer = zumÄndernÖffnen();
        platform::ui::TextBox* anzeige = box(GetParam().anzeige);
        ASSERT_TRUE(anzeige && box(GetParam().gespeichert)) << GetParam().anzeige;
        ASSERT_TRUE(aufDerFormGezeigt(this->form, anzeige) && anzeige->isEnabled() && !anzeige->Locked())
            << GetParam().anzeige << " is not open to typing: shown " << aufDerFormGezeigt(this->form, anzeige)
            << ", enabled " << anzeige->isEnabled() << ", locked " << anzeige->Locked();
        const bool schonGespeichert = box(GetParam().gespeichert)->Text() == QLatin1String("20261229");
        const int vorher = wertAnzahl(this->gelesen(nummer, "Segmente"), "20261229");
        this->meldungen.clear();
        tippen(anzeige, QStringLiteral("29.12.2026"));
        QCoreApplication::processEvents();
        EXPECT_EQ(anzeige->Text().toStdString(), "29.12.2026") << "typed, the box keeps the whole date";
        EXPECT_EQ(box(GetParam().gespeichert)->Text().toStdString(), "20261229");
        EXPECT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join(u'|').toStdString();
        eintragÜbernehmen();
        EXPECT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join(u'|').toStdString();
        this->antworten = this->speichernOhnePrüfung();
        this->ui->cmdNeu->click();
        EXPECT_EQ(
            framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen)
            << "not saved: " << this->meldungen.join(u'|').toStdString();
        EXPECT_EQ(wertAnzahl(this->gelesen(nummer, "Segmente"), "20261229"), vorher + (schonGespeichert ? 0 : 1))
            << "the message stores the day typed as JJJJMMTT";
        this->antworten = {framework::dialog::Antwort::Ja};
        this->schließen();
        this->form = nullptr;
        this->öffnen(nummer);
        ASSERT_TRUE(box(GetParam().anzeige));
        eintragÖffnen();
        EXPECT_EQ(box(GetParam().gespeichert)->Text().toStdString(), "20261229");
        const QString gezeigt = box(GetParam().anzeige)->Text();
        EXPECT_TRUE(gezeigt == QStringLiteral("29.12.2026")
            || gezeigt
                == framework::dialog::kalVORITesDialog::DatumAnzeigeFormatieren(
                    QStringLiteral("20261229"), QStringLiteral("JJJJMMTT")))
            << gezeigt.toStdString();
    }
    /// "31.02.2026" typed key by key into the row's box: the box keeps it as typed, the save is
    /// refused with the form's question naming the date (answered No), the form stays in Ändern
    /// and the stored message is unchanged.
    void ungültigesDatumWirdAbgewiesen()
    {
        const qint32 nummer = zumÄndernÖffnen();
        platform::ui::TextBox* anzeige = box(GetParam().anzeige);
        ASSERT_TRUE(anzeige && box(GetParam().gespeichert)) << GetParam().anzeige;
        std::vector<std::string> vorher, nachher;
        alsZeilen(this->gelesen(nummer, "Segmente"), vorher);
        this->meldungen.clear();
        tippen(anzeige, QStringLiteral("31.02.2026"));
        QCoreApplication::processEvents();
        ASSERT_TRUE(aufDerFormGezeigt(this->form, anzeige) && anzeige->isEnabled() && !anzeige->Locked())
            << GetParam().anzeige << " is not open to typing: shown " << aufDerFormGezeigt(this->form, anzeige)
            << ", enabled " << anzeige->isEnabled() << ", locked " << anzeige->Locked();
        EXPECT_EQ(anzeige->Text().toStdString(), "31.02.2026");
        EXPECT_NE(box(GetParam().gespeichert)->Text(), QStringLiteral("20260303")) << "no other day is made of it";
        EXPECT_NE(box(GetParam().gespeichert)->Text(), QStringLiteral("20260228")) << "no other day is made of it";
        const QString frageAnfang = ungültigesDatumFrage();
        // The form's own questions about an entry taken into its list are answered as when the
        // entry's button is clicked, also where the save takes an entry left in its boxes.
        this->vorabAntwort = [this, frageAnfang](const QString& text) -> std::optional<qint32> {
            if (text.startsWith(frageAnfang))
                return framework::dialog::Antwort::Nein;
            return übernehmenAntwort(text);
        };
        if (GetParam().übernehmen) {
            // A list entry is asked about when it is taken into its list; answered No, the
            // entry stays in its boxes, where the check before saving finds it again.
            eintragÜbernehmen();
            QStringList beimÜbernehmen;
            for (const QString& m : this->meldungen)
                if (m.startsWith(frageAnfang))
                    beimÜbernehmen << m;
            ASSERT_EQ(beimÜbernehmen.size(), 1) << this->meldungen.join(u'|').toStdString();
            EXPECT_TRUE(beimÜbernehmen.front().contains(QStringLiteral("31.02.2026")))
                << beimÜbernehmen.front().toStdString();
            EXPECT_EQ(anzeige->Text().toStdString(), "31.02.2026") << "the entry stays in its boxes";
            this->meldungen.clear();
        }
        this->antworten = this->speichernOhnePrüfung();
        this->ui->cmdNeu->click();
        this->vorabAntwort = {};
        this->antworten.clear();
        QStringList gefragt;
        for (const QString& m : this->meldungen)
            if (m.startsWith(frageAnfang))
                gefragt << m;
        // A list entry still in its boxes may be asked about once more when the save takes the
        // entries left in their boxes.
        if (GetParam().übernehmen)
            ASSERT_GE(gefragt.size(), 1) << this->meldungen.join(u'|').toStdString();
        else
            ASSERT_EQ(gefragt.size(), 1) << this->meldungen.join(u'|').toStdString();
        for (const QString& frage : gefragt) {
            EXPECT_TRUE(frage.contains(QStringLiteral("31.02.2026"))) << frage.toStdString();
            EXPECT_FALSE(frage.contains(QStringLiteral("txt"))) << "no control's name: " << frage.toStdString();
        }
        EXPECT_NE(
            framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen)
            << "the save is refused";
        alsZeilen(this->gelesen(nummer, "Segmente"), nachher);
        EXPECT_EQ(nachher, vorher) << "nothing of the refused save is stored";
        this->antworten = {framework::dialog::Antwort::Ja};
        this->schließen();
        this->form = nullptr;
    }
};

} // namespace messagetest

/// The two tests of a form's date boxes for `Suite`, a GetipptesDatum of the form's fixture: each
/// box keeps a whole date typed into it, and a day the calendar does not have is refused.
#define GETIPPTES_DATUM_TESTS(Suite)                                                                                   \
    TEST_P(Suite, GanzesDatumBleibt)                                                                                   \
    {                                                                                                                  \
        ganzesDatumBleibt();                                                                                           \
    }                                                                                                                  \
    TEST_P(Suite, UngültigesDatumWirdAbgewiesen)                                                                       \
    {                                                                                                                  \
        ungültigesDatumWirdAbgewiesen();                                                                               \
    }
