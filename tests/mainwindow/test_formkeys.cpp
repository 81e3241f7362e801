// Every form by keyboard alone, in both languages, with real key events on the focused control:
// where it opens, where Enter moves on and where it presses the focused button, where Esc works
// Cancel and where the focused control keeps Esc for itself, Tab out of an open cell editor, and
// the main window's panes by F6 with the tree's nodes opened by Enter and Space.
#include "everyform.h"

#include "core/globals.h"
#include "forms/gridedit.h"
#include "forms/keyfilter.h"
#include "mainwindow/frmtreeview.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTreeWidget>

using namespace zq;

namespace {

QString nameOf(const QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Keys by name, each sent to the control that has the focus when its turn comes: "Return",
// "Enter" (the keypad's), "Esc", "Space", "Down", "Right", "Tab", "Backtab", "F6", "Shift+F6", or
// a character to type.
void press(const QString &keys)
{
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
        {QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier}},
        {QStringLiteral("Enter"), {Qt::Key_Enter, Qt::KeypadModifier}},
        {QStringLiteral("Esc"), {Qt::Key_Escape, Qt::NoModifier}},
        {QStringLiteral("Space"), {Qt::Key_Space, Qt::NoModifier}},
        {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
        {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
        {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
        {QStringLiteral("Backtab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
        {QStringLiteral("F6"), {Qt::Key_F6, Qt::NoModifier}},
        {QStringLiteral("Shift+F6"), {Qt::Key_F6, Qt::ShiftModifier}},
    };
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget *to = QApplication::focusWidget();
        QVERIFY2(to, qPrintable(QStringLiteral("no focus for ") + key));
        if (named.contains(key)) {
            const auto [k, modifiers] = named.value(key);
            QTest::keyClick(to, k, modifiers);
        } else {
            QTest::keyClicks(to, key);
        }
    }
}

// What a Cancel must leave as it was: the image, and what every other window shows (a composer
// writes into its owner's boxes and grid).
QStringList stateOutside(const QWidget *form)
{
    QStringList state{QString::fromLatin1(RadioData.toByteArray().toHex())};
    for (const QWidget *w : QApplication::allWidgets()) {
        if (w->window() == form->window() || !w->window()->isVisible())
            continue;
        if (auto *box = qobject_cast<const QLineEdit *>(w))
            state << nameOf(box) + QLatin1Char('=') + box->text();
        else if (auto *list = qobject_cast<const QComboBox *>(w))
            state << nameOf(list) + QLatin1Char('=') + list->currentText();
        else if (auto *grid = qobject_cast<const QTableWidget *>(w))
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem *it = grid->item(r, c))
                        state << QStringLiteral("%1(%2,%3)=%4").arg(nameOf(grid)).arg(r).arg(c).arg(it->text());
    }
    state.sort();   // the order of allWidgets() is no order
    return state;
}

// Closes, as Cancel does, every modal dialog that comes up over `form` while it lives, and keeps
// their names: a button that opens a composer opens it inside the key's handling.
class NestedDialogs {
public:
    explicit NestedDialogs(const QWidget *form)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, form] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (d && d != form && d->isVisible()) {
                names << d->objectName();
                d->reject();
            }
        });
        m_poll.start(0);
    }
    QStringList names;

private:
    QTimer m_poll;
};

// Runs `act` on the form called `form` while forEveryForm has it open; true when it was found.
bool onForm(test::WholeApp &app, const QString &form, const std::function<void(QWidget *)> &act)
{
    bool found = false;
    test::forEveryForm(app, [&](const QString &name, QWidget *f) {
        if (name != form || !f->isVisible())
            return;
        found = true;
        act(f);
    });
    return found;
}

// As onForm, for `control` of the form, given the focus as Tab gives it.
bool onControl(test::WholeApp &app, const QString &form, const QString &control,
               const std::function<void(QWidget *form, QWidget *control)> &act)
{
    return onForm(app, form, [&](QWidget *f) {
        auto *w = f->findChild<QWidget *>(control);
        QVERIFY2(w, qPrintable(control));
        w->setFocus(Qt::TabFocusReason);
        act(f, w);
    });
}

// The text of a grid's current cell.
QString currentText(const QTableWidget *grid)
{
    const QTableWidgetItem *it = grid->currentItem();
    return it ? it->text() : QString();
}

void languageColumn()
{
    QTest::addColumn<quint8>("language");
}

// The rows of `add` in English and in Chinese.
void inBothLanguages(const std::function<void(const char *language, quint8 code)> &add)
{
    add("English", 0);
    add("Chinese", 1);
}

} // namespace

class TestFormKeys : public QObject {
    Q_OBJECT
private slots:
    // Every form opens on the first control of its tab order.
    void opensOnItsFirstControl_data()
    {
        languageColumn();
        inBothLanguages([](const char *language, quint8 code) { QTest::newRow(language) << code; });
    }
    void opensOnItsFirstControl()
    {
        QFETCH(quint8, language);
        const QHash<QString, QString> first{
            {"MDIForm1", "ChannelGrid"},   {"frmEdit", "txtRXFreq"},     {"frmMemoryMap", "msgMemory"},
            {"frmOption", "Text1"},        {"frmSC", "Combo1_0"},        {"frmEmg", "Combo1_0"},
            {"frmkey", "Check1_4"},        {"frmNote", "MSHFlexGrid1"},  {"frmDTMF", "Combo1_0"},
            {"frmSpecialDTMF", "Combo1"},  {"frm2Tone", "Combo1_0"},     {"frm5Tone", "TxtID"},
            {"frmSpecial", "Combo1"},      {"frmSpecial1", "Combo3"},    {"frmModel", "Combo1_1"},
            {"frmAbout", "Command1"},      {"frmComPort", "Command1_0"}, {"frmEmb", "CmdClose"},
        };
        test::WholeApp app(language);
        QStringList wrong, seen;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            if (!first.contains(name))   // another page of a form that is open already
                return;
            seen << name;
            const QWidget *focus = form->window()->focusWidget();
            if (nameOf(focus) != first.value(name))
                wrong << name + QStringLiteral(" opens on ") + nameOf(focus);
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(seen.size(), first.size());
    }

    // In the settings and signalling dialogs, Enter in every control other than a button, a grid
    // or a text view moves the focus where Tab does; the scan dialog's check box takes no Enter.
    void enterInAFieldMovesOn_data()
    {
        languageColumn();
        QTest::addColumn<QString>("key");
        inBothLanguages([](const char *language, quint8 code) {
            QTest::addRow("Return, %s", language) << code << "Return";
            QTest::addRow("keypad Enter, %s", language) << code << "Enter";
        });
    }
    void enterInAFieldMovesOn()
    {
        QFETCH(quint8, language);
        QFETCH(QString, key);
        const QSet<QString> dialogs{"frmEdit",  "frmOption",      "frmSC",    "frmEmg",     "frmkey",
                                    "frmNote",  "frmDTMF",        "frmSpecialDTMF", "frm2Tone", "frm2Tone:1",
                                    "frm5Tone", "frmSpecial",     "frmSpecial1"};
        const QSet<QString> enterDoesNothing{"frmSC Check1"};
        test::WholeApp app(language);
        QStringList wrong;
        int fields = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            if (!dialogs.contains(name))
                return;
            QWidget *start = form->window()->focusWidget();
            QWidget *at = start;
            for (int step = 0; step < 60 && at; ++step) {
                QWidget *tabbed = nullptr;
                // Buttons are pressed by Enter; grids and text views take it for themselves.
                if (!qobject_cast<QPushButton *>(at) && !qobject_cast<QAbstractScrollArea *>(at)) {
                    at->setFocus(Qt::TabFocusReason);
                    press(QStringLiteral("Tab"));
                    tabbed = QApplication::focusWidget();
                    at->setFocus(Qt::TabFocusReason);
                    press(key);
                    const QString where = name + QLatin1Char(' ') + nameOf(at);
                    QWidget *expected = enterDoesNothing.contains(where) ? at : tabbed;
                    if (QApplication::focusWidget() != expected)
                        wrong << where + QStringLiteral(": to ") + nameOf(QApplication::focusWidget()) + QStringLiteral(", not ")
                                     + nameOf(expected);
                    ++fields;
                }
                at->setFocus(Qt::TabFocusReason);
                press(QStringLiteral("Tab"));
                at = QApplication::focusWidget();
                if (at == start)
                    break;
            }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QVERIFY(fields > 100);
    }

    // Enter (Return or the keypad's) on a focused push button presses it, in every form: each
    // pass over the forms presses the button of one place in every form's list below.
    void enterPressesTheFocusedButton_data()
    {
        languageColumn();
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("place");
        inBothLanguages([](const char *language, quint8 code) {
            for (const char *key : {"Return", "Enter"})
                for (int place = 0; place < 5; ++place)
                    QTest::addRow("%s on each form's button %d, %s", key, place + 1, language) << code << key << place;
        });
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(quint8, language);
        QFETCH(QString, key);
        QFETCH(int, place);
        // Each form's push buttons, and what pressing one does.
        const QHash<QString, QList<QPair<QString, QString>>> buttons{
            {"frmEdit", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmMemoryMap", {{"cmdOK", "closes accepted"}, {"cmdCancel", "closes rejected"}}},
            {"frmOption", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmSC", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmEmg", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmkey", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmNote", {{"CmdIn", "asks open"}, {"CmdOut", "asks save"}, {"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmDTMF", {{"Command1", "opens frmSpecialDTMF"}, {"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmSpecialDTMF", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frm2Tone", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frm5Tone",
             {{"Command2", "opens frmSpecial"}, {"Command3", "opens frmSpecial"}, {"Command1", "opens frmSpecial1"},
              {"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmSpecial", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmSpecial1", {{"CmdOK", "closes accepted"}, {"CmdCannel", "closes rejected"}}},
            {"frmModel", {{"Command1", "closes accepted"}, {"Command2", "closes rejected"}}},
            {"frmAbout", {{"Command1", "closes accepted"}}},
            {"frmComPort", {{"Command1_0", "closes accepted"}, {"Command1_1", "closes rejected"}}},
            {"frmEmb", {{"CmdClose", "closes accepted"}}},
        };
        test::WholeApp app(language);
        QStringList wrong;
        int pressed = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *f) {
            const auto list = buttons.value(name);
            if (place >= list.size() || !f->isVisible())
                return;
            const auto &[button, expected] = list[place];
            auto *b = f->findChild<QPushButton *>(button);
            if (!b) {
                wrong << name + QStringLiteral(": no ") + button;
                return;
            }
            b->setFocus(Qt::TabFocusReason);
            QSignalSpy clicked(b, &QPushButton::clicked);
            const qsizetype asked = app.files.asked.size();
            NestedDialogs nested(f);
            press(key);
            QString outcome = QStringLiteral("stays");
            if (!f->isVisible())
                outcome = qobject_cast<QDialog *>(f)->result() == QDialog::Accepted ? QStringLiteral("closes accepted")
                                                                                 : QStringLiteral("closes rejected");
            else if (!nested.names.isEmpty())
                outcome = QStringLiteral("opens ") + nested.names.join(QLatin1Char(' '));
            else if (app.files.asked.size() > asked)
                outcome = QStringLiteral("asks ") + app.files.asked.last().kind;
            if (clicked.count() != 1 || outcome != expected)
                wrong << QStringLiteral("%1 %2: pressed %3 times, %4").arg(name, button).arg(clicked.count()).arg(outcome);
            ++pressed;
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // Every form with a button in this place had it pressed.
        QCOMPARE(pressed, int(std::count_if(buttons.cbegin(), buttons.cend(), [place](const auto &l) { return place < l.size(); })));
    }

    // Esc works Cancel wherever the focused control has no Esc of its own: the form closes as
    // rejected and leaves the image, and what the other windows show, as they were before an
    // edit (`edit`, keys typed on `control` first).
    void escCancels_data()
    {
        languageColumn();
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("edit");
        const QList<QStringList> forms{
            {"frmEdit", "Check1_0", "Space"},
            {"frmEdit", "CmdOK", ""},
            {"frmMemoryMap", "msgMemory", "4 1 Return"},
            {"frmOption", "Combo1_0", "Down"},
            {"frmOption", "Text1", "X"},
            {"frmSC", "Combo1_0", "Down"},
            {"frmEmg", "Combo1_0", "Down"},
            {"frmkey", "Check1_4", "Space"},
            {"frmNote", "MSHFlexGrid1", "4 Return"},
            {"frmDTMF", "Combo1_0", "Down"},
            {"frmDTMF", "Txtdtmf_0", "1"},
            {"frmSpecialDTMF", "Text1", "1"},
            {"frm2Tone", "Combo1_0", "Down"},
            {"frm2Tone", "MSHFlexGrid1", "5 Return"},
            {"frm2Tone", "qt_tabwidget_tabbar", ""},
            {"frm2Tone:1", "Text1_0", "5"},
            {"frm5Tone", "Combo1_0", "Down"},
            {"frm5Tone", "MSHFlexGrid1", "5 Return"},
            {"frm5Tone", "MSHFlexGrid1", "Right Right Return Down"},   // in the standard's list: no Esc of its own
            {"frmSpecial", "Combo1", "Down"},
            {"frmSpecial1", "Combo3", "Down"},
            {"frmModel", "Combo1_1", "Down"},
            {"frmComPort", "Command1_0", ""},
        };
        inBothLanguages([&](const char *language, quint8 code) {
            for (const QStringList &f : forms)
                QTest::addRow("%s %s after \"%s\", %s", qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[2]), language)
                    << code << f[0] << f[1] << f[2];
        });
    }
    void escCancels()
    {
        QFETCH(quint8, language);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, edit);
        test::WholeApp app(language);
        QVERIFY(onControl(app, form, control, [&](QWidget *f, QWidget *) {
            const QStringList before = stateOutside(f);
            press(edit);
            QVERIFY(f->isVisible());
            press(QStringLiteral("Esc"));
            QVERIFY(!f->isVisible());
            QCOMPARE(qobject_cast<QDialog *>(f)->result(), int(QDialog::Rejected));
            QCOMPARE(stateOutside(f), before);
            QVERIFY(app.boxes.shown.isEmpty());
        }));
    }

    // Where the focused control takes Esc for itself, the form stays open: a box or a list of the
    // channel edit dialog drops it or takes back its text; a grid's open editor takes back its
    // cell's text, and the next Esc, on the grid, works Cancel.
    void escTakenByTheControl_data()
    {
        languageColumn();
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("keys");   // typed on the control before the Esc
        QTest::addColumn<QString>("text");   // what it shows after the Esc: "typed" or "as before"
        const QList<QStringList> rows{
            {"frmEdit", "txtRXFreq", "1", "typed"},
            {"frmEdit", "txtTxFreq", "1", "typed"},
            {"frmEdit", "Combo1_0", "", "as before"},
            {"frmEdit", "txtAlias", "Q", "as before"},
            {"frmEdit", "Combo1_3", "6", "as before"},
            {"frmMemoryMap", "msgMemory", "4", "as before"},
            {"frmNote", "MSHFlexGrid1", "4", "as before"},
            {"frm2Tone", "MSHFlexGrid1", "5", "as before"},
            {"frm5Tone", "MSHFlexGrid1", "Down 5", "as before"},
        };
        inBothLanguages([&](const char *language, quint8 code) {
            for (const QStringList &r : rows)
                QTest::addRow("%s %s, %s", qPrintable(r[0]), qPrintable(r[1]), language) << code << r[0] << r[1] << r[2] << r[3];
        });
    }
    void escTakenByTheControl()
    {
        QFETCH(quint8, language);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        test::WholeApp app(language);
        QVERIFY(onControl(app, form, control, [&](QWidget *f, QWidget *w) {
            auto *grid = qobject_cast<QTableWidget *>(w);
            QString shownBefore = KeyFilter::textOf(w);
            press(keys);
            // A cell keeps its text while its editor is open.
            if (grid)
                shownBefore = currentText(grid);
            const QString typed = KeyFilter::textOf(QApplication::focusWidget());
            QVERIFY(typed != shownBefore || keys.isEmpty());
            press(QStringLiteral("Esc"));
            QVERIFY(f->isVisible());
            QCOMPARE(QApplication::focusWidget(), w);
            const QString shown = grid ? currentText(grid) : KeyFilter::textOf(w);
            QCOMPARE(shown, text == QLatin1String("typed") ? typed : shownBefore);
            if (!grid)
                return;
            press(QStringLiteral("Esc"));   // on the grid now
            QVERIFY(!f->isVisible());
            QCOMPARE(qobject_cast<QDialog *>(f)->result(), int(QDialog::Rejected));
        }));
    }

    // Tab and Shift+Tab in an open cell editor commit it and go on to the control after, or
    // before, the grid, as they do from the grid itself.
    void tabLeavesAnOpenEditor_data()
    {
        languageColumn();
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("committed");
        const QList<QStringList> rows{
            {"frm2Tone", "3", "1", "5 0 0 Tab", "CmdOK", "500.0"},
            {"frm2Tone", "3", "1", "5 0 0 Backtab", "Check1", "500.0"},
            {"frm5Tone", "2", "2", "5 Tab", "Command1", "5"},
            {"frm5Tone", "2", "2", "5 Backtab", "Command3", "5"},
            {"frmNote", "2", "1", "4 Tab", "CmdIn", "4"},
            {"frmMemoryMap", "2", "1", "7 Tab", "cmdOK", "07"},
        };
        inBothLanguages([&](const char *language, quint8 code) {
            for (const QStringList &r : rows)
                QTest::addRow("%s %s, %s", qPrintable(r[0]), qPrintable(r[3].section(QLatin1Char(' '), -1)), language)
                    << code << r[0] << r[1].toInt() << r[2].toInt() << r[3] << r[4] << r[5];
        });
    }
    void tabLeavesAnOpenEditor()
    {
        QFETCH(quint8, language);
        QFETCH(QString, form);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(QString, next);
        QFETCH(QString, committed);
        test::WholeApp app(language);
        QVERIFY(onForm(app, form, [&](QWidget *f) {
            auto *grid = f->findChild<QTableWidget *>();
            QVERIFY(grid);
            grid->setCurrentCell(qtRow(row), qtColumn(col));
            grid->setFocus(Qt::TabFocusReason);
            press(keys);
            QCOMPARE(nameOf(QApplication::focusWidget()), next);
            QCOMPARE(grid->item(qtRow(row), qtColumn(col))->text(), committed);
            for (const QWidget *editor : grid->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                QVERIFY2(editor->isHidden(), qPrintable(nameOf(editor)));
        }));
    }

    // F6 and Shift+F6 move the focus between the main window's panes, the tree and the channel
    // list, in turn; Enter or Space on a tree node does what its click does.
    void f6MovesBetweenThePanes_data()
    {
        languageColumn();
        inBothLanguages([](const char *language, quint8 code) { QTest::newRow(language) << code; });
    }
    void f6MovesBetweenThePanes()
    {
        QFETCH(quint8, language);
        test::WholeApp app(language);
        QTreeWidget *tree = app.window->treeView()->tree();
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("ChannelGrid"));
        QStringList path;
        for (const char *key : {"F6", "F6", "Shift+F6", "Shift+F6"}) {
            press(QLatin1String(key));
            path << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(path, (QStringList{nameOf(tree), "ChannelGrid", nameOf(tree), "ChannelGrid"}));
        // With the tree's band closed, the channel list is the one pane.
        app.window->MainBar_ToolClick(QStringLiteral("miTreeView"));
        QVERIFY(!tree->isVisible());
        press(QStringLiteral("F6"));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("ChannelGrid"));
    }

    void enterOrSpaceOnANodeOpensItsForm_data()
    {
        languageColumn();
        QTest::addColumn<int>("down");   // Down keys from the channel-list node
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opens");
        const QList<QPair<int, QString>> nodes{{1, "frmOption"}, {2, "frmDTMF"}, {3, "frm2Tone"},
                                               {4, "frm5Tone"},  {5, "frmSC"},   {6, "frmNote"}};
        inBothLanguages([&](const char *language, quint8 code) {
            for (const char *key : {"Return", "Enter", "Space"})
                for (const auto &[down, form] : nodes)
                    QTest::addRow("%s on the node of %s, %s", key, qPrintable(form), language) << code << down << key << form;
        });
    }
    void enterOrSpaceOnANodeOpensItsForm()
    {
        QFETCH(quint8, language);
        QFETCH(int, down);
        QFETCH(QString, key);
        QFETCH(QString, opens);
        test::WholeApp app(language);
        press(QStringLiteral("F6"));
        QCOMPARE(QApplication::focusWidget(), app.window->treeView()->tree());
        for (int i = 0; i < down; ++i)
            press(QStringLiteral("Down"));
        QString shown;
        bool seen = false;
        test::onModalOnceUp([&](QDialog *d) {
            shown = d->objectName();
            d->reject();
        }, &seen);
        press(key);
        QTRY_VERIFY(seen);
        QCOMPARE(shown, opens);
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreen<TestFormKeys>(QSize(1920, 1080), argc, argv);
}

#include "test_formkeys.moc"
