<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>LoadNotes</name>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="17"/>
        <source>styles after the 1st symbol left out</source>
        <translation>estilos tras el 1.er símbolo quitados</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="19"/>
        <source>letters after $t made capitals</source>
        <translation>letras tras $t pasadas a mayúsculas</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="21"/>
        <source>link target left out</source>
        <translation>destino del enlace quitado</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="23"/>
        <source>“[” without “]” kept as text</source>
        <translation>«[» sin «]» dejado como texto</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="25"/>
        <source>unknown codes left out</source>
        <translation>códigos desconocidos quitados</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="27"/>
        <source>short colour padded with zeros</source>
        <translation>color incompleto completado con ceros</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="29"/>
        <source>nickname cut to %1 symbols</source>
        <translation>nick recortado a %1 símbolos</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="31"/>
        <source>only the 1st line read</source>
        <translation>solo se leyó la 1.ª línea</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="33"/>
        <source>control characters left out</source>
        <translation>caracteres de control quitados</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page_texts.h" line="8"/>
        <source>Nickname designer</source>
        <translation>Diseñador de nicks</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="9"/>
        <source>Colour code picker</source>
        <translation>Selector de código de color</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="10"/>
        <source>type a nickname, colour it, see it as the game shows it, and copy its code.</source>
        <translation>escribe un nick, coloréalo, míralo como lo muestra el juego y copia su código.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="11"/>
        <source>pick a colour and get its three-digit code.</source>
        <translation>elige un color y obtén su código de tres dígitos.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="12"/>
        <source>%1, or a paste into the code field, loads a nickname code.</source>
        <extracomment>%1: the key that loads a code, such as Ctrl+Shift+V</extracomment>
        <translation>%1, o pegar en el campo del código, carga un código de nick.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="13"/>
        <source>The page could not start (%1). Check your connection and try again.</source>
        <translation>No se pudo iniciar la página (%1). Comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="14"/>
        <source>this browser has no WebAssembly</source>
        <translation>este navegador no admite WebAssembly</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="15"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="16"/>
        <source>could not copy: %1</source>
        <translation>no se pudo copiar: %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>The “%1” button loads a code from the clipboard.</source>
        <translation>El botón «%1» carga un código desde el portapapeles.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>looks like a nickname code: the “%1” button loads it</source>
        <translation>parece un código de nick: el botón «%1» lo carga</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>Paste the nickname code here</source>
        <translation>Pega aquí el código del nick</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>the text holds no nickname code</source>
        <translation>el texto no contiene ningún código de nick</translation>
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
        <translation>Cargando…</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>%1: italic</source>
        <translation>%1: cursiva</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>%1: link</source>
        <translation>%1: enlace</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>%1: semi-transparent</source>
        <translation>%1: semitransparente</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>%1: stretched</source>
        <translation>%1: estirado</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="23"/>
        <source>%1: narrow</source>
        <translation>%1: estrecho</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="25"/>
        <source>%1: normal</source>
        <extracomment>Of the letters&apos; width: neither stretched nor narrow.</extracomment>
        <translation>%1: normal</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="26"/>
        <source>%1: default colour</source>
        <translation>%1: color predeterminado</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="27"/>
        <source>%1: semi-bold</source>
        <translation>%1: seminegrita</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="28"/>
        <source>%1: reset all</source>
        <translation>%1: restablecer todo</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="29"/>
        <source>%1: all letters capital</source>
        <translation>%1: todo en mayúsculas</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="30"/>
        <source>%1: write a dollar sign</source>
        <translation>%1: escribir el signo de dólar</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="67"/>
        <source>Colour of stop %1</source>
        <translation>Color del punto %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="48"/>
        <source>the browser&apos;s storage is switched off</source>
        <translation>el almacenamiento del navegador está desactivado</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="49"/>
        <source>the browser&apos;s storage is full</source>
        <translation>el almacenamiento del navegador está lleno</translation>
    </message>
</context>
<context>
    <name>StartingDesign</name>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="10"/>
        <source>Designs coloured game nicknames and writes their formatting code.</source>
        <translation>Colorea nicks de juego y escribe su código de formato.</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="14"/>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="15"/>
        <source>A nickname code, or a link to a design, to start with (in quotes: a shell reads &quot;$&quot; itself).</source>
        <translation>Un código de nick, o un enlace a un nick, con el que empezar (entre comillas: si no, la shell lee «$» por su cuenta).</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="18"/>
        <source>[code | link]</source>
        <translation>[código | enlace]</translation>
    </message>
</context>
<context>
    <name>designer::BrightenButton</name>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="8"/>
        <source>Brighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="10"/>
        <source>Brighten the letters that are hard to read on the panel</source>
        <translation>Aclarar las letras que se leen mal en el panel</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="20"/>
        <source>Brightens the letters that are hard to read on the panel: %1 (%2)</source>
        <translation>Aclara las letras que se leen mal en el panel: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>designer::CounterLine</name>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="10"/>
        <source>Length of the nickname code</source>
        <translation>Longitud del código del nick</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>¡Atención! Límite superado (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Character limit (%1/%2)</source>
        <translation>Límite de caracteres (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="87"/>
        <source>Nickname preview</source>
        <translation>Vista previa del nick</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="99"/>
        <source>Frame of the chosen symbol</source>
        <translation>Marco del símbolo elegido</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="103"/>
        <source>Enter a name</source>
        <translation>Escribe un nick</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="109"/>
        <source>Nickname code for the game</source>
        <translation>Código del nick para el juego</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="115"/>
        <source>Paste nickname code</source>
        <translation>Pegar código del nick</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="137"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="138"/>
        <source>Solid fill</source>
        <translation>Relleno de color</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="139"/>
        <source>Gradient fill</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Single symbol</source>
        <translation>Un símbolo</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="141"/>
        <source>Text style</source>
        <translation>Estilo del texto</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="142"/>
        <source>Special symbols</source>
        <translation>Símbolos especiales</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="143"/>
        <source>Looks</source>
        <translation>Estilos listos</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="153"/>
        <source>Choice of operation</source>
        <translation>Elección de operación</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="211"/>
        <source>Fitted in %1 (%2/%1)</source>
        <translation>Ajustado a %1 (%2/%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="216"/>
        <source>Brightened for the panel (%1/%2)</source>
        <translation>Aclarado para el panel (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="298"/>
        <source>the link holds no nickname code</source>
        <translation>no hay código de nick en el enlace</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="294"/>
        <source>no nickname code on the clipboard</source>
        <translation>no hay código de nick en el portapapeles</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="177"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>parece un código de nick: %1 lo carga</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="270"/>
        <source>the nickname already has %1 symbols</source>
        <translation>el nick ya tiene %1 símbolos</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="295"/>
        <source>the command line holds no nickname code</source>
        <translation>la línea de comandos no contiene ningún código de nick</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="319"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>no se pudo guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Look editor</source>
        <translation>Editor de estilos</translation>
    </message>
</context>
<context>
    <name>designer::HistoryActions</name>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="21"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="22"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="16"/>
        <source>1 part</source>
        <comment>segments</comment>
        <translation>1 parte</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>2 parts</source>
        <comment>segments</comment>
        <translation>2 partes</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 partes</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="19"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 partes</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 partes</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="21"/>
        <source>Number of fill segments</source>
        <translation>Número de partes del relleno</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Solid fill:</source>
        <translation>Relleno de color:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="29"/>
        <source>Colour of segment %1</source>
        <translation>Color de la parte %1</translation>
    </message>
</context>
<context>
    <name>designer::FitButton</name>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="10"/>
        <source>Fit in %1</source>
        <translation>Ajustar a %1</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="12"/>
        <source>Fit the nickname code in %1 characters</source>
        <translation>Ajustar el código del nick a %1 caracteres</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="26"/>
        <source>Replaces the colours with the closest ones whose code fits in %1 characters (%2)</source>
        <translation>Sustituye los colores por los más parecidos con los que el código cabe en %1 caracteres (%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="29"/>
        <source>Cannot fit: the text and its styles alone are over %1 characters</source>
        <translation>No cabe: el texto y sus estilos ya superan %1 caracteres</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="36"/>
        <source>Gradient variants</source>
        <translation>Variantes del degradado</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="38"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 colores</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="39"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 colores</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="40"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 colores</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="41"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 colores</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="42"/>
        <source>Number of gradient colours</source>
        <translation>Número de colores del degradado</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="46"/>
        <source>Gradient fill:</source>
        <translation>Degradado:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="50"/>
        <source>Colour of gradient stop %1</source>
        <translation>Color del punto %1 del degradado</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="14"/>
        <source>Per colour:</source>
        <translation>Por color:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Symbols that share one colour</source>
        <translation>Símbolos del mismo color</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>1 sym.</source>
        <translation>1 símb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>2 sym.</source>
        <translation>2 símb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>3 sym.</source>
        <translation>3 símb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>4 sym.</source>
        <translation>4 símb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Símbolos por color del degradado</translation>
    </message>
</context>
<context>
    <name>designer::LookEditorPanel</name>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="16"/>
        <source>Colours of the look</source>
        <translation>Colores del estilo</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="17"/>
        <source>A click adds a stop there; Enter adds one where there is most room.</source>
        <translation>Un clic añade un punto ahí; Intro añade uno donde hay más espacio.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="33"/>
        <source>Blend:</source>
        <translation>Mezcla:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="36"/>
        <source>Classic</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="39"/>
        <source>OKLCH, the long way</source>
        <translation>OKLCH, vuelta larga</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="42"/>
        <source>How the colours between two stops mix</source>
        <translation>Cómo se mezclan los colores entre dos puntos</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="49"/>
        <source>Stops: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Guardar como estilo propio…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save “%1”</source>
        <translation>Guardar «%1»</translation>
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
        <translation>Punto %1 de %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="196"/>
        <source>Change colour…</source>
        <translation>Cambiar color…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="197"/>
        <source>Remove stop</source>
        <translation>Quitar punto</translation>
    </message>
</context>
<context>
    <name>designer::LookNameDialog</name>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save as my look</source>
        <translation>Guardar como estilo propio</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename look</source>
        <translation>Cambiar nombre del estilo</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>1 to 40 characters</source>
        <translation>de 1 a 40 caracteres</translation>
    </message>
</context>
<context>
    <name>designer::LookTile</name>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>fits in %1</source>
        <translation>cabe en %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>over %1: Shift+click fits it</source>
        <translation>más de %1: Mayús+clic lo ajusta</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="46"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="81"/>
        <source>Apply fitted</source>
        <translation>Aplicar ajustado</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Guardar como estilo propio…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Copy look link</source>
        <translation>Copiar enlace del estilo</translation>
    </message>
</context>
<context>
    <name>designer::LooksFile</name>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="185"/>
        <source>%1 is too big (over 1 MB)</source>
        <translation>%1 es demasiado grande (más de 1 MB)</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="187"/>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="189"/>
        <source>%1 is being saved by another window; try again</source>
        <translation>otra ventana está guardando %1; inténtalo de nuevo</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="191"/>
        <source>nothing can be saved in the folder %1</source>
        <translation>no se puede guardar nada en la carpeta %1</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="193"/>
        <source>%1 could not be saved: %2</source>
        <translation>no se pudo guardar %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="195"/>
        <source>%1 could not be renamed: %2</source>
        <translation>no se pudo cambiar el nombre de %1: %2</translation>
    </message>
</context>
<context>
    <name>designer::LooksPanel</name>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="76"/>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="78"/>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="80"/>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="82"/>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="84"/>
        <source>Ice</source>
        <translation>Hielo</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="86"/>
        <source>Toxic</source>
        <translation>Tóxico</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="88"/>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="90"/>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="92"/>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="94"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>“%1” deleted</source>
        <translation>«%1» eliminado</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Bring back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>look “%1” from the link</source>
        <translation>estilo «%1» del enlace</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Save to my looks</source>
        <translation>Guardar en mis estilos</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the link holds no look</source>
        <translation>no hay ningún estilo en el enlace</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept</source>
        <translation>no se pudo leer completo el archivo de estilos: se apartó como %1 y se conservan los estilos legibles</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be saved (%1); they stay here until the designer closes</source>
        <translation>no se pudieron guardar los estilos (%1); se quedan aquí hasta que se cierre el diseñador</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>%1 looks are kept already: delete one to save another</source>
        <translation>ya hay %1 estilos guardados: elimina uno para guardar otro</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file cannot be read and could not be set aside, so nothing is saved to it</source>
        <translation>el archivo de estilos no se puede leer y no se pudo apartar, así que no se guarda nada en él</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>looks imported: %1 added, %2 already kept, %3 not fitting</source>
        <translation>estilos importados: %1 añadidos, %2 ya guardados, %3 sin espacio</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is over 1 MB</source>
        <translation>no se importó nada: el archivo ocupa más de 1 MB</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: it is not a looks file</source>
        <translation>no se importó nada: no es un archivo de estilos</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is from a newer version</source>
        <translation>no se importó nada: el archivo es de una versión más reciente</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: a look in the file cannot be read</source>
        <translation>no se importó nada: un estilo del archivo no se puede leer</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be exported to %1: %2</source>
        <translation>no se pudieron exportar los estilos a %1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks…</source>
        <translation>Exportar mis estilos…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks…</source>
        <translation>Importar estilos…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks</source>
        <translation>Exportar mis estilos</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks</source>
        <translation>Importar estilos</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Looks files (*.json)</source>
        <translation>Archivos de estilos (*.json)</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>My looks</source>
        <translation>Mis estilos</translation>
    </message>
</context>
<context>
    <name>designer::NoteLabel</name>
    <message>
        <location filename="../designer/src/note_label.cpp" line="31"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../designer/src/note_label.cpp" line="46"/>
        <source>%1 more in the tooltip</source>
        <translation>%1 más en la ayuda emergente</translation>
    </message>
</context>
<context>
    <name>designer::ReadabilityLine</name>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="23"/>
        <source>Letters that are hard to read on the panel</source>
        <translation>Letras que se leen mal en el panel</translation>
    </message>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="35"/>
        <source>1 letter is hard to read on the panel</source>
        <translation>1 letra se lee mal en el panel</translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/src/readability_line.cpp" line="36"/>
        <source>%n letters are hard to read on the panel</source>
        <translation>
            <numerusform>%n letra se lee mal en el panel</numerusform>
            <numerusform>%n letras se leen mal en el panel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="14"/>
        <source>Reset all</source>
        <translation>Restablecer todo</translation>
    </message>
</context>
<context>
    <name>designer::SharingActions</name>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="72"/>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="75"/>
        <source>Copy the code (%1)</source>
        <translation>Copiar el código (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="81"/>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="85"/>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="88"/>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="111"/>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="116"/>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="152"/>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="163"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="20"/>
        <source>Special symbols for the nickname</source>
        <translation>Símbolos especiales para el nick</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="25"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="28"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="34"/>
        <source>Wide</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="40"/>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="46"/>
        <source>Narrow</source>
        <translation>Estrecho</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="53"/>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="67"/>
        <source>%1: writes %2</source>
        <translation>%1: escribe %2</translation>
    </message>
</context>
<context>
    <name>designer::SwatchPanel</name>
    <message>
        <location filename="../designer/src/panels/swatch_panel.cpp" line="12"/>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
</context>
<context>
    <name>designer::SymbolPanel</name>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number of a symbol</source>
        <translation>Número de un símbolo</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="16"/>
        <source>Number of the symbol to colour</source>
        <translation>Número del símbolo a colorear</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour of a symbol</source>
        <translation>Color de un símbolo</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="22"/>
        <source>Colour of the chosen symbol</source>
        <translation>Color del símbolo elegido</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="24"/>
        <source>Colour code of the symbol</source>
        <translation>Código de color del símbolo</translation>
    </message>
</context>
</TS>
