// One dialog per request: a command, a tree click or the channel list's ">>" column asked for
// twice before the event loop turns opens one dialog, so that no dialog opens inside another and
// the outer one's OK cannot write back what it had loaded over the inner one's edit.
#include "everyform.h"

#include "channels/channellist.h"
#include "channels/frmchannel.h"
#include "channels/install.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "mainwindow/frmcomport.h"
#include "mainwindow/frmtreeview.h"
#include "mainwindow/mainbar.h"
#include "mainwindow/mdiform1.h"
#include "settings/install.h"
#include "signalling/install.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace zq;

namespace {

// The modal dialogs that come up, by object name, in the order they are shown; each one is
// handed to `act` once it is the active modal dialog (by default it is closed at once).
class ModalWatch : public QObject {
public:
    std::function<void(QDialog *)> act = [](QDialog *d) { d->reject(); };
    QStringList shown;

    ModalWatch()
    {
        qApp->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || m_acted.contains(d))
                return;
            m_acted.append(d);
            act(d);
        });
        m_poll.start(5);
    }
    ~ModalWatch() override { qApp->removeEventFilter(this); }

    // Until no dialog is up and none has come up for a while.
    void settle()
    {
        for (int quiet = 0; quiet < 20; ++quiet) {
            QTest::qWait(5);
            if (QApplication::activeModalWidget())
                quiet = 0;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *d = qobject_cast<QDialog *>(watched); d && d->isModal())
                shown.append(d->objectName());
        return false;
    }

private:
    QTimer m_poll;
    QList<QPointer<QDialog>> m_acted;
};

// The whole application on a factory image, its own forms registered, no real port probed.
struct App : test::WholeApp {
    App() : WholeApp(0) {}

    frmChannel *list() { return window->findChild<frmChannel *>(); }
    QAction *tool(const QString &key) { return window->findChild<QAction *>(key); }
};

} // namespace

class TestDialogRequests : public QObject {
    Q_OBJECT
private slots:
    // Every command of the strip that opens one of the application's own dialogs.
    void aCommandTriggeredTwiceOpensOneDialog_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        const QList<QPair<const char *, const char *>> rows{
            {"miModel Information", "frmModel"},
            {"miDTMF", "frmDTMF"},
            {"mi2Tone", "frm2Tone"},
            {"mi5Tone", "frm5Tone"},
            {"miKey Setting", "frmkey"},
            {"miCH Scan", "frmSC"},
            {"miNote", "frmNote"},
            {"miEmergency Information", "frmEmg"},
            {"miChannel Edit", "frmEdit"},
            {"miFunction Setting", "frmOption"},
            {"miAbout", "frmAbout"},
            {"miCommunication Port", "frmComPort"},
        };
        for (const auto &[key, form] : rows)
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(form);
    }
    void aCommandTriggeredTwiceOpensOneDialog()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        App app;
        QAction *tool = app.tool(key);
        QVERIFY2(tool, "the command is one of the layout's");
        ModalWatch watch;
        // A double-click on a tool button, or its shortcut pressed twice quickly.
        tool->trigger();
        tool->trigger();
        watch.settle();
        QCOMPARE(watch.shown, QStringList{form});
        // The command still works once its dialog has closed.
        tool->trigger();
        watch.settle();
        QCOMPARE(watch.shown, (QStringList{form, form}));
    }

    // A request that arrives while a dialog is up is dropped too, whichever command it is.
    void aCommandWaitingBehindADialogDoesNotOpenInsideIt()
    {
        App app;
        ModalWatch watch;
        app.tool(QStringLiteral("miModel Information"))->trigger();
        app.tool(QStringLiteral("miFunction Setting"))->trigger();
        watch.settle();
        QCOMPARE(watch.shown, QStringList{QStringLiteral("frmModel")});
    }

    // The memory map shown from the channel list is no modal dialog: commands go on working.
    void commandsWorkWhileTheMemoryMapIsShownModelessly()
    {
        App app;
        QVERIFY(showModeless(QStringLiteral("frmMemoryMap"), app.window.get()));
        auto *map = app.window->findChild<QDialog *>(QStringLiteral("frmMemoryMap"));
        QVERIFY(map && map->isVisible() && !map->isModal());
        ModalWatch watch;
        app.tool(QStringLiteral("miAbout"))->trigger();
        watch.settle();
        QCOMPARE(watch.shown, QStringList{QStringLiteral("frmAbout")});
        map->close();
    }

    void aTreeNodeClickedTwiceOpensOneDialog()
    {
        App app;
        QTreeWidget *tree = app.window->treeView()->tree();
        QTreeWidgetItem *node = app.window->treeView()->item(QStringLiteral("Item2"));
        QVERIFY(node);
        ModalWatch watch;
        const QPoint at = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        watch.settle();
        QCOMPARE(watch.shown, QStringList{QStringLiteral("frmOption")});
    }

    // Keys that reach the ">>" column before the channel edit dialog is up open no second
    // dialog, so the name typed in the one dialog is what the channel keeps.
    void typeAheadOnTheMoreColumn_data()
    {
        QTest::addColumn<bool>("clickFirst");
        QTest::newRow("two keys") << false;
        QTest::newRow("a click, then a key") << true;
    }
    void typeAheadOnTheMoreColumn()
    {
        QFETCH(bool, clickFirst);
        App app;
        frmChannel *list = app.list();
        QVERIFY(list);
        const QString before = GetChannelName(RadioData, 1);
        QVERIFY(before != QLatin1String("INNER  "));
        ModalWatch watch;
        watch.act = [](QDialog *d) {
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("txtAlias"));
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("INNER"));
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("CmdOK")), Qt::LeftButton);
        };
        QTableWidget *grid = list->ChannelGrid;
        list->setCurrentCell(1, ColMore);
        grid->setFocus();
        if (clickFirst) {
            QTableWidgetItem *more = grid->item(qtRow(1), qtColumn(ColMore));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(more).center());
            QTest::keyClicks(grid, QStringLiteral("1"));
        } else {
            QTest::keyClicks(grid, QStringLiteral("12"));
        }
        watch.settle();
        QCOMPARE(watch.shown, QStringList{QStringLiteral("frmEdit")});
        list->SaveData();
        QCOMPARE(GetChannelName(RadioData, 1), QStringLiteral("INNER  "));
    }

    // What a dialog opens on purpose from inside itself still opens over it.
    void aComposerStillOpensOverItsDialog_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("composer");
        QTest::newRow("DTMF") << "miDTMF" << "Command1" << "frmSpecialDTMF";
        QTest::newRow("five-tone BOT") << "mi5Tone" << "Command2" << "frmSpecial";
        QTest::newRow("five-tone special call") << "mi5Tone" << "Command1" << "frmSpecial1";
    }
    void aComposerStillOpensOverItsDialog()
    {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(QString, composer);
        App app;
        ModalWatch watch;
        watch.act = [&](QDialog *d) {
            if (d->objectName() == composer) {
                d->reject();
                return;
            }
            // Pressed once this turn of the loop is over, so that the composer's own loop is
            // watched too.
            QTimer::singleShot(0, d, [d, button] {
                QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
                d->reject();
            });
        };
        app.tool(key)->trigger();
        watch.settle();
        QCOMPARE(watch.shown.size(), 2);
        QCOMPARE(watch.shown.last(), composer);
    }
};

QTEST_MAIN(TestDialogRequests)
#include "test_dialogrequests.moc"
