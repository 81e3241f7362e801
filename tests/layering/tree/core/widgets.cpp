#include "widgets.h"

#include <QString>
#include <QWidget>
#include <QtGui/QColor>
#include <QtCore/QList>
#include "forms/plugins.h"
