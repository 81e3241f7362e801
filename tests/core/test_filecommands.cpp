// The data file and the commands New, Open, Save and Save As.
#include "core/bands.h"
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/defaults.h"
#include "core/filecommands.h"
#include "core/globals.h"
#include "core/phonebook.h"
#include "core/regions.h"
#include "core/strings.h"
#include "support/files.h"
#include "support/scripted.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace zq;

namespace {

// Runs the file commands without a user interface: answers and paths are queued in scripted
// message boxes and dialogs, the command runs, and the test then compares the globals, the
// recorded requests and the files on disk. The commands work on shared globals such as RadioData,
// ModelCode, Band and FileName, so init() rebuilds these and the temporary folder before each row.
// Hooks stand in for the main window and note their names in `calls`, which lets a test check
// their order as well. Scripts have to be queued before the command is called.
const QString Filter = QStringLiteral("rq Files (*.rq)|*.rq");

using test::encoded;
using test::readFile;
using test::writeFile;

// The generator is seeded with the code, so the same code gives the same image each time.
// openAccepts() relies on this: it builds the 0x22 image anew to compare it with what was read.
Image randomImage(quint8 code)
{
    Image image;
    QRandomGenerator gen(code);
    for (int i = 0; i < Image::Size; ++i)
        image.at(i) = quint8(gen.bounded(256));
    image.fill(0x2000, 0x1000, 0);   // long stretches, so that the file is compressed
    // Written last, since the random bytes above would otherwise decide it. OpenFile() is expected
    // to take ModelCode from the image it reads, so this byte has to hold the code the tests
    // compare with.
    image.at(addr::ModelMirror) = code;
    return image;
}

bool askedFor(const test::ScriptedFileDialogs &dialogs, const char *kind)
{
    for (const auto &a : dialogs.asked)
        if (a.kind == QLatin1String(kind))
            return true;
    return false;
}

// Makes `folder` the working folder for the fixture's life, so that a file written under a bare
// name lands there.
class WorkingFolder {
public:
    // The old folder is stored in the initialiser, before the body changes it; the destructor goes
    // back to it on each way out of the test, early returns of a failed check included.
    explicit WorkingFolder(const QString &folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }
    // A copy would put the old folder back a second time, at a moment of its own, so copying is
    // ruled out.
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString m_old;
};

// Lets writes stop at a few bytes, as on a full disk, for the fixture's life.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit drops, because its default action ends the
        // process. Once it is ignored, a write past the limit fails with EFBIG, which the code
        // under test can report like any other write error.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes first, so that no write can exceed it while the
        // signal has its old action back.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempSettings> store;
    // Replaced for each row; destroying the previous QTemporaryDir also removes its folder with
    // the files left in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Names of the hooks in the order they ran. Tests clear it just before the command they look
    // at, so that earlier steps do not count.
    QStringList calls;

    QString file(const QString &name) const { return dir->filePath(name); }

    // The optional callback runs inside the writeChannelList hook, after the name is noted. With
    // it a test can change RadioData at the very moment the real channel list would. The default
    // is an empty function, hence the check before the call.
    void installHooks(std::function<void()> writeChannelList = {})
    {
        FileCommandHooks h;
        h.commitGridEdit = [this] { calls << QStringLiteral("commitGridEdit"); };
        h.writeChannelList = [this, writeChannelList] {
            calls << QStringLiteral("writeChannelList");
            if (writeChannelList)
                writeChannelList();
        };
        h.refreshAll = [this] { calls << QStringLiteral("refreshAll"); };
        h.updateCaption = [this] { calls << QStringLiteral("updateCaption"); };
        setFileCommandHooks(h);
    }

private slots:
    // Qt Test calls this before each test function and each data row. The globals are reset first,
    // then given the state the tests start from: no file name, code 0x31, its band limits and the
    // default data. openRefuses() expects this code and name to survive a refused file.
    void init()
    {
        store = std::make_unique<test::TempSettings>();
        dir = std::make_unique<QTemporaryDir>();
        resetGlobals();
        calls.clear();
        installHooks();
        FileName = QStringLiteral("Untitled");
        ModelCode = 0x31;
        SetBandLimits();
        InitDefaultData();
    }
    // The installed hooks capture `this`, so they are taken out again after each row.
    void cleanup() { setFileCommandHooks({}); }

    void containerLayout()
    {
        const Image image = randomImage(0x31);
        const QByteArray plain = buildDataFile(image);
        // 16 header bytes plus the image of 16384 bytes make 16400. The header is six letters
        // followed by ten bytes of 0xFF, and the image follows unchanged from byte 16. This is the
        // plain form; the files that Save writes have to go through DeCode() before they look like
        // this.
        QCOMPARE(plain.size(), 16400);
        QCOMPARE(plain.left(16), QByteArray("KDVMBA") + QByteArray(10, char(0xFF)));
        QCOMPARE(plain.mid(16), image.toByteArray());
        Image back;
        QVERIFY(parseDataFile(plain, back));
        QCOMPARE(back, image);
    }

    void saveThenOpenRestoresEverything_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0x31") << 0x31;
        QTest::newRow("0x03") << 0x03;
        QTest::newRow("0x3A, a code without a band line") << 0x3A;
    }
    void saveThenOpenRestoresEverything()
    {
        QFETCH(int, code);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        const QString path = file(QStringLiteral("saved.rq"));
        RadioData = randomImage(quint8(code));
        ModelCode = quint8(code);
        FileName = path;
        QVERIFY(SaveFile());
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(!HasUnsavedChanges());
        // Copied after SaveFile(), so the later comparison is with the image as the save left it.
        const Image saved = RadioData;

        // Code, band limits, data and name are all changed before the open, so that the values
        // checked afterwards can only have come from the file. `calls` is cleared because the save
        // has already used a hook.
        ModelCode = 0x00;
        SetBandLimits();
        InitDefaultData();
        FileName = QStringLiteral("Untitled");
        calls.clear();
        dialogs.paths << path;
        OpenFile();

        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].kind, QStringLiteral("open"));
        QCOMPARE(dialogs.asked[0].preset, QString());
        QCOMPARE(dialogs.asked[0].filter, Filter);
        QVERIFY(RadioData == saved);
        QCOMPARE(ModelCode, quint8(code));
        // Worked out afresh from the code rather than read from the global, which shows that
        // OpenFile() has also renewed Band for the code it found, even for 0x3A.
        const BandLimits band = bandLimits(quint8(code));
        QCOMPARE(Band.rxMin, band.rxMin);
        QCOMPARE(Band.rxMax, band.rxMax);
        QCOMPARE(Band.txMin, band.txMin);
        QCOMPARE(Band.txMax, band.txMax);
        QCOMPARE(FileName, path);
        QVERIFY(!IsModified());
        QVERIFY(!HasUnsavedChanges());
        // The channel list is written into the image before anything is read; the views and the
        // caption follow once the new data is in place.
        QCOMPARE(calls, QStringList({"writeChannelList", "refreshAll", "updateCaption"}));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"saved.rq"});   // no temporary file left
    }

    void openAccepts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Image image = randomImage(0x22);
        QByteArray header = buildDataFile(image);
        // Replaces the ten filler bytes after the six letters. The file must still open, so a
        // reader may not insist on 0xFF there.
        header.replace(6, 10, QByteArray("0123456789"));
        QTest::newRow("header bytes 6-15 other than 0xFF") << encoded(header);
        // This row skips encoded(): the container stays as it is and a single 0 is appended as the
        // pass count, giving 16401 bytes. With no passes to undo, the decoder must hand back the
        // plain container.
        QTest::newRow("plain container with a pass count of 0") << buildDataFile(image) + QByteArray(1, 0);
    }
    void openAccepts()
    {
        QFETCH(QByteArray, bytes);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        writeFile(file(QStringLiteral("in.rq")), bytes);
        dialogs.paths << file(QStringLiteral("in.rq"));
        OpenFile();
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(RadioData == randomImage(0x22));
        // init() set 0x31, so 0x22 can only have come from the file.
        QCOMPARE(ModelCode, quint8(0x22));
    }

    // The expected title tells two kinds of refusal apart. Input that decodes to something other
    // than a data file, like the 16399 and 16401 byte containers, is refused under "ZQ-731", and
    // so is a file one byte over MaxFileSize. Input that is cut off or cannot be decoded is
    // refused under "Error".
    void openRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");   // empty: ends without a message
        const QByteArray plain = buildDataFile(randomImage(0x31));
        QTest::newRow("phone-book file") << encoded(buildContainer(QByteArray(1664, 0))) << "ZQ-731";
        QTest::newRow("one byte short") << encoded(plain.left(16399)) << "ZQ-731";
        QTest::newRow("one byte too many") << encoded(plain + "x") << "ZQ-731";
        QTest::newRow("magic in lower case") << encoded(QByteArray(plain).replace(0, 6, "kdvmba")) << "ZQ-731";
        QTest::newRow("does not decode") << QByteArray::fromHex("0000050000000980" "01") << "Error";
        QTest::newRow("a single byte") << QByteArray(1, 1) << "Error";
        QTest::newRow("truncated file") << encoded(plain).left(300) << "Error";
        QTest::newRow("larger than 1 MiB") << QByteArray(MaxFileSize + 1, 0) << "ZQ-731";
    }
    void openRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        // The changed byte makes the image differ from the default data, so a refused open that
        // reset the data would be noticed. Taking the snapshot and marking the state as saved
        // keeps the save-first question away, so the only box shown is the refusal.
        RadioData.at(0x3000) = 0x42;
        SaveSnapshot();
        MarkSaved();
        const Image before = RadioData;
        writeFile(file(QStringLiteral("bad.rq")), bytes);
        dialogs.paths << file(QStringLiteral("bad.rq"));
        calls.clear();
        OpenFile();

        test::verifyRefusal(boxes, title);
        // A failed check inside a helper returns from the helper only; without this test the
        // function would go on after the failure.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(RadioData == before);
        QVERIFY(RadioDataBak == before);
        QCOMPARE(ModelCode, quint8(0x31));
        QCOMPARE(FileName, QStringLiteral("Untitled"));
        // The list is written before the dialog, so that hook has run. No refresh and no new
        // caption may follow, since nothing was loaded.
        QCOMPARE(calls, QStringList{"writeChannelList"});
    }

    // A file Open cannot read is named with the reason; only a cancelled dialog says nothing.
    void openSaysWhyItReadNothing_data()
    {
        test::addUnreadFileRows();
        QTest::newRow("dialog cancelled: silent") << "cancelled";
    }
    void openSaysWhyItReadNothing()
    {
        QFETCH(QString, kind);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        RadioData.at(0x3000) = 0x42;
        SaveSnapshot();
        MarkSaved();
        const Image before = RadioData;
        // The cancelled row makes no file and passes on the path of a default UnreadFile. For the
        // other kinds an empty `why` means that the file could not be made unreadable here, for
        // instance when running as root, and the row is skipped.
        const test::UnreadFile chosen = kind == u"cancelled" ? test::UnreadFile{} : test::makeUnreadFile(dir->path(), kind);
        if (kind != u"cancelled" && chosen.why.isEmpty())
            QSKIP("running with rights that ignore file permissions");
        dialogs.paths << chosen.path;
        calls.clear();
        OpenFile();
        if (kind == u"cancelled")
            QVERIFY(boxes.shown.isEmpty());
        else
            test::verifyNotRead(boxes, chosen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(RadioData == before);
        QVERIFY(RadioDataBak == before);
        QCOMPARE(FileName, QStringLiteral("Untitled"));
        QCOMPARE(calls, QStringList{"writeChannelList"});
    }

    void saveFirstQuestion_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("target");      // FileName: "Untitled", "file" or "folder" (cannot be written)
        QTest::addColumn<int>("answer");          // MsgAnswer
        QTest::addColumn<QString>("savePath");    // what the save dialog returns
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("opens");
        // The column holds plain ints, so the enum values are converted here and turned back with
        // MsgAnswer(answer) in the test.
        const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No), cancel = int(MsgAnswer::Cancel);
        QTest::newRow("nothing unsaved: no question") << false << "file" << yes << "" << false << true;
        QTest::newRow("Cancel ends Open") << true << "file" << cancel << "" << false << false;
        QTest::newRow("No opens without saving") << true << "file" << no << "" << false << true;
        QTest::newRow("Yes saves to the current file, then opens") << true << "file" << yes << "" << true << true;
        QTest::newRow("Yes on Untitled asks for a name first") << true << "Untitled" << yes << "named.rq" << true << true;
        QTest::newRow("Yes, save dialog cancelled: Open stops") << true << "Untitled" << yes << "" << false << false;
        QTest::newRow("Yes, the save fails: Open stops") << true << "folder" << yes << "" << false << false;
    }
    void saveFirstQuestion()
    {
        QFETCH(bool, edited);
        QFETCH(QString, target);
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(bool, saved);
        QFETCH(bool, opens);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        // A save under the bare name "Untitled" would land in the working folder. Pointing that at
        // the test's folder makes such a stray file show up in the listing at the end.
        const WorkingFolder here(dir->path());
        QStringList callsAtQuestion;
        // Keeps the hooks that had run when the first box appeared. The list is no longer empty
        // after that, so a second box, such as the error of a failed save, does not overwrite it.
        boxes.onShow = [&](const MessageRequest &) {
            if (callsAtQuestion.isEmpty())
                callsAtQuestion = calls;
        };
        boxes.answer(MsgAnswer(answer));
        // The edit sits in the channel list's grid until the list is written into the image.
        installHooks([edited] {
            // RadioData is still unedited when OpenFile() starts. The change arrives through the
            // hook, so the question comes only if the hook is called before the check for unsaved
            // changes.
            if (edited)
                RadioData.at(0x2000) = 0x04;
        });
        if (target == u"file") {
            FileName = file(QStringLiteral("current.rq"));
        } else if (target == u"folder") {
            FileName = file(QStringLiteral("folder"));
            // A folder already stands at the target, so the save has to fail there.
            QVERIFY(QDir().mkdir(FileName));
        }
        // Paths are handed out in the order they are queued: the name for the save dialog comes
        // first, then the one for the open dialog. An empty path cancels.
        if (target == u"Untitled")
            dialogs.paths << (savePath.isEmpty() ? savePath : file(savePath));
        // With the open dialog cancelled no file replaces RadioData, so the checks below can still
        // find the edit and the unsaved state.
        dialogs.paths << QString();   // the open dialog, cancelled

        OpenFile();

        if (edited) {
            QVERIFY(!boxes.shown.isEmpty());
            const MessageRequest &q = boxes.shown[0];
            QCOMPARE(q.text, LoadText(text::SaveChangesFirst));
            QCOMPARE(q.title, QString());
            QCOMPARE(q.icon, MsgIcon::Exclamation);
            QCOMPARE(q.buttons, MsgButtons::YesNoCancel);
            QCOMPARE(q.defaultButton, 1);
            QCOMPARE(callsAtQuestion, QStringList{"writeChannelList"});
        } else {
            QVERIFY(boxes.shown.isEmpty());
        }
        if (target == u"Untitled" && answer == int(MsgAnswer::Yes)) {
            // value(0) gives an empty entry when no dialog was shown, so a missing dialog fails
            // the comparison instead of reading past the list.
            QCOMPARE(dialogs.asked.value(0).kind, QStringLiteral("save"));
            QCOMPARE(dialogs.asked.value(0).preset, QStringLiteral("Untitled.rq"));
        }
        if (target == u"folder")
            QCOMPARE(boxes.shown.size(), 2);   // the question, then the save's error
        // The save wrote its own target and nothing else; a cancelled or failed one wrote nothing,
        // neither under the offered name nor beside the folder it could not write.
        const QStringList written = saved ? QStringList{savePath.isEmpty() ? QStringLiteral("current.rq") : savePath} : QStringList{};
        // Hidden and system entries are included so that a leftover temporary file would count
        // too. The "folder" target is a directory and is not listed, so that row expects an empty
        // list.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System), written);
        // Only a successful save clears the state. After the answer No, the open dialog is reached
        // but cancelled, and the edit still counts as unsaved.
        QCOMPARE(HasUnsavedChanges(), edited && !saved);
        QCOMPARE(askedFor(dialogs, "open"), opens);
        if (edited)
            QCOMPARE(RadioData.at(0x2000), quint8(0x04));   // nothing lost, whatever the answer
    }

    void questionSeesEditsBehindTheSnapshot()
    {
        // A command before Open may have taken the snapshot of an edited image; the question
        // still has to come, because the edit was never saved.
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        RadioData.at(0x2000) = 0x04;
        SaveSnapshot();
        // The image equals the snapshot at this point, so IsModified() alone would let the open go
        // ahead without asking.
        QVERIFY(!IsModified());
        OpenFile();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, LoadText(text::SaveChangesFirst));
    }

    void hooksMayBeUnset()
    {
        // Takes out the hooks from init(). Calling an empty std::function throws, so each command
        // has to check a hook before using it; Open, Save and New are run in turn to show that
        // they do.
        setFileCommandHooks({});
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        const QString path = file(QStringLiteral("plain.rq"));
        writeFile(path, encoded(buildDataFile(randomImage(0x30))));
        dialogs.paths << path;
        OpenFile();
        QCOMPARE(ModelCode, quint8(0x30));
        // The open has set FileName to plain.rq, so this save needs no dialog and no path is
        // queued for it.
        QVERIFY(SaveFile());
        boxes.answer(MsgAnswer::Ok);
        NewData();
        QVERIFY(!HasUnsavedChanges());
    }

    void newData_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("OK clears") << int(MsgAnswer::Ok) << true;
        QTest::newRow("Cancel keeps") << int(MsgAnswer::Cancel) << false;
    }
    void newData()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        test::ScriptedMessageBoxes boxes;
        // The default image as init() left it. New has to arrive at the same bytes for the
        // unchanged code 0x31.
        const Image fresh = RadioData;
        RadioData = randomImage(0x31);
        const Image edited = RadioData;
        FileName = file(QStringLiteral("kept.rq"));
        boxes.answer(MsgAnswer(answer));
        NewData();
        QCOMPARE(boxes.shown.size(), 1);
        const MessageRequest &q = boxes.shown[0];
        QCOMPARE(q.text, LoadText(text::AllDataWillBeCleared));
        QCOMPARE(q.title, LoadText(text::Alert));
        QCOMPARE(q.icon, MsgIcon::Exclamation);
        QCOMPARE(q.buttons, MsgButtons::OkCancel);
        // The second button, Cancel, is the default, so that pressing Enter by habit does not
        // clear the data. The save-first question has its first button as default instead.
        QCOMPARE(q.defaultButton, 2);
        QVERIFY(RadioData == (cleared ? fresh : edited));
        QCOMPARE(calls, cleared ? QStringList{"refreshAll"} : QStringList{});
        QCOMPARE(HasUnsavedChanges(), !cleared);
        // New clears the data but keeps the file name, so the next Save writes over that file
        // without asking for a name.
        QCOMPARE(FileName, file(QStringLiteral("kept.rq")));
        QCOMPARE(ModelCode, quint8(0x31));
    }

    void newThenSaveWritesTheCurrentFile()
    {
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        FileName = file(QStringLiteral("chosen.rq"));
        RadioData = randomImage(0x31);
        boxes.answer(MsgAnswer::Ok);
        NewData();
        QVERIFY(SaveFile());
        QVERIFY(dialogs.asked.isEmpty());
        QByteArray bytes = readFile(FileName);
        QVERIFY(DeCode(bytes));
        Image back;
        QVERIFY(parseDataFile(bytes, back));
        // The default data is built again before comparing, so the file is measured against a
        // fresh default image and not against whatever New and Save left in RadioData.
        InitDefaultData();
        QVERIFY(back == RadioData);
    }

    void saveDialogs_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("current");    // FileName before
        QTest::addColumn<QString>("chosen");     // the dialog's answer; "" cancels
        QTest::addColumn<QString>("preset");     // "" when no dialog is expected
        QTest::addColumn<QString>("after");      // FileName after
        QTest::newRow("Save, Untitled: dialog") << false << "Untitled" << "a.rq" << "Untitled.rq" << "a.rq";
        QTest::newRow("Save, Untitled, cancelled") << false << "Untitled" << "" << "Untitled.rq" << "Untitled";
        QTest::newRow("Save, named: no dialog") << false << "b.rq" << "" << "" << "b.rq";
        QTest::newRow("Save As, a name without extension gets .rq") << true << "Untitled" << "c" << "Untitled" << "c.rq";
        QTest::newRow("Save, a name without extension gets .rq") << false << "Untitled" << "mychannels" << "Untitled.rq" << "mychannels.rq";
        // The dot belongs to the folder, so the extension has to be looked for in the last part of
        // the path only.
        QTest::newRow("Save, a name without extension in a folder with a dot gets .rq")
            << false << "Untitled" << "radio.backups/mychannels" << "Untitled.rq" << "radio.backups/mychannels.rq";
        QTest::newRow("Save As, another extension is kept") << true << "b.rq" << "d.bin" << "b.rq" << "d.bin";
        QTest::newRow("Save As, named") << true << "b.rq" << "d.rq" << "b.rq" << "d.rq";
        QTest::newRow("Save As, cancelled") << true << "b.rq" << "" << "b.rq" << "b.rq";
    }
    void saveDialogs()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, current);
        QFETCH(QString, chosen);
        QFETCH(QString, preset);
        QFETCH(QString, after);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        // "Untitled", "Untitled.rq" and the empty string stay as they are, since the commands
        // offer or keep them bare; any other name becomes a full path in the test's folder. A
        // cancelled dialog therefore still gets an empty string.
        const auto path = [this](const QString &name) {
            return name.startsWith(u"Untitled") || name.isEmpty() ? name : file(name);
        };
        FileName = current == u"Untitled" ? current : path(current);
        dialogs.paths << path(chosen);
        if (chosen.contains(u'/'))
            QVERIFY(QDir().mkpath(QFileInfo(path(chosen)).path()));
        RadioData.at(0x2000) = 0x04;

        const bool written = saveAs ? SaveFileAs() : SaveFile();

        // An open cell edit is committed before anything else, even when the dialog is then
        // cancelled.
        QCOMPARE(calls.value(0), QStringLiteral("commitGridEdit"));
        if (preset.isEmpty()) {
            QVERIFY(dialogs.asked.isEmpty());
        } else {
            QCOMPARE(dialogs.asked.size(), 1);
            QCOMPARE(dialogs.asked[0].kind, QStringLiteral("save"));
            QCOMPARE(dialogs.asked[0].preset, path(preset));
            QCOMPARE(dialogs.asked[0].filter, Filter);
        }
        QCOMPARE(FileName, path(after));
        // Two cases write nothing: Save on "Untitled" with the dialog cancelled, where the name
        // stays "Untitled", and Save As cancelled, where `after` is b.rq but `chosen` is empty.
        // Plain Save on b.rq also has an empty `chosen`, yet it writes, which is why saveAs is
        // part of the condition.
        QCOMPARE(written, after != u"Untitled" && !(saveAs && chosen.isEmpty()));
        QCOMPARE(HasUnsavedChanges(), !written);
        QVERIFY(boxes.shown.isEmpty());
        if (written) {
            QByteArray bytes = readFile(FileName);
            QVERIFY(DeCode(bytes));
            QCOMPARE(bytes, buildDataFile(RadioData));
        }
        QStringList files;   // below the test's folder, subfolders included
        for (QDirIterator it(dir->path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(dir->path()).relativeFilePath(it.next());
        QCOMPARE(files, written ? QStringList{after} : QStringList{});
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");   // the error the system describes, where it is certain
        // No user can write into it, root included (whom folder permissions do not stop).
        QTest::newRow("file in place of the folder") << "not a folder" << ENOTDIR;
        QTest::newRow("disk full") << "full" << EFBIG;
        QTest::newRow("a folder of that name") << "folder" << 0;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, how);
        QFETCH(int, code);
        test::ScriptedMessageBoxes boxes;
        const QString folder = file(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        // The old file is the one at the target, except where the target's folder is that file.
        const QString oldFile = folder + QStringLiteral("/old.rq");
        // "folder" aims at an existing directory, "not a folder" at a path that runs through the
        // regular file old.rq, and "full" at old.rq itself, which must survive the broken write.
        const QString target = how == u"folder"         ? folder + QStringLiteral("/sub")
                               : how == u"not a folder" ? oldFile + QStringLiteral("/new.rq")
                                                        : oldFile;
        if (how == u"folder")
            QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        else
            writeFile(oldFile, "the old file");
        RadioData = randomImage(0x31);
        FileName = target;
        bool written = false;
        if (how == u"full") {
            // The limit lasts for this block only, so the checks and the test log can write again.
            // 100 bytes is far below what the random part of the image needs even when compressed,
            // so the write is sure to break off.
            FileSizeLimit limit(100);
            written = SaveFile();
        } else {
            written = SaveFile();
        }

        QVERIFY(!written);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.startsWith(target + QStringLiteral(": ")));
        // More than the path and ": " has to be there, so a reason is given even in the row that
        // does not fix which one.
        QVERIFY(boxes.shown[0].text.size() > target.size() + 2);
        if (code != 0)
            QCOMPARE(boxes.shown[0].text, QStringLiteral("%1: %2").arg(target, qt_error_string(code)));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(boxes.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(FileName, target);
        QVERIFY(HasUnsavedChanges());
        if (how == u"folder") {
            QVERIFY(QFileInfo(target + QStringLiteral("/inside")).isDir());
            QCOMPARE(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"inside"});
        } else {
            QCOMPARE(readFile(oldFile), QByteArray("the old file"));
        }
        // One entry is expected in each row: old.rq, or the directory "sub".
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);   // no temporary left
    }

    // Both writers of the container name the file a failed write meant, before the system's text.
    void failedWriteNamesTheFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("data file: Save") << "save";
        QTest::newRow("data file: Save As") << "save as";
        QTest::newRow("phone-book export") << "export";
    }
    void failedWriteNamesTheFile()
    {
        QFETCH(QString, writer);
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs dialogs;
        const QString old = file(QStringLiteral("old.rq"));
        writeFile(old, "the old file");
        // The parent folder does not exist, so the system reports ENOENT for each of the three
        // writers.
        const QString target = file(QStringLiteral("no such folder/new.file"));
        // Starts as true, so that the check below passes only if the writer really returned false.
        bool written = true;
        if (writer == u"save") {
            FileName = target;
            written = SaveFile();
        } else if (writer == u"save as") {
            // The current file and the chosen target differ here, so the message shows which of
            // them is named: it has to be the target.
            FileName = old;
            dialogs.paths << target;
            written = SaveFileAs();
        } else {
            NoteFileName = target;
            // The export writes NoteBuffer rather than RadioData, so the buffer is filled from the
            // image first.
            NoteBuffer = commNote(RadioData);
            written = WriteNoteFile();
        }

        QVERIFY(!written);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("%1: %2").arg(target, qt_error_string(ENOENT)));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(boxes.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(readFile(old), QByteArray("the old file"));
        // Only old.rq remains: the missing folder was not created and no temporary file was left.
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"old.rq"});
    }
};

// Starts the tests with a QCoreApplication, without a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "test_filecommands.moc"
