#pragma once
// Whole files for test fixtures, and the stored form of plain container bytes.

#include "core/compressor.h"
#include "core/globals.h"
#include "core/strings.h"
#include "support/scripted.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

// The files no reader can take, one row each in a table of the column "kind", and the file of a
// kind made in folder with the reason the message gives after its name. An empty reason: the
// kind cannot be made here (permissions ignored by a privileged user).
struct UnreadFile {
    QString path;
    QString why;
};
inline void addUnreadFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file missing") << "missing";
    QTest::newRow("no read permission") << "unreadable";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO, not waited on") << "fifo";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("empty file, in Chinese") << "empty zh";
}
inline UnreadFile makeUnreadFile(const QString &folder, const QString &kind)
{
    const QString path = folder + QStringLiteral("/in.file");
    if (kind == u"missing")
        return {path, qt_error_string(ENOENT)};
    if (kind == u"folder") {
        QDir().mkpath(path);
        return {path, qt_error_string(EISDIR)};
    }
    if (kind == u"fifo") {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return {path, LoadText(text::NotAPlainFile)};
    }
    writeFile(path, kind == u"unreadable" ? QByteArray("KDVMBA") : QByteArray());
    if (kind == u"unreadable") {
        QFile::setPermissions(path, QFile::WriteOwner);
        return {path, ::access(QFile::encodeName(path).constData(), R_OK) == 0 ? QString() : qt_error_string(EACCES)};
    }
    if (kind == u"empty zh")
        Language = 1;
    return {path, LoadText(text::FileIsEmpty)};
}

// What the file readers show for a file they could not read: "<path>: <why>" with the critical
// icon, an OK button and the title "Error".
inline void verifyNotRead(const ScriptedMessageBoxes &boxes, const UnreadFile &file)
{
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].text, file.path + QStringLiteral(": ") + file.why);
    QCOMPARE(boxes.shown[0].title, QStringLiteral("Error"));
    QCOMPARE(boxes.shown[0].icon, MsgIcon::Critical);
    QCOMPARE(boxes.shown[0].buttons, MsgButtons::Ok);
}

} // namespace zq::test
