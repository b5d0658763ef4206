// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog program for the workstation's tests: registers with the workstation's LocalSession,
// answers the workstation's requests to raise its window and to close, and deregisters.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/declared_object.h"
#include "platform/ipc/remote_classes.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace platform::automation;

namespace
{

class Rueckruf : public DeclaredObject<Rueckruf>
{
public:
    explicit Rueckruf(QWidget& fenster)
        : m_fenster(fenster)
    { }
    static void declareMembers(Members<Rueckruf>& m)
    {
        m.method("DialogSchliessen", &Rueckruf::DialogSchliessen).method("DialogNachVorne", &Rueckruf::DialogNachVorne);
    }
    QString typeName() const override { return QStringLiteral("Rueckruf"); }
    // The close request returns at once; the dialog ends from its event loop.
    Variant DialogSchliessen()
    {
        QTimer::singleShot(0, &m_fenster, [this] { m_fenster.close(); });
        return Variant(true);
    }
    Variant DialogNachVorne()
    {
        m_fenster.showNormal();
        m_fenster.raise();
        return Variant(true);
    }

private:
    QWidget& m_fenster;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::ipc::registerStandardClasses();
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Testdialog im Tessaro Server"));
    fenster.show();
    const ObjectRef sitzung = createObject(QStringLiteral("kalVORITesClient.LocalSession"));
    auto rueckruf = std::make_shared<Rueckruf>(fenster);
    // The process id given here is wrong on purpose: the workstation takes the connection's.
    callMethod(sitzung,
        QStringLiteral("DialogAnmelden"),
        {Variant(QStringLiteral("Testdialog")), Variant(1), Variant(std::static_pointer_cast<Object>(rueckruf))});
    app.setQuitOnLastWindowClosed(true);
    const int code = app.exec();
    try {
        callMethod(sitzung, QStringLiteral("DialogAbmelden"));
    } catch (const AutomationError& e) {
        std::fprintf(stderr, "DialogAbmelden: %s\n", e.what());
        return 3;
    }
    return code;
}
