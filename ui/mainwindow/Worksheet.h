// The worksheet of a board: an A4 PDF of two pages, the board with a box in every free cell for
// the wave's numbers, and the solution with the numbers and the track.
#pragma once

#include "routing/WaveView.h"
#include "surface/BoardSurface.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace lee {

// What the worksheet shows of a board.
struct TWorksheet {
  int WidthCm = 0;
  int LengthCm = 0;
  TArray Read;       // the board's cells as Run reads them
  TWaveModel Wave;   // the wave and track a Run would make now
  TRunReport Report; // that Run's figures, or why it would not route
  bool Routed = false;
};

// The worksheet of the Cols x Rows board on Picture, or none when the board lacks a start or an
// end point. A routed board has lost its points to the track: given LastRun, the grid the last
// Run read (TWaveModel::Read), the worksheet is then that Run's, its points and walls as they
// were before the track. Run's reading, wave and trace-back are done on a copy of the picture,
// and Cells and WaveNo are given back as they were: the board, its history and its last Run
// stay as they are.
std::optional<TWorksheet> MakeWorksheet(const TBoardSurface &Picture, int Cols, int Rows,
                                        const TArray *LastRun = nullptr);

// Writes Sheet to FileName as a PDF of two A4 pages, atomically: page 1 the board (obstacles,
// start and end points) with an empty box in every free cell, page 2 the same with the wave's
// numbers and the track, or why there is no track. Both say the board's size, in the windows'
// current language. On failure the file is left as it was, Error (if given) says why and false
// is returned.
bool WriteWorksheet(const QString &FileName, const TWorksheet &Sheet, QString *Error = nullptr);

// Рабочий лист... of the Cols x Rows board on Picture (or of LastRun, as MakeWorksheet takes
// it): a box when there is no start or end point, otherwise asks over Parent for a PDF file's
// name and saves the worksheet there as SaveWorksheet does.
void WorksheetClick(QWidget *Parent, const TBoardSurface &Picture, int Cols, int Rows,
                    const TArray *LastRun, const std::function<void(const QString &)> &Say);
// Writes the worksheet of the Cols x Rows board on Picture (or of LastRun) to FileName and
// passes Say the words that it did; without a start or an end point, or with a file that cannot
// be written, an error box and false.
bool SaveWorksheet(const TBoardSurface &Picture, int Cols, int Rows, const TArray *LastRun,
                   const QString &FileName, const std::function<void(const QString &)> &Say);

} // namespace lee
