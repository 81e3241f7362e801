#pragma once
// Whole files for test fixtures, and the stored form of plain container bytes.

#include "core/compressor.h"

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

} // namespace zq::test
