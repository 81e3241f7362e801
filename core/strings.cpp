/*
 * Reads the string table from the program's resources at the first lookup and answers every later
 * one from memory. LoadText adds the current Language and calls textIn, which turns the language
 * into an id offset for textById. A missing resource or a malformed line ends the program, whereas
 * an unknown id only yields an empty text.
 */
#include "strings.h"

#include "globals.h"

#include <QFile>
#include <QHash>

namespace zq {

namespace {

// A text as the table writes it: \n is a line break and \\ a backslash; all else is verbatim.
QString unescaped(const QString &field)
{
    if (!field.contains(QLatin1Char('\\')))
        return field;
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        // A backslash at the end or before another character stays as it is. Skipping the second
        // character of a pair matters: two backslashes followed by n give one backslash and an n,
        // not a line break.
        if (c == QLatin1Char('\\') && i + 1 < field.size()) {
            const QChar next = field.at(i + 1);
            if (next == QLatin1Char('n') || next == QLatin1Char('\\')) {
                out.append(next == QLatin1Char('n') ? QLatin1Char('\n') : next);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

struct Table {
    QHash<int, QString> texts;
    // Kept apart because the hash has no order and mixes both languages.
    QList<int> english;
};

const Table &table()
{
    static const Table t = [] {
        Table out;
        QFile f(QStringLiteral(":/zq/strings.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("The string table resource is missing.");
        const QString all = QString::fromUtf8(f.readAll());
        for (const QString &line : all.split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // id, name, English, Chinese; the name is the code's (core/textids.h).
            const QStringList fields = line.split(QLatin1Char('\t'));
            bool ok = false;
            const int id = fields.value(0).toInt(&ok);
            // Exactly four fields, so a text cannot contain a tab.
            if (!ok || fields.size() != 4)
                qFatal("Malformed string table line: %s", qPrintable(line));
            out.texts.insert(id, unescaped(fields[2]));
            // Inserting replaces an entry under the same number, so no English id may equal
            // another one plus 1000.
            out.texts.insert(id + 1000, unescaped(fields[3]));
            out.english.append(id);
        }
        std::sort(out.english.begin(), out.english.end());
        return out;
    }();
    return t;
}

} // namespace

QString LoadText(text::Id id)
{
    return textIn(id, Language);
}

QString textIn(text::Id id, int language)
{
    // Id 12 is read as 1012 for Chinese.
    return textById((language == 1 ? 1000 : 0) + id);
}

QString textById(int id)
{
    return table().texts.value(id);
}

QList<int> englishIds()
{
    return table().english;
}

} // namespace zq
