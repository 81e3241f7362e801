// The image, its typed window, the snapshot and the region table.
#include "core/globals.h"
#include "core/image.h"
#include "core/regions.h"

#include <QTest>

using namespace zq;

// Exercises RadioData, the byte image of the radio, together with the ImageView window over it,
// the snapshot functions and the region table. A view counts its offsets from its base address, so
// the cases write through the view and then read either the view or RadioData itself to see which
// bytes changed. QTest calls init before each test function and each data row, so a case starts
// from reset globals and not from what the previous one left. The snapshot cases change single
// bytes and watch how IsModified and HasUnsavedChanges react.
class TestImage : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void bitmapEntryPositions_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("mask");
        QTest::newRow("entry 0: lowest bit of the first byte") << 0 << 0x0100 << 0x01;
        QTest::newRow("entry 9: bit 1 of the second byte") << 9 << 0x0101 << 0x02;
        QTest::newRow("entry 200 (PA): bit 0 of 0x0119") << 200 << 0x0119 << 0x01;
        QTest::newRow("entry 201 (PB): bit 1 of 0x0119") << 201 << 0x0119 << 0x02;
    }
    void bitmapEntryPositions()
    {
        QFETCH(int, entry);
        QFETCH(int, address);
        QFETCH(int, mask);
        RadioData.fill(0x0100, addr::ChannelMapBytes, 0xFF);
        ImageView map(RadioData, addr::EmptyChannelMap, addr::ChannelMapBytes);
        // The map starts all ones, so the one cleared bit stands out. Entry 200 is byte 200 / 8 =
        // 25 and bit 0, hence address 0x0119 and an expected value of 0xFE.
        map.setBit(entry, false);
        QCOMPARE(RadioData.at(address), quint8(0xFF & ~mask));
        QVERIFY(!map.bit(entry));
        // The neighbour must still be set. Entry 201 has no successor in the map, so entry 0 is
        // checked instead.
        QVERIFY(map.bit(entry + 1 < 202 ? entry + 1 : 0));
        map.setBit(entry, true);
        QCOMPARE(RadioData.at(address), quint8(0xFF));
    }

    void packedFields()
    {
        ImageView v(RadioData, 0x2000, 32);
        v.setBcd(0, 8, 4353250);   // 435.3250 MHz in 100 Hz
        QCOMPARE(v.bytes(0, 4), QByteArray::fromHex("04353250"));
        QCOMPARE(v.bcd(0, 8), 4353250);
        // Two bits from bit 2 upwards: 3 << 2 gives 0x0C. Writing 1 afterwards must clear the old
        // field first, or the byte would stay 0x0C instead of becoming 0x04.
        v.setBits(10, 2, 2, 3);
        QCOMPARE(v.byte(10), quint8(0x0C));
        v.setBits(10, 2, 2, 1);
        QCOMPARE(v.bits(10, 2, 2), 1);
        QCOMPARE(v.byte(10), quint8(0x04));
        v.setLe16(12, 0x1234);
        v.setBe16(14, 0x1234);
        QCOMPARE(v.bytes(12, 4), QByteArray::fromHex("34121234"));
        QCOMPARE(v.le16(12), quint16(0x1234));
        QCOMPARE(v.be16(14), quint16(0x1234));
        // Nibble 1 is the low half of the byte.
        v.setNibble(20, 1, 0xE);
        QCOMPARE(v.byte(20), quint8(0x0E));
    }

    void textFieldsKeepEveryByte()
    {
        ImageView v(RadioData, 0x3900, 256);
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        v.setBytes(0, all);
        const QString t = v.text(0, 256);
        // Cleared so that the comparison below sees what setText wrote and not what setBytes left.
        v.fill(0, 256, 0);
        v.setText(0, 256, t, ' ');
        QCOMPARE(v.bytes(0, 256), all);
    }

    void textFieldsPadAndTruncate()
    {
        ImageView v(RadioData, 0x2000, 32);
        v.setText(19, 7, QStringLiteral("AB"), ' ');
        QCOMPARE(v.bytes(19, 7), QByteArray("AB     "));
        v.setText(19, 7, QStringLiteral("ABCDEFGHI"), ' ');
        // Eight bytes are compared for a seven-byte field: the last one must still be zero, so the
        // text was cut at the field's end.
        QCOMPARE(v.bytes(19, 8), QByteArray("ABCDEFG\0", 8));
        // A character with no single-byte form becomes one '?', and the blank then pads the third
        // byte.
        v.setText(19, 3, QString::fromUtf8("中A"), ' ');
        QCOMPARE(v.bytes(19, 3), QByteArray("?A "));
    }

    void paddedTextFields_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("padding shown") << QByteArray("AB     ") << "AB     ";
        QTest::newRow("all zero is no text") << QByteArray(7, '\0') << "";
        // A zero makes the whole field read as empty; the text is not cut at the zero.
        QTest::newRow("one zero is no text") << QByteArray("ABCDE\0\0", 7) << "";
        QTest::newRow("high bytes kept") << QByteArray("\x01\xff    \x7f") << QString::fromLatin1("\x01\xff    \x7f");
    }
    void paddedTextFields()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        ImageView v(RadioData, 0x03E0, 16);
        v.fill(0, 16, 0x55);
        v.setBytes(0, stored);
        QCOMPARE(v.paddedText(0, 7), shown);
        v.setPaddedText(0, 7, shown);
        // An empty text is written as seven zeros, so the row "ABCDE\0\0" does not return to its
        // stored bytes.
        QCOMPARE(v.bytes(0, 8), (shown.isEmpty() ? QByteArray(7, '\0') : stored) + '\x55');   // the byte after is kept
    }

    void snapshot()
    {
        RadioData.at(0x3900) = 0x5A;
        QVERIFY(IsModified());
        SaveSnapshot();
        QVERIFY(!IsModified());
        RestoreSnapshot();
        QCOMPARE(RadioData.at(0x3900), quint8(0x5A));
        RadioData.at(0x0005) = 1;   // row 0 counts as well
        QVERIFY(IsModified());
        RestoreSnapshot();
        QCOMPARE(RadioData.at(0x0005), quint8(0));
        QVERIFY(!IsModified());
    }

    void lastSavedStateIsSeparateFromSnapshot()
    {
        MarkSaved();
        RadioData.at(0x2000) = 4;
        // The snapshot now holds the 4 at 0x2000 while the state from MarkSaved does not, so the
        // two checks differ.
        SaveSnapshot();
        QVERIFY(!IsModified());
        QVERIFY(HasUnsavedChanges());
    }

    void regionsCoverEveryAddressOnce()
    {
        const auto &table = regionTable();
        int next = 0;
        for (const Region &r : table) {
            // Each region must start right after the previous one ends. This fails on a gap, an
            // overlap or an unsorted table.
            QCOMPARE(r.first, next);
            QVERIFY(r.last >= r.first);
            next = r.last + 1;
        }
        QCOMPARE(next, Image::Size);
        QCOMPARE(regionAt(0x0017).name, QStringLiteral("EmbeddedInfo"));
        QCOMPARE(regionAt(0x0119).name, QStringLiteral("EmptyChannelMap"));
        QCOMPARE(regionAt(0x011A).owner, RegionOwner::NoField);
        // The last byte of the 200th 32-byte record: 0x2000 + 6399 = 0x38FF.
        QCOMPARE(regionAt(0x2000 + 32 * 199 + 31).name, QStringLiteral("ChannelRecord memory channels"));
        QCOMPARE(regionAt(0x3FFF).owner, RegionOwner::NoField);
    }
};

QTEST_GUILESS_MAIN(TestImage)
#include "test_image.moc"
