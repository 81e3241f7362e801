// The settings dialogs' shared pieces on a small dialog: lists filled and selected by code, click
// rules run by code, the keys (Enter moving on or pressing the focused button, Esc working
// Cancel, the first control focused), leave rules on a keyboard OK, the text filter for typed and
// pasted text, and the tree selected however the dialog closes.
#include "fakes.h"
#include "forms/dialogkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zq;

namespace {

// Tries out the dialog helpers on a small dialog of six controls, whose click, leave and OK rules
// only write to a log. A test builds its own dialog, so the log starts empty; it then acts by key,
// by click or by code, and compares the log, the focus, the visibility or the dialog's result.
// Tests that depend on the focus must call show() first and check its answer. The text filter and
// list helpers are tested on bare boxes without the dialog.
struct Dialog {
    Dialog()
    {
        auto *layout = new QVBoxLayout(&dlg);
        // The controls are created without a parent. Adding them to the layout makes the dialog
        // their parent, so it deletes them and findChild() can reach them. The casts give the
        // braced list a single element type.
        for (QWidget *w : {static_cast<QWidget *>(text), static_cast<QWidget *>(list), static_cast<QWidget *>(check),
                           static_cast<QWidget *>(hidden), static_cast<QWidget *>(ok), static_cast<QWidget *>(cancel)})
            layout->addWidget(w);
        fillList(list, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        dlg.onClick(list, [this] { log.append(QStringLiteral("click %1").arg(list->currentIndex())); });
        dlg.onClick(check, [this] { log.append(QStringLiteral("tick %1").arg(check->isChecked())); });
        dlg.onFocusOut(text, [this] { log.append(QStringLiteral("leave ") + text->text()); });
        dlg.setFocusOrder({text, list, check, hidden, ok, cancel});
        // The press is logged before the verdict is returned, so it shows in the log even when
        // okCloses is false.
        dlg.setButtons(ok, cancel, [this] {
            log.append(QStringLiteral("ok"));
            return okCloses;
        });
        // Hidden but still in the focus order between the check box and OK, so that moving on from
        // the check box has something to pass over.
        hidden->hide();
        // keys() finds its starting control by these names and reports the focus by them. The
        // hidden box gets an empty name, so focus landing there matches no expected outcome.
        for (QWidget *w : dlg.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->setObjectName(w == text ? "text" : w == list ? "list" : w == check ? "check" : w == ok ? "ok" : w == cancel ? "cancel" : "");
    }
    // Keyboard focus is only dependable in an active window, so this waits for activation and
    // returns false if it does not come in time.
    bool show()
    {
        dlg.show();
        return QTest::qWaitForWindowActive(&dlg);
    }

    SettingsDialog dlg{nullptr};
    QLineEdit *text = new QLineEdit;
    QComboBox *list = new QComboBox;
    QCheckBox *check = new QCheckBox;
    QLineEdit *hidden = new QLineEdit;
    QPushButton *ok = new QPushButton(QStringLiteral("&OK"));
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancel"));
    // What the rules did, in order. Tests compare the whole list, so a rule that runs twice or too
    // early is noticed.
    QStringList log;
    bool okCloses = true;
};

} // namespace

class TestDialogKit : public QObject {
    Q_OBJECT
private slots:
    void listsFilledAndSelectedByCode()
    {
        QComboBox box;
        int changes = 0;
        // Connected before the box is filled, so the final count of 0 covers the filling as well
        // as the selecting and clearing by code.
        connect(&box, &QComboBox::currentIndexChanged, this, [&] { ++changes; });
        fillList(&box, {QStringLiteral("x"), QStringLiteral("y")});
        // A plain QComboBox makes its first item current when items are added to an empty box;
        // fillList must leave nothing chosen.
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(selectItem(&box, 1));
        QVERIFY(!selectItem(&box, 2));   // refused: the box keeps its choice
        QVERIFY(!selectItem(&box, -1));
        QCOMPARE(box.currentIndex(), 1);
        QVERIFY(selectText(&box, QStringLiteral("x")));
        // The match is case-sensitive: "X" does not find "x", and the box stays on index 0.
        QVERIFY(!selectText(&box, QStringLiteral("X")));
        QCOMPARE(box.currentIndex(), 0);
        selectNothing(&box);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(changes, 0);
    }

    void chooseAndTickRunTheClickRule()
    {
        // The dialog is not shown here: choose() and tick() must run the rules without a visible
        // window or focus.
        Dialog d;
        d.dlg.choose(d.list, 2);
        d.dlg.choose(d.list, 5);   // refused: no rule runs
        d.dlg.tick(d.check, true);
        QCOMPARE(d.log, (QStringList{QStringLiteral("click 2"), QStringLiteral("tick 1")}));
    }

    // Keys as the keyboard sends them to the focused control: what has the focus afterwards, or
    // "OK" or "Cancel" for the button the dialog closed as.
    void keys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        // Qt reports the two Enter keys with different key codes, and the keypad one also carries
        // a modifier. A rule that tests for Key_Return alone, or for no modifiers, would miss the
        // second.
        const struct {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } enters[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
        for (const auto &e : enters) {
            // Builds names such as "Return in a list moves on". The return type is spelled out
            // because a deduced one would try to copy the QTestData, which cannot be copied.
            const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s %s", e.name, what); };
            const int key = e.key, modifiers = int(e.modifiers.toInt());
            row("in a text box moves on") << "text" << key << modifiers << "list";
            row("in a list moves on") << "list" << key << modifiers << "check";
            row("on a check box passes the hidden box") << "check" << key << modifiers << "ok";
            row("on OK presses it") << "ok" << key << modifiers << "OK";
            row("on Cancel presses it") << "cancel" << key << modifiers << "Cancel";
        }
        QTest::newRow("Esc in a text box") << "text" << int(Qt::Key_Escape) << 0 << "Cancel";
        QTest::newRow("Esc in a list") << "list" << int(Qt::Key_Escape) << 0 << "Cancel";
        QTest::newRow("Esc on OK") << "ok" << int(Qt::Key_Escape) << 0 << "Cancel";
    }
    void keys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        Dialog d;
        QVERIFY(d.show());
        // Set after show(), since opening the dialog puts the focus on its first control.
        d.dlg.findChild<QWidget *>(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
        // Capitals tell the two kinds of outcome apart: "OK" and "Cancel" mean the dialog closed,
        // while "ok" and "list" are object names of the control that has the focus.
        const bool closes = outcome == "OK" || outcome == "Cancel";
        QCOMPARE(d.dlg.isVisible(), !closes);
        QCOMPARE(d.log.contains(QStringLiteral("ok")), outcome == "OK");
        // A QDialog's result is Rejected from the start, so for Cancel it is the visibility check
        // above that proves the dialog closed.
        if (closes)
            QCOMPARE(d.dlg.result(), outcome == "OK" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        else
            QCOMPARE(QApplication::focusWidget()->objectName(), outcome);
    }

    // The first control of the tab order has the focus when the dialog opens, or the first after
    // it that can take it, also where it was made after the others.
    void opensOnTheFirstControl_data()
    {
        QTest::addColumn<bool>("firstEnabled");
        QTest::newRow("the first") << true;
        QTest::newRow("a disabled one passed over") << false;
    }
    void opensOnTheFirstControl()
    {
        QFETCH(bool, firstEnabled);
        Dialog d;
        auto *late = new QLineEdit(&d.dlg);
        d.dlg.layout()->addWidget(late);
        // Replaces the order set in the constructor. `late` is the newest child and last in the
        // layout, so only this call can bring it to the front. When it is disabled the focus must
        // go to `list`, second in this order, and not to `text`, which led the old one.
        d.dlg.setFocusOrder({late, d.list, d.text, d.check, d.hidden, d.ok, d.cancel});
        late->setEnabled(firstEnabled);
        QVERIFY(d.show());
        QCOMPARE(QApplication::focusWidget(), firstEnabled ? static_cast<QWidget *>(late) : d.list);
    }

    void keyboardOkRunsTheFocusedBoxesLeaveRuleOnce()
    {
        Dialog d;
        QVERIFY(d.show());
        d.text->setFocus();
        QTest::keyClicks(d.text, QStringLiteral("12"));
        // Makes OK's rule refuse, so that the focus can still move from the text box to the list
        // afterwards.
        d.okCloses = false;
        d.ok->click();   // as a shortcut would, without the focus moving first
        // click() moves no focus, so the text box gets no focus-out of its own; pressing OK has to
        // run the leave rule, and before OK's rule, which then works on an entry already checked.
        QCOMPARE(d.log, (QStringList{QStringLiteral("leave 12"), QStringLiteral("ok")}));
        d.list->setFocus();   // the rule has run for this entry already
        QCOMPARE(d.log.size(), 2);
    }

    void closingSelectsTheTreeOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        // QDialog treats close() as a rejection, so this row expects the same result as Cancel.
        QTest::newRow("close box") << "close";
    }
    void closingSelectsTheTreeOnce()
    {
        QFETCH(QString, how);
        QStringList hostLog;
        // The host is not handed to the dialog. Declared before it, it is there when the dialog
        // closes and is destroyed after it.
        test::FakeHost host(&hostLog);
        Dialog d;
        QVERIFY(d.show());
        if (how == QLatin1String("ok"))
            d.ok->click();
        else if (how == QLatin1String("cancel"))
            d.cancel->click();
        else
            d.dlg.close();
        QVERIFY(!d.dlg.isVisible());
        // Exactly one entry: a second selection on the same close would add another and fail.
        QCOMPARE(hostLog, QStringList{QStringLiteral("Item1")});
        QCOMPARE(d.dlg.result(), how == QLatin1String("ok") ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void textFilter_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters refused") << "" << "1a2b3" << "" << "123";
        QTest::newRow("stops at six") << "" << "1234567" << "" << "123456";
        QTest::newRow("paste keeps its digits") << "" << "1" << "x2y3" << "123";
        // Two of the six places are taken, so only the first four pasted digits, 3456, go in.
        QTest::newRow("paste cut to the room left") << "" << "12" << "34567890" << "123456";
        QTest::newRow("paste into a full box adds nothing") << "" << "123456" << "7" << "123456";
        QTest::newRow("loaded text is never cut") << "12345678" << "" << "" << "12345678";
        QTest::newRow("loaded bytes outside the rule survive a paste") << QString::fromLatin1("\x01\xff") << "" << "5" << QString::fromLatin1("\x01\xff") + "5";
    }
    void textFilter()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QLineEdit box;
        // Loaded before the filter is attached, so the limit of six can meet a box that already
        // holds eight characters.
        box.setText(loaded);
        filterTextBox(&box, admitDigit, 6);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        // Puts the cursor at the end with nothing selected, so typing and pasting append to the
        // loaded text instead of replacing it.
        box.end(false);
        QTest::keyClicks(&box, typed);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            box.paste();
        }
        QCOMPARE(box.text(), expected);
    }

    // Each paste is held to the rule, also one that follows a paste the filter has changed.
    void everyPasteIsFiltered()
    {
        QLineEdit box;
        filterTextBox(&box, admitDigit, 6);
        QApplication::clipboard()->setText(QStringLiteral("x2"));
        // selectAll() makes the second paste replace the first one's "2". A filter that worked
        // only once would leave "x2" in the second round.
        for (int paste = 1; paste <= 2; ++paste) {
            box.selectAll();
            box.paste();
            QCOMPARE(box.text(), QStringLiteral("2"));
        }
        QApplication::clipboard()->clear();
    }

    void typedKeysReplaceASelectionInAFullBox()
    {
        QLineEdit box;
        filterTextBox(&box, admitHexUpper, 2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QCOMPARE(box.text(), QStringLiteral("AB"));
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("fg"));
        // The box is full, but both characters are selected, so "f" replaces them and is raised to
        // "F". "g" is no hex digit and is dropped, though there is room for it.
        QCOMPARE(box.text(), QStringLiteral("F"));
    }

    void admits_data()
    {
        // An index into the `rules` array in admits(), so the numbers here and the order there
        // must change together.
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("digits") << 0 << "a1 9/" << "19";
        // Space and "~" are the ends of the admitted range; 0x1F and 0x7F lie just outside it and
        // are dropped.
        QTest::newRow("printable") << 1 << QString::fromLatin1("a \x7f~\x1f") << "a ~";
        QTest::newRow("hex raised") << 2 << "0aFgz9" << "0AF9";
    }
    void admits()
    {
        QFETCH(int, rule);
        QFETCH(QString, in);
        QFETCH(QString, out);
        const CharAdmit rules[] = {admitDigit, admitPrintable, admitHexUpper};
        // With 0 as the last argument nothing is cut: the hex row keeps four characters, "0AF9".
        QCOMPARE(admittedText(in, rules[rule], 0), out);
    }
};

QTEST_MAIN(TestDialogKit)
#include "test_dialogkit.moc"
