// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace khin
{

/// What tells the hospital's information from the insurer's answer: both edit the same form.
struct Art
{
    /// The type word of version 1 ("KHIN", "KANT").
    QString typwort;
    /// The program's name in the caption and the settings.
    QString name;
    /// The key table of the kinds of information.
    QString schlüsseltabelle;
    /// A new message with an empty error grid goes from the hospital to the insurer.
    bool vomKrankenhaus = true;
    /// The location grid `grdSTA` on the insurer tab.
    bool standorte = true;

    static Art Krankenhausinformation();
    static Art Krankenkassenantwort();
};

/// The hospital information (KHIN) and the insurer's answer (KANT) of section 301, format
/// versions 1 to 16: the insured person, the locations (KHIN only) and per kind of information an
/// IFA segment with its text as IFT lines, written as one group [Null, IFA, IFT …] per row of
/// `grdIFA`.
class frmDialog : public information301::Informationsformular
{
    Q_OBJECT

public:
    explicit frmDialog(Art art = Art::Krankenhausinformation(), QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    const Art& art() const { return m_art; }
    /// The type word alone for version 1, else the type word + the version in two digits.
    QString VariantenKennung(int version) const;

    // The information-kind grid (0 change, 1 delete, 2 take over) and the location grid.
    void IFAGridInitialisieren();
    void STAGridInitialisieren();
    void cmdIFA_Click(int index);
    void cmdSTA_Click(int index);
    /// True, after the notice, while one of the five edit fields `felder` 0 to 4 still holds
    /// a row taken for change: the row cannot be deleted then.
    bool ZeileImÄnderungszugriff(const QString& felder);
    /// The text as IFT lines: split at CR, LF or CR LF; only a text of several lines has its long
    /// lines cut into pieces of 256 characters; an empty text gives no lines.
    static QStringList TextZeilen(const QString& text);

    /// Per `grdIFA` row (index 0 unused) its text lines.
    QList<QStringList> mvIFTListen;
    /// The row under edit and whether an existing row is edited, per grid.
    int mnIFAZeile = 0;
    bool mbIFAÄndern = false;
    int mnSTAZeile = 0;
    bool mbSTAÄndern = false;
    /// The first row's admission day, for the message date.
    QString msErsterAufnahmetag;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    void AusstehendeEingabenÜbernehmen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    /// The header of a new message; `fehlerZurück` when the error grid held errors.
    void nachrichtKopfVorbelegen(bool fehlerZurück);
    Art m_art;
};

} // namespace khin
