// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/ansicht_form.h"

#include <QMap>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The document archive "Dokumentarchiv": the billing files a provider sent to the insurers
/// under a provider procedure, the invoice numbers of their messages, and the PDF documents the
/// server filed for them, copied into a local folder.
class frmDialog final : public pflegeform::AnsichtsForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Dokumentarchiv"); }
    QString msDialogName() const override { return QStringLiteral("Dokumentarchiv"); }
    void ObjektDialogStarten() override;
    QString ObjektVorgabeUnsichtbar() override { return {}; }
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    void MandantenBestimmen();
    void DateienErmitteln();
    void RechnungsnummernErmitteln();
    void RechnungsnummerSuchen();
    void DokumenteSpeichern();
    QString Zielordner() const;
    void setZielordner(const QString& ordner);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Activate() override;

private:
    struct Gesetzeszeile
    {
        qint32 nummer = 0;
        qint32 versandEinheitsTyp = 0;
    };
    void aktivität(const QString& text);
    void fortschritt(const QString& text);
    void aktivitätEnde();

    std::vector<Gesetzeszeile> m_gesetze;
    QMap<QString, QString> m_kassen;
    QMap<QString, QString> m_kassenGruppen;
    bool m_initialisiert = false;
    bool m_einstellungenGeladen = false;
};
