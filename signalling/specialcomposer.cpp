/*
 * Builds the special-call text the composers hand on, either as one complete code or as a pair of
 * call type and code cells. Both builders first ask checkedComposerId which ID the chosen type
 * uses and give nothing when that ID has the wrong length, so an unused ID box can't block a
 * result. The admit functions judge single characters and answer a null QChar for a refused one;
 * the builders don't run them again and take the ID and message as given.
 */
#include "specialcomposer.h"

#include "specialcall.h"

#include "core/strings.h"

namespace zq {

namespace {

bool isSeparatorDigit(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('F');
}

} // namespace

QStringList composedCallTypeItems()
{
    return {LoadText(text::SendMessage), aniCallType(), pttIdCallType()};
}

QChar admitComposerIdChar(QChar c)
{
    // isDigit also accepts digits of other scripts, so the ASCII bound is needed to keep those out
    // of a code.
    if (c.isDigit() && c.unicode() < 128)
        return c;
    return c == QLatin1Char('A') || c == QLatin1Char('a') ? QChar(u'A') : QChar();
}

QChar admitComposerMessageChar(QChar c)
{
    if (c.unicode() >= 128)
        return {};
    if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
        return c;
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.toUpper() : QChar();
}

QChar admitSeparatorChar(QChar c)
{
    const QChar up = c.unicode() < 128 ? c.toUpper() : c;
    return isSeparatorDigit(up) ? up : QChar();
}

bool isComposerIdComplete(const QString &id)
{
    return id.size() == ComposerIdLength;
}

QStringList separatorItems()
{
    return {LoadText(text::NoStop), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
            QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
}

QString separatorDigit(const QString &text)
{
    // The size test comes first because at(0) needs a character; it also turns away longer texts
    // that merely begin with a letter from A to F.
    return text.size() == 1 && isSeparatorDigit(text.at(0)) ? text : QString();
}

const QString *checkedComposerId(const ComposerInput &in)
{
    switch (in.type) {
    case ComposedCallType::SendMessage:
        return &in.messageId;
    case ComposedCallType::Ani:
        return &in.aniId;
    case ComposedCallType::PttId:
        break;
    }
    return nullptr;
}

std::optional<QString> composedPttIdCode(const ComposerInput &in, const QString &ownId)
{
    const QString *id = checkedComposerId(in);
    if (id && !isComposerIdComplete(*id))
        return std::nullopt;
    switch (in.type) {
    case ComposedCallType::SendMessage: {
        QString code = QLatin1String("E1") + in.messageId + QLatin1Char('E');
        // Two is a minimum width, zero-filled. ID "12345" with message "A1" gives "E112345E4131".
        for (QChar c : in.message)
            code += QStringLiteral("%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        return code;
    }
    case ComposedCallType::Ani:
        return in.aniId + separatorDigit(in.separator) + ownId;
    case ComposedCallType::PttId:
        break;
    }
    return QLatin1String("E6") + ownId;
}

std::optional<CallTypeAndCode> composedListEntry(const ComposerInput &in)
{
    const QString *id = checkedComposerId(in);
    if (id && !isComposerIdComplete(*id))
        return std::nullopt;
    switch (in.type) {
    case ComposedCallType::SendMessage:
        return CallTypeAndCode{dataMessageCallType(), dataMessageText(in.messageId, in.message)};
    case ComposedCallType::Ani:
        return CallTypeAndCode{aniCallType(), in.aniId + separatorDigit(in.separator)};
    case ComposedCallType::PttId:
        break;
    }
    return CallTypeAndCode{pttIdCallType(), QString()};
}

} // namespace zq
