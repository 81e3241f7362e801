#include "core/image.h"
#include "dialogkit.h"
#include "mainwindow/mdiform1.h"
#include "signalling/dtmf.h"
