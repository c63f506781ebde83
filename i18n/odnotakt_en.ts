<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>BusyLine</name>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
</context>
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
        <source>Введите напряжение второй сетки Ug2 семейства (больше нуля).</source>
        <translation>Enter the family&apos;s screen grid voltage Ug2 (above zero).</translation>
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
        <source>Нет ни одной кривой с точками: добавьте кривую, введите её Ug1 и отметьте точки вдоль неё.</source>
        <translation>No curve has any points: add a curve, enter its Ug1 and mark points along it.</translation>
    </message>
    <message>
        <source>Для этой модели нужно хотя бы %1 точек, отмечено %2.</source>
        <translation>This model needs at least %1 points; marked: %2.</translation>
    </message>
    <message>
        <source>Кривая Iэ при Ug1 = %1 V</source>
        <translation>Ig2 curve at Ug1 = %1 V</translation>
    </message>
    <message>
        <source>%1: точка Ua %2 V, Iэ %3 mA ниже нуля шкалы. Проверьте калибровку осей или удалите точку.</source>
        <translation>%1: the point Ua %2 V, Ig2 %3 mA is below the scale&apos;s zero. Check the axes&apos; calibration or delete the point.</translation>
    </message>
    <message>
        <source>%1: ток экранной сетки снимается только с семейства пентода. Выберите «Пентод, тетрод» или удалите кривую.</source>
        <translation>%1: the screen current is read off a pentode&apos;s family only. Choose “Pentode, tetrode” or delete the curve.</translation>
    </message>
    <message>
        <source>%1: таких кривых две. Оставьте одну, удалив другую.</source>
        <translation>%1: there are two such curves. Keep one and delete the other.</translation>
    </message>
    <message>
        <source>%1: нет кривой Ia с тем же Ug1. Ток экранной сетки берётся в точках кривой анодного тока: отметьте её или удалите кривую Iэ.</source>
        <translation>%1: there is no Ia curve with the same Ug1. The screen current is taken at the anode current curve&apos;s points: mark that curve or delete the Ig2 curve.</translation>
    </message>
    <message>
        <source>%1 лежит от %2 до %3 V по Ua, а точки кривой Ia с тем же Ug1 — вне этого отрезка. Отметьте кривые на общем участке.</source>
        <translation>%1 runs from %2 to %3 V of Ua, and the points of the Ia curve with the same Ug1 lie outside that span. Mark the curves over a common stretch.</translation>
    </message>
</context>
<context>
    <name>ChartFiles</name>
    <message>
        <source>модуля PDF %1 нет рядом с программой</source>
        <translation>the PDF module %1 is not beside the program</translation>
    </message>
    <message>
        <source>модуль PDF %1 не загружается: %2</source>
        <translation>the PDF module %1 does not load: %2</translation>
    </message>
    <message>
        <source>%1 не число</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 не пара чисел</source>
        <translation>%1 is not a pair of numbers</translation>
    </message>
    <message>
        <source>%1 не объект</source>
        <translation>%1 is not an object</translation>
    </message>
    <message>
        <source>Файла «%1» нет.</source>
        <translation>There is no file “%1”.</translation>
    </message>
    <message>
        <source>PDF «%1» не открыть: %2.</source>
        <translation>The PDF “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>«%1» не читается как картинка (PNG, JPEG) или PDF: %2.</source>
        <translation>“%1” does not read as a picture (PNG, JPEG) or a PDF: %2.</translation>
    </message>
    <message>
        <source>не JSON: %1</source>
        <translation>not JSON: %1</translation>
    </message>
    <message>
        <source>не файл точек графика</source>
        <translation>not a file of chart points</translation>
    </message>
    <message>
        <source>версия %1 не поддерживается</source>
        <translation>version %1 is not supported</translation>
    </message>
    <message>
        <source>неизвестный тип лампы «%1»</source>
        <translation>unknown tube type “%1”</translation>
    </message>
    <message>
        <source>ось Ua</source>
        <translation>the Ua axis</translation>
    </message>
    <message>
        <source>ось Ia</source>
        <translation>the Ia axis</translation>
    </message>
    <message>
        <source>нет списка кривых</source>
        <translation>no list of curves</translation>
    </message>
    <message>
        <source>Ug1 кривой</source>
        <translation>a curve&apos;s Ug1</translation>
    </message>
    <message>
        <source>точка кривой</source>
        <translation>a curve&apos;s point</translation>
    </message>
    <message>
        <source>«%1» — %2 × %3 пикселей, больше %4 миллионов: такую картинку программа не берёт.</source>
        <translation>“%1” is %2 × %3 pixels, more than %4 million: the program does not take a picture that large.</translation>
    </message>
    <message>
        <source>признак кривой Iэ не true и не false</source>
        <translation>the Ig2 curve flag is neither true nor false</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Откройте картинку графика (PNG, JPEG) или страницу PDF: «Открыть…»</source>
        <translation>Open a picture of a chart (PNG, JPEG) or a PDF page: “Open…”</translation>
    </message>
    <message>
        <source>График лампы</source>
        <translation>Tube chart</translation>
    </message>
    <message>
        <source>Графики (*.png *.jpg *.jpeg *.pdf);;Все файлы (*)</source>
        <translation>Charts (*.png *.jpg *.jpeg *.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Откройте график, отметьте по две точки на каждой оси и введите их значения, затем добавьте кривые и щёлкайте точки вдоль них. Колесо или + − — масштаб, средняя кнопка или пробел с мышью — сдвиг, правый щелчок удаляет точку, Ctrl+Z — отмена.</source>
        <translation>Open a chart, mark two points on each axis and type their values, then add curves and click points along them. Wheel or + − zooms, middle button or Space with the mouse pans, right click removes a point, Ctrl+Z undoes.</translation>
    </message>
    <message>
        <source>Характеристики с графика</source>
        <translation>Curves from a chart</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Картинка графика (PNG, JPEG) или PDF (Ctrl+O)</source>
        <translation>A picture of a chart (PNG, JPEG) or a PDF (Ctrl+O)</translation>
    </message>
    <message>
        <source>Стр.</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Страница PDF</source>
        <translation>PDF page</translation>
    </message>
    <message>
        <source>Оси (линейные)</source>
        <translation>Axes (linear)</translation>
    </message>
    <message>
        <source>Щёлкните затем точку шкалы на графике</source>
        <translation>Then click the scale point on the chart</translation>
    </message>
    <message>
        <source>Значение точки %1 %2</source>
        <translation>Value of point %1 %2</translation>
    </message>
    <message>
        <source>Кривые</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Пентод, тетрод</source>
        <translation>Pentode, tetrode</translation>
    </message>
    <message>
        <source>Триод</source>
        <translation>Triode</translation>
    </message>
    <message>
        <source>Пентод в триодном включении</source>
        <translation>Triode-connected pentode</translation>
    </message>
    <message>
        <source>Лампа</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Ug2 семейства, V</source>
        <translation>Ug2 of the family, V</translation>
    </message>
    <message>
        <source>Ug1 новой кривой, V</source>
        <translation>Ug1 of the new curve, V</translation>
    </message>
    <message>
        <source>напр. −5</source>
        <translation>e.g. −5</translation>
    </message>
    <message>
        <source>Ug1 новой, V</source>
        <translation>New Ug1, V</translation>
    </message>
    <message>
        <source>Добавить кривую</source>
        <translation>Add curve</translation>
    </message>
    <message>
        <source>Новая кривая с Ug1 из поля (Enter в поле); Ug1 готовой кривой — двойной щелчок в списке</source>
        <translation>A new curve with the Ug1 in the field (Enter in the field); a curve&apos;s Ug1: double-click it in the list</translation>
    </message>
    <message>
        <source>Удалить кривую</source>
        <translation>Remove curve</translation>
    </message>
    <message>
        <source>Притягивать к линии</source>
        <translation>Snap to line</translation>
    </message>
    <message>
        <source>Подобрать модель</source>
        <translation>Fit model</translation>
    </message>
    <message>
        <source>Сохранить в мои лампы…</source>
        <translation>Save to my tubes…</translation>
    </message>
    <message>
        <source>Отчёт подбора</source>
        <translation>Fit report</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>нет картинки</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>%1, страница %2 из %3</source>
        <translation>%1, page %2 of %3</translation>
    </message>
    <message>
        <source>Сохранённые точки не прочитаны: %1</source>
        <translation>The kept points were not read: %1</translation>
    </message>
    <message>
        <source>Точки этого графика восстановлены.</source>
        <translation>The points of this chart are back.</translation>
    </message>
    <message>
        <source>Сохранённые точки «%1» не прочитаны: %2</source>
        <translation>The kept points “%1” were not read: %2</translation>
    </message>
    <message>
        <source>Нажмите «Точка 1 Ua» и щёлкните на графике точку шкалы Ua, введите её значение; так же для остальных трёх точек.</source>
        <translation>Press “Point 1 Ua” and click a point of the Ua scale on the chart, type its value; the same for the other three points.</translation>
    </message>
    <message>
        <source>Введите значение точки %1 и нажмите Enter.</source>
        <translation>Type the value of point %1 and press Enter.</translation>
    </message>
    <message>
        <source>Сначала добавьте кривую: введите её Ug1 и нажмите «Добавить кривую».</source>
        <translation>First add a curve: type its Ug1 and press “Add curve”.</translation>
    </message>
    <message>
        <source>Проведено точек: %1. Ctrl+Z — убрать их.</source>
        <translation>Points traced: %1. Ctrl+Z removes them.</translation>
    </message>
    <message>
        <source>Отменять нечего.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>Сначала откройте картинку графика.</source>
        <translation>First open a picture of a chart.</translation>
    </message>
    <message>
        <source>Щёлкните на графике точку шкалы %1 с известным значением.</source>
        <translation>Click a point of the %1 scale with a known value on the chart.</translation>
    </message>
    <message>
        <source>«%1» не число: введите значение точки %2.</source>
        <translation>“%1” is not a number: type the value of point %2.</translation>
    </message>
    <message>
        <source>Введите в поле Ug1 напряжение первой сетки новой кривой, например −5.</source>
        <translation>Type the control grid voltage of the new curve in the Ug1 field, e.g. −5.</translation>
    </message>
    <message>
        <source>Ug1 = %1 V: напряжение первой сетки должно быть не больше нуля.</source>
        <translation>Ug1 = %1 V: the control grid voltage must not be above zero.</translation>
    </message>
    <message>
        <source>Ug1 кривой</source>
        <translation>Curve&apos;s Ug1</translation>
    </message>
    <message>
        <source>Напряжение первой сетки этой кривой, V:</source>
        <translation>Control grid voltage of this curve, V:</translation>
    </message>
    <message>
        <source>Ug2 = %1 V: напряжение второй сетки должно быть больше нуля.</source>
        <translation>Ug2 = %1 V: the screen grid voltage must be above zero.</translation>
    </message>
    <message>
        <source>Модель не подобрана: %1</source>
        <translation>The model was not fitted: %1</translation>
    </message>
    <message>
        <source>Модель подобрана; её кривые — малиновые линии поверх графика.</source>
        <translation>Model fitted; its curves are the magenta lines over the chart.</translation>
    </message>
    <message>
        <source>Ошибка Ia: медиана %1 %, 90 % точек в пределах %2 % (%3 точек)</source>
        <translation>Ia error: median %1 %, 90 % of the points within %2 % (points: %3)</translation>
    </message>
    <message>
        <source>  %1: медиана %2 %, 90 %: %3 % (%4)</source>
        <translation>  %1: median %2 %, 90 %: %3 % (%4)</translation>
    </message>
    <message>
        <source>Точки, за которыми модель не идёт:</source>
        <translation>Points the model does not follow:</translation>
    </message>
    <message>
        <source>график %1, стр. %2</source>
        <translation>chart %1, page %2</translation>
    </message>
    <message>
        <source>график %1</source>
        <translation>chart %1</translation>
    </message>
    <message>
        <source>Точка %1 %2</source>
        <translation>Point %1 %2</translation>
    </message>
    <message>
        <source>Оси откалиброваны.</source>
        <translation>Axes calibrated.</translation>
    </message>
    <message>
        <source>Ug1 = %1 V — %2 точ.</source>
        <translation>Ug1 = %1 V — points: %2</translation>
    </message>
    <message>
        <source>Подобранная модель — в ваши лампы</source>
        <translation>The fitted model into your tubes</translation>
    </message>
    <message>
        <source>Сначала подберите модель</source>
        <translation>Fit the model first</translation>
    </message>
    <message>
        <source>Точки не сохраняются. %1</source>
        <translation>The points are not kept. %1</translation>
    </message>
    <message>
        <source>Точка встаёт на середину тёмной линии рядом со щелчком; Shift+щелчок ведёт линию в обе стороны до рамки графика</source>
        <translation>A point goes to the middle of the dark line near the click; Shift+click traces the line both ways up to the chart&apos;s frame</translation>
    </message>
    <message>
        <source>Точка вне рамки графика: линия ведётся только внутри откалиброванных осей.</source>
        <translation>The point is outside the chart&apos;s frame: a line is traced only inside the calibrated axes.</translation>
    </message>
    <message>
        <source>Под точкой нет тёмной линии, которую можно провести.</source>
        <translation>There is no dark line under the point to trace.</translation>
    </message>
    <message>
        <source>Новых точек нет: эта линия уже отмечена.</source>
        <translation>No new points: this line is marked already.</translation>
    </message>
    <message>
        <source>Проведено точек: %1, до краёв картинки: откалибруйте оси, и линия остановится у рамки графика. Ctrl+Z — убрать их.</source>
        <translation>Points traced: %1, up to the picture&apos;s edges: calibrate the axes and the trace stops at the chart&apos;s frame. Ctrl+Z removes them.</translation>
    </message>
    <message>
        <source>Щёлкайте точки вдоль кривой Ug1 = %1 V (Shift+щелчок ведёт линию в обе стороны).</source>
        <translation>Click points along the curve Ug1 = %1 V (Shift+click traces the line both ways).</translation>
    </message>
    <message>
        <source>Подбираю модель по %1 точкам…</source>
        <translation>Fitting the model to %1 points…</translation>
    </message>
    <message>
        <source>Точки менялись, пока модель подбиралась: её подбор отброшен. Нажмите «Подобрать модель» ещё раз.</source>
        <translation>The points changed while the model was being fitted: that fit was dropped. Press “Fit model” again.</translation>
    </message>
    <message>
        <source>Iэ</source>
        <translation>Ig2</translation>
    </message>
    <message>
        <source>Новая кривая — ток экранной сетки Iэ</source>
        <translation>New curve is a screen current Ig2 curve</translation>
    </message>
    <message>
        <source>Новая кривая — ток экранной сетки Iэ (на графиках обычно штриховая) по той же оси тока; только для пентода. Iэ берётся в точках кривой Ia с тем же Ug1</source>
        <translation>The new curve is the screen current Ig2 (usually dashed on charts), on the same current axis; a pentode&apos;s only. Ig2 is taken at the points of the Ia curve with the same Ug1</translation>
    </message>
    <message>
        <source>Изменить Ug1…</source>
        <translation>Change Ug1…</translation>
    </message>
    <message>
        <source>Кривая Iэ (ток экранной сетки)</source>
        <translation>Ig2 curve (screen current)</translation>
    </message>
    <message>
        <source>Щёлкайте точки вдоль кривой тока экранной сетки Iэ при Ug1 = %1 V (Shift+щелчок ведёт линию в обе стороны).</source>
        <translation>Click points along the screen current curve Ig2 at Ug1 = %1 V (Shift+click traces the line both ways).</translation>
    </message>
    <message>
        <source>Модель подобрана; её кривые — малиновые линии поверх графика, кривые Iэ — штриховые.</source>
        <translation>Model fitted; its curves are the magenta lines over the chart, the Ig2 curves dashed.</translation>
    </message>
    <message>
        <source>Ошибка Iэ: медиана %1 %, 90 % точек в пределах %2 % (%3 точек)</source>
        <translation>Ig2 error: median %1 %, 90 % of the points within %2 % (points: %3)</translation>
    </message>
    <message>
        <source>  %1, Iэ: медиана %2 %, 90 %: %3 % (%4)</source>
        <translation>  %1, Ig2: median %2 %, 90 %: %3 % (%4)</translation>
    </message>
    <message>
        <source>Iэ, Ug1 = %1 V — %2 точ.</source>
        <translation>Ig2, Ug1 = %1 V — points: %2</translation>
    </message>
    <message>
        <source>Отменено; график, точки и модель остались как были.</source>
        <translation>Cancelled; the chart, the points and the model are as they were.</translation>
    </message>
    <message>
        <source>Читаю «%1»…</source>
        <translation>Reading “%1”…</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Проверка трансформатора</source>
        <translation>Transformer check</translation>
    </message>
    <message>
        <source>&amp;Сталь</source>
        <translation>&amp;Steel</translation>
    </message>
    <message>
        <source>Сталь</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>&amp;Насыщение стали (Гс)</source>
        <translation>Steel s&amp;aturation (G)</translation>
    </message>
    <message>
        <source>Провод: эмалированный медный, класс 1 по IEC 60317-0-1. Сталь: проницаемость по аппроксимации Рошке с параметрами листов из Modelica Standard Library (BSD). Зазор — суммарный немагнитный путь; прокладка между Ш и I — его половина. F1 — что значит каждая строка.</source>
        <translation>Wire: enamelled copper, grade 1 to IEC 60317-0-1. Steel: permeability from Roschke&apos;s approximation with the sheet parameters of the Modelica Standard Library (BSD). The gap is the total non-magnetic path; the spacer between E and I is half of it. F1 tells what each row means.</translation>
    </message>
    <message>
        <source>Таблица проводов или сталей повреждена: %1</source>
        <translation>The wire or steel table is damaged: %1</translation>
    </message>
    <message>
        <source>Проверка невозможна. %1</source>
        <translation>The check is not possible. %1</translation>
    </message>
    <message>
        <source>Красным — то, что выходит за допустимое: см. F1.</source>
        <translation>In red: what is beyond the acceptable; see F1.</translation>
    </message>
    <message>
        <source>Всё в допустимых пределах.</source>
        <translation>Everything is within acceptable limits.</translation>
    </message>
    <message>
        <source>&amp;Трансформатор</source>
        <translation>&amp;Transformer</translation>
    </message>
    <message>
        <source>&amp;Проверка</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Индукция и зазор</source>
        <translation>Flux density and air gap</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>не удалось открыть файл «%1»: %2</source>
        <translation>cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>Однотакт: расчёт однотактного лампового выходного каскада и выходного трансформатора.</source>
        <translation>Odnotakt: design of a single-ended vacuum-tube output stage and its output transformer.</translation>
    </message>
    <message>
        <source>Записать отчёт о расчёте FILE в OUT.pdf и выйти, без окна.</source>
        <translation>Write the report of the design FILE to OUT.pdf and quit, without a window.</translation>
    </message>
    <message>
        <source>Подобрать модель лампы к файлу характериографа TRACER и записать её в --out, без окна.</source>
        <translation>Fit a tube model to the curve tracer file TRACER and write it to --out, without a window.</translation>
    </message>
    <message>
        <source>Вид лампы для --fit-tube: triode или pentode.</source>
        <translation>Tube kind for --fit-tube: triode or pentode.</translation>
    </message>
    <message>
        <source>Файл лампы в формате библиотеки для --fit-tube.</source>
        <translation>Tube file in the library&apos;s format for --fit-tube.</translation>
    </message>
    <message>
        <source>Имя лампы в её файле (по умолчанию имя файла --out).</source>
        <translation>Tube name in its file (by default the name of the --out file).</translation>
    </message>
    <message>
        <source>Столбцы файла характериографа, считая с 1 (без него их называет заголовок).</source>
        <translation>Columns of the curve tracer file, counted from 1 (without it the header names them).</translation>
    </message>
    <message>
        <source>Единица токов в файле характериографа.</source>
        <translation>Unit of the currents in the curve tracer file.</translation>
    </message>
    <message>
        <source>Наибольшая мощность на аноде для файла лампы, Вт.</source>
        <translation>Maximum anode dissipation for the tube file, W.</translation>
    </message>
    <message>
        <source>Наибольшее напряжение анода для файла лампы, В.</source>
        <translation>Maximum anode voltage for the tube file, V.</translation>
    </message>
    <message>
        <source>Наибольшая мощность на экранной сетке пентода, Вт.</source>
        <translation>Maximum screen grid dissipation of a pentode, W.</translation>
    </message>
    <message>
        <source>Записать модель лампы подсхемой SPICE в FILE, без окна: подобранной по --fit-tube (вместе с --out) или лампы библиотеки --tube.</source>
        <translation>Write a tube model as a SPICE subcircuit to FILE, without a window: the one fitted by --fit-tube (with --out) or the library tube --tube.</translation>
    </message>
    <message>
        <source>Лампа библиотеки для --spice: её id или название, например el84 или 6П14П.</source>
        <translation>Library tube for --spice: its id or name, such as el84 or 6П14П.</translation>
    </message>
    <message>
        <source>Файл расчёта (.odnotakt), открываемый при запуске.</source>
        <translation>Design file (.odnotakt) to open at start.</translation>
    </message>
    <message>
        <source>можно открыть только один файл FILE</source>
        <translation>only one FILE can be opened</translation>
    </message>
    <message>
        <source>для --fit-tube файл расчёта FILE не нужен</source>
        <translation>--fit-tube takes no design FILE</translation>
    </message>
    <message>
        <source>--tube не нужен с --fit-tube: --spice пишет подобранную лампу</source>
        <translation>--tube is not used with --fit-tube: --spice writes the fitted tube</translation>
    </message>
    <message>
        <source>--tube нужен только с --spice FILE</source>
        <translation>--tube is used only with --spice FILE</translation>
    </message>
    <message>
        <source>для --spice файл расчёта FILE не нужен</source>
        <translation>--spice takes no design FILE</translation>
    </message>
    <message>
        <source>для --report нужен файл расчёта FILE</source>
        <translation>--report needs a design FILE</translation>
    </message>
    <message>
        <source>Отношение Ig2/Ia пентода в типовой точке из справочника, когда в файле характериографа нет тока экранной сетки.</source>
        <translation>A pentode&apos;s Ig2/Ia at the typical point from its data sheet, where the tracer file has no screen current.</translation>
    </message>
</context>
<context>
    <name>CoreWindow</name>
    <message>
        <source>броневой</source>
        <translation>shell-type core</translation>
    </message>
    <message>
        <source>стержневой</source>
        <translation>core-type core</translation>
    </message>
    <message>
        <source>Таблица сердечников повреждена: %1</source>
        <translation>The core table is damaged: %1</translation>
    </message>
    <message>
        <source>Сердечник из таблицы</source>
        <translation>Core from the table</translation>
    </message>
    <message>
        <source>Сердечники</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Источник размеров</source>
        <translation>Source of the dimensions</translation>
    </message>
    <message>
        <source>&amp;Записать в экран сердечника</source>
        <translation>&amp;Write to the core screen</translation>
    </message>
    <message>
        <source>%1 — y1 %2, y2 %3, y3 %4, h %5, b %6 мм; Vc %7 cm3</source>
        <translation>%1 — y1 %2, y2 %3, y3 %4, h %5, b %6 mm; Vc %7 cm3</translation>
    </message>
    <message>
        <source>Стандартные сердечники для экрана «%1». Выберите строку и нажмите «Записать» (или Enter): размеры y1, y2, y3, h и b встанут в его поля, толщина каркаса останется вашей.</source>
        <translation>Standard cores for the “%1” screen. Choose a row and press “Write” (or Enter): the dimensions y1, y2, y3, h and b go into its fields; the bobbin thickness stays yours.</translation>
    </message>
    <message>
        <source>Требуемый объём сердечника Vc ещё не рассчитан: сначала нажмите «Рассчитать».</source>
        <translation>The required core volume Vc has not been calculated yet: press “Calculate” first.</translation>
    </message>
    <message>
        <source>В таблице нет сердечника объёмом от Vc = %1 cm3: самый большой, %2, — %3 cm3. Уменьшите Vc (больше Bm или меньше L) или введите размеры своего сердечника.</source>
        <translation>The table has no core with a volume of Vc = %1 cm3 or more: the largest, %2, has %3 cm3. Reduce Vc (higher Bm or lower L) or enter the dimensions of your own core.</translation>
    </message>
    <message>
        <source>Сердечники объёмом не меньше Vc = %1 cm3, от меньшего к большему. Выбранный запишется в экран сердечника своего вида.</source>
        <translation>Cores with a volume of at least Vc = %1 cm3, smallest first. The one chosen is written into the core screen of its kind.</translation>
    </message>
    <message>
        <source>Сначала выберите сердечник в списке.</source>
        <translation>Choose a core in the list first.</translation>
    </message>
    <message>
        <source>%1 записан в экран «%2»: нажмите там «Рассчитать».</source>
        <translation>%1 written to the “%2” screen: press “Calculate” there.</translation>
    </message>
    <message>
        <source>Се&amp;рдечник</source>
        <translation>&amp;Core</translation>
    </message>
    <message>
        <source>&amp;Выбрать из таблицы…</source>
        <translation>&amp;Choose from the table…</translation>
    </message>
    <message>
        <source>&amp;Подобрать…</source>
        <translation>&amp;Suggest…</translation>
    </message>
    <message>
        <source>&amp;Сохранить сердечник…</source>
        <translation>&amp;Save core…</translation>
    </message>
    <message>
        <source>Сохранить размеры, введённые на экране сердечника, в ваши сердечники</source>
        <translation>Save the dimensions typed on the core screen into your cores</translation>
    </message>
    <message>
        <source>П&amp;ереименовать…</source>
        <translation>R&amp;ename…</translation>
    </message>
    <message>
        <source>Размеры из &amp;экрана</source>
        <translation>Dimensions from the scree&amp;n</translation>
    </message>
    <message>
        <source>Записать в выбранный ваш сердечник размеры, введённые на экране его вида</source>
        <translation>Write the dimensions typed on the screen of its kind into the chosen core of yours</translation>
    </message>
    <message>
        <source>&amp;Удалить…</source>
        <translation>&amp;Delete…</translation>
    </message>
    <message>
        <source>Не прочитаны файлы ваших сердечников в %1:
%2</source>
        <translation>Files of your cores in %1 that could not be read:
%2</translation>
    </message>
    <message>
        <source> (мой)</source>
        <translation> (mine)</translation>
    </message>
    <message>
        <source>В таблице нет стандартных сердечников вида «%1». Введите размеры имеющегося сердечника сами; «Сердечник» → «Сохранить в мои…» сохранит их в ваши сердечники.</source>
        <translation>The table has no standard cores of the kind &apos;%1&apos;. Type the dimensions of the core you have; Core → Save to mine… keeps them among your cores.</translation>
    </message>
    <message>
        <source>Ваш сердечник, файл %1/%2.json</source>
        <translation>Your core, file %1/%2.json</translation>
    </message>
    <message>
        <source>Размер %1 на экране «%2» должен быть положительным числом: сердечник не сохранён.</source>
        <translation>The dimension %1 on the &apos;%2&apos; screen must be a positive number: the core was not saved.</translation>
    </message>
    <message>
        <source>Сохранить сердечник</source>
        <translation>Save core</translation>
    </message>
    <message>
        <source>Имя сердечника (экран «%1»):</source>
        <translation>Name of the core (&apos;%1&apos; screen):</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сердечник «%1» сохранён в ваши.</source>
        <translation>The core &apos;%1&apos; is saved among yours.</translation>
    </message>
    <message>
        <source>Переименовать сердечник</source>
        <translation>Rename core</translation>
    </message>
    <message>
        <source>Новое имя сердечника:</source>
        <translation>New name of the core:</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>В сердечник «%1» записаны размеры с экрана «%2».</source>
        <translation>The core &apos;%1&apos; now has the dimensions of the &apos;%2&apos; screen.</translation>
    </message>
    <message>
        <source>Удалить сердечник «%1» из ваших? Файл %2.json будет удалён.</source>
        <translation>Delete the core &apos;%1&apos; from yours? The file %2.json will be deleted.</translation>
    </message>
    <message>
        <source>&amp;Сохранить в мои…</source>
        <translation>&amp;Save to mine…</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>Расчёты Однотакт (*.odnotakt);;Все файлы (*)</source>
        <translation>Odnotakt designs (*.odnotakt);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Новый расчёт</source>
        <translation>&amp;New Design</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Отчёт PDF…</source>
        <translation>PDF &amp;Report…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Расчёт сделан с лампой «%1», которой нет среди ваших ламп. Её модель сохранена в файле расчёта. Добавить лампу в ваши лампы?</source>
        <translation>The design uses the tube “%1”, which is not among your tubes. Its model is kept in the design file. Add the tube to your tubes?</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Не добавлять</source>
        <translation>Don&apos;t Add</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2.</source>
        <translation>Cannot open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Cannot save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Сохранить расчёт</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>расчёт</source>
        <translation>design</translation>
    </message>
    <message>
        <source>Расчёт «%1» изменён. Сохранить изменения?</source>
        <translation>The design “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отчёт PDF</source>
        <translation>PDF Report</translation>
    </message>
    <message>
        <source>Отчёт записан в файл «%1».</source>
        <translation>The report was written to the file “%1”.</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Открыть расчёт</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>в библиотеке нет лампы «%1»</source>
        <translation>the library has no tube “%1”</translation>
    </message>
    <message>
        <source>в таблице сталей нет «%1»</source>
        <translation>the steel table has no “%1”</translation>
    </message>
</context>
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
    <message>
        <source>в «build.%1»</source>
        <translation>in “build.%1”</translation>
    </message>
    <message>
        <source>в описании намотки</source>
        <translation>in the winding build</translation>
    </message>
    <message>
        <source>неверный порядок секций намотки</source>
        <translation>the order of the winding sections is wrong</translation>
    </message>
    <message>
        <source>слоёв у намотки больше, чем секций</source>
        <translation>the winding build has more layer counts than sections</translation>
    </message>
    <message>
        <source>неверное число слоёв в описании намотки</source>
        <translation>a wrong number of layers in the winding build</translation>
    </message>
    <message>
        <source>ключ «build» неверного типа</source>
        <translation>the key “build” is of the wrong type</translation>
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
    <message>
        <source>исчезновение порядка</source>
        <translation>underflow</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>Файл «%1» не записан: %2; прежний файл не изменён.</source>
        <translation>File “%1” was not written: %2; the previous file is unchanged.</translation>
    </message>
    <message>
        <source>Файл «%1» не записан: %2; файл не создан.</source>
        <translation>File “%1” was not written: %2; no file was made.</translation>
    </message>
    <message>
        <source>диск заполнен</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>папка только для чтения</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>нет права записи в эту папку</source>
        <translation>no permission to write in this folder</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>an input/output error on the disk</translation>
    </message>
    <message>
        <source>ошибка записи (%1)</source>
        <translation>a write error (%1)</translation>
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
    <message>
        <source>--screen-ratio нужен только пентоду без столбца тока экранной сетки (ig2)</source>
        <translation>--screen-ratio is only for a pentode whose file has no screen-current (ig2) column</translation>
    </message>
    <message>
        <source>напряжение сетки в файле плавает: точки собраны в кривые по ступеням, каждая названа медианой своих Ug1
</source>
        <translation>the file&apos;s grid voltage drifts: the points were grouped into curves by its steps, each named by the median of its Ug1
</translation>
    </message>
</context>
<context>
    <name>GapStory</name>
    <message>
        <source>Bm %1 Гс на экране трансформатора — индукция, выбранная по мощности %2 Вт. По ней экран обмоток рассчитал w1 = %3 для частоты FnM %4 Гц (на ней реактивное сопротивление L1 равно Rэкв) и для напряжения Um без падения на r1.</source>
        <translation>Bm %1 G on the transformer screen is the flux density chosen for the power of %2 W. From it the winding screen computed w1 = %3 turns for the frequency FnM %4 Hz (where the reactance of L1 equals Req) and for the voltage Um less the drop across r1.</translation>
    </message>
    <message>
        <source>Проверка считает переменную индукцию по закону Фарадея для амплитуды Um %1 В на нижней частоте Fn %2 Гц: с теми же витками это %3 Гс, то есть Bm × FnM / Fn × Ra / (Ra − r1).</source>
        <translation>The check computes the AC flux density by Faraday&apos;s law for the amplitude Um %1 V at the lowest frequency Fn %2 Hz: with the same turns that is %3 G, that is Bm × FnM / Fn × Ra / (Ra − r1).</translation>
    </message>
    <message>
        <source>Зазор %1 мм на экране обмоток дан правилом зазор = 8·10⁻⁷ × Ia0 × w1 мм: при нём ток покоя один держал бы в воздухе около %2 Гс, а путь в стали правило не учитывает. Места для переменной индукции до насыщения %3 Гс оно не оставляет.</source>
        <translation>The air gap of %1 mm on the winding screen comes from the rule gap = 8·10⁻⁷ × Ia0 × w1 mm: with it the standing current alone would hold about %2 G in the air, and the rule leaves out the path in the steel. It leaves no room for the AC flux below the saturation of %3 G.</translation>
    </message>
    <message>
        <source>Проверка решает ту же магнитную цепь по кривой намагничивания стали %1: при этом зазоре ток покоя даёт %2 Гс, вместе с переменной %3 Гс — выше насыщения. У насыщения сталь теряет проницаемость, и L1 падает до %4 Гн при нужных %5 Гн (L экрана трансформатора).</source>
        <translation>The check solves the same magnetic circuit with the magnetisation curve of the steel %1: with this gap the standing current gives %2 G, with the AC flux %3 G, above saturation. Near saturation the steel loses its permeability, and L1 falls to %4 H against the %5 H needed (L of the transformer screen).</translation>
    </message>
    <message>
        <source>Проверка решает ту же магнитную цепь по кривой намагничивания стали %1: при этом зазоре ток покоя даёт %2 Гс, вместе с переменной %3 Гс — не выше насыщения; L1 с ним %4 Гн при нужных %5 Гн (L экрана трансформатора).</source>
        <translation>The check solves the same magnetic circuit with the magnetisation curve of the steel %1: with this gap the standing current gives %2 G, with the AC flux %3 G, not above saturation; L1 with it is %4 H against the %5 H needed (L of the transformer screen).</translation>
    </message>
    <message>
        <source>Зазора без насыщения нет: одна переменная индукция %1 Гс выше насыщения %2 Гс. Нужно больше витков или сердечник больше.</source>
        <translation>No air gap avoids saturation: the AC flux density alone, %1 G, is above the saturation of %2 G. More turns or a larger core are needed.</translation>
    </message>
    <message>
        <source>Проверка рекомендует зазор %1 мм (прокладка %2 мм — его половина): из зазоров, при которых сумма не выше насыщения, он даёт наибольшую L1 — %3 Гн при B сумма %4 Гс (от тока покоя %5 Гс). При более узком зазоре сталь теряет в проницаемости больше, чем выигрывает воздух.</source>
        <translation>The check recommends an air gap of %1 mm (a spacer of %2 mm, half of it): of the gaps that keep the sum below saturation it gives the largest L1, %3 H, with B total %4 G (%5 G of it from the standing current). With a narrower gap the steel loses more permeability than the air gains.</translation>
    </message>
    <message>
        <source>Этого меньше нужных %1 Гн: нужно больше витков или сердечник больше.</source>
        <translation>That is less than the %1 H needed: more turns or a larger core are needed.</translation>
    </message>
    <message>
        <source>Bm %1 Гс на экране обмоток — контрольная величина этого экрана, а не индукция в стали: её коэффициент %4·10⁷ вместо %5·10⁷ формулы витков даёт Bm × %6 × Ra / (Ra − r1) = %2 × %6 × %3.</source>
        <translation>Bm %1 G on the winding screen is that screen&apos;s own control figure, not the flux density in the steel: its factor %4·10⁷ instead of the turns formula&apos;s %5·10⁷ gives Bm × %6 × Ra / (Ra − r1) = %2 × %6 × %3.</translation>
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
    <name>LivePictures</name>
    <message>
        <source>Uэ = %1 V</source>
        <translation>Ug2 = %1 V</translation>
    </message>
    <message>
        <source>триодное включение</source>
        <translation>triode-connected</translation>
    </message>
    <message>
        <source>триод</source>
        <translation>triode</translation>
    </message>
    <message>
        <source>Нечего рисовать: у осей графика нет диапазона.</source>
        <translation>Nothing to draw: the chart&apos;s axes have no range.</translation>
    </message>
    <message>
        <source>Iэ (mA)</source>
        <translation>Ig2 (mA)</translation>
    </message>
    <message>
        <source>Pa+Pэ = %1 W</source>
        <translation>Pa+Pg2 = %1 W</translation>
    </message>
    <message>
        <source>Iэmax</source>
        <translation>Ig2max</translation>
    </message>
    <message>
        <source>Iэ0</source>
        <translation>Ig2,0</translation>
    </message>
    <message>
        <source>Iэmin</source>
        <translation>Ig2min</translation>
    </message>
    <message>
        <source>лампы %1 (%2)</source>
        <translation>of the %1 (%2)</translation>
    </message>
    <message>
        <source>смещение Uc0 = %1 V</source>
        <translation>bias Uc0 = %1 V</translation>
    </message>
    <message>
        <source>Анодные характеристики %1; %2</source>
        <translation>Anode curves %1; %2</translation>
    </message>
    <message>
        <source>%1; линия нагрузки не показана: отсчёты не заданы</source>
        <translation>%1; no load line shown: its readings are not given</translation>
    </message>
    <message>
        <source>%1; рабочая точка B: Ua0 = %2 V, Ia0 = %3 mA; линия нагрузки Ra = %4 Ом от A (Uamin = %5 V, Iamax = %6 mA) до C (Uamax = %7 V, Iamin = %8 mA); I1 = %9 mA, I2 = %10 mA</source>
        <translation>%1; operating point B: Ua0 = %2 V, Ia0 = %3 mA; load line Ra = %4 Ω from A (Uamin = %5 V, Iamax = %6 mA) to C (Uamax = %7 V, Iamin = %8 mA); I1 = %9 mA, I2 = %10 mA</translation>
    </message>
    <message>
        <source>Ток экранной сетки %1; отмечены Iэmax = %2 mA, Iэ0 = %3 mA, Iэmin = %4 mA</source>
        <translation>Screen grid current %1; marked Ig2max = %2 mA, Ig2,0 = %3 mA, Ig2min = %4 mA</translation>
    </message>
    <message>
        <source>Анодные характеристики %1; %2; рабочая точка B: Ua0 = %3 V, Ia0 = %4 mA; точки U1 = %5 V, I1 = %6 mA и U2 = %7 V, I2 = %8 mA</source>
        <translation>Anode curves %1; %2; operating point B: Ua0 = %3 V, Ia0 = %4 mA; points U1 = %5 V, I1 = %6 mA and U2 = %7 V, I2 = %8 mA</translation>
    </message>
    <message>
        <source>Анодные характеристики %1; %2; рабочая точка B: Ua0 = %3 V, Ia0 = %4 mA; токи I1 = %5 mA, I2 = %6 mA при Ua0, напряжения U1 = %7 V, U2 = %8 V при Ia0</source>
        <translation>Anode curves %1; %2; operating point B: Ua0 = %3 V, Ia0 = %4 mA; currents I1 = %5 mA, I2 = %6 mA at Ua0, voltages U1 = %7 V, U2 = %8 V at Ia0</translation>
    </message>
    <message>
        <source>ток экранной сетки: нет данных</source>
        <translation>screen current: no data</translation>
    </message>
    <message>
        <source>Ток экранной сетки %1: нет данных, лампа подогнана без точек Iэ</source>
        <translation>Screen current of the %1: no data, the tube was fitted without Ig2 points</translation>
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
    <name>Numbers</name>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
</context>
<context>
    <name>PartsLibrary</name>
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
        <source>семейство сердечников</source>
        <translation>core family</translation>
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
        <source>cores.json: нет ни одного сердечника</source>
        <translation>cores.json: no core at all</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>провод %1: диаметры должны расти, а с эмалью быть больше голого</source>
        <translation>wire %1: the diameters must grow, and the enamelled one must exceed the bare one</translation>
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
        <source>сталь %1</source>
        <translation>steel %1</translation>
    </message>
    <message>
        <source>steel.json: нет ни одной стали</source>
        <translation>steel.json: no steel at all</translation>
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
    <message>
        <source>страница %1 при %2 dpi — %3 × %4 пикселей, больше %5 миллионов: такую страницу программа не рисует</source>
        <translation>page %1 at %2 dpi is %3 × %4 pixels, more than %5 million: the program does not draw a page that large</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Uэ = 275 V</source>
        <translation>Ug2 = 275 V</translation>
    </message>
    <message>
        <source>триодное включение</source>
        <translation>triode-connected</translation>
    </message>
    <message>
        <source>Rэа = 100 Ом</source>
        <translation>Rg2a = 100 Ω</translation>
    </message>
    <message>
        <source>Iэ (mA)</source>
        <translation>Ig2 (mA)</translation>
    </message>
    <message>
        <source>Iэmax</source>
        <translation>Ig2max</translation>
    </message>
    <message>
        <source>Iэ0</source>
        <translation>Ig2,0</translation>
    </message>
    <message>
        <source>Iэmin</source>
        <translation>Ig2min</translation>
    </message>
    <message>
        <source>Pa+Pэ = 16,2 W</source>
        <translation>Pa+Pg2 = 16.2 W</translation>
    </message>
    <message>
        <source>Герб</source>
        <translation>Coat of arms</translation>
    </message>
    <message>
        <source>Герб: земной шар с серпом и молотом под красной звездой, в венке из колосьев</source>
        <translation>Coat of arms: the globe with a hammer and sickle under a red star, in a wreath of wheat ears</translation>
    </message>
    <message>
        <source>Радиолампы</source>
        <translation>Vacuum tubes</translation>
    </message>
    <message>
        <source>Ряд радиоламп разных размеров с разными цоколями</source>
        <translation>A row of vacuum tubes of different sizes with different bases</translation>
    </message>
    <message>
        <source>Анодные характеристики пентода</source>
        <translation>Pentode anode curves</translation>
    </message>
    <message>
        <source>Анодные характеристики пентода с линией нагрузки; отмечены токи Iamax, I1, Ia0, I2, Iamin и напряжения Uamin, Ua0, Uamax</source>
        <translation>Pentode anode curves with a load line; marked are the currents Iamax, I1, Ia0, I2, Iamin and the voltages Uamin, Ua0, Uamax</translation>
    </message>
    <message>
        <source>Характеристики тока экранной сетки</source>
        <translation>Screen grid current curves</translation>
    </message>
    <message>
        <source>Ток экранной сетки в зависимости от анодного напряжения; отмечены токи Iэmax, Iэ0, Iэmin при напряжениях Uamin, Ua0, Uamax</source>
        <translation>Screen grid current against anode voltage; marked are the currents Ig2max, Ig2,0, Ig2min at the voltages Uamin, Ua0, Uamax</translation>
    </message>
    <message>
        <source>Анодные характеристики пентода; на характеристике рабочей точки отмечены две точки: U1, I1 и U2, I2</source>
        <translation>Pentode anode curves; two points are marked on the curve through the operating point: U1, I1 and U2, I2</translation>
    </message>
    <message>
        <source>Анодные характеристики триода</source>
        <translation>Triode anode curves</translation>
    </message>
    <message>
        <source>Анодные характеристики пентода в триодном включении с линией нагрузки; отмечены токи Iamax, I1, Ia0, I2, Iamin и напряжения Uamin, Ua0, Uamax</source>
        <translation>Anode curves of a triode-connected pentode with a load line; marked are the currents Iamax, I1, Ia0, I2, Iamin and the voltages Uamin, Ua0, Uamax</translation>
    </message>
    <message>
        <source>Анодные характеристики пентода в триодном включении; отмечены токи I1, I2 и напряжения U1, U2</source>
        <translation>Anode curves of a triode-connected pentode; marked are the currents I1, I2 and the voltages U1, U2</translation>
    </message>
    <message>
        <source>Броневой сердечник</source>
        <translation>Shell-type core</translation>
    </message>
    <message>
        <source>Чертёж броневого сердечника с двумя окнами: y1 — ширина среднего стержня, y2 — толщина пакета, y3 — ширина крайнего стержня и ярма, h — высота окна, b — ширина окна</source>
        <translation>Drawing of a shell-type core with two windows: y1 is the centre leg width, y2 the stack, y3 the width of the outer legs and the yoke, h the window height, b the window width</translation>
    </message>
    <message>
        <source>Стержневой сердечник</source>
        <translation>Core-type core</translation>
    </message>
    <message>
        <source>Чертёж стержневого сердечника с одним окном: y1 — ширина стержня, y2 — толщина пакета, y3 — высота ярма, h — высота окна, b — ширина окна</source>
        <translation>Drawing of a core-type core with one window: y1 is the leg width, y2 the stack, y3 the yoke height, h the window height, b the window width</translation>
    </message>
    <message>
        <source>6П14П-К</source>
        <translation>EL84 (6П14П-К)</translation>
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
    <message>
        <source>Линия нагрузки уходит за пределы характеристик: Uamax = %1 V, больше %2·Ua max. Уменьшите Ra.</source>
        <translation>The load line runs beyond the curves: Uamax = %1 V, above %2·Ua max. Lower Ra.</translation>
    </message>
    <message>
        <source>Ток экранной сетки этой лампы неизвестен (она подогнана без точек Iэ), а в триодном включении он входит в ток нагрузки: отсчёты не снять. Задайте отношение Iэ/Ia по справочнику при сохранении лампы или возьмите пентодное включение.</source>
        <translation>This tube&apos;s screen current is unknown (it was fitted without Ig2 points), and in triode connection it is part of the load current: no readings can be taken. Give the data sheet&apos;s Ig2/Ia when saving the tube, or use the pentode connection.</translation>
    </message>
    <message>
        <source>Уже ток анода %1 mA больше допустимого тока катода %2 mA.</source>
        <translation>The anode current alone, %1 mA, is above the cathode current limit %2 mA.</translation>
    </message>
    <message>
        <source>Ua0 выше Ua max %1 V больше чем в %2 раза: там характеристики лампы — догадка модели. Уменьшите Ua0.</source>
        <translation>Ua0 is more than %2 times above Ua max %1 V: the tube&apos;s curves there are the model&apos;s guess. Lower Ua0.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>модуля печати %1 нет рядом с программой.</source>
        <translation>the print module %1 is not beside the program.</translation>
    </message>
    <message>
        <source>модуль печати %1 не загружается: %2</source>
        <translation>the print module %1 does not load: %2</translation>
    </message>
    <message>
        <source>Печать недоступна: %1</source>
        <translation>Printing is not available: %1</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер не принял задание.</source>
        <translation>The report was not printed: the printer did not accept the job.</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Выходной каскад на пентоде: нагрузочная прямая</source>
        <translation>Pentode output stage: load line</translation>
    </message>
    <message>
        <source>Выходной каскад на триоде: нагрузочная прямая</source>
        <translation>Triode output stage: load line</translation>
    </message>
    <message>
        <source>Экранная сетка</source>
        <translation>Screen grid</translation>
    </message>
    <message>
        <source>Внутреннее сопротивление пентода</source>
        <translation>Internal resistance of the pentode</translation>
    </message>
    <message>
        <source>Внутреннее сопротивление триода, смещение</source>
        <translation>Internal resistance of the triode, bias</translation>
    </message>
    <message>
        <source>Выходной трансформатор</source>
        <translation>Output transformer</translation>
    </message>
    <message>
        <source>Сердечник: броневой</source>
        <translation>Core: shell type</translation>
    </message>
    <message>
        <source>Сердечник: стержневой</source>
        <translation>Core: core type</translation>
    </message>
    <message>
        <source>Обмотки</source>
        <translation>Windings</translation>
    </message>
    <message>
        <source>выше допустимого</source>
        <translation>above the limit</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Лампа</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Лампа «%1» выбрана, но её нет в библиотеке этой версии программы: её характеристики не показаны.</source>
        <translation>The tube “%1” is chosen, but this version&apos;s library does not have it: its curves are not shown.</translation>
    </message>
    <message>
        <source>пентодное</source>
        <translation>pentode</translation>
    </message>
    <message>
        <source>триодное (экранная сетка с анодом)</source>
        <translation>triode (screen grid tied to the anode)</translation>
    </message>
    <message>
        <source>триод</source>
        <translation>triode</translation>
    </message>
    <message>
        <source> (своя модель)</source>
        <translation> (own model)</translation>
    </message>
    <message>
        <source>Включение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Uэ (V)</source>
        <translation>Ug2 (V)</translation>
    </message>
    <message>
        <source>Ia0 в точке покоя (mA)</source>
        <translation>Ia0 at the quiescent point (mA)</translation>
    </message>
    <message>
        <source>Iэ0 в точке покоя (mA)</source>
        <translation>Ig2,0 at the quiescent point (mA)</translation>
    </message>
    <message>
        <source>Pa в точке покоя (W)</source>
        <translation>Pa at the quiescent point (W)</translation>
    </message>
    <message>
        <source>Допустимая мощность Pa (W)</source>
        <translation>Maximum anode dissipation Pa (W)</translation>
    </message>
    <message>
        <source>Карта намотки</source>
        <translation>Winding sheet</translation>
    </message>
    <message>
        <source>Первичная обмотка</source>
        <translation>Primary winding</translation>
    </message>
    <message>
        <source>Вторичная обмотка</source>
        <translation>Secondary winding</translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>Проверка готового трансформатора</source>
        <translation>Check of the finished transformer</translation>
    </message>
    <message>
        <source>Проверка трансформатора</source>
        <translation>Transformer check</translation>
    </message>
    <message>
        <source>Проверка невозможна. %1</source>
        <translation>The check is not possible. %1</translation>
    </message>
    <message>
        <source>Сталь %1, насыщение %2 Гс.</source>
        <translation>Steel %1, saturation %2 G.</translation>
    </message>
    <message>
        <source>за пределом допустимого</source>
        <translation>beyond the limit</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Однотакт: %1</source>
        <translation>Odnotakt: %1</translation>
    </message>
    <message>
        <source>Однотакт: отчёт о расчёте</source>
        <translation>Odnotakt: design report</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Составлен: %1</source>
        <translation>Made: %1</translation>
    </message>
    <message>
        <source>Нагрузочная прямая не показана: значения на экране её не задают.</source>
        <translation>The load line is not shown: the values on the screen do not define it.</translation>
    </message>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Рекомендуемый зазор (проверка трансформатора): %1 мм, прокладка %2 мм; L1 с ним %3 Гн, B сумма %4 Гс.</source>
        <translation>Recommended air gap (transformer check): %1 mm, spacer %2 mm; L1 with it %3 H, B total %4 G.</translation>
    </message>
    <message>
        <source>Зазора без насыщения нет: одна переменная индукция выше насыщения.</source>
        <translation>No air gap avoids saturation: the AC flux density alone is above saturation.</translation>
    </message>
    <message>
        <source>Намотка целыми витками</source>
        <translation>Winding in whole turns</translation>
    </message>
    <message>
        <source>w1, витков</source>
        <translation>w1, turns</translation>
    </message>
    <message>
        <source>w2, витков</source>
        <translation>w2, turns</translation>
    </message>
    <message>
        <source>w2 / w1 с ними (на экране обмоток)</source>
        <translation>w2 / w1 with them (on the winding screen)</translation>
    </message>
    <message>
        <source>Слои</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Секция %1, %2: витков, в слое, слоёв</source>
        <translation>Section %1, %2: turns, per layer, layers</translation>
    </message>
    <message>
        <source>первичная</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>вторичная</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>w2 округлено до целого витка, w1 — до целого, ближайшего к w2, делённому на расчётное отношение: отношение сохранено с точностью до половины витка первичной обмотки. Витков в слое — по высоте окна между щёчками каркаса и наружному диаметру провода.</source>
        <translation>w2 is rounded to a whole turn, w1 to the whole number nearest w2 divided by the design ratio: the ratio is kept to within half a primary turn. Turns per layer: the window height between the bobbin&apos;s cheeks over the wire&apos;s outer diameter.</translation>
    </message>
    <message>
        <source>Намотка и частотная характеристика</source>
        <translation>Winding build and frequency response</translation>
    </message>
    <message>
        <source>Расчёт невозможен. %1</source>
        <translation>Cannot compute. %1</translation>
    </message>
    <message>
        <source>не достигает цели</source>
        <translation>falls short of the target</translation>
    </message>
    <message>
        <source>В расчёте нет намотки трансформатора.</source>
        <translation>The design has no winding build.</translation>
    </message>
    <message>
        <source>Отчёт не записан. %1</source>
        <translation>The report was not written. %1</translation>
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
    <name>ResponsePlot</name>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Нет характеристики: см. сообщение выше.</source>
        <translation>No response: see the message above.</translation>
    </message>
    <message>
        <source>Частотная характеристика с лампой как источником, −3 дБ отмечены</source>
        <translation>Frequency response with the valve as the source, −3 dB points marked</translation>
    </message>
</context>
<context>
    <name>ResponseWindow</name>
    <message>
        <source>%1 кГц</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>В порядке секций знак «%1» непонятен: пишите П для первичной и В для вторичной (или P и S), например П–В–П.</source>
        <translation>The character «%1» in the order of sections is not understood: write P for a primary section and S for a secondary one, for example P–S–P.</translation>
    </message>
    <message>
        <source>Слишком много секций.</source>
        <translation>Too many sections.</translation>
    </message>
    <message>
        <source>Число слоёв «%1» — не целое число: пишите слои секций через пробел, 0 — сколько нужно.</source>
        <translation>The layers «%1» are not a whole number: write the sections&apos; layers separated by blanks, 0 for as many as needed.</translation>
    </message>
    <message>
        <source>Слои заданы для %1 секций, а секций в порядке %2.</source>
        <translation>Layers are given for %1 sections, but the order has %2.</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Средняя длина витка первичной</source>
        <translation>Mean turn of the primary</translation>
    </message>
    <message>
        <source>Средняя длина витка вторичной</source>
        <translation>Mean turn of the secondary</translation>
    </message>
    <message>
        <source>Высота намотки / место в окне</source>
        <translation>Build height / room in the window</translation>
    </message>
    <message>
        <source>%1 из %2 (%3 %)</source>
        <translation>%1 of %2 (%3 %)</translation>
    </message>
    <message>
        <source>Сопротивление первичной</source>
        <translation>Primary resistance</translation>
    </message>
    <message>
        <source>Сопротивление вторичной</source>
        <translation>Secondary resistance</translation>
    </message>
    <message>
        <source>Индуктивность рассеяния (к первичной)</source>
        <translation>Leakage inductance (referred to the primary)</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Ёмкость обмоток (к первичной)</source>
        <translation>Winding capacitance (referred to the primary)</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>R1 = Ri + r1</source>
        <translation>R1 = Ri + r1</translation>
    </message>
    <message>
        <source>R2 = n²(Rн + r2)</source>
        <translation>R2 = n²(Rload + r2)</translation>
    </message>
    <message>
        <source>Индуктивность первичной с подмагничиванием</source>
        <translation>Primary inductance under the standing current</translation>
    </message>
    <message>
        <source>Гн</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Нижняя частота −3 дБ</source>
        <translation>Low −3 dB point</translation>
    </message>
    <message>
        <source>Верхняя частота −3 дБ</source>
        <translation>High −3 dB point</translation>
    </message>
    <message>
        <source>Резонанс рассеяния и ёмкости</source>
        <translation>Resonance of leakage and capacitance</translation>
    </message>
    <message>
        <source>Добротность Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Выходное сопротивление на вторичной</source>
        <translation>Output impedance at the secondary</translation>
    </message>
    <message>
        <source>Коэффициент демпфирования</source>
        <translation>Damping factor</translation>
    </message>
    <message>
        <source>секции вторичной параллельно</source>
        <translation>secondary sections in parallel</translation>
    </message>
    <message>
        <source>секции вторичной последовательно</source>
        <translation>secondary sections in series</translation>
    </message>
    <message>
        <source>%1; слоёв %2; %3; изоляция между слоями %4 мм (εr %5), между обмотками %6 мм (εr %7); каркас %8 мм.</source>
        <translation>%1; layers %2; %3; insulation between layers %4 mm (εr %5), between windings %6 mm (εr %7); bobbin %8 mm.</translation>
    </message>
    <message>
        <source>Сопротивления обмоток — по средней длине витка каждой секции на её месте в намотке (медь при 20 °C), а не по одной средней длине витка всей катушки, как у проверки.</source>
        <translation>Winding resistances use each section&apos;s mean turn at its place in the build (copper at 20 °C), not one mean turn of the whole coil as the check does.</translation>
    </message>
    <message>
        <source>Ни одна намотка до %1 секций не даёт верхней частоты %2.</source>
        <translation>No build of up to %1 sections reaches a high −3 dB point of %2.</translation>
    </message>
    <message>
        <source>Наименьшее чередование для верхней частоты %1: %2 (секций: %3), верхняя частота %4; заполнение окна %5 % (сейчас %6 %).</source>
        <translation>The smallest interleaving for a high −3 dB point of %1: %2 (sections: %3), high point %4; window fill %5 % (now %6 %).</translation>
    </message>
    <message>
        <source>Верхнюю частоту %1 даёт только %2 (секций: %3, верхняя частота %4), но она не помещается в окно: заполнение %5 % (сейчас %6 %).</source>
        <translation>Only %2 (sections: %3, high point %4) reaches %1, but it does not fit the window: fill %5 % (now %6 %).</translation>
    </message>
    <message>
        <source>Частотная характеристика трансформатора</source>
        <translation>Transformer frequency response</translation>
    </message>
    <message>
        <source>&amp;Порядок секций (от каркаса)</source>
        <translation>&amp;Order of sections (from the bobbin)</translation>
    </message>
    <message>
        <source>&amp;Слоёв в секциях (0 — сколько нужно)</source>
        <translation>&amp;Layers per section (0 for as needed)</translation>
    </message>
    <message>
        <source>Изоляция между слоями, мм</source>
        <translation>Insulation between layers, mm</translation>
    </message>
    <message>
        <source>εr изоляции между слоями</source>
        <translation>εr of the insulation between layers</translation>
    </message>
    <message>
        <source>Изоляция между обмотками, мм</source>
        <translation>Insulation between windings, mm</translation>
    </message>
    <message>
        <source>εr изоляции между обмотками</source>
        <translation>εr of the insulation between windings</translation>
    </message>
    <message>
        <source>Каркас (с экрана сердечника), мм</source>
        <translation>Bobbin (from the core screen), mm</translation>
    </message>
    <message>
        <source>Цель: &amp;нижняя частота не выше, Гц</source>
        <translation>Target: lo&amp;w −3 dB point at most, Hz</translation>
    </message>
    <message>
        <source>Цель: &amp;верхняя частота не ниже, Гц</source>
        <translation>Target: &amp;high −3 dB point at least, Hz</translation>
    </message>
    <message>
        <source>Цель: &amp;демпфирование не меньше</source>
        <translation>Target: &amp;damping factor at least</translation>
    </message>
    <message>
        <source>например П–В–П</source>
        <translation>for example P–S–P</translation>
    </message>
    <message>
        <source>пусто — сколько нужно</source>
        <translation>empty for as many as needed</translation>
    </message>
    <message>
        <source>Секции вторичной параллельно</source>
        <translation>Secondary sections in parallel</translation>
    </message>
    <message>
        <source>По умолчанию — обычная практика: между слоями одна полиэфирная плёнка %1 мм (εr %2), между обмотками четыре (%3 мм). Пустая цель не проверяется. F1 — откуда формулы.</source>
        <translation>Defaults are common practice: one polyester film of %1 mm (εr %2) between layers, four (%3 mm) between windings. An empty target is not checked. F1: where the formulas come from.</translation>
    </message>
    <message>
        <source>«%1»: нужно число не больше %2.</source>
        <translation>«%1»: a number no larger than %2 is needed.</translation>
    </message>
    <message>
        <source>«%1»: нужно число больше нуля.</source>
        <translation>«%1»: a number above zero is needed.</translation>
    </message>
    <message>
        <source>Таблица проводов или сталей повреждена: %1</source>
        <translation>The wire or steel table is damaged: %1</translation>
    </message>
    <message>
        <source>Расчёт невозможен. %1</source>
        <translation>Cannot compute. %1</translation>
    </message>
    <message>
        <source>Слоёв: %1</source>
        <translation>Layers: %1</translation>
    </message>
    <message>
        <source>Красным — то, что не достигает целей.</source>
        <translation>Red: what falls short of the targets.</translation>
    </message>
    <message>
        <source>Все цели достигнуты.</source>
        <translation>Every target is met.</translation>
    </message>
    <message>
        <source>&amp;Частотная характеристика…</source>
        <translation>&amp;Frequency response…</translation>
    </message>
</context>
<context>
    <name>SaveTubeDialog</name>
    <message>
        <source>Введите %1 числом.</source>
        <translation>Enter %1 as a number.</translation>
    </message>
    <message>
        <source>%1 должно быть больше нуля.</source>
        <translation>%1 must be greater than zero.</translation>
    </message>
    <message>
        <source>Введите название лампы.</source>
        <translation>Enter the tube&apos;s name.</translation>
    </message>
    <message>
        <source>Название «%1…» длиннее %2 знаков.</source>
        <translation>The name “%1…” is longer than %2 characters.</translation>
    </message>
    <message>
        <source>В названии есть управляющий символ.</source>
        <translation>The name has a control character in it.</translation>
    </message>
    <message>
        <source>Сохранить в мои лампы</source>
        <translation>Save to my tubes</translation>
    </message>
    <message>
        <source>&amp;Название</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Другие &amp;названия</source>
        <translation>Other na&amp;mes</translation>
    </message>
    <message>
        <source>Pэ max (W)</source>
        <translation>Pg2 max (W)</translation>
    </message>
    <message>
        <source>например EL34 моя</source>
        <translation>e.g. EL34 mine</translation>
    </message>
    <message>
        <source>через запятую, например 6CA7, 6П27С</source>
        <translation>separated by commas, e.g. 6CA7, 6П27С</translation>
    </message>
    <message>
        <source>необязательно</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>пентод</source>
        <translation>pentode</translation>
    </message>
    <message>
        <source>лучевой тетрод</source>
        <translation>beam tetrode</translation>
    </message>
    <message>
        <source>Вид лампы</source>
        <translation>Tube type</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Подогнано: %1, точек %2; медиана ошибки тока анода %3 %, 90 % %4 %.</source>
        <translation>Fitted: %1; points: %2; anode current error: median %3 %, 90th percentile %4 %.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pэ max</source>
        <translation>Pg2 max</translation>
    </message>
    <message>
        <source>своя подгонка: %1, точек %2; медиана ошибки тока анода %3 %, 90 % %4 %</source>
        <translation>own fit: %1; points: %2; anode current error: median %3 %, 90th percentile %4 %</translation>
    </message>
    <message>
        <source>введены пользователем</source>
        <translation>entered by the user</translation>
    </message>
    <message>
        <source>измеренная точка: %1</source>
        <translation>measured point: %1</translation>
    </message>
    <message>
        <source>Нет подогнанной модели: сохранять нечего.</source>
        <translation>No fitted model: nothing to save.</translation>
    </message>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Лампа «%1» сохранена в ваши лампы. Выбрать её в окне «Лампа»?</source>
        <translation>The tube “%1” has been saved to your tubes. Choose it in the “Tube” window?</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Не сейчас</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Iэ/Ia по справочнику</source>
        <translation>Ig2/Ia from the data sheet</translation>
    </message>
    <message>
        <source>необязательно, в типовом режиме, например 0,15</source>
        <translation>optional, at the typical point, e.g. 0.15</translation>
    </message>
    <message>
        <source>Ток экранной сетки неизвестен: в точках нет Iэ. Без отношения Iэ/Ia из справочника экранные величины лампы будут «нет данных», а её триодное включение недоступно.</source>
        <translation>Screen current unknown: the points have no Ig2. Without the data sheet&apos;s Ig2/Ia the tube&apos;s screen figures will read &quot;no data&quot;, and its triode connection is not available.</translation>
    </message>
    <message>
        <source>Iэ/Ia</source>
        <translation>Ig2/Ia</translation>
    </message>
    <message>
        <source>Iэ/Ia больше единицы: у лампы в типовом режиме ток экранной сетки меньше тока анода.</source>
        <translation>Ig2/Ia is above one: at a tube&apos;s typical point the screen current is less than the anode current.</translation>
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
    <name>Screens</name>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Программа расчёта однотактного усилителя мощности и выходного трансформатора</source>
        <translation>Design of a single-ended power amplifier and its output transformer</translation>
    </message>
    <message>
        <source>Триод</source>
        <translation>Triode</translation>
    </message>
    <message>
        <source>тетрод, пентод</source>
        <translation>tetrode, pentode</translation>
    </message>
    <message>
        <source>Вых. трансформатор</source>
        <translation>Output transformer</translation>
    </message>
    <message>
        <source>ввод параметров</source>
        <translation>load line</translation>
    </message>
    <message>
        <source>Iamax (mA)</source>
        <translation>Iamax (mA)</translation>
    </message>
    <message>
        <source>I1 (mA)</source>
        <translation>I1 (mA)</translation>
    </message>
    <message>
        <source>Ia0 (mA)</source>
        <translation>Ia0 (mA)</translation>
    </message>
    <message>
        <source>I2 (mA)</source>
        <translation>I2 (mA)</translation>
    </message>
    <message>
        <source>Iamin (mA)</source>
        <translation>Iamin (mA)</translation>
    </message>
    <message>
        <source>Uamin (V)</source>
        <translation>Uamin (V)</translation>
    </message>
    <message>
        <source>Ua0 (V)</source>
        <translation>Ua0 (V)</translation>
    </message>
    <message>
        <source>Uamax (V)</source>
        <translation>Uamax (V)</translation>
    </message>
    <message>
        <source>Pamax (W)</source>
        <translation>Pamax (W)</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Ra (Ohm)</source>
        <translation>Ra (Ohm)</translation>
    </message>
    <message>
        <source>Кг %</source>
        <translation>THD %</translation>
    </message>
    <message>
        <source>Pout (W)</source>
        <translation>Pout (W)</translation>
    </message>
    <message>
        <source>Pпотр (W)</source>
        <translation>Pdc (W)</translation>
    </message>
    <message>
        <source>К2г %</source>
        <translation>H2 %</translation>
    </message>
    <message>
        <source>К3г %</source>
        <translation>H3 %</translation>
    </message>
    <message>
        <source>К4г %</source>
        <translation>H4 %</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>парметры экранной сетки</source>
        <translation>screen grid</translation>
    </message>
    <message>
        <source>Iэmax (mA)</source>
        <translation>Ig2max (mA)</translation>
    </message>
    <message>
        <source>Iэ0 (mA)</source>
        <translation>Ig2,0 (mA)</translation>
    </message>
    <message>
        <source>Iэmin (mA)</source>
        <translation>Ig2min (mA)</translation>
    </message>
    <message>
        <source>Pэmax (W)</source>
        <translation>Pg2max (W)</translation>
    </message>
    <message>
        <source>Uэ (V)</source>
        <translation>Ug2 (V)</translation>
    </message>
    <message>
        <source>|Uc0| (V)</source>
        <translation>|Uc0| (V)</translation>
    </message>
    <message>
        <source>Iэср (мА)</source>
        <translation>Ig2av (mA)</translation>
    </message>
    <message>
        <source>Рэ (W)</source>
        <translation>Pg2 (W)</translation>
    </message>
    <message>
        <source>КПД (А+Э) </source>
        <translation>Eff. (a+g2)</translation>
    </message>
    <message>
        <source>Rk (Ohm)</source>
        <translation>Rk (Ohm)</translation>
    </message>
    <message>
        <source>PRk (W)</source>
        <translation>PRk (W)</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Ri</source>
        <translation>Ri</translation>
    </message>
    <message>
        <source>U1 (V)</source>
        <translation>U1 (V)</translation>
    </message>
    <message>
        <source>U2 (V)</source>
        <translation>U2 (V)</translation>
    </message>
    <message>
        <source>Ri (Ohm)</source>
        <translation>Ri (Ohm)</translation>
    </message>
    <message>
        <source>КПД </source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>расчёт трансформатора</source>
        <translation>output transformer</translation>
    </message>
    <message>
        <source>Pвых. с учётом К.П.Д.</source>
        <translation>Pout incl. efficiency</translation>
    </message>
    <message>
        <source>К.П.Д. трансформатора</source>
        <translation>Transformer efficiency</translation>
    </message>
    <message>
        <source>Um (V)</source>
        <translation>Um (V)</translation>
    </message>
    <message>
        <source>Rn (Ohm)</source>
        <translation>Rn (Ohm)</translation>
    </message>
    <message>
        <source>Fn (Hz)</source>
        <translation>Fn (Hz)</translation>
    </message>
    <message>
        <source>снижение усиления на Fn (dB)</source>
        <translation>gain drop at Fn (dB)</translation>
    </message>
    <message>
        <source>Коэффициент трансформации</source>
        <translation>Turns ratio</translation>
    </message>
    <message>
        <source>r1 (Ohm)</source>
        <translation>r1 (Ohm)</translation>
    </message>
    <message>
        <source>r2 (Ohm)</source>
        <translation>r2 (Ohm)</translation>
    </message>
    <message>
        <source>Rэг (Ohm)</source>
        <translation>Rs (Ohm)</translation>
    </message>
    <message>
        <source>L (H)</source>
        <translation>L (H)</translation>
    </message>
    <message>
        <source>Vc (cm3)</source>
        <translation>Vc (cm3)</translation>
    </message>
    <message>
        <source>Bm (Gs)</source>
        <translation>Bm (G)</translation>
    </message>
    <message>
        <source>Пересчитать</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Определить параметры имеющегося сердечника</source>
        <translation>Parameters of a core at hand</translation>
    </message>
    <message>
        <source>коэффициент заполнения сердечника сталью </source>
        <translation>core stacking factor</translation>
    </message>
    <message>
        <source>коэффициент заполнения окна медью</source>
        <translation>window copper fill factor</translation>
    </message>
    <message>
        <source>выбор типа сердечника трансформатора</source>
        <translation>transformer core type</translation>
    </message>
    <message>
        <source>Броневой</source>
        <translation>Shell type</translation>
    </message>
    <message>
        <source>Стержневой</source>
        <translation>Core type</translation>
    </message>
    <message>
        <source>y1 (mm)</source>
        <translation>y1 (mm)</translation>
    </message>
    <message>
        <source>y2 (mm)</source>
        <translation>y2 (mm)</translation>
    </message>
    <message>
        <source>y3 (mm)</source>
        <translation>y3 (mm)</translation>
    </message>
    <message>
        <source>h (mm)</source>
        <translation>h (mm)</translation>
    </message>
    <message>
        <source>b (mm)</source>
        <translation>b (mm)</translation>
    </message>
    <message>
        <source>толщина каркаса (мм)</source>
        <translation>bobbin thickness (mm)</translation>
    </message>
    <message>
        <source>So (cm2)</source>
        <translation>So (cm2)</translation>
    </message>
    <message>
        <source>Sc (cm2)</source>
        <translation>Sc (cm2)</translation>
    </message>
    <message>
        <source>lc (cm)</source>
        <translation>lc (cm)</translation>
    </message>
    <message>
        <source>lo (cm)</source>
        <translation>lo (cm)</translation>
    </message>
    <message>
        <source>броневой</source>
        <translation>shell-type core</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>стержневой</source>
        <translation>core-type core</translation>
    </message>
    <message>
        <source>параметры обмоток трансформатора</source>
        <translation>transformer windings</translation>
    </message>
    <message>
        <source>w1 (вит)</source>
        <translation>w1 (turns)</translation>
    </message>
    <message>
        <source>w2 (вит)</source>
        <translation>w2 (turns)</translation>
    </message>
    <message>
        <source>d1 (mm)</source>
        <translation>d1 (mm)</translation>
    </message>
    <message>
        <source>d2 (mm)</source>
        <translation>d2 (mm)</translation>
    </message>
    <message>
        <source>зазор (мм)</source>
        <translation>gap (mm)</translation>
    </message>
    <message>
        <source>Bm (Гс)</source>
        <translation>Bm (G)</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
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
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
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
    <message>
        <source>Ток катода: нет данных, ток экранной сетки лампы неизвестен; отмечено лишь, где выше Ik max уже ток анода</source>
        <translation>Cathode current: no data, the tube&apos;s screen current is unknown; marked only where the anode current alone is above Ik max</translation>
    </message>
    <message>
        <source>Ток катода: нет данных, ток экранной сетки лампы неизвестен</source>
        <translation>Cathode current: no data, the tube&apos;s screen current is unknown</translation>
    </message>
</context>
<context>
    <name>SweepChart</name>
    <message>
        <source>Pout (W)</source>
        <translation>Pout (W)</translation>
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
        <source>Pпотр &gt; Pamax</source>
        <translation>Pdc &gt; Pamax</translation>
    </message>
    <message>
        <source>Iк &gt; Ik max</source>
        <translation>Ik &gt; Ik max</translation>
    </message>
    <message>
        <source>нет отсчётов</source>
        <translation>no readings</translation>
    </message>
    <message>
        <source>Ra (Ohm), логарифмическая шкала</source>
        <translation>Ra (Ohm), logarithmic scale</translation>
    </message>
    <message>
        <source>раскачка, % от |Uc0|</source>
        <translation>drive, % of |Uc0|</translation>
    </message>
    <message>
        <source>К, %</source>
        <translation>H, %</translation>
    </message>
    <message>
        <source>От нагрузки, при полной раскачке</source>
        <translation>Against load, at full drive</translation>
    </message>
    <message>
        <source>От раскачки, при Ra = %1 Ohm</source>
        <translation>Against drive, at Ra = %1 Ohm</translation>
    </message>
    <message>
        <source>К3 min</source>
        <translation>H3 min</translation>
    </message>
    <message>
        <source>Кг min</source>
        <translation>THD min</translation>
    </message>
    <message>
        <source>%1, на краю диапазона</source>
        <translation>%1, at the range&apos;s end</translation>
    </message>
    <message>
        <source>Отсчёты не сняты ни в одной точке.
%1</source>
        <translation>No readings were taken at any point.
%1</translation>
    </message>
</context>
<context>
    <name>SweepWindow</name>
    <message>
        <source>Развёртка</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Pout и искажения от нагрузки</source>
        <translation>Pout and distortion against load</translation>
    </message>
    <message>
        <source>Pout и искажения от раскачки</source>
        <translation>Pout and distortion against drive</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Таблица всех точек в буфер обмена (Ctrl+C)</source>
        <translation>The table of all points to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Таблица всех точек в файл CSV</source>
        <translation>The table of all points to a CSV file</translation>
    </message>
    <message>
        <source>Развёртка строится по модели лампы. Сначала выберите лампу: «Лампа» → «Выбрать лампу…» (Ctrl+L).</source>
        <translation>The sweep is drawn from the tube&apos;s model. Choose a tube first: “Tube” → “Choose tube…” (Ctrl+L).</translation>
    </message>
    <message>
        <source>Лампа не выбрана.</source>
        <translation>No tube chosen.</translation>
    </message>
    <message>
        <source>%1, пентодное включение, Uэ = %2 V</source>
        <translation>%1, pentode connection, Ug2 = %2 V</translation>
    </message>
    <message>
        <source>%1, триодное включение</source>
        <translation>%1, triode connection</translation>
    </message>
    <message>
        <source>; Ua0 = %1 V, Uc0 = %2 V, Ra = %3 Ohm</source>
        <translation>; Ua0 = %1 V, Uc0 = %2 V, Ra = %3 Ohm</translation>
    </message>
    <message>
        <source>Сохранить развёртку</source>
        <translation>Save sweep</translation>
    </message>
    <message>
        <source>развёртка.csv</source>
        <translation>sweep.csv</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Развёртка не сохранена. %1</source>
        <translation>The sweep was not saved. %1</translation>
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
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>номер столбца «%1» должен быть целым от 1</source>
        <translation>the column number in &quot;%1&quot; must be a whole number from 1</translation>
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
        <source>точек в файле: %1, а для подбора нужно не меньше %2</source>
        <translation>points in the file: %1; a fit needs at least %2</translation>
    </message>
    <message>
        <source>установленного напряжения сетки</source>
        <translation>the set grid voltage</translation>
    </message>
    <message>
        <source>установленного напряжения анода</source>
        <translation>the set anode voltage</translation>
    </message>
    <message>
        <source>флага ограничения источника анода</source>
        <translation>the anode supply&apos;s limiter flag</translation>
    </message>
    <message>
        <source>флага ограничения источника сетки</source>
        <translation>the grid supply&apos;s limiter flag</translation>
    </message>
    <message>
        <source>непонятный столбец «%1»: нужно ua=N,ia=N,ug1=N[,ug2=N,ig2=N,curve=N,uaset=N,limit=N,glimit=N]</source>
        <translation>unknown column “%1”: expected ua=N,ia=N,ug1=N[,ug2=N,ig2=N,curve=N,uaset=N,limit=N,glimit=N]</translation>
    </message>
    <message>
        <source>в файле больше %1 точек: это не семейство кривых, а, похоже, долгая запись; программа берёт не больше %1 точек</source>
        <translation>the file holds more than %1 points: not a family of curves but, it seems, a long logging run; the program takes at most %1 points</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ, а файлы трассографа программа читает не больше %1 МиБ</source>
        <translation>the file is larger than %1 MiB, and the program reads tracer files of at most %1 MiB</translation>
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
    <message>
        <source>Индуктивность выходит исчезающе малой: проверьте нижнюю частоту Fn и сопротивления.</source>
        <translation>The inductance comes out vanishingly small: check the low frequency Fn and the resistances.</translation>
    </message>
    <message>
        <source>Объём сердечника выходит исчезающе малым: проверьте Fn, мощность и индукцию.</source>
        <translation>The core volume comes out vanishingly small: check Fn, the power and the flux density.</translation>
    </message>
</context>
<context>
    <name>TubeFamilyView</name>
    <message>
        <source>выберите лампу и точку</source>
        <translation>choose a tube and a point</translation>
    </message>
    <message>
        <source>Ua0 далеко за Ua max лампы</source>
        <translation>Ua0 far beyond the tube&apos;s Ua max</translation>
    </message>
</context>
<context>
    <name>TubeFile</name>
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
        <source>в подгонке неверная область</source>
        <translation>the fit&apos;s region is wrong</translation>
    </message>
    <message>
        <source>ток анода: медиана ошибки %1 %, 90 % %2 %</source>
        <translation>anode current: median error %1 %, 90 % %2 %</translation>
    </message>
    <message>
        <source> — по %1 точкам из %2, от отсечки (Ia от %3 мА) до Pa max %4 Вт</source>
        <translation> — over %1 points of %2, between cut-off (Ia from %3 mA) and Pa max %4 W</translation>
    </message>
    <message>
        <source> — по %1 точкам из %2, выше отсечки (Ia от %3 мА)</source>
        <translation> — over %1 points of %2, above cut-off (Ia from %3 mA)</translation>
    </message>
    <message>
        <source>: вся ниже отсечки</source>
        <translation>: all below cut-off</translation>
    </message>
    <message>
        <source> — модель не следует выше %1 В: %2 %</source>
        <translation> — the model does not follow above %1 V: %2 %</translation>
    </message>
    <message>
        <source>Уравнение Корена не следовало за кривыми в рабочей области; взята более полная модель (с контактной разностью потенциалов Vct и линейным членом KVB1): она следует за ними лучше.
</source>
        <translation>Koren&apos;s equation did not follow the curves in the working region; the richer model (with the contact potential Vct and the knee&apos;s linear term KVB1) follows them better and is taken.
</translation>
    </message>
    <message>
        <source>Уравнение Корена не следует за кривыми в рабочей области; более полная модель (Vct, KVB1) испробована и лучше не стала.
</source>
        <translation>Koren&apos;s equation does not follow the curves in the working region; the richer model (Vct, KVB1) was tried and did no better.
</translation>
    </message>
    <message>
        <source>в подгонке неверное отношение Iэ/Ia</source>
        <translation>the fit has an invalid Ig2/Ia ratio</translation>
    </message>
    <message>
        <source>отношение Iэ/Ia не приложить: в типовой точке лампы модель не даёт тока</source>
        <translation>the Ig2/Ia ratio cannot be applied: the model gives no current at the tube&apos;s typical point</translation>
    </message>
    <message>
        <source>ток экранной сетки: без точек Iэ, по справочному Iэ/Ia = %1 в типовой точке</source>
        <translation>screen current: no Ig2 points, from the data sheet&apos;s Ig2/Ia = %1 at the typical point</translation>
    </message>
    <message>
        <source>ток экранной сетки неизвестен: в точках нет Iэ, экранные величины лампы — «нет данных»; их вернёт отношение Iэ/Ia по справочнику при сохранении</source>
        <translation>screen current unknown: the points have no Ig2, the tube&apos;s screen figures read &quot;no data&quot;; the data sheet&apos;s Ig2/Ia given when saving brings them back</translation>
    </message>
    <message>
        <source>модель подобрана по %1 точкам из %2, взятым равномерно вдоль каждой кривой; ошибки — по всем точкам</source>
        <translation>the model was fitted to %1 of the %2 points, taken evenly along each curve; the errors are over all of them</translation>
    </message>
</context>
<context>
    <name>TubeFit</name>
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
        <source>Нет точек для подбора модели.</source>
        <translation>No points to fit the model to.</translation>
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
        <source>Напряжения малосигнального параметра должны быть числами.</source>
        <translation>The voltages of a small-signal figure must be numbers.</translation>
    </message>
    <message>
        <source>Малосигнальный параметр в точке %1 должен быть положительным числом.</source>
        <translation>The small-signal figure at %1 must be a positive number.</translation>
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
        <source>Подбор модели не сошёлся за %1 шагов.</source>
        <translation>The fit did not converge in %1 steps.</translation>
    </message>
    <message>
        <source>Отношение Iэ/Ia должно быть больше нуля и не больше единицы.</source>
        <translation>The Ig2/Ia ratio must be above zero and not above one.</translation>
    </message>
    <message>
        <source>Подбор модели прерван.</source>
        <translation>The fit was cancelled.</translation>
    </message>
</context>
<context>
    <name>TubeLibrary</name>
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
        <source>не файл лампы версии 1</source>
        <translation>not a tube file of version 1</translation>
    </message>
    <message>
        <source>нет имён</source>
        <translation>no names</translation>
    </message>
    <message>
        <source>неизвестный вид «%1»</source>
        <translation>unknown kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>число систем не 1 и не 2</source>
        <translation>the number of sections is neither 1 nor 2</translation>
    </message>
    <message>
        <source>модель «%1» не подходит к виду лампы</source>
        <translation>the model &quot;%1&quot; does not suit the tube&apos;s kind</translation>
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
        <source>не открыть %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>модель триодного включения не подходит</source>
        <translation>the triode-connection model does not fit the tube</translation>
    </message>
    <message>
        <source>разброс задан неверно</source>
        <translation>the spread is given wrongly</translation>
    </message>
    <message>
        <source>неверное значение «screenCurrent»</source>
        <translation>invalid value of &quot;screenCurrent&quot;</translation>
    </message>
</context>
<context>
    <name>TubePointsWindow</name>
    <message>
        <source>триод</source>
        <translation>triode</translation>
    </message>
    <message>
        <source>пентод</source>
        <translation>pentode</translation>
    </message>
    <message>
        <source>пентод в триодном включении</source>
        <translation>triode-connected pentode</translation>
    </message>
    <message>
        <source>нет точек</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>Столбцы файла трассографа</source>
        <translation>Columns of the tracer file</translation>
    </message>
    <message>
        <source>«%1»: %2.
Столбцы считаются с 1; 0 — нет такого столбца.</source>
        <translation>“%1”: %2.
Columns count from 1; 0 means no such column.</translation>
    </message>
    <message>
        <source>Начало файла</source>
        <translation>Start of the file</translation>
    </message>
    <message>
        <source>Ua, напряжение анода</source>
        <translation>Ua, anode voltage</translation>
    </message>
    <message>
        <source>Ia, ток анода</source>
        <translation>Ia, anode current</translation>
    </message>
    <message>
        <source>Ug1, напряжение сетки</source>
        <translation>Ug1, control grid voltage</translation>
    </message>
    <message>
        <source>Ug2, напряжение экранной сетки</source>
        <translation>Ug2, screen grid voltage</translation>
    </message>
    <message>
        <source>Ig2, ток экранной сетки</source>
        <translation>Ig2, screen grid current</translation>
    </message>
    <message>
        <source>Единица токов</source>
        <translation>Unit of the currents</translation>
    </message>
    <message>
        <source>Токи в</source>
        <translation>Currents in</translation>
    </message>
    <message>
        <source>Прочитать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Новая лампа по точкам</source>
        <translation>New tube from points</translation>
    </message>
    <message>
        <source>Тип лампы</source>
        <translation>Tube type</translation>
    </message>
    <message>
        <source>&amp;Тип</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Точки с листа данных или трассографа: V и mA. S, Ri, µ — в строке их точки, можно без Ia. Пустой вес — 1. Справка — F1.</source>
        <translation>Points from a data sheet or a curve tracer: V and mA. S, Ri, µ go in the row of their point, Ia may be left out. An empty weight is 1. Help: F1.</translation>
    </message>
    <message>
        <source>Точки лампы</source>
        <translation>Tube points</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Пустая строка в конец</source>
        <translation>An empty row at the end</translation>
    </message>
    <message>
        <source>Удалить строки</source>
        <translation>Remove rows</translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation>Remove the selected rows</translation>
    </message>
    <message>
        <source>Строки из буфера обмена, столбцы через табуляцию или «;» (Ctrl+V)</source>
        <translation>Rows from the clipboard, columns separated by tabs or “;” (Ctrl+V)</translation>
    </message>
    <message>
        <source>Загрузить файл трассографа…</source>
        <translation>Load tracer file…</translation>
    </message>
    <message>
        <source>Точки из файла CSV, TSV или текста со столбцами</source>
        <translation>Points from a CSV, TSV or text file with columns</translation>
    </message>
    <message>
        <source>Подобрать модель</source>
        <translation>Fit model</translation>
    </message>
    <message>
        <source>Подобрать параметры модели по точкам таблицы</source>
        <translation>Fit the model&apos;s parameters to the table&apos;s points</translation>
    </message>
    <message>
        <source>Сохранить в мои лампы…</source>
        <translation>Save to my tubes…</translation>
    </message>
    <message>
        <source>Сохранить подобранную лампу в свою библиотеку</source>
        <translation>Save the fitted tube to your own library</translation>
    </message>
    <message>
        <source>Отчёт о подборе</source>
        <translation>Fit report</translation>
    </message>
    <message>
        <source>Здесь будет отчёт о подборе модели.</source>
        <translation>The model fit&apos;s report will be here.</translation>
    </message>
    <message>
        <source>Точки и кривые модели</source>
        <translation>Points and the model&apos;s curves</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>Точки изменены после подбора: подберите модель заново, чтобы сохранить.</source>
        <translation>The points changed after the fit: fit the model again to save it.</translation>
    </message>
    <message>
        <source>Таблицы точек (*.csv *.tsv *.txt *.dat);;Все файлы (*)</source>
        <translation>Point tables (*.csv *.tsv *.txt *.dat);;All files (*)</translation>
    </message>
    <message>
        <source>Файл «%1» не прочитан: %2.</source>
        <translation>The file “%1” was not read: %2.</translation>
    </message>
    <message>
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Точки из «%1» заменят строки таблицы. Заменить?</source>
        <translation>The points from “%1” will replace the table&apos;s rows. Replace?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>файл трассографа %1</source>
        <translation>tracer file %1</translation>
    </message>
    <message>
        <source>Из «%1» прочитано точек: %2. В файле есть ток экранной сетки: для пентода выберите тип «пентод».</source>
        <translation>Points read from “%1”: %2. The file has the screen grid current: for a pentode choose the type “pentode”.</translation>
    </message>
    <message>
        <source>Из «%1» прочитано точек: %2.</source>
        <translation>Points read from “%1”: %2.</translation>
    </message>
    <message>
        <source>введённые точки</source>
        <translation>typed points</translation>
    </message>
    <message>
        <source>Модель подобрана.</source>
        <translation>Model fitted.</translation>
    </message>
    <message>
        <source>Модель не описывает эту точку: Ia %1</source>
        <translation>The model does not follow this point: Ia %1</translation>
    </message>
    <message>
        <source>медиана %1, 90-й процентиль %2</source>
        <translation>median %1, 90th percentile %2</translation>
    </message>
    <message>
        <source>Модель: %1; точек %2, малосигнальных параметров %3; начальных приближений %4, шагов %5.</source>
        <translation>Model: %1; points: %2, small-signal figures: %3; starting points: %4, steps: %5.</translation>
    </message>
    <message>
        <source>Ошибка Ia: %1 (точек %2).</source>
        <translation>Ia error: %1 (points: %2).</translation>
    </message>
    <message>
        <source>Ошибка Ig2: %1 (точек %2).</source>
        <translation>Ig2 error: %1 (points: %2).</translation>
    </message>
    <message>
        <source>По кривым:</source>
        <translation>By curve:</translation>
    </message>
    <message>
        <source>Модель описывает все точки.</source>
        <translation>The model follows every point.</translation>
    </message>
    <message>
        <source>Модель не описывает точки (отмечены в таблице):</source>
        <translation>The model does not follow these points (marked in the table):</translation>
    </message>
    <message>
        <source>  строка %1: Ua %2, Ug1 %3</source>
        <translation>  row %1: Ua %2, Ug1 %3</translation>
    </message>
    <message>
        <source>Малосигнальные параметры (задано — модель):</source>
        <translation>Small-signal figures (given — model):</translation>
    </message>
    <message>
        <source>  строка %1: %2 %3 — %4</source>
        <translation>  row %1: %2 %3 — %4</translation>
    </message>
    <message>
        <source>Параметры модели:</source>
        <translation>Model parameters:</translation>
    </message>
    <message>
        <source>Ug1 уст., установленное напряжение сетки</source>
        <translation>Ug1 set, the grid voltage as set</translation>
    </message>
    <message>
        <source>Ua уст., установленное напряжение анода</source>
        <translation>Ua set, the anode voltage as set</translation>
    </message>
    <message>
        <source>Флаг ограничения источника анода</source>
        <translation>Anode supply&apos;s limiter flag</translation>
    </message>
    <message>
        <source>Флаг ограничения источника сетки</source>
        <translation>Grid supply&apos;s limiter flag</translation>
    </message>
    <message>
        <source>Файлы трассографа</source>
        <translation>Tracer files</translation>
    </message>
    <message>
        <source>В «%1» напряжение экранной сетки %2 V, а в прогонах обычно %3 V: медиана пентода строится по прогонам при одном Ug2.</source>
        <translation>In “%1” the screen voltage is %2 V, while the runs are mostly at %3 V: a pentode&apos;s median is made of runs at one Ug2.</translation>
    </message>
    <message>
        <source>У прогонов %1 общих точек %2, а для подбора нужно не меньше %3: медиана берётся там, где одну и ту же точку кривой сняла хотя бы половина прогонов.</source>
        <translation>The runs %1 share %2 points, and a fit needs at least %3: the median is taken where at least half of the runs measured the same point of a curve.</translation>
    </message>
    <message>
        <source>медиана %1 прогонов трассографа: %2</source>
        <translation>median of %1 curve-tracer runs: %2</translation>
    </message>
    <message>
        <source>Прочитано прогонов: %1; в таблице их медиана, точек %2.</source>
        <translation>Runs read: %1; the table holds their median, %2 points.</translation>
    </message>
    <message>
        <source>В файлах есть ток экранной сетки: для пентода выберите тип «пентод».</source>
        <translation>The files have screen current: for a pentode choose the type “pentode”.</translation>
    </message>
    <message>
        <source>Подобрано по медиане %1 прогонов; ток каждого относительно медианы:</source>
        <translation>Fitted to the median of %1 runs; each run&apos;s current against the median:</translation>
    </message>
    <message>
        <source>  %1: нет точек в рабочей области</source>
        <translation>  %1: no points in the working region</translation>
    </message>
    <message>
        <source>  %1: %2 (точек %3)</source>
        <translation>  %1: %2 (%3 points)</translation>
    </message>
    <message>
        <source> — выброс, в разброс не входит</source>
        <translation> — an outlier, left out of the spread</translation>
    </message>
    <message>
        <source>Разброс экземпляров относительно модели (10-й и 90-й процентили): от %1 до %2.</source>
        <translation>Spread of the samples against the model (10th and 90th percentiles): %1 to %2.</translation>
    </message>
    <message>
        <source>10-й и 90-й процентили тока %1 экземпляров, снятых трассографом (%2), относительно модели в рабочей области.</source>
        <translation>10th and 90th percentiles of the current of %1 samples measured on a curve tracer (%2) against the model over the working region.</translation>
    </message>
    <message>
        <source>Медиана прогонов %1 заменит строки таблицы. Заменить?</source>
        <translation>The median of the runs %1 will replace the table&apos;s rows. Replace them?</translation>
    </message>
    <message>
        <source>Подбор модели отменён; всё осталось как было.</source>
        <translation>The fit was cancelled; everything is as it was.</translation>
    </message>
    <message>
        <source>Подбираю модель по %1 точкам…</source>
        <translation>Fitting the model to %1 points…</translation>
    </message>
    <message>
        <source>Таблица менялась, пока модель подбиралась: её подбор отброшен. Нажмите «Подобрать модель» ещё раз.</source>
        <translation>The table changed while the model was being fitted: that fit was dropped. Press “Fit model” again.</translation>
    </message>
    <message>
        <source>Напряжение сетки в файле плавает: точки собраны в кривые по ступеням, «Ug1 уст.» — медиана каждой.</source>
        <translation>The file&apos;s grid voltage drifts: the points were grouped into curves by its steps; “Ug1 set” is each one&apos;s median.</translation>
    </message>
    <message>
        <source>Файл не прочитан: строки таблицы остались как были.</source>
        <translation>The file was not read: the table&apos;s rows are as they were.</translation>
    </message>
</context>
<context>
    <name>TubeWindow</name>
    <message>
        <source>Отсчёты записаны в окна пентодного каскада: линия нагрузки, экранная сетка, Ri.</source>
        <translation>Readings written to the pentode stage&apos;s windows: load line, screen grid, Ri.</translation>
    </message>
    <message>
        <source>Отсчёты записаны в окна триодного каскада: линия нагрузки, Ri.</source>
        <translation>Readings written to the triode stage&apos;s windows: load line, Ri.</translation>
    </message>
    <message>
        <source> Рабочая точка за пределом лампы.</source>
        <translation> The operating point is beyond the tube&apos;s limits.</translation>
    </message>
    <message>
        <source>Лампа</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>&amp;Лампа</source>
        <translation>&amp;Tube</translation>
    </message>
    <message>
        <source>название, например 6П14П или EL84</source>
        <translation>name, e.g. 6П14П or EL84</translation>
    </message>
    <message>
        <source>Переименовать…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Подогнать заново</source>
        <translation>Refit</translation>
    </message>
    <message>
        <source>Удалить…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Только для ваших ламп</source>
        <translation>Only for your own tubes</translation>
    </message>
    <message>
        <source>Пределы</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Включение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Uэ (V)</source>
        <translation>Ug2 (V)</translation>
    </message>
    <message>
        <source>Ra (Ohm)</source>
        <translation>Ra (Ohm)</translation>
    </message>
    <message>
        <source>В точке покоя</source>
        <translation>Quiescent point</translation>
    </message>
    <message>
        <source>Снять отсчёты</source>
        <translation>Take readings</translation>
    </message>
    <message>
        <source>Экспорт в SPICE…</source>
        <translation>Export to SPICE…</translation>
    </message>
    <message>
        <source>Отсчёты</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Источники данных</source>
        <translation>Data sources</translation>
    </message>
    <message>
        <source>пентодное включение</source>
        <translation>pentode connection</translation>
    </message>
    <message>
        <source>триодное включение</source>
        <translation>triode connection</translation>
    </message>
    <message>
        <source>Библиотека ламп повреждена: %1</source>
        <translation>The tube library is damaged: %1</translation>
    </message>
    <message>
        <source> (моя)</source>
        <translation> (mine)</translation>
    </message>
    <message>
        <source>Ваша лампа, файл %1/%2.json</source>
        <translation>Your tube, file %1/%2.json</translation>
    </message>
    <message>
        <source>; подогнана: %1</source>
        <translation>; fitted: %1</translation>
    </message>
    <message>
        <source> (из расчёта)</source>
        <translation> (from the design)</translation>
    </message>
    <message>
        <source>Лампа из открытого расчёта, её нет среди ваших ламп</source>
        <translation>A tube from the open design, not among your tubes</translation>
    </message>
    <message>
        <source>Не прочитаны файлы ваших ламп в %1:
%2</source>
        <translation>Files of your tubes in %1 could not be read:
%2</translation>
    </message>
    <message>
        <source>Переименовать лампу</source>
        <translation>Rename tube</translation>
    </message>
    <message>
        <source>Названия через запятую, первое главное:</source>
        <translation>Names separated by commas, the main one first:</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Введите название лампы; она не переименована.</source>
        <translation>Enter a name for the tube; it has not been renamed.</translation>
    </message>
    <message>
        <source>Лампа не подогнана заново: %1</source>
        <translation>The tube was not refitted: %1</translation>
    </message>
    <message>
        <source>Лампа подогнана заново.
%1</source>
        <translation>The tube has been refitted.
%1</translation>
    </message>
    <message>
        <source>Удалить лампу «%1» из ваших ламп? Файл %2.json будет удалён.</source>
        <translation>Delete the tube “%1” from your tubes? The file %2.json will be deleted.</translation>
    </message>
    <message>
        <source>Справочного режима для триодного включения нет: точку выбрала программа в пределах триода (в покое не более %1 % от Pa max + Pэ max = %2 W, Ua0 не выше Ua max = %3 V).</source>
        <translation>No published operating point for triode connection: the program chose one within the triode&apos;s limits (at rest no more than %1 % of Pa max + Pg2 max = %2 W, Ua0 no higher than Ua max = %3 V).</translation>
    </message>
    <message>
        <source>Pэ max %1 W</source>
        <translation>Pg2 max %1 W</translation>
    </message>
    <message>
        <source>Модель: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Пределы: %1</source>
        <translation>Limits: %1</translation>
    </message>
    <message>
        <source>Типовой режим: %1</source>
        <translation>Typical operation: %1</translation>
    </message>
    <message>
        <source>Подгонка (%1):</source>
        <translation>Fit (%1):</translation>
    </message>
    <message>
        <source>, Iэ0 = %1 mA</source>
        <translation>, Ig20 = %1 mA</translation>
    </message>
    <message>
        <source>В точке покоя: %1</source>
        <translation>Quiescent point: %1</translation>
    </message>
    <message>
        <source>Сначала выберите лампу.</source>
        <translation>Choose a tube first.</translation>
    </message>
    <message>
        <source>Отсчёты не сняты.
%1</source>
        <translation>No readings taken.
%1</translation>
    </message>
    <message>
        <source> Но расчёт линии нагрузки остановлен: %1</source>
        <translation> But the load line calculation stopped: %1</translation>
    </message>
    <message>
        <source>Экспорт в SPICE</source>
        <translation>Export to SPICE</translation>
    </message>
    <message>
        <source>Подсхема SPICE (*.inc *.lib *.cir);;Все файлы (*)</source>
        <translation>SPICE subcircuit (*.inc *.lib *.cir);;All files (*)</translation>
    </message>
    <message>
        <source>Модель лампы не экспортирована: %1</source>
        <translation>The tube model was not exported: %1</translation>
    </message>
    <message>
        <source>&amp;Выбрать лампу…</source>
        <translation>&amp;Choose tube…</translation>
    </message>
    <message>
        <source>&amp;Развёртка…</source>
        <translation>&amp;Sweep…</translation>
    </message>
    <message>
        <source>&amp;Новая лампа по точкам…</source>
        <translation>&amp;New tube from points…</translation>
    </message>
    <message>
        <source>Снять характеристики с &amp;графика…</source>
        <translation>&amp;Digitise curves from a chart…</translation>
    </message>
    <message>
        <source>отрицательное, например %1</source>
        <translation>negative, e.g. %1</translation>
    </message>
    <message>
        <source>Ток экранной сетки этой лампы неизвестен (она подогнана без точек Iэ): в триодном включении он входит в ток нагрузки, и его не рассчитать. Лампа взята в пентодном включении, отсчёты пойдут в окна пентодного каскада.</source>
        <translation>This tube&apos;s screen current is unknown (it was fitted without Ig2 points): in triode connection it is part of the load current, which cannot be computed. The tube is taken in pentode connection; the readings go to the pentode stage&apos;s screens.</translation>
    </message>
    <message>
        <source>, Iэ0: %1</source>
        <translation>, Ig20: %1</translation>
    </message>
    <message>
        <source>Разброс реальных ламп этого типа не измерен: модель подобрана по паспорту.</source>
        <translation>The spread of real tubes of this type was not measured: the model is fitted to the data sheet.</translation>
    </message>
    <message>
        <source>Реальные лампы этого типа лежат в пределах %1 %…%2 % от этой модели (%3 экз., снятых характериографом; полоса на рисунке).</source>
        <translation>Real tubes of this type lie within %1 %…%2 % of this model (%3 samples measured on a curve tracer; the band in the picture).</translation>
    </message>
    <message>
        <source>Ia0, мА</source>
        <translation>Ia0, mA</translation>
    </message>
    <message>
        <source>Pa в покое, Вт</source>
        <translation>Pa at rest, W</translation>
    </message>
    <message>
        <source>Pвых, Вт</source>
        <translation>Pout, W</translation>
    </message>
    <message>
        <source>K2, %</source>
        <translation>H2, %</translation>
    </message>
    <message>
        <source>Кг, %</source>
        <translation>THD, %</translation>
    </message>
    <message>
        <source>слабая (%1 %)</source>
        <translation>weak (%1 %)</translation>
    </message>
    <message>
        <source>средняя</source>
        <translation>median</translation>
    </message>
    <message>
        <source>сильная (%1 %)</source>
        <translation>strong (%1 %)</translation>
    </message>
    <message>
        <source>Слабая и сильная лампа — токи модели, умноженные на концы разброса.</source>
        <translation>The weak and the strong tube are the model&apos;s currents scaled by the ends of the spread.</translation>
    </message>
    <message>
        <source>Точка безопасна для средней лампы, но у сильной Pa в покое %1 Вт выше допустимых %2 Вт.</source>
        <translation>The point is safe for the median tube, but a strong one dissipates %1 W at rest, above the permitted %2 W.</translation>
    </message>
    <message>
        <source>Режим из паспорта (Ua0 = %1 V, Uc0 = %2 V) раскачивает сетку не до 0 В, а отсчёты снимаются при размахе до 0 В и там ток отсекается: точку выбрала программа (в покое не более %3 % от Pa max = %4 W, Ua0 не выше Ua max = %5 V).</source>
        <translation>The data sheet&apos;s point (Ua0 = %1 V, Uc0 = %2 V) drives the grid short of 0 V, while the readings swing it to 0 V and cut the tube off there: the point is the program&apos;s (at rest at most %3 % of Pa max = %4 W, Ua0 not above Ua max = %5 V).</translation>
    </message>
    <message>
        <source>Модель в триодном включении: %1</source>
        <translation>Model in triode connection: %1</translation>
    </message>
    <message>
        <source>Разброс реальных ламп: %1</source>
        <translation>Spread of real tubes: %1</translation>
    </message>
    <message>
        <source>Подгоняю «%1» заново по %2 точкам…</source>
        <translation>Refitting “%1” to its %2 points…</translation>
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
        <source>%1: нет ни Ia, ни S, Ri или µ.</source>
        <translation>%1: neither Ia nor S, Ri or µ.</translation>
    </message>
    <message>
        <source>Ug1 уст. (V)</source>
        <translation>Ug1 set (V)</translation>
    </message>
    <message>
        <source>Ug1 уст.</source>
        <translation>Ug1 set</translation>
    </message>
</context>
<context>
    <name>UserCores</name>
    <message>
        <source>не JSON: %1</source>
        <translation>not JSON: %1</translation>
    </message>
    <message>
        <source>не файл сердечника версии 1</source>
        <translation>not a core file of version 1</translation>
    </message>
    <message>
        <source>у сердечника нет имени</source>
        <translation>the core has no name</translation>
    </message>
    <message>
        <source>неизвестный вид сердечника</source>
        <translation>unknown kind of core</translation>
    </message>
    <message>
        <source>файл больше 64 КиБ</source>
        <translation>file larger than 64 KiB</translation>
    </message>
    <message>
        <source>Сердечника «%1» нет среди ваших.</source>
        <translation>There is no core &apos;%1&apos; among yours.</translation>
    </message>
    <message>
        <source>Введите имя сердечника.</source>
        <translation>Type a name for the core.</translation>
    </message>
    <message>
        <source>Имя сердечника длиннее 80 знаков.</source>
        <translation>The core&apos;s name is longer than 80 characters.</translation>
    </message>
    <message>
        <source>Сердечник «%1» уже есть в таблице: дайте другое имя.</source>
        <translation>The table already has a core &apos;%1&apos;: give another name.</translation>
    </message>
    <message>
        <source>Сердечник не сохранён: %1.</source>
        <translation>The core was not saved: %1.</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1».</source>
        <translation>Could not create the folder &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл «%1»: %2.</source>
        <translation>Could not delete the file &apos;%1&apos;: %2.</translation>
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
        <source>У лампы нет имени.</source>
        <translation>The tube has no name.</translation>
    </message>
    <message>
        <source>У лампы нет точек, по которым её подгоняли: её нечем подогнать заново.</source>
        <translation>The tube has no points it was fitted to: there is nothing to refit it with.</translation>
    </message>
    <message>
        <source>Не удалось удалить файл «%1»: %2.</source>
        <translation>Cannot delete the file &quot;%1&quot;: %2.</translation>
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
        <source>Каркас толщиной %1 мм не оставляет места для намотки.</source>
        <translation>A bobbin %1 mm thick leaves no room for the windings.</translation>
    </message>
    <message>
        <source>Провод %1 мм не помещается между щёчками каркаса (%2 мм).</source>
        <translation>Wire of %1 mm does not fit between the bobbin&apos;s cheeks (%2 mm).</translation>
    </message>
    <message>
        <source>Секция %1 не помещается в заданные слои: число витков %2, число слоёв %3, витков в слое не больше %4; нужно слоёв не меньше %5.</source>
        <translation>Section %1 does not fit in the layers set: turns %2, layers %3, at most %4 turns a layer; it needs at least %5 layers.</translation>
    </message>
    <message>
        <source>Намотка не помещается в окно: её высота %1 мм, а места у каркаса %2 мм.</source>
        <translation>The build does not fit the window: it is %1 mm high, with %2 mm of room beside the bobbin.</translation>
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
