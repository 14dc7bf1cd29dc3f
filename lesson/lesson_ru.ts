<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: The Tochkograf developers

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>lesson</name>
    <message>
        <source>Who is working</source>
        <translation>Кто работает</translation>
    </message>
    <message>
        <source>Surname and name</source>
        <translation>Фамилия и имя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>the spool %1 cannot be written: recording straight to the class folder</source>
        <translation>спул %1 недоступен для записи: запись идёт прямо в папку класса</translation>
    </message>
    <message>
        <source>no class folder is set</source>
        <translation>папка класса не задана</translation>
    </message>
    <message>
        <source>the class folder %1 is too long a path</source>
        <translation>путь к папке класса %1 слишком длинный</translation>
    </message>
    <message>
        <source>the class folder %1 is not an absolute path</source>
        <translation>путь к папке класса %1 не абсолютный</translation>
    </message>
    <message>
        <source>the class folder %1 does not exist</source>
        <translation>папки класса %1 нет</translation>
    </message>
    <message>
        <source>the class folder %1 is not a folder</source>
        <translation>%1 — не папка, папкой класса быть не может</translation>
    </message>
    <message>
        <source>the day folder %1 is a link: nothing is recorded there</source>
        <translation>папка дня %1 — ссылка: туда ничего не записывается</translation>
    </message>
    <message>
        <source>the class folder %1 cannot be written into</source>
        <translation>в папку класса %1 нельзя записывать</translation>
    </message>
    <message>
        <source>the record %1 is a link: nothing is recorded there</source>
        <translation>файл записи %1 — ссылка: туда ничего не записывается</translation>
    </message>
    <message>
        <source>the day folder %1 cannot be written into</source>
        <translation>в папку дня %1 нельзя записывать</translation>
    </message>
    <message>
        <source>%1 — the lesson&apos;s record: %2</source>
        <translation>%1 — запись урока: %2</translation>
    </message>
</context>
</TS>
