// The worksheet: the wave of the board computed aside, and its two pages laid out on A4.
#include "ui/mainwindow/Worksheet.h"

#include "routing/RunRouting.h"
#include "ui/mainwindow/RunReport.h"
#include "ui/mainwindow/WaveOverlay.h"
#include "ui/services/Dialogs.h"
#include "ui/services/FigureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <string>

namespace lee {

namespace {

constexpr int SheetDpi = 300;
constexpr double MillimetresPerInch = 25.4;
constexpr double MarginMm = 15;
// Cells of a small board stay a size to write in rather than filling the page.
constexpr double MaxCellMm = 15;
constexpr double GapMm = 2.5;
constexpr double LineMm = 0.25;  // the lattice
constexpr double BorderMm = 0.6; // the board's edge
constexpr double DiscInsetPart = 0.15;
constexpr double NumberPart = 0.42; // a number's height, of the cell's
constexpr double TitlePoints = 16;
constexpr double TextPoints = 11;

double Mm(double Millimetres) { return Millimetres / MillimetresPerInch * SheetDpi; }

QFont SheetFont(double Points, bool Bold) {
  // The program's typeface, sized in points for the page rather than in screen pixels.
  QFont Font = TimesNewRoman(1);
  Font.setPointSizeF(Points);
  Font.setBold(Bold);
  return Font;
}

QString Title(bool Solution) {
  return Solution
             ? QCoreApplication::translate("lee::Worksheet", "Волновой алгоритм Ли: решение")
             : QCoreApplication::translate("lee::Worksheet", "Волновой алгоритм Ли: рабочий лист");
}

// Run's protocol works on the shared Cells and WaveNo; the worksheet's Run gives them back as
// the window's last Run left them.
class TSharedRoutingKept {
public:
  TSharedRoutingKept() : Cells_(Cells), WaveNo_(WaveNo) {}
  ~TSharedRoutingKept() {
    Cells = std::move(Cells_);
    WaveNo = WaveNo_;
  }
  TSharedRoutingKept(const TSharedRoutingKept &) = delete;
  TSharedRoutingKept &operator=(const TSharedRoutingKept &) = delete;

private:
  TArray Cells_;
  int WaveNo_;
};

// The worksheet of the board on Board, a copy that Run may draw on; Run uses the shared Cells
// and WaveNo, which the caller keeps.
std::optional<TWorksheet> RunWorksheet(TBoardSurface &Board, int Cols, int Rows) {
  TWorksheet Sheet;
  Sheet.WidthCm = Cols / CellsPerCm;
  Sheet.LengthCm = Rows / CellsPerCm;
  TPlata Plata(Board, std::to_string(Sheet.WidthCm), std::to_string(Sheet.LengthCm));
  // A cell whose sample pixel has no board colour reads as free, not as what Cells held.
  Cells.assign(Cols, std::vector<std::uint8_t>(Rows, ccFree));
  const TRunOutcome Outcome = RunRouting(Plata);
  if (Outcome.Found.Starts == 0 || Outcome.Found.Ends == 0)
    return std::nullopt;
  Sheet.Read = Outcome.Read;
  Sheet.Wave = TWaveModel(Outcome.Read, Cells, Plata.Track);
  Sheet.Report = ReportRun(Outcome.Read, Sheet.Wave, Outcome.WaveNo, Outcome.Found.Starts,
                           Outcome.Found.Ends, Outcome.Milliseconds);
  Sheet.Routed = Outcome.Routed;
  return Sheet;
}

// Paints on a fresh Picture the board that Read was read from, as Run reads it back: the
// lattice, every blocked cell (a wall or an earlier track) filled black, the points as discs.
void PaintRead(TBoardSurface &Picture, const TArray &Read) {
  const int Cols = static_cast<int>(Read.size());
  const int Rows = Cols == 0 ? 0 : static_cast<int>(Read.front().size());
  Picture.SetBrushColor(clWhite);
  Picture.FillRect(BoardRect(Cols, Rows));
  // The lattice as a new board draws it; Draw also sizes the shared Cells, which the caller keeps.
  TPlata(Picture, std::to_string(Cols / CellsPerCm), std::to_string(Rows / CellsPerCm))
      .Draw(static_cast<std::uint8_t>(Cols), static_cast<std::uint8_t>(Rows));
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y)
      if (Read[x][y] == ccObstacle) {
        Picture.SetBrushColor(clBlack);
        Picture.FillRect(CellFillRect(x, y));
      } else if (Read[x][y] == ccStart || Read[x][y] == ccEnd) {
        Picture.SetPenColor(Read[x][y] == ccStart ? clRed : clGreen);
        Picture.SetBrushColor(Read[x][y] == ccStart ? clRed : clGreen);
        Picture.Ellipse(DiscRect(x, y));
      }
}

// Text lines from Top down in Page's width, each wrapped; returns where the last one ends.
double PaintLines(QPainter &Painter, const QRectF &Page, double Top, const QStringList &Lines) {
  for (const QString &Line : Lines) {
    QRectF Used;
    Painter.drawText(QRectF(Page.left(), Top, Page.width(), Page.bottom() - Top),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Line, &Used);
    Top = Used.bottom() + Mm(GapMm) / 2;
  }
  return Top;
}

// The board in Area, cells square and as large as fit (up to MaxCellMm), centred across:
// obstacles black, start and end points as their discs, and on the solution the track's tint
// and every numbered free cell's number.
void PaintBoard(QPainter &Painter, const QRectF &Area, const TWorksheet &Sheet, bool Solution) {
  const TWaveModel &Wave = Sheet.Wave;
  const int Cols = Wave.Cols(), Rows = Wave.Rows();
  if (Cols == 0 || Rows == 0)
    return;
  const double Side = std::min({Area.width() / Cols, Area.height() / Rows, Mm(MaxCellMm)});
  const QPointF Origin(Area.left() + (Area.width() - Side * Cols) / 2, Area.top());
  const auto CellAt = [&](int x, int y) {
    return QRectF(Origin.x() + Side * x, Origin.y() + Side * y, Side, Side);
  };
  QFont Numbers = SheetFont(TextPoints, true);
  Numbers.setPixelSize(std::max(1, static_cast<int>(Side * NumberPart)));
  Painter.setFont(Numbers);
  Painter.setRenderHint(QPainter::Antialiasing);
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y) {
      const QRectF Cell = CellAt(x, y);
      const bool OnTrack = Solution && Wave.TrackIndex(x, y) != TWaveModel::NotOnTrack;
      if (Sheet.Read[x][y] == ccObstacle)
        Painter.fillRect(Cell, QColor(ToQRgb(clBlack)));
      else if (OnTrack)
        Painter.fillRect(Cell, TrackTint());
      if (Wave.IsStart(x, y) || Wave.IsEnd(x, y)) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(ToQRgb(Wave.IsStart(x, y) ? clRed : clGreen)));
        const double Inset = Side * DiscInsetPart;
        Painter.drawEllipse(Cell.adjusted(Inset, Inset, -Inset, -Inset));
      }
      if (Solution && Wave.Number(x, y) > 0) {
        Painter.setPen(Qt::black);
        Painter.drawText(Cell, Qt::AlignCenter, QString::number(Wave.Number(x, y)));
      }
    }
  Painter.setPen(QPen(Qt::black, Mm(LineMm)));
  for (int x = 1; x < Cols; ++x)
    Painter.drawLine(CellAt(x, 0).topLeft(), CellAt(x, Rows - 1).bottomLeft());
  for (int y = 1; y < Rows; ++y)
    Painter.drawLine(CellAt(0, y).topLeft(), CellAt(Cols - 1, y).topRight());
  Painter.setPen(QPen(Qt::black, Mm(BorderMm)));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(QRectF(Origin, QSizeF(Side * Cols, Side * Rows)));
}

void PaintPage(QPainter &Painter, const QRectF &Page, const TWorksheet &Sheet, bool Solution) {
  Painter.setPen(Qt::black);
  Painter.setFont(SheetFont(TitlePoints, true));
  double Top = PaintLines(Painter, Page, Page.top(), {Title(Solution)});
  Painter.setFont(SheetFont(TextPoints, false));
  QStringList Lines = {
      QCoreApplication::translate("lee::Worksheet", "Плата %1 × %2 см, клеток %3 × %4")
          .arg(Sheet.WidthCm)
          .arg(Sheet.LengthCm)
          .arg(Sheet.Wave.Cols())
          .arg(Sheet.Wave.Rows())};
  if (!Solution) {
    Lines << QCoreApplication::translate("lee::Worksheet",
                                         "Фамилия, имя: ______________________________")
          << QCoreApplication::translate(
                 "lee::Worksheet",
                 "Волна идёт от конечной (зелёной) точки. Впишите в клетки номера волны — "
                 "сколько шагов до клетки от конечной точки, — пока волна не дойдёт до "
                 "начальной (красной) точки. Затем проведите трассу от начальной точки по "
                 "убывающим номерам. Чёрные клетки — препятствия.");
  } else if (Sheet.Routed) {
    Lines << QCoreApplication::translate("lee::Worksheet", "Трасса: %1, выделена цветом.")
                 .arg(CellCount(Sheet.Report.TrackCells));
  } else {
    Lines << QCoreApplication::translate("lee::Worksheet", "Путь не найден. %1.")
                 .arg(RunReportText(Sheet.Report));
  }
  Top = PaintLines(Painter, Page, Top, Lines) + Mm(GapMm);
  PaintBoard(Painter, QRectF(Page.left(), Top, Page.width(), Page.bottom() - Top), Sheet, Solution);
}

bool Fail(QString *Error, const QString &Why) {
  if (Error)
    *Error = Why;
  return false;
}

// The worksheet of the board, or none after a box saying what it lacks.
std::optional<TWorksheet> BoardWorksheet(const TBoardSurface &Picture, int Cols, int Rows,
                                         const TArray *LastRun) {
  std::optional<TWorksheet> Sheet = MakeWorksheet(Picture, Cols, Rows, LastRun);
  if (!Sheet)
    ShowTranslatedError(QCoreApplication::translate(
        "lee::Worksheet", "Для рабочего листа на плате нужны начальная (красная) "
                          "и конечная (зелёная) точки."));
  return Sheet;
}

bool SaveReporting(const TWorksheet &Sheet, const QString &FileName,
                   const std::function<void(const QString &)> &Say) {
  const QString Shown = QDir::toNativeSeparators(FileName);
  QString Error;
  if (!WriteWorksheet(FileName, Sheet, &Error)) {
    ShowTranslatedError(
        QCoreApplication::translate("lee::Worksheet", "Не удалось сохранить рабочий лист «%1»: %2")
            .arg(Shown, Error));
    return false;
  }
  Say(QCoreApplication::translate("lee::Worksheet", "Рабочий лист сохранён: %1").arg(Shown));
  return true;
}

} // namespace

std::optional<TWorksheet> MakeWorksheet(const TBoardSurface &Picture, int Cols, int Rows,
                                        const TArray *LastRun) {
  TBoardSurface Copy(Picture.Width(), Picture.Height());
  Copy.DrawImage(TRect{0, 0, Picture.Width(), Picture.Height()}, Picture.Image());
  const TSharedRoutingKept Kept;
  std::optional<TWorksheet> Sheet = RunWorksheet(Copy, Cols, Rows);
  if (Sheet || !LastRun || static_cast<int>(LastRun->size()) != Cols ||
      (Cols > 0 && static_cast<int>(LastRun->front().size()) != Rows))
    return Sheet;
  TBoardSurface Before(Picture.Width(), Picture.Height());
  PaintRead(Before, *LastRun);
  return RunWorksheet(Before, Cols, Rows);
}

bool WriteWorksheet(const QString &FileName, const TWorksheet &Sheet, QString *Error) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly))
    return Fail(Error, File.errorString());
  bool Painted = false;
  {
    QPdfWriter Pdf(&File);
    Pdf.setResolution(SheetDpi);
    Pdf.setTitle(Title(false));
    Pdf.setCreator(ApplicationTitle);
    Pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                  QPageLayout::Millimeter));
    const QRectF Page(0, 0, Pdf.width(), Pdf.height());
    QPainter Painter;
    if ((Painted = Painter.begin(&Pdf))) {
      PaintPage(Painter, Page, Sheet, false);
      Painted = Pdf.newPage();
      if (Painted)
        PaintPage(Painter, Page, Sheet, true);
      Painted = Painter.end() && Painted;
    }
  }
  if (!Painted) {
    File.cancelWriting();
    return Fail(Error, File.error() != QFileDevice::NoError
                           ? File.errorString()
                           : QCoreApplication::translate("lee::Worksheet",
                                                         "не удалось нарисовать страницы"));
  }
  if (!File.commit())
    return Fail(Error, File.errorString());
  return true;
}

void WorksheetClick(QWidget *Parent, const TBoardSurface &Picture, int Cols, int Rows,
                    const TArray *LastRun, const std::function<void(const QString &)> &Say) {
  const std::optional<TWorksheet> Sheet = BoardWorksheet(Picture, Cols, Rows, LastRun);
  if (!Sheet)
    return;
  QString Name = QFileDialog::getSaveFileName(
      Parent, QCoreApplication::translate("lee::Worksheet", "Рабочий лист"),
      QCoreApplication::translate("lee::Worksheet", "рабочий лист.pdf"), PdfFigureFilter());
  if (Name.isEmpty())
    return;
  if (QFileInfo(Name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
    Name += QStringLiteral(".pdf");
  SaveReporting(*Sheet, Name, Say);
}

bool SaveWorksheet(const TBoardSurface &Picture, int Cols, int Rows, const TArray *LastRun,
                   const QString &FileName, const std::function<void(const QString &)> &Say) {
  const std::optional<TWorksheet> Sheet = BoardWorksheet(Picture, Cols, Rows, LastRun);
  return Sheet && SaveReporting(*Sheet, FileName, Say);
}

} // namespace lee
