<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>DesignFile</name>
    <message>
        <source>текст %1 длиннее %2 знаков</source>
        <translation>the text %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>текст %1 содержит управляющий символ</source>
        <translation>the text %1 holds a control character</translation>
    </message>
    <message>
        <source>%1 на %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>нет ключа «%1» %2</source>
        <translation>no key “%1” %2</translation>
    </message>
    <message>
        <source>ключ «%1» %2 неверного типа</source>
        <translation>the key “%1” %2 is of the wrong type</translation>
    </message>
    <message>
        <source>значение «%1» %2 вне допустимых пределов</source>
        <translation>the value “%1” %2 is out of range</translation>
    </message>
    <message>
        <source>на экране %1 нет поля «%2»</source>
        <translation>screen %1 has no field “%2”</translation>
    </message>
    <message>
        <source>на экране %1 нет результата «%2»</source>
        <translation>screen %1 has no result “%2”</translation>
    </message>
    <message>
        <source>«%1» на экране %2</source>
        <translation>“%1” on screen %2</translation>
    </message>
    <message>
        <source>поле %1 не строка</source>
        <translation>the field %1 is not a string</translation>
    </message>
    <message>
        <source>результат %1 не объект</source>
        <translation>the result %1 is not an object</translation>
    </message>
    <message>
        <source>элемент «screens» не объект</source>
        <translation>an item of “screens” is not an object</translation>
    </message>
    <message>
        <source>в описании экрана</source>
        <translation>in a screen&apos;s entry</translation>
    </message>
    <message>
        <source>неизвестный экран «%1»</source>
        <translation>unknown screen “%1”</translation>
    </message>
    <message>
        <source>экрана %1</source>
        <translation>of screen %1</translation>
    </message>
    <message>
        <source>у экрана %1 нет полей</source>
        <translation>screen %1 has no fields</translation>
    </message>
    <message>
        <source>в описании лампы</source>
        <translation>in the tube&apos;s entry</translation>
    </message>
    <message>
        <source>неверное имя лампы</source>
        <translation>invalid tube name</translation>
    </message>
    <message>
        <source>неизвестное включение лампы «%1»</source>
        <translation>unknown tube connection “%1”</translation>
    </message>
    <message>
        <source>ключ «model» %1 неверного типа</source>
        <translation>the key “model” %1 is of the wrong type</translation>
    </message>
    <message>
        <source>лампа в файле не читается: %1</source>
        <translation>the tube in the file cannot be read: %1</translation>
    </message>
    <message>
        <source>в настройках проверки</source>
        <translation>in the check&apos;s settings</translation>
    </message>
    <message>
        <source>неверное имя стали</source>
        <translation>invalid steel name</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл обрезан (оборван на знаке %1)</source>
        <translation>the file is truncated (it breaks off at character %1)</translation>
    </message>
    <message>
        <source>это не файл расчёта: ошибка JSON на знаке %1 (%2)</source>
        <translation>this is not a design file: JSON error at character %1 (%2)</translation>
    </message>
    <message>
        <source>это не файл расчёта</source>
        <translation>this is not a design file</translation>
    </message>
    <message>
        <source>это не файл расчёта (нет метки «%1»)</source>
        <translation>this is not a design file (no “%1” mark)</translation>
    </message>
    <message>
        <source>в файле</source>
        <translation>in the file</translation>
    </message>
    <message>
        <source>неверный номер версии формата</source>
        <translation>invalid format version number</translation>
    </message>
    <message>
        <source>файл сделан более новой версией программы (формат %1, эта версия читает до %2)</source>
        <translation>the file was made by a newer version of the program (format %1; this version reads up to %2)</translation>
    </message>
    <message>
        <source>экранов больше, чем есть в программе</source>
        <translation>more screens than the program has</translation>
    </message>
    <message>
        <source>экран %1 описан дважды</source>
        <translation>screen %1 is described twice</translation>
    </message>
    <message>
        <source>экран впереди («front») не из открытых</source>
        <translation>the front screen (“front”) is not one of the open ones</translation>
    </message>
    <message>
        <source>ключ «tube» неверного типа</source>
        <translation>the key “tube” is of the wrong type</translation>
    </message>
    <message>
        <source>ключ «check» неверного типа</source>
        <translation>the key “check” is of the wrong type</translation>
    </message>
    <message>
        <source>неизвестная величина «%1» в «state»</source>
        <translation>unknown quantity “%1” in “state”</translation>
    </message>
    <message>
        <source>в «state»</source>
        <translation>in “state”</translation>
    </message>
</context>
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
    <name>InternalResistance</name>
    <message>
        <source>Проверьте показания: токи I1 и I2 не должны совпадать.</source>
        <translation>Check the readings: the currents I1 and I2 must differ.</translation>
    </message>
    <message>
        <source>Сначала рассчитайте линию нагрузки: средний ток анода ещё не известен.</source>
        <translation>Calculate the load line first: the average anode current is not known yet.</translation>
    </message>
</context>
<context>
    <name>LoadLine</name>
    <message>
        <source>Проверьте показания: токи Iamax и Iamin, I1 и I2 не должны совпадать.</source>
        <translation>Check the readings: the currents Iamax and Iamin, I1 and I2 must differ.</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>наибольший ток анода</source>
        <translation>maximum anode current</translation>
    </message>
    <message>
        <source>ток анода при половинном положительном сигнале</source>
        <translation>anode current at half the positive signal</translation>
    </message>
    <message>
        <source>ток анода покоя</source>
        <translation>quiescent anode current</translation>
    </message>
    <message>
        <source>ток анода при половинном отрицательном сигнале</source>
        <translation>anode current at half the negative signal</translation>
    </message>
    <message>
        <source>наименьший ток анода</source>
        <translation>minimum anode current</translation>
    </message>
    <message>
        <source>наименьшее напряжение анода</source>
        <translation>minimum anode voltage</translation>
    </message>
    <message>
        <source>напряжение анода покоя</source>
        <translation>quiescent anode voltage</translation>
    </message>
    <message>
        <source>наибольшее напряжение анода</source>
        <translation>maximum anode voltage</translation>
    </message>
    <message>
        <source>допустимую мощность рассеяния анода</source>
        <translation>allowed anode dissipation</translation>
    </message>
    <message>
        <source>сопротивление нагрузки анода</source>
        <translation>anode load resistance</translation>
    </message>
    <message>
        <source>показываемое значение</source>
        <translation>displayed value</translation>
    </message>
    <message>
        <source>наибольший ток экранной сетки</source>
        <translation>maximum screen grid current</translation>
    </message>
    <message>
        <source>ток экранной сетки покоя</source>
        <translation>quiescent screen grid current</translation>
    </message>
    <message>
        <source>наименьший ток экранной сетки</source>
        <translation>minimum screen grid current</translation>
    </message>
    <message>
        <source>напряжение экранной сетки</source>
        <translation>screen grid voltage</translation>
    </message>
    <message>
        <source>допустимую мощность рассеяния экранной сетки</source>
        <translation>allowed screen grid dissipation</translation>
    </message>
    <message>
        <source>напряжение смещения</source>
        <translation>bias voltage</translation>
    </message>
    <message>
        <source>напряжение U1</source>
        <translation>voltage U1</translation>
    </message>
    <message>
        <source>напряжение U2</source>
        <translation>voltage U2</translation>
    </message>
    <message>
        <source>ток I1</source>
        <translation>current I1</translation>
    </message>
    <message>
        <source>ток I2</source>
        <translation>current I2</translation>
    </message>
    <message>
        <source>снижение усиления на нижней частоте</source>
        <translation>gain drop at the lowest frequency</translation>
    </message>
    <message>
        <source>нижнюю частоту</source>
        <translation>lowest frequency</translation>
    </message>
    <message>
        <source>размер y1 сердечника</source>
        <translation>core dimension y1</translation>
    </message>
    <message>
        <source>размер y2 сердечника</source>
        <translation>core dimension y2</translation>
    </message>
    <message>
        <source>размер y3 сердечника</source>
        <translation>core dimension y3</translation>
    </message>
    <message>
        <source>высоту окна сердечника</source>
        <translation>core window height</translation>
    </message>
    <message>
        <source>ширину окна сердечника</source>
        <translation>core window width</translation>
    </message>
    <message>
        <source>толщину каркаса</source>
        <translation>bobbin thickness</translation>
    </message>
    <message>
        <source>коэффициент заполнения сердечника сталью</source>
        <translation>steel fill factor of the core</translation>
    </message>
    <message>
        <source>коэффициент заполнения окна медью</source>
        <translation>copper fill factor of the window</translation>
    </message>
    <message>
        <source>средний ток анода</source>
        <translation>average anode current</translation>
    </message>
    <message>
        <source>амплитуду первой гармоники тока анода</source>
        <translation>amplitude of the anode current&apos;s first harmonic</translation>
    </message>
    <message>
        <source>амплитуду второй гармоники тока анода</source>
        <translation>amplitude of the anode current&apos;s second harmonic</translation>
    </message>
    <message>
        <source>амплитуду третьей гармоники тока анода</source>
        <translation>amplitude of the anode current&apos;s third harmonic</translation>
    </message>
    <message>
        <source>амплитуду четвёртой гармоники тока анода</source>
        <translation>amplitude of the anode current&apos;s fourth harmonic</translation>
    </message>
    <message>
        <source>коэффициент гармоник</source>
        <translation>total harmonic distortion</translation>
    </message>
    <message>
        <source>амплитуду напряжения на аноде</source>
        <translation>anode voltage amplitude</translation>
    </message>
    <message>
        <source>выходную мощность</source>
        <translation>output power</translation>
    </message>
    <message>
        <source>мощность, потребляемую анодом</source>
        <translation>power drawn by the anode</translation>
    </message>
    <message>
        <source>средний ток экранной сетки</source>
        <translation>average screen grid current</translation>
    </message>
    <message>
        <source>мощность рассеяния экранной сетки</source>
        <translation>screen grid dissipation</translation>
    </message>
    <message>
        <source>сопротивление в цепи катода</source>
        <translation>cathode resistor</translation>
    </message>
    <message>
        <source>мощность на сопротивлении в цепи катода</source>
        <translation>power in the cathode resistor</translation>
    </message>
    <message>
        <source>КПД каскада</source>
        <translation>stage efficiency</translation>
    </message>
    <message>
        <source>коэффициент второй гармоники</source>
        <translation>second harmonic distortion</translation>
    </message>
    <message>
        <source>коэффициент третьей гармоники</source>
        <translation>third harmonic distortion</translation>
    </message>
    <message>
        <source>коэффициент четвёртой гармоники</source>
        <translation>fourth harmonic distortion</translation>
    </message>
    <message>
        <source>КПД трансформатора</source>
        <translation>transformer efficiency</translation>
    </message>
    <message>
        <source>сопротивление первичной обмотки</source>
        <translation>primary winding resistance</translation>
    </message>
    <message>
        <source>сопротивление вторичной обмотки</source>
        <translation>secondary winding resistance</translation>
    </message>
    <message>
        <source>внутреннее сопротивление лампы</source>
        <translation>internal resistance of the tube</translation>
    </message>
    <message>
        <source>эквивалентное сопротивление генератора</source>
        <translation>equivalent source resistance</translation>
    </message>
    <message>
        <source>коэффициент трансформации</source>
        <translation>turns ratio</translation>
    </message>
    <message>
        <source>нижнюю частоту с учётом снижения усиления</source>
        <translation>lowest frequency allowing for the gain drop</translation>
    </message>
    <message>
        <source>квадрат допустимого снижения усиления</source>
        <translation>square of the allowed gain drop</translation>
    </message>
    <message>
        <source>индуктивность первичной обмотки</source>
        <translation>primary inductance</translation>
    </message>
    <message>
        <source>индукцию в сердечнике</source>
        <translation>flux density in the core</translation>
    </message>
    <message>
        <source>необходимый объём сердечника</source>
        <translation>required core volume</translation>
    </message>
    <message>
        <source>сечение сердечника</source>
        <translation>core cross-section</translation>
    </message>
    <message>
        <source>длину средней магнитной линии</source>
        <translation>mean magnetic path length</translation>
    </message>
    <message>
        <source>площадь окна</source>
        <translation>window area</translation>
    </message>
    <message>
        <source>сечение стали сердечника</source>
        <translation>steel cross-section of the core</translation>
    </message>
    <message>
        <source>длину среднего витка</source>
        <translation>mean turn length</translation>
    </message>
    <message>
        <source>число витков первичной обмотки</source>
        <translation>primary turns</translation>
    </message>
    <message>
        <source>вит</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>число витков вторичной обмотки</source>
        <translation>secondary turns</translation>
    </message>
    <message>
        <source>диаметр провода первичной обмотки</source>
        <translation>primary wire diameter</translation>
    </message>
    <message>
        <source>диаметр провода вторичной обмотки</source>
        <translation>secondary wire diameter</translation>
    </message>
    <message>
        <source>немагнитный зазор</source>
        <translation>air gap</translation>
    </message>
    <message>
        <source>индукцию при выбранном числе витков</source>
        <translation>flux density at the chosen turns</translation>
    </message>
    <message>
        <source>сопротивление нагрузки (громкоговорителя)</source>
        <translation>load (loudspeaker) resistance</translation>
    </message>
    <message>
        <source>объём сердечника</source>
        <translation>core volume</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Рабочая точка задана не числами.</source>
        <translation>The operating point is not given in numbers.</translation>
    </message>
    <message>
        <source>Напряжение анода в рабочей точке Ua0 должно быть больше нуля.</source>
        <translation>The anode voltage at the operating point Ua0 must be above zero.</translation>
    </message>
    <message>
        <source>Смещение Uc0 должно быть отрицательным: при Uc0 = 0 и выше сетка берёт ток, и отсчёты с 0 до 2·Uc0 не снять.</source>
        <translation>The bias Uc0 must be negative: at Uc0 = 0 and above the grid draws current, and the readings from 0 to 2·Uc0 cannot be taken.</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки Ra должно быть больше нуля.</source>
        <translation>The load resistance Ra must be above zero.</translation>
    </message>
    <message>
        <source>Раскачка должна быть больше нуля и не больше |Uc0|.</source>
        <translation>The drive must be above zero and not above |Uc0|.</translation>
    </message>
    <message>
        <source>Напряжение экранной сетки Uэ должно быть больше нуля.</source>
        <translation>The screen grid voltage Ug2 must be above zero.</translation>
    </message>
    <message>
        <source>Лампа заперта в рабочей точке: при Uc0 = %1 V и Ua0 = %2 V ток анода равен нулю.</source>
        <translation>The tube is cut off at the operating point: at Uc0 = %1 V and Ua0 = %2 V the anode current is zero.</translation>
    </message>
    <message>
        <source>Ua0 = %1 V выше допустимого для лампы %2 V.</source>
        <translation>Ua0 = %1 V is above the tube&apos;s limit of %2 V.</translation>
    </message>
    <message>
        <source>Мощность на аноде %1 W больше допустимой %2 W.</source>
        <translation>The anode dissipation %1 W is above the allowed %2 W.</translation>
    </message>
    <message>
        <source>Мощность на экранной сетке %1 W больше допустимой %2 W.</source>
        <translation>The screen grid dissipation %1 W is above the allowed %2 W.</translation>
    </message>
    <message>
        <source>Ток катода %1 mA больше допустимого %2 mA.</source>
        <translation>The cathode current %1 mA is above the allowed %2 mA.</translation>
    </message>
    <message>
        <source>Линия нагрузки не пересекает характеристику Uc = %1 V: отсчёт не снять. Уменьшите Ra или смещение.</source>
        <translation>The load line does not cross the curve Uc = %1 V: the reading cannot be taken. Lower Ra or the bias.</translation>
    </message>
    <message>
        <source>Линия нагрузки уходит за пределы характеристик: Uamax = %1 V, больше 2,5·Ua max. Уменьшите Ra.</source>
        <translation>The load line runs beyond the curves: Uamax = %1 V, above 2.5·Ua max. Lower Ra.</translation>
    </message>
    <message>
        <source>Линия нагрузки уходит за ноль напряжения анода: Uamin ниже нуля.</source>
        <translation>The load line runs past zero anode voltage: Uamin is below zero.</translation>
    </message>
    <message>
        <source>При Uc = %1 V ток анода отсекается: отсчёт Iamin не снять. Уменьшите смещение или Ra.</source>
        <translation>At Uc = %1 V the anode current is cut off: the reading Iamin cannot be taken. Lower the bias or Ra.</translation>
    </message>
    <message>
        <source>Внутреннее сопротивление в рабочей точке не определить.</source>
        <translation>The internal resistance at the operating point cannot be found.</translation>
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
    <name>ScreenGrid</name>
    <message>
        <source>Сначала рассчитайте линию нагрузки: средний ток анода и выходная мощность ещё не известны.</source>
        <translation>Calculate the load line first: the average anode current and the output power are not known yet.</translation>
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
    <name>SpiceModel</name>
    <message>
        <source>у лампы %1 нет модели для выгрузки в SPICE</source>
        <translation>the tube %1 has no model to export to SPICE</translation>
    </message>
</context>
<context>
    <name>StandardParts</name>
    <message>
        <source>%1: размер %2 должен быть положительным числом</source>
        <translation>%1: dimension %2 must be a positive number</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Расчёт остановлен: %1 (%2).</source>
        <translation>Calculation stopped: %1 (%2).</translation>
    </message>
    <message>
        <source>нагрузка</source>
        <translation>load</translation>
    </message>
    <message>
        <source>раскачка</source>
        <translation>drive</translation>
    </message>
    <message>
        <source>текущая нагрузка</source>
        <translation>present load</translation>
    </message>
    <message>
        <source>полная раскачка</source>
        <translation>full drive</translation>
    </message>
    <message>
        <source>наибольшая Pout</source>
        <translation>highest Pout</translation>
    </message>
    <message>
        <source>наименьший К3</source>
        <translation>lowest H3</translation>
    </message>
    <message>
        <source>наименьший Кг</source>
        <translation>lowest THD</translation>
    </message>
    <message>
        <source>Pпотр больше Pamax</source>
        <translation>Pdc above Pamax</translation>
    </message>
    <message>
        <source>Uamax больше Ua max</source>
        <translation>Uamax above Ua max</translation>
    </message>
    <message>
        <source>Iк больше Ik max</source>
        <translation>Ik above Ik max</translation>
    </message>
    <message>
        <source>нет отсчётов: %1</source>
        <translation>no readings: %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Раскачка %1</source>
        <translation>Drive %1</translation>
    </message>
    <message>
        <source>%1: нет отсчётов. %2</source>
        <translation>%1: no readings. %2</translation>
    </message>
    <message>
        <source>%1: Pout %2 W, Кг %3 %, К2 %4 %, К3 %5 %, К4 %6 %</source>
        <translation>%1: Pout %2 W, THD %3 %, H2 %4 %, H3 %5 %, H4 %6 %</translation>
    </message>
    <message>
        <source>, Pпотр %1 W больше Pamax</source>
        <translation>, Pdc %1 W above Pamax</translation>
    </message>
    <message>
        <source>%1, на краю диапазона</source>
        <translation>%1, at the end of the range</translation>
    </message>
    <message>
        <source>Наибольшая Pout %1 W при %2</source>
        <translation>Highest Pout %1 W at %2</translation>
    </message>
    <message>
        <source>Наименьший К3 %1 % при %2</source>
        <translation>Lowest H3 %1 % at %2</translation>
    </message>
    <message>
        <source>Наименьший Кг %1 % при %2</source>
        <translation>Lowest THD %1 % at %2</translation>
    </message>
    <message>
        <source>Pпотр больше Pamax: %1</source>
        <translation>Pdc above Pamax: %1</translation>
    </message>
    <message>
        <source>Iк &gt; Ik max (%1 mA): %2</source>
        <translation>Ik &gt; Ik max (%1 mA): %2</translation>
    </message>
    <message>
        <source>Нет отсчётов: %1</source>
        <translation>No readings: %1</translation>
    </message>
    <message>
        <source>Развёртка</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Раскачка (% от |Uc0|)</source>
        <translation>Drive (% of |Uc0|)</translation>
    </message>
    <message>
        <source>Кг %</source>
        <translation>THD %</translation>
    </message>
    <message>
        <source>К2 %</source>
        <translation>H2 %</translation>
    </message>
    <message>
        <source>К3 %</source>
        <translation>H3 %</translation>
    </message>
    <message>
        <source>К4 %</source>
        <translation>H4 %</translation>
    </message>
    <message>
        <source>Pпотр (W)</source>
        <translation>Pdc (W)</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TransformerCheck</name>
    <message>
        <source>Насыщение стали должно быть положительным числом гауссов.</source>
        <translation>The steel&apos;s saturation must be a positive number of gauss.</translation>
    </message>
    <message>
        <source>Сталь не выбрана.</source>
        <translation>No steel is chosen.</translation>
    </message>
    <message>
        <source>толщина каркаса</source>
        <translation>bobbin thickness</translation>
    </message>
    <message>
        <source>Размер сердечника %1 = %2 мм отрицателен: исправьте его на экране сердечника.</source>
        <translation>The core dimension %1 = %2 mm is negative: correct it on the core screen.</translation>
    </message>
    <message>
        <source>Сердечник не определён: на экране трансформатора откройте «Определить параметры имеющегося сердечника», введите его размеры и нажмите «Рассчитать».</source>
        <translation>No core is given: on the transformer screen open “Define an existing core”, enter its dimensions and press “Calculate”.</translation>
    </message>
    <message>
        <source>Размер сердечника %1 равен нулю: введите его на экране сердечника.</source>
        <translation>The core dimension %1 is zero: enter it on the core screen.</translation>
    </message>
    <message>
        <source>Сердечник не рассчитан: нажмите «Рассчитать» на экране сердечника, затем «Дальше» на экране трансформатора с коэффициентом заполнения сталью.</source>
        <translation>The core is not calculated: press “Calculate” on the core screen, then “Next” on the transformer screen with the steel fill factor.</translation>
    </message>
    <message>
        <source>Сначала рассчитайте трансформатор: Ra, Fn, Um, К.П.Д. и L должны быть положительными, Ia0 не отрицательным.</source>
        <translation>Calculate the transformer first: Ra, Fn, Um, the efficiency and L must be positive, Ia0 not negative.</translation>
    </message>
    <message>
        <source>Число витков w1 должно быть положительным: введите его на экране обмоток и нажмите «Пересчитать».</source>
        <translation>The primary turns w1 must be positive: enter them on the windings screen and press “Recalculate”.</translation>
    </message>
    <message>
        <source>Вторичной обмотки нет (w2 = 0): задайте Rн на экране трансформатора.</source>
        <translation>There is no secondary winding (w2 = 0): set Rn on the transformer screen.</translation>
    </message>
    <message>
        <source>Зазор отрицателен: ток покоя Ia0 не может быть отрицательным.</source>
        <translation>The gap is negative: the quiescent current Ia0 cannot be negative.</translation>
    </message>
    <message>
        <source>Диаметр провода %1 = %2 мм не положителен: пересчитайте обмотки.</source>
        <translation>The wire diameter %1 = %2 mm is not positive: recalculate the windings.</translation>
    </message>
    <message>
        <source>Провода %1 = %2 мм нет: таблица стандартных проводов пуста.</source>
        <translation>There is no wire %1 = %2 mm: the table of standard wires is empty.</translation>
    </message>
    <message>
        <source>Провода %1 = %2 мм или толще нет в таблице стандартных проводов (самый толстый — %3 мм): возьмите сердечник больше или больше витков.</source>
        <translation>The table of standard wires has no wire %1 = %2 mm or thicker (the thickest is %3 mm): take a larger core or more turns.</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Гс</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Провод первичной обмотки</source>
        <translation>Primary wire</translation>
    </message>
    <message>
        <source>Провод вторичной обмотки</source>
        <translation>Secondary wire</translation>
    </message>
    <message>
        <source>r1 с этим проводом</source>
        <translation>r1 with this wire</translation>
    </message>
    <message>
        <source>r2 с этим проводом</source>
        <translation>r2 with this wire</translation>
    </message>
    <message>
        <source>Заполнение окна медью</source>
        <translation>Copper fill of the window</translation>
    </message>
    <message>
        <source>%1 (допустимо %2)</source>
        <translation>%1 (allowed %2)</translation>
    </message>
    <message>
        <source>Окно с изоляцией и каркасом</source>
        <translation>Window with insulation and bobbin</translation>
    </message>
    <message>
        <source>Потери в меди на полной мощности</source>
        <translation>Copper loss at full power</translation>
    </message>
    <message>
        <source>Потери от тока покоя</source>
        <translation>Loss from the quiescent current</translation>
    </message>
    <message>
        <source>К.П.Д. трансформатора</source>
        <translation>Transformer efficiency</translation>
    </message>
    <message>
        <source>%1 (принят %2)</source>
        <translation>%1 (assumed %2)</translation>
    </message>
    <message>
        <source>Bm переменная на Fn</source>
        <translation>AC Bm at Fn</translation>
    </message>
    <message>
        <source>B от тока покоя</source>
        <translation>B from the quiescent current</translation>
    </message>
    <message>
        <source>B сумма</source>
        <translation>B total</translation>
    </message>
    <message>
        <source>%1 (насыщение %2)</source>
        <translation>%1 (saturation %2)</translation>
    </message>
    <message>
        <source>Зазор без насыщения с наибольшей L1</source>
        <translation>Gap without saturation, highest L1</translation>
    </message>
    <message>
        <source>нет: насыщает одна переменная</source>
        <translation>none: the AC alone saturates</translation>
    </message>
    <message>
        <source>L1 с зазором обмоток</source>
        <translation>L1 with the windings&apos; gap</translation>
    </message>
    <message>
        <source>%1 (нужно %2)</source>
        <translation>%1 (needed %2)</translation>
    </message>
    <message>
        <source>L1 с этим зазором</source>
        <translation>L1 with this gap</translation>
    </message>
</context>
<context>
    <name>TransformerDesign</name>
    <message>
        <source>Ra и К.П.Д. трансформатора не могут быть нулевыми.</source>
        <translation>Ra and the transformer efficiency cannot be zero.</translation>
    </message>
    <message>
        <source>Ra и К.П.Д. трансформатора не могут быть отрицательными.</source>
        <translation>Ra and the transformer efficiency cannot be negative.</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки не может быть отрицательным: исправьте поле «%1».</source>
        <translation>The load resistance cannot be negative: correct the field “%1”.</translation>
    </message>
</context>
<context>
    <name>Windings</name>
    <message>
        <source>Сначала определите параметры сердечника: «Определить параметры имеющегося сердечника», затем «Рассчитать» на экране сердечника.</source>
        <translation>Define the core first: “Define an existing core”, then “Calculate” on the core screen.</translation>
    </message>
    <message>
        <source>Сначала нажмите «Рассчитать» на экране расчёта трансформатора.</source>
        <translation>Press “Calculate” on the transformer design screen first.</translation>
    </message>
</context>
</TS>
