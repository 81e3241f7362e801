// The memory map: the cell rules on their own, the grid it loads, editing bytes with keys and the
// mouse, the walk, Esc, Cancel and OK, pasted text, and the two hidden gestures that open it.
#include "channels/channellist.h"
#include "channels/frmchannel.h"
#include "channels/frmmemorymap.h"
#include "channels/hexcell.h"
#include "channels/install.h"
#include "fixture.h"

#include "core/globals.h"
#include "mainwindow/mdiform1.h"
#include "forms/modal.h"
#include "support/scripted.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace zq;

namespace {

// An image whose byte at address a is a * 7 + 3 (mod 256), so that every cell differs from its
// neighbours and a misplaced write shows.
Image patterned()
{
    Image image;
    for (int a = 0; a < Image::Size; ++a)
        image.at(a) = quint8(a * 7 + 3);
    return image;
}

GridCell cellOf(int address)
{
    return {address / 16 + 1, address % 16 + 1};
}

// The map opened over the patterned image, as a window of its own, active.
struct ShownMap {
    ShownMap() { map.show(); }
    bool active() { return QTest::qWaitForWindowActive(&map); }

    // Keys as the window system delivers them, to the focus widget; "\r" is Enter, "\x1b" Esc,
    // "\b" Backspace.
    void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(map.windowHandle(), c.toLatin1());
    }
    // On the grid at the address.
    void typeAt(int address, const QString &keys)
    {
        const GridCell at = cellOf(address);
        map.setCurrentCell(at.row, at.col);
        map.msgMemory->setFocus();
        type(keys);
    }
    void click(int address, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableWidget *grid = map.msgMemory;
        const GridCell at = cellOf(address);
        QTableWidgetItem *it = grid->item(qtRow(at.row), qtColumn(at.col));
        grid->scrollToItem(it);
        QTest::mouseClick(grid->viewport(), button, {}, grid->visualItemRect(it).center());
    }
    QString cell(int address) const
    {
        const GridCell at = cellOf(address);
        return map.cell(at.row, at.col);
    }
    int current() const
    {
        const GridCell at = map.currentCell();
        return (at.row - 1) * 16 + at.col - 1;
    }
    bool editing() { return map.cellEditing().isOpen(); }

    const Image before = RadioData = patterned();   // before the map loads it
    frmMemoryMap map;
};

// The image's bytes that differ from `before`, as "address=byte" in hexadecimal.
QStringList changes(const Image &before)
{
    QStringList out;
    for (int a = 0; a < Image::Size; ++a)
        if (RadioData.at(a) != before.at(a))
            out << QStringLiteral("%1=%2").arg(a, 4, 16, QLatin1Char('0')).arg(RadioData.at(a), 2, 16, QLatin1Char('0'));
    return out;
}

} // namespace

class TestMemoryMap : public QObject {
    Q_OBJECT
private slots:
    void init() { test::resetChannelState(); }
    void cleanup()
    {
        plugins().channelList.reset();
        plugins().dialogs.clear();
        plugins().modeless.clear();
    }

    // What an edit commits, and which byte a cell stands for; reading any character above "9"
    // as its code minus 55 would turn "1G" into 0x20, so such a cell stands for no byte.
    void cellRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("committed");   // over a cell that held "5A"
        QTest::addColumn<int>("byte");            // of the text as a cell; -1: none
        QTest::newRow("two digits") << "41" << "41" << 0x41;
        QTest::newRow("empty is FF") << "" << "FF" << -1;
        QTest::newRow("one digit, a leading 0") << "A" << "0A" << -1;
        QTest::newRow("lower case raised") << "c3" << "C3" << 0xC3;
        QTest::newRow("a letter beyond F") << "1G" << "5A" << -1;
        QTest::newRow("a blank") << " 7" << "5A" << -1;
        QTest::newRow("three digits") << "123" << "5A" << -1;
        QTest::newRow("a sign") << "-1" << "5A" << -1;
        QTest::newRow("a full-width digit") << QStringLiteral("\uFF11\uFF12") << "5A" << -1;
    }
    void cellRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, committed);
        QFETCH(int, byte);
        QCOMPARE(hexcell::committed(text, QStringLiteral("5A")), committed);
        const std::optional<quint8> b = hexcell::cellByte(text);
        QCOMPARE(b ? int(*b) : -1, byte);
    }

    void labels_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("addressLabel");
        QTest::addColumn<QString>("valueLabel");
        QTest::newRow("0x0005") << 0x0005 << 0x00 << "05" << "0";
        QTest::newRow("0x01AC") << 0x01AC << 0x7F << "1AC" << "127";
        QTest::newRow("0x0100") << 0x0100 << 0x0A << "100" << "10";
        QTest::newRow("the last byte") << 0x3FFF << 0xFF << "3FFF" << "255";
    }
    void labels()
    {
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, addressLabel);
        QFETCH(QString, valueLabel);
        RadioData.at(address) = quint8(value);
        frmMemoryMap map;
        const GridCell at = cellOf(address);
        map.setCurrentCell(at.row, at.col);
        QCOMPARE(map.lblAddr->text(), addressLabel);
        QCOMPARE(map.LblValue->text(), valueLabel);
    }

    void loadShowsEveryByte()
    {
        ShownMap s;
        QVERIFY(s.active());
        QTableWidget *grid = s.map.msgMemory;
        QCOMPARE(s.map.windowTitle(), QStringLiteral("Memory Map"));
        QCOMPARE(grid->rowCount(), 1024);
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("0"));
        QCOMPARE(grid->horizontalHeaderItem(15)->text(), QStringLiteral("F"));
        QCOMPARE(grid->verticalHeaderItem(0x1A)->text(), QStringLiteral("1A"));
        QCOMPARE(grid->verticalHeaderItem(1023)->text(), QStringLiteral("3FF"));
        for (int a = 0; a < Image::Size; ++a) {
            if (s.cell(a) != hexcell::byteText(s.before.at(a)))
                QFAIL(qPrintable(QStringLiteral("address %1 shows %2").arg(a, 0, 16).arg(s.cell(a))));
        }
        QCOMPARE(s.cell(0x0001), QStringLiteral("0A"));
        QCOMPARE(int(grid->item(5, 9)->textAlignment()), int(Qt::AlignCenter));
        QCOMPARE(s.current(), 0);
        QCOMPARE(s.map.lblAddr->text(), QStringLiteral("00"));
        QVERIFY(grid->hasFocus());
        QVERIFY(s.map.txtMemory->isHidden());
        // The header row and exactly 16 rows of bytes are in view, with every byte column.
        QCOMPARE(grid->viewport()->height(), 16 * grid->rowHeight(0));
        QVERIFY(grid->columnViewportPosition(15) + grid->columnWidth(15) <= grid->viewport()->width());
        QVERIFY(s.map.cmdOK->geometry().top() >= grid->geometry().bottom());
    }

    void editingWithKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("current");   // the address current afterwards
        QTest::newRow("4, 1, Enter") << "41\r" << "41" << 0x0101;
        QTest::newRow("a, Enter: a leading 0, upper case") << "a\r" << "0A" << 0x0101;
        QTest::newRow("Enter, emptied, Enter: FF") << "\r\b\b\r" << "FF" << 0x0101;
        QTest::newRow("a third digit is dropped") << "123\r" << "12" << 0x0101;
        QTest::newRow("Enter selects the text, a digit replaces it") << "\r7\r" << "07" << 0x0101;
        QTest::newRow("letters beyond F are dropped") << "\rgz!\r" << "03" << 0x0101;   // 0x100 * 7 + 3
        QTest::newRow("a letter beyond F opens nothing") << "g" << "03" << 0x0100;
        QTest::newRow("Esc in the editor restores the cell") << "4\x1b" << "03" << 0x0100;
    }
    void editingWithKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(int, current);
        ShownMap s;
        QVERIFY(s.active());
        s.typeAt(0x0100, keys);
        QVERIFY(!s.editing());
        QVERIFY(s.map.isVisible());
        QCOMPARE(s.cell(0x0100), cell);
        QCOMPARE(s.current(), current);
        QVERIFY(s.map.msgMemory->hasFocus());
    }

    // The keypad's separator key opens the editor as Enter does; the comma of the main keyboard
    // is no hexadecimal digit and opens nothing.
    void separatorKey_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("keypad separator") << int(Qt::KeypadModifier) << true;
        QTest::newRow("main keyboard comma") << int(Qt::NoModifier) << false;
    }
    void separatorKey()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        ShownMap s;
        QVERIFY(s.active());
        s.typeAt(0x0100, QString());
        QTest::keyClick(s.map.windowHandle(), Qt::Key_Comma, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.editing(), opens);
        QCOMPARE(s.cell(0x0100), QStringLiteral("03"));
    }

    // Two bytes edited, one of them the model-code mirror: OK writes exactly those and brings
    // nothing else up to date.
    void okWritesTheGridBack()
    {
        ShownMap s;
        QVERIFY(s.active());
        RadioDataBak = s.before;
        s.typeAt(0x0017, QStringLiteral("30\r"));
        s.click(0x2345);
        QCOMPARE(s.map.txtMemory->text(), s.cell(0x2345));
        s.type(QStringLiteral("c"));
        QCOMPARE(s.map.LblValue->text(), QString::number(s.before.at(0x2345)));
        QTest::mouseClick(s.map.cmdOK, Qt::LeftButton);   // takes the focus: the edit is committed
        QCOMPARE(s.map.result(), int(QDialog::Accepted));
        QCOMPARE(changes(s.before), (QStringList{QStringLiteral("0017=30"), QStringLiteral("2345=0c")}));
        QCOMPARE(int(ModelCode), 0x31);
        QVERIFY(RadioDataBak == s.before);
    }

    // OK from an open editor, by its mnemonic or by the program, commits the edit first.
    void okCommitsTheOpenEditor_data()
    {
        QTest::addColumn<bool>("mnemonic");
        QTest::newRow("Alt+O") << true;
        QTest::newRow("a click that takes no focus") << false;
    }
    void okCommitsTheOpenEditor()
    {
        QFETCH(bool, mnemonic);
        ShownMap s;
        QVERIFY(s.active());
        s.typeAt(0x0003, QStringLiteral("9"));
        QVERIFY(s.editing());
        if (mnemonic)
            QTest::keyClick(s.map.windowHandle(), Qt::Key_O, Qt::AltModifier);
        else
            s.map.cmdOK->click();
        QTRY_VERIFY(!s.map.isVisible());
        QCOMPARE(s.map.result(), int(QDialog::Accepted));
        QCOMPARE(changes(s.before), QStringList{QStringLiteral("0003=09")});
    }

    void theWalk_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("within a row") << 0x0005 << 0x0006;
        QTest::newRow("row 7F, column F, to row 80") << 0x07FF << 0x0800;
        QTest::newRow("the last byte stays") << 0x3FFF << 0x3FFF;
    }
    void theWalk()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        ShownMap s;
        QVERIFY(s.active());
        s.map.msgMemory->scrollToItem(s.map.msgMemory->item(qtRow(cellOf(from).row), 0), QAbstractItemView::PositionAtBottom);
        s.typeAt(from, QStringLiteral("5\r"));
        QCOMPARE(s.cell(from), QStringLiteral("05"));
        QCOMPARE(s.current(), to);
        QVERIFY(!s.editing());   // the next digit opens the editor on the new cell
        const GridCell at = cellOf(to);
        QTableWidget *grid = s.map.msgMemory;
        QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(qtRow(at.row), qtColumn(at.col)))));
        s.type(QStringLiteral("6"));
        QCOMPARE(s.map.cellEditing().openCell(), at);
    }

    // Enter's walk from each column of a row: on to the next column, from column F to column 0 of
    // the next row; from column F of the last row nowhere.
    void theWalkFromEveryColumn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("to");   // where Enter leads from columns 0 to F
        QTest::newRow("row 7F") << 0x7F
                                << QList<int>{0x07F1, 0x07F2, 0x07F3, 0x07F4, 0x07F5, 0x07F6, 0x07F7, 0x07F8,
                                              0x07F9, 0x07FA, 0x07FB, 0x07FC, 0x07FD, 0x07FE, 0x07FF, 0x0800};
        QTest::newRow("the last row") << 0x3FF
                                      << QList<int>{0x3FF1, 0x3FF2, 0x3FF3, 0x3FF4, 0x3FF5, 0x3FF6, 0x3FF7, 0x3FF8,
                                                    0x3FF9, 0x3FFA, 0x3FFB, 0x3FFC, 0x3FFD, 0x3FFE, 0x3FFF, 0x3FFF};
    }
    void theWalkFromEveryColumn()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, to);
        ShownMap s;
        QVERIFY(s.active());
        for (int col = 0; col < 16; ++col) {
            s.typeAt(row * 16 + col, QStringLiteral("5\r"));
            QCOMPARE(s.current(), to[col]);
        }
    }

    void scrollingCancelsTheEdit()
    {
        ShownMap s;
        QVERIFY(s.active());
        s.typeAt(0x0020, QStringLiteral("9"));
        QVERIFY(s.editing());
        QScrollBar *bar = s.map.msgMemory->verticalScrollBar();
        bar->setValue(bar->value() + 3);
        QVERIFY(!s.editing());
        QCOMPARE(s.cell(0x0020), hexcell::byteText(s.before.at(0x0020)));
        QVERIFY(s.map.isVisible());
        QVERIFY(s.map.msgMemory->hasFocus());
    }

    void closingWithoutOkWritesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc on the grid") << "esc";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Cancel with an editor open") << "cancel open";
        QTest::newRow("the close box") << "close";
    }
    void closingWithoutOkWritesNothing()
    {
        QFETCH(QString, how);
        ShownMap s;
        QVERIFY(s.active());
        s.typeAt(0x0010, QStringLiteral("41\r"));
        if (how == QLatin1String("cancel open"))
            s.type(QStringLiteral("7"));
        if (how == QLatin1String("esc"))
            s.type(QStringLiteral("\x1b"));
        else if (how == QLatin1String("close"))
            s.map.close();
        else
            QTest::mouseClick(s.map.cmdCancel, Qt::LeftButton);
        QVERIFY(!s.map.isVisible());
        QCOMPARE(s.map.result(), int(QDialog::Rejected));
        QVERIFY(RadioData == s.before);
    }

    // Pasted or dropped text passes the same check as typed keys: only hexadecimal digits, at
    // most two, go in; anything else leaves the editor as it was.
    void pastedText_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("editor");
        QTest::newRow("two digits") << "7f" << "7F";
        QTest::newRow("one digit") << "b" << "B";
        QTest::newRow("a letter beyond F") << "1G" << "";
        QTest::newRow("a blank") << " 7" << "";
        QTest::newRow("three digits") << "123" << "";
        QTest::newRow("a word") << "zz" << "";
    }
    void pastedText()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, editor);
        ShownMap s;
        QVERIFY(s.active());
        QApplication::clipboard()->setText(clipboard);
        s.typeAt(0x0040, QStringLiteral("\r\b\b"));   // the editor open and empty
        QCOMPARE(s.map.txtMemory->text(), QString());
        QTest::keyClick(s.map.windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(s.map.txtMemory->text(), editor);
        s.type(QStringLiteral("\r"));
        QTest::mouseClick(s.map.cmdOK, Qt::LeftButton);
        const QStringList expected{QStringLiteral("0040=") + (editor.isEmpty() ? QStringLiteral("ff") : hexcell::committed(editor, {}).toLower())};
        QCOMPARE(changes(s.before), expected);
    }

    // A cell that holds no byte, however it came there, leaves its byte of the image alone.
    void okSkipsACellThatHoldsNoByte()
    {
        ShownMap s;
        QVERIFY(s.active());
        s.map.setCell(1, 1, QStringLiteral("1G"));
        s.map.setCell(1, 2, QStringLiteral("ab"));
        QTest::mouseClick(s.map.cmdOK, Qt::LeftButton);
        QCOMPARE(changes(s.before), QStringList{QStringLiteral("0001=ab")});
    }

    // The main window's gesture shows the map modally, owned by the main window; the channel
    // list's shows it modelessly, and a second gesture of either kind brings that one forward
    // without loading it again. The modeless map's OK writes its copy over what changed meanwhile.
    void theGesturesOpenOneMap()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        channels::install();
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RadioData = patterned();
        const Image atOpening = RadioData;

        bool seen = false;
        QWidget *owner = nullptr;
        bool modal = false;
        test::onNextModal([&](QDialog *dialog) {
            auto *map = qobject_cast<frmMemoryMap *>(dialog);
            QVERIFY(map);
            QCOMPARE(frmMemoryMap::instance(), map);
            owner = map->parentWidget();
            modal = map->isModal();
            QTest::mouseClick(map->cmdCancel, Qt::LeftButton);
        }, &seen);
        QTest::mousePress(w.progressBar(), Qt::RightButton, all);
        QVERIFY(seen);
        QVERIFY(modal);
        QCOMPARE(owner, static_cast<QWidget *>(&w));
        QVERIFY(!frmMemoryMap::instance());

        frmChannel *list = channelListForm();
        QVERIFY(list);
        QTableWidget *grid = list->ChannelGrid;
        const QPoint onGrid = grid->visualItemRect(grid->item(2, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::RightButton, all, onGrid);
        QPointer<frmMemoryMap> map = frmMemoryMap::instance();
        QVERIFY(map);
        QVERIFY(map->isVisible());
        QVERIFY(!map->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(map->parentWidget(), static_cast<QWidget *>(&w));
        QVERIFY(QTest::qWaitForWindowActive(map));
        QTest::keyClicks(map->msgMemory, QStringLiteral("4"));
        QTest::keyClick(map->txtMemory, Qt::Key_Return);
        QCOMPARE(map->cell(1, 1), QStringLiteral("04"));

        // The main window goes on working meanwhile.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RadioData.fill(0x00);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, all, onGrid);
        QCOMPARE(frmMemoryMap::instance(), map.data());
        QVERIFY(QTest::qWaitForWindowActive(map));
        QCOMPARE(map->cell(1, 1), QStringLiteral("04"));   // not loaded again

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mousePress(w.progressBar(), Qt::RightButton, all);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(frmMemoryMap::instance(), map.data());
        QVERIFY(QTest::qWaitForWindowActive(map));

        QTest::mouseClick(map->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(!map);   // released once closed
        QVERIFY(!frmMemoryMap::instance());
        Image expected = atOpening;
        expected.at(0) = 0x04;
        QVERIFY(RadioData == expected);
    }
};

QTEST_MAIN(TestMemoryMap)
#include "test_memorymap.moc"
