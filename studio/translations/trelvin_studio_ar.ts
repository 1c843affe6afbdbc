<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not enough memory to show this scene.</source>
        <translation>لا توجد ذاكرة كافية لعرض هذا المشهد.</translation>
    </message>
    <message>
        <source>%1; it is left out until it is found</source>
        <translation>%1؛ وسيُستبعد حتى يُعثر عليه</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1; the pass keeps its own speed until it is found</source>
        <translation>تعذّر استخدام الصوت: %1؛ ويحتفظ مرور الشريط بسرعته الخاصة حتى يُعثر عليه</translation>
    </message>
    <message>
        <source>The sound cannot be used: %1</source>
        <translation>تعذّر استخدام الصوت: %1</translation>
    </message>
    <message>
        <source>The sound could not be decoded for the preview, which is silent; exports still carry it.</source>
        <translation>تعذّر فك ترميز الصوت للمعاينة، فهي صامتة؛ لكن الملفات المُصدَّرة ما زالت تحمله.</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>aliceblue</source>
        <translation>أزرق فاتح جدًا</translation>
    </message>
    <message>
        <source>antiquewhite</source>
        <translation>أبيض عتيق</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>زبرجدي</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>سماوي فاتح جدًا</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>قشدي مشمشي</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>blanchedalmond</source>
        <translation>لوزي فاتح</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>blueviolet</source>
        <translation>بنفسجي مزرق</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>خشبي فاتح</translation>
    </message>
    <message>
        <source>cadetblue</source>
        <translation>أزرق رمادي مخضر</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>أخضر مصفر زاهٍ</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>شوكولاتي</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <source>cornflowerblue</source>
        <translation>أزرق زهرة الذرة</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>أصفر قشدي فاتح</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>قرمزي</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>darkblue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>darkcyan</source>
        <translation>سماوي داكن</translation>
    </message>
    <message>
        <source>darkgoldenrod</source>
        <translation>أصفر ذهبي داكن</translation>
    </message>
    <message>
        <source>darkgray</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>darkgreen</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>darkgrey</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>darkkhaki</source>
        <translation>كاكي داكن</translation>
    </message>
    <message>
        <source>darkmagenta</source>
        <translation>فوشيا داكن</translation>
    </message>
    <message>
        <source>darkolivegreen</source>
        <translation>أخضر زيتوني داكن</translation>
    </message>
    <message>
        <source>darkorange</source>
        <translation>برتقالي داكن</translation>
    </message>
    <message>
        <source>darkorchid</source>
        <translation>أوركيدي داكن</translation>
    </message>
    <message>
        <source>darkred</source>
        <translation>أحمر داكن</translation>
    </message>
    <message>
        <source>darksalmon</source>
        <translation>سلموني داكن</translation>
    </message>
    <message>
        <source>darkseagreen</source>
        <translation>أخضر بحري داكن</translation>
    </message>
    <message>
        <source>darkslateblue</source>
        <translation>أزرق أردوازي داكن</translation>
    </message>
    <message>
        <source>darkslategray</source>
        <translation>رمادي أردوازي داكن</translation>
    </message>
    <message>
        <source>darkslategrey</source>
        <translation>رمادي أردوازي داكن</translation>
    </message>
    <message>
        <source>darkturquoise</source>
        <translation>فيروزي داكن</translation>
    </message>
    <message>
        <source>darkviolet</source>
        <translation>بنفسجي داكن</translation>
    </message>
    <message>
        <source>deeppink</source>
        <translation>وردي عميق</translation>
    </message>
    <message>
        <source>deepskyblue</source>
        <translation>أزرق سماوي عميق</translation>
    </message>
    <message>
        <source>dimgray</source>
        <translation>رمادي خافت</translation>
    </message>
    <message>
        <source>dimgrey</source>
        <translation>رمادي خافت</translation>
    </message>
    <message>
        <source>dodgerblue</source>
        <translation>أزرق زاهٍ</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>أحمر طوبي</translation>
    </message>
    <message>
        <source>floralwhite</source>
        <translation>أبيض دافئ</translation>
    </message>
    <message>
        <source>forestgreen</source>
        <translation>أخضر الغابات</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>فوشيا</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>رمادي فاتح جدًا</translation>
    </message>
    <message>
        <source>ghostwhite</source>
        <translation>أبيض مزرق</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>أصفر ذهبي</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>greenyellow</source>
        <translation>أصفر مخضر</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>أخضر باهت جدًا</translation>
    </message>
    <message>
        <source>hotpink</source>
        <translation>وردي زاهٍ</translation>
    </message>
    <message>
        <source>indianred</source>
        <translation>أحمر هندي</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>عاجي</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>كاكي</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>خزامي</translation>
    </message>
    <message>
        <source>lavenderblush</source>
        <translation>وردي فاتح جدًا</translation>
    </message>
    <message>
        <source>lawngreen</source>
        <translation>أخضر عشبي</translation>
    </message>
    <message>
        <source>lemonchiffon</source>
        <translation>ليموني فاتح</translation>
    </message>
    <message>
        <source>lightblue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>lightcoral</source>
        <translation>مرجاني فاتح</translation>
    </message>
    <message>
        <source>lightcyan</source>
        <translation>سماوي فاتح</translation>
    </message>
    <message>
        <source>lightgoldenrodyellow</source>
        <translation>أصفر ذهبي فاتح</translation>
    </message>
    <message>
        <source>lightgray</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>lightgreen</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>lightgrey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>lightpink</source>
        <translation>وردي فاتح</translation>
    </message>
    <message>
        <source>lightsalmon</source>
        <translation>سلموني فاتح</translation>
    </message>
    <message>
        <source>lightseagreen</source>
        <translation>أخضر بحري فاتح</translation>
    </message>
    <message>
        <source>lightskyblue</source>
        <translation>أزرق سماوي فاتح</translation>
    </message>
    <message>
        <source>lightslategray</source>
        <translation>رمادي أردوازي فاتح</translation>
    </message>
    <message>
        <source>lightslategrey</source>
        <translation>رمادي أردوازي فاتح</translation>
    </message>
    <message>
        <source>lightsteelblue</source>
        <translation>أزرق فولاذي فاتح</translation>
    </message>
    <message>
        <source>lightyellow</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>أخضر فاقع</translation>
    </message>
    <message>
        <source>limegreen</source>
        <translation>أخضر ليموني</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>كتاني</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>فوشيا</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>mediumaquamarine</source>
        <translation>زبرجدي متوسط</translation>
    </message>
    <message>
        <source>mediumblue</source>
        <translation>أزرق متوسط</translation>
    </message>
    <message>
        <source>mediumorchid</source>
        <translation>أوركيدي متوسط</translation>
    </message>
    <message>
        <source>mediumpurple</source>
        <translation>أرجواني متوسط</translation>
    </message>
    <message>
        <source>mediumseagreen</source>
        <translation>أخضر بحري متوسط</translation>
    </message>
    <message>
        <source>mediumslateblue</source>
        <translation>أزرق أردوازي متوسط</translation>
    </message>
    <message>
        <source>mediumspringgreen</source>
        <translation>أخضر ربيعي متوسط</translation>
    </message>
    <message>
        <source>mediumturquoise</source>
        <translation>فيروزي متوسط</translation>
    </message>
    <message>
        <source>mediumvioletred</source>
        <translation>أحمر بنفسجي متوسط</translation>
    </message>
    <message>
        <source>midnightblue</source>
        <translation>أزرق منتصف الليل</translation>
    </message>
    <message>
        <source>mintcream</source>
        <translation>قشدي نعناعي</translation>
    </message>
    <message>
        <source>mistyrose</source>
        <translation>وردي ضبابي</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>بيج مصفر فاتح</translation>
    </message>
    <message>
        <source>navajowhite</source>
        <translation>أبيض رملي</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>oldlace</source>
        <translation>أبيض دانتيلي قديم</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>olivedrab</source>
        <translation>زيتوني كامد</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>orangered</source>
        <translation>أحمر برتقالي</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>أوركيدي</translation>
    </message>
    <message>
        <source>palegoldenrod</source>
        <translation>أصفر ذهبي باهت</translation>
    </message>
    <message>
        <source>palegreen</source>
        <translation>أخضر باهت</translation>
    </message>
    <message>
        <source>paleturquoise</source>
        <translation>فيروزي باهت</translation>
    </message>
    <message>
        <source>palevioletred</source>
        <translation>أحمر بنفسجي باهت</translation>
    </message>
    <message>
        <source>papayawhip</source>
        <translation>قشدي بابايا باهت</translation>
    </message>
    <message>
        <source>peachpuff</source>
        <translation>خوخي فاتح</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>بني نحاسي</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>برقوقي</translation>
    </message>
    <message>
        <source>powderblue</source>
        <translation>أزرق بودري</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>rosybrown</source>
        <translation>بني وردي</translation>
    </message>
    <message>
        <source>royalblue</source>
        <translation>أزرق ملكي</translation>
    </message>
    <message>
        <source>saddlebrown</source>
        <translation>بني جلدي</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>سلموني</translation>
    </message>
    <message>
        <source>sandybrown</source>
        <translation>بني رملي</translation>
    </message>
    <message>
        <source>seagreen</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>صدفي</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>بني محمر</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>slateblue</source>
        <translation>أزرق أردوازي</translation>
    </message>
    <message>
        <source>slategray</source>
        <translation>رمادي أردوازي</translation>
    </message>
    <message>
        <source>slategrey</source>
        <translation>رمادي أردوازي</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>ثلجي</translation>
    </message>
    <message>
        <source>springgreen</source>
        <translation>أخضر ربيعي</translation>
    </message>
    <message>
        <source>steelblue</source>
        <translation>أزرق فولاذي</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>أسمر فاتح</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>بنفسجي باهت</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>أحمر طماطمي</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>قمحي</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>whitesmoke</source>
        <translation>أبيض دخاني</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>yellowgreen</source>
        <translation>أخضر مصفر</translation>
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
        <translation>منشور Instagram مربع</translation>
    </message>
    <message>
        <source>Instagram portrait post</source>
        <translation>منشور Instagram عمودي</translation>
    </message>
    <message>
        <source>4K DCI master</source>
        <translation>نسخة رئيسية 4K DCI</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>العناوين الفرعية</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>the frame's width in pixels (set with --size)</source>
        <translation>عرض الإطار بالبكسل (يُضبط عبر --size)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>the frame's height in pixels (set with --size)</source>
        <translation>ارتفاع الإطار بالبكسل (يُضبط عبر --size)</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise</source>
        <translation>عدد الإطارات في الثانية، أو N/M (29.97 هي 30000/1001)؛ افتراضيًا: 30 للفيديو، وإلا فإطارات العرض التجريبي ذات 30 ملي ثانية</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> إطار/ث</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>draft, good or best: the video encoder's settings</source>
        <translation>مسودة أو جيدة أو الأفضل: إعدادات مرمّز الفيديو</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>مصمم لـ</translation>
    </message>
    <message>
        <source>where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers</source>
        <translation>وجهة الافتتاحية: حجمها ومعدل إطاراتها وجودتها حيث لم تُحدَّد، وأقصى طول لها، والمناطق التي تغطيها واجهة الوجهة</translation>
    </message>
    <message>
        <source>Cut to its length</source>
        <translation>القص إلى أقصى طول</translation>
    </message>
    <message>
        <source>an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)</source>
        <translation>الافتتاحية الأطول مما يقبله إعدادها المسبق تُقص عند أقصى طول له، مع ملاحظة (وبدون هذا الخيار تُرفض)</translation>
    </message>
    <message>
        <source>Break lines</source>
        <translation>تقسيم الأسطر</translation>
    </message>
    <message>
        <source>width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules</source>
        <translation>العرض (تقسيم على عرض منطقة العنوان الآمنة في الإطار)، أو الأسطر (كما هي مكتوبة، وكذلك 0)، أو عدد من الأحرف؛ افتراضيًا: العرض، أو كما هي مكتوبة مع قواعد العرض التجريبي</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> حرف</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>center, left, right or justify</source>
        <translation>وسط أو يسار أو يمين أو ضبط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)</source>
        <translation>اللغة التي تُقرأ بها نصوصه الصينية واليابانية والكورية، وهي التي تحدد الخط الواحد الذي تُرسم به كل سلسلة منها: zh-hans أو zh-hant أو zh-hk أو ja أو ko؛ افتراضيًا: تلقائيًا، بحسب نظام الكتابة (الكانا: ja، والهانغول: ko، وإلا فبحسب حروف الهان)</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>تباعد الأحرف</translation>
    </message>
    <message>
        <source>room added after each letter, in percent of the letters' height (negative: closer)</source>
        <translation>مسافة تُضاف بعد كل حرف، بنسبة مئوية من ارتفاع الحروف (السالبة: أقرب)</translation>
    </message>
    <message>
        <source> % of the letters</source>
        <translation> % من الحروف</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>each line's height, in the face's own line heights</source>
        <translation>ارتفاع كل سطر، بوحدات ارتفاع السطر في الخط نفسه</translation>
    </message>
    <message>
        <source> × the face's</source>
        <translation> × سطر الخط</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face</source>
        <translation>ملف خط، أو عائلة مثبّتة، أو عائلة ونمط (Noto Sans Bold)؛ افتراضيًا: Arial Black، وإلا فالخط المضمَّن</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold</source>
        <translation>سماكة الخط، من 100 (رفيع) إلى 950 (أسود جدًا)، و400 عادي، و700 عريض؛ افتراضيًا: العريض من العائلة</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>normal or italic</source>
        <translation>عادي أو مائل</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width</source>
        <translation>حجم الخط بالنقاط عند 96 نقطة في البوصة، مع قواعد العرض التجريبي (الأسطر ممدودة على عرض الشريط)؛ افتراضيًا: حروف تحتفظ بشكلها، بحجم يتبع عرض الإطار</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>the text's colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>الحد الخارجي</translation>
    </message>
    <message>
        <source>an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)</source>
        <translation>حد خارجي حول كل حرف، يُرسم معه في المستوى، بهذا العرض بنسبة مئوية من ارتفاع الحروف (0: بلا)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>لون الحد الخارجي</translation>
    </message>
    <message>
        <source>the outline's colour</source>
        <translation>لون الحد الخارجي</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>إزاحة الظل أفقيًا</translation>
    </message>
    <message>
        <source>the shadow's offset to the right (or with --shadow)</source>
        <translation>إزاحة الظل إلى اليمين (أو عبر --shadow)</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>إزاحة الظل رأسيًا</translation>
    </message>
    <message>
        <source>the shadow's offset downward (or with --shadow)</source>
        <translation>إزاحة الظل إلى الأسفل (أو عبر --shadow)</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>تمويه الظل</translation>
    </message>
    <message>
        <source>how soft the shadow's edge is (or with --shadow)</source>
        <translation>مدى نعومة حافة الظل (أو عبر --shadow)</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>لون الظل</translation>
    </message>
    <message>
        <source>the shadow's colour</source>
        <translation>لون الظل</translation>
    </message>
    <message>
        <source>Shadow strength</source>
        <translation>قوة الظل</translation>
    </message>
    <message>
        <source>how dark the shadow is, in percent of its colour</source>
        <translation>مدى قتامة الظل، بنسبة مئوية من لونه</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>التوهج</translation>
    </message>
    <message>
        <source>a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)</source>
        <translation>ضوء ناعم حول الحروف، يُرسم في المستوى، ويمتد إلى هذا المدى بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>لون التوهج</translation>
    </message>
    <message>
        <source>the glow's colour; left out: the text's</source>
        <translation>لون التوهج؛ افتراضيًا: لون النص</translation>
    </message>
    <message>
        <source>Glow strength</source>
        <translation>قوة التوهج</translation>
    </message>
    <message>
        <source>how bright the glow is, in percent (above 100: brighter near the letters)</source>
        <translation>مدى سطوع التوهج، بنسبة مئوية (فوق 100: أسطع قرب الحروف)</translation>
    </message>
    <message>
        <source>Gradient to</source>
        <translation>التدرج إلى</translation>
    </message>
    <message>
        <source>the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour</source>
        <translation>تُملأ الحروف بتدرج من لون النص إلى هذا اللون (نزولًا في كل سطر، أو من القريب إلى البعيد)؛ افتراضيًا: لون واحد</translation>
    </message>
    <message>
        <source>Gradient along</source>
        <translation>اتجاه التدرج</translation>
    </message>
    <message>
        <source>height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)</source>
        <translation>الارتفاع (لون النص أعلى كل سطر، ولون التدرج أسفله) أو العمق (الأسطر القريبة بلون النص، والبعيدة بلون التدرج)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>the perspective's angle</source>
        <translation>زاوية المنظور</translation>
    </message>
    <message>
        <source>Horizon fade</source>
        <translation>التلاشي عند الأفق</translation>
    </message>
    <message>
        <source>lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for</source>
        <translation>تتلاشى الأسطر نحو الأفق؛ افتراضيًا: تتلاشى، ما لم تُطلب قواعد العرض التجريبي</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>المنظور</translation>
    </message>
    <message>
        <source>curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)</source>
        <translation>منحنٍ (تتزاحم الأسطر البعيدة نحو الأفق) أو مستوٍ (كاميرا فوق مستوى مائل)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>rise per 30 ms tick in percent of the height</source>
        <translation>مقدار الصعود في كل خطوة مدتها 30 ملي ثانية، بنسبة مئوية من الارتفاع</translation>
    </message>
    <message>
        <source> % per 30 ms</source>
        <translation> % لكل 30 ملي ثانية</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>how long the whole export lasts, which chooses the speed; or audio</source>
        <translation>مدة التصدير كاملًا، وهي التي تحدد السرعة؛ أو بطول الصوت</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Hold at the end</source>
        <translation>الثبات في النهاية</translation>
    </message>
    <message>
        <source>keep the last frame with text this long before the end</source>
        <translation>إبقاء آخر إطار فيه نص هذه المدة قبل النهاية</translation>
    </message>
    <message>
        <source>Camera at the end</source>
        <translation>الكاميرا في النهاية</translation>
    </message>
    <message>
        <source>after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars</source>
        <translation>بعد آخر سطر، تميل الكاميرا نزولًا إلى صورة تصعد إلى الإطار (--end-picture؛ كوكب) أو صعودًا نحو النجوم</translation>
    </message>
    <message>
        <source>Camera moves for</source>
        <translation>مدة حركة الكاميرا</translation>
    </message>
    <message>
        <source>how long the camera's move at the end takes</source>
        <translation>المدة التي تستغرقها حركة الكاميرا في النهاية</translation>
    </message>
    <message>
        <source>Camera easing</source>
        <translation>انسيابية الكاميرا</translation>
    </message>
    <message>
        <source>ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)</source>
        <translation>انسيابية (بطيئة عند الطرفين)، أو خطية، أو تسارع (بطيئة في البداية)، أو تباطؤ (بطيئة في النهاية)</translation>
    </message>
    <message>
        <source>Tilts down to</source>
        <translation>تميل نزولًا إلى</translation>
    </message>
    <message>
        <source>the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame</source>
        <translation>الصورة التي تميل الكاميرا نزولًا إليها (أي صورة يقرؤها Qt)؛ افتراضيًا: كوكب يُرسم للإطار</translation>
    </message>
    <message>
        <source>Fade to black</source>
        <translation>التلاشي إلى الأسود</translation>
    </message>
    <message>
        <source>fade the whole frame to black, and the sound with it, over the last seconds</source>
        <translation>إخفات الإطار كله إلى الأسود، والصوت معه، خلال الثواني الأخيرة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)</source>
        <translation>ملف صورة، أو بلا (شفافة)؛ افتراضيًا: حقل نجوم يُرسم للإطار (صورة العرض التجريبي حيث تُمطّ أو تُبلَّط)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>الملاءمة</translation>
    </message>
    <message>
        <source>fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules</source>
        <translation>ملء (تغطية الإطار مع القص)، أو احتواء (الصورة كاملة، ولون --fit-color حولها)، أو مطّ (إلى شكل الإطار)، أو تبليط؛ افتراضيًا: ملء، أو مطّ مع قواعد العرض التجريبي</translation>
    </message>
    <message>
        <source>Around it</source>
        <translation>حولها</translation>
    </message>
    <message>
        <source>the colour around a picture that fits</source>
        <translation>اللون حول صورة محتواة في الإطار</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>تبليط بحجمها</translation>
    </message>
    <message>
        <source>tile the picture at its size (--fit tile)</source>
        <translation>تبليط الصورة بحجمها (--fit tile)</translation>
    </message>
    <message>
        <source>Loop the video</source>
        <translation>تكرار الفيديو</translation>
    </message>
    <message>
        <source>a video as the picture starts again at its end (without it, its last frame is held)</source>
        <translation>يبدأ الفيديو المستخدم صورةً من جديد عند نهايته (وبدون هذا الخيار يثبت آخر إطار منه)</translation>
    </message>
    <message>
        <source>Star drift</source>
        <translation>انجراف النجوم</translation>
    </message>
    <message>
        <source>the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)</source>
        <translation>تتحرك السماء المرسومة ببطء إلى الأعلى، بهذا القدر من ارتفاع الإطار في الثانية (0: تبقى ثابتة)</translation>
    </message>
    <message>
        <source> % a second</source>
        <translation> % في الثانية</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>a sound track for the video</source>
        <translation>مسار صوتي للفيديو</translation>
    </message>
    <message>
        <source>Starts after</source>
        <translation>يبدأ بعد</translation>
    </message>
    <message>
        <source>start the sound that much later (negative: cut its start)</source>
        <translation>بدء الصوت متأخرًا بهذا القدر (السالب: قص بدايته)</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>الظهور التدريجي</translation>
    </message>
    <message>
        <source>fade the sound in over its first seconds (it fades out with the picture, over --fade-out)</source>
        <translation>رفع الصوت تدريجيًا خلال ثوانيه الأولى (ويخفت مع الصورة، خلال --fade-out)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>make the sound louder (above 0) or quieter (below 0)</source>
        <translation>رفع الصوت (فوق 0) أو خفضه (دون 0)</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> ديسيبل</translation>
    </message>
    <message>
        <source>a line or lines before the crawl</source>
        <translation>سطر أو أكثر قبل الشريط</translation>
    </message>
    <message>
        <source>a font file or family for the intro; left out: the text's face</source>
        <translation>ملف خط أو عائلة للمقدمة؛ افتراضيًا: خط النص</translation>
    </message>
    <message>
        <source>the intro's colour</source>
        <translation>لون المقدمة</translation>
    </message>
    <message>
        <source>an outline around the intro's letters, this wide in percent of their height (0: none)</source>
        <translation>حد خارجي حول حروف المقدمة، بهذا العرض بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the colour of the intro's outline</source>
        <translation>لون الحد الخارجي للمقدمة</translation>
    </message>
    <message>
        <source>the intro's shadow's offset to the right (or with --intro-shadow)</source>
        <translation>إزاحة ظل المقدمة إلى اليمين (أو عبر --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's offset downward (or with --intro-shadow)</source>
        <translation>إزاحة ظل المقدمة إلى الأسفل (أو عبر --intro-shadow)</translation>
    </message>
    <message>
        <source>how soft the intro's shadow's edge is (or with --intro-shadow)</source>
        <translation>مدى نعومة حافة ظل المقدمة (أو عبر --intro-shadow)</translation>
    </message>
    <message>
        <source>the intro's shadow's colour</source>
        <translation>لون ظل المقدمة</translation>
    </message>
    <message>
        <source>how dark the intro's shadow is, in percent of its colour</source>
        <translation>مدى قتامة ظل المقدمة، بنسبة مئوية من لونه</translation>
    </message>
    <message>
        <source>a soft light around the intro's letters, reaching this far in percent of their height (0: none)</source>
        <translation>ضوء ناعم حول حروف المقدمة، يمتد إلى هذا المدى بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the intro's glow's colour; left out: its letters'</source>
        <translation>لون توهج المقدمة؛ افتراضيًا: لون حروفها</translation>
    </message>
    <message>
        <source>how bright the intro's glow is, in percent</source>
        <translation>مدى سطوع توهج المقدمة، بنسبة مئوية</translation>
    </message>
    <message>
        <source>the intro's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>تُملأ حروف المقدمة بتدرج من لونها في الأعلى إلى هذا اللون في الأسفل؛ افتراضيًا: لون واحد</translation>
    </message>
    <message>
        <source>each of the intro's lines, in percent of the frame's height</source>
        <translation>ارتفاع كل سطر من أسطر المقدمة، بنسبة مئوية من ارتفاع الإطار</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % من الارتفاع</translation>
    </message>
    <message>
        <source>the intro's fade-in (set with --intro-times)</source>
        <translation>ظهور المقدمة التدريجي (يُضبط عبر --intro-times)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source>how long the intro stays (set with --intro-times)</source>
        <translation>مدة بقاء المقدمة (يُضبط عبر --intro-times)</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>الاختفاء التدريجي</translation>
    </message>
    <message>
        <source>the intro's fade-out (set with --intro-times)</source>
        <translation>اختفاء المقدمة التدريجي (يُضبط عبر --intro-times)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>a title that recedes as the crawl begins</source>
        <translation>عنوان يبتعد مع بدء الشريط</translation>
    </message>
    <message>
        <source>Or a picture</source>
        <translation>أو صورة</translation>
    </message>
    <message>
        <source>the title as a picture or drawing</source>
        <translation>العنوان على هيئة صورة أو رسم</translation>
    </message>
    <message>
        <source>a font file or family for the title; left out: the text's face</source>
        <translation>ملف خط أو عائلة للعنوان؛ افتراضيًا: خط النص</translation>
    </message>
    <message>
        <source>the title's colour; left out: the text's</source>
        <translation>لون العنوان؛ افتراضيًا: لون النص</translation>
    </message>
    <message>
        <source>an outline around the title's letters, this wide in percent of their height (0: none)</source>
        <translation>حد خارجي حول حروف العنوان، بهذا العرض بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the colour of the title's outline</source>
        <translation>لون الحد الخارجي للعنوان</translation>
    </message>
    <message>
        <source>the title's shadow's offset to the right (or with --title-shadow)</source>
        <translation>إزاحة ظل العنوان إلى اليمين (أو عبر --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's offset downward (or with --title-shadow)</source>
        <translation>إزاحة ظل العنوان إلى الأسفل (أو عبر --title-shadow)</translation>
    </message>
    <message>
        <source>how soft the title's shadow's edge is (or with --title-shadow)</source>
        <translation>مدى نعومة حافة ظل العنوان (أو عبر --title-shadow)</translation>
    </message>
    <message>
        <source>the title's shadow's colour</source>
        <translation>لون ظل العنوان</translation>
    </message>
    <message>
        <source>how dark the title's shadow is, in percent of its colour</source>
        <translation>مدى قتامة ظل العنوان، بنسبة مئوية من لونه</translation>
    </message>
    <message>
        <source>a soft light around the title's letters, reaching this far in percent of their height (0: none)</source>
        <translation>ضوء ناعم حول حروف العنوان، يمتد إلى هذا المدى بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the title's glow's colour; left out: its letters'</source>
        <translation>لون توهج العنوان؛ افتراضيًا: لون حروفه</translation>
    </message>
    <message>
        <source>how bright the title's glow is, in percent</source>
        <translation>مدى سطوع توهج العنوان، بنسبة مئوية</translation>
    </message>
    <message>
        <source>the title's letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>تُملأ حروف العنوان بتدرج من لونها في الأعلى إلى هذا اللون في الأسفل؛ افتراضيًا: لون واحد</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>يبدأ بعرض</translation>
    </message>
    <message>
        <source>the title's width at the start, in percent of the frame's</source>
        <translation>عرض العنوان في البداية، بنسبة مئوية من عرض الإطار</translation>
    </message>
    <message>
        <source> % of the frame</source>
        <translation> % من الإطار</translation>
    </message>
    <message>
        <source>Recedes for</source>
        <translation>يبتعد خلال</translation>
    </message>
    <message>
        <source>from full size to gone</source>
        <translation>من الحجم الكامل حتى الاختفاء</translation>
    </message>
    <message>
        <source>Held for</source>
        <translation>يثبت لمدة</translation>
    </message>
    <message>
        <source>at its starting size before it recedes, the crawl waiting</source>
        <translation>بحجمه الأول قبل أن يبتعد، والشريط في الانتظار</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الأسطر</translation>
    </message>
    <message>
        <source>lines drawn larger above the text</source>
        <translation>أسطر تُرسم أكبر فوق النص</translation>
    </message>
    <message>
        <source>a font file or family for the headings; left out: the text's face</source>
        <translation>ملف خط أو عائلة للعناوين الفرعية؛ افتراضيًا: خط النص</translation>
    </message>
    <message>
        <source>the headings' colour; left out: the text's</source>
        <translation>لون العناوين الفرعية؛ افتراضيًا: لون النص</translation>
    </message>
    <message>
        <source>an outline around the headings' letters, this wide in percent of their height (0: none)</source>
        <translation>حد خارجي حول حروف العناوين الفرعية، بهذا العرض بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the colour of the headings' outline</source>
        <translation>لون الحد الخارجي للعناوين الفرعية</translation>
    </message>
    <message>
        <source>the headings' shadow's offset to the right (or with --heading-shadow)</source>
        <translation>إزاحة ظل العناوين الفرعية إلى اليمين (أو عبر --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's offset downward (or with --heading-shadow)</source>
        <translation>إزاحة ظل العناوين الفرعية إلى الأسفل (أو عبر --heading-shadow)</translation>
    </message>
    <message>
        <source>how soft the headings' shadow's edge is (or with --heading-shadow)</source>
        <translation>مدى نعومة حافة ظل العناوين الفرعية (أو عبر --heading-shadow)</translation>
    </message>
    <message>
        <source>the headings' shadow's colour</source>
        <translation>لون ظل العناوين الفرعية</translation>
    </message>
    <message>
        <source>how dark the headings' shadow is, in percent of its colour</source>
        <translation>مدى قتامة ظل العناوين الفرعية، بنسبة مئوية من لونه</translation>
    </message>
    <message>
        <source>a soft light around the headings' letters, reaching this far in percent of their height (0: none)</source>
        <translation>ضوء ناعم حول حروف العناوين الفرعية، يمتد إلى هذا المدى بنسبة مئوية من ارتفاعها (0: بلا)</translation>
    </message>
    <message>
        <source>the headings' glow's colour; left out: its letters'</source>
        <translation>لون توهج العناوين الفرعية؛ افتراضيًا: لون حروفها</translation>
    </message>
    <message>
        <source>how bright the headings' glow is, in percent</source>
        <translation>مدى سطوع توهج العناوين الفرعية، بنسبة مئوية</translation>
    </message>
    <message>
        <source>the headings' letters filled from their colour at the top to this one at the foot; left out: one colour</source>
        <translation>تُملأ حروف العناوين الفرعية بتدرج من لونها في الأعلى إلى هذا اللون في الأسفل؛ افتراضيًا: لون واحد</translation>
    </message>
    <message>
        <source>the headings' letters against the text's</source>
        <translation>حجم حروف العناوين الفرعية نسبةً إلى حروف النص</translation>
    </message>
    <message>
        <source> × the text</source>
        <translation> × النص</translation>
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
        <translation>عدد أحرف أطول سطر %1، وكل سطر يُرسم بعرضه؛ ضبط «%2» على 40 حرفًا يُبقي الأسطر مقروءة</translation>
    </message>
    <message>
        <source>the longest line is wider than the measure lines are set in at this angle (narrower than the frame's title-safe width, so that the ends of the lines keep their shape), so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>أطول سطر أعرض من العرض الذي تُصفّ به الأسطر عند هذه الزاوية (وهو أضيق من عرض منطقة العنوان الآمنة في الإطار، كي تحتفظ أطراف الأسطر بشكلها)، لذا صُغّر النص كله ليتسع (ارتفاع الحروف %1 بكسل بدلًا من %2)؛ وتقسيم الأسطر على عرض الإطار («%3»: «على عرض الإطار») يُبقيها أكبر</translation>
    </message>
    <message>
        <source>the longest line is wider than the frame's title-safe width, so the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's width (%3: To the frame's width) keeps them larger</source>
        <translation>أطول سطر أعرض من عرض منطقة العنوان الآمنة في الإطار، لذا صُغّر النص كله ليتسع (ارتفاع الحروف %1 بكسل بدلًا من %2)؛ وتقسيم الأسطر على عرض الإطار («%3»: «على عرض الإطار») يُبقيها أكبر</translation>
    </message>
    <message>
        <source>the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>صُغّر العنوان إلى %1% من ارتفاع الإطار ليتسع فيه، وتصعب قراءته دون 2.5%: اختصره</translation>
    </message>
    <message>
        <source>the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it</source>
        <translation>صُغّرت المقدمة إلى %1% من ارتفاع الإطار لتتسع فيه، وتصعب قراءتها دون 2.5%: اختصرها</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s</source>
        <translation>%1: لا تترك %2 ث وقتًا للشريط بعد المقدمة وثبات العنوان، ومدتهما %3 ث</translation>
    </message>
    <message>
        <source>%1: %2 s leaves no time for the crawl after the intro's %3 s</source>
        <translation>%1: لا تترك %2 ث وقتًا للشريط بعد المقدمة، ومدتها %3 ث</translation>
    </message>
    <message>
        <source>the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it</source>
        <translation>تدوم الافتتاحية %1 ث، أي أطول من %2 ث التي تقبلها الوجهة المصممة لها: ضبط %3 على %2 ث يناسبها</translation>
    </message>
    <message>
        <source>the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)</source>
        <translation>قُصّت الافتتاحية عند %1 ث، وهي أقصى مدة تقبلها الوجهة المصممة لها (مدتها %2 ث)</translation>
    </message>
    <message>
        <source>%1: %2 s is too short for this text at any speed the crawl takes</source>
        <translation>%1: %2 ث قصيرة جدًا على هذا النص بأي سرعة يبلغها الشريط</translation>
    </message>
    <message>
        <source>the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): %3 %4 s reads at %5</source>
        <translation>يظهر النص بمعدل %1 حرف في الثانية، أسرع مما تُقرأ به الترجمة المصاحبة (%2 على الأكثر): مع ضبط %3 على %4 ث يصبح المعدل %5</translation>
    </message>
    <message>
        <source>the intro</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>a heading</source>
        <translation>عنوان فرعي</translation>
    </message>
    <message>
        <source>%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone</source>
        <translation>في %1 رموز تعبيرية تستبعدها قواعد العرض التجريبي: فلا يُرسم منها إلا ما في الخط المختار من أشكال</translation>
    </message>
    <message>
        <source>%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)</source>
        <translation>في %1 رموز تعبيرية لا يرسمها مشهد بصيغة الإصدار 1 (وإذا حُفظ من جديد رُسمت)</translation>
    </message>
    <message>
        <source>%1 holds emoji, and no installed font draws them in colour: they are left out of it</source>
        <translation>في %1 رموز تعبيرية، ولا يوجد خط مثبّت يرسمها بالألوان: لذا تُستبعد</translation>
    </message>
    <message>
        <source>%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still</source>
        <translation>«%1» يحرّك السماء المرسومة للإطار، وهنا تحل صورة محلها: فتبقى الخلفية ثابتة</translation>
    </message>
    <message>
        <source>at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger</source>
        <translation>عند هذه الزاوية يقترب الأفق من الحافة السفلية، لذا تُصفّ الأسطر أضيق لتبقى أطرافها مقروءة، والحروف أصغر لتتسع (ارتفاعها %1 بكسل بدلًا من %2)؛ وجعل %3 أقل حدة يكبّرها</translation>
    </message>
    <message>
        <source>no font family “%1” is installed: %2 drawn in %3, its stand-in</source>
        <translation>لا توجد عائلة خطوط مثبّتة باسم «%1»: %2 بالخط %3 بديلًا عنها</translation>
    </message>
    <message>
        <source>the text is</source>
        <translation>يُرسم النص</translation>
    </message>
    <message>
        <source>the intro is</source>
        <translation>تُرسم المقدمة</translation>
    </message>
    <message>
        <source>the title is</source>
        <translation>يُرسم العنوان</translation>
    </message>
    <message>
        <source>the headings are</source>
        <translation>تُرسم العناوين الفرعية</translation>
    </message>
    <message>
        <source>the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, a higher %6, a shorter text, or set %7 to Scaled with the frame</source>
        <translation>النص أطول من أن يتحرك بحجم بالنقاط على إطارات العرض التجريبي ذات 30 ملي ثانية: تتوقف مواضع الأسطر عن التقدم بالخطوة بعد %1% وينتهي هذا المرور عند %2%؛ ويتسع نحو %3 من أسطره البالغة %4: حدّد %5، أو ارفع %6، أو اختصر النص، أو اضبط «%7» على «متناسب مع الإطار»</translation>
    </message>
    <message>
        <source>the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower frame rate shortens it</source>
        <translation>ستحتاج معاينة الافتتاحية إلى أكثر من %1 إطار: رفع %2 أو تقصير النص أو خفض معدل الإطارات يقصّرها</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>حرف واحد</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 من الأحرف</translation>
    </message>
    <message>
        <source>the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame</source>
        <translation>لا يحوي الخط رسومًا لـ%1 في النص، فتُرسم مربعات فارغة: %2؛ ومع الحجم بالنقاط يُؤخذ كل حرف من هذا الخط وحده: اختر من «%3» خطًا يحويها، أو اضبط «%4» على «متناسب مع الإطار»</translation>
    </message>
    <message>
        <source>no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them</source>
        <translation>لا يحوي أي خط مثبّت %1 في النص، فتُرسم مربعات فارغة: %2؛ ثبّت خطًا يحويها</translation>
    </message>
    <message>
        <source>MP4 video (H.264)</source>
        <translation>فيديو MP4 (H.264)</translation>
    </message>
    <message>
        <source>WebM video (VP9)</source>
        <translation>فيديو WebM (VP9)</translation>
    </message>
    <message>
        <source>MOV with a transparent background (ProRes 4444)</source>
        <translation>MOV بخلفية شفافة (ProRes 4444)</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF متحرك</translation>
    </message>
    <message>
        <source>PNG sequence (a folder of frames)</source>
        <translation>تسلسل PNG (مجلد من الإطارات)</translation>
    </message>
    <message>
        <source>One PNG picture (the busiest frame)</source>
        <translation>صورة PNG واحدة (أكثر الإطارات ازدحامًا)</translation>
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
        <translation>مربع (1080 × 1080)</translation>
    </message>
    <message>
        <source>Vertical (1080 × 1920)</source>
        <translation>عمودي (1080 × 1920)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>ضبط</translation>
    </message>
</context>
<context>
    <name>studio::Document</name>
    <message>
        <source>Typing</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>This scene %1.</source>
        <translation>هذا المشهد %1.</translation>
    </message>
    <message>
        <source>This scene's text %1.</source>
        <translation>نص هذا المشهد %1.</translation>
    </message>
</context>
<context>
    <name>studio::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>أي مكان</translation>
    </message>
    <message>
        <source>Where the opening goes: its size, frame rate and quality, its longest length, and the parts of the frame its buttons and captions cover, which the text keeps out of</source>
        <translation>وجهة الافتتاحية: حجمها ومعدل إطاراتها وجودتها، وأقصى طول لها، وأجزاء الإطار التي تغطيها أزرار الوجهة وتعليقاتها، والتي يبتعد عنها النص</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>مصمم لـ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>العرض بالبكسل</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>الارتفاع بالبكسل</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> إطار في الثانية</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Draft (fastest)</source>
        <translation>مسودة (الأسرع)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Best (slowest)</source>
        <translation>الأفضل (الأبطأ)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>None (each colour its nearest)</source>
        <translation>بلا (كل لون إلى أقرب لون)</translation>
    </message>
    <message>
        <source>Ordered (a fine, even pattern)</source>
        <translation>منتظم (نمط دقيق متساوٍ)</translation>
    </message>
    <message>
        <source>Diffusion (fine grain, smoothest)</source>
        <translation>انتشار (حبيبات دقيقة، الأنعم)</translation>
    </message>
    <message>
        <source>How a GIF draws the colours between its 256: without, a smooth sky shows bands</source>
        <translation>كيف يرسم GIF الألوان الواقعة بين ألوانه الـ256: بدونه تظهر أشرطة في السماء الناعمة</translation>
    </message>
    <message>
        <source>GIF dithering</source>
        <translation>مزج ألوان GIF</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>SRT file beside the export</source>
        <translation>ملف SRT بجانب الملف المُصدَّر</translation>
    </message>
    <message>
        <source>WebVTT file beside the export</source>
        <translation>ملف WebVTT بجانب الملف المُصدَّر</translation>
    </message>
    <message>
        <source>The text's words as each line comes into view, for players and video sites</source>
        <translation>كلمات النص عند ظهور كل سطر، للمشغّلات ومواقع الفيديو</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>الترجمة المصاحبة</translation>
    </message>
    <message>
        <source>One a core</source>
        <translation>واحد لكل نواة</translation>
    </message>
    <message>
        <source>How many threads the export works on at once; fewer leave cores to other programs</source>
        <translation>عدد المسارات التي يعمل عليها التصدير في آن واحد؛ تقليلها يترك أنوية للبرامج الأخرى</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>تقدّم التصدير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>افتتاحية</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>لا يوجد برنامج على سطح المكتب هذا يفتح %1.</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder %1.</source>
        <translation>لا يوجد برنامج على سطح المكتب هذا يفتح المجلد %1.</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>الإطار %1 من %2، بقي نحو %3</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>الإطار %1 من %2</translation>
    </message>
    <message>
        <source>A GIF's frames last whole hundredths of a second: it plays at %1 frames a second, the nearest to %2 it can</source>
        <translation>تدوم إطارات GIF أجزاءً كاملة من مئة من الثانية: لذا يُعرض بمعدل %1 إطار في الثانية، وهو أقرب ما يمكنه إلى %2</translation>
    </message>
    <message>
        <source>About %1 MB for %2 s</source>
        <translation>نحو %1 ميغابايت لمدة %2 ث</translation>
    </message>
    <message>
        <source>Depends on the frames</source>
        <translation>يعتمد على الإطارات</translation>
    </message>
    <message>
        <source>This format takes even sides: the video will be %1 × %2, its %3 drawn twice.</source>
        <translation>تتطلب هذه الصيغة أبعادًا زوجية: سيكون الفيديو %1 × %2، ويُرسم %3 مرتين.</translation>
    </message>
    <message>
        <source>last column and row</source>
        <translation>آخر عمود وآخر صف</translation>
    </message>
    <message>
        <source>last column</source>
        <translation>آخر عمود</translation>
    </message>
    <message>
        <source>last row</source>
        <translation>آخر صف</translation>
    </message>
    <message>
        <source>A folder for the frames</source>
        <translation>مجلد للإطارات</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>تصدير باسم</translation>
    </message>
    <message>
        <source>%1 (*%2)</source>
        <translation>%1 (*%2)</translation>
    </message>
    <message>
        <source>Choose where the export goes.</source>
        <translation>اختر وجهة التصدير.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 موجود بالفعل. أتريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 already exist. Replace them?</source>
        <translation>%1 موجودة بالفعل. أتريد استبدالها؟</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>صُدِّر إلى %1</translation>
    </message>
    <message>
        <source>Exported to %1, with captions in %2</source>
        <translation>صُدِّر إلى %1، مع الترجمة المصاحبة في %2</translation>
    </message>
    <message>
        <source>Cancelled; nothing was written.</source>
        <translation>أُلغي؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>فشل.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>studio::Exporter</name>
    <message>
        <source>The renderer stopped unexpectedly; what it had begun was removed.</source>
        <translation>توقف المُصيِّر فجأة؛ وأُزيل ما كان قد بدأه.</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly.</source>
        <translation>توقف المُصيِّر فجأة.</translation>
    </message>
    <message>
        <source>The renderer was stopped from outside; nothing was written.</source>
        <translation>أُوقف المُصيِّر من الخارج؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The renderer failed (exit code %1).</source>
        <translation>فشل المُصيِّر (رمز الخروج %1).</translation>
    </message>
    <message>
        <source>The renderer could not be started: %1</source>
        <translation>تعذّر تشغيل المُصيِّر: %1</translation>
    </message>
    <message>
        <source>An export is already running.</source>
        <translation>هناك تصدير قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The renderer is missing: %1</source>
        <translation>المُصيِّر مفقود: %1</translation>
    </message>
    <message>
        <source>Cannot write the scene for the export: %1</source>
        <translation>تعذّرت كتابة المشهد للتصدير: %1</translation>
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
        <translation>في المشهد تغييرات غير محفوظة. أتريد حفظها؟</translation>
    </message>
    <message>
        <source>opening.trelvin.json</source>
        <translation>افتتاحية.trelvin.json</translation>
    </message>
    <message>
        <source>Save the scene</source>
        <translation>حفظ المشهد</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json)</source>
        <translation>مشاهد Trelvin (*.trelvin.json *.json)</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>العودة إلى المحفوظ</translation>
    </message>
    <message>
        <source>Lose the changes made since %1 was saved?</source>
        <translation>أتريد التخلي عن التغييرات التي أُجريت منذ حفظ %1؟</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>ملفات مفقودة</translation>
    </message>
    <message>
        <source>A file of this scene is not where it says:</source>
        <translation>ملف من ملفات هذا المشهد ليس في المكان المذكور فيه:</translation>
    </message>
    <message>
        <source>%1 files of this scene are not where it says:</source>
        <translation>%1 من ملفات هذا المشهد ليست في المكان المذكور فيه:</translation>
    </message>
    <message>
        <source>

The preview shows the rest without them. Look for them in a folder?</source>
        <translation>

تعرض المعاينة الباقي من دونها. أتريد البحث عنها في مجلد؟</translation>
    </message>
    <message>
        <source>Find in a Folder…</source>
        <translation>بحث في مجلد…</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Where are the scene's files?</source>
        <translation>أين ملفات المشهد؟</translation>
    </message>
    <message>
        <source>Replace the text with the words of %1? (Undo takes it back.)</source>
        <translation>أتريد استبدال النص بكلمات %1؟ (يمكن التراجع عن ذلك.)</translation>
    </message>
    <message>
        <source>Type or paste the text to crawl</source>
        <translation>اكتب نص الشريط أو الصقه هنا</translation>
    </message>
    <message>
        <source>The crawl's text</source>
        <translation>نص الشريط</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>تشغيل أو إيقاف مؤقت (مسافة)</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Time in the opening</source>
        <translation>الوقت في الافتتاحية</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>فتح &amp;الأخيرة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ &amp;باسم…</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>ال&amp;عودة إلى المحفوظ</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;تصدير…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;تشغيل</translation>
    </message>
    <message>
        <source>Play / &amp;Pause</source>
        <translation>تشغيل / إي&amp;قاف مؤقت</translation>
    </message>
    <message>
        <source>From the &amp;Start</source>
        <translation>من ال&amp;بداية</translation>
    </message>
    <message>
        <source>To the &amp;End</source>
        <translation>إلى الن&amp;هاية</translation>
    </message>
    <message>
        <source>&amp;Back a Second</source>
        <translation>&amp;رجوع ثانية</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;إيقاف مؤقت</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>تشغي&amp;ل</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>الإطار ال&amp;تالي</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>الإطار ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Safe Area Guides</source>
        <translation>أدلة المناطق ال&amp;آمنة</translation>
    </message>
    <message>
        <source>&amp;Full Screen Preview</source>
        <translation>معاينة بملء ال&amp;شاشة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About Trelvin Studio</source>
        <translation>&amp;حول Trelvin Studio</translation>
    </message>
    <message>
        <source>About Trelvin Studio</source>
        <translation>حول Trelvin Studio</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Make a perspective text crawl, see it play, and export it as a video, a GIF or pictures.&lt;/p&gt;&lt;p&gt;MIT licence; the bundled face is Roboto Black, Apache License 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Trelvin Studio %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;أنشئ شريط نص منظوريًا، وشاهده يعمل، وصدّره فيديو أو GIF أو صورًا.&lt;/p&gt;&lt;p&gt;ترخيص MIT؛ والخط المضمَّن هو Roboto Black، بترخيص Apache License 2.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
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
        <translation>قيد التشغيل، %1 من %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2</source>
        <translation>متوقف مؤقتًا عند %1 من %2</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>مشهد جديد</translation>
    </message>
    <message>
        <source>The starter's own frame</source>
        <translation>إطار القالب نفسه</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Made for</source>
        <translation>مصمم لـ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>Open a scene</source>
        <translation>فتح مشهد</translation>
    </message>
    <message>
        <source>Trelvin scenes (*.trelvin.json *.json);;All files (*)</source>
        <translation>مشاهد Trelvin (*.trelvin.json *.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>فُتح %1</translation>
    </message>
    <message>
        <source>Found the missing file</source>
        <translation>عُثر على الملف المفقود</translation>
    </message>
    <message>
        <source>Found all %1 missing files</source>
        <translation>عُثر على كل الملفات المفقودة (%1)</translation>
    </message>
    <message>
        <source>Found %1 of the %2 missing files; the others are still named under their settings</source>
        <translation>عُثر على %1 من الملفات المفقودة البالغة %2؛ وما زالت البقية مسمّاة تحت إعداداتها</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>صُدِّر %1</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>الخلفية: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>الصوت: %1</translation>
    </message>
    <message>
        <source>Text from %1</source>
        <translation>نص من %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 is not a text the crawl can take.</source>
        <translation>%1 ليس نصًا يقبله الشريط.</translation>
    </message>
    <message>
        <source>The built-in story: type your own text on the left, or drop a file here.</source>
        <translation>القصة المدمجة: اكتب نصك الخاص على اليمين، أو أفلت ملفًا هنا.</translation>
    </message>
    <message>
        <source>A sample opening: type your own text on the left, or drop a file here.</source>
        <translation>افتتاحية نموذجية: اكتب نصك الخاص على اليمين، أو أفلت ملفًا هنا.</translation>
    </message>
</context>
<context>
    <name>studio::Preview</name>
    <message>
        <source>Preparing the preview…</source>
        <translation>جارٍ تحضير المعاينة…</translation>
    </message>
</context>
<context>
    <name>studio::PreviewSound</name>
    <message>
        <source>No sound output was found: the preview is silent (exports still carry the sound).</source>
        <translation>لم يُعثر على مخرج صوت: المعاينة صامتة (الملفات المُصدَّرة ما زالت تحمل الصوت).</translation>
    </message>
    <message>
        <source>The sound output does not play: the preview is silent (exports still carry the sound).</source>
        <translation>مخرج الصوت لا يعمل: المعاينة صامتة (الملفات المُصدَّرة ما زالت تحمل الصوت).</translation>
    </message>
</context>
<context>
    <name>studio::SettingsPanel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>close to %1, %2</source>
        <translation>قريب من %1، %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Wide, 16:9 (1920 × 1080)</source>
        <translation>عريض، 16:9 (1920 × 1080)</translation>
    </message>
    <message>
        <source>Upright, 9:16 (1080 × 1920)</source>
        <translation>قائم، 9:16 (1080 × 1920)</translation>
    </message>
    <message>
        <source>Square, 1:1 (1080 × 1080)</source>
        <translation>مربع، 1:1 (1080 × 1080)</translation>
    </message>
    <message>
        <source>Portrait, 4:5 (1080 × 1350)</source>
        <translation>طولي، 4:5 (1080 × 1350)</translation>
    </message>
    <message>
        <source>Cinema wide, 21:9 (2520 × 1080)</source>
        <translation>سينمائي عريض، 21:9 (2520 × 1080)</translation>
    </message>
    <message>
        <source>Its own size</source>
        <translation>حجمه الخاص</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>عرض الإطار بالبكسل</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>ارتفاع الإطار بالبكسل</translation>
    </message>
    <message>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>أي مكان</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>From the script</source>
        <translation>من نظام الكتابة</translation>
    </message>
    <message>
        <source>Chinese, simplified</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>Chinese, traditional</source>
        <translation>الصينية التقليدية</translation>
    </message>
    <message>
        <source>Chinese, Hong Kong</source>
        <translation>الصينية، هونغ كونغ</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>To the frame's width</source>
        <translation>على عرض الإطار</translation>
    </message>
    <message>
        <source>At a number of characters</source>
        <translation>عند عدد من الأحرف</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>كما هي مكتوبة</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Built-in heavy face</source>
        <translation>خط عريض مدمج</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>ملف…</translation>
    </message>
    <message>
        <source>A font file</source>
        <translation>ملف خط</translation>
    </message>
    <message>
        <source>Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)</source>
        <translation>الخطوط (*.ttf *.otf *.ttc *.pfb);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Scaled with the frame</source>
        <translation>متناسب مع الإطار</translation>
    </message>
    <message>
        <source>The family's bold</source>
        <translation>العريض من العائلة</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>The text's colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>The outline's colour</source>
        <translation>لون الحد الخارجي</translation>
    </message>
    <message>
        <source>The shadow's colour</source>
        <translation>لون الظل</translation>
    </message>
    <message>
        <source>The glow's colour</source>
        <translation>لون التوهج</translation>
    </message>
    <message>
        <source>One colour</source>
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>Down each line</source>
        <translation>نزولًا في كل سطر</translation>
    </message>
    <message>
        <source>Near lines to far</source>
        <translation>من الأسطر القريبة إلى البعيدة</translation>
    </message>
    <message>
        <source>The gradient's second colour</source>
        <translation>اللون الثاني للتدرج</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>As long as the sound</source>
        <translation>بطول الصوت</translation>
    </message>
    <message>
        <source>As long as the sound (%1 s)</source>
        <translation>بطول الصوت (%1 ث)</translation>
    </message>
    <message>
        <source>Chosen so that the crawl fills the duration</source>
        <translation>تُحدَّد بحيث يملأ الشريط المدة</translation>
    </message>
    <message>
        <source>The opening lasts %1 s; the text comes up %2 lines a second</source>
        <translation>تدوم الافتتاحية %1 ث؛ ويصعد النص بمعدل %2 سطر في الثانية</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>ثابتة</translation>
    </message>
    <message>
        <source>Tilts down to a picture</source>
        <translation>تميل نزولًا إلى صورة</translation>
    </message>
    <message>
        <source>Tilts up into the stars</source>
        <translation>تميل صعودًا نحو النجوم</translation>
    </message>
    <message>
        <source>Slow at both ends</source>
        <translation>بطيئة عند الطرفين</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>منتظمة</translation>
    </message>
    <message>
        <source>Slow at the start</source>
        <translation>بطيئة في البداية</translation>
    </message>
    <message>
        <source>Slow at the end</source>
        <translation>بطيئة في النهاية</translation>
    </message>
    <message>
        <source>The picture the camera tilts down to</source>
        <translation>الصورة التي تميل الكاميرا نزولًا إليها</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)</source>
        <translation>الصور والفيديوهات (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Starfield</source>
        <translation>حقل النجوم</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>None (transparent)</source>
        <translation>بلا (شفافة)</translation>
    </message>
    <message>
        <source>A background picture</source>
        <translation>صورة خلفية</translation>
    </message>
    <message>
        <source>Fill the frame (cropped)</source>
        <translation>ملء الإطار (مع القص)</translation>
    </message>
    <message>
        <source>Fit in the frame (all of it)</source>
        <translation>احتواء في الإطار (كاملة)</translation>
    </message>
    <message>
        <source>Stretch to the frame</source>
        <translation>مطّ إلى الإطار</translation>
    </message>
    <message>
        <source>Tile at its size</source>
        <translation>تبليط بحجمها</translation>
    </message>
    <message>
        <source>The colour around the picture</source>
        <translation>اللون حول الصورة</translation>
    </message>
    <message>
        <source>Start the video again at its end</source>
        <translation>إعادة الفيديو من البداية عند نهايته</translation>
    </message>
    <message>
        <source>As the text</source>
        <translation>مثل النص</translation>
    </message>
    <message>
        <source>The colour of its shadow</source>
        <translation>لون ظله</translation>
    </message>
    <message>
        <source>The colour of its glow</source>
        <translation>لون توهجه</translation>
    </message>
    <message>
        <source>Down to</source>
        <translation>تدرّج نزولًا إلى</translation>
    </message>
    <message>
        <source>The colour its letters are filled down to</source>
        <translation>اللون الذي تتدرج إليه حروفه نزولًا</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>A line before the crawl, fading in and out</source>
        <translation>سطر قبل الشريط، يظهر ويختفي تدريجيًا</translation>
    </message>
    <message>
        <source>The intro's colour</source>
        <translation>لون المقدمة</translation>
    </message>
    <message>
        <source>The colour of the intro's outline</source>
        <translation>لون الحد الخارجي للمقدمة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Words that recede as the crawl begins</source>
        <translation>كلمات تبتعد مع بدء الشريط</translation>
    </message>
    <message>
        <source>A title picture</source>
        <translation>صورة عنوان</translation>
    </message>
    <message>
        <source>Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)</source>
        <translation>الصور والرسوم (*.png *.svg *.jpg *.jpeg *.webp);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The title's colour</source>
        <translation>لون العنوان</translation>
    </message>
    <message>
        <source>The colour of the title's outline</source>
        <translation>لون الحد الخارجي للعنوان</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>العناوين الفرعية</translation>
    </message>
    <message>
        <source>Lines drawn larger above the text, one a line</source>
        <translation>أسطر تُرسم أكبر فوق النص، عنوان في كل سطر</translation>
    </message>
    <message>
        <source>The colour of the headings' outline</source>
        <translation>لون الحد الخارجي للعناوين الفرعية</translation>
    </message>
    <message>
        <source>The headings' colour</source>
        <translation>لون العناوين الفرعية</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>ملف صوت</translation>
    </message>
    <message>
        <source>Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)</source>
        <translation>الصوت (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Choose: %1</source>
        <translation>اختيار: %1</translation>
    </message>
    <message>
        <source>Clear: %1</source>
        <translation>مسح: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
</context>
<context>
    <name>studio::Starters</name>
    <message>
        <source>On the first morning of the new season…</source>
        <translation>في أول صباح من الموسم الجديد…</translation>
    </message>
    <message>
        <source>YOUR TITLE</source>
        <translation>عنوانك</translation>
    </message>
    <message>
        <source>CHAPTER ONE</source>
        <translation>الفصل الأول</translation>
    </message>
    <message>
        <source>Write the words of your opening here, in place of these.

Each paragraph rises from the bottom of the frame and leans back toward the horizon until it is gone. Tell the audience where they are, what has happened so far, and what is about to begin.

Keep the sentences short: every line passes only once. When the words are yours, choose a speed or a duration, add your music under Sound, and export.
</source>
        <translation>اكتب كلمات افتتاحيتك هنا بدلًا من هذه الكلمات.

تصعد كل فقرة من أسفل الإطار وتميل إلى الوراء نحو الأفق حتى تختفي. أخبر الجمهور أين هم، وما الذي جرى حتى الآن، وما الذي يوشك أن يبدأ.

اجعل الجمل قصيرة: فكل سطر لا يمر إلا مرة واحدة. وحين تصبح الكلمات كلماتك، اختر سرعة أو مدة، وأضف موسيقاك في قسم «الصوت»، ثم صدّر.
</translation>
    </message>
    <message>
        <source>A story told upright, for a phone's screen.

Write two or three short paragraphs here. A tall frame holds fewer words on a line, so short words and short sentences read best.
</source>
        <translation>قصة تُروى عموديًا، لشاشة الهاتف.

اكتب هنا فقرتين أو ثلاثًا قصيرة. الإطار الطويل يتسع لكلمات أقل في السطر، لذا تُقرأ الكلمات القصيرة والجمل القصيرة على أفضل وجه.
</translation>
    </message>
    <message>
        <source>These words float over your own footage.

The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, and lay it above your video in the editor.
</source>
        <translation>تطفو هذه الكلمات فوق لقطاتك الخاصة.

الخلفية شفافة: صدّر ملف .mov (ProRes 4444 مع قناة ألفا) أو .webm، وضعه فوق الفيديو في برنامج التحرير.
</translation>
    </message>
    <message>
        <source>Opening, 16:9</source>
        <translation>افتتاحية، 16:9</translation>
    </message>
    <message>
        <source>An intro line, a title that recedes, a chapter heading and the text, over the starfield: a video's opening.</source>
        <translation>سطر مقدمة، وعنوان يبتعد، وعنوان فصل، ثم النص، فوق حقل النجوم: افتتاحية لفيديو.</translation>
    </message>
    <message>
        <source>Vertical short, 9:16</source>
        <translation>مقطع قصير عمودي، 9:16</translation>
    </message>
    <message>
        <source>A title and a short text in an upright frame, 30 seconds long: for phones and short-video sites.</source>
        <translation>عنوان ونص قصير في إطار قائم، مدته 30 ثانية: للهواتف ومواقع الفيديو القصير.</translation>
    </message>
    <message>
        <source>Transparent overlay</source>
        <translation>طبقة شفافة</translation>
    </message>
    <message>
        <source>The text alone on a transparent background, to lay over your own footage in a video editor.</source>
        <translation>النص وحده على خلفية شفافة، لتضعه فوق لقطاتك الخاصة في برنامج تحرير فيديو.</translation>
    </message>
    <message>
        <source>The built-in story</source>
        <translation>القصة المدمجة</translation>
    </message>
    <message>
        <source>The crawl the demo plays: its story, its picture and its look.</source>
        <translation>الشريط الذي يعرضه العرض التجريبي: قصته وصورته ومظهره.</translation>
    </message>
</context>
<context>
    <name>studio::Waveform</name>
    <message>
        <source>The sound's loudness along the opening</source>
        <translation>شدة الصوت على امتداد الافتتاحية</translation>
    </message>
</context>
</TS>
