// The two-tone dialog: what a new image shows, OK, Cancel and the close box, the tone boxes'
// keys and validation, the format list enabling the tone boxes, the call list's editing with keys
// and the mouse, the other language, and the command that opens it.
#include "signalling/frm2tone.h"
#include "signalling/install.h"

#include "core/defaults.h"
#include "core/globals.h"
#include "core/regions.h"
#include "core/strings.h"
#include "forms/fakes.h"
#include "forms/modal.h"
#include "support/listitems.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace zq;

namespace {

// Takes its slice from a byte array made out of the whole image at the time of the call, so call
// it again after each write. mid() clips at the end, so a range running past the image gives a
// shorter result and the comparison fails instead of reading out of bounds.
QByteArray bytesAt(int address, int count)
{
    return RadioData.toByteArray().mid(address, count);
}

// A new image and the dialog over it, shown as a window of its own and active.
struct Shown {
    // With false the image is left as the test made it, or as an earlier dialog saved it, which is
    // how a reload is checked. The copy in before is taken after the reset and ahead of the
    // constructor, so a byte written while the dialog loads would count as a change too.
    explicit Shown(bool onNewImage = true)
    {
        if (onNewImage) {
            resetGlobals();
            InitDefaultData();
        }
        before = RadioData;
        dlg = std::make_unique<frm2Tone>();
        dlg->show();
    }
    // Wait for this before sending keys or checking the focus: a window that is not active has no
    // focus widget to receive them.
    bool active() { return QTest::qWaitForWindowActive(dlg.get()); }

    // Keys as the window system delivers them to the focus widget; "\r" is Enter, "\x1b" Esc,
    // "\b" Backspace, "\t" Tab.
    void type(const QString &keys)
    {
        // Keys go to the window, not to a fixed widget, so each one lands wherever the focus is by
        // then. In "1000\r" typed on the grid, the first digit opens the cell editor and the rest
        // go into it. A character outside Latin-1 turns into 0 here, so use the clipboard for
        // those.
        for (QChar c : keys)
            QTest::keyClick(dlg->windowHandle(), c.toLatin1());
    }
    void click(int row, int col)
    {
        // Callers count rows and columns from 1, as cell() does, and qtRow and qtColumn turn that
        // into the table's own indexes. Scrolling has to come first, because the item's rectangle
        // is relative to the viewport and a low row would otherwise lie outside the part that can
        // be clicked.
        QTableWidget *grid = dlg->MSHFlexGrid1;
        QTableWidgetItem *it = grid->item(qtRow(row), qtColumn(col));
        grid->scrollToItem(it);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(it).center());
    }
    // On the grid at the cell.
    void typeAt(int row, int col, const QString &keys)
    {
        // The cell is made current before the grid takes the focus, so the first key already acts
        // on the wanted cell. No editor is opened here: that is left to the keys.
        dlg->cellEditing().setCurrentCell({row, col});
        dlg->MSHFlexGrid1->setFocus();
        type(keys);
    }
    QStringList row(int r) const { return {dlg->cell(r, 1), dlg->cell(r, 2), dlg->cell(r, 3)}; }
    // One flag for each tone box, in the order A, B, C, D; format "A-B" therefore gives true,
    // true, false, false.
    QList<bool> enabledBoxes() const
    {
        QList<bool> on;
        for (QLineEdit *box : dlg->Text1)
            on << box->isEnabled();
        return on;
    }
    void ok() { QTest::mouseClick(dlg->CmdOK, Qt::LeftButton); }

    // The order of these members matters. The host writes to the log, so the log must be built
    // first, and since members are destroyed in reverse, the dialog goes away while host and log
    // still exist.
    QStringList log;
    test::FakeHost host{&log};
    Image before;
    std::unique_ptr<frm2Tone> dlg;
};

} // namespace

class TestFrm2Tone : public QObject {
    Q_OBJECT
private slots:
    // Language is a global that some tests set to 1. A failed comparison leaves its test at once,
    // before any reset at its end, so the next test must not rely on that reset.
    void init() { Language = 0; }

    void newImageShows()
    {
        Shown s;
        frm2Tone &d = *s.dlg;
        QCOMPARE(d.windowTitle(), QStringLiteral("2 Tone"));
        QCOMPARE(d.SSTab1->currentIndex(), 0);
        QCOMPARE(d.SSTab1->tabText(0), QStringLiteral("Enc"));
        QCOMPARE(d.SSTab1->tabText(1), QStringLiteral("Dec"));
        QCOMPARE(d.Label1[7]->text(), QStringLiteral("ATone Frequency"));
        // The counts follow from the ranges: 0.5 to 10.0 in tenths is 100 - 5 + 1 = 96 items, 0 to
        // 2000 in hundreds is 21, and 0.0 to 25.0 in tenths is 251. The last index checks below
        // pin the far end, for instance index 95 + 5 = 100 tenths, "10.0".
        const QList<int> counts{96, 96, 96, 21, 251, 15, 3};
        const QStringList shown{"0.5", "0.5", "1.0", "1000", "10.0", "A-B", "None"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(d.Combo1[i]->count(), counts[i]);
            QCOMPARE(d.Combo1[i]->currentText(), shown[i]);
        }
        QCOMPARE(d.Combo1[0]->itemText(95), QStringLiteral("10.0"));
        QCOMPARE(d.Combo1[3]->itemText(20), QStringLiteral("2000"));
        QCOMPARE(d.Combo1[5]->itemText(14), QStringLiteral("Long C"));
        QVERIFY(d.Check1->isChecked());
        QStringList tones;
        for (QLineEdit *box : d.Text1)
            tones << box->text();
        QCOMPARE(tones, (QStringList{"321.7", "928.1", "626.5", "2043.8"}));
        QCOMPARE(s.enabledBoxes(), (QList<bool>{true, true, false, false}));

        QCOMPARE(cornerText(d.MSHFlexGrid1), QStringLiteral("NO."));
        QCOMPARE(d.MSHFlexGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("1stTone Freq[Hz] "));
        // The table's index 31 is the dialog's row 32, and its label is 31: labels start from 0,
        // so row r holds entry r - 1. The stored addresses and map bits in the later tests use the
        // entry number.
        QCOMPARE(d.MSHFlexGrid1->verticalHeaderItem(31)->text(), QStringLiteral("31"));
        QCOMPARE(s.row(1), (QStringList{"321.7", "928.1", ""}));
        for (int r = 2; r <= 32; ++r)
            QCOMPARE(s.row(r), (QStringList{"", "", ""}));
        QVERIFY(d.Text2->isHidden());
    }

    // Every fixed list but the decode formats (held with their tones in test_twotone), item by
    // item in both languages: a list's position is its stored byte (the durations five above).
    void everyFixedList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QStringList>("expected");
        for (int l : {0, 1}) {
            const auto t = test::wordsIn(l);
            const auto list = [l](const char *name, int combo, const QStringList &expected) {
                QTest::addRow("%s, %s", name, l ? "Chinese" : "English") << l << combo << expected;
            };
            list("1st tone duration", 0, test::tenths(5, 100));
            list("2nd tone duration", 1, test::tenths(5, 100));
            list("long tone duration", 2, test::tenths(5, 100));
            list("gap time", 3, test::numbers(0, 2000, 100));   // the extent every item reloads as itself
            list("auto reset time", 4, test::tenths(0, 250));
            list("decoding response", 6, {t("None", "无"), t("Beep Tone", "提示音"), t("Beep Tone & Respond", "提示音并回复")});
        }
    }
    void everyFixedList()
    {
        QFETCH(int, language);
        QFETCH(int, combo);
        QFETCH(QStringList, expected);
        resetGlobals();
        InitDefaultData();
        // Set after the globals are reset and before the dialog is built, so that the constructor
        // fills its lists in the language under test.
        Language = quint8(language);
        QStringList log;
        test::FakeHost host{&log};
        frm2Tone d;
        QCOMPARE(test::items(d.Combo1[combo]), expected);
    }

    void okOnNewImage()
    {
        Shown s;
        QVERIFY(s.active());
        s.ok();
        QVERIFY(!s.dlg->isVisible());
        QCOMPARE(bytesAt(addr::TwoToneSettings, 32), s.before.toByteArray().mid(addr::TwoToneSettings, 32));
        QCOMPARE(bytesAt(addr::TwoToneCallList, 4), QByteArray::fromHex("47078602"));
        // The map has one bit for each of the 32 entries, and a clear bit marks an entry in use.
        // FE is 11111110, so only entry 0 is filled.
        QCOMPARE(bytesAt(addr::TwoToneListMap, 4), QByteArray::fromHex("FEFFFFFF"));
        QCOMPARE(s.log, QStringList{"Item1"});
    }

    void cancelCloseBoxAndEscWriteNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Esc on the grid") << "esc";
    }
    void cancelCloseBoxAndEscWriteNothing()
    {
        QFETCH(QString, how);
        Shown s;
        QVERIFY(s.active());
        // Two edits of different kinds, a check box and a committed grid cell, make sure there is
        // something to lose. Without them an unchanged image would prove nothing.
        s.dlg->Check1->setChecked(false);
        // The Enter closes the editor and leaves the grid with the focus. This matters for the Esc
        // case, since Esc in an open editor only restores the cell and keeps the dialog up.
        s.typeAt(3, 1, "500\r");
        QVERIFY(s.dlg->isVisible());
        if (how == "cancel")
            QTest::mouseClick(s.dlg->CmdCannel, Qt::LeftButton);
        else if (how == "esc")
            s.type("\x1b");   // on the grid, no editor open
        else
            s.dlg->close();
        QVERIFY(!s.dlg->isVisible());
        QVERIFY(RadioData == s.before);
        QCOMPARE(s.log, QStringList{"Item1"});
    }

    void toneBoxKeysAndValidation_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above the range") << "5000" << "3116.0";
        QTest::newRow("below the range") << "100" << "288.0";
        QTest::newRow("emptied") << "" << "288.0";
        QTest::newRow("lone point") << "." << "288.0";
        QTest::newRow("second point") << "500.5.1" << "500.5";
        // Each refused character is dropped by itself and typing goes on, so "-4a 5b0c" leaves
        // 450, which is then written with one decimal.
        QTest::newRow("letters, blanks, minus dropped") << "-4a 5b0c" << "450.0";
        QTest::newRow("seventh character") << "1234.567" << "1234.5";
    }
    void toneBoxKeysAndValidation()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Shown s;
        QVERIFY(s.active());
        // The tone boxes are on the second tab, and a widget on a hidden page cannot take the
        // focus.
        s.dlg->SSTab1->setCurrentIndex(1);
        QLineEdit *box = s.dlg->Text1[0];
        box->setFocus();
        QTRY_VERIFY(box->selectedText() == box->text());   // got focus: the whole text selected
        // As the whole text is selected, a single Backspace empties the box, and the new keys
        // start from nothing. The six-character limit is checked before Enter, while the text is
        // still as typed.
        s.type(QStringLiteral("\b") + keys);
        QVERIFY(box->text().size() <= 6);
        s.type("\r");   // Enter moves on, and leaving validates
        QCOMPARE(QApplication::focusWidget(), s.dlg->Text1[1]);
        QCOMPARE(box->text(), shown);
    }

    void okValidatesTheFocusedBox()
    {
        Shown s;
        QVERIFY(s.active());
        s.dlg->SSTab1->setCurrentIndex(1);
        s.dlg->Text1[1]->setFocus();
        QTRY_COMPARE(s.dlg->Text1[1]->selectedText(), QStringLiteral("928.1"));
        s.type("\b");   // emptied, and OK pressed without the focus leaving: the divider must not divide by 0
        s.dlg->CmdOK->click();
        // The emptied box falls back to the lower limit, 288.0 Hz, held in tenths as 2880 =
        // 0x0B40. The frequency table stores it high byte first (0B 40), the settings block low
        // byte first (40 0B).
        QCOMPARE(bytesAt(addr::TwoToneFrequencies + 2, 2), QByteArray::fromHex("0B40"));
        QCOMPARE(bytesAt(addr::TwoToneSettings + 2, 2), QByteArray::fromHex("400B"));
        QCOMPARE(bytesAt(addr::TwoToneSettings + 6, 2), QByteArray::fromHex("1A41"));   // 48000000 / 2880 = 16666
    }

    void formatListEnablesBoxes()
    {
        Shown s;
        QVERIFY(s.active());
        s.dlg->SSTab1->setCurrentIndex(1);
        QComboBox *format = s.dlg->Combo1[5];
        format->setFocus();
        s.dlg->choose(format, 10);   // "D-B"
        QCOMPARE(s.enabledBoxes(), (QList<bool>{false, true, false, true}));
        // A real key press goes through the list's own handling, so the boxes must follow a user's
        // choice as well as the call to choose() above.
        QTest::keyClick(format, Qt::Key_Down);   // the user's choice: "D-C"
        QCOMPARE(format->currentText(), QStringLiteral("D-C"));
        QCOMPARE(s.enabledBoxes(), (QList<bool>{false, false, true, true}));
        s.type("\r");
        QCOMPARE(QApplication::focusWidget(), s.dlg->Combo1[6]);
        s.ok();
        // Four low-byte-first numbers, in the order of the format "D-C". 0x4FD6 = 20438 is D at
        // 2043.8 Hz and 0x1879 = 6265 is C at 626.5 Hz; then come their dividers, 48000000 / 20438
        // = 2348 = 0x092C and 48000000 / 6265 = 7661 = 0x1DED, both cut to whole numbers.
        QCOMPARE(bytesAt(addr::TwoToneSettings, 8), QByteArray::fromHex("D64F79182C09ED1D"));
    }

    void longFormatReloads()
    {
        {
            Shown s;
            QVERIFY(s.active());
            s.dlg->choose(s.dlg->Combo1[5], 13);
            s.ok();
        }
        // A long format has one tone, so the second frequency and its divider are both stored as 0
        // and nothing is divided for them. The first is 0x2441 = 9281 for B at 928.1 Hz, with
        // divider 48000000 / 9281 = 5171 = 0x1433.
        QCOMPARE(bytesAt(addr::TwoToneSettings, 8), QByteArray::fromHex("4124000033140000"));
        Shown again(false);
        QCOMPARE(again.dlg->Combo1[5]->currentText(), QStringLiteral("Long B"));
        QCOMPARE(again.enabledBoxes(), (QList<bool>{false, true, false, false}));
    }

    void enteringAnEntry()
    {
        Shown s;
        QVERIFY(s.active());
        // Entry 5 is empty: a click on its name starts at its first frequency.
        s.click(6, 3);
        QVERIFY(s.dlg->Text2->isVisible());
        QCOMPARE(s.dlg->cellEditing().openCell(), (GridCell{6, 1}));
        s.type("1000\r");
        QCOMPARE(s.dlg->cellEditing().currentCell(), (GridCell{6, 2}));
        QVERIFY(!s.dlg->Text2->isVisible());
        // On the grid the first Enter opens the cell and the second commits it, still empty. An
        // empty second frequency is allowed, and the walk goes on to the name.
        s.type("\r\r");   // open the second frequency, leave it empty
        QCOMPARE(s.dlg->cellEditing().currentCell(), (GridCell{6, 3}));
        s.type("ABCDEFGH\r");   // an eighth character cannot be typed
        QCOMPARE(s.dlg->cellEditing().currentCell(), (GridCell{7, 1}));
        QCOMPARE(s.row(6), (QStringList{"1000.0", "", "ABCDEFG"}));
        s.ok();
        // Entry 5 starts at 5 * 16 = 0x50. Low byte first, 0x0258 = 600 is 600000 / 1000 and
        // 0x2710 = 10000 is the frequency in tenths. The absent second frequency is FFFF in both
        // of its places, and the seven name characters follow.
        QCOMPARE(bytesAt(addr::TwoToneCallList + 0x50, 15), QByteArray::fromHex("5802FFFF1027FFFF41424344454647"));
        // DE is 11011110: bit 0 for the entry the new image already had and bit 5 for the one just
        // typed are clear.
        QCOMPARE(RadioData.at(addr::TwoToneListMap), quint8(0xDE));
    }

    void frequencyCells_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above the range") << "5000\r" << "3116.0";
        QTest::newRow("below the range") << "100\r" << "288.0";
        QTest::newRow("kept") << "289.5\r" << "289.5";
        QTest::newRow("seventh character") << "1234.567\r" << "1234.5";
        QTest::newRow("letters dropped") << "3a0b0\r" << "300.0";
        QTest::newRow("Esc restores") << "7\x1b" << "928.1";
    }
    void frequencyCells()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Shown s;
        QVERIFY(s.active());
        // The first key is sent alone so that the editor can be examined just after it opens: the
        // old 928.1 must be replaced by the digit, not extended by it.
        s.typeAt(1, 2, keys.left(1));
        QCOMPARE(s.dlg->Text2->text(), keys.left(1));   // a digit typed on the grid opens with it alone
        s.type(keys.mid(1));
        QVERIFY(!s.dlg->Text2->isVisible());
        QCOMPARE(s.dlg->cell(1, 2), shown);
        QCOMPARE(QApplication::focusWidget(), s.dlg->MSHFlexGrid1);
    }

    void clearingTheFirstFrequencyEmptiesTheEntry()
    {
        Shown s;
        QVERIFY(s.active());
        s.typeAt(1, 3, "N\r");
        QCOMPARE(s.row(1), (QStringList{"321.7", "928.1", "N"}));
        // Enter opens the cell with its old text, one Backspace removes all of it, and Enter
        // commits the empty cell. The second frequency and the name must then go too, as an entry
        // without a first frequency counts as unused.
        s.typeAt(1, 1, "\r\b\r");
        QCOMPARE(s.row(1), (QStringList{"", "", ""}));
        s.ok();
        QCOMPARE(RadioData.at(addr::TwoToneListMap), quint8(0xFF));
        // An emptied entry is stored as eight FF bytes for the frequencies and seven zero bytes
        // for the name, and its map bit is set again.
        QCOMPARE(bytesAt(addr::TwoToneCallList, 15), QByteArray(8, char(0xFF)) + QByteArray(7, char(0)));
    }

    void walkWrapsFromTheLastRow()
    {
        Shown s;
        QVERIFY(s.active());
        s.typeAt(32, 1, "400\r");
        s.type("\r\r");
        s.type("Z\r");
        QCOMPARE(s.dlg->cellEditing().currentCell(), (GridCell{1, 1}));
        QCOMPARE(s.row(32), (QStringList{"400.0", "", "Z"}));
    }

    void okCommitsAnOpenEdit()
    {
        Shown s;
        QVERIFY(s.active());
        s.typeAt(2, 1, "2000");
        QVERIFY(s.dlg->Text2->isVisible());
        s.dlg->CmdOK->click();   // takes no focus from the editor
        QVERIFY(!s.dlg->isVisible());
        // Entry 1 lies 0x10 into the list. 2000 Hz gives 600000 / 2000 = 300 = 0x012C and, in
        // tenths, 20000 = 0x4E20, so the text still in the editor did reach the image.
        QCOMPARE(bytesAt(addr::TwoToneCallList + 0x10, 8), QByteArray::fromHex("2C01FFFF204EFFFF"));
    }

    void pastedNameHeldToPrintableAscii()
    {
        Shown s;
        QVERIFY(s.active());
        s.typeAt(1, 3, "\r");
        QApplication::clipboard()->setText(QStringLiteral("a\tbé"));
        s.dlg->Text2->paste();
        QCOMPARE(s.dlg->Text2->text(), QStringLiteral("ab"));
        // The second paste goes in after "ab", so the limit of seven applies to the joined text:
        // only five of the eight new characters fit.
        QApplication::clipboard()->setText(QStringLiteral("cdefghij"));
        s.dlg->Text2->paste();
        QCOMPARE(s.dlg->Text2->text(), QStringLiteral("abcdefg"));
    }

    void otherLanguage()
    {
        resetGlobals();
        InitDefaultData();
        // The image is prepared here and Shown is told not to reset it, so the language is the
        // last thing set before the dialog reads it.
        Language = 1;
        Shown s(false);
        frm2Tone &d = *s.dlg;
        QCOMPARE(d.windowTitle(), QStringLiteral("2 Tone"));
        QCOMPARE(d.SSTab1->tabText(0), textIn(text::EncodeShort, 1));
        QCOMPARE(d.Label1[0]->text(), textIn(text::FirstToneDuration, 1));
        QCOMPARE(d.Label1[10]->text(), QStringLiteral("D") + textIn(text::ToneFrequency, 1));
        QCOMPARE(d.Check1->text(), textIn(text::SideTone, 1));
        QCOMPARE(d.Combo1[6]->itemText(2), textIn(text::BeepToneAndRespond, 1));
        QCOMPARE(d.Combo1[5]->itemText(12), QStringLiteral("Long A"));
        QCOMPARE(cornerText(d.MSHFlexGrid1), textIn(text::Number, 1));
        QCOMPARE(d.MSHFlexGrid1->horizontalHeaderItem(2)->text(), textIn(text::Name, 1));
        QCOMPARE(d.CmdCannel->text(), textIn(text::Cancel, 1));
        Language = 0;
    }

    void openedByItsCommand()
    {
        test::clearPlugins();
        signalling::install();
        resetGlobals();
        InitDefaultData();
        bool seen = false;
        QString caption;
        // This must be registered before the command runs, because the modal dialog holds
        // runDialog until it is closed. The callback closes it; without that the test would hang.
        test::onNextModal([&caption](QDialog *dialog) {
            caption = dialog->windowTitle();
            dialog->reject();
        }, &seen);
        // The result is true although the dialog was rejected, so it does not report whether the
        // user accepted.
        QVERIFY(runDialog(QStringLiteral("frm2Tone"), nullptr));
        QVERIFY(seen);
        QCOMPARE(caption, QStringLiteral("2 Tone"));
        test::clearPlugins();
    }
};

QTEST_MAIN(TestFrm2Tone)
#include "test_frm2tone.moc"
