// SPDX-License-Identifier: GPL-3.0-or-later
// The error-message page's processing: status and note of one row, of all rows or of the rows
// with one error text, and the uncritical rows (duplicates) marked in one step.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/class_registry.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"

#include <QDateTime>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
using framework::dialog::Meldung;

namespace
{

const char* const Unkritisch[]
    = {"schon vorhanden", "doppelt", "mehrfach", "Logische Datei mehrf.", "wurde schon einmal eingelesen"};

} // namespace

const QString frmDialog::KeinFehlText = QStringLiteral("<kein FEHL Text>");

qint32 frmDialog::FehlZeilenAnzahl() const
{
    if (!m_fehlZeilen.isArray())
        return 0;
    return std::max(0, m_fehlZeilen.asArray().upperBound());
}

QString frmDialog::FehlText(qint32 zeile) const
{
    const QString t = text(element(element(m_fehlZeilen, zeile), 7));
    const qsizetype trenner = t.indexOf(QStringLiteral(" - "));
    return (trenner >= 0 ? t.mid(trenner + 3) : t).trimmed();
}

qint32 frmDialog::FehlNummer(qint32 zeile) const
{
    if (zeile >= 1 && zeile <= FehlZeilenAnzahl())
        if (const qint32 n = zahlVon(element(element(m_fehlZeilen, zeile), 17)); n > 0)
            return n;
    return zeile >= 1 && zeile <= m_fehlNummern.size() ? m_fehlNummern[zeile - 1] : 0;
}

bool frmDialog::FehlZeilePasst(qint32 zeile) const
{
    if (cmbFEHLBearbeitungsstatus->ListIndex() <= 0)
        return true;
    return text(element(element(m_fehlZeilen, zeile), 7))
        .toUpper()
        .contains(cmbFEHLBearbeitungsstatus->Text().trimmed().toUpper());
}

bool frmDialog::FehlZeileUnkritisch(qint32 zeile) const
{
    const QString t = text(element(element(m_fehlZeilen, zeile), 7));
    for (const char* u : Unkritisch)
        if (t.contains(QString::fromUtf8(u)))
            return true;
    return false;
}

void frmDialog::bearbeitungAufbauen(QWidget* eltern)
{
    frmBearbeitungsStatus = neu<Frame>(eltern, QStringLiteral("frmBearbeitungsStatus"), 10, 390, 700, 134);
    frmBearbeitungsStatus->setCaption(QStringLiteral("BearbeitungsStatus"));
    cmbBearbeitungsStatus
        = neu<ComboBox>(frmBearbeitungsStatus, QStringLiteral("cmbBearbeitungsStatus"), 10, 20, 260, 22);
    for (const char* e : {"0; nicht bearbeitet", "1; zur Wiedervorlage", "2; Nachricht bearbeitet"})
        cmbBearbeitungsStatus->AddItem(QString::fromUtf8(e));
    cmbBearbeitungsStatus->setListIndex(0);
    txtBearbeitungsStatus
        = neu<TextBox>(frmBearbeitungsStatus, QStringLiteral("txtBearbeitungsStatus"), 10, 48, 420, 22);
    txtBearbeitungsStatus->setMultiLine(true);
    const char* knöpfe[] = {"&Speichern", "&Löschen", "-"};
    for (int i = 0; i < 3; ++i) {
        cmdBearbeitungsStatus[size_t(i)] = neu<CommandButton>(frmBearbeitungsStatus,
            QStringLiteral("cmdBearbeitungsStatus_%1").arg(i),
            440 + 84 * (i == 2 ? 0 : i),
            i == 2 ? 48 : 18,
            i == 2 ? 30 : 80,
            26);
        cmdBearbeitungsStatus[size_t(i)]->setCaption(QString::fromUtf8(knöpfe[i]));
        connect(
            cmdBearbeitungsStatus[size_t(i)], &CommandButton::Click, this, [this, i] { FehlBearbeitungsStatus(i); });
    }
    cmdBearbeitungsStatus[2]->hide();
    cmdAlleFehleNachrichtenSpeichern = neu<CommandButton>(
        frmBearbeitungsStatus, QStringLiteral("cmdAlleFehleNachrichtenSpeichern"), 440, 98, 164, 26);
    cmdAlleFehleNachrichtenSpeichern->setCaption(QStringLiteral("&Alle speichern"));
    connect(cmdAlleFehleNachrichtenSpeichern, &CommandButton::Click, this, [this] { AlleFehlnachrichtenSpeichern(); });
    cmbFEHLBearbeitungsstatus
        = neu<ComboBox>(frmBearbeitungsStatus, QStringLiteral("cmbFEHLBearbeitungsstatus"), 10, 100, 420, 22);
    cmbFEHLBearbeitungsstatus->AddItem(KeinFehlText);
    cmbFEHLBearbeitungsstatus->setListIndex(0);
    connect(cmbFEHLBearbeitungsstatus, &ComboBox::Click, this, [this] {
        cmdAlleFehleNachrichtenSpeichern->setCaption(cmbFEHLBearbeitungsstatus->ListIndex() > 0
                ? QStringLiteral("Falls Text speichern")
                : QStringLiteral("&Alle speichern"));
    });
    cmdNurKritischeFEHL = neu<CommandButton>(eltern, QStringLiteral("cmdNurKritischeFEHL"), 720, 394, 150, 28);
    cmdNurKritischeFEHL->setCaption(QStringLiteral("Nur kritische FEHL"));
    connect(cmdNurKritischeFEHL, &CommandButton::Click, this, [this] { NurKritischeFehlnachrichten(); });
    connect(grdNachrichten, &Grid::Click, this, [this] { FehlZeileWählen(grdNachrichten->Row()); });
}

void frmDialog::FehlZeileWählen(qint32 zeile)
{
    const qint32 nr = FehlNummer(zeile);
    if (nr <= 0) {
        frmBearbeitungsStatus->hide();
        return;
    }
    L::HinweisNachrichtNummer = nr;
    const Variant f = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
        QStringLiteral("FelderLesen"),
        {feldliste({"BearbeitungsStatus", "HinweisText", "SystemHinweis"}),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nr))});
    L::HinweisBearbeitungsStatus = qint16(zahlVon(element(f, 1)));
    L::HinweisTextNummer = zahlVon(element(f, 2));
    L::SystemHinweisNummer = zahlVon(element(f, 3));
    if (wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")))) {
        frmBearbeitungsStatus->show();
        L::BearbeitungsStatusAnzeigen();
    }
}

void frmDialog::FehlBearbeitungsStatus(int index)
{
    if (index == 2) {
        cmdBearbeitungsStatus[2]->hide();
        return;
    }
    if (FehlZeilenAnzahl() == 0)
        return;
    const qint32 r = grdNachrichten->Row();
    const bool recht = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")));
    const bool passt = (recht && cmbFEHLBearbeitungsstatus->ListIndex() <= 0)
        || (cmbFEHLBearbeitungsstatus->ListIndex() > 0 && FehlZeilePasst(r));
    if (!passt || FehlNummer(r) <= 0)
        return;
    // The status and note the user chose are kept while the row becomes the current message.
    const int status = cmbBearbeitungsStatus->ListIndex();
    const QString notiz = txtBearbeitungsStatus->Text();
    L::HinweisNachrichtNummer = FehlNummer(r);
    const Variant f = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
        QStringLiteral("FelderLesen"),
        {feldliste({"BearbeitungsStatus", "HinweisText", "SystemHinweis"}),
            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(L::HinweisNachrichtNummer))});
    L::HinweisBearbeitungsStatus = qint16(zahlVon(element(f, 1)));
    L::HinweisTextNummer = zahlVon(element(f, 2));
    cmbBearbeitungsStatus->setListIndex(status);
    txtBearbeitungsStatus->setText(notiz);
    L::BearbeitungsStatusÄndern(qint16(index), nullptr, nullptr);
    frmBearbeitungsStatus->show();
    if (index == 0)
        Meldung(QStringLiteral("Der Status für die ") + QString::number(r)
            + QStringLiteral(". Nachricht wurde gespeichert."));
    else
        FehlZeileWählen(r);
}

int frmDialog::FehlZeilenSpeichern(const std::function<bool(qint32)>& auswahl)
{
    const int status = cmbBearbeitungsStatus->ListIndex();
    const QString notiz = txtBearbeitungsStatus->Text();
    int zähl = 0;
    for (qint32 i = 1; i <= FehlZeilenAnzahl(); ++i) {
        prgFortschritt->setValue(std::min(i, prgFortschritt->maximum()));
        if (!auswahl(i) || FehlNummer(i) <= 0)
            continue;
        L::HinweisNachrichtNummer = FehlNummer(i);
        const Variant f = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
            QStringLiteral("FelderLesen"),
            {feldliste({"BearbeitungsStatus", "HinweisText", "SystemHinweis"}),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(L::HinweisNachrichtNummer))});
        L::HinweisBearbeitungsStatus = qint16(zahlVon(element(f, 1)));
        L::HinweisTextNummer = zahlVon(element(f, 2));
        cmbBearbeitungsStatus->setListIndex(status);
        txtBearbeitungsStatus->setText(notiz);
        L::BearbeitungsStatusÄndern(0, nullptr, nullptr);
        frmBearbeitungsStatus->show();
        ++zähl;
    }
    prgFortschritt->setValue(prgFortschritt->maximum());
    return zähl;
}

int frmDialog::AlleFehlnachrichtenSpeichern()
{
    if (FehlZeilenAnzahl() == 0)
        return 0;
    prgFortschritt->setMin(1);
    prgFortschritt->setMax(FehlZeilenAnzahl() + 2);
    const int n = FehlZeilenSpeichern([this](qint32 i) { return FehlZeilePasst(i); });
    Meldung(QStringLiteral("Für alle Nachrichten wurde der Status gespeichert."));
    return n;
}

int frmDialog::NurKritischeFehlnachrichten()
{
    if (FehlZeilenAnzahl() == 0)
        return 0;
    prgFortschritt->setMin(1);
    prgFortschritt->setMax(FehlZeilenAnzahl() + 2);
    const int n = FehlZeilenSpeichern([this](qint32 i) { return FehlZeileUnkritisch(i); });
    std::vector<Variant> zeilen {Variant::null()}, texte {Variant::null()};
    QList<qint32> nummern;
    for (qint32 i = 1; i <= FehlZeilenAnzahl(); ++i)
        if (!FehlZeileUnkritisch(i)) {
            zeilen.push_back(element(m_fehlZeilen, i));
            texte.push_back(element(m_fehlTexte, i));
            nummern << FehlNummer(i);
        }
    m_fehlZeilen = Variant(SafeArray::of(std::move(zeilen)));
    m_fehlTexte = Variant(SafeArray::of(std::move(texte)));
    m_fehlNummern = nummern;
    const int rows = int(nummern.size()) + 1;
    grdNachrichten->setRows(std::max(rows, 2));
    if (nummern.isEmpty())
        for (int c = 0; c < grdNachrichten->Cols(); ++c)
            grdNachrichten->setTextMatrix(1, c, QString());
    for (qint32 j = 1; j < rows; ++j) {
        const Variant z = element(m_fehlZeilen, j);
        grdNachrichten->setTextMatrix(j, 0, QString::number(j));
        for (int c = 1; c < grdNachrichten->Cols(); ++c)
            grdNachrichten->setTextMatrix(j, c, text(element(z, c)));
    }
    if (nummern.isEmpty())
        grdNachrichten->setRows(1);
    return n;
}

QString frmDialog::GebundeneTexteEinlesen(bool alle)
{
    if (FehlZeilenAnzahl() == 0)
        return {};
    using platform::automation::Args;
    using platform::automation::InvokeKind;
    auto& klassen = platform::automation::ClassRegistry::instance();
    const ObjectRef einlesen = klassen.createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
    try {
        callMethod(einlesen,
            QStringLiteral("OpenObject"),
            {platform::automation::getProperty(D::Sitzung, QStringLiteral("sessionid"))});
    } catch (const platform::automation::AutomationError&) { }
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    const qint32 von = alle ? 1 : grdNachrichten->Row();
    const qint32 bis = alle ? grdNachrichten->Rows() - 1 : grdNachrichten->Row();
    int anzahl = 0;
    QString teile;
    for (qint32 i = std::max(1, von); i <= bis && i <= FehlZeilenAnzahl(); ++i) {
        const qint32 nr = FehlNummer(i);
        if (nr <= 0) {
            teile += QStringLiteral("Nr. ") + QString::number(i) + CRLF + QStringLiteral(" - keine Nummer");
            continue;
        }
        if (text(element(element(m_fehlZeilen, i), 11)) != QLatin1String("KH")) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - Herkunft nicht 'KH'") + CRLF;
            continue;
        }
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(int(nr)));
        lesen.name(QStringLiteral("GebundenAn"), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        const Variant an = lesen.named.back().value;
        QString inhalt, empfänger, verfahren;
        if (an.isArray())
            for (qint32 b = std::max(1, an.asArray().lowerBound()); b <= an.asArray().upperBound(); ++b) {
                const qint32 typ = zahlVon(element(an.asArray().at(b), 1));
                const qint32 objekt = zahlVon(element(an.asArray().at(b), 2));
                if (typ == 85) {
                    const Variant zeilen = D::LangtextLesen(Variant(int(objekt)));
                    QStringList l;
                    if (zeilen.isArray())
                        for (qint32 z = std::max(1, zeilen.asArray().lowerBound()); z <= zeilen.asArray().upperBound();
                             ++z)
                            l << text(zeilen.asArray().at(z));
                    else
                        l << text(zeilen);
                    inhalt = l.join(CRLF);
                } else if (typ == 8) {
                    const Variant f
                        = callMethod(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true)),
                            QStringLiteral("FelderLesen"),
                            {feldliste({"EmpfängerIK", "VerfahrenNr"}),
                                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(objekt))});
                    empfänger = text(element(f, 1));
                    verfahren = text(callMethod(D::ServerObjektErzeugen(QStringLiteral("Verfahren"), Variant(true)),
                        QStringLiteral("FeldLesen"),
                        {Variant(QStringLiteral("Name")),
                            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(zahlVon(element(f, 2))))}));
                }
            }
        if (inhalt.trimmed().isEmpty()) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - kein gebundener Text") + CRLF;
            continue;
        }
        Args a {Variant(verfahren),
            Variant(empfänger),
            Variant(chkTestNachrichten->Value() == 1),
            Variant(true),
            Variant(inhalt),
            Variant(0)};
        a.markByRef(5);
        // The intake checks every text; one it refuses is reported and the others go on.
        try {
            platform::automation::invoke(einlesen, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        } catch (const platform::automation::AutomationError& e) {
            teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - nicht eingelesen: ")
                + e.description() + CRLF;
            continue;
        }
        ++anzahl;
        teile += QStringLiteral("Nr.") + QString::number(i) + QStringLiteral(" - erfolgereich eingelsen") + CRLF;
    }
    const QString ergebnis = QStringLiteral("Eingelesen wurden ") + QString::number(anzahl)
        + (alle ? QStringLiteral(" von ") + QString::number(FehlZeilenAnzahl()) : QString())
        + QStringLiteral(" gebundene Texte um ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + CRLF + CRLF + teile;
    framework::base::kalVORITesDebug::WertAnzeigen(Variant(ergebnis));
    return ergebnis;
}

} // namespace dateistatistik
