#include "install.h"

#include "mainwindow/plugins.h"

namespace zq::channels {

void install()
{
}

} // namespace zq::channels
