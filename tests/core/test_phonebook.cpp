// The phone book's fields in the image, and its file: the bytes an export writes, what an import
// accepts and what it refuses.
#include "core/compressor.h"
#include "core/datafile.h"
#include "core/filecommands.h"
#include "core/globals.h"
#include "core/phonebook.h"
#include "core/strings.h"
#include "support/files.h"
#include "support/scripted.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zq;

namespace {

using test::encoded;
using test::readFile;
using test::writeFile;

// Tests the phone book both as fields inside RadioData and as an encoded file. In the image,
// five-byte CALL IDs start at 0x1980 and eight-byte name slots at 0x1C00; the same bytes, with the
// 16-byte Header in front, form the decoded file. An export needs NoteFileName and NoteBuffer set
// before WriteNoteFile is called, and an import through importNoteFile fills both the image and
// NoteBuffer. ScriptedMessageBoxes records the messages shown, so a case can demand silence or a
// certain title.
const QByteArray Header = QByteArray("KDVMBA") + QByteArray(10, char(0xFF));

// A phone book with entries at both ends and every name slot's last byte set.
QByteArray sampleBook()
{
    // Layout: 128 CALL IDs of 5 bytes take 0 to 639, then 128 name slots of 8 bytes take 640 to
    // 1663. Entry 127 therefore has its CALL ID at 635 and its name at 1656.
    QByteArray book(CommNoteSize, 0);
    book.replace(0, 5, "12345");                 // entry 0: a full CALL ID ...
    book.replace(5, 2, "07");                    // ... followed at once by entry 1's
    book.replace(5 * 127, 3, "999");
    book.replace(640, 7, "ABCDEFG");             // entry 0's name fills its seven bytes
    book.replace(640 + 8 * 127, 2, "Z!");
    // The values run from 0x80 for entry 0 to 0xFF for entry 127. They are all different, so a
    // slot that was dropped or shifted shows up.
    for (int r = 0; r < NoteEntries; ++r)
        book[640 + 8 * r + 7] = char(0x80 + r);  // never written by an edit, carried by the file
    return book;
}

} // namespace

class TestPhoneBook : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempSettings> store;
    // init replaces the object before every case and data row, which deletes the previous folder
    // with its files.
    std::unique_ptr<QTemporaryDir> dir;

    // Usable only after init has created the folder.
    QString file(const QString &name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        store = std::make_unique<test::TempSettings>();
        dir = std::make_unique<QTemporaryDir>();
        resetGlobals();
    }

    void fieldsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // entry 3's five CALL ID bytes
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QByteArray(5, 0) << "";
        // The octal escape takes exactly three digits, so the bytes are '1', '2', 0, '3', 0. The
        // '3' behind the zero must not be shown.
        QTest::newRow("ends at the first 0x00") << QByteArray("12\0003\0", 5) << "12";
        QTest::newRow("full length, no terminator") << QByteArray("98765") << "98765";
        // The literal is split because 'a' is a hex digit and would otherwise be read as part of
        // the \xE9 escape.
        QTest::newRow("bytes no editor admits, as their codes") << QByteArray("\x01\xE9" "a\0\0", 5) << QString::fromLatin1("\x01\xE9" "a");
    }
    void fieldsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        RadioData.setBytes(0x1980 + 15, bytes);
        RadioData.setBytes(0x1980 + 20, "55555");   // the next entry does not run into it
        QCOMPARE(noteCallId(RadioData, 3), shown);
        // The five bytes are followed by two zeros, and 0xCC lands in byte 7 of the slot. For
        // "98765" the name must end at the zero in byte 5.
        RadioData.setBytes(0x1C00 + 24, bytes + QByteArray("\0\0\xCC", 3));
        QCOMPARE(noteName(RadioData, 3), shown);
        RadioData.setBytes(0x1C00 + 32, "ABCDEFGH");   // a full name: the slot's last byte is no part of it
        QCOMPARE(noteName(RadioData, 4), QStringLiteral("ABCDEFG"));
    }

    void fieldsWritten()
    {
        // Longer old contents are stored first, so the shorter texts written below must also clear
        // the rest of their fields. Byte 7 of the name slot, 0xA5 here, has to survive.
        RadioData.setBytes(0x1980 + 5 * 9, "12345");
        RadioData.setBytes(0x1C00 + 8 * 9, "ABCDEFG\xA5");
        setNoteCallId(RadioData, 9, QStringLiteral("12"));
        setNoteName(RadioData, 9, QStringLiteral("XY"));
        QCOMPARE(RadioData.toByteArray().mid(0x1980 + 5 * 9, 5), QByteArray("12\0\0\0", 5));
        QCOMPARE(RadioData.toByteArray().mid(0x1C00 + 8 * 9, 8), QByteArray("XY\0\0\0\0\0\xA5", 8));

        setNoteName(RadioData, 9, QStringLiteral("ABCDEFGH"));   // at most seven: byte 7 stays
        QCOMPARE(RadioData.toByteArray().mid(0x1C00 + 8 * 9, 8), QByteArray("ABCDEFG\xA5"));
        const QString odd = QString::fromLatin1("\x01\xE9");
        setNoteCallId(RadioData, 127, odd);   // a byte shown as its code goes back as that byte
        QCOMPARE(noteCallId(RadioData, 127), odd);
        // Entry 127's CALL ID occupies 0x1BFB to 0x1BFF, so one byte too many would land here.
        QCOMPARE(RadioData.at(0x1C00), quint8(0));   // entry 127's CALL ID ends right before the names
    }

    void nameCharacters_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("stored");   // null: refused
        QTest::newRow("!") << QChar('!') << QChar('!');
        QTest::newRow("digit") << QChar('7') << QChar('7');
        QTest::newRow("Z") << QChar('Z') << QChar('Z');
        QTest::newRow("a raised") << QChar('a') << QChar('A');
        QTest::newRow("z raised") << QChar('z') << QChar('Z');
        // The refused characters sit next to the admitted ranges: the blank comes right before
        // '!', '[' right after 'Z' and '{' right after 'z', while '_' lies between the two
        // alphabets.
        QTest::newRow("space") << QChar(' ') << QChar();
        QTest::newRow("[") << QChar('[') << QChar();
        QTest::newRow("_") << QChar('_') << QChar();
        QTest::newRow("{") << QChar('{') << QChar();
        QTest::newRow("e acute") << QChar(0xE9) << QChar();
    }
    void nameCharacters()
    {
        QFETCH(QChar, typed);
        QFETCH(QChar, stored);
        QCOMPARE(admitNoteName(typed), stored);
    }

    void emptyBookExportsAsTheSeed()
    {
        test::ScriptedMessageBoxes boxes;
        NoteFileName = file(QStringLiteral("empty"));
        // The image is as init left it, so this is the book without any entries.
        NoteBuffer = commNote(RadioData);
        QVERIFY(WriteNoteFile());
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(readFile(NoteFileName), readFile(QStringLiteral(ZQ_FUZZ_SEEDS "/phonebook-size.note")));
        // The literal bytes fix the format on their own: changing the writer and the seed file
        // together would still fail here.
        QCOMPARE(readFile(NoteFileName).toHex(),
                 QByteArray("000007000000096" "60d6007ff0a9c7f60080c6601586c0a7f22083f7f7f7f7e27ed817cf306808978" "4b44564d424106"));
    }

    void bookWithEntriesExports()
    {
        test::ScriptedMessageBoxes boxes;
        setCommNote(RadioData, sampleBook());
        NoteFileName = file(QStringLiteral("book"));
        NoteBuffer = commNote(RadioData);
        QVERIFY(WriteNoteFile());
        QByteArray stored = readFile(NoteFileName);
        // DeCode replaces the contents of its argument, so everything below looks at the decoded
        // bytes.
        QVERIFY(DeCode(stored));
        // 16 header bytes + 640 for the CALL IDs + 1024 for the names.
        QCOMPARE(stored.size(), 1680);
        QCOMPARE(stored.left(16), Header);
        QCOMPARE(stored.mid(16, 7), QByteArray("1234507"));
        QCOMPARE(stored.mid(16 + 5 * 127, 5), QByteArray("999\0\0", 5));
        QCOMPARE(stored.mid(16 + 640, 8), QByteArray("ABCDEFG\x80"));
        // Without a length, mid runs to the end: 1680 - 1672 leaves exactly the last slot. Its
        // final 0xFF is 0x80 + 127 from sampleBook.
        QCOMPARE(stored.mid(16 + 640 + 8 * 127), QByteArray("Z!\0\0\0\0\0\xFF", 8));
        QCOMPARE(stored.mid(16), sampleBook());
    }

    void importAccepts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("an exported book") << encoded(Header + sampleBook());
        QByteArray header = Header + sampleBook();
        // Only the ten bytes behind the magic change, and the import must not insist on their
        // values.
        header.replace(6, 10, "0123456789");
        QTest::newRow("header bytes 6-15 other than 0xFF") << encoded(header);
        // The container's last byte is the pass count. With 0 there, the bytes before it are
        // already the plain content.
        QTest::newRow("plain container with a pass count of 0") << Header + sampleBook() + QByteArray(1, 0);
    }
    void importAccepts()
    {
        QFETCH(QByteArray, bytes);
        test::ScriptedMessageBoxes boxes;
        // A non-zero fill makes a stray write visible and also proves that the book's zero bytes
        // are really copied over.
        RadioData.fill(0x5A);
        const QByteArray before = RadioData.toByteArray();
        NoteFileName = QStringLiteral("new");
        writeFile(file(QStringLiteral("in.note")), bytes);
        QVERIFY(importNoteFile(file(QStringLiteral("in.note"))));
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(commNote(RadioData), sampleBook());
        QCOMPARE(NoteBuffer, sampleBook());
        const QByteArray after = RadioData.toByteArray();
        // The book takes up 1664 bytes, 0x1980 to 0x1FFF, so the comparison covers everything on
        // both sides of it.
        QCOMPARE(after.left(0x1980), before.left(0x1980));   // nothing outside the phone book
        QCOMPARE(after.mid(0x2000), before.mid(0x2000));
        // An import does not take over the name of the file it read.
        QCOMPARE(NoteFileName, QStringLiteral("new"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"in.note"});   // no temporary file
    }

    void importRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");   // empty: ends without a message
        const QByteArray plain = Header + sampleBook();
        QTest::newRow("a data file") << encoded(buildDataFile(Image())) << "ZQ-731";
        // The decoded length must be exactly 1680: this row has 1679 and the next one 1681. Both
        // decode properly, so they are refused under "ZQ-731" and not under "Error", the title of
        // a failed decode.
        QTest::newRow("one byte short") << encoded(plain.left(1679)) << "ZQ-731";
        QTest::newRow("one byte too many") << encoded(plain + "x") << "ZQ-731";
        QTest::newRow("magic in another case") << encoded(QByteArray(plain).replace(0, 6, "KDVMBa")) << "ZQ-731";
        QTest::newRow("larger than 1 MiB") << QByteArray(MaxFileSize + 1, 0) << "ZQ-731";
        QTest::newRow("garbage that does not decode") << QByteArray::fromHex("0000050000000980" "01") << "Error";
        QTest::newRow("truncated book") << encoded(plain).left(20) << "Error";
    }
    void importRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        test::ScriptedMessageBoxes boxes;
        // The image already holds a book, so a refused import that cleared or partly overwrote it
        // would be noticed.
        setCommNote(RadioData, sampleBook());
        const Image before = RadioData;
        writeFile(file(QStringLiteral("bad.note")), bytes);
        QVERIFY(!importNoteFile(file(QStringLiteral("bad.note"))));
        test::verifyRefusal(boxes, title);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(RadioData == before);
    }

    // The import reads as Open does, and names a file it could not read in the same words.
    void unreadFileIsNamed_data() { test::addUnreadFileRows(); }
    void unreadFileIsNamed()
    {
        QFETCH(QString, kind);
        test::ScriptedMessageBoxes boxes;
        setCommNote(RadioData, sampleBook());
        const Image before = RadioData;
        const test::UnreadFile chosen = test::makeUnreadFile(dir->path(), kind);
        // An empty reason means that the file could not be made unreadable for this user, which
        // leaves nothing to test.
        if (chosen.why.isEmpty())
            QSKIP("running with rights that ignore file permissions");
        QByteArray payload("kept");
        // On failure the output argument must keep its old value, which is why it starts as "kept"
        // and not empty.
        QVERIFY(!readContainerFile(chosen.path, CommNoteSize, payload));
        test::verifyNotRead(boxes, chosen);
        QCOMPARE(payload, QByteArray("kept"));
        // Cleared so that the second check sees only the message from importNoteFile.
        boxes.shown.clear();
        QVERIFY(!importNoteFile(chosen.path));
        test::verifyNotRead(boxes, chosen);
        QVERIFY(RadioData == before);
    }

    void exportThenImportGivesTheBookBack()
    {
        test::ScriptedMessageBoxes boxes;
        setCommNote(RadioData, sampleBook());
        NoteFileName = file(QStringLiteral("round"));
        NoteBuffer = commNote(RadioData);
        QVERIFY(WriteNoteFile());
        // Wiped first, so that the sample book can only come back from the file.
        setCommNote(RadioData, QByteArray(CommNoteSize, 0));
        QVERIFY(importNoteFile(NoteFileName));
        QCOMPARE(commNote(RadioData), sampleBook());
        QVERIFY(boxes.shown.isEmpty());
    }

    void failedWriteKeepsTheOldFile()
    {
        test::ScriptedMessageBoxes boxes;
        const QString folder = file(QStringLiteral("sub"));
        // mkpath creates "sub" with a folder inside it. Because "sub" is not empty, a rename
        // cannot put a file in its place.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        NoteFileName = folder;   // a folder of that name cannot be replaced by the file
        NoteBuffer = sampleBook();
        QVERIFY(!WriteNoteFile());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(!boxes.shown[0].text.isEmpty());
        QCOMPARE(boxes.shown[0].title, QStringLiteral("ZQ-731"));
        QCOMPARE(boxes.shown[0].icon, MsgIcon::Exclamation);
        // The failed export must leave the folder and its content as they were.
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    }
};

QTEST_GUILESS_MAIN(TestPhoneBook)
#include "test_phonebook.moc"
