<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: The Tochkograf developers

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>worksheet</name>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>бордовый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>салатовый</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>малиновый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>тёмно-коричневый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>небесно-голубой</translation>
    </message>
    <message>
        <source>bluish green</source>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>vermilion</source>
        <translation>красно-оранжевый</translation>
    </message>
    <message>
        <source>reddish purple</source>
        <translation>розово-лиловый</translation>
    </message>
    <message>
        <source>Step %1: </source>
        <translation>Шаг %1: </translation>
    </message>
    <message>
        <source>Square %1 mm: the plane does not fit the page at the exercise book&apos;s scale</source>
        <translation>Клетка %1 мм: плоскость не помещается на лист в масштабе тетради</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Class: </source>
        <translation>Класс: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>In the program:</source>
        <translation>В программе:</translation>
    </message>
    <message>
        <source>The picture&apos;s points in order (each row a new line)</source>
        <translation>Точки рисунка по порядку (каждая строка — новая линия)</translation>
    </message>
    <message>
        <source>Notes for the teacher</source>
        <translation>Замечания для учителя</translation>
    </message>
    <message>
        <source>Mark the points on the coordinate plane and join them with segments in order.</source>
        <translation>Отметь на координатной плоскости точки и соедини их отрезками по порядку.</translation>
    </message>
    <message>
        <source>Plot every segment and point on the coordinate plane by its equation, in order.</source>
        <translation>Построй на координатной плоскости все отрезки и точки по их уравнениям, по порядку.</translation>
    </message>
    <message>
        <source>%1 — answer</source>
        <comment>the answer key&apos;s title</comment>
        <translation>%1 — ответ</translation>
    </message>
    <message>
        <source>the point %1</source>
        <comment>as a subject</comment>
        <translation>точка %1</translation>
    </message>
    <message>
        <source>the segment %1 — %2</source>
        <translation>отрезок %1 — %2</translation>
    </message>
    <message>
        <source>a segment</source>
        <translation>отрезок</translation>
    </message>
    <message>
        <source>the point %1</source>
        <comment>as what is drawn</comment>
        <translation>точку %1</translation>
    </message>
    <message>
        <source>draws nothing</source>
        <translation>ничего не рисует</translation>
    </message>
    <message>
        <source>draws %1</source>
        <translation>рисует %1</translation>
    </message>
    <message>
        <source>the program cannot draw %1: a press on the point %2 %3</source>
        <translation>в программе %1 не нарисовать: нажатие на точку %2 %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (step %2): </source>
        <translation>«%1» (шаг %2): </translation>
    </message>
    <message>
        <source>this is no equation, nothing can be plotted by it.</source>
        <translation>это не уравнение, по нему ничего не построить.</translation>
    </message>
    <message>
        <source>the equation gives %1</source>
        <translation>по уравнению выходит %1</translation>
    </message>
    <message>
        <source>, while the program and the answer draw %1</source>
        <translation>, а программа и ответ рисуют %1</translation>
    </message>
    <message>
        <source>, but the program does not draw it, nor does the answer</source>
        <comment>a point</comment>
        <translation>, но программа её не рисует, и в ответе её нет</translation>
    </message>
    <message>
        <source>, but the program does not draw it, nor does the answer</source>
        <comment>a segment</comment>
        <translation>, но программа его не рисует, и в ответе его нет</translation>
    </message>
    <message>
        <source>At step %1 %2.</source>
        <translation>На шаге %1 %2.</translation>
    </message>
    <message>
        <source>the program and the answer draw</source>
        <translation>программа и ответ рисуют</translation>
    </message>
    <message>
        <source>the button &quot;%1&quot; and the answer draw</source>
        <translation>кнопка «%1» и ответ рисуют</translation>
    </message>
    <message>
        <source>At step %1 %2 %3, but no equation names it.</source>
        <translation>На шаге %1 %2 %3, но его нет ни в одном уравнении.</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>cannot finish %1</source>
        <translation>не удаётся дописать %1</translation>
    </message>
</context>
</TS>
