// The channel list window: its grid, the refresh from the image, the save into it, the entry
// validators with what they write at once, and the list as the main window reaches it.
#include "channels/channellist.h"
#include "channels/channeltexts.h"
#include "channels/frmchannel.h"
#include "channels/install.h"
#include "fixture.h"

#include "core/bands.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/freq.h"
#include "core/regions.h"
#include "core/registry.h"
#include "core/strings.h"
#include "core/tones.h"
#include "mainwindow/mdiform1.h"
#include "support/appfont.h"
#include "support/scripted.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace zq;
using test::recordBytes;
using test::setRecord;

namespace {

// Both maps hold one bit per channel, lowest bit first, so offset is the channel number divided by
// 8: channel 127 sits in byte 0x0F under mask 0x80. The bytes are copied out, so later changes to
// the image do not reach the result.
QByteArray mapBytes(int base, int offset, int count)
{
    return ImageView(RadioData, base + offset, count).bytes(0, count);
}

// A new image's channel maps: every channel empty and skipped.
void emptyMaps()
{
    // A set bit means empty or skipped, so the blank state is 0xFF and not zero. Tests that want
    // to see the list set bits first fill the same range with 0x00.
    RadioData.fill(addr::EmptyChannelMap, 0x100, 0xFF);
}

// A host that offers nothing but an MDI area, so a test sees just what the list itself does to its
// child window. The area is also the host's window, and the remaining callbacks do nothing. The
// area is a plain member and dies with the host, so the host has to be unregistered before it goes
// out of scope.
class FakeMainWindow : public MainWindowHost {
public:
    QWidget *window() override { return &area; }
    QMdiArea *mdiArea() override { return &area; }
    void RefreshAll() override {}
    void updateCaption() override {}
    void selectTreeItem1() override {}
    void setPortPanel(const QString &) override {}
    void MainBar_ToolClick(const QString &) override {}
    QMdiArea area;
};

} // namespace

class TestChannelList : public QObject {
    Q_OBJECT
private slots:
    // The sizes below are the forms' as drawn.
    void initTestCase() { test::useDesignFont(); }
    // QTest calls this before each test function and again before each row of a data table, so no
    // case inherits the map bits left by the one before it.
    void init()
    {
        test::resetChannelState();
        emptyMaps();
    }

    void layoutOfTheGrid_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << 0
            << QStringList{"CH.", "Rx Freq", "Tx Freq", "CH.Name", "Step", "CH.Interval", "TX Power",
                           "QT/DQT Dec", "QT/DQT Enc", "Opt.Signal", "More.."}
            << "Channel Information(CH. 0)";
        QTest::newRow("Chinese") << 1
            << QString::fromUtf8("信道|接收频率|发射频率|信道名称|步进|信道间隔|发射功率|QT/DQT 解码|QT/DQT 编码|可选信令|更多..").split(QLatin1Char('|'))
            << QString::fromUtf8("信道信息(信道 0)");
    }
    void layoutOfTheGrid()
    {
        QFETCH(int, language);
        QFETCH(QStringList, headers);
        QFETCH(QString, caption);
        // Headers and caption are checked straight after construction, so the language and the
        // tone list that goes with it have to be in place before the form is built.
        Language = quint8(language);
        ToneList = GetToneList();
        frmChannel list;
        // Bit 0 of OpenForms stands for the channel list: it is set once the form exists and
        // cleared when the list is closed.
        QCOMPARE(OpenForms & 1, 1);
        QCOMPARE(list.windowTitle(), caption);
        QCOMPARE(list.size(), QSize(895, 720));
        QTableWidget *grid = list.findChild<QTableWidget *>(QStringLiteral("ChannelGrid"));
        QVERIFY(grid);
        // 200 channels plus PA, PB and VFO give 203 rows, with channel n in row n + 1. The list
        // counts columns 0 to 10, but column 0 is the vertical header, so Qt's model has ten.
        QCOMPARE(grid->rowCount(), 203);
        QCOMPARE(grid->columnCount(), 10);
        for (int c = 0; c <= 10; ++c)
            QCOMPARE(list.cell(0, c), headers[c]);
        // Indexed by the list's column numbers, so the first width belongs to the vertical header
        // and has to be read from there; the other ten go through qtColumn().
        const int widths[] = {50, 83, 83, 83, 60, 73, 73, 97, 97, 70, 73};
        QCOMPARE(grid->verticalHeader()->width(), widths[0]);
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(grid->columnWidth(qtColumn(c)), widths[c]);
        QCOMPARE(grid->horizontalHeader()->height(), 33);
        QCOMPARE(list.cell(1, 0), QStringLiteral("0"));
        QCOMPARE(list.cell(200, 0), QStringLiteral("199"));
        QCOMPARE(list.cell(201, 0), QStringLiteral("PA"));
        QCOMPARE(list.cell(202, 0), QStringLiteral("PB"));
        QCOMPARE(list.cell(203, 0), QStringLiteral("VFO"));
        for (int r = 1; r <= 203; ++r)
            QCOMPARE(list.cell(r, 10), QStringLiteral(">>"));

        // Even rows of the list are tinted and odd rows carry no brush at all: rows 2 and 202 have
        // the band colour, rows 1 and 203 do not. The count is the list's, so in Qt's numbering
        // the tinted rows are the odd ones.
        const QColor band(0xFE, 0xFC, 0xF8);
        QCOMPARE(grid->item(qtRow(2), qtColumn(1))->background().color(), band);
        QCOMPARE(grid->item(qtRow(202), qtColumn(10))->background().color(), band);
        QCOMPARE(grid->item(qtRow(1), qtColumn(1))->background().style(), Qt::NoBrush);
        QCOMPARE(grid->item(qtRow(203), qtColumn(5))->background().style(), Qt::NoBrush);
        QCOMPARE(grid->item(qtRow(5), qtColumn(5))->textAlignment(), int(Qt::AlignCenter));
        const QTableWidgetItem *header = grid->horizontalHeaderItem(qtColumn(4));
        QCOMPARE(header->foreground().color(), QColor(0x13, 0x3A, 0x95));
        QCOMPARE(header->font().pointSize(), 10);
        QCOMPARE(grid->verticalHeaderItem(qtRow(7))->foreground().color(), QColor(0, 0, 0xFF));

        // The three cell editors exist as named children from the start and stay hidden until a
        // cell is opened, so findChild() has to succeed even though nothing is being edited.
        for (const char *name : {"TxtChannel", "CboChannel_0", "CboChannel_1"}) {
            QWidget *editor = list.findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(editor && editor->isHidden(), name);
        }
        QCOMPARE(list.findChild<QComboBox *>(QStringLiteral("CboChannel_0"))->count(), ToneCount);
    }

    // Rows and columns keep the list's numbering; Qt's model is one row and one column lower.
    void gridNumbering()
    {
        frmChannel list;
        // A new list starts in its first data cell, and the globals CurRow and CurCol follow the
        // grid in the list's numbering, not in Qt's.
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(list.currentColumn(), 1);
        QCOMPARE(list.ChannelGrid->currentRow(), 0);
        QCOMPARE(list.ChannelGrid->currentColumn(), 0);
        QCOMPARE(CurRow, 1);
        QCOMPARE(CurCol, 1);
        list.setCell(1, 1, QStringLiteral("first"));
        list.setCell(203, 9, QStringLiteral("last"));
        QCOMPARE(list.ChannelGrid->item(0, 0)->text(), QStringLiteral("first"));
        QCOMPARE(list.ChannelGrid->item(202, 8)->text(), QStringLiteral("last"));
        // Row 0 and column 0 are not model cells: cell() answers them from the headers, so cell(0,
        // 5) is horizontal header 4 and cell(5, 0) is vertical header 4.
        QCOMPARE(list.cell(0, 5), list.ChannelGrid->horizontalHeaderItem(4)->text());
        QCOMPARE(list.cell(5, 0), list.ChannelGrid->verticalHeaderItem(4)->text());

        list.setCurrentCell(57, 3);
        QCOMPARE(list.ChannelGrid->currentRow(), 56);
        QCOMPARE(list.ChannelGrid->currentColumn(), 2);
        QCOMPARE(CurRow, 57);
        QCOMPARE(CurCol, 3);

        // A refresh, such as after a language switch, leaves the current cell where it was.
        Language = 1;
        ToneList = GetToneList();
        list.RefreshChannel();
        QCOMPARE(list.currentRow(), 57);
        QCOMPARE(list.currentColumn(), 3);
        QCOMPARE(list.windowTitle(), QString::fromUtf8("信道信息(信道 56)"));
    }

    void captionOfTheCurrentRow()
    {
        frmChannel list;
        // Just the global is moved, not the grid's current cell, which shows that the refresh
        // takes the caption from CurRow. The VFO row shows its label in place of a channel number.
        CurRow = RowVFO;
        list.RefreshChannel();
        QCOMPARE(list.windowTitle(), QStringLiteral("Channel Information(CH.  VFO)"));
    }

    void refreshShowsEveryRecord()
    {
        // Bytes 0-3 are the receive frequency as decimal digits in units of 100 Hz, 0435.3250 MHz,
        // and bytes 5-7 the offset, 05.0000 MHz. The low two bits of byte 10 give the direction:
        // 0x0b ends in 3, which adds, so the transmit cell shows 435.325 + 5 = 440.32500.
        setRecord(1, "04353250" "00" "050000" "04" "08" "0b" "05" "01" "0d" "00" "00" "01" "00" "00" "4142432020202000");
        // Neither number has room for its last digit: 446.0062 is shown as 446.00625 and the
        // offset 0.5937 counts as 0.59375. Direction 2 subtracts, which gives 445.41250.
        setRecord(RowPA, "04460062" "00" "005937" "00" "00" "02");
        // The offset is again 5 MHz, but direction 0 is simplex, so the transmit cell repeats the
        // receive frequency and ignores the offset.
        setRecord(RowVFO, "04350000" "00" "050000" "06" "00" "00" "00" "09" "09" "13" "13");
        frmChannel list;
        // A name is seven bytes in the record, and its trailing blanks are kept in the cell.
        QCOMPARE(list.rowTexts(1)[ColName], QStringLiteral("ABC    "));
        QCOMPARE(list.rowTexts(1)[ColTxFreq], QStringLiteral("440.32500"));
        QCOMPARE(list.rowTexts(1)[ColRxTone], QStringLiteral("100.0"));
        QCOMPARE(list.rowTexts(RowPA)[ColRxFreq], QStringLiteral("446.00625"));
        QCOMPARE(list.rowTexts(RowPA)[ColTxFreq], QStringLiteral("445.41250"));
        QCOMPARE(list.rowTexts(RowVFO)[ColStep], QStringLiteral("25K"));
        QCOMPARE(list.rowTexts(RowVFO)[ColTxFreq], QStringLiteral("435.00000"));
        QVERIFY(list.rowTexts(2).isBlank());
    }

    // The factory channels shown in the list and saved back: the channels and both maps come
    // back byte for byte.
    void factoryChannels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hasSet");
        QTest::newRow("0x31") << 0x31 << true;
        QTest::newRow("0x03") << 0x03 << true;
        QTest::newRow("0x07") << 0x07 << true;
        QTest::newRow("0x30 has no set") << 0x30 << false;
    }
    void factoryChannels()
    {
        QFETCH(int, code);
        QFETCH(bool, hasSet);
        test::TempSettings settings;
        // The list judges stored frequencies against the limits of the current model, so the model
        // and its band have to be set before the factory channels are loaded and shown.
        ModelCode = quint8(code);
        SetBandLimits();
        InitFactoryChannels();
        // Taken before the form exists, because building the form already refreshes it and may set
        // map bits in RadioData.
        Image expected = RadioData;
        // Without a set, channels 0-31 are empty but scanned: the refresh marks them skipped.
        if (!hasSet)
            expected.fill(addr::ScanSkipMap, 4, 0xFF);
        frmChannel list;
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());
        if (code == 0x31) {
            QCOMPARE(list.rowTexts(1), test::rowOf({"435.32500", "435.32500", "", "12.5K", "25K", "High", "None", "None", "Off"}));
            QCOMPARE(list.rowTexts(16), test::rowOf({"435.58500", "435.58500", "", "12.5K", "25K", "High", "D765I", "D765I", "Off"}));
        }
        // The second sixteen channels repeat the first: row n + 17 is compared with row n + 1. For
        // the one pair that differs, the shifted frequency is checked first and then put back to
        // 145.57000, so that the remaining cells can still be compared as a whole.
        for (int n = 0; n < 16; ++n) {
            QCOMPARE(list.rowTexts(n + 1).isBlank(), !hasSet);
            ChannelRowTexts pair = list.rowTexts(n + 17);
            if (hasSet && code != 0x31 && n == 12) {   // channel 28 lies 5 kHz above channel 12
                QCOMPARE(pair[ColRxFreq], QStringLiteral("145.57500"));
                pair[ColRxFreq] = pair[ColTxFreq] = QStringLiteral("145.57000");
            }
            QCOMPARE(pair, list.rowTexts(n + 1));
        }
        // Rows 33 to 202, that is channels 32 to 199 with PA and PB, belong to no factory set; the
        // VFO row is filled even for a model without one.
        for (int r = 33; r <= RowPB; ++r)
            QVERIFY(list.rowTexts(r).isBlank());
        QVERIFY(!list.rowTexts(RowVFO).isBlank());

        list.SaveData();
        // The list writes a simplex channel without offset, as the model 0x31 "VFO" default
        // (5 MHz offset, direction simplex) shows.
        if (code == 0x31)
            expected.at(addr::ChannelVFO + ChannelRecord::TxOffset) = 0;
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());
    }

    // A stored channel outside the receive band shows blank, its bits are set at once, and the
    // next save erases its record; the "VFO" has no bits to set.
    void outOfBandRowsAreBlankedAndErased()
    {
        // Clears the bits that init() has set; with the maps still at 0xFF nobody could tell
        // whether the list set a bit itself.
        RadioData.fill(addr::EmptyChannelMap, 0x100, 0x00);
        setRecord(5, "03000000" "00" "000000" "00" "00" "00" "00" "00" "00" "00" "00" "00" "ff");
        setRecord(6, "04350000");
        setRecord(RowVFO, "03000000" "ff");
        const QByteArray vfoBefore = recordBytes(RowVFO);
        // The snapshot has to come before the form, because the constructor's refresh is what
        // changes the maps and IsModified() compares against this state.
        SaveSnapshot();
        frmChannel list;
        QVERIFY(list.rowTexts(5).isBlank());
        QVERIFY(list.rowTexts(RowVFO).isBlank());
        QCOMPARE(list.rowTexts(6)[ColRxFreq], QStringLiteral("435.00000"));
        QVERIFY(channelEmptyBit(RadioData, 5));
        QVERIFY(scanSkipBit(RadioData, 5));
        QVERIFY(!channelEmptyBit(RadioData, 6));
        QVERIFY(channelEmptyBit(RadioData, 7));   // an empty record with clear bits, too
        QCOMPARE(recordBytes(5).left(4).toHex(), QByteArray("03000000"));   // records wait for the save
        QCOMPARE(recordBytes(RowVFO), vfoBefore);
        QVERIFY(IsModified());
        // Byte 0x19 is 25 and starts at bit 200: PA is bit 0 and PB bit 1, which makes 0x03. A bit
        // for the VFO would be the next one, 0x04, and it has to stay clear.
        QCOMPARE(mapBytes(addr::EmptyChannelMap, 0x19, 1).toHex(), QByteArray("03"));   // PA, PB only

        list.SaveData();
        // An erased record is 32 zero bytes, whatever else it held; the 0xff in row 5 goes as
        // well. The VFO is erased in the same way although no bit marks it.
        QCOMPARE(recordBytes(5), QByteArray(32, '\0'));
        QCOMPARE(recordBytes(RowVFO), QByteArray(32, '\0'));
        QCOMPARE(recordBytes(6).left(4).toHex(), QByteArray("04350000"));
        QCOMPARE(mapBytes(addr::EmptyChannelMap, 0x19, 1).toHex(), QByteArray("03"));
        QCOMPARE(mapBytes(addr::ScanSkipMap, 0x19, 1).toHex(), QByteArray("03"));
    }

    void deletingAChannel_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mapOffset");   // -1: no bit
        QTest::addColumn<int>("mask");
        // Row 128 is channel 127: 127 / 8 = 15 gives byte 0x0F, and the remainder 7 gives mask
        // 0x80. PB is row 202 and so bit 201: byte 25 is 0x19, the remainder 1 gives 0x02.
        QTest::newRow("channel 127") << 128 << 0x0F << 0x80;
        QTest::newRow("PB") << int(RowPB) << 0x19 << 0x02;
        QTest::newRow("VFO") << int(RowVFO) << -1 << 0;
    }
    void deletingAChannel()
    {
        QFETCH(int, row);
        QFETCH(int, mapOffset);
        QFETCH(int, mask);
        RadioData.fill(addr::EmptyChannelMap, 0x100, 0x00);
        setRecord(row, "04350000" "00" "000000" "00" "00" "00" "00" "00" "00" "00" "00" "00" "4142");
        frmChannel list;
        // Copied after the form is built, since its first refresh has by then marked the other
        // empty rows; what differs from here on comes from the deletion alone.
        const Image before = RadioData;
        // Emptying the receive frequency is how a channel is deleted: the row's texts go and both
        // bits are set at once, while the record keeps its bytes until SaveData().
        list.TxtChannel_Validate(row, ColRxFreq, QString());
        QVERIFY(list.rowTexts(row).isBlank());
        // The ">>" cell belongs to the row and not to the channel, so a deletion leaves it
        // standing.
        QCOMPARE(list.cell(row, ColMore), QStringLiteral(">>"));
        Image expected = before;
        if (mapOffset >= 0) {
            expected.at(addr::EmptyChannelMap + mapOffset) |= quint8(mask);
            expected.at(addr::ScanSkipMap + mapOffset) |= quint8(mask);
        }
        QCOMPARE(RadioData.toByteArray().toHex(), expected.toByteArray().toHex());   // the record waits
        list.SaveData();
        QCOMPARE(recordBytes(row), QByteArray(32, '\0'));
    }

    // Typing a frequency into an empty row over a record that still holds stale bytes.
    void newChannelOverStaleBytes()
    {
        // A receive frequency of zero makes the row blank even though the other 28 bytes are 0xff.
        // The stale bytes are set on purpose, to show which of them a new channel resets and which
        // it leaves alone.
        setRecord(10, "00000000" "ff" "ffffff" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "ff"
                      "ffffffffffffff" "ff" "ff" "ff" "ff" "ff" "ff");
        frmChannel list;
        QVERIFY(list.rowTexts(10).isBlank());
        // 446.0075 is not on a channel step and is taken as 446.00625; a new channel gets the same
        // value as its transmit frequency.
        list.TxtChannel_Validate(10, ColRxFreq, QStringLiteral("446.0075"));
        QCOMPARE(list.rowTexts(10), newChannelTexts(QStringLiteral("446.00625"), QStringLiteral("446.00625")));
        QVERIFY(!channelEmptyBit(RadioData, 10));
        QVERIFY(!scanSkipBit(RadioData, 10));
        // At once: the bytes the grid does not carry.
        QCOMPARE(recordBytes(10).toHex(), QByteArray("00000000" "ff" "ffffff" "ff" "00" "00" "0f" "ffffffff" "000000"
                                                "ffffffffffffff" "00" "ff" "000000" "ff"));
        list.SaveData();
        // The save adds what the grid does carry: the frequency, the offset, the step in byte 8,
        // the rest of byte 11 and the name. Bytes 4, 12-15, 27 and 31 are still 0xff, so a save
        // has to edit the old record and not write a fresh one.
        QCOMPARE(recordBytes(10).toHex(), QByteArray("04460062" "ff" "000000" "00" "00" "00" "00" "ffffffff" "000000"
                                                "00000000000000" "00" "ff" "000000" "ff"));
        QVERIFY(!channelEmptyBit(RadioData, 10));
    }

    void frequencyEntry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("rx");   // the row before: empty, or programmed with rx/tx
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rxAfter");
        QTest::addColumn<QString>("txAfter");
        QTest::addColumn<bool>("warned");
        QTest::newRow("receive entry creates the channel")
            << 0x31 << "" << "" << 1 << "446.0075" << "446.00625" << "446.00625" << false;
        // The entry is brought down to 489.99500, the highest frequency taken on this model. The
        // transmit column below does the same with 500 but shows a warning.
        QTest::newRow("receive above the band takes the limit silently")
            << 0x31 << "" << "" << 1 << "500" << "489.99500" << "489.99500" << false;
        // Text without a number is not refused: it ends up below the band and is raised to the
        // bottom, 400.00000.
        QTest::newRow("letters give the band bottom")
            << 0x31 << "" << "" << 1 << "abc" << "400.00000" << "400.00000" << false;
        QTest::newRow("a programmed row changes only its receive cell")
            << 0x31 << "435.00000" << "440.00000" << 1 << "436" << "436.00000" << "440.00000" << false;
        // This model receives 150 MHz but does not transmit there. The receive entry stands, the
        // transmit cell gets the top of its own band, 145.99750, and the user is told that the two
        // differ.
        QTest::newRow("new channel above the transmit band warns")
            << 0x02 << "" << "" << 1 << "150" << "150.00000" << "145.99750" << true;
        // The limit is applied first and the result copied: 174 becomes 173.99750, which lies
        // inside the transmit band, so there is nothing to warn about.
        QTest::newRow("band-top receive frequency is its own transmit frequency")
            << 0x03 << "" << "" << 1 << "174" << "173.99750" << "173.99750" << false;
        QTest::newRow("transmit entry is checked")
            << 0x31 << "435.00000" << "440.00000" << 2 << "446.0075" << "435.00000" << "446.00625" << false;
        QTest::newRow("transmit above the band warns and takes the limit")
            << 0x31 << "435.00000" << "440.00000" << 2 << "500" << "435.00000" << "489.99500" << true;
        // In the receive column an empty entry deletes the channel; here it changes nothing.
        QTest::newRow("an emptied transmit entry keeps the old text")
            << 0x31 << "435.00000" << "440.00000" << 2 << "" << "435.00000" << "440.00000" << false;
        // The distance has to stay below 100 MHz: 450 - 350 is exactly 100 and is refused, while
        // 449.995 in the next row is 99.995 away and is taken. A refused entry leaves both cells
        // as they were.
        QTest::newRow("transmit 100 MHz away is refused")
            << 0x34 << "350.00000" << "400.00000" << 2 << "450" << "350.00000" << "400.00000" << true;
        QTest::newRow("transmit 99.995 MHz away is taken")
            << 0x34 << "350.00000" << "400.00000" << 2 << "449.995" << "350.00000" << "449.99500" << false;
        QTest::newRow("receive 100 MHz away from the transmit frequency is refused")
            << 0x34 << "350.00000" << "400.00000" << 1 << "500" << "350.00000" << "400.00000" << true;
    }
    void frequencyEntry()
    {
        QFETCH(int, code);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, rxAfter);
        QFETCH(QString, txAfter);
        QFETCH(bool, warned);
        ModelCode = quint8(code);
        SetBandLimits();
        test::ScriptedMessageBoxes boxes;
        frmChannel list;
        const int row = 33;
        // Fills the cells alone; the record and its map bits still say empty, which the check of
        // the empty bit at the end depends on.
        if (!rx.isEmpty())
            list.setRowTexts(row, newChannelTexts(rx, tx));
        // The validator is called directly and no editor has been opened, so the transmit cell's
        // old text has to be put into SavedCellText by hand.
        list.SavedCellText = list.cell(row, ColTxFreq);
        list.TxtChannel_Validate(row, column, typed);
        QCOMPARE(list.cell(row, ColRxFreq), rxAfter);
        QCOMPARE(list.cell(row, ColTxFreq), txAfter);
        QCOMPARE(boxes.shown.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(boxes.shown[0].text, QStringLiteral("Frequency is out of range"));
            QCOMPARE(boxes.shown[0].title, QStringLiteral("Caution"));
            QCOMPARE(boxes.shown[0].icon, MsgIcon::Exclamation);
        }
        // The bit starts out set. An accepted receive entry changes the cell and clears the bit; a
        // refused one leaves rxAfter equal to rx, and the bit has to remain set. Transmit entries
        // are not checked for it.
        if (column == ColRxFreq)
            QCOMPARE(channelEmptyBit(RadioData, row), rxAfter == rx);   // cleared only when taken
    }

    void transmitEntryFillsAnEmptyEncodeTone()
    {
        frmChannel list;
        ChannelRowTexts t = newChannelTexts(QStringLiteral("435.00000"), QStringLiteral("435.00000"));
        // A row with frequencies but no encode tone: the transmit entry has to complete it with
        // "None" as well as take the frequency.
        t[ColTxTone].clear();
        list.setRowTexts(3, t);
        list.TxtChannel_Validate(3, ColTxFreq, QStringLiteral("436"));
        QCOMPARE(list.cell(3, ColTxTone), QStringLiteral("None"));
    }

    // A decode-tone cell left empty by a stored type 3 marks the row as a new channel.
    void typeThreeDecodeToneCountsAsNew()
    {
        // Byte 11 is 0x0c, so its bits 2 and 3 hold the decode type 3, for which the grid has no
        // text.
        setRecord(4, "04350000" "00" "000000" "00" "00" "00" "0c");
        frmChannel list;
        QCOMPARE(list.cell(4, ColRxTone), QString());
        list.TxtChannel_Validate(4, ColRxFreq, QStringLiteral("440"));
        // On a programmed row the transmit cell would have stayed at 435.00000; treated as new,
        // the row gets all its default texts and transmits on 440.00000.
        QCOMPARE(list.rowTexts(4), newChannelTexts(QStringLiteral("440.00000"), QStringLiteral("440.00000")));
    }

    void nameEntryAdmitsPrintableAsciiOnly()
    {
        frmChannel list;
        list.setRowTexts(3, newChannelTexts(QStringLiteral("435.00000"), QStringLiteral("435.00000")));
        // The tab, the accented letter and the Chinese character are dropped first, leaving "AB
        // CDEFGH"; then the text is cut to seven characters, "AB CDEF". Cutting first would lose
        // letters that still fit.
        list.TxtChannel_Validate(3, ColName, QString::fromUtf8("A\tB\u00e9 C\u4fe1DEFGH"));
        QCOMPARE(list.cell(3, ColName), QStringLiteral("AB CDEF"));
    }

    // Byte 29 follows a changed decode tone or signalling choice at once.
    void squelchModeFollowsTheListEditors()
    {
        // The last byte given is byte 29, set to 4, a value that none of the list's own choices
        // below produces, so any rewrite of it shows.
        setRecord(8, "04350000" "00" "000000" "00" "00" "00" "00" "00" "00" "00" "00" "00" "00" "00"
                     "00000000000000" "00" "00" "00" "04");
        frmChannel list;
        ChannelRecord rec(RadioData, 8);
        // Does what opening and leaving an editor would: the old text goes into SavedComboText,
        // which decides whether the entry counts as a change. Index 0 is the tone box, index 1 the
        // plain list box.
        auto commit = [&](int index, int col, const QString &before, const QString &typed) {
            list.SavedComboText = before;
            list.CboChannel_Validate(index, 8, col, typed);
        };
        commit(0, ColRxTone, QStringLiteral("None"), QStringLiteral("None"));
        QCOMPARE(rec.squelchMode(), 4);   // unchanged text: the dialog's choice stays
        commit(1, ColSignal, QStringLiteral("Off"), QStringLiteral("Off"));
        QCOMPARE(rec.squelchMode(), 4);
        commit(0, ColRxTone, QStringLiteral("None"), QStringLiteral("67"));
        QCOMPARE(list.cell(8, ColRxTone), QStringLiteral("67.0"));
        // The mode is worked out from the two cells together: 1 for a decode tone alone, 2 for
        // signalling alone, 3 for both. The steps below go from 1 to 3 and, once the tone is
        // emptied, to 2.
        QCOMPARE(rec.squelchMode(), 1);
        commit(1, ColSignal, QStringLiteral("Off"), QStringLiteral("DTMF"));
        QCOMPARE(rec.squelchMode(), 3);
        commit(0, ColRxTone, QStringLiteral("67.0"), QString());
        QCOMPARE(list.cell(8, ColRxTone), QStringLiteral("None"));
        QCOMPARE(rec.squelchMode(), 2);
        commit(0, ColTxTone, QStringLiteral("None"), QStringLiteral("D023"));
        // A DCS code typed without its last letter is completed with N.
        QCOMPARE(list.cell(8, ColTxTone), QStringLiteral("D023N"));
        QCOMPARE(rec.squelchMode(), 2);   // the encode tone never changes it
        // A signalling text the save stores as Off counts as Off.
        list.setCell(8, ColSignal, QStringLiteral("None"));
        commit(0, ColRxTone, QStringLiteral("None"), QStringLiteral("D754I"));
        QCOMPARE(rec.squelchMode(), 1);
    }

    void toneEditorFallsBackToItsSavedText()
    {
        frmChannel list;
        list.SavedComboText = QStringLiteral("D023N");
        // 60 is no tone the box accepts, so the cell gets the saved text back. The fallback
        // belongs to the tone box; the list box in the next call writes its text as it is, even
        // when empty.
        list.CboChannel_Validate(0, 3, ColRxTone, QStringLiteral("60"));
        QCOMPARE(list.cell(3, ColRxTone), QStringLiteral("D023N"));
        list.CboChannel_Validate(1, 3, ColStep, QString());
        QCOMPARE(list.cell(3, ColStep), QString());   // a list editor without a choice
    }

    void saveCommitsAnOpenEditorFirst_data()
    {
        QTest::addColumn<int>("index");   // -1 the text editor
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("receive editor on an empty row") << -1 << 1 << "446.01250";
        QTest::newRow("tone editor") << 0 << 7 << "D754I";
        QTest::newRow("list editor") << 1 << 6 << "Low";
    }
    void saveCommitsAnOpenEditorFirst()
    {
        QFETCH(int, index);
        QFETCH(int, column);
        QFETCH(QString, typed);
        frmChannel list;
        const int row = 12;
        // The receive editor has to work on an empty row, where it creates the channel; the other
        // two cases start from a programmed row.
        if (index >= 0)
            list.setRowTexts(row, newChannelTexts(QStringLiteral("446.01250"), QStringLiteral("446.01250")));
        // open() edits the current cell, so the cell has to be chosen first; the column then
        // decides which of the three editors appears.
        list.setCurrentCell(row, column);
        QVERIFY(list.cellEditing().open());
        QWidget *editor = index < 0 ? static_cast<QWidget *>(list.TxtChannel) : list.CboChannel[index];
        QCOMPARE(list.cellEditing().openEditor(), editor);
        if (index < 0)
            list.TxtChannel->setText(typed);
        else
            list.CboChannel[index]->setCurrentText(typed);
        // The save has to close the editor and take its text into the cell before it writes the
        // records; otherwise the last entry would be missing from the image. Reading the row back
        // from RadioData below proves that it arrived there too.
        list.SaveData();
        QVERIFY(editor->isHidden());
        QCOMPARE(list.cell(row, column), typed);
        ChannelRowTexts stored;
        QVERIFY(readChannelRow(RadioData, row, stored));
        QCOMPARE(stored[column], typed);
    }

    void commitGridEdit()
    {
        frmChannel list;
        list.show();
        // Focus is reported only in an active window, so the hasFocus() checks below mean nothing
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setRowTexts(3, newChannelTexts(QStringLiteral("435.00000"), QStringLiteral("435.00000")));
        list.setCurrentCell(3, ColName);

        // Nothing open: nothing changes and the focus stays.
        QLineEdit outside(&list);
        outside.show();
        outside.setFocus();
        const Image before = RadioData;
        list.CommitGridEdit();
        QVERIFY(outside.hasFocus());
        QVERIFY(RadioData == before);

        QVERIFY(list.cellEditing().open());
        list.TxtChannel->setText(QStringLiteral("Home"));
        QVERIFY(list.TxtChannel->hasFocus());
        list.CommitGridEdit();
        QCOMPARE(list.cell(3, ColName), QStringLiteral("Home"));
        QVERIFY(list.TxtChannel->isHidden());
        QVERIFY(list.ChannelGrid->hasFocus());
        QCOMPARE(list.currentColumn(), int(ColName));   // the commit moves no cell
        QVERIFY(RadioData == before);   // the image learns of it at the next save
    }

    // Offsets below the receive frequency lose their 10 Hz digit in the record; refresh and save,
    // again and again, must not move them.
    void saveAndRefreshCyclesKeepTheImage()
    {
        // The records below lie around 146 MHz, so the model has to be one that receives there; on
        // another band the refresh would blank them and the save erase them.
        ModelCode = 0x02;
        SetBandLimits();
        // First record: 146.00625 - 145.41250 is 0.59375, stored as 0.5937. Subtracting the stored
        // digits as they stand would give 145.41255, so the lost 5 has to be restored on reading.
        // The third transmits on 146.50000, above the limit a typed entry meets on this model, and
        // the save has to leave that alone too.
        const char *const records[] = {
            "01460062" "00" "005937" "00" "00" "02",   // 146.00625 -> 145.41250
            "01466000" "00" "005937" "00" "00" "02",   // 146.60000 -> 146.00625
            "01460062" "00" "004937" "00" "00" "03",   // 146.00625 -> 146.50000
            "01450025" "00" "010000" "00" "00" "02",   // 145.00250 -> 144.00250
            "01450187" "00" "000312" "00" "00" "02",   // 145.01875 -> 144.98750
        };
        int row = 1;
        for (const char *r : records) {
            setRecord(row, r);
            // The map has to agree with the records beforehand, or the first save would clear the
            // bits itself and differ from the original. The row number moves on here, after both
            // calls have used it.
            setChannelEmptyBit(RadioData, row++, false);
        }
        const Image original = RadioData;
        frmChannel list;
        QCOMPARE(list.cell(1, ColTxFreq), QStringLiteral("145.41250"));
        QCOMPARE(list.cell(2, ColTxFreq), QStringLiteral("146.00625"));
        QCOMPARE(list.cell(5, ColTxFreq), QStringLiteral("144.98750"));
        // An error of one digit per save could pass unseen in a single round; after each save the
        // grid is read back from the image so that it would add up.
        for (int cycle = 0; cycle < 3; ++cycle) {
            list.SaveData();
            QCOMPARE(RadioData.toByteArray().toHex(), original.toByteArray().toHex());
            list.RefreshChannel();
        }
    }

    void savingTwiceIsSavingOnce()
    {
        // Three kinds of row in one image: a channel full of 0xff bytes, one out of band that the
        // save erases, and one typed into the list. The first save may rewrite bytes, but the
        // second must find nothing left to change.
        setRecord(1, "04353250" "ff" "050000" "0c" "ff" "ff" "ff" "ff" "ff" "ff" "ff" "09" "ff" "ff" "ffffffffffffff" "ffffffffffff");
        setRecord(2, "03000000");
        frmChannel list;
        list.TxtChannel_Validate(3, ColRxFreq, QStringLiteral("446"));
        list.SaveData();
        const Image once = RadioData;
        list.SaveData();
        QVERIFY(RadioData == once);
    }

    // What the main window reaches: loading on first use, closing writes the list, the next
    // commit loads it again.
    void theListAsTheMainWindowSeesIt()
    {
        // Installing registers the list with the plugins but builds no form; the first command
        // that needs the list does that, here the commit, even though no cell is being edited.
        channels::install();
        ChannelListApi &api = *plugins().channelList;
        QVERIFY(!api.isLoaded());
        setRecord(1, "04350000");
        api.commitGridEdit();
        QVERIFY(api.isLoaded());
        QCOMPARE(OpenForms & 1, 1);
        frmChannel *list = channelListForm();
        QVERIFY(list);
        QCOMPARE(list->cell(1, ColRxFreq), QStringLiteral("435.00000"));
        list->setCell(1, ColName, QStringLiteral("Base"));
        list->setCurrentCell(1, 4);
        QCOMPARE(api.currentRow(), 1);

        // closeList() reports the list as unloaded at once, but the form object goes later, from
        // the event loop. The guard sees its end without touching the freed object, and
        // QTRY_VERIFY keeps the event loop running until then.
        QPointer<frmChannel> guard(list);
        api.closeList();
        QVERIFY(!api.isLoaded());
        QCOMPARE(OpenForms & 1, 0);
        // The name was set in the cell alone, so finding it in the image shows that closing saves
        // the list. It is padded with blanks to seven characters.
        QCOMPARE(GetChannelName(RadioData, 1), QStringLiteral("Base   "));
        QTRY_VERIFY(guard.isNull());

        setRecord(2, "04400000");
        api.refreshChannel();
        QVERIFY(api.isLoaded());
        QCOMPARE(channelListForm()->cell(2, ColRxFreq), QStringLiteral("440.00000"));
        api.closeList();
        // The registry is global and outlives the test, so the entry is removed for the tests that
        // follow; api refers to that entry and must not be used after this.
        plugins().channelList.reset();
    }

    // The real main window reaches the real list: start-up shows it, "miCloseAll" writes and
    // closes it, the next command loads it again, and RefreshAll refreshes it.
    void inTheMainWindow()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        channels::install();
        {
            // The inner block ends the main window before the plugin is reset, so the window
            // cannot reach for a list that is no longer registered.
            MDIForm1 w;
            QMdiArea *area = w.mdiArea();
            QCOMPARE(area->subWindowList().size(), 1);
            QVERIFY(qobject_cast<frmChannel *>(area->subWindowList().first()->widget()));
            QCOMPARE(OpenForms & 1, 1);
            QVERIFY(!channelListForm()->rowTexts(RowVFO).isBlank());   // the default "VFO"

            // The entry is left unsaved on purpose: only the write done by "miCloseAll" can bring
            // 446.00000 into the image checked below.
            channelListForm()->TxtChannel_Validate(1, ColRxFreq, QStringLiteral("446"));
            w.MainBar_ToolClick(QStringLiteral("miCloseAll"));
            QCOMPARE(OpenForms & 1, 0);
            QVERIFY(!channelListForm());
            QCOMPARE(GetChannelFreq(RadioData, Kind::Rx, 1), QStringLiteral("446.00000"));
            QTRY_COMPARE(area->subWindowList().size(), 0);

            w.MainBar_ToolClick(QStringLiteral("miChannel Information"));
            QCOMPARE(OpenForms & 1, 1);
            QCOMPARE(area->subWindowList().size(), 1);
            QCOMPARE(channelListForm()->cell(1, ColRxFreq), QStringLiteral("446.00000"));

            setRecord(2, "04400000");
            w.RefreshAll();
            QCOMPARE(channelListForm()->cell(2, ColRxFreq), QStringLiteral("440.00000"));
        }
        plugins().channelList.reset();
    }

    // A fresh start asks nothing about unsaved work, whatever the list rewrites of the default
    // image on its first save (the simplex "VFO" record with its stored offset); an edit asks.
    void noSaveQuestionUntilTheUserEdits_data()
    {
        QTest::addColumn<int>("code");
        // Every code of the band table: 0x00-0x07, 0x10-0x17, 0x20-0x27, 0x30-0x39.
        for (int first : {0x00, 0x10, 0x20, 0x30})
            for (int code = first; code <= first + (first == 0x30 ? 9 : 7); ++code)
                QTest::addRow("model 0x%02x", code) << code;
    }
    void noSaveQuestionUntilTheUserEdits()
    {
        QFETCH(int, code);
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs files;   // every file dialog cancelled
        // The main window reads its model from the settings when it is built, so this has to come
        // first. The number is stored in decimal: model 0x31 is written as "49".
        SaveSettingString(RegistryRoot::LocalMachine, settingsKeyPath(), QStringLiteral("Model"), QString::number(code));
        channels::install();
        {
            MDIForm1 w;
            QCOMPARE(int(ModelCode), code);
            // Two language switches make the list refresh twice, and Open then checks for unsaved
            // work. With nothing edited it goes straight to the file dialog, which the script
            // cancels.
            w.MainBar_ToolClick(QStringLiteral("miChinese"));
            w.MainBar_ToolClick(QStringLiteral("miEnglish"));
            w.MainBar_ToolClick(QStringLiteral("miOpen"));
            QCOMPARE(boxes.shown.size(), 0);
            QCOMPARE(files.asked.size(), 1);

            // The bottom of the receive band is valid on whichever model the row has chosen, so
            // the entry is taken and counts as an edit.
            channelListForm()->TxtChannel_Validate(1, ColRxFreq, formatFreq(Band.rxMin));
            w.MainBar_ToolClick(QStringLiteral("miOpen"));
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].text, LoadText(text::SaveChangesFirst));
            QCOMPARE(files.asked.size(), 1);   // the question was cancelled
        }
        plugins().channelList.reset();
    }

    // The arrangements leave the only child window maximised, and the main window's caption keeps
    // the list's part through them and through an Open that rebuilds it.
    void theListStaysMaximisedAndInTheCaption()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        test::ScriptedFileDialogs files;
        const QString file = settings.path() + QStringLiteral("/list.rq");
        // The answers are used in order, the first by Save As and the second by Open, so the Open
        // reads back what has just been written.
        files.paths = {file, file};
        channels::install();
        {
            MDIForm1 w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QMdiSubWindow *sub = w.mdiArea()->subWindowList().first();
            const QString part = QStringLiteral(" - [Channel Information(CH. 0)]");
            QCOMPARE(w.windowTitle(), GetCaption() + part);
            // With one child window each arrangement has to end where it began. The geometry is
            // checked as well as the state, because a window can call itself maximised without
            // filling the viewport.
            for (const char *key : {"miCascade", "miTileH", "miTileV", "miArrange"}) {
                w.MainBar_ToolClick(QLatin1String(key));
                QVERIFY2(sub->isMaximized(), key);
                QCOMPARE(sub->geometry(), w.mdiArea()->viewport()->rect());
                QCOMPARE(w.windowTitle(), GetCaption() + part);
            }
            w.MainBar_ToolClick(QStringLiteral("miSave As"));
            w.MainBar_ToolClick(QStringLiteral("miOpen"));
            QCOMPARE(files.asked.size(), 2);
            QCOMPARE(w.windowTitle(), GetCaption() + part);

            channelListForm()->setCurrentCell(5, ColName);
            // Opening the editor moves the caption to the row being edited: row 5 is channel 4.
            channelListForm()->cellEditing().open();
            QCOMPARE(w.windowTitle(), GetCaption() + QStringLiteral(" - [Channel Information(CH. 4)]"));

            // Beside a second child window the list is arranged as well, and its part leaves the caption.
            QMdiSubWindow *other = w.mdiArea()->addSubWindow(new QWidget);
            other->show();
            w.MainBar_ToolClick(QStringLiteral("miTileV"));
            QVERIFY(!sub->isMaximized());
            QCOMPARE(w.windowTitle(), GetCaption());
        }
        plugins().channelList.reset();
    }

    // The list's part of the main window's caption follows a language switch at every row, and
    // every cell editor names its own row as it opens.
    void theCaptionFollowsTheLanguageAndTheEditors_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("channel 0") << 1;
        QTest::newRow("channel 4") << 5;
        QTest::newRow("VFO") << int(RowVFO);
    }
    void theCaptionFollowsTheLanguageAndTheEditors()
    {
        QFETCH(int, row);
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        channels::install();
        {
            MDIForm1 w;
            // The caption expected for a row is put together from the same functions the program
            // uses, so it follows the language in force at the moment of the call.
            const auto shows = [](int r) { return GetCaption() + QStringLiteral(" - [") + channelCaption(r) + QLatin1Char(']'); };
            // This changes the image behind the form, so RefreshAll() has to bring the channels
            // into the grid before any cell is opened.
            InitFactoryChannels();
            w.RefreshAll();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            frmChannel *list = channelListForm();
            list->setCurrentCell(row, ColName);
            for (const char *key : {"miChinese", "miEnglish"}) {
                w.MainBar_ToolClick(QLatin1String(key));
                QCOMPARE(w.windowTitle(), shows(row));
            }

            // Each editor, opened on another row than the caption's, names its own row.
            const int other = row == 1 ? 2 : 1;
            // The four columns reach all three editors: the text box for the frequency and the
            // name, the tone box for the decode tone and the list box for the step.
            for (int col : {int(ColRxFreq), int(ColRxTone), int(ColStep), int(ColName)}) {
                // Puts the caption back on the starting row each time round. Without it the
                // caption would still name the other row from the round before, and the check
                // after opening the next editor would prove nothing.
                list->setCurrentCell(row, ColName);
                list->cellEditing().open();
                list->CommitGridEdit();
                QCOMPARE(w.windowTitle(), shows(row));
                list->setCurrentCell(other, col);
                list->cellEditing().open();
                QVERIFY2(list->cellEditing().isOpen(), qPrintable(QString::number(col)));
                QCOMPARE(w.windowTitle(), shows(other));
                list->CommitGridEdit();
            }
        }
        plugins().channelList.reset();
    }

    void theOnlyChildWindowOfTheMainWindow()
    {
        FakeMainWindow host;
        setMainWindow(&host);
        channels::install();
        ChannelListApi &api = *plugins().channelList;
        api.showList();
        // The second call has to find the window already there; adding another would make two
        // child windows for one form.
        api.showList();
        QCOMPARE(host.area.subWindowList().size(), 1);
        QMdiSubWindow *sub = host.area.subWindowList().first();
        QCOMPARE(sub->widget(), channelListForm());
        QVERIFY(sub->isMaximized());
        QCOMPARE(sub->windowTitle(), QStringLiteral("Channel Information(CH. 0)"));
        // The child window has no close button, so the user cannot close the list past
        // closeList(), which writes it to the image.
        QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
        api.closeList();
        QVERIFY(!api.isLoaded());
        QTRY_COMPARE(host.area.subWindowList().size(), 0);
        // The host lives on this function's stack, so the global pointer to it has to be cleared
        // before the function returns.
        setMainWindow(nullptr);
        plugins().channelList.reset();
    }
};

// Supplies main() with the QApplication that the widgets need. The test class is declared in a
// source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(TestChannelList)
#include "test_channellist.moc"
