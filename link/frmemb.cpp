/*
 * Builds the information window from a table and fills it from a copy of the rows read. The
 * constructor creates a label and a box for each table entry, places them in one of two grids and
 * finally calls RefreshEmb. That splits into RefreshEmbFace for the translated texts and
 * RefreshEmbData for the values taken from the image, so either can be repeated alone. Table
 * position ties everything together: the same index selects the entry, its label and its box.
 */
#include "frmemb.h"

#include "embinfo.h"

#include "core/regions.h"
#include "core/strings.h"
#include "forms/twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq::link {

namespace {

struct Field {
    text::Id label;
    const char *fixedText;
};

// The order matters, because the index constants below point into this table. Entries 0 to 9 go
// into the upper grid and 10 to 13 into Frame1; inserting or moving an entry means adjusting
// FirstDealerField, BandField and DateField as well.
const Field fields[frmEmb::Fields] = {
    {text::AreaCode, ""},
    {text::ManufactureCode, ""},
    {text::UserCode, ""},
    {text::RadioType, "RB33LX"},
    {text::EmbeddedFrequency, ""},
    {text::SerialNumber, ""},
    {text::ProductionDate, ""},
    {text::MaintainedDate, ""},
    {text::Version, "V1.00"},
    {text::MaintainedDescription, ""},
    {text::DealerCode, ""},
    {text::StockDate, ""},
    {text::SellDate, ""},
    {text::Seller, ""},
};

constexpr int FirstDealerField = 10;
constexpr int BandField = 4;
constexpr int DateField = 6;

} // namespace

// The rows are copied into m_information, so the window does not depend on the transfer they came
// from, which a restarted read may delete while the window is open.
frmEmb::frmEmb(const Image &information, QWidget *owner) : QDialog(owner), m_information(information)
{
    setObjectName(QStringLiteral("frmEmb"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *radio = new QGridLayout;
    auto *dealer = new QGridLayout(Frame1);
    for (int i = 0; i < Fields; ++i) {
        // The cast gives both branches one type, since a frmEmb pointer and a QGroupBox pointer
        // have no common one by themselves.
        QWidget *parent = i < FirstDealerField ? static_cast<QWidget *>(this) : Frame1;
        Label1[i] = new QLabel(parent);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(QString::fromLatin1(fields[i].fixedText), parent);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setReadOnly(true);   // readable and selectable, never editable
        Text1[i]->setMinimumWidth(twips(4500));
        QGridLayout *grid = i < FirstDealerField ? radio : dealer;
        // Rows in Frame1 count from 0 again: entry 12 lands in its row 2.
        const int row = i < FirstDealerField ? i : i - FirstDealerField;
        grid->addWidget(Label1[i], row, 0);
        grid->addWidget(Text1[i], row, 1);
    }

    CmdClose = new QPushButton(this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setDefault(true);
    CmdClose->setFocus();   // before the boxes, which now take the focus too
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radio);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The window follows its layout's size and cannot be resized by hand, so it adapts when
    // RefreshEmbFace sets longer or shorter texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This comes last because it writes to the labels, boxes, button and group created above.
    RefreshEmb();
}

void frmEmb::RefreshEmb()
{
    RefreshEmbFace();
    RefreshEmbData();
}

void frmEmb::RefreshEmbFace()
{
    setWindowTitle(LoadText(text::EmbeddedMessage));
    for (int i = 0; i < Fields; ++i)
        Label1[i]->setText(LoadText(fields[i].label));
    CmdClose->setText(LoadText(text::Close));
    Frame1->setTitle(LoadText(text::DealerInformation));
}

void frmEmb::RefreshEmbData()
{
    // These two replace the empty texts the constructor took from the table.
    Text1[BandField]->setText(embeddedBandText(m_information.at(addr::ModelMirror)));
    Text1[DateField]->setText(productionDate(m_information));
}

} // namespace zq::link
