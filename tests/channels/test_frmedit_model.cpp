// What the channel edit dialog decides without widgets: the squelch modes on offer, the code list
// over the occupancy maps with the stored position, the record fields it keeps itself, the texts
// it hands to the list, and the key rules of its boxes (the tone rule it shares with the list is
// test_channelkeys').
#include "channels/channeledit.h"
#include "channels/typedkeys.h"
#include "fixture.h"

#include "core/regions.h"
#include "core/strings.h"

#include <QTest>

using namespace zq;
using test::recordBytes;
using test::setRecord;

namespace zq {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stand in zq beside
// KeyOutcome; elsewhere a failure would print no values. The returned array is allocated with
// new[] and belongs to the caller, as QtTest expects. The text holds the action alone, so outcomes
// with the same action print alike.
char *toString(const KeyOutcome &o)
{
    return QTest::toString(QStringLiteral("action %1").arg(int(o.action)));
}
} // namespace zq

namespace {

// Marks exactly `defined` as defined in the map at `base` of `bytes` bytes.
void defineEntries(int base, int bytes, const QList<int> &defined)
{
    // The view writes through to RadioData. Each entry owns one bit, so an entry must be below
    // bytes * 8: 4 bytes reach entry 31.
    ImageView map(RadioData, base, bytes);
    // A clear bit means defined, the reverse of the scan-skip map, where a set bit means skipped.
    // Filling with ones first wipes whatever was defined before.
    map.fill(0, bytes, 0xFF);
    for (int e : defined)
        map.setBit(e, false);
}

// A bare braced list gives QCOMPARE's template no type to deduce, hence these typed helpers.
KeyOutcome pass() { return {KeyAction::Pass}; }
KeyOutcome drop() { return {KeyAction::Drop}; }
KeyOutcome next() { return {KeyAction::NextControl}; }

} // namespace

// QtTest runs the private slots in order and feeds each X from the rows of X_data. The functions
// under test work on the global image, so a row sets up the bytes it depends on before it calls
// them.
class TestFrmEditModel : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every data row, not just once per function; RadioData and Language
    // are globals and would otherwise carry one row's writes into the next.
    void init() { test::resetChannelState(); }

    void squelchModes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("noTone");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QStringList>("items");
        // A mode number, not a position in items: with "Carrier" and "Opt.Signal" on offer the
        // choice is 2, though that text stands at index 1.
        QTest::addColumn<int>("chosen");
        QTest::newRow("no tone, off") << 0 << true << true << QStringList{"Carrier"} << 0;
        QTest::newRow("no tone, signalling") << 0 << true << false << QStringList{"Carrier", "Opt.Signal"} << 2;
        QTest::newRow("tone, off") << 0 << false << true << QStringList{"Carrier", "CTCSS/DCS"} << 1;
        QTest::newRow("tone, signalling") << 0 << false << false
            << QStringList{"Carrier", "CTCSS/DCS", "Opt.Signal", "CTCSS/DCSANDOpt.Signal", "CTCSS/DCSOROpt.Signal"} << 3;
        // Same flags as the row above, so the chosen number stays 3; the language changes the
        // texts and nothing else.
        QTest::newRow("Chinese") << 1 << false << false
            << QString::fromUtf8("载波|CTCSS/DCS|可选信令|CTCSS/DCS与可选信令|CTCSS/DCS或可选信令").split(QLatin1Char('|')) << 3;
    }
    void squelchModes()
    {
        QFETCH(int, language);
        QFETCH(bool, noTone);
        QFETCH(bool, off);
        QFETCH(QStringList, items);
        QFETCH(int, chosen);
        // Must come before the first squelchModeText call, which answers in the current language,
        // as does the lookup back from text to mode.
        Language = quint8(language);
        QStringList texts;
        const QList<int> modes = offeredSquelchModes(noTone, off);
        for (int m : modes) {
            texts.append(squelchModeText(m));
            // The round trip would fail if two modes shared a text, or if the lookup used another
            // language than the one shown.
            QCOMPARE(squelchModeOfText(squelchModeText(m)), m);
        }
        QCOMPARE(texts, items);
        QCOMPARE(chosenSquelchMode(noTone, off), chosen);
        QVERIFY(modes.contains(chosen));
        // An empty text gives no mode at all rather than 0, which would be taken for Carrier.
        QCOMPARE(squelchModeOfText(QString()), std::nullopt);
    }

    void loadedSquelchModeFallsBackToCarrier()
    {
        // A stored mode survives if it is among those on offer; otherwise mode 0 replaces it,
        // whether it is a real mode that does not fit here (3) or no mode at all (9).
        QCOMPARE(loadedSquelchMode(3, offeredSquelchModes(false, false)), 3);
        QCOMPARE(loadedSquelchMode(3, offeredSquelchModes(true, false)), 0);   // only modes 0 and 2
        QCOMPARE(loadedSquelchMode(2, offeredSquelchModes(true, false)), 2);
        QCOMPARE(loadedSquelchMode(9, offeredSquelchModes(false, false)), 0);
        // The empty decode text of an empty channel counts as a tone; only the none-word is none.
        QVERIFY(!isNoDecodeTone(QString()));
        QVERIFY(isNoDecodeTone(QStringLiteral("None")));
    }

    // The stored value counts along the defined entries and is not an entry number: with 1 and 5
    // defined, position 1 means entry 5. A position past the end falls back to 0.
    void codeLists_data()
    {
        QTest::addColumn<int>("signalling");
        QTest::addColumn<QList<int>>("defined");
        QTest::addColumn<int>("stored");   // byte 17, 18 or byte 11 as a whole
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("position");
        QTest::newRow("off offers nothing") << int(SignalOff) << QList<int>{} << 0 << QStringList{} << 0;
        // The memory sits in the high four bits of byte 11: 0x35 >> 4 is 3, the fourth text, M4.
        // The low four bits hold the tone types and must not leak into the position.
        QTest::newRow("DTMF memory 4 of byte 0x35") << int(SignalDtmf) << QList<int>{} << 0x35
            << QStringList{"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12", "M13", "M14", "M15", "M16"} << 3;
        QTest::newRow("two-tone 1 and 5, position 1") << int(SignalTwoTone) << QList<int>{1, 5} << 1 << QStringList{"1", "5"} << 1;
        QTest::newRow("two-tone position past the defined") << int(SignalTwoTone) << QList<int>{1, 5} << 2 << QStringList{"1", "5"} << 0;
        QTest::newRow("two-tone last entry") << int(SignalTwoTone) << QList<int>{0, 31} << 1 << QStringList{"0", "31"} << 1;
        // With nothing defined the list still offers "0", so it is not empty and position 0 stays
        // valid.
        QTest::newRow("no two-tone entry") << int(SignalTwoTone) << QList<int>{} << 0 << QStringList{"0"} << 0;
        QTest::newRow("special calls 0, 7, 99") << int(SignalFiveTone) << QList<int>{0, 7, 99} << 2 << QStringList{"0", "7", "99"} << 2;
        QTest::newRow("special-call position 5 of 3") << int(SignalFiveTone) << QList<int>{0, 7, 99} << 5 << QStringList{"0", "7", "99"} << 0;
    }
    void codeLists()
    {
        QFETCH(int, signalling);
        QFETCH(QList<int>, defined);
        QFETCH(int, stored);
        QFETCH(QStringList, items);
        QFETCH(int, position);
        // Both maps are written in every row, the one not in use with nothing defined, so reading
        // the wrong map would yield "0" instead of the expected entries.
        defineEntries(addr::TwoToneListMap, 4, signalling == SignalTwoTone ? defined : QList<int>{});
        // Thirteen bytes hold 104 bits for 100 entries. The mask below clears the four spare ones,
        // which then look defined, so a scan running past 99 would list 100 to 103.
        defineEntries(addr::SpecialCallMap, 13, signalling == SignalFiveTone ? defined : QList<int>{});
        // The bits past entry 99 belong to no entry.
        RadioData.at(addr::SpecialCallMap + 12) &= 0x0F;
        ChannelRecord rec(RadioData, 7);
        rec.view().setByte(signalling == SignalDtmf ? ChannelRecord::ToneTypes
                           : signalling == SignalFiveTone ? ChannelRecord::FiveToneCode
                                                          : ChannelRecord::TwoToneCode,
                           quint8(stored));
        QCOMPARE(signallingCodeTexts(RadioData, signalling), items);
        QCOMPARE(storedCodePosition(RadioData, 7, signalling), position);
    }

    // What the dialog reads from the record itself, with each list's fallback.
    void loadedFields_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<int>("row");
        QTest::addColumn<ChannelEditFields>("fields");
        // Byte 28 packs both PTT IDs: 0x13 is 1 for five-tone in the high half and 3 for DTMF in
        // the low half. Byte 29 is the squelch mode and byte 30 the scrambler.
        ChannelEditFields all;
        all.signalling = SignalFiveTone;
        all.squelchMode = 4;
        all.dtmfPttId = 3;
        all.fiveTonePttId = 1;
        all.scrambler = 1;
        all.busyLock = 2;
        all.txOff = all.compander = all.scanSkip = all.reverse = all.talkAround = true;
        // bytes 9 and 10: TxOff, Reverse; Compander, TalkAround; 16 five-tone; 26 Busy; 28; 29; 30
        QTest::newRow("every field set")
            << QByteArray("04353250000000000003c00000000000" "03000000000000000000020013040100") << true << 5 << all;
        // Every value is one past its list or further: signalling 4, busy lock 3, both PTT IDs 4,
        // squelch mode 9, scrambler 2. Each must load as its default, the squelch mode as 0.
        ChannelEditFields fallback;
        fallback.squelchMode = 0;
        QTest::newRow("values past every list")
            << QByteArray("04353250000000000000000000000000" "04000000000000000000030044090200") << false << 5 << fallback;
        ChannelEditFields vfo = all;
        vfo.scanSkip = false;
        QTest::newRow("the VFO has no scan-skip bit")
            << QByteArray("04353250000000000003c00000000000" "03000000000000000000020013040100") << true << int(RowVFO) << vfo;
    }
    void loadedFields()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, skipped);
        QFETCH(int, row);
        QFETCH(ChannelEditFields, fields);
        // The whole map is filled, so the row's own bit need not be worked out, and the VFO row
        // shows that none of the set bits is taken for its own.
        RadioData.fill(addr::ScanSkipMap, addr::ChannelMapBytes, skipped ? 0xFF : 0x00);
        setRecord(row, record);
        QCOMPARE(loadChannelEditFields(RadioData, row), fields);
    }

    void savedFields_data()
    {
        QTest::addColumn<int>("signalling");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("byte11");
        QTest::addColumn<QByteArray>("bytes16to18");
        // Before: byte 11 0x35 (memory M4, both tones CTCSS), byte 17 5, byte 18 6.
        QTest::newRow("off clears the two-tone position only") << int(SignalOff) << 0 << QByteArray("35") << QByteArray("000006");
        QTest::newRow("DTMF keeps the tone types") << int(SignalDtmf) << 0 << QByteArray("05") << QByteArray("000506");
        // Code 15 goes to the high half of byte 11 and the low half is kept: 0x35 becomes 0xF5.
        QTest::newRow("DTMF M16") << int(SignalDtmf) << 15 << QByteArray("f5") << QByteArray("000506");
        QTest::newRow("two-tone position") << int(SignalTwoTone) << 1 << QByteArray("35") << QByteArray("000106");
        QTest::newRow("five-tone position") << int(SignalFiveTone) << 2 << QByteArray("35") << QByteArray("000502");
        QTest::newRow("no code chosen keeps the byte") << int(SignalTwoTone) << -1 << QByteArray("35") << QByteArray("000506");
    }
    void savedFields()
    {
        QFETCH(int, signalling);
        QFETCH(int, code);
        QFETCH(QByteArray, byte11);
        QFETCH(QByteArray, bytes16to18);
        // Row 9 is channel 8, since row 1 is channel 0. Bytes 9 and 10 start with the four
        // check-box bits set among others that must survive.
        setRecord(9, "04353250" "00" "000000" "00" "c3" "cc" "35" "00000000" "000506" "00000000000000" "00" "00" "00" "00" "00" "00");
        RadioData.fill(addr::ScanSkipMap, addr::ChannelMapBytes, 0x00);
        ChannelEditFields f;
        f.signalling = signalling;
        f.code = code;
        f.squelchMode = 4;
        f.dtmfPttId = 2;
        f.fiveTonePttId = 3;
        f.scrambler = 1;
        f.busyLock = 2;
        f.scanSkip = true;
        saveChannelEditFields(RadioData, 9, f);
        // The check boxes clear their bits alone: spacing, DCS and shift bits of 9 and 10 stay.
        QCOMPARE(recordBytes(9, 9, 3).toHex(), QByteArray("c00c") + byte11);
        QCOMPARE(recordBytes(9, 16, 3).toHex(), bytes16to18);
        QCOMPARE(recordBytes(9, 26, 5).toHex(), QByteArray("0200320401"));
        // 8 / 8 is byte 1 and 8 % 8 is bit 0, so the mask is 0x01.
        QCOMPARE(RadioData.at(addr::ScanSkipMap + 1), quint8(0x01));   // channel 8

        f.squelchMode.reset();
        // An empty optional or -1 means nothing chosen. The second save must leave bytes 26 to 30
        // as the first one wrote them, so the two saves depend on their order.
        f.dtmfPttId = f.fiveTonePttId = f.scrambler = f.busyLock = -1;
        f.txOff = f.reverse = f.compander = f.talkAround = true;
        saveChannelEditFields(RadioData, 9, f);
        QCOMPARE(recordBytes(9, 9, 2).toHex(), QByteArray("c3cc"));
        QCOMPARE(recordBytes(9, 26, 5).toHex(), QByteArray("0200320401"));
    }

    void scanSkipOfSpecialRecords_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("mask");
        QTest::newRow("channel 0") << 1 << 0x0120 << 0x01;
        // Channel 199 is bit 7 of byte 24, 0x0120 + 0x18 = 0x0138. PA and PB follow as bits 200
        // and 201, in the next byte.
        QTest::newRow("channel 199") << 200 << 0x0138 << 0x80;
        QTest::newRow("PA") << int(RowPA) << 0x0139 << 0x01;
        QTest::newRow("PB") << int(RowPB) << 0x0139 << 0x02;
        QTest::newRow("VFO writes no bit") << int(RowVFO) << -1 << 0;
    }
    void scanSkipOfSpecialRecords()
    {
        QFETCH(int, row);
        QFETCH(int, address);
        QFETCH(int, mask);
        // The expected byte is the bare mask, so any bit already set beside it would fail the
        // comparison.
        RadioData.fill(addr::EmptyChannelMap, 0x40, 0x00);
        const Image before = RadioData;
        ChannelEditFields f;
        f.scanSkip = true;
        saveChannelEditFields(RadioData, row, f);
        Image expected = before;
        // Copying the saved record into the expectation takes it out of the comparison; what
        // remains checks that the save touched nothing else in the image but the one scan-skip
        // byte.
        ChannelRecord(expected, row).view().setBytes(0, recordBytes(row));   // the record's own bytes aside
        if (address >= 0)
            expected.at(address) = quint8(mask);
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());
        QCOMPARE(loadChannelEditFields(RadioData, row).scanSkip, address >= 0);
    }

    void textsHandedToTheList()
    {
        // An empty second frequency takes over the first, and empty tones become "None". The empty
        // name in the second case below stays empty.
        const ChannelRowTexts typed = test::rowOf({"435.32500", "", "AB", "5K", "25K", "High", "", "", "Off"});
        const ChannelRowTexts saved = savedEditTexts(typed);
        QCOMPARE(saved, test::rowOf({"435.32500", "435.32500", "AB", "5K", "25K", "High", "None", "None", "Off"}));
        const ChannelRowTexts whole = test::rowOf({"435.32500", "430.32500", "", "5K", "25K", "High", "67.0", "D023N", "DTMF"});
        QCOMPARE(savedEditTexts(whole), whole);
    }

    void boxKeys()
    {
        // Frequencies: nine characters unless some are selected; Enter and "l" move on, from an
        // empty receive box not at all.
        QCOMPARE(frequencyBoxKey(QChar('4'), 8, false, false), pass());
        QCOMPARE(frequencyBoxKey(QChar('.'), 8, false, false), pass());
        QCOMPARE(frequencyBoxKey(QChar('4'), 9, false, false), drop());
        QCOMPARE(frequencyBoxKey(QChar('4'), 9, true, false), pass());
        QCOMPARE(frequencyBoxKey(QChar('a'), 0, false, false), drop());
        QCOMPARE(frequencyBoxKey(QChar('l'), 0, false, false), drop());
        QCOMPARE(frequencyBoxKey(QChar(KeyEnter), 0, false, false), drop());
        QCOMPARE(frequencyBoxKey(QChar('l'), 3, false, false), next());
        QCOMPARE(frequencyBoxKey(QChar(KeyEnter), 0, false, true), next());
        // Backspace passes at full length, or a full box could not be corrected.
        QCOMPARE(frequencyBoxKey(QChar(KeyBackspace), 9, false, false), pass());
        // Names: printable ASCII, seven characters unless some are selected.
        QCOMPARE(nameBoxKey(QChar('~'), 6, false), pass());
        QCOMPARE(nameBoxKey(QChar(' '), 6, false), pass());
        QCOMPARE(nameBoxKey(QChar('a'), 7, false), drop());
        QCOMPARE(nameBoxKey(QChar('a'), 7, true), pass());
        QCOMPARE(nameBoxKey(QChar(0xE9), 0, false), drop());
        QCOMPARE(nameBoxKey(QChar(0x16), 0, false), drop());
        // Just the action is compared here, so anything else the outcome carries is left open.
        QCOMPARE(nameBoxKey(QChar(KeyEsc), 3, false).action, KeyAction::Restore);
        QCOMPARE(nameBoxKey(QChar(KeyEnter), 3, false), next());
        // Lists and check boxes.
        QCOMPARE(listBoxKey(QChar('a')), drop());
        QCOMPARE(listBoxKey(QChar(' ')), drop());
        QCOMPARE(listBoxKey(QChar(KeyEnter)), next());
        QCOMPARE(listBoxKey(QChar(KeyBackspace)), pass());
        // Qt toggles a focused check box with the space bar, so the blank that lists drop has to
        // pass here.
        QCOMPARE(checkBoxKey(QChar(' ')), pass());
        QCOMPARE(checkBoxKey(QChar(KeyEnter)), next());
    }
};

// The test class is declared in this .cpp, so its moc output has to be included after it; without
// that the meta-object code would be missing at link time.
QTEST_MAIN(TestFrmEditModel)
#include "test_frmedit_model.moc"
