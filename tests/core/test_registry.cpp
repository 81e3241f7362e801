// The settings store: fallbacks, case-insensitive names, the kinds of values, port devices.
#include "core/registry.h"
#include "core/serialports.h"
#include "support/scripted.h"

#include <QTest>

using namespace zq;

// Tests the reading and writing of settings and the mapping from COM numbers to Linux device
// paths. Each case creates a test::TempSettings first and keeps it until it returns, so the ini
// file lies under a temporary path and values do not pass from one case to the next. Where the
// functions under test are not enough, a raw QSettings on the same file plants values of other
// types or lists the keys really stored.
class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void missingKeyReadsEmpty()
    {
        test::TempSettings store;
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Model")), QString());
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Language")), QString());
    }

    void writtenValuesAreFoundWhateverTheCase()
    {
        test::TempSettings store;
        const QString key = settingsKeyPath();
        QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("Model"), QStringLiteral("49")));
        QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("language"), QStringLiteral("1")));
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("Model")), QStringLiteral("49"));
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("Language")), QStringLiteral("1"));
        // Writing under another case replaces the value instead of adding a second one.
        QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("LANGUAGE"), QStringLiteral("0")));
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, key, QStringLiteral("language")), QStringLiteral("0"));
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SoftWare/ "), QStringLiteral("ZQ-731"));
        // Three writes, but two keys: "LANGUAGE" took the place of "language", next to "Model".
        QCOMPARE(raw.childKeys().size(), 2);
        // The organisation name ends in "/ ", so the folder that holds the file is named by a
        // single blank.
        QCOMPARE(settingsFileName(), store.path() + QStringLiteral("/SoftWare/ /ZQ-731.ini"));
    }

    void writeReplacesEverySpelling()
    {
        test::TempSettings store;
        {
            // The inner block destroys this object before the save below, and its destructor
            // writes pending values to the file.
            QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SoftWare/ "), QStringLiteral("ZQ-731"));
            raw.setValue(QStringLiteral("Language"), QStringLiteral("1"));
            raw.setValue(QStringLiteral("LANGUAGE"), QStringLiteral("1"));
        }
        QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("language"), QStringLiteral("0")));
        QCOMPARE(GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Language")), QStringLiteral("0"));
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SoftWare/ "), QStringLiteral("ZQ-731"));
        // Both planted spellings are gone, and the one key left has the spelling of the last
        // write.
        QCOMPARE(raw.childKeys(), QStringList{"language"});
    }

    void valueKinds()
    {
        test::TempSettings store;
        {
            QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SoftWare/ "), QStringLiteral("ZQ-731"));
            raw.setValue(QStringLiteral("Numeric"), QVariant::fromValue<qint32>(49));
            raw.setValue(QStringLiteral("Zero"), QVariant::fromValue<qint32>(0));
            raw.setValue(QStringLiteral("Binary"), QByteArray("\x01\x02", 2));
            raw.setValue(QStringLiteral("List"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
            raw.setValue(QStringLiteral("Env"), QStringLiteral("%PATH%"));
            raw.setValue(QStringLiteral("Long"), QString(1024, QLatin1Char('x')));
            raw.setValue(QStringLiteral("AlmostLong"), QString(1023, QLatin1Char('x')));
        }
        auto get = [](const char *name) {
            return GetSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QString::fromLatin1(name));
        };
        // An integer comes back as "&h" and hex digits: 49 = 3 * 16 + 1 gives "&h31". A string
        // "49" stays "49", as the cases above show.
        QCOMPARE(get("Numeric"), QStringLiteral("&h31"));
        QCOMPARE(get("Zero"), QStringLiteral("&h0"));
        QCOMPARE(get("Binary"), QString());
        QCOMPARE(get("List"), QString());
        // Percent names are returned as stored, without expansion.
        QCOMPARE(get("Env"), QStringLiteral("%PATH%"));
        // A text of 1024 characters reads as empty, while one of 1023 is still returned whole.
        QCOMPARE(get("Long"), QString());
        QCOMPARE(get("AlmostLong").size(), 1023);
    }

    void portDevices_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("device");
        // The rows take both ends of each block: ports 1 to 8 map to ttyUSB with port - 1, 9 to 12
        // to ttyACM with port - 9, and 13 to 20 to ttyS with port - 13. COM12 is thus ttyACM3.
        QTest::newRow("COM1") << 1 << "/dev/ttyUSB0";
        QTest::newRow("COM8") << 8 << "/dev/ttyUSB7";
        QTest::newRow("COM9") << 9 << "/dev/ttyACM0";
        QTest::newRow("COM12") << 12 << "/dev/ttyACM3";
        QTest::newRow("COM13") << 13 << "/dev/ttyS0";
        QTest::newRow("COM20") << 20 << "/dev/ttyS7";
    }
    void portDevices()
    {
        QFETCH(int, port);
        QFETCH(QString, device);
        // Needed although nothing is written: an override in the user's own settings could
        // otherwise change the result.
        test::TempSettings store;
        QCOMPARE(portDeviceName(port), device);
    }

    void portDeviceOverride()
    {
        test::TempSettings store;
        // A value named after the port replaces its computed device. It affects that port alone,
        // so COM4 still gives ttyUSB3.
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("COM3"), QStringLiteral("/dev/pts/7"));
        QCOMPARE(portDeviceName(3), QStringLiteral("/dev/pts/7"));
        QCOMPARE(portDeviceName(4), QStringLiteral("/dev/ttyUSB3"));
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
