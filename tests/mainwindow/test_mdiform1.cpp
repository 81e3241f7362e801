// The main window: start-up and shut-down, the preparation of every command, views, the
// language switch, the navigation tree, the exit question and the hidden gesture.
#include "forms/fakes.h"
#include "forms/modal.h"

#include "core/bands.h"
#include "core/regions.h"
#include "core/registry.h"
#include "core/strings.h"
#include "core/tones.h"
#include "mainwindow/frmtreeview.h"
#include "mainwindow/helpwindow.h"
#include "mainwindow/mainbar.h"
#include "mainwindow/mdiform1.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

using namespace zq;

namespace {

// The path that stored() and store() share, and under which the window reads its settings at
// start-up and writes them at shut-down.
const QString Key = settingsKeyPath();

// Reads a setting back from the store. exitQuestion takes an empty result to mean that shut-down
// has not written it.
QString stored(const char *name)
{
    return GetSettingString(RegistryRoot::LocalMachine, Key, QLatin1String(name));
}

// Must run before the window is constructed, because the constructor is what reads the model and
// the language.
void store(const char *name, const QString &value)
{
    SaveSettingString(RegistryRoot::LocalMachine, Key, QLatin1String(name), value);
}

// A clean store, scripted user, fake channel list and fake settings dialogs.
struct Fixture {
    // Declared first, so the temporary store is in place before the other members and outlives
    // them.
    test::TempSettings settings;
    test::ScriptedMessageBoxes boxes;
    test::ScriptedFileDialogs files;
    QStringList log;
    // Borrowed: the plugin table owns the list, so this pointer is valid only until clearPlugins()
    // runs.
    test::FakeChannelList *list = nullptr;

    // The model, the image, the open forms and the plugins are globals that would carry over from
    // the test before, so they are reset here. A Fixture has to exist before its MDIForm1, because
    // the window already calls the channel list while it is being constructed.
    Fixture()
    {
        resetGlobals();
        test::clearPlugins();
        auto l = std::make_unique<test::FakeChannelList>(&log);
        list = l.get();
        plugins().channelList = std::move(l);
        // Each settings dialog is replaced by a fake that writes its name to the log, so that
        // commands run through without a dialog waiting for the user.
        for (const QString &name : test::settingsDialogNames())
            plugins().dialogs.insert(name, test::fakeDialog(name, &log));
    }
    // The fakes hold a pointer to this fixture's log, so they must be gone before the log is.
    ~Fixture() { test::clearPlugins(); }

    // The snapshot made to differ from the image, so that a command's snapshot shows.
    void startCommand()
    {
        // Drops what start-up logged, so that the log holds the command's calls alone.
        log.clear();
        // Inverting the byte makes it differ whatever its value is. The cast is needed because ~
        // works on an int. If the two images are equal after a command, the command took a
        // snapshot.
        RadioDataBak.at(0x3FFF) = quint8(~RadioData.at(0x3FFF));
    }
};

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *i : items)
        out << QString::fromUtf8(i);
    return out;
}

// A tool that is not found counts as unchecked, so an expected false says nothing about whether
// the tool exists.
bool checked(MDIForm1 &w, const char *band, const char *key)
{
    QAction *a = w.mainBar()->tool(QLatin1String(band), QLatin1String(key));
    return a && a->isChecked();
}

// Lets queued events run before the checks. More than one round gives events that were posted by
// earlier events their turn too.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Takes the user's path through the tree, a real mouse click, whereas selectNode() changes the
// selection without running a command. The window must be shown first, so that the item has a
// place on the screen.
void clickNode(MDIForm1 &w, const char *key)
{
    QTreeWidget *tree = w.treeView()->tree();
    QTreeWidgetItem *item = w.treeView()->item(QLatin1String(key));
    QVERIFY(item);
    // Item views receive mouse events in their viewport, and visualItemRect() uses the viewport's
    // coordinates, so the click must go there and not to the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    settle();
}

// Needed by tests that click, compare positions or ask isVisible(), which is false for every child
// of a window that is not shown.
void showAndWait(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

// Each test makes a Fixture, stores settings if it needs any, and only then constructs the window.
// It runs commands through MainBar_ToolClick, the menu actions or the mouse, and checks the shared
// log, the globals and the recorded message boxes. Answers, file paths and modal handlers must be
// set up before the command, because the command uses them before it returns.
class TestMDIForm1 : public QObject {
    Q_OBJECT
private slots:
    // Starts on an empty store, so the values checked here are the defaults.
    void freshStart()
    {
        Fixture f;
        MDIForm1 w;
        QCOMPARE(int(ModelCode), 0x31);
        QCOMPARE(int(Language), 0);
        QCOMPARE(ComPort, 1);
        // The channel list is the one form open after start-up; miCloseAll brings the count to 0.
        QCOMPARE(int(OpenForms), 1);
        // One bit for each view: 1 for the tree, 2 for the tool bar and 4 for the status strip, so
        // 7 means that all three are shown.
        QCOMPARE(int(ViewFlags), 7);
        QCOMPARE(ToneList.size(), ToneCount);
        QCOMPARE(ToneList[0], QStringLiteral("None"));
        QCOMPARE(ChannelGridRows, 204);
        QCOMPARE(ChannelGridCols, 11);
        QCOMPARE(FileName, QStringLiteral("Untitled"));
        QCOMPARE(NoteFileName, QStringLiteral("new"));
        QCOMPARE(AppPath, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(int(RadioData.at(addr::ModelMirror)), 0x31);
        // Start-up ends with the snapshot equal to the image. Otherwise a window closed untouched
        // would ask about saving.
        QVERIFY(RadioData == RadioDataBak);
        QVERIFY(!HasUnsavedChanges());
        QCOMPARE(Band.rxMax, bandLimits(0x31).rxMax);
        QCOMPARE(w.windowTitle(), GetCaption());
        QVERIFY(w.windowTitle().contains(QStringLiteral("489.995")));

        QVERIFY(!w.panelText(1).isEmpty());
        QVERIFY(!w.panelText(2).isEmpty());
        QCOMPARE(w.panelText(3), QStringLiteral("COM1"));
        QCOMPARE(w.panelText(4), QStringLiteral("ZQ-731"));
        for (const char *name : {"MainBar", "PicClone", "MSBar", "PrgClone", "Tree0"})
            QVERIFY2(w.findChild<QObject *>(QLatin1String(name)), name);

        QVERIFY(checked(w, "miView", "miTreeView"));
        QVERIFY(checked(w, "miView", "miToolBar"));
        QVERIFY(checked(w, "miView", "miStatusBar"));
        QVERIFY(checked(w, "miLanguage", "miEnglish"));
        QVERIFY(!checked(w, "miLanguage", "miChinese"));
        QVERIFY(w.mainBar()->isBandVisible(QStringLiteral("ToolBar")));
        QVERIFY(w.mainBar()->isBandVisible(QStringLiteral("BandTree")));
        // The status strip is a widget of its own, so the layout's band named "StatusBar" stays
        // hidden even while the strip is on.
        QVERIFY(!w.mainBar()->isBandVisible(QStringLiteral("StatusBar")));
        // The window has not been shown, so isVisible() would be false. isVisibleTo() tells
        // whether the strip would appear along with the window.
        QVERIFY(w.statusStrip()->isVisibleTo(&w));
        QCOMPARE(w.mainBar()->menu(QStringLiteral("miFile"))->title(), QStringLiteral("&File"));
        QCOMPARE(w.mainBar()->dock(QStringLiteral("BandTree"))->widget(), w.treeView());
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));

        // RefreshAll refreshes the list, start-up refreshes it once more, then shows it.
        QCOMPARE(f.log, list({"refresh", "refresh", "show"}));
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(mainWindow(), static_cast<MainWindowHost *>(&w));
    }

    // The status strip's date and time follow the clock as it moves, forward or back.
    void statusClockFollows_data()
    {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        const auto at = [](int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); };
        QTest::newRow("the minute turns") << at(2024, 2, 28, 10, 15, 30) << at(2024, 2, 28, 10, 16, 5);
        QTest::newRow("midnight turns the date") << at(2024, 2, 29, 23, 59, 10) << at(2024, 3, 1, 0, 0, 2);
        // Here the new time is earlier than the old one, so a strip that redraws only when the
        // clock moves on would fail.
        QTest::newRow("the clock is set back") << at(2025, 1, 1, 8, 0, 0) << at(2024, 12, 31, 22, 45, 0);
    }
    void statusClockFollows()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        Fixture f;
        QDateTime now = before;
        // The clock reads the local variable by reference, so assigning to "now" moves the time
        // that the window sees.
        setStatusClock([&now] { return now; });
        // Puts the normal clock back however the test ends, even when a failed check returns
        // early. The lambda would otherwise outlive the variable it refers to.
        const auto restore = qScopeGuard([] { setStatusClock({}); });
        const QLocale locale;   // the status strip's
        MDIForm1 w;
        QCOMPARE(w.panelText(1), locale.toString(before.date(), QLocale::ShortFormat));
        QCOMPARE(w.panelText(2), locale.toString(before.time(), QLocale::ShortFormat));
        now = after;
        // The window notices the change by itself while events run, so the test waits for up to
        // ten seconds. It waits on the time because that differs in each row, while the date stays
        // the same in the first and would match at once.
        QTRY_COMPARE_WITH_TIMEOUT(w.panelText(2), locale.toString(after.time(), QLocale::ShortFormat), 10000);
        // No second wait: the date has to be right as soon as the new time shows.
        QCOMPARE(w.panelText(1), locale.toString(after.date(), QLocale::ShortFormat));
    }

    void startWithStoredValues_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lang");
        QTest::newRow("57 and Chinese") << "57" << "1" << 0x39 << 1;
        QTest::newRow("numeric model") << "&h30" << "0" << 0x30 << 0;
        // Each bad value falls back separately, the model to 0x31 and the language to English.
        QTest::newRow("bad model and language") << "300" << "7" << 0x31 << 0;
        // Letters read as 0, which is a valid model and also English, so this row is no fallback
        // for the model.
        QTest::newRow("letters") << "abc" << "x" << 0x00 << 0;
    }
    void startWithStoredValues()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        QFETCH(int, code);
        QFETCH(int, lang);
        Fixture f;
        store("Model", model);
        store("Language", language);
        MDIForm1 w;
        QCOMPARE(int(ModelCode), code);
        QCOMPARE(int(Language), lang);
        // The model is kept in the image as well as in ModelCode, and start-up has to set both to
        // the same code.
        QCOMPARE(int(RadioData.at(addr::ModelMirror)), code);
        QCOMPARE(Band.txMin, bandLimits(quint8(code)).txMin);
        QCOMPARE(w.windowTitle(), GetCaption());
        QCOMPARE(ToneList[0], LoadText(text::None));
        QCOMPARE(w.mainBar()->menu(QStringLiteral("miFile"))->title(),
                 lang ? QStringLiteral("文件(&F)") : QStringLiteral("&File"));
        QCOMPARE(checked(w, "miLanguage", "miChinese"), lang == 1);
        // The first child of the root is "Item1", the channel information node.
        QCOMPARE(w.treeView()->tree()->topLevelItem(0)->child(0)->text(0), LoadText(text::ChInformation));
    }

    // Every menu as the user reads it, in either language: its title first, then its commands;
    // an access key chooses one entry in its menu, or in the menu bar for a title.
    void menusAsRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QStringList>>("menus");
        QTest::newRow("English") << "0"
                                 << QList<QStringList>{
                                        {"&File", "&New", "&Open...", "&Save", "Save &As...", "E&xit"},
                                        {"&Program", "&Read from Radio...", "&Write to Radio...", "Read &Embedded Message",
                                         "Communication &Port...", "&Model Information...", "&Factory Channels"},
                                        {"&Edit", "&Channel Information", "Channel &Edit...", "&Function Setup...",
                                         "&Scan...", "E&mergency...", "&Key Lock...", "Communication &Note...", "&DTMF...",
                                         "&2Tone...", "&5Tone..."},
                                        {"&View", "&Navigation Tree", "&Tool Bar", "&Status Bar"},
                                        {"&Language", "&Chinese", "&English"},
                                        {"&Window", "&Cascade", "Tile &Horizontally", "Tile &Vertically", "&Arrange Icons",
                                         "C&lose All"},
                                        {"&Help", "&Help Topics", "&About ZQ-731..."}};
        QTest::newRow("Chinese") << "1"
                                 << QList<QStringList>{
                                        {"文件(&F)", "新建(&N)", "打开(&O)...", "保存(&S)", "另存为(&A)...", "退出(&X)"},
                                        {"编程(&P)", "从对讲机读取(&R)...", "写入对讲机(&W)...", "读取嵌入信息(&E)",
                                         "通信端口(&P)...", "机型信息(&M)...", "出厂信道(&F)"},
                                        {"编辑(&E)", "信道信息(&C)", "信道编辑(&E)...", "整机功能设置(&F)...",
                                         "信道扫描(&S)...", "紧急报警(&M)...", "按键锁定(&K)...", "通信簿(&N)...",
                                         "&DTMF...", "&2Tone...", "&5Tone..."},
                                        {"查看(&V)", "导航树(&N)", "工具栏(&T)", "状态栏(&S)"},
                                        {"语言(&L)", "中文(&C)", "英文(&E)"},
                                        {"窗口(&W)", "层叠(&C)", "水平平铺(&H)", "垂直平铺(&V)", "排列图标(&A)",
                                         "全部关闭(&L)"},
                                        {"帮助(&H)", "帮助主题(&H)", "关于 ZQ-731(&A)..."}};
    }
    void menusAsRead()
    {
        QFETCH(QString, language);
        QFETCH(QList<QStringList>, menus);
        Fixture f;
        store("Language", language);
        MDIForm1 w;
        QList<QStringList> shown;
        QStringList titles;
        // Reads the menus from the real menu bar instead of the layout file, so order, captions
        // and nesting are checked as they are built.
        for (QAction *title : w.menuBar()->actions()) {
            QStringList menu{title->text()};
            for (QAction *entry : title->menu()->actions())
                if (!entry->isSeparator())
                    menu << entry->text();
            shown << menu;
            titles << title->text();
        }
        QCOMPARE(shown, menus);

        // The key after a lone "&", upper case; "&&" shows an "&".
        const auto accessKey = [](QString caption) {
            // The doubled "&" goes first, or its first half would be taken for an access key mark.
            caption.replace(QStringLiteral("&&"), QString());
            const qsizetype at = caption.indexOf(QLatin1Char('&'));
            // "Save &As..." has its mark at 5 and gives "A". Without a mark, or with one as the
            // last character, the result is a null QChar, which the loop below reports.
            return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
        };
        // Titles compete with each other in the menu bar, and entries only within their own menu.
        // The titles therefore form one group, and mid(1) drops the title from each menu's group.
        QList<QStringList> keyed{titles};
        for (const QStringList &menu : shown)
            keyed << menu.mid(1);
        for (const QStringList &entries : keyed) {
            // Maps each key to the caption that took it first, so that a clash can name both
            // captions. Keys are compared in upper case, so "&s" and "&S" would clash.
            QMap<QChar, QString> taken;
            for (const QString &caption : entries) {
                const QChar key = accessKey(caption);
                QVERIFY2(!key.isNull(), qPrintable(caption + QStringLiteral(" has no access key")));
                QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("%1 and %2 share %3").arg(taken.value(key), caption, key)));
                taken.insert(key, caption);
            }
        }
    }

    void shutDownWritesModelAndLanguage()
    {
        Fixture f;
        {
            MDIForm1 w;
            // Set directly in the globals, without touching the image, so nothing counts as
            // unsaved and closing asks no question.
            ModelCode = 0x35;
            Language = 1;
            QVERIFY(w.close());
            QVERIFY(f.boxes.shown.isEmpty());
        }
        // The code is written as decimal text: 0x35 is 3 * 16 + 5 = 53. This is the form that
        // start-up reads.
        QCOMPARE(stored("Model"), QStringLiteral("53"));
        QCOMPARE(stored("Language"), QStringLiteral("1"));
        // Opens the settings file past the helper functions to see the name as stored: lower case,
        // although it is asked for as "Language".
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SoftWare/ "), QStringLiteral("ZQ-731"));
        QVERIFY(raw.childKeys().contains(QStringLiteral("language")));
        // The next start restores both.
        MDIForm1 again;
        QCOMPARE(int(ModelCode), 0x35);
        QCOMPARE(int(Language), 1);
    }

    // Settings that cannot be kept are told once, naming the file and why, and the window still
    // closes: a folder where the file should be, and a file where its folder should be.
    void shutDownThatCannotWriteTheSettingsSaysSo_data()
    {
        QTest::addColumn<bool>("folderForFile");
        QTest::newRow("a folder where the file should be") << true;
        QTest::newRow("a file where its folder should be") << false;
    }
    void shutDownThatCannotWriteTheSettingsSaysSo()
    {
        QFETCH(bool, folderForFile);
        Fixture f;
        MDIForm1 w;
        const QString file = settingsFileName();
        const QString folder = QFileInfo(file).absolutePath();
        // The store is spoiled only after the window is up, so start-up reads normally and
        // shut-down alone meets the failure.
        QVERIFY(QDir(folder).removeRecursively());
        if (folderForFile) {
            // Creates a folder with the settings file's own name, so the file cannot be opened for
            // writing.
            QVERIFY(QDir().mkpath(file));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
            // A plain file now has the name of the settings folder, so that folder cannot be
            // created. The block's end closes the file but leaves it on disk.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        ModelCode = 0x35;
        Language = 1;
        QVERIFY(w.close());
        QCOMPARE(f.boxes.shown.size(), 1);
        const MessageRequest &m = f.boxes.shown[0];
        const QString told = LoadText(text::SettingsNotSaved).arg(file + QStringLiteral(": "));
        // The system's reason varies between platforms, so its words are not compared. The text
        // only has to go on after the file name and the colon.
        QVERIFY2(m.text.startsWith(told) && m.text.size() > told.size(), qPrintable(m.text));   // and the system's reason
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.title, ProductName);
    }

    // Lists, for each command key, the calls expected on the channel list and the dialogs, in
    // order, and whether the snapshot equals the image afterwards. A key added to the dispatcher
    // belongs here too.
    void preparation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("snapshot");
        // The edit still open in the channel list is committed before the key is looked at, so
        // even an unknown or empty key logs "commit".
        const QStringList gridOnly{QStringLiteral("commit")};
        QTest::newRow("miNew") << "miNew" << gridOnly << false;
        // Opening saves the list but takes no snapshot, unlike the two save commands that follow.
        QTest::newRow("miOpen") << "miOpen" << list({"commit", "save"}) << false;
        QTest::newRow("miSave") << "miSave" << list({"commit", "save", "commit"}) << true;
        QTest::newRow("miSave As") << "miSave As" << list({"commit", "save", "commit"}) << true;
        const QList<QPair<const char *, const char *>> dialogs{
            {"miDTMF", "frmDTMF"},         {"mi2Tone", "frm2Tone"},
            {"mi5Tone", "frm5Tone"},       {"miKey Setting", "frmkey"},
            {"miCH Scan", "frmSC"},        {"miNote", "frmNote"},
            {"miEmergency Information", "frmEmg"}, {"miFunction Setting", "frmOption"},
        };
        for (const auto &[key, form] : dialogs)
            QTest::newRow(key) << key << QStringList{QStringLiteral("commit"), QStringLiteral("save"),
                                                     QLatin1String(form) + QStringLiteral(" snap")}
                               << true;
        QTest::newRow("mihelptop") << "mihelptop" << list({"commit", "commit"}) << false;
        QTest::newRow("miIni") << "miIni" << gridOnly << false;
        QTest::newRow("miChannel Information") << "miChannel Information" << list({"commit", "show"}) << false;
        // The channel editor opens without a snapshot, while the settings dialogs above get one.
        QTest::newRow("miChannel Edit") << "miChannel Edit" << list({"commit", "save", "frmEdit nosnap"}) << false;
        QTest::newRow("miRadio Information") << "miRadio Information" << gridOnly << false;
        QTest::newRow("miEmb") << "miEmb" << gridOnly << false;
        QTest::newRow("miRead") << "miRead" << gridOnly << false;
        // Writing saves the list and takes a snapshot, while reading, in the row above, commits
        // only.
        QTest::newRow("miWrite") << "miWrite" << list({"commit", "save"}) << true;
        for (const char *key : {"miTreeView", "miToolBar", "miStatusBar", "miCascade", "miTileV", "miTileH", "miArrange"})
            QTest::newRow(key) << key << gridOnly << false;
        QTest::newRow("miCloseAll") << "miCloseAll" << list({"commit", "save", "close"}) << false;
        // The window starts in English, so miChinese is a real switch and refreshes the list,
        // while miEnglish in the next row finds its language already in force.
        QTest::newRow("miChinese switches") << "miChinese" << list({"commit", "save", "refresh"}) << true;
        QTest::newRow("miEnglish in force") << "miEnglish" << gridOnly << false;
        // Keys are matched exactly. A different case or a trailing blank makes an unknown key,
        // which does nothing beyond the commit.
        QTest::newRow("other case") << "miopen" << gridOnly << false;
        QTest::newRow("all capitals") << "MINEW" << gridOnly << false;
        QTest::newRow("trailing blank") << "miOpen " << gridOnly << false;
        QTest::newRow("unknown key") << "miPrint" << gridOnly << false;
        QTest::newRow("empty key") << "" << gridOnly << false;
    }
    void preparation()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, log);
        QFETCH(bool, snapshot);
        Fixture f;
        MDIForm1 w;
        // Has to come after the window is constructed, because start-up fills the log and makes
        // the snapshot equal to the image.
        f.startCommand();
        w.MainBar_ToolClick(key);
        QCOMPARE(f.log, log);
        QCOMPARE(RadioData == RadioDataBak, snapshot);
    }

    // These commands open the program's own dialogs, not fakes, so a handler must close each one
    // or the command would not return.
    void modalCommands_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("miModel Information") << "miModel Information" << "frmModel" << list({"commit", "save"}) << true;
        QTest::newRow("miAbout") << "miAbout" << "frmAbout" << list({"commit"}) << false;
        QTest::newRow("miCommunication Port") << "miCommunication Port" << "frmComPort" << list({"commit"}) << false;
    }
    void modalCommands()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        QFETCH(QStringList, log);
        QFETCH(bool, snapshot);
        Fixture f;
        MDIForm1 w;
        f.startCommand();
        QString shown;
        bool seen = false;
        // Registered before the command, which is held up until the dialog closes. "seen" tells
        // whether a dialog came up at all.
        test::onNextModal([&](QDialog *d) { shown = d->objectName(); d->reject(); }, &seen);
        w.MainBar_ToolClick(key);
        QVERIFY(seen);
        QCOMPARE(shown, form);
        QCOMPARE(f.log, log);
        QCOMPARE(RadioData == RadioDataBak, snapshot);
    }

    void modelDialogSelectsItem1WhenItCloses()
    {
        Fixture f;
        MDIForm1 w;
        // Moves the selection away from "Item1", where it starts, so that its return is visible.
        // Selecting from code runs no command.
        w.treeView()->selectNode(QStringLiteral("Item3"));
        test::onNextModal([](QDialog *d) { d->close(); });
        w.MainBar_ToolClick(QStringLiteral("miModel Information"));
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
    }

    void channelEditGetsTheListsRow()
    {
        Fixture f;
        MDIForm1 w;
        f.list->row = 5;
        // The row current in the list reaches the editor through the global CurRow.
        w.MainBar_ToolClick(QStringLiteral("miChannel Edit"));
        QCOMPARE(CurRow, 5);
    }

    // The question before a read or a write, as the user reads it in either language.
    void radioTransfers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("mode");
        const QString read = QStringLiteral("Read data from radio.\nDo you wish to continue?");
        const QString write = QStringLiteral("Write data to radio.\nDo you wish to continue?");
        QTest::newRow("read, port fails") << "miRead" << "0" << read << true << false << 0;
        QTest::newRow("read, runs") << "miRead" << "0" << read << true << true << 0;
        QTest::newRow("read, cancelled") << "miRead" << "0" << read << false << true << 7;
        QTest::newRow("read, Chinese") << "miRead" << "1" << "从对讲机读取数据。\n是否继续？" << true << true << 0;
        QTest::newRow("write, port fails") << "miWrite" << "0" << write << true << false << 1;
        QTest::newRow("write, runs") << "miWrite" << "0" << write << true << true << 1;
        QTest::newRow("write, cancelled") << "miWrite" << "0" << write << false << true << 7;
        QTest::newRow("write, Chinese") << "miWrite" << "1" << "向对讲机写入数据。\n是否继续？" << true << true << 1;
    }
    void radioTransfers()
    {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, question);
        QFETCH(bool, confirm);
        QFETCH(bool, started);
        QFETCH(int, mode);
        Fixture f;
        store("Language", language);
        MDIForm1 w;
        // Neither command sets 7: a read sets 0 and a write sets 1. If 7 is still there after a
        // cancelled question, the mode was left alone.
        CloneMode = 7;
        QList<QWidget *> owners;
        int modeSeen = -1;
        // Notes the mode at the moment of the call, which shows that CloneMode is set before the
        // transfer starts and not after it. The return value tells the window whether the port
        // could be opened.
        plugins().imageTransfer = [&](QWidget *owner) {
            owners << owner;
            modeSeen = CloneMode;
            return started;
        };
        f.boxes.answer(confirm ? MsgAnswer::Ok : MsgAnswer::Cancel);
        w.MainBar_ToolClick(key);

        // Checked before the first box is read, because indexing an empty list is not allowed.
        QVERIFY(!f.boxes.shown.isEmpty());
        const MessageRequest &ask = f.boxes.shown[0];
        QCOMPARE(ask.text, question);
        QCOMPARE(ask.title, QStringLiteral("ZQ-731"));
        QCOMPARE(ask.icon, MsgIcon::Question);
        QCOMPARE(ask.buttons, MsgButtons::OkCancel);
        // The first button, OK, is the default here, while the factory channels question has the
        // second.
        QCOMPARE(ask.defaultButton, 1);
        QCOMPARE(int(CloneMode), mode);
        // After Cancel no transfer may start and no further box may appear.
        if (!confirm) {
            QVERIFY(owners.isEmpty());
            QCOMPARE(f.boxes.shown.size(), 1);
            return;
        }
        QCOMPARE(owners, QList<QWidget *>{&w});
        QCOMPARE(modeSeen, mode);
        if (started) {
            QCOMPARE(f.boxes.shown.size(), 1);
        } else {
            // A transfer that did not start adds a second box after the question, and the mode
            // stays as the command set it.
            QCOMPARE(f.boxes.shown.size(), 2);
            QCOMPARE(f.boxes.shown[1].text, LoadText(text::CannotOpenPort));
            QCOMPARE(f.boxes.shown[1].title, QString());
            QCOMPARE(f.boxes.shown[1].icon, MsgIcon::Critical);
            QCOMPARE(f.boxes.shown[1].buttons, MsgButtons::Ok);
        }
    }

    void embeddedInformation()
    {
        Fixture f;
        MDIForm1 w;
        // Starts from the write mode, so the 0 below can come only from the command.
        CloneMode = 1;
        QList<QWidget *> owners;
        plugins().transferDatas = [&](QWidget *owner) { owners << owner; };
        w.MainBar_ToolClick(QStringLiteral("miEmb"));
        QCOMPARE(int(CloneMode), 0);
        QCOMPARE(owners, QList<QWidget *>{&w});
        // Unlike a read or a write of the radio, this command starts without a question.
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void linkCommandsWaitWhileTheLinkIsBusy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("miEmb") << "miEmb";
        QTest::newRow("miRead") << "miRead";
        QTest::newRow("miWrite") << "miWrite";
    }
    // While the link is busy, each of the three commands stops after the commit: no question, no
    // transfer, no change of mode.
    void linkCommandsWaitWhileTheLinkIsBusy()
    {
        QFETCH(QString, key);
        Fixture f;
        MDIForm1 w;
        int calls = 0;
        plugins().linkBusy = [] { return true; };
        // Counts the call and returns true, so a transfer started by mistake shows in the counter
        // and not as a port error box.
        plugins().imageTransfer = [&](QWidget *) { return ++calls > 0; };
        plugins().transferDatas = [&](QWidget *) { ++calls; };
        CloneMode = 7;
        f.startCommand();
        w.MainBar_ToolClick(key);
        QCOMPARE(f.log, list({"commit"}));
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(calls, 0);
        QCOMPARE(int(CloneMode), 7);
        // The snapshot still differs, so even miWrite, which normally takes one, stopped before
        // that step.
        QVERIFY(RadioData != RadioDataBak);
    }

    void factoryChannelsAskFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void factoryChannelsAskFirst()
    {
        QFETCH(bool, confirm);
        Fixture f;
        MDIForm1 w;
        // Copies the whole image, so that after Cancel any changed byte would be found.
        const Image before = RadioData;
        f.log.clear();
        f.boxes.answer(confirm ? MsgAnswer::Ok : MsgAnswer::Cancel);
        w.MainBar_ToolClick(QStringLiteral("miIni"));
        QCOMPARE(f.boxes.shown.size(), 1);
        const MessageRequest &ask = f.boxes.shown[0];
        QCOMPARE(ask.text, LoadText(text::AllDataWillBeCleared));
        QCOMPARE(ask.title, LoadText(text::Alert));
        QCOMPARE(ask.icon, MsgIcon::Exclamation);
        QCOMPARE(ask.buttons, MsgButtons::OkCancel);
        // The second button, Cancel, is the default, so pressing Enter does not clear the data.
        QCOMPARE(ask.defaultButton, 2);
        // The image changes and the list refreshes only after OK. The model code stays the same
        // either way.
        QCOMPARE(RadioData != before, confirm);
        QCOMPARE(f.log.contains(QStringLiteral("refresh")), confirm);
        QCOMPARE(int(ModelCode), 0x31);
    }

    void newDataRefreshesThroughTheHooks()
    {
        Fixture f;
        MDIForm1 w;
        // A marker in the channel data: new data has 0 at this address, so the byte shows that the
        // image was replaced.
        RadioData.at(0x2000) = 0x12;
        f.log.clear();
        f.boxes.answer(MsgAnswer::Ok);
        w.MainBar_ToolClick(QStringLiteral("miNew"));
        QCOMPARE(int(RadioData.at(0x2000)), 0);
        // The window knows the list only through the plugin table, so the refresh in the log shows
        // that new data reaches the list that way.
        QVERIFY(f.log.contains(QStringLiteral("refresh")));
    }

    void viewToggles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("flag");
        QTest::newRow("tree") << "miTreeView" << 1;
        QTest::newRow("tool bar") << "miToolBar" << 2;
        QTest::newRow("status strip") << "miStatusBar" << 4;
    }
    void viewToggles()
    {
        QFETCH(QString, key);
        QFETCH(int, flag);
        Fixture f;
        MDIForm1 w;
        // The tree and the tool bar are bands of the main bar, while the strip has to be asked as
        // a widget.
        auto shown = [&] {
            switch (flag) {
            case 1: return w.mainBar()->isBandVisible(QStringLiteral("BandTree"));
            case 2: return w.mainBar()->isBandVisible(QStringLiteral("ToolBar"));
            default: return w.statusStrip()->isVisibleTo(&w);
            }
        };
        w.MainBar_ToolClick(key);
        // Only the clicked view's bit may change: for the tool bar, 7 ^ 2 = 5 leaves the tree (1)
        // and the strip (4) on.
        QCOMPARE(int(ViewFlags), 7 ^ flag);
        QVERIFY(!shown());
        QVERIFY(!w.mainBar()->tool(QStringLiteral("miView"), key)->isChecked());
        w.MainBar_ToolClick(key);
        QCOMPARE(int(ViewFlags), 7);
        QVERIFY(shown());
        QVERIFY(w.mainBar()->tool(QStringLiteral("miView"), key)->isChecked());
    }

    void allViewsOff()
    {
        Fixture f;
        MDIForm1 w;
        for (const char *key : {"miTreeView", "miToolBar", "miStatusBar"})
            w.mainBar()->tool(QStringLiteral("miView"), QLatin1String(key))->trigger();
        settle();
        QCOMPARE(int(ViewFlags), 0);
        QVERIFY(!w.mainBar()->isBandVisible(QStringLiteral("BandTree")));
        QVERIFY(!w.mainBar()->isBandVisible(QStringLiteral("ToolBar")));
        QVERIFY(!w.statusStrip()->isVisibleTo(&w));
        QVERIFY(!checked(w, "miView", "miTreeView") && !checked(w, "miView", "miToolBar")
                && !checked(w, "miView", "miStatusBar"));
        // The menus still work.
        w.mainBar()->tool(QStringLiteral("miView"), QStringLiteral("miStatusBar"))->trigger();
        settle();
        // From 0, switching the strip on sets its bit alone.
        QCOMPARE(int(ViewFlags), 4);
    }

    void closingTheTreeBand()
    {
        Fixture f;
        MDIForm1 w;
        showAndWait(w);
        QDockWidget *dock = w.mainBar()->dock(QStringLiteral("BandTree"));
        // Closes the dock as its own close button would, without a menu command. The flag and the
        // menu's check mark have to follow: 7 without the tree's bit is 6.
        QVERIFY(dock->close());
        QCOMPARE(int(ViewFlags), 6);
        QVERIFY(!checked(w, "miView", "miTreeView"));
        // A refresh applies the views again, and the closed tree must not come back with it.
        w.RefreshAll();
        QVERIFY(!dock->isVisible());
        w.MainBar_ToolClick(QStringLiteral("miTreeView"));
        QCOMPARE(int(ViewFlags), 7);
        QVERIFY(dock->isVisible());
        QVERIFY(checked(w, "miView", "miTreeView"));
    }

    void refreshAllReappliesTheViewsOverTheLayout()
    {
        Fixture f;
        MDIForm1 w;
        w.MainBar_ToolClick(QStringLiteral("miToolBar"));
        QTemporaryDir dir;
        QFile builtIn(QStringLiteral(":/zq/layout/E.json"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QByteArray json = builtIn.readAll();
        // Makes every hidden band of the layout visible, which goes against both the user's choice
        // for the tool bar and the rule for the "StatusBar" band.
        json.replace("\"visible\": false", "\"visible\": true");
        QFile beside(dir.filePath(QStringLiteral("E.json")));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write(json);
        // Closed before the refresh, so that the whole text is on disk when the window reads it.
        beside.close();
        // Changed after construction, because start-up sets AppPath itself. The refresh then finds
        // the layout in this folder.
        AppPath = dir.path() + QLatin1Char('/');
        w.RefreshAll();
        QVERIFY(!w.mainBar()->isBandVisible(QStringLiteral("StatusBar")));
        // ViewFlags wins over the file: the tool bar was switched off, so it stays hidden although
        // the layout now shows it.
        QVERIFY(!w.mainBar()->isBandVisible(QStringLiteral("ToolBar")));
        QVERIFY(!checked(w, "miView", "miToolBar"));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void brokenLayoutFileIsReportedOnce()
    {
        Fixture f;
        MDIForm1 w;
        QTemporaryDir dir;
        QFile beside(dir.filePath(QStringLiteral("E.json")));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("{ not json");
        beside.close();
        AppPath = dir.path() + QLatin1Char('/');
        w.RefreshAll();
        // The second refresh meets the same broken file and must not show the box again.
        w.RefreshAll();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].icon, MsgIcon::Exclamation);
        QVERIFY(f.boxes.shown[0].text.contains(beside.fileName()));
        // The menus still come from the built-in layout, so the window stays usable.
        QCOMPARE(w.mainBar()->menu(QStringLiteral("miFile"))->title(), QStringLiteral("&File"));
    }

    void languageSwitchTwiceThroughTheMenu()
    {
        Fixture f;
        MDIForm1 w;
        showAndWait(w);
        // The second round shows that the menus still work after having been switched to Chinese
        // and back.
        for (int round = 0; round < 2; ++round) {
            f.startCommand();
            w.mainBar()->tool(QStringLiteral("miLanguage"), QStringLiteral("miChinese"))->trigger();
            // The command may run only after the triggered action has returned, so the test waits
            // for the language to change.
            QTRY_COMPARE(int(Language), 1);
            settle();
            QCOMPARE(f.log, list({"commit", "save", "refresh"}));
            QVERIFY(RadioData == RadioDataBak);
            QCOMPARE(w.mainBar()->menu(QStringLiteral("miFile"))->title(), QStringLiteral("文件(&F)"));
            QVERIFY(checked(w, "miLanguage", "miChinese"));
            QVERIFY(!checked(w, "miLanguage", "miEnglish"));
            // textIn() names the language itself, so the expected text does not depend on the
            // global that is being tested.
            QCOMPARE(ToneList[0], textIn(text::None, 1));
            QCOMPARE(w.treeView()->tree()->topLevelItem(0)->child(0)->text(0), textIn(text::ChInformation, 1));

            // The language in force again: nothing is committed, nothing reloaded.
            QAction *chinese = w.mainBar()->tool(QStringLiteral("miLanguage"), QStringLiteral("miChinese"));
            f.startCommand();
            chinese->trigger();
            settle();
            QCOMPARE(f.log, list({"commit"}));
            // The same action object shows that the menus were not rebuilt. The check mark matters
            // too, because triggering a checkable action again could have cleared it.
            QCOMPARE(w.mainBar()->tool(QStringLiteral("miLanguage"), QStringLiteral("miChinese")), chinese);
            QVERIFY(chinese->isChecked());

            w.mainBar()->tool(QStringLiteral("miLanguage"), QStringLiteral("miEnglish"))->trigger();
            QTRY_COMPARE(int(Language), 0);
            settle();
            QCOMPARE(ToneList[0], QStringLiteral("None"));
            QCOMPARE(w.mainBar()->menu(QStringLiteral("miFile"))->title(), QStringLiteral("&File"));
            QVERIFY(checked(w, "miLanguage", "miEnglish"));
        }
    }

    // Qt's own texts follow the language from start-up on: a standard button in each language.
    void qtsOwnButtonsFollowTheLanguage()
    {
        Fixture f;
        store("Language", "1");
        // Makes a new box for each call, so that the button's text is taken in the language then
        // in force.
        const auto yes = [] {
            QDialogButtonBox box(QDialogButtonBox::Yes);
            return box.button(QDialogButtonBox::Yes)->text();
        };
        const QString chinese = QString::fromUtf8("\xe6\x98\xaf(&Y)");   // 是(&Y)
        MDIForm1 w;
        QCOMPARE(yes(), chinese);
        w.MainBar_ToolClick(QStringLiteral("miEnglish"));
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        w.MainBar_ToolClick(QStringLiteral("miChinese"));
        QCOMPARE(yes(), chinese);
        // The switch back to English is made twice, so Qt's Chinese texts must be taken away again
        // after each use.
        w.MainBar_ToolClick(QStringLiteral("miEnglish"));
        QCOMPARE(yes(), QStringLiteral("&Yes"));
    }

    void closeAllLeavesTheListAloneUntilTheNextCommand()
    {
        Fixture f;
        MDIForm1 w;
        w.MainBar_ToolClick(QStringLiteral("miCloseAll"));
        // The list is closed, so the refresh that follows must not call it; the empty log shows
        // this.
        QCOMPARE(int(OpenForms), 0);
        f.log.clear();
        w.RefreshAll();
        QVERIFY(f.log.isEmpty());
        // The next command's commit loads the list again, and from then on it is saved.
        w.MainBar_ToolClick(QStringLiteral("miWrite"));
        // "save" appears only because the commit has opened the list again: the form count is back
        // at 1.
        QCOMPARE(f.log, list({"commit", "save"}));
        QCOMPARE(int(OpenForms), 1);
    }

    void treeTexts_data()
    {
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("Item1") << 0 << textIn(text::ChInformation, 0) << textIn(text::ChInformation, 1);
        QTest::newRow("Item2") << 1 << textIn(text::FunctionSetup, 0) << textIn(text::FunctionSetup, 1);
        QTest::newRow("Item3") << 2 << "DTMF" << "DTMF";
        QTest::newRow("Item4") << 3 << "2Tone" << "2Tone";
        QTest::newRow("Item5") << 4 << "5Tone" << "5Tone";
        QTest::newRow("Item6") << 5 << textIn(text::ScanInformation, 0) << textIn(text::ScanInformation, 1);
        // The keys have a gap: "Item8" follows "Item6" and sits at child position 6, so a position
        // cannot be worked out from the key.
        QTest::newRow("Item8") << 6 << textIn(text::CommunicationNote, 0) << textIn(text::CommunicationNote, 1);
        // -1 stands for the root itself and not for one of its children.
        QTest::newRow("Root") << -1 << "ZQ-731" << "ZQ-731";
    }
    void treeTexts()
    {
        QFETCH(int, child);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        Fixture f;
        MDIForm1 w;
        QTreeWidgetItem *root = w.treeView()->tree()->topLevelItem(0);
        QTreeWidgetItem *node = child < 0 ? root : root->child(child);
        QCOMPARE(root->childCount(), 7);
        QCOMPARE(node->text(0), english);
        w.MainBar_ToolClick(QStringLiteral("miChinese"));
        // The node fetched before the switch is used again, so the texts have to change in place.
        // Building the tree anew would leave this pointer dangling.
        QCOMPARE(node->text(0), chinese);
    }

    void treeNodeOpensItsDialog_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("form");
        QTest::newRow("Item2") << "Item2" << "frmOption";
        QTest::newRow("Item3") << "Item3" << "frmDTMF";
        QTest::newRow("Item4") << "Item4" << "frm2Tone";
        QTest::newRow("Item5") << "Item5" << "frm5Tone";
        QTest::newRow("Item6") << "Item6" << "frmSC";
        QTest::newRow("Item8") << "Item8" << "frmNote";
    }
    void treeNodeOpensItsDialog()
    {
        QFETCH(QString, node);
        QFETCH(QString, form);
        Fixture f;
        MDIForm1 w;
        showAndWait(w);
        f.startCommand();
        clickNode(w, node.toLatin1().constData());
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.log, (QStringList{QStringLiteral("commit"), QStringLiteral("save"), form + QStringLiteral(" snap")}));
        // When the dialog has closed, the selection returns to "Item1", so that the same node can
        // be chosen again.
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
    }

    void treeClickSemantics()
    {
        Fixture f;
        MDIForm1 w;
        showAndWait(w);
        f.log.clear();
        // The root has no command of its own, so only the commit is logged.
        clickNode(w, "Root");
        QCOMPARE(f.log, list({"commit"}));

        // The dialog's closing selected "Item1"; the second click selects "Item2" again.
        f.log.clear();
        clickNode(w, "Item2");
        clickNode(w, "Item2");
        QCOMPARE(f.log, list({"commit", "save", "frmOption snap", "commit", "save", "frmOption snap"}));

        // A click on empty space runs the selected node's action: the channel list.
        f.log.clear();
        QTreeWidget *tree = w.treeView()->tree();
        // Four pixels in from the lower left corner, below the last node. The selection is back at
        // "Item1" by now, so its command runs and shows the list.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(4, tree->viewport()->height() - 4));
        settle();
        QCOMPARE(f.log, list({"commit", "show"}));

        // Selecting a node from the program runs nothing.
        f.log.clear();
        w.treeView()->selectNode(QStringLiteral("Item5"));
        settle();
        QVERIFY(f.log.isEmpty());
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No), cancel = int(MsgAnswer::Cancel);
        // Nothing is asked in this row, so the answer given has no effect.
        QTest::newRow("close box, nothing changed") << false << false << no << "" << false << true;
        QTest::newRow("close box, No") << false << true << no << "" << true << true;
        QTest::newRow("close box, Cancel") << false << true << cancel << "" << true << false;
        QTest::newRow("close box, Yes and saved") << false << true << yes << "saved.rq" << true << true;
        // An empty path stands for a cancelled file dialog. The data was not saved, so the window
        // must stay open.
        QTest::newRow("close box, Yes, save cancelled") << false << true << yes << "" << true << false;
        QTest::newRow("miExit, No") << true << true << no << "" << true << true;
        QTest::newRow("miExit, Cancel") << true << true << cancel << "" << true << false;
        QTest::newRow("miExit, nothing changed") << true << false << no << "" << false << true;
    }
    void exitQuestion()
    {
        QFETCH(bool, viaMenu);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        Fixture f;
        QTemporaryDir dir;
        MDIForm1 w;
        showAndWait(w);
        // The image itself is still unchanged here. The question can appear only if closing
        // commits the list's edit before it compares the image with the snapshot.
        f.list->edited = edited;   // an edit still only in the list
        f.boxes.answer(MsgAnswer(answer));
        const QString path = savePath.isEmpty() ? QString() : dir.filePath(savePath);
        // The scripted file dialog hands out this path if the answer leads to saving.
        f.files.paths << path;
        if (viaMenu)
            w.MainBar_ToolClick(QStringLiteral("miExit"));
        else
            w.close();

        QCOMPARE(f.boxes.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.boxes.shown[0].text, LoadText(text::SaveChangesFirst));
            QCOMPARE(f.boxes.shown[0].buttons, MsgButtons::YesNoCancel);
            QCOMPARE(f.boxes.shown[0].icon, MsgIcon::Exclamation);
            QCOMPARE(f.boxes.shown[0].defaultButton, 1);
        }
        QCOMPARE(w.isVisible(), !closes);
        // The settings are written only when the window really closes, so after Cancel the model
        // is still missing from the store.
        QCOMPARE(stored("Model").isEmpty(), !closes);
        QCOMPARE(QFile::exists(path), !path.isEmpty());
        // The list's commit puts 0x44 into the image. It stays there even when the user cancels or
        // answers No, because the commit comes before the question.
        QCOMPARE(int(RadioData.at(test::FakeChannelList::EditAddress)), edited ? 0x44 : 0);
    }

    void hiddenGesture_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        const int all = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("right, Shift+Ctrl+Alt") << int(Qt::RightButton) << all << true;
        QTest::newRow("left, Shift+Ctrl+Alt") << int(Qt::LeftButton) << all << false;
        QTest::newRow("right, Shift+Ctrl") << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
        // The modifiers must match exactly, so an additional Meta key stops the gesture.
        QTest::newRow("right, and Meta too") << int(Qt::RightButton) << (all | int(Qt::MetaModifier)) << false;
        QTest::newRow("right alone") << int(Qt::RightButton) << 0 << false;
    }
    void hiddenGesture()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        Fixture f;
        MDIForm1 w;
        QList<QWidget *> owners;
        // Replaces the dialog with one that records its owner, so the check covers both that it
        // opened and that it belongs to the main window.
        plugins().dialogs[QStringLiteral("frmMemoryMap")] = [&](QWidget *owner) { owners << owner; };
        f.log.clear();
        QTest::mousePress(w.progressBar(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(owners, opens ? QList<QWidget *>{&w} : QList<QWidget *>{});
        QVERIFY(f.log.isEmpty());   // nothing is committed first
    }

    void helpPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << "0" << "qrc:/zq/help/en.html" << "Connect the radio";
        QTest::newRow("Chinese") << "1" << "qrc:/zq/help/zh.html" << "连接对讲机";
    }
    void helpPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        Fixture f;
        store("Language", language);
        MDIForm1 w;
        f.log.clear();
        w.MainBar_ToolClick(QStringLiteral("mihelptop"));
        QVERIFY(w.helpWindow());
        QVERIFY(w.helpWindow()->isVisible());
        // The help page is chosen by the language in force: en.html for 0 and zh.html for 1.
        QCOMPARE(w.helpWindow()->browser()->source(), QUrl(page));
        const QString text = w.helpWindow()->browser()->toPlainText();
        QVERIFY(text.contains(heading));
        QCOMPARE(f.log, list({"commit", "commit"}));
        // How to connect: the settings file, its values and the port's permission.
        for (const QString &told : {settingsFileName(), QStringLiteral("WakeUpWord"), QStringLiteral("COM1=/dev/ttyUSB3"),
                                    QStringLiteral("dialout")})
            QVERIFY2(text.contains(told), qPrintable(told));
        // Every settings and signalling dialog, by its menu command in the page's language.
        for (const char *key : {"miFunction Setting", "miCH Scan", "miEmergency Information", "miKey Setting", "miNote",
                                "miDTMF", "mi2Tone", "mi5Tone"}) {
            QString caption = w.mainBar()->tool(QStringLiteral("miEdit"), QLatin1String(key))->text();
            // Reduces a menu caption to the words that the page uses. "(&F)" is removed as a whole
            // before a lone "&" is tried, so "整机功能设置(&F)..." gives "整机功能设置" and "&Function
            // Setup..." gives "Function Setup".
            caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\.\\.\\.")));   // "(&F)", "&", "..."
            QVERIFY2(text.contains(caption), qPrintable(caption));
        }
    }

    void aboutBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("English") << "0" << "About ZQ-731" << "ZQ-731 Version v1.00";
        QTest::newRow("Chinese") << "1" << "关于 ZQ-731" << "ZQ-731 版本 v1.00";
    }
    void aboutBox()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        Fixture f;
        store("Language", language);
        MDIForm1 w;
        QString shownTitle;
        QStringList lines;
        QString button;
        bool seen = false;
        // Copies the texts out while the dialog is open, as it may be gone once the command
        // returns. The click on its button then closes it and lets the command go on.
        test::onNextModal(
            [&](QDialog *d) {
                shownTitle = d->windowTitle();
                lines = d->findChild<QLabel *>(QStringLiteral("Label1"))->text().split(QLatin1Char('\n'));
                auto *ok = d->findChild<QPushButton *>(QStringLiteral("Command1"));
                button = ok->text();
                QTest::mouseClick(ok, Qt::LeftButton);
            },
            &seen);
        w.MainBar_ToolClick(QStringLiteral("miAbout"));
        QVERIFY(seen);
        QCOMPARE(shownTitle, title);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], firstLine);
        // The third line is a blank one that sets off the last. The second line is not compared.
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QStringLiteral("2016-09-21"));
        QCOMPARE(button, LoadText(text::OkAccessKey));
    }

    void tiling()
    {
        Fixture f;
        MDIForm1 w;
        showAndWait(w);
        // The area takes ownership of the subwindow and the widget in it, so neither is deleted
        // here.
        QMdiSubWindow *a = w.mdiArea()->addSubWindow(new QWidget);
        QMdiSubWindow *b = w.mdiArea()->addSubWindow(new QWidget);
        a->show();
        b->show();
        w.MainBar_ToolClick(QStringLiteral("miTileV"));
        // Vertical tiles stand side by side, with equal tops and the first window on the left.
        // Horizontal tiles lie one above the other, with equal left edges and the first window on
        // top.
        QCOMPARE(a->y(), b->y());
        QVERIFY(a->x() < b->x());
        w.MainBar_ToolClick(QStringLiteral("miTileH"));
        QCOMPARE(a->x(), b->x());
        QVERIFY(a->y() < b->y());
        w.MainBar_ToolClick(QStringLiteral("miCascade"));
        // Cascading shifts each window against the one before, so the two may not share a
        // position.
        QVERIFY(a->pos() != b->pos());
    }
};

// Supplies main() with an application object, which the widgets need. The moc output follows
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMDIForm1)
#include "test_mdiform1.moc"
