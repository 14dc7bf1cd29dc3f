<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ex</name>
    <message>
        <source>must be a colour written #RRGGBB</source>
        <translation type="vanished">должен быть цветом в виде #RRGGBB</translation>
    </message>
    <message>
        <source>missing: an item is a segment or a dot</source>
        <translation type="vanished">нет: элемент рисунка — отрезок (segment) или точка (dot)</translation>
    </message>
</context>
<context>
    <name>sheetfile</name>
    <message>
        <source>is larger than %1 bytes</source>
        <translation type="vanished">больше %1 байт</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="vanished">пустой</translation>
    </message>
    <message>
        <source>not a valid sheet file: %1</source>
        <translation type="vanished">не файл листа: %1</translation>
    </message>
    <message>
        <source>is too large to read</source>
        <translation type="vanished">слишком велик, чтобы его прочитать</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="vanished">нет такого файла</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation type="vanished">не файл</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="vanished">не читается: %1</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="vanished">Не удалось сохранить %1: %2</translation>
    </message>
</context>
<context>
    <name>sheetfile::Fields</name>
    <message>
        <source>unknown field</source>
        <translation type="vanished">неизвестное поле</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation type="vanished">должно быть целым числом</translation>
    </message>
    <message>
        <source>must be between %1 and %2</source>
        <translation type="vanished">должно быть от %1 до %2</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation type="vanished">должно быть числом</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation type="vanished">должно быть true или false</translation>
    </message>
    <message>
        <source>must be a table in { }</source>
        <translation type="vanished">должно быть таблицей в { }</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation type="vanished">должно быть одним из: %1</translation>
    </message>
    <message>
        <source>must be a pair of whole numbers [a, b]</source>
        <translation type="vanished">должно быть парой целых чисел [a, b]</translation>
    </message>
    <message>
        <source>must be a number or a fraction such as &quot;-28/3&quot; between %1 and %2</source>
        <translation type="vanished">должно быть числом или дробью вроде &quot;-28/3&quot; от %1 до %2</translation>
    </message>
</context>
<context>
    <name>sheetfile::Reader</name>
    <message>
        <source>format %1 is not one this program reads (it reads %2)</source>
        <translation type="vanished">формат %1 эта программа не читает (она читает формат %2)</translation>
    </message>
    <message>
        <source>must not be empty</source>
        <translation type="vanished">не должно быть пустым</translation>
    </message>
    <message>
        <source>the sheet has more than %1 controls</source>
        <translation type="vanished">в листе больше %1 элементов</translation>
    </message>
    <message>
        <source>must be a list of %1 plane coordinates</source>
        <translation type="vanished">должно быть списком из %1 координат</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>must be a text in quotes</source>
        <translation type="vanished">должно быть текстом в кавычках</translation>
    </message>
    <message>
        <source>is longer than %1 bytes</source>
        <translation type="vanished">длиннее %1 байт</translation>
    </message>
</context>
<context>
    <name>toml</name>
    <message>
        <source>missing</source>
        <translation type="vanished">отсутствует</translation>
    </message>
    <message>
        <source>must be a list in [ ]</source>
        <translation type="vanished">должно быть списком в [ ]</translation>
    </message>
    <message>
        <source>has more than %1 entries</source>
        <translation type="vanished">содержит больше %1 элементов</translation>
    </message>
</context>
</TS>
