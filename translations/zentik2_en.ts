<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/designer_window.cpp" line="62"/>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="62"/>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="71"/>
        <source>Длина кода ника</source>
        <translation>Length of the nickname code</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="81"/>
        <source>Введите ник</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="89"/>
        <source>Отмена действий</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="89"/>
        <source>Заливка цветом</source>
        <translation>Solid fill</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="89"/>
        <source>Заливка градиентом</source>
        <translation>Gradient fill</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="90"/>
        <source>Операция с символом</source>
        <translation>Single symbol</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="90"/>
        <source>Стиль написания</source>
        <translation>Text style</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="90"/>
        <source>Спец. символы zt</source>
        <translation>Special symbols zt</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="92"/>
        <source>Выбор операции</source>
        <translation>Choice of operation</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="97"/>
        <source>Код ника для игры</source>
        <translation>Nickname code for the game</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="104"/>
        <source>Что изменено при загрузке</source>
        <translation>What loading changed</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="59"/>
        <source>Предпросмотр ника</source>
        <translation>Nickname preview</translation>
    </message>
    <message>
        <location filename="../designer/designer_window.cpp" line="77"/>
        <source>Рамка выбранного символа</source>
        <translation>Frame of the chosen symbol</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_history.cpp" line="20"/>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_history.cpp" line="23"/>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="18"/>
        <source>стили после 1-го символа убраны</source>
        <translation>styles after the 1st symbol left out</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="19"/>
        <source>буквы после $t стали заглавными</source>
        <translation>letters after $t made capitals</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="20"/>
        <source>адрес ссылки убран</source>
        <translation>link target left out</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="21"/>
        <source>«[» без «]» оставлен текстом</source>
        <translation>“[” without “]” kept as text</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="22"/>
        <source>неизвестные коды убраны</source>
        <translation>unknown codes left out</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="23"/>
        <source>неполный цвет дополнен нулями</source>
        <translation>short colour padded with zeros</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="25"/>
        <source>прочитана только 1-я строка</source>
        <translation>only the 1st line read</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="71"/>
        <source>ещё %1 — в подсказке</source>
        <translation>%1 more in the tooltip</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="85"/>
        <source>в буфере обмена нет кода ника</source>
        <translation>no nickname code on the clipboard</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="24"/>
        <source>ник обрезан до 45 знаков</source>
        <translation>nickname cut to 45 symbols</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="26"/>
        <source>управляющие символы убраны</source>
        <translation>control characters left out</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_load.cpp" line="47"/>
        <source>Вставить код ника</source>
        <translation>Paste nickname code</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_fit.cpp" line="10"/>
        <source>Уложить в 45</source>
        <translation>Fit in 45</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_fit.cpp" line="19"/>
        <source>Уложить код ника в 45 знаков</source>
        <translation>Fit the nickname code in 45 characters</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_fit.cpp" line="36"/>
        <source>Заменяет цвета ближайшими, при которых код ника укладывается в 45 знаков (%1)</source>
        <translation>Replaces the colours with the closest ones whose code fits in 45 characters (%1)</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_fit.cpp" line="38"/>
        <source>Не уложить: сам текст со стилями длиннее 45 знаков</source>
        <translation>Cannot fit: the text and its styles alone are over 45 characters</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_handlers.cpp" line="13"/>
        <source>Внимание! Лимит знаков превышен (%1/%2)</source>
        <translation>Warning! Character limit exceeded (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/designer_window_handlers.cpp" line="14"/>
        <source>Лимит знаков (%1/%2)</source>
        <translation>Character limit (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="15"/>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="17"/>
        <source>1 цвет</source>
        <comment>segments</comment>
        <translation>1 part</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="17"/>
        <source>2 цвета</source>
        <comment>segments</comment>
        <translation>2 parts</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="17"/>
        <source>3 цвета</source>
        <comment>segments</comment>
        <translation>3 parts</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="18"/>
        <source>4 цвета</source>
        <comment>segments</comment>
        <translation>4 parts</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="18"/>
        <source>5 цветов</source>
        <comment>segments</comment>
        <translation>5 parts</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="20"/>
        <source>Число сегментов заливки</source>
        <translation>Number of fill segments</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="24"/>
        <source>Заливка цветом:</source>
        <translation>Solid fill:</translation>
    </message>
    <message>
        <location filename="../designer/panels/fill_panel.cpp" line="25"/>
        <source>Цвет сегмента %1</source>
        <translation>Colour of segment %1</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="15"/>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="15"/>
        <source>Варианты градиента</source>
        <translation>Gradient variants</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="16"/>
        <source>2 цвета</source>
        <comment>stops</comment>
        <translation>2 stops</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="16"/>
        <source>3 цвета</source>
        <comment>stops</comment>
        <translation>3 stops</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="17"/>
        <source>4 цвета</source>
        <comment>stops</comment>
        <translation>4 stops</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="17"/>
        <source>5 цветов</source>
        <comment>stops</comment>
        <translation>5 stops</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="19"/>
        <source>Число цветов градиента</source>
        <translation>Number of gradient colours</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="21"/>
        <source>Заливка градиентом:</source>
        <translation>Gradient fill:</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="22"/>
        <source>Цвет точки градиента %1</source>
        <translation>Colour of gradient stop %1</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="26"/>
        <source>Оптимизация:</source>
        <translation>Runs:</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="27"/>
        <source>Оптимизация градиента</source>
        <translation>Gradient optimisation</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="28"/>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="28"/>
        <source>2 симв.</source>
        <translation>2 sym.</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="28"/>
        <source>3 симв.</source>
        <translation>3 sym.</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="28"/>
        <source>4 симв.</source>
        <translation>4 sym.</translation>
    </message>
    <message>
        <location filename="../designer/panels/gradient_panel.cpp" line="29"/>
        <source>Символов одного цвета в градиенте</source>
        <translation>Symbols per colour of the gradient</translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/panels/reset_panel.cpp" line="12"/>
        <source>Отменить всё</source>
        <translation>Reset all</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/panels/special_symbols_panel.cpp" line="15"/>
        <source>Спецсимволы для ника</source>
        <translation>Special symbols for the nickname</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="23"/>
        <source>Жирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="24"/>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="26"/>
        <source>Широкий</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="30"/>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="31"/>
        <source>Узкий</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="33"/>
        <source>Прозрачный</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../designer/panels/style_panel.cpp" line="44"/>
        <source>%1: пишет %2</source>
        <translation>%1: writes %2</translation>
    </message>
</context>
<context>
    <name>designer::SymbolPanel</name>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="15"/>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="15"/>
        <source>Номер символа</source>
        <translation>Number of a symbol</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="17"/>
        <source>Номер символа для окраски</source>
        <translation>Number of the symbol to colour</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="21"/>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="21"/>
        <source>Цвет символа</source>
        <translation>Colour of a symbol</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="23"/>
        <source>Цвет выбранного символа</source>
        <translation>Colour of the chosen symbol</translation>
    </message>
    <message>
        <location filename="../designer/panels/symbol_panel.cpp" line="24"/>
        <source>Код цвета символа</source>
        <translation>Colour code of the symbol</translation>
    </message>
</context>
</TS>
