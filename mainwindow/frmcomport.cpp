#include "frmcomport.h"

#include "core/globals.h"
#include "core/serialports.h"
#include "core/strings.h"
#include "plugins.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QVBoxLayout>

namespace zq {

namespace {

PortProbe &currentProbe()
{
    static PortProbe probe = probeSerialDevice;
    return probe;
}

} // namespace

bool probeSerialDevice(const QString &device)
{
    if (device.isEmpty())
        return false;
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    const bool ok = port.setBaudRate(QSerialPort::Baud9600) && port.setDataBits(QSerialPort::Data8)
        && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::TwoStop);
    port.close();
    return ok;
}

PortProbe setPortProbe(PortProbe probe)
{
    PortProbe previous = currentProbe();
    currentProbe() = probe ? std::move(probe) : PortProbe(probeSerialDevice);
    return previous;
}

frmComPort::frmComPort(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmComPort"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadText(text::CommunicationPort));

    auto *frame = new QGroupBox(LoadText(text::CommunicationPort), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < LastPort; ++i) {
        auto *option = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        const QString device = portDeviceName(i + 1);
        option->setToolTip(device);
        option->setEnabled(currentProbe()(device));
        group->addButton(option, i);
        grid->addWidget(option, i / 5, i % 5);
        m_options[i] = option;
    }
    if (ComPort >= FirstPort && ComPort <= LastPort)
        m_options[ComPort - 1]->setChecked(true);

    auto *ok = new QPushButton(LoadText(text::Ok), this);
    ok->setObjectName(QStringLiteral("Command1_0"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(LoadText(text::Cancel), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command1_Click(1); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmComPort::Command1_Click(int index)
{
    if (index == 0) {
        for (int i = 0; i < LastPort; ++i)
            if (m_options[i]->isChecked())
                ComPort = i + 1;
    }
    if (MainWindowHost *host = mainWindow())
        host->setPortPanel(QStringLiteral("COM%1").arg(ComPort));
    index == 0 ? accept() : reject();
}

} // namespace zq
