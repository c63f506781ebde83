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
    <name>ResponseCommand</name>
    <message>
        <source>Напечатать частотные свойства намотки трансформатора из файла расчёта FILE одним объектом JSON (единицы СИ) и выйти, без окна.</source>
        <translation>Print the frequency response figures of the transformer&apos;s winding build in design FILE as one JSON object (SI units) and exit, without a window.</translation>
    </message>
    <message>
        <source>для --response нужен файл расчёта FILE</source>
        <translation>--response needs a design file FILE</translation>
    </message>
    <message>
        <source>не удалось открыть файл «%1»: %2</source>
        <translation>could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>в расчёте «%1» нет намотки трансформатора: опишите её и сохраните расчёт</source>
        <translation>the design “%1” has no winding build for the transformer: describe it and save the design</translation>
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
<context>
    <name>WindingBuild</name>
    <message>
        <source>П</source>
        <translation>P</translation>
    </message>
    <message>
        <source>В</source>
        <translation>S</translation>
    </message>
    <message>
        <source>В намотке нет ни одной секции: задайте порядок, например П–В–П.</source>
        <translation>The build has no sections: set their order, for example P–S–P.</translation>
    </message>
    <message>
        <source>Толщина изоляции между слоями должна быть больше нуля.</source>
        <translation>The insulation between layers must be thicker than zero.</translation>
    </message>
    <message>
        <source>Толщина изоляции между обмотками должна быть больше нуля.</source>
        <translation>The insulation between windings must be thicker than zero.</translation>
    </message>
    <message>
        <source>Диэлектрическая проницаемость изоляции должна быть не меньше 1.</source>
        <translation>The relative permittivity of the insulation must be at least 1.</translation>
    </message>
    <message>
        <source>Нет витков: рассчитайте обмотки (w1 и w2).</source>
        <translation>No turns: calculate the windings (w1 and w2).</translation>
    </message>
    <message>
        <source>Провод обмоток не выбран: сначала проверьте обмотки.</source>
        <translation>No winding wire chosen: check the windings first.</translation>
    </message>
    <message>
        <source>Сердечник не определён: введите его размеры на экране сердечника.</source>
        <translation>The core is not defined: enter its dimensions on the core screen.</translation>
    </message>
    <message>
        <source>Нет внутреннего сопротивления лампы Ri: рассчитайте его.</source>
        <translation>No internal resistance Ri of the tube: calculate it.</translation>
    </message>
    <message>
        <source>Нет сопротивления нагрузки Rн: задайте его на экране трансформатора.</source>
        <translation>No load resistance RL: enter it on the transformer screen.</translation>
    </message>
    <message>
        <source>Нет индуктивности первичной обмотки: проверьте обмотки.</source>
        <translation>No primary inductance: check the windings.</translation>
    </message>
    <message>
        <source>В порядке %1 одна обмотка: нужны и первичная, и вторичная.</source>
        <translation>The order %1 has one winding only: it needs both the primary and the secondary.</translation>
    </message>
    <message>
        <source>Порядок %1 не чередует обмотки: секции %2 и %3 одной обмотки лежат рядом.</source>
        <translation>The order %1 does not alternate the windings: sections %2 and %3 of one winding lie side by side.</translation>
    </message>
    <message>
        <source>Число слоёв секции %1 отрицательно.</source>
        <translation>The number of layers of section %1 is negative.</translation>
    </message>
    <message>
        <source>Каркас толщиной %1 мм не оставляет места для намотки.</source>
        <translation>A bobbin %1 mm thick leaves no room for the windings.</translation>
    </message>
    <message>
        <source>Провод %1 мм не помещается между щёчками каркаса (%2 мм).</source>
        <translation>Wire of %1 mm does not fit between the bobbin&apos;s cheeks (%2 mm).</translation>
    </message>
    <message>
        <source>Намотка не помещается в окно: её высота %1 мм, а места у каркаса %2 мм.</source>
        <translation>The build does not fit the window: it is %1 mm high, with %2 mm of room beside the bobbin.</translation>
    </message>
    <message>
        <source>Секция %1 не помещается в заданные слои: число витков %2, число слоёв %3, витков в слое не больше %4; нужно слоёв не меньше %5.</source>
        <translation>Section %1 does not fit in the layers set: turns %2, layers %3, at most %4 turns a layer; it needs at least %5 layers.</translation>
    </message>
</context>
</TS>
