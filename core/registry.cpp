/*
 * Stores text settings in an INI file through QSettings, using registry-style key paths and value
 * names that ignore case. Each call opens its own QSettings object, so nothing is cached here
 * between calls. Reading reports every failure as an empty string, and saving returns false, after
 * which whySettingsCannotBeSaved can look for the reason. The root argument has no influence on
 * where a value is kept.
 */
#include "registry.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace zq {

namespace {

// The key path's last level names the file, the levels above it the folders.
std::unique_ptr<QSettings> open(const QString &keyPath)
{
    QStringList levels = keyPath.split(QLatin1Char('\\'));
    const QString application = levels.takeLast();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, levels.join(QLatin1Char('/')),
                                       application);
}

// Returns the spelling actually in the file, because QSettings can be case-sensitive about keys
// depending on the platform. Empty when no key matches.
QString storedName(const QSettings &s, const QString &valueName)
{
    const QStringList keys = s.childKeys();
    for (const QString &k : keys)
        if (k.compare(valueName, Qt::CaseInsensitive) == 0)
            return k;
    return {};
}

constexpr int BufferSize = 1024;

} // namespace

QString settingsKeyPath()
{
    return QStringLiteral("SoftWare\\ \\ZQ-731");
}

QString GetSettingString(RegistryRoot, const QString &keyPath, const QString &valueName)
{
    const auto s = open(keyPath);
    if (s->status() != QSettings::NoError)
        return {};
    const QString name = storedName(*s, valueName);
    if (name.isEmpty())
        return {};
    const QVariant v = s->value(name);
    switch (v.typeId()) {
    case QMetaType::QString: {
        QString text = v.toString();
        // The limit counts UTF-8 bytes, not characters, and is applied before the cut at the first
        // null character, so an overlong text reads as "" even if its null comes early.
        if (text.toUtf8().size() >= BufferSize)
            return {};
        const qsizetype zero = text.indexOf(QChar(0));
        if (zero >= 0)
            text.truncate(zero);
        return text;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Only the low 32 bits are kept: 31 gives "&h1F" and -1 gives "&hFFFFFFFF".
        // readSettingNumber accepts this form.
        return QStringLiteral("&h") + QString::number(quint32(v.toLongLong()), 16).toUpper();
    default:
        return {};
    }
}

bool SaveSettingString(RegistryRoot, const QString &keyPath, const QString &valueName, const QString &value)
{
    const auto s = open(keyPath);
    if (!s->isWritable())
        return false;
    // Every other spelling goes, or a later read could find a stale one first.
    const QStringList keys = s->childKeys();
    for (const QString &k : keys)
        if (k != valueName && k.compare(valueName, Qt::CaseInsensitive) == 0)
            s->remove(k);
    s->setValue(valueName, value);
    // Writes at once, so that the status below covers the file access; otherwise the write would
    // wait until after the result was returned.
    s->sync();
    return s->status() == QSettings::NoError;
}

QString configValue(const QString &valueName)
{
    return GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), valueName);
}

QString settingsFileName()
{
    return open(settingsKeyPath())->fileName();
}

QString whySettingsCannotBeSaved()
{
    const QFileInfo file(settingsFileName());
    if (file.exists()) {
        // Read and write together neither truncates nor creates.
        QFile f(file.absoluteFilePath());
        if (!f.open(QIODevice::ReadWrite))
            return f.errorString();
    }
    // A missing folder is made where the nearest one that is there stands.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    // QTemporaryFile picks an unused name and deletes the file when probe goes out of scope.
    QTemporaryFile probe(folder.absoluteFilePath() + QStringLiteral("/.settings-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    // Room for the file as it stands and a little more.
    const QByteArray room(int(std::min<qint64>(file.size(), 1 << 20)) + 4096, '\0');
    // Reset so that an error left by an earlier call is not reported as the cause. The flush is
    // part of the trial, since written bytes may still sit in a buffer when the disk is full.
    errno = 0;
    if (probe.write(room) != room.size() || !probe.flush()) {
        const int code = errno;
        return code != 0 ? qt_error_string(code) : probe.errorString();
    }
    return {};
}

} // namespace zq
