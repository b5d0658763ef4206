// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/asv_formular/asv_formular.h"

#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/text_box.h"

namespace asv
{

void NachrichtenformASV::ASVEinrichten(const QString& kennung)
{
    ModulInstallieren();
    framework::message::KALVORITesDialogNachricht::EigeneNachrichtenKennung = kennung;
    vorlageEinrichten();
    KALVORITesDialogNachrichtASV::FehlerBereichVerbinden(this);
}

namespace
{

using Reihen = QHash<QString, std::map<int, QPointer<platform::ui::TextBox>>>;

/// Notes every text box below `eltern` named as an array's element (its array's name, "_" and a
/// number) in the order findChildren() gives them, the first of an index kept, as
/// ControlArray<TextBox> gathers one array.
void reihenSammeln(const QObject* eltern, Reihen& reihen)
{
    for (QObject* o : eltern->children()) {
        if (auto* box = qobject_cast<platform::ui::TextBox*>(o)) {
            const QString n = o->objectName();
            if (const qsizetype strich = n.lastIndexOf(QLatin1Char('_')); strich >= 0) {
                bool ok = false;
                const int index = QStringView(n).mid(strich + 1).toInt(&ok);
                if (ok)
                    reihen[n.left(strich)].emplace(index, box);
            }
        }
        if (!o->children().isEmpty())
            reihenSammeln(o, reihen);
    }
}

} // namespace

QList<platform::ui::TextBox*> NachrichtenformASV::reihe(const char* name) const
{
    if (!m_reihenGesammelt) {
        reihenSammeln(this, m_reihen);
        m_reihenGesammelt = true;
    }
    QList<platform::ui::TextBox*> r;
    const auto feld = m_reihen.constFind(QString::fromUtf8(name));
    if (feld == m_reihen.constEnd())
        return r;
    for (const auto& [index, box] : *feld)
        if (box)
            r << box.data();
    return r;
}

} // namespace asv
