// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace begruendung
{

/// What tells the insurer's request for a medical justification from the hospital's
/// justification: both edit the same form.
struct Art
{
    /// The type word of version 1 ("ANFM", "MBEG").
    QString typwort;
    /// The program's name (settings, program values).
    QString programm;
    /// The dialog's name in the caption.
    QString titel;
    /// The free text in a rich-text box with text modules (else ten text lines).
    bool freitext = true;

    static Art MedizinischeBegründung();
    static Art Anforderung();
};

/// The start's reads with known arguments, asked on the start's thread while the form of `art`
/// is built: the own message type's row and the message, the key directories, the partners the
/// user may see, the previous systems and the routing law's row. Called by the program at the
/// top of its `main`, before the start, once.
void StartVorabLesen(const Art& art);

/// The request for a medical justification (ANFM, insurer → hospital, ten text lines) and the
/// medical justification (MBEG, hospital → insurer, free text cut into TXT lines of 70), format
/// versions 1 to 16.
class frmDialog : public information301::Informationsformular
{
    Q_OBJECT

public:
    explicit frmDialog(Art art = Art::MedizinischeBegründung(), QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    const Art& art() const { return m_art; }
    /// The type word alone for version 1, else the type word + the version in two digits.
    QString VariantenKennung(int version) const;
    /// The version of a stored type name: 1 for the bare type word, else its last two digits;
    /// a name ending in letters is version 11 before 2015 and 12 from then on.
    int VersionAusKennung(const QString& kennung) const;

    /// The free text as the TXT lines of the justification (70 characters each).
    QStringList FreitextZeilen() const;
    /// The box's text replaced by its lines, as they will be written.
    void rtfText_LostFocus();
    /// The chosen text module into the box.
    void cmdTextBausteineUmsetzen_Click();

    /// The text modules: list entry → lines, read once per run.
    QMap<QString, QStringList> mvTextBausteine;
    /// The request's TXT lines beyond the ten the form shows, kept to warn before saving.
    QStringList msWeitereZeilen;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    void AusstehendeEingabenÜbernehmen() override;
    bool RechnungsbetragPrüfen() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void textBausteineLaden();
    void nachrichtKopfVorbelegen();
    Art m_art;
    bool m_schlüsselGefüllt = false;
    bool m_versionVorbelegt = false;
    bool m_bausteineGeladen = false;
    bool m_lesen = false;
};

} // namespace begruendung
