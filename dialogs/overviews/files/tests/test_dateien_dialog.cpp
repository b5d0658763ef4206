// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog headless through its form against the stand-in and its demo:
// each build, the search, the record page of the demo's states and the single-file actions.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/vorab_lesen.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/client_konfig_quelle.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/server/datenbank.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/csv_leser.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

namespace Antwort = framework::dialog::Antwort;

template <const char* Wort> class Bau : public dateien::frmDialog
{
public:
    Bau()
        : frmDialog(QString::fromUtf8(Wort))
    { }
};
constexpr char Krankenkasse[] = "Krankenkasse";
constexpr char Krankenhaus[] = "Krankenhaus";
constexpr char Rehaklinik[] = "Rehaklinik";

template <class F>
class DateienTest : public messagetest::AufPostgres<programmbasis::test::DialogTest<F, Ui::frmDialog>>
{
protected:
    using Basis = messagetest::AufPostgres<programmbasis::test::DialogTest<F, Ui::frmDialog>>;
    void SetUp() override
    {
        Basis::SetUp();
        // The message list's client rights are those of this test's user, not the last test's.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        Basis::optionenAnpassen(o);
    }
    void öffnen(const QString& parameter = {}, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        this->starten(benutzer, parameter);
    }
    static QString wert(const QString& sql, const QVariantList& werte = {})
    {
        return Basis::abfrage(sql, werte).value(0).toString();
    }
    static QString datei(const char* name)
    {
        return wert(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = ?"),
            {QString::fromUtf8(name)});
    }
    /// A field of a partner file record.
    static QString dateiFeld(const QString& nr, const char* name)
    {
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(name)
                + QStringLiteral("\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {nr.toLongLong()});
    }
    static QString status(const QString& nr)
    {
        return wert(
            QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {nr.toLongLong()});
    }
    /// The entries of the selection list.
    QStringList treffer() const
    {
        QStringList l;
        for (int i = 0; i < this->ui->comKennung->ListCount(); ++i)
            l << this->ui->comKennung->List(i);
        return l;
    }
    void wählen(int i)
    {
        this->ui->comKennung->setListIndex(i);
        this->form->comKennung_Click();
    }
    /// The texts of the message tab's rows (the message states and invoice kinds among them).
    QString nachrichtenTexte()
    {
        this->ui->sstObjekt->setTab(5);
        QStringList zeilen;
        for (int r = 1; r < this->ui->grdNachrichten->Rows(); ++r) {
            QStringList zellen;
            for (int c = 0; c < this->ui->grdNachrichten->Cols(); ++c)
                zellen << this->ui->grdNachrichten->TextMatrix(r, c);
            zeilen << zellen.join(QLatin1Char('|'));
        }
        this->ui->sstObjekt->setTab(0);
        return zeilen.join(QLatin1Char('\n'));
    }
    /// The page of file `nr` after a start that asks as it goes, and after one whose start's
    /// thread asked the load's reads ahead (here this thread: the stand-in serves in this
    /// process); `beantwortet` gets the answers the second start's load took.
    std::pair<QStringList, QStringList> mitUndOhneVorab(
        const QString& nr, const QString& bauwort, int& beantwortet, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        namespace D = framework::dialog::kalVORITesDialog;
        const auto stand = [this] {
            wählen(0);
            return QStringList {this->ui->txtNummer->Text(),
                this->ui->txtVerwaltung_0->Text(),
                this->ui->txtStatusVerarbeitung->Text(),
                this->ui->lblAnzeige_49->Caption(),
                this->ui->cmdQuittieren->Caption(),
                QString::number(this->ui->cmdQuittieren->isVisibleTo(this->form)),
                QString::number(this->ui->cmdNeu->isEnabled()),
                this->ui->txtVorgabe->Text(),
                nachrichtenTexte()};
        };
        öffnen(nr, benutzer);
        if (!this->form || treffer().size() != 1)
            return {};
        const QStringList ohne = stand();
        const QString befehlszeile = D::Befehlszeile, programm = D::ProgrammName;
        this->schließen();
        this->form = nullptr;
        dialogtest::LocalSession::abmelden();
        D::ZustandZurücksetzen();
        D::ProgrammName = programm;
        // The message list reads its key directories anew, here from the load's call asked ahead.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::Befehlszeile = befehlszeile;
        dialogtest::LocalSession::registrieren(benutzer);
        dateien::BauwortVorgeben(bauwort);
        D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
        dateien::BauwortVorgeben(QString());
        this->form = new F();
        platform::ui::Load(this->form);
        this->ui = this->form->ui.get();
        beantwortet = platform::automation::answersahead::answered();
        return {ohne, stand()};
    }
    /// Column 1 of every row of a query.
    static QStringList spalte(const QString& sql, const QVariantList& werte = {})
    {
        QSqlQuery q = Basis::abfrage(sql, werte); // on its first row
        QStringList l;
        for (; q.isValid(); q.next())
            l << q.value(0).toString();
        return l;
    }
    static QStringList einträge(const platform::ui::ComboBox* box, int ab = 0)
    {
        QStringList l;
        for (int i = ab; i < box->ListCount(); ++i)
            l << box->List(i);
        return l;
    }
    /// Starts the form anew for `benutzer`, as a new program would.
    void neuÖffnen(const QString& benutzer, const QString& parameter = {})
    {
        namespace D = framework::dialog::kalVORITesDialog;
        if (this->form)
            this->schließen();
        this->form = nullptr;
        const QString befehlszeile = D::Befehlszeile, programm = D::ProgrammName;
        dialogtest::LocalSession::abmelden();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        // The process keeps its program's name, so that its next start is not taken for the test
        // program, which beside another test of it running would find itself started.
        D::ProgrammName = programm;
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        D::Befehlszeile
            = befehlszeile.left(befehlszeile.indexOf(QStringLiteral(" -P:"))); // without the last start's parameter
        öffnen(parameter, benutzer);
    }
    /// Two hospitals, each sending through another group: {hospital 1, hospital 2, group 1, group 2}.
    QStringList zweiMandantenZweierGruppen()
    {
        const QStringList häuser
            = spalte(QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" WHERE \"Nummer\" > 0 ORDER BY \"Nummer\""));
        const QStringList gruppen = spalte(
            QStringLiteral("SELECT \"Nummer\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" > 0 ORDER BY \"IK\""));
        if (häuser.size() < 2 || gruppen.size() < 2)
            return {};
        for (int i = 0; i < 2; ++i)
            Basis::abfrage(
                QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = ?"),
                {gruppen[i].toLongLong(), häuser[i].toLongLong()});
        return {häuser[0], häuser[1], gruppen[0], gruppen[1]};
    }
    static QString gruppenEintrag(const QString& nummer)
    {
        return wert(
            QStringLiteral(
                "SELECT \"IK\" || '; ' || COALESCE(\"Name\", '') FROM \"KrankenhausGruppe\" WHERE \"Nummer\" = ?"),
            {nummer.toLongLong()});
    }
    static QString gruppenIK(const QString& nummer)
    {
        return wert(
            QStringLiteral("SELECT \"IK\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" = ?"), {nummer.toLongLong()});
    }
    /// The hospitals' entries for a condition on the table, sorted.
    static QStringList häuser(const QString& bedingung, const QVariantList& werte = {})
    {
        QStringList l = spalte(
            QStringLiteral("SELECT \"IK\" || '; ' || COALESCE(\"Name\", '') FROM \"Krankenhaus\" ") + bedingung, werte);
        l.sort();
        return l;
    }
    /// The client box, the hospital box and the search for each kind of client right, at an
    /// installation of the user area `bereich`.
    void mandantenJeRecht(const QString& bereich)
    {
        const QStringList m = zweiMandantenZweierGruppen();
        ASSERT_EQ(m.size(), 4) << "the demo has two hospitals and two groups";
        const bool kk = bereich == QLatin1String("KK");
        const QStringList alleGruppen
            = spalte(QStringLiteral("SELECT \"IK\" || '; ' || COALESCE(\"Name\", '') FROM \"KrankenhausGruppe\" WHERE "
                                    "\"Nummer\" > 0 ORDER BY \"IK\""));
        const QString g1 = gruppenIK(m[2]), g2 = gruppenIK(m[3]);
        const QString ersterAllerGruppen = kk ? QStringLiteral("<keine Auswahl>") : QStringLiteral("<alle Mandanten>");
        struct Fall
        {
            QString recht;
            QStringList mandanten; ///< the client box's entries
            QStringList häuser; ///< the hospital box's entries after "<Alle Krankenhäuser>", sorted
            QString enthält; ///< in the search condition
            QString nicht; ///< not in the search condition
            bool partnerKnöpfe;
        };
        const QString einHaus = QStringLiteral("WHERE \"Nummer\" = ") + m[0];
        const QStringList ohneGruppe = häuser(QStringLiteral("WHERE \"KrankenhausGruppeSendenKH\" = 0"));
        const QStringList alleMandanten = QStringList {ersterAllerGruppen} + alleGruppen;
        QList<Fall> fälle;
        for (const char* alle : {">ALL", "all"})
            fälle << Fall {QString::fromUtf8(alle),
                alleMandanten,
                kk ? ohneGruppe : häuser(QStringLiteral("WHERE \"Nummer\" > 0")),
                QString(),
                QStringLiteral("(EmpfängerIK "),
                true};
        if (kk) {
            fälle << Fall {QStringLiteral(">") + m[0],
                alleMandanten,
                häuser(einHaus),
                QString(),
                QStringLiteral("(EmpfängerIK "),
                false};
            fälle << Fall {QStringLiteral(">") + m[0] + QStringLiteral(";") + m[1],
                alleMandanten,
                häuser(QStringLiteral("WHERE \"Nummer\" IN (") + m[0] + QStringLiteral(", ") + m[1] + QLatin1Char(')')),
                QString(),
                QStringLiteral("(EmpfängerIK "),
                false};
            fälle << Fall {QString(), alleMandanten, ohneGruppe, QString(), QStringLiteral("(EmpfängerIK "), false};
        } else {
            fälle << Fall {QStringLiteral(">") + m[0],
                {gruppenEintrag(m[2])},
                häuser(einHaus),
                QStringLiteral("(EmpfängerIK = '") + g1 + QStringLiteral("' OR EigentümerIK = '") + g1
                    + QStringLiteral("')"),
                QStringLiteral("KeineBerechtigung"),
                false};
            fälle << Fall {QStringLiteral(">") + m[0] + QStringLiteral(";") + m[1],
                {QStringLiteral("<alle Mandanten des Benutzers>"), gruppenEintrag(m[2]), gruppenEintrag(m[3])},
                häuser(QStringLiteral("WHERE \"KrankenhausGruppeSendenKH\" IN (") + m[2] + QStringLiteral(", ") + m[3]
                    + QLatin1Char(')')),
                QStringLiteral("EigentümerIK IN ('") + g1 + QStringLiteral("', '") + g2 + QStringLiteral("')"),
                QStringLiteral("KeineBerechtigung"),
                false};
            // Client numbers that name no hospital leave the box empty, and nothing is found.
            fälle << Fall {
                QString(), {}, {}, QStringLiteral("(EmpfängerIK = 'x' OR EigentümerIK = 'x')"), QString(), false};
        }
        int bilder = 0;
        for (const Fall& f : fälle) {
            SCOPED_TRACE(("right '" + f.recht + "' at " + bereich).toStdString());
            Basis::abfrage(
                QStringLiteral(
                    "UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
                {f.recht});
            neuÖffnen(QStringLiteral("SACHBEARBEITER"));
            ASSERT_TRUE(this->form);
            const auto* ui = this->ui;
            EXPECT_EQ(einträge(ui->cmbKrankenhausGruppe).join('|').toStdString(), f.mandanten.join('|').toStdString());
            EXPECT_EQ(ui->cmbKrankenhausGruppe->ListIndex(), f.mandanten.isEmpty() ? -1 : 0);
            EXPECT_EQ(ui->cmbKrankenhaus->List(0), QStringLiteral("<Alle Krankenhäuser>"));
            QStringList h = einträge(ui->cmbKrankenhaus, 1);
            h.sort();
            EXPECT_EQ(h.join('|').toStdString(), f.häuser.join('|').toStdString());
            const QString vorgabe = ui->txtVorgabe->Text();
            EXPECT_TRUE(f.enthält.isEmpty() || vorgabe.contains(f.enthält)) << vorgabe.toStdString();
            EXPECT_TRUE(f.nicht.isEmpty() || !vorgabe.contains(f.nicht)) << vorgabe.toStdString();
            EXPECT_EQ(ui->cmdLogischerAbsenderÖffnen->isVisibleTo(this->form), f.partnerKnöpfe);
            this->bild(QStringLiteral("dateien_mandanten_") + bereich + QString::number(bilder++));
        }
    }
    /// The names of the files the selection list holds.
    QStringList gefundeneNamen()
    {
        QStringList namen;
        for (int i = 0; i < treffer().size(); ++i) {
            wählen(i);
            namen << this->ui->txtVerwaltung_1->Text();
        }
        namen.sort();
        return namen;
    }
    /// The client box, the hospital box and the files the first search finds, for all clients
    /// (ADMIN), for the clerk of client 1, for a clerk of the clients 1 and 2 and for one of both
    /// hospitals of the northern group, on the files of `tabelle`: a sending group's own files,
    /// the group as their owner, only for a user whose clients are all of the group's hospitals.
    void dateienJeMandant(const QString& tabelle)
    {
        const auto gruppeDes = [](const char* haus) {
            return wert(QStringLiteral("SELECT g.\"Nummer\" FROM \"KrankenhausGruppe\" g JOIN \"Krankenhaus\" h ON "
                                       "h.\"KrankenhausGruppeSendenKH\" = g.\"Nummer\" WHERE h.\"Nummer\" = ")
                + QString::fromUtf8(haus));
        };
        const QString nord = gruppeDes("1"), süd = gruppeDes("2");
        ASSERT_FALSE(nord.isEmpty());
        ASSERT_FALSE(süd.isEmpty());
        ASSERT_NE(nord, süd) << "the demo's first two hospitals send through different groups";
        const auto dateienDer = [&tabelle](const QStringList& gruppen) {
            QStringList iks;
            for (const QString& g : gruppen)
                iks << QLatin1Char('\'') + gruppenIK(g) + QLatin1Char('\'');
            const QString liste = QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
            QStringList l = spalte(QStringLiteral("SELECT \"Name\" FROM \"") + tabelle
                + QStringLiteral("\" WHERE \"EigentümerIK\" IN ") + liste + QStringLiteral(" OR \"EmpfängerIK\" IN ")
                + liste);
            l.sort();
            return l;
        };
        const QStringList alleGruppen
            = spalte(QStringLiteral("SELECT \"IK\" || '; ' || COALESCE(\"Name\", '') FROM \"KrankenhausGruppe\" WHERE "
                                    "\"Nummer\" > 0 ORDER BY \"IK\""));
        struct Fall
        {
            const char* benutzer;
            const char* recht; ///< written to the user first unless empty
            QStringList mandanten;
            QStringList häuser; ///< after "<Alle Krankenhäuser>", sorted
            QStringList dateien; ///< found exactly, unless `alle`
            bool alle = false; ///< every file of both groups among others
        };
        // The northern group sends for hospitals 1 and 3, the southern one for 2 and 4: its files
        // hold another client's data for a clerk of one of them.
        const Fall fälle[] = {{"ADMIN",
                                  "",
                                  QStringList {QStringLiteral("<alle Mandanten>")} + alleGruppen,
                                  häuser(QStringLiteral("WHERE \"Nummer\" > 0")),
                                  {},
                                  true},
            {"SACHBEARBEITER", "", {gruppenEintrag(nord)}, häuser(QStringLiteral("WHERE \"Nummer\" = 1")), {}},
            {"AUSKUNFT", "", {gruppenEintrag(nord)}, häuser(QStringLiteral("WHERE \"Nummer\" = 1")), {}},
            {"SACHBEARBEITER",
                ">1>2",
                {QStringLiteral("<alle Mandanten des Benutzers>"), gruppenEintrag(nord), gruppenEintrag(süd)},
                häuser(QStringLiteral("WHERE \"KrankenhausGruppeSendenKH\" IN (") + nord + QStringLiteral(", ") + süd
                    + QLatin1Char(')')),
                {}},
            {"SACHBEARBEITER",
                ">1>3",
                {gruppenEintrag(nord)},
                häuser(QStringLiteral("WHERE \"Nummer\" IN (1, 3)")),
                dateienDer({nord})}};
        for (const Fall& f : fälle) {
            SCOPED_TRACE(std::string(f.benutzer) + ' ' + f.recht);
            if (*f.recht)
                Basis::abfrage(
                    QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = ?"),
                    {QString::fromUtf8(f.recht), QString::fromUtf8(f.benutzer)});
            neuÖffnen(QString::fromUtf8(f.benutzer));
            ASSERT_TRUE(this->form);
            const auto* ui = this->ui;
            EXPECT_EQ(einträge(ui->cmbKrankenhausGruppe).join('|').toStdString(), f.mandanten.join('|').toStdString());
            EXPECT_EQ(ui->cmbKrankenhausGruppe->ListIndex(), 0);
            QStringList h = einträge(ui->cmbKrankenhaus, 1);
            h.sort();
            EXPECT_EQ(h.join('|').toStdString(), f.häuser.join('|').toStdString());
            const QStringList namen = gefundeneNamen();
            if (f.alle) {
                for (const QString& n : dateienDer({nord, süd}))
                    EXPECT_TRUE(namen.contains(n)) << n.toStdString() << ' ' << ui->txtVorgabe->Text().toStdString();
                EXPECT_GT(namen.size(), dateienDer({nord, süd}).size());
            } else {
                EXPECT_EQ(namen.join('|').toStdString(), f.dateien.join('|').toStdString())
                    << ui->txtVorgabe->Text().toStdString();
            }
            EXPECT_TRUE(this->meldungen.isEmpty()) << this->meldungen.join(QLatin1Char('\n')).toStdString();
            if (!namen.isEmpty())
                wählen(0);
            this->ui->sstObjekt->setTab(0);
            this->bild(QStringLiteral("dateien_je_mandant_") + tabelle + QLatin1Char('_')
                + QString::fromUtf8(f.benutzer) + QString::fromUtf8(f.recht).remove(QLatin1Char('>')));
        }
    }
};

using Kasse = DateienTest<Bau<Krankenkasse>>;
using Haus = DateienTest<Bau<Krankenhaus>>;
using Reha = DateienTest<Bau<Rehaklinik>>;

TEST_F(Kasse, StartetMitDenPartnerdateienUndSuchtNachNummer)
{
    const QString x = datei("EAUF0008");
    ASSERT_FALSE(x.isEmpty());
    öffnen(x);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Datei Krankenkasse im Tessaro Server");
    EXPECT_EQ(ui->lblAnzeige_90->Caption(), "Datei Krankenkasse");
    EXPECT_EQ(ui->mnuObjektAnlegen->text(), "Datei Krankenkasse &anlegen");
    EXPECT_FALSE(form->InhausModus());
    EXPECT_EQ(ui->txtVorgabeName->Text(), x);
    EXPECT_TRUE(ui->txtVorgabeBereitstellung_0->Text().isEmpty());
    ASSERT_EQ(treffer().size(), 1) << ui->txtVorgabe->Text().toStdString()
                                   << meldungen.join(QLatin1Char('\n')).toStdString();
    wählen(0);
    EXPECT_EQ(ui->txtNummer->Text(), x);
    EXPECT_EQ(ui->txtVerwaltung_0->Text(), "Empfangen");
    EXPECT_EQ(ui->txtStatusVerarbeitung->Text(), "X");
    EXPECT_EQ(ui->txtVerfahrenskennung->Text(), "EAUF0");
    EXPECT_EQ(ui->optVerschlüsselung->Value(), 1);
    EXPECT_TRUE(ui->cmdEinlesen->isEnabled());
    EXPECT_TRUE(ui->cmdVorprüfung->isEnabled());
    EXPECT_FALSE(ui->cmdVersenden->isEnabled());
    EXPECT_EQ(ui->lstProtokoll->ListCount(), 1);
    EXPECT_TRUE(
        ui->lstProtokoll->List(0).endsWith(QStringLiteral("  Einlesen - Datei konnte nicht entschlüsselt werden")))
        << ui->lstProtokoll->List(0).toStdString();

    // Einlesen of a file that could not be decrypted plans the decryption only.
    meldungen.clear();
    antworten = {Antwort::OK};
    ui->cmdEinlesen->click();
    EXPECT_EQ(meldungen, QStringList {"Die Datei wurde erneut für das Einlesen eingeplant"});
    EXPECT_EQ(status(x), "x");
}

TEST_F(Kasse, StartMitVorabGefragtenLesungenWieOhne)
{
    // The dialog object, its criteria, the trust centres, the status texts, the rights and the
    // acknowledging program asked on the start's thread fill the page as a start without them.
    // The file given by its number (the sent file, whose send job's state the page shows, and
    // whose partners are two IKs) is found and loaded as without: ADMIN may see every client.
    const QString nr = datei("TKH00101");
    ASSERT_EQ(dateiFeld(nr, "Richtung"), "S");
    int beantwortet = 0;
    const auto [ohne, mit] = mitUndOhneVorab(nr, QStringLiteral("Krankenkasse"), beantwortet);
    ASSERT_FALSE(ohne.isEmpty());
    ASSERT_FALSE(ohne.back().isEmpty()) << "the file's messages are listed";
    EXPECT_EQ(mit, ohne);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The 13 answers every start of this form has asked ahead (the installation values and rights,
    // clients, providers, dispatch-unit types, procedures, source systems), then the dialog
    // object with its criteria (2), the trust centres (2), the send jobs' object (1), the status
    // texts (2), the message list's three shared objects and key directories (4), the two rights
    // (2) and the acknowledging program (2); the search (its opening, list and close: 3), the
    // file's opening, end test, fields and number (4), its send job's state (1), its procedure
    // (1) and its partners' names (1). Nothing is left after the load; the message tab shows the
    // same rows.
    EXPECT_GE(beantwortet, 13 + 2 + 2 + 1 + 2 + 4 + 2 + 2 + 3 + 4 + 1 + 1 + 1) << beantwortet;
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(Kasse, StartEinesBeschraenktenSachbearbeitersWieOhne)
{
    // A clerk restricted to his clients searches with their IKs, which the form reads in its load:
    // his search and the file's load are not asked ahead, and his page is the same without. He
    // serves the hospital that owns the sent file. The message list's client rights of an earlier
    // test's start go first.
    const QString seine = datei("TKH00101");
    const QString haus = wert(
        QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" WHERE \"IK\" = ?"), {dateiFeld(seine, "EigentümerIK")});
    ASSERT_FALSE(haus.isEmpty());
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
        {QStringLiteral(">") + haus});
    framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    int beantwortetSachbearbeiter = 0;
    const auto [ohneSachbearbeiter, mitSachbearbeiter] = mitUndOhneVorab(
        seine, QStringLiteral("Krankenkasse"), beantwortetSachbearbeiter, QStringLiteral("SACHBEARBEITER"));
    ASSERT_FALSE(ohneSachbearbeiter.isEmpty()) << seine.toStdString();
    EXPECT_EQ(mitSachbearbeiter, ohneSachbearbeiter);
    EXPECT_TRUE(mitSachbearbeiter[7].contains(QStringLiteral("EigentümerIK IN"))) << mitSachbearbeiter[7].toStdString();
    // At most what such a start answers without its search (see above).
    EXPECT_LE(beantwortetSachbearbeiter, 13 + 2 + 2 + 1 + 2 + 4 + 2 + 2) << beantwortetSachbearbeiter;
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(Haus, StartMitVorabGefragtenLesungenWieOhne)
{
    // The in-house build: its dialog object is the in-house files' and no program acknowledges.
    abfrage(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'P' WHERE \"Kennung\" = 'INSTALLATION_NUTZART'"));
    const QString nr = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiInhausPartner\""));
    ASSERT_FALSE(nr.isEmpty());
    int beantwortet = 0;
    const auto [ohne, mit] = mitUndOhneVorab(nr, QStringLiteral("Krankenhaus"), beantwortet);
    ASSERT_FALSE(ohne.isEmpty());
    EXPECT_EQ(mit, ohne);
    EXPECT_TRUE(form->InhausModus());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_GE(beantwortet, 13 + 2 + 2 + 2 + 4 + 2) << beantwortet;
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(Kasse, RichtungAusserSendenUndEmpfangenSteht)
{
    // A direction letter other than "S" or "E" is shown as it is stored.
    const QString x = datei("EAUF0008");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Richtung\" = 'Q' WHERE \"Nummer\" = ?"),
        {x.toLongLong()});
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    EXPECT_EQ(ui->txtVerwaltung_0->Text(), "Q");
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Kasse, SeiteJeStatusUndFreigaben)
{
    öffnen(QStringLiteral("(") + datei("TKH00101") + QStringLiteral(", ") + datei("EAUF0007") + QStringLiteral(", ")
        + datei("EAUF0009") + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ASSERT_EQ(treffer().size(), 3) << ui->txtVorgabe->Text().toStdString();
    // Newest first: the deleted, the waiting, the sent file.
    wählen(0);
    EXPECT_TRUE(ui->cmdWiederherstellen->isVisibleTo(form));
    EXPECT_TRUE(ui->lblStatus->isVisibleTo(form));
    wählen(1);
    EXPECT_EQ(ui->txtStatusVerarbeitung->Text(), "W :  wartet auf Versand");
    EXPECT_FALSE(ui->cmdDateiLückenBearbeiten->isHidden());
    EXPECT_FALSE(ui->cmdWiederherstellen->isVisibleTo(form));
    wählen(2);
    EXPECT_EQ(ui->txtVerwaltung_0->Text(), "Senden");
    EXPECT_TRUE(ui->cmdVersenden->isEnabled());
    EXPECT_TRUE(ui->cmdVerschlüsseln->isEnabled());
    EXPECT_FALSE(ui->cmdEinlesen->isEnabled());
    EXPECT_EQ(ui->sstObjekt->TabCaption(6), "&Fehler (2)");
    EXPECT_EQ(ui->lstProtokoll->List(ui->lstProtokoll->ListCount() - 1), QString(62, QLatin1Char('=')));
    EXPECT_EQ(ui->txtVerschlüsselungsart->Text(), "keine Zertifikate zugewiesen");
    EXPECT_EQ(ui->lblAnzeige_49->Caption(), "Kein offener Sendeauftrag");
    EXPECT_GT(form->Bindungen().size(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The message tab shows the file's messages.
    ui->sstObjekt->setTab(5);
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, form->Bindungen().size());
    bild(QStringLiteral("dateien_kasse_nachrichten"));
    // Beside each row its direction arrow whole, the widest one too ("<=>", a message between two
    // sides of the same kind): a strip of 18 pixels cut "--->".
    auto* pfeil = form->findChild<platform::ui::Label*>(QStringLiteral("lblNachrichtRichtung_0"));
    ASSERT_TRUE(pfeil && pfeil->isVisibleTo(form));
    pfeil->setCaption(QStringLiteral("<=>"));
    const QStringList befund = programmbasis::test::längsteInhalteBefund(form).filter(QStringLiteral("Richtung"));
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
    // A double click opens the message in the dialog of its type.
    ui->grdNachrichten->setRow(1);
    Q_EMIT ui->grdNachrichten->DblClick();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gestartet[0].first, 70); // the admission dialog

    // The CSV export keeps a formula as text and a separator inside its cell.
    EXPECT_EQ(ui->txtExportCSV->Text(), QStringLiteral("Datei Krankenkasse Nr") + ui->txtNummer->Text());
    ui->grdNachrichten->setTextMatrix(1, 2, QStringLiteral("=HYPERLINK(\"x\")"));
    ui->grdNachrichten->setTextMatrix(1, 3, QStringLiteral("a; b"));
    const QStringList csv = form->CsvZeilen();
    ASSERT_EQ(csv.size(), ui->grdNachrichten->Rows());
    // The quote stands directly after the ";", where CSV readers take it, with the blank inside.
    EXPECT_TRUE(csv[1].contains(QStringLiteral(";\" '=HYPERLINK(\"\"x\"\")\";\" a; b\";"))) << csv[1].toStdString();
    EXPECT_TRUE(csv[1].endsWith(QLatin1Char(';')));
    form->mnuSendeprotokoll_Click();
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, "Sendeprotokoll");
    // The error tab: a light beside each of the two error messages, none beyond.
    ui->sstObjekt->setTab(6);
    ASSERT_GT(form->ZeilenJeSeite(1), 2);
    EXPECT_TRUE(form->findChild<platform::ui::Shape*>(QStringLiteral("shpFehler_1"))->isVisibleTo(form));
    EXPECT_FALSE(form->findChild<platform::ui::Shape*>(QStringLiteral("shpFehler_2"))->isVisibleTo(form));
    bild(QStringLiteral("dateien_fehler"));
    ui->sstObjekt->setTab(2);
    bild(QStringLiteral("dateien_inhalt"));
    ui->sstObjekt->setTab(0);
    bild(QStringLiteral("dateien_kasse"));
}

TEST_F(Kasse, BearbeitetLoeschenWiederherstellenPhysisch)
{
    const QString e = datei("EAUF0010");
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    antworten = {Antwort::Ja};
    ui->cmdStatusOK->click();
    EXPECT_EQ(status(e), "B");
    EXPECT_EQ(ui->txtStatusVerarbeitung->Text(), "B: bearbeitet");
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Meldung\" FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektNr\" = ? "
                                  "ORDER BY \"Nummer\" DESC"),
                  {e.toLongLong()}),
        "Status 'E :  fehlerhaft' auf bearbeitet geändert von Benutzer:ADMIN");

    // Logical deletion, restore, then the physical one.
    antworten = {Antwort::Ja};
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    ui->cmdNeu->click();
    EXPECT_EQ(status(e), "L") << meldungen.join(QLatin1Char('\n')).toStdString();
    wählen(0);
    antworten = {Antwort::Ja};
    ui->cmdWiederherstellen->click();
    EXPECT_EQ(status(e), "B");
    // A deleted file is offered the physical deletion: then its record is gone.
    antworten = {Antwort::Ja};
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    ui->cmdNeu->click();
    ASSERT_EQ(status(e), "L");
    wählen(0);
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::Ja};
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
                  {e.toLongLong()}),
        "0");
}

// "Datei kopieren" copies the file's messages into a new in-house file, notes the copy on the
// file (after an empty line, the file had no notes) and offers the faulty file 'bearbeitet'.
TEST_F(Kasse, KopierenVermerktDieKopieUndBietetBearbeitetAn)
{
    const QString e = datei("TSL00102");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"StatusVerarbeitung\" = 'E', "
                           "\"HinweisZeilen\" = NULL WHERE \"Nummer\" = ?"),
        {e.toLongLong()});
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_FALSE(form->Bindungen().isEmpty());
    const QString vorher = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiInhausPartner\""));
    const qint64 nachrichten = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toLongLong();
    meldungen.clear();
    antworten = {Antwort::Ja};
    ui->cmdKopieren->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(meldungen.front(), QStringLiteral("Soll der Status bei der Datei auf 'bearbeitet' gesetzt werden?"));
    const QString neu = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiInhausPartner\""));
    ASSERT_GT(neu.toLongLong(), vorher.toLongLong());
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toLongLong(),
        nachrichten + form->Bindungen().size());
    const QStringList notiz
        = wert(QStringLiteral("SELECT \"HinweisZeilen\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {e.toLongLong()})
              .split(QLatin1Char('\n'));
    ASSERT_EQ(notiz.size(), 3) << notiz.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notiz[0].isEmpty());
    EXPECT_TRUE(notiz[1].startsWith(QStringLiteral("Es wurde eine Kopie dieser Datei angelegt. ")));
    EXPECT_EQ(notiz[2], QStringLiteral("Die Kopie befindet sich in Datei Krankenhaus Nr : ") + neu);
    EXPECT_TRUE(ui->imgNotizVorhanden->isVisibleTo(form));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("\r\n") + notiz[1] + QStringLiteral("\r\n") + notiz[2]);
    EXPECT_EQ(status(e), "B");
}

// The logical deletion removes the file's send jobs and sets file and messages to "L" with its
// log entry; the restore sets the file to "B" and its messages to "S".
TEST_F(Kasse, LoeschenUndWiederherstellenSetzenDieNachrichten)
{
    const QString e = datei("TSL00102");
    abfrage(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Objekt\", \"IKDAV\", "
                           "\"NameDV\", \"StatusVerarbeitung\") VALUES (9002, ?, '109900019', 'TSL00102', 'W')"),
        {e.toLongLong()});
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    const QList<qint32> gebunden = form->Bindungen();
    ASSERT_FALSE(gebunden.isEmpty());
    const QString vorher = ui->txtStatusVerarbeitung->Text();
    const auto nachrichtenStatus = [&gebunden] {
        QStringList l;
        for (qint32 n : gebunden)
            l << wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {n});
        return l;
    };
    antworten = {Antwort::Ja};
    ui->ToolObjekt->Buttons(QStringLiteral("Löschen"))->action()->trigger();
    ui->cmdNeu->click();
    EXPECT_EQ(status(e), "L") << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(nachrichtenStatus(), QStringList(gebunden.size(), QStringLiteral("L")));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Objekt\" = ?"),
                  {e.toLongLong()}),
        "0");
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Meldung\" FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektNr\" = ? "
                                  "ORDER BY \"Nummer\" DESC"),
                  {e.toLongLong()}),
        QStringLiteral("Status '") + vorher + QStringLiteral("' auf gelöscht geändert von Benutzer:ADMIN"));
    wählen(0);
    meldungen.clear();
    antworten = {Antwort::Ja};
    ui->cmdWiederherstellen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.front(),
        QStringLiteral("Möchten Sie die Datei ") + ui->comKennung->Text() + QStringLiteral(" wiederherstellen"));
    EXPECT_EQ(status(e), "B");
    EXPECT_EQ(nachrichtenStatus(), QStringList(gebunden.size(), QStringLiteral("S")));
}

// A double click in the protocol opens the log dialog at the line's moment (Yes) or the whole
// protocol as a text (No); "->" opens the file's directory, or says it is missing.
TEST_F(Kasse, ProtokollDoppelklickUndVerzeichnisKnopf)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_GT(ui->lstProtokoll->ListCount(), 0);
    ui->lstProtokoll->setListIndex(0);
    const QString zeile = ui->lstProtokoll->List(0);
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    const size_t vorher = gestartet.size();
    meldungen.clear();
    antworten = {Antwort::Ja};
    Q_EMIT ui->lstProtokoll->DblClick();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.front(),
        QStringLiteral("Möchten Sie den Protokoll-Dialog öffnen (Nein öffnet das Protokoll zur Datei im Texteditor)?"));
    ASSERT_EQ(gestartet.size(), vorher + 1);
    EXPECT_TRUE(gestartet.back().second.endsWith(QStringLiteral("-D") + zeile.left(18).trimmed()))
        << gestartet.back().second.toStdString();

    QStringList gezeigt;
    platform::os::setTextViewer([&](const QString&, const QString& t) { gezeigt << t; });
    antworten = {Antwort::Nein};
    Q_EMIT ui->lstProtokoll->DblClick();
    platform::os::setTextViewer({});
    ASSERT_EQ(gezeigt.size(), 1);
    QStringList alle;
    for (int i = 0; i < ui->lstProtokoll->ListCount(); ++i)
        alle << ui->lstProtokoll->List(i);
    EXPECT_EQ(gezeigt.front(), alle.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(gestartet.size(), vorher + 1);

    QStringList geöffnet;
    platform::os::setShellOpener([&](const QString& pfad) {
        geöffnet << pfad;
        return 33;
    });
    ui->txtVerwaltung_3->setText(m_ordner.path());
    ui->cmdExplorerÖffnen_0->click();
    ui->txtVerwaltung_3->setText(m_ordner.filePath(QStringLiteral("fehlt")));
    meldungen.clear();
    antworten = {Antwort::OK};
    ui->cmdExplorerÖffnen_0->click();
    platform::os::setShellOpener({});
    EXPECT_EQ(geöffnet, QStringList {m_ordner.path()});
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Verzeichnis nicht gefunden")});
}

// "Fälle neu aufbauen" builds every case of the file's messages anew after the question; Cancel
// changes nothing, and a user without the right to change messages is refused.
TEST_F(Kasse, FaelleNeuAufbauenNachFrage)
{
    const QString e = datei("TKH00101");
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    const QList<qint32> gebunden = form->Bindungen();
    ASSERT_FALSE(gebunden.isEmpty());
    QStringList nummern;
    for (qint32 n : gebunden)
        nummern << QString::number(n);
    const QString liste = nummern.join(QLatin1Char(','));
    const auto fälle = [&liste] {
        return wert(QStringLiteral("SELECT COUNT(DISTINCT \"FallNr\") FROM \"Nachricht\" WHERE \"FallNr\" > 0 AND "
                                   "\"Nummer\" IN (")
            + liste + QLatin1Char(')'));
    };
    const auto fallNummern = [&liste] {
        return wert(QStringLiteral("SELECT SUM(\"FallNr\") FROM \"Nachricht\" WHERE \"Nummer\" IN (") + liste
            + QLatin1Char(')'));
    };
    const QString anzahl = fälle();
    ASSERT_GT(anzahl.toInt(), 0);
    const QString vorher = fallNummern();
    auto* menü = form->findChild<QAction*>(QStringLiteral("mnuPrüfen"));
    ASSERT_TRUE(menü);
    EXPECT_EQ(menü->text(), QStringLiteral("Fälle neu aufbauen"));
    antworten = {Antwort::Abbrechen};
    meldungen.clear();
    EXPECT_EQ(form->mnuPrüfen_Click(), 0);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Diese Option löscht alle Informationen der Fälle und baut sie aus den Nachrichten neu auf.")});
    EXPECT_EQ(fallNummern(), vorher);
    antworten = {Antwort::OK};
    meldungen.clear();
    EXPECT_EQ(form->mnuPrüfen_Click(), anzahl.toInt()) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_NE(fallNummern(), vorher);
    EXPECT_EQ(fälle(), anzahl);
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n WHERE n.\"Nummer\" IN (") + liste
            + QStringLiteral(") AND n.\"FallNr\" > 0 AND NOT EXISTS (SELECT 1 FROM \"FallKH\" f WHERE f.\"Nummer\" = "
                             "n.\"FallNr\")")),
        "0");
}

// The row menu offers the cut-off entries only to a user who may plan orders.
TEST_F(Kasse, AbgrenzenImZeilenmenueNurMitTerminrecht)
{
    const QString e = datei("TKH00101");
    for (const char* benutzer : {"ADMIN", "AUSKUNFT"}) {
        öffnen(e, QString::fromUtf8(benutzer));
        ASSERT_TRUE(form);
        const bool admin = QByteArray(benutzer) == "ADMIN";
        for (int i : {2, 3}) {
            auto* eintrag = form->ZeilenMenü()->findChild<platform::ui::Label*>(
                platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), i));
            ASSERT_TRUE(eintrag) << i;
            EXPECT_EQ(!eintrag->isHidden(), admin) << benutzer << " " << i;
        }
        // The message entries stay for both.
        EXPECT_FALSE(
            form->findChild<platform::ui::Label*>(platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), 1))
                ->isHidden());
        schließen();
    }
}

TEST_F(Kasse, FaelleNeuAufbauenOhneRechtAbgewiesen)
{
    const QString e = datei("TKH00101");
    öffnen(e, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    if (treffer().isEmpty())
        GTEST_FAIL() << "AUSKUNFT findet die Datei nicht";
    wählen(0);
    ASSERT_FALSE(form->Bindungen().isEmpty());
    meldungen.clear();
    antworten = {Antwort::OK};
    EXPECT_EQ(form->mnuPrüfen_Click(), 0);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
}

TEST_F(Kasse, SendeauftraegeZumEmpfaengerAnzeigenUndLoeschen)
{
    const QString w = datei("EAUF0007");
    abfrage(
        QStringLiteral(
            "INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Objekt\", \"IKDAV\", \"NameDV\", "
            "\"StatusVerarbeitung\", \"PhysikalischerEmpfängerIK\", \"Transfernummer\") VALUES (9001, ?, '109900019', "
            "'TKH09001', 'W', '260100013', 77)"),
        {w.toLongLong()});
    öffnen(w);
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_EQ(form->SendeAufträge()->Rows(), 2);
    // Each of the ten fields under its own title, beside the row number.
    ASSERT_EQ(form->SendeAufträge()->Cols(), 11);
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(0, 0), "Nr");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(0, 1), "Nummer");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(0, 3), "Name Datei");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(0, 10), "Transfernummer");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(1, 1), "9001");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(1, 3), "TKH09001");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(1, 9), "260100013");
    EXPECT_EQ(form->SendeAufträge()->TextMatrix(1, 10), "77");
    form->SendeAufträge()->setRow(1);
    antworten = {Antwort::Ja};
    ui->cmdSendeAuftragLöschen->click();
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Nummer\" = 9001")), "0");
    bild(QStringLiteral("dateien_verarbeitung"));
}

TEST_F(Kasse, NotizenAlsZeilen)
{
    const QString e = datei("EAUF0010");
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    EXPECT_TRUE(ui->imgKeineNotiz->isVisibleTo(form));
    ui->txtHinweisText->setText(QStringLiteral("Rückfrage beim DAV\r\n\r\nzweite Zeile\r\n"));
    ui->cmdHinweisSpeichern->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"HinweisZeilen\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
                  {e.toLongLong()}),
        "Rückfrage beim DAV\n\nzweite Zeile");
    EXPECT_TRUE(ui->imgNotizVorhanden->isVisibleTo(form));
    wählen(0);
    EXPECT_EQ(ui->txtHinweisText->Text(), "Rückfrage beim DAV\r\n\r\nzweite Zeile");
    ui->txtHinweisText->setText(QStringLiteral("   "));
    ui->cmdHinweisSpeichern->click();
    EXPECT_TRUE(
        wert(QStringLiteral("SELECT \"HinweisZeilen\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {e.toLongLong()})
            .isEmpty());
    EXPECT_TRUE(ui->imgKeineNotiz->isVisibleTo(form));
}

// A right holding "ALL" (the demo's ADMIN has ">ALL") sees every client; the clerk of the
// clients 1 and 3, both hospitals of the northern group, gets the entry of that group and finds
// its files.
TEST_F(Kasse, RechtMitAllSiehtAlleMandanten)
{
    öffnen({}, QStringLiteral("ADMIN"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->cmbKrankenhausGruppe->List(0), QStringLiteral("<alle Mandanten>"));
    EXPECT_FALSE(ui->txtVorgabe->Text().contains(QStringLiteral("EigentümerIK IN")))
        << ui->txtVorgabe->Text().toStdString();
    const qsizetype alle = treffer().size();
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = '>1>3' WHERE \"Kennung\" = "
                           "'SACHBEARBEITER'"));
    öffnen({}, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->cmbKrankenhausGruppe->ListCount(), 1);
    EXPECT_GT(treffer().size(), 0);
    EXPECT_LT(treffer().size(), alle);
}

TEST_F(Kasse, FremderMandantBleibtVerborgenUndUnveraendert)
{
    // The received file belongs to a client the clerk does not serve: owned, sent and received
    // by it.
    const QString e = datei("EAUF0010");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"EigentümerIK\" = '999999999', \"AbsenderIK\" = "
                           "'999999999', \"EmpfängerIK\" = '999999999', \"PhysikalischerEmpfängerIK\" = '999999999' "
                           "WHERE \"Nummer\" = ?"),
        {e.toLongLong()});
    abfrage(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern;KrankenhausAnzeigen' "
                       "WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    öffnen(e, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(treffer().isEmpty()) << treffer().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(status(e), "E");
}

TEST_F(Kasse, PartnerKnoepfeOeffnenDieDialogeDerPartner)
{
    // The sent file names a paper acceptance office; its physical receiver is left empty.
    const QString gesendet = datei("TKH00101");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"PapierAnnahmestelle\" = '101000015', "
                           "\"PhysikalischerEmpfängerIK\" = '' WHERE \"Nummer\" = ?"),
        {gesendet.toLongLong()});
    // The received file came from an insurer through its data centre, each partner an IK of its own.
    const QString empfangen = datei("EAUF0007");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"AbsenderIK\" = '660100011', "
                           "\"EmpfängerIK\" = '101000015', \"PhysikalischerEmpfängerIK\" = '260100021' "
                           "WHERE \"Nummer\" = ?"),
        {empfangen.toLongLong()});
    öffnen(QStringLiteral("(") + gesendet + QStringLiteral(", ") + empfangen + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ASSERT_EQ(treffer().size(), 2);
    // ADMIN may see all clients: the five buttons stand beside their boxes.
    platform::ui::CommandButton* const knöpfe[] = {ui->cmdLogischerAbsenderÖffnen,
        ui->cmdPhysikalischerAbsender,
        ui->cmdLogischerEmpfänger,
        ui->cmdPhysikalischerEmpfänger,
        ui->cmdPapierAnnahmestelle};
    for (platform::ui::CommandButton* k : knöpfe) {
        EXPECT_TRUE(k->isVisibleTo(form)) << k->objectName().toStdString();
        EXPECT_EQ(k->Caption(), QStringLiteral("->"));
    }
    // Per file: the program each button starts, -1 for none (an empty IK). The hospital's
    // sent file goes from its group through its data centre to the insurer's acceptance office;
    // a received file the other way round.
    struct Fall
    {
        const char* name;
        bool senden;
        qint32 programm[5];
    };
    const Fall fälle[] = {
        {"TKH00101", true, {27, 26, 33, -1, 34}},
        {"EAUF0007", false, {33, 31, 27, 26, -1}},
    };
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    for (const Fall& f : fälle) {
        wählen(treffer().indexOf(
            treffer().filter(QStringLiteral("; ") + QString::fromUtf8(f.name)).value(0, QStringLiteral("?"))));
        ASSERT_EQ(ui->txtVerwaltung_1->Text(), QString::fromUtf8(f.name));
        ASSERT_EQ(ui->txtVerwaltung_0->Text(), f.senden ? "Senden" : "Empfangen");
        const QString iks[] = {ui->txtEigentümerIK->Text(),
            ui->txtAbsenderIK->Text(),
            ui->txtEmpfängerIK->Text(),
            ui->txtPhysikalischerEmpfängerIK->Text(),
            ui->txtPapierAnnahmestelle->Text()};
        for (int i = 0; i < 5; ++i) {
            const size_t vorher = gestartet.size();
            knöpfe[i]->click();
            if (f.programm[i] < 0) {
                EXPECT_EQ(gestartet.size(), vorher) << f.name << " " << i;
                continue;
            }
            ASSERT_EQ(gestartet.size(), vorher + 1) << f.name << " " << i << meldungen.join('|').toStdString();
            EXPECT_EQ(gestartet.back().first, f.programm[i]) << f.name << " " << i;
            EXPECT_TRUE(gestartet.back().second.endsWith(QStringLiteral("-P:-N") + iks[i]))
                << f.name << " " << i << " " << gestartet.back().second.toStdString();
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    ui->sstObjekt->setTab(0);
    for (const QString& befund : platform::ui::FensterPrüfen(form))
        EXPECT_FALSE(befund.contains(QStringLiteral("lblAnzeige_5")) || befund.contains(QStringLiteral("Öffnen"))
            || befund.contains(QStringLiteral("cmdP")) || befund.contains(QStringLiteral("cmdL")))
            << befund.toStdString();
    bild(QStringLiteral("dateien_partnerknoepfe"));
}

TEST_F(Kasse, XmlValidierungGutUndFehlerhaft)
{
    öffnen(datei("TKH00101"));
    ASSERT_TRUE(form);
    wählen(0);
    QString bericht;
    platform::ui::setTextHandler([&bericht](const QString&, const QString& t) { bericht = t; });
    // Without the schema folder the validation is refused.
    framework::dialog::kalVORITesDialog::ClntKonfig->setzen(
        QStringLiteral("InstallationsVerzeichnis"), platform::automation::Variant(m_ordner.path()));
    antworten = {Antwort::OK};
    form->mnuXMLValidierung_Click();
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("XMLValidierung nur auf den Server möglich!\r\n\r\nVerzeichnis nicht vorhanden: ")
            + form->SchemaOrdner());
    ASSERT_TRUE(QDir().mkpath(form->SchemaOrdner()));
    const auto schreiben = [](const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreiben(form->SchemaOrdner() + QStringLiteral("ereh.xsd"),
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:ereh" elementFormDefault="qualified">
             <xs:element name="Satz"><xs:complexType><xs:sequence><xs:element name="IK" type="xs:int"/></xs:sequence></xs:complexType></xs:element>
           </xs:schema>)");
    schreiben(form->SchemaOrdner() + QStringLiteral("liste.xsd"),
        R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:liste" elementFormDefault="qualified">
             <xs:element name="Liste"><xs:complexType><xs:sequence><xs:element name="IK" type="xs:int" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
           </xs:schema>)");
    schreiben(m_ordner.filePath(QStringLiteral("gut.xml")), R"(<Satz xmlns="urn:ereh"><IK>260100013</IK></Satz>)");
    schreiben(m_ordner.filePath(QStringLiteral("falsch.xml")), R"(<Satz xmlns="urn:ereh"><IK>AB</IK></Satz>)");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->XMLValidierung(m_ordner.filePath(QStringLiteral("gut.xml")), form->SchemaOrdner());
    EXPECT_EQ(meldungen, QStringList {"XMLValidierung ohne Fehler."});
    form->XMLValidierung(m_ordner.filePath(QStringLiteral("falsch.xml")), form->SchemaOrdner());
    EXPECT_TRUE(bericht.startsWith(QLatin1String("Anzahl Fehler: 1\r\n\r\n[1] Reason\r\n"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QLatin1String("[1] XPath\r\n/*/*\r\n"))) << bericht.toStdString();
    // The report stays small: the findings the check keeps, then how many more; the beginning
    // of the document, then how much of it is left out.
    QByteArray viele = R"(<Liste xmlns="urn:liste">)";
    for (int i = 0; i < 6000; ++i)
        viele += i % 4 == 0 ? "<IK>AB</IK>\n" : "<IK>260100013</IK>\n";
    viele += "</Liste>";
    schreiben(m_ordner.filePath(QStringLiteral("viele.xml")), viele);
    bericht.clear();
    form->XMLValidierung(m_ordner.filePath(QStringLiteral("viele.xml")), form->SchemaOrdner());
    EXPECT_TRUE(bericht.startsWith(QLatin1String("Anzahl Fehler: 1500\r\n"))) << bericht.left(200).toStdString();
    EXPECT_TRUE(bericht.contains(QLatin1String("[1000] Reason")));
    EXPECT_FALSE(bericht.contains(QLatin1String("[1001] Reason")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("[...] 500 weitere Fehler sind nicht aufgeführt.")));
    EXPECT_TRUE(bericht.contains(QStringLiteral(" weitere Bytes des Dokuments von ") + QString::number(viele.size())
        + QStringLiteral(" sind nicht aufgeführt.")));
    EXPECT_LT(bericht.size(), 300000);
    // The file's own texts are EDIFACT: each is reported, none is lost.
    bericht.clear();
    form->mnuXMLValidierung_Click();
    EXPECT_TRUE(bericht.startsWith(QLatin1String("Anzahl Fehler: "))) << bericht.toStdString();
}

TEST_F(Kasse, LetzteDateienUnterDemZaehlerDerDateinummern)
{
    // The demo's ranges "DIP" and "DKP" count the last file number of their tables.
    const auto zähler = [](const char* kennung) {
        return wert(QStringLiteral("SELECT \"Zähler\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = ?"),
            {QString::fromLatin1(kennung)});
    };
    EXPECT_EQ(zähler("DKP"), wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiKommunikationsPartner\"")));
    EXPECT_EQ(zähler("DIP"), wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiInhausPartner\"")));
    öffnen();
    ASSERT_TRUE(form);
    ui->cmdLetzteDateien->click();
    EXPECT_TRUE(ui->txtVorgabe->Text().contains(QStringLiteral("Nummer > "))) << ui->txtVorgabe->Text().toStdString();
    EXPECT_FALSE(treffer().isEmpty()) << ui->txtVorgabe->Text().toStdString();
}

TEST_F(Kasse, ZeilenmenueSchrittAbgrenzenUndFormular)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const int letzte = ui->grdNachrichten->Rows() - 1;
    ASSERT_GT(letzte, 1);
    // The right mouse button over the grid opens the menu; "<--" on row 1 goes to the last row.
    QMouseEvent rechts(QEvent::MouseButtonPress,
        QPointF(40, 30),
        ui->grdNachrichten->viewport()->mapToGlobal(QPointF(40, 30)),
        Qt::RightButton,
        Qt::RightButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(ui->grdNachrichten->viewport(), &rechts);
    ASSERT_TRUE(form->ZeilenMenü()->isVisibleTo(form));
    // Moving with the right button held takes the row under the pointer along, the menu stays open.
    auto* g = ui->grdNachrichten;
    ASSERT_GE(letzte, 3);
    const int ziel = letzte - g->FixedRows();
    const QPointF unten(40, g->rowViewportPosition(ziel) + g->rowHeight(ziel) / 2);
    QMouseEvent ziehen(
        QEvent::MouseMove, unten, g->viewport()->mapToGlobal(unten), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &ziehen);
    EXPECT_EQ(g->Row(), letzte);
    EXPECT_EQ(g->ColSel(), g->Cols() - 1);
    EXPECT_TRUE(form->ZeilenMenü()->isVisibleTo(form));
    ui->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(4);
    EXPECT_EQ(ui->grdNachrichten->Row(), letzte);
    form->lblAuswahl_Click(5);
    EXPECT_EQ(ui->grdNachrichten->Row(), 1);
    EXPECT_TRUE(form->ZeilenMenü()->isVisibleTo(form));
    bild(QStringLiteral("dateien_zeilenmenue"));
    // A §302 message's cut-off is its insurer group's: one order of the §302 service.
    meldungen.clear();
    const int aufträge = wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).toInt();
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(2);
    EXPECT_FALSE(form->ZeilenMenü()->isVisibleTo(form));
    EXPECT_EQ(meldungen, QStringList {"Der Auftrag zum Abgrenzen für die Krankenkasse 107299005 wurde eingeplant."});
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).toInt(), aufträge + 1);
    // The message form of the row.
    form->lblAuswahl_Click(13);
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_FALSE(ausgaben.empty());
    EXPECT_EQ(ausgaben.back().first, "Nachrichtenformulare");
    EXPECT_EQ(platform::automation::toText(ausgaben.back().second.asArray().at(1)),
        QString::number(form->ÜbersichtsNummern().value(0)));
    // Another tab closes the menu.
    QCoreApplication::sendEvent(ui->grdNachrichten->viewport(), &rechts);
    ASSERT_TRUE(form->ZeilenMenü()->isVisibleTo(form));
    ui->sstObjekt->setTab(4);
    EXPECT_TRUE(form->ZeilenMenü()->isHidden());
}

// The row menu is built when it is first used; the caption a file's procedure gives its entry 10
// before that is the one it shows.
TEST_F(Kasse, ZeilenmenueErstBeimErstenGebrauchMitDemVorherGesetztenEintrag)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    EXPECT_FALSE(form->findChild<platform::ui::Frame*>(QStringLiteral("frmAuswahl")));
    ASSERT_EQ(ui->txtÜbertragung_8->Text(), QStringLiteral("§302 SGB V"));
    auto* menü = form->ZeilenMenü();
    ASSERT_TRUE(menü);
    EXPECT_EQ(menü->objectName(), QStringLiteral("frmAuswahl"));
    EXPECT_TRUE(menü->isHidden());
    auto* fall = menü->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_10"));
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->Caption(), QStringLiteral("Abrechnung öffnen"));
}

// "Nachrichtenformulare" prints the marked rows' messages, without a mark every row's.
TEST_F(Kasse, NachrichtenformulareDerMarkiertenOderAllerZeilen)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const QList<qint32> alle = form->ÜbersichtsNummern();
    ASSERT_GE(alle.size(), 3);
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    const auto gedruckt = [&ausgaben] {
        QList<qint32> l;
        const auto& liste = ausgaben.back().second.asArray();
        for (qint32 i = 1; i <= liste.upperBound(); ++i)
            l << qint32(platform::automation::toLong(liste.at(i)));
        return l;
    };
    ui->mnuNachrichtenFormulare->trigger();
    ASSERT_FALSE(ausgaben.empty());
    EXPECT_EQ(ausgaben.back().first, "Nachrichtenformulare");
    EXPECT_EQ(gedruckt(), alle);
    form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_0"))->setValue(1);
    form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_2"))->setValue(1);
    ui->mnuNachrichtenFormulare->trigger();
    EXPECT_EQ(gedruckt(), (QList<qint32> {alle[0], alle[2]}));
}

// "Nachrichtennummern" lists the overview's messages in brackets; a double click on the list
// opens the dispatch log on them with the file's procedure, the right button puts it away.
TEST_F(Kasse, NachrichtennummernOeffnenDasVersandprotokoll)
{
    const QString e = datei("TSL00102");
    öffnen(e);
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const QList<qint32> alle = form->ÜbersichtsNummern();
    ASSERT_FALSE(alle.isEmpty());
    QStringList nummern;
    for (qint32 n : alle)
        nummern << QString::number(n);
    ui->sstObjekt->setTab(0);
    auto* eintrag = form->findChild<QAction*>(QStringLiteral("mnuNachrichtennummern"));
    ASSERT_TRUE(eintrag);
    eintrag->trigger();
    auto* box = form->NachrichtenNummernBox();
    EXPECT_EQ(box->Text(), QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    EXPECT_TRUE(box->isVisibleTo(form));
    EXPECT_EQ(ui->sstObjekt->Tab(), 5);
    bild(QStringLiteral("dateien_nachrichtennummern"));
    const QString verfahren
        = wert(QStringLiteral("SELECT \"GesetzesVorlage\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {e.toLongLong()});
    ASSERT_GT(verfahren.toInt(), 0);
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    const size_t vorher = gestartet.size();
    Q_EMIT box->DblClick();
    ASSERT_EQ(gestartet.size(), vorher + 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(
        gestartet.back().second.endsWith(QStringLiteral("-P:-N") + box->Text() + QStringLiteral(" -GV") + verfahren))
        << gestartet.back().second.toStdString();
    QMouseEvent rechts(QEvent::MouseButtonPress,
        QPointF(4, 4),
        box->editor()->mapToGlobal(QPointF(4, 4)),
        Qt::RightButton,
        Qt::RightButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(box->editor(), &rechts);
    EXPECT_FALSE(box->isVisibleTo(form));
}

TEST_F(Kasse, ZeilenklickAnzahlWarnungUndExportRahmen)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    ASSERT_GT(ui->grdNachrichten->Rows(), 2);
    // A row click shows the row's number and info column, and the row's error lines.
    ui->grdNachrichten->setRow(2);
    Q_EMIT ui->grdNachrichten->Click();
    EXPECT_EQ(ui->txtInfotext->Text(), QStringLiteral("Nr.: 2 -> ") + ui->grdNachrichten->TextMatrix(2, 7));
    EXPECT_EQ(ui->txtFehlerZeile->Text(), form->FehlerZeilenText(2));
    // A stored count that differs from the file's message list puts the warning in front.
    const QString anzahl = QString::number(form->Bindungen().size());
    form->AnzahlNachrichtenPrüfen();
    EXPECT_FALSE(ui->txtInfotext->Text().startsWith(QLatin1String("***")));
    ui->txtAnzahlNachrichten->setText(QStringLiteral("999"));
    form->AnzahlNachrichtenPrüfen();
    EXPECT_EQ(ui->txtInfotext->Text(),
        QStringLiteral("***  Anzahl Nachrichten ( ") + anzahl
            + QStringLiteral(" )  weicht von der ursprünglichen Anzahl Nachrichten ( 999 ) ab.  ***\r\nNr.: 2 -> ")
            + ui->grdNachrichten->TextMatrix(2, 7));
    // "&Export" opens the export frame; "..." its folder chooser, whose folder is taken over.
    EXPECT_FALSE(ui->frmExport->isVisibleTo(form));
    form->cmdOptionen_Click(4);
    ASSERT_TRUE(ui->frmExport->isVisibleTo(form));
    bild(QStringLiteral("dateien_export"));
    ui->cmdPfadSuchen->click();
    ASSERT_TRUE(ui->frmExportVerzeichnis->isVisibleTo(form));
    form->ExportOrdner()->setPath(m_ordner.path());
    bild(QStringLiteral("dateien_export_ordner"));
    ui->cmdSucheÜbernehmen->click();
    EXPECT_FALSE(ui->frmExportVerzeichnis->isVisibleTo(form));
    EXPECT_EQ(ui->lblPfad->Caption(), m_ordner.path() + QLatin1Char('/'));
    ui->txtExportCSV->setText(QStringLiteral("uebersicht"));
    antworten = {Antwort::Ja, Antwort::OK};
    ui->cmdExportStarten->click();
    EXPECT_TRUE(QFile::exists(m_ordner.filePath(QStringLiteral("uebersicht.csv"))));
    EXPECT_FALSE(ui->frmExport->isVisibleTo(form));
    EXPECT_EQ(meldungen.value(meldungen.size() - 1), "Export abgeschlossen");
    // "&Abbrechen" closes the export frame.
    form->cmdOptionen_Click(4);
    ui->cmdSucheAbbrechen->click();
    EXPECT_FALSE(ui->frmExport->isVisibleTo(form));
}

// An export the user starts without choosing a folder goes to his documents folder, never into
// the program's folder.
TEST_F(Kasse, ExportOhneGewähltenOrdnerInDieDokumente)
{
    QTemporaryDir dokumente;
    testsupport::DokumentenOrdner ordner(dokumente.path());
    ASSERT_TRUE(ordner.bereit());
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    form->cmdOptionen_Click(4);
    ASSERT_TRUE(ui->frmExport->isVisibleTo(form));
    ui->txtExportCSV->setText(QStringLiteral("ohne_ordner"));
    antworten = {Antwort::Ja, Antwort::OK};
    ui->cmdExportStarten->click();
    EXPECT_EQ(meldungen.value(meldungen.size() - 1), "Export abgeschlossen");
    EXPECT_TRUE(QFile::exists(QDir(dokumente.path()).filePath(QStringLiteral("ohne_ordner.csv"))))
        << ui->lblPfad->Caption().toStdString();
    EXPECT_FALSE(
        QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ohne_ordner.csv"))));
}

TEST_F(Kasse, ExportInUtf8NamenUndVolleOrdner)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    ASSERT_GT(ui->grdNachrichten->Rows(), 2);
    // Every character as it stands, in UTF-8 with a byte-order mark.
    const QString text = QStringLiteral("Łódź 20 € – Œuvre");
    ui->grdNachrichten->setTextMatrix(1, 2, text);
    ui->lblPfad->setCaption(m_ordner.path() + QLatin1Char('/'));
    ui->txtExportCSV->setText(QStringLiteral("zeichen"));
    antworten = {Antwort::Ja, Antwort::OK};
    meldungen.clear();
    ui->cmdExportStarten->click();
    EXPECT_EQ(meldungen.value(meldungen.size() - 1), "Export abgeschlossen");
    QFile f(m_ordner.filePath(QStringLiteral("zeichen.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(inhalt.contains(text.toUtf8())) << inhalt.left(300).toStdString();

    // A CSV reader reads every cell as the grid shows it: separators, quotes and line breaks
    // inside a cell, a negative amount without any prefix.
    ui->grdNachrichten->setTextMatrix(1, 3, QStringLiteral("IK; Name"));
    ui->grdNachrichten->setTextMatrix(1, 4, QStringLiteral("sagt \"Hallo\""));
    ui->grdNachrichten->setTextMatrix(2, 2, QStringLiteral("Zeile 1\r\nZeile 2"));
    ui->grdNachrichten->setTextMatrix(2, 3, QStringLiteral("-2000,00"));
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK};
    ui->cmdExportStarten->click();
    ASSERT_EQ(meldungen.value(meldungen.size() - 1), "Export abgeschlossen") << meldungen.join('|').toStdString();
    const testsupport::CsvGelesen gelesen
        = testsupport::csvLesen(QString::fromUtf8(testsupport::export_faelle::lesen(f.fileName()).mid(3)));
    ASSERT_TRUE(gelesen.fehler.isEmpty()) << gelesen.fehler.toStdString();
    const QList<QStringList> zeilen = testsupport::ohneTrennerBlank(gelesen.zeilen);
    ASSERT_EQ(zeilen.size(), ui->grdNachrichten->Rows());
    for (int r = 0; r < ui->grdNachrichten->Rows(); ++r) {
        QStringList gezeigt;
        for (int c = 0; c < ui->grdNachrichten->Cols(); ++c)
            gezeigt << ui->grdNachrichten->TextMatrix(r, c);
        // Each line ends with ";": the reader finds one more, empty field.
        gezeigt << QString();
        EXPECT_EQ(zeilen[r], gezeigt) << "row " << r;
    }

    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        ui->lblPfad->setCaption(ordner + QLatin1Char('/'));
                                        ui->txtExportCSV->setText(name);
                                        ui->cmdExportStarten->click();
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

TEST_F(Kasse, GefundeneNachrichtenAlleOderVonBis)
{
    öffnen(datei("TKH00101"));
    ASSERT_TRUE(form);
    wählen(0);
    const QList<qint32> alle = form->Bindungen();
    ASSERT_EQ(alle.size(), 5);
    form->NachrichtengrenzeSetzen(3);
    ui->sstObjekt->setTab(5);
    ASSERT_TRUE(ui->frmTreffer->isVisibleTo(form));
    EXPECT_EQ(ui->lblTrefferText->Caption(), "5 Nachrichten");
    EXPECT_EQ(ui->txtTrefferVon->Text(), "1");
    EXPECT_EQ(ui->txtTrefferBis->Text(), "5");
    // "bis" below "von" swaps them; a negative "von" counts as its amount; "bis" stops at the count.
    ui->txtTrefferVon->setText(QStringLiteral("-4"));
    ui->txtTrefferBis->setText(QStringLiteral("2"));
    // While the overview fills, the button is disabled and the frame's progress bar runs.
    QList<bool> während;
    const auto beobachter = QObject::connect(ui->prgFortschritt, &QProgressBar::valueChanged, form, [&] {
        während << (ui->prgFortschritt->isVisibleTo(form) && !ui->cmdTreffer_1->isEnabled());
    });
    ui->cmdTreffer_1->click();
    QObject::disconnect(beobachter);
    ASSERT_FALSE(während.isEmpty());
    EXPECT_FALSE(während.contains(false));
    EXPECT_FALSE(ui->prgFortschritt->isVisibleTo(form));
    EXPECT_TRUE(ui->cmdTreffer_1->isEnabled());
    EXPECT_FALSE(ui->frmTreffer->isVisibleTo(form));
    EXPECT_EQ(form->Bindungen(), alle.mid(1, 3));
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, 3);
    // An invalid range asks; No leaves the grid as it was.
    ui->frmTreffer->setVisible(true);
    ui->txtTrefferBis->setText(QStringLiteral("x"));
    antworten = {Antwort::Nein};
    meldungen.clear();
    ui->cmdTreffer_1->click();
    EXPECT_EQ(meldungen, QStringList {"Ungültige Angabe 'von bis'. Sollen alle Nachrichten angezeigt werden?"});
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, 3);
    // Read again, the file shows all its messages.
    form->NachrichtengrenzeSetzen(50);
    wählen(0);
    ui->sstObjekt->setTab(0);
    ui->sstObjekt->setTab(5);
    EXPECT_EQ(ui->grdNachrichten->Rows() - 1, 5);
}

TEST_F(Kasse, AktualisierenLiestDieDateiUndIhreNachrichtenNeu)
{
    const QString x = datei("TSL00102");
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const auto zeilen = [this] { return form->ÜbersichtsZeilen().asArray(); };
    ASSERT_GE(zeilen().upperBound(), 2);
    form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_1"))->setValue(1);
    ASSERT_EQ(platform::automation::toLong(zeilen().at(2).asArray().at(13)), 1);
    ui->txtFehlerZeile->setText(QStringLiteral("alte Fehlerzeile"));
    // Meanwhile the server counts one message more for the file.
    const int anzahl = dateiFeld(x, "AnzahlNachrichten").toInt();
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"AnzahlNachrichten\" = ? WHERE \"Nummer\" = ?"),
        {anzahl + 1, x.toLongLong()});
    ui->cmdÜbersichtaktualisieren_0->Click();
    EXPECT_EQ(ui->txtAnzahlNachrichten->Text(), QString::number(anzahl + 1));
    // The overview is filled anew: the marks are the list's, the error line is empty.
    EXPECT_NE(platform::automation::toText(zeilen().at(2).asArray().at(13)), "1");
    EXPECT_TRUE(ui->txtFehlerZeile->Text().isEmpty());
    EXPECT_TRUE(ui->cmdÜbersichtaktualisieren_0->isEnabled());
    EXPECT_TRUE(ui->txtInfotext->Text().contains(QStringLiteral("weicht von der ursprünglichen Anzahl Nachrichten")));

    // The error tab's button reads the file again in the same way.
    ui->sstObjekt->setTab(6);
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"AnzahlNachrichten\" = ? WHERE \"Nummer\" = ?"),
        {anzahl, x.toLongLong()});
    ui->cmdÜbersichtaktualisieren_1->Click();
    EXPECT_EQ(ui->txtAnzahlNachrichten->Text(), QString::number(anzahl));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Kasse, SeiteMarkenFilterSortierenUndLoeschen)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const auto zeilen = [this] { return form->ÜbersichtsZeilen().asArray(); };
    const int n = zeilen().upperBound();
    ASSERT_GE(n, 3);
    // One light, arrow and mark box beside each row; the page is shorter than the grid's rows.
    for (int s = 0; s < form->ZeilenJeSeite(0); ++s) {
        auto* marke = form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_%1").arg(s));
        auto* licht = form->findChild<platform::ui::Shape*>(QStringLiteral("shpNachricht_%1").arg(s));
        ASSERT_TRUE(marke && licht);
        EXPECT_EQ(marke->isVisibleTo(form), s < n) << s;
        if (s < n) {
            EXPECT_EQ(licht->FillColor(), platform::automation::toLong(zeilen().at(s + 1).asArray().at(16))) << s;
        }
    }
    EXPECT_FALSE(form->SeitenLeiste(0)->isVisibleTo(form));
    // The page bar beside the grid stands upright in its strip.
    EXPECT_EQ(form->SeitenLeiste(0)->orientation(), Qt::Vertical);
    EXPECT_EQ(form->SeitenLeiste(0)->Orientation(), 1);
    // The pointer over a shown note icon opens the note frame of its row.
    bool notizGesehen = false;
    for (int s = 0; s < n && !notizGesehen; ++s) {
        auto* notiz = form->findChild<platform::ui::Label*>(QStringLiteral("imgNotizNachrichtVorhanden_%1").arg(s));
        if (!notiz->isVisibleTo(form))
            continue;
        QMouseEvent bewegt(QEvent::MouseMove,
            QPointF(2, 2),
            notiz->mapToGlobal(QPointF(2, 2)),
            Qt::NoButton,
            Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(notiz, &bewegt);
        auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmNotizNachricht"));
        ASSERT_TRUE(rahmen);
        EXPECT_TRUE(rahmen->isVisibleTo(form));
        EXPECT_EQ(rahmen->Caption(), QStringLiteral("Notiz zu Nachricht %1").arg(ui->grdNachrichten->TopRow() + s));
        rahmen->setVisible(false);
        notizGesehen = true;
    }
    EXPECT_TRUE(notizGesehen);
    // A mark box writes the mark into the row beside it.
    auto* marke1 = form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_1"));
    marke1->setValue(1);
    EXPECT_EQ(platform::automation::toLong(zeilen().at(2).asArray().at(13)), 1);

    // The type box: the file's types between "<keine Auswahl>" and "Alle"; a type flips its rows' marks.
    ASSERT_GE(ui->cmbAuswahlNachrichtenTypen->ListCount(), 3);
    EXPECT_EQ(ui->cmbAuswahlNachrichtenTypen->List(0), "<keine Auswahl>");
    EXPECT_EQ(ui->cmbAuswahlNachrichtenTypen->List(ui->cmbAuswahlNachrichtenTypen->ListCount() - 1), "Alle");
    const QString typ = ui->cmbAuswahlNachrichtenTypen->List(1);
    ui->cmbAuswahlNachrichtenTypen->setListIndex(1);
    for (int r = 1; r <= n; ++r) {
        const auto e = zeilen().at(r).asArray();
        const bool gleich = platform::automation::toText(e.at(4)) == typ;
        EXPECT_EQ(platform::automation::toText(e.at(13)) == "1", gleich != (r == 2)) << r;
    }
    ui->cmbAuswahlNachrichtenTypen->setListIndex(ui->cmbAuswahlNachrichtenTypen->ListCount() - 1);
    for (int r = 1; r <= n; ++r) {
        const bool gleich = platform::automation::toText(zeilen().at(r).asArray().at(4)) == typ;
        EXPECT_EQ(platform::automation::toText(zeilen().at(r).asArray().at(13)) == "1", gleich == (r == 2)) << r;
    }

    // The filter: the faulty rows, then (right button) the positive ones, each from all rows.
    int rot = 0, grün = 0;
    for (int r = 1; r <= n; ++r) {
        const auto f = platform::automation::toText(zeilen().at(r).asArray().at(16));
        rot += f == QLatin1String("255");
        grün += f == QLatin1String("65280");
    }
    ASSERT_GT(rot, 0);
    ASSERT_GT(grün, 0);
    auto* filter = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdOptionen_1"));
    ASSERT_TRUE(filter);
    form->cmdOptionen_Click(1);
    EXPECT_EQ(zeilen().upperBound(), rot);
    form->cmdOptionen_MouseDown(1, 2);
    EXPECT_EQ(filter->Caption(), "Positive");
    form->cmdOptionen_Click(1);
    EXPECT_EQ(zeilen().upperBound(), grün);
    // "Alle anzeigen" shows the whole file again.
    ui->cmdTreffer_0->click();
    ASSERT_EQ(zeilen().upperBound(), n);

    // Sorting by the date column orders the rows by its text; rows and grid stay together.
    ui->grdNachrichten->setCol(8);
    form->lblAuswahl_Click(12);
    QStringList daten;
    for (int r = 1; r <= n; ++r) {
        daten << ui->grdNachrichten->TextMatrix(r, 8);
        EXPECT_EQ(platform::automation::toText(zeilen().at(r).asArray().at(8)), ui->grdNachrichten->TextMatrix(r, 8));
    }
    QStringList sortiert = daten;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(daten, sortiert);

    // The bound file of a row's message opens in the other side's dialog, or the user is told.
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    const size_t vorher = gestartet.size();
    // The demo binds the message of row 2 to no file of the other side.
    meldungen.clear();
    ui->grdNachrichten->setRow(2);
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(9);
    EXPECT_EQ(meldungen, QStringList {"Keine zugehörige Datei gefunden"});
    EXPECT_EQ(gestartet.size(), vorher);

    // Deleting two marked messages of which one is cut off: one gets "L", one is counted.
    const auto nummer = [&](int r) { return platform::automation::toLong(zeilen().at(r).asArray().at(17)); };
    const qint32 a = nummer(1), b = nummer(2);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ?"), {b});
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'O' WHERE \"Nummer\" = ?"), {a});
    for (int s = 0; s < 2; ++s)
        form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_%1").arg(s))->setValue(1);
    antworten = {Antwort::Ja, Antwort::OK};
    meldungen.clear();
    form->lblAuswahl_Click(7);
    EXPECT_EQ(meldungen,
        (QStringList {
            "Sollen die markierten Nachrichten gelöscht werden?", "Anzahl abgerenzter Nachrichten nicht gelöscht: 1"}));
    const auto nachrichtStatus = [](qint32 nr) {
        return wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr});
    };
    EXPECT_EQ(nachrichtStatus(a), "L");
    EXPECT_EQ(nachrichtStatus(b), "S");
}

// Marked messages already deleted are deleted physically after the question: a No keeps the
// message and asks again at the next one, after a Yes the rest go without a question.
TEST_F(Kasse, MarkierteGeloeschteNachrichtenPhysischNachFrage)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    const auto zeilen = [this] { return form->ÜbersichtsZeilen().asArray(); };
    ASSERT_GE(zeilen().upperBound(), 3);
    QList<qint32> nummern;
    for (int r = 1; r <= 3; ++r) {
        nummern << qint32(platform::automation::toLong(zeilen().at(r).asArray().at(17)));
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"Nummer\" = ?"),
            {nummern.back()});
        form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkMarkierungNachrichten_%1").arg(r - 1))->setValue(1);
    }
    antworten = {Antwort::Ja, Antwort::Nein, Antwort::Ja};
    meldungen.clear();
    form->lblAuswahl_Click(7);
    const QString physisch = QStringLiteral("Sollen die Nachricht(en) physikalisch gelöscht werden?");
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Sollen die markierten Nachrichten gelöscht werden?"), physisch, physisch}));
    const auto da = [](qint32 nr) {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr});
    };
    EXPECT_EQ(da(nummern[0]), "1");
    EXPECT_EQ(da(nummern[1]), "0");
    EXPECT_EQ(da(nummern[2]), "0");
}

TEST_F(Kasse, AsvKasseAbgrenzenMitGruppeAlsWert)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    const QString nummer
        = wert(QStringLiteral("SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenZusatzASV\" z "
                              "ON z.\"NachrichtNr\" = n.\"Nummer\" WHERE n.\"NachrichtenKennung\" = "
                              "'ASVREC' AND z.\"KKGIK\" <> '' ORDER BY n.\"Nummer\""));
    ASSERT_FALSE(nummer.isEmpty());
    const QString variante = wert(
        QStringLiteral("SELECT \"NachrichtenKennung\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nummer.toLongLong()});
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    SafeArray zeile(0, 19);
    zeile(4) = Variant(variante);
    zeile(10) = Variant(QString());
    zeile(17) = Variant(nummer.toInt());
    // The order names the chosen client group by its bare IK; a text with a quote names none.
    ui->cmbKrankenhausGruppe->AddItem(QStringLiteral("260000017; Gruppe"));
    ui->cmbKrankenhausGruppe->setListIndex(ui->cmbKrankenhausGruppe->ListCount() - 1);
    ASSERT_EQ(form->KrankenhausGruppenIK(), "260000017");
    meldungen.clear();
    antworten = {Antwort::OK};
    ASSERT_TRUE(form->Abgrenzen(Variant(zeile), true));
    EXPECT_EQ(meldungen, QStringList {"Der Auftrag zum Abgrenzen für die Krankenkasse 109000093 wurde eingeplant."});
    const auto auftrag = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Auftrag"));
    const Variant parameter = platform::automation::callMethod(auftrag,
        QStringLiteral("FeldLesen"),
        {Variant("Parameter"), Variant(QStringLiteral("WHERE Nummer > 0 ORDER BY Nummer DESC"))});
    ASSERT_TRUE(parameter.isArray());
    const Variant p = parameter.asArray().at(1);
    EXPECT_EQ(platform::automation::toText(p.asArray().at(4)), "260000017");
    // Without a numeric client nothing selects the group.
    ui->cmbKrankenhausGruppe->AddItem(QStringLiteral("26000'017 OR 1=1"));
    ui->cmbKrankenhausGruppe->setListIndex(ui->cmbKrankenhausGruppe->ListCount() - 1);
    EXPECT_EQ(form->KrankenhausGruppenIK(), QString());
}

/// Element 5 of the REA segment of each message.
static QStringList reaElement5(const QStringList& nummern)
{
    using platform::automation::Variant;
    QStringList werte;
    for (const QString& k : nummern) {
        const auto o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::Args a;
        a.name(QStringLiteral("Nummer"), Variant(k.toInt()));
        a.name(QStringLiteral("Segmente"), Variant(), true);
        platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
        const Variant segmente = a.named.back().value;
        QString rea = QStringLiteral("<keins>");
        for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
            const Variant seg = segmente.asArray().at(i);
            if (seg.isArray() && seg.asArray().upperBound() >= 5
                && platform::automation::toText(seg.asArray().at(1)) == QLatin1String("REA"))
                rea = platform::automation::toText(seg.asArray().at(5));
        }
        werte << rea;
    }
    return werte;
}

TEST_F(Kasse, AsvDateiStorniertAlleNachrichten)
{
    // A partner file of the specialist outpatient care with two of the demo's ASV invoices.
    const QString x = datei("TSL00102");
    const QString typ
        = wert(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Name\" = 'DateiKK-ASV-TA2a'"));
    const QStringList asv = spalte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" "
                                                  "LIKE 'ASVREC%' ORDER BY \"Nummer\" LIMIT 2"));
    ASSERT_EQ(asv.size(), 2);
    ASSERT_FALSE(typ.isEmpty());
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"VersandEinheitsTyp\" = ?, \"GesetzesVorlage\" "
                           "= (SELECT \"GesetzesVorlage\" FROM \"VersandEinheitsTyp\" WHERE \"Nummer\" = ?) WHERE "
                           "\"Nummer\" = ?"),
        {typ.toLongLong(), typ.toLongLong(), x.toLongLong()});
    // The file's assignments of its first two messages name the ASV invoices, the others go.
    const QString alterTyp = QStringLiteral("(SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Tabelle\" = "
                                            "'DateiKommunikationsPartner')");
    abfrage(QStringLiteral("DELETE FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ? AND \"Position\" > 2 AND "
                           "\"VersandEinheitsTyp\" IN ")
            + alterTyp,
        {x.toLongLong()});
    for (int i = 0; i < 2; ++i)
        abfrage(
            QStringLiteral("UPDATE \"NachrichtenZuordnung\" SET \"Nachricht\" = ?, \"VersandEinheitsTyp\" = ? WHERE "
                           "\"DateiNr\" = ? AND \"Position\" = ? AND \"VersandEinheitsTyp\" IN ")
                + alterTyp,
            {asv[i].toLongLong(), typ.toLongLong(), x.toLongLong(), i + 1});
    const QString letzte = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
    const QString letzteDatei = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiInhausPartner\""));
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_FALSE(ui->cmdStorno->isHidden());
    EXPECT_EQ(ui->cmdStorno->Caption(), "Stornieren");
    for (int tab = 0; tab < ui->sstObjekt->Tabs(); ++tab) {
        ui->sstObjekt->setTab(tab);
        if (ui->cmdStorno->isVisibleTo(form))
            break;
    }
    bild(QStringLiteral("dateien_storno"));
    ui->sstObjekt->setTab(0);
    // No copies nothing.
    meldungen.clear();
    antworten = {Antwort::Nein};
    ui->cmdStorno->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sollen die alle Nachrichten Storniert werden?")});
    EXPECT_EQ(wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")), letzte);
    // Yes copies both into a new in-house file, each with the cancellation mark in its REA segment.
    meldungen.clear();
    antworten = {Antwort::Ja};
    ui->cmdStorno->click();
    EXPECT_EQ(meldungen.join('|').toStdString(), "Sollen die alle Nachrichten Storniert werden?");
    const QStringList kopien
        = spalte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Nummer\" > ? ORDER BY \"Nummer\""),
            {letzte.toLongLong()});
    EXPECT_EQ(reaElement5(kopien), (QStringList {QStringLiteral("1"), QStringLiteral("1")}));
    const QString neueDatei = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiInhausPartner\""));
    EXPECT_NE(neueDatei, letzteDatei);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ? AND "
                                  "\"VersandEinheitsTyp\" = (SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE "
                                  "\"Name\" = 'DateiKH-ASV-TA2a')"),
                  {neueDatei.toLongLong()}),
        "2");
    // The originals keep their invoice kind.
    EXPECT_EQ(reaElement5(asv), (QStringList {QStringLiteral("2"), QStringLiteral("2")}));
    // A file of another procedure offers no cancellation.
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"VersandEinheitsTyp\" = 3 WHERE \"Nummer\" = ?"),
        {x.toLongLong()});
    wählen(0);
    EXPECT_TRUE(ui->cmdStorno->isHidden());
}

TEST_F(Kasse, NachrichtengrenzeImRahmen)
{
    öffnen(datei("TSL00102"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(5);
    ui->mnuTrefferGrenze->trigger();
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
    auto* box = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"));
    ASSERT_TRUE(rahmen && box);
    EXPECT_TRUE(rahmen->isVisibleTo(form));
    EXPECT_EQ(box->Text(), QString::number(form->Nachrichtengrenze()));
    bild(QStringLiteral("dateien_nachrichtengrenze"));
    // 0 gives 15; a number is taken as it is.
    for (const auto& [eingabe, grenze] : {std::pair {"0", 15}, {"", 15}, {"abc", 15}, {"30", 30}}) {
        ui->mnuTrefferGrenze->trigger();
        box->setText(QString::fromUtf8(eingabe));
        form->cmdNachrichtenÜbersichtÜbernhemen_Click();
        EXPECT_EQ(form->Nachrichtengrenze(), grenze) << eingabe;
        EXPECT_EQ(ui->cmdTreffer_3->Caption(), QStringLiteral("Nachrichtengrenze (%1)").arg(grenze));
        EXPECT_EQ(ui->mnuTrefferGrenze->text(), ui->cmdTreffer_3->Caption());
        EXPECT_FALSE(rahmen->isVisibleTo(form));
    }
}

TEST(DateienTexte, KopfUndEndeInDenZeichenDerDatei)
{
    // The arrays as the server's DateiKopf and DateiEnde answer them: tag, file number, the
    // file's UNA, then its data elements as element texts.
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    const auto feld = [](const char* tag, const char* una, std::initializer_list<const char*> elemente) {
        std::vector<Variant> w {Variant(tag), Variant(1), Variant(una)};
        for (const char* e : elemente)
            w.emplace_back(QString::fromUtf8(e));
        return Variant(SafeArray::of(std::move(w)));
    };
    const struct
    {
        Variant hülle;
        const char* text;
    } fälle[] = {
        {feld("UNB", "UNA:+.? '", {"UNOC:3", "2601+00013", "101000015:ZZ", "260101:1200", "47'11"}),
            "UNB+UNOC:3+2601?+00013+101000015:ZZ+260101:1200+47?'11'"},
        {feld("UNB", "UNA!*,/ ~", {"UNOC:3", "a!b*c", "x?:y", "1:2:3"}), "UNB*UNOC!3*a/!b/*c*x:y*1!2!3~"},
        {feld("UNB", "", {"UNOC:3", "260100013"}), "UNB+UNOC:3+260100013'"},
        {feld("UNB", "UNA:+.? '", {}), ""},
        {feld("UNZ", "UNA:+.? '", {"1", "47'11"}), "UNZ+1+47?'11'"},
        {feld("UNZ", "UNA!*,/ ~", {"1", "4~7"}), "UNZ*1*4/~7~"},
    };
    for (const auto& f : fälle) {
        const bool kopf = platform::automation::toText(f.hülle.asArray().at(0)) == QLatin1String("UNB");
        EXPECT_EQ(kopf ? dateien::frmDialog::KopfText(f.hülle) : dateien::frmDialog::EndeText(f.hülle),
            QString::fromUtf8(f.text));
    }
    EXPECT_EQ(dateien::frmDialog::KopfText(Variant()), QString());
    EXPECT_EQ(dateien::frmDialog::EndeText(Variant()), QString());
}

TEST(DateienAnfordern, VarianteNachStichtag)
{
    EXPECT_EQ(dateien::FehlVariante(false, QDate(2023, 3, 31)), "FEHL15");
    EXPECT_EQ(dateien::FehlVariante(false, QDate(2023, 4, 1)), "FEHL16");
    EXPECT_EQ(dateien::FehlVariante(true, QDate(2023, 3, 31)), "PFEH15");
    EXPECT_EQ(dateien::FehlVariante(true, QDate(2024, 1, 1)), "PFEH16");
}

TEST_F(Kasse, SchnittstellenNebeneinanderMitKopfUndEnde)
{
    öffnen(datei("TKH00101"));
    ASSERT_TRUE(form);
    wählen(0);
    // Before the message tab was shown nothing is loaded and nothing happens.
    form->mnuSchnittstelle_Click();
    EXPECT_FALSE(ui->frmNachrichtenTexte->isVisibleTo(form));
    ui->sstObjekt->setTab(5);
    ASSERT_EQ(form->ÜbersichtsNummern(), form->Bindungen());
    form->mnuSchnittstelle_Click();
    ASSERT_TRUE(ui->frmNachrichtenTexte->isVisibleTo(form));
    const QString links = form->TexteExtern()->toPlainText();
    EXPECT_TRUE(links.startsWith(QLatin1String("UNB+UNO"))) << links.left(200).toStdString();
    EXPECT_TRUE(links.contains(QLatin1String("'----- NachrichtNr:1\n"))) << links.left(300).toStdString();
    EXPECT_TRUE(links.trimmed().endsWith(QLatin1Char('\''))) << links.right(100).toStdString();
    EXPECT_TRUE(links.contains(QLatin1String("UNZ+"))) << links.right(200).toStdString();
    bild(QStringLiteral("dateien_schnittstelle"));
    ui->cmdSchnittstellenformateSchliessen->click();
    EXPECT_FALSE(ui->frmNachrichtenTexte->isVisibleTo(form));
}

// The export folder chooser's lists, the interface texts' boxes, the send jobs' grid and the
// error list stand in the tab order where the form places them: the lists before the chooser's
// buttons, the boxes after their frame's close button, the grids before their buttons.
TEST_F(Kasse, RahmenlistenUndTextboxenStehenInDerTabFolgeDesFormulars)
{
    öffnen(datei("TKH00101"));
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(1);
    ui->sstObjekt->setTab(6);
    ui->sstObjekt->setTab(5);
    form->cmdOptionen_Click(4);
    ui->cmdPfadSuchen->click();
    ASSERT_TRUE(ui->frmExportVerzeichnis->isVisibleTo(form));
    form->mnuSchnittstelle_Click();
    ASSERT_TRUE(ui->frmNachrichtenTexte->isVisibleTo(form));
    // The names of the controls the tab key reaches, in the order it reaches them.
    QStringList folge;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            folge << w->objectName();
    const auto nach = [&folge](const char* name) {
        const qsizetype i = folge.indexOf(QString::fromUtf8(name));
        return i >= 0 && i + 1 < folge.size() ? folge[i + 1].toStdString() : std::string();
    };
    EXPECT_EQ(nach("drvExport"), "dirExport");
    EXPECT_EQ(nach("dirExport"), "cmdSucheÜbernehmen");
    EXPECT_EQ(nach("cmdSchnittstellenformateSchliessen"), "txtDateiKommunikationsPartner");
    EXPECT_EQ(nach("txtDateiKommunikationsPartner"), "txtDateiInhauspartner");
    EXPECT_EQ(nach("cmdTransfernummerNeuErmitteln"), "grdSendeAufträge");
    EXPECT_EQ(nach("grdSendeAufträge"), "cmdSendeAuftragAktualisieren");
    EXPECT_EQ(nach("txtDateiInhauspartner"), "grdFehler");
    EXPECT_EQ(nach("grdFehler"), "cmdÜbersichtaktualisieren_1");
}

TEST_F(Kasse, BegleitdokumenteEtikettenAuswahlUndDruckstatus)
{
    const QString a = datei("TKH00101"), b = datei("TSL00102"), c = datei("TPL00103");
    öffnen(QStringLiteral("(") + a + QStringLiteral(", ") + b + QStringLiteral(", ") + c + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ASSERT_EQ(treffer().size(), 3);
    ui->sstObjekt->setTab(7);
    ASSERT_EQ(ui->lstDruck->ListCount(), 3);
    EXPECT_EQ(ui->cmbStandardEtiketten302->List(0), "<keine Auswahl>");
    // "Etiketten" under "Dateien auswählen ohne:": the §302 and §105 files, not the §301 one.
    ui->cmdDateienOhne_2->click();
    EXPECT_EQ(ui->chkDruckTyp_2->Value(), 1);
    EXPECT_EQ(ui->chkDruckTyp_0->Value(), 0);
    QStringList gewählt;
    for (int i = 0; i < ui->lstDruck->ListCount(); ++i)
        if (ui->lstDruck->Selected(i))
            gewählt << ui->lstDruck->List(i).section(QStringLiteral("; "), 0, 0);
    EXPECT_EQ(gewählt.size(), 2) << gewählt.join(',').toStdString();
    EXPECT_FALSE(gewählt.contains(a));

    // Only the summary statement: the order goes to the server, no message.
    ui->chkDruckTyp_2->setValue(0);
    ui->chkDruckTyp_0->setValue(1);
    ui->cmbSeitepro->setListIndex(2);
    meldungen.clear();
    ui->cmdMasterDruck_0->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, "BegleitdokumenteDrucken");
    const auto& w = ausgaben[0].second.asArray();
    ASSERT_EQ(w.upperBound(), 15 + 2 + 2);
    EXPECT_EQ(platform::automation::toText(w.at(3)), QString());
    EXPECT_EQ(platform::automation::toText(w.at(5)), "Gesamtaufstellung");
    EXPECT_EQ(platform::automation::toText(w.at(6)), "Leistungserbringer");
    QStringList rest;
    for (int i = 16; i <= w.upperBound(); ++i)
        rest << platform::automation::toText(w.at(i));
    EXPECT_EQ(rest, (QStringList {"DKP:" + gewählt[0], "DKP:" + gewählt[1], "Muster:DATEI", "Benutzer:ADMIN"}));
    // "Aktuelle Datei" without a file, then with one and without storing the print status.
    antworten = {Antwort::OK};
    ui->cmdMasterDruck_1->click();
    EXPECT_EQ(meldungen, QStringList {"Keine aktuelle Datei ausgewählt!"});
    wählen(0);
    ui->chkDruckTyp_3->setValue(0);
    ui->cmdMasterDruck_1->click();
    ASSERT_EQ(ausgaben.size(), 2u);
    const auto& v = ausgaben[1].second.asArray();
    EXPECT_EQ(platform::automation::toText(v.at(v.upperBound())), "DruckstatusNichtSpeichern");
    EXPECT_EQ(platform::automation::toText(v.at(16)), "DKP:" + ui->txtNummer->Text());
    EXPECT_TRUE(platform::automation::toText(v.at(0).asArray().at(0))
                    .endsWith(" (" + ui->txtNummer->Text() + ") im Tessaro Server"));
    bild(QStringLiteral("dateien_drucken"));

    // Resetting the label mark of the current file leaves the other marks.
    const QString nr = ui->txtNummer->Text();
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"EtikettenGedruckt\" = ?, "
                           "\"BegleitZettelGedruckt\" = ? WHERE \"Nummer\" = ?"),
        {true, true, nr.toLongLong()});
    form->mnuDruckstatus_Click();
    EXPECT_TRUE(ui->frmDruckstatus->isVisibleTo(form));
    ui->chkDruckstatus_2->setValue(1);
    antworten = {Antwort::Ja, Antwort::OK};
    meldungen.clear();
    ui->cmdMarkierungAufheben_0->click();
    EXPECT_EQ(meldungen.value(1), "Druckstatus wurde zurückgesetzt!") << meldungen.join('\n').toStdString();
    const QSqlQuery q = abfrage(QStringLiteral("SELECT \"EtikettenGedruckt\", \"BegleitZettelGedruckt\" FROM "
                                               "\"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
        {nr.toLongLong()});
    EXPECT_FALSE(q.value(0).toBool());
    EXPECT_TRUE(q.value(1).toBool());
    ui->cmdMarkierungAufheben_1->click();
    EXPECT_FALSE(ui->frmDruckstatus->isVisibleTo(form));
}

TEST_F(Kasse, DateiAnfordernMitFehlernachricht)
{
    const QString x = datei("EAUF0008");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"DateiReferenzNr\" = 17 WHERE \"Nummer\" = ?"),
        {x.toLongLong()});
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_TRUE(ui->cmdFehlnachrichtenEinlesen_1->isEnabled());
    // A No writes nothing.
    antworten = {Antwort::Nein};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_1->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(
        "Soll folgende Meldung erzeugt werden?\r\n\r\nDateinummernfolge nicht korrekt (erwartet 00017)\r\n"))
        << meldungen[0].toStdString();
    EXPECT_EQ(form->AngeforderteNachricht(), 0);
    antworten = {Antwort::Ja};
    ui->cmdFehlnachrichtenEinlesen_1->click();
    const qint32 neu = form->AngeforderteNachricht();
    ASSERT_GT(neu, 0) << meldungen.join('\n').toStdString();
    const QSqlQuery n = abfrage(QStringLiteral("SELECT \"NachrichtenKennung\", \"NachrichtStatus\" FROM \"Nachricht\" "
                                               "WHERE \"Nummer\" = ?"),
        {neu});
    EXPECT_EQ(n.value(0).toString(), "FEHL16");
    EXPECT_EQ(n.value(1).toString(), "R");
    // Bound to the hospital, the insurer and the requested file.
    platform::automation::Args lesen;
    lesen.name(QStringLiteral("Nummer"), platform::automation::Variant(neu));
    lesen.name(QStringLiteral("GebundenAn"), platform::automation::Variant(), true);
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        lesen);
    const auto& an = lesen.named.back().value;
    ASSERT_TRUE(an.isArray());
    QStringList typen;
    for (qint32 i = 1; i <= an.asArray().upperBound(); ++i)
        typen << platform::automation::toText(an.asArray().at(i).asArray().at(1)) + QLatin1Char(':')
                + platform::automation::toText(an.asArray().at(i).asArray().at(2)).section(QLatin1Char(':'), 0, 0);
    EXPECT_TRUE(typen.contains("8:" + x)) << typen.join(',').toStdString();
    EXPECT_EQ(typen.size(), 3) << typen.join(',').toStdString();
}

TEST_F(Kasse, DateiAnfordernDesPrivatenVersicherers)
{
    // A received file of the private insurers' procedure asks with their own error message.
    const QString x = datei("EAUF0008");
    öffnen(x);
    ASSERT_TRUE(form);
    const qlonglong pkv
        = platform::automation::toLong(framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(
            platform::automation::Variant(QStringLiteral("DateiKK-PKV")))
                                           .asArray()
                                           .at(0));
    ASSERT_GT(pkv, 0);
    abfrage(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"DateiReferenzNr\" = 17, \"VersandEinheitsTyp\" = ? "
                       "WHERE \"Nummer\" = ?"),
        {pkv, x.toLongLong()});
    wählen(0);
    ASSERT_EQ(ui->txtDateiReferenzNr->Text(), QStringLiteral("17"));
    antworten = {Antwort::Ja};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_1->click();
    const qint32 neu = form->AngeforderteNachricht();
    ASSERT_GT(neu, 0) << meldungen.join('\n').toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtenKennung\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {neu}),
        dateien::FehlVariante(true, QDate::currentDate()));
    platform::automation::Args lesen;
    lesen.name(QStringLiteral("Nummer"), platform::automation::Variant(neu));
    lesen.name(QStringLiteral("Segmente"), platform::automation::Variant(), true);
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        lesen);
    const auto& segmente = lesen.named.back().value;
    ASSERT_TRUE(segmente.isArray());
    QStringList schlüssel;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
        schlüssel << platform::automation::toText(segmente.asArray().at(i).asArray().at(0));
    EXPECT_EQ(schlüssel.join(QLatin1Char(',')), QStringLiteral("9FKT,9FHL,9FHL,9FHL"));
}

TEST_F(Kasse, DateiOhneReferenznummerFordertDieFolgendenNummernAn)
{
    // Partners of their own: the file numbered 41, then two unnumbered files of different names.
    auto& db = platform::server::Server::instanz().db();
    const QString a = datei("EAUF0008");
    const QString ik = QStringLiteral("109988776");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"EigentümerIK\" = ?, \"DateiReferenzNr\" = 41 "
                           "WHERE \"Nummer\" = ?"),
        {ik, a.toLongLong()});
    const auto kopie = [&](const QString& name) {
        const qlonglong nr = db.neueNummer(QStringLiteral("DateiKommunikationsPartner"));
        // PostgreSQL prepares no DDL: the file's number goes into the statement's text.
        abfrage(QStringLiteral("CREATE TABLE \"DateiKopie\" AS SELECT * FROM \"DateiKommunikationsPartner\" WHERE "
                               "\"Nummer\" = ")
            + QString::number(a.toLongLong()));
        abfrage(QStringLiteral("UPDATE \"DateiKopie\" SET \"Nummer\" = ?, \"Name\" = ?, \"DateiReferenzNr\" = 0"),
            {nr, name});
        abfrage(QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" SELECT * FROM \"DateiKopie\""));
        abfrage(QStringLiteral("DROP TABLE \"DateiKopie\""));
        return QString::number(nr);
    };
    const QString s = kopie(QStringLiteral("EAUF0108")), t = kopie(QStringLiteral("EAUF0109"));
    abfrage(QStringLiteral("INSERT INTO \"DateiReferenzNummer\" (\"Nummer\", \"IKAbsender\", \"IKEmpfänger\", "
                           "\"VersandEinheitsTypNr\", \"Test\", \"DateiReferenzNr\") SELECT ?, \"EigentümerIK\", "
                           "\"EmpfängerIK\", \"VersandEinheitsTyp\", \"TestDaten\", 41 FROM "
                           "\"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
        {qlonglong(db.neueNummer(QStringLiteral("DateiReferenzNummer"))), a.toLongLong()});
    öffnen(s);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_EQ(ui->txtNummer->Text(), s);
    antworten = {Antwort::OK, Antwort::Nein};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_1->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(meldungen[0], "Es wruden weitere Dateien mit Referenznummer=0 gefunden!\r\nAnzahl: 2 von 2");
    EXPECT_TRUE(meldungen[1].startsWith(
        "Soll folgende Meldung erzeugt werden?\r\n\r\nDateinummernfolge nicht korrekt (erwartet 00042 bis 00043)\r\n"))
        << meldungen[1].toStdString();
    EXPECT_TRUE(meldungen[1].endsWith("Aktueller Dateireferenzzähler liegt bei 00041.")) << meldungen[1].toStdString();
    EXPECT_EQ(form->AngeforderteNachricht(), 0);

    // A numbered file arrived after the shown one: the request is refused and nothing is written.
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"DateiReferenzNr\" = 42 WHERE \"Nummer\" = ?"),
        {t.toLongLong()});
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    antworten = {Antwort::OK};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_1->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Datei mit Referenznummer=0 wird nicht angefordert, weil bereits nachfolgend"));
    EXPECT_TRUE(meldungen[0].endsWith("in der file_statistics anfordern!"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);

    // The setting "Abgrenzen_Keine_FEHL" for the sender refuses every request.
    abfrage("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", \"Typ\") "
            "VALUES (?, 'Abgrenzen_Keine_FEHL', ?, ?, 'True', 11)",
        {qlonglong(db.neueNummer(QStringLiteral("Einstellung"))), ik, dateiFeld(a, "GesetzesVorlage")});
    antworten = {Antwort::OK};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_1->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(
        meldungen[0], "Datei anfordern nicht möglich!\r\n\r\nEinstellung 'Abgrenzen_Keine_FEHL' ist aktiv für " + ik);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
}

TEST_F(Kasse, EinlesenNimmtDieGebundenenTexteDerFehlernachrichten)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    auto& db = platform::server::Server::instanz().db();
    const QString datei = wert(QStringLiteral("SELECT MIN(\"Datei\") FROM \"DateiFehlerNachricht\" WHERE "
                                              "\"DateiTabelle\" = 'DateiKommunikationsPartner'"));
    ASSERT_FALSE(datei.isEmpty());
    QStringList fehler = spalte(
        QStringLiteral("SELECT \"Nachricht\" FROM \"DateiFehlerNachricht\" WHERE \"Datei\" = ? ORDER BY \"Nachricht\""),
        {datei.toLongLong()});
    ASSERT_EQ(fehler.size(), 2);
    // A third error message of the file, bound to no text.
    const QString ohne = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = "
                                             "'FEHL' AND \"Nummer\" NOT IN (?, ?)"),
        {fehler[0].toLongLong(), fehler[1].toLongLong()});
    ASSERT_FALSE(ohne.isEmpty());
    abfrage(
        QStringLiteral("INSERT INTO \"DateiFehlerNachricht\" (\"Nummer\", \"DateiTabelle\", \"Datei\", \"Nachricht\") "
                       "VALUES (?, 'DateiKommunikationsPartner', ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("DateiFehlerNachricht"))), datei.toLongLong(), ohne.toLongLong()});
    // The first two carry the text of an admission, each of its own interchange.
    const QString vorlage
        = wert(QStringLiteral("SELECT \"Text\" FROM \"Texte\" WHERE \"Text\" LIKE 'UNB%' ORDER BY \"Nummer\""));
    ASSERT_FALSE(vorlage.isEmpty());
    const auto binden = [&](const QString& nachricht, const Variant& gebunden) {
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(gebunden, platform::server::Spaltentyp::Array), nachricht.toLongLong()});
    };
    for (int i = 0; i < 2; ++i) {
        const qlonglong text = db.neueNummer(QStringLiteral("Texte"));
        abfrage(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, ?)"),
            {text, QString(vorlage).replace(QStringLiteral("4712"), QString::number(5800 + i))});
        binden(fehler[i],
            Variant(SafeArray::of(
                {Variant::null(), Variant(SafeArray::of({Variant(QString()), Variant(85), Variant(int(text))}))})));
    }
    binden(ohne, Variant(SafeArray::of({Variant::null()})));
    const auto dateien = [this] {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\"")).toInt()
            + wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\"")).toInt();
    };
    const int vorher = dateien();
    öffnen(datei);
    ASSERT_TRUE(form);
    wählen(0);
    ui->sstObjekt->setTab(6);
    ASSERT_EQ(form->FehlerListe()->Rows(), 4);
    // A click in the error list selects the whole row.
    form->FehlerListe()->setRow(2);
    form->FehlerListe()->setCol(3);
    Q_EMIT form->FehlerListe()->Click();
    EXPECT_EQ(form->FehlerListe()->RowSel(), 2);
    EXPECT_EQ(form->FehlerListe()->Col(), 3);
    EXPECT_EQ(form->FehlerListe()->ColSel(), form->FehlerListe()->Cols() - 1);
    antworten = {Antwort::Nein};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_0->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Es wurden 2 gebundende Texte eingelesen.")))
        << meldungen[0].toStdString();
    EXPECT_EQ(dateien(), vorher + 2);

    // A text the intake refuses ends the run with the reason; nothing is asked after it.
    const qlonglong kaputt = db.neueNummer(QStringLiteral("Texte"));
    abfrage(QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, 'kein Datenaustausch')"), {kaputt});
    for (const QString& n : fehler)
        binden(n,
            Variant(SafeArray::of(
                {Variant::null(), Variant(SafeArray::of({Variant(QString()), Variant(85), Variant(int(kaputt))}))})));
    antworten = {Antwort::OK};
    meldungen.clear();
    ui->cmdFehlnachrichtenEinlesen_0->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Einlesen wurde abgebrochen!\r\n\r\nFehler ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(
        QStringLiteral("Zurzeit ist das Einlesen über CORBA unter der KTSProxy.net nicht möglich!")));
    EXPECT_EQ(dateien(), vorher + 2);
}

TEST_F(Kasse, MehrfachVorpruefungUndQuittierenOhneAuswahl)
{
    const QString s = datei("TKH00101"), w = datei("EAUF0007"), e = datei("EAUF0010");
    öffnen(QStringLiteral("(") + s + QStringLiteral(", ") + w + QStringLiteral(", ") + e + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ui->sstObjekt->setTab(8);
    ASSERT_EQ(ui->lstMultiselektion_0->ListCount(), 3);
    for (int i = 0; i < 3; ++i)
        ui->lstMultiselektion_0->setSelected(i, true);
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK, Antwort::OK};
    ui->cmdMultiFunktionen_0->click();
    // Walked from the last entry (the oldest file) to the first.
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Vorprüfung wurde eingeplant für\r\nAnzahl: 2\r\n") + w + QStringLiteral(", ") + e);
    EXPECT_EQ(meldungen[2],
        QStringLiteral("Vorprüfung wurde NICHT eingeplant für\r\nAnzahl: 1\r\n") + s
            + QStringLiteral("\r\n\r\nVorprüfung ist bei Sendedateien nicht möglich!"));
    EXPECT_EQ(status(w), "v");
    EXPECT_EQ(status(s), "O");

    // Acknowledging with nothing marked writes no order.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    for (int i = 0; i < 3; ++i)
        ui->lstMultiselektion_0->setSelected(i, false);
    meldungen.clear();
    antworten = {Antwort::Ja};
    ui->cmdMultiFunktionen_5->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher);
    ui->lstMultiselektion_0->setSelected(2, true);
    antworten = {Antwort::Ja, Antwort::OK};
    ui->cmdMultiFunktionen_5->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).toInt(), vorher.toInt() + 1)
        << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(meldungen.last(), "Der Auftrag zum Erzeugen von Quittierungsnachrichten wird eingeplant!");
    bild(QStringLiteral("dateien_mehrfach"));
}

/// "Status auf 'bearbeitet'" of the multi-functions sets every marked file to "B" and logs each;
/// an unmarked file keeps its status.
TEST_F(Kasse, MehrfachStatusBearbeitetSetztJedeMarkierteDatei)
{
    const QString s = datei("TKH00101"), w = datei("EAUF0007"), e = datei("EAUF0010");
    öffnen(QStringLiteral("(") + s + QStringLiteral(", ") + w + QStringLiteral(", ") + e + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ui->sstObjekt->setTab(8);
    ASSERT_EQ(ui->lstMultiselektion_0->ListCount(), 3);
    // The first two entries are marked; each entry begins with its file's number.
    QStringList markiert, vorher;
    for (int i = 0; i < 2; ++i) {
        ui->lstMultiselektion_0->setSelected(i, true);
        markiert << ui->lstMultiselektion_0->List(i).section(QStringLiteral("; "), 0, 0).trimmed();
    }
    for (const QString& n : {s, w, e})
        vorher << status(n);
    ASSERT_FALSE(vorher.contains(QStringLiteral("B"))) << vorher.join(',').toStdString();
    meldungen.clear();
    antworten = {Antwort::Ja};
    ui->cmdMultiFunktionen_10->click();
    ASSERT_EQ(meldungen.value(0),
        QStringLiteral("Soll bei den markierten Dateien der Status auf 'bearbeitet' gesetzt werden?"));
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('\n')).toStdString();
    int i = 0;
    for (const QString& n : {s, w, e}) {
        const bool b = markiert.contains(n);
        EXPECT_EQ(status(n), b ? QStringLiteral("B") : vorher[i++]) << n.toStdString();
        const QString protokoll = wert(QStringLiteral("SELECT \"Meldung\" FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND "
                                                      "\"ObjektNr\" = ? ORDER BY \"Nummer\" DESC"),
            {n.toLongLong()});
        EXPECT_EQ(protokoll.contains(QStringLiteral("auf bearbeitet geändert von Benutzer:ADMIN")), b)
            << n.toStdString();
    }
    ASSERT_EQ(markiert.size(), 2);
}

TEST_F(Haus, ZeigtDieInhausDateien)
{
    // In productive use the hospital build maintains the in-house files.
    abfrage(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'P' WHERE \"Kennung\" = 'INSTALLATION_NUTZART'"));
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Datei Krankenhaus im Tessaro Server");
    EXPECT_TRUE(form->InhausModus());
    EXPECT_FALSE(ui->sstObjekt->TabVisible(3));
    EXPECT_FALSE(ui->frmAufbereitung->isVisibleTo(form));
    ui->txtVorgabeBereitstellung_0->setText(QStringLiteral("01.01. 2000 00:00"));
    ui->cmdSuchen->click();
    ASSERT_GE(treffer().size(), 3) << ui->txtVorgabe->Text().toStdString()
                                   << meldungen.join(QLatin1Char('\n')).toStdString();
    wählen(int(treffer().size()) - 1);
    EXPECT_FALSE(ui->txtNummer->Text().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // In-house files name no paper acceptance office: only the partners' buttons are offered.
    EXPECT_TRUE(ui->cmdLogischerAbsenderÖffnen->isVisibleTo(form));
    EXPECT_TRUE(ui->cmdPhysikalischerEmpfänger->isVisibleTo(form));
    EXPECT_FALSE(ui->cmdPapierAnnahmestelle->isVisibleTo(form));
    // The "->" beside the procedures opens the file's procedure.
    ASSERT_FALSE(ui->txtVerfahrenskennung->Text().isEmpty());
    ui->cmdVerfahren->click();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet[0].first, 41);
    EXPECT_TRUE(gestartet[0].second.endsWith(QStringLiteral("-P:-V:") + ui->txtVerfahrenskennung->Text()))
        << gestartet[0].second.toStdString();
    bild(QStringLiteral("dateien_haus"));
    // An in-house file's procedure is named by its whole name on the processing page (it was
    // cut to "§301 an das KIS (Dat").
    ui->sstObjekt->setTab(1);
    for (int i = 0; i < int(treffer().size()); ++i) {
        wählen(i);
        for (const QString& befund : platform::ui::FensterPrüfen(form))
            EXPECT_FALSE(befund.contains(QStringLiteral("txtVerfahrenskennung"))) << befund.toStdString();
    }
    bild(QStringLiteral("dateien_haus_verarbeitung"));
}

TEST_F(Reha, BauwortUndEinstellungsname)
{
    // In trial use every build maintains the partner files.
    abfrage(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'T' WHERE \"Kennung\" = 'INSTALLATION_NUTZART'"));
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->InhausModus());
    EXPECT_EQ(form->windowTitle(), "Datei Rehaklinik im Tessaro Server");
    EXPECT_EQ(form->msDialogName(), "Datei Rehaklinik pflegen");
    EXPECT_EQ(platform::automation::toText(form->AppIni().asArray().at(0)),
        form->InhausModus() ? "DateienKrankenhaus" : "DateienKrankenkasse");
}

} // namespace

TEST_F(Kasse, DateilückenAuffüllenÖffnetDieDateistatistik)
{
    öffnen(QStringLiteral("(") + datei("EAUF0007") + QLatin1Char(')'));
    ASSERT_TRUE(form);
    ASSERT_EQ(treffer().size(), 1);
    wählen(0);
    ASSERT_FALSE(ui->cmdDateiLückenBearbeiten->isHidden());
    EXPECT_EQ(ui->cmdDateiLückenBearbeiten->Caption(), "Dateilücken übergehen");
    // With the sequence check switched on for the file's partners the button offers the filling.
    // The row has its number, as PostgreSQL needs.
    abfrage("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", \"Typ\") "
            "VALUES (?, 'TECH301_DATEIFOLGE_PRUEFEN', ?, ?, 'True', 11)",
        {qlonglong(platform::server::Server::instanz().db().neueNummer(QStringLiteral("Einstellung"))),
            ui->txtEmpfängerIK->Text(),
            ui->txtEigentümerIK->Text()});
    wählen(0);
    EXPECT_EQ(ui->cmdDateiLückenBearbeiten->Caption(), "Dateilücken auffüllen");
    EXPECT_TRUE(ui->cmdDateiLückenBearbeiten->font().bold());
    ui->cmdDateiLückenBearbeiten->click();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join(QLatin1Char('|')).toStdString();
    const QString parameter = gestartet[0].second;
    EXPECT_TRUE(parameter.startsWith(
        " -P:-LÜCKE:-IP:" + ui->txtEmpfängerIK->Text() + "-KP:" + ui->txtEigentümerIK->Text() + "-GV:"))
        << parameter.toStdString();
    EXPECT_FALSE(parameter.contains("-GV:-TAGE:")) << parameter.toStdString();
    EXPECT_TRUE(parameter.contains("-TAGE:")) << parameter.toStdString();
}

TEST_F(Kasse, VersendenMitNeuerenZertifikatenUndVerschluesseln)
{
    const QString x = datei("TKH00101");
    // An older certificate of a holder with a later one, assigned to sign and encrypt the file.
    const QString alt = wert(
        QStringLiteral("SELECT z.\"Nummer\" FROM \"Zertifikat\" z WHERE EXISTS (SELECT 1 FROM \"Zertifikat\" y WHERE "
                       "y.\"Kennung\" = z.\"Kennung\" AND y.\"GültigAb\" > z.\"GültigAb\") ORDER BY z.\"Nummer\""));
    ASSERT_FALSE(alt.isEmpty());
    abfrage(QStringLiteral(
                "UPDATE \"DateiKommunikationsPartner\" SET \"Unterschreiber\" = ?, \"Verschlüssler\" = ?, "
                "\"Verschlüsselung\" = ?, \"ElektronischeUnterschrift\" = ?, \"VerzeichnisAblage\" = 'Ablage' WHERE "
                "\"Nummer\" = ?"),
        {alt, alt, true, true, x.toLongLong()});
    const auto feld = [&x](const char* name) { return dateiFeld(x, name); };
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_FALSE(ui->chkNeuVerschlüsseln_0->isHidden());

    // The certificate information over the trust centre of the certificate.
    ui->mnuZertifikat->trigger();
    ASSERT_TRUE(ui->frmZertifikat->isVisibleTo(form));
    const QString info = ui->txtZertifikatInfo_0->Text();
    EXPECT_TRUE(info.contains("SerienNr : ")) << info.toStdString();
    EXPECT_TRUE(info.contains("\r\nTrustcenter: ")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Gültigkeit : \\d\\d\\.\\d\\d\\. \\d{4} bis "))) << info.toStdString();
    bild(QStringLiteral("dateien_zertifikat"));
    ui->cmdZertifikatinfoSchließen->click();
    EXPECT_FALSE(ui->frmZertifikat->isVisibleTo(form));

    // The later certificate asks; Yes determines the keys and the order file again.
    ui->chkNeueAuftragsdatei_0->setValue(0);
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK};
    ASSERT_TRUE(ui->cmdVersenden->isEnabled());
    ui->cmdVersenden->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith("Es liegen aktuellere Zertifikate vor."));
    EXPECT_TRUE(meldungen[1].startsWith("Status für das Dateianlegen wurde aktualisiert!\r\n\r\n"))
        << meldungen[1].toStdString();
    EXPECT_EQ(feld("Unterschreiber"), "0");
    EXPECT_EQ(feld("Verschlüssler"), "0");
    EXPECT_EQ(feld("SecurityTyp"), "DEFAULT");

    // "Nicht verschlüsseln": the send job goes, the certificates become -1; not sent again.
    wählen(0);
    ASSERT_EQ(ui->cmdVerschlüsseln->Caption(), "Nicht verschlüsseln");
    abfrage(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Objekt\", \"IKDAV\", "
                           "\"StatusVerarbeitung\") VALUES (9101, ?, '109900019', 'W')"),
        {x.toLongLong()});
    const auto aufträge = [&x] {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Objekt\" = ?"),
            {x.toLongLong()})
            .toInt();
    };
    const int vorher = aufträge();
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::Nein};
    ui->cmdVerschlüsseln->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(
        meldungen[0].startsWith("Soll die Verschlüsselungsoption für die zu sendende Datei aufgehoben werden?"));
    EXPECT_TRUE(meldungen[1].startsWith("Die Verschlüsselungsoption wurden geändert!"));
    EXPECT_EQ(feld("Unterschreiber"), "-1");
    EXPECT_EQ(feld("Verschlüssler"), "-1");
    EXPECT_EQ(aufträge(), vorher - 1);
    EXPECT_EQ(ui->cmdVerschlüsseln->Caption(), "Verschlüsseln");
    // Switched on again: 0 has the keys determined again.
    antworten = {Antwort::Ja, Antwort::Nein};
    ui->cmdVerschlüsseln->click();
    EXPECT_EQ(feld("Unterschreiber"), "0");
    EXPECT_EQ(feld("Verschlüssler"), "0");
    EXPECT_EQ(ui->optVerschlüsselung->Value(), 1);
    // No asks nothing more and writes nothing.
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Unterschreiber\" = 5 WHERE \"Nummer\" = ?"),
        {x.toLongLong()});
    meldungen.clear();
    antworten = {Antwort::Nein};
    ui->cmdVerschlüsseln->click();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(feld("Unterschreiber"), "5");

    // The protocol tab: the send protocol names the partner file "PKP" + number.
    ui->sstObjekt->setTab(4);
    ui->cmdProtokoll_0->click();
    EXPECT_GT(ui->lstProtokoll->ListCount(), 0);
    bild(QStringLiteral("dateien_protokoll"));
    ui->cmdProtokoll_1->click();
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, "Sendeprotokoll");
    EXPECT_EQ(platform::automation::toText(ausgaben[0].second.asArray().at(1)), "PKP" + x);
    ui->sstObjekt->setTab(1);
    bild(QStringLiteral("dateien_verarbeitung_schluessel"));
    // A file with an archive folder shows its stored documents (none found: 0).
    ui->sstObjekt->setTab(7);
    EXPECT_FALSE(ui->frmGespeicherteDokumente->isHidden());
    EXPECT_EQ(ui->cmdBegleitDokumente->Caption(), "Begleitdokumente  (Anzahl: 0)");
    bild(QStringLiteral("dateien_drucken_dokumente"));
}

TEST_F(Kasse, DateiModusMitEnterInNameUndSatz)
{
    const QString x = datei("EAUF0010");
    abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Name\" = 'ABCD0XYZ', \"VersandEinheitsTyp\" = "
                           "(SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Name\" = 'DateiKK-295-B') WHERE "
                           "\"Nummer\" = ?"),
        {x.toLongLong()});
    const auto feld = [&x](const char* name) { return dateiFeld(x, name); };
    öffnen(x);
    ASSERT_TRUE(form);
    wählen(0);
    ASSERT_FALSE(ui->txtVerwaltung_5->isHidden());
    const auto enter = [](platform::ui::TextBox* box, const QString& t) {
        box->setText(t);
        int taste = 13;
        Q_EMIT box->KeyPress(taste);
    };
    // "1": the cancellation mark goes into the mode and the name's fifth character.
    antworten = {Antwort::Ja, Antwort::OK};
    meldungen.clear();
    enter(ui->txtVerwaltung_5, "1");
    EXPECT_EQ(meldungen.value(0), "Soll die Datei das Stornokennzeichen bekommen?");
    EXPECT_EQ(meldungen.value(1), "wurde gespeichert!");
    EXPECT_EQ(feld("DateiModus"), "1");
    EXPECT_EQ(feld("Name"), "ABCD1XYZ");
    // A correction counter leaves the name.
    antworten = {Antwort::Ja, Antwort::OK};
    meldungen.clear();
    enter(ui->txtVerwaltung_5, "B");
    EXPECT_EQ(meldungen.value(1), "wurde gespeichert!");
    EXPECT_EQ(feld("DateiModus"), "B");
    EXPECT_EQ(feld("Name"), "ABCD1XYZ");
    // A new name of a §295 file waits for sending again, its send job goes.
    abfrage(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Objekt\", \"IKDAV\", "
                           "\"StatusVerarbeitung\") VALUES (9102, ?, '109900019', 'W')"),
        {x.toLongLong()});
    ASSERT_TRUE(ui->txtVerwaltung_1->font().bold());
    antworten = {Antwort::Ja};
    enter(ui->txtVerwaltung_1, "ABCD2XYZ");
    EXPECT_EQ(feld("Name"), "ABCD2XYZ");
    EXPECT_EQ(feld("StatusVerarbeitung"), "W");
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiAnKommunikationsPartner\" WHERE \"Nummer\" = 9102")), "0");
}

namespace
{

/// The insurer's build at an insurer's installation, as its clerk opens it.
class KasseBeimVersicherer : public Kasse
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Kasse::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(KasseBeimVersicherer, DerSachbearbeiterFindetDieDateienDerLetztenWoche)
{
    öffnen({}, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    // At an insurer the client box starts without a choice, and the search names no hospital;
    // the insurer's in-house files of the week, sent to its data centre
    // under its own dispatch-unit type, are found.
    EXPECT_EQ(ui->cmbKrankenhausGruppe->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(ui->cmbKrankenhausGruppe->ListIndex(), 0);
    const std::string vorgabe = ui->txtVorgabe->Text().toStdString();
    EXPECT_FALSE(ui->txtVorgabe->Text().contains(QStringLiteral("'260100013'"))) << vorgabe;
    QStringList namen;
    for (int i = 0; i < treffer().size(); ++i) {
        wählen(i);
        namen << ui->txtVerwaltung_1->Text();
    }
    EXPECT_TRUE(namen.contains(QStringLiteral("SKK00001.IP"))) << namen.join(QLatin1Char('|')).toStdString() << vorgabe;
    EXPECT_TRUE(namen.contains(QStringLiteral("SKK00002.IP"))) << namen.join(QLatin1Char('|')).toStdString() << vorgabe;
    // Their receiver, the insurer's data centre, is named.
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("660100011"));
    EXPECT_EQ(ui->lblAnzeige_57->Caption(), QStringLiteral("Abrechnungszentrum Nord"));
    // A clerk of one client opens no partner's dialog from the page.
    for (platform::ui::CommandButton* k : {ui->cmdLogischerAbsenderÖffnen,
             ui->cmdPhysikalischerAbsender,
             ui->cmdLogischerEmpfänger,
             ui->cmdPhysikalischerEmpfänger,
             ui->cmdPapierAnnahmestelle})
        EXPECT_FALSE(k->isVisibleTo(form)) << k->objectName().toStdString();
    // The receivers' names stand whole beside their IKs.
    form->show();
    for (const QString& befund : platform::ui::FensterPrüfen(form))
        EXPECT_FALSE(
            befund.contains(QStringLiteral("lblAnzeige_57")) || befund.contains(QStringLiteral("lblAnzeige_58")))
            << befund.toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    bild(QStringLiteral("dateien_kasse_beim_versicherer"));
    for (int seite = 1; seite <= 8; ++seite) {
        ui->sstObjekt->setTab(seite);
        bild(QStringLiteral("dateien_kasse_beim_versicherer_") + QString::number(seite));
    }
}

} // namespace

namespace
{

TEST_F(Kasse, JederBenutzerFindetDieDateienSeinerMandanten)
{
    dateienJeMandant(QStringLiteral("DateiKommunikationsPartner"));
}

TEST_F(Haus, JederBenutzerFindetDieInhausDateienSeinerMandanten)
{
    abfrage(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'P' WHERE \"Kennung\" = 'INSTALLATION_NUTZART'"));
    dateienJeMandant(QStringLiteral("DateiInhausPartner"));
}

class HausBeimVersicherer : public Haus
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Haus::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(HausBeimVersicherer, DieGruppendateienFindetNurDerSachbearbeiterDerEmpfangendenKasse)
{
    // At an insurer the hospital build shows the files received from the hospitals' groups; the
    // clerk of the first insurer finds the one it received, not that of the second insurer.
    const auto empfänger = [](const char* nummer) {
        return wert(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" = ") + QString::fromUtf8(nummer));
    };
    const QStringList gruppenDateien = spalte(QStringLiteral(
        "SELECT \"Name\" || '|' || \"EmpfängerIK\" FROM \"DateiKommunikationsPartner\" WHERE \"Name\" LIKE 'GA%.302'"));
    ASSERT_EQ(gruppenDateien.size(), 2);
    for (const char* benutzer : {"ADMIN", "SACHBEARBEITER"}) {
        SCOPED_TRACE(benutzer);
        neuÖffnen(QString::fromUtf8(benutzer));
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->InhausModus());
        EXPECT_EQ(ui->cmbKrankenhausGruppe->Text(), QStringLiteral("<keine Auswahl>"));
        const QStringList namen = gefundeneNamen();
        for (const QString& d : gruppenDateien) {
            const QStringList f = d.split(QLatin1Char('|'));
            const bool eigen = QByteArray(benutzer) == "ADMIN" || f[1] == empfänger("1");
            EXPECT_EQ(namen.contains(f[0]), eigen) << f[0].toStdString() << ' ' << ui->txtVorgabe->Text().toStdString();
        }
        EXPECT_NE(empfänger("1"), empfänger("2"));
    }
}

TEST_F(Kasse, MandantenJeRechtAmKrankenhaus)
{
    mandantenJeRecht(QStringLiteral("KH"));
}

TEST_F(KasseBeimVersicherer, MandantenJeRechtBeimVersicherer)
{
    mandantenJeRecht(QStringLiteral("KK"));
}

TEST_F(Kasse, DateiEinesAnderenMandantenLaesstDieSeiteStehen)
{
    // The clerk of one group opens a file of his group; the file then passes to another client.
    const QStringList m = zweiMandantenZweierGruppen();
    ASSERT_EQ(m.size(), 4);
    const QString g1 = gruppenIK(m[2]);
    const QString x = datei("EAUF0008");
    ASSERT_FALSE(x.isEmpty());
    const QString name = dateiFeld(x, "Name");
    const QString haus1
        = wert(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" = ?"), {m[0].toLongLong()});
    for (const char* recht : {">ALL", "einer"}) {
        const bool alle = QByteArray(recht) == ">ALL";
        SCOPED_TRACE(recht);
        abfrage(
            QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
            {alle ? QStringLiteral(">ALL") : QStringLiteral(">") + m[0]});
        abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"EigentümerIK\" = ?, \"EmpfängerIK\" = ?, "
                               "\"Name\" = ? WHERE \"Nummer\" = ?"),
            {haus1, g1, name, x.toLongLong()});
        neuÖffnen(QStringLiteral("SACHBEARBEITER"), x);
        ASSERT_TRUE(form);
        EXPECT_EQ(ui->cmbKrankenhausGruppe->Text(), alle ? QStringLiteral("<alle Mandanten>") : gruppenEintrag(m[2]));
        ASSERT_EQ(treffer().size(), 1) << ui->txtVorgabe->Text().toStdString();
        wählen(0);
        EXPECT_EQ(ui->txtVerwaltung_1->Text(), name);
        // Now it goes to another receiver; the clerk's hospital stays its owner, so that he may read it.
        abfrage(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"AbsenderIK\" = '999999999', "
                               "\"EmpfängerIK\" = ?, \"PhysikalischerEmpfängerIK\" = '999999999', "
                               "\"Name\" = 'ANDERS' WHERE \"Nummer\" = ?"),
            {gruppenIK(m[3]), x.toLongLong()});
        wählen(0);
        // The group's clerk keeps the page of his file; with all clients the file is shown.
        EXPECT_EQ(ui->txtVerwaltung_1->Text(), alle ? QStringLiteral("ANDERS") : name);
    }
}

} // namespace

// "D" puts back the user's default procedure; a period box selects its text on focus.
TEST_F(Haus, VorgabenMitStandardverfahrenUndMarkiertemZeitraum)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    const qint32 standard = framework::dialog::kalVORITesDialog::StandardGesetzesvorlageNummer();
    ASSERT_GT(standard, 0);
    const platform::automation::Variant zeile
        = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(platform::automation::Variant(int(standard)));
    ASSERT_TRUE(zeile.isArray());
    const QString name = platform::automation::toText(zeile.asArray().at(1));
    ASSERT_GE(ui->cmbGesetzenbereich->findText(name), 1) << name.toStdString();
    ui->cmbGesetzenbereich->setListIndex(0);
    ui->chkVorgabeSenden->setValue(0);
    ui->cmdSelektionLöschen_1->click();
    EXPECT_EQ(ui->cmbGesetzenbereich->Text(), name);
    EXPECT_EQ(ui->chkVorgabeSenden->Value(), 1);
    ui->txtVorgabeBereitstellung_1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui->txtVorgabeBereitstellung_1->SelLength(), ui->txtVorgabeBereitstellung_1->Text().size());
    EXPECT_GT(ui->txtVorgabeBereitstellung_1->Text().size(), 0);
}
