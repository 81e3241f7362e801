#include "frmemb.h"

#include "embinfo.h"

#include "core/regions.h"
#include "core/strings.h"
#include "mainwindow/twips.h"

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
    const char *english;
    const char *chinese;
    const char *fixedText;
};

const Field fields[frmEmb::Fields] = {
    {"Area Code", "销售区号", ""},
    {"Manufacture Code", "生产批号", ""},
    {"User Code", "客户代码", ""},
    {"Radio Type", "机型", "RB33LX"},
    {"Frequency", "频段", ""},
    {"Serial Number", "序列号", ""},
    {"Producted Date", "出厂日期", ""},
    {"Maintained Date", "维修日期", ""},
    {"Version", "固件版本", "V1.00"},
    {"Maintained Description", "维修原因", ""},
    {"Dealer Code", "经销商代码", ""},
    {"Stock Date", "入库时间", ""},
    {"Sell Date", "销售时间", ""},
    {"Seller", "经手人", ""},
};

constexpr int FirstDealerField = 10;
constexpr int BandField = 4;
constexpr int DateField = 6;

} // namespace

frmEmb::frmEmb(const Image &information, QWidget *owner) : QDialog(owner), m_information(information)
{
    setObjectName(QStringLiteral("frmEmb"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *radio = new QGridLayout;
    auto *dealer = new QGridLayout(Frame1);
    for (int i = 0; i < Fields; ++i) {
        QWidget *parent = i < FirstDealerField ? static_cast<QWidget *>(this) : Frame1;
        Label1[i] = new QLabel(parent);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(QString::fromLatin1(fields[i].fixedText), parent);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setReadOnly(true);   // readable and selectable, never editable
        Text1[i]->setMinimumWidth(twips(4500));
        Label1[i]->setBuddy(Text1[i]);
        QGridLayout *grid = i < FirstDealerField ? radio : dealer;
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    RefreshEmb();
}

void frmEmb::RefreshEmb()
{
    RefreshEmbFace();
    RefreshEmbData();
}

void frmEmb::RefreshEmbFace()
{
    setWindowTitle(LoadText(1107));
    for (int i = 0; i < Fields; ++i)
        Label1[i]->setText(pick(fields[i].english, fields[i].chinese));
    CmdClose->setText(LoadText(1345));
    Frame1->setTitle(pick("Dealer Information", "经销商信息"));
}

void frmEmb::RefreshEmbData()
{
    Text1[BandField]->setText(embeddedBandText(m_information.at(addr::ModelMirror)));
    Text1[DateField]->setText(productionDate(m_information));
}

} // namespace zq::link
