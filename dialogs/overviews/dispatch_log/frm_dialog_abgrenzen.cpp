// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off entries of the dispatch log's row menu: they find the partner or partner group of
// the selected or shown messages and order the cut-off from the procedure's service; the
// cut-off itself is the service's.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/ui/grid.h"

#include <QSet>

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

QString feldText(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return text(platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(bedingung)}));
}

/// The first field of each row read, in read order.
QStringList ersteFelder(const QString& klasse, const QString& feld, const QString& bedingung)
{
    QStringList l;
    for (const Variant& z : datensätze(klasse, Variant(SafeArray::of({Variant(feld)}, 1)), bedingung))
        l << text(element(z, 1)).trimmed();
    return l;
}

QString inListe(const QStringList& werte, bool inHochkomma)
{
    QStringList t;
    for (const QString& w : werte)
        t << (inHochkomma ? D::SQLText(w) : D::SQLZahl(w.toLongLong()));
    return QStringLiteral("(") + (t.isEmpty() ? QStringLiteral("0") : t.join(QStringLiteral(", "))) + QLatin1Char(')');
}

Variant nummernListe(const QList<qint32>& nummern)
{
    std::vector<Variant> v;
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v), 1));
}

/// A received message shows "Empfangen" (or "Empfangen/" + its state) in the status column.
bool empfangen(const QString& status)
{
    const QString s = status.trimmed().toUpper();
    return s == QLatin1String("EMPFANGEN") || s.startsWith(QLatin1String("EMPFANGEN/"));
}

/// The EmpfängerIK of the transfer file of the side ("DateiKK-kalVORI"/"DateiKH-kalVORI") the
/// messages are assigned to.
QStringList dateiPartner(bool intern, const QString& nachrichten)
{
    const Variant typ = T::VersandEinheitsTypHolen(
        Variant(intern ? QStringLiteral("DateiKH-kalVORI") : QStringLiteral("DateiKK-kalVORI")));
    const qint32 typNummer = typ.isArray() ? zahlVon(element(typ, 0)) : 0;
    const QString tabelle
        = intern ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKommunikationsPartner");
    return ersteFelder(intern ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"),
        QStringLiteral("EmpfängerIK"),
        QStringLiteral("WHERE EXISTS (SELECT * FROM NachrichtenZuordnung NZ WHERE NZ.Nachricht ") + nachrichten
            + QStringLiteral(" AND NZ.VersandeinheitsTyp = ") + D::SQLZahl(typNummer) + QStringLiteral(" AND ")
            + tabelle + QStringLiteral(".Nummer = NZ.Dateinr)"));
}

} // namespace

QString frmDialog::nachrichtVerfahren(const Variant& zeile) const
{
    QString typ = text(element(zeile, 1));
    if (const int i = typ.indexOf(QStringLiteral("; ")); i >= 0)
        typ = typ.left(i);
    typ = typ.trimmed();
    if (!typ.isEmpty()) {
        try {
            const Variant variante = T::NachrichtenTypVarianteHolen(Variant(typ));
            if (variante.isArray()) {
                const Variant gv = T::GesetzesVorlageHolen(Variant(zahlVon(element(variante, 2))));
                if (gv.isArray() && !text(element(gv, 1)).isEmpty())
                    return text(element(gv, 1));
            }
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren der Nachricht lesen"));
        }
    }
    return m_verfahren ? m_verfahren->Name : QString();
}

QStringList frmDialog::abgrenzPartner(const Abgrenzregel& regel, const QList<qint32>& nummern, AbgrenzPartner art)
{
    if (nummern.isEmpty())
        return {};
    const QString liste = nummern.size() == 1 ? QStringLiteral("= ") + QString::number(nummern.front())
                                              : QStringLiteral("IN ") + inListe(listenTexte(nummern), false);
    const bool kassenSicht = text(D::SitzungsEigenschaft(QStringLiteral("NutzerBereich"))) == QLatin1String("KK");
    if (regel.Familie == QLatin1String("zusatz")) {
        const QString feld = art == AbgrenzPartner::HausEinzeln ? regel.HausEins
            : art == AbgrenzPartner::Haus                       ? regel.Haus
            : art == AbgrenzPartner::Kasse                      ? regel.Kasse
                                                                : regel.Gruppe;
        if (feld.isEmpty())
            return {};
        return ersteFelder(regel.Tabelle, feld, QStringLiteral("WHERE NachrichtNr ") + liste);
    }
    // A transfer file names its receiver, never an insurer of its own: the insurer's order then
    // goes out for the client's sending group.
    if (regel.Familie == QLatin1String("datei") && art == AbgrenzPartner::Kasse)
        return {};
    if (regel.Familie == QLatin1String("datei"))
        return dateiPartner(art == AbgrenzPartner::Haus || art == AbgrenzPartner::HausEinzeln, liste);
    if (regel.Familie != QLatin1String("fall") || art == AbgrenzPartner::Kasse)
        return {};
    QStringList fälle;
    if (nummern.size() == 1) {
        const qint32 fall = N::FallNummerLesen(nachrichtObjekt(), nummern.front(), regel.Name);
        if (fall > 0)
            fälle << QString::number(fall);
    } else {
        fälle = ersteFelder(
            QStringLiteral("Nachricht"), QStringLiteral("FallNrKK"), QStringLiteral("WHERE Nummer ") + liste);
        fälle.removeAll(QStringLiteral("0"));
        fälle.removeAll(QString());
    }
    if (fälle.isEmpty())
        return {};
    const QString fallListe = QStringLiteral("WHERE Nummer IN ") + inListe(fälle, false);
    if (art == AbgrenzPartner::Haus || art == AbgrenzPartner::HausEinzeln)
        return ersteFelder(
            QStringLiteral("FallKK"), QStringLiteral("IKKH"), fallListe + QStringLiteral(" AND IKKH <> '000000000'"));
    if (kassenSicht && art == AbgrenzPartner::Partner) {
        // An insurer installation orders for the hospital group that sends for the case's hospital.
        const QStringList häuser = ersteFelder(QStringLiteral("FallKK"), QStringLiteral("IKKH"), fallListe);
        QStringList gruppen;
        for (const QString& h : häuser)
            if (!h.isEmpty())
                gruppen << ersteFelder(QStringLiteral("KrankenhausGruppe"),
                    QStringLiteral("IK"),
                    QStringLiteral(
                        "WHERE EXISTS (SELECT * FROM Krankenhaus WHERE Krankenhaus.KrankenhausGruppeSendenKH "
                        "= KrankenhausGruppe.Nummer AND Krankenhaus.IK = ")
                        + D::SQLText(h) + QLatin1Char(')'));
        return gruppen;
    }
    return ersteFelder(QStringLiteral("FallKK"), QStringLiteral("IKKrankenkassengruppe"), fallListe);
}

QStringList frmDialog::listenTexte(const QList<qint32>& nummern)
{
    QStringList l;
    for (qint32 n : nummern)
        l << QString::number(n);
    return l;
}

QString frmDialog::sendendeGruppe(const QString& krankenhausIK)
{
    if (krankenhausIK.trimmed().isEmpty())
        return {};
    const QString gruppe = feldText(QStringLiteral("Krankenhaus"),
        QStringLiteral("KrankenhausGruppeSendenKH"),
        QStringLiteral("WHERE IK = ") + D::SQLText(krankenhausIK));
    if (zahlVon(Variant(gruppe)) < 1)
        return {};
    return feldText(QStringLiteral("KrankenhausGruppe"),
        QStringLiteral("IK"),
        QStringLiteral("WHERE Nummer = ") + D::SQLZahl(zahlVon(Variant(gruppe))));
}

QList<qint32> frmDialog::abgrenzNummern(const QStringList& seiten, qint32 grenze)
{
    QList<qint32> nummern;
    if (!m_verfahren)
        return nummern;
    for (qint32 i = m_anzeigeVon; i <= m_anzeigeBis && i - m_anzeigeVon < m_zeilenwerte.size(); ++i) {
        const Variant& z = m_zeilenwerte[i - m_anzeigeVon];
        if (!seiten.contains(text(element(z, m_verfahren->NachSpalte))))
            continue;
        if (i == m_anzeigeVon + grenze)
            break;
        nummern << m_suchergebnis.value(i - 1);
    }
    return nummern;
}

bool frmDialog::abgrenzen(int index, qint32 nummer, const Variant& zeile)
{
    if (!m_verfahren || nummer < 1)
        return true;
    const Abgrenzregel* schlüssel = AbgrenzregelNamens(m_verfahren->Name);
    const QString kp = schlüssel ? schlüssel->KP : QString();
    const QString ip = schlüssel ? schlüssel->IP : QString();
    const bool test = !mnuEchtdaten->isChecked();
    platform::ui::Grid* g = ui->grdNachrichten;
    const int statusSpalte = std::min(m_verfahren->StatusSpalte, g->Cols() - 1);
    // The rows of "Alle …" take the procedure of the first row that is not received.
    Variant verfahrensZeile = zeile;
    if (index == 18 || index == 19) {
        g->setCol(statusSpalte);
        for (int r = 1; r < g->Rows(); ++r) {
            g->setRow(r);
            verfahrensZeile = m_zeilenwerte.value(r - 1);
            if (!empfangen(g->TextMatrix(r, statusSpalte)))
                break;
        }
    }
    const Abgrenzregel* regel = AbgrenzregelNamens(nachrichtVerfahren(verfahrensZeile));
    if (!regel)
        return true;
    const QList<qint32> eine {nummer};
    switch (index) {
    case 2: {
        if (regel->Familie == QLatin1String("datei"))
            return true;
        const QStringList gruppe = abgrenzPartner(*regel, eine, AbgrenzPartner::Gruppe);
        if (gruppe.isEmpty())
            return true;
        N::AbgrenzAuftragSchreiben(gruppe.front(), test, kp, nummernListe(eine));
        return true;
    }
    case 3: {
        // The status comes from the procedure's status column (column 4 in the standard sets).
        g->setCol(statusSpalte);
        if (empfangen(g->TextMatrix(std::max(1, g->Row()), statusSpalte))) {
            if (regel->Familie != QLatin1String("fall") || regel->Name == QLatin1String("DALE-UV"))
                return true;
            const qint32 fall = N::FallNummerLesen(nachrichtObjekt(), nummer, regel->Name);
            if (fall < 1)
                return true;
            const QString haus = feldText(
                QStringLiteral("FallKK"), QStringLiteral("IKKH"), QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall));
            // The group order for a received message names the selected message's numbers, not the
            // client's group IK.
            N::GruppenAbgrenzAuftragSchreiben(sendendeGruppe(haus), test, ip, nummernListe(eine));
            return true;
        }
        const QStringList partner = abgrenzPartner(*regel, eine, AbgrenzPartner::Partner);
        if (partner.isEmpty())
            return true;
        const QStringList kasse = abgrenzPartner(*regel, eine, AbgrenzPartner::Kasse);
        if (!kasse.isEmpty() && !kasse.front().isEmpty())
            N::AbgrenzAuftragSchreiben(
                partner.front(), test, kp, Variant::missing(), Variant::missing(), kasse.front());
        else
            N::AbgrenzAuftragSchreiben(partner.front(),
                test,
                kp,
                Variant::missing(),
                Variant::missing(),
                {},
                listenvorlage::MandantGruppeIK(ui->cmbMandanten->Text()));
        return true;
    }
    case 18:
    case 19: {
        const bool kassen = index == 18;
        const QList<qint32> nummern = abgrenzNummern(
            kassen ? QStringList {QStringLiteral("BS"), QStringLiteral("KK")} : QStringList {QStringLiteral("KH")},
            kassen && mnuAusgabeCSV->isChecked() ? 99999 : 999);
        if (nummern.isEmpty())
            return true;
        QStringList iks = abgrenzPartner(*regel, nummern, kassen ? AbgrenzPartner::Partner : AbgrenzPartner::Haus);
        if (!kassen) {
            // The hospitals' sending groups, in the order of the hospitals.
            QStringList gruppen;
            for (const QString& haus : iks)
                gruppen << sendendeGruppe(haus);
            iks = gruppen;
        }
        QString zusammenfassung;
        QSet<QString> erledigt;
        for (const QString& ik : std::as_const(iks)) {
            if (ik.trimmed().isEmpty() || erledigt.contains(ik))
                continue;
            erledigt.insert(ik);
            if (kassen)
                N::AbgrenzAuftragSchreiben(ik,
                    test,
                    kp,
                    Variant::missing(),
                    Variant(false),
                    {},
                    listenvorlage::MandantGruppeIK(ui->cmbMandanten->Text()));
            else if (!ip.isEmpty())
                N::GruppenAbgrenzAuftragSchreiben(ik, test, ip, Variant::missing(), false);
            else
                continue;
            // The insurer groups are named as read at the start, the hospital groups as known now.
            const QString name = kassen ? m_gruppenNamen.value(ik) : N::IKName(ik);
            if (kassen || !name.trimmed().isEmpty())
                zusammenfassung += QStringLiteral("     ") + ik + QLatin1Char(' ') + name + CRLF;
        }
        if (zusammenfassung.size() < 4)
            return true;
        zusammenfassung.chop(2);
        Meldung(QStringLiteral("Das Abgrenzen für die ")
                + (kassen ? QStringLiteral("Krankenkassengruppen ") : QStringLiteral("Krankenhausgruppen ")) + CRLF
                + zusammenfassung + CRLF + QStringLiteral(" wurde eingeplant."),
            Knöpfe::NurOK);
        return true;
    }
    case 20: {
        if (ip.isEmpty()) {
            Meldung(QStringLiteral("Abbruch: Servicekennung fürs Abgrenzen leer!"), Knöpfe::NurOK);
            return true;
        }
        const QStringList haus = abgrenzPartner(*regel, eine, AbgrenzPartner::HausEinzeln);
        if (haus.isEmpty() || haus.front().isEmpty())
            return true;
        // A case's hospital is ordered only when a hospital group sends for it.
        if (regel->Familie == QLatin1String("fall") && sendendeGruppe(haus.front()).isEmpty())
            return true;
        N::GruppenAbgrenzAuftragSchreiben(haus.front(), test, ip, nummernListe(eine));
        return true;
    }
    default:
        return true;
    }
}

} // namespace versand
