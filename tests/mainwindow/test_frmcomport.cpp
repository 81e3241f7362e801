// The communication-port dialog: which options it offers, what OK and Cancel leave, and a probe
// of a real pseudo-terminal.
#include "fakes.h"

#include "core/registry.h"
#include "core/serialports.h"
#include "core/strings.h"
#include "mainwindow/frmcomport.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <pty.h>
#include <unistd.h>

using namespace zq;

namespace {

struct Fixture {
    test::TempSettings settings;
    QStringList log;
    test::FakeHost host{&log};
    QStringList probed;
    PortProbe previous;

    // Only the devices of `available` ports can be opened.
    explicit Fixture(QSet<int> available, int port = 1)
    {
        resetGlobals();
        ComPort = port;
        QSet<QString> devices;
        for (int p : available)
            devices.insert(portDeviceName(p));
        previous = setPortProbe([this, devices](const QString &device) {
            probed << device;
            return devices.contains(device);
        });
    }
    ~Fixture() { setPortProbe(previous); }
};

void click(frmComPort &d, const char *name)
{
    QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

QList<int> enabledPorts(frmComPort &d)
{
    QList<int> out;
    for (int i = 0; i < 20; ++i)
        if (d.option(i)->isEnabled())
            out << i + 1;
    return out;
}

} // namespace

class TestFrmComPort : public QObject {
    Q_OBJECT
private slots:
    void offersThePortsThatOpen()
    {
        Fixture f({3, 12, 20}, 5);
        frmComPort d;
        QCOMPARE(d.windowTitle(), LoadText(text::CommunicationPort));
        QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), LoadText(text::CommunicationPort));
        QCOMPARE(enabledPorts(d), (QList<int>{3, 12, 20}));
        QCOMPARE(f.probed.size(), 20);   // each port once
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(d.option(i)->text(), QStringLiteral("COM%1").arg(i + 1));
            QCOMPARE(d.option(i)->toolTip(), portDeviceName(i + 1));
        }
        // The current port is selected although it cannot be opened.
        QVERIFY(d.option(4)->isChecked());
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1_0"))->text(), LoadText(text::Ok));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1_1"))->text(), LoadText(text::Cancel));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choose");   // 0: leave the selection
        QTest::addColumn<int>("port");
        QTest::newRow("OK with port 12") << "Command1_0" << 12 << 12;
        QTest::newRow("OK keeps the current port") << "Command1_0" << 0 << 5;
        QTest::newRow("Cancel keeps the port") << "Command1_1" << 12 << 5;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, choose);
        QFETCH(int, port);
        Fixture f({3, 12}, 5);
        frmComPort d;
        d.show();
        if (choose)
            QTest::mouseClick(d.option(choose - 1), Qt::LeftButton);
        click(d, button.toLatin1().constData());
        QCOMPARE(ComPort, port);
        QCOMPARE(f.log, QStringList{QStringLiteral("panel COM%1").arg(port)});
        QVERIFY(!d.isVisible());
    }

    void noPortAtAll()
    {
        Fixture f({}, 7);
        frmComPort d;
        QVERIFY(enabledPorts(d).isEmpty());
        QVERIFY(d.option(6)->isChecked());
        click(d, "Command1_0");
        QCOMPARE(ComPort, 7);
    }

    void closeBoxChangesNothing()
    {
        Fixture f({3}, 2);
        frmComPort d;
        d.show();
        QTest::mouseClick(d.option(2), Qt::LeftButton);
        d.close();
        QCOMPARE(ComPort, 2);
        QVERIFY(f.log.isEmpty());
    }

    void realProbeOfAPseudoTerminal()
    {
        test::TempSettings settings;
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
        const auto key = settingsKeyPath();
        for (int port = 1; port <= 20; ++port)
            SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("COM%1").arg(port),
                              QStringLiteral("/nonexistent/tty%1").arg(port));
        SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("COM3"), QString::fromLocal8Bit(name));
        SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("COM4"), QStringLiteral("/dev/null"));
        resetGlobals();
        ComPort = 1;
        frmComPort d;
        QCOMPARE(enabledPorts(d), QList<int>{3});
        QCOMPARE(d.option(2)->toolTip(), QString::fromLocal8Bit(name));
        QVERIFY(!probeSerialDevice(QStringLiteral("/dev/null")));   // no serial device
        ::close(slave);
        ::close(master);
    }
};

QTEST_MAIN(TestFrmComPort)
#include "test_frmcomport.moc"
