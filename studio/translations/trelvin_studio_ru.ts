<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Недостаточно памяти для показа этой сцены.</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1; пока файл не найден, он не используется</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>Звук нельзя использовать: %1; пока он не найден, проход идёт с собственной скоростью</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>Звук нельзя использовать: %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>Не удалось декодировать звук для просмотра, поэтому просмотр идёт без звука; в экспорт звук всё равно попадает.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>очень бледный голубой</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>античный белый</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>циан</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>аквамариновый</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>бледно-лазурный</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>бежевый</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>бисквитный</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>бледно-миндальный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>сине-фиолетовый</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>светло-древесный</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>серо-бирюзовый</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>шартрёз</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>шоколадный</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>коралловый</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>васильковый</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>бледно-кукурузный</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>малиновый</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>циан</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>тёмный циан</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>тёмно-золотистый</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>тёмно-серый</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>тёмно-серый</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>тёмный хаки</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>тёмная фуксия</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>тёмный оливково-зелёный</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>тёмно-оранжевый</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>тёмно-орхидейный</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>тёмно-лососевый</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>тёмная морская зелень</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>тёмный аспидно-синий</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>тёмный аспидно-серый</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>тёмный аспидно-серый</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>тёмно-бирюзовый</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>тёмно-фиолетовый</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>насыщенный розовый</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>насыщенный небесно-голубой</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>тускло-серый</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>тускло-серый</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>ярко-синий</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>кирпичный</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>цветочно-белый</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>лесной зелёный</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>фуксия</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>бледно-серый</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>призрачно-белый</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золотой</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>золотистый</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>зелёно-жёлтый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>очень бледный зелёный</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>ярко-розовый</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>индийский красный</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>индиго</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>слоновая кость</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>хаки</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>лавандовый</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>лавандово-розовый</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>травянисто-зелёный</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>бледно-лимонный</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>светло-голубой</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>светло-коралловый</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>светлый циан</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>светлый золотисто-жёлтый</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>светло-розовый</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>светло-лососевый</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>светлая морская зелень</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>светлый небесно-голубой</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>светлый аспидно-серый</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>светлый аспидно-серый</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>светлый стально-синий</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>светло-жёлтый</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>лаймовый</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>лаймово-зелёный</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>льняной</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>фуксия</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>бордовый</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>умеренно-аквамариновый</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>умеренно-синий</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>умеренно-орхидейный</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>умеренно-пурпурный</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>умеренная морская зелень</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>умеренный аспидно-синий</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>умеренный весенний зелёный</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>умеренно-бирюзовый</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>умеренный красно-фиолетовый</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>полуночный синий</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>мятно-кремовый</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>туманно-розовый</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>бледно-песочный</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>белый навахо</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>морской синий</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>старое кружево</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>тускло-оливковый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>оранжево-красный</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>орхидейный</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>бледно-золотистый</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>бледно-зелёный</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>бледно-бирюзовый</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>бледный красно-фиолетовый</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>папайевый крем</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>персиковый</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>охристый</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>розовый</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>сливовый</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>пудрово-голубой</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>розово-коричневый</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>королевский синий</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>седельно-коричневый</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>лососевый</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>песочно-коричневый</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>морская зелень</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>морская ракушка</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>сиена</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>серебряный</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>небесно-голубой</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>аспидно-синий</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>аспидно-серый</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>аспидно-серый</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>белоснежный</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>весенний зелёный</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>стально-синий</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>желтовато-коричневый</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>чертополоховый</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>томатный</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>прозрачный</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиалковый</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>пшеничный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>дымчато-белый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>жёлто-зелёный</translation>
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
        <translation>Квадратная публикация Instagram</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>Вертикальная публикация Instagram</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>Мастер-копия 4K DCI</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Подзаголовки</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>ширина кадра в пикселях (задаётся через --size)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пкс</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>высота кадра в пикселях (задаётся через --size)</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>кадров в секунду или N/M (29.97 — это 30000/1001); если не задано: 30 для видео, иначе 30-мс кадры демо</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> кадр/с</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>черновое, хорошее или наилучшее: настройки видеокодера</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Для</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>где будет показана заставка: её размер, частота и качество, если они не заданы, наибольшая длина и зоны, закрытые интерфейсом</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>Обрезать по длине</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>заставка длиннее, чем допускает её назначение, обрезается до наибольшей допустимой длины с пометкой (без этого — отказ)</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>Перенос строк</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>по ширине (перенос по ширине безопасной зоны кадра), по строкам (как написано, также 0) или число символов; если не задано: по ширине или, по правилам демо, как написано</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> симв.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>по центру, по левому краю, по правому краю или по ширине</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>на каком языке читается китайский, японский и корейский текст — от этого зависит, каким одним шрифтом рисуется каждый его фрагмент: zh-hans, zh-hant, zh-hk, ja или ko; если не задано: автоматически, по системе письма (кана: ja, хангыль: ko, иначе по иероглифам)</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>промежуток после каждой буквы в процентах от высоты букв (отрицательный: плотнее)</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> % высоты букв</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>высота каждой строки в единицах собственной высоты строки шрифта</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> × строки шрифта</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>файл шрифта, установленное семейство или семейство с начертанием (Noto Sans Bold); если не задано: Arial Black, иначе встроенный шрифт</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>насыщенность шрифта, от 100 (тонкий) до 950 (сверхчёрный), 400 — обычный, 700 — жирный; если не задано: жирное начертание семейства</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>обычный или курсив</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>размер шрифта в пунктах при 96 dpi, по правилам демо (строки растянуты на всю ширину титров); если не задано: буквы сохраняют форму, а размер зависит от ширины кадра</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>цвет текста</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>контур вокруг каждой буквы, рисуемый вместе с ней на плоскости, такой ширины в процентах от высоты букв (0: нет)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>цвет контура</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Тень по горизонтали</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>смещение тени вправо (или через --shadow)</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Тень по вертикали</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>смещение тени вниз (или через --shadow)</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Размытие тени</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>насколько мягкий край у тени (или через --shadow)</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Цвет тени</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>цвет тени</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>Плотность тени</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>насколько тёмная тень, в процентах от её цвета</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Свечение</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>мягкий свет вокруг букв, рисуемый на плоскости, на таком расстоянии в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Цвет свечения</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>цвет свечения; если не задано: цвет текста</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>Яркость свечения</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>насколько яркое свечение, в процентах (больше 100: ярче возле букв)</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>Градиент до</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>буквы заливаются от цвета текста до этого цвета (вниз по каждой строке или от ближних строк к дальним); если не задано: один цвет</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>Направление градиента</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>по высоте (цвет текста вверху каждой строки, цвет градиента внизу) или по глубине (ближние строки цветом текста, дальние — цветом градиента)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>угол перспективы</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>Затухание к горизонту</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>строки растворяются к горизонту; если не задано: растворяются, если не выбраны правила демо</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>кривая (дальние строки сгущаются к горизонту) или плоскость (камера над наклонной плоскостью)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>подъём за такт 30 мс в процентах от высоты</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % за 30 мс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>сколько длится весь экспорт — от этого зависит скорость; или по звуку</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>Задержка в конце</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>сколько держать последний кадр с текстом перед концом</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>Камера в конце</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>после последней строки камера наклоняется вниз к изображению, поднимающемуся в кадр (--end-picture; планета), или вверх, к звёздам</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>Камера движется</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>сколько длится движение камеры в конце</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>Плавность камеры</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>плавно (медленно в начале и в конце), линейно, разгон (медленно в начале) или торможение (медленно в конце)</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>Наклон к</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>изображение, к которому наклоняется камера (любое, которое читает Qt); если не задано: планета, нарисованная для кадра</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>плавно затемнить весь кадр, а вместе с ним приглушить звук, за последние секунды</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>файл изображения или ничего (прозрачный фон); если не задано: звёздное небо, нарисованное для кадра (изображение демо, если оно растягивается или замащивается)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Размещение</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>заполнить (закрыть кадр, с обрезкой), вписать (целиком, вокруг — --fit-color), растянуть (до формы кадра) или замостить; если не задано: заполнить или, по правилам демо, растянуть</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>Вокруг</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>цвет вокруг вписанного изображения</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Замостить в исходном размере</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>замостить изображением в его собственном размере (--fit tile)</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>Зациклить видео</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>видео в качестве изображения начинается заново по окончании (без этого остаётся его последний кадр)</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>Дрейф звёзд</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>нарисованное небо медленно движется вверх на такую долю высоты кадра в секунду (0: стоит на месте)</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % в секунду</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>звуковая дорожка для видео</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>Начинается через</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>начать звук на столько позже (отрицательное значение: обрезать его начало)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Появление</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>плавно нарастить звук за первые секунды (затухает он вместе с изображением, за --fade-out)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>сделать звук громче (больше 0) или тише (меньше 0)</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> дБ</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>одна или несколько строк перед титрами</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>файл или семейство шрифта для вступления; если не задано: шрифт текста</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>цвет вступления</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>контур вокруг букв вступления, такой ширины в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>цвет контура вступления</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>смещение тени вступления вправо (или через --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>смещение тени вступления вниз (или через --intro-shadow)</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>насколько мягкий край у тени вступления (или через --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>цвет тени вступления</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>насколько тёмная тень вступления, в процентах от её цвета</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>мягкий свет вокруг букв вступления на таком расстоянии в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>цвет свечения вступления; если не задано: цвет его букв</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>насколько яркое свечение вступления, в процентах</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>буквы вступления заливаются от их цвета вверху до этого цвета внизу; если не задано: один цвет</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>высота каждой строки вступления в процентах от высоты кадра</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % высоты</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>плавное появление вступления (задаётся через --intro-times)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>сколько вступление остаётся на экране (задаётся через --intro-times)</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Исчезновение</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>плавное исчезновение вступления (задаётся через --intro-times)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>заголовок, который уходит вдаль, когда начинаются титры</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>Или изображение</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>заголовок в виде изображения или рисунка</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>файл или семейство шрифта для заголовка; если не задано: шрифт текста</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>цвет заголовка; если не задано: цвет текста</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>контур вокруг букв заголовка, такой ширины в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>цвет контура заголовка</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>смещение тени заголовка вправо (или через --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>смещение тени заголовка вниз (или через --title-shadow)</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>насколько мягкий край у тени заголовка (или через --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>цвет тени заголовка</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>насколько тёмная тень заголовка, в процентах от её цвета</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>мягкий свет вокруг букв заголовка на таком расстоянии в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>цвет свечения заголовка; если не задано: цвет его букв</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>насколько яркое свечение заголовка, в процентах</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>буквы заголовка заливаются от их цвета вверху до этого цвета внизу; если не задано: один цвет</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>В начале</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>ширина заголовка в начале, в процентах от ширины кадра</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> % кадра</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>Уходит вдаль за</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>от полного размера до исчезновения</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>Удерживается</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>в начальном размере, прежде чем уйти вдаль; титры в это время ждут</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>строки, выводимые крупнее над текстом</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>файл или семейство шрифта для подзаголовков; если не задано: шрифт текста</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>цвет подзаголовков; если не задано: цвет текста</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>контур вокруг букв подзаголовков, такой ширины в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>цвет контура подзаголовков</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>смещение тени подзаголовков вправо (или через --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>смещение тени подзаголовков вниз (или через --heading-shadow)</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>насколько мягкий край у тени подзаголовков (или через --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>цвет тени подзаголовков</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>насколько тёмная тень подзаголовков, в процентах от её цвета</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>мягкий свет вокруг букв подзаголовков на таком расстоянии в процентах от их высоты (0: нет)</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>цвет свечения подзаголовков; если не задано: цвет их букв</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>насколько яркое свечение подзаголовков, в процентах</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>буквы подзаголовков заливаются от их цвета вверху до этого цвета внизу; если не задано: один цвет</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>размер букв подзаголовков относительно букв текста</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> × текста</translation>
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
        <translation>в самой длинной строке %1 симв., и каждая строка рисуется такой же ширины; «%2» по 40 символов сохранит строки читаемыми</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>самая длинная строка шире, чем ширина набора строк при этом угле (она меньше ширины безопасной зоны кадра, чтобы концы строк сохраняли форму), поэтому весь текст уменьшен, чтобы поместиться (высота букв %1 пкс вместо %2); перенос строк по ширине кадра («%3»: «По ширине кадра») позволит оставить их крупнее</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>самая длинная строка шире безопасной зоны кадра, поэтому весь текст уменьшен, чтобы поместиться (высота букв %1 пкс вместо %2); перенос строк по ширине кадра («%3»: «По ширине кадра») позволит оставить их крупнее</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>заголовок уменьшен до %1% высоты кадра, чтобы поместиться в нём, а меньше 2,5% его трудно читать: сократите его</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>вступление уменьшено до %1% высоты кадра, чтобы поместиться в нём, а меньше 2,5% его трудно читать: сократите его</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1: при %2 с на титры не остаётся времени после вступления и удержания заголовка (%3 с)</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1: при %2 с на титры не остаётся времени после вступления (%3 с)</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>заставка длится %1 с — дольше %2 с, которые допускает её назначение: подойдёт %3 %2 с</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>заставка обрезана на %1 с — это наибольшая длина, которую допускает её назначение (она длится %2 с)</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1: %2 с — слишком мало для этого текста при любой скорости титров</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>текст появляется со скоростью %1 симв./с — быстрее, чем успевают читать субтитры (не более %2): %3 %4 с даст %5</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>вступление</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>подзаголовок</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>%1 содержит эмодзи, которые правила демо не отображают: рисуются только контуры из выбранного шрифта</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>%1 содержит эмодзи, которые сцена формата версии 1 не отображает (после повторного сохранения они появятся)</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>%1 содержит эмодзи, но ни один установленный шрифт не рисует их в цвете: они опущены</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>«%1» сдвигает нарисованное для кадра небо, но здесь его место занимает изображение: фон остаётся неподвижным</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>при этом угле горизонт близко к нижнему краю, поэтому строки набраны уже, чтобы их концы оставались разборчивыми, а буквы — мельче, чтобы поместиться (высота %1 пкс вместо %2); с более пологим углом («%3») они будут крупнее</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>семейство шрифтов «%1» не установлено: %2 шрифтом %3, заменяющим его</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>текст набран</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>вступление набрано</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>заголовок набран</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>подзаголовки набраны</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>текст слишком длинный для титров в пунктах на собственных 30-мс кадрах демо: позиции строк перестают сдвигаться после %1%, и этот проход заканчивается на %2%; из %4 строк помещается около %3: помогут другая %5, более высокая %6, более короткий текст или значение «Пропорционально кадру» для параметра «%7»</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>для просмотра заставки понадобится более %1 кадров: её сократят более высокая %2, более короткий текст или меньшая частота кадров</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 символа</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 символов</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>в шрифте нет глифов для %1 текста, они показаны пустыми прямоугольниками: %2; в пунктах каждая буква берётся из этого одного шрифта: выберите в поле «%3» шрифт, в котором они есть, или задайте для параметра «%4» значение «Пропорционально кадру»</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>ни в одном установленном шрифте нет %1 текста, они показаны пустыми прямоугольниками: %2; установите шрифт, в котором они есть</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>Видео MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>Видео WebM (VP9)</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>MOV с прозрачным фоном (ProRes 4444)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Анимированный GIF</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>Последовательность PNG (папка кадров)</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>Одно изображение PNG (самый заполненный кадр)</translation>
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
        <translation>Квадрат (1080 × 1080)</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>Вертикальный (1080 × 1920)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>По ширине</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>Ошибка в сцене: %1.</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>Текст сцены слишком длинный: %1.</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Куда угодно</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>Где будет показана заставка: её размер, частота кадров и качество, наибольшая длина и части кадра, закрытые кнопками и подписями, куда текст не заходит</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Для</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Ширина в пикселях</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Высота в пикселях</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> кадр/с</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>Черновое (быстрее всего)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>Наилучшее (медленнее всего)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>Нет (каждый цвет заменяется ближайшим)</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>Упорядоченный (мелкий ровный узор)</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>Диффузный (мелкое зерно, плавнее всего)</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>Как GIF передаёт цвета между своими 256: без дизеринга на плавном небе видны полосы</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>Дизеринг GIF</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>Файл SRT рядом с экспортированным файлом</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>Файл WebVTT рядом с экспортированным файлом</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>Слова текста по мере появления каждой строки — для плееров и видеосайтов</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>По одному на ядро</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>Сколько потоков экспорт использует одновременно; при меньшем числе ядра остаются другим программам</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Ход экспорта</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>заставка</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>В этой системе нет программы, которая открывает %1.</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>В этой системе нет программы, которая открывает папку %1.</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Кадр %1 из %2, осталось около %3</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Кадр %1 из %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>Кадры GIF длятся целое число сотых долей секунды: он воспроизводится с частотой %1 кадр/с — ближайшей к %2, какая возможна</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>Около %1 МБ за %2 с</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>Зависит от кадров</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>Этот формат требует чётных сторон: видео будет размером %1 × %2, с повтором %3.</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>последнего столбца и строки</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>последнего столбца</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>последней строки</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>Папка для кадров</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Экспортировать как</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>Выберите, куда сохранить экспорт.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 уже существуют. Заменить их?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Экспортировано в %1</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>Экспортировано в %1, субтитры — в %2</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>Отменено; ничего не записано.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Не удалось.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>Программа отрисовки неожиданно остановилась; начатое ею удалено.</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>Программа отрисовки неожиданно остановилась.</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>Программа отрисовки была остановлена извне; ничего не записано.</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>Программа отрисовки завершилась с ошибкой (код выхода %1).</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>Не удалось запустить программу отрисовки: %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>Экспорт уже выполняется.</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>Программа отрисовки не найдена: %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>Не удалось записать сцену для экспорта: %1</translation>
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
        <translation>В сцене есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>заставка.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>Сохранить сцену</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>Сцены Trelvin (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Вернуть сохранённое</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>Отбросить изменения, внесённые после сохранения %1?</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Отсутствующие файлы</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>Файл этой сцены находится не там, где указано:</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>Файлы этой сцены (%1) находятся не там, где указано:</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

Просмотр показывает остальное без них. Поискать их в папке?</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>Найти в папке…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>Где находятся файлы сцены?</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>Заменить текст словами из %1? (Это можно отменить.)</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>Введите или вставьте текст для титров</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>Текст титров</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Воспроизвести или приостановить (Пробел)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>Время в заставке</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Вернуть сохранённое</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизведение</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>Воспроизвести / &amp;Пауза</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>С &amp;начала</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>В &amp;конец</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>Наза&amp;д на секунду</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Следующий кадр</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Предыдущий кадр</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>&amp;Направляющие безопасных зон</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>Просмотр во весь &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>&amp;О программе Trelvin Studio</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>О программе Trelvin Studio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Создавайте титры в перспективе, смотрите их в движении и экспортируйте в видео, GIF или изображения.&lt;/p&gt;&lt;p&gt;Лицензия MIT; встроенный шрифт — Roboto Black, Apache License 2.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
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
        <translation>Воспроизведение, %1 из %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>Пауза на %1 из %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Новая сцена</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>Собственный кадр заготовки</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>Для</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>Открыть сцену</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>Сцены Trelvin (*.trelvin.json *.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыто: %1</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>Отсутствующий файл найден</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>Найдены все отсутствующие файлы (%1)</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>Найдено отсутствующих файлов: %1 из %2; остальные по-прежнему отмечены под своими настройками</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>Фон: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Звук: %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>Текст из %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 — не текст, пригодный для титров.</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>Встроенная история: введите свой текст слева или перетащите сюда файл.</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>Пример вступления: введите свой текст слева или перетащите сюда файл.</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>Подготовка просмотра…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>Устройство вывода звука не найдено: просмотр идёт без звука (в экспорт звук всё равно попадает).</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>Устройство вывода звука не воспроизводит: просмотр идёт без звука (в экспорт звук всё равно попадает).</translation>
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
        <translation>близко к цвету «%1», %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>Широкий, 16:9 (1920 × 1080)</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>Вертикальный, 9:16 (1080 × 1920)</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>Квадратный, 1:1 (1080 × 1080)</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>Портретный, 4:5 (1080 × 1350)</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>Широкий киноформат, 21:9 (2520 × 1080)</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Ширина кадра в пикселях</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Высота кадра в пикселях</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пкс</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Куда угодно</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>По системе письма</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>Китайский (Гонконг)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>По ширине кадра</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>По числу символов</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Как написано</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>Встроенный сверхжирный шрифт</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Файл…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>Шрифты (*.ttf *.otf *.ttc *.pfb);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>Пропорционально кадру</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>Жирное начертание семейства</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>Цвет тени</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>Цвет свечения</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>Один цвет</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>Сверху вниз в каждой строке</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>От ближних строк к дальним</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>Второй цвет градиента</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>По длине звука</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>По длине звука (%1 с)</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>Подбирается так, чтобы титры заняли всю длительность</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>Заставка длится %1 с; текст поднимается на %2 строки в секунду</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Неподвижна</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>Наклоняется вниз к изображению</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>Наклоняется вверх к звёздам</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>Медленно в начале и в конце</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Равномерно</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>Медленно в начале</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>Медленно в конце</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>Изображение, к которому наклоняется камера</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>Изображения и видео (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>Звёздное небо</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>Нет (прозрачный)</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>Заполнить кадр (с обрезкой)</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>Вписать в кадр (целиком)</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>Растянуть по кадру</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>Замостить в исходном размере</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>Цвет вокруг изображения</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>Запускать видео заново по окончании</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>Как у текста</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>Цвет его тени</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>Цвет его свечения</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>Вниз до</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>Цвет, к которому заливка букв переходит книзу</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>Строка перед титрами, которая плавно появляется и исчезает</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>Цвет вступления</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>Цвет контура вступления</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>Слова, уходящие вдаль, когда начинаются титры</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>Изображение заголовка</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>Изображения и рисунки (*.png *.svg *.jpg *.jpeg *.webp);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>Цвет заголовка</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>Цвет контура заголовка</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Подзаголовки</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>Строки крупнее над текстом, по одной на строку</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>Цвет контура подзаголовков</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>Цвет подзаголовков</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>Звук (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;Все файлы (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>Выбрать: %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>Очистить: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>В первое утро нового сезона…</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>ВАШ ЗАГОЛОВОК</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>ГЛАВА ПЕРВАЯ</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>Напишите здесь слова своей заставки вместо этих.

Каждый абзац поднимается от нижнего края кадра и отклоняется назад, к горизонту, пока не исчезнет. Расскажите зрителям, где они оказались, что уже произошло и что вот-вот начнётся.

Пишите короткими предложениями: каждая строка проходит лишь один раз. Когда слова станут вашими, выберите скорость или длительность, добавьте музыку в разделе «Звук» и экспортируйте.
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>История, рассказанная вертикально, для экрана телефона.

Напишите здесь два-три коротких абзаца. В высоком кадре на строке помещается меньше слов, поэтому лучше всего читаются короткие слова и короткие предложения.
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>Эти слова плывут поверх вашего собственного видео.

Фон прозрачный: экспортируйте .mov (ProRes 4444 с альфа-каналом) или .webm и положите его поверх своего видео в редакторе.
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>Заставка, 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>Строка вступления, уходящий вдаль заголовок, подзаголовок главы и текст на фоне звёздного неба: заставка для видео.</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>Вертикальный ролик, 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>Заголовок и короткий текст в вертикальном кадре, 30 секунд: для телефонов и сайтов коротких видео.</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>Прозрачный слой</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>Только текст на прозрачном фоне, чтобы наложить его на своё видео в видеоредакторе.</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>Встроенная история</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>Титры, которые показывает демо: его история, изображение и внешний вид.</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>Громкость звука на протяжении заставки</translation>
    </message>
</context>
</TS>
