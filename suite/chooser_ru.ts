<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: The Tochkograf developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>suite::Chooser</name>
    <message>
        <source>Tochkograf</source>
        <translation>Точкограф</translation>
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
</TS>
