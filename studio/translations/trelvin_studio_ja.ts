<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>このシーンを表示するにはメモリが足りません。</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1。見つかるまで除外されます</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>サウンドを使用できません: %1。見つかるまでクロールは独自の速度で進みます</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>サウンドを使用できません: %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>プレビュー用にサウンドをデコードできなかったため、プレビューは無音です。書き出しにはサウンドが含まれます</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>ごく淡い青</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>生成り色</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>アクアマリン</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>ごく淡い水色</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>ベージュ</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>薄いだいだい色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>淡いアーモンド色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>青紫</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>薄茶色</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>くすんだ青緑</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>鮮やかな黄緑</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>チョコレート色</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>矢車菊の青</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>淡いクリーム色</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>深紅</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>濃いシアン</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>暗い山吹色</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>濃い灰色</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>深緑</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>濃い灰色</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>濃いカーキ色</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>濃いマゼンタ</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>濃いオリーブグリーン</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>濃いオレンジ色</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>暗い赤紫</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>濃いサーモンピンク</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>くすんだシーグリーン</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>暗い灰みの青紫</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>暗い青灰色</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>暗い青灰色</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>濃いターコイズ</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>濃いすみれ色</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>濃いピンク</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>濃い空色</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>暗い灰色</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>暗い灰色</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>鮮やかな青</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>赤煉瓦色</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>乳白色</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>森の緑</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>ごく薄い灰色</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>青みがかった白</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>山吹色</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>明るい黄緑</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>ごく淡い緑</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>鮮やかなピンク</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>くすんだ赤</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>アイボリー</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>カーキ色</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>ラベンダー色</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>桜色</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>芝生の緑</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>淡いレモン色</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>明るい珊瑚色</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>淡いシアン</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>ごく淡い黄色</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>薄い灰色</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>薄い灰色</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>薄いピンク</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>明るいサーモンピンク</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>明るい青緑</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>明るい空色</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>明るい青灰色</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>明るい青灰色</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>明るいスチールブルー</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>薄い黄色</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>鮮やかな緑</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>ライムグリーン</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>淡い亜麻色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>えび茶色</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>やや濃いアクアマリン</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>やや濃い青</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>やや濃い赤紫</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>明るい紫</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>明るいシーグリーン</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>明るい青紫</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>青みのスプリンググリーン</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>やや濃いターコイズ</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>濃い紅紫</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>濃紺</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>淡いミント色</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>淡いばら色</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>淡い卵色</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>淡い黄橙色</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>紺色</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>黄みがかった白</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>オリーブ色</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>くすんだオリーブグリーン</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ色</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>朱色</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>明るい赤紫</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>淡い山吹色</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>淡い緑</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>淡いターコイズ</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>淡い紅紫</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>淡いパパイヤ色</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>淡いピーチ色</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>黄土色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>薄紫</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>淡い水色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>くすんだばら色</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>焦げ茶色</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>サーモンピンク</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>明るい茶色</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>シーグリーン</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>貝殻のような白</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>赤茶色</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>くすんだ青紫</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>青灰色</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>青灰色</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>雪のような白</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>スプリンググリーン</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>スチールブルー</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>淡い黄褐色</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>淡い藤色</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>トマト色</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>すみれ色</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>小麦色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>灰色がかった白</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>黄緑</translation>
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
        <translation>Instagram 正方形の投稿</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>Instagram 縦長の投稿</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>4K DCI マスター</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>フレームの幅（ピクセル単位、--size で指定）</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>フレームの高さ（ピクセル単位、--size で指定）</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>1 秒あたりのフレーム数、または N/M（29.97 は 30000/1001）。省略時: 動画では 30、それ以外ではデモの 30 ms フレーム</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>下書き、標準、最高のいずれか: 動画エンコーダーの設定</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>オープニングの公開先: 指定がない場合のサイズ、フレームレート、画質、最長の長さ、およびその画面のインターフェースが覆う領域</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>用途の長さで切る</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>用途の上限より長いオープニングは、上限の長さで切って注記します（オフの場合は書き出しを拒否します）</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>幅（フレームのタイトルセーフ幅で改行）、行（入力どおり。0 も同じ）、または文字数。省略時: 幅、デモの規則では入力どおり</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>中央揃え、左揃え、右揃え、両端揃えのいずれか</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>中国語・日本語・韓国語の文字をどの言語として読むか。これにより、それぞれの部分を描く書体が決まります: zh-hans、zh-hant、zh-hk、ja、ko。省略時: 自動（文字から判定。かなは ja、ハングルは ko、それ以外は漢字から判断）</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>字間</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>各文字の後に加える間隔。文字の高さに対するパーセント（負の値: 詰める）</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> %（文字比）</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>各行の高さ。書体本来の行の高さを単位とします</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> ×（書体の行高）</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>フォントファイル、インストール済みのファミリー、またはファミリーとスタイル（Noto Sans Bold など）。省略時: Arial Black、なければ同梱の書体</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>ウェイト</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>書体のウェイト。100（極細）〜 950（極太）、400 は標準、700 は太字。省略時: ファミリーの太字</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>標準または斜体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>96 dpi でのフォントサイズ（ポイント）。デモの規則で描かれます（行はクロールの幅いっぱいに引き伸ばされます）。省略時: フレームの幅に合わせた、形の崩れない文字</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>縁取り</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>各文字の周りの縁取り。文字と同じ平面上に描かれ、幅は文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>縁取りの色</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>縁取りの色</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>影の横オフセット</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>影を右にずらす量（--shadow でも指定可）</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>影の縦オフセット</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>影を下にずらす量（--shadow でも指定可）</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>影のぼかし</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>影の輪郭のぼかし具合（--shadow でも指定可）</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>影の濃さ</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>影の濃さ。色に対するパーセント</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>グロー</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>文字の周りの柔らかな光。平面上に描かれ、広がりは文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>グローの色</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>グローの色。省略時: テキストの色</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>グローの強さ</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>グローの明るさ（パーセント）。100 を超えると文字の近くがより明るくなります</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>グラデーションの色</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>文字をテキストの色からこの色へ塗ります（各行の上から下へ、または手前から奥へ）。省略時: 単色</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>グラデーションの方向</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>高さ（各行の上端がテキストの色、下端がグラデーションの色）または奥行き（手前の行がテキストの色、奥の行がグラデーションの色）</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>遠近法の角度</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>地平線フェード</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>行が地平線に向かってフェードアウトします。省略時: オン（デモの規則を指定した場合を除く）</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>遠近法</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>曲線（遠くの行ほど地平線に詰まる）または平面（傾いた平面を見下ろすカメラ）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>30 ms ごとの上昇量。高さに対するパーセント</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % / 30 ms</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>書き出し全体の長さ（これにより速度が決まります）、またはサウンドと同じ長さ</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>最後の静止</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>終わる前に、テキストのある最後のフレームをこの時間だけ保ちます</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>最後のカメラ</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>最後の行の後、カメラが下へ傾いてフレームにせり上がる画像（--end-picture。既定は惑星）を映すか、上へ傾いて星空へ向かいます</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>カメラの移動時間</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>最後のカメラの動きにかかる時間</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>カメラのイージング</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>イーズ（両端でゆっくり）、リニア（一定）、イーズイン（始めはゆっくり）、イーズアウト（終わりはゆっくり）のいずれか</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>チルトダウン先</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>カメラがチルトダウンする先の画像（Qt が読める任意の画像）。省略時: フレーム用に描かれる惑星</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>黒へフェード</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>最後の数秒で、フレーム全体を黒へ、サウンドとともにフェードアウトします</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>画像ファイル、またはなし（透明）。省略時: フレーム用に描かれる星空（引き伸ばす場合や並べる場合はデモの画像）</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせ方</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>埋める（フレームを覆い、はみ出しは切り取り）、収める（全体を表示し、周りは --fit-color）、引き伸ばす（フレームの形に）、並べるのいずれか。省略時: 埋める、デモの規則では引き伸ばす</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>周囲の色</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>フレームに収めた画像の周りの色</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>元のサイズで並べる</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>画像を元のサイズで並べます（--fit tile）</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>動画をループ</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>画像として使う動画を、最後まで再生したら最初から繰り返します（オフの場合は最後のフレームで止まります）</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>星の流れ</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>描かれた空がゆっくり上へ動きます。1 秒あたり、フレームの高さに対するこの割合だけ動きます（0: 動かない）</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % / 秒</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>動画のサウンドトラック</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>開始の遅れ</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>サウンドをこの時間だけ遅らせて開始します（負の値: 冒頭を切る）</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>最初の数秒でサウンドをフェードインします（フェードアウトは画像とともに --fade-out の時間で行われます）</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>サウンドを大きく（0 より上）または小さく（0 より下）します</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>クロールの前に表示する 1 行または数行</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>イントロのフォントファイルまたはファミリー。省略時: テキストの書体</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>イントロの色</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>イントロの文字の周りの縁取り。幅は文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>イントロの縁取りの色</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>イントロの影を右にずらす量（--intro-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>イントロの影を下にずらす量（--intro-shadow でも指定可）</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>イントロの影の輪郭のぼかし具合（--intro-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>イントロの影の色</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>イントロの影の濃さ。色に対するパーセント</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>イントロの文字の周りの柔らかな光。広がりは文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>イントロのグローの色。省略時: 文字の色</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>イントロのグローの明るさ（パーセント）</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>イントロの文字を、上端の文字の色から下端のこの色へ塗ります。省略時: 単色</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>イントロの各行の高さ。フレームの高さに対するパーセント</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> %（高さ比）</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>イントロのフェードイン（--intro-times で指定）</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>イントロを表示しておく時間（--intro-times で指定）</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>イントロのフェードアウト（--intro-times で指定）</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>クロールの始まりとともに遠ざかるタイトル</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>または画像</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>画像または図としてのタイトル</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>タイトルのフォントファイルまたはファミリー。省略時: テキストの書体</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>タイトルの色。省略時: テキストの色</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>タイトルの文字の周りの縁取り。幅は文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>タイトルの縁取りの色</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>タイトルの影を右にずらす量（--title-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>タイトルの影を下にずらす量（--title-shadow でも指定可）</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>タイトルの影の輪郭のぼかし具合（--title-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>タイトルの影の色</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>タイトルの影の濃さ。色に対するパーセント</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>タイトルの文字の周りの柔らかな光。広がりは文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>タイトルのグローの色。省略時: 文字の色</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>タイトルのグローの明るさ（パーセント）</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>タイトルの文字を、上端の文字の色から下端のこの色へ塗ります。省略時: 単色</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>開始時の大きさ</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>開始時のタイトルの幅。フレームの幅に対するパーセント</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> %（フレーム比）</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>遠ざかる時間</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>元の大きさから消えるまでの時間</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>静止時間</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>遠ざかる前に開始時の大きさのまま保つ時間（その間クロールは待機します）</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>テキストの上に大きく描く行</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>見出しのフォントファイルまたはファミリー。省略時: テキストの書体</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>見出しの色。省略時: テキストの色</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>見出しの文字の周りの縁取り。幅は文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>見出しの縁取りの色</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>見出しの影を右にずらす量（--heading-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>見出しの影を下にずらす量（--heading-shadow でも指定可）</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>見出しの影の輪郭のぼかし具合（--heading-shadow でも指定可）</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>見出しの影の色</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>見出しの影の濃さ。色に対するパーセント</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>見出しの文字の周りの柔らかな光。広がりは文字の高さに対するパーセント（0: なし）</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>見出しのグローの色。省略時: 文字の色</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>見出しのグローの明るさ（パーセント）</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>見出しの文字を、上端の文字の色から下端のこの色へ塗ります。省略時: 単色</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>テキストに対する見出しの文字の大きさ</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> ×（テキスト比）</translation>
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
        <translation>最も長い行が %1 文字あり、すべての行がその幅で描かれます。「%2」を 40 文字にすると行が読みやすくなります</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>最も長い行が、この角度で行を組む幅（行の端の形が崩れないよう、フレームのタイトルセーフ幅より狭くしてあります）より広いため、テキスト全体を小さくして収めています（文字の高さは %2 px ではなく %1 px）。行をフレームの幅で改行する（%3:「フレームの幅に合わせる」）と大きいまま保てます</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>最も長い行がフレームのタイトルセーフ幅より広いため、テキスト全体を小さくして収めています（文字の高さは %2 px ではなく %1 px）。行をフレームの幅で改行する（%3:「フレームの幅に合わせる」）と大きいまま保てます</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>タイトルはフレームに収まるよう、フレームの高さの %1% まで縮小されています。2.5% 未満では読みにくいため、短くしてください</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>イントロはフレームに収まるよう、フレームの高さの %1% まで縮小されています。2.5% 未満では読みにくいため、短くしてください</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1: %2 秒では、イントロとタイトルの静止時間（%3 秒）の後にクロールの時間が残りません</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1: %2 秒では、イントロの %3 秒の後にクロールの時間が残りません</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>オープニングの長さは %1 秒で、用途で許される %2 秒を超えています。「%3」を %2 秒にすると収まります</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>オープニングは用途で許される最長の %1 秒で切られます（元の長さは %2 秒）</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1: %2 秒は、クロールがどの速度で流れてもこのテキストには短すぎます</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>テキストが毎秒 %1 文字の速さで現れ、字幕として読める速さ（最大 %2 文字）を超えています。「%3」を %4 秒にすると毎秒 %5 文字になります</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>%1に絵文字が含まれていますが、デモの規則では選んだ書体の字形だけを描くため、絵文字は省かれます</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>%1に絵文字が含まれていますが、形式バージョン 1 のシーンでは省かれます（保存し直すと描かれます）</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>%1に絵文字が含まれていますが、カラーで描けるフォントがインストールされていないため省かれます</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>「%1」はフレーム用に描かれた空を動かす設定ですが、ここでは代わりに画像が使われているため、背景は動きません</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>この角度では地平線が下端に近いため、行の端が読めるよう行幅を狭め、文字も小さくして収めています（高さは %2 px ではなく %1 px）。「%3」を緩やかにすると大きくなります</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>フォントファミリー「%1」がインストールされていません。%2代わりに %3 で描かれます</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>テキストは</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>イントロは</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>タイトルは</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>見出しは</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>テキストが長すぎるため、デモ本来の 30 ms フレームではポイント指定のままクロールできません。%1% を過ぎると位置が進まなくなり、このクロールは %2% で終わります。%4 行のうち収まるのは約 %3 行です。「%5」を指定するか、「%6」を上げるか、テキストを短くするか、「%7」を「フレームに合わせて拡大縮小」にしてください</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>オープニングのプレビューに %1 フレームを超えてしまいます。「%2」を上げるか、テキストを短くするか、フレームレートを下げると短くなります</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 文字</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 文字</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>書体にテキストの %1 のグリフがないため、空の四角で描かれます: %2。ポイント指定ではすべての文字がその書体から取られるため、「%3」でそれらを含む書体を選ぶか、「%4」を「フレームに合わせて拡大縮小」にしてください</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>テキストの %1 を含むフォントがインストールされていないため、空の四角で描かれます: %2。それらを含むフォントをインストールしてください</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>MP4 動画（H.264）</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>WebM 動画（VP9）</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>背景が透明な MOV（ProRes 4444）</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>アニメーション GIF</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>PNG 連番（フレームを収めたフォルダー）</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>PNG 画像 1 枚（最も文字の多いフレーム）</translation>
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
        <translation>正方形（1080 × 1080）</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>縦長（1080 × 1920）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>両端揃え</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>このシーン: %1。</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>このシーンのテキスト: %1。</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>どこでも</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>オープニングの公開先: サイズ、フレームレート、画質、最長の長さ、およびボタンや字幕が覆うフレームの領域（テキストはそこを避けます）</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>幅（ピクセル）</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>高さ（ピクセル）</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> フレーム/秒</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>下書き（最速）</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>最高（最も遅い）</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>なし（各色を最も近い色に）</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>規則的（細かく均一なパターン）</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>誤差拡散（細かい粒状、最も滑らか）</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>GIF で 256 色の間の色をどう表すか。ディザリングなしでは滑らかな空に縞が出ます</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>GIF のディザリング</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>書き出しと同じ場所に SRT ファイル</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>書き出しと同じ場所に WebVTT ファイル</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>各行が現れるのに合わせたテキストの文言（プレーヤーや動画サイト向け）</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>コアごとに 1 つ</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>書き出しで同時に使うスレッドの数。少なくすると他のプログラムのためにコアを空けられます</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>書き出しの進行状況</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>オープニング</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>このデスクトップには %1 を開くプログラムがありません。</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>このデスクトップにはフォルダー %1 を開くプログラムがありません。</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>フレーム %1 / %2、残り約 %3</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>フレーム %1 / %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>GIF のフレームの長さは 1/100 秒単位のため、%2 に最も近い毎秒 %1 フレームで再生されます</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>%2 秒で約 %1 MB</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>フレームの内容によります</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>この形式では縦横のピクセル数が偶数である必要があります。動画は %1 × %2 になり、%3が 2 回描かれます。</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>最後の列と行</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>最後の列</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>最後の行</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>フレームを保存するフォルダー</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>名前を付けて書き出し</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>書き出し先を選んでください。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>%1 に書き出しました（字幕は %2）</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>キャンセルしました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>レンダラーが予期せず停止しました。書き出しかけのものは削除されました。</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>レンダラーが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>レンダラーが外部から停止されました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>レンダラーが失敗しました（終了コード %1）。</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>レンダラーを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>書き出しはすでに実行中です。</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>レンダラーが見つかりません: %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>書き出し用のシーンを書き込めません: %1</translation>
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
        <translation>シーンに保存されていない変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>オープニング.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>シーンを保存</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>Trelvin シーン (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>保存した状態に戻す</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>%1 を保存した後の変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>見つからないファイル</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>このシーンのファイルが、記録された場所にありません:</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>このシーンの %1 個のファイルが、記録された場所にありません:</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

プレビューではそれらを除いて表示します。フォルダーから探しますか？</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>フォルダーから探す…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>シーンのファイルはどこにありますか？</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>テキストを %1 の内容で置き換えますか？（「元に戻す」で取り消せます）</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>クロールするテキストを入力または貼り付け</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>クロールの文章</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>再生 / 一時停止（Space）</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>オープニング内の再生位置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>保存した状態に戻す(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>書き出し(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>再生 / 一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>最初から(&amp;S)</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>最後へ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>1 秒戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>一時停止(&amp;U)</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>再生(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>次のフレーム(&amp;N)</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>前のフレーム(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>セーフエリアのガイド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>全画面プレビュー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>Trelvin Studio について(&amp;A)</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>Trelvin Studio について</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;遠近感のあるテキストクロールを作って再生し、動画、GIF、または画像として書き出します。&lt;/p&gt;&lt;p&gt;MIT ライセンス。同梱の書体は Roboto Black（Apache License 2.0）です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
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
        <translation>再生中 %1 / %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>一時停止中 %1 / %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>新しいシーン</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>ひな形のフレーム</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>ひな形:</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>シーンを開く</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>Trelvin シーン (*.trelvin.json *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>見つからなかったファイルが見つかりました</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>見つからなかった %1 個のファイルがすべて見つかりました</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>見つからなかった %2 個のファイルのうち %1 個が見つかりました。残りは引き続き各設定に表示されています</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 を書き出しました</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>背景: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>サウンド: %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>%1 からのテキスト</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 はクロールに使えるテキストではありません。</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>組み込みのストーリー: 左側に自分の文章を入力するか、ここにファイルをドロップしてください。</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>サンプルのオープニング: 左側に自分の文章を入力するか、ここにファイルをドロップしてください。</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>プレビューを準備しています…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>サウンド出力が見つかりません。プレビューは無音です（書き出しにはサウンドが含まれます）。</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>サウンド出力が再生できません。プレビューは無音です（書き出しにはサウンドが含まれます）。</translation>
    </message>
</context>
<context>
    <name>studio::SettingsPanel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <translation>%1に近い色、%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>横長 16:9（1920 × 1080）</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>縦長 9:16（1080 × 1920）</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>正方形 1:1（1080 × 1080）</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>ポートレート 4:5（1080 × 1350）</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>シネマワイド 21:9（2520 × 1080）</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>任意のサイズ</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>フレームの幅（ピクセル）</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>フレームの高さ（ピクセル）</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>どこでも</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>文字から判定</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>中国語（香港）</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>フレームの幅に合わせる</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>指定の文字数で</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>入力どおり</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>内蔵の極太書体</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>フォントファイル</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>フォント (*.ttf *.otf *.ttc *.pfb);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>フレームに合わせて拡大縮小</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>ファミリーの太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>縁取りの色</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>グローの色</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>各行の上から下へ</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>手前の行から奥の行へ</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>グラデーションの 2 色目</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>サウンドと同じ長さ</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>サウンドと同じ長さ（%1 秒）</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>クロールが長さいっぱいになるよう自動で決まります</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>オープニングの長さは %1 秒、テキストは毎秒 %2 行上がります</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>画像へチルトダウン</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>星空へチルトアップ</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>両端でゆっくり</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>一定</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>始めはゆっくり</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>終わりはゆっくり</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>カメラがチルトダウンする先の画像</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>画像と動画 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>星空</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>なし（透明）</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>フレームを埋める（はみ出しは切り取り）</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>フレームに収める（全体を表示）</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>フレームに引き伸ばす</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>元のサイズで並べる</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>画像の周りの色</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>動画の最後で最初から再生する</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>テキストと同じ</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>影の色</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>グローの色</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>下へグラデーション</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>文字の下端に向けて塗る色</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>クロールの前に表示され、フェードイン・フェードアウトする行</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>イントロの色</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>イントロの縁取りの色</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>クロールの始まりとともに遠ざかる文字</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>タイトル画像</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>画像と図 (*.png *.svg *.jpg *.jpeg *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>タイトルの色</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>タイトルの縁取りの色</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>テキストの上に大きく描く行（1 行に 1 つ）</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>見出しの縁取りの色</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>見出しの色</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>サウンド (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>クリア: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>新しい季節の最初の朝…</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>あなたのタイトル</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>第一章</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>ここに書かれた言葉の代わりに、あなたのオープニングの文章を書いてください。

各段落はフレームの下からせり上がり、地平線に向かって奥へ傾きながら、やがて見えなくなります。ここがどこなのか、これまでに何が起きたのか、そしてこれから何が始まるのかを観客に伝えましょう。

文は短くまとめましょう。どの行も一度しか流れません。文章が書けたら、速度か長さを選び、「サウンド」で音楽を加えて書き出してください。
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>スマートフォンの画面に向けて、縦長で語る物語。

ここに短い段落を二つか三つ書いてください。縦長のフレームでは 1 行に入る言葉が少ないので、短い言葉と短い文がいちばん読みやすくなります。
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>この文章は、あなた自身の映像の上に浮かびます。

背景は透明です。.mov（アルファ付き ProRes 4444）または .webm で書き出し、編集ソフトで動画の上に重ねてください。
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>オープニング 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>星空を背景に、イントロの行、遠ざかるタイトル、章の見出し、本文が続く動画のオープニング。</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>縦型ショート 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>縦長のフレームにタイトルと短いテキスト、長さ 30 秒。スマートフォンやショート動画サイト向け。</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>透明オーバーレイ</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>透明な背景にテキストだけを置いたもの。動画編集ソフトで自分の映像に重ねて使います。</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>内蔵の物語</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>デモで流れるクロール。物語も画像も見た目もデモのままです。</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>オープニングに沿ったサウンドの音量</translation>
    </message>
</context>
</TS>
