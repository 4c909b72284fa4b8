<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="59"/>
        <source>Nickname preview</source>
        <translation>Предпросмотр ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="62"/>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="62"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="71"/>
        <source>Length of the nickname code</source>
        <translation>Длина кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="78"/>
        <source>Frame of the chosen symbol</source>
        <translation>Рамка выбранного символа</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="82"/>
        <source>Enter a name</source>
        <translation>Введите ник</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="89"/>
        <source>Reset</source>
        <translation>Отмена действий</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="89"/>
        <source>Solid fill</source>
        <translation>Заливка цветом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="89"/>
        <source>Gradient fill</source>
        <translation>Заливка градиентом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Single symbol</source>
        <translation>Операция с символом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Text style</source>
        <translation>Стиль написания</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Special symbols zt</source>
        <translation>Спец. символы zt</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="92"/>
        <source>Choice of operation</source>
        <translation>Выбор операции</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="98"/>
        <source>Nickname code for the game</source>
        <translation>Код ника для игры</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="105"/>
        <source>What loading changed</source>
        <translation>Что изменено при загрузке</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_fit.cpp" line="10"/>
        <source>Fit in 45</source>
        <translation>Уложить в 45</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_fit.cpp" line="19"/>
        <source>Fit the nickname code in 45 characters</source>
        <translation>Уложить код ника в 45 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_fit.cpp" line="36"/>
        <source>Replaces the colours with the closest ones whose code fits in 45 characters (%1)</source>
        <translation>Заменяет цвета ближайшими, при которых код ника укладывается в 45 знаков (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_fit.cpp" line="38"/>
        <source>Cannot fit: the text and its styles alone are over 45 characters</source>
        <translation>Не уложить: сам текст со стилями длиннее 45 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_handlers.cpp" line="13"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>Внимание! Лимит знаков превышен (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_handlers.cpp" line="14"/>
        <source>Character limit (%1/%2)</source>
        <translation>Лимит знаков (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_handlers.cpp" line="39"/>
        <source>the nickname already has %1 units</source>
        <translation>ник уже %1 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_history.cpp" line="19"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_history.cpp" line="22"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="19"/>
        <source>styles after the 1st symbol left out</source>
        <translation>стили после 1-го символа убраны</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="20"/>
        <source>letters after $t made capitals</source>
        <translation>буквы после $t стали заглавными</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="21"/>
        <source>link target left out</source>
        <translation>адрес ссылки убран</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="22"/>
        <source>“[” without “]” kept as text</source>
        <translation>«[» без «]» оставлен текстом</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="23"/>
        <source>unknown codes left out</source>
        <translation>неизвестные коды убраны</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="24"/>
        <source>short colour padded with zeros</source>
        <translation>неполный цвет дополнен нулями</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="25"/>
        <source>nickname cut to 45 symbols</source>
        <translation>ник обрезан до 45 знаков</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="26"/>
        <source>only the 1st line read</source>
        <translation>прочитана только 1-я строка</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="27"/>
        <source>control characters left out</source>
        <translation>управляющие символы убраны</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="48"/>
        <source>Paste nickname code</source>
        <translation>Вставить код ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="68"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>похоже на код ника: %1 загрузит его</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="85"/>
        <source>%1 more in the tooltip</source>
        <translation>ещё %1 — в подсказке</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_load.cpp" line="99"/>
        <source>no nickname code on the clipboard</source>
        <translation>в буфере обмена нет кода ника</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="59"/>
        <source>Copy code</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="62"/>
        <source>Copy the code (%1)</source>
        <translation>Копировать код (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="88"/>
        <source>Copy picture</source>
        <translation>Копировать картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="92"/>
        <source>Picture copied</source>
        <translation>Картинка скопирована</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="94"/>
        <source>Save picture…</source>
        <translation>Сохранить картинку…</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="100"/>
        <source>Save picture</source>
        <translation>Сохранить картинку</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="101"/>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="125"/>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="129"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>картинку не удалось сохранить в %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window_share.cpp" line="139"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="15"/>
        <source>Variant:</source>
        <translation>Вариант:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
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
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 цветов</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>Number of fill segments</source>
        <translation>Число сегментов заливки</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="24"/>
        <source>Solid fill:</source>
        <translation>Заливка цветом:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Colour of segment %1</source>
        <translation>Цвет сегмента %1</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Variant:</source>
        <translation>Вариант:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Gradient variants</source>
        <translation>Варианты градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="16"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="16"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="17"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 цвета</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="17"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 цветов</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="19"/>
        <source>Number of gradient colours</source>
        <translation>Число цветов градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Gradient fill:</source>
        <translation>Заливка градиентом:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="22"/>
        <source>Colour of gradient stop %1</source>
        <translation>Цвет точки градиента %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="26"/>
        <source>Runs:</source>
        <translation>Оптимизация:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="26"/>
        <source>Gradient optimisation</source>
        <translation>Оптимизация градиента</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="27"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="27"/>
        <source>2 sym.</source>
        <translation>2 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="27"/>
        <source>3 sym.</source>
        <translation>3 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="27"/>
        <source>4 sym.</source>
        <translation>4 симв.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="28"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Символов одного цвета в градиенте</translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="12"/>
        <source>Reset all</source>
        <translation>Отменить всё</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="19"/>
        <source>Special symbols for the nickname</source>
        <translation>Спецсимволы для ника</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="23"/>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="24"/>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="26"/>
        <source>Wide</source>
        <translation>Широкий</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="30"/>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="32"/>
        <source>Narrow</source>
        <translation>Узкий</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="37"/>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="48"/>
        <source>%1: writes %2</source>
        <translation>%1: пишет %2</translation>
    </message>
</context>
<context>
    <name>designer::SymbolPanel</name>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="15"/>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="15"/>
        <source>Number of a symbol</source>
        <translation>Номер символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="17"/>
        <source>Number of the symbol to colour</source>
        <translation>Номер символа для окраски</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="21"/>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="21"/>
        <source>Colour of a symbol</source>
        <translation>Цвет символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="23"/>
        <source>Colour of the chosen symbol</source>
        <translation>Цвет выбранного символа</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="25"/>
        <source>Colour code of the symbol</source>
        <translation>Код цвета символа</translation>
    </message>
</context>
</TS>
