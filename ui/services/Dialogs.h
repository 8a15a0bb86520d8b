// The program's message boxes, its font and window placement.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace lee {

// The application's title: the caption of its exception report. The application's name keeps
// it in Russian, whatever the language.
extern const QString ApplicationTitle;
// The application's title in the windows' language: the main window's and the report's caption.
QString ShownTitle();

// The program's typeface, Times New Roman, at PixelSize pixels.
QFont TimesNewRoman(int PixelSize);

// How many items of a list a box's text shows; the details hold them all.
constexpr int BoxListShown = 5;

// A warning box: caption "Warning", exclamation icon, one OK button, centred on the screen.
// A text of more lines than a box should hold goes as ShowWarningList would show it, its first
// line the summary.
void ShowWarning(const QString &Text);
// An error box: caption "Error", stop icon, one OK button, centred on the screen; a long text
// as ShowWarning's.
void ShowError(const QString &Text);
// A warning about a list that may be long (a file's faults, say), never taller than the screen:
// Summary and the first BoxListShown items in the box's text, and, when there are more, every
// item in its details, which scroll.
void ShowWarningList(const QString &Summary, const QStringList &Items);
// The boxes of the lab and of the later dialogs (export, worksheet, exercise, recent files):
// as ShowWarning and ShowError, captioned "Предупреждение" and "Ошибка" in the windows' language.
void ShowTranslatedWarning(const QString &Text);
void ShowTranslatedError(const QString &Text);
// The report of an exception that ended a command: the application's title, a stop icon and
// the message, closed by a full stop.
void ShowException(const QString &Message);

// Where a window designed at Designed (frame position and size) goes on a screen whose usable
// area is Available: where designed when it fits, otherwise moved (and, if larger, shrunk) until
// it is wholly visible.
QRect FitOnScreen(const QRect &Designed, const QRect &Available);
// Puts Window at its designed place, fitted to the screen it would appear on.
void PlaceWindow(QWidget *Window, const QRect &Designed);

} // namespace lee
