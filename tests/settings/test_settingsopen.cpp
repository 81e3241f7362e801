// The scan and emergency dialogs open from the main window's commands and tree, on the image the
// command has just prepared, and hand the tree's selection back to "Item1" when they close.
#include "fixture.h"
#include "forms/fakes.h"
#include "forms/modal.h"

#include "mainwindow/frmtreeview.h"
#include "mainwindow/mdiform1.h"
#include "settings/install.h"

#include <QComboBox>
#include <QTest>

using namespace zq;

namespace {

struct Fixture {
    test::TempSettings settings;
    test::ScriptedMessageBoxes boxes;
    test::ScriptedFileDialogs files;
    QStringList log;
    test::FakeChannelList *list = nullptr;

    Fixture()
    {
        test::newImage();
        test::clearPlugins();
        auto l = std::make_unique<test::FakeChannelList>(&log);
        list = l.get();
        plugins().channelList = std::move(l);
        settings::install();
    }
    ~Fixture() { test::clearPlugins(); }
};

} // namespace

class TestSettingsOpen : public QObject {
    Q_OBJECT
private slots:
    void opens_data()
    {
        QTest::addColumn<QString>("command");   // a tool key, or a tree node
        QTest::addColumn<QString>("form");
        QTest::newRow("miCH Scan") << "miCH Scan" << "frmSC";
        QTest::newRow("Item6") << "Item6" << "frmSC";
        QTest::newRow("miEmergency Information") << "miEmergency Information" << "frmEmg";
    }
    void opens()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        Fixture f;
        // The channel list's pending edit programs channel 0, which the dialog must offer.
        f.list->edited = true;
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.treeView()->selectNode(QStringLiteral("Item2"));
        QString opened, channel;
        bool seen = false;
        // Armed as the form opens, so that it acts on that form's own modal loop.
        const auto open = plugins().dialogs.value(form);
        plugins().dialogs[form] = [&, open](QWidget *owner) {
            test::onNextModal(
                [&](QDialog *d) {
                    opened = d->objectName();
                    const char *list = form == QLatin1String("frmSC") ? "Combo1_2" : "Combo1_7";
                    channel = d->findChild<QComboBox *>(QLatin1String(list))->itemText(0);
                    d->reject();
                },
                &seen);
            open(owner);
        };
        if (command.startsWith(QLatin1String("Item")))
            emit w.treeView()->nodeClick(frmTreeView::nodeIndex(command));
        else
            w.MainBar_ToolClick(command);
        QVERIFY(seen);
        QCOMPARE(opened, form);
        QCOMPARE(channel, QStringLiteral("0"));
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
    }
};

QTEST_MAIN(TestSettingsOpen)
#include "test_settingsopen.moc"
