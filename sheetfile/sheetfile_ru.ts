<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: The Tochkograf developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>sheetfile</name>
    <message>
        <source>holds the character U+0000, which a sheet file cannot keep</source>
        <translation>содержит символ U+0000, который файл рисунка не может хранить</translation>
    </message>
    <message>
        <location filename="read.cpp" line="65"/>
        <source>unknown field</source>
        <translation>неизвестное поле</translation>
    </message>
    <message>
        <location filename="read.cpp" line="72"/>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <location filename="read.cpp" line="79"/>
        <source>must be a text in quotes</source>
        <translation>должно быть текстом в кавычках</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="23"/>
        <source>is longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="26"/>
        <source>is no UTF-8 text</source>
        <translation>не текст в UTF-8</translation>
    </message>
    <message>
        <location filename="read.cpp" line="90"/>
        <source>must be a whole number</source>
        <translation>должно быть целым числом</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="45"/>
        <location filename="limits.cpp" line="50"/>
        <source>must be between %1 and %2</source>
        <translation>должно быть от %1 до %2</translation>
    </message>
    <message>
        <location filename="read.cpp" line="100"/>
        <source>must be a number</source>
        <translation>должно быть числом</translation>
    </message>
    <message>
        <location filename="read.cpp" line="109"/>
        <source>must be true or false</source>
        <translation>должно быть true или false</translation>
    </message>
    <message>
        <location filename="read.cpp" line="116"/>
        <source>must be a list in [ ]</source>
        <translation>должно быть списком в [ ]</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="40"/>
        <source>has more than %1 entries</source>
        <translation>содержит больше %1 элементов</translation>
    </message>
    <message>
        <location filename="read.cpp" line="129"/>
        <source>must be a table in { }</source>
        <translation>должно быть таблицей в { }</translation>
    </message>
    <message>
        <location filename="read.cpp" line="145"/>
        <source>must be one of %1</source>
        <translation>должно быть одним из: %1</translation>
    </message>
    <message>
        <location filename="read.cpp" line="152"/>
        <source>must be a pair of whole numbers [a, b]</source>
        <translation>должно быть парой целых чисел [a, b]</translation>
    </message>
    <message>
        <location filename="read.cpp" line="170"/>
        <source>must be a colour written #RRGGBB</source>
        <translation>должен быть цветом в виде #RRGGBB</translation>
    </message>
    <message>
        <location filename="read.cpp" line="193"/>
        <source>must be a number or a fraction such as &quot;-28/3&quot; between %1 and %2</source>
        <translation>должно быть числом или дробью вроде &quot;-28/3&quot; от %1 до %2</translation>
    </message>
    <message>
        <location filename="read.cpp" line="221"/>
        <source>format %1 is not one this program reads (it reads %2)</source>
        <translation>формат %1 эта программа не читает (она читает формат %2)</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="32"/>
        <source>must not be empty</source>
        <translation>не должно быть пустым</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="34"/>
        <source>the sheet has more than %1 controls</source>
        <translation>в листе больше %1 элементов</translation>
    </message>
    <message>
        <location filename="read.cpp" line="365"/>
        <source>missing: an item is a segment or a dot</source>
        <translation>нет: элемент рисунка — отрезок (segment) или точка (dot)</translation>
    </message>
    <message>
        <location filename="read.cpp" line="376"/>
        <source>must be a list of %1 plane coordinates</source>
        <translation>должно быть списком из %1 координат</translation>
    </message>
    <message>
        <location filename="limits.cpp" line="19"/>
        <source>is larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <location filename="read.cpp" line="404"/>
        <source>is empty</source>
        <translation>пустой</translation>
    </message>
    <message>
        <location filename="read.cpp" line="409"/>
        <source>not a valid sheet file: bytes that are no UTF-8, or a backslash before a letter beyond ASCII</source>
        <translation>не файл листа: байты не в UTF-8 или обратная косая черта перед буквой не из ASCII</translation>
    </message>
    <message>
        <location filename="read.cpp" line="418"/>
        <source>not a valid sheet file: %1</source>
        <translation>не файл листа: %1</translation>
    </message>
    <message>
        <location filename="read.cpp" line="423"/>
        <source>is too large to read</source>
        <translation>слишком велик, чтобы его прочитать</translation>
    </message>
    <message>
        <location filename="read.cpp" line="434"/>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <location filename="read.cpp" line="435"/>
        <source>is not a file</source>
        <translation>не файл</translation>
    </message>
    <message>
        <location filename="read.cpp" line="437"/>
        <location filename="read.cpp" line="442"/>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <location filename="write.cpp" line="268"/>
        <source>Cannot save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
</context>
</TS>
