<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Fault</name>
    <message>
        <source>деление на ноль</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>переполнение</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>недопустимый аргумент</source>
        <translation>invalid argument</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>не число — читается как 0</source>
        <translation>not a number — read as 0</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как пользоваться</source>
        <translation>&amp;How to use</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>выше допустимого значения</source>
        <translation>above the permitted value</translation>
    </message>
    <message>
        <source>Рассчитано с пустыми или нечисловыми полями, прочитанными как 0: %1</source>
        <translation>Calculated with empty or non-numeric fields read as 0: %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Как пользоваться — Однотакт</source>
        <translation>How to use — Odnotakt</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Ошибка вычисления: %1.
</source>
        <translation>Calculation error: %1.
</translation>
    </message>
    <message>
        <source>Число не помещается в диапазон: %1.</source>
        <translation>The number is out of range: %1.</translation>
    </message>
    <message>
        <source>Число в поле %1 не помещается в диапазон.</source>
        <translation>The number in the field %1 is out of range.</translation>
    </message>
    <message>
        <source>Не удалось вычислить %1.</source>
        <translation>Could not calculate %1.</translation>
    </message>
</context>
</TS>
