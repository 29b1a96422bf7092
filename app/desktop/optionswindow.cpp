#include "app/desktop/optionswindow.h"

#include "formats/options.h"
#include "formats/textfile.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

namespace {

// Layout of a player's block; the four blocks form a two-by-two grid.
constexpr int kRowPitch = 25;
constexpr int kBlock = 200;
constexpr int kMargin = 10;
constexpr int kCaptionWidth = 90;
constexpr int kHeadingGap = 15;
constexpr int kEditWidth = 90;
constexpr int kEditHeight = 23;

} // namespace

TOptionsWindow::TOptionsWindow(QWidget* parent, TPlayerOptions& edited) : QDialog(parent), options(edited)
{
    setWindowTitle(QStringLiteral("Options"));
    move(678, 125);
    setFixedSize(400, 439);
    stop_button = new QPushButton(QStringLiteral("Save options"), this);
    stop_button->setGeometry(296, 400, 97, 31);
    connect(stop_button, &QPushButton::clicked, this, &TOptionsWindow::StopClicked);
    report_error = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("Options"), text); };
    SetUpGame();
}

TOptionsWindow::~TOptionsWindow() = default;

void TOptionsWindow::SetUpGame()
{
    options_size = 3;
    options_caption[0] = QStringLiteral("Name");
    options_caption[1] = QStringLiteral("Speed up");
    options_caption[2] = QStringLiteral("Handling");
    edit_int[0] = false;
    edit_int[1] = true;
    edit_int[2] = true;

    QFont heading_font(QStringLiteral("Arial"));
    heading_font.setPixelSize(24);
    for (int i = 0; i < 4; ++i) {
        const int c = i % 2;
        const int r = i / 2;
        player_label[i] = new QLabel(QStringLiteral("Player %1").arg(i + 1), this);
        player_label[i]->setFont(heading_font);
        player_label[i]->move(kBlock * c + kMargin + 10, kBlock * r + kMargin);
        player_label[i]->adjustSize();

        const QPoint heading = player_label[i]->pos();
        color_picker[i] = std::make_unique<TColorPicker>(
            this, kBlock * c + kMargin, (options_size + 1) * kRowPitch + kMargin + kHeadingGap + kBlock * r,
            heading.x() + 100, heading.y());

        for (int k = 0; k < options_size; ++k) {
            const int top = (k + 1) * kRowPitch + kMargin + kHeadingGap + kBlock * r;
            edit[i][k] = new QLineEdit(this);
            edit[i][k]->setGeometry(kCaptionWidth + kMargin + kBlock * c, top, kEditWidth, kEditHeight);
            // As tall as the edit box, so that the caption sits level with
            // the text beside it.
            cap[i][k] = new QLabel(options_caption[k], this);
            cap[i][k]->move(kBlock * c + kMargin, top);
            cap[i][k]->adjustSize();
            cap[i][k]->resize(cap[i][k]->width(), kEditHeight);
            cap[i][k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    stop_button->setFocus();
}

void TOptionsWindow::ShowOptions()
{
    for (int i = 0; i < 4; ++i) {
        const TPlayerData& p = options[static_cast<std::size_t>(i)];
        edit[i][0]->setText(QString::fromStdString(p.name));
        edit[i][1]->setText(QString::number(p.acceleration));
        edit[i][2]->setText(QString::number(p.turn_rate));
        color_picker[i]->SetColor(p.color);
    }
}

QString TOptionsWindow::TakeEdits()
{
    std::array<std::array<std::int32_t, 10>, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < options_size; ++k) {
            if (!edit_int[k])
                continue;
            const QString text = edit[i][k]->text().trimmed();
            const std::string utf8 = text.toStdString();
            const TNumberParse parsed = ParseInt(utf8, numbers[i][k]);
            if (parsed == TNumberParse::OK)
                continue;
            const QString why = parsed == TNumberParse::OUT_OF_RANGE
                                    ? QStringLiteral("is too large for a whole number")
                                    : QStringLiteral("is not a whole number");
            edit[i][k]->setFocus();
            edit[i][k]->selectAll();
            return QStringLiteral("Player %1, \"%2\": \"%3\" %4.").arg(i + 1).arg(options_caption[k], text, why);
        }
    }
    for (int i = 0; i < 4; ++i) {
        TPlayerData& p = options[static_cast<std::size_t>(i)];
        p.name = edit[i][0]->text().toStdString();
        p.acceleration = numbers[i][1];
        p.turn_rate = numbers[i][2];
        p.color = color_picker[i]->Value();
    }
    return {};
}

void TOptionsWindow::StopClicked()
{
    const QString problem = TakeEdits();
    if (!problem.isEmpty()) {
        report_error(problem);
        return;
    }
    try {
        SaveOptions(options);
    } catch (const std::exception& e) {
        report_error(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}
