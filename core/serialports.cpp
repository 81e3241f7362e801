#include "serialports.h"

#include "registry.h"

namespace zq {

QString portDeviceName(int port)
{
    const QString configured = configValue(QStringLiteral("COM%1").arg(port));
    if (!configured.isEmpty())
        return configured;
    if (port >= 1 && port <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 9 && port <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 9);
    if (port >= 13 && port <= 20)
        return QStringLiteral("/dev/ttyS%1").arg(port - 13);
    return {};
}

} // namespace zq
