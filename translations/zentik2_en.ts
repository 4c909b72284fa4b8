<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>designer::TForm1</name>
    <message>
        <location filename="../designer/form1.cpp" line="93"/>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="117"/>
        <source>Отмена действий</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="117"/>
        <source>Заливка цветом</source>
        <translation>Solid fill</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="117"/>
        <source>Заливка градиентом</source>
        <translation>Gradient fill</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="118"/>
        <source>Операция с символом</source>
        <translation>Single symbol</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="118"/>
        <source>Стиль написания</source>
        <translation>Text style</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="118"/>
        <source>Спец. символы zt</source>
        <translation>Special symbols zt</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="157"/>
        <source>Отменить всё</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="171"/>
        <location filename="../designer/form1.cpp" line="188"/>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="173"/>
        <source>1 цвет</source>
        <comment>segments</comment>
        <translation>1 part</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="173"/>
        <source>2 цвета</source>
        <comment>segments</comment>
        <translation>2 parts</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="173"/>
        <source>3 цвета</source>
        <comment>segments</comment>
        <translation>3 parts</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="174"/>
        <source>4 цвета</source>
        <comment>segments</comment>
        <translation>4 parts</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="174"/>
        <source>5 цветов</source>
        <comment>segments</comment>
        <translation>5 parts</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="178"/>
        <source>Заливка цветом:</source>
        <translation>Solid fill:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="189"/>
        <source>2 цвета</source>
        <comment>stops</comment>
        <translation>2 stops</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="189"/>
        <source>3 цвета</source>
        <comment>stops</comment>
        <translation>3 stops</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="190"/>
        <source>4 цвета</source>
        <comment>stops</comment>
        <translation>4 stops</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="190"/>
        <source>5 цветов</source>
        <comment>stops</comment>
        <translation>5 stops</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="194"/>
        <source>Заливка градиентом:</source>
        <translation>Gradient fill:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="202"/>
        <source>Оптимизация:</source>
        <translation>Runs:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="204"/>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="204"/>
        <source>2 симв.</source>
        <translation>2 sym.</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="204"/>
        <source>3 симв.</source>
        <translation>3 sym.</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="204"/>
        <source>4 симв.</source>
        <translation>4 sym.</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="213"/>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="219"/>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="235"/>
        <source>Жирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="236"/>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="238"/>
        <source>Широкий</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="242"/>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="243"/>
        <source>Узкий</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <location filename="../designer/form1.cpp" line="245"/>
        <source>Прозрачный</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../designer/form1_handlers.cpp" line="10"/>
        <source>Внимание! Лимит знаков превышен (%1/45)</source>
        <translation>Warning! Character limit exceeded (%1/45)</translation>
    </message>
    <message>
        <location filename="../designer/form1_handlers.cpp" line="11"/>
        <source>Лимит знаков (%1/45)</source>
        <translation>Character limit (%1/45)</translation>
    </message>
    <message>
        <location filename="../designer/form1_history.cpp" line="20"/>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../designer/form1_history.cpp" line="23"/>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="16"/>
        <source>стили после первого символа убраны</source>
        <translation>styles after the first symbol left out</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="17"/>
        <source>буквы после $t стали заглавными</source>
        <translation>letters after $t made capitals</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="18"/>
        <source>адрес ссылки убран</source>
        <translation>link target left out</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="19"/>
        <source>«[» без «]» оставлен текстом</source>
        <translation>“[” without “]” kept as text</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="20"/>
        <source>неизвестные коды убраны</source>
        <translation>unknown codes left out</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="21"/>
        <source>неполный код цвета дополнен нулями</source>
        <translation>short colour code filled with zeros</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="22"/>
        <source>ник обрезан до 45 знаков</source>
        <translation>nickname cut to 45 symbols</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="23"/>
        <source>прочитана только первая строка</source>
        <translation>only the first line read</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="24"/>
        <source>управляющие символы убраны</source>
        <translation>control characters left out</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="36"/>
        <source>Вставить код ника</source>
        <translation>Paste nickname code</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="73"/>
        <source>В буфере обмена нет кода ника</source>
        <translation>The clipboard holds no nickname code</translation>
    </message>
    <message>
        <location filename="../designer/form1_load.cpp" line="82"/>
        <source>Код загружен, но %1</source>
        <translation>Code loaded, but %1</translation>
    </message>
</context>
</TS>
