// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/dispatch_statistics/statistik_regeln.h"
#include "dialogs/overviews/shared/listen_form.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

class QAction;

namespace uebersichten
{
class PrüfungsRahmen;
}

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Image;
class Label;
class ListBox;
class ProgressBar;
class ScrollBar;
class Shape;
class TextBox;
} // namespace platform::ui

namespace versandstatistik
{

/// The dispatch statistics: the messages of one procedure read in during a period, counted by
/// outcome and processing state, the errors of the faulty ones by frequency and the messages
/// behind one error.
/// The service key of the details list's cut-off by procedure; "" where none is ordered.
QString AbgrenzDienst(const QString& verfahren);

class frmDialog final : public uebersichten::ListenForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The status line names the program by its window's German name.
    QString msObjekt() const override { return QStringLiteral("Versandstatistik"); }
    QString msDialogName() const override { return QStringLiteral("Versandstatistik"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;

    bool Bereit() const { return m_bereit; }

    // Procedures and clients.
    /// Makes the procedure of this name current, as its menu item does; false when not offered.
    bool VerfahrenWählen(const QString& name);
    QString AktuellesVerfahren() const;
    QStringList AngeboteneVerfahren() const;
    /// A left click on the procedure label: the next offered procedure.
    void NächstesVerfahren();
    QAction* Menüeintrag(const char* objektName) const;
    const platform::automation::Variant& AktuelleFehlerSpalten() const { return m_fehlerSpalten; }
    bool BindungsModus() const { return m_bindung; }
    const QList<qint32>& FehlerTypen() const { return m_fehlerTypen; }
    void MandantenLaden();

    // The count.
    /// "Suchen": counts the messages and lists the errors of the faulty ones.
    void StatistikErmitteln();
    const Zählung& LetzteZählung() const { return m_zählung; }
    /// The condition of the last count's read (for the look at what went to the server).
    QString LetzteBedingung() const { return m_letzteBedingung; }
    const QList<uebersichten::FehlerEintrag>& Fehlerliste() const { return m_fehler; }

    // Details and export.
    /// The side slots beside the visible rows of the details list.
    static constexpr int Seitenplätze = 18;
    /// "Details": the messages of the current error row, in the shared message list.
    void Details();
    /// The status marks, direction labels and note pictures beside the details list from its
    /// row `ersteZeile` on, and the scroll bar over its rows.
    void ZeilenSymboleAnzeigen(int ersteZeile);
    /// Hides every side slot of the details list.
    void ZeilenSymboleAusblenden();
    /// The row records of the details list from 1 (the shared message list's).
    const platform::automation::Variant& Zeilendaten() const { return m_zeilendaten; }
    /// Per details row from 1: [Null, processing status, note text number, system note number].
    const platform::automation::Variant& ZeilenHinweise() const { return m_zeilenHinweise; }
    /// Per details row from 1: its error lines.
    const platform::automation::Variant& ZeilenFehler() const { return m_zeilenFehler; }
    qint32 Zeilenzahl() const;
    /// A click on a row of the details list: its number and info text, and its error lines.
    void grdNachrichten_Click();
    /// A double click on a row of the details list opens its message.
    void grdNachrichten_DblClick();
    /// "&Exportieren": the details list to the export file; its path or "" when none.
    QString Exportieren();
    /// "Alle exportieren": every error line followed by its own messages; the path or "".
    QString AlleExportieren();
    QString ExportOrdner() const;

    // The row menu of the details list.
    void lblAuswahl_Click(int index);
    void ZeilenMenüÖffnen(int x);
    /// Re-checks every message of the details list; the summary shown.
    QString NachrichtenNeuPrüfen();
    platform::ui::Frame* frmAuswahl = nullptr;
    /// The frame "Prüfung" of a re-check run.
    uebersichten::PrüfungsRahmen* frmPrüfung = nullptr;
    platform::ui::Label* Auswahl(int index) const { return m_auswahl.value(index); }
    void setExportOrdner(const QString& ordner);

    platform::ui::Label* lblGestzesVorlage = nullptr;
    platform::ui::ListBox* lstGV = nullptr;
    platform::ui::ComboBox* cmbVorsystem = nullptr;
    platform::ui::ComboBox* cmbMandanten = nullptr;
    platform::ui::ComboBox* cmbLeistungserbringer = nullptr;
    platform::ui::ListBox* lstNachrichtenTyp = nullptr;
    std::array<platform::ui::TextBox*, 2> txtTag {};
    platform::ui::CheckBox* chkFehlerVomKostenträger = nullptr;
    platform::ui::CommandButton* cmdAkutalisieren = nullptr;
    platform::ui::CommandButton* cmdWartungseintrag = nullptr;
    platform::ui::CommandButton* cmdSchließen = nullptr;

    platform::ui::Frame* frmNachrichten = nullptr;
    std::array<platform::ui::ProgressBar*, 6> prgNachrichten {}; ///< Pos, Feh, Gel, Gep, Abg, Ver
    std::array<platform::ui::Label*, 6> lblNachrichten {};
    platform::ui::Frame* frmAktivität = nullptr;
    platform::ui::Label* lblAktivität = nullptr;
    platform::ui::Grid* grdFehler = nullptr;
    platform::ui::Label* lblFehlerMeldung = nullptr;
    platform::ui::CommandButton* cmdDetails = nullptr;

    platform::ui::Frame* SSTab1 = nullptr;
    platform::ui::Grid* grdNachrichten = nullptr;
    platform::ui::TextBox* txtNachrichtenNummern = nullptr;
    platform::ui::TextBox* txtExportCSV = nullptr;
    platform::ui::Label* lblPfad = nullptr;
    platform::ui::CommandButton* cmdExportStarten = nullptr;
    platform::ui::CommandButton* cmdAlleExportieren = nullptr;
    platform::ui::CommandButton* cmdDetailsSchließen = nullptr;
    platform::ui::ScrollBar* scrNachrichten = nullptr;
    std::array<platform::ui::Shape*, Seitenplätze> shpNachricht {};
    std::array<platform::ui::Label*, Seitenplätze> lblNachrichtRichtung {};
    std::array<platform::ui::Image*, Seitenplätze> imgNotizNachrichtVorhanden {};
    std::array<platform::ui::Image*, Seitenplätze> imgNotizNachrichtNichtVorhanden {};
    platform::ui::Label* lblInfotext = nullptr;
    platform::ui::TextBox* txtFehlerZeile = nullptr;
    /// The case numbers of the details list, in the place of its message numbers.
    platform::ui::TextBox* txtFallnummern = nullptr;
    /// "Nachrichtenformulare drucken": the message forms of the details list.
    QAction* mnuNachrichtenFormulare = nullptr;
    /// "NachrichtenNummern": the message numbers of the details list again.
    QAction* mnuNachrichtenNummern = nullptr;

    QAction* mnuFehlerKostenträger = nullptr;
    QAction* mnuTestnachrichten = nullptr;
    QAction* mnuAlleNachrichten = nullptr;
    QAction* mnuNichtbearbeiteteNachrichten = nullptr;
    QAction* mnuGelöschte = nullptr;
    QAction* mnuNichtGelöschte = nullptr;
    QAction* mnuFallNummern = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void detailsBauen();
    void scrNachrichten_Change();
    void NachrichtenformulareDrucken();
    /// "Aufnahmenummern": the case numbers of the details list's rows in brackets.
    void FallnummernZeigen();
    /// A double click on the message numbers shows them in the dispatch log.
    void txtNachrichtenNummern_DblClick();
    void zeilenMenüBauen();
    QHash<int, platform::ui::Label*> m_auswahl;
    bool m_auswahlRechts = false;
    void menüsBauen();
    void vorsystemeLaden();
    void NachrichtenTypenLaden(const QString& name, qint32 nummer);
    void LeistungserbringerLaden();
    void ZeitraumVorbelegen(int tage);
    void gridsAnlegen();
    void FehlerStatistikFüllen(const QList<qint32>& fehlerhafte);
    void fehlerZeileZeigen();
    QList<uebersichten::FehlerZeile> fehlerZeilenLesen(const QList<qint32>& fehlerhafte);
    /// The rows of the details list of these messages (title row first).
    QList<QStringList> nachrichtenZeilen(const QList<qint32>& nummern);
    QString exportDatei(const QList<QStringList>& zeilen);

    bool m_bereit = false;
    bool m_kk = false;
    qint32 m_standardVerfahren = 0;
    QList<const Verfahren*> m_verfahrensliste;
    QHash<QString, qint32> m_nummern;
    int m_aktuell = -1;
    platform::automation::Variant m_fehlerSpalten;
    QList<qint32> m_fehlerTypen;
    bool m_bindung = false;
    QList<qint32> m_vorsystemliste;
    bool m_vorsystemeGeladen = false;
    QHash<QString, QAction*> m_menü;
    Zählung m_zählung;
    QString m_letzteBedingung;
    QList<uebersichten::FehlerEintrag> m_fehler;
    qint32 m_fehlerhafte = 0;
    QList<qint32> m_detailNummern;
    platform::automation::Variant m_zeilendaten;
    platform::automation::Variant m_zeilenHinweise;
    platform::automation::Variant m_zeilenFehler;
    bool m_blättern = false;
};

} // namespace versandstatistik
