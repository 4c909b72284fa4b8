<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>picker::PickerWindow</name>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="40"/>
        <source>More ZT functions &gt;&gt;</source>
        <translation>Más funciones ZT &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="49"/>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="57"/>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="64"/>
        <source>Colour code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="65"/>
        <source>Formatting codes</source>
        <translation>Códigos de formato</translation>
    </message>
</context>
</TS>
