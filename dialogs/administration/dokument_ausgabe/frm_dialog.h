// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/dokument_ausgabe/ausgabe_typen.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace dokumentausgabe
{

/// The job window of the document output: waits for the server's document job (one poll of
/// its status every 3 s through the timer `tmrAuftrag`), fetches the documents into the user's
/// private working folder, lists them, and prints, shows or saves the selected ones, at once
/// when the user chose direct output.
class frmDialog : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;
    Q_DISABLE_COPY_MOVE(frmDialog)

    std::unique_ptr<Ui::frmDialog> ui;

    // The framework's contract; this window has no object controller.
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Dokument"); }
    QString msDialogName() const override { return QStringLiteral("Dokumentausgabe"); }
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }

    /// The start; false when it failed (the message was shown and the program is to end).
    bool Starten();
    /// One pass of the job wait: the timer's tick (tests fire it directly).
    void AuftragPrüfen();
    /// Asks the server to produce the job's documents again and waits anew.
    void DokumenteAktualisieren(bool mitArchiv);
    void DokumenteDrucken();
    void DokumenteAnzeigen(bool direkt = false);
    void DokumenteSpeichern(bool mitMeldung);
    void DruckerListeFüllen();
    void StandardDruckerSpeichern();
    /// One step of the direct output's countdown (the timer's tick).
    void CountdownSchritt();
    void Beenden();

    // The state tests and the program read.
    const StartWerte& startWerte() const { return m_start; }
    const QString& arbeitsverzeichnis() const { return m_arbeitsverzeichnis; }
    bool wartet() const { return m_wartet; }
    bool beendet() const { return m_beendet; }
    int countdown() const { return m_countdown; }
    QString DialogTitelText() const { return m_dialogTitel; }
    /// The file name of a list entry: the text before "      [ ", or the whole entry.
    static QString DateiNameAusEintrag(const QString& eintrag);

Q_SIGNALS:
    /// The program is to end.
    void ende();

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void wartenAnzeigen(bool an);
    void auftragAbschließen(bool abbrechen);
    bool dokumenteLaden(const platform::automation::Variant& dokumente);
    void direktAusgeben();
    void dokumentAnzeigen(const QString& name);
    void verzeichnisGeändert();
    void direktSchalterGeklickt(int slot, bool an);
    void direktSchalterFärben();
    QString dauerText() const;
    QString sitzungText(const QString& member, const platform::automation::Variant& argument) const;
    QStringList ausgewählt() const;

    StartWerte m_start;
    const AusgabeTyp* m_typ = nullptr;
    QString m_dialogTitel;
    QString m_arbeitsverzeichnis;
    QSet<QString> m_pdf;
    bool m_druckenErlaubt = false;
    /// More than 100 printers: the list stays unfilled until "+" asks for it, and printing goes
    /// to the system's default printer.
    bool m_vieleDrucker = false;
    bool m_startLäuft = false;
    bool m_wartet = false;
    bool m_beendet = false;
    bool m_wartungsbenutzer = false;
    QString m_benutzerDrucker;
    QString m_letzterStatus;
    int m_unverändert = 0;
    bool m_ersterDurchgang = true;
    QDateTime m_startZeit;
    int m_countdown = -1;
    QString m_direktText;
    /// True while the direct output prints: it reports the PDF folder in its summary.
    bool m_direktLäuft = false;
    /// The folder the last print went to when it went to the PDF printer, else empty.
    QString m_pdfVerzeichnis;
    int m_direktAktionen = 0;
};

} // namespace dokumentausgabe
