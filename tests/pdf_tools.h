// Poppler's command-line tools run on a test's PDF files: their facts, their text and their pages
// as images.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace lee::test {

// Program's standard output for Args, or empty (after a test failure) when it cannot run or fails.
inline QByteArray RunTool(const QString &Program, const QStringList &Args) {
  // A stuck tool ends the test instead of hanging it; no speed is measured here.
  constexpr int GiveUpMs = 120000;
  QProcess Tool;
  Tool.start(Program, Args);
  if (!Tool.waitForFinished(GiveUpMs) || Tool.exitStatus() != QProcess::NormalExit ||
      Tool.exitCode() != 0) {
    ADD_FAILURE() << Program.toStdString() << " " << Args.join(QLatin1Char(' ')).toStdString()
                  << ": " << Tool.errorString().toStdString() << " "
                  << Tool.readAllStandardError().toStdString();
    return {};
  }
  return Tool.readAllStandardOutput();
}

// What pdfinfo says of File.
inline QString PdfInfo(const QString &File) {
  return QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {File}));
}

// How many pages pdfinfo finds in File, or -1.
inline int PdfPageCount(const QString &File) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(PdfInfo(File));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of page Page of File.
inline QString PdfText(const QString &File, int Page) {
  return QString::fromUtf8(RunTool(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-f"), QString::number(Page), QStringLiteral("-l"), QString::number(Page),
       QStringLiteral("-enc"), QStringLiteral("UTF-8"), File, QStringLiteral("-")}));
}

// Page Page of File rendered at Dpi dots per inch.
inline QImage PdfPage(const QString &File, int Page, int Dpi) {
  QTemporaryDir Dir;
  const QString Prefix = Dir.filePath(QStringLiteral("page"));
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"), QStringLiteral("-f"),
           QString::number(Page), QStringLiteral("-l"), QString::number(Page),
           QStringLiteral("-singlefile"), File, Prefix});
  return QImage(Prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Whether a and b differ by at most Tolerance in each of red, green and blue.
inline bool NearColour(QRgb a, QRgb b, int Tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

} // namespace lee::test
