// The real open and save dialogs as they list a folder: no listed file is opened (a read that
// never ends, as under /proc, would freeze the program), a type comes from the name, and sizes,
// dates and types are given in the chosen language.
#include "core/freq.h"
#include "core/globals.h"
#include "forms/modal.h"
#include "mainwindow/qtseams.h"
#include "mainwindow/qttranslations.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zq;

namespace {

const QString Filter = QStringLiteral("rq Files (*.rq)|*.rq");

// A dialog that blocks the event loop never gives it back: the alarm ends the test instead.
class HangAlarm {
public:
    explicit HangAlarm(unsigned seconds)
    {
        m_old = std::signal(SIGALRM, [](int) {
            static const char text[] = "FAIL: the file dialog stopped the event loop\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, text, sizeof text - 1);
            _exit(1);
        });
        alarm(seconds);
    }
    ~HangAlarm()
    {
        alarm(0);
        std::signal(SIGALRM, m_old);
    }
    HangAlarm(const HangAlarm &) = delete;
    HangAlarm &operator=(const HangAlarm &) = delete;

private:
    void (*m_old)(int);
};

// The names of the files (not folders) in a folder that are opened or read while it lives.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) < 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenedFiles(const OpenedFiles &) = delete;
    OpenedFiles &operator=(const OpenedFiles &) = delete;

    bool watching() const { return m_fd >= 0; }
    QStringList names()
    {
        QStringList found;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                const QString name = QFile::decodeName(event->name);
                if (!(event->mask & IN_ISDIR) && event->len > 0 && !found.contains(name))
                    found << name;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return found;
    }

private:
    int m_fd;
};

struct Shown {
    QString size, type, date;
    bool operator==(const Shown &) const = default;
};

// What the dialog's detail view shows of each entry of its folder, once it has listed `count`
// entries and named the type of each; empty when it does not come to that.
QMap<QString, Shown> listing(QFileDialog *dialog, int count)
{
    const auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return {};
    const QAbstractItemModel *model = view->model();
    const auto text = [&](int row, int column) {
        return model->index(row, column, view->rootIndex()).data().toString();
    };
    const bool listed = QTest::qWaitFor([&] {
        if (model->rowCount(view->rootIndex()) != count)
            return false;
        for (int row = 0; row < count; ++row)
            if (text(row, 2).isEmpty())
                return false;
        return true;
    }, 20000);
    QMap<QString, Shown> shown;
    for (int row = 0; listed && row < count; ++row)
        shown[text(row, 0)] = {text(row, 1), text(row, 2), text(row, 3)};
    return shown;
}

} // namespace

namespace QTest {
template <>
char *toString(const Shown &s)
{
    return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3}").arg(s.size, s.type, s.date)));
}
} // namespace QTest

class TestQtFileDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    struct Listed {
        bool seen = false;              // a dialog came up
        QMap<QString, Shown> shown;     // by name
        QStringList opened;             // files of the folder opened meanwhile
    };
    // Shows the open or the save dialog on the folder and takes what it lists.
    Listed listFolder(bool save)
    {
        Listed listed;
        OpenedFiles opened(dir->path());
        if (!opened.watching())
            return listed;
        HangAlarm bound(30);
        test::onNextModal([&](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (dialog) {
                if (!save)
                    dialog->setDirectory(dir->path());   // as the user browses into it
                listed.shown = listing(dialog, 2);
            }
            d->reject();
        }, &listed.seen);
        if (save)
            QtFileDialogs().saveFileName(dir->filePath(QStringLiteral("new")), Filter);
        else
            QtFileDialogs().openFileName(QString(), Filter);
        listed.opened = opened.names();
        return listed;
    }

private slots:
    void init()
    {
        // A text file named as a data file (its contents would name it "plain text"), FIFOs that
        // no writer ever opens (the dialog lists none), a file the filter hides, and a folder.
        dir = std::make_unique<QTemporaryDir>();
        QFile book(dir->filePath(QStringLiteral("book.rq")));
        QVERIFY(book.open(QIODevice::ReadWrite));
        QCOMPARE(book.write("plain text\n"), 11);
        QVERIFY(book.flush());
        QVERIFY(book.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
        book.close();
        QFile hidden(dir->filePath(QStringLiteral("readme.txt")));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        for (const char *fifo : {"pipe.rq", "pipe"})
            QCOMPARE(mkfifo(QFile::encodeName(dir->filePath(QString::fromLatin1(fifo))).constData(), 0600), 0);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
    }
    void cleanup()
    {
        Language = 0;
        applyQtTranslations(0);
        QLocale::setDefault(QLocale::c());
    }

    void listingReadsNoFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open dialog") << false;
        QTest::newRow("save dialog") << true;
    }
    void listingReadsNoFile()
    {
        QFETCH(bool, save);
        const Listed listed = listFolder(save);
        QVERIFY(listed.seen);
        QCOMPARE(listed.opened, QStringList());
        QCOMPARE(listed.shown.keys(), (QStringList{"book.rq", "sub"}));
        QCOMPARE(listed.shown.value(QStringLiteral("book.rq")).type, QStringLiteral("rq File"));
        QCOMPARE(listed.shown.value(QStringLiteral("sub")).type, QStringLiteral("Folder"));
    }

    void listingFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("language");
        QTest::addColumn<Shown>("file");     // "book.rq", 11 bytes, last written 2024-03-05 14:07
        QTest::addColumn<Shown>("folder");   // "sub"
        // The date as the language's own locale writes it ("3/5/24 2:07 PM", "2024/3/5 14:07"),
        // whose spacing differs between versions of the locale data.
        const auto written = [](QLocale::Language language, QLocale::Country country) {
            return QLocale(language, country).toString(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QLocale::ShortFormat);
        };
        const Shown englishFile{"11 bytes", "rq File", written(QLocale::English, QLocale::UnitedStates)};
        const Shown chineseFile{"11 字节", "rq 文件", written(QLocale::Chinese, QLocale::China)};
        QTest::newRow("open, English") << false << 0 << englishFile << Shown{"", "Folder", ""};
        QTest::newRow("open, Chinese") << false << 1 << chineseFile << Shown{"", "文件夹", ""};
        QTest::newRow("save, Chinese") << true << 1 << chineseFile << Shown{"", "文件夹", ""};
    }
    void listingFollowsTheLanguage()
    {
        QFETCH(bool, save);
        QFETCH(int, language);
        QFETCH(Shown, file);
        QFETCH(Shown, folder);
        Language = quint8(language);
        applyQtTranslations(Language);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));   // the user's number format
        const Listed listed = listFolder(save);
        QVERIFY(listed.seen);
        QCOMPARE(listed.shown.value(QStringLiteral("book.rq")), file);
        Shown sub = listed.shown.value(QStringLiteral("sub"));
        sub.date.clear();   // the folder's own date is the day's
        QCOMPARE(sub, folder);
        QCOMPARE(formatFreq(14597500), QStringLiteral("145,97500"));   // the program's own keep it
    }
};

int main(int argc, char **argv)
{
    // The system's locale speaks neither language, so that each is formatted in its own.
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    TestQtFileDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qtfiledialogs.moc"
