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
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>… и ещё %1 (все — в подробностях)</source>
        <translation>… and %1 more (all of them in the details)</translation>
    </message>
</context>
<context>
    <name>lee::Export</name>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>плата.png</source>
        <translation>board.png</translation>
    </message>
    <message>
        <source>Рисунок «%1» не сохранён: его можно сохранить только как PNG, SVG или PDF (расширение .png, .svg или .pdf).</source>
        <translation>Figure “%1” not saved: it can be saved only as PNG, SVG or PDF (suffix .png, .svg or .pdf).</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок «%1»: %2</source>
        <translation>Figure “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Рисунок сохранён: %1</source>
        <translation>Figure saved: %1</translation>
    </message>
</context>
<context>
    <name>lee::FigureFiles</name>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>lee::HelpMenu</name>
    <message>
        <source>Как это работает</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Волновой алгоритм Ли&lt;/h3&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Волновой алгоритм Ли на печатной плате, лаборатория двухслойной трассировки и команда lee-route.&lt;/p&gt;&lt;p&gt;Распространяется по лицензии MIT.&lt;br&gt;© 2026 The lee-wave developers&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lee&apos;s wave algorithm&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Lee&apos;s wave algorithm on a printed circuit board, a two-layer routing lab and the lee-route command.&lt;/p&gt;&lt;p&gt;Distributed under the MIT licence.&lt;br&gt;© 2026 The lee-wave developers&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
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
    <name>lee::RecentFiles</name>
    <message>
        <source>Файл %1 не найден; он убран из недавних файлов.</source>
        <translation>File %1 not found; it has been removed from the recent files.</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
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
    <message>
        <source>Волна: фронт %1 из %2 · числа от 1 у конечной (зелёной) точки</source>
        <translation>Wave: front %1 of %2 · numbers from 1 next to the end (green) point</translation>
    </message>
    <message>
        <source>Обратный ход: клетка %1 из %2, от начальной (красной) точки</source>
        <translation>Trace-back: cell %1 of %2, from the start (red) point</translation>
    </message>
    <message>
        <source>, пауза</source>
        <translation>, paused</translation>
    </message>
</context>
<context>
    <name>lee::TDisplaySettings</name>
    <message>
        <source>Палитра для дальтоников</source>
        <translation>Colour-blind palette</translation>
    </message>
</context>
<context>
    <name>lee::TExercisePanel</name>
    <message>
        <source>Для упражнения нужна начальная точка: поставьте красный кружок левой кнопкой мыши.</source>
        <translation>The exercise needs a start point: place a red disc with the left mouse button.</translation>
    </message>
    <message>
        <source>Для упражнения нужна конечная точка: поставьте зелёный кружок правой кнопкой мыши.</source>
        <translation>The exercise needs an end point: place a green disc with the right mouse button.</translation>
    </message>
    <message>
        <source>Волна не пометила ни одной клетки: начальная точка стоит вплотную к конечной, или конечная точка окружена препятствиями.</source>
        <translation>The wave marked no cell: the start point is right next to the end point, or the end point is walled in by obstacles.</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Для упражнения нужна плата: создайте её командой «Новый» или откройте из файла.</source>
        <translation>The exercise needs a board: make one with “New” or open one from a file.</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Неверно. Лишних клеток: %1, пропущенных: %2.</source>
        <translation>Wrong. Extra cells: %1, missed cells: %2.</translation>
    </message>
    <message>
        <source>Введите число.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>Неверно: в этой клетке не %1.</source>
        <translation>Wrong: this cell does not hold %1.</translation>
    </message>
    <message>
        <source>Ответ: клетки фронта %1 показаны на плате.</source>
        <translation>Answer: the cells of front %1 are shown on the board.</translation>
    </message>
    <message>
        <source>Ответ: %1.</source>
        <translation>Answer: %1.</translation>
    </message>
    <message>
        <source>Отметьте все клетки фронта %1</source>
        <translation>Mark all the cells of front %1</translation>
    </message>
    <message>
        <source>Какое число волны в отмеченной клетке?</source>
        <translation>What is the wave number in the marked cell?</translation>
    </message>
    <message>
        <source>Щёлкайте клетки левой кнопкой мыши, чтобы отметить их или снять отметку, затем нажмите «Проверить».</source>
        <translation>Click cells with the left mouse button to mark or unmark them, then press “Check”.</translation>
    </message>
    <message>
        <source>Клетка обведена рамкой. Введите число и нажмите «Проверить».</source>
        <translation>The cell has a frame around it. Enter the number and press “Check”.</translation>
    </message>
    <message>
        <source>Верных ответов: %1 из %2</source>
        <translation>Right answers: %1 of %2</translation>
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
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Исходный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Рабочий лист...</source>
        <translation>Worksheet...</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Все кратчайшие пути</source>
        <translation>All shortest paths</translation>
    </message>
    <message>
        <source>Плата изменена. Сохранить изменения?</source>
        <translation>The board has been changed. Save the changes?</translation>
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
    <name>lee::TraceExplain</name>
    <message>
        <source>справа</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>слева</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>снизу</source>
        <translation>below</translation>
    </message>
    <message>
        <source>сверху</source>
        <translation>above</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
    <message>
        <source>Клетка (%1, %2)</source>
        <translation>Cell (%1, %2)</translation>
    </message>
    <message>
        <source>: волна %1.</source>
        <translation>: wave %1.</translation>
    </message>
    <message>
        <source>, начальная точка</source>
        <translation>, the start point</translation>
    </message>
    <message>
        <source>, конечная точка</source>
        <translation>, the end point</translation>
    </message>
    <message>
        <source> Здесь трассировка закончилась.</source>
        <translation> The trace-back ends here.</translation>
    </message>
    <message>
        <source> Сосед с числом %1: %2.</source>
        <translation> The neighbour numbered %1: %2.</translation>
    </message>
    <message>
        <source> Соседи с числом %1: %2.</source>
        <translation> Neighbours numbered %1: %2.</translation>
    </message>
    <message>
        <source> Трассировка пошла %1: </source>
        <translation> The trace-back went %1: </translation>
    </message>
    <message>
        <source>другого такого соседа нет.</source>
        <translation>there is no other such neighbour.</translation>
    </message>
    <message>
        <source>первый из них по порядку обхода (%1).</source>
        <translation>the first of them in the order neighbours are visited (%1).</translation>
    </message>
</context>
<context>
    <name>lee::Unsaved</name>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>lee::WindowHabits</name>
    <message>
        <source>Другие команды</source>
        <translation>More commands</translation>
    </message>
</context>
<context>
    <name>lee::Worksheet</name>
    <message>
        <source>Волновой алгоритм Ли: решение</source>
        <translation>Lee&apos;s wave algorithm: solution</translation>
    </message>
    <message>
        <source>Волновой алгоритм Ли: рабочий лист</source>
        <translation>Lee&apos;s wave algorithm: worksheet</translation>
    </message>
    <message>
        <source>Плата %1 × %2 см, клеток %3 × %4</source>
        <translation>Board %1 × %2 cm, %3 × %4 cells</translation>
    </message>
    <message>
        <source>Фамилия, имя: ______________________________</source>
        <translation>Name: ______________________________</translation>
    </message>
    <message>
        <source>Волна идёт от конечной (зелёной) точки. Впишите в клетки номера волны — сколько шагов до клетки от конечной точки, — пока волна не дойдёт до начальной (красной) точки. Затем проведите трассу от начальной точки по убывающим номерам. Чёрные клетки — препятствия.</source>
        <translation>The wave starts from the end (green) point. Write the wave numbers into the cells (how many steps each cell is from the end point) until the wave reaches the start (red) point. Then draw the track from the start point along decreasing numbers. Black cells are obstacles.</translation>
    </message>
    <message>
        <source>Трасса: %1, выделена цветом.</source>
        <translation>Track: %1, shown in colour.</translation>
    </message>
    <message>
        <source>Путь не найден. %1.</source>
        <translation>No path found. %1.</translation>
    </message>
    <message>
        <source>Для рабочего листа на плате нужны начальная (красная) и конечная (зелёная) точки.</source>
        <translation>A worksheet needs a start (red) point and an end (green) point on the board.</translation>
    </message>
    <message>
        <source>Не удалось сохранить рабочий лист «%1»: %2</source>
        <translation>Worksheet “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Рабочий лист сохранён: %1</source>
        <translation>Worksheet saved: %1</translation>
    </message>
    <message>
        <source>не удалось нарисовать страницы</source>
        <translation>the pages could not be drawn</translation>
    </message>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>рабочий лист.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
</context>
<context>
    <name>lee::lab::CompareWindow</name>
    <message>
        <source>Сравнение трассировок</source>
        <translation>Routing comparison</translation>
    </message>
    <message>
        <source>Трассировать заново</source>
        <translation>Route again</translation>
    </message>
    <message>
        <source>Воспроизвести</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Слой 2</source>
        <translation>Layer 2</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source> Панелей: </source>
        <translation> Panes: </translation>
    </message>
    <message>
        <source> Цепь: </source>
        <translation> Net: </translation>
    </message>
    <message>
        <source>Скорость воспроизведения</source>
        <translation>Replay speed</translation>
    </message>
    <message>
        <source> Шаг: </source>
        <translation> Step: </translation>
    </message>
    <message>
        <source>Шаг поиска, один для всех панелей</source>
        <translation>The search step, one for all panes</translation>
    </message>
    <message>
        <source>цепь %1</source>
        <translation>net %1</translation>
    </message>
    <message>
        <source>трассируется...</source>
        <translation>routing...</translation>
    </message>
    <message>
        <source>Таблица скопирована</source>
        <translation>Table copied</translation>
    </message>
    <message>
        <source> %1 из %2 </source>
        <translation> %1 of %2 </translation>
    </message>
    <message>
        <source>Слой %1, x %2, y %3</source>
        <translation>Layer %1, x %2, y %3</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>lee::lab::Comparison</name>
    <message>
        <source>По номерам цепей</source>
        <translation>By net number</translation>
    </message>
    <message>
        <source>Короткие сначала</source>
        <translation>Short first</translation>
    </message>
    <message>
        <source>Как в таблице</source>
        <translation>As in the table</translation>
    </message>
    <message>
        <source>Панель</source>
        <translation>Pane</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Трассировано</source>
        <translation>Routed</translation>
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
        <source>Состояний</source>
        <translation>States</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Time, ms</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Цепь</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Стоимость цепи</source>
        <translation>Net cost</translation>
    </message>
    <message>
        <source>Состояний цепи</source>
        <translation>Net states</translation>
    </message>
    <message>
        <source>%1 (линий: %2)</source>
        <translation>%1 (lines: %2)</translation>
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
    <name>lee::lab::LabCourseFiles</name>
    <message>
        <source>%1:%2: трасса цепи %3 не проложена: %4</source>
        <translation>%1:%2: the route of net %3 is not laid: %4</translation>
    </message>
    <message>
        <source>%1: сетка %2 x %3 слишком велика для лаборатории: не больше %4 клеток по каждой стороне и %5 клеток на слое</source>
        <translation>%1: the grid %2 x %3 is too large for the lab: at most %4 cells a side and %5 cells a layer</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabDocument</name>
    <message>
        <source>Перетрассировка</source>
        <translation>Reroute</translation>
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
        <source>Новая цепь</source>
        <translation>New net</translation>
    </message>
    <message>
        <source>Удалить цепи</source>
        <translation>Delete nets</translation>
    </message>
    <message>
        <source>Переместить цепь</source>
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
        <source>Открыть трассы</source>
        <translation>Open routes</translation>
    </message>
    <message>
        <source>Новый вывод цепи</source>
        <translation>New pin of a net</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabExport</name>
    <message>
        <source>Рисунок сохраняется в PNG, SVG или PDF: имя файла %1 должно оканчиваться на .png, .svg или .pdf</source>
        <translation>A figure is saved as PNG, SVG or PDF: the file name %1 must end in .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>Сетка пуста: рисовать нечего</source>
        <translation>The grid is empty: there is nothing to draw</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок %1: %2</source>
        <translation>The figure %1 could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabFaults</name>
    <message>
        <source>нет такого файла или каталога</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>часть пути — не каталог</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>это каталог</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>действие не разрешено</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>устройство или файл заняты</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>не удаётся открыть: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>не удаётся прочитать: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>larger than %1 bytes</translation>
    </message>
    <message>
        <source>файл изменился во время чтения</source>
        <translation>changed while being read</translation>
    </message>
    <message>
        <source>не удаётся создать рядом временный файл: %1</source>
        <translation>cannot create a temporary file beside it: %1</translation>
    </message>
    <message>
        <source>не удаётся задать права доступа к файлу: %1</source>
        <translation>cannot set the file&apos;s mode: %1</translation>
    </message>
    <message>
        <source>не удаётся записать: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <source>не удаётся сохранить данные на диске: %1</source>
        <translation>cannot flush to disk: %1</translation>
    </message>
    <message>
        <source>не удаётся заменить файл: %1</source>
        <translation>cannot replace the file: %1</translation>
    </message>
    <message>
        <source>не удаётся записать</source>
        <translation>cannot write</translation>
    </message>
    <message>
        <source>не удаётся записать рисунок: %1</source>
        <translation>cannot write the figure: %1</translation>
    </message>
    <message>
        <source>«%1» — не целое число</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>«%1» — число вне допустимых пределов</source>
        <translation>&apos;%1&apos; is out of range</translation>
    </message>
    <message>
        <source>файл кончается там, где должно быть число столбцов</source>
        <translation>the file ends where the number of columns X should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должно быть число строк</source>
        <translation>the file ends where the number of rows Y should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть штраф за изгиб</source>
        <translation>the file ends where the bend penalty should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть штраф за переход между слоями</source>
        <translation>the file ends where the via penalty should be</translation>
    </message>
    <message>
        <source>файл кончается раньше стоимостей всех клеток: прочитано %1 из %2</source>
        <translation>the file ends after %1 of the %2 costs</translation>
    </message>
    <message>
        <source>файл кончается там, где должно быть число цепей</source>
        <translation>the file ends where the number of nets should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть номер %1-й цепи (всего цепей: %2)</source>
        <translation>the file ends where the NetID of net %1 of %2 should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть вывод %1-й цепи (всего цепей: %2)</source>
        <translation>the file ends where a pin of net %1 of %2 should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должно быть число трасс</source>
        <translation>the file ends where the number of routes should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть номер цепи %1-й трассы</source>
        <translation>the file ends where the NetID of route %1 should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть завершающий 0 трассы цепи %1</source>
        <translation>the file ends where the closing 0 of the route of net %1 should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должен быть столбец клетки трассы цепи %1</source>
        <translation>the file ends where the x of a cell of the route of net %1 should be</translation>
    </message>
    <message>
        <source>файл кончается там, где должна быть строка клетки трассы цепи %1</source>
        <translation>the file ends where the y of a cell of the route of net %1 should be</translation>
    </message>
    <message>
        <source>лишнее значение %1 после стоимостей всех клеток (их %2)</source>
        <translation>extra value %1 after the %2 costs</translation>
    </message>
    <message>
        <source>лишнее значение %1 после всех цепей (цепей: %2)</source>
        <translation>extra value %1 after the %2 nets</translation>
    </message>
    <message>
        <source>лишнее значение %1 после всех трасс (трасс: %2)</source>
        <translation>extra value %1 after the %2 routes</translation>
    </message>
    <message>
        <source>число столбцов должно быть не меньше 1, а не %1</source>
        <translation>X must be at least 1, not %1</translation>
    </message>
    <message>
        <source>число строк должно быть не меньше 1, а не %1</source>
        <translation>Y must be at least 1, not %1</translation>
    </message>
    <message>
        <source>клеток на слое %1, больше предела %2</source>
        <translation>X * Y = %1 is above %2</translation>
    </message>
    <message>
        <source>штраф за изгиб должен быть от 0 до %1, а не %2</source>
        <translation>the bend penalty must be 0..%1, not %2</translation>
    </message>
    <message>
        <source>штраф за переход между слоями должен быть от 0 до %1, а не %2</source>
        <translation>the via penalty must be 0..%1, not %2</translation>
    </message>
    <message>
        <source>стоимость %1 в клетке (%2, %3) на слое %4: стоимость клетки от 1 до %5 или отрицательная (клетка заблокирована)</source>
        <translation>cost %1 at (%2, %3) on layer %4: a cost is 1..%5 or negative (blocked)</translation>
    </message>
    <message>
        <source>число цепей должно быть от 0 до %1, а не %2</source>
        <translation>the number of nets must be 0..%1, not %2</translation>
    </message>
    <message>
        <source>номер цепи %1 повторяется</source>
        <translation>NetID %1 repeated</translation>
    </message>
    <message>
        <source>слой %1 у цепи %2: слои — 1 и 2</source>
        <translation>layer %1 of net %2: layers are 1 and 2</translation>
    </message>
    <message>
        <source>вывод (%1, %2) на слое %3 цепи %4 вне сетки %5 x %6</source>
        <translation>pin (%1, %2) on layer %3 of net %4 is outside the %5 x %6 grid</translation>
    </message>
    <message>
        <source>трасс в файле %1, а цепей в списке %2</source>
        <translation>the file has %1 routes for the netlist&apos;s %2 nets</translation>
    </message>
    <message>
        <source>цепи %1 нет в списке цепей</source>
        <translation>NetID %1 is not in the netlist</translation>
    </message>
    <message>
        <source>у цепи %1 вторая трасса</source>
        <translation>NetID %1 has a second route</translation>
    </message>
    <message>
        <source>слой %1 в трассе цепи %2: строка трассы начинается с 1 или 2 (слой), 3 (переход) или 0 (конец трассы)</source>
        <translation>layer %1 in the route of net %2: a line is 1 x y, 2 x y, 3 x y (a via) or 0</translation>
    </message>
    <message>
        <source>в трассе цепи %1 больше строк, чем умещается в сетке</source>
        <translation>the route of net %1 has more lines than the grid has room for</translation>
    </message>
    <message>
        <source>клетка (%1, %2) вне сетки</source>
        <translation>cell (%1, %2) is outside the grid</translation>
    </message>
    <message>
        <source>строка перехода в (%1, %2) не следует за клеткой с теми же координатами</source>
        <translation>via line at (%1, %2) does not follow a cell of that (x, y)</translation>
    </message>
    <message>
        <source>строка перехода в (%1, %2) стоит не между двумя слоями одной клетки</source>
        <translation>via line at (%1, %2) is not between the two layers of one cell</translation>
    </message>
    <message>
        <source>смена слоя в (%1, %2) без строки перехода «3 %1 %2»</source>
        <translation>layer change at (%1, %2) without a via line (3 x y)</translation>
    </message>
    <message>
        <source>шаг из (%1, %2) на слое %3 в (%4, %5) на слое %6 — не в соседнюю клетку</source>
        <translation>step from (%1, %2) on layer %3 to (%4, %5) on layer %6 is not to a neighbouring cell</translation>
    </message>
    <message>
        <source>трасса начинается в (%1, %2) на слое %3, а не в выводе 1 (%4, %5) на слое %6</source>
        <translation>route starts at (%1, %2) on layer %3, not at pin 1 (%4, %5) on layer %6</translation>
    </message>
    <message>
        <source>клетка (%1, %2) на слое %3 пройдена дважды</source>
        <translation>cell (%1, %2) on layer %3 is used twice</translation>
    </message>
    <message>
        <source>клетка (%1, %2) на слое %3 — вывод цепи %4</source>
        <translation>cell (%1, %2) on layer %3 is a pin of net %4</translation>
    </message>
    <message>
        <source>клетка (%1, %2) на слое %3 — вывод нескольких цепей</source>
        <translation>cell (%1, %2) on layer %3 is a pin of more than one net</translation>
    </message>
    <message>
        <source>клетка (%1, %2) на слое %3 заблокирована</source>
        <translation>cell (%1, %2) on layer %3 is blocked</translation>
    </message>
    <message>
        <source>клетка (%1, %2) на слое %3 занята цепью %4, проложенной раньше</source>
        <translation>cell (%1, %2) on layer %3 is used by net %4, routed before it</translation>
    </message>
    <message>
        <source>трасса кончается строкой перехода в (%1, %2)</source>
        <translation>via line at (%1, %2) ends the route</translation>
    </message>
    <message>
        <source>трасса кончается в (%1, %2) на слое %3, а не в выводе 2 (%4, %5) на слое %6</source>
        <translation>route ends at (%1, %2) on layer %3, not at pin 2 (%4, %5) on layer %6</translation>
    </message>
    <message>
        <source>у цепи %1 больше %2 выводов</source>
        <translation>net %1 has more than %2 pins</translation>
    </message>
    <message>
        <source>вывод (%1, %2) на слое %3 цепи %4 повторяется</source>
        <translation>pin (%1, %2) on layer %3 of net %4 is repeated</translation>
    </message>
    <message>
        <source>строка цепи %1 кончается посреди вывода: вывод — это L x y</source>
        <translation>the line of net %1 ends inside a pin: a pin is L x y</translation>
    </message>
    <message>
        <source>шаг из (%1, %2) на слое %3 в (%4, %5) на слое %6 замыкает петлю: трасса цепи — дерево</source>
        <translation>step from (%1, %2) on layer %3 to (%4, %5) on layer %6 closes a loop: a net&apos;s route is a tree</translation>
    </message>
    <message>
        <source>трасса не доходит до вывода (%1, %2) на слое %3</source>
        <translation>the route does not reach pin (%1, %2) on layer %3</translation>
    </message>
    <message>
        <source>вывод заменил бы входной файл %1</source>
        <translation>the output would replace the input %1</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabShortest</name>
    <message>
        <source>Все кратчайшие пути</source>
        <translation>All shortest paths</translation>
    </message>
</context>
<context>
    <name>lee::lab::LabTexts</name>
    <message>
        <source>трассировано %1 из %2, общая стоимость %3</source>
        <translation>routed %1 of %2, total cost %3</translation>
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
        <source>; повтор поиска цепи %1 обрезан после %2</source>
        <translation>; the search replay of net %1 is cut after %2</translation>
    </message>
    <message>
        <source>; повторы поиска обрезаны после %1 у цепей %2</source>
        <translation>; the search replays are cut after %1 for nets %2</translation>
    </message>
    <message>
        <source>перетрассировка: </source>
        <translation>rerouting: </translation>
    </message>
    <message>
        <source>перетрассировка не нашла лучшей трассировки: </source>
        <translation>rerouting found no better routing: </translation>
    </message>
    <message>
        <source>перетрассировка прервана, оставлена лучшая найденная трассировка: </source>
        <translation>rerouting cancelled, the best routing found is kept: </translation>
    </message>
    <message>
        <source>Поиск цепи %1: фронт %2 из %3, состояний %4 из %5</source>
        <translation>Search of net %1: front %2 of %3, states %4 of %5</translation>
    </message>
    <message>
        <source>Поиск цепи %1: состояний %2 из %3</source>
        <translation>Search of net %1: states %2 of %3</translation>
    </message>
    <message>
        <source> · метки: цена от вывода 1 и оценка остатка пути</source>
        <translation> · labels: the cost from pin 1 and the estimate of the rest of the way</translation>
    </message>
    <message>
        <source> · метки: цена от вывода 1, считая его клетку</source>
        <translation> · labels: the cost from pin 1, its own cell included</translation>
    </message>
    <message>
        <source> · метки от 0 у вывода 1</source>
        <translation> · labels from 0 at pin 1</translation>
    </message>
    <message>
        <source>, запись обрезана</source>
        <translation>, record cut</translation>
    </message>
    <message>
        <source>, пауза</source>
        <translation>, paused</translation>
    </message>
    <message>
        <source>перетрассировка прервана, трассы остались прежними: </source>
        <translation>rerouting cancelled, the routes are as they were: </translation>
    </message>
    <message>
        <source>, воспроизведение</source>
        <translation>, playing</translation>
    </message>
    <message>
        <source> · метки: уровень линии от своего вывода</source>
        <translation> · labels: the line&apos;s level from its pin</translation>
    </message>
    <message>
        <source> · метки от 0 у обоих выводов</source>
        <translation> · labels from 0 at both pins</translation>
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
    <message>
        <source>Выберите цепь в таблице: Shift+щелчок добавляет ей вывод</source>
        <translation>Select a net in the table: Shift+click adds a pin to it</translation>
    </message>
    <message>
        <source>Вывод %1 добавлен к цепи %2</source>
        <translation>Pin %1 added to net %2</translation>
    </message>
    <message>
        <source>Вывод не добавлен: клетка уже вывод цепи</source>
        <translation>Pin not added: the cell is a pin already</translation>
    </message>
    <message>
        <source>Вывод не добавлен: у цепи %1 уже %2 выводов</source>
        <translation>Pin not added: net %1 has %2 pins already</translation>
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
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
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
    <message>
        <source>Рисунок сохранён в %1</source>
        <translation>Figure saved in %1</translation>
    </message>
    <message>
        <source>сетка.png</source>
        <translation>grid.png</translation>
    </message>
    <message>
        <source>Экспорт рисунка</source>
        <translation>Export figure</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Исходный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Сетка, цепи или трассы изменены. Сохранить изменения?</source>
        <translation>The grid, its nets or routes have been changed. Save the changes?</translation>
    </message>
    <message>
        <source>Не проложены трассы: %1</source>
        <translation>Routes not laid: %1</translation>
    </message>
    <message>
        <source>Соукуп</source>
        <translation>Soukup</translation>
    </message>
    <message>
        <source>Миками — Табучи</source>
        <translation>Mikami-Tabuchi</translation>
    </message>
    <message>
        <source>Хайтауэр</source>
        <translation>Hightower</translation>
    </message>
    <message>
        <source>Ли с двух сторон</source>
        <translation>Two-sided Lee</translation>
    </message>
</context>
<context>
    <name>lee::lab::NetsModel</name>
    <message>
        <source>(%1, %2) слой %3</source>
        <translation>(%1, %2) layer %3</translation>
    </message>
    <message>
        <source>%1 … (выводов: %2)</source>
        <translation>%1 … (%2 pins)</translation>
    </message>
    <message>
        <source>трассирована</source>
        <translation>routed</translation>
    </message>
    <message>
        <source>нет пути: вывод занят другой цепью</source>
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
        <source>Переместить цепь</source>
        <translation>Move net</translation>
    </message>
    <message>
        <source>Переместить цепи</source>
        <translation>Move nets</translation>
    </message>
    <message>
        <source>не найдена этим поиском</source>
        <translation>not found by this search</translation>
    </message>
    <message>
        <source>не трассирована: этот поиск ведёт трассу только в одном слое</source>
        <translation>not routed: this search routes on one layer only</translation>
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
<context>
    <name>lee::lab::SearchReplay</name>
    <message>
        <source>фронт %1 из %2</source>
        <translation>front %1 of %2</translation>
    </message>
    <message>
        <source>состояние %1 из %2</source>
        <translation>state %1 of %2</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>воспроизведение</source>
        <translation>playing</translation>
    </message>
</context>
</TS>
