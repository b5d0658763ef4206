// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"
#include "platform/automation/variant.h"

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The key directory "Schlüsselverzeichnispflege": directories of keys, browsed level by level
/// through their branches, and the keys of the level shown edited in a grid.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Schlüsselverzeichnis"); }
    QString msDialogName() const override { return QStringLiteral("Schlüsselverzeichnispflege"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verbinden();
    void listenFüllen();
    void verzweigungÖffnen(int position);
    void ebeneWählen(int ebene);
    void schlüsselZusammensetzen();
    void schlüsselGewählt(int position);
    void schlüsselAusgeben();
    void änderungsGridFüllen();
    void änderungÜbernehmen();
    void änderungLöschen();
    void änderungBearbeiten();
    /// The key rows of the grid as the server takes them (rows without a key value dropped).
    platform::automation::Variant gridZeilen() const;
    QString meldungsKopf() const override;

    /// The key rows of every level entered; the last one is shown.
    std::vector<platform::automation::Variant> m_ebenen;
    /// For each level entered, the change stamp its directory had when its keys were read (the
    /// opened directory's is the controller's); a save of the level's keys is checked against it.
    std::vector<platform::automation::Variant> m_ebenenStände;
    /// For each entry of the branch and key lists, its row in the current level.
    std::vector<qint32> m_verzweigungZeilen, m_schlüsselZeilen;
    /// The level whose keys the change grid holds (1 the opened directory).
    int m_änderungsEbene = 1;
    int m_bearbeiteteZeile = 0;
    bool m_bereit = false;
};
