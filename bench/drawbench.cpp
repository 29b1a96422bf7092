// The game's Redraw of a blast world against plain QPainter calls drawing
// the same figures (same count, boxes and colours) onto images of the same
// sizes, without antialiasing, with pen and brush set only when they change.

#include "benchmarks.h"
#include "view/gamedraw.h"
#include "game/world.h"
#include "app/desktop/framepainter.h"
#include "view/letterbox.h"
#include "app/desktop/qimagecanvas.h"
#include "app/sim/blastworld.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

constexpr int kPanelWidth = 192;
constexpr int kPanelHeight = 382;

QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// One figure as the canvas over QImage paints it.
struct TFigure {
    enum Kind { Fill, Frame, Ellipse } kind;
    int x, y, w, h;
    QColor pen;
    QColor brush;
};

// Writes down what the game draws, in the boxes the canvas over QImage
// passes to QPainter. The benchmark world has no text to draw.
class TFigureRecorder : public TCanvas {
public:
    TFigureRecorder(int w, int h) : width(w), height(h) {}

    std::int32_t Width() const override { return width; }
    std::int32_t Height() const override { return height; }
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Record(TFigure::Fill, x1, y1, x2, y2);
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Record(TFigure::Frame, x1, y1, x2, y2);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Record(TFigure::Ellipse, x1, y1, x2, y2);
    }
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}

    std::vector<TFigure> figures;

private:
    void Record(TFigure::Kind kind, int x1, int y1, int x2, int y2)
    {
        if (x2 < x1)
            std::swap(x1, x2);
        if (y2 < y1)
            std::swap(y1, y2);
        if (x2 > x1 && y2 > y1)
            figures.push_back({kind, x1, y1, x2 - x1, y2 - y1, TQImageCanvas::ToQColor(PenColor()),
                               TQImageCanvas::ToQColor(BrushColor())});
    }

    int width;
    int height;
};

void Paint(QImage& image, const std::vector<TFigure>& figures)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor pen, brush;
    bool first = true;
    for (const TFigure& f : figures) {
        switch (f.kind) {
        case TFigure::Fill:
            painter.fillRect(f.x, f.y, f.w, f.h, f.brush);
            break;
        case TFigure::Frame:
            painter.fillRect(f.x, f.y, f.w, f.h, f.pen);
            if (f.w > 2 && f.h > 2)
                painter.fillRect(f.x + 1, f.y + 1, f.w - 2, f.h - 2, f.brush);
            break;
        case TFigure::Ellipse:
            if (first || f.pen != pen) {
                pen = f.pen;
                painter.setPen(QPen(pen, 1));
            }
            if (first || f.brush != brush) {
                brush = f.brush;
                painter.setBrush(brush);
            }
            first = false;
            painter.drawEllipse(f.x, f.y, f.w - 1, f.h - 1);
            break;
        }
    }
}

void EngineRedraw(benchmark::State& state, std::int32_t n)
{
    TBlastWorld world(n, 0);
    QImage panel = Picture(kPanelWidth, kPanelHeight);
    QImage arena = Picture(ARENA_WIDTH, ARENA_HEIGHT);
    TFramePainter frames(panel, arena);
    for (auto _ : state)
        frames.Draw(world.Game().State());
    state.SetItemsProcessed(state.iterations() * n);
}

void RawDraw(benchmark::State& state, std::int32_t n)
{
    TFigureRecorder panel_figures(kPanelWidth, kPanelHeight);
    TFigureRecorder arena_figures(ARENA_WIDTH, ARENA_HEIGHT);
    {
        TBlastWorld world(n, 0);
        Redraw(world.Game().State(), panel_figures, arena_figures);
    }
    QImage panel = Picture(kPanelWidth, kPanelHeight);
    QImage arena = Picture(ARENA_WIDTH, ARENA_HEIGHT);
    for (auto _ : state) {
        Paint(panel, panel_figures.figures);
        Paint(arena, arena_figures.figures);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A whole frame at a window size: the game's Redraw, which draws the
// pictures at the world's own size whatever the window's, then both shown
// in their boxes of the scaled window as the bitmap views show them.
void Frame(benchmark::State& state, int width, int height)
{
    TBlastWorld world(1000, 0);
    QImage panel = Picture(kPanelWidth, kPanelHeight);
    QImage arena = Picture(ARENA_WIDTH, ARENA_HEIGHT);
    QImage window(width, height, QImage::Format_RGB32);
    window.fill(Qt::black);
    const TLetterbox fit = TLetterbox::Fit(width, height, 734, 528);
    const auto box = [&fit](int x, int y, int w, int h) {
        const TBox b = fit.Place({x, y, w, h});
        return QRect(b.x, b.y, b.w, b.h);
    };
    const QRect arena_box = box(1, 3, ARENA_WIDTH, ARENA_HEIGHT);
    const QRect panel_box = box(536, 138, kPanelWidth, kPanelHeight);
    TFramePainter frames(panel, arena);
    for (auto _ : state) {
        frames.Draw(world.Game().State());
        QPainter painter(&window);
        painter.drawImage(arena_box, arena);
        painter.drawImage(panel_box, panel);
    }
}

} // namespace

void RegisterDrawBenchmarks()
{
    benchmark::RegisterBenchmark("BM_Frame/734x528", Frame, 734, 528)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Frame/1468x1056", Frame, 1468, 1056)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Frame/1920x1080", Frame, 1920, 1080)->Unit(benchmark::kMicrosecond);
    for (std::int32_t n : {300, 1000, 4000}) {
        const std::string args = "/" + std::to_string(n);
        benchmark::RegisterBenchmark(("BM_Redraw" + args).c_str(), EngineRedraw, n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_RawDraw" + args).c_str(), RawDraw, n)->Unit(benchmark::kMicrosecond);
    }
}
