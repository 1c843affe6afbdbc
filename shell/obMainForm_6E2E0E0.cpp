// Building the demo form: the window, the crawl over its client area, the control strip,
// and the links between them.
#include "shell/obMainForm_6E2E0E0.h"

#include "crawl/DemoCrawl.h"
#include "kit/Resources.h"

namespace shell {

// Builds the demo's window and its elements in one constructor, then joins the elements by links,
// so that a change in one calls a method of another with no handler code here. Each visible
// control is filled in first and then started with Init, and the links come last because they
// refer to elements that must already exist. Texts, picture and icon come from the program's
// resources, which main installs before it makes the form.
TClassMainForm_6E2E0E0* ClassMainForm_6E2E0E0 = nullptr;

namespace {

constexpr int kFormWidthPx = 400;
constexpr int kFormHeightPx = 300;
constexpr uint8_t kCyrillicCharset = 204;
constexpr uint8_t kDefaultCharset = 1;
const kit::TFontRec kControlFont{"MS Sans Serif", 8, 0, 0, kDefaultCharset};

void setUpMainForm(kit::TOBMainForm& form)
{
    form.Left = 0;
    form.Top = 0;
    form.Width = kFormWidthPx;
    form.Height = kFormHeightPx;
    form.Color = kit::kColorButtonFace;
    form.Font = {"Arial Black", 8, kit::kFontBold, 0, kCyrillicCharset};
    form.Caption = QString::fromLatin1(kFormCaption);
    form.Icon = kit::loadIconResource("ORBI");
}

void setUpCrawl(crawl::TOBTrelvin& crawl)
{
    crawl.Left = 0;
    crawl.Top = 0;
    crawl.Width = crawl::demo::kWidthPx;
    crawl.Height = crawl::demo::kHeightPx;
    crawl.Alignment = kit::Align::Client;
    crawl.Color = crawl::demo::kColor;
    crawl.Font = crawl::demo::kFont;
    QImage picture = kit::loadBitmapResource("BITMAP0");
    // Without this test a failed load would leave Picture pointing at a null image instead of at
    // its default.
    if (!picture.isNull())
        crawl.Picture = std::make_shared<const QImage>(std::move(picture));
    crawl.Tile = false;
    crawl.Text = kit::LoadTextResource("Str1");
    crawl.Angle = crawl::demo::kAngleDeg;
}

// Gives a control its bounds and the font and colour shared by the strip; the constructor calls it
// ahead of that control's Init.
void place(kit::TOBWindowed& element, int left, int top, int width, int height)
{
    element.Left = left;
    element.Top = top;
    element.Width = width;
    element.Height = height;
    element.Font = kControlFont;
    element.Color = kit::kColorButtonFace;
}

} // namespace

TClassMainForm_6E2E0E0::TClassMainForm_6E2E0E0()
{
    // Set before any element is made, so code that goes through this pointer during construction
    // can still find null members.
    ClassMainForm_6E2E0E0 = this;

    MainForm = std::make_unique<kit::TOBMainForm>();
    setUpMainForm(*MainForm);
    MainForm->Init();
    QWidget* form = MainForm->window();

    Crawl = std::make_unique<crawl::TOBTrelvin>(form);
    setUpCrawl(*Crawl);
    Crawl->Init();

    StatusBar = std::make_unique<kit::TOBStatusBar>();
    // Must cover the highest panel index used in storeLinks, which fills 0 to 2.
    StatusBar->setPanelCount(3);
    StatusBar->Height = 24;
    StatusBar->SizeGrip = true;
    StatusBar->Spacing = 2;

    TrackBar = std::make_unique<kit::TOBTrackBar>(form);
    place(*TrackBar, 215, 80, 100, 30);
    TrackBar->Min = 22;
    TrackBar->Max = 70;
    // The same constant sets the crawl's Angle, so slider and crawl start out agreeing although no
    // link has run yet.
    TrackBar->Position = crawl::demo::kAngleDeg;
    TrackBar->Init();

    CheckBox = std::make_unique<kit::TOBCheckBox>(form);
    place(*CheckBox, 255, 105, 75, 20);
    CheckBox->Checked = false;
    CheckBox->Caption = QString::fromLatin1(kCheckBoxCaption);
    CheckBox->Init();

    Button = std::make_unique<kit::TOBButton>(form);
    place(*Button, 350, 55, 55, 20);
    Button->Caption = QString::fromLatin1(kButtonCaption);
    Button->Default = false;
    Button->Init();

    StrList = std::make_unique<kit::TOBStrList>();
    StrList->setText(kit::LoadTextResource("Str2"));

    DoData = std::make_unique<kit::TOBDoData>();

    // Dereferences every element but MainForm, so a call any earlier would meet a null pointer.
    storeLinks();
    // Tab and Shift+Tab move the focus through the controls that take it, in the order
    // they were made; the arrow and page keys stay with the control that has the focus.
}

void TClassMainForm_6E2E0E0::storeLinks()
{
    using crawl::TOBTrelvin;
    using kit::TOBWindowed;
    StatusBar->panel(0).set(kit::readerOf<&TOBWindowed::getControl>(*CheckBox, 1));
    StatusBar->panel(1).set(kit::readerOf<&TOBWindowed::getControl>(*TrackBar, 1));
    StatusBar->panel(2).set(kit::readerOf<&TOBWindowed::getControl>(*Button, 0));
    TrackBar->onChange.set(kit::linkTo<&TOBTrelvin::doAngle>(*Crawl, 1));
    CheckBox->onCheck.set(kit::linkTo<&TOBTrelvin::doEnabled>(*Crawl, 0));
    // A click reaches the crawl in two steps: Button calls doRelay, and DoData's own links tie it
    // to doText on one side and to the "Str2" text in StrList on the other.
    Button->onClick.set(kit::linkTo<&kit::TOBDoData::doRelay>(*DoData, 0));
    DoData->onRelay.set(kit::linkTo<&TOBTrelvin::doText>(*Crawl, 2));
    DoData->Source.set(kit::readerOf<&kit::TOBStrList::getText>(*StrList, 0));
}

TClassMainForm_6E2E0E0::~TClassMainForm_6E2E0E0()
{
    // A form made later takes the pointer over, and destroying the older one must not clear it.
    // This body runs before the members are destroyed, so the pointer is already null while the
    // elements go.
    if (ClassMainForm_6E2E0E0 == this)
        ClassMainForm_6E2E0E0 = nullptr;
}

} // namespace shell
