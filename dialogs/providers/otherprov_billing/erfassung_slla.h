// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace platform::ui
{
class ComboBox;
class Label;
class TextBox;
} // namespace platform::ui

namespace otherprovbilling
{

class BelegZiel;
using platform::automation::Variant;

/// The single voucher of a billing case ("Einzelbeleg"): the paper voucher of an other service
/// provider laid out as a screen form, with its head, pop-up frames and eight position lines
/// per page over the case's list of position groups.
class ErfassungSLLA final : public platform::ui::Form
{
    Q_OBJECT

public:
    ErfassungSLLA();
    ~ErfassungSLLA() override;

    /// The loaded voucher, nullptr when none is open.
    static ErfassungSLLA* instanz();
    /// A new voucher (an open one is closed first), not yet loaded.
    static ErfassungSLLA* neu();

    platform::ui::TextBox* feld(const QString& name, int index = -1) const;
    platform::ui::ComboBox* combo(const QString& name) const;
    QWidget* steuer(const QString& name, int index = -1) const;
    QString text(const QString& name, int index = -1) const;
    void setzen(const QString& name, int index, const QString& wert);

    // The head (the case, the FKT segment, the pop-ups).
    void FelderInitialisieren();
    void FelderFreigeben();
    void FelderSperren();
    void FKTEintragen();
    void SegmenteEintragen();
    Variant FormFelderSchreiben() const;
    Variant FKTSchreiben() const;
    bool PflichtangabenPrüfen();
    void cmdSLLAübernehmen_Click();
    void cmdSLLAVerwerfen_Click();
    void cmdKartenLeser_Click();
    void RahmenUmschalten(QWidget* rahmen);
    void RahmenSchließen();
    void LeistungserbringerVorgabenLesen(bool mitName = true);
    void KrankenkasseGeändert();
    void GruppeGeändert();
    void VersichertenStatusGeändert();
    void StatusAusListenSetzen();
    void cmdVersichertenStatus_Click();
    /// A click or key on a flag box.
    void KennzeichenUmschalten(const QString& name);

    // The position lines.
    void AllePositionenSchreiben();
    /// Stores the eight lines of the page shown into the case's list, without showing it again.
    void ZeilenSpeichern();
    void Gesamtbetrag();
    void MWST(int zeile);
    void cmdFaktor_Click(int zeile);
    void PositionSchreiben(int zeile, int index);
    void PositionenAnzeigen();
    void PositionsZeilenLeeren();
    /// Shows the page from ErstePosition in the eight lines, as PositionsZeilenLeeren and then
    /// PositionenAnzeigen would leave them, setting each box once and only where its text differs.
    void SeiteZeigen();
    void cmdPositionLöschen_Click(int zeile);
    void cmdFolgebeleg_Click();
    void cmdFolgebelegZurück_Click();
    void optTypFaktor_Click(int typ);
    void cmdFaktorÜbernehmen_Click();
    void cmdFaktorVerwerfen_Click();
    /// Opens the position-number builder for the line.
    void PositionsNummerÖffnen(int zeile);
    /// The kind of provision of a position number in the provider service catalogue; "" when
    /// it has none.
    QString ArtDerPosition(const QString& nummer);
    /// Forgets the kinds read, so that a number written to the catalogue is read again.
    void ArtenVergessen() { m_arten.clear(); }
    /// The kind of factor selected in the pop-up (0 … 3).
    int FaktorTyp() const;
    /// Selects the factor option and applies its layout.
    void FaktorTypWählen(int typ);

    Variant OrginalSegmente;
    Variant OrginalFKT;
    bool ObjektOffen = false;
    Variant RechnungsInformationen;
    BelegZiel* oForm = nullptr;

    bool Bereit = false;
    QWidget* OffeneRahmen = nullptr;
    Variant Positionen;
    int AktuelleSeite = 1;
    int ErstePosition = 1;
    int FaktorZeile = 0;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void aufbauen();
    void zeilenAufbauen(QWidget* f);
    void rahmenAufbauen(QWidget* f);
    void verbinden();
    void zeilenVerbinden();
    int positionenAnzahl() const;
    /// Leaves the voucher: the builder closes, the caller is enabled and shown again.
    void verlassen();
    bool m_verlassen = false;
    /// Whether the six catalogue lists of the head have been filled.
    bool m_katalogeGelesen = false;
    QHash<QString, QString> m_arten;
    /// The controls found, under their name by their index (slot 0 the control of that name
    /// itself, slot i + 1 the array element i): a lookup hashes the name and makes no text.
    mutable QHash<QString, QList<QWidget*>> m_steuer;
    /// The lines whose date box is marked for a missing date of service.
    QSet<int> m_ohneDatum;
    /// The texts a page gives its boxes, in the order they are first set (each with the last
    /// text it was given), while SeiteZeigen collects them.
    struct SeitenWerte
    {
        QList<std::pair<platform::ui::TextBox*, QString>> boxen;
        QHash<const platform::ui::TextBox*, qsizetype> stelle;
    };
    SeitenWerte* m_seitenWerte = nullptr;
};

} // namespace otherprovbilling
