// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/nachrichten_partner.h"

#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_liste_p.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

#include <QComboBox>
#include <QStringList>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
using namespace framework::messagelist::intern;

namespace
{

// Builds the WHERE clause the partner reads share. SQLText turns the IK into an SQL literal, so
// callers pass the bare IK without quotes.
QString ikBedingung(const QString& ik)
{
    return QStringLiteral("WHERE IK = ") + D::SQLText(ik);
}

QString gegenseiteKlasse(bool kk)
{
    return kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
}

QString gegenseiteKlasse()
{
    return gegenseiteKlasse(nutzerKK());
}

// The order fixes the positions in each row read: element 1 is Nummer and element 2 is IK, as
// MandantenBerechtigungLaden takes them. The read asked ahead uses this list too, so both requests
// stay alike.
const QStringList& mandantenFelder()
{
    static const QStringList felder {QStringLiteral("Nummer"), QStringLiteral("IK")};
    return felder;
}

QString mandantenBedingung()
{
    return QStringLiteral("WHERE Nummer > 0");
}

// Reads Nummer by IK from the class gegenseiteKlasse picks for the current user. Its callers take
// 0 as no such partner.
qint32 partnerNummer(const QString& ik)
{
    return zahl(feldLesen(gegenseiteKlasse(), QStringLiteral("Nummer"), ikBedingung(ik)));
}

Variant feld(std::initializer_list<Variant> werte)
{
    return Variant(SafeArray::of(werte));
}

/// The IKs IKNamen names, each once and none blank, in their order.
QStringList verschiedeneIKs(const QStringList& iks)
{
    // Blankness is tested on the trimmed text, but the IK is kept as given, so "1" and " 1" count
    // as two IKs. For example "A", "", "B", "A" gives "A", "B". The positions in this list decide
    // which answer belongs to which IK.
    QStringList neu;
    for (const QString& ik : iks)
        if (!ik.trimmed().isEmpty() && !neu.contains(ik))
            neu << ik;
    return neu;
}

/// The argument of `IKInfo` for those IKs.
Variant ikInfoListe(const QStringList& iks)
{
    // Slot 0 holds Null and the IKs start at 1, so the IK at index i of the text list is answered
    // at element i + 1.
    std::vector<Variant> liste {Variant::null()};
    for (const QString& ik : iks)
        liste.emplace_back(ik);
    return Variant(SafeArray::of(std::move(liste)));
}

} // namespace

void ReferenzDialogÖffnen(const QString& art, const QString& schlüssel, const Variant& zusatz)
{
    // A blank key would open a dialog without an object, so nothing is started.
    if (schlüssel.trimmed().isEmpty())
        return;
    const QString k = art.toLower();
    const QString n = QStringLiteral("-P:-N");
    struct Eintrag
    {
        // Must be written in lower case, since it is compared with the lowered kind.
        const char* art;
        const char* dialog;
    };
    // The kinds opened with "-P:-N" + key.
    static const Eintrag einfach[] = {{"krankenhaus", "Krankenhaus"},
        {"krankenhausgruppe", "KrankenHausGruppe"},
        {"krankenhausgruppeextern", "KrankenhausGruppeExtern"},
        {"krankenkassengruppe", "KrankenkassenGruppe"},
        {"krankenkassengruppe302", "KrankenkassenGruppe302"},
        {"krankenkassengruppe105", "KrankenkassenGruppe105"},
        {"dav", "DAV"},
        {"rechenzentrum", "Rechenzentrum"},
        {"trustcenter", "TrustCenter"},
        {"leistungserbringer", "Leistungserbringer"},
        {"leistungserbringer105", "Leistungserbringer105"},
        {"service", "Service"}};
    // The comparison is for the whole text, so "krankenkassengruppe" does not catch
    // "krankenkassengruppe302" and the order of the rows does not matter. Key "12" of the kind
    // "DAV" starts the dialog with "-P:-N12".
    for (const Eintrag& e : einfach)
        if (k == QLatin1String(e.art)) {
            D::DialogAufrufen(QString::fromUtf8(e.dialog), 0, n + schlüssel);
            return;
        }
    // Only the two case kinds use the extra value, and they place it differently. With key "12"
    // and extra "3", "fallkh" gives "-P:-N12-F3", while "fallkk" gives "-P:-I12-N3", where the key
    // follows -I and the extra value follows -N. The kind "krankenkasse" first maps its key from a
    // card IK to the insurer IK. A kind that matches no branch falls through without effect.
    const QString extra = text(zusatz);
    if (k == QLatin1String("krankenkasse"))
        D::DialogAufrufen(QStringLiteral("Krankenkasse"), 0, n + KassenIKZuKartenIK(schlüssel));
    else if (k == QLatin1String("fallkh"))
        D::DialogAufrufen(QStringLiteral("FallKH"), 0, n + schlüssel + QStringLiteral("-F") + extra);
    else if (k == QLatin1String("fallkk"))
        D::DialogAufrufen(
            QStringLiteral("FallKK"), 0, QStringLiteral("-P:-I") + schlüssel + QStringLiteral("-N") + extra);
    else if (k == QLatin1String("icd10"))
        D::DialogAufrufen(QStringLiteral("ICD 10 Codes"), 0, QStringLiteral("-P:-ICD10") + schlüssel);
    else if (k == QLatin1String("protokoll"))
        D::DialogAufrufen(QStringLiteral("Protokoll"), 0, QStringLiteral("-D") + schlüssel.trimmed());
    else if (k == QLatin1String("wartungseintrag"))
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("-P:") + schlüssel.trimmed());
    else if (k == QLatin1String("verfahren"))
        D::DialogAufrufen(QStringLiteral("Verfahren"), 0, QStringLiteral("-P:-V:") + schlüssel.trimmed());
}

void MandantenBerechtigungVorabLesen(const platform::automation::ObjectRef& sitzung, const QString& nutzerBereich)
{
    // Class, fields and condition come from the same helpers as in MandantenBerechtigungLaden. A
    // change to one of the two reads must reach the other, or the answer fetched ahead no longer
    // fits the later read. The user area is passed in here instead of being taken from nutzerKK.
    recordSetVorabLesen(
        sitzung, gegenseiteKlasse(nutzerBereich == QLatin1String("KK")), mandantenFelder(), mandantenBedingung());
}

void MandantenBerechtigungLaden()
{
    Modulzustand& z = zustand();
    // The flag is set only at the two successful ends. If a read raises an error it stays false,
    // and the next call clears the mapping and starts again.
    if (z.mandantenGeladen)
        return;
    framework::base::Mapping& m = MandantenBerechtigungen();
    m.Clear();
    // Entries have the form [Null, allowed, IK]. The default holds the Null alone, so it carries
    // neither a permission nor an IK.
    m.setDefault(feld({Variant::null()}));
    const Variant zeilen = recordSetLesen(objekt(gegenseiteKlasse()), mandantenFelder(), mandantenBedingung());
    // Rows and their fields count from 1. Every partner is first entered as not allowed; the
    // rights applied below only switch single entries on.
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        const Variant zeile = element(zeilen, i);
        m.setItem(QString::number(zahl(element(zeile, 1))),
            feld({Variant::null(), Variant(false), Variant(text(element(zeile, 2)))}));
    }
    const auto recht = platform::automation::MandantenRechtLesen(sitzungsText(QStringLiteral("BerechtigungMandant")));
    if (recht.alle) {
        // With the right to all partners only the "ALL" entry becomes true. The entries of the
        // single partners keep false, so their flag says nothing without a look at "ALL", and
        // MandantenIKListe is not built on this path.
        m.setItem(QStringLiteral("ALL"), feld({Variant::null(), Variant(true), Variant(QString())}));
        z.mandantenGeladen = true;
        return;
    }
    m.setItem(QStringLiteral("ALL"), feld({Variant::null(), Variant(false), Variant(QString())}));
    QString liste = QStringLiteral("(");
    bool eine = false;
    for (const qint32 nummer : recht.nummern) {
        const QString n = QString::number(nummer);
        // A number named in the right but absent from the partners read has no IK to add, so it is
        // passed over.
        if (!m.HasKey(n))
            continue;
        // The IK is taken out before the entry is replaced, because setItem writes the whole array
        // and not just the flag.
        const QString ik = text(element(m.Item(n), 2));
        m.setItem(n, feld({Variant::null(), Variant(true), Variant(ik)}));
        liste += D::SQLText(ik) + QStringLiteral(", ");
        eine = true;
    }
    // Without a single permitted partner the list gets a placeholder text, so that it still has an
    // element and the SQL list is not empty.
    if (!eine)
        liste = QStringLiteral("('KeineBerechtigung', ");
    // Both forms end in ", ", so cutting two characters removes the last separator. The
    // placeholder form becomes "('KeineBerechtigung')" once the bracket is added.
    liste.chop(2);
    MandantenIKListe = liste + QLatin1Char(')');
    z.mandantenGeladen = true;
}

QString PartnerName(const QString& schlüssel, QString& art)
{
    Modulzustand& z = zustand();
    // The separator keeps key and kind apart, so that two different pairs do not run together into
    // the same text.
    const QString cacheSchlüssel = schlüssel + QLatin1Char('\x1f') + art;
    const auto treffer = z.partnerNamen.constFind(cacheSchlüssel);
    if (treffer != z.partnerNamen.constEnd())
        return *treffer;
    QString name;
    // A key of one character or with an apostrophe is not looked up at all; its name is empty.
    if (schlüssel.size() > 1 && !schlüssel.contains(QLatin1Char('\''))) {
        QString klasse;
        QString bedingung = ikBedingung(schlüssel);
        if (art == QLatin1String("KK") || art == QLatin1String("BS"))
            klasse = QStringLiteral("Krankenkasse");
        else if (art == QLatin1String("KH"))
            klasse = QStringLiteral("Krankenhaus");
        else if (art == QLatin1String("LE"))
            klasse = QStringLiteral("Leistungserbringer");
        else if (art == QLatin1String("DAV")) {
            // A DAV is found by its Kennung, the other kinds by their IK.
            klasse = QStringLiteral("DAV");
            bedingung = QStringLiteral("WHERE Kennung = ") + D::SQLText(schlüssel);
        } else if (art == QLatin1String("RZ"))
            klasse = QStringLiteral("RechenZentrum");
        else if (art == QLatin1String("KHG"))
            klasse = QStringLiteral("KrankenhausGruppe");
        else if (art == QLatin1String("KKG"))
            klasse = QStringLiteral("KrankenkassenGruppe");
        if (!klasse.isEmpty())
            name = text(feldLesen(klasse, QStringLiteral("Name"), bedingung));
    }
    // Empty names are stored too, so an unknown key or kind costs at most one read. When the read
    // raises an error this line is not reached, and the next call tries again.
    z.partnerNamen.insert(cacheSchlüssel, name);
    return name;
}

QString IKName(const QString& ik)
{
    if (ik.trimmed().isEmpty())
        return {};
    // This asks the session at every call and does not consult the stored names; IKMitName is the
    // one that does.
    const Variant info = platform::automation::callMethod(
        D::Sitzung, QStringLiteral("IKInfo"), {Variant(SafeArray::of({Variant::null(), Variant(ik)}))});
    // Element 1 is the answer for the only IK asked, and its element 2 is the name.
    const QString name = text(element(element(info, 1), 2));
    // The list's first name of an IK is the one read here, as IKMitName would have read it.
    QHash<QString, QString>& namen = zustand().ikNamen;
    // An existing entry is left alone. The store holds "<unbekannt>" for an IK without a name,
    // while the return value stays empty, so callers can tell the two cases apart.
    if (!namen.contains(ik))
        namen.insert(ik, name.isEmpty() ? QStringLiteral("<unbekannt>") : name);
    return name;
}

QString IKMitName(const QString& ik)
{
    if (ik.trimmed().isEmpty())
        return {};
    Modulzustand& z = zustand();
    auto it = z.ikNamen.find(ik);
    if (it == z.ikNamen.end()) {
        QString name = IKName(ik);
        // IKName itself inserts into the same hash, which may move its contents. The iterator is
        // therefore taken anew from this insert and not reused from the search above.
        it = z.ikNamen.insert(ik, name.isEmpty() ? QStringLiteral("<unbekannt>") : name);
    }
    // One text for every row that shows a partner: made with one allocation.
    QString t;
    t.reserve(ik.size() + 2 + it->size());
    t += ik;
    t += QLatin1String("; ");
    t += *it;
    return t;
}

void IKNamenVorladen(const QStringList& iks)
{
    Modulzustand& z = zustand();
    QStringList neu;
    std::vector<Variant> liste {Variant::null()};
    for (const QString& ik : iks) {
        // Blank, already stored and repeated IKs are left out. The list for the call and `neu`
        // grow together, so their positions stay in step.
        if (ik.trimmed().isEmpty() || z.ikNamen.contains(ik) || neu.contains(ik))
            continue;
        neu << ik;
        liste.emplace_back(ik);
    }
    if (neu.size() < 2)
        return; // a single IK is read by IKMitName as before
    Variant info;
    try {
        info = platform::automation::callMethod(
            D::Sitzung, QStringLiteral("IKInfo"), {Variant(SafeArray::of(std::move(liste)))});
    } catch (const AutomationError& fehler) {
        // A session of an older kind does not know the call: each IK is read on its own.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("IK-Namen vorlesen"));
        // A missing call is passed over in silence and any other error is reported. In both cases
        // nothing is stored, so IKMitName still reads these names when it needs them.
        return;
    }
    // The answer must reach one element per IK before any of it is used. For three IKs the answers
    // lie at 1 to 3, so an upper bound of 2 is refused as a whole.
    if (!info.isArray() || info.asArray().dimensions() != 1 || info.asArray().upperBound() < neu.size())
        return;
    for (qsizetype i = 0; i < neu.size(); ++i) {
        const QString name = text(element(element(info, qint32(i + 1)), 2));
        z.ikNamen.insert(neu[i], name.isEmpty() ? QStringLiteral("<unbekannt>") : name);
    }
}

void IKNamenVorabLesen(const platform::automation::ObjectRef& sitzung, const QStringList& iks)
{
    // List and threshold are the same as in IKNamen, so the question asked ahead is the one
    // IKNamen puts later. A single IK is not asked, because IKNamen reads it through IKName.
    const QStringList neu = verschiedeneIKs(iks);
    if (neu.size() >= 2)
        platform::automation::answersahead::ask(sitzung, QStringLiteral("IKInfo"), {ikInfoListe(neu)});
}

QStringList IKNamen(const QStringList& iks)
{
    const QStringList neu = verschiedeneIKs(iks);
    QHash<QString, QString> gelesen;
    // False stands for reading one by one. It begins so for fewer than two IKs and becomes so
    // after an error or an answer that is too short.
    bool gemeinsam = neu.size() >= 2;
    if (gemeinsam) {
        try {
            const Variant info
                = platform::automation::callMethod(D::Sitzung, QStringLiteral("IKInfo"), {ikInfoListe(neu)});
            gemeinsam = info.isArray() && info.asArray().dimensions() == 1 && info.asArray().upperBound() >= neu.size();
            // The list's first name of an IK is the one read here, as IKName keeps it.
            QHash<QString, QString>& namen = zustand().ikNamen;
            for (qsizetype i = 0; gemeinsam && i < neu.size(); ++i) {
                const QString name = text(element(element(info, qint32(i + 1)), 2));
                gelesen.insert(neu[i], name);
                if (!namen.contains(neu[i]))
                    namen.insert(neu[i], name.isEmpty() ? QStringLiteral("<unbekannt>") : name);
            }
        } catch (const AutomationError& fehler) {
            // A session of an older kind does not know the call: each IK is read on its own.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("IK-Namen lesen"));
            gemeinsam = false;
        }
    }
    if (!gemeinsam) {
        // An error may come after some names were taken from the joint answer. They are dropped
        // here, so the result comes from one way of reading only.
        gelesen.clear();
        for (const QString& ik : neu) {
            // The error is caught per IK, so one failed read leaves one empty name and the others
            // are still read.
            try {
                gelesen.insert(ik, IKName(ik));
            } catch (const AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("IK-Name lesen ") + ik);
                gelesen.insert(ik, QString());
            }
        }
    }
    // Runs over the list as given, not the reduced one, so the result has the same length and
    // order. Repeated IKs get the same name again, and blank ones, which were not read, get the
    // empty default of value().
    QStringList namen;
    for (const QString& ik : iks)
        namen << gelesen.value(ik);
    return namen;
}

QString KassenIKZuKartenIK(const QString& kartenIK)
{
    const Variant ik = platform::automation::callMethod(objekt(QStringLiteral("KrankenKasse")),
        QStringLiteral("KartenIKFeldLesen"),
        {Variant(QStringLiteral("IKKK")), Variant(QStringLiteral("WHERE IKKarte = ") + D::SQLText(kartenIK))});
    const QString t = text(ik);
    // An empty answer means no insurer is stored for this card IK. Handing back the input lets
    // callers pass an IK that already is the insurer's.
    return t.isEmpty() ? kartenIK : t;
}

QString FallIK(qint32 fallNummer, const QString& seite)
{
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(fallNummer);
    // Any side other than "KH" is read as the insurer's case.
    if (seite == QLatin1String("KH"))
        return text(feldLesen(QStringLiteral("FallKH"), QStringLiteral("IKKH"), bedingung));
    return text(feldLesen(QStringLiteral("FallKK"), QStringLiteral("IKKK"), bedingung));
}

qint32 FallNummerLesen(const platform::automation::ObjectRef& nachricht, qint32 nummer, const QString& verfahren)
{
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(nummer);
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V") || verfahren == QStringLiteral("§301 Abs 4 SGB V XML")) {
        const Variant w = felderLesen(nachricht, {QStringLiteral("FallNrKK"), QStringLiteral("FallNrBST")}, bedingung);
        // Fewer than two fields means there is no usable row, which gives case number 0.
        if (obergrenze(w) < 2)
            return 0;
        // FallNrBST wins when it is set, otherwise FallNrKK counts. With FallNrKK 12 and FallNrBST
        // 5 the result is 5; with FallNrBST 0 it is 12.
        const qint32 bst = zahl(element(w, 2));
        return bst != 0 ? bst : zahl(element(w, 1));
    }
    return zahl(platform::automation::callMethod(
        nachricht, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("FallNrKK")), Variant(bedingung)}));
}

QString SendendeGruppeIK(const QString& krankenhausIK)
{
    // Finds the group in one query: the subquery ties the group's Nummer to the sending group
    // entered at the hospital with this IK.
    return text(feldLesen(QStringLiteral("KrankenhausGruppe"),
        QStringLiteral("IK"),
        QStringLiteral("WHERE EXISTS (SELECT * FROM Krankenhaus WHERE Krankenhaus.IK = ") + D::SQLText(krankenhausIK)
            + QStringLiteral(" AND Krankenhaus.KrankenhausGruppeSendenKH = KrankenhausGruppe.Nummer)")));
}

QString PartnerIKPrüfen(const QString& ik, const QString& alternative)
{
    return partnerNummer(ik) > 0 ? ik : alternative;
}

QString UnbekannteIK(const QString& ik, const QString& alternative)
{
    return partnerNummer(ik) == 0 ? ik : alternative;
}

namespace
{

/// IK and name of the group with the number, then key and name of the DAV its partner entry names.
Variant versandweg(const QString& art, const QString& gruppenKlasse, qint32 gruppe, const QString& davFeld)
{
    // The reads form a chain: group number to group IK, group IK to the DAV number in the partner
    // entry, DAV number to its key and name. Each step needs the result of the one before.
    const QString nr = QStringLiteral("WHERE Nummer = ") + QString::number(gruppe);
    const Variant g = felderLesen(objekt(gruppenKlasse), {QStringLiteral("IK"), QStringLiteral("Name")}, nr);
    const QString gruppenIK = text(element(g, 1));
    const qint32 dav = zahl(feldLesen(QStringLiteral("Kommunikationspartner"), davFeld, ikBedingung(gruppenIK)));
    const Variant d = felderLesen(objekt(QStringLiteral("DAV")),
        {QStringLiteral("Kennung"), QStringLiteral("Name")},
        QStringLiteral("WHERE Nummer = ") + QString::number(dav));
    // The fields are read as IK or key first and name second, but are handed out with the name
    // first. That is why element 2 stands before element 1.
    return feld({Variant::null(),
        feld({Variant(art), Variant(text(element(g, 2))), Variant(gruppenIK)}),
        feld({Variant(QStringLiteral("DAV")), Variant(text(element(d, 2))), Variant(text(element(d, 1)))})});
}

} // namespace

Variant VersandwegErmitteln(const QString& partnerIK, const QString& gruppenFeld, const QString& davFeld)
{
    // For this user area the partner is looked up as a hospital, and `gruppenFeld` is not used.
    // Otherwise the IK may be a card IK, so it is mapped to the insurer IK before the group is
    // read.
    if (nutzerKK()) {
        const qint32 gruppe = zahl(feldLesen(
            QStringLiteral("KrankenHaus"), QStringLiteral("KrankenhausGruppeSendenKH"), ikBedingung(partnerIK)));
        return versandweg(QStringLiteral("KHG"), QStringLiteral("KrankenhausGruppe"), gruppe, davFeld);
    }
    const QString kasse = KassenIKZuKartenIK(partnerIK);
    const qint32 gruppe = zahl(feldLesen(QStringLiteral("KrankenKasse"), gruppenFeld, ikBedingung(kasse)));
    return versandweg(QStringLiteral("KKG"), QStringLiteral("KrankenkassenGruppe"), gruppe, davFeld);
}

Variant KrankenhausVersandweg(const QString& krankenhausIK)
{
    const qint32 gruppe = zahl(feldLesen(
        QStringLiteral("KrankenHaus"), QStringLiteral("KrankenhausGruppeSendenKH"), ikBedingung(krankenhausIK)));
    const Variant g = felderLesen(objekt(QStringLiteral("KrankenhausGruppe")),
        {QStringLiteral("IK"), QStringLiteral("Name")},
        QStringLiteral("WHERE Nummer = ") + QString::number(gruppe));
    // The data centre hangs on the group's IK in Inhauspartner, not on the hospital's own IK. The
    // result has the same layout as that of versandweg, with "RZ" in place of "DAV".
    const QString gruppenIK = text(element(g, 1));
    const qint32 rz
        = zahl(feldLesen(QStringLiteral("Inhauspartner"), QStringLiteral("RechenZentrumNr"), ikBedingung(gruppenIK)));
    const Variant r = felderLesen(objekt(QStringLiteral("Rechenzentrum")),
        {QStringLiteral("IK"), QStringLiteral("Name")},
        QStringLiteral("WHERE Nummer = ") + QString::number(rz));
    return feld({Variant::null(),
        feld({Variant(QStringLiteral("KHG")), Variant(text(element(g, 2))), Variant(gruppenIK)}),
        feld({Variant(QStringLiteral("RZ")), Variant(text(element(r, 2))), Variant(text(element(r, 1)))})});
}

QString InListeAusSchlüsseln(const Variant& mapping)
{
    auto* m = mapping.isObject() ? dynamic_cast<framework::base::Mapping*>(mapping.asObject().get()) : nullptr;
    // "IN ()" is not valid SQL, while "IN (NULL)" is and matches no row. A value that is not a
    // Mapping is treated like an empty one.
    if (!m || m->Count() == 0)
        return QStringLiteral("IN (NULL)");
    QStringList schlüssel;
    const qint32 c = m->OpenCursor();
    // The keys are joined as they stand, without quotes, which suits numbers: keys 3 and 7 give
    // "IN (3, 7)".
    for (m->MoveFirst(c); !m->atEOF(c); m->MoveNext(c))
        schlüssel << m->Key(c);
    m->CloseCursor(c);
    return QStringLiteral("IN (") + schlüssel.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool ArrayLeer(const Variant& wert)
{
    if (wert.isEmpty())
        return true;
    // The bounds are checked first, so that element 0 exists when it is read below. An array
    // without element 0 gives false, and so does a plain Null value.
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().lowerBound() > 0
        || wert.asArray().upperBound() < 0)
        return false;
    const Variant& e = wert.asArray().at(0);
    return e.isNull() || e.isEmpty();
}

bool IstKleingeschrieben(const QString& text)
{
    // Text without letters, such as "301" or an empty text, passes this test and
    // IstGroßgeschrieben alike.
    return text == text.toLower();
}

bool IstGroßgeschrieben(const QString& text)
{
    // toUpper turns "ß" into "SS", so a text that contains "ß" does not count as upper case.
    return text == text.toUpper();
}

qint32 ComboNummer(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() <= 0)
        return 0;
    const QString eintrag = combo->currentText();
    const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
    bool ok = false;
    // The separator must have something in front of it. "12; Nord" gives 12, while "Nord", ";
    // Nord" and "A1; Nord" leave `ok` false and end in the error below. Checking `ok` instead of
    // the number keeps a real 0 in front of the separator valid.
    const qint32 nummer = trenner > 0 ? eintrag.left(trenner).trimmed().toInt(&ok) : 0;
    if (!ok)
        throw AutomationError(
            -90000, QStringLiteral("Der Eintrag \"") + eintrag + QStringLiteral("\" enthält keine Nummer vor \"; \"."));
    return nummer;
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
