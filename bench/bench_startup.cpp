// Start-up to the first paint of the main window: the program, started in file mode on a copy of the demo
// folder, beside a main window that shows a menu, a label, a line edit and a grid of a few rows
// (bench_text_window) measured in the same run. Each sample is a child
// process: the parent reads the steady clock just before starting it, and the child prints the same clock
// at its first paint (FirstPaintProbe), so a sample covers the whole start-up (process, libraries, main, the
// first paint) and none of the ending. The two children run in turns; the figures are medians of the samples
// and the ratio is the median of the ratios of each pair, so that a drift of the machine's speed cancels.
//
//   bench_startup [--short]
#include "demo/DemoData.h"
#include "platform/text/CLibraryNumbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int samples = 41;
constexpr int kWarmUps = 2;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

long long steadyNow()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Seconds from the start of `program` to its first paint.
double startToFirstPaint(const QString& program)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TEZMAR_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const long long started = steadyNow();
    child.start(program, {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(program.toStdString() + " did not end");
    }
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("first paint ");
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || at < 0)
        throw std::runtime_error(program.toStdString() + " reported no first paint: " + out.toStdString()
                                 + child.readAllStandardError().toStdString());
    const qsizetype end = out.indexOf('\n', at);
    const long long painted = out.mid(at + 12, end - at - 12).toLongLong();
    return double(painted - started) / 1e9;
}

int runBenchmark()
{
    QTemporaryDir dir;
    demo::prepareDemoFolder(dir.path());
    const QString program = dir.filePath(QStringLiteral("tezmar"));
    if (!QFile::copy(QStringLiteral(TEZMAR_PROGRAM), program)
        || !QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw std::runtime_error("program not copied into the demo folder");
    const QString textWindow = QStringLiteral(TEXT_WINDOW_PROGRAM);

    for (int i = 0; i < kWarmUps; ++i) {
        startToFirstPaint(program);
        startToFirstPaint(textWindow);
    }
    std::vector<double> programSeconds, textWindowSeconds, ratios;
    for (int i = 0; i < samples; ++i) {
        double p = 0, t = 0;
        if (i % 2 == 0) {
            p = startToFirstPaint(program);
            t = startToFirstPaint(textWindow);
        } else {
            t = startToFirstPaint(textWindow);
            p = startToFirstPaint(program);
        }
        programSeconds.push_back(p);
        textWindowSeconds.push_back(t);
        ratios.push_back(p / t);
    }
    std::printf("start-up to first paint (medians of %d samples): program (file mode, demo folder) %.1f ms; "
                "window with text %.1f ms; ratio %.2f\n",
                samples, 1e3 * median(programSeconds), 1e3 * median(textWindowSeconds), median(ratios));
    std::printf("ratio startup_vs_text_window %.2f\n", median(ratios));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            samples = 15;
    }
    QCoreApplication app(argc, argv);
    text::useCNumbersInTheCLibrary();
    try {
        return runBenchmark();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
}
