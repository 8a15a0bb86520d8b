// A main-window file that includes only its own room, the services and the engine.
#include "Image.h"
#include "routing/Plata.h"
#include "ui/mainwindow/teaching/Exercise.h"
#include "ui/services/Dialogs.h"
#include <QWidget>
