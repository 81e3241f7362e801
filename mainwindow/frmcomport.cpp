/*
 * Lets the user pick a COM port and keeps the choice in the global ComPort. While the dialog is
 * being built, each port number is mapped to a device and probed, and the resulting state decides
 * the option's tooltip, whether it is enabled, and the notice under the frame. The probe is a
 * replaceable function shared by the whole program, so a replacement must be set before the dialog
 * is constructed. Both buttons end in Command1_Click.
 */
#include "frmcomport.h"

#include "core/globals.h"
#include "core/serialports.h"
#include "core/strings.h"
#include "forms/plugins.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

// A device path is one word to the line breaker; a long configured one (/dev/serial/by-id/...)
// may break after each "/" instead of running past the frame.
QString wrappableAtSlashes(QString text)
{
    return text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

} // namespace

PortState probeSerialDevice(const QString &device)
{
    if (device.isEmpty())
        return {};
    QSerialPort port;
    port.setPortName(device);
    if (port.open(QIODevice::ReadWrite)) {
        // The chain stops at the first setting the port refuses; such a port is closed and then
        // classified below like one that did not open.
        const bool ok = port.setBaudRate(QSerialPort::Baud9600) && port.setDataBits(QSerialPort::Data8)
            && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::TwoStop);
        port.close();
        if (ok)
            return PortState::free();
    }
    return unopenedPortState(device);
}

PortProbe setPortProbe(PortProbe probe)
{
    PortProbe previous = currentProbe();
    // An empty function restores the default, so the stored probe can always be called.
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
    QList<PortState> states;
    for (int i = 0; i < LastPort; ++i) {
        auto *option = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        const QString device = portDeviceName(i + 1);
        // Probed once, here; the states are not refreshed while the dialog is open.
        const PortState state = currentProbe()(device);
        option->setToolTip(portToolTip(device, state));
        option->setEnabled(state.kind == PortState::Free);
        states << state;
        group->addButton(option, i);
        // Five options to a row: COM8 has i = 7 and lands in row 1, column 2.
        grid->addWidget(option, i / 5, i % 5);
        m_options[i] = option;
    }
    // ComPort counts from 1 and the array from 0, so the range check guards the index. The
    // configured port is checked even when its option is disabled.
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
    // As wide as the frame and as high as its wrapped lines, so the dialog keeps its size.
    const QString noPort = noPortText(states);
    m_noPort = new QLabel(this);
    m_noPort->setObjectName(QStringLiteral("NoPort"));
    m_noPort->setTextFormat(Qt::PlainText);
    m_noPort->setWordWrap(true);
    m_noPort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_noPort->setText(wrappableAtSlashes(noPort));
    // The width, text and word wrap must be set before the height is asked for below, which
    // depends on all three.
    m_noPort->setFixedWidth(frame->sizeHint().width());
    // An empty label has no height for a width (-1), and it is not shown.
    if (!noPort.isEmpty())
        m_noPort->setFixedHeight(m_noPort->heightForWidth(m_noPort->width()));
    m_noPort->setVisible(!noPort.isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_noPort);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmComPort::Command1_Click(int index)
{
    // With no option checked, OK leaves ComPort as it was.
    if (index == 0) {
        for (int i = 0; i < LastPort; ++i)
            if (m_options[i]->isChecked())
                ComPort = i + 1;
    }
    // Runs on Cancel too, showing the unchanged port; without a main window it is skipped.
    if (MainWindowHost *host = mainWindow())
        host->setPortPanel(QStringLiteral("COM%1").arg(ComPort));
    index == 0 ? accept() : reject();
}

} // namespace zq
