#include "install.h"

#include "mainwindow/plugins.h"

namespace zq::link {

void install()
{
}

} // namespace zq::link
