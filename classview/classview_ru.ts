<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: The Tochkograf developers

SPDX-License-Identifier: GPL-3.0-or-later
-->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>classview</name>
    <message>
        <source>x and y swapped</source>
        <translation>поменяны x и y</translation>
    </message>
    <message>
        <source>sign of x</source>
        <translation>знак x</translation>
    </message>
    <message>
        <source>sign of y</source>
        <translation>знак y</translation>
    </message>
    <message>
        <source>both signs</source>
        <translation>оба знака</translation>
    </message>
    <message>
        <source>other end</source>
        <translation>другой конец</translation>
    </message>
    <message>
        <source>next point</source>
        <translation>соседняя точка</translation>
    </message>
    <message>
        <source>point of another step</source>
        <translation>точка другого шага</translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>прочее</translation>
    </message>
    <message>
        <source>swapped x and y</source>
        <translation>поменяли местами x и y</translation>
    </message>
    <message>
        <source>got the sign of x wrong</source>
        <translation>ошиблись в знаке x</translation>
    </message>
    <message>
        <source>got the sign of y wrong</source>
        <translation>ошиблись в знаке y</translation>
    </message>
    <message>
        <source>got both signs wrong</source>
        <translation>ошиблись в обоих знаках</translation>
    </message>
    <message>
        <source>pressed the segment&apos;s other end</source>
        <translation>нажали другой конец отрезка</translation>
    </message>
    <message>
        <source>pressed a point next to the right one</source>
        <translation>нажали соседнюю точку</translation>
    </message>
    <message>
        <source>pressed a point of another step</source>
        <translation>нажали точку другого шага</translation>
    </message>
    <message>
        <source>pressed elsewhere</source>
        <translation>нажали в другом месте</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 из %2 %3</translation>
    </message>
    <message>
        <source>Before Start: %1</source>
        <translation>До начала: %1</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Шаг %1: %2</translation>
    </message>
    <message>
        <source>%1: cannot be deleted</source>
        <translation>%1: не удаётся удалить</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: не удаётся записать</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1: a link, not a folder of records</source>
        <translation>%1: это ссылка, а не папка с записями</translation>
    </message>
    <message>
        <source>Lesson %1: class</source>
        <translation>Урок %1: класс</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минут</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Pupils and pictures: %1</source>
        <translation>Учеников и рисунков: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Picture “%1”: the class&apos;s mistakes</source>
        <translation>Рисунок «%1»: ошибки класса</translation>
    </message>
    <message>
        <source>Wrong presses: %1. Green circle: the point to press.</source>
        <translation>Неверных нажатий: %1. Зелёный круг: точка, которую надо было нажать.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Урок %1</translation>
    </message>
</context>
<context>
    <name>classview::ClassTable</name>
    <message>
        <source>working</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>копия</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>неправдоподобно</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>бездействует</translation>
    </message>
    <message>
        <source>left</source>
        <translation>окно закрыто</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>These records were not all written where they claim: check who wrote them.</source>
        <translation>Эти записи сделаны не там, где в них сказано: проверьте, кто их записал.</translation>
    </message>
    <message numerus="yes">
        <source>%n statement(s) here were written first in another file: shown as a copy, not counted.</source>
        <translation>
            <numerusform>%n запись здесь впервые сделана в другом файле: это копия, она не засчитана.</numerusform>
            <numerusform>%n записи здесь впервые сделаны в другом файле: это копии, они не засчитаны.</numerusform>
            <numerusform>%n записей здесь впервые сделаны в другом файле: это копии, они не засчитаны.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) here have times outside the day or finish without a press: not counted as work.</source>
        <translation>
            <numerusform>%n попытка здесь со временем вне этого дня или завершена без нажатий: не засчитана как работа.</numerusform>
            <numerusform>%n попытки здесь со временем вне этого дня или завершены без нажатий: не засчитаны как работа.</numerusform>
            <numerusform>%n попыток здесь со временем вне этого дня или завершены без нажатий: не засчитаны как работа.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Computer/login</source>
        <translation>Компьютер/вход</translation>
    </message>
</context>
<context>
    <name>classview::ClassWindow</name>
    <message>
        <source>Class: %1</source>
        <translation>Класс: %1</translation>
    </message>
    <message>
        <source>Delete old records</source>
        <translation>Удаление старых записей</translation>
    </message>
    <message>
        <source>Delete the records older than this many days:</source>
        <translation>Удалить записи старше стольких дней:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>День: </translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Сохранить в CSV…</translation>
    </message>
    <message>
        <source>Save the report as PDF…</source>
        <translation>Сохранить отчёт в PDF…</translation>
    </message>
    <message>
        <source>Delete old records…</source>
        <translation>Удалить старые записи…</translation>
    </message>
    <message>
        <source>Choose a pupil in the table.</source>
        <translation>Выберите ученика в таблице.</translation>
    </message>
    <message>
        <source>On the projector</source>
        <translation>На проектор</translation>
    </message>
    <message>
        <source>The picture full-screen, without the pupil&apos;s name; Esc closes it.</source>
        <translation>Рисунок на весь экран, без имени ученика; Esc закрывает его.</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Рисунок:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>Pupil&apos;s picture</source>
        <translation>Рисунок ученика</translation>
    </message>
    <message>
        <source>Mistakes of the class</source>
        <translation>Ошибки класса</translation>
    </message>
    <message>
        <source>Lines skipped: %1</source>
        <translation>Пропущено строк: %1</translation>
    </message>
    <message>
        <source>Cannot write into the day&apos;s folder: %1</source>
        <translation>Не могут писать в папку дня: %1</translation>
    </message>
    <message>
        <source>all steps</source>
        <translation>все шаги</translation>
    </message>
    <message>
        <source>before Start</source>
        <translation>до начала</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>шаг %1</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 steps</source>
        <translation>%1, %2: %3 из %4 шагов</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Сохранить отчёт в PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>There are no records before %1.</source>
        <translation>Записей до %1 нет.</translation>
    </message>
    <message>
        <source>Delete the records of %1 days, from %2 to %3? This cannot be undone.</source>
        <translation>Удалить записи за %1 дн., с %2 по %3? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>class-%1.csv</source>
        <translation>класс-%1.csv</translation>
    </message>
    <message>
        <source>lesson-%1.pdf</source>
        <translation>урок-%1.pdf</translation>
    </message>
</context>
</TS>
