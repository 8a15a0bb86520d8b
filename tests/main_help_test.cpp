// The help page in both languages: what it says of the wave, the trace-back and the lab's labels
// is what the program does, and its pictures are the language's own.
#include "named.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/Language.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>

namespace lee::test {
namespace {

// The page as the help dialog shows it in Language: its plain text with the lines joined, and its
// HTML.
struct ShownPage {
  QString Text;
  QString Html;
};

ShownPage Page(TLanguage Language) {
  ApplyLanguage(Language);
  THelpDialog Help;
  Help.ShowSection(HelpWave);
  const QTextDocument *Document = Named<QTextBrowser>(Help, "Browser").document();
  ShownPage Shown{Document->toPlainText().simplified(), Document->toHtml()};
  ApplyLanguage(TLanguage::Russian);
  return Shown;
}

// The pictures the page in Language embeds, as they are named in its source.
QStringList PagePictures(TLanguage Language) {
  QStringList Names;
  static const QRegularExpression Image(QStringLiteral("<img src=\"([^\"]+)\""));
  for (auto It = Image.globalMatch(Page(Language).Html); It.hasNext();)
    Names << It.next().captured(1);
  return Names;
}

struct Claim {
  TLanguage Language;
  const char *What;   // the behaviour the sentence tells
  const char *Says;   // a sentence of the page that tells it
  const char *Denies; // the opposite, which the page must not say
};

void PrintTo(const Claim &C, std::ostream *Out) { *Out << C.What; }

class HelpClaims : public ::testing::TestWithParam<Claim> {};

TEST_P(HelpClaims, ThePageTellsWhatTheProgramDoes) {
  const Claim &C = GetParam();
  const QString Text = Page(C.Language).Text;
  const QString Says = QString::fromUtf8(C.Says), Denies = QString::fromUtf8(C.Denies);
  EXPECT_TRUE(Text.contains(Says)) << C.What << ": the page does not say \"" << C.Says << "\"";
  EXPECT_FALSE(Text.contains(Denies)) << C.What << ": the page says \"" << C.Denies << "\"";
}

// The main window numbers the wave from the green end point (code 0, its neighbours 1) and traces
// from the red start back to it, k + 1 steps when the start's neighbour holds k; the lab's waves
// label pin 1 with 0; Hightower may miss a route, and the line searches keep to one layer.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, HelpClaims,
    ::testing::Values(
        Claim{.Language = TLanguage::Russian,
              .What = "the wave starts at the end point",
              .Says = "пускает волну от конца трассы — зелёного контакта, у которого метка 0",
              .Denies = "пускает от начала волну"},
        Claim{.Language = TLanguage::Russian,
              .What = "numbers start next to the end point",
              .Says = "метку 1 получают свободные соседи конца",
              .Denies = "метку 1 получают свободные соседи начала"},
        Claim{.Language = TLanguage::Russian,
              .What = "the trace-back runs from the start",
              .Says = "Трасса строится от начала к концу: от красного контакта назад к зелёному",
              .Denies = "Трасса строится от конца к началу"},
        Claim{.Language = TLanguage::Russian,
              .What = "a track is k + 1 steps",
              .Says = "в ней ровно k + 1 шагов",
              .Denies = "в ней ровно k шагов"},
        Claim{.Language = TLanguage::Russian,
              .What = "the lab labels pin 1 with 0",
              .Says = "У Ли и Хэдлока вывод 1 получает метку 0",
              .Denies = "вывод 1 получает метку 1"},
        Claim{.Language = TLanguage::English,
              .What = "the wave starts at the end point",
              .Says = "sends a wave out from the end of the track, the green pin, whose label is 0",
              .Denies = "sends a wave out from the start"},
        Claim{.Language = TLanguage::English,
              .What = "numbers start next to the end point",
              .Says = "the free neighbours of the end, the cells to its right, left, bottom and "
                      "top, get the label 1",
              .Denies = "the free neighbours of the start"},
        Claim{.Language = TLanguage::English,
              .What = "the trace-back runs from the start",
              .Says = "The track is built from the start to the end: from the red pin back to "
                      "the green one",
              .Denies = "The track is built from the end back to the start"},
        Claim{.Language = TLanguage::English,
              .What = "a track is k + 1 steps",
              .Says = "it has exactly k + 1 steps",
              .Denies = "it has exactly k steps"},
        Claim{.Language = TLanguage::English,
              .What = "the lab labels pin 1 with 0",
              .Says = "For Lee and Hadlock pin 1 gets the label 0",
              .Denies = "pin 1 gets the label 1"},
        Claim{.Language = TLanguage::Russian,
              .What = "Hightower may miss a route",
              .Says = "может не найти трассу, которая есть",
              .Denies = "Хайтауэр всегда находит"},
        Claim{.Language = TLanguage::English,
              .What = "Hightower may miss a route",
              .Says = "it may miss a route that exists",
              .Denies = "Hightower always finds"},
        Claim{.Language = TLanguage::English,
              .What = "the line searches route on the pins' layer only",
              .Says = "marked that this search routes on one layer only",
              .Denies = "line searches change layers"}));

TEST(HelpPictures, EachLanguageShowsItsOwnScreenshots) {
  const QStringList Russian = PagePictures(TLanguage::Russian),
                    English = PagePictures(TLanguage::English);
  EXPECT_EQ(Russian, QStringList({QStringLiteral("wave.png"), QStringLiteral("lab.png")}));
  EXPECT_EQ(English, QStringList({QStringLiteral("wave_en.png"), QStringLiteral("lab_en.png")}));
  // Every picture is in the resources, beside the pages, and reads as an image.
  for (const QString &Name : Russian + English) {
    const QImage Picture(QStringLiteral(":/help/") + Name);
    EXPECT_FALSE(Picture.isNull()) << Name.toStdString();
  }
  // The English pictures are other shots, not copies of the Russian ones.
  for (int I = 0; I < Russian.size() && I < English.size(); ++I)
    EXPECT_NE(QImage(QStringLiteral(":/help/") + Russian[I]),
              QImage(QStringLiteral(":/help/") + English[I]))
        << English[I].toStdString();
}

} // namespace
} // namespace lee::test
