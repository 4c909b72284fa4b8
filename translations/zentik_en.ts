<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>picker::TForm1</name>
    <message>
        <location filename="../picker/form1.cpp" line="36"/>
        <source>Дополнительные функции ZT &gt;&gt;</source>
        <translation>More ZT functions &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../picker/form1.cpp" line="45"/>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../picker/form1.cpp" line="51"/>
        <source>код</source>
        <translation>code</translation>
    </message>
</context>
</TS>
