<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: The Tochkograf developers

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>check</name>
    <message>
        <source>the point %1</source>
        <comment>pressed on</comment>
        <translation>точку %1</translation>
    </message>
    <message>
        <source>the point %1</source>
        <comment>named</comment>
        <translation>точка %1</translation>
    </message>
    <message>
        <source>the button &quot;%1&quot;</source>
        <comment>pressed on</comment>
        <translation>кнопку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the button &quot;%1&quot;</source>
        <comment>named</comment>
        <translation>кнопка &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the equation &quot;%1&quot;</source>
        <translation>уравнение &quot;%1&quot;</translation>
    </message>
    <message>
        <source>next of step %1 names %2, which is no step button</source>
        <translation>следующим за шагом %1 названо %2, но такой кнопки шага нет</translation>
    </message>
    <message>
        <source>step %1 (&quot;%2&quot;) is revealed by no step</source>
        <translation>шаг %1 (&quot;%2&quot;) не показывает ни один шаг</translation>
    </message>
    <message>
        <source>step %1 is revealed by more than one step: %2</source>
        <translation>шаг %1 показывают несколько шагов: %2</translation>
    </message>
    <message>
        <source>steps %1 form a cycle</source>
        <translation>шаги %1 образуют цикл</translation>
    </message>
    <message>
        <source>equation label %1 is revealed by more than one step: %2</source>
        <translation>метку уравнения %1 показывают несколько шагов: %2</translation>
    </message>
    <message>
        <source>%1 names %2 controls</source>
        <translation>имя %1 носят несколько элементов: %2</translation>
    </message>
    <message>
        <source>%1 is missing from the order of controls</source>
        <translation>%1 нет в порядке элементов</translation>
    </message>
    <message>
        <source>%1 stands %2 times in the order of controls</source>
        <translation>%1 стоит в порядке элементов несколько раз: %2</translation>
    </message>
    <message>
        <source>the order of controls names %1, which is no control</source>
        <translation>в порядке элементов стоит %1, но такого элемента нет</translation>
    </message>
    <message>
        <source>equation label %1 has the caption &quot;%2&quot;, which is no equation</source>
        <translation>подпись &quot;%2&quot;, которую показывает кнопка &quot;%3&quot;, не является уравнением</translation>
    </message>
    <message>
        <source>equation &quot;%1&quot; of %2 is drawn by no reachable target</source>
        <translation>уравнение &quot;%1&quot;, которое показывает кнопка &quot;%3&quot;, не рисует ни одно нажатие на точку</translation>
    </message>
    <message>
        <source>segment from %1 to %2 drawn by %3 is named by no equation; its equation is &quot;%4&quot;</source>
        <translation>отрезок от %1 до %2, который рисует нажатие на %5, не назван ни в одном уравнении; его уравнение &quot;%4&quot;</translation>
    </message>
    <message>
        <source>segment from %1 to %2 drawn by %3 is named by no equation</source>
        <translation>отрезок от %1 до %2, который рисует нажатие на %4, не назван ни в одном уравнении</translation>
    </message>
    <message>
        <source>the client area of %1 x %2 px is larger than the %3 x %4 px a 1366 x 768 screen holds</source>
        <translation>клиентская область %1 x %2 пикс. больше %3 x %4 пикс., которые вмещает экран 1366 x 768</translation>
    </message>
    <message>
        <source>the client area of %1 x %2 px is larger than the %3 x %4 px a 1024 x 768 screen holds</source>
        <translation>клиентская область %1 x %2 пикс. больше %3 x %4 пикс., которые вмещает экран 1024 x 768</translation>
    </message>
    <message>
        <source>%1 at %2, %3 twips, %4 x %5, lies off the client area of %6 x %7 twips</source>
        <translation>%1 в точке %2, %3 твипов, размером %4 x %5 выходит за клиентскую область %6 x %7 твипов</translation>
    </message>
    <message>
        <source>caption &quot;%1&quot; of %2 is %3 px wide, its control %4 px</source>
        <translation>%5: подпись &quot;%1&quot; шириной %3 пикс., а её место %4 пикс.</translation>
    </message>
    <message>
        <source>the closing message lies off the client area of %1 x %2 twips</source>
        <translation>заключительное сообщение выходит за клиентскую область %1 x %2 твипов</translation>
    </message>
    <message>
        <source>target %1 cannot be reached by a press: its square lies under %2</source>
        <translation>%3: нажатие до неё не доходит, её квадрат закрыт: %4</translation>
    </message>
    <message>
        <source>targets %1 and %2 lie on one square at %3, %4 twips</source>
        <translation>%5 и ещё одна точка лежат на одном квадрате (%3, %4 твипов)</translation>
    </message>
    <message>
        <source>dot of %1 at %2 lies off the whole-unit grid</source>
        <translation>точка %2 лежит вне сетки целых единиц</translation>
    </message>
</context>
</TS>
