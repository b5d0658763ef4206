// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/channels/kommunikation.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QHash>

#include <memory>

namespace Ui
{
class frmKommunikation;
}

/// The editor of a partner's transfer channels. Its content lies on the panel
/// `picKommunikation`, which the host (the form named "frmDialog") docks onto one of its tabs
/// (`FormEinhängen`); the editor's own form is never shown. It lists the keys of the channel
/// table, narrowed by three selection lists, shows the chosen channel of the current key in
/// entry frames (inherited values shaded) and writes the entry back with "Übernehmen". The
/// host hands the table in with `Lesen` and takes it back with `Schreiben`.
class frmKommunikation final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmKommunikation(QWidget* parent = nullptr);
    ~frmKommunikation() override;

    /// The text before the first ";", the whole text when there is none.
    static QString BisSemikolon(const QString& txt);
    /// Address and port from a note ("10.1.2.3 4000" → "10.1.2.3:4000"); the note unchanged when
    /// it already joins them with ":"; "" for anything but three dots.
    static QString TCPPortAusHinweis(const QString& sHinweis);
    /// The index of the channel code or display name; -1 when there is none.
    static int KommunikationswegIndex(const QString& KW);
    /// The display name of an index (or of a code): "inaktiv" for -1, "UNBEKANNT" out of range.
    static QString KommunikationswegAnzeige(const platform::automation::Variant& iIndex);

    void FormEinhängen(QWidget* picZiel);
    void FormAushängen();
    void DialogStarten(const QString& sDAVTyp);
    void DialogBeenden();
    /// A host form's editor: made, loaded and started for the partner type (`DialogStarten`).
    static frmKommunikation* Öffnen(const QString& sDAVTyp);
    /// The editor of a host form that closes: unhooked, ended and unloaded, the pointer cleared;
    /// nothing without an editor.
    static void Schließen(frmKommunikation*& editor);
    void Initialisieren();
    void ReloadReferenzen(const platform::automation::Variant& vRechenzentrum,
        const platform::automation::Variant& vDAV,
        const platform::automation::Variant& vGesetzesvorlage);
    void Öffnen();
    void Schließen();
    void Lesen(const platform::automation::Variant& vKommunikation, bool bRZ);
    platform::automation::Variant Schreiben() const;
    void AlleEinträgeAnzeigen();
    /// The maintenance views as text (the hosts show them in their maintenance menu); passwords
    /// are never part of them.
    QString GVGeladenAnzeigen() const;
    QString GVAktuellAnzeigen() const;
    /// Both maintenance views shown one after the other, under "GV Geladen" and "GV Aktuell"
    /// (a right-button click in the key list does the same).
    void GVAnsichtenZeigen() const;

    void comKommunikationsweg_Click();
    void grdKommunikation_DblClick();
    void btnKommunikationÜbernehmen_Click();

    /// The procedures by name and number (the dialog framework's structure-table cache by default).
    void setVerfahrenstabelle(Kommunikation::Verfahrenstabelle tabelle);

    platform::automation::Variant mvGVGeladen;
    platform::automation::Variant mvGVAktuell;

    std::unique_ptr<Ui::frmKommunikation> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Aktuell
    {
        QString rz = QStringLiteral("*");
        QString dav = QStringLiteral("*");
        QString gv; ///< upper-case procedure name or "*"; empty before the first Lesen
        bool test = false;
    };
    Kommunikation::Schlüssel schlüssel() const;
    bool istBasis() const;
    void auswahl();
    void auswahlHandler();
    void beschriftungSetzen();
    void kanalListeAuffrischen();
    bool ohneEigeneParameter(const QString& weg);
    void eintragLeeren();
    void felderLeeren(const QString& weg);
    void lampe();
    void aktivesAbholenPrüfen();
    void transfernummerPrüfen();
    void ftipVorbelegen();
    void btnAuswahl_Click(int index);
    QString gvName(qint32 nummer) const;
    QString ansicht(const platform::automation::Variant& liste) const;
    QWidget* host() const;
    void hostFormLoad(bool an);

    std::unique_ptr<Kommunikation> m_tabelle;
    Kommunikation::Verfahrenstabelle m_verfahren;
    Aktuell m_key;
    bool m_basis = true;
    int m_default = -1;
    bool m_rz = false;
    QString m_typ = QStringLiteral("DAV");
    bool m_alle = false;
    bool m_offen = false;
    QHash<QString, int> m_zeilen;
    mutable QHash<QString, qint32> m_gvNummern; ///< upper-case procedure names to their numbers
    QWidget* m_ziel = nullptr;
};
