#include "filecommands.h"

#include "bands.h"
#include "compressor.h"
#include "datafile.h"
#include "defaults.h"
#include "globals.h"
#include "seams.h"
#include "strings.h"

#include <QDir>

namespace zq {

namespace {

FileCommandHooks hooks;

void run(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

const QString Untitled = QStringLiteral("Untitled");
void refuseFile(const QString &title)
{
    showMessage(LoadText(text::IncorrectFileType), title, MsgIcon::Critical);
}

// The system's text alone ("No such file or directory") does not say which file it means.
QString aboutFile(const QString &path, const QString &why)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
}

bool WriteDataFile()
{
    if (!writeContainerFile(FileName, RadioData.toByteArray()))
        return false;
    MarkSaved();
    return true;
}

bool saveUnder(const QString &preset)
{
    const QString path = fileDialogs().saveFileName(preset, QString::fromLatin1(DataFileFilter));
    if (path.isEmpty())
        return false;
    FileName = withDataFileSuffix(path);
    return WriteDataFile();
}

// Said, not passed over: the user would go on with the old image as if it were this file.
bool notRead(const QString &path, const QString &why)
{
    showMessage(aboutFile(path, why), QStringLiteral("Error"), MsgIcon::Critical);
    return false;
}

} // namespace

bool readContainerFile(const QString &path, int payloadSize, QByteArray &payload)
{
    QByteArray bytes;
    QString why;
    switch (readWholeFile(path, bytes, &why)) {
    case FileRead::Ok:
        break;
    case FileRead::TooLarge:
        refuseFile(ProductName);
        return false;
    case FileRead::Empty:
        return notRead(path, LoadText(text::FileIsEmpty));
    case FileRead::NotAFile:
        return notRead(path, LoadText(text::NotAPlainFile));
    case FileRead::Unreadable:
        return notRead(path, why);
    }
    switch (decodeContainer(bytes, payloadSize, payload)) {
    case ContainerRead::Ok:
        return true;
    case ContainerRead::NotEncoded:
        refuseFile(QStringLiteral("Error"));
        return false;
    case ContainerRead::WrongType:
        break;
    }
    refuseFile(ProductName);
    return false;
}

bool writeContainerFile(const QString &path, const QByteArray &payload)
{
    QByteArray bytes = buildContainer(payload);
    QString error;
    if (!EnCode(bytes))
        error = LoadText(text::DataNotCompressed);
    else if (writeWholeFile(path, bytes, &error))
        return true;
    showMessage(aboutFile(path, error), ProductName, MsgIcon::Exclamation);
    return false;
}

void setFileCommandHooks(FileCommandHooks h)
{
    hooks = std::move(h);
}

void NewData()
{
    if (showMessage(LoadText(text::AllDataWillBeCleared), LoadText(text::Alert), MsgIcon::Exclamation, MsgButtons::OkCancel, 2) != MsgAnswer::Ok)
        return;
    InitDefaultData();
    run(hooks.refreshAll);
}

void OpenFile()
{
    // The question must see the edits still held in the channel list's grid, and compares with
    // the last saved state: the snapshot is also taken before other commands and so says less.
    run(hooks.writeChannelList);
    if (HasUnsavedChanges()) {
        switch (showMessage(LoadText(text::SaveChangesFirst), QString(), MsgIcon::Exclamation, MsgButtons::YesNoCancel, 1)) {
        case MsgAnswer::Yes:
            if (!SaveFile())
                return;   // going on would drop the edits the user just asked to keep
            break;
        case MsgAnswer::No:
            break;
        default:
            return;
        }
    }

    const QString path = fileDialogs().openFileName(QString(), QString::fromLatin1(DataFileFilter));
    if (path.isEmpty())
        return;
    QByteArray payload;
    if (!readContainerFile(path, Image::Size, payload))
        return;
    RadioData.setBytes(0, payload);
    SaveSnapshot();
    GetModelFromData();
    SetBandLimits();
    MarkSaved();
    FileName = path;   // the next Save writes back to the file just opened
    run(hooks.refreshAll);
    run(hooks.updateCaption);
}

bool SaveFile()
{
    run(hooks.commitGridEdit);
    if (FileName == Untitled)
        return saveUnder(Untitled + QStringLiteral(".rq"));
    return WriteDataFile();
}

bool SaveFileAs()
{
    run(hooks.commitGridEdit);
    return saveUnder(FileName);
}

} // namespace zq
