// A lab file that reaches into the main window: the room check refuses it.
#include "ui/lab/LabView.h"
#include "ui/services/Language.h"

#include "ui/mainwindow/Unit1.h"
