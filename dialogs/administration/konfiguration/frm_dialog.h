// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"
#include "platform/automation/object.h"

#include <memory>

namespace Ui
{
class frmDialog;
}
namespace konfiguration
{
struct Feld;
}

/// The configuration "Konfigurationspflege": the one configuration record of the server, a few
/// settings of the client configuration, the password rules and the typed server settings.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Konfiguration"); }
    QString msDialogName() const override { return QStringLiteral("Konfigurationspflege"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override { return false; }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// "Konfiguration anzeigen" and "Konfiguration ändern".
    void anzeigen();
    void ändern();
    /// "&Speichern": asks, writes and shows the record again.
    void speichern();

    /// The path of the FTAM proxy file and whether this is the server machine.
    QString proxyPfad() const;
    /// Finds out whether this is the server machine and shows the proxy file's controls there.
    void proxyVorbereiten();
    bool serverRechner() const { return m_serverRechner; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    void listenFüllen();
    void serverListeFüllen(const QString& member,
        const QString& klasse,
        const QString& bedingung,
        const QString& sortierung,
        bool nachPunkt = false);
    void feldLesen(const konfiguration::Feld& f);
    void feldSchreiben(const konfiguration::Feld& f);
    void standardSetzen(const konfiguration::Feld& f);
    void clientLesen();
    void clientSchreiben();
    void sperren(bool gesperrt) override;
    void auftragsKnöpfe();

    // Typed settings and password rules (frm_dialog_einstellungen.cpp).
    void einstellungsTypenFüllen();
    void einstellungsTypWählen();
    void einstellungZeileWählen();
    void einstellungÜbernehmen();
    void einstellungSpeichern();
    void alleSpeichern(int seite);
    void wertPrüfen();
    void typSuchen(int richtung);
    void einstellungInfo();
    void kontextZeigen(const QPoint& punkt);
    void kontextAktion(int eintrag);
    void passwortRegelnLesen();
    void passwortRegelnSchreiben();
    /// Writes the value table of the chosen setting type with the stamp read with its values;
    /// false (the user told) when the server refuses it.
    bool einstellungenSchreiben(
        const platform::automation::ObjectRef& objekt, const platform::automation::Variant& tabelle);
    void einstellungenSperren(bool gesperrt);

    // Orders, proxy file and start tab (frm_dialog_werkzeuge.cpp).
    void proxyLesen();
    void proxySchreiben();
    void proxyAnlegen();
    void corbaÜbernehmen();
    void versorgen();
    void davZuweisen();
    void drucken();
    void exportieren();
    void startTabAnwenden();

    platform::automation::ObjectRef m_konfiguration;
    platform::automation::ObjectRef m_typen;
    bool m_serverRechner = false;
    bool m_startTabAngewandt = false;
    QString m_clientProtokoll;
    // The setting type chosen last: its number, data type and value table.
    qint32 m_typNummer = 0;
    qint32 m_datenTyp = 0;
    platform::automation::Variant m_werte;
    /// The change stamps of the chosen setting type and of the password rules, read before their values.
    platform::automation::Variant m_typStand, m_regelnStand;
    /// The change stamp of the configuration record as it was read.
    platform::automation::Variant m_konfigurationsStand;
    bool m_suchUmlauf = false;
    int m_suchStart = -1;
    int m_kontextZeile = 0;
};
