<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>No hay memoria suficiente para mostrar esta escena.</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1; se omite hasta que se encuentre</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>No se puede usar el sonido: %1; la pasada mantiene su propia velocidad hasta que se encuentre</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>No se puede usar el sonido: %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>No se pudo decodificar el sonido para la vista previa, que queda en silencio; las exportaciones sí lo incluyen.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>azul muy pálido</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanco antiguo</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aguamarina</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>cian muy pálido</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beis</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>crema bizcocho</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>almendra blanqueada</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>violeta azulado</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>madera clara</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>azul cadete</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>verde amarillento vivo</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>coral</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>azul aciano</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>crema claro</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>carmesí</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cian oscuro</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>ocre dorado oscuro</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>caqui oscuro</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta oscuro</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>verde oliva oscuro</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>orquídea oscuro</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>salmón oscuro</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>verde mar oscuro</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>azul pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris pizarra oscuro</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquesa oscuro</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>azul cielo intenso</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris apagado</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris apagado</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>azul brillante</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rojo ladrillo</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanco floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>verde bosque</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris muy claro</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanco fantasma</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>ocre dorado</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>amarillo verdoso</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>verde melón pálido</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rosa fuerte</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rojo indio</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>marfil</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>lavanda rosado</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>verde césped</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>crema de limón</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>coral claro</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>amarillo dorado claro</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>salmón claro</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>verde mar claro</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>azul cielo claro</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris pizarra claro</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>azul acero claro</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>verde lima medio</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lino</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aguamarina medio</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>orquídea medio</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>morado medio</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>verde mar medio</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>azul pizarra medio</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>verde primavera medio</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquesa medio</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rojo violáceo medio</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>azul medianoche</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crema de menta</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rosa brumoso</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mocasín</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanco navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>encaje antiguo</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>verde oliva apagado</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orquídea</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>ocre dorado pálido</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquesa pálido</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rojo violáceo pálido</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crema de papaya</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>melocotón claro</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>ocre tostado</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>ciruela</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>azul polvo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>marrón rosado</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>azul real</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>marrón cuero</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmón</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>marrón arena</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>concha marina</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plateado</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>azul pizarra</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris pizarra</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>blanco nieve</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>azul acero</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>beis tostado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>cardo</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>trigo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>blanco humo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>verde amarillento</translation>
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
        <translation>Publicación cuadrada de Instagram</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>Publicación vertical de Instagram</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>Máster 4K DCI</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>el ancho del encuadre en píxeles (se fija con --size)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>el alto del encuadre en píxeles (se fija con --size)</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>fotogramas por segundo, o N/M (29,97 es 30000/1001); sin indicar: 30 para vídeo y, en otro caso, los fotogramas de 30 ms de la demo</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>borrador, buena o máxima: los ajustes del codificador de vídeo</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Hecho para</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>dónde se publicará la apertura: su tamaño, fotogramas por segundo y calidad cuando no se indican, su duración máxima y las zonas que cubre su interfaz</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>Cortar a su duración</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>una apertura más larga de lo que admite su destino se corta en la duración máxima de este, con un aviso (sin esta opción, se rechaza)</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>Partir líneas</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>ancho (partidas al ancho seguro para títulos del encuadre), líneas (tal como están escritas, también 0) o un número de caracteres; sin indicar: ancho, o tal como están escritas con las reglas de la demo</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>centrado, izquierda, derecha o justificado</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>en qué idioma se lee su chino, japonés y coreano, lo que elige el único tipo de letra con que se dibuja cada tramo: zh-hans, zh-hant, zh-hk, ja o ko; sin indicar: automático, deducido de la escritura (kana: ja, hangul: ko; si no, por sus caracteres han)</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>espacio añadido tras cada letra, en porcentaje de la altura de las letras (negativo: más juntas)</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> % de las letras</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>la altura de cada línea, en alturas de línea propias del tipo de letra</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> × la del tipo de letra</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>un archivo de tipo de letra, una familia instalada, o una familia y un estilo (Noto Sans Bold); sin indicar: Arial Black o, si no está, el tipo de letra incluido</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>el grosor del tipo de letra, de 100 (fina) a 950 (extranegra); 400 es normal y 700, negrita; sin indicar: la negrita de la familia</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>normal o cursiva</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>tamaño de letra en puntos a 96 ppp, con las reglas de la demo (líneas estiradas a lo ancho del desfile); sin indicar: letras que conservan su forma, con un tamaño según el ancho del encuadre</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>el color del texto</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>un contorno alrededor de cada letra, dibujado con ella en el plano, de este grosor en porcentaje de la altura de las letras (0: ninguno)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>el color del contorno</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Sombra horizontal</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>el desplazamiento de la sombra hacia la derecha (o con --shadow)</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Sombra vertical</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>el desplazamiento de la sombra hacia abajo (o con --shadow)</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Desenfoque de la sombra</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>lo suave que es el borde de la sombra (o con --shadow)</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>el color de la sombra</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>Intensidad de la sombra</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>lo oscura que es la sombra, en porcentaje de su color</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>una luz suave alrededor de las letras, dibujada en el plano, que llega hasta esta distancia en porcentaje de su altura (0: ninguna)</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>el color del resplandor; sin indicar: el del texto</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>Intensidad del resplandor</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>lo brillante que es el resplandor, en porcentaje (por encima de 100: más brillante cerca de las letras)</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>Degradado hasta</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>las letras se rellenan desde el color del texto hasta este (hacia abajo en cada línea, o de cerca a lejos); sin indicar: un solo color</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>Degradado según</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>altura (el color del texto arriba de cada línea y el del degradado al pie) o profundidad (las líneas cercanas en el color del texto y las lejanas en el del degradado)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>el ángulo de la perspectiva</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>Desvanecer en el horizonte</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>las líneas se desvanecen hacia el horizonte; sin indicar: lo hacen, salvo que se pidan las reglas de la demo</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>curva (las líneas lejanas se apiñan hacia el horizonte) o plano (una cámara sobre un plano inclinado)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>subida por cada tic de 30 ms, en porcentaje de la altura</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % cada 30 ms</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>cuánto dura toda la exportación, lo que determina la velocidad; o la del sonido</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>Pausa al final</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>mantener el último fotograma con texto durante este tiempo antes del final</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>Cámara al final</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>tras la última línea, la cámara baja hacia una imagen que entra en el encuadre (--end-picture; un planeta) o sube hacia las estrellas</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>Movimiento de cámara durante</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>cuánto tarda el movimiento de la cámara al final</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>Suavizado de la cámara</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>suave (lento al inicio y al final), lineal, entrada suave (lento al inicio) o salida suave (lento al final)</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>Baja hacia</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>la imagen hacia la que baja la cámara (cualquier imagen que Qt pueda leer); sin indicar: un planeta dibujado para el encuadre</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>Fundido a negro</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>fundir todo el encuadre a negro, y el sonido con él, durante los últimos segundos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>un archivo de imagen, o ninguno (transparente); sin indicar: un campo de estrellas dibujado para el encuadre (la imagen de la demo si se estira o se repite en mosaico)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>llenar (cubre el encuadre, recortada), encajar (entera, con --fit-color alrededor), estirar (a la forma del encuadre) o mosaico; sin indicar: llenar, o estirar con las reglas de la demo</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>Alrededor</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>el color alrededor de una imagen encajada</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Mosaico a su tamaño</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>repetir la imagen en mosaico a su tamaño (--fit tile)</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>Repetir el vídeo</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>un vídeo usado como imagen vuelve a empezar al terminar (sin esta opción, se mantiene su último fotograma)</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>Deriva de las estrellas</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>el cielo dibujado sube despacio, esta parte de la altura del encuadre por segundo (0: queda quieto)</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % por segundo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>una pista de sonido para el vídeo</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>Empieza tras</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>empezar el sonido ese tiempo más tarde (negativo: recortar su principio)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>hacer aparecer el sonido gradualmente durante sus primeros segundos (se desvanece con la imagen, durante --fade-out)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>subir el volumen del sonido (por encima de 0) o bajarlo (por debajo de 0)</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>una o varias líneas antes del desfile</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>un archivo o una familia de tipo de letra para la introducción; sin indicar: el tipo de letra del texto</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>el color de la introducción</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>un contorno alrededor de las letras de la introducción, de este grosor en porcentaje de su altura (0: ninguno)</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>el color del contorno de la introducción</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>el desplazamiento de la sombra de la introducción hacia la derecha (o con --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>el desplazamiento de la sombra de la introducción hacia abajo (o con --intro-shadow)</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>lo suave que es el borde de la sombra de la introducción (o con --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>el color de la sombra de la introducción</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>lo oscura que es la sombra de la introducción, en porcentaje de su color</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>una luz suave alrededor de las letras de la introducción, que llega hasta esta distancia en porcentaje de su altura (0: ninguna)</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>el color del resplandor de la introducción; sin indicar: el de sus letras</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>lo brillante que es el resplandor de la introducción, en porcentaje</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>las letras de la introducción se rellenan desde su color arriba hasta este al pie; sin indicar: un solo color</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>cada una de las líneas de la introducción, en porcentaje de la altura del encuadre</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % de la altura</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>el fundido de entrada de la introducción (se fija con --intro-times)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Permanencia</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>cuánto tiempo permanece la introducción (se fija con --intro-times)</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>el fundido de salida de la introducción (se fija con --intro-times)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>un título que se aleja cuando empieza el desfile</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>O una imagen</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>el título como imagen o dibujo</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>un archivo o una familia de tipo de letra para el título; sin indicar: el tipo de letra del texto</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>el color del título; sin indicar: el del texto</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>un contorno alrededor de las letras del título, de este grosor en porcentaje de su altura (0: ninguno)</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>el color del contorno del título</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>el desplazamiento de la sombra del título hacia la derecha (o con --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>el desplazamiento de la sombra del título hacia abajo (o con --title-shadow)</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>lo suave que es el borde de la sombra del título (o con --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>el color de la sombra del título</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>lo oscura que es la sombra del título, en porcentaje de su color</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>una luz suave alrededor de las letras del título, que llega hasta esta distancia en porcentaje de su altura (0: ninguna)</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>el color del resplandor del título; sin indicar: el de sus letras</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>lo brillante que es el resplandor del título, en porcentaje</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>las letras del título se rellenan desde su color arriba hasta este al pie; sin indicar: un solo color</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Empieza al</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>el ancho del título al principio, en porcentaje del ancho del encuadre</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> % del encuadre</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>Se aleja durante</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>desde el tamaño completo hasta desaparecer</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>Se mantiene durante</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>a su tamaño inicial antes de alejarse, mientras el desfile espera</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>líneas dibujadas más grandes sobre el texto</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>un archivo o una familia de tipo de letra para los encabezados; sin indicar: el tipo de letra del texto</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>el color de los encabezados; sin indicar: el del texto</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>un contorno alrededor de las letras de los encabezados, de este grosor en porcentaje de su altura (0: ninguno)</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>el color del contorno de los encabezados</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>el desplazamiento de la sombra de los encabezados hacia la derecha (o con --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>el desplazamiento de la sombra de los encabezados hacia abajo (o con --heading-shadow)</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>lo suave que es el borde de la sombra de los encabezados (o con --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>el color de la sombra de los encabezados</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>lo oscura que es la sombra de los encabezados, en porcentaje de su color</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>una luz suave alrededor de las letras de los encabezados, que llega hasta esta distancia en porcentaje de su altura (0: ninguna)</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>el color del resplandor de los encabezados; sin indicar: el de sus letras</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>lo brillante que es el resplandor de los encabezados, en porcentaje</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>las letras de los encabezados se rellenan desde su color arriba hasta este al pie; sin indicar: un solo color</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>las letras de los encabezados en relación con las del texto</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> × el texto</translation>
    </message>
</context>
<context>
    <name>studio</name>
    <message>
        <source>LOWER_CASE_LABELS_IN_SENTENCES</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>the longest line has %1 characters and every line is drawn as wide as it; %2 at 40 characters keeps the lines readable</source>
        <translation>la línea más larga tiene %1 caracteres y cada línea se dibuja tan ancha como ella; %2 a 40 caracteres mantiene las líneas legibles</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>la línea más larga es más ancha que la medida en que se componen las líneas con este ángulo (más estrecha que el ancho seguro para títulos del encuadre, para que los extremos de las líneas conserven su forma), así que todo el texto se reduce para caber (letras de %1 px de alto en lugar de %2); partir las líneas al ancho del encuadre (%3: Al ancho del encuadre) las mantiene más grandes</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>la línea más larga es más ancha que el ancho seguro para títulos del encuadre, así que todo el texto se reduce para caber (letras de %1 px de alto en lugar de %2); partir las líneas al ancho del encuadre (%3: Al ancho del encuadre) las mantiene más grandes</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>el título se reduce al %1 % de la altura del encuadre para caber en él, y por debajo del 2,5 % cuesta leerlo: acórtelo</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>la introducción se reduce al %1 % de la altura del encuadre para caber en él, y por debajo del 2,5 % cuesta leerla: acórtela</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1: %2 s no deja tiempo para el desfile tras la introducción y la pausa del título, %3 s</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1: %2 s no deja tiempo para el desfile tras los %3 s de la introducción</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>la apertura dura %1 s, más de los %2 s que admite su destino: con una %3 de %2 s, cabe</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>la apertura se corta a los %1 s, lo máximo que admite su destino (dura %2 s)</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1: %2 s es demasiado poco para este texto a cualquier velocidad del desfile</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>el texto aparece a %1 caracteres por segundo, más rápido de lo que se leen unos subtítulos (%2 como máximo): con %3 %4 s se lee a %5</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>la introducción</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>el título</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>un encabezado</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>%1 contiene emojis, que las reglas de la demo omiten: se dibujan solo los contornos del tipo de letra elegido</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>%1 contiene emojis, que una escena con la versión 1 del formato omite (si se vuelve a guardar, los dibuja)</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>%1 contiene emojis y ningún tipo de letra instalado los dibuja en color: se omiten</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>%1 mueve el cielo dibujado para el encuadre, pero aquí lo sustituye una imagen: el fondo queda quieto</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>con este ángulo el horizonte queda cerca del borde inferior, así que las líneas se componen más estrechas para que sus extremos sigan legibles, y las letras más pequeñas para caber (%1 px de alto en lugar de %2); un %3 más suave las agranda</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>no está instalada la familia tipográfica «%1»: %2 en %3, su sustituta</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>el texto se dibuja</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>la introducción se dibuja</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>el título se dibuja</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>los encabezados se dibujan</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>el texto es demasiado largo para desfilar con tamaño en puntos en los fotogramas de 30 ms propios de la demo: sus posiciones dejan de moverse a partir del paso que supera el %1 % y esta pasada termina en el %2 %; caben unas %3 de sus %4 líneas: elija un valor de %5, una %6 mayor, un texto más corto, o ponga %7 en Escalado con el encuadre</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>la apertura necesitaría más de %1 fotogramas para la vista previa: una %2 mayor, un texto más corto o menos fotogramas por segundo la acortan</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 carácter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>el tipo de letra no tiene glifos para %1 del texto, y en su lugar se dibujan cajas vacías: %2; con tamaño en puntos, todas las letras salen de ese único tipo de letra: elija en %3 uno que los tenga, o ponga %4 en Escalado con el encuadre</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>ningún tipo de letra instalado tiene %1 del texto, y en su lugar se dibujan cajas vacías: %2; instale un tipo de letra que los tenga</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Vídeo MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Vídeo WebM (VP9)</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>MOV con fondo transparente (ProRes 4444)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animado</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>Secuencia PNG (una carpeta de fotogramas)</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>Una imagen PNG (el fotograma más cargado)</translation>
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
        <translation>Cuadrado (1080 × 1080)</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>Vertical (1080 × 1920)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>Esta escena %1.</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>El texto de esta escena %1.</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Cualquier sitio</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>Dónde se publicará la apertura: su tamaño, fotogramas por segundo y calidad, su duración máxima y las zonas del encuadre que cubren sus botones y subtítulos, de las que el texto se mantiene alejado</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Hecho para</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Ancho en píxeles</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Alto en píxeles</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> fotogramas por segundo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>Borrador (más rápida)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>Máxima (más lenta)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>Ninguno (cada color al más cercano)</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>Ordenado (un patrón fino y regular)</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>Difusión (grano fino, el más suave)</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>Cómo dibuja un GIF los colores que quedan entre sus 256: sin tramado, un cielo degradado muestra bandas</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>Tramado del GIF</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>Archivo SRT junto a la exportación</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>Archivo WebVTT junto a la exportación</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>Las palabras del texto a medida que aparece cada línea, para reproductores y sitios de vídeo</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>Uno por núcleo</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>Cuántos hilos usa la exportación a la vez; con menos quedan núcleos libres para otros programas</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progreso de la exportación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>apertura</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>Ningún programa de este escritorio abre %1.</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>Ningún programa de este escritorio abre la carpeta %1.</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Fotograma %1 de %2, quedan unos %3</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>Los fotogramas de un GIF duran centésimas de segundo enteras: se reproduce a %1 fotogramas por segundo, lo más cerca de %2 que puede</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>Unos %1 MB para %2 s</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>Depende de los fotogramas</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>Este formato requiere lados pares: el vídeo será de %1 × %2, repitiendo su %3.</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>última columna y fila</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>última columna</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>última fila</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>Una carpeta para los fotogramas</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportar como</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>Elija dónde guardar la exportación.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Quiere sustituirlo?</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 ya existen. ¿Quiere sustituirlos?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>Exportado a %1, con subtítulos en %2</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>Cancelado; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>El renderizador se detuvo inesperadamente; se ha eliminado lo que había empezado.</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>El renderizador se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>El renderizador fue detenido desde fuera; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>El renderizador falló (código de salida %1).</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>No se pudo iniciar el renderizador: %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>Ya hay una exportación en curso.</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>Falta el renderizador: %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>No se puede escribir la escena para la exportación: %1</translation>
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
        <translation>La escena tiene cambios sin guardar. ¿Quiere guardarlos?</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>apertura.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>Guardar la escena</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>Escenas de Trelvin (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Volver a lo guardado</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>¿Descartar los cambios hechos desde que se guardó %1?</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Faltan archivos</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>Un archivo de esta escena no está donde la escena indica:</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>%1 archivos de esta escena no están donde la escena indica:</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

La vista previa muestra el resto sin ellos. ¿Quiere buscarlos en una carpeta?</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>Buscar en una carpeta…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>¿Dónde están los archivos de la escena?</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>¿Sustituir el texto por las palabras de %1? (Deshacer lo recupera.)</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>Escriba o pegue el texto del desfile</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>El texto del desfile</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Espacio)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>Tiempo en la apertura</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Volver a lo guardado</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>Reproducir / &amp;Pausa</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>Desde el &amp;principio</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>Hasta el &amp;final</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>Re&amp;troceder un segundo</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usar</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>Repro&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>Fotograma &amp;siguiente</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>Fotograma &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>&amp;Guías de zonas seguras</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>Vista previa a pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>&amp;Acerca de Trelvin Studio</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>Acerca de Trelvin Studio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Cree un desfile de texto en perspectiva, véalo en movimiento y expórtelo como vídeo, GIF o imágenes.&lt;/p&gt;&lt;p&gt;Licencia MIT; el tipo de letra incluido es Roboto Black, bajo la Apache License 2.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>Reproduciendo, %1 de %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>En pausa en %1 de %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>El encuadre propio de la plantilla</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Hecho para</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Empezar a partir de:</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>Abrir una escena</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>Escenas de Trelvin (*.trelvin.json *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Se ha abierto %1</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>Se ha encontrado el archivo que faltaba</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>Se han encontrado los %1 archivos que faltaban</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>Se han encontrado %1 de los %2 archivos que faltaban; los demás siguen indicados en sus ajustes</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se ha guardado %1</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Se ha exportado %1</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>Fondo: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Sonido: %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>Texto de %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 no es un texto que el desfile pueda usar.</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>La historia integrada: escriba su propio texto a la izquierda o suelte aquí un archivo.</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>Una apertura de ejemplo: escriba su propio texto a la izquierda o suelte aquí un archivo.</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>Preparando la vista previa…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>No se ha encontrado ninguna salida de sonido: la vista previa está en silencio (las exportaciones sí incluyen el sonido).</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>La salida de sonido no reproduce: la vista previa está en silencio (las exportaciones sí incluyen el sonido).</translation>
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
        <translation>cercano a %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>Panorámico, 16:9 (1920 × 1080)</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>Vertical, 9:16 (1080 × 1920)</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>Cuadrado, 1:1 (1080 × 1080)</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>Retrato, 4:5 (1080 × 1350)</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>Cine panorámico, 21:9 (2520 × 1080)</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>Tamaño propio</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Ancho del encuadre en píxeles</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Alto del encuadre en píxeles</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Cualquier sitio</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>Según la escritura</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>Chino de Hong Kong</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>Al ancho del encuadre</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>A un número de caracteres</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tal como está escrito</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>Tipo de letra grueso integrado</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Archivo…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>Un archivo de tipo de letra</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>Tipos de letra (*.ttf *.otf *.ttc *.pfb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>Escalado con el encuadre</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>La negrita de la familia</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>El color del texto</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>El color del contorno</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>El color de la sombra</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>El color del resplandor</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>Un solo color</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>Hacia abajo en cada línea</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>De las líneas cercanas a las lejanas</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>El segundo color del degradado</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>Lo que dure el sonido</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>Lo que dure el sonido (%1 s)</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>Elegida para que el desfile ocupe toda la duración</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>La apertura dura %1 s; el texto sube %2 líneas por segundo</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>Baja hacia una imagen</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>Sube hacia las estrellas</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>Lento al inicio y al final</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>Lento al inicio</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>Lento al final</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>La imagen hacia la que baja la cámara</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>Imágenes y vídeos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>Campo de estrellas</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Una imagen</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>Ninguno (transparente)</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>Una imagen de fondo</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>Llenar el encuadre (recortada)</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>Encajar en el encuadre (entera)</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>Estirar al encuadre</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Mosaico a su tamaño</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>El color alrededor de la imagen</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>Volver a empezar el vídeo al terminar</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>Como el texto</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>El color de su sombra</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>El color de su resplandor</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>Degradado hasta</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>El color hasta el que se degradan sus letras hacia abajo</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>Una línea antes del desfile, que aparece y desaparece con un fundido</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>El color de la introducción</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>El color del contorno de la introducción</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>Palabras que se alejan cuando empieza el desfile</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>Una imagen de título</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>Imágenes y dibujos (*.png *.svg *.jpg *.jpeg *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>El color del título</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>El color del contorno del título</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>Líneas dibujadas más grandes sobre el texto, una por línea</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>El color del contorno de los encabezados</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>El color de los encabezados</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Un archivo de sonido</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>Sonido (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Elegir: %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>Quitar: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>En la primera mañana de la nueva estación…</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>SU TÍTULO</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>CAPÍTULO PRIMERO</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>Escriba aquí las palabras de su apertura, en lugar de estas.

Cada párrafo sube desde la parte inferior del encuadre y se inclina hacia el horizonte hasta desaparecer. Cuente al público dónde está, qué ha ocurrido hasta ahora y qué está a punto de empezar.

Use frases cortas: cada línea pasa una sola vez. Cuando las palabras sean suyas, elija una velocidad o una duración, añada su música en Sonido y exporte.
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>Una historia contada en vertical, para la pantalla de un teléfono.

Escriba aquí dos o tres párrafos breves. Un encuadre alto admite menos palabras por línea, así que las palabras y las frases cortas se leen mejor.
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>Estas palabras flotan sobre sus propias imágenes.

El fondo es transparente: exporte un .mov (ProRes 4444 con alfa) o un .webm y colóquelo sobre su vídeo en el editor.
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>Apertura, 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>Una línea de introducción, un título que se aleja, un encabezado de capítulo y el texto, sobre el campo de estrellas: la apertura de un vídeo.</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>Vídeo corto vertical, 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>Un título y un texto breve en un encuadre vertical, de 30 segundos: para teléfonos y sitios de vídeos cortos.</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>Superposición transparente</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>El texto solo, sobre un fondo transparente, para colocarlo sobre sus propias imágenes en un editor de vídeo.</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>La historia integrada</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>El desfile que reproduce la demo: su historia, su imagen y su aspecto.</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>La intensidad del sonido a lo largo de la apertura</translation>
    </message>
</context>
</TS>
