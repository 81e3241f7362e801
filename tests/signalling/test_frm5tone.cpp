// The five-tone dialog offscreen: its load, its special-call list's headers, the snapshot road of
// OK, Cancel and the close box, the own-ID check and the rewrite of the BOT and EOT codes, the
// information-code groups switched and saved, the option rule's byte, the key filters with typed
// and pasted text, the tone card, and the dialog opened by its command and its tree node.
#include "fivetonefixture.h"

#include "core/regions.h"
#include "core/strings.h"
#include "mainwindow/frmtreeview.h"
#include "forms/gridedit.h"
#include "mainwindow/mdiform1.h"
#include "forms/twips.h"
#include "signalling/frm5tone.h"
#include "signalling/install.h"
#include "signalling/tonecards.h"
#include "forms/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace zq;

namespace {

// Groups count from 0 here and take 32 bytes each, while the selector's texts count from 1: the
// group shown as "2" is groupBase(1), 32 bytes after the first.
int groupBase(int group)
{
    return addr::InfoCodeGroups + 32 * group;
}

// The dialog as the main window opens it: the snapshot taken just before.
struct Opened {
    // Declared first and so destroyed last: a message raised while the dialog is being closed or
    // destroyed is still caught by the script instead of opening a real box.
    test::ScriptedMessageBoxes boxes;
    Image before;
    std::unique_ptr<frm5Tone> d;

    Opened()
    {
        // The snapshot has to be taken before the dialog is built, because Cancel goes back to it.
        // A test that wants special bytes in the image must write them before it creates Opened,
        // or they would count as edits to undo.
        SaveSnapshot();
        before = RadioData;
        d = std::make_unique<frm5Tone>();
        d->show();
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("the dialog did not become active");
    }
    // Also runs when a comparison fails halfway through a test, so a dialog left open is ended as
    // a cancel while the scripted message boxes are still in place.
    ~Opened()
    {
        if (d)
            d->done(QDialog::Rejected);
    }

    QComboBox *combo(int i) const { return d->Combo1[i]; }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void enter(QWidget *w) const
    {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();   // the queued select-all of the box's entry
    }
    void type(QWidget *w, const QString &keys) const
    {
        // Entering selects the box's text, so the keys replace what it held. In the own-ID box,
        // which is already full with its five digits, they could not be added otherwise.
        enter(w);
        QTest::keyClicks(w, keys);
    }
    void leave(QWidget *w) const { QTest::keyClick(w, Qt::Key_Tab); }
    // Chooses a list item with the arrow keys, as a user does (it runs the click rule).
    void choose(int i, const QString &item) const
    {
        // Every arrow key is a choice of its own, so the click rule also runs for the items passed
        // on the way: from option 0 to 3 it runs for 1 and 2 as well. If the item is already
        // current, no key is sent and no rule runs.
        QComboBox *box = d->Combo1[i];
        enter(box);
        const int target = box->findText(item);
        // A failure here leaves only this helper, not the test that called it. It still has to
        // come before the loop, which could never reach an index of -1.
        QVERIFY2(target >= 0, qPrintable(item));
        while (box->currentIndex() != target)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    QString cell(int row, int col) const { return d->specialCallEdit().cellText({row, col}); }
    void ok() const { QTest::mouseClick(d->CmdOK, Qt::LeftButton); }
    void cancel() const { QTest::mouseClick(d->CmdCannel, Qt::LeftButton); }
    // Counts a message only if text, title and icon all match, so a wrong caption or icon shows up
    // as a missing message. Tests that allow no message whatever look at boxes.shown itself.
    int messages12006() const
    {
        int n = 0;
        for (const MessageRequest &r : boxes.shown)
            n += r.text == LoadText(text::IdLengthShouldBe5) && r.title == LoadText(text::Caution) && r.icon == MsgIcon::Exclamation;
        return n;
    }
};

// The text box gives its plain text with single newlines, so the card's line ends are converted
// before the two are compared. The card is taken in the current Language, which must be set before
// the call.
QString cardText(int standard)
{
    return toneCard(standard, Language)->text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

class TestFrm5Tone : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        test::newFiveToneImage();
        // Values other than 1, so that newImageLoads can tell that opening the dialog put the row
        // and column back to 1.
        CurRow = 7;
        CurCol = 4;
    }

    void newImageLoads()
    {
        // BOT and EOT get two different standards, so the test can tell whose card is on show at
        // the end. With equal ones the order of loading would not be visible.
        RadioData.at(addr::PttIdBot + 1) = 6;    // CCIR1
        RadioData.at(addr::PttIdEot + 1) = 13;   // CCITT
        Opened o;
        QCOMPARE(o.d->windowTitle(), QStringLiteral("5 Tone"));
        QCOMPARE(CurRow, 1);
        QCOMPARE(CurCol, 1);
        QVERIFY(o.d->dataLoaded());
        QCOMPARE(o.d->TxtID->text(), QStringLiteral("12345"));
        QStringList shown;
        // Lists 10 to 12, 14 and 16 are left out of this row and checked one by one below.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13})
            shown << o.combo(i)->currentText();
        QCOMPARE(shown, QStringList({"ZVEI1", "None", "70", "500", "10.0", "200", "Off", "200", "F", "200", "0"}));
        QVERIFY(o.d->Check1->isChecked());
        QCOMPARE(o.combo(10)->currentText(), QStringLiteral("1"));
        QVERIFY(!o.combo(10)->isEditable());
        QCOMPARE(o.combo(11)->currentText(), QStringLiteral("Squelch Off"));
        QCOMPARE(o.combo(12)->currentText(), QStringLiteral("None"));
        QVERIFY(o.d->Text4->text().isEmpty());
        QVERIFY(o.d->Text3->text().isEmpty());
        // With the option "Squelch Off" the name box is disabled. Tests that type a name must
        // first store or choose an option that enables it.
        QVERIFY(!o.d->Text3->isEnabled());
        QCOMPARE(o.combo(14)->currentText(), QStringLiteral("CCIR1"));
        QCOMPARE(o.combo(16)->currentText(), QStringLiteral("CCITT"));
        QCOMPARE(o.d->Text7->toPlainText(), cardText(13));   // the EOT standard's card, set last
        QCOMPARE(o.d->Text7->font().family(), QStringLiteral("宋体"));
        QCOMPARE(o.d->Text7->font().pointSizeF(), 10.5);
        QCOMPARE(QStringList({o.cell(1, 1), o.cell(1, 2), o.cell(1, 3), o.cell(1, 4), o.cell(1, 5)}),
                 QStringList({"", "12345", "ZVEI1", "70", ""}));
        // The last row checks that the defaults for standard and tone time are shown for unused
        // entries too, while their name and ID stay empty.
        QCOMPARE(QStringList({o.cell(100, 1), o.cell(100, 2), o.cell(100, 3), o.cell(100, 4)}),
                 QStringList({"", "", "ZVEI1", "70"}));
        QCOMPARE(o.d->MSHFlexGrid1->verticalHeaderItem(99)->text(), QStringLiteral("99"));
        QCOMPARE(o.d->MSHFlexGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Encode ID"));
        QCOMPARE(cornerText(o.d->MSHFlexGrid1), QStringLiteral("NO."));
        // Loading must not write: filling the lists and boxes could run the same rules as a user's
        // choice, and those write to the image at once.
        QCOMPARE(test::differences(o.before, RadioData), QList<int>());
    }

    void chineseFace()
    {
        Language = 1;
        Opened o;
        QCOMPARE(o.d->windowTitle(), QStringLiteral("5 Tone"));
        QCOMPARE(o.d->Label1[0]->text(), QStringLiteral("自身ID码"));
        QCOMPARE(o.d->frame3->title(), QStringLiteral("PTT ID开始(BOT)"));
        QCOMPARE(o.combo(6)->itemText(0), QStringLiteral("关"));
        QCOMPARE(o.d->CmdCannel->text(), QStringLiteral("取消"));
        QCOMPARE(cornerText(o.d->MSHFlexGrid1), QStringLiteral("序号"));
        QCOMPARE(o.d->Text7->toPlainText(), cardText(0));
    }

    // Every header of the special-call list is shown whole, on as many lines as its column needs,
    // and the columns keep their widths.
    void gridHeadersFitTheirCells_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void gridHeadersFitTheirCells()
    {
        QFETCH(int, language);
        Language = language;
        Opened o;
        const QTableWidget *grid = o.d->MSHFlexGrid1;
        const QHeaderView *top = grid->horizontalHeader();
        // Widths in twips, column 0 first. That one is the table's vertical header, not a section
        // of the horizontal header, which is why it is checked apart and the loop starts at 1.
        const int widths[] = {400, 1230, 3980, 1030, 1380, 1130};
        QCOMPARE(grid->verticalHeader()->width(), twips(widths[0]));
        for (int c = 1; c < 6; ++c)
            QCOMPARE(top->sectionSize(qtColumn(c)), twips(widths[c]));
        QVERIFY(top->height() >= twips(380));

        struct Header {
            QString text;
            QRect cell;
            const QWidget *paintedBy;
            Qt::Alignment alignment;
        };
        QList<Header> headers;
        // The corner cell belongs to neither header: it is a button that is a direct child of the
        // table, so it has to be found and measured on its own.
        const auto *corner = grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner);
        QCOMPARE(corner->size(), QSize(twips(widths[0]), top->height()));
        headers.append({cornerText(grid), corner->rect(), corner, Qt::AlignCenter | (top->defaultAlignment() & Qt::Alignment::fromInt(Qt::TextWordWrap))});
        for (int c = 1; c < 6; ++c) {
            const QTableWidgetItem *item = grid->horizontalHeaderItem(qtColumn(c));
            // A header item without an alignment of its own is drawn with the header's default.
            // The flags matter for the measuring as well, because the word-wrap flag lets the text
            // break into several lines.
            const QVariant alignment = item->data(Qt::TextAlignmentRole);
            headers.append({item->text(), QRect(top->sectionViewportPosition(qtColumn(c)), 0, top->sectionSize(qtColumn(c)), top->height()), top,
                            alignment.isValid() ? Qt::Alignment::fromInt(alignment.toInt()) : top->defaultAlignment()});
        }
        QStringList texts;
        for (const Header &h : std::as_const(headers)) {
            texts << h.text;
            QStyleOptionHeader opt;
            opt.initFrom(h.paintedBy);
            opt.rect = h.cell;
            opt.text = h.text;
            // The style's label area is smaller than the cell by its margins, so a text that just
            // fits the cell may still be cut. The text is measured with the font and flags it is
            // painted with and must lie wholly inside that area.
            const QRect label = h.paintedBy->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h.paintedBy);
            const QRect shown = h.paintedBy->fontMetrics().boundingRect(label, h.alignment.toInt(), h.text);
            QVERIFY2(label.contains(shown), qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5").arg(h.text)
                                                           .arg(shown.width()).arg(shown.height()).arg(label.width()).arg(label.height())));
        }
        // A fitting label could still be the wrong or a shortened one, so the texts are compared
        // too, corner first and then columns 1 to 5.
        QStringList expected;
        for (text::Id id : {text::Number, text::SpecialCall, text::EncodeId, text::EncodeStandard, text::EncodeToneTime,
                            text::Name})
            expected << LoadText(id);
        QCOMPARE(texts, expected);
    }

    void snapshotRoad_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel undoes the group writes") << "cancel";
        QTest::newRow("the close box is Cancel") << "close";
        QTest::newRow("OK keeps the edits and moves the snapshot") << "ok";
    }
    void snapshotRoad()
    {
        QFETCH(QString, how);
        QStringList hostLog;
        test::FakeHost host(&hostLog);
        Opened o;
        // The steps cover both ways an edit gets into the image before OK: the option is written
        // when chosen, and the information ID when the focus reaches the group selector. Cancel
        // has to undo both.
        o.choose(11, "Remotely Kill");   // written at once
        o.type(o.d->Text4, "1a2b");
        o.choose(10, "3");               // the selector's focus saved group 1 first
        o.type(o.d->TxtID, "54321");
        o.leave(o.d->TxtID);
        QCOMPARE(int(RadioData.at(groupBase(0))), 3);
        QVERIFY(RadioData != o.before);

        if (how == QLatin1String("cancel"))
            o.cancel();
        else if (how == QLatin1String("close"))
            o.d->close();
        else
            o.ok();
        QVERIFY(!o.d->isVisible());
        QCOMPARE(hostLog, QStringList{QStringLiteral("Item1")});
        QCOMPARE(o.messages12006(), 0);
        if (how != QLatin1String("ok")) {
            QCOMPARE(o.d->result(), int(QDialog::Rejected));
            // Compared with the copy the test took itself, so the check does not depend on the
            // snapshot that Cancel restores from.
            QCOMPARE(test::differences(o.before, RadioData), QList<int>());
            return;
        }
        QCOMPARE(o.d->result(), int(QDialog::Accepted));
        QVERIFY(RadioData == RadioDataBak);
        // Option 3, response 2, ID length 4, then one digit in each byte: 1, A, 2, B. The response
        // was never chosen by the test; it comes with "Remotely Kill".
        QCOMPARE(test::bytesAt(groupBase(0), 7).toHex(), QByteArray("03020401" "0a020b"));
        QCOMPARE(test::bytesAt(0x0325, 5).toHex(), QByteArray("0504030201"));
        // The list's first entry keeps 12345 although the own ID is now 54321. Here the digits are
        // packed two to a byte after the length 5, and an odd last digit is filled up with E: 12
        // 34 5E.
        QCOMPARE(test::bytesAt(addr::SpecialCallList + 2, 5).toHex(), QByteArray("050712345e"));
    }

    void okRefusesAnOwnIdOfOtherThanFive()
    {
        Opened o;
        o.type(o.d->TxtID, "1234");
        o.ok();
        // The click on OK also takes the focus out of the box, so two checks could each complain.
        // There must be one message in all, with neither the image nor the snapshot touched.
        QCOMPARE(o.messages12006(), 1);
        QVERIFY(o.d->isVisible());
        QCOMPARE(test::differences(o.before, RadioData), QList<int>());
        QCOMPARE(RadioDataBak, o.before);

        o.type(o.d->TxtID, "98765");
        o.ok();
        // Still 1 from the first attempt: a correct ID adds no message.
        QCOMPARE(o.messages12006(), 1);
        QVERIFY(!o.d->isVisible());
        QCOMPARE(test::bytesAt(0x0325, 5).toHex(), QByteArray("0908070605"));
    }

    // A stored own-ID byte above 9 shows as its number: the text is too long and OK refuses it.
    void badStoredOwnIdIsShownWholeAndRefused()
    {
        // This is the second of the five digits, so the text becomes 1, 12, 3, 4, 5, that is
        // "112345". The check counts characters, finds six and refuses, so the bad byte is not
        // silently cut to fit.
        RadioData.at(0x0326) = 12;
        Opened o;
        QCOMPARE(o.d->TxtID->text(), QStringLiteral("112345"));
        o.ok();
        QCOMPARE(o.messages12006(), 1);
        QVERIFY(o.d->isVisible());
    }

    void ownIdLeft_data()
    {
        QTest::addColumn<QString>("bot");
        QTest::addColumn<QString>("eot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("newBot");
        QTest::addColumn<QString>("newEot");
        QTest::addColumn<int>("messages");

        // When the box is left with a changed ID, the old one, 12345, is replaced in both codes,
        // and then a digit equal to the one before it becomes E. So "22347D12345" turns into
        // "22347D54321" and then "2E347D54321".
        QTest::newRow("ptt id and ani take the new id") << "E612345" << "22347D12345" << "54321" << "E654321"
                                                        << "2E347D54321" << 0;
        // The new ID can create a repeat at the seam: "22345" + "54321" has two fives side by
        // side, and the second becomes E, giving "2E345E4321". This is why the replacement must
        // come before the repeat rule.
        QTest::newRow("the repeat rule runs on the rewritten code") << "2234512345" << "1122" << "54321"
                                                                    << "2E345E4321" << "1E2E" << 0;
        QTest::newRow("a short id brings the message and still rewrites") << "E612345" << "" << "123" << "E6123"
                                                                          << "" << 1;
        // "1122" would change under the repeat rule, so its staying as it is shows that neither
        // step runs when the ID is the same as before.
        QTest::newRow("an unchanged id rewrites nothing") << "1122" << "E612345" << "12345" << "1122" << "E612345" << 0;
        // "E611234" does not contain 12345, so nothing is replaced, but its double 1 still becomes
        // E.
        QTest::newRow("a doubled id no longer matches, the repeat rule still runs")
            << "E611234" << "" << "54321" << "E61E234" << "" << 0;
    }
    void ownIdLeft()
    {
        QFETCH(QString, bot);
        QFETCH(QString, eot);
        QFETCH(QString, typed);
        QFETCH(QString, newBot);
        QFETCH(QString, newEot);
        QFETCH(int, messages);

        Opened o;
        // Setting the text from code does not count as leaving the box, so the codes stay as given
        // until the own-ID box is left.
        o.d->Text5->setText(bot);
        o.d->Text6->setText(eot);
        o.type(o.d->TxtID, typed);
        o.leave(o.d->TxtID);
        QCoreApplication::processEvents();
        QCOMPARE(o.d->Text5->text(), newBot);
        QCOMPARE(o.d->Text6->text(), newEot);
        // The dialog gives the focus back to the ID box after a message, and that can take a turn
        // of the event loop, so the check below waits for it.
        QCOMPARE(o.messages12006(), messages);
        if (messages)
            QTRY_COMPARE(o.focus(), static_cast<QWidget *>(o.d->TxtID));
    }

    // The message is shown once per leaving; the focus coming back to the box shows no other.
    void focusComesBackWithoutALoop()
    {
        Opened o;
        o.type(o.d->TxtID, "12");
        o.leave(o.d->TxtID);
        QTRY_COMPARE(o.focus(), static_cast<QWidget *>(o.d->TxtID));
        QCOMPARE(o.messages12006(), 1);
        // Nothing was typed since the first message, yet leaving again must bring the second: the
        // ID is still too short, and an earlier warning does not excuse it.
        o.leave(o.d->TxtID);
        QTRY_COMPARE(o.focus(), static_cast<QWidget *>(o.d->TxtID));
        QCOMPARE(o.messages12006(), 2);
    }

    void noMessageWhileClosing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void noMessageWhileClosing()
    {
        QFETCH(bool, closeBox);
        Opened o;
        // A two-digit ID would bring the message on an ordinary leaving. Closing also takes the
        // focus out of the box, and there the message would stop a user who is giving up the edit
        // anyway.
        o.type(o.d->TxtID, "12");
        if (closeBox)
            o.d->close();
        else
            o.cancel();
        QVERIFY(!o.d->isVisible());
        QCOMPARE(o.boxes.shown.size(), 0);
        QCOMPARE(test::differences(o.before, RadioData), QList<int>());
    }

    void keyFilters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");

        QTest::newRow("own id: digits only") << "TxtID" << "1a2-3" << "" << "123";
        QTest::newRow("own id: five at most") << "TxtID" << "1234567" << "" << "12345";
        // The limit applies to what is left after filtering: "1" plus the digits 23456 makes six,
        // and the last one is cut.
        QTest::newRow("own id: paste keeps digits") << "TxtID" << "1" << "x2y3456" << "12345";
        QTest::newRow("information id: hex raised") << "Text4" << "1a2bg" << "" << "1A2B";
        QTest::newRow("information id: twelve at most") << "Text4" << "123456789abcdef" << "" << "123456789ABC";
        QTest::newRow("information id: pasted") << "Text4" << "" << "ff-0z" << "FF0";
        QTest::newRow("name: printable") << "Text3" << "H I" << "" << "H I";
        QTest::newRow("name: seven at most") << "Text3" << "" << "ABCDEFGHI" << "ABCDEFG";
        QTest::newRow("BOT: hex raised") << "Text5" << "e6abxg" << "" << "E6AB";
        // The 24 nines stay as they are because the box still has the focus; the repeat rule waits
        // until it is left.
        QTest::newRow("EOT: pasted, cut to 24") << "Text6" << "" << QString(30, QLatin1Char('9')) << QString(24, QLatin1Char('9'));
    }
    void keyFilters()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);

        RadioData.at(groupBase(0)) = 1;   // call all: the name box is enabled
        Opened o;
        // The boxes are looked up by object name, so renaming one in the dialog breaks this table
        // even though it still compiles.
        auto *b = o.d->findChild<QLineEdit *>(box);
        QVERIFY(b);
        o.type(b, typed);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            b->paste();
        }
        QCOMPARE(b->text(), shown);
    }

    void codeBoxesApplyTheRepeatRuleWhenLeft()
    {
        Opened o;
        o.type(o.d->Text5, "1122");
        o.leave(o.d->Text5);
        QCOMPARE(o.d->Text5->text(), QStringLiteral("1E2E"));
        // Repeated digits are not replaced in every code: this one ends in 1122 and comes back
        // unchanged.
        o.type(o.d->Text6, "E123456E1122");
        o.leave(o.d->Text6);
        QCOMPARE(o.d->Text6->text(), QStringLiteral("E123456E1122"));
    }

    // Editing group "2" and choosing "5" leaves group "2" saved, its response included.
    void switchingGroupsSavesTheOneLeft()
    {
        Opened o;
        o.choose(10, "2");
        QCOMPARE(o.d->infoGroupIndex(), 1);
        o.choose(11, "Call ALL");
        o.choose(12, "Beep Tone");
        o.type(o.d->Text3, "HI");
        o.type(o.d->Text4, "12");
        o.choose(10, "5");
        // Option 1, response 1, length 2 and the digits 1 and 2, with zeros up to byte 15. The
        // name starts at byte 16 and is filled with spaces to seven characters.
        QCOMPARE(test::bytesAt(groupBase(1), 23).toHex(),
                 QByteArray("010102010200000000000000000000" "00" "48492020202020"));
        QCOMPARE(o.d->infoGroupIndex(), 4);
        QCOMPARE(o.combo(11)->currentText(), QStringLiteral("Squelch Off"));
        QVERIFY(o.d->Text4->text().isEmpty());
        // Going back reads the group from the image again, so this shows that the saved bytes also
        // load, not only that they were written.
        o.choose(10, "2");
        QCOMPARE(o.combo(12)->currentText(), QStringLiteral("Beep Tone"));
        QCOMPARE(o.d->Text3->text(), QStringLiteral("HI"));
    }

    void optionRuleWritesTheOptionAtOnce_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("responses");
        QTest::addColumn<QString>("response");
        QTest::addColumn<bool>("responseEnabled");
        QTest::addColumn<bool>("nameEnabled");

        const QStringList three = {"None", "Beep Tone", "Beep Tone & Respond"};
        const QStringList two = {"None", "Beep Tone"};
        QTest::newRow("remotely kill locks respond") << "Remotely Kill" << 3 << three << "Beep Tone & Respond" << false << true;
        QTest::newRow("group call empties the name") << "Group Call" << 6 << two << "None" << false << false;
        // The image already holds option 1, so no arrow key is sent for this row: it checks the
        // state that loading alone sets up.
        QTest::newRow("call all") << "Call ALL" << 1 << two << "None" << true << true;
    }
    void optionRuleWritesTheOptionAtOnce()
    {
        QFETCH(QString, option);
        QFETCH(int, stored);
        QFETCH(QStringList, responses);
        QFETCH(QString, response);
        QFETCH(bool, responseEnabled);
        QFETCH(bool, nameEnabled);

        RadioData.at(groupBase(0)) = 1;
        setBytesName();
        Opened o;
        QCOMPARE(o.d->Text3->text(), QStringLiteral("AB"));
        o.choose(11, option);
        QCOMPARE(int(RadioData.at(groupBase(0))), stored);
        QStringList items;
        for (int k = 0; k < o.combo(12)->count(); ++k)
            items << o.combo(12)->itemText(k);
        QCOMPARE(items, responses);
        QCOMPARE(o.combo(12)->currentText(), response);
        QCOMPARE(o.combo(12)->isEnabled(), responseEnabled);
        QCOMPARE(o.d->Text3->isEnabled(), nameEnabled);
        QCOMPARE(o.d->Text3->text().isEmpty(), !nameEnabled);
        // Group Call empties the box on screen, but the stored name stays until the group is
        // saved; only the option is written at once.
        QCOMPARE(test::bytesAt(groupBase(0) + 16, 2), QByteArray("AB"));   // the name waits for the next save
    }

    void storedOptionOutOfRangeBecomesSquelchOff()
    {
        RadioData.at(groupBase(0)) = 9;
        Opened o;
        QCOMPARE(o.combo(11)->currentText(), QStringLiteral("Squelch Off"));
        // The one load that writes: a stored 9 matches no item, so the dialog falls back to 0 and
        // puts that in the image as soon as it opens.
        QCOMPARE(int(RadioData.at(groupBase(0))), 0);
    }

    void toneCardFollowsTheStandardLists()
    {
        Opened o;
        o.choose(0, "CCIR1");
        QCOMPARE(o.d->Text7->toPlainText(), cardText(6));
        // List 15 is not a list of standards, so the card stays on the last standard chosen, even
        // though that was in another part of the dialog.
        o.choose(15, "100");
        QCOMPARE(o.d->Text7->toPlainText(), cardText(6));
        o.choose(14, "MODAL");
        QCOMPARE(o.d->Text7->toPlainText(), cardText(12));
        QCOMPARE(o.d->Text7->alignment(), Qt::AlignCenter);
    }

    void enterInAListMovesOn()
    {
        Opened o;
        o.enter(o.combo(3));
        QTest::keyClick(o.combo(3), Qt::Key_Return);
        QCOMPARE(o.focus(), static_cast<QWidget *>(o.combo(4)));
        o.enter(o.d->Text4);
        QTest::keyClick(o.d->Text4, Qt::Key_Return);
        QCOMPARE(o.focus(), static_cast<QWidget *>(o.d->Text5));   // the disabled name box is passed over
        // Enter in a dialog normally presses the default button, so it must be used up by the list
        // and the box, or it would close the dialog here.
        QVERIFY(o.d->isVisible());
    }

    void okCommitsAnOpenCellEditor()
    {
        Opened o;
        // The column is set up again with just its editor, so this test depends on the commit by
        // OK and not on the column's own key rules.
        GridEdit::Column code;
        code.editor = o.d->Txt5Tone;
        o.d->specialCallEdit().setColumn(2, code);
        o.d->specialCallEdit().setCurrentCell({3, 2});
        QVERIFY(o.d->specialCallEdit().openWith("123"));
        o.ok();
        QVERIFY(!o.d->isVisible());
        // Row 3 is the third entry, 2 * 32 bytes into the list. Length 3 is followed later by 12
        // 3E, the odd digit filled up with E, and the entry's bit in the map is cleared to mark it
        // used.
        QCOMPARE(test::bytesAt(addr::SpecialCallList + 2 * 32 + 2, 4).toHex(), QByteArray("0307123e"));
        QVERIFY(!ImageView(RadioData, addr::SpecialCallMap, 13).bit(2));
    }

    void opensFromItsCommandAndNode()
    {
        test::TempSettings settings;
        test::ScriptedMessageBoxes boxes;
        QStringList log;
        plugins().channelList = std::make_unique<test::FakeChannelList>(&log);
        signalling::install();
        {
            MDIForm1 w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (bool node : {false, true}) {
                // Set anew in each round, so the 1 expected afterwards must come from this opening
                // and not from the one before.
                CurRow = 9;
                // An image the snapshot no longer matches: only the command's own snapshot makes them equal.
                RadioDataBak.at(0x3FFF) = quint8(~RadioData.at(0x3FFF));
                bool seen = false;
                QWidget *owner = nullptr;
                bool snapped = false;
                // The tree runs its node's command after the click has been handled, so wait for
                // the dialog rather than act at the next turn of the loop.
                QTimer poll;
                // The dialog runs its own event loop inside the command, so the calls below do not
                // return until it closes. The timer keeps firing in that loop, notes the state
                // while the dialog is open and then cancels it.
                connect(&poll, &QTimer::timeout, this, [&] {
                    auto *d = qobject_cast<frm5Tone *>(QApplication::activeModalWidget());
                    if (!d)
                        return;
                    poll.stop();
                    seen = true;
                    owner = d->parentWidget();
                    snapped = RadioData == RadioDataBak;
                    QTest::mouseClick(d->CmdCannel, Qt::LeftButton);
                });
                poll.start(5);
                // Both ways must lead to the same result, but the tree opens the dialog only after
                // the click has returned, so that branch has to wait, while the toolbar command
                // comes back when the dialog is already closed.
                if (node) {
                    QTreeWidget *tree = w.treeView()->tree();
                    QTreeWidgetItem *item = w.treeView()->item(QStringLiteral("Item5"));
                    QVERIFY(item);
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
                    QTRY_VERIFY_WITH_TIMEOUT(seen && !poll.isActive(), 5000);
                } else {
                    w.MainBar_ToolClick(QStringLiteral("mi5Tone"));
                }
                QVERIFY(seen);
                QVERIFY(snapped);
                QCOMPARE(CurRow, 1);
                QCOMPARE(owner, static_cast<QWidget *>(&w));
                // The node's click moves the selection to "Item5", so finding "Item1" shows that
                // closing the dialog puts it back.
                QCOMPARE(w.treeView()->selectedKey(), QStringLiteral("Item1"));
            }
        }
        // Cleared after the inner block has ended, so the main window is destroyed while the
        // plugins it uses still exist.
        test::clearPlugins();
    }

private:
    // The name field is seven bytes, so "AB" is written with its filling spaces; the dialog shows
    // it without them. Call this before Opened, or the name would not be loaded.
    static void setBytesName() { RadioData.setBytes(groupBase(0) + 16, QByteArray("AB     ")); }
};

QTEST_MAIN(TestFrm5Tone)
#include "test_frm5tone.moc"
