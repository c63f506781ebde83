<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
        <source>В таблице нет стандартных сердечников вида «%1». Введите размеры имеющегося сердечника сами.</source>
        <translation>The table has no standard cores for the “%1” screen. Enter the dimensions of your core yourself.</translation>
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
        <source>Развёртка не сохранена в «%1»: %2</source>
        <translation>The sweep was not saved to “%1”: %2</translation>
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
        <source>отрицательное, например -7,3</source>
        <translation>negative, e.g. -7.3</translation>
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
        <source>Однотакт</source>
        <translation>Odnotakt</translation>
    </message>
    <message>
        <source>Удалить лампу «%1» из ваших ламп? Файл %2.json будет удалён.</source>
        <translation>Delete the tube “%1” from your tubes? The file %2.json will be deleted.</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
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
        <source>Лампа подогнана заново.
%1</source>
        <translation>The tube has been refitted.
%1</translation>
    </message>
    <message>
        <source>Отсчёты не сняты.
%1</source>
        <translation>No readings taken.
%1</translation>
    </message>
    <message>
        <source>Модель лампы не экспортирована: %1</source>
        <translation>The tube model was not exported: %1</translation>
    </message>
</context>
</TS>
