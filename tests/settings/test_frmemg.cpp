// The emergency dialog offscreen: what a new image shows and OK writes, the enabling rule and the
// identity rule run by the user's keys, the identity and channel lists loaded from the image, and
// the crossed durations.
#include "fixture.h"
#include "forms/fakes.h"

#include "core/strings.h"
#include "settings/frmemg.h"
#include "support/listitems.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zq;

namespace {

// Runs frmEmg against the global image: bytes are stored first, the dialog is built, its boxes are
// changed by keys or choose, and a click on OK or Cancel ends it. The constructor fills the boxes,
// so image and language must be ready before it, and many tests read the boxes without showing the
// window. Tests that send keys show it and wait until it is active, because focus depends on that.
// Combo1 is indexed by field, and its order differs from the byte order for the two durations.
constexpr int Row = addr::EmergencySettings;

void store(int off, int value)
{
    RadioData.at(Row + off) = quint8(value);
}

// Adds one memory and leaves the others as they are, so calls add up. Any length other than 0
// marks the memory as in use.
void useDtmfMemory(int k)
{
    RadioData.at(addr::DtmfMemory + 16 * k + 12) = 3;
}

// Which of Combo1(0) to Combo1(8) are enabled.
QString enabled(const frmEmg &d)
{
    // A box's index is also its place in the string: "0--3--678" means that 1, 2, 4 and 5 are
    // disabled.
    return test::enabledMarks(QList<QWidget *>(std::begin(d.Combo1), std::end(d.Combo1)), QStringLiteral("012345678"));
}

using test::items;

} // namespace

class TestFrmEmg : public QObject {
    Q_OBJECT
private slots:
    void init() { test::newImage(); }

    void newImage_data() { test::channel0Rows(); }
    void newImage()
    {
        QFETCH(bool, channel0);
        if (channel0)
            test::program(0);
        frmEmg d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Emergency Information"));
        QCOMPARE(d.Label1[5]->text(), QStringLiteral("Duration of TX(s)"));
        QCOMPARE(d.Combo1[0]->currentText(), QStringLiteral("Alarm"));
        QCOMPARE(d.Combo1[1]->currentText(), QStringLiteral("Off"));
        // The type is Off, so there are no identities to list; the count tells an empty list from
        // one with nothing selected.
        QCOMPARE(d.Combo1[2]->count(), 0);
        QCOMPARE(d.Combo1[3]->currentText(), QStringLiteral("10"));
        QCOMPARE(d.Combo1[4]->currentText(), QStringLiteral("1"));
        QCOMPARE(d.Combo1[5]->currentText(), QStringLiteral("1"));
        QCOMPARE(d.Combo1[6]->currentText(), QStringLiteral("Assigned Channel"));
        // The stored channel is 0 in both rows. It shows as "0" when that channel is programmed,
        // and as nothing when it is not.
        QCOMPARE(d.Combo1[7]->currentText(), channel0 ? QStringLiteral("0") : QString());
        QCOMPARE(d.Combo1[8]->currentText(), QStringLiteral("Keep"));
        QCOMPARE(enabled(d), QStringLiteral("0--3--678"));
        // Copied after the dialog is built, so the comparison measures what OK alone writes. The
        // durations turn from 0 to 1 although their boxes are disabled.
        Image expected = RadioData;
        expected.at(Row + 0x4) = 1;
        expected.at(Row + 0x5) = 1;
        d.CmdOK->click();
        QVERIFY(RadioData == expected);
    }

    // Every fixed list, item by item in both languages: a list's position is its stored byte
    // (the times one above it).
    void everyFixedList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QStringList>("expected");
        // Seven lists in two languages make fourteen rows. The identity and channel lists are left
        // out because their items depend on the image.
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            const auto list = [l](const char *name, int combo, const QStringList &expected) {
                QTest::addRow("%s, %s", name, l ? "Chinese" : "English") << l << combo << expected;
            };
            list("alarm mode", 0,
                 {t("Alarm", "本机报警"), t("Transpond＋Backgound", "发送ENI和背景音(本机无报警)"),
                  t("Transpond＋Alarm", "发送ENI和报警音(本机无报警)"), t("Both", "发送ENI和报警音(本机有报警)")});
            list("ENI type", 1, {t("Off", "关"), "DTMF", "5Tone"});
            list("alarm time", 3, test::numbers(1, 255));
            list("duration of TX", 4, test::numbers(1, 255));
            list("duration of RX", 5, test::numbers(1, 255));
            list("ENI send select", 6, {t("Assigned Channel", "分配信道"), t("Selected Channel", "选择信道")});
            // "Keep" takes position 0, so a cycle of n is at position n, while in the time lists n
            // is at n - 1.
            list("emergency cycle", 8, QStringList{t("Keep", "持续")} + test::numbers(1, 255));
        }
    }
    void everyFixedList()
    {
        QFETCH(int, language);
        QFETCH(int, combo);
        QFETCH(QStringList, expected);
        Language = quint8(language);
        frmEmg d(nullptr);
        QCOMPARE(items(d.Combo1[combo]), expected);
    }

    void enablingRuleByKeys()
    {
        // Memory 4, type DTMF and identity 4 give the first two disabled boxes values other than
        // 0, so a save that cleared disabled fields would be noticed at the end.
        useDtmfMemory(4);
        store(0x1, 1);
        store(0x2, 4);
        frmEmg d(nullptr);
        QVERIFY(test::showActive(d));
        QCOMPARE(QApplication::focusWidget(), d.Combo1[0]);
        // Moves from mode 0 to mode 1, which swaps the enabled sets: the alarm time goes off, and
        // type, identity and both durations come on. Key_Up must bring back exactly the first
        // pattern.
        QTest::keyClick(d.Combo1[0], Qt::Key_Down);
        QCOMPARE(enabled(d), QStringLiteral("012-45678"));
        QTest::keyClick(d.Combo1[0], Qt::Key_Up);
        QCOMPARE(enabled(d), QStringLiteral("0--3--678"));
        d.CmdOK->click();   // the disabled fields are saved as they show
        QCOMPARE(int(RadioData.at(Row + 0x1)), 1);
        QCOMPARE(int(RadioData.at(Row + 0x2)), 4);
    }

    void identityRuleByKeys()
    {
        // Mode 1 is stored because in mode 0 the type box is disabled and could not take the focus
        // from Enter.
        store(0x0, 1);   // a new image defines special call 0 only and uses no DTMF memory
        frmEmg d(nullptr);
        QVERIFY(test::showActive(d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.Combo1[1]);
        // End jumps from Off to the last type and the identity list is refilled with its first
        // item selected; one step up to DTMF must empty it again.
        QTest::keyClick(d.Combo1[1], Qt::Key_End);
        QCOMPARE(d.Combo1[1]->currentText(), QStringLiteral("5Tone"));
        QCOMPARE(items(d.Combo1[2]), QStringList{QStringLiteral("0")});
        QCOMPARE(d.Combo1[2]->currentIndex(), 0);
        QTest::keyClick(d.Combo1[1], Qt::Key_Up);
        QCOMPARE(d.Combo1[1]->currentText(), QStringLiteral("DTMF"));
        QCOMPARE(d.Combo1[2]->count(), 0);
    }

    // An empty "shown" means that the stored identity is not on offer. OK then writes 0, as in the
    // row where 7 is stored but entry 7 is not defined.
    void identityLoaded_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        const QStringList m3m9{QStringLiteral("M3"), QStringLiteral("M9")};
        QTest::newRow("DTMF M9") << 1 << 8 << m3m9 << "M9" << 8;
        QTest::newRow("DTMF M1 not in use") << 1 << 0 << m3m9 << "" << 0;
        const QStringList e0e42{QStringLiteral("0"), QStringLiteral("42")};
        QTest::newRow("5Tone 42") << 2 << 42 << e0e42 << "42" << 42;
        QTest::newRow("5Tone 0") << 2 << 0 << e0e42 << "0" << 0;
        QTest::newRow("5Tone 7 not defined") << 2 << 7 << e0e42 << "" << 0;
        QTest::newRow("Off with 7") << 0 << 7 << QStringList{} << "" << 0;
    }
    void identityLoaded()
    {
        QFETCH(int, type);
        QFETCH(int, stored);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(int, written);
        useDtmfMemory(2);
        useDtmfMemory(8);
        // Entry 42 is bit 2 of byte 5, since 42 = 5 * 8 + 2; clearing the bit defines the entry.
        RadioData.at(addr::SpecialCallMap + 5) &= quint8(~(1 << 2));   // entry 42 defined beside 0
        store(0x1, type);
        store(0x2, stored);
        frmEmg d(nullptr);
        // The fetched variable hides the helper of the same name, so the helper is called with a
        // leading "::".
        QCOMPARE(::items(d.Combo1[2]), items);
        QCOMPARE(d.Combo1[2]->currentText(), shown);
        d.CmdOK->click();
        QCOMPARE(int(RadioData.at(Row + 0x2)), written);
    }

    void noSpecialCallDefined()
    {
        // Sets the bits of entries 0 to 7, which undefines entry 0, the one entry a new image has.
        // The list still holds "0", but the index of -1 shows that nothing is selected.
        RadioData.at(addr::SpecialCallMap) = 0xFF;
        store(0x0, 1);
        store(0x1, 2);
        frmEmg d(nullptr);
        QCOMPARE(items(d.Combo1[2]), QStringList{QStringLiteral("0")});
        QCOMPARE(d.Combo1[2]->currentIndex(), -1);
        d.choose(d.Combo1[2], 0);   // the lone item stands for no entry
        d.CmdOK->click();
        QCOMPARE(int(RadioData.at(Row + 0x2)), 0);
    }

    // Choosing the current type again must not refill the identity list, or M9 would be lost.
    // Going to 5Tone and back does refill it, and the first item, M3, is then selected.
    void pickingTheSameTypeKeepsTheIdentity()
    {
        useDtmfMemory(2);
        useDtmfMemory(8);
        store(0x0, 1);
        store(0x1, 1);
        store(0x2, 8);
        frmEmg d(nullptr);
        d.choose(d.Combo1[1], 1);
        QCOMPARE(d.Combo1[2]->currentText(), QStringLiteral("M9"));
        d.choose(d.Combo1[1], 2);
        d.choose(d.Combo1[1], 1);
        QCOMPARE(d.Combo1[2]->currentText(), QStringLiteral("M3"));
    }

    void emergencyChannel_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        QTest::newRow("programmed") << 5 << "5" << 5;
        QTest::newRow("empty") << 6 << "" << 0;
        QTest::newRow("PA") << 200 << "" << 0;
    }
    void emergencyChannel()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, written);
        // Two programmed channels far apart show that the byte is a channel number, not a
        // position: 150 is second in the list. PA is marked but must stay out of it.
        test::program(5);
        test::program(150);
        RadioData.at(addr::ChannelPA) = 1;
        store(0x8, stored);
        frmEmg d(nullptr);
        QCOMPARE(items(d.Combo1[7]), (QStringList{QStringLiteral("5"), QStringLiteral("150")}));
        QCOMPARE(d.Combo1[7]->currentText(), shown);
        d.CmdOK->click();
        QCOMPARE(int(RadioData.at(Row + 0x8)), written);
    }

    void durationsCrossedAndCycle()
    {
        store(0x4, 3);
        store(0x5, 7);
        store(0x9, 255);
        frmEmg d(nullptr);
        QCOMPARE(d.Combo1[4]->currentText(), QStringLiteral("7"));
        QCOMPARE(d.Combo1[5]->currentText(), QStringLiteral("3"));
        QCOMPARE(d.Combo1[8]->currentText(), QStringLiteral("255"));
        // Position 19 is "20". Box 4 belongs to byte 0x5, so that byte becomes 20 and byte 0x4
        // keeps its 3.
        d.choose(d.Combo1[4], 19);
        d.CmdOK->click();
        QCOMPARE(int(RadioData.at(Row + 0x5)), 20);
        QCOMPARE(int(RadioData.at(Row + 0x4)), 3);
        QCOMPARE(int(RadioData.at(Row + 0x9)), 255);
    }

    void cancelWritesNothing()
    {
        // Taken before the dialog exists, so a write made while loading would fail the test as
        // well as one made by Cancel.
        const Image before = RadioData;
        frmEmg d(nullptr);
        d.choose(d.Combo1[0], 3);
        d.choose(d.Combo1[1], 2);
        d.CmdCannel->click();
        QVERIFY(RadioData == before);
    }

    void closingSelectsTheTree()
    {
        // The log is declared first and the dialog last, so the dialog is destroyed while the host
        // and the log it writes to still exist.
        QStringList log;
        test::FakeHost host(&log);
        frmEmg d(nullptr);
        QVERIFY(test::showActive(d));
        d.CmdCannel->click();
        QCOMPARE(log, QStringList{QStringLiteral("Item1")});
    }
};

QTEST_MAIN(TestFrmEmg)
#include "test_frmemg.moc"
