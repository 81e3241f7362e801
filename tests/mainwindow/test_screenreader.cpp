// What a screen reader is told as the user moves through the forms, in both languages: the
// accessibility events Qt sends, in order, as its Linux bridge hands them on to Orca. Run in a
// screen reader's session (support/screenreader-session.sh): offscreen, Qt tells no events.
#include "everyform.h"
#include "spoken.h"

#include "forms/gridedit.h"
#include "support/heardevents.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

using namespace zq;
using namespace zq::test;

namespace {

// The form's window active, as the user's is: only there does the focus move, and the reader
// hear of it. With no window manager on the display, a request for the focus made while another
// window's is still on its way may come to nothing: it is made again until the window has it.
bool activate(QWidget *form)
{
    QWindow *window = form->window()->windowHandle();
    for (int tries = 0; tries < 30; ++tries) {
        form->window()->activateWindow();
        if (QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 1000))
            return form->window()->isActiveWindow();
    }
    return false;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run in a screen reader's session (support/screenreader-session.sh)");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    }

    // Every drop-down list of every form tells the reader of the item the user picks with the
    // arrow keys: its value changes, and before Qt 6.5, which serves Orca no current item, the
    // reader is moved to the new item, which it reads.
    void listsTellTheItemPicked_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void listsTellTheItemPicked()
    {
        QFETCH(int, language);
        WholeApp app{quint8(language)};
        QStringList wrong;
        int picked = 0;
        forEveryForm(app, [&](const QString &name, QWidget *form) {
            QVERIFY(activate(form));
            for (QWidget *w : focusable(form)) {
                auto *box = qobject_cast<QComboBox *>(w);
                if (!box || box->isEditable() || !box->isVisible() || !box->isEnabled() || box->count() < 2)
                    continue;
                box->setFocus(Qt::TabFocusReason);
                const QString before = box->currentText();
                HeardEvents heard;
                QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
                const QString now = box->currentText().simplified();
                if (now == before.simplified())
                    continue;   // the item beside it is no choice here
                ++picked;
                const QList<HeardEvent> told = heard.of(box);
                const auto valueAt = std::find_if(told.begin(), told.end(), [&](const HeardEvent &e) {
                    return e.type == QAccessible::ValueChanged && e.object == box && e.value.simplified() == now;
                });
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
                const bool itemRead = std::any_of(valueAt, told.end(), [&](const HeardEvent &e) {
                    return e.type == QAccessible::Focus && e.role == QAccessible::ListItem && e.name.simplified() == now;
                });
#else
                const bool itemRead = true;
#endif
                if (valueAt == told.end() || !itemRead || heardList(box).value != now)
                    wrong << where(name, box) + QStringLiteral(": \"%1\" picked, told %2, read as \"%3\"")
                                                    .arg(now, HeardEvents::kinds(told), heardList(box).value);
            }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(firstOf(wrong, picked, QStringLiteral("lists not heard"))));
        QVERIFY2(picked > 40, qPrintable(QString::number(picked)));
    }

    // An editor opened in a cell takes the focus before it shows the cell's text, selected: told of
    // the selection first, Orca takes it for the focus move and never reads the editor's name.
    void cellEditorsTellTheirFocusFirst_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("col");
        for (int language : {0, 1}) {
            const char *l = language ? "Chinese" : "English";
            QTest::addRow("the channel list's frequency, %s", l) << language << "MDIForm1" << 1;
            QTest::addRow("the two-tone call list, %s", l) << language << "frm2Tone:1" << 1;
            QTest::addRow("the memory map's byte, %s", l) << language << "frmMemoryMap" << 1;
            QTest::addRow("the phone book's number, %s", l) << language << "frmNote" << 1;
        }
    }
    void cellEditorsTellTheirFocusFirst()
    {
        QFETCH(int, language);
        QFETCH(QString, form);
        QFETCH(int, col);
        WholeApp app{quint8(language)};
        QList<HeardEvent> told;
        QString name;
        QString text;
        QVERIFY(lookAt(app, form, [&](QWidget *f) {
            QVERIFY(activate(f));
            GridEdit *edit = gridEditOf(f);
            QVERIFY(edit);
            QAbstractItemModel *cells = edit->grid()->model();
            if (const QModelIndex first = cells->index(qtRow(1), qtColumn(col)); first.data().toString().isEmpty())
                cells->setData(first, QStringLiteral("12"));   // as the user typed it before
            edit->grid()->setFocus();
            edit->setCurrentCell({1, col});
            HeardEvents heard;
            QVERIFY(edit->open());
            QVERIFY(edit->openEditor()->hasFocus());
            told = heard.of(edit->openEditor());
            name = spokenName(edit->openEditor());
            text = qobject_cast<QLineEdit *>(edit->openEditor())->text();
            edit->cancel();
        }));
        QVERIFY(!text.isEmpty());
        const auto is = [](QAccessible::Event type) { return [type](const HeardEvent &e) { return e.type == type; }; };
        const auto focus = std::find_if(told.begin(), told.end(), is(QAccessible::Focus));
        QVERIFY2(focus != told.end(), qPrintable(HeardEvents::kinds(told)));
        QCOMPARE(focus->name, name);
        // Nothing is selected before the focus; the text and its selection follow it.
        QVERIFY2(std::none_of(told.begin(), focus, is(QAccessible::TextSelectionChanged)), qPrintable(HeardEvents::kinds(told)));
        QVERIFY2(std::any_of(focus, told.end(), [&](const HeardEvent &e) {
            return (e.type == QAccessible::TextInserted || e.type == QAccessible::TextUpdated) && e.value == text;
        }), qPrintable(HeardEvents::kinds(told)));
        QVERIFY2(std::any_of(focus, told.end(), is(QAccessible::TextSelectionChanged)), qPrintable(HeardEvents::kinds(told)));
    }

    // The focus entering a grid reaches the current cell, which the reader reads with its column
    // header (Qt tells of the grid alone).
    void gridsTellTheirCurrentCell_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("the channel list") << "MDIForm1";
        QTest::newRow("the two-tone call list") << "frm2Tone:1";
        QTest::newRow("the five-tone list") << "frm5Tone";
        QTest::newRow("the memory map") << "frmMemoryMap";
        QTest::newRow("the phone book") << "frmNote";
    }
    void gridsTellTheirCurrentCell()
    {
        QFETCH(QString, form);
        WholeApp app{0};
        QList<HeardEvent> told;
        QString header;
        QString expectedHeader;
        QString expectedName;
        QVERIFY(lookAt(app, form, [&](QWidget *f) {
            QVERIFY(activate(f));
            GridEdit *edit = gridEditOf(f);
            QVERIFY(edit);
            QTableWidget *grid = edit->grid();
            grid->setCurrentCell(2, 1);
            grid->clearFocus();
            HeardEvents heard;
            grid->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(std::any_of(heard.events.cbegin(), heard.events.cend(), [](const HeardEvent &e) {
                return e.type == QAccessible::Focus && e.role == QAccessible::Cell;
            }));
            told = heard.of(grid);
            QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(2, 1);
            const auto headers = cell->tableCellInterface()->columnHeaderCells();
            header = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name).simplified();
            expectedHeader = grid->model()->headerData(1, Qt::Horizontal).toString().simplified();
            expectedName = grid->model()->index(2, 1).data().toString();
        }));
        const auto cell = std::find_if(told.begin(), told.end(), [](const HeardEvent &e) {
            return e.type == QAccessible::Focus && e.role == QAccessible::Cell;
        });
        QVERIFY2(cell != told.end(), qPrintable(HeardEvents::kinds(told)));
        QCOMPARE(cell->row, 2);
        QCOMPARE(cell->column, 1);
        QCOMPARE(cell->name, expectedName);
        QVERIFY(!expectedHeader.isEmpty());
        QCOMPARE(header, expectedHeader);
    }

    // A text box the focus reaches by Tab selects its text: the reader is told of the focus
    // first, then of the selection; told of the selection first, Orca reads the box late or not
    // at all. A key typed at once still replaces the whole text.
    void textBoxesTellTheirFocusFirst_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::newRow("a frequency box") << "frmEdit" << "txtRXFreq";
        QTest::newRow("an editable tone list") << "frmEdit" << "Combo1_3";
        QTest::newRow("the message of a special call") << "frmSpecial" << "Text2";
        QTest::newRow("a box in a group") << "frm5Tone" << "Text4";
    }
    void textBoxesTellTheirFocusFirst()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        WholeApp app{0};
        QList<HeardEvent> told;
        QString typed;
        QVERIFY(lookAt(app, form, [&](QWidget *f) {
            QVERIFY(activate(f));
            QWidget *w = controlOf(f, control);
            QVERIFY2(w, qPrintable(control));
            auto *box = qobject_cast<QLineEdit *>(w);
            if (auto *list = qobject_cast<QComboBox *>(w))
                box = list->lineEdit();
            QVERIFY(box);
            if (box->text().isEmpty())
                box->setText(QStringLiteral("1234"));
            w->clearFocus();
            {
                HeardEvents heard;
                w->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(box->hasSelectedText());
                told = heard.of(w);
            }
            QCOMPARE(box->selectedText(), box->text());
            w->clearFocus();
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_2);
            typed = box->text();
        }));
        const auto focus = std::find_if(told.begin(), told.end(), [](const HeardEvent &e) { return e.type == QAccessible::Focus; });
        const auto selected = std::find_if(told.begin(), told.end(), [](const HeardEvent &e) {
            return e.type == QAccessible::TextSelectionChanged;
        });
        QVERIFY2(focus != told.end() && selected != told.end(), qPrintable(HeardEvents::kinds(told)));
        QVERIFY2(focus < selected, qPrintable(HeardEvents::kinds(told)));
        // Qt tells of the focus once: a second word on it would make Orca drop the first and read
        // the selection before it.
        QVERIFY2(std::count_if(told.begin(), told.end(), [](const HeardEvent &e) { return e.type == QAccessible::Focus; }) == 1,
                 qPrintable(HeardEvents::kinds(told)));
        QCOMPARE(typed, QStringLiteral("2"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestScreenReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenreader.moc"
