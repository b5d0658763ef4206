// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/case_tools/gemeinsam/werkzeugform.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Ui
{
class frmDialog;
}

namespace einzelquittieren
{

/// The status text of a message's status letter in the list; any other value as it is.
QString StatusText(const QString& status);
/// The status a row is saved with: "C" for "freigegeben", else "H".
QString GewünschterStatus(const QString& statusText);
/// The status a row shows after a click on its status cell.
QString Umgeschaltet(const QString& statusText);
/// One field of an exported line: quoted when it holds a comma, a quote or a line break (quotes
/// doubled); a leading "=", "+", "-" or "@" gets a "'" in front, so that a spreadsheet does not
/// read the text as a formula.
QString CsvFeld(const QString& text);
/// A point of time from day, month, year and "hh:mm"; nothing when it is no date.
std::optional<QDateTime> Zeitpunkt(const QString& tag, int monat, const QString& jahr, const QString& uhrzeit);

/// "Einzelquittieren": the section-301 messages the server holds back or has released within a
/// period, with their files; each may be released or held, the list printed and exported.
class frmDialog final : public fallwerkzeuge::Werkzeugform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Einzelquittierung §301 Abs.1"); }
    QString msDialogName() const override { return QStringLiteral("Einzelquittierung §301 Abs. 1"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("Einzelquittierung"));
    }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    void ZeitraumVorbelegen(int tage);
    void QuittierungSuchen();
    void QuittierungAnzeigen();
    void QuittierungsGridInitialisieren();
    void DateienGridInitialisieren();
    void ZeilenNachrichtÖffnen();
    void grdNachrichten_Click();
    void grdDateien_DblClick();
    void cmdSpeichern_Click();
    void cmdÜbersichtDrucken_Click();
    void cmdExportStarten_Click();

    const std::vector<qint32>& Nachrichtenliste() const { return glNachrichten; }
    /// The export file of the current name.
    QString Exportdatei() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    void druckSeiteBeginnen(double& y);
    void tessaroServer(double& y);
    void seitenRahmen();
    void überlangenAnfangDrucken(const QString& text);

    qint32 glGesetzesvorlage = 0;
    std::vector<qint32> glNachrichten;
    /// Per list row its file rows (9 values each).
    std::vector<std::vector<QStringList>> gvDateien;
    /// The rows whose status the user toggled since the list was filled.
    QSet<int> gvUmgeschaltet;
    double mOben = 100, mLinks = 250, mUnten = 0, mRechts = 0;
    int mSeite = 0;
};

} // namespace einzelquittieren
