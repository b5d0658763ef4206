// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/attrappe.h"
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/drucker_ermittlung.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

namespace drucktest
{

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::print::DrawingCall;

/// The record lines of `Export` as the server gives them (element 0 the header).
inline Variant zeilen(const QStringList& texte)
{
    std::vector<Variant> werte;
    for (const QString& t : texte)
        werte.emplace_back(t);
    return SafeArray::of(werte);
}

/// A table object over records of export lines: OpenRecordSet picks the records through
/// `auswahl` (all when unset), EOF, MoveNext, Export, Nummer and CloseRecordSet.
inline std::shared_ptr<Attrappe> satzObjekt(
    const QString& typ, std::vector<QStringList> sätze, std::function<std::vector<size_t>(const QString&)> auswahl = {})
{
    auto objekt = std::make_shared<Attrappe>(typ);
    struct Stand
    {
        std::vector<QStringList> sätze;
        // Indices into `sätze`, in the order in which the records are visited.
        std::vector<size_t> treffer;
        // Position within `treffer`, not within `sätze`.
        size_t pos = 0;
    };
    // The handlers below share this state through the pointer they capture, so it lives as long as
    // one of them does, well beyond this function.
    auto stand = std::make_shared<Stand>();
    stand->sätze = std::move(sätze);
    // All records count as hits from the start, so `Export` and `Nummer` also answer before the
    // first `OpenRecordSet`.
    for (size_t i = 0; i < stand->sätze.size(); ++i)
        stand->treffer.push_back(i);
    objekt->wenn("OpenRecordSet", [stand, auswahl](Args& a) {
        stand->treffer.clear();
        // Opening again starts at the first hit, wherever the previous pass stopped.
        stand->pos = 0;
        // `auswahl` gets the first argument as text and answers zero-based indices into `sätze`;
        // without it the arguments are not looked at.
        if (auswahl)
            stand->treffer = auswahl(a.positional.at(0).asString());
        else
            for (size_t i = 0; i < stand->sätze.size(); ++i)
                stand->treffer.push_back(i);
        return Variant();
    });
    // With no hits this is true straight after opening.
    objekt->wenn("EOF", [stand](Args&) { return Variant(stand->pos >= stand->treffer.size()); });
    objekt->wenn("MoveNext", [stand](Args&) {
        ++stand->pos;
        return Variant();
    });
    // `at` throws past the last hit, so code that ignores `EOF` makes the test fail instead of
    // reading a stray record.
    objekt->wenn("Export", [stand](Args&) { return zeilen(stand->sätze.at(stand->treffer.at(stand->pos))); });
    // The number is the record's place in `sätze` counted from 1, not its place among the hits:
    // hits {2, 0} give 3 and then 1.
    objekt->wenn("Nummer", [stand](Args&) { return Variant(int(stand->treffer.at(stand->pos) + 1)); });
    return objekt;
}

/// A local session whose CreateObject hands out the objects of `klassen` by class name.
inline std::shared_ptr<Attrappe> sitzung(QHash<QString, std::function<platform::automation::ObjectRef()>> klassen)
{
    auto s = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
    s->wenn("CreateObject", [klassen](Args& a) {
        const QString klasse = a.positional.at(0).asString();
        // A class the test did not provide raises an error, so an unexpected creation does not go
        // unnoticed.
        if (!klassen.contains(klasse))
            throw platform::automation::AutomationError(-90000, QStringLiteral("Unbekannte Klasse ") + klasse);
        // The function runs on every creation; whether the caller gets a new object or a shared
        // one is up to the test's function.
        return Variant(klassen.value(klasse)());
    });
    return s;
}

/// Recording printers "Laser" (the default) and "Etiketten", fresh module state, and the
/// dialog state of a new process.
class DruckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        quelle = std::make_shared<platform::print::RecordingPrinterSource>(
            QStringList {"Laser", "Etiketten"}, QStringLiteral("Laser"));
        platform::print::setPrinterSource(quelle);
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        framework::messagelist::kalVORITesDrucken::DruckenZurücksetzen();
        // The printer choice is kept per process, so without this reset a test would start with
        // the indices found by an earlier one.
        framework::messagelist::PrinterDialog::PrinterDialogZurücksetzen();
        framework::messagelist::DruckerErmittlungDialog::DruckerErmittlungZurücksetzen();
    }
    void TearDown() override
    {
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        // The source is set globally; taking it out keeps later code from drawing on this test's
        // recordings.
        platform::print::setPrinterSource(nullptr);
    }
    platform::print::RecordingSurface& fläche(const QString& drucker = QStringLiteral("Laser"))
    {
        platform::print::currentPrinter();
        // The result is dereferenced directly, so `drucker` has to name a printer for which
        // `quelle` has a surface.
        return *quelle->surface(drucker);
    }
    /// The text calls with that text.
    std::vector<DrawingCall> texte(const QString& text, const QString& drucker = QStringLiteral("Laser"))
    {
        std::vector<DrawingCall> treffer;
        // The whole text has to match: a call that drew "Summe: 5" is not found by "Summe". The
        // hits are copies in drawing order, so the size of the result tells how often the text was
        // drawn.
        for (const DrawingCall& c : fläche(drucker).calls())
            if (c.kind == DrawingCall::Kind::Text && c.text == text)
                treffer.push_back(c);
        return treffer;
    }
    std::shared_ptr<platform::print::RecordingPrinterSource> quelle;
};

} // namespace drucktest
