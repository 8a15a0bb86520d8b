// The board objects: sizes from texts, the lattice, and reading the picture into the grid.
#include "picture.h"
#include "routing/StrToInt.h"

#include <gtest/gtest.h>

namespace lee::test {
namespace {

// Width and Length are the texts given to the constructors, CellsX and CellsY the counts expected
// from them: four cells per unit, kept modulo 256. "-1" gives -4, which is kept as 252; "64" gives
// 256, kept as 0; "65" gives 260, kept as 4.
struct SizeCase {
  const char *Width, *Length;
  int CellsX, CellsY;
};

class PlataCreate : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PlataCreate, SizesInCellsKeptInAByte) {
  const SizeCase &c = GetParam();
  TBoardSurface Picture(1, 1);
  const TPlata Plata(Picture, c.Width, c.Length);
  const TSetka Setka(Picture, c.Width, c.Length);
  // Both objects are checked through the base pointer, so one set of expectations holds for TPlata
  // and for the TSetka built from the same texts.
  for (const TPlata *p : {&Plata, static_cast<const TPlata *>(&Setka)}) {
    EXPECT_EQ(p->CellsX, c.CellsX);
    EXPECT_EQ(p->CellsY, c.CellsY);
    EXPECT_EQ(p->StartX, 0);
    EXPECT_EQ(p->StartY, 0);
    EXPECT_EQ(p->EndX, 0);
    EXPECT_EQ(p->EndY, 0);
  }
  EXPECT_EQ(Setka.LineColor, clWhite);
}

INSTANTIATE_TEST_SUITE_P(Plata, PlataCreate,
                         ::testing::Values(SizeCase{"2", "3", 8, 12}, SizeCase{"1", "15", 4, 60},
                                           SizeCase{"07", "$F", 28, 60},
                                           SizeCase{"-1", "64", 252, 0}, SizeCase{"0", "65", 0, 4}),
                         [](const auto &Info) { return "Size" + std::to_string(Info.index); });

TEST(Plata, CreateRaisesTheConversionError) {
  TBoardSurface Picture(1, 1);
  // The bad text is the width here and the length in the next check, so each argument's conversion
  // is shown to throw.
  EXPECT_THROW(TPlata(Picture, "", "3"), EConvertError);
  EXPECT_THROW(TSetka(Picture, "2", "3a"), EConvertError);
}

TEST(Plata, DrawsTheLatticeLineByLineAndSizesTheGrid) {
  // At 21 pixels a cell, 8 by 12 cells take exactly 168 by 252 pixels.
  TBoardSurface Picture(168, 252);
  std::vector<TRect> Lines;
  int Refreshes = 0, Updates = 0;
  Picture.SetRepaintHook([&](TRepaint Kind, const TRect &R) {
    if (Kind == TRepaint::Changed)
      Lines.push_back(R);
    Refreshes += Kind == TRepaint::Refresh;
    Updates += Kind == TRepaint::Update;
  });
  // Emptied first, so that the 8 columns of 12 found at the end cannot be left over from an
  // earlier test.
  Cells.clear();
  TPlata Plata(Picture, "2", "3");
  Plata.Draw(Plata.CellsX, Plata.CellsY);

  std::vector<TRect> Want;
  // Order matters in the comparison: 13 horizontal lines from the top down, then 9 vertical ones
  // from the left. The last of each, at y = 252 and x = 168, falls just outside the picture but is
  // still reported as changed.
  for (int j = 0; j <= 12; ++j)
    Want.push_back({0, 21 * j, 168, 21 * j + 1});
  for (int i = 0; i <= 8; ++i)
    Want.push_back({21 * i, 0, 21 * i + 1, 252});
  EXPECT_EQ(Lines, Want);
  // One refresh for each horizontal line, none for the 9 vertical ones.
  EXPECT_EQ(Refreshes, 13);
  EXPECT_EQ(Updates, 0);
  for (int y = 0; y < 252; ++y)
    for (int x = 0; x < 168; ++x)
      ASSERT_EQ(Picture.Pixel(x, y), x % 21 == 0 || y % 21 == 0 ? clBlack : clWhite)
          << "(" << x << ", " << y << ")";
  ASSERT_EQ(Cells.size(), 8u);
  for (const auto &Column : Cells)
    EXPECT_EQ(Column.size(), 12u);
}

TEST(Setka, DrawsItsOwnColourWithoutRefreshesAndLeavesTheGrid) {
  TBoardSurface Picture(84, 84);
  // A black ground makes the white lattice visible; on a white picture the pixel checks below
  // would prove nothing.
  Picture.SetBrushColor(clBlack);
  Picture.FillRect({0, 0, 84, 84});
  int Refreshes = 0;
  // Set after the fill, and counts both Refresh and Update.
  Picture.SetRepaintHook(
      [&](TRepaint Kind, const TRect &) { Refreshes += Kind != TRepaint::Changed; });
  // A grid of another size than the 4 by 4 board, so any resizing or clearing by Draw would show.
  Cells = Board({"GR"});
  TSetka Setka(Picture, "1", "1");
  // Drawing through the base reference must still give TSetka's colour and its lack of refreshes.
  TPlata &AsBoard = Setka;
  AsBoard.Draw(4, 4);
  EXPECT_EQ(Refreshes, 0);
  EXPECT_EQ(Picture.PenColor(), clWhite);
  EXPECT_EQ(Picture.Pixel(21, 5), clWhite);
  EXPECT_EQ(Picture.Pixel(5, 63), clWhite);
  EXPECT_EQ(Picture.Pixel(5, 5), clBlack);
  EXPECT_EQ(Cells, Board({"GR"}));
}

TEST(Plata, ReadsAFreshBoardAsFreeCells) {
  PictureBoard b(8, 12);
  b.Plata->ReadCells();
  // The outer index is the column, so 8 by 12 cells are 8 vectors of 12 codes.
  EXPECT_EQ(Show(Cells), Show(TArray(8, std::vector<std::uint8_t>(12, ccFree))));
}

TEST(Plata, ReadsDiscsAndFillsAsCodesAndRecordsPositions) {
  PictureBoard b(8, 12);
  b.Put(3, 4, 'R');
  b.Put(0, 0, 'G');
  b.Put(6, 6, '#');
  const TPointsFound Found = b.Plata->ReadCells();
  EXPECT_EQ(Cells[3][4], ccStart);
  EXPECT_EQ(Cells[0][0], ccEnd);
  EXPECT_EQ(Cells[6][6], ccObstacle);
  EXPECT_EQ(Cells[1][1], ccFree);
  EXPECT_EQ(b.Plata->StartX, 3);
  EXPECT_EQ(b.Plata->StartY, 4);
  // A new board's end point is already (0, 0), so these two values alone do not show that the
  // green disc was found; Found.Ends does.
  EXPECT_EQ(b.Plata->EndX, 0);
  EXPECT_EQ(b.Plata->EndY, 0);
  EXPECT_EQ(Found.Starts, 1);
  EXPECT_EQ(Found.Ends, 1);
}

TEST(Plata, SeveralRedDiscsAllStartAndTheLastIsRecorded) {
  PictureBoard b(8, 12);
  b.Put(2, 9, 'R');
  b.Put(5, 1, 'R');
  const TPointsFound Found = b.Plata->ReadCells();
  EXPECT_EQ(Cells[2][9], ccStart);
  EXPECT_EQ(Cells[5][1], ccStart);
  // Last means last in a scan that goes column by column: (2, 9) is met before (5, 1). A scan by
  // rows would record (2, 9) instead.
  EXPECT_EQ(b.Plata->StartX, 5);
  EXPECT_EQ(b.Plata->StartY, 1);
  EXPECT_EQ(Found.Starts, 2);
  EXPECT_EQ(Found.Ends, 0);
}

TEST(Plata, OtherColoursAndCellsOffThePictureKeepTheirCodes) {
  TBoardSurface Picture(42, 21); // a picture two cells wide for a board of four by four
  TPlata Plata(Picture, "1", "1");
  // 7 stands out from the codes the reading writes, so a cell still holding 7 was left alone.
  Cells.assign(4, std::vector<std::uint8_t>(4, 7));
  // With no disc in the picture, the recorded positions must survive the reading.
  Plata.StartX = Plata.EndX = 3;
  Picture.SetBrushColor(0xFF0000); // blue
  Picture.FillRect({1, 1, 21, 21});
  Plata.ReadCells();
  EXPECT_EQ(Cells[0][0], 7);      // blue
  EXPECT_EQ(Cells[1][0], ccFree); // white
  EXPECT_EQ(Cells[3][3], 7);      // off the picture
  EXPECT_EQ(Plata.StartX, 3);
  EXPECT_EQ(Plata.EndX, 3);
}

TEST(Plata, ReadPictureGivesWhatItReadAndLeavesCellsAlone) {
  PictureBoard b({"...G", "..#.", ".R.."});
  // Filled with a marker code, since ReadPicture must return its result without writing to the
  // global grid.
  Cells.assign(4, std::vector<std::uint8_t>(3, 7));
  const TArray Before = Cells;
  TBoardSurface Blue(42, 21);
  Blue.SetBrushColor(0xFF0000);
  Blue.FillRect({0, 0, 42, 21});

  const TPictureRead Read = ReadPicture(b.Picture, TArray(4, std::vector<std::uint8_t>(3, ccFree)));
  EXPECT_EQ(Show(Read.Codes), Show(Board({"...G", "..#.", ".R.."})));
  EXPECT_EQ(Read.Found.Starts, 1);
  EXPECT_EQ(Read.Found.Ends, 1);
  // Points are column first: the R is in column 1 of row 2, the G in column 3 of row 0.
  EXPECT_EQ(Read.LastStart, (TPoint{1, 2}));
  EXPECT_EQ(Read.LastEnd, (TPoint{3, 0}));
  // A cell without a board colour keeps the code it came with.
  EXPECT_EQ(ReadPicture(Blue, TArray(2, std::vector<std::uint8_t>(1, 9))).Codes,
            TArray(2, std::vector<std::uint8_t>(1, 9)));
  EXPECT_EQ(Cells, Before);
}

} // namespace
} // namespace lee::test
