<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>picker::PickerWindow</name>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="40"/>
        <source>More ZT functions &gt;&gt;</source>
        <translation>Plus de fonctions ZT &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="49"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="57"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="64"/>
        <source>Colour code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <location filename="../picker/src/picker_window.cpp" line="65"/>
        <source>Formatting codes</source>
        <translation>Codes de mise en forme</translation>
    </message>
</context>
</TS>
