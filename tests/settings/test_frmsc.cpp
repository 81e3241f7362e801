// The scan dialog offscreen: what a new image shows, the order of its rules on load, the rules
// run by the user's keys, Enter walking the enabled lists, and what OK and Cancel write.
#include "fixture.h"
#include "forms/fakes.h"

#include "core/strings.h"
#include "settings/frmsc.h"
#include "support/listitems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zq;

namespace {

// The tests below add a field's offset to this address, so offset 0x1 is the priority mode byte
// and 0xB and 0xD are the two priority channels.
constexpr int Row = addr::ScanSettings;

// Writes one byte of the scan row, cut to eight bits. The tests call it before they build the
// dialog, because the dialog takes its state from the image as it is constructed.
void store(int off, int value)
{
    RadioData.at(Row + off) = quint8(value);
}

// Which of Combo1(1) to Combo1(8) and Check1 are enabled.
QString enabled(const frmSC &d)
{
    // The widgets and the marks pair up by position, so both lists must change together. A
    // disabled widget gives a dash: "1--45678C" means that Combo1(2) and Combo1(3) are disabled.
    // Combo1(0), the scan key itself, is left out.
    return test::enabledMarks({d.Combo1[1], d.Combo1[2], d.Combo1[3], d.Combo1[4], d.Combo1[5], d.Combo1[6], d.Combo1[7],
                               d.Combo1[8], d.Check1},
                              QStringLiteral("12345678C"));
}

} // namespace

class TestFrmSC : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function and again before each data row, so bytes
    // stored by one row do not reach the next.
    void init() { test::newImage(); }

    void newImage_data() { test::channel0Rows(); }
    void newImage()
    {
        QFETCH(bool, channel0);
        // The channel has to be programmed before the constructor runs, which is when the two
        // priority channel lists are filled.
        if (channel0)
            test::program(0);
        frmSC d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Information Of Scan"));
        QCOMPARE(d.Combo1[0]->currentText(), QStringLiteral("On"));
        QCOMPARE(d.Combo1[1]->currentText(), QStringLiteral("Off"));
        QCOMPARE(d.Combo1[4]->currentText(), QStringLiteral("Selected"));
        QCOMPARE(d.Combo1[4]->count(), 4);
        QCOMPARE(d.Combo1[5]->currentText(), QStringLiteral("1.5"));
        QCOMPARE(d.Combo1[6]->currentText(), QStringLiteral("2.5"));
        QCOMPARE(d.Combo1[7]->currentText(), QStringLiteral("3.0"));
        QCOMPARE(d.Combo1[8]->currentText(), QStringLiteral("3.0"));
        QVERIFY(d.Check1->isChecked());
        QCOMPARE(enabled(d), QStringLiteral("1--45678C"));
        // With channel 0 programmed, the stored 0 finds its item and is shown. Without it the
        // lists are empty and nothing is selected, yet saving must still put 0 back for the
        // comparison below to hold.
        for (int i : {2, 3}) {
            QCOMPARE(d.Combo1[i]->count(), channel0 ? 1 : 0);
            QCOMPARE(d.Combo1[i]->currentText(), channel0 ? QStringLiteral("0") : QString());
        }
        // A copy by value, so the click can change RadioData without changing what it is compared
        // with. An untouched dialog must write back the same bytes over the whole image.
        const Image before = RadioData;
        d.CmdOK->click();
        QVERIFY(RadioData == before);
    }

    // Every fixed list, item by item in both languages, the revert list under each priority mode:
    // a list's position is its stored byte.
    void everyFixedList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");   // the stored priority mode
        QTest::addColumn<int>("combo");
        QTest::addColumn<QStringList>("expected");
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            const QString channel1 = t("priority channel", "优先信道") + QLatin1Char('1');
            const QString channel2 = t("priority channel", "优先信道") + QLatin1Char('2');
            const QString selected = t("Selected", "选定"), talkBack = t("Selected + Talk Back", "选定＋当前通话");
            const QString lastCalled = t("Last Called", "最后接收呼叫信道"), lastUsed = t("Last Used", "最后使用信道");
            const QString talkBack1 = t("Priority Channel1+ Talk Back", "优先信道1+当前通话");
            const QString talkBack2 = t("Priority Channel2+ Talk Back", "优先信道2+当前通话");
            // Adds one row and puts the language into its name, so the two runs of the same list
            // can be told apart in a failure report.
            const auto list = [l](const char *name, int mode, int combo, const QStringList &expected) {
                QTest::addRow("%s, %s", name, l ? "Chinese" : "English") << l << mode << combo << expected;
            };
            list("scan key", 0, 0, {t("Off", "关"), t("On", "开")});
            list("priority mode", 0, 1, {t("Off", "关"), channel1, channel2, channel1 + QLatin1Char('+') + channel2});
            list("revert, mode 0", 0, 4, {selected, talkBack, lastCalled, lastUsed});
            // The channel's own item goes in at position 2 and pushes the later ones down. Byte 3
            // therefore means Last Used in mode 0 but Last Called in mode 1, and the stored revert
            // byte can't be read without the mode.
            list("revert, mode 1", 1, 4, {selected, talkBack, channel1, lastCalled, lastUsed, talkBack1});
            list("revert, mode 2", 2, 4, {selected, talkBack, channel2, lastCalled, lastUsed, talkBack2});
            list("revert, mode 3", 3, 4, {selected, talkBack, channel1, channel2, lastCalled, lastUsed, talkBack1, talkBack2});
            // These lists start at 0.5, so position and time differ by five tenths: position 0 is
            // 0.5 and position 45 is 5.0, which is saved as 50.
            list("look back time A", 0, 5, test::tenths(5, 50));
            list("look back time B", 0, 6, test::tenths(5, 50));
            // The delay lists start at 0.1 instead, so position 49 is 5.0 and the saved byte is
            // the position plus one.
            list("dropout delay time", 0, 7, test::tenths(1, 50));
            list("TX dwell time", 0, 8, test::tenths(1, 50));
        }
    }
    void everyFixedList()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(int, combo);
        QFETCH(QStringList, expected);
        // Both the language and the mode must be in place before construction: the item texts come
        // from the first, and the length of the revert list from the second.
        Language = quint8(language);
        store(0x1, mode);
        frmSC d(nullptr);
        QCOMPARE(test::items(d.Combo1[combo]), expected);
    }

    void loadOrderDecidesEnabling_data()
    {
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("off, mode 0") << 0 << 0 << "---------";
        // The scan key's rule disables the whole set, and the mode's rule then enables list 2
        // again. If the two ran the other way round, this row would be all dashes.
        QTest::newRow("off, mode 1: only channel 1") << 0 << 1 << "-2-------";
        QTest::newRow("off, mode 2: only channel 2") << 0 << 2 << "--3------";
        QTest::newRow("off, mode 3: both channels") << 0 << 3 << "-23------";
        // Scan on enables both channel lists, then mode 1 takes list 3 away. This again needs the
        // mode's rule to come last on load.
        QTest::newRow("on, mode 1") << 1 << 1 << "12-45678C";
        QTest::newRow("on, mode 2") << 1 << 2 << "1-345678C";
        QTest::newRow("on, mode 3") << 1 << 3 << "12345678C";
    }
    void loadOrderDecidesEnabling()
    {
        QFETCH(int, scan);
        QFETCH(int, mode);
        QFETCH(QString, enabled);
        store(0x0, scan);
        store(0x1, mode);
        frmSC d(nullptr);
        // The fetched variable hides the helper function of the same name, hence the leading
        // colons.
        QCOMPARE(::enabled(d), enabled);
    }

    void choosingOnEnablesBothPriorityLists()
    {
        store(0x0, 0);
        store(0x1, 1);
        frmSC d(nullptr);
        // Focus and key handling need a shown, active window. Without one, focusWidget() would not
        // give the first list.
        QVERIFY(test::showActive(d));
        QCOMPARE(QApplication::focusWidget(), d.Combo1[0]);
        QTest::keyClick(d.Combo1[0], Qt::Key_Down);
        QCOMPARE(d.Combo1[0]->currentText(), QStringLiteral("On"));
        // List 3 is enabled although mode 1 does not use it: a change of the scan key applies its
        // own rule and not the mode's, unlike a load, which would give "12-45678C".
        QCOMPARE(enabled(d), QStringLiteral("12345678C"));
        QTest::keyClick(d.Combo1[0], Qt::Key_Up);
        // Switching off also disables list 2, which the load had left enabled for mode 1.
        QCOMPARE(enabled(d), QStringLiteral("---------"));
    }

    void priorityModeRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("revert");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("written");
        // Mode 0 offers positions 0 to 3, so a stored 5 falls back to the first item and is saved
        // as 0.
        QTest::newRow("mode 0 has no item 5") << 0 << 5 << "Selected" << 0 << "Selected" << 0;
        // The choice is carried by its text, not its position: this item is at 5 in mode 1 and at
        // 6 in mode 3, so the saved byte changes although the user sees the same words.
        QTest::newRow("channel 1 talk back kept in mode 3") << 1 << 5 << "Priority Channel1+ Talk Back" << 3
                                                             << "Priority Channel1+ Talk Back" << 6;
        QTest::newRow("channel 1 talk back lost in mode 2") << 1 << 5 << "Priority Channel1+ Talk Back" << 2 << "Selected" << 0;
        QTest::newRow("last used kept in mode 0") << 3 << 5 << "Last Used" << 0 << "Last Used" << 3;
        // Mode 1 has no item with this text. The selection goes to the first item instead of
        // staying at position 2, which would now be priority channel 1.
        QTest::newRow("priority channel 2 lost in mode 1") << 2 << 2 << "priority channel2" << 1 << "Selected" << 0;
    }
    void priorityModeRule()
    {
        QFETCH(int, mode);
        QFETCH(int, revert);
        QFETCH(QString, shown);
        QFETCH(int, newMode);
        QFETCH(QString, kept);
        QFETCH(int, written);
        store(0x1, mode);
        store(0x2, revert);
        frmSC d(nullptr);
        QCOMPARE(d.Combo1[4]->currentText(), shown);
        // Goes through the change of mode as a user's choice would, so the revert list is rebuilt
        // for newMode and the old text looked up in it.
        d.choose(d.Combo1[1], newMode);
        QCOMPARE(d.Combo1[4]->currentText(), kept);
        d.CmdOK->click();
        QCOMPARE(int(RadioData.at(Row + 0x2)), written);
        QCOMPARE(int(RadioData.at(Row + 0x1)), newMode);
    }

    void priorityChannels_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        QTest::newRow("programmed") << 12 << "12" << 12;
        // Channel 13 is within the range but not in the list, so nothing is selected and the save
        // replaces the 13 with 0. The 230 in the next row lies beyond the last channel and ends
        // the same way.
        QTest::newRow("not programmed") << 13 << "" << 0;
        QTest::newRow("no such channel") << 230 << "" << 0;
    }
    void priorityChannels()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, written);
        // These fill positions 0, 1 and 2. The byte holds the channel number and not the position,
        // so selecting "12" at position 1 writes 12.
        for (int n : {3, 12, 199})
            test::program(n);
        RadioData.at(addr::ChannelPA) = 1;
        store(0xB, stored);
        store(0xD, 199);
        frmSC d(nullptr);
        QCOMPARE(d.Combo1[2]->count(), 3);   // PA is no priority channel
        QCOMPARE(d.Combo1[2]->itemText(1), QStringLiteral("12"));
        QCOMPARE(d.Combo1[2]->currentText(), shown);
        QCOMPARE(d.Combo1[3]->currentText(), QStringLiteral("199"));
        d.CmdOK->click();   // a disabled list is saved like the others
        QCOMPARE(int(RadioData.at(Row + 0xB)), written);
        QCOMPARE(int(RadioData.at(Row + 0xD)), 199);
    }

    void okWritesTheFieldsOnlyAndCancelNothing()
    {
        // Gives each byte of the row its own value, too large for its field. Any byte that is
        // written falls back to a known value, and any byte left alone can still be recognised.
        for (int off = 0; off < Image::Cols; ++off)
            store(off, 0xC0 + off);
        // Scan must be on for the look back list and the check box to be enabled. The 1 is saved
        // as it was, so offset 0x0 is missing from the table of written bytes.
        store(0x0, 1);
        const Image before = RadioData;
        {
            frmSC d(nullptr);
            d.choose(d.Combo1[5], 45);
            d.tick(d.Check1, false);
            d.CmdCannel->click();
        }
        QVERIFY(RadioData == before);
        frmSC d(nullptr);
        d.choose(d.Combo1[5], 45);
        d.tick(d.Check1, false);
        d.CmdOK->click();
        Image expected = before;
        // Position 45 of look back time A is saved as 50. The other times fall back to their first
        // items, 5 for 0.5 and 1 for 0.1, and the stored channels 203 and 205 become 0.
        const int written[][2] = {{0x1, 0}, {0x2, 0}, {0x3, 50}, {0x4, 5}, {0x5, 1}, {0x6, 1}, {0x8, 0}, {0xB, 0}, {0xD, 0}};
        for (const auto &[off, value] : written)
            expected.at(Row + off) = quint8(value);
        QVERIFY(RadioData == expected);
    }

    void enterWalksTheEnabledLists()
    {
        frmSC d(nullptr);   // a new image: the priority-channel lists are disabled
        QVERIFY(test::showActive(d));
        // The walk starts from Combo1(0), which has the focus when the dialog is shown, and skips
        // lists 2 and 3.
        const QList<QWidget *> walk{d.Combo1[1], d.Combo1[4], d.Combo1[5], d.Combo1[6], d.Combo1[7], d.Combo1[8], d.Check1};
        for (QWidget *next : walk) {
            // The key goes to whichever widget has the focus now, so each step depends on the one
            // before it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The check box has no key handling of its own: Enter neither moves on nor presses OK.
        QTest::keyClick(d.Check1, Qt::Key_Return);
        // Qt reports the keypad's Enter as a different key from Return, so both are tried.
        QTest::keyClick(d.Check1, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), d.Check1);
        QTest::keyClick(d.Check1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.CmdOK);
        // Pressing OK would have closed the dialog, so its being visible shows that neither key
        // reached the button.
        QVERIFY(d.isVisible());
    }

    void closingSelectsTheTree()
    {
        QStringList log;
        // The log and the host are declared before the dialog, so they are destroyed after it and
        // still exist for whatever it calls while closing.
        test::FakeHost host(&log);
        frmSC d(nullptr);
        QVERIFY(test::showActive(d));
        d.close();
        // Compares the whole log, so a second selection on closing would fail as well as a missing
        // one.
        QCOMPARE(log, QStringList{QStringLiteral("Item1")});
    }

    void chineseFace()
    {
        Language = 1;
        frmSC d(nullptr);
        QCOMPARE(d.windowTitle(), textIn(text::ScanInformation, 1));
        QCOMPARE(d.Label1[3]->text(), textIn(text::PriorityChannel, 1) + QLatin1Char('1'));
        // Item 3 joins both channel names with a plus sign and no spaces, and uses the translated
        // word twice.
        QCOMPARE(d.Combo1[1]->itemText(3), textIn(text::PriorityChannel, 1) + QStringLiteral("1+") + textIn(text::PriorityChannel, 1) + QLatin1Char('2'));
        QCOMPARE(d.CmdCannel->text(), textIn(text::Cancel, 1));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrmSC)
#include "test_frmsc.moc"
