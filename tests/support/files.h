#pragma once
// Whole files for test fixtures, and the stored form of plain container bytes.

#include "core/compressor.h"
#include "core/strings.h"
#include "support/scripted.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace zq::test {

inline QByteArray encoded(QByteArray plain)
{
    if (!EnCode(plain))
        qFatal("could not encode a fixture");
    return plain;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file refused as the file readers refuse one: text::IncorrectFileType with the critical icon, an OK button
// and `title`; an empty title means that nothing was shown.
inline void verifyRefusal(const ScriptedMessageBoxes &boxes, const QString &title)
{
    if (title.isEmpty()) {
        QVERIFY(boxes.shown.isEmpty());
        return;
    }
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].text, LoadText(text::IncorrectFileType));
    QCOMPARE(boxes.shown[0].title, title);
    QCOMPARE(boxes.shown[0].icon, MsgIcon::Critical);
    QCOMPARE(boxes.shown[0].buttons, MsgButtons::Ok);
}

} // namespace zq::test
