// The phone-book dialog: its grid as loaded from the image, the cell editor's keys, paste and
// walk, the snapshot rule on every close, and the import and export of the phone-book file.
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/globals.h"
#include "core/phonebook.h"
#include "core/strings.h"
#include "forms/fakes.h"
#include "forms/modal.h"
#include "mainwindow/qtseams.h"
#include "settings/frmnote.h"
#include "settings/install.h"
#include "support/appfont.h"
#include "support/files.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zq;

namespace {

// Follows phone-book text from the image into the grid, through the cell editor Text2 and back.
// Edits stay in the grid until OK or Export writes them to RadioData, while an import changes
// RadioData at once. Cancel and the close box therefore restore the book from the snapshot in
// RadioDataBak, and open() must take that snapshot after the image is prepared and before the form
// is built. Message boxes, file dialogs and the host are scripted objects, made before each row
// and dropped after it.
const QString Filter = QStringLiteral("note Files (*.note)|*.note");

// A phone book: entry 0 with a full CALL ID and name, entry 1 right after it, entry 127 at the
// end; every name slot's last byte set, as only a file or the radio sets it.
QByteArray sampleBook()
{
    // The CALL IDs come first, five bytes for each entry, and the names start at 640 = 128 * 5
    // with eight bytes each. Each replacement is as long as the text it puts in, because replacing
    // with another length would shift everything behind it.
    QByteArray book(CommNoteSize, 0);
    // Entry 0 uses all five bytes and has no closing zero. A reader that looked for one would run
    // on into entry 1 and return "1234507".
    book.replace(0, 5, "12345");
    book.replace(5, 2, "07");
    book.replace(5 * 127, 3, "999");
    book.replace(640, 7, "ABCDEFG");
    book.replace(640 + 8, 3, "BOB");
    book.replace(640 + 8 * 127, 2, "Z!");
    // The last byte differs from row to row, 0x80 for entry 0 up to 0xFF for entry 127, so a save
    // that clears these bytes or writes them to another slot is noticed.
    for (int r = 0; r < NoteEntries; ++r)
        book[640 + 8 * r + 7] = char(0x80 + r);
    return book;
}

// Builds the file as an export leaves it on disk: the container first, then the encoding over it.
// The export test undoes the two in the opposite order.
QByteArray noteFile(const QByteArray &book)
{
    return test::encoded(buildContainer(book));
}

} // namespace

class TestFrmNote : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempSettings> store;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::ScriptedMessageBoxes> boxes;
    std::unique_ptr<test::ScriptedFileDialogs> dialogs;
    std::unique_ptr<test::FakeHost> host;
    // Empty until open() is called, so a test can prepare the image and the globals first.
    std::unique_ptr<frmNote> form;
    QStringList log;

    QString file(const QString &name) const { return dir->filePath(name); }

    // The dialog as the opener leaves it: the snapshot taken, the form shown and active.
    bool open()
    {
        // Whatever the test put into RadioData so far is what Cancel will bring back; bytes
        // changed after this call are not in the snapshot.
        SaveSnapshot();
        form = std::make_unique<frmNote>();
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
    QTableWidget *grid() const { return form->MSHFlexGrid1; }
    bool editing() const { return form->cellEditing().isOpen(); }
    // Keys go to the widget that has the focus, not to a fixed one, so a test also fails when the
    // focus is not where a user would expect it.
    void type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Opens the editor on a cell with Enter, as a user would.
    void editCell(int row, int col)
    {
        // Cells are counted as the form counts them, with the headers as row 0 and column 0. Entry
        // n is in row n + 1, and the model indexes of the table widget are one lower in both
        // directions.
        form->setCurrentCell(row, col);
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Return);
        // A failed check here returns from this helper but not from the test that called it.
        QVERIFY(editing());
    }

private slots:
    // The sizes below are the forms' as drawn.
    void initTestCase() { test::useDesignFont(); }
    void init()
    {
        store = std::make_unique<test::TempSettings>();
        // Each row gets an empty folder of its own, which lets the export tests compare the
        // complete list of files.
        dir = std::make_unique<QTemporaryDir>();
        resetGlobals();
        // The name that the first export offers in its dialog; a test can tell by it whether the
        // path was remembered.
        NoteFileName = QStringLiteral("new");
        boxes = std::make_unique<test::ScriptedMessageBoxes>();
        // A file dialog for which no path is queued counts as cancelled.
        dialogs = std::make_unique<test::ScriptedFileDialogs>();
        log.clear();
        host = std::make_unique<test::FakeHost>(&log);
    }
    void cleanup()
    {
        // The form goes first, while the host and the scripted dialogs it works with still exist.
        form.reset();
        host.reset();
        dialogs.reset();
        boxes.reset();
        test::clearPlugins();
    }

    void loadShowsTheBook_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("nameHeader");
        QTest::newRow("English") << 0 << "Communication Note" << "Name";
        QTest::newRow("Chinese") << 1 << "通信簿" << "名称";
    }
    void loadShowsTheBook()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, nameHeader);
        Language = quint8(language);
        setCommNote(RadioData, sampleBook());
        // Entry 2 holds "12", a zero, "3" and a zero. The text ends at the first zero, so the cell
        // shows "12". The length is passed because the array would otherwise end at that zero too.
        RadioData.setBytes(0x1980 + 5 * 2, QByteArray("12\0003\0", 5));
        // Values left over from another grid: loading has to set both back to 1, the first CALL
        // ID.
        CurRow = 7;
        CurCol = 4;
        QVERIFY(open());

        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->CmdOK->text(), LoadText(text::Ok));
        QCOMPARE(form->CmdIn->text(), LoadText(text::Import));
        QCOMPARE(form->CmdOut->text(), LoadText(text::Export));
        QCOMPARE(form->cell(0, 0), LoadText(text::Number));
        QCOMPARE(form->cell(0, 1), QStringLiteral("CALL ID"));
        QCOMPARE(form->cell(0, 2), nameHeader);
        QCOMPARE(grid()->rowCount(), 128);
        QCOMPARE(form->cell(1, 0), QStringLiteral("0"));
        QCOMPARE(form->cell(128, 0), QStringLiteral("127"));
        QCOMPARE(form->cell(1, 1), QStringLiteral("12345"));
        QCOMPARE(form->cell(2, 1), QStringLiteral("07"));
        QCOMPARE(form->cell(3, 1), QStringLiteral("12"));
        QCOMPARE(form->cell(128, 1), QStringLiteral("999"));
        // All seven characters are shown and the eighth byte, 0x80 here, is not taken as part of
        // the name.
        QCOMPARE(form->cell(1, 2), QStringLiteral("ABCDEFG"));
        QCOMPARE(form->cell(128, 2), QStringLiteral("Z!"));
        // Row 64 is entry 63, whose slot has nothing but its last byte set. The cell must still be
        // empty.
        QCOMPARE(form->cell(64, 2), QString());
        QCOMPARE(form->currentCell(), (GridCell{1, 1}));
        QCOMPARE(CurRow, 1);
        QCOMPARE(CurCol, 1);
        // At 15 twips to the pixel, 800 twips are 53 pixels, 1680 are 112 and 310 are 21 after
        // rounding.
        QCOMPARE(grid()->verticalHeader()->width(), 53);   // 800 twips
        QCOMPARE(grid()->columnWidth(0), 112);             // 1680 twips
        QCOMPARE(grid()->columnWidth(1), 112);
        QVERIFY(grid()->rowHeight(0) >= 21);               // 310 twips, or what the font needs
        QVERIFY(form->Text2->isHidden());
        QCOMPARE(QApplication::focusWidget(), grid());
    }

    void okWritesTheGrid()
    {
        // The "3" behind the zero is not shown in the grid, so OK writes "12" and fills the rest
        // of the five bytes with zeros.
        RadioData.setBytes(0x1980, QByteArray("12\0003\0", 5));
        RadioData.setBytes(0x1980 + 5 * 4, QByteArray("\x01\xE9", 2));   // no editor admits these
        // Entry 5 is in row 6, and its slot starts 40 bytes after 0x1C00, which is 0x1980 + 640.
        // Only the first seven bytes are rewritten, so the 0xA5 must survive.
        RadioData.setBytes(0x1C00 + 8 * 5, QByteArray("ABC\0\0\0\0\xA5", 8));
        QVERIFY(open());
        editCell(6, 2);
        type(QStringLiteral("abcdefg"));   // the whole name slot but its last byte
        // The editor is still open at this point, so OK has to take its text into the grid before
        // it writes the grid to the image.
        form->CmdOK->click();

        QVERIFY(!form->isVisible());
        const QByteArray image = RadioData.toByteArray();
        QCOMPARE(image.mid(0x1980, 5), QByteArray("12\0\0\0", 5));
        QCOMPARE(image.mid(0x1980 + 5 * 4, 5), QByteArray("\x01\xE9\0\0\0", 5));
        QCOMPARE(image.mid(0x1C00 + 8 * 5, 8), QByteArray("ABCDEFG\xA5", 8));
        // OK also renews the snapshot; a later restore would bring back the saved book, not the
        // one from before the dialog.
        QVERIFY(RadioDataBak == RadioData);
        QCOMPARE(log, QStringList{"Item1"});
    }

    void gridKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("key");   // "\r" is Enter, "\x1b" Esc
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("text");
        // The cell already holds five digits, the most it can take. The typed digit replaces them
        // instead of being refused as a sixth.
        QTest::newRow("a digit on a full CALL ID is the whole text") << 1 << "7" << true << "7";
        QTest::newRow("Enter opens with the CALL ID") << 1 << "\r" << true << "12345";
        QTest::newRow("a letter on a CALL ID does nothing") << 1 << "a" << false << "";
        QTest::newRow("Esc opens nothing: it works Cancel") << 1 << "\x1b" << false << "";
        QTest::newRow("Enter opens with the name") << 2 << "\r" << true << "ABCDEFG";
        QTest::newRow("lower case on a name is raised") << 2 << "q" << true << "Q";
        QTest::newRow("! on a name") << 2 << "!" << true << "!";
        QTest::newRow("a digit on a name") << 2 << "5" << true << "5";
        QTest::newRow("a space on a name does nothing") << 2 << " " << false << "";
        QTest::newRow("[ on a name does nothing") << 2 << "[" << false << "";
        QTest::newRow("_ on a name does nothing") << 2 << "_" << false << "";
    }
    void gridKeys()
    {
        QFETCH(int, col);
        QFETCH(QString, key);
        QFETCH(bool, opens);
        QFETCH(QString, text);
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        form->setCurrentCell(1, col);
        grid()->setFocus();
        // Enter and Esc are sent as key codes; the other cases are typed as characters, which the
        // grid has to accept or refuse by column.
        if (key == u"\r")
            QTest::keyClick(grid(), Qt::Key_Return);
        else if (key == u"\x1b")
            QTest::keyClick(grid(), Qt::Key_Escape);
        else
            QTest::keyClicks(grid(), key);
        QCOMPARE(editing(), opens);
        QCOMPARE(form->isVisible(), key != u"\x1b");
        if (!opens)
            return;
        QCOMPARE(form->Text2->text(), text);
        QCOMPARE(QApplication::focusWidget(), form->Text2);
        // After Enter the whole text is selected, so the next character replaces it. After a typed
        // character nothing is selected, so the next one is added.
        QCOMPARE(form->Text2->hasSelectedText(), key == u"\r");   // the caret after a typed character
    }

    void mouseOpensTheClickedCell()
    {
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        // Model index (1, 1) is the form's cell (2, 2), the name of entry 1. The rectangle is in
        // viewport coordinates, so the click goes to the viewport and not to the table itself.
        const QRect cell = grid()->visualRect(grid()->model()->index(1, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(editing());
        QCOMPARE(form->cellEditing().openCell(), (GridCell{2, 2}));
        QCOMPARE(form->Text2->text(), QStringLiteral("BOB"));
    }

    // Refused characters are dropped one at a time and do not end the input: "1a2 B3!" leaves
    // "123". The length limit counts the accepted characters.
    void editorKeys_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("CALL ID takes digits only") << 1 << "1a2 B3!" << "123";
        QTest::newRow("CALL ID stops at five") << 1 << "1234567" << "12345";
        QTest::newRow("Backspace") << 1 << "12\b3" << "13";
        QTest::newRow("name raises lower case") << 2 << "ab1!" << "AB1!";
        QTest::newRow("name drops space, [ and _") << 2 << "a b[c_d" << "ABCD";
        QTest::newRow("name stops at seven") << 2 << "abcdefghij" << "ABCDEFG";
    }
    void editorKeys()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QVERIFY(open());
        editCell(10, col);
        for (const QChar c : typed) {
            // Backspace is sent as a key. In the row for it, "12" loses its 2 and the 3 then
            // follows, giving "13".
            if (c == u'\b')
                press(Qt::Key_Backspace);
            else
                type(QString(c));
        }
        QCOMPARE(form->Text2->text(), text);
        // Enter copies the editor's text to the cell, so the filtered text is checked in both
        // places.
        press(Qt::Key_Return);
        QCOMPARE(form->cell(10, col), text);
    }

    void pasteKeepsToTheColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // The text is filtered first and cut afterwards: the digits are 12345678 and five of them
        // remain. Cutting first would leave "ab12x" and so just "12".
        QTest::newRow("CALL ID keeps its digits") << 1 << "ab12x345678" << "12345";
        // The space, the underscore and the brace are dropped and the letters raised, which turns
        // "jo n_1{" into "JON1".
        QTest::newRow("name raised, refused characters dropped") << 2 << "jo n_1{" << "JON1";
        QTest::newRow("name cut at seven") << 2 << "abcdefghij" << "ABCDEFG";
    }
    void pasteKeepsToTheColumn()
    {
        QFETCH(int, col);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QVERIFY(open());
        editCell(3, col);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(form->Text2, QKeySequence::Paste);
        QCOMPARE(form->Text2->text(), text);
    }

    // The walk goes through both columns of an entry before the next entry, and from row 128 it
    // wraps to row 1.
    void enterWalks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("CALL ID to the name") << 1 << 1 << 1 << 2;
        QTest::newRow("name to the next CALL ID") << 1 << 2 << 2 << 1;
        QTest::newRow("last name back to the first entry") << 128 << 2 << 1 << 1;
    }
    void enterWalks()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QVERIFY(open());
        editCell(row, col);
        // A digit is accepted in both columns, so the same key serves every row.
        type(QStringLiteral("9"));
        press(Qt::Key_Return);
        QCOMPARE(form->cell(row, col), QStringLiteral("9"));
        QCOMPARE(form->currentCell(), (GridCell{toRow, toCol}));
        // Enter moves the current cell on but does not open the editor there; the grid has the
        // focus for the next key.
        QVERIFY(!editing());
        QCOMPARE(QApplication::focusWidget(), grid());
    }

    // Esc in the editor drops what was typed and goes no further, so the dialog stays open.
    void escRestoresTheCell()
    {
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        editCell(2, 2);
        type(QStringLiteral("xyz"));
        press(Qt::Key_Escape);
        QCOMPARE(form->cell(2, 2), QStringLiteral("BOB"));
        QVERIFY(!editing());
        QCOMPARE(QApplication::focusWidget(), grid());
        QVERIFY(form->isVisible());
    }

    void editorLiesOverTheCell()
    {
        QVERIFY(open());
        editCell(4, 2);
        const QRect cell = grid()->visualRect(grid()->model()->index(3, 1));
        // The editor starts one pixel above the cell and is two pixels narrower. Both rectangles
        // are compared in the viewport's coordinates.
        QCOMPARE(form->Text2->geometry(), QRect(cell.x(), cell.y() - 1, cell.width() - 2, cell.height()));
    }

    void escInTheEditorRestoresThenOnTheGridCancels()
    {
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        editCell(1, 1);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);   // the edit is in the grid only
        const QString name = form->cell(1, 2);
        editCell(1, 2);
        type(QStringLiteral("X"));
        press(Qt::Key_Escape);
        QVERIFY(!editing());
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(form->cell(1, 2), name);
        QCOMPARE(form->cell(1, 1), QStringLiteral("4"));
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        // The "4" had been accepted into the grid but was not yet in the image, so cancelling
        // leaves the book as it was loaded.
        QCOMPARE(commNote(RadioData), sampleBook());
        QCOMPARE(log, QStringList{QStringLiteral("Item1")});
    }

    void closingAfterAnImport_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK keeps it") << "ok" << true;
        QTest::newRow("Cancel restores the book") << "cancel" << false;
        QTest::newRow("the close box restores the book") << "close" << false;
    }
    void closingAfterAnImport()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        RadioData.setBytes(0x1980, "555");
        // This address lies outside the phone book. Neither the import nor the restore may touch
        // it.
        RadioData.at(0x3000) = 0x42;
        const Image opened = RadioData;
        QVERIFY(open());
        test::writeFile(file(QStringLiteral("in.note")), noteFile(sampleBook()));
        dialogs->paths << file(QStringLiteral("in.note"));
        form->CmdIn->click();

        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].kind, QStringLiteral("open"));
        QCOMPARE(dialogs->asked[0].preset, QString());
        QCOMPARE(dialogs->asked[0].filter, Filter);
        // An import leaves the remembered export name alone, even though a path was chosen.
        QCOMPARE(NoteFileName, QStringLiteral("new"));
        QCOMPARE(form->cell(1, 1), QStringLiteral("12345"));
        QCOMPARE(form->cell(2, 2), QStringLiteral("BOB"));
        // The book is already in the image before any button is pressed, which is why Cancel and
        // the close box have something to undo.
        QCOMPARE(commNote(RadioData), sampleBook());

        if (how == u"ok")
            form->CmdOK->click();
        else if (how == u"cancel")
            form->CmdCannel->click();
        else
            form->close();
        QVERIFY(!form->isVisible());
        QCOMPARE(commNote(RadioData), kept ? sampleBook() : commNote(opened));
        // After OK the snapshot equals the new image. After the other two it is still the image as
        // opened, and the image has been set back to match it.
        QVERIFY(RadioDataBak == (kept ? RadioData : opened));
        QCOMPARE(RadioData.at(0x3000), quint8(0x42));
        QCOMPARE(log, QStringList{"Item1"});
    }

    void refusedImportChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        // This file is encoded correctly but holds another kind of data, so it is refused with a
        // different title from bytes that cannot be read at all.
        QTest::newRow("a data file") << test::encoded(buildDataFile(Image())) << "ZQ-731";
        QTest::newRow("garbage") << QByteArray("not a phone book") << "Error";
    }
    void refusedImportChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        // Leaves an edit that is in the grid but not in the image, so a refused import that
        // reloaded the grid would lose it.
        editCell(1, 1);
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        test::writeFile(file(QStringLiteral("bad.note")), bytes);
        dialogs->paths << file(QStringLiteral("bad.note"));
        form->CmdIn->click();
        test::verifyRefusal(*boxes, title);
        // A failed check inside the helper ends just the helper, so the test has to ask whether it
        // failed before going on.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->cell(1, 1), QStringLiteral("4"));   // the grid keeps its edit
        QCOMPARE(commNote(RadioData), sampleBook());
    }

    // The system's save dialog: a name typed without an extension is kept as typed for the
    // phone-book file; only the data file gets its ".rq".
    void saveDialogExtension_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("phone book: as typed") << Filter << QStringLiteral("book");
        QTest::newRow("data file: .rq added") << QString::fromLatin1(DataFileFilter) << QStringLiteral("book.rq");
    }
    void saveDialogExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        bool seen = false;
        // This test uses the real file dialog instead of the scripted one. The handler must be set
        // first, because saveFileName blocks until the dialog is closed.
        test::onNextModal([this](QDialog *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            fd->selectFile(file(QStringLiteral("book")));
            d->accept();   // QFileDialog::accept, as the Save button does
        }, &seen);
        const QString path = QtFileDialogs().saveFileName(file(QStringLiteral("new")), filter);
        QVERIFY(seen);
        QCOMPARE(QFileInfo(path).fileName(), chosen);
    }

    void exportWritesTheGrid()
    {
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        editCell(1, 1);
        type(QStringLiteral("42"));   // still in the editor when Export is pressed
        const QString path = file(QStringLiteral("book"));
        dialogs->paths << path;
        form->CmdOut->click();

        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].kind, QStringLiteral("save"));
        QCOMPARE(dialogs->asked[0].preset, QStringLiteral("new"));
        QCOMPARE(dialogs->asked[0].filter, Filter);
        QCOMPARE(NoteFileName, path);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"book"});   // no extension added
        QByteArray expected = sampleBook();
        // The replacement has the same five bytes, "42" and three zeros, so the digits 3, 4 and 5
        // of the old CALL ID must be gone while all later entries keep their place.
        expected.replace(0, 5, QByteArray("42\0\0\0", 5));
        QByteArray stored = test::readFile(path);
        // Decodes the bytes in place, so the next comparison is with the plain container.
        QVERIFY(DeCode(stored));
        QCOMPARE(stored, buildContainer(expected));
        QCOMPARE(commNote(RadioData), expected);   // the grid went into the image first

        form->CmdOut->click();   // the next export offers the path just used
        QCOMPARE(dialogs->asked.last().preset, path);
    }

    void cancelledExportThenCancel()
    {
        setCommNote(RadioData, sampleBook());
        QVERIFY(open());
        editCell(1, 2);
        type(QStringLiteral("x"));
        press(Qt::Key_Return);
        form->CmdOut->click();   // the save dialog is cancelled
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(NoteFileName, QStringLiteral("new"));
        // The export has already moved the grid into the image by the time its dialog is
        // cancelled. Cancel on the form must then take the "X" out again from the snapshot.
        QCOMPARE(noteName(RadioData, 0), QStringLiteral("X"));
        QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
        form->CmdCannel->click();
        QCOMPARE(commNote(RadioData), sampleBook());
    }

    void failedExportSaysSoAndKeepsThePath()
    {
        QVERIFY(open());
        const QString folder = file(QStringLiteral("taken"));
        // The chosen path is a folder with something in it, so it can be neither opened as a file
        // nor simply replaced by one.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        dialogs->paths << folder;
        form->CmdOut->click();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes->shown[0].icon, MsgIcon::Exclamation);
        // The path is remembered although the export failed, and the folder and its content are
        // still there.
        QCOMPARE(NoteFileName, folder);
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
        QVERIFY(form->isVisible());
    }

    void openedByItsName()
    {
        settings::install();
        QString shown;
        test::onNextModal([&shown](QDialog *d) {
            shown = d->objectName();
            d->reject();
        });
        // runDialog returns true although the handler rejects the dialog, so the result says that
        // the name was found, not that OK was pressed.
        QVERIFY(runDialog(QStringLiteral("frmNote"), nullptr));
        QCOMPARE(shown, QStringLiteral("frmNote"));
        QCOMPARE(log, QStringList{"Item1"});
    }
};

QTEST_MAIN(TestFrmNote)
#include "test_frmnote.moc"
