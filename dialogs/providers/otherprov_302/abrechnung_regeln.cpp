// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/mandanten_recht.h"

#include <QRegularExpression>

#include <algorithm>

namespace otherprov302
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Turns the inputs of a selection dialog for billing messages into SQL conditions, start
// parameters, type codes and result lists; it only builds texts and runs no query. A table built
// at first use describes the billing procedures with their tables, columns and comparison kinds,
// and the search builder reads it to join the filled inputs with AND or to refuse with a message.
// Separate classes hold the search history, the paged copy rows and the selection lists, and their
// lookups find nothing until the filling methods have run. Laws are told apart by exact text,
// including the § sign.
QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Accepts what toLongLong takes after trimming, so a leading sign passes, while an empty text, a
// decimal or a number beyond 64 bits does not.
bool istZahl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    t.toLongLong(&ok);
    return ok;
}

// Cuts at the first semicolon followed by a blank: "123456789; Kasse" gives "123456789". A text
// without that separator comes back whole, which is where PapierSchlüssel differs.
QString vorSemikolon(const QString& text)
{
    const qsizetype i = text.indexOf(QStringLiteral("; "));
    return i < 0 ? text : text.left(i);
}

} // namespace

// Gives one table that is built on the first call and never changed afterwards, so pointers into
// it, such as those the two lookup functions return, stay valid until the program ends.
const std::vector<Verfahren>& AlleVerfahren()
{
    static const std::vector<Verfahren> tabelle = [] {
        std::vector<Verfahren> t;
        // The reference returned points into the growing vector. The next call may reallocate and
        // leave it dangling, so every field of one procedure has to be set before neu is called
        // for the next.
        auto neu = [&](int i,
                       const char* knopf,
                       const char* gesetz,
                       const char* name,
                       const char* code,
                       const char* zusatz,
                       const char* datum) -> Verfahren& {
            Verfahren v;
            v.index = i;
            v.knopf = S(knopf);
            v.gesetz = S(gesetz);
            v.fenster = S("Abrechnung Leistungserbringer ") + S(name) + S(" im Tessaro Server");
            v.startCode = S(code);
            v.zusatzTabelle = S(zusatz);
            v.datumSpalte = S(datum);
            t.push_back(v);
            return t.back();
        };
        Verfahren& v105 = neu(0, "§105", "§105 SGB XI", "§105", "105", "NachrichtenZusatz105", "AbrechnungsDatum");
        v105.versTabelle = S("SegmentNameAdresse105");
        v105.versName = S("VersName");
        v105.versVorname = S("VersVorname");
        v105.vornameVergleich = 'E';
        v105.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_105");
        v105.abgrenzKlasse = S("NachrichtenZusatz105");
        v105.gruppenFeld = S("IKKKG");
        Verfahren& v300 = neu(1, "§300", "§300 SGB V", "§300", "300", "NachrichtenZusatz300", "AbrechnungsDatum");
        v300.versTabelle = S("SegmentNameAnschrift300");
        v300.versName = S("VersNachname");
        v300.versVorname = S("VersVorname");
        v300.vornameVergleich = 'E';
        v300.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_300");
        v300.abgrenzKlasse = S("Nachrichtenzusatz300");
        v300.gruppenFeld = S("IKKKG");
        // This entry sets neither comparison kind, so both names are compared by the defaults of
        // the struct.
        Verfahren& v302 = neu(2, "§302", "§302 SGB V", "§302", "302", "NachrichtenZusatz302", "AbrechnungsDatum");
        v302.versTabelle = S("SegmentNameAdresse302");
        v302.versName = S("NameVersicherter");
        v302.versVorname = S("VornameVersicherter");
        v302.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_302");
        v302.abgrenzKlasse = S("NachrichtenZusatz302");
        v302.gruppenFeld = S("IKKKG");
        Verfahren& v295 = neu(3, "§295", "§295 SGB V", "§295", "295", "NachrichtenZusatz295", "AbrechnungsDatum");
        // Keeps the search on the internal and external number columns even when the user asks for
        // individual invoice numbers.
        v295.immerOhneEinzel = true;
        v295.versTabelle = S("SegmentInformationVersicherter295");
        v295.versName = S("Name");
        v295.versVorname = S("Vorname");
        v295.vornameVergleich = 'E';
        v295.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_295");
        v295.abgrenzKlasse = S("NachrichtenZusatz295");
        v295.gruppenFeld = S("IKKrankenkassenGruppe");
        Verfahren& vAsv = neu(4, "ASV", "ASV_TA2a", "ASV", "ASV", "NachrichtenZusatzASV", "Rechnungsdatum");
        // Makes the search use the single column RechnungsNR in place of the internal and external
        // pair.
        vAsv.nurRechnungsNR = true;
        vAsv.versTabelle = S("SegmentASVInformationVersicherter");
        vAsv.versName = S("Nachname");
        vAsv.versVorname = S("Vorname");
        // 'S' compares from the start of the name, 'E' asks for equality, and any other letter
        // finds the text anywhere in the column; vergleich makes that choice.
        vAsv.nameVergleich = vAsv.vornameVergleich = 'S';
        vAsv.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_ASV");
        vAsv.abgrenzKlasse = S("NachrichtenZusatzASV");
        vAsv.gruppenFeld = S("KKGIK");
        vAsv.kassenFeld = S("KrankenkassenIK");
        Verfahren& v115 = neu(5, "§115f", "§115f SGB V", "§115f", "115F", "NachrichtenZusatz115f", "Rechnungsdatum");
        v115.nurRechnungsNR = true;
        v115.versTabelle = S("Segment115InformationVersicherter");
        v115.versName = S("Nachname");
        v115.versVorname = S("Vorname");
        v115.nameVergleich = v115.vornameVergleich = 'S';
        v115.abgrenzDienst = S("KP_NACHRICHTEN_ABGRENZEN_115F");
        v115.abgrenzKlasse = S("NachrichtenZusatz115f");
        v115.gruppenFeld = S("KKGIK");
        v115.kassenFeld = S("KrankenkassenIK");
        return t;
    }();
    return tabelle;
}

// Needs the exact law text, for example "§302 SGB V"; anything else gives nullptr, which the
// caller has to test for.
const Verfahren* VerfahrenZuGesetz(const QString& gesetz)
{
    for (const Verfahren& v : AlleVerfahren())
        if (v.gesetz == gesetz)
            return &v;
    return nullptr;
}

// More lenient than the lookup by law: blanks around the code and its case are ignored, so " 115f
// " finds the entry with "115F". An unknown code gives nullptr.
const Verfahren* VerfahrenZuCode(const QString& code)
{
    for (const Verfahren& v : AlleVerfahren())
        if (v.startCode.compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// Traced for "-N123456789-R4711-T:302": "T:" is at 18, N at 1 and R at 12. The IK is the nine
// characters from 2, the invoice part is "4711-" and loses its hyphen, and the code is "302". A
// part that is absent leaves its flag unset.
StartParameter StartParameterLesen(const QString& text)
{
    StartParameter p;
    // The parts are read each from its own letter up to the next part, so a text without "-T:"
    // or with the parts in another order never gives a negative length.
    const qsizetype posT = text.indexOf(QStringLiteral("T:"));
    const qsizetype n = text.indexOf(QLatin1Char('N'));
    // An N behind "T:" belongs to the code text and is not taken as the start of an IK; the same
    // test guards R below.
    if (n >= 0 && (posT < 0 || n < posT)) {
        p.mitN = true;
        const QString ik = text.mid(n + 1, 9);
        static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
        // A short text gives fewer than nine characters from mid and so fails the pattern too. The
        // flag lets the caller tell a wrong IK from a missing one, since p.ik stays empty in both
        // cases.
        if (neunZiffern.match(ik).hasMatch())
            p.ik = ik;
        else
            p.ikUngültig = true;
    }
    const qsizetype r = text.indexOf(QLatin1Char('R'));
    if (r >= 0 && (posT < 0 || r < posT)) {
        p.mitR = true;
        QString rest = posT < 0 ? text.mid(r + 1) : text.mid(r + 1, posT - r - 1);
        rest = rest.trimmed();
        // The hyphen that introduces the next part is still at the end here. Only one is removed,
        // so an invoice number that itself ends in a hyphen keeps it when another part follows.
        if (rest.endsWith(QLatin1Char('-')))
            rest.chop(1);
        p.rechnungsNummer = rest.trimmed();
    }
    if (posT >= 0) {
        p.mitT = true;
        p.gesetzCode = text.mid(posT + 2).trimmed();
    }
    return p;
}

// An empty result means no restriction at all, so the caller must not put it behind an AND or
// WHERE unchecked. Otherwise the result is a condition of the form "Nummer IN (1, 2)".
QString MandantBedingung(const QString& recht)
{
    const platform::automation::MandantenRecht gelesen = platform::automation::MandantenRechtLesen(recht);
    if (gelesen.alle)
        return {};
    QStringList zahlen = gelesen.nummernTexte();
    // An empty right, or one that does not end in a digit, also gets the number 0. For an empty
    // right this keeps the IN list from being empty, which would not be valid SQL.
    if (recht.isEmpty() || !recht.back().isDigit())
        zahlen << QStringLiteral("0");
    return QStringLiteral("Nummer IN (") + zahlen.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Builds the selectable entries of one law. The date matters only for §302; an unknown law gives a
// list without entries. TypCode reads these texts back by exact comparison, so a changed wording
// here needs the same change there.
TypListe NachrichtenTypen(const QString& gesetz, const QDate& heute)
{
    TypListe l;
    if (gesetz == S("§105 SGB XI")) {
        l.einträge << S("§105-PLAA, Abrechnungsfall");
        l.vorgabe = 0;
    } else if (gesetz == S("§300 SGB V")) {
        for (const char* e : {"ABRP19, Verordnungsdaten",
                 "RECP08, Rechnungsdaten",
                 "ABRP18, Verordnungsdaten",
                 "ABRP17, Verordnungsdaten",
                 "ABRP16, Verordnungsdaten",
                 "ABRP15, Verordnungsdaten",
                 "RECP07, Rechnungsdaten",
                 "ABRP14, Verordnungsdaten",
                 "ABRP12, Verordnungsdaten",
                 "ABRP11, Verordnungsdaten",
                 "ABRP10, Verordnungsdaten",
                 "RECP06, Rechnungsdaten",
                 "ABRP09, Verordnungsdaten",
                 "RECP05, Rechnungsdaten",
                 "LKOR19, Korrekturdaten",
                 "AKOR19, Korrekturdaten",
                 "KKOR19, Korrekturdaten"})
            l.einträge << S("§300-") + S(e);
        l.vorgabe = 0;
    } else if (gesetz == S("§302 SGB V")) {
        QString version;
        // The later date has to be tested first. 15 March 2024 fails the first test and gets
        // version 19, 1 July 2024 gets 20, and a day before 2024 gets no version and therefore no
        // entries.
        if (heute >= QDate(2024, 7, 1))
            version = QStringLiteral("20");
        else if (heute >= QDate(2024, 1, 1))
            version = QStringLiteral("19");
        if (!version.isEmpty()) {
            for (const char* b : {"A", "B", "C", "D", "E", "F", "O", "P", "Q", "R", "S", "G..N"})
                l.einträge << S("§302-SLLA, Abrechnungsfall Version ") + version + QLatin1Char(' ') + S(b);
            // Counted from zero, this is the entry ending in B, while the other laws use the first
            // entry.
            l.vorgabe = 1;
        }
    } else if (gesetz == S("§295 SGB V")) {
        static const char* const neun[] = {"DR73BL9",
            "DR73CL9",
            "DR140L9",
            "RG73BL9",
            "RG73CL9",
            "RG140L9",
            "FH73BL9",
            "FH73CL9",
            "FH140L9",
            "DIR73B9",
            "DIR73C9",
            "DIR1409",
            "RGS73B9",
            "RGS73C9",
            "RGS1409",
            "FEH73B9",
            "FEH73C9",
            "FEH1409",
            "DI132E9",
            "DI132F9",
            "RG132E9",
            "RG132F9",
            "FE132E9",
            "FE132F9",
            "DIR64D9",
            "RGS64D9",
            "FEH64D9"};
        static const char* const sieben[] = {"DIR1407",
            "DIR73B7",
            "DIR73C7",
            "DI132e7",
            "DI132f7",
            "DR140L7",
            "RGS1407",
            "RGS73B7",
            "RGS73C7",
            "DR73BL7",
            "DR73CL7",
            "RG73BL7",
            "RG73CL7",
            "RG140L7",
            "FH73BL7",
            "FH73CL7",
            "FH140L7",
            "FEH73B7",
            "FEH73C7",
            "FEH1407",
            "RG132e7",
            "RG132f7",
            "FE132e7",
            "FE132f7"};
        QStringList codes;
        for (const char* c : neun)
            codes << S(c);
        // The codes ending in 8 are derived from those ending in 9 by replacing the last
        // character, for example "DR73BL9" gives "DR73BL8". A code added to the first table
        // therefore appears in both groups.
        for (const char* c : neun) {
            QString acht = S(c);
            acht.back() = QLatin1Char('8');
            codes << acht;
        }
        // These are listed in full and not derived, because their order and the case of some
        // letters differ from the first table, as in "DI132e7" beside "DI132E9".
        for (const char* c : sieben)
            codes << S(c);
        for (const QString& c : codes)
            l.einträge << S("§295-") + c + S(", Einzelrechnung ") + c;
        l.vorgabe = 0;
    } else if (gesetz == S("ASV_TA2a")) {
        l.einträge << S("ASVREC03, ASV-Abrechnung") << S("ASVREC02, ASV-Abrechnung") << S("ASVREC, ASV-Abrechnung");
        l.vorgabe = 0;
    } else if (gesetz == S("§115f SGB V")) {
        l.einträge << S("115FRE, Hybrid-Abrechnung");
        l.vorgabe = 0;
    }
    return l;
}

// Reverses NachrichtenTypen: takes a complete list entry and returns its short code, or an empty
// text when the entry is not known. The date of the entry's creation plays no part, so both §302
// versions are recognised on any day.
QString TypCode(const QString& eintrag)
{
    if (eintrag == S("§105-PLAA, Abrechnungsfall"))
        return QStringLiteral("PLAA");
    if (eintrag == S("115FRE, Hybrid-Abrechnung"))
        return QStringLiteral("115FRE");
    for (const char* a : {"ASVREC", "ASVREC02", "ASVREC03"})
        if (eintrag == S(a) + S(", ASV-Abrechnung"))
            return S(a);
    // The letter class covers A to F and O to S, and the range G..N is matched as literal text,
    // the same set that NachrichtenTypen offers.
    static const QRegularExpression slla(
        QStringLiteral("^§302-SLLA, Abrechnungsfall Version (19|20) ([A-FO-S]|G\\.\\.N)$"));
    // A single letter becomes part of the code, the range does not: "Version 20 B" gives
    // "SLLA20B", but "Version 19 G..N" gives "SLLA19".
    if (const auto m = slla.match(eintrag); m.hasMatch())
        return QStringLiteral("SLLA") + m.captured(1) + (m.captured(2).size() == 1 ? m.captured(2) : QString());
    // §300 and §295 entries carry their code between the first "-" and the first ",".
    for (const char* gesetz : {"§300 SGB V", "§295 SGB V"})
        if (NachrichtenTypen(S(gesetz), QDate(2026, 1, 1)).einträge.contains(eintrag)) {
            // In "§300-ABRP19, Verordnungsdaten" the hyphen is at 4 and the comma at 11, so six
            // characters from 5 give "ABRP19". Membership in the list was tested before, so both
            // signs are present. The fixed date above has no effect, as these two laws ignore it.
            const qsizetype strich = eintrag.indexOf(QLatin1Char('-'));
            const qsizetype komma = eintrag.indexOf(QLatin1Char(','));
            return eintrag.mid(strich + 1, komma - strich - 1);
        }
    return {};
}

// Takes the first nine characters of the provider text as they stand: "123456789; Haus" with
// "PLAA" gives "-P:-N0-L:123456789-NT:PLAA". The form differs from ÖffnenParameter, which puts a
// blank before -L and no colon behind it.
QString NeuParameter(const QString& leistungserbringerText, const QString& typCode)
{
    return QStringLiteral("-P:-N0-L:") + leistungserbringerText.left(9) + QStringLiteral("-NT:") + typCode;
}

// Replaces each "FEHL" in the text and leaves a variant without it unchanged. Apply it once only,
// since a second pass would turn "FEHL302" into "FEHL302302".
QString ÖffnenDialogTyp(const QString& variante)
{
    QString typ = variante;
    typ.replace(QStringLiteral("FEHL"), QStringLiteral("FEHL302"));
    return typ;
}

QString ÖffnenParameter(qint32 nachricht, qint32 leistungserbringer)
{
    return QStringLiteral("-P:-N") + QString::number(nachricht) + QStringLiteral(" -L")
        + QString::number(leistungserbringer);
}

// Steps through the modes in a ring: Teil, Gleich, VonBis and back to Teil. The return behind the
// switch also catches a value outside the enum, while the switch without default lets the compiler
// warn about a new mode.
NummernModus NächsterModus(NummernModus modus)
{
    switch (modus) {
    case NummernModus::Teil:
        return NummernModus::Gleich;
    case NummernModus::Gleich:
        return NummernModus::VonBis;
    case NummernModus::VonBis:
        break;
    }
    return NummernModus::Teil;
}

QString ModusText(NummernModus modus)
{
    switch (modus) {
    case NummernModus::Teil:
        return S("Enthält");
    case NummernModus::Gleich:
        return S("Gleich");
    case NummernModus::VonBis:
        break;
    }
    return S("Von/Bis");
}

namespace
{

// The column name goes into the SQL unchanged; only the text passes through the literal helpers,
// which also put the % signs in place. The kind decides where they go: 'S' has one behind the
// text, the default has one on both sides.
QString vergleich(const QString& spalte, const QString& text, char art)
{
    switch (art) {
    case 'S':
        return spalte + QStringLiteral(" LIKE ") + D::SQLLikeMuster(text, {}, QStringLiteral("%"));
    case 'E':
        return spalte + QStringLiteral(" = ") + D::SQLText(text);
    default:
        return spalte + QStringLiteral(" LIKE ") + D::SQLLikeMuster(text, QStringLiteral("%"), QStringLiteral("%"));
    }
}

// Tests whether a message has a file that meets a condition. The file is reached through
// NachrichtenZuordnung, which must agree in both unit type and file number. The test has to name
// its columns with the alias D, and z is the table of the outer query that supplies NachrichtNr.
QString dateiBedingung(const QString& tabelle, const QString& z, const QString& test)
{
    return QStringLiteral("EXISTS (SELECT * FROM ") + tabelle
        + QStringLiteral(" D, NachrichtenZuordnung NZ WHERE NZ.Nachricht = ") + z
        + QStringLiteral(".NachrichtNr AND NZ.VersandeinheitsTyp = D.VersandEinheitsTyp AND NZ.DateiNr = D.Nummer AND ")
        + test + QLatin1Char(')');
}

} // namespace

// BETWEEN includes both ends, so a message dated exactly at either bound is found.
QString DatumsTeil(const Verfahren& v, const QDateTime& von, const QDateTime& bis)
{
    return v.datumSpalte + QStringLiteral(" BETWEEN ") + D::SQLDatum(von) + QStringLiteral(" AND ") + D::SQLDatum(bis);
}

// Collects one condition for each filled input and joins them with AND. On a refusal only
// verweigert is set and the SQL texts remain empty, so the caller must look at it before using
// them. On success basis is the condition without the date span and bedingung the one with it.
SuchBedingung SuchbedingungBilden(const Verfahren& v, const SuchEingaben& e)
{
    SuchBedingung ergebnis;
    QStringList teile;
    const QString& z = v.zusatzTabelle;
    const QString alle = S("<alle Leistungserbringer>");

    // Invoice number over the column set of the procedure.
    if (!e.rechnungVon.trimmed().isEmpty() || !e.rechnungBis.trimmed().isEmpty()) {
        QStringList spalten;
        if (v.nurRechnungsNR)
            spalten << QStringLiteral("RechnungsNR");
        else {
            spalten << QStringLiteral("RechnungsNrIntern") << QStringLiteral("RechnungsNrExtern");
            // Two switches have to agree: the user's wish for individual numbers and a procedure
            // that allows them.
            if (e.einzelRechnungsnummer && !v.immerOhneEinzel)
                spalten << QStringLiteral("EinzelRechnungsNrExtern") << QStringLiteral("EinzelRechnungsNrIntern");
        }
        const QString von = e.rechnungVon.trimmed();
        const QString bis = e.rechnungBis.trimmed();
        QStringList oder;
        for (const QString& s : spalten) {
            switch (e.modus) {
            case NummernModus::Teil:
                oder << s + QStringLiteral(" LIKE ") + D::SQLLikeMuster(von, QStringLiteral("%"), QStringLiteral("%"));
                break;
            case NummernModus::Gleich:
                oder << s + QStringLiteral(" = ") + D::SQLText(v.nurRechnungsNR ? e.rechnungVon : von);
                break;
            case NummernModus::VonBis:
                // Three shapes of range. With only a lower bound one comparison is enough. With
                // only an upper bound, rows whose number is empty would also satisfy "<=", so they
                // are excluded by the test against the empty text.
                if (!von.isEmpty() && bis.isEmpty())
                    oder << s + QStringLiteral(" >= ") + D::SQLText(von);
                else if (von.isEmpty())
                    oder << QLatin1Char('(') + s + QStringLiteral(" <= ") + D::SQLText(bis) + QStringLiteral(" AND ")
                            + s + QStringLiteral(" <> '')");
                else
                    oder << QLatin1Char('(') + s + QStringLiteral(" >= ") + D::SQLText(von) + QStringLiteral(" AND ")
                            + s + QStringLiteral(" <= ") + D::SQLText(bis) + QStringLiteral(" AND ") + s
                            + QStringLiteral(" <> '')");
                break;
            }
        }
        // The parentheses are needed because AND binds tighter than OR; without them the
        // conditions that follow would apply to the last number column only.
        teile << QLatin1Char('(') + oder.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (e.kostenträgerGewählt)
        teile << QStringLiteral("KrankenkassenIK = ") + D::SQLText(vorSemikolon(e.kostenträgerText));
    if (e.leistungserbringerText != alle)
        teile << QStringLiteral("LeistungsErbringerIK = ")
                + D::SQLText(e.leistungserbringerText.contains(QLatin1Char(';')) ? e.leistungserbringerText.left(9)
                                                                                 : QStringLiteral("000000000"));
    // This condition is added whatever the inputs are, so the list is never empty and the WHERE
    // built at the end always has something behind it. Status 'L' rows are left out unless deleted
    // messages are to be shown.
    teile << (e.gelöschteAnzeigen
            ? QStringLiteral(" EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = NachrichtNr)")
            : QStringLiteral(
                " EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = NachrichtNr AND N.NachrichtStatus <> 'L')"));
    if (e.erweitert && !v.versTabelle.isEmpty()) {
        // First and last name each get their own EXISTS. Both have to be met within the same
        // message, but not necessarily by the same insured person's row.
        if (!e.name.trimmed().isEmpty())
            teile << QStringLiteral("EXISTS (SELECT * FROM ") + v.versTabelle
                    + QStringLiteral(" V WHERE V.Nachricht = ") + z + QStringLiteral(".NachrichtNr AND ")
                    + vergleich(QStringLiteral("V.") + v.versName, e.name, v.nameVergleich) + QLatin1Char(')');
        if (!e.vorname.trimmed().isEmpty())
            teile << QStringLiteral("EXISTS (SELECT * FROM ") + v.versTabelle
                    + QStringLiteral(" V WHERE V.Nachricht = ") + z + QStringLiteral(".NachrichtNr AND ")
                    + vergleich(QStringLiteral("V.") + v.versVorname, e.vorname, v.vornameVergleich) + QLatin1Char(')');
    }
    // Distinguishes one chosen provider, recognised by the "; " behind its IK, from the entry for
    // all providers. That entry is compared without regard to case.
    const bool einzelnerLE = e.leistungserbringerText.contains(QStringLiteral("; "))
        && e.leistungserbringerText.compare(alle, Qt::CaseInsensitive) != 0;
    if (einzelnerLE)
        teile << QStringLiteral("LeistungsErbringerIK = ") + D::SQLText(e.leistungserbringerText.left(9));
    else if (!e.alleLeistungserbringer) {
        // Before a facility is chosen there is no provider list to restrict to: search nothing.
        if (e.leistungserbringerInListe.trimmed().isEmpty()) {
            ergebnis.verweigert = S("Sie haben noch keine Einrichtung ausgewählt!");
            return ergebnis;
        }
        // The list text follows the column name directly, so it has to bring its own operator and
        // parentheses, for example "IN ('123456789')".
        teile << QStringLiteral("LeistungsErbringerIK ") + e.leistungserbringerInListe;
    }
    {
        // The same status test is needed twice because the nested subquery uses the alias N2. When
        // not restricted, both stay empty and only a blank is left in the SQL.
        const QString s = e.nurAbgegrenzte ? QStringLiteral("AND N.NachrichtStatus = 'S'") : QString();
        const QString s2 = e.nurAbgegrenzte ? QStringLiteral("AND N2.NachrichtStatus = 'S'") : QString();
        QString teil = QStringLiteral(" EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = ") + z
            + QStringLiteral(".NachrichtNr ") + s + QStringLiteral(" AND (NachrichtNr > 0 OR (") + v.datumSpalte
            + QStringLiteral(" IS Null");
        if (!e.alleLeistungserbringer && !e.leistungserbringerInListe.trimmed().isEmpty())
            teil += QStringLiteral(" AND LeistungserbringerIK ") + e.leistungserbringerInListe;
        // A message number above zero is enough by itself; otherwise the date must be missing and
        // the message must exist. The four closing parentheses end, from the inside out, the N2
        // subquery, the date group, the OR group and the outer EXISTS.
        teil += QStringLiteral(" AND EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Nummer = ") + z
            + QStringLiteral(".NachrichtNr ") + s2 + QStringLiteral("))))");
        teile << teil;
    }
    if (e.erweitert) {
        if (!e.referenzNummer.trimmed().isEmpty()) {
            if (!istZahl(e.referenzNummer)) {
                ergebnis.verweigert = S("Die Referenznummer muss eine Zahl sein.");
                return ergebnis;
            }
            const qint64 n = e.referenzNummer.trimmed().toLongLong();
            QString test = QStringLiteral("D.DateiReferenzNr = ") + QString::number(n);
            // For 295 a short number is also sought in its longer forms. With year 2024 and input
            // 12345 the list holds 12345, 240012345 and 150012345. The year is widened to 64 bits
            // before multiplying, so the product cannot overflow an int.
            if (v.startCode == QStringLiteral("295"))
                test = QStringLiteral("D.DateiReferenzNr IN (") + QString::number(n) + QStringLiteral(", ")
                    + QString::number(qint64(e.jahr - 2000) * 10000000 + n) + QStringLiteral(", ")
                    + QString::number(150000000 + n) + QLatin1Char(')');
            teile << dateiBedingung(QStringLiteral("DateiKommunikationsPartner"), z, test);
        }
        if (!e.transferNummer.trimmed().isEmpty()) {
            if (!istZahl(e.transferNummer)) {
                ergebnis.verweigert = S("Die Transfernummer muss eine Zahl sein.");
                return ergebnis;
            }
            teile << dateiBedingung(QStringLiteral("DateiKommunikationsPartner"),
                z,
                QStringLiteral("D.Transfernummer = ") + QString::number(e.transferNummer.trimmed().toLongLong()));
        }
        if (!e.dateiname.trimmed().isEmpty()) {
            const QString muster = D::SQLLikeMuster(e.dateiname, QStringLiteral("%"), QStringLiteral("%"));
            const QString test = QStringLiteral("(D.Name LIKE ") + muster
                + QStringLiteral(" OR D.PhysischerDateiName LIKE ") + muster + QLatin1Char(')');
            // Unlike the reference and transfer numbers, the file name is looked for in both file
            // tables, and in each under two name columns. The outer parentheses keep the OR from
            // breaking the AND chain.
            teile << QLatin1Char('(') + dateiBedingung(QStringLiteral("DateiKommunikationsPartner"), z, test)
                    + QStringLiteral(" OR ") + dateiBedingung(QStringLiteral("DateiInhauspartner"), z, test)
                    + QLatin1Char(')');
        }
    }
    // An empty list means no filter on the source system. With a list but no choice, messages of
    // any listed system are accepted; with a choice, only that one, written as a number.
    if (!e.vorsysteme.empty()) {
        if (e.vorsystemGewählt.isEmpty()) {
            QStringList liste;
            for (std::size_t i = 0; i < e.vorsysteme.size(); ++i) {
                // With alleVorsysteme set, the last element is written as a bare number while the
                // others become text literals. The caller therefore has to keep that element at
                // the end of the list.
                const bool angehängteNull = e.alleVorsysteme && i + 1 == e.vorsysteme.size();
                liste << (angehängteNull ? QString::number(e.vorsysteme[i].toInt()) : D::SQLText(e.vorsysteme[i]));
            }
            teile << QStringLiteral("EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = ") + z
                    + QStringLiteral(".NachrichtNr AND N.Vorsystem IN (") + liste.join(QStringLiteral(", "))
                    + QStringLiteral("))");
        } else
            teile << QStringLiteral("EXISTS (SELECT * FROM Nachricht N WHERE N.Nummer = ") + z
                    + QStringLiteral(".NachrichtNr AND N.Vorsystem = ") + QString::number(e.vorsystemGewählt.toInt())
                    + QLatin1Char(')');
    }
    ergebnis.basis = QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "));
    ergebnis.bedingung = ergebnis.basis;
    // The span is added only when both dates are given; one alone is ignored. Since basis is kept
    // without it, DatumsTeil can later supply a different span for the same search.
    if (e.datumVon && e.datumBis)
        ergebnis.bedingung += QStringLiteral(" AND ") + DatumsTeil(v, *e.datumVon, *e.datumBis);
    return ergebnis;
}

// Forms the text under which a search is remembered: "10", "20" and "123456789; Haus" give
// "123456789; 10_bis_20". An empty result means nothing is to be stored, either because both
// numbers are blank or because the provider text has no "; ".
QString SuchHistorie::Eintrag(const QString& vonText, const QString& bisText, const QString& leistungserbringerText)
{
    QString von = vonText;
    QString bis = bisText;
    if (von.trimmed().isEmpty() && bis.trimmed().isEmpty())
        return {};
    // A search with only an upper number is stored as a single number, so Zerlegen later returns
    // it as von.
    if (von.trimmed().isEmpty()) {
        von = bis;
        bis.clear();
    }
    const QString eintrag = bis.trimmed().isEmpty() ? von : von + QStringLiteral("_bis_") + bis;
    const qsizetype i = leistungserbringerText.indexOf(QStringLiteral("; "));
    if (i < 0)
        return {};
    return leistungserbringerText.left(i) + QStringLiteral("; ") + eintrag;
}

bool SuchHistorie::Enthält(const QString& eintrag) const
{
    return std::any_of(
        m_menge.begin(), m_menge.end(), [&](const QString& m) { return m.compare(eintrag, Qt::CaseInsensitive) == 0; });
}

// Finds the place by binary search, which needs m_menge sorted by this same comparison without
// case. Every insertion has to go through here to keep that order. Duplicates are not checked, so
// callers ask Enthält first.
void SuchHistorie::hinzufügen(const QString& eintrag)
{
    auto pos = std::lower_bound(m_menge.begin(), m_menge.end(), eintrag, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_menge.insert(pos, eintrag);
}

// Takes over pending entries that are not yet in the set, then the new one. Returns true only when
// the set has grown, and changes nothing when Eintrag gives an empty text.
bool SuchHistorie::Ergänzen(const QString& von, const QString& bis, const QString& leistungserbringerText)
{
    const QString neu = Eintrag(von, bis, leistungserbringerText);
    if (neu.isEmpty())
        return false;
    const qsizetype vorher = m_menge.size();
    QStringList anstehend;
    for (const QString& a : m_anstehend)
        if (!a.trimmed().isEmpty() && !Enthält(a)) {
            hinzufügen(a);
            anstehend << a;
        }
    if (!Enthält(neu)) {
        hinzufügen(neu);
        anstehend << neu;
    }
    // Afterwards the pending list holds only what this call has added, at most 29 entries; the set
    // itself is not shortened.
    m_anstehend = anstehend.mid(0, 29);
    return m_menge.size() != vorher;
}

// Replaces the whole state. An entry repeated in another case goes into the set once but stays
// repeated in the pending list, and the limit of 29 applies to the pending list alone.
void SuchHistorie::Laden(const QStringList& einträge)
{
    m_menge.clear();
    m_anstehend.clear();
    for (const QString& e : einträge) {
        if (e.isEmpty())
            continue;
        m_anstehend << e;
        if (!Enthält(e))
            hinzufügen(e);
    }
    m_anstehend = m_anstehend.mid(0, 29);
}

void SuchHistorie::Leeren()
{
    m_menge.clear();
    m_anstehend.clear();
}

// Splits an entry formed by Eintrag back into IK and numbers. An entry without "; " leaves the IK
// empty, and one without "_bis_" fills only von.
SuchHistorie::Auswahl SuchHistorie::Zerlegen(const QString& eintrag)
{
    Auswahl a;
    QString rest = eintrag;
    const qsizetype i = eintrag.indexOf(QStringLiteral("; "));
    if (i >= 0) {
        a.ik = eintrag.left(i);
        rest = eintrag.mid(i + 2);
    }
    rest = rest.trimmed();
    const qsizetype b = rest.indexOf(QStringLiteral("_bis_"));
    if (b < 0) {
        a.von = rest;
        return a;
    }
    const QString x = rest.left(b);
    const QString y = rest.mid(b + 5);
    // Puts the bounds in ascending order, compared as text: "7_bis_5" gives von "5" and bis "7".
    // The offset 5 above is the length of "_bis_".
    const bool xKleiner = QString::compare(x, y, Qt::CaseSensitive) <= 0;
    a.von = (xKleiner ? x : y).trimmed();
    a.bis = (xKleiner ? y : x).trimmed();
    return a;
}

qint16 TrefferGrenzeAusEinstellung(const QString& wert)
{
    bool ok = false;
    // A value above 32767 would not fit the return type, so it also gives 50: "40000" becomes 50
    // and is not cut to the maximum.
    const int n = wert.trimmed().toInt(&ok);
    // A limit the user set to 15 stays 15; only a missing or non-positive value falls back to 50.
    if (!ok || n <= 0 || n > 32767)
        return 50;
    return qint16(n);
}

// Treats typed input differently from a stored setting: unreadable or non-positive text gives 15,
// and a large value is capped, so "5000" becomes 999. Capping before the cast keeps the value
// within qint16.
qint16 TrefferGrenzeAusEingabe(const QString& wert)
{
    bool ok = false;
    const int n = wert.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return 15;
    return qint16(std::min(n, 999));
}

// Rebuilds the rows and returns to the first page. With empty input the method ends before
// m_anfang is reset; the page accessors test against the row count and then find nothing.
void Multikopie::Aufbauen(const std::vector<Zeile>& zeilen)
{
    m_zeilen.clear();
    if (zeilen.empty())
        return;
    m_anfang = 1;
    for (const Zeile& z : zeilen) {
        // Only rows going to KK and coming from KL or KH are taken, so the result can be shorter
        // than the input or empty.
        if (z.nach != QStringLiteral("KK") || (z.von != QStringLiteral("KL") && z.von != QStringLiteral("KH")))
            continue;
        MultikopieZeile m;
        m.variante = z.variante;
        m.laufendeNummer = z.laufendeNummer;
        m.vkz = z.vkz;
        // The IK takes the first nine characters even when the row has none, so that a typed
        // IK never eats into the insurer name.
        m.kasse = z.kasse.leftJustified(9, QLatin1Char(' '), true) + QStringLiteral(" - ") + z.kassenName;
        m.nummer = z.nummer;
        // Drops what follows the first parenthesis: "4711(2)" becomes "4711".
        const qsizetype k = z.rechnungsNummer.indexOf(QLatin1Char('('));
        m.rechnungsNummer = k < 0 ? z.rechnungsNummer : z.rechnungsNummer.left(k);
        m_zeilen.push_back(m);
    }
}

// m_anfang is the number, counted from one, of the first row shown. The step is made only when the
// next page has at least one row: taking a page of 10 as an example, 11 rows allow it and 10 do
// not.
bool Multikopie::Vorwärts()
{
    if (qsizetype(m_zeilen.size()) >= m_anfang + Seite) {
        m_anfang += Seite;
        return true;
    }
    return false;
}

bool Multikopie::Rückwärts()
{
    // The test ensures that m_anfang is still at least 1 after the subtraction.
    if (m_anfang >= Seite + 1) {
        m_anfang -= Seite;
        return true;
    }
    return false;
}

// k counts from zero within the page, while i is the row number counted from one over all pages. A
// slot without a row gives nullptr. The pointer refers into m_zeilen and must not be kept across a
// new Aufbauen.
MultikopieZeile* Multikopie::AufSeite(int k)
{
    const int i = m_anfang + k;
    if (k < 0 || k >= Seite || i < 1 || i > int(m_zeilen.size()))
        return nullptr;
    return &m_zeilen[std::size_t(i - 1)];
}

// Uses the same bounds as AufSeite and shows the number over all pages, so the second page
// continues counting where the first ended.
QString Multikopie::Beschriftung(int k) const
{
    const int i = m_anfang + k;
    if (k < 0 || k >= Seite || i < 1 || i > int(m_zeilen.size()))
        return {};
    const MultikopieZeile& z = m_zeilen[std::size_t(i - 1)];
    return QString::number(i) + QStringLiteral(") ") + z.variante + QStringLiteral("  ") + z.kasse;
}

// Gives two characters: "5" becomes "05", a longer number keeps its last two digits, so "123"
// becomes "23", and a text that is no number becomes "01".
QString Multikopie::VKZ(const QString& text)
{
    if (!istZahl(text))
        return QStringLiteral("01");
    return (QStringLiteral("00") + text.trimmed()).right(2);
}

// Returns the text either unchanged or not at all; blanks around a number are kept.
QString Multikopie::NurZiffern(const QString& text)
{
    return istZahl(text) ? text : QString();
}

// Copies the selection, invoice number and IK of one row to the current page or to all rows. The
// template is a position on the current page counted from one; unreadable or non-positive text
// means the first.
void Multikopie::WieZeile(const QString& vorlage, bool alleSeiten, bool mitVKZ)
{
    if (m_zeilen.empty())
        return;
    int t = vorlage.trimmed().toInt();
    if (t <= 0)
        t = 1;
    const int letzte = int(m_zeilen.size());
    // A position behind the last row is drawn back to it, so the index below stays valid.
    const int vi = std::min(m_anfang + t - 1, letzte);
    // A copy and not a reference, as the loop may also write to the template row itself.
    const MultikopieZeile muster = m_zeilen[std::size_t(vi - 1)];
    const int von = alleSeiten ? 1 : m_anfang;
    const int bis = alleSeiten ? letzte : std::min(m_anfang + Seite - 1, letzte);
    for (int i = von; i <= bis; ++i) {
        MultikopieZeile& z = m_zeilen[std::size_t(i - 1)];
        z.ausgewählt = muster.ausgewählt;
        z.rechnungsNummer = muster.rechnungsNummer;
        // Replaces only the nine places of the IK. Each row keeps its own " - " and insurer name,
        // which start at index 9 thanks to the padding in Aufbauen.
        z.kasse = muster.kasse.left(9).leftJustified(9, QLatin1Char(' '), true) + z.kasse.mid(9);
        if (mitVKZ)
            z.vkz = muster.vkz;
    }
}

// Lists which segment positions of a copied message receive new values. §105 gets no invoice
// number and §295 no running number; other laws give an empty list.
std::vector<Ersetzung> Multikopie::Ersetzungen(const QString& gesetz, const MultikopieZeile& z)
{
    // Removes the blanks with which Aufbauen fills a short IK, so they do not get into the
    // message.
    const QString ik = z.kasse.left(9).trimmed();
    if (gesetz == S("§302 SGB V"))
        return {{QStringLiteral("6FKT5"), ik, 7},
            {QStringLiteral("6FKT5"), ik, 8},
            {QStringLiteral("6FKT5"), z.vkz, 2},
            {QStringLiteral("6INV2"), z.laufendeNummer, 6},
            {QStringLiteral("6REC3"), z.rechnungsNummer, 2, true},
            {QStringLiteral("6REC2"), z.rechnungsNummer, 2, true}};
    if (gesetz == S("§105 SGB XI"))
        return {{QStringLiteral("7FKT5"), ik, 7},
            {QStringLiteral("7FKT5"), ik, 8},
            {QStringLiteral("7FKT5"), z.vkz, 2},
            {QStringLiteral("7REC2"), z.laufendeNummer, 3}};
    if (gesetz == S("§295 SGB V"))
        return {{QStringLiteral("1IVK"), ik, 5},
            {QStringLiteral("1IVK"), z.vkz, 2},
            {QStringLiteral("1RGI"), z.rechnungsNummer, 6}};
    return {};
}

// Keeps the first of equal records and the order of their first appearance; a record with a blank
// group gives no order. What counts as equal is decided by the comparison operator of the record.
std::vector<AbgrenzSatz> AbgrenzAufträge(const std::vector<AbgrenzSatz>& sätze)
{
    std::vector<AbgrenzSatz> aufträge;
    for (const AbgrenzSatz& s : sätze) {
        if (s.gruppe.trimmed().isEmpty())
            continue;
        // Each group gets one order per test flag of its own messages, not the flag of one row.
        if (std::find(aufträge.begin(), aufträge.end(), s) == aufträge.end())
            aufträge.push_back(s);
    }
    return aufträge;
}

// Refusal is tested first and has priority. Of the rest, only a status of exactly "L" leads to
// physical deletion, while anything else, including an empty status, is merely marked as deleted.
// Case does not matter.
LöschSchritt LöschEntscheidung(const QString& status)
{
    const QString s = status.toUpper();
    // A status text that carries "S" or "V" among other letters is refused as well.
    if (s.contains(QLatin1Char('S')) || s.contains(QLatin1Char('V')))
        return LöschSchritt::Verweigert;
    if (s == QStringLiteral("L"))
        return LöschSchritt::Physisch;
    return LöschSchritt::AlsGelöscht;
}

// Puts each message into exactly one of four counters, so starting from zero they add up to
// geprüft. A returned text has priority over the exemption, and the exemption over an error.
void PrüfZähler::Zählen(const QString& rückgabe, bool ausgenommenFlag, bool hatFehler)
{
    ++geprüft;
    if (!rückgabe.isEmpty()) {
        fehlerTexte += QStringLiteral("\r\n") + rückgabe;
        // A check that could not be carried out is counted apart, never as "ok".
        ++nichtPrüfbar;
        return;
    }
    if (ausgenommenFlag)
        ++ausgenommen;
    else if (hatFehler)
        ++fehlerhaft;
    else
        ++ok;
}

QString PrüfZähler::Ergebnis() const
{
    return listenvorlage::PrüfErgebnisText(geprüft, ok, fehlerhaft, ausgenommen);
}

// Carries the count that Ergebnis does not pass on. Each collected text begins with its own line
// break, so the texts can be appended without a separator. Empty means there is nothing to warn
// about.
QString PrüfZähler::Warnung() const
{
    if (fehlerTexte.isEmpty())
        return {};
    return QString::number(nichtPrüfbar) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!") + fehlerTexte;
}

// A text without "; " gives an empty key here, where vorSemikolon would return the whole text.
QString PapierSchlüssel(const QString& comboText)
{
    const qsizetype i = comboText.indexOf(QStringLiteral("; "));
    return i < 0 ? QString() : comboText.left(i);
}

// Builds a list in which position carries the meaning: the first five values fill 0 to 4, then
// nine empty places follow, the paper identifier is at 14 and the user at 17. Inserting an element
// shifts all those behind it.
QStringList BegleitzettelElemente(const Begleitzettel& b)
{
    QStringList e;
    const QString jetzt = b.jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    e << b.fenster << jetzt << jetzt << QStringLiteral("(1)") << QStringLiteral("SLGA");
    for (int i = 5; i <= 13; ++i)
        e << QString();
    e << b.papierKennung << QString() << QStringLiteral("DKP:") + QString::number(b.datei)
      << QStringLiteral("Benutzer:") + b.benutzer.toUpper();
    return e;
}

QString EtikettenSortierung(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Belegnummer");
    case 1:
        return QStringLiteral("Name");
    default:
        return QStringLiteral("Sequenz");
    }
}

// Only exactly one row takes the singular; zero is worded as plural.
QString ListenÜberschrift(int zeilen)
{
    return QStringLiteral("Es") + (zeilen == 1 ? QStringLiteral(" wurde ") : QStringLiteral(" wurden "))
        + QString::number(zeilen)
        + (zeilen == 1 ? QStringLiteral(" Nachricht gefunden.") : QStringLiteral(" Nachrichten gefunden "));
}

// Row numbers count from one. "2" and "99" with 4 rows give 2, 3, 4. A blank start means 1, but a
// blank end reads as 0 and gives an empty list, as does a start behind the end.
std::vector<int> TrefferBereich(const QString& von, const QString& bis, int anzahl)
{
    int a = von.trimmed().toInt();
    int b = bis.trimmed().toInt();
    if (a < 1)
        a = 1;
    if (b > anzahl)
        b = anzahl;
    std::vector<int> r;
    for (int i = a; i <= b; ++i)
        r.push_back(i);
    return r;
}

// Follows the inputs when the upper number changes: both filled selects the range. If the upper
// one is cleared again, the length of the lower decides, so "4711" goes to Teil and "47110" to
// Gleich. In other cases the mode stays.
NummernModus ModusNachBisÄnderung(NummernModus modus, const QString& von, const QString& bis)
{
    if (!von.trimmed().isEmpty() && !bis.trimmed().isEmpty())
        return NummernModus::VonBis;
    if (modus == NummernModus::VonBis && !von.trimmed().isEmpty() && bis.trimmed().isEmpty())
        return von.size() > 4 ? NummernModus::Gleich : NummernModus::Teil;
    return modus;
}

namespace
{

/// The digits of `t` from `von` on, `n` of them; -1 where one is no digit.
int ziffern(QStringView t, qsizetype von, qsizetype n)
{
    int z = 0;
    for (qsizetype i = von; i < von + n; ++i) {
        // Compares with the ASCII digits only, so digits of other scripts count as no digit. The
        // caller has to make sure that the span lies within the text.
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        z = z * 10 + (c - u'0');
    }
    return z;
}

/// A local date and time as QDateTime keeps it; invalid where that local time does not exist
/// (a clock change's gap moves it), which the parser does not take either.
QDateTime ortszeit(const QDate& datum, const QTime& zeit)
{
    if (!datum.isValid() || !zeit.isValid())
        return {};
    QDateTime d(datum, zeit);
    return d.isValid() && d.date() == datum && d.time() == zeit ? d : QDateTime();
}

/// The date and time of a text in one of the selection's formats with every field of full width
/// ("dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "yyyyMMdd"), as QDateTime's parser
/// reads it, without its cost (about 25,000 instructions a format tried); invalid for any other text.
QDateTime volleBreite(QStringView t)
{
    const qsizetype n = t.size();
    // Checking all eight characters at once ensures that none of the three parts can be -1:
    // "20240315" is split into 2024, 3 and 15.
    if (n == 8)
        return ziffern(t, 0, 8) < 0
            ? QDateTime()
            : ortszeit(QDate(ziffern(t, 0, 4), ziffern(t, 4, 2), ziffern(t, 6, 2)), QTime(0, 0));
    // The length is tested before any character is read, as an index beyond the end of the view is
    // not allowed. For the same reason the blank and colons are looked at only after the
    // ten-character form has returned.
    if ((n != 10 && n != 16 && n != 19) || t[2] != u'.' || t[5] != u'.')
        return {};
    const int tag = ziffern(t, 0, 2), monat = ziffern(t, 3, 2), jahr = ziffern(t, 6, 4);
    if (tag < 0 || monat < 0 || jahr < 0)
        return {};
    if (n == 10)
        return ortszeit(QDate(jahr, monat, tag), QTime(0, 0));
    if (t[10] != u' ' || t[13] != u':' || (n == 19 && t[16] != u':'))
        return {};
    const int stunde = ziffern(t, 11, 2), minute = ziffern(t, 14, 2), sekunde = n == 19 ? ziffern(t, 17, 2) : 0;
    if (stunde < 0 || minute < 0 || sekunde < 0)
        return {};
    return ortszeit(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde));
}

// Reduces a timestamp to its day, so rows of the same day share one key: "15.03.2024 08:30"
// becomes "15.03. 2024". A text that fits no format is returned trimmed and serves as its own key.
QString auswahlDatum(const QString& wert)
{
    // A text of full width is read at once; any other goes through the formats in turn.
    const QString getrimmt = wert.trimmed();
    if (const QDateTime d = volleBreite(getrimmt); d.isValid())
        return d.toString(QStringLiteral("dd.MM. yyyy"));
    for (const char* format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "yyyyMMdd"}) {
        const QDateTime d = QDateTime::fromString(wert.trimmed(), QString::fromLatin1(format));
        if (d.isValid())
            return d.toString(QStringLiteral("dd.MM. yyyy"));
    }
    return wert.trimmed();
}

} // namespace

// Groups the rows by insurer, date read in, invoice date and invoice number. For each kind the key
// at position k belongs to the row list at position k, so both must be extended together. Keys
// stay in order of first appearance, and row numbers count from zero.
void AuswahlListen::Aufbauen(const std::vector<Zeile>& zeilen)
{
    for (int a = 0; a < 4; ++a) {
        m_schlüssel[a].clear();
        m_zeilen[a].clear();
    }
    m_anzahl = int(zeilen.size());
    for (int i = 0; i < m_anzahl; ++i) {
        const Zeile& z = zeilen[std::size_t(i)];
        const qsizetype klammer = z.rechnungsNummer.indexOf(QLatin1Char('('));
        // Zeilen uses its Art value directly as index, so the order of these four has to match
        // that enum.
        const QString schlüssel[4] = {z.kasse,
            auswahlDatum(z.eingelesen),
            auswahlDatum(z.rechnungsDatum),
            klammer < 0 ? z.rechnungsNummer : z.rechnungsNummer.left(klammer)};
        for (int a = 0; a < 4; ++a) {
            // A row with a blank value is missing from this list only; it can still be found
            // through the others.
            if (schlüssel[a].trimmed().isEmpty())
                continue;
            const qsizetype k = m_schlüssel[a].indexOf(schlüssel[a]);
            if (k < 0) {
                m_schlüssel[a] << schlüssel[a];
                m_zeilen[a].push_back({i});
            } else
                m_zeilen[a][std::size_t(k)].push_back(i);
        }
    }
}

// The entry for no selection returns every row, including those with a blank key. Any other text
// must equal a key exactly, and an unknown one gives an empty list.
std::vector<int> AuswahlListen::Zeilen(Art art, const QString& text) const
{
    if (text == S("<keine Auswahl>")) {
        std::vector<int> alle;
        for (int i = 0; i < m_anzahl; ++i)
            alle.push_back(i);
        return alle;
    }
    const qsizetype k = m_schlüssel[art].indexOf(text);
    return k < 0 ? std::vector<int> {} : m_zeilen[art][std::size_t(k)];
}

// Searches without regard to case from the entry behind the chosen one, then once more from the
// start. With 4 entries, 2 chosen and the only match at 1, the first loop tests 3 and the second
// finds 1. The choice must be at least -1.
int Weitersuchen(const QStringList& einträge, int gewählt, const QString& suchText)
{
    const int n = int(einträge.size());
    if (n == 0)
        return -1;
    // From the last entry the search begins anew. Both loops then start at 1, so entry 0 is
    // examined only when nothing was chosen and -1 is passed.
    if (gewählt >= n - 1)
        gewählt = 0;
    const QString t = suchText.toUpper();
    for (int i = gewählt + 1; i < n; ++i)
        if (einträge.at(i).toUpper().contains(t))
            return i;
    for (int i = 1; i < n; ++i)
        if (einträge.at(i).toUpper().contains(t))
            return i;
    return -1;
}

// Only display type 5 restricts the choice to the given law; for other types the two numbers are
// not compared.
bool GesetzZugelassen(int anzeigeTyp, int gesetzNummer, int vorgabeGesetz)
{
    return anzeigeTyp != 5 || gesetzNummer == vorgabeGesetz;
}

// Turns a table name into display text. An unknown name, or an in-house file with an area other
// than KH or KL, is returned unchanged.
QString DateiArtText(const QString& art, const QString& nutzerBereich)
{
    if (art == QStringLiteral("DateiKommunikationsPartner"))
        return QStringLiteral("Datei Krankenkasse");
    if (art == QStringLiteral("DateiInhausPartner")) {
        if (nutzerBereich == QStringLiteral("KH"))
            return QStringLiteral("Datei Krankenhaus");
        if (nutzerBereich == QStringLiteral("KL"))
            return QStringLiteral("Datei Rehaklinik");
    }
    return art;
}

// The first two places are fixed, identifier and then limit; the history follows from the third
// on, without blank entries.
QStringList EinstellungSchreiben(qint16 grenze, const SuchHistorie& historie)
{
    QStringList e {QStringLiteral("otherprov_302"), QString::number(grenze)};
    for (const QString& h : historie.Einträge())
        if (!h.trimmed().isEmpty())
            e << h;
    return e;
}

// Accepts the table name as well as the display text that DateiArtText makes of it, so it works
// before and after that conversion.
bool IstKassenDatei(const QString& art)
{
    return art == QStringLiteral("DateiKommunikationsPartner") || art == QStringLiteral("Datei Krankenkasse");
}

namespace
{

bool istGanzzahl(const QString& text, qint64* wert = nullptr)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // Written even on failure, where toLongLong gives 0; the return value has to be checked before
    // the number is used.
    if (wert)
        *wert = n;
    return ok;
}

} // namespace

// Names the file types worth searching for a law and a search text. Outside §295 the law alone
// decides, and an unknown law gives an empty list.
QStringList DateiTypen(const QString& gesetz, const QString& suchText)
{
    if (gesetz == S("§295 SGB V")) {
        // A bare number does not tell the kind of file, so all five are searched. A name does,
        // through its second to fourth characters: "XDRB01" gives "DRB" and thus only the type
        // ending in -B.
        if (istGanzzahl(suchText))
            return {S("DateiKK-295-B"), S("DateiKK-295-C"), S("DateiKK-295-I"), S("DateiKK-295-S"), S("DateiKK-295-D")};
        const QString code = suchText.mid(1, 3).toUpper();
        const std::pair<const char*, const char*> codes[]
            = {{"DRB", "-B"}, {"DRC", "-C"}, {"DRI", "-I"}, {"DRS", "-S"}, {"DRM", "-D"}};
        for (const auto& [c, endung] : codes)
            if (code == QLatin1String(c))
                return {S("DateiKK-295") + QLatin1String(endung)};
        return {};
    }
    const std::pair<const char*, const char*> typen[] = {{"§105 SGB XI", "DateiKK-105"},
        {"§300 SGB V", "DateiKK-300"},
        {"§302 SGB V", "DateiKK-302"},
        {"ASV_TA2a", "DateiKK-ASV-TA2a"},
        {"§115f SGB V", "DateiKK-115F"}};
    for (const auto& [g, typ] : typen)
        if (gesetz == S(g))
            return {S(typ)};
    return {};
}

// A text that is no number is taken as a file name and must match in full; a number is looked for
// as reference number.
QString DateiSuchBedingung(bool gesetz295, const QString& suchText, int jahr)
{
    qint64 n = 0;
    if (!istGanzzahl(suchText, &n)) {
        return S("Name = ") + D::SQLText(suchText.trimmed());
    }
    if (!gesetz295)
        return S("DateiReferenzNr = ") + QString::number(n);
    // Here the previous year is included as well. With year 2025 and input 123 the list holds 123,
    // 250000123, 240000123 and 150000123. The LL suffix makes the multiplication run in 64 bits.
    const qint64 werte[] = {n, n + 10000000LL * (jahr - 2000), n + 10000000LL * (jahr - 2001), n + 150000000LL};
    QStringList t;
    for (qint64 w : werte)
        t << QString::number(w);
    return S("DateiReferenzNr IN (") + t.join(S(", ")) + QLatin1Char(')');
}

} // namespace otherprov302
