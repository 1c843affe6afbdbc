<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough memory to show this scene.</source>
        <translation>Nicht genug Speicher, um diese Szene anzuzeigen.</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1; die Datei bleibt weg, bis sie gefunden wird</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>Der Ton kann nicht verwendet werden: %1; der Durchlauf behält seine eigene Geschwindigkeit, bis er gefunden wird</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>Der Ton kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>Der Ton konnte für die Vorschau nicht dekodiert werden, sie bleibt daher stumm; Exporte enthalten ihn trotzdem.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>sehr blasses Blau</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>sehr helles Cyan</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>helles Holzbraun</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>Schokoladenbraun</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>Korallenrot</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>helles Cremegelb</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>dunkles Cyan</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>dunkles Goldgelb</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>dunkles Khaki</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>dunkles Magenta</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>dunkles Olivgrün</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>dunkles Orchideenlila</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>dunkles Lachsrosa</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>dunkles Meergrün</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>dunkles Schieferblau</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>dunkles Türkis</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>tiefes Himmelblau</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gedämpftes Grau</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gedämpftes Grau</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>strahlendes Blau</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>sehr helles Grau</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>bläuliches Weiß</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>Goldgelb</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>grünliches Weiß</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>leuchtendes Pink</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>helles Lavendelrosa</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>Zitronencreme</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>helles Korallenrot</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>helles Cyan</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>helles Goldgelb</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>helles Lachsrosa</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>helles Meergrün</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>helles Himmelblau</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>helles Schiefergrau</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>helles Schiefergrau</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>helles Stahlblau</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Leuchtgrün</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienrot</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>mittleres Aquamarin</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>mittleres Orchideenlila</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>mittleres Lila</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>mittleres Meergrün</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>mittleres Schieferblau</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>mittleres Türkis</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>mittleres Violettrot</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>zartes Rosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>helles Sandgelb</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>warmes Beige</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>Altweiß</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>gedecktes Olivgrün</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>Orchideenlila</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>blasses Goldgelb</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>blasses Türkis</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>blasses Violettrot</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>helles Kupferbraun</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>rosiges Braun</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>Lachsrosa</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>Muschelweiß</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>Sienabraun</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Gelbbraun</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>Distellila</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizengelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>Gelbgrün</translation>
    </message>
</context>
<context>
    <name>presets</name>
    <message>
        <source>YouTube 1080p</source>
        <translation>YouTube 1080p</translation>
    </message>
    <message>
        <source>YouTube 4K</source>
        <translation>YouTube 4K</translation>
    </message>
    <message>
        <source>YouTube Shorts</source>
        <translation>YouTube Shorts</translation>
    </message>
    <message>
        <source>TikTok</source>
        <translation>TikTok</translation>
    </message>
    <message>
        <source>Instagram Reels</source>
        <translation>Instagram Reels</translation>
    </message>
    <message>
        <source>Instagram square post</source>
        <translation>Instagram, quadratischer Beitrag</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>Instagram, Beitrag im Hochformat</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>4K-DCI-Master</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>die Breite des Bildes in Pixeln (festgelegt mit --size)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>die Höhe des Bildes in Pixeln (festgelegt mit --size)</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>Bilder pro Sekunde oder N/M (29,97 ist 30000/1001); ohne Angabe: 30 für Video, sonst die 30-ms-Bilder der Demo</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>Entwurf, gut oder beste: die Einstellungen des Video-Encoders</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Gemacht für</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>wofür der Vorspann bestimmt ist: seine Größe, Bildrate und Qualität, sofern nicht angegeben, seine Höchstlänge und die Bereiche, die die Oberfläche dort verdeckt</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>Auf Höchstlänge kürzen</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>ein Vorspann, der länger ist, als seine Vorgabe zulässt, wird bei deren Höchstlänge abgeschnitten, mit einem Hinweis (sonst abgelehnt)</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>Breite (Umbruch auf die titelsichere Breite des Bildes), Zeilen (wie geschrieben, auch 0) oder eine Zeichenzahl; ohne Angabe: Breite, oder wie geschrieben nach den Regeln der Demo</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> Zeichen</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>zentriert, links, rechts oder Blocksatz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>in welcher Sprache Chinesisch, Japanisch und Koreanisch gelesen werden, was die eine Schrift bestimmt, in der jeder Abschnitt davon gezeichnet wird: zh-hans, zh-hant, zh-hk, ja oder ko; ohne Angabe: automatisch, am Schriftsystem erkannt (Kana: ja, Hangul: ko, sonst an den Han-Zeichen)</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>zusätzlicher Raum nach jedem Buchstaben, in Prozent der Buchstabenhöhe (negativ: enger)</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> % der Buchstabenhöhe</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>die Höhe jeder Zeile, in Zeilenhöhen der Schrift</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> × Zeilenhöhe der Schrift</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>eine Schriftdatei, eine installierte Familie oder eine Familie mit Schnitt (Noto Sans Bold); ohne Angabe: Arial Black, sonst die mitgelieferte Schrift</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>die Stärke der Schrift, 100 (dünn) bis 950 (extra schwarz), 400 normal, 700 fett; ohne Angabe: der Fettschnitt der Familie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>normal oder kursiv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>Schriftgröße in Punkt bei 96 dpi, nach den Regeln der Demo (Zeilen über den Lauftext gestreckt); ohne Angabe: Buchstaben, die ihre Form behalten, nach der Bildbreite bemessen</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>die Farbe des Textes</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>eine Kontur um jeden Buchstaben, mit ihm in der Ebene gezeichnet, so breit in Prozent der Buchstabenhöhe (0: keine)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>die Farbe der Kontur</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Schatten seitlich</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>der Versatz des Schattens nach rechts (oder mit --shadow)</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Schatten abwärts</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>der Versatz des Schattens nach unten (oder mit --shadow)</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Schattenunschärfe</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>wie weich die Kante des Schattens ist (oder mit --shadow)</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>die Farbe des Schattens</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>Schattenstärke</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>wie dunkel der Schatten ist, in Prozent seiner Farbe</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>ein weiches Licht um die Buchstaben, in der Ebene gezeichnet, so weit reichend in Prozent ihrer Höhe (0: keines)</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Leuchtfarbe</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>die Farbe des Leuchtens; ohne Angabe: die des Textes</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>Leuchtstärke</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>wie hell das Leuchten ist, in Prozent (über 100: heller nahe den Buchstaben)</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>Verlauf zu</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>die Buchstaben verlaufen von der Textfarbe zu dieser Farbe (abwärts in jeder Zeile oder von nah zu fern); ohne Angabe: einfarbig</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>Verlauf entlang</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>Höhe (Textfarbe oben an jeder Zeile, Verlaufsfarbe an ihrem Fuß) oder Tiefe (nahe Zeilen in der Textfarbe, ferne in der Verlaufsfarbe)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>der Winkel der Perspektive</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>Ausblenden zum Horizont</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>Zeilen blenden zum Horizont hin aus; ohne Angabe: ja, außer wenn die Regeln der Demo verlangt sind</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>Kurve (ferne Zeilen drängen sich zum Horizont) oder Ebene (eine Kamera über einer geneigten Ebene)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>Anstieg pro 30-ms-Takt in Prozent der Höhe</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % pro 30 ms</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>wie lange der gesamte Export dauert, was die Geschwindigkeit bestimmt; oder so lang wie der Ton</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>Halten am Ende</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>das letzte Bild mit Text so lange vor dem Ende stehen lassen</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>Kamera am Ende</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>nach der letzten Zeile schwenkt die Kamera hinab zu einem Bild, das in die Bildfläche aufsteigt (--end-picture; ein Planet), oder hinauf zu den Sternen</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>Kameraschwenk dauert</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>wie lange der Kameraschwenk am Ende dauert</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>Kamerabeschleunigung</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>weich (an beiden Enden langsam), linear (gleichmäßig), weich einsetzend (am Anfang langsam) oder weich auslaufend (am Ende langsam)</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>Schwenkt hinab zu</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>das Bild, zu dem die Kamera hinabschwenkt (jedes Bildformat, das Qt liest); ohne Angabe: ein für die Bildfläche gezeichneter Planet</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>Ausblenden nach Schwarz</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>das ganze Bild und mit ihm den Ton über die letzten Sekunden nach Schwarz ausblenden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>eine Bilddatei oder keine (transparent); ohne Angabe: ein für die Bildfläche gezeichnetes Sternenfeld (das Bild der Demo, wo es gestreckt oder gekachelt wird)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassung</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>füllen (Bildfläche bedecken, beschnitten), einpassen (vollständig, mit --fit-color drumherum), strecken (auf die Form der Bildfläche) oder kacheln; ohne Angabe: füllen, oder strecken nach den Regeln der Demo</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>Drumherum</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>die Farbe um ein eingepasstes Bild</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>In Originalgröße kacheln</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>das Bild in seiner Originalgröße kacheln (--fit tile)</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>Video wiederholen</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>ein Video als Bild beginnt an seinem Ende von vorn (sonst bleibt sein letztes Bild stehen)</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>Sternendrift</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>der gezeichnete Himmel zieht langsam nach oben, um diesen Anteil der Bildhöhe pro Sekunde (0: er steht still)</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % pro Sekunde</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>eine Tonspur für das Video</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>Beginnt nach</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>den Ton so viel später starten (negativ: seinen Anfang abschneiden)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>den Ton über seine ersten Sekunden einblenden (er wird mit dem Bild ausgeblendet, über --fade-out)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>den Ton lauter (über 0) oder leiser (unter 0) machen</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>eine oder mehrere Zeilen vor dem Lauftext</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>eine Schriftdatei oder -familie für die Einleitung; ohne Angabe: die Schrift des Textes</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>die Farbe der Einleitung</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>eine Kontur um die Buchstaben der Einleitung, so breit in Prozent ihrer Höhe (0: keine)</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>die Farbe der Kontur der Einleitung</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>der Versatz des Schattens der Einleitung nach rechts (oder mit --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>der Versatz des Schattens der Einleitung nach unten (oder mit --intro-shadow)</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>wie weich die Kante des Schattens der Einleitung ist (oder mit --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>die Farbe des Schattens der Einleitung</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>wie dunkel der Schatten der Einleitung ist, in Prozent seiner Farbe</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>ein weiches Licht um die Buchstaben der Einleitung, so weit reichend in Prozent ihrer Höhe (0: keines)</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>die Farbe des Leuchtens der Einleitung; ohne Angabe: die ihrer Buchstaben</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>wie hell das Leuchten der Einleitung ist, in Prozent</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>die Buchstaben der Einleitung verlaufen von ihrer Farbe oben zu dieser Farbe am Fuß; ohne Angabe: einfarbig</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>jede Zeile der Einleitung, in Prozent der Bildhöhe</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % der Höhe</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>das Einblenden der Einleitung (festgelegt mit --intro-times)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>wie lange die Einleitung stehen bleibt (festgelegt mit --intro-times)</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>das Ausblenden der Einleitung (festgelegt mit --intro-times)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Worte</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>ein Titel, der beim Start des Lauftexts entschwindet</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>Oder ein Bild</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>der Titel als Bild oder Zeichnung</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>eine Schriftdatei oder -familie für den Titel; ohne Angabe: die Schrift des Textes</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>die Farbe des Titels; ohne Angabe: die des Textes</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>eine Kontur um die Buchstaben des Titels, so breit in Prozent ihrer Höhe (0: keine)</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>die Farbe der Kontur des Titels</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>der Versatz des Schattens des Titels nach rechts (oder mit --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>der Versatz des Schattens des Titels nach unten (oder mit --title-shadow)</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>wie weich die Kante des Schattens des Titels ist (oder mit --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>die Farbe des Schattens des Titels</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>wie dunkel der Schatten des Titels ist, in Prozent seiner Farbe</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>ein weiches Licht um die Buchstaben des Titels, so weit reichend in Prozent ihrer Höhe (0: keines)</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>die Farbe des Leuchtens des Titels; ohne Angabe: die seiner Buchstaben</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>wie hell das Leuchten des Titels ist, in Prozent</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>die Buchstaben des Titels verlaufen von ihrer Farbe oben zu dieser Farbe am Fuß; ohne Angabe: einfarbig</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Beginnt bei</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>die Breite des Titels am Anfang, in Prozent der Bildbreite</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> % des Bildes</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>Entschwindet in</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>von voller Größe bis zum Verschwinden</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>Steht zuvor</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>in Startgröße, bevor er entschwindet; der Lauftext wartet so lange</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>Zeilen, größer über dem Text gezeichnet</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>eine Schriftdatei oder -familie für die Überschriften; ohne Angabe: die Schrift des Textes</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>die Farbe der Überschriften; ohne Angabe: die des Textes</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>eine Kontur um die Buchstaben der Überschriften, so breit in Prozent ihrer Höhe (0: keine)</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>die Farbe der Kontur der Überschriften</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>der Versatz des Schattens der Überschriften nach rechts (oder mit --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>der Versatz des Schattens der Überschriften nach unten (oder mit --heading-shadow)</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>wie weich die Kante des Schattens der Überschriften ist (oder mit --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>die Farbe des Schattens der Überschriften</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>wie dunkel der Schatten der Überschriften ist, in Prozent seiner Farbe</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>ein weiches Licht um die Buchstaben der Überschriften, so weit reichend in Prozent ihrer Höhe (0: keines)</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>die Farbe des Leuchtens der Überschriften; ohne Angabe: die ihrer Buchstaben</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>wie hell das Leuchten der Überschriften ist, in Prozent</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>die Buchstaben der Überschriften verlaufen von ihrer Farbe oben zu dieser Farbe am Fuß; ohne Angabe: einfarbig</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>die Größe der Buchstaben der Überschriften im Verhältnis zu denen des Textes</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> × Textgröße</translation>
    </message>
</context>
<context>
    <name>studio</name>
    <message>
        <source>LOWER_CASE_LABELS_IN_SENTENCES</source>
        <translation>no</translation>
    </message>
    <message>
        <source>the longest line has %1 characters and every line is drawn as wide as it; %2 at 40 characters keeps the lines readable</source>
        <translation>die längste Zeile hat %1 Zeichen, und jede Zeile wird so breit wie sie gezeichnet; ein %2 bei 40 Zeichen hält die Zeilen lesbar</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>die längste Zeile ist breiter als das Maß, auf das die Zeilen bei diesem Winkel gesetzt werden (schmaler als die titelsichere Breite des Bildes, damit die Zeilenenden ihre Form behalten), daher wird der ganze Text kleiner gesetzt (Buchstaben %1 px hoch statt %2); ein Umbruch auf die Bildbreite (%3: Auf Bildbreite) hält sie größer</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>die längste Zeile ist breiter als die titelsichere Breite des Bildes, daher wird der ganze Text kleiner gesetzt (Buchstaben %1 px hoch statt %2); ein Umbruch auf die Bildbreite (%3: Auf Bildbreite) hält sie größer</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>der Titel wird auf %1 % der Bildhöhe verkleinert, damit er hineinpasst, und ist unter 2,5 % schwer lesbar: Kürzen Sie ihn</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>die Einleitung wird auf %1 % der Bildhöhe verkleinert, damit sie hineinpasst, und ist unter 2,5 % schwer lesbar: Kürzen Sie sie</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1: %2 s lassen nach der Einleitung und der Standzeit des Titels (%3 s) keine Zeit für den Lauftext</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1: %2 s lassen nach den %3 s der Einleitung keine Zeit für den Lauftext</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>der Vorspann dauert %1 s, länger als die %2 s, die sein Ziel unter „Gemacht für“ zulässt: Eine %3 von %2 s passt</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>der Vorspann wird bei %1 s abgeschnitten, der Höchstlänge seines Ziels unter „Gemacht für“ (er dauert %2 s)</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1: %2 s sind für diesen Text bei jeder möglichen Geschwindigkeit des Lauftexts zu kurz</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>der Text erscheint mit %1 Zeichen pro Sekunde, schneller als sich Untertitel lesen lassen (höchstens %2): Bei einer %3 von %4 s sind es %5</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>die Einleitung</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>eine Überschrift</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>%1 enthält Emoji, die nach den Regeln der Demo entfallen: Es werden nur die Umrisse der gewählten Schrift gezeichnet</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>%1 enthält Emoji, die in einer Szene der Formatversion 1 entfallen (nach erneutem Speichern werden sie gezeichnet)</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>%1 enthält Emoji, doch keine installierte Schrift zeichnet sie farbig, daher entfallen sie dort</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>%1 bewegt den gezeichneten Himmel, doch hier tritt ein Bild an seine Stelle: Der Hintergrund bleibt still</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>bei diesem Winkel liegt der Horizont nahe am unteren Rand, daher werden die Zeilen schmaler gesetzt, damit ihre Enden lesbar bleiben, und die Buchstaben kleiner, damit sie passen (%1 px hoch statt %2); ein sanfterer %3 setzt sie größer</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>die Schriftfamilie „%1“ ist nicht installiert: %2 ersatzweise in %3 gezeichnet</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>der Text wird</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>die Einleitung wird</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>der Titel wird</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>die Überschriften werden</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>der Text ist zu lang, um in Punkt auf den eigenen 30-ms-Bildern der Demo zu laufen: Ihre Positionen bewegen sich ab dem Schritt nach %1 % nicht mehr, und dieser Durchlauf endet bei %2 %; etwa %3 seiner %4 Zeilen passen: Wählen Sie eine andere %5, eine höhere %6, einen kürzeren Text, oder setzen Sie %7 auf „Mit dem Bild skaliert“</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>der Vorspann bräuchte für die Vorschau mehr als %1 Bilder: Eine höhere %2, ein kürzerer Text oder eine niedrigere Bildrate verkürzt ihn</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>die Schrift hat keine Glyphen für %1 des Textes, die als leere Kästchen erscheinen: %2; in Punkt stammt jeder Buchstabe aus dieser einen Schrift: Wählen Sie unter %3 eine, die sie enthält, oder setzen Sie %4 auf „Mit dem Bild skaliert“</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>keine installierte Schrift enthält %1 des Textes, die als leere Kästchen erscheinen: %2; installieren Sie eine Schrift, die sie enthält</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>MP4-Video (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>WebM-Video (VP9)</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>MOV mit transparentem Hintergrund (ProRes 4444)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>PNG-Sequenz (ein Ordner mit Bildern)</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>Ein PNG-Bild (das Bild mit dem meisten Inhalt)</translation>
    </message>
    <message>
        <source>1080p (1920 × 1080)</source>
        <translation>1080p (1920 × 1080)</translation>
    </message>
    <message>
        <source>720p (1280 × 720)</source>
        <translation>720p (1280 × 720)</translation>
    </message>
    <message>
        <source>4K (3840 × 2160)</source>
        <translation>4K (3840 × 2160)</translation>
    </message>
    <message>
        <source>Square (1080 × 1080)</source>
        <translation>Quadratisch (1080 × 1080)</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>Hochformat (1080 × 1920)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>Diese Szene %1.</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>Der Text dieser Szene %1.</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>Wofür der Vorspann bestimmt ist: seine Größe, Bildrate und Qualität, seine Höchstlänge und die Bildbereiche, die dort von Schaltflächen und Untertiteln verdeckt werden und die der Text freilässt</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Gemacht für</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>Entwurf (am schnellsten)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>Beste (am langsamsten)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>Keines (jede Farbe wird zur nächstliegenden)</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>Geordnet (ein feines, gleichmäßiges Muster)</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>Fehlerstreuung (feine Körnung, am weichsten)</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>Wie ein GIF die Farben zwischen seinen 256 darstellt: Ohne Dithering zeigt ein weicher Himmel Streifen</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>GIF-Dithering</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>SRT-Datei neben dem Export</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>WebVTT-Datei neben dem Export</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>Die Wörter des Textes, sobald jede Zeile erscheint, für Player und Videoplattformen</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>Einer pro Kern</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>Wie viele Threads der Export gleichzeitig nutzt; weniger lassen Kerne für andere Programme frei</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exportfortschritt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>vorspann</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>Kein Programm auf diesem Desktop kann %1 öffnen.</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>Kein Programm auf diesem Desktop kann den Ordner %1 öffnen.</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Bild %1 von %2, noch etwa %3</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>Die Bilder eines GIF dauern ganze Hundertstelsekunden: Es läuft mit %1 Bildern pro Sekunde, so nah an %2 wie möglich</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>Etwa %1 MB für %2 s</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>Hängt von den Bildern ab</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>Dieses Format verlangt gerade Seitenlängen: Das Video wird %1 × %2 groß (doppelt gezeichnet: %3).</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>letzte Spalte und Zeile</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>letzte Spalte</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>letzte Zeile</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>Ein Ordner für die Bilder</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportieren als</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>Wählen Sie, wohin exportiert wird.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 existieren bereits. Ersetzen?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>Exportiert nach %1, mit Untertiteln in %2</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>Abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>Der Renderer wurde unerwartet beendet; was er begonnen hatte, wurde entfernt.</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>Der Renderer wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>Der Renderer wurde von außen beendet; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>Der Renderer ist fehlgeschlagen (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>Der Renderer konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>Es läuft bereits ein Export.</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>Der Renderer fehlt: %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>Die Szene für den Export kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>studio::MainWindow</name>
    <message>
        <source>Trelvin Studio</source>
        <translation>Trelvin Studio</translation>
    </message>
    <message>
        <source>The scene has changes that are not saved. Save them?</source>
        <translation>Die Szene enthält ungespeicherte Änderungen. Sollen sie gespeichert werden?</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>vorspann.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>Trelvin-Szenen (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf Gespeichertes zurücksetzen</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>Die Änderungen seit dem letzten Speichern von %1 verwerfen?</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>Eine Datei dieser Szene liegt nicht dort, wo die Szene sie erwartet:</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>%1 Dateien dieser Szene liegen nicht dort, wo die Szene sie erwartet:</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

Die Vorschau zeigt den Rest ohne sie. In einem Ordner danach suchen?</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>In einem Ordner suchen…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>Wo liegen die Dateien der Szene?</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>Den Text durch die Wörter aus %1 ersetzen? (Rückgängig macht es ungeschehen.)</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>Geben Sie den Lauftext ein oder fügen Sie ihn ein</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>Der Text des Lauftexts</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder pausieren (Leertaste)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>Zeit im Vorspann</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Auf Gespeichertes &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>Abspielen / &amp;Pause</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>Vom &amp;Anfang</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>Zum &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>Eine Sekunde &amp;zurück</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Nächstes Bild</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Vorheriges Bild</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>&amp;Hilfslinien für sichere Bereiche</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>&amp;Vorschau im Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>&amp;Über Trelvin Studio</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>Über Trelvin Studio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Erstellen Sie einen Lauftext in Perspektive, sehen Sie ihn ablaufen und exportieren Sie ihn als Video, als GIF oder als Bilder.&lt;/p&gt;&lt;p&gt;MIT-Lizenz; die mitgelieferte Schrift ist Roboto Black, Apache License 2.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] — Trelvin Studio</source>
        <translation>%1[*] — Trelvin Studio</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Playing, %1 of %2</source>
        <translation>Wiedergabe, %1 von %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>Angehalten bei %1 von %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>Eigenes Bildformat der Vorlage</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Gemacht für</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Ausgehend von:</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>Trelvin-Szenen (*.trelvin.json *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>Die fehlende Datei wurde gefunden</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>Alle %1 fehlenden Dateien wurden gefunden</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>%1 der %2 fehlenden Dateien wurden gefunden; die übrigen werden weiterhin bei ihren Einstellungen genannt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>Hintergrund: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Ton: %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>Text aus %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 ist kein Text, der sich als Lauftext verwenden lässt.</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>Die eingebaute Geschichte: Schreiben Sie links Ihren eigenen Text oder legen Sie hier eine Datei ab.</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>Ein Beispiel-Vorspann: Schreiben Sie links Ihren eigenen Text oder legen Sie hier eine Datei ab.</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>Vorschau wird vorbereitet…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>Keine Tonausgabe gefunden: Die Vorschau ist stumm (Exporte enthalten den Ton trotzdem).</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>Die Tonausgabe spielt nicht ab: Die Vorschau ist stumm (Exporte enthalten den Ton trotzdem).</translation>
    </message>
</context>
<context>
    <name>studio::SettingsPanel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <translation>fast %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>Breit, 16:9 (1920 × 1080)</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>Hochkant, 9:16 (1080 × 1920)</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>Quadratisch, 1:1 (1080 × 1080)</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>Hochformat, 4:5 (1080 × 1350)</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>Kinobreit, 21:9 (2520 × 1080)</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Bildbreite in Pixeln</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Bildhöhe in Pixeln</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>Nach Schriftsystem</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>Chinesisch, vereinfacht</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>Chinesisch, traditionell</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>Chinesisch, Hongkong</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>Auf Bildbreite</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>Nach Zeichenzahl</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>Eingebaute fette Schrift</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Datei…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>Eine Schriftdatei</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>Schriften (*.ttf *.otf *.ttc *.pfb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>Mit dem Bild skaliert</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>Fettschnitt der Familie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>Farbe der Kontur</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>Farbe des Schattens</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>Farbe des Leuchtens</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>Abwärts in jeder Zeile</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>Von nahen zu fernen Zeilen</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>Zweite Farbe des Verlaufs</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>So lang wie der Ton</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>So lang wie der Ton (%1 s)</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>So gewählt, dass der Lauftext die Dauer ausfüllt</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>Der Vorspann dauert %1 s; der Text steigt mit %2 Zeilen pro Sekunde auf</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Unbewegt</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>Schwenkt hinab zu einem Bild</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>Schwenkt hinauf zu den Sternen</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>An beiden Enden langsam</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>Am Anfang langsam</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>Am Ende langsam</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>Das Bild, zu dem die Kamera hinabschwenkt</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>Bilder und Videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>Sternenfeld</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Ein Bild</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>Keiner (transparent)</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>Ein Hintergrundbild</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>Bildfläche füllen (beschnitten)</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>In die Bildfläche einpassen (vollständig)</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>Auf die Bildfläche strecken</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>In Originalgröße kacheln</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>Farbe um das Bild herum</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>Video am Ende neu starten</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>Wie der Text</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>Farbe des Schattens</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>Farbe des Leuchtens</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>Abwärts zu</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>Die Farbe, zu der die Buchstaben nach unten hin verlaufen</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>Eine Zeile vor dem Lauftext, ein- und ausgeblendet</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>Farbe der Einleitung</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>Konturfarbe der Einleitung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>Worte, die beim Start des Lauftexts entschwinden</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>Ein Titelbild</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>Bilder und Zeichnungen (*.png *.svg *.jpg *.jpeg *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>Farbe des Titels</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>Konturfarbe des Titels</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>Zeilen, größer über dem Text gezeichnet, eine pro Zeile</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>Konturfarbe der Überschriften</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>Farbe der Überschriften</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Eine Tondatei</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>Ton (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Auswählen: %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>Entfernen: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>Am ersten Morgen der neuen Jahreszeit …</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>IHR TITEL</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>KAPITEL EINS</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>Schreiben Sie hier die Worte Ihres Vorspanns, anstelle von diesen.

Jeder Absatz steigt vom unteren Bildrand auf und neigt sich zum Horizont hin zurück, bis er verschwunden ist. Erzählen Sie dem Publikum, wo es sich befindet, was bisher geschah und was gleich beginnt.

Halten Sie die Sätze kurz: Jede Zeile zieht nur einmal vorbei. Wenn die Worte Ihre eigenen sind, wählen Sie eine Geschwindigkeit oder eine Dauer, fügen Sie unter „Ton“ Ihre Musik hinzu und exportieren Sie.
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>Eine Geschichte im Hochformat, für den Bildschirm eines Smartphones.

Schreiben Sie hier zwei oder drei kurze Absätze. Ein hohes Bild fasst weniger Wörter pro Zeile, daher lesen sich kurze Wörter und kurze Sätze am besten.
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>Diese Worte schweben über Ihrem eigenen Filmmaterial.

Der Hintergrund ist transparent: Exportieren Sie eine .mov-Datei (ProRes 4444 mit Alpha) oder eine .webm-Datei und legen Sie sie im Schnittprogramm über Ihr Video.
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>Vorspann, 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>Eine Einleitungszeile, ein entschwindender Titel, eine Kapitelüberschrift und der Text vor dem Sternenfeld: der Vorspann eines Videos.</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>Hochkant-Kurzvideo, 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>Ein Titel und ein kurzer Text im Hochformat, 30 Sekunden lang: für Smartphones und Kurzvideo-Plattformen.</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>Transparente Überlagerung</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>Nur der Text auf transparentem Hintergrund, um ihn in einem Videoschnittprogramm über Ihr eigenes Filmmaterial zu legen.</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>Die eingebaute Geschichte</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>Der Lauftext, den die Demo abspielt: ihre Geschichte, ihr Bild und ihr Aussehen.</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>Lautstärke des Tons im Verlauf des Vorspanns</translation>
    </message>
</context>
</TS>
