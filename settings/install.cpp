#include "install.h"

#include "mainwindow/plugins.h"

namespace zq::settings {

void install()
{
}

} // namespace zq::settings
