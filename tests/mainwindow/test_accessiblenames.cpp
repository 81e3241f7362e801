// A screen reader names every control the focus reaches by the text a sighted user sees for it, in
// both languages: read through Qt's accessibility interface as the Linux bridge reads it (a combo
// box by its first labelled-by relation, every other control by its name).
#include "everyform.h"
#include "spoken.h"

#include "core/strings.h"
#include "core/textids.h"
#include "forms/dialogkit.h"
#include "forms/gridedit.h"
#include "mainwindow/helpwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>

using namespace zq;
using namespace zq::test;

namespace {

// A label's text as a sighted user sees it: a label naming no control shows an "&" as it is.
QString shownOn(const QLabel *label)
{
    return label->buddy() ? shownText(label->text()) : label->text().simplified();
}

bool hasLabel(const QWidget *w)
{
    for (const QLabel *label : w->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == w)
            return true;
    return false;
}

// Every text `form` shows a sighted user: its labels, titles, buttons, tabs, grid headers, lists'
// current items and text views' first lines.
QSet<QString> textsShown(QWidget *form)
{
    QSet<QString> texts{form->window()->windowTitle().remove(QStringLiteral("[*]")).simplified()};
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(form))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << shownOn(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << shownText(button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title().simplified();
        else if (qobject_cast<QDockWidget *>(w) || qobject_cast<QMdiSubWindow *>(w))
            texts << w->windowTitle().simplified();
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            texts << shownText(tabs->tabText(tabs->currentIndex()));
        else if (auto *box = qobject_cast<QComboBox *>(w))
            texts << box->currentText().simplified();
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            texts << text->toPlainText().trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        else if (auto *grid = qobject_cast<QTableWidget *>(w))
            for (int c = 0; c < grid->columnCount(); ++c)
                texts << grid->model()->headerData(c, Qt::Horizontal).toString().simplified();
    }
    return texts;
}

// What is wrong with how a screen reader reads the shown controls of `form`, one line each: a
// control without a name, one read by its group's title rather than by a label of its own, one
// whose name no sighted user sees, two beside each other of the same name.
QStringList misnamed(const QString &name, QWidget *form)
{
    QStringList wrong;
    const QSet<QString> shown = textsShown(form);
    QHash<QPair<QWidget *, QString>, QWidget *> named;
    for (QWidget *w : focusable(form)) {
        QObject *by = nullptr;
        const QString spoken = spokenName(w, &by);
        auto *group = qobject_cast<QGroupBox *>(w->parentWidget());
        const bool ownText = qobject_cast<QAbstractButton *>(w) || qobject_cast<QTabBar *>(w);
        if (spoken.isEmpty())
            wrong << where(name, w) + QStringLiteral(": no name");
        else if (group && (by == group || (!ownText && w->accessibleName().isEmpty() && !hasLabel(w))))
            wrong << where(name, w) + QStringLiteral(": read as its group \"%1\"").arg(spoken);
        else if (!shown.contains(spoken))
            wrong << where(name, w) + QStringLiteral(": \"%1\" is shown nowhere").arg(spoken);
        else if (QWidget *other = named.value({w->parentWidget(), spoken}))
            wrong << where(name, w) + QStringLiteral(": \"%1\" as %2 beside it").arg(spoken, other->objectName());
        named.insert({w->parentWidget(), spoken}, w);
    }
    return wrong;
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each case reads what the bridge reads, as though a screen reader were listening.
        QAccessible::setActive(true);
    }

    // Every form the menus open, with every shown control the focus reaches.
    void everyControlIsNamedAsShown_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void everyControlIsNamedAsShown()
    {
        QFETCH(int, language);
        test::WholeApp app{quint8(language)};
        QStringList wrong;
        int controls = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            wrong << misnamed(name, form);
            controls += int(focusable(form).size());
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(firstOf(wrong, controls, QStringLiteral("controls misnamed"))));
    }

    // Every drop-down list the focus reaches is read with the item it shows (the list's value, or
    // before Qt 6.5, which serves Orca no current item, the label's name after the label's words).
    void listsAreReadWithTheirItem_data() { everyControlIsNamedAsShown_data(); }
    void listsAreReadWithTheirItem()
    {
        QFETCH(int, language);
        test::WholeApp app{quint8(language)};
        QStringList wrong;
        int lists = 0;
        test::forEveryForm(app, [&](const QString &name, QWidget *form) {
            for (QWidget *w : focusable(form))
                if (auto *box = qobject_cast<QComboBox *>(w)) {
                    const QString shown = box->isEditable() ? box->lineEdit()->text() : box->currentText().simplified();
                    if (shown.isEmpty())   // nothing to read
                        continue;
                    ++lists;
                    if (const ListSpeech heard = heardList(box); heard.value != shown)
                        wrong << where(name, box) + QStringLiteral(": read as \"%1\", showing \"%2\"").arg(heard.value, shown);
                }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(firstOf(wrong, lists, QStringLiteral("lists misread"))));
    }

    // A grid's row is read with the row's header, which Orca never reads with a row: the first
    // cell carries it, and every row's, as the grid shows it.
    void gridRowsAreReadWithTheirHeader_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("firstRow");   // the first row's first cell as read
        for (int language : {0, 1}) {
            const char *l = language ? "Chinese" : "English";
            QTest::addRow("the channel list, %s", l) << language << "MDIForm1" << "0 435.32500";
            QTest::addRow("the two-tone call list, %s", l) << language << "frm2Tone:1" << "0 321.7";
            QTest::addRow("the five-tone list, %s", l) << language << "frm5Tone" << "0";
            QTest::addRow("the memory map, %s", l) << language << "frmMemoryMap" << "0 00";
            QTest::addRow("the phone book, %s", l) << language << "frmNote" << "0";
        }
    }
    void gridRowsAreReadWithTheirHeader()
    {
        QFETCH(int, language);
        QFETCH(QString, form);
        QFETCH(QString, firstRow);
        test::WholeApp app{quint8(language)};
        QStringList misread;
        QString first;
        QString changed;
        QString changedHeader;
        QVERIFY(test::lookAt(app, form, [&](QWidget *f) {
            GridEdit *edit = test::gridEditOf(f);
            QVERIFY(edit);
            QTableWidget *grid = edit->grid();
            QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
            QVERIFY(table && grid->rowCount() > 2);
            const QAbstractItemModel *model = grid->model();
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QString header = model->headerData(row, Qt::Vertical).toString().simplified();
                const QString text = model->index(row, 0).data().toString();
                const QString read = table->cellAt(row, 0)->text(QAccessible::Name);
                if (read != (text.isEmpty() ? header : header + QLatin1Char(' ') + text))
                    misread << QStringLiteral("row %1 \"%2\" read as \"%3\"").arg(header, text, read);
            }
            first = table->cellAt(0, 0)->text(QAccessible::Name);
            // A cell the program fills later is read with its row's header too.
            grid->model()->setData(model->index(1, 0), QStringLiteral("12"));
            changed = table->cellAt(1, 0)->text(QAccessible::Name);
            changedHeader = model->headerData(1, Qt::Vertical).toString().simplified();
        }));
        QVERIFY2(misread.isEmpty(), qPrintable(QStringLiteral("%1 rows misread: %2")
                                                   .arg(misread.size()).arg(misread.mid(0, 3).join(QStringLiteral("; ")))));
        QCOMPARE(first, firstRow);
        QCOMPARE(changed, changedHeader + QStringLiteral(" 12"));
    }

    // A grid and the tree follow their titles when the language is switched while they are shown.
    void titlesFollowTheLanguage()
    {
        test::WholeApp app{0};
        MDIForm1 *w = app.window.get();
        auto *tree = w->findChild<QWidget *>(QStringLiteral("Tree0"));
        auto *grid = w->findChild<QWidget *>(QStringLiteral("ChannelGrid"));
        QVERIFY(tree && grid);
        QDockWidget *dock = w->findChildren<QDockWidget *>().value(0);
        QMdiSubWindow *child = w->findChildren<QMdiSubWindow *>().value(0);
        QVERIFY(dock && dock->isAncestorOf(tree) && child && child->isAncestorOf(grid));
        // The child-window area, which the focus passes on its way to the channel list, is read as
        // the menu that arranges its windows.
        auto *area = w->findChild<QMdiArea *>();
        QVERIFY(area && area->isAncestorOf(child));
        QCOMPARE(spokenName(area), QStringLiteral("Window"));
        const QString english = spokenName(tree);
        w->MainBar_ToolClick(QStringLiteral("miChinese"));
        QCoreApplication::processEvents();
        QVERIFY(spokenName(tree) != english);
        QCOMPARE(spokenName(tree), dock->windowTitle());
        QCOMPARE(spokenName(grid), child->windowTitle());
        QCOMPARE(spokenName(area), QStringLiteral("窗口"));
    }

    // Which text names a control: the label standing by it, or for a control no label names where
    // it stands, the text a sighted user reads for it. `shownBy` lists the controls to tick or
    // choose first, which show the control.
    void namedBy_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");   // the label (or list) showing the text, or empty
        QTest::addColumn<int>("text");        // else the text's id
        QTest::addColumn<QString>("shownBy");
        const auto row = [](const char *what, const char *form, const char *control, const char *label, int text,
                            const char *shownBy = "") {
            for (int language : {0, 1})
                QTest::addRow("%s, %s", what, language ? "Chinese" : "English")
                    << language << QString::fromLatin1(form) << QString::fromLatin1(control) << QString::fromLatin1(label)
                    << text << QString::fromLatin1(shownBy);
        };
        row("a list by the label on its left", "frmEdit", "Combo1_0", "Label1_3", 0);
        row("a text box by the label on its left", "frmEdit", "txtRXFreq", "Label1_0", 0);
        row("the last list of a column", "frmEdit", "Combo1_10", "Label1_13", 0);
        row("the code list by the signalling beside it", "frmEdit", "Combo1_11", "Combo1_5", 0, "Combo1_5=1");
        row("a list in a laid-out column", "frmSC", "Combo1_8", "Label1_9", 0);
        row("a list of the emergency column", "frmEmg", "Combo1_0", "Label1_1", 0);
        row("a list of the function setup", "frmOption", "Combo1_12", "Label1_13", 0);
        row("the password box once shown", "frmOption", "Text2", "Label1_14", 0, "Check1_3");
        row("a box under its label", "frmDTMF", "TxtBot", "Label1_11", 0);
        row("a memory box by its number", "frmDTMF", "Txtdtmf_15", "Label1_30", 0);
        row("the box under an ampersand label, as shown", "frmDTMF", "Txtyun", "", text::TxRxInhibit);
        row("a box in a group, by its own label", "frm5Tone", "Text4", "Label1_14", 0);
        row("a list in a group, by its own label", "frm5Tone", "Combo1_11", "Label1_12", 0);
        row("a standard under a shared label", "frm5Tone", "Combo1_14", "", text::EncodeStandard);
        row("a tone length under a shared label", "frm5Tone", "Combo1_17", "", text::EncodeToneTime);
        row("a tone box of the second tab", "frm2Tone:1", "Text1_3", "Label1_10", 0);
        row("the ANI box of its mode", "frmSpecial1", "Text3", "Label5", 0, "Combo1=1");
        row("a model list", "frmModel", "Combo1_1", "Label1_1", 0);
        row("a field of the embedded information", "frmEmb", "Text1_13", "Label1_13", 0);
    }
    void namedBy()
    {
        QFETCH(int, language);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(int, text);
        QFETCH(QString, shownBy);
        test::WholeApp app{quint8(language)};
        QString seen;
        QString expected;
        QVERIFY(test::lookAt(app, form, [&](QWidget *f) {
            if (!shownBy.isEmpty()) {
                const QString by = shownBy.section(QLatin1Char('='), 0, 0);
                const int choice = shownBy.section(QLatin1Char('='), 1).toInt();
                QWidget *w = controlOf(f, by);
                QVERIFY2(w, qPrintable(by));
                if (auto *check = qobject_cast<QCheckBox *>(w))
                    check->click();
                else if (auto *box = qobject_cast<QComboBox *>(w)) {
                    box->setCurrentIndex(choice);
                    emit box->activated(choice);
                }
                QCoreApplication::processEvents();
            }
            QWidget *w = controlOf(f, control);
            QVERIFY2(w, qPrintable(control));
            QVERIFY2(w->isVisibleTo(f), "the control is shown");
            seen = spokenName(w);
            if (!label.isEmpty()) {
                QWidget *by = controlOf(f, label);
                QVERIFY2(by && by->isVisibleTo(f), qPrintable(label + QStringLiteral(" is shown")));
                if (auto *list = qobject_cast<QComboBox *>(by))
                    expected = list->currentText();
                else if (auto *l = qobject_cast<QLabel *>(by))
                    expected = shownOn(l);
            } else {
                expected = textIn(text::Id(text), quint8(language));
            }
        }));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(seen, expected);
    }

    // An editor opened in a cell is read as the cell's column header and its row's label, a combo
    // box's as a line edit's.
    void cellEditorsAreNamed_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("editor");
        for (int language : {0, 1}) {
            const char *l = language ? "Chinese" : "English";
            QTest::addRow("the channel list's frequency, %s", l) << language << "MDIForm1" << 1 << "QLineEdit";
            QTest::addRow("the channel list's power, %s", l) << language << "MDIForm1" << 6 << "QComboBox";
            QTest::addRow("the channel list's tone, %s", l) << language << "MDIForm1" << 7 << "QComboBox";
            QTest::addRow("the two-tone call list, %s", l) << language << "frm2Tone:1" << 1 << "QLineEdit";
            QTest::addRow("the memory map's byte, %s", l) << language << "frmMemoryMap" << 1 << "QLineEdit";
            QTest::addRow("the phone book's number, %s", l) << language << "frmNote" << 1 << "QLineEdit";
            QTest::addRow("the five-tone standard, %s", l) << language << "frm5Tone" << 3 << "QComboBox";
        }
    }
    void cellEditorsAreNamed()
    {
        QFETCH(int, language);
        QFETCH(QString, form);
        QFETCH(int, col);
        QFETCH(QString, editor);
        test::WholeApp app{quint8(language)};
        QString seen;
        QString expected;
        QString kind;
        QVERIFY(test::lookAt(app, form, [&](QWidget *f) {
            GridEdit *edit = test::gridEditOf(f);
            QVERIFY(edit);
            edit->setCurrentCell({1, col});
            QVERIFY(edit->open());
            QWidget *open = edit->openEditor();
            kind = QString::fromLatin1(open->metaObject()->className());
            seen = spokenName(open);
            const QAbstractItemModel *model = edit->grid()->model();
            expected = (model->headerData(qtColumn(col), Qt::Horizontal).toString() + QLatin1Char(' ')
                        + model->headerData(qtRow(1), Qt::Vertical).toString()).simplified();
            edit->cancel();
        }));
        QCOMPARE(kind, editor);
        QVERIFY(expected.size() > 2);
        QCOMPARE(seen, expected);
    }

    // A label that shows an "&" shows it still once it names its control, and has no access key:
    // it draws as the same text on a label that names nothing.
    void anAmpersandStaysShown()
    {
        test::WholeApp app{0};
        QVERIFY(test::lookAt(app, QStringLiteral("frmDTMF"), [&](QWidget *f) {
            auto *label = qobject_cast<QLabel *>(controlOf(f, QStringLiteral("Label1_14")));
            QVERIFY(label && label->buddy());
            QCOMPARE(QKeySequence::mnemonic(label->text()), QKeySequence());
            QLabel plain(textIn(text::TxRxInhibit, 0));
            QVERIFY(plain.text().contains(QLatin1Char('&')));
            plain.setFont(label->font());
            plain.setAlignment(label->alignment());
            plain.resize(label->size());
            plain.setAttribute(Qt::WA_DontShowOnScreen);
            plain.show();
            const auto drawn = [](QWidget *w) {   // the text alone, without the ground beneath it
                QImage image(w->size(), QImage::Format_ARGB32);
                image.fill(Qt::transparent);
                w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                return image;
            };
            QCOMPARE(drawn(label), drawn(&plain));
        }));
    }

    void helpPageIsNamed_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void helpPageIsNamed()
    {
        QFETCH(int, language);
        Language = quint8(language);
        fitEveryDialogWhenShown();
        HelpWindow help(nullptr);
        help.showTopic(quint8(language));
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(spokenName(help.browser()), textIn(text::HelpTitle, quint8(language)));
    }
};

int main(int argc, char **argv)
{
    return test::runOnScreen<TestAccessibleNames>(QSize(1920, 1080), argc, argv);
}

#include "test_accessiblenames.moc"
