<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Mémoire insuffisante pour afficher cette scène.</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1 ; le fichier est laissé de côté tant qu'il n'est pas retrouvé</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>Le son est inutilisable : %1 ; le passage garde sa propre vitesse jusqu'à ce qu'il soit retrouvé</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>Le son est inutilisable : %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>Le son n'a pas pu être décodé pour l'aperçu, qui reste muet ; les exportations le contiennent toujours.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>bleu très pâle</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>blanc antique</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>aigue-marine</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur très pâle</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>beige rosé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>amande pâle</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>bleu-violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>bois clair</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>bleu-gris</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>vert chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chocolat</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>corail</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>bleu bleuet</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>jaune maïs pâle</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>cramoisi</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>cyan foncé</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>jaune doré foncé</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>kaki foncé</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>magenta foncé</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>vert olive foncé</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>violet orchidée foncé</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>saumon foncé</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>vert marin foncé</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>bleu ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>gris ardoise foncé</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>turquoise foncé</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>rose profond</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>bleu ciel profond</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>gris terne</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>gris terne</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>bleu vif</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>rouge brique</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>blanc floral</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>vert forêt</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gris perle</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>blanc bleuté</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>jaune doré</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>vert très pâle</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>rouge indien</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>ivoire</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>rose lavande</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>vert gazon</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>crème citron</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>corail clair</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>jaune paille clair</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>saumon clair</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>vert marin clair</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>bleu ciel clair</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>gris ardoise clair</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>bleu acier clair</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>vert lime</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lin</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>aigue-marine moyen</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>violet orchidée moyen</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>pourpre moyen</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>vert marin moyen</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>bleu ardoise moyen</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>vert printemps moyen</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>turquoise moyen</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>rouge violacé moyen</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>bleu nuit</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>crème menthe</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>rose brumeux</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>beige mocassin</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>blanc navajo</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>blanc dentelle</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>olive terne</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>violet orchidée</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>jaune doré pâle</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>turquoise pâle</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>rouge violacé pâle</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>crème de papaye</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>ocre</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>prune</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>bleu poudre</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>brun rosé</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>bleu roi</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>brun cuir</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>brun sable</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>vert marin</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>blanc coquillage</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>terre de Sienne</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>bleu ardoise</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>gris ardoise</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>blanc neige</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>bleu acier</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>brun clair</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>mauve chardon</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>rouge tomate</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>blé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>blanc fumée</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>jaune-vert</translation>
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
        <translation>Publication carrée Instagram</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>Publication portrait Instagram</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>Master 4K DCI</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Intertitres</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>la largeur du cadre en pixels (définie avec --size)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>la hauteur du cadre en pixels (définie avec --size)</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d'images</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>images par seconde, ou N/M (29,97 s'écrit 30000/1001) ; par défaut : 30 pour une vidéo, sinon les images de 30 ms de la démo</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> i/s</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>brouillon, bonne ou maximale : les réglages de l'encodeur vidéo</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Destiné à</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>la destination de l'ouverture : sa taille, sa fréquence et sa qualité quand elles ne sont pas indiquées, sa durée maximale et les zones que couvre son interface</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>Couper à la durée maximale</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>une ouverture plus longue que ne l'accepte sa destination est coupée à la durée maximale de celle-ci, avec une note (sinon, elle est refusée)</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>largeur (lignes coupées à la largeur de la zone sûre des titres du cadre), lignes (telles qu'écrites, ou 0) ou un nombre de caractères ; par défaut : largeur, ou telles qu'écrites avec les règles de la démo</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> caractères</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>centré, à gauche, à droite ou justifié</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>la langue dans laquelle se lisent ses passages en chinois, japonais et coréen, qui choisit la police unique de chacun d'eux : zh-hans, zh-hant, zh-hk, ja ou ko ; par défaut : auto, déduite de l'écriture (kana : ja, hangeul : ko, sinon d'après ses caractères han)</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>l'espace ajouté après chaque lettre, en pourcentage de la hauteur des lettres (négatif : plus serré)</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> % des lettres</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>la hauteur de chaque ligne, en interlignes propres à la police</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> × celui de la police</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>un fichier de police, une famille installée, ou une famille et un style (Noto Sans Bold) ; par défaut : Arial Black, sinon la police fournie</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>la graisse de la police, de 100 (fine) à 950 (extra-noire) ; 400 : normale, 700 : grasse ; par défaut : le gras de la famille</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>normal ou italique</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>la taille de police en points à 96 ppp, avec les règles de la démo (lignes étirées sur toute la largeur du défilement) ; par défaut : des lettres qui gardent leur forme, dimensionnées d'après la largeur du cadre</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>la couleur du texte</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>un contour autour de chaque lettre, dessiné avec elle dans le plan, d'une épaisseur exprimée en pourcentage de la hauteur des lettres (0 : aucun)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>la couleur du contour</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Ombre vers la droite</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>le décalage de l'ombre vers la droite (ou avec --shadow)</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Ombre vers le bas</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>le décalage de l'ombre vers le bas (ou avec --shadow)</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Flou de l'ombre</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>la douceur du bord de l'ombre (ou avec --shadow)</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Couleur de l'ombre</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>la couleur de l'ombre</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>Intensité de l'ombre</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>la densité de l'ombre, en pourcentage de sa couleur</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>une lumière douce autour des lettres, dessinée dans le plan, qui s'étend sur ce pourcentage de leur hauteur (0 : aucune)</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>la couleur de la lueur ; par défaut : celle du texte</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>Intensité de la lueur</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>la luminosité de la lueur, en pourcentage (au-delà de 100 : plus vive près des lettres)</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>Dégradé vers</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>les lettres remplies de la couleur du texte jusqu'à celle-ci (du haut en bas de chaque ligne, ou des lignes proches aux lointaines) ; par défaut : une seule couleur</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>Sens du dégradé</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>hauteur (la couleur du texte en haut de chaque ligne, celle du dégradé en bas) ou profondeur (les lignes proches dans la couleur du texte, les lointaines dans celle du dégradé)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>l'angle de la perspective</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>Fondu à l'horizon</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>les lignes s'estompent vers l'horizon ; par défaut : oui, sauf si les règles de la démo sont demandées</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>courbe (les lignes lointaines se resserrent vers l'horizon) ou plan (une caméra au-dessus d'un plan incliné)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>la montée à chaque intervalle de 30 ms, en pourcentage de la hauteur</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % par 30 ms</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>la durée totale de l'exportation, qui détermine la vitesse ; ou audio, celle du son</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>Maintien à la fin</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>garder la dernière image contenant du texte pendant cette durée avant la fin</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>Caméra à la fin</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>après la dernière ligne, la caméra pivote vers le bas, sur une image qui monte dans le cadre (--end-picture ; une planète), ou vers le haut, dans les étoiles</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>Durée du mouvement</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>la durée du mouvement de la caméra à la fin</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>Courbe du mouvement</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>progressive (lent aux deux extrémités), linéaire, accélérée (lent au début) ou ralentie (lent à la fin)</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>Pivote vers</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>l'image vers laquelle la caméra pivote (toute image lisible par Qt) ; par défaut : une planète dessinée pour le cadre</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>Fondu au noir</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>faire passer tout le cadre au noir en fondu, et le son avec lui, pendant les dernières secondes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>un fichier image, ou aucun (transparent) ; par défaut : un champ d'étoiles dessiné pour le cadre (l'image de la démo si elle est étirée ou en mosaïque)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>remplir (couvrir le cadre, rognée), ajuster (entière, --fit-color autour), étirer (à la forme du cadre) ou mosaïque ; par défaut : remplir, ou étirer avec les règles de la démo</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>Autour</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>la couleur autour d'une image ajustée au cadre</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Mosaïque à sa taille</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>répéter l'image en mosaïque à sa taille (--fit tile)</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>Boucler la vidéo</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>une vidéo servant d'image reprend au début quand elle se termine (sinon, sa dernière image reste affichée)</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>Dérive des étoiles</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>le ciel dessiné monte lentement, de cette part de la hauteur du cadre par seconde (0 : il reste fixe)</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % par seconde</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>une piste sonore pour la vidéo</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>Commence après</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>démarrer le son d'autant plus tard (négatif : couper son début)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Fondu d'entrée</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>faire entrer le son en fondu pendant ses premières secondes (il disparaît en fondu avec l'image, pendant --fade-out)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>rendre le son plus fort (au-dessus de 0) ou plus faible (en dessous de 0)</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>une ou plusieurs lignes avant le défilement</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>un fichier ou une famille de police pour l'introduction ; par défaut : la police du texte</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>la couleur de l'introduction</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>un contour autour des lettres de l'introduction, d'une épaisseur exprimée en pourcentage de leur hauteur (0 : aucun)</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>la couleur du contour de l'introduction</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>le décalage de l'ombre de l'introduction vers la droite (ou avec --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>le décalage de l'ombre de l'introduction vers le bas (ou avec --intro-shadow)</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>la douceur du bord de l'ombre de l'introduction (ou avec --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>la couleur de l'ombre de l'introduction</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>la densité de l'ombre de l'introduction, en pourcentage de sa couleur</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>une lumière douce autour des lettres de l'introduction, qui s'étend sur ce pourcentage de leur hauteur (0 : aucune)</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>la couleur de la lueur de l'introduction ; par défaut : celle de ses lettres</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>la luminosité de la lueur de l'introduction, en pourcentage</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>les lettres de l'introduction remplies de leur couleur en haut jusqu'à celle-ci en bas ; par défaut : une seule couleur</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>la taille de chaque ligne de l'introduction, en pourcentage de la hauteur du cadre</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % de la hauteur</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>le fondu d'entrée de l'introduction (défini avec --intro-times)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>la durée pendant laquelle l'introduction reste affichée (définie avec --intro-times)</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fondu de sortie</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>le fondu de sortie de l'introduction (défini avec --intro-times)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>un titre qui s'éloigne quand le défilement commence</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>Ou une image</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>le titre sous forme d'image ou de dessin</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>un fichier ou une famille de police pour le titre ; par défaut : la police du texte</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>la couleur du titre ; par défaut : celle du texte</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>un contour autour des lettres du titre, d'une épaisseur exprimée en pourcentage de leur hauteur (0 : aucun)</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>la couleur du contour du titre</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>le décalage de l'ombre du titre vers la droite (ou avec --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>le décalage de l'ombre du titre vers le bas (ou avec --title-shadow)</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>la douceur du bord de l'ombre du titre (ou avec --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>la couleur de l'ombre du titre</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>la densité de l'ombre du titre, en pourcentage de sa couleur</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>une lumière douce autour des lettres du titre, qui s'étend sur ce pourcentage de leur hauteur (0 : aucune)</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>la couleur de la lueur du titre ; par défaut : celle de ses lettres</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>la luminosité de la lueur du titre, en pourcentage</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>les lettres du titre remplies de leur couleur en haut jusqu'à celle-ci en bas ; par défaut : une seule couleur</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Commence à</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>la largeur du titre au départ, en pourcentage de celle du cadre</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> % du cadre</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>S'éloigne pendant</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>de sa pleine taille jusqu'à sa disparition</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>Maintenu pendant</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>à sa taille de départ avant de s'éloigner, pendant que le défilement attend</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>des lignes dessinées plus grandes au-dessus du texte</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>un fichier ou une famille de police pour les intertitres ; par défaut : la police du texte</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>la couleur des intertitres ; par défaut : celle du texte</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>un contour autour des lettres des intertitres, d'une épaisseur exprimée en pourcentage de leur hauteur (0 : aucun)</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>la couleur du contour des intertitres</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>le décalage de l'ombre des intertitres vers la droite (ou avec --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>le décalage de l'ombre des intertitres vers le bas (ou avec --heading-shadow)</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>la douceur du bord de l'ombre des intertitres (ou avec --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>la couleur de l'ombre des intertitres</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>la densité de l'ombre des intertitres, en pourcentage de sa couleur</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>une lumière douce autour des lettres des intertitres, qui s'étend sur ce pourcentage de leur hauteur (0 : aucune)</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>la couleur de la lueur des intertitres ; par défaut : celle de leurs lettres</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>la luminosité de la lueur des intertitres, en pourcentage</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>les lettres des intertitres remplies de leur couleur en haut jusqu'à celle-ci en bas ; par défaut : une seule couleur</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>la taille des lettres des intertitres par rapport à celles du texte</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> × le texte</translation>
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
        <translation>la ligne la plus longue compte %1 caractères et toutes les lignes sont dessinées aussi larges qu'elle ; %2 à 40 caractères garde les lignes lisibles</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>la ligne la plus longue dépasse la largeur dans laquelle les lignes sont composées à cet angle (plus étroite que la largeur de la zone sûre des titres du cadre, pour que les extrémités des lignes gardent leur forme) : tout le texte est donc réduit pour tenir (lettres de %1 px de haut au lieu de %2) ; couper les lignes à la largeur du cadre (%3 : À la largeur du cadre) les garde plus grandes</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>la ligne la plus longue dépasse la largeur de la zone sûre des titres du cadre : tout le texte est donc réduit pour tenir (lettres de %1 px de haut au lieu de %2) ; couper les lignes à la largeur du cadre (%3 : À la largeur du cadre) les garde plus grandes</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>le titre est réduit à %1 % de la hauteur du cadre pour y tenir, et il est difficile à lire sous 2,5 % : raccourcissez-le</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>l'introduction est réduite à %1 % de la hauteur du cadre pour y tenir, et elle est difficile à lire sous 2,5 % : raccourcissez-la</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1 : %2 s ne laissent pas de temps au défilement après l'introduction et le maintien du titre, %3 s</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1 : %2 s ne laissent pas de temps au défilement après les %3 s de l'introduction</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>l'ouverture dure %1 s, plus que les %2 s qu'accepte sa destination : une %3 de %2 s lui convient</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>l'ouverture est coupée à %1 s, le maximum qu'accepte sa destination (elle dure %2 s)</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1 : %2 s, c'est trop court pour ce texte, quelle que soit la vitesse du défilement</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>le texte apparaît à %1 caractères par seconde, plus vite qu'on ne lit des sous-titres (%2 au plus) : %3 à %4 s donne %5</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>l'introduction</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>le titre</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>un intertitre</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>%1 contient des emoji, que les règles de la démo omettent : ils sont dessinés avec les seuls contours de la police choisie</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>%1 contient des emoji, qu'une scène au format version 1 omet (enregistrée à nouveau, elle les dessine)</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>%1 contient des emoji, et aucune police installée ne les dessine en couleur : ils en sont omis</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>%1 déplace le ciel dessiné pour le cadre, mais ici une image le remplace : l'arrière-plan reste immobile</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>à cet angle, l'horizon est proche du bord inférieur : les lignes sont donc composées plus étroites pour que leurs extrémités restent lisibles, et les lettres plus petites pour tenir (%1 px de haut au lieu de %2) ; un %3 plus faible les agrandit</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>aucune famille de polices « %1 » n'est installée : %2 en %3, qui la remplace</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>le texte est dessiné</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>l'introduction est dessinée</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>le titre est dessiné</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>les intertitres sont dessinés</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>le texte est trop long pour défiler avec une taille en points sur les images de 30 ms propres à la démo : leurs positions cessent de bouger au pas qui dépasse %1 % et ce passage se termine à %2 % ; environ %3 de ses %4 lignes tiennent : choisissez une %5, une %6 plus élevée, un texte plus court, ou réglez %7 sur À l'échelle du cadre</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>l'aperçu de l'ouverture demanderait plus de %1 images : une %2 plus élevée, un texte plus court ou une fréquence d'images plus basse la raccourcit</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 caractère</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>la police n'a pas de glyphe pour %1 du texte, dessinés comme des cases vides : %2 ; en points, chaque lettre vient de cette seule police : choisissez-en une sous %3 qui les contient, ou réglez %4 sur À l'échelle du cadre</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>aucune police installée ne contient %1 du texte, dessinés comme des cases vides : %2 ; installez une police qui les contient</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Vidéo MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Vidéo WebM (VP9)</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>MOV à arrière-plan transparent (ProRes 4444)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>Séquence PNG (un dossier d'images)</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>Une image PNG (l'image la plus chargée)</translation>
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
        <translation>Carré (1080 × 1080)</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>Vertical (1080 × 1920)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>Cette scène %1.</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>Le texte de cette scène %1.</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>La destination de l'ouverture : sa taille, sa fréquence d'images et sa qualité, sa durée maximale, et les zones du cadre couvertes par ses boutons et ses légendes, que le texte évite</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Destiné à</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> images par seconde</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d'images</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>Brouillon (la plus rapide)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>Maximale (la plus lente)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>Aucun (chaque couleur prend la plus proche)</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>Ordonné (un motif fin et régulier)</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>Diffusion (grain fin, le plus lisse)</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>La façon dont un GIF rend les couleurs entre ses 256 : sans tramage, un ciel dégradé montre des bandes</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>Tramage GIF</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>Fichier SRT à côté de l'exportation</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>Fichier WebVTT à côté de l'exportation</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>Les mots du texte à mesure que chaque ligne apparaît, pour les lecteurs et les sites vidéo</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>Un par cœur</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>Le nombre de fils d'exécution que l'exportation utilise à la fois ; en utiliser moins laisse des cœurs aux autres programmes</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Fils d'exécution</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progression de l'exportation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>ouverture</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>Aucun programme de ce bureau n'ouvre %1.</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>Aucun programme de ce bureau n'ouvre le dossier %1.</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Image %1 sur %2, encore %3 environ</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>Les images d'un GIF durent des centièmes de seconde entiers : il est lu à %1 images par seconde, la valeur la plus proche possible de %2</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>Environ %1 Mo pour %2 s</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>Dépend des images</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>Ce format exige des côtés pairs : la vidéo fera %1 × %2, en dessinant deux fois %3.</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>la dernière colonne et la dernière ligne</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>la dernière colonne</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>la dernière ligne</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>Un dossier pour les images</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exporter sous</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>Choisissez la destination de l'exportation.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 existent déjà. Les remplacer ?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>Exporté vers %1, avec les sous-titres dans %2</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>Annulé ; rien n'a été écrit.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Échec.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>Le moteur de rendu s'est arrêté de façon inattendue ; ce qu'il avait commencé a été supprimé.</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>Le moteur de rendu s'est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>Le moteur de rendu a été arrêté de l'extérieur ; rien n'a été écrit.</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>Le moteur de rendu a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>Impossible de démarrer le moteur de rendu : %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>Une exportation est déjà en cours.</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>Le moteur de rendu est introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>Impossible d'écrire la scène pour l'exportation : %1</translation>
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
        <translation>La scène contient des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>ouverture.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>Enregistrer la scène</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>Scènes Trelvin (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>Abandonner les modifications faites depuis le dernier enregistrement de %1 ?</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Fichiers manquants</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>Un fichier de cette scène n'est pas à l'emplacement indiqué :</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>%1 fichiers de cette scène ne sont pas à l'emplacement indiqué :</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

L'aperçu affiche le reste sans eux. Les chercher dans un dossier ?</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>Chercher dans un dossier…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>Où sont les fichiers de la scène ?</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>Remplacer le texte par les mots de %1 ? (Annuler permet de revenir en arrière.)</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>Tapez ou collez le texte à faire défiler</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>Le texte du défilement</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Lire ou mettre en pause (Espace)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>Position dans l'ouverture</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;venir à la version enregistrée</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>Lecture / &amp;Pause</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>Depuis le &amp;début</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>Jusqu'à la &amp;fin</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>&amp;Reculer d'une seconde</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>Image &amp;suivante</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>Image &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>&amp;Repères des zones sûres</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>Aperçu en &amp;plein écran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>À &amp;propos de Trelvin Studio</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>À propos de Trelvin Studio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Créez un défilement de texte en perspective, regardez-le défiler et exportez-le en vidéo, en GIF ou en images.&lt;/p&gt;&lt;p&gt;Licence MIT ; la police fournie est Roboto Black, sous Apache License 2.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>Lecture, %1 sur %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>En pause à %1 sur %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle scène</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>Le cadre propre au modèle</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Destiné à</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Partir de :</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>Ouvrir une scène</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>Scènes Trelvin (*.trelvin.json *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d'ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>Fichier manquant retrouvé</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>Les %1 fichiers manquants ont été retrouvés</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>%1 des %2 fichiers manquants retrouvés ; les autres restent indiqués sous leurs réglages</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d'enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>Arrière-plan : %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Son : %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>Texte tiré de %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 n'est pas un texte utilisable pour le défilement.</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>L'histoire intégrée : tapez votre propre texte à gauche, ou déposez un fichier ici.</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>Une ouverture d'exemple : tapez votre propre texte à gauche, ou déposez un fichier ici.</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>Préparation de l'aperçu…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>Aucune sortie audio n'a été trouvée : l'aperçu est muet (les exportations contiennent toujours le son).</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>La sortie audio ne fonctionne pas : l'aperçu est muet (les exportations contiennent toujours le son).</translation>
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
        <translation>proche de %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>Large, 16:9 (1920 × 1080)</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>Vertical, 9:16 (1080 × 1920)</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>Carré, 1:1 (1080 × 1080)</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>Portrait, 4:5 (1080 × 1350)</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>Cinéma large, 21:9 (2520 × 1080)</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>Dimensions libres</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Largeur du cadre en pixels</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Hauteur du cadre en pixels</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>D'après l'écriture</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>Chinois de Hong Kong</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>À la largeur du cadre</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>À un nombre de caractères</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Telles qu'écrites</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>Police grasse intégrée</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>Un fichier de police</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>Polices (*.ttf *.otf *.ttc *.pfb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>À l'échelle du cadre</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>Le gras de la famille</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>Couleur de l'ombre</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>Une seule couleur</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>Du haut en bas de chaque ligne</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>Des lignes proches aux lointaines</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>Seconde couleur du dégradé</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non définie</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>Aussi longue que le son</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>Aussi longue que le son (%1 s)</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>Choisie pour que le défilement remplisse la durée</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>L'ouverture dure %1 s ; le texte monte de %2 lignes par seconde</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Immobile</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>Pivote vers le bas, sur une image</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>Pivote vers le haut, dans les étoiles</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>Lent aux deux extrémités</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>Lent au début</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>Lent à la fin</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>L'image vers laquelle la caméra pivote</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>Images et vidéos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>Champ d'étoiles</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Une image</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>Aucun (transparent)</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>Une image d'arrière-plan</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>Remplir le cadre (rognée)</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>Tenir dans le cadre (entière)</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>Étirer au cadre</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Mosaïque à sa taille</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>La couleur autour de l'image</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>Relancer la vidéo quand elle se termine</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>Comme le texte</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>La couleur de son ombre</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>La couleur de sa lueur</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>Dégradé vers</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>La couleur vers laquelle ses lettres se dégradent vers le bas</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>Une ligne avant le défilement, qui apparaît et disparaît en fondu</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>Couleur de l'introduction</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>Couleur du contour de l'introduction</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>Des mots qui s'éloignent quand le défilement commence</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>Une image de titre</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>Images et dessins (*.png *.svg *.jpg *.jpeg *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>Couleur du contour du titre</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Intertitres</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>Lignes dessinées plus grandes au-dessus du texte, une par ligne</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>Couleur du contour des intertitres</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>Couleur des intertitres</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Un fichier son</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>Son (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Choisir : %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>Effacer : %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>Au premier matin de la saison nouvelle…</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>VOTRE TITRE</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>CHAPITRE UN</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>Écrivez ici les mots de votre ouverture, à la place de ceux-ci.

Chaque paragraphe monte du bas du cadre et s'incline vers l'horizon jusqu'à disparaître. Dites au public où il se trouve, ce qui s'est passé jusqu'ici et ce qui est sur le point de commencer.

Faites des phrases courtes : chaque ligne ne passe qu'une fois. Quand les mots seront les vôtres, choisissez une vitesse ou une durée, ajoutez votre musique sous Son, puis exportez.
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>Une histoire racontée à la verticale, pour l'écran d'un téléphone.

Écrivez ici deux ou trois paragraphes courts. Un cadre haut tient moins de mots par ligne : ce sont les mots courts et les phrases brèves qui se lisent le mieux.
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>Ces mots flottent au-dessus de vos propres images.

L'arrière-plan est transparent : exportez un .mov (ProRes 4444 avec alpha) ou un .webm, et placez-le au-dessus de votre vidéo dans le logiciel de montage.
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>Ouverture, 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>Une ligne d'introduction, un titre qui s'éloigne, un intertitre de chapitre et le texte, sur le champ d'étoiles : l'ouverture d'une vidéo.</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>Vidéo courte verticale, 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>Un titre et un texte court dans un cadre vertical, de 30 secondes : pour les téléphones et les sites de vidéos courtes.</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>Incrustation transparente</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>Le texte seul sur un arrière-plan transparent, à superposer à vos propres images dans un logiciel de montage vidéo.</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>L'histoire intégrée</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>Le défilement que joue la démo : son histoire, son image et son apparence.</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>L'intensité du son tout au long de l'ouverture</translation>
    </message>
</context>
</TS>
