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
        <location filename="read.cpp" line="54"/>
        <source>unknown field</source>
        <translation>неизвестное поле</translation>
    </message>
    <message>
        <location filename="read.cpp" line="61"/>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <location filename="read.cpp" line="68"/>
        <source>must be a text in quotes</source>
        <translation>должно быть текстом в кавычках</translation>
    </message>
    <message>
        <location filename="read.cpp" line="70"/>
        <source>is longer than %1 bytes</source>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <location filename="read.cpp" line="79"/>
        <source>must be a whole number</source>
        <translation>должно быть целым числом</translation>
    </message>
    <message>
        <location filename="read.cpp" line="81"/>
        <location filename="read.cpp" line="91"/>
        <source>must be between %1 and %2</source>
        <translation>должно быть от %1 до %2</translation>
    </message>
    <message>
        <location filename="read.cpp" line="89"/>
        <source>must be a number</source>
        <translation>должно быть числом</translation>
    </message>
    <message>
        <location filename="read.cpp" line="98"/>
        <source>must be true or false</source>
        <translation>должно быть true или false</translation>
    </message>
    <message>
        <location filename="read.cpp" line="105"/>
        <source>must be a list in [ ]</source>
        <translation>должно быть списком в [ ]</translation>
    </message>
    <message>
        <location filename="read.cpp" line="106"/>
        <source>has more than %1 entries</source>
        <translation>содержит больше %1 элементов</translation>
    </message>
    <message>
        <location filename="read.cpp" line="113"/>
        <source>must be a table in { }</source>
        <translation>должно быть таблицей в { }</translation>
    </message>
    <message>
        <location filename="read.cpp" line="128"/>
        <source>must be one of %1</source>
        <translation>должно быть одним из: %1</translation>
    </message>
    <message>
        <location filename="read.cpp" line="135"/>
        <source>must be a pair of whole numbers [a, b]</source>
        <translation>должно быть парой целых чисел [a, b]</translation>
    </message>
    <message>
        <location filename="read.cpp" line="153"/>
        <source>must be a colour written #RRGGBB</source>
        <translation>должен быть цветом в виде #RRGGBB</translation>
    </message>
    <message>
        <location filename="read.cpp" line="176"/>
        <source>must be a number or a fraction such as &quot;-28/3&quot; between %1 and %2</source>
        <translation>должно быть числом или дробью вроде "-28/3" от %1 до %2</translation>
    </message>
    <message>
        <location filename="read.cpp" line="202"/>
        <source>format %1 is not one this program reads (it reads %2)</source>
        <translation>формат %1 эта программа не читает (она читает формат %2)</translation>
    </message>
    <message>
        <location filename="read.cpp" line="248"/>
        <source>must not be empty</source>
        <translation>не должно быть пустым</translation>
    </message>
    <message>
        <location filename="read.cpp" line="250"/>
        <source>the sheet has more than %1 controls</source>
        <translation>в листе больше %1 элементов</translation>
    </message>
    <message>
        <location filename="read.cpp" line="346"/>
        <source>missing: an item is a segment or a dot</source>
        <translation>нет: элемент рисунка — отрезок (segment) или точка (dot)</translation>
    </message>
    <message>
        <location filename="read.cpp" line="357"/>
        <source>must be a list of %1 plane coordinates</source>
        <translation>должно быть списком из %1 координат</translation>
    </message>
    <message>
        <location filename="read.cpp" line="383"/>
        <source>is larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <location filename="read.cpp" line="385"/>
        <source>is empty</source>
        <translation>пустой</translation>
    </message>
    <message>
        <location filename="read.cpp" line="388"/>
        <source>not a valid sheet file: a letter beyond ASCII outside quotes or after a backslash</source>
        <translation>не файл листа: буква не из ASCII вне кавычек или после обратной косой черты</translation>
    </message>
    <message>
        <location filename="read.cpp" line="397"/>
        <source>not a valid sheet file: %1</source>
        <translation>не файл листа: %1</translation>
    </message>
    <message>
        <location filename="read.cpp" line="402"/>
        <source>is too large to read</source>
        <translation>слишком велик, чтобы его прочитать</translation>
    </message>
    <message>
        <location filename="read.cpp" line="413"/>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <location filename="read.cpp" line="414"/>
        <source>is not a file</source>
        <translation>не файл</translation>
    </message>
    <message>
        <location filename="read.cpp" line="416"/>
        <location filename="read.cpp" line="421"/>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <location filename="write.cpp" line="253"/>
        <source>Cannot save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
</context>
</TS>
