// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/files/vorab_lesen.h"

#include "dialogs/overviews/files/dateien_regeln.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "dialogs/overviews/files/mandanten_auswahl.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/ipc/connection.h"

#include <thread>

namespace dateien
{

namespace
{

/// The build word BauwortVorgeben gave; set before the start's thread begins, read there only.
QString& vorgegebenesBauwort()
{
    static QString wort;
    return wort;
}

/// An installation value the start read, as text.
QString installationsWert(const D::VorabStart& start, const QString& name)
{
    const auto wert = start.installationsWerte.constFind(name);
    return wert != start.installationsWerte.constEnd() && wert->isString() ? wert->asString() : QString();
}

/// A shared server object's `RecordSetLesen`, asked as `datensätze` calls it; its answer.
Variant datensätzeFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    std::initializer_list<const char*> felder,
    const QString& bedingung)
{
    if (const platform::automation::ObjectRef objekt = D::GemeinsamesObjektVorabFragen(sitzung, klasse))
        return platform::automation::answersahead::ask(objekt,
            QStringLiteral("RecordSetLesen"),
            platform::automation::Args(datensatzArgumente(felder, bedingung)));
    return {};
}

/// The start's search for a file number given at the start and, for its one hit, the file's
/// load, as DialogLaden and ObjektLaden make them on `objekt`: the search's condition (the number
/// alone decides it for a user who may see every client; a restricted user's names his clients,
/// which the form reads later, and nothing is asked), the list and its close, then the file
/// opened by its number, the read of its fields, its number and change stamp, and from the
/// answers the send job's state, the procedure and the partners' names the page shows. Only the
/// identical call gets an answer: a condition the form builds otherwise, or a load that goes
/// another way, asks the server itself.
void dateiLadenFragen(
    const D::VorabStart& start, const platform::automation::ObjectRef& objekt, const Variant& kriterien, bool inhaus)
{
    namespace A = platform::automation::answersahead;
    namespace V = framework::dialog::kalVORITesVorgabe;
    using platform::automation::InvokeKind;
    // The name box as ObjektDialogStarten fills it from the start parameter ("-P:" and the number).
    const QString parameter = start.startParameter.trimmed();
    const QString name = parameter.startsWith(QLatin1Char('-')) ? parameter.mid(3) : parameter;
    if (!objekt || parameter.startsWith(QLatin1Char('(')) || !start.berechtigungMandant.isString()
        || !MandantenRechtLesen(start.berechtigungMandant.asString()).alle
        || D::SQLSuchbedingung(QStringLiteral("Nummer"), name, QStringLiteral("N")).isEmpty())
        return;
    Suchfelder felder;
    felder.inhaus = inhaus;
    felder.nutzerBereich = installationsWert(start, QStringLiteral("NutzerBereich"));
    felder.name = name;
    QString bedingung;
    try {
        const QString vorgabe = SuchbedingungBilden(felder);
        bedingung = V::GroßSchreiben(V::SuchbedingungBilden(
            Variant(vorgabe), vorgabe, QString(), framework::dialog::KriterienListe::ausObjektKriterien(kriterien))
                                         .trimmed());
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Suchbedingung vorab bilden"));
        return;
    }
    if (bedingung.isEmpty())
        return;
    const Variant liste = A::askThen(objekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(bedingung), Variant(QStringLiteral("Nummer DESC")), Variant(true)},
        QStringLiteral("Liste"),
        {});
    // The maintenance user's search counts its hits between the opening and the list.
    if (!start.benutzerKennung.isString()
        || V::GroßSchreiben(start.benutzerKennung.asString()) == QLatin1String("WARTUNG"))
        return;
    A::askAfter(objekt, QStringLiteral("CloseRecordSet"), {});
    const qint32 treffer = V::EinzigerTreffer(liste);
    if (treffer <= 0)
        return;
    A::askAfter(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(treffer))});
    const Variant amEnde = A::askAfter(objekt, QStringLiteral("EOF"), {}, InvokeKind::PropertyGet);
    try {
        if (amEnde.isEmpty() || wahrVon(amEnde))
            return;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Dateiende vorab lesen"));
        return;
    }
    platform::automation::Args gelesen;
    A::askAfter(objekt, DateiLeseMethode(inhaus), DateiLeseArgumente(inhaus), InvokeKind::Method, &gelesen);
    if (gelesen.named.empty())
        return;
    const Variant nummer = A::askAfter(objekt, QStringLiteral("Nummer"), {}, InvokeKind::PropertyGet);
    QHash<QString, Variant> w;
    for (const auto& n : gelesen.named)
        w.insert(n.name, n.value);
    try {
        // The send job's light reads the state of the file's send job.
        const QString richtung = text(w.value(QStringLiteral("Richtung")));
        if (!nummer.isEmpty() && (inhaus ? richtung == QLatin1String("E") : richtung == QLatin1String("S")))
            if (const platform::automation::ObjectRef auftrag = D::GemeinsamesObjektVorabFragen(
                    start.sitzung, inhaus ? QStringLiteral("DateiAnIP") : QStringLiteral("DateiAnKP")))
                A::ask(auftrag,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("StatusVerarbeitung")),
                        Variant(QStringLiteral("WHERE Objekt = ") + QString::number(zahlVon(nummer)))});
        // The file's procedure, whose name the partner page looks up twice: a procedure the
        // structure table keeps no row for (0, none) is read at each look-up.
        if (!inhaus)
            for (int i = 0; i < 2; ++i)
                A::ask(start.sitzung,
                    QStringLiteral("dbGesetzesVorlage"),
                    {Variant(int(zahlVon(w.value(QStringLiteral("Gesetzesvorlage")))))});
        framework::messagelist::kalVORITesDialogNachrichten::IKNamenVorabLesen(start.sitzung,
            {text(w.value(QStringLiteral("EigentümerIK"))),
                text(w.value(QStringLiteral("AbsenderIK"))),
                text(w.value(QStringLiteral("EmpfängerIK"))),
                text(w.value(QStringLiteral("PhysikalischerEmpfängerIK")))});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("IK-Namen vorab lesen"));
    }
    if (platform::ipc::isRemote(objekt))
        A::askAfter(objekt, QStringLiteral("Änderungsstand"), {}, InvokeKind::PropertyGet);
}

/// With the build word known: the dialog object ObjektDialogStarten creates and the search
/// criteria DialogLaden reads of it, with them the start's search and the file's load
/// (`dateiLadenFragen`); the trust centres the search's ObjektInitialisieren reads;
/// the shared objects the file's read asks its send job of and the status texts it reads (their
/// condition fixed); the message list's shared objects and key directories, which Form_Load
/// reads for the message tab; then, in the order Form_Load reads them after DialogLaden, the two rights of
/// the third rule and the program that acknowledges (a partner build only). The form's class
/// comes from the installation values as `einrichten` takes it; an answer the form does not ask
/// for is dropped at the end of its load.
void ladeFragen(const D::VorabStart& start)
{
    using platform::automation::InvokeKind;
    using platform::automation::answersahead::ask;
    const QString bauwort = vorgegebenesBauwort();
    if (bauwort.isEmpty())
        return;
    const bool inhaus = InhausModusErmitteln(bauwort,
        installationsWert(start, QStringLiteral("NutzerBereich")),
        installationsWert(start, QStringLiteral("NutzArt")));
    const Variant objekt = ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(
            inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"), false));
    if (objekt.isObject() && objekt.asObject())
        dateiLadenFragen(start,
            objekt.asObject(),
            ask(objekt.asObject(), QStringLiteral("ObjektKriterien"), {}, InvokeKind::PropertyGet),
            inhaus);
    datensätzeFragen(start.sitzung,
        QStringLiteral("TrustCenter"),
        {"Nummer", "Name", "SecurityTyp"},
        QStringLiteral("WHERE Nummer >0"));
    D::GemeinsamesObjektVorabFragen(start.sitzung, inhaus ? QStringLiteral("DateiAnIP") : QStringLiteral("DateiAnKP"));
    if (const platform::automation::ObjectRef schlüssel
        = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("SchluesselVerzeichnis")))
        ask(schlüssel,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Werte")), Variant(QStringLiteral("WHERE Kennung = 'DateiStatus'"))});
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeVorabLesen(start.sitzung);
    ask(start.sitzung, QStringLiteral("BerechtigungKrankenkasseÄndern"), {}, InvokeKind::PropertyGet);
    ask(start.sitzung, QStringLiteral("BerechtigungprotokollÄndern"), {}, InvokeKind::PropertyGet);
    if (!inhaus)
        if (const platform::automation::ObjectRef service
            = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("Service")))
            ask(service,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Programm")),
                    Variant(QStringLiteral("WHERE Kennung = 'KP_NACHRICHTEN_QUITTIEREN'"))});
}

/// The message list's tables of key columns, for a thread of their own: nothing may leave it.
void schlüsselspaltenVorbereiten()
{
    try {
        framework::messagelist::kalVORITesDialogNachrichten::SchlüsselspaltenVorbereiten();
    } catch (...) {
        // the list's first fill builds them itself
    }
}

/// In the order ObjektDialogStarten reads them: the clients and providers of the selection
/// boxes, the clients the user may see, the dispatch-unit types and procedures with their
/// structure rows, the right to all
/// source systems and, with it, their list. A restricted user's source systems are read by the
/// form (their condition comes from another right). Then the load's reads (`ladeFragen`), and
/// the message list's tables of key columns, which the list's first fill reads (built once per
/// process from the program's own data, the same on any thread), built beside the questions.
void startFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    // The message list's tables of key columns are the program's own data, built without the
    // server: a thread of their own builds them while this one waits for the server's answers,
    // and the questions end only when they are built (also when a question raises).
    std::jthread schlüsselspalten(schlüsselspaltenVorbereiten);
    const QString alle = QStringLiteral("WHERE Nummer > 0");
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    // The client right (as the start read it with the user's identity) decides which groups,
    // hospitals and providers the boxes read.
    try {
        const Variant& recht = start.berechtigungMandant;
        if (bereich != start.installationsWerte.constEnd() && bereich->isString() && recht.isString())
            MandantenAuswahlLesen(bereich->asString(),
                MandantenRechtLesen(recht.asString()),
                [&start](const QString& klasse, std::initializer_list<const char*> felder, const QString& bedingung) {
                    return zeilenDerAntwort(datensätzeFragen(start.sitzung, klasse, felder, bedingung));
                });
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Mandantenauswahl vorab lesen"));
    }
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(
            start.sitzung, bereich->asString());
    const Variant typen = datensätzeFragen(
        start.sitzung, QStringLiteral("VersandEinheitsTyp"), {"Nummer", "Name", "GesetzesVorlage"}, alle);
    const Variant verfahren
        = datensätzeFragen(start.sitzung, QStringLiteral("GesetzesVorlage"), {"Nummer", "Name"}, alle);
    // The structure rows of those types and procedures, as the form reads them after the rows.
    namespace T = framework::dialog::DialogStrukturTabellen;
    T::StrukturZeilenVorabLesen(
        start.sitzung, QStringLiteral("VersandEinheitsTyp"), zeilenNummern(zeilenDerAntwort(typen), true));
    T::StrukturZeilenVorabLesen(
        start.sitzung, QStringLiteral("GesetzesVorlage"), zeilenNummern(zeilenDerAntwort(verfahren), false));
    const Variant alleVorsysteme = ask(
        start.sitzung, QStringLiteral("BerechtigungAlleVorsysteme"), {}, platform::automation::InvokeKind::PropertyGet);
    try {
        if (!alleVorsysteme.isEmpty() && listenvorlage::wahrVon(alleVorsysteme))
            datensätzeFragen(start.sitzung, QStringLiteral("Vorsystem"), {"Nummer", "Beschreibung"}, alle);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Vorsysteme vorab lesen"));
    }
    ladeFragen(start);
    schlüsselspalten.join();
}

} // namespace

void BauwortVorgeben(const QString& bauwort)
{
    vorgegebenesBauwort() = bauwort;
}

void StartFragenEintragen()
{
    D::StartFrageEintragen(startFragen);
}

} // namespace dateien
