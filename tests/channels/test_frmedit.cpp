// The channel edit dialog offscreen: its face in both languages, the load of every control, what
// OK and Cancel write, new and deleted channels, the boxes' keys and focus rules with real key
// events, the dependent lists, the exclusive pairs, and the dialog opened from the menu.
#include "channels/channellist.h"
#include "channels/frmchannel.h"
#include "channels/frmedit.h"
#include "channels/install.h"
#include "fixture.h"

#include "core/bands.h"
#include "core/regions.h"
#include "core/strings.h"
#include "core/tones.h"
#include "mainwindow/mdiform1.h"
#include "forms/plugins.h"
#include "support/appfont.h"
#include "support/listitems.h"
#include "support/tonelist.h"
#include "support/scripted.h"
#include "forms/modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace zq;
using test::recordBytes;
using test::setRecord;

namespace {

// Channel 4: receive 435.325 MHz, transmit 5 MHz below; step 12.5K, spacing 12.5K, power Mid;
// decode 100.0, encode 67.0; DTMF memory M4 in byte 11; two-tone at position 1, special call at
// position 2; name "ABC"; Busy; five-tone PTT ID End; squelch CTCSS/DCS and Opt.Signal;
// scrambler On; TX Off and Compander; skipped by scan.
const QByteArray Fixture = "04353250" "00" "050000" "04" "09" "46" "35" "01" "0d" "0000"
                           "02" "01" "02" "41424320202020" "02" "00" "20" "03" "01" "00";
// Rows count from 1 and channels from 0, so row 5 is channel 4 and its map bit is 0x10 of the
// first byte.
constexpr int Row = 5;

// The image around the fixture: both channel maps all set, two-tone entries 1 and 5 defined,
// special calls 0, 7 and 42.
void setUpImage()
{
    // A set bit means empty in one map and skipped in the other, so every channel starts out empty
    // and skipped. Clearing the empty bit of Row below leaves that one channel in use but still
    // skipped, which is why its scan-skip box loads ticked.
    RadioData.fill(addr::EmptyChannelMap, 0x40, 0xFF);
    ImageView twoTone(RadioData, addr::TwoToneListMap, 4);
    // A clear bit marks a defined entry here. The code list offers the defined entries alone, and
    // the record stores a position in that list, not an entry number: with 1 and 5 defined,
    // position 1 in byte 17 is entry 5.
    twoTone.fill(0, 4, 0xFF);
    for (int e : {1, 5})
        twoTone.setBit(e, false);
    ImageView special(RadioData, addr::SpecialCallMap, 13);
    special.fill(0, 13, 0xFF);
    for (int e : {0, 7, 42})
        special.setBit(e, false);
    setRecord(Row, Fixture);
    setChannelEmptyBit(RadioData, Row, false);
}

// The dialog as the openers leave it: the list written into the image, CurRow set.
struct Opened {
    // Members are destroyed in reverse order, so the dialog goes before the list it was given, and
    // the message box script outlasts both.
    test::ScriptedMessageBoxes boxes;
    frmChannel list;
    Image before;
    std::unique_ptr<frmEdit> d;

    // The image is copied after the list's own save, so comparing against the copy later shows
    // what the dialog changed and leaves out what the list wrote. Tests of focus or keys need the
    // window shown and active; those that only read the loaded controls pass false and skip the
    // wait.
    explicit Opened(int row, bool shown = true)
    {
        CurRow = row;
        list.SaveData();
        before = RadioData;
        d = std::make_unique<frmEdit>(list);
        if (shown) {
            d->show();
            d->activateWindow();
            if (!QTest::qWaitForWindowActive(d.get()))
                qWarning("the dialog did not become active");
        }
    }
    // A failing QCOMPARE returns from the test early; closing the dialog here covers that path as
    // well as tests that never press a button.
    ~Opened()
    {
        if (d)
            d->done(QDialog::Rejected);
    }

    QComboBox *combo(int i) const { return d->Combo1[i]; }
    QString text(int i) const { return d->Combo1[i]->currentText(); }
    QStringList items(int i) const
    {
        QStringList out;
        for (int k = 0; k < d->Combo1[i]->count(); ++k)
            out.append(d->Combo1[i]->itemText(k));
        return out;
    }
    // Asks for isHidden because isVisible is false for every child of a dialog that was not shown,
    // and some tests read this without showing it.
    bool codeListShown() const { return !d->Combo1[11]->isHidden(); }
    QWidget *focus() const { return QApplication::focusWidget(); }

    // Enters a control as the user's Tab or click would.
    void enter(QWidget *w) const { w->setFocus(Qt::TabFocusReason); }
    // Replaces a box's text as typing over its selection does.
    void type(QWidget *w, const QString &keys) const
    {
        // Entering by Tab selects the box's text, so the first key typed replaces it. Sending keys
        // without this step would add to the old text or go in at the cursor.
        enter(w);
        QTest::keyClicks(w, keys);
    }
    void leave(QWidget *w) const { QTest::keyClick(w, Qt::Key_Tab); }
    // Chooses a list item with the arrow keys, as a user's choice (it runs the click handling).
    void choose(int i, const QString &item) const
    {
        QComboBox *box = d->Combo1[i];
        const int target = box->findText(item);
        QVERIFY2(target >= 0, qPrintable(item));
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    void ok() const { QTest::mouseClick(d->CmdOK, Qt::LeftButton); }
    void cancel() const { QTest::mouseClick(d->CmdCannel, Qt::LeftButton); }
};

// A click on the box itself, where its caption ends well before its width.
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QStringList texts(std::initializer_list<text::Id> ids, int language)
{
    QStringList out;
    for (text::Id id : ids)
        out.append(textIn(id, language));
    return out;
}

} // namespace

// Each test builds an Opened, which saves the list into the image, copies the image and creates
// the dialog on CurRow. The test then sends real key and mouse events and checks up to three
// places: the controls, the list row and the record bytes. Those three change at different
// moments, some on leaving a box, some on OK and some at the list's next save, so the order of the
// checks within a test matters.
class TestFrmEdit : public QObject {
    Q_OBJECT
private slots:
    // The sizes below are the forms' as drawn.
    void initTestCase() { test::useDesignFont(); }
    void init()
    {
        // The reset comes first, since setUpImage writes the fixture and the maps into the image
        // it leaves behind.
        test::resetChannelState();
        setUpImage();
    }
    void cleanup() { QApplication::clipboard()->clear(); }

    // Controls stand where the dialog's table puts them (left, top in twips, within Frame2 or,
    // for the two boxes it groups, within Frame3), to a few pixels.
    void places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("txtRXFreq") << "txtRXFreq" << 2520 << 265;
        QTest::newRow("Combo1(5)") << "Combo1_5" << 2520 << 3935;
        QTest::newRow("Combo1(11)") << "Combo1_11" << 3840 << 3935;
        QTest::newRow("Combo1(10)") << "Combo1_10" << 2520 << 6285;
        QTest::newRow("Check1(0)") << "Check1_0" << 4800 << 315;
        QTest::newRow("Check1(1)") << "Check1_1" << 4800 << 840;
        QTest::newRow("Check1(2)") << "Check1_2" << 4800 << 1365;
        QTest::newRow("Frame3") << "Frame3" << 4320 << 1920;
        QTest::newRow("Check1(3)") << "Check1_3" << 480 << 360;
        QTest::newRow("Check1(4)") << "Check1_4" << 480 << 840;
        QTest::newRow("CmdOK") << "CmdOK" << 4560 << 6240;
        QTest::newRow("CmdCannel") << "CmdCannel" << 6240 << 6240;
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        Opened e(Row);
        const QWidget *w = e.d->findChild<QWidget *>(name);
        QVERIFY(w);
        // The two boxes inside Frame3 are measured from Frame3 and everything else from Frame2.
        // Frame3's own parent is not itself, so it too is measured from Frame2.
        const QWidget *frame = w->parentWidget() == e.d->Frame3 ? e.d->Frame3 : e.d->findChild<QWidget *>(QStringLiteral("Frame2"));
        const QPoint at = w->mapTo(frame, QPoint(0, 0));
        const QString where = QStringLiteral("%1 stands at %2, %3 px").arg(name).arg(at.x()).arg(at.y());
        // There are 15 twips to a pixel at 96 dpi, so a left of 2520 is expected at 168 px, give
        // or take 4.
        QVERIFY2(qAbs(at.x() - left / 15) <= 4, qPrintable(where));
        QVERIFY2(qAbs(at.y() - top / 15) <= 4, qPrintable(where));
    }

    void face_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << 0
            << QStringList{"RX Frequency", "TX Frequency", "CH.Name", "Step", "CH.Interval", "TX Power",
                           "QT/DQT Deconde", "QT/DQT Encode", "Opt.Signal", "Squelch Mode", "DTMF PTT ID",
                           "5Tone PTT ID", "Scrambler Switch", "Busy Channel Lock-out"};
        QTest::newRow("Chinese") << 1
            << (texts({text::RxFrequency, text::TxFrequency, text::ChannelName, text::Step, text::ChannelInterval,
                       text::TxPower, text::QtDqtDecode, text::QtDqtEncode, text::OptSignal, text::SquelchMode}, 1)
                + QStringList{"DTMF PTT ID", "5Tone PTT ID"}
                + texts({text::ScramblerSwitch, text::BusyChannelLockout}, 1));
    }
    void face()
    {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        Language = quint8(language);
        // The tone list carries the translated word for no tone, so it has to be built again after
        // Language changes and before the dialog fills its boxes.
        ToneList = GetToneList();
        Opened e(Row, false);
        frmEdit &d = *e.d;
        QCOMPARE(d.windowTitle(), textIn(text::ChannelEdit, language));
        QCOMPARE(d.size(), QSize(544, 462));
        QVERIFY(!(d.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        for (int i = 0; i < 14; ++i)
            QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i))->text(), labels[i]);
        const QStringList checks =
            texts({text::TxOff, text::Compander, text::ScanSkip, text::Reverse, text::TalkAround}, language);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("Check1_%1").arg(i))->text(), checks[i]);
        if (language == 0)
            QCOMPARE(d.Check1[3]->text(), QStringLiteral("Reverse "));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdOK"))->text(), textIn(text::Ok, language));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdCannel"))->text(), textIn(text::Cancel, language));
        QCOMPARE(d.CmdOK->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(d.CmdOK->font().pointSizeF(), 10.5);
        for (const char *name : {"txtRXFreq", "txtTxFreq", "txtAlias", "Frame2", "Frame3"})
            QVERIFY2(d.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(d.Check1[3]->parentWidget(), d.Frame3);
        QCOMPARE(d.Combo1[11]->size(), QSize(57, 20));
        QCOMPARE(d.Combo1[6]->size(), QSize(185, 20));

        // Every list whose position is stored, by its words.
        const auto t = test::wordsIn(language);
        // The order is part of the record format, because the position is what gets stored. The
        // fixture's byte 9 is 0x09, whose bits 3-2 hold 2, the third entry, 12.5K. Sorting or
        // inserting entries would change the meaning of saved channels.
        QCOMPARE(e.items(1), (QStringList{"25K", "20K", "12.5K"}));
        QCOMPARE(e.items(2), (QStringList{t("High", "高"), t("Mid", "中"), t("Low", "低")}));
        QCOMPARE(e.items(5), (QStringList{t("Off", "无"), "DTMF", "2Tone", "5Tone"}));
        for (int i : {7, 8})
            QCOMPARE(e.items(i), (QStringList{t("Off", "关"), t("Begin", "开始"), t("End", "结束"), t("Begin/End", "开始/结束")}));
        QCOMPARE(e.items(9), (QStringList{t("Off", "关"), t("On", "开")}));
        QCOMPARE(e.items(10), (QStringList{t("Off", "关"), "Repeater", "Busy"}));
        for (int i : {3, 4}) {
            QCOMPARE(e.items(i), test::designedToneList(t("None", "无")));
            QVERIFY(e.combo(i)->isEditable());
        }
    }

    void stepListByModelCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("steps");   // by stored step index
        const QStringList from5K{"5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"};
        // The extra first entry moves all the others up by one, so the same stored index means
        // another step on these models: index 4 is 12.5K in the first list and 10K in this one.
        const QStringList from2K5 = QStringList{"2.5K"} + from5K;
        QTest::newRow("0x01") << 0x01 << from5K;
        QTest::newRow("0x02") << 0x02 << from2K5;
        QTest::newRow("0x07") << 0x07 << from2K5;
        QTest::newRow("0x08") << 0x08 << from5K;
        QTest::newRow("default 0x31") << 0x31 << from5K;
    }
    void stepListByModelCode()
    {
        QFETCH(int, code);
        QFETCH(QStringList, steps);
        ModelCode = quint8(code);
        Opened e(Row, false);
        QCOMPARE(e.items(0), steps);
    }

    void loadOfEveryControl()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        QCOMPARE(d.row(), Row);
        QCOMPARE(d.txtRXFreq->text(), QStringLiteral("435.32500"));
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("430.32500"));
        QCOMPARE(d.txtAlias->text(), QStringLiteral("ABC    "));
        // The last text comes through two steps: byte 16 holds 2 for 2Tone, which fills the code
        // list with the defined entries 1 and 5, and byte 17 holds position 1, which selects "5".
        const QStringList shown{"12.5K", "12.5K", "Mid", "100.0", "67.0", "2Tone", "CTCSS/DCSANDOpt.Signal", "Off", "End", "On", "Busy", "5"};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(e.text(i), shown[i]);
        QCOMPARE(e.items(11), (QStringList{"1", "5"}));
        QVERIFY(e.codeListShown());
        QCOMPARE(e.items(6).size(), 5);
        // In order: TX Off from bit 0 of byte 9, Compander from bit 6 of byte 10, scan skip from
        // the map and not from the record, then Reverse and Talk Around, both clear.
        const bool ticks[5] = {true, true, true, false, false};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(d.Check1[i]->isChecked(), ticks[i]);
        for (QWidget *w : d.findChildren<QWidget *>())
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(e.focus(), d.txtRXFreq);
        // The whole frequency is selected on opening, so tests may type a new one straight away
        // without entering the box first.
        QCOMPARE(d.txtRXFreq->selectedText(), d.txtRXFreq->text());
    }

    // Stored values outside a list, and the two exclusive pairs as a load leaves them.
    void loadFallbacks_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("expected");   // "Combo1_n=text", "Check1_n=0|1", "code=hidden"
        // With signalling off the squelch list is down to Carrier and CTCSS/DCS. The stored mode 3
        // no longer has an entry there, so the box falls back to Carrier.
        QTest::newRow("signalling past the list") << 16 << 5 << QStringList{"Combo1_5=Off", "code=hidden", "Combo1_6=Carrier"};
        // Byte 28 holds two PTT IDs, the DTMF one in the low half and the five-tone one in the
        // high half. 0x21 therefore asks for Begin and End together, a pair the dialog does not
        // allow.
        QTest::newRow("both PTT IDs: the five-tone one wins") << 28 << 0x21 << QStringList{"Combo1_7=Off", "Combo1_8=End"};
        QTest::newRow("PTT ID nibbles past the list") << 28 << 0x44 << QStringList{"Combo1_7=Off", "Combo1_8=Off"};
        QTest::newRow("squelch mode past the list") << 29 << 5 << QStringList{"Combo1_6=Carrier"};
        QTest::newRow("scrambler past the list") << 30 << 2 << QStringList{"Combo1_9=Off"};
        QTest::newRow("lock-out past the list") << 26 << 3 << QStringList{"Combo1_10=Off"};
        QTest::newRow("two-tone position past the defined") << 17 << 2 << QStringList{"Combo1_11=1"};
        // 0x0b is the fixture's 0x09 with bit 1, Reverse, added. Talk Around lies in the next
        // byte, so the test body sets it separately for this offset.
        QTest::newRow("Reverse and Talk Around: Talk Around wins") << 9 << 0x0b << QStringList{"Check1_3=0", "Check1_4=1"};
        // Decode none: the list offers Carrier and Opt.Signal only, so mode 3 loads as Carrier.
        QTest::newRow("mode 3 without a decode tone") << 11 << 0x31 << QStringList{"Combo1_3=None", "Combo1_6=Carrier"};
        // Byte 11 is shared: 0x35 has the DTMF memory 3, shown as M4, in its upper half and the
        // two tone types in its lower half.
        QTest::newRow("DTMF selects the memory of byte 11") << 16 << 1
            << QStringList{"Combo1_5=DTMF", "Combo1_11=M4", "Combo1_6=CTCSS/DCSANDOpt.Signal"};
    }
    void loadFallbacks()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QStringList, expected);
        ChannelRecord(RadioData, Row).view().setByte(offset, quint8(value));
        if (offset == 9)   // Talk Around is byte 10 bit 7
            ChannelRecord(RadioData, Row).setTalkAround(true);
        Opened e(Row, false);
        for (const QString &x : expected) {
            const QString name = x.section(QLatin1Char('='), 0, 0);
            const QString want = x.section(QLatin1Char('='), 1);
            if (name == QLatin1String("code"))
                QCOMPARE(e.codeListShown(), want != QLatin1String("hidden"));
            else if (auto *box = e.d->findChild<QComboBox *>(name))
                QCOMPARE(box->currentText(), want);
            else
                QCOMPARE(e.d->findChild<QCheckBox *>(name)->isChecked(), want == QLatin1String("1"));
        }
    }

    void okWithoutAChangeKeepsEveryByte_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("memory channel") << Row;
        QTest::newRow("PA") << int(RowPA);
        QTest::newRow("PB") << int(RowPB);
        QTest::newRow("VFO") << int(RowVFO);
        // Row 9 gets no fixture, so OK is pressed on blank controls. It must leave the channel
        // empty and not create one from default values.
        QTest::newRow("empty channel") << 9;
    }
    void okWithoutAChangeKeepsEveryByte()
    {
        QFETCH(int, row);
        // The fixture has to be in the image before Opened builds the list and saves it; set
        // later, it would be missing from both the list row and the reference copy.
        if (row != 9)
            setRecord(row, Fixture);
        Opened e(row);
        e.ok();
        QVERIFY(!e.d->isVisible());
        QCOMPARE(RadioData.toByteArray().toHex(), e.before.toByteArray().toHex());
    }

    void editsGiveTheExpectedBytes()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        QTest::keyClicks(d.txtRXFreq, QStringLiteral("435.3"));
        QTest::keyClick(d.txtRXFreq, Qt::Key_Return);
        QCOMPARE(d.txtRXFreq->text(), QStringLiteral("435.30000"));
        // Enter finishes a box as leaving it does and moves the focus along a fixed chain:
        // receive, transmit, name, then the first list.
        QCOMPARE(e.focus(), d.txtTxFreq);
        QTest::keyClicks(d.txtTxFreq, QStringLiteral("440"));
        QTest::keyClick(d.txtTxFreq, Qt::Key_Return);
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("440.00000"));
        QCOMPARE(e.focus(), d.txtAlias);
        QTest::keyClicks(d.txtAlias, QStringLiteral("Z"));
        QTest::keyClick(d.txtAlias, Qt::Key_Return);
        QCOMPARE(e.focus(), e.combo(0));
        e.choose(0, QStringLiteral("25K"));
        e.choose(1, QStringLiteral("25K"));
        e.choose(2, QStringLiteral("Low"));
        // Typing drops the tone list down, and an open list takes the keyboard. It is closed here
        // so that the Tab reaches the box, which then completes D23 to D023N.
        e.type(e.combo(3), QStringLiteral("D23"));
        e.combo(3)->hidePopup();
        e.leave(e.combo(3));
        QCOMPARE(e.text(3), QStringLiteral("D023N"));
        e.choose(5, QStringLiteral("5Tone"));
        // The same box now lists special calls in place of two-tone entries. Each kind has its own
        // stored position, 17 for two-tone and 18 for special calls, so changing the kind does not
        // carry the old position over.
        QCOMPARE(e.items(11), (QStringList{"0", "7", "42"}));
        QCOMPARE(e.text(11), QStringLiteral("42"));   // the stored position 2
        e.choose(11, QStringLiteral("7"));
        e.choose(6, QStringLiteral("CTCSS/DCSOROpt.Signal"));
        e.choose(7, QStringLiteral("Begin"));
        QCOMPARE(e.text(8), QStringLiteral("Off"));
        e.choose(9, QStringLiteral("Off"));
        e.choose(10, QStringLiteral("Repeater"));
        click(d.Check1[0]);
        click(d.Check1[2]);
        click(d.Check1[3]);
        e.ok();

        // Transmit is now 4.7 MHz above receive, stored as 047000. Byte 10 is 4b: Compander 40,
        // Low 8 and plus shift 3. Byte 11 is 39: memory 3 kept, decode DCS and encode CTCSS. D023
        // is octal, so byte 15 holds 13, while the unused decode CTCSS index 0d stays in byte 13.
        // Byte 28 goes from 20 to 01, because choosing Begin for DTMF switched the five-tone ID
        // off.
        QCOMPARE(recordBytes(Row).toHex(),
                 QByteArray("04353000" "00" "047000" "06" "02" "4b" "39" "01" "0d" "00" "13"
                            "03" "01" "01" "5a202020202020" "01" "00" "01" "04" "00" "00"));
        // Unticking scan skip clears bit 4 of the first map byte, the bit of channel 4. The
        // neighbouring bits must stay set.
        QCOMPARE(RadioData.at(addr::ScanSkipMap), quint8(0xFF & ~0x10));
        QCOMPARE(e.list.cell(Row, ColName), QStringLiteral("Z"));
        QCOMPARE(e.list.cell(Row, ColSignal), QStringLiteral("5Tone"));
    }

    void newChannel()
    {
        Opened e(3);
        frmEdit &d = *e.d;
        for (QWidget *w : {static_cast<QWidget *>(d.txtRXFreq), static_cast<QWidget *>(d.txtTxFreq), static_cast<QWidget *>(d.txtAlias)})
            QVERIFY(qobject_cast<QLineEdit *>(w)->text().isEmpty() && w->isEnabled());
        // No entry is selected, not even the first, so a blank channel does not look as if it held
        // 5K, 25K and High.
        for (int i : {0, 1, 2})
            QCOMPARE(e.combo(i)->currentIndex(), -1);
        QCOMPARE(e.text(5), QStringLiteral("Off"));
        QVERIFY(!e.codeListShown());
        QCOMPARE(e.items(6), (QStringList{"Carrier", "CTCSS/DCS"}));   // the empty decode text counts as a tone
        QCOMPARE(e.text(6), QStringLiteral("Carrier"));
        QVERIFY(d.Check1[2]->isChecked());   // an emptied channel is skipped
        QVERIFY(!d.Check1[0]->isChecked());

        // Completing a receive frequency on a blank channel starts a new one: transmit is copied
        // from it and every list takes its default.
        QTest::keyClicks(d.txtRXFreq, QStringLiteral("446.00625"));
        QTest::keyClick(d.txtRXFreq, Qt::Key_Return);
        QCOMPARE(d.txtRXFreq->text(), QStringLiteral("446.00625"));
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("446.00625"));
        const QStringList defaults{"5K", "25K", "High", "None", "None", "Off", "Carrier", "Off", "Off", "Off", "Off"};
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(e.text(i), defaults[i]);
        QCOMPARE(e.items(6), QStringList{"Carrier"});
        for (QCheckBox *box : d.Check1)
            QVERIFY(!box->isChecked());
        QCOMPARE(e.list.cell(3, ColRxFreq), QString());   // nothing reaches the list before OK
        e.ok();
        // The record keeps digits down to 100 Hz, so 446.00625 is stored as 04460062. The other 28
        // bytes are zero because each default is the first entry of its list, the shift is simplex
        // and the name is empty.
        QCOMPARE(recordBytes(3).toHex(), QByteArray("04460062").append(QByteArray(56, '0')));
        QVERIFY(!channelEmptyBit(RadioData, 3));
        QVERIFY(!scanSkipBit(RadioData, 3));
        QCOMPARE(e.list.rowTexts(3), test::rowOf({"446.00625", "446.00625", "", "5K", "25K", "High", "None", "None", "Off"}));
    }

    void newChannelTransmitHeldToTheBand()
    {
        // The model code and band limits must be in place before the dialog opens, since they
        // decide both the step list and the range a frequency is held to.
        ModelCode = 0x02;   // receive 136-173.9975, transmit 144-145.9975
        SetBandLimits();
        Opened e(3);
        QTest::keyClicks(e.d->txtRXFreq, QStringLiteral("150"));
        QTest::keyClick(e.d->txtRXFreq, Qt::Key_Return);
        // 150 MHz may be received but lies above the transmit band, so the copied transmit
        // frequency stops at the band top and the message appears once.
        QCOMPARE(e.d->txtTxFreq->text(), QStringLiteral("145.99750"));
        QCOMPARE(e.boxes.shown.size(), 1);
        QCOMPARE(e.boxes.shown[0].text, LoadText(text::FrequencyOutOfRange));
        QCOMPARE(e.text(0), QStringLiteral("2.5K"));
    }

    void deleteTheChannel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void deleteTheChannel()
    {
        QFETCH(bool, ok);
        Opened e(Row);
        frmEdit &d = *e.d;
        // The text is selected on opening, so one Backspace empties the box. Leaving it then
        // erases the channel: every other input is blanked and disabled, and the receive box stays
        // usable as the way back.
        QTest::keyClick(d.txtRXFreq, Qt::Key_Backspace);
        e.leave(d.txtRXFreq);
        QVERIFY(d.txtRXFreq->isEnabled());
        QVERIFY(!d.txtTxFreq->isEnabled() && d.txtTxFreq->text().isEmpty());
        QVERIFY(!d.txtAlias->isEnabled() && d.txtAlias->text().isEmpty());
        for (int i = 0; i <= 10; ++i) {
            QVERIFY(!e.combo(i)->isEnabled());
            QVERIFY(e.text(i).isEmpty());
            QCOMPARE(e.combo(i)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
        }
        for (QCheckBox *box : d.Check1)
            QVERIFY(!box->isEnabled() && !box->isChecked());
        // The list row is blanked as soon as the box is left, before OK or Cancel, though its ">>"
        // cell remains.
        QVERIFY(e.list.rowTexts(Row).isBlank());
        QCOMPARE(e.list.cell(Row, ColName), QString());
        QCOMPARE(e.list.cell(Row, ColMore), QStringLiteral(">>"));

        // The maps are copied between the blanking and the button, so the later comparison
        // concerns the button alone. OK zeroes the record yet leaves the empty and skip bits as
        // they were; setting them is the work of the list's save further down.
        const QByteArray maps = RadioData.toByteArray().mid(addr::EmptyChannelMap, 0x40);
        if (ok)
            e.ok();
        else
            e.cancel();
        QCOMPARE(recordBytes(Row).toHex(), ok ? QByteArray(64, '0') : Fixture);
        QCOMPARE(RadioData.toByteArray().mid(addr::EmptyChannelMap, 0x40), maps);
        // The blanked row stays in the list either way; its next save empties the channel.
        QVERIFY(e.list.rowTexts(Row).isBlank());
        e.list.SaveData();
        QCOMPARE(recordBytes(Row).toHex(), QByteArray(64, '0'));
        QVERIFY(channelEmptyBit(RadioData, Row));
        QVERIFY(scanSkipBit(RadioData, Row));
    }

    void typingAFrequencyAfterErasingStartsANewChannel()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        QTest::keyClick(d.txtRXFreq, Qt::Key_Backspace);
        e.leave(d.txtRXFreq);
        e.type(d.txtRXFreq, QStringLiteral("440"));
        e.leave(d.txtRXFreq);
        // The frequency typed after the erasing is treated as on an empty channel. Transmit
        // follows it, and the old tones, TX Off and name do not return, although the record in the
        // image still holds them at this point.
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("440.00000"));
        for (QWidget *w : d.findChildren<QWidget *>())
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(e.combo(0)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QCOMPARE(e.text(3), QStringLiteral("None"));
        QVERIFY(!d.Check1[0]->isChecked());
        QVERIFY(d.txtAlias->text().isEmpty());
    }

    void changingTheReceiveFrequencyChangesNothingElse()
    {
        Opened e(Row);
        e.type(e.d->txtRXFreq, QStringLiteral("440"));
        e.leave(e.d->txtRXFreq);
        QCOMPARE(e.d->txtTxFreq->text(), QStringLiteral("430.32500"));
        QCOMPARE(e.text(0), QStringLiteral("12.5K"));
        e.ok();
        Image expected = e.before;
        // Frequencies and offsets count in units of 100 Hz: 440 MHz is 4400000, and 440 less
        // 430.325 is 9.675 MHz, or 96750. The expected image starts from the copy, so a change to
        // any other byte fails the comparison.
        ChannelRecord(expected, Row).setRxFreq(4400000);
        ChannelRecord(expected, Row).setTxOffset(96750);   // the same transmit frequency, 9.675 MHz below
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());
    }

    // The record keeps the transmit frequency as a distance below 100 MHz.
    void receiveTooFarFromTransmitIsRefused()
    {
        ModelCode = 0x34;   // receive 350-511.995, transmit 400-489.995
        SetBandLimits();
        // Simplex at 489.995 MHz. Moving receive to 350 would need an offset of 139.995 MHz, while
        // the six digits of bytes 5 to 7 end at 99.9999. The box goes back to its old text after
        // one message.
        setRecord(Row, "04899950" "00" "000000" "04" "09" "44");
        Opened e(Row);
        QCOMPARE(e.d->txtTxFreq->text(), QStringLiteral("489.99500"));
        QTest::keyClicks(e.d->txtRXFreq, QStringLiteral("350"));
        e.leave(e.d->txtRXFreq);
        QCOMPARE(e.boxes.shown.size(), 1);
        QCOMPARE(e.boxes.shown[0].title, LoadText(text::Caution));
        QCOMPARE(e.d->txtRXFreq->text(), QStringLiteral("489.99500"));
    }

    void frequencyKeys()
    {
        Opened e(9);
        frmEdit &d = *e.d;
        // Enter or "l" in the empty receive box does nothing.
        QTest::keyClick(d.txtRXFreq, Qt::Key_Return);
        QTest::keyClick(d.txtRXFreq, 'l');
        QCOMPARE(e.focus(), d.txtRXFreq);
        QVERIFY(d.txtRXFreq->text().isEmpty());
        // Letters, the minus and the comma are dropped, which leaves twelve characters; the box
        // takes the first nine of them.
        QTest::keyClicks(d.txtRXFreq, QStringLiteral("4a4-0.0,0000000"));
        QCOMPARE(d.txtRXFreq->text(), QStringLiteral("440.00000"));   // nine characters, digits and "."
        // With a frequency in the box "l" acts as Enter does: it moves on and is not typed.
        QTest::keyClick(d.txtRXFreq, 'l');
        QCOMPARE(e.focus(), d.txtTxFreq);
        QCOMPARE(d.txtRXFreq->text(), QStringLiteral("440.00000"));
        // The transmit box moves on from empty too, and "l" never types.
        d.txtTxFreq->clear();
        QTest::keyClick(d.txtTxFreq, 'l');
        QCOMPARE(e.focus(), d.txtAlias);
        QVERIFY(d.txtTxFreq->text().isEmpty());
        QVERIFY(e.text(4).isEmpty());   // an emptied transmit frequency empties the encode tone
    }

    void nameBox()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        e.type(d.txtAlias, QStringLiteral("Abcdefgh"));
        QCOMPARE(d.txtAlias->text(), QStringLiteral("Abcdefg"));
        // The box is already full at seven characters. A key typed over a selection must still be
        // taken, since the length does not grow.
        d.txtAlias->setSelection(0, 1);
        QTest::keyClick(d.txtAlias, 'X');
        QCOMPARE(d.txtAlias->text(), QStringLiteral("Xbcdefg"));
        // Esc would normally close a dialog. In this box it brings back the loaded name instead,
        // and the dialog stays open.
        QTest::keyClick(d.txtAlias, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(d.txtAlias->text(), QStringLiteral("ABC    "));
        QTest::keyClick(d.txtAlias, Qt::Key_Return);
        e.type(d.txtAlias, QStringLiteral("Kept"));
        QCOMPARE(e.list.cell(Row, ColName), QStringLiteral("ABC    "));
        QTest::keyClick(d.txtAlias, Qt::Key_Return);
        QCOMPARE(e.list.cell(Row, ColName), QStringLiteral("Kept"));   // at once
        // Cancel does not take back a name already handed to the list. The record still has the
        // old one until the list is saved, when the name is padded with spaces to seven
        // characters.
        e.cancel();
        QCOMPARE(e.list.cell(Row, ColName), QStringLiteral("Kept"));
        QCOMPARE(recordBytes(Row, 19, 7), QByteArray("ABC    "));
        e.list.SaveData();
        QCOMPARE(recordBytes(Row, 19, 7), QByteArray("Kept   "));
    }

    void pastedNameIsFiltered()
    {
        Opened e(Row);
        e.enter(e.d->txtAlias);
        // The literal is split because the f after it would otherwise be read as a further digit
        // of the hex escape.
        QApplication::clipboard()->setText(QString::fromUtf8("Ab\tcd\xc3\xa9" "fghij"));
        QTest::keyClick(e.d->txtAlias, Qt::Key_V, Qt::ControlModifier);
        // Filtering comes before the cut to seven. The tab and the accented letter go first,
        // leaving Abcdfghij, which is cut to Abcdfgh; cutting first would have given Abcdf.
        QCOMPARE(e.d->txtAlias->text(), QStringLiteral("Abcdfgh"));
    }

    void typedTone_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("67") << "67" << "67.0";
        QTest::newRow("100") << "100" << "100.0";
        QTest::newRow("50 is no tone: the text from before stays") << "50" << "100.0";
        QTest::newRow("300 likewise") << "300" << "100.0";
        // DCS codes are octal. In these rows a number too large for its count of digits becomes
        // the largest code of that length, so 8 gives 007, 99 gives 077 and 800 gives 777. It is
        // then padded to three digits and takes N when no polarity was typed.
        QTest::newRow("D8") << "D8" << "D007N";
        QTest::newRow("D99") << "D99" << "D077N";
        QTest::newRow("D800") << "D800" << "D777N";
        QTest::newRow("D alone") << "D" << "D000N";
        // The polarity letter is accepted after the third digit and ends the entry, so the early N
        // and the final 5 are both dropped. A small d or i is turned into a capital.
        QTest::newRow("N after two digits is dropped, I after three taken") << "d12N3i5" << "D123I";
        QTest::newRow("D12") << "D12" << "D012N";
        QTest::newRow("a point over a long text and letters are dropped") << ".x67" << "67.0";
        QTest::newRow("six characters") << "254.13" << "254.1";
    }
    void typedTone()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        Opened e(Row);
        e.type(e.combo(3), keys);
        QVERIFY(e.combo(3)->view()->isVisible());   // a digit or letter drops the list down
        // Checked before the box is left: the entry marked in the list must already be the one
        // that leaving will store. For 50 that is the earlier 100.0.
        QCOMPARE(e.combo(3)->view()->currentIndex().data().toString(), result);   // it marks what is stored
        e.combo(3)->hidePopup();
        e.leave(e.combo(3));
        QCOMPARE(e.text(3), result);
    }

    // Each tone list opens on its box's tone.
    void theToneListsOpenOnTheChannelsTones()
    {
        Opened e(Row);
        for (int i : {3, 4}) {
            QComboBox *box = e.combo(i);
            box->showPopup();
            QCOMPARE(box->view()->currentIndex().data().toString(), e.text(i));
            box->hidePopup();
        }
    }

    void toneBoxKeys()
    {
        Opened e(Row);
        QComboBox *box = e.combo(4);
        e.enter(box);
        QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("67.0"));
        QTest::keyClick(box, '.');
        QCOMPARE(box->currentText(), QStringLiteral("67.0"));   // "." never replaces the whole text
        QVERIFY(!box->view()->isVisible());
        QTest::keyClick(box, '1');
        QCOMPARE(box->currentText(), QStringLiteral("1"));
        QVERIFY(box->view()->isVisible());
        // While the list is down it has the keyboard; typing goes on into the box.
        QTest::keyClick(box->view(), '2');
        QTest::keyClick(box->view(), Qt::Key_Backspace);
        QTest::keyClick(box->view(), '3');
        QCOMPARE(box->currentText(), QStringLiteral("13"));
        // Two presses of Esc do two things: the first closes the list and keeps the typed text,
        // the second restores the tone the box had on entry. Neither closes the dialog.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(!box->view()->isVisible());
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->currentText(), QStringLiteral("67.0"));
        QVERIFY(e.d->isVisible());
        // Removes the selection, so the key is added to 67.0 and does not replace it. A d cannot
        // follow digits, so it is refused.
        box->lineEdit()->end(false);
        QTest::keyClick(box, 'd');
        QCOMPARE(box->currentText(), QStringLiteral("67.0"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(e.focus(), e.combo(5));
    }

    // Keys as the window system delivers them while a tone list is dropped down: Enter keeps the
    // typed text and moves on, Esc restores, a cursor key chooses its entry as a click does.
    void keysWhileTheToneListIsDown()
    {
        Opened e(Row);
        QComboBox *decode = e.combo(3);
        // The key is sent to the window and not to a chosen widget, so Qt itself directs it to the
        // open list, as it does in real use.
        const auto key = [&](int k) { QTest::keyClick(e.d->windowHandle(), Qt::Key(k)); };
        // Moves the code away from its stored "5" as a marker. Choosing a tone from the list puts
        // the stored code back, whereas typing another tone leaves "1", so this box tells the two
        // paths apart.
        e.choose(11, QStringLiteral("1"));
        e.enter(decode);
        key('6');
        QVERIFY(decode->view()->isVisible());
        key('7');
        QCOMPARE(decode->currentText(), QStringLiteral("67"));
        key(Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(e.focus(), e.combo(4));
        QCOMPARE(e.text(3), QStringLiteral("67.0"));
        QCOMPARE(e.text(11), QStringLiteral("1"));   // a typed tone is no click

        e.enter(decode);
        key('7');
        key(Qt::Key_Down);   // from "67.0", the tone a lone "7" would store
        QCOMPARE(decode->currentText(), QStringLiteral("69.3"));
        QCOMPARE(e.text(11), QStringLiteral("5"));   // the click put the stored code back

        key('1');
        QVERIFY(decode->view()->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        // Esc returns to the tone the box had when it was entered, 67.0, and so also undoes the
        // 69.3 chosen with the cursor key in between.
        QCOMPARE(decode->currentText(), QStringLiteral("67.0"));
        QCOMPARE(e.focus(), decode);
    }

    void listAndCheckBoxKeys()
    {
        Opened e(Row);
        e.enter(e.combo(2));
        // An ordinary combo box would jump to an entry on a letter and might open on the space.
        // Here the power must change by a deliberate choice, so these keys do nothing.
        QTest::keyClicks(e.combo(2), QStringLiteral("Hh L"));
        QCOMPARE(e.text(2), QStringLiteral("Mid"));   // no typed selection
        QVERIFY(!e.combo(2)->view()->isVisible());
        QTest::keyClick(e.combo(2), Qt::Key_Return);
        QCOMPARE(e.focus(), e.combo(3));
        e.enter(e.combo(10));
        QTest::keyClick(e.combo(10), Qt::Key_Return);
        QCOMPARE(e.focus(), e.d->Check1[0]);
        QTest::keyClick(e.d->Check1[0], Qt::Key_Space);
        QVERIFY(!e.d->Check1[0]->isChecked());
        // Enter moves to the next check box without ticking or unticking either of them; changing
        // a tick is left to the space bar and the mouse.
        QTest::keyClick(e.d->Check1[0], Qt::Key_Return);
        QCOMPARE(e.focus(), e.d->Check1[1]);
        QVERIFY(e.d->Check1[1]->isChecked());
    }

    void dependentLists_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void dependentLists()
    {
        QFETCH(int, language);
        Language = quint8(language);
        ToneList = GetToneList();
        const QString carrier = textIn(text::Carrier, language);
        const QString opt = textIn(text::OptSignal, language);
        // With neither a decode tone nor signalling, Carrier is the one squelch mode that makes
        // sense. The steps below add the two conditions one at a time and watch the list grow from
        // one entry to two and then to five.
        ChannelRecord(RadioData, Row).setToneType(Kind::Rx, ToneType::None);
        ChannelRecord(RadioData, Row).setOptSignal(0);
        Opened e(Row);
        QCOMPARE(e.items(6), QStringList{carrier});
        QVERIFY(!e.codeListShown());

        e.choose(5, QStringLiteral("DTMF"));
        QCOMPARE(e.items(6), (QStringList{carrier, opt}));
        // The record still asks for mode 3, tone and signalling together. Without a decode tone
        // that entry is not offered, so the box settles on Opt.Signal.
        QCOMPARE(e.text(6), opt);
        QVERIFY(e.codeListShown());
        QCOMPARE(e.items(11).size(), 16);
        QCOMPARE(e.text(11), QStringLiteral("M4"));   // byte 11 holds 0x35
        e.choose(11, QStringLiteral("M1"));

        // Choosing a decode tone from its list rebuilds both lists; the code goes back to the stored one.
        e.choose(3, QStringLiteral("62.5"));
        const QString tone = QStringLiteral("CTCSS/DCS");
        QCOMPARE(e.items(6), (QStringList{carrier, tone, opt, tone + (language ? QString::fromUtf8("与") : "AND") + opt,
                                          tone + (language ? QString::fromUtf8("或") : "OR") + opt}));
        // With a tone and signalling both present, all five modes are offered and the stored mode
        // 3 can be selected again, as the fourth entry.
        QCOMPARE(e.text(6), e.items(6)[3]);
        QCOMPARE(e.text(11), QStringLiteral("M4"));

        e.choose(5, textIn(text::SignallingOff, language));
        QCOMPARE(e.items(6), (QStringList{carrier, tone}));
        // Turning signalling off shortens the list to two entries; the box keeps to the tone and
        // does not drop to Carrier.
        QCOMPARE(e.text(6), tone);
        QVERIFY(!e.codeListShown());
    }

    void exclusivePairs()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        click(d.Check1[4]);
        QVERIFY(d.Check1[4]->isChecked());
        click(d.Check1[3]);
        QVERIFY(d.Check1[3]->isChecked() && !d.Check1[4]->isChecked());
        click(d.Check1[3]);   // unticking changes nothing else
        QVERIFY(!d.Check1[3]->isChecked() && !d.Check1[4]->isChecked());

        QCOMPARE(e.text(8), QStringLiteral("End"));
        e.choose(7, QStringLiteral("Begin"));
        QCOMPARE(e.text(8), QStringLiteral("Off"));
        e.choose(8, QStringLiteral("Begin/End"));
        QCOMPARE(e.text(7), QStringLiteral("Off"));
        // Setting one ID to Off is not a choice against the other, so the one switched off earlier
        // stays Off and is not brought back.
        e.choose(8, QStringLiteral("Off"));
        QCOMPARE(e.text(7), QStringLiteral("Off"));
    }

    // An emptied transmit frequency and encode tone are saved as simplex and no tone.
    void emptyTransmitSavedAsSimplex()
    {
        Opened e(Row);
        frmEdit &d = *e.d;
        e.enter(d.txtTxFreq);
        QTest::keyClick(d.txtTxFreq, Qt::Key_Backspace);
        e.leave(d.txtTxFreq);
        QVERIFY(e.text(4).isEmpty());
        e.ok();
        // Simplex is stored as a zero offset together with a cleared shift direction, so both are
        // checked. The decode tone belongs to receive and must survive.
        QCOMPARE(recordBytes(Row, 5, 3).toHex(), QByteArray("000000"));
        ChannelRecord rec(RadioData, Row);
        QCOMPARE(rec.shiftDirection(), int(ChannelRecord::Shift::Simplex));
        QCOMPARE(rec.toneType(Kind::Tx), ToneType::None);
        QCOMPARE(rec.toneType(Kind::Rx), ToneType::Ctcss);
        // The list shows a simplex channel with its receive frequency as transmit, not with an
        // empty cell.
        QCOMPARE(e.list.cell(Row, ColTxFreq), QStringLiteral("435.32500"));
        QCOMPARE(e.list.cell(Row, ColTxTone), QStringLiteral("None"));
    }

    // A transmit frequency typed again after it was emptied comes back without its old encode
    // tone: the tone box, emptied with it, takes the word for no tone.
    void encodeToneAfterTransmitTypedAgain_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("none");
        QTest::newRow("English") << 0 << "None";
        QTest::newRow("Chinese") << 1 << "无";
    }
    void encodeToneAfterTransmitTypedAgain()
    {
        QFETCH(int, language);
        QFETCH(QString, none);
        Language = quint8(language);
        ToneList = GetToneList();
        Opened e(Row);
        frmEdit &d = *e.d;
        // A channel without an encode tone to begin with would pass the final check without
        // showing anything.
        QVERIFY(!e.text(4).isEmpty() && e.text(4) != none);   // the channel has an encode tone
        e.enter(d.txtTxFreq);
        QTest::keyClick(d.txtTxFreq, Qt::Key_Backspace);
        e.leave(d.txtTxFreq);
        QVERIFY(d.txtTxFreq->text().isEmpty());
        QVERIFY(e.text(4).isEmpty());
        e.type(d.txtTxFreq, QStringLiteral("440"));
        e.leave(d.txtTxFreq);
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("440.00000"));
        QCOMPARE(e.text(4), none);
        e.ok();
        QCOMPARE(ChannelRecord(RadioData, Row).toneType(Kind::Tx), ToneType::None);
        QCOMPARE(e.list.cell(Row, ColTxTone), none);
    }

    // Leaving an untouched transmit box keeps its text; a changed one is checked again.
    void transmitCheckedOnlyWhenChanged()
    {
        ModelCode = 0x03;   // 136-173.9975 both ways
        SetBandLimits();
        // Receive 150.0000 plus an offset of 23.9975 MHz puts transmit exactly at the band top,
        // 173.9975.
        setRecord(Row, "01500000" "00" "239975" "00" "00" "03");
        Opened e(Row);
        frmEdit &d = *e.d;
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("173.99750"));
        QTest::keyClick(d.txtRXFreq, Qt::Key_Return);
        QCOMPARE(e.focus(), d.txtTxFreq);
        QTest::keyClick(d.txtTxFreq, Qt::Key_Return);
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("173.99750"));
        e.enter(d.txtTxFreq);
        QTest::keyClicks(d.txtTxFreq, QStringLiteral("200"));
        e.leave(d.txtTxFreq);
        QCOMPARE(d.txtTxFreq->text(), QStringLiteral("173.99750"));
        // One message in all: 200 raised it, and passing through the unchanged box earlier raised
        // none. The text alone could not show this, because the box holds the band top before and
        // after.
        QCOMPARE(e.boxes.shown.size(), 1);
        QCOMPARE(e.boxes.shown[0].text, LoadText(text::FrequencyOutOfRange));
        e.ok();
        QCOMPARE(recordBytes(Row, 5, 3).toHex(), QByteArray("239975"));
    }

    // A typed decode tone that turns the tone on or off rebuilds the squelch and code lists.
    void typedToneRebuildsTheSquelchList()
    {
        Opened e(Row);
        QComboBox *decode = e.combo(3);
        // Serves as a marker again. "1" stays as long as the lists are left alone and turns back
        // into the stored "5" once they are rebuilt.
        e.choose(11, QStringLiteral("1"));
        e.type(decode, QStringLiteral("67"));
        decode->hidePopup();
        e.leave(decode);
        QCOMPARE(e.items(6).size(), 5);   // still a tone: nothing rebuilt
        QCOMPARE(e.text(11), QStringLiteral("1"));

        e.enter(decode);
        QTest::keyClick(decode, Qt::Key_Backspace);
        e.leave(decode);
        // An emptied decode box takes the word for no tone. That removes the squelch modes that
        // need a tone, and the stored mode 3 gives way to Opt.Signal.
        QCOMPARE(e.text(3), QStringLiteral("None"));
        QCOMPARE(e.items(6), (QStringList{"Carrier", "Opt.Signal"}));
        QCOMPARE(e.text(6), QStringLiteral("Opt.Signal"));
        QCOMPARE(e.text(11), QStringLiteral("5"));   // back to the stored position
    }

    // OK pressed from the keyboard, the focus still in a box: that box's rule applies first.
    void keyboardOkAppliesTheFocusedBox()
    {
        Opened e(Row);
        e.type(e.combo(3), QStringLiteral("67"));
        e.combo(3)->hidePopup();
        QCOMPARE(e.focus(), e.combo(3));
        // The space goes straight to the button while the focus stays in the tone box, so that box
        // never gets a focus-out event. OK itself has to complete the typed 67 to 67.0 before it
        // saves.
        QTest::keyClick(e.d->CmdOK, Qt::Key_Space);
        QVERIFY(!e.d->isVisible());
        QCOMPARE(GetChannelTone(RadioData, Kind::Rx, Row), QStringLiteral("67.0"));
    }

    void closeBoxIsCancel()
    {
        Opened e(Row);
        // The box is still being edited when the dialog closes. The typed frequency must not reach
        // the image, and the result must be the same as that of Cancel.
        e.type(e.d->txtRXFreq, QStringLiteral("440"));
        e.d->close();
        QCOMPARE(e.d->result(), int(QDialog::Rejected));
        QCOMPARE(RadioData.toByteArray().toHex(), e.before.toByteArray().toHex());
    }

    void opensFromTheMenu()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        // Registers the channel list and its dialogs for the main window, so it has to run before
        // MDIForm1 is created.
        channels::install();
        {
            MDIForm1 w;
            // The image is filled after the window exists and before RefreshAll, which takes the
            // fixture into the list.
            setUpImage();
            w.RefreshAll();
            channelListForm()->setCurrentCell(Row, ColName);
            channelListForm()->setCell(Row, ColName, QStringLiteral("Fresh"));   // an edit not yet saved
            bool seen = false;
            QString rx;
            QWidget *owner = nullptr;
            // Set up ahead of the click because the dialog is modal: MainBar_ToolClick does not
            // return until this function has closed it. Values are copied out for the checks that
            // follow, and seen guards against a dialog that never opened, in which case nothing
            // inside would have run.
            test::onNextModal([&](QDialog *dialog) {
                auto *d = qobject_cast<frmEdit *>(dialog);
                QVERIFY(d);
                owner = d->parentWidget();
                rx = d->txtRXFreq->text();
                QCOMPARE(recordBytes(Row, 19, 7), QByteArray("Fresh  "));   // the list was saved first
                QTest::mouseClick(d->CmdCannel, Qt::LeftButton);
            }, &seen);
            w.MainBar_ToolClick(QStringLiteral("miChannel Edit"));
            QVERIFY(seen);
            QCOMPARE(CurRow, Row);
            QCOMPARE(rx, QStringLiteral("435.32500"));
            QCOMPARE(owner, static_cast<QWidget *>(&w));
        }
        // The registered forms are global and would outlive this test. They are released after the
        // inner block, when the main window is already gone.
        plugins().channelList.reset();
        plugins().dialogs.clear();
    }
};

QTEST_MAIN(TestFrmEdit)
#include "test_frmedit.moc"
