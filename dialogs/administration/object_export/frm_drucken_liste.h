// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/object_export/export_regeln.h"
#include "dialogs/administration/pflege_form/werkzeug_form.h"
#include "platform/automation/object.h"

#include <QHash>

#include <memory>
#include <vector>

namespace Ui
{
class frmDruckenListe;
}

namespace platform::ui
{
class CheckBox;
class ListBox;
}

/// The export window "Export im Tessaro Server": an object type of the server, its records
/// searched with a condition, chosen and exported into transfer files or printed; for the
/// maintenance user also the menu export into the import tree and the block export with its
/// control file "Struktur.kon". The window is the program's main form; of the framework's
/// main-form contract it needs only the start and the end.
class frmDruckenListe final : public pflegeform::WerkzeugForm
{
    Q_OBJECT

public:
    explicit frmDruckenListe(QWidget* parent = nullptr);
    ~frmDruckenListe() override;

    QString msObjekt() const override { return QStringLiteral("Export"); }
    QString msDialogName() const override { return QStringLiteral("Export/Druck"); }
    bool ObjektNichtSpeichernMeldung() override { return false; }
    void comKennung_Click() override { }

    /// The chosen type and the state the file names are computed from.
    QString Typ() const { return m_typ; }
    QString ExportOrdner() const { return m_datei.ordner; }

    void TypenFüllen();
    void TypGewählt();
    void ObjektWechseln();
    void ObjektKlasseSetzen();
    void StandardOptionenSetzen();
    void ExportDateiNameSetzen();
    void Suchen();
    void Exportieren();
    void Drucken();
    void AlleEinträgeExportieren();
    /// Selects the type by name and exports all its records; false when the list lacks it.
    bool AlleExportieren(const QString& typ);
    void MenüExportAnzeigen(bool an);
    void MenüExportAusführen();
    void BlockExportZeigen();
    void BlockExportStarten();

    std::unique_ptr<Ui::frmDruckenListe> ui;
    /// The boxes of the menu export: system data, structure data (procedures), master data.
    std::vector<platform::ui::CheckBox*> systemDaten, strukturDaten, stammDaten;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void menüExportAufbauen();
    void listenLeeren();
    void verschieben(platform::ui::ListBox* von, platform::ui::ListBox* nach, bool alle);
    void knöpfePrüfen();
    QStringList bedingungen() const;
    void exportAusführen(const QStringList& bedingungen, QString datei);
    void dateiNameGeändert();
    void dateiSuchen();
    void vorgabeFestlegen();
    QString exportVerzeichnis() const;
    /// The export file or folder of the name field, which shows the Linux path where the
    /// export goes, in the programs' path form.
    QString dateiName() const;
    void dateiNameZeigen(const QString& name);
    void breiteSetzen(int breite);

    QString m_typ;
    platform::automation::ObjectRef m_objekt;
    platform::automation::Variant m_kriterien;
    QString m_kennungFeld = QStringLiteral("Nummer");
    QString m_letzterName;
    objektexport::DateiName m_datei;
    QString m_gespeicherteVorgabe = QStringLiteral("#L#E#E#R#");
    QString m_menüRoot;
    bool m_ersteAktivierung = true;
    bool m_geladen = false;
    QHash<QString, int> m_typIndex;
};
