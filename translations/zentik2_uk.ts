<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>LoadNotes</name>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="17"/>
        <source>styles after the 1st symbol left out</source>
        <translation>стилі після 1-го символу прибрано</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="19"/>
        <source>letters after $t made capitals</source>
        <translation>літери після $t стали великими</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="21"/>
        <source>link target left out</source>
        <translation>адресу посилання прибрано</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="23"/>
        <source>“[” without “]” kept as text</source>
        <translation>«[» без «]» залишено текстом</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="25"/>
        <source>unknown codes left out</source>
        <translation>невідомі коди прибрано</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="27"/>
        <source>short colour padded with zeros</source>
        <translation>неповний колір доповнено нулями</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="29"/>
        <source>nickname cut to %1 symbols</source>
        <translation>нік обрізано до %1 знаків</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="31"/>
        <source>only the 1st line read</source>
        <translation>прочитано лише 1-й рядок</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="33"/>
        <source>control characters left out</source>
        <translation>керівні символи прибрано</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page_texts.h" line="8"/>
        <source>Nickname designer</source>
        <translation>Конструктор ніків</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="9"/>
        <source>Colour code picker</source>
        <translation>Вибір коду кольору</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="10"/>
        <source>type a nickname, colour it, see it as the game shows it, and copy its code.</source>
        <translation>введіть нік, розфарбуйте його, подивіться, як його покаже гра, і скопіюйте код.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="11"/>
        <source>pick a colour and get its three-digit code.</source>
        <translation>виберіть колір і отримайте його тризначний код.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="12"/>
        <source>%1, or a paste into the code field, loads a nickname code.</source>
        <extracomment>%1: the key that loads a code, such as Ctrl+Shift+V</extracomment>
        <translation>%1 або вставлення в поле коду завантажує код ніка.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="13"/>
        <source>The page could not start (%1). Check your connection and try again.</source>
        <translation>Не вдалося запустити сторінку (%1). Перевірте з’єднання і спробуйте ще раз.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="14"/>
        <source>this browser has no WebAssembly</source>
        <translation>у цьому браузері немає WebAssembly</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="15"/>
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="16"/>
        <source>could not copy: %1</source>
        <translation>не вдалося скопіювати: %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>The “%1” button loads a code from the clipboard.</source>
        <translation>Кнопка «%1» завантажує код із буфера обміну.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>looks like a nickname code: the “%1” button loads it</source>
        <translation>схоже на код ніка: його завантажить кнопка «%1»</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>Paste the nickname code here</source>
        <translation>Вставте сюди код ніка</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>the text holds no nickname code</source>
        <translation>у тексті немає коду ніка</translation>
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
        <translation>Завантаження…</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>%1: italic</source>
        <translation>%1: курсив</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>%1: link</source>
        <translation>%1: посилання</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>%1: semi-transparent</source>
        <translation>%1: напівпрозорий</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>%1: stretched</source>
        <translation>%1: розтягнутий</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="23"/>
        <source>%1: narrow</source>
        <translation>%1: вузький</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="25"/>
        <source>%1: normal</source>
        <extracomment>Of the letters&apos; width: neither stretched nor narrow.</extracomment>
        <translation>%1: звичайний</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="26"/>
        <source>%1: default colour</source>
        <translation>%1: стандартний колір</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="27"/>
        <source>%1: semi-bold</source>
        <translation>%1: напівжирний</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="28"/>
        <source>%1: reset all</source>
        <translation>%1: скинути все</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="29"/>
        <source>%1: all letters capital</source>
        <translation>%1: усі літери великі</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="30"/>
        <source>%1: write a dollar sign</source>
        <translation>%1: написати знак долара</translation>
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
        <translation>Колір точки %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="48"/>
        <source>the browser&apos;s storage is switched off</source>
        <translation>сховище браузера вимкнено</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="49"/>
        <source>the browser&apos;s storage is full</source>
        <translation>сховище браузера заповнене</translation>
    </message>
</context>
<context>
    <name>StartingDesign</name>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="10"/>
        <source>Designs coloured game nicknames and writes their formatting code.</source>
        <translation>Розфарбовує ігрові ніки й пише їхній код форматування.</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="14"/>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="15"/>
        <source>A nickname code, or a link to a design, to start with (in quotes: a shell reads &quot;$&quot; itself).</source>
        <translation>Код ніка або посилання на нік, з яких почати (у лапках: знак «$» оболонка читає сама).</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="18"/>
        <source>[code | link]</source>
        <translation>[код | посилання]</translation>
    </message>
</context>
<context>
    <name>designer::BrightenButton</name>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="8"/>
        <source>Brighten</source>
        <translation>Освітлити</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="10"/>
        <source>Brighten the letters that are hard to read on the panel</source>
        <translation>Освітлити літери, погано видні на панелі</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="20"/>
        <source>Brightens the letters that are hard to read on the panel: %1 (%2)</source>
        <translation>Освітлює літери, погано видні на панелі: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>designer::CounterLine</name>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="10"/>
        <source>Length of the nickname code</source>
        <translation>Довжина коду ніка</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>Увага! Ліміт знаків перевищено (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Character limit (%1/%2)</source>
        <translation>Ліміт знаків (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="87"/>
        <source>Nickname preview</source>
        <translation>Попередній перегляд ніка</translation>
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
        <translation>Рамка вибраного символу</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="103"/>
        <source>Enter a name</source>
        <translation>Введіть нік</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="109"/>
        <source>Nickname code for the game</source>
        <translation>Код ніка для гри</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="115"/>
        <source>Paste nickname code</source>
        <translation>Вставити код ніка</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="137"/>
        <source>Reset</source>
        <translation>Скидання</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="138"/>
        <source>Solid fill</source>
        <translation>Заливка кольором</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="139"/>
        <source>Gradient fill</source>
        <translation>Заливка градієнтом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Single symbol</source>
        <translation>Один символ</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="141"/>
        <source>Text style</source>
        <translation>Стиль тексту</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="142"/>
        <source>Special symbols</source>
        <translation>Спецсимволи</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="143"/>
        <source>Looks</source>
        <translation>Готові стилі</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="153"/>
        <source>Choice of operation</source>
        <translation>Вибір операції</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="211"/>
        <source>Fitted in %1 (%2/%1)</source>
        <translation>Вміщено в %1 (%2/%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="216"/>
        <source>Brightened for the panel (%1/%2)</source>
        <translation>Освітлено для панелі (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="298"/>
        <source>the link holds no nickname code</source>
        <translation>у посиланні немає коду ніка</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="294"/>
        <source>no nickname code on the clipboard</source>
        <translation>у буфері обміну немає коду ніка</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="177"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>схоже на код ніка: %1 завантажить його</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="270"/>
        <source>the nickname already has %1 symbols</source>
        <translation>нік уже має %1 знаків</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="295"/>
        <source>the command line holds no nickname code</source>
        <translation>у командному рядку немає коду ніка</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="319"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>не вдалося зберегти картинку в %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Look editor</source>
        <translation>Редактор стилю</translation>
    </message>
</context>
<context>
    <name>designer::HistoryActions</name>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="21"/>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="22"/>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="16"/>
        <source>1 part</source>
        <comment>segments</comment>
        <translation>1 барва</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>2 parts</source>
        <comment>segments</comment>
        <translation>2 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="19"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 барв</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="21"/>
        <source>Number of fill segments</source>
        <translation>Кількість частин заливки</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Solid fill:</source>
        <translation>Заливка кольором:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="29"/>
        <source>Colour of segment %1</source>
        <translation>Колір частини %1</translation>
    </message>
</context>
<context>
    <name>designer::FitButton</name>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="10"/>
        <source>Fit in %1</source>
        <translation>Вмістити в %1</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="12"/>
        <source>Fit the nickname code in %1 characters</source>
        <translation>Вмістити код ніка в %1 знаків</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="26"/>
        <source>Replaces the colours with the closest ones whose code fits in %1 characters (%2)</source>
        <translation>Замінює кольори найближчими, з якими код ніка вміщається в %1 знаків (%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="29"/>
        <source>Cannot fit: the text and its styles alone are over %1 characters</source>
        <translation>Не вміщається: сам текст зі стилями довший за %1 знаків</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="36"/>
        <source>Gradient variants</source>
        <translation>Варіанти градієнта</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="38"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="39"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="40"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 барви</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="41"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 барв</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="42"/>
        <source>Number of gradient colours</source>
        <translation>Кількість кольорів градієнта</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="46"/>
        <source>Gradient fill:</source>
        <translation>Заливка градієнтом:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="50"/>
        <source>Colour of gradient stop %1</source>
        <translation>Колір точки градієнта %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="14"/>
        <source>Per colour:</source>
        <translation>На колір:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Symbols that share one colour</source>
        <translation>Символи одного кольору</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>1 sym.</source>
        <translation>1 симв.</translation>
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
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Символів одного кольору в градієнті</translation>
    </message>
</context>
<context>
    <name>designer::LookEditorPanel</name>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="16"/>
        <source>Colours of the look</source>
        <translation>Кольори стилю</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="17"/>
        <source>A click adds a stop there; Enter adds one where there is most room.</source>
        <translation>Клацання додає точку в цьому місці, Enter — там, де найбільше місця.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="33"/>
        <source>Blend:</source>
        <translation>Суміш:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="36"/>
        <source>Classic</source>
        <translation>Класична</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="39"/>
        <source>OKLCH, the long way</source>
        <translation>OKLCH, в обхід</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="42"/>
        <source>How the colours between two stops mix</source>
        <translation>Як змішуються кольори між двома точками</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="49"/>
        <source>Stops: %1</source>
        <translation>Точок: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Зберегти як свій стиль…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save “%1”</source>
        <translation>Зберегти «%1»</translation>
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
        <translation>Точка %1 з %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="196"/>
        <source>Change colour…</source>
        <translation>Змінити колір…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="197"/>
        <source>Remove stop</source>
        <translation>Вилучити точку</translation>
    </message>
</context>
<context>
    <name>designer::LookNameDialog</name>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save as my look</source>
        <translation>Зберегти як свій стиль</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename look</source>
        <translation>Перейменувати стиль</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>1 to 40 characters</source>
        <translation>від 1 до 40 знаків</translation>
    </message>
</context>
<context>
    <name>designer::LookTile</name>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>fits in %1</source>
        <translation>вміщується в %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>over %1: Shift+click fits it</source>
        <translation>понад %1: Shift+клацання вмістить у %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="46"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="81"/>
        <source>Apply fitted</source>
        <translation>Застосувати, вмістивши в 45</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Зберегти як свій стиль…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Copy look link</source>
        <translation>Копіювати посилання на стиль</translation>
    </message>
</context>
<context>
    <name>designer::LooksFile</name>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="185"/>
        <source>%1 is too big (over 1 MB)</source>
        <translation>файл %1 завеликий (понад 1 МБ)</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="187"/>
        <source>%1 could not be read: %2</source>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="189"/>
        <source>%1 is being saved by another window; try again</source>
        <translation>%1 зараз зберігає інше вікно; спробуйте ще раз</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="191"/>
        <source>nothing can be saved in the folder %1</source>
        <translation>у теці %1 нічого не можна зберегти</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="193"/>
        <source>%1 could not be saved: %2</source>
        <translation>не вдалося зберегти %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="195"/>
        <source>%1 could not be renamed: %2</source>
        <translation>не вдалося перейменувати %1: %2</translation>
    </message>
</context>
<context>
    <name>designer::LooksPanel</name>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="76"/>
        <source>Rainbow</source>
        <translation>Веселка</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="78"/>
        <source>Sunset</source>
        <translation>Захід сонця</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="80"/>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="82"/>
        <source>Fire</source>
        <translation>Вогонь</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="84"/>
        <source>Ice</source>
        <translation>Лід</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="86"/>
        <source>Toxic</source>
        <translation>Кислотний</translation>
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
        <translation>«%1» видалено</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Bring back</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>look “%1” from the link</source>
        <translation>стиль «%1» з посилання</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Save to my looks</source>
        <translation>Зберегти в мої стилі</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the link holds no look</source>
        <translation>у посиланні немає стилю</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept</source>
        <translation>не вдалося прочитати весь файл стилів: його відкладено як %1, а прочитані стилі збережено</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be saved (%1); they stay here until the designer closes</source>
        <translation>не вдалося зберегти стилі (%1); вони залишаться тут до закриття конструктора</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>%1 looks are kept already: delete one to save another</source>
        <translation>уже збережено %1 стилів: видаліть один, щоб зберегти інший</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file cannot be read and could not be set aside, so nothing is saved to it</source>
        <translation>файл стилів не читається, і відкласти його не вдалося, тому в нього нічого не зберігається</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>looks imported: %1 added, %2 already kept, %3 not fitting</source>
        <translation>стилі імпортовано: додано %1, уже є %2, не вмістилося %3</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is over 1 MB</source>
        <translation>нічого не імпортовано: файл більший за 1 МБ</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: it is not a looks file</source>
        <translation>нічого не імпортовано: це не файл стилів</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is from a newer version</source>
        <translation>нічого не імпортовано: файл із новішої версії</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: a look in the file cannot be read</source>
        <translation>нічого не імпортовано: один зі стилів у файлі не читається</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be exported to %1: %2</source>
        <translation>не вдалося експортувати стилі в %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks…</source>
        <translation>Експортувати мої стилі…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks…</source>
        <translation>Імпортувати стилі…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks</source>
        <translation>Експортувати мої стилі</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks</source>
        <translation>Імпортувати стилі</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Looks files (*.json)</source>
        <translation>Файли стилів (*.json)</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>My looks</source>
        <translation>Мої стилі</translation>
    </message>
</context>
<context>
    <name>designer::NoteLabel</name>
    <message>
        <location filename="../designer/src/note_label.cpp" line="31"/>
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <location filename="../designer/src/note_label.cpp" line="46"/>
        <source>%1 more in the tooltip</source>
        <translation>ще %1 — у підказці</translation>
    </message>
</context>
<context>
    <name>designer::ReadabilityLine</name>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="23"/>
        <source>Letters that are hard to read on the panel</source>
        <translation>Літери, погано видні на панелі</translation>
    </message>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="35"/>
        <source>1 letter is hard to read on the panel</source>
        <translation>1 літера погано видна на панелі</translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/src/readability_line.cpp" line="36"/>
        <source>%n letters are hard to read on the panel</source>
        <translation>
            <numerusform>%n літера погано видна на панелі</numerusform>
            <numerusform>%n літери погано видні на панелі</numerusform>
            <numerusform>%n літер погано видні на панелі</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="14"/>
        <source>Reset all</source>
        <translation>Скинути все</translation>
    </message>
</context>
<context>
    <name>designer::SharingActions</name>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="72"/>
        <source>Copy code</source>
        <translation>Копіювати код</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="75"/>
        <source>Copy the code (%1)</source>
        <translation>Копіювати код (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="81"/>
        <source>Copy picture</source>
        <translation>Копіювати картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="85"/>
        <source>Picture copied</source>
        <translation>Картинку скопійовано</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="88"/>
        <source>Save picture…</source>
        <translation>Зберегти картинку…</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="111"/>
        <source>Copy link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="116"/>
        <source>Link copied</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>Save picture</source>
        <translation>Зберегти картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="152"/>
        <source>Saved: %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="163"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="20"/>
        <source>Special symbols for the nickname</source>
        <translation>Спецсимволи для ніка</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="25"/>
        <source>Bold</source>
        <translation>Жирний</translation>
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
        <translation>Лінк</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="46"/>
        <source>Narrow</source>
        <translation>Вузький</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="53"/>
        <source>Transparent</source>
        <translation>Прозорий</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="67"/>
        <source>%1: writes %2</source>
        <translation>%1: пише %2</translation>
    </message>
</context>
<context>
    <name>designer::SwatchPanel</name>
    <message>
        <location filename="../designer/src/panels/swatch_panel.cpp" line="12"/>
        <source>Variant:</source>
        <translation>Варіант:</translation>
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
        <translation>Номер символу</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="16"/>
        <source>Number of the symbol to colour</source>
        <translation>Номер символу для фарбування</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour of a symbol</source>
        <translation>Колір символу</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="22"/>
        <source>Colour of the chosen symbol</source>
        <translation>Колір вибраного символу</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="24"/>
        <source>Colour code of the symbol</source>
        <translation>Код кольору символу</translation>
    </message>
</context>
</TS>
