// The starting scenes, in the order the New dialog lists them.
#include "studio/Starters.h"

#include "studio/Document.h"

#include <QCoreApplication>

namespace studio {

namespace {

// Looks the text up at the moment of the call, under the one context name the translation files
// must use too; with no translation installed the source text comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("studio::Starters", text);
}

void opening(scene::Scene& o, QString& text)
{
    o.width = 1920;
    o.height = 1080;
    o.intro.text = tr("On the first morning of the new season…").toStdString();
    o.title.text = tr("YOUR TITLE").toStdString();
    o.headings.lines = {tr("CHAPTER ONE").toStdString()};
    o.align = crawl::LineAlign::Justify;
    text = tr("Write the words of your opening here, in place of these.\n\n"
              "Each paragraph rises from the bottom of the frame and leans back toward the horizon "
              "until it is gone. Tell the audience where they are, what has happened so far, and "
              "what is about to begin.\n\n"
              "Keep the sentences short: every line passes only once. When the words are yours, "
              "choose a speed or a duration, add your music under Sound, and export.\n");
}

void vertical(scene::Scene& o, QString& text)
{
    o.width = 1080;
    o.height = 1920;
    o.title.text = tr("YOUR TITLE").toStdString();
    // A set duration, which then decides the speed instead of the speed deciding the length.
    o.duration = 30;
    text = tr("A story told upright, for a phone's screen.\n\n"
              "Write two or three short paragraphs here. A tall frame holds fewer words on a line, "
              "so short words and short sentences read best.\n");
}

void overlay(scene::Scene& o, QString& text)
{
    o.width = 1920;
    o.height = 1080;
    // The flag asks for no picture and the reset drops any file the scene came with, so the two do
    // not contradict each other.
    o.noPicture = true;
    o.pictureFile.reset();
    text = tr("These words float over your own footage.\n\n"
              "The background is transparent: export a .mov (ProRes 4444 with alpha) or a .webm, "
              "and lay it above your video in the editor.\n");
}

void builtIn(scene::Scene&, QString&) {}

} // namespace

std::vector<Starter> starters()
{
    return {
        {tr("Opening, 16:9"), tr("An intro line, a title that recedes, a chapter heading and the text, "
                                 "over the starfield: a video's opening."),
         opening},
        {tr("Vertical short, 9:16"), tr("A title and a short text in an upright frame, 30 seconds long: "
                                        "for phones and short-video sites."),
         vertical},
        {tr("Transparent overlay"), tr("The text alone on a transparent background, to lay over your own "
                                       "footage in a video editor."),
         overlay},
        {tr("The built-in story"), tr("The crawl the demo plays: its story, its picture and its look."), builtIn},
    };
}

// Runs every starter on a scratch scene and compares whole texts, so one changed character makes
// the text the user's own. The samples are translated afresh here: one put in under another
// language no longer matches.
bool isSampleText(const QString& text)
{
    // The built-in story's starter gives no sample, so the loop below could not recognise this
    // text.
    if (text == builtInStory())
        return true;
    for (const Starter& starter : starters()) {
        scene::Scene scene;
        QString sample;
        starter.make(scene, sample);
        // An empty sample is skipped: otherwise an empty text would equal the built-in starter's
        // and count as a sample.
        if (!sample.isEmpty() && text == sample)
            return true;
    }
    return false;
}

} // namespace studio
