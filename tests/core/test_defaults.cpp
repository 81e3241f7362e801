// The default image of a new configuration and the factory channels on top of it.
#include "core/bands.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/registry.h"
#include "core/tones.h"
#include "support/scripted.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zq;

namespace {

// Checks the image that InitDefaultData builds for a model code and the factory channels that
// InitFactoryChannels puts on top. Both read the global ModelCode and replace the global
// RadioData, so each test sets the code first and then compares rows, records or whole images. The
// default password comes from the settings store, which the tests redirect to a temporary one. The
// helpers above the class read the image by row, by difference and by channel record, so that a
// change outside the expected addresses is caught as well.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray row(int address)
{
    return RadioData.toByteArray().mid(address, 16);
}

// Six random digits, so that no password value stands in the tests.
QString randomPassword()
{
    QString digits;
    for (int i = 0; i < 6; ++i)
        digits += QChar(u'0' + QRandomGenerator::global()->bounded(10));
    return digits;
}

// Writes to the store in use at that moment, so it has to run before InitDefaultData reads the
// password. A failing QVERIFY leaves only this helper; the test goes on but is marked as failed.
void configurePassword(const QString &value)
{
    QVERIFY(SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("DefaultPassword"), value));
}

// Returns the image by value, so one result can be kept while the next call rebuilds RadioData for
// another code.
Image defaultImage(quint8 code)
{
    ModelCode = code;
    InitDefaultData();
    return RadioData;
}

// Addresses where two images differ.
QList<int> differences(const Image &a, const Image &b)
{
    QList<int> out;
    for (int i = 0; i < Image::Size; ++i)
        if (a.at(i) != b.at(i))
            out << i;
    return out;
}

// Both ends are included: span(0x0210, 0x0215) gives six addresses.
QList<int> span(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// A channel's encode or decode tone read back as its tone-list text (bytes 9-15 of the record).
QString toneText(const ImageView &ch, bool transmit)
{
    // Byte 11 holds both tone types, transmit in the two bits from bit 0 and receive in the two
    // from bit 2. 0 is no tone, 1 an entry of the tone list and anything else a digital code.
    const int type = ch.bits(11, transmit ? 0 : 2, 2);
    if (type == 0)
        return QStringLiteral("none");
    // The stored number is one less than the position in the list, so a stored 0 reads entry 1.
    if (type == 1)
        return GetToneList().at(ch.byte(transmit ? 12 : 13) + 1);
    const int flags = ch.byte(transmit ? 9 : 10);
    // The code needs nine bits: its low eight stand in the code byte and the ninth is flag 0x20.
    // D765I is octal 765 = 501 = 0x1F5, so the byte is F5 with flag 0x20 set, and flag 0x10 gives
    // the I. D051N is 0x29 with neither flag.
    const int code = ch.byte(transmit ? 14 : 15) | ((flags & 0x20) ? 0x100 : 0);
    return QStringLiteral("D%1%2").arg(code, 3, 8, QLatin1Char('0')).arg(QChar((flags & 0x10) ? u'I' : u'N'));
}

ImageView channel(int n)
{
    return ImageView(RadioData, addr::MemoryChannels + n * addr::ChannelRecordSize, addr::ChannelRecordSize);
}

} // namespace

class TestDefaults : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void newImageRows()
    {
        // A store of its own, so the configured password ends with this test and does not reach
        // the others.
        test::TempSettings store;
        const QString password = randomPassword();
        configurePassword(password);
        ModelCode = 0x31;
        InitDefaultData();

        // Full 16-byte rows for model 0x31. The password row holds six digits as characters, then
        // zeros. 0x02C0 is the VFO record, whose first four bytes 04 35 00 00 read as 435.0000
        // MHz.
        const QList<QPair<int, QByteArray>> rows = {
            {0x0010, hex("00000000000000310000000000000000")},
            {0x0210, password.toLatin1() + QByteArray(10, 0)},
            {0x0220, hex("00000004000000001800000003000001")},
            {0x0230, hex("00000100000000000000000000000000")},
            {0x02C0, hex("04350000000500000600000009091313")},
            {0x02E0, hex("0E0A0032146400000001000000011400")},
            {0x0300, hex("910C4124483A33140005050A0A640100")},
            {0x0310, hex("0C91244118794FD60000000000000000")},
            {0x0320, hex("00000005070102030405003214006414")},
            {0x0330, hex("010D0F14000000000000000000000000")},
            {0x0360, hex("00000007000000000000000000000000")},
            {0x0370, hex("00000007000000000000000000000000")},
            {0x0380, hex("FEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")},
            {0x0390, hex("FEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")},
            {0x03A0, hex("0000000A000000000000001401000000")},
            {0x03B0, hex("0100000F191E1E0001FF000000000000")},
            {0x03F0, QByteArray(16, char(0xFF))},
            {0x0B00, hex("49078602910C41240000000000000000")},
            {0x0D00, hex("0000050712345E000000000000000000")},
        };
        // Remembers each row already compared. The last loop demands zeros in all the others, so
        // together the checks cover the whole image.
        QSet<int> listed;
        for (const auto &[address, bytes] : rows) {
            QCOMPARE(row(address).toHex(' '), bytes.toHex(' '));
            listed << address;
        }
        for (int address = 0x0100; address < 0x0200; address += 16) {
            QCOMPARE(row(address), QByteArray(16, char(0xFF)));
            listed << address;
        }
        // Special-call entries 1-99 hold only their tone length.
        for (int k = 1; k < addr::SpecialCallEntries; ++k) {
            const int entry = addr::SpecialCallList + k * addr::SpecialCallEntrySize;
            QCOMPARE(RadioData.toByteArray().mid(entry, 32), hex("00000007") + QByteArray(28, 0));
            // An entry is 32 bytes long, so it takes up two rows of the list.
            listed << entry << entry + 16;
        }
        for (int address = 0; address < Image::Size; address += 16)
            if (!listed.contains(address))
                QVERIFY2(row(address) == QByteArray(16, 0), qPrintable(QString::number(address, 16)));
    }

    void newImageIsTheSavedState()
    {
        ModelCode = 0x22;
        SetBandLimits();
        const BandLimits band = Band;
        // Makes the old content wrong on purpose. Everything in the image must be rebuilt and
        // count as saved, while the model code, the band and the file name live outside it and
        // must survive.
        RadioData.fill(0x55);
        FileName = QStringLiteral("kept.rq");
        InitDefaultData();
        QVERIFY(!IsModified());
        QVERIFY(!HasUnsavedChanges());
        QCOMPARE(ModelCode, quint8(0x22));
        QCOMPARE(Band.rxMin, band.rxMin);
        QCOMPARE(FileName, QStringLiteral("kept.rq"));
    }

    // Bytes 0-3 hold eight decimal digits in steps of 100 Hz: 01 55 00 00 is 155.0000 MHz. 0x38,
    // 0x39 and unknown codes get an empty record. 0x31 is left out because its record goes on
    // after byte 8; newImageRows checks it.
    void vfoRecord_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("record");   // bytes 0-8; the rest of the record is 0
        const auto add = [](int code, const char *bytes) {
            QTest::addRow("0x%02X", code) << code << hex(bytes);
        };
        add(0x00, "003600000000000000");
        add(0x01, "003800000000000000");
        add(0x02, "015500000000000000");
        add(0x05, "015500000000000000");
        add(0x03, "014500000000000005");
        add(0x07, "014500000000000005");
        add(0x04, "014500000000000000");
        add(0x06, "014600000000000000");
        add(0x10, "024500000000000000");
        add(0x11, "024000000000000000");
        add(0x12, "022500000000000000");   // inside 220-229.995 MHz
        add(0x13, "024000000000000000");
        add(0x14, "025000000000000000");
        add(0x15, "025000000000000000");
        add(0x16, "024800000000000000");
        add(0x17, "024800000000000000");
        add(0x20, "035000000000000000");
        add(0x21, "036000000000000000");
        add(0x22, "037000000000000006");
        add(0x23, "035000000000000000");
        add(0x27, "035000000000000000");
        add(0x30, "043500000000000000");
        add(0x32, "043500000000000000");
        add(0x33, "043500000000000000");
        add(0x34, "043100000000000000");
        add(0x35, "047600000000000000");
        add(0x36, "042000000000000000");
        add(0x37, "041500000000000000");
        add(0x38, "000000000000000000");
        add(0x39, "000000000000000000");
        add(0x3A, "000000000000000000");
        add(0x08, "000000000000000000");
        add(0xFF, "000000000000000000");
    }
    void vfoRecord()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, record);
        defaultImage(quint8(code));
        const QByteArray vfo = RadioData.toByteArray().mid(addr::ChannelVFO, addr::ChannelRecordSize);
        // Nine expected bytes are padded with 23 zeros to the record size, so anything written
        // after byte 8 fails.
        QCOMPARE(vfo.toHex(' '), (record + QByteArray(32 - record.size(), 0)).toHex(' '));
        QCOMPARE(RadioData.at(addr::ModelMirror), quint8(code));
    }

    void vfoLiesInsideItsBand()
    {
        for (int code = 0; code < 256; ++code) {
            if (!isKnownModelCode(code))
                continue;
            defaultImage(quint8(code));
            const ImageView vfo(RadioData, addr::ChannelVFO, addr::ChannelRecordSize);
            // The digits count 100 Hz and Freq10 counts 10 Hz, hence the factor: 1550000 becomes
            // 15500000, inside 13600000 to 17399750 for code 0x02.
            const Freq10 rx = vfo.bcd(0, 8) * 10;
            // Known codes with an empty VFO record, 0x38 and 0x39, have no frequency to place in a
            // band.
            if (rx == 0)
                continue;
            const BandLimits band = bandLimits(quint8(code));
            QVERIFY2(rx >= band.rxMin && rx <= band.rxMax, qPrintable(QString::number(code, 16)));
        }
    }

    void modelCodesDifferOnlyWhereTheyShould()
    {
        test::TempSettings store;
        // Without a configured password the six password bytes would be 0 for both codes and drop
        // out of the differences. Digits are stored as characters from 0x30 up, so each of the six
        // is sure to differ from 0.
        configurePassword(randomPassword());
        const Image u31 = defaultImage(0x31);
        const Image u30 = defaultImage(0x30);
        const Image u38 = defaultImage(0x38);
        const int vfo = addr::ChannelVFO;
        // differences() walks the image upwards, so the expected addresses must be listed in
        // rising order too.
        const QList<int> from30to31 = QList<int>{addr::ModelMirror} + span(0x0210, 0x0215)
                                    + QList<int>{vfo + 5, vfo + 8} + span(vfo + 12, vfo + 15);
        QCOMPARE(differences(u30, u31), from30to31);
        QCOMPARE(differences(u38, u30), QList<int>{addr::ModelMirror} + span(vfo, vfo + 1));   // 04 35 00 00
    }

    void defaultPassword_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("used");
        QTest::newRow("six digits") << randomPassword() << true;
        // A null string means that no value is written at all; defaultPassword tests isNull to
        // tell the two cases apart.
        QTest::newRow("not configured") << QString() << false;
        QTest::newRow("five digits") << randomPassword().left(5) << false;
        QTest::newRow("seven digits") << randomPassword() + u'1' << false;
        QTest::newRow("a letter") << randomPassword().replace(2, 1, u'a') << false;
        QTest::newRow("a blank") << randomPassword().replace(0, 1, u' ') << false;
        // QChar::isDigit accepts these characters, but they have no Latin-1 form and could not be
        // stored as single bytes. Only the ASCII digits may count.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16") << false;
    }
    void defaultPassword()
    {
        QFETCH(QString, configured);
        QFETCH(bool, used);
        test::TempSettings store;
        if (!configured.isNull())
            configurePassword(configured);
        defaultImage(0x31);
        const QByteArray stored = RadioData.toByteArray().mid(addr::StartingPassword, addr::StartingPasswordLen);
        // A value of the wrong form is dropped as a whole. Five good digits leave six zero bytes
        // and not a partly filled password.
        QCOMPARE(stored, used ? configured.toLatin1() : QByteArray(6, 0));
        // Storing the password does not switch it on; the enable byte stays 0 in either case.
        QCOMPARE(RadioData.at(addr::PasswordEnable), quint8(0));
        // Only model 0x31 gets it.
        defaultImage(0x30);
        QCOMPARE(RadioData.toByteArray().mid(addr::StartingPassword, addr::StartingPasswordLen), QByteArray(6, 0));
    }

    void factoryChannels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<qint64>("rx");   // 100 Hz
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("squelch");
        const auto add = [](int code, int n, qint64 rx, const char *tone, int squelch) {
            QTest::addRow("0x%02X channel %d", code, n) << code << n << rx << QString::fromLatin1(tone) << squelch;
        };
        // Frequencies are in 100 Hz steps, so 4353250 is 435.3250 MHz. Sixteen entries serve 32
        // channels: channel n takes entry n % 16, and the second half repeats the first.
        const QList<QPair<qint64, const char *>> uhf = {
            {4353250, "none"},  {4364375, "none"},  {4376550, "67.0"},  {4387250, "131.8"},
            {4398750, "254.1"}, {4411250, "D051N"}, {4424750, "D226N"}, {4457250, "D516N"},
            {4468750, "D217N"}, {4479250, "D305N"}, {4483450, "D345N"}, {4495250, "D425N"},
            {4518250, "D254I"}, {4617250, "D534I"}, {4558750, "D645I"}, {4355850, "D765I"},
        };
        const QList<QPair<qint64, const char *>> vhf = {
            {1451000, "none"},  {1451450, "none"},  {1440750, "67.0"},  {1443750, "131.8"},
            {1445250, "254.1"}, {1446350, "D051N"}, {1448750, "D226N"}, {1449850, "D516N"},
            {1456000, "D135N"}, {1451250, "D217N"}, {1452250, "D305N"}, {1454350, "D345N"},
            {1455700, "D425N"}, {1458050, "D534I"}, {1459250, "D645I"}, {1459950, "D765I"},
        };
        for (int n = 0; n < 32; ++n) {
            const auto &[rx, tone] = uhf[n % 16];
            // Only the two first channels of each half, 0, 1, 16 and 17, have squelch byte 0 in
            // this set; the other two codes have 1 throughout.
            add(0x31, n, rx, tone, n % 16 < 2 ? 0 : 1);
        }
        for (int code : {0x03, 0x07})
            for (int n = 0; n < 32; ++n) {
                const auto &[rx, tone] = vhf[n % 16];
                // Channel 28 is the one that does not repeat its partner: entry 12 gives 145.5700
                // MHz for channel 12, while channel 28 has 145.5750 MHz with the same tone.
                add(code, n, n == 28 ? 1455750 : rx, tone, 1);
            }
    }
    void factoryChannels()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(qint64, rx);
        QFETCH(QString, tone);
        QFETCH(int, squelch);
        ModelCode = quint8(code);
        InitFactoryChannels();
        // The fetched variable channel hides the helper of that name, so the call needs the
        // leading colons.
        const ImageView ch = ::channel(channel);
        QCOMPARE(ch.bcd(0, 8), rx);
        // The transmit and the receive tone sit in different bytes and flags, so both are read
        // back, and the factory channels use the same one for each.
        QCOMPARE(toneText(ch, true), tone);
        QCOMPARE(toneText(ch, false), tone);
        QCOMPARE(ch.byte(8), quint8(code == 0x31 ? 4 : 5));
        QCOMPARE(ch.byte(29), quint8(squelch));
        // Byte 10 also carries the receive code's flags 0x10 and 0x20, so only bit 0x40 is looked
        // at here.
        QCOMPARE(bool(ch.byte(10) & 0x40), channel >= 16);   // compander on the second half
        QCOMPARE(ch.bits(9, 0, 4), 0);
        QCOMPARE(ch.bits(10, 0, 4), 0);
        QCOMPARE(ch.bits(11, 4, 4), 0);
        QCOMPARE(ch.bytes(4, 4), QByteArray(4, 0));
        QCOMPARE(ch.bytes(16, 10), QByteArray(10, 0));
        // In the sets for 0x03 and 0x07 the second channel of each half, 1 and 17, has this bit
        // set; no channel of the 0x31 set has it.
        QCOMPARE(ch.byte(26), quint8(code != 0x31 && (channel == 1 || channel == 17) ? 0x20 : 0));
        QCOMPARE(ch.bytes(27, 2), QByteArray(2, 0));
        QCOMPARE(ch.bytes(30, 2), QByteArray(2, 0));
        // Unused tone bytes as the factory wrote them; channel 31 of the 0x31 set differs.
        if (tone == u"none" || tone.startsWith(u'D'))
            QCOMPARE(ch.bytes(12, 2), code == 0x31 && channel == 31 ? QByteArray(2, 0) : hex("0909"));
        // Digital codes use bytes 14 and 15 for their low eight bits, so the filler 0F 0F can
        // stand there only in the other channels.
        if (!tone.startsWith(u'D'))
            QCOMPARE(ch.bytes(14, 2), hex("0F0F"));
    }

    void factoryImageIsTheDefaultElsewhere_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hasSet");
        QTest::newRow("0x31") << 0x31 << true;
        QTest::newRow("0x03") << 0x03 << true;
        QTest::newRow("0x07") << 0x07 << true;
        QTest::newRow("0x30: no set, channels 0-31 scanned only") << 0x30 << false;
        QTest::newRow("0x3A") << 0x3A << false;
    }
    void factoryImageIsTheDefaultElsewhere()
    {
        QFETCH(int, code);
        QFETCH(bool, hasSet);
        test::TempSettings store;
        configurePassword(randomPassword());
        const Image base = defaultImage(quint8(code));
        // Leaves nothing of the default image, so InitFactoryChannels must build the whole of it
        // again and not only add channels. Any 0x77 left over would show up among the differences.
        RadioData.fill(0x77);
        InitFactoryChannels();
        // Four bytes hold one bit for each of the 32 channels. The scan map is cleared for every
        // code, even one that has no factory set.
        QList<int> expected = span(addr::ScanSkipMap, addr::ScanSkipMap + 3);
        // The empty-channel map comes first because it has the lower address, and the differences
        // are found in rising order.
        if (hasSet)
            expected = span(addr::EmptyChannelMap, addr::EmptyChannelMap + 3) + expected;
        QList<int> outside;
        // The 32 channel records are left out here, as factoryChannels checks their content; what
        // remains must be the two maps alone.
        for (int a : differences(base, RadioData))
            if (a < addr::MemoryChannels || a >= addr::MemoryChannels + 32 * addr::ChannelRecordSize)
                outside << a;
        QCOMPARE(outside, expected);
        QCOMPARE(RadioData.toByteArray().mid(addr::EmptyChannelMap, 4), QByteArray(4, char(hasSet ? 0 : 0xFF)));
        QCOMPARE(RadioData.toByteArray().mid(addr::ScanSkipMap, 4), QByteArray(4, 0));
        const QByteArray channels = RadioData.toByteArray().mid(addr::MemoryChannels, 32 * addr::ChannelRecordSize);
        // With a set the records hold something; without one all of them must still be zero bytes.
        QCOMPARE(channels.count('\0') == channels.size(), !hasSet);
        QVERIFY(!IsModified());
        QVERIFY(!HasUnsavedChanges());
        QCOMPARE(ModelCode, quint8(code));
    }

    // Compares the 32 records byte for byte, so it also covers bits that factoryChannels does not
    // look at. The first result is a separate byte array and is not touched when the second call
    // rebuilds RadioData.
    void factorySetsOfTheTwoVhfCodesAgree()
    {
        ModelCode = 0x03;
        InitFactoryChannels();
        const QByteArray c03 = RadioData.toByteArray().mid(addr::MemoryChannels, 32 * addr::ChannelRecordSize);
        ModelCode = 0x07;
        InitFactoryChannels();
        QCOMPARE(RadioData.toByteArray().mid(addr::MemoryChannels, 32 * addr::ChannelRecordSize), c03);
    }

private:
    // The default image reads the settings store; keep every test of this suite off the user's.
    test::TempSettings settings;
};

QTEST_GUILESS_MAIN(TestDefaults)
#include "test_defaults.moc"
