// The channel record codec: where records and their bits lie, frequencies in all three
// directions on both rasters, tones of both kinds and polarities, names, and the texts the
// channel list shows for the other fields.
#include "channels/channelrecord.h"
#include "channels/channeltexts.h"
#include "fixture.h"

#include "core/bands.h"
#include "core/freq.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "core/tones.h"

#include <QLocale>
#include <QTest>

using namespace zq;

using test::recordBytes;

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. The tests work on the shared global image RadioData and on
// globals such as ModelCode, Language and ToneList. They write through the codec, compare the raw
// record bytes, then read back through the matching getter, so an error made alike in both
// directions still shows.
class TestChannelRecord : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again for every data row, so bytes or
    // globals changed by one row do not carry over into the next.
    void init() { test::resetChannelState(); }

    // Channel rows count from 1 while records and bits count from 0. Row 200 is channel 199: its
    // record is at 0x2000 + 32 * 199 = 0x38E0, and its bit is 199 = 24 * 8 + 7, so byte 0x18 with
    // mask 0x80. PA and PB take bits 200 and 201, although the PB record lies below the PA record.
    void placesOfRecordsAndBits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("bitByte");   // offset of the bit's byte within either map, -1 none
        QTest::addColumn<int>("bitMask");
        QTest::newRow("row 1 is channel 0") << 1 << 0x2000 << 0 << 0x01;
        // Addition binds tighter than <<, so the address is summed first and then streamed into
        // the row as one value.
        QTest::newRow("row 128 is channel 127") << 128 << 0x2000 + 32 * 127 << 0x0F << 0x80;
        QTest::newRow("row 129 is channel 128") << 129 << 0x2000 + 32 * 128 << 0x10 << 0x01;
        QTest::newRow("row 200 is channel 199, the last record") << 200 << 0x38E0 << 0x18 << 0x80;
        QTest::newRow("PA") << RowPA << 0x0280 << 0x19 << 0x01;
        QTest::newRow("PB") << RowPB << 0x0260 << 0x19 << 0x02;
        QTest::newRow("VFO has no bit") << RowVFO << 0x02C0 << -1 << 0;
    }
    void placesOfRecordsAndBits()
    {
        QFETCH(int, row);
        QFETCH(int, address);
        QFETCH(int, bitByte);
        QFETCH(int, bitMask);
        // ChannelSlot counts in units of 16 bytes while a record takes 32, so neighbouring
        // channels are two slots apart.
        QCOMPARE(16 * ChannelSlot(row), address);
        QCOMPARE(ChannelRecord(RadioData, row).view().base(), address);

        RadioData.fill(addr::EmptyChannelMap, 0x40, 0x00);
        // The copy is taken after the fill, and only the two expected bits are added to it.
        // Comparing whole images then also catches a write that strays outside the two maps.
        Image expected = RadioData;
        setChannelEmptyBit(RadioData, row, true);
        setScanSkipBit(RadioData, row, true);
        // The VFO has no bit in either map. With bitByte at -1 the expected image stays untouched,
        // so both setters must do nothing for that row and both getters must answer false.
        if (bitByte >= 0) {
            expected.at(addr::EmptyChannelMap + bitByte) = quint8(bitMask);
            expected.at(addr::ScanSkipMap + bitByte) = quint8(bitMask);
        }
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());
        QCOMPARE(channelEmptyBit(RadioData, row), bitByte >= 0);
        QCOMPARE(scanSkipBit(RadioData, row), bitByte >= 0);

        // Clearing leaves the unused bits 202-207 of the last byte alone.
        RadioData.fill(addr::EmptyChannelMap, 0x40, 0xFF);
        // Both maps now start with all bits set, so a setter that rewrote the whole last byte
        // instead of clearing one bit would show up in the mask 0xFC.
        setChannelEmptyBit(RadioData, row, false);
        setScanSkipBit(RadioData, row, false);
        QCOMPARE(RadioData.at(addr::EmptyChannelMap + 0x19) & 0xFC, 0xFC);
        QCOMPARE(RadioData.at(addr::ScanSkipMap + 0x19) & 0xFC, 0xFC);
    }

    // A receive frequency is stored as eight decimal digits in four bytes, in units of 100 Hz with
    // the high digits first: 146.12500 MHz becomes 01 46 12 50. The text has one digit more than
    // the record can hold, so the bytes and the text read back are given separately.
    void receiveFrequency_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("5 kHz raster") << 0x02 << "146.12500" << QByteArray("01461250") << "146.12500";
        QTest::newRow("UHF") << 0x31 << "435.32500" << QByteArray("04353250") << "435.32500";
        // 146.00625 is cut to 1460062 units of 100 Hz. On the 2.5 kHz raster the last stored digit
        // is 0 or 5, while odd multiples of 6.25 kHz leave 2 or 7, so the missing 50 Hz can be
        // told from the stored digits alone.
        QTest::newRow("6.25 kHz loses and regains its 10 Hz digit") << 0x02 << "146.00625" << QByteArray("01460062") << "146.00625";
        QTest::newRow("12.5 kHz is stored exactly") << 0x02 << "146.01250" << QByteArray("01460125") << "146.01250";
        QTest::newRow("2.5 kHz raster") << 0x02 << "146.00250" << QByteArray("01460025") << "146.00250";
        QTest::newRow("band top 173.99750") << 0x02 << "173.99750" << QByteArray("01739975") << "173.99750";
        // Below 100 MHz the first byte is zero, so a record must not be taken as empty on the
        // strength of byte 0 alone.
        QTest::newRow("low band: byte 0 is 0 but programmed") << 0x00 << "36.50000" << QByteArray("00365000") << "36.50000";
        QTest::newRow("10 Hz digit dropped, not rounded") << 0x31 << "435.00009" << QByteArray("04350000") << "435.00000";
    }
    void receiveFrequency()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        ModelCode = quint8(code);
        ChannelRecord rec(RadioData, 7);
        // The filler makes any write beyond the four frequency bytes visible in the comparison of
        // the other 28.
        rec.view().fill(0, 32, 0xAA);
        QVERIFY(SetChannelFreq(RadioData, Kind::Rx, 7, text));
        QCOMPARE(recordBytes(7, 0, 4).toHex(), bytes);
        QCOMPARE(recordBytes(7, 4, 28), QByteArray(28, char(0xAA)));   // nothing else changes
        QCOMPARE(GetChannelFreq(RadioData, Kind::Rx, 7), readBack);
    }

    // The first four bytes keep their state from the reset while the other 28 are filled. The
    // record must still count as empty, so contents outside the receive frequency do not make a
    // channel programmed.
    void emptyRecordReadsEmpty()
    {
        ChannelRecord rec(RadioData, RowPB);
        rec.view().fill(4, 28, 0x55);
        QCOMPARE(GetChannelFreq(RadioData, Kind::Rx, RowPB), QString());
        QVERIFY(rec.isEmpty());
    }

    // The transmit frequency is stored as its distance from the receive frequency, six decimal
    // digits in units of 100 Hz, plus a direction: 0 simplex, 2 minus, 3 plus. From 146.12500 to
    // 146.72500 is 600 kHz, stored as 006000 with direction 3.
    void transmitFrequency_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QByteArray>("offset");
        QTest::addColumn<int>("direction");
        QTest::newRow("plus") << "146.12500" << "146.72500" << QByteArray("006000") << 3;
        QTest::newRow("minus") << "146.12500" << "145.52500" << QByteArray("006000") << 2;
        QTest::newRow("simplex") << "146.12500" << "146.12500" << QByteArray("000000") << 0;
        // The distance is 493.75 kHz, or 4937.5 units, and the half unit is cut off. Adding 4937
        // units to 146.00625 gives 146.49995, so the reader has to make up 50 Hz to arrive at
        // 146.50000.
        QTest::newRow("plus, offset loses 50 Hz") << "146.00625" << "146.50000" << QByteArray("004937") << 3;
        // Downwards the error has the other sign: 146.60000 less 5937 units is 146.00630, which is
        // 50 Hz above the frequency that was set.
        QTest::newRow("minus, offset loses 50 Hz") << "146.60000" << "146.00625" << QByteArray("005937") << 2;
        QTest::newRow("minus from a 6.25 kHz receive frequency") << "146.00625" << "145.50000" << QByteArray("005062") << 2;
        // 99.995 MHz is 999950 units, close to the most that six digits can hold.
        QTest::newRow("largest distance") << "350.00000" << "449.99500" << QByteArray("999950") << 3;
    }
    void transmitFrequency()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QByteArray, offset);
        QFETCH(int, direction);
        ChannelRecord rec(RadioData, 3);
        rec.view().setByte(ChannelRecord::ModeFlags, 0xFC);   // every bit but the direction set
        QVERIFY(SetChannelFreq(RadioData, Kind::Rx, 3, rx));
        // The receive text goes along because the record holds only a distance. The getter below
        // needs the same text to turn that distance back into a frequency.
        QVERIFY(SetChannelFreq(RadioData, Kind::Tx, 3, tx, rx));
        QCOMPARE(recordBytes(3, ChannelRecord::TxOffset, 3).toHex(), offset);
        QCOMPARE(rec.shiftDirection(), direction);
        // The direction takes the two low bits of this byte, and the six bits above it belong to
        // other fields and must survive the write.
        QCOMPARE(rec.view().byte(ChannelRecord::ModeFlags) & 0xFC, 0xFC);
        QCOMPARE(GetChannelFreq(RadioData, Kind::Tx, 3, rx), tx);
    }

    // Every pair of receive and transmit frequencies on the two rasters reads back exactly, in
    // all three directions, and writing what was read changes no byte.
    void everyRasterPairReadsBackExactly()
    {
        QList<int> below100k;   // 10 Hz units below 100 kHz on either raster
        // Steps of 5 are 50 Hz, the coarsest step that meets both rasters, since 250 units are 2.5
        // kHz and 625 are 6.25 kHz. This gives 40 + 16 values less 8 common ones, 48 in all, and
        // so 48 * 3 * 48 = 6912 pairs.
        for (int m = 0; m < 10000; m += 5)
            if (m % 250 == 0 || m % 625 == 0)
                below100k.append(m);
        const Freq10 rxBase = 14600000;
        for (int mr : below100k) {
            const QString rx = formatFreq(rxBase + mr);
            // The first base lies below every receive frequency and the last above, giving minus
            // and plus. The middle one equals the receive base, so it yields simplex when both
            // remainders match and short distances either way otherwise.
            for (Freq10 txBase : {Freq10(14500000), Freq10(14600000), Freq10(14750000)}) {
                for (int mt : below100k) {
                    const QString tx = formatFreq(txBase + mt);
                    QVERIFY(SetChannelFreq(RadioData, Kind::Rx, 9, rx));
                    QVERIFY(SetChannelFreq(RadioData, Kind::Tx, 9, tx, rx));
                    // Bytes 0 to 10 end just before the tone type byte, so the snapshot covers the
                    // frequency part of the record.
                    const QByteArray stored = recordBytes(9, 0, 11);
                    const QString rxRead = GetChannelFreq(RadioData, Kind::Rx, 9);
                    const QString txRead = GetChannelFreq(RadioData, Kind::Tx, 9, rxRead);
                    if (rxRead != rx || txRead != tx)
                        QFAIL(qPrintable(QStringLiteral("%1 / %2 read back as %3 / %4").arg(rx, tx, rxRead, txRead)));
                    // The second write uses the texts that were read, as happens when a channel is
                    // opened and saved unchanged. A rounding drift in either direction would alter
                    // the stored digits here.
                    SetChannelFreq(RadioData, Kind::Rx, 9, rxRead);
                    SetChannelFreq(RadioData, Kind::Tx, 9, txRead, rxRead);
                    QCOMPARE(recordBytes(9, 0, 11), stored);
                }
            }
        }
    }

    // Of the four values the two direction bits can take, 1 is neither plus nor minus. An offset
    // is stored on purpose, so treating 1 as a shift would give a transmit frequency other than
    // 435.00000.
    void directionOneReadsAsSimplex()
    {
        ChannelRecord rec(RadioData, 1);
        SetChannelFreq(RadioData, Kind::Rx, 1, QStringLiteral("435.00000"));
        rec.setTxOffset(50000);
        rec.setShiftDirection(1);
        QCOMPARE(GetChannelFreq(RadioData, Kind::Tx, 1, QStringLiteral("435.00000")), QStringLiteral("435.00000"));
    }

    // An empty transmit text is accepted, not refused: it clears the three offset bytes and the
    // two direction bits. The flag byte goes from 0xFF to 0xFC, which shows that its other bits
    // are kept.
    void emptyTransmitTextIsStoredAsSimplex()
    {
        ChannelRecord rec(RadioData, 1);
        rec.setTxOffset(50000);
        rec.view().setByte(ChannelRecord::ModeFlags, 0xFF);
        QVERIFY(SetChannelFreq(RadioData, Kind::Tx, 1, QString(), QStringLiteral("435.00000")));
        QCOMPARE(recordBytes(1, ChannelRecord::TxOffset, 3).toHex(), QByteArray("000000"));
        QCOMPARE(rec.view().byte(ChannelRecord::ModeFlags), quint8(0xFC));
    }

    // Six offset digits end below 100 MHz; a wider distance would need a nibble above 9.
    void distanceOf100MHzIsRefused_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        // 100 MHz is 1000000 units of 100 Hz, one digit more than the three bytes can hold.
        QTest::newRow("exactly 100 MHz above") << "350.00000" << "450.00000";
        QTest::newRow("111.995 MHz below") << "511.99500" << "400.00000";
        QTest::newRow("unreadable transmit text") << "435.00000" << "abc";
    }
    void distanceOf100MHzIsRefused()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        ChannelRecord rec(RadioData, 1);
        // Recognisable bytes are placed over the area around the offset, so a refused write that
        // had already changed part of it would be noticed. Bytes 9 and 10 are not set here and are
        // expected to be zero from the reset.
        rec.view().setBytes(4, QByteArray::fromHex("00123456ff"));
        // The check and the setter must agree, so that a caller asking beforehand gets the same
        // answer as the write itself.
        QVERIFY(!canStoreTxFreq(rx, tx));
        QVERIFY(!SetChannelFreq(RadioData, Kind::Tx, 1, tx, rx));
        QCOMPARE(recordBytes(1, 4, 7).toHex(), QByteArray("00123456ff0000"));
    }

    void tones_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ctcss");   // -1: the CTCSS byte keeps its old value
        QTest::addColumn<int>("dcs");     // -1: the DCS byte and both DCS bits keep theirs
        QTest::addColumn<int>("bit8");
        QTest::addColumn<int>("inverted");
        QTest::newRow("67.0 is CTCSS index 1") << "67.0" << 1 << 1 << -1 << 0 << 0;
        QTest::newRow("254.1, the last CTCSS tone") << "254.1" << 1 << 50 << -1 << 0 << 0;
        QTest::newRow("D023N") << "D023N" << 2 << -1 << 0x13 << 0 << 0;
        QTest::newRow("D754I: ninth bit and inversion") << "D754I" << 2 << -1 << 0xEC << 1 << 1;
        // Octal 377 is 0xFF and octal 777 is 0x1FF, so the DCS byte is the same for both and only
        // the ninth bit tells them apart.
        QTest::newRow("D377N: highest code below the ninth bit") << "D377N" << 2 << -1 << 0xFF << 0 << 0;
        QTest::newRow("D777I: the last code") << "D777I" << 2 << -1 << 0xFF << 1 << 1;
        QTest::newRow("D000N") << "D000N" << 2 << -1 << 0x00 << 0 << 0;
    }
    void tones()
    {
        QFETCH(QString, tone);
        QFETCH(int, type);
        QFETCH(int, ctcss);
        QFETCH(int, dcs);
        QFETCH(int, bit8);
        QFETCH(int, inverted);
        // The two sides have separate bytes, 13 and 15 for receive, 12 and 14 for transmit, and
        // their DCS bits lie in different flag bytes. Running each row for both catches a mix-up
        // of the two.
        for (const Kind kind : {Kind::Rx, Kind::Tx}) {
            const int row = 20;
            ChannelRecord rec(RadioData, row);
            rec.view().fill(0, 32, 0);
            rec.view().setByte(ChannelRecord::ToneTypes, 0xF0);   // the memory nibble must stay
            rec.view().setByte(kind == Kind::Rx ? 13 : 12, 0x77);
            rec.view().setByte(kind == Kind::Rx ? 15 : 14, 0x66);
            const int flags = kind == Kind::Rx ? ChannelRecord::ModeFlags : ChannelRecord::ChannelFlags;
            rec.view().setByte(flags, 0xCF);                      // both DCS bits clear, all else set
            // These are the index and DCS bytes of the opposite side, saved before the write so
            // that the comparison further down can prove them untouched.
            const QByteArray otherSide = kind == Kind::Rx ? recordBytes(row, 12, 1) + recordBytes(row, 14, 1)
                                                          : recordBytes(row, 13, 1) + recordBytes(row, 15, 1);
            SetChannelTone(RadioData, kind, row, tone);
            QCOMPARE(int(rec.toneType(kind)), type);
            QCOMPARE(rec.toneType(kind == Kind::Rx ? Kind::Tx : Kind::Rx), ToneType::None);
            QCOMPARE(rec.dtmfMemoryIndex(), 0xF);
            // Writing a DCS code must leave the old CTCSS index in place, here the marker 0x77. In
            // the other direction the DCS byte keeps 0x66.
            QCOMPARE(rec.ctcssIndex(kind), ctcss >= 0 ? ctcss : 0x77);
            if (dcs >= 0) {
                QCOMPARE(rec.view().byte(kind == Kind::Rx ? 15 : 14), quint8(dcs));
                // Bit 5 of the flag byte is the ninth code bit and bit 4 the inversion. The mask
                // 0xCF used below is everything but these two.
                QCOMPARE(rec.view().bits(flags, 5, 1), bit8);
                QCOMPARE(rec.view().bits(flags, 4, 1), inverted);
            } else {
                QCOMPARE(rec.view().byte(kind == Kind::Rx ? 15 : 14), quint8(0x66));
                QCOMPARE(rec.view().bits(flags, 4, 2), 0);
            }
            QCOMPARE(rec.view().byte(flags) & 0xCF, 0xCF);
            const QByteArray otherNow = kind == Kind::Rx ? recordBytes(row, 12, 1) + recordBytes(row, 14, 1)
                                                         : recordBytes(row, 13, 1) + recordBytes(row, 15, 1);
            QCOMPARE(otherNow, otherSide);
            QCOMPARE(GetChannelTone(RadioData, kind, row), tone);
        }
    }

    // Removing a tone only resets its type, so the old index or code stays in the record. Any text
    // that is not in the tone list has the same effect as the word for no tone, even 67.00, which
    // differs from a listed tone by one zero.
    void noToneClearsTheTypeBitsOnly_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::newRow("string 1137") << "None";
        QTest::newRow("the empty text of a stored type 3") << "";
        QTest::newRow("a text the tone list lacks") << "67.00";
    }
    void noToneClearsTheTypeBitsOnly()
    {
        QFETCH(QString, tone);
        // D754I sets the ninth bit and the inversion on both sides, so wrongly clearing any tone
        // field would change the record.
        SetChannelTone(RadioData, Kind::Rx, 4, QStringLiteral("D754I"));
        SetChannelTone(RadioData, Kind::Tx, 4, QStringLiteral("D754I"));
        const QByteArray before = recordBytes(4, 0, 32);
        SetChannelTone(RadioData, Kind::Rx, 4, tone);
        QByteArray expected = before;
        // The receive type is in bits 2 and 3 of this byte. The mask 0xF3 clears just those and
        // keeps the transmit type and the DTMF memory nibble.
        expected[ChannelRecord::ToneTypes] = char(before[ChannelRecord::ToneTypes] & 0xF3);
        QCOMPARE(recordBytes(4, 0, 32).toHex(), expected.toHex());
        QCOMPARE(GetChannelTone(RadioData, Kind::Rx, 4), QStringLiteral("None"));
        QCOMPARE(GetChannelTone(RadioData, Kind::Tx, 4), QStringLiteral("D754I"));
    }

    // These values are written straight into the record because the setter would not produce them,
    // though an image can hold them. The last valid CTCSS index is 50, and anything above must
    // show None instead of running on into the DCS codes.
    void storedToneOutsideTheList_data()
    {
        QTest::addColumn<int>("typeBits");   // byte 11
        QTest::addColumn<int>("ctcssByte");  // byte 13
        QTest::addColumn<QString>("shown");
        QTest::newRow("type 3 shows empty") << 0x0C << 0 << "";
        QTest::newRow("CTCSS index 50 is 254.1") << 0x04 << 50 << "254.1";
        QTest::newRow("CTCSS index 51 shows None, not a DCS code") << 0x04 << 51 << "None";
        QTest::newRow("CTCSS index 255 shows None") << 0x04 << 255 << "None";
    }
    void storedToneOutsideTheList()
    {
        QFETCH(int, typeBits);
        QFETCH(int, ctcssByte);
        QFETCH(QString, shown);
        ChannelRecord rec(RadioData, 2);
        rec.view().setByte(ChannelRecord::ToneTypes, quint8(typeBits));
        rec.view().setByte(ChannelRecord::RxCtcssIndex, quint8(ctcssByte));
        QCOMPARE(GetChannelTone(RadioData, Kind::Rx, 2), shown);
    }

    void chineseNoneWord()
    {
        Language = 1;
        // The tone list contains the word for no tone in the current language, so it has to be
        // built again after Language changes.
        ToneList = GetToneList();
        SetChannelTone(RadioData, Kind::Tx, 2, QStringLiteral("67.0"));
        QCOMPARE(GetChannelTone(RadioData, Kind::Rx, 2), QString::fromUtf8("无"));
        SetChannelTone(RadioData, Kind::Tx, 2, QString::fromUtf8("无"));
        QCOMPARE(ChannelRecord(RadioData, 2).toneType(Kind::Tx), ToneType::None);
    }

    // A name takes seven bytes from offset 19. Short names are padded with spaces and the padding
    // is read back, while an empty name is stored as zeros, which keeps it apart from a name made
    // of blanks.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("two letters, space padded") << "AB" << QByteArray("41422020202020") << "AB     ";
        QTest::newRow("empty is seven zero bytes") << "" << QByteArray("00000000000000") << "";
        QTest::newRow("nine characters store seven") << "ABCDEFGHI" << QByteArray("41424344454647") << "ABCDEFG";
        QTest::newRow("blanks only is a name") << "  " << QByteArray("20202020202020") << "       ";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        ChannelRecord rec(RadioData, RowPA);
        rec.view().fill(0, 32, 0xEE);
        SetChannelName(RadioData, RowPA, name);
        QCOMPARE(recordBytes(RowPA, ChannelRecord::ChannelName, 7).toHex(), bytes);
        // The name covers bytes 19 to 25, so the 19 bytes before it and the 6 after it must still
        // hold the filler.
        QCOMPARE(recordBytes(RowPA, 0, 19), QByteArray(19, char(0xEE)));
        QCOMPARE(recordBytes(RowPA, 26, 6), QByteArray(6, char(0xEE)));
        QCOMPARE(GetChannelName(RadioData, RowPA), readBack);
    }

    void nameBytesFromAFileSurviveARoundTrip()
    {
        ChannelRecord rec(RadioData, 5);
        // The name mixes a byte above ASCII, a control code and trailing zeros, none of which
        // typing would give. Reading and storing it again must not filter them or turn the zeros
        // into the space padding that a short typed name gets.
        rec.view().setBytes(ChannelRecord::ChannelName, QByteArray::fromHex("41e90142000000"));
        const QString shown = GetChannelName(RadioData, 5);
        SetChannelName(RadioData, 5, shown);
        QCOMPARE(recordBytes(5, ChannelRecord::ChannelName, 7).toHex(), QByteArray("41e90142000000"));
    }

    void admittedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("admitted");
        QTest::newRow("printable ASCII passes") << " A~z0 " << " A~z0 ";
        QTest::newRow("control, Latin-1 and CJK characters are dropped")
            << QString::fromUtf8("A\tB\u00e9C\u4fe1\x7f") << "ABC";
        QTest::newRow("at most seven characters") << "ABCDEFGHI" << "ABCDEFG";
        // The order matters: cutting to seven first and filtering afterwards would leave only
        // ABCDEF.
        QTest::newRow("seven after filtering") << QString::fromUtf8("\u00e9ABCDEFGH") << "ABCDEFG";
    }
    void admittedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, admitted);
        QCOMPARE(admittedChannelName(typed), admitted);
    }

    // Text starting with a capital D is read as DCS: digits above 7 become 7, short codes are
    // filled with leading zeros, and N is assumed when no polarity is given. Other text is read as
    // a number, held to 60 to 260 and rounded to one decimal. If that is no listed tone, the
    // caller's fallback is returned, while text without a number gives None.
    void typedTones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("67 becomes 67.0") << "67" << "67.0";
        QTest::newRow("254.1") << "254.1" << "254.1";
        QTest::newRow("100.0") << "100.0" << "100.0";
        QTest::newRow("rounded to one decimal") << "88.46" << "88.5";
        QTest::newRow("60 is no tone: fallback") << "60" << "FALLBACK";
        QTest::newRow("62.5, the lowest tone") << "62.5" << "62.5";
        QTest::newRow("50 is held to 60: fallback") << "50" << "FALLBACK";
        QTest::newRow("300 is held to 260: fallback") << "300" << "FALLBACK";
        QTest::newRow("pasted digits and letters read their number") << "67abc" << "67.0";
        QTest::newRow("D alone") << "D" << "D000N";
        // The 9 is lowered to 7 and then padded to three digits, giving 007.
        QTest::newRow("D9") << "D9" << "D007N";
        QTest::newRow("D89: both digits above 7") << "D89" << "D077N";
        QTest::newRow("D778 is held to 777") << "D778" << "D777N";
        QTest::newRow("D123I") << "D123I" << "D123I";
        QTest::newRow("D23I") << "D23I" << "D023I";
        QTest::newRow("D023N") << "D023N" << "D023N";
        QTest::newRow("empty becomes None") << "" << "None";
        QTest::newRow("a letter becomes None") << "x" << "None";
        QTest::newRow("lower-case d is not DCS") << "d023N" << "None";
    }
    void typedTones()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(normaliseTypedTone(typed, QStringLiteral("FALLBACK")), result);
        // Apart from the fallback, which is the caller's own text, a result must be an entry of
        // the tone list, None included. Otherwise storing it would silently remove the tone.
        if (result != QLatin1String("FALLBACK"))
            QVERIFY(toneIndex(result) >= 0);
    }

    void typedToneUnderDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The list entries are written with the decimal sign of the default locale, so the list
        // must be rebuilt before typed text can match it.
        ToneList = GetToneList();
        QCOMPARE(normaliseTypedTone(QStringLiteral("67"), QString()), QStringLiteral("67,0"));
        QCOMPARE(normaliseTypedTone(QStringLiteral("88,5"), QString()), QStringLiteral("88,5"));
        // The default locale applies to the whole process, so it is set back to C for the tests
        // that follow.
        QLocale::setDefault(QLocale::c());
    }

    // The mode works as two bits: 1 for a tone of either kind and 2 for signalling of any kind. A
    // DCS code with 5Tone is therefore 1 + 2 = 3. The texts None, Off and empty add nothing.
    void squelchModes_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("mode");
        QTest::newRow("no tone, Off") << "None" << "Off" << 0;
        QTest::newRow("tone, Off") << "67.0" << "Off" << 1;
        QTest::newRow("no tone, DTMF") << "None" << "DTMF" << 2;
        QTest::newRow("DCS, 5Tone") << "D023N" << "5Tone" << 3;
        QTest::newRow("tone, 2Tone") << "67.0" << "2Tone" << 3;
        QTest::newRow("a signalling fallback None is stored as Off") << "67.0" << "None" << 1;
        QTest::newRow("an empty signalling text is stored as Off") << "None" << "" << 0;
        QTest::newRow("an empty tone is stored as no tone") << "" << "DTMF" << 2;
    }
    void squelchModes()
    {
        QFETCH(QString, tone);
        QFETCH(QString, signal);
        QFETCH(int, mode);
        QCOMPARE(squelchModeFor(tone, signal), mode);
    }

    // Some models have an extra 2.5K step at the front of the list, which moves the later entries
    // up by one: 50K is value 9 there and value 8 elsewhere. Values beyond a list show a fixed
    // text rather than reading past its end.
    void listTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("step 9 with 2.5K") << 0x02 << "step" << 9 << "50K";
        QTest::newRow("step 9 without 2.5K falls back") << 0x31 << "step" << 9 << "5K";
        QTest::newRow("step 8 without 2.5K") << 0x31 << "step" << 8 << "50K";
        // Model 0x07 has 2.5K as its first step, yet an invalid value shows 5K, so the fallback is
        // not simply the first entry.
        QTest::newRow("step 12 falls back everywhere") << 0x07 << "step" << 12 << "5K";
        QTest::newRow("step 0 with 2.5K") << 0x07 << "step" << 0 << "2.5K";
        QTest::newRow("spacing 2") << 0x31 << "spacing" << 2 << "12.5K";
        QTest::newRow("spacing 3 shows 25K") << 0x31 << "spacing" << 3 << "25K";
        QTest::newRow("power 1") << 0x31 << "power" << 1 << "Mid";
        QTest::newRow("power 3 shows High") << 0x31 << "power" << 3 << "High";
        QTest::newRow("signalling 0") << 0x31 << "signal" << 0 << "Off";
        QTest::newRow("signalling 3") << 0x31 << "signal" << 3 << "5Tone";
        QTest::newRow("signalling 7 shows None") << 0x31 << "signal" << 7 << "None";
    }
    void listTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, text);
        const quint8 mc = quint8(code);
        // The last branch takes any other field name, so a misspelt name in a data row would be
        // tested as signalling.
        const QString shown = field == QLatin1String("step")      ? stepText(mc, value)
                            : field == QLatin1String("spacing") ? spacingText(value)
                            : field == QLatin1String("power")   ? powerText(value)
                                                                : signallingText(value);
        QCOMPARE(shown, text);
    }

    // This is the way back from text to stored value, and a text missing from the list gives 0.
    // The same 12.5K is value 4 or 5 depending on the model, so the list must be the one for the
    // model being written.
    void listValuesFallBackToTheFirst()
    {
        QCOMPARE(listValue(stepTexts(0x31), QStringLiteral("2.5K")), 0);
        QCOMPARE(listValue(stepTexts(0x31), QStringLiteral("12.5K")), 4);
        QCOMPARE(listValue(stepTexts(0x03), QStringLiteral("12.5K")), 5);
        QCOMPARE(listValue(powerTexts(), QStringLiteral("Low")), 2);
        // None is what an invalid signalling value shows, but it is no list entry, so it is stored
        // as 0, which reads as Off.
        QCOMPARE(listValue(signallingTexts(), QStringLiteral("None")), 0);
    }

    // Numbered channels show the row less one, so row 200 is CH. 199. PA and VFO show their names
    // after two spaces, not one.
    void captions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::newRow("channel 0") << 0 << 1 << "Channel Information(CH. 0)";
        QTest::newRow("channel 199") << 0 << 200 << "Channel Information(CH. 199)";
        QTest::newRow("PA") << 0 << RowPA << "Channel Information(CH.  PA)";
        QTest::newRow("VFO") << 0 << RowVFO << "Channel Information(CH.  VFO)";
        QTest::newRow("Chinese") << 1 << 1 << QString::fromUtf8("信道信息(信道 0)");
    }
    void captions()
    {
        QFETCH(int, language);
        QFETCH(int, row);
        QFETCH(QString, caption);
        Language = quint8(language);
        QCOMPARE(channelCaption(row), caption);
    }
};

// The guiless main creates a core application only, so the test runs without a display. The moc
// file is included after it because a Q_OBJECT class defined in a source file needs its generated
// code in that same file.
QTEST_GUILESS_MAIN(TestChannelRecord)
#include "test_channelrecord.moc"
