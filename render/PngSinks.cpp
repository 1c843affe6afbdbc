// PNG output: one frame through a save file, or a numbered sequence built in a scratch
// folder beside the target and put in its place whole.
#include "render/FrameSink.h"
#include "render/OutputTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>
#include <filesystem>
#include <vector>

namespace render {

namespace {

class PngSink : public FrameSink {
public:
    explicit PngSink(std::string path) : m_path(std::move(path)) {}

    bool open(int, int) override
    {
        m_file.setFileName(QString::fromStdString(m_path));
        if (!m_file.open(QIODevice::WriteOnly))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool write(const QImage& frame) override
    {
        if (m_written)
            return true;
        m_written = true;
        if (!frame.save(&m_file, "PNG"))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool finish() override
    {
        if (!m_file.commit())
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool wantsOneFrame() const override { return true; }

private:
    std::string m_path;
    QSaveFile m_file;
    bool m_written = false;
};

// The frames are written into a hidden scratch folder beside the target. At the end the
// scratch folder takes the target's name in one rename; an earlier sequence there (which
// planOutput has checked holds nothing but frames) is moved aside first and removed
// after, so no old frame ever stands beside new ones.
class SequenceSink : public FrameSink {
public:
    SequenceSink(std::string directory, int firstNumber) : m_directory(std::move(directory)), m_next(firstNumber) {}

    bool open(int, int) override
    {
        const QFileInfo target(QString::fromStdString(m_directory));
        m_scratch = std::make_unique<QTemporaryDir>(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                    QStringLiteral(".trelvin-render-XXXXXX"));
        if (!m_scratch->isValid())
            return fail("cannot write beside " + m_directory + ": " + m_scratch->errorString().toStdString());
        return true;
    }
    bool write(const QImage& frame) override
    {
        const QString name = QStringLiteral("frame-%1.png").arg(m_next++, 5, 10, QLatin1Char('0'));
        if (!frame.save(m_scratch->filePath(name), "PNG"))
            return fail("cannot write " + m_scratch->filePath(name).toStdString() + " (is the disk full?)");
        return true;
    }
    bool finish() override
    {
        namespace fs = std::filesystem;
        const fs::path target = m_directory, scratch = m_scratch->path().toStdString();
        std::error_code error;
        fs::path aside;
        if (fs::exists(target, error)) {
            aside = scratch;
            aside += ".old";
            fs::rename(target, aside, error);
            if (error)
                return fail("cannot move the earlier sequence " + m_directory + " aside: " + error.message());
        }
        fs::rename(scratch, target, error);
        if (error) {
            if (!aside.empty())
                fs::rename(aside, target, error);
            return fail("cannot put the sequence in place at " + m_directory + ": " + error.message());
        }
        m_scratch->setAutoRemove(false);
        // The scratch folder was private to this run; the sequence is the user's.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        fs::permissions(target, fs::perms(0777 & ~mask), error);
        if (!aside.empty())
            removeFrames(aside);
        return true;
    }

private:
    // Removes what planOutput found: frames, and the folder that held them.
    static void removeFrames(const std::filesystem::path& folder)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (isFrameName(entry.path().filename().string()))
                std::filesystem::remove(entry.path(), error);
        }
        std::filesystem::remove(folder, error);
    }

    std::string m_directory;
    int m_next;
    std::unique_ptr<QTemporaryDir> m_scratch;
};

} // namespace

std::unique_ptr<FrameSink> makePngSink(const std::string& path)
{
    return std::make_unique<PngSink>(path);
}

std::unique_ptr<FrameSink> makeSequenceSink(const std::string& directory, int firstNumber)
{
    return std::make_unique<SequenceSink>(directory, firstNumber);
}

std::unique_ptr<FrameSink> makeSink(const OutputTarget& target, double fps, int firstNumber)
{
    switch (target.kind) {
    case OutputKind::Png:
        return makePngSink(target.path);
    case OutputKind::Sequence:
        return makeSequenceSink(target.path, firstNumber);
    case OutputKind::Gif:
        return makeGifSink(target.path, fps);
    case OutputKind::Video:
        return makeVideoSink(target.path, target.container, fps);
    }
    return nullptr;
}

} // namespace render
