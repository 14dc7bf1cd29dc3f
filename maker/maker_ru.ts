<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: The Tochkograf developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>maker</name>
    <message>
        <source>&quot;%1&quot; is no number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>%1 is no whole or half unit</source>
        <translation>%1 — не целое и не половина деления</translation>
    </message>
    <message>
        <source>must be A, B or C</source>
        <translation>должно быть A, B или C</translation>
    </message>
    <message>
        <source>point %1</source>
        <translation>точка %1</translation>
    </message>
    <message>
        <source>must be written (x; y)</source>
        <translation>должна быть записана как (x; y)</translation>
    </message>
    <message>
        <source>has no closing bracket</source>
        <translation>нет закрывающей скобки</translation>
    </message>
    <message>
        <source>must be written (x; y), with a semicolon</source>
        <translation>должна быть записана как (x; y), через точку с запятой</translation>
    </message>
    <message>
        <source>repeats the point before it</source>
        <translation>повторяет предыдущую точку</translation>
    </message>
    <message>
        <source>the list has more than %1 points</source>
        <translation>в списке больше %1 точек</translation>
    </message>
    <message>
        <source>must be followed by a comma or the end of the line</source>
        <translation>после неё должна стоять запятая или конец строки</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <source>is no UTF-8 text</source>
        <translation>не текст в кодировке UTF-8</translation>
    </message>
    <message>
        <source>heading</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>has no text</source>
        <translation>без текста</translation>
    </message>
    <message>
        <source>may only stand first</source>
        <translation>может стоять только первым</translation>
    </message>
    <message>
        <source>%1 lies outside plane %2</source>
        <translation>%1 лежит вне плоскости %2</translation>
    </message>
    <message>
        <source>%1 lies outside every plane</source>
        <translation>%1 лежит вне всех плоскостей</translation>
    </message>
    <message>
        <source>holds no points</source>
        <translation>не содержит точек</translation>
    </message>
    <message>
        <source>the picture has no points</source>
        <translation>в рисунке нет точек</translation>
    </message>
    <message>
        <source>a point lies outside every plane</source>
        <translation>точка лежит вне всех плоскостей</translation>
    </message>
    <message>
        <source>the point %1 lies outside plane %2</source>
        <translation>точка %1 лежит вне плоскости %2</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; of line %2 of the picture is %3 px wide; a column of one window holds %4 px</source>
        <translation>заголовок «%1» линии %2 рисунка шириной %3 пикс., а столбец одного окна вмещает %4 пикс.</translation>
    </message>
    <message>
        <source>the %1 equations do not fit one window: it holds %2 columns of %3 rows; equation %4 (&quot;%5&quot;, line %6 of the picture) and those after it do not fit</source>
        <translation>%1 уравнений не помещаются в одно окно: в нём %2 столбца по %3 строк; уравнение %4 («%5», линия %6 рисунка) и следующие за ним не помещаются</translation>
    </message>
    <message>
        <source>The picture maker of Tochkograf: draw a picture on the coordinate plane and get its exercise and its worksheet.</source>
        <translation>Конструктор рисунков Точкографа: нарисуйте рисунок на координатной плоскости и получите его упражнение и рабочий лист.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A sheet file or a points list to open.</source>
        <translation>Файл рисунка или список точек, который открыть.</translation>
    </message>
    <message>
        <source>open one file at a time</source>
        <translation>открывайте по одному файлу</translation>
    </message>
    <message>
        <source>there is no display to show the window on</source>
        <translation>нет экрана, чтобы показать окно</translation>
    </message>
    <message>
        <source>cannot write in the folder %1</source>
        <translation>нельзя записать в папку %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1</source>
        <translation>не удаётся создать файл блокировки %1</translation>
    </message>
    <message>
        <source>A sheet keeps at most %1 bytes of such a text, a letter of the Russian alphabet taking two: shorten it.</source>
        <translation>Лист хранит не больше %1 байт такого текста, а русская буква занимает два: сократите текст.</translation>
    </message>
    <message>
        <source>the title is %1 bytes long in UTF-8, more than the %2 a sheet keeps: shorten it</source>
        <translation>название занимает %1 байт в UTF-8, больше %2, которые хранит лист: сократите его</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is %2 bytes long in UTF-8, more than the %3 a sheet keeps: shorten it</source>
        <translation>заголовок «%1» занимает %2 байт в UTF-8, больше %3, которые хранит лист: сократите его</translation>
    </message>
    <message>
        <source>the closing message is %1 bytes long in UTF-8, more than the %2 a sheet keeps: shorten it</source>
        <translation>сообщение в конце занимает %1 байт в UTF-8, больше %2, которые хранит лист: сократите его</translation>
    </message>
    <message>
        <source>step %1 reveals %2 equations, more than the %3 one step may: set fewer equations per step</source>
        <translation>шаг %1 открывает %2 уравнений, больше %3, допустимых для одного шага: задайте меньше уравнений на шаг</translation>
    </message>
    <message>
        <source>a press on the point %1 would draw %2 different segments and its dot, more than the %3 items one press may draw: end some of those segments at another point</source>
        <translation>нажатие на точку %1 нарисовало бы %2 разных отрезков и её кружок, больше %3 элементов, которые рисует одно нажатие: пусть часть этих отрезков кончается в другой точке</translation>
    </message>
    <message>
        <source>the dot on the point %1 has a radius of %2 twips, and a sheet takes %3 to %4: choose another radius</source>
        <translation>у точки %1 радиус %2 твипов, а лист допускает от %3 до %4: выберите другой радиус</translation>
    </message>
    <message>
        <source>the sheet would break a limit of sheet files, %1: %2</source>
        <translation>лист вышел бы за пределы, которые допускает файл листа, %1: %2</translation>
    </message>
</context>
</TS>
