// Editing the channel list in place with mouse and keys: which editor opens over which cell, the
// key filters, the Enter walk, Esc, every commit of an open editor, the ">>" column, the caption
// and the memory-map gesture.
#include "channels/channellist.h"
#include "channels/frmchannel.h"
#include "channels/install.h"
#include "channels/listcolours.h"
#include "fixture.h"

#include "core/bands.h"
#include "core/globals.h"
#include "core/regions.h"
#include "forms/colours.h"
#include "forms/gridedit.h"
#include "mainwindow/mdiform1.h"
#include "support/listitems.h"
#include "support/scripted.h"
#include "support/tonelist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace zq;

namespace {

// Drives the channel list with simulated clicks, keys, pastes and palette changes, then checks the
// grid texts, the open editor and the global image. A test typically sets the globals and plug-in
// handlers it needs, builds a ShownList, waits until that window is active and only then sends
// input, because focus depends on activation. init() and cleanup() keep the shared global state
// from leaking between tests. The colour helpers return lists of failures, so an empty list is a
// pass and a failed comparison shows what was found.
constexpr int Programmed = 3;      // a channel with every cell filled
constexpr int NoTransmit = 4;      // a channel without transmit frequency and encode tone
constexpr int Empty = 6;           // an empty row

// The list as a window of its own, active, with rows Programmed and NoTransmit filled.
struct ShownList {
    // The member list is constructed before this body runs, so globals that the list reads while
    // being built have to be set before a ShownList is declared.
    ShownList()
    {
        list.setRowTexts(Programmed, newChannelTexts(QStringLiteral("435.00000"), QStringLiteral("435.00000")));
        ChannelRowTexts t = newChannelTexts(QStringLiteral("436.00000"), QString());
        // With the transmit frequency already empty, this leaves the row without an encode tone as
        // well. The Enter walk relies on that: from the decode tone it goes from column 7 straight
        // to 9.
        t[ColTxTone].clear();
        list.setRowTexts(NoTransmit, t);
        list.show();
    }
    // Returns false when the window is not activated within the time limit. Tests wrap it in
    // QVERIFY, since key and focus checks mean nothing in an inactive window.
    bool active() { return QTest::qWaitForWindowActive(&list); }

    void click(int row, int col, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTableWidget *grid = list.ChannelGrid;
        QTableWidgetItem *it = grid->item(qtRow(row), qtColumn(col));
        // Scrolls first, because the click below goes to a point in the viewport and a cell out of
        // sight would have its centre outside it.
        grid->scrollToItem(it);
        // The click goes to the viewport, which is the widget that receives a table's mouse
        // events, and visualItemRect is given in the viewport's coordinates.
        QTest::mouseClick(grid->viewport(), button, mods, grid->visualItemRect(it).center());
    }
    // On the grid at (row, col); "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    void typeOn(int row, int col, const QString &keys)
    {
        list.setCurrentCell(row, col);
        // Moving the focus to the grid makes the first key a grid key, which may open an editor.
        // The keys after it go wherever the focus is by then, so one string can open, fill and
        // commit an editor.
        list.ChannelGrid->setFocus();
        type(keys);
    }
    // As the window system delivers keys: to the focus widget, or to a dropped-down list.
    void type(const QString &keys)
    {
        // Keys are sent one at a time, each handled before the next, so a key can move the focus
        // for those that follow. The conversion to Latin-1 limits the strings to that character
        // set.
        for (QChar c : keys)
            QTest::keyClick(list.windowHandle(), c.toLatin1());
    }
    QWidget *editor() { return list.cellEditing().openEditor(); }
    // An empty name stands for a closed editor, so tests can compare the open and the closed state
    // in the same way.
    QString editorName() { return editor() ? editor()->objectName() : QString(); }
    QString editorText() { return KeyFilter::textOf(editor()); }

    frmChannel list;
};

// A desktop palette with fixed colours, whatever the machine's own.
QPalette desktopPalette(QColor window, QColor windowText, QColor base, QColor text, QColor button)
{
    // The constructor derives the remaining roles from these two colours, and the calls below
    // replace the ones that matter here. setColor without a colour group sets active, inactive and
    // disabled alike.
    QPalette p(button, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Base, base);
    // The same as Base, so any banding that unreadableCells finds has to come from the list's own
    // colours and not from the palette's alternate rows.
    p.setColor(QPalette::AlternateBase, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, windowText);
    return p;
}
// Serves both as the light test case and as what cleanup() puts back after a test has changed the
// application's palette.
QPalette lightPalette() { return QApplication::style()->standardPalette(); }
QPalette darkerPalette()   // qt6ct's "darker" scheme
{
    return desktopPalette(QColor(0x222020), Qt::white, QColor(0x3D3D3D), Qt::white, QColor(0x424245));
}
QPalette breezeDarkPalette()   // KDE's Breeze Dark: window, window text, view, view text, button
{
    return desktopPalette(QColor(0x202326), QColor(0xFCFCFC), QColor(0x141618), QColor(0xFCFCFC), QColor(0x292C30));
}

bool isLight(const QColor &c)
{
    // A ground counts as light when black stands out from it more than white does; a tie counts as
    // dark.
    return contrastRatio(c, Qt::black) > contrastRatio(c, Qt::white);
}

// What a cell is drawn on: its band, or the grid's base.
QColor cellGround(const QTableWidget *grid, int row, int col)
{
    const QTableWidgetItem *it = grid->item(qtRow(row), qtColumn(col));
    // An item without a brush lets the grid's base show through. The colour of such a brush is
    // black by default, so it must not be taken for the ground.
    return it->background().style() == Qt::NoBrush ? grid->palette().color(QPalette::Base) : it->background().color();
}

// Every text of the list, with what it is drawn in and on, that reads at less than 4.5:1; under a
// dark palette also every light ground and a band that cannot be told from the plain rows.
QStringList unreadableCells(const frmChannel &list, bool dark)
{
    QStringList found;
    const QTableWidget *grid = list.ChannelGrid;
    // One call can add two entries, one for a text that does not read and one for a light ground,
    // so the list may be longer than the number of cells at fault.
    const auto check = [&](const QString &what, const QColor &text, const QColor &ground) {
        if (contrastRatio(text, ground) < ReadableContrast)
            found << QStringLiteral("%1: %2 on %3").arg(what, text.name(), ground.name());
        if (dark && isLight(ground))
            found << QStringLiteral("%1: light ground %2").arg(what, ground.name());
    };
    const QPalette header = grid->horizontalHeader()->palette();
    // A header text has to read on both of these colours, the button role as well as the window
    // role.
    const QColor headerGrounds[] = {header.color(QPalette::Button), header.color(QPalette::Window)};
    for (const QColor &ground : headerGrounds) {
        for (int c = 1; c <= 10; ++c)
            check(QStringLiteral("header %1").arg(c), grid->horizontalHeaderItem(qtColumn(c))->foreground().color(), ground);
        check(QStringLiteral("corner"), cornerTextColour(grid), ground);
    }
    const QColor base = grid->palette().color(QPalette::Base);
    // A sample of the rows: the first four include the banded row 2, the filled row 3 and row 4
    // without transmit data, and the last four are the end of the list.
    for (int r : {1, 2, 3, 4, 200, 201, 202, 203}) {
        for (const QColor &ground : headerGrounds)
            check(QStringLiteral("row number %1").arg(r), grid->verticalHeaderItem(qtRow(r))->foreground().color(), ground);
        for (int c = 1; c <= 10; ++c) {
            const QTableWidgetItem *it = grid->item(qtRow(r), qtColumn(c));
            // As with the ground, an item without a foreground brush is drawn in the palette's
            // text colour, and its brush must not be asked for one.
            const QColor text = it->foreground().style() == Qt::NoBrush ? grid->palette().color(QPalette::Text) : it->foreground().color();
            check(QStringLiteral("cell %1,%2").arg(r).arg(c), text, cellGround(grid, r, c));
        }
    }
    const QColor band = grid->item(qtRow(2), qtColumn(1))->background().color();
    // Two equal colours have a ratio of 1, so 1.1 asks only that the band can be told from the
    // plain rows, not for strong contrast.
    if (dark && contrastRatio(band, base) < 1.1)
        found << QStringLiteral("band %1 on base %2").arg(band.name(), base.name());
    return found;
}

// The open editor's ground differs from its cell's, or is light under a dark palette, or its text
// (as a box or a button draws it) reads at less than 4.5:1 on it.
QStringList unreadableEditor(const frmChannel &list, const QWidget *editor, int row, int col, bool dark)
{
    QStringList found;
    const QColor cell = cellGround(list.ChannelGrid, row, col);
    // The editor must not be null here. The callers compare editorName() first, which ends the
    // test when no editor is open.
    const QPalette p = editor->palette();
    const QString name = QStringLiteral("%1 on row %2").arg(editor->objectName()).arg(row);
    // The ground has to match the cell exactly, so that an opened editor does not stand out from
    // its row's band.
    if (p.color(QPalette::Base) != cell || (dark && isLight(p.color(QPalette::Base))))
        found << QStringLiteral("%1: ground %2, its cell %3").arg(name, p.color(QPalette::Base).name(), cell.name());
    // Both pairs of roles are checked on whichever editor is passed, so a text box is also held to
    // the button colours and a list to the box colours.
    for (auto [text, ground] : {std::pair{QPalette::Text, QPalette::Base}, std::pair{QPalette::ButtonText, QPalette::Button}})
        if (contrastRatio(p.color(text), p.color(ground)) < ReadableContrast)
            found << QStringLiteral("%1: %2 on %3").arg(name, p.color(text).name(), p.color(ground).name());
    return found;
}

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around every single row, so rows do not inherit
// each other's state.
class TestChannelEditing : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::resetChannelState();
        // A set bit in this map marks a channel as empty, so no row starts out programmed.
        // enterCommitsWhatWasTyped relies on it when it expects the bit of its row to be cleared
        // by a typed frequency.
        RadioData.fill(addr::EmptyChannelMap, 0x100, 0xFF);
    }
    void cleanup()
    {
        // The handlers that tests insert capture local variables by reference. They have to go
        // before the next test, or a later call would write to variables that no longer exist.
        // cleanup() also runs after a failed check has left the test early.
        plugins().dialogs.clear();
        plugins().modeless.clear();
        QApplication::setPalette(lightPalette());
    }

    void aClickOnAnEmptyRowOpensItsReceiveEditor_data()
    {
        QTest::addColumn<int>("column");
        // One column of each kind: a frequency, the name, a plain list, a tone and the ">>"
        // column. On an empty row all of them have to lead to column 1.
        for (int col : {1, 3, 5, 8, 10})
            QTest::addRow("column %d", col) << col;
    }
    void aClickOnAnEmptyRowOpensItsReceiveEditor()
    {
        QFETCH(int, column);
        bool dialog = false;
        plugins().dialogs.insert(QStringLiteral("frmEdit"), [&](QWidget *) { dialog = true; });
        ShownList s;
        QVERIFY(s.active());
        s.click(Empty, column);
        QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));
        QCOMPARE(s.list.cellEditing().openCell(), (GridCell{Empty, ColRxFreq}));
        QCOMPARE(CurRow, Empty);
        QCOMPARE(CurCol, int(ColRxFreq));
        QCOMPARE(s.list.TxtChannel->maxLength(), 9);
        QVERIFY(s.list.TxtChannel->hasFocus());
        // An opening of the dialog that was only queued by the click would show up once events
        // run, so they are processed before the flag is checked. This matters for column 10, which
        // opens frmEdit on a programmed row.
        QApplication::processEvents();
        QVERIFY(!dialog);
    }

    // The encode tone of a row without transmit frequency opens that frequency's editor.
    void theEncodeToneOfARowWithoutTransmitFrequency()
    {
        ShownList s;
        QVERIFY(s.active());
        s.click(NoTransmit, ColTxTone);
        QCOMPARE(s.list.cellEditing().openCell(), (GridCell{NoTransmit, ColTxFreq}));
        // Closes the editor so that Enter below starts from the grid again. Committing the
        // untouched empty entry has to leave the transmit frequency empty, or the encode tone
        // would no longer lead back to it.
        s.list.CommitGridEdit();
        s.typeOn(NoTransmit, ColTxTone, QStringLiteral("\r"));
        QCOMPARE(s.list.cellEditing().openCell(), (GridCell{NoTransmit, ColTxFreq}));
        QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));
    }

    void keysOnTheGrid_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("editor");   // empty: none opens
        QTest::addColumn<QString>("text");
        // The column whose editor is expected, which differs from the column typed on for an empty
        // row. It is 0 where none opens, and the test returns before using it.
        QTest::addColumn<int>("openColumn");
        QTest::newRow("receive: a digit replaces the text") << Programmed << 1 << "1" << "TxtChannel" << "1" << 1;
        QTest::newRow("receive: a point") << Programmed << 1 << "." << "TxtChannel" << "." << 1;
        QTest::newRow("receive: a letter does nothing") << Programmed << 1 << "a" << "" << "" << 0;
        QTest::newRow("receive: a comma does nothing") << Programmed << 1 << "," << "" << "" << 0;
        QTest::newRow("transmit: a digit") << Programmed << 2 << "5" << "TxtChannel" << "5" << 2;
        QTest::newRow("name: a letter replaces the text") << Programmed << 3 << "x" << "TxtChannel" << "x" << 3;
        QTest::newRow("name: a blank") << Programmed << 3 << " " << "TxtChannel" << " " << 3;
        QTest::newRow("name: Enter keeps the text") << Programmed << 3 << "\r" << "TxtChannel" << "Base" << 3;
        QTest::newRow("step: a digit does nothing") << Programmed << 4 << "5" << "" << "" << 0;
        QTest::newRow("step: Enter opens the list") << Programmed << 4 << "\r" << "CboChannel_1" << "5K" << 4;
        QTest::newRow("power: Enter") << Programmed << 6 << "\r" << "CboChannel_1" << "High" << 6;
        QTest::newRow("decode tone: a digit does nothing") << Programmed << 7 << "1" << "" << "" << 0;
        QTest::newRow("decode tone: Enter opens the tone editor") << Programmed << 7 << "\r" << "CboChannel_0" << "None" << 7;
        QTest::newRow("an empty tone cell opens nothing") << NoTransmit << 7 << "\r" << "" << "" << 0;
        QTest::newRow("signalling: Enter") << Programmed << 9 << "\r" << "CboChannel_1" << "Off" << 9;
        // The digit typed on column 5 of the empty row opens column 1 and is kept as the first
        // character there.
        QTest::newRow("empty row: a digit starts the receive frequency") << Empty << 5 << "4" << "TxtChannel" << "4" << 1;
        QTest::newRow("empty row: a letter only moves there") << Empty << 5 << "q" << "" << "" << 0;
    }
    void keysOnTheGrid()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, key);
        QFETCH(QString, editor);
        QFETCH(QString, text);
        QFETCH(int, openColumn);
        ShownList s;
        QVERIFY(s.active());
        if (row == NoTransmit)   // a stored decode tone of type 3 shows empty
            s.list.setCell(row, ColRxTone, QString());
        if (column == ColName)   // a name for the key to keep or replace
            s.list.setCell(row, ColName, QStringLiteral("Base"));
        s.typeOn(row, column, key);
        QCOMPARE(s.editorName(), editor);
        if (editor.isEmpty()) {
            // Even a refused key moves the current cell on an empty row: "q" on column 5 ends at
            // column 1. On a filled row it stays, so "5" on the step column leaves it at 4.
            QCOMPARE(s.list.currentColumn(), row == Empty ? int(ColRxFreq) : column);
            return;
        }
        QCOMPARE(s.list.cellEditing().openCell(), (GridCell{row, openColumn}));
        QCOMPARE(s.editorText(), text.isEmpty() ? s.list.cell(row, openColumn) : text);
        // The key that opened the editor is already its first character, so the cursor has to
        // stand behind it for the next key to be appended. Enter is left out because it selects
        // the text instead.
        if (editor == QLatin1String("TxtChannel") && key != QLatin1String("\r"))
            QCOMPARE(s.list.TxtChannel->cursorPosition(), 1);
    }

    void keysInTheTextEditor_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Of "4a3-5.,6 x" the letters, the minus and the blank are dropped. The comma passes here,
        // although on the grid a comma does not open the editor.
        QTest::newRow("receive takes digits, point and comma") << 1 << "4a3-5.,6 x" << "435.,6";
        // Ten digits are typed and the tenth is refused, which matches the maximum length of nine
        // set on the receive editor.
        QTest::newRow("receive holds nine characters") << 1 << "4350000001" << "435000000";
        QTest::newRow("Backspace passes") << 1 << "435\b" << "43";
        QTest::newRow("name takes printable characters") << 3 << "A b~" << "A b~";
        QTest::newRow("name holds seven characters") << 3 << "Channel1" << "Channel";
    }
    void keysInTheTextEditor()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(Programmed, column, QStringLiteral("\r"));   // the whole text selected
        // The first key replaces the selected text. Without the selection nothing could be added
        // on a frequency cell, as "435.00000" already has nine characters.
        s.type(keys);
        QCOMPARE(s.list.TxtChannel->text(), text);
    }

    void enterWalksWithoutOpeningTheNextEditor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("next");
        QTest::newRow("receive to transmit") << Programmed << 1 << 2;
        QTest::newRow("transmit to name") << Programmed << 2 << 3;
        QTest::newRow("name to step") << Programmed << 3 << 4;
        QTest::newRow("step to spacing") << Programmed << 4 << 5;
        QTest::newRow("decode to encode tone") << Programmed << 7 << 8;
        // The encode tone of this row is empty, so the walk skips column 8 and goes from 7 to 9.
        QTest::newRow("decode tone past an empty encode tone") << NoTransmit << 7 << 9;
        QTest::newRow("encode tone to signalling") << Programmed << 8 << 9;
        QTest::newRow("signalling to >>") << Programmed << 9 << 10;
    }
    void enterWalksWithoutOpeningTheNextEditor()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, next);
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(row, column, QStringLiteral("\r"));
        QVERIFY(s.editor());
        const QString before = s.list.cell(row, column);
        // This second Enter commits an editor in which nothing was typed. It must close, give the
        // focus back to the grid and move only the current cell, with CurCol following and the
        // text unchanged.
        s.type(QStringLiteral("\r"));
        QVERIFY(!s.list.cellEditing().isOpen());
        QVERIFY(s.list.ChannelGrid->hasFocus());
        QCOMPARE(s.list.currentColumn(), next);
        QCOMPARE(s.list.currentRow(), row);
        QCOMPARE(CurCol, next);
        QCOMPARE(s.list.cell(row, column), before);
    }

    void enterCommitsWhatWasTyped()
    {
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(Empty, ColRxFreq, QStringLiteral("446.0075\r"));
        // The typed 446.0075 is stored as 446.00625, which is 71361 steps of 6.25 kHz. The one
        // entry fills the whole row as a new channel, with the transmit frequency equal to the
        // receive frequency.
        QCOMPARE(s.list.rowTexts(Empty), newChannelTexts(QStringLiteral("446.00625"), QStringLiteral("446.00625")));
        QVERIFY(!channelEmptyBit(RadioData, Empty));
        QCOMPARE(s.list.currentColumn(), int(ColTxFreq));
        // The first Enter opens the editor with its text selected, Backspace empties it and the
        // second Enter commits. The walk goes on to the name column although the entry was not
        // taken.
        s.type(QStringLiteral("\r\b\r"));   // an emptied transmit entry keeps the old text
        QCOMPARE(s.list.cell(Empty, ColTxFreq), QStringLiteral("446.00625"));
        // No editor is open at this point, so the H both opens the name editor and becomes its
        // first character.
        s.type(QStringLiteral("Home\r"));
        QCOMPARE(s.list.cell(Empty, ColName), QStringLiteral("Home"));
        QCOMPARE(s.list.currentColumn(), int(ColStep));
    }

    // Entering and leaving a frequency editor without typing changes neither the cell nor the
    // record, band-top values off the raster included.
    void anUntouchedFrequencyStaysAsStored_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("byMouse");
        for (bool mouse : {false, true}) {
            const char *how = mouse ? "a click in and away" : "Enter twice";
            // 173.99750 MHz is 27839.6 steps of 6.25 kHz and 34799.5 steps of 5 kHz. Rounding an
            // untouched entry to either raster would change it, which is what these rows would
            // reveal.
            QTest::addRow("0x03 receive 173.99750, %s", how) << 0x03 << "173.99750" << "173.99750" << int(ColRxFreq) << mouse;
            QTest::addRow("0x03 transmit 173.99750, %s", how) << 0x03 << "173.99750" << "173.99750" << int(ColTxFreq) << mouse;
            QTest::addRow("0x02 transmit 145.99750, %s", how) << 0x02 << "150.00000" << "145.99750" << int(ColTxFreq) << mouse;
            QTest::addRow("0x02 receive 173.99750, %s", how) << 0x02 << "173.99750" << "145.99750" << int(ColRxFreq) << mouse;
        }
    }
    void anUntouchedFrequencyStaysAsStored()
    {
        QFETCH(int, code);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, column);
        QFETCH(bool, byMouse);
        ModelCode = quint8(code);
        SetBandLimits();
        constexpr int Row = 10;
        // The record has to be in the image before the ShownList is built, as the list shows what
        // is stored there. The bytes read back next are the reference for the comparison after
        // SaveData.
        writeChannelRow(RadioData, Row, newChannelTexts(rx, tx));
        const QByteArray stored = test::recordBytes(Row);
        test::ScriptedMessageBoxes boxes;
        ShownList s;
        QVERIFY(s.active());
        QCOMPARE(s.list.cell(Row, column), column == ColRxFreq ? rx : tx);
        if (byMouse) {
            s.click(Row, column);
            QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));
            // Clicking another cell of the same row takes the focus from the frequency editor,
            // which commits it just as the second Enter does in the other branch.
            s.click(Row, ColName);
        } else {
            s.typeOn(Row, column, QStringLiteral("\r\r"));
            QCOMPARE(s.list.currentColumn(), column + 1);
        }
        // Writes the texts back into the image, so the byte comparison below covers the way from
        // record to text and back, not only the cells.
        s.list.SaveData();
        QCOMPARE(s.list.cell(Row, ColRxFreq), rx);
        QCOMPARE(s.list.cell(Row, ColTxFreq), tx);
        QCOMPARE(test::recordBytes(Row), stored);
        // An untouched entry must not raise a frequency warning either, even when its value lies
        // at the edge of a band.
        QCOMPARE(boxes.shown.size(), 0);
    }

    // The editor is hidden before the entry is validated: a commit started again while the
    // transmit warning is shown finds nothing open.
    void theTransmitWarningCannotCommitTwice()
    {
        test::ScriptedMessageBoxes boxes;
        ShownList s;
        QVERIFY(s.active());
        // The handler runs while the warning is up, in the middle of the first commit. If the
        // editor still counted as open, this call would validate 999 again and show a second box,
        // so the count of 1 is the real check.
        boxes.onShow = [&](const MessageRequest &) { s.list.CommitGridEdit(); };
        s.typeOn(Programmed, ColTxFreq, QStringLiteral("999\r"));
        QCOMPARE(boxes.shown.size(), 1);
        // 999 lies above the band of model 0x31, so the entry is brought down to the band's top,
        // 489.99500, and the walk continues to the name.
        QCOMPARE(s.list.cell(Programmed, ColTxFreq), QStringLiteral("489.99500"));
        QCOMPARE(s.list.currentColumn(), int(ColName));
    }

    // Esc in the text editor puts the old text back and commits nothing.
    void escInTheTextEditor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::newRow("an emptied receive text deletes nothing") << Programmed << 1 << "\r\b\x1b";
        QTest::newRow("a receive text typed into an empty row creates nothing") << Empty << 1 << "446\x1b";
        // The 4 opens the editor and replaces the text, so Esc has to bring back the cell's text
        // and not the state just after opening.
        QTest::newRow("a transmit edit opened by a digit") << Programmed << 2 << "47\x1b";
    }
    void escInTheTextEditor()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, keys);
        ShownList s;
        QVERIFY(s.active());
        const ChannelRowTexts before = s.list.rowTexts(row);
        // A copy of the whole image, not just of one record, so that a write to any other place is
        // noticed as well.
        const Image image = RadioData;
        s.typeOn(row, column, keys);
        QVERIFY(!s.list.cellEditing().isOpen());
        QVERIFY(s.list.ChannelGrid->hasFocus());
        QCOMPARE(s.list.rowTexts(row), before);
        QVERIFY(RadioData == image);
    }

    void escInTheToneEditorKeepsItOpen()
    {
        ShownList s;
        QVERIFY(s.active());
        // Esc drops the typed 67 and puts "None" back, but the editor stays open. This differs
        // from the text editor, where Esc also closes it.
        s.typeOn(Programmed, ColRxTone, QStringLiteral("\r67\x1b"));
        QCOMPARE(s.editorName(), QStringLiteral("CboChannel_0"));
        QCOMPARE(s.editorText(), QStringLiteral("None"));
        QCOMPARE(s.list.cell(Programmed, ColRxTone), QStringLiteral("None"));
    }

    // The tone list opens on the cell's tone, whatever the editor showed before.
    void theToneListOpensOnTheCellsTone()
    {
        ShownList s;
        QVERIFY(s.active());
        s.list.setCell(NoTransmit, ColRxTone, QStringLiteral("D023N"));
        s.list.setCell(Programmed, ColRxTone, QStringLiteral("131.8"));
        // Opens the tone box on D023N first. The same CboChannel[0] is then used for row 3, where
        // a position left over from this cell would show up as the wrong current entry in the
        // list.
        s.typeOn(NoTransmit, ColRxTone, QStringLiteral("\r\x1b"));
        s.list.CommitGridEdit();
        s.typeOn(Programmed, ColRxTone, QStringLiteral("\r"));
        QComboBox *box = s.list.CboChannel[0];
        QCOMPARE(s.editor(), box);
        box->showPopup();
        QCOMPARE(box->view()->currentIndex().data().toString(), QStringLiteral("131.8"));
        box->hidePopup();
    }

    // Typing a tone drops the list down; the keys then go to the list and still pass the filter.
    void typingATone_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("committed");
        QTest::newRow("a CTCSS tone") << "100.0" << "100.0" << "100.0";
        QTest::newRow("a sixth character is refused") << "100.05" << "100.0" << "100.0";
        // "1" is accepted as the start of a number, after which D is refused. As 1 is no tone, the
        // commit falls back to the cell's text on entry, "None".
        QTest::newRow("D after a digit is refused; 1 is no tone") << "1D" << "1" << "None";
        QTest::newRow("a DCS code") << "D023N" << "D023N" << "D023N";
        QTest::newRow("lower case is taken as upper case") << "d023i" << "D023I" << "D023I";
        QTest::newRow("nothing after the polarity") << "D023N4N" << "D023N" << "D023N";
        // N needs three digits before it, so it is refused after D02. On commit the short code is
        // filled with a leading zero and given N: D02 becomes D002N.
        QTest::newRow("N after D and two digits is refused") << "D02N" << "D02" << "D002N";
        // The first point is refused because nothing stands before it, the last because four
        // characters already do. What is left, 1234, is no tone, so "None" stays.
        QTest::newRow("a point is refused first and after four characters") << ".1234." << "1234" << "None";
        QTest::newRow("a second point is refused") << "67..0" << "67.0" << "67.0";
        QTest::newRow("a short DCS code") << "D23" << "D23" << "D023N";
    }
    void typingATone()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, committed);
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(Programmed, ColRxTone, QStringLiteral("\r"));
        s.type(keys);
        QCOMPARE(s.editorText(), text);
        QVERIFY(s.list.CboChannel[0]->view()->isVisible());
        // The entry marked in the open list has to agree with what Enter will store, so that the
        // user sees the result beforehand. For "1234" that is "None".
        QCOMPARE(s.list.CboChannel[0]->view()->currentIndex().data().toString(), committed);   // what Enter stores
        QVERIFY(s.list.cellEditing().isOpen());   // the shown list took the focus: no commit
        s.type(QStringLiteral("\r"));
        QCOMPARE(s.list.cell(Programmed, ColRxTone), committed);   // a number that is no tone: the text on entry
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(s.list.currentColumn(), int(ColTxTone));
    }

    // Every list an editor offers, column by column, in both languages: a list's position is what
    // the record stores.
    void everyListEditor_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QStringList>("entries");
        const QStringList steps{"5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"};
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            const char *in = l ? "Chinese" : "English";
            // Builds one row for the current language. The column name and the language together
            // form the row's name, so a failure tells which list in which language is wrong.
            const auto row = [&](const char *name, int model, int col, const char *editor, const QStringList &entries) {
                QTest::addRow("%s, %s", name, in) << l << model << col << editor << entries;
            };
            // This model has 2.5K in front of the other steps, which moves each of them by one: 5K
            // is at position 1 here and at 0 for model 0x31.
            row("step, 136-174 MHz with 2.5 kHz", 0x05, ColStep, "CboChannel_1", QStringList{"2.5K"} + steps);
            row("step, 400-490 MHz", 0x31, ColStep, "CboChannel_1", steps);
            row("spacing", 0x31, ColSpacing, "CboChannel_1", {"25K", "20K", "12.5K"});
            row("power", 0x31, ColPower, "CboChannel_1", {t("High", "高"), t("Mid", "中"), t("Low", "低")});
            row("decode tone", 0x31, ColRxTone, "CboChannel_0", test::designedToneList(t("None", "无")));
            row("encode tone", 0x31, ColTxTone, "CboChannel_0", test::designedToneList(t("None", "无")));
            row("optional signalling", 0x31, ColSignal, "CboChannel_1", {t("Off", "无"), "DTMF", "2Tone", "5Tone"});
        }
    }
    void everyListEditor()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        QFETCH(int, col);
        QFETCH(QString, editor);
        QFETCH(QStringList, entries);
        // Language and model are set before the ShownList, so that the list is built and its
        // editors are filled under them.
        Language = quint8(language);
        ModelCode = quint8(model);
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(Programmed, col, QStringLiteral("\r"));
        QCOMPARE(s.editorName(), editor);
        // The name check above comes first. It ends the test when a different editor or none is
        // open, and so keeps the cast from being given something that is not a combo box.
        QCOMPARE(test::items(qobject_cast<QComboBox *>(s.editor())), entries);
    }

    void aListEditorWithoutAChoiceWritesTheEmptyText()
    {
        ShownList s;
        QVERIFY(s.active());
        // "None" is not among the four entries Off, DTMF, 2Tone and 5Tone, so the editor opens
        // with no entry chosen, index -1. Enter then writes the empty text instead of keeping the
        // old one.
        s.list.setCell(Programmed, ColSignal, QStringLiteral("None"));
        s.typeOn(Programmed, ColSignal, QStringLiteral("\r"));
        QCOMPARE(s.list.CboChannel[1]->count(), 4);
        QCOMPARE(s.list.CboChannel[1]->currentIndex(), -1);
        s.type(QStringLiteral("\r"));
        QCOMPARE(s.list.cell(Programmed, ColSignal), QString());
    }

    // Clicking elsewhere commits into the cell the editor was opened on before the click moves on.
    void leavingTheEditorCommitsIntoItsCell()
    {
        ShownList s;
        QVERIFY(s.active());
        s.click(Empty, ColRxFreq);
        s.type(QStringLiteral("435"));
        // The target row is empty too, so the click on its name opens its receive editor. The 435
        // must by then have gone to row 6, and not to the row clicked.
        s.click(Empty + 2, ColName);
        QCOMPARE(s.list.cell(Empty, ColRxFreq), QStringLiteral("435.00000"));
        QCOMPARE(s.list.cellEditing().openCell(), (GridCell{Empty + 2, ColRxFreq}));
    }

    void scrollingCommits()
    {
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(Programmed, ColName, QStringLiteral("Hi"));
        QScrollBar *bar = s.list.ChannelGrid->verticalScrollBar();
        // Row 3 lies near the top, so the bar can still move down by 5. setValue reports a change
        // only when the value really changes, and without one there would be nothing to commit on.
        bar->setValue(bar->value() + 5);
        QVERIFY(!s.list.cellEditing().isOpen());
        QCOMPARE(s.list.cell(Programmed, ColName), QStringLiteral("Hi"));
    }

    // Every command of the main window commits the open editor first.
    void aCommandCommitsTheOpenEditor()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        channels::install();
        {
            // The inner block destroys the main window before channelList is reset below.
            // cleanup() does not clear that entry, so this test has to do it.
            MDIForm1 w;
            frmChannel *list = channelListForm();
            QVERIFY(list);
            list->setRowTexts(2, newChannelTexts(QStringLiteral("435.00000"), QStringLiteral("435.00000")));
            list->setCurrentCell(2, ColName);
            // N without Shift gives a lower-case n, which opens the editor and is its first
            // character. The other four letters go straight to the text box and make "night".
            QTest::keyClick(list->ChannelGrid, Qt::Key_N);
            QCOMPARE(list->cellEditing().openEditor(), list->TxtChannel);
            QTest::keyClicks(list->TxtChannel, QStringLiteral("ight"));
            // The command opens no form, so a closed editor afterwards can only come from the
            // commit made ahead of the command.
            w.MainBar_ToolClick(QStringLiteral("miRadio Information"));   // a command with no form
            QVERIFY(!list->cellEditing().isOpen());
            QCOMPARE(list->cell(2, ColName), QStringLiteral("night"));
        }
        plugins().channelList.reset();
    }

    void theCaptionNamesTheEditedRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        // The caption counts channels from the row below: row 2 is channel 1. PA and VFO appear by
        // name, with two blanks in front.
        QTest::newRow("channel 1") << 2 << "Channel Information(CH. 1)";
        QTest::newRow("PA") << int(RowPA) << "Channel Information(CH.  PA)";
        QTest::newRow("VFO") << int(RowVFO) << "Channel Information(CH.  VFO)";
    }
    void theCaptionNamesTheEditedRow()
    {
        QFETCH(int, row);
        QFETCH(QString, caption);
        ShownList s;
        QVERIFY(s.active());
        // Before any editing the caption shows channel 0. It must change when an editor opens, and
        // no commit is needed for that.
        QCOMPARE(s.list.windowTitle(), QStringLiteral("Channel Information(CH. 0)"));
        s.typeOn(row, ColName, QStringLiteral("\r"));
        QCOMPARE(s.list.windowTitle(), caption);
    }

    void theEditorTakesItsRowsBand()
    {
        ShownList s;
        QVERIFY(s.active());
        // Row 2 carries the band colour and row 3 is plain. The two checks take a text box on one
        // and a tone box on the other, so a fixed editor colour would fail at least one of them.
        s.typeOn(2, ColRxFreq, QStringLiteral("\r"));
        QCOMPARE(s.list.TxtChannel->palette().color(QPalette::Base), QColor(0xFE, 0xFC, 0xF8));
        s.typeOn(Programmed, ColRxTone, QStringLiteral("\r"));
        QCOMPARE(s.list.CboChannel[0]->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // Under a light palette the list keeps its own colours; under a dark one it is dark, still
    // banded, and every text of it and of every editor reads on what it stands on.
    void everyTextReadsUnderThePalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << lightPalette() << false;
        QTest::newRow("qt6ct darker") << darkerPalette() << true;
        QTest::newRow("Breeze Dark") << breezeDarkPalette() << true;
    }
    void everyTextReadsUnderThePalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        // Set before the list is built, so this covers the colours chosen at construction.
        // aPaletteChangeRecoloursTheOpenList covers a change made while the list is open.
        QApplication::setPalette(palette);
        ShownList s;
        QVERIFY(s.active());
        QCOMPARE(unreadableCells(s.list, dark), QStringList());
        const struct { int row, col; const char *editor; } cells[] = {
            {1, ColRxFreq, "TxtChannel"}, {2, ColRxFreq, "TxtChannel"}, {Programmed, ColRxTone, "CboChannel_0"},
            {Programmed, ColStep, "CboChannel_1"}, {NoTransmit, ColPower, "CboChannel_1"},
        };
        for (const auto &c : cells) {
            s.typeOn(c.row, c.col, QStringLiteral("\r"));
            QCOMPARE(s.editorName(), QLatin1String(c.editor));
            QCOMPARE(unreadableEditor(s.list, s.editor(), c.row, c.col, dark), QStringList());
            // Closes the editor without committing, so the next cell starts from the grid and no
            // text is altered between the checks.
            s.list.cellEditing().cancel();
        }
    }

    // The header's texts read on every pixel of a header section's text place as the style paints
    // it, across (the header texts, the corner) and down (the row numbers), standing and current:
    // Fusion shades its sections well above the button colour. Under a light palette the list
    // keeps its own colours exactly.
    void theHeaderReadsOnWhatTheStylePaints_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << lightPalette() << false;
        QTest::newRow("Breeze Dark") << breezeDarkPalette() << true;
        QTest::newRow("qt6ct darker") << darkerPalette() << true;
    }
    void theHeaderReadsOnWhatTheStylePaints()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        // The test uses its own Fusion style, so the result does not depend on the style the
        // machine runs with. create() returns null for an unknown style name, hence the check that
        // follows.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        const ChannelListColours colours = channelListColours(palette, *fusion);
        // For the light palette the four colours are compared exactly and no pixels are examined.
        // The painting below runs for the dark palettes only.
        if (!dark) {
            QCOMPARE(colours.headerText, QColor(0x13, 0x3A, 0x95));
            QCOMPARE(colours.rowNumber, QColor(0, 0, 0xFF));
            QCOMPARE(colours.bandRow, QColor(0xFE, 0xFC, 0xF8));
            QCOMPARE(colours.plainRow, QColor(Qt::white));
            return;
        }
        QStringList unreadable;
        for (const Qt::Orientation across : {Qt::Horizontal, Qt::Vertical}) {
            // The two states stand for a header section at rest and for that of the current row or
            // column, which the style may shade differently.
            for (const QStyle::State state : {QStyle::State(QStyle::State_Raised), QStyle::State_Sunken | QStyle::State_On}) {
                // A section of the list's own size: a column's width, a row's height.
                QImage section(across == Qt::Horizontal ? QSize(90, 20) : QSize(40, 20), QImage::Format_RGB32);
                // A new QImage has undefined contents. Filling it first gives a known colour to
                // any pixel that the style leaves unpainted.
                section.fill(palette.color(QPalette::Button));
                QStyleOptionHeader option;
                option.rect = section.rect();
                option.palette = palette;
                option.orientation = across;
                option.state = QStyle::State_Enabled | state | (across == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
                QPainter painter(&section);
                fusion->drawControl(QStyle::CE_HeaderSection, &option, &painter);
                painter.end();
                const QColor text = across == Qt::Horizontal ? colours.headerText : colours.rowNumber;
                // Where the style draws a section's text.
                const QRect label = fusion->subElementRect(QStyle::SE_HeaderLabel, &option, nullptr);
                // An empty rectangle would let the loops below run zero times and pass without
                // testing anything, and one reaching beyond the section would read pixels outside
                // the image.
                QVERIFY(!label.isEmpty() && section.rect().contains(label));
                for (int y = label.top(); y <= label.bottom(); ++y) {
                    for (int x = label.left(); x <= label.right(); ++x) {
                        const QColor ground = section.pixelColor(x, y);
                        // At most five findings are kept. A section has up to 90 x 20 = 1800
                        // pixels, and a wrong colour could otherwise fill the message with
                        // hundreds of entries.
                        if (contrastRatio(text, ground) < ReadableContrast && unreadable.size() < 5)
                            unreadable << QStringLiteral("%1 on %2 at %3,%4 (%5:1)").arg(text.name(), ground.name()).arg(x).arg(y)
                                              .arg(contrastRatio(text, ground), 0, 'f', 2);
                    }
                }
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    // A desktop turning dark and light again while the list is open re-colours it and its open editor.
    void aPaletteChangeRecoloursTheOpenList()
    {
        ShownList s;
        QVERIFY(s.active());
        s.typeOn(2, ColRxFreq, QStringLiteral("\r"));
        QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));
        QApplication::setPalette(darkerPalette());
        // A top-level window takes the application's palette once the event loop runs.
        QTRY_COMPARE(s.list.palette().color(QPalette::Window), darkerPalette().color(QPalette::Window));
        // The change of palette must not commit or close the editor. Its colours are checked next,
        // together with those of the list around it.
        QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));   // still open, the typing goes on
        QCOMPARE(unreadableCells(s.list, true), QStringList());
        QCOMPARE(unreadableEditor(s.list, s.editor(), 2, ColRxFreq, true), QStringList());
        QApplication::setPalette(lightPalette());
        QTRY_COMPARE(s.list.palette().color(QPalette::Window), lightPalette().color(QPalette::Window));
        // Going back to light has to give the exact original colours. This shows that they are
        // worked out anew from the palette and not adjusted from the dark ones.
        QCOMPARE(s.list.ChannelGrid->item(qtRow(2), qtColumn(ColRxFreq))->background().color(), QColor(0xFE, 0xFC, 0xF8));
        QCOMPARE(s.list.TxtChannel->palette().color(QPalette::Base), QColor(0xFE, 0xFC, 0xF8));
        QCOMPARE(s.list.ChannelGrid->horizontalHeaderItem(0)->foreground().color(), QColor(0x13, 0x3A, 0x95));
        QCOMPARE(cornerTextColour(s.list.ChannelGrid), QColor(0x13, 0x3A, 0x95));
        QCOMPARE(s.list.ChannelGrid->verticalHeaderItem(0)->foreground().color(), QColor(0, 0, 0xFF));
    }

    // ">>" writes the list into the image and opens the channel edit dialog for its row.
    void theMoreColumnOpensTheChannelEditDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "\r";
        // Esc opens the dialog here just as a letter does: this column has no editor to leave, so
        // any of these keys counts as a request for the dialog.
        QTest::newRow("Esc") << "\x1b";
        QTest::newRow("a letter") << "x";
    }
    void theMoreColumnOpensTheChannelEditDialog()
    {
        QFETCH(QString, how);
        int openedFor = 0;
        QString savedName;
        plugins().dialogs.insert(QStringLiteral("frmEdit"), [&](QWidget *) {
            openedFor = CurRow;
            // Read at the moment the dialog opens, so the name can be there only if the list was
            // written into the image beforehand. Reading it after the test's input would not prove
            // that order.
            savedName = GetChannelName(RadioData, Programmed);
        });
        ShownList s;
        QVERIFY(s.active());
        s.list.setCell(Programmed, ColName, QStringLiteral("Base"));
        if (how == QLatin1String("click"))
            s.click(Programmed, ColMore);
        else
            s.typeOn(Programmed, ColMore, how);
        QVERIFY(!s.list.cellEditing().isOpen());
        // The dialog may open only after the click or key has been handled, so the check keeps
        // running events until the handler has been called.
        QTRY_COMPARE(openedFor, Programmed);
        // The record holds names of seven characters, so "Base" comes back with three blanks
        // added.
        QCOMPARE(savedName, QStringLiteral("Base   "));
    }

    // Ctrl+V pastes into the text editor what the column admits, as the context menu's Paste does.
    void aPasteIsHeldToTheColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("receive frequency") << int(ColRxFreq) << "435.1 MHz" << "435.1";
        QTest::newRow("transmit frequency") << int(ColTxFreq) << "f=436,2" << "436,2";
        // The accented letter and the tab are dropped while the blank stays. In the frequency rows
        // blanks go as well, and "436,2" keeps its comma.
        QTest::newRow("name") << int(ColName) << QString::fromUtf8("B\u00e9\t 1") << "B 1";
    }
    void aPasteIsHeldToTheColumn()
    {
        QFETCH(int, column);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        ShownList s;
        QVERIFY(s.active());
        QApplication::clipboard()->setText(clipboard);
        s.typeOn(Programmed, column, QStringLiteral("\r"));
        QCOMPARE(s.editorName(), QStringLiteral("TxtChannel"));
        // Sent to the window with the control character that Ctrl+V produces, because type()
        // cannot add a modifier. The whole text is selected after Enter, so the paste replaces it.
        QTest::sendKeyEvent(QTest::Click, s.list.windowHandle(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        QCOMPARE(s.editorText(), text);
        s.list.TxtChannel->selectAll();
        // This calls the box's own paste, without a key event. Expecting the same text shows that
        // the filter does not hang on the key; the selection keeps the second paste from being
        // added to the first.
        s.list.TxtChannel->paste();
        QCOMPARE(s.editorText(), text);
        // The clipboard belongs to the whole desktop session and outlives the test, so it is
        // emptied here.
        QApplication::clipboard()->clear();
    }

    void theMemoryMapGesture_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        const int all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("Shift, Ctrl and Alt") << all << true;
        // Each of the three rows takes away a single modifier, so a gesture that ignored one of
        // them would be found out by its own row.
        QTest::newRow("without Shift") << (all & ~int(Qt::ShiftModifier)) << false;
        QTest::newRow("without Ctrl") << (all & ~int(Qt::ControlModifier)) << false;
        QTest::newRow("without Alt") << (all & ~int(Qt::AltModifier)) << false;
    }
    void theMemoryMapGesture()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        QWidget *owner = nullptr;
        int shown = 0;
        plugins().modeless.insert(QStringLiteral("frmMemoryMap"), [&](QWidget *o) {
            owner = o;
            ++shown;
        });
        ShownList s;
        QVERIFY(s.active());
        s.click(Programmed, ColName, Qt::RightButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown, opens ? 1 : 0);
        if (opens)
            QCOMPARE(owner, &s.list);   // the main window when there is one
        // The right click must not start editing the name under the pointer, whether or not the
        // gesture is complete.
        QVERIFY(!s.list.cellEditing().isOpen());
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestChannelEditing)
#include "test_channelediting.moc"
