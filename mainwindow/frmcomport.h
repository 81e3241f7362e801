#pragma once
// The communication-port dialog: offers COM1 to COM20, each enabled when its device can be
// opened, says why when none can, and sets ComPort on OK.

#include "core/serialports.h"

#include <QDialog>
#include <functional>

class QLabel;
class QRadioButton;

namespace zq {

// What opening a serial device (and closing it again) finds. The dialog asks it once per port
// each time it opens; tests replace it.
using PortProbe = std::function<PortState(const QString &device)>;

// Opens the device with QSerialPort at 9600 baud, 8 data bits, no parity, 2 stop bits and closes
// it at once: Free when all of it succeeds, otherwise why not (unopenedPortState).
PortState probeSerialDevice(const QString &device);

// The probe the dialog uses; installing an empty one restores probeSerialDevice. Returns the
// previous one.
PortProbe setPortProbe(PortProbe probe);

class frmComPort : public QDialog {
    Q_OBJECT
public:
    explicit frmComPort(QWidget *owner = nullptr);
    QRadioButton *option(int index) const { return m_options[index]; }
    // Below the frame: why no port can be opened; hidden while one can.
    QLabel *noPortLabel() const { return m_noPort; }

private:
    void Command1_Click(int index);

    QRadioButton *m_options[20] = {};
    QLabel *m_noPort = nullptr;
};

} // namespace zq
