// The function-setup dialog offscreen: what it shows of an image, the display-mode and password
// rules, the focus order with Tab and Enter, the text boxes' keys, what OK, Cancel and the close
// box write, the Chinese face, and the dialog opened from the menu and the tree.
#include "settings/frmoption.h"
#include "settings/install.h"

#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "forms/fakes.h"
#include "mainwindow/frmtreeview.h"
#include "mainwindow/mdiform1.h"
#include "forms/modal.h"
#include "support/listitems.h"
#include "support/scripted.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace zq;

namespace {

// The dialog opened on the image as it is, shown and active.
struct Opened {
    QStringList hostLog;
    test::FakeHost host{&hostLog};
    // Copied before the dialog is constructed, so a byte changed while loading shows up in a later
    // comparison just as one changed on closing does.
    Image before = RadioData;
    std::unique_ptr<frmOption> d = std::make_unique<frmOption>();

    // Pass false where only labels and list contents are read. Tests that send keys or look at the
    // focus need the active window. A constructor cannot stop a test, so a failed activation is
    // only logged.
    explicit Opened(bool shown = true)
    {
        if (shown) {
            d->show();
            d->activateWindow();
            if (!QTest::qWaitForWindowActive(d.get()))
                qWarning("the dialog did not become active");
        }
    }
    ~Opened()
    {
        // A failed QCOMPARE or QVERIFY returns from the test at once and leaves the dialog open;
        // this closes it as Cancel would. After OK, Cancel or the close box it is already hidden
        // and nothing is done.
        if (d->isVisible())
            d->done(QDialog::Rejected);
    }

    QComboBox *combo(int i) const { return d->Combo1[i]; }
    QString text(int i) const { return d->Combo1[i]->currentText(); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // With the Tab reason a QLineEdit selects its text by itself, as on real keyboard entry. The
    // mouse row of wholeTextSelectedOnEntry therefore covers the case this helper cannot.
    void enter(QWidget *w) const { w->setFocus(Qt::TabFocusReason); }
    void ok() const { QTest::mouseClick(d->CmdOK, Qt::LeftButton); }
    void cancel() const { QTest::mouseClick(d->CmdCannel, Qt::LeftButton); }
    // The focus path Enter takes from `from`, `steps` controls on.
    QStringList enterPath(QWidget *from, int steps) const
    {
        enter(from);
        QStringList path{from->objectName()};
        for (int i = 0; i < steps; ++i) {
            // Each Enter goes to whichever control has the focus by then, not to the starting one.
            // The path holds steps + 1 names, the start included, and the last control reached is
            // not pressed.
            QTest::keyClick(focus(), Qt::Key_Return);
            path.append(focus()->objectName());
        }
        return path;
    }
};

using test::items;

// Marks channels as programmed by writing the first byte of each record; channel 9 is at
// MemoryChannels + 9 * ChannelRecordSize. That one byte is enough for the dialog's MR channel list
// to offer the number. Call it before making an Opened.
void programChannels(const QList<int> &channels)
{
    for (int c : channels)
        RadioData.at(addr::MemoryChannels + c * addr::ChannelRecordSize) = 0x04;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. The tests share the global image and Language, so none may count on what
// another left there.
class TestFrmOption : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and again before every data row, so a Chinese row or a changed byte
    // does not reach the next one. Tests that never set Language, such as newImage, rely on this
    // for the English texts.
    void init()
    {
        resetGlobals();
        InitDefaultData();
    }

    void newImage()
    {
        test::TempSettings settings;
        Opened e;
        frmOption &d = *e.d;
        QCOMPARE(d.windowTitle(), textIn(text::FunctionSetup, 0));
        QVERIFY(d.Text1->text().isEmpty());
        // In Combo1 index order. Entry 13, the channel lock list, has a choice even though it is
        // hidden in frequency mode.
        const QStringList shown{e.text(0), e.text(1), e.text(2), e.text(3), e.text(4), e.text(5), e.text(6), e.text(7),
                                e.text(8), e.text(9), e.text(10), e.text(11), e.text(12), e.text(13), e.text(14)};
        QCOMPARE(shown, (QStringList{"Frequency", "VFO", "0", "4", "TO", "25", "1750Hz", "3MIN", "Off", "Beep On",
                                     "Squelch Off Momentary", "Off", "60W(VHF)   45W(UHF)", "No Lock", "Long Bright"}));
        QVERIFY(e.combo(13)->isHidden());
        QVERIFY(d.Text2->isHidden());
        for (QCheckBox *box : d.Check1)
            QVERIFY(!box->isChecked());
        // An OK with nothing touched must give back the default image byte for byte, so loading
        // and saving have to be exact opposites for these values. The comparison is in hex to make
        // a differing byte readable.
        e.ok();
        QVERIFY(!d.isVisible());
        QCOMPARE(RadioData.toByteArray().toHex(), e.before.toByteArray().toHex());
        // The whole log is compared, so the host must hear "Item1" exactly once; a second call or
        // a missing one fails. Cancel and the close box are held to the same in
        // cancelAndCloseBoxWriteNothing.
        QCOMPARE(e.hostLog, QStringList{QStringLiteral("Item1")});
    }

    void faces_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void faces()
    {
        QFETCH(int, language);
        // Set before the dialog is made: it is never shown here, so its texts can only come from
        // its construction.
        Language = quint8(language);
        Opened e(false);
        frmOption &d = *e.d;
        // The position in this array is the number in the label's object name, Label1_0 to
        // Label1_15. Reordering it breaks the match.
        const text::Id labels[16] = {text::StartingDisplay, text::DisplayMode, text::VfoMr, text::MrChannel,
                                     text::SquelchLevel, text::FrequencyScan, text::BacklightBrightness,
                                     text::TbstFrequency, text::TimeOutTimer, text::AutoPowerOff,
                                     text::VoicePrompt, text::SqlKeyFunction, text::TailEliminatorType,
                                     text::ChooseTxPower, text::StartingPassword, text::BacklightLampAndKeys};
        for (int i = 0; i < 16; ++i)
            QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i))->text(), textIn(labels[i], language));
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("Check1_3"))->text(), textIn(text::UseStartingPassword, language));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdCannel"))->text(), textIn(text::Cancel, language));
        QCOMPARE(items(e.combo(0)), (QStringList{textIn(text::Frequency, language), textIn(text::Channel, language),
                                                 textIn(text::Name, language)}));
        // "Off" and 1 to 30 minutes make 31 entries, so entry 30 reads 30 minutes. The lamp list
        // below is counted the same way: one fixed entry and 1 to 25 seconds make 26.
        QCOMPARE(items(e.combo(7)).size(), 31);
        QCOMPARE(items(e.combo(7)).at(30), QStringLiteral("30") + textIn(text::Minutes, language));
        QCOMPARE(items(e.combo(8)), (QStringList{textIn(text::Off, language), "30" + textIn(text::Minutes, language),
                                                 "1" + textIn(text::Hours, language), "2" + textIn(text::Hours, language)}));
        QCOMPARE(items(e.combo(11)).at(2), QStringLiteral("180") + textIn(text::Degree, language));
        QCOMPARE(items(e.combo(14)).at(25), QStringLiteral("25 ") + textIn(text::Seconds, language));
        QCOMPARE(items(e.combo(14)).size(), 26);
        QCOMPARE(items(e.combo(4)), (QStringList{"TO", "CO", "SE"}));
        QCOMPARE(items(e.combo(12)).at(1), QStringLiteral("25W(VHF)   25W(UHF)"));
        QCOMPARE(items(e.combo(5)).size(), 32);
        QCOMPARE(items(e.combo(3)).last(), QStringLiteral("20"));
    }

    // Every fixed list, item by item in both languages: a list's position is its stored byte.
    void everyFixedList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QStringList>("expected");
        // Fourteen lists in two languages give 28 rows. Combo1_2 is left out because its entries
        // depend on the programmed channels; mrChannelList covers it.
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            const auto list = [l](const char *name, int combo, const QStringList &expected) {
                QTest::addRow("%s, %s", name, l ? "Chinese" : "English") << l << combo << expected;
            };
            list("display mode", 0, {t("Frequency", "频率"), t("Channel", "信道"), t("Name", "名称")});
            list("channel lock", 13, {t("No Lock", "不锁定"), t("Lock", "锁定")});
            list("VFO/MR", 1, {t("VFO", "全频"), t("MR.", "存储")});
            // Both ends are included: 0 to 20 gives 21 entries, and 1 to 32 below gives 32.
            list("squelch level", 3, test::numbers(0, 20));
            list("frequency scan", 4, {"TO", "CO", "SE"});
            list("backlight brightness", 5, test::numbers(1, 32));
            list("TBST frequency", 6, {"1750Hz", "2100Hz", "1000Hz", "1450Hz"});
            list("time-out timer", 7, QStringList{t("Off", "关")} + test::numbers(1, 30, 1, t("MIN", "分钟")));
            list("auto power off", 8,
                 {t("Off", "关"), "30" + t("MIN", "分钟"), "1" + t("H", "小时"), "2" + t("H", "小时")});
            list("voice prompt", 9, {t("Beep Off", "Beep音关"), t("Beep On", "Beep音开")});
            list("SQL key function", 10, {t("Squelch Off Momentary", "瞬时静噪"), t("SQ Off", "取消静噪")});
            list("tail eliminator", 11, {t("Off", "关"), "120" + t("Degree", "度"), "180" + t("Degree", "度")});
            list("TX power", 12, {"60W(VHF)   45W(UHF)", "25W(VHF)   25W(UHF)"});
            list("backlight lamp and keys", 14,
                 QStringList{t("Long Bright", "常亮")} + test::numbers(1, 25, 1, " " + t("s", "秒")));
        }
    }
    void everyFixedList()
    {
        QFETCH(int, language);
        QFETCH(int, combo);
        QFETCH(QStringList, expected);
        Language = quint8(language);
        Opened e(false);
        QCOMPARE(test::items(e.combo(combo)), expected);
    }

    // The lamp time is never seen and takes no focus, but loads and saves like every list.
    void unseenLampList()
    {
        // This byte is not the list position: 15 loads as entry 1, "1 s", and OK writes 10. An OK
        // without any edit can therefore change it, unlike the bytes in
        // channelModeKeepsTheStoredWorkingMode.
        RadioData.at(0x0227) = 15;
        Opened e;
        QComboBox *lamp = e.d->findChild<QComboBox *>(QStringLiteral("Combo1_14"));
        QVERIFY(lamp);
        QCOMPARE(lamp->currentText(), QStringLiteral("1 s"));
        // geometry() is in the parent's coordinates, so this holds the list to a place wholly
        // outside the frame's own rectangle.
        QVERIFY(!e.d->Frame1->rect().intersects(lamp->geometry()));
        QCOMPARE(lamp->focusPolicy(), Qt::NoFocus);
        e.ok();
        QCOMPARE(int(RadioData.at(0x0227)), 10);
    }

    // Channel mode loads with the stored working mode, VFO, in the disabled box, and writes it back.
    void channelModeKeepsTheStoredWorkingMode()
    {
        // Channel display with VFO stored is a pair the user cannot choose, since choosing
        // "Channel" forces MR. Loading must therefore not run that rule; if it did, the box would
        // read "MR." and OK would turn 0x0221 from 0 into 1.
        RadioData.at(0x0220) = 1;
        RadioData.at(0x0221) = 0;
        RadioData.at(0x0226) = 1;
        Opened e;
        QVERIFY(!e.combo(13)->isHidden());
        QCOMPARE(e.text(13), QStringLiteral("Lock"));
        QVERIFY(!e.combo(1)->isEnabled());
        QCOMPARE(e.text(1), QStringLiteral("VFO"));
        e.ok();
        QCOMPARE(int(RadioData.at(0x0220)), 1);
        QCOMPARE(int(RadioData.at(0x0221)), 0);
        QCOMPARE(int(RadioData.at(0x0226)), 1);
    }

    void nameModeLoadsItsOwnWorkingMode()
    {
        // Choosing "Name" by hand after "Channel" leaves MR., but on loading the stored 0 decides
        // and the box shows VFO.
        RadioData.at(0x0220) = 2;
        RadioData.at(0x0221) = 0;
        Opened e;
        QVERIFY(e.combo(13)->isHidden());
        QVERIFY(e.combo(1)->isEnabled());
        QCOMPARE(e.text(1), QStringLiteral("VFO"));
    }

    // Chosen with the keys: channel forces MR., frequency VFO, name MR.; a working mode chosen
    // before is not kept.
    void displayModeRule()
    {
        Opened e;
        // MR. is chosen first so that the later steps can tell a working mode left alone from one
        // that was reset: frequency mode would put VFO here if its rule ran without a change of
        // choice.
        e.enter(e.combo(1));
        QTest::keyClick(e.combo(1), Qt::Key_Down);
        QCOMPARE(e.text(1), QStringLiteral("MR."));
        e.enter(e.combo(0));
        QTest::keyClick(e.combo(0), Qt::Key_Up);   // nothing above "Frequency": no choice
        QCOMPARE(e.text(1), QStringLiteral("MR."));
        QTest::keyClick(e.combo(0), Qt::Key_Down);
        QCOMPARE(e.text(0), QStringLiteral("Channel"));
        QVERIFY(!e.combo(13)->isHidden());
        QVERIFY(!e.combo(1)->isEnabled());
        QCOMPARE(e.text(1), QStringLiteral("MR."));
        QTest::keyClick(e.combo(0), Qt::Key_Down);
        QVERIFY(e.combo(13)->isHidden());
        QVERIFY(e.combo(1)->isEnabled());
        QCOMPARE(e.text(1), QStringLiteral("MR."));
        // The first Up passes through "Channel" and the second reaches "Frequency", which must
        // turn the forced MR. back into VFO and hide the lock list again.
        QTest::keyClick(e.combo(0), Qt::Key_Up);
        QTest::keyClick(e.combo(0), Qt::Key_Up);
        QCOMPARE(e.text(1), QStringLiteral("VFO"));
        QVERIFY(e.combo(13)->isHidden());
        e.ok();
        QCOMPARE(int(RadioData.at(0x0221)), 0);
        QCOMPARE(int(RadioData.at(0x0226)), 0);   // the hidden lock list is stored with its choice
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QStringList>("path");
        // Check1_3, the password switch, comes before Check1_0 so that Text2 can follow it
        // directly when shown. Combo1_14 is missing on purpose, as it takes no focus.
        const QStringList middle{"Combo1_2", "Combo1_3", "Combo1_4", "Combo1_5", "Combo1_6", "Combo1_7",
                                 "Combo1_8", "Combo1_9", "Combo1_10", "Combo1_11", "Combo1_12", "Check1_3"};
        const QStringList end{"Check1_0", "Check1_1", "Check1_2", "CmdOK", "CmdCannel"};
        QTest::newRow("frequency mode: no lock list, no password box")
            << 0 << false << QStringList{"Text1", "Combo1_0", "Combo1_1"} + middle + end;
        QTest::newRow("channel mode: lock list, the disabled VFO/MR passed over")
            << 1 << false << QStringList{"Text1", "Combo1_0", "Combo1_13"} + middle + end;
        QTest::newRow("password box after its switch")
            << 2 << true << QStringList{"Text1", "Combo1_0", "Combo1_1"} + middle + QStringList{"Text2"} + end;
    }
    void focusOrder()
    {
        QFETCH(int, displayMode);
        QFETCH(bool, password);
        QFETCH(QStringList, path);
        RadioData.at(0x0220) = quint8(displayMode);
        RadioData.at(0x0238) = password ? 1 : 0;
        Opened e;
        // Enter moves on as Tab does up to OK, which it would press; Tab goes on to Cancel.
        const QStringList toOk = path.mid(0, path.size() - 1);
        // The first row has 3 + 12 + 5 = 20 names. Without Cancel that leaves 19, reached from
        // Text1 with 18 Enters; one more would press OK and close the dialog.
        QCOMPARE(e.enterPath(e.d->Text1, int(toOk.size()) - 1), toOk);
        QVERIFY(e.d->isVisible());
        QTest::keyClick(e.focus(), Qt::Key_Tab);
        QCOMPARE(e.focus()->objectName(), path.last());
        QTest::keyClick(e.focus(), Qt::Key_Tab);
        QCOMPARE(e.focus(), e.d->Text1);   // round again; the unseen lamp list is never reached
        QTest::keyClick(e.focus(), Qt::Key_Escape);   // as Cancel
        QVERIFY(!e.d->isVisible());
        QCOMPARE(e.d->result(), int(QDialog::Rejected));
        // The focus has been through every control in the path, so this also shows that entering
        // and leaving them writes nothing.
        QCOMPARE(RadioData.toByteArray(), e.before.toByteArray());
    }

    void powerOnTextKeys()
    {
        RadioData.setBytes(addr::StartingDisplay, QByteArray("HELLO  "));
        Opened e;
        QLineEdit *box = e.d->Text1;
        e.enter(box);
        QTest::qWait(0);   // the selection on entry is queued
        QCOMPARE(box->selectedText(), QStringLiteral("HELLO  "));
        // The first character replaces the selected text, giving "Ab c". The é is refused, and of
        // "~xyzw" only "~xy" fits into the seven places.
        QTest::keyClicks(box, QStringLiteral("Ab c"));
        // Sent as a raw key event because the character and its text lie outside what the plain
        // char helpers type.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Eacute, QString::fromUtf8("\xc3\xa9"), Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("~xyzw"));
        QCOMPARE(box->text(), QStringLiteral("Ab c~xy"));   // seven printable characters
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, 'Q');
        QCOMPARE(box->text(), QStringLiteral("Ab c~xQ"));
        // Two characters give way to one, so "Ab c~xQ" becomes the six of "# c~xQ". The full box
        // must accept a key while a selection makes room for it.
        box->setSelection(0, 2);
        QTest::keyClick(box, '#');
        QCOMPARE(box->text(), QStringLiteral("# c~xQ"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("# c~xQ"));
        QCOMPARE(e.focus(), e.combo(0));
        e.ok();
        // Six characters are saved into a field of seven, the rest filled with a space, so no old
        // byte stays behind.
        QCOMPARE(RadioData.toByteArray().mid(addr::StartingDisplay, 7), QByteArray("# c~xQ "));
    }

    // The password box, as the power-on text box, selects its whole text whenever it gets the
    // focus, so what is typed replaces it.
    void wholeTextSelectedOnEntry_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("from");   // the control the focus comes from; empty for a click
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("power-on text, Tab") << "Text1" << "CmdCannel" << int(Qt::Key_Tab) << "HELLO  ";
        QTest::newRow("power-on text, Shift+Tab") << "Text1" << "Combo1_0" << int(Qt::Key_Backtab) << "HELLO  ";
        QTest::newRow("password, Tab") << "Text2" << "Check1_3" << int(Qt::Key_Tab) << "123456";
        QTest::newRow("password, Shift+Tab") << "Text2" << "Check1_0" << int(Qt::Key_Backtab) << "123456";
        QTest::newRow("password, a click") << "Text2" << "" << 0 << "123456";
    }
    void wholeTextSelectedOnEntry()
    {
        QFETCH(QString, box);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, text);
        RadioData.setBytes(addr::StartingDisplay, QByteArray("HELLO  "));
        RadioData.setBytes(addr::StartingPassword, QByteArray("123456"));
        // Without the switch the password box is hidden and could not take the focus.
        RadioData.at(addr::PasswordEnable) = 1;
        Opened e;
        auto *entered = e.d->findChild<QLineEdit *>(box);
        QVERIFY(entered && entered->isVisible());
        if (from.isEmpty()) {
            // The focus is first put elsewhere so that the click really is an entry. The click
            // lands near the left edge and would by itself only place the cursor, so the selection
            // has to come after the mouse press.
            e.enter(e.d->Text1);
            QTest::mouseClick(entered, Qt::LeftButton, {}, QPoint(2, entered->height() / 2));
        } else {
            QWidget *start = e.d->findChild<QWidget *>(from);
            e.enter(start);
            QTest::keyClick(start, Qt::Key(key));
        }
        QCOMPARE(e.focus(), entered);
        // Retried because the selection is made from the event loop, after the focus has already
        // arrived.
        QTRY_COMPARE(entered->selectedText(), text);
    }

    void passwordKeysAndSwitch()
    {
        Opened e;
        frmOption &d = *e.d;
        // Six pixels from the left aims at the box itself; the middle of a wide check box may lie
        // beyond its text, where a click does not count.
        QTest::mouseClick(d.Check1[3], Qt::LeftButton, {}, QPoint(6, d.Check1[3]->height() / 2));
        QVERIFY(!d.Text2->isHidden());
        QVERIFY(!d.Label1[14]->isHidden());
        e.enter(d.Text2);
        // Letters, the dash and the space are dropped, leaving 1234567, and the seventh digit no
        // longer fits.
        QTest::keyClicks(d.Text2, QStringLiteral("1a2-34 567"));
        QCOMPARE(d.Text2->text(), QStringLiteral("123456"));
        d.Text2->setSelection(0, 6);
        // Pasting must pass the same digit filter as typing: "9x87" over the selected six digits
        // leaves "987".
        QApplication::clipboard()->setText(QStringLiteral("9x87"));
        QTest::keyClick(d.Text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.Text2->text(), QStringLiteral("987"));
        // Hidden again, the digits are still saved.
        QTest::mouseClick(d.Check1[3], Qt::LeftButton, {}, QPoint(6, d.Check1[3]->height() / 2));
        QVERIFY(d.Text2->isHidden());
        QVERIFY(d.Label1[14]->isHidden());
        QCOMPARE(d.Text2->text(), QStringLiteral("987"));
        e.ok();
        // Three digits are saved at the left of the six-byte field and filled up with spaces,
        // while the switch itself is stored as 0.
        QCOMPARE(RadioData.toByteArray().mid(addr::StartingPassword, 6), QByteArray("987   "));
        QCOMPARE(int(RadioData.at(addr::PasswordEnable)), 0);
    }

    // Bytes no key could type survive an OK that did not touch their box.
    void loadedTextsSurviveOk()
    {
        // The literals are split because a hex escape takes in every hex digit after it: "\xff"
        // followed directly by "ab" would be read as one number. They fill their fields exactly,
        // seven bytes and six.
        const QByteArray text("\x01\x7f\xff" "ab\x1f\x80"), password("\x90" "12\x05" "3 ");
        RadioData.setBytes(addr::StartingDisplay, text);
        RadioData.setBytes(addr::StartingPassword, password);
        RadioData.at(addr::PasswordEnable) = 1;
        Opened e;
        // Both boxes are entered and the second is left with Enter, so selecting the text and
        // moving on must not filter or rewrite it either. The key filters may act on input only,
        // not on what was loaded.
        e.enter(e.d->Text1);
        e.enter(e.d->Text2);
        QTest::keyClick(e.d->Text2, Qt::Key_Return);
        e.ok();
        QCOMPARE(RadioData.toByteArray().toHex(), e.before.toByteArray().toHex());
    }

    void mrChannelList_data()
    {
        QTest::addColumn<QList<int>>("programmed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        // Here an untouched OK does change the image: channel 0 is not programmed, so the list
        // shows 5 and the stored 0 becomes 5.
        QTest::newRow("0 takes the first channel") << QList<int>{5, 9} << 0 << "5" << 5;
        QTest::newRow("a programmed channel") << QList<int>{5, 9} << 9 << "9" << 9;
        QTest::newRow("PA not programmed, channel 0 is") << QList<int>{0} << 200 << "0" << 0;
        // Channels 200 and 7 are both unprogrammed in their rows, yet only 200 falls back to a
        // listed channel. With 7 the list stays without a choice, and OK must turn that into 0 and
        // not into an index of -1.
        QTest::newRow("an empty channel: nothing, saved as 0") << QList<int>{5, 9} << 7 << "" << 0;
    }
    void mrChannelList()
    {
        QFETCH(QList<int>, programmed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, written);
        // Must come before the dialog is made, which builds its channel list from these records.
        programChannels(programmed);
        RadioData.at(0x0222) = quint8(stored);
        Opened e;
        QCOMPARE(e.text(2), shown);
        // An empty text has to mean that no entry is chosen, not that a blank entry was added to
        // the list.
        QCOMPARE(e.combo(2)->currentIndex() < 0, shown.isEmpty());
        e.ok();
        QCOMPARE(int(RadioData.at(0x0222)), written);
    }

    void cancelAndCloseBoxWriteNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxWriteNothing()
    {
        QFETCH(bool, closeBox);
        Opened e;
        e.enter(e.d->Text1);
        // A text, a list and a check box are each changed first, so the image would differ if any
        // of them wrote to it straight away instead of on OK.
        QTest::keyClicks(e.d->Text1, QStringLiteral("NEW"));
        e.enter(e.combo(0));
        QTest::keyClick(e.combo(0), Qt::Key_Down);
        QTest::mouseClick(e.d->Check1[0], Qt::LeftButton, {}, QPoint(6, e.d->Check1[0]->height() / 2));
        QVERIFY(e.d->Check1[0]->isChecked());
        if (closeBox)
            e.d->close();
        else
            e.cancel();
        QVERIFY(!e.d->isVisible());
        QCOMPARE(e.d->result(), int(QDialog::Rejected));
        QCOMPARE(RadioData.toByteArray().toHex(), e.before.toByteArray().toHex());
        QCOMPARE(e.hostLog, QStringList{QStringLiteral("Item1")});
    }

    void opensFromTheMenuAndTheTree_data()
    {
        QTest::addColumn<bool>("fromTree");
        QTest::newRow("miFunction Setting") << false;
        QTest::newRow("Item2") << true;
    }
    void opensFromTheMenuAndTheTree()
    {
        QFETCH(bool, fromTree);
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        test::clearPlugins();
        settings::install();
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The default squelch level shows as "4", so seeing "7" proves that the dialog opened from
        // the window reads the current image.
        RadioData.at(0x0223) = 7;
        bool seen = false;
        QWidget *owner = nullptr;
        QString squelch;
        // Set up before the dialog is opened, since a modal dialog keeps control until it closes.
        // Everything needed is copied out inside the callback, and its click on Cancel is what
        // lets the opening call return.
        test::onModalOnceUp([&](QDialog *dialog) {
            auto *d = qobject_cast<frmOption *>(dialog);
            QVERIFY(d);
            owner = d->parentWidget();
            squelch = d->Combo1[3]->currentText();
            QTest::mouseClick(d->CmdCannel, Qt::LeftButton);
        }, &seen);
        if (fromTree) {
            QTreeWidget *tree = w.treeView()->tree();
            QTreeWidgetItem *node = w.treeView()->item(QStringLiteral("Item2"));
            QVERIFY(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            // The click on the tree may open the dialog only later from the event loop, so this
            // waits. The menu call below is expected to have shown and closed it by the time it
            // returns.
            QTRY_VERIFY(seen);
        } else {
            w.MainBar_ToolClick(QStringLiteral("miFunction Setting"));
        }
        QVERIFY(seen);
        QCOMPARE(owner, static_cast<QWidget *>(&w));
        QCOMPARE(squelch, QStringLiteral("7"));
        // The tree ends on Item1 even when Item2 was clicked to open the dialog, the same key that
        // the fake host is given on closing.
        QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
        test::clearPlugins();
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrmOption)
#include "test_frmoption.moc"
