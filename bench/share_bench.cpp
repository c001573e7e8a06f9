// The screenshot share's cost on the UI thread: capturing a 1080 x 2400 window, encoding it
// as PNG and writing the file. The three together must stay well inside a few frames (goal:
// under 60 ms); Qt's own PNG writer is measured beside ours for comparison. The summary's own
// picture (the app's real view, a hidden window made for each capture, over a finished match
// of three long games) is measured beside the window's capture.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include <QQmlContext>

#include "core_mirror.h"
#include "platform/scripted_platform.h"
#include "scene/element.h"
#include "scene/element_path.h"
#include "screens/app_screens.h"
#include "share_services.h"
#include "shell/host.h"

namespace {

// A summary-like screen: flat colour cards, a few lines of text and round markers, as the
// app draws them.
constexpr char kScene[] = R"(
import QtQuick
Rectangle {
    id: root
    property int round: 0
    color: "#F2F5F1"
    Rectangle { width: parent.width; height: 260; color: "#1E7A55"
        Text { anchors.centerIn: parent; text: "Match summary " + root.round; color: "white"
               font.pixelSize: 72; font.bold: true } }
    Column {
        y: 300; x: 48; width: parent.width - 96; spacing: 36
        Repeater {
            model: 6
            Rectangle {
                width: parent.width; height: 250; radius: 40
                color: index % 2 ? "#FFFFFF" : "#DDEFE5"; border.color: "#D3DCD6"; border.width: 3
                Rectangle { x: 40; anchors.verticalCenter: parent.verticalCenter
                            width: 90; height: 90; radius: 45
                            color: index % 2 ? "#2760C6" : "#D0463A" }
                Text { x: 170; anchors.verticalCenter: parent.verticalCenter
                       text: "SET " + (index + 1) + "    21 : " + (15 + index) + "    00:1" + index + ":32"
                       font.pixelSize: 56; color: "#17211C" }
            }
        }
    }
}
)";

constexpr int kWidth = 1080;
constexpr int kHeight = 2400;

struct Stage {
    Stage() {
        window.setWidth(kWidth);
        window.setHeight(kHeight);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(kWidth, kHeight));
        window.show();
        cacheHome.reset(new QTemporaryDir);
        qputenv("XDG_CACHE_HOME", cacheHome->path().toUtf8());
    }

    // Something changes every frame, so every capture draws anew.
    void nextFrame() { root->setProperty("round", root->property("round").toInt() + 1); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<QTemporaryDir> cacheHome;
};

Stage* stage = nullptr;

// The scoreboard's summary of a three-game match of long games, as the views see it.
struct SummaryStage {
    SummaryStage()
        : host(platform.platform(), courtmark::appScreens(), platform.matches()), mirror(host) {
        host.record().reset();
        host.start("GamePlay");
        const auto text = [this](const char* name, std::string value) {
            if (courtmark::Element* e = courtmark::findElement(host.scene(), name))
                e->setText(std::move(value));
        };
        text("gamePlayManager.finalResult", "LEE / PARK team has won the match.");
        text("gamePlayManager.matchBetween", "LEE / PARK v/s KIM / CHO  2 - 1");
        text("gamePlayManager.setAndDate", "24-12-2026");
        text("gamePlayManager.matchSingleOrDouble", "Double Match");
        text("gamePlayManager.finalResultScreen", "3 Sets of 21 points.");
        text("gamePlayManager.tossOwnBy", "LEE / PARK had won the toss and selected to serve.");
        text("gamePlayManager.team1Name", "LEE / PARK");
        text("gamePlayManager.team2Name", "KIM / CHO");
        for (int set = 1; set <= 3; ++set) {
            // Level to 20-all, then two more: 42 rallies, the longest a game usually runs.
            std::string a, b;
            for (int i = 1; i <= 40; ++i) {
                a += i % 2 ? " " + std::to_string((i + 1) / 2) : std::string(" -");
                b += i % 2 ? std::string(" -") : " " + std::to_string(i / 2);
            }
            a += " 21 22";
            b += " - -";
            const std::string n = std::to_string(set);
            text(("gamePlayManager.finalSet" + n + "AScore").c_str(), a);
            text(("gamePlayManager.finalSet" + n + "BScore").c_str(), b);
            text(("gamePlayManager.scoreShare" + n).c_str(), "22 : 20");
            text(("gamePlayManager.TimeDisplaySet" + n).c_str(), "00 : 24 : 10");
            text(("gamePlayManager.graphInterval" + n).c_str(), "21");
        }
        courtmark::findElement(host.scene(), "gamePlayManager.shareScreen")->show();
        mirror.sync();
        // The views see the core as the singleton `Core`, as in the app.
        courtmark::CoreMirror::registerTypes();
        mirror.serve(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    courtmark::ScriptedPlatform platform;
    courtmark::Host host;
    courtmark::CoreMirror mirror;
    QQmlEngine engine;
};

SummaryStage* summary = nullptr;

// The summary drawn whole on its own, against the window's capture above.
void BM_CaptureSummary(benchmark::State& state) {
    courtmark::QtScreenCapture capture(&stage->window);
    capture.setEngine(&summary->engine);
    int height = 0;
    for (auto _ : state) {
        courtmark::RgbImage image = capture.captureSummary();
        height = image.height;
        benchmark::DoNotOptimize(image.pixels.data());
    }
    if (height == 0) state.SkipWithError("no summary picture");
    state.counters["height"] = height;
}
BENCHMARK(BM_CaptureSummary)->Unit(benchmark::kMillisecond);

void BM_Capture(benchmark::State& state) {
    courtmark::QtScreenCapture capture(&stage->window);
    for (auto _ : state) {
        stage->nextFrame();
        courtmark::RgbImage image = capture.capture();
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    courtmark::QtScreenCapture capture(&stage->window);
    const courtmark::RgbImage image = capture.capture();
    courtmark::QtPngEncoder png;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> encoded = png.encode(image);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

// Qt's general-purpose writer at its default compression, on the same picture.
void BM_EncodePngWithQtDefault(benchmark::State& state) {
    const QImage image = stage->window.grabWindow().convertToFormat(QImage::Format_RGB888);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bytes = buffer.size();
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePngWithQtDefault)->Unit(benchmark::kMillisecond);

// The summary's own picture, encoded by ours and by Qt's writer at its default compression.
const courtmark::RgbImage& summaryPicture() {
    static const courtmark::RgbImage picture = [] {
        courtmark::QtScreenCapture capture(&stage->window);
        capture.setEngine(&summary->engine);
        return capture.captureSummary();
    }();
    return picture;
}

void BM_EncodeSummaryPng(benchmark::State& state) {
    const courtmark::RgbImage& image = summaryPicture();
    courtmark::QtPngEncoder png;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> encoded = png.encode(image);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    if (qEnvironmentVariableIsSet("COURTMARK_SUMMARY_PNG"))
        courtmark::QtFiles().write(qgetenv("COURTMARK_SUMMARY_PNG").toStdString(),
                                   png.encode(image));
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeSummaryPng)->Unit(benchmark::kMillisecond);

void BM_EncodeSummaryPngWithQtDefault(benchmark::State& state) {
    const courtmark::RgbImage& picture = summaryPicture();
    const QImage image(picture.pixels.data(), picture.width, picture.height, picture.width * 3,
                       QImage::Format_RGB888);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bytes = buffer.size();
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeSummaryPngWithQtDefault)->Unit(benchmark::kMillisecond);

// The whole share of the real summary on the UI thread: its picture drawn, encoded and
// written, before the share sheet is asked.
void BM_ShareSummary(benchmark::State& state) {
    courtmark::QtScreenCapture capture(&stage->window);
    capture.setEngine(&summary->engine);
    courtmark::QtPngEncoder png;
    courtmark::QtFiles files;
    const std::string path = files.join(files.cacheDirectory(), "shared summary.png");
    for (auto _ : state) files.write(path, png.encode(capture.captureSummary()));
    if (QImage(QString::fromStdString(path)).width() != courtmark::QtScreenCapture::kSummaryWidth)
        state.SkipWithError("the written file is not the summary's picture");
}
BENCHMARK(BM_ShareSummary)->Unit(benchmark::kMillisecond);

// What one share costs the UI thread before the share sheet is asked.
void BM_CaptureEncodeWrite(benchmark::State& state) {
    courtmark::QtScreenCapture capture(&stage->window);
    courtmark::QtPngEncoder png;
    courtmark::QtFiles files;
    const std::string path = files.join(files.cacheDirectory(), "shared img.png");
    for (auto _ : state) {
        stage->nextFrame();
        {
            const courtmark::RgbImage image = capture.capture();
            files.write(path, png.encode(image));
        }
    }
    if (QImage(QString::fromStdString(path)).size() != QSize(kWidth, kHeight))
        state.SkipWithError("the written file is not the window's picture");
}
BENCHMARK(BM_CaptureEncodeWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The app draws in software on a desktop, as here.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    app.setApplicationName("courtmark-bench");
    Stage s;
    stage = &s;
    SummaryStage summaryStage;
    summary = &summaryStage;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stage = nullptr;
    summary = nullptr;
    return 0;
}
