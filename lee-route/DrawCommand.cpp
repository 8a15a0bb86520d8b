// lee-route draw: a routes file's figure, the board as the lab draws it, with no display needed.
#include "lee-route/Commands.h"
#include "lee-route/OutputFile.h"
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "render/CourseDrawing.h"
#include "render/Figure.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace lee::maze;

namespace lee::route {

namespace {

// Turns a grid, a netlist and a routes file into a figure, drawing the routes that pass the check.
// CheckDraw and the options' Accepts lambdas vet the command line's text, and RunDraw parses the
// same text again, dereferencing the results on the strength of that vetting. RunDraw reads its
// inputs, sets up the output, checks the routes, then starts Qt, lays out the figure and paints it
// into the output's temporary file. Commit alone replaces the named file, so an exception before
// it leaves an earlier figure as it was.
constexpr int MaxFigureCell = 256;
constexpr int FigureDpi = 300;

std::optional<render::FigureLayers> LayersOf(std::string_view Text) {
  if (Text == "1")
    return render::FigureLayers::First;
  if (Text == "2")
    return render::FigureLayers::Second;
  if (Text == "both")
    return render::FigureLayers::Both;
  return {};
}

// --cell's pixels, 1 to MaxFigureCell.
std::optional<int> CellOf(std::string_view Text) {
  // The copy gives strtol the terminating NUL that a string_view need not have. *End refuses
  // trailing text, so 24px stops at the p; the range test refuses 0, 300 and numbers too big for a
  // long, which strtol clamps.
  const std::string S(Text);
  char *End = nullptr;
  const long Cell = std::strtol(S.c_str(), &End, 10);
  if (S.empty() || *End || Cell < 1 || Cell > MaxFigureCell)
    return {};
  return static_cast<int>(Cell);
}

constexpr Option DrawOptions[] = {
    {.Name = "-o",
     .Takes = OptionValue::Next,
     .Placeholder = "FIGURE",
     .Help = "the figure, in the format its name ends in, replaced whole",
     .Refusal = "-o needs a file name"},
    {.Name = "--layer",
     .Takes = OptionValue::Next,
     .Placeholder = "1|2|both",
     .Help = "the layers drawn (both by default)",
     .Accepts = [](std::string_view V) { return LayersOf(V).has_value(); },
     .Refusal = "--layer takes 1, 2 or both"},
    {.Name = "--cell",
     .Takes = OptionValue::Next,
     .Placeholder = "PIXELS",
     .Help = "a cell's side in pixels, 1 to 256 (24, more for a small grid, less for a big one)",
     .Accepts = [](std::string_view V) { return CellOf(V).has_value(); },
     .Refusal = "--cell takes pixels, 1 to 256"},
};
static_assert(MaxFigureCell == 256, "--cell's help and refusal name 256");

std::string CheckDraw(const CommandLine &Line) {
  const std::string Output = Line.Value("-o");
  if (Output.empty())
    return "draw needs -o FIGURE";
  if (!render::FigureFormatOf(QString::fromStdString(Output)))
    return "-o " + Output + ": the figure's name must end in .png, .svg or .pdf";
  return {};
}

// Routes that check finds invalid are left out and named on stderr, and the exit is then
// ExitFailed, the figure written all the same.
int RunDraw(const CommandLine &Line) {
  const std::string &RoutesFile = Line.Operands[2];
  const Grid G = ReadGrid(Line.Operands[0]);
  const std::vector<Net> Nets = ReadNetlist(Line.Operands[1], G);
  const std::vector<RouteBlock> Blocks = ReadRoutes(RoutesFile, G, Nets);
  // Set up before the checking and drawing, so that a name that cannot be written, or that is one
  // of the three operands, is refused early. It keeps a span of Line.Operands, which must outlive
  // it.
  OutputFile Output(Line.Value("-o"), Line.Operands);
  const CheckReport R = Check(G, Nets, Blocks, OptimalityScope::None);
  std::vector<NetRoute> Routes;
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    // R.Nets is read in step with Blocks, while N.Net is an index into Nets. A net that is valid
    // but not routed is skipped without a message.
    const NetCheck &N = R.Nets[i];
    if (!N.Valid)
      std::cerr << RoutesFile << ":" << N.ReasonLine << ": net " << Nets[N.Net].Id
                << " not drawn: " << N.Reason << "\n";
    else if (N.Routed)
      Routes.push_back({Blocks[i].Net, PathOf(Blocks[i])});
  }
  // Qt's own notes (a runtime folder unset, fonts) are not lee-route's messages: stderr keeps
  // to FILE:LINE: lines.
  qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext &, const QString &Text) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
      std::cerr << "lee-route: " << Text.toStdString() << "\n";
  });
  // Qt picks its platform plugin while QGuiApplication is constructed, so the variable has to be
  // set before that; a value the user has set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication refers to argc and argv for its whole life, so these locals are declared
  // before it and outlive it.
  int QtArgc = 1;
  char Name[] = "lee-route";
  char *QtArgv[] = {Name, nullptr};
  const QGuiApplication Application(QtArgc, QtArgv);
  const render::FigureLayers Layers = *LayersOf(Line.Value("--layer", "both"));
  const std::optional<int> Asked = CellOf(Line.Value("--cell"));
  const QString Title =
      render::CourseTitle(G, static_cast<int>(Nets.size()), {R.Routed, R.TotalCost});
  const render::CourseFigure Figure(
      G, Layers, Asked.value_or(render::DefaultFigureCell(G, Layers, Title)), Title);
  if (!render::FigureFits(Figure.Size()))
    throw CommandError("a figure of " + std::to_string(Figure.Size().width()) + " x " +
                       std::to_string(Figure.Size().height()) + " pixels is too large (at most " +
                       std::to_string(render::MaxFigureSide) + " a side, " +
                       std::to_string(render::MaxFigurePixels) +
                       " in all): ask for a smaller --cell or one --layer");
  const std::string FigureName = Line.Value("-o");
  QFile File;
  QString Error;
  // DontCloseHandle leaves the descriptor to Output, whose Commit still needs it to set the mode
  // and sync. The chain stops at the first failure, and flush hands over what QFile still buffers
  // before Commit syncs the file.
  const bool Written =
      File.open(Output.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
      render::WriteFigure(
          File, *render::FigureFormatOf(QString::fromStdString(FigureName)), Figure.Size(),
          FigureDpi, [&](QPainter &P) { Figure.Paint(P, Nets, Routes); }, &Error) &&
      File.flush();
  if (!Written)
    throw FileError(FigureName, 0,
                    {FaultKind::CannotWriteFigure,
                     {},
                     (Error.isEmpty() ? File.errorString() : Error).toStdString()});
  File.close();
  Output.Commit();
  return R.Invalid ? ExitFailed : ExitDone;
}

} // namespace

constinit const Command DrawCommand = {
    .Name = "draw",
    .Synopsis = "draw GRID NETS ROUTES -o FIGURE.png|FIGURE.svg|FIGURE.pdf [OPTION...]",
    .Description =
        "draws the routes file ROUTES on its grid as a figure, with no display needed; invalid\n"
        "routes are left out, each named on standard error, and the exit is then 1.",
    .Options = DrawOptions,
    .Files = {.Count = 3},
    .Check = CheckDraw,
    .Run = RunDraw,
};

} // namespace lee::route
