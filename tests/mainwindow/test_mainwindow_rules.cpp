// The main window's plain rules: the stored settings, the first window size, the band entries of
// the model dialog, and the menu layouts with their fallback.
#include "core/bands.h"
#include "core/globals.h"
#include "mainwindow/mdiform1.h"
#include "mainwindow/menulayout.h"
#include "mainwindow/modelbands.h"
#include "mainwindow/startup.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace zq;

namespace {

// Reads a language's layout from the resources built into the program. If the resource cannot be
// opened the result is an empty array and no check fails here, so a caller notices only when it
// parses or compares the bytes.
QByteArray builtIn(quint8 language)
{
    QFile f(QStringLiteral(":/zq/layout/") + layoutFileName(language));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every band with its kind and the keys of its tools, in order.
QStringList shape(const MenuLayout &layout)
{
    QStringList out;
    for (const LayoutBand &b : layout.bands) {
        QStringList tools;
        // A separator becomes "|", a tool that opens a band becomes ">" and that band's name, and
        // a command gives its key. "miNew", a separator and "miExit" thus join to
        // "miNew,|,miExit". Captions stay out, because they differ between languages.
        for (const LayoutTool &t : b.tools)
            tools << (t.separator ? QStringLiteral("|") : t.band.isEmpty() ? t.key : QStringLiteral(">") + t.band);
        out << QStringLiteral("%1(%2): %3").arg(b.name).arg(int(b.kind)).arg(tools.join(QLatin1Char(',')));
    }
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns from this helper alone, so a failed open marks the test as failed while the
    // caller runs on. The file closes when the helper ends, which puts the bytes on disk before a
    // caller loads them.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Calls the rule functions directly, without creating a window or touching the settings store. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per row
// and fetches its values by column name, so column names and QFETCH names must agree.
class TestMainWindowRules : public QObject {
    Q_OBJECT
private slots:
    void modelSetting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("missing gives the default") << "" << 0x31;
        // The setting holds the code as decimal text: 57 is 3 * 16 + 9, so 0x39.
        QTest::newRow("57 is 0x39") << "57" << 0x39;
        QTest::newRow("58 is no model") << "58" << 0x31;
        QTest::newRow("8 is no model") << "8" << 0x31;
        QTest::newRow("31 (0x1F) is no model") << "31" << 0x31;
        QTest::newRow("300 is out of a byte") << "300" << 0x31;
        QTest::newRow("numeric value &h31") << "&h31" << 0x31;
        // The row above cannot tell a value that was read from the fallback, as both are 0x31.
        // This one can: 0x00 comes only from reading the text.
        QTest::newRow("numeric value &h0") << "&h0" << 0x00;
        // Text without a number counts as 0, and 0 is a known code, so it does not fall back as
        // the empty text does.
        QTest::newRow("letters read as 0") << "abc" << 0x00;
        // A half goes to the even neighbour, so 48.5 goes down to 48 (0x30) and 49.5 goes up to 50
        // (0x32).
        QTest::newRow("48.5 rounds to even 48") << "48.5" << 0x30;
        QTest::newRow("49.5 rounds to even 50") << "49.5" << 0x32;
        QTest::newRow("reading stops at a letter") << "52x7" << 0x34;
        QTest::newRow("negative") << "-1" << 0x31;
        QTest::newRow("overflow") << "99999999999999999999999" << 0x31;
    }
    void modelSetting()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(int(modelCodeFromSetting(text)), code);
    }

    void languageSetting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("English") << "0" << 0;
        QTest::newRow("Chinese") << "1" << 1;
        QTest::newRow("numeric Chinese") << "&h1" << 1;
        QTest::newRow("2 is no language") << "2" << 0;
        // Cutting off the fraction would give 1, Chinese. Rounding gives 2, which is no language
        // and falls back to 0.
        QTest::newRow("1.5 rounds to 2") << "1.5" << 0;
        QTest::newRow("0.6 rounds to 1") << "0.6" << 1;
        QTest::newRow("letters") << "zh" << 0;
    }
    void languageSetting()
    {
        QFETCH(QString, text);
        QFETCH(int, language);
        QCOMPARE(int(languageFromSetting(text)), language);
    }

    void windowSize_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        // 11520 twips high: 8640 high, 8640 / 3 * 4 + 700 = 12220 twips wide.
        QTest::newRow("768 high") << 768 << QRect(0, 0, 1366, 740) << QSize(815, 576);
        // At 15 twips to the pixel the screen is 16200 twips high and three quarters of that is
        // 12150, or 810 pixels. The width is 12150 / 3 * 4 + 700 = 16900 twips, or 1127 pixels
        // rounded.
        QTest::newRow("1080 high") << 1080 << QRect(0, 0, 1920, 1040) << QSize(1127, 810);
        // The same screen height asks for 1127 by 810, and both sides are cut to the available
        // 1000 by 700.
        QTest::newRow("kept inside a narrow screen") << 1080 << QRect(0, 0, 1000, 700) << QSize(1000, 700);
    }
    void windowSize()
    {
        QFETCH(int, screenHeight);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(startupWindowSize(screenHeight, available), size);
    }

    void modelBandEntry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("0x00 first entry") << 0x00 << 0;
        QTest::newRow("0x31 default") << 0x31 << 19;
        QTest::newRow("0x39 last entry") << 0x39 << 27;
        // Some codes have no entry of their own and select the one they share. A code that belongs
        // to no entry selects 19, the entry of the default 0x31.
        QTest::newRow("0x07 shares 0x03") << 0x07 << 3;
        QTest::newRow("0x23 shares 0x20") << 0x23 << 15;
        QTest::newRow("0x27 shares 0x20") << 0x27 << 15;
        QTest::newRow("0x0A unlisted") << 0x0A << 19;
        QTest::newRow("0x28 unlisted") << 0x28 << 19;
        QTest::newRow("0xFF unlisted") << 0xFF << 19;
    }
    void modelBandEntry()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        QCOMPARE(modelBandIndex(quint8(code)), index);
    }

    void everyBandEntryIsAKnownCode()
    {
        QSet<int> codes;
        for (const ModelBandChoice &c : modelBandChoices()) {
            QVERIFY(isKnownModelCode(c.code));
            codes.insert(c.code);
        }
        // The set drops duplicates, so a code listed twice would leave it smaller than the number
        // of choices.
        QCOMPARE(codes.size(), ModelBandChoices);
    }

    void layoutsOfBothLanguagesAgree()
    {
        QString error;
        const auto english = parseMenuLayout(builtIn(0), &error);
        QVERIFY2(english, qPrintable(error));
        const auto chinese = parseMenuLayout(builtIn(1), &error);
        QVERIFY2(chinese, qPrintable(error));
        QCOMPARE(shape(*chinese), shape(*english));
        // Equal shapes would also result from two copies of one file, so at least one File caption
        // has to differ between the languages.
        QVERIFY(chinese->band(QStringLiteral("miFile"))->caption != english->band(QStringLiteral("miFile"))->caption
                || chinese->bands[0].tools[0].caption != english->bands[0].tools[0].caption);
    }

    // Checks both directions: each command the layout offers is one the dispatcher knows, and each
    // key it knows is offered. Separators, tools that open a band and the tree's tool are no
    // commands and are left out.
    void layoutKeysAreTheDispatchersKeys()
    {
        const auto layout = parseMenuLayout(builtIn(0), nullptr);
        QVERIFY(layout);
        const QStringList known = MDIForm1::commandKeys();
        QSet<QString> offered;
        for (const LayoutBand &b : layout->bands)
            for (const LayoutTool &t : b.tools)
                if (!t.separator && t.band.isEmpty() && b.name != QLatin1String("BandTree")) {
                    QVERIFY2(known.contains(t.key), qPrintable(t.key));
                    offered.insert(t.key);
                }
        // "miRadio Information" is the one key that is dispatched without being in the layout.
        for (const QString &key : known)
            if (key != QLatin1String("miRadio Information"))
                QVERIFY2(offered.contains(key), qPrintable(key));
    }

    void brokenLayouts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("why");
        // The parser's wording is left open here: every message contains the empty text.
        QTest::newRow("not JSON") << QByteArray("{\"bands\": [") << "";
        QTest::newRow("no bands") << QByteArray("{}") << "no list of bands";
        QByteArray noEnglish = builtIn(0);
        // The quotes in the pattern limit the change to the whole key. If the built-in file no
        // longer held the pattern, nothing would be replaced and the row would fail in
        // brokenLayouts, because the layout would still parse.
        noEnglish.replace("\"miEnglish\"", "\"miEnglish2\"");
        QTest::newRow("a language tool missing") << noEnglish << "miEnglish";
        QByteArray noTree = builtIn(0);
        noTree.replace("\"frmTreeView\"", "\"frmTree\"");
        QTest::newRow("the tree's tool missing") << noTree << "frmTreeView";
        QByteArray badMenu = builtIn(0);
        badMenu.replace("\"band\": \"miHelp\"", "\"band\": \"miNowhere\"");
        QTest::newRow("a menu opening no band") << badMenu << "miNowhere";
        QByteArray badType = builtIn(0);
        badType.replace("\"type\": \"dock\"", "\"type\": \"pane\"");
        QTest::newRow("an unknown band type") << badType << "unknown type";
    }
    void brokenLayouts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, why);
        QString error;
        QVERIFY(!parseMenuLayout(json, &error));
        QVERIFY2(error.contains(why), qPrintable(error));

        // Beside the program it gives way to the built-in layout, with a warning naming it.
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("E.json")), json);
        const LoadedLayout loaded = loadMenuLayout(0, dir.path() + QLatin1Char('/'));
        QVERIFY(loaded.warning.contains(dir.filePath(QStringLiteral("E.json"))));
        // The fallback has to be the complete built-in layout, not the part of the broken file
        // that could be read.
        QCOMPARE(shape(loaded.layout), shape(*parseMenuLayout(builtIn(0), nullptr)));
    }

    void fileBesideTheProgramTakesPrecedence()
    {
        QTemporaryDir dir;
        const QString appPath = dir.path() + QLatin1Char('/');
        QVERIFY(loadMenuLayout(1, appPath).warning.isEmpty());   // no file: the built-in one, silently

        QByteArray custom = builtIn(1);
        // Only the caption changes, so the parser still accepts the file and the new text shows
        // which of the two layouts was loaded.
        custom.replace("\"文件(&F)\"", "\"档案(&F)\"");
        writeFile(dir.filePath(QStringLiteral("C.json")), custom);
        const LoadedLayout loaded = loadMenuLayout(1, appPath);
        QVERIFY(loaded.warning.isEmpty());
        QCOMPARE(loaded.layout.bands[0].tools[0].caption, QStringLiteral("档案(&F)"));
        // The English layout is another file.
        QCOMPARE(loadMenuLayout(0, appPath).layout.bands[0].tools[0].caption, QStringLiteral("&File"));
    }
};

// Supplies main() with an application object. The moc output is included below it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowRules)
#include "test_mainwindow_rules.moc"
