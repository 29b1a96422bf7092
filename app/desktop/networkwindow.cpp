/*
 * Builds the window's form and lobby, and turns its buttons into calls of the callbacks its owner
 * has set. Host, Join and JoinByCode pass through Try, which checks the rendezvous, has the fields
 * kept, runs the action and turns an exception into the text in problem. Showing the window loads
 * the kept fields again. Refresh, run by a timer and after these actions, asks session for the
 * game now and redraws from it, so the window holds no pointer to a game that may have ended.
 */
#include "app/desktop/networkwindow.h"

#include "app/desktop/netplay.h"
#include "app/desktop/withname.h"
#include "net/netaddress.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace {

// The range leaves out port 0 and fits 16 bits, so the casts to std::uint16_t in Host and Join
// lose nothing.
QSpinBox* PortBox(QWidget* parent, const char* name)
{
    auto* box = WithName(new QSpinBox(parent), name);
    box->setRange(1, 65535);
    return box;
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The input delay: "automatic" (below 0, the game chooses from the round
// trip), else a number of ticks, written "1 tick", "2 ticks".
class TDelayBox : public QSpinBox {
public:
    explicit TDelayBox(QWidget* parent) : QSpinBox(parent)
    {
        // Qt shows the special text at the minimum, so -1 has to be the lowest value for
        // "automatic" to stand for it.
        setRange(-1, NET_MOST_OWN_DELAY);
        setSpecialValueText(QCoreApplication::translate("TNetworkWindow", "automatic"));
    }

protected:
    // Qt does not call this for the special text, so ticks is 0 or more here. The count picks the
    // plural form in the translation.
    QString textFromValue(int ticks) const override
    {
        return QCoreApplication::translate("TNetworkWindow", "%n tick(s)", nullptr, ticks);
    }
    // Text without a leading number, such as the special text, falls back to the minimum, -1, and
    // so to automatic.
    int valueFromText(const QString& text) const override { return Ticks(text).value_or(minimum()); }
    QValidator::State validate(QString& text, int&) const override
    {
        // Text that does not fit yet is Intermediate, not Invalid, so that a half-typed or emptied
        // box can still be edited. A typed "-1" is not Acceptable, though it is the value behind
        // the special text.
        const std::optional<int> ticks = Ticks(text);
        return text == specialValueText() || (ticks && *ticks >= 0 && *ticks <= maximum()) ? QValidator::Acceptable
                                                                                            : QValidator::Intermediate;
    }

private:
    // The number, whatever word of the language follows it.
    static std::optional<int> Ticks(const QString& text)
    {
        bool whole = false;
        // "3 ticks" gives the first word "3" and so 3; "ticks" or an empty text fails the
        // conversion and gives nothing.
        const int ticks = text.trimmed().section(QLatin1Char(' '), 0, 0).toInt(&whole);
        return whole ? std::optional<int>(ticks) : std::nullopt;
    }
};

} // namespace

// The callbacks are still empty while this runs, since the owner can set them only afterwards. The
// Refresh at the end copes by testing session and farewell before calling them, and it needs the
// widgets it touches to exist by then.
TNetworkWindow::TNetworkWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Network"));
    // Wide enough for a player's name and the computer players' line in
    // the lobby's first column, and narrow enough to stand beside the game
    // on a screen of 1600 pixels.
    setMinimumWidth(470);
    auto* hosting = WithName(new QGroupBox(tr("Host a game"), this), "hosting");
    host_port = PortBox(hosting, "host port");
    host = WithName(new QPushButton(tr("Host"), hosting), "host");
    auto* host_row = new QHBoxLayout(hosting);
    host_row->addWidget(WithName(new QLabel(tr("Port:"), hosting), "host port caption"));
    host_row->addWidget(host_port);
    host_row->addStretch();
    host_row->addWidget(host);

    auto* joining = WithName(new QGroupBox(tr("Join a game"), this), "joining");
    address = WithName(new QLineEdit(joining), "address");
    address->setPlaceholderText(tr("the host's address"));
    join_port = PortBox(joining, "join port");
    join = WithName(new QPushButton(tr("Join"), joining), "join");
    auto* join_row = new QHBoxLayout;
    join_row->addWidget(WithName(new QLabel(tr("Address:"), joining), "address caption"));
    join_row->addWidget(address, 1);
    join_row->addWidget(WithName(new QLabel(tr("Port:"), joining), "join port caption"));
    join_row->addWidget(join_port);
    join_row->addWidget(join);
    invite = WithName(new QLineEdit(joining), "invite code");
    invite->setPlaceholderText(tr("such as K7QF-MXRD"));
    join_code = WithName(new QPushButton(tr("Join by code"), joining), "join by code");
    auto* code_row = new QHBoxLayout;
    code_row->addWidget(WithName(new QLabel(tr("Invite code:"), joining), "invite code caption"));
    code_row->addWidget(invite, 1);
    code_row->addWidget(join_code);
    auto* join_rows = new QVBoxLayout(joining);
    join_rows->addLayout(join_row);
    join_rows->addLayout(code_row);

    players = WithName(new QSpinBox(this), "players");
    players->setRange(0, 4);
    // A machine without players watches the game.
    players->setSpecialValueText(QStringLiteral("none: watch"));
    // Asked of every machine that joins a hosted game, given when joining;
    // never written to the settings.
    password = WithName(new QLineEdit(this), "password");
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(QStringLiteral("none"));
    password->setMaxLength(static_cast<int>(NET_MAX_NAME));
    // This machine's own players show their input after the delay, the
    // others as guessed until the host's word comes; in lockstep every
    // player waits for the host, for a machine too slow to play ticks
    // again.
    input_delay = WithName(new TDelayBox(this), "input delay");
    input_delay->setToolTip(tr("Ticks of 10 ms before this machine's own input plays: more makes "
                                           "fewer corrections of the other players, less answers sooner."));
    lockstep = WithName(new QCheckBox(tr("Lockstep: wait for the host's every tick"), this), "lockstep");
    lockstep->setToolTip(tr("For a machine too slow to play ticks again: every key waits for "
                                        "the round trip to the host."));
    rendezvous = WithName(new QLineEdit(this), "rendezvous");
    rendezvous->setPlaceholderText(tr("none: friends join by address"));
    rendezvous->setToolTip(QStringLiteral("A rendezvous server (HOST:PORT) gives a hosted game an invite code "
                                          "and finds the host of a code typed: no port to forward."));
    auto* players_row = new QFormLayout;
    players_row->addRow(tr("Players at this machine:"), players);
    players_row->addRow(tr("Password (to host or join):"), password);
    players_row->addRow(tr("Input delay:"), input_delay);
    players_row->addRow(QString(), lockstep);
    players_row->addRow(tr("Rendezvous:"), rendezvous);
    // addRow made these captions itself from the text, so they can be fetched and named only once
    // their rows exist.
    players_row->labelForField(rendezvous)->setObjectName(QStringLiteral("rendezvous caption"));
    players_row->labelForField(players)->setObjectName(QStringLiteral("players caption"));
    players_row->labelForField(password)->setObjectName(QStringLiteral("password caption"));
    players_row->labelForField(input_delay)->setObjectName(QStringLiteral("input delay caption"));
    // The input delay plays no part in lockstep, where the host sets it.
    connect(lockstep, &QCheckBox::toggled, input_delay, [this](bool on) { input_delay->setEnabled(!on && !session_now); });

    lobby = WithName(new QTableWidget(4, 4, this), "lobby");
    lobby->setHorizontalHeaderLabels(
        {tr("Player"), tr("Colour"), tr("Machine"), tr("Round trip")});
    lobby->verticalHeader()->setVisible(true);
    lobby->setVerticalHeaderLabels({tr("Seat 1"), tr("Seat 2"), tr("Seat 3"),
                                    tr("Seat 4")});
    // The name takes what the others leave; the colour is a swatch.
    lobby->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lobby->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    lobby->horizontalHeader()->resizeSection(1, lobby->horizontalHeader()->sectionSizeHint(1));
    lobby->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lobby->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    lobby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lobby->setSelectionMode(QAbstractItemView::NoSelection);
    lobby->setFocusPolicy(Qt::NoFocus);
    status = WithName(new QLabel(this), "status");
    status->setWordWrap(true);
    hint = WithName(new QLabel(this), "hint");
    hint->setWordWrap(true);
    // Lets a host select and copy the address or invite code shown here.
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The defaults come from TFields, so they are written in one place; showEvent replaces them if
    // load_fields is set.
    host_port->setValue(TFields{}.host_port);
    join_port->setValue(TFields{}.join_port);
    start = WithName(new QPushButton(tr("Start the game"), this), "start");
    leave = WithName(new QPushButton(tr("Leave"), this), "leave");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(leave);

    auto* all = new QVBoxLayout(this);
    all->addWidget(hosting);
    all->addWidget(joining);
    all->addLayout(players_row);
    all->addWidget(lobby);
    all->addWidget(status);
    all->addWidget(hint);
    all->addLayout(buttons);
    resize(520, 560);

    connect(host, &QPushButton::clicked, this, &TNetworkWindow::Host);
    connect(join, &QPushButton::clicked, this, &TNetworkWindow::Join);
    connect(address, &QLineEdit::returnPressed, this, &TNetworkWindow::Join);
    connect(join_code, &QPushButton::clicked, this, &TNetworkWindow::JoinByCode);
    connect(invite, &QLineEdit::returnPressed, this, &TNetworkWindow::JoinByCode);
    connect(password, &QLineEdit::returnPressed, this, &TNetworkWindow::Join);
    connect(start, &QPushButton::clicked, this, &TNetworkWindow::Start);
    connect(leave, &QPushButton::clicked, this, &TNetworkWindow::Leave);
    refresh = WithName(new QTimer(this), "refresh timer");
    // The window polls the game, so a change in the lobby shows within about 200 ms. The timer
    // runs on while the window is hidden.
    refresh->setInterval(200);
    connect(refresh, &QTimer::timeout, this, &TNetworkWindow::Refresh);
    refresh->start();
    Refresh();
}

void TNetworkWindow::showEvent(QShowEvent* event)
{
    // Loading on show discards edits that were not kept by a Host or Join. The password and the
    // invite code are not part of TFields, so what was typed there stays.
    if (load_fields) {
        const TFields f = load_fields();
        host_port->setValue(f.host_port);
        address->setText(Text(f.address));
        join_port->setValue(f.join_port);
        players->setValue(f.players);
        // No delay means automatic, which the box holds as -1; Fields turns it back.
        input_delay->setValue(f.input_delay.value_or(-1));
        lockstep->setChecked(f.lockstep);
        rendezvous->setText(Text(f.rendezvous));
    }
    Refresh();
    QDialog::showEvent(event);
}

TNetworkWindow::TFields TNetworkWindow::Fields() const
{
    TFields f;
    f.host_port = host_port->value();
    f.address = address->text().trimmed().toStdString();
    f.join_port = join_port->value();
    f.players = players->value();
    // -1 leaves the optional empty, while 0 is a real delay of no ticks and is kept.
    if (input_delay->value() >= 0)
        f.input_delay = input_delay->value();
    f.lockstep = lockstep->isChecked();
    f.rendezvous = rendezvous->text().trimmed().toStdString();
    return f;
}

// Runs act and shows how it went. Exceptions stop here, since they must not pass through Qt's
// signal delivery; one not derived from std::exception would still get through.
void TNetworkWindow::Try(const std::function<void()>& act)
{
    try {
        const TFields fields = Fields();
        // Checked before the fields are kept, so a malformed rendezvous does not reach
        // keep_fields. An empty one means none and passes; the check holds for joining by address
        // as well.
        if (!fields.rendezvous.empty() && !ParseHostAndPort(fields.rendezvous))
            throw std::invalid_argument("The rendezvous is its HOST:PORT, such as rendezvous.example.org:40100.");
        if (keep_fields)
            keep_fields(fields);
        // The fields are already kept by now, so a failed attempt still leaves them for the next
        // time.
        act();
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        Refresh();
        return;
    }
    // Success wipes the message of an earlier failure, which ShowStatus would otherwise show again
    // once no game is on.
    problem.clear();
    Refresh();
}

void TNetworkWindow::Host()
{
    Try([this] {
        if (on_host)
            on_host(static_cast<std::uint16_t>(host_port->value()), password->text().toStdString());
    });
}

void TNetworkWindow::Join()
{
    // Tested outside Try, so an empty address neither calls back nor keeps the fields.
    if (address->text().trimmed().isEmpty()) {
        problem = tr("Type the host's address first.");
        Refresh();
        return;
    }
    Try([this] {
        if (on_join)
            on_join(address->text().trimmed().toStdString(), static_cast<std::uint16_t>(join_port->value()),
                    password->text().toStdString());
    });
}

void TNetworkWindow::JoinByCode()
{
    if (invite->text().trimmed().isEmpty()) {
        problem = tr("Type the invite code first.");
        Refresh();
        return;
    }
    // Just the empty case is caught here; Try then checks the HOST:PORT form.
    if (rendezvous->text().trimmed().isEmpty()) {
        problem = tr("Type the rendezvous that gave the code first (its HOST:PORT).");
        Refresh();
        return;
    }
    Try([this] {
        if (on_join_code)
            on_join_code(invite->text().toStdString(), password->text().toStdString());
    });
}

void TNetworkWindow::Start()
{
    // Asks for the session afresh, as the game may have ended since the last Refresh enabled the
    // button.
    if (TNetPlay* net = session ? session() : nullptr)
        net->Client().Go();
}

void TNetworkWindow::Leave()
{
    if (on_leave)
        on_leave();
    // Brings the fields and buttons up to date at once, without waiting for the timer.
    Refresh();
}

