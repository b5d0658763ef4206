// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QDate>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class Grid;
class TextBox;
}

namespace zaao
{

/// The payment record of outpatient surgery (message type "ZAAO", format versions 3 to 16),
/// sent by the insurer for an outpatient-surgery invoice: insured person, insurer data, the
/// invoice paid with the payment and check note, co-payment, fees, single payments and the two
/// error lists. Everything generic comes from the message main-form template.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage, public section301::Formular301
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    // Versions.
    /// The format version shown (3 … 16).
    int Version() const;
    /// The version of a variant code: the number of its last two characters, 1 for "ZAAO".
    static int VariantenVersion(const QString& kennung);
    /// The variant code of a version ("ZAAO" for 1, else "ZAAO" + two digits).
    static QString VariantenKennung(int version);
    /// The structure key of a segment in a version; "" when the version has none for it.
    static QString StrukturSchlüssel(const QString& tag, int version, bool privat, const QString& versionsText);
    /// Applies the version of `scrVersion`: version text, variant code and number, layout.
    void scrVersion_Change();
    /// The default version of a new payment: 15 before 1 April 2023, else 16.
    static int StandardVersion(const QDate& heute);
    /// The date the default version is taken for (today; tests set another day).
    static QDate (*Heute)();
    /// Lays out the fee and single-payment lists for the version (one empty row each).
    void ListenEinrichten();

    // Fees and single payments.
    void cmdEntgeltÄndern_Click();
    void cmdEntgeltÜbernehmen_Click();
    void cmdEntgeltLöschen_Click();
    void cmdEinzelvergütungÄndern_Click();
    void cmdEinzelvergütungÜbernehmen_Click();
    void cmdEinzelvergütungLöschen_Click();
    /// Leaving a co-payment box: an amount without "," and shorter than five characters gets ",00".
    void txtZLG_LostFocus();
    /// "&Karte lesen": the insured person from the health-insurance card.
    void cmdKartenLeser_Click();

    /// The version of a stored payment the scroll bar cannot show (1, 2 or above 16), laid out
    /// as the nearest version the form knows and shown only; 0 for every other payment.
    int FremdeVersion() const { return m_fremdeVersion; }
    /// The toolbar: a payment of a version the form only shows is neither changed nor checked.
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    /// Before a save: both IKs filled (the section-301 check), invalid dates confirmed.
    bool ObjektPrüfen() override;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override;
    QString NachrichtDatumFeld() const override;
    bool PrivatNachricht() const override;
    /// The payment opens its cases and checks without the invoice dialogs' extra refusals.
    bool WerkzeugRückfragen() const override { return false; }
    /// Saving and checking are refused for a payment of a version the form only shows.
    bool RechnungsbetragPrüfen() override { return versionSchreibbar(); }
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QStringList ReiterEinstiege() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void versionSetzen(int version);
    void startParameterAuswerten();
    /// Shows a stored payment whose version the scroll bar cannot show (see `FremdeVersion`).
    void fremdeVersionAnzeigen(int version);
    /// False, with a message, while a payment of a version the form only shows is open.
    bool versionSchreibbar() const;
    static void zeileEntfernen(platform::ui::Grid* grid);
    /// The text boxes of a control array ("txtENA" → txtENA_0 …) by index.
    QList<platform::ui::TextBox*> reihe(const char* name) const;

    bool m_schlüsselGefüllt = false;
    bool m_versionVorbelegt = false;
    bool m_versionIntern = false;
    /// The list layout last applied: 0 none, 10 (seven fee columns), 11, 12.
    int m_listenStand = 0;
    int m_fremdeVersion = 0;
};

} // namespace zaao
