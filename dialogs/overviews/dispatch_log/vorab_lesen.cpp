// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/dispatch_log/vorab_lesen.h"

#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/versand_daten.h"
#include "dialogs/overviews/dispatch_log/versand_suche.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/ipc/calls_together.h"

#include <QHash>
#include <QSet>

#include <mutex>

namespace versand
{

namespace
{

struct VorabAntwort
{
    QList<Variant> zeilen;
    std::optional<platform::automation::AutomationError> fehler;
};

QHash<QString, VorabAntwort>& vorab()
{
    static QHash<QString, VorabAntwort> v;
    return v;
}

QString schlüssel(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    QString s = klasse.toCaseFolded() + QChar(0x1f) + bedingung;
    if (felder.isArray()) {
        const SafeArray& a = felder.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            s += QChar(0x1f) + text(a.at(i));
    }
    return s;
}

/// The list reads the start's thread asked ahead (their keys): their answers wait in the
/// answers asked ahead, not here.
struct VorabGefragt
{
    std::mutex mutex;
    QSet<QString> schlüssel;
};

VorabGefragt& vorabGefragt()
{
    static VorabGefragt g;
    return g;
}

/// Value i of a SitzungsWerte or InstallationsWerte answer of `anzahl` values; Empty when the
/// answer has another shape.
Variant wertAus(const Variant& antwort, qsizetype i, qsizetype anzahl)
{
    if (i < 0 || i >= anzahl || !antwort.isArray() || antwort.asArray().dimensions() != 1
        || antwort.asArray().upperBound() - antwort.asArray().lowerBound() + 1 != anzahl)
        return {};
    return antwort.asArray().at(antwort.asArray().lowerBound() + qint32(i));
}

/// The form's list reads and the other reads of its initialisation, asked with the rights and
/// installation values the thread was answered: the same calls the form makes, so each answer
/// goes to its call. Reads whose arguments cannot be known here are left to the form.
void listenFragen(
    const D::VorabStart& start, const QStringList& rechte, const Variant& werte, const QHash<QString, Variant>& objekte)
{
    using platform::automation::answersahead::ask;
    const auto nutzerBereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    const QString bereich = nutzerBereich != start.installationsWerte.constEnd() ? text(*nutzerBereich) : QString();
    // Without the value the client configuration's file decides, which the form reads later.
    if (bereich.isEmpty() || werte.isEmpty())
        return;
    const auto recht
        = [&](const char* name) { return wertAus(werte, rechte.indexOf(QString::fromUtf8(name)), rechte.size()); };
    ListenGrundlage g;
    try {
        // The allowed source systems of a restricted user are read by the form.
        if (wahrVon(recht("BerechtigungAlleVorsysteme")))
            g.vorsystemBedingung = QStringLiteral("WHERE Nummer > 0");
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Recht vorab lesen"));
    }
    g.kassenSicht = bereich == QLatin1String("KK");
    g.berechtigungMandant = text(recht("BerechtigungMandant"));
    QStringList gefragt;
    for (const Lesung& l : StartLesungen(g)) {
        if (l.klasse == QLatin1String("Vorsystem") && !g.vorsystemBedingung)
            continue;
        const Variant objekt = objekte.value(l.klasse);
        if (!objekt.isObject() || !objekt.asObject())
            continue;
        ask(objekt.asObject(), QStringLiteral("RecordSetLesen"), {l.felder, Variant(l.bedingung)});
        gefragt << schlüssel(l.klasse, l.felder, l.bedingung);
    }
    {
        VorabGefragt& v = vorabGefragt();
        std::lock_guard lock(v.mutex);
        for (const QString& s : std::as_const(gefragt))
            v.schlüssel.insert(s);
    }
    // The cancellation's setting of the user, the departments' key directory, the default
    // procedure and the display kind, as ObjektInitialisieren asks them.
    ask(start.sitzung,
        QStringLiteral("EinstellungLesen"),
        {Variant(QStringLiteral("3011_Neuberechnung")), Variant(text(recht("BenutzerKennung"))), Variant(0)});
    SafeArray fehlend = SafeArray::of({Variant()});
    fehlend.append(Variant(QStringLiteral("ALLE_FACHABTEILUNG")));
    ask(start.sitzung, QStringLiteral("SchluesselListe"), {Variant(fehlend)});
    // The procedures' rows as the form's first look-up asks them of the process's still empty
    // table: each name once, in one call.
    std::vector<Variant> namen;
    QSet<QString> gesehen;
    for (const Variant& n : VerfahrensStrukturNamen()) {
        const QString name = n.asString();
        if (name.startsWith(QLatin1Char('-')) || name == QLatin1String("*ALL*")
            || gesehen.contains(name.toCaseFolded()))
            continue;
        gesehen.insert(name.toCaseFolded());
        namen.push_back(n);
    }
    if (namen.size() > 1)
        ask(start.sitzung,
            QStringLiteral("StrukturZeilenLesen"),
            {Variant(QStringLiteral("GesetzesVorlage")), Variant(SafeArray::of(std::move(namen)))});
    ask(start.sitzung, QStringLiteral("DefaultGesetzesvorlage"), {}, platform::automation::InvokeKind::PropertyGet);
    ask(start.sitzung, QStringLiteral("AnzeigeTyp"), {}, platform::automation::InvokeKind::PropertyGet);
}

/// The start's reads whose arguments the program fixes, asked on the start's thread while the
/// form is built: the identity and rights with the source systems' right, which the list reads
/// ask for first, the shared server objects of the list reads (both sides' groups), then the
/// list reads themselves and the other reads of the form's initialisation.
void startFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    // The procedures' and the column sets' tables are read here as well, off the form's thread:
    // the menus and the first procedure switch take them as read.
    Verfahrensliste();
    Spaltensätze();
    QStringList rechte = D::ÜblicheStartWerte();
    rechte << QStringLiteral("BerechtigungAlleVorsysteme");
    const Variant werte = ask(start.sitzung, QStringLiteral("SitzungsWerte"), {D::NamensListe(rechte)});
    QHash<QString, Variant> objekte;
    for (const char* klasse : {"Vorsystem",
             "KrankenkassenGruppe",
             "KrankenhausGruppe",
             "KommunikationsPartner",
             "Benutzer",
             "Krankenhaus",
             "Leistungserbringer",
             "NachrichtenTyp"})
        objekte.insert(QString::fromLatin1(klasse),
            ask(start.sitzung,
                QStringLiteral("CreateObject"),
                D::SitzungsObjektArgumente(QString::fromLatin1(klasse), true)));
    listenFragen(start, rechte, werte, objekte);
    // The dialog object's empty selection list and its entries, which the start's search reads
    // around ObjektInitialisieren. The record set stays open for the calls of the start that are
    // not answered here (its close among them), so each finds it as it would have.
    if (start.nachricht) {
        ask(start.nachricht, QStringLiteral("OpenRecordSet"), platform::automation::Args(LeereAuswahlArgumente()));
        ask(start.nachricht, QStringLiteral("Liste"), {});
    }
}

[[maybe_unused]] const bool startVorab = (D::StartFrageEintragen(startFragen), true);

} // namespace

Variant davFelder()
{
    std::vector<Variant> felder {Variant(QStringLiteral("IK"))};
    for (const char* s : DAVSpalten)
        felder.emplace_back(QString::fromUtf8(s));
    return Variant(SafeArray::of(std::move(felder), 1));
}

const QString DAVBedingung = QStringLiteral("WHERE EXISTS (Select * FROM KrankenkassenGruppe KKG WHERE KKG.IK = "
                                            "Kommunikationspartner.IK AND KKG.IsAnzeige)");

bool kassenSicht()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
}

Variant nachrichtenTypFelder()
{
    return feldliste({"Kennung", "Bezeichnung", "Nummer", "Gesetzesvorlage"});
}
const QString NachrichtenTypBedingung = QStringLiteral("WHERE Gesetzesvorlage > 0 ORDER BY Gesetzesvorlage, Kennung");

Variant kassengruppenFelder()
{
    return feldliste({"Name", "IK", "Nummer"});
}
const QString KassengruppenBedingung = QStringLiteral("WHERE Nummer > 0 AND IsAnzeige ORDER BY IK");

Variant benutzerFelder(bool alle)
{
    return alle ? feldliste({"Kennung"}) : feldliste({"Kennung", "Nummer", "BerechtigungMandant"});
}

std::vector<Variant> LeereAuswahlArgumente()
{
    return {Variant(QStringLiteral("Nummer = 0")), Variant::missing(), Variant(true)};
}

QString StrukturNameVon(const QString& verfahren)
{
    return verfahren == QStringLiteral("§301 Abs 1 SGB V DGUV") ? QStringLiteral("§301 Abs 1 SGB V") : verfahren;
}

QList<Variant> VerfahrensStrukturNamen()
{
    QList<Variant> namen;
    for (const Verfahren& v : Verfahrensliste())
        namen << Variant(StrukturNameVon(v.Name));
    return namen;
}

QString MandantenBedingung(bool alleSichtbar, const QString& berechtigungMandant)
{
    if (alleSichtbar)
        return QStringLiteral("WHERE Nummer > 0");
    const QString nummern = MandantenNummernListe(berechtigungMandant);
    return nummern.size() < 3 ? QString() : QStringLiteral("WHERE Nummer IN ") + nummern;
}

std::vector<Lesung> StartLesungen(const ListenGrundlage& g)
{
    std::vector<Lesung> l;
    if (g.vorsystemBedingung)
        l.push_back({QStringLiteral("Vorsystem"), feldliste({"Nummer", "Beschreibung"}), *g.vorsystemBedingung});
    const bool kk = g.kassenSicht;
    const bool alleMandanten = platform::automation::MandantenRechtLesen(g.berechtigungMandant).alle;
    l.push_back({kk ? QStringLiteral("KrankenhausGruppe") : QStringLiteral("KrankenkassenGruppe"),
        feldliste({"IK", "Name"}),
        QStringLiteral("WHERE Nummer > 0")});
    if (!kk)
        l.push_back({QStringLiteral("KommunikationsPartner"), davFelder(), DAVBedingung});
    l.push_back({QStringLiteral("Benutzer"), benutzerFelder(alleMandanten), QStringLiteral("WHERE Nummer > 0")});
    if (const QString m = MandantenBedingung(kk || alleMandanten, g.berechtigungMandant); !m.isEmpty())
        l.push_back({QStringLiteral("Krankenhaus"), feldliste({"IK", "Name", "Nummer"}), m});
    l.push_back({QStringLiteral("Leistungserbringer"),
        feldliste({"IK", "Name", "KrankenhausNr"}),
        QStringLiteral("WHERE KrankenhausNr > 0")});
    l.push_back({QStringLiteral("NachrichtenTyp"), nachrichtenTypFelder(), NachrichtenTypBedingung});
    if (!kk)
        l.push_back({QStringLiteral("KrankenkassenGruppe"), kassengruppenFelder(), KassengruppenBedingung});
    return l;
}

void ZusammenLesen(const std::vector<Lesung>& lesungen)
{
    std::vector<platform::ipc::MethodCall> aufrufe;
    QStringList schlüsselListe;
    for (const Lesung& l : lesungen) {
        const QString s = schlüssel(l.klasse, l.felder, l.bedingung);
        bool vorabGestellt = false;
        {
            VorabGefragt& v = vorabGefragt();
            std::lock_guard lock(v.mutex);
            vorabGestellt = v.schlüssel.remove(s);
        }
        if (vorabGestellt) {
            // Answered from what the start's thread asked (or, were that dropped, read now).
            VorabAntwort a;
            try {
                a.zeilen = zeilenVon(platform::automation::callMethod(D::ServerObjektErzeugen(l.klasse, Variant(true)),
                    QStringLiteral("RecordSetLesen"),
                    {l.felder, Variant(l.bedingung)}));
            } catch (const platform::automation::AutomationError& e) {
                a.fehler = e;
            }
            vorab().insert(s, std::move(a));
            continue;
        }
        try {
            aufrufe.push_back({D::ServerObjektErzeugen(l.klasse, Variant(true)),
                QStringLiteral("RecordSetLesen"),
                {l.felder, Variant(l.bedingung)}});
            schlüsselListe << s;
        } catch (const platform::automation::AutomationError& e) {
            vorab().insert(s, VorabAntwort {{}, e});
        }
    }
    platform::ipc::callMethodsTogether(
        aufrufe, [&](std::size_t i, Variant&& antwort, const platform::automation::AutomationError* fehler) {
            VorabAntwort a;
            if (fehler)
                a.fehler = *fehler;
            else
                a.zeilen = zeilenVon(antwort);
            vorab().insert(schlüsselListe[qsizetype(i)], std::move(a));
        });
}

std::optional<QList<Variant>> VorabGelesen(const QString& klasse, const Variant& felder, const QString& bedingung)
{
    if (vorab().isEmpty())
        return std::nullopt;
    const auto it = vorab().find(schlüssel(klasse, felder, bedingung));
    if (it == vorab().end())
        return std::nullopt;
    VorabAntwort a = std::move(it.value());
    vorab().erase(it);
    if (a.fehler)
        throw *a.fehler;
    return std::move(a.zeilen);
}

void VorabVergessen()
{
    vorab().clear();
    VorabGefragt& v = vorabGefragt();
    std::lock_guard lock(v.mutex);
    v.schlüssel.clear();
}

} // namespace versand
