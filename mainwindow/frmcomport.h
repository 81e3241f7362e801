#pragma once
// The communication-port dialog: offers COM1 to COM20, each enabled when its device can be
// opened, and sets ComPort on OK.

#include <QDialog>
#include <functional>

class QRadioButton;

namespace zq {

// Whether a serial device can be opened (and is closed again). The dialog asks it once per port
// each time it opens; tests replace it.
using PortProbe = std::function<bool(const QString &device)>;

// Opens the device with QSerialPort at 9600 baud, 8 data bits, no parity, 2 stop bits and closes
// it at once; false on any error, a device the user may not open included.
bool probeSerialDevice(const QString &device);

// The probe the dialog uses; installing an empty one restores probeSerialDevice. Returns the
// previous one.
PortProbe setPortProbe(PortProbe probe);

class frmComPort : public QDialog {
    Q_OBJECT
public:
    explicit frmComPort(QWidget *owner = nullptr);
    QRadioButton *option(int index) const { return m_options[index]; }

private:
    void Command1_Click(int index);

    QRadioButton *m_options[20] = {};
};

} // namespace zq
