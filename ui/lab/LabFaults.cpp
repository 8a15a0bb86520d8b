// Wording the engine's faults in the windows' language.
#include "ui/lab/LabFaults.h"

#include <QCoreApplication>

#include <cerrno>

namespace lee::lab {

namespace {

// Turns an engine fault into one sentence for the user. The fault's kind picks the wording, and
// its numbers or its token fill the numbered places in it. Faults that come from a system call
// carry an errno as their first number, which goes through a second table and ends the sentence
// after a colon. Everything here is static and keeps no state, so a message depends only on the
// fault and on the translation installed when it is made.
class LabFaults {
  // Gives the class a static tr() without making it a QObject. The name in brackets is the context
  // under which translations are looked up, so changing it detaches the existing ones. The macro
  // leaves the access private, hence the "public:" after it.
  Q_DECLARE_TR_FUNCTIONS(lee::lab::LabFaults)

public:
  // A system error's reason; errno values seldom met are named by number.
  static QString Reason(std::int64_t Errno) {
    // Each phrase is put after a colon by the caller, so it starts in lower case and has no full
    // stop.
    switch (Errno) {
    case ENOENT:
      return tr("нет такого файла или каталога");
    case ENOTDIR:
      return tr("часть пути — не каталог");
    case EISDIR:
      return tr("это каталог");
    case EACCES:
      return tr("нет доступа");
    case EPERM:
      return tr("действие не разрешено");
    case EROFS:
      return tr("файловая система только для чтения");
    case ENOSPC:
      return tr("нет места на диске");
    // EDQUOT comes from POSIX, not from the C++ standard's list of errno macros, so this label
    // needs a platform that defines it.
    case EDQUOT:
      return tr("превышена дисковая квота");
    case EIO:
      return tr("ошибка ввода-вывода");
    case ENAMETOOLONG:
      return tr("слишком длинное имя файла");
    case ELOOP:
      return tr("слишком много символических ссылок");
    // EMFILE is the limit of the process and ENFILE that of the whole system; the user reads the
    // same words for both.
    case EMFILE:
    case ENFILE:
      return tr("открыто слишком много файлов");
    case ENOMEM:
      return tr("не хватило памяти");
    case EBUSY:
      return tr("устройство или файл заняты");
    default:
      return tr("системная ошибка %1").arg(Errno);
    }
  }

  // The numbers of a fault have no names, only positions, and each kind has its own order. A case
  // here and the code that raises its kind must agree on that order, as a mismatch still compiles
  // and only words the message wrongly.
  static QString Of(const maze::Fault &F) {
    using K = maze::FaultKind;
    // Makes text of a number because arg() with several strings fills all the places in one pass.
    // With plain integers, arg(a, b) would take b as a field width and fill one place only.
    const auto V = [&F](std::size_t I) { return QString::number(F.Value(I)); };
    switch (F.Kind) {
    case K::CannotOpen:
      // Passed as a number, not through V, since Reason switches on the errno itself.
      return tr("не удаётся открыть: %1").arg(Reason(F.Value(0)));
    case K::CannotRead:
      return tr("не удаётся прочитать: %1").arg(Reason(F.Value(0)));
    case K::NotRegularFile:
      return tr("это не обычный файл");
    case K::TooLarge:
      return tr("файл больше %1 байт").arg(V(0));
    case K::ChangedWhileRead:
      return tr("файл изменился во время чтения");
    case K::CannotCreateTemporary:
      return tr("не удаётся создать рядом временный файл: %1").arg(Reason(F.Value(0)));
    case K::CannotSetMode:
      return tr("не удаётся задать права доступа к файлу: %1").arg(Reason(F.Value(0)));
    case K::CannotWrite:
      return tr("не удаётся записать: %1").arg(Reason(F.Value(0)));
    case K::CannotFlush:
      return tr("не удаётся сохранить данные на диске: %1").arg(Reason(F.Value(0)));
    case K::CannotReplace:
      return tr("не удаётся заменить файл: %1").arg(Reason(F.Value(0)));
    case K::CannotWriteStream:
      return tr("не удаётся записать");
    case K::CannotWriteFigure:
      return tr("не удаётся записать рисунок: %1").arg(QString::fromStdString(F.Token));
    case K::OutputIsInput:
      return tr("вывод заменил бы входной файл %1").arg(QString::fromStdString(F.Token));
    case K::OutOfMemory:
      return tr("не хватило памяти");
    case K::NotInteger:
      // Shown from Token, as text that is not an integer has no number to give.
      return tr("«%1» — не целое число").arg(QString::fromStdString(F.Token));
    case K::OutOfRange:
      return tr("«%1» — число вне допустимых пределов").arg(QString::fromStdString(F.Token));
    case K::EndsBeforeColumns:
      return tr("файл кончается там, где должно быть число столбцов");
    case K::EndsBeforeRows:
      return tr("файл кончается там, где должно быть число строк");
    case K::EndsBeforeBendPenalty:
      return tr("файл кончается там, где должен быть штраф за изгиб");
    case K::EndsBeforeViaPenalty:
      return tr("файл кончается там, где должен быть штраф за переход между слоями");
    case K::EndsInCosts:
      // Found first, expected second: values 17 and 50 read "прочитано 17 из 50".
      return tr("файл кончается раньше стоимостей всех клеток: прочитано %1 из %2").arg(V(0), V(1));
    case K::EndsBeforeNetCount:
      return tr("файл кончается там, где должно быть число цепей");
    case K::EndsBeforeNetId:
      // The position is printed as it comes, with nothing added, so it must already count from 1.
      return tr("файл кончается там, где должен быть номер %1-й цепи (всего цепей: %2)")
          .arg(V(0), V(1));
    case K::EndsBeforePin:
      return tr("файл кончается там, где должен быть вывод %1-й цепи (всего цепей: %2)")
          .arg(V(0), V(1));
    case K::EndsBeforeRouteCount:
      return tr("файл кончается там, где должно быть число трасс");
    case K::EndsBeforeRouteNetId:
      return tr("файл кончается там, где должен быть номер цепи %1-й трассы").arg(V(0));
    case K::EndsBeforeRouteEnd:
      return tr("файл кончается там, где должен быть завершающий 0 трассы цепи %1").arg(V(0));
    case K::EndsBeforeCellX:
      return tr("файл кончается там, где должен быть столбец клетки трассы цепи %1").arg(V(0));
    case K::EndsBeforeCellY:
      return tr("файл кончается там, где должна быть строка клетки трассы цепи %1").arg(V(0));
    case K::ExtraAfterCosts:
      return tr("лишнее значение %1 после стоимостей всех клеток (их %2)").arg(V(0), V(1));
    case K::ExtraAfterNets:
      return tr("лишнее значение %1 после всех цепей (цепей: %2)").arg(V(0), V(1));
    case K::ExtraAfterRoutes:
      return tr("лишнее значение %1 после всех трасс (трасс: %2)").arg(V(0), V(1));
    case K::ColumnsBelowOne:
      return tr("число столбцов должно быть не меньше 1, а не %1").arg(V(0));
    case K::RowsBelowOne:
      return tr("число строк должно быть не меньше 1, а не %1").arg(V(0));
    case K::GridTooLarge:
      return tr("клеток на слое %1, больше предела %2").arg(V(0), V(1));
    case K::BendPenaltyOutOfRange:
      // The limit is the second value but is named first in the sentence: values 1500 and 1000
      // read "от 0 до 1000, а не 1500". The via penalty and the net count below are swapped in the
      // same way.
      return tr("штраф за изгиб должен быть от 0 до %1, а не %2").arg(V(1), V(0));
    case K::ViaPenaltyOutOfRange:
      return tr("штраф за переход между слоями должен быть от 0 до %1, а не %2").arg(V(1), V(0));
    case K::BadCost:
      // Five values: the cost, the cell's column and row, its layer, then the highest cost
      // allowed.
      return tr("стоимость %1 в клетке (%2, %3) на слое %4: стоимость клетки от 1 до %5 или "
                "отрицательная (клетка заблокирована)")
          .arg(V(0), V(1), V(2), V(3), V(4));
    case K::NetCountOutOfRange:
      return tr("число цепей должно быть от 0 до %1, а не %2").arg(V(1), V(0));
    case K::NetIdRepeated:
      return tr("номер цепи %1 повторяется").arg(V(0));
    case K::PinLayerBad:
      return tr("слой %1 у цепи %2: слои — 1 и 2").arg(V(0), V(1));
    case K::PinOutsideGrid:
      return tr("вывод (%1, %2) на слое %3 цепи %4 вне сетки %5 x %6")
          .arg(V(0), V(1), V(2), V(3), V(4), V(5));
    case K::RouteCountMismatch:
      return tr("трасс в файле %1, а цепей в списке %2").arg(V(0), V(1));
    case K::RouteNetUnknown:
      return tr("цепи %1 нет в списке цепей").arg(V(0));
    case K::RouteNetRepeated:
      return tr("у цепи %1 вторая трасса").arg(V(0));
    case K::RouteLayerBad:
      return tr("слой %1 в трассе цепи %2: строка трассы начинается с 1 или 2 (слой), 3 "
                "(переход) или 0 (конец трассы)")
          .arg(V(0), V(1));
    case K::RouteTooLong:
      return tr("в трассе цепи %1 больше строк, чем умещается в сетке").arg(V(0));
    case K::CellOutsideGrid:
      return tr("клетка (%1, %2) вне сетки").arg(V(0), V(1));
    case K::ViaNotAfterCell:
      return tr("строка перехода в (%1, %2) не следует за клеткой с теми же координатами")
          .arg(V(0), V(1));
    case K::ViaNotBetweenLayers:
      return tr("строка перехода в (%1, %2) стоит не между двумя слоями одной клетки")
          .arg(V(0), V(1));
    case K::LayerChangeWithoutVia:
      // Both places occur twice, and arg() fills every occurrence: for (4, 7) the line to add
      // reads "3 4 7". The 3 there is literal, the mark of a via line.
      return tr("смена слоя в (%1, %2) без строки перехода «3 %1 %2»").arg(V(0), V(1));
    case K::StepNotToNeighbour:
      // Two cells of three values each, column, row and layer: the one left, then the one stepped
      // to.
      return tr("шаг из (%1, %2) на слое %3 в (%4, %5) на слое %6 — не в соседнюю клетку")
          .arg(V(0), V(1), V(2), V(3), V(4), V(5));
    case K::StartNotAtPin1:
      // The cell found comes first and the pin expected second; the message about the route's end
      // keeps the same order.
      return tr("трасса начинается в (%1, %2) на слое %3, а не в выводе 1 (%4, %5) на слое %6")
          .arg(V(0), V(1), V(2), V(3), V(4), V(5));
    case K::CellUsedTwice:
      return tr("клетка (%1, %2) на слое %3 пройдена дважды").arg(V(0), V(1), V(2));
    case K::CellIsPinOfNet:
      return tr("клетка (%1, %2) на слое %3 — вывод цепи %4").arg(V(0), V(1), V(2), V(3));
    case K::CellIsSharedPin:
      // Names no net, unlike the case above, because several nets own the pin.
      return tr("клетка (%1, %2) на слое %3 — вывод нескольких цепей").arg(V(0), V(1), V(2));
    case K::CellBlocked:
      return tr("клетка (%1, %2) на слое %3 заблокирована").arg(V(0), V(1), V(2));
    case K::CellUsedByEarlierNet:
      return tr("клетка (%1, %2) на слое %3 занята цепью %4, проложенной раньше")
          .arg(V(0), V(1), V(2), V(3));
    case K::ViaEndsRoute:
      return tr("трасса кончается строкой перехода в (%1, %2)").arg(V(0), V(1));
    case K::EndNotAtPin2:
      return tr("трасса кончается в (%1, %2) на слое %3, а не в выводе 2 (%4, %5) на слое %6")
          .arg(V(0), V(1), V(2), V(3), V(4), V(5));
    case K::TooManyPins:
      return tr("у цепи %1 больше %2 выводов").arg(V(0), V(1));
    case K::PinRepeated:
      return tr("вывод (%1, %2) на слое %3 цепи %4 повторяется").arg(V(0), V(1), V(2), V(3));
    case K::PinCutByLineEnd:
      return tr("строка цепи %1 кончается посреди вывода: вывод — это L x y").arg(V(0));
    case K::StepClosesLoop:
      return tr("шаг из (%1, %2) на слое %3 в (%4, %5) на слое %6 замыкает петлю: трасса цепи — "
                "дерево")
          .arg(V(0), V(1), V(2), V(3), V(4), V(5));
    // Leaves the switch for the return below it, so that every path of the function ends in a
    // return. With no default label, a compiler that checks switches over enumerations can point
    // out a kind added without a wording.
    case K::PinNotOnRoute:
      break;
    }
    // A kind with no case of its own would also arrive here and be worded as a pin not reached, so
    // a new kind needs its case above.
    return tr("трасса не доходит до вывода (%1, %2) на слое %3").arg(V(0), V(1), V(2));
  }
};

} // namespace

// The only way in from other files, since the class sits in an unnamed namespace.
QString FaultMessage(const maze::Fault &F) { return LabFaults::Of(F); }

} // namespace lee::lab
