// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/object.h"

#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"

namespace platform::automation
{

// Carries late-bound calls from a caller to an object. The helpers for methods and properties pack
// their arguments into an Args and hand it to invoke(), which first offers the call to
// answersahead and runs the object's own invoke() only if that declines; the answer comes back in
// args.result. memberKey() gives the form in which member names are compared, and objectOf()
// unwraps a value into a usable reference or throws.
Object::~Object() = default;

void Args::markByRef(size_t index)
{
    // An empty byRef stands for all by value, so the first mark brings it to the length of
    // positional. Marking slot 1 of three gives false, true, false. An index past the arguments is
    // ignored, so a slot must be added before it is marked.
    if (byRef.size() < positional.size())
        byRef.resize(positional.size(), false);
    if (index < byRef.size())
        byRef[index] = true;
}

Args& Args::name(const QString& argumentName, const Variant& value, bool byReference)
{
    named.push_back(NamedArgument {argumentName, value, byReference});
    return *this;
}

QString memberKey(const QString& name)
{
    // Nearly every name is ASCII, whose folding is its lower case: without the full folding's
    // look-ups and the two replacements (a server asks thousands of keys per client's start).
    qsizetype groß = -1;
    bool ascii = true;
    for (qsizetype i = 0; i < name.size() && ascii; ++i) {
        const char16_t c = name.at(i).unicode();
        ascii = c < 0x80;
        if (groß < 0 && c >= u'A' && c <= u'Z')
            groß = i;
    }
    if (ascii) {
        // Without a capital the implicitly shared QString is returned and nothing is allocated;
        // otherwise folding starts at the first capital, index 4 in "openFile".
        if (groß < 0)
            return name;
        QString key = name;
        QChar* z = key.data();
        for (qsizetype i = groß; i < key.size(); ++i)
            if (z[i].unicode() >= u'A' && z[i].unicode() <= u'Z')
                z[i] = QChar(char16_t(z[i].unicode() + (u'a' - u'A')));
        return key;
    }
    // Full case folding: "ß" (and capital "ẞ") compare as "ss", so "GRÖSSE" names "Größe".
    QString key = name.toCaseFolded();
    key.replace(QChar(0x00DF), QLatin1String("ss"));
    key.replace(QChar(0x1E9E), QLatin1String("ss"));
    return key;
}

const ObjectRef& objectOf(const Variant& value)
{
    // Nothing passes this test as an object value with a null reference, so it gets error 91
    // below, while a number gets 424 here.
    if (!value.isObject())
        throw AutomationError::runtime(424);
    const ObjectRef& object = value.asObject();
    if (!object)
        throw AutomationError::runtime(RuntimeError::ObjectNotSet);
    return object;
}

Variant invoke(const ObjectRef& object, const QString& member, InvokeKind kind, Args& args)
{
    if (!object)
        throw AutomationError::runtime(RuntimeError::ObjectNotSet);
    if (!answersahead::answer(object.get(), member, kind, args))
        object->invoke(member, kind, args);
    return args.result;
}

Variant callMethod(const ObjectRef& object, const QString& member, std::vector<Variant> arguments)
{
    Args args(std::move(arguments));
    return invoke(object, member, InvokeKind::Method, args);
}

Variant getProperty(const ObjectRef& object, const QString& member, std::vector<Variant> arguments)
{
    Args args(std::move(arguments));
    return invoke(object, member, InvokeKind::PropertyGet, args);
}

void letProperty(const ObjectRef& object, const QString& member, const Variant& value, std::vector<Variant> arguments)
{
    Args args(std::move(arguments));
    args.positional.push_back(value);
    invoke(object, member, InvokeKind::PropertyLet, args);
}

void setProperty(const ObjectRef& object, const QString& member, const Variant& value, std::vector<Variant> arguments)
{
    Args args(std::move(arguments));
    args.positional.push_back(value);
    invoke(object, member, InvokeKind::PropertySet, args);
}

} // namespace platform::automation
