// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/testing/scripted_boxes.h"

#include "platform/ui/msg_box.h"
#include "platform/ui/text_viewer.h"

#include <gtest/gtest.h>

#include <deque>

extern "C" void tessaro_ui_testing_anchor() { }

namespace platform::ui::testing
{

namespace
{

struct Expectation
{
    BoxRequest::Kind kind;
    int answer;
    QString text;
    QString containing;
};

struct Script
{
    std::deque<Expectation> expected;
    QStringList shown;
    QString lastTitle;
    int lastButtons = 0;
    QList<std::pair<QString, QString>> texts;

    void reset()
    {
        expected.clear();
        shown.clear();
        lastTitle.clear();
        lastButtons = 0;
        texts.clear();
    }
};

Script& script()
{
    static Script s;
    return s;
}

/// The answer of a box nobody scripted: the one that changes least (Cancel, No, OK).
int safeAnswer(int buttons)
{
    const QList<int> answers = boxButtons(buttons);
    for (int preferred : {MsgBoxResult::Cancel, MsgBoxResult::No, MsgBoxResult::Ignore})
        if (answers.contains(preferred))
            return preferred;
    return answers.value(0, MsgBoxResult::OK);
}

BoxAnswer answerBox(const BoxRequest& request)
{
    Script& s = script();
    s.shown.append(request.prompt);
    s.lastTitle = request.title;
    s.lastButtons = request.buttons;
    const char* kind = request.kind == BoxRequest::Message ? "Meldung" : "Eingabe";
    if (s.expected.empty()) {
        ADD_FAILURE() << "Unerwartete " << kind << ": \"" << request.prompt.toStdString() << "\" (Titel \""
                      << request.title.toStdString() << "\")";
        return BoxAnswer {
            request.kind == BoxRequest::Message ? safeAnswer(request.buttons) : MsgBoxResult::Cancel, QString()};
    }
    const Expectation e = s.expected.front();
    s.expected.pop_front();
    if (e.kind != request.kind)
        ADD_FAILURE() << "Erwartet war eine " << (e.kind == BoxRequest::Message ? "Meldung" : "Eingabe")
                      << ", gezeigt wurde: \"" << request.prompt.toStdString() << "\"";
    if (!e.containing.isEmpty() && !request.prompt.contains(e.containing))
        ADD_FAILURE() << "Die " << kind << " \"" << request.prompt.toStdString() << "\" enthält nicht \""
                      << e.containing.toStdString() << "\"";
    if (e.kind == BoxRequest::Message && !boxButtons(request.buttons).contains(e.answer))
        ADD_FAILURE() << "Die Antwort " << e.answer << " hat keinen Knopf in der Meldung \""
                      << request.prompt.toStdString() << "\"";
    return BoxAnswer {e.answer, e.text};
}

class BoxListener final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override { script().reset(); }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const Expectation& e : script().expected)
            ADD_FAILURE() << "Erwartete " << (e.kind == BoxRequest::Message ? "Meldung" : "Eingabe")
                          << " wurde nicht gezeigt"
                          << (e.containing.isEmpty() ? std::string() : " (\"" + e.containing.toStdString() + "\")");
        script().reset();
    }
};

struct Registrar
{
    Registrar()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new BoxListener);
        setBoxHandler(answerBox);
        setTextHandler([](const QString& title, const QString& text) { script().texts.append({title, text}); });
        installTextViewer();
    }
};

const Registrar registrar;

} // namespace

void expectMsgBox(int answer, const QString& containing)
{
    script().expected.push_back(Expectation {BoxRequest::Message, answer, {}, containing});
}

void expectInputBox(const QString& text, const QString& containing)
{
    script().expected.push_back(Expectation {BoxRequest::Input, MsgBoxResult::OK, text, containing});
}

void expectInputBoxCancel(const QString& containing)
{
    script().expected.push_back(Expectation {BoxRequest::Input, MsgBoxResult::Cancel, {}, containing});
}

int pendingBoxes()
{
    return int(script().expected.size());
}

QStringList shownBoxes()
{
    return script().shown;
}

QString lastBoxTitle()
{
    return script().lastTitle;
}

int lastBoxButtons()
{
    return script().lastButtons;
}

QList<std::pair<QString, QString>> shownTexts()
{
    return script().texts;
}

} // namespace platform::ui::testing
