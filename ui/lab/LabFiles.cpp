// Finding a grid file's netlist and routes beside it.
#include "ui/lab/LabFiles.h"

#include <QDir>
#include <QFileInfo>

namespace lee::lab {

const QStringList &NetlistSuffixes() {
  static const QStringList Suffixes{QStringLiteral("nl"), QStringLiteral("nets")};
  return Suffixes;
}

QString Beside(const QString &GridFile, const QString &Suffix) {
  const QFileInfo Info(GridFile);
  // completeBaseName keeps every dot but the last: "a.b.grid" -> "a.b".
  const QString Base = Info.suffix().isEmpty() ? Info.fileName() : Info.completeBaseName();
  return QDir(Info.path()).filePath(Base + QLatin1Char('.') + Suffix);
}

QString NetlistBeside(const QString &GridFile) {
  for (const QString &Suffix : NetlistSuffixes()) {
    const QString Name = Beside(GridFile, Suffix);
    if (QFileInfo(Name).isFile())
      return Name;
  }
  return {};
}

QString RoutesBeside(const QString &GridFile) {
  const QString Name = Beside(GridFile, QStringLiteral("routes"));
  return QFileInfo(Name).isFile() ? Name : QString();
}

} // namespace lee::lab
