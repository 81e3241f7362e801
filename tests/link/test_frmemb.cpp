// The embedded-information window and what it shows: the band text of every kind of code, the
// production date as the radio holds it, its captions in both languages and its Close button.
#include "core/globals.h"
#include "core/regions.h"
#include "link/embinfo.h"
#include "link/frmemb.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zq;
using namespace zq::link;

namespace {

// Only the band code and the date are filled in; whatever else the window shows comes from the
// Image defaults or from the window itself.
Image informationWith(quint8 band, const QByteArray &date)
{
    Image im;
    im.at(addr::ModelMirror) = band;
    im.setBytes(addr::ProductionDate, date);
    return im;
}

// Looks the child up by object name, as an edit, then a label, then a button. Whatever is left is
// taken to be a group box, which has a title and no text. That last lookup is dereferenced
// unchecked, so the name must belong to a child of one of these four kinds.
QString text(const QWidget &w, const QString &name)
{
    if (auto *edit = w.findChild<QLineEdit *>(name))
        return edit->text();
    if (auto *label = w.findChild<QLabel *>(name))
        return label->text();
    if (auto *button = w.findChild<QPushButton *>(name))
        return button->text();
    return w.findChild<QGroupBox *>(name)->title();
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls the slot of the same name once for
// each row it added.
class TestFrmEmb : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row, so the Language that window() sets does not carry over into the next
    // test.
    void init() { resetGlobals(); }

    // Every code of the radio's band table, and every other byte, which has no text.
    void bandText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        const QString band300 = QStringLiteral("RX(300-399.9950MHz) TX(300-399.9950MHz)");
        // Codes missing here give an empty string from value(), which is the expected text for
        // them: 0x08 and 0x38, for example. The text of 0x31 ends in a blank, and the comparison
        // is exact, so it must stay.
        const QMap<int, QString> table{
            {0x00, "RX(26-45.9950MHz) TX(26-45.9950MHz)"},        {0x01, "RX(33-42.9950MHz) TX(33-42.9950MHz)"},
            {0x02, "RX(136-173.99750MHz) TX(144-145.99750MHz)"},  {0x03, "RX(136-173.99750MHz) TX(136-173.99750MHz)"},
            {0x04, "RX(144-145.99750MHz) TX(144-145.99750MHz)"},  {0x05, "RX(136-173.99750MHz) TX(144-147.99750MHz)"},
            {0x06, "RX(144-147.99750MHz) TX(144-147.99750MHz)"},  {0x07, "RX(136-173.99750MHz) TX(136-173.99750MHz)"},
            {0x10, "RX(245-245.98750MHz) TX(245-245.98750MHz)"},  {0x11, "RX(220-259.9950MHz) TX(220-259.9950MHz)"},
            {0x12, "RX(220-229.9950MHz) TX(220-229.9950MHz)"},    {0x13, "RX(230-249.9950MHz) TX(230-249.9950MHz)"},
            {0x14, "RX(200-299.9950MHz) TX(200-299.9950MHz)"},    {0x15, "RX(220-279.9950MHz) TX(220-279.9950MHz)"},
            {0x16, "RX(216-279.9950MHz) TX(222-224.9950MHz)"},    {0x17, "RX(216-279.9950MHz) TX(220-259.9950MHz)"},
            {0x20, band300},
            {0x21, "RX(350-369.9950MHz) TX(350-369.9950MHz)"},    {0x22, "RX(350-389.9950MHz) TX(350-389.9950MHz)"},
            {0x23, band300}, {0x24, band300}, {0x25, band300}, {0x26, band300}, {0x27, band300},
            {0x30, "RX(400-469.9950MHz) TX(400-469.9950MHz)"},    {0x31, "RX(400-489.9950MHz) TX(400-489.9950MHz) "},
            {0x32, "RX(430-439.9950MHz) TX(430-439.9950MHz)"},    {0x33, "RX(420-449.9950MHz) TX(420-449.9950MHz)"},
            {0x34, "RX(350-511.9950MHz) TX(400-489.9950MHz)"},    {0x35, "RX(440-511.9950MHz) TX(440-511.9950MHz)"},
            {0x36, "RX(410-429.9950MHz) TX(410-429.9950MHz)"},    {0x37, "RX(400-429.9950MHz) TX(400-429.9950MHz)"}};
        // The counter is an int because a quint8 would wrap from 0xFF to 0 and the loop would not
        // end.
        for (int code = 0; code <= 0xFF; ++code)
            QTest::addRow("0x%02X", code) << code << table.value(code);
    }
    void bandText()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(embeddedBandText(quint8(code)), expected);
    }

    void productionDateIsTenCharactersUntrimmed()
    {
        QCOMPARE(productionDate(informationWith(0x31, "2016092101")), QStringLiteral("2016092101"));
        // Two leading blanks, seven characters and one trailing blank make the ten; trimming
        // either end would fail here.
        QCOMPARE(productionDate(informationWith(0x31, "  16-09-2 ")), QStringLiteral("  16-09-2 "));
    }

    void storedRowKeepsTheModelMirror()
    {
        Image image, radio;
        image.fill(0xAA);
        // Each radio byte holds the low eight bits of its own address, so row 1 holds 0x10 to
        // 0x1F. None of these equals the 0xAA filler, so a byte that was not copied, or came from
        // the wrong place, shows up.
        for (int a = 0; a < Image::Size; ++a)
            radio.at(a) = quint8(a);
        storeInformationRow(image, radio, 1);
        for (int a = 0x0010; a < 0x0020; ++a)
            QCOMPARE(image.at(a), quint8(a == addr::ModelMirror ? 0xAA : a));
        // The bytes just before and just after the row must keep the filler, which catches a copy
        // that starts early or runs long.
        QCOMPARE(image.at(0x000F), quint8(0xAA));
        QCOMPARE(image.at(0x0020), quint8(0xAA));
    }

    void window_data()
    {
        QTest::addColumn<int>("language");
        // Labels are listed in the order of the control index, so entry 0 belongs to Label1_0 and
        // entry 13 to Label1_13.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("close");
        QTest::newRow("English") << 0
                                 << QStringList{"Area Code", "Manufacture Code", "User Code", "Radio Type",
                                                "Frequency", "Serial Number", "Producted Date", "Maintained Date",
                                                "Version", "Maintained Description", "Dealer Code", "Stock Date",
                                                "Sell Date", "Seller"}
                                 << "Embedded Message" << "Dealer Information" << "Close";
        QTest::newRow("Chinese") << 1
                                 << QStringList{"销售区号", "生产批号", "客户代码", "机型", "频段", "序列号",
                                                "出厂日期", "维修日期", "固件版本", "维修原因", "经销商代码",
                                                "入库时间", "销售时间", "经手人"}
                                 << "嵌入信息" << "经销商信息" << "关闭";
    }
    void window()
    {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        QFETCH(QString, title);
        QFETCH(QString, frame);
        QFETCH(QString, close);
        Language = quint8(language);
        // Language is set before this line, and the captions are read straight after construction,
        // without showing the window.
        const frmEmb w(informationWith(0x25, "2016092101"));

        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(text(w, "Frame1"), frame);
        QCOMPARE(text(w, "CmdClose"), close);
        // The same in both languages. Entry 4 is the text for band 0x25 and entry 6 the date put
        // into the image. The list needs one entry for each of the window's fields, since the loop
        // indexes it up to frmEmb::Fields.
        const QStringList boxes{"", "", "", "RB33LX", "RX(300-399.9950MHz) TX(300-399.9950MHz)", "", "2016092101",
                                "", "V1.00", "", "", "", "", ""};
        for (int i = 0; i < frmEmb::Fields; ++i) {
            QCOMPARE(text(w, QStringLiteral("Label1_%1").arg(i)), labels[i]);
            QCOMPARE(text(w, QStringLiteral("Text1_%1").arg(i)), boxes[i]);
            const QLineEdit *box = w.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i));
            QVERIFY(box->isEnabled());   // read-only rather than grey on grey
            QVERIFY(box->isReadOnly());
        }
        // The dealer's four fields sit in their frame.
        for (int i = 10; i < frmEmb::Fields; ++i)
            QVERIFY(w.findChild<QGroupBox *>("Frame1")->isAncestorOf(w.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))));
        // Field 9 is the last one outside the frame, so this fixes the boundary from the other
        // side.
        QVERIFY(!w.findChild<QGroupBox *>("Frame1")->isAncestorOf(w.findChild<QLineEdit *>("Text1_9")));
    }

    // The boxes take no typing but let their text be selected and copied.
    void boxesAreReadOnlyButSelectable()
    {
        frmEmb w(informationWith(0x31, "2016092101"));
        w.show();
        // The window has to be on screen before it is given focus and sent keys.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit *box = w.findChild<QLineEdit *>(QStringLiteral("Text1_6"));
        box->setFocus();
        // With the cursor at the end, an editable box would turn 2016092101 into 20160921019 after
        // the two nines and the Backspace, so the unchanged text proves that the keys had no
        // effect.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("99"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("2016092101"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("2016092101"));
    }

    void closeButtonEndsTheWindow()
    {
        QWidget owner;
        // The owner is declared first so that the window is destroyed before it. The other way
        // round, the owner would delete a child that lives on the stack.
        frmEmb w(informationWith(0x31, "2016092101"), &owner);
        QCOMPARE(w.parentWidget(), &owner);
        // Queued before exec(), which blocks until the window closes; the click is delivered from
        // inside its event loop.
        QTimer::singleShot(0, &w, [&w] {
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("CmdClose")), Qt::LeftButton);
        });
        // Accepted tells the button from Escape or the title bar, which by default end a QDialog
        // with Rejected.
        QCOMPARE(w.exec(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestFrmEmb)
#include "test_frmemb.moc"
