#pragma once
// Test stand-ins for what the program asks of the user, and a private settings folder.

#include "core/seams.h"

#include <QList>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace zq::test {

// Answers message boxes from a queue and records every request it was shown.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    ScriptedMessageBoxes() { setMessageBoxes(this); }
    ~ScriptedMessageBoxes() override { setMessageBoxes(nullptr); }

    void answer(MsgAnswer a) { answers.append(a); }
    MsgAnswer show(const MessageRequest &r) override
    {
        shown.append(r);
        if (onShow)
            onShow(r);
        if (answers.isEmpty())
            return r.buttons == MsgButtons::YesNo ? MsgAnswer::No
                 : r.buttons == MsgButtons::Ok    ? MsgAnswer::Ok
                                                  : MsgAnswer::Cancel;
        return answers.takeFirst();
    }

    QList<MsgAnswer> answers;
    QList<MessageRequest> shown;
    std::function<void(const MessageRequest &)> onShow;
};

// Answers file dialogs from a queue of paths ("" = cancelled) and records the presets.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs() { setFileDialogs(this); }
    ~ScriptedFileDialogs() override { setFileDialogs(nullptr); }

    QString openFileName(const QString &preset, const QString &filter) override
    {
        asked.append({QStringLiteral("open"), preset, filter});
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString saveFileName(const QString &preset, const QString &filter) override
    {
        asked.append({QStringLiteral("save"), preset, filter});
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }

    struct Asked {
        QString kind, preset, filter;
    };
    QStringList paths;
    QList<Asked> asked;
};

// Points the INI settings store at a fresh temporary folder for the fixture's life; at its end
// the store goes back to where it pointed before (an enclosing fixture's folder, if any).
class TempSettings {
public:
    TempSettings() : previous(current())
    {
        point(dir.path());
    }
    ~TempSettings()
    {
        if (!previous.isEmpty())
            point(previous);
    }
    TempSettings(const TempSettings &) = delete;
    TempSettings &operator=(const TempSettings &) = delete;
    QString path() const { return dir.path(); }

private:
    static QString &current()
    {
        static QString path;
        return path;
    }
    static void point(const QString &path)
    {
        current() = path;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

    QTemporaryDir dir;
    QString previous;
};

} // namespace zq::test
