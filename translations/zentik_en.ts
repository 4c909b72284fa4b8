<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>picker::PickerWindow</name>
    <message>
        <location filename="../picker/picker_window.cpp" line="39"/>
        <source>Дополнительные функции ZT &gt;&gt;</source>
        <translation>More ZT functions &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../picker/picker_window.cpp" line="48"/>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../picker/picker_window.cpp" line="54"/>
        <source>код</source>
        <translation>code</translation>
    </message>
    <message>
        <location filename="../picker/picker_window.cpp" line="61"/>
        <source>Код цвета</source>
        <translation>Colour code</translation>
    </message>
    <message>
        <location filename="../picker/picker_window.cpp" line="62"/>
        <source>Коды оформления</source>
        <translation>Formatting codes</translation>
    </message>
</context>
</TS>
