<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>LoadNotes</name>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="17"/>
        <source>styles after the 1st symbol left out</source>
        <translation>styles après le 1er symbole retirés</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="19"/>
        <source>letters after $t made capitals</source>
        <translation>lettres après $t mises en majuscules</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="21"/>
        <source>link target left out</source>
        <translation>cible du lien retirée</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="23"/>
        <source>“[” without “]” kept as text</source>
        <translation>« [ » sans « ] » gardé comme texte</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="25"/>
        <source>unknown codes left out</source>
        <translation>codes inconnus retirés</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="27"/>
        <source>short colour padded with zeros</source>
        <translation>couleur incomplète complétée par des zéros</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="29"/>
        <source>nickname cut to %1 symbols</source>
        <translation>pseudo coupé à %1 symboles</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="31"/>
        <source>only the 1st line read</source>
        <translation>seule la 1re ligne lue</translation>
    </message>
    <message>
        <location filename="../designer/src/load_notes.cpp" line="33"/>
        <source>control characters left out</source>
        <translation>caractères de contrôle retirés</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page_texts.h" line="8"/>
        <source>Nickname designer</source>
        <translation>Créateur de pseudos</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="9"/>
        <source>Colour code picker</source>
        <translation>Sélecteur de code couleur</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="10"/>
        <source>type a nickname, colour it, see it as the game shows it, and copy its code.</source>
        <translation>saisissez un pseudo, colorez-le, voyez-le comme le jeu l’affiche et copiez son code.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="11"/>
        <source>pick a colour and get its three-digit code.</source>
        <translation>choisissez une couleur et obtenez son code à trois chiffres.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="12"/>
        <source>%1, or a paste into the code field, loads a nickname code.</source>
        <extracomment>%1: the key that loads a code, such as Ctrl+Shift+V</extracomment>
        <translation>%1, ou un collage dans le champ du code, charge un code de pseudo.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="13"/>
        <source>The page could not start (%1). Check your connection and try again.</source>
        <translation>La page n’a pas pu démarrer (%1). Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="14"/>
        <source>this browser has no WebAssembly</source>
        <translation>ce navigateur ne prend pas en charge WebAssembly</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="15"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="16"/>
        <source>could not copy: %1</source>
        <translation>impossible de copier : %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>The “%1” button loads a code from the clipboard.</source>
        <translation>Le bouton « %1 » charge un code depuis le presse-papiers.</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>looks like a nickname code: the “%1” button loads it</source>
        <translation>ressemble à un code de pseudo : le bouton « %1 » le charge</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>Paste the nickname code here</source>
        <translation>Collez ici le code du pseudo</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>the text holds no nickname code</source>
        <translation>aucun code de pseudo dans le texte</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="18"/>
        <source>%1: %2</source>
        <extracomment>For a finger: the line on letters hard to read on the panel (%1), then those letters (%2)</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="17"/>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="19"/>
        <source>%1: italic</source>
        <translation>%1 : italique</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="20"/>
        <source>%1: link</source>
        <translation>%1 : lien</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="21"/>
        <source>%1: semi-transparent</source>
        <translation>%1 : semi-transparent</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="22"/>
        <source>%1: stretched</source>
        <translation>%1 : étiré</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="23"/>
        <source>%1: narrow</source>
        <translation>%1 : étroit</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="25"/>
        <source>%1: normal</source>
        <extracomment>Of the letters&apos; width: neither stretched nor narrow.</extracomment>
        <translation>%1 : normal</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="26"/>
        <source>%1: default colour</source>
        <translation>%1 : couleur par défaut</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="27"/>
        <source>%1: semi-bold</source>
        <translation>%1 : demi-gras</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="28"/>
        <source>%1: reset all</source>
        <translation>%1 : tout réinitialiser</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="29"/>
        <source>%1: all letters capital</source>
        <translation>%1 : tout en majuscules</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="30"/>
        <source>%1: write a dollar sign</source>
        <translation>%1 : écrire le signe dollar</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="67"/>
        <source>Colour of stop %1</source>
        <translation>Couleur du point %1</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="48"/>
        <source>the browser&apos;s storage is switched off</source>
        <translation>le stockage du navigateur est désactivé</translation>
    </message>
    <message>
        <location filename="../web/page_texts.h" line="49"/>
        <source>the browser&apos;s storage is full</source>
        <translation>le stockage du navigateur est plein</translation>
    </message>
</context>
<context>
    <name>StartingDesign</name>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="10"/>
        <source>Designs coloured game nicknames and writes their formatting code.</source>
        <translation>Colore des pseudos de jeu et écrit leur code de mise en forme.</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="14"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="15"/>
        <source>A nickname code, or a link to a design, to start with (in quotes: a shell reads &quot;$&quot; itself).</source>
        <translation>Un code de pseudo, ou un lien vers un pseudo, par lequel commencer (entre guillemets : sinon le shell lit « $ » lui-même).</translation>
    </message>
    <message>
        <location filename="../designer/src/starting_design.cpp" line="18"/>
        <source>[code | link]</source>
        <translation>[code | lien]</translation>
    </message>
</context>
<context>
    <name>designer::BrightenButton</name>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="8"/>
        <source>Brighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="10"/>
        <source>Brighten the letters that are hard to read on the panel</source>
        <translation>Éclaircir les lettres difficiles à lire sur le panneau</translation>
    </message>
    <message>
        <location filename="../designer/src/brighten_button.cpp" line="20"/>
        <source>Brightens the letters that are hard to read on the panel: %1 (%2)</source>
        <translation>Éclaircit les lettres difficiles à lire sur le panneau : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>designer::CounterLine</name>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="10"/>
        <source>Length of the nickname code</source>
        <translation>Longueur du code du pseudo</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Warning! Character limit exceeded (%1/%2)</source>
        <translation>Attention ! Limite dépassée (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/counter_line.cpp" line="19"/>
        <source>Character limit (%1/%2)</source>
        <translation>Limite de caractères (%1/%2)</translation>
    </message>
</context>
<context>
    <name>designer::DesignerWindow</name>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="87"/>
        <source>Nickname preview</source>
        <translation>Aperçu du pseudo</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="90"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="99"/>
        <source>Frame of the chosen symbol</source>
        <translation>Cadre du symbole choisi</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="103"/>
        <source>Enter a name</source>
        <translation>Saisissez un pseudo</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="109"/>
        <source>Nickname code for the game</source>
        <translation>Code du pseudo pour le jeu</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="115"/>
        <source>Paste nickname code</source>
        <translation>Coller le code du pseudo</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="137"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="138"/>
        <source>Solid fill</source>
        <translation>Remplissage uni</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="139"/>
        <source>Gradient fill</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Single symbol</source>
        <translation>Un seul symbole</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="141"/>
        <source>Text style</source>
        <translation>Style du texte</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="142"/>
        <source>Special symbols</source>
        <translation>Symboles spéciaux</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="143"/>
        <source>Looks</source>
        <translation>Styles prêts</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="153"/>
        <source>Choice of operation</source>
        <translation>Choix de l’opération</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="211"/>
        <source>Fitted in %1 (%2/%1)</source>
        <translation>Ajusté à %1 (%2/%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="216"/>
        <source>Brightened for the panel (%1/%2)</source>
        <translation>Éclairci pour le panneau (%1/%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="298"/>
        <source>the link holds no nickname code</source>
        <translation>aucun code de pseudo dans le lien</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="294"/>
        <source>no nickname code on the clipboard</source>
        <translation>aucun code de pseudo dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="177"/>
        <source>looks like a nickname code: %1 loads it</source>
        <translation>ressemble à un code de pseudo : %1 le charge</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="270"/>
        <source>the nickname already has %1 symbols</source>
        <translation>le pseudo a déjà %1 symboles</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="295"/>
        <source>the command line holds no nickname code</source>
        <translation>la ligne de commande ne contient aucun code de pseudo</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="319"/>
        <source>the picture could not be saved in %1: %2</source>
        <translation>impossible d’enregistrer l’image dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/src/designer_window.cpp" line="140"/>
        <source>Look editor</source>
        <translation>Éditeur de style</translation>
    </message>
</context>
<context>
    <name>designer::HistoryActions</name>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="21"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../designer/src/history_actions.cpp" line="22"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>designer::FillPanel</name>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="16"/>
        <source>1 part</source>
        <comment>segments</comment>
        <translation>1 partie</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="17"/>
        <source>2 parts</source>
        <comment>segments</comment>
        <translation>2 parties</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="18"/>
        <source>3 parts</source>
        <comment>segments</comment>
        <translation>3 parties</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="19"/>
        <source>4 parts</source>
        <comment>segments</comment>
        <translation>4 parties</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="20"/>
        <source>5 parts</source>
        <comment>segments</comment>
        <translation>5 parties</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="21"/>
        <source>Number of fill segments</source>
        <translation>Nombre de parties du remplissage</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="25"/>
        <source>Solid fill:</source>
        <translation>Remplissage uni :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/fill_panel.cpp" line="29"/>
        <source>Colour of segment %1</source>
        <translation>Couleur de la partie %1</translation>
    </message>
</context>
<context>
    <name>designer::FitButton</name>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="10"/>
        <source>Fit in %1</source>
        <translation>Ajuster à %1</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="12"/>
        <source>Fit the nickname code in %1 characters</source>
        <translation>Faire tenir le code du pseudo en %1 caractères</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="26"/>
        <source>Replaces the colours with the closest ones whose code fits in %1 characters (%2)</source>
        <translation>Remplace les couleurs par les plus proches avec lesquelles le code tient en %1 caractères (%2)</translation>
    </message>
    <message>
        <location filename="../designer/src/fit_button.cpp" line="29"/>
        <source>Cannot fit: the text and its styles alone are over %1 characters</source>
        <translation>Impossible : le texte et ses styles seuls dépassent %1 caractères</translation>
    </message>
</context>
<context>
    <name>designer::GradientPanel</name>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="36"/>
        <source>Gradient variants</source>
        <translation>Variantes du dégradé</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="38"/>
        <source>2 stops</source>
        <comment>stops</comment>
        <translation>2 coul.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="39"/>
        <source>3 stops</source>
        <comment>stops</comment>
        <translation>3 coul.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="40"/>
        <source>4 stops</source>
        <comment>stops</comment>
        <translation>4 coul.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="41"/>
        <source>5 stops</source>
        <comment>stops</comment>
        <translation>5 coul.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="42"/>
        <source>Number of gradient colours</source>
        <translation>Nombre de couleurs du dégradé</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="46"/>
        <source>Gradient fill:</source>
        <translation>Dégradé :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="50"/>
        <source>Colour of gradient stop %1</source>
        <translation>Couleur du point %1 du dégradé</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="14"/>
        <source>Per colour:</source>
        <translation>Par couleur :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="15"/>
        <source>Symbols that share one colour</source>
        <translation>Symboles de même couleur</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>1 sym.</source>
        <translation>1 symb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>2 sym.</source>
        <translation>2 symb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>3 sym.</source>
        <translation>3 symb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="18"/>
        <source>4 sym.</source>
        <translation>4 symb.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/gradient_panel.cpp" line="21"/>
        <source>Symbols per colour of the gradient</source>
        <translation>Symboles par couleur du dégradé</translation>
    </message>
</context>
<context>
    <name>designer::LookEditorPanel</name>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="16"/>
        <source>Colours of the look</source>
        <translation>Couleurs du style</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="17"/>
        <source>A click adds a stop there; Enter adds one where there is most room.</source>
        <translation>Un clic ajoute un point à cet endroit, Entrée en ajoute un là où il y a le plus de place.</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="33"/>
        <source>Blend:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="36"/>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="39"/>
        <source>OKLCH, the long way</source>
        <translation>OKLCH, le grand tour</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="42"/>
        <source>How the colours between two stops mix</source>
        <translation>Comment les couleurs se mélangent entre deux points</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="49"/>
        <source>Stops: %1</source>
        <translation>Points : %1</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Enregistrer dans mes styles…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/look_editor_panel.cpp" line="1"/>
        <source>Save “%1”</source>
        <translation>Enregistrer « %1 »</translation>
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
        <translation>Point %1 sur %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="196"/>
        <source>Change colour…</source>
        <translation>Changer la couleur…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/stop_marker.cpp" line="197"/>
        <source>Remove stop</source>
        <translation>Supprimer le point</translation>
    </message>
</context>
<context>
    <name>designer::LookNameDialog</name>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save as my look</source>
        <translation>Enregistrer dans mes styles</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename look</source>
        <translation>Renommer le style</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../designer/src/look_name_dialog.cpp" line="1"/>
        <source>1 to 40 characters</source>
        <translation>de 1 à 40 caractères</translation>
    </message>
</context>
<context>
    <name>designer::LookTile</name>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>fits in %1</source>
        <translation>tient en %1</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="44"/>
        <source>over %1: Shift+click fits it</source>
        <translation>plus de %1 : Maj+clic l’ajuste</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="46"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="81"/>
        <source>Apply fitted</source>
        <translation>Appliquer ajusté</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="80"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Save as my look…</source>
        <translation>Enregistrer dans mes styles…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../designer/src/controls/look_tile.cpp" line="1"/>
        <source>Copy look link</source>
        <translation>Copier le lien du style</translation>
    </message>
</context>
<context>
    <name>designer::LooksFile</name>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="185"/>
        <source>%1 is too big (over 1 MB)</source>
        <translation>%1 est trop volumineux (plus de 1 Mo)</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="187"/>
        <source>%1 could not be read: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="189"/>
        <source>%1 is being saved by another window; try again</source>
        <translation>%1 est en cours d’enregistrement par une autre fenêtre ; réessayez</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="191"/>
        <source>nothing can be saved in the folder %1</source>
        <translation>impossible d’enregistrer quoi que ce soit dans le dossier %1</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="193"/>
        <source>%1 could not be saved: %2</source>
        <translation>impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/src/looks_file.cpp" line="195"/>
        <source>%1 could not be renamed: %2</source>
        <translation>impossible de renommer %1 : %2</translation>
    </message>
</context>
<context>
    <name>designer::LooksPanel</name>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="76"/>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="78"/>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="80"/>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="82"/>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="84"/>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="86"/>
        <source>Toxic</source>
        <translation>Toxique</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="88"/>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="90"/>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="92"/>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="94"/>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>“%1” deleted</source>
        <translation>« %1 » supprimé</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Bring back</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>look “%1” from the link</source>
        <translation>style « %1 » du lien</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Save to my looks</source>
        <translation>Enregistrer dans mes styles</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the link holds no look</source>
        <translation>aucun style dans le lien</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept</source>
        <translation>le fichier de styles n’a pas pu être lu en entier : il a été mis de côté sous %1, et les styles lisibles sont conservés</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be saved (%1); they stay here until the designer closes</source>
        <translation>impossible d’enregistrer les styles (%1) ; ils restent ici jusqu’à la fermeture du créateur</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>%1 looks are kept already: delete one to save another</source>
        <translation>déjà %1 styles enregistrés : supprimez-en un pour en ajouter un autre</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks file cannot be read and could not be set aside, so nothing is saved to it</source>
        <translation>le fichier de styles est illisible et n’a pas pu être mis de côté, donc rien n’y est enregistré</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>looks imported: %1 added, %2 already kept, %3 not fitting</source>
        <translation>styles importés : %1 ajoutés, %2 déjà présents, %3 en trop</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is over 1 MB</source>
        <translation>rien n’a été importé : le fichier dépasse 1 Mo</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: it is not a looks file</source>
        <translation>rien n’a été importé : ce n’est pas un fichier de styles</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: the file is from a newer version</source>
        <translation>rien n’a été importé : le fichier vient d’une version plus récente</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>nothing imported: a look in the file cannot be read</source>
        <translation>rien n’a été importé : un style du fichier est illisible</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>the looks could not be exported to %1: %2</source>
        <translation>impossible d’exporter les styles vers %1 : %2</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks…</source>
        <translation>Exporter mes styles…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks…</source>
        <translation>Importer des styles…</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Export my looks</source>
        <translation>Exporter mes styles</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Import looks</source>
        <translation>Importer des styles</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>Looks files (*.json)</source>
        <translation>Fichiers de styles (*.json)</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/looks_panel.cpp" line="1"/>
        <source>My looks</source>
        <translation>Mes styles</translation>
    </message>
</context>
<context>
    <name>designer::NoteLabel</name>
    <message>
        <location filename="../designer/src/note_label.cpp" line="31"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../designer/src/note_label.cpp" line="46"/>
        <source>%1 more in the tooltip</source>
        <translation>%1 de plus dans l’infobulle</translation>
    </message>
</context>
<context>
    <name>designer::ReadabilityLine</name>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="23"/>
        <source>Letters that are hard to read on the panel</source>
        <translation>Lettres difficiles à lire sur le panneau</translation>
    </message>
    <message>
        <location filename="../designer/src/readability_line.cpp" line="35"/>
        <source>1 letter is hard to read on the panel</source>
        <translation>1 lettre est difficile à lire sur le panneau</translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/src/readability_line.cpp" line="36"/>
        <source>%n letters are hard to read on the panel</source>
        <translation>
            <numerusform>%n lettre est difficile à lire sur le panneau</numerusform>
            <numerusform>%n lettres sont difficiles à lire sur le panneau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>designer::ResetPanel</name>
    <message>
        <location filename="../designer/src/panels/reset_panel.cpp" line="14"/>
        <source>Reset all</source>
        <translation>Tout réinitialiser</translation>
    </message>
</context>
<context>
    <name>designer::SharingActions</name>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="72"/>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="75"/>
        <source>Copy the code (%1)</source>
        <translation>Copier le code (%1)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="81"/>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="85"/>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="88"/>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="111"/>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="116"/>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="129"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="152"/>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../designer/src/sharing_actions.cpp" line="163"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>designer::SpecialSymbolsPanel</name>
    <message>
        <location filename="../designer/src/panels/special_symbols_panel.cpp" line="20"/>
        <source>Special symbols for the nickname</source>
        <translation>Symboles spéciaux pour le pseudo</translation>
    </message>
</context>
<context>
    <name>designer::StylePanel</name>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="25"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="28"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="34"/>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="40"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="46"/>
        <source>Narrow</source>
        <translation>Étroit</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="53"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/style_panel.cpp" line="67"/>
        <source>%1: writes %2</source>
        <translation>%1 : écrit %2</translation>
    </message>
</context>
<context>
    <name>designer::SwatchPanel</name>
    <message>
        <location filename="../designer/src/panels/swatch_panel.cpp" line="12"/>
        <source>Variant:</source>
        <translation>Variante :</translation>
    </message>
</context>
<context>
    <name>designer::SymbolPanel</name>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="14"/>
        <source>Number of a symbol</source>
        <translation>Numéro d’un symbole</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="16"/>
        <source>Number of the symbol to colour</source>
        <translation>Numéro du symbole à colorer</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="20"/>
        <source>Colour of a symbol</source>
        <translation>Couleur d’un symbole</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="22"/>
        <source>Colour of the chosen symbol</source>
        <translation>Couleur du symbole choisi</translation>
    </message>
    <message>
        <location filename="../designer/src/panels/symbol_panel.cpp" line="24"/>
        <source>Colour code of the symbol</source>
        <translation>Code couleur du symbole</translation>
    </message>
</context>
</TS>
