// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the section-301 information and justification dialogs: the kinds of information
// and answer, the text modules of the justification, and a hospital information with its answer,
// requests for a justification and justifications of the first insurer case.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_faelle.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::Variant;

namespace
{

struct Fall
{
    qint32 nummer = 0;
    QString ikKH;
    QString ikKK;
    QString fallNrKH;
    QString kvNr;
    QString name;
    QString vorname;
};

QString tag(int tageZurück)
{
    return QDate::currentDate().addDays(-tageZurück).toString(QStringLiteral("yyyyMMdd"));
}

QString t(const char* text)
{
    return QString::fromUtf8(text);
}

/// The text modules: key, title and the lines of the long text.
struct Textbaustein
{
    const char* kennung;
    const char* bezeichnung;
    QStringList zeilen;
};

const std::vector<Textbaustein>& textbausteine()
{
    static const std::vector<Textbaustein> b {
        {"MB01",
            "Verlängerung der Verweildauer",
            {t("Die Verweildauer war aus medizinischen Gründen zu verlängern."),
                t("Der Heilungsverlauf war durch eine Wundheilungsstörung verzögert."),
                t("Eine Entlassung in die häusliche Versorgung war nicht möglich.")}},
        {"MB02",
            "Stationäre Behandlungsbedürftigkeit",
            {t("Eine ambulante Behandlung war wegen des Allgemeinzustandes nicht ausreichend."),
                t("Die Überwachung der Vitalparameter war rund um die Uhr erforderlich.")}},
        {"MB03", "Verlegung", {t("Die Verlegung erfolgte zur Weiterbehandlung in eine Fachklinik.")}},
    };
    return b;
}

std::vector<Variant> kopf(const Fall& f, bool vonKH, const QString& kasse, const char* fkt)
{
    return {segmentAn(fkt, {{2, t("10")}, {3, t("01")}, {4, vonKH ? f.ikKH : kasse}, {5, vonKH ? kasse : f.ikKH}}),
        segmentAn("INV12", {{2, f.kvNr}, {3, t("10000")}, {8, f.fallNrKH}}),
        segmentAn("NAD12", {{2, f.name}, {3, f.vorname}, {4, t("w")}, {10, t("D")}})};
}

Variant gruppe(std::vector<Variant> segmente)
{
    segmente.insert(segmente.begin(), Variant::null());
    return Variant(platform::automation::SafeArray::of(std::move(segmente)));
}

void nachrichtenAnlegen(Datenbank& db, const DemoZeileEinfügen& e)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"IKKH\", \"IKKK\", \"FallNrKH\", \"KrankenversichertenNr\", "
                                      "\"NameVersicherter\", \"VornameVersicherter\" FROM \"FallKK\" ORDER BY "
                                      "\"Nummer\""));
    if (!q.next())
        return;
    const Fall f {q.value(0).toInt(),
        q.value(1).toString(),
        q.value(2).toString(),
        q.value(3).toString(),
        q.value(4).toString(),
        q.value(5).toString(),
        q.value(6).toString()};
    QSqlQuery p = db.ausführen(
        QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
    const QString privat = p.next() ? p.value(0).toString() : f.ikKK;
    auto anlegen = [&](const char* kennung, bool vonKH, std::vector<Variant> s, int tage) {
        demoNachricht301Anlegen(db, e, t(kennung), f.nummer, vonKH, std::move(s), tage);
    };

    // The hospital information: two locations and two kinds of information, the first with a
    // long text line, within the 256 characters of its element.
    std::vector<Variant> khin = kopf(f, true, f.ikKK, "FKT");
    khin.push_back(segmentAn("STA15", {{2, t("771234000")}, {3, tag(2)}, {4, t("1030")}}));
    khin.push_back(segmentAn("STA15", {{2, t("771234001")}}));
    khin.push_back(gruppe({segmentAn("IFA15", {{2, tag(12)}, {3, t("10001")}, {4, tag(10)}}),
        segmentAn("IFT15",
            {{2,
                t("Der Patient hat das Krankenhaus am Vormittag gegen ärztlichen Rat verlassen. Über die "
                  "Risiken einer vorzeitigen Entlassung wurde er ausführlich aufgeklärt; die Weiterbehandlung "
                  "durch den Hausarzt wurde ihm dringend empfohlen.")}}),
        segmentAn("IFT15", {{2, t("Die Aufklärung ist dokumentiert.")}})}));
    khin.push_back(gruppe({segmentAn("IFA15", {{2, tag(12)}, {3, t("10002")}}),
        segmentAn("IFT15", {{2, t("Verlegung in die Rehabilitationsklinik geplant.")}})}));
    anlegen("KHIN16", true, khin, 3);

    // The insurer's answer to it.
    std::vector<Variant> kant = kopf(f, false, f.ikKK, "FKT");
    kant.push_back(gruppe({segmentAn("IFA15", {{2, tag(12)}, {3, t("20002")}, {4, tag(2)}}),
        segmentAn("IFT15", {{2, t("Bitte senden Sie den Entlassungsbericht.")}})}));
    anlegen("KANT16", false, kant, 2);

    // A request for a justification with ten text lines.
    std::vector<Variant> anfm = kopf(f, false, f.ikKK, "FKT");
    for (int i = 1; i <= 10; ++i)
        anfm.push_back(segmentAn("TXT", {{2, t("Bitte begründen Sie die Verweildauer, Punkt %1.").arg(i)}}));
    anlegen("ANFM16", false, anfm, 4);

    // A justification of twelve lines, one made from the first text module.
    std::vector<Variant> mbeg = kopf(f, true, f.ikKK, "FKT");
    for (int i = 1; i <= 12; ++i)
        mbeg.push_back(segmentAn("TXT", {{2, t("Begründung Zeile %1: der Verlauf war kompliziert.").arg(i)}}));
    anlegen("MBEG16", true, mbeg, 1);
    std::vector<Variant> baustein = kopf(f, true, f.ikKK, "FKT");
    for (const QString& zeile : textbausteine().front().zeilen)
        for (qsizetype i = 0; i < zeile.size(); i += 70)
            baustein.push_back(segmentAn("TXT", {{2, zeile.mid(i, 70)}}));
    anlegen("MBEG16", true, baustein, 1);

    // For a private insurer: the request keeps its statutory keys but DOK, the justification
    // writes the private keys except for the insured person and the address.
    std::vector<Variant> panfm = kopf(f, false, privat, "FKT");
    panfm.push_back(segmentAn("TXT", {{2, t("Bitte begründen Sie die Behandlung.")}}));
    panfm.push_back(segmentAn("9DOK", {{2, t("DOK-4711")}}));
    anlegen("ANFM16", false, panfm, 5);
    std::vector<Variant> pmbeg = kopf(f, true, privat, "9FKT");
    pmbeg.push_back(segmentAn("9TXT", {{2, t("Die Behandlung war medizinisch notwendig.")}}));
    pmbeg.push_back(segmentAn("9DOK", {{2, t("DOK-4712")}}));
    anlegen("MBEG16", true, pmbeg, 5);
}

} // namespace

void information301DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    demoSchlüssel301Anlegen(einfügen,
        "3011_KHIN_ART_INFORMATION",
        "Art der Information Krankenhaus",
        {{"10001", "Entlassung gegen ärztlichen Rat"},
            {"10002", "Verlegung"},
            {"10003", "Rückfrage zur Kostenübernahme"}});
    demoSchlüssel301Anlegen(einfügen,
        "3011_KANT_ART_INFORMATION",
        "Art der Antwort Krankenkasse",
        {{"20001", "Kostenübernahme bestätigt"}, {"20002", "Unterlagen angefordert"}, {"20003", "Ablehnung"}});
    if (!nachrichten)
        return;
    // The text modules come with the messages: their long texts have line breaks, which the
    // object export of a bare installation does not carry.
    for (const Textbaustein& b : textbausteine()) {
        const qint32 text = einfügen("Texte", {{"Text", Variant(b.zeilen.join(QStringLiteral("\r\n")))}});
        einfügen("Wartungseintrag",
            {{"Kennung", Variant(t(b.kennung))},
                {"Bezeichnung", Variant(t(b.bezeichnung))},
                {"Typ", Variant(t("T"))},
                {"Hinweis", Variant(text)}});
    }
    nachrichtenAnlegen(db, einfügen);
}

} // namespace platform::server
