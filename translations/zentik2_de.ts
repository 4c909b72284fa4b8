<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LoadNotes</name>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="17"/>
        <source>styles after the 1st symbol left out</source>
        <translation>Stile nach dem 1. Zeichen entfernt</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="19"/>
        <source>letters after $t made capitals</source>
        <translation>Buchstaben nach $t großgeschrieben</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="21"/>
        <source>link target left out</source>
        <translation>Linkziel entfernt</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="23"/>
        <source>“[” without “]” kept as text</source>
        <translation>„[“ ohne „]“ als Text belassen</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="25"/>
        <source>unknown codes left out</source>
        <translation>unbekannte Codes entfernt</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="27"/>
        <source>short colour padded with zeros</source>
        <translation>kurze Farbe mit Nullen ergänzt</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="29"/>
        <source>nickname cut to %1 symbols</source>
        <translation>Nickname auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="31"/>
        <source>only the 1st line read</source>
        <translation>nur die 1. Zeile gelesen</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="33"/>
        <source>control characters left out</source>
        <translation>Steuerzeichen entfernt</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page_texts.h" line="8"/>
        <source>Nickname designer</source>
        <translation>Nickname-Designer</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="9"/>
        <source>Colour code picker</source>
        <translation>Farbcode-Auswahl</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="10"/>
        <source>type a nickname, colour it, see it as the game shows it, and copy its code.</source>
        <translation>Nickname eingeben, einfärben, so sehen, wie das Spiel ihn zeigt, und den Code kopieren.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="11"/>
        <source>pick a colour and get its three-digit code.</source>
        <translation>eine Farbe wählen und ihren dreistelligen Code erhalten.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="12"/>
        <source>%1, or a paste into the code field, loads a nickname code.</source>
        <extracomment>%1: the key that loads a code, such as Ctrl+Shift+V</extracomment>
        <translation>%1 oder Einfügen ins Codefeld lädt einen Nickname-Code.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="13"/>
        <source>The page could not start (%1). Check your connection and try again.</source>
        <translation>Die Seite konnte nicht starten (%1). Bitte die Verbindung prüfen und es erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="14"/>
        <source>this browser has no WebAssembly</source>
        <translation>dieser Browser kann kein WebAssembly</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="15"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="16"/>
        <source>could not copy: %1</source>
        <translation>Kopieren nicht möglich: %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>The “%1” button loads a code from the clipboard.</source>
        <translation>Die Schaltfläche „%1“ lädt einen Code aus der Zwischenablage.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>looks like a nickname code: the “%1” button loads it</source>
        <translation>sieht aus wie ein Nickname-Code: die Schaltfläche „%1“ lädt ihn</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>Paste the nickname code here</source>
        <translation>Nickname-Code hier einfügen</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>the text holds no nickname code</source>
        <translation>kein Nickname-Code im Text</translation>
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
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>%1: italic</source>
        <translation>%1: kursiv</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>%1: link</source>
        <translation>%1: Link</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>%1: semi-transparent</source>
        <translation>%1: halbtransparent</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>%1: stretched</source>
        <translation>%1: gestreckt</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="23"/>
        <source>%1: narrow</source>
        <translation>%1: schmal</translation>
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
        <translation>%1: Standardfarbe</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="27"/>
        <source>%1: semi-bold</source>
        <translation>%1: halbfett</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="28"/>
        <source>%1: reset all</source>
        <translation>%1: alles zurücksetzen</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="29"/>
        <source>%1: all letters capital</source>
        <translation>%1: alles in Großbuchstaben</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="30"/>
        <source>%1: write a dollar sign</source>
        <translation>%1: ein Dollarzeichen schreiben</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="56"/>
        <source>Ctrl</source>
        <extracomment>The Ctrl key, as the language&apos;s keyboards print it, in the page&apos;s keys (&quot;Ctrl+Shift+F&quot;)</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="58"/>
        <source>Shift</source>
        <extracomment>The Shift key, as the language&apos;s keyboards print it, in the page&apos;s keys (&quot;Ctrl+Shift+F&quot;)</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="67"/>
        <source>Colour of stop %1</source>
        <translation>Farbe von Punkt %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="48"/>
        <source>the browser&apos;s storage is switched off</source>
        <translation>der Browserspeicher ist abgeschaltet</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="49"/>
        <source>the browser&apos;s storage is full</source>
        <translation>der Browserspeicher ist voll</translation>
    </message>
</context>
<context>
    <name>StartingDesign</name>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="10"/>
        <source>Designs coloured game nicknames and writes their formatting code.</source>
        <translation>Gestaltet farbige Spiel-Nicknames und schreibt ihren Formatierungscode.</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="14"/>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="15"/>
        <source>A nickname code, or a link to a design, to start with (in quotes: a shell reads &quot;$&quot; itself).</source>
        <translation>Ein Nickname-Code oder ein Link zu einem Nickname, mit dem begonnen wird (in Anführungszeichen: „$“ liest die Shell sonst selbst).</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="18"/>
        <source>[code | link]</source>
        <translation>[Code | Link]</translation>
    </message>
</context>
<context>
    <name>designer::BrightenButton</name>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="8"/>
        <source>Brighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="10"/>
        <source>Brighten the letters that are hard to read on the panel</source>
        <translation>Auf dem Panel schwer lesbare Buchstaben aufhellen</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="20"/>
        <source>Brightens the letters that are hard to read on the panel: %1 (%2)</source>
        <translation>Hellt die auf dem Panel schwer lesbaren Buchstaben auf: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>designer::CounterLine</name>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="10"/>
        <source>Length of the nickname code</source>
        <translation>Länge des Nickname-Codes</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>Achtung! Zeichenlimit überschritten (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Character limit (%1/%2)</source>
        <translation>Zeichenlimit (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="87"/>
        <source>Nickname preview</source>
        <translation>Vorschau des Nicknames</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="99"/>
        <source>Frame of the chosen symbol</source>
        <translation>Rahmen des gewählten Zeichens</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="103"/>
        <source>Enter a name</source>
        <translation>Nickname eingeben</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="109"/>
        <source>Nickname code for the game</source>
        <translation>Nickname-Code für das Spiel</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="115"/>
        <source>Paste nickname code</source>
        <translation>Nickname-Code einfügen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="137"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="138"/>
        <source>Solid fill</source>
        <translation>Einfarbig füllen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="139"/>
        <source>Gradient fill</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Single symbol</source>
        <translation>Einzelnes Zeichen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="141"/>
        <source>Text style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="142"/>
        <source>Special symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="143"/>
        <source>Looks</source>
        <translation>Fertige Stile</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="153"/>
        <source>Choice of operation</source>
        <translation>Auswahl der Aktion</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="211"/>
        <source>Fitted in %1 (%2/%1)</source>
        <translation>In %1 eingepasst (%2/%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="216"/>
        <source>Brightened for the panel (%1/%2)</source>
        <translation>Für das Panel aufgehellt (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="298"/>
        <source>the link holds no nickname code</source>
        <translation>kein Nickname-Code im Link</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="294"/>
        <source>no nickname code on the clipboard</source>
        <translation>kein Nickname-Code in der Zwischenablage</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="177"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>sieht aus wie ein Nickname-Code: %1 lädt ihn</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="270"/>
        <source>the nickname already has %1 symbols</source>
        <translation>der Nickname hat schon %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="295"/>
        <source>the command line holds no nickname code</source>
        <translation>die Befehlszeile enthält keinen Nickname-Code</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="319"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>Speichern in %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Look editor</source>
        <translation>Stil-Editor</translation>
    </message>
</context>
<context>
    <name>designer::HistoryActions</name>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="21"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="22"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="16"/>
        <source>1 part</source>
        <comment>segments</comment>
        <translation>1 Teil</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>2 parts</source>
        <comment>segments</comment>
        <translation>2 Teile</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 Teile</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="19"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 Teile</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 Teile</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="21"/>
        <source>Number of fill segments</source>
        <translation>Anzahl der Füllabschnitte</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Solid fill:</source>
        <translation>Einfarbig:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="29"/>
        <source>Colour of segment %1</source>
        <translation>Farbe von Teil %1</translation>
    </message>
</context>
<context>
    <name>designer::FitButton</name>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="10"/>
        <source>Fit in %1</source>
        <translation>In %1 einpassen</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="12"/>
        <source>Fit the nickname code in %1 characters</source>
        <translation>Nickname-Code in %1 Zeichen einpassen</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="26"/>
        <source>Replaces the colours with the closest ones whose code fits in %1 characters (%2)</source>
        <translation>Ersetzt die Farben durch die ähnlichsten, mit denen der Code in %1 Zeichen passt (%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="29"/>
        <source>Cannot fit: the text and its styles alone are over %1 characters</source>
        <translation>Passt nicht: Text und Stile allein sind länger als %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="36"/>
        <source>Gradient variants</source>
        <translation>Verlaufsvarianten</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="38"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 Farben</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="39"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 Farben</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="40"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 Farben</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="41"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 Farben</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="42"/>
        <source>Number of gradient colours</source>
        <translation>Anzahl der Verlaufsfarben</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="46"/>
        <source>Gradient fill:</source>
        <translation>Farbverlauf:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="50"/>
        <source>Colour of gradient stop %1</source>
        <translation>Farbe von Verlaufspunkt %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="14"/>
        <source>Per colour:</source>
        <translation>Pro Farbe:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Symbols that share one colour</source>
        <translation>Zeichen mit derselben Farbe</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>1 sym.</source>
        <translation>1 Zeich.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>2 sym.</source>
        <translation>2 Zeich.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>3 sym.</source>
        <translation>3 Zeich.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>4 sym.</source>
        <translation>4 Zeich.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Zeichen pro Farbe im Verlauf</translation>
    </message>
</context>
<context>
    <name>designer::LookEditorPanel</name>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="16"/>
        <source>Colours of the look</source>
        <translation>Farben des Stils</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="17"/>
        <source>A click adds a stop there; Enter adds one where there is most room.</source>
        <translation>Ein Klick fügt dort einen Punkt hinzu, Enter einen dort, wo am meisten Platz ist.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="33"/>
        <source>Blend:</source>
        <translation>Verlauf:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="36"/>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="39"/>
        <source>OKLCH, the long way</source>
        <translation>OKLCH, langer Weg</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="42"/>
        <source>How the colours between two stops mix</source>
        <translation>Wie sich die Farben zwischen zwei Punkten mischen</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="49"/>
        <source>Stops: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Als eigenen Stil speichern…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save “%1”</source>
        <translation>„%1“ speichern</translation>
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
        <translation>Punkt %1 von %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="196"/>
        <source>Change colour…</source>
        <translation>Farbe ändern…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="197"/>
        <source>Remove stop</source>
        <translation>Punkt entfernen</translation>
    </message>
</context>
<context>
    <name>designer::LookNameDialog</name>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save as my look</source>
        <translation>Als eigenen Stil speichern</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename look</source>
        <translation>Stil umbenennen</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>1 to 40 characters</source>
        <translation>1 bis 40 Zeichen</translation>
    </message>
</context>
<context>
    <name>designer::LookTile</name>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>fits in %1</source>
        <translation>passt in %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>over %1: Shift+click fits it</source>
        <translation>über %1: Umschalt+Klick passt ihn ein</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="46"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="81"/>
        <source>Apply fitted</source>
        <translation>Eingepasst anwenden</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Als eigenen Stil speichern…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Copy look link</source>
        <translation>Stil-Link kopieren</translation>
    </message>
</context>
<context>
    <name>designer::LooksFile</name>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="185"/>
        <source>%1 is too big (over 1 MB)</source>
        <translation>%1 ist zu groß (über 1 MB)</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="187"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="189"/>
        <source>%1 is being saved by another window; try again</source>
        <translation>%1 wird gerade von einem anderen Fenster gespeichert; bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="191"/>
        <source>nothing can be saved in the folder %1</source>
        <translation>im Ordner %1 kann nichts gespeichert werden</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="193"/>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="195"/>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
</context>
<context>
    <name>designer::LooksPanel</name>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="76"/>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="78"/>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="80"/>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="82"/>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="84"/>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="86"/>
        <source>Toxic</source>
        <translation>Gift</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="88"/>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="90"/>
        <source>Pastel</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="92"/>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="94"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>“%1” deleted</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Bring back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>look “%1” from the link</source>
        <translation>Stil „%1“ aus dem Link</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Save to my looks</source>
        <translation>In meinen Stilen speichern</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the link holds no look</source>
        <translation>kein Stil im Link</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept</source>
        <translation>die Stildatei war nicht ganz lesbar: sie wurde als %1 beiseitegelegt, die lesbaren Stile bleiben erhalten</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be saved (%1); they stay here until the designer closes</source>
        <translation>die Stile konnten nicht gespeichert werden (%1); sie bleiben hier, bis der Designer geschlossen wird</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>%1 looks are kept already: delete one to save another</source>
        <translation>schon %1 Stile gespeichert: für einen neuen bitte einen löschen</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file cannot be read and could not be set aside, so nothing is saved to it</source>
        <translation>die Stildatei ist nicht lesbar und konnte nicht beiseitegelegt werden, daher wird nichts darin gespeichert</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>looks imported: %1 added, %2 already kept, %3 not fitting</source>
        <translation>Stile importiert: %1 hinzugefügt, %2 schon vorhanden, %3 ohne Platz</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is over 1 MB</source>
        <translation>nichts importiert: die Datei ist über 1 MB groß</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: it is not a looks file</source>
        <translation>nichts importiert: das ist keine Stildatei</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is from a newer version</source>
        <translation>nichts importiert: die Datei stammt aus einer neueren Version</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: a look in the file cannot be read</source>
        <translation>nichts importiert: ein Stil in der Datei ist nicht lesbar</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be exported to %1: %2</source>
        <translation>die Stile konnten nicht in %1 exportiert werden: %2</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks…</source>
        <translation>Meine Stile exportieren…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks…</source>
        <translation>Stile importieren…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks</source>
        <translation>Meine Stile exportieren</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks</source>
        <translation>Stile importieren</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Looks files (*.json)</source>
        <translation>Stildateien (*.json)</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>My looks</source>
        <translation>Meine Stile</translation>
    </message>
</context>
<context>
    <name>designer::NoteLabel</name>
    <message>
        <location filename="../designer/src/note_label.cpp" line="31"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../designer/src/note_label.cpp" line="46"/>
        <source>%1 more in the tooltip</source>
        <translation>%1 weitere im Tooltip</translation>
    </message>
</context>
<context>
    <name>designer::ReadabilityLine</name>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="23"/>
        <source>Letters that are hard to read on the panel</source>
        <translation>Auf dem Panel schwer lesbare Buchstaben</translation>
    </message>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="35"/>
        <source>1 letter is hard to read on the panel</source>
        <translation>1 Buchstabe ist auf dem Panel schwer lesbar</translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/src/readability_line.cpp" line="36"/>
        <source>%n letters are hard to read on the panel</source>
        <translation>
            <numerusform>%n Buchstabe ist auf dem Panel schwer lesbar</numerusform>
            <numerusform>%n Buchstaben sind auf dem Panel schwer lesbar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="14"/>
        <source>Reset all</source>
        <translation>Neu anfangen</translation>
    </message>
</context>
<context>
    <name>designer::SharingActions</name>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="72"/>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="75"/>
        <source>Copy the code (%1)</source>
        <translation>Code kopieren (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="81"/>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="85"/>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="88"/>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="111"/>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="116"/>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="152"/>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="163"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="20"/>
        <source>Special symbols for the nickname</source>
        <translation>Sonderzeichen für den Nickname</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="25"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="28"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="34"/>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="40"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="46"/>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="53"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="67"/>
        <source>%1: writes %2</source>
        <translation>%1: schreibt %2</translation>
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
        <translation>Nummer:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number of a symbol</source>
        <translation>Nummer eines Zeichens</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="16"/>
        <source>Number of the symbol to colour</source>
        <translation>Nummer des zu färbenden Zeichens</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour of a symbol</source>
        <translation>Farbe eines Zeichens</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="22"/>
        <source>Colour of the chosen symbol</source>
        <translation>Farbe des gewählten Zeichens</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="24"/>
        <source>Colour code of the symbol</source>
        <translation>Farbcode des Zeichens</translation>
    </message>
</context>
</TS>
