<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: The Tochkograf developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>maker::MakerWindow</name>
    <message>
        <source>The point is not added: %1.</source>
        <translation>Точка не добавлена: %1.</translation>
    </message>
    <message>
        <source>The point is not moved: %1.</source>
        <translation>Точка не перемещена: %1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open a &amp;built-in picture</source>
        <translation>Открыть &amp;готовый рисунок</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save as points &amp;list…</source>
        <translation>Сохранить как &amp;список точек…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;End the line</source>
        <translation>&amp;Закончить линию</translation>
    </message>
    <message>
        <source>&amp;Delete the line</source>
        <translation>&amp;Удалить линию</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Рисунок</translation>
    </message>
    <message>
        <source>&amp;Title…</source>
        <translation>&amp;Название…</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Title of the picture:</source>
        <translation>Название рисунка:</translation>
    </message>
    <message>
        <source>&amp;Heading over the line…</source>
        <translation>&amp;Заголовок над линией…</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Heading over the line&apos;s equations (empty: none):</source>
        <translation>Заголовок над уравнениями линии (пусто: без заголовка):</translation>
    </message>
    <message>
        <source>Equations per &amp;step…</source>
        <translation>Уравнений на &amp;шаг…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Equations one step reveals:</source>
        <translation>Сколько уравнений открывает один шаг:</translation>
    </message>
    <message>
        <source>&amp;Closing message…</source>
        <translation>&amp;Сообщение в конце…</translation>
    </message>
    <message>
        <source>Closing message</source>
        <translation>Сообщение в конце</translation>
    </message>
    <message>
        <source>Shown when the picture is done (empty: none):</source>
        <translation>Показывается, когда рисунок готов (пусто: без сообщения):</translation>
    </message>
    <message>
        <source>&amp;Plane</source>
        <translation>&amp;Плоскость</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Some point lies outside that plane.</source>
        <translation>Какая-то точка лежит вне этой плоскости.</translation>
    </message>
    <message>
        <source>&amp;Half units</source>
        <translation>&amp;Половины делений</translation>
    </message>
    <message>
        <source>&amp;Dot colour</source>
        <translation>Цвет &amp;точек</translation>
    </message>
    <message>
        <source>Se&amp;gment colour</source>
        <translation>Цвет &amp;отрезков</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <translation>Палитра %1</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другой…</translation>
    </message>
    <message>
        <source>Dot &amp;radius…</source>
        <translation>&amp;Радиус точек…</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Radius of the dots, in twips (15 a pixel):</source>
        <translation>Радиус точек в твипах (15 на пиксель):</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Попробовать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation>Лист не сохранён: %1</translation>
    </message>
    <message>
        <source>Save the sheet</source>
        <translation>Сохранить лист</translation>
    </message>
    <message>
        <source>Save as points list</source>
        <translation>Сохранить как список точек</translation>
    </message>
    <message>
        <source>Points lists (*.txt)</source>
        <translation>Списки точек (*.txt)</translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>Список не сохранён: %1</translation>
    </message>
    <message>
        <source>Save the worksheet as PDF</source>
        <translation>Сохранить рабочий лист как PDF</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Сохранить как &amp;PDF…</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>A picture was not saved when the maker last ended. Restore it?</source>
        <translation>Рисунок не был сохранён, когда конструктор закрылся в прошлый раз. Восстановить его?</translation>
    </message>
    <message>
        <source>The picture has changed. Save it?</source>
        <translation>Рисунок изменён. Сохранить его?</translation>
    </message>
    <message>
        <source>The drawing cannot be kept for recovery after a crash: %1</source>
        <translation>Рисунок не удаётся сохранить на случай сбоя: %1</translation>
    </message>
    <message>
        <source>A picture was not saved when the maker last ended, and it cannot be read. It is kept in %1.

%2</source>
        <translation>Рисунок не был сохранён, когда конструктор закрылся в прошлый раз, и его не удаётся прочитать. Он остаётся в файле %1.

%2</translation>
    </message>
    <message>
        <source>Pictures and points lists (*%1 *.txt);;All files (*)</source>
        <translation>Рисунки и списки точек (*%1 *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Pictures (*%1)</source>
        <translation>Рисунки (*%1)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Bluish green</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Красно-оранжевый</translation>
    </message>
    <message>
        <source>Reddish purple</source>
        <translation>Розово-лиловый</translation>
    </message>
    <message>
        <source>Coordinate plane</source>
        <translation>Координатная плоскость</translation>
    </message>
    <message>
        <source>The keyboard&apos;s cursor: arrows move it, Space adds its point, Delete removes it</source>
        <translation>Курсор клавиатуры: стрелки передвигают его, пробел добавляет его точку, Delete удаляет её</translation>
    </message>
    <message>
        <source>Show line &amp;styles</source>
        <translation>Показывать &amp;типы линий</translation>
    </message>
    <message>
        <source>Each colour of segment in the line style a black-and-white worksheet prints it in</source>
        <translation>Каждый цвет отрезков — тем типом линии, которым его печатает чёрно-белый рабочий лист</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Redone.</source>
        <translation>Повторено.</translation>
    </message>
    <message>
        <source>No line is open.</source>
        <translation>Ни одна линия не начата.</translation>
    </message>
    <message>
        <source>Line %1 ended.</source>
        <translation>Линия %1 закончена.</translation>
    </message>
    <message>
        <source>Point %1 added to line %2.</source>
        <translation>Точка %1 добавлена в линию %2.</translation>
    </message>
    <message>
        <source>Nothing added at %1.</source>
        <translation>В точке %1 ничего не добавлено.</translation>
    </message>
    <message>
        <source>Point %1 removed.</source>
        <translation>Точка %1 удалена.</translation>
    </message>
    <message>
        <source>No point at %1 to remove.</source>
        <translation>В %1 нет точки, удалять нечего.</translation>
    </message>
    <message>
        <source>a segment of line %1 passes here</source>
        <translation>здесь проходит отрезок линии %1</translation>
    </message>
    <message>
        <source>nothing is drawn here</source>
        <translation>здесь ничего не нарисовано</translation>
    </message>
    <message>
        <source>a point of line %1</source>
        <translation>точка линии %1</translation>
    </message>
    <message>
        <source>a point of lines %1</source>
        <translation>точка линий %1</translation>
    </message>
    <message>
        <source>; the open line ends here</source>
        <translation>; здесь кончается начатая линия</translation>
    </message>
    <message>
        <source>Cursor at %1: %2.</source>
        <translation>Курсор в %1: %2.</translation>
    </message>
    <message>
        <source>Picture maker</source>
        <translation>Конструктор рисунков</translation>
    </message>
</context>
</TS>
