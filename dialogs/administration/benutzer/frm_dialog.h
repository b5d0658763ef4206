// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <QMap>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class CheckBox;
class Grid;
class ComboBox;
} // namespace platform::ui

/// The user maintenance "Benutzerpflege": the user record with its rights, password and
/// validity (tabs Verwaltung to Berechtigung), the clients, programs and source systems a user
/// may see (grids), and the printers and workstation settings (tab Steuerung).
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Benutzer"); }
    QString msDialogName() const override { return QStringLiteral("Benutzerpflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    /// The search of the fields Kennung, Name, Vorname and Mandant.
    void SuchbedingungAusführen();
    /// Enter (13) or Ctrl+W (23) in the client box.
    void MandantSuchen(int taste);

private:
    struct Mandant
    {
        qint32 nummer = 0;
        QString ik;
        QString name;
    };
    struct Modul
    {
        QString typ;
        QString bezeichnung;
        QString kennung;
        QString programmName;
        bool versteckt = false;
        int zeile = 0;
        qint32 nummer = 0;
    };

    void verbinden();
    bool darfÄndern(const QString& meldung);
    void rechtKlick(int bereich, bool verändern);
    QList<platform::ui::CheckBox*> leseBoxen() const;
    QList<platform::ui::CheckBox*> änderBoxen() const;
    /// The user's name, password, address and contact fields.
    QList<platform::ui::TextBox*> personenFelder() const;
    QList<QWidget*> sperrbareFelder() const;
    /// The record's inputs editable (open) or locked (closed); the notes stay writable.
    void eingabenFreigeben(bool frei);
    void historieErgänzen(const QString& eintrag) override;
    void historieAnzeigen();
    void notizenSpeichern();
    void notizBilder(bool mitNotiz);
    QString meldungsKopf() const override;
    bool imBearbeiten() const;
    void mandantenBoxFüllen();

    // frm_dialog_zuordnung.cpp: clients, source systems and programs.
    void MandantenLaden();
    void MandantenGridAufbauen();
    void MandantenInitialisieren();
    void MandantenLesen(const QString& berechtigung);
    QString MandantenSchreiben() const;
    void MandantenKlick();
    void SucheIK();
    void NurIK();
    void VorsystemeAufbauen();
    void VorsystemeLesen(const platform::automation::Variant& paare);
    platform::automation::Variant VorsystemeSchreiben() const;
    void VorsystemKlick();
    void ModuleAufbauen();
    void ModuleLesen(const platform::automation::Variant& zuordnung);
    platform::automation::Variant ModuleSchreiben() const;
    void ModulKlick();
    void ModuleUmschalten(bool anzeigen);
    /// A click on an assignment grid while editing flips the row's flag in the column.
    void schalterUmschalten(platform::ui::Grid* g, int schalterSpalte);

    // frm_dialog_steuerung.cpp: printers and workstation settings.
    void SystemInfoFüllen();
    void ServerDruckerLaden();
    void SteuerungInitialisieren();
    void SteuerungLesen(const QMap<QString, platform::automation::Variant>& w);
    void SteuerungSchreiben(QMap<QString, platform::automation::Variant>& w) const;
    QList<platform::ui::ComboBox*> serverDruckerBoxen() const;

    qint32 m_tage = 0;
    qint32 m_startNummer = 0;
    bool m_mandantBoxGefüllt = false;
    QString m_mandantSuchtext;
    QStringList m_historie;
    std::vector<Mandant> m_mandanten;
    QMap<QString, std::pair<qint32, QString>> m_vorsysteme; ///< Kennung -> (grid row, Kennung)
    QMap<QString, Modul> m_module; ///< upper-cased Kennung -> program
    std::vector<QString> m_modulReihe; ///< program keys in reading order
    platform::automation::Variant m_appIni;
};
