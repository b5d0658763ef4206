// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui
{
class frmDialog;
}

namespace quarzel03
{

/// The most lines and rows of the sheets the message carries.
constexpr int KTLZeilenHöchstens = 25;
constexpr int ZeilentextHöchstens = 11;
constexpr int ErläuterungHöchstens = 100;
constexpr int EpikriseHöchstens = 99;
constexpr int BerichtSeitenZeilen = 53;

/// One therapy row of a sheet-1b part: KTL code, running number, count and its text lines with
/// their markers ("F" bold, "B" plain).
struct KTLZeile
{
    QString code;
    QString nummer;
    QString anzahl;
    QStringList texte = QStringList(ZeilentextHöchstens);
    QStringList formate = QStringList(ZeilentextHöchstens);
    bool leer() const { return code.trimmed().isEmpty() && nummer.trimmed().isEmpty() && anzahl.trimmed().isEmpty(); }
};

/// A part of sheet 1b (1 to 3) or the Epikrise (4): the explanation lines with their markers and
/// the therapy rows 1 to 25 (element 0 unused).
struct KTLTeil
{
    QStringList texte = QStringList(ErläuterungHöchstens);
    QStringList formate = QStringList(ErläuterungHöchstens);
    QList<KTLZeile> zeilen = QList<KTLZeile>(KTLZeilenHöchstens + 1);
};

/// The first free slot (empty text) from 0; nothing when every slot is taken, so that a full
/// list never overwrites its first line.
std::optional<int> ErsteFreieStelle(const QStringList& stellen);

/// The tab and the controls (by name) of an error position; the sheet-1b part (1 to 3) for the
/// tags of sheet 1b, else 0. Unknown tags give page 8 and no control.
struct Fehlerposition
{
    int seite = 8;
    QStringList steuerelemente;
    int teil = 0;
};
Fehlerposition FehlerpositionSuchen(const QString& sSegm);

/// The key table of the assessment values of a Kennzeichner ("C01" … "C17"); nullptr for another.
const char* KennzeichnerTabelle(const QString& kennzeichner);

/// The variant name of a discharge report: "MEDR03-" + reason + "15A" or "8A" for the reasons
/// "20" and "21" (by the admission date and the version label), else + "a".
QString VarianteFürAnlass(const QString& anlass, const QDate& aufnahme, const QString& versionsText);

/// The rehabilitation clinic's medical discharge report (MEDR03) with its sheets: the notice,
/// sheet 1 and its texts, sheet 1a, the three KTL parts of sheet 1b, the medical report and the
/// Epikrise, in the layouts of 2008 and 2015. Everything the family shares comes from the
/// rehabilitation main form.
class frmDialog final : public Quarzel::QuarzelHauptform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    /// The clock of the form's date rules (layout switch, creation date); tests set their own.
    static std::function<QDateTime()> Uhr;

    static Quarzel::RehaDialogWerte Werte();

    QString msObjekt() const override;
    QString msDialogName() const override;
    void KeinObjektMeldung() override;
    bool ObjektPrüfen() override;
    /// The duplicate-case question only for a payer file number of more than nine characters.
    bool DoppelterFallPrüfen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;

    // Reason, layout and versions.
    void txtAnlassNachricht_Change();
    void txtVersionsnummerBL1_Change();
    void txtVersionsnummerBL1_KeyUp();
    /// The mouse over the note picture: the hint shows the note, a line end and the system
    /// messages, in place of the previous system's box (or label).
    void imgNotizVorhanden_MouseMove();
    /// The version step of a read message by its variant name ("V1A", "V8A", "V15A").
    void VersionAusKennung(const QString& kennung);
    /// Layout 2015 (true) or 2008 (false).
    void LayoutAnwenden(bool layout2015);
    void cmbAuswahl_Click(int index);
    /// The help page the reason chose (under "Nachrichtendialoge\NachrichtenTypen\").
    QString AnlassHilfeSeite() const { return m_hilfeSeite; }
    /// The variant the form saves under.
    QString VarianteErmitteln() const;

    // The builders of the sheets.
    platform::automation::Variant Blatt1SegmenteAuslesen();
    platform::automation::Variant Blatt1TexteAuslesen();
    platform::automation::Variant Blatt1aSegmenteAuslesen();
    platform::automation::Variant Blatt2aSegmenteAuslesen();
    void BerichtSegmenteAnhängen(platform::automation::Variant& segmente);
    void LebendspenderSegmentAnhängen(platform::automation::Variant& segmente);
    platform::automation::Variant FehlerSegmenteAuslesen();
    /// The KTL block of part 1 to 3; Empty when the part holds nothing.
    platform::automation::Variant KTLBlockAuslesen(int teil) const;
    /// The page count of the report: pages, or lines for the release IK as recipient.
    int BerichtZähler(int zeilen, int seiten) const;

    // The sheet-1b store (also `mvKTLTexte`/`mvKTLFormate`/`mvKTLVersionen`).
    /// Part 1 to 3 from the store onto the page (also `KTLTeilAnzeigen`).
    void LeistungsdatenTeilAnzeigen(int teil);
    /// The page into the store of the part (also `KTLTeilSichern`).
    void LeistungsdatenTeilSichern(int teil);
    /// The row text box into the row's lines (also `KTLZeilentextSichern`).
    void ZeilentextSichern(int teil, int zeile);
    /// The row's lines into the row text box, bold lines bold (also `KTLZeilentextAnzeigen`).
    void ZeilentextAnzeigen(int teil, int zeile);
    /// Removes a row; the later rows move up (also `KTLZeileEntfernen`).
    void LeistungsZeileEntfernen(int teil, int zeile);
    void optBb_Click(int index);
    void grdLeistungsdatenBb_Click();
    void grdLeistungsdatenBb_DblClick();
    void cmdLeiustungsdatenBb_Click();
    /// Enter in the KTL code box: "-" appended to three characters, an exact look-up, else a
    /// containment search.
    void txtDurchgeführteMaßnahmeBb_KeyPress(int& keyAscii);
    void txtBerufsgruppeBL1_KeyPress(int& keyAscii);
    /// The description of a key of the catalogue; nothing when the catalogue or key is missing.
    std::optional<QString> KatalogGenau(const QString& katalog, const QString& schlüssel);
    /// The entries (key + "; " + description) of the catalogue whose key holds the typed text,
    /// the text taken literally.
    QStringList KatalogSuchen(const QString& getippt, const QString& katalog);
    /// The clinic of the IK into the display boxes.
    void BehandlungsstätteAnzeigen();

    // The grids.
    void ZeileÜbernehmen(const QString& knopf);
    void ZeileLaden(const QString& grid);
    void cmdKNDÜbernehmen_Click();
    void cmdKNDÄndern_Click();
    void cmdKNDLöschen_Click();
    void cmdANWÜbernehmen_Click();
    void cmdANWÄndern_Click();
    void cmdANWLöschen_Click();
    /// The result of a catalogue search into the key list, shown when it found something.
    void SchlüsselListeZeigen(const QStringList& einträge);
    /// The key of the entry picked goes into the box that started the search.
    void lstSchlüsselverzeichnis_Click();
    /// Line 1 and 2 of the diagnosis texts move on at 40 characters.
    void txtDiagnoseTextB1X_Change(int index);
    void cmdFehler_Click();

    void rtfEingabe_KeyPress(int index, int& keyAscii);
    platform::automation::Variant AppIni() const override { return mvAppIni; }
    void setAppIni(const platform::automation::Variant& wert) override { mvAppIni = wert; }

    /// What a read message held beyond the limits (one line each); told after the read.
    QStringList NichtÜbernommen;

    // The state of the form.
    std::array<KTLTeil, 5> LeistungsdatenTexte {};
    std::array<QString, 4> LeistungsdatenVersionen {};
    int LeistungsdatenTeil = 1;
    int LeistungsZeile = 1;
    /// The child segments per row of `grdKND` (element 0 unused; also `KinderSegmente`).
    QList<platform::automation::Variant> KNDSegmente;
    int mnKindZeile = 0;
    int mnAnwesenheitZeile = 0;
    QString DokumentWert;
    bool FormfelderGefüllt = false;
    bool mbFormularBereit = false;
    /// The entries of the last catalogue search.
    QStringList Suchergebnis;
    QWidget* moSchlüsselZiel = nullptr;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    /// The report warns on closing of the unchecked status "R" only.
    bool SchließenWarntBeiVerändert() const override { return false; }
    void AnlassGeändert() override { txtAnlassNachricht_Change(); }
    void AusstehendeEingabenÜbernehmen() override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;

private:
    QString anlass() const;
    void verbinden();
    void gridsAufbauen();
    void registerZeigen(const QList<int>& sichtbar, const QList<int>& unsichtbar);
    /// The lines that exceed a limit of the sheets, one message line each; empty when all fit.
    QStringList GrenzenPrüfen();
    std::optional<qint32> katalogNummer(const QString& katalog);

    bool m_schlüsselGefüllt = false;
    /// The lists cmbAuswahl_0 … _40 the form has, found at its first emptying.
    QList<QComboBox*> m_auswahlListen;
    bool m_auswahlListenGesucht = false;
    /// A box the emptying clears: a text box (the reason box only outside a new message) or a
    /// rich text box.
    struct LeerFeld
    {
        QPointer<QWidget> feld;
        platform::ui::TextBox* text = nullptr;
        platform::ui::RichTextBox* rich = nullptr;
        bool anlass = false;
    };
    std::vector<LeerFeld> m_leerFelder;
    bool m_leerFelderGesucht = false;
    bool m_versionenSchreiben = false;
    /// The parts whose explanations and the row whose text exceeded the limits when last saved.
    std::array<bool, 4> m_zuVieleErläuterungen {};
    int m_zuVieleZeilentexte = 0;
    QString m_hilfeSeite;
    /// The Leistungsbeurteilung list as loaded, for the Kennzeichner choices.
    platform::automation::Variant mvAppIni;
};

} // namespace quarzel03
