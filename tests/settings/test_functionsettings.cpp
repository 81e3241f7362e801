// The function settings over the image, without the dialog: what a load makes of every byte, what
// a save writes back, the bits that are not the function setup's, the two texts and the MR list.
#include "settings/functionsettings.h"

#include "core/channelsinuse.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "support/scripted.h"

#include <QTest>

using namespace zq;

namespace {

// Takes the image by value, so the caller's image stays as it was and can be compared with the
// returned one.
Image loadedAndSaved(Image image)
{
    const FunctionSetup s = loadFunctionSetup(image);
    saveFunctionSetup(image, s);
    return image;
}

// Marks channels as programmed by putting 0x04 into the first byte of their records. PA and PB
// have addresses of their own; worked out as c times the record size, 200 and 201 would land past
// the records of channels 0 to 199.
void program(Image &image, const QList<int> &channels)
{
    for (int c : channels) {
        const int a = c == ChannelNumberPA ? addr::ChannelPA
                    : c == ChannelNumberPB ? addr::ChannelPB
                                           : addr::MemoryChannels + c * addr::ChannelRecordSize;
        image.at(a) = 0x04;
    }
}

// QByteArray::mid() stops at the end of the data, so a range running past the image gives fewer
// than count bytes.
QByteArray bytes(const Image &image, int address, int count)
{
    return image.toByteArray().mid(address, count);
}

} // namespace

class TestFunctionSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each test function and each data row, so no row depends on globals left by
        // the one before it.
        resetGlobals();
    }

    void newImageLoadsAndRoundTrips()
    {
        test::TempSettings settings;
        InitDefaultData();
        const Image before = RadioData;
        const FunctionSetup s = loadFunctionSetup(RadioData);
        // Fields not set here keep the defaults of FunctionSetup. The four below are those in
        // which a new image differs from a default-constructed setup.
        FunctionSetup expected;
        expected.squelchLevel = 4;
        expected.brightness = 24;   // step 25
        expected.timeOutTimer = 3;
        expected.beep = 1;
        QCOMPARE(s, expected);
        saveFunctionSetup(RadioData, s);
        // Compared as hex text so that a failure prints readable bytes. The whole image is
        // covered, not just the function setup's part.
        QCOMPARE(RadioData.toByteArray().toHex(), before.toByteArray().toHex());
    }

    // Every byte 0xFF: the lists fall back, the lamp time is cut to whole seconds, and nothing
    // outside the fields is written.
    void onlyTheFieldsChange()
    {
        Image image;
        image.fill(0xFF);
        const Image after = loadedAndSaved(image);
        QList<int> changed;
        // Addresses are visited in rising order, so the list below has to be in rising order too.
        for (int a = 0; a < Image::Size; ++a)
            if (after.at(a) != image.at(a))
                changed.append(a);
        // The bit fields at 0x0230 and 0x0233 are absent because their bits load as set and are
        // saved as set. The two texts are absent because 0xFF is an ordinary character to them and
        // is written back.
        const QList<int> fields{0x0220, 0x0221, 0x0223, 0x0225, 0x0226, 0x0227, 0x0228, 0x022B,
                                0x022C, 0x022E, 0x022F, 0x0234, 0x0235, 0x0238};
        QCOMPARE(changed, fields);
        // The byte counts tenths of a second: 255 holds 25 whole seconds, which are saved as 250.
        QCOMPARE(int(after.at(0x0227)), 250);
        // Password use is on for the value 1 alone, so 255 loads as off and is saved as 0.
        QCOMPARE(int(after.at(0x0238)), 0);
        QCOMPARE(int(after.at(0x0222)), 0xFF);   // the MR channel goes through the dialog's list
    }

    void storedValues_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("time-out 30 minutes") << 0x022C << 30 << 30;
        // The value after the last valid one goes to 0, which is off, and is not cut down to 30.
        QTest::newRow("time-out 31 is off") << 0x022C << 31 << 0;
        QTest::newRow("time-out 255 is off") << 0x022C << 255 << 0;
        // 15 tenths divide down to 1 second, saved as 10 tenths.
        QTest::newRow("lamp 15 is 1 second") << 0x0227 << 15 << 10;
        // Less than one second divides down to 0, and 0 is the setting for a lamp that stays on. A
        // small stored time therefore changes meaning, not just precision.
        QTest::newRow("lamp 9 is always on") << 0x0227 << 9 << 0;
        QTest::newRow("lamp 250") << 0x0227 << 250 << 250;
        // The stored step counts from 0, so 31 is the highest of 32 steps and the 32 in the next
        // row is already out of range.
        QTest::newRow("brightness 31, step 32") << 0x0228 << 31 << 31;
        QTest::newRow("brightness 32 falls back") << 0x0228 << 32 << 0;
        QTest::newRow("display mode name") << 0x0220 << 2 << 2;
        QTest::newRow("display mode 3 falls back") << 0x0220 << 3 << 0;
        QTest::newRow("working mode 2 falls back") << 0x0221 << 2 << 0;
        QTest::newRow("squelch 20") << 0x0223 << 20 << 20;
        // An invalid position selects the first item instead of the nearest one, so 21 becomes 0
        // and not 20.
        QTest::newRow("squelch 21 falls back") << 0x0223 << 21 << 0;
        QTest::newRow("scan 3 falls back") << 0x0225 << 3 << 0;
        QTest::newRow("channel lock 2 falls back") << 0x0226 << 2 << 0;
        QTest::newRow("TBST 1450 Hz") << 0x022B << 3 << 3;
        QTest::newRow("TBST 4 falls back") << 0x022B << 4 << 0;
        QTest::newRow("power-off 4 falls back") << 0x022E << 4 << 0;
        QTest::newRow("beep 2 falls back") << 0x022F << 2 << 0;
        QTest::newRow("tail eliminator 3 falls back") << 0x0234 << 3 << 0;
        QTest::newRow("power pair 2 falls back") << 0x0235 << 2 << 0;
        QTest::newRow("password in use") << 0x0238 << 1 << 1;
        QTest::newRow("password use 2 is off") << 0x0238 << 2 << 0;
    }
    void storedValues()
    {
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(int, written);
        Image image;
        image.at(address) = quint8(stored);
        // Reads back the address that was stored, so each row follows one byte through load and
        // save.
        QCOMPARE(int(loadedAndSaved(image).at(address)), written);
    }

    void bitFieldsKeepTheOtherBits_data()
    {
        QTest::addColumn<int>("flags");      // 0x0230
        QTest::addColumn<int>("inhibits");   // 0x0233
        QTest::addColumn<bool>("on");        // every field of the two bytes set, or cleared
        QTest::addColumn<int>("flagsAfter");
        QTest::addColumn<int>("inhibitsAfter");
        // What remains shows which bits belong to the setup: 0xFC leaves bits 0 and 1 of the first
        // byte cleared, 0xF5 leaves bits 1 and 3 of the second. The other bits must come through
        // unchanged.
        QTest::newRow("cleared in full bytes") << 0xFF << 0xFF << false << 0xFC << 0xF5;
        QTest::newRow("set in empty bytes") << 0x00 << 0x00 << true << 0x03 << 0x0A;
        // Bit 2 is set beforehand, and 0x04 with the two field bits added gives 0x07.
        QTest::newRow("the DTMF bit stays") << 0x04 << 0x00 << true << 0x07 << 0x0A;
    }
    void bitFieldsKeepTheOtherBits()
    {
        QFETCH(int, flags);
        QFETCH(int, inhibits);
        QFETCH(bool, on);
        QFETCH(int, flagsAfter);
        QFETCH(int, inhibitsAfter);
        Image image;
        image.at(0x0230) = quint8(flags);
        image.at(0x0233) = quint8(inhibits);
        // A marker in a byte between the two flag bytes, which the save has to step over.
        image.at(0x0232) = 0x5A;
        // The setup is loaded before it is edited, so the fields not under test are saved with
        // what the image held.
        FunctionSetup s = loadFunctionSetup(image);
        s.sqlKey = on ? 1 : 0;
        s.tailWithoutTone = s.inhibitSetup = s.inhibitInitialize = on;
        saveFunctionSetup(image, s);
        QCOMPARE(int(image.at(0x0230)), flagsAfter);
        QCOMPARE(int(image.at(0x0233)), inhibitsAfter);
        QCOMPARE(int(image.at(0x0232)), 0x5A);
    }

    void texts_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");      // null: saved as loaded
        QTest::addColumn<QByteArray>("written");
        const int text = addr::StartingDisplay, pw = addr::StartingPassword;
        QTest::newRow("padding shown and kept") << text << 7 << QByteArray("HELLO  ") << "HELLO  " << QString() << QByteArray("HELLO  ");
        // The length is given because the text contains zeros; built from the pointer alone, the
        // array would end at the first one.
        QTest::newRow("a zero empties the box") << text << 7 << QByteArray("HELLO\0\0", 7) << "" << QString() << QByteArray(7, 0);
        // The text is not cut at the zero to "AB": a zero anywhere in the field loads it as empty,
        // and saving then clears all seven bytes.
        QTest::newRow("an embedded zero too") << text << 7 << QByteArray("AB\0CDEF", 7) << "" << QString() << QByteArray(7, 0);
        // Each byte maps to the character of the same number and back, as Latin-1 does. A UTF-8
        // conversion would not keep 0x80 and 0xFF as single bytes.
        QTest::newRow("bytes no key can type survive")
            << text << 7 << QByteArray("\x01\x1f\x7f\x80\xff Z") << QString::fromLatin1("\x01\x1f\x7f\x80\xff Z") << QString()
            << QByteArray("\x01\x1f\x7f\x80\xff Z");
        // The two letters are followed by five spaces to fill the seven bytes.
        QTest::newRow("a short text is padded") << text << 7 << QByteArray(7, 0) << "" << "Hi" << QByteArray("Hi     ");
        // An empty text is saved as zeros and not as spaces, which would load as a box full of
        // padding.
        QTest::newRow("an emptied box writes zeros") << text << 7 << QByteArray("HELLO  ") << "HELLO  " << "" << QByteArray(7, 0);
        QTest::newRow("password padded") << pw << 6 << QByteArray(6, 0) << "" << "1234" << QByteArray("1234  ");
        QTest::newRow("password loads with its padding") << pw << 6 << QByteArray("1234  ") << "1234  " << QString() << QByteArray("1234  ");
        QTest::newRow("password cleared") << pw << 6 << QByteArray("123456") << "123456" << "" << QByteArray(6, 0);
    }
    void texts()
    {
        QFETCH(int, address);
        QFETCH(int, length);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        Image image;
        image.setBytes(address, stored);
        image.at(address + length) = 0x33;   // the byte after the field is none of its
        FunctionSetup s = loadFunctionSetup(image);
        // A reference into the setup, so assigning to it below changes what is saved. The row's
        // address decides which text it is.
        QString &box = address == addr::StartingDisplay ? s.startingDisplay : s.password;
        QCOMPARE(box, shown);
        // Null and empty differ here: null means that the user typed nothing, while an empty
        // string means that the box was cleared.
        if (!typed.isNull())
            box = typed;
        saveFunctionSetup(image, s);
        QCOMPARE(bytes(image, address, length).toHex(), written.toHex());
        QCOMPARE(int(image.at(address + length)), 0x33);
    }

    void mrChannel_data()
    {
        QTest::addColumn<QList<int>>("programmed");   // 0-199, 200 PA, 201 PB
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("written");
        const QList<int> none;
        // With no channel programmed the list still offers "0", and that item is selected although
        // 57 is stored.
        QTest::newRow("nothing programmed") << none << 57 << QStringList{"0"} << 0 << 0;
        // A stored 0 takes the first item when channel 0 is not programmed, so a save without any
        // edit changes the byte from 0 to 5.
        QTest::newRow("0 selects the first channel") << QList<int>{9, 5} << 0 << QStringList{"5", "9"} << 0 << 5;
        QTest::newRow("a programmed channel") << QList<int>{5, 9} << 9 << QStringList{"5", "9"} << 1 << 9;
        QTest::newRow("PA and PB after the channels") << QList<int>{0, 5, 200, 201} << 200 << QStringList{"0", "5", "PA", "PB"} << 2 << 200;
        QTest::newRow("PB") << QList<int>{3, 201} << 201 << QStringList{"3", "PB"} << 1 << 201;
        // PA is not in the list, so 200 counts as channel 0, which is there at position 0. The 202
        // below is treated alike.
        QTest::newRow("PA empty: channel 0") << QList<int>{0, 7} << 200 << QStringList{"0", "7"} << 0 << 0;
        // PA does not count as a memory channel here: with none of those programmed, the "0" stays
        // in the list and PA moves to position 1.
        QTest::newRow("PA alone keeps the 0") << QList<int>{200} << 200 << QStringList{"0", "PA"} << 1 << 200;
        QTest::newRow("202 with channel 0") << QList<int>{0, 7} << 202 << QStringList{"0", "7"} << 0 << 0;
        QTest::newRow("an empty channel selects nothing") << QList<int>{5, 9} << 7 << QStringList{"5", "9"} << -1 << 0;
        // 255 counts as channel 0 too, but unlike a stored 0 it does not go on to the first item.
        // With no "0" in the list nothing is selected, and 0 is saved.
        QTest::newRow("255 without channel 0 selects nothing") << QList<int>{3} << 255 << QStringList{"3"} << -1 << 0;
        QTest::newRow("199") << QList<int>{199} << 199 << QStringList{"199"} << 0 << 199;
    }
    void mrChannel()
    {
        QFETCH(QList<int>, programmed);
        QFETCH(int, stored);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QFETCH(int, written);
        Image image;
        image.at(addr::ChannelVFO) = 0x04;   // never offered
        program(image, programmed);
        const QStringList list = mrChannelItems(image);
        QCOMPARE(list, items);
        QCOMPARE(mrChannelPosition(list, stored), selected);
        // A position of -1 must not index the list, so no selection is passed as a null string,
        // which gives 0. Otherwise the item's text is turned back into its number, "PA" into 200.
        QCOMPARE(mrChannelValue(selected >= 0 ? list[selected] : QString()), written);
    }

    void keyLockBits()
    {
        Image image;
        // 0x41 has bits 0 and 6 set, so these two keys read as locked.
        image.at(addr::KeyLockFlags) = 0x41;
        QVERIFY(keyLocked(image, 0));
        QVERIFY(keyLocked(image, 6));
        QVERIFY(!keyLocked(image, 7));
        // Setting bit 7 gives 0xC1 and clearing bit 0 then gives 0xC0. Bit 6 has to survive both
        // calls.
        setKeyLocked(image, 7, true);
        setKeyLocked(image, 0, false);
        QCOMPARE(int(image.at(addr::KeyLockFlags)), 0xC0);
    }
};

QTEST_MAIN(TestFunctionSettings)
#include "test_functionsettings.moc"
