/*
 * Lays out one player's controls at a corner worked out from the player's number, and moves values
 * between them and a TPlayerData. Show fills the controls and Read takes them back, checking both
 * whole numbers before it writes anything. Name and Colour give what is on screen at the moment,
 * and OnEdited tells the owner when either may have changed.
 */
#include "app/desktop/playerblock.h"

#include "app/desktop/withname.h"
#include "formats/textfile.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace {

// The four blocks form a two-by-two grid; in each, the fields' rows sit
// under the heading and the colour's rows under the fields.
constexpr int kBlock = 200;
constexpr int kMargin = 10;
constexpr int kRowPitch = 25;
constexpr int kHeadingGap = 15;
constexpr int kFields = 3;
constexpr int kCaptionWidth = 90;
constexpr int kEditWidth = 90;
constexpr int kEditHeight = 23;

QString PlayerName(std::int32_t player)
{
    // An object name, not text for the user, so it is not translated; it counts from 1, making
    // player 0 "player 1".
    return QStringLiteral("player %1").arg(player + 1);
}

QLabel* MakeHeading(QWidget* owner, std::int32_t player, QPoint corner, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    auto* heading = WithName(new QLabel(text, owner), PlayerName(player));
    heading->setFont(font);
    heading->move(corner + QPoint(10, 0));
    heading->adjustSize();
    return heading;
}

// The top of the block's row (0 the first field's).
int RowTop(QPoint corner, int row)
{
    // With the corner at y 10, row 0 is at 10 + 15 + 25 = 50 and row 3, the first below the
    // fields, at 125.
    return corner.y() + kHeadingGap + (row + 1) * kRowPitch;
}

} // namespace

// Members are made in the order the class declares them, and that order matters: corner needs
// player, the colour takes its place from the finished heading, and MakeField uses player and
// corner. Player 2 gets the corner (10, 210), player 3 (210, 210).
TPlayerBlock::TPlayerBlock(QWidget* owner, std::int32_t p)
    : player(p), corner(kBlock * (p % 2) + kMargin, kBlock * (p / 2) + kMargin),
      heading(MakeHeading(owner, p, corner, tr("Player %1").arg(p + 1))),
      colour(owner, PlayerName(p), corner.x(), RowTop(corner, kFields), heading->x() + 100, heading->y()),
      name(MakeField(owner, 0, tr("Name"), "name")), speed_up(MakeField(owner, 1, tr("Speed up"), "speed up")),
      handling(MakeField(owner, 2, tr("Handling"), "handling"))
{
}

TPlayerBlock::TField TPlayerBlock::MakeField(QWidget* owner, int row, const QString& caption, const char* what) const
{
    const QString field_name = PlayerName(player) + QLatin1Char(' ') + QString::fromLatin1(what);
    const int top = RowTop(corner, row);
    TField field;
    field.edit = WithName(new QLineEdit(owner), field_name);
    field.edit->setGeometry(corner.x() + kCaptionWidth, top, kEditWidth, kEditHeight);
    // As tall as the edit box, so that the caption sits level with the text
    // beside it.
    field.caption = WithName(new QLabel(caption, owner), field_name + QStringLiteral(" caption"));
    field.caption->move(corner.x(), top);
    field.caption->adjustSize();
    field.caption->resize(field.caption->width(), kEditHeight);
    field.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return field;
}

void TPlayerBlock::Show(const TPlayerData& p)
{
    name.edit->setText(QString::fromStdString(p.name));
    speed_up.edit->setText(QString::number(p.acceleration));
    handling.edit->setText(QString::number(p.turn_rate));
    colour.SetColor(p.color);
}

QString TPlayerBlock::ReadWhole(const TField& field, std::int32_t& value) const
{
    // Blanks around the number are dropped for the parse and for the text quoted in the message.
    const QString text = field.edit->text().trimmed();
    const TNumberParse parsed = ParseInt(text.toStdString(), value);
    if (parsed == TNumberParse::OK)
        return {};
    const QString why = parsed == TNumberParse::OUT_OF_RANGE ? tr("is too large for a whole number")
                                                             : tr("is not a whole number");
    field.edit->setFocus();
    field.edit->selectAll();
    // The field as its caption calls it.
    return tr("Player %1, \"%2\": \"%3\" %4.").arg(player + 1).arg(field.caption->text(), text, why);
}

QString TPlayerBlock::Read(TPlayerData& p) const
{
    // Both numbers go into locals first, so that a bad "Handling" cannot leave p with a new
    // acceleration. Only the first bad field is reported.
    std::int32_t acceleration = 0;
    std::int32_t turn_rate = 0;
    QString problem = ReadWhole(speed_up, acceleration);
    if (problem.isEmpty())
        problem = ReadWhole(handling, turn_rate);
    if (!problem.isEmpty())
        return problem;
    // Stored as typed, with any blanks around it; only Name() trims.
    p.name = name.edit->text().toStdString();
    p.acceleration = acceleration;
    p.turn_rate = turn_rate;
    p.color = colour.Value();
    return {};
}

QString TPlayerBlock::Name() const
{
    const QString typed = name.edit->text().trimmed();
    // A name of nothing but blanks counts as empty too, and the translated heading stands in.
    return typed.isEmpty() ? heading->text() : typed;
}

void TPlayerBlock::OnEdited(const std::function<void()>& changed)
{
    colour.on_changed = changed;
    // Meant to be called once for a block: a second call would replace the colour's callback but
    // add another connection to the name. The edit box is also the connection's context, so the
    // connection ends with it. textChanged comes from setText as well, so Show can set it off.
    QObject::connect(name.edit, &QLineEdit::textChanged, name.edit, [changed] { changed(); });
}
