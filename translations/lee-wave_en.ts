<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>lee::BoardFile</name>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation>File “%1” not found.</translation>
    </message>
    <message>
        <source>Файл «%1» нельзя прочитать: нет прав доступа.</source>
        <translation>File “%1” cannot be read: permission denied.</translation>
    </message>
    <message>
        <source>Файл «%1» не является обычным файлом: это папка, канал, сокет или устройство.</source>
        <translation>File “%1” is not a regular file: it is a folder, a pipe, a socket or a device.</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для платы: больше %2 МБ.</source>
        <translation>File “%1” is too large for a board: more than %2 MB.</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось прочитать.</source>
        <translation>File “%1” could not be read.</translation>
    </message>
    <message>
        <source>Файл «%1» не является изображением PNG.</source>
        <translation>File “%1” is not a PNG image.</translation>
    </message>
    <message>
        <source>Файл «%1» повреждён: изображение PNG в нём неполное или испорчено.</source>
        <translation>File “%1” is damaged: its PNG image is incomplete or corrupt.</translation>
    </message>
    <message>
        <source>Изображение %1x%2 пикселей не является печатной платой: ширина и длина должны быть кратны %3 пикселям, от %3 до %4.</source>
        <translation>The %1x%2 pixel image is not a circuit board: its width and length must be multiples of %3 pixels, from %3 to %4.</translation>
    </message>
    <message>
        <source>Изображение не является печатной платой: в клетке (%1, %2) цвет, которого нет на плате.</source>
        <translation>The image is not a circuit board: cell (%1, %2) has a colour that a board does not use.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1».</source>
        <translation>File “%1” could not be saved.</translation>
    </message>
</context>
<context>
    <name>lee::Dialogs</name>
    <message>
        <source>Волновой алгоритм Ли</source>
        <translation>Lee&apos;s wave algorithm</translation>
    </message>
</context>
<context>
    <name>lee::Language</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
</context>
<context>
    <name>lee::RunReport</name>
    <message numerus="yes">
        <source>%n клетка</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клетки</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message>
        <source>Нет начальной точки</source>
        <translation>No start point</translation>
    </message>
    <message>
        <source>Нет конечной точки</source>
        <translation>No end point</translation>
    </message>
    <message>
        <source>Точки разделены препятствиями</source>
        <translation>The points are walled off from each other</translation>
    </message>
    <message>
        <source>Трасса длиннее %1 шага</source>
        <translation>The track is longer than %1 steps</translation>
    </message>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>%1 мкс</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>Трасса: %1 · волна: %2 · проходов: %3 · %4</source>
        <translation>Track: %1 · wave: %2 · passes: %3 · %4</translation>
    </message>
</context>
<context>
    <name>lee::TMainForm</name>
    <message>
        <source>Не задан размер печатной платы!</source>
        <translation>The circuit board size is not set!</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Лаборатория трассировки...</source>
        <translation>Routing lab...</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Препятствия</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Показать волну</source>
        <translation>Show wave</translation>
    </message>
    <message>
        <source>Воспроизвести волну</source>
        <translation>Replay wave</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Запустить трасировку</source>
        <translation>Start routing</translation>
    </message>
    <message>
        <source>Рисовать препятствия</source>
        <translation>Paint obstacles</translation>
    </message>
    <message>
        <source>Скорость воспроизведения волны: проходов в секунду</source>
        <translation>Wave replay speed: passes per second</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>плата.png</source>
        <translation>board.png</translation>
    </message>
    <message>
        <source>Ошибка! Данные точки не соеденить.</source>
        <translation>Error! These points cannot be connected.</translation>
    </message>
</context>
<context>
    <name>lee::TNewForm</name>
    <message>
        <source>Новый файл</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Размер печатной платы не должен превышать 15x15 см!</source>
        <translation>The circuit board must not be larger than 15x15 cm!</translation>
    </message>
    <message>
        <source>Размер печатной платы не должен превышать 15х15 см!</source>
        <translation>The circuit board must not be larger than 15x15 cm!</translation>
    </message>
</context>
<context>
    <name>lee::lab::Inspect</name>
    <message>
        <source>вывод нескольких цепей</source>
        <translation>pin of several nets</translation>
    </message>
    <message>
        <source>вывод %1 цепи %2</source>
        <translation>pin %1 of net %2</translation>
    </message>
    <message>
        <source>переход трассы цепи %1</source>
        <translation>via on the route of net %1</translation>
    </message>
    <message>
        <source>трасса цепи %1</source>
        <translation>route of net %1</translation>
    </message>
    <message>
        <source>Вне сетки</source>
        <translation>Outside the grid</translation>
    </message>
    <message>
        <source>Слой %1, x %2, y %3</source>
        <translation>Layer %1, x %2, y %3</translation>
    </message>
    <message>
        <source>заблокирована</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>стоимость %1</source>
        <translation>cost %1</translation>
    </message>
    <message>
        <source>основного поиска</source>
        <translation>of the main search</translation>
    </message>
    <message>
        <source>поиска с переносом через переходы</source>
        <translation>of the search carried through vias</translation>
    </message>
    <message>
        <source>метка %1: %2</source>
        <translation>label %1: %2</translation>
    </message>
    <message>
        <source>метки %1: %2</source>
        <translation>labels %1: %2</translation>
    </message>
    <message>
        <source>поиск сюда не дошёл</source>
        <translation>the search did not reach here</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabDocument</name>
    <message numerus="yes">
        <source>%n состояния</source>
        <translation>
            <numerusform>%n state</numerusform>
            <numerusform>%n states</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n состояний</source>
        <translation>
            <numerusform>%n state</numerusform>
            <numerusform>%n states</numerusform>
        </translation>
    </message>
    <message>
        <source>; остановлено</source>
        <translation>; stopped</translation>
    </message>
    <message>
        <source>; повтор поиска сети %1 обрезан после %2</source>
        <translation>; the search replay of net %1 is cut after %2</translation>
    </message>
    <message>
        <source>; повторы поиска обрезаны после %1 у сетей %2</source>
        <translation>; the search replays are cut after %1 for nets %2</translation>
    </message>
    <message>
        <source>Перетрассировка</source>
        <translation>Reroute</translation>
    </message>
    <message>
        <source>перетрассировка не нашла лучшей трассировки: </source>
        <translation>rerouting found no better routing: </translation>
    </message>
    <message>
        <source>перетрассировка: </source>
        <translation>rerouting: </translation>
    </message>
    <message>
        <source>Трассировать все</source>
        <translation>Route all</translation>
    </message>
    <message>
        <source>Трассировать выбранные</source>
        <translation>Route selected</translation>
    </message>
    <message>
        <source>Новая сетка</source>
        <translation>New grid</translation>
    </message>
    <message>
        <source>Штрафы</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Рисование</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Новая сеть</source>
        <translation>New net</translation>
    </message>
    <message>
        <source>Удалить сети</source>
        <translation>Delete nets</translation>
    </message>
    <message>
        <source>Переместить сеть</source>
        <translation>Move net</translation>
    </message>
    <message>
        <source>Короткие сначала</source>
        <translation>Short first</translation>
    </message>
    <message>
        <source>Снять трассы</source>
        <translation>Rip up routes</translation>
    </message>
    <message>
        <source>Трассировка</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1:%2: трасса сети %3 не проложена: %4</source>
        <translation>%1:%2: the route of net %3 is not laid: %4</translation>
    </message>
    <message>
        <source>Открыть трассы</source>
        <translation>Open routes</translation>
    </message>
    <message>
        <source>трассировано %1 из %2, общая стоимость %3</source>
        <translation>routed %1 of %2, total cost %3</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabTools</name>
    <message>
        <source>слой %1, x %2, y %3</source>
        <translation>layer %1, x %2, y %3</translation>
    </message>
    <message>
        <source>Новая цепь отменена</source>
        <translation>New net cancelled</translation>
    </message>
    <message>
        <source>Вывод 1: %1. Щёлкните второй вывод цепи</source>
        <translation>Pin 1: %1. Click the net&apos;s second pin</translation>
    </message>
    <message>
        <source>Выводы цепи должны быть в разных клетках</source>
        <translation>A net&apos;s pins must be in different cells</translation>
    </message>
    <message>
        <source>Цепь добавлена: от %1 до %2</source>
        <translation>Net added: from %1 to %2</translation>
    </message>
    <message>
        <source>Цепь не добавлена: вывод уже занят другой цепью</source>
        <translation>Net not added: the pin is already taken by another net</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabView</name>
    <message>
        <source>Слой %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Поиск с переносом направления через переходы: метки начинаются заново</source>
        <translation>Search carrying the direction through vias: the labels start again</translation>
    </message>
    <message>
        <source>Основной поиск</source>
        <translation>Main search</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabWindow</name>
    <message>
        <source>Сетки (*.grid *.txt);;Все файлы (*)</source>
        <translation>Grids (*.grid *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Списки цепей (*.nl *.nets *.txt);;Все файлы (*)</source>
        <translation>Net lists (*.nl *.nets *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Трассы (*.routes *.txt);;Все файлы (*)</source>
        <translation>Routes (*.routes *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ли</source>
        <translation>Lee</translation>
    </message>
    <message>
        <source>Хэдлок</source>
        <translation>Hadlock</translation>
    </message>
    <message>
        <source>Дейкстра</source>
        <translation>Dijkstra</translation>
    </message>
    <message>
        <source>Лаборатория трассировки</source>
        <translation>Routing lab</translation>
    </message>
    <message>
        <source>Новая сетка...</source>
        <translation>New grid...</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Открыть трассы...</source>
        <translation>Open routes...</translation>
    </message>
    <message>
        <source>Сохранить трассы...</source>
        <translation>Save routes...</translation>
    </message>
    <message>
        <source>Сохранить сетку...</source>
        <translation>Save grid...</translation>
    </message>
    <message>
        <source>Взять плату из главного окна</source>
        <translation>Take the board from the main window</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Удалить цепи</source>
        <translation>Delete nets</translation>
    </message>
    <message>
        <source>Короткие сначала</source>
        <translation>Short first</translation>
    </message>
    <message>
        <source>Слой 2</source>
        <translation>Layer 2</translation>
    </message>
    <message>
        <source>Слой 1</source>
        <translation>Layer 1</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Вся сетка</source>
        <translation>Whole grid</translation>
    </message>
    <message>
        <source>Показать поиск</source>
        <translation>Show search</translation>
    </message>
    <message>
        <source>Воспроизвести поиск</source>
        <translation>Replay search</translation>
    </message>
    <message>
        <source>Трассировать все</source>
        <translation>Route all</translation>
    </message>
    <message>
        <source>Трассировать выбранные</source>
        <translation>Route selected</translation>
    </message>
    <message>
        <source>Снять выбранные трассы</source>
        <translation>Rip up selected routes</translation>
    </message>
    <message>
        <source>Снять и проложить заново</source>
        <translation>Rip up and reroute</translation>
    </message>
    <message>
        <source>Кисть</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Новая цепь</source>
        <translation>New net</translation>
    </message>
    <message>
        <source>Осмотр</source>
        <translation>Inspect</translation>
    </message>
    <message>
        <source>Свободная клетка</source>
        <translation>Free cell</translation>
    </message>
    <message>
        <source>Дорогая клетка</source>
        <translation>Expensive cell</translation>
    </message>
    <message>
        <source>Препятствие</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Трассировка</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Инструменты</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Цена дорогой клетки</source>
        <translation>Cost of an expensive cell</translation>
    </message>
    <message>
        <source> Изгиб: </source>
        <translation> Bend: </translation>
    </message>
    <message>
        <source> Переход: </source>
        <translation> Via: </translation>
    </message>
    <message>
        <source> Поиск: </source>
        <translation> Search: </translation>
    </message>
    <message>
        <source>Скорость воспроизведения поиска</source>
        <translation>Search replay speed</translation>
    </message>
    <message>
        <source>Цепи</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Новая сетка %1 x %2</source>
        <translation>New grid %1 x %2</translation>
    </message>
    <message>
        <source>Открыть сетку</source>
        <translation>Open grid</translation>
    </message>
    <message>
        <source>Открыть список цепей</source>
        <translation>Open net list</translation>
    </message>
    <message>
        <source>Открыты %1 и %2</source>
        <translation>Opened %1 and %2</translation>
    </message>
    <message>
        <source>Открыть трассы</source>
        <translation>Open routes</translation>
    </message>
    <message>
        <source>Открыты трассы %1: %2</source>
        <translation>Opened routes %1: %2</translation>
    </message>
    <message>
        <source>Не проложены трассы:
</source>
        <translation>Routes not laid:
</translation>
    </message>
    <message>
        <source>сетка.routes</source>
        <translation>grid.routes</translation>
    </message>
    <message>
        <source>Сохранить трассы</source>
        <translation>Save routes</translation>
    </message>
    <message>
        <source>Трассы сохранены в %1</source>
        <translation>Routes saved in %1</translation>
    </message>
    <message>
        <source>сетка.grid</source>
        <translation>grid.grid</translation>
    </message>
    <message>
        <source>Сохранить сетку</source>
        <translation>Save grid</translation>
    </message>
    <message>
        <source>Сетка сохранена в %1, цепи в %2</source>
        <translation>Grid saved in %1, nets in %2</translation>
    </message>
    <message>
        <source>Не задан размер печатной платы!</source>
        <translation>The circuit board size is not set!</translation>
    </message>
    <message>
        <source>Плата из главного окна</source>
        <translation>Board from the main window</translation>
    </message>
    <message>
        <source>Плата из главного окна: %1 x %2, цепей: %3</source>
        <translation>Board from the main window: %1 x %2, nets: %3</translation>
    </message>
    <message>
        <source>Трассировка...</source>
        <translation>Routing...</translation>
    </message>
    <message>
        <source>цепь %v из %m</source>
        <translation>net %v of %m</translation>
    </message>
    <message>
        <source>уточнение %1: цепь %v из %m</source>
        <translation>refinement %1: net %v of %m</translation>
    </message>
    <message>
        <source>согласование %1, общих клеток %2</source>
        <translation>negotiation %1, shared cells %2</translation>
    </message>
    <message>
        <source>Сетка изменилась во время трассировки: результат отброшен</source>
        <translation>The grid changed during routing: the result is discarded</translation>
    </message>
    <message>
        <source>Трассировка прервана: </source>
        <translation>Routing stopped: </translation>
    </message>
    <message>
        <source>Готово: </source>
        <translation>Done: </translation>
    </message>
    <message>
        <source>Повтор поиска цепи %1 обрезан; записано состояний: %2</source>
        <translation>The search replay of net %1 is cut; states recorded: %2</translation>
    </message>
</context>
<context>
    <name>lee::lab::NetsModel</name>
    <message>
        <source>(%1, %2) слой %3</source>
        <translation>(%1, %2) layer %3</translation>
    </message>
    <message>
        <source>трассирована</source>
        <translation>routed</translation>
    </message>
    <message>
        <source>нет пути: вывод занят другой сетью</source>
        <translation>no path: a pin is taken by another net</translation>
    </message>
    <message>
        <source>нет пути: выводы отрезаны друг от друга</source>
        <translation>no path: the pins are cut off from each other</translation>
    </message>
    <message>
        <source>не трассирована</source>
        <translation>not routed</translation>
    </message>
    <message>
        <source>Выводы</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Стоимость</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Изгибы</source>
        <translation>Bends</translation>
    </message>
    <message>
        <source>Переходы</source>
        <translation>Vias</translation>
    </message>
    <message>
        <source>Раскрыто</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Переместить сеть</source>
        <translation>Move net</translation>
    </message>
    <message>
        <source>Переместить сети</source>
        <translation>Move nets</translation>
    </message>
</context>
<context>
    <name>lee::lab::NewGridDialog</name>
    <message>
        <source>Новая сетка</source>
        <translation>New grid</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>X (клеток):</source>
        <translation>X (cells):</translation>
    </message>
    <message>
        <source>Y (клеток):</source>
        <translation>Y (cells):</translation>
    </message>
    <message>
        <source>Штраф за изгиб:</source>
        <translation>Bend penalty:</translation>
    </message>
    <message>
        <source>Штраф за переход между слоями:</source>
        <translation>Penalty for a via between layers:</translation>
    </message>
</context>
<context>
    <name>lee::lab::RoutingJob</name>
    <message>
        <source>Не хватило памяти для трассировки.</source>
        <translation>Not enough memory for routing.</translation>
    </message>
</context>
</TS>
