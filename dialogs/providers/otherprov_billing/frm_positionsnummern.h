// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <QString>

namespace platform::ui
{
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace otherprovbilling
{

class ErfassungSLLA;

/// Builds the position number of one voucher line from catalogue parts per kind of provision,
/// with factor, count, amount, VAT flag, description and date of service, and keeps the values
/// last used per number in the provider service catalogue `LeistungsKatalog302`.
class frmPositionsNummern final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmPositionsNummern(ErfassungSLLA* beleg);
    ~frmPositionsNummern() override;

    static frmPositionsNummern* instanz();
    /// A new builder for the voucher (an open one is closed first), not yet loaded.
    static frmPositionsNummern* neu(ErfassungSLLA* beleg);

    QWidget* steuer(const QString& name, int index = -1) const;
    platform::ui::TextBox* feld(const QString& name, int index = -1) const;
    platform::ui::ComboBox* combo(const QString& name) const;

    void PositionsNummernInitialisieren();
    void LeistungserbringerArtWählen(int art);
    /// The record number of the number's catalogue record (0: none), its parts preselected.
    int NummerZerlegen(int art, const QString& nummer);
    /// The number of the kind's parts and whether every part is chosen.
    QString NummerZusammensetzen(int art, bool& vollständig) const;
    int KatalogEintragLesen(const QString& nummer);
    /// Remembers the change stamp of the number's catalogue record, read before its values.
    void KatalogStandLesen(const QString& nummer);
    void KatalogEintragSchreiben(const QString& nummer);
    void PositionÜbernehmen();
    void FormularVerlassen();
    void FelderFreigeben();
    void FelderSperren();
    void HeilmArtGeklickt();
    void HeilmLeistungsArtGeklickt();
    void HeilmLeistungGeklickt();
    void FaktorTypWählen(int typ);
    int FaktorTyp() const;

    int lTextbox = 0;
    int LeistungserbringerArt = 0;
    int KatalogSatz = 0;
    /// The stamp of the catalogue record last read and the number it belongs to.
    platform::automation::Variant KatalogStand;
    QString KatalogStandNummer;
    bool Bereit = false;
    QWidget* OffeneRahmen = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void aufbauen();
    /// The kinds' frames, the entry fields and "Übernehmen" enabled or disabled.
    void FelderSchalten(bool offen);
    ErfassungSLLA* m_beleg;
    bool m_übernommen = false;
};

} // namespace otherprovbilling
