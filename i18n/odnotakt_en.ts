<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ChartDigitiser</name>
    <message>
        <source>Ua (ось X)</source>
        <translation>Ua (X axis)</translation>
    </message>
    <message>
        <source>Ia (ось Y)</source>
        <translation>Ia (Y axis)</translation>
    </message>
    <message>
        <source>Введите напряжение второй сетки Ug2 семейства (больше нуля).</source>
        <translation>Enter the family&apos;s screen grid voltage Ug2 (above zero).</translation>
    </message>
    <message>
        <source>Нет ни одной кривой с точками: добавьте кривую, введите её Ug1 и отметьте точки вдоль неё.</source>
        <translation>No curve has any points: add a curve, enter its Ug1 and mark points along it.</translation>
    </message>
    <message>
        <source>Точки оси %1 совпадают по этой оси: поставьте вторую точку дальше от первой, лучше у другого конца шкалы.</source>
        <translation>The two points of the %1 lie at the same place along that axis: put the second point farther from the first, best at the other end of the scale.</translation>
    </message>
    <message>
        <source>Значение на оси %1 не число.</source>
        <translation>A value on the %1 is not a number.</translation>
    </message>
    <message>
        <source>Обе точки оси %1 имеют значение %2: у двух точек шкалы значения должны различаться.</source>
        <translation>Both points of the %1 have the value %2: the two points of a scale must have different values.</translation>
    </message>
    <message>
        <source>Ось %1 не откалибрована: отметьте на ней две точки и введите их значения.</source>
        <translation>The %1 is not calibrated: mark two points on it and enter their values.</translation>
    </message>
    <message>
        <source>Введите значения обеих точек оси %1.</source>
        <translation>Enter the values of both points of the %1.</translation>
    </message>
    <message>
        <source>Кривая Ug1 = %1 V</source>
        <translation>Curve Ug1 = %1 V</translation>
    </message>
    <message>
        <source>%1: %2 точ. — отметьте на ней хотя бы %3 точки.</source>
        <translation>%1: points marked: %2; mark at least %3 on it.</translation>
    </message>
    <message>
        <source>%1: напряжение первой сетки должно быть не больше нуля.</source>
        <translation>%1: the control grid voltage must not be above zero.</translation>
    </message>
    <message>
        <source>%1: точка Ua %2 V, Ia %3 mA ниже нуля шкалы. Проверьте калибровку осей или удалите точку.</source>
        <translation>%1: the point Ua %2 V, Ia %3 mA is below the scale&apos;s zero. Check the axes&apos; calibration or delete the point.</translation>
    </message>
    <message>
        <source>Для этой модели нужно хотя бы %1 точек, отмечено %2.</source>
        <translation>This model needs at least %1 points; marked: %2.</translation>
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
    <name>FitTubeCommand</name>
    <message>
        <source>для --fit-tube нужен предел %1 больше нуля, а не «%2»</source>
        <translation>--fit-tube needs a limit %1 above zero, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--ia-unit должен быть A или mA, а не «%1»</source>
        <translation>--ia-unit must be A or mA, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не удалось открыть файл «%1»: %2</source>
        <translation>cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>файл «%1»: %2</source>
        <translation>file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--kind должен быть triode или pentode</source>
        <translation>--kind must be triode or pentode</translation>
    </message>
    <message>
        <source>для --fit-tube нужен файл лампы --out TUBE.json</source>
        <translation>--fit-tube needs a tube file: --out TUBE.json</translation>
    </message>
    <message>
        <source>файл «%1»: для пентода нужен столбец напряжения экранной сетки (ug2)</source>
        <translation>file &quot;%1&quot;: a pentode needs a screen grid voltage column (ug2)</translation>
    </message>
    <message>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: пентод, точек: %2
</source>
        <translation>%1: pentode, points: %2
</translation>
    </message>
    <message>
        <source>%1: триод, точек: %2
</source>
        <translation>%1: triode, points: %2
</translation>
    </message>
    <message>
        <source>лампа записана в %1
</source>
        <translation>tube written to %1
</translation>
    </message>
    <message>
        <source>подсхема SPICE записана в %1
</source>
        <translation>SPICE subcircuit written to %1
</translation>
    </message>
</context>
<context>
    <name>PartsLibrary</name>
    <message>
        <source>семейство сердечников</source>
        <translation>core family</translation>
    </message>
    <message>
        <source>cores.json: нет ни одного сердечника</source>
        <translation>cores.json: no core at all</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>wire.json: нет ни одного провода</source>
        <translation>wire.json: no wire at all</translation>
    </message>
    <message>
        <source>сталь</source>
        <translation>steel</translation>
    </message>
    <message>
        <source>steel.json: нет ни одной стали</source>
        <translation>steel.json: no steel at all</translation>
    </message>
    <message>
        <source>%1: не JSON: %2</source>
        <translation>%1: not JSON: %2</translation>
    </message>
    <message>
        <source>%1: не таблица «%2» версии 1</source>
        <translation>%1: not a &quot;%2&quot; table of version 1</translation>
    </message>
    <message>
        <source>%1: нужно положительное число</source>
        <translation>%1: a positive number is needed</translation>
    </message>
    <message>
        <source>%1: нет текста «%2»</source>
        <translation>%1: no text &quot;%2&quot;</translation>
    </message>
    <message>
        <source>нет файла %1</source>
        <translation>no file %1</translation>
    </message>
    <message>
        <source>сердечники %1</source>
        <translation>cores %1</translation>
    </message>
    <message>
        <source>%1: неизвестное правило</source>
        <translation>%1: unknown rule</translation>
    </message>
    <message>
        <source>%1: нет толщин набора</source>
        <translation>%1: no stack thicknesses</translation>
    </message>
    <message>
        <source>провод %1: диаметры должны расти, а с эмалью быть больше голого</source>
        <translation>wire %1: the diameters must grow, and the enamelled one must exceed the bare one</translation>
    </message>
    <message>
        <source>сталь %1</source>
        <translation>steel %1</translation>
    </message>
    <message>
        <source>в таблице сталей нет «%1»</source>
        <translation>the steel table has no &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>это не PDF</source>
        <translation>this is not a PDF</translation>
    </message>
    <message>
        <source>файл защищён паролем</source>
        <translation>the file is password-protected</translation>
    </message>
    <message>
        <source>защита файла не поддерживается</source>
        <translation>the file&apos;s protection is not supported</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>в файле нет страницы %1 (страниц: %2)</source>
        <translation>the file has no page %1 (pages: %2)</translation>
    </message>
    <message>
        <source>страница %1 пуста</source>
        <translation>page %1 is empty</translation>
    </message>
    <message>
        <source>страница %1 не отрисовывается</source>
        <translation>page %1 cannot be rendered</translation>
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
    <name>SpiceCommand</name>
    <message>
        <source>для --spice нужна лампа: --tube ID (или --fit-tube)</source>
        <translation>--spice needs a tube: --tube ID (or --fit-tube)</translation>
    </message>
    <message>
        <source>библиотека ламп повреждена: %1</source>
        <translation>the tube library is damaged: %1</translation>
    </message>
    <message>
        <source>в библиотеке нет лампы «%1»</source>
        <translation>the library has no tube &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SpiceFile</name>
    <message>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TracerFile</name>
    <message>
        <source>напряжения анода</source>
        <translation>anode voltage</translation>
    </message>
    <message>
        <source>тока анода</source>
        <translation>anode current</translation>
    </message>
    <message>
        <source>напряжения сетки</source>
        <translation>grid voltage</translation>
    </message>
    <message>
        <source>напряжения экранной сетки</source>
        <translation>screen grid voltage</translation>
    </message>
    <message>
        <source>тока экранной сетки</source>
        <translation>screen grid current</translation>
    </message>
    <message>
        <source>нужны столбцы ua, ia и ug1</source>
        <translation>the columns ua, ia and ug1 are needed</translation>
    </message>
    <message>
        <source>в файле нет точек</source>
        <translation>the file has no points</translation>
    </message>
    <message>
        <source>отрицательный ток анода</source>
        <translation>negative anode current</translation>
    </message>
    <message>
        <source>отрицательный ток экранной сетки</source>
        <translation>negative screen grid current</translation>
    </message>
    <message>
        <source>отрицательное напряжение анода</source>
        <translation>negative anode voltage</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>непонятный столбец «%1»: нужно ua=N,ia=N,ug1=N[,ug2=N,ig2=N]</source>
        <translation>unknown column &quot;%1&quot;: ua=N,ia=N,ug1=N[,ug2=N,ig2=N] is needed</translation>
    </message>
    <message>
        <source>номер столбца «%1» должен быть целым от 1</source>
        <translation>the column number in &quot;%1&quot; must be a whole number from 1</translation>
    </message>
    <message>
        <source>в заголовке файла нет столбца %1 (%2); укажите столбцы</source>
        <translation>the file&apos;s header has no %1 column (%2); give the columns</translation>
    </message>
    <message>
        <source>столбец %1 в вольтах</source>
        <translation>the %1 column is in volts</translation>
    </message>
    <message>
        <source>столбец %1 в амперах</source>
        <translation>the %1 column is in amperes</translation>
    </message>
    <message>
        <source>полей %1, а нужно %2</source>
        <translation>%1 fields, %2 needed</translation>
    </message>
    <message>
        <source>«%1» в столбце %2 не число</source>
        <translation>&quot;%1&quot; in column %2 is not a number</translation>
    </message>
    <message>
        <source>точек в файле: %1, а для подбора нужно не меньше %2</source>
        <translation>points in the file: %1; a fit needs at least %2</translation>
    </message>
</context>
<context>
    <name>TubeFile</name>
    <message>
        <source>в подгонке неверное число точек</source>
        <translation>wrong number of points in the fit</translation>
    </message>
    <message>
        <source>в подгонке неизвестная модель</source>
        <translation>unknown model in the fit</translation>
    </message>
    <message>
        <source>в подгонке отрицательный вес</source>
        <translation>negative weight in the fit</translation>
    </message>
    <message>
        <source>в подгонке нет точек</source>
        <translation>the fit has no points</translation>
    </message>
    <message>
        <source>в подгонке неизвестная величина</source>
        <translation>unknown quantity in the fit</translation>
    </message>
    <message>
        <source>в подгонке отрицательный порог тока</source>
        <translation>negative current floor in the fit</translation>
    </message>
    <message>
        <source>«fit» не объект</source>
        <translation>&quot;fit&quot; is not an object</translation>
    </message>
    <message>
        <source>подгонка не к той модели</source>
        <translation>the fit is for another model</translation>
    </message>
    <message>
        <source>ток анода: медиана ошибки %1 %, 90 % %2 %
</source>
        <translation>anode current: median error %1 %, 90 % %2 %
</translation>
    </message>
    <message>
        <source>ток экранной сетки: медиана ошибки %1 %, 90 % %2 %
</source>
        <translation>screen grid current: median error %1 %, 90 % %2 %
</translation>
    </message>
    <message>
        <source>  кривая Ug1 %1 В</source>
        <translation>  curve Ug1 %1 V</translation>
    </message>
    <message>
        <source>, Ug2 %1 В</source>
        <translation>, Ug2 %1 V</translation>
    </message>
    <message>
        <source>не прослежена точка %1: Ia %2 %</source>
        <translation>point not followed: %1: Ia %2 %</translation>
    </message>
    <message>
        <source>лампа «%1»: %2</source>
        <translation>tube &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>в подгонке нет числа «%1» нужного вида</source>
        <translation>the fit has no number &quot;%1&quot; of the right kind</translation>
    </message>
    <message>
        <source>в подгонке нет ключа «%1» нужного вида</source>
        <translation>the fit has no key &quot;%1&quot; of the right kind</translation>
    </message>
    <message>
        <source>в подгонке число «%1» вне пределов</source>
        <translation>the number &quot;%1&quot; in the fit is out of range</translation>
    </message>
    <message>
        <source>в подгонке слишком длинный список «%1»</source>
        <translation>the list &quot;%1&quot; in the fit is too long</translation>
    </message>
    <message>
        <source>элемент списка «%1» не объект</source>
        <translation>an element of the list &quot;%1&quot; is not an object</translation>
    </message>
</context>
<context>
    <name>TubeFit</name>
    <message>
        <source>Нет точек для подбора модели.</source>
        <translation>No points to fit the model to.</translation>
    </message>
    <message>
        <source>Напряжения малосигнального параметра должны быть числами.</source>
        <translation>The voltages of a small-signal figure must be numbers.</translation>
    </message>
    <message>
        <source>Все токи равны нулю: модели не к чему подстроиться.</source>
        <translation>Every current is zero: there is nothing to fit the model to.</translation>
    </message>
    <message>
        <source>Модель не удалось подстроить: ни одно начальное приближение не дало конечных токов.</source>
        <translation>The model could not be fitted: no starting guess gave finite currents.</translation>
    </message>
    <message>
        <source>Ua %1 В, Ug1 %2 В, триодное включение</source>
        <translation>Ua %1 V, Ug1 %2 V, triode connection</translation>
    </message>
    <message>
        <source>Ua %1 В, Ug1 %2 В, Ug2 %3 В</source>
        <translation>Ua %1 V, Ug1 %2 V, Ug2 %3 V</translation>
    </message>
    <message>
        <source>Ua %1 В, Ug1 %2 В</source>
        <translation>Ua %1 V, Ug1 %2 V</translation>
    </message>
    <message>
        <source>Закреплён параметр, которого у модели нет (%1).</source>
        <translation>A parameter the model does not have is fixed (%1).</translation>
    </message>
    <message>
        <source>Точек меньше, чем параметров модели (%1).</source>
        <translation>Fewer points than the model&apos;s parameters (%1).</translation>
    </message>
    <message>
        <source>Точка %1: ток или напряжение не число.</source>
        <translation>Point %1: a current or voltage is not a number.</translation>
    </message>
    <message>
        <source>Точка %1: отрицательный ток.</source>
        <translation>Point %1: negative current.</translation>
    </message>
    <message>
        <source>Точка %1: вес должен быть неотрицательным.</source>
        <translation>Point %1: the weight must not be negative.</translation>
    </message>
    <message>
        <source>Малосигнальный параметр в точке %1 должен быть положительным числом.</source>
        <translation>The small-signal figure at %1 must be a positive number.</translation>
    </message>
    <message>
        <source>Подбор модели не сошёлся за %1 шагов.</source>
        <translation>The fit did not converge in %1 steps.</translation>
    </message>
</context>
<context>
    <name>TubeLibrary</name>
    <message>
        <source>не файл лампы версии 1</source>
        <translation>not a tube file of version 1</translation>
    </message>
    <message>
        <source>нет имён</source>
        <translation>no names</translation>
    </message>
    <message>
        <source>число систем не 1 и не 2</source>
        <translation>the number of sections is neither 1 nor 2</translation>
    </message>
    <message>
        <source>пределы должны быть больше нуля</source>
        <translation>the limits must be above zero</translation>
    </message>
    <message>
        <source>нет типового режима</source>
        <translation>no typical operating point</translation>
    </message>
    <message>
        <source>лампа «%1»: %2</source>
        <translation>tube &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>нет числа «%1»</source>
        <translation>no number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нет текста «%1»</source>
        <translation>no text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестное включение «%1»</source>
        <translation>unknown connection &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не JSON: %1</source>
        <translation>not JSON: %1</translation>
    </message>
    <message>
        <source>неизвестный вид «%1»</source>
        <translation>unknown kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>модель «%1» не подходит к виду лампы</source>
        <translation>the model &quot;%1&quot; does not suit the tube&apos;s kind</translation>
    </message>
    <message>
        <source>не открыть %1</source>
        <translation>cannot open %1</translation>
    </message>
</context>
<context>
    <name>TypedPoints</name>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>вес</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>не задано.</source>
        <translation>not given.</translation>
    </message>
    <message>
        <source>не задано; пентод подбирается по точкам с напряжением экранной сетки.</source>
        <translation>not given; a pentode is fitted to points with a screen grid voltage.</translation>
    </message>
    <message>
        <source>отрицательное напряжение анода.</source>
        <translation>negative anode voltage.</translation>
    </message>
    <message>
        <source>напряжение экранной сетки должно быть больше нуля.</source>
        <translation>the screen grid voltage must be above zero.</translation>
    </message>
    <message>
        <source>отрицательный ток.</source>
        <translation>negative current.</translation>
    </message>
    <message>
        <source>должно быть больше нуля.</source>
        <translation>must be above zero.</translation>
    </message>
    <message>
        <source>не может быть отрицательным.</source>
        <translation>cannot be negative.</translation>
    </message>
    <message>
        <source>не задано, а Ig2 задан: Ig2 берётся в точке вместе с Ia.</source>
        <translation>not given while Ig2 is: Ig2 is taken at a point together with Ia.</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>«%1» — не число.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>«%1» — слишком большое число.</source>
        <translation>&quot;%1&quot; is too large a number.</translation>
    </message>
    <message>
        <source>%1: нет ни Ia, ни S, Ri или µ.</source>
        <translation>%1: neither Ia nor S, Ri or µ.</translation>
    </message>
</context>
<context>
    <name>UserTubes</name>
    <message>
        <source>файл больше 16 МиБ</source>
        <translation>the file is larger than 16 MiB</translation>
    </message>
    <message>
        <source>имя файла длиннее 40 знаков</source>
        <translation>the file name is longer than 40 characters</translation>
    </message>
    <message>
        <source>У лампы нет имени.</source>
        <translation>The tube has no name.</translation>
    </message>
    <message>
        <source>У лампы нет точек, по которым её подгоняли: её нечем подогнать заново.</source>
        <translation>The tube has no points it was fitted to: there is nothing to refit it with.</translation>
    </message>
    <message>
        <source>Лампы «%1» нет среди ваших ламп.</source>
        <translation>The tube &quot;%1&quot; is not among your tubes.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1».</source>
        <translation>Cannot create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Лампа не записана: %1.</source>
        <translation>The tube was not saved: %1.</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Cannot write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл «%1»: %2.</source>
        <translation>Cannot delete the file &quot;%1&quot;: %2.</translation>
    </message>
</context>
</TS>
