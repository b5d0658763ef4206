// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The round trip of a message form through its boxes, for the form tests of every message
// dialog: each box of the field map that the form shows and the clerk may change is typed anew,
// key by key, the message saved, opened again and compared box by box.

#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/mainform/tests/schluessel_namen.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>

namespace messagetest
{

/// The text boxes that the field map names for the segments of `segmente` (SteuerElementeSegment
/// of each tag), by name.
template <class Form> QSet<QString> feldkartenBoxen(Form* form, const platform::automation::Variant& segmente)
{
    QSet<QString> tags;
    std::function<void(const platform::automation::Variant&)> sammeln = [&](const platform::automation::Variant& s) {
        if (!s.isArray())
            return;
        const platform::automation::SafeArray& a = s.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            const platform::automation::Variant& e = a.at(i);
            if (!e.isArray() || e.asArray().upperBound() < 1)
                continue;
            const platform::automation::Variant& kopf = e.asArray().at(e.asArray().lowerBound());
            if (kopf.isNull() || kopf.isEmpty())
                sammeln(e);
            else
                tags.insert(platform::automation::toText(e.asArray().at(1)));
        }
    };
    sammeln(segmente);
    QSet<QString> namen;
    for (const QString& tag : tags) {
        const platform::automation::Variant liste = form->SteuerElementeSegment(tag);
        if (!liste.isArray())
            continue;
        const platform::automation::SafeArray& a = liste.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
            if (auto* t = qobject_cast<platform::ui::TextBox*>(framework::message::SteuerelementAus(a.at(i))))
                namen.insert(t->objectName());
    }
    return namen;
}

/// Boxes whose text the save itself writes: the status, the status panel, the system notes and
/// the user who saved.
inline bool vomSpeichernGeschrieben(const QString& name)
{
    return name == QLatin1String("txtStatus") || name.startsWith(QLatin1String("txtStatusAnzeige"))
        || name == QLatin1String("txtSystemMeldungen") || name == QLatin1String("txtNameBenutzer");
}

template <class Basis> class GetippteRunde : public Basis
{
protected:
    /// Every text box of the form by name.
    QMap<QString, QString> boxenTexte() const
    {
        QMap<QString, QString> m;
        for (const auto* t : this->form->template findChildren<platform::ui::TextBox*>())
            if (!vomSpeichernGeschrieben(t->objectName()))
                m.insert(t->objectName(), t->Text());
        return m;
    }
    /// The message `nummer` opened and opened for a change; every box of its field map that the
    /// form shows, the clerk may change and that holds a text is typed anew, key by key, with
    /// the text it shows; saved without the check and opened again. Answers the boxes typed, and
    /// in `abweichungen` every box whose text differs from the one shown before
    /// ("name: before > after"), the boxes the save writes aside.
    QStringList getippteFelderBleibenBeimSpeichern(qint32 nummer, QStringList& abweichungen)
    {
        QStringList getippt;
        this->öffnen(nummer);
        if (!this->form)
            return getippt;
        const QMap<QString, QString> vorher = boxenTexte();
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        for (const QString& name :
            feldkartenBoxen(this->form.data(), framework::message::KALVORITesDialogNachricht::Kopf.Segmente)) {
            auto* t = this->form->template findChild<platform::ui::TextBox*>(name);
            if (!t || !aufDerFormGezeigt(this->form, t) || !t->isEnabled() || t->Locked() || t->Text().isEmpty())
                continue;
            tippen(t, t->Text());
            QCoreApplication::processEvents();
            getippt << name;
        }
        this->meldungen.clear();
        this->antworten = this->speichernOhnePrüfung();
        this->ui->cmdNeu->click();
        if (framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus != framework::dialog::kalVORITesVorgabe::Anzeigen)
            abweichungen << QStringLiteral("nicht gespeichert: ") + this->meldungen.join(QLatin1Char('|'));
        this->antworten = {framework::dialog::Antwort::Ja};
        this->schließen();
        this->form = nullptr;
        this->öffnen(nummer);
        if (!this->form)
            return getippt;
        const QMap<QString, QString> nachher = boxenTexte();
        for (auto it = vorher.constBegin(); it != vorher.constEnd(); ++it)
            if (nachher.value(it.key()) != it.value())
                abweichungen << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" > ")
                        + nachher.value(it.key());
        return getippt;
    }
    /// One round of getippteFelderBleibenBeimSpeichern on the message `nummer`, `name` in the
    /// failures: at least `mindestens` boxes typed and none whose text changed; the form closed.
    void rundeOhneAbweichung(qint32 nummer, const char* name, qsizetype mindestens)
    {
        QStringList abweichungen;
        const QStringList getippt = getippteFelderBleibenBeimSpeichern(nummer, abweichungen);
        EXPECT_GE(getippt.size(), mindestens) << name;
        EXPECT_TRUE(abweichungen.isEmpty()) << name << ": " << abweichungen.join('\n').toStdString() << "\n"
                                            << getippt.join(' ').toStdString();
        this->schließen();
    }
};

} // namespace messagetest
