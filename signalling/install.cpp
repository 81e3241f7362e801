#include "install.h"

#include "mainwindow/plugins.h"

namespace zq::signalling {

void install()
{
}

} // namespace zq::signalling
