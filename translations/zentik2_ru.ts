<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>LoadNotes</name>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="17"/>
        <source>styles after the 1st symbol left out</source>
        <translation>стили после 1-го символа убраны</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="19"/>
        <source>letters after $t made capitals</source>
        <translation>буквы после $t стали заглавными</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="21"/>
        <source>link target left out</source>
        <translation>адрес ссылки убран</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="23"/>
        <source>“[” without “]” kept as text</source>
        <translation>«[» без «]» оставлен текстом</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="25"/>
        <source>unknown codes left out</source>
        <translation>неизвестные коды убраны</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="27"/>
        <source>short colour padded with zeros</source>
        <translation>неполный цвет дополнен нулями</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="29"/>
        <source>nickname cut to %1 symbols</source>
        <translation>ник обрезан до %1 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="31"/>
        <source>only the 1st line read</source>
        <translation>прочитана только 1-я строка</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="33"/>
        <source>control characters left out</source>
        <translation>управляющие символы убраны</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page_texts.h" line="8"/>
        <source>Nickname designer</source>
        <translation>Конструктор ников</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="9"/>
        <source>Colour code picker</source>
        <translation>Подбор кода цвета</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="10"/>
        <source>type a nickname, colour it, see it as the game shows it, and copy its code.</source>
        <translation>введите ник, раскрасьте его, посмотрите, как его покажет игра, и скопируйте код.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="11"/>
        <source>pick a colour and get its three-digit code.</source>
        <translation>выберите цвет и получите его трёхзначный код.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="12"/>
        <source>%1, or a paste into the code field, loads a nickname code.</source>
        <extracomment>%1: the key that loads a code, such as Ctrl+Shift+V</extracomment>
        <translation>%1 или вставка в поле кода загружает код ника.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="13"/>
        <source>The page could not start (%1). Check your connection and try again.</source>
        <translation>Не удалось запустить страницу (%1). Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="14"/>
        <source>this browser has no WebAssembly</source>
        <translation>в этом браузере нет WebAssembly</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="15"/>
        <source>Try again</source>
        <translation>Попробовать ещё раз</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="16"/>
        <source>could not copy: %1</source>
        <translation>не удалось скопировать: %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>The “%1” button loads a code from the clipboard.</source>
        <translation>Кнопка «%1» загружает код из буфера обмена.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>looks like a nickname code: the “%1” button loads it</source>
        <translation>похоже на код ника: его загрузит кнопка «%1»</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>Paste the nickname code here</source>
        <translation>Вставьте сюда код ника</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>the text holds no nickname code</source>
        <translation>в тексте нет кода ника</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>%1: %2</source>
        <extracomment>For a finger: the line on letters hard to read on the panel (%1), then those letters (%2)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>%1: italic</source>
        <translation>%1: курсив</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>%1: link</source>
        <translation>%1: ссылка</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>%1: semi-transparent</source>
        <translation>%1: полупрозрачный</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>%1: stretched</source>
        <translation>%1: растянутый</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="23"/>
        <source>%1: narrow</source>
        <translation>%1: узкий</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="25"/>
        <source>%1: normal</source>
        <extracomment>Of the letters&apos; width: neither stretched nor narrow.</extracomment>
        <translation>%1: обычный</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="26"/>
        <source>%1: default colour</source>
        <translation>%1: стандартный цвет</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="27"/>
        <source>%1: semi-bold</source>
        <translation>%1: полужирный</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="28"/>
        <source>%1: reset all</source>
        <translation>%1: сбросить все</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="29"/>
        <source>%1: all letters capital</source>
        <translation>%1: все буквы большие</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="30"/>
        <source>%1: write a dollar sign</source>
        <translation>%1: написать знак доллара</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="56"/>
        <source>Ctrl</source>
        <extracomment>The Ctrl key, as the language&apos;s keyboards print it, in the page&apos;s keys (&quot;Ctrl+Shift+F&quot;)</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="58"/>
        <source>Shift</source>
        <extracomment>The Shift key, as the language&apos;s keyboards print it, in the page&apos;s keys (&quot;Ctrl+Shift+F&quot;)</extracomment>
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="67"/>
        <source>Colour of stop %1</source>
        <translation>Цвет точки %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="48"/>
        <source>the browser&apos;s storage is switched off</source>
        <translation>хранилище браузера отключено</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="49"/>
        <source>the browser&apos;s storage is full</source>
        <translation>хранилище браузера заполнено</translation>
    </message>
</context>
<context>
    <name>StartingDesign</name>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="10"/>
        <source>Designs coloured game nicknames and writes their formatting code.</source>
        <translation>Раскрашивает игровые ники и пишет их код форматирования.</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="14"/>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="15"/>
        <source>A nickname code, or a link to a design, to start with (in quotes: a shell reads &quot;$&quot; itself).</source>
        <translation>Код ника или ссылка на ник, с которых начать (в кавычках: знак «$» оболочка читает сама).</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="18"/>
        <source>[code | link]</source>
        <translation>[код | ссылка]</translation>
    </message>
</context>
<context>
    <name>designer::BrightenButton</name>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="8"/>
        <source>Brighten</source>
        <translation>Осветлить</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="10"/>
        <source>Brighten the letters that are hard to read on the panel</source>
        <translation>Осветлить буквы, плохо видные на панели</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="20"/>
        <source>Brightens the letters that are hard to read on the panel: %1 (%2)</source>
        <translation>Осветляет буквы, плохо видные на панели: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>designer::CounterLine</name>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="10"/>
        <source>Length of the nickname code</source>
        <translation>Длина кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>Внимание! Лимит знаков превышен (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Character limit (%1/%2)</source>
        <translation>Лимит знаков (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="87"/>
        <source>Nickname preview</source>
        <translation>Предпросмотр ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="99"/>
        <source>Frame of the chosen symbol</source>
        <translation>Рамка выбранного символа</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="103"/>
        <source>Enter a name</source>
        <translation>Введите ник</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="137"/>
        <source>Reset</source>
        <translation>Отмена действий</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="138"/>
        <source>Solid fill</source>
        <translation>Заливка цветом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="139"/>
        <source>Gradient fill</source>
        <translation>Заливка градиентом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Single symbol</source>
        <translation>Операция с символом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="141"/>
        <source>Text style</source>
        <translation>Стиль написания</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="143"/>
        <source>Looks</source>
        <translation>Готовые стили</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="153"/>
        <source>Choice of operation</source>
        <translation>Выбор операции</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="109"/>
        <source>Nickname code for the game</source>
        <translation>Код ника для игры</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="142"/>
        <source>Special symbols</source>
        <translation>Спец. символы zt</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="115"/>
        <source>Paste nickname code</source>
        <translation>Вставить код ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="298"/>
        <source>the link holds no nickname code</source>
        <translation>в ссылке нет кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="177"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>похоже на код ника: %1 загрузит его</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="211"/>
        <source>Fitted in %1 (%2/%1)</source>
        <translation>Уложено в %1 (%2/%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="216"/>
        <source>Brightened for the panel (%1/%2)</source>
        <translation>Осветлено для панели (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="270"/>
        <source>the nickname already has %1 symbols</source>
        <translation>ник уже %1 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="294"/>
        <source>no nickname code on the clipboard</source>
        <translation>в буфере обмена нет кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="295"/>
        <source>the command line holds no nickname code</source>
        <translation>в командной строке нет кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="319"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>картинку не удалось сохранить в %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Look editor</source>
        <translation>Редактор стиля</translation>
    </message>
</context>
<context>
    <name>designer::HistoryActions</name>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="21"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="22"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="16"/>
        <source>1 part</source>
        <comment>segments</comment>
        <translation>1 цвет</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>2 parts</source>
        <comment>segments</comment>
        <translation>2 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="19"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 цветов</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="21"/>
        <source>Number of fill segments</source>
        <translation>Число сегментов заливки</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Solid fill:</source>
        <translation>Заливка цветом:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="29"/>
        <source>Colour of segment %1</source>
        <translation>Цвет сегмента %1</translation>
    </message>
</context>
<context>
    <name>designer::FitButton</name>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="10"/>
        <source>Fit in %1</source>
        <translation>Уложить в %1</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="12"/>
        <source>Fit the nickname code in %1 characters</source>
        <translation>Уложить код ника в %1 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="26"/>
        <source>Replaces the colours with the closest ones whose code fits in %1 characters (%2)</source>
        <translation>Заменяет цвета ближайшими, при которых код ника укладывается в %1 знаков (%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="29"/>
        <source>Cannot fit: the text and its styles alone are over %1 characters</source>
        <translation>Не уложить: сам текст со стилями длиннее %1 знаков</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="36"/>
        <source>Gradient variants</source>
        <translation>Варианты градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="38"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="39"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="40"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="41"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 цветов</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="42"/>
        <source>Number of gradient colours</source>
        <translation>Число цветов градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="46"/>
        <source>Gradient fill:</source>
        <translation>Заливка градиентом:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="50"/>
        <source>Colour of gradient stop %1</source>
        <translation>Цвет точки градиента %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="14"/>
        <source>Per colour:</source>
        <translation>Оптимизация:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Symbols that share one colour</source>
        <translation>Оптимизация градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>2 sym.</source>
        <translation>2 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>3 sym.</source>
        <translation>3 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>4 sym.</source>
        <translation>4 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>1 sym.</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Символов одного цвета в градиенте</translation>
    </message>
</context>
<context>
    <name>designer::LookEditorPanel</name>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="16"/>
        <source>Colours of the look</source>
        <translation>Цвета стиля</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="17"/>
        <source>A click adds a stop there; Enter adds one where there is most room.</source>
        <translation>Щелчок добавляет точку в этом месте, Enter — там, где больше всего места.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="33"/>
        <source>Blend:</source>
        <translation>Смесь:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="36"/>
        <source>Classic</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="39"/>
        <source>OKLCH, the long way</source>
        <translation>OKLCH, в обход</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="42"/>
        <source>How the colours between two stops mix</source>
        <translation>Как смешиваются цвета между двумя точками</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="49"/>
        <source>Stops: %1</source>
        <translation>Точек: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Сохранить как свой стиль…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save “%1”</source>
        <translation>Сохранить «%1»</translation>
    </message>
</context>
<context>
    <name>designer::StopMarker</name>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="35"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="82"/>
        <source>Stop %1 of %2</source>
        <translation>Точка %1 из %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="196"/>
        <source>Change colour…</source>
        <translation>Изменить цвет…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="197"/>
        <source>Remove stop</source>
        <translation>Удалить точку</translation>
    </message>
</context>
<context>
    <name>designer::LookNameDialog</name>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save as my look</source>
        <translation>Сохранить как свой стиль</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename look</source>
        <translation>Переименовать стиль</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>1 to 40 characters</source>
        <translation>от 1 до 40 знаков</translation>
    </message>
</context>
<context>
    <name>designer::LookTile</name>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>fits in %1</source>
        <translation>укладывается в %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>over %1: Shift+click fits it</source>
        <translation>больше %1: Shift+щелчок уложит в %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="46"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="81"/>
        <source>Apply fitted</source>
        <translation>Применить, уложив в 45</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Сохранить как свой стиль…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Copy look link</source>
        <translation>Копировать ссылку на стиль</translation>
    </message>
</context>
<context>
    <name>designer::LooksFile</name>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="185"/>
        <source>%1 is too big (over 1 MB)</source>
        <translation>файл %1 слишком большой (больше 1 МБ)</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="187"/>
        <source>%1 could not be read: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="189"/>
        <source>%1 is being saved by another window; try again</source>
        <translation>%1 сейчас сохраняет другое окно; попробуйте ещё раз</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="191"/>
        <source>nothing can be saved in the folder %1</source>
        <translation>в папке %1 ничего нельзя сохранить</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="193"/>
        <source>%1 could not be saved: %2</source>
        <translation>не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="195"/>
        <source>%1 could not be renamed: %2</source>
        <translation>не удалось переименовать %1: %2</translation>
    </message>
</context>
<context>
    <name>designer::LooksPanel</name>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="76"/>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="78"/>
        <source>Sunset</source>
        <translation>Закат</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="80"/>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="82"/>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="84"/>
        <source>Ice</source>
        <translation>Лёд</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="86"/>
        <source>Toxic</source>
        <translation>Кислотный</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="88"/>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="90"/>
        <source>Pastel</source>
        <translation>Пастель</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="92"/>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="94"/>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>“%1” deleted</source>
        <translation>«%1» удалён</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Bring back</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>look “%1” from the link</source>
        <translation>стиль «%1» из ссылки</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Save to my looks</source>
        <translation>Сохранить в мои стили</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the link holds no look</source>
        <translation>в ссылке нет стиля</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept</source>
        <translation>не удалось прочитать весь файл стилей: он отложен как %1, а прочитанные стили сохранены</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be saved (%1); they stay here until the designer closes</source>
        <translation>не удалось сохранить стили (%1); они останутся здесь до закрытия конструктора</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>%1 looks are kept already: delete one to save another</source>
        <translation>уже сохранено %1 стилей: удалите один, чтобы сохранить другой</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file cannot be read and could not be set aside, so nothing is saved to it</source>
        <translation>файл стилей не читается, и отложить его не удалось, поэтому в него ничего не сохраняется</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>looks imported: %1 added, %2 already kept, %3 not fitting</source>
        <translation>стили импортированы: добавлено %1, уже есть %2, не поместилось %3</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is over 1 MB</source>
        <translation>ничего не импортировано: файл больше 1 МБ</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: it is not a looks file</source>
        <translation>ничего не импортировано: это не файл стилей</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is from a newer version</source>
        <translation>ничего не импортировано: файл из более новой версии</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: a look in the file cannot be read</source>
        <translation>ничего не импортировано: один из стилей в файле не читается</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be exported to %1: %2</source>
        <translation>не удалось экспортировать стили в %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks…</source>
        <translation>Экспортировать мои стили…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks…</source>
        <translation>Импортировать стили…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks</source>
        <translation>Экспортировать мои стили</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks</source>
        <translation>Импортировать стили</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Looks files (*.json)</source>
        <translation>Файлы стилей (*.json)</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>My looks</source>
        <translation>Мои стили</translation>
    </message>
</context>
<context>
    <name>designer::NoteLabel</name>
    <message>
        <location filename="../designer/src/note_label.cpp" line="31"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location filename="../designer/src/note_label.cpp" line="46"/>
        <source>%1 more in the tooltip</source>
        <translation>ещё %1 — в подсказке</translation>
    </message>
</context>
<context>
    <name>designer::ReadabilityLine</name>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="23"/>
        <source>Letters that are hard to read on the panel</source>
        <translation>Буквы, плохо видные на панели</translation>
    </message>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="35"/>
        <source>1 letter is hard to read on the panel</source>
        <translation>1 буква плохо видна на панели</translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/src/readability_line.cpp" line="36"/>
        <source>%n letters are hard to read on the panel</source>
        <translation>
            <numerusform>%n буква плохо видна на панели</numerusform>
            <numerusform>%n буквы плохо видны на панели</numerusform>
            <numerusform>%n букв плохо видны на панели</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="14"/>
        <source>Reset all</source>
        <translation>Отменить всё</translation>
    </message>
</context>
<context>
    <name>designer::SharingActions</name>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="72"/>
        <source>Copy code</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="75"/>
        <source>Copy the code (%1)</source>
        <translation>Копировать код (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="81"/>
        <source>Copy picture</source>
        <translation>Копировать картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="85"/>
        <source>Picture copied</source>
        <translation>Картинка скопирована</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="88"/>
        <source>Save picture…</source>
        <translation>Сохранить картинку…</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="111"/>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="116"/>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>Save picture</source>
        <translation>Сохранить картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="152"/>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="163"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="20"/>
        <source>Special symbols for the nickname</source>
        <translation>Спецсимволы для ника</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="25"/>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="28"/>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="34"/>
        <source>Wide</source>
        <translation>Широкий</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="40"/>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="46"/>
        <source>Narrow</source>
        <translation>Узкий</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="53"/>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="67"/>
        <source>%1: writes %2</source>
        <translation>%1: пишет %2</translation>
    </message>
</context>
<context>
    <name>designer::SwatchPanel</name>
    <message>
        <location filename="../designer/src/panels/swatch_panel.cpp" line="12"/>
        <source>Variant:</source>
        <translation>Вариант:</translation>
    </message>
</context>
<context>
    <name>designer::SymbolPanel</name>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number of a symbol</source>
        <translation>Номер символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="16"/>
        <source>Number of the symbol to colour</source>
        <translation>Номер символа для окраски</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour of a symbol</source>
        <translation>Цвет символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="22"/>
        <source>Colour of the chosen symbol</source>
        <translation>Цвет выбранного символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="24"/>
        <source>Colour code of the symbol</source>
        <translation>Код цвета символа</translation>
    </message>
</context>
</TS>
