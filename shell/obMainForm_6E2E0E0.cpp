// Building the demo form: the window, then the crawl over its client area.
#include "shell/obMainForm_6E2E0E0.h"

#include "kit/Resources.h"

namespace shell {

TClassMainForm_6E2E0E0* ClassMainForm_6E2E0E0 = nullptr;

namespace {

constexpr int kFormWidthPx = 400;
constexpr int kFormHeightPx = 300;
constexpr uint8_t kCyrillicCharset = 204;
constexpr uint32_t kYellowBgr = 0x0000FFFFu;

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
    crawl.Width = 384;
    crawl.Height = 261;
    crawl.Alignment = kit::Align::Client;
    crawl.Color = kit::kColorButtonFace;
    crawl.Font = {"Arial Black", 20, kit::kFontBold, kYellowBgr, kCyrillicCharset};
    QImage picture = kit::loadBitmapResource("BITMAP0");
    if (!picture.isNull())
        crawl.Picture = std::make_shared<const QImage>(std::move(picture));
    crawl.Tile = false;
    crawl.Text = kit::LoadTextResource("Str1");
    crawl.Angle = 35;
}

} // namespace

TClassMainForm_6E2E0E0::TClassMainForm_6E2E0E0()
{
    ClassMainForm_6E2E0E0 = this;

    MainForm = std::make_unique<kit::TOBMainForm>();
    setUpMainForm(*MainForm);
    MainForm->Init();

    Crawl = std::make_unique<crawl::TOBTrelvin>(MainForm->window());
    setUpCrawl(*Crawl);
    Crawl->Init();
}

TClassMainForm_6E2E0E0::~TClassMainForm_6E2E0E0()
{
    if (ClassMainForm_6E2E0E0 == this)
        ClassMainForm_6E2E0E0 = nullptr;
}

} // namespace shell
