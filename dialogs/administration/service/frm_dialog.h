// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"
#include "platform/automation/variant.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

/// The service maintenance "Servicepflege im Tessaro Server": the services the server's order
/// processing runs, with their type, directory and program, priority, time rule and time-out,
/// follow-up services and parameters.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Service"); }
    QString msDialogName() const override { return QStringLiteral("Servicepflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// The time-out as the record keeps it: a whole number in 0 … 32767.
    static std::optional<qint16> TimeOut(const QString& text);
    /// The parameter elements of the text: each piece before a line end, and the rest when it
    /// is not blank.
    static QStringList Parameter(const QString& text);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    platform::automation::Variant listenReihenfolge() const override
    {
        return platform::automation::Variant(QStringLiteral("Kennung"));
    }
    void sperren(bool gesperrt) override;
    void historieErgänzen(const QString& eintrag) override;
    void folgeEintragSetzen(qint32 nummer, const QString& text);
    QString meldungsKopf(const QString& vor, const QString& nach) const;

    QStringList m_historie;
    QString m_programmVerzeichnis;
    platform::automation::Variant m_zusatz = platform::automation::Variant(0);
    /// The list text of the record the dialog object holds (its `ObjektEintrag`).
    QString objektEintrag() const;
    /// Reads the criteria of the search language again from the dialog object.
    void kriterienLesen();
    qint32 m_nummer = 0;
    bool m_neuEintragen = false;
};
