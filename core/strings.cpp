#include "strings.h"

#include "globals.h"

#include <QFile>
#include <QHash>

namespace zq {

namespace {

struct Table {
    QHash<int, QString> texts;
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
            const QStringList fields = line.split(QLatin1Char('\t'));
            bool ok = false;
            const int id = fields.value(0).toInt(&ok);
            if (!ok || fields.size() != 3)
                qFatal("Malformed string table line: %s", qPrintable(line));
            out.texts.insert(id, fields[1]);
            out.texts.insert(id + 1000, fields[2]);
            out.english.append(id);
        }
        std::sort(out.english.begin(), out.english.end());
        return out;
    }();
    return t;
}

int effectiveLanguage()
{
    return Language == 1 ? 1 : 0;
}

} // namespace

QString LoadText(int n)
{
    return textById(effectiveLanguage() * 1000 + n);
}

QString textById(int id)
{
    return table().texts.value(id);
}

QList<int> englishIds()
{
    return table().english;
}

QString pick(const char *english, const char *chinese)
{
    return effectiveLanguage() == 1 ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

} // namespace zq
