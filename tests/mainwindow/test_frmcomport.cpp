// The communication-port dialog: which options it offers, what it says when none opens, that it
// opens without a Qt warning, what OK and Cancel leave, and a probe of a real pseudo-terminal.
#include "forms/fakes.h"

#include "core/registry.h"
#include "core/serialports.h"
#include "core/strings.h"
#include "mainwindow/frmcomport.h"
#include "support/files.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zq;

using PortStates = QMap<int, PortState>;   // port number -> what its probe finds
// Lets addColumn and QFETCH carry a PortStates in the test tables. The alias is needed because the
// macro takes one argument, and the comma in QMap<int, PortState> would split it in two.
Q_DECLARE_METATYPE(PortStates)

namespace {

// Swaps the port probe for a scripted one as long as it lives. Build it before the dialog: the
// tests read the enabled ports right after construction, so the dialog's constructor must already
// meet the scripted probe.
struct Fixture {
    test::TempSettings settings;
    QStringList log;
    // The host keeps its record in log through this pointer, so log is declared first and outlives
    // it.
    test::FakeHost host{&log};
    QStringList probed;
    PortProbe previous;

    // Only the devices of `available` ports can be opened; the other devices are absent.
    explicit Fixture(QSet<int> available, int port = 1) : Fixture(freePorts(available), port) {}
    // The probe finds `states` and every other device absent.
    explicit Fixture(const PortStates &states, int port)
    {
        // The globals are reset before the port is chosen; in the other order the reset could undo
        // the choice.
        resetGlobals();
        ComPort = port;
        // Devices are named when probed, so that a port's configured device counts.
        previous = setPortProbe([this, states](const QString &device) {
            // Absent devices are recorded too, so the length of the list is the number of probe
            // calls.
            probed << device;
            for (auto it = states.begin(); it != states.end(); ++it)
                if (portDeviceName(it.key()) == device)
                    return it.value();
            return PortState{};
        });
    }
    // Static, because the delegating constructor calls it before there is an object to call it on.
    static PortStates freePorts(const QSet<int> &ports)
    {
        PortStates states;
        for (int p : ports)
            states.insert(p, PortState::free());
        return states;
    }
    // The installed lambda holds this, so the earlier probe has to be back before the fixture is
    // gone; a later probe would otherwise reach into a dead object.
    ~Fixture() { setPortProbe(previous); }
};

// Every warning Qt writes while it lives, but what the offscreen platform says of itself.
class WarningsCaught {
public:
    // The list outlives each instance, so it is emptied here, or the messages of an earlier test
    // would count again.
    WarningsCaught() : m_previous(qInstallMessageHandler(catchWarning)) { caught().clear(); }
    ~WarningsCaught() { qInstallMessageHandler(m_previous); }
    QStringList warnings() const { return caught(); }

private:
    // A Qt message handler is a plain function without a context pointer, so the texts go to a
    // static list. Two instances alive at once would share it.
    static QStringList &caught()
    {
        static QStringList list;
        return list;
    }
    static void catchWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Warnings and anything graver are kept, debug and info messages dropped. Nothing is
        // passed on to the previous handler, so a caught message shows up only through warnings().
        if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support")))
            caught() << text;
    }
    QtMessageHandler m_previous;
};

void click(frmComPort &d, const char *name)
{
    QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

// Options count from 0 and ports from 1: an enabled option(2) yields port 3. The result is
// ascending, so expected lists must be written in that order.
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
            // Free and absent ports alike carry the bare device name here. A refused port gets its
            // reason added, which saysWhyNoPortOpens checks.
            QCOMPARE(d.option(i)->toolTip(), portDeviceName(i + 1));
        }
        // The current port is selected although it cannot be opened.
        QVERIFY(d.option(4)->isChecked());
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1_0"))->text(), LoadText(text::Ok));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1_1"))->text(), LoadText(text::Cancel));
    }

    // Below the frame the dialog says why no port opens, in the chosen language, within the
    // frame's width; a refused device's tooltip says it too.
    void saysWhyNoPortOpens_data()
    {
        QTest::addColumn<PortStates>("states");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("device1");   // the configured device of COM1; "" the built-in one
        QTest::addColumn<QString>("text");      // "": nothing is shown
        QTest::addColumn<int>("tipPort");
        QTest::addColumn<QString>("tip");
        // The second argument is the group that may open the device; leaving it out, as for busy,
        // also drops the sentence about the group and the hint on joining it.
        const PortState dialout = PortState::refused(EACCES, QStringLiteral("dialout"));
        const PortState busy = PortState::refused(EBUSY);
        const QString join = QStringLiteral("To join the group: sudo adduser $USER dialout, then log in again.");
        QTest::newRow("none present") << PortStates{} << 0 << ""
            << "No serial device found. Connect the programming cable, then open this window again."
            << 1 << "/dev/ttyUSB0";
        QTest::newRow("present but refused: the group that may open it")
            << PortStates{{1, dialout}} << 0 << ""
            << "No port can be opened.\nCOM1 (/dev/ttyUSB0): Permission denied; members of the group dialout may open it.\n" + join
            << 1 << "/dev/ttyUSB0: Permission denied; members of the group dialout may open it.";
        QTest::newRow("refused, and no group may open it")
            << PortStates{{13, PortState::refused(EACCES)}} << 0 << ""
            << "No port can be opened.\nCOM13 (/dev/ttyS0): Permission denied" << 13 << "/dev/ttyS0: Permission denied";
        QTest::newRow("in use")
            << PortStates{{2, busy}} << 0 << ""
            << "No port can be opened.\nCOM2 (/dev/ttyUSB1): Device or resource busy"
            << 2 << "/dev/ttyUSB1: Device or resource busy";
        // COM1 comes first but has no group to join, so the text passes over it and names COM14.
        // The tooltip of COM1 still gives its own reason.
        QTest::newRow("in use, and a later one refused: the one the user can mend is named")
            << PortStates{{1, busy}, {14, dialout}} << 0 << ""
            << "No port can be opened.\nCOM14 (/dev/ttyS1): Permission denied; members of the group dialout may open it.\n" + join
            << 1 << "/dev/ttyUSB0: Device or resource busy";
        // A single free port is enough to empty the label, yet the refused COM1 keeps the reason
        // in its tooltip.
        QTest::newRow("one free: nothing said")
            << PortStates{{1, dialout}, {20, PortState::free()}} << 0 << "" << ""
            << 1 << "/dev/ttyUSB0: Permission denied; members of the group dialout may open it.";
        // Only the dialog's own words and punctuation change with the language; the system's error
        // text stays as it is.
        QTest::newRow("in Chinese")
            << PortStates{{1, dialout}} << 1 << ""
            << QString::fromUtf8("没有可以打开的端口。\nCOM1 (/dev/ttyUSB0): Permission denied；组 dialout 的成员可以打开它。\n"
                                 "加入该组：执行 sudo adduser $USER dialout，然后重新登录。")
            << 1 << QString::fromUtf8("/dev/ttyUSB0: Permission denied；组 dialout 的成员可以打开它。");
        // A long path without a space, which plain word wrapping could not break.
        const QString byId = QStringLiteral("/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0");
        QTest::newRow("a long configured device still fits")
            << PortStates{{1, dialout}} << 0 << byId
            << "No port can be opened.\nCOM1 (" + byId + "): Permission denied; members of the group dialout may open it.\n" + join
            << 1 << byId + ": Permission denied; members of the group dialout may open it.";
    }
    void saysWhyNoPortOpens()
    {
        QFETCH(PortStates, states);
        QFETCH(int, language);
        QFETCH(QString, device1);
        QFETCH(QString, text);
        QFETCH(int, tipPort);
        QFETCH(QString, tip);
        Fixture f(states, 3);
        // Saved after the fixture is up and before the dialog probes. The scripted probe asks
        // portDeviceName at each call, so the state given for port 1 now belongs to this device
        // and no longer to /dev/ttyUSB0.
        if (!device1.isEmpty())
            SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM1"), device1);
        Language = quint8(language);
        frmComPort d;
        d.show();
        // Visibility and geometry mean something only once the window is on screen, so the checks
        // below wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        QLabel *label = d.noPortLabel();
        QCOMPARE(label->isVisible(), !text.isEmpty());
        // The label's text may hold zero-width spaces, which let a long device name wrap. They are
        // taken out of a copy for the comparison; the measurement below uses the text with them,
        // as it is drawn.
        QCOMPARE(label->text().remove(QChar(0x200B)), text);
        QCOMPARE(d.option(tipPort - 1)->toolTip(), tip);
        // The buttons keep their rules: the free ports only, the current port selected.
        QCOMPARE(enabledPorts(d), states.value(20).kind == PortState::Free ? QList<int>{20} : QList<int>{});
        QVERIFY(d.option(2)->isChecked());

        // Nothing is cut, and the dialog is no wider than the frame needs.
        auto *frame = d.findChild<QGroupBox *>(QStringLiteral("Frame1"));
        const QMargins margins = d.layout()->contentsMargins();
        // The label must not widen the dialog: a long reason has to wrap within the frame's width.
        QCOMPARE(d.width(), margins.left() + frame->sizeHint().width() + margins.right());
        if (!text.isEmpty()) {
            const QRect room = label->contentsRect();
            // The height of 10000 leaves the wrapped text free to grow downwards, so the result is
            // the height it really needs. A piece that cannot be broken shows as a width beyond
            // the room.
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
            QVERIFY2(needed.width() <= room.width(), qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(room.width())));
            QVERIFY2(needed.height() <= room.height(), qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(room.height())));
            QVERIFY(label->geometry().bottom() < d.findChild<QPushButton *>(QStringLiteral("Command1_0"))->geometry().top());
        }
    }

    // The dialog sets itself up and opens without a word from Qt, with a text below the frame or none.
    void opensWithoutWarnings_data()
    {
        QTest::addColumn<PortStates>("states");
        QTest::newRow("a port free, nothing below the frame") << PortStates{{3, PortState::free()}};
        QTest::newRow("none present, why below the frame") << PortStates{};
    }
    void opensWithoutWarnings()
    {
        QFETCH(PortStates, states);
        Fixture f(states, 3);
        // Installed after the fixture and before the dialog, so that messages from the dialog's
        // constructor count and those from the test's own setup do not.
        WarningsCaught caught;
        frmComPort d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY2(caught.warnings().isEmpty(), qPrintable(caught.warnings().join(QLatin1Char('\n'))));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choose");   // 0: leave the selection
        QTest::addColumn<int>("port");
        QTest::newRow("OK with port 12") << "Command1_0" << 12 << 12;
        // Port 5 is not among the free ports, so this also shows that OK accepts a current port
        // that cannot be opened.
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
        // Cancel also has the host show the port, with the old number: choosing 12 and cancelling
        // logs "panel COM5". The close box logs nothing, see closeBoxChangesNothing.
        QCOMPARE(f.log, QStringList{QStringLiteral("panel COM%1").arg(port)});
        QVERIFY(!d.isVisible());
    }

    void noPortAtAll()
    {
        // The set's type is spelled out because a bare {} would fit the first argument of both
        // constructors.
        Fixture f(QSet<int>{}, 7);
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
        // Another port is selected first, so that closing has a choice to discard.
        QTest::mouseClick(d.option(2), Qt::LeftButton);
        d.close();
        QCOMPARE(ComPort, 2);
        QVERIFY(f.log.isEmpty());
    }

    // No Fixture here, so the real probe runs. The pseudo-terminal stands in for a serial port
    // that opens.
    void realProbeOfAPseudoTerminal()
    {
        test::TempSettings settings;
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
        const auto key = settingsKeyPath();
        // All ports are first pointed at devices that do not exist, so the machine's own serial
        // ports cannot affect the result. COM3 and COM4 are then overwritten.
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
        // /dev/null can be opened but is no terminal, so it counts as refused with ENOTTY, not as
        // absent.
        QCOMPARE(d.option(3)->toolTip(), QStringLiteral("/dev/null: ") + qt_error_string(ENOTTY));
        // The dialog is never shown, so isVisible would be false whatever the label's state;
        // isHidden tells whether the label itself was hidden.
        QVERIFY(d.noPortLabel()->isHidden());
        const PortState null = probeSerialDevice(QStringLiteral("/dev/null"));   // no serial device
        QCOMPARE(null.kind, PortState::Refused);
        QCOMPARE(null.error, ENOTTY);
        ::close(slave);
        ::close(master);
    }

    // A device that did not open as a serial port, as the file itself shows it.
    void unopenedDevice_data()
    {
        QTest::addColumn<QString>("kind");
        // 0 means no chmod, for the rows whose file does not exist.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("named");   // the owning group is named as the one that may open it
        const int absent = PortState::Absent, refused = PortState::Refused;
        QTest::newRow("missing: absent") << "missing" << 0 << absent << 0 << false;
        QTest::newRow("in a missing folder: absent") << "missing/tty" << 0 << absent << 0 << false;
        QTest::newRow("not a terminal, its group may read and write") << "file" << 0660 << refused << ENOTTY << true;
        // The group needs both read and write to be named; 0640 gives it read alone.
        QTest::newRow("its group may only read: no group named") << "file" << 0640 << refused << ENOTTY << false;
        // The terminal opens without trouble now, so the failure is put down to another holder and
        // reported as EBUSY.
        QTest::newRow("a terminal that opens: held by another program") << "pty" << 0660 << refused << EBUSY << true;
        // Permission bits are taken from the first class that matches. The test owns the file and
        // 0060 gives the owner nothing, so opening fails with EACCES even if the test's user is in
        // the group.
        QTest::newRow("only its group may open it") << "file" << 0060 << refused << EACCES << true;
    }
    void unopenedDevice()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, state);
        QFETCH(int, error);
        QFETCH(bool, named);
        QTemporaryDir dir;
        int master = -1, slave = -1;
        QString device = dir.filePath(kind);
        if (kind == u"pty") {
            char name[256] = {};
            QVERIFY(openpty(&master, &slave, name, nullptr, nullptr) == 0);
            device = QString::fromLocal8Bit(name);
        } else if (kind == u"file") {
            test::writeFile(device, "not a tty");
        }
        if (mode)
            QVERIFY(::chmod(QFile::encodeName(device).constData(), mode_t(mode)) == 0);
        // A superuser passes this check in spite of mode 0060, and the expected EACCES could not
        // occur.
        if (error == EACCES && ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0)
            QSKIP("running with rights that ignore file permissions");
        // The pseudo-terminal must still be open here and for the stat below, since its device
        // goes away once it is closed.
        const PortState found = unopenedPortState(device);
        struct stat st {};
        const group *owner = ::stat(QFile::encodeName(device).constData(), &st) == 0 ? ::getgrgid(st.st_gid) : nullptr;
        const QString ownerName = owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
        // Closed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave both descriptors open.
        if (slave >= 0) {
            ::close(slave);
            ::close(master);
        }
        QCOMPARE(int(found.kind), state);
        QCOMPARE(found.error, error);
        QCOMPARE(found.group, named ? ownerName : QString());
        // Without this, a group id that has no name would make both sides empty and the comparison
        // above would pass for nothing.
        if (named)
            QVERIFY(!found.group.isEmpty());
    }
};

QTEST_MAIN(TestFrmComPort)
#include "test_frmcomport.moc"
