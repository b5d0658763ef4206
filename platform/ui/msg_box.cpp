// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/msg_box.h"

#include "platform/ui/app.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::ui
{

namespace
{

// Asks the user through modal message and input boxes, or lets a handler answer in their place.
// Both entry points look at the one handler slot first and, when it is filled, hand it a request
// without building a dialog. Otherwise MsgBox runs a MessageDialog, which takes icon, buttons and
// default button from the bits of the style number and ends with the chosen button's code, while
// InputBox builds its dialog itself. The dialog and MsgBox both take the answers from boxButtons
// and escapeAnswer, so they agree on what closing means.
BoxHandler& boxHandler()
{
    // Returned by reference, so that setBoxHandler can fill and empty the same slot the boxes
    // read.
    static BoxHandler handler;
    return handler;
}

QString buttonText(int answer)
{
    switch (answer) {
    case MsgBoxResult::OK:
        return QStringLiteral("OK");
    case MsgBoxResult::Cancel:
        return QStringLiteral("Abbrechen");
    case MsgBoxResult::Abort:
        return QStringLiteral("&Abbrechen");
    case MsgBoxResult::Retry:
        return QStringLiteral("&Wiederholen");
    case MsgBoxResult::Ignore:
        return QStringLiteral("&Ignorieren");
    case MsgBoxResult::Yes:
        return QStringLiteral("&Ja");
    case MsgBoxResult::No:
        return QStringLiteral("&Nein");
    default:
        return {};
    }
}

QString boxTitle(const QString& title)
{
    return title.isEmpty() ? App::Title() : title;
}

/// The answer of Escape and of the close button: Cancel where there is one, OK in an OK box.
int escapeAnswer(const QList<int>& answers)
{
    if (answers.contains(MsgBoxResult::Cancel))
        return MsgBoxResult::Cancel;
    if (answers == QList<int> {MsgBoxResult::OK})
        return MsgBoxResult::OK;
    // 0 is no answer code: boxes such as Yes/No have no answer for Escape, and the callers test
    // for it.
    return 0;
}

/// The width a small box needs to show its whole caption in the title bar: the caption in a
/// bold title font, the window manager's icon and buttons, at most the screen's width.
int titelBreite(const QWidget* fenster, const QString& titel)
{
    QFont schrift = fenster->font();
    schrift.setBold(true);
    const int breite = QFontMetrics(schrift).horizontalAdvance(titel) + 140;
    const QScreen* bildschirm = fenster->screen();
    // The product is formed before the division, as 9 / 10 alone would be 0 in integers: a screen
    // 1920 wide allows 1920 * 9 / 10 = 1728 pixels.
    return bildschirm ? std::min(breite, bildschirm->availableGeometry().width() * 9 / 10) : breite;
}

class MessageDialog final : public QDialog
{
public:
    MessageDialog(const QString& prompt, int buttons, const QString& title)
        : QDialog(QApplication::activeWindow())
    {
        setWindowTitle(boxTitle(title));
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // The style number is a sum of separate bit groups. 292 is YesNo 4 + Question 32 +
        // DefaultButton2 256: the lowest three bits give 4, the mask 0x70 gives 32, and bits 8 and
        // 9 give index 1, the No button.
        const QStyle::StandardPixmap icon = iconOf(buttons & 0x70);
        if (icon != QStyle::SP_CustomBase) {
            auto* iconLabel = new QLabel(this);
            iconLabel->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
            iconLabel->setAlignment(Qt::AlignTop);
            row->addWidget(iconLabel);
        }
        if (prompt.size() > 1024 || prompt.count(QLatin1Char('\n')) > 25) {
            auto* text = new QPlainTextEdit(this);
            text->setObjectName(QStringLiteral("txtMeldung"));
            text->setReadOnly(true);
            text->setPlainText(prompt);
            text->setMinimumSize(560, 320);
            row->addWidget(text, 1);
        } else {
            auto* text = new QLabel(prompt, this);
            text->setObjectName(QStringLiteral("lblMeldung"));
            // Without this a prompt that looks like markup would be rendered as rich text instead
            // of shown as written.
            text->setTextFormat(Qt::PlainText);
            // As wide as the widest line, up to a limit: only lines longer than that wrap, so
            // that short lines such as the closing question stay whole.
            int breite = 0;
            // Carriage returns are left out of the measuring only; the label keeps the prompt as
            // given.
            for (const QString& zeile : QString(prompt).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
                breite = std::max(breite, text->fontMetrics().horizontalAdvance(zeile));
            const int grenze = text->fontMetrics().averageCharWidth() * 90;
            text->setWordWrap(breite > grenze);
            // With an average character 7 pixels wide the limit is 630: a widest line of 500
            // leaves the label unwrapped, one of 700 fixes it at 630.
            if (breite > grenze)
                text->setFixedWidth(grenze);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            row->addWidget(text, 1);
        }
        auto* box = new QHBoxLayout();
        box->addStretch();
        layout->addLayout(box);
        m_answers = boxButtons(buttons);
        // Held to the last button when the style names one the box lacks: DefaultButton4 gives
        // index 3, which becomes 1 in a Yes/No box.
        const int defaultIndex = std::min<int>(int((buttons >> 8) & 3), int(m_answers.size()) - 1);
        for (int i = 0; i < m_answers.size(); ++i) {
            const int answer = m_answers.at(i);
            auto* button = new QPushButton(buttonText(answer), this);
            // An auto-default button in a dialog takes over the Enter key when it gets the focus;
            // switched off, the default stays with the button chosen below.
            button->setAutoDefault(false);
            button->setDefault(i == defaultIndex);
            connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
            box->addWidget(button);
            if (i == defaultIndex)
                button->setFocus();
        }
        box->addStretch();
        setMinimumWidth(titelBreite(this, windowTitle()));
        // Without an answer for closing, the title bar offers no close button either.
        if (escapeAnswer(m_answers) == 0)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

    // QDialog calls this for Escape and for the close button. It ends the dialog with a real
    // answer code instead of 0, or leaves it open when the box has none.
    void reject() override
    {
        if (const int answer = escapeAnswer(m_answers))
            done(answer);
    }

private:
    static QStyle::StandardPixmap iconOf(int icon)
    {
        switch (icon) {
        case MsgBoxStyle::Critical:
            return QStyle::SP_MessageBoxCritical;
        case MsgBoxStyle::Question:
            return QStyle::SP_MessageBoxQuestion;
        case MsgBoxStyle::Exclamation:
            return QStyle::SP_MessageBoxWarning;
        case MsgBoxStyle::Information:
            return QStyle::SP_MessageBoxInformation;
        default:
            return QStyle::SP_CustomBase;
        }
    }

    QList<int> m_answers;
};

} // namespace

QList<int> boxButtons(int buttons)
{
    using namespace MsgBoxResult;
    // The lowest three bits choose the set of buttons; 0 and the unassigned values 6 and 7 give a
    // single OK.
    switch (buttons & 0x7) {
    case MsgBoxStyle::OKCancel:
        return {OK, Cancel};
    case MsgBoxStyle::AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case MsgBoxStyle::YesNoCancel:
        return {Yes, No, Cancel};
    case MsgBoxStyle::YesNo:
        return {Yes, No};
    case MsgBoxStyle::RetryCancel:
        return {Retry, Cancel};
    default:
        return {OK};
    }
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    if (boxHandler()) {
        BoxRequest request;
        request.kind = BoxRequest::Message;
        request.prompt = prompt;
        request.buttons = buttons;
        request.title = boxTitle(title);
        return boxHandler()(request).answer;
    }
    MessageDialog dialog(prompt, buttons, title);
    const int answer = dialog.exec();
    // Button codes start at 1, so a result of 0 means that the dialog ended without a button; the
    // Escape answer stands in, which is itself 0 for a Yes/No box.
    return answer > 0 ? answer : escapeAnswer(boxButtons(buttons));
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (boxHandler()) {
        BoxRequest request;
        request.kind = BoxRequest::Input;
        request.prompt = prompt;
        request.title = boxTitle(title);
        request.defaultText = defaultText;
        const BoxAnswer answer = boxHandler()(request);
        // A Cancel code discards any text the handler filled in. BoxAnswer starts with OK, so a
        // handler that sets only the text counts as confirmed.
        return answer.answer == MsgBoxResult::Cancel ? QString() : answer.text;
    }
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(boxTitle(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* edit = new QLineEdit(defaultText, &dialog);
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(titelBreite(&dialog, dialog.windowTitle()));
    // OK on an empty line also gives an empty text, so isEmpty() does not tell it from a cancelled
    // box.
    return dialog.exec() == QDialog::Accepted ? edit->text() : QString();
}

BoxHandler setBoxHandler(BoxHandler handler)
{
    // The old handler is moved out before the slot is overwritten, so that the caller can put it
    // back later.
    BoxHandler old = std::move(boxHandler());
    boxHandler() = std::move(handler);
    return old;
}

} // namespace platform::ui
