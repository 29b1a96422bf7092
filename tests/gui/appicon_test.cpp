// The installed SVG icon draws what the game's icon painter paints.

#include "app/desktop/appicon.h"
#include "support/sourcetree.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage RenderSvg(int size)
{
    QSvgRenderer renderer(QString::fromStdString(IconSvgFile().string()));
    EXPECT_TRUE(renderer.isValid());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
           std::abs(qAlpha(a) - qAlpha(b));
}

// At 64 pixels the SVG's units are pixels and the two pictures agree up to
// anti-aliasing; elsewhere the painter's half-pixel inset does not scale, so
// only the inside of each figure is compared.
TEST(AppIcon, SvgMatchesThePainterPixelForPixelAt64)
{
    const QImage painted = PaintAppIcon(64);
    const QImage drawn = RenderSvg(64);
    ASSERT_EQ(painted.size(), drawn.size());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_LE(Distance(painted.pixel(x, y), drawn.pixel(x, y)), 64) << x << "," << y;
}

class AppIconSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconSizeTest, SvgHasThePaintersColoursInPlace)
{
    const int size = GetParam();
    const QImage painted = PaintAppIcon(size);
    const QImage drawn = RenderSvg(size);
    ASSERT_EQ(painted.size(), QSize(size, size));
    ASSERT_EQ(drawn.size(), QSize(size, size));
    // The arena between the discs, and each disc.
    const QPoint points[] = {{size / 2, size / 2}, {size * 3 / 10, size * 3 / 10},
                             {size * 7 / 10, size * 3 / 10}, {size * 3 / 10, size * 7 / 10},
                             {size * 7 / 10, size * 7 / 10}};
    for (const QPoint& p : points)
        EXPECT_LE(Distance(painted.pixel(p), drawn.pixel(p)), 8) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, AppIconSizeTest, ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

} // namespace
