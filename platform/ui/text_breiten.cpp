// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/text_breiten.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <utility>

namespace platform::ui
{

namespace
{

/// The digits and the signs that stand between them in numbers, dates and times.
constexpr char16_t Zeichen[] = u"0123456789.,:-";

bool istZeichen(QChar c)
{
    // The signs of `Zeichen`, tested without a loop: every text of a fill passes here.
    const char16_t z = c.unicode();
    return (z >= u'0' && z <= u'9') || z == u'.' || z == u',' || z == u':' || z == u'-';
}

/// The text with each digit as '0' into `form` (which keeps its memory from one text to the
/// next) when it holds digits and figure signs alone, at least one digit; else false, and `form`
/// left as it may be.
bool formSchreiben(const QString& text, QString& form)
{
    bool ziffer = false;
    for (const QChar c : text) {
        if (!istZeichen(c))
            return false;
        ziffer = ziffer || c.isDigit();
    }
    if (!ziffer)
        return false;
    form.resize(text.size());
    QChar* ziel = form.data();
    const QChar* quelle = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        ziel[i] = quelle[i].isDigit() ? QChar(u'0') : quelle[i];
    return true;
}

/// The text's form as `formSchreiben` writes it; empty for a text of no form.
QString formDes(const QString& text)
{
    QString form;
    return formSchreiben(text, form) ? form : QString();
}

} // namespace

bool TextBreiten::ziffernGleichBreit(const QFont& schrift)
{
    // Each sign before each other one and itself, laid out as one line: where a pair kerned, or
    // a sign were replaced beside its neighbour or moved off its advance, one of its places would
    // differ from its advance alone. The signs' words of one and of two in their order make a
    // sequence holding every pair once (with the first sign again at the end).
    const QString zeichen = QString::fromUtf16(Zeichen);
    QString folge;
    folge.reserve(zeichen.size() * zeichen.size() + 1);
    for (qsizetype a = 0; a < zeichen.size(); ++a) {
        folge += zeichen[a];
        for (qsizetype b = a + 1; b < zeichen.size(); ++b) {
            folge += zeichen[a];
            folge += zeichen[b];
        }
    }
    folge += zeichen.front();
    QTextLayout layout(folge, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (zeile.isValid())
        zeile.setLineWidth(1e6);
    layout.endLayout();
    if (!zeile.isValid())
        return false;
    const QList<QGlyphRun> läufe = layout.glyphRuns();
    if (läufe.size() != 1)
        return false; // another font for some sign
    const QList<quint32> glyphen = läufe.front().glyphIndexes();
    const QList<QPointF> orte = läufe.front().positions();
    if (glyphen.size() != folge.size() || orte.size() != folge.size())
        return false;
    const QFontMetricsF maße(schrift);
    QHash<QChar, std::pair<quint32, qreal>> jeZeichen;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        const qreal ende = i + 1 < folge.size() ? orte[i + 1].x() : zeile.naturalTextWidth();
        const qreal vorschub = ende - orte[i].x();
        if (orte[i].y() != orte.front().y())
            return false;
        const auto it = jeZeichen.constFind(folge[i]);
        if (it == jeZeichen.constEnd()) {
            // Its advance alone, as it has at the end of a text.
            if (vorschub != maße.horizontalAdvance(folge[i]))
                return false;
            jeZeichen.insert(folge[i], {glyphen[i], vorschub});
        } else if (it->first != glyphen[i] || it->second != vorschub) {
            return false;
        }
    }
    const qreal ziffer = jeZeichen.value(u'0').second;
    for (const char16_t z : u"123456789")
        if (z != 0 && jeZeichen.value(QChar(z)).second != ziffer)
            return false;
    return true;
}

bool TextBreiten::gleicheForm(const QString& a, const QString& b)
{
    const qsizetype n = a.size();
    if (n != b.size() || n == 0)
        return false;
    // One pass: fills compare the texts of whole columns so.
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    bool ziffer = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = x[i].unicode();
        const char16_t q = y[i].unicode();
        if (p >= u'0' && p <= u'9') {
            if (q < u'0' || q > u'9')
                return false;
            ziffer = true;
        } else if (p != q || !istZeichen(x[i])) {
            return false;
        }
    }
    return ziffer;
}

int TextBreiten::pixel(const QFont& schrift, const QString& text)
{
    if (!m_schriftGesetzt || schrift != m_schrift) {
        m_schrift = schrift;
        m_schriftGesetzt = true;
        m_ziffernGeprüft = false;
        m_texte.clear();
        m_formen.clear();
    } else if (m_texte.size() + m_formen.size() > 4096) {
        m_texte.clear();
        m_formen.clear();
    }
    // In a font that sets the digits alike, a text of digits and signs is kept by its form
    // only: it is looked up there at once, its form written into a text kept for it (row
    // numbers and dates come by the thousand, and each form text was an allocation).
    if (m_ziffernGeprüft && m_ziffernGleich) {
        static thread_local QString form;
        if (formSchreiben(text, form)) {
            auto f = m_formen.constFind(form);
            if (f == m_formen.constEnd())
                f = m_formen.insert(form, QFontMetrics(m_schrift).horizontalAdvance(text));
            return *f;
        }
    }
    const auto it = m_texte.constFind(text);
    if (it != m_texte.constEnd())
        return *it;
    const QString form = formDes(text);
    if (!form.isEmpty()) {
        if (!m_ziffernGeprüft) {
            m_ziffernGleich = ziffernGleichBreit(m_schrift);
            m_ziffernGeprüft = true;
        }
        if (m_ziffernGleich) {
            auto f = m_formen.constFind(form);
            if (f == m_formen.constEnd())
                f = m_formen.insert(form, QFontMetrics(m_schrift).horizontalAdvance(text));
            return *f;
        }
    }
    return *m_texte.insert(text, QFontMetrics(m_schrift).horizontalAdvance(text));
}

} // namespace platform::ui
