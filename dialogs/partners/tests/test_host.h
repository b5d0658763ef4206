// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace dialogs::partners::testing
{

/// Stands in for a partner dialog: the filter frame on a page of its main tab control, the
/// twelve buttons of "Kostenträgereinstellungen" and a row table of two facilities.
class TestHost : public platform::ui::Form, public NachrichtenFilterHost, public ProduktionsaufnahmeHost
{
public:
    // Builds three tabs in a fixed order: a plain page at index 0, the filter frame at index 1,
    // the buttons at index 2. Tests pick the filter page by that index, so a new tab belongs at
    // the end.
    TestHost()
    {
        setObjectName(QStringLiteral("frmDialog"));
        setCaption(QStringLiteral("Testpartner"));
        auto* tabs = new QTabWidget(this);
        rahmen = new NachrichtenFilterRahmen(tabs);
        tabs->addTab(new QWidget(tabs), QStringLiteral("Allgemein"));
        tabs->addTab(rahmen, QStringLiteral("Nachrichten&filter"));
        auto* knöpfe = new QWidget(tabs);
        auto* l = new QVBoxLayout(knöpfe);
        for (const ProduktionsaufnahmeArt& art : ProduktionsaufnahmeFensterSatz::Arten()) {
            auto* b = new platform::ui::CommandButton(knöpfe);
            // Tests find the button by this name: cutting the first three letters of "frm3011"
            // gives "cmd3011".
            b->setObjectName(QStringLiteral("cmd") + art.name.mid(3));
            b->setCaption(art.button);
            // The handler runs long after the loop, so it captures its own copy of the name and
            // not the loop's reference.
            const QString name = art.name;
            connect(b, &platform::ui::CommandButton::Click, this, [this, name] { fenster.zeigen(name); });
            l->addWidget(b);
        }
        tabs->addTab(knöpfe, QStringLiteral("Kostenträgereinstellungen"));
        setCentralWidget(tabs);
        // The filter works on the widgets of the frame, so the frame has to exist first; the host
        // passes itself in to hold the number.
        filter = std::make_unique<kalVORINachrichtenFilterDialog>(rahmen, this);
        filter->FilterInitialisieren();
    }

    qint32 mnNachrichtenFilter() const override { return m_nummer; }
    void setMnNachrichtenFilter(qint32 nummer) override { m_nummer = nummer; }

    platform::automation::SafeArray& ProduktionsaufnahmeTabelle() override { return tabelle; }
    bool EinrichtungslisteLädt() const override { return lädt; }
    // Looks the law up in the map a test has filled; a law that is not in it gives -1.
    qint32 GesetzesVorlageNummer(const QString& gesetz) override
    {
        const auto it = gesetze.find(gesetz);
        return it == gesetze.end() ? -1 : it->second;
    }
    QWidget* Hauptfenster() override { return this; }

    NachrichtenFilterRahmen* rahmen = nullptr;
    // Members are destroyed before the base class deletes its child widgets, so the filter goes
    // while the frame still exists.
    std::unique_ptr<kalVORINachrichtenFilterDialog> filter;
    ProduktionsaufnahmeFensterSatz fenster {this};
    platform::automation::SafeArray tabelle;
    std::map<QString, qint32> gesetze;
    // A test sets this while it fills a facility list, so that the windows ignore the index
    // changes this causes.
    bool lädt = false;

private:
    qint32 m_nummer = 0;
};

} // namespace dialogs::partners::testing
