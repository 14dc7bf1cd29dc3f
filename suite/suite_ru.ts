<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: The Tochkograf developers

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Показать справку, включая общие параметры Qt.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>make: say where to write the sheet with -o FILE</source>
        <translation>make: укажите, куда записать лист, ключом -o ФАЙЛ</translation>
    </message>
    <message>
        <source>make: %1 is the points list itself; write the sheet to another file</source>
        <translation>make: %1 — это сам список точек; запишите лист в другой файл</translation>
    </message>
</context>
<context>
    <name>suite::Chooser</name>
    <message>
        <source>Fit the screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>How large the exercises are shown: for the pictures opened from now on</source>
        <translation>Размер окон упражнений: для рисунков, открытых после изменения</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Играть с клавиатуры</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Высокая контрастность</translation>
    </message>
    <message>
        <source>The arrow keys move a cursor on the plane, Enter presses there, Page Down presses the next step: for the pictures opened from now on</source>
        <translation>Стрелки двигают курсор по плоскости, Enter нажимает в его точке, Page Down нажимает следующий шаг: для рисунков, открытых после изменения</translation>
    </message>
    <message>
        <source>Wider segments and dots, and a cursor that stands out: for the pictures opened from now on</source>
        <translation>Более толстые отрезки и точки и заметный курсор: для рисунков, открытых после изменения</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1</source>
        <translation>Не удалось сохранить настройки в %1</translation>
    </message>
    <message>
        <source>The scale could not be saved in %1</source>
        <translation>Не удалось сохранить масштаб в %1</translation>
    </message>
    <message>
        <source>The exercise did not start: %1</source>
        <translation>Упражнение не запустилось: %1</translation>
    </message>
    <message>
        <source>Tochkograf</source>
        <translation>Точкограф</translation>
    </message>
    <message>
        <source>Some of this picture&apos;s equations do not match what it draws; its corrected edition stands beside it</source>
        <translation>Некоторые уравнения этого рисунка не совпадают с тем, что он рисует; рядом стоит его исправленное издание</translation>
    </message>
    <message>
        <source>%1 (corrected)</source>
        <translation>%1 (исправлено)</translation>
    </message>
    <message>
        <source>The corrected edition of %1: every equation as its points draw it</source>
        <translation>Исправленное издание рисунка «%1»: каждое уравнение такое, как рисуют его точки</translation>
    </message>
    <message>
        <source>New picture</source>
        <translation>Новый рисунок</translation>
    </message>
    <message>
        <source>Your own pictures are the files in %1</source>
        <translation>Ваши рисунки — файлы в папке %1</translation>
    </message>
    <message>
        <source>Open file…</source>
        <translation>Открыть файл…</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Лист для печати</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Открыть рисунок</translation>
    </message>
    <message>
        <source>Pictures (*%1)</source>
        <translation>Рисунки (*%1)</translation>
    </message>
    <message>
        <source>The picture maker did not start: %1</source>
        <translation>Конструктор рисунков не запустился: %1</translation>
    </message>
    <message>
        <source>About Tochkograf</source>
        <translation>О программе «Точкограф»</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tochkograf %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Exercises on linear functions on the coordinate plane, and the pictures a teacher makes for them.&lt;/p&gt;&lt;p&gt;Copyright © The Tochkograf developers&lt;/p&gt;&lt;p&gt;Tochkograf is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Точкограф %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Упражнения по линейным функциям на координатной плоскости и рисунки, которые учитель делает для них.&lt;/p&gt;&lt;p&gt;Copyright © The Tochkograf developers&lt;/p&gt;&lt;p&gt;Точкограф — свободная программа, распространяемая на условиях GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later). Она поставляется без каких-либо гарантий.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tochkograf</name>
    <message>
        <source>print: the PDF file to write.</source>
        <translation>print: PDF-файл, который записать.</translation>
    </message>
    <message>
        <source>OUT.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <source>Also show errors in a message box (for the menu and the file manager).</source>
        <translation>Показывать ошибки и в окне сообщения (для меню и файлового менеджера).</translation>
    </message>
    <message>
        <source>print: the answer key in black, with line styles for the colours.</source>
        <translation>print: ответы чёрным, с видами линий вместо цветов.</translation>
    </message>
    <message>
        <source>print: the points worksheet, the points in order in place of the equations.</source>
        <translation>print: лист с точками — точки по порядку вместо уравнений.</translation>
    </message>
    <message>
        <source>print: show the worksheet in the desktop&apos;s PDF viewer.</source>
        <translation>print: показать рабочий лист в программе просмотра PDF.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>FILE to open, or check, print, make, guide or class; none for the chooser.</source>
        <translation>ФАЙЛ, чтобы открыть его, или check, print, make, guide, class; без него — выбор рисунка.</translation>
    </message>
    <message>
        <source>Try &apos;tochkograf --help&apos;.</source>
        <translation>Подробнее: tochkograf --help</translation>
    </message>
    <message>
        <source>there is no display to show the chooser on</source>
        <translation>нет экрана, чтобы показать выбор рисунка</translation>
    </message>
    <message>
        <source>check: name at least one sheet file or picture</source>
        <translation>check: укажите хотя бы один файл рисунка или рисунок</translation>
    </message>
    <message>
        <source>print: name one sheet file or picture</source>
        <translation>print: укажите один файл рисунка или рисунок</translation>
    </message>
    <message>
        <source>make: name one points list</source>
        <translation>make: укажите один список точек</translation>
    </message>
    <message>
        <source>guide takes no arguments</source>
        <translation>guide не принимает аргументов</translation>
    </message>
    <message>
        <source>open one sheet file at a time</source>
        <translation>открывайте по одному файлу рисунка</translation>
    </message>
    <message>
        <source>%1: there is no display to show the exercise on</source>
        <translation>%1: нет экрана, чтобы показать упражнение</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>примечание: </translation>
    </message>
    <message>
        <source>The teachers&apos; guide is not installed: %1</source>
        <translation>Руководство учителя не установлено: %1</translation>
    </message>
    <message>
        <source>There is no display to show the guide on</source>
        <translation>Нет экрана, чтобы показать руководство</translation>
    </message>
    <message>
        <source>No program to show %1</source>
        <translation>Нет программы, чтобы показать %1</translation>
    </message>
    <message>
        <source>print: say where to write the worksheet with -o FILE.pdf</source>
        <translation>print: укажите, куда записать рабочий лист: -o FILE.pdf</translation>
    </message>
    <message>
        <source>print: send the worksheet to the default printer.</source>
        <translation>print: напечатать рабочий лист на принтере по умолчанию.</translation>
    </message>
    <message>
        <source>print: send the worksheet to this printer.</source>
        <translation>print: напечатать рабочий лист на этом принтере.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>print: --printer goes to the printer alone, without -o or --open</source>
        <translation>print: --printer печатает на принтере и не сочетается с -o и --open</translation>
    </message>
    <message>
        <source>print: there is no default printer; name one with --printer-name</source>
        <translation>print: принтер по умолчанию не выбран; назовите принтер в --printer-name</translation>
    </message>
    <message>
        <source>print: there is no printer %1: no printer is set up</source>
        <translation>print: принтера %1 нет: не настроен ни один принтер</translation>
    </message>
    <message>
        <source>print: there is no printer %1; the printers are %2</source>
        <translation>print: принтера %1 нет; есть принтеры: %2</translation>
    </message>
    <message>
        <source>The worksheet was not printed on %1</source>
        <translation>Рабочий лист не напечатан на %1</translation>
    </message>
    <message>
        <source>Print the worksheet</source>
        <translation>Печать рабочего листа</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2: %n line(s) of this file could not be read and were skipped</source>
        <translation>
            <numerusform>%1:%2: %n строку этого файла не удалось прочитать, она пропущена</numerusform>
            <numerusform>%1:%2: %n строки этого файла не удалось прочитать, они пропущены</numerusform>
            <numerusform>%1:%2: %n строк этого файла не удалось прочитать, они пропущены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>class: %n line(s) or file(s) of the records skipped</source>
        <translation>
            <numerusform>class: пропущена %n строка или файл записей</numerusform>
            <numerusform>class: пропущено %n строки или файла записей</numerusform>
            <numerusform>class: пропущено %n строк или файлов записей</numerusform>
        </translation>
    </message>
    <message>
        <source>class: no lesson folder is set. Set it as folder in group [lesson] of %1 (for every account of this computer) or of %2 (for this account alone), or name a folder</source>
        <translation>class: папка урока не задана. Задайте её строкой folder в группе [lesson] файла %1 (для всех учётных записей компьютера) или файла %2 (только для этой учётной записи) либо укажите папку в команде</translation>
    </message>
    <message>
        <source>class: the lesson folder &quot;%1&quot; set in %2 is not an absolute path</source>
        <translation>class: папка урока «%1», заданная в %2, — не полный путь</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: такой папки нет</translation>
    </message>
    <message>
        <source>Opens, checks and prints the sheet files of Tochkograf&apos;s exercises.

  tochkograf                             opens the chooser of pictures
  tochkograf FILE                        opens the exercise of a sheet file
  tochkograf check FILE|NAME...          prints the findings of each sheet:
                                         exit code 1 when there are any
  tochkograf print FILE|NAME -o OUT.pdf  writes the two-page worksheet
  tochkograf print --open FILE|NAME      shows the worksheet in the PDF viewer
  tochkograf print FILE|NAME --printer   prints it on the default printer
  tochkograf guide                       opens the teachers&apos; guide
  tochkograf make POINTS.txt -o SHEET    makes the sheet of a points list
  tochkograf class [FOLDER]              shows the class&apos;s lesson, live
  tochkograf class FOLDER --csv OUT.csv  writes the class&apos;s table as CSV
  tochkograf class FOLDER --report OUT.pdf  writes the table and the mistakes

NAME is a built-in picture, by its alias (krab) or its name (Краб).
Exit code 2: a file or an argument is bad.</source>
        <translation>Открывает, проверяет и печатает файлы рисунков упражнений Точкографа.

  tochkograf                             открывает выбор рисунка
  tochkograf FILE                        открывает упражнение по файлу рисунка
  tochkograf check FILE|NAME...          печатает замечания к каждому листу:
                                         код выхода 1, если они есть
  tochkograf print FILE|NAME -o OUT.pdf  записывает рабочий лист на двух страницах
  tochkograf print --open FILE|NAME      показывает рабочий лист в программе просмотра PDF
  tochkograf print FILE|NAME --printer   печатает его на принтере по умолчанию
  tochkograf guide                       открывает руководство учителя
  tochkograf make POINTS.txt -o SHEET    делает лист по списку точек
  tochkograf class [FOLDER]              показывает урок класса по ходу работы
  tochkograf class FOLDER --csv OUT.csv  записывает таблицу класса в CSV
  tochkograf class FOLDER --report OUT.pdf  записывает таблицу и ошибки класса

NAME — встроенный рисунок по латинскому имени (krab) или по названию (Краб).
Код выхода 2: файл или аргумент неверен.</translation>
    </message>
    <message>
        <source>class: the CSV file to write.</source>
        <translation>class: CSV-файл, который записать.</translation>
    </message>
    <message>
        <source>OUT.csv</source>
        <translation>OUT.csv</translation>
    </message>
    <message>
        <source>class: the PDF report to write.</source>
        <translation>class: PDF-отчёт, который записать.</translation>
    </message>
    <message>
        <source>class: the day, not today.</source>
        <translation>class: день вместо сегодняшнего.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>class: name one lesson folder</source>
        <translation>class: укажите одну папку урока</translation>
    </message>
    <message>
        <source>class: --date %1 is no day of the form YYYY-MM-DD</source>
        <translation>class: --date %1 — не день вида ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>there is no display to show the class on</source>
        <translation>нет экрана, чтобы показать класс</translation>
    </message>
</context>
</TS>
