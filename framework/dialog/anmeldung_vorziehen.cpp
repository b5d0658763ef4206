// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/anmeldung_vorziehen.h"

#include "framework/dialog/client_konfig_quelle.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/start_parameter.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connect_ahead.h"

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::ClassRegistry;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

const QString kLokaleSitzung = QStringLiteral("kalVORITesClient.LocalSession");

/// The session the start's thread made, or the error its creation raised; read by the main
/// thread once the thread has ended.
struct Vorbereitet
{
    std::mutex mutex;
    bool offen = false; ///< made ahead and not yet taken
    ObjectRef sitzung;
    std::exception_ptr fehler;
};

/// The further questions entered before `main`.
struct WeitereFragen
{
    std::mutex mutex;
    std::vector<std::function<void(const VorabStart&)>> fragen;
};

WeitereFragen& weitereFragen()
{
    static auto* w = new WeitereFragen;
    return *w;
}

Vorbereitet& vorbereitet()
{
    // Never destroyed: the session's connection may be gone when the program's statics end.
    static auto* v = new Vorbereitet;
    return *v;
}

/// The calls of a start that change nothing an answer asked ahead holds: reads, the creation of
/// server objects and the dialog's registration at the workstation.
QStringList harmloseAufrufe()
{
    return {QStringLiteral("DialogAnmelden"),
        QStringLiteral("InstallationsWerte"),
        QStringLiteral("SitzungsWerte"),
        QStringLiteral("CreateObject"),
        QStringLiteral("OpenObject"),
        QStringLiteral("FelderLesen"),
        QStringLiteral("FeldLesen"),
        QStringLiteral("ObjektKriterien"),
        QStringLiteral("SchluesselListe"),
        QStringLiteral("Liste"),
        QStringLiteral("OpenRecordSet"),
        QStringLiteral("RecordSetLesen"),
        QStringLiteral("CloseRecordSet"),
        QStringLiteral("NachrichtLesen"),
        QStringLiteral("StrukturZeilenLesen"),
        QStringLiteral("StrukturTabellenListe"),
        // the names of institution codes, a read
        QStringLiteral("IKInfo"),
        // a partner file's fields, reads
        QStringLiteral("DateiKommunikationsPartnerLesen"),
        QStringLiteral("DateiInhausPartnerLesen"),
        // a partner record's fields, reads: a group's first initialisation reads its empty
        // partner records between the search's opening and its list
        QStringLiteral("InhausPartnerLesen"),
        QStringLiteral("KommunikationsPartnerLesen"),
        // a group record's fields and a record's number, reads: a group's load reads them
        // before its partner records
        QStringLiteral("KrankenhausGruppeLesen"),
        QStringLiteral("Nummer"),
        // a setting's value and an insurer's field by its card IK, reads
        QStringLiteral("EinstellungLesen"),
        QStringLiteral("KartenIKFeldLesen"),
        // the connection check before a record is opened: it writes nothing, and a lost
        // connection drops the answers itself (platform/ipc)
        QStringLiteral("SessionFreigabe"),
        // long texts, reads
        QStringLiteral("TextLesen"),
        QStringLiteral("TexteLesen"),
        // whether a key table (or a dictionary) holds a key, a read: a form's load looks up
        // each fee line's key, which dropped the answers still to come
        QStringLiteral("Exists"),
        // a message list's overview rows and its bindings, reads: a list's fill asks them between
        // its first query and its rows' texts
        QStringLiteral("ÜbersichtsListe"),
        QStringLiteral("NachrichtenBindungenAnzeigen"),
        QStringLiteral("NachrichtenGebundenAnAnzeigen"),
        QStringLiteral("NummerGebundeneNachricht"),
        QStringLiteral("StatusGebundeneNachricht"),
        // the structure tables' rows
        QStringLiteral("db*")};
}

/// The calls of a start that change nothing but the object called: closing a server object (the
/// text modules' after their read) leaves the answers asked of other objects valid.
QStringList eigeneObjektAufrufe()
{
    return {QStringLiteral("CloseObject")};
}

/// The server object a start creates through the session, asked as ServerObjektErzeugen asks.
Variant objektFragen(const ObjectRef& sitzung, const QString& klasse, bool gemeinsam)
{
    return platform::automation::answersahead::ask(
        sitzung, QStringLiteral("CreateObject"), SitzungsObjektArgumente(klasse, gemeinsam));
}

/// What the start of a dialog asks first whose arguments are known before its form exists, in
/// the order the start asks: the installation values (DialogEröffnen); for a message dialog the
/// shared configuration object and its two switches, the new message object (the message
/// dialog's set-up); the identity and rights of the session (the start's first rights check);
/// the message object's search criteria (the start's first search); then the further questions
/// entered, which may build on the message object.
void startFragen(const ObjectRef& sitzung, const QString& befehlszeile)
{
    using platform::automation::answersahead::ask;
    const Variant installation
        = ask(sitzung, QStringLiteral("InstallationsWerte"), {NamensListe(InstallationsWertNamen())});
    // Kept with the shared objects asked ahead, so that a program's own questions of the start ask
    // this very object.
    if (const ObjectRef konfiguration = GemeinsamesObjektVorabFragen(sitzung, QStringLiteral("Konfiguration")))
        ask(konfiguration,
            QStringLiteral("FelderLesen"),
            {Variant(platform::automation::SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("IsKartenleser")),
                 Variant(QStringLiteral("IsKomforterfassung"))})),
                Variant(QString())});
    const Variant nachricht = objektFragen(sitzung, QStringLiteral("Nachricht"), false);
    const Variant werte = ask(sitzung, QStringLiteral("SitzungsWerte"), {NamensListe(ÜblicheStartWerte())});
    // The search criteria of the dialog object, which the start reads before its first search.
    Variant kriterien;
    if (nachricht.isObject() && nachricht.asObject())
        kriterien = ask(
            nachricht.asObject(), QStringLiteral("ObjektKriterien"), {}, platform::automation::InvokeKind::PropertyGet);
    std::vector<std::function<void(const VorabStart&)>> fragen;
    {
        WeitereFragen& w = weitereFragen();
        std::lock_guard lock(w.mutex);
        fragen = w.fragen;
    }
    if (fragen.empty())
        return;
    VorabStart start;
    start.sitzung = sitzung;
    start.nachricht = nachricht.isObject() ? nachricht.asObject() : nullptr;
    start.startParameter = StartParameterLesen(befehlszeile);
    start.objektKriterien = kriterien;
    // As SitzungsEigenschaft takes the answer: one value per name, in their order.
    if (werte.isArray() && werte.asArray().dimensions() == 1
        && werte.asArray().upperBound() - werte.asArray().lowerBound() + 1 == ÜblicheStartWerte().size()) {
        const auto wert = [&werte](const char* name) {
            const qsizetype i = ÜblicheStartWerte().indexOf(QString::fromUtf8(name));
            return i < 0 ? Variant() : werte.asArray().at(werte.asArray().lowerBound() + qint32(i));
        };
        start.benutzerKennung = wert("BenutzerKennung");
        start.berechtigungMandant = wert("BerechtigungMandant");
    }
    // As InstallationsWerteLesen takes the answer: one value per name, in their order.
    if (installation.isArray() && installation.asArray().dimensions() == 1
        && installation.asArray().upperBound() - installation.asArray().lowerBound() + 1
            == InstallationsWertNamen().size()) {
        const platform::automation::SafeArray& a = installation.asArray();
        for (qint32 i = 0; i < InstallationsWertNamen().size(); ++i)
            start.installationsWerte.insert(InstallationsWertNamen().at(i), a.at(a.lowerBound() + i));
    }
    for (const auto& frage : fragen)
        frage(start);
}

} // namespace

const QStringList& InstallationsWertNamen()
{
    static const QStringList namen {QStringLiteral("NutzerBereich"),
        QStringLiteral("EinrichtungsTyp"),
        QStringLiteral("NutzArt"),
        QStringLiteral("ProduktArt"),
        QStringLiteral("Version"),
        QStringLiteral("VersionDatum")};
    return namen;
}

void StartFrageEintragen(std::function<void(const VorabStart&)> frage)
{
    WeitereFragen& w = weitereFragen();
    std::lock_guard lock(w.mutex);
    w.fragen.push_back(std::move(frage));
}

void AnmeldungVorziehen(AnmeldungsFaden faden, const QString& befehlszeile)
{
    if (qEnvironmentVariable("TESSARO_START_VORZIEHEN") == QLatin1String("0"))
        return;
    ClassRegistry& registry = ClassRegistry::instance();
    const ClassRegistry::Factory erzeugen = registry.factory(kLokaleSitzung);
    if (!erzeugen)
        return;
    Vorbereitet& v = vorbereitet();
    {
        std::lock_guard lock(v.mutex);
        v.offen = true;
        v.sitzung.reset();
        v.fehler = nullptr;
    }
    platform::automation::answersahead::begin(harmloseAufrufe(), eigeneObjektAufrufe());
    // The installation's configuration files, which DialogEröffnen reads after the log-on.
    InstallationsKonfigVorlesen();
    registry.registerClass(kLokaleSitzung, [erzeugen]() -> ObjectRef {
        platform::ipc::finishConnectingAhead();
        Vorbereitet& v = vorbereitet();
        std::unique_lock lock(v.mutex);
        if (!v.offen) {
            lock.unlock();
            return erzeugen();
        }
        v.offen = false;
        if (v.fehler)
            std::rethrow_exception(std::exchange(v.fehler, nullptr));
        return std::exchange(v.sitzung, nullptr);
    });
    const auto vorziehen = [erzeugen, befehlszeile] {
        ObjectRef sitzung;
        try {
            sitzung = erzeugen();
        } catch (...) {
            Vorbereitet& v = vorbereitet();
            std::lock_guard lock(v.mutex);
            v.fehler = std::current_exception();
            return;
        }
        {
            Vorbereitet& v = vorbereitet();
            std::lock_guard lock(v.mutex);
            v.sitzung = sitzung;
        }
        startFragen(sitzung, befehlszeile);
    };
    if (faden == AnmeldungsFaden::DieserFaden)
        vorziehen();
    else
        platform::ipc::connectAhead(vorziehen);
}

void VorabAntwortenVerwerfen()
{
    platform::automation::answersahead::end();
    InstallationsKonfigVorabVerwerfen();
    if (platform::ipc::connectingAhead())
        platform::ipc::finishConnectingAhead();
    ObjectRef ungenutzt;
    Vorbereitet& v = vorbereitet();
    std::lock_guard lock(v.mutex);
    if (v.offen) {
        v.offen = false;
        ungenutzt = std::exchange(v.sitzung, nullptr);
        v.fehler = nullptr;
    }
}

namespace
{

int& offeneVorabBereiche()
{
    static int offen = 0;
    return offen;
}

} // namespace

VorabAntwortenBereich::VorabAntwortenBereich()
{
    ++offeneVorabBereiche();
}

VorabAntwortenBereich::~VorabAntwortenBereich()
{
    if (--offeneVorabBereiche() == 0)
        VorabAntwortenVerwerfen();
}

bool VorabAntwortenBleiben()
{
    return offeneVorabBereiche() > 0;
}

} // namespace framework::dialog::kalVORITesDialog
